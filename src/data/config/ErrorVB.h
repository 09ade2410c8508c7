#pragma once
// A run-time error of the kind the original raised (a number and its description); the start-up
// shows it as its initialisation error.
#include <stdexcept>
#include <string>

namespace config {

class ErrorVB : public std::runtime_error {
  public:
    ErrorVB(int numero, const std::string& descripcion) : std::runtime_error(descripcion), numero_(numero) {}
    int numero() const { return numero_; }
    std::string descripcion() const { return what(); }

  private:
    int numero_;
};

inline constexpr int kErrorDesbordamiento = 6;
inline constexpr int kErrorTiposNoCoinciden = 13;

}  // namespace config
