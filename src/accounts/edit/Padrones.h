#pragma once
// The provincial tax rolls as the account edit form reads them to pre-load a new account's tax
// groups: where they are (the company database, or the roll database "Padrones" when behaviour
// option 137 of the installation is "1") and the group a roll gives a CUIT.
//
// The roll database is reached as business::ConexionPadrones says, read-only here.
#include "business/Padrones.h"
#include "data/CLS_SQLADO.h"
#include "data/Session.h"
#include "platform/db/ConnectionString.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

using business::ConexionPadrones;
using business::kBaseDatosPadrones;
using business::kOpcionPadronesSeparados;

// The connection the rolls are read on: with option 137 at "1" a connection of its own to the roll
// database (in `propia`, which the caller closes after the pre-load), else the main connection
// GLO_ConexionADO. nullptr when the roll database cannot be opened, after "No se pudo abrir la base
// de datos de padrones ..." (error icon, "Atención"), whose text never holds the password.
data::ConexionADO* ConexionLecturaPadrones(data::Session& s, data::ConexionADO& propia,
                                           std::string_view nombre = kBaseDatosPadrones);

// The roll regimes, by the keys the form asks with: "RetIIBB" (PADRON_DN7007RET), "PercIIBB"
// (PADRON_DN7007PER), "RetIIBBAgrop" (PADRON_DN4212, not dated), "PercCABA" and "RetCABA"
// (PADRON_DN93913). The group of the CUIT's first row that holds at the general date
// (GLO_FechaResto: its "ddmmyyyy" window, both ends included). Without one: 23 for "RetIIBB" and 26
// for "PercIIBB", both 1 for the IVA conditions (codes) 2 and 7; 1 for the others. A read that
// fails shows the gateway's box and raises.
std::int16_t ObtenerGrupoPadron(data::Session& s, data::ConexionADO& conexion, std::string_view regimen,
                                const std::string& cuit, long condicionIva);

}  // namespace accounts
