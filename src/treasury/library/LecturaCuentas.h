#pragma once
// What the ledger-account readers share besides the library's reading shapes (treasury/library/Lectura.h):
// the length of an internal account code, a test that raises what its read raised (for the checks
// that must not take a failed read for a missing row), and the library's rule that a single reader
// answers its default when the read fails.
#include "treasury/library/Lectura.h"

#include <cstddef>
#include <exception>

namespace treasury::cuentas {

// The internal code of a ledger account: seven levels of five digits.
inline constexpr std::size_t kLargoCuenta = 35;

// Whether the reading finds a row; raises what the read raises.
inline bool hayFila(data::Session& s, Lectura l) {
    l.columnas = "1";
    l.orden.clear();
    return primerValor(s, l).has_value();
}

// `leer()`, or `omision` when it fails.
template <class T, class F>
T callado(T omision, F&& leer) {
    try {
        return leer();
    } catch (const std::exception&) {
        return omision;
    }
}

}  // namespace treasury::cuentas
