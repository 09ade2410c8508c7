#include "vouchers/Registro.h"

#include "vouchers/afip_control/MFRMGrillaControl_FE_AFIP.h"
#include "vouchers/exchange_difference/MFRMAplicacionDifCambio.h"
#include "vouchers/exchange_difference/MFRMGrillaComprobanteCtasCtes.h"
#include "vouchers/exchange_difference/MFRMGrillaDiferenciaCambio.h"
#include "vouchers/livestock/MFRMVentasComprasHacienda.h"
#include "vouchers/order_lines/MFRMGeneraPendientes.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"
#include "vouchers/purchase_invoicing/MFRMComprasFacturacionRenglonPedido.h"
#include "vouchers/received/MFRMEvaluacionProveedor.h"
#include "vouchers/received/MFRMFacturaVarios.h"
#include "vouchers/reprint/MFRMReimpresionComprobantes.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"
#include "vouchers/sales_invoicing/MFRMExistenciasXDeposito.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"
#include "vouchers/tax_rolls/MFRMDn4212.h"
#include "vouchers/tax_rolls/MFRMDn7007ActualizacionAlicuota.h"
#include "vouchers/tax_rolls/MFRMDn93913CABA.h"
#include "vouchers/withholding/MFRMGrillaComprobantesRetenciones.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

namespace vouchers {

namespace {

// A roll import with the caller's properties, shown modally and unloaded after.
template <class F>
void abrirPadron(forms::Apertura& a, F& f) {
    f.PrimeraActivacion = a.propiedadBool("PrimeraActivacion", true);
    const db::Value base = a.propiedad("BaseDatosPadrones");
    if (!base.isNull()) f.BaseDatosPadrones = base.toText();
    f.showModal();
    f.unload();
}

}  // namespace

void RegistrarFormularios(forms::Aperturas& registro) {
    // The pending-items generation: the debt projection sets the request and reads GLO_Respuesta.
    registro.Registrar("MFRMGeneraPendientes", [](forms::Apertura& a) {
        MFRMGeneraPendientes f(a.sesion);
        for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
        f.showModal();
        a.resultado["GLO_Respuesta"] = a.sesion.GLO_Respuesta;
        f.unload();
    });
    // The order-line selection: the barter note asks for lines in mode "S" and builds from the marked
    // rows handed back in "FSPRPedidosRenglon".
    registro.Registrar("MFRMSeleccionRenglonPedido", AbrirSeleccionRenglonPedido);
    // The received voucher: the analytic query and the journal-entry forms show a stored one (4), the
    // payment order enters one from a selection (1).
    registro.Registrar("MFRMFacturaVarios", AbrirFacturaVarios);
    // The supplier evaluation: the account browse shows it, the received voucher reads its verdict.
    registro.Registrar("MFRMEvaluacionProveedor", [](forms::Apertura& a) {
        MFRMEvaluacionProveedor f(a.sesion);
        f.PrimeraActivacion = a.propiedadBool("PrimeraActivacion", true);
        f.CuentaUen =
            static_cast<std::int16_t>(a.propiedad("CuentaUen", db::Value(std::int16_t{0})).toInt32Or(0));
        f.CuentaCod = a.propiedad("CuentaCod", db::Value(std::int32_t{0})).toInt32Or(0);
        f.SoloCalculo = a.propiedadBool("SoloCalculo", false);
        f.showModal();
        a.resultado["Eval_Aptitud"] = db::Value(f.Eval_Aptitud);
        a.resultado["Eval_Critico"] = db::Value(f.Eval_Critico);
        f.unload();
    });
    registro.Registrar("MFRMDn7007ActualizacionAlicuota", [](forms::Apertura& a) {
        MFRMDn7007ActualizacionAlicuota f(a.sesion);
        f.MonotributistaLocal = a.propiedadBool("MonotributistaLocal", false);
        abrirPadron(a, f);
    });
    registro.Registrar("MFRMDn4212", [](forms::Apertura& a) {
        MFRMDn4212 f(a.sesion);
        abrirPadron(a, f);
    });
    registro.Registrar("MFRMDn93913CABA", [](forms::Apertura& a) {
        MFRMDn93913CABA f(a.sesion);
        abrirPadron(a, f);
    });
    // The voucher form, opened by its list.
    registro.Registrar("MFRMVentasComprasRetenciones", [](forms::Apertura& a) {
        forms::AbrirConPrimeraActivacion<MFRMVentasComprasRetenciones>(a);
    });
    // The list the main menu opens for the withholding vouchers (and for the settlements by others).
    RegistrarListaRetenciones(registro);
    // The sales adjustment note: the statements, the voucher grid and the exchange-difference grid
    // open it with their properties; the main menu's two items wait for the note's save.
    registro.Registrar("MFRMVentasAjustes", AbrirVentasAjustes);
    // The purchase adjustment note: the main menu's two items (mode "A", "NCRE" / "NDEB"), the
    // statements, the voucher grid and the exchange-difference grid open it with their properties.
    registro.Registrar("MFRMComprasAjustes", AbrirComprasAjustes);
    // The livestock settlement made by others, opened by the voucher list of process "LH".
    registro.Registrar("MFRMVentasComprasHacienda", [](forms::Apertura& a) {
        forms::AbrirConPrimeraActivacion<MFRMVentasComprasHacienda>(a);
    });
    // The control of the issued electronic vouchers against AFIP, opened by the main menu.
    RegistrarControlComprobantesAFIP(registro);
    // The voucher reprint, opened by the main menu for first prints and for copies.
    RegistrarReimpresionComprobantes(registro);
    // The application voucher of exchange differences: the pending grid issues one, the purchase note
    // and the voucher grid show or delete one.
    registro.Registrar("MFRMAplicacionDifCambio", AbrirAplicacionDifCambio);
    // The current-account voucher grid of the main menu's adjustments and issued exchange differences.
    registro.Registrar("MFRMGrillaComprobanteCtasCtes", AbrirGrillaComprobanteCtasCtes);
    // The pending exchange differences, opened by the main menu; they open the notes that settle them.
    RegistrarGrillaDiferenciaCambio(registro);
    // The sales voucher: the voucher grid (add by concepts, consult, delete), the exchange-difference
    // grid (the company's own note) and the AFIP control (a voucher AFIP authorised) open it.
    registro.Registrar("MFRMVentasFacturacionRenglonPedido", AbrirVentasFacturacionRenglonPedido);
    // The purchase voucher of the order lines; the order-line selection's "&Generar" opens it.
    registro.Registrar("MFRMComprasFacturacionRenglonPedido", AbrirComprasFacturacionRenglonPedido);
    // An article's stock per warehouse, opened by the sales voucher's lines.
    registro.Registrar("MFRMExistenciasXDeposito", AbrirExistenciasXDeposito);
}

}  // namespace vouchers
