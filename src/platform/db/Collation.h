// The collation of names: case-insensitive, accent-sensitive, Spanish order ("ñ" after "n").
// Registered as kSpanishCollation on every SQLite connection and created with ICU in PostgreSQL by
// database/schema/001_base.sql, so "COLLATE es_ci" means the same on both engines. Columns and
// queries whose behaviour depends on it (lookups by name, ordering of names, login names) name it.
#pragma once

#include <string>
#include <string_view>

namespace db {

inline constexpr const char* kSpanishCollation = "es_ci";

// < 0, 0, > 0 for UTF-8 texts a and b under the Spanish collation ("JUAN" == "juan", "a" != "á").
int compareSpanish(std::string_view a, std::string_view b);
// A byte string that orders as the text does under the collation (compare keys with <, == for
// equality); for sorting many rows without comparing each pair through the collator.
std::string spanishSortKey(std::string_view text);

}  // namespace db
