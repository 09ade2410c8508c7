// Next-number procedures.
#include "database/procedures/Procedures.h"

namespace {

// The next replication identification: the counter PAR_IDENTIFICACION of the general-parameter row,
// advanced inside the caller's transaction (the UPDATE locks the row until the save ends, so two
// stations never get the same number and a rollback returns it). Returns 0; 1 when the row is missing;
// 3, handing out nothing and changing nothing, when the counter stands below 0 (its next number would be
// below 1, and a row stamped 0 or below reads as never given one). The caller tells which.
const db::Registration kGetsProxIdentificacion{
    {"GETS_PROX_IDENTIFICACION",
     {{"CODIGO", db::adSmallInt}, {"IDENTIFICACION", db::adInteger, db::Direction::Output}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         if (conn.execute(
                 "UPDATE PARAMETROSGRALES SET PAR_IDENTIFICACION = COALESCE(PAR_IDENTIFICACION, 0) + 1 "
                 "WHERE PAR_REGISTRO = 1 AND COALESCE(PAR_IDENTIFICACION, 0) >= 0") == 0) {
             const bool existe =
                 !conn.query("SELECT PAR_IDENTIFICACION FROM PARAMETROSGRALES WHERE PAR_REGISTRO = 1").eof();
             c.setReturn(db::Value(std::int32_t{existe ? 3 : 1}));
             return;
         }
         c.setOutput(1,
                     conn.scalar("SELECT PAR_IDENTIFICACION FROM PARAMETROSGRALES WHERE PAR_REGISTRO = 1"));
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
