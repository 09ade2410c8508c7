#pragma once

#include "platform/net/IsoTime.h"
#include "support/LoopbackServer.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <openssl/x509.h>
#include <string>

namespace testnet {

// A clock both sides of a test read; set by the test between exchanges.
class FakeClock {
  public:
    explicit FakeClock(net::TimePoint start) : seconds_(start.time_since_epoch().count()) {}
    net::TimePoint now() const { return net::TimePoint{std::chrono::seconds(seconds_.load())}; }
    void advance(std::chrono::seconds d) { seconds_ += d.count(); }

  private:
    std::atomic<long long> seconds_;
};

// WSAA's loginCms on loopback HTTP. It checks that the request is a CMS with the request attached,
// signed by a certificate the trusted CA issued, and answers as the service does: a ticket valid
// for twelve hours, or a SOAP fault (untrusted certificate, a ticket already issued and valid). Slow
// answers nothing for 5 s; Drop closes the connection once the request is read.
class FakeWsaa {
  public:
    enum class Mode { Normal, NotXml, NoTicket, TicketWithoutToken, Unavailable, Slow, Drop };

    // With tls, it speaks HTTPS.
    FakeWsaa(const X509* trustedCa, const FakeClock& clock, SSL_CTX* tls = nullptr);

    std::string url() const { return server_.url(tls_ ? "https" : "http", "/ws/services/LoginCms"); }
    void setMode(Mode mode) { mode_ = mode; }
    // Hostile answers built on WSAA's own, set before the first request: the ticket's XML as WSAA
    // writes it (before it goes escaped into loginCmsReturn), and the whole answer, changed.
    std::function<std::string(std::string ticket)> alterTicket;
    std::function<std::string(std::string answer)> alterAnswer;

    int requests() const { return requests_; }
    int issued() const { return issued_; }
    // The last request's parts as WSAA read them.
    std::string lastService() const;
    std::string lastSoapAction() const;
    std::string lastTra() const;
    // The token of the last ticket issued for the service.
    std::string tokenFor(const std::string& service) const;

  private:
    void handle(Connection& c);
    std::string answer(const std::string& body);

    const X509* ca_;
    SSL_CTX* tls_;
    const FakeClock& clock_;
    std::atomic<Mode> mode_{Mode::Normal};
    std::atomic<int> requests_{0};
    std::atomic<int> issued_{0};
    mutable std::mutex mutex_;
    std::string lastService_, lastSoapAction_, lastTra_;
    std::map<std::string, std::pair<std::string, net::TimePoint>> tickets_;  // service -> token, expiry
    LoopbackServer server_;  // last: starts serving once the rest is ready
};

}  // namespace testnet
