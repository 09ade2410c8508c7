/*
 * Translates a VAT condition into its AFIP identifier, giving 0 when the read fails, no row
 * exists, or the stored identifier is null or not above zero.
 */
#include "business/CondicionIvaAFIP.h"

namespace business {

std::int16_t ObtenerIdCondicionIvaAFIP(data::Session& s, std::int16_t condicionIva) {
    db::RecordSet rs;
    try {
        s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                           "SELECT IVA_CODIGOAFIP FROM CONDICIONIVA WHERE IVA_CODIGO = ?",
                           {db::Value(condicionIva)});
    } catch (const std::exception&) {
        return 0;
    }
    if (rs.eof() || rs.field("IVA_CODIGOAFIP").isNull()) return 0;
    std::int16_t id = rs.field("IVA_CODIGOAFIP").toInt16();
    return id > 0 ? id : 0;
}

}  // namespace business
