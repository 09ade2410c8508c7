// Connections opened with settings of their own added to the session's connection data. A process
// that fills large temporary work tables and then saves from them (the pending-items generation) runs
// on one that keeps its temporary tables, indexes and sorts in memory (SQLite; past a few megabytes
// they would go to a temporary file); the company's data is written as on any other connection.
#pragma once

#include "data/CLS_SQLADO.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace data {

struct Session;

// Opens `Conexion` with the connection text `texto` and the settings `ajustes` added (the connection
// it held is closed); a failure is raised as an ErrorEjecucion with its ADO number, nothing is shown.
void AbrirConexion(ConexionADO& Conexion, std::string_view texto,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> ajustes = {});
// The session's connection, its temporary objects in memory.
void ConectarParaTrabajo(const Session& s, ConexionADO& Conexion);

}  // namespace data
