// Each field of a new payment order's ledger row that names an accounting concept instead of an account
// traced to the entry lines it stores, on both engines (MapeoGrabacion.h): the entry of MapeoOrdenPago.h's
// AsientoOrden() with one ledger row on credit, no account typed, the concept 03-12 of the branch 1,
// which spreads it 60% and 40% over two accounts of its own. Through it the journal-entry engine's
// split of a line by its concept: one line per account of the concept, each with its share of the
// amount and the row's bank voucher.
#include "tests/treasury/payment_order/MapeoOrdenPago.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace mapeoordenpago;

class MapeoConceptoContableOrdenPago : public MapeoOrdenPago {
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
        // The ledger rows' model keys on the branch 1, neither with an account nor a concept of its own.
        for (std::int16_t sucursal : {std::int16_t{1}, std::int16_t{2}}) {
            std::int16_t secuencia = 10;
            for (const char* columna : {"D", "H"})
                admin->execute(
                    "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, "
                    "CTM_NROSECUENCIA, CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, "
                    "CTM_CUENTAFISICA) VALUES (?, 'ORDPA', ?, ?, 'CONTABILIDAD', 0, -1, 0, '')",
                    {Value(sucursal), Value(columna), Value(++secuencia)});
        }
        // The concepts' accounts and shares: each concept two accounts of its own, 60% and 40%; the
        // concept 03-12 of the branch 2 apart from the branch 1's.
        for (auto [sucursal, grupo, codigo, uso] :
             {std::tuple{1, 3, 12, 310}, std::tuple{1, 3, 13, 320}, std::tuple{1, 4, 12, 330},
              std::tuple{1, 0, 12, 340}, std::tuple{1, 3, 1, 360}, std::tuple{2, 3, 12, 350}})
            for (auto [parte, porcentaje] : {std::pair{1, "60"}, std::pair{2, "40"}})
                prueba::fila(*admin, "IECONCONTABLESCTAS",
                             {{"CCC_SUCURSAL", static_cast<std::int16_t>(sucursal)},
                              {"CCC_GRUPOCONTABLE", static_cast<std::int16_t>(grupo)},
                              {"CCC_CODIGO", std::int32_t{codigo}},
                              {"CCC_CUENTAFISICA", Cuenta(static_cast<std::int16_t>(sucursal), uso + parte)},
                              {"CCC_PORCENTAJE", pesos(porcentaje)}});
    }
};
ORV_ON_BOTH_ENGINES(MapeoConceptoContableOrdenPago);

R RegistroConcepto() {
    R o = Registro();
    o.asiento = AsientoOrden();
    documents::ContableAsiento l;
    l.concepto = "0312";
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
    o.asiento->asiento.dcContabilidad = {l};
    return o;
}

TEST_P(MapeoConceptoContableOrdenPago, EachFieldOfALedgerRowSplitByItsConceptFeedsItsLines) {
    const auto contable = [](R& r) -> documents::ContableAsiento& {
        return r.asiento->asiento.dcContabilidad[0];
    };
    const std::string cabecera = "IECTBASIENTO.ASE_", linea = "IECTBASIENTODET.ASD_";
    // An amount changed alone unbalances the entry: the engine carries the difference to the first line
    // of the other side, and the entry's total moves with it.
    const std::vector<std::string> montos = {cabecera + "IMPORTE", linea + "TOTAL", linea + "TOTALMONEDA"};
    // A change in the lines' number: the lines after the row's take other numbers, each with its own
    // key, account, amounts and bank voucher.
    const std::vector<std::string> renumeradas = {
        linea + "CLAVELOGICAMODELO",   linea + "CUENTAFISICA",        linea + "TOTAL",
        linea + "TOTALMONEDA",         linea + "BAN_TIPOCONCTACTE",   linea + "BAN_CONCEPTOCTACTE",
        linea + "BAN_CLAVEMOVIMIENTO", linea + "BAN_DIVISMOVIMIENTO", linea + "BAN_DETALLE",
        linea + "BAN_FECHAMOVIMIENTO", linea + "BAN_FECHAVENCIMIENTO"};
    // One line fewer: the row gives one line where its concept gave two.
    const std::vector<std::string> unaMenos = Con({"IECTBASIENTODET.*"}, renumeradas);
    // The row gives no line: one fewer still, and the entry's balancing takes its amount.
    const std::vector<std::string> sinLinea = Con({cabecera + "IMPORTE"}, unaMenos);
    using C = Clase;
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        // The concept's group and code choose the accounts; the shares stay the concept's.
        {"the concept's group",
         C::Codigo,
         "03",
         [contable](R& r) { contable(r).concepto = "0412"; },
         {linea + "CUENTAFISICA"},
         {{linea + "CUENTAFISICA", Cuenta(1, 331)}, {linea + "CUENTAFISICA", Cuenta(1, 332)}}},
        {"the concept's code",
         C::Codigo,
         "12",
         [contable](R& r) { contable(r).concepto = "0313"; },
         {linea + "CUENTAFISICA"},
         {{linea + "CUENTAFISICA", Cuenta(1, 321)}, {linea + "CUENTAFISICA", Cuenta(1, 322)}}},
        // The group 0 is a group as any other.
        {"the concept's group at 0",
         C::Opcion,
         "03",
         [contable](R& r) { contable(r).concepto = "0012"; },
         {linea + "CUENTAFISICA"},
         {{linea + "CUENTAFISICA", Cuenta(1, 341)}, {linea + "CUENTAFISICA", Cuenta(1, 342)}}},
        // The code 1 is the first concept of a group.
        {"the concept's code at 1",
         C::Opcion,
         "12",
         [contable](R& r) { contable(r).concepto = "0301"; },
         {linea + "CUENTAFISICA"},
         {{linea + "CUENTAFISICA", Cuenta(1, 361)}, {linea + "CUENTAFISICA", Cuenta(1, 362)}}},
        // A code of 0 names no concept: the row, with no account either, produces no line and the
        // entry's balancing takes its amount.
        {"the concept's code at 0", C::Opcion, "12", [contable](R& r) { contable(r).concepto = "0300"; },
         sinLinea},
        {"the concept given", C::Opcion, "given", [contable](R& r) { contable(r).concepto = ""; }, sinLinea},
        // A typed account stands for the concept: one line on it.
        {"the row's account given",
         C::Opcion,
         "none",
         [contable](R& r) { contable(r).cuenta = "110203"; },
         unaMenos,
         {{linea + "CUENTAFISICA", "00001000100020300000000000000000000"},
          {linea + "CUENTAFISICA", Cuenta(1, 1)}}},
        // Each share of the amount: 60% and 40% of it.
        {"the row's amount",
         C::Importe,
         "3961.35",
         [contable](R& r) { contable(r).monto = "3971.45"; },
         montos,
         // and the balancing on the other side's first line.
         {{linea + "TOTAL", "2382.87"}, {linea + "TOTAL", "1588.58"}, {linea + "TOTAL", "8022.25"}}},
        // Every line of the split carries the row's side and bank voucher.
        {"the row's side", C::Opcion, "H", [contable](R& r) { contable(r).lado = "D"; },
         Con({linea + "COLUMNA", linea + "NROLINEA"}, renumeradas)},
        {"the row's bank detail",
         C::Texto,
         "Gastos bancarios",
         [contable](R& r) { contable(r).detalle = "Gastos"; },
         {linea + "BAN_DETALLE"},
         {{linea + "BAN_DETALLE", "Gastos"}, {linea + "BAN_DETALLE", "Gastos"}}},
        {"the row's bank key",
         C::Codigo,
         "K-12",
         [contable](R& r) { contable(r).clave = "K-13"; },
         {linea + "BAN_CLAVEMOVIMIENTO"},
         {{linea + "BAN_CLAVEMOVIMIENTO", "K-13"}, {linea + "BAN_CLAVEMOVIMIENTO", "K-13"}}},
        {"the row's bank date",
         C::Fecha,
         "2024-12-09",
         [contable](R& r) { contable(r).fechaMovimiento = "20241210"; },
         {linea + "BAN_FECHAMOVIMIENTO"}},
        // The concept's accounts are the entry's branch's, as its model's are (the withholding's and the
        // dollar desk's; the grouping's account is the company's).
        {"the entry's branch",
         C::Codigo,
         "1",
         [](R& r) { r.asiento->asiento.sucursal = 2; },
         {cabecera + "SUCURSAL", linea + "SUCURSAL", linea + "CUENTAFISICA"},
         {{linea + "CUENTAFISICA", Cuenta(2, 351)},
          {linea + "CUENTAFISICA", Cuenta(2, 352)},
          {linea + "CUENTAFISICA", Cuenta(2, 1)},
          {linea + "CUENTAFISICA", Cuenta(2, 732)},
          {linea + "CUENTAFISICA", kAgrupacion97}}},
        // The company posts in pesos: the row's currency and rate reach no line.
        {"the row's currency", C::Codigo, "3", [contable](R& r) { contable(r).moneda = "5"; }, {}},
        {"the row's rate", C::Cambio, "3.95", [contable](R& r) { contable(r).cambio = "3.97"; }, {}},
    };
    prueba::VerificarMapeo<R>(RegistroConcepto(), tabla,
                              [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace

// What the concept's stored accounts decide, one save each: in pesos and dollars (option 140 "2") each
// account's share of both amounts; a share left empty takes the whole amount; an account left empty
// refuses the save, and nothing is stored.
TEST_P(MapeoConceptoContableOrdenPago, TheConceptsStoredAccountsDecideTheSplit) {
    const std::string partes =
        "SELECT ASD_CUENTAFISICA, ASD_TOTAL, ASD_TOTALMONEDA FROM IECTBASIENTODET WHERE ASD_CUENTAFISICA IN "
        "(?, ?) ORDER BY ASD_CUENTAFISICA";
    const auto leer = [&](const std::string& a, const std::string& b) {
        std::vector<std::string> v;
        for (db::RecordSet rs = admin->query(partes, {Value(a), Value(b)}); !rs.eof(); rs.moveNext())
            v.push_back(rs[0].toText().substr(30) + " " + rs[1].toCurrency().toString() + " " +
                        rs[2].toCurrency().toString());
        return v;
    };
    {
        SCOPED_TRACE("in pesos and dollars");
        empresaNueva();
        prueba::opcion(*admin, s().GLO_UenProceso, 140, "2");
        admin->execute("ALTER TABLE IEPARAMETROS ADD COLUMN PAR_CTB_CUENTADIFERENCIABM VARCHAR(35)");
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CUENTADIFERENCIABM = ?", {Value(Cuenta(1, 900))});
        treasury::IECargarParametros(s());
        cambio(2, db::DateTime::date(2024, 12, 3), Value(pesos("4.61")));
        R o = RegistroConcepto();
        documents::NumerosCaratula n;
        std::uint8_t estado = 0;
        ASSERT_TRUE(po::GrabarOrdenPago(s(), o, n, estado));
        EXPECT_EQ(leer(Cuenta(1, 311), Cuenta(1, 312)),
                  (std::vector<std::string>{"10311 2376.81 515.58", "10312 1584.54 343.72"}));
    }
    const auto grabarCon = [&](const char* cambio) {
        empresaNueva();
        admin->execute(std::string("UPDATE IECONCONTABLESCTAS SET ") + cambio + " WHERE CCC_CUENTAFISICA = ?",
                       {Value(Cuenta(1, 312))});
        R o = RegistroConcepto();
        documents::NumerosCaratula n;
        std::uint8_t estado = 0;
        try {
            return po::GrabarOrdenPago(s(), o, n, estado);
        } catch (const documents::FallaPasoCaratula&) {
            return false;
        }
    };
    {
        SCOPED_TRACE("a share left empty");
        ASSERT_TRUE(grabarCon("CCC_PORCENTAJE = NULL"));
        EXPECT_EQ(leer(Cuenta(1, 311), Cuenta(1, 312)),
                  (std::vector<std::string>{"10311 2376.81 2376.81", "10312 3961.35 3961.35"}));
    }
    {
        SCOPED_TRACE("an account left empty");
        EXPECT_FALSE(grabarCon("CCC_CUENTAFISICA = NULL"));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTODET"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS"), 0);
    }
}
