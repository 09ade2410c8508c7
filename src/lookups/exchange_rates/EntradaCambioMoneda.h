#pragma once
// What the two exchange-rate entry windows share (IEMFRMCambiosMonedas, one day;
// IEMFRMCambiosMonedasFechas, a range of days): a fixed window centred on its caller with the date,
// the currency list and the two rates, "&Aceptar" and "&Cancelar"; the first activation's set-up;
// the checks of each field, run when the field is left (unless CMCancelLostFocus skips it, Cancelar
// being the exit) and again in order by Aceptar; Enter and Escape moving between the fields; and
// the closing, which also serves Aceptar.
//
// A check that fails says why ("Dato Obligatorio", "Fecha Invalida" or ValidarCombo's message,
// "Mensaje de Validacion") and puts the focus back on the field; one that meets an unexpected error
// shows the error box and refuses. A save that fails shows the error box and leaves the window open
// with what the user typed.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <functional>
#include <string>

namespace lookups {

class EntradaCambioMoneda : public forms::Formulario {
  public:
    std::uint8_t Action = 0;
    bool primeractivacion = false;
    // The calling window: its SFRMFondo is repainted when this one closes.
    ui::Form* TABLA = nullptr;
    // In: the currency proposed (or the row's); out: the currency of the rate saved.
    std::string GS_Cla_RAE_MONEDA;

    ui::Button& SCMDFecha = add<ui::Button>("SCMDFecha");
    ui::MaskBox& FMSKFechaDesde = add<ui::MaskBox>("FMSKFechaDesde", "##/##/####");
    ui::Label& MLBLMoneda = add<ui::Label>("MLBLMoneda");
    ui::ComboBox& McboMoneda = add<ui::ComboBox>("McboMoneda");
    ui::Label& MLBLCambio = add<ui::Label>("MLBLCambio");
    ui::DecimalBox& FdblCambio = add<ui::DecimalBox>("FdblCambio", 4);
    ui::Label& MLBLCambioCompra = add<ui::Label>("MLBLCambioCompra");
    ui::DecimalBox& FdblCambioCompra = add<ui::DecimalBox>("FdblCambioCompra", 4);
    ui::Button& ScmdAceptar = add<ui::Button>("ScmdAceptar");
    ui::Button& ScmdCancelar = add<ui::Button>("ScmdCancelar");

    // Set when Aceptar ended (its save, when it made one, done).
    bool Aceptado() const { return aceptado_; }

  protected:
    EntradaCambioMoneda(data::Session& s, const std::string& formulario, const std::string& caption);

    // The window's first activation, after the status text, the registration, the tab order and
    // the currency list.
    virtual void PrimeraActivacion() = 0;
    // Aceptar's checks and save; false leaves the window open.
    virtual bool Aceptar() = 0;
    // On closing, before the registration goes.
    virtual void AlCerrar() {}

    // The end of a first activation: pointer and status text back, not accepted.
    void TerminarActivacion();
    // A date field: filled, a valid date and, with `otra`, on its side of that one's date.
    bool ValidarFecha(ui::MaskBox& campo, ui::MaskBox* otra = nullptr, bool esDesde = true);
    // The currency: ValidarCombo with the label, then an item chosen.
    bool ValidarMoneda(const std::string& etiqueta);
    // A rate: filled and not 0.
    bool ValidarCambio(ui::DecimalBox& campo);
    // Says why the field is wrong and puts the focus back on it; false.
    bool Rechazar(ui::Control& campo, const std::string& mensaje);
    // The leave check of a field.
    void AlSalir(ui::Control& campo, const std::function<bool()>& verificar);

    db::Currency Importe(const ui::DecimalBox& campo) const;
    // Shows a stored value in a control.
    void Mostrar(ui::Control& campo, std::string valor, const std::string& formato = "");
    void Habilitar(bool fecha, bool moneda, bool cambios);
    void Enfocar(ui::Control& campo);

    // Runs a save under the hourglass; a failure (rolled back) shows the error box and answers false.
    bool EjecutarGrabacion(const std::function<void()>& grabacion);

    // Hides the window, repaints the caller's background, releases what it holds and its
    // registration.
    void Cancelar();

    data::Session& s_;
    bool aceptado_ = false;

  private:
    void Form_Activate();
    void ScmdAceptar_Click();
};

}  // namespace lookups
