/*
 * Serves tests over a real loopback socket, plain or TLS: the server's thread accepts one client
 * at a time, wraps it in a Connection, runs the handler on it and then closes the descriptor.
 * Reading goes through one buffer, which fill extends at the end and readLine and readExact
 * consume from the front, so bytes that arrive early wait for the next call. The stopping flag is
 * shared by the destructor, the accept loop and the connection's waits, whose short polls let them
 * notice it. The SOAP functions at the end put just enough HTTP on top of that.
 */
#include "support/LoopbackServer.h"

#include "platform/os/Text.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cstdlib>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace testnet {

namespace {
// Test clients must reach the loopback servers directly, whatever proxy the environment names.
const bool kNoProxy = [] {
    ::setenv("no_proxy", "*", 1);
    ::setenv("NO_PROXY", "*", 1);
    return true;
}();

// Returns a descriptor that is bound but not listening: LoopbackServer goes on to listen,
// RefusingPort stops here. The caller owns it and has to close it.
int boundSocket(uint16_t& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the kernel choose a free one; getsockname reads back which, in network byte
    // order.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        throw std::runtime_error("bind");
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}
}  // namespace

// Says the TLS goodbye without waiting for the peer's and leaves fd_ open, since run closes it
// afterwards.
Connection::~Connection() {
    if (ssl_) {
        SSL_shutdown(ssl_);
        SSL_free(ssl_);
    }
}

// Call it with buffer_ empty, because the handshake reads from the socket and not from there.
// After a failure ssl_ stays set, so secure() is true and the handler should end the exchange.
bool Connection::startTls(SSL_CTX* context) {
    // Bounded handshake: a client that never speaks TLS cannot hold the server.
    timeval tv{5, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ssl_ = SSL_new(context);
    SSL_set_fd(ssl_, fd_);
    bool ok = SSL_accept(ssl_) == 1;
    // SSL_get_error also looks at the thread's error queue, so what a handshake leaves there would
    // distort the result of a later read.
    ERR_clear_error();
    return ok;
}

// Appends the result of one read, at most 16384 bytes, to buffer_. False covers time-out, stop,
// close and error alike.
bool Connection::fill(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!stopping_ && std::chrono::steady_clock::now() < deadline) {
        char buf[16384];
        // Bytes OpenSSL has already decrypted no longer show on the socket, so polling for them
        // would wait with data at hand.
        if (!ssl_ || SSL_pending(ssl_) == 0) {
            pollfd p{fd_, POLLIN, 0};
            int r = ::poll(&p, 1, 20);
            if (r < 0) return false;
            if (r == 0) continue;
        }
        ssize_t n = ssl_ ? SSL_read(ssl_, buf, sizeof buf) : ::recv(fd_, buf, sizeof buf, 0);
        // An incomplete TLS record is not the end of the connection; the loop tries again until
        // the deadline.
        if (ssl_ && n <= 0 && SSL_get_error(ssl_, static_cast<int>(n)) == SSL_ERROR_WANT_READ) continue;
        if (n <= 0) return false;
        buffer_.append(buf, static_cast<size_t>(n));
        return true;
    }
    return false;
}

// With "EHLO a\r\nMAIL" buffered it returns "EHLO a" and keeps "MAIL". The time-out starts anew
// with each fill, so a line that comes in pieces may take longer in total.
std::optional<std::string> Connection::readLine(std::chrono::milliseconds timeout) {
    for (;;) {
        auto eol = buffer_.find("\r\n");
        if (eol != std::string::npos) {
            std::string line = buffer_.substr(0, eol);
            buffer_.erase(0, eol + 2);
            return line;
        }
        if (!fill(timeout)) return std::nullopt;
    }
}

// Zero bytes give an empty string without touching the socket; when too few arrive, they stay in
// buffer_.
std::optional<std::string> Connection::readExact(std::size_t n, std::chrono::milliseconds timeout) {
    while (buffer_.size() < n)
        if (!fill(timeout)) return std::nullopt;
    std::string out = buffer_.substr(0, n);
    buffer_.erase(0, n);
    return out;
}

bool Connection::write(const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // Either call may take only part of the data, hence the loop. On the plain path
        // MSG_NOSIGNAL turns a closed peer into an error instead of a signal that would end the
        // test process.
        ssize_t n = ssl_ ? SSL_write(ssl_, data.data() + sent, static_cast<int>(data.size() - sent))
                         : ::send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

void Connection::pause(std::chrono::milliseconds d) const {
    auto deadline = std::chrono::steady_clock::now() + d;
    while (!stopping_ && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// The handler may run before this constructor returns, so whatever it uses in its owner must be
// built earlier.
LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listenFd_ = boundSocket(port_);
    if (::listen(listenFd_, 8) != 0) throw std::runtime_error("listen");
    thread_ = std::thread([this] { run(); });
}

LoopbackServer::~LoopbackServer() {
    // The order matters: the flag ends the loop, join waits for a handler still at work, and only
    // then can the descriptor that the thread polls be closed.
    stopping_ = true;
    thread_.join();
    ::close(listenFd_);
}

std::string LoopbackServer::url(const std::string& scheme, const std::string& path) const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::run() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        {
            Connection connection(fd, stopping_);
            try {
                handler_(connection);
            } catch (...) {
                // A broken exchange ends this connection only; the test sees the client's error.
            }
        }
        // Only now: the connection's TLS goodbye, written when it ends, must not reach a
        // descriptor that another thread opened under the same number meanwhile.
        ::close(fd);
    }
}

SSL_CTX* makeServerTlsContext(const std::string& certificatePem, const std::string& keyPem) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    BIO* certBio = BIO_new_mem_buf(certificatePem.data(), static_cast<int>(certificatePem.size()));
    BIO* keyBio = BIO_new_mem_buf(keyPem.data(), static_cast<int>(keyPem.size()));
    X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    // The certificate goes in first, so that loading the key also checks that the two match. The
    // context keeps its own references, so the local ones are freed on success and failure alike;
    // the free functions accept null.
    bool ok = ctx && cert && key && SSL_CTX_use_certificate(ctx, cert) == 1 &&
              SSL_CTX_use_PrivateKey(ctx, key) == 1;
    X509_free(cert);
    EVP_PKEY_free(key);
    BIO_free(certBio);
    BIO_free(keyBio);
    if (!ok) {
        SSL_CTX_free(ctx);
        return nullptr;
    }
    return ctx;
}

RefusingPort::RefusingPort() {
    fd_ = boundSocket(port_);
}
RefusingPort::~RefusingPort() {
    ::close(fd_);
}

// Reads no further than the body, so a handler can call it again for the next request on a kept
// connection. Method and path are ignored, and without a Content-Length the body is empty.
std::optional<SoapHttpRequest> readSoapRequest(Connection& c) {
    auto requestLine = c.readLine();
    if (!requestLine || requestLine->empty()) return std::nullopt;
    std::size_t length = 0;
    SoapHttpRequest r;
    while (auto line = c.readLine()) {
        if (line->empty()) break;
        auto colon = line->find(':');
        if (colon == std::string::npos) continue;
        std::string name = line->substr(0, colon);
        // Header names are case-insensitive in HTTP, so they are compared in lower case.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char ch) { return std::tolower(ch); });
        std::string value(os::trimAsciiWhitespace(line->substr(colon + 1)));
        if (name == "content-length") length = std::stoul(value);
        if (name == "soapaction") r.soapAction = value;
    }
    auto body = c.readExact(length);
    if (!body) return std::nullopt;
    r.body = std::move(*body);
    return r;
}

// HTTP/1.1 keeps connections open by default, so only closing needs a header; the closing itself
// is left to the handler. Content-Length tells the client where the body ends.
std::string soapHttpAnswer(int status, const std::string& reason, const std::string& body, bool keepAlive) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
           (keepAlive ? "\r\n\r\n" : "\r\nConnection: close\r\n\r\n") + body;
}

}  // namespace testnet
