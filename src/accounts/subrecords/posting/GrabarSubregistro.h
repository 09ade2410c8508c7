#pragma once
// The save of an account's sub-record (a contact, an address, a bank account, a delivery place, an
// incident): one transaction on GLO_ConexionTransaccion holding the mode's procedure calls and the
// audit row. Any failure rolls the whole of it back: a procedure's own save error is shown by the
// gateway, an unexpected error names its step in ProcesoGrabacion and is shown with the save error.
#include "data/Session.h"

#include <functional>
#include <string>
#include <string_view>

namespace accounts {

// The audit row of a sub-record save: the table text and the information text.
struct AuditoriaSubregistro {
    std::string tabla;
    std::string informacion;
};

// Runs `paso` (the procedure calls, each through the gateway on GLO_ConexionTransaccion, false when
// one failed) and the audit row with operation `modo`; True when everything was committed.
bool GrabarSubregistro(data::Session& s, std::string_view modo, const char* nombrePaso,
                       const std::function<bool()>& paso, const AuditoriaSubregistro& auditoria);
// The same with the audit row's texts taken after the step: a number the step gave (a new delivery
// place's) is in them.
bool GrabarSubregistro(data::Session& s, std::string_view modo, const char* nombrePaso,
                       const std::function<bool()>& paso,
                       const std::function<AuditoriaSubregistro()>& auditoria);

// A sub-record save's procedure calls: started with data::IniciarSP, each argument an input, run on
// GLO_ConexionTransaccion (false after the gateway's save error).
void EntradaSP(data::Session& s, int tipo, db::Value valor);
bool EjecutarSP(data::Session& s);
// The installation's UEN GLO_CodigoUEN, the last argument of every sub-record procedure, then the call.
bool EjecutarSPSucursal(data::Session& s);

}  // namespace accounts
