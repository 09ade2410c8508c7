// "&Generar": the marked rows handed back (selection mode) or the voucher form that fits the order and
// the code opened on them; the focus trap that moves the focus to what is still to fill, and the batch
// run that issues one voucher after another.
#include "forms/Aperturas.h"
#include "platform/os/Text.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"

#include <cstdio>
#include <cstdlib>

namespace vouchers {
namespace {

using db::Value;

// SCMDGrabar_Click picks one of these names and AbrirComprobante compares against them again to
// choose the properties, so both have to use the constants.
constexpr const char* kVentas = "MFRMVentasFacturacionRenglonPedido";
constexpr const char* kCompras = "MFRMComprasFacturacionRenglonPedido";
constexpr const char* kNotaCanje = "MFRMNotaCanjeRenglon";
constexpr const char* kAplicacionInsumos = "MFRMAplicacionInsumos";

// These two codes may be issued without an account, and in Auxiliar_GotFocus they send the focus
// to the credit note box when it is visible.
bool aplicacion(const std::string& codigo) {
    return codigo == "AICOM" || codigo == "AIVEN";
}

// Pads with zeros and never cuts: 7 at width 2 gives "07", while 123 stays "123".
std::string ceros(long v, int ancho) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*ld", ancho, v);
    return b;
}

}  // namespace

// Each check that fails puts the focus on what is to be corrected and leaves before the session is
// changed.
void MFRMSeleccionRenglonPedido::SCMDGrabar_Click() {
    ui::Grid& g = FSPRPedidosRenglon;
    const std::string codigo = s_.GLO_CodigoComprobanteEmitir;
    if (!VerificarMarcas(0) || LOC_CantidadRenglones == 0) {
        g.setFocus();
        return;
    }
    const auto uen = static_cast<std::int16_t>(std::atoi(FPLICodigoUENCta.value().c_str()));
    const std::int32_t cuenta = std::atoi(FPLICodigoCuenta.value().c_str());
    if (uen == 0) {
        FPLICodigoUENCta.setFocus();
        return;
    }
    if (cuenta == 0 && !aplicacion(codigo)) {
        FPLICodigoCuenta.setFocus();
        return;
    }
    LOC_Recargar = true;
    // In selection mode no voucher is opened. The true answer tells the caller that rows were
    // chosen, and the dialog is hidden, not closed.
    if (s_.GLO_Modo == "S") {
        s_.GLO_Respuesta = Value(true);
        hide();
        return;
    }
    s_.GLO_Modo = LOC_Modo;
    // Cleared before the form opens, so that only a form that sets it to true counts as saved
    // below.
    s_.GLO_Respuesta = Value(false);
    s_.GLO_UenCuentaComprobante = uen;
    s_.GLO_CodigoCuentaComprobante = cuenta;
    const bool venta = LOC_PedidoCodigo == "NV";
    std::string formulario;
    // The order's own code decides first, then the voucher's: on an "NV" order "LQCOV" opens
    // kCompras and an unlisted code kVentas, while on any other order "PP" is the one that opens
    // kVentas.
    if (venta)
        formulario = codigo == "NK"                           ? kNotaCanje
                     : codigo == "LQCOV" || codigo == "NCCOV" ? kCompras
                     : codigo == "AIVEN"                      ? kAplicacionInsumos
                                                              : kVentas;
    else
        formulario = codigo == "AICOM" ? kAplicacionInsumos : codigo == "PP" ? kVentas : kCompras;
    const bool abierto = AbrirComprobante(formulario, venta);
    const bool grabado = abierto && s_.GLO_Respuesta.toBoolOr(false);
    // After a saved sale the dialog hides if it came from an origin document or a weighing, and
    // otherwise prepares the next voucher. A batch does neither, because the loop in
    // Auxiliar_GotFocus called this method and goes on by itself.
    if (grabado && formulario == kVentas && venta) {
        if (LOC_DocumentoOrigen.numero > 0 || RemitirDesdePesadas)
            hide();
        else if (!FacturaxLote)
            Auxiliar_GotFocus();
        return;
    }
    if (grabado && !venta && (formulario == kCompras || formulario == kVentas)) {
        if (LOC_DocumentoOrigen.numero > 0)
            hide();
        else
            Auxiliar_GotFocus();
        return;
    }
    // Reached when nothing was saved or when another form saved. Without a save the flag is false,
    // so the focus set next does not reload and the marks survive; after a save the rows are read
    // again.
    LOC_Recargar = grabado;
    g.setFocus();
}

// The voucher form on the marked rows, with the properties of its kind; false when it is not available.
bool MFRMSeleccionRenglonPedido::AbrirComprobante(const std::string& formulario, bool venta) {
    const std::string codigo = s_.GLO_CodigoComprobanteEmitir;
    forms::Apertura a{s_, formulario};
    // The form receives this dialog as its caller, so the dialog must outlive the call.
    a.llamador = this;
    auto& p = a.propiedades;
    p.emplace_back("PrimeraActivacion", Value(true));
    if (formulario == kCompras) {
        p.emplace_back("FacturaInterna", Value(FacturaInterno));
        p.emplace_back("FacturaLiquidacionCtaOrden", Value(venta ? false : FacturaLiquidacionCtaOrden));
        // The settlement takes its voucher and account from the origin document, replacing the
        // unit and account that SCMDGrabar_Click has just stored. Only the code still comes from
        // the session.
        if (!venta && FacturaLiquidacionCtaOrden) {
            const DocumentoOrigen& o = LOC_DocumentoOrigen;
            s_.GLO_TipoComprobante = o.tipo;
            s_.GLO_CodigoComprobante = codigo;
            s_.GLO_LetraComprobante = o.letra;
            s_.GLO_SucursalComprobante = o.sucursal;
            s_.GLO_NumeroComprobante = o.numero;
            s_.GLO_FechaComprobante = o.fecha;
            s_.GLO_UenCuentaComprobante = o.uenCuenta;
            s_.GLO_CodigoCuentaComprobante = o.codigoCuenta;
        }
    } else if (formulario == kAplicacionInsumos) {
        p.emplace_back("AplicaNotaCreditoDevolucion", Value(SCHKNotaCredito.value()));
    } else if (formulario == kVentas) {
        if (RemitoRetiro) {
            p.emplace_back("RemitirDesdePesadas", Value(RemitirDesdePesadas));
            p.emplace_back("PedidoCodigo", Value(LOC_PedidoCodigo));
        }
        p.emplace_back("ParametroZeriziriScada", Value(LOC_CuentaCategoriaY));
        if (venta) p.emplace_back("FacturaBatch", Value(FacturaxLote));
        p.emplace_back("FacturaInterno", Value(FacturaInterno));
        p.emplace_back("FacturaDirecto", Value(false));
        p.emplace_back("ComprobanteCanje", Value(LOC_TipoCanje));
        if (venta) p.emplace_back("CodigoTasaIVA", Value(LOC_CodigoTasaIVA));
    }
    return forms::AbrirFormularioOAvisar(a);
}

// Walks the dialog's fields in order and stops at the first one still to fill; in batch mode it
// issues the vouchers instead.
void MFRMSeleccionRenglonPedido::Auxiliar_GotFocus() {
    if (LOC_OmitirCarga || !SCMDGrabar.enabled()) return;
    ui::Grid& g = FSPRPedidosRenglon;
    // The rows are dropped at once, and the flag makes the grid read them again at its next focus.
    g.setMaxRows(0);
    LOC_Recargar = true;
    const std::string codigo = s_.GLO_CodigoComprobanteEmitir;
    if (FacturaxLote) {
        // A grid that already has the focus would get no new focus event, so the load is called
        // directly.
        if (g.hasFocus())
            FSPRPedidosRenglon_GotFocus();
        else
            g.setFocus();
        // The row count is read again on each turn, since issuing a voucher may change the grid.
        // The row advances inside the loop, from what DesmarcarRenglones returns.
        for (LOC_FilaLote = 1; LOC_FilaLote <= g.maxRows();) {
            LOC_FilaInicioMarca = LOC_FilaLote;
            SCMDMarcar_Click();
            // Set back before each voucher, because the session fields are shared with the form
            // that the previous turn opened.
            s_.GLO_SucursalComprobante = LOC_DocumentoOrigen.sucursal;
            SCMDGrabar_Click();
            if (!s_.GLO_Respuesta.toBoolOr(false)) break;
            LOC_FilaLote = DesmarcarRenglones();
            // With 10 rows, a return of 4 starts the next voucher at row 5; a return of 0 or 10
            // ends the run.
            if (LOC_FilaLote == 0 || LOC_FilaLote >= g.maxRows()) break;
            ++LOC_FilaLote;
        }
        SCMDSalir_Click();
        return;
    }
    if (aplicacion(codigo) && SCHKNotaCredito.visible()) {
        SCHKNotaCredito.setFocus();
        return;
    }
    if (SFRMCuenta.enabled()) {
        // A zero counts as not filled, in line with the checks of SCMDGrabar_Click.
        if (FPLICodigoUENCta.isEmpty() || FPLICodigoUENCta.value() == "0") {
            FPLICodigoUENCta.setFocus();
            return;
        }
        if (FPLICodigoCuenta.isEmpty() || FPLICodigoCuenta.value() == "0") {
            FPLICodigoCuenta.setFocus();
            return;
        }
    }
    if (RemitirDesdePesadas) {
        char cantidad[32];
        // This format drops trailing zeros, so 1250.50 shows as "1250.5", and it keeps six
        // significant digits.
        std::snprintf(cantidad, sizeof cantidad, "%g", s_.GLO_CantidadPesada);
        MLBLRemitirdesdepesadas.setCaption("Se está remitiendo la pesada Nro: " + ceros(s_.GLO_UenPesada, 2) +
                                           "-" + ceros(s_.GLO_NumeroPesada, 6) + " por una cantidad de " +
                                           cantidad);
        if (codigo == "RP" || codigo == "RN" || codigo == "PP")
            g.setFocus();
        else if (codigo == "DC" || codigo == "DN" || codigo == "DP")
            FPDTFechadesde.setFocus();
        return;
    }
    // From here on a control counts only if setFocus succeeds; when it refuses, the next one is
    // tried, with the button as the last resort.
    if (!FTXTRubro.readOnly() && os::Trim(FTXTRubro.text()).empty() && FTXTRubro.setFocus()) return;
    if (!FPLIArticulo.readOnly() && (FPLIArticulo.isEmpty() || FPLIArticulo.value() == "0") &&
        FPLIArticulo.setFocus())
        return;
    if (FPDTFechadesde.isEmpty() && FPDTFechadesde.visible() && FPDTFechadesde.enabled() &&
        FPDTFechadesde.setFocus())
        return;
    if (SCHKNeteaCantidades.visible() && SCHKNeteaCantidades.setFocus()) return;
    if (g.enabled() && g.setFocus()) return;
    SCMDGrabar.setFocus();
}

}  // namespace vouchers
