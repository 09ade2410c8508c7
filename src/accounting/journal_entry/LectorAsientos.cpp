/*
 * Reads what the accounting entry forms need: an entry's header and lines, its accounts, models,
 * branches and own-farm rows. Each function runs one parameterised query on the session's read
 * connection, or forwards to the business library, and changes nothing. Most return the open
 * record set, so the caller must test eof before reading a column. LeerCuentasExplotacion instead
 * reads to the end and returns a plain set.
 */
#include "accounting/journal_entry/LectorAsientos.h"

#include "business/ConceptoContable.h"
#include "platform/db/Error.h"

namespace accounting {

namespace {
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw db::Error(db::ErrorKind::Connection, "conexion no está abierta");
    return *s.conexion;
}
}  // namespace

db::RecordSet LeerCabeceraAsiento(data::Session& s, std::int16_t sucursal, std::int32_t numero) {
    return lectura(s).query("SELECT * FROM IECTBASIENTO WHERE ASE_SUCURSAL = ? AND ASE_NUMEROASIENTOINT = ?",
                            {db::Value(sucursal), db::Value(numero)});
}

db::RecordSet LeerRenglonesAsiento(data::Session& s, std::int16_t sucursal, std::int32_t numero) {
    return lectura(s).query(
        "SELECT * FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND ASD_NUMEROASIENTOINT = ? ORDER BY "
        "ASD_NROSECUENCIA",
        {db::Value(sucursal), db::Value(numero)});
}

db::RecordSet LeerSucursal(data::Session& s, std::int16_t sucursal) {
    return lectura(s).query("SELECT SUC_CODIGO, SUC_DENOMINACION FROM IESUCURSALES WHERE SUC_CODIGO = ?",
                            {db::Value(sucursal)});
}

db::RecordSet LeerConceptoContable(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                                   std::int32_t codigo) {
    return business::LeerConceptoContable(s, sucursal, grupo, codigo);
}

db::RecordSet LeerCuentaPlan(data::Session& s, const std::string& cuenta) {
    return business::LeerCuentaPlan(s, cuenta);
}

// The subquery gives each account once, even when several lines of the entry use it, and in no
// promised order. Match the rows by account code, not by position.
db::RecordSet LeerCuentasAsiento(data::Session& s, std::int16_t sucursal, std::int32_t numero) {
    return lectura(s).query(
        "SELECT * FROM IECTBPLANCUENTAS WHERE CTA_CODIGOCUENTA IN (SELECT ASD_CUENTAFISICA FROM "
        "IECTBASIENTODET "
        "WHERE ASD_SUCURSAL = ? AND ASD_NUMEROASIENTOINT = ?)",
        {db::Value(sucursal), db::Value(numero)});
}

db::RecordSet LeerModeloContable(data::Session& s, std::int32_t modelo) {
    return lectura(s).query(
        "SELECT ACT_CUENTAFISICA, ACT_DEBEHABER FROM IECTBANALISISCUENTASCTA WHERE ACT_CODIGO = ? ORDER BY "
        "ACT_CUENTAFISICA",
        {db::Value(modelo)});
}

// The parentheses round the two codes are needed: AND binds tighter than OR, so without them rows
// with the second code would come back from every branch and document.
db::RecordSet LeerDistribucionDocumento(data::Session& s, std::int16_t sucursal, std::int32_t id,
                                        const std::string& codigo1, const std::string& codigo2) {
    return lectura(s).query(
        "SELECT * FROM IETERCEROSCOMEP WHERE TEP_SUCURSAL = ? AND TEP_IDCOMPROBANTE = ? AND "
        "(TEP_CODIGOCOMPROBANTE = ? OR TEP_CODIGOCOMPROBANTE = ?)",
        {db::Value(sucursal), db::Value(id), db::Value(codigo1), db::Value(codigo2)});
}

// A null disabled flag counts as enabled. Null accounts are skipped, and the set merges accounts
// shared by several rows.
std::set<std::string> LeerCuentasExplotacion(data::Session& s) {
    std::set<std::string> cuentas;
    db::RecordSet rs = lectura(s).query(
        "SELECT EXC_IMPUTACION FROM EXPLOTACIONESCUENTA WHERE COALESCE(EXC_DESHABILITADO, 0) = 0");
    for (; !rs.eof(); rs.moveNext())
        if (!rs["EXC_IMPUTACION"].isNull()) cuentas.insert(rs["EXC_IMPUTACION"].toText());
    return cuentas;
}

}  // namespace accounting
