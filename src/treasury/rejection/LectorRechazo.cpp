/*
 * Runs the rejection form's three queries on the session's read connection and hands each result
 * back as a record set, keeping no state between calls.
 */
#include "treasury/rejection/LectorRechazo.h"

#include "treasury/library/Lectura.h"

namespace treasury::rejection {

db::RecordSet LeerLineasCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    return conexionLectura(s).query(
        "SELECT * FROM IECARATULASIMPDET WHERE IMD_SUCURSAL = ? AND IMD_CARATULA = ? ORDER BY "
        "IMD_NROIMPUTACION, IMD_GRUPOLINEA",
        {db::Value(sucursal), db::Value(caratula)});
}

// The inner join leaves out a grouping that has no row for the account, so an account without any
// gives an empty set, not an error.
db::RecordSet LeerAgrupacionesHabilitadas(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    return conexionLectura(s).query(
        "SELECT A.AGP_CODIGO, A.AGP_DESCRIPCION FROM AGRUPACIONES A INNER JOIN AGRUPACIONESCUENTA C ON "
        "A.AGP_CODIGO = C.ACU_CODIGOAGP WHERE C.ACU_CODIGOUEN = ? AND C.ACU_CODIGOMAE = ? AND "
        "COALESCE(C.ACU_DESHABILITADO, 0) = 0 ORDER BY A.AGP_CODIGO",
        {db::Value(uen), db::Value(cuenta)});
}

// An account whose BCT_MONEDA has no row in IEMONEDAS comes back as no row at all, just like an
// unknown account.
db::RecordSet LeerBancoCuenta(data::Session& s, std::int16_t banco, const std::string& cuenta) {
    return conexionLectura(s).query(
        "SELECT B.BCT_DENOMINACION, B.BCT_MONEDA, B.BCT_CUENTAFISICA, M.MON_DENOMINACION FROM IEBANCOSCUENTA "
        "B "
        "INNER JOIN IEMONEDAS M ON B.BCT_MONEDA = M.MON_CODIGO WHERE B.BCT_CODIGOBANCO = ? AND "
        "B.BCT_CODIGOCTACTE = ?",
        {db::Value(banco), db::Value(cuenta)});
}

}  // namespace treasury::rejection
