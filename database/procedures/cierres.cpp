// The current-account closing: the closing date of the general parameters and the closings rows of
// IECIERRESIVA. Both return 0 on success; a non-zero return fails the caller's save, which rolls back.
#include "database/procedures/Procedures.h"

#include <string>

namespace {

using db::Value;
using procedimientos::fecha;

constexpr std::int32_t kSinParametros = 1, kFechaVacia = 2;

// The current-account closing date of the parameter row. With the normal-closing flag the
// accounting closing follows it; without it (a manual reopening) the accounting closing stays, so
// that the difference between the two tells a manual closing is in force.
const db::Registration kNoveParametrosGrales{
    {"Nove_ParametrosGrales",
     {{"PAR_REGISTRO", db::adSmallInt},
      {"PAR_CIERRECTASCTES", db::adVarChar},
      {"CIERRENORMAL", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         const Value cierre = fecha(c.arg(1));
         if (cierre.isNull()) return c.setReturn(Value(kFechaVacia));
         const bool normal = c.arg(2).toInt32Or(0) != 0;
         const std::string sql = normal ? "UPDATE PARAMETROSGRALES SET PAR_CIERRECTASCTES = ?, "
                                          "PAR_CIERRECONTABILIDAD = ? WHERE PAR_REGISTRO = ?"
                                        : "UPDATE PARAMETROSGRALES SET PAR_CIERRECTASCTES = ? WHERE "
                                          "PAR_REGISTRO = ?";
         const std::int64_t filas = normal ? c.connection().execute(sql, {cierre, cierre, c.arg(0)})
                                           : c.connection().execute(sql, {cierre, c.arg(0)});
         c.setReturn(Value(filas == 0 ? kSinParametros : std::int32_t{0}));
     }}};

// One closings row: entity, UEN, the day of the closing, the VAT months (null for the current
// accounts), the date closed, the operation and the branch that made it.
const db::Registration kAltaCierresIVA{
    {"Alta_CierresIVA",
     {{"CIV_ENTIDAD", db::adVarChar},
      {"CIV_CODIGOUEN", db::adSmallInt},
      {"CIV_FECHACIERRE", db::adVarChar},
      {"CIV_ANIOMESVENTAS", db::adVarChar},
      {"CIV_ANIOMESCOMPRAS", db::adVarChar},
      {"CIV_FECHACIERREENTIDAD", db::adVarChar},
      {"TRA_OPERACION", db::adVarChar},
      {"TRA_SUCURSAL", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         const Value dia = fecha(c.arg(2));
         if (dia.isNull()) return c.setReturn(Value(kFechaVacia));
         c.connection().execute(
             "INSERT INTO IECIERRESIVA (CIV_ENTIDAD, CIV_CODIGOUEN, CIV_FECHACIERRE, CIV_ANIOMESVENTAS, "
             "CIV_ANIOMESCOMPRAS, CIV_FECHACIERREENTIDAD, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, ?, ?, "
             "?, "
             "?, ?, ?)",
             {c.arg(0), c.arg(1), dia, c.arg(3), c.arg(4), fecha(c.arg(5)), c.arg(6), c.arg(7)});
         c.setReturn(Value(std::int32_t{0}));
     }}};

}  // namespace
