#include "platform/net/Http.h"
#include "support/LoopbackServer.h"
#include "support/TestPki.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// An HTTP/1.1 server that keeps each connection open and echoes every request's SOAPAction and
// Content-Type (a SOAP 1.1 peer refuses a body not announced as XML).
class KeepAliveServer {
  public:
    KeepAliveServer()
        : server_([this](testnet::Connection& c) {
              ++connections;
              while (serve(c)) {
              }
          }) {}
    std::string url() const { return server_.url("http", "/service.asmx"); }
    std::atomic<int> connections{0};
    std::atomic<int> requests{0};

  private:
    bool serve(testnet::Connection& c) {
        auto requestLine = c.readLine();
        if (!requestLine) return false;
        std::size_t length = 0;
        std::string action, type;
        while (auto line = c.readLine()) {
            if (line->empty()) break;
            std::string lower = *line;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char ch) { return std::tolower(ch); });
            if (lower.rfind("content-length:", 0) == 0) length = std::stoul(line->substr(15));
            if (lower.rfind("soapaction:", 0) == 0) action = line->substr(12);
            if (lower.rfind("content-type:", 0) == 0) type = line->substr(14);
        }
        if (!c.readExact(length)) return false;
        ++requests;
        std::string body = "<r t=\"" + type + "\">" + action + "</r>";
        return c.write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\n\r\n" + body);
    }
    testnet::LoopbackServer server_;
};

TEST(HttpSession, KeepsOneConnectionForARunOfCalls) {
    KeepAliveServer server;
    net::HttpOptions options;
    options.timeout = 5s;
    net::HttpSession session(options);
    for (int i = 0; i < 5; ++i) {
        auto response = session.postSoap(server.url(), "http://ar.gov.afip.dif.FEV1/FEDummy", "<x/>");
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body,
                  "<r t=\"text/xml; charset=utf-8\">\"http://ar.gov.afip.dif.FEV1/FEDummy\"</r>");
        EXPECT_EQ(response.contentType, "text/xml");
    }
    EXPECT_EQ(server.requests, 5);
    EXPECT_EQ(server.connections, 1);
}

// An answer past kMaxAnswerBytes is refused while it arrives: announced by its length, or sent in
// chunks with no length at all (the transfer is stopped at the bound, not read to its end).
TEST(HttpSession, AnAnswerPastTheSizeBoundIsRefused) {
    std::atomic<std::size_t> size{0};
    std::atomic<bool> chunked{false};
    testnet::LoopbackServer server([&](testnet::Connection& c) {
        while (auto line = c.readLine())
            if (line->empty()) break;
        c.readExact(4);  // "<x/>"
        const std::string body(size, ' ');
        if (!chunked) {
            c.write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
                    std::to_string(size.load()) + "\r\nConnection: close\r\n\r\n" + body);
            return;
        }
        if (!c.write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\n\r\n"))
            return;
        constexpr std::size_t kChunk = 64 * 1024;
        for (std::size_t sent = 0; sent < size; sent += kChunk) {
            const std::size_t n = std::min(kChunk, size - sent);
            char head[32];
            std::snprintf(head, sizeof head, "%zx\r\n", n);
            if (!c.write(head + body.substr(0, n) + "\r\n")) return;  // the client went: stopped
        }
        c.write("0\r\n\r\n");
    });
    // The default bound, and one set by the caller that is not whole megabytes (named in bytes).
    constexpr std::size_t kMax = net::kMaxAnswerBytes, kSmall = 1000;
    struct Caso {
        std::size_t limit, size;
        bool chunked, taken;
    } casos[] = {
        {kMax, kMax - 1, false, true},      {kMax, kMax, false, true},
        {kMax, kMax + 1, false, false},     {kMax, kMax, true, true},
        {kMax, kMax + 1, true, false},      {kMax, std::size_t{200} * 1024 * 1024, true, false},
        {kSmall, kSmall - 1, false, true},  {kSmall, kSmall, false, true},
        {kSmall, kSmall + 1, false, false}, {kSmall, kSmall, true, true},
        {kSmall, kSmall + 1, true, false},
    };
    net::HttpOptions options;
    options.timeout = 20s;
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.size) + (k.chunked ? " en partes" : "") + " / " +
                     std::to_string(k.limit));
        size = k.size;
        chunked = k.chunked;
        options.maxAnswerBytes = k.limit;
        try {
            const auto response = net::postSoap(server.url("http", "/service.asmx"), "", "<x/>", options);
            EXPECT_TRUE(k.taken);
            EXPECT_EQ(response.body.size(), k.size);
        } catch (const net::TransportError& e) {
            EXPECT_FALSE(k.taken) << e.what();
            EXPECT_EQ(e.failure(), net::TransportFailure::TooLarge);
            EXPECT_EQ(std::string(e.what()),
                      std::string("La respuesta de 127.0.0.1 supera los ") +
                          (k.limit == kMax ? "8 MB" : "1000 bytes") +
                          " que admite una respuesta: se dejó de recibirla sin leerla");
        }
    }
}

// A call that fails is told in the program's words, whole: the server as the user wrote it (not the
// user name before an @, an IPv6 address kept in its brackets) and what failed, a server certificate
// that fails its check and a connection cut before the answer named as such; libcurl's own words (the
// port it tried, OpenSSL's reason for the certificate) are the error's detail, never the text's end. Only
// HTTP and HTTPS are spoken: a settings file naming another scheme never reads a local file or a share.
TEST(HttpSession, AFailedCallIsToldInTheProgramsWordsWithLibcurlsAsItsDetail) {
    testnet::RefusingPort refusing;
    const std::string port = std::to_string(refusing.port());
    const auto local = std::filesystem::temp_directory_path() / ("orv-http-" + port + ".xml");
    std::ofstream(local) << "<r/>";
    // Reads the request, then answers nothing for longer than the client waits.
    testnet::LoopbackServer silent([](testnet::Connection& c) {
        while (auto line = c.readLine())
            if (line->empty()) break;
        c.pause(3s);
    });
    // Reads the request and closes the connection without an answer.
    testnet::LoopbackServer cutting([](testnet::Connection& c) {
        while (auto line = c.readLine())
            if (line->empty()) break;
    });
    // HTTPS with a certificate of the tests' own authority, which the system store does not trust.
    testnet::LoopbackServer untrusted(
        [](testnet::Connection& c) { c.startTls(testnet::TestPki::serverTls()); });
    struct Caso {
        std::string url;
        net::TransportFailure failure;
        std::string text, detail;  // the whole text; words the detail holds
        // How long the client waits: short only where the server keeps silent, so that a loaded
        // machine's slow handshake is not taken for silence.
        std::chrono::milliseconds espera = 20s;
    } casos[] = {
        {"http://127.0.0.1:" + port + "/ws", net::TransportFailure::Unreachable,
         "No se pudo conectar con el servidor 127.0.0.1", "port " + port},
        {"http://agente@127.0.0.1:" + port + "/ws", net::TransportFailure::Unreachable,
         "No se pudo conectar con el servidor 127.0.0.1", "port " + port},
        {"http://[::1]:" + port + "/ws", net::TransportFailure::Unreachable,
         "No se pudo conectar con el servidor [::1]", "port " + port},
        {"file://" + local.string(), net::TransportFailure::Other, "Falló la comunicación con ", "file"},
        {"ftp://127.0.0.1:" + port + "/x", net::TransportFailure::Other,
         "Falló la comunicación con 127.0.0.1", "ftp"},
        {silent.url("http", "/ws"), net::TransportFailure::Timeout,
         "El servidor 127.0.0.1 no respondió a tiempo", "timed out", 1s},
        {cutting.url("http", "/ws"), net::TransportFailure::Other,
         "Falló la comunicación con 127.0.0.1: la conexión se cortó antes de la respuesta", "Empty reply"},
        {untrusted.url("https", "/ws"), net::TransportFailure::Tls,
         "Falló la conexión segura con 127.0.0.1: el certificado del servidor no pudo verificarse",
         "certificate"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.url);
        net::HttpOptions options;
        options.timeout = k.espera;
        try {
            const auto response = net::postSoap(k.url, "", "<x/>", options);
            ADD_FAILURE() << "answered " << response.status << ": " << response.body;
        } catch (const net::TransportError& e) {
            EXPECT_EQ(e.failure(), k.failure) << e.what();
            EXPECT_EQ(std::string(e.what()), k.text);
            EXPECT_NE(e.detail().find(k.detail), std::string::npos) << e.detail();
            EXPECT_EQ(net::detailOf(e), e.detail());
        }
    }
    std::filesystem::remove(local);
}

}  // namespace
