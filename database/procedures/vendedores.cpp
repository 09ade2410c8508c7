// Sellers, advisers and account managers (MAESTROVENDEDORES): the add or change of one row, which
// writes its own audit row.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"
#include "platform/os/Text.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

db::Value textoONulo(const db::Value& v) {
    return v.isNull() || v.toText().empty() ? db::Value() : v;
}

// A new row takes the next number of its UEN value, under the numbering's lock: a second station
// adding at once waits for the first's save and takes the number after it. A number stored otherwise
// meanwhile is refused by the table's key, and the save fails with a message that says so.
std::int32_t alta(db::Connection& conn, db::ProcedureCall& c) {
    procedimientos::bloquearNumeracion(conn, "MAESTROVENDEDORES", {c.arg(0)});
    const db::Value max = conn.scalar(
        "SELECT MAX(VEN_CODIGOVENDEDOR) FROM MAESTROVENDEDORES WHERE VEN_UENVENDEDOR = ?", {c.arg(0)});
    const std::int32_t codigo = (max.isNull() ? 0 : max.toInt32()) + 1;
    try {
        conn.execute(
            "INSERT INTO MAESTROVENDEDORES (VEN_UENVENDEDOR, VEN_CODIGOVENDEDOR, VEN_NOMBRE, "
            "VEN_RAZONSOCIAL, "
            "VEN_DOMICILIO, VEN_POSTAL, VEN_TELEFONO, VEN_CELULAR, VEN_EMAIL, TRA_IDENTIFICACION) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {c.arg(0), db::Value(codigo), c.arg(2), c.arg(2), textoONulo(c.arg(3)), c.arg(4),
             textoONulo(c.arg(5)), textoONulo(c.arg(6)), textoONulo(c.arg(7)), c.arg(9)});
    } catch (const db::Error& e) {
        if (!e.isUniqueViolation()) throw;
        throw db::ProcedureRefusal(db::ErrorKind::UniqueViolation, "Otro usuario dio de alta el código " +
                                                                       std::to_string(codigo) +
                                                                       " de la U.E.N. " + c.arg(0).toText() +
                                                                       " al mismo tiempo. Vuelva a grabar.");
    }
    return codigo;
}

void modificacion(db::Connection& conn, db::ProcedureCall& c) {
    const std::int64_t filas = conn.execute(
        "UPDATE MAESTROVENDEDORES SET VEN_NOMBRE = ?, VEN_RAZONSOCIAL = ?, VEN_DOMICILIO = ?, VEN_POSTAL = "
        "?, "
        "VEN_TELEFONO = ?, VEN_CELULAR = ?, VEN_EMAIL = ? WHERE VEN_UENVENDEDOR = ? AND VEN_CODIGOVENDEDOR = "
        "?",
        {c.arg(2), c.arg(2), textoONulo(c.arg(3)), c.arg(4), textoONulo(c.arg(5)), textoONulo(c.arg(6)),
         textoONulo(c.arg(7)), c.arg(0), c.arg(1)});
    if (filas == 0)
        throw db::ProcedureRefusal(
            db::ErrorKind::NotFound,
            "El código " + c.arg(1).toText() + " de la U.E.N. " + c.arg(0).toText() + " no existe.");
}

// Mode "A" or "M"; returns "1" and the new or kept code in eight digits.
const db::Registration kNoveMaestroVendedores{
    {"NOVE_MAESTROVENDEDORES",
     {{"VEN_UENVENDEDOR", db::adSmallInt},
      {"VEN_CODIGOVENDEDOR", db::adInteger},
      {"VEN_RAZONSOCIAL", db::adVarChar},
      {"VEN_DOMICILIO", db::adVarChar},
      {"VEN_POSTAL", db::adSmallInt},
      {"VEN_TELEFONO", db::adVarChar},
      {"VEN_CELULAR", db::adVarChar},
      {"VEN_EMAIL", db::adVarChar},
      {"OPERACION", db::adVarChar},
      {"TRA_IDENTIFICACION", db::adInteger},
      {"UEN", db::adSmallInt},
      {"USUARIO", db::adVarChar},
      {"TABLA", db::adVarChar},
      {"SUBSISTEMA", db::adVarChar},
      {"CONTROL", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         const std::string op = c.arg(8).toText();
         std::int32_t codigo = c.arg(1).isNull() ? 0 : c.arg(1).toInt32();
         if (op == "A")
             codigo = alta(conn, c);
         else if (op == "M")
             modificacion(conn, c);
         else
             throw db::ProcedureRefusal(db::ErrorKind::General, "Operación desconocida: " + op);
         std::string informacion = c.arg(0).toText() + " " + std::to_string(codigo) + " " + c.arg(2).toText();
         // The audit column keeps 50 characters; a cut never splits a character.
         informacion.resize(os::utf8Prefix(informacion, 50).size());
         conn.execute(
             "INSERT INTO AUDITORIA (AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_FECHA, AUD_TABLA, "
             "AUD_OPERACION, "
             "AUD_SUBSISTEMA, AUD_SUCURSAL, AUD_ASIENTO, TRA_OPERACION) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, "
             "'A')",
             {c.arg(10).isNull() ? db::Value(std::int16_t{0}) : c.arg(10), c.arg(11), db::Value(informacion),
              db::Value(db::DateTime::now()), textoONulo(c.arg(12)), c.arg(8), c.arg(13)});
         char texto[16];
         std::snprintf(texto, sizeof texto, "1%08d", static_cast<int>(codigo));
         c.setReturn(db::Value(std::string(texto)));
     }}};

}  // namespace
