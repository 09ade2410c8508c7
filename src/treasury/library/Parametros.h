#pragma once
// The treasury parameter row, the company row and the cash date, as the treasury library loads and
// reads them. The main menu loads them on its first activation (IECargarParametros, IECargarEmpresa,
// then the forms library's start-up); the treasury document windows reload the parameters when
// they open in entry mode, when they clear themselves after a save, and the journal-entry window
// after saving an "ASCIM" entry of the company's central branch.
//
//   treasury::IECargarParametros(s);
//   std::int16_t pesos = treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16();  // raises when not
//   loaded
#include "data/Session.h"
#include "platform/db/Value.h"

#include <string_view>

namespace treasury {

// (Re)loads GLO_ParametrosIE (every column of IEPARAMETROS) and GLO_FechaCaja (LeerFechaCaja). A
// failure shows the error box: the parameter row is then no object until the next good load, and
// the cash date keeps its value.
void IECargarParametros(data::Session& s);
// (Re)loads GLO_EmpresaIE (every column of IEEMPRESA); a failure shows the error box.
void IECargarEmpresa(data::Session& s);
// The date of row 1 of FECHAS: the zero date (30/12/1899) when the row or its date is missing, the
// session's general date GLO_FechaResto when the read fails.
db::DateTime LeerFechaCaja(data::Session& s);

// A column of the current row of the parameter row, as every parameter reader takes it: raises when
// the row is not loaded, the table has no row or the column is missing (data::CampoRecordset).
const db::Value& ParametroIE(const data::Session& s, std::string_view columna);
// A column of the company row of the login (GLO_RsEmpresa): Null when the set has no row or no such
// column, so that a flag reads as not set.
db::Value DatoEmpresa(const data::Session& s, std::string_view columna);

}  // namespace treasury
