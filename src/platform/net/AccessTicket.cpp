/*
 * Judges a ticket by its times and turns it into text and back. parse undoes serialize, giving
 * nothing unless the header, the five fields, both times and plausibleLifetime hold. It does not
 * ask validAt, so a parsed ticket may already have expired and still has to be tested against the
 * current time.
 */
#include "platform/net/AccessTicket.h"

#include <map>
#include <sstream>

namespace net {

namespace {
constexpr const char* kHeader = "ORVANEL-TA 1";

bool hasLineBreak(const std::string& s) {
    return s.find_first_of("\r\n") != std::string::npos;
}
}  // namespace

bool AccessTicket::validAt(TimePoint now) const {
    return !token.empty() && !sign.empty() && generatedBy(now) && now < expirationTime;
}

bool AccessTicket::generatedBy(TimePoint now) const {
    return generationTime <= now + kMaxClockSkew;
}

// A lifetime of exactly 24 hours passes; a zero, negative or longer one fails.
bool AccessTicket::plausibleLifetime() const {
    return generationTime < expirationTime && expirationTime - generationTime <= kMaxTicketLifetime;
}

std::string AccessTicket::serialize() const {
    std::string out = kHeader;
    out += "\nservice=" + service;
    out += "\ngeneration=" + formatIsoTime(generationTime);
    out += "\nexpiration=" + formatIsoTime(expirationTime);
    out += "\ntoken=" + token;
    out += "\nsign=" + sign;
    out += "\n";
    return out;
}

std::optional<AccessTicket> AccessTicket::parse(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line != kHeader) return std::nullopt;
    std::map<std::string, std::string> fields;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // Splits at the first '=' only, so "token=ab==" keeps the value "ab==" whole.
        auto eq = line.find('=');
        if (eq == std::string::npos) return std::nullopt;
        // A repeated key refuses the text; an unknown one is stored and ignored.
        if (!fields.emplace(line.substr(0, eq), line.substr(eq + 1)).second) return std::nullopt;
    }
    // Must precede the lookups below, since operator[] would add a missing key as empty text.
    for (const char* key : {"service", "generation", "expiration", "token", "sign"})
        if (!fields.count(key)) return std::nullopt;
    auto generation = parseIsoTime(fields["generation"]);
    auto expiration = parseIsoTime(fields["expiration"]);
    if (!generation || !expiration) return std::nullopt;
    AccessTicket t{fields["service"], fields["token"], fields["sign"], *generation, *expiration};
    if (t.token.empty() || t.sign.empty() || hasLineBreak(t.token) || hasLineBreak(t.sign) ||
        !t.plausibleLifetime())
        return std::nullopt;
    return t;
}

}  // namespace net
