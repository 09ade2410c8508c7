// The withholdings grid: the stored lines of a payment order with their certificate data (on the
// kit's documents/GrillaRetenciones.h), the row finder, a withholding added by hand through the
// manual-withholding dialog, with the income-tax categories a sundry payment allows and the concepts
// that wait for a regime change to be in force; and in entry mode the computation on what the order
// pays (the payment order's rules in RetencionesOrdenPago.cpp), the recompute of a typed applied base,
// the grid's keys and the save check of a failed computation.
#include "documents/CalculoRetenciones.h"
#include "documents/GrillaRetenciones.h"
#include "documents/TotalesDocumento.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <optional>
#include <string>

namespace treasury::payment_order {

namespace {

namespace col = documents::colretencion;

// Where the current-account and the sundry grids keep what the computation reads of a paid voucher;
// a sundry voucher is keyed by its branch and unique number, on no account.
constexpr documents::ColumnasComprobante kColumnasCtaCte{
    1, 2, 3, 4, 5, 6, 7, 8, 9, 13, colctacte::DH, 20, 21, colctacte::Cambio, colctacte::Pago, 39};
constexpr documents::ColumnasComprobante kColumnasVarios{
    0, 0, 0, 0, 4, 5, 6, 2, 3, 9, colvarios::DH, 16, 17, colvarios::Cambio, colvarios::Pago, 27};

}  // namespace

documents::GrillaLineas IEMFRMOrdenesPago::GrillaRetenciones() {
    return {*this, SsprRetenciones, Tabla(subarea::Retenciones), s_};
}

void IEMFRMOrdenesPago::SsprRetenciones_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    HabilitarSolapa(solapa::Retenciones);
    ScmdAgregarRetencion.setEnabled(false);
    documents::LlenarRetencionesCaratula(GrillaRetenciones(), PR_Det_Retenciones,
                                         {GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA}, modo, posicionar,
                                         filaNueva);
}

int IEMFRMOrdenesPago::SsprRetenciones_BuscarFila(const std::string& tipo, const std::string& codigo,
                                                  int concepto) {
    return documents::BuscarFilaRetencion(GrillaRetenciones(), tipo, codigo, concepto);
}

// "Agregar Retención": the dialog's type, regime and concept as a new row, unless the row is already
// there, the payee kind forbids the income-tax category, or the concept's regime change is not yet in
// force on the payment order's date.
void IEMFRMOrdenesPago::ScmdAgregarRetencion_Click() {
    forms::ConManejoError(host(), false, [&] {
        documents::AgregarRetencionManual(
            GrillaRetenciones(), SfrmFondo,
            [&] {
                const long pago = PagoAElegido();
                return pago == pagoa::ConceptosEgresos || pago == pagoa::Varios;
            },
            db::DateTime::parse(FmskFechaIngreso.text()));
        return true;
    });
}

DatosRetencionOrden IEMFRMOrdenesPago::DatosRetenciones() {
    DatosRetencionOrden o;
    o.pagoA = PagoAElegido();
    documents::DatosRetencion& d = o.d;
    d.ctaCte = EsPagoCtaCte(o.pagoA);
    if (!os::trimSpaces(FmskFechaIngreso.unFmtText()).empty()) {
        d.fechaIngreso = db::DateTime::parse(FmskFechaIngreso.text());
        // A date that is none cannot place the regimes in time: nothing is computed on it.
        if (!d.fechaIngreso) throw std::runtime_error("La Fecha de Ingreso no es una fecha válida.");
    }
    d.uenCuenta = static_cast<std::int16_t>(documents::NumeroTexto(FintUenCuenta.value()));
    d.codigoCuenta = documents::NumeroTexto(FintCodigoCuenta.value());
    o.anticipo = documents::MontoCaja(FdblTotalesDCCtaCteCredito);
    o.valores = db::Currency{} - documents::MontoCaja(FdblValoresTotal);
    if (d.ctaCte) {
        d.cuenta = documents::LeerCuentaRetenciones(&PR_Mae_Cuenta);
        const db::Value uen = data::CampoSiHay(&PR_Mae_Cuenta, "MAE_CODIGOUEN");
        const db::Value codigo = data::CampoSiHay(&PR_Mae_Cuenta, "MAE_CODIGO");
        o.uenMaestro = uen.isNull() ? std::int16_t{0} : static_cast<std::int16_t>(uen.toInt32Or(0));
        o.codigoMaestro = codigo.isNull() ? 0 : codigo.toInt32Or(0);
        d.comprobantes = documents::LeerComprobantesImputados(
            {*this, SsprCtaCte_, Tabla(subarea::CtaCte), s_}, kColumnasCtaCte);
    } else if (o.pagoA == pagoa::ConceptosEgresos) {
        const db::Value r = data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_IMP_RTIBB4396");
        o.regimenIIBBCodigo = r.isNull() ? std::int16_t{0} : static_cast<std::int16_t>(r.toInt32Or(0));
    } else if (o.pagoA == pagoa::Varios) {
        documents::ComprobanteImputado fijos;
        fijos.tipoEntidad = static_cast<std::int16_t>(ParametroIE(s_, "PAR_ENT_VARIOS").toInt32Or(0));
        fijos.ctacte = 1;
        d.comprobantes = documents::LeerComprobantesImputados(
            {*this, SsprVarios_, Tabla(subarea::Varios), s_}, kColumnasVarios, fijos);
    }
    return o;
}

db::Currency IEMFRMOrdenesPago::CalcularBaseRetencionCtaCte(std::int16_t impuesto, std::int16_t concepto,
                                                            const std::string& tipoRetencion,
                                                            const std::string& codigo,
                                                            std::int16_t conceptoPago,
                                                            db::Currency& impuestoOut) {
    const std::vector<documents::ComprobanteImputado> c = documents::LeerComprobantesImputados(
        {*this, SsprCtaCte_, Tabla(subarea::CtaCte), s_}, kColumnasCtaCte);
    documents::LecturasRetencion l(s_, tipoRetencion);
    return payment_order::CalcularBaseRetencionCtaCte(l, c, impuesto, concepto, codigo, conceptoPago,
                                                      impuestoOut);
}

db::Currency IEMFRMOrdenesPago::CalcularBaseRetencionVarios(std::int16_t impuesto, std::int16_t concepto,
                                                            const std::string& tipoRetencion,
                                                            const std::string& codigo,
                                                            db::Currency& impuestoOut) {
    documents::ComprobanteImputado fijos;
    fijos.tipoEntidad = static_cast<std::int16_t>(ParametroIE(s_, "PAR_ENT_VARIOS").toInt32Or(0));
    fijos.ctacte = 1;
    const std::vector<documents::ComprobanteImputado> c = documents::LeerComprobantesImputados(
        {*this, SsprVarios_, Tabla(subarea::Varios), s_}, kColumnasVarios, fijos);
    documents::LecturasRetencion l(s_, tipoRetencion);
    return payment_order::CalcularBaseRetencionVarios(l, c, impuesto, concepto, codigo, impuestoOut);
}

// A failure is shown and leaves the grid as far as it got; the save is refused until a computation
// runs through, since a half-computed grid would be written as it stands.
void IEMFRMOrdenesPago::CalcularRetenciones() {
    if (CalculoRetenciones) {
        CalculoRetenciones();
        return;
    }
    RetencionesFallidas = true;
    forms::ConManejoError(host(), false, [&] {
        CalcularRetencionesOrden(GrillaRetenciones(), DatosRetenciones());
        RetencionesFallidas = false;
        return true;
    });
}

// The total is refreshed also when the base was left unchanged.
void IEMFRMOrdenesPago::RecalcularRetencion(int fila, int columna) {
    forms::ConManejoError(host(), false, [&] {
        if (columna != col::BaseAplicada) return true;
        documents::RecalcularSiCambio(GrillaRetenciones(), fila, columna, [&] {
            RecalcularRetencionOrden(GrillaRetenciones(), fila, DatosRetenciones());
        });
        LlenarCampo(46, &FdblRetencionesTotal);
        return true;
    });
}

bool IEMFRMOrdenesPago::SsprRetenciones_ValidarCelda(int, int) {
    return documents::ValidarCeldaRetencion(*this);
}

void IEMFRMOrdenesPago::SsprRetenciones_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    documents::ProcesarTeclaRetencion(Grilla(subarea::Retenciones), fila, columna, tecla, ingreso);
}

void IEMFRMOrdenesPago::ConectarRetenciones() {
    documents::GrillaDocumento::Ganchos& r = Grilla(subarea::Retenciones).ganchos();
    r.validarCelda = [this](int fila, int columna) { return SsprRetenciones_ValidarCelda(fila, columna); };
    r.recalcularCelda = [this](int fila, int columna) { RecalcularRetencion(fila, columna); };
    r.salirCelda = [this](int columna, int fila, int nuevaColumna, int nuevaFila) {
        return Grilla(subarea::Retenciones).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
    };
    r.procesarTecla = [this](int fila, int columna, int& tecla, bool ingreso) {
        SsprRetenciones_ProcesarTecla(fila, columna, tecla, ingreso);
    };
    r.totales = [this] { LlenarCampo(46, &FdblRetencionesTotal); };
}

// A new payment order whose withholdings failed to compute is not saved until a computation runs
// through.
bool IEMFRMOrdenesPago::ValidarRetenciones() {
    if (Action != 1 || !RetencionesFallidas) return true;
    host().msgBox(documents::kRetencionesNoCalculadas, ui::msg::Exclamation, "Mensaje de Validación");
    return false;
}

}  // namespace treasury::payment_order
