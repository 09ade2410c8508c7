#pragma once
// The save of an account's marks (MAESTROCUENTASMARCASON): every catalogue mark as the grid shows
// it, compared at save time with the rows stored (a mark stored and unticked is removed, one ticked
// and not stored is added, through Alta_ and Baja_MaestroCuentasMarcasON), then one audit row of the
// table "MCMARCAS" whose information is the account and True/False per row ("3-45/FalseTrueFalse"),
// all in one transaction of GLO_ConexionTransaccion. The first step that fails ends the walk; nothing
// of the save stays.
#include "data/Session.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace accounts {

struct MarcaCuenta {
    std::int32_t marca = 0;
    bool tiene = false;  // the grid's tick
};

// Inside the save: the walk and the audit row; True only when both succeeded.
bool GrabarMarcasCuenta(data::Session& s, std::int16_t uen, std::int32_t codigo, std::string_view modo,
                        const std::vector<MarcaCuenta>& marcas);
// The whole save; False after its message, with nothing written.
bool GuardarMarcasCuenta(data::Session& s, std::int16_t uen, std::int32_t codigo, std::string_view modo,
                         const std::vector<MarcaCuenta>& marcas);

}  // namespace accounts
