// Administration tools: the process-report lines (LST_INFORMEPROCESO).
#include "database/procedures/Procedures.h"
#include "platform/os/Text.h"

#include <string>

namespace {

// The first `ancho` characters (not bytes: a UTF-8 character is never split).
std::string cortar(const db::Value& v, std::size_t ancho) {
    return std::string(os::utf8Prefix(v.toText(), ancho));
}

// The body reads its arguments by position, so the order of this list has to match c.arg(0) to
// c.arg(5).
const db::Registration kAltaInformeProceso{
    {"Alta_LST_INFORMEPROCESO",
     {{"SUBSISTEMA", db::adVarChar},
      {"NOMBREPC", db::adVarChar},
      {"FECHA", db::adVarChar},
      {"PROCESO", db::adInteger},
      {"SECUENCIA", db::adInteger},
      {"DETALLE", db::adVarChar}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         // Texts too long are cut rather than passed on whole, and a null process or sequence goes
         // in as 0. The date stays text and is not read through fecha: eight characters hold
         // "yyyymmdd" whole, while "31/12/2024" would be kept as "31/12/20".
         c.connection().execute(
             "INSERT INTO LST_INFORMEPROCESO (LST_SUBSISTEMA, LST_NOMBREPC, LST_FECHA, LST_PROCESO, "
             "LST_SECUENCIA, "
             "LST_DETALLE) VALUES (?, ?, ?, ?, ?, ?)",
             {db::Value(cortar(c.arg(0), 50)), db::Value(cortar(c.arg(1), 50)),
              db::Value(cortar(c.arg(2), 8)), db::Value(c.arg(3).isNull() ? 0 : c.arg(3).toInt32()),
              db::Value(c.arg(4).isNull() ? 0 : c.arg(4).toInt32()), db::Value(cortar(c.arg(5), 1024))});
     }}};

}  // namespace
