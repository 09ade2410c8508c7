#pragma once
// What every accounting grid (the journal entries, the received vouchers) does alike with the
// concept or ledger account of a line: the concept code as its cell holds it, the records behind a
// row's concept and account (read on the read connection, every value bound), and the row's
// reference name.
#include "data/Recordset.h"
#include "data/Session.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace business {

// The group as "00" followed by the number as "####0", no separator (group 3, concept 12: "0312");
// a null part adds nothing.
std::string CodigoConceptoContable(const db::Value& grupo, const db::Value& concepto);

// A concept cell read back: characters 1-2 the group, the rest the number. False (and the outputs
// untouched) for a text that is not digits of that shape or whose number exceeds 32 bits.
bool PartesConceptoContable(const std::string& codigo, std::int16_t& grupo, std::int32_t& numero);

// The concept `grupo`/`codigo` of a branch (IECONCONTABLES), every column (read once while a grid's
// load runs, data/LecturasDeCarga.h).
db::RecordSet LeerConceptoContable(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                                   std::int32_t codigo);
// The account of the chart (IECTBPLANCUENTAS) by its 35-character internal code, every column (read
// once while a grid's load runs).
db::RecordSet LeerCuentaPlan(data::Session& s, const std::string& cuenta);

// A row's "Referencia": the concept's name when the row holds a concept, else the account's; ""
// when that record is not open, has no row or the name is null.
std::string ReferenciaRenglon(bool conConcepto, const data::Recordset& concepto,
                              const data::Recordset& cuenta);

}  // namespace business
