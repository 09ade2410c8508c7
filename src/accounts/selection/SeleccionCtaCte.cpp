/*
 * Runs the marking, totalling and row search of a grid that is loaded whole, so a grid row number
 * is also a position in the result set. The constructor wires the controls to the procedures
 * below; CargarGrilla then fills the grid and resets the total, and clicks, Enter and the mark
 * buttons change column 1 and total_ together. Seleccionar turns the marks into filseleccionada
 * before the dialog hides. Scrolling and the locator share PrimeraFila and Desplazamiento in the
 * grid definition, which must be up to date before the top row moves.
 */
#include "accounts/selection/SeleccionCtaCte.h"

#include "accounts/analytic/PaginaGrilla.h"
#include "forms/Cadenas.h"
#include "forms/OrdenGrilla.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "security/Permisos.h"

#include <cstdlib>

namespace accounts {

namespace {

// Alternar and MarcarTodas both write this text in column 1, and Alternar compares against it, so
// a row counts as marked for the total just when its cell holds exactly this.
constexpr const char* kMarca = "x";

}  // namespace

SeleccionCtaCte::SeleccionCtaCte(data::Session& s, std::string nombre, std::string subArea, int filasPagina,
                                 int columnas, int columnaSaldo, int columnaLocalizador)
    : GrillaCtaCte(s, std::move(nombre), std::move(subArea), filasPagina, columnas),
      columnaSaldo_(columnaSaldo),
      columnaLocalizador_(columnaLocalizador),
      filasPagina_(filasPagina) {
    MLBLTotal.setCaption("Total Seleccionado");
    CajasSaldo({&FdblTotal});
    FdblTotal.setValue("0.00");
    SfrmLocalizador.setCaption("Localizador");
    MLBLNumeroComprobante.setCaption("Comprobante:");
    // The upper limit is the largest 32-bit signed integer, which fits the long that Localizar
    // converts the text to.
    FintNumeroComprobante.setRange("0", "2147483647");
    ScmdAnterior.setCaption("<<");
    ScmdSiguiente.setCaption(">>");
    putInRow({&MLBLNumeroComprobante, &FintNumeroComprobante, &ScmdAnterior, &ScmdSiguiente});
    SfrmLocalizador.setVisible(columnaLocalizador_ > 0);
    ScmdSeleccionar.setCaption("Se&leccionar");
    ScmdMarcarTodos.setCaption("&Marcar Todos");
    ScmdDesmarcarTodos.setCaption("&Desmarcar Todos");
    // They stay disabled until CargarGrilla has found rows in a mode that allows marking.
    for (ui::Button* b : {&ScmdSeleccionar, &ScmdMarcarTodos, &ScmdDesmarcarTodos}) b->setEnabled(false);

    FintNumeroComprobante.onLostFocus = [this] {
        forms::CMCancelLostFocus(*this, FintNumeroComprobante, {&ScmdSalir});
    };
    ScmdSiguiente.onClick = [this] { Localizar(true); };
    ScmdAnterior.onClick = [this] { Localizar(false); };
    ScmdMarcarTodos.onClick = [this] { ScmdMarcarTodos_Click(); };
    ScmdDesmarcarTodos.onClick = [this] { ScmdDesmarcarTodos_Click(); };
    ScmdSeleccionar.onClick = [this] { ScmdSeleccionar_Click(); };
    // The template's leaving closes its result sets: here the opener reads the chosen rows first.
    ScmdSalir.onClick = [this] { ScmdSalir_Click(); };
    Ssprtabla.onCellClick = [this](int c, int f) { Ssprtabla_Click(c, f); };
    Ssprtabla.onCellDblClick = nullptr;
    Ssprtabla.onKeyDown = [this](int& k, int shift) { Ssprtabla_KeyDown(k, shift); };
    // A scroll that moves the top row takes the active row along, also when it moves the columns in
    // the same step (a trackpad scrolls both at once); one across the columns only moves nothing.
    Ssprtabla.onTopLeftChange = [this](int, int viejaArriba, int, int nuevaArriba) {
        if (viejaArriba == nuevaArriba || viejaArriba == 0) return;
        Ssprtabla_Scroll(viejaArriba, nuevaArriba);
    };
}

void SeleccionCtaCte::RecargarTrasFiltro(std::function<void()>& evento) {
    // The existing handler is moved into the closure before evento is overwritten, so it still
    // runs, and runs first. The flag is set after it and therefore ends true whatever that handler
    // did to it.
    evento = [this, antes = std::move(evento)] {
        if (antes) antes();
        RecargarGrilla = true;
    };
}

void SeleccionCtaCte::ColumnaMarca() {
    Ssprtabla.setColumnHeader(1, " ");
    Ssprtabla.setColWidthChars(1, 4);
    if (forms::DefinicionTabla* t = tabla()) t->TipoGrilla = forms::kGrillaConsultaDesde2;
}

// ---- the load

void SeleccionCtaCte::CargarGrilla() {
    // Without a grid definition nothing is loaded and the total and buttons keep their state.
    // Otherwise the grid is cleared first, since Celda skips empty values and would leave old text
    // behind.
    forms::DefinicionTabla* t = tabla();
    if (!t) return;
    try {
        setMousePointer(ui::MousePointer::Hourglass);
        Ssprtabla.setReDraw(false);
        forms::LimpiarGrilla(*this, Ssprtabla, *t);
        const int n = AbrirDetalle();
        Ssprtabla.setMaxRows(n);
        forms::ResultadoRecordSet& r = *PR_Det_CtaCte();
        // While this pointer is set, Celda writes straight through the definition; it goes back to
        // null on success and in the catch, so later cell writes take the ordinary path.
        tablaCarga_ = t;
        for (int i = 1; i <= n; ++i) {
            r.MoverA(i);
            Ssprtabla_LlenarFila(i);
        }
        tablaCarga_ = nullptr;
        r.MoveFirst();
        t->PrimeraFila = 1;
        t->Desplazamiento = 0;
        t->CantidadFilas = n;
        if (n > 0) {
            if (Ssprtabla.topRow() != 1) Ssprtabla.setTopRow(1);
            Ssprtabla.setActiveCell(1, 1);
            forms::PosicionarCelda(*this, Ssprtabla, *t, 1);
        }
    } catch (const std::exception& e) {
        tablaCarga_ = nullptr;
        forms::MostrarError(host(), e);
    }
    // Placed after the catch so that a failed load also gets its drawing and mouse pointer back.
    Ssprtabla.setReDraw(true);
    setMousePointer(ui::MousePointer::Default);
    // The rows just loaded carry no marks made by the user, so a sum kept from the previous load
    // would be wrong.
    total_ = db::Currency{};
    MostrarTotal();
    const bool hay = CantidadRegistros() > 0 && PermiteMarcar();
    for (ui::Button* b : {&ScmdSeleccionar, &ScmdMarcarTodos, &ScmdDesmarcarTodos}) b->setEnabled(hay);
    if (CantidadRegistros() == 0) ScmdSalir.setFocus();
}

void SeleccionCtaCte::Ssprtabla_Scroll(int, int nueva) {
    forms::DefinicionTabla* t = tabla();
    forms::ResultadoRecordSet* r = PR_Det_CtaCte();
    if (!t || !r) return;
    try {
        forms::DesactivarFilaActiva(*this, Ssprtabla, *t);
        const int k = t->Desplazamiento;
        // Keeps the highlight at the same distance from the top: with offset 3 and a new top row
        // of 21, row 24 becomes active, or row 22 if the result has just 22. An offset outside the
        // page falls back to the top row itself.
        int h = (k >= 0 && k < filasPagina_) ? nueva + k : nueva;
        if (h > CantidadRegistros()) h = CantidadRegistros();
        r->MoverA(h);
        Ssprtabla.setActiveCell(h, 1);
        t->PrimeraFila = nueva;
        forms::PosicionarCelda(*this, Ssprtabla, *t, h);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

// ---- marks and the total

db::Currency SeleccionCtaCte::ImporteCelda(int fila, int columna) const {
    return db::Currency::parse(Ssprtabla.value(fila, columna)).value_or(db::Currency{});
}

db::Currency SeleccionCtaCte::ImporteFila(int fila) const {
    return ImporteCelda(fila, columnaSaldo_);
}

void SeleccionCtaCte::Celda(int fila, int columna, std::string valor, bool blanquearCero,
                            const char* formato) {
    // Outside a load an empty value must still be written, because it may be replacing earlier
    // text; the shortcut below holds during CargarGrilla alone.
    if (!tablaCarga_) {
        EscribirCelda(fila, columna, valor, blanquearCero, formato);
        return;
    }
    // The load starts from a cleared grid: an empty cell needs no writing.
    if (valor.empty()) return;
    forms::AsignarCelda(*this, Ssprtabla, *tablaCarga_, fila, columna, blanquearCero, formato, valor);
}

void SeleccionCtaCte::MostrarTotal() {
    FdblTotal.setValue(total_.toFixed());
}

void SeleccionCtaCte::Alternar(int fila) {
    const std::string antes = Ssprtabla.value(fila, 1);
    if (antes == "E") return;  // an instalment in operation is never chosen
    // Any content other than the mark, blank included, counts as unmarked. Marking a row of 150.00
    // with the total at 100.00 gives 250.00, and toggling it again subtracts the same amount.
    const bool marcada = antes != kMarca;
    EscribirCelda(fila, 1, marcada ? kMarca : "");
    total_ = marcada ? total_ + ImporteFila(fila) : total_ - ImporteFila(fila);
    MostrarTotal();
}

void SeleccionCtaCte::Ssprtabla_Click(int, int fila) {
    forms::DefinicionTabla* t = tabla();
    forms::ResultadoRecordSet* r = PR_Det_CtaCte();
    if (!t || !r || fila <= 0 || fila > CantidadRegistros() || !PermiteMarcar()) return;
    try {
        // The click that brought the focus (and with it the reload) is not a mark.
        if (GrillaRecargada && fila > 1) {
            GrillaRecargada = false;
            return;
        }
        forms::SeleccionarFila(*this, Ssprtabla, *t, *r, fila);
        Alternar(fila);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

void SeleccionCtaCte::Ssprtabla_KeyDown(int& keyCode, int) {
    forms::DefinicionTabla* t = tabla();
    forms::ResultadoRecordSet* r = PR_Det_CtaCte();
    // Navigation keys get the first chance, and whatever is neither navigation nor Enter passes
    // through untouched. Enter is consumed below even when no row can be marked.
    if (TeclaNavegacion(*this, Ssprtabla, t, r, keyCode) || keyCode != ui::keys::Return) return;
    const int fila = Ssprtabla.activeRow();
    if (PermiteMarcar() && t && r && fila >= 1 && fila <= CantidadRegistros()) Alternar(fila);
    keyCode = 0;
}

void SeleccionCtaCte::MarcarTodas(bool marcar, const char* objeto) {
    if (!PermiteMarcar()) return;
    try {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), objeto, 0)) return;
        // The total is rebuilt from zero instead of adjusted, so rows that were already marked are
        // not added twice. Rows with "E" keep their text and add nothing.
        total_ = db::Currency{};
        for (int f = 1; f <= CantidadRegistros(); ++f) {
            if (Ssprtabla.value(f, 1) == "E") continue;
            EscribirCelda(f, 1, marcar ? kMarca : "");
            if (marcar) total_ = total_ + ImporteFila(f);
        }
        MostrarTotal();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

void SeleccionCtaCte::ScmdMarcarTodos_Click() {
    MarcarTodas(true, "ScmdMarcarTodos");
}

void SeleccionCtaCte::ScmdDesmarcarTodos_Click() {
    MarcarTodas(false, "ScmdDesmarcarTodos");
}

std::string SeleccionCtaCte::FilasMarcadas() const {
    return forms::FilasMarcadas(Ssprtabla, 1, CantidadRegistros());
}

void SeleccionCtaCte::ScmdSeleccionar_Click() {
    try {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SCMDSeleccionar", 0))
            return;
        // Stored before AlSeleccionar so that an override can already read the answer. A refused
        // permission or an exception leaves the dialog open.
        filseleccionada = FilasMarcadas();
        AlSeleccionar();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        return;
    }
    ScmdSalir_Click();
}

void SeleccionCtaCte::ScmdSalir_Click() {
    forms::LiberarFormulario(fare, *this);
    forms::MostrarMensajeEstado(host());
    hide();
}

// ---- the locator

void SeleccionCtaCte::Localizar(bool adelante) {
    forms::DefinicionTabla* t = tabla();
    forms::ResultadoRecordSet* r = PR_Det_CtaCte();
    const int m = CantidadRegistros();
    if (!t || !r || m == 0 || columnaLocalizador_ <= 0) return;
    try {
        // The grid keeps its rows and marks when it gets the focus back.
        RecargarGrilla = false;
        const std::string texto = FintNumeroComprobante.text();
        const long n = std::atol(texto.c_str());
        if (n <= 0) return;
        // Going through a number drops leading zeros: "0012" searches for "12". The match is on
        // part of the cell, so 12 also finds 3125.
        const std::string buscado = std::to_string(n);
        auto paso = [&](int f) {
            if (adelante) return f >= m ? 1 : f + 1;
            return f <= 1 ? m : f - 1;
        };
        int activa = Ssprtabla.activeRow();
        if (activa < 1 || activa > m) activa = 1;
        // The search begins next to the active row and reaches that row last: with 5 rows and row
        // 3 active, forward visits 4, 5, 1, 2, 3. Pressing again thus moves on to the next match,
        // and a sole match on the active row is still found.
        const int inicio = paso(activa);
        int hallada = 0;
        for (int f = inicio, vistas = 0; vistas < m; f = paso(f), ++vistas) {
            if (Ssprtabla.value(f, columnaLocalizador_).find(buscado) != std::string::npos) {
                hallada = f;
                break;
            }
        }
        if (hallada == 0) {
            ui::MessageBox box;
            box.text = "Número de Comprobante Inexistente";
            box.title = "Fin de Búsqueda";
            host().showMessage(box);
            return;
        }
        forms::DesactivarFilaActiva(*this, Ssprtabla, *t);
        const int v = filasPagina_;
        // The found row goes to the top of the page unless that would leave empty space below the
        // last row. With 40 rows and 18 per page, row 10 gives top 10 and offset 0; row 30 gives
        // top 23 and offset 7. When all rows fit, as row 5 of 12, the top stays 1 and the offset
        // is 4.
        int arriba = 1, k = hallada - 1;
        if (m > v && hallada + v - 1 > m) {
            arriba = m - v + 1;
            k = hallada - arriba;
        } else if (m > v) {
            arriba = hallada;
            k = 0;
        }
        // Must precede setTopRow, because Ssprtabla_Scroll reads the offset to work out the active
        // row: top 23 plus 7 is row 30 again.
        t->PrimeraFila = arriba;
        t->Desplazamiento = k;
        t->CantidadFilas = m;
        if (Ssprtabla.topRow() != arriba) {
            // The scroll handler highlights the row found at the stored offset.
            Ssprtabla.setTopRow(arriba);
        } else {
            // With the top row unchanged the scroll handler does nothing, so the result set,
            // active cell and highlight are moved here.
            r->MoverA(hallada);
            Ssprtabla.setActiveCell(hallada, 1);
            forms::PosicionarCelda(*this, Ssprtabla, *t, hallada);
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounts
