// The save of a note (SCMDGrabar): in mode "A" the checks, AFIP's authorisation of an electronic
// note, then every write, the kept CAE's release and the audit row in one transaction on
// Graba_conexion; after the commit the QR image in a short save of its own, the printing or mail
// and the form ready for the next note. In mode "B" the deletion, or only the unhooking of the
// exchange differences the note settled. A refused or failed save keeps the form as it was typed.
#include "business/BajasComprobantes.h"
#include "documents/GrabacionComprobante.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/wsfe/CAEPendiente.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/GrabacionVenta.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"

#include <cstdlib>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";

}  // namespace

bool MFRMVentasAjustes::AvisarTotalVencimientos() {
    host().msgBox("No coincide Total Facturado con Total Vencimientos", ui::msg::Exclamation, kAtencion);
    return true;
}

bool MFRMVentasAjustes::ValidarGrabacion() {
    auto aviso = [&](const std::string& texto, ui::Control& foco) {
        host().msgBox(texto, ui::msg::Exclamation, kAtencion);
        foco.setFocus();
        return false;
    };
    const std::optional<db::DateTime> fecha = db::DateTime::parse(FPDTFecha.text());
    if (fecha) {
        const std::optional<bool> registrado = ExisteFacturaVenta(
            s_, {s_.GLO_TipoComprobante, FTXTCodigoComprobante.text(), FTXTLetracomprobante.text(),
                 static_cast<std::int16_t>(std::atoi(FPLISucursal.value().c_str())),
                 static_cast<std::int32_t>(std::atol(FPLINumeroComprobante.value().c_str())), uenCuenta(),
                 cuenta(), *fecha});
        // A duplicate that cannot be ruled out is not saved (the gateway has said why).
        if (!registrado) {
            FPLISucursal.setFocus();
            return false;
        }
        if (*registrado) return aviso("El Comprobante ya se encuentra Registrado", FPLISucursal);
    }
    if (std::atoi(FPLICodigoTasaIVA.value().c_str()) == 0 &&
        host().msgBox("Confirma Comprobante con Tasa IVA 0%? ",
                      ui::msg::YesNo + ui::msg::Question + ui::msg::DefaultButton2,
                      kAtencion) != ui::MsgResult::Yes) {
        FPLICodigoTasaIVA.setFocus();
        return false;
    }
    if (MLBLComprobanteFCE.visible()) {
        CbuEmpresa.clear();
        AliasCbuEmpresa.clear();
        ObtenerCbuCuenta(s_, s_.GLO_UenCuentaEmpresa, s_.GLO_CodigoCuentaEmpresa, "AFIP", CbuEmpresa,
                         AliasCbuEmpresa);
        if (CbuEmpresa.empty() && AliasCbuEmpresa.empty())
            return aviso(
                "Esta confeccionando Factura Crédito electrónica y no tiene informado CBU de su Empresa",
                FPLICodigoCuenta);
    }
    if (!fecha) {
        FPDTFecha.setFocus();
        return false;
    }
    const double total = NumeroTexto(FPDSTotal.value());
    if (!vencimientosCoinciden(total)) {
        AvisarTotalVencimientos();
        SCMDVencimientos.setFocus();
        return false;
    }
    if (total == 0)
        return aviso(
            "Se ha encontrado diferencias en el asiento contable\rPor favor verifique y vuelva a intentar...",
            FSPRImputaciones);
    if (!RenglonesCompletos()) {
        if (FSPRImputaciones.enabled())
            return aviso("Verifique la completitud y corrección de los datos en renglones", FSPRImputaciones);
        // The rows the program filled (an exchange difference's) take the currency's exchange-difference
        // account: without it the amount would post nowhere and the entry balance on another account.
        return aviso(
            "No está definida la cuenta contable de Diferencia de Cotización de la moneda del comprobante.",
            SCMDSalir);
    }
    return true;
}

// The document key from the form (the type stays as the form set it) and the QR image's name.
void MFRMVentasAjustes::tomarClaveFormulario() {
    NotaAjuste::tomarClaveFormulario();
    ArchivoQR = s_.GLO_PathWSFE + "\\QR_" + s_.GLO_CuitEmpresa + "_" + s_.GLO_TipoComprobante +
                documents::ConCeros(s_.GLO_SucursalComprobante, 4) +
                documents::ConCeros(s_.GLO_NumeroComprobante, 8) + ".jpg";
}

bool MFRMVentasAjustes::GrabarBajaNota() {
    const business::ClaveDocumento k = claveNota();
    const std::int16_t uen = s_.GLO_CodigoUEN;
    if (Desenganchar) return business::MODI_DesenganchaComprobanteAsociado(s_, "DIFCAMBIO", k, uen);
    const std::string& tipo = s_.GLO_TipoComprobante;
    if (tipo != "CA" && tipo != "CC") {
        if (!business::BajaFacturaVenta(s_, k, uen)) return false;
    } else if (s_.GLO_CuentaYOrden == "S") {
        if (!business::BajaLiquidacionCtaOrden(s_, k, uen)) return false;
    } else {
        return false;
    }
    if (!business::BajaCtaCte(s_, 1, k, uen)) return false;
    const bool aplicaciones =
        os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_UenProceso, 138)) == "1";
    if (!(aplicaciones ? BajaIeCtasCtesDCApl() : ModiIeCtasCtesDC(0))) return false;
    // The pending notes' release does not decide the deletion.
    ModiNoDebCrePendientes();
    if (!business::BajaCtaCteIm(s_, k, uen)) return false;
    if (!business::BajaRetencionesMensuales(s_, k, uen)) return false;
    if (NumeroAsiento != 0) {
        business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
        if (!motor.BajaLogicaAsiento(SucursalAsiento, NumeroAsiento)) return false;
    }
    return true;
}

bool MFRMVentasAjustes::GrabarAuditoriaNota() {
    const bool desengancha = Desenganchar && ModoOperacion == "B";
    return documents::GrabarAuditoriaVoucher(
        s_,
        documents::InformacionAuditoria(
            claveNota(), desengancha ? std::string("Desengancha Comprobantes Asociados") : FTXTNombre.text()),
        FTXTComprobante.text(), desengancha ? "M" : ModoOperacion, SucursalAsiento, NumeroAsiento);
}

// After the commit: the image into the QR row in a short save of its own.
void MFRMVentasAjustes::GuardarImagenQR() {
    documents::GuardarImagenQR(s_, *this, claveNota(), ArchivoQR);
}

bool MFRMVentasAjustes::GrabarNota() {
    const bool alta = ModoOperacion == "A";
    const bool ok = documents::GrabarEnTransaccion(s_, [&] {
        tomarClaveFormulario();
        bool ok = alta ? GrabarAltaNota(documents::ExisteArchivo(ArchivoQR)) : GrabarBajaNota();
        // The kept CAE goes with the note's rows, so that a rolled-back save keeps it for the next try.
        if (ok && alta && caeAjuste_.CbteNro != 0)
            ok = documents::BajaCAEPendiente(s_, caeAjuste_.CbteTipo, caeAjuste_.PtoVta, caeAjuste_.CbteNro);
        if (ok) ok = GrabarAuditoriaNota();
        s_.GLO_Respuesta = db::Value(ok);
        return ok;
    });
    s_.GLO_Respuesta = db::Value(ok);
    return ok;
}

void MFRMVentasAjustes::SCMDGrabar_Click() {
    SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    auto restaurar = [&] {
        SCMDGrabar.setEnabled(true);
        setMousePointer(ui::MousePointer::Default);
    };
    const bool alta = ModoOperacion == "A";
    caeAjuste_ = CAEAjuste{};
    if (alta && (!ValidarGrabacion() || (s_.GLO_TipoTalonario == 3 && !SolicitarCAEAjuste()))) {
        restaurar();
        return;
    }
    if (!GrabarNota()) {
        if (caeAjuste_.CbteNro != 0)
            documents::AvisarCAESinGrabar(host(), caeAjuste_.PtoVta, caeAjuste_.CbteNro,
                                          s_.GLO_CAEComprobante);
        // The form keeps what was typed (and the instalments) for another try.
        restaurar();
        return;
    }
    if (alta) {
        GuardarImagenQR();
        ImprimirNota();
    }
    s_.GLO_Modo = ModoOperacion;
    s_.GLO_EditorVencimientos.reset();
    totalVencimientos_.clear();
    business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
    restaurar();
    if (!alta || LOC_SolounComprobante) {
        hide();
        return;
    }
    FPLICodigoCuenta.setText("0");
    Auxiliar.setFocus();
}

}  // namespace vouchers
