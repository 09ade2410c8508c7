/*
 * Copies bytes unchanged except those below 0x20 and 0x7F, which become bracketed names or hex
 * codes.
 */
#include "platform/os/ControlesVisibles.h"

#include <cstdio>

namespace os {

std::string controlesVisibles(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Taken as unsigned so that UTF-8 bytes from 0x80 up pass unchanged instead of comparing as
    // negative.
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7F) {
            out += static_cast<char>(c);
        } else if (c == 0) {
            out += "<NUL>";
        } else if (c == '\r') {
            out += "<CR>";
        } else if (c == '\n') {
            out += "<LF>";
        } else if (c == '\t') {
            out += "<TAB>";
        } else {
            char b[8];
            std::snprintf(b, sizeof b, "<0x%02X>", c);
            out += b;
        }
    }
    return out;
}

}  // namespace os
