#include "support/FakeWslpg.h"

#include "platform/net/Base64.h"
#include "platform/net/Soap.h"
#include "platform/os/Text.h"
#include "support/SoapRequest.h"

#include <algorithm>
#include <cstdio>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

namespace testnet {

namespace {

std::vector<std::string> elementNames(const pugi::xml_node& node) {
    std::vector<std::string> out;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) out.emplace_back(c.name());
    return out;
}

using Names = std::vector<std::string>;

// AFIP's certification schema as this fake knows it: the children each element may have, in
// order, and which of them repeat.
const std::map<std::string, Names>& certificationSchema() {
    static const Names calidad{
        "analisisMuestra",       "nroBoletin", "codGrado", "valorGrado", "valorContProteico", "valorFactor",
        "detalleMuestraAnalisis"};
    static const std::map<std::string, Names> s{
        {"cabecera",
         {"tipoCertificado", "ptoEmision", "nroOrden", "nroIngBrutoDepositario", "titularGrano",
          "cuitDepositante", "nroIngBrutoDepositante", "codGrano", "campania", "cuitCorredor",
          "datosAdicionales"}},
        {"primaria",
         {"nroActDepositario", "ctg", "descripcionTipoGrano", "montoAlmacenaje", "montoAcarreo",
          "montoGastosGenerales", "montoZarandeo", "porcentajeSecadoDe", "porcentajeSecadoA", "montoSecado",
          "montoPorCadaPuntoExceso", "montoOtros", "pesoNetoMermaVolatil", "calidad", "serviciosFormaDePago",
          "serviciosOtros"}},
        {"ctg",
         {"nroCTG", "nroCartaDePorte", "porcentajeSecadoHumedad", "importeSecado", "pesoNetoMermaSecado",
          "tarifaSecado", "importeZarandeo", "pesoNetoMermaZarandeo", "tarifaZarandeo",
          "pesoNetoConfirmadoDefinitivo"}},
        {"calidad", calidad},
        {"detalleMuestraAnalisis", {"descripcionRubro", "tipoRubro", "porcentaje", "valor"}},
        {"retiroTransferencia",
         {"nroActDepositario", "cuitReceptor", "certificadoDeposito", "nroCartaPorteAUtilizar"}},
        {"certificadoDeposito", {"coeCertificadoDeposito", "pesoNeto"}},
        {"preexistente",
         {"nroPlanta", "tipoCertificadoDepositoPreexistente", "nroCertificadoDepositoPreexistente",
          "cacCertificadoDepositoPreexistente", "fechaEmisionCertificadoDepositoPreexistente", "pesoNeto"}},
    };
    return s;
}

bool repeats(const std::string& name) {
    return name == "ctg" || name == "detalleMuestraAnalisis" || name == "certificadoDeposito";
}

// The children of `node` in the order `order` gives, each at most once unless it repeats.
std::string checkOrder(const pugi::xml_node& node, const Names& order) {
    std::size_t at = 0;
    std::string previous;
    for (const std::string& name : elementNames(node)) {
        auto found = std::find(order.begin() + static_cast<long>(at), order.end(), name);
        if (found == order.end() || (name == previous && !repeats(name)))
            return "el elemento " + name + " de " + node.name() + " no sigue el esquema";
        at = static_cast<std::size_t>(found - order.begin());
        previous = name;
        auto nested = certificationSchema().find(name);
        if (nested != certificationSchema().end()) {
            std::string problem = checkOrder(node.child(name.c_str()), nested->second);
            for (pugi::xml_node c = node.child(name.c_str()); c && problem.empty();
                 c = c.next_sibling(name.c_str()))
                problem = checkOrder(c, nested->second);
            if (!problem.empty()) return problem;
        } else if (name != "auth" && node.child(name.c_str()).first_child().type() == pugi::node_element) {
            return "el elemento " + name + " no lleva elementos";
        }
    }
    return {};
}

// The schema of each operation: its children and auth's, unqualified, in order.
std::string checkSchema(const pugi::xml_node& op) {
    const std::string operation = localName(op.name());
    static const std::map<std::string, Names> operations{
        {"cgConsultarUltimoNroOrden", {"auth", "ptoEmision"}},
        {"cgAutorizar", {"auth", "cabecera", "primaria", "retiroTransferencia", "preexistente"}},
        {"cgConsultarXNroOrden", {"auth", "ptoEmision", "nroOrden"}},
        {"cgSolicitarAnulacion", {"auth", "coe"}},
        {"cgInformarCalidad", {"auth", "coe", "calidad"}},
    };
    if (elementNames(op.child("auth")) != Names{"token", "sign", "cuit"})
        return "los elementos de auth no siguen el esquema";
    auto it = operations.find(operation);
    if (it == operations.end())
        return elementNames(op) == Names{"auth", "coe", "pdf"}
                   ? std::string()
                   : "los elementos de la consulta no siguen el esquema";
    const Names names = elementNames(op);
    if (names.empty() || names[0] != "auth") return "los elementos de la consulta no siguen el esquema";
    if (operation == "cgAutorizar") {
        if (names.size() < 2 || names[1] != "cabecera" || names.size() > 3)
            return "los elementos de la consulta no siguen el esquema";
    } else if (names != it->second) {
        return "los elementos de la consulta no siguen el esquema";
    }
    return checkOrder(op, it->second);
}

std::string xmlOf(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

std::string envelope(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
           body + "</soap:Body></soap:Envelope>";
}

std::string fault(const std::string& text) {
    return envelope("<soap:Fault><faultcode>soap:Client</faultcode><faultstring>" + os::xmlEscape(text) +
                    "</faultstring></soap:Fault>");
}

std::string messages(const char* list, const std::vector<net::wslpg::Message>& items) {
    std::string x;
    for (const auto& m : items)
        x += "<error><codigo>" + os::xmlEscape(m.codigo) + "</codigo><descripcion>" +
             os::xmlEscape(m.descripcion) + "</descripcion></error>";
    return "<" + std::string(list) + ">" + x + "</" + list + ">";
}

}  // namespace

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

void FakeWslpg::queue(Answer answer) {
    queueFor({}, std::move(answer));
}

void FakeWslpg::queueFor(std::string operation, Answer answer) {
    std::lock_guard lock(mutex_);
    queue_.emplace_back(std::move(operation), std::move(answer));
}

std::vector<FakeWslpg::Request> FakeWslpg::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> FakeWslpg::operations() const {
    std::vector<std::string> out;
    for (const Request& r : requests()) out.push_back(r.operation);
    return out;
}

void FakeWslpg::setLastOrderNumber(const std::string& ptoEmision, long nroOrden) {
    std::lock_guard lock(mutex_);
    lastNumbers_[ptoEmision] = nroOrden;
}

void FakeWslpg::setNextCoe(std::string coe) {
    std::lock_guard lock(mutex_);
    nextCoe_ = std::move(coe);
}

std::map<long, FakeWslpg::Certificate> FakeWslpg::book(const std::string& ptoEmision) const {
    std::lock_guard lock(mutex_);
    auto it = books_.find(ptoEmision);
    return it == books_.end() ? std::map<long, Certificate>{} : it->second;
}

int FakeWslpg::count(const std::string& operation) const {
    const auto ops = operations();
    return static_cast<int>(std::count(ops.begin(), ops.end(), operation));
}

// Called with the mutex held.
std::string FakeWslpg::newCoe() {
    if (!nextCoe_.empty()) return std::exchange(nextCoe_, {});
    char coe[32];
    std::snprintf(coe, sizeof coe, "3300%08ld", 20000000L + ++coeCounter_);
    return coe;
}

std::string FakeWslpg::certification(const std::string& operation, const pugi::xml_node& op, const Answer& a,
                                     bool& drop) {
    const auto respond = [&](const char* ret, const std::string& content) {
        const std::string name = operation + "Response";
        return envelope("<ns2:" + name + " xmlns:ns2=\"" + net::kWslpgNamespace + "\"><" + ret + ">" +
                        content + "</" + ret + "></ns2:" + name + ">");
    };
    if (a.kind == Kind::Fault) return fault("java.lang.NullPointerException");
    if (a.kind == Kind::Errors && operation != "cgSolicitarAnulacion")
        return respond(operation == "cgConsultarUltimoNroOrden" ? "liqUltNroOrdenReturn" : "oReturn",
                       messages("errores", a.errors));
    if (a.kind == Kind::FormatErrors) return respond("oReturn", messages("erroresFormato", a.errors));
    const std::string pto = op.child("ptoEmision").text().as_string();
    std::lock_guard lock(mutex_);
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
    for (pugi::xml_node c = cabecera; c; c = c.next_sibling())
        if (c.type() == pugi::node_element) content += xmlOf(c);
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
    if (!a.anotherAfter) storeAnother();
    const long nro = cabecera.child("nroOrden").text().as_llong();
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
    if (a.kind != Kind::Drop || a.store) {
        coe = newCoe();
        books_[p][nro] = {nro, coe, content};
    }
    if (a.anotherAfter) storeAnother();
    if (a.kind == Kind::Drop) {
        drop = true;
        return {};
    }
    return respond("oReturn", authorisation(p, nro, a.kind == Kind::NoCoe ? "" : coe));
}

int FakeWslpg::connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

void FakeWslpg::handle(Connection& c) {
    if (tls_ && !c.startTls(tls_)) return;
    {
        std::lock_guard lock(mutex_);
        ++connections_;
    }
    while (auto received = readSoapRequest(c)) {
        Request request;
        request.soapAction = received->soapAction;
        request.body = received->body;
        std::optional<std::string> reply = answer(request);
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        if (!reply) return;  // the answer is lost
        // A certification closes its connection after the answer: this server serves one connection at a
        // time, and the authorisation works on two clients.
        const bool keepAlive =
            request.operation.rfind("cg", 0) != 0 || request.operation == "cgConsultarXCoe";
        const bool isFault = reply->find(":Fault>") != std::string::npos;
        if (!c.write(isFault ? soapHttpAnswer(500, "Internal Server Error", *reply, keepAlive)
                             : soapHttpAnswer(200, "OK", *reply, keepAlive)) ||
            !keepAlive)
            return;
    }
}

std::optional<std::string> FakeWslpg::answer(Request& request) {
    pugi::xml_document doc;
    if (!doc.load_buffer(request.body.data(), request.body.size())) {
        request.refused = true;
        return fault("el pedido no es XML");
    }
    pugi::xml_node op = operationOf(doc);
    request.operation = op ? localName(op.name()) : "";
    std::string problem = envelopeProblem(op, request.soapAction, net::kWslpgNamespace);
    if (problem.empty()) problem = checkSchema(op);
    if (!problem.empty()) {
        request.refused = true;
        return fault(problem);
    }
    Answer a;
    std::string pdf;
    {
        std::lock_guard lock(mutex_);
        // The HTTP client sends a request again once when its kept-alive connection closed without
        // an answer: the same request right after a dropped one is that retry, and is lost as well.
        const bool retry = !dropped_.empty() && request.body == dropped_;
        dropped_.clear();
        if (retry) return std::nullopt;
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
        bool drop = false;
        std::string reply = certification(request.operation, op, a, drop);
        if (drop) {
            std::lock_guard lock(mutex_);
            dropped_ = request.body;
            return std::nullopt;
        }
        return reply;
    }
    std::string content;
    switch (a.kind) {
        case Kind::Drop: {
            std::lock_guard lock(mutex_);
            dropped_ = request.body;
            return std::nullopt;
        }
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
