// A producer's grain stock: the three available-kilos procedures (the seven figures of one account,
// grain and campaign, for all plants or for one) and the listing of the producer's grain sheet, all
// read through the movement reads of MovimientosGranos.h. Every value arrives typed and is bound.
#include "database/procedures/MovimientosGranos.h"
#include "database/procedures/Procedures.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using db::Value;
namespace mg = movimientos_granos;

std::vector<db::Parameter> parametrosKilos(bool porPlanta) {
    std::vector<db::Parameter> p;
    if (porPlanta) p.push_back({"TIPODISPONIBLE", db::adVarChar});
    for (const char* n : {"UENCUENTA", "CODIGOCUENTA", "CARGA", "CAMPANIA"}) p.push_back({n, db::adInteger});
    if (porPlanta)
        p.push_back({"UENPLANTA", db::adInteger});
    else
        p.push_back({"TIPODISPONIBLE", db::adVarChar});
    for (const char* n : {"KILOSSALDOINICIO", "KILOSENTREGADOS", "KILOSRECIBIDOS", "KILOSTRANSFERIDOS",
                          "KILOSVENDIDOS", "KILOSADEUDADOS", "KILOSRETIRADOS"})
        p.push_back({n, db::adInteger, db::Direction::InputOutput, Value(0)});
    return p;
}

// The figures into the seven outputs, which follow the inputs.
void kilos(db::ProcedureCall& c, bool porPlanta) {
    const int base = porPlanta ? 1 : 0;
    mg::Filtro f;
    f.tipoMovimiento = mg::TipoDeLetra(c.arg(porPlanta ? 0 : 4).toText());
    f.uenCuenta = static_cast<std::int16_t>(c.arg(base).toInt32Or(0));
    f.cuenta = c.arg(base + 1).toInt32Or(0);
    f.carga = static_cast<std::int16_t>(c.arg(base + 2).toInt32Or(0));
    f.campania = static_cast<std::int16_t>(c.arg(base + 3).toInt32Or(0));
    if (porPlanta) f.uenPlanta = static_cast<std::int16_t>(c.arg(5).toInt32Or(0));
    const mg::Kilos k = mg::LeerKilos(c.connection(), f);
    const std::int32_t figuras[] = {k.saldoInicio, k.entregados, k.recibidos, k.transferidos,
                                    k.vendidos,    k.adeudados,  k.retirados};
    for (int i = 0; i < 7; ++i) c.setOutput(5 + (porPlanta ? 1 : 0) + i, Value(figuras[i]));
}

// The campaign before the one a balance refresh works on is asked for with the same figures.
const db::Registration kGetsKilosDisponibleCuenta{{"Gets_KilosDisponibleCuenta", parametrosKilos(false),
                                                   std::nullopt,
                                                   [](db::ProcedureCall& c) { kilos(c, false); }}};
const db::Registration kGetsKilosDisponibleCuentaAux{{"Gets_KilosDisponibleCuenta_Aux",
                                                      parametrosKilos(false), std::nullopt,
                                                      [](db::ProcedureCall& c) { kilos(c, false); }}};
const db::Registration kGetsKilosDisponibleCuentaXPlanta{{"GETS_KILOSDISPONIBLECUENTA_X_PLANTA",
                                                          parametrosKilos(true), std::nullopt,
                                                          [](db::ProcedureCall& c) { kilos(c, true); }}};

// One section of the grain sheet: its movements with the date, voucher, detail and kilos columns of
// its list, the kilos signed as they count in the available total.
struct Seccion {
    mg::Lectura lectura;
    const char* titulo;
    const char* fecha;
    const char* comprobante;
    const char* detalle;
    const char* kilos;
    int signo;
};

const Seccion kSecciones[] = {
    {mg::Lectura::Entregados, "Kilos Entregados", "ROE_FECHA", "CARTAPORTE", "ROE_DETALLE",
     "ROE_KILOSNETOORIGEN", 1},
    {mg::Lectura::Recibidos, "Kilos Recibidos", "ROE_FECHA", "CARTAPORTE", "ROE_DETALLE",
     "ROE_KILOSNETOORIGEN", 1},
    {mg::Lectura::Transferidos, "Kilos Transferidos", "ROE_FECHA", "CARTAPORTE", "ROE_DETALLE",
     "ROE_KILOSNETOORIGEN", -1},
    {mg::Lectura::Vendidos, "Kilos Vendidos", "PAC_FECHA", "PAC_COMPROBANTE", "PAC_DETALLE", "PAC_KILOS", -1},
    {mg::Lectura::Adeudados, "Kilos Adeudados", "CNC_FECHA", "COMPROBANTE", "CNC_DETALLE",
     "CNC_CANTIDADDEVOLVER", -1},
    {mg::Lectura::Retirados, "Retirados", "SAL_FECHA", "CARTAPORTE", "SAL_DETALLE", "NETOSALIDA", -1},
};

// The producer's grain sheet: kind letter, account UEN and account, grain, campaign and the plant UEN
// range (0 to 999: every plant; one UEN twice: that plant). One row per movement, by section, the
// campaign's opening balance first; the account's name and the grain's description on every row.
const db::Registration kListPlanillaClienteCereal{
    {"List_PlanillaClienteCereal",
     {{"TIPODISPONIBLE", db::adVarChar},
      {"UENCUENTA", db::adSmallInt},
      {"CODIGOCUENTA", db::adInteger},
      {"CARGA", db::adSmallInt},
      {"CAMPANIA", db::adSmallInt},
      {"UENPLANTADESDE", db::adSmallInt},
      {"UENPLANTAHASTA", db::adSmallInt}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         mg::Filtro f;
         f.tipoMovimiento = mg::TipoDeLetra(c.arg(0).toText());
         f.uenCuenta = static_cast<std::int16_t>(c.arg(1).toInt32Or(0));
         f.cuenta = c.arg(2).toInt32Or(0);
         f.carga = static_cast<std::int16_t>(c.arg(3).toInt32Or(0));
         f.campania = static_cast<std::int16_t>(c.arg(4).toInt32Or(0));
         const std::int32_t desde = c.arg(5).toInt32Or(0), hasta = c.arg(6).toInt32Or(999);
         if (desde == hasta) f.uenPlanta = static_cast<std::int16_t>(desde);
         const Value nombre = cn.scalar(
             "SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND "
             "MAE_CODIGO = ?",
             {Value(f.uenCuenta), Value(f.cuenta)});
         const Value carga =
             cn.scalar("SELECT CAR_DESCRIPCION FROM CARGAS WHERE CAR_CODIGO = ?", {Value(f.carga)});
         std::vector<db::Column> columnas = {
             {"TIPODISPONIBLE", db::Type::Text}, {"UENCUENTA", db::Type::Int32},
             {"CODIGOCUENTA", db::Type::Int32},  {"MAE_RAZONSOCIAL", db::Type::Text},
             {"CARGA", db::Type::Int32},         {"CAR_DESCRIPCION", db::Type::Text},
             {"CAMPANIA", db::Type::Int32},      {"SECCION", db::Type::Int32},
             {"MOVIMIENTO", db::Type::Text},     {"FECHA", db::Type::Date},
             {"COMPROBANTE", db::Type::Text},    {"DETALLE", db::Type::Text},
             {"KILOS", db::Type::Int32},         {"KILOSDISPONIBLES", db::Type::Int32}};
         std::vector<db::RecordSet::Row> filas;
         auto fila = [&](int seccion, const char* titulo, Value fecha, Value comprobante, Value detalle,
                         std::int32_t kg, int signo) {
             filas.push_back({Value(mg::LetraTipo(f.tipoMovimiento)), Value(std::int32_t{f.uenCuenta}),
                              Value(f.cuenta), nombre.isNull() ? Value("") : nombre,
                              Value(std::int32_t{f.carga}), carga.isNull() ? Value("") : carga,
                              Value(std::int32_t{f.campania}), Value(seccion), Value(titulo),
                              std::move(fecha), std::move(comprobante), std::move(detalle), Value(kg),
                              Value(signo * kg)});
         };
         const mg::Consulta saldo = mg::ConsultaSaldoInicio(f);
         const std::int32_t inicio = cn.scalar(saldo.sql, saldo.parametros).toInt32Or(0);
         if (inicio != 0) fila(0, "Saldo Inicio Campaña", Value(), Value(""), Value(""), inicio, 1);
         int seccion = 0;
         for (const Seccion& s : kSecciones) {
             ++seccion;
             const mg::Consulta q = mg::ConsultaMovimientos(s.lectura, f);
             db::RecordSet rs = cn.query(q.sql, q.parametros);
             for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                 fila(seccion, s.titulo, rs[s.fecha], rs[s.comprobante],
                      rs[s.detalle].isNull() ? Value("") : rs[s.detalle],
                      static_cast<std::int32_t>(rs[s.kilos].toDoubleOr(0)), s.signo);
         }
         c.addResult(db::RecordSet(std::move(columnas), std::move(filas)));
     }}};

}  // namespace
