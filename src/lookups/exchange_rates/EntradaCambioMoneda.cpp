/*
 * Builds the entry window for an exchange rate and carries it from activation to closing, while
 * derived classes supply the first fill and the save. Form_Activate registers the window and loads
 * the currencies before handing over to PrimeraActivacion. Leaving a field runs its check through
 * AlSalir, and a refusal goes through Rechazar. ScmdAceptar_Click calls the derived Aceptar and,
 * if it succeeds, closes through Cancelar, the same path as the cancel button; aceptado_ tells the
 * caller which of the two happened.
 */
#include "lookups/exchange_rates/EntradaCambioMoneda.h"

#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "lookups/VentanaLista.h"
#include "lookups/exchange_rates/FechasCambios.h"
#include "lookups/exchange_rates/ListaMonedas.h"
#include "platform/db/Error.h"

namespace lookups {

namespace {
constexpr const char* kDatoObligatorio = "Dato Obligatorio";
// The rates' field limit.
constexpr const char* kCambioMaximo = "9000000000";
}  // namespace

EntradaCambioMoneda::EntradaCambioMoneda(data::Session& s, const std::string& formulario,
                                         const std::string& caption)
    : forms::Formulario(s.host, formulario), s_(s) {
    setCaption(caption);
    setBorderStyle(BorderStyle::FixedDialog);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setMovable(false);
    setShowInTaskbar(false);
    setStartPosition(StartPosition::CenterOwner);
    setKeyPreview(true);

    // The button only labels the date.
    SCMDFecha.setCaption("&Fecha :");
    SCMDFecha.setTabStop(false);
    SCMDFecha.setLayoutRow(1);
    FMSKFechaDesde.setTabIndex(1);
    FMSKFechaDesde.setLayoutRow(1);
    MLBLMoneda.setCaption("Moneda :");
    MLBLMoneda.setLayoutRow(3);
    McboMoneda.setTabIndex(3);
    McboMoneda.setLayoutRow(3);
    McboMoneda.setWidthChars(48);
    MLBLCambio.setCaption("Cambio:");
    MLBLCambio.setLayoutRow(4);
    MLBLCambioCompra.setCaption("Cambio Compra:");
    MLBLCambioCompra.setLayoutRow(5);
    int tab = 4, fila = 4;
    // The rates take tab positions 4 and 5 and rows 4 and 5, in line with their labels; the
    // buttons follow at 6 and 7. A rate added to this list would need those numbers moved.
    for (ui::DecimalBox* campo : {&FdblCambio, &FdblCambioCompra}) {
        campo->setRange("0", kCambioMaximo);
        campo->setAlignment(ui::Alignment::Right);
        campo->setTabIndex(tab++);
        campo->setLayoutRow(fila++);
    }
    ScmdAceptar.setCaption("&Aceptar");
    ScmdAceptar.setTabIndex(6);
    ScmdAceptar.setLayoutRow(6);
    ScmdCancelar.setCaption("&Cancelar");
    ScmdCancelar.setTabIndex(7);
    ScmdCancelar.setLayoutRow(6);

    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& k, int) { MoverFocoConTeclas(*this, k); };
    ScmdAceptar.onClick = [this] { ScmdAceptar_Click(); };
    ScmdCancelar.onClick = [this] {
        forms::ConManejoError(host(), false, [&] {
            Cancelar();
            return true;
        });
    };
    // On leaving, the date is checked on its own, without a second date to compare. The lambdas
    // hold references to controls that belong to this window.
    AlSalir(FMSKFechaDesde, [this] { return ValidarFecha(FMSKFechaDesde); });
    AlSalir(McboMoneda, [this] { return ValidarMoneda("Codigo Moneda"); });
    AlSalir(FdblCambio, [this] { return ValidarCambio(FdblCambio); });
    AlSalir(FdblCambioCompra, [this] { return ValidarCambio(FdblCambioCompra); });
}

void EntradaCambioMoneda::Form_Activate() {
    if (!primeractivacion) return;
    forms::ConManejoError(host(), false, [&] {
        // Cleared first, so that an activation arriving during the set-up does not run it twice.
        primeractivacion = false;
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        fare = forms::RegistrarFormulario(*this);
        forms::ArmarOrdenTabulacion(*this);
        // Checked after registration, so fare is already set when Cancelar releases a window whose
        // set-up stopped here.
        if (!s_.conexion) throw db::Error(db::ErrorKind::Connection, "conexion no está abierta");
        LlenarMonedasCambios(*s_.conexion, McboMoneda);
        // Nothing after this call removes the loading text; the derived class does it by ending
        // with TerminarActivacion.
        PrimeraActivacion();
        return true;
    });
}

void EntradaCambioMoneda::TerminarActivacion() {
    setMousePointer(ui::MousePointer::Default);
    forms::MostrarMensajeEstado(host());
    aceptado_ = false;
}

// ---- checks

void EntradaCambioMoneda::AlSalir(ui::Control& campo, const std::function<bool()>& verificar) {
    campo.onLostFocus = [this, &campo, verificar] {
        // ScmdCancelar is passed as an exit, so that a user with a wrong or empty field can still
        // cancel. The result of verificar is not needed here, because a failed check has already
        // shown its message and moved the focus.
        if (forms::CMCancelLostFocus(*this, campo, {&ScmdCancelar})) return;
        verificar();
    };
}

// The result is always false, so a check can return this call directly.
bool EntradaCambioMoneda::Rechazar(ui::Control& campo, const std::string& mensaje) {
    forms::MostrarErrorValidacion(*this, campo, mensaje);
    return false;
}

bool EntradaCambioMoneda::ValidarFecha(ui::MaskBox& campo, ui::MaskBox* otra, bool esDesde) {
    try {
        const std::string error = ErrorFecha(*this, campo, true, otra, esDesde);
        // An empty text from ErrorFecha means the date is accepted; otherwise the text is the
        // message shown.
        return error.empty() || Rechazar(campo, error);
    } catch (const std::exception& e) {
        // A check that could not be made refuses the field.
        forms::MostrarError(host(), e);
        Enfocar(campo);
        return false;
    }
}

bool EntradaCambioMoneda::ValidarMoneda(const std::string& etiqueta) {
    try {
        if (!forms::ValidarCombo(*this, McboMoneda, etiqueta)) return false;
        // Covers a combo that passes ValidarCombo with no item selected, for which there would be
        // no currency to save.
        if (McboMoneda.listIndex() < 0) return Rechazar(McboMoneda, kDatoObligatorio);
        return true;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        Enfocar(McboMoneda);
        return false;
    }
}

bool EntradaCambioMoneda::ValidarCambio(ui::DecimalBox& campo) {
    // The box itself accepts 0, the lower end of its range, so the refusal has to be made here.
    // Text that is not a number is refused too, since Importe reads it as 0.
    if (Importe(campo) == db::Currency{}) return Rechazar(campo, kDatoObligatorio);
    return true;
}

// ---- values

db::Currency EntradaCambioMoneda::Importe(const ui::DecimalBox& campo) const {
    return db::Currency::parse(campo.value()).value_or(db::Currency{});
}

void EntradaCambioMoneda::Mostrar(ui::Control& campo, std::string valor, const std::string& formato) {
    forms::CMAsignaControl(*this, campo, false, formato, valor);
}

void EntradaCambioMoneda::Habilitar(bool fecha, bool moneda, bool cambios) {
    FMSKFechaDesde.setEnabled(fecha);
    McboMoneda.setEnabled(moneda);
    FdblCambio.setEnabled(cambios);
    FdblCambioCompra.setEnabled(cambios);
}

void EntradaCambioMoneda::Enfocar(ui::Control& campo) {
    // Avoids a needless focus change when the field already has it.
    if (activeControl() != &campo) campo.setFocus();
}

// ---- Aceptar and closing

bool EntradaCambioMoneda::EjecutarGrabacion(const std::function<void()>& grabacion) {
    // The pointer is restored on both paths, and before the error box appears. Nothing is undone
    // here: grabacion has to roll back its own work before its exception gets this far.
    setMousePointer(ui::MousePointer::Hourglass);
    try {
        grabacion();
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
        return false;
    }
    setMousePointer(ui::MousePointer::Default);
    return true;
}

void EntradaCambioMoneda::ScmdAceptar_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!Aceptar()) return false;
        // Set before closing, so that AlCerrar can already tell an accepted window from a
        // cancelled one.
        aceptado_ = true;
        Cancelar();
        return true;
    });
}

void EntradaCambioMoneda::Cancelar() {
    hide();
    // The caller's frame is looked up by name, and the repaint is skipped if there is no caller or
    // the control is not a container.
    if (TABLA)
        if (auto* fondo = dynamic_cast<ui::Container*>(TABLA->findControl("SFRMFondo"))) fondo->refresh();
    // Runs while TABLA and the registration still exist, so a derived class can use both. The
    // registration goes last because fare identifies it until then.
    AlCerrar();
    TABLA = nullptr;
    forms::LiberarFormulario(fare, *this);
}

}  // namespace lookups
