#include "catalogs/MFRMGrillaVendedores.h"

namespace catalogs {

namespace {

struct Figuras {
    const char* figura;
    const char* caption;
    const char* condicion;
};

constexpr Figuras kFiguras[] = {
    {"A", "Maestro de Asesores", "VEN_UENVENDEDOR = 0"},
    {"R", "Maestro de Responsables de Cuentas", "VEN_UENVENDEDOR = -1"},
    {"V", "Maestro de Vendedores", "VEN_UENVENDEDOR > 0"},
};

const Figuras* figura(const std::string& f) {
    for (const Figuras& k : kFiguras)
        if (f == k.figura) return &k;
    return nullptr;
}

}  // namespace

MFRMGrillaVendedores::MFRMGrillaVendedores(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaVendedores", "FSPRGrillaVendedores",
                     {.caption = "Maestro de Responsables de Cuentas",
                      .area = "SAR_SPRVENDEDORES",
                      .filasPagina = 13,
                      .ordenPorDefecto = "3¶VEN_RAZONSOCIAL²1¶VEN_UENVENDEDOR²2¶VEN_CODIGOVENDEDOR",
                      .columnas = {{"UEN", "VEN_UENVENDEDOR", 840, "INT", ""},
                                   {"Código", "VEN_CODIGOVENDEDOR", 1080, "INT", ""},
                                   {"Razon social", "VEN_RAZONSOCIAL", 4395, "TXT", ""}}}) {}

bool MFRMGrillaVendedores::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "LOC_UEN") {
        LOC_UEN = valor.isNull() ? std::int16_t{0} : valor.toInt16();
        return true;
    }
    if (nombre == "Figura") {
        Figura = valor.toText();
        return true;
    }
    return GrillaCatalogo::AsignarPropiedad(nombre, valor);
}

void MFRMGrillaVendedores::Presets() {
    GrillaCatalogo::Presets();
    s_.GLO_UenElegida = 0;
    s_.GLO_CodigoElegido = 0;
    const Figuras* f = figura(Figura);
    setCaption(f ? f->caption : "Maestro de Responsables de Cuentas");
}

lookups::ConsultaAyuda MFRMGrillaVendedores::Consulta() {
    lookups::ConsultaAyuda c{
        "SELECT VEN_UENVENDEDOR, VEN_CODIGOVENDEDOR, VEN_RAZONSOCIAL FROM MAESTROVENDEDORES"};
    CondicionDesde(c, "VEN_RAZONSOCIAL");
    if (LOC_UEN != 0) c.Donde("VEN_UENVENDEDOR = ?", {db::Value(LOC_UEN)});
    if (const Figuras* f = figura(Figura)) c.Donde(f->condicion);
    return c;
}

void MFRMGrillaVendedores::LeerFilaElegida() {
    s_.GLO_UenElegida = Entero16("VEN_UENVENDEDOR");
    s_.GLO_CodigoElegido = Entero("VEN_CODIGOVENDEDOR");
    s_.GLO_NombreElegido = Texto("VEN_RAZONSOCIAL");
}

}  // namespace catalogs
