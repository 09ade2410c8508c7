// Drivers of a carrier (CONDUCTORES): the add, change and delete of the driver form (the audit row is
// the form's) and the disabled flag of the driver list. Dates arrive as "yyyymmdd" text, empty for
// none. A change or delete of a driver that is not there fails the save instead of passing for done.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// An empty text becomes null, so a text column holds a single form of "no value"; other values
// pass through unchanged.
db::Value textoONulo(const db::Value& v) {
    return v.isNull() || v.toText().empty() ? db::Value() : v;
}

// Null or empty text gives a null date. Text that is present but does not parse stops the save
// with a refusal that quotes it, so a mistyped expiry date is not stored as if none had been
// given. The add and the change both convert their values before sending their INSERT or UPDATE,
// so the refusal comes before the driver's row is touched.
db::Value fechaONula(const db::Value& v) {
    if (v.isNull() || v.toText().empty()) return {};
    const std::optional<db::DateTime> d = db::DateTime::parse(v.toText());
    if (!d) throw db::ProcedureRefusal(db::ErrorKind::General, "Fecha inválida: " + v.toText());
    return db::Value(*d);
}

// A flag is stored as the small integer 1 or 0. A null argument counts as not set, so the column
// gets 0 and not null.
db::Value marca(const db::Value& v) {
    return db::Value(std::int16_t(!v.isNull() && v.toBool() ? 1 : 0));
}

// The driver's data columns, in the order both calls pass them after the key.
const std::vector<db::Parameter> kDatos{{"CDR_NOMBRE", db::adVarChar},
                                        {"CDR_DOMICILIO", db::adVarChar},
                                        {"CDR_CODIGOPOSTAL", db::adSmallInt},
                                        {"CDR_TELEFONO", db::adVarChar},
                                        {"CDR_CELULAR", db::adVarChar},
                                        {"CIUDAD", db::adVarChar},
                                        {"CDR_REGISTRO", db::adVarChar},
                                        {"CDR_PATENTECHASIS", db::adVarChar},
                                        {"CDR_PATENTEACOPLADO", db::adVarChar},
                                        {"FECHA", db::adVarChar},
                                        {"CDR_TARJETARUTA", db::adVarChar},
                                        {"CDR_FECHAEMISIONRUTA", db::adVarChar},
                                        {"CDR_FECHAVENCIMIENTORUTA", db::adVarChar},
                                        {"CDR_FECHAVENCIMIENTORUTAACOPL", db::adVarChar},
                                        {"CDR_FECHAVENCIMIENTOVTV", db::adVarChar},
                                        {"CDR_FECHAVENCIMIENTOVTVACOPL", db::adVarChar},
                                        {"CDR_FECHAVENCIMIENTOREGISTRO", db::adVarChar},
                                        {"CDR_FECHAVENCIMIENTOPSICOFISICO", db::adVarChar},
                                        {"CDR_FECHAVENCIMIENTOCHARLA", db::adVarChar},
                                        {"CDR_INCIDENTELEVE", db::adBoolean},
                                        {"CDR_INCIDENTEGRAVE", db::adBoolean},
                                        {"CDR_FECHAVENCIMIENTOSEGUROCHA", db::adVarChar},
                                        {"CDR_FECHAVENCIMIENTOSEGUROACO", db::adVarChar},
                                        {"CDR_FECHAVENCIMIENTOARTSEG", db::adVarChar},
                                        {"CDR_CONDUCTORSEGUIBLE", db::adBoolean},
                                        {"CDR_FECHAVENCIMIENTOSEGUROCARGA", db::adVarChar},
                                        {"UEN", db::adSmallInt}};

// The stored columns of the data arguments from `desde` on (the city text and the fixed date are
// not stored).
const char* const kColumnas[] = {"CDR_NOMBRE",
                                 "CDR_DOMICILIO",
                                 "CDR_CODIGOPOSTAL",
                                 "CDR_TELEFONO",
                                 "CDR_CELULAR",
                                 "CDR_REGISTRO",
                                 "CDR_PATENTECHASIS",
                                 "CDR_PATENTEACOPLADO",
                                 "CDR_TARJETARUTA",
                                 "CDR_FECHAEMISIONRUTA",
                                 "CDR_FECHAVENCIMIENTORUTA",
                                 "CDR_FECHAVENCIMIENTORUTAACOPL",
                                 "CDR_FECHAVENCIMIENTOVTV",
                                 "CDR_FECHAVENCIMIENTOVTVACOPL",
                                 "CDR_FECHAVENCIMIENTOREGISTRO",
                                 "CDR_FECHAVENCIMIENTOPSICOFISICO",
                                 "CDR_FECHAVENCIMIENTOCHARLA",
                                 "CDR_INCIDENTELEVE",
                                 "CDR_INCIDENTEGRAVE",
                                 "CDR_FECHAVENCIMIENTOSEGUROCHA",
                                 "CDR_FECHAVENCIMIENTOSEGUROACO",
                                 "CDR_FECHAVENCIMIENTOARTSEG",
                                 "CDR_CONDUCTORSEGUIBLE",
                                 "CDR_FECHAVENCIMIENTOSEGUROCARGA"};

// Builds the 24 values to store, one for each entry of kColumnas and in the same order. The
// statements pair column and value by position alone, so a column added, removed or moved in one
// place needs the same change in the other. The argument `desde` is the index of CDR_NOMBRE in the
// call: 2 for the add, 3 for the change, which carries the driver code before it.
db::Params valores(const db::ProcedureCall& c, int desde) {
    // Indexes here count from the start of kDatos. For example, a(10) is CDR_TARJETARUTA, which is
    // argument 12 of the add and argument 13 of the change.
    auto a = [&](int i) { return c.arg(desde + i); };
    // Indexes 5 (CIUDAD) and 9 (FECHA) are left out because they have no column in kColumnas. The
    // postal code at 2 is numeric and goes through as it came.
    db::Params p{textoONulo(a(0)), textoONulo(a(1)), a(2),
                 textoONulo(a(3)), textoONulo(a(4)), textoONulo(a(6)),
                 textoONulo(a(7)), textoONulo(a(8)), textoONulo(a(10))};
    // These are the eight dates from CDR_FECHAEMISIONRUTA to CDR_FECHAVENCIMIENTOCHARLA. They
    // arrive as text and are converted one by one, so the first unreadable one ends the call.
    for (int i : {11, 12, 13, 14, 15, 16, 17, 18}) p.push_back(fechaONula(a(i)));
    // The two incident flags sit between the date groups in kColumnas, so they have to be added
    // here and not together with the later flag.
    p.push_back(marca(a(19)));
    p.push_back(marca(a(20)));
    for (int i : {21, 22, 23}) p.push_back(fechaONula(a(i)));
    p.push_back(marca(a(24)));
    // The last stored value is index 25; UEN at 26 is accepted by the call but not read. The total
    // is 9 + 8 + 2 + 3 + 1 + 1 = 24.
    p.push_back(fechaONula(a(25)));
    return p;
}

// Declares the arguments of the add (without code) and of the change (with code). The optional
// code shifts the data by one place, which is why the two bodies call valores with different
// starting indexes.
std::vector<db::Parameter> parametros(bool conCodigo) {
    std::vector<db::Parameter> p{{"CDR_CODIGOUEN", db::adSmallInt}, {"CDR_CODIGOMAE", db::adInteger}};
    if (conCodigo) p.push_back({"CDR_CODIGO", db::adInteger});
    // This runs while the registrations below are being initialised, so kDatos must stay defined
    // above them in this file.
    p.insert(p.end(), kDatos.begin(), kDatos.end());
    return p;
}

// Gives the driver's key as text for messages: unit 3, carrier 120 and driver 4 read "3-120/4". It
// expects the driver code as the third argument, which holds for the change, the delete and the
// flag call but not for the add.
std::string clave(const db::ProcedureCall& c) {
    return c.arg(0).toText() + "-" + c.arg(1).toText() + "/" + c.arg(2).toText();
}

// Turns an affected-row count of zero into a NotFound refusal. It takes the call as well so that
// the message can name the driver.
void exigirFila(std::int64_t filas, const db::ProcedureCall& c) {
    if (filas == 0)
        throw db::ProcedureRefusal(db::ErrorKind::NotFound, "El conductor " + clave(c) + " no existe.");
}

// The new driver takes the next number within its carrier, under the numbering's lock: two stations
// adding at once take one after the other.
const db::Registration kAltaConductores{
    {"Alta_Conductores", parametros(false), db::adInteger, [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         // The lock has to come before MAX is read; taken later, two adds for one carrier could
         // both see the same highest number.
         procedimientos::bloquearNumeracion(conn, "CONDUCTORES", {c.arg(0), c.arg(1)});
         // A carrier with no drivers gives 0 + 1 = 1, and one whose highest code is 7 gives 8.
         // Gaps are not filled, but deleting the highest driver frees its number for the next add.
         const std::int32_t codigo =
             conn.scalar(
                     "SELECT COALESCE(MAX(CDR_CODIGO), 0) FROM CONDUCTORES WHERE CDR_CODIGOUEN = ? AND "
                     "CDR_CODIGOMAE = ?",
                     {c.arg(0), c.arg(1)})
                 .toInt32Or(0) +
             1;
         // The column and placeholder lists grow together. A new driver starts enabled through the
         // literal 0, which takes no parameter: the statement has 28 columns but 27 values, the 3
         // of the key and the 24 of valores.
         std::string columnas = "CDR_CODIGOUEN, CDR_CODIGOMAE, CDR_CODIGO, CDR_DESHABILITADO";
         std::string marcas = "?, ?, ?, 0";
         for (const char* col : kColumnas) {
             columnas += std::string(", ") + col;
             marcas += ", ?";
         }
         db::Params p{c.arg(0), c.arg(1), db::Value(codigo)};
         for (db::Value& v : valores(c, 2)) p.push_back(std::move(v));
         try {
             conn.execute("INSERT INTO CONDUCTORES (" + columnas + ") VALUES (" + marcas + ")", p);
         } catch (const db::Error& e) {
             // Only a duplicate key is reworded, as a request to save again; other database errors
             // go on unchanged.
             if (!e.isUniqueViolation()) throw;
             throw db::ProcedureRefusal(db::ErrorKind::UniqueViolation,
                                        "Otro usuario dio de alta el conductor " + std::to_string(codigo) +
                                            " del transportista al mismo tiempo. Vuelva a grabar.");
         }
         // The return value is only a success code; the number given to the driver is not passed
         // back.
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Rewrites every column of kColumnas, so an argument left empty clears what was stored. The
// disabled flag is not among them and keeps its value.
const db::Registration kModiConductores{
    {"Modi_Conductores", parametros(true), db::adInteger, [](db::ProcedureCall& c) {
         std::string sets;
         // The separator goes before each column except the first, so the list can be followed
         // directly by WHERE.
         for (const char* col : kColumnas) sets += (sets.empty() ? "" : ", ") + std::string(col) + " = ?";
         db::Params p = valores(c, 3);
         // The three key values go after the 24 data values because their placeholders stand in
         // the WHERE clause, at the end of the statement.
         p.insert(p.end(), {c.arg(0), c.arg(1), c.arg(2)});
         exigirFila(
             c.connection().execute("UPDATE CONDUCTORES SET " + sets +
                                        " WHERE CDR_CODIGOUEN = ? AND CDR_CODIGOMAE = ? AND CDR_CODIGO = ?",
                                    p),
             c);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Deletes by the full key, so at most the one driver named is meant; UEN is accepted but takes no
// part in the condition.
const db::Registration kBajaConductores{
    {"Baja_Conductores",
     {{"CDR_CODIGOUEN", db::adSmallInt},
      {"CDR_CODIGOMAE", db::adInteger},
      {"CDR_CODIGO", db::adInteger},
      {"UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         exigirFila(
             c.connection().execute(
                 "DELETE FROM CONDUCTORES WHERE CDR_CODIGOUEN = ? AND CDR_CODIGOMAE = ? AND CDR_CODIGO = ?",
                 {c.arg(0), c.arg(1), c.arg(2)}),
             c);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Sets the flag to the value received and does not toggle it, so repeating the call gives the same
// result. The other columns are left alone.
const db::Registration kModiConductoresDeshabil{
    {"Modi_ConductoresDeshabil",
     {{"CDR_CODIGOUEN", db::adSmallInt},
      {"CDR_CODIGOMAE", db::adInteger},
      {"CDR_CODIGO", db::adInteger},
      {"CDR_DESHABILITADO", db::adBoolean},
      {"UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         exigirFila(
             c.connection().execute("UPDATE CONDUCTORES SET CDR_DESHABILITADO = ? WHERE CDR_CODIGOUEN = ? "
                                    "AND CDR_CODIGOMAE = ? AND CDR_CODIGO = ?",
                                    {marca(c.arg(3)), c.arg(0), c.arg(1), c.arg(2)}),
             c);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
