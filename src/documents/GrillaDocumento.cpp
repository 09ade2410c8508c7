/*
 * Sets up the grids of document forms and runs their shared editing. A column list becomes the
 * grid's cell formats and the table definition's edit rules; a GrillaDocumento then ties one grid
 * to that definition, which it reaches through the form and sub-area. Conectar must run before
 * events arrive; from then on the handlers pass focus, keys, clicks and cell moves to the hooks in
 * g_, several of them only while editing. ValidarFila, SalirCelda and ProcesarTecla hold the
 * common rules for checking and moving. The handlers and these rules share the definition's marked
 * row and row in edit, and the moviendo_ count that exempts the grid's own moves from the
 * leave-cell hook.
 */
#include "documents/GrillaDocumento.h"

#include "documents/EstadoGrilla.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Value.h"
#include "security/Permisos.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace documents {

namespace {

// Nada shares the edit format only to complete the switch, since DefinirColumnasGrilla never asks
// for a format for it. Numbers get thousands separators only when they have decimals: with
// decimales 2 they are grouped, with 0 they are shown as plain digits.
ui::CellFormat formatoCelda(const ColumnaDocumento& c) {
    ui::CellFormat f;
    switch (c.celda) {
        case CeldaColumna::Texto:
            f.type = ui::CellType::Static;
            break;
        case CeldaColumna::Edicion:
        case CeldaColumna::Nada:
            f.type = ui::CellType::Edit;
            break;
        case CeldaColumna::Numero:
            f.type = ui::CellType::Number;
            f.decimals = c.decimales;
            f.min = c.minimo;
            f.max = c.maximo;
            f.thousands = c.decimales > 0;
            f.alignment = ui::Alignment::Right;
            break;
        case CeldaColumna::Mascara:
            f.type = ui::CellType::Pic;
            f.mask = c.mascara;
            break;
        case CeldaColumna::Boton:
            f.type = ui::CellType::Button;
            f.buttonText = "...";
            break;
        case CeldaColumna::Marca:
            f.type = ui::CellType::Check;
            break;
    }
    return f;
}

}  // namespace

// A null heading becomes an empty one, and a Nada column keeps whatever format the grid already
// gives it. Width 0 hides the column; a negative width leaves it visible at the grid's current
// width.
void DefinirColumnasGrilla(ui::Grid& g, const std::vector<ColumnaDocumento>& columnas) {
    for (const ColumnaDocumento& c : columnas) {
        g.setColumnHeader(c.columna, c.encabezado ? c.encabezado : "");
        if (c.celda != CeldaColumna::Nada) g.setColumnFormat(c.columna, formatoCelda(c));
        g.setColHidden(c.columna, c.ancho == 0);
        if (c.ancho > 0) g.setColWidth(c.columna, c.ancho);
    }
}

void DefinirGrillaDocumento(ui::Grid& g, forms::DefinicionTabla& t, const DefinicionGrilla& d,
                            std::initializer_list<ColumnaDocumento> columnas) {
    // The explicit vector selects the other overload, which does the work.
    DefinirGrillaDocumento(g, t, d, std::vector<ColumnaDocumento>(columnas));
}

// The add and delete permissions and the column rules are written after
// InicializarDefinicionTabla, so the values of `d` and `columnas` are the ones that remain.
void DefinirGrillaDocumento(ui::Grid& g, forms::DefinicionTabla& t, const DefinicionGrilla& d,
                            const std::vector<ColumnaDocumento>& columnas) {
    g.setMaxCols(d.columnas);
    g.setVisibleRows(d.filasVisibles);
    if (d.anchoEncabezadoFilas > 0) g.setColWidth(0, d.anchoEncabezadoFilas);
    forms::InicializarDefinicionTabla(t, g, forms::kGrillaEdicion);
    t.PermiteAgregar = d.permiteAgregar;
    t.PermiteBorrar = d.permiteBorrar;
    DefinirColumnasGrilla(g, columnas);
    for (const ColumnaDocumento& c : columnas) {
        forms::DefinicionColumna& dc = t.Columna(c.columna);
        dc.TipoDato = c.tipo;
        // Any text at all makes the column editable, and the letters add to that: "R" replaces the
        // content on editing, "M" remembers it on entry. So "RM" gives all three flags, while an
        // empty text gives none.
        const std::string edicion = c.edicion;
        dc.Titulo = c.titulo;
        dc.Editable = !edicion.empty();
        dc.ReemplazarAlEditar = edicion.find('R') != std::string::npos;
        dc.RecordarAlIngresar = edicion.find('M') != std::string::npos;
    }
}

GrillaDocumento::GrillaDocumento(ui::Form& form, ui::Grid& grilla, int subArea, ui::TabControl& solapas,
                                 const ui::Control& salida, Ganchos ganchos)
    : form_(form),
      grilla_(grilla),
      subArea_(subArea),
      solapas_(&solapas),
      salida_(salida),
      g_(std::move(ganchos)) {}

// For a grid on a form without tabs: the null solapas_ makes LostFocus skip showing the active
// control's tab.
GrillaDocumento::GrillaDocumento(ui::Form& form, ui::Grid& grilla, int subArea, const ui::Control& salida,
                                 Ganchos ganchos)
    : form_(form),
      grilla_(grilla),
      subArea_(subArea),
      solapas_(nullptr),
      salida_(salida),
      g_(std::move(ganchos)) {}

// Looked up on each call and returned by reference, so a change made through it, such as
// FilaMarcada or Modificada, is seen by the next method that asks.
forms::DefinicionTabla& GrillaDocumento::Tabla() const {
    return forms::TablaSubArea(form_, subArea_);
}

// The handlers capture `this`, so the object must stay alive at the same address for as long as
// the grid can raise events. Grid events give the column before the row, while the key hook and
// ProcesarTecla take the row first.
void GrillaDocumento::Conectar() {
    grilla_.onGotFocus = [this] { GotFocus(); };
    grilla_.onLostFocus = [this] { LostFocus(); };
    grilla_.onGridChange = [this](int, int) { Change(); };
    grilla_.onCellDblClick = [this](int columna, int fila) { DblClick(columna, fila); };
    grilla_.onKeyDown = [this](int& tecla, int shift) { KeyDown(tecla, shift); };
    grilla_.onLeaveCell = [this](int columna, int fila, int nuevaColumna, int nuevaFila, bool& cancelar) {
        LeaveCell(columna, fila, nuevaColumna, nuevaFila, cancelar);
    };
}

void GrillaDocumento::GotFocus() {
    forms::ConManejoError(form_.host(), false, [&] {
        // Where the focus lands is the grid's own placement, not a move its leave-cell rule checks.
        MovimientoPropio m(moviendo_);
        if (g_.recibirFoco)
            g_.recibirFoco();
        else
            forms::PosicionarCursorGrilla(form_, grilla_, Tabla());
        return true;
    });
}

void GrillaDocumento::LostFocus() {
    forms::ConManejoError(form_.host(), false, [&] {
        // When the focus loss is to be ignored, salida_ being the control handed over for that
        // decision, nothing below runs: no row check, no totals, no tab change.
        if (forms::CMCancelLostFocus(form_, grilla_, {&salida_})) return true;
        if (edicion()) {
            const int fila = grilla_.activeRow();
            // An invalid active row ends the handling here, so totals are not recalculated from it
            // and the row stays active for correction.
            if (esFilaDatos(fila) && !filaValida(fila)) return true;
            if (g_.totales) g_.totales();
            forms::DesactivarFilaActiva(form_, grilla_, Tabla());
        }
        const forms::RegistroFormulario* r = forms::EntradaFormulario(form_);
        if (solapas_)
            forms::MostrarSolapaControlActivo(form_, *solapas_, r ? r->Solapas : forms::SolapasVacias);
        return true;
    });
}

void GrillaDocumento::Change() {
    forms::ConManejoError(form_.host(), false, [&] {
        if (edicion()) Tabla().Modificada = true;
        return true;
    });
}

void GrillaDocumento::DblClick(int columna, int fila) {
    forms::ConManejoError(form_.host(), false, [&] {
        if (!edicion()) return true;
        // Column 0 is the row heading, where a double click toggles the row's mark. The hook still
        // runs afterwards, for this column as for the others.
        if (columna == 0 && esFilaDatos(fila)) MarcarDesmarcarFila(fila);
        if (g_.dobleClic) g_.dobleClic(columna, fila);
        return true;
    });
}

void GrillaDocumento::KeyDown(int& tecla, int shift) {
    forms::ConManejoError(form_.host(), false, [&] {
        switch (tecla) {
            case ui::keys::Return:
            case ui::keys::Left:
            case ui::keys::Right:
            case ui::keys::Insert:
            case ui::keys::Delete:
                // The key travels by reference, so the hook can consume it by setting it to 0, as
                // ProcesarTecla does.
                if (g_.procesarTecla)
                    g_.procesarTecla(grilla_.activeRow(), grilla_.activeCol(), tecla, edicion());
                break;
            case ui::keys::M:
                if (shift == ui::shiftmask::Alt && edicion()) MarcarDesmarcarFila(grilla_.activeRow());
                break;
            default:
                break;
        }
        return true;
    });
}

void GrillaDocumento::LeaveCell(int columna, int fila, int nuevaColumna, int nuevaFila, bool& cancelar) {
    forms::ConManejoError(form_.host(), false, [&] {
        // A move made under a MovimientoPropio passes unchecked. Without that test, a move made
        // from inside the hook would enter the hook again.
        if (!edicion() || !g_.salirCelda || moviendo_ > 0) return true;
        if (!g_.salirCelda(columna, fila, nuevaColumna, nuevaFila)) cancelar = true;
        return true;
    });
}

// Keeps at most one row marked, the one BorrarFilaMarcada deletes. With row 3 marked, calling it
// for 3 unmarks it, while calling it for 5 unmarks 3 and marks 5. The blank row at the end cannot
// be marked.
void GrillaDocumento::MarcarDesmarcarFila(int fila) {
    forms::ConManejoError(form_.host(), false, [&] {
        forms::DefinicionTabla& t = Tabla();
        if (fila == grilla_.maxRows() && forms::EsFilaVacia(form_, grilla_, t, fila)) return true;
        // Another row still in edit, and then the active row if it is a different one, must be
        // valid before the mark moves; otherwise the marks stay as they were.
        if (esFilaDatos(t.FilaEnEdicion) && t.FilaEnEdicion != fila) {
            if (!filaValida(t.FilaEnEdicion)) return true;
            t.FilaEnEdicion = 0;
        }
        const int activa = grilla_.activeRow();
        if (fila != activa && esFilaDatos(activa) && !filaValida(activa)) return true;
        if (!esFilaDatos(t.FilaMarcada)) {
            forms::MarcarFila(form_, grilla_, t, fila);
        } else if (t.FilaMarcada == fila) {
            forms::DesmarcarFila(form_, grilla_, t);
        } else {
            forms::DesmarcarFila(form_, grilla_, t);
            forms::MarcarFila(form_, grilla_, t, fila);
        }
        t.FilaEnEdicion = 0;
        return true;
    });
}

// Goes to the first row whose payment is blank, unreadable or zero, or to the last row when all
// are paid. Payments of 100, 0 and 50 lead to row 2; 100, 20 and 50 lead to row 3. False only when
// the grid has no rows.
bool GrillaDocumento::PosicionarFilaSinPago(int columnaPago) {
    ui::Grid& g = grilla_;
    if (g.maxRows() == 0) return false;
    int fila = g.maxRows();
    for (int f = 1; f <= g.maxRows(); ++f) {
        const std::optional<db::Currency> pago =
            db::Currency::parse(forms::ObtenerCelda(form_, g, f, columnaPago, false, ""));
        if (!pago || *pago == db::Currency{}) {
            fila = f;
            break;
        }
    }
    forms::PosicionarCelda(form_, g, Tabla(), fila, false, forms::BuscarPrimeraColumna(form_, g, Tabla()));
    return true;
}

// With no rows to stand on, the focus goes to the button, but only while editing; otherwise it
// does not move.
void GrillaDocumento::PosicionarOElegir(ui::Control& boton) {
    if (grilla_.maxRows() > 0)
        forms::PosicionarCursorGrilla(form_, grilla_, Tabla());
    else if (edicion())
        boton.setFocus();
}

// ---- the editing the grids share

void GrillaDocumento::Activar(int fila, int columna) {
    MovimientoPropio m(moviendo_);
    forms::PosicionarCeldaEdicion(form_, grilla_, Tabla(), fila, columna, false);
}

// Unlike Activar, which callers give an exact cell, this takes a column to start from:
// ProcesarTecla passes `columna + 1` without first looking up the next usable column.
void GrillaDocumento::MoverDesde(int fila, int columna) {
    MovimientoPropio m(moviendo_);
    forms::PosicionarCelda(form_, grilla_, Tabla(), fila, false, columna, "DER");
}

void GrillaDocumento::aviso(const std::string& mensaje) {
    const forms::RegistroFormulario* r = forms::EntradaFormulario(form_);
    // The error state surrounds the message box and must be released with the same tabs it was
    // raised with.
    forms::ActivarEstadoError(form_, grilla_, nullptr, solapas_, r ? r->Solapas : forms::SolapasVacias);
    form_.host().msgBox(mensaje, ui::msg::Exclamation, forms::kTituloValidacion);
    forms::DesactivarEstadoError(form_, grilla_, solapas_, r ? r->Solapas : forms::SolapasVacias);
}

// Sets the permission and the columns that ValidarFila checks, replacing those of an earlier call;
// a null `permiso` removes the permission check. The session and the `permiso` text are kept by
// reference and by pointer, so both must outlive the grid's use, as a string literal does.
void GrillaDocumento::RevisarFila(data::Session& s, const char* permiso, std::vector<int> columnas) {
    g_.columnasFila = std::move(columnas);
    g_.permisoFila = nullptr;
    if (permiso)
        g_.permisoFila = [&s, this, permiso] {
            return permisos::VerificarPermisoTransaccion(s, s.GLO_Subsistema, form_.name(), permiso, 0);
        };
}

bool GrillaDocumento::ValidarFila(int fila) {
    return forms::ConManejoError(form_.host(), false, [&] {
        // The form's own hook replaces the whole check below, so it must not call ValidarFila for
        // the same row, which would recurse without end.
        if (g_.validarFila) return g_.validarFila(fila);
        // An empty row at or after the last data row is accepted as not yet filled. With 4 data
        // rows, an empty row 4 or 5 passes, but an empty row 2 goes through the checks.
        if (fila >= grilla_.dataRowCnt() && forms::EsFilaVacia(form_, grilla_, Tabla(), fila)) return true;
        if (g_.permisoFila && !g_.permisoFila()) return false;
        for (int columna : g_.columnasFila)
            if (!celdaValida(fila, columna)) return false;
        return true;
    });
}

// Decides whether the cursor may leave a cell and, unless the target is a button, places it
// itself. False means the move is refused.
bool GrillaDocumento::SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila) {
    return forms::ConManejoError(form_.host(), false, [&] {
        ui::Grid& g = grilla_;
        forms::DefinicionTabla& t = Tabla();
        // Leaving the grid: its focus loss checks the row.
        if (nuevaColumna == -1 && nuevaFila == -1) return true;
        forms::DesmarcarFila(form_, g, t);
        const int datos = g.dataRowCnt();
        // Changing rows checks the whole row left behind. Within a row only a forward move checks
        // the cell: going from column 2 to 4 checks column 2, while going back from 4 to 2 does
        // not, nor does moving to a button.
        if (fila <= datos && nuevaFila != fila && !filaValida(fila)) return false;
        const bool aBoton = g.cellType(nuevaFila, nuevaColumna) == ui::CellType::Button;
        if (nuevaFila == fila && columna < nuevaColumna && !aBoton && !celdaValida(fila, columna))
            return false;
        if (g_.recalcularCelda && fila <= datos && nuevaFila != fila &&
            (fila != datos || !forms::EsFilaVacia(form_, g, t, fila)))
            g_.recalcularCelda(fila, columna);
        if (aBoton) return true;
        const int ultima = g.maxRows();
        // Entering the last row from another one, or moving while it is still empty, leads to its
        // first column. With 3 rows, going from row 2 to column 5 of row 3 lands on the first
        // column; once row 3 has data, moving inside it respects the column chosen.
        if (nuevaFila == ultima && (forms::EsFilaVacia(form_, g, t, nuevaFila) || fila != ultima)) {
            MoverDesde(nuevaFila, forms::BuscarPrimeraColumna(form_, g, t));
        } else {
            MoverDesde(nuevaFila,
                       g_.columnaDestino ? g_.columnaDestino(nuevaFila, nuevaColumna) : nuevaColumna);
        }
        return true;
    });
}

bool GrillaDocumento::AgregarFila() {
    forms::DefinicionTabla& t = Tabla();
    // A maximum of 0 means no limit. With a maximum of 50, the row that takes the grid from 49 to
    // 50 is added and the next one is refused with the message. The cursor is left for the caller
    // to move.
    if (t.MaximoFilas > 0 && grilla_.maxRows() >= t.MaximoFilas) {
        aviso("\r\nLa Tabla de " + g_.nombreTabla + " tiene un máximo de " + std::to_string(t.MaximoFilas) +
              " filas.");
        return false;
    }
    grilla_.setMaxRows(grilla_.maxRows() + 1);
    return true;
}

void GrillaDocumento::ProcesarTecla(int fila, int columna, int& tecla, bool edicion) {
    ui::Grid& g = grilla_;
    forms::DefinicionTabla& t = Tabla();
    if (tecla != ui::keys::Return && tecla != ui::keys::Left && tecla != ui::keys::Right &&
        tecla != ui::keys::Delete)
        return;
    if (tecla == ui::keys::Delete) {
        // While a cell is being typed in, Delete belongs to the text, so the key is left untouched
        // and no row is deleted.
        if (edicion && !g.editMode()) BorrarFilaMarcada();
        return;
    }
    // Kept because `tecla` is set to 0 below to mark the key as handled, while the steps after
    // that still depend on which key it was.
    const int tipo = tecla;
    if (edicion) forms::DesmarcarFila(form_, g, t);
    // The arrows move inside the text being typed.
    if (tipo != ui::keys::Return && edicion && g.editMode()) return;
    tecla = 0;
    forms::ConManejoError(form_.host(), false, [&] {
        const int primera = forms::BuscarPrimeraColumna(form_, g, t),
                  ultima = forms::BuscarUltimaColumna(form_, g, t);
        const bool ultimaFila = fila == g.maxRows();
        // Enter and Right at the end of the last row add a row where the table appends; else stay.
        const auto alFinal = [&] {
            if (t.PermiteAgregar && AgregarFila())
                Activar(fila + 1, forms::BuscarPrimeraColumna(form_, g, t));
            else
                Activar(fila, columna);
        };
        if (tipo == ui::keys::Left) {
            // Going up from the first column leaves the row, so the row must be valid, except for
            // a blank last row, which can be abandoned. Left inside a row checks nothing, and at
            // the first column of row 1 it does nothing.
            if (edicion && columna <= primera && fila > 1 &&
                (!ultimaFila || !forms::EsFilaVacia(form_, g, t, fila)) && !filaValida(fila)) {
                Activar(fila, columna);
                return true;
            }
            if (columna > primera)
                Activar(fila, forms::BuscarColumnaAnterior(form_, g, t, columna));
            else if (fila > 1)
                Activar(fila - 1, ultima);
            return true;
        }
        // Outside editing the keys only browse, with no checks and no new rows: from the last
        // column to the first of the next row, stopping at the end of the last row.
        if (!edicion) {
            if (tipo == ui::keys::Return && g_.verLinea) g_.verLinea(fila, columna);
            if (columna < ultima)
                Activar(fila, forms::BuscarColumnaSiguiente(form_, g, t, columna));
            else if (!ultimaFila)
                Activar(fila + 1, primera);
            return true;
        }
        // What is being typed in the cell is its value for the checks.
        if (g.editMode()) g.setEditMode(false);
        if (!celdaValida(fila, columna)) {
            Activar(fila, columna);
            return true;
        }
        if (tipo == ui::keys::Return && g_.editarLinea && !g_.editarLinea(fila, columna)) {
            Activar(fila, columna);
            return true;
        }
        // Recalculated before the row check below, so that the check sees the row's updated
        // values.
        if (tipo == ui::keys::Return && g_.recalcularCelda) g_.recalcularCelda(fila, columna);
        if (columna >= ultima && !filaValida(fila)) {
            Activar(fila, columna);
            return true;
        }
        // Past the end of the last row a row may be added. Elsewhere, with 6 as the last column,
        // Enter at column 6 of row 2 goes to the first column of row 3, and at column 4 it starts
        // from column 5.
        if (ultimaFila && columna >= ultima)
            alFinal();
        else if (tipo == ui::keys::Return)
            MoverDesde(columna >= ultima ? fila + 1 : fila, columna >= ultima ? primera : columna + 1);
        else if (columna < ultima)
            Activar(fila, forms::BuscarColumnaSiguiente(form_, g, t, columna));
        else
            Activar(fila + 1, primera);
        return true;
    });
}

void GrillaDocumento::BorrarFilaMarcada() {
    forms::ConManejoError(form_.host(), false, [&] {
        ui::Grid& g = grilla_;
        forms::DefinicionTabla& t = Tabla();
        const int fila = t.FilaMarcada;
        // Only a marked row that holds data can be deleted; with no mark, or on the blank row at
        // the end, nothing is asked.
        if (fila < 1 || fila > g.dataRowCnt()) return true;
        // The mark goes before the questions, so a refused or cancelled deletion also leaves the
        // row unmarked.
        forms::DesmarcarFila(form_, g, t);
        if (!t.PermiteBorrar || (g_.puedeBorrar && !g_.puedeBorrar(fila))) return true;
        if (form_.host().msgBox("Está a punto de Eliminar la Fila Número " + std::to_string(fila),
                                ui::msg::OKCancel + ui::msg::Question, g_.tituloBorrado) != ui::MsgResult::OK)
            return true;
        // Read before the deletion, because filaBorrada needs the key of a row that no longer
        // exists by then. It is empty when the grid has no key column.
        const std::string clave =
            g_.columnaClave > 0 ? forms::ObtenerCelda(form_, g, fila, g_.columnaClave, false, "") : "";
        // One step: a failure half-way (the totals, the lock given back) leaves the rows as they were.
        CambiarFilas(g, t, [&] {
            g.setReDraw(false);
            const bool ultimaFila = fila == g.maxRows();
            // The grid moves the later rows up with their values and lock states.
            g.deleteRow(fila);
            forms::LimpiarBloque(form_, g, t, g.maxRows(), -1, g.maxRows(), -1);
            // Deleting row 2 of 5 moves rows 3 to 5 up and leaves 4 rows. Deleting row 5 of 5
            // where the table appends keeps 5, the last one blank for new data.
            if (!(ultimaFila && t.PermiteAgregar)) g.setMaxRows(g.maxRows() - 1);
            if (t.FilaEnEdicion == fila) t.FilaEnEdicion = 0;
            t.Modificada = true;
            // The cursor stays on the same row number, now holding the following row, or goes to
            // the new last row: deleting row 5 of 5 without appending leads to row 4. With no rows
            // left it is not placed.
            const int destino = fila <= g.maxRows() ? fila : g.maxRows();
            if (destino >= 1) Activar(destino, forms::BuscarPrimeraColumna(form_, g, t));
            g.setReDraw(true);
            // Called last, so the hook finds the rows already renumbered and must identify the
            // deleted one by its key.
            if (g_.filaBorrada) g_.filaBorrada(clave);
        });
        return true;
    });
}

}  // namespace documents
