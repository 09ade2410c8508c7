// The plant scale's closing and its weighing sheets.
//
// Nove_CierrePlanillasPlanta gives the own entry weighings and the own exit weighings of the UEN that
// have no sheet yet the next sheet number of their direction (one counter per UEN and direction in
// PLANILLASPESADASNUMERACION), all inside one transaction: a second closing waits for the first and
// finds its weighings already on a sheet. It answers "1" + "1" + the entries sheet (4 digits) + the
// exits sheet (4 digits), 0 for a direction with none; a counter past 9999, or stored below 0 with
// weighings to put on its next sheet (which would be below 1), refuses the closing, changing nothing.
//
// The three listings take the sheet's UEN and number: the own entries, the own exits, and the other
// parties' weighings of either direction.
#include "database/procedures/Procedures.h"
#include "database/procedures/granos/CatalogosGranos.h"
#include "platform/db/Error.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

using db::Value;

constexpr std::int32_t kUltimaPlanilla = 9999;

const char* nombreOperacion(const char* operacion) {
    return operacion[0] == 'E' ? "entrada" : "salida";
}

const char* kContador =
    "SELECT PPN_ULTIMAPLANILLA FROM PLANILLASPESADASNUMERACION WHERE PPN_UENPESADA = ? AND PPN_OPERACION = ?";

// The next sheet of the UEN and direction for the weighings still without one; 0 when there are none.
std::int32_t cerrarPlanilla(db::Connection& cn, std::int16_t uen, const char* operacion) {
    const db::Params clave{Value(uen), Value(operacion)};
    // Taking the counter holds it for this transaction (a second closing waits here) and hands the
    // number back in the same round trip. A counter stored below 0 is not advanced: its next sheet would
    // be below 1, which reads as no sheet.
    const char* kTomar =
        "UPDATE PLANILLASPESADASNUMERACION SET PPN_ULTIMAPLANILLA = PPN_ULTIMAPLANILLA + 1 WHERE "
        "PPN_UENPESADA = ? AND PPN_OPERACION = ? AND PPN_ULTIMAPLANILLA >= 0 RETURNING PPN_ULTIMAPLANILLA";
    db::RecordSet tomada = cn.query(kTomar, clave);
    if (tomada.eof() && registros::PlanillaBajoCero(cn, uen, operacion))
        throw db::ProcedureRefusal(db::ErrorKind::BadArgument, std::string("La numeración de planillas de ") +
                                                                   nombreOperacion(operacion) +
                                                                   " está por debajo de 0: no da número");
    if (tomada.eof() && !cn.query(kContador, clave).eof()) return 0;  // below 0, no weighing to sheet
    if (tomada.eof()) {
        // A new counter follows the sheets already stored; it is created only when missing, so two
        // closings starting it at once both go on to the one row.
        const std::int32_t ultima =
            cn.scalar(
                  "SELECT COALESCE(MAX(PES_PLANILLA), 0) FROM PESADAS WHERE PES_TIPOPESADA = 'P' AND "
                  "PES_UENPESADA = ? AND PES_OPERACION = ?",
                  clave)
                .toInt32Or(0);
        cn.execute(
            "INSERT INTO PLANILLASPESADASNUMERACION (PPN_UENPESADA, PPN_OPERACION, PPN_ULTIMAPLANILLA) "
            "VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
            {Value(uen), Value(operacion), Value(ultima)});
        tomada = cn.query(kTomar, clave);
    }
    const std::int32_t planilla = tomada.field(0).toInt32();
    const std::int64_t pesadas = cn.execute(
        "UPDATE PESADAS SET PES_PLANILLA = ? WHERE PES_TIPOPESADA = 'P' AND PES_UENPESADA = ? AND "
        "PES_OPERACION = ? AND COALESCE(PES_PLANILLA, 0) = 0",
        {Value(planilla), Value(uen), Value(operacion)});
    if (pesadas == 0) {
        // No sheet this time: the number stays for the next one.
        cn.execute(
            "UPDATE PLANILLASPESADASNUMERACION SET PPN_ULTIMAPLANILLA = PPN_ULTIMAPLANILLA - 1 WHERE "
            "PPN_UENPESADA = ? AND PPN_OPERACION = ?",
            clave);
        return 0;
    }
    if (planilla > kUltimaPlanilla)
        throw db::ProcedureRefusal(db::ErrorKind::BadArgument, std::string("La numeración de planillas de ") +
                                                                   nombreOperacion(operacion) +
                                                                   " llegó a su último número");
    return planilla;
}

const db::Registration kNoveCierrePlanillasPlanta{
    {"Nove_CierrePlanillasPlanta",
     {{"OPERACION", db::adVarChar},
      {"PLANILLA", db::adSmallInt},
      {"UENPESADA", db::adSmallInt},
      {"USUARIO", db::adVarChar},
      {"TABLA", db::adVarChar},
      {"PROGRAMA", db::adVarChar},
      {"RETORNO", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         const std::int16_t uen = static_cast<std::int16_t>(c.arg(2).toInt32Or(0));
         const std::int32_t entradas = cerrarPlanilla(c.connection(), uen, "E");
         const std::int32_t salidas = cerrarPlanilla(c.connection(), uen, "S");
         char retorno[16];
         std::snprintf(retorno, sizeof retorno, "11%04d%04d", static_cast<int>(entradas),
                       static_cast<int>(salidas));
         c.setReturn(Value(std::string(retorno)));
     }}};

// The weighings of one sheet with the names the sheet prints; `condicion` picks the kind of weighing.
void listarPlanilla(db::ProcedureCall& c, const std::string& condicion) {
    c.addResult(c.connection().query(
        "SELECT P.PES_PLANILLA AS PLANILLA, P.PES_UENPESADA AS UENPESADA, U.UEN_NOMBRE, P.PES_OPERACION AS "
        "OPERACION, P.PES_PESADA AS PESADA, P.PES_FECHA AS FECHA, P.PES_CHAPA AS CHAPA, P.PES_TIPOOPERACION "
        "AS "
        "TIPOOPERACION, T.TOP_DESCRIPCION, P.PES_CARGA AS CARGA, C.CAR_DESCRIPCION, P.PES_UENPRODUCTOR AS "
        "UENPRODUCTOR, P.PES_CODIGOPRODUCTOR AS CODIGOPRODUCTOR, M.MAE_RAZONSOCIAL, P.PES_BRUTO AS BRUTO, "
        "P.PES_TARA AS TARA, P.PES_NETO AS NETO FROM PESADAS P LEFT JOIN UEN U ON U.UEN_CODIGO = "
        "P.PES_UENPESADA "
        "LEFT JOIN TIPOOPERACIONPESADAS T ON T.TOP_OPERACION = P.PES_OPERACION AND T.TOP_CODIGO = "
        "P.PES_TIPOOPERACION LEFT JOIN CARGAS C ON C.CAR_CODIGO = P.PES_CARGA LEFT JOIN MAESTROCUENTAS M ON "
        "M.MAE_CODIGOUEN = P.PES_UENPRODUCTOR AND M.MAE_CODIGO = P.PES_CODIGOPRODUCTOR WHERE P.PES_UENPESADA "
        "= ? "
        "AND P.PES_PLANILLA = ? AND " +
            condicion + " ORDER BY P.PES_OPERACION, P.PES_PESADA",
        {c.arg(0), c.arg(1)}));
}

std::vector<db::Parameter> parametrosPlanilla() {
    return {{"UENPESADA", db::adSmallInt}, {"PLANILLA", db::adInteger}};
}

const db::Registration kListPlanillaEntrada{
    {"List_PlanillaEntrada", parametrosPlanilla(), std::nullopt,
     [](db::ProcedureCall& c) { listarPlanilla(c, "P.PES_TIPOPESADA = 'P' AND P.PES_OPERACION = 'E'"); }}};
const db::Registration kListPlanillaSalida{
    {"List_PlanillaSalida", parametrosPlanilla(), std::nullopt,
     [](db::ProcedureCall& c) { listarPlanilla(c, "P.PES_TIPOPESADA = 'P' AND P.PES_OPERACION = 'S'"); }}};
const db::Registration kListPlanillaPesadasTerceros{
    {"List_PlanillaPesadasTerceros", parametrosPlanilla(), std::nullopt,
     [](db::ProcedureCall& c) { listarPlanilla(c, "P.PES_TIPOPESADA <> 'P'"); }}};

}  // namespace

namespace registros {

std::optional<std::int32_t> PlanillaBajoCero(db::Connection& cn, std::int16_t uen,
                                             const std::string& operacion) {
    const db::Params clave{Value(uen), Value(operacion)};
    const Value valor = cn.scalar(kContador, clave);
    if (valor.isNull() || valor.toInt32() >= 0) return std::nullopt;
    // With no weighing waiting for a sheet the counter gives none, and nothing is refused.
    if (cn.query("SELECT PES_PESADA FROM PESADAS WHERE PES_TIPOPESADA = 'P' AND PES_UENPESADA = ? AND "
                 "PES_OPERACION = ? AND COALESCE(PES_PLANILLA, 0) = 0",
                 clave)
            .eof())
        return std::nullopt;
    return valor.toInt32();
}

}  // namespace registros
