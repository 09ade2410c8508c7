#include "treasury/canje/LectorCanje.h"

#include "treasury/Lectura.h"

namespace treasury::canje {

db::RecordSet LeerDistribucionCanje(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    return conexionLectura(s).query(
        "SELECT * FROM IETERCEROSCOMEP WHERE TEP_SUCURSAL = ? AND TEP_IDCOMPROBANTE = ? AND "
        "(TEP_CODIGOCOMPROBANTE = 'DCA' OR TEP_CODIGOCOMPROBANTE = 'CCA')",
        {db::Value(sucursal), db::Value(caratula)});
}

}  // namespace treasury::canje
