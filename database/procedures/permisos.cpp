// The security unit's stored procedures.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// Registers a protected object. An object already registered is left as it is (two sessions may
// register it at the same moment). Returns "1" and the identification in eight digits.
const db::Registration kAltaSegTransacciones{
    {"Alta_SEG_Transacciones",
     {{"TNS_NOMBRESUBSISTEMA", db::adVarChar},
      {"TNS_NOMBREFORMULARIO", db::adVarChar},
      {"TNS_NOMBREOBJETO", db::adVarChar},
      {"TNS_INDEXOBJETO", db::adSmallInt},
      {"TNS_DESCRIPCION", db::adVarChar},
      {"TNS_NIVELVISIBLE", db::adSmallInt},
      {"TNS_NIVELENABLED", db::adSmallInt},
      {"TNS_NIVELCONTRASENIA", db::adSmallInt},
      {"TRA_IDENTIFICACION", db::adInteger},
      {"TRA_OPERACION", db::adVarChar},
      {"TRA_SUCURSAL", db::adSmallInt},
      {"CONTROL", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         db::Params clave{c.arg(0), c.arg(1), c.arg(2), c.arg(3)};
         if (conn.scalar("SELECT COUNT(*) FROM SEG_TRANSACCIONES WHERE TNS_NOMBRESUBSISTEMA = ? AND "
                         "TNS_NOMBREFORMULARIO = ? AND TNS_NOMBREOBJETO = ? AND TNS_INDEXOBJETO = ?",
                         clave)
                 .toInt32() == 0)
             conn.execute(
                 "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, "
                 "TNS_NOMBREOBJETO, "
                 "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, "
                 "TNS_NIVELCONTRASENIA, "
                 "TRA_IDENTIFICACION, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), c.arg(5), c.arg(6), c.arg(7), c.arg(8),
                  c.arg(9), c.arg(10)});
         char texto[16];
         std::snprintf(texto, sizeof texto, "1%08d", c.arg(8).isNull() ? 0 : c.arg(8).toInt32());
         c.setReturn(db::Value(std::string(texto)));
     }}};

// A key's description and levels; a key that is not there fails the save.
const db::Registration kModiSegTransacciones{
    {"Modi_SEG_Transacciones",
     {{"TNS_NOMBRESUBSISTEMA", db::adVarChar},
      {"TNS_NOMBREFORMULARIO", db::adVarChar},
      {"TNS_NOMBREOBJETO", db::adVarChar},
      {"TNS_INDEXOBJETO", db::adSmallInt},
      {"TNS_DESCRIPCION", db::adVarChar},
      {"TNS_NIVELVISIBLE", db::adSmallInt},
      {"TNS_NIVELENABLED", db::adSmallInt},
      {"TNS_NIVELCONTRASENIA", db::adSmallInt},
      {"TRA_OPERACION", db::adVarChar},
      {"TRA_SUCURSAL", db::adSmallInt},
      {"CONTROL", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         const std::int64_t filas = c.connection().execute(
             "UPDATE SEG_TRANSACCIONES SET TNS_DESCRIPCION = ?, TNS_NIVELVISIBLE = ?, TNS_NIVELENABLED = ?, "
             "TNS_NIVELCONTRASENIA = ?, TRA_OPERACION = ?, TRA_SUCURSAL = ? WHERE TNS_NOMBRESUBSISTEMA = ? "
             "AND "
             "TNS_NOMBREFORMULARIO = ? AND TNS_NOMBREOBJETO = ? AND TNS_INDEXOBJETO = ?",
             {c.arg(4), c.arg(5), c.arg(6), c.arg(7), c.arg(8), c.arg(9), c.arg(0), c.arg(1), c.arg(2),
              c.arg(3)});
         if (filas == 0)
             throw db::ProcedureRefusal(db::ErrorKind::NotFound,
                                        "La transacción " + c.arg(2).toText() + " no existe.");
         c.setReturn(db::Value(std::string("100000000")));
     }}};

// Removes the key named by its four columns; a key that is not there fails the save.
const db::Registration kBajaSegTransacciones{
    {"Baja_SEG_Transacciones",
     {{"TNS_NOMBRESUBSISTEMA", db::adVarChar},
      {"TNS_NOMBREFORMULARIO", db::adVarChar},
      {"TNS_NOMBREOBJETO", db::adVarChar},
      {"TNS_INDEXOBJETO", db::adSmallInt},
      {"TRA_SUCURSAL", db::adSmallInt},
      {"CONTROL", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         const std::int64_t filas = c.connection().execute(
             "DELETE FROM SEG_TRANSACCIONES WHERE TNS_NOMBRESUBSISTEMA = ? AND TNS_NOMBREFORMULARIO = ? AND "
             "TNS_NOMBREOBJETO = ? AND TNS_INDEXOBJETO = ?",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3)});
         if (filas == 0)
             throw db::ProcedureRefusal(db::ErrorKind::NotFound,
                                        "La transacción " + c.arg(2).toText() + " no existe.");
         c.setReturn(db::Value(std::string("100000000")));
     }}};

}  // namespace
