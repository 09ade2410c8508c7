// What goes with a receipt besides its print: the certificates of the withholdings applied (printed,
// and numbered in their books for a new receipt), the PDFs of the receipt and its certificates in the
// mail folder, and the mail of those PDFs packed into one archive to the account's general contact.
#include "data/ParametrosGenerales.h"
#include "documents/CopiaCaratula.h"
#include "forms/Libreria.h"
#include "reports/ImprimirReporte.h"
#include "treasury/receipt/IEMFRMRecibos.h"

namespace treasury::receipt {

std::vector<documents::CertificadoRetencion> IEMFRMRecibos::CertificadosAplicados() {
    return documents::CertificadosAplicados({*this, SsprRetenciones, Tabla(solapa::Retenciones), s_});
}

std::string IEMFRMRecibos::NombreDocumentoRecibo() {
    // "RC" whatever the receipt's voucher type: the name its account's mails have always carried.
    return documents::NombreDocumento(data::ObtenerAbreviaturaZip(s_), "RC", SucursalRecibo, NumeroRecibo);
}

void IEMFRMRecibos::Impresiones_Retenciones() {
    const long opcion = McboImprime.listIndex() < 0 ? 1 : McboImprime.itemData(McboImprime.listIndex());
    const bool imprime = opcion == 2 || opcion == 3 || opcion == 6;
    // A failure stops the certificates there; those printed and the numbers recorded stay, and the
    // receipt's other outputs go on.
    try {
        for (const documents::CertificadoRetencion& c : CertificadosAplicados()) {
            if (imprime)
                documents::PedirReporteCertificado(s_, reportes(), SucursalRecibo, c, "I", caption());
            if (Action == 1 && c.numero > 0) documents::RegistrarNumeroCertificado(s_, SucursalRecibo, c);
        }
    } catch (const reports::ErrorReporte&) {
        // The report's own box said why.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "IEMFRMRecibos_Impresiones_Retenciones_");
    }
}

documents::DocumentoSalida IEMFRMRecibos::SalidaRecibo() {
    return {reportes(),           RutaPlantilla(NombreReporteRecibo()),
            TextoListadoRecibo(), NombreDocumentoRecibo(),
            SucursalRecibo,       CertificadosAplicados()};
}

void IEMFRMRecibos::ExportarPdf() {
    documents::SalidaConError(host(), "IEMFRMRecibos_ExportarPdf_", [&] {
        documents::ExportarPdfsDocumento(SalidaRecibo(), s_.GLO_Path + "\\Exportaciones\\Mails");
    });
}

void IEMFRMRecibos::MailDemanda() {
    documents::SalidaConError(host(), "IEMFRMRecibos_MailDemanda_", [&] {
        if (!documents::MailConfigurado(host(), s_)) return;
        const long cobranza =
            McboCobranzaa.listIndex() < 0 ? 0 : McboCobranzaa.itemData(McboCobranzaa.listIndex());
        documents::DestinoMailDocumento destino;
        destino.uen = documents::NumeroCopia(FintUenCuenta.value()).value_or(0);
        destino.cuenta = documents::NumeroCopia(FintCodigoCuenta.value()).value_or(0);
        // A receipt for a concept or a sundry one has no account to mail to.
        destino.conCuenta = cobranza != cobranza::ConceptosIngresos && cobranza != cobranza::Varios;
        destino.idContacto = "GENERAL";
        destino.comprobante = "Comprobante de Cobro";
        documents::MailDemandaDocumento(host(), s_, SalidaRecibo(), destino);
    });
}

}  // namespace treasury::receipt
