/*
 * Follows an access ticket from its parts up to the whole login: ISO times, Base64, the ticket's
 * stored text and its validity, then obtainTicket against a fake WSAA. That function reads the
 * store, reuses a ticket that is still valid, and otherwise logs in through the client and saves
 * the result. When WSAA answers that a ticket is already held, the store is read again for one
 * another station saved. The fake server and the client share one hand-moved clock, so expiry is
 * tested to the second without waiting.
 */
#include "platform/net/AccessTicket.h"
#include "platform/net/Base64.h"
#include "platform/net/Credentials.h"
#include "platform/net/IsoTime.h"
#include "platform/net/TicketProvider.h"
#include "support/FakeWsaa.h"
#include "support/TestPki.h"
#include "tests/support/Scratch.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace std::chrono_literals;
using net::AccessTicket;
using net::TimePoint;

namespace {

// Dereferences the parsed time without checking it, so it must be given only texts that
// parseIsoTime accepts.
TimePoint at(const char* iso) {
    return *net::parseIsoTime(iso);
}

TEST(NetIsoTime, ReadsTheFormsAfipWrites) {
    // The offset is taken off to reach UTC (10:15-03:00 is 13:15), which may cross into the next
    // year. Fractions are dropped, not rounded: .734 stays at second 00. A time without a zone is
    // read as UTC and surrounding blanks are ignored. A 29 February outside a leap year, a date
    // alone, an offset without its colon and hour 25 are refused.
    struct Case {
        const char* text;
        const char* utc;  // empty = refused
    } cases[] = {
        {"2026-12-21T10:15:00-03:00", "2026-12-21T13:15:00+00:00"},
        {"2026-12-21T10:15:00.734-03:00", "2026-12-21T13:15:00+00:00"},
        {"2026-12-21T13:15:00Z", "2026-12-21T13:15:00+00:00"},
        {"2026-12-21T13:15:00", "2026-12-21T13:15:00+00:00"},
        {"2026-12-31T23:30:00-03:00", "2027-01-01T02:30:00+00:00"},
        {" 2024-02-29T00:00:00+00:00\n", "2024-02-29T00:00:00+00:00"},
        {"2026-02-29T00:00:00Z", ""},
        {"2026-12-21", ""},
        {"2026-12-21T10:15:00-0300", ""},
        {"2026-12-21T25:00:00Z", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        auto t = net::parseIsoTime(c.text);
        if (*c.utc) {
            ASSERT_TRUE(t) << c.text;
            EXPECT_EQ(net::formatIsoTime(*t), c.utc) << c.text;
        } else {
            EXPECT_FALSE(t) << c.text;
        }
    }
    // The second argument is an offset in minutes: -180 shows 13:15 UTC as 10:15-03:00.
    EXPECT_EQ(net::formatIsoTime(at("2026-12-21T13:15:00Z"), -180), "2026-12-21T10:15:00-03:00");
}

TEST(NetBase64, RoundTripsAnyBytesAndRefusesGarbage) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // The lengths cover each remainder by 3, the size of a Base64 group, so no padding, one "="
    // and two "=" all occur.
    for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 255u, 256u}) {
        std::string bytes = all.substr(0, n);
        EXPECT_EQ(net::base64Decode(net::base64Encode(bytes)), bytes) << n;
        // Text wrapped at 76 characters must decode as well, so the decoder has to pass over line
        // breaks.
        EXPECT_EQ(net::base64Decode(net::base64Encode(bytes, 76)), bytes) << n;
    }
    EXPECT_EQ(net::base64Encode("Man"), "TWFu");
    EXPECT_EQ(net::base64Encode("Ma"), "TWE=");
    // 100 bytes encode to 136 characters, enough for one break after the first 76.
    std::string wrapped = net::base64Encode(std::string(100, 'x'), 76);
    EXPECT_EQ(wrapped.find("\r\n"), 76u);
    // In turn: a character outside the alphabet, padding in the middle, an incomplete group, and
    // too much padding.
    for (const char* bad : {"TWF*", "TW=u", "T", "TWE==="}) EXPECT_FALSE(net::base64Decode(bad)) << bad;
}

TEST(AccessTicketText, RoundTripsAndRefusesWhatIsNotATicket) {
    AccessTicket t{"wsfe", "PD94bWwgdG9rZW4+", "c2lnbg==", at("2026-12-21T10:00:00-03:00"),
                   at("2026-12-21T22:00:00-03:00")};
    EXPECT_EQ(AccessTicket::parse(t.serialize()), t);
    std::string crlf = t.serialize();
    // Inserting the CR at p pushes the LF to p + 1, so the search resumes at p + 2. With a step of
    // 1 it would find the same LF again and never end.
    for (std::size_t p = 0; (p = crlf.find('\n', p)) != std::string::npos; p += 2) crlf.insert(p, "\r");
    EXPECT_EQ(AccessTicket::parse(crlf), t);

    std::string good = t.serialize();
    // Removes from the line break before the key up to the next one, keeping the latter:
    // "a\ntoken=x\nb" becomes "a\nb". The key must exist and not be on the first line, or erase
    // throws for a position out of range.
    auto without = [&](const std::string& key) {
        std::string s = good;
        auto p = s.find("\n" + key + "=");
        return s.erase(p, s.find('\n', p + 1) - p);
    };
    // Besides missing keys, this covers a text that has lost its first line. Repetition is refused
    // even for an unknown key, though that key given once is accepted below.
    for (const std::string& bad :
         {std::string(), std::string("   "), std::string("<credentials/>"), good.substr(good.find('\n') + 1),
          without("token"), without("sign"), without("expiration"), without("service"),
          // A key given twice: which one was meant cannot be told.
          good + "generation=2026-12-21T09:00:00-03:00\nexpiration=2026-12-21T21:00:00-03:00\n",
          good + "token=otro\n", good + "service=wsfe\n", good + "clave=1\nclave=1\n"}) {
        EXPECT_FALSE(AccessTicket::parse(bad)) << bad;
    }
    EXPECT_EQ(AccessTicket::parse(good + "clave=1\n"), t);  // a key of a later version is let be
}

// A stored ticket whose lifetime no WSAA ticket has is not used: a new login replaces it.
TEST(AccessTicketText, AnImpossibleLifetimeIsNotATicket) {
    // Exactly 24 hours is still accepted and one second more is not; a zero or negative lifetime
    // is refused too.
    struct Case {
        const char *generation, *expiration;
        bool ticket;
    } cases[] = {
        {"2026-12-21T10:00:00Z", "2026-12-21T22:00:00Z", true},
        {"2026-12-21T10:00:00Z", "2026-12-22T10:00:00Z", true},
        {"2026-12-21T10:00:00Z", "2026-12-22T10:00:01Z", false},
        {"2026-12-21T10:00:00Z", "2026-12-21T10:00:00Z", false},
        {"2026-12-21T10:00:00Z", "2026-12-21T09:00:00Z", false},
        {"2026-12-21T10:00:00Z", "9999-12-31T23:59:59Z", false},
    };
    for (const auto& c : cases) {
        AccessTicket t{"wsfe", "tok", "sig", at(c.generation), at(c.expiration)};
        EXPECT_EQ(t.plausibleLifetime(), c.ticket) << c.expiration;
        // serialize writes such a ticket all the same; it is parse that turns it away.
        EXPECT_EQ(AccessTicket::parse(t.serialize()).has_value(), c.ticket) << c.expiration;
    }
}

// A ticket expiring at the clock's very second is expired: a request sent with it reaches AFIP after it.
TEST(AccessTicketValidity, ATicketExpiringAtTheClocksSecondIsExpired) {
    // The skew allowed before generation is ten minutes: with a ticket generated at 10:00:00,
    // 09:50:00 passes and 09:49:59 does not.
    AccessTicket t{"wsfe", "tok", "sig", at("2026-12-21T10:00:00Z"), at("2026-12-21T22:00:00Z")};
    EXPECT_TRUE(t.validAt(at("2026-12-21T21:59:59Z")));
    EXPECT_FALSE(t.validAt(at("2026-12-21T22:00:00Z")));
    EXPECT_FALSE(t.validAt(at("2026-12-21T22:00:01Z")));
    // Generated after now by more than the clocks' skew: not a ticket to use yet.
    EXPECT_TRUE(t.validAt(at("2026-12-21T09:50:00Z")));
    EXPECT_FALSE(t.validAt(at("2026-12-21T09:49:59Z")));
    // Token and sign are emptied one at a time, at an hour inside the lifetime, so each alone must
    // make the ticket unusable.
    t.token.clear();
    EXPECT_FALSE(t.validAt(at("2026-12-21T12:00:00Z")));
    t.token = "tok";
    t.sign.clear();
    EXPECT_FALSE(t.validAt(at("2026-12-21T12:00:00Z")));
}

// The company database's ticket columns, one text per service, shared by every station.
class MemoryStore : public net::TicketStore {
  public:
    // The count goes up before the hook runs, so a hook can tell the first read from the second,
    // and the hook runs before the text is taken, so what it stores is what this read returns. A
    // service never saved yields an empty text.
    std::string load(const std::string& service) override {
        ++loads;
        if (beforeLoad) beforeLoad();
        return texts[service];
    }
    // A failing save throws before touching anything, leaving the earlier text and the count as
    // they were.
    void save(const std::string& service, const std::string& text) override {
        if (failSaves) throw std::runtime_error("no se pudo grabar");
        texts[service] = text;
        ++saves;
    }
    std::map<std::string, std::string> texts;
    std::function<void()> beforeLoad;
    bool failSaves = false;
    int loads = 0, saves = 0;
};

class TicketProviderTest : public ::testing::Test {
  protected:
    TicketProviderTest()
        : clock(at("2026-12-21T08:00:00-03:00")),
          wsaa(testnet::TestPki::instance().ca().cert.get(), clock),
          credentials(company()),
          client(credentials, options(), [this] { return clock.now(); }) {}

    // The certificate goes through a PKCS#12 file on disk, so each test also exercises the loader.
    // It needs dir to be ready.
    net::Credentials company() {
        const auto& pki = testnet::TestPki::instance();
        testnet::TestPki::writePkcs12(pki.company(), dir / "c.pfx", "");
        return net::Credentials::fromPkcs12(dir / "c.pfx", std::nullopt);
    }
    net::WsaaOptions options() {
        net::WsaaOptions o;
        o.endpoint = wsaa.url();
        o.http.timeout = 5s;
        return o;
    }
    // Reads the clock at the moment of the call, so advancing it between two calls is enough to
    // age the stored ticket.
    net::TicketResult obtain(const std::string& service = "wsfe") {
        return net::obtainTicket(store, client, service, clock.now());
    }

    // Members are initialised in this order, whatever the constructor's list says: company()
    // writes into dir, wsaa takes clock, options() asks wsaa for its address, and client takes
    // credentials. Moving one above what it needs would use an object not yet built.
    std::filesystem::path dir = prueba::scratchFolder("net");
    testnet::FakeClock clock;
    testnet::FakeWsaa wsaa;
    net::Credentials credentials;
    net::WsaaClient client;
    MemoryStore store;
};

TEST_F(TicketProviderTest, FirstCallLogsInAndStoresSecondReusesExpiredIsRenewed) {
    auto first = obtain();
    EXPECT_FALSE(first.reused);
    EXPECT_EQ(wsaa.issued(), 1);
    EXPECT_EQ(AccessTicket::parse(store.texts["wsfe"]), first.ticket);

    clock.advance(12h - 1s);  // a second before its expiry: reused
    auto second = obtain();
    EXPECT_TRUE(second.reused);
    EXPECT_EQ(second.ticket, first.ticket);
    // Still one request: reuse is decided from the stored text without contacting WSAA.
    EXPECT_EQ(wsaa.requests(), 1);

    clock.advance(1s);  // its expiry's very second: expired
    auto renewed = obtain();
    EXPECT_FALSE(renewed.reused);
    EXPECT_EQ(wsaa.issued(), 2);
    EXPECT_NE(renewed.ticket.token, first.ticket.token);
    EXPECT_EQ(AccessTicket::parse(store.texts["wsfe"]), renewed.ticket);
}

TEST_F(TicketProviderTest, StoredTextThatCannotBeUsedLeadsToALogin) {
    AccessTicket other{"wslpg", "tok", "sig", clock.now(), clock.now() + 12h};
    for (const std::string& stored : {std::string("garbage"), std::string(), other.serialize()}) {
        store.texts["wsfe"] = stored;
        // 13 hours outlast the 12-hour ticket of the previous round. Otherwise the fake would
        // still hold that one valid and refuse a new login.
        clock.advance(13h);
        EXPECT_FALSE(obtain().reused) << stored;
    }
    EXPECT_EQ(wsaa.issued(), 3);
}

// A stored ticket generated later than the clock allows is not reused (it would be for good): a
// login replaces it. One within the skew is reused.
TEST_F(TicketProviderTest, AStoredTicketFromTheFutureIsReplaced) {
    struct Case {
        std::chrono::seconds ahead;
        bool reused;
    } cases[] = {
        {net::kMaxClockSkew, true},
        {net::kMaxClockSkew + 1s, false},
        {std::chrono::duration_cast<std::chrono::seconds>(24h * 365 * 7000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ahead.count());
        clock.advance(13h);
        // The lifetime is a normal 12 hours, so only the generation time can make the ticket
        // unusable. Even the case some 7000 years ahead stays within a four-digit year.
        AccessTicket future{"wsfe", "futuro", "sig", clock.now() + c.ahead, clock.now() + c.ahead + 12h};
        store.texts["wsfe"] = future.serialize();
        const int issued = wsaa.issued();
        const auto result = obtain();
        EXPECT_EQ(result.reused, c.reused);
        // The count is compared with the one taken just before, since earlier rounds may have
        // logged in.
        EXPECT_EQ(wsaa.issued(), issued + (c.reused ? 0 : 1));
        EXPECT_EQ(result.ticket.token == "futuro", c.reused);
        EXPECT_EQ(AccessTicket::parse(store.texts["wsfe"]), result.ticket);
    }
}

TEST_F(TicketProviderTest, AlreadyAuthenticatedTakesTheTicketAnotherStationStored) {
    // Another station logs in and stores its ticket after this one read the empty column.
    MemoryStore otherStation;
    net::obtainTicket(otherStation, client, "wsfe", clock.now());
    // The first read finds nothing, so a login is tried and refused; the ticket appears only at
    // the second read, which follows that refusal.
    store.beforeLoad = [&] {
        if (store.loads == 2) store.texts["wsfe"] = otherStation.texts["wsfe"];
    };
    auto result = obtain();
    EXPECT_TRUE(result.reused);
    EXPECT_EQ(result.ticket.token, wsaa.tokenFor("wsfe"));
    // The other station's login and this one's refused attempt. The ticket found is not saved
    // again.
    EXPECT_EQ(wsaa.requests(), 2);
    EXPECT_EQ(store.saves, 0);
}

TEST_F(TicketProviderTest, AlreadyAuthenticatedWithNothingStoredIsReportedClearly) {
    // This ticket is never copied to the fixture's store, so the second read finds nothing either.
    // The error must carry both WSAA's own words and the program's explanation.
    MemoryStore lost;
    net::obtainTicket(lost, client, "wsfe", clock.now());
    try {
        obtain();
        ADD_FAILURE() << "obtained";
    } catch (const net::WsaaError& e) {
        EXPECT_EQ(e.failure(), net::WsaaFailure::AlreadyAuthenticated);
        EXPECT_NE(std::string(e.what()).find("El CEE ya posee un TA valido"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("no está guardado"), std::string::npos) << e.what();
    }
}

// WSAA may hold valid a ticket this computer's clock has seen expire: at its very second, or with the
// clock ahead of WSAA's. The stored ticket is that one, and the refusal says so and when to try again;
// one expired longer ago than the clocks' skew is not WSAA's valid one, and is told as missing.
TEST_F(TicketProviderTest, AlreadyAuthenticatedOnATicketJustExpiredHereSaysSo) {
    const auto stored = obtain().ticket;  // WSAA's clock stays at its generation: WSAA holds it valid
    struct Case {
        std::chrono::seconds afterExpiry;
        const char* text;
    } cases[] = {
        {0s, "venció el "},
        {net::kMaxClockSkew, "venció el "},
        {net::kMaxClockSkew + 1s, "no está guardado"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.afterExpiry.count());
        try {
            // The later time is passed directly instead of moving the clock, because the fake
            // shares that clock and would see the ticket expire too.
            net::obtainTicket(store, client, "wsfe", stored.expirationTime + c.afterExpiry);
            ADD_FAILURE() << "obtained";
        } catch (const net::WsaaError& e) {
            EXPECT_EQ(e.failure(), net::WsaaFailure::AlreadyAuthenticated);
            EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
        }
    }
    try {
        net::obtainTicket(store, client, "wsfe", stored.expirationTime);
    } catch (const net::WsaaError& e) {
        // The expiry is told at offset -03:00: a login at 08:00 gives a ticket that expires at
        // 20:00 of the same day.
        EXPECT_NE(std::string(e.what()).find("El ticket guardado venció el " +
                                             net::formatIsoTime(stored.expirationTime, -180) +
                                             " según la hora de esta computadora y AFIP lo da aún por "
                                             "vigente: vuelva a intentarlo en unos minutos"),
                  std::string::npos)
            << e.what();
    }
    // Only the first login issued a ticket; the later attempts were all refused.
    EXPECT_EQ(wsaa.issued(), 1);
}

// A failed save must not discard the ticket: WSAA would refuse another login while it is valid.
// The store's message is handed back in storeError instead of being thrown.
TEST_F(TicketProviderTest, StoreFailureKeepsTheNewTicketInUse) {
    store.failSaves = true;
    auto result = obtain();
    EXPECT_FALSE(result.reused);
    EXPECT_EQ(result.ticket.token, wsaa.tokenFor("wsfe"));
    EXPECT_EQ(result.storeError, "no se pudo grabar");
}

TEST_F(TicketProviderTest, LoginFaultsReachTheCaller) {
    wsaa.setMode(testnet::FakeWsaa::Mode::Unavailable);
    EXPECT_THROW(obtain(), net::WsaaError);
    // A failed login leaves the column empty, so no partial ticket is there for the next call to
    // read.
    EXPECT_TRUE(store.texts["wsfe"].empty());
}

}  // namespace
