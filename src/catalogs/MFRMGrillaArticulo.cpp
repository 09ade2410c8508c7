#include "catalogs/MFRMGrillaArticulo.h"

#include "platform/os/Text.h"

namespace catalogs {

MFRMGrillaArticulo::MFRMGrillaArticulo(data::Session& s)
    : GrillaArticulos(s, "MFRMGrillaArticulo", "FSPRGrillaArticulo", "Tabla de Artículos") {}

void MFRMGrillaArticulo::Presets() {
    GrillaArticulos::Presets();
    rubro_ = os::Trim(s_.GLO_RubroElegido);
}

lookups::ConsultaAyuda MFRMGrillaArticulo::Consulta() {
    lookups::ConsultaAyuda c = ConsultaTipo("A");
    if (!rubro_.empty()) c.Donde("ART_RUBRO = ?", {db::Value(rubro_)});
    return c;
}

}  // namespace catalogs
