/*
 * Converts between an accounting concept's two numbers and the text of its grid cell, reads
 * concept and account records, and picks a row's reference name. The reads share one connection
 * check and go through data::LeerEnCarga; callers pass the records they got to ReferenciaRenglon.
 */
#include "business/ConceptoContable.h"

#include "data/LecturasDeCarga.h"
#include "platform/db/Error.h"

#include <limits>

namespace business {

namespace {
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw db::Error(db::ErrorKind::Connection, "conexion no está abierta");
    return *s.conexion;
}

std::string nombre(const data::Recordset& rs, const char* columna) {
    // The tests run in this order because the column can be asked for only once the record set is
    // known to exist and stand on a row.
    if (!rs || rs->eof() || rs->bof() || !rs->hasColumn(columna)) return "";
    const db::Value& v = (*rs)[columna];
    return v.toText();
}
}  // namespace

std::string CodigoConceptoContable(const db::Value& grupo, const db::Value& concepto) {
    std::string g;
    if (!grupo.isNull()) {
        g = std::to_string(grupo.toInt32());
        if (g.size() < 2) g.insert(0, 2 - g.size(), '0');
    }
    return g + (concepto.isNull() ? "" : std::to_string(concepto.toInt32()));
}

bool PartesConceptoContable(const std::string& codigo, std::int16_t& grupo, std::int32_t& numero) {
    if (codigo.size() < 3 || codigo.find_first_not_of("0123456789") != std::string::npos) return false;
    long long n = 0;
    for (char c : codigo.substr(2)) {
        n = n * 10 + (c - '0');
        // Checking at each digit keeps `n` from overflowing on a very long text. The outputs are
        // assigned after the loop, so a refusal leaves them alone; "0312" gives group 3 and number
        // 12.
        if (n > std::numeric_limits<std::int32_t>::max()) return false;
    }
    grupo = static_cast<std::int16_t>((codigo[0] - '0') * 10 + (codigo[1] - '0'));
    numero = static_cast<std::int32_t>(n);
    return true;
}

db::RecordSet LeerConceptoContable(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                                   std::int32_t codigo) {
    return data::LeerEnCarga(
        lectura(s),
        "SELECT * FROM IECONCONTABLES WHERE CCT_SUCURSAL = ? AND CCT_GRUPOCONTABLE = ? AND CCT_CODIGO = ?",
        {db::Value(sucursal), db::Value(grupo), db::Value(codigo)});
}

db::RecordSet LeerCuentaPlan(data::Session& s, const std::string& cuenta) {
    return data::LeerEnCarga(lectura(s), "SELECT * FROM IECTBPLANCUENTAS WHERE CTA_CODIGOCUENTA = ?",
                             {db::Value(cuenta)});
}

std::string ReferenciaRenglon(bool conConcepto, const data::Recordset& concepto,
                              const data::Recordset& cuenta) {
    // A concept row without a name stays blank; it does not fall back to the account's name.
    return conConcepto ? nombre(concepto, "CCT_DENOMINACION") : nombre(cuenta, "CTA_DENOMINACION");
}

}  // namespace business
