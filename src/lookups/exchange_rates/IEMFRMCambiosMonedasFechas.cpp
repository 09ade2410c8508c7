/*
 * Enters one rate for a range of days. Each date is checked when its field is left and both again
 * on accepting; then one CambioMoneda carrying the first day goes to GrabarCambiosEntreFechas
 * together with the last day as text.
 */
#include "lookups/exchange_rates/IEMFRMCambiosMonedasFechas.h"

#include "lookups/exchange_rates/FechasCambios.h"
#include "lookups/exchange_rates/ListaMonedas.h"
#include "lookups/exchange_rates/posting/GrabarCambiosMonedas.h"

namespace lookups {

IEMFRMCambiosMonedasFechas::IEMFRMCambiosMonedasFechas(data::Session& s)
    : EntradaCambioMoneda(s, "IEMFRMCambiosMonedasFechas", "Cambios de Monedas entre Fechas") {
    SCMDFecha.setCaption("Fecha Desde:");
    SCMDFechaHasta.setCaption("Fecha Hasta:");
    SCMDFechaHasta.setTabStop(false);
    SCMDFechaHasta.setLayoutRow(2);
    FmskFechaHasta.setTabIndex(2);
    FmskFechaHasta.setLayoutRow(2);
    AlSalir(FMSKFechaDesde, [this] { return ValidarFechaRango(FMSKFechaDesde); });
    AlSalir(FmskFechaHasta, [this] { return ValidarFechaRango(FmskFechaHasta); });
}

void IEMFRMCambiosMonedasFechas::PrimeraActivacion() {
    if (Action == 1) {
        setCaption("Alta de Cambios entre Fechas");
        if (!GS_Cla_RAE_MONEDA.empty()) Mostrar(McboMoneda, GS_Cla_RAE_MONEDA);
    }
    TerminarActivacion();
    if (Action == 1) Enfocar(FMSKFechaDesde);
}

bool IEMFRMCambiosMonedasFechas::ValidarFechaRango(ui::MaskBox& campo) {
    // The field's address tells which end it is, and the other end is passed along for comparison.
    // campo must be one of this window's two date fields, since any other would be taken for the
    // to-date.
    const bool esDesde = &campo == &FMSKFechaDesde;
    return ValidarFecha(campo, esDesde ? &FmskFechaHasta : &FMSKFechaDesde, esDesde);
}

bool IEMFRMCambiosMonedasFechas::Aceptar() {
    if (Action != 1) return true;
    // Both ends are checked again because the check made on leaving one saw the other as it stood
    // at that moment.
    if (!ValidarFechaRango(FMSKFechaDesde) || !ValidarFechaRango(FmskFechaHasta) ||
        !ValidarMoneda("Moneda") || !ValidarCambio(FdblCambio) || !ValidarCambio(FdblCambioCompra))
        return false;
    CambioMoneda c;
    c.fecha = TextoFecha(*this, FMSKFechaDesde);
    // Set before the save is tried, so it keeps the chosen currency even when the save fails.
    GS_Cla_RAE_MONEDA = CodigoMonedaElegida(McboMoneda);
    c.moneda = MonedaElegida(McboMoneda);
    c.cambio = Importe(FdblCambio);
    c.cambioCompra = Importe(FdblCambioCompra);
    const std::string hasta = TextoFecha(*this, FmskFechaHasta);
    return EjecutarGrabacion([&] { GrabarCambiosEntreFechas(s_, c, hasta); });
}

}  // namespace lookups
