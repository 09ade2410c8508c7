#include "catalogs/MFRMGrillaConceptoFacturacion.h"

namespace catalogs {

namespace {

struct Tipo {
    const char* tipo;
    const char* caption;
};

constexpr Tipo kTipos[] = {
    {"C", "Tabla de Conceptos de Facturación"},
    {"E", "Conceptos de Ingresos y Egresos de Explotación Propia"},
    {"P", "Tarifas de Servicio de Pesadas"},
    {"V", "Articulos No propios para Estadisticas de Venta"},
};

}  // namespace

MFRMGrillaConceptoFacturacion::MFRMGrillaConceptoFacturacion(data::Session& s)
    : GrillaArticulos(s, "MFRMGrillaConceptoFacturacion", "FSPRGrillaConceptoFacturacion",
                      "Tabla de Conceptos de Facturación") {}

bool MFRMGrillaConceptoFacturacion::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "FacturacionExplotacion") return GrillaArticulos::AsignarPropiedad(nombre, valor);
    FacturacionExplotacion = valor.toText();
    return true;
}

void MFRMGrillaConceptoFacturacion::Presets() {
    GrillaArticulos::Presets();
    for (const Tipo& t : kTipos)
        if (FacturacionExplotacion == t.tipo) setCaption(t.caption);
}

lookups::ConsultaAyuda MFRMGrillaConceptoFacturacion::Consulta() {
    return ConsultaTipo(FacturacionExplotacion);
}

}  // namespace catalogs
