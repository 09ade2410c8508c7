// What goes with a payment order besides its print: the certificate of each withholding applied
// (printed with its code's copies and, right after a new order's save, numbered in its book, or one
// of them previewed), the PDFs of the order and its certificates in the mail folder, and the mail of
// those PDFs packed into one archive to the supplier's payment contact.
#include "data/ParametrosGenerales.h"
#include "documents/CopiaCaratula.h"
#include "documents/GrillaRetenciones.h"
#include "forms/Libreria.h"
#include "reports/ImprimirReporte.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <algorithm>

namespace treasury::payment_order {

namespace {

// The regimes that have a certificate; a withholding of any other prints none.
bool tieneCertificado(const std::string& codigo) {
    return codigo == "B4396" || codigo == "G2784" || codigo == "I18";
}

}  // namespace

void IEMFRMOrdenesPago::ConectarCertificados() {
    Impresiones_Retenciones = [this] { ImprimirCertificados(); };
    Visualizar_Retenciones = [this] { VisualizarCertificado(); };
    SalidaPdf = [this] { ExportarPdf(); };
    SalidaMail = [this] { MailDemanda(); };
    ImprimirChequesPropios = [this] { ImprimirChequesChequeras(); };
}

std::vector<documents::CertificadoRetencion> IEMFRMOrdenesPago::CertificadosOrdenPago() {
    std::vector<documents::CertificadoRetencion> c =
        documents::CertificadosAplicados({*this, SsprRetenciones, Tabla(subarea::Retenciones), s_});
    c.erase(std::remove_if(c.begin(), c.end(), [](const auto& x) { return !tieneCertificado(x.codigo); }),
            c.end());
    return c;
}

void IEMFRMOrdenesPago::ImprimirCertificados() {
    // A failure stops the certificates there; those printed and the numbers recorded stay, and the
    // order's other outputs go on.
    try {
        for (const documents::CertificadoRetencion& c : CertificadosOrdenPago()) {
            documents::PedirReporteCertificado(s_, reportes(), SucursalOrdenPago, c, "I", caption());
            if (Action == 1 && c.numero > 0) documents::RegistrarNumeroCertificado(s_, SucursalOrdenPago, c);
        }
    } catch (const reports::ErrorReporte&) {
        // The report's own box said why.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "IEMFRMOrdenesPago_Impresiones_Retenciones_");
    }
}

void IEMFRMOrdenesPago::VisualizarCertificado() {
    try {
        const int fila = SsprRetenciones.activeRow();
        for (const documents::CertificadoRetencion& c : CertificadosOrdenPago())
            if (c.fila == fila)
                documents::PedirReporteCertificado(s_, reportes(), SucursalOrdenPago, c, "P", caption());
    } catch (const reports::ErrorReporte&) {
        // The report's own box said why.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "IEMFRMOrdenesPago_Visualizar_Retenciones_");
    }
}

documents::DocumentoSalida IEMFRMOrdenesPago::SalidaOrdenPago() {
    return {
        reportes(),
        documents::RutaReporteCaratula(reportes(), "OrdenPago.rpt"),
        documents::TextoListadoCaratula(reportes(), SucursalOrdenPago, NumeroCaratula),
        documents::NombreDocumento(data::ObtenerAbreviaturaZip(s_), "OP", SucursalOrdenPago, NumeroOrdenPago),
        SucursalOrdenPago,
        CertificadosOrdenPago()};
}

void IEMFRMOrdenesPago::ExportarPdf() {
    documents::SalidaConError(host(), "IEMFRMOrdenesPago_ExportarPdf_", [&] {
        documents::ExportarPdfsDocumento(SalidaOrdenPago(), s_.GLO_Path + "\\Exportaciones\\Mails");
    });
}

void IEMFRMOrdenesPago::MailDemanda() {
    documents::SalidaConError(host(), "IEMFRMOrdenesPago_MailDemanda_", [&] {
        if (!documents::MailConfigurado(host(), s_)) return;
        documents::DestinoMailDocumento destino;
        destino.uen = documents::NumeroCopia(FintUenCuenta.value()).value_or(0);
        destino.cuenta = documents::NumeroCopia(FintCodigoCuenta.value()).value_or(0);
        destino.idContacto = "PAGO_PROVEEDOR";
        destino.comprobante = "Comprobante de Pago";
        documents::MailDemandaDocumento(host(), s_, SalidaOrdenPago(), destino);
    });
}

}  // namespace treasury::payment_order
