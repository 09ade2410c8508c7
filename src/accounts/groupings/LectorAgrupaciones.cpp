/*
 * Runs the grouping queries and turns their rows into plain structs, pairs, counts or flags. The
 * readers pass SQL and bound values to `leer`, and two shared converters walk the rows by column
 * position, so the column order of a SELECT is part of its contract. Nothing is cached: each call
 * queries the database again.
 */
#include "accounts/groupings/LectorAgrupaciones.h"

#include "platform/os/Text.h"
#include "treasury/library/Lectura.h"

namespace accounts {

namespace {

db::RecordSet leer(data::Session& s, const char* sql, const db::Params& p = {}) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, p);
    return rs;
}

// Columns are taken by position: type, code, name. Type and code are trimmed so that the text
// joined by Texto splits back into the same values in DeTexto.
std::vector<ComprobanteAgrupacion> comprobantes(db::RecordSet rs) {
    std::vector<ComprobanteAgrupacion> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back({os::Trim(rs[0].toText()), os::Trim(rs[1].toText()), os::Trim(rs[2].toText())});
    return out;
}

// `conFlag` is tested before rs[2] is touched, because the query of TodasLasAgrupaciones has only
// two columns. With the flag column, null or 0 gives an enabled grouping.
std::vector<AgrupacionCuenta> agrupaciones(db::RecordSet rs, bool conFlag) {
    std::vector<AgrupacionCuenta> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back({rs[0].toInt32(), rs[1].toText(), conFlag && rs[2].toInt32Or(0) != 0});
    return out;
}

}  // namespace

std::string ComprobanteAgrupacion::Texto() const {
    return tipo + "-" + codigo + "-" + denominacion;
}

// "FC-12-Nota-B" gives type "FC", code "12" and name "Nota-B", since only the first two dashes
// separate. "FC-12" leaves the name empty, and a text without a dash gives three empty fields. A
// type or code that itself holds a dash would not survive the round trip through Texto.
ComprobanteAgrupacion ComprobanteAgrupacion::DeTexto(const std::string& item) {
    ComprobanteAgrupacion c;
    const std::size_t a = item.find('-');
    if (a == std::string::npos) return c;
    const std::size_t b = item.find('-', a + 1);
    c.tipo = os::Trim(item.substr(0, a));
    // With dashes at 2 and 5, as in "FC-12-Nota", the code starts at 3 and is 5 - 2 - 1 = 2
    // characters long.
    c.codigo = os::Trim(item.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1));
    if (b != std::string::npos) c.denominacion = item.substr(b + 1);
    return c;
}

db::RecordSet LeerAgrupacion(data::Session& s, std::int32_t codigo) {
    return leer(s, "SELECT * FROM AGRUPACIONES WHERE AGP_CODIGO = ?", {db::Value(codigo)});
}

bool CuentaContableConAsientos(data::Session& s, const std::string& cuenta) {
    // A live entry holds the empty date as its deletion date.
    const treasury::Condicion vivo = treasury::fechaIgual("ASE_FECHABAJA", "19000101");
    db::Params p{db::Value(cuenta)};
    // The values follow the order of the question marks: the account first, then those of `vivo`,
    // whose SQL is appended at the end of the WHERE.
    p.insert(p.end(), vivo.valores.begin(), vivo.valores.end());
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT COUNT(*) AS CANTIDADREG FROM IECTBASIENTODET INNER JOIN IECTBASIENTO ON ASE_SUCURSAL = "
        "ASD_SUCURSAL AND ASE_NUMEROASIENTOINT = ASD_NUMEROASIENTOINT WHERE ASD_CUENTAFISICA = ? AND " +
            vivo.sql,
        p);
    return !rs.eof() && rs[0].toInt32Or(0) > 0;
}

std::string DenominacionCuentaContable(data::Session& s, const std::string& cuenta) {
    db::RecordSet rs = leer(s, "SELECT CTA_DENOMINACION FROM IECTBPLANCUENTAS WHERE CTA_CODIGOCUENTA = ?",
                            {db::Value(cuenta)});
    return rs.eof() ? std::string() : rs[0].toText();
}

std::vector<std::pair<std::int32_t, std::string>> LeerVisiones(data::Session& s) {
    std::vector<std::pair<std::int32_t, std::string>> out;
    for (db::RecordSet rs = leer(s,
                                 "SELECT CCC_CODIGOCTACTE, CCC_DENOMINACION FROM IECTACTECODIGOS ORDER BY "
                                 "CCC_TIPOENTIDAD, CCC_CODIGOCTACTE");
         !rs.eof(); rs.moveNext())
        out.emplace_back(rs[0].toInt32(), rs[1].toText());
    return out;
}

// The join drops an enabled voucher whose type and code have no row in IETCOMPROBTCODIGO, as there
// is no name to show for it.
std::vector<ComprobanteAgrupacion> ComprobantesHabilitados(data::Session& s, std::int32_t agrupacion) {
    return comprobantes(
        leer(s,
             "SELECT ACO_TIPO, ACO_CODIGO, TCC_DENOMINACION FROM IECTACTEAGRCCOD, IETCOMPROBTCODIGO "
             "WHERE ACO_CODIGOAGP = ? AND ACO_TIPO = TCC_TIPO AND ACO_CODIGO = TCC_CODIGO ORDER BY "
             "ACO_TIPO, ACO_CODIGO",
             {db::Value(agrupacion)}));
}

// A null TCC_INHABILITADO counts as not disabled, so it needs its own test beside the 0.
std::vector<ComprobanteAgrupacion> ComprobantesDisponibles(data::Session& s) {
    return comprobantes(
        leer(s,
             "SELECT TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION FROM IETCOMPROBTCODIGO WHERE "
             "(TCC_INHABILITADO IS NULL OR TCC_INHABILITADO = 0) AND TCC_TIPOENTIDAD = 1 ORDER BY "
             "TCC_TIPO, TCC_CODIGO"));
}

// Associations marked as disabled are counted too.
std::int32_t CuentasConAgrupacion(data::Session& s, std::int32_t agrupacion) {
    db::RecordSet rs =
        leer(s, "SELECT COUNT(ACU_CODIGOAGP) AS CANT FROM AGRUPACIONESCUENTA WHERE ACU_CODIGOAGP = ?",
             {db::Value(agrupacion)});
    return rs.eof() ? 0 : rs[0].toInt32Or(0);
}

// The third column is the disabled flag, hence the `true` passed to the converter. An association
// whose code is missing from AGRUPACIONES is not listed.
std::vector<AgrupacionCuenta> AgrupacionesDeCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    return agrupaciones(
        leer(s,
             "SELECT ACU_CODIGOAGP, AGP_DESCRIPCION, COALESCE(ACU_DESHABILITADO, 0) AS "
             "ACU_DESHABILITADO FROM AGRUPACIONESCUENTA, AGRUPACIONES WHERE ACU_CODIGOUEN = ? AND "
             "ACU_CODIGOMAE = ? AND ACU_CODIGOAGP = AGP_CODIGO ORDER BY AGP_DESCRIPCION",
             {db::Value(uen), db::Value(cuenta)}),
        true);
}

std::vector<AgrupacionCuenta> TodasLasAgrupaciones(data::Session& s) {
    return agrupaciones(
        leer(s, "SELECT AGP_CODIGO, AGP_DESCRIPCION FROM AGRUPACIONES ORDER BY AGP_DESCRIPCION"), false);
}

// The values are bound as grouping, account, business unit, following the SQL and not the
// parameter order. One row in IECTASCTES is enough for true.
bool TieneVencimientosAgrupacion(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                 std::int32_t agrupacion) {
    db::RecordSet rs =
        leer(s,
             "SELECT COUNT(DEU_AGRUPACION) AS CANTIDAD FROM IECTASCTES WHERE DEU_AGRUPACION = ? AND "
             "DEU_CODIGOMAE = ? AND DEU_CODIGOUEN = ?",
             {db::Value(agrupacion), db::Value(cuenta), db::Value(uen)});
    return !rs.eof() && rs[0].toInt32Or(0) > 0;
}

}  // namespace accounts
