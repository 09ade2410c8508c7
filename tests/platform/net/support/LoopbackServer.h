#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;

namespace testnet {

// One accepted connection. Reads give up after the time-out or when the server stops, so no
// test can hang on a silent peer.
class Connection {
  public:
    Connection(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // Runs the server side of a TLS handshake; later reads and writes go through TLS.
    bool startTls(SSL_CTX* context);
    bool secure() const { return ssl_ != nullptr; }
    // A line without its CR LF; nothing on close, time-out or stop.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    std::optional<std::string> readExact(std::size_t n,
                                         std::chrono::milliseconds timeout = std::chrono::seconds(5));
    bool write(const std::string& data);
    // Sleeps up to d, returning early when the server stops.
    void pause(std::chrono::milliseconds d) const;
    int fd() const { return fd_; }
    bool stopping() const { return stopping_; }
    // Bytes already read past the last line (for a TLS upgrade these must be empty).
    const std::string& buffered() const { return buffer_; }

  private:
    bool fill(std::chrono::milliseconds timeout);
    int fd_;
    const std::atomic<bool>& stopping_;
    std::string buffer_;
    SSL* ssl_ = nullptr;
};

// A server TLS context for 127.0.0.1 from a PEM certificate and key, or null on failure.
SSL_CTX* makeServerTlsContext(const std::string& certificatePem, const std::string& keyPem);

// A TCP server on 127.0.0.1 and a free port, serving connections one at a time on its own thread
// until it is destroyed.
class LoopbackServer {
  public:
    using Handler = std::function<void(Connection&)>;
    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    uint16_t port() const { return port_; }
    std::string url(const std::string& scheme, const std::string& path = "/") const;

  private:
    void run();
    Handler handler_;
    int listenFd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// A loopback port held bound without listening, so connections to it are refused while it lives.
class RefusingPort {
  public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    uint16_t port() const { return port_; }

  private:
    int fd_ = -1;
    uint16_t port_ = 0;
};

// One HTTP request of a SOAP client as it arrived: its SOAPAction header and its body; nothing when
// the connection closed or timed out first.
struct SoapHttpRequest {
    std::string soapAction;
    std::string body;
};
std::optional<SoapHttpRequest> readSoapRequest(Connection& c);
// An HTTP answer with an XML body; the connection is kept open or announced closed.
std::string soapHttpAnswer(int status, const std::string& reason, const std::string& body, bool keepAlive);

}  // namespace testnet
