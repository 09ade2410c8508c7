#pragma once
// The listings' work tables keep the rows of many workstations side by side. A run replaces its own in
// one transaction on the connection below: its earlier rows deleted by the bound module and
// workstation, the new ones written through one prepared insert, so that a run that fails half way
// leaves the rows of the run before and two workstations keep their own rows.
#include "data/Session.h"
#include "platform/db/Connection.h"

#include <memory>
#include <string>
#include <vector>

namespace grain {

// The session's write connection when it is open, else its main one; the error when neither is.
data::ConexionADO& ConexionTablaTrabajo(data::Session& s);

// INSERT INTO `tabla` (`columnas`) VALUES (?, ...), prepared on `cn` for the run's rows.
std::unique_ptr<db::Statement> PrepararInsercion(data::ConexionADO& cn, const std::string& tabla,
                                                 const std::vector<std::string>& columnas);

}  // namespace grain
