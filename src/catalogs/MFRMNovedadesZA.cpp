/*
 * Shows, checks and writes one agricultural zone, whose code comes from the session.
 * MostrarRegistro reads the row into registro_ and hands its locality to MostrarLocalidad, which
 * sets LOC_CodigoPostal together with the three locality boxes; the check of the typed postal code
 * ends in the same routine, so the code saved and the text shown change together. The Grabar
 * methods pass the fields to their procedures through LlamarRDO.
 */
#include "catalogs/MFRMNovedadesZA.h"

#include "business/CodigosPostales.h"
#include "platform/os/Text.h"

namespace catalogs {

MFRMNovedadesZA::MFRMNovedadesZA(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesZA", ProtocoloGrabacion::RDO) {
    setCaption("Actualización de Zonas");
    MLBLCodigo.setCaption("Código:");
    MLBLDescripcion.setCaption("Descripción:");
    MLBLLocalidad.setCaption("Localidad:");
    MLBLProvincia.setCaption("Provincia");
    FTXTDescripcion.setMaxLength(60);
    FTXTCpostal.setMaxLength(8);
    FTXTDescripcionLocalidad.setWidthChars(30);
    FTXTProvincia.setWidthChars(30);
    // Locality and province come from the postal code, so they are filled by MostrarLocalidad and
    // skipped by the tab key.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTDescripcionLocalidad, &FTXTProvincia}) {
        e->setEnabled(false);
        e->setTabStop(false);
    }
    int fila = 1;
    MLBLCodigo.setLayoutRow(fila);
    FPLICodigo.setLayoutRow(fila++);
    MLBLDescripcion.setLayoutRow(fila);
    FTXTDescripcion.setLayoutRow(fila++);
    MLBLLocalidad.setLayoutRow(fila);
    FTXTCpostal.setLayoutRow(fila);
    FTXTDescripcionLocalidad.setLayoutRow(fila++);
    MLBLProvincia.setLayoutRow(fila);
    FTXTProvincia.setLayoutRow(fila);
    FPLICodigo.setEnabled(false);
    FPLICodigo.setTabStop(false);
    FTXTDescripcion.setTabIndex(1);
    FTXTCpostal.setTabIndex(2);
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);
    FTXTCpostal.onValidate = [this](bool& cancelar) { FTXTCpostal_Validate(cancelar); };
}

void MFRMNovedadesZA::PrepararAlta() {
    // The code is the procedure's.
    MLBLCodigo.setVisible(false);
    FPLICodigo.setVisible(false);
}

bool MFRMNovedadesZA::LeerRegistro() {
    registro_ = conexion().query("SELECT * FROM ZONASAGRICOLAS WHERE ZAG_CODIGO = ?", {Codigo()});
    if (!registro_.eof()) return true;
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
    return false;
}

bool MFRMNovedadesZA::MostrarRegistro() {
    if (!LeerRegistro()) return false;
    FPLICodigo.setText(registro_["ZAG_CODIGO"].toText());
    FTXTDescripcion.setText(registro_["ZAG_DESCRIPCION"].toText());
    MostrarLocalidad(registro_["ZAG_LOCALIDAD"].toInt32Or(0));
    return true;
}

void MFRMNovedadesZA::MostrarLocalidad(std::int32_t codigo) {
    db::RecordSet rs = conexion().query(
        "SELECT CPT_CODIGO, CPT_CODIGOOFICIAL, CPT_DESCRIPCION, PCI_DESCRIPCION FROM CODIGOPOSTAL LEFT JOIN "
        "PROVINCIAS ON PCI_CODIGO = CPT_PROVINCIA WHERE CPT_CODIGO = ?",
        {db::Value(codigo)});
    // Code 0 and a code without a row end alike: LOC_CodigoPostal goes back to 0 with the boxes,
    // so a save cannot keep an earlier locality behind empty fields.
    if (codigo == 0 || rs.eof()) {
        LOC_CodigoPostal = 0;
        FTXTCpostal.setText("");
        FTXTDescripcionLocalidad.setText("");
        FTXTProvincia.setText("");
        return;
    }
    LOC_CodigoPostal = codigo;
    FTXTCpostal.setText(rs["CPT_CODIGOOFICIAL"].toText());
    FTXTDescripcionLocalidad.setText(rs["CPT_DESCRIPCION"].toText());
    FTXTProvincia.setText(rs["PCI_DESCRIPCION"].toText());
}

// Never refuses: a locality not chosen is none.
void MFRMNovedadesZA::FTXTCpostal_Validate(bool&) {
    forms::ConManejoError(host(), false, [&] {
        // The choice comes back in GLO_CodigoPostalElegido, not as a result, and MostrarLocalidad
        // reads its row afresh.
        business::ElegirCodigoPostalOficial(s_, FTXTCpostal.text());
        SFRMCampos.refresh();
        MostrarLocalidad(s_.GLO_CodigoPostalElegido);
        return true;
    });
}

void MFRMNovedadesZA::PrepararBaja() {
    // The base runs first because the count below may then disable Grabar; FocoBaja looks at that
    // state and gives the focus to Salir.
    NovedadesCatalogo::PrepararBaja();
    const db::Value establecimientos =
        conexion().scalar("SELECT COUNT(*) FROM ESTABLECIMIENTOS WHERE EST_UBICACION = ?", {Codigo()});
    if (establecimientos.toInt32Or(0) == 0) return;
    host().msgBox("Existen Establecimientos Relacionadas", ui::msg::Critical, "Advertencia");
    SCMDGrabar.setEnabled(false);
}

bool MFRMNovedadesZA::ValidarFormulario() {
    // Blanks alone count as empty, though the save sends the text as typed, untrimmed.
    if (!os::Trim(FTXTDescripcion.text()).empty()) return true;
    host().msgBox("Debe Informar una Descripción", ui::msg::Exclamation, "Advertencia");
    FTXTDescripcion.setFocus();
    return false;
}

bool MFRMNovedadesZA::GrabarAlta() {
    // The first argument is 0 because the procedure gives the code; a change sends Codigo() in
    // that place.
    return LlamarRDO("GrabarAlta", "Alta_ZonasAgricolas",
                     {db::Value(std::int16_t{0}), db::Value(FTXTDescripcion.text()),
                      db::Value(LOC_CodigoPostal), db::Value("A"), db::Value(s_.GLO_CodigoUEN)});
}

bool MFRMNovedadesZA::GrabarModificacion() {
    return LlamarRDO("GrabarModi", "Modi_ZonasAgricolas",
                     {Codigo(), db::Value(FTXTDescripcion.text()), db::Value(LOC_CodigoPostal),
                      db::Value("M"), db::Value(s_.GLO_CodigoUEN)});
}

bool MFRMNovedadesZA::GrabarBaja() {
    // The deletion needs no field of the form, just the zone's code and the UEN.
    return LlamarRDO("GrabarBaja", "BAJA_ZonasAgricolas", {Codigo(), db::Value(s_.GLO_CodigoUEN)});
}

}  // namespace catalogs
