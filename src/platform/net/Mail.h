#pragma once
// A mail message with its addresses and attachments, and its sending over SMTP.

#include "platform/net/Error.h"
#include "platform/net/IsoTime.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace net {

struct MailAddress {
    std::string address;
    std::string name;  // display name, UTF-8; may be empty
};

struct MailAttachment {
    std::filesystem::path file;
    std::string name;         // the name the recipient sees; empty = the file's own name
    std::string contentType;  // empty = from the name's extension
};

struct MailMessage {
    MailAddress from;
    std::vector<MailAddress> to, cc, bcc;  // bcc travel in the envelope only, never in a header
    std::optional<MailAddress> replyTo;
    std::string subject;  // UTF-8
    // The text as written (UTF-8; CR LF, CR or LF line breaks). It goes out as text/plain with an
    // HTML twin that keeps the same line breaks.
    std::string body;
    std::vector<MailAttachment> attachments;
};

enum class MailFailure {
    Unreachable,  // no connection to the server
    Timeout,      // the server stopped answering
    Login,        // account or password refused
    Tls,          // the secure connection failed
    Attachment,   // an attachment could not be read (nothing was sent)
    Refused,      // the server refused the sender, a recipient or the message
    Other,
};

// The text is the program's words, naming the server; libcurl's words (OpenSSL's reason for a
// certificate, the server's reply) are the detail.
class MailError : public Error {
  public:
    MailError(MailFailure failure, const std::string& message, std::string detail = {})
        : Error(message, std::move(detail)), failure_(failure) {}
    MailFailure failure() const { return failure_; }

  private:
    MailFailure failure_;
};

// The result codes of the original mail control for a failure: 2 attachment unreadable,
// 4 connection, 6 time-out, 5 anything else.
int mailControlCode(MailFailure failure);

enum class SmtpSecurity {
    None,      // plain SMTP
    StartTls,  // SMTP upgraded with STARTTLS, which must succeed
    Tls,       // SMTP inside TLS from the start (smtps, usually port 465)
};

// Port 465 speaks TLS from the start; every other port upgrades with STARTTLS.
SmtpSecurity securityForPort(int port);

struct SmtpSettings {
    std::string host;
    int port = 587;
    SmtpSecurity security = SmtpSecurity::StartTls;
    std::string username;  // empty = no authentication
    std::string password;  // used only to authenticate; never logged or put in a message
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(30)};
    std::chrono::milliseconds timeout{std::chrono::minutes(5)};  // whole exchange
    bool verifyPeer = true;
    std::string caFile;  // extra trust anchors (PEM); empty = the system store
};

// RFC 2047 encoded words (UTF-8, base64) for a header text that is not plain ASCII; plain ASCII
// is returned as it is. Long texts become several words, none longer than 75 characters, never
// splitting a character.
std::string encodeHeaderText(const std::string& utf8);

// The HTML twin of a text body: escaped, every line break a <br>, runs of blanks kept.
std::string htmlFromText(const std::string& text);

// The MIME type for a file name's extension (case-insensitive); application/octet-stream when unknown.
std::string contentTypeFor(const std::string& fileName);

// The whole message as sent (RFC 5322 with MIME, CR LF line ends). Throws MailError(Attachment)
// when an attachment cannot be read.
std::string composeMessage(const MailMessage& message, TimePoint date);

class SmtpClient {
  public:
    explicit SmtpClient(SmtpSettings settings) : settings_(std::move(settings)) {}
    // Sends one message to every To, Cc and Bcc address. Throws MailError.
    void send(const MailMessage& message) const;

  private:
    SmtpSettings settings_;
};

}  // namespace net
