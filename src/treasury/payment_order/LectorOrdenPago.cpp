/*
 * Finds by one query the groupings that an account and a voucher code both admit, in code order.
 */
#include "treasury/payment_order/LectorOrdenPago.h"

#include "treasury/Lectura.h"

namespace treasury::payment_order {

db::RecordSet LeerAgrupacionesCuenta(data::Session& s, const std::string& tipo, const std::string& codigo,
                                     std::int16_t uen, std::int32_t cuenta) {
    // Both inner joins must match, so a grouping linked only to the account or only to the code
    // drops out; a null disabled mark counts as enabled.
    return conexionLectura(s).query(
        "SELECT A.AGP_CODIGO, A.AGP_DESCRIPCION FROM AGRUPACIONES A "
        "INNER JOIN AGRUPACIONESCUENTA C ON A.AGP_CODIGO = C.ACU_CODIGOAGP "
        "INNER JOIN IECTACTEAGRCCOD T ON A.AGP_CODIGO = T.ACO_CODIGOAGP "
        "WHERE T.ACO_TIPO = ? AND T.ACO_CODIGO = ? AND C.ACU_CODIGOUEN = ? AND C.ACU_CODIGOMAE = ? "
        "AND COALESCE(C.ACU_DESHABILITADO, 0) = 0 ORDER BY A.AGP_CODIGO",
        {db::Value(tipo), db::Value(codigo), db::Value(uen), db::Value(cuenta)});
}

}  // namespace treasury::payment_order
