#pragma once
// The edit grids of a treasury document (the receipt's five, the payment order's), written once: a
// grid's definition from its column table, and the events every such grid handles alike (the focus
// coming in and going out, a changed cell, the double click, the keys with the entry flag, the row
// mark). What is a grid's own (where the focus lands, its row check, its totals, its key procedure)
// comes as hooks.
//
//   documents::GrillaDocumento g(form, SsprValores, 5, StabSolapas, ScmdSalir, {.edicion = ...});
//   g.Conectar();
//
// The handlers act as the documents' grids do: the change, the double click, the row check, the
// totals and Alt+M only while the form edits (entry mode); the focus moves and the routing of Enter,
// Left, Right, Insert and Delete to the key procedure in every mode, with the entry flag. Each handler
// catches its own errors with the library's error box, and the grid keeps its state.
//
// It also holds what the grids' editing shares: the row check (the grid's permission, then its cell
// checks in order), the leave-cell rule, the navigation keys with their checks, and the deletion of
// the marked row; a grid gives its cell check, recompute step and the rest through the hooks. The
// cursor moves these make themselves are not checked again by the leave-cell rule.
#include "forms/DefinicionTabla.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace documents {

// How a column's cells show and take their value.
enum class CeldaColumna {
    Texto,    // a static text cell
    Edicion,  // a free-text edit cell
    Numero,   // a number cell with `decimales`, inside `minimo`..`maximo`
    Mascara,  // a masked cell (`mascara` as stored)
    Boton,    // a "..." button cell that opens a lookup
    Marca,    // a check box ("1" when set)
    Nada,     // the grid's default cell (a hidden column without a format)
};

// One row of a grid's column table. `ancho`: twips; 0 hidden; -1 the grid's default width.
// `edicion`: "" not editable, "R" replace on edit, "RM" replace and remember the entry value, "M"
// remember only; `titulo` is the name the messages use.
struct ColumnaDocumento {
    int columna;
    const char* encabezado;  // nullptr: no header text
    const char* tipo;        // "TXT", "INT", "DBL"
    const char* edicion;
    const char* titulo;
    int ancho;
    CeldaColumna celda;
    int decimales = 0;
    const char* minimo = "-9999999.99";
    const char* maximo = "9999999.99";
    const char* mascara = "";
};

// A grid and its table definition as the document's definition procedure leaves them: an edit grid
// from row 1 without rows, nothing marked or under edit, the first entry going to the last row, no
// limit of rows, `columnas` columns of type "TXT" unless the table says otherwise, and the table's
// headers, widths and cells. `anchoEncabezadoFilas` 0 keeps the grid's row-header width.
struct DefinicionGrilla {
    int columnas;
    int filasVisibles;
    bool permiteAgregar;
    bool permiteBorrar;
    int anchoEncabezadoFilas = 0;
};
void DefinirGrillaDocumento(ui::Grid& g, forms::DefinicionTabla& t, const DefinicionGrilla& d,
                            std::initializer_list<ColumnaDocumento> columnas);
void DefinirGrillaDocumento(ui::Grid& g, forms::DefinicionTabla& t, const DefinicionGrilla& d,
                            const std::vector<ColumnaDocumento>& columnas);
// The grid's side of a column table alone (headers, cells, widths, hidden columns), for a grid that
// keeps no table definition.
void DefinirColumnasGrilla(ui::Grid& g, const std::vector<ColumnaDocumento>& columnas);

class GrillaDocumento {
  public:
    struct Ganchos {
        // The form edits (entry mode).
        std::function<bool()> edicion;
        // The focus came into the grid; unset: the cursor goes where PosicionarCursorGrilla puts it.
        std::function<void()> recibirFoco;
        // The grid's row check; unset: every row passes.
        std::function<bool(int fila)> validarFila;
        // The totals the grid refreshes when it is left (after its row check passed).
        std::function<void()> totales;
        // The grid's key procedure (the active row and column, the key, the entry flag).
        std::function<void(int fila, int columna, int& tecla, bool edicion)> procesarTecla;
        // A double click while the form edits, after the row header's mark (the grid's own cells).
        std::function<void(int columna, int fila)> dobleClic;
        // Whether the cell may be left for the new one, asked while the form edits; unset: always.
        std::function<bool(int columna, int fila, int nuevaColumna, int nuevaFila)> salirCelda;

        // ---- the editing the grids share (ValidarFila, SalirCelda, ProcesarTecla, BorrarFilaMarcada)
        // The grid's own permission, asked before a non-empty row is checked; unset: none.
        std::function<bool()> permisoFila;
        // The cells the row check tests, in this order, with the cell check.
        std::vector<int> columnasFila;
        // The cell check (it shows its own message); unset: every cell passes.
        std::function<bool(int fila, int columna)> validarCelda;
        // The recompute step of an accepted cell; unset: nothing.
        std::function<void(int fila, int columna)> recalcularCelda;
        // Enter in entry mode on a cell that passed its check, before its recompute: the line's own
        // editing (a values row's dialog); false leaves the line uncompleted and the cursor in place.
        // Unset: completed.
        std::function<bool(int fila, int columna)> editarLinea;
        // Enter outside entry, before the move: the line shown (a values row's dialog, read-only).
        std::function<void(int fila, int columna)> verLinea;
        // The column activated when a move lands on the clicked cell; unset: that cell's.
        std::function<int(int fila, int columna)> columnaDestino;
        // The grid's name in the maximum-rows message ("Cta. Cte.").
        std::string nombreTabla;
        // The deletion's confirmation title, and the column of the row's lock key (0: none).
        std::string tituloBorrado;
        int columnaClave = 0;
        // Whether the marked row may be deleted, asked before the confirmation (a refusal shows its own
        // message); unset: every row may.
        std::function<bool(int fila)> puedeBorrar;
        // After a row was deleted: the key its lock column held ("" when none).
        std::function<void(const std::string& clave)> filaBorrada;
    };

    // `subArea`: the grid's number among the form's registered areas; `salida`: the control towards
    // which a loss of focus checks nothing (the form's exit).
    GrillaDocumento(ui::Form& form, ui::Grid& grilla, int subArea, ui::TabControl& solapas,
                    const ui::Control& salida, Ganchos ganchos);
    // The grid of a form without tabs.
    GrillaDocumento(ui::Form& form, ui::Grid& grilla, int subArea, const ui::Control& salida,
                    Ganchos ganchos);

    // Connects the grid's focus, change, double-click, key and cell-leaving events to the handlers below.
    void Conectar();

    void GotFocus();
    void LostFocus();
    void Change();
    void DblClick(int columna, int fila);
    void KeyDown(int& tecla, int shift);
    // While the form edits, a refused `salirCelda` keeps the cursor in the cell; an error leaves
    // `cancelar` as it was.
    void LeaveCell(int columna, int fila, int nuevaColumna, int nuevaFila, bool& cancelar);
    // The row mark: nothing on an empty last row; a row under edit and the active row pass their check
    // first; then this row is marked, unmarked when it was the marked one, or takes the mark from another.
    void MarcarDesmarcarFila(int fila);

    // The row check's cells, in order, and the grid's secured object asked first (index 0, in the
    // session's subsystem, on this form; nullptr: no permission).
    void RevisarFila(data::Session& s, const char* permiso, std::vector<int> columnas);
    // The row check: the hook `validarFila` when set; else the empty row at the end passes, then the
    // permission and the cells in order. An unexpected error is shown and refuses the row.
    bool ValidarFila(int fila);
    // The leave-cell rule (entry mode): leaving the grid checks nothing; a row left is checked and
    // recomputed, a cell left to its right is checked unless the target is a button cell; the cursor
    // lands on the target, or on the empty last row's first editable column. False cancels the move
    // (an unexpected error too).
    bool SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila);
    // Enter, Left and Right with the cell and row checks, the recompute on Enter and the rows added at
    // the end where the table allows; Delete removes the marked row; Insert does nothing. Outside entry
    // only the moves. The grid's own move is replaced by the one made here.
    void ProcesarTecla(int fila, int columna, int& tecla, bool edicion);
    // Deletes the marked row after the confirmation ("Está a punto de Eliminar la Fila Número " n under
    // `tituloBorrado`), unless `puedeBorrar` refuses it first: the rows below move up with their values
    // and locks, the grid shrinks unless the last row of a grid that appends was deleted, the cursor
    // goes to the row's place; then `filaBorrada`. All of it is one step: a failure half-way leaves the rows
    // as they were. A mark on a grid that deletes nothing is only cleared.
    void BorrarFilaMarcada();
    // A row added at the end, unless the table's maximum is reached (its message shown).
    bool AgregarFila();
    // The cursor put on a cell (`Activar`: that cell in edit position; `MoverDesde`: the editable cell
    // at or after it, wrapping to the next row), as the grid's own move, which no check follows.
    void Activar(int fila, int columna);
    void MoverDesde(int fila, int columna);

    // Where the focus lands in a grid of chosen items: the first row still to pay (its `columnaPago`
    // empty, zero or not a number), else the last row, at its first editable column. False without rows.
    bool PosicionarFilaSinPago(int columnaPago);
    // Where the focus lands in a grid whose rows come from a chooser: PosicionarCursorGrilla; without
    // rows, while the form edits, the focus goes on to the chooser's button `boton`.
    void PosicionarOElegir(ui::Control& boton);

    forms::DefinicionTabla& Tabla() const;
    ui::Grid& Grilla() const { return grilla_; }
    // The count of the cursor moves in progress that the leave-cell rule does not check, for an engine
    // that moves this grid's cursor too (documents::GrillaRenglonesContables).
    int& Moviendo() { return moviendo_; }
    Ganchos& ganchos() { return g_; }

  private:
    bool edicion() const { return g_.edicion && g_.edicion(); }
    bool filaValida(int fila) { return ValidarFila(fila); }
    bool celdaValida(int fila, int columna) const {
        return !g_.validarCelda || g_.validarCelda(fila, columna);
    }
    void aviso(const std::string& mensaje);
    bool esFilaDatos(int fila) const { return fila >= 1 && fila <= grilla_.dataRowCnt(); }

    ui::Form& form_;
    ui::Grid& grilla_;
    int subArea_;
    ui::TabControl* solapas_;
    const ui::Control& salida_;
    Ganchos g_;
    // Cursor moves of the grid's own handlers in progress.
    int moviendo_ = 0;
};

}  // namespace documents
