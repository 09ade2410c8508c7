#pragma once
// The access tickets kept between requests and handed out while valid, a new login otherwise.

#include "platform/net/AccessTicket.h"
#include "platform/net/Wsaa.h"

#include <string>

namespace net {

// Where the access tickets live between requests (the company database, shared by every
// workstation). The text is stored and read back unchanged.
class TicketStore {
  public:
    virtual ~TicketStore() = default;
    // The stored ticket text for the WSAA service; empty when there is none.
    virtual std::string load(const std::string& service) = 0;
    // Replaces the stored ticket of the service. May throw; the new ticket is still used.
    virtual void save(const std::string& service, const std::string& text) = 0;
};

struct TicketResult {
    AccessTicket ticket;
    bool reused = false;     // the stored ticket was valid; no login happened
    std::string storeError;  // non-empty when a new ticket could not be stored
};

// A valid ticket for service at now. The stored one is reused when it reads back as a ticket of
// this service that is valid at now; otherwise a login runs and its ticket is stored. When WSAA
// refuses the login because it issued a ticket that is still valid (another workstation logged
// in meanwhile), the store is read again and that ticket is used; when the stored one is the ticket
// WSAA means, expired by now's clock within kMaxClockSkew, the error says so. Throws WsaaError.
TicketResult obtainTicket(TicketStore& store, Authenticator& authenticator, const std::string& service,
                          TimePoint now);

}  // namespace net
