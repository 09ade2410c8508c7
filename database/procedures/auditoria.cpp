// Audit rows (AUDITORIA): one row per business action, log-in, log-out or warning.
#include "database/procedures/Procedures.h"
#include "platform/os/Text.h"

#include <cstdint>
#include <string>

namespace {

// The first `ancho` characters of a text (the column's width), never splitting a character: a cut
// inside one would be malformed text, which the binding refuses.
std::string cortar(const db::Value& v, std::size_t ancho) {
    return std::string(os::utf8Prefix(v.toText(), ancho));
}

// The row's date is the session date the caller passes; its time of day is the moment of the
// write, so that the rows of one day keep their order.
db::DateTime fechaDeFila(const db::Value& fecha) {
    db::DateTime dia = fecha.type() == db::Type::Date
                           ? fecha.toDate()
                           : db::DateTime::parse(fecha.toText()).value_or(db::DateTime{});
    if (!dia.valid()) dia = db::DateTime::now();
    db::DateTime ahora = db::DateTime::now();
    dia = dia.dateOnly();
    dia.hour = ahora.hour;
    dia.minute = ahora.minute;
    dia.second = ahora.second;
    return dia;
}

const db::Registration kAltaAuditoriaNue{
    {"Alta_Auditoria_NUE",
     {{"UEN", db::adSmallInt},
      {"USUARIO", db::adVarChar},
      {"INFORMACION", db::adVarChar},
      {"FECHA", db::adVarChar},
      {"TABLA", db::adVarChar},
      {"OPERACION", db::adVarChar},
      {"SUBSISTEMA", db::adVarChar},
      {"SUCURSALASIENTO", db::adSmallInt},
      {"NUMEROASIENTO", db::adInteger},
      {"TRAOPERACION", db::adVarChar}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         c.connection().execute(
             "INSERT INTO AUDITORIA (AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_FECHA, AUD_TABLA, "
             "AUD_OPERACION, "
             "AUD_SUBSISTEMA, AUD_SUCURSAL, AUD_ASIENTO, TRA_OPERACION) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
             "?)",
             {db::Value(c.arg(0).isNull() ? std::int16_t{0} : c.arg(0).toInt16()),
              db::Value(cortar(c.arg(1), 20)), db::Value(cortar(c.arg(2), 50)),
              db::Value(fechaDeFila(c.arg(3))), db::Value(cortar(c.arg(4), 30)),
              db::Value(cortar(c.arg(5), 1)), db::Value(cortar(c.arg(6), 20)),
              db::Value(c.arg(7).isNull() ? std::int16_t{0} : c.arg(7).toInt16()),
              db::Value(c.arg(8).isNull() ? 0 : c.arg(8).toInt32()), db::Value(cortar(c.arg(9), 1))});
         c.setReturn(db::Value(0));
     }}};

// The operation of a Nove_ procedure that adds a row; an audit row is only ever added.
constexpr const char* kAlta = "A";
// What Nove_Auditoria answers for a call it cannot carry out (the caller raises it).
constexpr std::int32_t kErrorOperacionAuditoria = 1;

// The same AUDITORIA row as Alta_Auditoria_NUE, stamped with the moment of the write, inside the
// caller's save (its rollback takes the row away).
const db::Registration kNoveAuditoria{
    {"Nove_Auditoria",
     {{"OPERACIONNOVEDAD", db::adVarChar},
      {"OPERACION", db::adVarChar},
      {"UEN", db::adSmallInt},
      {"USUARIO", db::adVarChar},
      {"INFORMACION", db::adVarChar},
      {"TABLA", db::adVarChar},
      {"SUBSISTEMA", db::adVarChar}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         if (c.arg(0).toText() != kAlta || c.arg(1).toText().empty()) {
             c.setReturn(db::Value(kErrorOperacionAuditoria));
             return;
         }
         c.connection().execute(
             "INSERT INTO AUDITORIA (AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_FECHA, AUD_TABLA, "
             "AUD_OPERACION, AUD_SUBSISTEMA, AUD_SUCURSAL, AUD_ASIENTO, TRA_OPERACION) VALUES (?, ?, ?, ?, "
             "?, ?, ?, "
             "0, 0, ?)",
             {db::Value(c.arg(2).isNull() ? std::int16_t{0} : c.arg(2).toInt16()),
              db::Value(cortar(c.arg(3), 20)), db::Value(cortar(c.arg(4), 50)),
              db::Value(fechaDeFila(db::Value())), db::Value(cortar(c.arg(5), 30)),
              db::Value(cortar(c.arg(1), 1)), db::Value(cortar(c.arg(6), 20)), db::Value(kAlta)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
