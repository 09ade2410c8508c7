#pragma once
// A number column written as text with zeros in front, as the record classes' browses show keys and
// accounts: the same SQL on both engines.
#include <cstddef>
#include <string>

namespace grain {

// `columna` as text with zeros in front up to `digitos`; null when it has more digits (the count of
// zeros to add would be negative) or is null, so that the whole text it is joined into comes back null.
inline std::string ConCeros(const std::string& columna, int digitos) {
    const std::string t = "CAST(" + columna + " AS VARCHAR(12))";
    const std::string n = std::to_string(digitos);
    return "CASE WHEN LENGTH(" + t + ") <= " + n + " THEN SUBSTR('" +
           std::string(static_cast<std::size_t>(digitos), '0') + "', 1, " + n + " - LENGTH(" + t + ")) || " +
           t + " END";
}

}  // namespace grain
