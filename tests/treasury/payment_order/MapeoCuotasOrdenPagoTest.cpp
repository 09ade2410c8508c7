// Each field of a new payment order that pays a stored instalment traced to the columns it stores, on
// both engines (MapeoGrabacion.h): the order of MapeoOrdenPago.h, its header kept in a currency of its
// own, under option 40 with a request paid on account, and one "Cta. Cte." row settling instalment 3 of
// a dollar invoice at a new rate. Through it the row's imputation line with its copy, the request each
// takes, the document kit's payment of the instalment with its exchange difference, the own movement
// whose pieces now cover the debt paid, and the carátula's rate record.
#include "tests/treasury/payment_order/MapeoOrdenPago.h"
#include "treasury/payment_order/posting/ColumnasOrdenPago.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace mapeoordenpago;

// The instalment the row pays, 1,600.35 dollars issued at 2.15, and the key cells a row may name
// instead: every change of a key cell but the current account (no part of the instalment's key) points
// at a stored twin, so each change pays an instalment that exists.
const DeudaCtaCte kDeuda = {1,         51,
                            2051,      52,
                            "FC",      "01",
                            "A",       53,
                            1534,      db::DateTime::date(2021, 3, 5),
                            3,         db::DateTime::date(2021, 4, 5),
                            2,         "2.15",
                            "1600.35", "3440.75"};

class MapeoCuotasOrdenPago : public MapeoOrdenPago {
  protected:
    void SetUp() override {
        MapeoOrdenPago::SetUp();
        if (IsSkipped()) return;
        prueba::opcion(*admin, 1, 40, "1");
        for (const char* codigo : {"01", "02"})
            CodigoConDiferencia(*admin, "FC", codigo, "Factura de Compra");
        CodigoConDiferencia(*admin, "FD", "01", "Factura de Fletes");
        std::vector<DeudaCtaCte> deudas(11, kDeuda);
        deudas[1].tipoEntidad = 2;
        deudas[2].uen = 57;
        deudas[3].cuenta = 2057;
        deudas[4].tipo = "FD";
        deudas[5].codigo = "02";
        deudas[6].letra = "B";
        deudas[7].puntoVenta = 59;
        deudas[8].numero = 1535;
        deudas[9].fecha = db::DateTime::date(2021, 3, 6);
        deudas[10].cuota = 4;
        for (const DeudaCtaCte& e : deudas) deuda(e);
        // The requests a row or the order may settle: 62-9 and 63-11, and their twins.
        pedidos({{62, 9}, {64, 9}, {62, 12}, {63, 11}, {65, 11}, {63, 13}});
    }
};
ORV_ON_BOTH_ENGINES(MapeoCuotasOrdenPago);

// The row's cells by column, as the grid shows them (the date "dd/mm/yyyy").
const std::vector<std::pair<int, const char*>>& Celdas() {
    static const std::vector<std::pair<int, const char*>> c = {
        {1, "1"},        {2, "51"},       {3, "2051"},        {4, "52"},
        {5, "FC"},       {6, "01"},       {7, "A"},           {8, "53"},
        {9, "1534"},     {12, "54"},      {13, "05/03/2021"}, {14, "Flete de marzo"},
        {15, "3"},       {17, "H"},       {18, "2"},          {19, "3440.75"},
        {20, "1600.35"}, {21, "2.15"},    {22, "1010.15"},    {23, "2.45"},
        {24, "3440.85"}, {25, "3920.86"}, {27, "E"},          {28, "55"},
        {29, "88"},      {35, "62"},      {36, "9"},          {37, "1536"}};
    return c;
}

R RegistroCuotas() {
    R o = Registro();
    o.cabecera.extranjera = true;
    o.cabecera.moneda = 7;
    o.cabecera.cambio = "4.65";
    o.uenPopASaldo = 63;
    o.caratulaPopASaldo = 11;
    o.ctaCte = GrillaDeUnaFila(po::colctacte::Cantidad, Celdas());
    return o;
}

TEST_P(MapeoCuotasOrdenPago, EachCellOfAPaidInstalmentFeedsItsColumns) {
    const auto celda = CambioDeCelda(&R::ctaCte);
    const auto mov = [](R& r) -> documents::MovimientoPropioCtaCte& { return r.ctasCtes.movimiento; };
    using C = Clase;
    // What a key cell moves: the line and its copy, and the payment, its exchange difference and the
    // paid state from the instalment to its twin.
    const auto clave = [](std::vector<std::string> linea, const char* columna) {
        const std::string c = columna;
        for (const char* t :
             {"IECTASCTES.DEU_CANCELADA", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.TRA_OPERACION"})
            linea.push_back(t);
        linea.push_back("IECTASCTESDC.DDC_" + c);
        linea.push_back("IECTASCTESPG.PAG_" + c);
        return linea;
    };
    // A request taken by the order, on another row.
    const std::vector<std::string>& pedido = ColumnasPedido();
    const std::vector<std::string> referencia = Lineas({"REFERENCIA"});
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        {"the carátula's currency",
         C::Codigo,
         "7",
         [](R& r) { r.cabecera.moneda = 8; },
         {"IECARATULASCAMBIOS.CCB_MONEDA"}},
        {"the carátula's rate",
         C::Cambio,
         "4.65",
         [](R& r) { r.cabecera.cambio = "4.75"; },
         {"IECARATULASCAMBIOS.CCB_CAMBIO"}},
        {"the request's UEN paid on account", C::Codigo, "63", [](R& r) { r.uenPopASaldo = 65; }, pedido},
        {"the request paid on account", C::Codigo, "11", [](R& r) { r.caratulaPopASaldo = 13; }, pedido},
        {"the row's entity type", C::Opcion, "1", celda(1, "2"),
         clave(Lineas({"TIPOENTIDAD"}), "TIPOENTIDAD")},
        {"the row's account UEN", C::Codigo, "51", celda(2, "57"),
         clave(Lineas({"CODIGOENTIDAD"}), "CODIGOUEN")},
        {"the row's account", C::Codigo, "2051", celda(3, "2057"),
         clave(Lineas({"CODIGOENTIDAD"}), "CODIGOMAE")},
        // The current account is no part of the instalment's key: the same instalment is paid.
        {"the row's current account", C::Codigo, "52", celda(4, "58"),
         Con(Lineas({"CODIGOCTACTE"}), {"IECTASCTESDC.DDC_CODIGOCTACTE", "IECTASCTESPG.PAG_CODIGOCTACTE"})},
        {"the row's voucher type", C::Codigo, "FC", celda(5, "FD"),
         Con(clave(Lineas({"TIPOCONCTACTE", "REFERENCIA"}), "TIPOCONCTACTE"),
             {"LST_CARATULASIMPDET.IMD_DENOMINACION"})},
        {"the row's voucher code", C::Codigo, "01", celda(6, "02"),
         clave(Lineas({"CONCEPTOCTACTE", "REFERENCIA"}), "CONCEPTOCTACTE")},
        {"the row's letter", C::Codigo, "A", celda(7, "B"),
         clave(Lineas({"CLAVEMOVIMIENTO", "REFERENCIA"}), "LETRACBANTE")},
        {"the row's point of sale", C::Codigo, "53", celda(8, "59"),
         clave(Lineas({"CLAVEMOVIMIENTO", "REFERENCIA"}), "PUNTOVENTACBANTE")},
        {"the row's voucher number", C::Codigo, "1534", celda(9, "1535"),
         clave(Lineas({"CLAVEMOVIMIENTO", "REFERENCIA"}), "NUMEROCBANTE")},
        // The listing copy keeps no grouping of its lines.
        {"the row's grouping", C::Codigo, "54", celda(12, "60"), {"IECARATULASIMPDET.IMD_AGRUPACION"}},
        {"the row's voucher date", C::Fecha, "2021-03-05", celda(13, "06/03/2021"),
         clave(Lineas({"FECHAMOVIMIENTO", "REFERENCIA"}), "FECHACBANTE")},
        {"the row's text", C::Texto, "Flete de marzo", celda(14, "Flete de abril"), referencia},
        {"the row's instalment", C::Codigo, "3", celda(15, "4"), clave(Lineas({"DIVISMOVIMIENTO"}), "CUOTA")},
        // A debt on the order's own side is no longer one its movement covers: the piece that paid it
        // becomes an advance in the order's currency.
        {"the row's side", C::Opcion, "H", celda(17, "D"),
         Con(Lineas({"AFECTACION"}),
             {"IECTASCTES.DEU_AFECTACION", "IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_IMPORTEDIFCAMBIO",
              "IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO",
              "IECTASCTES.DEU_MONEDA"})},
        {"the row's currency", C::Codigo, "2", celda(18, "6"),
         Con(Lineas({"MONEDA"}), {"IECTASCTES.DEU_MONEDA", "IECTASCTESPG.PAG_MONEDA"})},
        // By totals (the company's method) the cancelling payment's difference is the pesos paid less
        // the instalment's total in pesos; the debt's balance (it only words a refusal of the check, which
        // reads the stored one) and its recorded rate reach only the line.
        {"the instalment's total in pesos",
         C::Importe,
         "3440.75",
         celda(19, "3450.95"),
         {"IECTASCTESDC.DDC_IMPORTEFINAL", "AUDITORIA.AUD_INFORMACION"}},
        {"the debt in its currency", C::Importe, "1600.35", celda(20, "1600.45"), Lineas({"DEUDAMONEDA"})},
        {"the recorded rate", C::Cambio, "2.15", celda(21, "2.25"), Lineas({"MONTODRRMONEDA"})},
        {"the debt in pesos at the recorded rate", C::Importe, "1010.15", celda(22, "1020.25"),
         Lineas({"MONTODRR"})},
        // A higher rate pays the instalment in part: no difference, the instalment stays open.
        {"the paying rate", C::Cambio, "2.45", celda(23, "2.55"),
         Con(Lineas({"CAMBIO", "BRUTOMONEDA", "NETOMONEDA"}),
             {"IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_CANCELADA", "IECTASCTES.DEU_IMPORTEDIFCAMBIO",
              "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTESPG.PAG_CAMBIO",
              "IECTASCTESPG.PAG_IMPORTEMONEDA"})},
        {"the debt in pesos", C::Importe, "3440.85", celda(24, "3450.65"), Lineas({"DEUDALOCAL"})},
        // Less paid leaves the instalment open, still above its total in pesos: a smaller difference.
        {"the payment", C::Importe, "3920.86", celda(25, "3910.96"),
         Con(Lineas({"BRUTOLOCAL", "BRUTOMONEDA", "NETOLOCAL", "NETOMONEDA"}),
             {"IECTASCTES.DEU_CANCELADA", "IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTELOCAL",
              "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTESDC.DDC_IMPORTEFINAL",
              "IECTASCTESPG.PAG_IMPORTELOCAL", "IECTASCTESPG.PAG_IMPORTEMONEDA",
              "AUDITORIA.AUD_INFORMACION"})},
        // The vale's tag leads the reference; its link to the own movement needs an account that takes
        // freight vouchers.
        {"the vale's letter", C::Codigo, "E", celda(27, "F"), Lineas({"BAN_CLAVEMOVIMIENTO", "REFERENCIA"})},
        {"the vale's UEN", C::Codigo, "55", celda(28, "61"), Lineas({"BAN_CLAVEMOVIMIENTO", "REFERENCIA"})},
        {"the vale's number", C::Codigo, "88", celda(29, "89"),
         Lineas({"BAN_CLAVEMOVIMIENTO", "REFERENCIA"})},
        {"the row's request UEN", C::Codigo, "62", celda(35, "64"),
         Con(pedido, {"IECARATULASIMPDET.IMD_POPSUCURSAL"})},
        {"the row's request", C::Codigo, "9", celda(36, "12"),
         Con(pedido, {"IECARATULASIMPDET.IMD_POPNUMERO"})},
        // The request's number tags the reference only of a row without a vale.
        {"the row's request number", C::Codigo, "1536", celda(37, "1537"), {}},
        // With a debt paid, the movement's side chooses the debts its pieces cover (on the other side
        // none: the whole source an advance in the order's currency), and the closing piece takes the
        // movement's date as its due date and its reference as its detail.
        {"the movement's side",
         C::Opcion,
         "D",
         [&](R& r) { mov(r).afectacion = "H"; },
         {"IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTELOCAL",
          "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.DEU_MONEDA"}},
        {"the movement's date",
         C::Fecha,
         "2024-12-08",
         [&](R& r) { mov(r).fecha = "11/12/2024"; },
         {"IECTASCTES.DEU_FECHADEUDA"}},
        {"the movement's reference",
         C::Texto,
         "Pago de fletes del mes",
         [&](R& r) { mov(r).referencia = "Pago de granos"; },
         {"IECTASCTES.DEU_DETALLE"}},
    };
    prueba::VerificarMapeo<R>(RegistroCuotas(), tabla,
                              [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
