#pragma once
// A result-set variable as the original holds one: a set, or no object (std::nullopt). The session
// holds the treasury parameter row and the company row in two; the treasury library's openers fill
// one the caller owns, closing what it held first.
//
//   data::Recordset rs;                    // no object
//   treasury::AbrirCaja(s, 1, 3, rs);      // a set (perhaps at its end), or none after a failure
//   if (rs && !rs->eof()) mostrar((*rs)["CAJ_ABREVIATURA"].toText());
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"

#include <optional>
#include <string_view>

namespace data {

using Recordset = std::optional<db::RecordSet>;

// The column of the current row of a held set, as every reader of a shared row takes it. Raises
// config::ErrorEjecucion: 91 without a set, 3021 at its end (no current row), 3265 for a column it
// lacks; so a failed or empty load makes every reader fail alike.
const db::Value& CampoRecordset(const Recordset& rs, std::string_view columna);

// Whether there is a held set standing on a row.
bool TieneFila(const Recordset* rs);
// The column of the current row; null without a set, a row or that column, for the field fillers
// that show a blank where a document has nothing stored.
db::Value CampoSiHay(const Recordset* rs, std::string_view columna);

}  // namespace data
