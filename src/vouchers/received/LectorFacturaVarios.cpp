/*
 * Reads the stored data a received voucher needs, one SQL statement per reader function. A reader
 * gets its connection through `lectura`, so it raises before any SQL is sent when the session has
 * none. The record set goes to the caller untested: no match is an empty set, not an error, so
 * eof() has to be checked before a column is read.
 */
#include "vouchers/received/LectorFacturaVarios.h"

#include "business/CodigosPostales.h"
#include "platform/db/Error.h"

#include <cstdio>

namespace vouchers {

// The reference is to the object `s.conexion` points to at the moment of the call, so the readers
// ask for it again for each query instead of storing it.
db::Connection& ConexionLectura(data::Session& s) {
    if (!s.conexion) throw db::Error(db::ErrorKind::Connection, "conexion no está abierta");
    return *s.conexion;
}

namespace {
db::Connection& lectura(data::Session& s) {
    return ConexionLectura(s);
}
}  // namespace

db::RecordSet LeerSucursal(data::Session& s, std::int16_t sucursal) {
    return lectura(s).query("SELECT SUC_CODIGO, SUC_DENOMINACION FROM IESUCURSALES WHERE SUC_CODIGO = ?",
                            {db::Value(sucursal)});
}

db::RecordSet LeerUen(data::Session& s, std::int32_t uen) {
    return lectura(s).query("SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?", {db::Value(uen)});
}

// DISTINCT works on the four selected columns, so the row count is not a count of vouchers: two
// stored vouchers with the same entity, type, concept and issue date come back as one row. A null
// stored in a compared column does not match.
db::RecordSet LeerComprobantesRepetidos(data::Session& s, const std::string& letra, std::int16_t puntoVenta,
                                        std::int32_t numero, const std::string& cuit, std::int16_t claseMov) {
    return lectura(s).query(
        "SELECT DISTINCT TCE_CODIGOENTIDAD, TCE_TIPOCONCTACTE, TCE_CONCEPTOCTACTE, TCE_FECHAEMISION FROM "
        "IETERCEROSCOM WHERE TCE_LETRA = ? AND TCE_PUNTOVENTA = ? AND TCE_COMPROBANTE = ? AND TCE_CUIT = ? "
        "AND "
        "TCE_CLASEMOV = ? ORDER BY TCE_CODIGOENTIDAD, TCE_TIPOCONCTACTE, TCE_CONCEPTOCTACTE, "
        "TCE_FECHAEMISION",
        {db::Value(letra), db::Value(puntoVenta), db::Value(numero), db::Value(cuit), db::Value(claseMov)});
}

db::RecordSet LeerMaestroCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    return lectura(s).query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                            {db::Value(uen), db::Value(cuenta)});
}

db::RecordSet LeerCodigoPostal(data::Session& s, std::int32_t codigo) {
    return lectura(s).query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?", {db::Value(codigo)});
}

// The condition's text and its values come as a pair from one call and must be passed on together,
// since the placeholders are filled in the order of `valores`. If several rows match, the lowest
// CPT_CODIGO comes first.
db::RecordSet LeerCodigoPostalOficial(data::Session& s, const std::string& oficial) {
    const business::CondicionCodigoOficial donde = business::CondicionOficial(oficial);
    return lectura(s).query("SELECT * FROM CODIGOPOSTAL WHERE " + donde.sql + " ORDER BY CPT_CODIGO",
                            donde.valores);
}

db::RecordSet LeerMoneda(data::Session& s, std::int16_t moneda) {
    return lectura(s).query("SELECT MON_DENOMINACION, MON_TIPOUSO FROM IEMONEDAS WHERE MON_CODIGO = ?",
                            {db::Value(moneda)});
}

db::RecordSet LeerCondicionesIva(data::Session& s) {
    return lectura(s).query("SELECT IVA_CODIGO, IVA_SITUACION FROM CONDICIONIVA ORDER BY IVA_CODIGO");
}

db::RecordSet LeerAgrupaciones(data::Session& s, const std::string& tipo, const std::string& codigo,
                               std::int16_t uen, std::int32_t cuenta) {
    // The values are bound in placeholder order, account first and voucher code after, which is
    // not the order of the parameters.
    return lectura(s).query(
        "SELECT AGP_CODIGO, AGP_DESCRIPCION FROM AGRUPACIONES "
        "INNER JOIN AGRUPACIONESCUENTA ON ACU_CODIGOAGP = AGP_CODIGO "
        "INNER JOIN IECTACTEAGRCCOD ON ACO_CODIGOAGP = AGP_CODIGO "
        "WHERE ACU_CODIGOUEN = ? AND ACU_CODIGOMAE = ? AND COALESCE(ACU_DESHABILITADO, 0) = 0 "
        "AND ACO_TIPO = ? AND ACO_CODIGO = ? ORDER BY AGP_CODIGO",
        {db::Value(uen), db::Value(cuenta), db::Value(tipo), db::Value(codigo)});
}

db::RecordSet LeerRenglonesComprobante(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante) {
    return lectura(s).query("SELECT * FROM IETERCEROSCOMIMP WHERE TCD_SUCURSAL = ? AND TCD_IDCOMPROBANTE = ?",
                            {db::Value(sucursal), db::Value(idComprobante)});
}

db::RecordSet LeerDistribucionEP(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante) {
    // The parentheses matter: AND binds tighter than OR, so without them the 'INEP' lines of other
    // vouchers would come back too.
    return lectura(s).query(
        "SELECT * FROM IETERCEROSCOMEP WHERE TEP_SUCURSAL = ? AND TEP_IDCOMPROBANTE = ? AND "
        "(TEP_CODIGOCOMPROBANTE = 'EGEP' OR TEP_CODIGOCOMPROBANTE = 'INEP')",
        {db::Value(sucursal), db::Value(idComprobante)});
}

db::RecordSet LeerPercepcionesModelo(data::Session& s, std::int16_t sucursal,
                                     const std::string& docContable) {
    // The 16 is the length of 'INGRESOS_BRUTOS_' and must change with it. Comparing a substring
    // takes the underscores literally, where LIKE would treat them as wildcards.
    return lectura(s).query(
        "SELECT CTM_DESCRIPCION, CTM_CLAVELOGICA FROM IECTBDOCCONTABLESMOD WHERE CTM_SUCURSAL = ? AND "
        "CTM_CODIGO = ? AND SUBSTR(CTM_CLAVELOGICA, 1, 16) = 'INGRESOS_BRUTOS_' ORDER BY CTM_CUENTAFISICA",
        {db::Value(sucursal), db::Value(docContable)});
}

db::RecordSet LeerCertificadosPercepcion(data::Session& s, std::int16_t sucursal,
                                         std::int32_t idComprobante) {
    // The movement key is the branch in 5 digits followed by the voucher id in 10, zero-padded:
    // branch 3 and id 1234 give "000030000001234". It is compared as text, so a different padding
    // would find no certificate.
    char clave[32];
    std::snprintf(clave, sizeof clave, "%05d%010d", static_cast<int>(sucursal),
                  static_cast<int>(idComprobante));
    return lectura(s).query(
        "SELECT PRR_SUCURSAL, PRR_IDCERTIFICADO, PRR_CODIGOPOSTAL, PRR_TOTALRETENCION, CPT_PROVINCIA "
        "FROM IETIPOSENTRETEN LEFT JOIN CODIGOPOSTAL ON CPT_CODIGO = PRR_CODIGOPOSTAL "
        "WHERE PRR_SUCURSAL = ? AND PRR_TIPOCONCTACTE = 'CT' AND PRR_CLAVEMOVIMIENTO = ? AND "
        "PRR_TIPCOMRETENCION = 'CB' AND (PRR_CODCOMRETENCION = 'C3895' OR PRR_CODCOMRETENCION = 'E3895') "
        "ORDER BY PRR_IDCERTIFICADO",
        {db::Value(sucursal), db::Value(std::string(clave))});
}

}  // namespace vouchers
