#pragma once
// A grid bound to a result set: its rows are the set's rows, column n its field n - 1 (as its text,
// or as `formato` gives it), read as the grid shows them.
#include "platform/db/RecordSet.h"
#include "platform/ui/Grid.h"

#include <functional>
#include <memory>
#include <string>

namespace forms {

// The text of a cell (grid column, its value not null).
using FormatoCelda = std::function<std::string(int col, const db::Value& valor)>;
// Shows the set from its first row, the first cell active.
void MostrarEnGrilla(ui::Grid& grilla, std::shared_ptr<db::RecordSet> filas, FormatoCelda formato = {});

}  // namespace forms
