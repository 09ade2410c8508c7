#include "treasury/payment_order/posting/VinculosOrdenesCompra.h"

#include "data/LlamadaListado.h"

namespace treasury::payment_order {

namespace {

using db::Value;

std::vector<OrdenCompraVinculada> leer(data::Session& s, const std::string& vinculo, db::Params valores) {
    db::RecordSet rs = data::ConexionGrabacion(s).query(
        "SELECT O.OCC_FECHAORDEN, O.OCC_UENORDEN, O.OCC_NUMEROORDEN, A.TRA_IDENTIFICACION FROM "
        "ORDENCOMPRACALIDADCABEZA O INNER JOIN APLICACIONCOMPROBANTES A ON " +
            vinculo +
            " AND A.ACP_COMPROBANTE1UENCUENTA = O.OCC_UENPROVEEDOR AND A.ACP_COMPROBANTE1CODIGOCUENTA = "
            "O.OCC_CODIGOPROVEEDOR AND A.ACP_COMPROBANTE2SUCURSAL = O.OCC_UENORDEN AND "
            "A.ACP_COMPROBANTE2NUMERO = O.OCC_NUMEROORDEN WHERE O.OCC_UENPROVEEDOR = ? AND "
            "O.OCC_CODIGOPROVEEDOR = ? ORDER BY O.OCC_FECHAORDEN, O.OCC_UENORDEN, O.OCC_NUMEROORDEN",
        valores);
    std::vector<OrdenCompraVinculada> ordenes;
    for (; !rs.eof(); rs.moveNext()) {
        const Value fecha = rs["OCC_FECHAORDEN"], id = rs["TRA_IDENTIFICACION"];
        ordenes.push_back({fecha.isNull() ? std::string("01/01/1900") : fecha.toDate().ddmmyyyy(),
                           static_cast<std::int16_t>(rs["OCC_UENORDEN"].toInt32Or(0)),
                           rs["OCC_NUMEROORDEN"].toInt32Or(0), id.isNull() ? 0 : id.toInt32Or(0)});
    }
    return ordenes;
}

}  // namespace

std::vector<OrdenCompraVinculada> LeerOrdenesComprobanteTerceros(data::Session& s, std::int16_t uenProveedor,
                                                                 std::int32_t proveedor,
                                                                 std::int16_t sucursal,
                                                                 std::int32_t idComprobante) {
    return leer(s,
                "A.ACP_COMPROBANTE1TIPO = 'CT' AND A.ACP_COMPROBANTE1SUCURSAL = ? AND "
                "A.ACP_COMPROBANTE1NUMERO = ?",
                {Value(sucursal), Value(idComprobante), Value(uenProveedor), Value(proveedor)});
}

std::vector<OrdenCompraVinculada> LeerOrdenesOrdenPago(data::Session& s, std::int16_t uenProveedor,
                                                       std::int32_t proveedor, std::int16_t sucursal,
                                                       std::int32_t caratula) {
    return leer(
        s,
        "A.ACP_TIPOAPLICACION = 4 AND A.ACP_COMPROBANTE1TIPO = 'OP' AND A.ACP_COMPROBANTE1SUCURSAL = ? "
        "AND A.ACP_COMPROBANTE1NUMERO = ?",
        {Value(sucursal), Value(caratula), Value(uenProveedor), Value(proveedor)});
}

}  // namespace treasury::payment_order
