#pragma once
// The date fields of the exchange-rate windows (masks "##/##/####"): their text, their date and the
// check each window makes of them, alone or as one end of a range.
#include "platform/db/Value.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"

#include <optional>
#include <string>

namespace lookups {

// The field's text "dd/mm/yyyy" ("" when empty).
std::string TextoFecha(ui::Form& form, ui::MaskBox& campo);
// The field's date, when it holds a valid one.
std::optional<db::DateTime> FechaDeCampo(ui::Form& form, ui::MaskBox& campo);

// What is wrong with a date field ("" when nothing): "Dato Obligatorio" for an empty mandatory
// field, "Fecha Invalida" for a text that is no valid date, or for a from-date later than the
// to-date `otra` (a to-date earlier than the from-date) when that one holds a date.
std::string ErrorFecha(ui::Form& form, ui::MaskBox& campo, bool obligatorio, ui::MaskBox* otra = nullptr,
                       bool esDesde = true);

}  // namespace lookups
