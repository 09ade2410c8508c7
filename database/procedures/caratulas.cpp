// Treasury-document procedures: the carátula's header and its rates (Alta_Caratulas,
// Alta_CambiosCaratulas), its deletion (Baja_Logica_Caratulas) with the removal of the current-account,
// freight-voucher and bank movements it wrote, and its state (Modi_CaratulasEstado),
// the listing copies of carátulas the document reports read (removed, written header, lines and
// values, and listed), and the accounting imputation lines (IECARATULASIMPDET) that a modified journal
// entry re-points.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"
#include "platform/os/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using procedimientos::Argumento;
using procedimientos::kCorto;
using procedimientos::kEntero;
using procedimientos::kMoneda;
using procedimientos::kTexto;

// The listing copy's rewrite is serialised per carátula: its removal, the first call of the rewrite's
// transaction, waits on PostgreSQL for another station's rewrite of the same carátula to end (SQLite
// transactions hold the only write lock already).
void serializarCopia(db::Connection& cn, const db::Value& sucursal, const db::Value& caratula) {
    if (cn.engine() != db::Engine::PostgreSQL || !cn.inTransaction()) return;
    constexpr std::int64_t kClaseCopia = 7492110000000000;
    const std::int64_t clave =
        kClaseCopia + std::int64_t{sucursal.toInt32Or(0)} * 10000000000 + std::int64_t{caratula.toInt32Or(0)};
    // The key goes as its digits: a wide integer travels as a double, whose shortest text for a round
    // key (carátula 1000000) is "7.49212001e+15", which PostgreSQL refuses as a bigint.
    cn.query("SELECT pg_advisory_xact_lock(CAST(? AS BIGINT))", {db::Value(std::to_string(clave))});
}

// Removes the listing copy of one carátula: its header, its imputation lines and its values.
const db::Registration kBajaLstCaratulas{
    {"Baja_Lst_Caratulas",
     {{"CAR_SUCURSAL", db::adSmallInt}, {"CAR_CARATULA", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         serializarCopia(cn, c.arg(0), c.arg(1));
         cn.execute("DELETE FROM LST_CARATULASIMPDET WHERE IMD_SUCURSAL = ? AND IMD_CARATULA = ?",
                    {c.arg(0), c.arg(1)});
         cn.execute("DELETE FROM LST_CARATULASVAL WHERE VAL_SUCURSAL = ? AND VAL_CARATULA = ?",
                    {c.arg(0), c.arg(1)});
         cn.execute("DELETE FROM LST_CARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
                    {c.arg(0), c.arg(1)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The header of a treasury document's carátula (the receipt's 42 positions, the payment order's and
// the canje's the same list), in call order; the positions no column takes carry what the listing
// copy prints. A carátula that exists already is refused: its number was given twice.
const std::vector<Argumento>& argumentosCaratula() {
    static const std::vector<Argumento> a = {{"CAR_SUCURSAL", kCorto},
                                             {"CAR_CARATULA", kEntero},
                                             {"CAR_FECHAMOVIMIENTO", kTexto, true},
                                             {"CAR_GRUPOOPERADOR", kCorto},
                                             {"CAR_CODIGOOPERADOR", kCorto},
                                             {"CAR_TIPOENTIDAD", kCorto},
                                             {"CAR_CLASEMOV", kCorto},
                                             {"CAR_IMPUTACIONUNICA", kCorto},
                                             {"CAR_TIPCONCTACTE", kTexto},
                                             {"CAR_CODCONCTACTE", kTexto},
                                             {"CAR_CAJA", kEntero},
                                             {"CAR_FECHAINGRESO", kTexto, true},
                                             {"CAR_EQUIPOINGRESO", kTexto},
                                             {"CAR_FECHABAJA", kTexto, true},
                                             {"CAR_CODDOCCONTABLE", kTexto},
                                             {"CAR_NROEXTERNO", kTexto},
                                             {"CAR_CODIGOSUBDIARIO", kCorto},
                                             {"CAR_ASIENTOINGRESO", kEntero},
                                             {"CAR_CODIGOENTIDAD", kTexto},
                                             {"CAR_NOMBREENTIDAD", kTexto},
                                             {"CAR_DOMICILIO", kTexto},
                                             {"CAR_CODPOSTAL", kEntero},
                                             {"CAR_CODIGOIVA", kCorto},
                                             {"CAR_CUIT", kTexto},
                                             {"CAR_AGRUPACIONCTACTE", kEntero},
                                             {"", kTexto},
                                             {"CAR_REFERENCIA", kTexto},
                                             {"CAR_DETALLE", kTexto},
                                             {"CAR_CODIGOCTACTE", kTexto},
                                             {"", kTexto},
                                             {"CAR_MONEDA", kCorto},
                                             {"CAR_CAMBIO", kMoneda},
                                             {"", kMoneda},
                                             {"CAR_NETOLOCAL", kMoneda},
                                             {"", kMoneda},
                                             {"", kCorto},
                                             {"CAR_IMPUTCTACTE", kCorto},
                                             {"CAR_PAGOASALDOCTACTE", kMoneda},
                                             {"", kCorto},
                                             {"CAR_PUNTOVENTARECIBO", kCorto},
                                             {"CAR_NUMERORECIBO", kEntero},
                                             {"TRA_SUCURSAL", kCorto}};
    return a;
}

void rechazarSiExiste(db::Connection& cn, const char* sql, const db::Params& clave, const std::string& que) {
    if (!cn.query(sql, clave).eof())
        throw db::ProcedureRefusal(db::ErrorKind::UniqueViolation, que + " ya existe.");
}

// CAR_CODIGOCTACTE travels as text (a deposit keeps its bank account code there); a document that
// names no account keeps 0, as it did when the column took a number.
constexpr std::size_t kPosCodigoCtaCte = 28, kPosCodigoCtaCteLst = 24;
void sinCuentaEnCero(db::ProcedureCall& c, std::size_t posicion) {
    if (c.arg(static_cast<int>(posicion)).isNull()) c.arguments()[posicion] = db::Value("0");
}

std::string caratulaDe(const db::Value& sucursal, const db::Value& caratula) {
    return "carátula " + caratula.toText() + " de la sucursal " + sucursal.toText();
}

std::string nombreCaratula(const db::Value& sucursal, const db::Value& caratula) {
    return "La " + caratulaDe(sucursal, caratula);
}

const db::Registration kAltaCaratulas{
    {"Alta_Caratulas", procedimientos::parametros(argumentosCaratula()), db::adInteger,
     [](db::ProcedureCall& c) {
         rechazarSiExiste(c.connection(),
                          "SELECT 1 FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
                          {c.arg(0), c.arg(1)}, nombreCaratula(c.arg(0), c.arg(1)));
         sinCuentaEnCero(c, kPosCodigoCtaCte);
         procedimientos::insertar(c, "IECARATULAS", argumentosCaratula());
     }}};

// The rate a carátula used for a currency other than the local one.
const db::Registration kAltaCambiosCaratulas{
    {"Alta_CambiosCaratulas",
     {{"CCB_SUCURSAL", db::adSmallInt},
      {"CCB_CARATULA", db::adInteger},
      {"CCB_MONEDA", db::adSmallInt},
      {"CCB_CAMBIO", kMoneda},
      {"UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         if (c.arg(2).isNull() || c.arg(3).isNull())
             throw db::ProcedureRefusal(db::ErrorKind::General,
                                        "El cambio de la carátula necesita su moneda y su cotización.");
         rechazarSiExiste(
             c.connection(),
             "SELECT 1 FROM IECARATULASCAMBIOS WHERE CCB_SUCURSAL = ? AND CCB_CARATULA = ? AND "
             "CCB_MONEDA = ?",
             {c.arg(0), c.arg(1), c.arg(2)},
             "El cambio de la moneda " + c.arg(2).toText() + " de la " + caratulaDe(c.arg(0), c.arg(1)));
         procedimientos::insertar(c, "IECARATULASCAMBIOS",
                                  procedimientos::Fila{{"CCB_SUCURSAL", c.arg(0)},
                                                       {"CCB_CARATULA", c.arg(1)},
                                                       {"CCB_MONEDA", c.arg(2)},
                                                       {"CCB_CAMBIO", c.arg(3)}});
         c.setReturn(procedimientos::cero());
     }}};

// A carátula marked deleted on the date given. One that is gone or deleted already is refused, so
// that a deletion another station made meanwhile is not reversed twice: on PostgreSQL the row is
// held until the deleting save ends, and the second one reads it deleted.
const db::Registration kBajaLogicaCaratulas{
    {"Baja_Logica_Caratulas",
     {{"CAR_SUCURSAL", db::adSmallInt},
      {"CAR_CARATULA", db::adInteger},
      {"CAR_FECHABAJA", db::adVarChar},
      {"UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         db::RecordSet car = cn.openForUpdate("IECARATULAS", {"CAR_SUCURSAL", "CAR_CARATULA"},
                                              "CAR_SUCURSAL = ? AND CAR_CARATULA = ?", {c.arg(0), c.arg(1)});
         if (car.eof())
             throw db::ProcedureRefusal(db::ErrorKind::NotFound,
                                        nombreCaratula(c.arg(0), c.arg(1)) + " no existe.");
         const db::Value baja = car["CAR_FECHABAJA"];
         const db::Value vacia = cn.scalar("SELECT MIN(PAR_GEN_FECHASINI) FROM IEPARAMETROS");
         if (!baja.isNull() && (vacia.isNull() || baja.toDate().yyyymmdd() != vacia.toText()))
             throw db::ProcedureRefusal(db::ErrorKind::General,
                                        nombreCaratula(c.arg(0), c.arg(1)) + " ya fue eliminada.");
         cn.execute(
             "UPDATE IECARATULAS SET CAR_FECHABAJA = ?, TRA_OPERACION = 'B', TRA_SUCURSAL = ? WHERE "
             "CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
             {procedimientos::fecha(c.arg(2)), c.arg(3), c.arg(0), c.arg(1)});
         c.setReturn(procedimientos::cero());
     }}};

// The carátula key of the removals by carátula; 0 and 0 (the rows no document wrote) names none, so
// such a call removes nothing.
bool nombraCaratula(const db::ProcedureCall& c) {
    return c.arg(0).toInt32Or(0) != 0 || c.arg(1).toInt32Or(0) != 0;
}

std::vector<db::Parameter> parametrosPorCaratula() {
    return {{"SUCURSAL", db::adSmallInt}, {"CARATULA", db::adInteger}, {"UEN", db::adSmallInt}};
}

// The current-account movements a carátula wrote, with their tax detail. A movement that has payments
// applied since it was written is refused: its payments would be left naming a voucher that no longer exists.
// The movements are held on PostgreSQL until the save ends, so a payment another station applies meanwhile
// waits for it.
const db::Registration kBajaCtaCteXCaratula{
    {"Baja_CtaCte_X_Caratula", parametrosPorCaratula(), db::adInteger, [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         if (nombraCaratula(c)) {
             db::RecordSet mov =
                 cn.openForUpdate("IECTASCTES",
                                  {"DEU_CODIGOUEN", "DEU_CODIGOMAE", "DEU_TIPOCONCTACTE",
                                   "DEU_CONCEPTOCTACTE", "DEU_LETRACBANTE", "DEU_PUNTOVENTACBANTE",
                                   "DEU_NUMEROCBANTE", "DEU_FECHACBANTE", "DEU_TIPOENTIDAD", "DEU_CUOTA"},
                                  "DEU_SUCURSAL = ? AND DEU_CARATULA = ?", {c.arg(0), c.arg(1)});
             // A treasury document's own movement is born applied (DEU_IMPORTEDIFCAMBIO keeps that part):
             // only what was paid on it afterwards is another document's.
             for (; !mov.eof(); mov.moveNext())
                 if (mov["DEU_IMPORTEPAGADO"].toCurrencyOr(db::Currency{}) !=
                     mov["DEU_IMPORTEDIFCAMBIO"].toCurrencyOr(db::Currency{}))
                     throw db::ProcedureRefusal(
                         db::ErrorKind::General,
                         "El comprobante " + mov["DEU_TIPOCONCTACTE"].toText() + " " +
                             mov["DEU_CONCEPTOCTACTE"].toText() + " " + mov["DEU_LETRACBANTE"].toText() +
                             " " + mov["DEU_PUNTOVENTACBANTE"].toText() + "-" +
                             mov["DEU_NUMEROCBANTE"].toText() + " de la cuenta " +
                             mov["DEU_CODIGOUEN"].toText() + "-" + mov["DEU_CODIGOMAE"].toText() +
                             " tiene pagos aplicados.");
             cn.execute(
                 "DELETE FROM IECTASCTESIM WHERE EXISTS (SELECT 1 FROM IECTASCTES WHERE DEU_SUCURSAL = ? AND "
                 "DEU_CARATULA = ? AND DEU_CODIGOUEN = DIM_CODIGOUEN AND DEU_CODIGOMAE = DIM_CODIGOMAE AND "
                 "DEU_TIPOCONCTACTE = DIM_TIPOCONCTACTE AND DEU_CONCEPTOCTACTE = DIM_CONCEPTOCTACTE AND "
                 "DEU_LETRACBANTE = DIM_LETRACBANTE AND DEU_PUNTOVENTACBANTE = DIM_PUNTOVENTACBANTE AND "
                 "DEU_NUMEROCBANTE = DIM_NUMEROCBANTE AND DEU_FECHACBANTE = DIM_FECHACBANTE)",
                 {c.arg(0), c.arg(1)});
             cn.execute("DELETE FROM IECTASCTES WHERE DEU_SUCURSAL = ? AND DEU_CARATULA = ?",
                        {c.arg(0), c.arg(1)});
         }
         c.setReturn(procedimientos::cero());
     }}};

// The freight-voucher applications a carátula recorded.
const db::Registration kBajaIectasctesFLCaratula{
    {"Baja_IectasctesFLCaratula", parametrosPorCaratula(), db::adInteger, [](db::ProcedureCall& c) {
         if (nombraCaratula(c))
             c.connection().execute("DELETE FROM IECTASCTESFL WHERE DFL_SUCURSAL = ? AND DFL_CARATULA = ?",
                                    {c.arg(0), c.arg(1)});
         c.setReturn(procedimientos::cero());
     }}};

// The bank current-account movements a carátula wrote; a reconciled one refuses (its reconciliation is
// undone first).
const db::Registration kBajaCtaCteBancariaXCaratula{
    {"Baja_CtaCteBancaria_X_Caratula", parametrosPorCaratula(), db::adInteger, [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         if (nombraCaratula(c)) {
             procedimientos::borrarMovimientosBancarios(cn, "DEU_CAR_SUCURSAL = ? AND DEU_CAR_CARATULA = ?",
                                                        {c.arg(0), c.arg(1)});
         }
         c.setReturn(procedimientos::cero());
     }}};

// The imputation state of a carátula (a payment-order request: 3 payable, 5 paid) with the key of the
// payment order that paid it (0 and 0 for none). The key 0 and 0 names no carátula and changes nothing.
const db::Registration kModiCaratulasEstado{
    {"Modi_CaratulasEstado",
     {{"CAR_SUCURSAL", db::adSmallInt},
      {"CAR_CARATULA", db::adInteger},
      {"FECHA", db::adVarChar},
      {"CAR_IMPUTCTACTE", db::adSmallInt},
      {"RESERVADO_5", db::adVarChar},
      {"RESERVADO_6", db::adSmallInt},
      {"UEN", db::adSmallInt},
      {"RESERVADO_8", db::adSmallInt},
      {"CAR_SUCURSALPAGO", db::adSmallInt},
      {"CAR_CARATULAPAGO", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         c.connection().execute(
             "UPDATE IECARATULAS SET CAR_IMPUTCTACTE = ?, CAR_SUCURSALPAGO = ?, CAR_CARATULAPAGO = ?, "
             "TRA_OPERACION = 'M', TRA_SUCURSAL = ? WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
             {c.arg(3), c.arg(8), c.arg(9), c.arg(6), c.arg(0), c.arg(1)});
         c.setReturn(procedimientos::cero());
     }}};

// The copy's header, in call order (43).
const std::vector<Argumento>& argumentosLstCaratula() {
    static const std::vector<Argumento> a = {{"CAR_SUCURSAL", kCorto},
                                             {"CAR_CARATULA", kEntero},
                                             {"CAR_FECHAINGRESO", kTexto},
                                             {"CAR_GRUPOOPERADOR", kCorto},
                                             {"CAR_CODIGOOPERADOR", kCorto},
                                             {"CAR_TIPOENTIDAD", kCorto},
                                             {"CAR_CLASEMOV", kCorto},
                                             {"CAR_IMPUTACIONUNICA", kCorto},
                                             {"CAR_TIPCONCTACTE", kTexto},
                                             {"CAR_CODCONCTACTE", kTexto},
                                             {"CAR_CAJA", kEntero},
                                             {"CAR_FECHAMOVIMIENTO", kTexto},
                                             {"CAR_EQUIPOINGRESO", kTexto},
                                             {"CAR_FECHABAJA", kTexto},
                                             {"CAR_CODDOCCONTABLE", kTexto},
                                             {"CAR_NUMERORECIBO", kEntero},
                                             {"CAR_CODIGOSUBDIARIO", kCorto},
                                             {"CAR_ASIENTOINGRESO", kEntero},
                                             {"CAR_CODIGOENTIDAD", kTexto},
                                             {"CAR_NOMBREENTIDAD", kTexto},
                                             {"CAR_AGRUPACION", kEntero},
                                             {"CAR_APROPIACIONIVA", kTexto},
                                             {"CAR_REFERENCIA", kTexto},
                                             {"CAR_DETALLE", kTexto},
                                             {"CAR_CODIGOCTACTE", kTexto},
                                             {"CAR_RESERVADO", kTexto},
                                             {"CAR_MONEDA", kCorto},
                                             {"CAR_CAMBIO", kMoneda},
                                             {"CAR_TOTALMONEDA", kMoneda},
                                             {"CAR_TOTALLOCAL", kMoneda},
                                             {"CAR_NETOMONEDA", kMoneda},
                                             {"CAR_CANTIDADIMPUTACIONES", kCorto},
                                             {"CAR_IMPUTCTACTE", kCorto},
                                             {"CAR_ULTIMAIMPUTACION", kCorto},
                                             {"CAR_UENCUENTA", kCorto},
                                             {"CAR_CODIGOCUENTA", kEntero},
                                             {"CAR_NOMBRERECIBO", kTexto},
                                             {"CAR_DOMICILIORECIBO", kTexto},
                                             {"CAR_CODIGOPOSTAL", kEntero},
                                             {"CAR_PROVINCIA", kCorto},
                                             {"CAR_CUIT", kTexto},
                                             {"CAR_CONDICIONIVA", kTexto},
                                             {"CAR_TITULO", kTexto}};
    return a;
}

// One line of the copy, in call order (39): the imputation line's columns, its section and name.
const std::vector<Argumento>& argumentosLstDetCaratula() {
    static const std::vector<Argumento> a = {{"IMD_SUCURSAL", kCorto},
                                             {"IMD_CARATULA", kEntero},
                                             {"IMD_NROIMPUTACION", kCorto},
                                             {"IMD_GRUPOLINEA", kEntero},
                                             {"IMD_TIPOENTIDAD", kCorto},
                                             {"IMD_CODIGOENTIDAD", kTexto},
                                             {"IMD_CODIGOCTACTE", kEntero},
                                             {"IMD_TIPOCONCTACTE", kTexto},
                                             {"IMD_CONCEPTOCTACTE", kTexto},
                                             {"IMD_FECHAMOVIMIENTO", kTexto},
                                             {"IMD_CLAVEMOVIMIENTO", kTexto},
                                             {"IMD_DIVISMOVIMIENTO", kTexto},
                                             {"IMD_AFECTACION", kTexto},
                                             {"IMD_AUXILIAR", kMoneda},
                                             {"IMD_MONEDA", kCorto},
                                             {"IMD_CAMBIO", kMoneda},
                                             {"IMD_DEUDAMONEDA", kMoneda},
                                             {"IMD_DEUDALOCAL", kMoneda},
                                             {"IMD_BRUTOMONEDA", kMoneda},
                                             {"IMD_BRUTOLOCAL", kMoneda},
                                             {"IMD_TIPODRR", kTexto},
                                             {"IMD_PORCDRR", kMoneda},
                                             {"IMD_CONCEPTORETEN", kEntero},
                                             {"IMD_MONTODRRMONEDA", kMoneda},
                                             {"IMD_IMPORTEDRR1", kMoneda},
                                             {"IMD_MONTODRR", kMoneda},
                                             {"IMD_IMPORTEDRR2", kMoneda},
                                             {"IMD_NETOMONEDA", kMoneda},
                                             {"IMD_NETOLOCAL", kMoneda},
                                             {"IMD_REFERENCIA", kTexto},
                                             {"IMD_BAN_TIPOCONCTACTE", kTexto},
                                             {"IMD_BAN_CONCEPTOCTACTE", kTexto},
                                             {"IMD_BAN_CLAVEMOVIMIENTO", kTexto},
                                             {"IMD_BAN_DIVISMOVIMIENTO", kTexto},
                                             {"IMD_BAN_DETALLE", kTexto},
                                             {"IMD_BAN_FECHAMOVIMIENTO", kTexto},
                                             {"IMD_BAN_FECHAVENCIMIENTO", kTexto},
                                             {"IMD_SECCION", kCorto},
                                             {"IMD_DENOMINACION", kTexto}};
    return a;
}

// One value of the copy, in call order (27): the value line's columns, its detail and class name.
const std::vector<Argumento>& argumentosLstValCaratula() {
    static const std::vector<Argumento> a = {
        {"VAL_SUCURSAL", kCorto},         {"VAL_CARATULA", kEntero},        {"VAL_NROLINEA", kCorto},
        {"VAL_VALORINGEGR", kCorto},      {"VAL_CLASEVALOR", kCorto},       {"VAL_NUMERODOC", kTexto},
        {"VAL_EMISOR", kTexto},           {"VAL_EMI_CODIGOCTACTE", kTexto}, {"VAL_RECEPTOR", kTexto},
        {"VAL_REC_CODIGOCTACTE", kTexto}, {"VAL_FECHAEMISION", kTexto},     {"VAL_FECHAVENCIMIENTO", kTexto},
        {"VAL_CLASEDOC", kCorto},         {"VAL_ORIGENDOC", kCorto},        {"VAL_ESTADODOC", kCorto},
        {"VAL_CLEARING", kCorto},         {"VAL_ENTREGADO", kTexto},        {"VAL_CODPOSTAL", kEntero},
        {"VAL_OBSERVACION", kTexto},      {"VAL_NUMEROTARJETA", kTexto},    {"VAL_CUENTAFISICA", kTexto},
        {"VAL_CODIGOMONEDA", kCorto},     {"VAL_TOTALMONEDA", kMoneda},     {"VAL_CAMBIOMONEDA", kMoneda},
        {"VAL_TOTAL", kMoneda},           {"VAL_DETALLE", kTexto},          {"VAL_DENOMINACION", kTexto}};
    return a;
}

// The insert of a record of the copy, its columns in call order.
std::string sentenciaCopia(const char* tabla, const std::vector<Argumento>& args) {
    std::string columnas, marcas;
    for (const Argumento& a : args) columnas += std::string(a.columna) + ", ", marcas += "?, ";
    return std::string("INSERT INTO ") + tabla + " (" + columnas + "TRA_OPERACION) VALUES (" + marcas +
           "'A')";
}

// A record of the copy inserted with its statement built once per table (the copy is rewritten
// whole at every print, a receipt's lines one call each).
void insertarCopia(db::ProcedureCall& c, const std::string& sql) {
    c.connection().execute(sql, c.readArguments());
    c.setReturn(db::Value(std::int32_t{0}));
}

const db::Registration kAltaLstCaratulas{
    {"Alta_Lst_Caratulas", procedimientos::parametros(argumentosLstCaratula()), db::adInteger,
     [](db::ProcedureCall& c) {
         static const std::string sql = sentenciaCopia("LST_CARATULAS", argumentosLstCaratula());
         sinCuentaEnCero(c, kPosCodigoCtaCteLst);
         insertarCopia(c, sql);
     }}};

const db::Registration kAltaLstDetCaratulas{
    {"Alta_Lst_DetCaratulas", procedimientos::parametros(argumentosLstDetCaratula()), db::adInteger,
     [](db::ProcedureCall& c) {
         static const std::string sql = sentenciaCopia("LST_CARATULASIMPDET", argumentosLstDetCaratula());
         insertarCopia(c, sql);
     }}};

const db::Registration kAltaLstValCaratulas{
    {"Alta_Lst_ValCaratulas", procedimientos::parametros(argumentosLstValCaratula()), db::adInteger,
     [](db::ProcedureCall& c) {
         static const std::string sql = sentenciaCopia("LST_CARATULASVAL", argumentosLstValCaratula());
         insertarCopia(c, sql);
     }}};

// The column of "Totales" an imputation line of `seccion` on side `afectacion` counts in, as the
// documents' totals sum their grids: a ledger (3) or withholding (5) line on its own side; a
// current-account, D/C or sundry line on the other (what the account owes is the document's Haber);
// no side, in neither. 'D', 'H' or 0.
char ladoEnTotales(std::int32_t seccion, const std::string& afectacion) {
    if (afectacion != "D" && afectacion != "H") return 0;
    const bool propio = seccion == 3 || seccion == 5;
    return (afectacion == "D") == propio ? 'D' : 'H';
}

// LIN_DEBE and LIN_HABER of a listed line: its amount in the column of "Totales" it counts in (a value
// in neither). So the reports total a section by side, and a receipt's or an order's imputed lines as
// the difference of the two, with one rule.
void agregarLados(db::RecordSet::Row& r, const db::Value& clase, const db::Value& seccion,
                  const db::Value& afectacion, const db::Value& importe) {
    const char lado =
        clase.isNull() || clase.toText() != "I"
            ? 0
            : ladoEnTotales(seccion.toInt32Or(0), afectacion.isNull() ? "" : afectacion.toText());
    const db::Currency monto = importe.toCurrencyOr(db::Currency{});
    r.push_back(db::Value(lado == 'D' ? monto : db::Currency{}));
    r.push_back(db::Value(lado == 'H' ? monto : db::Currency{}));
}

// The IVA condition as a printout names it: the copy keeps the text of the form's choice ("<code> -
// <name>"), of which the name is printed. The code shows as "###", which leaves nothing of a code 0 but
// blanks before the dash ("    - RESPONSABLE INSCRIPTO"); a copy whose blanks were trimmed away ("-
// RESPONSABLE INSCRIPTO") prints the name as well, never the dash the code left.
std::string condicionIvaImpresa(const std::string& elegida) {
    const std::string_view t = os::trimSpaces(elegida);
    std::size_t i = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    while (i < t.size() && t[i] == ' ') ++i;
    if (i < t.size() && t[i] == '-' && (i + 1 == t.size() || t[i + 1] == ' '))
        return std::string(os::trimSpaces(t.substr(i + 1)));
    return std::string(t);
}

// The copy's header as every line prints it: its CUIT with its dashes and its IVA condition by name.
db::RecordSet::Row encabezadoImpreso(const db::RecordSet& cab) {
    db::RecordSet::Row r = cab.currentRow();
    const auto texto = [&](const char* columna, std::string (*impreso)(const std::string&)) {
        const int i = cab.columnIndex(columna);
        if (i >= 0 && !r[static_cast<std::size_t>(i)].isNull())
            r[static_cast<std::size_t>(i)] = db::Value(impreso(r[static_cast<std::size_t>(i)].toText()));
    };
    texto("CAR_CUIT", [](const std::string& t) { return procedimientos::CuitImpreso(t); });
    texto("CAR_CONDICIONIVA", condicionIvaImpresa);
    return r;
}

// The copy of one carátula as its report prints it: one row per line, the header's columns first,
// then the line's: LIN_CLASE "I" for an imputation line (in line-group order), "V" for a value (the
// incoming ones, then the outgoing ones, each in line order, after them); its section (6 for an
// incoming value, 7 for an outgoing one), order, name, reference, side and amounts
// as numbers, and the amount again under the side of "Totales" it counts in (agregarLados). A copy
// without lines gives its header alone; no copy, no rows.
db::RecordSet listarCaratula(db::ProcedureCall& c) {
    db::Connection& cn = c.connection();
    db::RecordSet cab = cn.query("SELECT * FROM LST_CARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
                                 {c.arg(0), c.arg(1)});
    std::vector<db::Column> columnas = cab.columns();
    for (const char* n : {"LIN_CLASE", "LIN_DENOMINACION", "LIN_REFERENCIA", "LIN_AFECTACION", "LIN_FECHA"})
        columnas.push_back({n, db::Type::Text});
    for (const char* n : {"LIN_SECCION", "LIN_ORDEN"}) columnas.push_back({n, db::Type::Int32});
    for (const char* n : {"LIN_IMPORTE", "LIN_IMPORTEMONEDA", "LIN_DEBE", "LIN_HABER"})
        columnas.push_back({n, db::Type::Currency});
    std::vector<db::RecordSet::Row> salida;
    if (cab.eof()) return db::RecordSet(std::move(columnas), std::move(salida));
    const db::RecordSet::Row encabezado = encabezadoImpreso(cab);
    const auto agregar = [&](db::RecordSet& lineas) {
        for (lineas.moveFirst(); !lineas.eof(); lineas.moveNext()) {
            db::RecordSet::Row r = encabezado;
            for (int i = 0; i < lineas.fieldCount(); ++i) r.push_back(lineas.field(i));
            agregarLados(r, lineas.field(0), lineas.field(5), lineas.field(3), lineas.field(7));
            salida.push_back(std::move(r));
        }
    };
    db::RecordSet imputaciones = cn.query(
        "SELECT 'I', IMD_DENOMINACION, IMD_REFERENCIA, IMD_AFECTACION, IMD_FECHAMOVIMIENTO, IMD_SECCION, "
        "IMD_GRUPOLINEA, IMD_NETOLOCAL, IMD_NETOMONEDA FROM LST_CARATULASIMPDET WHERE IMD_SUCURSAL = ? AND "
        "IMD_CARATULA = ? ORDER BY IMD_GRUPOLINEA",
        {c.arg(0), c.arg(1)});
    db::RecordSet valores = cn.query(
        "SELECT 'V', VAL_DENOMINACION, VAL_DETALLE, '', VAL_FECHAEMISION, 5 + VAL_VALORINGEGR, VAL_NROLINEA, "
        "VAL_TOTAL, VAL_TOTALMONEDA FROM LST_CARATULASVAL WHERE VAL_SUCURSAL = ? AND VAL_CARATULA = ? ORDER "
        "BY "
        "VAL_VALORINGEGR, VAL_NROLINEA",
        {c.arg(0), c.arg(1)});
    agregar(imputaciones);
    agregar(valores);
    if (salida.empty()) {
        db::RecordSet::Row r = encabezado;
        r.resize(columnas.size());
        salida.push_back(std::move(r));
    }
    return db::RecordSet(std::move(columnas), std::move(salida));
}

const db::Registration kListCaratula{{"List_Caratula",
                                      {{"CAR_SUCURSAL", db::adSmallInt}, {"CAR_CARATULA", db::adInteger}},
                                      std::nullopt,
                                      [](db::ProcedureCall& c) { c.addResult(listarCaratula(c)); }}};

// One imputation line of a carátula, every field in call order. The keys and the installation's UEN
// come typed; the other fields come as the texts the documents' grids show (an empty one as Null) and
// are converted to their column's type here: a text that is no number or date for its column refuses
// the line. The modification of automatic entries passes its values typed, which converts alike.
struct CampoImputacion {
    const char* columna;
    int tipo;           // the parameter's declared type
    db::Type columna_;  // the column's type; Null: stored as it comes
    bool esFecha = false;
};

const std::vector<CampoImputacion>& camposDetalleImputacion() {
    using T = db::Type;
    static const std::vector<CampoImputacion> a = {
        {"IMD_SUCURSAL", kCorto, T::Null},
        {"IMD_CARATULA", kEntero, T::Null},
        {"IMD_NROIMPUTACION", kCorto, T::Null},
        {"IMD_GRUPOLINEA", kEntero, T::Null},
        {"IMD_TIPOENTIDAD", kCorto, T::Null},
        {"IMD_CODIGOENTIDAD", kTexto, T::Null},
        {"IMD_CODIGOCTACTE", kEntero, T::Null},
        {"IMD_TIPOCONCTACTE", kTexto, T::Null},
        {"IMD_CONCEPTOCTACTE", kTexto, T::Null},
        {"IMD_FECHAMOVIMIENTO", kTexto, T::Null, true},
        {"IMD_CLAVEMOVIMIENTO", kTexto, T::Null},
        {"IMD_DIVISMOVIMIENTO", kTexto, T::Null},
        {"IMD_AFECTACION", kTexto, T::Null},
        {"IMD_AGRUPACION", kTexto, T::Int32},
        {"IMD_AUXILIAR", kTexto, T::Currency},
        {"IMD_MONEDA", kCorto, T::Null},
        {"IMD_CAMBIO", kTexto, T::Currency},
        {"IMD_DEUDAMONEDA", kTexto, T::Currency},
        {"IMD_DEUDALOCAL", kTexto, T::Currency},
        {"IMD_BRUTOMONEDA", kTexto, T::Currency},
        {"IMD_BRUTOLOCAL", kTexto, T::Currency},
        {"IMD_TIPODRR", kTexto, T::Null},
        {"IMD_PORCDRR", kTexto, T::Currency},
        {"IMD_CONCEPTORETEN", kTexto, T::Int32},
        {"IMD_MONTODRRMONEDA", kTexto, T::Currency},
        {"IMD_IMPORTEDRR1", kTexto, T::Currency},
        {"IMD_MONTODRR", kTexto, T::Currency},
        {"IMD_IMPORTEDRR2", kTexto, T::Currency},
        {"IMD_NETOMONEDA", kTexto, T::Currency},
        {"IMD_NETOLOCAL", kTexto, T::Currency},
        {"IMD_REFERENCIA", kTexto, T::Null},
        {"IMD_BAN_TIPOCONCTACTE", kTexto, T::Null},
        {"IMD_BAN_CONCEPTOCTACTE", kTexto, T::Null},
        {"IMD_BAN_CLAVEMOVIMIENTO", kTexto, T::Null},
        {"IMD_BAN_DIVISMOVIMIENTO", kTexto, T::Null},
        {"IMD_BAN_DETALLE", kTexto, T::Null},
        {"IMD_BAN_FECHAMOVIMIENTO", kTexto, T::Null, true},
        {"IMD_BAN_FECHAVENCIMIENTO", kTexto, T::Null, true},
        {"TRA_SUCURSAL", kCorto, T::Null},
    };
    return a;
}

std::vector<db::Parameter> parametrosImputacion(const std::vector<CampoImputacion>& campos) {
    std::vector<db::Parameter> p;
    for (const CampoImputacion& c : campos) p.push_back({c.columna, c.tipo});
    return p;
}

db::Value valorImputacion(const CampoImputacion& c, const db::Value& v) {
    if (c.esFecha) return procedimientos::fecha(v);
    if (c.columna_ == db::Type::Null || v.isNull()) return v;
    if (v.type() == db::Type::Text && v.text().find_first_not_of(' ') == std::string::npos) return {};
    try {
        return v.convert(c.columna_);
    } catch (const db::ConversionError&) {
        throw db::ConversionError(std::string("Valor inválido para ") + c.columna + ": " + v.toText());
    }
}

// The insert of a line whose fields are `campos`, in call order (a document that stores more fields
// passes this list with its own after it); built once per list, as a document writes many lines.
std::string sentenciaImputacion(const std::vector<CampoImputacion>& campos) {
    std::string columnas, marcas;
    for (const CampoImputacion& c : campos) columnas += std::string(c.columna) + ", ", marcas += "?, ";
    return "INSERT INTO IECARATULASIMPDET (" + columnas + "TRA_OPERACION) VALUES (" + marcas + "'A')";
}

// Inserts the line of a call by its statement (sentenciaImputacion of the same `campos`).
void insertarImputacion(db::ProcedureCall& c, const std::vector<CampoImputacion>& campos,
                        const std::string& sql) {
    db::Params valores;
    valores.reserve(campos.size());
    for (std::size_t i = 0; i < campos.size(); ++i)
        valores.push_back(valorImputacion(campos[i], c.arg(static_cast<int>(i))));
    c.connection().execute(sql, valores);
    c.setReturn(db::Value(std::int32_t{0}));
}

const db::Registration kAltaDetalleImputacionCaratula{
    {"Alta_DetalleImputacionCaratula", parametrosImputacion(camposDetalleImputacion()), db::adInteger,
     [](db::ProcedureCall& c) {
         static const std::string sql = sentenciaImputacion(camposDetalleImputacion());
         insertarImputacion(c, camposDetalleImputacion(), sql);
     }}};

// The payment order's line with the payment-order request it came from (0 and 0 for none).
const std::vector<CampoImputacion>& camposDetalleImputacionPop() {
    static const std::vector<CampoImputacion> a = [] {
        std::vector<CampoImputacion> c = camposDetalleImputacion();
        c.push_back({"IMD_POPSUCURSAL", kCorto, db::Type::Null});
        c.push_back({"IMD_POPNUMERO", kEntero, db::Type::Null});
        return c;
    }();
    return a;
}

const db::Registration kAltaDetalleImputacionCaratulaPop{
    {"Alta_DetalleImputacionCaratulaPop", parametrosImputacion(camposDetalleImputacionPop()), db::adInteger,
     [](db::ProcedureCall& c) {
         static const std::string sql = sentenciaImputacion(camposDetalleImputacionPop());
         insertarImputacion(c, camposDetalleImputacionPop(), sql);
     }}};

// One line of an imputation, by its line group. A line that is not there fails the save: the
// document changed since the entry that re-points it was loaded.
const db::Registration kBajaDetalleImputacionCaratula{
    {"Baja_DetalleImputacionCaratula",
     {{"IMD_SUCURSAL", db::adSmallInt},
      {"IMD_CARATULA", db::adInteger},
      {"IMD_NROIMPUTACION", db::adSmallInt},
      {"IMD_GRUPOLINEA", db::adInteger},
      {"UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         const std::int64_t filas = c.connection().execute(
             "DELETE FROM IECARATULASIMPDET WHERE IMD_SUCURSAL = ? AND IMD_CARATULA = ? AND "
             "IMD_NROIMPUTACION = ? AND IMD_GRUPOLINEA = ?",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3)});
         if (filas == 0)
             throw db::ProcedureRefusal(
                 db::ErrorKind::NotFound,
                 "La línea " + c.arg(3).toText() + " de la carátula " + c.arg(1).toText() + " no existe.");
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
