/*
 * Fills, checks and gathers the edit form of one contact. The shared base calls the overrides: the
 * catalogue goes into the id list, a stored row into the controls, and after validation the
 * controls are collected by Datos and handed to the posting functions. Two controls share the id's
 * place, a list for fixed contacts and a text box for personal ones, and the kind list decides
 * which is shown and read. Outside mode "A" the key comes from GLO_TipoContacto and
 * GLO_IdContacto, not from the controls.
 */
#include "accounts/contacts/MFRMNovedadesMaestroCuentasContactos.h"

#include "accounts/contacts/posting/GrabarContacto.h"
#include "accounts/email/MOD_Emails.h"
#include "platform/os/Text.h"

#include <exception>

namespace accounts {

namespace {

constexpr ui::Color kFondoSoloLectura = ui::rgb(219, 244, 228);
// Positions in the kind list; they must follow the order of the addItem calls in the constructor.
constexpr int kItemFijo = 0, kItemPersonalizado = 1;

// A birthday typed through "##/##" is empty or a day and month that exist (29/02 included).
bool CumpleanosValido(const std::string& ddmm) {
    if (ddmm.empty()) return true;
    // A half-typed date stops here, so both substr calls below have two characters to read.
    if (ddmm.size() != 4) return false;
    // "3102" gives day 31, month 2 and fails against 29; "2902" passes. The month is tested before
    // it indexes the table, so "0113" never reads past its end.
    const int dia = std::stoi(ddmm.substr(0, 2)), mes = std::stoi(ddmm.substr(2, 2));
    static const int dias[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mes >= 1 && mes <= 12 && dia >= 1 && dia <= dias[mes - 1];
}

}  // namespace

MFRMNovedadesMaestroCuentasContactos::MFRMNovedadesMaestroCuentasContactos(data::Session& s)
    : EdicionSubregistro(s, "MFRMNovedadesMaestroCuentasContactos") {
    setCaption("Actualización de Contactos");
    MLBLCuenta.setCaption("Cuenta");
    FTXTNombre.setWidthChars(40);
    putInRow({&MLBLCuenta, &FPLIUen, &FPLICodigoCuenta, &FTXTNombre});
    MLBLTipoContacto.setCaption("Tipo de Contacto");
    // A list without free typing, so listIndex alone tells the kind; -1 means none chosen yet.
    MCBXTipoContacto.setStyle(ui::ComboBox::Style::DropDownList);
    MCBXTipoContacto.addItem("Fijo");
    MCBXTipoContacto.addItem("Personalizado");
    MLBLIdContacto.setCaption("Id de Contacto");
    MCBXIdContacto.setStyle(ui::ComboBox::Style::DropDownList);
    FTXTIdContacto.setMaxLength(50);
    // Shares its row with the id list; MCBXTipoContacto_Click shows one and hides the other.
    FTXTIdContacto.setVisible(false);
    MLBLNombreCompleto.setCaption("Nombre");
    FTXTNombreCompleto.setMaxLength(100);
    MLBLCelular.setCaption("Celular");
    FTXTCelular.setMaxLength(50);
    MLBLTelefono.setCaption("Teléfono");
    FTXTTelefono.setMaxLength(50);
    MLBLInterno.setCaption("Interno");
    FPLIInterno.setRange("0", "99999999");
    MLBLFechaCumpleanos.setCaption("Fecha Cumpleaños (dd/mm)");
    for (ui::TextBox* t : {&FTXTRedSocial1, &FTXTRedSocial2, &FTXTRedSocial3}) {
        t->setMaxLength(100);
        t->setWidthChars(40);
    }
    FTXTCelular.setWidthChars(25);
    FTXTTelefono.setWidthChars(25);
    MLBLRedSocial1.setCaption("Red Social 1");
    MLBLRedSocial2.setCaption("Red Social 2");
    MLBLRedSocial3.setCaption("Red Social 3");
    MLBLObservaciones.setCaption("Observaciones");
    MLBLEmail.setCaption("Email");
    FTXTEmail.setMaxLength(100);
    for (ui::TextBox* t : {&FTXTIdContacto, &FTXTNombreCompleto, &FTXTEmail}) t->setWidthChars(40);
    putInRow({&MLBLTipoContacto, &MCBXTipoContacto});
    putInRow({&MLBLIdContacto, &MCBXIdContacto, &FTXTIdContacto});
    putInRow({&MLBLNombreCompleto, &FTXTNombreCompleto});
    putInRow({&MLBLCelular, &FTXTCelular});
    putInRow({&MLBLTelefono, &FTXTTelefono, &MLBLInterno, &FPLIInterno});
    putInRow({&MLBLFechaCumpleanos, &FMSKFechaCumpleanos});
    putInRow({&MLBLRedSocial1, &FTXTRedSocial1});
    putInRow({&MLBLRedSocial2, &FTXTRedSocial2});
    putInRow({&MLBLRedSocial3, &FTXTRedSocial3});
    putInRow({&MLBLObservaciones, &FMEMObservaciones});
    putInRow({&MLBLEmail, &FTXTEmail});
    putInRow({&SCMDGrabar, &SCMDSalir});
    MCBXTipoContacto.onClick = [this] { MCBXTipoContacto_Click(); };
    Enlazar({FPLIUen, FPLICodigoCuenta, FTXTNombre, SFRMDatos, SFRMBotones, SCMDGrabar, SCMDSalir});
}

// Has to run before CargarRegistro, which looks for the stored id in this list. Clearing first
// keeps a second run from listing each id twice.
bool MFRMNovedadesMaestroCuentasContactos::PrepararFormulario() {
    MCBXIdContacto.clear();
    for (const std::string& id : LeerContactosFijos(s_)) MCBXIdContacto.addItem(id);
    return true;
}

bool MFRMNovedadesMaestroCuentasContactos::CargarRegistro() {
    const std::optional<DatosContacto> d =
        LeerContacto(s_, Uen(), Cuenta(), s_.GLO_TipoContacto, s_.GLO_IdContacto);
    // Without a row the controls are left untouched and the caller gets false.
    if (!d) return false;
    if (d->tipo == "F") {
        MCBXTipoContacto.setListIndex(kItemFijo);
        // Drops any earlier selection, so an id absent from the catalogue ends as -1 instead of
        // showing another contact's id.
        MCBXIdContacto.setListIndex(-1);
        for (int i = 0; i < MCBXIdContacto.listCount(); ++i)
            if (MCBXIdContacto.list(i) == os::Trim(d->id)) MCBXIdContacto.setListIndex(i);
    } else {
        MCBXTipoContacto.setListIndex(kItemPersonalizado);
        FTXTIdContacto.setText(d->id);
    }
    FTXTNombreCompleto.setText(d->nombreCompleto);
    FTXTCelular.setText(d->celular);
    FTXTTelefono.setText(d->telefono);
    FPLIInterno.setText(d->interno);
    FMSKFechaCumpleanos.setUnFmtText(d->fechaCumple);
    FTXTRedSocial1.setText(d->redSocial1);
    FTXTRedSocial2.setText(d->redSocial2);
    FTXTRedSocial3.setText(d->redSocial3);
    FMEMObservaciones.setText(d->observaciones);
    return true;
}

// Fixes the key of an existing contact. The address box goes too, because only GrabarAlta passes
// its text on.
void MFRMNovedadesMaestroCuentasContactos::BloquearClave() {
    MCBXTipoContacto.setEnabled(false);
    MCBXIdContacto.setEnabled(false);
    FTXTIdContacto.setReadOnly(true);
    FTXTIdContacto.setBackColor(kFondoSoloLectura);
    MLBLEmail.setVisible(false);
    FTXTEmail.setVisible(false);
}

// With the key locked outside "A", the name is the first field left to edit.
ui::Control& MFRMNovedadesMaestroCuentasContactos::PrimerCampo() {
    if (Modo() == "A") return MCBXTipoContacto;
    return FTXTNombreCompleto;
}

// "Fijo" clears what a fixed contact carries of its own; "Personalizado" keeps it.
void MFRMNovedadesMaestroCuentasContactos::MCBXTipoContacto_Click() {
    const bool fijo = MCBXTipoContacto.listIndex() == kItemFijo;
    MCBXIdContacto.setVisible(fijo);
    FTXTIdContacto.setVisible(!fijo);
    // Past this point only a new contact is cleared; in the other modes the values read from the
    // row must survive a change of the kind list.
    if (!fijo || Modo() != "A") return;
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTNombreCompleto, &FTXTCelular, &FTXTTelefono,
                                                        &FMSKFechaCumpleanos, &FTXTRedSocial1,
                                                        &FTXTRedSocial2, &FTXTRedSocial3, &FMEMObservaciones})
        e->setText("");
    // The numeric box is reset to zero, the low end of its range, not to an empty text.
    FPLIInterno.setText("0");
}

// False also when no kind is selected, so Datos would then answer 'P'; ValidarDatos rules that
// case out first.
bool MFRMNovedadesMaestroCuentasContactos::EsFijo() const {
    return MCBXTipoContacto.listIndex() == kItemFijo;
}

// The constant false lets a check warn, move the focus and fail in one return statement.
bool MFRMNovedadesMaestroCuentasContactos::Advertir(ui::Control& campo, const char* mensaje) {
    host().msgBox(mensaje, ui::msg::Exclamation, "Advertencia");
    campo.setFocus();
    return false;
}

// Stops at the first failed check, so the user sees one warning at a time. The kind is tested
// first because the id checks depend on it, and the address last because it matters only for a new
// contact.
bool MFRMNovedadesMaestroCuentasContactos::ValidarDatos() {
    if (MCBXTipoContacto.listIndex() < 0)
        return Advertir(MCBXTipoContacto, "Debe seleccionar un tipo de contacto.");
    if (!EsFijo() && os::Trim(FTXTIdContacto.text()).empty())
        return Advertir(FTXTIdContacto, "El Identificador del contacto no puede estar vacío.");
    if (EsFijo() && MCBXIdContacto.listIndex() < 0)
        return Advertir(MCBXIdContacto, "Debe seleccionar un Identificador del contacto.");
    if (!CumpleanosValido(FMSKFechaCumpleanos.unFmtText()))
        return Advertir(FMSKFechaCumpleanos,
                        "La fecha de cumpleaños debe ser un día y un mes válidos (dd/mm).");
    // The address is not part of a modification, so its box is not checked or focused here.
    if (Modo() != "A") return true;
    // Taken untrimmed: a single blank counts as typed and goes to the format check, not to the
    // "none entered" question.
    const std::string email = FTXTEmail.text();
    if (EsFijo()) {
        if (!ValidarDireccionEmail(email)) {
            // An address typed is named with what is wrong with it; none typed needs no more words.
            const std::string texto = "El formato de la dirección de email es inválido o no fue ingresado" +
                                      (email.empty() ? std::string() : "\r" + MotivoDireccionEmail(email));
            return Advertir(FTXTEmail, texto.c_str());
        }
        return true;
    }
    if (email.empty()) {
        // No is the default button, so a hasty Enter returns to the address box instead of saving
        // without one.
        if (host().msgBox("No ha ingresado una dirección de email.\rDesea continuar..?",
                          ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2,
                          "Advertencia") == ui::MsgResult::Yes)
            return true;
        FTXTEmail.setFocus();
        return false;
    }
    // The joined text is a temporary that lives until the whole return expression ends, so the
    // pointer from c_str() stays valid during the call. Advertir must not keep it.
    if (!ValidarDireccionEmail(email))
        return Advertir(
            FTXTEmail,
            ("El formato de la dirección de email es inválido\r" + MotivoDireccionEmail(email)).c_str());
    return true;
}

// Collects the controls into the record used by both saves and by Auditoria. The address is left
// out and travels as a separate argument of GrabarAlta.
DatosContacto MFRMNovedadesMaestroCuentasContactos::Datos() const {
    DatosContacto d;
    // One-letter code, the same "F" that CargarRegistro tests for.
    d.tipo.assign(1, EsFijo() ? 'F' : 'P');
    if (!EsFijo())
        d.id = FTXTIdContacto.text();
    else if (MCBXIdContacto.listIndex() >= 0)
        d.id = MCBXIdContacto.list(MCBXIdContacto.listIndex());
    if (Modo() != "A") {
        // Kind and id stay those of the row read, also when the catalogue no longer lists the id.
        d.tipo = s_.GLO_TipoContacto;
        d.id = s_.GLO_IdContacto;
    }
    d.nombreCompleto = FTXTNombreCompleto.text();
    d.celular = FTXTCelular.text();
    d.telefono = FTXTTelefono.text();
    d.interno = os::Trim(FPLIInterno.value());
    // The digits without the mask's slash, the form CumpleanosValido checks and CargarRegistro
    // puts back: 5 March is "0503".
    d.fechaCumple = FMSKFechaCumpleanos.unFmtText();
    d.redSocial1 = FTXTRedSocial1.text();
    d.redSocial2 = FTXTRedSocial2.text();
    d.redSocial3 = FTXTRedSocial3.text();
    d.observaciones = FMEMObservaciones.text();
    return d;
}

bool MFRMNovedadesMaestroCuentasContactos::GrabarAlta() {
    return GrabarAltaContacto(s_, Uen(), Cuenta(), Datos(), FTXTEmail.text());
}

bool MFRMNovedadesMaestroCuentasContactos::GrabarModificacion() {
    return GrabarModificacionContacto(s_, Uen(), Cuenta(), Datos());
}

// Deletes by the key of the row read, so what the controls show has no influence on which contact
// goes.
bool MFRMNovedadesMaestroCuentasContactos::GrabarBaja() {
    return GrabarBajaContacto(s_, Uen(), Cuenta(), s_.GLO_TipoContacto, s_.GLO_IdContacto);
}

// Goes through Datos for the key, so a new contact is audited under the id entered and an existing
// one under the id it was read with.
AuditoriaSubregistro MFRMNovedadesMaestroCuentasContactos::Auditoria() const {
    const DatosContacto d = Datos();
    return AuditoriaContacto(Uen(), Cuenta(), d.tipo, d.id);
}

}  // namespace accounts
