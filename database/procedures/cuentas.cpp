// Account master procedures: the account row inserted, updated, deleted and disabled, and the main
// grouping of a new account. They run on the caller's connection, inside the caller's save.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace {

using procedimientos::fecha;

// One argument of the insert and the update, in the order the edit form sends them: the column it
// fills ("" for the repeated document number, which is not stored) and how it travels.
enum class Clase { Valor, Fecha, Importe };
// The position of an entry in the table is the position of its argument in the call, so an entry
// holds no index. It keeps a bare pointer to the column name, so the text must live as long as the
// table: a literal or a static string.
struct ArgumentoCuenta {
    const char* columna;
    int tipo;
    // Entries that give no class travel as they came; dates and amounts have to say so.
    Clase clase = Clase::Valor;
};

// The table is built on the first call and shared afterwards. The registrations below call it
// while the program's static objects are still being built, and a static inside the function is
// ready whenever they ask, whatever the order.
const std::vector<ArgumentoCuenta>& argumentosCuenta() {
    static const std::vector<ArgumentoCuenta> a = [] {
        // The order is the contract with the caller: moving an entry stores an argument in another
        // column with no error if the types agree. The key must stay in the first two places,
        // because the update skips two columns and the refusal message reads arguments 0 and 1.
        std::vector<ArgumentoCuenta> v = {
            {"MAE_CODIGOUEN", db::adSmallInt},
            {"MAE_CODIGO", db::adInteger},
            {"MAE_RAZONSOCIAL", db::adVarChar},
            {"MAE_DOMICILIOURBANORURAL", db::adSmallInt},
            {"MAE_CALLE", db::adVarChar},
            {"MAE_NUMERO", db::adSmallInt},
            {"MAE_BLOQUE", db::adVarChar},
            {"MAE_PISO", db::adVarChar},
            {"MAE_DEPTO", db::adVarChar},
            {"MAE_CODIGOPOSTAL", db::adSmallInt},
            {"MAE_PROVINCIA", db::adSmallInt},
            {"MAE_TELEFONO", db::adVarChar},
            {"MAE_FAX", db::adVarChar},
            {"MAE_CELULAR", db::adVarChar},
            {"MAE_CODIGOIDENTIFICACION", db::adSmallInt},
            {"MAE_DNICUIT", db::adVarChar},
            {"MAE_SITUACIONIVA", db::adSmallInt},
            {"", db::adVarChar},
        };
        // Arguments 19 to 42: each regime's rate code, preferential percentage and valid-until date.
        static const std::string regimenes[] = {"PERCIIBB3895",   "RETIVA",     "RETIIBB4396",
                                                "RETIIBBPARCIAL", "RETIVA3125", "PERCIVA3337",
                                                "PERCIIBBCABA",   "RETIIBBCABA"};
        // Static because the table keeps the c_str() of these strings after the lambda has
        // returned. The pointers are taken once the list is complete; adding a name after that
        // could move the strings and leave them dangling.
        static std::vector<std::string> nombres;
        nombres.reserve(3 * std::size(regimenes));
        for (const std::string& r : regimenes) {
            nombres.push_back("MAE_CODIGO" + r);
            nombres.push_back("MAE_PORC" + r + "ALT");
            nombres.push_back("MAE_VENCE" + r + "ALT");
        }
        // Each step of three takes one regime: i = 0 gives MAE_CODIGOPERCIIBB3895,
        // MAE_PORCPERCIIBB3895ALT and MAE_VENCEPERCIIBB3895ALT. Eight regimes make 24 entries,
        // which follow the 18 above.
        for (std::size_t i = 0; i < nombres.size(); i += 3) {
            v.push_back({nombres[i].c_str(), db::adSmallInt});
            v.push_back({nombres[i + 1].c_str(), db::adDouble});
            v.push_back({nombres[i + 2].c_str(), db::adVarChar, Clase::Fecha});
        }
        // These 30 entries are arguments 43 to 72, which leaves place 73 for SUCURSAL.
        v.insert(v.end(), {
                              {"MAE_SITUACIONCABA", db::adSmallInt},
                              {"MAE_INSCRIPCIONCABA", db::adVarChar},
                              {"MAE_REGPRODUCTORES", db::adTinyInt},
                              {"MAE_SITUACIONGCIAS", db::adSmallInt},
                              {"MAE_TIPORETGCIASALT", db::adDouble},
                              {"MAE_VENCETIPORETGCIASALT", db::adVarChar, Clase::Fecha},
                              {"MAE_CALLE2", db::adVarChar},
                              {"MAE_NUMERO2", db::adSmallInt},
                              {"MAE_BLOQUE2", db::adVarChar},
                              {"MAE_PISO2", db::adVarChar},
                              {"MAE_DEPTO2", db::adVarChar},
                              {"MAE_CODIGOPOSTAL2", db::adSmallInt},
                              {"MAE_TELEFONO2", db::adVarChar},
                              {"MAE_CONTACTO", db::adVarChar},
                              {"MAE_ORDENCHEQUE", db::adVarChar},
                              {"MAE_LIMITECREDITO", db::adDouble, Clase::Importe},
                              {"MAE_CONCEPTOGCIAS", db::adSmallInt},
                              {"MAE_FIRMANTENOMBRE", db::adVarChar},
                              {"MAE_FIRMANTETIPODOC", db::adVarChar},
                              {"MAE_FIRMANTENUMERODOC", db::adVarChar},
                              {"MAE_CODIGOACTIVIDAD", db::adInteger},
                              {"MAE_CODOPONCCANOARANCELADO", db::adInteger},
                              {"MAE_CODOPONCCAARANCELADO", db::adInteger},
                              {"MAE_VTOCUIT", db::adVarChar, Clase::Fecha},
                              {"MAE_CLASIFICADOR", db::adInteger},
                              {"MAE_CATEGORIAMONOTRIBUTO", db::adSmallInt},
                              {"MAE_OBSERVACIONES", db::adLongVarChar},
                              {"MAE_UENVENDEDOR", db::adSmallInt},
                              {"MAE_CODIGOVENDEDOR", db::adInteger},
                              {"MAE_TIPOCLIENTE", db::adVarChar},
                          });
        return v;
    }();
    return a;
}

// The 73 declared parameters: the columns, then the installation's UEN that originates the change.
std::vector<db::Parameter> parametrosCuenta() {
    // The entry with no column still gets a parameter, under a name of its own, because the
    // arguments are read by position: without it, each one after the document number would shift
    // by one.
    std::vector<db::Parameter> p;
    for (const ArgumentoCuenta& a : argumentosCuenta())
        p.push_back({*a.columna ? a.columna : "MAE_DNICUIT_REPETIDO", a.tipo});
    p.push_back({"SUCURSAL", db::adInteger});
    return p;
}

// Brings one argument to the form its column stores. The insert and the update both pass through
// here, so a date or an amount is written alike by the two.
db::Value valorDe(const ArgumentoCuenta& a, const db::Value& v) {
    switch (a.clase) {
        case Clase::Fecha:
            return fecha(v);
        case Clase::Importe:
            // A null amount stays null, so an account with no limit given is not stored with a
            // limit of zero.
            return v.isNull() ? v : db::Value(db::Currency::fromDouble(v.toDouble()));
        case Clase::Valor:
            break;
    }
    return v;
}

// The stored columns and their values from a call; the key's two first.
void columnasCuenta(db::ProcedureCall& c, std::vector<std::string>& columnas, db::Params& valores) {
    const auto& args = argumentosCuenta();
    for (std::size_t i = 0; i < args.size(); ++i) {
        // From here on the two lists no longer run in step: the repeated number is argument 17
        // counting from 0, so argument 18 lands in position 17 of `columnas`. Arguments must be
        // read with the index of the table, not with that of the output.
        if (!*args[i].columna) continue;
        columnas.emplace_back(args[i].columna);
        valores.push_back(valorDe(args[i], c.arg(static_cast<int>(i))));
    }
}

// Read by name because its place differs: last of 73 in the insert and the update, last of four in
// the grouping. It is declared as an integer and bound as a small integer.
db::Value sucursal(db::ProcedureCall& c) {
    return db::Value::ofAdo(db::adSmallInt, c.arg("SUCURSAL"));
}

// A change that finds no account fails the save instead of passing for done.
void exigirCuenta(std::int64_t filas, db::ProcedureCall& c) {
    if (filas > 0) return;
    char clave[32];
    // UEN 3 and code 45 give "03-000045". The longest result, two negative numbers at their
    // limits, takes 18 characters, so the buffer is wide enough.
    std::snprintf(clave, sizeof clave, "%02d-%06d", c.arg(0).toInt16(), c.arg(1).toInt32());
    throw db::ProcedureRefusal(db::ErrorKind::NotFound, "La cuenta " + std::string(clave) + " no existe.");
}

// Insert: stamped "A" for transmission, enabled.
const db::Registration kAltaMaestroCuentas{
    {"Alta_MaestroCuentas", parametrosCuenta(), db::adInteger, [](db::ProcedureCall& c) {
         std::vector<std::string> columnas;
         db::Params valores;
         columnasCuenta(c, columnas, valores);
         std::string lista, marcas;
         for (const std::string& col : columnas) {
             // The trailing comma of both lists is wanted: the fixed columns and their values
             // follow directly in the statement.
             lista += col + ", ";
             marcas += "?, ";
         }
         // Must come after the account's values, since its marker follows theirs: 71 stored
         // columns and this one make 72 values. The other two fixed columns are literals and take
         // none.
         valores.push_back(sucursal(c));
         c.connection().execute("INSERT INTO MAESTROCUENTAS (" + lista +
                                    "TRA_SUCURSAL, TRA_OPERACION, MAE_DESHABILITADO) VALUES (" + marcas +
                                    "?, 'A', 0)",
                                valores);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Update of the row with that key (the key itself never changes), stamped "M".
const db::Registration kModiMaestroCuentas{
    {"Modi_MaestroCuentas", parametrosCuenta(), db::adInteger, [](db::ProcedureCall& c) {
         std::vector<std::string> columnas;
         db::Params valores;
         columnasCuenta(c, columnas, valores);
         std::string asignaciones;
         db::Params p;
         // Starts at 2 to leave the key out of the SET list; the 69 columns after it are assigned.
         for (std::size_t i = 2; i < columnas.size(); ++i) {
             asignaciones += columnas[i] + " = ?, ";
             p.push_back(valores[i]);
         }
         // The values follow the markers of the statement: the assignments, the UEN of origin,
         // then the two of the WHERE.
         p.push_back(sucursal(c));
         p.push_back(c.arg(0));
         p.push_back(c.arg(1));
         exigirCuenta(
             c.connection().execute("UPDATE MAESTROCUENTAS SET " + asignaciones +
                                        "TRA_SUCURSAL = ?, TRA_OPERACION = 'M' WHERE MAE_CODIGOUEN = ? "
                                        "AND MAE_CODIGO = ?",
                                    p),
             c);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Delete: the row goes, with the account's groupings (they name an account that no longer exists).
const db::Registration kBajaMaestroCuentas{
    {"Baja_MaestroCuentas",
     {{"MAE_CODIGOUEN", db::adSmallInt}, {"MAE_CODIGO", db::adInteger}, {"SUCURSAL", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         const db::Params clave{c.arg(0), c.arg(1)};
         // The account goes first, so that a key with no account is refused before its groupings
         // are touched.
         exigirCuenta(c.connection().execute(
                          "DELETE FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?", clave),
                      c);
         // The count is not checked here: an account without groupings is a normal case.
         c.connection().execute(
             "DELETE FROM AGRUPACIONESCUENTA WHERE ACU_CODIGOUEN = ? AND ACU_CODIGOMAE = ?", clave);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Disables or re-enables the account (1 or 0 in MAE_DESHABILITADO).
const db::Registration kModiMaestroCuentasDeshabil{
    {"Modi_MaestroCuentasDeshabil",
     {{"MAE_CODIGOUEN", db::adSmallInt}, {"MAE_CODIGO", db::adInteger}, {"MAE_DESHABILITADO", db::adBoolean}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         // The fallback is false, so the account is disabled when the argument reads as true and
         // enabled otherwise.
         const std::int16_t estado = c.arg(2).toBoolOr(false) ? 1 : 0;
         // The call carries no SUCURSAL, so TRA_SUCURSAL keeps the value of the last insert or
         // update.
         exigirCuenta(
             c.connection().execute("UPDATE MAESTROCUENTAS SET MAE_DESHABILITADO = ?, TRA_OPERACION = 'M' "
                                    "WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                                    {db::Value(estado), c.arg(0), c.arg(1)}),
             c);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// A grouping of an account, enabled.
const db::Registration kAltaAgrupacionesCuenta{
    {"Alta_AgrupacionesCuenta",
     {{"ACU_CODIGOUEN", db::adSmallInt},
      {"ACU_CODIGOMAE", db::adInteger},
      {"ACU_CODIGOAGP", db::adInteger},
      {"SUCURSAL", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         // The new row's state and its "A" stamp are fixed in the statement; the four bound values
         // are the account's key, the grouping and the UEN of origin.
         c.connection().execute(
             "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP, "
             "ACU_DESHABILITADO, "
             "TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, ?, 0, 'A', ?)",
             {c.arg(0), c.arg(1), c.arg(2), sucursal(c)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
