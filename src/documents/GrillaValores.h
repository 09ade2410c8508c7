#pragma once
// The values grid's editing, the same in every document that pays or collects with values (receipt,
// payment order): the value-class check of column 1 (an abbreviation becomes its code, the class must
// exist and be accepted by the voucher code with its currency, document class and origin), the
// obligatory total, the completion of an accepted row (class name and detail refilled, class locked,
// totals), the class button with its lookup, Enter opening the row's dialog, and the deletion of a
// marked row giving back its cheque lock. Each document keeps its own due-date rule and the inputs its
// dialogs get.
//
//   documents::GrillaValores v({form, s, Grilla(6), SfrmFondo, PR_ClaseValor, PR_CodComprobante, ...});
//   v.Conectar();
#include "data/Recordset.h"
#include "data/Session.h"
#include "documents/GrillaDocumento.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "treasury/library/value_lines/LineaValorGrilla.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace documents {

// A check's message on a grid of a tabbed document, in the form's validation state.
void AvisoGrillaSolapa(forms::Formulario& f, ui::Grid& g, ui::TabControl& solapas, const std::string& mensaje,
                       const std::string& titulo = forms::kTituloValidacion);

// The class is typed by its abbreviation ("EFE") or its code: column 1 takes text, which the class
// check turns into the code. Right-aligned, the Qt host sizes the column for an amount; a form laid out
// to its grid's width takes it left-aligned.
void ClaseValorComoTexto(ui::Grid& g, ui::Alignment alineacion = ui::Alignment::Right);

// A cell's whole number; nullopt when empty or not a whole number.
std::optional<long long> NumeroCeldaValor(const std::string& texto);

// What a document's values grid needs of its form.
struct DocumentoValores {
    forms::Formulario& form;
    data::Session& s;
    GrillaDocumento& grilla;
    ui::Container& fondo;  // refreshed after the lookup
    // The class row of the row being checked (column 3 reopens it) and the voucher code's row.
    data::Recordset& claseValor;
    const data::Recordset& codComprobante;
    // The check's message in the form's validation state.
    std::function<void(const std::string& mensaje)> aviso;
    // The row's derived cell (3, 4, 24) filled from the row itself.
    std::function<void(int fila, int columna)> llenarCelda;
    // The document's due-date rule of column 11 (it shows its own message); unset: passes.
    std::function<bool(int fila)> validarVencimiento;
    // The dialog of the row's class in edit (2) or view (4) mode with the document's inputs.
    std::function<treasury::ResultadoValorGrilla(int fila, std::uint8_t modo)> abrirDialogo;
    // The values totals (and what follows them).
    std::function<void()> totales;
};

// The inputs a value dialog takes from the document's header.
struct EntradasValor {
    std::int16_t moneda = 0;
    // The currency the cash dialog may not leave (0: any).
    std::int16_t monedaFija = 0;
    db::Currency cambio;
    std::int16_t monedaPesos = 0;
    std::string fechaIngreso;  // the document's date as the box shows it
    std::string uen, caja;     // the document's branch and cash box
    // The account paid or collected; both parts empty: none.
    std::string uenCuenta, codigoCuenta, nombreCuenta;
    // The cheque dialog's lock task, proposed recipient and postal code, and its cheque scheme.
    std::string tareaBloqueo, entregado;
    std::int32_t codigoPostal = 0;
    std::uint8_t esquemaCheques = 1;
    // The card coupons' origin (-1 any, 0 third parties' only).
    std::int32_t origenCupon = -1;
};

// The properties the dialog of `clase` gets (`edita` false: view mode, no lock task nor proposals).
std::vector<forms::PropiedadApertura> PropiedadesValor(std::uint8_t clase, bool edita,
                                                       const EntradasValor& e);

// The dialog of the row's class (column 1) in edit (2) or view (4) mode with the document's inputs, on
// the row's value line of the document's branch and direction (1 incoming, 2 outgoing); a cash line
// gets no grid, so several cash lines may share a currency. In edit mode `validarClase` checks the
// class again once the dialog's answer is in the columns that decide it.
treasury::ResultadoValorGrilla AbrirDialogoValor(ui::Form& documento, data::Session& s, ui::Grid& g,
                                                 forms::DefinicionTabla& t, int fila, std::int16_t sucursal,
                                                 std::uint8_t ingresoEgreso, std::uint8_t modo,
                                                 const EntradasValor& e, std::function<bool()> validarClase);

class GrillaValores {
  public:
    explicit GrillaValores(DocumentoValores d) : d_(std::move(d)) {}

    // The grid's hooks (checks, Enter, view, keys, deletion with its lock) and the class button.
    void Conectar(int columnaClave, const std::string& tablaBloqueo);

    // Column 1, 11 and the total (`columnaTotal`); an unexpected error is shown and refuses the cell.
    bool ValidarCelda(int fila, int columna);
    // The voucher code accepts the row's class: no permitted rows accept every class.
    bool TipoValorPermitido(int fila, std::uint8_t valoresGrilla);
    // An accepted class: its name and detail, cells 1 and 2 locked, the totals.
    void RecalcularCelda(int fila, int columna);
    // Enter on the class: the dialog every time; a new line whose dialog was left loses its class.
    bool EditarLinea(int fila, int columna);
    // The class button: the lookup's class into column 1, checked, its dialog when the class changed.
    void ElegirValor(int columna, int fila);

    int columnaTotal = 25;
    std::uint8_t valoresGrilla = 1;
    // The classes that open no dialog in this document (the canje's ledger account, the transfer's
    // deposits): such a row goes straight to the row check.
    std::vector<std::uint8_t> sinDialogo;

  private:
    ui::Grid& grid();
    // The document opens a dialog for the row's class.
    bool tieneDialogo(int fila);
    DocumentoValores d_;
};

// One of a document's twin values grids (incoming and outgoing) on the kit: its row check (the grid's
// secured object `objeto`, then the class and the total), the class check on the voucher code's values
// list of its direction (`sentido`), the classes that open no dialog, the cheque locks of column 26 on
// "IEDOCUMENTOS", and its totals when the grid is left. `d.aviso` unset: the check's message on the grid
// in the form's validation state, on `solapas`.
std::unique_ptr<GrillaValores> ConectarValoresGemela(DocumentoValores d, ui::TabControl& solapas,
                                                     const char* objeto, std::uint8_t sentido,
                                                     std::vector<std::uint8_t> sinDialogo);
// The same on a form without tabs (the single values grid of a deposit).
std::unique_ptr<GrillaValores> ConectarValoresGemela(DocumentoValores d, ui::TabControl* solapas,
                                                     const char* objeto, std::uint8_t sentido,
                                                     std::vector<std::uint8_t> sinDialogo);

}  // namespace documents
