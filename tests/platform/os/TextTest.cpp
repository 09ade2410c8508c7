#include "platform/os/Text.h"

#include <gtest/gtest.h>

namespace {

struct CodePageCase {
    std::string cp1252;
    std::string utf8;
};

TEST(CodePage, DecodesAndEncodesBothWays) {
    const CodePageCase cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"Campa\xF1"
         "a",
         "Campaña"},
        {"\xD1"
         "ANDU \xC1rbol",
         "ÑANDU Árbol"},
        {"\x80 5", "€ 5"},  // the euro sign sits in the 0x80 row
        {"\x93"
         "cita\x94",
         "“cita”"},
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // undefined bytes survive
    };
    for (const auto& c : cases) {
        EXPECT_EQ(os::cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
        EXPECT_EQ(os::utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
    }
}

TEST(CodePage, UnmappableOrMalformedBecomesQuestionMark) {
    EXPECT_EQ(os::utf8ToCp1252("a\xE2\x82\xAA"
                               "b"),
              "a?b");  // the shekel sign has no byte
    EXPECT_EQ(os::utf8ToCp1252("a\xFF"
                               "b"),
              "a?b");                                      // not UTF-8 at all
    EXPECT_EQ(os::utf8ToCp1252("a\xC3"), "a?");            // cut sequence
    EXPECT_EQ(os::utf8ToCp1252("\xF0\x9F\x98\x80"), "?");  // one character, one mark
}

TEST(CodePage, LongTextsConvertWhole) {
    std::string cp(5000, '\xF1');
    std::string utf8 = os::cp1252ToUtf8(cp);
    EXPECT_EQ(utf8.size(), 10000u);
    EXPECT_EQ(os::utf8ToCp1252(utf8), cp);
}

TEST(Utf8, ValidityLengthAndPrefix) {
    EXPECT_TRUE(os::isValidUtf8("Año €"));
    EXPECT_FALSE(os::isValidUtf8("A\xF1o"));
    EXPECT_FALSE(os::isValidUtf8("\xC0\xAF"));      // overlong
    EXPECT_FALSE(os::isValidUtf8("\xED\xA0\x80"));  // surrogate
    // The ends of the three- and four-byte ranges.
    EXPECT_TRUE(os::isValidUtf8("\xE0\xA0\x80"));       // U+0800
    EXPECT_TRUE(os::isValidUtf8("\xF0\x90\x80\x80"));   // U+10000
    EXPECT_TRUE(os::isValidUtf8("\xF4\x8F\xBF\xBF"));   // U+10FFFF
    EXPECT_FALSE(os::isValidUtf8("\xF0\x8F\xBF\xBF"));  // overlong
    EXPECT_FALSE(os::isValidUtf8("\xF4\x90\x80\x80"));  // past U+10FFFF
    EXPECT_FALSE(os::isValidUtf8("\xF0\x9F\x41\x80"));  // its third byte is no continuation
    // A field cut inside a character: the byte after the view is never read.
    const std::string whole = "\xC3\x80";
    EXPECT_FALSE(os::isValidUtf8(std::string_view(whole.data(), 1)));
    EXPECT_EQ(os::utf8Length("Año"), 3u);
    EXPECT_EQ(os::utf8Prefix("Año€x", 4), "Año€");
    EXPECT_EQ(os::utf8Prefix("ab", 5), "ab");
}

// Bytes from outside kept up to a count of characters, each byte that starts no valid sequence
// standing as one U+FFFD; `cut` says whether anything was left behind.
TEST(Utf8, RepairedPrefixKeepsWellFormedCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes;
        std::size_t count;
        std::string kept;
        bool cut;
    } cases[] = {
        {"", 3, "", false},
        {"abc", 3, "abc", false},
        {"abcd", 3, "abc", true},
        {"ab", 0, "", true},
        {"Año€x", 4, "Año€", true},
        {"A\xF1o", 3, "A" + fffd + "o", false},                     // a Windows byte
        {"\xF4\x90\x80\x80", 4, fffd + fffd + fffd + fffd, false},  // past U+10FFFF
        {"\xF0\x9F\x98\x80!", 1, "\xF0\x9F\x98\x80", true},         // one character of four bytes
        {"a\xC3", 5, "a" + fffd, false},                            // cut sequence
    };
    for (const auto& c : cases) {
        bool cut = !c.cut;
        EXPECT_EQ(os::utf8RepairedPrefix(c.bytes, c.count, &cut), c.kept)
            << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(cut, c.cut) << ::testing::PrintToString(c.bytes);
    }
    // A field cut out of a longer buffer: nothing past its end is read or kept.
    const std::string buffer = "ab\xFF\xC3\x80";
    bool cut = true;
    EXPECT_EQ(os::utf8RepairedPrefix(std::string_view(buffer.data(), 2), 5, &cut), "ab");
    EXPECT_FALSE(cut);
    EXPECT_EQ(os::utf8RepairedPrefix(std::string_view(buffer.data() + 3, 1), 5, &cut), fffd);
    EXPECT_FALSE(cut);
}

// UTF-16 and UTF-32 are told by their byte-order marks, or by the NULs beside every character of the
// start: one of two bytes, three of four.
TEST(Utf8, WideUnicodeByItsMarkOrItsNuls) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view start;
        std::string_view name;
    } cases[] = {
        {"", ""},
        {"\xFF\xFE", "UTF-16"},
        {"\xFE\xFF", "UTF-16"},
        {"[\0S\0Q\0L\0]\0"sv, "UTF-16"},  // little-endian without a mark
        {"\0[\0S\0Q\0L\0]"sv, "UTF-16"},  // big-endian without a mark
        {"[SQL]\r\n", ""},
        {"[\0S\0QL"sv, ""},     // one pair without its NUL
        {"\0\0\0\0"sv, ""},     // NULs only: no character at all
        {"x", ""},              // one byte: no pair to judge
        {"ab\0c\0d\0e"sv, ""},  // the pairs start at the first byte
        {"a\0b\0c\0d\0e\0f\0g\0h\0i\0j\0k\0l\0m\0n\0o\0p\0xy"sv, "UTF-16"},  // its start is judged
        // UTF-32: its marks (the little-endian one starts as UTF-16's), and its NULs without them.
        {"\xFF\xFE\0\0"sv, "UTF-32"},
        {"\0\0\xFE\xFF"sv, "UTF-32"},
        {"\xFF\xFE\0"sv, "UTF-16"},  // one byte short of UTF-32's mark
        {"\xFF\xFE[\0"sv, "UTF-16"},
        {"[\0\0\0S\0\0\0"sv, "UTF-32"},       // little-endian without a mark
        {"\0\0\0[\0\0\0S"sv, "UTF-32"},       // big-endian without a mark
        {"[\0\0\0"sv, "UTF-32"},              // one character
        {"[\0\0"sv, "UTF-16"},                // three bytes: one UTF-16 pair, no UTF-32 character
        {"[\0\0\0S\0\0\x01"sv, ""},           // a character whose third byte is not NUL
        {"[\0\0\0S\0\0\0Q\0\0"sv, "UTF-32"},  // its whole characters are judged
        {"\0[\0\0"sv, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(os::wideUnicodeName(c.start), c.name) << ::testing::PrintToString(std::string(c.start));
}

TEST(Names, CompareIgnoringCaseAsWindowsDoes) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"CertifB4396.rpt", "CERTIFB4396.RPT", true},
        {"ServiciosFacturadosCerealCampaña.rpt", "SERVICIOSFACTURADOSCEREALCAMPAÑA.RPT", true},
        {"Sobre.RPT", "Sobre.RPT ", false},
        {"Á", "á", true},
        {"×", "÷", false},  // the multiplication sign is not a letter
        {"€", "€", true},
        {"a", "", false},
        {"abc", "ab", false},
        {"LST_CODIGORUBRO1", "lst_codigorubro2", false},
        {"campañA", "CAMPAÑa", true},
        {"Ña", "ña", true},
        {"a", "á", false},
        {"añ", "a", false},
    };
    for (const auto& c : cases) EXPECT_EQ(os::equalsNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

TEST(Names, UpperTrimAndLineEnds) {
    EXPECT_EQ(os::asciiUpper("pc-ventas01"), "PC-VENTAS01");
    EXPECT_EQ(os::asciiUpper("azAZ@[`{"), "AZAZ@[`{");  // the ends of the letters and their neighbours
    EXPECT_EQ(os::asciiUpper("peña"), "PEñA");
    EXPECT_EQ(os::upperCase("peña ávila ü ÷ ß €"), "PEÑA ÁVILA Ü ÷ ß €");
    EXPECT_EQ(os::trimSpaces("  -E5 \t "), "-E5 \t");
    EXPECT_EQ(os::trimWhitespace(" \t x y\t"), "x y");
    EXPECT_EQ(os::trimSpaces("   "), "");
    EXPECT_EQ(os::CortarEnNulo(std::string_view("abc\0def", 7)), "abc");
    EXPECT_EQ(os::CortarEnNulo("abc"), "abc");
    EXPECT_EQ(os::toCrLf("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
}

// Each trim keeps its own idea of a blank: the space-only ones must never start eating tabs or line
// ends, and no trim takes a non-ASCII character (a no-break space) for a blank.
TEST(Names, EachTrimRemovesOnlyItsOwnBlanks) {
    struct Case {
        std::string_view text;
        std::string_view spaces;           // trimSpaces and Trim
        std::string_view spacesAndTabs;    // trimWhitespace
        std::string_view asciiWhitespace;  // trimAsciiWhitespace
    };
    const Case cases[] = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {"x", "x", "x", "x"},
        {"  a  b  ", "a  b", "a  b", "a  b"},
        {"\ta\t", "\ta\t", "a", "a"},
        {" \t ", "\t", "", ""},
        {" \r\nx \r\n", "\r\nx \r\n", "\r\nx \r\n", "x"},
        {"\v\fx\f\v", "\v\fx\f\v", "\v\fx\f\v", "x"},
        {"\u00A0x\u00A0", "\u00A0x\u00A0", "\u00A0x\u00A0", "\u00A0x\u00A0"},
    };
    for (const auto& c : cases) {
        const std::string shown = ::testing::PrintToString(std::string(c.text));
        EXPECT_EQ(os::trimSpaces(c.text), c.spaces) << shown;
        EXPECT_EQ(os::Trim(c.text), c.spaces) << shown;
        EXPECT_EQ(os::trimWhitespace(c.text), c.spacesAndTabs) << shown;
        EXPECT_EQ(os::trimAsciiWhitespace(c.text), c.asciiWhitespace) << shown;
    }
}

TEST(Xml, EscapesTheMarkupCharactersOnly) {
    struct Case {
        std::string_view text;
        std::string_view escaped;         // the apostrophe too (SOAP requests)
        std::string_view apostropheKept;  // HTML mail bodies
    };
    const Case cases[] = {
        {"", "", ""},
        {"wsfe", "wsfe", "wsfe"},
        {"a & b", "a &amp; b", "a &amp; b"},
        {"&amp;", "&amp;amp;", "&amp;amp;"},  // an entity already written is text like any other
        {"<x y=\"1\">", "&lt;x y=&quot;1&quot;&gt;", "&lt;x y=&quot;1&quot;&gt;"},
        {"D'Angelo", "D&apos;Angelo", "D'Angelo"},
        {"peña  €\r\n\t", "peña  €\r\n\t", "peña  €\r\n\t"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(os::xmlEscape(c.text), c.escaped) << c.text;
        EXPECT_EQ(os::xmlEscape(c.text, os::Apostrophe::Keep), c.apostropheKept) << c.text;
    }
}

}  // namespace
