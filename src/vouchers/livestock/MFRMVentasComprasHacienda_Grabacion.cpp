// The settlement's record for its save (posting/GrabarLiquidacionHacienda), read from the boxes, the
// items grid and the due dates once.
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "vouchers/livestock/MFRMVentasComprasHacienda.h"

#include <cstdlib>

namespace vouchers {
namespace {

// Copies what the form and session hold at one moment into a plain record, so that later steps
// work from that copy and not from the controls. The save in grabarLiquidacion and the journal
// lines of Llenar_Linea_Asiento are both built from it, which keeps the two in agreement. Nothing
// is checked or refused here: unreadable numbers become 0, and the checks have to run before this
// does.
constexpr const char* kFechaVacia = "01/01/1900";
constexpr int ColItem = 1, ColCantidad = 3, ColPrecio = 4, ColPorcentaje = 5, ColImporte = 6,
              ColAfectacion = 7, ColAcumulador = 8, ColImputacion = 9, ColTasaIva = 10;

// Text that does not begin with a number, an empty cell included, gives 0 and no error.
double numero(const std::string& t) {
    return std::atof(os::Trim(t).c_str());
}

}  // namespace

livestock::LiquidacionHaciendaAGrabar MFRMVentasComprasHacienda::ArmarLiquidacionHaciendaAGrabar(
    const business::ClaveDocumento& anterior) {
    livestock::LiquidacionHaciendaAGrabar l;
    l.modo = ModoFormulario;
    l.clave = documents::ClaveTipeada(*this, anterior, ModoFormulario == "A");
    l.denominacion = FTXTComprobante.text();
    l.nombre = FTXTNombre.text();
    l.contribuyente = LeerContribuyente(*this, LOC_CodigoPostalContribuyente, datoCombo(MCBXCondicionIva));
    l.iva = FPDSIVA.value();
    l.acrecIva = FPDSAcrecIVA.value();
    l.percIva = FPDSPercIVA.value();
    l.percIibb = FPDSPercIIBB.value();
    l.total = FPDSTotal.value();
    l.montoGravado = numero(FPDSMontoGravado.value());
    l.agrupacion = datoCombo(MDBCAgrupacion);
    l.conVencimientos = SCMDVencimientos.visible() && SCMDVencimientos.enabled();
    l.cotizacion = FPDSCotizacionDolar.value();
    l.moneda = datoCombo(MCBXMoneda);
    l.instalacionK = esInstalacionK();
    // On a "K" installation the header takes the session's peso currency, while moneda still
    // carries the one chosen in the combo.
    l.monedaCabeza = l.instalacionK ? treasury::ParametrosContablesSesion(s_).PAR_GEN_MONEDAPESOS : l.moneda;
    l.prenumerado = s_.GLO_Prenumerado;
    l.tipoLiquidacion = s_.GLO_TipoLiquidacion;
    l.compraVenta = s_.GLO_CompraVenta;
    l.subdiarioIva = s_.GLO_SubdiarioIva;
    l.docContable = s_.GLO_DocContable;
    l.cai = FTXTCAI.text();
    l.vencimientoCai = FPDTVtoCAI.isEmpty() ? std::string(kFechaVacia) : FPDTVtoCAI.text();
    l.comprobanteFiscal = FTXTCompFiscal.text();
    l.puntoVenta = FPLISucursalComprobante.text();
    // A hidden concept combo is stored as 0, the same value datoCombo gives when nothing is
    // selected.
    l.categoria = MDBCCategoriaGanancias.visible() ? datoCombo(MDBCCategoriaGanancias) : 0;
    // In mode "A" SCMDGrabar_Click has just set this side, swapping D and H for a negative total,
    // so it must run before the record is built.
    l.debeHaber = LOC_DebeHaber;
    const ui::Grid& g = FSPRItemsParcial;
    // Rows are copied without a filter and keep their grid number, starting at 1.
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        livestock::RenglonHaciendaAGrabar r;
        r.fila = fila;
        r.item = std::atoi(os::Trim(g.value(fila, ColItem)).c_str());
        r.cantidad = numero(g.value(fila, ColCantidad));
        r.precio = numero(g.value(fila, ColPrecio));
        r.porcentaje = numero(g.value(fila, ColPorcentaje));
        r.importe = numero(g.value(fila, ColImporte));
        r.afectacion = os::Trim(g.text(fila, ColAfectacion));
        r.acumulador = os::Trim(g.text(fila, ColAcumulador));
        r.imputacion = os::Trim(g.text(fila, ColImputacion));
        r.tasaIva = std::atoi(os::Trim(g.text(fila, ColTasaIva)).c_str());
        l.renglones.push_back(std::move(r));
    }
    l.plan = documents::LeerPlanVencimientos(s_);
    l.asientoSucursal = LOC_AsientoSucursal;
    l.asientoNumero = LOC_AsientoNumero;
    return l;
}

// Replaces any earlier lines; grabarLiquidacion clears them after each attempt to save.
void MFRMVentasComprasHacienda::Llenar_Linea_Asiento(std::int32_t& cantidad) {
    RenglonesAsiento = livestock::LineasAsientoHacienda(s_, ArmarLiquidacionHaciendaAGrabar(clave()));
    cantidad = static_cast<std::int32_t>(RenglonesAsiento.size());
}

}  // namespace vouchers
