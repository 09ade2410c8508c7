#pragma once
// The session's globals of the company, the UEN, the user and the dates the login fills.
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace data {

// The parameter row IEPARAMETROS (`GLO_ParametrosIE`); the parameters' loader fills the rest.
struct ParametrosIE {
    std::string PAR_GEN_FECHASINI;  // the empty date, as "yyyymmdd" text
};

struct GlobalesEmpresa {
    std::string GLO_Empresa;
    std::int16_t GLO_CodigoUEN = 0;   // the installation's own UEN
    std::int16_t GLO_UenProceso = 0;  // the UEN being processed
    std::string GLO_Usuario;
    db::DateTime GLO_FechaResto;  // the session's general date
    db::DateTime GLO_FechaCaja;   // the session's cash date
    ParametrosIE GLO_ParametrosIE;
    db::Value GLO_Nulo;  // the database null
};

}  // namespace data
