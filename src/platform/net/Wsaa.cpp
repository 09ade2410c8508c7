/*
 * Turns a service name into a WSAA access ticket. A login builds a short-lived XML request from
 * the clock, has the credentials sign it, wraps the base64 signature in a SOAP envelope, posts it
 * and parses the answer into a ticket. Failures of signing, transport and content leave as
 * WsaaError, whose kind callers branch on: obtainTicket reads its store again only for
 * AlreadyAuthenticated. Building and parsing keep no state; the client remembers just the text of
 * its last exchange.
 */
#include "platform/net/Wsaa.h"

#include "platform/net/Base64.h"
#include "platform/net/Soap.h"
#include "platform/os/Text.h"

#include <pugixml.hpp>

namespace net {

namespace {

// Drops whitespace everywhere in the text, not only at its ends, so a token wrapped over lines,
// "abc\n  def", comes out as "abcdef". A missing parent or child gives "", which the caller treats
// like an empty element.
std::string textOf(const pugi::xml_node& root, const char* parent, const char* child) {
    pugi::xml_node p = findLocal(root, parent);
    pugi::xml_node c = p ? findLocal(p, child) : pugi::xml_node();
    std::string s = c.text().as_string();
    std::string out;
    for (char ch : s)
        if (ch != '\r' && ch != '\n' && ch != ' ' && ch != '\t') out += ch;
    return out;
}

// A clearer lead for the faults users meet; AFIP's own text and code always follow it.
const char* faultHint(const std::string& code) {
    if (code == "coe.alreadyAuthenticated")
        return "AFIP ya emitió un ticket de acceso vigente para este servicio";
    if (code == "cms.cert.expired") return "El certificado AFIP está vencido";
    if (code == "cms.cert.untrusted" || code == "cms.cert.invalid") return "AFIP no reconoce el certificado";
    if (code == "cms.sign.invalid") return "AFIP no acepta la firma del pedido de acceso";
    if (code == "coe.notAuthorized") return "El certificado no está autorizado para este servicio";
    // Null means no lead: the fault's own description then stands alone.
    return nullptr;
}

}  // namespace

LoginTicketRequest LoginTicketRequest::make(const std::string& service, TimePoint now,
                                            std::chrono::seconds leeway) {
    LoginTicketRequest r;
    // The cast keeps the low 32 bits of the clock's tick count, so the id wraps around, and two
    // requests made in the same tick carry the same id.
    r.uniqueId = static_cast<uint32_t>(now.time_since_epoch().count());
    // With the default leeway of 10 minutes, a request made at 12:00 runs from 11:50 to 12:10.
    // This window is the request's; the ticket's own times are read from the answer.
    r.generationTime = now - leeway;
    r.expirationTime = now + leeway;
    r.service = service;
    return r;
}

std::string LoginTicketRequest::toXml() const {
    // Times are written in UTC with the "-00:00" zone WSAA is known to accept.
    auto utc = [](TimePoint t) {
        // The last six characters are the zone, as in "+00:00". Only the label is replaced, so the
        // time before it must already be in UTC.
        std::string s = formatIsoTime(t);
        return s.substr(0, s.size() - 6) + "-00:00";
    };
    // The service is the one free text here and so the one part escaped; the id and the times hold
    // no markup characters.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<loginTicketRequest version=\"1.0\"><header><uniqueId>" +
           std::to_string(uniqueId) + "</uniqueId><generationTime>" + utc(generationTime) +
           "</generationTime><expirationTime>" + utc(expirationTime) + "</expirationTime></header><service>" +
           os::xmlEscape(service) + "</service></loginTicketRequest>";
}

std::string loginCmsEnvelope(const std::string& cmsBase64) {
    // The CMS goes in unescaped, which holds because the base64 alphabet has neither '<' nor '&'.
    // Other text would need escaping first.
    return soapEnvelope(std::string("<wsaa:loginCms xmlns:wsaa=\"") + kWsaaNamespace + "\"><wsaa:in0>" +
                        cmsBase64 + "</wsaa:in0></wsaa:loginCms>");
}

namespace {

constexpr const char* kLoginCms = "loginCms";

[[noreturn]] void unexpected(const std::string& detail) {
    throw WsaaError(WsaaFailure::MalformedAnswer, unexpectedShape(kLoginCms, detail));
}

}  // namespace

// Reads two documents, one inside the other: the SOAP answer, then the ticket that loginCmsReturn
// carries as text. A ticket is returned only once its fields are complete and its times pass the
// checks against now.
AccessTicket parseLoginCmsAnswer(const HttpResponse& response, const std::string& service, TimePoint now) {
    pugi::xml_document doc;
    const AnswerXml read = loadAnswer(doc, response.body);
    if (read == AnswerXml::TooDeep)
        unexpected("anida más de " + std::to_string(kMaxAnswerDepth) + " elementos");
    const bool isXml = read == AnswerXml::Xml;
    if (isXml) {
        // Looked for before the HTTP status, since SOAP services usually send faults with status
        // 500; the other order would lose the fault code and, with it, the AlreadyAuthenticated
        // kind.
        if (auto fault = soapFault(doc)) {
            std::string text = fault->describe();
            if (const char* hint = faultHint(fault->code)) text = std::string(hint) + ": " + text;
            WsaaFailure kind = fault->code == "coe.alreadyAuthenticated" ? WsaaFailure::AlreadyAuthenticated
                                                                         : WsaaFailure::Fault;
            throw WsaaError(kind, text, fault->code);
        }
    }
    // Comes before the XML check, so an HTML error page is reported by its HTTP status and not as
    // a malformed answer.
    if (response.status != 200)
        throw WsaaError(WsaaFailure::Transport,
                        "El servicio de autenticación de AFIP respondió con el error HTTP " +
                            std::to_string(response.status));
    if (!isXml)
        throw WsaaError(WsaaFailure::MalformedAnswer, "La respuesta de AFIP al inicio de sesión no es XML");

    pugi::xml_node ret = findLocal(doc, "loginCmsReturn");
    if (!ret)
        throw WsaaError(WsaaFailure::MalformedAnswer, "La respuesta de AFIP no contiene el ticket de acceso");
    // Reading the node as text undoes its XML escaping, which gives a document to be parsed on its
    // own.
    const std::string inner = ret.text().as_string();
    pugi::xml_document ticketDoc;
    const AnswerXml ticketRead = loadAnswer(ticketDoc, inner);
    if (ticketRead == AnswerXml::TooDeep)
        unexpected("el ticket de acceso anida más de " + std::to_string(kMaxAnswerDepth) + " elementos");
    if (ticketRead != AnswerXml::Xml)
        throw WsaaError(WsaaFailure::MalformedAnswer,
                        "El ticket de acceso recibido de AFIP no es XML válido");
    pugi::xml_node root = findLocal(ticketDoc, "loginTicketResponse");
    if (!root)
        throw WsaaError(WsaaFailure::MalformedAnswer, "El ticket de acceso recibido de AFIP está incompleto");

    AccessTicket t;
    // Taken from the caller, not from the answer; obtainTicket later compares it to decide whether
    // a stored ticket is of the service asked for.
    t.service = service;
    t.token = textOf(root, "credentials", "token");
    t.sign = textOf(root, "credentials", "sign");
    auto generation = parseIsoTime(textOf(root, "header", "generationTime"));
    auto expiration = parseIsoTime(textOf(root, "header", "expirationTime"));
    // Both times are dereferenced just below, so this check must stay ahead of them.
    if (t.token.empty() || t.sign.empty() || !generation || !expiration)
        throw WsaaError(WsaaFailure::MalformedAnswer,
                        "El ticket de acceso recibido de AFIP está incompleto (token, firma o vencimiento)");
    t.generationTime = *generation;
    t.expirationTime = *expiration;
    // A lifetime no ticket of WSAA has would be cached and reused for as long as it claims.
    // The times are told in Argentina's zone, as WSAA writes them.
    if (!t.plausibleLifetime())
        unexpected("el ticket de acceso generado el " + formatIsoTime(t.generationTime, -180) + " vence el " +
                   formatIsoTime(t.expirationTime, -180) + " (expirationTime)");
    // Dated in the future, it would pass every check of its lifetime until then, and be reused.
    if (!t.generatedBy(now))
        unexpected("el ticket de acceso se generó el " + formatIsoTime(t.generationTime, -180) +
                   ", después de la hora de esta computadora (" + formatIsoTime(now, -180) +
                   "); revise el reloj (generationTime)");
    // Expired already when it arrives, it would be stored and tried once for nothing: no call takes it.
    if (!t.validAt(now))
        unexpected("el ticket de acceso vence el " + formatIsoTime(t.expirationTime, -180) +
                   ", antes de la hora de esta computadora (" + formatIsoTime(now, -180) +
                   ") en que se pidió; revise el reloj (expirationTime)");
    return t;
}

WsaaClient::WsaaClient(const Credentials& credentials, WsaaOptions options, ClockFn clock)
    : credentials_(credentials), options_(std::move(options)), clock_(std::move(clock)) {
    options_.http = withAfipTls(options_.http, options_.endpoint);
}

// Signing comes before the copies are touched: when it fails, lastRequest and lastAnswer still
// show the previous exchange.
AccessTicket WsaaClient::login(const std::string& service) {
    const TimePoint now = clock_();
    LoginTicketRequest tra = LoginTicketRequest::make(service, now, options_.requestLeeway);
    std::string cms;
    try {
        cms = base64Encode(credentials_.signCms(tra.toXml()));
    } catch (const CredentialsError& e) {
        throw WsaaError(WsaaFailure::Credentials, e.what(), {}, e.detail());
    }
    lastRequest_ = loginCmsEnvelope(cms);
    // Emptied before posting, so that after a transport failure the new request is not paired with
    // an older answer.
    lastAnswer_.clear();
    HttpResponse response;
    try {
        response = postSoap(options_.endpoint, "", lastRequest_, options_.http);
    } catch (const TransportError& e) {
        // Stays as it is for TransportFailure::Other.
        WsaaFailure kind = WsaaFailure::Transport;
        switch (e.failure()) {
            case TransportFailure::Unreachable:
                kind = WsaaFailure::Unreachable;
                break;
            case TransportFailure::Timeout:
                kind = WsaaFailure::Timeout;
                break;
            case TransportFailure::Tls:
                kind = WsaaFailure::Tls;
                break;
            case TransportFailure::TooLarge:
                kind = WsaaFailure::MalformedAnswer;  // it came, and it is no answer of WSAA's
                break;
            case TransportFailure::Other:
                break;
        }
        throw WsaaError(kind, e.what(), {}, e.detail());
    }
    // Kept before parsing, so an answer that the parser refuses can still be read through
    // lastAnswer.
    lastAnswer_ = response.body;
    // The clock is read again because the exchange takes time: against the time before it, a
    // ticket generated meanwhile could seem dated in the future.
    return parseLoginCmsAnswer(response, service, clock_());
}

}  // namespace net
