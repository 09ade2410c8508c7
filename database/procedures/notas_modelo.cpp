// The model notes MAD_NOTASMODELO: inserted, updated and deleted inside the caller's save, the
// installation's UEN last. A new note takes the highest number + 1, read inside the transaction; a
// note another station numbered meanwhile makes the key refuse the insert, and that save fails.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <cstdint>
#include <string>

namespace {

db::Value sucursal(db::ProcedureCall& c) {
    return db::Value::ofAdo(db::adSmallInt, c.arg("SUCURSAL"));
}

// A change or deletion that finds no note fails the save instead of passing for done.
void exigirNota(std::int64_t filas, const db::Value& numero) {
    if (filas > 0) return;
    throw db::ProcedureRefusal(db::ErrorKind::NotFound, "La nota modelo " + numero.toText() + " no existe.");
}

const db::Registration kAltaNotaModelo{
    {"Alta_Mad_NotasModelo",
     {{"NML_DESCRIPCION", db::adVarChar},
      {"NML_ASUNTO", db::adVarChar},
      {"NML_CUERPO", db::adVarChar},
      {"NML_ADJUNTO", db::adVarChar},
      {"SUCURSAL", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         procedimientos::bloquearNumeracion(cn, "MAD_NOTASMODELO");
         const std::int32_t numero =
             cn.scalar("SELECT COALESCE(MAX(NML_IDNUMERO), 0) + 1 FROM MAD_NOTASMODELO").toInt32();
         cn.execute(
             "INSERT INTO MAD_NOTASMODELO (NML_IDNUMERO, NML_DESCRIPCION, NML_ASUNTO, NML_CUERPO, "
             "NML_ADJUNTO, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, ?, ?, ?, 'A', ?)",
             {db::Value(numero), c.arg(0), c.arg(1), c.arg(2), c.arg(3), sucursal(c)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

const db::Registration kModiNotaModelo{
    {"Modi_Mad_NotasModelo",
     {{"NML_IDNUMERO", db::adInteger},
      {"NML_DESCRIPCION", db::adVarChar},
      {"NML_ASUNTO", db::adVarChar},
      {"NML_CUERPO", db::adVarChar},
      {"NML_ADJUNTO", db::adVarChar},
      {"SUCURSAL", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         exigirNota(c.connection().execute(
                        "UPDATE MAD_NOTASMODELO SET NML_DESCRIPCION = ?, NML_ASUNTO = ?, NML_CUERPO = ?, "
                        "NML_ADJUNTO = ?, TRA_OPERACION = 'M', TRA_SUCURSAL = ? WHERE NML_IDNUMERO = ?",
                        {c.arg(1), c.arg(2), c.arg(3), c.arg(4), sucursal(c), c.arg(0)}),
                    c.arg(0));
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

const db::Registration kBajaNotaModelo{
    {"Baja_Mad_NotasModelo",
     {{"NML_IDNUMERO", db::adInteger}, {"SUCURSAL", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         exigirNota(c.connection().execute("DELETE FROM MAD_NOTASMODELO WHERE NML_IDNUMERO = ?", {c.arg(0)}),
                    c.arg(0));
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
