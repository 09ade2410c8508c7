/*
 * Plays the server side of a WSAA login: it reads one HTTP request per connection, verifies the
 * signed CMS inside it and answers with a ticket or a SOAP fault. handle() does the transport work
 * and the modes that never look at the login; answer() does the login itself and returns the SOAP
 * text, from which handle() then picks the HTTP status. What is remembered between requests is the
 * last request's parts and one ticket per service, guarded by mutex_, while the counters and the
 * mode are atomics.
 */
#include "support/FakeWsaa.h"

#include "platform/net/Base64.h"
#include "platform/net/Soap.h"
#include "platform/net/Wsaa.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <cctype>
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <pugixml.hpp>

namespace testnet {

namespace {

std::string httpAnswer(int status, const std::string& reason, const std::string& body,
                       const std::string& type = "text/xml;charset=utf-8") {
    // Content-Length counts the bytes of body, and the connection is announced as closing because
    // handle() serves a single request and returns.
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

std::string envelope(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
           "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><soapenv:Body>" +
           body + "</soapenv:Body></soapenv:Envelope>";
}

std::string fault(const std::string& code, const std::string& text) {
    // Only text is escaped. The code goes in as it is, so it has to be a plain name: "cms.bad"
    // becomes "ns1:cms.bad".
    return envelope("<soapenv:Fault><faultcode xmlns:ns1=\"http://xml.apache.org/axis/\">ns1:" + code +
                    "</faultcode><faultstring>" + os::xmlEscape(text) +
                    "</faultstring><detail><ns2:exceptionName xmlns:ns2=\"http://xml.apache.org/axis/\">"
                    "gov.afip.desein.dvadac.sua.view.wsaa.LoginFault</ns2:exceptionName></detail>"
                    "</soapenv:Fault>");
}

std::string lower(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

// The CA, the clock and the TLS context are kept as pointers or a reference, not copied, so the
// caller must keep them alive as long as this object.
FakeWsaa::FakeWsaa(const X509* trustedCa, const FakeClock& clock, SSL_CTX* tls)
    : ca_(trustedCa), tls_(tls), clock_(clock), server_([this](Connection& c) { handle(c); }) {}

std::string FakeWsaa::lastService() const {
    std::lock_guard lock(mutex_);
    return lastService_;
}
std::string FakeWsaa::lastSoapAction() const {
    std::lock_guard lock(mutex_);
    return lastSoapAction_;
}
std::string FakeWsaa::lastTra() const {
    std::lock_guard lock(mutex_);
    return lastTra_;
}
// No expiry check here: the token of an expired ticket is still returned until a newer one
// replaces it. A service without a ticket gives an empty string.
std::string FakeWsaa::tokenFor(const std::string& service) const {
    std::lock_guard lock(mutex_);
    auto it = tickets_.find(service);
    return it == tickets_.end() ? std::string() : it->second.first;
}

void FakeWsaa::handle(Connection& c) {
    if (tls_ && !c.startTls(tls_)) return;
    auto requestLine = c.readLine();
    if (!requestLine) return;
    std::size_t length = 0;
    std::string soapAction;
    while (auto line = c.readLine()) {
        if (line->empty()) break;
        auto colon = line->find(':');
        if (colon == std::string::npos) continue;
        // Header names are case-insensitive in HTTP, so they are lowered before the comparison;
        // lines without a colon were skipped above.
        std::string name = lower(line->substr(0, colon));
        std::string value = line->substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        if (name == "content-length") length = std::stoul(value);
        if (name == "soapaction") soapAction = value;
    }
    auto body = c.readExact(length);
    if (!body) return;
    // Counted once the body has arrived and before the mode is looked at, so requests that get no
    // answer count too.
    ++requests_;
    {
        std::lock_guard lock(mutex_);
        lastSoapAction_ = soapAction;
    }
    switch (mode_.load()) {
        case Mode::Slow:
            c.pause(std::chrono::seconds(5));
            return;
        case Mode::Drop:
            return;
        case Mode::NotXml:
            // The last '>' is missing, so the body is not well-formed XML although the status says
            // 200.
            c.write(httpAnswer(200, "OK", "<html><body>Mantenimiento</body></html", "text/html"));
            return;
        case Mode::Unavailable:
            c.write(httpAnswer(503, "Service Unavailable", "Service Unavailable", "text/plain"));
            return;
        default:
            break;
    }
    std::string reply = answer(*body);
    if (alterAnswer) reply = alterAnswer(std::move(reply));
    // Judged on the text after alterAnswer, so an alteration that adds or removes a fault also
    // changes the HTTP status.
    bool isFault = reply.find(":Fault>") != std::string::npos;
    c.write(isFault ? httpAnswer(500, "Internal Server Error", reply) : httpAnswer(200, "OK", reply));
}

std::string FakeWsaa::answer(const std::string& body) {
    pugi::xml_document doc;
    if (!doc.load_buffer(body.data(), body.size())) return fault("xml.bad", "No se pudo leer el pedido");
    pugi::xml_node op = net::findLocal(doc, "loginCms");
    // A missing loginCms gives a null node here, so the one test of in0 below covers both
    // elements.
    pugi::xml_node in0 = op ? net::findLocal(op, "in0") : pugi::xml_node();
    if (!in0 || body.find(net::kWsaaNamespace) == std::string::npos)
        return fault("xml.bad", "Pedido loginCms invalido");
    auto der = net::base64Decode(in0.text().as_string());
    if (!der) return fault("cms.bad.base64", "No se puede decodificar el BASE64");

    // The BIO only views the bytes of der, which must stay alive until the CMS has been parsed
    // from it.
    BIO* in = BIO_new_mem_buf(der->data(), static_cast<int>(der->size()));
    CMS_ContentInfo* cms = d2i_CMS_bio(in, nullptr);
    BIO_free(in);
    if (!cms) return fault("cms.bad", "El CMS no es valido");
    X509_STORE* store = X509_STORE_new();
    // The store takes its own reference to the certificate, so freeing the store leaves ca_ usable
    // for the next request.
    X509_STORE_add_cert(store, const_cast<X509*>(ca_));
    BIO* out = BIO_new(BIO_s_mem());
    // No detached content is passed: a request without its content attached fails here.
    bool verified = CMS_verify(cms, nullptr, store, nullptr, out, CMS_BINARY) == 1;
    char* data = nullptr;
    long n = BIO_get_mem_data(out, &data);
    // data points into the memory of out, so the signed text has to be copied before BIO_free.
    std::string tra(data, static_cast<size_t>(n));
    BIO_free(out);
    X509_STORE_free(store);
    CMS_ContentInfo_free(cms);
    // A failed verification leaves entries in this thread's OpenSSL error queue, where they could
    // be mistaken for errors of a later TLS call.
    ERR_clear_error();
    if (!verified) return fault("cms.cert.untrusted", "Certificado no emitido por AC de confianza");

    pugi::xml_document traDoc;
    if (!traDoc.load_string(tra.c_str())) return fault("xml.bad", "El TRA no es XML");
    // Missing elements read as empty strings through pugixml's null nodes, so the completeness
    // test further down catches them.
    pugi::xml_node root = traDoc.child("loginTicketRequest");
    std::string service = root.child_value("service");
    std::string uniqueId = root.child("header").child_value("uniqueId");
    auto generation = net::parseIsoTime(root.child("header").child_value("generationTime"));
    auto expiration = net::parseIsoTime(root.child("header").child_value("expirationTime"));
    {
        std::lock_guard lock(mutex_);
        // Stored before the completeness test, so a test can inspect a request that was refused as
        // incomplete.
        lastService_ = service;
        lastTra_ = tra;
    }
    if (service.empty() || uniqueId.empty() || !generation || !expiration || !(*generation < *expiration))
        return fault("xml.bad", "El TRA esta incompleto");

    net::TimePoint now = clock_.now();
    std::string token;
    {
        std::lock_guard lock(mutex_);
        auto it = tickets_.find(service);
        // Valid until its expiry: at that very second it grants nothing, and a new one is issued.
        if (it != tickets_.end() && now < it->second.second)
            return fault("coe.alreadyAuthenticated",
                         "El CEE ya posee un TA valido para el acceso al WSN solicitado");
        // The first ticket for a service "x" encodes "token x 1". The running number keeps a
        // renewed token different from the one it replaces.
        token = net::base64Encode("token " + service + " " + std::to_string(issued_ + 1));
        tickets_[service] = {token, now + std::chrono::hours(12)};
    }
    ++issued_;
    // The ticket is already registered and counted by now. After this mode, the same service gets
    // coe.alreadyAuthenticated until the twelve hours have passed.
    if (mode_ == Mode::NoTicket)
        return envelope("<loginCmsResponse xmlns=\"http://wsaa.view.sua.dvadac.desein.afip.gov\"/>");
    std::string credentials = mode_ == Mode::TicketWithoutToken
                                  ? "<credentials><sign>c2lnbg==</sign></credentials>"
                                  : "<credentials><token>" + token + "</token><sign>" +
                                        net::base64Encode("sign " + token) + "</sign></credentials>";
    std::string ticket =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<loginTicketResponse version=\"1.0\">"
        "<header><source>CN=wsaahomo, O=AFIP, C=AR</source><destination>test</destination><uniqueId>" +
        uniqueId + "</uniqueId><generationTime>" + net::formatIsoTime(now, -180) +
        "</generationTime><expirationTime>" + net::formatIsoTime(now + std::chrono::hours(12), -180) +
        "</expirationTime></header>" + credentials + "</loginTicketResponse>";
    if (alterTicket) ticket = alterTicket(std::move(ticket));
    // The ticket travels as escaped text inside loginCmsReturn, so the client parses XML twice:
    // first the envelope, then the ticket.
    return envelope(
        "<loginCmsResponse xmlns=\"http://wsaa.view.sua.dvadac.desein.afip.gov\"><loginCmsReturn>" +
        os::xmlEscape(ticket) + "</loginCmsReturn></loginCmsResponse>");
}

}  // namespace testnet
