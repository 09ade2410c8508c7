// The logical locks' stored procedure.
#include "database/procedures/Procedures.h"

namespace {

db::Value fechaHora(const db::Value& v) {
    if (v.isNull() || v.type() == db::Type::Date) return v;
    auto d = db::DateTime::parse(v.toText());
    if (!d) throw db::Error(db::ErrorKind::BadArgument, "Alta_BloqueoLogico: fecha inválida");
    return db::Value(*d);
}

// Inserts the lock row; a key another station holds already is a duplicate-key error (the caller
// checks again). Returns 0 when the row was inserted. The eighth input, which callers of the
// original's seven leave out, is the holding process (BLO_PROCESO, Null when not given).
const db::Registration kAltaBloqueoLogico{
    {"Alta_BloqueoLogico",
     {{"BLO_BASE", db::adVarChar},
      {"BLO_TABLA", db::adVarChar},
      {"BLO_CLAVE", db::adVarChar},
      {"BLO_USUARIO", db::adVarChar},
      {"BLO_MAQUINA", db::adVarChar},
      {"BLO_TAREA", db::adVarChar},
      {"BLO_HORA", db::adVarChar},
      {"BLO_PROCESO", db::adVarChar, db::Direction::Input, db::Value()}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         c.connection().execute(
             "INSERT INTO IEBLOQUEOS (BLO_BASE, BLO_TABLA, BLO_CLAVE, BLO_USUARIO, BLO_MAQUINA, BLO_TAREA, "
             "BLO_HORA, BLO_PROCESO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), c.arg(5), fechaHora(c.arg(6)), c.arg(7)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
