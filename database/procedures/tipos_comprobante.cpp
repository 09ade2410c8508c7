// Voucher types at each point of sale (IETCOMPROBSUC): the correction of one book's numbering and
// pre-printed data.
#include "database/procedures/Procedures.h"

namespace {

using procedimientos::fecha;

// Stores the arguments on the book of the given type and point of sale (every letter of it); the
// description is not among them. Returns 0, or 1 when there is no such book, so that the save fails
// instead of passing for done.
const db::Registration kModiTipoComprobante{
    {"Modi_TipoComprobante",
     {{"TCO_TIPO", db::adVarChar},
      {"TCO_SUCURSAL", db::adSmallInt},
      {"TCO_NUMEROIMPRESO", db::adInteger},
      {"TCO_NUMEROINICIO", db::adInteger},
      {"TCO_ULTIMAGENERACION", db::adVarChar},
      {"TCO_NUMEROFINAL", db::adInteger},
      {"TCO_VENCIMIENTO", db::adVarChar},
      {"TCO_CANTIDADEMISION", db::adInteger},
      {"TCO_ULTIMAEMISION", db::adVarChar},
      {"TCO_AVISAQUEDAN", db::adInteger},
      {"TCO_AVISACADA", db::adInteger},
      {"TCO_AVISAVENCIM", db::adVarChar},
      {"TCO_TIPOTALONARIO", db::adVarChar},
      {"TCO_PRENUMERADO", db::adSmallInt},
      {"TCO_CUENTAFISICA", db::adVarChar},
      {"TCO_DOCCONTABLE", db::adVarChar}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         auto numero = [](const db::Value& v) {
             if (v.isNull()) return v;
             const std::string t = v.toText();
             if (t.find_first_not_of(' ') == std::string::npos) return db::Value();
             return db::Value::ofAdo(db::adSmallInt, v);
         };
         const std::int64_t filas = c.connection().execute(
             "UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = ?, TCO_NUMEROINICIO = ?, TCO_ULTIMAGENERACION = "
             "?, "
             "TCO_NUMEROFINAL = ?, TCO_VENCIMIENTO = ?, TCO_CANTIDADEMISION = ?, TCO_ULTIMAEMISION = ?, "
             "TCO_AVISAQUEDAN = ?, TCO_AVISACADA = ?, TCO_AVISAVENCIM = ?, TCO_TIPOTALONARIO = ?, "
             "TCO_PRENUMERADO = ?, TCO_CUENTAFISICA = ?, TCO_DOCCONTABLE = ? "
             "WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ?",
             {c.arg(2), c.arg(3), fecha(c.arg(4)), c.arg(5), fecha(c.arg(6)), c.arg(7), fecha(c.arg(8)),
              c.arg(9), c.arg(10), fecha(c.arg(11)), numero(c.arg(12)), c.arg(13), c.arg(14),
              numero(c.arg(15)), c.arg(0), c.arg(1)});
         c.setReturn(db::Value(filas == 0 ? 1 : 0));
     }}};

}  // namespace
