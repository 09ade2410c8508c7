// Internal: the engine constructors behind db::open. Not for use outside src/platform/db.
#pragma once

#include "platform/db/Connection.h"

#include <memory>

namespace db::detail {

std::unique_ptr<Connection> openSqlite(const ConnectionString& cs);
std::unique_ptr<Connection> openPostgres(const ConnectionString& cs);
void createSqlite(const ConnectionString& cs);
void createPostgres(const ConnectionString& cs);
bool sqliteExists(const ConnectionString& cs);
bool postgresExists(const ConnectionString& cs);

}  // namespace db::detail
