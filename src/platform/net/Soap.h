#pragma once
// SOAP 1.1 envelopes and faults, and the XML lookups the AFIP clients share.

#include <optional>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace net {

// A SOAP 1.1 fault: faultcode without its namespace prefix ("coe.alreadyAuthenticated") and the
// service's own faultstring.
struct SoapFault {
    std::string code;
    std::string message;
};

// Wraps body (XML of the Body's content) in a SOAP 1.1 envelope.
std::string soapEnvelope(const std::string& body);

// The first descendant element (or node itself) with the given local name, whatever its prefix.
pugi::xml_node findLocal(const pugi::xml_node& node, const char* localName);

// The direct child elements with the given local name (the first of them), and the first one's text
// without surrounding white space ("" when absent).
pugi::xml_node childLocal(const pugi::xml_node& node, const char* localName);
std::vector<pugi::xml_node> childrenLocal(const pugi::xml_node& node, const char* localName);
std::string childText(const pugi::xml_node& node, const char* localName);

// The fault inside a SOAP answer, if it is one.
std::optional<SoapFault> soapFault(const pugi::xml_node& document);

}  // namespace net
