#pragma once
// The AFIP access ticket of a WSAA login and its stored text.

#include "platform/net/IsoTime.h"

#include <optional>
#include <string>

namespace net {

// The longest validity WSAA gives a ticket: a day (it issues twelve hours).
inline constexpr std::chrono::hours kMaxTicketLifetime{24};

// An AFIP access ticket (the WSAA login answer): the token and sign every later call sends, with
// the service it was issued for and its validity window. Stored as text in the company database
// and shared by every workstation.
struct AccessTicket {
    std::string service;  // the WSAA service name ("wsfe", "wslpg", ...)
    std::string token;
    std::string sign;
    TimePoint generationTime{};
    TimePoint expirationTime{};

    // True while the ticket can be used: it holds token and sign and now is not after its expiry
    // (a ticket whose expiry is exactly now is still valid).
    bool validAt(TimePoint now) const;
    // True when the ticket expires after it was generated and within kMaxTicketLifetime of it, as
    // every ticket WSAA issues does (twelve hours); any other is refused, stored or received.
    bool plausibleLifetime() const;

    // Our stored form: a first line "ORVANEL-TA 1", then "key=value" lines (service, generation,
    // expiration, token, sign), LF-separated.
    std::string serialize() const;
    // Reads a stored ticket back; nothing when the text is not a complete ticket of ours or its
    // lifetime is not plausible.
    static std::optional<AccessTicket> parse(const std::string& text);

    bool operator==(const AccessTicket&) const = default;
};

}  // namespace net
