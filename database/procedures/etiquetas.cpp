// The mailing-label master MAESTROETIQUETAS: one row per account with its working mark and the two
// markings the label forms switch between (the personalised one and the one the batch statements
// leave). Each returns "1" and eight digits on success, or "2" and a reason when nothing was written.
#include "database/procedures/Procedures.h"

#include <cstdio>
#include <string>

namespace {

using db::Value;

// Reasons of a refusal, in the right eight characters of the return text.
constexpr int kCuentaInexistente = 1, kTipoDesconocido = 2;

void retorno(db::ProcedureCall& c, int estado, long numero) {
    char t[16];
    std::snprintf(t, sizeof t, "%d%08ld", estado, numero);
    c.setReturn(Value(std::string(t)));
}

// The column a kind of mark sets: "M" by hand (the working mark), "F" the personalised marking,
// "R" the statement issue; nullptr for another.
const char* columnaMarca(const std::string& tipo) {
    if (tipo == "M") return "MET_MARCATRABAJO";
    if (tipo == "F") return "MET_MARCAPERSONALIZADA";
    if (tipo == "R") return "MET_MARCARESUMEN";
    return nullptr;
}

bool existeCuenta(db::Connection& cn, const Value& uen, const Value& cuenta) {
    return cn.scalar("SELECT COUNT(*) FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                     {uen, cuenta})
               .toInt32() > 0;
}

bool existeEtiqueta(db::Connection& cn, const Value& uen, const Value& cuenta) {
    return cn.scalar("SELECT COUNT(*) FROM MAESTROETIQUETAS WHERE MET_CODIGOUEN = ? AND MET_CODIGO = ?",
                     {uen, cuenta})
               .toInt32() > 0;
}

std::int16_t flag(const Value& v) {
    return v.toBoolOr(false) ? std::int16_t{1} : std::int16_t{0};
}

// The label of an account, unmarked; an account that has one already keeps it.
const db::Registration kAltaMaestroEtiquetas{
    {"Alta_MaestroEtiquetas",
     {{"MET_CODIGOUEN", db::adSmallInt}, {"MET_CODIGO", db::adInteger}, {"MET_MARCATRABAJO", db::adBoolean}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         if (!existeEtiqueta(cn, c.arg(0), c.arg(1)))
             cn.execute(
                 "INSERT INTO MAESTROETIQUETAS (MET_CODIGOUEN, MET_CODIGO, MET_MARCATRABAJO) VALUES (?, ?, "
                 "?)",
                 {c.arg(0), c.arg(1), Value(flag(c.arg(2)))});
         c.setReturn(Value(std::int32_t{0}));
     }}};

// One account's mark of a kind. The label master follows the accounts: an account of the master
// without its label row gets it here; an account that does not exist is refused.
const db::Registration kModiMaestroEtiquetas{
    {"Modi_MaestroEtiquetas",
     {{"MET_CODIGOUEN", db::adSmallInt},
      {"MET_CODIGO", db::adInteger},
      {"MARCA", db::adBoolean},
      {"TIPO", db::adVarChar},
      {"UEN", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         const char* columna = columnaMarca(c.arg(3).toText());
         if (!columna) return retorno(c, 2, kTipoDesconocido);
         if (!existeCuenta(cn, c.arg(0), c.arg(1))) return retorno(c, 2, kCuentaInexistente);
         if (!existeEtiqueta(cn, c.arg(0), c.arg(1)))
             cn.execute("INSERT INTO MAESTROETIQUETAS (MET_CODIGOUEN, MET_CODIGO) VALUES (?, ?)",
                        {c.arg(0), c.arg(1)});
         cn.execute(std::string("UPDATE MAESTROETIQUETAS SET ") + columna +
                        " = ? WHERE MET_CODIGOUEN = ? AND MET_CODIGO = ?",
                    {Value(flag(c.arg(2))), c.arg(0), c.arg(1)});
         retorno(c, 1, 0);
     }}};

// The label rows every account of the master lacks (of one UEN, or of all with 0), unmarked, in one
// set-based insert: the accounts are matched by key, never by counting rows. Returns "1" and how
// many it added.
const db::Registration kAltaMaestroEtiquetasFaltantes{
    {"Alta_MaestroEtiquetasFaltantes",
     {{"MET_CODIGOUEN", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         const bool unaUen = c.arg(0).toInt32Or(0) != 0;
         const std::string sql =
             std::string(
                 "INSERT INTO MAESTROETIQUETAS (MET_CODIGOUEN, MET_CODIGO, MET_MARCATRABAJO, "
                 "MET_MARCAPERSONALIZADA, MET_MARCARESUMEN) SELECT M.MAE_CODIGOUEN, M.MAE_CODIGO, 0, "
                 "0, 0 FROM MAESTROCUENTAS M WHERE ") +
             (unaUen ? "M.MAE_CODIGOUEN = ? AND " : "") +
             "NOT EXISTS (SELECT 1 FROM MAESTROETIQUETAS E WHERE E.MET_CODIGOUEN = M.MAE_CODIGOUEN AND "
             "E.MET_CODIGO = M.MAE_CODIGO)";
         const std::int64_t filas =
             unaUen ? c.connection().execute(sql, {c.arg(0)}) : c.connection().execute(sql);
         retorno(c, 1, static_cast<long>(filas));
     }}};

// The mark of every label whose UEN and account fall within both ranges (ends included): the
// working mark and the statement-issue marking; the personalised marking is the user's own and
// stays. The mailing reset of the current-account closing clears them all with it.
const db::Registration kModiMaestroEtiquetasRango{
    {"Modi_MaestroEtiquetasRango",
     {{"UENDESDE", db::adSmallInt},
      {"CUENTADESDE", db::adInteger},
      {"UENHASTA", db::adSmallInt},
      {"CUENTAHASTA", db::adInteger},
      {"MARCA", db::adBoolean},
      {"UEN", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         const Value marca(flag(c.arg(4)));
         const std::int64_t filas = c.connection().execute(
             "UPDATE MAESTROETIQUETAS SET MET_MARCATRABAJO = ?, MET_MARCARESUMEN = ? WHERE MET_CODIGOUEN "
             "BETWEEN ? AND ? AND MET_CODIGO BETWEEN ? AND ?",
             {marca, marca, c.arg(0), c.arg(2), c.arg(1), c.arg(3)});
         retorno(c, 1, static_cast<long>(filas));
     }}};

// The working marks of every label made those of a marking: "F" the personalised one, "R" the one of
// the last batch statement issue. The working marks that are the personalised marking now are first
// stored back into it, so that the user's own marks survive a look at the statement-issue marking;
// changes made while the statement-issue marking is shown are the working marks' alone, and choosing
// that marking again brings back the issue's own.
const db::Registration kModiMaestroEtiquetasMarca{
    {"Modi_MaestroEtiquetasMarca",
     {{"MARCACION", db::adVarChar}, {"UEN", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         const std::string marcacion = c.arg(0).isNull() ? std::string() : c.arg(0).toText();
         if (marcacion != "F" && marcacion != "R") return retorno(c, 2, kTipoDesconocido);
         db::Connection& cn = c.connection();
         cn.execute(
             "UPDATE MAESTROETIQUETAS SET MET_MARCAPERSONALIZADA = MET_MARCATRABAJO WHERE MET_MARCACION = "
             "'F'");
         const std::int64_t filas = cn.execute(
             std::string("UPDATE MAESTROETIQUETAS SET MET_MARCATRABAJO = ") +
                 (marcacion == "F" ? "MET_MARCAPERSONALIZADA" : "MET_MARCARESUMEN") + ", MET_MARCACION = ?",
             {Value(marcacion)});
         retorno(c, 1, static_cast<long>(filas));
     }}};

// ---- the mailing labels ("Sobre.rpt" and the label template): one row per marked account within
// both ranges (ends included), with its address and city as the labels print them.

const db::Registration kListMaestroEtiquetas{
    {"List_MaestroEtiquetas",
     {{"UENDESDE", db::adSmallInt},
      {"UENHASTA", db::adSmallInt},
      {"CUENTADESDE", db::adInteger},
      {"CUENTAHASTA", db::adInteger}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         c.addResult(c.connection().query(
             "SELECT E.MET_CODIGOUEN, E.MET_CODIGO, M.MAE_RAZONSOCIAL AS MET_RAZONSOCIAL, "
             "RTRIM(COALESCE(M.MAE_CALLE, '')) || ' ' || COALESCE(CAST(M.MAE_NUMERO AS VARCHAR(10)), '') || "
             "' ' || RTRIM(COALESCE(M.MAE_BLOQUE, '')) || ' ' || RTRIM(COALESCE(M.MAE_PISO, '')) || ' ' || "
             "RTRIM(COALESCE(M.MAE_DEPTO, '')) AS MET_DOMICILIO, "
             "'(' || LTRIM(COALESCE(C.CPT_CODIGOOFICIAL, '')) || ')-' || RTRIM(COALESCE(C.CPT_DESCRIPCION, "
             "'')) AS MET_CIUDAD, RTRIM(COALESCE(P.PCI_DESCRIPCION, '')) AS MET_PROVINCIA "
             "FROM MAESTROETIQUETAS E JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = E.MET_CODIGOUEN AND "
             "M.MAE_CODIGO = E.MET_CODIGO LEFT JOIN CODIGOPOSTAL C ON C.CPT_CODIGO = M.MAE_CODIGOPOSTAL "
             "LEFT JOIN PROVINCIAS P ON P.PCI_CODIGO = C.CPT_PROVINCIA WHERE E.MET_MARCATRABAJO = 1 AND "
             "E.MET_CODIGOUEN BETWEEN ? AND ? AND E.MET_CODIGO BETWEEN ? AND ? "
             "ORDER BY E.MET_CODIGOUEN, E.MET_CODIGO",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3)}));
     }}};

}  // namespace
