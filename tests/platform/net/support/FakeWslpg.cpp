/*
 * Serves a scripted double of AFIP's WSLPG grain-certificate service over loopback, checking
 * requests strictly and keeping a book of certificates. Per connection, handle() reads a request,
 * answer() decides the reply, and handle() records the request before writing. A request must
 * first match the Shape tree for its body element; then the first queued Answer that fits its
 * operation, or a default one, steers the result. The certificate operations go to
 * certification(), which numbers and stores certificates, while the queries by COE return the PDF.
 * The script, book and recorded requests are shared with the test's thread and touched under
 * mutex_, which is released before the test's callbacks run.
 */
#include "support/FakeWslpg.h"

#include "platform/net/Base64.h"
#include "platform/net/Soap.h"
#include "platform/os/Text.h"
#include "support/SoapRequest.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

namespace testnet {

namespace {

// Direct children only, in document order and with any prefix left on the name; text and comment
// nodes are skipped, so whitespace between elements does not matter.
std::vector<std::string> elementNames(const pugi::xml_node& node) {
    std::vector<std::string> out;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) out.emplace_back(c.name());
    return out;
}

using Names = std::vector<std::string>;

// ---- AFIP's request shapes --------------------------------------------------------------------
//
// Written for this fake from AFIP's published WSLPG service, never from the client: the request
// elements and operations of the WSDL's messages (LpgService?wsdl, as the WSDL-derived clients'
// operation tables list them: two elements with a capital, CgConsultarXNroOrdenReq and
// CgInformarCalidadReq; the PDF queries' liqConsXCoeReq, lsgConsultarXCoeReq, ajusteXCoeConsReq,
// cgConsultarXCoeReq), the sequences and simple types of the XSD embedded in that WSDL
// (CgAutorizarReqType, CgCalidadType, LpgLiqConsXCoeReqType, LpgLiqConsXNroOrdenReqType,
// LpgLiqUltNroOrdenReqType, CgInformarCalidadReqType; NumeroZ_8_2_Type, LpgPorcentajeType,
// LpgPesoNetoType, ...) as public transcriptions of it give them, and the field tables of AFIP's
// WSLPG developer manual v1.24 (cgAutorizar, cgInformarCalidad: which elements are required). Where
// the public texts differ, the fake takes the wider reading: retiroTransferencia's certificadoDeposito
// repeats (1..n), as the WSDL-derived clients written for WSLPG v1.6 send it (a list), where a later
// transcription of the WSDL shows one; the waybill numbers are digits (the manual's Numero_13_0 and
// Numero_9_0), where the latest WSDL takes any text.

enum class T { Group, Int, Dec, Date, Str, Enum };

// The builders below fill this by position, so reordering the members or inserting one silently
// changes what their braces mean. A Group uses only children; the other types use digits, decimals
// or values as noted. The order of children is the order the elements must arrive in.
struct Shape {
    std::string name;
    T type = T::Group;
    int min = 1, max = 1;  // max -1: unbounded
    int digits = 0;        // Int: at most; Dec: of the integer part; Str: length at most (0 = any)
    int decimals = 0;      // Dec
    Names values = {};     // Enum
    std::vector<Shape> children = {};
};

Shape group(std::string name, std::vector<Shape> children) {
    return {std::move(name), T::Group, 1, 1, 0, 0, {}, std::move(children)};
}
// The limit is a count of digits, not a value, so leading zeros count: num("ptoEmision", 4) takes
// "0007" and refuses "00007".
Shape num(std::string name, int digits) {
    return {std::move(name), T::Int, 1, 1, digits};
}
// The limits apply to each side of the point. With 3 and 2, "100" and "100.25" pass, while "1000"
// and "1.255" do not.
Shape dec(std::string name, int digits, int decimals) {
    return {std::move(name), T::Dec, 1, 1, digits, decimals};
}
Shape date(std::string name) {
    return {std::move(name), T::Date};
}
Shape str(std::string name, int length = 0) {
    return {std::move(name), T::Str, 1, 1, length};
}
Shape oneOf(std::string name, Names values) {
    return {std::move(name), T::Enum, 1, 1, 0, 0, std::move(values)};
}
// Works on its own copy, so the shape passed in stays required wherever else it is used. The
// maximum is kept, so a repeated shape stays repeated.
Shape opt(Shape s) {
    s.min = 0;
    return s;
}
// Sets both bounds, overriding what opt() may have set before; without a second argument the
// element may be missing altogether.
Shape many(Shape s, int min = 0) {
    s.min = min;
    s.max = -1;
    return s;
}

// NumeroZ_8_2_Type: amounts and kilos with two decimals; LpgPorcentajeType: a percentage.
Shape z82(std::string name) {
    return dec(std::move(name), 8, 2);
}
Shape porcentaje(std::string name) {
    return dec(std::move(name), 3, 2);
}

// LpgAuthType.
Shape auth() {
    return group("auth", {str("token"), str("sign"), num("cuit", 11)});
}

// CgCalidadType.
Shape calidad() {
    // Shared by two requests: optional inside primaria when authorising, required in
    // CgInformarCalidadReq. A change here alters what both accept.
    return group(
        "calidad",
        {num("analisisMuestra", 10), num("nroBoletin", 10), opt(str("codGrado", 2)),
         opt(dec("valorGrado", 1, 2)), dec("valorContProteico", 3, 2), opt(dec("valorFactor", 3, 8)),
         many(group("detalleMuestraAnalisis", {str("descripcionRubro", 400), oneOf("tipoRubro", {"B", "R"}),
                                               porcentaje("porcentaje"), dec("valor", 3, 2)}))});
}

// The mermas of a waybill (CgCTGType, CgCartaPorteFerroviariaType), after its kilos.
std::vector<Shape> mermas(std::vector<Shape> first) {
    // The percentage comes before the six amounts because the sequence is checked in order; the
    // caller's own elements, passed in first, stay in front.
    for (const char* n : {"porcentajeSecadoHumedad"}) first.push_back(porcentaje(n));
    for (const char* n : {"importeSecado", "pesoNetoMermaSecado", "tarifaSecado", "importeZarandeo",
                          "pesoNetoMermaZarandeo", "tarifaZarandeo"})
        first.push_back(z82(n));
    return first;
}

// CgAutorizarReqType.
Shape cgAutorizarReq() {
    const Shape cabecera =
        group("cabecera",
              {oneOf("tipoCertificado", {"P", "R", "T", "E"}), num("ptoEmision", 4), num("nroOrden", 18),
               num("nroIngBrutoDepositario", 15), oneOf("titularGrano", {"P", "T"}),
               opt(num("cuitDepositante", 11)), opt(num("nroIngBrutoDepositante", 15)), num("codGrano", 3),
               num("campania", 4), opt(num("cuitCorredor", 11)), opt(str("datosAdicionales", 400))});
    // Built step by step, and the order of the push_back calls is the order demanded of the
    // request. Moving one of them makes correct requests fail with an "Invalid content" fault.
    std::vector<Shape> primaria{
        num("nroActDepositario", 6),
        many(group("ctg", mermas({num("nroCTG", 12), num("nroCartaDePorte", 13),
                                  z82("pesoNetoConfirmadoDefinitivo")}))),
        many(group("cartaPorteFerroviaria",
                   mermas({num("nroCartaPorte", 9), z82("pesoNetoConfirmadoDefinitivo")}))),
        str("descripcionTipoGrano", 20)};
    for (const char* n : {"montoAlmacenaje", "montoAcarreo", "montoGastosGenerales", "montoZarandeo"})
        primaria.push_back(z82(n));
    primaria.push_back(porcentaje("porcentajeSecadoDe"));
    primaria.push_back(porcentaje("porcentajeSecadoA"));
    for (const char* n : {"montoSecado", "montoPorCadaPuntoExceso", "montoOtros"}) primaria.push_back(z82(n));
    primaria.push_back(opt(calidad()));
    primaria.push_back(z82("pesoNetoMermaVolatil"));
    primaria.push_back(opt(str("serviciosFormaDePago", 20)));
    for (const char* n : {"serviciosOtros", "serviciosConceptosNoGravados", "serviciosPercepcionesIVA",
                          "serviciosOtrasPercepciones"})
        primaria.push_back(opt(z82(n)));
    // The one repeated element here that must appear at least once: many() gets 1 as its minimum,
    // so a withdrawal or transfer that names no deposit certificate is refused.
    const Shape retiro = group(
        "retiroTransferencia",
        {many(group("certificadoDeposito", {num("coeCertificadoDeposito", 12), num("pesoNeto", 8)}), 1),
         num("nroActDepositario", 6), opt(num("cuitReceptor", 11)), opt(num("nroCartaPorteAUtilizar", 13)),
         opt(num("nroCTG", 12)), opt(str("descripcionCausaJudicial", 400))});
    const Shape preexistente =
        group("preexistente",
              {num("nroPlanta", 6), num("tipoCertificadoDepositoPreexistente", 1),
               num("nroCertificadoDepositoPreexistente", 12), num("cacCertificadoDepositoPreexistente", 14),
               date("fechaEmisionCertificadoDepositoPreexistente"), dec("pesoNeto", 8, 3)});
    const Shape fusion = group("preexistenteFusion",
                               {num("nroPlanta", 6), num("nroCertificadoDepositoPreexistente", 12),
                                date("fechaEmisionCertificadoDepositoPreexistente"), dec("pesoNeto", 8, 3)});
    // Each of the four sections is optional on its own. The shape does not link tipoCertificado to
    // the section sent; it checks only their order and contents.
    return group("cgAutorizarReq", {auth(), cabecera, opt(group("primaria", primaria)), opt(retiro),
                                    opt(preexistente), opt(fusion)});
}

// The body element of each request AFIP's service takes, with its operation.
struct AfipRequest {
    // The operation often differs from the element by more than the suffix: liqConsXCoeReq belongs
    // to liquidacionXCoeConsultar. The SOAPAction and the answer's element names are built from
    // this one.
    const char* operation;
    Shape shape;
};

// Keyed by the body element's local name, case included, so CgInformarCalidadReq and
// cgInformarCalidadReq are different keys. The map is built on the first call and shared
// afterwards, hence the const reference.
const std::map<std::string, AfipRequest>& afipRequests() {
    // Five requests share this content and differ only in the element's name, which also appears
    // in the fault texts.
    const auto porCoe = [](const char* element) {  // LpgLiqConsXCoeReqType
        return group(element, {auth(), num("coe", 12), opt(oneOf("pdf", {"S", "N"}))});
    };
    static const std::map<std::string, AfipRequest> r{
        {"liqConsXCoeReq", {"liquidacionXCoeConsultar", porCoe("liqConsXCoeReq")}},
        {"lsgConsultarXCoeReq", {"lsgConsultarXCoe", porCoe("lsgConsultarXCoeReq")}},
        {"ajusteXCoeConsReq", {"ajusteXCoeConsultar", porCoe("ajusteXCoeConsReq")}},
        {"cgConsultarXCoeReq", {"cgConsultarXCoe", porCoe("cgConsultarXCoeReq")}},
        {"cgSolicitarAnulacionReq", {"cgSolicitarAnulacion", porCoe("cgSolicitarAnulacionReq")}},
        {"cgConsultarUltimoNroOrdenReq",
         {"cgConsultarUltimoNroOrden",
          group("cgConsultarUltimoNroOrdenReq", {auth(), num("ptoEmision", 4)})}},
        {"CgConsultarXNroOrdenReq",
         {"cgConsultarXNroOrden",
          group("CgConsultarXNroOrdenReq", {auth(), num("ptoEmision", 4), num("nroOrden", 18)})}},
        {"cgAutorizarReq", {"cgAutorizar", cgAutorizarReq()}},
        {"CgInformarCalidadReq",
         {"cgInformarCalidad", group("CgInformarCalidadReq", {auth(), num("coe", 12), calidad()})}},
    };
    return r;
}

// Checks the half-open range from `from` up to but excluding `to`. An empty range fails, which is
// how missing digits are refused. The cast is needed because isdigit is undefined for negative
// char values, as UTF-8 bytes can be.
bool digitsOnly(const std::string& v, std::size_t from, std::size_t to) {
    if (from >= to) return false;
    for (std::size_t i = from; i < to; ++i)
        if (!std::isdigit(static_cast<unsigned char>(v[i]))) return false;
    return true;
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "año" has 4 bytes but counts
// as 3, so accents do not use up the length limits.
std::size_t characters(const std::string& v) {
    return static_cast<std::size_t>(
        std::count_if(v.begin(), v.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

// Expects text already trimmed by unmatched(). No sign is accepted in numbers, and an empty value
// fails for Int, Dec and Date but passes for Str.
bool valid(const Shape& s, const std::string& v) {
    switch (s.type) {
        case T::Group:
            return false;
        case T::Int:
            return digitsOnly(v, 0, v.size()) && v.size() <= static_cast<std::size_t>(s.digits);
        // Digits are required before the point, and after it when there is one: "12.5" passes with
        // 3 and 2, while ".5" and "12." fail.
        case T::Dec: {
            const auto point = v.find('.');
            const std::size_t whole = point == std::string::npos ? v.size() : point;
            if (!digitsOnly(v, 0, whole) || whole > static_cast<std::size_t>(s.digits)) return false;
            return point == std::string::npos ||
                   (digitsOnly(v, point + 1, v.size()) &&
                    v.size() - point - 1 <= static_cast<std::size_t>(s.decimals));
        }
        // The digit checks come before stoi, which therefore cannot throw here. "2026-12-30"
        // passes; "2026-13-30" fails on the month.
        case T::Date: {
            if (v.size() != 10 || v[4] != '-' || v[7] != '-' || !digitsOnly(v, 0, 4) ||
                !digitsOnly(v, 5, 7) || !digitsOnly(v, 8, 10))
                return false;
            const int month = std::stoi(v.substr(5, 2)), day = std::stoi(v.substr(8, 2));
            return month >= 1 && month <= 12 && day >= 1 && day <= 31;
        }
        case T::Str:
            return s.digits == 0 || characters(v) <= static_cast<std::size_t>(s.digits);
        case T::Enum:
            return std::find(s.values.begin(), s.values.end(), v) != s.values.end();
    }
    return false;
}

// Used only for the wording of the fault. Str and Enum both read as "string"; groups do not get
// here, since unmatched() handles them apart.
const char* typeName(const Shape& s) {
    switch (s.type) {
        case T::Int:
            return "long";
        case T::Dec:
            return "decimal";
        case T::Date:
            return "date";
        default:
            return "string";
    }
}

// `node` against `shape`, as a schema-validating Java SOAP stack refuses it: "" when it matches.
std::string unmatched(const pugi::xml_node& node, const Shape& shape) {
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) elements.push_back(c);
    if (shape.type != T::Group) {
        if (!elements.empty())
            return "cvc-type.3.1.2: Element '" + shape.name +
                   "' is a simple type, so it must have no element "
                   "information item [children].";
        // Whitespace around a value is dropped before the check, so an indented or line-broken
        // value is judged by its content.
        const std::string v(os::trimAsciiWhitespace(node.text().as_string()));
        if (!valid(shape, v))
            return "cvc-datatype-valid.1.2.1: '" + v + "' is not a valid value for '" + typeName(shape) +
                   "' of element '" + shape.name + "'.";
        return {};
    }
    // `at` only moves forward, which is what enforces the order. Each child shape takes as many
    // consecutive elements of its name as its maximum allows, then the walk goes on to the next
    // shape. Names are compared as written, so a prefixed child does not match.
    std::size_t at = 0;
    for (const Shape& child : shape.children) {
        int count = 0;
        while (at < elements.size() && elements[at].name() == child.name &&
               (child.max < 0 || count < child.max)) {
            if (std::string problem = unmatched(elements[at], child); !problem.empty()) return problem;
            ++at;
            ++count;
        }
        // Too few of a required element. If nroOrden arrives before ptoEmision in the cabecera,
        // ptoEmision has a count of 0 and nroOrden is reported as the invalid content; if the
        // elements have run out, the parent is reported as incomplete.
        if (count < child.min) {
            if (at < elements.size())
                return "cvc-complex-type.2.4.a: Invalid content was found starting with element '" +
                       std::string(elements[at].name()) + "'. One of '{" + child.name + "}' is expected.";
            return "cvc-complex-type.2.4.b: The content of element '" + shape.name +
                   "' is not complete. One of '{" + child.name + "}' is expected.";
        }
    }
    // Whatever is left over is unknown, repeated too often or an optional element that came late:
    // cuitCorredor after datosAdicionales has already been passed over by then, so it ends up
    // here.
    if (at < elements.size())
        return "cvc-complex-type.2.4.d: Invalid content was found starting with element '" +
               std::string(elements[at].name()) + "'. No child element is expected at this point.";
    return {};
}

// Raw format adds no indentation or line breaks, so stored sections can be joined and returned
// without extra text nodes.
std::string xmlOf(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// The body goes in as it is; callers must escape any text they put in it.
std::string envelope(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
           body + "</soap:Body></soap:Envelope>";
}

// handle() recognises a fault by the text ":Fault>" and then sends status 500, so the prefixed
// element name matters.
std::string fault(const std::string& text) {
    return envelope("<soap:Fault><faultcode>soap:Client</faultcode><faultstring>" + os::xmlEscape(text) +
                    "</faultstring></soap:Fault>");
}

// An empty list still gives the list element, with nothing in it.
std::string messages(const char* list, const std::vector<net::wslpg::Message>& items) {
    std::string x;
    for (const auto& m : items)
        x += "<error><codigo>" + os::xmlEscape(m.codigo) + "</codigo><descripcion>" +
             os::xmlEscape(m.descripcion) + "</descripcion></error>";
    return "<" + std::string(list) + ">" + x + "</" + list + ">";
}

// Why AFIP's service would not take the request ("" when it does); names the request's operation.
std::string refusal(const pugi::xml_node& op, FakeWslpg::Request& request) {
    // The checks run from the outside in: namespace, known element, SOAPAction, then content. The
    // operation is set as soon as the element is known, so a request refused for its SOAPAction or
    // content is still recorded under its operation's name.
    const std::string ns = net::kWslpgNamespace;
    const std::string qualified = "{" + ns + "}" + request.element;
    if (!op || namespaceOf(op) != ns) return "Cannot find dispatch method for " + qualified;
    auto it = afipRequests().find(request.element);
    if (it == afipRequests().end()) return "Cannot find dispatch method for " + qualified;
    request.operation = it->second.operation;
    // The header must carry its double quotes: the expected value is the namespace directly
    // followed by the operation, all within quotes.
    if (request.soapAction != "\"" + ns + request.operation + "\"")
        return "The given SOAPAction " + request.soapAction + " does not match an operation.";
    if (std::string problem = unmatched(op, it->second.shape); !problem.empty())
        return "Unmarshalling Error: " + problem;
    return {};
}

}  // namespace

// Parses the stored body on each call. An element that is present but empty gives an empty string,
// while a missing one gives nothing, so tests can tell the two apart.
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

// An empty operation name matches any accepted request when answer() searches the queue.
void FakeWslpg::queue(Answer answer) {
    queueFor({}, std::move(answer));
}

// Each entry serves one request. Entries are searched in the order queued, so one for a different
// operation waits without blocking those behind it.
void FakeWslpg::queueFor(std::string operation, Answer answer) {
    std::lock_guard lock(mutex_);
    queue_.emplace_back(std::move(operation), std::move(answer));
}

std::vector<FakeWslpg::Request> FakeWslpg::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Takes no lock of its own because requests() already does, and works on the copy it returns.
std::vector<std::string> FakeWslpg::operations() const {
    std::vector<std::string> out;
    for (const Request& r : requests()) out.push_back(r.operation);
    return out;
}

// Acts as a floor: numbering continues from the greater of this and the highest number in the
// book, so setting a lower value does not make stored numbers free again.
void FakeWslpg::setLastOrderNumber(const std::string& ptoEmision, long nroOrden) {
    std::lock_guard lock(mutex_);
    lastNumbers_[ptoEmision] = nroOrden;
}

// Used for the next certificate stored, whichever it is, and then forgotten. With an `another`
// certificate stored before the request's own, that other one takes it.
void FakeWslpg::setNextCoe(std::string coe) {
    std::lock_guard lock(mutex_);
    nextCoe_ = std::move(coe);
}

std::map<long, FakeWslpg::Certificate> FakeWslpg::book(const std::string& ptoEmision) const {
    std::lock_guard lock(mutex_);
    auto it = books_.find(ptoEmision);
    return it == books_.end() ? std::map<long, Certificate>{} : it->second;
}

// Refused requests count too, since they are recorded like the rest.
int FakeWslpg::count(const std::string& operation) const {
    const auto ops = operations();
    return static_cast<int>(std::count(ops.begin(), ops.end(), operation));
}

// Called with the mutex held.
std::string FakeWslpg::newCoe() {
    if (!nextCoe_.empty()) return std::exchange(nextCoe_, {});
    char coe[32];
    // Gives 12 digits, the most the request shapes accept for a coe: a counter of 1 yields
    // 330020000001.
    std::snprintf(coe, sizeof coe, "3300%08ld", 20000000L + ++coeCounter_);
    return coe;
}

// Answers the certificate operations. The scripted failures that leave the book alone return
// first; the rest runs under one lock, so checking a number and storing its certificate cannot be
// split by another thread. `drop` tells answer() to close without a reply.
std::string FakeWslpg::certification(const std::string& operation, const pugi::xml_node& op, const Answer& a,
                                     bool& drop) {
    const auto respond = [&](const char* ret, const std::string& content) {
        const std::string name = operation + "Response";
        return envelope("<ns2:" + name + " xmlns:ns2=\"" + net::kWslpgNamespace + "\"><" + ret + ">" +
                        content + "</" + ret + "></ns2:" + name + ">");
    };
    if (a.kind == Kind::Fault) return fault("java.lang.NullPointerException");
    // An annulment with errors is left for later, because its answer carries the certificate's
    // state along with the error list.
    if (a.kind == Kind::Errors && operation != "cgSolicitarAnulacion")
        return respond(operation == "cgConsultarUltimoNroOrden" ? "liqUltNroOrdenReturn" : "oReturn",
                       messages("errores", a.errors));
    if (a.kind == Kind::FormatErrors) return respond("oReturn", messages("erroresFormato", a.errors));
    const std::string pto = op.child("ptoEmision").text().as_string();
    std::lock_guard lock(mutex_);
    // The book is a map ordered by number, so rbegin() is its highest. With 41 set by the test and
    // 43 in the book this gives 43, and 44 is next; a point of emission not seen before starts at
    // 0.
    const auto last = [&](const std::string& p) {
        long n = lastNumbers_[p];
        auto b = books_.find(p);
        if (b != books_.end() && !b->second.empty()) n = std::max(n, b->second.rbegin()->first);
        return n;
    };
    const auto authorisation = [](const std::string& p, long nro, const std::string& coe) {
        return "<autorizacion><ptoEmision>" + p + "</ptoEmision><nroOrden>" + std::to_string(nro) +
               "</nroOrden>" + (coe.empty() ? std::string() : "<coe>" + coe + "</coe>") +
               "<estado>AC</estado><fechaCertificacion>2026-12-30</fechaCertificacion></autorizacion>";
    };
    if (operation == "cgConsultarUltimoNroOrden")
        return respond("liqUltNroOrdenReturn", "<nroOrden>" + std::to_string(last(pto)) + "</nroOrden>");
    if (operation == "cgConsultarXNroOrden") {
        const long nro = op.child("nroOrden").text().as_llong();
        auto& b = books_[pto];
        auto it = b.find(nro);
        if (it == b.end())
            return respond("oReturn",
                           messages("errores", {{"2003", "No existe certificado con el nro de orden " +
                                                             std::to_string(nro)}}));
        return respond("oReturn", authorisation(pto, nro, it->second.coe) + it->second.content);
    }
    // The state comes from the script alone; the book is not changed by an annulment.
    if (operation == "cgSolicitarAnulacion")
        return respond("oReturn",
                       "<estadoCertificado>" + os::xmlEscape(a.estado) + "</estadoCertificado>" +
                           (a.kind == Kind::Errors ? messages("errores", a.errors) : std::string()));
    if (operation == "cgInformarCalidad")
        return respond("oReturn", "<coe>" + std::string(op.child("coe").text().as_string()) + "</coe>");
    // cgAutorizar
    const pugi::xml_node cabecera = op.child("cabecera");
    const std::string p = cabecera.child("ptoEmision").text().as_string();
    std::string content;
    // Starts at cabecera and takes it with the siblings after it, which leaves out auth. This is
    // what a later query by order number gives back.
    for (pugi::xml_node c = cabecera; c; c = c.next_sibling())
        if (c.type() == pugi::node_element) content += xmlOf(c);
    // Stores a certificate as if another station had issued it: a copy of this request with the
    // scripted paths overwritten, under the next free number. The temporary <x> root is needed
    // because the content has several top-level elements.
    const auto storeAnother = [&] {
        if (a.another.empty()) return;
        pugi::xml_document other;
        other.load_string(("<x>" + content + "</x>").c_str());
        for (const auto& [path, value] : a.another) {
            pugi::xml_node n = other.child("x");
            std::stringstream parts(path);
            for (std::string part; std::getline(parts, part, '/');) n = n.child(part.c_str());
            n.text().set(value.c_str());
        }
        std::string otherContent;
        for (pugi::xml_node c = other.child("x").first_child(); c; c = c.next_sibling())
            otherContent += xmlOf(c);
        const long n = last(p) + 1;
        books_[p][n] = {n, newCoe(), otherContent};
    };
    // Before or after decides who gets the number. With 41 as the last, a request for 42 loses it
    // to a certificate stored here and is refused, as 43 is now next; stored after, the request
    // keeps 42 and the other takes 43.
    if (!a.anotherAfter) storeAnother();
    const long nro = cabecera.child("nroOrden").text().as_llong();
    // Only the number right after the last is accepted, so neither gaps nor repeats enter the
    // book. The scripted kind still shapes the refusal: dropped, silent without a coe, or error
    // 1500.
    if (nro != last(p) + 1) {
        if (a.kind == Kind::Drop) {
            drop = true;
            return {};
        }
        if (a.kind == Kind::NoCoe) return respond("oReturn", authorisation(p, nro, ""));  // a silent refusal
        return respond("oReturn",
                       messages("errores", {{"1500", "El nro de orden " + std::to_string(nro) +
                                                         " no es el siguiente al último autorizado"}}));
    }
    std::string coe;
    // A dropped request is stored only if the script says so. That separates an authorisation
    // whose answer was lost, which a query can still find, from one that was not processed and
    // leaves its number free.
    if (a.kind != Kind::Drop || a.store) {
        coe = newCoe();
        books_[p][nro] = {nro, coe, content};
    }
    if (a.anotherAfter) storeAnother();
    if (a.kind == Kind::Drop) {
        drop = true;
        return {};
    }
    // CgAutorizacionType closes with the plant the certificate stands on (optional): for a pre-existing
    // certificate the one the request names, held by the depositary that asked.
    std::string autorizada = authorisation(p, nro, a.kind == Kind::NoCoe ? "" : coe);
    if (const pugi::xml_node planta = op.child("preexistente").child("nroPlanta"))
        autorizada.insert(autorizada.size() - std::string("</autorizacion>").size(),
                          "<planta><nroPlanta>" + os::xmlEscape(planta.text().as_string()) +
                              "</nroPlanta><cuitTitularPlanta>" +
                              os::xmlEscape(op.child("auth").child("cuit").text().as_string()) +
                              "</cuitTitularPlanta><razonSocialTitularPlanta>DEPOSITARIO SA"
                              "</razonSocialTitularPlanta></planta>");
    return respond("oReturn", autorizada);
}

int FakeWslpg::connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

void FakeWslpg::handle(Connection& c) {
    // A failed handshake ends the connection before it is counted.
    if (tls_ && !c.startTls(tls_)) return;
    {
        std::lock_guard lock(mutex_);
        ++connections_;
    }
    while (auto received = readSoapRequest(c)) {
        Request request;
        request.soapAction = received->soapAction;
        request.body = received->body;
        // Stays true unless the first interrupt call says the request did not get through; only
        // then is it left out of the record.
        bool arrived = true;
        std::optional<std::string> reply = answer(request, arrived);
        if (arrived) {
            // Recorded before the answer is written, so a client that has its answer will find the
            // request in requests(). Lost answers are recorded as well.
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        if (!reply) return;  // the answer is lost
        if (alterAnswer) *reply = alterAnswer(request.operation, std::move(*reply));
        // A certification closes its connection after the answer: this server serves one connection at a
        // time, and the authorisation works on two clients.
        const bool keepAlive =
            request.operation.rfind("cg", 0) != 0 || request.operation == "cgConsultarXCoe";
        // Judged on the text after alterAnswer, so a test that turns an answer into a fault also
        // gets status 500.
        const bool isFault = reply->find(":Fault>") != std::string::npos;
        if (!c.write(isFault ? soapHttpAnswer(500, "Internal Server Error", *reply, keepAlive)
                             : soapHttpAnswer(200, "OK", *reply, keepAlive)) ||
            !keepAlive)
            return;
    }
}

// Decides the reply: schema check, resend of a dropped request, first interrupt, queued answer,
// then the operation itself. Returning nothing closes the connection. Refused requests return
// early and so use up no queued answer.
std::optional<std::string> FakeWslpg::answer(Request& request, bool& arrived) {
    pugi::xml_document doc;
    if (!doc.load_buffer(request.body.data(), request.body.size())) {
        request.refused = true;
        return fault("el pedido no es XML");
    }
    pugi::xml_node op = operationOf(doc);
    request.element = op ? localName(op.name()) : "";
    // A provisional name, so that a request with an unknown element is still recorded under
    // something; refusal() replaces it once the element is recognised.
    request.operation = request.element;
    if (std::string problem = refusal(op, request); !problem.empty()) {
        request.refused = true;
        return fault(problem);
    }
    // Remembers the body so that the client's automatic resend can be recognised when it comes.
    const auto drop = [&] {
        std::lock_guard lock(mutex_);
        dropped_ = request.body;
        return std::nullopt;
    };
    Answer a;
    std::string pdf;
    {
        std::lock_guard lock(mutex_);
        // The HTTP client sends a request again once when its kept-alive connection closed without
        // an answer: the same request right after a dropped one is that retry, and is lost as well.
        const bool retry = !dropped_.empty() && request.body == dropped_;
        // Cleared whether or not it matched, so only the request right after the drop can count as
        // the resend. A third identical one is handled normally.
        dropped_.clear();
        if (retry) return std::nullopt;
    }
    // Called without the lock, so the callback may use the fake's own methods. It also comes
    // before the queue is searched, so a request stopped here leaves its scripted answer for the
    // next one.
    if (interrupt && !interrupt(request, false)) {
        arrived = false;
        return std::nullopt;
    }
    {
        std::lock_guard lock(mutex_);
        auto next = std::find_if(queue_.begin(), queue_.end(), [&](const auto& q) {
            return q.first.empty() || q.first == request.operation;
        });
        if (next != queue_.end()) {
            a = next->second;
            queue_.erase(next);
        }
        pdf = pdf_;
    }
    if (request.operation.rfind("cg", 0) == 0 && request.operation != "cgConsultarXCoe") {
        bool dropped = false;
        std::string reply = certification(request.operation, op, a, dropped);
        if (dropped) return drop();
        // By now the book is updated, so a false here loses the answer but not the certificate.
        // Unlike drop(), it does not remember the body: an identical resend is processed as a new
        // request.
        if (interrupt && !interrupt(request, true)) return std::nullopt;
        return reply;
    }
    if (a.kind == Kind::Drop) return drop();
    if (interrupt && !interrupt(request, true)) return std::nullopt;
    std::string content;
    // Drop has already returned above and is listed only to complete the switch. NoCoe has no
    // meaning of its own for a PDF query and answers as Pdf does.
    switch (a.kind) {
        case Kind::Drop:
            break;
        case Kind::Fault:
            return fault("java.lang.NullPointerException");
        case Kind::Errors:
            content = messages("errores", a.errors);
            break;
        case Kind::FormatErrors:
            content = messages("erroresFormato", a.errors);
            break;
        case Kind::NoCoe:
        case Kind::Pdf:
            // Echoes the coe asked for, with the bytes from setPdf() in base64 whatever the
            // request's pdf element says.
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
