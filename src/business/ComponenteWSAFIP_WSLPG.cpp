// The grain documents' PDFs of the AFIP component, on AFIP's WSLPG.
#include "business/TicketAccesoAFIP.h"
#include "platform/os/Files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace business {

namespace {

net::wslpg::PdfQuery consultaWslpg(const std::string& servicio, ComponenteWSAFIP::ConsultaPdf consulta) {
    switch (consulta) {
        case ComponenteWSAFIP::ConsultaPdf::Ajuste:
            return net::wslpg::PdfQuery::Adjustment;
        case ComponenteWSAFIP::ConsultaPdf::Certificacion:
            return net::wslpg::PdfQuery::Certification;
        case ComponenteWSAFIP::ConsultaPdf::Liquidacion:
            break;
    }
    return servicio == "LSG" ? net::wslpg::PdfQuery::SecondarySettlement : net::wslpg::PdfQuery::Settlement;
}

}  // namespace

bool ComponenteWSAFIP::ConsultarPdf(const std::string& servicio, ConsultaPdf consulta,
                                    const std::string& coe) {
    errorPdf_.clear();
    textoErrorPdf_.clear();
    std::error_code ec;
    std::filesystem::remove(ArchivoPDF, ec);  // an earlier copy must not pass for this answer's
    const net::AccessTicket* t = Ticket(servicio);
    if (!t || t->token.empty() || t->sign.empty()) {
        textoErrorPdf_ = "No hay ticket de acceso de AFIP para el servicio " + servicio;
        return false;
    }
    std::string cuit = cuit_;
    std::erase_if(cuit, [](unsigned char c) { return !std::isdigit(c); });
    if (!wslpg_) wslpg_ = std::make_unique<net::WslpgClient>(configuracion_.wslpg);
    const net::wslpg::PdfAnswer r =
        wslpg_->pdfByCoe({t->token, t->sign, cuit}, consultaWslpg(servicio, consulta), coe);
    if (r.fault) {
        textoErrorPdf_ = r.fault->code + " - " + r.fault->message;
        return false;
    }
    errorPdf_ = r.errorCode();
    textoErrorPdf_ = r.errorText();
    if (!errorPdf_.empty() || !textoErrorPdf_.empty()) return false;
    if (r.pdf.empty()) {
        textoErrorPdf_ = "AFIP no devolvió el PDF del COE " + coe;
        return false;
    }
    try {
        os::writeFileAtomic(ArchivoPDF, r.pdf);
    } catch (const std::exception& e) {
        textoErrorPdf_ = "No se pudo escribir " + ArchivoPDF + ": " + e.what();
        return false;
    }
    return true;
}

}  // namespace business
