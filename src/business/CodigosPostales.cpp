/*
 * Resolves a typed official code to one row of CODIGOPOSTAL and leaves it in the session's
 * chosen-row globals. CondicionOficial builds the SQL text with its bound values, and
 * ElegirCodigoPostalOficial runs it and decides by the row count. A single row is copied by
 * tomarFila; otherwise the selection window opens and reports its choice through the same globals.
 */
#include "business/CodigosPostales.h"

#include "business/ValidadoresCodigo.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <string>

namespace business {

namespace {

void tomarFila(data::Session& s, const db::RecordSet& rs) {
    s.GLO_CodigoPostalElegido = rs["CPT_CODIGO"].toInt16();
    s.GLO_CodigoOficialElegido = rs["CPT_CODIGOOFICIAL"].toText();
    s.GLO_DescripcionElegida = rs["CPT_DESCRIPCION"].toText();
    s.GLO_TelediscadoElegido = rs["CPT_CODIGOTELEDISCADO"].toText();
    // A row without a province stores 0, so the province of an earlier choice does not linger.
    s.GLO_ProvinciaElegida = rs["CPT_PROVINCIA"].isNull() ? std::int16_t{0} : rs["CPT_PROVINCIA"].toInt16();
}

bool sonCuatroDigitos(const std::string& t) {
    return t.size() == 4 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

CondicionCodigoOficial CondicionOficial(std::string_view codigoOficial, const char* columna) {
    const std::string oficial = os::asciiUpper(os::Trim(std::string(codigoOficial)));
    const std::string c(columna);
    if (!sonCuatroDigitos(oficial)) return {c + " = ?", {db::Value(oficial)}};
    // The outer parentheses keep the OR whole when a caller joins more conditions with AND. For
    // "S2600AAB", SUBSTR from position 2 gives "2600" and the first letter falls between A and Z.
    return {
        "(" + c + " = ? OR (SUBSTR(" + c + ", 2, 4) = ? AND SUBSTR(" + c + ", 1, 1) BETWEEN 'A' AND 'Z'))",
        {db::Value(oficial), db::Value(oficial)}};
}

bool ElegirCodigoPostalOficial(data::Session& s, std::string_view codigoOficial) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    const std::string oficial = os::Trim(std::string(codigoOficial));
    const CondicionCodigoOficial donde = CondicionOficial(oficial);
    db::RecordSet rs = s.conexion->query(
        "SELECT CPT_CODIGO, CPT_CODIGOOFICIAL, CPT_DESCRIPCION, CPT_CODIGOTELEDISCADO, CPT_PROVINCIA FROM "
        "CODIGOPOSTAL WHERE " +
            donde.sql + " ORDER BY CPT_CODIGO",
        donde.valores);
    const int filas = rs.recordCount();
    if (filas == 1) {
        tomarFila(s, rs);
        return true;
    }
    std::vector<forms::PropiedadApertura> propiedades;
    if (filas > 1) propiedades.emplace_back("CodPostal", db::Value(oficial));
    // Nothing chosen yet: a lookup that closes without a choice leaves code 0.
    s.GLO_CodigoPostalElegido = 0;
    AbrirAyudaSeleccion(s, "MFRMGrillaCodigopostal", std::move(propiedades));
    // The window's outcome is read back from the global, which is why it was zeroed before
    // opening.
    return s.GLO_CodigoPostalElegido != 0;
}

}  // namespace business
