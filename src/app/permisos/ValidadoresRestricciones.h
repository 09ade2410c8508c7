#pragma once
// The key checks of the restrictions editor: a UEN, a plant of a UEN and a deposit, each read on
// the read connection with its key bound as a parameter. A key that does not exist opens the
// catalogue's lookup (mode other than "L") through BusquedasRestricciones and reads the choice;
// still nothing: the catalogue's message and False. Accounts go through login::ValidarCuenta with
// the account services of the same struct.
#include "app/login/ServiciosLogin.h"
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

namespace permisos {

struct BusquedasRestricciones {
    // MFRMGrillaUen in selection mode: the UEN chosen, 0 when none.
    std::function<std::int16_t(data::Session&)> Uen;
    // MFRMGrillaPlantas preset with the UEN: the UEN and plant chosen, {0, 0} when none.
    std::function<std::pair<std::int16_t, std::int16_t>(data::Session&, std::int16_t uen)> Planta;
    // MFRMGrillaDepositos in selection mode: the deposit chosen, 0 when none.
    std::function<std::int16_t(data::Session&)> Deposito;
    // The account lookup and the blocked-account check of ValidarCuenta.
    login::ServiciosLogin Cuentas;
};

bool ValidarUen(data::Session& s, const BusquedasRestricciones& b, std::int16_t uen, std::string_view modo,
                db::RecordSet& rs);
bool ValidarPlanta(data::Session& s, const BusquedasRestricciones& b, std::int16_t uen, std::int16_t planta,
                   std::string_view modo, db::RecordSet& rs);
// A deposit of another UEN than the one being processed counts only when the installation uses
// other UENs' deposits; otherwise the lookup opens as for a missing one.
bool ValidarDeposito(data::Session& s, const BusquedasRestricciones& b, std::int16_t deposito,
                     std::string_view modo, db::RecordSet& rs);

}  // namespace permisos
