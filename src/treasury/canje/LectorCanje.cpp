/*
 * Bound SELECTs on the session's read connection; the record set goes straight back to the caller.
 */
#include "treasury/canje/LectorCanje.h"

#include "treasury/library/Lectura.h"

namespace treasury::canje {

// Open means not flagged cancelled and with more owed than paid; a null in either test drops the
// item, as does a grouping without its row in AGRUPACIONES.
db::RecordSet LeerAgrupacionesAbiertas(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    return conexionLectura(s).query(
        "SELECT DISTINCT D.DEU_AGRUPACION, A.AGP_DESCRIPCION FROM IECTASCTES D INNER JOIN AGRUPACIONES A ON "
        "A.AGP_CODIGO = D.DEU_AGRUPACION WHERE D.DEU_CODIGOUEN = ? AND D.DEU_CODIGOMAE = ? AND "
        "D.DEU_CANCELADA <> 1 AND D.DEU_IMPORTEMONEDA > D.DEU_IMPORTEPAGADO ORDER BY D.DEU_AGRUPACION",
        {db::Value(uen), db::Value(cuenta)});
}

// The parentheses keep the OR within the branch and carátula filter.
db::RecordSet LeerDistribucionCanje(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    return conexionLectura(s).query(
        "SELECT * FROM IETERCEROSCOMEP WHERE TEP_SUCURSAL = ? AND TEP_IDCOMPROBANTE = ? AND "
        "(TEP_CODIGOCOMPROBANTE = 'DCA' OR TEP_CODIGOCOMPROBANTE = 'CCA')",
        {db::Value(sucursal), db::Value(caratula)});
}

}  // namespace treasury::canje
