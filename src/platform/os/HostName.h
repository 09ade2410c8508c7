#pragma once
// The computer name (`GLO_NombrePC`). It keys the workstation's report rows, its work tables, the
// start-up log name and the dot-matrix page file. Windows gives it in upper case and Linux
// usually in lower case, so it is upper-cased here, once, when it is read.
#include <string>
#include <string_view>

namespace os {

// `ObtenerNombrePC`: the host name (gethostname, cut at its first NUL and at 255 characters),
// ASCII letters in upper case. Throws std::system_error when the system cannot give it.
std::string ObtenerNombrePC();

// The same normalisation applied to a name from elsewhere (tests, another source).
std::string normalizarNombrePC(std::string_view name);

// The computer-name check of the login: a name holding a blank is refused, and so is an empty
// one, which would key every workstation row to nothing.
bool NombrePCValido(std::string_view name);

}  // namespace os
