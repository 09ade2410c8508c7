// Each cell of a new payment order's value rows other than an own cheque traced to the columns it
// stores, on both engines (MapeoGrabacion.h): the order of MapeoOrdenPago.h paying with a third party's
// deferred cheque handed over from the portfolio, an own interdeposit from the bank 7's account 123/1,
// a deposit, cash in dollars and an own e-cheque of the bank 23, each in a currency and at a rate of its
// own, the cheque, the interdeposit and the cash also sources of the order's own movement. Through them
// the value lines and their listing copies, the portfolio cheque's move to "SALIDA" with the order as
// its exit, the e-cheque's entry into the register gone out, the interdeposit's and the e-cheque's
// credit movements of the bank accounts (the interdeposit's keyed by the save's counter), and the own
// movement's pieces whose details name each value.
#include "tests/treasury/payment_order/MapeoOrdenPago.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace mapeoordenpago;

class MapeoValoresTercerosOrdenPago : public MapeoOrdenPago {
  protected:
    void SetUp() override {
        MapeoOrdenPago::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION, CVA_ABREVIATURA) VALUES "
            "(1, 'Efectivo', 'Efe'), (2, 'Cheque', 'Che'), (3, 'Depósito', 'Dep'), "
            "(8, 'Cuenta contable', 'Cta'), (9, 'Interdepósito', 'Idp')");
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES (7, 'GAL', "
            "'Banco de Galicia'), (9, 'NAC', 'Banco de la Nación'), (11, 'SAN', 'Banco Santander'), "
            "(13, 'MAC', 'Banco Macro'), (15, 'ITA', 'Banco Itaú'), (17, 'PAT', 'Banco Patagonia'), "
            "(19, 'BBV', 'Banco Francés'), (23, 'BPN', 'Banco Provincia de Neuquén')");
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV) VALUES "
            "('MB', 'IDPRO', 'Interdepósito propio', 9)");
        // Third parties' cheques in the portfolio: the one handed over (SAN 5551) and those a changed
        // row reaches instead (NAC 5551, SAN 5553), each received by a receipt of its own.
        for (auto [emisor, numero, caratula] :
             {std::tuple{11, "5551", 801}, std::tuple{9, "5551", 802}, std::tuple{11, "5553", 803}})
            prueba::fila(*admin, "IEDOCUMENTOS",
                         {{"DOC_CLASEVALOR", std::int16_t{2}},
                          {"DOC_EMISOR", static_cast<std::int16_t>(emisor)},
                          {"DOC_NUMERODOC", numero},
                          {"DOC_CODIGOCTACTE", "C-11"},
                          {"DOC_FECHAEMISION", db::DateTime::date(2024, 10, 30)},
                          {"DOC_FECHAVENC", db::DateTime::date(2024, 12, 20)},
                          {"DOC_CLASEDOC", std::int16_t{1}},
                          {"DOC_ORIGENDOC", std::int16_t{0}},
                          {"DOC_ESTADODOC", std::int16_t{1}},
                          {"DOC_CODIGOMONEDA", std::int16_t{1}},
                          {"DOC_TOTAL", pesos("4410.50")},
                          {"DOC_ING_SUCURSAL", std::int16_t{1}},
                          {"DOC_ING_CARATULA", std::int32_t{caratula}},
                          {"DOC_ING_NROLINEA", std::int16_t{1}},
                          {"DOC_ING_FECHA", db::DateTime::date(2024, 11, 1)}});
    }
};
ORV_ON_BOTH_ENGINES(MapeoValoresTercerosOrdenPago);

// The grid rows by column as the grid shows them (dates "yyyymmdd"): 1 the portfolio cheque, 2 the own
// interdeposit, 3 the deposit, 4 the cash in dollars, 5 an own e-cheque issued.
using Celdas = std::vector<std::pair<int, const char*>>;
const std::vector<Celdas>& Filas() {
    static const std::vector<Celdas> f = {
        {{1, "2"},
         {5, "5551"},
         {6, "11"},
         {7, "C-11"},
         {10, "20241105"},
         {11, "20241215"},
         {12, "1"},
         {13, "0"},
         {14, "1"},
         {15, "24"},
         {16, "Fletes Unidos"},
         {17, "2011"},
         {18, "Endosado al transportista"},
         {21, "1"},
         {22, "1410.65"},
         {23, "4.05"},
         {24, "Dif. - Ter. - SAN - 5551"},
         {25, "5713.13"}},
        {{1, "9"},
         {5, "7781"},
         {6, "7"},
         {7, "123/1"},
         {8, "9"},
         {9, "R-9"},
         {10, "20241106"},
         {11, "20241216"},
         {12, "0"},
         {13, "1"},
         {14, "0"},
         {16, "Transferencia"},
         {21, "5"},
         {22, "1520.75"},
         {23, "3.85"},
         {24, "Idp - GAL - 7781"},
         {25, "5854.89"}},
        {{1, "3"},
         {5, "D-3301"},
         {8, "13"},
         {9, "R-13"},
         {10, "20241107"},
         {13, "0"},
         {21, "6"},
         {22, "1630.85"},
         {23, "3.65"},
         {24, "Dep - MAC - D-3301"},
         {25, "5952.60"}},
        {{1, "1"}, {21, "2"}, {22, "1740.95"}, {23, "4.45"}, {24, "Efectivo en dólares"}, {25, "7747.23"}},
        {{1, "10"},
         {5, "90017"},
         {6, "23"},
         {7, "456/4"},
         {10, "20241108"},
         {11, "20250110"},
         {12, "1"},
         {13, "1"},
         {14, "0"},
         {16, "Cooperativa de Fletes"},
         {18, "Echeq a 30 días"},
         {21, "7"},
         {22, "1850.15"},
         {23, "3.55"},
         {24, "Ech - BPN - 90017"},
         {25, "6568.03"}},
    };
    return f;
}

// A source of the own movement: its amount, value row, due date and the line its detail names.
po::FuenteValorOrdenPago Fuente(const char* monto, std::int16_t fila, const char* vencimiento,
                                std::uint8_t clase, const char* emisor, const char* receptor,
                                const char* numero) {
    po::FuenteValorOrdenPago v;
    v.fuente = {importe(monto), "", "D", "", "", fila};
    v.registro.VAL_VALORINGEGR = 2;
    v.registro.VAL_CLASEVALOR = clase;
    v.registro.VAL_EMISOR = emisor;
    v.registro.VAL_RECEPTOR = receptor;
    v.registro.VAL_NUMERODOC = numero;
    v.vencimiento = vencimiento;
    return v;
}

R RegistroValores() {
    R o = Registro();
    for (const Celdas& celdas : Filas()) {
        documents::FilaValor f;
        for (auto [c, v] : celdas) f.celdas[static_cast<std::size_t>(c)] = v;
        o.valores.push_back(f);
    }
    o.textoUen = "26";
    o.referenciaValores = "Transportes del Litoral S.A.";
    o.movimientosBancarios = 3;
    o.ctasCtes.fuentesValores = {Fuente("1540.25", 1, "27/12/2024", 2, "15", "", "5561"),
                                 Fuente("1650.45", 2, "28/12/2024", 9, "17", "19", "7791"),
                                 Fuente("1760.65", 4, "29/12/2024", 1, "21", "", "")};
    return o;
}

TEST_P(MapeoValoresTercerosOrdenPago, EachCellOfTheOtherValueRowsFeedsItsColumns) {
    const auto celda = [](int fila, int c, const char* v) {
        return [fila, c, v](R& r) {
            r.valores[static_cast<std::size_t>(fila) - 1].celdas[static_cast<std::size_t>(c)] = v;
        };
    };
    const auto fuente = [](int i) {
        return [i](R& r) -> po::FuenteValorOrdenPago& {
            return r.ctasCtes.fuentesValores[static_cast<std::size_t>(i)];
        };
    };
    // The value line and its listing copy.
    const auto linea = [](std::vector<std::string> columnas) {
        std::vector<std::string> r;
        for (const std::string& c : columnas) {
            r.push_back("IECARATULASVAL.VAL_" + c);
            r.push_back("LST_CARATULASVAL.VAL_" + c);
        }
        return r;
    };
    const std::string movimiento = "IEBANCOSCTACTE.DEU_", registro = "IEDOCUMENTOS.DOC_";
    // What the cheque's move out of the portfolio writes in the register: its state, the order as its
    // exit and the row's stamps. A cell that picks another cheque moves that one instead, and a cell that
    // keeps the row from handing it over leaves it in the portfolio.
    const std::vector<std::string> salida = {
        "IEDOCUMENTOS.DOC_ESTADODOC",       "IEDOCUMENTOS.DOC_SAL_SUCURSAL",
        "IEDOCUMENTOS.DOC_SAL_CARATULA",    "IEDOCUMENTOS.DOC_SAL_NROLINEA",
        "IEDOCUMENTOS.DOC_SAL_FECHA",       "IEDOCUMENTOS.DOC_SAL_ENTREGADOA",
        "IEDOCUMENTOS.DOC_SAL_OBSERVACION", "IEDOCUMENTOS.TRA_OPERACION",
        "IEDOCUMENTOS.TRA_SUCURSAL"};
    using C = Clase;
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        // The portfolio cheque (row 1).
        {"the cheque's value class", C::Opcion, "2", celda(1, 1, "1"), Con(linea({"CLASEVALOR"}), salida)},
        {"the cheque's number", C::Codigo, "5551", celda(1, 5, "5553"), Con(linea({"NUMERODOC"}), salida)},
        {"the cheque's bank",
         C::Codigo,
         "11",
         celda(1, 6, "9"),
         Con(linea({"EMISOR"}), salida),
         {{"IEDOCUMENTOS.DOC_EMISOR", "11"},
          {"IEDOCUMENTOS.DOC_ESTADODOC", "1"},
          {"IEDOCUMENTOS.DOC_EMISOR", "9"},
          {"IEDOCUMENTOS.DOC_ESTADODOC", "5"}}},
        // The register knows a third party's cheque by its class, bank and number; the rest of the row
        // is the line's (the register keeps what the receipt that took it in wrote).
        {"the cheque's bank account", C::Codigo, "C-11", celda(1, 7, "C-12"), linea({"EMI_CODIGOCTACTE"})},
        {"the cheque's issue date", C::Fecha, "2024-11-05", celda(1, 10, "20241108"),
         linea({"FECHAEMISION"})},
        {"the cheque's due date", C::Fecha, "2024-12-15", celda(1, 11, "20241217"),
         linea({"FECHAVENCIMIENTO"})},
        {"the cheque's document class", C::Opcion, "1", celda(1, 12, "0"), linea({"CLASEDOC"})},
        // An own cheque in state 1 is neither issued nor handed over.
        {"the cheque's origin", C::Opcion, "0", celda(1, 13, "1"), Con(linea({"ORIGENDOC"}), salida)},
        // Only a cheque in the portfolio is handed over from it.
        {"the cheque's state", C::Opcion, "1", celda(1, 14, "2"), Con(linea({"ESTADODOC"}), salida)},
        {"the cheque's clearing", C::Codigo, "24", celda(1, 15, "48"), linea({"CLEARING"})},
        {"the cheque's payee",
         C::Texto,
         "Fletes Unidos",
         celda(1, 16, "Fletes del Centro"),
         Con(linea({"ENTREGADO"}), {"IEDOCUMENTOS.DOC_SAL_ENTREGADOA"}),
         {{"IEDOCUMENTOS.DOC_SAL_ENTREGADOA", "Fletes del Centro"},
          {"IEDOCUMENTOS.DOC_ESTADODOC", "5"},
          {"IEDOCUMENTOS.DOC_SAL_SUCURSAL", "1"},
          {"IEDOCUMENTOS.DOC_SAL_CARATULA", "40152"},
          {"IEDOCUMENTOS.DOC_SAL_NROLINEA", "1"},
          {"IEDOCUMENTOS.DOC_SAL_FECHA", "03/12/2024"}}},
        {"the cheque's postcode", C::Codigo, "2011", celda(1, 17, "2013"), linea({"CODPOSTAL"})},
        {"the cheque's note", C::Texto, "Endosado al transportista", celda(1, 18, "Endosado"),
         Con(linea({"OBSERVACION"}), {"IEDOCUMENTOS.DOC_SAL_OBSERVACION"})},
        {"the cheque's currency", C::Codigo, "1", celda(1, 21, "3"), linea({"CODIGOMONEDA"})},
        {"the cheque's amount in currency", C::Importe, "1410.65", celda(1, 22, "1411.75"),
         linea({"TOTALMONEDA"})},
        {"the cheque's rate", C::Cambio, "4.05", celda(1, 23, "4.07"), linea({"CAMBIOMONEDA"})},
        {"the cheque's detail",
         C::Texto,
         "Dif. - Ter. - SAN - 5551",
         celda(1, 24, "Dif. - Ter. - SAN"),
         {"LST_CARATULASVAL.VAL_DETALLE"}},
        {"the cheque's total", C::Importe, "5713.13", celda(1, 25, "5714.23"), linea({"TOTAL"})},
        // The own interdeposit (row 2): its credit movement of the bank account it leaves.
        {"the interdeposit's number",
         C::Codigo,
         "7781",
         celda(2, 5, "7783"),
         Con(linea({"NUMERODOC"}), {movimiento + "CLAVEMOVIMIENTO"}),
         {{movimiento + "CLAVEMOVIMIENTO", "7783-C:1-40152-4"},
          {movimiento + "CONCEPTOCTACTE", "IDPRO"},
          {movimiento + "AFECTACION", "H"}}},
        {"the interdeposit's bank", C::Codigo, "7", celda(2, 6, "11"),
         Con(linea({"EMISOR"}), {movimiento + "CODIGOBANCO"})},
        {"the interdeposit's bank account", C::Codigo, "123/1", celda(2, 7, "234/2"),
         Con(linea({"EMI_CODIGOCTACTE"}), {movimiento + "CODIGOCTACTE"})},
        // The receiving bank and account name the movement.
        {"the interdeposit's receiver",
         C::Codigo,
         "9",
         celda(2, 8, "13"),
         Con(linea({"RECEPTOR"}), {movimiento + "DETALLE"}),
         {{movimiento + "DETALLE", "13-R-9-Transportes del Litoral S.A."}}},
        {"the interdeposit's receiving account", C::Codigo, "R-9", celda(2, 9, "R-10"),
         Con(linea({"REC_CODIGOCTACTE"}), {movimiento + "DETALLE"})},
        {"the interdeposit's issue date", C::Fecha, "2024-11-06", celda(2, 10, "20241109"),
         Con(linea({"FECHAEMISION"}), {movimiento + "FECHAMOVIMIENTO"})},
        {"the interdeposit's due date", C::Fecha, "2024-12-16", celda(2, 11, "20241218"),
         Con(linea({"FECHAVENCIMIENTO"}), {movimiento + "FECHAVENCIMIENTO"})},
        {"the interdeposit's document class", C::Opcion, "0", celda(2, 12, "1"),
         Con(linea({"CLASEDOC"}), {movimiento + "CLASEDOC"})},
        // A third party's interdeposit takes no money from the company's accounts.
        {"the interdeposit's origin", C::Opcion, "1", celda(2, 13, "0"),
         Con(linea({"ORIGENDOC"}), {"IEBANCOSCTACTE.*"})},
        // An origin cell left empty counts as a third party's.
        {"the interdeposit's origin given",
         C::Opcion,
         "given",
         celda(2, 13, ""),
         Con(linea({"ORIGENDOC"}), {"IEBANCOSCTACTE.*"}),
         {{"IECARATULASVAL.VAL_ORIGENDOC", "0"}}},
        // An own interdeposit leaves the account in any state.
        {"the interdeposit's state", C::Opcion, "0", celda(2, 14, "1"), linea({"ESTADODOC"})},
        // The payee names a cheque's movement, not an interdeposit's.
        {"the interdeposit's payee", C::Texto, "Transferencia", celda(2, 16, "Transferencia bancaria"),
         linea({"ENTREGADO"})},
        {"the interdeposit's currency", C::Codigo, "5", celda(2, 21, "4"),
         Con(linea({"CODIGOMONEDA"}), {movimiento + "CODIGOMONEDA", movimiento + "CODIGOMONEDAVALOR"})},
        {"the interdeposit's amount in currency", C::Importe, "1520.75", celda(2, 22, "1521.85"),
         Con(linea({"TOTALMONEDA"}), {movimiento + "IMPORTEMONEDA"})},
        {"the interdeposit's rate", C::Cambio, "3.85", celda(2, 23, "3.87"),
         Con(linea({"CAMBIOMONEDA"}), {movimiento + "CAMBIOMONEDA"})},
        {"the interdeposit's detail",
         C::Texto,
         "Idp - GAL - 7781",
         celda(2, 24, "Idp - GAL"),
         {"LST_CARATULASVAL.VAL_DETALLE"}},
        {"the interdeposit's total", C::Importe, "5854.89", celda(2, 25, "5855.99"),
         Con(linea({"TOTAL"}), {movimiento + "IMPORTELOCAL"})},
        // The deposit (row 3) and the cash (row 4): their lines only, whatever the origin.
        {"the deposit's number", C::Codigo, "D-3301", celda(3, 5, "D-3303"), linea({"NUMERODOC"})},
        {"the deposit's receiver", C::Codigo, "13", celda(3, 8, "7"), linea({"RECEPTOR"})},
        {"the deposit's receiving account", C::Codigo, "R-13", celda(3, 9, "R-14"),
         linea({"REC_CODIGOCTACTE"})},
        {"the deposit's date", C::Fecha, "2024-11-07", celda(3, 10, "20241110"), linea({"FECHAEMISION"})},
        {"the deposit's origin", C::Opcion, "0", celda(3, 13, "1"), linea({"ORIGENDOC"})},
        {"the deposit's currency", C::Codigo, "6", celda(3, 21, "3"), linea({"CODIGOMONEDA"})},
        {"the deposit's amount in currency", C::Importe, "1630.85", celda(3, 22, "1631.95"),
         linea({"TOTALMONEDA"})},
        {"the deposit's rate", C::Cambio, "3.65", celda(3, 23, "3.67"), linea({"CAMBIOMONEDA"})},
        {"the deposit's total", C::Importe, "5952.60", celda(3, 25, "5953.70"), linea({"TOTAL"})},
        {"the cash's value class", C::Opcion, "1", celda(4, 1, "8"), linea({"CLASEVALOR"})},
        {"the cash's currency", C::Codigo, "2", celda(4, 21, "5"), linea({"CODIGOMONEDA"})},
        {"the cash's amount in currency", C::Importe, "1740.95", celda(4, 22, "1742.05"),
         linea({"TOTALMONEDA"})},
        {"the cash's rate", C::Cambio, "4.45", celda(4, 23, "4.47"), linea({"CAMBIOMONEDA"})},
        {"the cash's detail",
         C::Texto,
         "Efectivo en dólares",
         celda(4, 24, "Efectivo"),
         {"LST_CARATULASVAL.VAL_DETALLE"}},
        {"the cash's total", C::Importe, "7747.23", celda(4, 25, "7748.33"), linea({"TOTAL"})},
        // The own e-cheque (row 5): entered into the register gone out with the order as its exit, and
        // the credit movement of its bank account keyed by its number.
        {"the e-cheque's number",
         C::Codigo,
         "90017",
         celda(5, 5, "90019"),
         Con(linea({"NUMERODOC"}), {registro + "NUMERODOC", movimiento + "CLAVEMOVIMIENTO"}),
         {{registro + "NUMERODOC", "90019"},
          {registro + "CLASEVALOR", "10"},
          {registro + "ORIGENDOC", "1"},
          {registro + "ESTADODOC", "5"},
          {registro + "SAL_SUCURSAL", "1"},
          {registro + "SAL_CARATULA", "40152"},
          {registro + "SAL_NROLINEA", "5"},
          {registro + "ING_FECHA", "01/01/1900"},
          {movimiento + "CLAVEMOVIMIENTO", "90019"},
          {movimiento + "CONCEPTOCTACTE", "ECHQP"}}},
        {"the e-cheque's value class",
         C::Opcion,
         "10",
         celda(5, 1, "11"),
         Con(linea({"CLASEVALOR"}),
             {registro + "CLASEVALOR", movimiento + "CONCEPTOCTACTE", movimiento + "CLASEVALOR"}),
         {{movimiento + "CONCEPTOCTACTE", "TACR"}}},
        {"the e-cheque's bank", C::Codigo, "23", celda(5, 6, "7"),
         Con(linea({"EMISOR"}), {registro + "EMISOR", movimiento + "CODIGOBANCO"})},
        {"the e-cheque's bank account", C::Codigo, "456/4", celda(5, 7, "456/5"),
         Con(linea({"EMI_CODIGOCTACTE"}), {registro + "CODIGOCTACTE", movimiento + "CODIGOCTACTE"})},
        {"the e-cheque's issue date", C::Fecha, "2024-11-08", celda(5, 10, "20241111"),
         Con(linea({"FECHAEMISION"}), {registro + "FECHAEMISION", movimiento + "FECHAMOVIMIENTO"})},
        {"the e-cheque's due date", C::Fecha, "2025-01-10", celda(5, 11, "20250113"),
         Con(linea({"FECHAVENCIMIENTO"}), {registro + "FECHAVENC", movimiento + "FECHAVENCIMIENTO"})},
        // An own document not in state 0 was issued before: neither entered nor taken from the bank.
        {"the e-cheque's state", C::Opcion, "0", celda(5, 14, "1"),
         Con(linea({"ESTADODOC"}), {"IEDOCUMENTOS.*", "IEBANCOSCTACTE.*"})},
        {"the e-cheque's payee", C::Texto, "Cooperativa de Fletes", celda(5, 16, "Cooperativa"),
         Con(linea({"ENTREGADO"}), {registro + "SAL_ENTREGADOA", movimiento + "DETALLE"})},
        {"the e-cheque's note", C::Texto, "Echeq a 30 días", celda(5, 18, "Echeq"),
         Con(linea({"OBSERVACION"}), {registro + "SAL_OBSERVACION"})},
        {"the e-cheque's total", C::Importe, "6568.03", celda(5, 25, "6569.13"),
         Con(linea({"TOTAL"}), {registro + "TOTAL", movimiento + "IMPORTELOCAL"})},
        // The interdeposit's key carries the save's counter of bank movements, and its detail the
        // account's name after the receiving bank and account.
        {"the bank movements' counter",
         C::Codigo,
         "3",
         [](R& r) { r.movimientosBancarios = 4; },
         {movimiento + "CLAVEMOVIMIENTO"},
         {{movimiento + "CLAVEMOVIMIENTO", "7781-C:1-40152-5"}}},
        {"the values' reference",
         C::Texto,
         "Transportes del Litoral S.A.",
         [](R& r) { r.referenciaValores = "Transportes"; },
         {movimiento + "DETALLE"},
         {{movimiento + "DETALLE", "9-R-9-Transportes"}}},
        // The own movement's pieces, one a source; each detail names its value.
        {"the cheque source's amount",
         C::Importe,
         "1540.25",
         [fuente](R& r) { fuente(0)(r).fuente.monto = importe("1541.35"); },
         {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA"}},
        {"the cheque source's due date",
         C::Fecha,
         "2024-12-27",
         [fuente](R& r) { fuente(0)(r).vencimiento = "30/12/2024"; },
         {"IECTASCTES.DEU_FECHADEUDA"}},
        {"the cheque source's bank",
         C::Codigo,
         "15",
         [fuente](R& r) { fuente(0)(r).registro.VAL_EMISOR = "17"; },
         {"IECTASCTES.DEU_DETALLE"}},
        {"the cheque source's number",
         C::Codigo,
         "5561",
         [fuente](R& r) { fuente(0)(r).registro.VAL_NUMERODOC = "5563"; },
         {"IECTASCTES.DEU_DETALLE"},
         {{"IECTASCTES.DEU_DETALLE", "Che - ITA - 5563 - Pago de fletes"}}},
        {"the interdeposit source's amount",
         C::Importe,
         "1650.45",
         [fuente](R& r) { fuente(1)(r).fuente.monto = importe("1651.55"); },
         {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA"}},
        // An outgoing interdeposit is named by the bank it leaves, an incoming one by the bank it reaches.
        {"the interdeposit source's bank",
         C::Codigo,
         "17",
         [fuente](R& r) { fuente(1)(r).registro.VAL_EMISOR = "15"; },
         {"IECTASCTES.DEU_DETALLE"}},
        {"the interdeposit source's receiver",
         C::Codigo,
         "19",
         [fuente](R& r) { fuente(1)(r).registro.VAL_RECEPTOR = "15"; },
         {}},
        {"the interdeposit source's direction",
         C::Opcion,
         "2",
         [fuente](R& r) { fuente(1)(r).registro.VAL_VALORINGEGR = 1; },
         {"IECTASCTES.DEU_DETALLE"},
         {{"IECTASCTES.DEU_DETALLE", "Idp - BBV - 7791 - Pago de fletes"}}},
        {"the cash source's amount",
         C::Importe,
         "1760.65",
         [fuente](R& r) { fuente(2)(r).fuente.monto = importe("1761.75"); },
         {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA"}},
        {"the cash source's value class",
         C::Opcion,
         "1",
         [fuente](R& r) { fuente(2)(r).registro.VAL_CLASEVALOR = 8; },
         {"IECTASCTES.DEU_DETALLE"},
         {{"IECTASCTES.DEU_DETALLE", "Cta - Pago de fletes"}}},
        // Cash is named by its class alone.
        {"the cash source's bank",
         C::Codigo,
         "21",
         [fuente](R& r) { fuente(2)(r).registro.VAL_EMISOR = "15"; },
         {}},
    };
    prueba::VerificarMapeo<R>(RegistroValores(), tabla,
                              [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
