/*
 * Turns a MailMessage into MIME text and hands it to an SMTP server through libcurl.
 * SmtpClient::send checks the addresses, lets composeMessage build the complete text in memory,
 * then has libcurl pull that text through readUpload during one blocking transfer. composeMessage
 * relies on the helpers for encoded headers, quoted-printable bodies and base64 attachments, and
 * does not touch the network. The only changing state kept between calls is the random generator,
 * which each thread has for itself. A failed transfer ends in a MailError whose MailFailure tells
 * the cause, and mailControlCode maps that to a number.
 */
#include "platform/net/Mail.h"

#include "platform/net/Base64.h"
#include "platform/net/Http.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <curl/curl.h>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

namespace net {

namespace {

// Accepts space to '~'. CR, LF, tab and the other control characters count as not plain, so a
// header text holding them goes into base64 and cannot begin a header line of its own. An empty
// string is plain.
bool isPlainAscii(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7F; });
}

// Every CR LF, lone CR or lone LF becomes CR LF.
std::string crlfLines(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // Takes the LF of a pair along with its CR: "a\r\nb" gives one break, "a\n\rb" gives
            // two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// Works byte by byte on text whose line ends are already CR LF, following the output column to
// keep lines within 76 characters. "é" in UTF-8 comes out as =C3=A9.
std::string quotedPrintable(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    std::size_t column = 0;
    auto emit = [&](const std::string& piece) {
        // Stopping at 75 leaves room for the "=" of a soft break. An escape arrives as one piece
        // and so is not split: at column 74, "=C3" would reach 77, so the break goes first and the
        // escape opens the next line.
        if (column + piece.size() > 75) {
            out += "=\r\n";
            column = 0;
        }
        out += piece;
        column += piece.size();
    };
    std::string lines = crlfLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(lines[i]);
        // A blank that ends a line or the text is escaped, since mail transport may strip trailing
        // white space: "a \r\n" becomes "a=20\r\n". Looking for CR is enough because crlfLines
        // leaves no lone LF.
        bool atLineEnd = i + 1 >= lines.size() || lines[i + 1] == '\r';
        if (c == '\r' && i + 1 < lines.size() && lines[i + 1] == '\n') {
            out += "\r\n";
            column = 0;
            ++i;
        } else if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !atLineEnd)) {
            // A line's leading dot is escaped so that no relay can take it for the end of data.
            if (c == '.' && column == 0)
                emit("=2E");
            else
                emit(std::string(1, static_cast<char>(c)));
        } else {
            emit(std::string{'=', hex[c >> 4], hex[c & 15]});
        }
    }
    return out;
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The address is copied unchanged. send has refused those with angle brackets or line breaks by
// then; a direct caller of composeMessage has to make that check itself.
std::string formatAddress(const MailAddress& a) {
    if (a.name.empty()) return "<" + a.address + ">";
    std::string name = isPlainAscii(a.name) ? quoted(a.name) : encodeHeaderText(a.name);
    return name + " <" + a.address + ">";
}

std::string addressList(const std::vector<MailAddress>& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The space after the line end marks a continuation of the same header; without it the
        // next address would be read as a new header.
        if (i) out += ",\r\n ";
        out += formatAddress(list[i]);
    }
    return out;
}

// Keeps the characters RFC 2231 allows in a parameter value and writes other bytes as %XX:
// "año.pdf" becomes "a%C3%B1o.pdf".
std::string percentEncoded(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || std::strchr("!#$&+-.^_`|~", c))
            out += static_cast<char>(c);
        else
            out += {'%', hex[c >> 4], hex[c & 15]};
    }
    return out;
}

// floor finds the start of the UTC day, also for instants before 1970, and the rest is the time of
// day. The names come from fixed English tables because the header format does not follow the
// locale. 13:15 UTC on 21 December 2026 gives "Mon, 21 Dec 2026 13:15:00 +0000".
std::string rfc5322Date(TimePoint t) {
    using namespace std::chrono;
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    auto day = floor<std::chrono::days>(t);
    year_month_day ymd{day};
    hh_mm_ss hms{t - day};
    weekday wd{day};
    char buf[64];
    // c_encoding counts from Sunday as 0, the order of the days table; months count from 1, hence
    // the - 1.
    std::snprintf(buf, sizeof buf, "%s, %02u %s %04d %02d:%02d:%02d +0000", days[wd.c_encoding()],
                  unsigned(ymd.day()), months[unsigned(ymd.month()) - 1], int(ymd.year()),
                  int(hms.hours().count()), int(hms.minutes().count()), int(hms.seconds().count()));
    return buf;
}

// Seeded once per thread, so callers need no lock. The digits serve to tell boundaries and message
// ids apart, not as secrets.
std::string randomHex(std::size_t n) {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    static const char* hex = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += hex[rng() & 15];
    return s;
}

std::string readAttachment(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The directory test is needed because some platforms let a stream open a directory and fail
    // only on reading.
    if (!in || std::filesystem::is_directory(file))
        throw MailError(MailFailure::Attachment, "No se pudo leer el archivo adjunto " + file.string());
    std::ostringstream data;
    // An empty file gives an empty string: the failbit this insertion then sets on data is not
    // consulted.
    data << in.rdbuf();
    if (in.bad())
        throw MailError(MailFailure::Attachment, "No se pudo leer el archivo adjunto " + file.string());
    return data.str();
}

// The result ends with the last header's CR LF; the caller adds the blank line that separates
// headers from content.
std::string attachmentHeaders(const std::string& name, const std::string& type) {
    std::string h = "Content-Type: " + type;
    if (isPlainAscii(name)) {
        h += "; name=" + quoted(name) + "\r\nContent-Disposition: attachment; filename=" + quoted(name);
    } else {
        // RFC 2231 for readers that follow the standard, RFC 2047 words for those that do not.
        std::string words = encodeHeaderText(name);
        h += ";\r\n name=\"" + words + "\"\r\nContent-Disposition: attachment;\r\n filename*=UTF-8''" +
             percentEncoded(name) + ";\r\n filename=\"" + words + "\"";
    }
    return h + "\r\nContent-Transfer-Encoding: base64\r\n";
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// The reading position over a text that send owns. The text must outlive the transfer, and another
// transfer needs an offset of 0 again.
struct Upload {
    const std::string* data;
    std::size_t offset = 0;
};

// libcurl calls this for one piece after another. With 100,000 bytes and a 65,536-byte buffer it
// copies 65,536, then 34,464; a return of 0 means the end of the upload.
size_t readUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* up = static_cast<Upload*>(user);
    std::size_t n = std::min(size * count, up->data->size() - up->offset);
    std::memcpy(buffer, up->data->data() + up->offset, n);
    up->offset += n;
    return n;
}

}  // namespace

int mailControlCode(MailFailure failure) {
    switch (failure) {
        case MailFailure::Attachment:
            return 2;
        case MailFailure::Unreachable:
            return 4;
        case MailFailure::Timeout:
            return 6;
        // Login, Tls, Refused and Other share 5, as would a new MailFailure value without a case
        // of its own.
        default:
            return 5;
    }
}

SmtpSecurity securityForPort(int port) {
    return port == 465 ? SmtpSecurity::Tls : SmtpSecurity::StartTls;
}

std::string encodeHeaderText(const std::string& utf8) {
    if (isPlainAscii(utf8)) return utf8;
    // "=?UTF-8?B?" + base64 + "?=" within 75 characters leaves 63 base64 characters: 45 bytes.
    constexpr std::size_t kMaxBytes = 45;
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        // 45 bytes become 60 base64 characters, 72 with the wrapper. If the byte at index 45 is
        // the second of a two-byte character, end drops to 44, and the next word starts with that
        // whole character.
        std::size_t end = std::min(utf8.size(), i + kMaxBytes);
        // Back off continuation bytes so that a character is never cut in two.
        while (end < utf8.size() && end > i && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        // Each further word goes on a folded line. Readers drop the white space between
        // neighbouring encoded words, so the text joins without a gap.
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + base64Encode(utf8.substr(i, end - i)) + "?=";
        i = end;
    }
    return out;
}

// Escaping comes before the markup is added; the other way round, the <br> and &nbsp; written here
// would be escaped too.
std::string htmlFromText(const std::string& text) {
    std::string out;
    bool previousBlank = false;
    // Escaping writes no blank and no line end, so the runs of blanks and the breaks read the same after it.
    std::string lines = os::xmlEscape(crlfLines(text), os::Apostrophe::Keep);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        char c = lines[i];
        bool blank = false;
        switch (c) {
            case '\r':
                out += "<br>\r\n";
                ++i;  // its LF
                break;
            case ' ':
                // HTML collapses runs of spaces, so from the second space on a run is written as
                // &nbsp;: "a   b" becomes "a &nbsp;&nbsp;b".
                out += previousBlank ? "&nbsp;" : " ";
                blank = true;
                break;
            default:
                out += c;
        }
        previousBlank = blank;
    }
    return "<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"></head><body>\r\n" + out +
           "\r\n</body></html>\r\n";
}

std::string contentTypeFor(const std::string& fileName) {
    // Just the last extension counts, dot included, so "Factura.PDF" is looked up as ".pdf". A
    // name that is nothing but ".pdf" has no extension for the library and gets the default type.
    std::string ext = std::filesystem::path(fileName).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::pair<const char*, const char*> types[] = {
        {".pdf", "application/pdf"},
        {".zip", "application/zip"},
        {".rar", "application/vnd.rar"},
        {".xml", "application/xml"},
        {".txt", "text/plain"},
        {".csv", "text/csv"},
        {".htm", "text/html"},
        {".html", "text/html"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".png", "image/png"},
        {".gif", "image/gif"},
        {".doc", "application/msword"},
        {".xls", "application/vnd.ms-excel"},
        {".docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {".xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    };
    for (const auto& [e, type] : types)
        if (ext == e) return type;
    return "application/octet-stream";
}

std::string composeMessage(const MailMessage& m, TimePoint date) {
    // Without an '@', find gives npos, npos + 1 wraps to 0 and the whole address comes back, which
    // the next line recognises. "user@" leaves an empty domain. Both end as "localhost".
    std::string domain = m.from.address.substr(m.from.address.find('@') + 1);
    if (domain.empty() || domain == m.from.address) domain = "localhost";
    std::string msg;
    msg += "Date: " + rfc5322Date(date) + "\r\n";
    msg += "From: " + formatAddress(m.from) + "\r\n";
    // An empty list writes no header. A message with only Bcc recipients therefore shows neither
    // To nor Cc.
    if (!m.to.empty()) msg += "To: " + addressList(m.to) + "\r\n";
    if (!m.cc.empty()) msg += "Cc: " + addressList(m.cc) + "\r\n";
    if (m.replyTo && !m.replyTo->address.empty()) msg += "Reply-To: " + formatAddress(*m.replyTo) + "\r\n";
    msg += "Subject: " + encodeHeaderText(m.subject) + "\r\n";
    // Two messages composed within the same second share the number, so the random digits are what
    // tells their ids apart.
    msg += "Message-ID: <" + std::to_string(date.time_since_epoch().count()) + "." + randomHex(16) + "@" +
           domain + ">\r\n";
    msg += "MIME-Version: 1.0\r\n";

    // "=_" cannot occur in quoted-printable or base64 text, so these boundaries never clash.
    std::string alternative = "=_alt_" + randomHex(24);
    // Starts with its own Content-Type so that the same string fits as the end of the message
    // headers or as a part inside multipart/mixed. The HTML goes last because readers of
    // multipart/alternative prefer the last form they can show.
    std::string alternativePart = "Content-Type: multipart/alternative; boundary=\"" + alternative +
                                  "\"\r\n\r\n" + "--" + alternative + "\r\n" +
                                  "Content-Type: text/plain; charset=UTF-8\r\n"
                                  "Content-Transfer-Encoding: quoted-printable\r\n\r\n" +
                                  quotedPrintable(m.body) + "\r\n--" + alternative + "\r\n" +
                                  "Content-Type: text/html; charset=UTF-8\r\n"
                                  "Content-Transfer-Encoding: quoted-printable\r\n\r\n" +
                                  quotedPrintable(htmlFromText(m.body)) + "\r\n--" + alternative + "--\r\n";
    if (m.attachments.empty()) return msg + alternativePart;

    std::string mixed = "=_mix_" + randomHex(24);
    msg += "Content-Type: multipart/mixed; boundary=\"" + mixed + "\"\r\n\r\n";
    msg += "--" + mixed + "\r\n" + alternativePart;
    for (const auto& a : m.attachments) {
        std::string name = a.name.empty() ? a.file.filename().string() : a.name;
        // The type follows the name the recipient sees, not the file on disk: "tmp1.dat" sent as
        // "Factura.pdf" goes out as application/pdf.
        std::string type = a.contentType.empty() ? contentTypeFor(name) : a.contentType;
        std::string data = readAttachment(a.file);
        msg += "\r\n--" + mixed + "\r\n" + attachmentHeaders(name, type) + "\r\n" + base64Encode(data, 76) +
               "\r\n";
    }
    msg += "\r\n--" + mixed + "--\r\n";
    return msg;
}

// Checks come first, then composing, then the connection, so a bad address, an empty recipient
// list or an unreadable attachment throws before anything reaches the server. The call blocks
// until the transfer ends or runs out of time.
void SmtpClient::send(const MailMessage& message) const {
    // An address goes between angle brackets in the envelope and the headers: nothing in it may
    // close them or start a new line.
    auto usable = [](const std::string& a) {
        return !a.empty() && a.find_first_of("\r\n<>") == std::string::npos;
    };
    if (!usable(message.from.address))
        throw MailError(MailFailure::Refused,
                        "Dirección de correo del remitente inválida: " + message.from.address);
    if (message.replyTo && !message.replyTo->address.empty() && !usable(message.replyTo->address))
        throw MailError(MailFailure::Refused, "Dirección de respuesta inválida: " + message.replyTo->address);
    // This list, not the To and Cc headers, decides who receives the message; it is the one place
    // where bcc is used. An address present in two lists is entered twice.
    std::vector<std::string> recipients;
    for (const auto* list : {&message.to, &message.cc, &message.bcc})
        for (const auto& a : *list) {
            if (!usable(a.address))
                throw MailError(MailFailure::Refused, "Dirección de correo inválida: " + a.address);
            recipients.push_back("<" + a.address + ">");
        }
    if (recipients.empty()) throw MailError(MailFailure::Refused, "El mensaje no tiene destinatarios");

    std::string data = composeMessage(message, systemNow());

    detail::ensureCurlInitialised();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) throw MailError(MailFailure::Other, "No se pudo preparar el envío del correo");
    CURL* c = curl.get();
    const SmtpSettings& s = settings_;
    std::string server = s.host + ":" + std::to_string(s.port);
    std::string url = (s.security == SmtpSecurity::Tls ? "smtps://" : "smtp://") + server;
    std::unique_ptr<curl_slist, SlistDeleter> rcpt;
    // release() must give up the old head before reset() takes the one returned. With get() in its
    // place, reset() would free the list it had just extended.
    for (const auto& r : recipients) rcpt.reset(curl_slist_append(rcpt.release(), r.c_str()));
    std::string from = "<" + message.from.address + ">";
    Upload upload{&data};
    char errorBuffer[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Keeps libcurl from using signals for its time limits, which would be a hazard in a program
    // with several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    // libcurl keeps this pointer and the one to upload without copying what they point to, so the
    // list, upload and data must live until curl_easy_perform returns.
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    // Knowing the size beforehand lets libcurl announce it to servers that support SIZE, which can
    // then refuse a message that is too big before receiving it.
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(data.size()));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(s.connectTimeout.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(s.timeout.count()));
    // CURLUSESSL_ALL makes the transfer fail when the server does not offer STARTTLS, instead of
    // going on in plain text. With smtps the URL already starts TLS.
    curl_easy_setopt(c, CURLOPT_USE_SSL, s.security == SmtpSecurity::None ? CURLUSESSL_NONE : CURLUSESSL_ALL);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, s.verifyPeer ? 1L : 0L);
    // 2 asks for the certificate to match the host name, a check separate from the trust chain
    // above; verifyPeer switches both.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, s.verifyPeer ? 2L : 0L);
    if (!s.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, s.caFile.c_str());
    if (!s.username.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, s.username.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, s.password.c_str());
    }

    CURLcode rc = curl_easy_perform(c);
    if (rc == CURLE_OK) return;
    // The server's last SMTP reply code; it stays 0 when no reply arrived.
    long reply = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply);
    // libcurl's words (with OpenSSL's reason for a certificate, the server's reply) are the detail; the
    // text says in the program's words what failed with which server.
    const std::string words = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
    // The libcurl code is looked at before the reply: a refused login usually brings a reply such
    // as 535, which would otherwise be reported as Refused.
    switch (rc) {
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            throw MailError(MailFailure::Unreachable, "No hay conexión con el servidor de correo " + server,
                            words);
        case CURLE_OPERATION_TIMEDOUT:
            throw MailError(MailFailure::Timeout,
                            "El servidor de correo " + server + " no respondió a tiempo", words);
        case CURLE_LOGIN_DENIED:
            throw MailError(MailFailure::Login, "Dirección de correo o contraseña incorrecto", words);
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CERTPROBLEM:
            throw MailError(MailFailure::Tls,
                            "Falló la conexión segura con el servidor de correo " + server +
                                (rc == CURLE_PEER_FAILED_VERIFICATION
                                     ? ": el certificado del servidor no pudo verificarse"
                                     : ""),
                            words);
        default:
            break;
    }
    // SMTP replies from 400 up are refusals, 4xx temporary and 5xx permanent. An unknown recipient
    // answered with 550 gives "rechazó el mensaje (550)".
    if (reply >= 400)
        throw MailError(MailFailure::Refused,
                        "El servidor de correo rechazó el mensaje (" + std::to_string(reply) + ")", words);
    throw MailError(
        MailFailure::Other,
        "No se pudo enviar el correo por " + server +
            (detail::connectionCut(rc) ? ": la conexión se cortó antes de terminar el envío" : ""),
        words);
}

}  // namespace net
