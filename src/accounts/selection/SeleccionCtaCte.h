#pragma once
// The current-account selection dialogs, written once: a current-account grid form (GrillaCtaCte)
// whose grid holds every row of its result at once (grid row i = result row i, so marks stay with
// their rows and the opener reads the chosen ones by number), with a mark column 1, the running
// "Total Seleccionado", "&Marcar Todos"/"&Desmarcar Todos", an optional voucher locator and
// "Se&leccionar". The answer is `filseleccionada`, the marked row numbers joined by "²"; the dialog
// hides itself and leaves PR_Det_CtaCte open for the opener, which unloads it.
//
// A dialog states its query and cells as the template asks, the amount column marking moves the
// total by (`ImporteFila` where the sign depends on the row) and its reload (`Recargar`, which ends
// in `CargarGrilla`).
#include "accounts/analytic/GrillaCtaCte.h"
#include "forms/Seleccion.h"

#include <string>
#include <vector>

namespace accounts {

// The row numbers of a `filseleccionada` answer (forms/Seleccion.h).
using forms::FilasElegidas;

class SeleccionCtaCte : public GrillaCtaCte {
  public:
    // `columnaSaldo`: the amount of a row; `columnaLocalizador`: the column the locator searches (0:
    // the dialog has no locator).
    SeleccionCtaCte(data::Session& s, std::string nombre, std::string subArea, int filasPagina, int columnas,
                    int columnaSaldo, int columnaLocalizador);

    // ---- out
    std::string filseleccionada;

    // The grid's focus reloads it (cleared by the locator, set by every filter).
    bool RecargarGrilla = false;
    // Set by every load: the first click below row 1 after it is the one that brought the focus.
    bool GrillaRecargada = false;

    ui::Label& MLBLTotal = addTo<ui::Label>(SfrmFondo, "MLBLTotal");
    ui::DecimalBox& FdblTotal = addTo<ui::DecimalBox>(SfrmFondo, "FdblTotal", 2);
    ui::Frame& SfrmLocalizador = addTo<ui::Frame>(SfrmFondo, "SfrmLocalizador");
    ui::Label& MLBLNumeroComprobante = addTo<ui::Label>(SfrmLocalizador, "MLBLNumeroComprobante");
    ui::IntegerBox& FintNumeroComprobante = addTo<ui::IntegerBox>(SfrmLocalizador, "FintNumeroComprobante");
    ui::Button& ScmdAnterior = addTo<ui::Button>(SfrmLocalizador, "ScmdAnterior");
    ui::Button& ScmdSiguiente = addTo<ui::Button>(SfrmLocalizador, "ScmdSiguiente");
    ui::Button& ScmdSeleccionar = add<ui::Button>("ScmdSeleccionar");
    ui::Button& ScmdMarcarTodos = add<ui::Button>("ScmdMarcarTodos");
    ui::Button& ScmdDesmarcarTodos = add<ui::Button>("ScmdDesmarcarTodos");

    // ---- the procedures, by their names
    void Ssprtabla_Click(int columna, int fila);
    void ScmdMarcarTodos_Click();
    void ScmdDesmarcarTodos_Click();
    void ScmdSeleccionar_Click();
    // The locator: forward (">>") or backward ("<<") from the active row, wrapping.
    void Localizar(bool adelante);
    void ScmdSalir_Click();

    // The marked rows in ascending order joined by "²" ("" when none).
    std::string FilasMarcadas() const;
    db::Currency Total() const { return total_; }

  protected:
    // Fills every grid row from the query (after the caller's totals); the selection buttons follow
    // whether it found rows.
    void CargarGrilla();
    // What marking row `fila` adds to the total (non-numeric amounts move nothing).
    virtual db::Currency ImporteFila(int fila) const;
    // Modes that only show: a click, Enter and the buttons mark nothing.
    virtual bool PermiteMarcar() const { return true; }
    // A document's selection checks the account as typed: a "0" is checked like any other value, and
    // a secure account asks no authorisation.
    bool CeroAbreAyudaCuenta() const override { return false; }
    bool AutorizaCuentaSegura() const override { return false; }
    // Before Seleccionar leaves (a dialog that hands back more than the rows).
    virtual void AlSeleccionar() {}
    // Sets RecargarGrilla after the handler a filter control already has.
    void RecargarTrasFiltro(std::function<void()>& evento);
    db::Currency ImporteCelda(int fila, int columna) const;
    // A cell of the load under way, as EscribirCelda writes it, without looking the grid's
    // definition up again for every cell.
    void Celda(int fila, int columna, std::string valor, bool blanquearCero = false,
               const char* formato = "");
    void MostrarTotal();
    void ColumnaMarca();

  private:
    void Alternar(int fila);
    void Ssprtabla_KeyDown(int& keyCode, int shift);
    void Ssprtabla_Scroll(int anterior, int nueva);
    void MarcarTodas(bool marcar, const char* objeto);

    int columnaSaldo_, columnaLocalizador_, filasPagina_;
    forms::DefinicionTabla* tablaCarga_ = nullptr;  // during CargarGrilla
    db::Currency total_{};
};

}  // namespace accounts
