// The daily exchange rates (IECAMBIOSDIARIOS): one rate and buying rate per currency and day, added,
// changed and deleted by the rate entry windows inside their save, and the listing of the rate
// table. Every writer takes the installation's UEN last; the rates are the company's, so it names no
// row.
#include "database/procedures/Procedures.h"

#include <cstdint>

namespace {

using procedimientos::fecha;
using procedimientos::kMoneda;

// adDBTimeStamp: the day travels as a date.
constexpr int kFecha = 135;

// What Modi_CambiosMonedas answers when the day and currency have no rate to change (another
// station deleted it meanwhile): the save fails instead of changing nothing.
constexpr std::int32_t kCambioInexistente = 1;

// A day argument: its date alone, so that it names the stored day whatever time it carries.
db::Value dia(const db::Value& v) {
    db::Value f = fecha(v);
    return f.isNull() ? f : db::Value(f.toDate().dateOnly());
}

const db::Registration kAltaCambiosMonedas{{"Alta_CambiosMonedas",
                                            {{"CMD_FECHA", kFecha},
                                             {"CMD_MONEDA", db::adSmallInt},
                                             {"CMD_CAMBIO", kMoneda},
                                             {"CMD_CAMBIOCOMPRA", kMoneda},
                                             {"UEN", db::adSmallInt}},
                                            db::adInteger,
                                            [](db::ProcedureCall& c) {
                                                c.connection().execute(
                                                    "INSERT INTO IECAMBIOSDIARIOS (CMD_FECHA, CMD_MONEDA, "
                                                    "CMD_CAMBIO, CMD_CAMBIOCOMPRA) VALUES (?, ?, "
                                                    "?, ?)",
                                                    {dia(c.arg(0)), c.arg(1), c.arg(2), c.arg(3)});
                                                c.setReturn(db::Value(std::int32_t{0}));
                                            }}};

const db::Registration kModiCambiosMonedas{
    {"Modi_CambiosMonedas",
     {{"CMD_FECHA", kFecha},
      {"CMD_MONEDA", db::adSmallInt},
      {"CMD_CAMBIO", kMoneda},
      {"CMD_CAMBIOCOMPRA", kMoneda},
      {"UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         const std::int64_t filas = c.connection().execute(
             "UPDATE IECAMBIOSDIARIOS SET CMD_CAMBIO = ?, CMD_CAMBIOCOMPRA = ? WHERE CMD_MONEDA = ? AND "
             "CMD_FECHA = ?",
             {c.arg(2), c.arg(3), c.arg(1), dia(c.arg(0))});
         c.setReturn(db::Value(filas == 0 ? kCambioInexistente : std::int32_t{0}));
     }}};

// Succeeds also when the day and currency have no rate.
const db::Registration kBajaCambiosMonedas{
    {"Baja_CambiosMonedas",
     {{"CMD_FECHA", kFecha}, {"CMD_MONEDA", db::adSmallInt}, {"UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         c.connection().execute("DELETE FROM IECAMBIOSDIARIOS WHERE CMD_MONEDA = ? AND CMD_FECHA = ?",
                                {c.arg(1), dia(c.arg(0))});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The rates between two days ("yyyymmdd", both included) of one currency, or of all with 0, by
// currency and day, with the currency's name.
const db::Registration kListCotizacionesMonedas{
    {"List_CotizacionesMonedas",
     {{"FECHADESDE", db::adVarChar}, {"FECHAHASTA", db::adVarChar}, {"MONEDA", db::adInteger}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         std::string sql =
             "SELECT C.CMD_FECHA, C.CMD_MONEDA, M.MON_DENOMINACION, C.CMD_CAMBIO, C.CMD_CAMBIOCOMPRA FROM "
             "IECAMBIOSDIARIOS C LEFT JOIN IEMONEDAS M ON M.MON_CODIGO = C.CMD_MONEDA WHERE C.CMD_FECHA >= ? "
             "AND C.CMD_FECHA <= ?";
         db::Params p;
         p.push_back(dia(c.arg(0)));
         p.push_back(dia(c.arg(1)));
         const std::int32_t moneda = c.arg(2).isNull() ? 0 : c.arg(2).toInt32();
         if (moneda != 0) {
             sql += " AND C.CMD_MONEDA = ?";
             p.emplace_back(moneda);
         }
         c.addResult(c.connection().query(sql + " ORDER BY C.CMD_MONEDA, C.CMD_FECHA", p));
     }}};

}  // namespace
