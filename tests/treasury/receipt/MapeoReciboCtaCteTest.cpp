// The fields of a new receipt's current-account side, values, withholdings and entry traced to the
// columns they store, on both engines (MapeoGrabacion.h), each record saved into a fresh company and then
// once per field with only that field changed: the receipt to account 1-1 with a credit and a debit note
// (and the same in a foreign currency); one of cash, a cheque, a deposit and a gross-income withholding;
// one paying part of an invoice and one imputing its advance by age, and a sundry receipt's ledger line,
// each as its form reads it at "Grabar". Through them the document kit's writers: the D/C notes, the
// imputation lines and the instalments' payments, the value lines with the portfolio and the bank
// movements, the withholdings' lines and register rows, the own movement's pieces and the carátula's
// journal entry.
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/CopiaListado.h"
#include "tests/treasury/receipt/RegistrosRecibo.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace recibostest;
using R = treasury::receipt::ReciboAGrabar;
using prueba::Clase;

class MapeoReciboCtaCte : public RegistrosRecibo {
  protected:
    void SetUp() override {
        RegistrosRecibo::SetUp();
        if (IsSkipped()) return;
        filasPropias();
    }
    db::Connection& grabar(const R& r) {
        empresaNueva();
        if (preparar) preparar();
        if (asientosEnDolares_) {
            admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_MONEDADOLARES = 2");
            treasury::IECargarParametros(s());
            // Behaviour option 140 "2": the branch's entries in pesos and dollars.
            prueba::opcion(*admin, s().GLO_UenProceso, 140, "2");
        }
        R copia = r;
        treasury::receipt::NumerosRecibo n;
        std::uint8_t estado = 0;
        if (!treasury::receipt::GrabarRecibo(s(), copia, n, estado))
            throw std::runtime_error("nothing saved");
        return *admin;
    }
    // In every company: the withholding's certificate numbers, the cash desk 4 and the groupings 7 and 28,
    // each with a ledger account of its own, and the invoice the third record pays.
    void filasPropias() {
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_CERTIFICADOS', 7)");
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL) "
            "VALUES ('RB', 1, 'X', 20, 999999)");
        admin->execute(
            "INSERT INTO IECAJASCTAS (CAC_SUCURSAL, CAC_CAJA, CAC_MONEDA, CAC_CLAVE, CAC_CUENTAFISICA) "
            "VALUES "
            "(1, 4, 1, 'CAJA_EFECTIVO', 'CTA-CAJA-4')");
        admin->execute("UPDATE AGRUPACIONES SET AGP_IMPUTACION = 'CTA-ZONA-NORTE' WHERE AGP_CODIGO = 7");
        admin->execute(
            "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION, AGP_IMPUTACION) VALUES (28, 'Zona Sur', "
            "'CTA-ZONA-SUR')");
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (2, 'Dólares', 0), (3, "
            "'Euros', 0), (4, 'Reales', 0), (5, 'Francos', 0), (6, 'Yenes', 0)");
        conceptoFletes();
        // Invoice FC A 1-5 of account 1-1 of 05/11/2024, one instalment of 3,000.55 pesos due 05/12/2024.
        facturaPendiente(5, db::DateTime::date(2024, 11, 5), db::DateTime::date(2024, 12, 5), "3000.55");
        // The older FC A 1-4 of 10/10/2024, 1,010.65 due 10/11/2024, which an imputation by age pays first.
        facturaPendiente(4, db::DateTime::date(2024, 10, 10), db::DateTime::date(2024, 11, 10), "1010.65");
    }
    // The receipt to account 1-1 as its form reads it at "Grabar": entered on 03/12/2024, paying 1,210.35
    // of the invoice in cash.
    R reciboDeDeudas() {
        R r;
        abrir(1, [&](IEMFRMRecibos& f) {
            encabezado(f, treasury::receipt::cobranza::CtaCteClientes);
            f.FmskFechaIngreso.setText("03/12/2024");
            tesoreriatest::FilaGrilla(f.SsprCtaCte, 1,
                                      {{1, "1"},
                                       {2, "1"},
                                       {3, "1"},
                                       {4, "1"},
                                       {5, "FC"},
                                       {6, "FAC"},
                                       {7, "A"},
                                       {8, "1"},
                                       {9, "5"},
                                       {13, "05112024"},
                                       {15, "1"},
                                       {17, "D"},
                                       {18, "1"},
                                       {19, "3000.55"},
                                       {20, "3000.55"},
                                       {25, "1210.35"}});
            tesoreriatest::FilaGrilla(f.SsprValores, 1,
                                      {{1, "1"}, {21, "1"}, {22, "1210.35"}, {23, "1"}, {25, "1210.35"}});
            f.FintMoneda.setValue("1");
            f.FdblCambio.setValue("1");
            f.FdblTotalesValoresNeto.setValue("1210.35");
            f.ArmarReciboAGrabar(r);
            f.clickControl(f.ScmdSalir);
        });
        return r;
    }
    // The same receipt imputed by age instead: its 2,410.75 in cash pay the FC A 1-4 whole and 1,400.10 of
    // the FC A 1-5.
    R reciboPorAntiguedad() {
        R r;
        abrir(1, [&](IEMFRMRecibos& f) {
            encabezado(f, treasury::receipt::cobranza::CtaCteClientes);
            f.FmskFechaIngreso.setText("03/12/2024");
            f.Schkimpantiguedad.setValue(true);
            tesoreriatest::FilaGrilla(f.SsprValores, 1,
                                      {{1, "1"}, {21, "1"}, {22, "2410.75"}, {23, "1"}, {25, "2410.75"}});
            f.FintMoneda.setValue("1");
            f.FdblCambio.setValue("1");
            f.FdblTotalesValoresNeto.setValue("2410.75");
            f.FdblTotalesDCCtaCteCredito.setValue("2410.75");
            f.ArmarReciboAGrabar(r);
            f.clickControl(f.ScmdSalir);
        });
        return r;
    }
    // A sundry receipt as its form reads it at "Grabar": 1,410.15 in cash for freight, on the ledger line
    // of concept 01-25.
    R reciboVarios() {
        R r;
        abrir(1, [&](IEMFRMRecibos& f) {
            encabezado(f, treasury::receipt::cobranza::Varios);
            f.FmskFechaIngreso.setText("03/12/2024");
            tesoreriatest::FilaGrilla(f.SsprValores, 1,
                                      {{1, "1"}, {21, "1"}, {22, "1410.15"}, {23, "1"}, {25, "1410.15"}});
            tesoreriatest::FilaGrilla(f.SsprDCContabilidad, 1,
                                      {{1, "0125"},
                                       {7, "Fletes cobrados"},
                                       {14, "Flete de noviembre"},
                                       {17, "H"},
                                       {21, "1410.15"}});
            f.FdblTotalesValoresNeto.setValue("1410.15");
            f.ArmarReciboAGrabar(r);
            f.clickControl(f.ScmdSalir);
        });
        return r;
    }
    // The receipt to account 1-1 as its form reads it at "Grabar", paying in full the dollar invoice
    // FC A 1-6 (1,600.35 dollars issued at 2.15, 3,440.75 pesos) at 2.45 with 3,920.86 pesos in cash.
    R reciboDeDolares() {
        R r;
        abrir(1, [&](IEMFRMRecibos& f) {
            encabezado(f, treasury::receipt::cobranza::CtaCteClientes);
            f.FmskFechaIngreso.setText("03/12/2024");
            tesoreriatest::FilaGrilla(
                f.SsprCtaCte, 1,
                {{1, "1"},     {2, "1"},        {3, "1"},     {4, "1"},        {5, "FC"},
                 {6, "FAC"},   {7, "A"},        {8, "1"},     {9, "6"},        {13, "05112024"},
                 {15, "1"},    {17, "D"},       {18, "2"},    {19, "3440.75"}, {20, "1600.35"},
                 {21, "2.15"}, {22, "3440.85"}, {23, "2.45"}, {24, "3440.95"}, {25, "3920.86"}});
            tesoreriatest::FilaGrilla(f.SsprValores, 1,
                                      {{1, "1"}, {21, "1"}, {22, "3920.86"}, {23, "1"}, {25, "3920.86"}});
            f.FintMoneda.setValue("1");
            f.FdblCambio.setValue("1");
            f.FdblTotalesValoresNeto.setValue("3920.86");
            f.ArmarReciboAGrabar(r);
            f.clickControl(f.ScmdSalir);
        });
        return r;
    }
    // The dollar invoice FC A 1-6 of account 1-1, its code taking exchange differences.
    void facturaEnDolares() {
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                      {"DEU_CODIGOUEN", std::int16_t{1}},
                      {"DEU_CODIGOMAE", std::int32_t{1}},
                      {"DEU_CODIGOCTACTE", std::int32_t{1}},
                      {"DEU_TIPOCONCTACTE", "FC"},
                      {"DEU_CONCEPTOCTACTE", "FAC"},
                      {"DEU_LETRACBANTE", "A"},
                      {"DEU_PUNTOVENTACBANTE", std::int16_t{1}},
                      {"DEU_NUMEROCBANTE", std::int32_t{6}},
                      {"DEU_FECHACBANTE", db::DateTime::date(2024, 11, 5)},
                      {"DEU_CUOTA", std::int16_t{1}},
                      {"DEU_FECHADEUDA", db::DateTime::date(2024, 12, 5)},
                      {"DEU_AFECTACION", "D"},
                      {"DEU_MONEDA", std::int16_t{2}},
                      {"DEU_CAMBIO", tesoreriatest::pesos("2.15")},
                      {"DEU_IMPORTEMONEDA", tesoreriatest::pesos("1600.35")},
                      {"DEU_IMPORTELOCAL", tesoreriatest::pesos("3440.75")}});
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_DIFERENCIACAMBIO = 1 WHERE TCC_TIPO = 'FC'");
    }
    // What a case's saves need in each fresh company besides the suite's rows.
    std::function<void()> preparar;
    // The branch keeps its entries in pesos and dollars.
    bool asientosEnDolares_ = false;
};
ORV_ON_BOTH_ENGINES(MapeoReciboCtaCte);

R Registro() {
    R r = reciboDeRegistros();
    r.lineas.dcCtaCte[0].monto = "1010.15";
    r.lineas.dcCtaCte[1].monto = "1020.25";
    r.lineas.dcCtaCte[1].detalle = "Intereses";
    r.lineas.dcCtaCte[0].vencimiento = "20/12/2024";
    r.lineas.dcCtaCte[1].vencimiento = "21/12/2024";
    r.lineas.fecha = "03/12/2024";
    r.ctaCte->dc.fecha = "05/12/2024";
    r.ctaCte->dc.agrupacion = Value("17");
    r.asiento->registros.fecha = db::DateTime::date(2024, 12, 9);
    r.asiento->registros.dcCtaCte = {{"H", "DRNDCOB", tesoreriatest::pesos("1030.35")},
                                     {"D", "DRNDCOB", tesoreriatest::pesos("1040.45")}};
    return r;
}

TEST_P(MapeoReciboCtaCte, EachFieldOfTheCurrentAccountSideFeedsItsColumns) {
    prueba::VerificarMapeo<R>(
        Registro(),
        {
            {"the lines' UEN",
             Clase::Codigo,
             "1",
             [](R& r) { r.lineas.uen = "2"; },
             {"IECARATULASIMPDET.IMD_SUCURSAL", "LST_CARATULASIMPDET.IMD_SUCURSAL"}},
            {"the lines' date",
             Clase::Fecha,
             "2024-12-03",
             [](R& r) { r.lineas.fecha = "10/12/2024"; },
             {"IECARATULASIMPDET.IMD_FECHAMOVIMIENTO", "IECARATULASIMPDET.IMD_REFERENCIA",
              "LST_CARATULASIMPDET.IMD_FECHAMOVIMIENTO", "LST_CARATULASIMPDET.IMD_REFERENCIA"}},
            {"the lines' grouping",
             Clase::Codigo,
             "7",
             [](R& r) { r.lineas.agrupacion = "8"; },
             {"IECARATULASIMPDET.IMD_AGRUPACION"}},
            {"the notes' date",
             Clase::Fecha,
             "2024-12-05",
             [](R& r) { r.ctaCte->dc.fecha = "12/12/2024"; },
             {"IECTASCTES.DEU_FECHACBANTE"}},
            {"the notes' grouping",
             Clase::Codigo,
             "17",
             [](R& r) { r.ctaCte->dc.agrupacion = Value("18"); },
             {"IECTASCTES.DEU_AGRUPACION"}},
            // The side names the note's letter: "D" a debit note, "C" a credit one.
            {"the credit note's side",
             Clase::Opcion,
             "H",
             [](R& r) { r.lineas.dcCtaCte[0].dh = "D"; },
             {"IECARATULASIMPDET.IMD_AFECTACION", "IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO",
              "IECARATULASIMPDET.IMD_REFERENCIA", "IECTASCTES.DEU_AFECTACION", "IECTASCTES.DEU_LETRACBANTE",
              "LST_CARATULASIMPDET.IMD_AFECTACION", "LST_CARATULASIMPDET.IMD_CLAVEMOVIMIENTO",
              "LST_CARATULASIMPDET.IMD_REFERENCIA"}},
            {"the debit note's side",
             Clase::Opcion,
             "D",
             [](R& r) { r.lineas.dcCtaCte[1].dh = "H"; },
             {"IECARATULASIMPDET.IMD_AFECTACION", "IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO",
              "IECARATULASIMPDET.IMD_REFERENCIA", "IECTASCTES.DEU_AFECTACION", "IECTASCTES.DEU_LETRACBANTE",
              "LST_CARATULASIMPDET.IMD_AFECTACION", "LST_CARATULASIMPDET.IMD_CLAVEMOVIMIENTO",
              "LST_CARATULASIMPDET.IMD_REFERENCIA"}},
            {"the entry's date",
             Clase::Fecha,
             "2024-12-09",
             [](R& r) { r.asiento->registros.fecha = db::DateTime::date(2024, 12, 14); },
             {"IECTBASIENTO.ASE_FECHA"}},
            {"the entry's entity",
             Clase::Codigo,
             "01000001",
             [](R& r) { r.asiento->registros.codigoEntidad = "01000002"; },
             {"IECTBASIENTO.ASE_CODIGOENTIDAD"}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

// The receipt to account 1-1 of cash, a third-party cheque, a deposit into the company's bank account and
// a gross-income withholding the payer kept, no notes: the value lines, the cheque's register row, the
// deposit's bank movement, the withholding's line and register row with its certificate, the own
// movement's two pieces and the entry's lines.
R RegistroValores() {
    R r = reciboDeRegistros();
    r.lineas.dcCtaCte.clear();
    r.asiento->registros.dcCtaCte.clear();
    documents::FilaValor efectivo;
    for (const auto& [columna, valor] : {std::pair{1, "1"}, std::pair{21, "1"}, std::pair{22, "2050.65"},
                                         std::pair{23, "1"}, std::pair{25, "2060.75"}})
        efectivo.celdas[static_cast<std::size_t>(columna)] = valor;
    // A third-party cheque of bank 11, issued 10/12/2024 and due 15/01/2025.
    documents::FilaValor cheque;
    for (const auto& [columna, valor] :
         {std::pair{1, "2"}, std::pair{4, "Cheque"}, std::pair{5, "40021955"}, std::pair{6, "11"},
          std::pair{10, "20241210"}, std::pair{11, "20250115"}, std::pair{15, "48"}, std::pair{17, "2600"},
          std::pair{18, "Al portador"}, std::pair{21, "1"}, std::pair{22, "1310.15"}, std::pair{23, "1"},
          std::pair{24, "Cheque de Agro Norte"}, std::pair{25, "1320.25"}})
        cheque.celdas[static_cast<std::size_t>(columna)] = valor;
    // A deposit the payer made into account 1-0055/3 of bank 14, from its account 4417/21 at bank 13.
    documents::FilaValor deposito;
    for (const auto& [columna, valor] :
         {std::pair{1, "3"}, std::pair{4, "Depósito"}, std::pair{5, "77001"}, std::pair{6, "13"},
          std::pair{7, "4417/21"}, std::pair{8, "14"}, std::pair{9, "1-0055/3"}, std::pair{10, "20241212"},
          std::pair{11, "20241213"}, std::pair{21, "1"}, std::pair{22, "1510.35"}, std::pair{23, "1"},
          std::pair{25, "1520.45"}})
        deposito.celdas[static_cast<std::size_t>(columna)] = valor;
    r.valores = {{efectivo, cheque, deposito}, "Cuenta 1"};
    const documents::CeldasRetencion iibb{"RB",  "B4396", "1 - IIBB", "3070.85", "1080.95",
                                          "3.5", "",      "1",        "3090.15", "1100.25"};
    r.retenciones.filas = {treasury::receipt::RetencionReciboFila(1, iibb, true)};
    documents::RetencionMensualAGrabar& sujeto = r.retenciones.sujeto;
    sujeto.paso = "SsprRetenciones_GrabarDetalle";
    sujeto.sucursal = 1;
    sujeto.uen = "1";
    sujeto.tipoEntidad = Value("1");
    sujeto.codigoUen = "1";
    sujeto.codigoMae = "1";
    sujeto.fecha = "16/12/2024";
    sujeto.razon = "Cuenta 1 S.A.";
    sujeto.domicilio = "Mitre 12 (2600) Venado Tuerto";
    sujeto.cuit = "20123456786";
    sujeto.referencia = "Retenida en la cobranza";
    sujeto.tipoConCtaCte = Value("RC");
    sujeto.conceptoCtaCte = Value("CL");
    r.ctaCte->movimiento->fecha = "06/12/2024";
    r.ctaCte->movimiento->referencia = "Cobranza propia";
    r.ctaCte->fuentes = {{tesoreriatest::pesos("1110.35"), "H", "H", "17/12/2024", " - Efectivo", 1},
                         {tesoreriatest::pesos("1120.45"), "D", "D", "18/12/2024", "IIBB retenido", 0}};
    documents::AsientoCaratula& e = r.asiento->registros;
    documents::ValorAsiento valor;
    valor.fila = 1;
    valor.clase = 1;
    valor.moneda = 1;
    valor.totalMoneda = tesoreriatest::pesos("1130.55");
    valor.cambio = tesoreriatest::pesos("1");
    valor.totalLocal = tesoreriatest::pesos("1140.65");
    e.valores = {valor};
    e.retenciones = {{"B4396", tesoreriatest::pesos("1150.75")}};
    e.anticipo = tesoreriatest::pesos("1160.85");
    r.ctaCte->antiguedad.anticipo = tesoreriatest::pesos("1170.95");
    return r;
}

TEST_P(MapeoReciboCtaCte, EachFieldOfTheValuesAndWithholdingsFeedsItsColumns) {
    const auto celdaValor = [](std::size_t c) {
        return [c](R& r) -> std::string& { return r.valores.filas[0].celdas[c]; };
    };
    const auto celdaDeposito = [](std::size_t c) {
        return [c](R& r) -> std::string& { return r.valores.filas[2].celdas[c]; };
    };
    const auto celdaCheque = [](std::size_t c) {
        return [c](R& r) -> std::string& { return r.valores.filas[1].celdas[c]; };
    };
    const auto retencion = [](R& r) -> documents::CeldasRetencion& { return r.retenciones.filas[0].celdas; };
    const auto fuente = [](std::size_t i) {
        return [i](R& r) -> documents::FuenteMovimientoPropio& { return r.ctaCte->fuentes[i]; };
    };
    const auto cobro = fuente(0), retenido = fuente(1);
    prueba::VerificarMapeo<R>(
        RegistroValores(),
        {
            // The withholding's line and the cheque's entry into the portfolio.
            {"the lines' date",
             Clase::Fecha,
             "2024-12-02",
             [](R& r) { r.lineas.fecha = "11/12/2024"; },
             {"IECARATULASIMPDET.IMD_FECHAMOVIMIENTO", "IEDOCUMENTOS.DOC_ING_FECHA",
              "LST_CARATULASIMPDET.IMD_FECHAMOVIMIENTO"}},
            {"the value's total in its currency",
             Clase::Importe,
             "2050.65",
             [=](R& r) { celdaValor(22)(r) = "2055.70"; },
             {"IECARATULASVAL.VAL_TOTALMONEDA", "LST_CARATULASVAL.VAL_TOTALMONEDA"}},
            {"the value's total in pesos",
             Clase::Importe,
             "2060.75",
             [=](R& r) { celdaValor(25)(r) = "2065.80"; },
             {"IECARATULASVAL.VAL_TOTAL", "LST_CARATULASVAL.VAL_TOTAL"}},
            // The cheque's line, its register row in the portfolio and the line's report copy.
            {"the cheque's number",
             Clase::Codigo,
             "40021955",
             [=](R& r) { celdaCheque(5)(r) = "40021956"; },
             {"IECARATULASVAL.VAL_NUMERODOC", "IEDOCUMENTOS.DOC_NUMERODOC",
              "LST_CARATULASVAL.VAL_NUMERODOC"}},
            {"the cheque's bank",
             Clase::Codigo,
             "11",
             [=](R& r) { celdaCheque(6)(r) = "12"; },
             {"IECARATULASVAL.VAL_EMISOR", "IEDOCUMENTOS.DOC_EMISOR", "LST_CARATULASVAL.VAL_EMISOR"}},
            {"the cheque's issue date",
             Clase::Fecha,
             "2024-12-10",
             [=](R& r) { celdaCheque(10)(r) = "20241211"; },
             {"IECARATULASVAL.VAL_FECHAEMISION", "IEDOCUMENTOS.DOC_FECHAEMISION",
              "LST_CARATULASVAL.VAL_FECHAEMISION"}},
            {"the cheque's due date",
             Clase::Fecha,
             "2025-01-15",
             [=](R& r) { celdaCheque(11)(r) = "20250116"; },
             {"IECARATULASVAL.VAL_FECHAVENCIMIENTO", "IEDOCUMENTOS.DOC_FECHAVENC",
              "LST_CARATULASVAL.VAL_FECHAVENCIMIENTO"}},
            {"the cheque's clearing",
             Clase::Codigo,
             "48",
             [=](R& r) { celdaCheque(15)(r) = "72"; },
             {"IECARATULASVAL.VAL_CLEARING", "IEDOCUMENTOS.DOC_CLEARING", "LST_CARATULASVAL.VAL_CLEARING"}},
            {"the cheque's postal code",
             Clase::Codigo,
             "2600",
             [=](R& r) { celdaCheque(17)(r) = "2000"; },
             {"IECARATULASVAL.VAL_CODPOSTAL", "IEDOCUMENTOS.DOC_ING_CODPOSTAL",
              "LST_CARATULASVAL.VAL_CODPOSTAL"}},
            {"the cheque's observation",
             Clase::Texto,
             "Al portador",
             [=](R& r) { celdaCheque(18)(r) = "A la orden"; },
             {"IECARATULASVAL.VAL_OBSERVACION", "IEDOCUMENTOS.DOC_ING_OBSERVACION",
              "LST_CARATULASVAL.VAL_OBSERVACION"}},
            // The detail and the class's name are the report copy's alone.
            {"the cheque's detail",
             Clase::Texto,
             "Cheque de Agro Norte",
             [=](R& r) { celdaCheque(24)(r) = "Cheque de terceros"; },
             {"LST_CARATULASVAL.VAL_DETALLE"}},
            {"the cheque's description",
             Clase::Texto,
             "Cheque",
             [=](R& r) { celdaCheque(4)(r) = "Cheque diferido"; },
             {"LST_CARATULASVAL.VAL_DENOMINACION"}},
            {"the cheque's total in its currency",
             Clase::Importe,
             "1310.15",
             [=](R& r) { celdaCheque(22)(r) = "1315.20"; },
             {"IECARATULASVAL.VAL_TOTALMONEDA", "IEDOCUMENTOS.DOC_TOTALMONEDA",
              "LST_CARATULASVAL.VAL_TOTALMONEDA"}},
            {"the cheque's total in pesos",
             Clase::Importe,
             "1320.25",
             [=](R& r) { celdaCheque(25)(r) = "1325.30"; },
             {"IECARATULASVAL.VAL_TOTAL", "IEDOCUMENTOS.DOC_TOTAL", "LST_CARATULASVAL.VAL_TOTAL"}},
            // The deposit's line, its copy and the receiving bank account's movement.
            {"the deposit's number",
             Clase::Codigo,
             "77001",
             [=](R& r) { celdaDeposito(5)(r) = "77002"; },
             {"IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO", "IECARATULASVAL.VAL_NUMERODOC",
              "LST_CARATULASVAL.VAL_NUMERODOC"}},
            {"the deposit's paying bank",
             Clase::Codigo,
             "13",
             [=](R& r) { celdaDeposito(6)(r) = "15"; },
             {"IEBANCOSCTACTE.DEU_DETALLE", "IECARATULASVAL.VAL_EMISOR", "LST_CARATULASVAL.VAL_EMISOR"}},
            {"the deposit's paying account",
             Clase::Texto,
             "4417/21",
             [=](R& r) { celdaDeposito(7)(r) = "4417/22"; },
             {"IEBANCOSCTACTE.DEU_DETALLE", "IECARATULASVAL.VAL_EMI_CODIGOCTACTE",
              "LST_CARATULASVAL.VAL_EMI_CODIGOCTACTE"}},
            {"the deposit's bank",
             Clase::Codigo,
             "14",
             [=](R& r) { celdaDeposito(8)(r) = "16"; },
             {"IEBANCOSCTACTE.DEU_CODIGOBANCO", "IECARATULASVAL.VAL_RECEPTOR",
              "LST_CARATULASVAL.VAL_RECEPTOR"}},
            {"the deposit's account",
             Clase::Texto,
             "1-0055/3",
             [=](R& r) { celdaDeposito(9)(r) = "1-0055/4"; },
             {"IEBANCOSCTACTE.DEU_CODIGOCTACTE", "IECARATULASVAL.VAL_REC_CODIGOCTACTE",
              "LST_CARATULASVAL.VAL_REC_CODIGOCTACTE"}},
            {"the deposit's date",
             Clase::Fecha,
             "2024-12-12",
             [=](R& r) { celdaDeposito(10)(r) = "20241214"; },
             {"IEBANCOSCTACTE.DEU_FECHAMOVIMIENTO", "IECARATULASVAL.VAL_FECHAEMISION",
              "LST_CARATULASVAL.VAL_FECHAEMISION"}},
            {"the deposit's due date",
             Clase::Fecha,
             "2024-12-13",
             [=](R& r) { celdaDeposito(11)(r) = "20241215"; },
             {"IEBANCOSCTACTE.DEU_FECHAVENCIMIENTO", "IECARATULASVAL.VAL_FECHAVENCIMIENTO",
              "LST_CARATULASVAL.VAL_FECHAVENCIMIENTO"}},
            {"the deposit's total in its currency",
             Clase::Importe,
             "1510.35",
             [=](R& r) { celdaDeposito(22)(r) = "1515.40"; },
             {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "IECARATULASVAL.VAL_TOTALMONEDA",
              "LST_CARATULASVAL.VAL_TOTALMONEDA"}},
            {"the deposit's total in pesos",
             Clase::Importe,
             "1520.45",
             [=](R& r) { celdaDeposito(25)(r) = "1525.50"; },
             {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IECARATULASVAL.VAL_TOTAL", "LST_CARATULASVAL.VAL_TOTAL"}},
            // The deposit's movement names the paying bank, its account and the receipt's account.
            {"the values' account name",
             Clase::Texto,
             "Cuenta 1",
             [](R& r) { r.valores.referencia = "Cuenta uno"; },
             {"IEBANCOSCTACTE.DEU_DETALLE"}},
            {"the withholding's computed base",
             Clase::Importe,
             "3070.85",
             [=](R& r) { retencion(r).baseCalculada = "3075.90"; },
             {"IECARATULASIMPDET.IMD_BRUTOMONEDA", "LST_CARATULASIMPDET.IMD_BRUTOMONEDA"}},
            {"the withholding's computed amount",
             Clase::Importe,
             "1080.95",
             [=](R& r) { retencion(r).retCalculada = "1085.10"; },
             {"IECARATULASIMPDET.IMD_NETOMONEDA", "LST_CARATULASIMPDET.IMD_NETOMONEDA"}},
            {"the withholding's rate",
             Clase::Cambio,
             "3.5",
             [=](R& r) { retencion(r).tasa = "4.5"; },
             {"IECARATULASIMPDET.IMD_PORCDRR", "IETIPOSENTRETEN.PRR_TASA",
              "LST_CARATULASIMPDET.IMD_PORCDRR"}},
            // Something was withheld: the register row keeps the applied base, not the computed one.
            {"the withholding's applied base",
             Clase::Importe,
             "3090.15",
             [=](R& r) { retencion(r).baseAplicada = "3095.20"; },
             {"IECARATULASIMPDET.IMD_BRUTOLOCAL", "IETIPOSENTRETEN.PRR_BASERETENCION",
              "LST_CARATULASIMPDET.IMD_BRUTOLOCAL"}},
            {"the withholding's applied amount",
             Clase::Importe,
             "1100.25",
             [=](R& r) { retencion(r).retAplicada = "1105.30"; },
             {"IECARATULASIMPDET.IMD_NETOLOCAL", "IETIPOSENTRETEN.PRR_TOTALRETENCION",
              "LST_CARATULASIMPDET.IMD_NETOLOCAL"}},
            {"the withholding's name",
             Clase::Texto,
             "1 - IIBB",
             [=](R& r) { retencion(r).retencion = "1 - Ingresos Brutos"; },
             {"IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO", "LST_CARATULASIMPDET.IMD_CLAVEMOVIMIENTO",
              "LST_CARATULASIMPDET.IMD_DENOMINACION"}},
            // Moved to another month, so that the register's month moves too.
            {"the payee's date",
             Clase::Fecha,
             "2024-12-16",
             [](R& r) { r.retenciones.sujeto.fecha = "20/01/2025"; },
             {"IETIPOSENTRETEN.PRR_ANIOMES", "IETIPOSENTRETEN.PRR_FECHACERTIFICADO",
              "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
            {"the payee's name",
             Clase::Texto,
             "Cuenta 1 S.A.",
             [](R& r) { r.retenciones.sujeto.razon = "Cuenta uno S.A."; },
             {"IETIPOSENTRETEN.PRR_RAZONCERTIFICADO"}},
            {"the payee's address",
             Clase::Texto,
             "Mitre 12 (2600) Venado Tuerto",
             [](R& r) { r.retenciones.sujeto.domicilio = "Mitre 14 (2600) Venado Tuerto"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the payee's tax id",
             Clase::Codigo,
             "20123456786",
             [](R& r) { r.retenciones.sujeto.cuit = "20123456794"; },
             {"IETIPOSENTRETEN.PRR_CUITCERTIFICADO"}},
            {"the payee's reference",
             Clase::Texto,
             "Retenida en la cobranza",
             [](R& r) { r.retenciones.sujeto.referencia = "Retenida"; },
             {"IETIPOSENTRETEN.PRR_REFERENCIA"}},
            // The movement's side, date and reference are read against the debts the receipt pays: it pays
            // none.
            {"the own movement's date",
             Clase::Fecha,
             "2024-12-06",
             [](R& r) { r.ctaCte->movimiento->fecha = "13/12/2024"; },
             {}},
            {"the own movement's reference",
             Clase::Texto,
             "Cobranza propia",
             [](R& r) { r.ctaCte->movimiento->referencia = "Otra cobranza"; },
             {}},
            {"the cash piece's amount",
             Clase::Importe,
             "1110.35",
             [=](R& r) { cobro(r).monto = tesoreriatest::pesos("1115.40"); },
             {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA"}},
            {"the cash piece's due date",
             Clase::Fecha,
             "2024-12-17",
             [=](R& r) { cobro(r).vencimiento = "20/12/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA"}},
            {"the cash piece's detail",
             Clase::Texto,
             " - Efectivo",
             [=](R& r) { cobro(r).detalle = " - Contado"; },
             {"IECTASCTES.DEU_DETALLE"}},
            {"the withheld piece's amount",
             Clase::Importe,
             "1120.45",
             [=](R& r) { retenido(r).monto = tesoreriatest::pesos("1125.50"); },
             {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA"}},
            {"the withheld piece's due date",
             Clase::Fecha,
             "2024-12-18",
             [=](R& r) { retenido(r).vencimiento = "21/12/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA"}},
            {"the withheld piece's detail",
             Clase::Texto,
             "IIBB retenido",
             [=](R& r) { retenido(r).detalle = "1 - Ingresos"; },
             {"IECTASCTES.DEU_DETALLE"}},
            // A value in pesos is posted by its total in pesos; the total in its currency counts only for a
            // foreign value whose two totals differ (the exchange difference's line).
            {"the entry's value in its currency",
             Clase::Importe,
             "1130.55",
             [](R& r) { r.asiento->registros.valores[0].totalMoneda = tesoreriatest::pesos("1135.60"); },
             {}},
            // The values' side is the smaller one: the entry writer puts the difference back on its first
            // line in pesos, so only its amount in currency moves.
            {"the entry's value in pesos",
             Clase::Importe,
             "1140.65",
             [](R& r) { r.asiento->registros.valores[0].totalLocal = tesoreriatest::pesos("1145.70"); },
             {"IECTBASIENTODET.ASD_TOTALMONEDA"}},
            // Cash desk 4 keeps its cash on an account of its own.
            {"the entry's cash desk",
             Clase::Codigo,
             "3",
             [](R& r) { r.asiento->registros.caja = 4; },
             {"IECTBASIENTODET.ASD_CUENTAFISICA"}},
            // The advance the debts did not take goes on the grouping's account.
            {"the entry's grouping",
             Clase::Codigo,
             "7",
             [](R& r) { r.asiento->registros.agrupacion = 28; },
             {"IECTBASIENTODET.ASD_CUENTAFISICA"}},
            {"the entry's voucher type",
             Clase::Codigo,
             "RC",
             [](R& r) { r.asiento->registros.codigo.tipo = "RX"; },
             {"IECTBASIENTO.ASE_TIPOCONCTACTE"}},
            {"the entry's voucher code",
             Clase::Codigo,
             "CL",
             [](R& r) { r.asiento->registros.codigo.codigo = "CX"; },
             {"IECTBASIENTO.ASE_CONCEPTOCTACTE"}},
            {"the entry's entity type",
             Clase::Codigo,
             "1",
             [](R& r) { r.asiento->registros.codigo.tipoEntidad = 2; },
             {"IECTBASIENTO.ASE_TIPOENTIDAD"}},
            {"the entry's movement class",
             Clase::Opcion,
             "0",
             [](R& r) { r.asiento->registros.codigo.claseMov = 5; },
             {"IECTBASIENTO.ASE_CLASEMOV"}},
            {"the entry's withholding",
             Clase::Importe,
             "1150.75",
             [](R& r) { r.asiento->registros.retenciones[0].aplicada = tesoreriatest::pesos("1155.80"); },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the entry's advance",
             Clase::Importe,
             "1160.85",
             [](R& r) { r.asiento->registros.anticipo = tesoreriatest::pesos("1165.90"); },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            // Not imputed by age: the whole advance is the listing's "PAGO ANTICIPADO GENERADO" line.
            {"the advance imputed by age",
             Clase::Importe,
             "1170.95",
             [](R& r) { r.ctaCte->antiguedad.anticipo = tesoreriatest::pesos("1175.15"); },
             {"LST_CARATULASIMPDET.IMD_BRUTOLOCAL", "LST_CARATULASIMPDET.IMD_BRUTOMONEDA",
              "LST_CARATULASIMPDET.IMD_DEUDALOCAL", "LST_CARATULASIMPDET.IMD_DEUDAMONEDA",
              "LST_CARATULASIMPDET.IMD_NETOLOCAL", "LST_CARATULASIMPDET.IMD_NETOMONEDA"}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

// The instalment's key (its account, voucher and date) names the stored invoice the receipt pays:
// another key pays nothing and refuses the receipt, so its fields are not changed alone here.
TEST_P(MapeoReciboCtaCte, EachFieldOfAnInstalmentPaidFeedsItsColumns) {
    R registro = reciboDeDeudas();
    {
        treasury::receipt::LineaCtaCteRecibo& l = registro.lineas.ctaCte.at(0);
        l.agrupacion = "37";
        l.detalle = "Factura de noviembre";
        l.deudaLocal = "3010.65";
        l.imputada.pagoLocal = tesoreriatest::pesos("1220.45");
        treasury::receipt::CtaCteRecibo& c = *registro.ctaCte;
        c.documento.fecha = "04/12/2024";
        c.movimiento->fecha = "06/12/2024";
        c.movimiento->referencia = "Cobranza de la factura";
        c.fuentes.at(0).monto = tesoreriatest::pesos("1190.65");
        documents::CuotaAsiento& q = registro.asiento->registros.ctaCte.at(0);
        q.agrupacion = 7;
        q.pago = tesoreriatest::pesos("1230.55");
    }
    const auto linea = [](R& r) -> treasury::receipt::LineaCtaCteRecibo& { return r.lineas.ctaCte.at(0); };
    const auto cuota = [](R& r) -> documents::CuotaAsiento& { return r.asiento->registros.ctaCte.at(0); };
    prueba::VerificarMapeo<R>(
        registro,
        {
            // The listing copy keeps no grouping.
            {"the line's grouping",
             Clase::Codigo,
             "37",
             [=](R& r) { linea(r).agrupacion = "38"; },
             {"IECARATULASIMPDET.IMD_AGRUPACION"}},
            {"the line's detail",
             Clase::Texto,
             "Factura de noviembre",
             [=](R& r) { linea(r).detalle = "Factura"; },
             {"IECARATULASIMPDET.IMD_REFERENCIA", "LST_CARATULASIMPDET.IMD_REFERENCIA"}},
            {"the line's payment",
             Clase::Importe,
             "1210.35",
             [=](R& r) { linea(r).pago = "1215.40"; },
             {"IECARATULASIMPDET.IMD_BRUTOLOCAL", "IECARATULASIMPDET.IMD_BRUTOMONEDA",
              "IECARATULASIMPDET.IMD_NETOLOCAL", "IECARATULASIMPDET.IMD_NETOMONEDA",
              "LST_CARATULASIMPDET.IMD_BRUTOLOCAL", "LST_CARATULASIMPDET.IMD_BRUTOMONEDA",
              "LST_CARATULASIMPDET.IMD_NETOLOCAL", "LST_CARATULASIMPDET.IMD_NETOMONEDA"}},
            {"the line's debt in its currency",
             Clase::Importe,
             "3000.55",
             [=](R& r) { linea(r).deudaMoneda = "3005.60"; },
             {"IECARATULASIMPDET.IMD_DEUDAMONEDA", "LST_CARATULASIMPDET.IMD_DEUDAMONEDA"}},
            {"the line's debt in pesos",
             Clase::Importe,
             "3010.65",
             [=](R& r) { linea(r).deudaLocal = "3015.70"; },
             {"IECARATULASIMPDET.IMD_DEUDALOCAL", "LST_CARATULASIMPDET.IMD_DEUDALOCAL"}},
            {"the line's side",
             Clase::Opcion,
             "D",
             [=](R& r) { linea(r).lado = "H"; },
             {"IECARATULASIMPDET.IMD_AFECTACION", "LST_CARATULASIMPDET.IMD_AFECTACION"}},
            // The invoice's paid amount and its payment row; the cash covers less than it, and the own
            // movement's closing piece is what is left short.
            {"the instalment's payment",
             Clase::Importe,
             "1220.45",
             [=](R& r) { linea(r).imputada.pagoLocal = tesoreriatest::pesos("1225.50"); },
             {"IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTELOCAL",
              "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTESPG.PAG_IMPORTELOCAL",
              "IECTASCTESPG.PAG_IMPORTEMONEDA"}},
            {"the payment's date",
             Clase::Fecha,
             "2024-12-04",
             [](R& r) { r.ctaCte->documento.fecha = "11/12/2024"; },
             {"IECTASCTESPG.PAG_FECHAPAGO"}},
            // The closing piece falls due on the movement's date and names its reference.
            {"the own movement's date",
             Clase::Fecha,
             "2024-12-06",
             [](R& r) { r.ctaCte->movimiento->fecha = "13/12/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA"}},
            {"the own movement's reference",
             Clase::Texto,
             "Cobranza de la factura",
             [](R& r) { r.ctaCte->movimiento->referencia = "Cobranza"; },
             {"IECTASCTES.DEU_DETALLE"}},
            // On the debts' side the cash no longer covers them: the pieces' amounts are worked out anew.
            {"the own movement's side",
             Clase::Opcion,
             "H",
             [](R& r) { r.ctaCte->movimiento->afectacion = "D"; },
             {"IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTELOCAL",
              "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO"}},
            {"the cash piece's amount",
             Clase::Importe,
             "1190.65",
             [](R& r) { r.ctaCte->fuentes.at(0).monto = tesoreriatest::pesos("1195.70"); },
             {"IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTELOCAL",
              "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO"}},
            {"the entry's instalment grouping",
             Clase::Codigo,
             "7",
             [=](R& r) { cuota(r).agrupacion = 28; },
             {"IECTBASIENTODET.ASD_CUENTAFISICA"}},
            {"the entry's instalment payment",
             Clase::Importe,
             "1230.55",
             [=](R& r) { cuota(r).pago = tesoreriatest::pesos("1235.60"); },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            // It dates the rate of a foreign instalment's exchange difference: a peso invoice has none.
            {"the entry's instalment date",
             Clase::Fecha,
             "2024-11-05",
             [=](R& r) { cuota(r).fecha = "07/11/2024"; },
             {}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

// The lines' UEN is the receipt's branch, under whose carátula the entry reads the lines back: another
// branch alone leaves the entry without them, so it is not changed alone here.
TEST_P(MapeoReciboCtaCte, EachFieldOfAnImputationByAgeFeedsItsColumns) {
    R registro = reciboPorAntiguedad();
    documents::DocumentoAntiguedad& a = registro.ctaCte->antiguedad;
    ASSERT_TRUE(a.porAntiguedad);
    a.documento.fecha = "04/12/2024";
    a.fechaCotizacion = "20241207";
    const auto antiguedad = [](R& r) -> documents::DocumentoAntiguedad& { return r.ctaCte->antiguedad; };
    prueba::VerificarMapeo<R>(
        registro,
        {
            // The younger invoice's payment, its line and the entry's; the own movement's pieces are cut anew
            // at what the debts took, one more of them.
            {"the advance imputed",
             Clase::Importe,
             "2410.75",
             [=](R& r) { antiguedad(r).anticipo = tesoreriatest::pesos("2415.80"); },
             {"IECARATULASIMPDET.IMD_BRUTOLOCAL", "IECARATULASIMPDET.IMD_BRUTOMONEDA",
              "IECARATULASIMPDET.IMD_NETOLOCAL", "IECARATULASIMPDET.IMD_NETOMONEDA", "IECTASCTES.*",
              "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTESPG.PAG_IMPORTELOCAL",
              "IECTASCTESPG.PAG_IMPORTEMONEDA", "IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL",
              "IECTBASIENTODET.ASD_TOTALMONEDA", "LST_CARATULASIMPDET.IMD_BRUTOLOCAL",
              "LST_CARATULASIMPDET.IMD_BRUTOMONEDA", "LST_CARATULASIMPDET.IMD_NETOLOCAL",
              "LST_CARATULASIMPDET.IMD_NETOMONEDA"}},
            {"the payments' date",
             Clase::Fecha,
             "2024-12-04",
             [=](R& r) { antiguedad(r).documento.fecha = "11/12/2024"; },
             {"IECTASCTESPG.PAG_FECHAPAGO"}},
            // Only a debt in a currency other than the receipt's is paid at that day's rate: both are in
            // pesos.
            {"the rates' date",
             Clase::Fecha,
             "2024-12-07",
             [=](R& r) { antiguedad(r).fechaCotizacion = "20241208"; },
             {}},
            // The debts take the whole advance: no listing line of an advance left is written.
            {"the advance's listing side",
             Clase::Opcion,
             "D",
             [=](R& r) { antiguedad(r).afectacionAnticipo = "H"; },
             {}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

// The first record in a foreign currency. The form hands the header, the rate row, the notes and the entry
// one currency and one rate from its two boxes; here each takes its own, so that one written from
// another shows.
R RegistroDolares() {
    R r = Registro();
    auto& c = r.cabecera;
    c.extranjera = true;
    c.moneda = 4;
    c.cambio = "4.25";
    c.caratula[31] = Value(std::int16_t{3});
    c.caratula[32] = Value("4.20");
    r.ctaCte->dc.moneda = 5;
    r.ctaCte->dc.cambio = tesoreriatest::pesos("4.30");
    r.asiento->registros.moneda = 2;
    r.asiento->registros.cambio = tesoreriatest::pesos("4.35");
    return r;
}

TEST_P(MapeoReciboCtaCte, EachCurrencyAndRateOfAForeignReceiptFeedsItsColumns) {
    asientosEnDolares_ = true;
    prueba::VerificarMapeo<R>(
        RegistroDolares(),
        {
            {"the rate kept for the carátula",
             Clase::Cambio,
             "4.25",
             [](R& r) { r.cabecera.cambio = "4.45"; },
             {"IECARATULASCAMBIOS.CCB_CAMBIO"}},
            {"the currency kept for the carátula",
             Clase::Codigo,
             "4",
             [](R& r) { r.cabecera.moneda = 6; },
             {"IECARATULASCAMBIOS.CCB_MONEDA"}},
            {"the header's currency",
             Clase::Codigo,
             "3",
             [](R& r) { r.cabecera.caratula[31] = Value(std::int16_t{6}); },
             {"IECARATULAS.CAR_MONEDA", "LST_CARATULAS.CAR_MONEDA"}},
            {"the header's rate",
             Clase::Cambio,
             "4.20",
             [](R& r) { r.cabecera.caratula[32] = Value("4.40"); },
             {"IECARATULAS.CAR_CAMBIO", "LST_CARATULAS.CAR_CAMBIO"}},
            // The notes' lines are in pesos at 1 whatever the receipt's currency; their movements take it.
            {"the notes' currency",
             Clase::Codigo,
             "5",
             [](R& r) { r.ctaCte->dc.moneda = 6; },
             {"IECTASCTES.DEU_MONEDA"}},
            // A note's amount is typed in pesos: its amount in the receipt's currency is that over the rate.
            {"the notes' rate",
             Clase::Cambio,
             "4.30",
             [](R& r) { r.ctaCte->dc.cambio = tesoreriatest::pesos("4.50"); },
             {"IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTEMONEDA",
              "IECTASCTES.DEU_IMPORTEPAGADO"}},
            // The branch keeps its entries in dollars too: a line of a dollar document at the document's
            // rate, of another currency at the dollar's rate of the day (none stored: 1).
            {"the entry's currency",
             Clase::Codigo,
             "2",
             [](R& r) { r.asiento->registros.moneda = std::int16_t{6}; },
             {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the entry's rate",
             Clase::Cambio,
             "4.35",
             [](R& r) { r.asiento->registros.cambio = tesoreriatest::pesos("4.55"); },
             {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

// The entry line's side is not changed alone: on the values' side it leaves the entry with one side,
// which the engine refuses.
TEST_P(MapeoReciboCtaCte, EachFieldOfALedgerLineFeedsItsColumns) {
    R registro = reciboVarios();
    {
        documents::CeldasFila& c = registro.contables.at(0).fila.celdas;
        c.celdas.at(7) = "Fletes de la cosecha";
        c.celdas.at(13) = "Norte";
        documents::ContableAsiento& e = registro.asiento->registros.dcContabilidad.at(0);
        e.detalle = "Flete del asiento";
        e.monto = "1420.25";
    }
    const auto celda = [](std::size_t n) {
        return [n](R& r) -> std::string& { return r.contables.at(0).fila.celdas.celdas.at(n); };
    };
    const auto imputacion = [](R& r) -> documents::ImputacionContable& {
        return r.contables.at(0).imputacion;
    };
    const auto asiento = [](R& r) -> documents::ContableAsiento& {
        return r.asiento->registros.dcContabilidad.at(0);
    };
    prueba::VerificarMapeo<R>(
        registro,
        {
            {"the lines' date",
             Clase::Fecha,
             "2024-12-03",
             [](R& r) { r.lineas.fecha = "10/12/2024"; },
             {"IECARATULASIMPDET.IMD_FECHAMOVIMIENTO", "LST_CARATULASIMPDET.IMD_FECHAMOVIMIENTO"}},
            // The line names the concept by its lookup's name, not by the cell the form showed it in.
            {"the line's reference",
             Clase::Texto,
             "Fletes de la cosecha",
             [=](R& r) { celda(7)(r) = "Fletes"; },
             {}},
            // The bank voucher's division and detail: a concept row is no bank row and leaves them empty.
            {"the line's division", Clase::Texto, "Norte", [=](R& r) { celda(13)(r) = "Sur"; }, {}},
            {"the line's detail",
             Clase::Texto,
             "Flete de noviembre",
             [=](R& r) { celda(14)(r) = "Flete"; },
             {}},
            {"the line's side",
             Clase::Opcion,
             "H",
             [=](R& r) { celda(17)(r) = "D"; },
             {"IECARATULASIMPDET.IMD_AFECTACION", "LST_CARATULASIMPDET.IMD_AFECTACION"}},
            // A concept's line is of the concepts' code "CT".
            {"the line's amount",
             Clase::Importe,
             "1410.15",
             [=](R& r) { celda(21)(r) = "1415.20"; },
             {"IECARATULASIMPDET.IMD_NETOLOCAL", "IECARATULASIMPDET.IMD_NETOMONEDA",
              "LST_CARATULASIMPDET.IMD_NETOLOCAL", "LST_CARATULASIMPDET.IMD_NETOMONEDA"},
             {{"IECARATULASIMPDET.IMD_CONCEPTOCTACTE", "CT"}}},
            {"the concept's name",
             Clase::Texto,
             "Fletes cobrados",
             [=](R& r) { imputacion(r).nombre = "Fletes ganados"; },
             {"IECARATULASIMPDET.IMD_REFERENCIA", "LST_CARATULASIMPDET.IMD_REFERENCIA"}},
            // The listing copy names the line by its display code.
            {"the concept's code as shown",
             Clase::Codigo,
             "1.25",
             [=](R& r) { imputacion(r).codigoVisible = "1.26"; },
             {"LST_CARATULASIMPDET.IMD_DENOMINACION"}},
            {"the entry line's detail",
             Clase::Texto,
             "Flete del asiento",
             [=](R& r) { asiento(r).detalle = "Asiento de flete"; },
             {"IECTBASIENTODET.ASD_BAN_DETALLE"}},
            {"the entry line's amount",
             Clase::Importe,
             "1420.25",
             [=](R& r) { asiento(r).monto = "1425.30"; },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

// A dollar instalment paid in full at a rate above the one it was issued at: its payment, the paid state,
// the exchange difference the company's method (by totals) gives and its audit row, and the own
// movement's piece in the instalment's currency.
TEST_P(MapeoReciboCtaCte, EachFieldOfAForeignInstalmentPaidWithADifferenceFeedsItsColumns) {
    preparar = [this] { facturaEnDolares(); };
    const auto cuota = [](R& r) -> documents::CuotaImputada& { return r.lineas.ctaCte.at(0).imputada; };
    const auto linea = [](R& r) -> treasury::receipt::LineaCtaCteRecibo& { return r.lineas.ctaCte.at(0); };
    // The line's currency and rate cells apart from the instalment's, which the form reads from the same
    // cells, so that one written from the other shows.
    R registro = reciboDeDolares();
    linea(registro).moneda = "4";
    linea(registro).cambio = "2.47";
    prueba::VerificarMapeo<R>(
        registro,
        {
            // Another foreign currency: the payment and the own movement's piece in it, the difference alike.
            {"the instalment's currency",
             Clase::Codigo,
             "2",
             [=](R& r) { cuota(r).moneda = 3; },
             {"IECTASCTES.DEU_MONEDA", "IECTASCTESPG.PAG_MONEDA"}},
            // By totals the difference is the pesos paid less the instalment's total in pesos.
            {"the instalment's total in pesos",
             Clase::Importe,
             "3440.75",
             [=](R& r) { cuota(r).totalLocal = tesoreriatest::pesos("3450.95"); },
             {"IECTASCTESDC.DDC_IMPORTEFINAL", "AUDITORIA.AUD_INFORMACION"},
             {{"IECTASCTESDC.DDC_IMPORTEFINAL", "469.91"}}},
            // The balance only words a refusal of the check, which reads the stored one.
            {"the instalment's balance",
             Clase::Importe,
             "1600.35",
             [=](R& r) { cuota(r).deuda = tesoreriatest::pesos("1600.45"); },
             {}},
            // By totals the issue rate values nothing.
            {"the issue rate",
             Clase::Cambio,
             "2.15",
             [=](R& r) { cuota(r).cambioOrigen = tesoreriatest::pesos("2.25"); },
             {}},
            // A higher rate buys fewer dollars: the instalment is paid in part and stays open; the pesos
            // paid, and so the difference by totals, are the same.
            {"the paying rate",
             Clase::Cambio,
             "2.45",
             [=](R& r) { cuota(r).cambio = tesoreriatest::pesos("2.55"); },
             {"IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_CANCELADA", "IECTASCTES.DEU_IMPORTEDIFCAMBIO",
              "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTESPG.PAG_CAMBIO",
              "IECTASCTESPG.PAG_IMPORTEMONEDA"},
             {{"IECTASCTESPG.PAG_IMPORTEMONEDA", "1537.5922"}}},
            // Less paid: the instalment open, a smaller difference, and what the cash holds beyond the
            // payment a piece of its own in the own movement.
            {"the payment in pesos",
             Clase::Importe,
             "3920.86",
             [=](R& r) { cuota(r).pagoLocal = tesoreriatest::pesos("3910.96"); },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.*", "IECTASCTES.DEU_CANCELADA",
              "IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTELOCAL",
              "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTESDC.DDC_IMPORTEFINAL",
              "IECTASCTESPG.PAG_IMPORTELOCAL", "IECTASCTESPG.PAG_IMPORTEMONEDA"},
             {{"IECTASCTESDC.DDC_IMPORTEFINAL", "470.21"}, {"IECTASCTESPG.PAG_IMPORTELOCAL", "3910.96"}}},
            // The line's own cells reach only the line and its copy; its amount in currency is the
            // payment over its rate.
            {"the line's currency",
             Clase::Codigo,
             "4",
             [=](R& r) { linea(r).moneda = "5"; },
             {"IECARATULASIMPDET.IMD_MONEDA", "LST_CARATULASIMPDET.IMD_MONEDA"}},
            {"the line's rate",
             Clase::Cambio,
             "2.47",
             [=](R& r) { linea(r).cambio = "2.57"; },
             {"IECARATULASIMPDET.IMD_BRUTOMONEDA", "IECARATULASIMPDET.IMD_CAMBIO",
              "IECARATULASIMPDET.IMD_NETOMONEDA", "LST_CARATULASIMPDET.IMD_BRUTOMONEDA",
              "LST_CARATULASIMPDET.IMD_CAMBIO", "LST_CARATULASIMPDET.IMD_NETOMONEDA"}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

// A sundry receipt's ledger line on a bank's ledger account, with its bank voucher typed: its imputation
// line and its copy, and the bank movement of the bank account whose ledger account the line names.
TEST_P(MapeoReciboCtaCte, EachCellOfALedgerBankRowFeedsItsLineAndItsBankMovement) {
    preparar = [this] {
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV) VALUES "
            "('MB', 'NCBAN', 'Nota de crédito bancaria', 6), ('MB', 'NDBAN', 'Nota de débito bancaria', 5)");
        for (const auto& [banco, cuenta, imputacion] :
             {std::tuple{17, "4417/21", "CTA-BANCO-17"}, std::tuple{18, "5518/32", "CTA-BANCO-18"}})
            prueba::fila(*admin, "IEBANCOSCUENTA",
                         {{"BCT_CODIGOBANCO", std::int16_t(banco)},
                          {"BCT_CODIGOCTACTE", cuenta},
                          {"BCT_CUENTAFISICA", imputacion},
                          {"BCT_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_DEBCRE_BANCARIOS', 70)");
    };
    namespace col = documents::col;
    R registro = reciboVarios();
    treasury::receipt::ContableRecibo& fila = registro.contables.at(0);
    fila.imputacion.esConcepto = false;
    fila.imputacion.clave = "CTA-BANCO-17";
    fila.imputacion.nombre = "Banco del Sur cuenta corriente";
    fila.fila.moneda = {"2", false, "4.25"};
    std::vector<std::string>& c = fila.fila.celdas.celdas;
    if (c.size() < 32) c.resize(32);
    const auto poner = [&c](int columna, const char* valor) {
        c.at(static_cast<std::size_t>(columna)) = valor;
    };
    poner(col::Bancaria, "B");
    poner(col::BanCodComp, "MBNCBAN");
    poner(col::BanClaveComp, "555");
    poner(col::BanDivComp, "13");
    poner(col::BanDetalleComp, "Cobro de fletes por banco");
    poner(col::BanFechaMov, "20241205");
    poner(col::BanFechaVen, "20241207");
    poner(col::MontoUss, "1331.80");
    const auto celda = [](int n, const char* otro) {
        const std::string v = otro;
        return [n, v](R& r) { r.contables.at(0).fila.celdas.celdas.at(static_cast<std::size_t>(n)) = v; };
    };
    const auto fecha = [](const char* dia) {
        const std::string d = dia;
        return d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2);
    };
    const std::string ban = "IEBANCOSCTACTE.DEU_", imd = "IECARATULASIMPDET.IMD_",
                      lst = "LST_CARATULASIMPDET.IMD_";
    prueba::VerificarMapeo<R>(
        registro,
        {
            // Another bank's ledger account: the line names it, the movement goes to that bank's account.
            {"the line's ledger account",
             Clase::Codigo,
             "CTA-BANCO-17",
             [](R& r) { r.contables.at(0).imputacion.clave = "CTA-BANCO-18"; },
             {imd + "CLAVEMOVIMIENTO", lst + "CLAVEMOVIMIENTO", ban + "CODIGOBANCO", ban + "CODIGOCTACTE"}},
            {"the bank voucher's code",
             Clase::Codigo,
             "MBNCBAN",
             celda(col::BanCodComp, "MBNDBAN"),
             {imd + "BAN_CONCEPTOCTACTE", lst + "BAN_CONCEPTOCTACTE", ban + "CONCEPTOCTACTE",
              ban + "CLASEMOV"}},
            // The movement's key: the typed key, then the receipt's branch, carátula and counter.
            {"the bank voucher's key",
             Clase::Codigo,
             "555",
             celda(col::BanClaveComp, "556"),
             {imd + "BAN_CLAVEMOVIMIENTO", lst + "BAN_CLAVEMOVIMIENTO", ban + "CLAVEMOVIMIENTO"},
             {{ban + "CLAVEMOVIMIENTO", "556-C:1-101-1"}}},
            // No key typed: the branch's next bank D/C number leads it.
            {"the bank voucher's key typed",
             Clase::Opcion,
             "typed",
             celda(col::BanClaveComp, ""),
             {imd + "BAN_CLAVEMOVIMIENTO", lst + "BAN_CLAVEMOVIMIENTO", ban + "CLAVEMOVIMIENTO",
              "IESUCURSALESNUM.SUN_VALOR"},
             {{ban + "CLAVEMOVIMIENTO", "0000000071-C:1-101-1"}, {"IESUCURSALESNUM.SUN_VALOR", "71"}}},
            {"the bank voucher's division",
             Clase::Codigo,
             "13",
             celda(col::BanDivComp, "14"),
             {imd + "BAN_DIVISMOVIMIENTO", lst + "BAN_DIVISMOVIMIENTO", ban + "DIVISMOVIMIENTO"}},
            {"the bank voucher's detail",
             Clase::Texto,
             "Cobro de fletes por banco",
             celda(col::BanDetalleComp, "Cobro por banco"),
             {imd + "BAN_DETALLE", lst + "BAN_DETALLE", ban + "DETALLE"}},
            {"the bank movement's date",
             Clase::Fecha,
             fecha("20241205"),
             celda(col::BanFechaMov, "20241206"),
             {imd + "BAN_FECHAMOVIMIENTO", lst + "BAN_FECHAMOVIMIENTO", ban + "FECHAMOVIMIENTO"}},
            {"the bank movement's due date",
             Clase::Fecha,
             fecha("20241207"),
             celda(col::BanFechaVen, "20241208"),
             {imd + "BAN_FECHAVENCIMIENTO", lst + "BAN_FECHAVENCIMIENTO", ban + "FECHAVENCIMIENTO"}},
            {"the line's side",
             Clase::Opcion,
             "H",
             celda(col::DH, "D"),
             {imd + "AFECTACION", lst + "AFECTACION", ban + "AFECTACION"}},
            {"the line's amount in dollars",
             Clase::Importe,
             "1331.80",
             celda(col::MontoUss, "1331.90"),
             {imd + "NETOMONEDA", lst + "NETOMONEDA", ban + "IMPORTEMONEDA"}},
            // What the rewritten line and movement hold besides: the ledger section's first line on the
            // account ("CB"), the installation's UEN, and the movement under the receipt's carátula.
            {"the line's amount in pesos",
             Clase::Importe,
             "1410.15",
             celda(col::Monto, "1415.20"),
             {imd + "NETOLOCAL", lst + "NETOLOCAL", ban + "IMPORTELOCAL"},
             {{imd + "GRUPOLINEA", "200001"},
              {imd + "CODIGOENTIDAD", "0"},
              {imd + "CODIGOCTACTE", "1"},
              {imd + "TIPOCONCTACTE", "CB"},
              {imd + "CONCEPTOCTACTE", "CB"},
              {imd + "DIVISMOVIMIENTO", "1"},
              {imd + "AGRUPACION", "0"},
              {"IECARATULASIMPDET.TRA_SUCURSAL", "1"},
              {lst + "AFECTACION", "H"},
              {ban + "CAR_SUCURSAL", "1"},
              {ban + "CAR_CARATULA", "101"}}},
            {"the line's currency",
             Clase::Codigo,
             "2",
             [](R& r) { r.contables.at(0).fila.moneda.moneda = "3"; },
             {imd + "MONEDA", lst + "MONEDA", ban + "CODIGOMONEDA"}},
            {"the line's rate",
             Clase::Cambio,
             "4.25",
             [](R& r) { r.contables.at(0).fila.moneda.cambio = "4.35"; },
             {imd + "CAMBIO", lst + "CAMBIO", ban + "CAMBIOMONEDA"}},
            // In pesos the amount in the line's currency is the pesos amount.
            {"the line in its currency",
             Clase::Opcion,
             "dollars",
             [](R& r) { r.contables.at(0).fila.moneda.local = true; },
             {imd + "NETOMONEDA", lst + "NETOMONEDA", ban + "IMPORTEMONEDA"},
             {{"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "1410.15"}}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
