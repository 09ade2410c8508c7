#include "platform/net/Wslpg.h"

#include "platform/net/Base64.h"
#include "platform/os/Text.h"

#include <pugixml.hpp>

namespace net {

namespace wslpg {

namespace {

std::string el(const char* name, const std::string& inner) {
    return std::string("<") + name + ">" + inner + "</" + name + ">";
}
std::string text(const char* name, const std::string& value) {
    return el(name, os::xmlEscape(value));
}

[[noreturn]] void malformed(const std::string& what) {
    throw WsfeError(WsfeFailure::MalformedAnswer, "La respuesta de AFIP no se puede leer: " + what);
}

std::vector<Message> messages(const pugi::xml_node& list, const char* item) {
    std::vector<Message> out;
    for (const pugi::xml_node& m : childrenLocal(list, item))
        out.push_back({childText(m, "codigo"), childText(m, "descripcion")});
    return out;
}

std::string joined(const std::vector<Message>& list) {
    std::string out;
    for (const Message& m : list) {
        if (!out.empty()) out += "; ";
        out += m.codigo + " - " + m.descripcion;
    }
    return out;
}

}  // namespace

const char* operationName(PdfQuery query) {
    switch (query) {
        case PdfQuery::Settlement:
            return "liquidacionXCoeConsultar";
        case PdfQuery::SecondarySettlement:
            return "lsgConsultarXCoe";
        case PdfQuery::Adjustment:
            return "ajusteXCoeConsultar";
        case PdfQuery::Certification:
            return "cgConsultarXCoe";
    }
    return "";
}

std::string PdfAnswer::errorCode() const {
    if (!errors.empty()) return errors.front().codigo;
    return formatErrors.empty() ? std::string() : formatErrors.front().codigo;
}

std::string PdfAnswer::errorText() const {
    std::string a = joined(errors), b = joined(formatErrors);
    return a.empty() ? b : b.empty() ? a : a + "; " + b;
}

// The request element is the operation's, qualified; its children are not: auth, coe, pdf.
std::string pdfEnvelope(const wsfe::Auth& auth, PdfQuery query, const std::string& coe) {
    const std::string name = operationName(query);
    const std::string inner =
        el("auth", text("token", auth.token) + text("sign", auth.sign) + text("cuit", auth.cuit)) +
        text("coe", coe) + text("pdf", "S");
    return soapEnvelope("<wsl:" + name + " xmlns:wsl=\"" + kWslpgNamespace + "\">" + inner + "</wsl:" + name +
                        ">");
}

PdfAnswer parsePdfAnswer(const HttpResponse& response) {
    PdfAnswer a;
    a.httpStatus = response.status;
    pugi::xml_document doc;
    const bool isXml = !response.body.empty() && doc.load_buffer(response.body.data(), response.body.size());
    if (isXml) {
        if (auto fault = soapFault(doc)) {
            a.fault = *fault;
            return a;
        }
    }
    if (response.status != 200)
        throw WsfeError(WsfeFailure::Transport,
                        "El servicio de liquidaciones de granos de AFIP respondió con el error HTTP " +
                            std::to_string(response.status));
    if (!isXml) malformed("no es XML");
    const pugi::xml_node body = findLocal(doc, "Body");
    const pugi::xml_node result = body ? body.first_child() : pugi::xml_node();
    if (!result) malformed("falta la respuesta");
    a.errors = messages(findLocal(result, "errores"), "error");
    a.formatErrors = messages(findLocal(result, "erroresFormato"), "error");
    a.events = messages(findLocal(result, "eventos"), "evento");
    const std::string pdf(os::trimAsciiWhitespace(findLocal(result, "pdf").text().as_string()));
    if (!pdf.empty()) {
        auto decoded = base64Decode(pdf);
        if (!decoded) malformed("el pdf no es base64");
        a.pdf = std::move(*decoded);
    }
    return a;
}

}  // namespace wslpg

WslpgClient::WslpgClient(WslpgOptions options) : options_(std::move(options)), session_(options_.http) {}

void WslpgClient::setCopyFiles(std::string requestFile, std::string answerFile) {
    requestFile_ = std::move(requestFile);
    answerFile_ = std::move(answerFile);
}

HttpResponse WslpgClient::exchange(const char* operation, const std::string& envelope) {
    wsfe::writeMaskedCopy(requestFile_, envelope);
    HttpResponse response;
    try {
        response = session_.postSoap(options_.endpoint, std::string(kWslpgNamespace) + operation, envelope);
    } catch (const TransportError& e) {
        wsfe::writeMaskedCopy(answerFile_, "");  // no answer: the previous one must not pass for this one's
        throw wsfe::transportError(e);
    }
    wsfe::writeMaskedCopy(answerFile_, response.body);
    return response;
}

wslpg::PdfAnswer WslpgClient::pdfByCoe(const wsfe::Auth& auth, wslpg::PdfQuery query,
                                       const std::string& coe) {
    return wslpg::parsePdfAnswer(exchange(wslpg::operationName(query), wslpg::pdfEnvelope(auth, query, coe)));
}

}  // namespace net
