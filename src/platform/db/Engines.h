// Internal: the engine constructors behind db::open. Not for use outside src/platform/db.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/db/Connection.h"

namespace db::detail {

std::unique_ptr<Connection> openSqlite(const ConnectionString& cs);
std::unique_ptr<Connection> openPostgres(const ConnectionString& cs);
void createSqlite(const ConnectionString& cs);
void createPostgres(const ConnectionString& cs);
bool sqliteExists(const ConnectionString& cs);
bool postgresExists(const ConnectionString& cs);

// A text about to be bound: throws InvalidText when it holds a NUL or malformed UTF-8.
void requireBindableText(std::string_view text, std::size_t position);

}  // namespace db::detail
