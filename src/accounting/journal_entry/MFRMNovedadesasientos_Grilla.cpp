// The lines grid of the journal-entry form: its definition, the loading of the stored lines and the
// bank-voucher dialog of a bank line; its keys, marks, rows and lookups are GrillaRenglonesContables
// with this form's checks.
#include "accounting/journal_entry/LectorAsientos.h"
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "business/ConceptoContable.h"
#include "business/CuentaContable.h"
#include "documents/accounting_grid/CeldasContables.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/accounting_grid/RenglonesContables.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "treasury/library/Parametros.h"

#include <cstdio>

namespace accounting {

// Binds the lines grid to a GrillaRenglonesContables object through lambdas that read the form's
// own state, and fills the grid from the stored entry. A load goes from
// SsprDCContabilidad_LlenarSpread to LlenarFila and LlenarCelda, which write cells from the
// current record of PR_Det_DCContabilidad. concepto_ and cuenta_ hold the records of the row being
// worked on. While lines are loading, carga_ keeps the account format and the entry's accounts, so
// Formato and CuentaDelPlan answer from memory. ConectarGrilla must run first, because it creates
// the grilla_ that the key, focus and button handlers use.
forms::DefinicionTabla& MFRMNovedadesasientos::Tabla() {
    return forms::TablaSubArea(*this, 1);
}

void MFRMNovedadesasientos::ConectarGrilla() {
    ui::Grid& g = SsprDCContabilidad;
    g.setMaxCols(col::Cantidad);
    g.setMaxRows(1);
    g.setVisibleRows(consulta_ ? 15 : 16);
    documents::FormatearColumnasContables(g, "9999999999.99", Formato());
    for (int c = col::FilaAutomatica + 1; c <= col::Cantidad; ++c) g.setColumnHeader(c, "");
    g.setColHidden(23, true);

    // Action is read at each call and not when the hooks are wired, so a later change of mode
    // takes effect without connecting the grid again.
    auto edicion = [this] { return Action == 1 || Action == 2; };
    documents::GrillaRenglonesContables::Ganchos h;
    h.tabla = [this]() -> forms::DefinicionTabla& { return Tabla(); };
    h.validarCelda = [this](int f, int c) { return SsprDCContabilidad_ValidarCelda(f, c); };
    h.validarFila = [this](int f) { return SsprDCContabilidad_ValidarFila(f); };
    h.completarFila = [this](int f, int c) { SsprDCContabilidad_CompletarFila(f, c); };
    // The viewer shows no bank voucher.
    h.dialogoBancario = [this](int f, std::uint8_t m) {
        if (!consulta_) DialogoBancario(f, m);
    };
    h.documento = [this]() -> const data::Recordset& { return docContable_; };
    h.leerRegistro = [this](int f, int c) { SsprDCContabilidad_LlenarCelda(f, c); };
    // The declared reference type matters: a deduced one would return a copy, not the member that
    // LlenarCelda refills. Here and in olvidarRegistro, a column other than RecordConcepto means
    // the account record.
    h.registro = [this](int c) -> const data::Recordset& {
        return c == col::RecordConcepto ? concepto_ : cuenta_;
    };
    h.olvidarRegistro = [this](int c) { (c == col::RecordConcepto ? concepto_ : cuenta_).reset(); };
    h.cuentaInterna = [this](const std::string& t) { return CuentaInterna(t); };
    // The viewer works on Monto whatever the currency mode; only the editing form follows
    // ColumnaMonto.
    h.columnaMonto = [this] { return consulta_ ? static_cast<int>(col::Monto) : ColumnaMonto(); };
    h.edicion = edicion;
    h.marcable = edicion;
    h.puedeMarcar = edicion;
    // The own-farm lines of the row go with it; those of the rows below move up with their rows.
    h.antesDeBorrar = [this](int fila) { documents::SeguirFilaBorrada(RenglonDistribucionEP, fila); };
    h.totales = [this] { LlenarCampo(15); };
    h.procesarTecla = [this](int f, int c, int& k, bool e) { SsprDCContabilidad_ProcesarTecla(f, c, k, e); };
    h.botonCelda = [this](int c, int f) { SsprDCContabilidad_ButtonClicked(c, f); };
    grilla_ = std::make_unique<documents::GrillaRenglonesContables>(s_, *this, g, moviendo_, std::move(h));
    grilla_->Conectar();
    g.onLostFocus = [this] { SsprDCContabilidad_LostFocus(); };
}

void MFRMNovedadesasientos::SsprDCContabilidad_InicializarSpread() {
    grilla_->InicializarTabla(Tabla());
}

// ---- cells and helpers

std::string MFRMNovedadesasientos::Celda(int fila, int columna) const {
    return SsprDCContabilidad.value(fila, columna);
}

void MFRMNovedadesasientos::Asignar(int fila, int columna, std::string valor) {
    forms::AsignarCelda(*this, SsprDCContabilidad, Tabla(), fila, columna, false, "", valor);
}

// Text that does not parse gives a default Currency instead of an error, so callers that add up or
// save rows need no check of their own.
db::Currency MFRMNovedadesasientos::ImporteCelda(int fila, int columna) const {
    return db::Currency::parse(Celda(fila, columna)).value_or(db::Currency{});
}

// Mode 3 also loads MontoUss cells, yet its amount column is still Monto; only mode 2 switches.
int MFRMNovedadesasientos::ColumnaMonto() const {
    return ModoMoneda() == 2 ? col::MontoUss : col::Monto;
}
std::optional<std::int32_t> MFRMNovedadesasientos::Bandera(const std::string& flag) const {
    return documents::BanderaDocumento(docContable_, flag);
}

bool MFRMNovedadesasientos::Permite(const std::string& flag) const {
    return documents::PermiteDocumento(docContable_, flag);
}

// ---- loading the stored lines

void MFRMNovedadesasientos::SsprDCContabilidad_LlenarSpread(bool posicionar, bool agregarFila) {
    ui::Grid& g = SsprDCContabilidad;
    try {
        setMousePointer(ui::MousePointer::Hourglass);
        // Painting stays off while cells are written. Both the normal end and the catch turn it on
        // again; an exit that skipped this would leave the grid frozen.
        g.setReDraw(false);
        forms::DefinicionTabla& t = Tabla();
        forms::LimpiarGrilla(*this, g, t);
        // Dropped before the key is tested, so an entry without a number ends with zero lines and
        // not with those of the entry shown before.
        PR_Det_DCContabilidad.reset();
        if (!GS_Cla_ASE_NUMEROASIENTOINT.empty())
            PR_Det_DCContabilidad = LeerRenglonesAsiento(s_, GS_Cla_ASE_SUCURSAL,
                                                         db::Value(GS_Cla_ASE_NUMEROASIENTOINT).toInt32());
        const int cantidad = PR_Det_DCContabilidad ? PR_Det_DCContabilidad->recordCount() : 0;
        g.setMaxRows(cantidad);
        // Clears carga_ when the try block is left, by exception too. Otherwise Formato and
        // CuentaDelPlan would go on answering from this entry's accounts after the load, and
        // accounts typed later would not be found.
        struct FinCarga {
            std::optional<CargaRenglones>& c;
            ~FinCarga() { c.reset(); }
        } fin{carga_};
        if (cantidad > 0) {
            CargaRenglones c{
                Formato(),
                LeerCuentasAsiento(s_, GS_Cla_ASE_SUCURSAL, db::Value(GS_Cla_ASE_NUMEROASIENTOINT).toInt32()),
                {}};
            // Maps each account code to its position in the recordset, so a row finds its account
            // without a query. emplace keeps the first position if a code comes twice.
            for (c.cuentas.moveFirst(); !c.cuentas.eof(); c.cuentas.moveNext())
                c.posicion.emplace(c.cuentas["CTA_CODIGOCUENTA"].toText(), c.cuentas.absolutePosition());
            // Stored only once the index is complete; from here on the row loading uses it.
            carga_ = std::move(c);
            PR_Det_DCContabilidad->moveFirst();
            // LlenarFila reads whichever record is current, so the cursor may advance only after
            // the row is done. The eof test covers a recordset that ends before its count.
            for (int fila = 1; fila <= cantidad && !PR_Det_DCContabilidad->eof(); ++fila) {
                SsprDCContabilidad_LlenarFila(fila);
                if (!consulta_) SsprDCContabilidad_MarcarDistribucion(fila);
                PR_Det_DCContabilidad->moveNext();
            }
            PR_Det_DCContabilidad->moveFirst();
        }
        t.PrimeraFila = 1;
        t.Desplazamiento = 0;
        t.CantidadFilas = cantidad;
        // The extra row is for typing and is not counted as loaded: with 5 stored lines the grid
        // has 6 rows while CantidadFilas stays 5.
        if (agregarFila) {
            g.setMaxRows(cantidad + 1);
            BloquearCeldasDocumento(cantidad + 1);
        }
        // An added blank row counts here, so an entry without lines is still positioned on row 1;
        // a grid with no rows is skipped.
        if (posicionar && g.maxRows() > 0) {
            documents::MovimientoPropio m(moviendo_);
            forms::PosicionarCelda(*this, g, t, 1);
        }
        t.Modificada = true;
        g.setReDraw(true);
        LlenarCampo(15);
        setMousePointer(ui::MousePointer::Default);
    } catch (const std::exception& e) {
        g.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

// Columns go in ascending number and some cases depend on earlier ones: RecordCuenta reads the
// Cuenta cell, and Referencia reads concepto_ and cuenta_. Renumbering columns can therefore
// change the result. Both records are dropped at the end so that the next row cannot inherit them.
void MFRMNovedadesasientos::SsprDCContabilidad_LlenarFila(int fila) {
    for (int c = 1; c <= SsprDCContabilidad.maxCols(); ++c) SsprDCContabilidad_LlenarCelda(fila, c);
    concepto_.reset();
    cuenta_.reset();
}

void MFRMNovedadesasientos::SsprDCContabilidad_LlenarCelda(int fila, int columna) {
    // Past the last record, or with no recordset, this yields a default Value, so a cell can be
    // filled without touching a missing record.
    auto linea = [&](const char* nombre) {
        return PR_Det_DCContabilidad && !PR_Det_DCContabilidad->eof() ? (*PR_Det_DCContabilidad)[nombre]
                                                                      : db::Value();
    };
    switch (columna) {
        case col::Cuenta: {
            // Only a code of exactly 35 characters is formatted. Any other length leaves the cell
            // blank, and RecordCuenta then skips its lookup.
            const std::string interna = linea("ASD_CUENTAFISICA").toText();
            Asignar(fila, columna,
                    interna.size() == 35 ? business::FormatearCuentaContable(Formato(), interna, false) : "");
            break;
        }
        case col::RecordConcepto: {
            // Reset before parsing, so a concept text that cannot be split leaves no record, not
            // the previous one.
            concepto_.reset();
            std::int16_t grupo = 0;
            std::int32_t numero = 0;
            if (business::PartesConceptoContable(Celda(fila, col::Concepto), grupo, numero))
                concepto_ = LeerConceptoContable(s_, Uen(), grupo, numero);
            break;
        }
        case col::RecordCuenta:
            cuenta_.reset();
            if (!Celda(fila, col::Cuenta).empty())
                cuenta_ = CuentaDelPlan(CuentaInterna(Celda(fila, col::Cuenta)));
            break;
        case col::Referencia: {
            Asignar(fila, columna,
                    business::ReferenciaRenglon(!Celda(fila, col::Concepto).empty(), concepto_, cuenta_));
            break;
        }
        case col::DH:
            Asignar(fila, columna, linea("ASD_COLUMNA").toText());
            break;
        case col::MontoUss: {
            const int modo = ModoMoneda();
            const db::Value v = linea("ASD_TOTALMONEDA");
            // Outside modes 2 and 3 the cell gets "0" even if the line has a stored currency
            // amount: 150 shows in mode 2 but becomes "0" in mode 1.
            Asignar(fila, columna, (modo == 2 || modo == 3) && !v.isNull() ? v.toCurrency().toFixed() : "0");
            break;
        }
        case col::Monto: {
            const db::Value v = linea("ASD_TOTAL");
            // The viewer shows a line without amount as such.
            Asignar(fila, columna, v.isNull() ? (consulta_ ? "" : "0") : v.toCurrency().toFixed());
            break;
        }
        default:
            break;
    }
}

void MFRMNovedadesasientos::SsprDCContabilidad_MarcarDistribucion(int fila) {
    documents::MarcarDistribucionFila(*this, SsprDCContabilidad, Tabla(), RenglonDistribucionEP, fila,
                                      col::Distribucion);
}

business::FormatoCuenta MFRMNovedadesasientos::Formato() const {
    return carga_ ? carga_->formato : business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
}

// Outside a load this queries the plan. During one, an account missing from the entry's set gives
// an empty recordset with the same columns, and no query is tried. A match comes back as a
// recordset of one row, separate from the shared cursor.
data::Recordset MFRMNovedadesasientos::CuentaDelPlan(const std::string& interna) {
    if (!carga_) return LeerCuentaPlan(s_, interna);
    auto p = carga_->posicion.find(interna);
    if (p == carga_->posicion.end()) return db::RecordSet(carga_->cuentas.columns(), {});
    carga_->cuentas.setAbsolutePosition(p->second);
    return db::RecordSet(carga_->cuentas.columns(), {carga_->cuentas.currentRow()});
}

std::string MFRMNovedadesasientos::CuentaInterna(const std::string& tipeada) const {
    // Without parameters there is no format to code the account with, so the answer is empty, as
    // for an empty text.
    if (tipeada.empty() || !s_.GLO_ParametrosIE) return "";
    std::string texto = tipeada, interna;
    business::CodificarCuentaContable(Formato(), texto, interna);
    return interna;
}

// ---- focus and keys

void MFRMNovedadesasientos::SsprDCContabilidad_LostFocus() {
    grilla_->LostFocus(ScmdCancelar);
}

void MFRMNovedadesasientos::SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla,
                                                             bool edicion) {
    grilla_->ProcesarTecla(fila, columna, tecla, edicion);
}

void MFRMNovedadesasientos::SsprDCContabilidad_AlternarMarcaFila(int fila) {
    grilla_->AlternarMarcaFila(fila);
}

bool MFRMNovedadesasientos::SsprDCContabilidad_SalirCelda(int columna, int fila, int nuevaColumna,
                                                          int nuevaFila) {
    return grilla_->SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}

// ---- the bank-voucher dialog and the lookups of the button cells

void MFRMNovedadesasientos::DialogoBancario(int fila, std::uint8_t modo) {
    // The dialog receives the account in its internal form, not as displayed, and the entry's date
    // as year, month and day text.
    documents::DialogoBancarioFila(
        s_, *this, SsprDCContabilidad, Tabla(), fila, modo, CuentaInterna(Celda(fila, col::Cuenta)),
        forms::CMObtieneValorControl(*this, FmskFechaAsi, false, false, "AAAAMMDD"));
}

void MFRMNovedadesasientos::SsprDCContabilidad_ButtonClicked(int columna, int fila) {
    grilla_->ButtonClicked(columna, fila, Uen(), consulta_, true);
}

}  // namespace accounting
