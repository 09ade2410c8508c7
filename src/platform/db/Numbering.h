#pragma once
// The lock a number drawn as "the highest stored + 1" is drawn under, taken just before the highest is
// read: on PostgreSQL a transaction lock named by `numbering` (the table and the values the number runs
// within, e.g. "FACTURAVENTACABEZA|AI|AIVEN|X|1"), held until the save ends, so that a second station
// drawing in the same numbering waits for the first's save and then reads its number (the wait is
// bounded as every lock wait is, by the connection's lock_timeout). A SQLite save holds the only write
// lock already; outside a transaction nothing is taken.
#include "platform/db/Connection.h"

#include <string_view>

namespace db {

void lockNumbering(Connection& conn, std::string_view numbering);

}  // namespace db
