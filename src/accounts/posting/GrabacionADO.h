#pragma once
// The short saves of the account master's catalogue forms (classifiers, marks, groupings of an
// account): one transaction of the gateway's save connection GLO_ConexionTransaccion, begun here,
// holding the form's procedures (IniciarSP, AgregarArgumentoSP, ExecSP on that connection) and its
// audit row (GrabarAuditoria_SQLADO), committed only when every step answered True.
//
//   bool ok = accounts::GuardarADO(s, "SCMDGrabar", [&] {
//       data::IniciarSP(s, "Alta_X"); ...
//       return s.GLO_SQLADO.ExecSP(s.GLO_ConexionTransaccion) &&
//              data::GrabarAuditoria_SQLADO(s, accounts::FilaAuditoria(s, "X", "A", info));
//   });
#include "data/Auditoria.h"
#include "data/Session.h"

#include <functional>
#include <string>
#include <string_view>

namespace accounts {

// True when the save was committed. False: rolled back; a step that answered False has shown its box
// (the gateway's); an error raised inside shows the save error box ("Ha Ocurrido un Error al Intentar
// Grabar en:  " and ProcesoGrabacion, which names `lugar` when no step named itself).
bool GuardarADO(data::Session& s, const char* lugar, const std::function<bool()>& pasos);

// An audit row of the session: the installation's UEN, the user, the session date and subsystem.
data::DatosAuditoria FilaAuditoria(const data::Session& s, std::string_view tabla, std::string_view operacion,
                                   std::string informacion);

// Runs a step; an error it raises names `nombre` in ProcesoGrabacion unless a place is named already.
bool EnPaso(data::Session& s, const char* nombre, const std::function<bool()>& paso);

}  // namespace accounts
