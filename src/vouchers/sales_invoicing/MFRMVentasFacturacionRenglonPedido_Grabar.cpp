// The save of a sales voucher (SCMDGrabar): in mode "A" the checks, AFIP's authorisation of a voucher
// on an electronic book, then every write, the kept CAE's release and the audit rows in one
// transaction on Graba_conexion; after the commit the QR image in a short save of its own, an "RP"
// remito's contract adjustments, the printing or mail and the freight voucher. In mode "B" the
// deletion with everything hanging from the voucher, or only the unhooking of its associated
// vouchers, from its record (ArmarFacturaVentaAGrabar, posting/GrabarFacturaVenta.h). A refused or
// failed save keeps the form as it was typed.
#include "business/BajasComprobantes.h"
#include "business/Monedas.h"
#include "business/ValidarControlesGeneral.h"
#include "documents/GrabacionComprobante.h"
#include "documents/wsfe/CAEPendiente.h"
#include "grain/services/ServiciosGranos.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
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
    sales_invoicing::FacturaVentaAGrabar f;
    f.modo = LOC_Modo;
    f.clave = claveNota();
    f.remito = esRemito();
    f.entradaSalidaRemito = s_.GLO_EntradaSalidaRemito;
    f.soloDesenganchar = LOC_SoloDesenganchar;
    f.remitirDesdePesadas = RemitirDesdePesadas;
    f.nombre = FTXTNombre.text();
    f.denominacion = FTXTComprobante.text();
    f.asientoSucursal = LOC_SucursalAsiento;
    f.asientoNumero = LOC_NumeroAsiento;
    f.asientoCostoSucursal = LOC_SucursalAsientoCosto;
    f.asientoCostoNumero = LOC_NumeroAsientoCosto;
    const ui::Grid& g = FSPRFacturaRenglon;
    const auto texto = [](const ui::Grid& grilla, int fila, int col) {
        return os::Trim(grilla.text(fila, col));
    };
    const auto entero = [&](int fila, int col) {
        return static_cast<std::int32_t>(NumeroTexto(g.value(fila, col)));
    };
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        sales_invoicing::RenglonFacturaVentaAGrabar r;
        r.pedidoTipo = texto(g, fila, RenColPedidoTipo);
        r.pedidoCodigo = texto(g, fila, RenColPedidoCodigo);
        r.pedidoLetra = texto(g, fila, RenColPedidoLetra);
        r.pedidoSucursal = entero(fila, RenColPedidoSucursal);
        r.pedidoNumero = entero(fila, RenColPedidoNumero);
        r.pedidoRenglon = entero(fila, RenColPedidoRenglon);
        r.fechaPedido = texto(g, fila, RenColFechaPedido);
        r.fechaImplementacion = texto(g, fila, RenColFechaImplementacion);
        r.cantidad = NumeroTexto(g.value(fila, RenColCantidad));
        f.renglones.push_back(r);
    }
    const ui::Grid& a = FSPRFacturaAplicacion;
    for (int fila = 1; fila <= a.maxRows(); ++fila)
        f.aplicaciones.push_back(
            {texto(a, fila, AplColTipoRM),
             static_cast<std::int32_t>(std::atol(a.value(fila, AplColIdentificacion).c_str()))});
    return f;
}

// The date-change row: the book follows the server's date and the voucher is dated otherwise.
bool MFRMVentasFacturacionRenglonPedido::GrabarAuditoriaCambioFecha() {
    const auto fila = static_cast<std::size_t>(s_.GLO_CodigoFechaTalonario);
    if (LOC_Modo != "A" || s_.GLO_CodigoFechaTalonario < 0 || fila >= s_.GLO_Fechas.size()) return true;
    const auto& libro = s_.GLO_Fechas[fila];
    if (!libro.FEH_SIGUEFECHASERVER.toBoolOr(false) || libro.FEH_FECHA.isNull()) return true;
    const business::ClaveDocumento k = claveNota();
    if (libro.FEH_FECHA.toDate().dateOnly() == k.Fecha.dateOnly()) return true;
    return documents::GrabarAuditoriaVoucher(s_,
                                             os::Trim(FPDTFecha.tag()) + " autorizó cambio fecha en " +
                                                 k.Codigo + " " + k.Letra + " " + std::to_string(k.Sucursal) +
                                                 "-" + std::to_string(k.Numero),
                                             FTXTComprobante.text(), "A");
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAuditoriaComprobante() {
    if (!GrabarAuditoriaCambioFecha()) return false;
    return documents::GrabarAuditoriaVoucher(
        s_, documents::InformacionAuditoria(claveNota(), FTXTNombre.text()), FTXTComprobante.text(), LOC_Modo,
        LOC_SucursalAsiento, LOC_NumeroAsiento);
}

bool MFRMVentasFacturacionRenglonPedido::GrabarComprobante() {
    const bool alta = LOC_Modo == "A";
    if (!alta) {
        sales_invoicing::NumerosFacturaVenta numeros;
        const bool ok = sales_invoicing::GrabarFacturaVenta(s_, ArmarFacturaVentaAGrabar(), numeros);
        s_.GLO_Respuesta = db::Value(ok);
        return ok;
    }
    const documents::EstadoAntesDeGrabar antes(FPLINumeroComprobante, LOC_SucursalAsiento, LOC_NumeroAsiento);
    const bool ok = documents::GrabarEnTransaccion(s_, [&] {
        tomarClaveGrabacion();
        bool ok = GrabarAltaComprobante(documents::ExisteArchivo(ArchivoQR));
        // The kept CAE goes with the voucher's rows, so that a rolled-back save keeps it for the retry.
        if (ok && caeFactura_.CbteNro != 0)
            ok = documents::BajaCAEPendiente(s_, caeFactura_.CbteTipo, caeFactura_.PtoVta,
                                             caeFactura_.CbteNro);
        return ok && GrabarAuditoriaComprobante();
    });
    if (ok)
        MostrarNumerosGrabados();
    else
        antes.Devolver();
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
    if (opcion == "P" || opcion == "S") ImprimirValeFlete(s_, reportes());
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
