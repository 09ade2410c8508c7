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
        : std::runtime_error(descripcion), numero_(numero) {}
    std::int32_t numero() const { return numero_; }
    std::string descripcion() const { return what(); }

  private:
    std::int32_t numero_;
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
