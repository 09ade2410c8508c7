#pragma once
// The session's globals of the program and the workstation: the module, the computer, the shared
// answer and the support line.
#include "data/CLS_SQLADO.h"
#include "platform/db/Value.h"

#include <string>

namespace data {

struct GlobalesPrograma {
    std::string GLO_Subsistema;  // the module name: the application title
    std::string GLO_NombrePC;    // the computer name, upper case
    db::Value GLO_Respuesta;     // the shared answer (also the login result: true after a good login)
    // The support line shown by the save error boxes (a setting; see kTelefonoSoportePorDefecto).
    std::string TelefonoSoporte{kTelefonoSoportePorDefecto};
};

}  // namespace data
