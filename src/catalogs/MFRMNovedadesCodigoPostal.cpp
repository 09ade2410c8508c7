/*
 * Edits one existing CODIGOPOSTAL row, picked by the key in GLO_CodigoPostalElegido. The lists
 * work as a cascade: choosing a province refills the localities, and choosing a locality fills the
 * locked AFIP boxes. MostrarRegistro starts that cascade from the stored row, which stays in
 * registro_ because the province handler looks up the row's own locality in it. ValidarFormulario
 * then checks the entries, GrabarModificacion sends them, and GLO_Respuesta tells the rest of the
 * session how the form ended.
 */
#include "catalogs/MFRMNovedadesCodigoPostal.h"

#include "platform/os/Text.h"

#include <string>

namespace catalogs {

namespace {

constexpr const char* kAtencion = "Atención";

// A locality item: its name padded to 30 characters, " en " and the province, so that the names
// line up in the fixed-width font.
std::string itemLocalidad(const std::string& localidad, const std::string& provincia) {
    std::string t = os::Trim(localidad);
    std::size_t caracteres = 0;
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes. "Córdoba" has 8 bytes
    // but 7 characters, so it gets 23 spaces; padding by bytes would leave it one column short.
    // Names of 30 characters or more are neither padded nor cut.
    for (unsigned char c : t)
        if ((c & 0xC0) != 0x80) ++caracteres;
    if (caracteres < 30) t.append(30 - caracteres, ' ');
    return t + " en " + os::Trim(provincia);
}

}  // namespace

MFRMNovedadesCodigoPostal::MFRMNovedadesCodigoPostal(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesCodigoPostal", ProtocoloGrabacion::Unica) {
    setCaption("Códigos Postales");
    MLBLCodigopostal.setCaption("Código Postal");
    MLBLCiudad.setCaption("Descripción");
    MLBLTelediscado.setCaption("Telediscado");
    MLBLProvincia.setCaption("Provincia");
    MLBLPais.setCaption("País");
    MLBLLocalidad.setCaption("Localidad AFIP");
    SFRMAfip.setCaption("Codificación AFIP");
    MLBLLocalidadAfip.setCaption("Localidad");
    MLBLPartido.setCaption("Partido");
    MLBLProvinciaAfip.setCaption("Provincia");
    FTXTCiudad.setMaxLength(60);
    FTXTTelediscado.setMaxLength(10);
    // Shown, not saved here.
    Bloquear(FTXTCodigoPostal, true);
    FTXTCodigoPostal.setTabStop(false);
    // These boxes show what the chosen locality implies, so they are filled by MDBCLocalidad_Click
    // and not typed.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTLocalidad, &FPLIPartido, &FTXTPartido,
                                                        &FPLIProvincia, &FTXTProvincia}) {
        Bloquear(*e, true);
        e->setTabStop(false);
    }
    for (ui::ComboBox* c : {&MDBCProvincia, &MDBCPais, &MDBCLocalidad})
        c->setStyle(ui::ComboBox::Style::DropDownList);
    // The padding made by itemLocalidad lines up only in a fixed-width font.
    for (ui::ComboBox* c : {&MDBCPais, &MDBCLocalidad}) c->setFont({.name = "Courier", .size = 8});
    int tab = 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FTXTCiudad, &FTXTTelediscado, &MDBCProvincia,
                                                              &MDBCPais, &MDBCLocalidad})
        c->setTabIndex(tab++);
    // One label and its field per row; after six pairs, fila is 7 and places the AFIP frame below
    // them.
    int fila = 1;
    for (auto [etiqueta, campo] :
         std::initializer_list<std::pair<ui::Control*, ui::Control*>>{{&MLBLCodigopostal, &FTXTCodigoPostal},
                                                                      {&MLBLCiudad, &FTXTCiudad},
                                                                      {&MLBLTelediscado, &FTXTTelediscado},
                                                                      {&MLBLProvincia, &MDBCProvincia},
                                                                      {&MLBLPais, &MDBCPais},
                                                                      {&MLBLLocalidad, &MDBCLocalidad}}) {
        etiqueta->setLayoutRow(fila);
        campo->setLayoutRow(fila++);
    }
    SFRMAfip.setLayoutRow(fila);
    MLBLLocalidadAfip.setLayoutRow(1);
    FTXTLocalidad.setLayoutRow(1);
    MLBLPartido.setLayoutRow(2);
    FPLIPartido.setLayoutRow(2);
    FTXTPartido.setLayoutRow(2);
    MLBLProvinciaAfip.setLayoutRow(3);
    FPLIProvincia.setLayoutRow(3);
    FTXTProvincia.setLayoutRow(3);
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);

    MDBCProvincia.onClick = [this] { MDBCProvincia_Click(); };
    MDBCLocalidad.onClick = [this] { MDBCLocalidad_Click(); };
}

// Returns the code behind the selected item, or 0 when nothing is selected. Callers pass that 0 on
// as a query key or a saved value.
long MFRMNovedadesCodigoPostal::Valor(const ui::ComboBox& combo) {
    return combo.listIndex() < 0 ? 0 : combo.itemData(combo.listIndex());
}

bool MFRMNovedadesCodigoPostal::LeerRegistro() {
    // The LEFT JOIN keeps a postal code whose province has no row in PROVINCIAS; an inner join
    // would report it as unreadable.
    registro_ = conexion().query(
        "SELECT * FROM CODIGOPOSTAL LEFT JOIN PROVINCIAS ON PCI_CODIGO = CPT_PROVINCIA WHERE CPT_CODIGO = ?",
        {db::Value(s_.GLO_CodigoPostalElegido)});
    if (!registro_.eof()) return true;
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
    return false;
}

bool MFRMNovedadesCodigoPostal::MostrarRegistro() {
    if (!LeerRegistro()) return false;
    // The internal key is added to the caption set by the constructor, so key 12 reads "Código
    // Postal -   Interno: 12". The box beside it shows the official code, a different column.
    MLBLCodigopostal.setCaption(MLBLCodigopostal.caption() +
                                " -   Interno: " + registro_["CPT_CODIGO"].toText());
    FTXTCodigoPostal.setText(registro_["CPT_CODIGOOFICIAL"].toText());
    FTXTCiudad.setText(registro_["CPT_DESCRIPCION"].toText());
    FTXTTelediscado.setText(registro_["CPT_CODIGOTELEDISCADO"].toText());

    db::RecordSet provincias;
    s_.GLO_SQLADO.GetRS(provincias, s_.GLO_ConexionADO,
                        "Select pci_codigo,pci_descripcion from provincias order by pci_descripcion");
    // The columns are read by position, so the order in the select matters: 0 is the code and 1
    // the description.
    MDBCProvincia.clear();
    for (; !provincias.eof(); provincias.moveNext())
        MDBCProvincia.addItem(provincias[1].toText(), provincias[0].toInt32Or(0));
    // Choosing the row's province lists its localities and chooses the row's own among them.
    const int provincia = MDBCProvincia.findItemData(registro_["CPT_PROVINCIA"].toInt32Or(0));
    // When the stored province is not in the list there is no selection to make, so the handler is
    // called directly. It then works with province 0 and a fresh locality list.
    if (provincia >= 0)
        MDBCProvincia.setListIndex(provincia);
    else
        MDBCProvincia_Click();
    // Remembers the starting position, -1 for none, for ValidarFormulario to detect a changed
    // province. It must be set after the stored province is selected, or every save would look
    // like a change.
    MDBCProvincia.setTag(std::to_string(MDBCProvincia.listIndex()));

    db::RecordSet paises = conexion().query("Select * from paisesoncca order by pai_codigo");
    MDBCPais.clear();
    for (; !paises.eof(); paises.moveNext())
        MDBCPais.addItem(paises["PAI_DESCRIPCION"].toText(), paises["PAI_CODIGO"].toInt32Or(0));
    const int pais = MDBCPais.findItemData(registro_["CPT_PAIS"].toInt32Or(0));
    // A country missing from the list falls back to the first one by code, and to no selection if
    // the list is empty.
    MDBCPais.setListIndex(pais >= 0 ? pais : (MDBCPais.listCount() > 0 ? 0 : -1));
    return true;
}

// Rebuilds the locality list for the current province. It serves both the first load and later
// choices by the user.
void MFRMNovedadesCodigoPostal::MDBCProvincia_Click() {
    forms::ConManejoError(host(), false, [&] {
        MDBCLocalidad.clear();
        db::RecordSet rs = conexion().query(
            "SELECT LOC_CODIGO, LOC_DESCRIPCION, PCI_DESCRIPCION FROM LOCALIDADESONCCA LEFT JOIN PROVINCIAS "
            "ON "
            "PCI_CODIGO3789 = LOC_PROVINCIA WHERE PCI_CODIGO = ? ORDER BY LOC_PROVINCIA, LOC_DESCRIPCION, "
            "LOC_CODIGO",
            {db::Value(static_cast<std::int32_t>(Valor(MDBCProvincia)))});
        for (; !rs.eof(); rs.moveNext())
            MDBCLocalidad.addItem(
                itemLocalidad(rs["LOC_DESCRIPCION"].toText(), rs["PCI_DESCRIPCION"].toText()),
                rs["LOC_CODIGO"].toInt32Or(0));
        // The row's own locality is selected again whenever it belongs to the listed province,
        // also after the user goes elsewhere and comes back. A null locality, or one from another
        // province, leaves nothing selected and the AFIP boxes cleared.
        const int i = registro_.eof() || registro_["CPT_LOCALIDAD3789"].isNull()
                          ? -1
                          : MDBCLocalidad.findItemData(registro_["CPT_LOCALIDAD3789"].toInt32());
        if (i >= 0)
            MDBCLocalidad.setListIndex(i);
        else
            LimpiarAfip();
        return true;
    });
}

void MFRMNovedadesCodigoPostal::MDBCLocalidad_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (MDBCLocalidad.listIndex() < 0) {
            LimpiarAfip();
            return true;
        }
        // These are inner joins: a locality without its matching partido or province yields no
        // row, and the boxes are cleared together instead of being half filled.
        db::RecordSet rs = conexion().query(
            "SELECT LOC_CODIGO, LOC_PARTIDO, PTD_DESCRIPCION, PCI_CODIGO3789, PCI_DESCRIPCION FROM "
            "LOCALIDADESONCCA, PARTIDOSONCCA, PROVINCIAS WHERE PCI_CODIGO3789 = LOC_PROVINCIA AND PTD_CODIGO "
            "= "
            "LOC_PARTIDO AND LOC_CODIGO = ?",
            {db::Value(static_cast<std::int32_t>(Valor(MDBCLocalidad)))});
        if (rs.eof()) {
            LimpiarAfip();
            return true;
        }
        FTXTLocalidad.setText(rs["LOC_CODIGO"].toText());
        FPLIPartido.setText(rs["LOC_PARTIDO"].toText());
        FTXTPartido.setText(rs["PTD_DESCRIPCION"].toText());
        FPLIProvincia.setText(rs["PCI_CODIGO3789"].toText());
        FTXTProvincia.setText(rs["PCI_DESCRIPCION"].toText());
        return true;
    });
}

// The two numeric boxes get "0" and not a blank, and the text of FPLIPartido is sent as it stands
// when saving.
void MFRMNovedadesCodigoPostal::LimpiarAfip() {
    FTXTLocalidad.setText("");
    FTXTPartido.setText("");
    FTXTProvincia.setText("");
    FPLIPartido.setText("0");
    FPLIProvincia.setText("0");
}

bool MFRMNovedadesCodigoPostal::ValidarFormulario() {
    if (os::Trim(FTXTCiudad.text()).empty()) {
        host().msgBox("Debe Informar una Descripción", ui::msg::Exclamation, "Advertencia");
        FTXTCiudad.setFocus();
        return false;
    }
    // Guarantees that Valor returns a real item's code for the locality in GrabarModificacion, not
    // its 0 for no selection.
    if (MDBCLocalidad.listIndex() < 0) {
        host().msgBox("Debe seleccionar una localidad", ui::msg::Exclamation, kAtencion);
        MDBCLocalidad.setFocus();
        return false;
    }
    // Compares list positions: with "3" remembered, position 5 asks, while a province changed and
    // then set back to 3 does not. Answering No, the default, returns to the list but does not
    // restore the old province.
    if (std::to_string(MDBCProvincia.listIndex()) != MDBCProvincia.tag()) {
        const ui::MsgResult r = host().msgBox(
            "Ha modificado la provincia, si no está seguro se recomienda salir sin grabar e ingresar "
            "nuevamente.\rDesea continuar de todos modos..?",
            ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2, kAtencion);
        if (r != ui::MsgResult::Yes) {
            MDBCProvincia.setFocus();
            return false;
        }
    }
    return true;
}

// The row is addressed by the session key, not by the locked official code. Arguments are
// positional; the description and telediscado go trimmed, matching the trimmed check in
// ValidarFormulario.
bool MFRMNovedadesCodigoPostal::GrabarModificacion() {
    return LlamarRDO(
        "GrabarModificacion", "Modi_CodigoPostal",
        {db::Value(s_.GLO_CodigoPostalElegido), db::Value(os::Trim(FTXTCiudad.text())),
         db::Value(os::Trim(FTXTTelediscado.text())), db::Value(std::int16_t{0}),
         db::Value(static_cast<std::int32_t>(Valor(MDBCLocalidad))), db::Value(FPLIPartido.text()),
         db::Value(static_cast<std::int32_t>(Valor(MDBCProvincia))),
         db::Value(static_cast<std::int32_t>(Valor(MDBCPais))), db::Value("M"), db::Value(s_.GLO_CodigoUEN),
         db::Value(s_.GLO_Usuario), db::Value("CODIGO POSTAL"), db::Value("CUENTA CORRIENTE"),
         db::Value(std::int16_t{1})});
}

// Leaves true in the session as the answer that the change was saved.
void MFRMNovedadesCodigoPostal::DespuesDeGrabar() {
    s_.GLO_Respuesta = db::Value(true);
}

// Writes the opposite answer to the same session field, so whichever of the two methods runs last
// decides what is read afterwards.
void MFRMNovedadesCodigoPostal::AntesDeSalir() {
    s_.GLO_Respuesta = db::Value(false);
}

}  // namespace catalogs
