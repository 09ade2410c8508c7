#pragma once
// The tests on the cash operators (IEOPERADORES: branch, operator group and operator; OPE_CAJA the
// main cash desk, OPE_SUPERVISOR 1 a supervisor) and the further cash desks an operator may use
// (IEOPERCAJAS, one row per cash desk) that the treasury document windows make before they accept a
// cash desk.
//
//   if (!treasury::EsCajaHabilitadaOperador(s, suc, s.GLO_OperadorGrupo, s.GLO_OperadorCodigo, caja))
//       ... "Caja no habilitada para Operador"
//
// Every test answers False for a missing row and for a failed read, so a window that refuses on
// False refuses what it cannot check.
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace treasury {

// At least two IEOPERCAJAS rows: the cash-desk field and its lookup are enabled only then.
bool TieneVariasCajasOperador(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                              std::int16_t operador);
// The cash desk is the operator's main one, or one of its IEOPERCAJAS rows.
bool EsCajaHabilitadaOperador(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                              std::int16_t operador, std::int32_t caja);
// OPE_SUPERVISOR is 1 (permisos::EsOperadorSupervisor, whose failures answer False here).
bool EsOperadorSupervisor(data::Session& s, std::int16_t sucursal, std::int16_t grupo, std::int16_t operador);
// An IEOPERCAJAS row of the operator names another cash desk.
bool TieneOtraCajaOperador(data::Session& s, std::int16_t sucursal, std::int16_t grupo, std::int16_t operador,
                           std::int32_t caja);
// An IEOPERCAJAS row of the operator names this cash desk.
bool EsCajaAsignadaOperador(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                            std::int16_t operador, std::int32_t caja);
// The cash desk is above 0 and the operator's main one.
bool EsCajaPrincipalOperador(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                             std::int16_t operador, std::int32_t caja);
// Another operator of the branch (another group or code) works as that system user. False without
// reading for a user UEN of 0 or less and for an empty user.
bool ExisteUsuarioOtroOperador(data::Session& s, std::int16_t uenUsuario, const std::string& usuario,
                               std::int16_t sucursal, std::int16_t grupo, std::int16_t operador);

}  // namespace treasury
