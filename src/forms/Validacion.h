#pragma once
// Field validation and focus flow shared by every data-entry form: the two per-form flags
// (EstadoError while a validation message is shown for a field, EstadoEsc while the user leaves a
// field with Esc), the skip test every lose-focus handler makes first, the Enter and Esc moves in
// tab order and the shared validators (dates by format code, combos by item data, empty values).
//
// The order a form follows in a field's LostFocus handler:
//   if (CMCancelLostFocus(form, field, {&exit, &cancel})) return;
//   if (wrong) { ActivarEstadoError(form, field, nullptr, nullptr, SolapasVacias);
//                host.msgBox(..., Exclamation, "Mensaje de Validacion");
//                DesactivarEstadoError(form, field, nullptr, SolapasVacias); }   // focus stays on field
#include "forms/RegistroFormulario.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lists.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

inline constexpr const char* kTituloValidacion = "Mensaje de Validacion";

// "El dato <CAMPO> es obligatorio.": the message of a required field left empty.
std::string MensajeDatoObligatorio(const std::string& campo);

// A wrong field, in the fixed order: the error state (lost-focus events the message causes are
// skipped), the message with the warning icon and "Mensaje de Validacion", the focus back on the
// field (its tab shown) and the error state left.
void MostrarErrorValidacion(ui::Form& form, ui::Control& control, const std::string& mensaje,
                            ui::TabControl* controlSolapas = nullptr,
                            const ListaSolapas& solapas = SolapasVacias);
// The same under another title (the dialogs that say "Mensaje de Error").
void MostrarErrorValidacion(ui::Form& form, ui::Control& control, const std::string& mensaje,
                            const std::string& titulo);

// Runs a field's rule; an error the rule meets is shown under the error state and refuses the field
// (the focus stays on it), so nothing unchecked reaches the save.
bool AplicarReglaCampo(ui::Form& form, ui::Control& control, const std::function<bool()>& regla);

bool EsEstadoError(ui::Form& form);
bool EsEstadoEsc(ui::Form& form);
void ActivarEstadoError(ui::Form& form, ui::Control& control, ui::Control* primerFoco,
                        ui::TabControl* controlSolapas, const ListaSolapas& solapas);
void DesactivarEstadoError(ui::Form& form, ui::Control& control, ui::TabControl* controlSolapas,
                           const ListaSolapas& solapas);
void ActivarEstadoEsc(ui::Form& form, ui::Control& control);
void DesactivarEstadoEsc(ui::Form& form);
bool EsControlActivo(ui::Form& form, const ui::Control& control);
bool EsControlDeshabilitado(ui::Form& form, const ui::Control& control);
bool EsActivoControlSolapas(ui::Form& form);
// True when the control's lose-focus validation must be skipped.
bool CMCancelLostFocus(ui::Form& form, const ui::Control& control,
                       const std::vector<const ui::Control*>& salidas = {});

void ArmarOrdenTabulacion(ui::Form& form);
void EnfocarControlSiguiente(int keyCode, ui::Form& form);
void EnfocarControlAnterior(ui::Form& form, ui::TabControl* controlSolapas, const ListaSolapas& solapas);
// Esc in a form's KeyDown that steps back a field: the key is taken when the focus moved; at the first
// field there is none to step to, and the key goes on to close the window (asking first where
// something was typed).
void RetrocederCampoConEscape(ui::Form& form, int& tecla);
// Esc sends Shift+Tab to the form.
void RetrocederConEscape(ui::Form& form, int keyCode);
// A window that only shows (a document or a list in view mode, a query, the report viewer) closes
// on Esc: its close button becomes the form's cancel button, which Esc presses before any key
// handler (so Esc no longer steps back through the fields there).
void CerrarConEscape(ui::Button& cerrar);

// The year limits of the parameter row (PAR_GEN_ANOMINIMO, PAR_GEN_ANOMAXIMO); 0 or less is none.
struct LimitesAnio {
    int minimo = 0;
    int maximo = 0;
};
bool ValidarFecha(const std::string& formato, const std::string& texto, const LimitesAnio& limites = {});
bool EsDiaValido(std::string_view texto);
bool EsMesValido(std::string_view texto);
bool EsAnioValido(std::string_view texto, const LimitesAnio& limites = {});
bool ValidarDiaMes(std::string_view dia, std::string_view mes, std::string_view anio);
int DiasDelMes(int mes);
bool ValidarCombo(ui::Form& form, ui::ComboBox& combo, const std::string& etiqueta);

// A listing's range whose end is below its start is refused before anything runs: the form's own
// words (`mensaje`) and a line naming the range as the form shows it (`rango`: "Cuenta", "U.E.N.",
// "Fecha"...), under "Atención"; the focus goes to the range's start. Always false, for the check to
// return.
bool RechazarRangoInvertido(ui::Form& form, const std::string& mensaje, const std::string& rango,
                            ui::Control& desde, bool fechas = false);
// That line: "<rango>: el hasta es menor que el desde." ("es anterior al desde" for dates).
std::string LineaRangoInvertido(const std::string& rango, bool fechas = false);
bool EsValorVacio(const db::Value& valor);

}  // namespace forms
