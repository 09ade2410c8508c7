// The own farms' budget entries (EP1PRESUPUESTO): Alta_, Modi_ and Baja_EP1Presupuesto. An entry
// already there is not added twice, and a change or deletion of an entry that is not there fails the
// save instead of passing for done.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <string>
#include <vector>

namespace {

// The ten placeholders stand in the order of clave() and valoresClave(); a change to one of the
// three has to be made in all. Each statement below finds its entry by this full key.
constexpr const char* kClave =
    "PR1_CUENTAUEN = ? AND PR1_CUENTAMAE = ? AND PR1_SUBCUENTA = ? AND PR1_NIVEL0 = ? AND PR1_NIVEL1 = ? AND "
    "PR1_NIVEL2 = ? AND PR1_NIVEL3 = ? AND PR1_RUBRO = ? AND PR1_SUBRUBRO = ? AND PR1_ARTICULO = ?";

// The key in call order; the modification takes the subaccount as an int.
std::vector<db::Parameter> clave(int tipoSubcuenta) {
    return {{"CUENTAUEN", db::adSmallInt}, {"CUENTAMAE", db::adInteger}, {"SUBCUENTA", tipoSubcuenta},
            {"NIVEL0", db::adSmallInt},    {"NIVEL1", db::adSmallInt},   {"NIVEL2", db::adSmallInt},
            {"NIVEL3", db::adSmallInt},    {"RUBRO", db::adVarChar},     {"SUBRUBRO", db::adVarChar},
            {"ARTICULO", db::adInteger}};
}

// The amounts follow the key: CANTIDAD is argument 10, IMPORTE 11 and UEN 12. The UEN is what both
// writing statements store in TRA_SUCURSAL.
std::vector<db::Parameter> conImportes(int tipoSubcuenta) {
    std::vector<db::Parameter> p = clave(tipoSubcuenta);
    p.push_back({"CANTIDAD", db::adDouble});
    p.push_back({"IMPORTE", db::adDouble});
    p.push_back({"UEN", db::adSmallInt});
    return p;
}

// Copies the ten key arguments in the order kClave expects them, the same for all three
// procedures.
db::Params valoresClave(const db::ProcedureCall& c) {
    db::Params p;
    for (int i = 0; i < 10; ++i) p.push_back(c.arg(i));
    // The subaccount arrives as a smallint or, in the modification, as an integer; converting it
    // here binds the same type in every statement.
    p[2] = db::Value(c.arg(2).toInt16());
    return p;
}

// Names the entry by account, rubro and article only: 1, 250, "03" and 17 give "1-250/03-17".
// Entries that differ just in subaccount, level or subrubro read alike.
std::string entrada(const db::ProcedureCall& c) {
    return "La entrada del Master Plan " + c.arg(0).toText() + "-" + c.arg(1).toText() + "/" +
           c.arg(7).toText() + "-" + c.arg(9).toText();
}

// A result already at its end on opening means that no row has the key.
bool existe(db::ProcedureCall& c) {
    return !c.connection()
                .query(std::string("SELECT 1 FROM EP1PRESUPUESTO WHERE ") + kClave, valoresClave(c))
                .eof();
}

const db::Registration kAlta{
    {"Alta_EP1Presupuesto", conImportes(db::adSmallInt), db::adInteger, [](db::ProcedureCall& c) {
         // Checked before the insert, so a duplicate is refused with a message that names the
         // entry, and nothing is written.
         if (existe(c))
             throw db::ProcedureRefusal(db::ErrorKind::UniqueViolation, entrada(c) + " ya existe.");
         db::Params p = valoresClave(c);
         p.push_back(c.arg(10));
         p.push_back(c.arg(11));
         p.push_back(c.arg(12));
         c.connection().execute(
             "INSERT INTO EP1PRESUPUESTO (PR1_CUENTAUEN, PR1_CUENTAMAE, PR1_SUBCUENTA, PR1_NIVEL0, "
             "PR1_NIVEL1, "
             "PR1_NIVEL2, PR1_NIVEL3, PR1_RUBRO, PR1_SUBRUBRO, PR1_ARTICULO, PR1_CANTIDAD, PR1_IMPORTE, "
             "TRA_SUCURSAL, TRA_OPERACION) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A')",
             p);
         c.setReturn(db::Value(0));
     }}};

const db::Registration kModi{
    {"Modi_EP1Presupuesto", conImportes(db::adInteger), db::adInteger, [](db::ProcedureCall& c) {
         // The SET placeholders come before those of kClave, so the amounts and the UEN go first
         // and the ten key values after them, thirteen in all.
         db::Params p{c.arg(10), c.arg(11), c.arg(12)};
         for (db::Value& v : valoresClave(c)) p.push_back(std::move(v));
         // No look-up beforehand: a count of 0 from the UPDATE itself tells that the entry is not
         // there.
         if (c.connection().execute(
                 "UPDATE EP1PRESUPUESTO SET PR1_CANTIDAD = ?, PR1_IMPORTE = ?, TRA_SUCURSAL = "
                 "?, TRA_OPERACION = 'M' WHERE " +
                     std::string(kClave),
                 p) == 0)
             throw db::ProcedureRefusal(db::ErrorKind::NotFound, entrada(c) + " no existe.");
         c.setReturn(db::Value(0));
     }}};

const db::Registration kBaja{
    {"Baja_EP1Presupuesto",
     [] {
         // The deletion takes the key and the UEN but no amounts, so its UEN is argument 10, not
         // 12 as in the other two calls. The lambda runs once, when the registration is built.
         std::vector<db::Parameter> p = clave(db::adSmallInt);
         p.push_back({"UEN", db::adSmallInt});
         return p;
     }(),
     db::adInteger,
     [](db::ProcedureCall& c) {
         // Only the key is bound; the UEN has no column to go to once the row is deleted.
         if (c.connection().execute(std::string("DELETE FROM EP1PRESUPUESTO WHERE ") + kClave,
                                    valoresClave(c)) == 0)
             throw db::ProcedureRefusal(db::ErrorKind::NotFound, entrada(c) + " no existe.");
         c.setReturn(db::Value(0));
     }}};

}  // namespace
