#pragma once
// SOAP 1.1 envelopes and faults, and the XML lookups the AFIP clients share.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace net {

// A SOAP 1.1 fault: faultcode without its namespace prefix ("coe.alreadyAuthenticated") and the
// service's own faultstring, each cut to kMaxAnswerText characters (the exchange's copy keeps the
// whole answer).
struct SoapFault {
    std::string code;
    std::string message;
    // The fault as a box tells it: the text followed by its code ("texto (código)"); a fault without
    // text names its code, so that the user always has something to report.
    std::string describe() const;
};

// The most characters of a text from AFIP (a fault's, an error's) that reach a message box.
inline constexpr std::size_t kMaxAnswerText = 500;
// The text cut to kMaxAnswerText characters (UTF-8), "..." marking the cut.
std::string boxText(std::string_view text);

// The deepest element nesting an AFIP answer may have: their schemas nest a dozen levels, the
// envelope included. Deeper answers are refused before anything walks them.
inline constexpr int kMaxAnswerDepth = 64;

// Reads an answer's body into doc: Xml, NotXml (empty or not well formed) or TooDeep (nested beyond
// kMaxAnswerDepth; doc is then emptied). The parser and this check walk the text without recursion,
// whatever its depth.
enum class AnswerXml { Xml, NotXml, TooDeep };
AnswerXml loadAnswer(pugi::xml_document& doc, std::string_view body);
// "La respuesta de AFIP no tiene la forma esperada (operation): detail", for the refusals of the
// answers' shape.
std::string unexpectedShape(const std::string& operation, const std::string& detail);

// Wraps body (XML of the Body's content) in a SOAP 1.1 envelope.
std::string soapEnvelope(const std::string& body);

// The first descendant element (or node itself) with the given local name, whatever its prefix, in
// document order; the walk keeps no stack, so any depth is safe.
pugi::xml_node findLocal(const pugi::xml_node& node, const char* localName);
// The node after `node` in document order within `root` (null past root's last descendant), through
// node's children unless intoChildren is false; `depth` follows the levels moved down and up. The
// walk of every reader of an answer: it needs no stack.
pugi::xml_node nextInside(const pugi::xml_node& node, const pugi::xml_node& root, int& depth,
                          bool intoChildren = true);

// The direct child elements with the given local name (the first of them), and the first one's text
// without surrounding white space ("" when absent).
pugi::xml_node childLocal(const pugi::xml_node& node, const char* localName);
std::vector<pugi::xml_node> childrenLocal(const pugi::xml_node& node, const char* localName);
std::string childText(const pugi::xml_node& node, const char* localName);

// The fault inside a SOAP answer, if it is one.
std::optional<SoapFault> soapFault(const pugi::xml_node& document);

}  // namespace net
