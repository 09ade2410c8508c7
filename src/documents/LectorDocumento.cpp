/*
 * Runs the fixed SELECTs that document forms share, each on the connection that
 * treasury::conexionLectura gives for the session. Input values travel as bound parameters, in the
 * order of the question marks in the text, so the two must be changed together. The functions keep
 * no state and can be called in any order. A key that matches nothing gives a set without rows, so
 * callers test for the end before reading a column.
 */
#include "documents/LectorDocumento.h"

#include "business/CodigosPostales.h"
#include "treasury/library/Lectura.h"

namespace documents {

db::RecordSet LeerOperador(data::Session& s, std::int16_t sucursal, std::int16_t grupo, std::int16_t codigo) {
    return treasury::conexionLectura(s).query(
        "SELECT * FROM IEOPERADORES WHERE OPE_SUCURSAL = ? AND OPE_GRUPO = ? AND OPE_CODIGO = ?",
        {db::Value(sucursal), db::Value(grupo), db::Value(codigo)});
}

db::RecordSet LeerSucursal(data::Session& s, std::int16_t sucursal) {
    return treasury::conexionLectura(s).query(
        "SELECT SUC_CODIGO, SUC_DENOMINACION FROM IESUCURSALES WHERE SUC_CODIGO = ?", {db::Value(sucursal)});
}

db::RecordSet LeerCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    return treasury::conexionLectura(s).query(
        "SELECT * FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
        {db::Value(sucursal), db::Value(caratula)});
}

db::RecordSet LeerCondicionesIva(data::Session& s) {
    return treasury::conexionLectura(s).query(
        "SELECT IVA_CODIGO, IVA_SITUACION FROM CONDICIONIVA ORDER BY IVA_CODIGO");
}

db::RecordSet LeerCodigoPostal(data::Session& s, std::int32_t codigo) {
    return treasury::conexionLectura(s).query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?",
                                              {db::Value(codigo)});
}

db::RecordSet LeerCodigoPostalOficial(data::Session& s, const std::string& oficial) {
    // The condition and its values come from the same call and must stay paired, as the text holds
    // the markers that the values fill.
    const business::CondicionCodigoOficial donde = business::CondicionOficial(oficial);
    // When several rows match the official code, the one with the lowest CPT_CODIGO comes first.
    return treasury::conexionLectura(s).query(
        "SELECT * FROM CODIGOPOSTAL WHERE " + donde.sql + " ORDER BY CPT_CODIGO", donde.valores);
}

db::RecordSet LeerAgrupacion(data::Session& s, std::int32_t codigo) {
    return treasury::conexionLectura(s).query(
        "SELECT AGP_CODIGO, AGP_DESCRIPCION, AGP_CODIGOCTACTE FROM AGRUPACIONES WHERE AGP_CODIGO = ?",
        {db::Value(codigo)});
}

db::RecordSet LeerAgrupacionesCuenta(data::Session& s, const std::string& tipo, const std::string& codigo,
                                     std::int16_t uen, std::int32_t cuenta) {
    // Both inner joins must match: an account holding groupings 1, 2 and 3 with a voucher code
    // admitting 2, 3 and 4 gets 2 and 3. COALESCE makes a null disabled mark count as enabled.
    // There is no DISTINCT, so a link repeated in either table would repeat its grouping.
    return treasury::conexionLectura(s).query(
        "SELECT A.AGP_CODIGO, A.AGP_DESCRIPCION FROM AGRUPACIONES A "
        "INNER JOIN AGRUPACIONESCUENTA C ON A.AGP_CODIGO = C.ACU_CODIGOAGP "
        "INNER JOIN IECTACTEAGRCCOD T ON A.AGP_CODIGO = T.ACO_CODIGOAGP "
        "WHERE T.ACO_TIPO = ? AND T.ACO_CODIGO = ? AND C.ACU_CODIGOUEN = ? AND C.ACU_CODIGOMAE = ? "
        "AND COALESCE(C.ACU_DESHABILITADO, 0) = 0 ORDER BY A.AGP_CODIGO",
        {db::Value(tipo), db::Value(codigo), db::Value(uen), db::Value(cuenta)});
}

db::RecordSet LeerLineasCodigo(data::Session& s, const std::string& tipo, const std::string& codigo,
                               std::int16_t sucursal) {
    // The branch must match exactly; lines stored under another branch are not used in its place.
    return treasury::conexionLectura(s).query(
        "SELECT * FROM IETCOMPROBTCODIGOCTA WHERE CCT_TIPO = ? AND CCT_CODIGO = ? AND CCT_SUCURSAL = ? "
        "ORDER BY CCT_NROSECUENCIA",
        {db::Value(tipo), db::Value(codigo), db::Value(sucursal)});
}

}  // namespace documents
