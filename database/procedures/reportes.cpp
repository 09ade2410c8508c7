// Report output: the pre-printed numbering counter and the listing of the workstation report
// settings.
#include "database/procedures/Procedures.h"

namespace {

// The book's last number printed on its pre-printed forms; 0, or 1 when the book does not exist.
const db::Registration kModiIetcomprobsucNumero{
    {"Modi_IetcomprobsucNumero",
     {{"TCO_TIPO", db::adVarChar}, {"TCO_SUCURSAL", db::adSmallInt}, {"TCO_NUMEROIMPRESO", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         std::int64_t filas = c.connection().execute(
             "UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = ? WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ?",
             {c.arg(2), c.arg(0), c.arg(1)});
         c.setReturn(filas == 0 ? 1 : 0);
     }}};

// The report settings of one workstation, by report name.
const db::Registration kListReportesPC{
    {"List_ReportesPC", {{"REP_PC", db::adVarChar}}, std::nullopt, [](db::ProcedureCall& c) {
         c.addResult(c.connection().query(
             "SELECT R.REP_REPORTE, COALESCE(R.REP_DESCRIPCION, B.REB_DESCRIPCION) AS REP_DESCRIPCION, "
             "COALESCE(R.REP_PUERTO, B.REB_PUERTO) AS REP_PUERTO, R.REP_COPIAS, R.REP_MARGENTOP "
             "FROM REPORTES R LEFT JOIN REPORTESBAT B ON B.REB_REPORTE = R.REP_REPORTE "
             "WHERE R.REP_PC = ? ORDER BY R.REP_REPORTE",
             {c.arg(0)}));
     }}};

}  // namespace
