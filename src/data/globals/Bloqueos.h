#pragma once
// The session's globals of the record locks, the numerators and the permission checks.
#include <cstdint>
#include <string>

namespace data {

struct GlobalesBloqueos {
    std::string GLO_UsuarioBloqueo;       // the lock owner: the session user, from the main menu's start
    std::int32_t GLO_Identificacion = 0;  // the last replication identification handed out
    // The levels of the object last checked by VerificarPermisoTransaccion (0 when it has no row).
    std::int16_t GLO_NivelVisible = 0, GLO_NivelEnabled = 0, GLO_NivelContrasenia = 0;
};

}  // namespace data
