// The current-account posting of a new payment order to accounts as the form hands it to the save
// (posting/CtaCteOrdenPago.h; the instalments come from the "Cta. Cte." rows the lines take): the advance
// spread over the payee's oldest debts, the D/C rows as notes of their accounts; and the form's own run
// of that posting on its current state.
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

// Passed with each read of FmskFechaIngreso, so the posting, the ageing document and the notes
// document all get the date read in the same way.
constexpr const char* kFecha = "DD/MM/AAAA";

db::Currency montoCaja(const ui::DecimalBox& c) {
    return documents::MontoCopia(c.value());
}

}  // namespace

// Gathers the form's current state into one value that ActCtasCtes hands to the posting.
// NumeroCaratula must already be set, because the ageing and notes documents built here copy it.
CtaCteOrdenPagoAGrabar IEMFRMOrdenesPago::CtaCteGrabacion() {
    CtaCteOrdenPagoAGrabar c;
    c.sucursal = SucursalOrdenPago;
    c.fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const db::Value afectacion = data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_AFECTACION");
    // A voucher code with a null TCC_AFECTACION counts as "D". AntiguedadGrabacion applies the
    // same default, and the two must stay equal.
    c.afectacion = afectacion.isNull() ? std::string("D") : afectacion.toText();
    c.antiguedad = AntiguedadGrabacion();
    c.conNotas = SolapaAGrabar(solapa::DCCtaCte);
    // Without a D/C tab to save, documentoNotas and notas keep their defaults and conNotas is
    // false.
    if (c.conNotas) {
        c.documentoNotas = DocumentoNotasGrabacion();
        c.notas = documents::NotasDCCtaCte({*this, SsprDCCtaCte, Tabla(subarea::DCCtaCte), s_});
    }
    MovimientoPropioGrabacion(c);
    const auto caja = [&](ui::Control& k) {
        // A box whose text holds no number yields 0, so an empty account box gives account 0, not
        // an error.
        return documents::NumeroCopia(forms::CMObtieneValorControl(*this, k, false, false, "")).value_or(0);
    };
    c.uenCuenta = static_cast<std::int16_t>(caja(FintUenCuenta));
    c.codigoCuenta = static_cast<std::int32_t>(caja(FintCodigoCuenta));
    return c;
}

// Both totals are reset before the posting and filled from its result afterwards. If the posting
// raises, they stay empty and zero and do not keep the figures of an earlier run.
void IEMFRMOrdenesPago::ActCtasCtes() {
    AcumuladosVale.clear();
    ImporteAplicadoAntiguedad = db::Currency{};
    const CtaCteOrdenPagoGrabada r = ActCtasCtesOrdenPago(
        s_, CtaCteGrabacion(), FilasCtaCte(), {NumeroCaratula, NumeroOrdenPago}, MovimientoPropioOrdenPago);
    AcumuladosVale = r.vales;
    ImporteAplicadoAntiguedad = r.aplicado;
}

// Shared by CtaCteGrabacion and ActCtasCtes_ImputacionAntiguedad, so the full posting and the
// ageing step on its own work from the same data.
documents::DocumentoAntiguedad IEMFRMOrdenesPago::AntiguedadGrabacion() {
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
    // A date text that does not parse falls back to GLO_FechaResto for the quotation date only;
    // d.documento keeps the text as read.
    d.fechaCotizacion = (egreso ? *egreso : s_.GLO_FechaResto).yyyymmdd();
    const db::Value aplica = data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_CTACTE_APLICAMONEDAS");
    // Null and non-numeric settings both become 0.
    d.aplicaMonedas =
        aplica.isNull() ? 0 : static_cast<std::int32_t>(documents::NumeroCopia(aplica.toText()).value_or(0));
    d.anticipo = montoCaja(FdblTotalesDCCtaCteCredito);
    d.porAntiguedad = Schkimpantiguedad.value();
    // A supplier's advance pays what the order's payee is owed: its credits.
    d.afectacionDeudas = "H";
    // Fixed at "H" whatever TCC_AFECTACION says; that setting reaches only d.documento.
    d.afectacionAnticipo = "H";
    // Only the exact text "2" turns this on.
    d.cambioPropioDeuda = permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 57) == "2";
    return d;
}

// linea is the caller's own variable, passed straight on; it needs a value before the call, as
// nothing here sets one.
void IEMFRMOrdenesPago::ActCtasCtes_ImputacionAntiguedad(std::int32_t& linea) {
    ImporteAplicadoAntiguedad = db::Currency{};
    ImporteAplicadoAntiguedad = ImputarAntiguedadOrdenPago(s_, AntiguedadGrabacion(), NumeroCaratula, linea);
}

documents::DocumentoDCCtaCte IEMFRMOrdenesPago::DocumentoNotasGrabacion() {
    documents::DocumentoDCCtaCte d;
    d.sucursal = SucursalOrdenPago;
    d.caratula = NumeroCaratula;
    d.fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    d.agrupacion = db::Value(forms::CMObtieneValorControl(*this, McboAgrupacion, false, false, ""));
    d.moneda = static_cast<std::int16_t>(NumeroCaja(FintMoneda));
    d.cambio = montoCaja(FdblCambio);
    return d;
}

// Tests the same tab condition as conNotas in CtaCteGrabacion, so notes are posted here only when
// the full posting would include them.
void IEMFRMOrdenesPago::ActCtasCtes_DCCtaCte() {
    if (!SolapaAGrabar(solapa::DCCtaCte)) return;
    documents::ActCtasCtes_DCCtaCte(s_, DocumentoNotasGrabacion(),
                                    {*this, SsprDCCtaCte, Tabla(subarea::DCCtaCte), s_});
}

}  // namespace treasury::payment_order
