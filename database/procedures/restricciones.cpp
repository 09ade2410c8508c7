// The user restrictions (SEG_USUARIOSRESTRICCIONES): add, modify and delete one row. Each returns
// "1" and the identification in eight digits, or "2" and a reason number when nothing was written.
#include "database/procedures/Procedures.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* kClave =
    "SUC_UENUSUARIO = ? AND SUC_USUARIO = ? AND SUC_TIPOENTIDAD = ? AND SUC_CAMPO1ENTIDAD = ? AND "
    "SUC_CAMPO2ENTIDAD = ? AND SUC_CAMPO3ENTIDAD = ? AND SUC_CAMPO4ENTIDAD = ?";

// Reasons of a refusal, in the right eight characters of the return text.
constexpr int kYaExiste = 1, kNoExiste = 2, kAmbigua = 3;

// UEN, user, entity type and the four fields: the entity part of the key.
db::Params entidad(db::ProcedureCall& c) {
    return {db::Value(c.arg(0).isNull() ? std::int16_t{0} : c.arg(0).toInt16()),
            db::Value(c.arg(1).toText()),
            db::Value(c.arg(2).toText()),
            db::Value(c.arg(3).toText()),
            db::Value(c.arg(4).toText()),
            db::Value(c.arg(5).toText()),
            db::Value(c.arg(6).toText())};
}

db::Params conOperacion(db::Params p, const db::Value& operacion) {
    p.push_back(db::Value(operacion.toText()));
    return p;
}

void retorno(db::ProcedureCall& c, int estado, long numero) {
    char t[16];
    std::snprintf(t, sizeof t, "%d%08ld", estado, numero);
    c.setReturn(db::Value(std::string(t)));
}

std::int64_t contar(db::Connection& conn, const std::string& donde, const db::Params& p) {
    return conn.scalar("SELECT COUNT(*) FROM SEG_USUARIOSRESTRICCIONES WHERE " + donde, p).toInt32();
}

const std::vector<db::Parameter> kEntidad = {
    {"SUC_UENUSUARIO", db::adSmallInt},   {"SUC_USUARIO", db::adVarChar},
    {"SUC_TIPOENTIDAD", db::adVarChar},   {"SUC_CAMPO1ENTIDAD", db::adVarChar},
    {"SUC_CAMPO2ENTIDAD", db::adVarChar}, {"SUC_CAMPO3ENTIDAD", db::adVarChar},
    {"SUC_CAMPO4ENTIDAD", db::adVarChar}, {"SUC_OPERACION", db::adVarChar}};

std::vector<db::Parameter> parametros(std::initializer_list<db::Parameter> resto) {
    std::vector<db::Parameter> p = kEntidad;
    p.insert(p.end(), resto);
    return p;
}

// A row of the same user, entity and operation is refused.
const db::Registration kAlta{
    {"Alta_SEG_UsuariosRestricciones",
     parametros({{"SUC_INCLUYEEXCLUYE", db::adVarChar},
                 {"TRA_IDENTIFICACION", db::adInteger},
                 {"TRA_OPERACION", db::adVarChar},
                 {"TRA_SUCURSAL", db::adSmallInt},
                 {"CONTROL", db::adSmallInt}}),
     db::adVarChar, [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         db::Params clave = conOperacion(entidad(c), c.arg(7));
         if (contar(conn, std::string(kClave) + " AND SUC_OPERACION = ?", clave) > 0)
             return retorno(c, 2, kYaExiste);
         db::Params fila = clave;
         fila.push_back(db::Value(c.arg(8).toText()));
         fila.push_back(c.arg(9));
         fila.push_back(db::Value(c.arg(10).toText()));
         fila.push_back(c.arg(11));
         conn.execute(
             "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
             "SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD, SUC_CAMPO3ENTIDAD, SUC_CAMPO4ENTIDAD, SUC_OPERACION, "
             "SUC_INCLUYEEXCLUYE, TRA_IDENTIFICACION, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, ?, ?, ?, ?, "
             "?, "
             "?, ?, ?, ?, ?)",
             fila);
         retorno(c, 1, c.arg(9).isNull() ? 0 : c.arg(9).toInt32());
     }}};

// The row of the same entity and operation takes the new inclusion; when the operation itself was
// changed, the entity's only row takes both. Several rows and none of that operation: which one was
// meant cannot be told, and nothing is written.
const db::Registration kModi{
    {"Modi_SEG_UsuariosRestricciones",
     parametros({{"SUC_INCLUYEEXCLUYE", db::adVarChar},
                 {"TRA_OPERACION", db::adVarChar},
                 {"TRA_SUCURSAL", db::adSmallInt},
                 {"CONTROL", db::adSmallInt}}),
     db::adVarChar, [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         db::Params e = entidad(c);
         db::Params valores{db::Value(c.arg(8).toText()), db::Value(c.arg(9).toText()), c.arg(10)};
         db::Params p = valores;
         db::Params clave = conOperacion(e, c.arg(7));
         p.insert(p.end(), clave.begin(), clave.end());
         if (conn.execute("UPDATE SEG_USUARIOSRESTRICCIONES SET SUC_INCLUYEEXCLUYE = ?, TRA_OPERACION = ?, "
                          "TRA_SUCURSAL = ? WHERE " +
                              std::string(kClave) + " AND SUC_OPERACION = ?",
                          p) > 0)
             return retorno(c, 1, 0);
         std::int64_t filas = contar(conn, kClave, e);
         if (filas == 0) return retorno(c, 2, kNoExiste);
         if (filas > 1) return retorno(c, 2, kAmbigua);
         db::Params q{db::Value(c.arg(7).toText())};
         q.insert(q.end(), valores.begin(), valores.end());
         q.insert(q.end(), e.begin(), e.end());
         conn.execute(
             "UPDATE SEG_USUARIOSRESTRICCIONES SET SUC_OPERACION = ?, SUC_INCLUYEEXCLUYE = ?, "
             "TRA_OPERACION = ?, TRA_SUCURSAL = ? WHERE " +
                 std::string(kClave),
             q);
         retorno(c, 1, 0);
     }}};

// Deletes the row of the entity and operation; a row already gone is a failure, not a success.
const db::Registration kBaja{{"Baja_SEG_UsuariosRestricciones",
                              parametros({{"TRA_SUCURSAL", db::adSmallInt}, {"CONTROL", db::adSmallInt}}),
                              db::adVarChar, [](db::ProcedureCall& c) {
                                  db::Params clave = conOperacion(entidad(c), c.arg(7));
                                  if (c.connection().execute("DELETE FROM SEG_USUARIOSRESTRICCIONES WHERE " +
                                                                 std::string(kClave) +
                                                                 " AND SUC_OPERACION = ?",
                                                             clave) == 0)
                                      return retorno(c, 2, kNoExiste);
                                  retorno(c, 1, 0);
                              }}};

}  // namespace
