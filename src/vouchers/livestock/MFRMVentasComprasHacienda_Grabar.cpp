// Grabar (SCMDGrabar): mode "A" checks the settlement, its side and balance, then its record is written
// by posting/GrabarLiquidacionHacienda with its lines, register lines, current-account movements, tax
// items, journal entry and audit row in one transaction on Graba_conexion; mode "B" deletes the stored
// one with all it left behind. A refused
// or failed save keeps the form as it was, with its due dates, for another try.
#include "documents/GrabacionComprobante.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/livestock/MFRMVentasComprasHacienda.h"

#include <cstdlib>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kSinValor = "Se debe Ingresar un Valor";
constexpr int ColImporte = 6, ColAfectacion = 7;

long entero(const ui::Edit& e) {
    return std::atol(os::Trim(e.value()).c_str());
}

db::Currency importe(const std::string& t) {
    const db::Currency c = db::Currency::parse(os::Trim(t)).value_or(db::Currency{});
    return c < db::Currency{} ? db::Currency{} - c : c;
}

}  // namespace

std::int32_t MFRMVentasComprasHacienda::datoCombo(const ui::ComboBox& c) const {
    const int i = c.listIndex();
    return i >= 0 ? static_cast<std::int32_t>(c.itemData(i)) : 0;
}

bool MFRMVentasComprasHacienda::esInstalacionK() const {
    const db::RecordSet& liq = s_.GLO_RsParametrosLiquidacion;
    return liq.hasColumn("PAL_TIPOEMPRESA") && !liq.eof() && os::Trim(liq["PAL_TIPOEMPRESA"].toText()) == "K";
}

business::ClaveDocumento MFRMVentasComprasHacienda::clave() const {
    return business::ClaveDeSesion(s_);
}

bool MFRMVentasComprasHacienda::ValidarDatosComprobante() {
    auto refusar = [&](const char* texto, ui::Control& foco) {
        host().msgBox(texto, ui::msg::Exclamation, kAtencion);
        foco.setFocus();
        return false;
    };
    if (entero(FPLISucursalComprobante) == 0) return refusar(kSinValor, FPLISucursalComprobante);
    if (entero(FPLINumeroComprobante) == 0) return refusar(kSinValor, FPLINumeroComprobante);
    if (!db::DateTime::parse(FPDTFecha.text())) return refusar(kSinValor, FPDTFecha);
    if (ModoFormulario != "A") return true;
    if (entero(FPLIContribuyenteCodigoUENCta) == 0 || entero(FPLIContribuyenteCodigoCuenta) == 0)
        return refusar("Valor invalido", FPLIContribuyenteCodigoUENCta);
    // A settlement without a single item would be stored with nothing to post.
    if (ErroresFSPRItemsParcial()) {
        FSPRItemsParcial.setFocus();
        return false;
    }
    if (SCMDVencimientos.visible() && SCMDVencimientos.enabled()) {
        // No editor loaded: no due dates were entered for the total.
        const documents::PlanVencimientos plan = documents::LeerPlanVencimientos(s_);
        const db::Currency acumulado = plan.ImporteAcumulado < db::Currency{}
                                           ? db::Currency{} - plan.ImporteAcumulado
                                           : plan.ImporteAcumulado;
        if (!plan.Cargado || acumulado != importe(FPDSTotal.value()) ||
            static_cast<std::int32_t>(plan.Moneda.value_or(0)) != datoCombo(MCBXMoneda) ||
            plan.CotizacionTexto != os::Trim(FPDSCotizacionDolar.text()))
            return refusar("No coincide Total Facturado con Total Vencimientos", SCMDVencimientos);
    }
    if (MDBCCategoriaGanancias.visible() && MDBCCategoriaGanancias.listIndex() <= 0)
        return refusar("Debe ingresar Concepto Retencion IVA", MDBCCategoriaGanancias);
    return true;
}

bool MFRMVentasComprasHacienda::ComprobanteBalancea() {
    if (os::Trim(s_.GLO_DocContable).empty() || !treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso))
        return true;
    db::Currency debe, haber;
    const auto sumar = [&](bool alDebe, db::Currency monto) {
        db::Currency& lado = alDebe ? debe : haber;
        lado = lado + monto;
    };
    sumar(LOC_DebeHaber == "D", importe(FPDSTotal.value()));
    const ui::Grid& g = FSPRItemsParcial;
    for (int fila = 1; fila <= g.maxRows(); ++fila)
        sumar(os::Trim(g.text(fila, ColAfectacion)) == "D", importe(g.value(fila, ColImporte)));
    return debe == haber;
}

bool MFRMVentasComprasHacienda::grabarLiquidacion() {
    // What the save changes in the form and the session, given back when it fails.
    const documents::EstadoAntesDeGrabar antes(FPLINumeroComprobante, LOC_AsientoSucursal, LOC_AsientoNumero);
    const business::ClaveDocumento anterior = clave();
    const livestock::LiquidacionHaciendaAGrabar l = ArmarLiquidacionHaciendaAGrabar(anterior);
    livestock::NumerosLiquidacionHacienda n;
    const bool ok = livestock::GrabarLiquidacionHacienda(s_, l, n);
    RenglonesAsiento.clear();
    s_.GLO_Respuesta = db::Value(ok);
    if (!ok) {
        antes.Devolver();
        business::ClaveASesion(s_, anterior);
        return false;
    }
    if (n.numero != 0) FPLINumeroComprobante.setText(std::to_string(n.numero));
    LOC_AsientoSucursal = n.asientoSucursal;
    LOC_AsientoNumero = n.asientoNumero;
    return true;
}

void MFRMVentasComprasHacienda::SCMDGrabar_Click() {
    SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    auto restaurar = [&] {
        SCMDGrabar.setEnabled(true);
        setMousePointer(ui::MousePointer::Default);
    };
    const bool alta = ModoFormulario == "A";
    if (!ValidarDatosComprobante()) {
        restaurar();
        return;
    }
    if (alta) {
        const std::string& lado = s_.GLO_AfectacionComprobante;
        const bool negativo =
            db::Currency::parse(FPDSTotal.value()).value_or(db::Currency{}) < db::Currency{};
        LOC_DebeHaber = negativo ? (lado == "D" ? "H" : "D") : lado;
        bool balancea = false;
        if (!leer([&] { balancea = ComprobanteBalancea(); })) {
            restaurar();
            return;
        }
        if (!balancea) {
            host().msgBox("El Comprobante no Balancea", ui::msg::Exclamation, kAtencion);
            restaurar();
            FSPRItemsParcial.setFocus();
            return;
        }
    }
    const bool ok = grabarLiquidacion();
    s_.GLO_Modo = ModoFormulario;
    if (!ok) {
        // The form, its due dates and the rate panel stay as typed for another try.
        restaurar();
        return;
    }
    s_.GLO_EditorVencimientos.reset();
    totalVencimientos_.clear();
    business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
    restaurar();
    if (!alta) {
        s_.GLO_Respuesta = db::Value(true);
        hide();
        return;
    }
    Limpiarcontroles();
    CalcularTotales();
    FPLICodigoUENCta.setFocus();
}

}  // namespace vouchers
