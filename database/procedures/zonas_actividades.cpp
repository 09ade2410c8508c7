// Agricultural zones and activities: the writers of their catalogues (RDO protocol: the audit row is
// the form's). A new row passed as 0 takes the next code inside the save; the code is the table's
// primary key, so two stations adding at once cannot both keep it: the second save fails with a
// message that says so. A change or a delete of a row that is not there fails the save.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// "1" and the number in eight digits: the save protocol's success.
db::Value exito(std::int32_t numero) {
    // Nine characters and the terminator fit the buffer: number 42 gives "100000042", the leading
    // 1 being the success mark and the rest the code padded with zeros.
    char texto[16];
    std::snprintf(texto, sizeof texto, "1%08d", static_cast<int>(numero));
    return db::Value(std::string(texto));
}

// Turns a statement's row count into a refusal. The caller passes the subject with its article, so
// "La zona 7" becomes "La zona 7 no existe."; the throw keeps the caller from reaching its
// setReturn with a success.
void exigirFila(std::int64_t filas, const std::string& que) {
    if (filas == 0) throw db::ProcedureRefusal(db::ErrorKind::NotFound, que + " no existe.");
}

// Only used to build the returned text: a Null code reads as 0 there instead of going through a
// conversion.
std::int16_t entero16(const db::Value& v) {
    return v.isNull() ? std::int16_t{0} : v.toInt16();
}

// The next code of `tabla` (highest + 1, under the numbering's lock), inserted with `insertar`.
template <class Insertar>
std::int16_t altaNumerada(db::Connection& conn, const std::string& tabla, const std::string& campo,
                          const std::string& que, Insertar insertar) {
    // The lock has to come before the MAX is read; taken after it, two stations could both read
    // the same highest code.
    procedimientos::bloquearNumeracion(conn, tabla);
    // An empty table gives 0 + 1 = 1, and a highest code of 57 gives 58. Gaps are not filled, but
    // a deleted highest code is given out again. The sum is kept in 32 bits so that 32767 + 1 can
    // still be seen by the next check.
    const std::int32_t codigo =
        conn.scalar("SELECT COALESCE(MAX(" + campo + "), 0) FROM " + tabla).toInt32Or(0) + 1;
    // The code travels as a 16-bit number, so 32767 is the last one that can be given; past it the
    // cast below would change the value.
    if (codigo > 32767)
        throw db::ProcedureRefusal(db::ErrorKind::General, "No quedan códigos de " + que + ".");
    const auto nuevo = static_cast<std::int16_t>(codigo);
    try {
        // The callback must store exactly the code it is handed, because that same code is what
        // the caller reports back as saved.
        insertar(db::Value(nuevo));
    } catch (const db::Error& e) {
        // Only a duplicate key becomes the "save again" message; any other database error goes up
        // unchanged.
        if (!e.isUniqueViolation()) throw;
        throw db::ProcedureRefusal(db::ErrorKind::UniqueViolation, "Otra estación dio de alta " + que + " " +
                                                                       std::to_string(codigo) +
                                                                       " al mismo tiempo; vuelva a grabar.");
    }
    return nuevo;
}

// ---- agricultural zones

const db::Registration kAltaZonas{
    {"Alta_ZonasAgricolas",
     {{"ZAG_CODIGO", db::adSmallInt},
      {"ZAG_DESCRIPCION", db::adVarChar},
      {"ZAG_LOCALIDAD", db::adInteger},
      {"OPERACION", db::adVarChar},
      {"UEN", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         const std::int16_t codigo =
             altaNumerada(conn, "ZONASAGRICOLAS", "ZAG_CODIGO", "la zona", [&](const db::Value& nuevo) {
                 // Argument 0 is not read: the code stored is the one altaNumerada hands over.
                 conn.execute(
                     "INSERT INTO ZONASAGRICOLAS (ZAG_CODIGO, ZAG_DESCRIPCION, ZAG_LOCALIDAD) "
                     "VALUES (?, ?, ?)",
                     {nuevo, c.arg(1), c.arg(2)});
             });
         c.setReturn(exito(codigo));
     }}};

const db::Registration kModiZonas{
    {"Modi_ZonasAgricolas",
     {{"ZAG_CODIGO", db::adSmallInt},
      {"ZAG_DESCRIPCION", db::adVarChar},
      {"ZAG_LOCALIDAD", db::adInteger},
      {"OPERACION", db::adVarChar},
      {"UEN", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         // The code is bound last because its placeholder is in the WHERE; it selects the row and
         // is never changed itself.
         exigirFila(
             c.connection().execute(
                 "UPDATE ZONASAGRICOLAS SET ZAG_DESCRIPCION = ?, ZAG_LOCALIDAD = ? WHERE ZAG_CODIGO = ?",
                 {c.arg(1), c.arg(2), c.arg(0)}),
             "La zona " + c.arg(0).toText());
         c.setReturn(exito(entero16(c.arg(0))));
     }}};

const db::Registration kBajaZonas{
    {"BAJA_ZonasAgricolas",
     {{"ZAG_CODIGO", db::adSmallInt}, {"UEN", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         // The row count of the delete is the existence check, so no separate read is needed
         // beforehand.
         exigirFila(c.connection().execute("DELETE FROM ZONASAGRICOLAS WHERE ZAG_CODIGO = ?", {c.arg(0)}),
                    "La zona " + c.arg(0).toText());
         c.setReturn(exito(entero16(c.arg(0))));
     }}};

// ---- activities

const db::Registration kAltaActividades{
    {"Alta_Actividades",
     {{"ACT_CODIGOACTIVIDAD", db::adSmallInt},
      {"ACT_DESCRIPCION", db::adVarChar},
      {"ACT_TIPOACTIVIDAD", db::adSmallInt},
      {"OPERACION", db::adVarChar},
      {"UEN", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         const std::int16_t codigo = altaNumerada(
             conn, "ACTIVIDADES", "ACT_CODIGOACTIVIDAD", "la actividad", [&](const db::Value& nuevo) {
                 // Same path as the zones: altaNumerada chooses the code and this callback only
                 // writes the row with it.
                 conn.execute(
                     "INSERT INTO ACTIVIDADES (ACT_CODIGOACTIVIDAD, ACT_DESCRIPCION, "
                     "ACT_TIPOACTIVIDAD) VALUES (?, ?, ?)",
                     {nuevo, c.arg(1), c.arg(2)});
             });
         c.setReturn(exito(codigo));
     }}};

const db::Registration kModiActividades{
    {"Modi_Actividades",
     {{"ACT_CODIGOACTIVIDAD", db::adSmallInt},
      {"ACT_DESCRIPCION", db::adVarChar},
      {"ACT_TIPOACTIVIDAD", db::adSmallInt},
      {"OPERACION", db::adVarChar},
      {"UEN", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         // The refusal is thrown before setReturn, so success is reported only when a row was
         // matched.
         exigirFila(
             c.connection().execute("UPDATE ACTIVIDADES SET ACT_DESCRIPCION = ?, ACT_TIPOACTIVIDAD = ? "
                                    "WHERE ACT_CODIGOACTIVIDAD = ?",
                                    {c.arg(1), c.arg(2), c.arg(0)}),
             "La actividad " + c.arg(0).toText());
         c.setReturn(exito(entero16(c.arg(0))));
     }}};

const db::Registration kBajaActividades{
    {"BAJA_ACTIVIDADES",
     {{"ACT_CODIGOACTIVIDAD", db::adSmallInt}, {"UEN", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         // Deleting a code that is not in the table counts zero rows and is refused, as with the
         // zones.
         exigirFila(
             c.connection().execute("DELETE FROM ACTIVIDADES WHERE ACT_CODIGOACTIVIDAD = ?", {c.arg(0)}),
             "La actividad " + c.arg(0).toText());
         c.setReturn(exito(entero16(c.arg(0))));
     }}};

}  // namespace
