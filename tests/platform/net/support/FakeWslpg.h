#pragma once
// AFIP's WSLPG on loopback HTTPS (HTTP without a TLS context), for the tests of the grain documents'
// PDFs. It refuses with a SOAP fault an envelope whose body root is not the service's, whose
// SOAPAction is not the namespace followed by the operation, or whose elements are qualified or out
// of the schema's order (auth with token, sign, cuit first, then coe, then pdf); it records every
// request and keeps the connection open between requests as the service does.
//
//   testnet::FakeWslpg wslpg(tls);
//   wslpg.setPdf("%PDF-1.4 ...");                          // what a good answer carries
//   wslpg.queue({testnet::FakeWslpg::Kind::Errors, {{"1861", "..."}}});  // the next answer
//   ... the code under test asks for a PDF ...
//   wslpg.requests()[0].operation;                          // "liquidacionXCoeConsultar"
//
// Answers are taken from the queue in order; with the queue empty every query gets the PDF.
#include "platform/net/Wslpg.h"
#include "support/LoopbackServer.h"

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace testnet {

class FakeWslpg {
  public:
    // Pdf: the PDF set; Errors: errores/error with the messages, no PDF; FormatErrors: the same
    // under erroresFormato; Fault: a SOAP fault (HTTP 500); Drop: closed without an answer.
    enum class Kind { Pdf, Errors, FormatErrors, Fault, Drop };
    struct Answer {
        Kind kind = Kind::Pdf;
        std::vector<net::wslpg::Message> errors = {};
    };

    struct Request {
        std::string operation;  // the body root's local name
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

    void setPdf(std::string bytes);
    void queue(Answer answer);

    std::vector<Request> requests() const;
    std::vector<std::string> operations() const;
    int connections() const;

  private:
    void handle(Connection& c);
    std::optional<std::string> answer(Request& request);

    SSL_CTX* tls_;
    mutable std::mutex mutex_;
    std::string pdf_ = "%PDF-1.4\n%fake\n";
    std::deque<Answer> queue_;
    std::vector<Request> requests_;
    int connections_ = 0;
    LoopbackServer server_;  // last: starts serving once the rest is ready
};

}  // namespace testnet
