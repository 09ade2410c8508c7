// The article's internal taxes (NOVE_ARTICULOSIMPUESTOS, one call that
// writes its own audit row) and the master-plan levels of an own-farm concept
// (Alta_/Modi_/Baja_EP1ArticulosNiveles). A change or deletion of a row that is not there fails the
// save instead of passing for done.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"
#include "platform/os/Text.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Success text: "1" and the code padded to eight digits, so 45 becomes "100000045". The buffer has
// room for the longest 64-bit number, sign included.
db::Value exito(std::int64_t codigo) {
    char texto[24];
    std::snprintf(texto, sizeof texto, "1%08lld", static_cast<long long>(codigo));
    return db::Value(std::string(texto));
}

// Turns a row count of zero into a NotFound refusal, which also stops whatever the handler would
// do next, such as the audit row of the tax procedure.
void exigirFila(std::int64_t filas, const std::string& que) {
    if (filas == 0) throw db::ProcedureRefusal(db::ErrorKind::NotFound, que + " no existe.");
}

// The first `ancho` characters of a UTF-8 text (never half a character: a broken text is refused by
// the binding).
std::string cortar(const std::string& t, std::size_t ancho) {
    // Copies the prefix into a string of its own, so the result does not depend on the lifetime of
    // `t`.
    return std::string(os::utf8Prefix(t, ancho));
}

// The tax handler cuts the first three characters off this text, so it must keep starting with "El
// ".
std::string articulo(const db::ProcedureCall& c, int rubro, int numero) {
    return "El artículo " + c.arg(rubro).toText() + "-" + c.arg(numero).toText();
}

// ---- Internal taxes ---------------------------------------------------------------------------------

const db::Registration kNoveArticulosImpuestos{
    {"NOVE_ARTICULOSIMPUESTOS",
     {{"AIM_IMPUESTO", db::adSmallInt},
      {"AIM_ARTICULO", db::adInteger},
      {"AIM_RUBRO", db::adVarChar},
      {"AIM_SUBRUBRO", db::adVarChar},
      {"AIM_VALOR", procedimientos::kMoneda},
      {"AIM_IMPUTACION", db::adVarChar},
      {"AIM_IMPUTACIONCOMPRA", db::adVarChar},
      {"OPERACION", db::adVarChar},
      {"TRA_IDENTIFICACION", db::adInteger},
      {"UEN", db::adSmallInt},
      {"USUARIO", db::adVarChar},
      {"TABLA", db::adVarChar},
      {"SUBSISTEMA", db::adVarChar},
      {"INFORMACION", db::adVarChar},
      {"CONTROL", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         const std::string op = c.arg(7).toText();
         // Ordered as the markers in `donde`: tax, rubro, subrubro, article. That differs from the
         // order of the declared arguments, where the article is 1. The update and the delete
         // share both.
         const db::Params clave = {c.arg(0), c.arg(2), c.arg(3), c.arg(1)};
         const std::string donde =
             " WHERE AIM_IMPUESTO = ? AND AIM_RUBRO = ? AND AIM_SUBRUBRO = ? AND AIM_ARTICULO = ?";
         // substr(3) drops the leading "El ", giving "El impuesto 1 de artículo FE-2". The cut
         // falls before the accented letter, so no UTF-8 character is split.
         const std::string que = "El impuesto " + c.arg(0).toText() + " de " + articulo(c, 2, 1).substr(3);
         if (op == "A") {
             try {
                 conn.execute(
                     "INSERT INTO ARTICULOSIMPUESTOS (AIM_IMPUESTO, AIM_RUBRO, AIM_SUBRUBRO, AIM_ARTICULO, "
                     "AIM_VALOR, AIM_IMPUTACION, AIM_IMPUTACIONCOMPRA, TRA_OPERACION, TRA_IDENTIFICACION, "
                     "TRA_SUCURSAL) VALUES (?, ?, ?, ?, ?, ?, ?, 'A', 0, ?)",
                     {c.arg(0), c.arg(2), c.arg(3), c.arg(1), c.arg(4), c.arg(5), c.arg(6), c.arg(9)});
             } catch (const db::Error& e) {
                 // Only a duplicate key becomes "ya existe."; other errors pass through unchanged.
                 if (!e.isUniqueViolation()) throw;
                 throw db::ProcedureRefusal(db::ErrorKind::UniqueViolation, que + " ya existe.");
             }
         } else if (op == "M") {
             // The SET values come first and the key is appended after them, matching the markers
             // from left to right.
             db::Params p = {c.arg(4), c.arg(5), c.arg(6), c.arg(9)};
             p.insert(p.end(), clave.begin(), clave.end());
             exigirFila(conn.execute("UPDATE ARTICULOSIMPUESTOS SET AIM_VALOR = ?, AIM_IMPUTACION = ?, "
                                     "AIM_IMPUTACIONCOMPRA = ?, TRA_OPERACION = 'M', TRA_SUCURSAL = ?" +
                                         donde,
                                     p),
                        que);
         } else if (op == "B") {
             exigirFila(conn.execute("DELETE FROM ARTICULOSIMPUESTOS" + donde, clave), que);
         } else {
             // The comparison is exact, so a lowercase "a" ends here too. Nothing has been written
             // at this point.
             throw db::ProcedureRefusal(db::ErrorKind::General, "Operación desconocida: " + op);
         }
         // Reached only when the change above succeeded, since a missing row, a duplicate or an
         // unknown operation has already thrown. The audit row goes through the same connection
         // and takes its time from this program's clock, not from the caller.
         conn.execute(
             "INSERT INTO AUDITORIA (AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_FECHA, AUD_TABLA, "
             "AUD_OPERACION, AUD_SUBSISTEMA, AUD_SUCURSAL, AUD_ASIENTO, TRA_OPERACION) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, 'A')",
             {c.arg(9), c.arg(10), db::Value(cortar(c.arg(13).toText(), 50)), db::Value(db::DateTime::now()),
              c.arg(11), c.arg(7), c.arg(12)});
         // Returns the article number, argument 1, and not the tax code.
         c.setReturn(exito(c.arg(1).toInt32()));
     }}};

// ---- Master-plan levels of an own-farm concept ------------------------------------------------------

const std::vector<db::Parameter> kClaveNiveles = {
    {"AN1_RUBRO", db::adVarChar}, {"AN1_SUBRUBRO", db::adVarChar}, {"AN1_ARTICULO", db::adInteger}};

// Fixes the positions the insert and the update use: key in 0 to 2, levels in 3 to 6, UEN in 7. It
// copies kClaveNiveles while the registrations below are being initialised, so that vector must
// stay defined above them.
std::vector<db::Parameter> conNiveles() {
    std::vector<db::Parameter> p = kClaveNiveles;
    for (const char* n : {"AN1_NIVEL0", "AN1_NIVEL1", "AN1_NIVEL2", "AN1_NIVEL3"})
        p.push_back({n, db::adSmallInt});
    p.push_back({"UEN", db::adSmallInt});
    return p;
}

const db::Registration kAltaNiveles{
    {"Alta_EP1ArticulosNiveles", conNiveles(), db::adVarChar, [](db::ProcedureCall& c) {
         // Columns follow the declared order, so arguments 0 to 7 are bound straight through. A
         // duplicate key is not translated and surfaces as the database error.
         c.connection().execute(
             "INSERT INTO EP1ARTICULOSNIVELES (AN1_RUBRO, AN1_SUBRUBRO, AN1_ARTICULO, AN1_NIVEL0, "
             "AN1_NIVEL1, "
             "AN1_NIVEL2, AN1_NIVEL3, TRA_SUCURSAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), c.arg(5), c.arg(6), c.arg(7)});
         c.setReturn(exito(c.arg(2).toInt32()));
     }}};

const db::Registration kModiNiveles{
    {"Modi_EP1ArticulosNiveles", conNiveles(), db::adVarChar, [](db::ProcedureCall& c) {
         // Levels and UEN are bound before the key because SET precedes WHERE, hence the order 3
         // to 7 and then 0 to 2.
         exigirFila(c.connection().execute(
                        "UPDATE EP1ARTICULOSNIVELES SET AN1_NIVEL0 = ?, AN1_NIVEL1 = ?, AN1_NIVEL2 = ?, "
                        "AN1_NIVEL3 = ?, TRA_SUCURSAL = ? WHERE AN1_RUBRO = ? AND AN1_SUBRUBRO = ? AND "
                        "AN1_ARTICULO = ?",
                        {c.arg(3), c.arg(4), c.arg(5), c.arg(6), c.arg(7), c.arg(0), c.arg(1), c.arg(2)}),
                    "Los niveles del concepto " + c.arg(0).toText() + "-" + c.arg(2).toText());
         c.setReturn(exito(c.arg(2).toInt32()));
     }}};

// A concept without levels has nothing to delete: its deletion goes on.
const db::Registration kBajaNiveles{
    {"Baja_EP1ArticulosNiveles",
     [] {
         // Built by a lambda called on the spot: the key plus UEN, without the four levels that
         // conNiveles() would add.
         std::vector<db::Parameter> p = kClaveNiveles;
         p.push_back({"UEN", db::adSmallInt});
         return p;
     }(),
     db::adVarChar,
     [](db::ProcedureCall& c) {
         // The row count is dropped on purpose, unlike in the update above, so zero deleted rows
         // still return the success value.
         c.connection().execute(
             "DELETE FROM EP1ARTICULOSNIVELES WHERE AN1_RUBRO = ? AND AN1_SUBRUBRO = ? AND AN1_ARTICULO = ?",
             {c.arg(0), c.arg(1), c.arg(2)});
         c.setReturn(exito(c.arg(2).toInt32()));
     }}};

}  // namespace
