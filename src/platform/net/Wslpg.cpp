/*
 * Builds SOAP requests for AFIP's grain-settlement service, sends them and reads the answers into
 * PdfAnswer or CgAnswer. Two constant tables drive the work: operations() gives each request its
 * names, and schema() fixes which certification elements exist, their types and the order they are
 * sent in. Caller values pass through certificationElements into an Element tree, then
 * certificationEnvelope, then WslpgClient::exchange, and the answer goes to a parse function given
 * the same operation. Both parsers share readAnswer, which returns a SOAP fault inside the answer
 * and throws WsfeError for text it cannot read. The client's state is its options, its session and
 * the two copy-file names.
 */
#include "platform/net/Wslpg.h"

#include "platform/net/Base64.h"
#include "platform/net/IsoTime.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>

namespace net {

namespace wslpg {

namespace {

// `inner` goes in as it stands, so it must already be XML; a plain value goes through text(),
// which escapes it first.
std::string el(const char* name, const std::string& inner) {
    return std::string("<") + name + ">" + inner + "</" + name + ">";
}
std::string text(const char* name, const std::string& value) {
    return el(name, os::xmlEscape(value));
}

// Being noreturn, it serves as a one-line guard: the code after a call can rely on the condition
// that was tested.
[[noreturn]] void malformed(Operation operation, const std::string& what) {
    throw WsfeError(
        WsfeFailure::MalformedAnswer,
        "La respuesta de AFIP a " + std::string(operationRow(operation).name) + " no se puede leer: " + what);
}

// The first kMaxAnswerMessages entries of the list; `more` counts the rest, which are not read.
std::vector<Message> messages(const pugi::xml_node& list, const char* item, std::size_t& more) {
    std::vector<Message> out;
    // Reset here because the caller's counter is only ever incremented below. The walk goes on
    // past the limit, so the count is exact: three entries over the limit leave `more` at 3.
    more = 0;
    for (pugi::xml_node m = childLocal(list, item); m; m = nextLocal(m, item)) {
        if (out.size() < kMaxAnswerMessages)
            out.push_back({quotedValue(childText(m, "codigo")), boxText(childText(m, "descripcion"))});
        else
            ++more;
    }
    return out;
}

std::vector<std::string> entries(const std::vector<Message>& list) {
    std::vector<std::string> out;
    for (const Message& m : list) out.push_back(m.codigo + " - " + m.descripcion);
    return out;
}

}  // namespace

// From AFIP's WSLPG WSDL (LpgService): each operation's name and its input message's element. Two of
// the elements start with a capital letter, and the PDF queries' elements have names of their own.
const std::vector<OperationRow>& operations() {
    using O = Operation;
    // Built once, on the first call, and kept for the program's life, so references to its rows
    // stay valid. operationRow dereferences its search result without testing it, so every
    // Operation enumerator needs a row here.
    static const std::vector<OperationRow> rows{
        {O::PdfSettlement, "liquidacionXCoeConsultar", "liqConsXCoeReq"},
        {O::PdfSecondarySettlement, "lsgConsultarXCoe", "lsgConsultarXCoeReq"},
        {O::PdfAdjustment, "ajusteXCoeConsultar", "ajusteXCoeConsReq"},
        {O::PdfCertification, "cgConsultarXCoe", "cgConsultarXCoeReq"},
        {O::LastOrderNumber, "cgConsultarUltimoNroOrden", "cgConsultarUltimoNroOrdenReq"},
        {O::Authorise, "cgAutorizar", "cgAutorizarReq"},
        {O::QueryByOrderNumber, "cgConsultarXNroOrden", "CgConsultarXNroOrdenReq"},
        {O::RequestCancellation, "cgSolicitarAnulacion", "cgSolicitarAnulacionReq"},
        {O::ReportQuality, "cgInformarCalidad", "CgInformarCalidadReq"},
    };
    return rows;
}

const OperationRow& operationRow(Operation operation) {
    const auto& rows = operations();
    return *std::find_if(rows.begin(), rows.end(),
                         [&](const OperationRow& r) { return r.operation == operation; });
}

std::string soapAction(Operation operation) {
    // The namespace ends in a slash, so the operation's name is appended with nothing between
    // them.
    return std::string(kWslpgNamespace) + operationRow(operation).name;
}

Operation operationOf(PdfQuery query) {
    // Without a default label a compiler can warn when a new PdfQuery has no case. Settlement
    // leaves the switch and shares the final return, which gives every path a value.
    switch (query) {
        case PdfQuery::Settlement:
            break;
        case PdfQuery::SecondarySettlement:
            return Operation::PdfSecondarySettlement;
        case PdfQuery::Adjustment:
            return Operation::PdfAdjustment;
        case PdfQuery::Certification:
            return Operation::PdfCertification;
    }
    return Operation::PdfSettlement;
}

const char* operationName(PdfQuery query) {
    return operationRow(operationOf(query)).name;
}

// The service's errors come before the format errors, the same order as errorText, so the code
// belongs to the first message shown there. Events are not errors and do not count.
std::string PdfAnswer::errorCode() const {
    if (!errors.empty()) return errors.front().codigo;
    return formatErrors.empty() ? std::string() : formatErrors.front().codigo;
}

std::string PdfAnswer::errorText() const {
    std::vector<std::string> all = entries(errors);
    // The vector that entries() returns is a temporary that lives as long as the loop, so its
    // strings can be moved out of it.
    for (std::string& e : entries(formatErrors)) all.push_back(std::move(e));
    // The entries dropped from both lists are added together, so the text can tell how many errors
    // it leaves out whichever list they came from.
    return joinedMessages(all, moreErrors + moreFormatErrors, "; ");
}

namespace {

// The body's root is the operation's request element, the only qualified one; auth comes first.
std::string requestEnvelope(Operation operation, const wsfe::Auth& auth, const std::string& rest) {
    // `rest` must be finished XML: it is joined after auth without escaping, while the three
    // credentials are escaped by text().
    const std::string name = operationRow(operation).requestElement;
    const std::string inner =
        el("auth", text("token", auth.token) + text("sign", auth.sign) + text("cuit", auth.cuit)) + rest;
    // The namespace is bound to a prefix and not set as the default one; a default namespace would
    // also qualify auth and everything else below the root.
    return soapEnvelope("<wsl:" + name + " xmlns:wsl=\"" + kWslpgNamespace + "\">" + inner + "</wsl:" + name +
                        ">");
}

}  // namespace

std::string pdfEnvelope(const wsfe::Auth& auth, PdfQuery query, const std::string& coe) {
    return requestEnvelope(operationOf(query), auth, text("coe", coe) + text("pdf", "S"));
}

namespace {

// The answer's result element (the body's first child), or null with the fault set; WsfeError when
// the text is not a readable answer.
pugi::xml_node answerResult(const pugi::xml_document& doc, bool isXml, const HttpResponse& response,
                            Operation operation, std::optional<SoapFault>& fault) {
    // The fault is looked for before the HTTP status because SOAP 1.1 sends faults with status
    // 500. With the order reversed, AFIP's fault would be lost behind a plain transport error.
    if (isXml) {
        if (auto f = soapFault(doc)) {
            fault = *f;
            return {};
        }
    }
    // Tested before the XML check, so an HTML error page sent with a 502 is reported as HTTP 502
    // and not as an answer that is not XML.
    if (response.status != 200)
        throw WsfeError(WsfeFailure::Transport,
                        "El servicio de liquidaciones de granos de AFIP respondió con el error HTTP " +
                            std::to_string(response.status));
    if (!isXml) malformed(operation, "no es XML");
    const pugi::xml_node body = findLocal(doc, "Body");
    // A missing Body gives a null node here, so one test below covers both no Body and an empty
    // one.
    const pugi::xml_node result = body ? body.first_child() : pugi::xml_node();
    if (!result) malformed(operation, "falta la respuesta");
    return result;
}

// A template because PdfAnswer and CgAnswer have no common base, only members of the same names.
// The caller owns `doc`, since the node returned is a handle into it and is valid only while the
// document lives.
template <class A>
pugi::xml_node readAnswer(pugi::xml_document& doc, const HttpResponse& response, Operation operation, A& a) {
    a.httpStatus = response.status;
    const AnswerXml read = loadAnswer(doc, response.body);
    // Excessive nesting is refused before anything walks the tree.
    if (read == AnswerXml::TooDeep)
        throw WsfeError(WsfeFailure::MalformedAnswer,
                        unexpectedShape(operationRow(operation).name,
                                        "anida más de " + std::to_string(kMaxAnswerDepth) + " elementos"));
    const pugi::xml_node result = answerResult(doc, read == AnswerXml::Xml, response, operation, a.fault);
    // A null result means that `fault` is set. The message lists stay empty, and callers must
    // return the answer without looking further.
    if (!result) return result;
    a.errors = messages(findLocal(result, "errores"), "error", a.moreErrors);
    a.formatErrors = messages(findLocal(result, "erroresFormato"), "error", a.moreFormatErrors);
    a.events = messages(findLocal(result, "eventos"), "evento", a.moreEvents);
    return result;
}

}  // namespace

PdfAnswer parsePdfAnswer(const HttpResponse& response, PdfQuery query) {
    PdfAnswer a;
    pugi::xml_document doc;
    const Operation operation = operationOf(query);
    const pugi::xml_node result = readAnswer(doc, response, operation, a);
    if (!result) return a;
    // pugixml reads a missing element as empty text, so an answer without pdf and one with a blank
    // pdf both leave PdfAnswer::pdf empty. Neither is an error here, as AFIP's messages may
    // explain it.
    const std::string pdf(os::trimAsciiWhitespace(findLocal(result, "pdf").text().as_string()));
    if (!pdf.empty()) {
        auto decoded = base64Decode(pdf);
        // Text that is present but does not decode throws, so an empty PdfAnswer::pdf always means
        // that none came and never that one was damaged.
        if (!decoded) malformed(operation, "el elemento pdf no es base64");
        // The file is the one the user opens and mails: only a PDF is taken for one.
        if (!decoded->starts_with("%PDF")) malformed(operation, "el elemento pdf no contiene un PDF");
        a.pdf = std::move(*decoded);
    }
    return a;
}

// ---- grain certifications -------------------------------------------------------------------

namespace {

// How a value is checked and rewritten by converted(). Group marks an element that holds other
// elements and cannot take a value itself.
enum class Type { Text, Integer, Decimal, Date, Group };

// One element the request may carry. `repeated` decides whether Field::index is used for it, and
// the defaults let a leaf be written as just a name and a type.
struct SchemaNode {
    const char* name;
    Type type;
    bool repeated = false;
    std::vector<SchemaNode> children = {};
};

// AFIP's certification request below auth, in the order of its WSDL's sequences (CgAutorizarReqType
// and CgCalidadType), limited to the elements this program loads: what cgAutorizar carries, and
// calidad on its own for cgInformarCalidad. Kilos are decimals where AFIP's type is NumeroZ_8_2 (the
// waybill's and the shrinks' kilos) or takes three decimals (the pre-existing net weight); a deposit
// certificate's pesoNeto is AFIP's whole-number LpgPesoNetoType.
const std::vector<SchemaNode>& schema() {
    using T = Type;
    // One list for both places calidad appears in, inside primaria and on its own, so that the two
    // cannot drift apart.
    static const std::vector<SchemaNode> calidadChildren{
        {"analisisMuestra", T::Integer},
        {"nroBoletin", T::Integer},
        {"codGrado", T::Text},
        {"valorGrado", T::Decimal},
        {"valorContProteico", T::Decimal},
        {"valorFactor", T::Decimal},
        {"detalleMuestraAnalisis",
         T::Group,
         true,
         {{"descripcionRubro", T::Text},
          {"tipoRubro", T::Text},
          {"porcentaje", T::Decimal},
          {"valor", T::Decimal}}},
    };
    // The order of the rows is the order sent, because emit() walks this table and not the
    // caller's fields. Moving a row changes the request, and a name left out here is refused by
    // certificationElements.
    static const std::vector<SchemaNode> nodes{
        {"cabecera",
         T::Group,
         false,
         {{"tipoCertificado", T::Text},
          {"ptoEmision", T::Integer},
          {"nroOrden", T::Integer},
          {"nroIngBrutoDepositario", T::Integer},
          {"titularGrano", T::Text},
          {"cuitDepositante", T::Integer},
          {"nroIngBrutoDepositante", T::Integer},
          {"codGrano", T::Integer},
          {"campania", T::Integer},
          {"cuitCorredor", T::Integer},
          {"datosAdicionales", T::Text}}},
        {"primaria",
         T::Group,
         false,
         {{"nroActDepositario", T::Integer},
          {"ctg",
           T::Group,
           true,
           {{"nroCTG", T::Integer},
            {"nroCartaDePorte", T::Integer},
            {"pesoNetoConfirmadoDefinitivo", T::Decimal},
            {"porcentajeSecadoHumedad", T::Decimal},
            {"importeSecado", T::Decimal},
            {"pesoNetoMermaSecado", T::Decimal},
            {"tarifaSecado", T::Decimal},
            {"importeZarandeo", T::Decimal},
            {"pesoNetoMermaZarandeo", T::Decimal},
            {"tarifaZarandeo", T::Decimal}}},
          {"descripcionTipoGrano", T::Text},
          {"montoAlmacenaje", T::Decimal},
          {"montoAcarreo", T::Decimal},
          {"montoGastosGenerales", T::Decimal},
          {"montoZarandeo", T::Decimal},
          {"porcentajeSecadoDe", T::Decimal},
          {"porcentajeSecadoA", T::Decimal},
          {"montoSecado", T::Decimal},
          {"montoPorCadaPuntoExceso", T::Decimal},
          {"montoOtros", T::Decimal},
          {"calidad", T::Group, false, calidadChildren},
          {"pesoNetoMermaVolatil", T::Decimal},
          {"serviciosFormaDePago", T::Text},
          {"serviciosOtros", T::Decimal}}},
        {"retiroTransferencia",
         T::Group,
         false,
         {{"certificadoDeposito",
           T::Group,
           true,
           {{"coeCertificadoDeposito", T::Integer}, {"pesoNeto", T::Integer}}},
          {"nroActDepositario", T::Integer},
          {"cuitReceptor", T::Integer},
          {"nroCartaPorteAUtilizar", T::Integer}}},
        {"preexistente",
         T::Group,
         false,
         {{"nroPlanta", T::Integer},
          {"tipoCertificadoDepositoPreexistente", T::Integer},
          {"nroCertificadoDepositoPreexistente", T::Integer},
          {"cacCertificadoDepositoPreexistente", T::Integer},
          {"fechaEmisionCertificadoDepositoPreexistente", T::Date},
          {"pesoNeto", T::Decimal}}},
        {"calidad", T::Group, false, calidadChildren},
    };
    // The table outlives every call, so the SchemaNode pointers that certificationElements and
    // certificationPath hold stay valid.
    return nodes;
}

bool allDigits(const std::string& v) {
    // An empty string is not a number. The character is taken as unsigned because std::isdigit is
    // undefined for negative values, which accented bytes can be where char is signed.
    return !v.empty() && std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Three outcomes: no value means that the text does not fit the type, an empty string that there
// is nothing to send, and any other string is what goes into the XML. Numbers are checked as text
// and never computed, so long ones cannot overflow and leading zeros are kept.
std::optional<std::string> converted(Type type, const std::string& given) {
    std::string v(os::trimAsciiWhitespace(given));
    if (v.empty()) return std::string();  // not informed: not sent
    switch (type) {
        case Type::Text:
        case Type::Group:
            // Text keeps its outer spaces, since `given` is returned and not the trimmed copy;
            // only a wholly blank text is dropped above.
            return given;
        case Type::Integer: {
            // One leading minus is allowed. "-" alone leaves no digits and is refused, as are "+5"
            // and "1 000".
            const std::string digits = !v.empty() && v[0] == '-' ? v.substr(1) : v;
            if (!allDigits(digits)) return std::nullopt;
            return v;
        }
        case Type::Decimal: {
            std::string digits = !v.empty() && v[0] == '-' ? v.substr(1) : v;
            const auto point = digits.find('.');
            // Only one point is removed, so "1.2.3" becomes "12.3" and fails the digit test; a
            // comma, as in "12,5", fails it too.
            if (point != std::string::npos) digits.erase(point, 1);
            // Digits are required on both sides of the point: "5." fails on its last character,
            // ".5" on a point at position 0 and "-.5" on one at position 1. "300.00" passes and is
            // returned unchanged.
            if (!allDigits(digits) || v.back() == '.' || v.find('.') == (v[0] == '-' ? 1u : 0u))
                return std::nullopt;
            return v;
        }
        case Type::Date: {
            std::string d = v;
            // A dashed date is reduced to its eight digits, characters 0-3, 5-6 and 8-9, so that
            // both accepted forms go through the same calendar check and come out dashed.
            if (d.size() == 10 && d[4] == '-' && d[7] == '-')
                d = d.substr(0, 4) + d.substr(5, 2) + d.substr(8, 2);
            if (!isAfipDate(d)) return std::nullopt;
            return d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2);
        }
    }
    return std::nullopt;
}

// Request values on their way to schema order: children by element name, then by item index. An
// element that is not repeated uses index 0.
struct Tree {
    std::string text;
    std::map<std::string, std::map<int, Tree>> children;
};

// Walks the schema and picks from the tree what was filled in, so the output order never depends
// on the input. Indexes only sort the items: with 0 and 2 given, two adjacent elements are sent
// and no gap is left.
void emit(const std::vector<SchemaNode>& nodes, const Tree& tree, std::vector<Element>& out) {
    for (const SchemaNode& n : nodes) {
        auto it = tree.children.find(n.name);
        if (it == tree.children.end()) continue;
        for (const auto& [index, item] : it->second) {
            Element e{n.name, item.text, {}};
            emit(n.children, item, e.children);
            out.push_back(std::move(e));
        }
    }
}

void write(pugi::xml_node parent, const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        pugi::xml_node n = parent.append_child(e.name.c_str());
        // An element with children is written as a group and its own text is ignored. pugixml
        // escapes the text when it is printed, so values must arrive here unescaped.
        if (e.children.empty())
            n.text().set(e.text.c_str());
        else
            write(n, e.children);
    }
}

std::string serialised(const std::vector<Element>& elements) {
    pugi::xml_document doc;
    // A temporary parent for the top-level elements, which are siblings. Only its children are
    // printed, so neither "x" nor an XML declaration reaches the request.
    pugi::xml_node holder = doc.append_child("x");
    write(holder, elements);
    std::string out;
    for (pugi::xml_node c = holder.first_child(); c; c = c.next_sibling()) {
        std::ostringstream text;
        c.print(text, "", pugi::format_raw);
        out += text.str();
    }
    return out;
}

// The elements of the certification answers that hold a COE: the certificate's own, and the deposit
// certificates a withdrawal or transfer names.
bool isCoeElement(std::string_view localName) {
    return localName == "coe" || localName == "coeCertificadoDeposito";
}

// A COE is 12 digits (its first four the branch, the other eight the number); an empty one is none.
// AFIP numbers its COEs from 1: twelve zeros would be split into no branch and no number and stored
// as the certificate's.
constexpr std::size_t kCoeDigits = 12;
// Accepts the empty value too, because an answer may carry the element with no COE in it. Twelve
// zeros also pass, and are caught separately so that they get a message of their own.
bool isCoe(const std::string& v) {
    return v.empty() || (v.size() == kCoeDigits && allDigits(v));
}
// Looks at the digits only; the length was already settled by isCoe, which flatten applies first.
bool isZeroCoe(const std::string& v) {
    return !v.empty() && v.find_first_not_of('0') == std::string::npos;
}

// The most values (distinct paths) a certification answer may carry: AFIP's answers carry some
// dozens, a repeated element's items sharing their paths.
constexpr std::size_t kMaxCertificationFields = 1000;

// Every element below `top` by its path ("autorizacion/coe"), the first of a repeated one; an element
// whose first child is an element is a group, any other a value. Walked without recursion. The first
// COE element (of every one, repeated ones included) that does not hold a COE is named in `badCoe`, as
// are values past kMaxCertificationFields (the walk stops there).
void flatten(const pugi::xml_node& top, std::map<std::string, std::string>& out, std::string& badCoe) {
    // Reused for every element: it is cut back to the open group's prefix and the local name is
    // added. Under autorizacion the path is "autorizacion/" and the prefix length 13; coe gives
    // "autorizacion/coe", and the next sibling starts again from 13.
    std::string path;
    std::vector<std::size_t> prefixes{0};  // where the path of each open group's children starts
    int depth = 0;
    for (pugi::xml_node n = top.first_child(); n;) {
        bool group = false;
        if (n.type() == pugi::node_element) {
            // Paths use the name without its namespace prefix, so they do not change with the
            // prefixes the server chooses.
            const char* colon = std::strchr(n.name(), ':');
            const char* local = colon ? colon + 1 : n.name();
            path.resize(prefixes.back());
            path += local;
            group = n.first_child() && n.first_child().type() == pugi::node_element;
            const std::string value(os::trimAsciiWhitespace(n.text().as_string()));
            // Checked on every occurrence, before the map drops repeated paths; otherwise a bad
            // COE in the second deposit certificate would go unnoticed. A COE element that holds
            // elements is refused as well.
            if (badCoe.empty() && isCoeElement(local) && (group || !isCoe(value)))
                badCoe = path + (group ? "" : " = \"" + quotedValue(value) + "\"") + " no es un COE de " +
                         std::to_string(kCoeDigits) + " dígitos" + (group ? " sino elementos" : "");
            else if (badCoe.empty() && isCoeElement(local) && isZeroCoe(value))
                badCoe = path + " = \"" + value + "\" es un COE de ceros";
            if (group) {
                path += '/';
                prefixes.push_back(path.size());
            } else if (out.size() < kMaxCertificationFields || out.count(path)) {
                // emplace leaves an existing entry alone, which is what keeps the first of a
                // repeated element.
                out.emplace(path, value);
            } else {
                badCoe = "trae más de " + std::to_string(kMaxCertificationFields) + " valores";
                return;
            }
        }
        // `group` tells the step whether to go down into the node. Each level climbed closes one
        // group, so going from depth 2 to 0 drops two prefixes; without that, later elements would
        // get the path of a group already left.
        const int before = depth;
        n = nextInside(n, top, depth, group);
        for (int d = depth; d < before; ++d) prefixes.pop_back();
    }
}

}  // namespace

std::vector<Element> certificationElements(const std::vector<Field>& fields, std::string& problem) {
    problem.clear();
    Tree root;
    for (const Field& f : fields) {
        const std::vector<SchemaNode>* level = &schema();
        Tree* at = &root;
        std::stringstream parts(f.path);
        const SchemaNode* node = nullptr;
        // The route is collected first and applied only once the value is known to be sendable.
        // Creating tree nodes during the lookup would leave empty groups in the request for blank
        // values.
        std::vector<std::pair<const SchemaNode*, int>> steps;
        for (std::string part; std::getline(parts, part, '/');) {
            auto found = std::find_if(level->begin(), level->end(),
                                      [&](const SchemaNode& n) { return part == n.name; });
            if (found == level->end()) {
                problem = "El campo " + f.path + " no es del esquema de AFIP";
                return {};
            }
            node = &*found;
            // The field's one index applies to the repeated element on its path:
            // "primaria/ctg/nroCTG" with index 1 gives primaria 0, ctg 1, nroCTG 0. Elsewhere the
            // index is ignored.
            steps.emplace_back(node, node->repeated ? f.index : 0);
            // A leaf has no children, so a path that goes on below one finds nothing in the next
            // round and is refused.
            level = &node->children;
        }
        // An empty path never enters the loop and leaves `node` null; a path that ends on a group
        // has nowhere to put a value.
        if (!node || node->type == Type::Group) {
            problem = "El campo " + f.path + " no es del esquema de AFIP";
            return {};
        }
        const auto value = converted(node->type, f.value);
        if (!value) {
            problem =
                "El valor '" + quotedValue(f.value) + "' de " + f.path + " no es del tipo que AFIP espera";
            return {};
        }
        if (value->empty()) continue;
        // operator[] creates the missing levels, and fields with the same group and index meet in
        // the same item. If a path and index are given twice, the later non-empty value replaces
        // the earlier one.
        for (const auto& [n, index] : steps) at = &at->children[n->name][index];
        at->text = *value;
    }
    std::vector<Element> out;
    emit(schema(), root, out);
    return out;
}

// Follows the schema level by level as certificationElements does, but splits on dots and ignores
// case. The result is built from the schema's own spelling, so it can be used as a Field::path,
// where the match is exact.
std::string certificationPath(const std::string& dottedName) {
    const std::vector<SchemaNode>* level = &schema();
    const SchemaNode* node = nullptr;
    std::string path;
    std::stringstream parts(dottedName);
    for (std::string part; std::getline(parts, part, '.');) {
        auto found = std::find_if(level->begin(), level->end(),
                                  [&](const SchemaNode& n) { return os::equalsNoCase(part, n.name); });
        if (found == level->end()) return {};
        node = &*found;
        path += (path.empty() ? "" : "/") + std::string(node->name);
        level = &node->children;
    }
    return node && node->type != Type::Group ? path : std::string();
}

// An absent element and an empty one both give ""; a caller that must tell them apart has to look
// in `fields`.
std::string CgAnswer::field(const std::string& path) const {
    auto it = fields.find(path);
    return it == fields.end() ? std::string() : it->second;
}

std::vector<Message> CgAnswer::allErrors() const {
    std::vector<Message> out = errors;
    out.insert(out.end(), formatErrors.begin(), formatErrors.end());
    return out;
}

std::string certificationEnvelope(const wsfe::Auth& auth, Operation operation,
                                  const std::vector<Element>& content) {
    // The elements are sent in the order given and are not checked against the schema here;
    // certificationElements is what ensures both order and types.
    return requestEnvelope(operation, auth, serialised(content));
}

CgAnswer parseCertificationAnswer(const HttpResponse& response, Operation operation) {
    CgAnswer a;
    pugi::xml_document doc;
    const pugi::xml_node result = readAnswer(doc, response, operation, a);
    if (!result) return a;
    // Only the first element child, the return element, is walked. Its own name is not part of the
    // paths, so keys begin one level below it.
    for (pugi::xml_node c = result.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) {
            std::string badCoe;
            flatten(c, a.fields, badCoe);
            // A COE that is not one would be split, shown and stored as the certificate's: the answer
            // is refused whole.
            if (!badCoe.empty())
                throw WsfeError(WsfeFailure::MalformedAnswer,
                                unexpectedShape(operationRow(operation).name, badCoe));
            break;
        }
    return a;
}

}  // namespace wslpg

// The session is built from the member and not from the parameter, which has been moved from by
// then. This needs options_ to be declared before session_ in the class.
WslpgClient::WslpgClient(WslpgOptions options) : options_(std::move(options)), session_(options_.http) {}

void WslpgClient::setCopyFiles(std::string requestFile, std::string answerFile) {
    requestFile_ = std::move(requestFile);
    answerFile_ = std::move(answerFile);
}

HttpResponse WslpgClient::exchange(wslpg::Operation operation, const std::string& envelope) {
    // Written before sending, so the request can be read even when the call fails.
    wsfe::writeMaskedCopy(requestFile_, envelope);
    HttpResponse response;
    try {
        response = session_.postSoap(options_.endpoint, wslpg::soapAction(operation), envelope);
    } catch (const TransportError& e) {
        wsfe::writeMaskedCopy(answerFile_, "");  // no answer: the previous one must not pass for this one's
        throw wsfe::transportError(e);
    }
    // Saved before any parsing, so an answer that is later refused as unreadable can still be
    // inspected.
    wsfe::writeMaskedCopy(answerFile_, response.body);
    return response;
}

// `query` selects the SOAPAction, the request element and the operation named in parse errors; all
// three must come from the same value.
wslpg::PdfAnswer WslpgClient::pdfByCoe(const wsfe::Auth& auth, wslpg::PdfQuery query,
                                       const std::string& coe) {
    return wslpg::parsePdfAnswer(exchange(wslpg::operationOf(query), wslpg::pdfEnvelope(auth, query, coe)),
                                 query);
}

}  // namespace net

namespace net {

// The common path of the certification calls: one `operation` sets the SOAPAction, the body's root
// and the name used in errors.
wslpg::CgAnswer WslpgClient::certification(const wsfe::Auth& auth, wslpg::Operation operation,
                                           const std::vector<wslpg::Element>& content) {
    return wslpg::parseCertificationAnswer(
        exchange(operation, wslpg::certificationEnvelope(auth, operation, content)), operation);
}

// The value goes straight into an Element, escaped but without the integer check that
// certificationElements would make; the same holds for the order number and COE arguments below.
wslpg::CgAnswer WslpgClient::lastOrderNumber(const wsfe::Auth& auth, const std::string& ptoEmision) {
    return certification(auth, wslpg::Operation::LastOrderNumber, {{"ptoEmision", ptoEmision, {}}});
}

wslpg::CgAnswer WslpgClient::authorise(const wsfe::Auth& auth,
                                       const std::vector<wslpg::Element>& certificate) {
    return certification(auth, wslpg::Operation::Authorise, certificate);
}

wslpg::CgAnswer WslpgClient::queryByOrderNumber(const wsfe::Auth& auth, const std::string& ptoEmision,
                                                const std::string& nroOrden) {
    return certification(auth, wslpg::Operation::QueryByOrderNumber,
                         {{"ptoEmision", ptoEmision, {}}, {"nroOrden", nroOrden, {}}});
}

wslpg::CgAnswer WslpgClient::requestCancellation(const wsfe::Auth& auth, const std::string& coe) {
    return certification(auth, wslpg::Operation::RequestCancellation, {{"coe", coe, {}}});
}

wslpg::CgAnswer WslpgClient::reportQuality(const wsfe::Auth& auth, const std::string& coe,
                                           const std::vector<wslpg::Element>& quality) {
    // The COE has to come before the quality elements, because serialised() keeps the vector's
    // order. The caller's list is copied and left unchanged.
    std::vector<wslpg::Element> content{{"coe", coe, {}}};
    content.insert(content.end(), quality.begin(), quality.end());
    return certification(auth, wslpg::Operation::ReportQuality, content);
}

}  // namespace net
