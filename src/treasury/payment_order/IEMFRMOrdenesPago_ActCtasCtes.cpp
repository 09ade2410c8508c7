// The current-account posting of a new payment order to accounts, inside its save after the lines: the
// instalments its current-account grid pays (through the treasury documents' shared posting, with
// their exchange differences), the advance spread over the payee's oldest debts, the D/C rows as notes
// of their accounts, the order's own movement with the tax detail of its advance, the freight vouchers
// the rows settle and their links to the own movement.
#include "documents/CopiaCaratula.h"
#include "documents/posting/DCCtaCte.h"
#include "documents/posting/ImputacionAntiguedad.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "forms/ValorControl.h"
#include "security/Permisos.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/LineasOrdenPago.h"
#include "treasury/payment_order/posting/ValesOrdenPago.h"

#include <string>

namespace treasury::payment_order {

namespace {

constexpr const char* kFecha = "DD/MM/AAAA";

db::Currency montoCaja(const ui::DecimalBox& c) {
    return documents::MontoCopia(c.value());
}

}  // namespace

void IEMFRMOrdenesPago::ActCtasCtes() {
    const std::string fecha =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "DD/MM/AAAA");
    const db::Value afectacion = data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_AFECTACION");
    const std::string lado = afectacion.isNull() ? std::string("D") : afectacion.toText();
    documents::ImputacionCtaCte imputacion(s_, {SucursalOrdenPago, NumeroCaratula, fecha, lado});
    AcumuladosVale.clear();
    // A tab the save does not store (closed by the payee kind or by access rights) posts nothing either:
    // the deletion takes back only what the stored lines name.
    const int n = SolapaAGrabar(solapa::CtaCte)
                      ? documents::FilasCopia({*this, SsprCtaCte_, Tabla(subarea::CtaCte), s_})
                      : 0;
    for (int fila = 1; fila <= n; ++fila) {
        const documents::CuotaImputada c = documents::CuotaImputadaFila(*this, SsprCtaCte_, fila, s_);
        const documents::PagoCuota pago = imputacion.Imputar(c);
        const auto celda = [&](int columna, const char* formato = "") {
            return forms::ObtenerCelda(*this, SsprCtaCte_, fila, columna, false, formato);
        };
        const auto numero = [&](int columna) { return documents::NumeroCopia(celda(columna)).value_or(0); };
        AcumuladoVale vale{celda(27),
                           static_cast<std::int16_t>(numero(28)),
                           static_cast<std::int32_t>(numero(29)),
                           static_cast<std::int16_t>(numero(30)),
                           static_cast<std::int32_t>(numero(31)),
                           celda(32, "DD/MM/AAAA"),
                           static_cast<std::int16_t>(numero(33)),
                           static_cast<std::int32_t>(numero(34)),
                           {}};
        AcumularVale(AcumuladosVale, vale, pago.local, c.afectacion);
    }
    std::int32_t linea = n;
    ActCtasCtes_ImputacionAntiguedad(linea);
    ActCtasCtes_DCCtaCte();
    // The freight links and the advance's tax detail name the order's own movement: none written, none
    // of them.
    const std::optional<documents::ClaveCtaCte> propio =
        MovimientoPropioOrdenPago ? MovimientoPropioOrdenPago() : GrabarMovimientoPropio();
    if (propio) GrabarImpuestosAnticipo(*propio);
    if (!propio || AcumuladosVale.empty()) return;
    const auto caja = [&](ui::Control& c) {
        return documents::NumeroCopia(forms::CMObtieneValorControl(*this, c, false, false, "")).value_or(0);
    };
    if (VinculaVales(s_, static_cast<std::int16_t>(caja(FintUenCuenta)),
                     static_cast<std::int32_t>(caja(FintCodigoCuenta))))
        GrabarVinculosVales(s_, AcumuladosVale, *propio, SucursalOrdenPago, NumeroCaratula, lado);
}

void IEMFRMOrdenesPago::ActCtasCtes_ImputacionAntiguedad(std::int32_t& linea) {
    ImporteAplicadoAntiguedad = db::Currency{};
    const std::string fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const db::Value afectacion = data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_AFECTACION");
    documents::DocumentoAntiguedad d;
    d.documento = {SucursalOrdenPago, NumeroCaratula, fecha,
                   afectacion.isNull() ? std::string("D") : afectacion.toText()};
    d.uenLineas = db::Value(forms::CMObtieneValorControl(*this, FintUenOrdenPago, false, false, ""));
    d.uenCuenta = static_cast<std::int16_t>(NumeroCaja(FintUenCuenta));
    d.codigoCuenta = NumeroCaja(FintCodigoCuenta);
    d.moneda = static_cast<std::int16_t>(NumeroCaja(FintMoneda));
    d.cambio = montoCaja(FdblCambio);
    const std::optional<db::DateTime> egreso = db::DateTime::parse(fecha);
    d.fechaCotizacion = (egreso ? *egreso : s_.GLO_FechaResto).yyyymmdd();
    const db::Value aplica = data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_CTACTE_APLICAMONEDAS");
    d.aplicaMonedas =
        aplica.isNull() ? 0 : static_cast<std::int32_t>(documents::NumeroCopia(aplica.toText()).value_or(0));
    d.anticipo = montoCaja(FdblTotalesDCCtaCteCredito);
    d.porAntiguedad = Schkimpantiguedad.value();
    // A supplier's advance pays what the order's payee is owed: its credits.
    d.afectacionDeudas = "H";
    d.afectacionAnticipo = "H";
    d.cambioPropioDeuda = permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 57) == "2";
    const bool conPop = LineasConPop(s_);
    d.llamada = LlamadaLineasOrdenPago(conPop);
    d.completarLinea = [conPop](RegistroImputacion& r) { PonerPopLinea(r, conPop, 0, 0); };
    ImporteAplicadoAntiguedad = documents::ActCtasCtes_ImputacionAntiguedad(s_, d, linea);
}

void IEMFRMOrdenesPago::ActCtasCtes_DCCtaCte() {
    if (!SolapaAGrabar(solapa::DCCtaCte)) return;
    documents::DocumentoDCCtaCte d;
    d.sucursal = SucursalOrdenPago;
    d.caratula = NumeroCaratula;
    d.fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    d.agrupacion = db::Value(forms::CMObtieneValorControl(*this, McboAgrupacion, false, false, ""));
    d.moneda = static_cast<std::int16_t>(NumeroCaja(FintMoneda));
    d.cambio = montoCaja(FdblCambio);
    documents::ActCtasCtes_DCCtaCte(s_, d, {*this, SsprDCCtaCte, Tabla(subarea::DCCtaCte), s_});
}

}  // namespace treasury::payment_order
