// The tax-roll imports: the account's IIBB groups as a roll sets them, and the listing of the accounts
// an import changed.
#include "database/procedures/Procedures.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

void exigirCuenta(std::int64_t filas, db::ProcedureCall& c) {
    if (filas > 0) return;
    char clave[32];
    std::snprintf(clave, sizeof clave, "%02d-%06d", c.arg(0).toInt16(), c.arg(1).toInt32());
    throw db::ProcedureRefusal(db::ErrorKind::NotFound, "La cuenta " + std::string(clave) + " no existe.");
}

const db::Parameter kUen{"MAE_CODIGOUEN", db::adSmallInt};
const db::Parameter kCodigo{"MAE_CODIGO", db::adInteger};

// Buenos Aires perception and withholding groups (DN 70/07 and the monotributo list).
const db::Registration kModiAlicuotasIIBB{
    {"Modi_MaestroCuentasAlicuotasIIBB",
     {kUen, kCodigo, {"MAE_CODIGOPERCIIBB3895", db::adSmallInt}, {"MAE_CODIGORETIIBB4396", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         exigirCuenta(c.connection().execute("UPDATE MAESTROCUENTAS SET MAE_CODIGOPERCIIBB3895 = ?, "
                                             "MAE_CODIGORETIIBB4396 = ?, TRA_OPERACION = 'M' "
                                             "WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                                             {c.arg(2), c.arg(3), c.arg(0), c.arg(1)}),
                      c);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The agricultural withholding group (DN 42/12).
const db::Registration kModiAlicuotasIIBBAgrop{
    {"Modi_MaestroCuentasAlicuotasIIBBAgrop",
     {kUen, kCodigo, {"MAE_CODIGORETIIBBPARCIAL", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         exigirCuenta(c.connection().execute("UPDATE MAESTROCUENTAS SET MAE_CODIGORETIIBBPARCIAL = ?, "
                                             "TRA_OPERACION = 'M' WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                                             {c.arg(2), c.arg(0), c.arg(1)}),
                      c);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The City's groups with the contributor type (DN 939/13), kept as the account's CABA situation.
const db::Registration kModiAlicuotasIIBBCaba{
    {"Modi_MaestroCuentasAlicuotasIIBBCaba",
     {kUen,
      kCodigo,
      {"MAE_CODIGOPERCIIBBCABA", db::adSmallInt},
      {"MAE_CODIGORETIIBBCABA", db::adSmallInt},
      {"MAE_SITUACIONCABA", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         exigirCuenta(c.connection().execute("UPDATE MAESTROCUENTAS SET MAE_CODIGOPERCIIBBCABA = ?, "
                                             "MAE_CODIGORETIIBBCABA = ?, MAE_SITUACIONCABA = ?, "
                                             "TRA_OPERACION = 'M' WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                                             {c.arg(2), c.arg(3), c.arg(4), c.arg(0), c.arg(1)}),
                      c);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The workstation's log of one import kind ("70070" gives "MODIF70070" and "NOEXIST70070"), with the
// accounts' names, the file and the counters as the heading; every value arrives bound.
const db::Registration kListMaestroCuentasIIBBSinReg{
    {"List_MaestroCuentasIIBBSinReg",
     {{"USUARIO", db::adVarChar},
      {"ARCHIVO", db::adVarChar},
      {"PROCESADAS", db::adInteger},
      {"SINREGISTRO", db::adInteger},
      {"LST_NOMBREPC", db::adVarChar},
      {"TIPO", db::adVarChar}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         const std::string tipo = c.arg(5).toText();
         c.addResult(c.connection().query(
             "SELECT ? AS USUARIO, ? AS ARCHIVO, ? AS PROCESADAS, ? AS SINREGISTRO, L.LST_TIPO, "
             "L.LST_CODIGOUEN, L.LST_CODIGOMAE, M.MAE_RAZONSOCIAL, M.MAE_DNICUIT, L.LST_GRUPOANTERIOR, "
             "L.LST_GRUPONUEVO FROM LST_DN4212 L LEFT JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = "
             "L.LST_CODIGOUEN AND M.MAE_CODIGO = L.LST_CODIGOMAE WHERE L.LST_NOMBREPC = ? AND "
             "(L.LST_TIPO = ? OR L.LST_TIPO = ?) ORDER BY L.LST_TIPO, L.LST_CODIGOUEN, L.LST_CODIGOMAE",
             {db::Value(c.arg(0).toText()), db::Value(c.arg(1).toText()), c.arg(2), c.arg(3),
              db::Value(c.arg(4).toText()), db::Value("MODIF" + tipo), db::Value("NOEXIST" + tipo)}));
     }}};

}  // namespace
