// The demo company's pending sales order: Los Aromos' future-exchange order NV X-1-000101 of two lines (100
// and 50 of the conditioning service, to invoice in May), a remittance of 30 of its first line not invoiced
// yet, and the barter note's voucher code, so that the debt projection's pending sales and the order-line
// selection have rows to show. After poblarRenglonesFacturacion.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

void poblarPedidos(db::Connection& c) {
    const db::Value fecha(db::DateTime::date(2024, 2, 15));
    codigoComprobante(c, CodigoDemo{"NK", "NK", "X", "Nota de Canje", 30, "D", "", "", "N", 20});
    insertar(c,
             "INSERT INTO PEDIDOSCABEZA (CPE_TIPOCOMPROBANTE, CPE_CODIGOCOMPROBANTE, CPE_LETRACOMPROBANTE, "
             "CPE_SUCURSALCOMPROBANTE, CPE_NUMEROCOMPROBANTE, CPE_FECHA, CPE_CODIGOUENCTA, CPE_CODIGOMAE, "
             "CPE_RAZONSOCIAL, CPE_OBSERVACION, CPE_COMERCIALIZACION, CPE_FECHAFACTURA) VALUES ('PE', 'NV', "
             "'X', 1, "
             "101, ?, 1, 1001, 'Agropecuaria Los Aromos S.R.L.', 'Acondicionar antes de la siembra', ?, ?)",
             {fecha, db::Value(db::DateTime::date(2024, 5, 31)), db::Value(db::DateTime::date(2024, 5, 15))});
    for (const auto& [renglon, cantidad] : {std::pair{1, 100}, std::pair{2, 50}})
        insertar(
            c,
            "INSERT INTO PEDIDOSRENGLON (RPE_TIPOCOMPROBANTE, RPE_CODIGOCOMPROBANTE, RPE_LETRACOMPROBANTE, "
            "RPE_SUCURSALCOMPROBANTE, RPE_NUMEROCOMPROBANTE, RPE_RENGLON, RPE_CODIGOUENCTA, RPE_CODIGOMAE, "
            "RPE_FECHA, RPE_RUBRO, RPE_SUBRUBRO, RPE_ARTICULO, RPE_CANTIDADPEDIDA, RPE_PRECIOARTICULO, "
            "RPE_MONEDA, RPE_COMERCIALIZACION, TRA_OPERACION) VALUES ('PE', 'NV', 'X', 1, 101, ?, 1, 1001, "
            "?, "
            "'VS', 'VS', 1, ?, 1500, 1, 'CAN', 'A')",
            {db::Value(static_cast<std::int16_t>(renglon)), fecha, db::Value(cantidad)});
    insertar(
        c,
        "INSERT INTO APLIFACVTAREMITO (ARF_IDENTIFICACION, ARF_CODIGOUEN, ARF_CODIGOMAE, ARF_PEDIDOTIPO, "
        "ARF_PEDIDOCODIGO, ARF_PEDIDOLETRA, ARF_PEDIDOSUCURSAL, ARF_PEDIDONUMERO, ARF_PEDIDORENGLON, "
        "ARF_PEDIDOFECHA, ARF_RUBRO, ARF_SUBRUBRO, ARF_ARTICULO, ARF_REMITOTIPO, ARF_REMITOCODIGO, "
        "ARF_REMITOLETRA, ARF_REMITOSUCURSAL, ARF_REMITONUMERO, ARF_REMITORENGLON, ARF_REMITOFECHA, "
        "ARF_REMITOENTSAL, ARF_REMITOCANTIDAD, TRA_IDENTIFICACION, TRA_OPERACION) VALUES (101, 1, 1001, "
        "'PE', "
        "'NV', 'X', 1, 101, 1, ?, 'VS', 'VS', 1, 'RA', 'RP', 'R', 1, 2, 1, ?, 'S', 30, 101, 'A')",
        {fecha, db::Value(db::DateTime::date(2024, 2, 20))});
}

}  // namespace demo
