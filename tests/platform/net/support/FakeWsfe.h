#pragma once
// AFIP's WSFEv1 on loopback HTTPS (HTTP without a TLS context), for the tests of the CAE request
// and of everything that queries AFIP's vouchers. It keeps AFIP's book (the last number of each
// point of sale and voucher type, the vouchers it authorised), refuses an envelope whose elements
// are out of the schema's order (as the service drops them) with a SOAP fault, records every
// request, and keeps the connection open between requests as the service does.
//
//   testnet::FakeWsfe wsfe(tls);                        // tls: makeServerTlsContext(...)
//   wsfe.setLast(3, 1, 41);                              // FECompUltimoAutorizado answers 41
//   wsfe.setMode(testnet::FakeWsfe::Mode::Approve);      // the default
//   wsfe.setObservations({{10063, "..."}});              // "A" with observations
//   ... the code under test requests voucher 42 ...
//   wsfe.lastRequest("FECAESolicitar")->value("FeCAEReq/FeDetReq/FECAEDetRequest/DocTipo");
//   wsfe.voucher(3, 1, 42)->cae;                         // what AFIP holds now
//
// What a CAE request gets, by mode: Approve ("A", CAE, the observations set), Reject ("R" with the
// observations set), Errors (the error list set, nothing processed), NoCae ("A" with an empty CAE
// and the observations), Fault (a SOAP fault: the service failed), NotNext (the voucher is
// authorised, then 10016 is answered as to a repeated request), AuthoriseAndDrop (authorised, the
// connection closed without an answer, and so is the copy an HTTP client resends after a dropped
// kept-alive connection), Drop (closed without an answer, nothing authorised: the request never
// reached the service), Slow (authorised, the answer written after slowDelay). Otherwise a
// number that is not the next one gets 10016 and nothing is authorised. The script
// is read under a lock, so a test may change it while a client waits; `beforeCae` runs on the
// server's thread when a CAE request arrives (another station taking the number meanwhile).
#include "platform/net/Wsfe.h"
#include "support/LoopbackServer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace pugi {
class xml_node;
}

namespace testnet {

class FakeWsfe {
  public:
    enum class Mode { Approve, Reject, Errors, NoCae, Fault, NotNext, AuthoriseAndDrop, Drop, Slow };

    // A voucher in AFIP's book.
    struct Voucher {
        int ptoVta = 0, cbteTipo = 0;
        long long cbteNro = 0;
        int concepto = 1, docTipo = 80;
        long long docNro = 0;
        std::string cbteFch;  // "yyyymmdd"
        double impTotal = 0, impTotConc = 0, impNeto = 0, impOpEx = 0, impTrib = 0, impIva = 0;
        std::string monId = "PES";
        double monCotiz = 1;
        std::string cae, caeFchVto;
        std::string emisionTipo = "CAE";
    };

    // One request as received.
    struct Request {
        std::string operation;  // FECAESolicitar, FECompUltimoAutorizado, FECompConsultar
        std::string soapAction;
        std::string body;
        bool refused = false;  // out of the schema: answered with a fault
        // The text of the element at `path` below the operation's element ("FeCAEReq/FeCabReq/
        // PtoVta"), the first of each name; nothing when absent.
        std::optional<std::string> value(const std::string& path) const;
        // How many elements the last name of `path` has under its parent.
        int count(const std::string& path) const;
    };

    explicit FakeWsfe(SSL_CTX* tls = nullptr);

    std::string url() const { return server_.url(tls_ ? "https" : "http", "/wsfev1/service.asmx"); }

    // The script.
    void setMode(Mode mode);
    void setObservations(std::vector<net::wsfe::Message> observations);
    void setErrors(std::vector<net::wsfe::Message> errors);
    // Errors of FECompUltimoAutorizado (its number is then 0).
    void setLastAuthorisedErrors(std::vector<net::wsfe::Message> errors);
    void setSlowDelay(std::chrono::milliseconds delay);
    // Voucher queries closed without an answer (AFIP out of reach again).
    void setDropQueries(bool drop);
    // Voucher queries answered with a SOAP fault, HTTP status 500 (the service failing).
    void setQueryFault(bool fault);
    // The next `times` voucher queries get these errors (texts may be blank) instead of the voucher.
    void setQueryErrors(std::vector<net::wsfe::Message> errors, int times);
    // A token the service accepts; others get error 600. Unset: any token.
    void setTokenCheck(std::function<bool(const std::string& token)> check);
    std::function<void()> beforeCae;  // set before the first request
    // A hostile answer built on AFIP's own: each answer as the service writes it, changed before it
    // leaves (by operation: "FECAESolicitar", ...); set before the first request.
    std::function<std::string(const std::string& operation, std::string answer)> alterAnswer;

    // AFIP's book.
    void setLast(int ptoVta, int cbteTipo, long long number);
    long long last(int ptoVta, int cbteTipo) const;
    // A voucher authorised by someone else: it becomes the last of its point of sale and type.
    void authorise(Voucher voucher);
    std::optional<Voucher> voucher(int ptoVta, int cbteTipo, long long number) const;

    // What arrived.
    std::vector<Request> requests() const;
    int requestCount(const std::string& operation) const;
    // Waits, up to `plazo`, until `count` requests of `operation` were handled (each is recorded once its
    // answer is made, after `beforeCae`); false when fewer came.
    bool waitForRequests(const std::string& operation, int count, std::chrono::milliseconds plazo) const;
    std::optional<Request> lastRequest(const std::string& operation) const;
    int connections() const { return connections_; }

  private:
    using Key = std::tuple<int, int, long long>;
    void handle(Connection& c);
    // The answer body, or nothing to close without answering; `delay` before writing it.
    std::optional<std::string> answer(Request& request, std::chrono::milliseconds& delay);
    std::string lastAuthorised(const pugi::xml_node& op);
    std::string caeAnswer(const pugi::xml_node& op, bool& drop, std::chrono::milliseconds& delay);
    std::string query(const pugi::xml_node& op);
    std::string authorisedLocked(Voucher v);  // the CAE

    SSL_CTX* tls_;
    mutable std::mutex mutex_;
    mutable std::condition_variable recorded_;
    Mode mode_ = Mode::Approve;
    std::vector<net::wsfe::Message> observations_, errors_, lastErrors_;
    std::chrono::milliseconds slowDelay_{std::chrono::seconds(3)};
    bool dropQueries_ = false, queryFault_ = false;
    std::vector<net::wsfe::Message> queryErrors_;
    int queryErrorsLeft_ = 0;
    std::function<bool(const std::string&)> tokenCheck_;
    std::map<std::pair<int, int>, long long> last_;
    std::map<Key, Voucher> book_;
    std::vector<Request> requests_;
    std::atomic<int> connections_{0};
    LoopbackServer server_;  // last: starts serving once the rest is ready
};

}  // namespace testnet
