// The debt-reminder note's work rows (LST_NOTAAMIGABLEDERECLAMODEUDA, per computer) and their
// listing for the template NOTAAMIGABLEDERECLAMODEUDA.RPT.
#include "database/procedures/Procedures.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"

#include <string>
#include <vector>

namespace {

using db::Value;

// A stored "yyyymmdd" as the note prints it, "dd/mm/yyyy".
std::string diaMesAnio(const std::string& c) {
    // The argument is spliced into the SQL text as it stands, so it must be a column name and not
    // a value. The pieces are cut by position: "20240315" gives "15", "03" and "2024", joined as
    // "15/03/2024".
    return "SUBSTR(" + c + ", 7, 2) || '/' || SUBSTR(" + c + ", 5, 2) || '/' || SUBSTR(" + c + ", 1, 4)";
}

// One row after the computer's last: the grid's order.
const db::Registration kAltaNota{
    {"Alta_NotaAmigableDeReclamoDeuda",
     {{"LST_NOMBREPC", db::adVarChar},
      {"LST_COMPROBANTE", db::adVarChar},
      {"LST_FECHAVENCIMIENTO", db::adVarChar},
      {"LST_IMPORTETOTAL", db::adDouble},
      {"LST_IMPORTECANCELADO", db::adDouble},
      {"LST_SALDO", db::adDouble},
      {"LST_UENCUENTA", db::adSmallInt},
      {"LST_CODIGOCUENTA", db::adInteger},
      {"LST_NOMBRECUENTA", db::adVarChar},
      {"LST_CODIGOREFERENCIA", db::adVarChar},
      {"LST_FECHANOTA", db::adVarChar}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         // With no rows yet for this computer MAX is null and COALESCE makes the first number 1;
         // with rows 1 to 3 stored the next is 4.
         db::RecordSet n = c.connection().query(
             "SELECT COALESCE(MAX(LST_ORDEN), 0) + 1 AS N FROM LST_NOTAAMIGABLEDERECLAMODEUDA WHERE "
             "LST_NOMBREPC = ?",
             {c.arg(0)});
         std::vector<Value> v{c.arg(0), n["N"]};
         // Starts at 1 because argument 0 already leads the list, ahead of the row number. The
         // other ten follow in declared order, which must stay that of the INSERT's columns:
         // twelve values for twelve placeholders.
         for (int i = 1; i < c.argumentCount(); ++i) v.push_back(c.arg(i));
         c.connection().execute(
             "INSERT INTO LST_NOTAAMIGABLEDERECLAMODEUDA (LST_NOMBREPC, LST_ORDEN, LST_COMPROBANTE, "
             "LST_FECHAVENCIMIENTO, LST_IMPORTETOTAL, LST_IMPORTECANCELADO, LST_SALDO, LST_UENCUENTA, "
             "LST_CODIGOCUENTA, LST_NOMBRECUENTA, LST_CODIGOREFERENCIA, LST_FECHANOTA) VALUES (?, ?, ?, ?, "
             "?, ?, ?, "
             "?, ?, ?, ?, ?)",
             v);
         c.setReturn(Value(std::int32_t{0}));
     }}};

const db::Registration kListNota{
    {"List_NotaAmigableDeReclamoDeuda",
     {{"NOMBREPC", db::adVarChar}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         // Both dates go out twice, as stored and as text under VENCIMIENTO and FECHANOTA.
         // LST_ORDEN sorts the rows without being returned itself.
         c.addResult(c.connection().query(
             "SELECT LST_COMPROBANTE, LST_FECHAVENCIMIENTO, LST_IMPORTETOTAL, LST_IMPORTECANCELADO, "
             "LST_SALDO, "
             "LST_UENCUENTA, LST_CODIGOCUENTA, LST_NOMBRECUENTA, LST_CODIGOREFERENCIA, LST_FECHANOTA, " +
                 diaMesAnio("LST_FECHAVENCIMIENTO") + " AS VENCIMIENTO, " + diaMesAnio("LST_FECHANOTA") +
                 " AS FECHANOTA FROM "
                 "LST_NOTAAMIGABLEDERECLAMODEUDA WHERE LST_NOMBREPC = ? ORDER BY LST_ORDEN",
             {c.arg(0)}));
     }}};

}  // namespace
