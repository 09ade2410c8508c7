// The listing of the account edit form: the grain producers' registry rows of a CUIT (SISA).
#include "database/procedures/Procedures.h"

#include <optional>
#include <string>

namespace {

// A day as the listing call gives it ("yyyymmdd"); anything that is no date is refused.
db::Value dia(const db::Value& v) {
    const std::string texto = v.toText();
    std::optional<db::DateTime> d = db::DateTime::parse(texto);
    if (!d) throw db::ConversionError("List_MaestroCuentasRG2300: not a date: " + texto);
    return db::Value(*d);
}

// The registry's rows of the CUIT updated between the two days (both included), latest first.
const db::Registration kListMaestroCuentasRG2300{
    {"List_MaestroCuentasRG2300",
     {{"M23_CUIT", db::adVarChar}, {"FECHADESDE", db::adVarChar}, {"FECHAHASTA", db::adVarChar}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         c.addResult(c.connection().query(
             "SELECT M23_CUIT, M23_CODIGOCATEGORIA, M23_CATEGORIA, M23_SITUACION, M23_ESTADOCUIT, M23_CBU, "
             "M23_FECHAGENERACION, M23_FECHAVIGENCIAESTADO, M23_FECHAPUBLSUSPENCION, "
             "M23_FECHALEVASUSPENCION, "
             "M23_FECHANOTIEXCLUSION, M23_FECHAACTUREGISTRO FROM MAESTROCUENTASRG2300 WHERE M23_CUIT = ? "
             "AND M23_FECHAACTUREGISTRO >= ? AND M23_FECHAACTUREGISTRO <= ? "
             "ORDER BY M23_FECHAACTUREGISTRO DESC, M23_CODIGOCATEGORIA",
             {db::Value(c.arg(0).toText()), dia(c.arg(1)), dia(c.arg(2))}));
     }}};

}  // namespace
