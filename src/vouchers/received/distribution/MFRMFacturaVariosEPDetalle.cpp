/*
 * Shows a modal dialog over the distribution lines of one voucher and reports how it was left.
 * MostrarDistribucionEP is the way in: it copies the request into the dialog's fields, blocks
 * while the dialog is up, and returns the state text found in it afterwards.
 */
#include "vouchers/received/distribution/MFRMFacturaVariosEPDetalle.h"

namespace vouchers {

MFRMFacturaVariosEPDetalle::MFRMFacturaVariosEPDetalle(data::Session& s,
                                                       std::vector<data::DistribucionEP>& lineas)
    : forms::Formulario(s.host, "MFRMFacturaVariosEPDetalle"), s_(s), lineas_(lineas) {
    setCaption("Gastos a Explotaciones Propias");
}

MFRMFacturaVariosEPDetalle::~MFRMFacturaVariosEPDetalle() = default;

void MFRMFacturaVariosEPDetalle::ScmdAgregarTabla_Click() {}
void MFRMFacturaVariosEPDetalle::ScmdBorrarTabla_Click() {}
void MFRMFacturaVariosEPDetalle::ScmdGrabar_Click() {}
// Leaves "S" as the outcome and only hides the form, so MostrarDistribucionEP can still read
// parestado from it.
void MFRMFacturaVariosEPDetalle::ScmdSalir_Click() {
    parestado = "S";
    hide();
}
void MFRMFacturaVariosEPDetalle::ScmdAyuCuenta_Click() {}
bool MFRMFacturaVariosEPDetalle::ValidarCampo(ui::Control&) {
    return true;
}
void MFRMFacturaVariosEPDetalle::BuscarConcepto() {}
int MFRMFacturaVariosEPDetalle::CargarAgrupaciones() {
    return 0;
}
void MFRMFacturaVariosEPDetalle::CalcularTotales() {}

std::string MostrarDistribucionEP(data::Session& s, std::vector<data::DistribucionEP>& lineas,
                                  const PedidoDistribucionEP& pedido) {
    MFRMFacturaVariosEPDetalle d(s, lineas);
    // The whole request has to be in place before showModal, which is where the dialog starts
    // running.
    d.Action = pedido.Action;
    d.primeractivacion = true;
    d.parClaseMovimiento = 0;
    d.parOrigenMovimiento = pedido.parOrigenMovimiento;
    d.parafectacion = pedido.parafectacion;
    d.parImputacion = pedido.parImputacion;
    d.FtxtImputacion.setText(pedido.ImputacionMostrada);
    d.parImporteADistribuir = pedido.parImporteADistribuir;
    d.parI = pedido.parI;
    d.ParComprobante = pedido.ParComprobante;
    d.parCuentaFC = pedido.parCuentaFC;
    d.showModal();
    // The state is copied out before unload, so the returned text does not depend on what
    // unloading does to the form.
    const std::string estado = d.parestado;
    d.unload();
    return estado;
}

}  // namespace vouchers
