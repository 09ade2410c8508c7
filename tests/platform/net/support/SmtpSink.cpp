/*
 * Plays an SMTP server for tests and takes apart the mail it receives. The handler runs on the
 * loopback server's thread and answers one client's commands in a loop, with the options deciding
 * what is offered, refused or cut off. Each message that arrives whole is stored under the mutex,
 * from which the test thread takes copies. The parsing half is independent of the server:
 * parseMime turns a message's text into a tree of parts, whose methods look up headers and
 * parameters and undo the transfer encoding, while decodeHeaderWords does the same for encoded
 * header text.
 */
#include "support/SmtpSink.h"

#include "platform/net/Base64.h"

#include <algorithm>
#include <cctype>

namespace testnet {

namespace {
std::string upper(std::string s) {
    // The unsigned char parameter matters: toupper is undefined for the negative values that bytes
    // above 127 have where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
// Takes the text from the first `open` to the last `close`: "MAIL FROM:<a@b> SIZE=10" gives "a@b".
// Missing marks and "<>" both give an empty string.
std::string between(const std::string& s, char open, char close) {
    auto a = s.find(open), b = s.rfind(close);
    return a == std::string::npos || b == std::string::npos || b < a ? std::string()
                                                                     : s.substr(a + 1, b - a - 1);
}
}  // namespace

// server_ starts its thread while it is being constructed, so the members handle uses have to be
// initialised before it.
SmtpSink::SmtpSink(Options options)
    : options_(std::move(options)), server_([this](Connection& c) { handle(c); }) {}

std::vector<SmtpSink::Mail> SmtpSink::mails() const {
    // The server's thread may be adding a mail meanwhile, so the caller gets a copy made under the
    // lock.
    std::lock_guard lock(mutex_);
    return mails_;
}
int SmtpSink::connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

// `mail` and `user` live as long as the connection, and returning from here ends it. The
// connection is counted before the greeting, so one that is cut off early counts too.
void SmtpSink::handle(Connection& c) {
    {
        std::lock_guard lock(mutex_);
        ++connections_;
    }
    c.pause(options_.greetingDelay);
    if (c.stopping()) return;
    // With implicit TLS the handshake comes before the greeting; otherwise the client has to ask
    // for it with STARTTLS.
    if (options_.tls && options_.implicitTls && !c.startTls(options_.tls)) return;
    c.write("220 sink.test ESMTP ready\r\n");
    Mail mail;
    std::string user;
    // Checks the PLAIN credentials and sets `user` only when they match. For NUL "ana" NUL "key"
    // the separators are at 0 and 4, which gives "ana" and "key". The authzid is ignored,
    // undecodable base64 fails for lack of separators, and without an account every login is
    // refused.
    auto checkPlain = [&](const std::string& b64) {
        auto decoded = net::base64Decode(b64).value_or("");
        // authzid NUL authcid NUL password
        auto first = decoded.find('\0');
        auto second = decoded.find('\0', first + 1);
        if (first == std::string::npos || second == std::string::npos) return false;
        std::string u = decoded.substr(first + 1, second - first - 1), p = decoded.substr(second + 1);
        if (!options_.account || options_.account->first != u || options_.account->second != p) return false;
        user = u;
        return true;
    };
    while (auto line = c.readLine()) {
        std::string verb = upper(line->substr(0, line->find(' ')));
        // The connection ends with no reply to that command. The verb is in upper case by now, so
        // cutAt must be too.
        if (!options_.cutAt.empty() && verb == options_.cutAt) return;
        if (verb == "EHLO") {
            bool offerTls = options_.tls && !c.secure();
            // "250-" announces another line and "250 " ends the reply, so the line that is always
            // sent comes last.
            c.write(std::string("250-sink.test\r\n") + (offerTls ? "250-STARTTLS\r\n" : "") +
                    (options_.account ? "250-AUTH PLAIN\r\n" : "") + "250 8BITMIME\r\n");
        } else if (verb == "STARTTLS" && options_.tls && !c.secure()) {
            c.write("220 2.0.0 ready to start TLS\r\n");
            // Plain bytes sent right behind STARTTLS would later be read as if they had come
            // through TLS, so they end the connection.
            if (!c.buffered().empty() || !c.startTls(options_.tls)) return;
            // A login made before TLS does not count after it; the client has to authenticate
            // again.
            user.clear();
        } else if (verb == "HELO") {
            c.write("250 sink.test\r\n");
        } else if (verb == "AUTH") {
            // "AUTH PLAIN " is 11 characters long, and what follows is the initial response.
            // Without one, the empty 334 challenge asks for the credentials on a line of their
            // own.
            std::string rest = line->size() > 11 ? line->substr(11) : std::string();
            if (upper(line->substr(5, 5)) != "PLAIN") {
                c.write("504 unsupported\r\n");
                continue;
            }
            if (rest.empty()) {
                c.write("334 \r\n");
                auto response = c.readLine();
                if (!response) return;
                rest = *response;
            }
            c.write(checkPlain(rest) ? "235 2.7.0 accepted\r\n" : "535 5.7.8 credentials invalid\r\n");
        } else if (verb == "MAIL") {
            if (options_.account && user.empty()) {
                c.write("530 5.7.0 authentication required\r\n");
                continue;
            }
            mail = Mail{};
            mail.from = between(*line, '<', '>');
            c.write("250 ok\r\n");
        } else if (verb == "RCPT") {
            std::string to = between(*line, '<', '>');
            // A refused recipient does not end the transaction: the others still get the mail, and
            // DATA fails only when none was accepted.
            if (options_.refusedRecipients.count(to)) {
                c.write("550 5.1.1 no such user\r\n");
            } else {
                mail.recipients.push_back(to);
                c.write("250 ok\r\n");
            }
        } else if (verb == "DATA") {
            if (mail.recipients.empty()) {
                c.write("554 no valid recipients\r\n");
                continue;
            }
            c.write("354 go ahead\r\n");
            std::string data;
            // A lone dot ends the message. Senders double a dot that starts a line, so one is
            // removed: "..x" becomes ".x". The CR LF that readLine took off is put back, and a
            // connection lost midway stores nothing.
            for (;;) {
                auto l = c.readLine();
                if (!l) return;
                if (*l == ".") break;
                data += (l->size() > 1 && (*l)[0] == '.' ? l->substr(1) : *l) + "\r\n";
            }
            mail.data = data;
            mail.user = user;
            mail.overTls = c.secure();
            {
                // Stored before the 250 goes out, so a test whose client reports success finds the
                // mail here.
                std::lock_guard lock(mutex_);
                mails_.push_back(mail);
            }
            c.write("250 2.0.0 queued\r\n");
        } else if (verb == "RSET" || verb == "NOOP") {
            c.write("250 ok\r\n");
        } else if (verb == "QUIT") {
            c.write("221 bye\r\n");
            return;
        } else {
            c.write("502 unknown command\r\n");
        }
    }
}

std::string MimePart::header(const std::string& name) const {
    // parseMime stores the names in lower case, hence the lowered key. An absent header and an
    // empty one look the same.
    auto it = headers.find(lower(name));
    return it == headers.end() ? std::string() : it->second;
}

// Searches a lowered copy but cuts the value from the original, because values such as boundaries
// are case-sensitive. A quoted value runs to the next quote, a bare one to the next ';' or the
// end.
std::string MimePart::param(const std::string& headerName, const std::string& name) const {
    std::string h = header(headerName);
    std::string lowered = lower(h);
    std::string key = lower(name) + "=";
    for (std::size_t p = 0; (p = lowered.find(key, p)) != std::string::npos; ++p) {
        // A match must start the header or follow a separator, otherwise "name" would be found
        // inside "filename=".
        if (p > 0 && lowered[p - 1] != ';' && lowered[p - 1] != ' ' && lowered[p - 1] != '\t') continue;
        std::size_t start = p + key.size();
        if (start < h.size() && h[start] == '"')
            return h.substr(start + 1, h.find('"', start + 1) - start - 1);
        return h.substr(start, h.find(';', start) - start);
    }
    return {};
}

std::string MimePart::decoded() const {
    std::string encoding = lower(header("Content-Transfer-Encoding"));
    if (encoding == "base64") return net::base64Decode(body).value_or("<bad base64>");
    // Other encodings, or none, leave the body as it is. In quoted-printable "=41" becomes "A" and
    // a '=' at the end of a line joins it to the next; the extra step of 2 passes over what
    // followed the '='.
    if (encoding != "quoted-printable") return body;
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '=') {
            out += body[i];
        } else if (body.compare(i + 1, 2, "\r\n") == 0) {
            i += 2;
        } else {
            out += static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16));
            i += 2;
        }
    }
    return out;
}

// Splits at the first empty line and calls itself for each part of a multipart body. Without an
// empty line the whole text counts as headers. A multipart keeps its raw body beside its parts.
MimePart parseMime(const std::string& text) {
    MimePart part;
    std::size_t headerEnd = text.find("\r\n\r\n");
    std::string head = text.substr(0, headerEnd);
    part.body = headerEnd == std::string::npos ? std::string() : text.substr(headerEnd + 4);
    std::string current;
    // Stores the header gathered so far, which is complete only once a line that does not continue
    // it appears. Lines without a colon are dropped, and a repeated name keeps its last value.
    auto flush = [&] {
        auto colon = current.find(':');
        if (colon != std::string::npos) {
            std::string value = current.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            part.headers[lower(current.substr(0, colon))] = value;
        }
        current.clear();
    };
    std::size_t pos = 0;
    while (pos <= head.size()) {
        std::size_t eol = head.find("\r\n", pos);
        std::string line = head.substr(pos, eol == std::string::npos ? std::string::npos : eol - pos);
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            current += line;  // unfold: the CR LF goes, the blank stays
        } else {
            flush();
            current = line;
        }
        if (eol == std::string::npos) break;
        pos = eol + 2;
    }
    // No line follows the last header to flush it, and the Content-Type read next may be that one.
    flush();
    std::string boundary = part.param("Content-Type", "boundary");
    if (lower(part.header("Content-Type")).rfind("multipart/", 0) == 0 && !boundary.empty()) {
        std::string delimiter = "--" + boundary;
        std::size_t p = part.body.find(delimiter);
        // With boundary "b", "--b\r\nX\r\n--b--" gives one part, "X": it starts at 5, the next
        // delimiter's CR LF is at 6, and p moves to 8, where the "--" after the delimiter ends the
        // loop. That CR LF belongs to the delimiter and not to the part. A part with no delimiter
        // after it is left out.
        while (p != std::string::npos) {
            std::size_t start = p + delimiter.size();
            if (part.body.compare(start, 2, "--") == 0) break;
            start += 2;  // CR LF after the delimiter
            std::size_t next = part.body.find("\r\n" + delimiter, start);
            if (next == std::string::npos) break;
            part.parts.push_back(parseMime(part.body.substr(start, next - start)));
            p = next + 2;
        }
    }
    return part;
}

// Decodes words of the form "=?charset?encoding?text?=": "=?UTF-8?Q?a_b?=" gives "a b". The
// charset is skipped, so the bytes come out as they were encoded.
std::string decodeHeaderWords(const std::string& value) {
    std::string out;
    std::size_t pos = 0;
    bool lastWasWord = false;
    while (pos < value.size()) {
        std::size_t start = value.find("=?", pos);
        std::string gap = value.substr(pos, start == std::string::npos ? std::string::npos : start - pos);
        // Blanks between two encoded words are not part of the text.
        if (!(lastWasWord && start != std::string::npos &&
              gap.find_first_not_of(" \t\r\n") == std::string::npos))
            out += gap;
        if (start == std::string::npos) break;
        // The search for the end starts past the third '?', because a Q text may begin with '='
        // ("?Q?=C3") and would otherwise look like the closing "?=".
        std::size_t q1 = value.find('?', start + 2), q2 = value.find('?', q1 + 1),
                    end = value.find("?=", q2 + 1);
        // An incomplete word is copied as it stands, with all that follows it.
        if (q1 == std::string::npos || q2 == std::string::npos || end == std::string::npos) {
            out += value.substr(start);
            break;
        }
        char encoding = static_cast<char>(std::toupper(value[q1 + 1]));
        std::string payload = value.substr(q2 + 1, end - q2 - 1);
        if (encoding == 'B') {
            out += net::base64Decode(payload).value_or("?");
        } else {
            for (std::size_t i = 0; i < payload.size(); ++i) {
                if (payload[i] == '_')
                    out += ' ';
                else if (payload[i] == '=') {
                    out += static_cast<char>(std::stoi(payload.substr(i + 1, 2), nullptr, 16));
                    i += 2;
                } else
                    out += payload[i];
            }
        }
        // The flag needs no reset: after the first word, each gap the loop meets comes directly
        // after a word.
        lastWasWord = true;
        pos = end + 2;
    }
    return out;
}

}  // namespace testnet
