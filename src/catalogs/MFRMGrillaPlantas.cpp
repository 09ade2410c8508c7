#include "catalogs/MFRMGrillaPlantas.h"

#include "business/ValidadoresCodigo.h"
#include "documents/catalog/BanderaTemporal.h"
#include "platform/os/Text.h"

namespace catalogs {

MFRMGrillaPlantas::MFRMGrillaPlantas(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaPlantas", "FSPRPlantas",
                     {.caption = "Tabla de Plantas",
                      .area = "SAR_SPRPLANTAS",
                      .filasPagina = 13,
                      .ordenPorDefecto = "2¶PTA_DESCRIPCION²1¶PTA_CODIGO",
                      .columnas = {{"Código", "PTA_CODIGO", 1275, "INT", ""},
                                   {"Descripción", "PTA_DESCRIPCION", 4395, "TXT", ""},
                                   {"Tipo", "PTA_TIPOTEXTO", 1100, "TXT", ""}}}) {
    Edicion({.formulario = "MFRMNovedadesPlantas", .agregarEnSeleccion = true});
    ListaVacia("No Hay Registros para Visualizar\rDebe Actualizar esta Tabla", ui::msg::Exclamation);
    SCMDUEN.setCaption("U&EN:");
    SCMDUEN.setLayoutRow(0);
    FPLIUENPlanta.setLayoutRow(0);
    FPLIUENPlanta.setTabIndex(0);
    FPLIUENPlanta.setMaxLength(5);
    FTXTDescripcionUEN.setLayoutRow(0);
    FTXTDescripcionUEN.setReadOnly(true);
    FTXTDescripcionUEN.setTabStop(false);
    FTXTDescripcionUEN.setWidthChars(30);
    SCMDCerrar.setCausesValidation(false);

    SCMDUEN.onClick = [this] { FPLIUENPlanta.setFocus(); };
    FPLIUENPlanta.onValidate = [this](bool& cancel) { FPLIUENPlanta_Validate(cancel); };
    // In selection mode a plant is added once: Agregar stays disabled afterwards, saved or not.
    auto agregar = SCMDAgregar.onClick;
    SCMDAgregar.onClick = [this, agregar] {
        agregar();
        if (EnModoSeleccion()) SCMDAgregar.setEnabled(false);
    };
}

bool MFRMGrillaPlantas::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "FPLIUENPlanta" || nombre == "Uen") {
        uenPreset_ = valor.toText();
        return true;
    }
    return GrillaCatalogo::AsignarPropiedad(nombre, valor);
}

void MFRMGrillaPlantas::Presets() {
    // Maintenance lists the process UEN's plants; a lookup the caller's UEN.
    FPLIUENPlanta.setText(EnModoSeleccion() ? uenPreset_ : std::to_string(s_.GLO_UenProceso));
    // Only the name: the UEN lookup opens when the user leaves the box, not for the caller's preset.
    db::RecordSet rs;
    FTXTDescripcionUEN.setText(business::ValidarUen(s_, Uen(), "L", "", rs) ? rs["UEN_NOMBRE"].toText() : "");
    GrillaCatalogo::Presets();
}

std::int16_t MFRMGrillaPlantas::Uen() const {
    const std::string t = os::Trim(FPLIUENPlanta.text());
    try {
        return t.empty() ? std::int16_t{0} : static_cast<std::int16_t>(std::stoi(t));
    } catch (const std::exception&) {
        return 0;
    }
}

// The UEN's name; a UEN that does not exist is chosen in the UEN lookup.
void MFRMGrillaPlantas::FPLIUENPlanta_Validate(bool&) {
    if (!LOC_FocoHabilitado) return;
    BanderaTemporal ocupado(LOC_FocoHabilitado, false);
    forms::ConManejoError(host(), false, [&] {
        db::RecordSet rs;
        if (business::ValidarUen(s_, Uen(), "L", "", rs)) {
            FTXTDescripcionUEN.setText(rs["UEN_NOMBRE"].toText());
            return true;
        }
        const std::string modo = s_.GLO_Modo;
        business::AbrirAyudaSeleccion(s_, "MFRMGrillaUen");
        s_.GLO_Modo = modo;
        FPLIUENPlanta.setText(std::to_string(s_.GLO_UenElegida));
        FTXTDescripcionUEN.setText(s_.GLO_NombreElegido);
        return true;
    });
}

lookups::ConsultaAyuda MFRMGrillaPlantas::Consulta() {
    lookups::ConsultaAyuda c{
        "SELECT PTA_CODIGO, PTA_DESCRIPCION, CASE PTA_TIPO WHEN 'F' THEN 'FISICA' ELSE 'LOGICA' END AS "
        "PTA_TIPOTEXTO FROM PLANTAS"};
    c.Donde("PTA_CODIGOUEN = ?", {db::Value(Uen())});
    CondicionDesde(c, "PTA_DESCRIPCION");
    return c;
}

void MFRMGrillaPlantas::LeerFilaElegida() {
    SalirSinElegir();
    s_.GLO_DescripcionElegida = Texto("PTA_DESCRIPCION");
    s_.GLO_PlantaElegida = Entero16("PTA_CODIGO");
    s_.GLO_UenElegida = Uen();
    s_.GLO_NombreUenElegida = FTXTDescripcionUEN.text();
}

void MFRMGrillaPlantas::SalirSinElegir() {
    s_.GLO_DescripcionElegida.clear();
    s_.GLO_PlantaElegida = 0;
    s_.GLO_UenElegida = 0;
    s_.GLO_NombreUenElegida.clear();
}

void MFRMGrillaPlantas::AntesDeEditar(std::string_view modo) {
    if (modo != "A") return;
    s_.GLO_UenElegida = Uen();
    s_.GLO_NombreUenElegida = FTXTDescripcionUEN.text();
}

}  // namespace catalogs
