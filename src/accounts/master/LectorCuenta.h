#pragma once
// What the account master reads around an account: whether other records name it. Values travel
// bound; every table is read by its index on the account's column pair.
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace accounts {

// A table whose rows may name an account, through any of its (UEN column, code column) pairs, and
// what a deletion refused on it says.
struct UsoCuenta {
    std::string tabla;
    std::vector<std::pair<std::string, std::string>> pares;
    std::string mensaje;
};

// The seven tables, in the order the deletion check reads them: current account, orders, entry and
// exit weigh tickets, grain purchase orders, contracts, waybills.
const std::vector<UsoCuenta>& UsosCuenta();

// True when the account is named by a row of one of the seven tables and must not be deleted: the
// first table that names it gives its message (warning, "IMPOSIBLE ELIMINAR"). A read that fails
// refuses too, after the gateway's box: an account is never deleted unchecked.
bool VerificarCuentaEnUso(data::Session& s, std::int16_t uen, std::int32_t codigo);

// True when the account has current-account movements, orders or entry weigh tickets (the first three
// tables, in that order, on the read connection `conexion`). A read that fails answers True after
// the library's error box.
bool TieneMovimientosCuenta(data::Session& s, std::int16_t uen, std::int32_t codigo);

}  // namespace accounts
