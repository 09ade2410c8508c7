#pragma once
// The WSAA login: the signed ticket request and the client that sends it.

#include "platform/net/AccessTicket.h"
#include "platform/net/Credentials.h"
#include "platform/net/Http.h"
#include "platform/net/IsoTime.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace net {

inline constexpr const char* kWsaaTestingUrl = "https://wsaahomo.afip.gov.ar/ws/services/LoginCms";
inline constexpr const char* kWsaaProductionUrl = "https://wsaa.afip.gov.ar/ws/services/LoginCms";
// The namespace of WSAA's loginCms operation.
inline constexpr const char* kWsaaNamespace = "http://wsaa.view.sua.dvadac.desein.afip.gov";

// The login ticket request (TRA) that is signed and sent to WSAA.
struct LoginTicketRequest {
    uint32_t uniqueId = 0;
    TimePoint generationTime{};
    TimePoint expirationTime{};
    std::string service;

    // A request for service at now: generation leeway before now (WSAA refuses a generation time
    // ahead of its own clock), expiration leeway after it, unique id from the clock.
    static LoginTicketRequest make(const std::string& service, TimePoint now,
                                   std::chrono::seconds leeway = std::chrono::minutes(10));
    std::string toXml() const;
};

enum class WsaaFailure {
    Credentials,           // certificate or key unreadable, or signing failed
    Unreachable,           // no connection to the endpoint
    Timeout,               // no answer in time
    Tls,                   // secure connection failed (certificate, ciphers)
    Transport,             // other transport failure or an HTTP error without a SOAP fault
    Fault,                 // WSAA answered with a SOAP fault (faultCode says which)
    AlreadyAuthenticated,  // the fault coe.alreadyAuthenticated: a valid ticket was issued before
    MalformedAnswer,       // an answer that is not a login ticket
};

// The text is the program's words; the detail the library's (a transport's or a certificate's).
class WsaaError : public Error {
  public:
    WsaaError(WsaaFailure failure, const std::string& message, std::string faultCode = {},
              std::string detail = {})
        : Error(message, std::move(detail)), failure_(failure), faultCode_(std::move(faultCode)) {}
    WsaaFailure failure() const { return failure_; }
    const std::string& faultCode() const { return faultCode_; }

  private:
    WsaaFailure failure_;
    std::string faultCode_;
};

struct WsaaOptions {
    std::string endpoint = kWsaaTestingUrl;  // testing or production, from the settings
    HttpOptions http;                        // AFIP hosts get kAfipCipherList unless it is set here
    std::chrono::seconds requestLeeway = std::chrono::minutes(10);
};

// Whatever obtains a fresh ticket for a service; WsaaClient is the real one.
class Authenticator {
  public:
    virtual ~Authenticator() = default;
    // Throws WsaaError.
    virtual AccessTicket login(const std::string& service) = 0;
};

// The SOAP loginCms envelope carrying the base64 CMS.
std::string loginCmsEnvelope(const std::string& cmsBase64);

// Reads WSAA's answer to loginCms: the ticket, or a WsaaError for a fault or a malformed answer (a
// ticket whose lifetime is not plausible, generated later than `now` allows, or expired by `now`, the
// time it was asked at, its very second included).
AccessTicket parseLoginCmsAnswer(const HttpResponse& response, const std::string& service, TimePoint now);

class WsaaClient : public Authenticator {
  public:
    using ClockFn = std::function<TimePoint()>;

    // credentials must outlive the client.
    WsaaClient(const Credentials& credentials, WsaaOptions options, ClockFn clock = systemNow);

    AccessTicket login(const std::string& service) override;

    // The last exchange, for the request and answer copy files.
    const std::string& lastRequest() const { return lastRequest_; }
    const std::string& lastAnswer() const { return lastAnswer_; }

  private:
    const Credentials& credentials_;
    WsaaOptions options_;
    ClockFn clock_;
    std::string lastRequest_;
    std::string lastAnswer_;
};

}  // namespace net
