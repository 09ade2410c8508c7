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
// compareSpanish in the shape of SQLite's collation callback, so the program's connections and the
// loadable extension for the sqlite3 shell (sqlite_extension/) register the very same comparison.
int collateSpanish(void* unused, int lengthA, const void* a, int lengthB, const void* b);
// A byte string that orders as the text does under the collation (compare keys with <, == for
// equality); for sorting many rows without comparing each pair through the collator.
std::string spanishSortKey(std::string_view text);

}  // namespace db
