// Each field of a new payment order's value row traced to the columns it stores, on both engines
// (MapeoGrabacion.h): the order of MapeoOrdenPago.h paying with one own cheque of the bank 7's account
// 123/1 still without its number, in dollars, which is also a source of the order's own movement.
// Through it the own cheque numbered from its chequebook inside the save, its value line with its
// listing copy, its issue into the cheque register with the order as its exit, its bank movement, and
// the own movement's piece whose detail names the number drawn.
#include "tests/treasury/payment_order/MapeoOrdenPago.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace mapeoordenpago;

class MapeoValoresOrdenPago : public MapeoOrdenPago {
  protected:
    void SetUp() override {
        MapeoOrdenPago::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES (7, 'GAL', "
            "'Banco de Galicia'), (9, 'NAC', 'Banco de la Nación')");
        // The accounts 7 123/1 (chequebook 12, next 200), 7 234/2 (13, next 300) and 9 123/1 (14, next 400).
        for (auto [banco, cuenta, chequera] :
             {std::tuple{7, "123/1", 12}, std::tuple{7, "234/2", 13}, std::tuple{9, "123/1", 14}}) {
            prueba::fila(*admin, "IEBANCOSCUENTA",
                         {{"BCT_CODIGOBANCO", static_cast<std::int16_t>(banco)},
                          {"BCT_CODIGOCTACTE", cuenta},
                          {"BCT_DENOMINACION", "Cuenta corriente"},
                          {"BCT_FECHABAJA", db::DateTime::date(1900, 1, 1)},
                          {"BCT_CAUT_FORMATO", static_cast<std::int16_t>(chequera)}});
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", "FC"},
                          {"TCC_CODIGO", std::to_string(chequera)},
                          {"TCC_DENOMINACION", "CHEQUERA"}});
            const std::int32_t proximo = (chequera - 10) * 100;
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", "FC"},
                          {"TCO_SUCURSAL", static_cast<std::int16_t>(chequera)},
                          {"TCO_LETRA", "0"},
                          {"TCO_DESCRIPCION", "CHEQUERA"},
                          {"TCO_NUMEROIMPRESO", proximo - 1},
                          {"TCO_NUMEROINICIO", proximo},
                          {"TCO_NUMEROFINAL", proximo + 49}});
        }
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV) VALUES "
            "('MB', 'CHPRO', 'Cheque propio', 7)");
    }
};
ORV_ON_BOTH_ENGINES(MapeoValoresOrdenPago);

struct CeldaValor {
    int columna;
    const char* valor;
};
// The row's cells by column, as the grid shows them (its dates "yyyymmdd").
const std::vector<CeldaValor>& Celdas() {
    static const std::vector<CeldaValor> c = {{1, "2"},
                                              {5, ""},
                                              {6, "7"},
                                              {7, "123/1"},
                                              {8, "8"},
                                              {9, "R-9"},
                                              {10, "20241121"},
                                              {11, "20241230"},
                                              {12, "1"},
                                              {13, "1"},
                                              {14, "0"},
                                              {15, "48"},
                                              {16, "Transportes"},
                                              {17, "2010"},
                                              {18, "Entregado en mano"},
                                              {19, "T19"},
                                              {20, "CF20"},
                                              {21, "6"},
                                              {22, "1320.45"},
                                              {23, "4.15"},
                                              {24, "Nor. - Pro. - GAL - Cta: 123/1"},
                                              {25, "5479.87"}};
    return c;
}

R RegistroValores() {
    R o = Registro();
    documents::FilaValor f;
    for (const CeldaValor& c : Celdas()) f.celdas[static_cast<std::size_t>(c.columna)] = c.valor;
    o.valores = {f};
    o.chequesSinNumero = true;
    o.textoUen = "26";
    o.referenciaValores = "Transportes del Litoral S.A.";
    o.movimientosBancarios = 3;
    // The cheque as a source of the own movement, before the advance from the withholding.
    po::FuenteValorOrdenPago v;
    v.fuente = {importe("1540.25"), "", "D", "", "", 1};
    v.registro.VAL_CLASEVALOR = 2;
    v.registro.VAL_EMISOR = "9";
    v.vencimiento = "28/12/2024";
    o.ctasCtes.fuentesValores = {v};
    return o;
}

TEST_P(MapeoValoresOrdenPago, EachCellOfAValueRowFeedsItsColumns) {
    const auto celda = [](int c, const char* v) {
        return [c, v](R& r) { r.valores[0].celdas[static_cast<std::size_t>(c)] = v; };
    };
    // The value line and its listing copy, the cheque's register row and its bank movement.
    const auto linea = [](std::vector<std::string> columnas) {
        std::vector<std::string> r;
        for (const std::string& c : columnas) {
            r.push_back("IECARATULASVAL.VAL_" + c);
            r.push_back("LST_CARATULASVAL.VAL_" + c);
        }
        return r;
    };
    const std::string registro = "IEDOCUMENTOS.DOC_", movimiento = "IEBANCOSCTACTE.DEU_";
    // What the number drawn reaches: the line, the copy's detail naming it, the register, the
    // movement's key, the own movement's detail and the chequebook's next number.
    const std::vector<std::string> numero =
        Con(linea({"NUMERODOC"}),
            {"LST_CARATULASVAL.VAL_DETALLE", registro + "NUMERODOC", movimiento + "CLAVEMOVIMIENTO",
             "IECTASCTES.DEU_DETALLE", "IETCOMPROBSUC.TCO_NUMEROINICIO"});
    using C = Clase;
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        // Cash: no number drawn, nothing in the register or the bank.
        {"the row's value class", C::Opcion, "2", celda(1, "1"),
         Con(linea({"CLASEVALOR", "NUMERODOC"}),
             {"LST_CARATULASVAL.VAL_DETALLE", "IECTASCTES.DEU_DETALLE", "IETCOMPROBSUC.TCO_NUMEROINICIO",
              "IEDOCUMENTOS.*", "IEBANCOSCTACTE.*"})},
        // A typed number is kept: the chequebook gives none.
        {"the row's number", C::Opcion, "", celda(5, "612"), numero},
        // Another bank's or account's chequebook draws another number.
        {"the row's bank", C::Codigo, "7", celda(6, "9"),
         Con(numero, Con(linea({"EMISOR"}), {registro + "EMISOR", movimiento + "CODIGOBANCO"}))},
        {"the row's bank account", C::Codigo, "123/1", celda(7, "234/2"),
         Con(numero,
             Con(linea({"EMI_CODIGOCTACTE"}), {registro + "CODIGOCTACTE", movimiento + "CODIGOCTACTE"}))},
        // The receiving bank, the postcode, the card and the ledger account are the line's only for an own
        // cheque.
        {"the row's receiver", C::Codigo, "8", celda(8, "10"), linea({"RECEPTOR"})},
        {"the receiver's account", C::Codigo, "R-9", celda(9, "R-11"), linea({"REC_CODIGOCTACTE"})},
        {"the row's issue date", C::Fecha, "2024-11-21", celda(10, "20241122"),
         Con(linea({"FECHAEMISION"}), {registro + "FECHAEMISION", movimiento + "FECHAMOVIMIENTO"})},
        {"the row's due date", C::Fecha, "2024-12-30", celda(11, "20241231"),
         Con(linea({"FECHAVENCIMIENTO"}), {registro + "FECHAVENC", movimiento + "FECHAVENCIMIENTO"})},
        {"the row's document class", C::Opcion, "1", celda(12, "0"),
         Con(linea({"CLASEDOC"}), {registro + "CLASEDOC", movimiento + "CLASEDOC"})},
        // A third party's cheque is handed over from the portfolio, not issued: none stored to hand over.
        {"the row's origin", C::Opcion, "1", celda(13, "0"),
         Con(linea({"ORIGENDOC"}), {"IEDOCUMENTOS.*", "IEBANCOSCTACTE.*"})},
        // An own cheque not in state 0 is the line only.
        {"the row's state", C::Opcion, "0", celda(14, "1"),
         Con(linea({"ESTADODOC"}), {"IEDOCUMENTOS.*", "IEBANCOSCTACTE.*"})},
        {"the row's clearing", C::Codigo, "48", celda(15, "72"),
         Con(linea({"CLEARING"}), {registro + "CLEARING"})},
        {"the row's payee", C::Texto, "Transportes", celda(16, "Fletes SA"),
         Con(linea({"ENTREGADO"}), {registro + "SAL_ENTREGADOA", movimiento + "DETALLE"})},
        {"the row's postcode", C::Codigo, "2010", celda(17, "2012"), linea({"CODPOSTAL"})},
        {"the row's note", C::Texto, "Entregado en mano", celda(18, "Entregado al chofer"),
         Con(linea({"OBSERVACION"}), {registro + "SAL_OBSERVACION"})},
        {"the row's card", C::Codigo, "T19", celda(19, "T21"), linea({"NUMEROTARJETA"})},
        {"the row's ledger account", C::Codigo, "CF20", celda(20, "CF22"), linea({"CUENTAFISICA"})},
        {"the row's currency", C::Codigo, "6", celda(21, "5"),
         Con(linea({"CODIGOMONEDA"}),
             {registro + "CODIGOMONEDA", movimiento + "CODIGOMONEDA", movimiento + "CODIGOMONEDAVALOR"})},
        {"the row's amount in currency", C::Importe, "1320.45", celda(22, "1330.55"),
         Con(linea({"TOTALMONEDA"}), {registro + "TOTALMONEDA", movimiento + "IMPORTEMONEDA"})},
        {"the row's rate", C::Cambio, "4.15", celda(23, "4.25"),
         Con(linea({"CAMBIOMONEDA"}), {registro + "CAMBIOMONEDA", movimiento + "CAMBIOMONEDA"})},
        // Only the listing copy keeps the detail, rewritten with the number drawn.
        {"the row's detail",
         C::Texto,
         "Nor. - Pro. - GAL - Cta: 123/1",
         celda(24, "Nor. - Pro. - GAL"),
         {"LST_CARATULASVAL.VAL_DETALLE"}},
        {"the row's total", C::Importe, "5479.87", celda(25, "5489.97"),
         Con(linea({"TOTAL"}), {registro + "TOTAL", movimiento + "IMPORTELOCAL"})},
        {"the values' UEN", C::Codigo, "26", [](R& r) { r.textoUen = "27"; }, linea({"SUCURSAL"})},
        // A deposit's detail ends with the reference and an interdeposit's key takes the counter: an own
        // cheque's movement is keyed and described by the cheque.
        {"the values' reference",
         C::Texto,
         "Transportes del Litoral S.A.",
         [](R& r) { r.referenciaValores = "Transportes"; },
         {}},
        {"the bank movements' counter", C::Codigo, "3", [](R& r) { r.movimientosBancarios = 4; }, {}},
        {"the source's amount",
         C::Importe,
         "1540.25",
         [](R& r) { r.ctasCtes.fuentesValores[0].fuente.monto = importe("1550.35"); },
         {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA"}},
        {"the source's side",
         C::Opcion,
         "D",
         [](R& r) { r.ctasCtes.fuentesValores[0].fuente.afectacion = "H"; },
         {"IECTASCTES.DEU_AFECTACION"}},
        // Within a week of the order's date or later, the value's own due date is the piece's.
        {"the source's due date",
         C::Fecha,
         "2024-12-28",
         [](R& r) { r.ctasCtes.fuentesValores[0].vencimiento = "29/12/2024"; },
         {"IECTASCTES.DEU_FECHADEUDA"}},
        {"the source's value class",
         C::Opcion,
         "2",
         [](R& r) { r.ctasCtes.fuentesValores[0].registro.VAL_CLASEVALOR = 1; },
         {"IECTASCTES.DEU_DETALLE"}},
        {"the source's bank",
         C::Codigo,
         "9",
         [](R& r) { r.ctasCtes.fuentesValores[0].registro.VAL_EMISOR = "7"; },
         {"IECTASCTES.DEU_DETALLE"}},
    };
    prueba::VerificarMapeo<R>(RegistroValores(), tabla,
                              [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
