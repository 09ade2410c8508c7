/*
 * Adds one search field to the shared list dialog and turns its text into a bound condition for
 * the dialog's query. The two rules are free functions that take any text; the member versions
 * pass them what FTXTBuscar holds at the moment the query is built.
 */
#include "lookups/AyudaBusqueda.h"

#include "platform/os/Text.h"

namespace lookups {

AyudaBusqueda::AyudaBusqueda(data::Session& s, const std::string& formulario, const std::string& grilla,
                             DisenoAyuda diseno)
    : Ayuda(s, formulario, grilla, std::move(diseno)) {
    SCMDBuscar.setCaption("B&uscar :");
    SCMDBuscar.setTabStop(false);
    SCMDBuscar.setLayoutRow(1);
    FTXTBuscar.setTabIndex(kTabCampos);
    FTXTBuscar.setLayoutRow(1);
    SCMDBuscar.onClick = [this] { FTXTBuscar.setFocus(); };
}

void AyudaBusqueda::Presets() {
    FTXTBuscar.setText("");
}

void CondicionDesde(ConsultaAyuda& c, const std::string& campo, const std::string& texto) {
    // Blanks count here: a single blank is a text and adds a condition, while the rule below drops
    // it.
    if (!texto.empty()) c.Donde(campo + " >= ?", {db::Value(texto)});
}

void CondicionContiene(ConsultaAyuda& c, const db::Connection& conexion, const std::string& campo,
                       const std::string& texto) {
    const std::string recortado = os::Trim(texto);
    if (recortado.empty()) return;
    // Only the column is upper-cased here; the case of the text is left to likeInsensitive. " rio
    // " binds "%rio%".
    c.Donde(conexion.dialect().likeInsensitive("UPPER(" + campo + ")"), {db::Value("%" + recortado + "%")});
}

void AyudaBusqueda::CondicionDesde(ConsultaAyuda& c, const std::string& campo) const {
    lookups::CondicionDesde(c, campo, FTXTBuscar.text());
}

void AyudaBusqueda::CondicionContiene(ConsultaAyuda& c, const std::string& campo) const {
    lookups::CondicionContiene(c, conexion(), campo, FTXTBuscar.text());
}

}  // namespace lookups
