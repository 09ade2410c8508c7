#pragma once
// A run-time error as the program raises and reports it: a number and its description. It lives in
// the configuration library, the lowest of the session's, so that the configuration readers, the
// gateway and the areas above raise and catch the same class (data/Errores.h adds the gateway's
// numbers).
#include <cstdint>
#include <stdexcept>
#include <string>

namespace config {

class ErrorEjecucion : public std::runtime_error {
  public:
    ErrorEjecucion(std::int32_t numero, const std::string& descripcion)
        : std::runtime_error(descripcion), numero_(numero), descripcion_(descripcion) {}
    // An error whose cause an engine (the database, the system, a program run) told in its own
    // words: `descripcion` says in Spanish what failed ("" when nothing more than the number),
    // `detalle` is the engine's text. what() holds both, for the logs.
    ErrorEjecucion(std::int32_t numero, const std::string& descripcion, const std::string& detalle)
        : std::runtime_error(descripcion.empty() ? detalle
                             : detalle.empty()   ? descripcion
                                                 : descripcion + ": " + detalle),
          numero_(numero),
          descripcion_(descripcion),
          detalle_(detalle) {}
    std::int32_t numero() const { return numero_; }
    // The program's own words (a box shows them in its text) and the engine's (its detail).
    const std::string& descripcion() const { return descripcion_; }
    const std::string& detalle() const { return detalle_; }

  private:
    std::int32_t numero_;
    std::string descripcion_, detalle_;
};

// Run-time errors of the language itself.
inline constexpr std::int32_t kErrorDesbordamiento = 6;
inline constexpr std::int32_t kErrorSubindice = 9;
inline constexpr std::int32_t kErrorTiposNoCoinciden = 13;
inline constexpr std::int32_t kErrorObjetoNoEstablecido = 91;
inline constexpr std::int32_t kErrorUsoNoValidoDeNull = 94;
// The data-access layer's: no current row (at the start or the end of a set).
inline constexpr std::int32_t kErrorBofEof = 3021;
inline constexpr std::int32_t kErrorElementoNoEncontrado = 3265;

}  // namespace config
