#include "catalogs/MFRMGrillaCodigopostal.h"

#include "platform/os/Text.h"

namespace catalogs {

MFRMGrillaCodigopostal::MFRMGrillaCodigopostal(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaCodigopostal", "FSPRGrillaCodigoPostal",
                     {.caption = "Tabla de Códigos Postales",
                      .area = "SAR_SPRCODIGOPOSTAL",
                      .filasPagina = 13,
                      .ordenPorDefecto = "3¶CPT_DESCRIPCION²1¶CPT_CODIGO",
                      .columnas = {{"Código", "CPT_CODIGO", 900, "INT", ""},
                                   {"Código Postal", "CPT_CODIGOOFICIAL", 1350, "TXT", ""},
                                   {"Descripción", "CPT_DESCRIPCION", 4620, "TXT", ""},
                                   {"Teled.", "CPT_CODIGOTELEDISCADO", 900, "TXT", ""},
                                   {"Provincia", "PCI_DESCRIPCION", 2400, "TXT", ""}}}) {}

bool MFRMGrillaCodigopostal::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "CodPostal") return GrillaCatalogo::AsignarPropiedad(nombre, valor);
    CodPostal = valor.toText();
    return true;
}

void MFRMGrillaCodigopostal::Presets() {
    GrillaCatalogo::Presets();
    // The rows of the caller's official code are what the user chooses among: listed at once.
    if (!os::Trim(CodPostal).empty()) EnfocarGrilla();
}

lookups::ConsultaAyuda MFRMGrillaCodigopostal::Consulta() {
    lookups::ConsultaAyuda c{
        "SELECT CPT_CODIGO, CPT_CODIGOOFICIAL, CPT_DESCRIPCION, CPT_CODIGOTELEDISCADO, CPT_PROVINCIA, "
        "PCI_DESCRIPCION FROM CODIGOPOSTAL LEFT JOIN PROVINCIAS ON PCI_CODIGO = CPT_PROVINCIA"};
    CondicionDesde(c, "CPT_DESCRIPCION");
    if (const std::string oficial = os::Trim(CodPostal); !oficial.empty())
        c.Donde("CPT_CODIGOOFICIAL = ?", {db::Value(oficial)});
    return c;
}

void MFRMGrillaCodigopostal::LeerFilaElegida() {
    s_.GLO_CodigoPostalElegido = Entero16("CPT_CODIGO");
    s_.GLO_CodigoOficialElegido = Texto("CPT_CODIGOOFICIAL");
    s_.GLO_DescripcionElegida = Texto("CPT_DESCRIPCION");
    s_.GLO_TelediscadoElegido = Texto("CPT_CODIGOTELEDISCADO");
    s_.GLO_ProvinciaElegida = Entero16("CPT_PROVINCIA");
}

void MFRMGrillaCodigopostal::CerrarRecordsets() {
    CodPostal.clear();
}

}  // namespace catalogs
