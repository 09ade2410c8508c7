// The save of a sales voucher (SCMDGrabar): in mode "A" the checks and AFIP's authorisation of a
// voucher on an electronic book before the transaction, then the voucher's record
// (ArmarFacturaVentaAGrabar) saved by posting/GrabarFacturaVenta: every write, the kept CAE's release
// and the audit rows in one transaction; after the commit the numbers drawn shown, the QR image in a
// short save of its own, an "RP" remito's contract adjustments, the printing or mail and the freight
// voucher. In mode "B" the deletion with everything hanging from the voucher, or only the unhooking of
// its associated vouchers, from the same record. A refused or failed save keeps the form as it was
// typed.
#include "business/BajasComprobantes.h"
#include "business/Monedas.h"
#include "business/ValidarControlesGeneral.h"
#include "documents/GrabacionComprobante.h"
#include "documents/wsfe/CAEPendiente.h"
#include "grain/services/ServiciosGranos.h"
#include "platform/os/Text.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"

#include <cstdlib>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";

// The remito's direction by its code; any other code keeps the one the session holds.
void direccionRemito(data::Session& s, const std::string& codigo) {
    if (codigo == "RP" || codigo == "RN") s.GLO_EntradaSalidaRemito = "S";
    if (codigo == "PP") s.GLO_EntradaSalidaRemito = "E";
}

}  // namespace

bool MFRMVentasFacturacionRenglonPedido::ValidarGrabacion() {
    return VerificoAltaFactura();
}

bool MFRMVentasFacturacionRenglonPedido::VerificarTalonarioElectronico() {
    return AjustarTipoComprobanteElectronico();
}

// The document key from the form into the session, and the QR image's name.
void MFRMVentasFacturacionRenglonPedido::tomarClaveGrabacion() {
    if (esRemito()) direccionRemito(s_, os::Trim(FTXTCodigoComprobante.text()));
    tomarClaveFormulario();
    ArchivoQR = s_.GLO_PathWSFE + "\\QR_" + s_.GLO_CuitEmpresa + "_" + s_.GLO_TipoComprobante +
                documents::ConCeros(s_.GLO_SucursalComprobante, 4) +
                documents::ConCeros(s_.GLO_NumeroComprobante, 8) + ".jpg";
}

sales_invoicing::FacturaVentaAGrabar MFRMVentasFacturacionRenglonPedido::ArmarFacturaVentaAGrabar() {
    tomarClaveGrabacion();
    return registroFactura();
}

bool MFRMVentasFacturacionRenglonPedido::GrabarComprobante() {
    sales_invoicing::NumerosFacturaVenta numeros;
    const bool ok = sales_invoicing::GrabarFacturaVenta(s_, ArmarFacturaVentaAGrabar(), numeros);
    // The numbers drawn reach the form only once committed: a failed save leaves it as typed.
    if (ok && LOC_Modo == "A") {
        NumerosGrabados = numeros;
        // The session keeps the last freight voucher written, as it always has: only a committed one.
        if (numeros.vale.numero != 0) {
            s_.GLO_UenValeFlete = numeros.vale.uen;
            s_.GLO_NumeroValeFlete = numeros.vale.numero;
        }
        LOC_SucursalAsiento = numeros.asientoSucursal;
        LOC_NumeroAsiento = numeros.asientoNumero;
        MostrarNumerosGrabados();
    }
    s_.GLO_Respuesta = db::Value(ok);
    return ok;
}

// After the commit: the image into the QR row in a short save of its own.
void MFRMVentasFacturacionRenglonPedido::GuardarImagenQR() {
    documents::GuardarImagenQR(s_, *this, claveNota(), ArchivoQR);
}

void MFRMVentasFacturacionRenglonPedido::ImprimirValeFleteFactura() {
    if (!RemitirDesdePesadas || LOC_RsPesada.eof() || !LOC_RsPesada["PES_FLETE"].toBoolOr(false)) return;
    const std::string opcion = os::Trim(s_.GLO_ImprimeValeFlete);
    if (opcion == "P" &&
        host().msgBox("¿ Desea Imprimir el Vale de Flete ?", ui::msg::YesNo + ui::msg::Exclamation,
                      "Advertencia") != ui::MsgResult::Yes)
        return;
    if (opcion == "P" || opcion == "S") ImprimirValeFlete(s_, reportes(), NumerosGrabados.vale);
}

bool MFRMVentasFacturacionRenglonPedido::AutorizarComprobante() {
    caeFactura_ = CAEFactura{};
    if (!VerificarTalonarioElectronico() || !SolicitarCAEFactura()) return false;
    caeFactura_ = {s_.GLO_DocContableAFIP, sucursal(),
                   static_cast<std::int32_t>(std::atol(FPLINumeroComprobante.value().c_str()))};
    return true;
}

void MFRMVentasFacturacionRenglonPedido::SCMDGrabar_Click() {
    SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    auto restaurar = [&] {
        SCMDGrabar.setEnabled(true);
        setMousePointer(ui::MousePointer::Default);
    };
    const bool alta = LOC_Modo == "A";
    caeFactura_ = CAEFactura{};
    if (alta) {
        if (!ValidarGrabacion() || (s_.GLO_TipoTalonario == 3 && !AltaxAFIP && !AutorizarComprobante())) {
            restaurar();
            return;
        }
    } else {
        const char* pregunta = LOC_SoloDesenganchar ? "Está seguro que desea desenganchar el comprobante..?"
                                                    : "Está seguro que desea borrar el comprobante..?";
        if (host().msgBox(pregunta, ui::msg::YesNo + ui::msg::Question + ui::msg::DefaultButton2,
                          kAtencion) != ui::MsgResult::Yes) {
            restaurar();
            return;
        }
        tomarClaveGrabacion();
        // Later applied vouchers or SENASA transactions left open: nothing changes and the opener reads
        // a refusal, not a stale answer.
        const bool refusada =
            business::VerificarAplicacionesPosteriores(s_, claveNota(),
                                                       [](const std::string&, const std::string& codigo) {
                                                           return business::ObtenerClaseRemito(codigo);
                                                       }) ||
            (esRemito() && !grain::CancelarTransaccionesSenasa(s_));
        if (refusada) {
            s_.GLO_Respuesta = db::Value(false);
            s_.GLO_Modo = LOC_Modo;
            restaurar();
            hide();
            return;
        }
    }
    if (!GrabarComprobante()) {
        if (caeFactura_.CbteNro != 0)
            documents::AvisarCAESinGrabar(host(), caeFactura_.PtoVta, caeFactura_.CbteNro,
                                          s_.GLO_CAEComprobante);
        // The form keeps what was typed (the authorised number and CAE included) for another try.
        restaurar();
        return;
    }
    bool ok = true;
    if (alta) {
        GuardarImagenQR();
        if (esRemito() && os::Trim(FTXTCodigoComprobante.text()) == "RP") ok = ProcesarOOPPyMQL();
        ImprimirComprobante();
        ImprimirValeFleteFactura();
    }
    s_.GLO_Respuesta = db::Value(ok);
    s_.GLO_Modo = LOC_Modo;
    LOC_SoloDesenganchar = false;
    s_.GLO_EditorVencimientos.reset();
    business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
    restaurar();
    hide();
}

}  // namespace vouchers
