// The save of a note (SCMDGrabar): in mode "A" the checks, AFIP's authorisation of an electronic
// note, then the note's record saved by sales_adjustment/posting/GrabarAjusteVenta (every write, the
// kept CAE's release and the audit row in one transaction on Graba_conexion); after the commit the
// numbers drawn shown, the QR image in a short save of its own, the printing or mail and the form
// ready for the next note. In mode "B" the deletion, or only the unhooking of the exchange
// differences the note settled. A refused or failed save keeps the form as it was typed.
#include "documents/GrabacionComprobante.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/wsfe/CAEPendiente.h"
#include "treasury/library/Monedas.h"
#include "vouchers/GrabacionVenta.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"
#include "vouchers/sales_adjustment/posting/GrabarAjusteVenta.h"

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
    // Without its voucher book the note has no code, letter or numbering to be saved with: the number
    // could not be drawn and the save would fail inside its transaction.
    if (std::atoi(FPLISucursal.value().c_str()) == 0) return aviso(kSinSucursal, FPLISucursal);
    if (!talonarioCargado()) return aviso("Comprobante Inexistente", FPLISucursal);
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

// After the commit: the image into the QR row in a short save of its own.
void MFRMVentasAjustes::GuardarImagenQR() {
    documents::GuardarImagenQR(s_, *this, claveNota(), ArchivoQR);
}

bool MFRMVentasAjustes::GrabarNota() {
    const bool alta = ModoOperacion == "A";
    const sales_adjustment::AjusteVentaAGrabar a = ArmarAjusteVentaAGrabar();
    ArchivoQR = archivoQR(a.clave);
    sales_adjustment::NumerosAjusteVenta n;
    // The save puts the note's key into the session; a failed one gives back the key the form set up
    // (the note's code among it), so that the branch or the book can be typed again and saved.
    const business::ClaveDocumento antes = business::ClaveDeSesion(s_);
    const bool ok = sales_adjustment::GrabarAjusteVenta(s_, a, n);
    if (!ok) business::ClaveASesion(s_, antes);
    // The numbers the save draws are the form's only after a commit.
    if (ok && alta) mostrarNumeros(n);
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
