// The customer-grain agreement's writers (Alta_/Modi_/Baja_ConveniosClienteCereal, RDO protocol: "1"
// and the grain for success). One row of CONVENIOSCLIENTECEREAL per producer key, grain and campaign;
// the 42 terms arrive in the form's order, the flags as -1/0 and kept as 1/0, the storage date as
// "yyyymmdd" text (empty for none, kept as null), the percentage to settle as text. A change or a
// deletion of a row that is not there fails the save instead of passing for done; an add of a stored
// key fails on the key.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// How an argument becomes its column's value.
enum class Clase { Tal, Bandera, Fecha, CodigoTexto, NumeroTexto };

// Ties a call argument to its column: the type the call declares and the conversion applied before
// storing. The two can differ, as with a code declared as a small integer but stored as text.
struct ArgConvenio {
    std::string columna;
    int tipo;
    Clase clase = Clase::Tal;
};

constexpr int kEntero = db::adSmallInt;
constexpr int kDoble = db::adDouble;

// The humidities, the paritarias tariff and the six services of one side, in the call's order.
void lado(std::vector<ArgConvenio>& a, const std::string& sufijo) {
    // Fourteen names per side, to which the prefix and the suffix are added: "TARIFASECADO" with
    // "CLI" becomes CCC_TARIFASECADOCLI. Their order is the order of the arguments, so moving one
    // would store values under the wrong column.
    const char* const columnas[] = {"HUMEDADINFERIOR",    "HUMEDADSUPERIOR",     "TARIFAPARITARIAS",
                                    "TARIFASECADO",       "PARITARIASSECADO",    "TARIFAEXESO",
                                    "TARIFAZARANDEO",     "PARITARIASZARANDEO",  "TARIFAFUMIGADO",
                                    "PARITARIASFUMIGADO", "TARIFAMEZCLA",        "PARITARIASMEZCLA",
                                    "TARIFAALMACENAJE",   "PARITARIASALMACENAJE"};
    for (const char* c : columnas) {
        // Only names that begin with PARITARIAS are flags. TARIFAPARITARIAS contains the word
        // further on, so it stays a number.
        const bool bandera = std::string(c).rfind("PARITARIAS", 0) == 0;
        a.push_back({"CCC_" + std::string(c) + sufijo, bandera ? db::adBoolean : kDoble,
                     bandera ? Clase::Bandera : Clase::Tal});
    }
}

// The single table behind the parameter lists and the SQL of the add and the change. It is built
// on first use, so the registrations below can call it during static initialisation.
const std::vector<ArgConvenio>& kArgumentos() {
    static const std::vector<ArgConvenio> a = [] {
        std::vector<ArgConvenio> v = {{"CCC_UENPRODUCTOR", kEntero},
                                      {"CCC_CODIGOPRODUCTOR", db::adInteger},
                                      {"CCC_CEREAL", kEntero},
                                      {"CCC_CAMPANIA", kEntero},
                                      {"CCC_COMISIONCOMPRA", kDoble},
                                      {"CCC_PORCTARIFAFLETECORTO", kDoble},
                                      {"CCC_CODIGOTARIFAFLETECORTO", kEntero, Clase::CodigoTexto},
                                      {"CCC_PORCTARIFAFLETEDESTINO", kDoble},
                                      {"CCC_CODIGOTARIFAFLETEDESTINO", kEntero, Clase::CodigoTexto},
                                      {"CCC_VOLATILIDAD", kDoble},
                                      {"CCC_FECHAALMACENAJEDESDE", db::adVarChar, Clase::Fecha},
                                      {"CCC_DIASLIBRESALMACENAJE", kEntero}};
        // The 12 arguments above take indexes 0 to 11, the CLI side 12 to 25 and the INT side 26
        // to 39; the last two are 40 and 41.
        lado(v, "CLI");
        lado(v, "INT");
        v.push_back({"CCC_MONEDASERVICIOS", db::adInteger});
        v.push_back({"CCC_PORCENTAJEALIQUIDAR", db::adVarChar, Clase::NumeroTexto});
        return v;
    }();
    return a;
}

// Must equal the size of kArgumentos (12 + 14 + 14 + 2). It bounds the loops over the terms and is
// also the index of OPERACION, the first argument after them.
constexpr int kTerminos = 42;

// Converts one argument by its Clase; whatever has no special rule is returned as it came, null
// included.
db::Value valor(const ArgConvenio& a, const db::Value& v) {
    switch (a.clase) {
        case Clase::Bandera:
            return db::Value(std::int16_t(!v.isNull() && v.toBool() ? 1 : 0));
        case Clase::Fecha: {
            if (v.isNull()) return db::Value();
            const std::optional<db::DateTime> d = db::DateTime::parse(v.toText());
            // A date that does not parse is stored as null, which is also how an empty text ends
            // up as null.
            return d ? db::Value(*d) : db::Value();
        }
        case Clase::CodigoTexto:
            // The code arrives as a number and is kept as its decimal text, so 7 becomes "7". Null
            // stays null and does not turn into "0".
            return v.isNull() ? db::Value() : db::Value(std::to_string(v.toInt32Or(0)));
        case Clase::NumeroTexto: {
            const std::string t = v.isNull() ? std::string() : v.toText();
            // An absent percentage is stored as 0, not as null. Otherwise strtod reads the number
            // at the start of the text, with the decimal separator of the current C locale.
            return db::Value(t.empty() ? 0.0 : std::strtod(t.c_str(), nullptr));
        }
        case Clase::Tal:
            break;
    }
    return v;
}

// The identification exists only in the add and stands before UEN, so UEN is argument 44 there and
// 43 in the change.
std::vector<db::Parameter> parametros(bool identificacion) {
    std::vector<db::Parameter> p;
    for (const ArgConvenio& a : kArgumentos()) p.push_back({a.columna, a.tipo});
    p.push_back({"OPERACION", db::adVarChar});
    if (identificacion) p.push_back({"TRA_IDENTIFICACION", db::adInteger});
    p.push_back({"UEN", db::adSmallInt});
    p.push_back({"CONTROL", db::adSmallInt});
    return p;
}

// The success text is "1" and the grain padded to eight digits: grain 15 gives "100000015". A null
// grain counts as 0.
db::Value exito(const db::Value& cereal) {
    char texto[24];
    std::snprintf(texto, sizeof texto, "1%08d", cereal.toInt32Or(0));
    return db::Value(std::string(texto));
}

// Shared by the change and the delete. Its four placeholders take the key in the order of
// arguments 0 to 3.
const char* const kClave =
    "CCC_UENPRODUCTOR = ? AND CCC_CODIGOPRODUCTOR = ? AND CCC_CEREAL = ? AND CCC_CAMPANIA = ?";

// The key is unique per agreement, so zero affected rows means that there was no such agreement to
// change or delete.
void exigirFila(std::int64_t filas) {
    if (filas == 0)
        throw db::ProcedureRefusal(db::ErrorKind::NotFound, "El convenio cliente-cereal-campaña no existe.");
}

const db::Registration kAltaConvenios{
    {"Alta_ConveniosClienteCereal", parametros(true), db::adVarChar, [](db::ProcedureCall& c) {
         std::string columnas, marcas;
         db::Params valores;
         for (int i = 0; i < kTerminos; ++i) {
             const ArgConvenio& a = kArgumentos()[static_cast<std::size_t>(i)];
             columnas += a.columna + ", ";
             marcas += "?, ";
             valores.push_back(valor(a, c.arg(i)));
         }
         // Operation, identification and UEN follow the 42 terms, in the order of the three TRA_
         // columns closing the list; UEN is stored as TRA_SUCURSAL. CONTROL is not stored.
         valores.insert(valores.end(), {c.arg(kTerminos), c.arg(kTerminos + 1), c.arg(kTerminos + 2)});
         c.connection().execute("INSERT INTO CONVENIOSCLIENTECEREAL (" + columnas +
                                    "TRA_OPERACION, TRA_IDENTIFICACION, TRA_SUCURSAL) VALUES (" + marcas +
                                    "?, ?, ?)",
                                valores);
         c.setReturn(exito(c.arg(2)));
     }}};

const db::Registration kModiConvenios{
    {"Modi_ConveniosClienteCereal", parametros(false), db::adVarChar, [](db::ProcedureCall& c) {
         std::string columnas;
         db::Params valores;
         // Starts at 4 because the first four terms are the key: a change cannot move an agreement
         // to another producer, grain or campaign.
         for (int i = 4; i < kTerminos; ++i) {
             const ArgConvenio& a = kArgumentos()[static_cast<std::size_t>(i)];
             columnas += a.columna + " = ?, ";
             valores.push_back(valor(a, c.arg(i)));
         }
         // Values must follow the placeholders: 38 terms, then operation and UEN, then the four
         // key values for WHERE, 44 in all. TRA_IDENTIFICACION is not in the statement, so it
         // keeps the value from the add.
         valores.insert(valores.end(), {c.arg(kTerminos), c.arg(kTerminos + 1)});
         for (int i = 0; i < 4; ++i) valores.push_back(c.arg(i));
         exigirFila(c.connection().execute("UPDATE CONVENIOSCLIENTECEREAL SET " + columnas +
                                               "TRA_OPERACION = ?, TRA_SUCURSAL = ? WHERE " + kClave,
                                           valores));
         c.setReturn(exito(c.arg(2)));
     }}};

const db::Registration kBajaConvenios{
    {"Baja_ConveniosClienteCereal",
     {{"CCC_UENPRODUCTOR", kEntero},
      {"CCC_CODIGOPRODUCTOR", db::adInteger},
      {"CCC_CEREAL", kEntero},
      {"CCC_CAMPANIA", kEntero},
      {"OPERACION", db::adVarChar},
      {"UEN", db::adSmallInt},
      {"CONTROL", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         // Only the four key arguments are used; the operation, UEN and CONTROL are accepted
         // without taking part in the delete.
         exigirFila(c.connection().execute(std::string("DELETE FROM CONVENIOSCLIENTECEREAL WHERE ") + kClave,
                                           {c.arg(0), c.arg(1), c.arg(2), c.arg(3)}));
         c.setReturn(exito(c.arg(2)));
     }}};

}  // namespace
