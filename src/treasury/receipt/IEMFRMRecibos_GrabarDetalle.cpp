// The grids of a new receipt as its save's records, read once at "Grabar" (the current-account lines it
// pays, its D/C notes on accounts, its D/C accounting rows, the withholdings the payer kept and the
// values), and the form's own line writers, which write the same records through the save's writers.
#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/GrabacionComprobante.h"
#include "documents/GrillaRetenciones.h"
#include "documents/SalidasDocumento.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/posting/RetencionMensualFila.h"
#include "documents/posting/ValoresCaratula.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/RegistroImputacion.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/posting/LineasRecibo.h"

#include <optional>
#include <string_view>

namespace treasury::receipt {

namespace {

using db::Value;

// Format for the receipt's date and the date cells, so that the records carry dates as
// day/month/year text whatever the control displays.
constexpr const char* kFecha = "DD/MM/AAAA";

long long numeroOCero(std::string_view t) {
    return documents::NumeroCopia(t).value_or(0);
}

// The cells of one grid row, read as the writers read them (no zero default, no quotes).
struct CeldasFila {
    // The form and the grid are held by reference, so the object is good for reading one row
    // inside a loop and must not be kept after it.
    IEMFRMRecibos& f;
    ui::Grid& grid;
    int fila;
    std::string operator()(int columna) const {
        return forms::ObtenerCelda(f, grid, fila, columna, false, "");
    }
    // The same read with the date format; the current-account lines need it for column 13.
    std::string fecha(int columna) const {
        return forms::ObtenerCelda(f, grid, fila, columna, false, kFecha);
    }
};

// The grid's rows a writer writes: the data rows less an empty last one.
int filasAGrabar(IEMFRMRecibos& f, ui::Grid& grid, forms::DefinicionTabla& tabla, data::Session& s) {
    return documents::FilasCopia({f, grid, tabla, s});
}

}  // namespace

// Tells a writer whether its tab takes part in the save. The tab is marked as loaded before the
// question is asked, whatever the answer. The writers and the reading functions leave early on
// false, so an unavailable tab contributes no rows.
bool IEMFRMRecibos::SolapaAGrabar(int n) {
    MarcarSolapaCargada(n);
    const forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
    // A form without a registry entry has no tab list to consult, so its tabs count as available.
    if (!r) return true;
    return forms::EsSolapaDisponible(*this, n, &StabSolapas, r->Solapas);
}

// Shows a number assigned during the save in its cell and remembers the former text, so that
// DevolverCeldasNumeradas can take it back.
void IEMFRMRecibos::NumerarCelda(ui::Grid& g, int subArea, int fila, int columna, const std::string& numero) {
    // The old text has to be read before the assignment below, or the undo would restore the new
    // number. The grid is kept by address and must outlive the list.
    CeldasNumeradas.push_back(
        {&g, subArea, fila, columna, forms::ObtenerCelda(*this, g, fila, columna, false, "")});
    std::string valor = numero;
    forms::AsignarCelda(*this, g, Tabla(subArea), fila, columna, false, "", valor);
}

// Puts back the texts that the cells had before numbering.
void IEMFRMRecibos::DevolverCeldasNumeradas() {
    // Goes from the last change to the first, which matters when a cell was numbered twice. A cell
    // going from empty to 15 and then to 16 leaves the records empty and 15; backwards, it gets 15
    // and then empty, its first state. Forwards it would end at 15.
    for (auto it = CeldasNumeradas.rbegin(); it != CeldasNumeradas.rend(); ++it)
        forms::AsignarCelda(*this, *it->grid, Tabla(it->subArea), it->fila, it->columna, false, "",
                            it->anterior);
    // With the list emptied, a second call changes nothing, and the next attempt to save starts
    // its own list.
    CeldasNumeradas.clear();
}

// ---- the current-account lines and the D/C notes on accounts

DestinoLineasRecibo IEMFRMRecibos::DestinoLineas() {
    // The key and date shared by the line writers below. It reads SucursalRecibo and
    // GL_Cla_CAR_CARATULA at the call, so the cover must have its key before a writer runs.
    return {forms::CMObtieneValorControl(*this, FintUenRecibo, false, false, ""), SucursalRecibo,
            GL_Cla_CAR_CARATULA, forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha)};
}

// Takes the rows in grid order, including those without a payment; no row is filtered here. The
// column numbers are those of SsprCtaCte_InicializarSpread, so moving a column there means
// changing it here too.
std::vector<LineaCtaCteRecibo> IEMFRMRecibos::LineasCtaCte() {
    std::vector<LineaCtaCteRecibo> lineas;
    const int n = filasAGrabar(*this, SsprCtaCte, Tabla(solapa::CtaCte), s_);
    for (int i = 1; i <= n; ++i) {
        const CeldasFila c{*this, SsprCtaCte, i};
        LineaCtaCteRecibo l;
        l.tipoEntidad = c(1);
        l.uen = c(2);
        l.cuenta = c(3);
        l.codigoCtaCte = c(4);
        l.tipo = c(5);
        l.codigo = c(6);
        l.letra = c(7);
        l.puntoVenta = c(8);
        l.numero = c(9);
        l.agrupacion = c(12);
        // Read with the date format, because this column is a masked date and the record expects
        // day/month/year.
        l.fecha = c.fecha(13);
        l.detalle = c(14);
        l.cuota = c(15);
        l.lado = c(colctacte::DH);
        l.moneda = c(colctacte::Moneda);
        l.cambio = c(colctacte::Cambio);
        l.pago = c(colctacte::Pago);
        l.deudaMoneda = c(20);
        l.drrMoneda = c(21);
        l.drr = c(22);
        l.deudaLocal = c(24);
        l.imputada = documents::CuotaImputadaFila(*this, SsprCtaCte, i, s_);
        lineas.push_back(std::move(l));
    }
    return lineas;
}

std::vector<documents::NotaDCCtaCte> IEMFRMRecibos::NotasDCCtaCte() {
    return documents::NotasDCCtaCte({*this, SsprDCCtaCte, Tabla(solapa::DCCtaCte), s_});
}

// Column 1 is the note number, a zero-width column of the D/C grid. Going through NumerarCelda
// puts the change on the undo list.
void IEMFRMRecibos::NumerarNotaDC(int fila, std::int32_t nota) {
    NumerarCelda(SsprDCCtaCte, solapa::DCCtaCte, fila, 1, std::to_string(nota));
}

// The rows are read into records before the writer starts, so the writer does not depend on the
// grid while it works.
void IEMFRMRecibos::SsprCtaCte_GrabarDetalle() {
    if (!SolapaAGrabar(solapa::CtaCte)) return;
    GrabarLineasCtaCte(s_, DestinoLineas(), LineasCtaCte());
}

// The writer reports each number through the callback, which puts it in the row it belongs to; the
// row index therefore has to be the grid's own, counted from 1.
void IEMFRMRecibos::SsprDCCtaCte_GrabarDetalle() {
    if (!SolapaAGrabar(solapa::DCCtaCte)) return;
    std::vector<documents::NotaDCCtaCte> notas = NotasDCCtaCte();
    GrabarLineasDCCtaCte(s_, DestinoLineas(),
                         forms::CMObtieneValorControl(*this, McboAgrupacion, false, false, ""), notas,
                         [this](int fila, std::int32_t nota) { NumerarNotaDC(fila, nota); });
}

// ---- the withholdings

RetencionesRecibo IEMFRMRecibos::RetencionesAGrabar() {
    // Both early returns hand back this empty result, with the subject's data unfilled. A caller
    // has to look at filas before relying on sujeto.
    RetencionesRecibo k;
    if (!SolapaAGrabar(solapa::Retenciones)) return k;
    const documents::GrillaLineas g{*this, SsprRetenciones, Tabla(solapa::Retenciones), s_};
    const int n = documents::FilasCopia(g);
    if (n < 1) return k;
    // Asked once for the receipt's branch and applied to every row, so the rows of one receipt
    // cannot differ in this.
    const bool asientos = GeneraAsientosSucursal(s_, SucursalRecibo);
    for (int i = 1; i <= n; ++i)
        k.filas.push_back(RetencionReciboFila(i, documents::CeldasRetencionFila(g, i), asientos));
    documents::RetencionMensualAGrabar& m = k.sujeto;
    m.paso = "SsprRetenciones_GrabarDetalle";
    m.sucursal = SucursalRecibo;
    m.uen = forms::CMObtieneValorControl(*this, FintUenRecibo, false, false, "");
    // "1" for a receipt to accounts and "0" for the others.
    m.tipoEntidad = Value(ReciboACuentas() ? "1" : "0");
    documents::PonerSujetoEncabezado(m, *this, PR_CodComprobante, PR_CodigoPostal);
    return k;
}

void IEMFRMRecibos::NumerarRetencion(int fila, int columna, const std::string& numero) {
    NumerarCelda(SsprRetenciones, solapa::Retenciones, fila, columna, numero);
}

// Has no tab check of its own, because RetencionesAGrabar makes it. The writer is still called
// when the tab is unavailable, with an empty set.
void IEMFRMRecibos::SsprRetenciones_GrabarDetalle() {
    GrabarRetencionesRecibo(s_, DestinoLineas(), RetencionesAGrabar(),
                            [this](int fila, int columna, const std::string& numero) {
                                NumerarRetencion(fila, columna, numero);
                            });
}

// ---- the D/C accounting lines

std::vector<ContableRecibo> IEMFRMRecibos::ContablesAGrabar() {
    // Stays empty when the tab does not take part in the save.
    std::vector<ContableRecibo> filas;
    if (!SolapaAGrabar(solapa::DCContabilidad)) return filas;
    const documents::GrillaLineas g{*this, SsprDCContabilidad, Tabla(solapa::DCContabilidad), s_};
    const int n = documents::FilasCopia(g);
    // An empty field gives zero. The value is worked out once and passed to the lookup of every
    // row.
    const auto uen = static_cast<std::int16_t>(
        numeroOCero(forms::CMObtieneValorControl(*this, FintUenRecibo, false, false, "")));
    const documents::BusquedasDCContabilidad busquedas{PR_ConceptoContable, PR_CuentaContable};
    for (int i = 1; i <= n; ++i) {
        ContableRecibo k;
        // The lookup fills the row's name cells before they are read.
        k.imputacion = documents::ImputacionContableFila(g, i, uen, busquedas);
        // Copies the whole row up to maxCols, so the record also carries the cells that the lookup
        // has just filled.
        k.fila = {documents::LeerCeldasFila(g, i, SsprDCContabilidad.maxCols()),
                  documents::MonedaFilaContable(g, i)};
        filas.push_back(std::move(k));
    }
    return filas;
}

// The callback raises GI_SecuenciaCtaCteBancaria and returns the new value. The values' writer
// uses the same counter, so the two share one series: starting at 0, two numbers taken here are 1
// and 2, and the values go on with 3 as long as nothing resets it in between.
void IEMFRMRecibos::SsprDCContabilidad_GrabarDetalle() {
    GrabarLineasContablesRecibo(s_, DestinoLineas(), ContablesAGrabar(), FintRecibo.value(),
                                [this] { return static_cast<long>(++GI_SecuenciaCtaCteBancaria); });
}

// ---- the values

ValoresRecibo IEMFRMRecibos::ValoresAGrabar() {
    // An unavailable tab returns this as it is, without rows and without the reference.
    ValoresRecibo v;
    if (!SolapaAGrabar(solapa::Valores)) return v;
    v.filas = documents::FilasValores({*this, SsprValores, Tabla(solapa::Valores), s_});
    v.referencia = FtxtNombreCuenta.text();
    return v;
}

// Draws its sequence numbers from the counter that the accounting lines use, so resetting it
// between the two writers would repeat numbers.
void IEMFRMRecibos::SsprValores_GrabarDetalle() {
    GrabarValoresRecibo(s_, DestinoLineas(), ValoresAGrabar(), FintRecibo.value(),
                        [this] { return static_cast<long>(++GI_SecuenciaCtaCteBancaria); });
}

}  // namespace treasury::receipt
