#include "platform/net/Http.h"
#include "support/LoopbackServer.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// An HTTP/1.1 server that keeps each connection open and echoes every request's SOAPAction.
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
        std::string action;
        while (auto line = c.readLine()) {
            if (line->empty()) break;
            std::string lower = *line;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char ch) { return std::tolower(ch); });
            if (lower.rfind("content-length:", 0) == 0) length = std::stoul(line->substr(15));
            if (lower.rfind("soapaction:", 0) == 0) action = line->substr(12);
        }
        if (!c.readExact(length)) return false;
        ++requests;
        std::string body = "<r>" + action + "</r>";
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
        EXPECT_EQ(response.body, "<r>\"http://ar.gov.afip.dif.FEV1/FEDummy\"</r>");
        EXPECT_EQ(response.contentType, "text/xml");
    }
    EXPECT_EQ(server.requests, 5);
    EXPECT_EQ(server.connections, 1);
}

}  // namespace
