#pragma once
// The frame every value-line dialog derives from (cash, cheque and coupons, deposit, card, ledger
// account, interdeposit): what the six share, written once. A values grid puts its row into the
// session's value line (s.LineaValor), opens the dialog of the line's class (LineaValorGrilla.h)
// and compares the line with its copy when the dialog closed; the dialog never writes the grid.
//
//   forms::Apertura a{s, "MFRMValorEfectivo"};          // or the direct call: AbrirDialogoValor<D>(a)
//   a.llamador = &documento;                             // FI_Formulario
//   a.propiedades = {{"Action", byte(2)}, {"primeractivacion", true}, {"FI_Fila", 3},
//                    {"FI_SpreadValores", "SsprValores"},   // the caller's grid by name; absent: none
//                    {"FI_CodigoMoneda", 2}, {"FI_Cambio", rate}, {"FI_MonedaFija", 0}};
//
// The frame holds the fields every line has, on `SfrmFondo` in layout rows 10 (currency, its lookup
// and name), 20 (amount and rate), 30 (observation) and 40 (Grabar, the amount in pesos, Salir); a
// dialog adds its rows between them. It loads them on the first activation (`Action` 2 edit, 4 view:
// every input disabled and Grabar hidden; no other mode loads), checks each when it is left (after
// the exit guard forms::CMCancelLostFocus; a failed check shows "Mensaje de Validacion", keeps the
// focus on the field; a check that meets an unexpected error shows it and refuses the field too),
// computes the amount in pesos (amount x rate on the four-decimal values, kept to four decimals half
// to even; the two-decimal field shows it rounded as a formatted value reads back, half away from
// zero, and that shown value is the line's VAL_TOTAL), and on Grabar (permission "SCMDGrabar"; the
// whole check only while ScmdGrabar itself holds the focus) writes the five frame fields and the
// dialog's own into s.LineaValor. Salir never touches the line. Enter moves on in tab order, Esc back
// (it never closes the dialog).
//
// Where a dialog adds to the frame: the hooks below (first activation, caption, loading and enabling,
// first field, its field checks, the whole check after the frame's, what Grabar writes, what Salir
// clears and closes).
#include "data/Recordset.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace treasury {

// The layout rows of the frame; a dialog's own rows go between them.
namespace filavalor {
inline constexpr int Moneda = 10, Importes = 20, Observacion = 30, Botones = 40;
}

// The columns of the row chosen in a lookup, by name.
using FilaElegida = std::map<std::string, db::Value, std::less<>>;

class DialogoValor : public forms::Formulario {
  public:
    DialogoValor(data::Session& s, std::string nombre);

    // The caller's inputs, set before it is shown.
    std::uint8_t Action = 0;  // 2 edit, 4 view
    bool primeractivacion = false;
    ui::Form* FI_Formulario = nullptr;     // the document; its background frame is refreshed on exit
    ui::Grid* FI_SpreadValores = nullptr;  // its values grid, for the checks against other rows; or none
    std::int32_t FI_Fila = 0;              // the row being edited, which those checks skip
    std::int16_t FI_CodigoMoneda = 0;      // the document's currency
    db::Currency FI_Cambio;                // and its rate
    std::int16_t FI_MonedaFija = 0;        // above 0: the line's currency, locked

    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::TextBox& ftxtprimerfoco = addTo<ui::TextBox>(SfrmFondo, "ftxtprimerfoco");
    ui::Label& MlblMoneda = addTo<ui::Label>(SfrmFondo, "MlblMoneda");
    ui::IntegerBox& FintMoneda = addTo<ui::IntegerBox>(SfrmFondo, "FintMoneda");
    ui::Button& ScmdAyuMoneda = addTo<ui::Button>(SfrmFondo, "ScmdAyuMoneda");
    ui::TextBox& FtxtMoneda = addTo<ui::TextBox>(SfrmFondo, "FtxtMoneda");
    ui::Label& MlblTotalMoneda = addTo<ui::Label>(SfrmFondo, "MlblTotalMoneda");
    ui::DecimalBox& FdblTotalMoneda = addTo<ui::DecimalBox>(SfrmFondo, "FdblTotalMoneda", 2);
    ui::Label& MlblCambio = addTo<ui::Label>(SfrmFondo, "MlblCambio");
    ui::DecimalBox& FdblCambio = addTo<ui::DecimalBox>(SfrmFondo, "FdblCambio", 4);
    ui::Label& MlblObservacion = addTo<ui::Label>(SfrmFondo, "MlblObservacion");
    ui::TextBox& FtxtObservacion = addTo<ui::TextBox>(SfrmFondo, "FtxtObservacion");
    ui::Button& ScmdGrabar = addTo<ui::Button>(SfrmFondo, "ScmdGrabar");
    ui::Label& MlblTotalPesos = addTo<ui::Label>(SfrmFondo, "MlblTotalPesos");
    ui::DecimalBox& FdbltotalPesos = addTo<ui::DecimalBox>(SfrmFondo, "FdbltotalPesos", 2);
    ui::Button& ScmdSalir = addTo<ui::Button>(SfrmFondo, "ScmdSalir");

    // A caller's input by its name (the opening's properties); false for a name the dialog does not
    // take. A dialog with inputs of its own takes them first and passes the rest on.
    virtual bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);
    // The opening's inputs: its properties, the caller as FI_Formulario and, when the property
    // FI_SpreadValores names one, the caller's grid of that name.
    void Preparar(forms::Apertura& a);

    // The handlers (public for the tests).
    void ScmdGrabar_Click();
    void ScmdSalir_Click();
    void ScmdAyuMoneda_Click();
    // The whole check: nothing unless ScmdGrabar is the active control, then the dialog's checks.
    bool ValidarFormulario();

  protected:
    // ---- the hooks of each dialog
    // The caption of the line's direction (incoming when `ingreso`).
    virtual std::string Titulo(bool ingreso) const = 0;
    // First activation, before the caption: extra result sets, extra inputs, labels and buttons.
    virtual void PrepararActivacion() {}
    // Loading, after the frame's fields, and enabling by mode (`edicion`: Action 2).
    virtual void CargarCamposPropios() {}
    virtual void HabilitarCamposPropios(bool /*edicion*/) {}
    // The field the edit mode focuses first: the currency, or the amount when it is locked.
    virtual ui::Control& PrimerCampo();
    // The whole check after the active-control rule: the frame's currency, amount and rate checks.
    virtual bool ValidarDialogo();
    // The currency check, after the frame's rules passed: the dialog's own rule on the currency
    // (refused through RechazarCampo); true by default.
    virtual bool ValidarMonedaPropia() { return true; }
    // Whether the amount or rate field takes 0: then only a value below 0 is refused (CR LF, "El dato ",
    // the label in upper case, " es inválido."); false by default: the value must be above 0.
    virtual bool AdmiteImporteCero(const ui::Edit& /*campo*/) const { return false; }
    // Grabar, after the five frame fields: the dialog's own fields into the line.
    virtual void EscribirCamposPropios(data::LineaValor& /*linea*/) {}
    // Salir: the dialog's own fields cleared and re-enabled; its own result sets closed.
    virtual void LimpiarCamposPropios() {}
    virtual void CerrarRecordsetsPropios() {}

    // ---- what the dialogs call
    // The frame's field checks: the currency (label "Codigo de Moneda"), and an amount or a rate
    // (required above 0, or at least 0 where AdmiteImporteCero).
    bool ValidarCampoMoneda();
    bool ValidarCampoImporte(ui::Edit& campo, const std::string& etiqueta);
    // A failed check: the message under the error state, the focus back on the field; false.
    bool RechazarCampo(ui::Control& campo, const std::string& mensaje);
    // The required-field message of the label (CR LF, "El dato ", the label in upper case,
    // " es obligatorio.") through RechazarCampo.
    bool Requerido(ui::Control& campo, const std::string& etiqueta);
    // The accepted currency: its name, the rate rule and the amount in pesos.
    void AceptarMoneda();
    // The rate of a currency the user chose: 1 and locked for pesos, else the document's rate for the
    // document's currency, else 1. A dialog with rules of its own for the rate replaces it.
    virtual void ReglaCambio();
    // The amount in pesos from the amount and the rate fields.
    void CalcularTotalPesos();
    // The currency the field holds; 0 when empty or not a 16-bit code.
    std::int16_t MonedaDialogo() const;
    std::int16_t MonedaPesos();
    // The IEMONEDAS row of the currency field (none for an empty field or a code that is not one; a
    // read that fails raises), and its name into FtxtMoneda: for a dialog that sets the currency itself.
    void Enfocar(ui::Control& c);
    // A lookup opened by name, as every lookup button of a value dialog opens one: Action 5, its first
    // activation and `entradas`, under the hourglass, the background frame refreshed after it. The
    // chosen row's columns ("selfila" among them), or nothing when none was chosen or the lookup is
    // not available (said).
    std::optional<FilaElegida> ElegirEnAyuda(const std::string& formulario,
                                             std::vector<forms::PropiedadApertura> entradas = {});
    // The issue date just accepted into an empty due date ("AAAAMMDD"); when the focus already reached
    // the due date, it goes through the parking box and back under the error state, so that the field
    // shows the copied date without its exit check running.
    void CopiarFechaVencimiento(ui::MaskBox& emision, ui::MaskBox& vencimiento);
    // Whether a row of the caller's values grid other than FI_Fila holds a line of the class that
    // `igual` takes for the dialog's own (reading the row through CeldaGrilla and NumeroCeldaGrilla);
    // false without a grid: the duplicate-line check of every dialog.
    bool ExisteOtraLineaGrilla(std::int32_t clase, const std::function<bool(std::int32_t fila)>& igual);
    // A cell of the caller's values grid (passed): its text, and as NumeroCeldaValores reads it.
    std::string CeldaGrilla(std::int32_t fila, std::int32_t columna);
    std::int32_t NumeroCeldaGrilla(std::int32_t fila, std::int32_t columna);
    // The IEMONEDAS row of the currency field (raises when the read fails) and its name.
    void AbrirMonedaCampo();
    void LlenarMoneda();

    data::Session& s_;
    data::Recordset RsMoneda;    // the IEMONEDAS row of the currency field
    std::string MonedaAlEntrar;  // the currency code's text when the field got the focus
    db::Currency TotalPesos;     // the amount in pesos last computed, four decimals

  private:
    void Form_Activate();
    void CargarFormulario();
    void CargarDatos();
    void FintMoneda_LostFocus();
    void Importe_LostFocus(ui::Edit& campo, const char* etiqueta);
    void LimpiarControles();
    void CerrarRecordsets();
    void RefrescarLlamador();
    ui::Form& DocumentoGrilla();  // the document whose values grid was passed
};

// The window every value dialog has (the bank-voucher line's too): a fixed dialog without control box
// or minimise and maximise buttons, centred on its owner, previewing keys: Enter moves on in tab order,
// Esc back (marking the Esc state; it never closes the dialog).
void PrepararVentanaValor(forms::Formulario& f);
// Amount and rate fields: from -9000000000 to 9000000000, right-aligned.
void PrepararImportesValor(std::initializer_list<ui::DecimalBox*> campos);
// A 16-bit code typed in a field (a currency, a bank); nullopt when empty or out of range.
std::optional<std::int16_t> CodigoCampo16(const std::string& texto);
// A cell of the caller's values grid as a number; null, empty or not numeric count as 0.
std::int32_t NumeroCeldaValores(ui::Form& form, ui::Grid& grilla, std::int32_t fila, std::int32_t columna);

// The one opener of a value dialog, for the registry and for a document's direct call alike: made on
// the session, prepared from the opening, shown modally and unloaded. The line comes back in
// s.LineaValor.
template <class Dialogo>
void AbrirDialogoValor(forms::Apertura& a) {
    Dialogo d(a.sesion);
    d.Preparar(a);
    d.showModal();
    d.unload();
}

}  // namespace treasury
