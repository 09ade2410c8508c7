#pragma once
// Two buttons the treasury documents (the receipt, the payment order, the canje) work alike. The save
// button of a new document takes two clicks: the first ("Aceptar") only shows the totals tab, the
// second ("Grabar") checks and saves with the form held still, so that no second click, redo or exit
// starts while the save runs. "&DET." shows the observations of the receipt or payment order a
// current-account row names.
//
//   const documents::BotonGrabar b{*this, ScmdGrabar, SfrmFondo, SfrmTotales, ScmdRehacer, ScmdSalir,
//                                  StabSolapas, solapa::Totales - 1};
//   if (documents::AceptarHaciaTotales(b, SolapasActivas)) return;
//   if (!ValidarForm()) return documents::LeyendaGrabarPorSolapa(b);
//   documents::GrabarConFormularioDetenido(b, Grabando, [&] { return GrabarForm(); },
//                                          [&] { Reinicializar(); });
#include "data/Session.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <functional>

namespace documents {

// What a document's save tells its button.
enum class ResultadoGrabacion {
    Grabado,    // written and committed: the form is made ready for the next document
    Cancelado,  // the user declined a question of the save: nothing written
    Fallido,    // refused or failed, its message shown: nothing written, the form as it was typed
};

// The controls of a document's save button: the button, the background frame, the totals frame, the
// two buttons beside it, the tab control and the totals tab's index (from 0).
struct BotonGrabar {
    ui::Form& form;
    ui::Button& grabar;
    ui::Frame& fondo;
    ui::Frame& totales;
    ui::Button& rehacer;
    ui::Button& salir;
    ui::TabControl& solapas;
    int solapaTotales;
};

// "Grabar" while the totals tab is shown, "Aceptar" on any other.
void LeyendaGrabarPorSolapa(const BotonGrabar& b);

// The first step of a new document's save. While the button reads "Aceptar": on the totals tab the
// caption becomes "Grabar"; on another tab `solapasActivas` is set and the totals tab is shown (the tab
// control's click handler fills it, gives the button "Grabar" and the focus). True when the click was
// that step; false when the button reads "Grabar".
bool AceptarHaciaTotales(const BotonGrabar& b, bool& solapasActivas);

// The second step: `grabar` runs with the background frame, Grabar, Rehacer and Salir disabled and
// `enCurso` set (a click that arrives meanwhile finds it set and does nothing). A saved document runs
// `despues` (the form made ready for the next one) before the controls come back; any other outcome
// leaves the form as it was typed. An error gives the controls back and passes on.
ResultadoGrabacion GrabarConFormularioDetenido(const BotonGrabar& b, bool& enCurso,
                                               const std::function<ResultadoGrabacion()>& grabar,
                                               const std::function<void()>& despues);

// "&DET.": the observations of the receipt ("RC") or payment order ("OP") that row `fila` of a
// current-account grid names (voucher type, code, point of sale and number in its columns 5, 6, 8 and
// 9), read-only under "Observaciones (type-code-point-number)", the form's background frame repainted
// after. A row of another voucher, or without its code or numbers, shows nothing; a row outside the
// grid does nothing.
void ObservacionesComprobanteCtaCte(data::Session& s, ui::Form& form, ui::Grid& g, int fila);

}  // namespace documents
