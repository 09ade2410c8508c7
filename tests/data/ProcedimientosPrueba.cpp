// Stored procedures that exist only in the test binary, to drive the gateway and the save protocol.
#include "platform/db/Catalogue.h"
#include "platform/db/Error.h"

#include <cstdio>

namespace {

std::string ochoDigitos(std::int32_t n) {
    char b[16];
    std::snprintf(b, sizeof b, "%08d", n);
    return b;
}

// (in, out, in, in-out): the outputs tell which inputs arrived where.
const db::Registration kSalidas{{"GW_Salidas",
                                 {{"a", db::adInteger},
                                  {"b", db::adInteger, db::Direction::Output},
                                  {"c", db::adVarChar},
                                  {"d", db::adInteger, db::Direction::InputOutput}},
                                 db::adInteger,
                                 [](db::ProcedureCall& c) {
                                     c.setOutput(1, c.arg(0).toInt32() * 10);
                                     c.setOutput(
                                         3, c.arg(3).toInt32() + static_cast<int>(c.arg(2).toText().size()));
                                     c.setReturn(7);  // ignored by ExecSP
                                 }}};

// Writes one row; returns "1" and the id in 8 digits.
const db::Registration kAlta{
    {"GW_Alta", {{"id", db::adInteger}, {"txt", db::adVarChar}}, db::adVarChar, [](db::ProcedureCall& c) {
         c.connection().execute("INSERT INTO GW_PRUEBA (ID, TXT) VALUES (?, ?)", {c.arg(0), c.arg(1)});
         c.setReturn("1" + ochoDigitos(c.arg(0).toInt32()));
     }}};

// Writes one row, then fails.
const db::Registration kFalla{{"GW_Falla", {{"id", db::adInteger}}, db::adVarChar, [](db::ProcedureCall& c) {
                                   c.connection().execute("INSERT INTO GW_PRUEBA (ID, TXT) VALUES (?, 'x')",
                                                          {c.arg(0)});
                                   throw db::Error(db::ErrorKind::General, "fallo provocado");
                               }}};

// Gives up waiting for a row another station's save holds: the lock box's "Cancelar".
const db::Registration kTomado{{"GW_Tomado", {{"id", db::adInteger}}, db::adVarChar, [](db::ProcedureCall&) {
                                    throw db::LockTimeout("canceling statement due to lock timeout",
                                                          "GW_PRUEBA", "Orvanel:ANA@PC-ANA");
                                }}};

// Writes one row, then reports failure 547 through its return text without an error.
const db::Registration kRechazo{
    {"GW_Rechazo", {{"id", db::adInteger}}, db::adVarChar, [](db::ProcedureCall& c) {
         c.connection().execute("INSERT INTO GW_PRUEBA (ID, TXT) VALUES (?, 'r')", {c.arg(0)});
         c.setReturn("2" + ochoDigitos(547));
     }}};

// Two outputs between inputs, return 0 (the convention of Grabar).
const db::Registration kDosSalidas{{"GW_DosSalidas",
                                    {{"a", db::adInteger},
                                     {"x", db::adInteger, db::Direction::Output},
                                     {"b", db::adInteger},
                                     {"y", db::adInteger, db::Direction::Output}},
                                    db::adInteger,
                                    [](db::ProcedureCall& c) {
                                        c.setOutput(1, c.arg(0).toInt32() + 1);
                                        c.setOutput(3, c.arg(2).toInt32() + 1);
                                        c.setReturn(0);
                                    }}};

// The rows of the table, ordered.
const db::Registration kLista{{"GW_Lista", {}, std::nullopt, [](db::ProcedureCall& c) {
                                   c.addResult(
                                       c.connection().query("SELECT ID, TXT FROM GW_PRUEBA ORDER BY ID"));
                               }}};

}  // namespace

namespace {

// Returns its argument as given: the return-value conventions of the save protocol.
const db::Registration kDevuelve{
    {"GW_Devuelve", {{"valor", db::adVarChar}}, db::adVarChar, [](db::ProcedureCall& c) {
         c.setReturn(c.arg(0));
     }}};

// Returns its text and its trailing integer (5 when left out), joined.
const db::Registration kConDefecto{
    {"GW_ConDefecto",
     {{"valor", db::adVarChar}, {"numero", db::adInteger, db::Direction::Input, db::Value(std::int32_t{5})}},
     db::adVarChar,
     [](db::ProcedureCall& c) { c.setReturn(c.arg(0).toText() + "|" + c.arg(1).toText()); }}};

}  // namespace

namespace {

// One parameter of each declared type, for the parameter helpers.
const db::Registration kTipos{{"GW_Tipos",
                               {{"texto", db::adVarChar},
                                {"entero", db::adInteger},
                                {"corto", db::adSmallInt},
                                {"doble", db::adDouble},
                                {"fecha", 135},
                                {"bit", db::adBoolean},
                                {"memo", db::adLongVarChar},
                                {"moneda", 6}},
                               db::adInteger,
                               [](db::ProcedureCall& c) { c.setReturn(0); }}};

}  // namespace

namespace {

// Reads its arguments, and by its mode (the small integer) also changes them (1), fails after reading
// them (2) or changes them and then fails (3); an InputOutput goes back doubled. Returns the text,
// the integer and the mode as it found them, joined.
const db::Registration kCambiaArgumentos{{"GW_CambiaArgumentos",
                                          {{"texto", db::adVarChar},
                                           {"entero", db::adInteger},
                                           {"modo", db::adSmallInt},
                                           {"doble", db::adInteger, db::Direction::InputOutput},
                                           {"fecha", 135}},
                                          db::adVarChar,
                                          [](db::ProcedureCall& c) {
                                              const std::int32_t modo = c.arg(2).toInt32();
                                              c.setReturn(c.arg(0).toText() + "|" + c.arg(1).toText() + "|" +
                                                          c.arg(2).toText());
                                              c.setOutput(3, c.arg(3).toInt32() * 2);
                                              if (modo == 1 || modo == 3) {
                                                  std::vector<db::Value>& a = c.arguments();
                                                  a[0] = db::Value("cambiado por el cuerpo");
                                                  a[1] = db::Value(std::int32_t{-1});
                                                  a[4] = db::Value();
                                              }
                                              if (modo == 2 || modo == 3)
                                                  throw db::Error(db::ErrorKind::General, "fallo provocado");
                                          }}};

}  // namespace
