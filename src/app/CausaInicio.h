#pragma once
// Why the start-up cannot go on, in words the user and the support desk can act on: which file
// and what is wrong with it. The boxes keep the number and description they have always shown
// ("(380) Invalid property value"); the cause is one more line under them and a line of the
// start-up log.
//
//   throw app::ErrorInicio(380, "Invalid property value",
//                          app::Causa("Base de inicio", ruta, app::ProblemaBaseSqlite(ruta)));
//   // the box: "... (380) Invalid property value\rBase de inicio /opt/x.db: no existe."
#include "data/config/ErrorEjecucion.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace app {

// A start-up error that knows its cause (empty: none was found).
class ErrorInicio : public config::ErrorEjecucion {
  public:
    ErrorInicio(std::int32_t numero, const std::string& descripcion, std::string causa)
        : config::ErrorEjecucion(numero, descripcion), causa_(std::move(causa)) {}
    const std::string& causa() const { return causa_; }

  private:
    std::string causa_;
};

// The cause an error carries; empty for any other error.
std::string CausaDe(const std::exception& e);

// "<what> <file>: <problem>." (the problem in lower case, as the functions below give it).
std::string Causa(std::string_view que, const std::filesystem::path& archivo, std::string_view problema);

// A system error in words: "no existe", "permiso denegado", "es una carpeta", ...
std::string Motivo(const std::error_code& error);

// What keeps the file from being read ("no existe", "permiso denegado", "es una carpeta"), empty
// when it can be read.
std::string ProblemaLectura(const std::filesystem::path& archivo);

// What is wrong with an SQLite database file before the engine is asked: the reading problems,
// "está vacía (0 bytes)", "no es una base de datos (archivo dañado o de otro tipo)"; empty when
// its header is sound.
std::string ProblemaBaseSqlite(const std::filesystem::path& archivo);

// What a database error says about the file: the file's own problem when it has one, else the
// engine's (a damaged file, not a database, the error's text).
std::string ProblemaBase(const std::filesystem::path& archivo, const std::exception& error);

// A database server that did not answer: "no se puede conectar (<the engine's text>)", on one line.
std::string ProblemaConexion(const std::exception& error);

}  // namespace app
