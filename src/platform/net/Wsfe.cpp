#include "platform/net/Wsfe.h"

#include "platform/net/Base64.h"
#include "platform/net/IsoTime.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <pugixml.hpp>

namespace net {

namespace wsfe {

namespace {

// ---- writing ------------------------------------------------------------------------------------

std::string el(const char* name, const std::string& inner) {
    return std::string("<ar:") + name + ">" + inner + "</ar:" + name + ">";
}
std::string text(const char* name, const std::string& value) {
    return el(name, os::xmlEscape(value));
}
std::string integer(const char* name, long long value) {
    return el(name, std::to_string(value));
}

// Fixed decimals, trailing zeros dropped down to `minDecimals`; never "-0".
std::string decimalText(double value, int maxDecimals, int minDecimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", maxDecimals, value);
    std::string s = buf;
    if (auto dot = s.find('.'); dot != std::string::npos) {
        std::size_t keep = dot + 1 + static_cast<std::size_t>(minDecimals);
        while (s.size() > keep && s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s.find_first_not_of("-0.") == std::string::npos && s.front() == '-') s.erase(0, 1);
    return s;
}
std::string amount(const char* name, double value) {
    return el(name, decimalText(value, 2, 2));
}
std::string rate(const char* name, double value) {
    return el(name, decimalText(value, 6, 0));
}
std::string optionalText(const char* name, const std::string& value) {
    return value.empty() ? std::string() : text(name, value);
}

std::string authXml(const Auth& auth) {
    return el("Auth", text("Token", auth.token) + text("Sign", auth.sign) + text("Cuit", auth.cuit));
}

std::string operation(const char* name, const std::string& inner) {
    return soapEnvelope(std::string("<ar:") + name + " xmlns:ar=\"" + kWsfeNamespace + "\">" + inner +
                        "</ar:" + name + ">");
}

// FECAEDetRequest, in the schema's order.
std::string detailXml(const DetRequest& d) {
    std::string x = integer("Concepto", d.concepto) + integer("DocTipo", d.docTipo) +
                    integer("DocNro", d.docNro) + integer("CbteDesde", d.cbteDesde) +
                    integer("CbteHasta", d.cbteHasta) + optionalText("CbteFch", d.cbteFch) +
                    amount("ImpTotal", d.impTotal) + amount("ImpTotConc", d.impTotConc) +
                    amount("ImpNeto", d.impNeto) + amount("ImpOpEx", d.impOpEx) +
                    amount("ImpTrib", d.impTrib) + amount("ImpIVA", d.impIva) +
                    optionalText("FchServDesde", d.fchServDesde) +
                    optionalText("FchServHasta", d.fchServHasta) + optionalText("FchVtoPago", d.fchVtoPago) +
                    optionalText("MonId", d.monId) + rate("MonCotiz", d.monCotiz);
    if (d.condicionIvaReceptorId != 0) x += integer("CondicionIVAReceptorId", d.condicionIvaReceptorId);
    if (!d.cbtesAsoc.empty()) {
        std::string items;
        for (const CbteAsoc& a : d.cbtesAsoc)
            items +=
                el("CbteAsoc", integer("Tipo", a.tipo) + integer("PtoVta", a.ptoVta) + integer("Nro", a.nro) +
                                   optionalText("Cuit", a.cuit) + optionalText("CbteFch", a.cbteFch));
        x += el("CbtesAsoc", items);
    }
    if (!d.tributos.empty()) {
        std::string items;
        for (const Tributo& t : d.tributos)
            items += el("Tributo", integer("Id", t.id) + optionalText("Desc", t.desc) +
                                       amount("BaseImp", t.baseImp) + amount("Alic", t.alic) +
                                       amount("Importe", t.importe));
        x += el("Tributos", items);
    }
    if (!d.iva.empty()) {
        std::string items;
        for (const AlicIva& a : d.iva)
            items += el("AlicIva",
                        integer("Id", a.id) + amount("BaseImp", a.baseImp) + amount("Importe", a.importe));
        x += el("Iva", items);
    }
    if (!d.opcionales.empty()) {
        std::string items;
        for (const Opcional& o : d.opcionales)
            items += el("Opcional", text("Id", o.id) + text("Valor", o.valor));
        x += el("Opcionales", items);
    }
    if (d.periodoAsoc)
        x += el("PeriodoAsoc",
                text("FchDesde", d.periodoAsoc->fchDesde) + text("FchHasta", d.periodoAsoc->fchHasta));
    return el("FECAEDetRequest", x);
}

// ---- reading ------------------------------------------------------------------------------------

// The ranges of AFIP's WSFEv1 schema for what its answers carry: voucher numbers N(8), points of sale
// N(5), voucher types N(3), concepts, document types and item ids N(2), document numbers N(11), the
// codes of errors, events and observations xs:int, and amounts of 13 whole digits.
struct Range {
    long long min, max;
};
constexpr Range kNumero{0, kMaxVoucherNumber};
constexpr Range kPuntoVenta{0, 99999};
constexpr Range kTipo{0, 999};
constexpr Range kDosCifras{0, 99};
constexpr Range kDocumento{0, 99999999999LL};
constexpr Range kCodigo{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr double kMaxImporte = 1e13;
// A CAE (and a CAEA) is 14 digits.
constexpr std::size_t kDigitosCae = 14;

// Reads the elements of one operation's answer, each against its schema range; a value outside it
// refuses the whole answer, naming the element and the operation.
class Reader {
  public:
    explicit Reader(const char* operation) : operation_(operation) {}

    [[noreturn]] void malformed(const std::string& what) const {
        throw WsfeError(WsfeFailure::MalformedAnswer,
                        "La respuesta de AFIP a " + std::string(operation_) + " no se puede leer: " + what);
    }
    [[noreturn]] void unexpected(const std::string& detail) const {
        throw WsfeError(WsfeFailure::MalformedAnswer, unexpectedShape(operation_, detail));
    }

    // The text of a value element (trimmed; "" when absent). One text is all it may hold: a number
    // written with an element or a comment inside would otherwise be read as its first piece.
    std::string value(const pugi::xml_node& node, const char* name) const {
        const pugi::xml_node first = childLocal(node, name).first_child();
        if (first &&
            (first.next_sibling() || (first.type() != pugi::node_pcdata && first.type() != pugi::node_cdata)))
            malformed(std::string(name) + " no contiene solo un valor");
        return std::string(os::trimAsciiWhitespace(first.value()));
    }

    long long integer(const pugi::xml_node& node, const char* name, Range range) const {
        std::string t = value(node, name);
        if (t.empty()) return 0;
        long long v = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (ec != std::errc() || end != t.data() + t.size())
            malformed(std::string(name) + " = \"" + quotedValue(t) + "\"");
        if (v < range.min || v > range.max)
            malformed(std::string(name) + " = " + quotedValue(t) + " está fuera de lo que AFIP envía (" +
                      std::to_string(range.min) + " a " + std::to_string(range.max) + ")");
        return v;
    }

    int small(const pugi::xml_node& node, const char* name, Range range) const {
        return static_cast<int>(integer(node, name, range));
    }

    // A number the answer must give: absent or empty (a CDATA section of nothing included) it is
    // refused, never read as 0.
    long long required(const pugi::xml_node& node, const char* name, Range range) const {
        if (!childLocal(node, name)) malformed(std::string("falta ") + name);
        if (value(node, name).empty()) malformed(std::string(name) + " está vacío");
        return integer(node, name, range);
    }

    // A value of the answer that must be the one asked: the refusal names the element, what the
    // answer gives and what was asked (`where` leads it: "el detalle 1 tiene ").
    template <class T>
    void same(const std::string& where, const char* name, const T& answered, const T& asked) const {
        if (answered == asked) return;
        unexpected(where + name + " = " + shown(answered) + ", y se pidió " + shown(asked));
    }

  private:
    static std::string shown(long long v) { return std::to_string(v); }
    static std::string shown(int v) { return std::to_string(v); }
    static std::string shown(const std::string& v) { return "\"" + quotedValue(v) + "\""; }

  public:
    double decimal(const pugi::xml_node& node, const char* name) const {
        std::string t = value(node, name);
        if (t.empty()) return 0;
        double v = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        // from_chars takes "nan" and "inf": no amount of AFIP's is either.
        if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v) ||
            std::fabs(v) >= kMaxImporte)
            malformed(std::string(name) + " = \"" + quotedValue(t) + "\" no es un importe");
        return v;
    }

    // A CAE or CAEA: 14 digits, or none.
    std::string authorisation(const pugi::xml_node& node, const char* name) const {
        std::string t = value(node, name);
        if (!t.empty() && (t.size() != kDigitosCae || t.find_first_not_of("0123456789") != std::string::npos))
            malformed(std::string(name) + " = \"" + quotedValue(t) +
                      "\" no es un código de autorización de 14 dígitos");
        return t;
    }

    // The first kMaxAnswerMessages entries of the list; `more` counts the rest, which are not read.
    std::vector<Message> messages(const pugi::xml_node& list, const char* item, std::size_t& more) const {
        std::vector<Message> out;
        more = 0;
        for (pugi::xml_node m = childLocal(list, item); m; m = nextLocal(m, item)) {
            if (out.size() < kMaxAnswerMessages)
                out.push_back({small(m, "Code", kCodigo), boxText(childText(m, "Msg"))});
            else
                ++more;
        }
        return out;
    }

  private:
    const char* operation_;
};

// The operation's result element, with the errors and events read into `answer`; null when the
// service answered with a SOAP fault (kept in `answer`).
pugi::xml_node readResult(const HttpResponse& response, pugi::xml_document& doc, const Reader& reader,
                          const char* resultName, Answer& answer) {
    answer.httpStatus = response.status;
    const AnswerXml read = loadAnswer(doc, response.body);
    if (read == AnswerXml::TooDeep)
        reader.unexpected("anida más de " + std::to_string(kMaxAnswerDepth) + " elementos");
    const bool isXml = read == AnswerXml::Xml;
    if (isXml) {
        if (auto fault = soapFault(doc)) {
            answer.fault = *fault;
            return {};
        }
    }
    if (response.status != 200)
        throw WsfeError(WsfeFailure::Transport,
                        "El servicio de facturación electrónica de AFIP respondió con el error HTTP " +
                            std::to_string(response.status));
    if (!isXml) reader.malformed("no es XML");
    pugi::xml_node result = findLocal(doc, resultName);
    if (!result) reader.malformed("falta " + std::string(resultName));
    answer.errors = reader.messages(childLocal(result, "Errors"), "Err", answer.moreErrors);
    answer.events = reader.messages(childLocal(result, "Events"), "Evt", answer.moreEvents);
    return result;
}

// The result of a request and of each of its vouchers: approved, refused, or partly approved.
bool isResult(const std::string& r) {
    return r == "A" || r == "R" || r == "P";
}

// A CAE or CAEA given and made of zeros only: no authorisation AFIP gives.
bool allZeros(const std::string& code) {
    return !code.empty() && code.find_first_not_of('0') == std::string::npos;
}

// A CAE's due date: a date of the calendar whenever the voucher carries a CAE or a due date.
void checkDueDate(const Reader& rd, const std::string& where, const char* name, const std::string& cae,
                  const std::string& dueDate) {
    if ((!cae.empty() || !dueDate.empty()) && !isAfipDate(dueDate))
        rd.unexpected(where + name + " = \"" + quotedValue(dueDate) + "\", que no es una fecha");
}

std::vector<CbteAsoc> associated(const Reader& r, const pugi::xml_node& list) {
    std::vector<CbteAsoc> out;
    for (const pugi::xml_node& a : childrenLocal(list, "CbteAsoc"))
        out.push_back({r.small(a, "Tipo", kTipo), r.small(a, "PtoVta", kPuntoVenta),
                       r.integer(a, "Nro", kNumero), childText(a, "Cuit"), childText(a, "CbteFch")});
    return out;
}

std::vector<Tributo> taxes(const Reader& r, const pugi::xml_node& list) {
    std::vector<Tributo> out;
    for (const pugi::xml_node& t : childrenLocal(list, "Tributo"))
        out.push_back({r.small(t, "Id", kDosCifras), childText(t, "Desc"), r.decimal(t, "BaseImp"),
                       r.decimal(t, "Alic"), r.decimal(t, "Importe")});
    return out;
}

std::vector<AlicIva> vat(const Reader& r, const pugi::xml_node& list) {
    std::vector<AlicIva> out;
    for (const pugi::xml_node& a : childrenLocal(list, "AlicIva"))
        out.push_back({r.small(a, "Id", kDosCifras), r.decimal(a, "BaseImp"), r.decimal(a, "Importe")});
    return out;
}

std::vector<Opcional> optionals(const pugi::xml_node& list) {
    std::vector<Opcional> out;
    for (const pugi::xml_node& o : childrenLocal(list, "Opcional"))
        out.push_back({childText(o, "Id"), childText(o, "Valor")});
    return out;
}

std::string digits(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out += c;
    return out.empty() ? "0" : out;
}

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string lastAuthorisedEnvelope(const Auth& auth, int ptoVta, int cbteTipo) {
    return operation("FECompUltimoAutorizado",
                     authXml(auth) + integer("PtoVta", ptoVta) + integer("CbteTipo", cbteTipo));
}

std::string caeRequestEnvelope(const Auth& auth, const CaeRequest& request) {
    std::string details;
    for (const DetRequest& d : request.detalle) details += detailXml(d);
    std::string header =
        el("FeCabReq", integer("CantReg", static_cast<long long>(request.detalle.size())) +
                           integer("PtoVta", request.ptoVta) + integer("CbteTipo", request.cbteTipo));
    return operation("FECAESolicitar", authXml(auth) + el("FeCAEReq", header + el("FeDetReq", details)));
}

std::string queryEnvelope(const Auth& auth, int cbteTipo, long long cbteNro, int ptoVta) {
    return operation("FECompConsultar", authXml(auth) + el("FeCompConsReq", integer("CbteTipo", cbteTipo) +
                                                                                integer("CbteNro", cbteNro) +
                                                                                integer("PtoVta", ptoVta)));
}

namespace {

// The characters a name may start with, as XML reads them: ASCII letters, '_' and ':', and every
// character beyond ASCII (each byte of its UTF-8 form is 0x80 or more). A name goes on with those,
// digits, '.' and '-'.
bool nameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool nameChar(char c) {
    return nameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}
bool xmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The names whose content is a credential, whatever their prefix: Token and Sign of WSFE, token and
// sign of WSLPG.
bool credentialName(const std::string& xml, std::size_t from, std::size_t to) {
    const std::size_t size = to - from;
    const char first = static_cast<char>(xml[from] & ~0x20);
    return (size == 5 && first == 'T' && xml.compare(from + 1, 4, "oken") == 0) ||
           (size == 4 && first == 'S' && xml.compare(from + 1, 3, "ign") == 0);
}

// The markup a credential's content may hold besides elements: comments, CDATA sections and processing
// instructions, which end at their own closing text whatever they hold.
struct Section {
    const char* open;
    const char* close;
};
constexpr Section kSections[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};

// Reads the text's markup forward. Every search remembers where it found nothing (npos until then):
// reading only goes forward, so a later search of the same thing from there finds nothing either and
// is not made, and no part of the text is searched twice for one thing.
class MarkupReader {
  public:
    static constexpr std::size_t npos = std::string::npos;

    explicit MarkupReader(const std::string& xml) : xml_(xml) {}

    // The section opening at `lt`, if any.
    const Section* sectionAt(std::size_t lt) const {
        for (const Section& s : kSections)
            if (xml_.compare(lt, std::strlen(s.open), s.open) == 0) return &s;
        return nullptr;
    }
    // Where the section whose content starts at `from` ends (its closing text), npos when it never does.
    std::size_t sectionEnd(const Section& s, std::size_t from) {
        return find(s.close, from, noEnd_[static_cast<std::size_t>(&s - kSections)]);
    }

    // A start tag opening at `lt` (a '<' and a name's first character): its name, its attributes, each
    // value in its quotes whatever it holds ('>', "/>", '<'), and its end.
    struct StartTag {
        std::size_t end = npos;  // after its '>'; npos when it is no start tag
        std::size_t resume = 0;  // when it is none, where reading goes on: the markup it was not
        bool empty = false;      // "/>": the element ends with it
        bool credential = false;
    };
    StartTag startTag(std::size_t lt) {
        const std::size_t n = xml_.size();
        StartTag tag;
        std::size_t i = lt + 1, local = i;
        while (i < n && nameChar(xml_[i])) {
            if (xml_[i] == ':') local = i + 1;
            ++i;
        }
        tag.credential = local < i && credentialName(xml_, local, i);
        const auto none = [&](std::size_t at) {
            tag.resume = at;
            tag.end = npos;
            return tag;
        };
        if (i < n && !xmlSpace(xml_[i]) && xml_[i] != '>' && xml_[i] != '/') return none(i);
        for (;;) {
            while (i < n && xmlSpace(xml_[i])) ++i;
            if (i == n) return none(i);
            if (xml_[i] == '>' || xml_.compare(i, 2, "/>") == 0) {
                tag.empty = xml_[i] == '/';
                tag.end = i + (tag.empty ? 2 : 1);
                return tag;
            }
            if (!nameStart(xml_[i])) return none(i);
            while (i < n && nameChar(xml_[i])) ++i;
            while (i < n && xmlSpace(xml_[i])) ++i;
            if (i == n || xml_[i] != '=') return none(i);
            ++i;
            while (i < n && xmlSpace(xml_[i])) ++i;
            if (i == n || (xml_[i] != '"' && xml_[i] != '\'')) return none(i);
            const bool dq = xml_[i] == '"';
            const std::size_t close = find(dq ? "\"" : "'", i + 1, dq ? noDoubleQuote_ : noSingleQuote_);
            if (close == npos) return none(i + 1);
            i = close + 1;
        }
    }

    // Where the document type declaration opening at `lt` ends (after its '>'), past its quoted literals
    // and, in its internal subset, its comments and processing instructions, whatever they hold; npos
    // when it does not end.
    std::size_t doctypeEnd(std::size_t lt) {
        const std::size_t n = xml_.size();
        bool subset = false;
        for (std::size_t i = lt + std::strlen(kDoctype); i < n;) {
            const char c = xml_[i];
            if (c == '"' || c == '\'') {
                const std::size_t close =
                    find(c == '"' ? "\"" : "'", i + 1, c == '"' ? noDoubleQuote_ : noSingleQuote_);
                if (close == npos) return npos;
                i = close + 1;
            } else if (const Section* s = subset && c == '<' ? sectionAt(i) : nullptr) {
                const std::size_t end = sectionEnd(*s, i + std::strlen(s->open));
                if (end == npos) return npos;
                i = end + std::strlen(s->close);
            } else if (c == '>' && !subset) {
                return i + 1;
            } else {
                if (c == '[' || c == ']') subset = c == '[';
                ++i;
            }
        }
        return npos;
    }
    static constexpr const char* kDoctype = "<!DOCTYPE";

  private:
    std::size_t find(const char* what, std::size_t from, std::size_t& nowhere) const {
        if (nowhere != npos && from >= nowhere) return npos;
        const std::size_t at = xml_.find(what, from);
        if (at == npos) nowhere = from;
        return at;
    }

    const std::string& xml_;
    std::size_t noEnd_[std::size(kSections)] = {npos, npos, npos};  // by section
    std::size_t noDoubleQuote_ = npos, noSingleQuote_ = npos;
};

}  // namespace

// One pass over the text, as every answer's copy goes through here (a pattern engine cost more than
// the exchange itself), whatever it holds: reading only goes forward, and no part of the text is
// searched twice for one thing. The markup is read as the XML parser reads it, inside credentials and
// out: comments, CDATA sections and processing instructions to their closing text (a "<Token>" or a
// "</Token>" inside one opens or ends nothing), start tags to their '>' past their quoted attribute
// values, the document type declaration to its end. The content of each Token and Sign element that
// its closing tag ends is masked, whatever it holds. A credential whose content has a section that
// never ends, a tag that does not end, or a '<' that starts no markup, or that the text ends inside, is
// not an element the parser would read: it is copied as it came, and the text after that point is read
// on for the credentials that follow.
std::string maskCredentials(const std::string& xml) {
    constexpr std::size_t npos = std::string::npos;
    const std::size_t n = xml.size();
    MarkupReader reader(xml);
    // The credentials open at this point, innermost last.
    struct Open {
        std::size_t text;   // where its content begins
        std::size_t depth;  // the element depth its closing tag returns to
    };
    std::vector<Open> open;
    // Elements open inside the outermost credential, itself included: read only while one is open, and
    // set when the outermost opens.
    std::size_t depth = 0;
    // The contents to mask, in the text's order; a credential that closes takes the place of those it holds.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    // Content the parser would not read: the credentials open are copied as they came.
    const auto abandon = [&] { open.clear(); };
    bool doctypeRead = false;
    std::size_t from = 0;
    for (std::size_t lt = xml.find('<'); lt != npos; lt = xml.find('<', from)) {
        from = lt + 1;
        if (const Section* section = reader.sectionAt(lt)) {
            const std::size_t start = lt + std::strlen(section->open);
            const std::size_t end = reader.sectionEnd(*section, start);
            if (end == npos) {
                abandon();
                from = start;
            } else {
                from = end + std::strlen(section->close);
            }
            continue;
        }
        // The document type declaration, read once: its literals may hold anything, a credential's
        // opening included.
        if (open.empty() && !doctypeRead &&
            xml.compare(lt, std::strlen(MarkupReader::kDoctype), MarkupReader::kDoctype) == 0) {
            doctypeRead = true;
            if (const std::size_t end = reader.doctypeEnd(lt); end != npos) from = end;
            continue;
        }
        const char next = lt + 1 < n ? xml[lt + 1] : '\0';
        if (next == '/') {
            if (!open.empty()) {
                if (depth == open.back().depth) {
                    const std::size_t text = open.back().text;
                    while (!spans.empty() && spans.back().first >= text) spans.pop_back();
                    spans.emplace_back(text, lt);
                    open.pop_back();
                }
                --depth;
            }
            from = lt + 2;
            continue;
        }
        if (!nameStart(next)) {
            abandon();
            continue;
        }
        const MarkupReader::StartTag tag = reader.startTag(lt);
        if (tag.end == npos) {
            abandon();
            from = tag.resume;
            continue;
        }
        from = tag.end;
        if (tag.empty) continue;
        if (tag.credential) {
            open.push_back({tag.end, open.empty() ? (depth = 1) : ++depth});
        } else if (!open.empty()) {
            ++depth;
        }
    }
    if (spans.empty()) return xml;
    std::string out;
    out.reserve(n);
    std::size_t copied = 0;
    for (const auto& [text, end] : spans) {
        out.append(xml, copied, text - copied).append("***");
        copied = end;
    }
    out.append(xml, copied, npos);
    return out;
}

void writeMaskedCopy(const std::string& file, const std::string& text) {
    if (file.empty()) return;
    try {
        // A record for the support desk that the next exchange replaces: not synced to the disk.
        os::writeFileAtomic(file, maskCredentials(text), 0600, false);
    } catch (const std::exception&) {
        // The exchange itself goes on without its copy.
    }
}

WsfeError transportError(const TransportError& e) {
    WsfeFailure kind = WsfeFailure::Transport;
    switch (e.failure()) {
        case TransportFailure::Unreachable:
            kind = WsfeFailure::Unreachable;
            break;
        case TransportFailure::Timeout:
            kind = WsfeFailure::Timeout;
            break;
        case TransportFailure::Tls:
            kind = WsfeFailure::Tls;
            break;
        case TransportFailure::TooLarge:
            kind = WsfeFailure::MalformedAnswer;  // it came, and it is no answer of AFIP's
            break;
        case TransportFailure::Other:
            break;
    }
    return WsfeError(kind, e.what(), e.detail());
}

LastAuthorisedAnswer parseLastAuthorised(const HttpResponse& response, int ptoVta, int cbteTipo) {
    LastAuthorisedAnswer a;
    pugi::xml_document doc;
    const Reader rd("FECompUltimoAutorizado");
    pugi::xml_node r = readResult(response, doc, rd, "FECompUltimoAutorizadoResult", a);
    if (!r) return a;
    a.ptoVta = rd.small(r, "PtoVta", kPuntoVenta);
    a.cbteTipo = rd.small(r, "CbteTipo", kTipo);
    // With errors AFIP tells no number: the caller reads its errors.
    if (!a.errors.empty()) {
        a.cbteNro = rd.integer(r, "CbteNro", kNumero);
        return a;
    }
    // The number is the book's asked about, and one AFIP gives: none is no voucher 0.
    rd.same("", "PtoVta", a.ptoVta, ptoVta);
    rd.same("", "CbteTipo", a.cbteTipo, cbteTipo);
    a.cbteNro = rd.required(r, "CbteNro", kNumero);
    return a;
}

CaeAnswer parseCaeAnswer(const HttpResponse& response, const Auth& auth, const CaeRequest& request) {
    CaeAnswer a;
    pugi::xml_document doc;
    const Reader rd("FECAESolicitar");
    pugi::xml_node r = readResult(response, doc, rd, "FECAESolicitarResult", a);
    if (!r) return a;
    pugi::xml_node cab = childLocal(r, "FeCabResp");
    a.cuit = rd.value(cab, "Cuit");
    a.ptoVta = rd.small(cab, "PtoVta", kPuntoVenta);
    a.cbteTipo = rd.small(cab, "CbteTipo", kTipo);
    a.fchProceso = childText(cab, "FchProceso");
    a.resultado = rd.value(cab, "Resultado");
    a.reproceso = childText(cab, "Reproceso");
    const std::size_t asked = request.detalle.size();
    const pugi::xml_node first = childLocal(childLocal(r, "FeDetResp"), "FECAEDetResponse");
    // Errors without any voucher's detail: AFIP refused the request whole and processed nothing.
    const bool refusedWhole = !first && !a.errors.empty();
    if (!refusedWhole) {
        // The answer is taken only for what was asked: the company's CUIT, the book, each voucher.
        if (a.cuit != auth.cuit)
            rd.unexpected("FeCabResp/Cuit = " + quotedValue(a.cuit) + " no es la CUIT de la empresa (" +
                          auth.cuit + ")");
        if (a.ptoVta != request.ptoVta || a.cbteTipo != request.cbteTipo)
            rd.unexpected("FeCabResp es del punto de venta " + std::to_string(a.ptoVta) + " y tipo " +
                          std::to_string(a.cbteTipo) + ", y se pidió el punto de venta " +
                          std::to_string(request.ptoVta) + " y tipo " + std::to_string(request.cbteTipo));
        if (!isResult(a.resultado))
            rd.unexpected("FeCabResp/Resultado = \"" + quotedValue(a.resultado) + "\"");
    }
    std::size_t read = 0;
    for (pugi::xml_node d = first; d; d = nextLocal(d, "FECAEDetResponse"), ++read) {
        if (read == asked)
            rd.unexpected("trae más detalles (FECAEDetResponse) que los " + std::to_string(asked) +
                          " comprobantes pedidos");
        const DetRequest& sent = request.detalle[read];
        DetResponse det;
        det.concepto = rd.small(d, "Concepto", kDosCifras);
        det.docTipo = rd.small(d, "DocTipo", kDosCifras);
        det.docNro = rd.integer(d, "DocNro", kDocumento);
        det.cbteDesde = rd.integer(d, "CbteDesde", kNumero);
        det.cbteHasta = rd.integer(d, "CbteHasta", kNumero);
        det.cbteFch = childText(d, "CbteFch");
        det.resultado = rd.value(d, "Resultado");
        det.observaciones = rd.messages(childLocal(d, "Observaciones"), "Obs", det.moreObservaciones);
        det.cae = rd.authorisation(d, "CAE");
        det.caeFchVto = rd.value(d, "CAEFchVto");
        const std::string which = "el detalle " + std::to_string(read + 1);
        if (det.cbteHasta < det.cbteDesde || det.cbteDesde != sent.cbteDesde ||
            det.cbteHasta != sent.cbteHasta)
            rd.unexpected(which + " es de los comprobantes " + std::to_string(det.cbteDesde) + " a " +
                          std::to_string(det.cbteHasta) + ", y se pidieron los " +
                          std::to_string(sent.cbteDesde) + " a " + std::to_string(sent.cbteHasta) +
                          " (CbteDesde, CbteHasta)");
        // The voucher answered is the one sent: its concept, its receiver's document and its date.
        const std::string tiene = which + " tiene ";
        rd.same(tiene, "Concepto", det.concepto, sent.concepto);
        rd.same(tiene, "DocTipo", det.docTipo, sent.docTipo);
        rd.same(tiene, "DocNro", det.docNro, sent.docNro);
        if (!sent.cbteFch.empty())
            rd.same(tiene, "CbteFch", det.cbteFch, sent.cbteFch);
        else if (!det.cbteFch.empty() && !isAfipDate(det.cbteFch))
            rd.unexpected(tiene + "CbteFch = \"" + quotedValue(det.cbteFch) + "\", que no es una fecha");
        if (!isResult(det.resultado))
            rd.unexpected(tiene + "Resultado = \"" + quotedValue(det.resultado) + "\"");
        if (allZeros(det.cae)) rd.unexpected(which + " tiene un CAE de ceros");
        checkDueDate(rd, tiene, "CAEFchVto", det.cae, det.caeFchVto);
        a.detalle.push_back(std::move(det));
    }
    if (!refusedWhole && read != asked)
        rd.unexpected("trae " + std::to_string(read) + " detalles (FECAEDetResponse) para los " +
                      std::to_string(asked) + " comprobantes pedidos");
    return a;
}

QueryAnswer parseQueryAnswer(const HttpResponse& response, int cbteTipo, long long cbteNro, int ptoVta) {
    QueryAnswer a;
    pugi::xml_document doc;
    const Reader rd("FECompConsultar");
    pugi::xml_node r = readResult(response, doc, rd, "FECompConsultarResult", a);
    if (!r) return a;
    pugi::xml_node g = childLocal(r, "ResultGet");
    if (!g) return a;
    QueriedVoucher v;
    v.concepto = rd.small(g, "Concepto", kDosCifras);
    v.docTipo = rd.small(g, "DocTipo", kDosCifras);
    v.docNro = rd.integer(g, "DocNro", kDocumento);
    v.cbteDesde = rd.integer(g, "CbteDesde", kNumero);
    v.cbteHasta = rd.integer(g, "CbteHasta", kNumero);
    v.cbteFch = childText(g, "CbteFch");
    v.impTotal = rd.decimal(g, "ImpTotal");
    v.impTotConc = rd.decimal(g, "ImpTotConc");
    v.impNeto = rd.decimal(g, "ImpNeto");
    v.impOpEx = rd.decimal(g, "ImpOpEx");
    v.impTrib = rd.decimal(g, "ImpTrib");
    v.impIva = rd.decimal(g, "ImpIVA");
    v.fchServDesde = childText(g, "FchServDesde");
    v.fchServHasta = childText(g, "FchServHasta");
    v.fchVtoPago = childText(g, "FchVtoPago");
    v.monId = childText(g, "MonId");
    v.monCotiz = rd.decimal(g, "MonCotiz");
    v.cbtesAsoc = associated(rd, childLocal(g, "CbtesAsoc"));
    v.tributos = taxes(rd, childLocal(g, "Tributos"));
    v.iva = vat(rd, childLocal(g, "Iva"));
    v.opcionales = optionals(childLocal(g, "Opcionales"));
    v.resultado = childText(g, "Resultado");
    v.codAutorizacion = rd.authorisation(g, "CodAutorizacion");
    v.emisionTipo = childText(g, "EmisionTipo");
    v.fchVto = childText(g, "FchVto");
    v.fchProceso = childText(g, "FchProceso");
    v.observaciones = rd.messages(childLocal(g, "Observaciones"), "Obs", v.moreObservaciones);
    v.ptoVta = rd.small(g, "PtoVta", kPuntoVenta);
    v.cbteTipo = rd.small(g, "CbteTipo", kTipo);
    // The voucher answered is the one asked about, with a result and the dates of the calendar.
    const std::string where = "ResultGet/";
    rd.same(where, "CbteTipo", v.cbteTipo, cbteTipo);
    rd.same(where, "PtoVta", v.ptoVta, ptoVta);
    rd.same(where, "CbteDesde", v.cbteDesde, cbteNro);
    rd.same(where, "CbteHasta", v.cbteHasta, cbteNro);
    if (!isResult(v.resultado)) rd.unexpected(where + "Resultado = \"" + quotedValue(v.resultado) + "\"");
    if (!isAfipDate(v.cbteFch))
        rd.unexpected(where + "CbteFch = \"" + quotedValue(v.cbteFch) + "\", que no es una fecha");
    // No authorisation of AFIP's is all zeros: taken, it would be a voucher's CAE.
    if (allZeros(v.codAutorizacion)) rd.unexpected(where + "CodAutorizacion es de ceros");
    checkDueDate(rd, where, "FchVto", v.codAutorizacion, v.fchVto);
    a.resultGet = std::move(v);
    return a;
}

std::string qrJson(const QrData& d) {
    return "{\"ver\":1,\"fecha\":" + jsonText(d.fecha) + ",\"cuit\":" + digits(d.cuit) +
           ",\"ptoVta\":" + std::to_string(d.ptoVta) + ",\"tipoCmp\":" + std::to_string(d.tipoCmp) +
           ",\"nroCmp\":" + std::to_string(d.nroCmp) + ",\"importe\":" + decimalText(d.importe, 2, 2) +
           ",\"moneda\":" + jsonText(d.moneda) + ",\"ctz\":" + decimalText(d.ctz, 6, 0) +
           ",\"tipoDocRec\":" + std::to_string(d.tipoDocRec) +
           ",\"nroDocRec\":" + std::to_string(d.nroDocRec) + ",\"tipoCodAut\":" + jsonText(d.tipoCodAut) +
           ",\"codAut\":" + digits(d.codAut) + "}";
}

std::string qrUrl(const QrData& d) {
    return kQrAddress + base64Encode(qrJson(d));
}

}  // namespace wsfe

// ---- the client ---------------------------------------------------------------------------------

WsfeClient::WsfeClient(WsfeOptions options) : options_(std::move(options)), session_(options_.http) {}

void WsfeClient::setCopyFiles(std::string requestFile, std::string answerFile) {
    requestFile_ = std::move(requestFile);
    answerFile_ = std::move(answerFile);
}

WsfeClient::~WsfeClient() {
    flushCopies();
}

void WsfeClient::setCoalescedCopies(bool on) {
    if (!on) flushCopies();
    coalesce_ = on;
}

void WsfeClient::flushCopies() {
    for (const auto& [file, text] : pending_) writeCopy(file, text);
    pending_.clear();
}

void WsfeClient::writeCopy(const std::string& file, const std::string& text) {
    wsfe::writeMaskedCopy(file, text);
}

void WsfeClient::copy(const std::string& file, const std::string& text) {
    if (file.empty()) return;
    if (!coalesce_) {
        writeCopy(file, text);
        return;
    }
    for (auto& p : pending_)
        if (p.first == file) {
            p.second = text;
            return;
        }
    // A third file: the oldest pending copy is written, so that no file waits for more than the
    // files of one exchange.
    if (pending_.size() >= 2) {
        writeCopy(pending_.front().first, pending_.front().second);
        pending_.erase(pending_.begin());
    }
    pending_.emplace_back(file, text);
}

HttpResponse WsfeClient::exchange(const char* operation, const std::string& envelope) {
    copy(requestFile_, envelope);
    HttpResponse response;
    try {
        response = session_.postSoap(options_.endpoint, std::string(kWsfeNamespace) + operation, envelope);
    } catch (const TransportError& e) {
        copy(answerFile_, "");  // no answer: the previous one must not pass for this one's
        throw wsfe::transportError(e);
    }
    copy(answerFile_, response.body);
    return response;
}

wsfe::LastAuthorisedAnswer WsfeClient::lastAuthorised(const wsfe::Auth& auth, int ptoVta, int cbteTipo) {
    return wsfe::parseLastAuthorised(
        exchange("FECompUltimoAutorizado", wsfe::lastAuthorisedEnvelope(auth, ptoVta, cbteTipo)), ptoVta,
        cbteTipo);
}

wsfe::CaeAnswer WsfeClient::requestCae(const wsfe::Auth& auth, const wsfe::CaeRequest& request) {
    return wsfe::parseCaeAnswer(exchange("FECAESolicitar", wsfe::caeRequestEnvelope(auth, request)), auth,
                                request);
}

wsfe::QueryAnswer WsfeClient::queryVoucher(const wsfe::Auth& auth, int cbteTipo, long long cbteNro,
                                           int ptoVta) {
    return wsfe::parseQueryAnswer(
        exchange("FECompConsultar", wsfe::queryEnvelope(auth, cbteTipo, cbteNro, ptoVta)), cbteTipo, cbteNro,
        ptoVta);
}

}  // namespace net
