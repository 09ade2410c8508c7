// The withholdings of a new receipt: the automatic computation on the paid debts (the kit's
// documents/CalculoRetenciones.h on the receipt's header and current-account rows), the recompute of a
// row whose applied base the user typed, the manual withholding of "Agregar Retención" and the grid's
// keys and cell check.
#include "documents/CalculoRetenciones.h"
#include "documents/TotalesDocumento.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/Parametros.h"
#include "treasury/receipt/IEMFRMRecibos.h"

namespace treasury::receipt {

namespace {

namespace col = documents::colretencion;

constexpr const char* kTituloAcento = "Mensaje de Validación";

std::string celda(ui::Form& f, ui::Grid& g, int fila, int columna) {
    return os::Trim(forms::ObtenerCelda(f, g, fila, columna, false, ""));
}
db::Currency montoCelda(ui::Form& f, ui::Grid& g, int fila, int columna, db::Currency siNo = {}) {
    const std::string t = celda(f, g, fila, columna);
    return t.empty() ? siNo : db::Currency::parse(t).value_or(siNo);
}
std::int32_t enteroCelda(ui::Form& f, ui::Grid& g, int fila, int columna) {
    const std::optional<db::Currency> n = db::Currency::parse(celda(f, g, fila, columna));
    return n ? static_cast<std::int32_t>(n->units / db::Currency::kScale) : 0;
}

// The date cell read as "yyyymmdd", as "dd/mm/yyyy"; "" when it holds no date.
std::string fechaCelda(const std::string& d) {
    if (d.size() != 8 || d.find_first_not_of("0123456789") != std::string::npos) return "";
    return d.substr(6, 2) + "/" + d.substr(4, 2) + "/" + d.substr(0, 4);
}

}  // namespace

documents::GrillaLineas IEMFRMRecibos::GrillaRetenciones() {
    return {*this, SsprRetenciones, Tabla(solapa::Retenciones), s_};
}

// What the computation reads of the receipt: the kind, the entry date, the account and its settings,
// and the paid debts (the data rows of the current-account grid).
documents::DatosRetencion IEMFRMRecibos::DatosRetenciones() {
    documents::DatosRetencion d;
    const long kind = CobranzaElegida();
    d.ctaCte = kind == cobranza::CtaCteClientes || kind == cobranza::CtaCteDeudoresCereal;
    if (!os::trimSpaces(FmskFechaIngreso.unFmtText()).empty())
        d.fechaIngreso = db::DateTime::parse(FmskFechaIngreso.text());
    d.uenCuenta = static_cast<std::int16_t>(documents::NumeroTexto(FintUenCuenta.value()));
    d.codigoCuenta = documents::NumeroTexto(FintCodigoCuenta.value());
    d.cuenta = documents::LeerCuentaRetenciones(&PR_Cuenta);
    ui::Grid& g = SsprCtaCte;
    int n = g.dataRowCnt();
    if (n > 0 && forms::EsFilaVacia(*this, g, Tabla(solapa::CtaCte), n)) --n;
    const db::Currency uno = *db::Currency::parse("1");
    // A voucher without date is keyed by the system's empty date.
    const std::string vacia = treasury::ParametroIE(s_, "PAR_GEN_FECHASINI").toText();
    const std::string sinFecha =
        vacia.size() >= 8 ? vacia.substr(6, 2) + "/" + vacia.substr(4, 2) + "/" + vacia.substr(0, 4) : "";
    for (int fila = 1; fila <= n; ++fila) {
        documents::ComprobanteImputado c;
        c.tipoEntidad = static_cast<std::int16_t>(enteroCelda(*this, g, fila, 1));
        c.uen = static_cast<std::int16_t>(enteroCelda(*this, g, fila, 2));
        c.cuenta = enteroCelda(*this, g, fila, 3);
        c.ctacte = enteroCelda(*this, g, fila, 4);
        c.tipo = celda(*this, g, fila, 5);
        c.codigo = celda(*this, g, fila, 6);
        c.letra = celda(*this, g, fila, 7);
        c.puntoVenta = static_cast<std::int16_t>(enteroCelda(*this, g, fila, 8));
        c.numero = enteroCelda(*this, g, fila, 9);
        // An empty date cell is the empty date; a filled one is read as the selection wrote it.
        if (!celda(*this, g, fila, 13).empty())
            c.fecha = fechaCelda(os::Trim(forms::ObtenerCelda(*this, g, fila, 13, false, "AAAAMMDD")));
        if (c.fecha.empty()) c.fecha = sinFecha;
        c.dh = celda(*this, g, fila, colctacte::DH);
        c.deuda = montoCelda(*this, g, fila, 20);
        c.cambioOriginal = montoCelda(*this, g, fila, 21, uno);
        c.cambio = montoCelda(*this, g, fila, colctacte::Cambio, uno);
        c.pago = montoCelda(*this, g, fila, colctacte::Pago);
        c.claseMov = static_cast<std::int16_t>(enteroCelda(*this, g, fila, 28));
        d.comprobantes.push_back(std::move(c));
    }
    return d;
}

// A failure is shown and leaves the grid as far as it got; the save is refused until a computation
// runs through, since a half-computed grid would be written as it stands.
void IEMFRMRecibos::CalcularRetenciones() {
    if (CalculoRetenciones) {
        CalculoRetenciones();
        return;
    }
    RetencionesFallidas = true;
    forms::ConManejoError(host(), false, [&] {
        documents::CalcularRetenciones(GrillaRetenciones(), DatosRetenciones());
        RetencionesFallidas = false;
        return true;
    });
}

void IEMFRMRecibos::SsprRetenciones_RecalcularFila(int fila, int columna) {
    forms::ConManejoError(host(), false, [&] {
        if (columna != col::BaseAplicada) return true;
        forms::DefinicionTabla& t = Tabla(solapa::Retenciones);
        if (forms::ObtenerCelda(*this, SsprRetenciones, fila, columna, false, "") ==
            t.Columna(columna).ValorGuardado)
            return true;
        documents::RecalcularFilaRetencion(GrillaRetenciones(), fila, DatosRetenciones());
        // The row is recomputed: what the user typed is the row's entry value now.
        t.Columna(columna).ValorGuardado =
            forms::ObtenerCelda(*this, SsprRetenciones, fila, columna, false, "");
        LlenarCampo(46, &FdblRetencionesTotal);
        return true;
    });
}

// No cell of the grid is mandatory; an unexpected error refuses the cell.
bool IEMFRMRecibos::SsprRetenciones_ValidarCelda(int, int) {
    return forms::ConManejoError(host(), false, [] { return true; });
}

// Rows come from the computation and the add button: no key adds or deletes one.
void IEMFRMRecibos::SsprRetenciones_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    if (tecla == ui::keys::Insert) return;
    Grilla(solapa::Retenciones).ProcesarTecla(fila, columna, tecla, ingreso);
}

void IEMFRMRecibos::ScmdAgregarRetencion_Click() {
    forms::ConManejoError(host(), false, [&] {
        const std::optional<documents::RetencionElegida> elegida = documents::PedirRetencionManual(*this, s_);
        if (!elegida) return true;
        SfrmFondo.refresh();
        const long kind = CobranzaElegida();
        if ((kind == cobranza::ConceptosIngresos || kind == cobranza::Varios) &&
            !documents::PermitidaEnVarios(*elegida)) {
            host().msgBox(documents::kCategoriaNoPermitidaEnVarios, ui::msg::Exclamation, kTituloAcento);
            SsprRetenciones.setFocus();
            return true;
        }
        if (documents::AgregarRetencionElegida(GrillaRetenciones(), *elegida,
                                               db::DateTime::parse(FmskFechaIngreso.text())))
            SsprRetenciones.setFocus();
        return true;
    });
}

void IEMFRMRecibos::ConectarRetenciones() {
    documents::GrillaDocumento::Ganchos& r = Grilla(solapa::Retenciones).ganchos();
    r.validarCelda = [this](int fila, int columna) { return SsprRetenciones_ValidarCelda(fila, columna); };
    r.recalcularCelda = [this](int fila, int columna) { SsprRetenciones_RecalcularFila(fila, columna); };
    r.procesarTecla = [this](int fila, int columna, int& tecla, bool ingreso) {
        SsprRetenciones_ProcesarTecla(fila, columna, tecla, ingreso);
    };
    ScmdAgregarRetencion.onClick = [this] { ScmdAgregarRetencion_Click(); };
}

}  // namespace treasury::receipt
