// Each field of a new payment order's ledger row traced to the columns it stores, on both engines
// (MapeoGrabacion.h): the order of MapeoOrdenPago.h with one "Contabilidad" row, a bank debit in dollars
// to the ledger account of the bank 7's account 123/1, its bank voucher without a key. Through it the
// row's imputation line with its copy and its bank movement, keyed by the branch's next bank D/C
// number, the carátula and the save's counter of bank movements.
#include "tests/treasury/payment_order/MapeoOrdenPago.h"
#include "treasury/payment_order/posting/ColumnasOrdenPago.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace mapeoordenpago;

class MapeoContabilidadOrdenPago : public MapeoOrdenPago {
  protected:
    void SetUp() override {
        MapeoOrdenPago::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_DEBCRE_BANCARIOS', 620)");
        // The ledger accounts of the bank accounts 7 123/1 and 9 456/4.
        for (auto [banco, cuenta, fisica] :
             {std::tuple{7, "123/1", "1.1.02.003"}, std::tuple{9, "456/4", "1.1.02.004"}})
            prueba::fila(*admin, "IEBANCOSCUENTA",
                         {{"BCT_CODIGOBANCO", static_cast<std::int16_t>(banco)},
                          {"BCT_CODIGOCTACTE", cuenta},
                          {"BCT_DENOMINACION", "Cuenta corriente"},
                          {"BCT_FECHABAJA", db::DateTime::date(1900, 1, 1)},
                          {"BCT_CUENTAFISICA", fisica}});
    }
};
ORV_ON_BOTH_ENGINES(MapeoContabilidadOrdenPago);

struct CeldaContable {
    int columna;
    const char* valor;
};
// The row's cells by column, as the grid shows them (its dates "yyyymmdd").
const std::vector<CeldaContable>& Celdas() {
    static const std::vector<CeldaContable> c = {{4, "110203"},
                                                 {7, "Banco Galicia"},
                                                 {10, "B"},
                                                 {11, "MBDEBAN"},
                                                 {12, ""},
                                                 {13, "4"},
                                                 {14, "Gastos de la cuenta"},
                                                 {15, "20241209"},
                                                 {16, "20241219"},
                                                 {17, "H"},
                                                 {18, "3"},
                                                 {19, "1230.45"},
                                                 {20, "4.65"},
                                                 {21, "5352.46"},
                                                 {24, "66"},
                                                 {25, "67"},
                                                 {26, "1538"}};
    return c;
}

R RegistroContable() {
    R o = Registro();
    po::ContableOrdenPago f;
    f.fila.celdas.celdas.assign(po::coldccontab::Cantidad + 1, std::string());
    for (const CeldaContable& c : Celdas())
        f.fila.celdas.celdas[static_cast<std::size_t>(c.columna)] = c.valor;
    f.fila.moneda = {"2", false, "4.35"};
    f.imputacion = {false, "1.1.02.003", "Banco Galicia cuenta corriente", "110205"};
    o.contables = {true, {f}, nullptr};
    return o;
}

TEST_P(MapeoContabilidadOrdenPago, EachCellOfALedgerRowFeedsItsColumns) {
    const auto celda = [](int c, const char* v) {
        return [c, v](R& r) { r.contables.filas[0].fila.celdas.celdas[static_cast<std::size_t>(c)] = v; };
    };
    const auto imp = [](R& r) -> documents::ImputacionContable& { return r.contables.filas[0].imputacion; };
    const auto mon = [](R& r) -> documents::MonedaContable& { return r.contables.filas[0].fila.moneda; };
    const auto ban = [](const std::string& c) {
        return Con(Lineas({"BAN_" + c}), {"IEBANCOSCTACTE.DEU_" + c});
    };
    using C = Clase;
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        // The line takes the account's key and name as the lookup found them at "Grabar", and the row's
        // currency and rate as read from their cells then.
        {"the row's account", C::Codigo, "110203", celda(4, "110204"), {}},
        {"the row's reference", C::Texto, "Banco Galicia", celda(7, "Banco Nación"), {}},
        {"the row's currency cell", C::Codigo, "3", celda(18, "5"), {}},
        {"the row's rate cell", C::Cambio, "4.65", celda(20, "4.75"), {}},
        // Not a bank row: no bank voucher on the line, no movement, no number drawn.
        {"the row's bank mark", C::Opcion, "B", celda(10, ""),
         Con(Lineas({"BAN_TIPOCONCTACTE", "BAN_CONCEPTOCTACTE", "BAN_DIVISMOVIMIENTO", "BAN_DETALLE",
                     "BAN_FECHAMOVIMIENTO", "BAN_FECHAVENCIMIENTO"}),
             {"IEBANCOSCTACTE.*", "IESUCURSALESNUM.SUN_VALOR"})},
        {"the row's bank voucher", C::Codigo, "MBDEBAN", celda(11, "MBCRBAN"), ban("CONCEPTOCTACTE")},
        // A typed key stands for the branch's number.
        {"the row's bank voucher key", C::Opcion, "", celda(12, "D-77"),
         Con(ban("CLAVEMOVIMIENTO"), {"IESUCURSALESNUM.SUN_VALOR"})},
        {"the row's bank voucher division", C::Codigo, "4", celda(13, "7"), ban("DIVISMOVIMIENTO")},
        {"the row's bank detail", C::Texto, "Gastos de la cuenta", celda(14, "Gastos bancarios"),
         ban("DETALLE")},
        {"the row's bank date", C::Fecha, "2024-12-09", celda(15, "20241210"), ban("FECHAMOVIMIENTO")},
        {"the row's bank due date", C::Fecha, "2024-12-19", celda(16, "20241220"), ban("FECHAVENCIMIENTO")},
        {"the row's side", C::Opcion, "H", celda(17, "D"),
         Con(Lineas({"AFECTACION"}), {"IEBANCOSCTACTE.DEU_AFECTACION"})},
        {"the row's amount in dollars", C::Importe, "1230.45", celda(19, "1240.55"),
         Con(Lineas({"NETOMONEDA"}), {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA"})},
        {"the row's amount", C::Importe, "5352.46", celda(21, "5362.56"),
         Con(Lineas({"NETOLOCAL"}), {"IEBANCOSCTACTE.DEU_IMPORTELOCAL"})},
        // The request's UEN and number tag the reference; without option 40 the request is not taken.
        {"the row's request UEN", C::Codigo, "66", celda(24, "68"), Lineas({"REFERENCIA"})},
        {"the row's request", C::Codigo, "67", celda(25, "69"), {}},
        {"the row's request number", C::Codigo, "1538", celda(26, "1539"), Lineas({"REFERENCIA"})},
        {"the row's currency", C::Codigo, "2", [mon](R& r) { mon(r).moneda = "6"; },
         Con(Lineas({"MONEDA"}), {"IEBANCOSCTACTE.DEU_CODIGOMONEDA"})},
        // In the local currency the amount in pesos is also the amount in its currency.
        {"the row in the local currency", C::Opcion, "0", [mon](R& r) { mon(r).local = true; },
         Con(Lineas({"NETOMONEDA"}), {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA"})},
        {"the row's rate", C::Cambio, "4.35", [mon](R& r) { mon(r).cambio = "4.55"; },
         Con(Lineas({"CAMBIO"}), {"IEBANCOSCTACTE.DEU_CAMBIOMONEDA"})},
        // A concept names no bank account: the movement's bank and account come only from a ledger
        // account's bank account.
        {"the row names a concept", C::Opcion, "0", [imp](R& r) { imp(r).esConcepto = true; },
         Con(Lineas({"CONCEPTOCTACTE"}),
             {"IEBANCOSCTACTE.DEU_CODIGOBANCO", "IEBANCOSCTACTE.DEU_CODIGOCTACTE"})},
        {"the row's ledger account", C::Codigo, "1.1.02.003", [imp](R& r) { imp(r).clave = "1.1.02.004"; },
         Con(Lineas({"CLAVEMOVIMIENTO"}),
             {"IEBANCOSCTACTE.DEU_CODIGOBANCO", "IEBANCOSCTACTE.DEU_CODIGOCTACTE"})},
        {"the row's name", C::Texto, "Banco Galicia cuenta corriente",
         [imp](R& r) { imp(r).nombre = "Banco Nación cuenta corriente"; }, Lineas({"REFERENCIA"})},
        {"the row's code shown",
         C::Codigo,
         "110205",
         [imp](R& r) { imp(r).codigoVisible = "110206"; },
         {"LST_CARATULASIMPDET.IMD_DENOMINACION"}},
    };
    prueba::VerificarMapeo<R>(RegistroContable(), tabla,
                              [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
