#include "platform/net/TicketProvider.h"

#include <optional>

namespace net {

namespace {
std::optional<AccessTicket> usableStored(TicketStore& store, const std::string& service, TimePoint now) {
    auto stored = AccessTicket::parse(store.load(service));
    if (stored && stored->service == service && stored->validAt(now)) return stored;
    return std::nullopt;
}
}  // namespace

TicketResult obtainTicket(TicketStore& store, Authenticator& authenticator, const std::string& service,
                          TimePoint now) {
    if (auto stored = usableStored(store, service, now)) return {*stored, true, {}};
    TicketResult result;
    try {
        result.ticket = authenticator.login(service);
    } catch (const WsaaError& e) {
        if (e.failure() != WsaaFailure::AlreadyAuthenticated) throw;
        if (auto stored = usableStored(store, service, now)) return {*stored, true, {}};
        throw WsaaError(
            WsaaFailure::AlreadyAuthenticated,
            std::string(e.what()) +
                ". El ticket vigente no está guardado en la empresa; podrá pedirse uno nuevo cuando venza.",
            e.faultCode(), e.detail());
    }
    try {
        store.save(service, result.ticket.serialize());
    } catch (const std::exception& e) {
        result.storeError = e.what();
    }
    return result;
}

}  // namespace net
