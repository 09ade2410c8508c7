#pragma once
// How the items of an electronic-voucher request take a value assigned to a property: numbers are
// converted to the property's type (integers rounding half to even), texts that hold numbers too,
// anything becomes text, a date as the regional short date (day/month/year). A value that cannot
// be converted is db::ConversionError for the caller.
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace documents::propiedad {

std::int16_t Entero16(const db::Value& v);
std::int32_t Entero32(const db::Value& v);
double Doble(const db::Value& v);
std::string Texto(const db::Value& v);

}  // namespace documents::propiedad
