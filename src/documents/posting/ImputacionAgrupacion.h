#pragma once
// The ledger account a grouping of accounts posts its totals to, as the vouchers' journal entries
// read it inside their save.
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace documents {

// AGP_IMPUTACION of grouping `agrupacion`, read on the save connection and trimmed; empty when the
// grouping is not there or names no account (the accounting model's then stands).
std::string ImputacionAgrupacion(data::Session& s, std::int32_t agrupacion);

}  // namespace documents
