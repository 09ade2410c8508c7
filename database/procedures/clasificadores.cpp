// The account master's catalogues: the classifiers (MAESTROCUENTASCLASIF), the marks an account
// carries (MAESTROCUENTASMARCASON), the groupings (AGRUPACIONES) with the vouchers enabled for each
// (IECTACTEAGRCCOD) and the groupings of an account (AGRUPACIONESCUENTA), and the groupings listing.
// They run on the caller's connection, inside the caller's save; the installation's UEN they receive
// names no row (these catalogues are the company's).
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A change that finds nothing to change fails the save instead of passing for done.
void exigirFila(std::int64_t filas, const std::string& mensaje) {
    if (filas <= 0) throw db::ProcedureRefusal(db::ErrorKind::NotFound, mensaje);
}

std::int32_t entero(const db::Value& v) {
    return v.isNull() ? 0 : v.toInt32();
}

// ---- classifiers: a new code of the sign asked ("P" above 0, "N" below 0), never 0

const db::Registration kAltaClasificador{
    {"ALTA_MAESTROCUENTASCLASIF",
     {{"MCC_DESCRIPCION", db::adVarChar}, {"SIGNO", db::adVarChar}, {"UEN", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         const bool negativo = c.arg(1).toText() == "N";
         procedimientos::bloquearNumeracion(cn, "MAESTROCUENTASCLASIF");
         const db::Value extremo =
             cn.scalar(negativo ? "SELECT MIN(MCC_CODIGO) FROM MAESTROCUENTASCLASIF WHERE MCC_CODIGO < 0"
                                : "SELECT MAX(MCC_CODIGO) FROM MAESTROCUENTASCLASIF WHERE MCC_CODIGO > 0");
         const std::int32_t codigo = entero(extremo) + (negativo ? -1 : 1);
         cn.execute("INSERT INTO MAESTROCUENTASCLASIF (MCC_CODIGO, MCC_DESCRIPCION) VALUES (?, ?)",
                    {db::Value(codigo), c.arg(0)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

const db::Registration kModiClasificador{
    {"MODI_MAESTROCUENTASCLASIF",
     {{"MCC_CODIGO", db::adInteger},
      {"MCC_DESCRIPCION", db::adVarChar},
      {"MODO", db::adVarChar},
      {"UEN", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         exigirFila(c.connection().execute(
                        "UPDATE MAESTROCUENTASCLASIF SET MCC_DESCRIPCION = ? WHERE MCC_CODIGO = ?",
                        {c.arg(1), c.arg(0)}),
                    "El clasificador " + c.arg(0).toText() + " no existe.");
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The accounts that carry the classifier keep its code; the form does not check them.
const db::Registration kBajaClasificador{
    {"BAJA_MAESTROCUENTASCLASIF",
     {{"MCC_CODIGO", db::adInteger}, {"UEN", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         exigirFila(
             c.connection().execute("DELETE FROM MAESTROCUENTASCLASIF WHERE MCC_CODIGO = ?", {c.arg(0)}),
             "El clasificador " + c.arg(0).toText() + " no existe.");
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// ---- the marks of an account

const std::vector<db::Parameter> kParametrosMarca = {{"MCM_CODIGOUEN", db::adSmallInt},
                                                     {"MCM_CODIGOMAE", db::adInteger},
                                                     {"MCM_MARCA", db::adInteger},
                                                     {"UEN", db::adSmallInt}};

const db::Registration kAltaMarca{
    {"Alta_MaestroCuentasMarcasON", kParametrosMarca, db::adInteger, [](db::ProcedureCall& c) {
         c.connection().execute(
             "INSERT INTO MAESTROCUENTASMARCASON (MCM_CODIGOUEN, MCM_CODIGOMAE, MCM_MARCA) VALUES (?, ?, ?)",
             {c.arg(0), c.arg(1), c.arg(2)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

const db::Registration kBajaMarca{
    {"Baja_MaestroCuentasMarcasON", kParametrosMarca, db::adInteger, [](db::ProcedureCall& c) {
         c.connection().execute(
             "DELETE FROM MAESTROCUENTASMARCASON WHERE MCM_CODIGOUEN = ? AND MCM_CODIGOMAE = ? AND MCM_MARCA "
             "= ?",
             {c.arg(0), c.arg(1), c.arg(2)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// ---- groupings

// Nove_Agrupaciones answers "1" and the grouping's code in eight digits, or "2" and an error number.
std::string exito(std::int32_t codigo) {
    char t[16];
    std::snprintf(t, sizeof t, "1%08d", codigo);
    return t;
}
std::string error(std::int32_t numero) {
    char t[16];
    std::snprintf(t, sizeof t, "2%08d", numero);
    return t;
}
// The errors it answers: the grouping to change or delete is not there, an account uses the one to
// delete, or the mode is none of the three.
constexpr std::int32_t kAgrupacionInexistente = 1;
constexpr std::int32_t kAgrupacionEnUso = 2;
constexpr std::int32_t kModoDesconocido = 3;

std::int32_t codigoAgrupacion(const db::Value& v) {
    if (v.isNull()) return 0;
    try {
        return std::stoi(v.toText());
    } catch (const std::exception&) {
        return 0;
    }
}

// Add, modify or delete one grouping and write its audit row (the procedure's own arguments 8 to 12:
// installation UEN, user, table, subsystem and the description as information). A deleted grouping
// takes its enabled vouchers with it; one that an account uses is not deleted.
const db::Registration kNoveAgrupaciones{
    {"Nove_Agrupaciones",
     {{"AGP_CODIGO", db::adVarChar},
      {"AGP_DESCRIPCION", db::adVarChar},
      {"AGP_IMPUTACION", db::adVarChar},
      {"FIJO1", db::adSmallInt},
      {"AGP_CODIGOCTACTE", db::adInteger},
      {"OPERACION", db::adVarChar},
      {"FIJO0", db::adSmallInt},
      {"UEN", db::adSmallInt},
      {"USUARIO", db::adVarChar},
      {"TABLA", db::adVarChar},
      {"SUBSISTEMA", db::adVarChar},
      {"INFORMACION", db::adVarChar},
      {"FIJO1B", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         const std::string modo = c.arg(5).toText();
         std::int32_t codigo = codigoAgrupacion(c.arg(0));
         const std::string imputacion =
             c.arg(2).isNull() || c.arg(2).toText().empty() ? " " : c.arg(2).toText();
         if (modo == "A") {
             procedimientos::bloquearNumeracion(cn, "AGRUPACIONES");
             codigo = entero(cn.scalar("SELECT MAX(AGP_CODIGO) FROM AGRUPACIONES")) + 1;
             cn.execute(
                 "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION, AGP_IMPUTACION, AGP_CODIGOCTACTE) "
                 "VALUES (?, ?, ?, ?)",
                 {db::Value(codigo), c.arg(1), db::Value(imputacion), c.arg(4)});
         } else if (modo == "M") {
             if (cn.execute("UPDATE AGRUPACIONES SET AGP_DESCRIPCION = ?, AGP_IMPUTACION = ?, "
                            "AGP_CODIGOCTACTE = ? WHERE AGP_CODIGO = ?",
                            {c.arg(1), db::Value(imputacion), c.arg(4), db::Value(codigo)}) == 0) {
                 c.setReturn(db::Value(error(kAgrupacionInexistente)));
                 return;
             }
         } else if (modo == "B") {
             if (entero(cn.scalar("SELECT COUNT(*) FROM AGRUPACIONESCUENTA WHERE ACU_CODIGOAGP = ?",
                                  {db::Value(codigo)})) > 0) {
                 c.setReturn(db::Value(error(kAgrupacionEnUso)));
                 return;
             }
             if (cn.execute("DELETE FROM AGRUPACIONES WHERE AGP_CODIGO = ?", {db::Value(codigo)}) == 0) {
                 c.setReturn(db::Value(error(kAgrupacionInexistente)));
                 return;
             }
             cn.execute("DELETE FROM IECTACTEAGRCCOD WHERE ACO_CODIGOAGP = ?", {db::Value(codigo)});
         } else {
             c.setReturn(db::Value(error(kModoDesconocido)));
             return;
         }
         const db::CallResult auditoria = db::Catalogue::global().call(
             cn, "Nove_Auditoria",
             {db::Value("A"), db::Value(modo), c.arg(7), c.arg(8), c.arg(11), c.arg(9), c.arg(10)});
         const std::int32_t numero = entero(auditoria.returnValue);
         c.setReturn(db::Value(numero == 0 ? exito(codigo) : error(numero)));
     }}};

const db::Registration kBajaAgrupacionCbtes{{"BAJA_IECTACTEAGRCCOD",
                                             {{"ACO_CODIGOAGP", db::adVarChar}, {"UEN", db::adSmallInt}},
                                             db::adInteger,
                                             [](db::ProcedureCall& c) {
                                                 c.connection().execute(
                                                     "DELETE FROM IECTACTEAGRCCOD WHERE ACO_CODIGOAGP = ?",
                                                     {db::Value(codigoAgrupacion(c.arg(0)))});
                                                 c.setReturn(db::Value(std::int32_t{0}));
                                             }}};

const db::Registration kAltaAgrupacionCbtes{
    {"ALTA_IECTACTEAGRCCOD",
     {{"ACO_CODIGOAGP", db::adVarChar},
      {"ACO_TIPO", db::adVarChar},
      {"ACO_CODIGO", db::adVarChar},
      {"OPERACION", db::adVarChar},
      {"UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         c.connection().execute(
             "INSERT INTO IECTACTEAGRCCOD (ACO_CODIGOAGP, ACO_TIPO, ACO_CODIGO) VALUES (?, ?, ?)",
             {db::Value(codigoAgrupacion(c.arg(0))), c.arg(1), c.arg(2)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Removes a grouping from an account (Alta_AgrupacionesCuenta adds it, in cuentas.cpp).
const db::Registration kBajaAgrupacionesCuenta{
    {"Baja_AgrupacionesCuenta",
     {{"ACU_CODIGOUEN", db::adSmallInt},
      {"ACU_CODIGOMAE", db::adInteger},
      {"ACU_CODIGOAGP", db::adInteger},
      {"SUCURSAL", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         exigirFila(c.connection().execute("DELETE FROM AGRUPACIONESCUENTA WHERE ACU_CODIGOUEN = ? AND "
                                           "ACU_CODIGOMAE = ? AND ACU_CODIGOAGP = ?",
                                           {c.arg(0), c.arg(1), c.arg(2)}),
                    "La agrupación " + c.arg(2).toText() + " no está asociada a la cuenta.");
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The groupings listing (agrupaciones.rpt, and the classifiers' template that prints like it): code,
// description, ledger account and its name, by code.
const db::Registration kListAgrupaciones{
    {"List_Agrupaciones", {}, std::nullopt, [](db::ProcedureCall& c) {
         c.addResult(c.connection().query(
             "SELECT A.AGP_CODIGO, A.AGP_DESCRIPCION, A.AGP_IMPUTACION, P.CTA_DENOMINACION FROM AGRUPACIONES "
             "A "
             "LEFT JOIN IECTBPLANCUENTAS P ON P.CTA_CODIGOCUENTA = A.AGP_IMPUTACION ORDER BY A.AGP_CODIGO"));
     }}};

}  // namespace
