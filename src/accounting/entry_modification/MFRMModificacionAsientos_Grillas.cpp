// The two line grids of the automatic-entry modification: their definitions and events, the loading
// of the stored lines and of the lines that may change with their marks and lock state, the keys, the
// appended and deleted rows, the marks, the button-cell lookups and the bank-voucher dialog. One
// routine serves both grids; the stored-lines grid is only browsed.
#include "accounting/entry_modification/MFRMModificacionAsientos.h"
#include "accounting/journal_entry/LectorAsientos.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/accounting_grid/RenglonesContables.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "security/Permisos.h"
#include "treasury/library/ClasificacionCuentas.h"

namespace accounting {

// Looks the table up by the grid's sub-area and hands back a reference, so first row, offset and
// row count set through it are what later calls for the same grid find.
forms::DefinicionTabla& MFRMModificacionAsientos::Tabla(const Grilla& g) {
    return forms::TablaSubArea(*this, g.subArea);
}
forms::DefinicionTabla& MFRMModificacionAsientos::TablaOriginal() {
    return Tabla(original_);
}
forms::DefinicionTabla& MFRMModificacionAsientos::TablaModificable() {
    return Tabla(modificable_);
}

std::string MFRMModificacionAsientos::Celda(const Grilla& g, int fila, int columna) const {
    return g.grid.value(fila, columna);
}

void MFRMModificacionAsientos::Asignar(Grilla& g, int fila, int columna, std::string valor) {
    forms::AsignarCelda(*this, g.grid, Tabla(g), fila, columna, false, "", valor);
}

// Answers from docContable_ as it stands at the moment of the call, the same record that the grids
// receive through their documento hook.
std::optional<std::int32_t> MFRMModificacionAsientos::Bandera(const std::string& flag) const {
    return documents::BanderaDocumento(docContable_, flag);
}

bool MFRMModificacionAsientos::Permite(const std::string& flag) const {
    return documents::PermiteDocumento(docContable_, flag);
}

business::FormatoCuenta MFRMModificacionAsientos::Formato() const {
    return business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
}

// Turns an account as the grid shows it into its internal form, the inverse of the formatting done
// when a row is loaded. The coding routine works on a local copy, so the cell's text is left
// alone. An empty account, or a session without accounting parameters, gives an empty string,
// which callers must expect.
std::string MFRMModificacionAsientos::CuentaInterna(const std::string& tipeada) const {
    if (tipeada.empty() || !s_.GLO_ParametrosIE) return "";
    std::string texto = tipeada, interna;
    business::CodificarCuentaContable(Formato(), texto, interna);
    return interna;
}

// Only the exact text "1" turns the option on. It is asked for again at every call, for the
// business unit of the session and not the one typed on the form.
bool MFRMModificacionAsientos::Opcion47() const {
    return permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 47) == "1";
}

// ---- definitions and events

void MFRMModificacionAsientos::ConectarGrillas() {
    ConectarGrilla(original_);
    ConectarGrilla(modificable_);
    SsprDCContabilidad.setVisibleRows(7);
    SsprModDCContabilidad.setVisibleRows(5);
}

// Both grids share this set-up, and gr.modificable decides where they differ. It has to run before
// InicializarSpread or any key, mark or focus routine, since those go through gr.renglones, which
// is created here.
void MFRMModificacionAsientos::ConectarGrilla(Grilla& gr) {
    ui::Grid& g = gr.grid;
    g.setMaxCols(colmod::Cantidad);
    g.setMaxRows(1);
    // The modifiable grid gets an amount limit of nine integer digits, the stored-lines grid one
    // of ten.
    documents::FormatearColumnasContables(g, gr.modificable ? "999999999.99" : "9999999999.99", Formato());
    g.setColumnHeader(colmod::ClaveLogica, "Clave Logica");
    g.setColumnHeader(24, "");
    g.setColumnHeader(colmod::PorcIva, "PorcIva");
    ui::CellFormat iva;
    iva.type = ui::CellType::Number;
    iva.decimals = 2;
    iva.min = "0";
    iva.max = "9999999.99";
    iva.thousands = true;
    iva.alignment = ui::Alignment::Right;
    g.setColumnFormat(colmod::PorcIva, iva);
    // Hidden columns still carry data: ArmarRenglon reads the logical key from its cell when
    // saving, and throws if it is empty on an account that is not a difference account.
    for (int c : {colmod::ClaveLogica, 24, colmod::PorcIva}) g.setColHidden(c, true);

    // The hooks outlive this call, so they hold a pointer to the Grilla by value. That Grilla must
    // therefore stay at the same address for as long as its grid can raise events.
    Grilla* p = &gr;
    // Action is read each time the hook runs, not when the grid is connected, so a change of mode
    // takes effect without connecting again. The stored-lines grid answers false in every mode.
    auto edicion = [this, p] { return p->modificable && (Action == 1 || Action == 2); };
    documents::GrillaRenglonesContables::Ganchos h;
    h.tabla = [this, p]() -> forms::DefinicionTabla& { return Tabla(*p); };
    h.validarCelda = [this, p](int f, int c) { return ValidarCelda(*p, f, c); };
    h.validarFila = [this, p](int f) { return ValidarFila(*p, f); };
    h.completarFila = [this, p](int f, int c) { CompletarFila(*p, f, c); };
    h.dialogoBancario = [this, p](int f, std::uint8_t m) { DialogoBancario(*p, f, m); };
    h.documento = [this]() -> const data::Recordset& { return docContable_; };
    h.leerRegistro = [this, p](int f, int c) { LlenarCeldaRegistro(*p, f, c); };
    // Returns a reference to the record that leerRegistro loaded last. Any column other than
    // RecordConcepto gets the account record, and olvidarRegistro follows the same rule, so the
    // three hooks must stay in step.
    h.registro = [p](int c) -> const data::Recordset& {
        return c == col::RecordConcepto ? p->concepto : p->cuenta;
    };
    h.olvidarRegistro = [p](int c) { (c == col::RecordConcepto ? p->concepto : p->cuenta).reset(); };
    h.cuentaInterna = [this](const std::string& t) { return CuentaInterna(t); };
    h.columnaMonto = [] { return static_cast<int>(col::Monto); };
    h.edicion = edicion;
    h.marcable = [p] { return p->modificable; };
    // In a VAT period marking is refused only under Action 2: with Action 1 and periodoIva_ set, a
    // row of the modifiable grid can still be marked.
    h.puedeMarcar = [this, edicion] { return edicion() && !(Action == 2 && periodoIva_); };
    // An entry of a VAT period keeps its rows; the current-account lines stay.
    h.bloqueada = [this] { return periodoIva_; };
    h.filaFija = [this, p](int fila) { return Celda(*p, fila, col::FilaAutomatica) == "C"; };
    h.totales = [this, p] { TotalesGrilla(*p); };
    // Keys pass through the form's own routine for each grid and from there return to
    // gr.renglones. The browsed grid drops the edit flag, because its routine always reports no
    // editing.
    h.procesarTecla = [this, p](int f, int c, int& k, bool e) {
        if (p->modificable)
            SsprModDCContabilidad_ProcesarTecla(f, c, k, e);
        else
            SsprDCContabilidad_ProcesarTecla(f, c, k);
    };
    h.botonCelda = [this, p](int c, int f) { ButtonClicked(*p, c, f); };
    h.teclasSoloMueven = true;
    // The hooks are moved into the new object, so each of them must be set before this point; h is
    // not to be used afterwards.
    gr.renglones =
        std::make_unique<documents::GrillaRenglonesContables>(s_, *this, g, moviendo_, std::move(h));
    gr.renglones->Conectar();
    // Assigned after Conectar, so this is the focus handler that remains in force.
    g.onLostFocus = [this, p] { LostFocus(*p); };
}

// The common definition is laid down first and the VAT rate column adjusted on top of it; in the
// other order the common step could overwrite these settings.
void MFRMModificacionAsientos::InicializarSpread(Grilla& g) {
    forms::DefinicionTabla& t = Tabla(g);
    g.renglones->InicializarTabla(t);
    forms::DefinicionColumna& iva = t.Columna(colmod::PorcIva);
    iva.TipoDato = "DBL";
    iva.Titulo = "PorcIva";
    iva.Editable = iva.ReemplazarAlEditar = iva.RecordarAlIngresar = false;
}

// ---- the stored lines

void MFRMModificacionAsientos::SsprDCContabilidad_LlenarSpread(bool posicionar, bool agregarFila) {
    ui::Grid& g = SsprDCContabilidad;
    try {
        setMousePointer(ui::MousePointer::Hourglass);
        // Repainting stays off while the rows are filled. Both the normal path and the catch turn
        // it on again and restore the pointer, so a new early return here would leave the grid
        // frozen.
        g.setReDraw(false);
        forms::DefinicionTabla& t = TablaOriginal();
        forms::LimpiarGrilla(*this, g, t);
        PR_Det_DCContabilidad.reset();
        // With branch 0 or no entry number nothing is read: the recordset stays empty, the count
        // is 0 and the grid ends up without rows.
        if (GS_Cla_ASE_SUCURSAL != 0 && !GS_Cla_ASE_NUMEROASIENTOINT.empty())
            PR_Det_DCContabilidad = LeerRenglonesAsiento(s_, GS_Cla_ASE_SUCURSAL,
                                                         db::Value(GS_Cla_ASE_NUMEROASIENTOINT).toInt32());
        const int cantidad = PR_Det_DCContabilidad ? PR_Det_DCContabilidad->recordCount() : 0;
        g.setMaxRows(cantidad);
        if (cantidad > 0) {
            PR_Det_DCContabilidad->moveFirst();
            // The cells are filled from the recordset's current record, so grid row and cursor
            // must advance together. The eof test ends the loop if the records run out before the
            // count does.
            for (int fila = 1; fila <= cantidad && !PR_Det_DCContabilidad->eof(); ++fila) {
                SsprDCContabilidad_LlenarFila(fila);
                PR_Det_DCContabilidad->moveNext();
            }
            // The recordset is a member and outlives the load, so it is left on its first record
            // and not at the end.
            PR_Det_DCContabilidad->moveFirst();
        }
        t.PrimeraFila = 1;
        t.Desplazamiento = 0;
        t.CantidadFilas = cantidad;
        // The blank row is not counted in CantidadFilas: four stored lines give a grid of five
        // rows and a table of four.
        if (agregarFila) g.setMaxRows(cantidad + 1);
        if (posicionar && g.maxRows() > 0) {
            // Lives until the end of this block and flags the cell move through moviendo_, the
            // same state the grid's handlers were given, as the form's own move and not the
            // user's.
            documents::MovimientoPropio m(moviendo_);
            forms::PosicionarCelda(*this, g, t, 1);
        }
        t.Modificada = true;
        g.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
    } catch (const std::exception& e) {
        g.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
        // The error is shown and goes no further, so the caller gets no sign that the grid may be
        // only partly filled.
        forms::MostrarError(host(), e);
    }
}

void MFRMModificacionAsientos::SsprDCContabilidad_LlenarFila(int fila) {
    for (int c = 1; c <= SsprDCContabilidad.maxCols(); ++c) SsprDCContabilidad_LlenarCelda(fila, c);
    // The two records belong to the row just filled; dropping them keeps a later lookup from
    // reading another row's concept or account.
    original_.concepto.reset();
    original_.cuenta.reset();
}

// Referencia reads the records that the RecordConcepto and RecordCuenta cases load, so for a given
// row those must be filled before it.
void MFRMModificacionAsientos::LlenarCeldaRegistro(Grilla& g, int fila, int columna) {
    switch (columna) {
        case col::RecordConcepto: {
            g.concepto.reset();
            const std::string codigo = Celda(g, fila, col::Concepto);
            // The first two characters are the group and the rest the concept, the same split
            // ArmarRenglon makes when saving: "0512" is group 5, concept 12. A code of two
            // characters or fewer loads no record.
            if (codigo.size() > 2)
                g.concepto = LeerConceptoContable(s_, Uen(), db::Value(codigo.substr(0, 2)).toInt16(),
                                                  db::Value(codigo.substr(2)).toInt32());
            break;
        }
        case col::RecordCuenta:
            g.cuenta.reset();
            if (!Celda(g, fila, col::Cuenta).empty())
                g.cuenta = LeerCuentaPlan(s_, CuentaInterna(Celda(g, fila, col::Cuenta)));
            break;
        case col::Referencia: {
            // A concept takes precedence over the account. If the row has a concept whose record
            // is not found, the reference is left blank and does not fall back on the account's
            // name.
            const bool porConcepto = !Celda(g, fila, col::Concepto).empty();
            const data::Recordset& rs = porConcepto ? g.concepto : g.cuenta;
            const char* nombre = porConcepto ? "CCT_DENOMINACION" : "CTA_DENOMINACION";
            Asignar(g, fila, columna,
                    rs && !rs->eof() && !(*rs)[nombre].isNull() ? (*rs)[nombre].toText() : "");
            break;
        }
        default:
            break;
    }
}

void MFRMModificacionAsientos::SsprDCContabilidad_LlenarCelda(int fila, int columna) {
    auto linea = [&](const char* nombre) {
        // Without a current record every column reads as an empty value, which the cases below
        // turn into blank text or "0".
        return PR_Det_DCContabilidad && !PR_Det_DCContabilidad->eof() ? (*PR_Det_DCContabilidad)[nombre]
                                                                      : db::Value();
    };
    switch (columna) {
        case col::Cuenta: {
            const db::Value v = linea("ASD_CUENTAFISICA");
            const std::string interna = v.toText();
            // Only a complete internal account of 35 characters is formatted; one of any other
            // length shows as an empty cell.
            Asignar(original_, fila, columna,
                    interna.size() == 35 ? business::FormatearCuentaContable(Formato(), interna, false) : "");
            break;
        }
        case col::RecordConcepto:
        case col::RecordCuenta:
        case col::Referencia:
            LlenarCeldaRegistro(original_, fila, columna);
            break;
        case col::DH: {
            const db::Value v = linea("ASD_COLUMNA");
            Asignar(original_, fila, columna, v.toText());
            break;
        }
        case col::MontoUss: {
            const int modo = ModoMoneda();
            const db::Value v = linea("ASD_TOTALMONEDA");
            // The foreign amount is shown only under currency modes 2 and 3. In any other mode the
            // cell holds "0", even if the stored line has an amount.
            Asignar(original_, fila, columna,
                    (modo == 2 || modo == 3) && !v.isNull() ? v.toCurrency().toFixed() : "0");
            break;
        }
        case col::Monto: {
            const db::Value v = linea("ASD_TOTAL");
            Asignar(original_, fila, columna, v.isNull() ? "0" : v.toCurrency().toFixed());
            break;
        }
        case colmod::ClaveLogica: {
            const db::Value v = linea("ASD_CLAVELOGICAMODELO");
            Asignar(original_, fila, columna, v.toText());
            break;
        }
        case colmod::PorcIva:
            Asignar(original_, fila, columna, "0");
            break;
        default:
            break;
    }
}

// ---- the lines that may change

void MFRMModificacionAsientos::SsprModDCContabilidad_LlenarSpread(bool posicionar, bool agregarFila) {
    ui::Grid& g = SsprModDCContabilidad;
    try {
        setMousePointer(ui::MousePointer::Hourglass);
        g.setReDraw(false);
        forms::DefinicionTabla& t = TablaModificable();
        forms::LimpiarGrilla(*this, g, t);
        g.setMaxRows(0);
        std::vector<std::string> marcas;
        std::vector<LineaModificable> lineas;
        try {
            // Gives both the lines to offer and one mark for each stored row. The stored-lines
            // grid must already be loaded, because the marks are written into its rows.
            lineas = CargarImputacionesModificables(marcas);
        } catch (const std::exception& e) {
            // A source that could not be read offers nothing to change: every stored line stays.
            lineas.clear();
            GruposLineaOrigen.clear();
            // Marks are indexed by grid row and position 0 is unused, hence the extra element:
            // three stored rows need four, of which 1 to 3 are applied. With all of them "A", a
            // save writes every stored line back.
            marcas.assign(static_cast<std::size_t>(UltimaFila(original_)) + 1, "A");
            forms::MostrarError(host(), e);
        }
        // These marks steer the save: ArmarRenglonesOriginales carries over the rows marked "A",
        // and ArmarRenglonesModificados treats every other stored row as replaced.
        for (std::size_t fila = 1; fila < marcas.size(); ++fila)
            Asignar(original_, static_cast<int>(fila), col::FilaAutomatica, marcas[fila]);
        int contador = 0;
        for (const LineaModificable& l : lineas) {
            ++contador;
            if (g.maxRows() < contador) g.setMaxRows(contador);
            // The cell routine takes its values from buffer_ and not from a parameter, so the line
            // must be copied there before its row is filled.
            buffer_ = l;
            SsprModDCContabilidad_LlenarFila(contador);
        }
        t.PrimeraFila = 1;
        t.Desplazamiento = 0;
        t.CantidadFilas = contador;
        if (agregarFila) g.setMaxRows(g.maxRows() + 1);
        if (posicionar && g.maxRows() > 0) {
            documents::MovimientoPropio m(moviendo_);
            forms::PosicionarCelda(*this, g, t, 1);
        }
        t.Modificada = true;
        g.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
    } catch (const std::exception& e) {
        g.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

void MFRMModificacionAsientos::SsprModDCContabilidad_LlenarFila(int fila) {
    for (int c = 1; c <= SsprModDCContabilidad.maxCols(); ++c) SsprModDCContabilidad_LlenarCelda(fila, c);
    modificable_.concepto.reset();
    modificable_.cuenta.reset();
}

// The columns of the line buffer, and the records and reference of a row's concept and account.
void MFRMModificacionAsientos::SsprModDCContabilidad_LlenarCelda(int fila, int columna) {
    auto asignar = [&](std::string valor) { Asignar(modificable_, fila, columna, std::move(valor)); };
    switch (columna) {
        case col::Cuenta:
            asignar(buffer_.cuenta.size() == 35
                        ? business::FormatearCuentaContable(Formato(), buffer_.cuenta, false)
                        : "");
            break;
        case col::DH:
            asignar(buffer_.lado);
            break;
        case col::MontoUss:
            asignar(buffer_.dolares.toFixed());
            break;
        case col::Monto:
            asignar(buffer_.pesos.toFixed());
            break;
        case col::FilaAutomatica:
            asignar(buffer_.marca);
            break;
        case colmod::ClaveLogica:
            asignar(buffer_.clave);
            break;
        case colmod::PorcIva:
            asignar(buffer_.iva.toFixed());
            break;
        default:
            // Columns without a field in the buffer come here; the record and reference columns
            // are looked up, and the rest are left untouched.
            LlenarCeldaRegistro(modificable_, fila, columna);
            break;
    }
}

// Locks depend on the rows' content and marks, so they have to be worked out again whenever the
// modifiable rows are loaded or change.
void MFRMModificacionAsientos::BloqueoModificables() {
    ui::Grid& g = SsprModDCContabilidad;
    if (periodoIva_) {
        // Only concept and account may change in an entry of a VAT period.
        forms::BloquearCeldas(*this, g, 1, col::AfPermitida, g.maxRows(), col::Monto);
        return;
    }
    // Rows marked "C" are locked only when option 47 and the grouping permission are both present.
    // If either is missing the whole grid is unlocked, -1 standing for all rows and columns.
    if (!Opcion47() || !permisoAgrupacion_) {
        forms::DesbloquearCeldas(*this, g, -1, -1, -1, -1);
        return;
    }
    for (int fila = 1; fila <= g.dataRowCnt(); ++fila) {
        // Each row is unlocked before its mark is tested, so that a lock left by a line that used
        // to be in this position does not stay on the one there now.
        forms::DesbloquearCeldas(*this, g, fila, -1, fila, -1);
        if (Celda(modificable_, fila, col::FilaAutomatica) == "C")
            forms::BloquearCeldas(*this, g, fila, col::AfPermitida, fila, col::Monto);
    }
}

// ---- focus, keys and rows

void MFRMModificacionAsientos::LostFocus(Grilla& g) {
    g.renglones->LostFocus(ScmdCancelar);
}

void MFRMModificacionAsientos::SsprModDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla,
                                                                   bool edicion) {
    modificable_.renglones->ProcesarTecla(fila, columna, tecla, edicion);
}

void MFRMModificacionAsientos::SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla) {
    original_.renglones->ProcesarTecla(fila, columna, tecla, false);
}

void MFRMModificacionAsientos::SsprModDCContabilidad_AlternarMarcaFila(int fila) {
    // Repeats the condition of the puedeMarcar hook, so a direct call cannot mark rows that the
    // grid itself would refuse.
    if (Action == 2 && periodoIva_) return;
    AlternarMarcaFila(modificable_, fila);
}

void MFRMModificacionAsientos::AlternarMarcaFila(Grilla& gr, int fila) {
    gr.renglones->AlternarMarcaFila(fila);
}

bool MFRMModificacionAsientos::SsprModDCContabilidad_SalirCelda(int columna, int fila, int nuevaColumna,
                                                                int nuevaFila) {
    return modificable_.renglones->SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}

// ---- the bank-voucher dialog and the button cells

void MFRMModificacionAsientos::DialogoBancario(Grilla& g, int fila, std::uint8_t modo) {
    // The dialog receives the account in internal form, not as displayed, and the entry date as
    // year, month and day without separators: 5 March 2024 goes as 20240305.
    documents::DialogoBancarioFila(
        s_, *this, g.grid, Tabla(g), fila, modo, CuentaInterna(Celda(g, fila, col::Cuenta)),
        forms::CMObtieneValorControl(*this, FmskFechaAsi, false, false, "AAAAMMDD"));
}

void MFRMModificacionAsientos::ButtonClicked(Grilla& gr, int columna, int fila) {
    gr.renglones->ButtonClicked(columna, fila, Uen(), false, false);
}

}  // namespace accounting
