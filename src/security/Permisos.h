#pragma once
// The security unit: may the session user run an object (SEG_TRANSACCIONES levels, "7" restrictions
// and the supervisor's authorisation), handle an entity (SEG_USUARIOSRESTRICCIONES), and what the
// behaviour options of a UEN say (PARAMETROSCOMPORTAMIENTO). What no row mentions is allowed.
//
//   if (!permisos::VerificarPermisoTransaccion(s, s.GLO_Subsistema, "MFRMMenuPrincipal", "MNUBackup", 0))
//       return;
//
// Every value reaches the database as a bound parameter. A reading that fails inside a check is
// never taken as "allowed": the restriction check answers refused, and the transaction checks let
// the error reach the form that asked (its own "Numero: " box), so the object does not run.
#include "data/ClaveUsuario.h"
#include "data/Session.h"
#include "platform/ui/Form.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace permisos {

// Mode "I" (interactive: messages, level checks and authorisation) or "B" (silent).
bool VerificarPermisoTransaccion(data::Session& s, std::string_view modulo, std::string_view formulario,
                                 std::string_view objeto, std::int32_t indice, std::string_view modo = "I");
bool DefinirSeguridadObjeto(data::Session& s, std::string_view modulo, std::string_view formulario,
                            std::string_view objeto, std::int32_t indice);
bool VerificarAutorizacionEntidad(data::Session& s, std::int16_t uenUsuario, std::string_view usuario,
                                  std::string_view tipoEntidad, std::string_view campo1,
                                  std::string_view campo2, std::string_view campo3, std::string_view campo4,
                                  std::string_view modo);
bool VerificarNivelTransaccion(data::Session& s, std::string_view modulo, std::string_view formulario,
                               std::string_view objeto, std::int32_t indice, std::int16_t nivelUsuario,
                               std::int16_t& nivelVisible, std::int16_t& nivelEnabled,
                               std::int16_t& nivelContrasenia, std::string_view modo);
// True = allowed. Shows nothing; a failed reading refuses.
bool VerificarRestriccionUsuario(data::Session& s, std::int16_t uenUsuario, std::string_view usuario,
                                 std::string_view tipoEntidad, std::string_view campo1,
                                 std::string_view campo2, std::string_view campo3, std::string_view campo4,
                                 std::string_view operacion);
// PAR_VALOR of the option; empty when there is no row or the reading fails.
std::string ObtenerParametroComportamiento(data::Session& s, std::int16_t uen, std::int32_t codigo);
bool VerificarUsuarioSupervisor(data::Session& s, std::string_view usuario);
// The UENs whose accounts the session user may not consult.
bool CargarUenesExcluidasUsuario(data::Session& s, std::vector<std::int16_t>& uenes, std::int16_t& cantidad);
// True also when the list could not be read.
bool EsUenExcluidaUsuario(data::Session& s, std::int16_t uen);
// Registers an object in SEG_TRANSACCIONES (levels 0) unless it is there; inside the caller's save.
bool RegistrarTransaccion(data::Session& s, std::string_view modulo, std::string_view formulario,
                          std::string_view objeto, std::int16_t indice);

// Registers every menu item (separators skipped) and every button of the main-menu window under
// the project's name, each in its own save on Graba_conexion; False at the first that fails (that
// one rolled back).
bool RegistrarTransaccionesMenu(data::Session& s, const ui::Form& menuPrincipal, std::string_view proyecto);

}  // namespace permisos

namespace permisos {

// The read connection and the gateway's connection of the session; a db::Error when not open.
db::Connection& ConexionLectura(data::Session& s);
db::Connection& ConexionADO(data::Session& s);

// The supervisor dialogs' password comparison: the text as typed (a blank before or after it makes
// it differ; the stored passwords are always trimmed), in upper case, against the upper-case hash.
// A row without one (its password set before that hash existed) is compared as the login compares
// letter case, and still as typed, until its password is changed.
bool ClaveAutorizacionCoincide(std::string_view usuario, std::string_view tipeada,
                               const data::ClaveGuardada& guardada);

// The stored values of the password of a SEG_USUARIOS row read with USU_CONTRASENIA and
// USU_CONTRASENIAMAYUSCULAS.
data::ClaveGuardada ClaveDeUsuario(const db::RecordSet& rs);

}  // namespace permisos
