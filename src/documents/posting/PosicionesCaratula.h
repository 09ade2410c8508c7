#pragma once
// The positions of Alta_Caratulas every treasury document fills alike from its lookups and the
// session, whatever it posts: who typed it, under which voucher code, from which station, and the
// listing's empty date.
//
//   documents::PosicionesOperadorCodigo(s_, &PR_Aux_Operador, &PR_Aux_CodComprobante, c.caratula);
#include "data/Recordset.h"
#include "data/Session.h"
#include "platform/db/Value.h"

#include <array>

namespace documents {

// Positions 4 and 5 (the operator's group and code), 7 to 10 (the voucher code's movement class, single
// imputation, type and code), 13 (the station) and 14 (the listing's empty date). A lookup with no row
// leaves its positions Null, which travel as the parameter's empty value.
void PosicionesOperadorCodigo(const data::Session& s, const data::Recordset* operador,
                              const data::Recordset* codComprobante, std::array<db::Value, 42>& v);

}  // namespace documents
