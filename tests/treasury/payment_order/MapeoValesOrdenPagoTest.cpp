// Each field of a new payment order's freight-voucher links traced to the columns it stores, on both
// engines (MapeoGrabacion.h): the order of MapeoOrdenPago.h to the carrier 61-2061, an account with the
// freight-voucher mark, under behaviour option 20, with two "Cta. Cte." rows settling the instalments 3
// and 4 of a dollar invoice, both for the vale E 55-88 of the carrier 56-2056 and the client 57-2057.
// Through it the vale's amount added up over the rows that name it, and its one link to the order's own
// movement (Alta_IectasctesFL) with the carrier, the client and the vale's date.
#include "tests/treasury/payment_order/MapeoOrdenPago.h"
#include "treasury/payment_order/posting/ColumnasOrdenPago.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace mapeoordenpago;

// The instalments 3 and 4 the rows pay, 1,600.35 and 1,700.45 dollars issued at 2.15.
DeudaCtaCte Deuda(std::int16_t cuota, const char* moneda, const char* local) {
    return {1,      51,
            2051,   52,
            "FC",   "01",
            "A",    53,
            1534,   db::DateTime::date(2021, 3, 5),
            cuota,  db::DateTime::date(2021, 4, 5),
            2,      "2.15",
            moneda, local};
}

class MapeoValesOrdenPago : public MapeoOrdenPago {
  protected:
    void SetUp() override {
        MapeoOrdenPago::SetUp();
        if (IsSkipped()) return;
        CodigoConDiferencia(*admin, "FC", "01", "Factura de Compra");
        deuda(Deuda(3, "1600.35", "3440.75"));
        deuda(Deuda(4, "1700.45", "3655.97"));
        // The carrier's accounts 61-2061, 62-2062 and 1-2061 carry the freight-voucher mark; the installation
        // links.
        for (auto [uen, cuenta] : {std::pair{61, 2061}, std::pair{62, 2062}, std::pair{1, 2061}})
            prueba::fila(*admin, "MAESTROCUENTASMARCASON",
                         {{"MCM_CODIGOUEN", static_cast<std::int16_t>(uen)},
                          {"MCM_CODIGOMAE", std::int32_t{cuenta}},
                          {"MCM_MARCA", std::int16_t{6}}});
        prueba::opcion(*admin, 1, 20, "1");
    }
};
ORV_ON_BOTH_ENGINES(MapeoValesOrdenPago);

// A row's cells by column, as the grid shows them (the dates "dd/mm/yyyy"); `cuota`, `pago` its own.
// The carrier, vale date and client cells of each row.
struct DatosVale {
    const char *uenTransportista, *transportista, *fecha, *uenCliente, *cliente;
};
po::FilaGrabacion Fila(int fila, const char* cuota, const char* pago, const char* moneda,
                       const DatosVale& d) {
    const std::vector<std::pair<int, const char*>> c = {{1, "1"},
                                                        {2, "51"},
                                                        {3, "2051"},
                                                        {4, "52"},
                                                        {5, "FC"},
                                                        {6, "01"},
                                                        {7, "A"},
                                                        {8, "53"},
                                                        {9, "1534"},
                                                        {12, "54"},
                                                        {13, "05/03/2021"},
                                                        {15, cuota},
                                                        {17, "H"},
                                                        {18, "2"},
                                                        {20, moneda},
                                                        {21, "2.15"},
                                                        {23, "2.45"},
                                                        {25, pago},
                                                        {27, "E"},
                                                        {28, "55"},
                                                        {29, "88"},
                                                        {30, d.uenTransportista},
                                                        {31, d.transportista},
                                                        {32, d.fecha},
                                                        {33, d.uenCliente},
                                                        {34, d.cliente}};
    po::FilaGrabacion f;
    f.fila = fila;
    f.celdas.assign(static_cast<std::size_t>(po::colctacte::Cantidad) + 1, std::string());
    for (auto [columna, valor] : c) f.celdas[static_cast<std::size_t>(columna)] = valor;
    return f;
}

R RegistroVales() {
    R o = Registro();
    o.ctaCte = {true,
                {Fila(1, "3", "1210.35", "1600.35", {"56", "2056", "12/11/2024", "57", "2057"}),
                 Fila(2, "4", "1320.45", "1700.45", {"76", "2076", "14/11/2024", "77", "2077"})}};
    o.ctasCtes.uenCuenta = 61;
    o.ctasCtes.codigoCuenta = 2061;
    return o;
}

TEST_P(MapeoValesOrdenPago, EachFieldOfAFreightVoucherLinkFeedsItsColumns) {
    const auto celda = [](int fila, int c, const char* v) {
        return [fila, c, v](R& r) {
            r.ctaCte.filas[static_cast<std::size_t>(fila) - 1].celdas[static_cast<std::size_t>(c)] = v;
        };
    };
    const auto mov = [](R& r) -> documents::MovimientoPropioCtaCte& { return r.ctasCtes.movimiento; };
    const std::string fl = "IECTASCTESFL.DFL_";
    // Both rows' vale changed alike: one link still, of the other vale.
    const auto ambas = [](int c, const char* v) {
        return [c, v](R& r) {
            for (po::FilaGrabacion& f : r.ctaCte.filas) f.celdas[static_cast<std::size_t>(c)] = v;
        };
    };
    // A row that names another vale: two links, each with its own row's payment.
    const std::vector<std::string> dos = {"IECTASCTESFL.*", fl + "IMPORTE"};
    // The imputation line names its row's vale in its reference and bank key.
    const std::vector<std::string> nombrada = Lineas({"BAN_CLAVEMOVIMIENTO", "REFERENCIA"});
    // The own movement's pieces, cut anew at what the rows now cover.
    const std::vector<std::string> piezas = {
        "IECTASCTES.DEU_AFECTACION",   "IECTASCTES.DEU_CAMBIO",        "IECTASCTES.DEU_IMPORTEDIFCAMBIO",
        "IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO",
        "IECTASCTES.DEU_MONEDA"};
    using C = Clase;
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        {"the vales' in/out mark", C::Codigo, "E", ambas(27, "S"), Con({fl + "ENTRADASALIDA"}, nombrada)},
        {"the vales' UEN", C::Codigo, "55", ambas(28, "65"), Con({fl + "CODIGOUENVALE"}, nombrada)},
        {"the vales' number", C::Codigo, "88", ambas(29, "98"), Con({fl + "NUMEROVALE"}, nombrada)},
        // A vale's UEN and number start at 1: a 0, or no in/out mark, names no vale.
        {"the vales' in/out mark given", C::Opcion, "E", ambas(27, ""), Con({"IECTASCTESFL.*"}, nombrada)},
        {"the vales' UEN at 0", C::Opcion, "55", ambas(28, "0"), Con({"IECTASCTESFL.*"}, nombrada)},
        {"the vales' UEN at 1",
         C::Opcion,
         "55",
         ambas(28, "1"),
         Con({fl + "CODIGOUENVALE"}, nombrada),
         {{fl + "CODIGOUENVALE", "1"}}},
        {"the vales' number at 0", C::Opcion, "88", ambas(29, "0"), Con({"IECTASCTESFL.*"}, nombrada)},
        {"the vales' number at 1",
         C::Opcion,
         "88",
         ambas(29, "1"),
         Con({fl + "NUMEROVALE"}, nombrada),
         {{fl + "NUMEROVALE", "1"}}},
        // The rows' vale is one vale only while both name it alike (an option, not a value of its own).
        {"the second row's in/out mark",
         C::Opcion,
         "E",
         celda(2, 27, "S"),
         Con(dos, nombrada),
         {{fl + "IMPORTE", "1210.35"}, {fl + "IMPORTE", "1320.45"}}},
        {"the second row's vale number",
         C::Opcion,
         "88",
         celda(2, 29, "89"),
         Con(dos, nombrada),
         {{fl + "IMPORTE", "1210.35"}, {fl + "IMPORTE", "1320.45"}}},
        // The first row names the vale: its carrier, date and client are the link's.
        {"the first row's carrier UEN", C::Codigo, "56", celda(1, 30, "66"), {fl + "UENTRANSPORTISTA"}},
        {"the first row's carrier", C::Codigo, "2056", celda(1, 31, "2066"), {fl + "CODIGOTRANSPORTISTA"}},
        {"the first row's vale date", C::Fecha, "2024-11-12", celda(1, 32, "13/11/2024"), {fl + "FECHAVALE"}},
        // A vale stored without its date comes back to the grid with an empty cell: its link keeps the
        // empty date, as every other date cell of the row does, not a missing one.
        {"the first row's vale date given",
         C::Opcion,
         "given",
         celda(1, 32, ""),
         {fl + "FECHAVALE"},
         {{fl + "FECHAVALE", "01/01/1900"}}},
        {"the first row's client UEN", C::Codigo, "57", celda(1, 33, "67"), {fl + "CODIGOUENCTACLIENTE"}},
        {"the first row's client", C::Codigo, "2057", celda(1, 34, "2067"), {fl + "CODIGOCUENTACLIENTE"}},
        // What the second row says of the vale is not read: the first row added it.
        {"the second row's carrier", C::Codigo, "2076", celda(2, 31, "2086"), {}},
        {"the second row's vale date", C::Fecha, "2024-11-14", celda(2, 32, "15/11/2024"), {}},
        // A row that pays from the other side takes its payment off the vale's.
        {"the second row's side",
         C::Opcion,
         "H",
         celda(2, 17, "D"),
         Con(Con(Lineas({"AFECTACION"}), piezas), {fl + "IMPORTE"}),
         {{fl + "IMPORTE", "-110.10"}}},
        // The payee's account decides whether the links are written.
        {"the payee's account",
         C::Codigo,
         "2061",
         [](R& r) { r.ctasCtes.codigoCuenta = 2063; },
         {"IECTASCTESFL.*"}},
        {"the payee's UEN", C::Codigo, "61", [](R& r) { r.ctasCtes.uenCuenta = 0; }, {"IECTASCTESFL.*"}},
        // The UEN 1 is a UEN like any other: its marked account links.
        {"the payee's UEN at 1", C::Opcion, "61", [](R& r) { r.ctasCtes.uenCuenta = 1; }, {}},
        // The link names the paying movement's voucher (the order's number drawn in the save) and carátula,
        // its instalment 1, and the rows' payments added up.
        {"the movement's voucher type",
         C::Codigo,
         "OQ",
         [mov](R& r) { mov(r).clave.TIPOCONCTACTE = Value("OY"); },
         {"IECTASCTES.DEU_TIPOCONCTACTE", fl + "TIPOCONCTACTE"},
         {{fl + "TIPOCONCTACTE", "OY"},
          {fl + "NUMEROCBANTE", "48"},
          {fl + "CUOTA", "1"},
          {fl + "SUCURSAL", "1"},
          {fl + "CARATULA", "40152"},
          {fl + "IMPORTE", "2530.80"}}},
        {"the order's side", C::Opcion, "D", [](R& r) { r.ctasCtes.afectacion = "H"; },
         Con({fl + "AFECTACION"}, piezas)},
    };
    prueba::VerificarMapeo<R>(RegistroVales(), tabla,
                              [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
