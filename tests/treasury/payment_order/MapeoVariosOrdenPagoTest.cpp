// Each field of a new payment order to sundry vouchers traced to the columns it stores, on both engines
// (MapeoGrabacion.h): the order of MapeoOrdenPago.h paying sundry vouchers under option 40, its "Varios"
// row (the line's record) and the instalment that row pays (the payment's record, read from the same
// row at "Grabar"), given values of their own so that each shows what it feeds. Through it the sundry
// line with its copy and the request it takes, and the document kit's sundry payment of the instalment
// with its exchange difference.
#include "tests/treasury/payment_order/MapeoOrdenPago.h"
#include "treasury/payment_order/posting/ColumnasOrdenPago.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace mapeoordenpago;

// The sundry voucher's instalment the row pays, 1,450.65 dollars issued at 2.35; each key field
// changed alone names a stored twin.
const DeudaCtaCte kCuota = {4,         0,
                            0,         1,
                            "FV",      "02",
                            "B",       81,
                            82,        db::DateTime::date(2024, 9, 12),
                            4,         db::DateTime::date(2024, 10, 12),
                            2,         "2.35",
                            "1450.65", "3409.03"};

class MapeoVariosOrdenPago : public MapeoOrdenPago {
  protected:
    void SetUp() override {
        MapeoOrdenPago::SetUp();
        if (IsSkipped()) return;
        admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_VARIOS = 4");
        treasury::IECargarParametros(s());
        prueba::opcion(*admin, 1, 40, "1");
        for (auto [tipo, codigo] : {std::pair{"FV", "02"}, {"FV", "03"}, {"FW", "02"}, {"FS", "05"}})
            CodigoConDiferencia(*admin, tipo, codigo, "Factura de Varios");
        std::vector<DeudaCtaCte> cuotas(8, kCuota);
        cuotas[1].tipo = "FW";
        cuotas[2].codigo = "03";
        cuotas[3].letra = "C";
        cuotas[4].puntoVenta = 83;
        cuotas[5].numero = 84;
        cuotas[6].fecha = db::DateTime::date(2024, 9, 13);
        cuotas[7].cuota = 3;
        for (const DeudaCtaCte& c : cuotas) deuda(c);
        // The requests a row may settle: 91-92 and its twins.
        pedidos({{91, 92}, {93, 92}, {91, 94}});
    }
};
ORV_ON_BOTH_ENGINES(MapeoVariosOrdenPago);

// The line's cells by column, as the grid shows them (the date "dd/mm/yyyy").
const std::vector<std::pair<int, const char*>>& Celdas() {
    static const std::vector<std::pair<int, const char*>> c = {
        {2, "85"},    {3, "86"},       {4, "FS"},         {5, "05"},          {6, "D"},
        {7, "87"},    {8, "6001"},     {9, "15/09/2024"}, {10, "Honorarios"}, {11, "5"},
        {13, "H"},    {14, "3"},       {16, "1460.75"},   {17, "2.65"},       {18, "3870.99"},
        {19, "2.75"}, {20, "4017.07"}, {21, "3989.29"},   {23, "91"},         {24, "92"},
        {25, "1541"}};
    return c;
}

R RegistroVarios() {
    R o = Registro();
    o.pagoA = 6;
    o.varios = GrillaDeUnaFila(po::colvarios::Cantidad, Celdas());
    // The instalment as the row's cells name it: its whole balance at 2.75.
    documents::CuotaImputada c;
    const DeudaCtaCte& k = kCuota;
    c.clave.TipoEntidad = k.tipoEntidad;
    c.clave.UenCuenta = k.uen;
    c.clave.CodigoCuenta = k.cuenta;
    c.clave.CodigoCtaCte = k.ctaCte;
    c.clave.TipoConcepto = k.tipo;
    c.clave.Concepto = k.codigo;
    c.clave.Letra = k.letra;
    c.clave.PuntoVenta = k.puntoVenta;
    c.clave.Numero = k.numero;
    c.clave.Fecha = k.fecha.ddmmyyyy();
    c.clave.Cuota = k.cuota;
    c.afectacion = "H";
    c.moneda = 2;
    c.totalLocal = importe("3409.03");
    c.deuda = importe("1450.65");
    c.cambioOrigen = importe("2.35");
    c.cambio = importe("2.85");
    c.pagoLocal = importe("4134.35");
    o.pagosVarios = {c};
    return o;
}

TEST_P(MapeoVariosOrdenPago, EachFieldOfASundryRowFeedsItsColumns) {
    const auto celda = CambioDeCelda(&R::varios);
    const auto cuota = [](R& r) -> documents::CuotaImputada& { return r.pagosVarios[0]; };
    // What a key field of the payment moves: the payment, its exchange difference and the paid state
    // from the instalment to its twin.
    const auto clave = [](const std::string& c) {
        return std::vector<std::string>{"IECTASCTES.DEU_CANCELADA", "IECTASCTES.DEU_IMPORTEPAGADO",
                                        "IECTASCTES.TRA_OPERACION", "IECTASCTESDC.DDC_" + c,
                                        "IECTASCTESPG.PAG_" + c};
    };
    const std::vector<std::string>& pedido = ColumnasPedido();
    using C = Clase;
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        // The line is keyed by the received voucher's branch and unique number; its printed letter,
        // point of sale and number only describe it.
        {"the line's voucher branch", C::Codigo, "85", celda(2, "95"), Lineas({"CLAVEMOVIMIENTO"})},
        {"the line's voucher unique number", C::Codigo, "86", celda(3, "96"), Lineas({"CLAVEMOVIMIENTO"})},
        {"the line's voucher type", C::Codigo, "FS", celda(4, "FT"),
         Con(Lineas({"TIPOCONCTACTE", "REFERENCIA"}), {"LST_CARATULASIMPDET.IMD_DENOMINACION"})},
        {"the line's voucher code", C::Codigo, "05", celda(5, "06"),
         Con(Lineas({"CONCEPTOCTACTE", "REFERENCIA"}), {"LST_CARATULASIMPDET.IMD_DENOMINACION"})},
        {"the line's letter", C::Codigo, "D", celda(6, "E"), Lineas({"REFERENCIA"})},
        {"the line's point of sale", C::Codigo, "87", celda(7, "97"), Lineas({"REFERENCIA"})},
        {"the line's voucher number", C::Codigo, "6001", celda(8, "6002"), Lineas({"REFERENCIA"})},
        {"the line's voucher date", C::Fecha, "2024-09-15", celda(9, "16/09/2024"),
         Lineas({"FECHAMOVIMIENTO", "REFERENCIA"})},
        {"the line's text", C::Texto, "Honorarios", celda(10, "Honorarios de octubre"),
         Lineas({"REFERENCIA"})},
        {"the line's instalment", C::Codigo, "5", celda(11, "6"), Lineas({"DIVISMOVIMIENTO"})},
        // The copy lists it on the other side.
        {"the line's side", C::Opcion, "H", celda(13, "D"), Lineas({"AFECTACION"})},
        {"the line's currency", C::Codigo, "3", celda(14, "7"), Lineas({"MONEDA"})},
        {"the line's debt in its currency", C::Importe, "1460.75", celda(16, "1470.85"),
         Lineas({"DEUDAMONEDA"})},
        {"the line's recorded rate", C::Cambio, "2.65", celda(17, "2.66"), Lineas({"MONTODRRMONEDA"})},
        {"the line's debt in pesos at that rate", C::Importe, "3870.99", celda(18, "3880.19"),
         Lineas({"MONTODRR"})},
        {"the line's paying rate", C::Cambio, "2.75", celda(19, "2.76"),
         Lineas({"CAMBIO", "BRUTOMONEDA", "NETOMONEDA"})},
        {"the line's debt in pesos", C::Importe, "4017.07", celda(20, "4027.17"), Lineas({"DEUDALOCAL"})},
        {"the line's payment", C::Importe, "3989.29", celda(21, "3999.39"),
         Lineas({"BRUTOLOCAL", "BRUTOMONEDA", "NETOLOCAL", "NETOMONEDA"})},
        {"the line's request UEN", C::Codigo, "91", celda(23, "93"),
         Con(Con(pedido, Lineas({"REFERENCIA"})), {"IECARATULASIMPDET.IMD_POPSUCURSAL"})},
        {"the line's request", C::Codigo, "92", celda(24, "94"),
         Con(pedido, {"IECARATULASIMPDET.IMD_POPNUMERO"})},
        {"the line's request number", C::Codigo, "1541", celda(25, "1542"), Lineas({"REFERENCIA"})},
        {"the payment's voucher type", C::Codigo, "FV", [cuota](R& r) { cuota(r).clave.TipoConcepto = "FW"; },
         clave("TIPOCONCTACTE")},
        {"the payment's voucher code", C::Codigo, "02", [cuota](R& r) { cuota(r).clave.Concepto = "03"; },
         clave("CONCEPTOCTACTE")},
        {"the payment's letter", C::Codigo, "B", [cuota](R& r) { cuota(r).clave.Letra = "C"; },
         clave("LETRACBANTE")},
        {"the payment's voucher branch", C::Codigo, "81", [cuota](R& r) { cuota(r).clave.PuntoVenta = 83; },
         clave("PUNTOVENTACBANTE")},
        {"the payment's voucher unique number", C::Codigo, "82",
         [cuota](R& r) { cuota(r).clave.Numero = 84; }, clave("NUMEROCBANTE")},
        {"the payment's voucher date", C::Fecha, "2024-09-12",
         [cuota](R& r) { cuota(r).clave.Fecha = "13/09/2024"; }, clave("FECHACBANTE")},
        {"the payment's instalment", C::Codigo, "4", [cuota](R& r) { cuota(r).clave.Cuota = 3; },
         clave("CUOTA")},
        // The instalment's side counts only in the per-currency totals, which sundry payments leave alone;
        // the balance the row showed only words a refusal (the check reads the stored one); by totals the
        // issue rate values nothing.
        {"the payment's side", C::Opcion, "H", [cuota](R& r) { cuota(r).afectacion = "D"; }, {}},
        {"the payment's currency",
         C::Codigo,
         "2",
         [cuota](R& r) { cuota(r).moneda = 6; },
         {"IECTASCTESPG.PAG_MONEDA"}},
        {"the payment's instalment total in pesos",
         C::Importe,
         "3409.03",
         [cuota](R& r) { cuota(r).totalLocal = importe("3419.13"); },
         {"IECTASCTESDC.DDC_IMPORTEFINAL", "AUDITORIA.AUD_INFORMACION"}},
        {"the payment's balance",
         C::Importe,
         "1450.65",
         [cuota](R& r) { cuota(r).deuda = importe("1450.75"); },
         {}},
        {"the payment's issue rate",
         C::Cambio,
         "2.35",
         [cuota](R& r) { cuota(r).cambioOrigen = importe("2.45"); },
         {}},
        // At a higher rate the payment leaves the instalment open; the pesos paid, above its total in
        // pesos, still make the same difference.
        {"the payment's rate",
         C::Cambio,
         "2.85",
         [cuota](R& r) { cuota(r).cambio = importe("2.95"); },
         {"IECTASCTES.DEU_CANCELADA", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTESPG.PAG_CAMBIO",
          "IECTASCTESPG.PAG_IMPORTEMONEDA"}},
        {"the payment",
         C::Importe,
         "4134.35",
         [cuota](R& r) { cuota(r).pagoLocal = importe("4124.25"); },
         {"IECTASCTES.DEU_CANCELADA", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTESDC.DDC_IMPORTEFINAL",
          "IECTASCTESPG.PAG_IMPORTELOCAL", "IECTASCTESPG.PAG_IMPORTEMONEDA", "AUDITORIA.AUD_INFORMACION"}},
    };
    prueba::VerificarMapeo<R>(RegistroVarios(), tabla,
                              [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
