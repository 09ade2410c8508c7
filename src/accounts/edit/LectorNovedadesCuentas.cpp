/*
 * Runs the queries behind the account edit form and turns rows into plain values, small structs or
 * list entries. Each function goes through one shared helper on the session's ordinary connection
 * and keeps no state between calls. Lookups tell a missing row from an empty text by returning
 * nullopt, except where a plain string or a flag is enough.
 */
#include "accounts/edit/LectorNovedadesCuentas.h"

#include "business/CodigosPostales.h"
#include "platform/os/Text.h"
#include "platform/ui/Edit.h"

namespace accounts {

namespace {

// The single path to the database for this code. Callers use the result straight away without
// moveFirst, relying on the set being positioned on its first row.
db::RecordSet leer(data::Session& s, const std::string& sql, const db::Params& p = {}) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, p);
    return rs;
}

// Null becomes 0 here, so use it only where the caller need not tell the two apart.
std::int16_t entero16(const db::Value& v) {
    return v.isNull() ? std::int16_t{0} : v.toInt16();
}

}  // namespace

// The registry state comes from a subselect instead of a join, so an account with several registry
// rows still yields one row, and one with none is still found. Rows without an update date are
// left out, as they could not be ranked as latest.
std::optional<db::RecordSet> LeerCuentaEdicion(data::Session& s, std::int16_t uen, std::int32_t codigo) {
    db::RecordSet rs =
        leer(s,
             "SELECT (SELECT R.M23_SITUACION FROM MAESTROCUENTASRG2300 R WHERE R.M23_CUIT = M.MAE_DNICUIT "
             "AND R.M23_FECHAACTUREGISTRO IS NOT NULL ORDER BY R.M23_FECHAACTUREGISTRO DESC LIMIT 1) AS "
             "ESTADOREGISTRO, M.* FROM MAESTROCUENTAS M WHERE M.MAE_CODIGOUEN = ? AND M.MAE_CODIGO = ?",
             {db::Value(uen), db::Value(codigo)});
    if (rs.eof()) return std::nullopt;
    return rs;
}

std::optional<CodigoPostalCuenta> LeerCodigoPostal(data::Session& s, std::int16_t codigo) {
    db::RecordSet rs = leer(
        s,
        "SELECT CPT_CODIGO, CPT_CODIGOOFICIAL, CPT_DESCRIPCION, CPT_CODIGOTELEDISCADO, CPT_PROVINCIA, "
        "CPT_LOCALIDAD3789, CPT_PARTIDO3789, CPT_CODIGOSAGPYA, PCI_DESCRIPCION, LOC_DESCRIPCION, "
        "PTD_DESCRIPCION "
        "FROM CODIGOPOSTAL LEFT JOIN PROVINCIAS ON PCI_CODIGO = CPT_PROVINCIA LEFT JOIN LOCALIDADESONCCA ON "
        "LOC_CODIGO = CPT_LOCALIDAD3789 LEFT JOIN PARTIDOSONCCA ON PTD_CODIGO = CPT_PARTIDO3789 WHERE "
        "CPT_CODIGO = ?",
        {db::Value(codigo)});
    if (rs.eof()) return std::nullopt;
    CodigoPostalCuenta cp;
    cp.codigo = rs["CPT_CODIGO"].toInt16();
    cp.oficial = os::Trim(rs["CPT_CODIGOOFICIAL"].toText());
    cp.ciudad = rs["CPT_DESCRIPCION"].toText();
    cp.provincia = rs["PCI_DESCRIPCION"].toText();
    cp.codigoProvincia = entero16(rs["CPT_PROVINCIA"]);
    // Only a null becomes "0"; a stored blank text is trimmed and stays empty.
    cp.telediscado =
        rs["CPT_CODIGOTELEDISCADO"].isNull() ? "0" : os::Trim(rs["CPT_CODIGOTELEDISCADO"].toText());
    // These stay as database values so that a null remains distinct from a code 0.
    cp.localidad3789 = rs["CPT_LOCALIDAD3789"];
    cp.partido3789 = rs["CPT_PARTIDO3789"];
    cp.sagpya = rs["CPT_CODIGOSAGPYA"];
    cp.localidadOncca = rs["LOC_DESCRIPCION"].toText();
    cp.partidoOncca = rs["PTD_DESCRIPCION"].toText();
    return cp;
}

// Returns a list because several postal codes may share one official code; an empty list means no
// match. The condition's text and its values come from the same call and must be passed on
// together, so that the placeholders match.
std::vector<std::int16_t> BuscarCodigoPostalOficial(data::Session& s, const std::string& oficial) {
    const business::CondicionCodigoOficial donde = business::CondicionOficial(oficial);
    db::RecordSet rs = leer(
        s, "SELECT CPT_CODIGO FROM CODIGOPOSTAL WHERE " + donde.sql + " ORDER BY CPT_CODIGO", donde.valores);
    std::vector<std::int16_t> out;
    for (; !rs.eof(); rs.moveNext()) out.push_back(rs[0].toInt16());
    return out;
}

std::string NombreProvincia(data::Session& s, std::int16_t provincia) {
    db::RecordSet rs =
        leer(s, "SELECT PCI_DESCRIPCION FROM PROVINCIAS WHERE PCI_CODIGO = ?", {db::Value(provincia)});
    return rs.eof() ? std::string() : rs[0].toText();
}

// With locality 12 named Rosario and no district, the result is "Loc: (12)-Rosario    //    Part:
// ()-"; the labels and brackets stay even when the values are missing.
std::string TextoDatosOncca(const CodigoPostalCuenta& cp) {
    return "Loc: (" + cp.localidad3789.toText() + ")-" + cp.localidadOncca + "    //    Part: (" +
           cp.partido3789.toText() + ")-" + cp.partidoOncca;
}

// An account whose stored name is blank still returns a value, so callers can use nullopt as the
// test for existence.
std::optional<std::string> NombreCuenta(data::Session& s, std::int16_t uen, std::int32_t codigo) {
    db::RecordSet rs =
        leer(s, "SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
             {db::Value(uen), db::Value(codigo)});
    if (rs.eof()) return std::nullopt;
    return rs[0].toText();
}

bool ExisteUen(data::Session& s, std::int16_t uen) {
    return !leer(s, "SELECT UEN_CODIGO FROM UEN WHERE UEN_CODIGO = ?", {db::Value(uen)}).eof();
}

std::optional<std::string> DescripcionAgrupacion(data::Session& s, std::int32_t codigo) {
    db::RecordSet rs =
        leer(s, "SELECT AGP_DESCRIPCION FROM AGRUPACIONES WHERE AGP_CODIGO = ?", {db::Value(codigo)});
    if (rs.eof()) return std::nullopt;
    return rs[0].toText();
}

std::optional<std::string> NombreVendedor(data::Session& s, std::int16_t uen, std::int32_t codigo) {
    db::RecordSet rs = leer(
        s,
        "SELECT VEN_RAZONSOCIAL FROM MAESTROVENDEDORES WHERE VEN_UENVENDEDOR = ? AND VEN_CODIGOVENDEDOR = ?",
        {db::Value(uen), db::Value(codigo)});
    if (rs.eof()) return std::nullopt;
    return rs[0].toText();
}

// When several accounts hold the document, the ordering makes the answer repeatable: the lowest
// UEN wins, then the lowest account code.
std::optional<CuentaDocumento> ExisteDocumentoEnOtraCuenta(data::Session& s, std::int16_t tipo,
                                                           const std::string& numero) {
    db::RecordSet rs =
        leer(s,
             "SELECT MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE "
             "MAE_CODIGOIDENTIFICACION = ? AND MAE_DNICUIT = ? ORDER BY MAE_CODIGOUEN, MAE_CODIGO",
             {db::Value(tipo), db::Value(numero)});
    if (rs.eof()) return std::nullopt;
    return CuentaDocumento{rs[0].toInt16(), rs[1].toInt32(), rs[2].toText()};
}

bool GeneraArchivosDN3789(data::Session& s) {
    db::RecordSet rs =
        leer(s, "SELECT PAR_DN3789_ARCHIVOS_A_GENERAR FROM PARAMETROSGRALES WHERE PAR_REGISTRO = ?",
             {db::Value(1)});
    // The position of the "1" does not matter: "0010" gives true and "0000" false. A missing
    // parameter row also gives false.
    return !rs.eof() && rs[0].toText().find('1') != std::string::npos;
}

std::vector<ItemLista> TasasImpuesto(data::Session& s, std::int16_t impuesto) {
    db::RecordSet rs = leer(
        s,
        "SELECT ITO_CODIGO, ITO_PORCENTAJE FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = ? ORDER BY ITO_CODIGO",
        {db::Value(impuesto)});
    std::vector<ItemLista> out;
    for (; !rs.eof(); rs.moveNext()) {
        const db::Value& p = rs["ITO_PORCENTAJE"];
        // A null rate is listed as zero instead of being dropped, so its code can still be
        // selected.
        std::string texto = ui::formatNumber(p.isNull() ? "0" : ui::canonicalNumber(p.toText()), 2, false);
        // Pads on the left so that the rates line up: a five-character rate such as 21.00 gets one
        // space, and a text already longer than six is kept whole.
        if (texto.size() < 6) texto.insert(0, 6 - texto.size(), ' ');
        out.push_back({texto + " %", rs["ITO_CODIGO"].toInt16()});
    }
    return out;
}

// The concept appears both in the visible text and as the entry's code, so a selection can be
// resolved without parsing the text.
std::vector<ItemLista> ConceptosGanancias(data::Session& s) {
    db::RecordSet rs = leer(s,
                            "SELECT GNO_CONCEPTO, GNO_DENOMINACION FROM IEGANNORMALES WHERE GNO_CONCEPTO < "
                            "100 ORDER BY GNO_CONCEPTO");
    std::vector<ItemLista> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back({rs[0].toText() + " - " + os::Trim(rs[1].toText()), rs[0].toInt16()});
    return out;
}

// Columns are read by position, so the query must select the code first and the text second. It
// runs without bound values and must therefore arrive complete, including its ordering. A null
// code becomes 0.
std::vector<ItemLista> ItemsTabla(data::Session& s, const std::string& consulta) {
    db::RecordSet rs = leer(s, consulta);
    std::vector<ItemLista> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back({rs[1].toText(), rs[0].isNull() ? 0L : long{rs[0].toInt32()}});
    return out;
}

}  // namespace accounts
