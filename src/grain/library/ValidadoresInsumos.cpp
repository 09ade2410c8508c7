/*
 * Finds a billing concept by input type and three-part code, leaving lookup and messages to the
 * shared catalogue validator.
 */
#include "grain/library/ValidadoresInsumos.h"

#include "business/ValidadoresCodigo.h"

namespace grain {

bool ValidarConceptoInsumo(data::Session& s, const std::string& rubro, const std::string& subrubro,
                           std::int32_t articulo, std::string_view modo, const std::string& tipoInsumo,
                           db::RecordSet& rs) {
    constexpr const char* kSql =
        "SELECT * FROM ARTICULOS WHERE ART_TIPOINSUMO = ? AND ART_RUBRO = ? AND "
        "ART_SUBRUBRO = ? AND ART_ARTICULO = ?";
    // Values follow the order of the question marks, input type first; the chosen key below must
    // match it.
    const db::Params clave{db::Value(tipoInsumo), db::Value(rubro), db::Value(subrubro), db::Value(articulo)};
    // The lookup starts on the typed rubro.
    if (modo != "L") s.GLO_RubroElegido = rubro;
    return business::ValidarCodigoCatalogo(
        s, kSql, clave, modo, "MFRMGrillaConceptoFacturacion",
        [&] {
            // Built when called, so it reads the globals after the choice; a list made beforehand
            // would hold the older values.
            return db::Params{db::Value(tipoInsumo), db::Value(s.GLO_RubroElegido),
                              db::Value(s.GLO_SubrubroElegido), db::Value(s.GLO_ArticuloElegido)};
        },
        "No asigna Concepto", rs, {{"FacturacionExplotacion", db::Value(tipoInsumo)}});
}

}  // namespace grain
