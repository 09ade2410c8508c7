#pragma once

#include "support/LoopbackServer.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace testnet {

// An SMTP server on loopback that accepts mail and keeps it, as a mail relay would.
class SmtpSink {
  public:
    struct Mail {
        std::string from;
        std::vector<std::string> recipients;
        std::string data;  // as received, dot-unstuffed, without the final "."
        std::string user;  // who authenticated; empty = nobody
        bool overTls = false;
    };
    struct Options {
        std::optional<std::pair<std::string, std::string>> account;  // user, password required
        std::set<std::string> refusedRecipients;
        std::chrono::milliseconds greetingDelay{0};
        SSL_CTX* tls = nullptr;    // offers STARTTLS with this context
        bool implicitTls = false;  // with tls: TLS from the first byte (smtps)
        std::string cutAt;         // a command ("MAIL") the sink answers by closing the connection
    };

    explicit SmtpSink(Options options);
    SmtpSink() : SmtpSink(Options{}) {}

    uint16_t port() const { return server_.port(); }
    std::vector<Mail> mails() const;
    int connections() const;

  private:
    void handle(Connection& c);
    Options options_;
    mutable std::mutex mutex_;
    std::vector<Mail> mails_;
    int connections_ = 0;
    LoopbackServer server_;
};

// A MIME entity read back from message text: unfolded headers by lower-case name, and its parts.
struct MimePart {
    std::map<std::string, std::string> headers;
    std::string body;  // raw, still transfer-encoded
    std::vector<MimePart> parts;

    std::string header(const std::string& name) const;
    // A parameter of a header ("boundary", "filename*"), unquoted.
    std::string param(const std::string& headerName, const std::string& name) const;
    // The body with its transfer encoding (base64 or quoted-printable) undone.
    std::string decoded() const;
};
MimePart parseMime(const std::string& text);

// Undoes RFC 2047 words (UTF-8, B or Q) in a header value.
std::string decodeHeaderWords(const std::string& value);

}  // namespace testnet
