/*
 * Reads the instalments and the withholding entries of the voucher held in the session's document
 * globals. Instalments are matched in SQL on eight key columns. Withholding entries store most of
 * that key packed in one text, so they are read by type and code and then filtered in memory
 * against the tail built by ColaClaveMovimiento.
 */
#include "accounts/due_dates/LectorVencimientos.h"

#include "platform/os/Text.h"

#include <cstdio>

namespace accounts {

namespace {

using db::Value;

// The eight placeholders are filled by position from claveComprobante, so both must change
// together. The leading blank separates it from the table name.
constexpr const char* kCondicionComprobante =
    " WHERE DEU_TIPOCONCTACTE = ? AND DEU_CONCEPTOCTACTE = ? AND DEU_LETRACBANTE = ? AND "
    "DEU_PUNTOVENTACBANTE = ? AND DEU_NUMEROCBANTE = ? AND DEU_FECHACBANTE = ? AND DEU_CODIGOUEN = ? AND "
    "DEU_CODIGOMAE = ?";

// The date goes without its time of day, which would otherwise defeat the equality test.
db::Params claveComprobante(const data::Session& s) {
    return {Value(s.GLO_TipoComprobante),      Value(s.GLO_CodigoComprobante),
            Value(s.GLO_LetraComprobante),     Value(s.GLO_SucursalComprobante),
            Value(s.GLO_NumeroComprobante),    Value(s.GLO_FechaComprobante.dateOnly()),
            Value(s.GLO_UenCuentaComprobante), Value(s.GLO_CodigoCuentaComprobante)};
}

db::RecordSet leer(data::Session& s, const std::string& sql, const db::Params& p) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, p);
    return rs;
}

}  // namespace

db::RecordSet LeerCuotasComprobante(data::Session& s) {
    return leer(s, std::string("SELECT * FROM IECTASCTES") + kCondicionComprobante + " ORDER BY DEU_CUOTA",
                claveComprobante(s));
}

db::RecordSet LeerVencimientosComprobante(data::Session& s) {
    return leer(
        s,
        std::string("SELECT DEU_CUOTA, DEU_FECHADEUDA, DEU_IMPORTELOCAL, DEU_IMPORTEMONEDA FROM IECTASCTES") +
            kCondicionComprobante + " ORDER BY DEU_CUOTA",
        claveComprobante(s));
}

std::string ColaClaveMovimiento(const data::Session& s) {
    char t[64];
    // The added blank holds the letter's place when it is empty. Letter "A", point of sale 3,
    // number 1234, UEN 1 and account 250 give "A00030000123401000250", then eight date digits: 29
    // characters. The widths are minimums, so a larger value lengthens the tail.
    std::snprintf(t, sizeof t, "%.1s%04d%08d%02d%06d%s", (s.GLO_LetraComprobante + " ").c_str(),
                  static_cast<int>(s.GLO_SucursalComprobante), static_cast<int>(s.GLO_NumeroComprobante),
                  static_cast<int>(s.GLO_UenCuentaComprobante),
                  static_cast<int>(s.GLO_CodigoCuentaComprobante),
                  s.GLO_FechaComprobante.valid() ? s.GLO_FechaComprobante.yyyymmdd().c_str() : "00000000");
    return t;
}

db::RecordSet LeerRetencionesComprobante(data::Session& s) {
    // The tail is compared here, not in SQL: a key of another length on one row fails only that row.
    db::RecordSet todas =
        leer(s,
             "SELECT PRR_CLAVEMOVIMIENTO, PRR_FECHAVENCIMIENTO, PRR_TIPCOMRETENCION, "
             "PRR_CODCOMRETENCION FROM IETIPOSENTRETEN WHERE PRR_TIPOCONCTACTE = ? AND "
             "PRR_CONCEPTOCTACTE = ?",
             {Value(os::Trim(s.GLO_TipoComprobante)), Value(os::Trim(s.GLO_CodigoComprobante))});
    const std::string cola = ColaClaveMovimiento(s);
    // The tail is captured by value because the filter leaves with the returned set. The size test
    // comes first, since the unsigned subtraction would wrap on a shorter key.
    todas.setFilter([cola](const db::RecordSet& r) {
        const std::string clave = os::Trim(r["PRR_CLAVEMOVIMIENTO"].toText());
        return clave.size() >= cola.size() &&
               clave.compare(clave.size() - cola.size(), cola.size(), cola) == 0;
    });
    // Places the set on the first row that passes the filter.
    todas.moveFirst();
    return todas;
}

}  // namespace accounts
