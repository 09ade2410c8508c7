// The demo company's input application: the voucher code "AIVEN" ("AI", class 31) with its books, and
// an invoice of 10 not delivered yet on the first line of Los Aromos' order NV X-1-000101, beside the
// remittance of 30 not invoiced, so that the order-line selection lists both rows for "AIVEN" and
// "&Generar" opens the input application on them. After poblarFacturacion and poblarPedidos.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

void poblarAplicacionInsumos(db::Connection& c) {
    codigoComprobante(c, CodigoDemo{"AI", "AIVEN", "X", "Aplicación de Insumos", 31, "D", "", "", "N", 5});
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        insertar(
            c,
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, "
            "TCO_CODIGOFECHA) VALUES ('AI', ?, 'X', 0, 99999999, '2000-01-01', 0, 0, 0, 0)",
            {db::Value(uen)});
    // The stored invoice FC FV A 1-1 of Los Aromos, not delivered yet, applied to the order line.
    const db::Value factura = c.scalar(
        "SELECT FVE_FECHA FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = 'FC' AND FVE_CODIGOCOMPROBANTE "
        "= "
        "'FV' AND FVE_LETRACOMPROBANTE = 'A' AND FVE_SUCURSALCOMPROBANTE = 1 AND FVE_NUMEROCOMPROBANTE = 1");
    insertar(
        c,
        "INSERT INTO APLIFACVTAREMITO (ARF_IDENTIFICACION, ARF_CODIGOUEN, ARF_CODIGOMAE, ARF_PEDIDOTIPO, "
        "ARF_PEDIDOCODIGO, ARF_PEDIDOLETRA, ARF_PEDIDOSUCURSAL, ARF_PEDIDONUMERO, ARF_PEDIDORENGLON, "
        "ARF_PEDIDOFECHA, ARF_RUBRO, ARF_SUBRUBRO, ARF_ARTICULO, ARF_FACTURATIPO, ARF_FACTURACODIGO, "
        "ARF_FACTURALETRA, ARF_FACTURASUCURSAL, ARF_FACTURANUMERO, ARF_FACTURARENGLON, ARF_FACTURAFECHA, "
        "ARF_AFECTACION, ARF_FACTURACANTIDAD, TRA_IDENTIFICACION, TRA_OPERACION) VALUES (103, 1, 1001, 'PE', "
        "'NV', 'X', 1, 101, 1, ?, 'VS', 'VS', 1, 'FC', 'FV', 'A', 1, 1, 1, ?, 'D', 10, 103, 'A')",
        {db::Value(db::DateTime::date(2024, 2, 15)), factura});
}

}  // namespace demo
