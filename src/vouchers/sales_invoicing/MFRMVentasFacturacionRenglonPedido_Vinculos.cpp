// The links a new voucher leaves inside its save on the order lines, remito lines, freight vouchers
// and earlier vouchers it settles, through the writers the purchase voucher shares
// (vouchers/VinculosPedido.h).
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

namespace vouchers {
namespace {

constexpr int kTabComprobantes = 3;

}  // namespace

DocumentoVinculos MFRMVentasFacturacionRenglonPedido::documentoVinculos() const {
    DocumentoVinculos d;
    d.Modo = LOC_Modo;
    d.Remito = esRemito();
    return d;
}

bool MFRMVentasFacturacionRenglonPedido::ModiFacturaPedido(std::int16_t& fila) {
    return vouchers::ModiFacturaPedido(s_, FSPRFacturaRenglon, fila, LOC_Modo);
}

bool MFRMVentasFacturacionRenglonPedido::ModiRemitoPedido(std::int16_t& fila) {
    return vouchers::ModiRemitoPedido(s_, FSPRFacturaRenglon, fila, LOC_Modo);
}

bool MFRMVentasFacturacionRenglonPedido::GrabarModiValesNC(std::int16_t& fila) {
    return vouchers::GrabarModiValesNC(s_, FSPRFacturaRenglon, fila, LOC_Modo);
}

bool MFRMVentasFacturacionRenglonPedido::AltaApliFacVtaRemito(std::int16_t& fila, std::int32_t& renglon,
                                                              double& cantidad) {
    return vouchers::AltaApliFacVtaRemito(s_, FSPRFacturaAplicacion, fila, renglon, cantidad,
                                          documentoVinculos());
}

bool MFRMVentasFacturacionRenglonPedido::ModiApliFacVtaRemito(std::int16_t&, std::int32_t& renglon,
                                                              double& cantidad, double& pendiente,
                                                              std::int32_t& identificacion,
                                                              std::string& tipoVinculado,
                                                              std::string& tipoCanje) {
    return documents::ModiApliFacVtaRemito(s_, renglon, cantidad, pendiente, identificacion, tipoVinculado,
                                           tipoCanje, documentoVinculos());
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaAplicacionComprobante(int fila) {
    return vouchers::GrabarAltaAplicacionComprobante(s_, FSPRAplicacionComprobantes, fila);
}

// The application rows of the input articles, then the applied vouchers when their tab shows.
bool MFRMVentasFacturacionRenglonPedido::GrabarAltaAplicaciones() {
    if (!GrabarAplicacionesPedido(s_, FSPRFacturaRenglon, FSPRFacturaAplicacion, documentoVinculos()))
        return false;
    return !Stabsolapas.tabVisible(kTabComprobantes) ||
           GrabarComprobantesAplicados(s_, FSPRAplicacionComprobantes);
}

}  // namespace vouchers
