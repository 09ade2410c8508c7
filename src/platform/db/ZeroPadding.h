#pragma once
// A number written with leading zeros by the database itself, as both engines write it alike:
// 10^digits + x without its leading 1 (the "formatcon00Nceros" functions of the original's database).
#include <string>
#include <string_view>

namespace db {

// `expr` as `digits` zero-padded digits, a NULL as 0.
std::string zeroPadded(std::string_view expr, int digits);

}  // namespace db
