// Plants, deposits and article categories: the writers of their catalogues. A change or a delete of a
// row that is not there fails the save instead of passing for done.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"
#include "platform/os/Text.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// "1" and the number in eight digits: the save protocol's success.
db::Value exito(std::int32_t numero) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "1%08d", static_cast<int>(numero));
    return db::Value(std::string(texto));
}

void exigirFila(std::int64_t filas, const std::string& que) {
    if (filas == 0) throw db::ProcedureRefusal(db::ErrorKind::NotFound, que + " no existe.");
}

// The first `n` characters of a UTF-8 text (a cut in the middle of a character would be refused).
std::string cortar(const db::Value& v, std::size_t n) {
    return v.isNull() ? std::string() : std::string(os::utf8Prefix(v.toText(), n));
}

std::int16_t entero16(const db::Value& v) {
    return v.isNull() ? std::int16_t{0} : v.toInt16();
}

// ---- plants (RDO protocol: the audit row is the form's)

// The new plant takes the next code of its UEN.
const db::Registration kAltaPlantas{
    {"Alta_Plantas",
     {{"PTA_CODIGOUEN", db::adSmallInt},
      {"PTA_CODIGO", db::adSmallInt},
      {"PTA_DESCRIPCION", db::adVarChar},
      {"PTA_TIPO", db::adVarChar},
      {"PTA_ESTADO", db::adVarChar},
      {"OPERACION", db::adVarChar},
      {"TRA_IDENTIFICACION", db::adInteger},
      {"UEN", db::adSmallInt},
      {"CONTROL", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         procedimientos::bloquearNumeracion(conn, "PLANTAS", {c.arg(0)});
         const db::Value mayor = conn.scalar(
             "SELECT COALESCE(MAX(PTA_CODIGO), 0) FROM PLANTAS WHERE PTA_CODIGOUEN = ?", {c.arg(0)});
         const std::int32_t codigo = mayor.toInt32Or(0) + 1;
         if (codigo > 32767)
             throw db::ProcedureRefusal(db::ErrorKind::General, "No quedan códigos de planta para la UEN.");
         conn.execute(
             "INSERT INTO PLANTAS (PTA_CODIGOUEN, PTA_CODIGO, PTA_DESCRIPCION, PTA_TIPO, PTA_ESTADO) "
             "VALUES (?, ?, ?, ?, ?)",
             {c.arg(0), db::Value(static_cast<std::int16_t>(codigo)), c.arg(2), c.arg(3), c.arg(4)});
         c.setReturn(exito(codigo));
     }}};

const db::Registration kModiPlantas{
    {"Modi_Plantas",
     {{"PTA_CODIGOUEN", db::adSmallInt},
      {"PTA_CODIGO", db::adSmallInt},
      {"PTA_DESCRIPCION", db::adVarChar},
      {"PTA_TIPO", db::adVarChar},
      {"PTA_ESTADO", db::adVarChar},
      {"OPERACION", db::adVarChar},
      {"UEN", db::adSmallInt},
      {"CONTROL", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         exigirFila(
             c.connection().execute("UPDATE PLANTAS SET PTA_DESCRIPCION = ?, PTA_TIPO = ?, PTA_ESTADO = ? "
                                    "WHERE PTA_CODIGOUEN = ? AND PTA_CODIGO = ?",
                                    {c.arg(2), c.arg(3), c.arg(4), c.arg(0), c.arg(1)}),
             "La planta " + c.arg(1).toText());
         c.setReturn(exito(entero16(c.arg(1))));
     }}};

const db::Registration kBajaPlantas{
    {"Baja_Plantas",
     {{"PTA_CODIGOUEN", db::adSmallInt},
      {"PTA_CODIGO", db::adSmallInt},
      {"OPERACION", db::adVarChar},
      {"UEN", db::adSmallInt},
      {"CONTROL", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         exigirFila(conn.execute("DELETE FROM PLANTAS WHERE PTA_CODIGOUEN = ? AND PTA_CODIGO = ?",
                                 {c.arg(0), c.arg(1)}),
                    "La planta " + c.arg(1).toText());
         conn.execute("DELETE FROM PLANTASPRESENTACION WHERE PLP_UENPLANTA = ? AND PLP_CODIGOPLANTA = ?",
                      {c.arg(0), c.arg(1)});
         c.setReturn(exito(entero16(c.arg(1))));
     }}};

// ---- deposits (ADO protocol). The password arrives in its encrypted form and is stored as it came.

const db::Registration kAltaDeposito{
    {"Alta_Deposito",
     {{"DEP_DESCRIPCION", db::adVarChar},
      {"DEP_UEN", db::adSmallInt},
      {"DEP_SUBGLNEMPRESA", db::adVarChar},
      {"DEP_UENDIRECTOS", db::adSmallInt},
      {"DEP_USUARIOSENASA", db::adVarChar},
      {"DEP_CONTRASENIASENASA", db::adVarChar},
      {"DEP_DEPOSITO", db::adSmallInt, db::Direction::InputOutput},
      {"UEN", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         procedimientos::bloquearNumeracion(conn, "DEPOSITOS");
         const std::int32_t codigo =
             conn.scalar("SELECT COALESCE(MAX(DEP_DEPOSITO), 0) FROM DEPOSITOS").toInt32Or(0) + 1;
         if (codigo > 32767)
             throw db::ProcedureRefusal(db::ErrorKind::General, "No quedan códigos de depósito.");
         conn.execute(
             "INSERT INTO DEPOSITOS (DEP_DEPOSITO, DEP_DESCRIPCION, DEP_UEN, dep_subglnempresa, "
             "dep_uendirectos, "
             "dep_usuariosenasa, dep_contraseniasenasa) VALUES (?, ?, ?, ?, ?, ?, ?)",
             {db::Value(static_cast<std::int16_t>(codigo)), c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4),
              c.arg(5)});
         c.setOutput(6, db::Value(static_cast<std::int16_t>(codigo)));
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

const db::Registration kModiDeposito{
    {"Modi_Deposito",
     {{"DEP_DEPOSITO", db::adSmallInt},
      {"DEP_DESCRIPCION", db::adVarChar},
      {"DEP_UEN", db::adSmallInt},
      {"DEP_SUBGLNEMPRESA", db::adVarChar},
      {"DEP_UENDIRECTOS", db::adSmallInt},
      {"DEP_USUARIOSENASA", db::adVarChar},
      {"DEP_CONTRASENIASENASA", db::adVarChar},
      {"UEN", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         exigirFila(c.connection().execute(
                        "UPDATE DEPOSITOS SET DEP_DESCRIPCION = ?, DEP_UEN = ?, dep_subglnempresa = ?, "
                        "dep_uendirectos = ?, dep_usuariosenasa = ?, dep_contraseniasenasa = ? WHERE "
                        "DEP_DEPOSITO = ?",
                        {c.arg(1), c.arg(2), c.arg(3), c.arg(4), c.arg(5), c.arg(6), c.arg(0)}),
                    "El depósito " + c.arg(0).toText());
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

const db::Registration kBajaDeposito{
    {"Baja_Deposito",
     {{"DEP_DEPOSITO", db::adSmallInt}, {"UEN", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         exigirFila(c.connection().execute("DELETE FROM DEPOSITOS WHERE DEP_DEPOSITO = ?", {c.arg(0)}),
                    "El depósito " + c.arg(0).toText());
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// ---- article categories: one call adds, changes or deletes and writes its own audit row.
const db::Registration kNoveRubroArticulo{
    {"nove_rubroarticulo",
     {{"RUB_CODIGO", db::adVarChar},
      {"RUB_DESCRIPCION", db::adVarChar},
      {"RUB_IMPUTACIONCOMPRA", db::adVarChar},
      {"RUB_IMPUTACIONVENTA", db::adVarChar},
      {"OPERACION", db::adVarChar},
      {"RESERVADO", db::adSmallInt},
      {"UEN", db::adSmallInt},
      {"USUARIO", db::adVarChar},
      {"TABLA", db::adVarChar},
      {"SUBSISTEMA", db::adVarChar},
      {"INFORMACION", db::adVarChar},
      {"CONTROL", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         const std::string operacion = c.arg(4).isNull() ? std::string() : c.arg(4).toText();
         const std::string rubro = "El rubro " + c.arg(0).toText();
         if (operacion == "A")
             conn.execute(
                 "INSERT INTO RUBROARTICULO (RUB_CODIGO, RUB_DESCRIPCION, RUB_IMPUTACIONCOMPRA, "
                 "RUB_IMPUTACIONVENTA) VALUES (?, ?, ?, ?)",
                 {c.arg(0), c.arg(1), c.arg(2), c.arg(3)});
         else if (operacion == "M")
             exigirFila(
                 conn.execute("UPDATE RUBROARTICULO SET RUB_DESCRIPCION = ?, RUB_IMPUTACIONCOMPRA = ?, "
                              "RUB_IMPUTACIONVENTA = ? WHERE RUB_CODIGO = ?",
                              {c.arg(1), c.arg(2), c.arg(3), c.arg(0)}),
                 rubro);
         else if (operacion == "B")
             exigirFila(conn.execute("DELETE FROM RUBROARTICULO WHERE RUB_CODIGO = ?", {c.arg(0)}), rubro);
         else
             throw db::ProcedureRefusal(db::ErrorKind::General, "Operación desconocida: " + operacion);
         conn.execute(
             "INSERT INTO AUDITORIA (AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_FECHA, AUD_TABLA, "
             "AUD_OPERACION, AUD_SUBSISTEMA, AUD_SUCURSAL, AUD_ASIENTO, TRA_OPERACION) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, 'A')",
             {db::Value(entero16(c.arg(6))), db::Value(cortar(c.arg(7), 20)),
              db::Value(cortar(c.arg(10), 50)), db::Value(db::DateTime::now()),
              db::Value(cortar(c.arg(8), 30)), db::Value(operacion), db::Value(cortar(c.arg(9), 20))});
         c.setReturn(exito(0));
     }}};

}  // namespace
