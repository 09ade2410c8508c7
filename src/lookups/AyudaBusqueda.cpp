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

void AyudaBusqueda::CondicionDesde(ConsultaAyuda& c, const std::string& campo) const {
    const std::string texto = FTXTBuscar.text();
    if (!texto.empty()) c.Donde(campo + " >= ?", {db::Value(texto)});
}

void AyudaBusqueda::CondicionContiene(ConsultaAyuda& c, const std::string& campo) const {
    const std::string texto = os::Trim(FTXTBuscar.text());
    if (texto.empty()) return;
    c.Donde(conexion().dialect().likeInsensitive("UPPER(" + campo + ")"), {db::Value("%" + texto + "%")});
}

}  // namespace lookups
