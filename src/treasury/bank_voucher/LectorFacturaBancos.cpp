/*
 * Each function runs one SELECT on a single table and hands the result set back as it came, so a
 * key that matches nothing gives a set without rows, which the caller has to test before reading a
 * column.
 */
#include "treasury/bank_voucher/LectorFacturaBancos.h"

#include "treasury/library/Lectura.h"

namespace treasury::bank_voucher {

db::RecordSet LeerBanco(data::Session& s, std::int16_t banco) {
    // Only these three columns are fetched; a caller that needs another field of the bank must add
    // it to this list.
    return conexionLectura(s).query(
        "SELECT BCO_DENOMINACION, BCO_SITUACIONIVA, BCO_CUIT FROM IEBANCOS WHERE BCO_CODIGO = ?",
        {db::Value(banco)});
}

db::RecordSet LeerBancoCuenta(data::Session& s, std::int16_t banco, const std::string& cuenta) {
    return conexionLectura(s).query(
        "SELECT * FROM IEBANCOSCUENTA WHERE BCT_CODIGOBANCO = ? AND BCT_CODIGOCTACTE = ?",
        {db::Value(banco), db::Value(cuenta)});
}

db::RecordSet LeerLineasComprobante(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante) {
    return conexionLectura(s).query(
        "SELECT * FROM IETERCEROSCOMIMP WHERE TCD_SUCURSAL = ? AND TCD_IDCOMPROBANTE = ? ORDER BY "
        "TCD_GRUPOLINEA",
        {db::Value(sucursal), db::Value(idComprobante)});
}

}  // namespace treasury::bank_voucher
