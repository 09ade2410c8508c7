#include "platform/os/Text.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <system_error>

namespace os {
namespace {

bool isAscii(std::string_view bytes) {
    for (unsigned char c : bytes)
        if (c >= 0x80) return false;
    return true;
}

// One conversion descriptor per thread and direction: iconv_open is costly and a descriptor
// carries shift state, so it may not be shared between threads.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::system_error(errno, std::generic_category(), "iconv_open");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns false at a byte sequence it cannot convert, leaving
    // `in` on that sequence. Output is appended to `out`.
    bool convert(std::string_view& in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[1024];
        while (!in.empty()) {
            char* src = const_cast<char*>(in.data());
            std::size_t srcLeft = in.size();
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            in.remove_prefix(in.size() - srcLeft);
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
        }
        return true;
    }

  private:
    iconv_t cd_;
};

void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0 when it is malformed.
std::size_t utf8SequenceLength(std::string_view s) {
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    auto cont = [&](std::size_t i) { return i < s.size() && (b(i) & 0xC0) == 0x80; };
    unsigned char c = b(0);
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        if (c == 0xE0 && b(1) < 0xA0) return 0;   // overlong
        if (c == 0xED && b(1) >= 0xA0) return 0;  // surrogates
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        if (c == 0xF0 && b(1) < 0x90) return 0;
        if (c == 0xF4 && b(1) >= 0x90) return 0;
        return 4;
    }
    return 0;
}

// Folds one UTF-8 character (ASCII or two-byte Latin-1) to lower case; returns its code point
// and advances `i`. Other characters come back as their raw lead byte, compared exactly.
unsigned foldNext(std::string_view s, std::size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return (c >= 'A' && c <= 'Z') ? c + 32u : c;
    }
    std::size_t len = utf8SequenceLength(s.substr(i));
    if (len == 2) {
        unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
        i += 2;
        if (code >= 0xC0 && code <= 0xDE && code != 0xD7) code += 0x20;
        return code;
    }
    ++i;
    return 0x100000u + c;  // outside Unicode, so it never equals a folded letter
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    if (isAscii(bytes)) return std::string(bytes);
    thread_local Converter converter("UTF-8", "WINDOWS-1252");
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    while (!converter.convert(bytes, out)) {
        appendUtf8(out, static_cast<unsigned char>(bytes.front()));
        bytes.remove_prefix(1);
    }
    return out;
}

std::string utf8ToCp1252(std::string_view text) {
    if (isAscii(text)) return std::string(text);
    thread_local Converter converter("WINDOWS-1252", "UTF-8");
    std::string out;
    out.reserve(text.size());
    while (!converter.convert(text, out)) {
        std::size_t len = utf8SequenceLength(text);
        if (len == 2) {
            // The C1 controls that stand for the code page's undefined bytes go back to them.
            unsigned code = ((static_cast<unsigned char>(text[0]) & 0x1Fu) << 6) |
                            (static_cast<unsigned char>(text[1]) & 0x3Fu);
            out += (code >= 0x80 && code <= 0x9F) ? static_cast<char>(code) : '?';
        } else {
            out += '?';
        }
        text.remove_prefix(len == 0 ? 1 : len);
    }
    return out;
}

bool isValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        std::size_t len = utf8SequenceLength(bytes);
        if (len == 0) return false;
        bytes.remove_prefix(len);
    }
    return true;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string_view utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (seen == count) return text.substr(0, i);
            ++seen;
        }
    }
    return text;
}

std::string utf8RepairedPrefix(std::string_view bytes, std::size_t count, bool* cut) {
    std::string out;
    std::size_t i = 0;
    for (std::size_t kept = 0; i < bytes.size() && kept < count; ++kept) {
        const std::size_t len = utf8SequenceLength(bytes.substr(i));
        if (len == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER
            ++i;
        } else {
            out.append(bytes, i, len);
            i += len;
        }
    }
    if (cut) *cut = i < bytes.size();
    return out;
}

std::string_view wideUnicodeName(std::string_view start) {
    using namespace std::string_view_literals;
    // UTF-32's little-endian mark begins as UTF-16's does: it is looked at first.
    if (start.starts_with("\xFF\xFE\0\0"sv) || start.starts_with("\0\0\xFE\xFF"sv)) return "UTF-32";
    if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) return "UTF-16";
    // The NULs of the start's whole characters: `width` bytes each, the character's own byte first
    // (little-endian) or last (big-endian).
    auto padded = [start](std::size_t width) {
        const std::size_t n = std::min<std::size_t>(start.size(), 32) / width * width;
        if (n == 0) return false;
        bool le = true, be = true;
        for (std::size_t i = 0; i < n; i += width) {
            bool nulsAfter = start[i] != '\0', nulsBefore = start[i + width - 1] != '\0';
            for (std::size_t k = 1; k < width; ++k) {
                nulsAfter = nulsAfter && start[i + k] == '\0';
                nulsBefore = nulsBefore && start[i + k - 1] == '\0';
            }
            le = le && nulsAfter;
            be = be && nulsBefore;
        }
        return le || be;
    };
    if (padded(4)) return "UTF-32";
    if (padded(2)) return "UTF-16";
    return {};
}

std::string_view CortarEnNulo(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

std::string asciiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

std::string upperCase(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // U+00E0..U+00FE are C3 A0..C3 BE; their capitals are 0x20 lower (U+00F7 is not a letter).
            unsigned char next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        }
    }
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    // Names and keywords are mostly ASCII: byte by byte while both are, folding only from the first
    // character that is not (column and property names are looked up by this, row after row).
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t k = 0;
    for (; k < n; ++k) {
        const unsigned char x = static_cast<unsigned char>(a[k]), y = static_cast<unsigned char>(b[k]);
        if ((x | y) & 0x80u) break;
        if (x != y && ((x >= 'A' && x <= 'Z') ? x + 32u : x) != ((y >= 'A' && y <= 'Z') ? y + 32u : y))
            return false;
    }
    if (k == n) return a.size() == b.size();
    std::size_t i = k, j = k;
    while (i < a.size() && j < b.size())
        if (foldNext(a, i) != foldNext(b, j)) return false;
    return i == a.size() && j == b.size();
}

std::string_view trimSpaces(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Trim(std::string_view text) {
    return std::string(trimSpaces(text));
}

std::string_view trimWhitespace(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view trimAsciiWhitespace(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string toCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

std::string xmlEscape(std::string_view text, Apostrophe apostrophe) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                if (apostrophe == Apostrophe::Escape)
                    out += "&apos;";
                else
                    out += c;
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace os
