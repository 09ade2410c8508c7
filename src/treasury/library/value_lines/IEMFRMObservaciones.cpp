/*
 * Shows a free text in a small modal window, for editing or just for reading, and hands it back
 * through the opening's results. AbrirObservaciones copies the inputs into the form, and the first
 * activation puts the text into the memo. Aceptar copies the memo back into FI_Observaciones
 * before closing, while Salir closes without copying, so the caller then receives the text it
 * sent.
 */
#include "treasury/library/value_lines/IEMFRMObservaciones.h"

#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "treasury/library/value_lines/DialogoValor.h"

namespace treasury {

namespace {
constexpr const char* kTitulo = "Observaciones";
}

IEMFRMObservaciones::IEMFRMObservaciones(data::Session& s)
    : forms::Formulario(s.host, "IEMFRMObservaciones") {
    PrepararVentanaValor(*this);
    setCaption(kTitulo);
    ftxtprimerfoco.setFocusStop(true);
    ftxtprimerfoco.setTabStop(false);
    FmemObservaciones.setWidthChars(70);
    ScmdGrabar.setCaption("&Aceptar");
    ScmdSalir.setCaption("&Salir");
    FmemObservaciones.setLayoutRow(1);
    MlinSeparador.setLayoutRow(2);
    ScmdGrabar.setLayoutRow(3);
    ScmdSalir.setLayoutRow(3);
    FmemObservaciones.setTabIndex(0);
    ScmdGrabar.setTabIndex(1);
    ScmdSalir.setTabIndex(2);

    onActivate = [this] { Form_Activate(); };
    // Only the exit guard: the memo's check always passes.
    FmemObservaciones.onLostFocus = [this] {
        forms::CMCancelLostFocus(*this, FmemObservaciones, {&ScmdSalir});
    };
    ScmdGrabar.onClick = [this] { ScmdGrabar_Click(); };
    ScmdSalir.onClick = [this] { ScmdSalir_Click(); };
}

void IEMFRMObservaciones::Form_Activate() {
    if (!primeractivacion) return;
    // Cleared at once, so coming back to the window does not overwrite the memo with the original
    // text.
    primeractivacion = false;
    forms::ConManejoError(host(), false, [&] {
        setCaption(FI_TituloObservaciones.empty() ? kTitulo : FI_TituloObservaciones);
        SfrmFondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        fare = forms::RegistrarFormulario(*this);
        forms::ArmarOrdenTabulacion(*this);
        // Mode 6 edits and mode 4 only reads; any other value leaves the memo unfilled.
        if (Action == 6 || Action == 4) {
            FmemObservaciones.setText(FI_Observaciones);
            FmemObservaciones.setReadOnly(Action == 4);
            ScmdGrabar.setVisible(Action == 6);
            // Esc is tied to Salir only when reading. While editing it keeps the usual step back,
            // so a key press does not close the window on typed text.
            if (Action == 4) forms::CerrarConEscape(ScmdSalir);
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        if (Action == 4 && activeControl() != &FmemObservaciones) {
            ftxtprimerfoco.setFocus();
            FmemObservaciones.setFocus();
        }
        return true;
    });
}

void IEMFRMObservaciones::ScmdGrabar_Click() {
    // Must come before closing, since AbrirObservaciones reads this member as soon as showModal
    // returns.
    FI_Observaciones = FmemObservaciones.text();
    ScmdSalir_Click();
}

void IEMFRMObservaciones::ScmdSalir_Click() {
    forms::ConManejoError(host(), false, [&] {
        hide();
        forms::LiberarFormulario(fare, *this);
        return true;
    });
}

void AbrirObservaciones(forms::Apertura& a) {
    IEMFRMObservaciones d(a.sesion);
    const db::Value accion = a.propiedad("Action");
    // A missing mode becomes 0, with which the activation loads no text.
    d.Action = accion.isNull() ? 0 : accion.toByte();
    const db::Value primera = a.propiedad("primeractivacion");
    d.primeractivacion = !primera.isNull() && primera.toBool();
    const db::Value texto = a.propiedad("FI_Observaciones");
    d.FI_Observaciones = texto.toText();
    const db::Value titulo = a.propiedad("FI_TituloObservaciones");
    d.FI_TituloObservaciones = titulo.toText();
    d.showModal();
    // Filled in after either button, under the same name as the input.
    a.resultado["FI_Observaciones"] = db::Value(d.FI_Observaciones);
    d.unload();
}

}  // namespace treasury
