// Articles: the writers of the article record and of its cost-list line, and the article listing. A
// change or a delete of a row that is not there fails the save instead of passing for done.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// "1" and the number in eight digits: the save protocol's success.
db::Value exito(std::int32_t numero) {
    // Pads to at least eight digits: 123 gives "100000123". A number above 99999999 is not cut, it
    // just makes the text longer. The longest int still fits the 16 bytes.
    char texto[16];
    std::snprintf(texto, sizeof texto, "1%08d", static_cast<int>(numero));
    return db::Value(std::string(texto));
}

// Takes the row count that execute() returns. Zero means the key matched nothing, and the throw
// leaves the handler before it sets its success value. `que` is the subject of the sentence, so it
// must read well before " no existe."
void exigirFila(std::int64_t filas, const std::string& que) {
    if (filas == 0) throw db::ProcedureRefusal(db::ErrorKind::NotFound, que + " no existe.");
}

// "FE-2": the rubro and the number, as the article forms show them.
std::string clave(const db::ProcedureCall& c, int rubro, int numero) {
    // Callers pass argument positions, because the procedures declare the key in different orders:
    // number 0 and rubro 1 in the article writers, rubro 0 and number 2 in the delete, rubro 1 and
    // number 3 in the cost line. The subrubro is part of the key but is not shown.
    return c.arg(rubro).toText() + "-" + c.arg(numero).toText();
}

// Subject for the refusal messages, as in "El artículo FE-2 no existe."
std::string articulo(const db::ProcedureCall& c, int rubro, int numero) {
    return "El artículo " + clave(c, rubro, numero);
}

// Stores a flag as a small integer, 1 or 0. Null is tested before toBool() and counts as 0, so a
// flag column written through here never receives null.
db::Value bandera(const db::Value& v) {
    return db::Value(static_cast<std::int16_t>(!v.isNull() && v.toBool() ? 1 : 0));
}

// The columns both writers store, with the argument each comes from (0-based).
struct Columna {
    const char* nombre;
    // Must hold the same position in both ALTA_ARTICULOS and MODI_ARTICULOS, since one table
    // serves both.
    int argumento;
    // Defaults to false, so only the flag columns in the table need the third initializer; valor()
    // sends those through bandera().
    bool esBandera = false;
};

// ALTA_ARTICULOS and MODI_ARTICULOS share their first 23 arguments (13 to 23 moved by none).
const std::vector<Columna> kComunes = {
    {"ART_DESCRIPCION", 3},         {"ART_PUNTOPEDIDO", 4},     {"ART_EXISTENCIACRITICA", 5},
    {"ART_IMPUTACIONCOMPRA", 6},    {"ART_IMPUTACIONVENTA", 7}, {"ART_BIENDECAMBIO", 8},
    {"ART_PRECIOCOMPRA", 9},        {"ART_PRECIOVENTA", 10},    {"ART_MONEDA", 11},
    {"ART_CODIGOBARRA", 12},        {"ART_TASAIVA", 13},        {"ART_LISTACOSTO", 16, true},
    {"ART_CUENTAYORDEN", 17, true}, {"ART_TIPOENVASE", 18},     {"ART_CANTIDADENVASE", 19},
    {"ART_ENVASECONTENIDO", 20},    {"ART_UNIDAD", 21},         {"ART_PRINCIPIOACTIVO", 22},
    {"ART_ACTIVO", 26, true},       {"ART_GRADO", 27},          {"ART_ADMITEPESADAS", 30, true},
    {"ART_COEFICIENTEPESADA", 31}};

// Non-flag arguments are bound just as they arrived, nulls included.
db::Value valor(const db::ProcedureCall& c, const Columna& col) {
    return col.esBandera ? bandera(c.arg(col.argumento)) : c.arg(col.argumento);
}

// The 28 leading parameters of both writers, positions 0 to 27. Their order is the contract:
// kComunes and the handlers read arguments by index, so inserting or moving an entry here shifts
// what they store. It has to stay above the registrations, because conCola() copies it while the
// globals of this file are being initialised in order of definition.
const std::vector<db::Parameter> kArticulo = {
    {"ART_ARTICULO", db::adInteger},         {"ART_RUBRO", db::adVarChar},
    {"ART_SUBRUBRO", db::adVarChar},         {"ART_DESCRIPCION", db::adVarChar},
    {"ART_PUNTOPEDIDO", db::adDouble},       {"ART_EXISTENCIACRITICA", db::adDouble},
    {"ART_IMPUTACIONCOMPRA", db::adVarChar}, {"ART_IMPUTACIONVENTA", db::adVarChar},
    {"ART_BIENDECAMBIO", db::adSmallInt},    {"ART_PRECIOCOMPRA", db::adDouble},
    {"ART_PRECIOVENTA", db::adDouble},       {"ART_MONEDA", db::adSmallInt},
    {"ART_CODIGOBARRA", db::adVarChar},      {"ART_TASAIVA", db::adSmallInt},
    {"ART_UENULTIMOPROV", db::adSmallInt},   {"ART_NUMEROULTIMOPROV", db::adInteger},
    {"ART_LISTACOSTO", db::adBoolean},       {"ART_CUENTAYORDEN", db::adBoolean},
    {"ART_TIPOENVASE", db::adSmallInt},      {"ART_CANTIDADENVASE", db::adInteger},
    {"ART_ENVASECONTENIDO", db::adVarChar},  {"ART_UNIDAD", db::adSmallInt},
    {"ART_PRINCIPIOACTIVO", db::adVarChar},  {"ART_ULTIMACOMPRA", db::adVarChar},
    {"ART_ULTIMAVENTA", db::adVarChar},      {"ART_EXISTENCIA", db::adDouble},
    {"ART_ACTIVO", db::adBoolean},           {"ART_GRADO", db::adInteger}};

// Appends the parameters that differ by procedure, so the first one in `cola` becomes argument 28.
// Both tails keep ART_ADMITEPESADAS at 30 and ART_COEFICIENTEPESADA at 31, which kComunes relies
// on.
std::vector<db::Parameter> conCola(std::vector<db::Parameter> cola) {
    std::vector<db::Parameter> p = kArticulo;
    p.insert(p.end(), cola.begin(), cola.end());
    return p;
}

// The number comes from the form's save, read inside its transaction; one another station stored
// meanwhile is refused by the key and that save fails with a message that says so.
const db::Registration kAltaArticulos{
    {"ALTA_ARTICULOS",
     conCola({{"ART_GERMINATIVO", db::adInteger},
              {"ART_PUREZA", db::adInteger},
              {"ART_ADMITEPESADAS", db::adBoolean},
              {"ART_COEFICIENTEPESADA", db::adDouble},
              {"ART_TIPOINSUMO", db::adVarChar},
              {"ART_CODIGOCOT", db::adVarChar},
              {"OPERACION", db::adVarChar},
              {"UEN", db::adSmallInt}}),
     db::adVarChar, [](db::ProcedureCall& c) {
         // These are the columns kComunes does not cover, either because only the insert writes
         // them or because their argument sits elsewhere in MODI_ARTICULOS.
         std::string columnas =
             "ART_ARTICULO, ART_RUBRO, ART_SUBRUBRO, ART_UENULTIMOPROV, "
             "ART_NUMEROULTIMOPROV, ART_EXISTENCIA, ART_GERMINATIVO, ART_PUREZA, "
             "ART_TIPOINSUMO, ART_CODIGOCOT, TRA_OPERACION, TRA_SUCURSAL";
         // Twelve slots for the twelve columns above but only eleven values, since TRA_OPERACION
         // is the literal 'A'. A column added above needs its marker and its value at the same
         // place in all three lists.
         std::string marcas = "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A', ?";
         db::Params valores = {c.arg(0),  c.arg(1),  c.arg(2),  c.arg(14), c.arg(15), c.arg(25),
                               c.arg(28), c.arg(29), c.arg(32), c.arg(33), c.arg(35)};
         // Name, marker and value grow together, which keeps the three lists aligned. The 22
         // common columns bring the statement to 34 columns and 33 bound values. Only names from
         // the constant table are joined into the SQL text; what the caller sent is bound.
         for (const Columna& col : kComunes) {
             columnas += std::string(", ") + col.nombre;
             marcas += ", ?";
             valores.push_back(valor(c, col));
         }
         try {
             c.connection().execute("INSERT INTO ARTICULOS (" + columnas + ") VALUES (" + marcas + ")",
                                    valores);
         } catch (const db::Error& e) {
             // Only a duplicate key gets the friendly message. Other database errors go on
             // unchanged, with their own kind and text.
             if (!e.isUniqueViolation()) throw;
             // Keeps the UniqueViolation kind, so a caller can still tell a taken number from
             // other refusals.
             throw db::ProcedureRefusal(
                 db::ErrorKind::UniqueViolation,
                 articulo(c, 1, 0) + " ya fue agregado desde otra estación. Vuelva a grabar.");
         }
         c.setReturn(exito(c.arg(0).toInt32()));
     }}};

// The last supplier, the last purchase and sale and the stock are carried unchanged by the form:
// they are the row's own and stay as they are.
const db::Registration kModiArticulos{
    {"MODI_ARTICULOS",
     conCola({{"ART_PUREZA", db::adInteger},
              {"ART_GERMINATIVO", db::adInteger},
              {"ART_ADMITEPESADAS", db::adBoolean},
              {"ART_COEFICIENTEPESADA", db::adDouble},
              {"ART_CODIGOCOT", db::adVarChar},
              {"OPERACION", db::adVarChar},
              {"UEN", db::adSmallInt}}),
     db::adVarChar, [](db::ProcedureCall& c) {
         // Arguments 28 and 29 are purity and germination here, the reverse of ALTA_ARTICULOS, and
         // the tail has no ART_TIPOINSUMO, so ART_CODIGOCOT moves to 32 and UEN to 34. Indexes
         // from the insert cannot be reused.
         std::string sets =
             "ART_PUREZA = ?, ART_GERMINATIVO = ?, ART_CODIGOCOT = ?, TRA_OPERACION = 'M', "
             "TRA_SUCURSAL = ?";
         // Four values for five assignments, because TRA_OPERACION is the literal 'M'.
         db::Params valores = {c.arg(28), c.arg(29), c.arg(32), c.arg(34)};
         for (const Columna& col : kComunes) {
             sets += std::string(", ") + col.nombre + " = ?";
             valores.push_back(valor(c, col));
         }
         // The key goes in last because the WHERE markers follow all the SET markers, and in the
         // order rubro, subrubro, number. These arguments only locate the row; the update does not
         // change its key.
         valores.insert(valores.end(), {c.arg(1), c.arg(2), c.arg(0)});
         // The update runs while the arguments of exigirFila() are evaluated, so the count is
         // already known when the check starts.
         exigirFila(
             c.connection().execute("UPDATE ARTICULOS SET " + sets +
                                        " WHERE ART_RUBRO = ? AND ART_SUBRUBRO = ? AND ART_ARTICULO = ?",
                                    valores),
             articulo(c, 1, 0));
         c.setReturn(exito(c.arg(0).toInt32()));
     }}};

const db::Registration kBajaArticulos{
    {"BAJA_ARTICULOS",
     {{"ART_RUBRO", db::adVarChar},
      {"ART_SUBRUBRO", db::adVarChar},
      {"ART_ARTICULO", db::adInteger},
      {"UEN", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         // Here the key is declared in the order of the WHERE clause, so the number is argument 2
         // and not 0 as in the two writers above.
         exigirFila(c.connection().execute(
                        "DELETE FROM ARTICULOS WHERE ART_RUBRO = ? AND ART_SUBRUBRO = ? AND ART_ARTICULO = ?",
                        {c.arg(0), c.arg(1), c.arg(2)}),
                    articulo(c, 0, 2));
         c.setReturn(exito(c.arg(2).toInt32()));
     }}};

// ---- the article's line of a cost list

const db::Registration kAltaLcostoRenglon{
    {"ALTA_LCOSTORENGLON",
     {{"LIR_NUMEROLISTA", db::adInteger},
      {"LIR_RUBRO", db::adVarChar},
      {"LIR_SUBRUBRO", db::adVarChar},
      {"LIR_CODIGOARTICULO", db::adInteger},
      {"LIR_COSTO", db::adDouble},
      {"LIR_PORCENTAJE", db::adDouble},
      {"LIR_PRECIOVENTA", db::adDouble},
      {"LIR_OBSERVACION", db::adVarChar},
      {"LIR_USUARIO", db::adVarChar},
      {"OPERACION", db::adVarChar},
      {"UEN", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         // Argument 9, OPERACION, is skipped because the statement writes 'A' itself; UEN is
         // therefore argument 10. A duplicate line is not translated into a refusal here: the
         // database error leaves the handler as it was thrown.
         c.connection().execute(
             "INSERT INTO LCOSTORENGLON (LIR_NUMEROLISTA, LIR_RUBRO, LIR_SUBRUBRO, LIR_CODIGOARTICULO, "
             "LIR_COSTO, LIR_PORCENTAJE, LIR_PRECIOVENTA, LIR_OBSERVACION, LIR_USUARIO, TRA_OPERACION, "
             "TRA_SUCURSAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'A', ?)",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), c.arg(5), c.arg(6), c.arg(7), c.arg(8),
              c.arg(10)});
         // The success value carries the article number, not the number of the list.
         c.setReturn(exito(c.arg(3).toInt32()));
     }}};

const db::Registration kBajaLcostoRenglon{
    {"BAJA_LCOSTORENGLON",
     {{"LIR_NUMEROLISTA", db::adInteger},
      {"LIR_RUBRO", db::adVarChar},
      {"LIR_SUBRUBRO", db::adVarChar},
      {"LIR_CODIGOARTICULO", db::adInteger},
      {"UEN", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         // All four key columns are needed: without the list number the delete would take the
         // article out of its other cost lists too.
         exigirFila(
             c.connection().execute("DELETE FROM LCOSTORENGLON WHERE LIR_NUMEROLISTA = ? AND LIR_RUBRO = ? "
                                    "AND LIR_SUBRUBRO = ? AND LIR_CODIGOARTICULO = ?",
                                    {c.arg(0), c.arg(1), c.arg(2), c.arg(3)}),
             "La línea de costo del artículo " + clave(c, 1, 3));
         c.setReturn(exito(c.arg(3).toInt32()));
     }}};

// ---- the article listing ("Articulos.rpt"): the browse's filters, -1 for "any".

const db::Registration kListArticulos{
    {"List_Articulos",
     {{"RUBRODESDE", db::adVarChar},
      {"RUBROHASTA", db::adVarChar},
      {"ACTIVO", db::adSmallInt},
      {"CUENTAYORDEN", db::adSmallInt},
      {"LISTACOSTO", db::adSmallInt},
      {"PESADAS", db::adSmallInt},
      {"BUSCAR", db::adVarChar},
      {"INICIAL", db::adSmallInt},
      {"ORDEN", db::adVarChar}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         // Both joins are inner, so an article whose container type or unit has no matching row
         // does not appear. The rubro range includes both ends, and a null bound would match
         // nothing, as SQL comparisons with null do.
         std::string sql =
             "SELECT ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, ART_DESCRIPCION, ENV_DESCRIPCION, "
             "UNI_ABREVIATURA, "
             "ART_ENVASECONTENIDO, ART_PRECIOVENTA, ART_LISTACOSTO, ART_CUENTAYORDEN FROM ARTICULOS "
             "JOIN ENVASES ON ENV_CODIGO = ART_TIPOENVASE JOIN UNIDADES ON UNI_CODIGO = ART_UNIDAD "
             "WHERE ART_TIPOINSUMO = 'A' AND ART_RUBRO >= ? AND ART_RUBRO <= ?";
         // Values must be pushed in the order their markers are added to the text below.
         db::Params p = {c.arg(0), c.arg(1)};
         const std::pair<const char*, int> filtros[] = {
             {"ART_ACTIVO", 2}, {"ART_CUENTAYORDEN", 3}, {"ART_LISTACOSTO", 4}, {"ART_ADMITEPESADAS", 5}};
         for (const auto& [columna, i] : filtros) {
             // Null and negative both mean no filter. With ACTIVO = -1 nothing is added; with 0
             // the text gains " AND ART_ACTIVO = ?" and only inactive articles remain.
             if (c.arg(i).isNull() || c.arg(i).toInt32() < 0) continue;
             sql += std::string(" AND ") + columna + " = ?";
             p.push_back(c.arg(i));
         }
         const std::string buscar = c.arg(6).isNull() ? std::string() : c.arg(6).toText();
         // A text that is empty or all spaces adds no condition. Otherwise it is used as typed,
         // spaces included.
         if (buscar.find_first_not_of(' ') != std::string::npos) {
             const bool inicial = !c.arg(7).isNull() && c.arg(7).toInt32() == 1;
             // With INICIAL = 1 the listing starts at the text instead of searching for it: "GLI"
             // keeps the descriptions that sort at or after "GLI", not just those beginning with
             // it. Otherwise the text may appear anywhere, through the pattern "%GLI%". Either
             // branch takes one bound value.
             sql += inicial ? std::string(" AND ART_DESCRIPCION >= ?")
                            : " AND " + c.connection().dialect().likeInsensitive("ART_DESCRIPCION");
             p.push_back(db::Value(inicial ? buscar : "%" + buscar + "%"));
         }
         // Only "C" sorts by code; null or any other value sorts by description.
         const bool porCodigo = !c.arg(8).isNull() && c.arg(8).toText() == "C";
         // Has to come after the last condition, since ORDER BY closes the statement.
         sql += porCodigo ? " ORDER BY ART_RUBRO, ART_ARTICULO" : " ORDER BY ART_DESCRIPCION";
         c.addResult(c.connection().query(sql, p));
     }}};

}  // namespace
