// The demo company's common sales order to invoice from its lines: Los Aromos' order NV X-1-000102 of
// 20 short freights (concept "VS" 3, at 420 each), so that the order-line selection of an invoice "FV"
// lists it and "&Generar" opens the invoice with its line and its application row. After poblarPedidos.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

void poblarFacturacionPedidos(db::Connection& c) {
    const db::Value fecha(db::DateTime::date(2024, 2, 16));
    insertar(c,
             "INSERT INTO PEDIDOSCABEZA (CPE_TIPOCOMPROBANTE, CPE_CODIGOCOMPROBANTE, CPE_LETRACOMPROBANTE, "
             "CPE_SUCURSALCOMPROBANTE, CPE_NUMEROCOMPROBANTE, CPE_FECHA, CPE_CODIGOUENCTA, CPE_CODIGOMAE, "
             "CPE_RAZONSOCIAL, CPE_OBSERVACION) VALUES ('PE', 'NV', 'X', 1, 102, ?, 1, 1001, "
             "'Agropecuaria Los Aromos S.R.L.', 'Fletes cortos de la cosecha')",
             {fecha});
    insertar(
        c,
        "INSERT INTO PEDIDOSRENGLON (RPE_TIPOCOMPROBANTE, RPE_CODIGOCOMPROBANTE, RPE_LETRACOMPROBANTE, "
        "RPE_SUCURSALCOMPROBANTE, RPE_NUMEROCOMPROBANTE, RPE_RENGLON, RPE_CODIGOUENCTA, RPE_CODIGOMAE, "
        "RPE_FECHA, RPE_RUBRO, RPE_SUBRUBRO, RPE_ARTICULO, RPE_CANTIDADPEDIDA, RPE_PRECIOARTICULO, "
        "RPE_MONEDA, RPE_COMERCIALIZACION, TRA_OPERACION) VALUES ('PE', 'NV', 'X', 1, 102, 1, 1, 1001, ?, "
        "'VS', 'VS', 3, 20, 420, 1, 'COM', 'A')",
        {fecha});
}

}  // namespace demo
