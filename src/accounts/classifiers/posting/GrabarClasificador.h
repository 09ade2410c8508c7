#pragma once
// The save of one classifier of MAESTROCUENTASCLASIF: the procedure of the mode
// (ALTA_MAESTROCUENTASCLASIF with "P" or "N" for the sign of the new code, MODI_ or BAJA_) and the
// audit row of the table "CLASIFICADOR", in one transaction of GLO_ConexionTransaccion
// (accounts::GuardarADO). The insert procedure gives the code; the form never computes one.
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

struct Clasificador {
    std::int32_t codigo = 0;  // the real code (below 0 for a secured account's); 0 when adding
    std::string descripcion;
    bool seguro = false;  // adding: a secured account's classifier (a negative code)
};

// Inside the save: the step of the mode ("A", "M", "B"), then the audit row. True only when both
// succeeded; a failed procedure has shown the gateway's box.
bool GrabarClasificador(data::Session& s, std::string_view modo, const Clasificador& c);
bool GrabarAlta(data::Session& s, const Clasificador& c);
bool GrabarModificacion(data::Session& s, const Clasificador& c);
bool GrabarBaja(data::Session& s, const Clasificador& c);

// The whole save; False after its message, with nothing written.
bool GuardarClasificador(data::Session& s, std::string_view modo, const Clasificador& c);

}  // namespace accounts
