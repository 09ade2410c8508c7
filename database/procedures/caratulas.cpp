// Treasury-document procedures: the listing copies of carátulas the document reports read.
#include "database/procedures/Procedures.h"

#include <cstdint>

namespace {

// Removes the listing copy of one carátula. The document areas that add lines to the copy remove
// them here too.
const db::Registration kBajaLstCaratulas{
    {"Baja_Lst_Caratulas",
     {{"CAR_SUCURSAL", db::adSmallInt}, {"CAR_CARATULA", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         c.connection().execute("DELETE FROM LST_CARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
                                {c.arg(0), c.arg(1)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
