#pragma once
// Small text helpers the administration windows share.
#include "platform/os/Text.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace admin {

// ASCII upper case, as the catalogue's names are compared.
inline std::string mayusculas(std::string_view t) {
    return os::asciiUpper(t);
}

// The number a box holds: 0 when empty, not a number or outside the 16-bit range.
inline std::int16_t enteroCorto(std::string_view texto) {
    std::string t = os::Trim(texto);
    std::int16_t n = 0;
    auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), n);
    return error == std::errc() && fin == t.data() + t.size() ? n : std::int16_t{0};
}

}  // namespace admin
