/*
 * Drives the editing of a grid of accounting lines: grid events arrive through the handlers set by
 * Conectar, the cell and row checks accept or refuse the input, and completion then fills and
 * locks the dependent cells and moves the cursor. What differs between forms is reached through
 * the hooks in g_, which also supply the document whose flags steer the rules. The checks and the
 * later steps talk through cells of the row itself: the concept and account checks write the
 * permitted side and the row's use, and the side check, the completion and the deletion read them.
 * For that reason the concept and the account are checked before the side.
 */
#include "documents/accounting_grid/GrillaRenglonesContables.h"

#include "business/CuentaContable.h"
#include "documents/EstadoGrilla.h"
#include "documents/TotalesDocumento.h"
#include "documents/accounting_grid/CeldasContables.h"
#include "documents/accounting_grid/RenglonesContables.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/ClasificacionCuentas.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/library/cheques/FilaRegularizacion.h"

namespace documents {

std::string MensajeObligatorio(const std::string& etiqueta) {
    std::string mayusculas = etiqueta;
    // The cast to unsigned char is needed because std::toupper is undefined for a negative char
    // value.
    for (char& c : mayusculas) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "\r\n" + forms::MensajeDatoObligatorio(mayusculas);
}

namespace {
constexpr int kEnter = 13, kIzquierda = 37, kDerecha = 39, kInsertar = 45, kSuprimir = 46, kTeclaM = 77;
constexpr int kAlt = 4;

// A text made of blanks alone comes out empty, which lets ProcesarTecla treat a blank permitted
// side as no side.
std::string sinBlancosFinales(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}
}  // namespace

// No document, no current row, a column the recordset lacks and a null value all give nullopt, so
// the caller picks the default with value_or. A stored 0 is therefore told apart from a flag that
// isn't there.
std::optional<std::int32_t> BanderaDocumento(const data::Recordset& doc, const std::string& columna) {
    if (!doc || doc->eof() || !doc->hasColumn(columna)) return std::nullopt;
    const db::Value& v = (*doc)[columna];
    if (v.isNull()) return std::nullopt;
    return v.toInt32();
}

std::string ColumnaBandera(const std::string& flag, std::uint8_t tabla) {
    // Table 2 has its own set of columns and any other number uses the TE set: "CUENTAS" gives
    // "CTD_CTB_TS_CUENTAS" for 2 and "CTD_CTB_TE_CUENTAS" for 1.
    return (tabla == 2 ? "CTD_CTB_TS_" : "CTD_CTB_TE_") + flag;
}

std::optional<std::int32_t> BanderaDocumento(const data::Recordset& doc, const std::string& flag,
                                             std::uint8_t tabla) {
    return BanderaDocumento(doc, ColumnaBandera(flag, tabla));
}

bool PermiteDocumento(const data::Recordset& doc, const std::string& flag, std::uint8_t tabla) {
    // A flag forbids by being 0; a missing or null one permits.
    return BanderaDocumento(doc, flag, tabla).value_or(1) != 0;
}

GrillaRenglonesContables::Ganchos GanchosLineasComprobante(data::Session& s, LineasComprobante l) {
    GrillaRenglonesContables::Ganchos h;
    h.tabla = std::move(l.tabla);
    h.validarCelda = std::move(l.validarCelda);
    h.validarFila = std::move(l.validarFila);
    h.completarFila = std::move(l.completarFila);
    // The document and the two records are captured by reference, as is the session further down,
    // so they must outlive the hooks. In return the hooks see whatever record was read last,
    // without being set up again.
    h.documento = [&doc = l.documento]() -> const data::Recordset& { return doc; };
    h.leerRegistro = std::move(l.leer);
    data::Recordset& concepto = l.concepto;
    data::Recordset& cuenta = l.cuenta;
    h.registro = [&concepto, &cuenta](int columna) -> const data::Recordset& {
        // Any column other than the concept's record selects the account's record, here and in
        // olvidarRegistro.
        return columna == col::RecordConcepto ? concepto : cuenta;
    };
    h.olvidarRegistro = [&concepto, &cuenta](int columna) {
        (columna == col::RecordConcepto ? concepto : cuenta).reset();
    };
    h.cuentaInterna = [&s](const std::string& tipeada) {
        std::string t = tipeada, interna;
        business::CodificarCuentaContable(business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE), t,
                                          interna);
        return interna;
    };
    h.columnaMonto = [] { return col::Monto; };
    h.edicion = std::move(l.edicion);
    // Both marking hooks are copies of edicion, so rows can be marked just while the form edits.
    // This must follow the line that sets h.edicion, or the copies would be empty functions.
    h.marcable = h.puedeMarcar = h.edicion;
    h.totales = std::move(l.totales);
    return h;
}

GrillaRenglonesContables::GrillaRenglonesContables(data::Session& s, ui::Form& form, ui::Grid& grid,
                                                   int& moviendo, Ganchos g)
    : s_(s), form_(form), grid_(grid), moviendo_(moviendo), g_(std::move(g)) {}

// The handlers capture this, so the object has to stay alive and at the same address for as long
// as the grid can raise events.
void GrillaRenglonesContables::Conectar() {
    ui::Grid& g = grid_;
    g.onGotFocus = [this] {
        forms::ConManejoError(form_.host(), false, [&] {
            MovimientoPropio m(moviendo_);
            forms::PosicionarCursorGrilla(form_, grid_, Tabla());
            return true;
        });
    };
    g.onKeyDown = [this](int& k, int shift) {
        if (k == kEnter || k == kIzquierda || k == kDerecha || k == kInsertar || k == kSuprimir) {
            // The key goes on by reference, so the hook can set it to 0, as ProcesarTecla does for
            // keys it has dealt with.
            g_.procesarTecla(grid_.activeRow(), grid_.activeCol(), k, g_.edicion());
        } else if (k == kTeclaM && (shift & kAlt) && g_.marcable()) {
            // On a markable grid Alt+M is used up even when puedeMarcar says no at that moment; on
            // any other grid the key passes through untouched.
            if (g_.puedeMarcar()) AlternarMarcaFila(grid_.activeRow());
            k = 0;
        }
    };
    g.onButtonClicked = [this](int c, int r, int) { g_.botonCelda(c, r); };
    g.onCellDblClick = [this](int c, int r) {
        // A double click marks from column 0 alone, and not on rows past the last one with data.
        if (c == 0 && r >= 1 && r <= grid_.dataRowCnt() && g_.puedeMarcar()) AlternarMarcaFila(r);
    };
    g.onLeaveCell = [this](int c, int r, int nc, int nr, bool& cancelar) {
        // Moves the class makes itself are let through unchecked. SalirCelda moves the cursor too,
        // and without this test such a move could start the checks again from inside themselves.
        if (moviendo_ > 0 || !g_.edicion()) return;
        if (!SalirCelda(c, r, nc, nr)) cancelar = true;
    };
    ConectarCambioContable(
        g, [this]() -> forms::DefinicionTabla& { return Tabla(); }, g_.edicion);
}

void InicializarTablaContable(forms::DefinicionTabla& t, ui::Grid& g,
                              std::initializer_list<ColumnaTablaContable> columnas) {
    forms::InicializarDefinicionTabla(t, g, forms::kGrillaEdicion);
    t.PrimeraFila = 1;
    // A row number of 0 or less means that no row is marked; BorrarFila and AlternarMarcaFila both
    // test it that way.
    t.FilaMarcada = -1;
    t.FilaEnEdicion = -1;
    t.PrimerIngreso = true;
    t.Modificada = false;
    t.PermiteAgregar = true;
    t.PermiteBorrar = true;
    // AgregarFila applies the maximum when it is above 0, so -1 sets no limit.
    t.MaximoFilas = -1;
    for (const ColumnaTablaContable& d : columnas) {
        forms::DefinicionColumna& c = t.Columna(d.columna);
        c.TipoDato = d.tipo;
        c.Titulo = d.titulo;
        c.Editable = d.editable;
        c.ReemplazarAlEditar = d.reemplazar;
        c.RecordarAlIngresar = d.recordar;
    }
}

void GrillaRenglonesContables::InicializarTabla(forms::DefinicionTabla& t) {
    // The three flags of an entry are editable, replaced on editing and remembered on entry. The
    // US$ amount is the one column listed here that the user can't edit.
    InicializarTablaContable(t, grid_,
                             {{col::Concepto, "TXT", "Concepto", true, true, true},
                              {col::Cuenta, "TXT", "Cuenta", true, true, true},
                              {col::DH, "TXT", "Afectacion", true, true, false},
                              {col::MontoUss, "DBL", "Monto US$", false, false, false},
                              {col::Monto, "DBL", "Monto Pesos", true, true, true}});
}

// ---- moves and notices

void GrillaRenglonesContables::Activar(int fila, int columna) {
    MovimientoPropio m(moviendo_);
    // Goes to the exact cell given, whereas MoverDesde hands over a starting column with a
    // direction. Callers moving on after a cell therefore pass columna + 1 to MoverDesde.
    forms::PosicionarCeldaEdicion(form_, grid_, Tabla(), fila, columna, false);
}

void GrillaRenglonesContables::MoverDesde(int fila, int columna) {
    MovimientoPropio m(moviendo_);
    forms::PosicionarCelda(form_, grid_, Tabla(), fila, false, columna, "DER");
}

bool GrillaRenglonesContables::EsFilaBancaria(int fila) const {
    // The mark is set by ValidarCuentaCaratula, not typed, so the answer is as fresh as the last
    // check of the account.
    return Celda(fila, col::Bancaria) == "B";
}

bool GrillaRenglonesContables::EsFilaRegularizacion(int fila) const {
    // Bank rows and regularisation rows share this cell: it holds "B" for the first and a
    // regularisation kind for the second.
    return !treasury::CodigoRegularizacion(Celda(fila, col::Bancaria)).empty();
}

void GrillaRenglonesContables::AvisoGrilla(int fila, int columna, const std::string& mensaje) {
    forms::ActivarEstadoError(form_, grid_, nullptr, nullptr, forms::SolapasVacias);
    form_.host().msgBox(mensaje, ui::msg::Exclamation, forms::kTituloValidacion);
    forms::DesactivarEstadoError(form_, grid_, nullptr, forms::SolapasVacias);
    // The cursor goes back after the error state is off again, so the move runs under the grid's
    // normal state.
    Activar(fila, columna);
}

void GrillaRenglonesContables::Asignar(int fila, int columna, std::string valor) {
    forms::AsignarCelda(form_, grid_, Tabla(), fila, columna, false, "", valor);
}

// ---- cell checks and row completion

bool GrillaRenglonesContables::Rechazar(const std::string& mensaje, const char* titulo) {
    // Returns false in both cases, which lets a check end with `return Rechazar(...)`. A refusal
    // already shown for the same cell and value beeps instead of opening the box again.
    forms::ActivarEstadoError(form_, grid_, nullptr, nullptr, forms::SolapasVacias);
    if (AvisoNuevo(mensaje))
        form_.host().msgBox(mensaje, ui::msg::Exclamation, titulo ? titulo : forms::kTituloValidacion);
    else
        form_.host().beep();
    forms::DesactivarEstadoError(form_, grid_, nullptr, forms::SolapasVacias);
    return false;
}

bool GrillaRenglonesContables::AvisoNuevo(const std::string& mensaje) {
    // A row below 1 means that the refusal didn't come through ValidarCeldaCaratula; there is then
    // no cell to compare, and the notice counts as new.
    if (!g_.unAvisoPorEntrada || filaEnCheque_ < 1) return true;
    // Row, column, cell text and message must all match for a repeat. If account "999" in row 2 is
    // refused twice, the second time beeps; after typing "998" the box opens again because the
    // text differs.
    Rechazo r{filaEnCheque_, columnaEnCheque_, Celda(filaEnCheque_, columnaEnCheque_), mensaje};
    if (mostrado_ == r) return false;
    mostrado_ = std::move(r);
    return true;
}

bool GrillaRenglonesContables::RechazarPorError(const std::exception& e) {
    // Unlike Rechazar, this shows the error each time and leaves the remembered refusal as it was.
    forms::ActivarEstadoError(form_, grid_, nullptr, nullptr, forms::SolapasVacias);
    forms::MostrarError(form_.host(), e);
    forms::DesactivarEstadoError(form_, grid_, nullptr, forms::SolapasVacias);
    return false;
}

bool GrillaRenglonesContables::Repetido(int fila, int columna, const std::string& valor,
                                        int hastaFila) const {
    // The comparison is on the exact cell text. A hastaFila of 0 skips the loop and answers false,
    // which is how a caller turns the duplicate check off.
    for (int otra = 1; otra <= hastaFila; ++otra)
        if (otra != fila && Celda(otra, columna) == valor) return true;
    return false;
}

namespace {
// The side and use an allowed group or account takes: the document's own column when the table
// gives no side.
void ladoDelDocumento(const data::Recordset& doc, std::string& lado, std::uint8_t tabla) {
    const std::string columna = ColumnaBandera("COLUMNA", tabla);
    // A side already given by the table of permitted groups or accounts wins; the document's
    // column just fills an empty one.
    if (lado.empty() && doc && !doc->eof() && doc->hasColumn(columna)) lado = (*doc)[columna].toText();
}
std::int16_t sucursalDocumento(const data::Recordset& doc) {
    // Without a document row the branch is 0 and the code below is empty, so the permission
    // lookups still get arguments.
    return doc && !doc->eof() ? static_cast<std::int16_t>((*doc)["CTD_SUCURSAL"].toInt32Or(0)) : 0;
}
std::string codigoDocumento(const data::Recordset& doc) {
    return doc && !doc->eof() ? (*doc)["CTD_DOCCONTABLE"].toText() : "";
}
}  // namespace

bool GrillaRenglonesContables::ValidarConcepto(int fila, int hastaFila, bool conservarLado,
                                               std::uint8_t tabla) {
    const std::string concepto = Celda(fila, col::Concepto);
    if (concepto.empty()) {
        // An empty concept is acceptable when the document permits accounts, since the line can
        // then be identified by its account. If accounts are forbidden the concept is the one way
        // to fill the line and becomes mandatory.
        if (!PermiteDocumento(g_.documento(), "CUENTAS", tabla))
            return Rechazar(MensajeObligatorio("CONCEPTO"));
        return true;
    }
    // The record must be read before registro is asked for it; otherwise the test below would look
    // at the record of an earlier row.
    g_.leerRegistro(fila, col::RecordConcepto);
    const data::Recordset& rs = g_.registro(col::RecordConcepto);
    if (!rs || rs->eof()) return Rechazar("Concepto Contable Inexistente");
    if (Repetido(fila, col::Concepto, concepto, hastaFila)) return Rechazar("Columna Duplicada");
    const data::Recordset& doc = g_.documento();
    std::string lado, uso;
    // The group is the first two characters of the concept as a number: "1205" belongs to group
    // 12.
    if (!treasury::EsGrupoPermitidoDocContable(s_, sucursalDocumento(doc), codigoDocumento(doc), tabla,
                                               db::Value(concepto.substr(0, 2)).toInt16(), lado, uso))
        return Rechazar("Grupo Contable no Permitido");
    ladoDelDocumento(doc, lado, tabla);
    // With conservarLado the side found earlier stays in the row, while its use is written in
    // either case.
    if (!conservarLado) Asignar(fila, col::AfPermitida, lado);
    // The use matters later: a row holding "O" here can't be deleted by BorrarFila.
    Asignar(fila, col::FilaObligatoria, uso);
    return true;
}

bool GrillaRenglonesContables::ValidarCuentaDocumento(int fila, int hastaFila, bool conservarLado,
                                                      const std::string& noPermitida, bool imputCaja,
                                                      std::uint8_t tabla) {
    // A row with a concept isn't checked by account. This also means that a row with neither
    // passes ValidarConcepto when accounts are permitted and is stopped here for lack of an
    // account.
    if (!Celda(fila, col::Concepto).empty()) return true;
    const std::string cuenta = Celda(fila, col::Cuenta);
    if (cuenta.empty()) return Rechazar(MensajeObligatorio("CUENTA"));
    g_.leerRegistro(fila, col::RecordCuenta);
    const data::Recordset& rs = g_.registro(col::RecordCuenta);
    if (!rs || rs->eof()) return Rechazar("Cuenta Contable Inexistente");
    const char* imputacion = imputCaja ? "CTA_IMPUTCAJA" : "CTA_IMPUTCONTAB";
    // A record without the imputation column is refused just like one whose flag is 0 or null.
    if (!rs->hasColumn(imputacion) || (*rs)[imputacion].toInt32Or(0) == 0)
        return Rechazar(imputCaja ? "Cuenta Contable no Imputable en Caja" : "Cuenta Contable no Imputable");
    const data::Recordset& doc = g_.documento();
    // A value of 0 means that an account may appear once in the grid. With the flag missing,
    // repeats pass here and ValidarAfectacion limits them to one line per side.
    if (BanderaDocumento(doc, "REPCUENTAS", tabla).value_or(1) == 0 &&
        Repetido(fila, col::Cuenta, cuenta, hastaFila))
        return Rechazar("Columna Duplicada");
    std::string lado, uso;
    // The permission lookup takes the account in its internal coding, while the duplicate check
    // above compares the texts as shown in the grid.
    if (!treasury::EsCuentaPermitidaDocContable(s_, sucursalDocumento(doc), codigoDocumento(doc), tabla,
                                                g_.cuentaInterna(cuenta), lado, uso))
        return Rechazar(noPermitida);
    ladoDelDocumento(doc, lado, tabla);
    if (!conservarLado) Asignar(fila, col::AfPermitida, lado);
    Asignar(fila, col::FilaObligatoria, uso);
    return true;
}

bool GrillaRenglonesContables::ValidarCuentaComprobante(int fila, int hastaFila, const std::string& tipo,
                                                        const std::string& codigo, bool regularizaRechazos) {
    // Just these three rules are set; the others keep the defaults of ReglasLineaCaratula.
    ReglasLineaCaratula r;
    r.tipo = tipo;
    r.codigo = codigo;
    r.regularizaRechazos = regularizaRechazos;
    return ValidarCuentaCaratula(fila, hastaFila, r);
}

bool GrillaRenglonesContables::ValidarCuentaCaratula(int fila, int hastaFila, const ReglasLineaCaratula& r) {
    if (!Celda(fila, col::Concepto).empty()) return true;
    if (!ValidarCuentaDocumento(fila, hastaFila, false, "Cuenta Contable no Habilitada", r.imputCaja,
                                r.tabla))
        return false;
    const std::string interna = g_.cuentaInterna(Celda(fila, col::Cuenta));
    const bool regularizaRechazos = r.regularizaRechazos;
    // The old mark must be read before it is cleared, because the regularisation step at the end
    // may put it back.
    const std::string tipoAnterior = Celda(fila, col::Bancaria);
    // Clearing comes before the classification, so an account refused further down doesn't keep
    // the bank mark of the account typed before it.
    Asignar(fila, col::Bancaria, "");
    if (treasury::EsCuentaBancaria(s_, interna)) {
        // Stricter than PermiteDocumento: the flag must be exactly 1 to accept a bank account,
        // though a missing flag still counts as 1.
        if (BanderaDocumento(g_.documento(), "CUENTASBANC", r.tabla).value_or(1) != 1)
            return Rechazar("Cuenta Contable Bancaria");
        Asignar(fila, col::Bancaria, "B");
    }
    // "N" first: the bank test was made above, by the document's rule.
    const std::string clase = treasury::ClasificarCuentaContable(s_, interna, 0, r.tipo, r.codigo,
                                                                 regularizaRechazos ? "NSSSSN" : "NSSSSS");
    static const std::pair<const char*, const char*> kReservadas[] = {
        {"J", "Cuenta Contable Caja"},
        {"C", "Cuenta Contable Cuenta Corriente"},
        {"I", "Cuenta Contable Impositiva"},
        {"A", "Cuenta Contable Automática"},
        {"R", "Cuenta Contable Rechazo Cheques"}};
    // A class that isn't in the table passes, so a new reserved class needs its own entry here to
    // be refused.
    for (const auto& [letra, mensaje] : kReservadas)
        if (clase == letra) return Rechazar(mensaje);
    if (regularizaRechazos) {
        const std::string rechazo = treasury::ObtenerTipoCuentaRechazo(s_, interna, 0, "", "");
        if (rechazo == "D" || rechazo == "A") {
            // A kind of the same side that the regularisation chose (an e-cheque, a coupon) stays: the
            // row check after its dialog must not turn it back into a cheque.
            const bool mismoLado =
                !treasury::CodigoRegularizacion(tipoAnterior).empty() &&
                treasury::TipoRegularizacion(rechazo, treasury::ClaseValorRegularizacion(tipoAnterior)) ==
                    tipoAnterior;
            Asignar(fila, col::Bancaria, mismoLado ? tipoAnterior : rechazo);
            // The line must go on the side opposite to the kind: "D" fixes "H", and "A" fixes "D".
            // This replaces the side ValidarCuentaDocumento wrote a moment ago, so it has to come
            // after that call.
            Asignar(fila, col::AfPermitida, rechazo == "D" ? "H" : "D");
        }
    }
    return true;
}

bool GrillaRenglonesContables::ValidarMovimientoBancario(int fila, int columna, std::uint8_t tabla) {
    if (columna != col::BanCodComp && columna != col::BanFechaMov && columna != col::BanFechaVen) return true;
    // Bank data is demanded when the document permits reconciliation and the account carries the
    // bank mark. On other rows the three columns pass whatever they hold, so the account must have
    // been checked first.
    if (!PermiteDocumento(g_.documento(), "CONCILBANC", tabla) || !EsFilaBancaria(fila)) return true;
    const auto invalido = [this] { return Rechazar("El Movimiento Bancario Ingresado no es Válido"); };
    const std::string valor = Celda(fila, columna);
    // The two dates are mandatory on a bank row and must be valid in year, month, day order, such
    // as 20240131.
    if (columna != col::BanCodComp)
        return valor.empty() || !forms::ValidarFecha("AAAAMMDD", valor) ? invalido() : true;
    if (valor.empty()) return invalido();
    // The first two characters are the voucher type and the rest its code: "AB015" splits into
    // "AB" and "015". A text of two characters or fewer leaves the code empty.
    const std::string tipo = valor.substr(0, 2), codigo = valor.size() > 2 ? valor.substr(2) : "";
    data::Recordset tipoBancario, codigoBancario;
    treasury::AbrirTipComprobante(s_, tipo, tipoBancario);
    if (!data::TieneFila(&tipoBancario)) return invalido();
    treasury::AbrirCodComprobante(s_, tipo, codigo, codigoBancario);
    if (!data::TieneFila(&codigoBancario)) return invalido();
    // A code with a side of its own must agree with the line's side; a null one fits both.
    const db::Value lado = data::CampoSiHay(&codigoBancario, "TCC_AFECTACION");
    if (!lado.isNull() && lado.toText() != Celda(fila, col::DH)) return invalido();
    return true;
}

bool GrillaRenglonesContables::ValidarAfectacion(int fila, int hastaFila, bool mayusculas,
                                                 std::uint8_t tabla) {
    std::string lado = Celda(fila, col::DH);
    if (lado.empty()) return Rechazar(MensajeObligatorio("AFECTACION"));
    // A side typed in lower case is the same side.
    if (mayusculas && (lado == "d" || lado == "h")) {
        lado = lado == "d" ? "D" : "H";
        Asignar(fila, col::DH, lado);
    }
    if (lado != "D" && lado != "H") return Rechazar("Afectacion debe ser D o H");
    const std::string fijo = Celda(fila, col::AfPermitida);
    // Just "D" and "H" bind the line. Any other content of the permitted side, including empty,
    // leaves the user free to choose.
    if ((fijo == "D" || fijo == "H") && lado != fijo) return Rechazar("Afectacion no Habilitada");
    // Where repeats are permitted, a concept or account may still appear once per side. With
    // account 1101 on "D" in row 1, a second 1101 passes on "H" and is refused on "D".
    if (BanderaDocumento(g_.documento(), "REPCUENTAS", tabla).value_or(1) == 1) {
        const std::string concepto = Celda(fila, col::Concepto), cuenta = Celda(fila, col::Cuenta);
        for (int otra = 1; otra <= hastaFila; ++otra) {
            if (otra == fila || Celda(otra, col::DH) != lado) continue;
            if ((!concepto.empty() && Celda(otra, col::Concepto) == concepto) ||
                (!cuenta.empty() && Celda(otra, col::Cuenta) == cuenta))
                return Rechazar("Columna Duplicada");
        }
    }
    return true;
}

bool GrillaRenglonesContables::ValidarCeldaComprobante(int fila, int columna, const std::string& tipo,
                                                       const std::string& codigo,
                                                       const std::function<bool(int fila)>& montoAdemas,
                                                       bool regularizaRechazos) {
    ReglasLineaCaratula r;
    r.tipo = tipo;
    r.codigo = codigo;
    r.montoAdemas = montoAdemas;
    r.regularizaRechazos = regularizaRechazos;
    return ValidarCeldaCaratula(fila, columna, r);
}

bool GrillaRenglonesContables::ValidarCeldaCaratula(int fila, int columna, const ReglasLineaCaratula& r) {
    // Notes the cell under check for AvisoNuevo, which can't know it otherwise. The note is
    // cleared right after the check, so a refusal raised from elsewhere isn't mistaken for one of
    // this cell.
    filaEnCheque_ = fila;
    columnaEnCheque_ = columna;
    const bool valida = CeldaCaratula(fila, columna, r);
    filaEnCheque_ = columnaEnCheque_ = 0;
    // Once the cell passes, its old refusal is forgotten, and the same mistake made later opens
    // the box again instead of beeping.
    if (valida && mostrado_ && mostrado_->fila == fila && mostrado_->columna == columna) mostrado_.reset();
    return valida;
}

bool GrillaRenglonesContables::CeldaCaratula(int fila, int columna, const ReglasLineaCaratula& r) {
    if (columna <= 0) return true;
    try {
        // Automatic rows skip the concept and account checks, but their bank data, side and amount
        // are still checked.
        const bool automatica = Celda(fila, col::FilaAutomatica) == "A";
        const int filas = grid_.maxRows();
        switch (columna) {
            case col::Concepto: {
                // When repeats are permitted the last row is passed as 0, which turns the
                // duplicate search in Repetido off.
                const bool unico = BanderaDocumento(g_.documento(), "REPCUENTAS", r.tabla).value_or(1) == 0;
                return automatica || ValidarConcepto(fila, unico ? filas : 0, false, r.tabla);
            }
            case col::Cuenta:
                return automatica || ValidarCuentaCaratula(fila, filas, r);
            case col::BanCodComp:
            case col::BanFechaMov:
            case col::BanFechaVen:
                return ValidarMovimientoBancario(fila, columna, r.tabla);
            case col::DH:
                return ValidarAfectacion(fila, filas, false, r.tabla);
            case col::Monto: {
                const std::string monto = Celda(fila, col::Monto);
                // With a message of its own the amount must be above zero, so -5 is refused.
                // Without one any number other than 0 is enough, and -5 passes.
                if (r.montoInvalido) {
                    if (monto.empty()) return Rechazar(MensajeObligatorio("Monto Pesos"));
                    const std::optional<db::Currency> importe = db::Currency::parse(monto);
                    if (!importe || importe->units <= 0) return Rechazar(r.montoInvalido);
                } else if (!MontoCargado(monto)) {
                    return Rechazar(MensajeObligatorio("Monto Pesos"));
                }
                // The form's extra check runs last, so it can count on an amount that has already
                // passed the tests above.
                return !r.montoAdemas || r.montoAdemas(fila);
            }
            default:
                return true;
        }
    } catch (const std::exception& e) {
        return RechazarPorError(e);
    }
}

bool GrillaRenglonesContables::ValidarFilaCaratula(int fila, const ReglasLineaCaratula& r) {
    try {
        if (fila < 1) return true;
        // An empty row at or past the end of the data is the one waiting for input and has nothing
        // to check. An empty row between filled ones isn't excused.
        if (fila >= grid_.dataRowCnt() && forms::EsFilaVacia(form_, grid_, Tabla(), fila)) return true;
        if (r.permisoFila &&
            !permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, form_.name(), r.permisoFila, 0))
            return false;
        // The first cell refused ends the row check, so the user gets one notice at a time.
        for (int c : kColumnasFilaCaratula)
            if (!ValidarCeldaCaratula(fila, c, r)) return false;
        // ValidarCeldaCaratula forgets a refusal just for the column it checked; this also drops
        // one left in a column of the row outside the list.
        if (mostrado_ && mostrado_->fila == fila) mostrado_.reset();
        return true;
    } catch (const std::exception& e) {
        // A row that could not be checked is refused.
        forms::MostrarError(form_.host(), e);
        return false;
    }
}

bool GrillaRenglonesContables::ValidarFila(int fila, int columnaMonto) {
    try {
        if (fila < 1) return true;
        if (fila >= grid_.dataRowCnt() && forms::EsFilaVacia(form_, grid_, Tabla(), fila)) return true;
        // The order matters: the first two checks may write the permitted side that the check of
        // DH compares with. The amount column comes from the caller, as forms may keep it
        // elsewhere.
        for (int c : {static_cast<int>(col::Concepto), static_cast<int>(col::Cuenta),
                      static_cast<int>(col::DH), columnaMonto})
            if (!g_.validarCelda(fila, c)) return false;
        return true;
    } catch (const std::exception& e) {
        // A row that could not be checked is refused.
        forms::MostrarError(form_.host(), e);
        return false;
    }
}

void GrillaRenglonesContables::FijarAfectacion(int fila) {
    const std::string fijo = Celda(fila, col::AfPermitida);
    // No permitted side opens the cell to the user. Otherwise the side is written and the cell
    // locked, and the totals are redone because the amount may have changed sides.
    if (fijo.empty()) {
        forms::DesbloquearCeldas(form_, grid_, fila, col::DH, fila, col::DH);
        return;
    }
    Asignar(fila, col::DH, fijo);
    g_.totales();
    forms::BloquearCeldas(form_, grid_, fila, col::DH, fila, col::DH);
}

bool GrillaRenglonesContables::CompletarCodigo(int fila, int columna, bool conservarLado,
                                               bool conservarBancaria) {
    forms::DefinicionTabla& t = Tabla();
    // Compares with the value saved for the column, so passing over an unchanged code doesn't wipe
    // the bank data. The result tells the caller whether the code changed.
    if (Celda(fila, columna) == t.Columna(columna).ValorGuardado) return false;
    const bool concepto = columna == col::Concepto;
    const int registro = concepto ? col::RecordConcepto : col::RecordCuenta;
    if (Celda(fila, columna).empty()) {
        // An emptied code drops its record as well, or later reads through registro would still
        // find the old one. The bank columns aren't touched on this path; ActualizarCelda clears
        // them for an account.
        g_.olvidarRegistro(registro);
        Asignar(fila, col::Referencia, "");
        if (!conservarLado) Asignar(fila, col::AfPermitida, "");
        Asignar(fila, col::FilaObligatoria, "");
        if (concepto) {
            // Without a concept the account cells open again, then are locked once more if the
            // document forbids accounts.
            forms::DesbloquearCeldas(form_, grid_, fila, col::Cuenta, fila, col::BotonCuenta);
            if (!Permite("CUENTAS"))
                forms::BloquearCeldas(form_, grid_, fila, col::Cuenta, fila, col::BotonCuenta);
            forms::DesbloquearCeldas(form_, grid_, fila, col::DH, fila, col::DH);
        }
        return true;
    }
    g_.leerRegistro(fila, registro);
    g_.leerRegistro(fila, col::Referencia);
    if (concepto) {
        // Concept and account exclude each other: a filled concept empties the account and locks
        // it together with its button.
        Asignar(fila, col::Cuenta, "");
        forms::BloquearCeldas(form_, grid_, fila, col::Cuenta, fila, col::BotonCuenta);
    }
    FijarAfectacion(fila);
    // The bank columns belong to the account checked last; its bank mark may stay with it.
    const std::string bancaria = Celda(fila, col::Bancaria);
    // The loop relies on the bank columns being adjacent, from Bancaria to BanFechaVen; a column
    // placed between them would be cleared too.
    for (int c = col::Bancaria; c <= col::BanFechaVen; ++c) Asignar(fila, c, "");
    // The mark was already set by the account check that runs before completion, so clearing it
    // would turn a bank row into an ordinary one.
    if (!concepto && conservarBancaria) Asignar(fila, col::Bancaria, bancaria);
    return true;
}

void GrillaRenglonesContables::ActualizarCelda(int fila, int columna) {
    forms::ConManejoError(form_.host(), false, [&] {
        if (columna == col::Concepto || columna == col::Cuenta) {
            const bool cambiada = CompletarCodigo(fila, columna, false, true);
            // CompletarCodigo returns early for an empty code, so the bank data of the removed
            // account has to be cleared here.
            if (cambiada && columna == col::Cuenta && Celda(fila, col::Cuenta).empty())
                for (int c = col::Bancaria; c <= col::BanFechaVen; ++c) Asignar(fila, c, "");
        } else if (columna == col::DH || columna == col::Monto) {
            // Side and amount feed the sums directly and need no other completion.
            g_.totales();
        }
        return true;
    });
}

// ---- keys

void GrillaRenglonesContables::ProcesarTecla(int fila, int columna, int& tecla, bool edicion) {
    ui::Grid& g = grid_;
    forms::DefinicionTabla& t = Tabla();
    try {
        // First and last column are looked up anew for each key instead of being kept, so a change
        // in the table's columns takes effect at once.
        const int primera = forms::BuscarPrimeraColumna(form_, g, t),
                  ultima = forms::BuscarUltimaColumna(form_, g, t);
        auto siguiente = [&](int c) { return forms::BuscarColumnaSiguiente(form_, g, t, c); };
        auto bancaria = [&](int f) { return EsFilaBancaria(f) && Permite("CONCILBANC"); };
        // The line's own dialog on its last cell: the bank voucher, or the cheque it regularises.
        auto dialogo = [&](int f, std::uint8_t modo) {
            if (bancaria(f))
                g_.dialogoBancario(f, modo);
            else if (g_.dialogoRegularizacion && EsFilaRegularizacion(f))
                g_.dialogoRegularizacion(f, modo);
        };
        // Repeats the silent conditions of AgregarFila, so that the Right key doesn't open a
        // dialog for a row that can't be followed by a new one.
        auto puedeAgregar = [&] { return t.PermiteAgregar && Permite("AGREGARFILAS") && !g_.bloqueada(); };
        // After a concept or an account: on past its button when empty, else to the side, or to the
        // amount when the document fixes the side.
        auto despuesDeCodigo = [&](int codigo) {
            if (Celda(fila, codigo).empty())
                MoverDesde(fila, codigo + 1);
            else if (!sinBlancosFinales(Celda(fila, col::AfPermitida)).empty())
                Activar(fila, g_.columnaMonto());
            else
                Activar(fila, col::DH);
        };
        if (tecla == kEnter) {
            tecla = 0;
            // What is being typed in the cell is its value for the checks.
            if (g.editMode()) g.setEditMode(false);
            // Outside editing Enter just walks the grid, and on the last column opens the line's
            // dialog with mode 4 instead of the 2 used while editing.
            if (!edicion) {
                if (columna < ultima) {
                    Activar(fila, siguiente(columna));
                    return;
                }
                dialogo(fila, 4);
                if (fila < g.maxRows()) Activar(fila + 1, primera);
                return;
            }
            forms::DesmarcarFila(form_, g, t);
            if (!g_.validarCelda(fila, columna)) {
                // A refused cell keeps the cursor, and neither the completion nor the row check
                // runs on its value.
                MoverDesde(fila, columna);
                return;
            }
            // The sequence is fixed: the cell is valid before the row is completed, and the row is
            // completed before it is checked as a whole, because completion fills cells that the
            // row check reads.
            g_.antesDeCompletar(fila);
            g_.completarFila(fila, columna);
            if (columna == ultima) {
                // The form chooses the moment of the dialog: before the row check when that check
                // needs what the dialog enters, or after it so that the dialog opens for accepted
                // rows alone.
                if (g_.dialogoAntesDeFila) dialogo(fila, 2);
                if (!g_.validarFila(fila)) return;
                if (!g_.dialogoAntesDeFila) dialogo(fila, 2);
            }
            if (fila == g.maxRows() && columna == ultima) {
                // A new row gets the cursor; if none can be added, the cursor stays on the last
                // cell.
                if (AgregarFila())
                    MoverDesde(fila + 1, forms::BuscarPrimeraColumna(form_, g, t));
                else
                    Activar(fila, columna);
            } else if (columna == col::Concepto || columna == col::Cuenta) {
                despuesDeCodigo(columna);
            } else {
                MoverDesde(fila, columna + 1);
            }
            return;
        }
        if (tecla == kIzquierda) {
            if (edicion) {
                forms::DesmarcarFila(form_, g, t);
                // While a cell is being typed in, the key isn't cleared and stays available for
                // moving within the text. The Right key does the same.
                if (g.editMode()) return;
                if (columna == primera && fila > 1) {
                    // Left from the first column goes up to the previous row, so the row must be
                    // valid first. An empty last row may be left as it is.
                    const bool revisar = fila != g.maxRows() || !forms::EsFilaVacia(form_, g, t, fila);
                    if (revisar && !g_.validarFila(fila)) {
                        tecla = 0;
                        return;
                    }
                }
            }
            tecla = 0;
            if (columna > primera)
                Activar(fila, forms::BuscarColumnaAnterior(form_, g, t, columna));
            else if (fila > 1)
                Activar(fila - 1, ultima);
            return;
        }
        if (tecla == kDerecha) {
            if (edicion) {
                forms::DesmarcarFila(form_, g, t);
                if (g.editMode()) return;
                tecla = 0;
                if (!g_.validarCelda(fila, columna)) return;
                if (columna == ultima && !g_.validarFila(fila)) return;
                if (fila == g.maxRows() && columna == ultima) {
                    if (!puedeAgregar()) return;
                    // From the Right key just the bank dialog opens, and only if the form doesn't
                    // want dialogs before the row check.
                    if (!g_.dialogoAntesDeFila && bancaria(fila)) g_.dialogoBancario(fila, 2);
                    if (AgregarFila()) Activar(fila + 1, forms::BuscarPrimeraColumna(form_, g, t));
                    return;
                }
                // A filled concept has its account cells locked, so the cursor jumps over them to
                // the side.
                if (columna == col::Concepto && !Celda(fila, col::Concepto).empty()) {
                    Activar(fila, col::DH);
                    return;
                }
            }
            tecla = 0;
            if (columna < ultima)
                Activar(fila, siguiente(columna));
            else if (fila < g.maxRows())
                Activar(fila + 1, primera);
            return;
        }
        if (!edicion) {
            // Such a form also clears Delete and Insert while it isn't editing; otherwise both
            // keys pass on unchanged.
            if (g_.teclasSoloMueven && (tecla == kSuprimir || tecla == kInsertar)) tecla = 0;
            return;
        }
        // During typing, Delete belongs to the cell's text. Outside it the key removes the marked
        // row, and BorrarFila does nothing if there is none.
        if (tecla == kSuprimir && !g.editMode()) {
            tecla = 0;
            BorrarFila(fila, columna);
        }
    } catch (const std::exception& e) {
        forms::ActivarEstadoError(form_, g, nullptr, nullptr, forms::SolapasVacias);
        forms::MostrarError(form_.host(), e);
        forms::DesactivarEstadoError(form_, g, nullptr, forms::SolapasVacias);
        Activar(fila, columna);
    }
}

// ---- rows

void GrillaRenglonesContables::BloquearFilaNueva(int fila) {
    if (fila <= 0) return;
    // A document that forbids groups or accounts gets those cells of the new row locked together
    // with their lookup buttons.
    if (!Permite("GRUPOS"))
        forms::BloquearCeldas(form_, grid_, fila, col::Concepto, fila, col::BotonConcepto);
    if (!Permite("CUENTAS")) forms::BloquearCeldas(form_, grid_, fila, col::Cuenta, fila, col::BotonCuenta);
}

bool GrillaRenglonesContables::AgregarFila() {
    ui::Grid& g = grid_;
    forms::DefinicionTabla& t = Tabla();
    // These refusals are silent, while reaching the maximum number of rows gives a notice. With a
    // maximum of 20, the twentieth row can be added and the next one is refused.
    if (!t.PermiteAgregar || !Permite("AGREGARFILAS") || g_.bloqueada()) return false;
    if (t.MaximoFilas > 0 && g.maxRows() >= t.MaximoFilas) {
        AvisoGrilla(
            g.activeRow(), g.activeCol(),
            "\r\nLa Tabla de D/C Contables tiene un máximo de " + std::to_string(t.MaximoFilas) + " filas.");
        return false;
    }
    g.setMaxRows(g.maxRows() + 1);
    BloquearFilaNueva(g.maxRows());
    return true;
}

void GrillaRenglonesContables::BorrarFila(int filaActiva, int columna) {
    ui::Grid& g = grid_;
    forms::DefinicionTabla& t = Tabla();
    // The row deleted is the marked one; filaActiva and columna just say where the cursor returns
    // after a refusal.
    const int fila = t.FilaMarcada;
    if (fila <= 0 || fila > g.dataRowCnt()) return;
    // Obligatory rows, rows the form fixes and a blocked grid can't lose lines; the mark is
    // removed so that the next Delete doesn't try again.
    if (!t.PermiteBorrar || !Permite("BORRARFILAS") || Celda(fila, col::FilaObligatoria) == "O" ||
        g_.filaFija(fila) || g_.bloqueada()) {
        forms::DesmarcarFila(form_, g, t);
        AvisoGrilla(filaActiva, columna, "La Fila no puede ser Borrada");
        return;
    }
    if (!g_.borrable(fila)) {
        forms::DesmarcarFila(form_, g, t);
        return;
    }
    if (form_.host().msgBox("Está a punto de Eliminar la Fila Número " + std::to_string(fila),
                            ui::msg::OKCancel + ui::msg::Question,
                            "Desea realmente Eliminar el Movimiento Contable ?") != ui::MsgResult::OK) {
        forms::DesmarcarFila(form_, g, t);
        return;
    }
    forms::DesmarcarFila(form_, g, t);
    CambiarFilas(g, t, [&] {
        g.setReDraw(false);
        if (t.FilaEnEdicion == fila) t.FilaEnEdicion = 0;
        // Must be taken before the deletion, since the row count may be reduced below.
        const bool ultimaFila = fila == g.maxRows();
        // The grid moves the later rows up with their values and lock states.
        g.deleteRow(fila);
        forms::LimpiarBloque(form_, g, t, g.maxRows(), -1, g.maxRows(), -1);
        // With 5 rows, deleting row 2 moves rows 3 to 5 up, clears row 5 and leaves 4 rows.
        // Deleting row 5 itself keeps it as the empty entry row if rows can be added, and
        // otherwise drops it.
        if (!(ultimaFila && t.PermiteAgregar && Permite("AGREGARFILAS"))) g.setMaxRows(g.maxRows() - 1);
        t.Modificada = true;
        // The cursor stays on the same number, now the following line, or goes to the new last row
        // if that number no longer exists.
        const int destino = fila <= g.maxRows() ? fila : g.maxRows();
        if (destino >= 1)
            Activar(destino, forms::BuscarPrimeraColumna(form_, g, t));
        else
            g.setFocus();  // the only row went: the grid keeps the focus with no active row
        g.setReDraw(true);
        g_.totales();
    });
    // The hook runs after the row has gone and gets the number it had.
    g_.antesDeBorrar(fila);
}

void GrillaRenglonesContables::AlternarMarcaFila(int fila) {
    ui::Grid& g = grid_;
    forms::DefinicionTabla& t = Tabla();
    forms::ConManejoError(form_.host(), false, [&] {
        // The empty entry row at the end can't be marked, so it can't be chosen for deletion
        // either.
        if (fila == g.maxRows() && forms::EsFilaVacia(form_, g, t, fila)) return false;
        // Another row still being edited must pass its check first; a refusal leaves the marks
        // unchanged.
        if (t.FilaEnEdicion >= 1 && t.FilaEnEdicion <= g.dataRowCnt() && t.FilaEnEdicion != fila) {
            if (!g_.validarFila(t.FilaEnEdicion)) return false;
            t.FilaEnEdicion = 0;
        }
        if (fila != g.activeRow() && !g_.validarFila(g.activeRow())) return false;
        const int marcada = t.FilaMarcada;
        // One row at most is marked: with row 2 marked, toggling row 2 clears it, and toggling row
        // 4 moves the mark there. A mark beyond the data counts as none.
        if (marcada <= 0 || marcada > g.dataRowCnt())
            forms::MarcarFila(form_, g, t, fila);
        else if (marcada == fila)
            forms::DesmarcarFila(form_, g, t);
        else {
            forms::DesmarcarFila(form_, g, t);
            forms::MarcarFila(form_, g, t, fila);
        }
        return true;
    });
}

bool GrillaRenglonesContables::SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila) {
    ui::Grid& g = grid_;
    forms::DefinicionTabla& t = Tabla();
    try {
        // Leaving the grid: the focus-loss handler checks the row.
        if (nuevaColumna == -1 && nuevaFila == -1) return true;
        forms::DesmarcarFila(form_, g, t);
        const int datos = g.dataRowCnt();
        // Returning false makes the handler cancel the move. A row past the data has nothing to
        // check and can be left freely.
        if (fila <= datos && nuevaFila != fila && !g_.validarFila(fila)) return false;
        const bool aBoton = g.cellType(nuevaFila, nuevaColumna) == ui::CellType::Button;
        // Within a row just the move to the right checks the cell. Going back, or onto a button,
        // is free, so the user can open the lookup to replace a code that wouldn't pass.
        if (nuevaFila == fila && nuevaColumna > columna && !aBoton && !g_.validarCelda(fila, columna))
            return false;
        // Completion on a change of row follows the row check above and skips an empty last row.
        if (nuevaFila != fila && fila <= datos && (fila != datos || !forms::EsFilaVacia(form_, g, t, fila)))
            g_.completarFila(fila, columna);
        // A button cell takes the move as it is; sending the cursor elsewhere would get in the way
        // of the click.
        if (aBoton) return true;
        const int primera = forms::BuscarPrimeraColumna(form_, g, t);
        // Coming into the last row from another row starts at its first column; a move within that
        // row goes on from the column asked for, unless the row is empty.
        if (nuevaFila == g.maxRows()) {
            if (forms::EsFilaVacia(form_, g, t, nuevaFila))
                Activar(nuevaFila, primera);
            else if (fila == g.maxRows())
                MoverDesde(nuevaFila, nuevaColumna);
            else
                Activar(nuevaFila, primera);
        } else {
            MoverDesde(nuevaFila, nuevaColumna);
        }
        return true;
    } catch (const std::exception& e) {
        forms::MostrarError(form_.host(), e);
        return false;
    }
}

void GrillaRenglonesContables::LostFocus(const ui::Control& cancelar) {
    try {
        // When this call reports the loss of focus as cancelled, for which it gets the form's
        // cancel control, no check runs and the row stays active.
        if (forms::CMCancelLostFocus(form_, grid_, {&cancelar})) return;
        if (g_.edicion()) {
            const int fila = grid_.activeRow();
            // A refused row ends the handler before the totals and before the row is deactivated.
            if (fila >= 1 && fila <= grid_.dataRowCnt() && !g_.validarFila(fila)) return;
            g_.totales();
        }
        forms::DesactivarFilaActiva(form_, grid_, Tabla());
    } catch (const std::exception& e) {
        forms::MostrarError(form_.host(), e);
    }
}

void GrillaRenglonesContables::AbrirComprobanteBancario(int fila, std::uint8_t modo,
                                                        const std::string& fecha) {
    forms::ConManejoError(form_.host(), false, [&] {
        const std::optional<db::DateTime> emision = db::DateTime::parse(fecha);
        // The account goes in its internal coding, and a date that can't be parsed is passed as an
        // empty text.
        DialogoBancarioFila(s_, form_, grid_, Tabla(), fila, modo, g_.cuentaInterna(Celda(fila, col::Cuenta)),
                            emision ? emision->yyyymmdd() : "");
        return true;
    });
}

// ---- the lookups of the button cells

void GrillaRenglonesContables::ButtonClicked(int columna, int fila, std::int16_t uen, bool soloCuenta,
                                             bool imputCaja) {
    ui::Grid& g = grid_;
    forms::DefinicionTabla& t = Tabla();
    try {
        forms::DesmarcarFila(form_, g, t);
        // One row past the data is accepted, so the lookup can also start a new line.
        if (fila < 1 || fila > g.dataRowCnt() + 1) return;
        if (columna != col::BotonConcepto && columna != col::BotonCuenta) return;
        if (soloCuenta && columna == col::BotonConcepto) return;
        const bool esConcepto = columna == col::BotonConcepto;
        const int destino = esConcepto ? col::Concepto : col::Cuenta;
        forms::Apertura a{s_, esConcepto ? "MFRMAyuConContables" : "MFRMAyuPlanCuentas"};
        a.llamador = &form_;
        a.propiedades = {{"Action", db::Value::byte(5)}, {"primeractivacion", db::Value(true)}};
        if (esConcepto) {
            a.propiedades.emplace_back("Sucursal", db::Value(uen));
            a.propiedades.emplace_back("Grupo", db::Value(std::int16_t{-2}));
        } else if (imputCaja) {
            a.propiedades.emplace_back("ImputCaja", db::Value(true));
        }
        // The chart opens on the code typed in the cell.
        if (!esConcepto)
            if (const std::string tipeado = os::Trim(g.value(fila, col::Cuenta)); !tipeado.empty())
                a.propiedades.emplace_back("CodigoCuenta", db::Value(tipeado));
        forms::AbrirFormularioOAvisar(a);
        if (auto* fondo = dynamic_cast<ui::Container*>(form_.findControl("sfrmfondo"))) fondo->refresh();
        // A missing selection reads as -1, so closing the lookup without choosing leaves the cell
        // as it was.
        if (a.resultado["selfila"].toInt32Or(-1) > 0) {
            const std::string codigo =
                esConcepto ? ConceptoElegido(a.resultado)
                           : business::FormatearCuentaContable(
                                 business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE),
                                 a.resultado["CTA_CODIGOCUENTA"].toText(), false);
            // The chosen code has to be in the cell before it can be checked, because the checks
            // read the grid. The previous text is kept to restore it if the choice is refused.
            const std::string anterior = Celda(fila, destino);
            std::string v = codigo;
            forms::AsignarCelda(form_, g, t, fila, destino, false, "", v);
            if (!g_.validarCelda(fila, destino)) {
                v = anterior;
                forms::AsignarCelda(form_, g, t, fila, destino, false, "", v);
                Activar(fila, destino);
                return;
            }
            g_.completarFila(fila, destino);
        }
        // The cursor follows the state of the row: its first column if empty, onwards from the
        // button if no code is set, the amount if the side is fixed, and otherwise the side.
        if (forms::EsFilaVacia(form_, g, t, fila))
            Activar(fila, forms::BuscarPrimeraColumna(form_, g, t));
        else if (Celda(fila, destino).empty())
            MoverDesde(fila, columna);
        else if (!Celda(fila, col::AfPermitida).empty())
            Activar(fila, g_.columnaMonto());
        else
            Activar(fila, col::DH);
    } catch (const std::exception& e) {
        forms::MostrarError(form_.host(), e);
    }
}

}  // namespace documents
