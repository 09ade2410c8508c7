/*
 * Drives one modal visit to a sub-record: the first activation takes the mode from the session,
 * loads the row and shows the frames, and the accepting button validates and hands the family's
 * step to GrabarSubregistro. The controls belong to the derived form and are reached through c_,
 * so Enlazar has to run before another method touches them. Both buttons that close the form put
 * the caller's mode back in GLO_Modo and only hide it.
 */
#include "accounts/subrecords/EdicionSubregistro.h"

#include "data/FuncionesAPIs.h"
#include "platform/os/Text.h"

#include <exception>

namespace accounts {

namespace {

// Blank, non-numeric or out-of-range text gives 0, the same as a typed zero. Trailing characters
// are ignored by stoi, so "12a" gives 12.
std::int32_t entero(const std::string& texto) {
    try {
        const std::string t = os::Trim(texto);
        return t.empty() ? 0 : std::stoi(t);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

EdicionSubregistro::EdicionSubregistro(data::Session& s, std::string nombre)
    : forms::Formulario(s.host, std::move(nombre)), s_(s) {}

void EdicionSubregistro::AsignarCuenta(const std::string& uen, const std::string& cuenta,
                                       const std::string& nombre) {
    c_->FPLIUen.setText(uen);
    c_->FPLICodigoCuenta.setText(cuenta);
    c_->FTXTNombre.setText(nombre);
}

std::int16_t EdicionSubregistro::Uen() const {
    return static_cast<std::int16_t>(entero(c_->FPLIUen.text()));
}

std::int32_t EdicionSubregistro::Cuenta() const {
    return entero(c_->FPLICodigoCuenta.text());
}

bool EdicionSubregistro::Advertir(ui::Control& campo, const std::string& mensaje, const char* titulo) {
    host().msgBox(mensaje, ui::msg::Exclamation, titulo);
    campo.setFocus();
    return false;
}

void EdicionSubregistro::Enlazar(const Controles& controles) {
    c_.emplace(controles);
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&c_->FPLIUen, &c_->FPLICodigoCuenta, &c_->FTXTNombre}) {
        e->setReadOnly(true);
        e->setTabStop(false);
    }
    c_->SCMDGrabar.setCaption("&Grabar");
    c_->SCMDSalir.setCaption("&Salir");
    c_->SCMDSalir.setCausesValidation(false);
    // Hidden until Form_Activate has filled them, so a failed load closes the form without showing
    // half-loaded fields.
    c_->datos.setVisible(false);
    c_->botones.setVisible(false);
    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) {
        // In a memo box Enter is left alone, so it is not turned into a move to the next field.
        if (!dynamic_cast<ui::MemoBox*>(activeControl())) data::ConvertirEnterEnTab(*this, k);
    };
    c_->SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    c_->SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

void EdicionSubregistro::Form_Activate() {
    // A later activation has to stop here, or CargarRegistro would write the stored row over what
    // the user has typed.
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    modo_ = s_.GLO_Modo;
    // A private copy for the exits to restore; modo_ is protected and can be changed by a family.
    modoLlamador_ = s_.GLO_Modo;
    const bool preparado = forms::ConManejoError(host(), false, [this] { return PrepararFormulario(); });
    if (!preparado) {
        hide();
        return;
    }
    if (modo_ != "A") {
        const bool leido = forms::ConManejoError(host(), false, [this] { return CargarRegistro(); });
        if (!leido) {
            host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
            hide();
            return;
        }
    }
    if (modo_ == "M") {
        BloquearClave();
        c_->SCMDGrabar.setCaption("&Aceptar");
    } else if (modo_ == "B") {
        c_->datos.setEnabled(false);
        c_->SCMDGrabar.setCaption("&Borrar");
    } else if (modo_ == "C") {
        c_->datos.setEnabled(false);
        c_->SCMDGrabar.setVisible(false);
    }
    c_->datos.setVisible(true);
    c_->botones.setVisible(true);
    if (modo_ == "A" || modo_ == "M")
        PrimerCampo().setFocus();
    else
        c_->SCMDSalir.setFocus();
}

void EdicionSubregistro::SCMDGrabar_Click() {
    // Disabled until the save ends, so a second click cannot start another one.
    c_->SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    bool valido = true;
    if (modo_ != "B") valido = forms::ConManejoError(host(), false, [this] { return ValidarDatos(); });
    // A refused check short-circuits GrabarRegistro, so no transaction is opened for invalid data.
    const bool grabado = valido && GrabarRegistro();
    setMousePointer(ui::MousePointer::Default);
    c_->SCMDGrabar.setEnabled(true);
    // A failed save keeps the form open with what the user typed.
    if (grabado) {
        s_.GLO_Modo = modoLlamador_;
        hide();
    }
}

bool EdicionSubregistro::GrabarRegistro() {
    // The name only labels errors. A mode other than "A" and "M" is labelled "GrabarBaja", but the
    // step below returns false for one that is not "B" either, and the transaction is rolled back.
    const char* paso = modo_ == "A" ? "GrabarAlta" : modo_ == "M" ? "GrabarModificacion" : "GrabarBaja";
    return GrabarSubregistro(
        s_, modo_, paso,
        [this] {
            if (modo_ == "A") return GrabarAlta();
            if (modo_ == "M") return GrabarModificacion();
            if (modo_ == "B") return GrabarBaja();
            return false;
        },
        std::function<AuditoriaSubregistro()>([this] { return Auditoria(); }));
}

void EdicionSubregistro::SCMDSalir_Click() {
    s_.GLO_Modo = modoLlamador_;
    hide();
}

}  // namespace accounts
