// Internal: raw COPY FROM STDIN on a PostgreSQL connection, for the delimited-file loader.
#pragma once

#include "platform/db/Connection.h"

#include <functional>
#include <string>

namespace db::detail {

// Runs copySql (a COPY ... FROM STDIN) and sends the chunks next() fills until it returns false.
std::int64_t postgresCopyIn(Connection& conn, const std::string& copySql,
                            const std::function<bool(std::string&)>& next);

}  // namespace db::detail
