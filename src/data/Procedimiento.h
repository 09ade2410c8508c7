#pragma once
// Runs one stored procedure of the catalogue on a connection so that a failing procedure leaves
// nothing behind: inside the caller's transaction it is part of that save (the caller rolls back),
// outside any transaction it runs in a transaction of its own, committed only when it succeeded.
#include "platform/db/Catalogue.h"

#include <functional>

namespace data {

db::CallResult EjecutarProcedimiento(db::Connection& conexion,
                                     const std::function<db::CallResult(db::Connection&)>& llamada);

}  // namespace data
