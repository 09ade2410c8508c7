#include "platform/net/Base64.h"
#include "platform/net/Mail.h"
#include "support/SmtpSink.h"
#include "support/TestPki.h"
#include "tests/support/Scratch.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using net::MailFailure;
using testnet::SmtpSink;

namespace {

// The prefix and the ending hold lines with a lone dot, since CRLF, dot, CRLF is what closes the
// DATA phase of SMTP.
std::string binaryFixture() {
    // Every byte value, and sequences that would end the SMTP data if sent raw.
    std::string bytes = "%PDF-1.4\r\n.\r\n..\r\n.\n\r\n";
    // 7 shares no factor with 256, so each round visits all 256 byte values once, in scrambled
    // order: round 0 gives 0, 7, 14 and so on, and i = 37 gives 259 & 0xFF = 3. The round number
    // shifts the sequence, so the 40 rounds differ from each other.
    for (int round = 0; round < 40; ++round)
        for (int i = 0; i < 256; ++i) bytes += static_cast<char>((i * 7 + round) & 0xFF);
    return bytes + "\r\n.\r\n";
}

// Binary mode keeps "\n" from becoming "\r\n" on Windows, which would spoil the byte comparison.
// The temporary stream closes at the end of the statement, so the file is complete before the
// client reads it.
void writeFile(const std::filesystem::path& p, const std::string& data) {
    std::ofstream(p, std::ios::binary) << data;
}

net::SmtpSettings plain(uint16_t port) {
    net::SmtpSettings s;
    s.host = "127.0.0.1";
    s.port = port;
    s.security = net::SmtpSecurity::None;
    s.connectTimeout = 2s;
    s.timeout = 10s;
    return s;
}

// Each field carries a case that the arrival test looks for: a display name with parentheses and
// an accent, addresses without a name, a Bcc that must stay hidden, and an attachment without a
// name of its own, which is expected to arrive under its file's name.
net::MailMessage voucherMail(const std::filesystem::path& attachment) {
    net::MailMessage m;
    m.from = {"facturacion@empresa.test", "Cereales del Sur S.A."};
    m.to = {{"cliente@example.test", "(1-1234) López Hnos."}};
    m.cc = {{"copia@empresa.test", ""}};
    m.bcc = {{"oculta@empresa.test", ""}};
    m.replyTo = net::MailAddress{"vendedor@empresa.test", ""};
    m.subject = "Envío de Comprobante Electrónico";
    // The body mixes line endings on purpose: two trailing spaces, bare CRs, and a line holding
    // only a dot. Changing it means changing the expected text and HTML in the arrival test.
    m.body =
        "Estimado (a):  \r\nSe adjunta Comprobante 0003-A-00001234 en formato PDF.\r\n\r\n"
        "Cualquier inquietud <vendedor@empresa.test>\r\r.\r\nAtentamente\r\n\r\nCereales del Sur S.A.";
    m.attachments = {{attachment, "", ""}};
    return m;
}

// Writes text and detail only when a MailError is caught; another kind of exception passes through
// to the test. If the send succeeds, the test is marked failed before Other is returned, so an
// expectation of Other cannot hide it.
MailFailure failureOf(const net::SmtpSettings& settings, const net::MailMessage& m,
                      std::string* text = nullptr, std::string* detail = nullptr) {
    try {
        net::SmtpClient(settings).send(m);
    } catch (const net::MailError& e) {
        if (text) *text = e.what();
        if (detail) *detail = e.detail();
        return e.failure();
    }
    ADD_FAILURE() << "mail was sent";
    return MailFailure::Other;
}

TEST(SmtpClient, VoucherArrivesWithItsAttachmentByteIntact) {
    std::filesystem::path dir = prueba::scratchFolder("net");
    std::string pdf = binaryFixture();
    auto file = dir / "FC-0003A00001234.PDF";
    writeFile(file, pdf);
    auto message = voucherMail(file);
    // The same file is attached three times under different names, so the parts differ in their
    // headers while their content must be equal.
    message.attachments.push_back({dir / "FC-0003A00001234.PDF", "Resumen Cuenta Año 2026 ñandú.pdf", ""});
    message.attachments.push_back(
        {dir / "FC-0003A00001234.PDF", "XY-OP-0003-00001234  05-03-2021 14hrs .PDF", ""});

    SmtpSink sink;
    net::SmtpClient(plain(sink.port())).send(message);

    auto mails = sink.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].from, "facturacion@empresa.test");
    // The envelope lists To, Cc and Bcc in that order. The Bcc address is needed here for
    // delivery, yet must appear nowhere in the message data, which the checks below confirm.
    EXPECT_EQ(mails[0].recipients, (std::vector<std::string>{"cliente@example.test", "copia@empresa.test",
                                                             "oculta@empresa.test"}));

    auto mime = testnet::parseMime(mails[0].data);
    EXPECT_EQ(testnet::decodeHeaderWords(mime.header("Subject")), "Envío de Comprobante Electrónico");
    EXPECT_EQ(testnet::decodeHeaderWords(mime.header("To")), "(1-1234) López Hnos. <cliente@example.test>");
    EXPECT_EQ(mime.header("Cc"), "<copia@empresa.test>");
    EXPECT_EQ(mime.header("Reply-To"), "<vendedor@empresa.test>");
    EXPECT_EQ(mime.header("From"), "\"Cereales del Sur S.A.\" <facturacion@empresa.test>");
    EXPECT_EQ(mime.header("Bcc"), "");
    EXPECT_EQ(mails[0].data.find("oculta@"), std::string::npos);
    EXPECT_FALSE(mime.header("Date").empty());
    EXPECT_FALSE(mime.header("Message-ID").empty());

    // One multipart/alternative with the text and its HTML, followed by the three attachments.
    ASSERT_EQ(mime.parts.size(), 4u);
    const auto& alternative = mime.parts[0];
    EXPECT_EQ(alternative.header("Content-Type").rfind("multipart/alternative", 0), 0u);
    ASSERT_EQ(alternative.parts.size(), 2u);
    // Each bare CR arrives as a full CRLF, so "\r\r.\r\n" becomes an empty line and then the dot's
    // line. The lone dot must survive the SMTP transfer without being doubled or dropped.
    EXPECT_EQ(
        alternative.parts[0].decoded(),
        "Estimado (a):  \r\nSe adjunta Comprobante 0003-A-00001234 en formato PDF.\r\n\r\n"
        "Cualquier inquietud <vendedor@empresa.test>\r\n\r\n.\r\nAtentamente\r\n\r\nCereales del Sur S.A.");
    std::string html = alternative.parts[1].decoded();
    // HTML collapses runs of spaces, so the second of the two trailing spaces is expected as
    // &nbsp;.
    EXPECT_NE(html.find("Estimado (a): &nbsp;<br>"), std::string::npos) << html;
    EXPECT_NE(html.find("Cualquier inquietud &lt;vendedor@empresa.test&gt;<br>\r\n<br>\r\n.<br>"),
              std::string::npos)
        << html;

    // An ASCII name travels in plain "filename"; one with other characters uses "filename*", with
    // its UTF-8 bytes percent-encoded: ñ is C3 B1, hence %C3%B1. Double spaces in a name are kept.
    struct Expected {
        const char* name;
        const char* filenameParam;
        const char* filenameValue;
    } expected[] = {
        {"FC-0003A00001234.PDF", "filename", "FC-0003A00001234.PDF"},
        {"Resumen Cuenta Año 2026 ñandú.pdf", "filename*",
         "UTF-8''Resumen%20Cuenta%20A%C3%B1o%202026%20%C3%B1and%C3%BA.pdf"},
        {"XY-OP-0003-00001234  05-03-2021 14hrs .PDF", "filename",
         "XY-OP-0003-00001234  05-03-2021 14hrs .PDF"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        // Part 0 is the text, so attachment i is part i + 1.
        const auto& part = mime.parts[i + 1];
        EXPECT_EQ(part.header("Content-Type").rfind("application/pdf", 0), 0u) << i;
        EXPECT_EQ(part.param("Content-Disposition", expected[i].filenameParam), expected[i].filenameValue)
            << i;
        EXPECT_EQ(testnet::decodeHeaderWords(part.param("Content-Type", "name")), expected[i].name) << i;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing over 10,000 binary bytes.
        EXPECT_TRUE(part.decoded() == pdf) << "attachment " << i << " differs";
    }
}

// The password has a non-ASCII letter, so the login also depends on its bytes being sent
// unchanged. The failed login is compared with its whole text, so nothing of the password can slip
// into that text.
TEST(SmtpClient, AuthenticatesAndNeverShowsThePassword) {
    SmtpSink::Options o;
    o.account = {{"facturacion@empresa.test", "Pa55-wörd"}};
    SmtpSink sink(o);
    std::filesystem::path dir = prueba::scratchFolder("net");
    writeFile(dir / "a.pdf", "x");
    auto settings = plain(sink.port());
    settings.username = "facturacion@empresa.test";
    settings.password = "Pa55-wörd";
    net::SmtpClient(settings).send(voucherMail(dir / "a.pdf"));
    ASSERT_EQ(sink.mails().size(), 1u);
    EXPECT_EQ(sink.mails()[0].user, "facturacion@empresa.test");

    settings.password = "wrong-secret";
    std::string text;
    EXPECT_EQ(failureOf(settings, voucherMail(dir / "a.pdf"), &text), MailFailure::Login);
    EXPECT_EQ(text, "Dirección de correo o contraseña incorrecto");
    EXPECT_EQ(sink.mails().size(), 1u);
}

TEST(SmtpClient, FailuresAreClassifiedWithClearTexts) {
    std::filesystem::path dir = prueba::scratchFolder("net");
    writeFile(dir / "a.pdf", "x");
    auto message = voucherMail(dir / "a.pdf");

    // A server out of reach, one that does not answer, one that cuts the connection: the program's words
    // whole, naming the server; libcurl's the detail.
    testnet::RefusingPort refusing;
    // The greeting comes after 5 s, while the client below waits 300 ms and must return within 3
    // s: a client that waited for the greeting would fail the time check.
    SmtpSink::Options slowOptions;
    slowOptions.greetingDelay = 5s;
    SmtpSink slow(slowOptions);
    SmtpSink::Options cutOptions;
    cutOptions.cutAt = "MAIL";
    SmtpSink cutting(cutOptions);
    const auto server = [](uint16_t port) { return "127.0.0.1:" + std::to_string(port); };
    const struct {
        uint16_t port;
        MailFailure failure;
        std::string text, detail;  // the whole text; words the detail holds
    } transport[] = {
        {refusing.port(), MailFailure::Unreachable,
         "No hay conexión con el servidor de correo " + server(refusing.port()),
         "port " + std::to_string(refusing.port())},
        {slow.port(), MailFailure::Timeout,
         "El servidor de correo " + server(slow.port()) + " no respondió a tiempo", "timed out"},
        {cutting.port(), MailFailure::Other,
         "No se pudo enviar el correo por " + server(cutting.port()) +
             ": la conexión se cortó antes de terminar el envío",
         ""},
    };
    std::string text, detail;
    for (const auto& t : transport) {
        SCOPED_TRACE(t.text);
        auto settings = plain(t.port);
        settings.timeout = 300ms;
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(failureOf(settings, message, &text, &detail), t.failure);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
        EXPECT_EQ(text, t.text);
        EXPECT_FALSE(detail.empty());
        EXPECT_NE(detail.find(t.detail), std::string::npos) << detail;
    }

    SmtpSink::Options refusingOptions;
    // These are all three recipients of the message, so none is left to deliver to.
    refusingOptions.refusedRecipients = {"cliente@example.test", "copia@empresa.test", "oculta@empresa.test"};
    SmtpSink refuses(refusingOptions);
    EXPECT_EQ(failureOf(plain(refuses.port()), message, &text, &detail), MailFailure::Refused);
    EXPECT_EQ(text.rfind("El servidor de correo rechazó el mensaje (", 0), 0u) << text;
    EXPECT_TRUE(text.ends_with(")")) << text;  // the server's reply is the detail
    EXPECT_FALSE(detail.empty());
    EXPECT_TRUE(refuses.mails().empty());

    SmtpSink sink;
    // The first address would close its own command line and start a second RCPT; the last ends in
    // a line feed. An empty address is refused as well.
    for (auto broken :
         {std::string("a@b.test>\r\nRCPT TO:<x@y.test"), std::string(), std::string("x@y.test\n")}) {
        auto bad = message;
        bad.cc.push_back({broken, ""});
        EXPECT_EQ(failureOf(plain(sink.port()), bad, &text), MailFailure::Refused) << broken;
        bad = message;
        // The added "z" moves a trailing line break to the middle of the address. The empty case
        // is skipped for Reply-To, as it would become just "z", with no break in it.
        bad.replyTo = net::MailAddress{broken + "z", ""};
        if (!broken.empty()) {
            EXPECT_EQ(failureOf(plain(sink.port()), bad, &text), MailFailure::Refused) << broken;
        }
    }
    auto missing = message;
    // The missing file comes after one that exists, so the files must be checked before
    // connecting. This sink also served the broken addresses above, so its zero connections cover
    // those refusals too.
    missing.attachments.push_back({dir / "no-such.pdf", "", ""});
    EXPECT_EQ(failureOf(plain(sink.port()), missing, &text), MailFailure::Attachment);
    EXPECT_NE(text.find("no-such.pdf"), std::string::npos);
    EXPECT_EQ(sink.connections(), 0);  // nothing is sent when an attachment is missing

    EXPECT_EQ(net::mailControlCode(MailFailure::Unreachable), 4);
    EXPECT_EQ(net::mailControlCode(MailFailure::Timeout), 6);
    EXPECT_EQ(net::mailControlCode(MailFailure::Attachment), 2);
    EXPECT_EQ(net::mailControlCode(MailFailure::Login), 5);
}

TEST(MailHeaders, EncodedWordsStayShortAndWhole) {
    EXPECT_EQ(net::encodeHeaderText("Deuda vencida"), "Deuda vencida");
    EXPECT_EQ(net::encodeHeaderText("Envío"), "=?UTF-8?B?RW52w61v?=");
    // "ñandú " takes 8 bytes in UTF-8, so the text is 240 bytes and cannot fit in one encoded
    // word.
    std::string longText;
    for (int i = 0; i < 30; ++i) longText += "ñandú ";
    std::string encoded = net::encodeHeaderText(longText);
    std::size_t pos = 0, words = 0;
    while (pos < encoded.size()) {
        // Words are joined by CRLF and a space, three characters, which is why pos moves to end +
        // 3; the last word has no separator after it.
        std::size_t end = encoded.find("\r\n ", pos);
        std::string word = encoded.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        EXPECT_LE(word.size(), 75u);
        // "=?UTF-8?B?" takes 10 characters and "?=" takes 2. For "=?UTF-8?B?RW52w61v?=", 20
        // characters long, this extracts the 8 of "RW52w61v".
        auto bytes = net::base64Decode(word.substr(10, word.size() - 12));
        ASSERT_TRUE(bytes);
        // A byte whose two top bits are set starts a multi-byte UTF-8 character. If ñ (C3 B1) were
        // split between two words, the first would end in C3, and C3 & C0 is C0.
        EXPECT_NE(static_cast<unsigned char>(bytes->back()) & 0xC0, 0xC0u) << "a character was cut";
        ++words;
        pos = end == std::string::npos ? encoded.size() : end + 3;
    }
    EXPECT_GT(words, 3u);
    EXPECT_EQ(testnet::decodeHeaderWords(encoded), longText);

    // The extension is matched without regard to case, and a missing or unknown one falls back to
    // application/octet-stream.
    struct Case {
        const char* name;
        const char* type;
    } cases[] = {{"a.PDF", "application/pdf"},      {"b.zip", "application/zip"},
                 {"c.Rar", "application/vnd.rar"},  {"d.jpg", "image/jpeg"},
                 {"e", "application/octet-stream"}, {"f.xyz", "application/octet-stream"}};
    for (const auto& c : cases) EXPECT_EQ(net::contentTypeFor(c.name), c.type) << c.name;
    EXPECT_EQ(net::securityForPort(465), net::SmtpSecurity::Tls);
    EXPECT_EQ(net::securityForPort(587), net::SmtpSecurity::StartTls);
    EXPECT_EQ(net::securityForPort(25), net::SmtpSecurity::StartTls);
}

}  // namespace
