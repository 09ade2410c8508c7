#pragma once
// The key checks of the restrictions editor: a UEN, a plant of a UEN and a deposit, each read on
// the read connection with its key bound as a parameter. A key that does not exist opens the
// catalogue's lookup (mode other than "L": MFRMGrillaUen, MFRMGrillaPlantas preset with the UEN,
// MFRMGrillaDepositos, through the form registry) and reads the choice; still nothing: the
// catalogue's message and False. The plant and deposit checks are the catalogues' validators of the
// shared business library (business/ValidadoresCodigo.h). Accounts go through business::ValidarCuenta.
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <string_view>

namespace permisos {

bool ValidarUen(data::Session& s, std::int16_t uen, std::string_view modo, db::RecordSet& rs);
bool ValidarPlanta(data::Session& s, std::int16_t uen, std::int16_t planta, std::string_view modo,
                   db::RecordSet& rs);
// A deposit of another UEN than the one being processed counts only when the installation uses
// other UENs' deposits; otherwise the lookup opens as for a missing one.
bool ValidarDeposito(data::Session& s, std::int16_t deposito, std::string_view modo, db::RecordSet& rs);

}  // namespace permisos
