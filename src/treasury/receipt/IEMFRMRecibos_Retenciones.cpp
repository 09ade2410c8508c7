// The withholdings of a new receipt: the automatic computation on the paid debts (the kit's
// documents/CalculoRetenciones.h on the receipt's header and current-account rows), the recompute of a
// row whose applied base the user typed, the manual withholding of "Agregar Retención" and the grid's
// keys and cell check.
#include "documents/CalculoRetenciones.h"
#include "documents/TotalesDocumento.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"
#include "treasury/receipt/IEMFRMRecibos.h"

namespace treasury::receipt {

namespace {

constexpr const char* kTituloAcento = "Mensaje de Validación";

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
    // The paid debts as the current-account grid holds them (the movement class in column 28).
    d.comprobantes = documents::LeerComprobantesImputados(
        {*this, SsprCtaCte, Tabla(solapa::CtaCte), s_},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, colctacte::DH, 20, 21, colctacte::Cambio, colctacte::Pago, 28});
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
        if (documents::RecalcularSiCambio(GrillaRetenciones(), fila, columna, [&] {
                documents::RecalcularFilaRetencion(GrillaRetenciones(), fila, DatosRetenciones());
            }))
            LlenarCampo(46, &FdblRetencionesTotal);
        return true;
    });
}

bool IEMFRMRecibos::SsprRetenciones_ValidarCelda(int, int) {
    return documents::ValidarCeldaRetencion(*this);
}

void IEMFRMRecibos::SsprRetenciones_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    documents::ProcesarTeclaRetencion(Grilla(solapa::Retenciones), fila, columna, tecla, ingreso);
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
