#pragma once
// One HTTPS/HTTP exchange (libcurl) with its TLS and time-out settings.

#include "platform/net/Error.h"

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace net {

// The largest answer body an exchange takes: no answer of AFIP's services comes near it (a grain
// settlement's PDF, their largest, is some hundred kilobytes). A larger one is refused while it
// arrives, before it is held whole.
inline constexpr std::size_t kMaxAnswerBytes = 8 * 1024 * 1024;

// TLS and time-out settings of one HTTPS/HTTP exchange.
struct HttpOptions {
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(30)};
    std::chrono::milliseconds timeout{std::chrono::seconds(60)};  // whole exchange
    bool verifyPeer = true;  // certificate chain and host name; off only by an explicit setting
    std::string caFile;      // extra trust anchors (PEM); empty = the system store
    // OpenSSL cipher list, for example "DEFAULT:!DH" or "DEFAULT@SECLEVEL=1"; empty = libcurl's default.
    std::string cipherList;
    std::size_t maxAnswerBytes = kMaxAnswerBytes;  // the answer body's bound
};

// The cipher list AFIP's production hosts need: they offer Diffie-Hellman parameters that
// OpenSSL 3 refuses as too small, so DH suites are left out for those hosts only.
inline constexpr const char* kAfipCipherList = "DEFAULT:!DH";

// True when the URL's host is one of AFIP's (afip.gov.ar, afip.gob.ar and their subdomains).
bool isAfipHost(const std::string& url);

// Fills cipherList with kAfipCipherList for AFIP hosts when it is empty; other hosts are untouched.
HttpOptions withAfipTls(HttpOptions options, const std::string& url);

// Why an exchange failed before a usable HTTP answer arrived.
// TooLarge: an answer came whose body is larger than maxAnswerBytes; it was not read.
enum class TransportFailure { Unreachable, Timeout, Tls, TooLarge, Other };

// The text names the server and what failed in the program's words (a server certificate that fails
// its check, a connection cut before the answer); libcurl's words (OpenSSL's reason for a certificate)
// are the detail.
class TransportError : public Error {
  public:
    TransportError(TransportFailure failure, const std::string& message, std::string detail = {})
        : Error(message, std::move(detail)), failure_(failure) {}
    TransportFailure failure() const { return failure_; }

  private:
    TransportFailure failure_;
};

struct HttpResponse {
    long status = 0;
    std::string contentType;
    std::string body;
};

// Exchanges over one libcurl handle, so that the connection (and its TLS session) is kept
// between calls: a run of hundreds of voucher queries opens one connection, not hundreds.
// One thread at a time.
class HttpSession {
  public:
    explicit HttpSession(HttpOptions options);
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // POSTs a SOAP 1.1 envelope (text/xml, UTF-8) with the given SOAPAction and gives whatever
    // HTTP answer arrives, faults (HTTP 500) included. AFIP hosts get kAfipCipherList unless
    // the options name a cipher list. Throws TransportError when no answer arrives, or one larger
    // than maxAnswerBytes (the transfer is stopped there).
    HttpResponse postSoap(const std::string& url, const std::string& soapAction, const std::string& envelope);

  private:
    HttpOptions options_;
    void* curl_;
};

// One exchange on a session of its own.
HttpResponse postSoap(const std::string& url, const std::string& soapAction, const std::string& envelope,
                      const HttpOptions& options);

namespace detail {
// libcurl's global initialisation, done once per process before the first handle.
void ensureCurlInitialised();
// A libcurl result of a connection the other end closed or reset before the exchange ended.
bool connectionCut(int curlCode);
}  // namespace detail

}  // namespace net
