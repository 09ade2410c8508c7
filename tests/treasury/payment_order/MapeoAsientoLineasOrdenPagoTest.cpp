// Each field of a new payment order's entry lines of the current account, the D/C notes, the ledger
// rows and the sundry instalments traced to the columns they store, on both engines (MapeoGrabacion.h):
// the entry of MapeoOrdenPago.h's AsientoOrden() with an instalment paid (grouping 98), a credit note
// on the voucher code NC DC1, a ledger row on credit and a sundry instalment of the branch 8 paid, each
// in a currency and at a rate of its own, balanced. Through it the document kit's entry of a carátula
// and the journal-entry engine, in pesos and, under behaviour option 140 "2", in pesos and dollars: a
// dollar line at its own rate, a peso instalment at the dollar's rate of its voucher's day, any other
// line at the dollar's rate of the entry's day, what the lines' dollars leave short on the difference
// account.
#include "tests/treasury/payment_order/MapeoOrdenPago.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace mapeoordenpago;

class MapeoAsientoLineasOrdenPago : public MapeoOrdenPago {
  protected:
    void SetUp() override {
        MapeoOrdenPago::SetUp();
        if (IsSkipped()) return;
        contabilidad();
        // Ledger accounts typed in three levels of 1, 2 and 3 digits.
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 3, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 = 2, PAR_CTB_DIGITOSNIVEL3 = 3");
        treasury::IECargarParametros(s());
        // The model's keys of these lines on the branch 1: the D/C notes on the current account's credit
        // side too, the ledger rows' own accounts, the payable vouchers.
        std::int16_t secuencia = 10;
        for (auto [columna, clave] : {std::pair{"H", "CUENTA_CORRIENTE"}, std::pair{"D", "CONTABILIDAD"},
                                      std::pair{"H", "CONTABILIDAD"}, std::pair{"D", "FACTURAS_A_PAGAR"},
                                      std::pair{"H", "FACTURAS_A_PAGAR"}})
            admin->execute(
                "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
                "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) "
                "VALUES (1, 'ORDPA', ?, ?, ?, 0, -1, 0, '')",
                {Value(columna), Value(++secuencia), Value(clave)});
        // The D/C codes' accounts and the payable vouchers' accounts of the branches 8 and 9.
        for (auto [codigo, uso] : {std::pair{"DC1", 501}, std::pair{"DC2", 502}})
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", "NC"},
                          {"TCC_CODIGO", codigo},
                          {"TCC_DENOMINACION", "Nota de crédito"},
                          {"TCC_CUENTAFISICA", Cuenta(1, uso)}});
        for (std::int16_t sucursal : {std::int16_t{8}, std::int16_t{9}})
            prueba::fila(*admin, "IEMONEDASCTAS",
                         {{"MOC_SUCURSAL", sucursal},
                          {"MOC_CODIGO", std::int16_t{1}},
                          {"MOC_CLAVE", "FACTURAS_A_PAGAR"},
                          {"MOC_CUENTAFISICA", Cuenta(sucursal, 600)}});
        // The carátula 1-44 the instalment's voucher was entered by, with its entry 7 of 28/10/2024.
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{1}},
                      {"CAR_CARATULA", std::int32_t{44}},
                      {"CAR_ASIENTOINGRESO", std::int32_t{7}},
                      {"CAR_FECHAMOVIMIENTO", db::DateTime::date(2024, 10, 28)}});
        prueba::fila(*admin, "IECTBASIENTO",
                     {{"ASE_SUCURSAL", std::int16_t{1}},
                      {"ASE_NUMEROASIENTOINT", std::int32_t{7}},
                      {"ASE_FECHA", db::DateTime::date(2024, 10, 28)}});
        // The dollar's rates of the days the lines convert at.
        for (auto [dia, tasa] : {std::pair{db::DateTime::date(2024, 10, 20), "4.63"},
                                 std::pair{db::DateTime::date(2024, 10, 22), "4.69"},
                                 std::pair{db::DateTime::date(2024, 10, 28), "4.71"},
                                 std::pair{db::DateTime::date(2024, 12, 3), "4.61"},
                                 std::pair{db::DateTime::date(2024, 12, 5), "4.67"}})
            cambio(2, dia, Value(pesos(tasa)));
    }
    db::Connection& grabarAsiento(const R& r) {
        empresaNueva();
        if (enDolares_) {
            prueba::opcion(*admin, s().GLO_UenProceso, 140, "2");
            // The dollars' difference on an account of its own, so that each line keeps its own amount.
            admin->execute("ALTER TABLE IEPARAMETROS ADD COLUMN PAR_CTB_CUENTADIFERENCIABM VARCHAR(35)");
            admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CUENTADIFERENCIABM = ?", {Value(Cuenta(1, 900))});
            treasury::IECargarParametros(s());
        }
        R o = r;
        documents::NumerosCaratula n;
        std::uint8_t estado = 0;
        GrabarNombrandoPaso([&] { return po::GrabarOrdenPago(s(), o, n, estado); });
        return *admin;
    }
    bool enDolares_ = false;
};
ORV_ON_BOTH_ENGINES(MapeoAsientoLineasOrdenPago);

R RegistroLineas() {
    R o = Registro();
    o.asiento = AsientoOrden();
    documents::AsientoCaratula& a = o.asiento->asiento;
    documents::CuotaAsiento q;
    q.lado = "H";
    q.agrupacion = 98;
    q.tipoEntidad = 1;
    q.codigoCtaCte = 7;
    q.moneda = 2;
    q.cambio = importe("4.05");
    q.pago = importe("1210.35");
    q.comprobante = {1, 44, "CT", "FAC", "A", 3, 456, db::DateTime::date(1900, 1, 1), 51, 2051};
    q.fecha = "15/10/2024";
    a.ctaCte = {q};
    a.dcCtaCte = {{"H", "NCDC1", importe("1320.45")}};
    documents::ContableAsiento l;
    l.cuenta = "110203";
    l.codigoBanco = "MBDEBAN";
    l.clave = "K-12";
    l.division = "4";
    l.detalle = "Gastos bancarios";
    l.fechaMovimiento = "20241209";
    l.fechaVencimiento = "20241219";
    l.lado = "H";
    l.moneda = "3";
    l.cambio = "3.95";
    l.monto = "3961.35";
    a.dcContabilidad = {l};
    documents::VariosAsiento v;
    v.lado = "D";
    v.sucursal = 8;
    v.moneda = 1;
    v.cambio = importe("3.75");
    v.pago = importe("1430.55");
    v.comprobante = {2, 45, "CV", "FAV", "B", 4, 789, db::DateTime::date(1900, 1, 1), 52, 2052};
    v.fecha = "20/10/2024";
    a.varios = {v};
    return o;
}

TEST_P(MapeoAsientoLineasOrdenPago, EachFieldOfTheEntrysOtherLinesFeedsItsColumns) {
    const auto asiento = [](R& r) -> documents::AsientoCaratula& { return r.asiento->asiento; };
    const auto cuota = [asiento](R& r) -> documents::CuotaAsiento& { return asiento(r).ctaCte[0]; };
    const auto nota = [asiento](R& r) -> documents::DCCodigoAsiento& { return asiento(r).dcCtaCte[0]; };
    const auto contable = [asiento](R& r) -> documents::ContableAsiento& {
        return asiento(r).dcContabilidad[0];
    };
    const auto varios = [asiento](R& r) -> documents::VariosAsiento& { return asiento(r).varios[0]; };
    const std::string cabecera = "IECTBASIENTO.ASE_", linea = "IECTBASIENTODET.ASD_";
    // An amount changed alone unbalances the entry: the engine carries the difference in pesos to the
    // first line of the other side, and the entry's total moves with it.
    const std::vector<std::string> montos = {cabecera + "IMPORTE", linea + "TOTAL", linea + "TOTALMONEDA"};
    const std::vector<std::string> renumeradas = {linea + "CLAVELOGICAMODELO", linea + "CUENTAFISICA"};
    // The ledger line's bank voucher, which moves with its line's number.
    const std::vector<std::string> banco = {linea + "BAN_TIPOCONCTACTE",   linea + "BAN_CONCEPTOCTACTE",
                                            linea + "BAN_CLAVEMOVIMIENTO", linea + "BAN_DIVISMOVIMIENTO",
                                            linea + "BAN_DETALLE",         linea + "BAN_FECHAMOVIMIENTO",
                                            linea + "BAN_FECHAVENCIMIENTO"};
    using C = Clase;
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        // The instalment: its line on the grouping's account, the other side of the debt paid.
        {"the instalment's grouping",
         C::Codigo,
         "98",
         [cuota](R& r) { cuota(r).agrupacion = 97; },
         {linea + "CUENTAFISICA"},
         {{linea + "CUENTAFISICA", kAgrupacion97}}},
        // A grouping with an account of its own leaves the code and its entity unread.
        {"the instalment's entity type", C::Opcion, "1", [cuota](R& r) { cuota(r).tipoEntidad = 2; }, {}},
        {"the instalment's current account",
         C::Codigo,
         "7",
         [cuota](R& r) { cuota(r).codigoCtaCte = 8; },
         {}},
        // A debt paid from the other side is handed back: the line goes to the credit. The engine numbers
        // the debits before the credits, so the lines between take other numbers and pair anew by them
        // (the sundry line's move passes the ledger line, whose bank voucher moves with it).
        {"the instalment's side", C::Opcion, "H", [cuota](R& r) { cuota(r).lado = "D"; },
         Con({linea + "COLUMNA", linea + "NROLINEA"}, Con(montos, renumeradas))},
        {"the instalment's payment", C::Importe, "1210.35",
         [cuota](R& r) { cuota(r).pago = importe("1220.45"); }, montos},
        // The company posts in pesos: the instalment's currency, rate and voucher reach no line.
        {"the instalment's currency", C::Codigo, "2", [cuota](R& r) { cuota(r).moneda = 6; }, {}},
        {"the instalment's rate",
         C::Cambio,
         "4.05",
         [cuota](R& r) { cuota(r).cambio = importe("4.09"); },
         {}},
        {"the instalment's voucher date",
         C::Fecha,
         "2024-10-15",
         [cuota](R& r) { cuota(r).fecha = "17/10/2024"; },
         {}},
        // The note: on the account of its voucher code, the other side of its own.
        {"the note's code",
         C::Codigo,
         "NCDC1",
         [nota](R& r) { nota(r).codigo = "NCDC2"; },
         {linea + "CUENTAFISICA"},
         {{linea + "CUENTAFISICA", Cuenta(1, 502)}}},
        {"the note's amount", C::Importe, "1320.45", [nota](R& r) { nota(r).monto = importe("1330.55"); },
         montos},
        // The ledger row: on its typed account, its side, with its bank voucher's detail.
        {"the ledger row's account",
         C::Codigo,
         "110203",
         [contable](R& r) { contable(r).cuenta = "110204"; },
         {linea + "CUENTAFISICA"},
         {{linea + "CUENTAFISICA", "00001000100020400000000000000000000"}}},
        {"the ledger row's amount", C::Importe, "3961.35",
         [contable](R& r) { contable(r).monto = "3971.45"; }, montos},
        {"the ledger row's detail",
         C::Texto,
         "Gastos bancarios",
         [contable](R& r) { contable(r).detalle = "Gastos"; },
         {linea + "BAN_DETALLE"}},
        {"the ledger row's bank voucher",
         C::Codigo,
         "MBDEBAN",
         [contable](R& r) { contable(r).codigoBanco = "MBCRBAN"; },
         {linea + "BAN_CONCEPTOCTACTE"},
         {{linea + "BAN_TIPOCONCTACTE", "MB"}, {linea + "BAN_CONCEPTOCTACTE", "CRBAN"}}},
        {"the ledger row's bank key",
         C::Codigo,
         "K-12",
         [contable](R& r) { contable(r).clave = "K-13"; },
         {linea + "BAN_CLAVEMOVIMIENTO"}},
        {"the ledger row's bank division",
         C::Codigo,
         "4",
         [contable](R& r) { contable(r).division = "5"; },
         {linea + "BAN_DIVISMOVIMIENTO"}},
        {"the ledger row's bank date",
         C::Fecha,
         "2024-12-09",
         [contable](R& r) { contable(r).fechaMovimiento = "20241210"; },
         {linea + "BAN_FECHAMOVIMIENTO"}},
        {"the ledger row's bank due date",
         C::Fecha,
         "2024-12-19",
         [contable](R& r) { contable(r).fechaVencimiento = "20241220"; },
         {linea + "BAN_FECHAVENCIMIENTO"}},
        // A ledger row without its side is a debit.
        {"the ledger row's side given", C::Opcion, "H", [contable](R& r) { contable(r).lado = ""; },
         Con({linea + "COLUMNA", linea + "NROLINEA"}, Con(montos, Con(renumeradas, banco)))},
        {"the ledger row's currency", C::Codigo, "3", [contable](R& r) { contable(r).moneda = "4"; }, {}},
        {"the ledger row's rate", C::Cambio, "3.95", [contable](R& r) { contable(r).cambio = "3.97"; }, {}},
        // The sundry instalment: on the payable vouchers' account of its voucher's branch.
        {"the sundry instalment's branch",
         C::Codigo,
         "8",
         [varios](R& r) { varios(r).sucursal = 9; },
         {linea + "CUENTAFISICA"},
         {{linea + "CUENTAFISICA", Cuenta(9, 600)}}},
        // The record holds the line's own side (the form gives it the opposite of the row's).
        {"the sundry line's side", C::Opcion, "D", [varios](R& r) { varios(r).lado = "H"; },
         Con({linea + "COLUMNA", linea + "NROLINEA"}, Con(montos, Con(renumeradas, banco)))},
        {"the sundry instalment's payment", C::Importe, "1430.55",
         [varios](R& r) { varios(r).pago = importe("1440.65"); }, montos},
        {"the sundry instalment's voucher date",
         C::Fecha,
         "2024-10-20",
         [varios](R& r) { varios(r).fecha = "22/10/2024"; },
         {}},
    };
    prueba::VerificarMapeo<R>(RegistroLineas(), tabla,
                              [&](const R& r) -> db::Connection& { return grabarAsiento(r); });
}

// Under option 140 "2" every line keeps its amount in dollars too, at the rate its currency gives.
TEST_P(MapeoAsientoLineasOrdenPago, EachCurrencyRateAndDateOfAnEntryInDollarsFeedsItsColumns) {
    enDolares_ = true;
    const auto asiento = [](R& r) -> documents::AsientoCaratula& { return r.asiento->asiento; };
    const auto cuota = [asiento](R& r) -> documents::CuotaAsiento& { return asiento(r).ctaCte[0]; };
    const auto contable = [asiento](R& r) -> documents::ContableAsiento& {
        return asiento(r).dcContabilidad[0];
    };
    const auto varios = [asiento](R& r) -> documents::VariosAsiento& { return asiento(r).varios[0]; };
    const auto valor = [asiento](R& r) -> documents::ValorAsiento& { return asiento(r).valores[0]; };
    const std::string linea = "IECTBASIENTODET.ASD_";
    const std::vector<std::string> dolares = {linea + "CAMBIOMONEDA", linea + "TOTALMONEDA"};
    using C = Clase;
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        // A dollar value and a dollar instalment at their own rates; another currency at the day's. Each
        // change moves the difference line too (its rate 0): what the debits' dollars leave short.
        {"the value's rate",
         C::Cambio,
         "2.94",
         [valor](R& r) { valor(r).cambio = importe("2.98"); },
         dolares,
         {{linea + "CAMBIOMONEDA", "2.98"},
          {linea + "TOTALMONEDA", "1006.86"},
          {linea + "CAMBIOMONEDA", "0"},
          {linea + "TOTALMONEDA", "321.05"}}},
        {"the instalment's rate",
         C::Cambio,
         "4.05",
         [cuota](R& r) { cuota(r).cambio = importe("4.09"); },
         dolares,
         {{linea + "CAMBIOMONEDA", "4.09"},
          {linea + "TOTALMONEDA", "295.93"},
          {linea + "CAMBIOMONEDA", "0"},
          {linea + "TOTALMONEDA", "337.67"}}},
        {"the instalment's currency",
         C::Codigo,
         "2",
         [cuota](R& r) { cuota(r).moneda = 6; },
         dolares,
         {{linea + "CAMBIOMONEDA", "4.61"},
          {linea + "TOTALMONEDA", "262.55"},
          {linea + "CAMBIOMONEDA", "0"},
          {linea + "TOTALMONEDA", "371.05"}}},
        // An instalment in pesos converts at the dollar's rate of the day of its voucher's entry, found
        // through the carátula that entered it.
        {"the instalment in pesos",
         C::Opcion,
         "dollars",
         [cuota](R& r) { cuota(r).moneda = 1; },
         dolares,
         {{linea + "CAMBIOMONEDA", "4.71"},
          {linea + "TOTALMONEDA", "256.97"},
          {linea + "CAMBIOMONEDA", "0"},
          {linea + "TOTALMONEDA", "376.63"}}},
        // A dollar instalment does not convert at its voucher's day.
        {"the instalment's voucher date",
         C::Fecha,
         "2024-10-15",
         [cuota](R& r) { cuota(r).fecha = "17/10/2024"; },
         {}},
        // A peso instalment converts at the dollar's rate of its voucher's day.
        {"the sundry instalment's voucher date",
         C::Fecha,
         "2024-10-20",
         [varios](R& r) { varios(r).fecha = "22/10/2024"; },
         dolares,
         {{linea + "CAMBIOMONEDA", "4.69"},
          {linea + "TOTALMONEDA", "305.02"},
          {linea + "CAMBIOMONEDA", "0"},
          {linea + "TOTALMONEDA", "338.7"}}},
        {"the sundry instalment's rate",
         C::Cambio,
         "3.75",
         [varios](R& r) { varios(r).cambio = importe("3.79"); },
         {}},
        {"the ledger row's rate", C::Cambio, "3.95", [contable](R& r) { contable(r).cambio = "3.97"; }, {}},
        {"the ledger row's currency",
         C::Codigo,
         "3",
         [contable](R& r) { contable(r).moneda = "2"; },
         dolares,
         {{linea + "CAMBIOMONEDA", "3.95"},
          {linea + "TOTALMONEDA", "1002.87"},
          {linea + "CAMBIOMONEDA", "0"},
          {linea + "TOTALMONEDA", "478.32"}}},
        // The entry's day gives the rate of every line in another currency.
        {"the entry's date", C::Fecha, "2024-12-03",
         [asiento](R& r) { asiento(r).fecha = db::DateTime::date(2024, 12, 5); },
         Con({"IECTBASIENTO.ASE_FECHA"}, dolares)},
        // The order's own currency and rate: the D/C note's and the advance's.
        {"the order's currency", C::Codigo, "5", [asiento](R& r) { asiento(r).moneda = 2; }, dolares},
        {"the order's rate", C::Cambio, "4.15", [asiento](R& r) { asiento(r).cambio = importe("4.35"); }, {}},
    };
    prueba::VerificarMapeo<R>(RegistroLineas(), tabla,
                              [&](const R& r) -> db::Connection& { return grabarAsiento(r); });
}

}  // namespace
