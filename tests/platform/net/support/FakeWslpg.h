#pragma once
// AFIP's WSLPG on loopback HTTPS (HTTP without a TLS context), for the tests of the grain documents'
// PDFs and of the grain certifications. It holds its own copy of AFIP's request shapes (FakeWslpg.cpp
// says where each was taken from) and refuses with a SOAP fault, as AFIP's service does, an envelope
// whose body element is not one of AFIP's request elements, whose SOAPAction is not the namespace
// followed by that element's operation, or whose elements are qualified, out of AFIP's order, missing
// where AFIP requires them, or of another type; it records every request and keeps the connection open
// between requests as the service does.
//
//   testnet::FakeWslpg wslpg(tls);
//   wslpg.setPdf("%PDF-1.4 ...");                          // what a good answer carries
//   wslpg.queue({testnet::FakeWslpg::Kind::Errors, {{"1861", "..."}}});  // the next answer
//   ... the code under test asks for a PDF ...
//   wslpg.requests()[0].operation;                          // "liquidacionXCoeConsultar"
//
// Answers are taken from the queue in order; with the queue empty every query gets the PDF.
//
// The certifications work on a book of certificates per point of emission: cgConsultarUltimoNroOrden
// answers the book's last number (setLastOrderNumber starts a book), cgAutorizar stores the
// certificate under its nroOrden with the next COE (setNextCoe) and answers the authorisation
// (CgAutorizacionType: ptoEmision, nroOrden, coe, estado, fechaCertificacion, and for a pre-existing
// certificate the planta its request names),
// cgConsultarXNroOrden answers the certificate under that number, cgSolicitarAnulacion answers
// estadoCertificado and cgInformarCalidad its errors. A queued Answer changes one exchange: Errors or
// FormatErrors (nothing stored), NoCoe (stored, answered without coe), Drop (stored unless `store` is
// false, no answer, nor to the client's retry of it), Fault; `another` stores another station's certificate
// under the next number, before the request (so that it takes the number) or, with `anotherAfter`, after it;
// its elements are the request's with the values of `another` in their place ("preexistente/pesoNeto").
#include "platform/net/Wslpg.h"
#include "support/LoopbackServer.h"

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace testnet {

class FakeWslpg {
  public:
    // Pdf: the PDF set; Errors: errores/error with the messages, no PDF; FormatErrors: the same
    // under erroresFormato; Fault: a SOAP fault (HTTP 500); Drop: closed without an answer.
    // Ok: the operation's good answer (Pdf is its name for the PDF queries); NoCoe: an authorisation
    // stored and answered without its coe.
    enum class Kind { Pdf, Errors, FormatErrors, Fault, Drop, NoCoe, Ok = Pdf };
    struct Answer {
        Kind kind = Kind::Pdf;
        std::vector<net::wslpg::Message> errors = {};
        bool store = true;                                // a dropped authorisation is stored
        std::map<std::string, std::string> another = {};  // another station's certificate
        bool anotherAfter = false;
        std::string estado = "AN";  // estadoCertificado of a cancellation
    };

    // One certificate of the book.
    struct Certificate {
        long nroOrden = 0;
        std::string coe;
        std::string content;  // the request's cabecera and section, as sent
    };

    struct Request {
        std::string operation;  // AFIP's operation of the body's element (its local name when none)
        std::string element;    // the body's element, by its local name ("cgAutorizarReq")
        std::string soapAction;
        std::string body;
        bool refused = false;  // out of the schema: answered with a fault
        // The text of the element at `path` below the operation's element ("auth/cuit").
        std::optional<std::string> value(const std::string& path) const;
        // The local names of the operation's children, in order.
        std::vector<std::string> children() const;
    };

    explicit FakeWslpg(SSL_CTX* tls = nullptr);

    std::string url() const { return server_.url(tls_ ? "https" : "http", "/wslpg/LpgService"); }

    // A hostile answer built on AFIP's own: each answer as the service writes it, changed before it
    // leaves (by operation: "cgAutorizar", "liquidacionXCoeConsultar", ...); set before the first request.
    std::function<std::string(const std::string& operation, std::string answer)> alterAnswer;
    // The work of the client ended where it stands (its process killed, its line cut): called on the
    // server's thread for each request the schema takes, first before AFIP does anything with it
    // (`processed` false), then once AFIP has processed it, before its answer leaves (`processed` true).
    // False ends the exchange there: no answer leaves (the client's retry of it comes here again), and
    // a request ended before it was processed is neither processed nor recorded, as one that never
    // arrived. A test kills the client from here, before returning. Set before the first request.
    std::function<bool(const Request& request, bool processed)> interrupt;

    void setPdf(std::string bytes);
    void queue(Answer answer);
    // An answer for the next request of that operation only (the others pass it by).
    void queueFor(std::string operation, Answer answer);

    void setLastOrderNumber(const std::string& ptoEmision, long nroOrden);
    void setNextCoe(std::string coe);
    // The certificates stored for a point of emission, by order number.
    std::map<long, Certificate> book(const std::string& ptoEmision) const;
    // How many requests of the operation arrived.
    int count(const std::string& operation) const;

    std::vector<Request> requests() const;
    std::vector<std::string> operations() const;
    int connections() const;

  private:
    void handle(Connection& c);
    // `arrived` false: ended by `interrupt` before AFIP processed it.
    std::optional<std::string> answer(Request& request, bool& arrived);
    std::string certification(const std::string& operation, const pugi::xml_node& op, const Answer& a,
                              bool& drop);
    std::string newCoe();

    SSL_CTX* tls_;
    mutable std::mutex mutex_;
    std::string pdf_ = "%PDF-1.4\n%fake\n";
    std::deque<std::pair<std::string, Answer>> queue_;  // by operation ("" = the next request)
    std::map<std::string, std::map<long, Certificate>> books_;
    std::map<std::string, long> lastNumbers_;
    std::string nextCoe_;
    std::string dropped_;  // the body of the request last dropped
    long coeCounter_ = 0;
    std::vector<Request> requests_;
    int connections_ = 0;
    LoopbackServer server_;  // last: starts serving once the rest is ready
};

}  // namespace testnet
