// Functions the SQL of a connection may call, for a conversion of the program's own that has no SQL
// form: a whole table filled in one statement with the values a row-by-row fill of the program gives.
// SQLite only; on an engine without them (PostgreSQL) registerFunction says false and the caller takes
// the program's own way.
//
//   db::registerFunction(conn, {"orv_rubro", 1, [](const db::Value* a) { return rubroDe(a[0]); }});
//   conn.execute("INSERT INTO T (RUBRO) SELECT orv_rubro(ARTICULO) FROM (...)");
#pragma once

#include "platform/db/Connection.h"

#include <functional>
#include <string>

namespace db {

// `body` gets each call's arguments as a result column without a declared type reads them (Null,
// Int32 or Double past it, Double, Text) and must depend on them alone (SQLite may reuse a result).
// Its result reaches SQLite as a bound value does, a text refused as a bound one is; a body that
// throws fails the statement with its message.
struct ScalarFunction {
    std::string name;
    int arguments = 1;
    std::function<Value(const Value* arguments)> body;
};

// Registers `f` on `conn` until the connection closes (again under the same name: replaced). False on
// an engine without SQL functions of the program's own.
bool registerFunction(Connection& conn, ScalarFunction f);

}  // namespace db
