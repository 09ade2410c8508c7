// The accounting grid: its columns and table definition, the body ready for a new voucher, the
// cells filled from a stored line, the concept and account lookups of the button cells, the cell and
// row checks against the accounting document, row completion, and the keys, rows and bank voucher
// through the accounting grids' shared engine. The column numbers are colfv's.
#include "business/ConceptoContable.h"
#include "business/CuentaContable.h"
#include "documents/LectorDocumento.h"
#include "documents/accounting_grid/CeldasContables.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/accounting_grid/RenglonesContables.h"
#include "forms/Aperturas.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/ClasificacionCuentas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"
#include "vouchers/received/LectorFacturaVarios.h"
#include "vouchers/received/MFRMFacturaVarios.h"

#include <cctype>

namespace vouchers {

namespace {
// A column of a result set's current row; null without a set, a row or the column.
db::Value campo(const db::RecordSet* rs, const char* nombre) {
    // The tests run left to right: the pointer is checked before it is used, and the row position
    // before the column is looked up. A failed test gives a default Value, which callers see as
    // null.
    if (!rs || rs->eof() || rs->bof() || !rs->hasColumn(nombre)) return {};
    return (*rs)[nombre];
}
// Lets callers pass a recordset member that may hold nothing: an empty holder becomes a null
// pointer, and so a null value, instead of being dereferenced.
db::Value campo(const data::Recordset& rs, const char* nombre) {
    return campo(rs ? &*rs : nullptr, nombre);
}

std::string mensajeObligatorio(const std::string& nombre) {
    std::string mayusculas = nombre;
    // std::toupper is undefined for a negative int other than EOF, so each char passes through
    // unsigned char first; a plain signed char above 127 would break that rule.
    for (char& c : mayusculas) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "\r\n" + forms::MensajeDatoObligatorio(mayusculas);
}
}  // namespace

// Returned by reference: flags such as PrimerIngreso and ColumnaOrden set by one method are meant
// for whoever asks for the table next, so take it as a reference and not as a copy.
forms::DefinicionTabla& MFRMFacturaVarios::Tabla() {
    return forms::TablaSubArea(*this, 1);
}

// The 26 columns: headers, cell kinds, the hidden ones.
void MFRMFacturaVarios::ConectarGrilla() {
    ui::Grid& g = SsprDCContabilidad;
    g.setMaxCols(colfv::Cantidad);
    g.setMaxRows(1);
    g.setVisibleRows(10);
    // The columns the journal entries' grids share (1 to 22), then this voucher's own: its amounts may
    // be typed negative, the rates and currencies carry their own ranges, and the currency amount, the
    // quality order's UEN and number stay hidden.
    documents::FormatearColumnasTerceros(g, business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE));
    for (int c : {colfv::Distribucion, colfv::UenOrdenCalidad, colfv::NumeroOrdenCalidad})
        g.setColumnHeader(c, "");
    // Only these two are hidden here; Distribucion has its header blanked by the loop above but is
    // not hidden with them.
    for (int c : {colfv::UenOrdenCalidad, colfv::NumeroOrdenCalidad}) g.setColHidden(c, true);

    // The keys, marks, appended and deleted rows, leaving a cell and the grid are the accounting grids'
    // shared engine; this voucher brings its own cell checks, row completion, VAT rate and totals.
    const auto edicion = [this] { return Action == 1 || Action == 2; };
    // Evaluated at each call, so a change of Action or PeriodoIvaCerrado takes effect without
    // connecting the grid again. Under Action 1 the closed month does not matter; under Action 2
    // it stops the marking.
    const auto marcable = [this] { return Action == 1 || (Action == 2 && !PeriodoIvaCerrado); };
    documents::GrillaRenglonesContables::Ganchos h;
    h.tabla = [this]() -> forms::DefinicionTabla& { return Tabla(); };
    h.validarCelda = [this](int f, int c) { return SsprDCContabilidad_ValidarCelda(f, c); };
    h.validarFila = [this](int f) { return SsprDCContabilidad_ValidarFila(f); };
    h.completarFila = [this](int f, int c) { SsprDCContabilidad_CompletarFila(f, c); };
    h.dialogoBancario = [this](int f, std::uint8_t m) { SsprDCContabilidad_DialogoBancario(f, m); };
    h.dialogoAntesDeFila = true;
    h.documento = [this]() -> const data::Recordset& { return PR_DocContable; };
    h.leerRegistro = [this](int f, int c) { SsprDCContabilidad_LlenarCelda(f, c); };
    // Any column other than RecordConcepto is answered with the account record. The hook below
    // makes the same choice, and the two must stay in step, or the engine would forget one record
    // while reading the other.
    h.registro = [this](int c) -> const data::Recordset& {
        return c == colfv::RecordConcepto ? PR_ConContable : PR_PlanCuentas;
    };
    h.olvidarRegistro = [this](int c) {
        (c == colfv::RecordConcepto ? PR_ConContable : PR_PlanCuentas).reset();
    };
    h.cuentaInterna = [this](const std::string& t) { return CuentaInterna(t); };
    h.columnaMonto = [] { return colfv::Monto; };
    h.edicion = edicion;
    h.marcable = marcable;
    h.puedeMarcar = marcable;
    // A voucher of a closed VAT month keeps its rows.
    h.bloqueada = [this] { return Action == 2 && PeriodoIvaCerrado; };
    // The own-farm lines of the row are released; those of the rows below move up with their rows.
    h.antesDeBorrar = [this](int fila) { documents::SeguirFilaBorrada(GLO_DistribucionEP, fila); };
    h.antesDeCompletar = [this](int f) { CompletarPorcentajeIva(f); };
    // The same three calls, in the same order, as in SsprDCContabilidad_CompletarFila for a
    // changed side or rate; a total added here belongs there too.
    h.totales = [this] {
        LlenarCampo(38);
        LlenarCampo(45, &FdblTotalesGenNeto);
        LlenarCampo(46, &FdblTotalesGenNetoMoneda);
    };
    h.procesarTecla = [this](int f, int c, int& k, bool e) { SsprDCContabilidad_ProcesarTecla(f, c, k, e); };
    // Outside Actions 1 and 2 the button cells do nothing: the lookup is not opened at all.
    h.botonCelda = [this, edicion](int c, int f) {
        if (edicion()) SsprDCContabilidad_ButtonClicked(c, f);
    };
    // The hooks are moved into the engine, so h must not be used after this line. Every hook
    // captures this, so the engine must not outlive the form.
    grilla_ = std::make_unique<documents::GrillaRenglonesContables>(s_, *this, g, moviendo_, std::move(h));
    // Must come before the handlers below: onLeaveCell is wrapped by capturing the handler in
    // place at that moment, and onLostFocus is replaced outright.
    grilla_->Conectar();
    // One concept and one account record at a time: those of the row the cursor is on.
    g.onLeaveCell = [this, salir = g.onLeaveCell](int c, int r, int nc, int nr, bool& cancelar) {
        // The earlier handler runs first because it may set cancelar, and the test that follows
        // depends on its answer.
        salir(c, r, nc, nr, cancelar);
        // Going from row 3 to row 4 drops both records; moving between cells of row 3, or a
        // cancelled move, keeps them, since the cursor is still on the row they belong to.
        if (!cancelar && nr != r) {
            PR_ConContable.reset();
            PR_PlanCuentas.reset();
        }
    };
    g.onLostFocus = [this] { SsprDCContabilidad_LostFocus(); };
}

void MFRMFacturaVarios::SsprDCContabilidad_InicializarSpread() {
    try {
        forms::DefinicionTabla& t = Tabla();
        documents::InicializarTablaTerceros(t, SsprDCContabilidad);
        // Set after the shared initialisation, which receives the same table, so that this
        // voucher's value is the one that stays.
        t.ColumnaOrden = -1;
        SsprDCContabilidad.setVisibleRows(10);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

// ---- cells and helpers

std::string MFRMFacturaVarios::Celda(int fila, int columna) const {
    return SsprDCContabilidad.value(fila, columna);
}

// The writes to cells in this code go through here, so the grid and its table definition are
// handed over together. Methods that compare a cell with ValorGuardado rely on that definition.
void MFRMFacturaVarios::Asignar(int fila, int columna, std::string valor) {
    forms::AsignarCelda(*this, SsprDCContabilidad, Tabla(), fila, columna, false, "", valor);
}

std::int16_t MFRMFacturaVarios::UenComprobante() const {
    // A value that cannot be given as a number counts as 0. The result is narrowed to 16 bits, so
    // the UEN must fit in that range.
    return static_cast<std::int16_t>(db::Value(FintUenCompro.value()).toInt32Or(0));
}

// Keeps "no value" apart from 0: without a document, a row or the column, or with a null in it,
// the result is empty. Callers compare with 0, and an empty optional is not equal to 0, so a
// restriction applies only when the document states 0 explicitly. Replacing the empty result by 0
// would lock cells whenever no document is loaded.
std::optional<std::int32_t> MFRMFacturaVarios::BanderaDocumento(const char* columna) const {
    const db::Value v = campo(PR_DocContable, columna);
    if (v.isNull()) return std::nullopt;
    return v.toInt32();
}

// A document without typed concepts or accounts leaves those cells of a new row to automatic rows.
void MFRMFacturaVarios::BloquearCeldasDocumento(int fila) {
    // This method only adds locks, each over the range from the code cell to its button, so the
    // lookup cannot fill a cell that typing cannot. Cells that have to be opened must be unlocked
    // by the caller beforehand.
    if (BanderaDocumento("CTD_CTB_TE_GRUPOS") == 0)
        forms::BloquearCeldas(*this, SsprDCContabilidad, fila, colfv::Concepto, fila, colfv::BotonConcepto);
    if (BanderaDocumento("CTD_CTB_TE_CUENTAS") == 0)
        forms::BloquearCeldas(*this, SsprDCContabilidad, fila, colfv::Cuenta, fila, colfv::BotonCuenta);
}

void MFRMFacturaVarios::ActivarCelda(int fila, int columna) {
    grilla_->Activar(fila, columna);
}

std::string MFRMFacturaVarios::CuentaInterna(const std::string& tipeada) const {
    // t is a working copy, so the caller's text stays untouched whatever the coding does to it;
    // the internal code comes back through interna.
    std::string t = tipeada, interna;
    business::CodificarCuentaContable(business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE), t,
                                      interna);
    return interna;
}

// A new voucher's body for the accounting document now in PR_DocContable: one empty row, every total 0.
void MFRMFacturaVarios::HabilitarCuerpo() {
    try {
        ui::Grid& g = SsprDCContabilidad;
        g.setEnabled(true);
        // The unlocking has to precede BloquearCeldasDocumento below; run after it, it could undo
        // the locks just placed on row 1.
        forms::DesbloquearCeldas(*this, g, -1, -1, -1, -1);
        forms::LimpiarGrilla(*this, g, Tabla());
        g.setMaxRows(1);
        BloquearCeldasDocumento(1);
        for (ui::DecimalBox* d :
             {&FdblSubtotal, &fdblnogravado, &Fdblivacalculo, &Fdbliva, &Fdblivarni, &Fdblivapercep,
              &Fdblimpuestos, &Fdblingbrutos, &FdblTotalesGenNeto, &FdblTotalesGenNetoMoneda})
            d->setValue("0");
        // No concept yet: no perception lines, the amount is typed.
        FSPRPercepciones.setMaxRows(0);
        FSPRPercepciones.setVisible(false);
        SCMDPercIIBB.setEnabled(false);
        PresentarIngresosBrutos(false);
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&Fdbliva, &Fdblivarni, &Fdblivapercep, &Fdblingbrutos})
            c->setEnabled(true);
        // Set to 0 with the other totals but, unlike the four boxes above, left closed to typing.
        Fdblimpuestos.setEnabled(false);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

// ---- the model lines of a voucher code

void MFRMFacturaVarios::SsprDCContabilidad_CargarConcepto(const std::string& tipo, const std::string& codigo,
                                                          std::int16_t sucursal) {
    // Each model line becomes one grid row, with the concept or account filled in, the code cells
    // locked and the amount left at 0 for the user. Errors are shown on the form and leave the
    // rows loaded so far.
    try {
        ui::Grid& g = SsprDCContabilidad;
        db::RecordSet modelo = documents::LeerLineasCodigo(s_, tipo, codigo, sucursal);
        // Shrinks the grid to one row first; the loop then enlarges it only when a line needs a
        // row beyond the current maximum.
        g.setMaxRows(1);
        int fila = 0;
        for (; !modelo.eof(); modelo.moveNext()) {
            ++fila;
            if (fila > g.maxRows()) g.setMaxRows(fila);
            const db::Value lado = modelo["CCT_AFECTACION"];
            const std::string afectacion = lado.toText();
            // What a concept line and an account line have in common. It captures fila by
            // reference and so works on the current row. A line that has both runs it twice, which
            // writes the same values again.
            const auto comun = [&] {
                Asignar(fila, colfv::AfPermitida, afectacion);
                Asignar(fila, colfv::DH, afectacion);
                Asignar(fila, colfv::FilaObligatoria, modelo["CCT_TIPOUSO"].toInt32Or(0) == 1 ? "O" : "");
                // The "A" makes SsprDCContabilidad_ValidarCelda accept the concept and account of
                // this row without checking them, in keeping with the locks placed below.
                Asignar(fila, colfv::FilaAutomatica, "A");
                // A starting 0 does not pass the amount check, which wants more than zero, so each
                // loaded row still needs an amount before its row check succeeds.
                Asignar(fila, colfv::Monto, "0");
                if (McboIva.listIndex() >= 0 && McboIva.itemData(McboIva.listIndex()) == 4) {
                    // An exempt supplier's voucher carries no VAT: letter C, rate 0.
                    const std::string letra = os::upperCase(FtxtLetra.text());
                    // The comparison uses an upper-cased copy: "e" is left as typed, while "B" or
                    // an empty letter becomes "C".
                    if (letra != "C" && letra != "E") FtxtLetra.setText("C");
                    Asignar(fila, colfv::PorcIva, "0");
                } else {
                    Asignar(fila, colfv::PorcIva, PorcentajeIva.toString());
                }
                forms::BloquearCeldas(*this, g, fila, colfv::Concepto, fila, colfv::BotonConcepto);
                forms::BloquearCeldas(*this, g, fila, colfv::Cuenta, fila, colfv::BotonCuenta);
                // Exactly one character means the model fixes the side, so the cell is locked. An
                // empty or longer value leaves it open for the user to choose.
                if (afectacion.size() == 1) forms::BloquearCeldas(*this, g, fila, colfv::DH, fila, colfv::DH);
            };
            // A null code becomes 0 and so counts as no concept; the line may still bring an
            // account below.
            if (const std::int32_t concepto = modelo["CCT_CODIGOCONCONTABLE"].toInt32Or(0); concepto > 0) {
                Asignar(fila, colfv::Concepto,
                        business::CodigoConceptoContable(db::Value(modelo["CCT_GRUPOCONTABLE"].toInt32Or(0)),
                                                         db::Value(concepto)));
                // The order matters: this lookup reads the Concepto cell written just before, and
                // the reference on the next line is built from the record loaded here.
                SsprDCContabilidad_LlenarCelda(fila, colfv::RecordConcepto);
                SsprDCContabilidad_LlenarCelda(fila, colfv::Referencia);
                comun();
            }
            const db::Value fisica = modelo["CCT_CUENTAFISICA"];
            // Only a complete 35-character code is taken as an account; an empty or shorter one is
            // passed over, and the row then gets nothing from this block.
            if (const std::string cuenta = fisica.toText(); cuenta.size() == 35) {
                Asignar(fila, colfv::Cuenta,
                        business::FormatearCuentaContable(
                            business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE), cuenta, false));
                SsprDCContabilidad_LlenarCelda(fila, colfv::RecordCuenta);
                SsprDCContabilidad_LlenarCelda(fila, colfv::Referencia);
                comun();
            }
        }
        // Without model lines the grid keeps its single row and the cursor is not moved.
        if (fila == 0) return;
        // The last row counts unless it stayed empty.
        int filas = g.dataRowCnt();
        if (filas > 0 && Celda(filas, colfv::Concepto).empty() && Celda(filas, colfv::Cuenta).empty())
            --filas;
        if (filas < 1) return;
        forms::DefinicionTabla& t = Tabla();
        t.PrimerIngreso = false;
        // m has to stay alive while PosicionarCelda runs. moviendo_ is the same member given to
        // the accounting engine, which is how the engine can tell this move from one made by the
        // user.
        documents::MovimientoPropio m(moviendo_);
        // The cursor goes to the first amount because concept and account are already filled in
        // and locked.
        forms::PosicionarCelda(*this, g, t, 1, false, colfv::Monto);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

// ---- the cells of a stored line

void MFRMFacturaVarios::SsprDCContabilidad_LlenarCelda(int fila, int columna, const db::RecordSet* linea) {
    try {
        const db::RecordSet* cabecera = PR_Mae_ComprobTerceros ? &*PR_Mae_ComprobTerceros : nullptr;
        // The reader shared by the third-party vouchers answers first. When it returns a value,
        // even an empty text, that value is written and the switch is skipped; the cases below
        // serve just the columns it leaves unanswered.
        if (std::optional<std::string> v = documents::CeldaLineaTerceros(s_, columna, linea, cabecera)) {
            Asignar(fila, columna, std::move(*v));
            return;
        }
        switch (columna) {
            case colfv::RecordConcepto: {
                // Dropped before the cell is read, so an empty concept leaves no record and not
                // the one of an earlier row.
                PR_ConContable.reset();
                std::int16_t grupo = 0;
                std::int32_t numero = 0;
                const std::string codigo = Celda(fila, colfv::Concepto);
                if (codigo.empty()) break;
                // Three outcomes: an empty code leaves no set, a well-formed code gives the result
                // of the lookup, and a malformed one gives a blank set. ValidarConcepto refuses
                // the last when it finds no row in it.
                if (business::PartesConceptoContable(codigo, grupo, numero))
                    PR_ConContable = business::LeerConceptoContable(s_, UenComprobante(), grupo, numero);
                else  // no concept has that code
                    PR_ConContable = db::RecordSet();
                break;
            }
            case colfv::RecordCuenta: {
                PR_PlanCuentas.reset();
                // A local copy is handed to the coding, so the text shown in the cell is not
                // altered by the lookup.
                std::string tipeada = Celda(fila, colfv::Cuenta), interna;
                if (tipeada.empty()) break;
                business::CodificarCuentaContable(
                    business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE), tipeada, interna);
                PR_PlanCuentas = business::LeerCuentaPlan(s_, interna);
                break;
            }
            case colfv::Referencia:
                // Uses whatever records are loaded at this moment, so RecordConcepto or
                // RecordCuenta has to be filled for the same row first. Whether the row has a
                // concept is passed separately, taken from the cell itself.
                Asignar(fila, columna,
                        business::ReferenciaRenglon(!Celda(fila, colfv::Concepto).empty(), PR_ConContable,
                                                    PR_PlanCuentas));
                break;
            case colfv::Bancaria:
                // "B" needs both the type and the concept of the current-account movement. With
                // one of them null, or when the method is called without a stored line, the cell
                // is emptied.
                Asignar(fila, columna,
                        !campo(linea, "TCD_CTB_TIPOCONCTACTE").isNull() &&
                                !campo(linea, "TCD_CTB_CONCEPTOCTACTE").isNull()
                            ? "B"
                            : "");
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

void MFRMFacturaVarios::SsprDCContabilidad_LlenarFila(int fila, const db::RecordSet* linea) {
    for (int c = 1; c <= SsprDCContabilidad.maxCols(); ++c) SsprDCContabilidad_LlenarCelda(fila, c, linea);
    // The records loaded on the way belong to this row alone; keeping them would let a later
    // reference or check on another row use the wrong concept or account.
    PR_ConContable.reset();
    PR_PlanCuentas.reset();
}

// ---- the concept and account checks

bool MFRMFacturaVarios::RechazarCelda(const std::string& mensaje) {
    return grilla_->Rechazar(mensaje);
}

bool MFRMFacturaVarios::SsprDCContabilidad_ValidarCelda(int fila, int columna) {
    // A column number of 0 or less is no data cell, so there is nothing to refuse.
    if (columna <= 0) return true;
    try {
        // An automatic row's concept and account came from the voucher code or a quality order.
        const bool automatica = Celda(fila, colfv::FilaAutomatica) == "A";
        switch (columna) {
            case colfv::Concepto:
                // For an automatic row the check is skipped altogether, so neither the concept
                // record nor the permitted side and use are rewritten.
                return automatica || ValidarConcepto(fila);
            case colfv::Cuenta:
                return automatica || ValidarCuenta(fila);
            case colfv::BanCodComp:
            case colfv::BanFechaMov:
            case colfv::BanFechaVen:
                return ValidarMovimientoBancario(fila, columna);
            case colfv::DH:
                // The number of rows with data goes along with the row, as it does for the account
                // check in ValidarCuenta.
                return grilla_->ValidarAfectacion(fila, SsprDCContabilidad.dataRowCnt(), true);
            case colfv::Monto: {
                const std::string monto = Celda(fila, colfv::Monto);
                // Empty is told apart from wrong: no text gives the mandatory-field message with
                // the column's title, while text that is no amount, "0" or "-5" gives the
                // invalid-amount one.
                if (monto.empty())
                    return RechazarCelda(mensajeObligatorio(Tabla().Columna(colfv::Monto).Titulo));
                const std::optional<db::Currency> v = db::Currency::parse(monto);
                if (!v || v->units <= 0) return RechazarCelda("Importe inválido");
                return true;
            }
            case colfv::PorcIva: {
                // The rate is restricted only for an exempt supplier, list value 4. There an empty
                // cell counts as 0 and passes, while "21" is refused. With no VAT condition
                // selected any rate passes here; listIndex is tested first because itemData needs
                // a selected entry.
                if (McboIva.listIndex() < 0 || McboIva.itemData(McboIva.listIndex()) != 4) return true;
                const std::string tasa = Celda(fila, colfv::PorcIva);
                const std::optional<db::Currency> v = db::Currency::parse(tasa.empty() ? "0" : tasa);
                if (!v || v->units != 0) return RechazarCelda("La Tasa de Iva no es Válida");
                return true;
            }
            default:
                return true;
        }
    } catch (const std::exception& e) {
        // A check that could not be made refuses the cell.
        return grilla_->RechazarPorError(e);
    }
}

bool MFRMFacturaVarios::ValidarMovimientoBancario(int fila, int columna) {
    return grilla_->ValidarMovimientoBancario(fila, columna);
}

bool MFRMFacturaVarios::ValidarConcepto(int fila) {
    const std::string concepto = Celda(fila, colfv::Concepto);
    if (concepto.empty()) {
        // An empty concept is normally fine, since the row may carry an account instead. It
        // becomes mandatory only when the document's account flag is 0, because then the concept
        // is all that can identify the row.
        const bool obligatorio =
            PR_DocContable && !PR_DocContable->eof() && BanderaDocumento("CTD_CTB_TE_CUENTAS") == 0;
        return obligatorio ? RechazarCelda(mensajeObligatorio(Tabla().Columna(colfv::Concepto).Titulo))
                           : true;
    }
    // Loads the record that the group check below reads; once past the next line it is certain to
    // have a current row.
    SsprDCContabilidad_LlenarCelda(fila, colfv::RecordConcepto);
    if (!PR_ConContable || PR_ConContable->eof()) return RechazarCelda("Concepto Contable Inexistente");
    // Repeats are refused only when the document's flag is an explicit 0. With the flag at 0, the
    // same code in rows 1 and 3 is refused whichever of the two is checked.
    if (BanderaDocumento("CTD_CTB_TE_REPCUENTAS") == 0)
        for (int otra = 1; otra <= SsprDCContabilidad.dataRowCnt(); ++otra)
            if (otra != fila && Celda(otra, colfv::Concepto) == concepto)
                return RechazarCelda("Columna Duplicada");
    // Read through campo, so a missing document gives null: the branch then goes out as 0 instead
    // of failing in the conversion.
    const db::Value sucursal = campo(PR_DocContable, "CTD_SUCURSAL");
    const db::Value doc = campo(PR_DocContable, "CTD_DOCCONTABLE");
    std::string lado, uso;
    if (!treasury::EsGrupoPermitidoDocContable(s_, sucursal.isNull() ? 0 : sucursal.toInt16(), doc.toText(),
                                               1, (*PR_ConContable)["CCT_GRUPOCONTABLE"].toInt16(), lado,
                                               uso))
        return RechazarCelda("Grupo Contable no Permitido");
    // The side tied to the group wins; the document's own column is only the fallback. With an
    // empty lado and "D" in the document, the row is limited to "D".
    if (lado.empty()) {
        const db::Value columna = campo(PR_DocContable, "CTD_CTB_TE_COLUMNA");
        lado = columna.toText();
    }
    // The check leaves its result in the row: FijarAfectacion later reads AfPermitida to fill and
    // lock "D/H", so a concept has to be checked before the row is completed with it.
    Asignar(fila, colfv::AfPermitida, lado);
    Asignar(fila, colfv::FilaObligatoria, uso);
    return true;
}

// The voucher code's kind decides which reserved accounts it refuses.
bool MFRMFacturaVarios::ValidarCuenta(int fila) {
    const auto texto = [this](const char* c) {
        const db::Value v = campo(PR_CodComprobante, c);
        return v.toText();
    };
    return grilla_->ValidarCuentaComprobante(fila, SsprDCContabilidad.dataRowCnt(), texto("TCC_TIPO"),
                                             texto("TCC_CODIGO"));
}

// ---- row completion

// The side the row's concept or account allows: written and locked; none: the voucher's side
// proposed into an empty "D/H", which stays open.
void MFRMFacturaVarios::FijarAfectacion(int fila) {
    ui::Grid& g = SsprDCContabilidad;
    const std::string permitida = Celda(fila, colfv::AfPermitida);
    // A single blank counts as no limit, just like an empty cell; without this test the blank
    // would be written into "D/H" and locked there.
    if (permitida.empty() || permitida == " ") {
        forms::DesbloquearCeldas(*this, g, fila, colfv::DH, fila, colfv::DH);
        const std::string lado = AfectacionComprobante();
        // Only an empty side receives the proposal, so one already chosen by the user survives.
        if (!lado.empty() && Celda(fila, colfv::DH).empty()) Asignar(fila, colfv::DH, lado);
        return;
    }
    // Here the typed side does not survive: with "D" permitted, an "H" in the cell is replaced by
    // "D" and can no longer be edited.
    Asignar(fila, colfv::DH, permitida);
    forms::BloquearCeldas(*this, g, fila, colfv::DH, fila, colfv::DH);
}

void MFRMFacturaVarios::SsprDCContabilidad_CompletarFila(int fila, int columna) {
    try {
        ui::Grid& g = SsprDCContabilidad;
        forms::DefinicionTabla& t = Tabla();
        // Compares the cell with the value the table definition holds for its column. When they
        // are equal the concept and account cases return at once, so passing over an unchanged
        // cell does not clear the bank data or the rest of the row.
        const auto cambio = [&](int c) { return Celda(fila, c) != t.Columna(c).ValorGuardado; };
        // Clears by consecutive column number, both ends included. The calls depend on the order
        // of colfv: a column inserted between two limits would be emptied as well.
        const auto vaciar = [&](int desde, int hasta) {
            for (int c = desde; c <= hasta; ++c) Asignar(fila, c, "");
        };
        switch (columna) {
            case colfv::Concepto:
                if (!cambio(colfv::Concepto)) return;
                if (!Celda(fila, colfv::Concepto).empty()) {
                    SsprDCContabilidad_LlenarCelda(fila, colfv::RecordConcepto);
                    SsprDCContabilidad_LlenarCelda(fila, colfv::Referencia);
                    // A concept excludes an account typed by hand: the account is emptied and its
                    // cells locked, so the row is identified by one of the two.
                    Asignar(fila, colfv::Cuenta, "");
                    forms::BloquearCeldas(*this, g, fila, colfv::Cuenta, fila, colfv::BotonCuenta);
                    FijarAfectacion(fila);
                    // Bank data entered for the former concept or account does not apply to the
                    // new one.
                    vaciar(colfv::Bancaria, colfv::BanFechaVen);
                } else {
                    vaciar(colfv::Referencia, colfv::FilaObligatoria);
                    // Unlocked first and then locked again if the document's flag is 0, so that
                    // removing the concept does not open an account the document refuses.
                    forms::DesbloquearCeldas(*this, g, fila, colfv::Cuenta, fila, colfv::BotonCuenta);
                    if (BanderaDocumento("CTD_CTB_TE_CUENTAS") == 0)
                        forms::BloquearCeldas(*this, g, fila, colfv::Cuenta, fila, colfv::BotonCuenta);
                    // With the concept gone its permitted side has just been cleared too, so the
                    // lock that depended on it is lifted.
                    forms::DesbloquearCeldas(*this, g, fila, colfv::DH, fila, colfv::DH);
                }
                break;
            case colfv::Cuenta:
                if (!cambio(colfv::Cuenta)) return;
                if (!Celda(fila, colfv::Cuenta).empty()) {
                    // Record first, reference second: the reference text is built from the account
                    // loaded here.
                    SsprDCContabilidad_LlenarCelda(fila, colfv::RecordCuenta);
                    SsprDCContabilidad_LlenarCelda(fila, colfv::Referencia);
                    FijarAfectacion(fila);
                    // "Bancaria" is the account check's.
                    vaciar(colfv::BanCodComp, colfv::BanFechaVen);
                } else {
                    // The record is dropped along with the cells, so a later reference cannot be
                    // built from an account no longer in the row.
                    PR_PlanCuentas.reset();
                    vaciar(colfv::Referencia, colfv::BanFechaVen);
                }
                break;
            case colfv::DH:
            case colfv::PorcIva:
                // Side and rate both enter into the totals, so they are worked out again at once.
                LlenarCampo(38);
                LlenarCampo(45, &FdblTotalesGenNeto);
                LlenarCampo(46, &FdblTotalesGenNetoMoneda);
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

// ---- the lookups of the button cells

void MFRMFacturaVarios::SsprDCContabilidad_ButtonClicked(int columna, int fila) {
    grilla_->ButtonClicked(columna, fila, UenComprobante(), false, true);
}

// ---- keys, rows and the bank voucher

void MFRMFacturaVarios::SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla, bool editable) {
    grilla_->ProcesarTecla(fila, columna, tecla, editable);
}

// An exempt supplier's row carries no VAT (and the voucher becomes a "C" one); any other takes the
// voucher's rate.
void MFRMFacturaVarios::CompletarPorcentajeIva(int fila) {
    // Fills gaps only: a rate already in the row, typed or stored, is never replaced. The engine
    // calls this through antesDeCompletar.
    if (!Celda(fila, colfv::PorcIva).empty()) return;
    // With nothing selected in the VAT condition the row falls to the other branch and takes the
    // voucher's rate.
    if (McboIva.listIndex() >= 0 && McboIva.itemData(McboIva.listIndex()) == 4) {
        Asignar(fila, colfv::PorcIva, "0");
        const std::string letra = os::upperCase(FtxtLetra.text());
        // The same letter rule as in SsprDCContabilidad_CargarConcepto; a change to one has to be
        // made in both.
        if (letra != "C" && letra != "E") FtxtLetra.setText("C");
    } else {
        Asignar(fila, colfv::PorcIva, PorcentajeIva.toString());
    }
}

bool MFRMFacturaVarios::SsprDCContabilidad_ValidarFila(int fila) {
    try {
        // Numbers below 1 are no data rows, so they do not hold anything up.
        if (fila < 1) return true;
        // Only an empty row at the end is excused. With data in rows 1 to 3, an empty row 4
        // passes, but an empty row 2 is checked like any other and is refused at the latest by its
        // missing amount.
        if (fila >= SsprDCContabilidad.dataRowCnt() &&
            forms::EsFilaVacia(*this, SsprDCContabilidad, Tabla(), fila))
            return true;
        // Stops at the first refusal, so the user gets one message at a time. The concept comes
        // before the side because its check renews the side permitted in the row.
        for (int c : {colfv::Concepto, colfv::Cuenta, colfv::BanCodComp, colfv::BanFechaMov,
                      colfv::BanFechaVen, colfv::DH, colfv::Monto})
            if (!SsprDCContabilidad_ValidarCelda(fila, c)) return false;
        return true;
    } catch (const std::exception& e) {
        // A row that could not be checked does not reach the save.
        return grilla_->RechazarPorError(e);
    }
}

void MFRMFacturaVarios::SsprDCContabilidad_MarcarDesmarcar(int fila) {
    grilla_->AlternarMarcaFila(fila);
}

bool MFRMFacturaVarios::SsprDCContabilidad_SalirCelda(int columna, int fila, int nuevaColumna,
                                                      int nuevaFila) {
    return grilla_->SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}

void MFRMFacturaVarios::SsprDCContabilidad_LostFocus() {
    grilla_->LostFocus(ScmdSalir);
}

void MFRMFacturaVarios::SsprDCContabilidad_DialogoBancario(int fila, std::uint8_t modo) {
    try {
        // The dialog gets the account in its internal form, not as shown in the cell, hence the
        // conversion through CuentaInterna.
        documents::DialogoBancarioFila(s_, *this, SsprDCContabilidad, Tabla(), fila, modo,
                                       CuentaInterna(Celda(fila, colfv::Cuenta)), "");
    } catch (const std::exception& e) {
        // The engine calls this through a hook that returns nothing, so the error is shown here
        // and does not travel up into the key or button handling.
        forms::MostrarError(host(), e);
    }
}

}  // namespace vouchers
