// The grain operations still waiting for their certificate: the producers' withdrawals without their
// C1116RT and the incoming weigh tickets without their deposit certificate (C1116A).
#include "database/procedures/Procedures.h"

#include <string>

namespace {

using db::Value;

// A filter argument of 0 (or 'T' for the entry kind) takes every row.
void filtro(std::string& sql, db::Params& p, const char* columna, const Value& v, bool todos) {
    if (todos) return;
    sql += std::string(" AND ") + columna + " = ?";
    p.push_back(v);
}

bool cero(const Value& v) {
    return v.isNull() || v.toInt32Or(0) == 0;
}

// The producer withdrawals (exit kinds 1, 4 and 10 of recorded tickets) no C1116RT names, in ticket
// order; a withdrawal may have no date yet.
const db::Registration kListRetirosPendientesC1116RT{
    {"List_RetirosPendientesC1116RT", {}, std::nullopt, [](db::ProcedureCall& c) {
         c.addResult(c.connection().query(
             "SELECT SAL_UENROMANEO, SAL_NUMEROROMANEO, SAL_SECUENCIA, SAL_FECHA, SAL_UENPRODUCTOR, "
             "SAL_CODIGOPRODUCTOR, SAL_CARGA, SAL_CAMPANIA, (COALESCE(SAL_KILOSNETOSALIDA, 0) - "
             "COALESCE(SAL_MERMAZARANDEOSALIDA, 0) - COALESCE(SAL_MERMAHUMEDADSALIDA, 0) - "
             "COALESCE(SAL_MERMAMANIPULEOSALIDA, 0) - COALESCE(SAL_MERMAVOLATILSALIDA, 0)) AS KILOS FROM "
             "ROMANEOSSALIDA WHERE SAL_ESTADO = 'R' AND SAL_TIPOSALIDA IN (1, 4, 10) AND "
             "COALESCE(SAL_NUMEC1116RT, 0) = 0 ORDER BY SAL_UENROMANEO, SAL_NUMEROROMANEO, SAL_SECUENCIA"));
     }}};

// The recorded incoming tickets (first sequence) of a date range, both days included, that no deposit
// certificate takes, oldest first: producer UEN and account, from and to ('yyyymmdd'), grain,
// campaign, entry kind ('T' every kind), plant UEN and plant; 0 takes every value.
const db::Registration kListRomaneosSinCertificar{
    {"List_RomaneosSinCertificar",
     {{"UENPRODUCTOR", db::adInteger},
      {"PRODUCTOR", db::adInteger},
      {"FECHADESDE", db::adVarChar},
      {"FECHAHASTA", db::adVarChar},
      {"CARGA", db::adInteger},
      {"CAMPANIA", db::adInteger},
      {"TIPOENTRADA", db::adVarChar},
      {"UENPLANTA", db::adInteger},
      {"PLANTA", db::adInteger}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         const Value desde = procedimientos::fecha(c.arg(2));
         const Value hasta = procedimientos::fecha(c.arg(3));
         std::string sql =
             "SELECT ROE_UENROMANEO, ROE_NUMEROROMANEO, ROE_SECUENCIA, ROE_FECHA, ROE_UENPRODUCTOR, "
             "ROE_CODIGOPRODUCTOR, ROE_CARGA, ROE_CAMPANIA, ROE_TIPOENTRADA, ROE_KILOSNETOORIGEN FROM "
             "ROMANEOSENTRADA WHERE ROE_SECUENCIA = 1 AND ROE_ESTADO = 'R' AND ROE_FECHA >= ? AND ROE_FECHA "
             "< ? "
             "AND NOT EXISTS (SELECT 1 FROM ROMANEOSBOLETINCERTIFICADO WHERE RBC_ENTRADASALIDA = 'E' AND "
             "RBC_UENROMANEO = ROE_UENROMANEO AND RBC_NUMEROROMANEO = ROE_NUMEROROMANEO AND RBC_SECUENCIA = "
             "ROE_SECUENCIA)";
         // The range ends before the day after its last: without an end, after the last day a ticket
         // can be dated.
         const db::DateTime ultimo = hasta.isNull() ? db::DateTime::date(2100, 12, 31) : hasta.toDate();
         db::Params p{desde.isNull() ? Value(db::DateTime::date(1900, 1, 1)) : desde,
                      Value(db::DateTime::fromSerial(ultimo.toSerial() + 1))};
         filtro(sql, p, "ROE_UENPRODUCTOR", c.arg(0), cero(c.arg(0)));
         filtro(sql, p, "ROE_CODIGOPRODUCTOR", c.arg(1), cero(c.arg(1)));
         filtro(sql, p, "ROE_CARGA", c.arg(4), cero(c.arg(4)));
         filtro(sql, p, "ROE_CAMPANIA", c.arg(5), cero(c.arg(5)));
         const std::string tipo = c.arg(6).isNull() ? "T" : c.arg(6).toText();
         if (tipo != "T") filtro(sql, p, "ROE_TIPOENTRADA", Value(tipo).convert(db::Type::Int32), false);
         filtro(sql, p, "ROE_UENPLANTA", c.arg(7), cero(c.arg(7)));
         filtro(sql, p, "ROE_PLANTA", c.arg(8), cero(c.arg(8)));
         c.addResult(c.connection().query(sql + " ORDER BY ROE_FECHA, ROE_UENROMANEO, ROE_NUMEROROMANEO", p));
     }}};

}  // namespace
