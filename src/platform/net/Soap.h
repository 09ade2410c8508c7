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

// A SOAP 1.1 fault: faultcode without its namespace prefix ("coe.alreadyAuthenticated"; a code that
// is nothing past its last colon is kept whole) and the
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
// The text as well-formed UTF-8 (a byte that starts no character becomes U+FFFD) cut to `limit`
// characters, "..." marking the cut; it reads no more of the text than it keeps.
std::string boxText(std::string_view text, std::size_t limit = kMaxAnswerText);
// The most characters of a value from an answer that a refusal quotes ("CbteNro = 0000..."): no
// value of AFIP's schemas is longer.
inline constexpr std::size_t kMaxQuotedValue = 60;
// The value as a refusal quotes it: boxText cut to kMaxQuotedValue.
std::string quotedValue(std::string_view value);

// The most entries of an answer's list of errors, events or observations that are kept; the rest
// are only counted. AFIP gives a handful.
inline constexpr std::size_t kMaxAnswerMessages = 100;
// The most entries a joined list of AFIP's messages shows; the rest are told by number.
inline constexpr std::size_t kMaxJoinedMessages = 10;
// The entries joined with `separator`, the first kMaxJoinedMessages of them, then "y N errores más"
// (`one` and `many` name them) for the rest and the `uncounted` the answer had beyond those kept.
std::string joinedMessages(const std::vector<std::string>& entries, std::size_t uncounted,
                           const std::string& separator, const char* one = "error",
                           const char* many = "errores");
// "y 1 error más", "y 3 errores más"; "" for none.
std::string moreMessages(std::size_t count, const char* one = "error", const char* many = "errores");

// The deepest element nesting an AFIP answer may have: their schemas nest a dozen levels, the
// envelope included. Deeper answers are refused before anything walks them.
inline constexpr int kMaxAnswerDepth = 64;

// Reads an answer's body into doc: Xml, NotXml (empty or not well formed) or TooDeep (an element
// nested beyond kMaxAnswerDepth elements, the envelope the first; the text inside the deepest allowed
// one is not a level; doc is then emptied). The parser and this check walk the text without
// recursion, whatever its depth.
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
// The next sibling element of node with the given local name (null when none).
pugi::xml_node nextLocal(const pugi::xml_node& node, const char* localName);
std::vector<pugi::xml_node> childrenLocal(const pugi::xml_node& node, const char* localName);
std::string childText(const pugi::xml_node& node, const char* localName);

// The fault inside a SOAP answer, if it is one.
std::optional<SoapFault> soapFault(const pugi::xml_node& document);

}  // namespace net
