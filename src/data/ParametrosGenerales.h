#pragma once
// Values of the general-parameter row (PARAMETROSGRALES, row 1) that several areas read.
#include "data/Session.h"

#include <string>

namespace data {

// Trimmed PAR_ABREVIATURAZIP of row 1 (the installation's prefix of its files); empty when missing
// or unreadable.
std::string ObtenerAbreviaturaZip(Session& s);

}  // namespace data
