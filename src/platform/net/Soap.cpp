#include "platform/net/Soap.h"

#include "platform/os/Text.h"

#include <cstring>
#include <pugixml.hpp>

namespace net {

namespace {
const char* localName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}
}  // namespace

std::string soapEnvelope(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soapenv:Header/><soapenv:Body>" +
           body + "</soapenv:Body></soapenv:Envelope>";
}

pugi::xml_node findLocal(const pugi::xml_node& node, const char* name) {
    if (node.type() == pugi::node_element && std::strcmp(localName(node.name()), name) == 0) return node;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (pugi::xml_node found = findLocal(child, name)) return found;
    }
    return {};
}

pugi::xml_node childLocal(const pugi::xml_node& node, const char* name) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(localName(c.name()), name) == 0) return c;
    return {};
}

std::vector<pugi::xml_node> childrenLocal(const pugi::xml_node& node, const char* name) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(localName(c.name()), name) == 0) out.push_back(c);
    return out;
}

std::string childText(const pugi::xml_node& node, const char* name) {
    return std::string(os::trimAsciiWhitespace(childLocal(node, name).text().as_string()));
}

std::optional<SoapFault> soapFault(const pugi::xml_node& document) {
    pugi::xml_node body = findLocal(document, "Body");
    pugi::xml_node fault = body ? findLocal(body, "Fault") : pugi::xml_node();
    if (!fault) return std::nullopt;
    SoapFault f;
    f.code = os::trimAsciiWhitespace(fault.child("faultcode").text().as_string());
    std::string code = localName(f.code.c_str());
    f.code = code;
    f.message = os::trimAsciiWhitespace(fault.child("faultstring").text().as_string());
    return f;
}

}  // namespace net
