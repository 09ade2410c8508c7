#pragma once
// The session's globals of the company, the UEN, the user and the dates the login fills.
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace data {

struct GlobalesEmpresa {
    std::string GLO_Empresa;
    std::int16_t GLO_CodigoUEN = 0;   // the installation's own UEN
    std::int16_t GLO_UenProceso = 0;  // the UEN being processed
    std::string GLO_Usuario;
    db::DateTime GLO_FechaResto;  // the session's general date
    db::DateTime GLO_FechaCaja;   // the session's cash date (row 1 of FECHAS once the parameters load)
    db::Value GLO_Nulo;           // the database null
};

}  // namespace data
