#pragma once
// Reading a SOAP request on the fake AFIP services: an element name without its prefix, the
// namespace a prefixed (or default) element name is bound to, the body's root element (the
// operation), and what refuses an envelope before its schema is read (a root outside `ns`, a
// SOAPAction that is not `ns` followed by the operation; "" when neither).
#include "platform/net/Soap.h"

#include <cstring>
#include <pugixml.hpp>
#include <string>

namespace testnet {

inline const char* localName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

inline std::string namespaceOf(const pugi::xml_node& node) {
    std::string name = node.name();
    auto colon = name.find(':');
    std::string attribute = colon == std::string::npos ? "xmlns" : "xmlns:" + name.substr(0, colon);
    for (pugi::xml_node n = node; n; n = n.parent())
        if (pugi::xml_attribute a = n.attribute(attribute.c_str())) return a.value();
    return {};
}

inline pugi::xml_node operationOf(const pugi::xml_document& doc) {
    pugi::xml_node body = net::findLocal(doc, "Body");
    for (pugi::xml_node c = body.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) return c;
    return {};
}

inline std::string envelopeProblem(const pugi::xml_node& op, const std::string& soapAction,
                                   const std::string& ns) {
    const std::string operation = op ? localName(op.name()) : "";
    if (namespaceOf(op) != ns)
        return "el elemento " + operation + " no es del espacio de nombres del servicio";
    if (soapAction != "\"" + ns + operation + "\"")
        return "SOAPAction " + soapAction + " no corresponde a " + operation;
    return {};
}

}  // namespace testnet
