/*
 * Builds SOAP requests and reads the answers without depending on the namespace prefixes a service
 * picks. An answer goes through loadAnswer first, which parses it and limits its depth; soapFault
 * and the lookups by local name then work on the resulting document. nextInside is the stackless
 * step behind the depth check and findLocal. The remaining functions shorten and join texts for
 * messages to the user.
 */
#include "platform/net/Soap.h"

#include "platform/os/Text.h"

#include <algorithm>
#include <cstring>
#include <pugixml.hpp>

namespace net {

namespace {
const char* localName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}
}  // namespace

// body is inserted as it is, so its values must already be escaped as XML.
std::string soapEnvelope(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soapenv:Header/><soapenv:Body>" +
           body + "</soapenv:Body></soapenv:Envelope>";
}

std::string SoapFault::describe() const {
    if (message.empty())
        return code.empty() ? std::string("AFIP respondió con una falla sin código ni texto")
                            : "AFIP respondió con la falla " + code + " sin texto";
    // A code equal to the text is left out so that it is not told twice.
    return code.empty() || code == message ? message : message + " (" + code + ")";
}

std::string boxText(std::string_view text, std::size_t limit) {
    bool cut = false;
    std::string out = os::utf8RepairedPrefix(text, limit, &cut);
    return cut ? out + "..." : out;
}

std::string quotedValue(std::string_view value) {
    return boxText(value, kMaxQuotedValue);
}

std::string moreMessages(std::size_t count, const char* one, const char* many) {
    if (count == 0) return {};
    return "y " + std::to_string(count) + " " + (count == 1 ? one : many) + " más";
}

std::string joinedMessages(const std::vector<std::string>& entries, std::size_t uncounted,
                           const std::string& separator, const char* one, const char* many) {
    std::string out;
    const std::size_t shown = std::min(entries.size(), kMaxJoinedMessages);
    for (std::size_t i = 0; i < shown; ++i) {
        if (!out.empty()) out += separator;
        out += entries[i];
    }
    // With 12 entries and 3 uncounted, 10 are shown and the tail says "y 5 errores más". With no
    // entries the tail stands alone, without a separator.
    if (std::string more = moreMessages(entries.size() - shown + uncounted, one, many); !more.empty())
        out += (out.empty() ? "" : separator) + more;
    return out;
}

pugi::xml_node nextInside(const pugi::xml_node& node, const pugi::xml_node& root, int& depth,
                          bool intoChildren) {
    if (intoChildren && node.first_child()) {
        ++depth;
        return node.first_child();
    }
    // Climbs until an ancestor has a next sibling, lowering depth at each level left. Stopping at
    // root keeps the walk from wandering into root's own siblings.
    for (pugi::xml_node n = node; n && n != root; n = n.parent(), --depth)
        if (pugi::xml_node sibling = n.next_sibling()) return sibling;
    return {};
}

pugi::xml_node findLocal(const pugi::xml_node& node, const char* name) {
    int depth = 0;
    for (pugi::xml_node n = node; n; n = nextInside(n, node, depth))
        if (n.type() == pugi::node_element && std::strcmp(localName(n.name()), name) == 0) return n;
    return {};
}

AnswerXml loadAnswer(pugi::xml_document& doc, std::string_view body) {
    if (body.empty() || !doc.load_buffer(body.data(), body.size())) return AnswerXml::NotXml;
    int depth = 0;
    for (pugi::xml_node n = doc; n; n = nextInside(n, doc, depth))
        if (depth > kMaxAnswerDepth && n.type() == pugi::node_element) {
            doc.reset();
            return AnswerXml::TooDeep;
        }
    return AnswerXml::Xml;
}

std::string unexpectedShape(const std::string& operation, const std::string& detail) {
    return "La respuesta de AFIP no tiene la forma esperada (" + operation + "): " + detail;
}

pugi::xml_node childLocal(const pugi::xml_node& node, const char* name) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(localName(c.name()), name) == 0) return c;
    return {};
}

pugi::xml_node nextLocal(const pugi::xml_node& node, const char* name) {
    for (pugi::xml_node c = node.next_sibling(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(localName(c.name()), name) == 0) return c;
    return {};
}

std::vector<pugi::xml_node> childrenLocal(const pugi::xml_node& node, const char* name) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(localName(c.name()), name) == 0) out.push_back(c);
    return out;
}

// An absent child gives "" because pugixml's null nodes answer with empty text. The result is a
// copy and outlives the document.
std::string childText(const pugi::xml_node& node, const char* name) {
    return std::string(os::trimAsciiWhitespace(childLocal(node, name).text().as_string()));
}

// Body and Fault are matched by local name as their prefix varies; faultcode and faultstring are
// asked for by plain name, since SOAP 1.1 leaves them unqualified.
std::optional<SoapFault> soapFault(const pugi::xml_node& document) {
    pugi::xml_node body = findLocal(document, "Body");
    pugi::xml_node fault = body ? findLocal(body, "Fault") : pugi::xml_node();
    if (!fault) return std::nullopt;
    SoapFault f;
    // local points into this string, so the copy has to stay alive until boxText has run.
    // "ns1:coe.alreadyAuthenticated" gives "coe.alreadyAuthenticated"; "soapenv:" is kept whole.
    const std::string code(os::trimAsciiWhitespace(fault.child("faultcode").text().as_string()));
    // A code that ends in its colon has no local name to show: it is told as it came.
    const char* local = localName(code.c_str());
    f.code = boxText(*local ? local : code);
    f.message = boxText(os::trimAsciiWhitespace(fault.child("faultstring").text().as_string()));
    return f;
}

}  // namespace net
