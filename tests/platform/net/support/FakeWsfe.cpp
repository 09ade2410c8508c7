/*
 * Plays the server side of AFIP's WSFE invoicing service for tests, with its own book of
 * authorised vouchers and switches that make it fail in chosen ways. handle() reads requests from
 * a connection, answer() checks each against the envelope rules, the schema and the token and
 * passes it to lastAuthorised(), query() or caeAnswer(), and the request is recorded before its
 * reply goes out. Those three share last_, the highest number per point of sale and voucher type,
 * and book_, the vouchers themselves. mutex_ guards this state and the settings, and each of the
 * three takes it itself, so they must be called without it.
 */
#include "support/FakeWsfe.h"

#include "platform/net/Soap.h"
#include "platform/os/Text.h"
#include "support/SoapRequest.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace testnet {

namespace {

// ---- the request schema, as AFIP publishes it ----------------------------------------------------

enum class Occurs { Required, Optional, Many };
using Content = std::vector<std::pair<std::string, Occurs>>;

// Maps an element's local name to its children in their required order. Elements with no entry of
// their own, such as PtoVta or Compradores, are accepted without a look inside. The key is the
// name alone, so an element has the same content wherever it appears.
const std::map<std::string, Content>& schema() {
    using O = Occurs;
    static const std::map<std::string, Content> s = {
        {"FECompUltimoAutorizado",
         {{"Auth", O::Required}, {"PtoVta", O::Required}, {"CbteTipo", O::Required}}},
        {"FECompConsultar", {{"Auth", O::Required}, {"FeCompConsReq", O::Required}}},
        {"FeCompConsReq", {{"CbteTipo", O::Required}, {"CbteNro", O::Required}, {"PtoVta", O::Required}}},
        {"FECAESolicitar", {{"Auth", O::Required}, {"FeCAEReq", O::Required}}},
        {"Auth", {{"Token", O::Required}, {"Sign", O::Required}, {"Cuit", O::Required}}},
        {"FeCAEReq", {{"FeCabReq", O::Required}, {"FeDetReq", O::Required}}},
        {"FeCabReq", {{"CantReg", O::Required}, {"PtoVta", O::Required}, {"CbteTipo", O::Required}}},
        {"FeDetReq", {{"FECAEDetRequest", O::Many}}},
        {"FECAEDetRequest",
         {{"Concepto", O::Required},
          {"DocTipo", O::Required},
          {"DocNro", O::Required},
          {"CbteDesde", O::Required},
          {"CbteHasta", O::Required},
          {"CbteFch", O::Optional},
          {"ImpTotal", O::Required},
          {"ImpTotConc", O::Required},
          {"ImpNeto", O::Required},
          {"ImpOpEx", O::Required},
          {"ImpTrib", O::Required},
          {"ImpIVA", O::Required},
          {"FchServDesde", O::Optional},
          {"FchServHasta", O::Optional},
          {"FchVtoPago", O::Optional},
          {"MonId", O::Optional},
          {"MonCotiz", O::Required},
          {"CanMisMonExt", O::Optional},
          {"CondicionIVAReceptorId", O::Optional},
          {"CbtesAsoc", O::Optional},
          {"Tributos", O::Optional},
          {"Iva", O::Optional},
          {"Opcionales", O::Optional},
          {"Compradores", O::Optional},
          {"PeriodoAsoc", O::Optional},
          {"Actividades", O::Optional}}},
        {"CbtesAsoc", {{"CbteAsoc", O::Many}}},
        {"CbteAsoc",
         {{"Tipo", O::Required},
          {"PtoVta", O::Required},
          {"Nro", O::Required},
          {"Cuit", O::Optional},
          {"CbteFch", O::Optional}}},
        {"Tributos", {{"Tributo", O::Many}}},
        {"Tributo",
         {{"Id", O::Required},
          {"Desc", O::Optional},
          {"BaseImp", O::Required},
          {"Alic", O::Required},
          {"Importe", O::Required}}},
        {"Iva", {{"AlicIva", O::Many}}},
        {"AlicIva", {{"Id", O::Required}, {"BaseImp", O::Required}, {"Importe", O::Required}}},
        {"Opcionales", {{"Opcional", O::Many}}},
        {"Opcional", {{"Id", O::Required}, {"Valor", O::Required}}},
        {"PeriodoAsoc", {{"FchDesde", O::Required}, {"FchHasta", O::Required}}},
    };
    return s;
}

// "" when the element and everything below it follow the schema; else what does not.
std::string checkSchema(const pugi::xml_node& node) {
    auto it = schema().find(localName(node.name()));
    if (it == schema().end()) return {};
    const Content& content = it->second;
    // Index in content of the last child accepted. In Auth the order is Token 0, Sign 1, Cuit 2:
    // when Token follows Sign, its index 0 is below position 1 and it is reported as out of order.
    std::size_t position = 0;
    std::set<std::string> seen;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        std::string name = localName(c.name());
        auto at =
            std::find_if(content.begin(), content.end(), [&](const auto& e) { return e.first == name; });
        if (at == content.end()) return "elemento inesperado " + name + " en " + localName(node.name());
        std::size_t index = static_cast<std::size_t>(at - content.begin());
        if (index < position)
            return "el elemento " + name + " está fuera de orden en " + localName(node.name());
        // An immediate repeat has the same index and passes the order test above, so it has to be
        // caught by name. Only Many may repeat.
        if (seen.count(name) && at->second != Occurs::Many) return "el elemento " + name + " está repetido";
        position = index;
        seen.insert(name);
        // The recursion goes depth first and stops at the first problem, so the message names the
        // innermost element at fault.
        if (std::string e = checkSchema(c); !e.empty()) return e;
    }
    // Absences can only be judged once the children have all been seen. Many sets no minimum, so
    // an empty list element passes.
    for (const auto& [name, occurs] : content)
        if (occurs == Occurs::Required && !seen.count(name))
            return "falta " + name + " en " + localName(node.name());
    return {};
}

// Returns the first match, or a null node. pugixml lets a null node be searched and read like any
// other, so lookups can be chained without a test at each step.
pugi::xml_node child(const pugi::xml_node& node, const std::string& name) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && name == localName(c.name())) return c;
    return {};
}

// An absent element and an empty one both give an empty string.
std::string text(const pugi::xml_node& node, const char* name) {
    return std::string(os::trimAsciiWhitespace(child(node, name).text().as_string()));
}
// An absent element gives 0, which callers cannot tell from a zero that was sent.
long long integer(const pugi::xml_node& node, const char* name) {
    return child(node, name).text().as_llong();
}
double decimal(const pugi::xml_node& node, const char* name) {
    return child(node, name).text().as_double();
}

// Empty parts are dropped, so "/FeCabReq//PtoVta" gives the same two parts as "FeCabReq/PtoVta".
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string p; std::getline(in, p, '/');)
        if (!p.empty()) parts.push_back(p);
    return parts;
}

// ---- answers ---------------------------------------------------------------------------------------

std::string el(const char* name, const std::string& inner) {
    // inner is inserted unescaped so that elements can be nested; free text must go through
    // os::xmlEscape first, as messages() does.
    return std::string("<") + name + ">" + inner + "</" + name + ">";
}
std::string el(const char* name, long long value) {
    return el(name, std::to_string(value));
}
std::string money(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// With no messages the list element is left out altogether, not sent empty, so callers can append
// the result without a condition.
std::string messages(const char* list, const char* item, const std::vector<net::wsfe::Message>& m) {
    if (m.empty()) return {};
    std::string x;
    for (const auto& e : m) x += el(item, el("Code", e.code) + el("Msg", os::xmlEscape(e.msg)));
    return el(list, x);
}

std::string envelope(const std::string& operation, const std::string& result) {
    // The operation's name gives both wrappers: FECompConsultar yields FECompConsultarResponse
    // around FECompConsultarResult.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body><" +
           operation + "Response xmlns=\"http://ar.gov.afip.dif.FEV1/\"><" + operation + "Result>" + result +
           "</" + operation + "Result></" + operation + "Response></soap:Body></soap:Envelope>";
}

std::string fault(const std::string& text) {
    // handle() recognises a fault by the text ":Fault>", so the prefixed closing tag here is what
    // turns the HTTP status into 500.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
           "<faultcode>soap:Client</faultcode><faultstring>Server was unable to read request. ---&gt; " +
           os::xmlEscape(text) + "</faultstring><detail /></soap:Fault></soap:Body></soap:Envelope>";
}

std::string serverFault(const std::string& text) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
           "<faultcode>soap:Server</faultcode><faultstring>" +
           os::xmlEscape(text) + "</faultstring><detail /></soap:Fault></soap:Body></soap:Envelope>";
}

std::string plusDays(const std::string& yyyymmdd, int days) {
    using namespace std::chrono;
    // Text that is not eight characters long, such as an empty date, comes back unchanged.
    if (yyyymmdd.size() != 8) return yyyymmdd;
    year_month_day d{year{std::stoi(yyyymmdd.substr(0, 4))},
                     month{unsigned(std::stoi(yyyymmdd.substr(4, 2)))},
                     day{unsigned(std::stoi(yyyymmdd.substr(6, 2)))}};
    // Going through sys_days carries over month and year ends: 20240225 plus 10 days is 20240306,
    // as February 2024 has 29 days.
    year_month_day r{sys_days{d} + std::chrono::days{days}};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02u%02u", int(r.year()), unsigned(r.month()), unsigned(r.day()));
    return buf;
}

const net::wsfe::Message kNoEsElProximo{
    10016,
    "El numero o fecha del comprobante no se corresponde con el proximo a autorizar. Consultar metodo "
    "FECompUltimoAutorizado."};
const net::wsfe::Message kNoExiste{602,
                                   "No existen datos en nuestros registros para los parametros ingresados."};
// AFIP's consistency checks of a voucher's amounts, answered as observations of a rejected voucher.
const net::wsfe::Message kTotalNoSuma{
    10048,
    "El campo 'Importe Total' ImpTotal, debe ser igual a la suma de ImpTotConc + ImpNeto + ImpOpEx + "
    "ImpTrib + ImpIVA."};
const net::wsfe::Message kIvaNoSuma{
    10051, "La suma de los campos Importe en AlicIva debe ser igual al valor ingresado en ImpIVA."};
const net::wsfe::Message kTributosNoSuma{
    10059, "La suma de los campos Importe en Tributo debe ser igual al valor ingresado en ImpTrib."};
const net::wsfe::Message kTokenInvalido{600, "ValidacionDeToken: No aparecio CUIT en lista de relaciones: "};

// Amounts are compared as whole cents because doubles do not hold decimals exactly. 0.29 * 100
// comes out just below 29, and rounding gives 29 where truncation would give 28.
long long cents(double v) {
    return std::llround(v * 100);
}

// The cents of the Importe of every `item` below `list`.
long long sumOf(const pugi::xml_node& det, const char* list, const char* item) {
    // Stays 0 when the list is absent or empty; children with another name are passed over.
    long long sum = 0;
    pugi::xml_node l = child(det, list);
    for (pugi::xml_node c = l.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::string(localName(c.name())) == item)
            sum += cents(decimal(c, "Importe"));
    return sum;
}

// What AFIP observes of the amounts: the total is the sum of its parts, the VAT and the other taxes
// the sums of their items.
std::vector<net::wsfe::Message> inconsistencies(const pugi::xml_node& det) {
    std::vector<net::wsfe::Message> found;
    // A net of 100.00 with VAT of 21.00 makes 10000 + 2100 = 12100, which matches an ImpTotal of
    // 121.00. Each amount is rounded before the addition, so no error builds up.
    const long long parts = cents(decimal(det, "ImpTotConc")) + cents(decimal(det, "ImpNeto")) +
                            cents(decimal(det, "ImpOpEx")) + cents(decimal(det, "ImpTrib")) +
                            cents(decimal(det, "ImpIVA"));
    if (cents(decimal(det, "ImpTotal")) != parts) found.push_back(kTotalNoSuma);
    // The items are compared only when the list was sent. An ImpIVA without an Iva element passes,
    // while an empty Iva with an ImpIVA of 21.00 is observed, as 0 differs from 2100.
    if (child(det, "Iva") && sumOf(det, "Iva", "AlicIva") != cents(decimal(det, "ImpIVA")))
        found.push_back(kIvaNoSuma);
    if (child(det, "Tributos") && sumOf(det, "Tributos", "Tributo") != cents(decimal(det, "ImpTrib")))
        found.push_back(kTributosNoSuma);
    return found;
}

}  // namespace

// ---- Request -------------------------------------------------------------------------------------

std::optional<std::string> FakeWsfe::Request::value(const std::string& path) const {
    // The body is parsed anew at each call, and the path starts below the operation element, as in
    // "FeCAEReq/FeCabReq/PtoVta". The result is nullopt when the body is not XML or a step is
    // missing, but an empty string when the element is there without text.
    pugi::xml_document doc;
    if (!doc.load_buffer(body.data(), body.size())) return std::nullopt;
    pugi::xml_node n = operationOf(doc);
    for (const std::string& part : split(path)) {
        n = child(n, part);
        if (!n) return std::nullopt;
    }
    return std::string(n.text().as_string());
}

// Follows the first match for each part but the last, then counts the children that bear the last
// name. With two vouchers sent, "FeCAEReq/FeDetReq/FECAEDetRequest" gives 2.
int FakeWsfe::Request::count(const std::string& path) const {
    pugi::xml_document doc;
    if (!doc.load_buffer(body.data(), body.size())) return 0;
    std::vector<std::string> parts = split(path);
    // parts.back() below needs at least one part.
    if (parts.empty()) return 0;
    pugi::xml_node n = operationOf(doc);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        n = child(n, parts[i]);
        if (!n) return 0;
    }
    int k = 0;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && parts.back() == localName(c.name())) ++k;
    return k;
}

// ---- the script ----------------------------------------------------------------------------------

FakeWsfe::FakeWsfe(SSL_CTX* tls) : tls_(tls), server_([this](Connection& c) { handle(c); }) {}

// The mode is read only in caeAnswer(), so it affects FECAESolicitar and leaves the other two
// operations alone.
void FakeWsfe::setMode(Mode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
}
// Sent with approved vouchers as well as with those of Mode::Reject and Mode::NoCae, until
// replaced by another list.
void FakeWsfe::setObservations(std::vector<net::wsfe::Message> observations) {
    std::lock_guard lock(mutex_);
    observations_ = std::move(observations);
}
// Used only in Mode::Errors.
void FakeWsfe::setErrors(std::vector<net::wsfe::Message> errors) {
    std::lock_guard lock(mutex_);
    errors_ = std::move(errors);
}
// Works in any mode: while the list is not empty, FECompUltimoAutorizado answers number 0 together
// with these errors. An empty list ends it.
void FakeWsfe::setLastAuthorisedErrors(std::vector<net::wsfe::Message> errors) {
    std::lock_guard lock(mutex_);
    lastErrors_ = std::move(errors);
}
void FakeWsfe::setSlowDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    slowDelay_ = delay;
}
// Takes precedence over setQueryFault(), and both come before the errors of setQueryErrors(),
// whose count is not used up meanwhile.
void FakeWsfe::setDropQueries(bool drop) {
    std::lock_guard lock(mutex_);
    dropQueries_ = drop;
}
void FakeWsfe::setQueryFault(bool fault) {
    std::lock_guard lock(mutex_);
    queryFault_ = fault;
}
// The next `times` queries that reach query() get these errors. With 2, the third one looks in the
// book again.
void FakeWsfe::setQueryErrors(std::vector<net::wsfe::Message> errors, int times) {
    std::lock_guard lock(mutex_);
    queryErrors_ = std::move(errors);
    queryErrorsLeft_ = times;
}
// The check is called with mutex_ held, so it must not call methods of this object that take the
// lock.
void FakeWsfe::setTokenCheck(std::function<bool(const std::string&)> check) {
    std::lock_guard lock(mutex_);
    tokenCheck_ = std::move(check);
}

// Sets the counter without adding a voucher: after setLast(1, 6, 41) the next number accepted is
// 42, yet a query for 41 finds nothing. It may also lower the counter.
void FakeWsfe::setLast(int ptoVta, int cbteTipo, long long number) {
    std::lock_guard lock(mutex_);
    last_[{ptoVta, cbteTipo}] = number;
}

long long FakeWsfe::last(int ptoVta, int cbteTipo) const {
    std::lock_guard lock(mutex_);
    auto it = last_.find({ptoVta, cbteTipo});
    return it == last_.end() ? 0 : it->second;
}

// The caller must hold mutex_. Fills in the CAE and its expiry where the voucher has none, stores
// the voucher and returns the CAE.
std::string FakeWsfe::authorisedLocked(Voucher v) {
    if (v.cae.empty()) {
        char buf[32];
        // Always derived from the voucher, so the same one gets the same CAE: point of sale 1 and
        // number 42 give 7, 0001 and 000000042, that is 70001000000042. The remainders keep the
        // parts to four and nine digits.
        std::snprintf(buf, sizeof buf, "7%04d%09lld", v.ptoVta % 10000, v.cbteNro % 1000000000LL);
        v.cae = buf;
    }
    if (v.caeFchVto.empty()) v.caeFchVto = plusDays(v.cbteFch, 10);
    long long& last = last_[{v.ptoVta, v.cbteTipo}];
    // Registering an older voucher must not lower the counter, or numbers already used would be
    // accepted again.
    last = std::max(last, v.cbteNro);
    // Copied out first, as the next line moves v away. A voucher with the same key is replaced.
    std::string cae = v.cae;
    book_[{v.ptoVta, v.cbteTipo, v.cbteNro}] = std::move(v);
    return cae;
}

// Puts a voucher in the book directly, with neither the number nor the amounts checked.
void FakeWsfe::authorise(Voucher voucher) {
    std::lock_guard lock(mutex_);
    authorisedLocked(std::move(voucher));
}

std::optional<FakeWsfe::Voucher> FakeWsfe::voucher(int ptoVta, int cbteTipo, long long number) const {
    std::lock_guard lock(mutex_);
    auto it = book_.find({ptoVta, cbteTipo, number});
    if (it == book_.end()) return std::nullopt;
    return it->second;
}

std::vector<FakeWsfe::Request> FakeWsfe::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int FakeWsfe::requestCount(const std::string& operation) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                          [&](const Request& r) { return r.operation == operation; }));
}

// Counts the requests recorded since the start, so it returns true at once if enough are already
// there, and false when the time runs out first. The wait releases mutex_, which lets handle()
// record more.
bool FakeWsfe::waitForRequests(const std::string& operation, int count,
                               std::chrono::milliseconds plazo) const {
    std::unique_lock lock(mutex_);
    return recorded_.wait_for(lock, plazo, [&] {
        return std::count_if(requests_.begin(), requests_.end(),
                             [&](const Request& r) { return r.operation == operation; }) >= count;
    });
}

std::optional<FakeWsfe::Request> FakeWsfe::lastRequest(const std::string& operation) const {
    std::lock_guard lock(mutex_);
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
        if (it->operation == operation) return *it;
    return std::nullopt;
}

// ---- serving ---------------------------------------------------------------------------------------

void FakeWsfe::handle(Connection& c) {
    // Serves requests on the same connection one after another until reading or writing fails, an
    // answer is to be lost, or a delayed one has been sent.
    if (tls_ && !c.startTls(tls_)) return;
    ++connections_;
    for (;;) {
        auto received = readSoapRequest(c);
        if (!received) return;
        Request request;
        request.soapAction = received->soapAction;
        request.body = received->body;
        std::chrono::milliseconds delay{0};
        // Must come before the request is recorded, since answer() fills in its operation and
        // refused. It is called without the lock because it takes it itself.
        std::optional<std::string> reply = answer(request, delay);
        {
            std::lock_guard lock(mutex_);
            // Recorded before the reply is written, so a client that has its answer can count on
            // finding the request here. Lost answers are recorded too.
            requests_.push_back(request);
        }
        recorded_.notify_all();
        if (!reply) return;  // the answer is lost
        if (alterAnswer) *reply = alterAnswer(request.operation, std::move(*reply));
        // The pause is made here, not in caeAnswer(), so that mutex_ is free meanwhile and a test
        // can inspect the state while the client waits.
        if (delay.count() > 0) {
            c.pause(delay);
            c.write(soapHttpAnswer(200, "OK", *reply, false));
            return;
        }
        // Looks at the reply after alterAnswer, so the status follows the altered text.
        bool isFault = reply->find(":Fault>") != std::string::npos;
        if (!c.write(isFault ? soapHttpAnswer(500, "Internal Server Error", *reply, true)
                             : soapHttpAnswer(200, "OK", *reply, true)))
            return;
    }
}

// Returns nullopt when the client is to get no answer. Requests refused for their form, or for an
// unknown operation, are marked in refused; errors of the service itself, such as a bad token, are
// not.
std::optional<std::string> FakeWsfe::answer(Request& request, std::chrono::milliseconds& delay) {
    pugi::xml_document doc;
    if (!doc.load_buffer(request.body.data(), request.body.size())) {
        request.refused = true;
        return fault("There is an error in XML document (1, 1).");
    }
    pugi::xml_node op = operationOf(doc);
    request.operation = op ? localName(op.name()) : "";
    std::string problem = envelopeProblem(op, request.soapAction, net::kWsfeNamespace);
    if (problem.empty()) problem = checkSchema(op);
    if (!problem.empty()) {
        request.refused = true;
        return fault(problem);
    }
    {
        // The lock lasts only for this block: the methods called further down lock mutex_ again
        // and would otherwise block on it.
        std::lock_guard lock(mutex_);
        std::string token = text(child(op, "Auth"), "Token");
        // A refused token is answered as an error inside a normal result, not as a fault, whatever
        // the operation.
        if (tokenCheck_ && !tokenCheck_(token))
            return envelope(request.operation, messages("Errors", "Err", {kTokenInvalido}));
    }
    if (request.operation == "FECompUltimoAutorizado") return lastAuthorised(op);
    if (request.operation == "FECompConsultar") {
        // Released at the end of the block so that query() can take it, which is why the operation
        // is tested a second time below.
        std::lock_guard lock(mutex_);
        if (dropQueries_) return std::nullopt;
        if (queryFault_) return serverFault("Error interno del servicio de consulta");
    }
    if (request.operation == "FECompConsultar") return query(op);
    if (request.operation == "FECAESolicitar") {
        // Called without the lock, so it may use this object. A test can, for instance, authorise
        // a voucher here and so take the number the client is about to use.
        if (beforeCae) beforeCae();
        bool drop = false;
        std::string reply = caeAnswer(op, drop, delay);
        if (drop) return std::nullopt;
        return reply;
    }
    // Reached by well-formed envelopes too, as checkSchema() accepts an operation it has no entry
    // for.
    request.refused = true;
    return fault("operación desconocida " + request.operation);
}

std::string FakeWsfe::lastAuthorised(const pugi::xml_node& op) {
    std::lock_guard lock(mutex_);
    int pv = static_cast<int>(integer(op, "PtoVta")), tipo = static_cast<int>(integer(op, "CbteTipo"));
    // A pair never used reads as 0, so its first voucher is number 1.
    long long n = lastErrors_.empty() ? last_[{pv, tipo}] : 0;
    return envelope("FECompUltimoAutorizado", el("PtoVta", pv) + el("CbteTipo", tipo) + el("CbteNro", n) +
                                                  messages("Errors", "Err", lastErrors_));
}

// Holds the lock from the number check to the registration, so two connections cannot both get the
// same number. It reads the first FECAEDetRequest and takes CbteDesde as the voucher's number.
std::string FakeWsfe::caeAnswer(const pugi::xml_node& op, bool& drop, std::chrono::milliseconds& delay) {
    std::lock_guard lock(mutex_);
    pugi::xml_node req = child(op, "FeCAEReq");
    pugi::xml_node cab = child(req, "FeCabReq");
    int pv = static_cast<int>(integer(cab, "PtoVta")), tipo = static_cast<int>(integer(cab, "CbteTipo"));
    pugi::xml_node det = child(child(req, "FeDetReq"), "FECAEDetRequest");
    Voucher v;
    v.ptoVta = pv;
    v.cbteTipo = tipo;
    v.cbteNro = integer(det, "CbteDesde");
    v.concepto = static_cast<int>(integer(det, "Concepto"));
    v.docTipo = static_cast<int>(integer(det, "DocTipo"));
    v.docNro = integer(det, "DocNro");
    v.cbteFch = text(det, "CbteFch");
    // A voucher sent without its date takes the day AFIP processes it.
    if (v.cbteFch.empty()) v.cbteFch = "20240301";
    v.impTotal = decimal(det, "ImpTotal");
    v.impTotConc = decimal(det, "ImpTotConc");
    v.impNeto = decimal(det, "ImpNeto");
    v.impOpEx = decimal(det, "ImpOpEx");
    v.impTrib = decimal(det, "ImpTrib");
    v.impIva = decimal(det, "ImpIVA");
    v.monId = text(det, "MonId");
    v.monCotiz = decimal(det, "MonCotiz");

    // The processing day is fixed, like the date given to a voucher sent without one, so answers
    // do not depend on the day the test runs.
    std::string cabResp = el("Cuit", text(child(op, "Auth"), "Cuit")) + el("PtoVta", pv) +
                          el("CbteTipo", tipo) + el("FchProceso", "20240301120000") + el("CantReg", 1);
    // Builds the result for one voucher, with the same Resultado in the header and in the detail.
    // A rejection passes empty strings, so CAE and CAEFchVto are present but empty.
    auto detail = [&](const std::string& resultado, const std::vector<net::wsfe::Message>& obs,
                      const std::string& cae, const std::string& vto) {
        return el("FeCabResp", cabResp + el("Resultado", resultado) + el("Reproceso", "N")) +
               el("FeDetResp",
                  el("FECAEDetResponse",
                     el("Concepto", v.concepto) + el("DocTipo", v.docTipo) + el("DocNro", v.docNro) +
                         el("CbteDesde", v.cbteNro) + el("CbteHasta", v.cbteNro) + el("CbteFch", v.cbteFch) +
                         el("Resultado", resultado) + messages("Observaciones", "Obs", obs) + el("CAE", cae) +
                         el("CAEFchVto", vto)));
    };
    // This mode and Errors answer before the number is looked at and register nothing, so the same
    // number can be sent again later.
    if (mode_ == Mode::Fault) return serverFault("Error interno del servicio de facturación");
    if (mode_ == Mode::Errors)
        return envelope("FECAESolicitar",
                        el("FeCabResp", cabResp + el("Resultado", "R") + el("Reproceso", "N")) +
                            messages("Errors", "Err", errors_));
    // Only the number right after the last is accepted: after 41, both 41 and 43 are refused.
    bool next = v.cbteNro == last_[{pv, tipo}] + 1;
    // The answer is lost and the book stays as it was, so a later query does not find the voucher.
    if (mode_ == Mode::Drop) {
        drop = true;
        return {};
    }
    if (mode_ == Mode::AuthoriseAndDrop) {
        // Dropped again when the client's HTTP layer resends it on a new connection.
        if (next) authorisedLocked(v);
        // Here the client is left without an answer although the voucher is in the book, where
        // FECompConsultar can find it.
        drop = true;
        return {};
    }
    // A rejected voucher does not move the counter, so its number remains the next one.
    if (!next) return envelope("FECAESolicitar", detail("R", {kNoEsElProximo}, "", ""));
    if (auto wrong = inconsistencies(det); !wrong.empty())
        return envelope("FECAESolicitar", detail("R", wrong, "", ""));
    // From here on the number is the next one and the amounts agree.
    switch (mode_) {
        case Mode::Reject:
            return envelope("FECAESolicitar", detail("R", observations_, "", ""));
        case Mode::NoCae:
            // Approved, but with an empty CAE and nothing stored in the book.
            return envelope("FECAESolicitar", detail("A", observations_, "", ""));
        case Mode::NotNext:
            // Registers the voucher and then denies it, as if the number had been taken just
            // before. A query finds it with its CAE.
            authorisedLocked(v);
            return envelope("FECAESolicitar", detail("R", {kNoEsElProximo}, "", ""));
        case Mode::Slow:
            // Only the answer is delayed. The voucher is authorised below, before the pause, so a
            // client that gives up waiting still finds it in the book.
            delay = slowDelay_;
            break;
        default:
            break;
    }
    std::string cae = authorisedLocked(v);
    // authorisedLocked() filled in its own copy, so the expiry has to be read back from the book.
    // The entry was stored just now, so the lookup finds it.
    const Voucher& held = book_[{pv, tipo, v.cbteNro}];
    return envelope("FECAESolicitar", detail("A", observations_, cae, held.caeFchVto));
}

std::string FakeWsfe::query(const pugi::xml_node& op) {
    std::lock_guard lock(mutex_);
    pugi::xml_node req = child(op, "FeCompConsReq");
    int pv = static_cast<int>(integer(req, "PtoVta")), tipo = static_cast<int>(integer(req, "CbteTipo"));
    long long n = integer(req, "CbteNro");
    // Counted down for each query, before the book is searched, so even a voucher that exists is
    // answered with the errors.
    if (queryErrorsLeft_ > 0) {
        --queryErrorsLeft_;
        return envelope("FECompConsultar", messages("Errors", "Err", queryErrors_));
    }
    auto it = book_.find({pv, tipo, n});
    if (it == book_.end()) return envelope("FECompConsultar", messages("Errors", "Err", {kNoExiste}));
    // A reference into the book, valid while the lock is held; the answer is fully built before it
    // is released.
    const Voucher& v = it->second;
    // Resultado is fixed to A because only authorised vouchers enter the book. Amounts are sent
    // with two decimals, 121 as "121.00", and the service dates are left empty.
    return envelope(
        "FECompConsultar",
        el("ResultGet", el("Concepto", v.concepto) + el("DocTipo", v.docTipo) + el("DocNro", v.docNro) +
                            el("CbteDesde", v.cbteNro) + el("CbteHasta", v.cbteNro) +
                            el("CbteFch", v.cbteFch) + el("ImpTotal", money(v.impTotal)) +
                            el("ImpTotConc", money(v.impTotConc)) + el("ImpNeto", money(v.impNeto)) +
                            el("ImpOpEx", money(v.impOpEx)) + el("ImpTrib", money(v.impTrib)) +
                            el("ImpIVA", money(v.impIva)) + el("FchServDesde", "") + el("FchServHasta", "") +
                            el("FchVtoPago", "") + el("MonId", v.monId) + el("MonCotiz", money(v.monCotiz)) +
                            el("Resultado", "A") + el("CodAutorizacion", v.cae) +
                            el("EmisionTipo", v.emisionTipo) + el("FchVto", v.caeFchVto) +
                            el("FchProceso", "20240301120000") + el("PtoVta", pv) + el("CbteTipo", tipo)));
}

}  // namespace testnet
