#include "support/FakeWslpg.h"

#include "platform/net/Base64.h"
#include "platform/net/Soap.h"
#include "platform/os/Text.h"
#include "support/SoapRequest.h"

#include <pugixml.hpp>
#include <sstream>

namespace testnet {

namespace {

std::vector<std::string> elementNames(const pugi::xml_node& node) {
    std::vector<std::string> out;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) out.emplace_back(c.name());
    return out;
}

// The schema of the four PDF queries: the operation's children and auth's, unqualified, in order.
std::string checkSchema(const pugi::xml_node& op) {
    using V = std::vector<std::string>;
    if (elementNames(op) != V{"auth", "coe", "pdf"})
        return "los elementos de la consulta no siguen el esquema";
    if (elementNames(op.child("auth")) != V{"token", "sign", "cuit"})
        return "los elementos de auth no siguen el esquema";
    return {};
}

std::string envelope(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
           body + "</soap:Body></soap:Envelope>";
}

std::string fault(const std::string& text) {
    return envelope("<soap:Fault><faultcode>soap:Client</faultcode><faultstring>" + os::xmlEscape(text) +
                    "</faultstring></soap:Fault>");
}

std::string messages(const char* list, const std::vector<net::wslpg::Message>& items) {
    std::string x;
    for (const auto& m : items)
        x += "<error><codigo>" + os::xmlEscape(m.codigo) + "</codigo><descripcion>" +
             os::xmlEscape(m.descripcion) + "</descripcion></error>";
    return "<" + std::string(list) + ">" + x + "</" + list + ">";
}

}  // namespace

std::optional<std::string> FakeWslpg::Request::value(const std::string& path) const {
    pugi::xml_document doc;
    if (!doc.load_buffer(body.data(), body.size())) return std::nullopt;
    pugi::xml_node n = operationOf(doc);
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');) {
        n = n.child(part.c_str());
        if (!n) return std::nullopt;
    }
    return std::string(n.text().as_string());
}

std::vector<std::string> FakeWslpg::Request::children() const {
    pugi::xml_document doc;
    if (!doc.load_buffer(body.data(), body.size())) return {};
    return elementNames(operationOf(doc));
}

FakeWslpg::FakeWslpg(SSL_CTX* tls) : tls_(tls), server_([this](Connection& c) { handle(c); }) {}

void FakeWslpg::setPdf(std::string bytes) {
    std::lock_guard lock(mutex_);
    pdf_ = std::move(bytes);
}

void FakeWslpg::queue(Answer answer) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(answer));
}

std::vector<FakeWslpg::Request> FakeWslpg::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> FakeWslpg::operations() const {
    std::vector<std::string> out;
    for (const Request& r : requests()) out.push_back(r.operation);
    return out;
}

int FakeWslpg::connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

void FakeWslpg::handle(Connection& c) {
    if (tls_ && !c.startTls(tls_)) return;
    {
        std::lock_guard lock(mutex_);
        ++connections_;
    }
    while (auto received = readSoapRequest(c)) {
        Request request;
        request.soapAction = received->soapAction;
        request.body = received->body;
        std::optional<std::string> reply = answer(request);
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        if (!reply) return;  // the answer is lost
        const bool isFault = reply->find(":Fault>") != std::string::npos;
        if (!c.write(isFault ? soapHttpAnswer(500, "Internal Server Error", *reply, true)
                             : soapHttpAnswer(200, "OK", *reply, true)))
            return;
    }
}

std::optional<std::string> FakeWslpg::answer(Request& request) {
    pugi::xml_document doc;
    if (!doc.load_buffer(request.body.data(), request.body.size())) {
        request.refused = true;
        return fault("el pedido no es XML");
    }
    pugi::xml_node op = operationOf(doc);
    request.operation = op ? localName(op.name()) : "";
    std::string problem = envelopeProblem(op, request.soapAction, net::kWslpgNamespace);
    if (problem.empty()) problem = checkSchema(op);
    if (!problem.empty()) {
        request.refused = true;
        return fault(problem);
    }
    Answer a;
    std::string pdf;
    {
        std::lock_guard lock(mutex_);
        if (!queue_.empty()) {
            a = queue_.front();
            queue_.pop_front();
        }
        pdf = pdf_;
    }
    std::string content;
    switch (a.kind) {
        case Kind::Drop:
            return std::nullopt;
        case Kind::Fault:
            return fault("java.lang.NullPointerException");
        case Kind::Errors:
            content = messages("errores", a.errors);
            break;
        case Kind::FormatErrors:
            content = messages("erroresFormato", a.errors);
            break;
        case Kind::Pdf:
            content = "<coe>" + os::xmlEscape(op.child("coe").text().as_string()) + "</coe><pdf>" +
                      net::base64Encode(pdf) + "</pdf>";
            break;
    }
    const std::string name = request.operation + "Resp";
    return envelope("<ns2:" + name + " xmlns:ns2=\"" + net::kWslpgNamespace + "\"><return>" + content +
                    "<eventos><evento><codigo>1</codigo><descripcion>ok</descripcion></evento></eventos>"
                    "</return></ns2:" +
                    name + ">");
}

}  // namespace testnet
