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
        const auto again = AccessTicket::parse(store.load(service));
        const bool ours = again && again->service == service;
        if (ours && again->validAt(now)) return {*again, true, {}};
        // The stored ticket expired by this computer's clock (at its very second, or with the clock a
        // little ahead of WSAA's) while WSAA holds it valid still: it is stored, and a new one is
        // issued once WSAA's clock reaches its expiry.
        if (ours && again->expirationTime <= now && now <= again->expirationTime + kMaxClockSkew)
            throw WsaaError(WsaaFailure::AlreadyAuthenticated,
                            std::string(e.what()) + ". El ticket guardado venció el " +
                                formatIsoTime(again->expirationTime, -180) +
                                " según la hora de esta computadora y AFIP lo da aún por vigente: vuelva a "
                                "intentarlo en unos minutos y, si sigue, revise el reloj.",
                            e.faultCode(), e.detail());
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
