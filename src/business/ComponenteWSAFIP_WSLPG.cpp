// The grain documents' PDFs and the grain certifications of the AFIP component, on AFIP's WSLPG.
#include "business/TicketAccesoAFIP.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <limits>
#include <system_error>

namespace business {

namespace {

// The service matters only for a settlement, where "LSG" selects the secondary kind; adjustments
// and certifications are decided by `consulta` alone.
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

// Asks for the PDF of a COE and writes it to ArchivoPDF. True means the file holds this answer's
// document; on failure the reason is in textoErrorPdf_, in errorPdf_, or in both.
bool ComponenteWSAFIP::ConsultarPdf(const std::string& servicio, ConsultaPdf consulta,
                                    const std::string& coe) {
    errorPdf_.clear();
    textoErrorPdf_.clear();
    std::error_code ec;
    // The error_code form does not throw, so a file that isn't there yet is no obstacle.
    std::filesystem::remove(ArchivoPDF, ec);  // an earlier copy must not pass for this answer's
    const net::AccessTicket* t = Ticket(servicio);
    if (!t || t->token.empty() || t->sign.empty()) {
        textoErrorPdf_ = "No hay ticket de acceso de AFIP para el servicio " + servicio;
        return false;
    }
    std::string cuit = cuit_;
    std::erase_if(cuit, [](unsigned char c) { return !std::isdigit(c); });
    if (!wslpg_) wslpg_ = std::make_unique<net::WslpgClient>(configuracion_.wslpg);
    // The client is shared with the certification exchanges, which set copy files on it; without
    // this reset their paths would still apply here.
    wslpg_->setCopyFiles({}, {});  // the PDF queries leave no copies
    const net::wslpg::PdfAnswer r =
        wslpg_->pdfByCoe({t->token, t->sign, cuit}, consultaWslpg(servicio, consulta), coe);
    if (r.fault) {
        textoErrorPdf_ =
            r.fault->message.empty() ? r.fault->describe() : r.fault->code + " - " + r.fault->message;
        return false;
    }
    errorPdf_ = r.errorCode();
    textoErrorPdf_ = r.errorText();
    // A code or a text alone is enough to refuse the answer, even if it also brought a PDF.
    if (!errorPdf_.empty() || !textoErrorPdf_.empty()) return false;
    if (r.pdf.empty()) {
        textoErrorPdf_ = "AFIP no devolvió el PDF del COE " + coe;
        return false;
    }
    try {
        // Failing to write is turned into an error text, so the caller gets false instead of an
        // exception.
        os::writeFileAtomic(ArchivoPDF, r.pdf);
    } catch (const std::exception& e) {
        textoErrorPdf_ = "No se pudo escribir " + ArchivoPDF + ": " + e.what();
        return false;
    }
    return true;
}

}  // namespace business

namespace business {

namespace {

constexpr const char* kItemCantidad = "itemcantidad";

std::string minusculas(std::string t) {
    // The cast to unsigned char is required: tolower is undefined for the negative values that
    // accented letters can have in a plain char.
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

}  // namespace

// Loads one certification field, or empties everything loaded when the name is LIMPIAR. Problems
// do not stop the loading: they accumulate in textoError_, separated by carriage returns, and
// later keep the certification from being sent.
void ComponenteWSAFIP::CargarCampoCG(const std::string& campo, const std::string& valor, int indice) {
    if (os::equalsNoCase(campo, "LIMPIAR")) {
        camposCG_.clear();
        omitidosCG_.clear();
        textoError_.clear();
        return;
    }
    const std::string nombre = minusculas(campo);
    // Names that end in this suffix, with something before it, are accepted and ignored: they
    // cause no error and nothing is stored.
    if (nombre.size() > std::string(kItemCantidad).size() && nombre.ends_with(kItemCantidad)) return;
    if (const std::string path = net::wslpg::certificationPath(campo); !path.empty()) {
        std::string problema;  // a value that does not convert is refused when it is loaded
        // A trial conversion of this field alone; the elements are discarded, and only the problem
        // text matters.
        net::wslpg::certificationElements({{path, indice, valor}}, problema);
        if (!problema.empty()) {
            textoError_ += (textoError_.empty() ? "" : "\r") + problema;
            return;
        }
        camposCG_.push_back({path, indice, valor});
        return;
    }
    // The "no" suffix is tried only after the full name failed, so a real field that ends in "no"
    // is still loaded as a value.
    if (nombre.ends_with("no")) {
        if (const std::string path = net::wslpg::certificationPath(campo.substr(0, campo.size() - 2));
            !path.empty()) {
            // The flag belongs to one path and index. "t" omits that field and any other value
            // includes it again; as the flag is consulted only when the elements are built, it may
            // be loaded before or after the value.
            omitidosCG_[{path, indice}] = os::equalsNoCase(os::Trim(valor), "t");
            return;
        }
    }
    textoError_ +=
        (textoError_.empty() ? "" : "\r") + ("El campo " + campo + " no es de la certificación de AFIP");
}

// The loaded fields below `raiz` ("" = all), the flagged ones left out, as AFIP's elements; a field
// that does not convert leaves TextoError set.
std::vector<net::wslpg::Element> ComponenteWSAFIP::elementosCG(const char* raiz) {
    std::vector<net::wslpg::Field> campos;
    for (const net::wslpg::Field& f : camposCG_) {
        auto o = omitidosCG_.find({f.path, f.index});
        if (o != omitidosCG_.end() && o->second) continue;
        // The slash keeps a longer name that merely starts with `raiz` from matching: "primaria"
        // takes "primaria/x" but not "primarias/x".
        if (*raiz && !f.path.starts_with(std::string(raiz) + "/")) continue;
        campos.push_back(f);
    }
    std::string problema;
    auto elementos = net::wslpg::certificationElements(campos, problema);
    if (!problema.empty()) textoError_ += (textoError_.empty() ? "" : "\r") + problema;
    return elementos;
}

// Runs one certification call with the ticket and client prepared, after clearing the previous
// answer. True means that AFIP answered without a fault; the answer may still list errors, so
// callers have to look at erroresCG_ too.
template <class Llamada>
bool ComponenteWSAFIP::intercambioCG(Llamada llamada) {
    respuestaCG_ = {};
    erroresCG_.clear();
    detalleCG_.clear();
    perdidaCG_ = false;
    const net::AccessTicket* t = Ticket("CG");
    if (!t || t->token.empty() || t->sign.empty()) {
        erroresCG_.push_back({"", "No hay ticket de acceso de AFIP para el servicio CG"});
        return false;
    }
    std::string cuit = cuit_;
    std::erase_if(cuit, [](unsigned char c) { return !std::isdigit(c); });
    if (!wslpg_) wslpg_ = std::make_unique<net::WslpgClient>(configuracion_.wslpg);
    wslpg_->setCopyFiles(ArchivoCopiaPedido, ArchivoCopiaRespuesta);
    try {
        respuestaCG_ = llamada(*wslpg_, net::wsfe::Auth{t->token, t->sign, cuit});
    } catch (const net::WsfeError& e) {
        // Set only here, which separates an exchange of unknown outcome from a missing ticket or a
        // fault, where the flag stays false.
        perdidaCG_ = true;  // lost or unreadable: AFIP may have processed it
        erroresCG_.push_back({"", e.what()});
        detalleCG_ = e.detail();
        return false;
    }
    if (respuestaCG_.fault) {
        const net::SoapFault& f = *respuestaCG_.fault;
        erroresCG_.push_back({f.code, f.message.empty() ? f.describe() : f.message});
        return false;
    }
    erroresCG_ = respuestaCG_.allErrors();
    return true;
}

std::int32_t ComponenteWSAFIP::UltimoNroOrdenCG(const std::string& ptoEmision) {
    if (!intercambioCG(
            [&](net::WslpgClient& c, const net::wsfe::Auth& a) { return c.lastOrderNumber(a, ptoEmision); }))
        return 0;
    const std::string n(os::Trim(respuestaCG_.field("nroOrden")));
    // An answer without a number counts as 0, so the caller's next order number is 1.
    if (n.empty()) return 0;
    // Digits only, and room for the next number, which the caller takes as this one + 1.
    std::int32_t numero = 0;
    const auto [fin, ec] = std::from_chars(n.data(), n.data() + n.size(), numero);
    // from_chars stops at the first character it can't use, so "12a" yields 12 without an error;
    // comparing `fin` with the end of the text is what rejects it.
    if (ec != std::errc() || fin != n.data() + n.size() || numero < 0 ||
        numero == std::numeric_limits<std::int32_t>::max()) {
        erroresCG_.push_back(
            {"", "La respuesta de AFIP a cgConsultarUltimoNroOrden no se puede leer: nroOrden = \"" +
                     net::quotedValue(n) + "\" no es un número de orden"});
        return 0;
    }
    return numero;
}

bool ComponenteWSAFIP::AutorizarCG() {
    const auto certificado = elementosCG("");
    // textoError_ also holds what CargarCampoCG refused earlier, so one bad field blocks the
    // sending until the text is cleared, as LIMPIAR does.
    if (!textoError_.empty()) return false;  // never sent with a field that did not load
    return intercambioCG(
        [&](net::WslpgClient& c, const net::wsfe::Auth& a) { return c.authorise(a, certificado); });
}

std::string ComponenteWSAFIP::CoeCG() const {
    return respuestaCG_.field("autorizacion/coe");
}

void ComponenteWSAFIP::ConsultarXNroOrdenCG(const std::string& ptoEmision, const std::string& nroOrden) {
    intercambioCG([&](net::WslpgClient& c, const net::wsfe::Auth& a) {
        return c.queryByOrderNumber(a, ptoEmision, nroOrden);
    });
}

// Accepts dots as separators, so "autorizacion.coe" finds "autorizacion/coe". Case is ignored and
// the first match wins; an unknown field gives an empty text.
std::string ComponenteWSAFIP::CampoRespuestaCG(const std::string& campo) const {
    std::string path = campo;
    std::replace(path.begin(), path.end(), '.', '/');
    for (const auto& [clave, valor] : respuestaCG_.fields)
        if (os::equalsNoCase(clave, path)) return valor;
    return {};
}

std::string ComponenteWSAFIP::SolicitarAnulacionCG(const std::string& coe) {
    intercambioCG(
        [&](net::WslpgClient& c, const net::wsfe::Auth& a) { return c.requestCancellation(a, coe); });
    // The exchange cleared the previous answer, so a failed request can't return an earlier
    // certificate's state.
    return respuestaCG_.field("estadoCertificado");
}

// Sends only the "calidad" elements found directly under the loaded "primaria" fields; anything
// else loaded there is left out of the report.
bool ComponenteWSAFIP::InformarCalidadCG(const std::string& coe) {
    std::vector<net::wslpg::Element> calidad;
    for (net::wslpg::Element& e : elementosCG("primaria"))
        for (net::wslpg::Element& c : e.children)
            if (c.name == "calidad") calidad.push_back(std::move(c));
    if (!textoError_.empty()) return false;
    return intercambioCG(
        [&](net::WslpgClient& c, const net::wsfe::Auth& a) { return c.reportQuality(a, coe, calidad); });
}

std::string ComponenteWSAFIP::MensajeErrorCG() const {
    return erroresCG_.empty() ? std::string() : erroresCG_.back().descripcion;
}

// The last error's, as the message is: an answer whose last error is "already requested" reads so.
std::string ComponenteWSAFIP::CodigoErrorCG() const {
    return erroresCG_.empty() ? std::string() : erroresCG_.back().codigo;
}

}  // namespace business
