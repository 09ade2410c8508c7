// The VAT adjustments' own procedure: a sales adjustment records its issue date on the voucher book of
// its type and point of sale (Modi_ietcomprobsuc), so that no later voucher of that book is dated
// before it. The voucher row, its instalment and the audit row go through the shared writers. The
// printout reads the adjustment through List_AjusteIva.
#include "database/procedures/Procedures.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using procedimientos::fecha;

// adDBTimeStamp: the day travels as a date.
constexpr int kFecha = 135;

// A book that is not there fails the save instead of recording nothing.
constexpr std::int32_t kTalonarioInexistente = 1;

const db::Registration kModiIetcomprobsuc{
    {"Modi_ietcomprobsuc",
     {{"TCO_TIPO", db::adVarChar}, {"TCO_SUCURSAL", db::adSmallInt}, {"TCO_ULTIMAGENERACION", kFecha}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         const db::Value f = fecha(c.arg(2));
         const db::Value dia = f.isNull() ? f : db::Value(f.toDate().dateOnly());
         db::Connection& cn = c.connection();
         if (cn.scalar("SELECT COUNT(*) FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ?",
                       {c.arg(0), c.arg(1)})
                 .toInt32Or(0) == 0) {
             c.setReturn(db::Value(kTalonarioInexistente));
             return;
         }
         // The date only moves forward: a book's last issue is never taken back.
         if (!dia.isNull())
             cn.execute(
                 "UPDATE IETCOMPROBSUC SET TCO_ULTIMAGENERACION = ? WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ? "
                 "AND "
                 "(TCO_ULTIMAGENERACION IS NULL OR TCO_ULTIMAGENERACION < ?)",
                 {dia, c.arg(0), c.arg(1), dia});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The printout's data: the adjustment by its branch and internal number, with the detail's eight
// printed lines as OBSERVACION1 to OBSERVACION8.
std::vector<db::Parameter> parametrosListado() {
    std::vector<db::Parameter> p{{"TCE_SUCURSAL", db::adSmallInt}, {"TCE_IDCOMPROBANTE", db::adInteger}};
    for (int i = 1; i <= 8; ++i) p.push_back({"OBSERVACION" + std::to_string(i), db::adVarChar});
    return p;
}

const db::Registration kListAjusteIva{
    {"List_AjusteIva", parametrosListado(), std::nullopt, [](db::ProcedureCall& c) {
         std::string columnas = "T.*";
         db::Params p;
         for (int i = 2; i < c.argumentCount(); ++i) {
             columnas += ", CAST(? AS VARCHAR(60)) AS OBSERVACION" + std::to_string(i - 1);
             p.push_back(c.arg(i));
         }
         p.insert(p.end(), {c.arg(0), c.arg(1)});
         c.addResult(procedimientos::ConCuitsImpresos(
             c.connection().query(
                 "SELECT " + columnas +
                     " FROM IETERCEROSCOM T WHERE T.TCE_SUCURSAL = ? AND T.TCE_IDCOMPROBANTE = ?",
                 p),
             {"TCE_CUIT"}));
     }}};

}  // namespace
