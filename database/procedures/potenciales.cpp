// Potential customers (POTENCIALESCLIENTES) and their zone and segment (ESTABLECIMIENTOSCAMPANIA).
// They run on the caller's connection, inside the caller's save.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using procedimientos::fecha;

// The 21 stored values in the order of the insert's and the update's arguments; dates as text.
struct ArgumentoPotencial {
    const char* columna;
    int tipo;
    bool esFecha = false;
};

const std::vector<ArgumentoPotencial>& argumentosPotencial() {
    static const std::vector<ArgumentoPotencial> a = {
        {"PCL_UENCLIENTEPOTENCIAL", db::adSmallInt},
        {"PCL_CODIGOCLIENTEPOTENCIAL", db::adInteger},
        {"PCL_RAZONSOCIAL", db::adVarChar},
        {"PCL_CALLE", db::adVarChar},
        {"PCL_NUMERO", db::adInteger},
        {"PCL_BLOQUE", db::adVarChar},
        {"PCL_PISO", db::adVarChar},
        {"PCL_DEPTO", db::adVarChar},
        {"PCL_CODIGOPOSTAL", db::adSmallInt},
        {"PCL_TELEFONO", db::adVarChar},
        {"PCL_CELULAR", db::adVarChar},
        {"PCL_EMAIL", db::adVarChar},
        {"PCL_UENVENDEDOR", db::adSmallInt},
        {"PCL_CODIGOVENDEDOR", db::adInteger},
        {"PCL_PUNTAJE", db::adInteger},
        {"PCL_FECHANACIMIENTO", db::adVarChar, true},
        {"PCL_NOMBRECONYUGE", db::adVarChar},
        {"PCL_FECHANACIMCONYUGE", db::adVarChar, true},
        {"PCL_EXCLUSIVO", db::adVarChar},
        {"PCL_REPRESENTANTE", db::adVarChar},
        {"PCL_CODIGOASESOR", db::adInteger},
    };
    return a;
}

// The declared parameters: the columns, the operation letter and the installation's UEN.
std::vector<db::Parameter> parametrosPotencial() {
    std::vector<db::Parameter> p;
    for (const ArgumentoPotencial& a : argumentosPotencial()) p.push_back({a.columna, a.tipo});
    p.push_back({"MODO", db::adVarChar});
    p.push_back({"SUCURSAL", db::adInteger});
    return p;
}

db::Params valoresPotencial(db::ProcedureCall& c) {
    db::Params v;
    const auto& args = argumentosPotencial();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const db::Value& x = c.arg(static_cast<int>(i));
        v.push_back(args[i].esFecha ? fecha(x) : x);
    }
    return v;
}

db::Value sucursal(db::ProcedureCall& c) {
    return db::Value::ofAdo(db::adSmallInt, c.arg("SUCURSAL"));
}

std::string clave(const db::Value& uen, const db::Value& codigo) {
    char t[32];
    std::snprintf(t, sizeof t, "%02d-%06d", uen.isNull() ? 0 : uen.toInt32(),
                  codigo.isNull() ? 0 : codigo.toInt32());
    return t;
}

void exigirFila(std::int64_t filas, const std::string& mensaje) {
    if (filas <= 0) throw db::ProcedureRefusal(db::ErrorKind::NotFound, mensaje);
}

// The next code of a UEN from the account counter, so that a potential customer's code is never an
// account's code of another party and the account opened for it can take the same key: the UEN's
// NUMERADOR_CUENTAS (its value + 1, within SUN_TOPE) or, without one holding a value, row 1 of
// NUMERADORES (its value, the row keeping the next). The counter's row stays locked until the save
// ends, and a rollback gives the number back. No number refuses: no row is written with code 0.
std::int32_t NumerarPotencial(db::Connection& cn, const db::Value& uen) {
    const db::Params sucursalNum{uen};
    if (cn.execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = SUN_VALOR + 1 WHERE SUN_CODIGO = ? AND "
                   "SUN_NUMERADOR = 'NUMERADOR_CUENTAS' AND SUN_VALOR IS NOT NULL",
                   sucursalNum) > 0) {
        db::RecordSet rs = cn.query(
            "SELECT SUN_VALOR, SUN_TOPE FROM IESUCURSALESNUM WHERE SUN_CODIGO = ? AND SUN_NUMERADOR = "
            "'NUMERADOR_CUENTAS'",
            sucursalNum);
        const std::int32_t n = rs[0].toInt32();
        if (!rs[1].isNull() && rs[1].toInt32() < n)
            throw db::ProcedureRefusal(db::ErrorKind::General,
                                       "El Numerador NUMERADOR_CUENTAS supera el límite asignado.");
        if (n > 0) return n;
    } else {
        const db::Value n = cn.scalar("SELECT NUM_PROXIMACUENTA FROM NUMERADORES WHERE NUM_CODIGO = 1");
        if (!n.isNull() && n.toInt32() > 0) {
            cn.execute(
                "UPDATE NUMERADORES SET NUM_PROXIMACUENTA = NUM_PROXIMACUENTA + 1 WHERE NUM_CODIGO = 1");
            return n.toInt32();
        }
    }
    throw db::ProcedureRefusal(db::ErrorKind::General,
                               "El numerador de cuentas no dio un número para el Potencial Cliente.");
}

// Insert, stamped "A"; code 0 is numbered from the account counter.
const db::Registration kAltaPotencialesClientes{
    {"Alta_PotencialesClientes", parametrosPotencial(), db::adInteger, [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         db::Params v = valoresPotencial(c);
         if (v[1].isNull() || v[1].toInt32() == 0) v[1] = db::Value(NumerarPotencial(cn, v[0]));
         std::string lista, marcas;
         for (const ArgumentoPotencial& a : argumentosPotencial()) {
             lista += std::string(a.columna) + ", ";
             marcas += "?, ";
         }
         v.push_back(sucursal(c));
         cn.execute("INSERT INTO POTENCIALESCLIENTES (" + lista + "TRA_SUCURSAL, TRA_OPERACION) VALUES (" +
                        marcas + "?, 'A')",
                    v);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Update of the row with that key (the key never changes), stamped "M".
const db::Registration kModiPotencialesClientes{
    {"Modi_PotencialesClientes", parametrosPotencial(), db::adInteger, [](db::ProcedureCall& c) {
         db::Params v = valoresPotencial(c);
         std::string asignaciones;
         db::Params p;
         const auto& args = argumentosPotencial();
         for (std::size_t i = 2; i < args.size(); ++i) {
             asignaciones += std::string(args[i].columna) + " = ?, ";
             p.push_back(v[i]);
         }
         p.push_back(sucursal(c));
         p.push_back(v[0]);
         p.push_back(v[1]);
         exigirFila(
             c.connection().execute("UPDATE POTENCIALESCLIENTES SET " + asignaciones +
                                        "TRA_SUCURSAL = ?, TRA_OPERACION = 'M' WHERE "
                                        "PCL_UENCLIENTEPOTENCIAL = ? AND PCL_CODIGOCLIENTEPOTENCIAL = ?",
                                    p),
             "El Potencial Cliente " + clave(v[0], v[1]) + " no existe.");
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Delete: the row goes, with its zone and segment (they would name nobody).
const db::Registration kBajaPotencialesClientes{
    {"Baja_PotencialesClientes",
     {{"PCL_UENCLIENTEPOTENCIAL", db::adSmallInt},
      {"PCL_CODIGOCLIENTEPOTENCIAL", db::adInteger},
      {"SUCURSAL", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         const db::Params k{c.arg(0), c.arg(1)};
         exigirFila(
             c.connection().execute("DELETE FROM POTENCIALESCLIENTES WHERE PCL_UENCLIENTEPOTENCIAL = ? "
                                    "AND PCL_CODIGOCLIENTEPOTENCIAL = ?",
                                    k),
             "El Potencial Cliente " + clave(c.arg(0), c.arg(1)) + " no existe.");
         c.connection().execute(
             "DELETE FROM ESTABLECIMIENTOSCAMPANIA WHERE CEC_UENPOTENCIALCLIENTE = ? AND "
             "CEC_CODIGOPOTENCIALCLIENTE = ?",
             k);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// A code sent as text ("12"); anything that is not a whole number refuses.
db::Value codigoDeTexto(const db::Value& v) {
    if (v.isNull()) throw db::ProcedureRefusal(db::ErrorKind::General, "Falta la zona o el segmento.");
    const std::string t = v.toText();
    std::size_t fin = 0;
    long n = 0;
    try {
        n = std::stol(t, &fin);
    } catch (const std::exception&) {
        fin = 0;
    }
    if (fin == 0 || t.find_first_not_of(' ', fin) != std::string::npos)
        throw db::ProcedureRefusal(db::ErrorKind::General, "Zona o segmento inválido: " + t);
    return db::Value(static_cast<std::int32_t>(n));
}

// The zone and segment of a potential customer (text codes), stamped "A".
const db::Registration kAltaEstablecimientosCampania{
    {"Alta_EstablecimientosCampania",
     {{"CEC_UENPOTENCIALCLIENTE", db::adSmallInt},
      {"CEC_CODIGOPOTENCIALCLIENTE", db::adInteger},
      {"CEC_ESTABLECIMIENTO", db::adVarChar},
      {"CEC_CAMPANIA", db::adVarChar},
      {"CEC_SUPERFICIE", db::adInteger},
      {"SUCURSAL", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         c.connection().execute(
             "INSERT INTO ESTABLECIMIENTOSCAMPANIA (CEC_UENPOTENCIALCLIENTE, CEC_CODIGOPOTENCIALCLIENTE, "
             "CEC_ESTABLECIMIENTO, CEC_CAMPANIA, CEC_SUPERFICIE, TRA_SUCURSAL, TRA_OPERACION) VALUES (?, ?, "
             "?, ?, "
             "?, ?, 'A')",
             {c.arg(0), c.arg(1), codigoDeTexto(c.arg(2)), codigoDeTexto(c.arg(3)), c.arg(4), sucursal(c)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The pair as it was loaded; a pair that is not there refuses (the change would pass for done).
const db::Registration kBajaEstablecimientosCampania{
    {"Baja_EstablecimientosCampania",
     {{"CEC_UENPOTENCIALCLIENTE", db::adSmallInt},
      {"CEC_CODIGOPOTENCIALCLIENTE", db::adInteger},
      {"CEC_ESTABLECIMIENTO", db::adVarChar},
      {"CEC_CAMPANIA", db::adVarChar},
      {"SUCURSAL", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         exigirFila(c.connection().execute(
                        "DELETE FROM ESTABLECIMIENTOSCAMPANIA WHERE CEC_UENPOTENCIALCLIENTE = ? AND "
                        "CEC_CODIGOPOTENCIALCLIENTE = ? AND CEC_ESTABLECIMIENTO = ? AND CEC_CAMPANIA = ?",
                        {c.arg(0), c.arg(1), codigoDeTexto(c.arg(2)), codigoDeTexto(c.arg(3))}),
                    "La zona y el segmento de " + clave(c.arg(0), c.arg(1)) + " no existen.");
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
