// The current-account and account listings of the listing forms: balances as of a date, the open
// instalments due in a period (of the current accounts and of the pending orders' work table), the
// movements and balances by issue date, the account rolls, the accounts of a grouping and the
// accounts' contacts. Every value arrives typed from the listing call; the
// SQL text is fixed and the values are bound.
#include "database/procedures/Procedures.h"
#include "database/procedures/TextosCtaCte.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using db::Value;

// The signed amount of an instalment: in local currency, or in the voucher's currency when a
// currency is asked for (only that currency's instalments then count).
std::string importeFirmado(bool enMoneda) {
    const char* c = enMoneda ? "DEU_IMPORTEMONEDA" : "DEU_IMPORTELOCAL";
    return std::string("CASE DEU_AFECTACION WHEN 'H' THEN -") + c + " ELSE " + c + " END";
}

// The open part of an instalment, signed, in the voucher's currency.
const char* kPendienteFirmado =
    "CASE DEU_AFECTACION WHEN 'H' THEN -(DEU_IMPORTEMONEDA - DEU_IMPORTEPAGADO) ELSE (DEU_IMPORTEMONEDA - "
    "DEU_IMPORTEPAGADO) END";

// An account range is one key, UEN first: UEN 1 account 999999 to UEN 2 account 1 holds the accounts
// of both UENs between those ends. UEN 99 account 999999 still fits a 32-bit integer.
const char* kClaveCuenta = "(DEU_CODIGOUEN * 1000000 + DEU_CODIGOMAE) BETWEEN ? AND ?";
std::int32_t claveCuenta(const Value& uen, const Value& cuenta) {
    return uen.toInt32Or(0) * 1000000 + cuenta.toInt32Or(0);
}

db::DateTime dia(const Value& v) {
    const Value f = procedimientos::fecha(v);
    if (f.isNull()) throw db::ConversionError("fecha vacía");
    return f.toDate().dateOnly();
}

db::DateTime diaSiguiente(const db::DateTime& d) {
    return db::DateTime::fromSerial(d.dateOnly().toSerial() + 1).dateOnly();
}

// The local currency's code; the listings take 0 (or that code) for the local amounts.
std::int32_t monedaLocal(db::Connection& cn) {
    return cn.scalar("SELECT PAR_GEN_MONEDAPESOS FROM IEPARAMETROS").toInt32Or(1);
}

bool esLocal(db::Connection& cn, std::int32_t moneda) {
    return moneda == 0 || moneda == monedaLocal(cn);
}

// The grouping range 1 to 9999 is every grouping, movements without one among them.
void filtroAgrupacion(std::string& sql, db::Params& p, std::int32_t desde, std::int32_t hasta) {
    if (desde <= 1 && hasta >= 9999) return;
    sql += " AND DEU_AGRUPACION BETWEEN ? AND ?";
    p.emplace_back(desde);
    p.emplace_back(hasta);
}

// Classifier 0 ("Todos...") is every classifier.
void filtroClasificador(std::string& sql, db::Params& p, std::int32_t clasificador) {
    if (clasificador == 0) return;
    sql += " AND M.MAE_CLASIFICADOR = ?";
    p.emplace_back(clasificador);
}

// The responsible's UEN and code: -99 and -9999 every account, 0 and 0 those without one.
void filtroResponsable(std::string& sql, db::Params& p, const Value& uen, const Value& codigo) {
    const std::int32_t u = uen.toInt32Or(-99), c = codigo.toInt32Or(-9999);
    if (u == -99 && c == -9999) return;
    sql += " AND COALESCE(M.MAE_UENVENDEDOR, 0) = ? AND COALESCE(M.MAE_CODIGOVENDEDOR, 0) = ?";
    p.emplace_back(u);
    p.emplace_back(c);
}

std::string ordenCuentas(const std::string& orden, const char* saldo) {
    if (orden == "A") return " ORDER BY M.MAE_RAZONSOCIAL, M.MAE_CODIGOUEN, M.MAE_CODIGO";
    if (orden == "S") return std::string(" ORDER BY ") + saldo + " DESC, M.MAE_CODIGOUEN, M.MAE_CODIGO";
    return " ORDER BY M.MAE_CODIGOUEN, M.MAE_CODIGO";
}

// What the per-account balances take besides the UEN and account ranges (arguments 0 to 3).
struct PedidoSaldos {
    db::DateTime fecha;
    std::int32_t moneda = 0;  // 0 or the local code: local amounts
    std::int32_t agrupacionDesde = 1, agrupacionHasta = 9999;
    bool ceros = false;
    std::int32_t clasificador = 0;
    std::string orden = "N";
    bool porMoneda = false;  // one row per account and currency, in that currency
};

// Balances per account as of a date (issued up to it), with the part due by then.
db::RecordSet saldosCuentas(db::ProcedureCall& c, const PedidoSaldos& q) {
    db::Connection& cn = c.connection();
    const bool local = !q.porMoneda && esLocal(cn, q.moneda);
    const std::string importe = importeFirmado(!local);
    db::Params p{Value(q.fecha), Value(c.arg(0).toInt32Or(1)), Value(c.arg(2).toInt32Or(99)),
                 Value(diaSiguiente(q.fecha))};
    const char* moneda = q.porMoneda ? ", DEU_MONEDA" : "";
    std::string movimientos =
        "SELECT DEU_CODIGOUEN, DEU_CODIGOMAE" + std::string(moneda) + ", SUM(" + importe +
        ") AS SALDO, SUM(CASE WHEN DEU_FECHADEUDA <= ? THEN " + importe +
        " ELSE 0 END) AS VENCIDO FROM IECTASCTES WHERE DEU_CODIGOUEN BETWEEN ? AND ? AND "
        "DEU_FECHACBANTE < ?";
    if (!local && !q.porMoneda) {
        movimientos += " AND DEU_MONEDA = ?";
        p.emplace_back(q.moneda);
    }
    filtroAgrupacion(movimientos, p, q.agrupacionDesde, q.agrupacionHasta);
    movimientos += " GROUP BY DEU_CODIGOUEN, DEU_CODIGOMAE" + std::string(moneda);
    std::string sql =
        std::string("SELECT M.MAE_CODIGOUEN, M.MAE_CODIGO, M.MAE_RAZONSOCIAL, ") +
        (q.porMoneda ? "S.DEU_MONEDA, MO.MON_DENOMINACION, " : "") +
        "COALESCE(S.SALDO, 0) AS SALDO, COALESCE(S.VENCIDO, 0) AS VENCIDO, COALESCE(S.SALDO, 0) - "
        "COALESCE(S.VENCIDO, 0) AS AVENCER FROM MAESTROCUENTAS M " +
        (q.porMoneda ? "" : "LEFT ") + "JOIN (" + movimientos +
        ") S ON S.DEU_CODIGOUEN = M.MAE_CODIGOUEN AND S.DEU_CODIGOMAE = M.MAE_CODIGO " +
        (q.porMoneda ? "LEFT JOIN IEMONEDAS MO ON MO.MON_CODIGO = S.DEU_MONEDA " : "") +
        "WHERE M.MAE_CODIGOUEN BETWEEN ? AND ? AND M.MAE_CODIGO BETWEEN ? AND ?";
    for (int i : {0, 2, 1, 3}) p.push_back(c.arg(i));
    filtroClasificador(sql, p, q.clasificador);
    if (!q.ceros) sql += " AND COALESCE(S.SALDO, 0) <> 0";
    std::string orden = ordenCuentas(q.orden, "COALESCE(S.SALDO, 0)");
    if (q.porMoneda) orden += ", S.DEU_MONEDA";
    return cn.query(sql + orden, p);
}

std::string textoOr(const Value& v, const char* siNulo) {
    return v.isNull() ? std::string(siNulo) : v.toText();
}

// The open balance of each account of a UEN range, apart in dollars (currency 2) and in every other
// currency: the account balance the collection export writes beside each instalment.
const std::string kSaldosAbiertos =
    "SELECT DEU_CODIGOUEN AS UEN, DEU_CODIGOMAE AS CUENTA, SUM(CASE WHEN DEU_MONEDA = 2 THEN 0 ELSE " +
    std::string(kPendienteFirmado) + " END) AS SALDOPESOS, SUM(CASE WHEN DEU_MONEDA = 2 THEN " +
    kPendienteFirmado +
    " ELSE 0 END) AS SALDODOLAR FROM IECTASCTES WHERE DEU_CODIGOUEN BETWEEN ? AND ? AND "
    "COALESCE(DEU_CANCELADA, 0) = 0 AND DEU_IMPORTEMONEDA <> DEU_IMPORTEPAGADO GROUP BY DEU_CODIGOUEN, "
    "DEU_CODIGOMAE";

// The rows of the open instalments of `sql` with the account and voucher texts (UenCuenta,
// CodCuenta, deu_cuentacorriente, deu_comprobante) and the account's open balance (DEU_SALDOPESOS,
// DEU_SALDODOLAR) after their columns. The balances are read apart, once per account; the rows are
// taken as they come, without a second copy.
db::RecordSet conTextosCtaCte(db::Connection& cn, const std::string& sql, const db::Params& p,
                              std::int32_t uenDesde, std::int32_t uenHasta) {
    std::unordered_map<std::int64_t, std::pair<Value, Value>> saldos;
    cn.forEachRow(kSaldosAbiertos, {Value(uenDesde), Value(uenHasta)},
                  [&](const std::vector<db::Column>&, const db::RecordSet::Row& t) {
                      saldos.emplace(std::int64_t{t[0].toInt32Or(0)} * 1000000 + t[1].toInt32Or(0),
                                     std::pair<Value, Value>{t[2], t[3]});
                  });
    std::vector<db::Column> columnas;
    std::vector<db::RecordSet::Row> filas;
    int cUen = 0, cCuenta = 0, cNombre = 0, cTipo = 0, cConcepto = 0, cLetra = 0, cPunto = 0, cNumero = 0,
        cCuota = 0;
    auto aprender = [&](const std::vector<db::Column>& c) {
        columnas = c;
        const db::RecordSet forma(c, {});
        cUen = forma.columnIndex("MAE_CODIGOUEN");
        cCuenta = forma.columnIndex("MAE_CODIGO");
        cNombre = forma.columnIndex("MAE_RAZONSOCIAL");
        cTipo = forma.columnIndex("DEU_TIPOCONCTACTE");
        cConcepto = forma.columnIndex("DEU_CONCEPTOCTACTE");
        cLetra = forma.columnIndex("DEU_LETRACBANTE");
        cPunto = forma.columnIndex("DEU_PUNTOVENTACBANTE");
        cNumero = forma.columnIndex("DEU_NUMEROCBANTE");
        cCuota = forma.columnIndex("DEU_CUOTA");
    };
    cn.forEachRow(sql, p, [&](const std::vector<db::Column>& c, db::RecordSet::Row& r) {
        if (columnas.empty()) aprender(c);
        db::RecordSet::Row f = std::move(r);
        f.reserve(f.size() + 6);
        const std::int32_t uen = f[cUen].toInt32Or(0), cuenta = f[cCuenta].toInt32Or(0);
        f.emplace_back(uen);
        f.emplace_back(cuenta);
        f.emplace_back(ctacte::TextoCuentaCorriente(uen, cuenta, f[cNombre].toText()));
        f.emplace_back(ctacte::TextoComprobanteCtaCte(f[cTipo].toText(), f[cConcepto].toText(),
                                                      f[cLetra].toText(), f[cPunto].toInt32Or(0),
                                                      f[cNumero].toInt32Or(0), f[cCuota].toInt32Or(0)));
        const auto s = saldos.find(std::int64_t{uen} * 1000000 + cuenta);
        f.push_back(s == saldos.end() ? Value(0.0) : s->second.first);
        f.push_back(s == saldos.end() ? Value(0.0) : s->second.second);
        filas.push_back(std::move(f));
    });
    // No rows: the columns are those of the empty result.
    if (columnas.empty()) columnas = cn.query(sql, p).columns();
    for (const char* n : {"UenCuenta", "CodCuenta"}) columnas.push_back({n, db::Type::Int32});
    for (const char* n : {"deu_cuentacorriente", "deu_comprobante"}) columnas.push_back({n, db::Type::Text});
    for (const char* n : {"DEU_SALDOPESOS", "DEU_SALDODOLAR"}) columnas.push_back({n, db::Type::Double});
    return db::RecordSet(std::move(columnas), std::move(filas));
}

// UEN from, account from, UEN to, account to, date, currency (0 local), grouping from and to, zero
// balances (1 shown), classifier, order ("N" account, "A" name, "S" balance).
const db::Registration kListSaldosCuentas{{"List_SaldosCuentas",
                                           {{"UENDESDE", db::adSmallInt},
                                            {"CUENTADESDE", db::adInteger},
                                            {"UENHASTA", db::adSmallInt},
                                            {"CUENTAHASTA", db::adInteger},
                                            {"FECHA", db::adVarChar},
                                            {"MONEDA", db::adSmallInt},
                                            {"AGRUPACIONDESDE", db::adInteger},
                                            {"AGRUPACIONHASTA", db::adInteger},
                                            {"SALDOCERO", db::adSmallInt},
                                            {"CLASIFICADOR", db::adInteger},
                                            {"ORDEN", db::adVarChar}},
                                           std::nullopt,
                                           [](db::ProcedureCall& c) {
                                               PedidoSaldos q;
                                               q.fecha = dia(c.arg(4));
                                               q.moneda = c.arg(5).toInt32Or(0);
                                               q.agrupacionDesde = c.arg(6).toInt32Or(1);
                                               q.agrupacionHasta = c.arg(7).toInt32Or(9999);
                                               q.ceros = c.arg(8).toInt32Or(0) != 0;
                                               q.clasificador = c.arg(9).toInt32Or(0);
                                               q.orden = textoOr(c.arg(10), "N");
                                               c.addResult(saldosCuentas(c, q));
                                           }}};

// The same balances per account and currency, in each currency: the ranges, date, grouping from and
// to, zero balances, classifier, order.
const db::Registration kListSaldosCuentasPorMoneda{{"List_SaldosCuentasPorMoneda",
                                                    {{"UENDESDE", db::adSmallInt},
                                                     {"CUENTADESDE", db::adInteger},
                                                     {"UENHASTA", db::adSmallInt},
                                                     {"CUENTAHASTA", db::adInteger},
                                                     {"FECHA", db::adVarChar},
                                                     {"AGRUPACIONDESDE", db::adInteger},
                                                     {"AGRUPACIONHASTA", db::adInteger},
                                                     {"SALDOCERO", db::adSmallInt},
                                                     {"CLASIFICADOR", db::adInteger},
                                                     {"ORDEN", db::adVarChar}},
                                                    std::nullopt,
                                                    [](db::ProcedureCall& c) {
                                                        PedidoSaldos q;
                                                        q.fecha = dia(c.arg(4));
                                                        q.agrupacionDesde = c.arg(5).toInt32Or(1);
                                                        q.agrupacionHasta = c.arg(6).toInt32Or(9999);
                                                        q.ceros = c.arg(7).toInt32Or(0) != 0;
                                                        q.clasificador = c.arg(8).toInt32Or(0);
                                                        q.orden = textoOr(c.arg(9), "N");
                                                        q.porMoneda = true;
                                                        c.addResult(saldosCuentas(c, q));
                                                    }}};

// The summary per account in local currency: the ranges, date, classifier, "V" (due and not yet due
// as of the date) or "E" (the balance of what was issued up to the date, all of it counted as due),
// order. Accounts without a balance are left out.
const db::Registration kListResumenSaldosPorCuenta{
    {"List_ResumenSaldosPorCuenta",
     {{"UENDESDE", db::adSmallInt},
      {"CUENTADESDE", db::adInteger},
      {"UENHASTA", db::adSmallInt},
      {"CUENTAHASTA", db::adInteger},
      {"FECHA", db::adVarChar},
      {"CLASIFICADOR", db::adInteger},
      {"VENCEMI", db::adVarChar},
      {"ORDEN", db::adVarChar}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         PedidoSaldos q;
         q.fecha = dia(c.arg(4));
         q.clasificador = c.arg(5).toInt32Or(0);
         q.orden = textoOr(c.arg(7), "N");
         // By issue date nothing is "not yet due": the due date is taken as far as the issue date.
         if (textoOr(c.arg(6), "V") == "E") {
             db::RecordSet rs = saldosCuentas(c, q);
             std::vector<db::RecordSet::Row> filas;
             for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                 db::RecordSet::Row r = rs.currentRow();
                 r[rs.columnIndex("VENCIDO")] = r[rs.columnIndex("SALDO")];
                 r[rs.columnIndex("AVENCER")] = Value(db::Currency{});
                 filas.push_back(std::move(r));
             }
             c.addResult(db::RecordSet(rs.columns(), std::move(filas)));
             return;
         }
         c.addResult(saldosCuentas(c, q));
     }}};

// The open instalments issued up to a date, each with its open amount: the ranges, date, grouping
// from and to, currency (0 local), the UEN that posted it (0 any, 9999 another than the account's),
// classifier.
const db::Registration kListSaldosMovimientos{
    {"List_SaldosMovimientos",
     {{"UENDESDE", db::adSmallInt},
      {"CUENTADESDE", db::adInteger},
      {"UENHASTA", db::adSmallInt},
      {"CUENTAHASTA", db::adInteger},
      {"FECHA", db::adVarChar},
      {"AGRUPACIONDESDE", db::adInteger},
      {"AGRUPACIONHASTA", db::adInteger},
      {"MONEDA", db::adSmallInt},
      {"UENCONTABILIZACION", db::adInteger},
      {"CLASIFICADOR", db::adInteger}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         const std::int32_t moneda = c.arg(7).toInt32Or(0);
         db::Params p{c.arg(0), c.arg(2), c.arg(1), c.arg(3), Value(diaSiguiente(dia(c.arg(4))))};
         std::string sql =
             "SELECT DEU_CODIGOUEN AS MAE_CODIGOUEN, DEU_CODIGOMAE AS MAE_CODIGO, M.MAE_RAZONSOCIAL, "
             "DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, "
             "DEU_NUMEROCBANTE, "
             "DEU_FECHACBANTE, DEU_CUOTA, DEU_FECHADEUDA, DEU_MONEDA, DEU_DETALLE, " +
             std::string(kPendienteFirmado) +
             " AS SALDOMONEDA, CASE DEU_AFECTACION WHEN 'H' THEN -(DEU_IMPORTELOCAL - DEU_IMPORTEPAGADO * "
             "COALESCE(DEU_CAMBIO, 1)) ELSE DEU_IMPORTELOCAL - DEU_IMPORTEPAGADO * COALESCE(DEU_CAMBIO, 1) "
             "END AS "
             "SALDO FROM IECTASCTES JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = DEU_CODIGOUEN AND "
             "M.MAE_CODIGO = "
             "DEU_CODIGOMAE WHERE DEU_CODIGOUEN BETWEEN ? AND ? AND DEU_CODIGOMAE BETWEEN ? AND ? AND "
             "DEU_FECHACBANTE < ? AND COALESCE(DEU_CANCELADA, 0) = 0 AND DEU_IMPORTEMONEDA <> "
             "DEU_IMPORTEPAGADO";
         filtroAgrupacion(sql, p, c.arg(5).toInt32Or(1), c.arg(6).toInt32Or(9999));
         if (!esLocal(cn, moneda)) {
             sql += " AND DEU_MONEDA = ?";
             p.emplace_back(moneda);
         }
         const std::int32_t uen = c.arg(8).toInt32Or(0);
         if (uen == 9999) {
             sql += " AND DEU_SUCURSAL <> DEU_CODIGOUEN";
         } else if (uen != 0) {
             sql += " AND DEU_SUCURSAL = ?";
             p.emplace_back(uen);
         }
         filtroClasificador(sql, p, c.arg(9).toInt32Or(0));
         sql += " ORDER BY DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_FECHADEUDA, DEU_NUMEROCBANTE, DEU_CUOTA";
         c.addResult(cn.query(sql, p));
     }}};

// The due balance of every account of one UEN as of a date: UEN, date, currency (0 local).
const db::Registration kListSaldosVencidos{
    {"List_SaldosVencidos",
     {{"UEN", db::adSmallInt}, {"FECHA", db::adVarChar}, {"MONEDA", db::adSmallInt}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         const std::int32_t moneda = c.arg(2).toInt32Or(0);
         const bool local = esLocal(cn, moneda);
         const db::DateTime fecha = dia(c.arg(1));
         const std::string importe = importeFirmado(!local);
         db::Params p{Value(fecha), c.arg(0), Value(diaSiguiente(fecha))};
         std::string sql =
             "SELECT M.MAE_CODIGOUEN, M.MAE_CODIGO, M.MAE_RAZONSOCIAL, SUM(CASE WHEN "
             "DEU_FECHADEUDA <= ? THEN " +
             importe + " ELSE 0 END) AS VENCIDO, SUM(" + importe +
             ") AS SALDO, U.UEN_NOMBRE FROM IECTASCTES JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN "
             "= DEU_CODIGOUEN AND M.MAE_CODIGO = DEU_CODIGOMAE LEFT JOIN UEN U ON U.UEN_CODIGO = "
             "DEU_CODIGOUEN WHERE DEU_CODIGOUEN = ? AND DEU_FECHACBANTE < ?";
         if (!local) {
             sql += " AND DEU_MONEDA = ?";
             p.emplace_back(moneda);
         }
         sql += " GROUP BY M.MAE_CODIGOUEN, M.MAE_CODIGO, M.MAE_RAZONSOCIAL, U.UEN_NOMBRE HAVING SUM(" +
                importe + ") <> 0 ORDER BY M.MAE_CODIGOUEN, M.MAE_CODIGO";
         c.addResult(cn.query(sql, p));
     }}};

// The open instalments due in a period: UEN and account from, UEN and account to (compared as one
// key, UEN first), from and to ("yyyymmdd"), the side range (1 sales, 2 purchases), the instalment
// range, the currency (the obligation's currency; 0 or 1 local amounts in every currency), the
// grouping mode (0 all, 1 only, -1 all but) and grouping, the classifier (0 all).
const db::Registration kListSaldosVencimientos{
    {"List_SaldosVencimientos",
     {{"UENDESDE", db::adInteger},
      {"CUENTADESDE", db::adInteger},
      {"UENHASTA", db::adInteger},
      {"CUENTAHASTA", db::adInteger},
      {"FECHADESDE", db::adVarChar},
      {"FECHAHASTA", db::adVarChar},
      {"LADODESDE", db::adInteger},
      {"LADOHASTA", db::adInteger},
      {"CUOTADESDE", db::adInteger},
      {"CUOTAHASTA", db::adInteger},
      {"MONEDA", db::adInteger},
      {"AGRUPACIONMODO", db::adInteger},
      {"AGRUPACION", db::adInteger},
      {"CLASIFICADOR", db::adInteger}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         const std::int32_t moneda = c.arg(10).toInt32Or(0);
         db::Params p{Value(c.arg(0).toInt32Or(0)),
                      Value(c.arg(2).toInt32Or(0)),
                      Value(dia(c.arg(4))),
                      Value(diaSiguiente(dia(c.arg(5)))),
                      c.arg(8),
                      c.arg(9)};
         // The side of an instalment: a sales voucher code is of group 1, a purchase one of group 2.
         std::string sql =
             "SELECT DEU_CODIGOUEN AS MAE_CODIGOUEN, DEU_CODIGOMAE AS MAE_CODIGO, M.MAE_RAZONSOCIAL, "
             "DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, "
             "DEU_NUMEROCBANTE, "
             "DEU_FECHACBANTE, DEU_CUOTA, DEU_FECHADEUDA, DEU_MONEDA, DEU_DETALLE, " +
             std::string(kPendienteFirmado) +
             " AS SALDO, DEU_IMPORTEMONEDA, DEU_IMPORTEPAGADO, DEU_AFECTACION, DEU_CLASEMOV FROM IECTASCTES "
             "JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = DEU_CODIGOUEN AND M.MAE_CODIGO = DEU_CODIGOMAE "
             "WHERE "
             "DEU_CODIGOUEN BETWEEN ? AND ? AND DEU_FECHADEUDA >= ? AND DEU_FECHADEUDA < ? AND DEU_CUOTA "
             "BETWEEN ? AND ? AND COALESCE(DEU_CANCELADA, 0) = 0 AND "
             "DEU_IMPORTEMONEDA <> DEU_IMPORTEPAGADO AND " +
             std::string(kClaveCuenta);
         p.emplace_back(claveCuenta(c.arg(0), c.arg(1)));
         p.emplace_back(claveCuenta(c.arg(2), c.arg(3)));
         const std::int32_t lado = c.arg(6).toInt32Or(1), ladoHasta = c.arg(7).toInt32Or(2);
         if (lado == ladoHasta) {
             sql += lado == 1 ? " AND DEU_AFECTACION = 'D'" : " AND DEU_AFECTACION = 'H'";
         }
         if (!esLocal(cn, moneda)) {
             sql += " AND DEU_MONEDA = ?";
             p.emplace_back(moneda);
         }
         const std::int32_t modo = c.arg(11).toInt32Or(0);
         if (modo != 0) {
             sql += modo > 0 ? " AND DEU_AGRUPACION = ?" : " AND COALESCE(DEU_AGRUPACION, 0) <> ?";
             p.push_back(c.arg(12));
         }
         filtroClasificador(sql, p, c.arg(13).toInt32Or(0));
         sql += " ORDER BY DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_FECHADEUDA, DEU_NUMEROCBANTE, DEU_CUOTA";
         c.addResult(conTextosCtaCte(cn, sql, p, c.arg(0).toInt32Or(0), c.arg(2).toInt32Or(0)));
     }}};

// The pending orders' instalments of this module and computer: the ranges, from and to
// ("yyyymmdd"), the side ("NV" sales, "NP" purchases), the module, the computer, the classifier.
const db::Registration kListSaldosVencimientosPedidos{
    {"List_SaldosVencimientosPedidos",
     {{"UENDESDE", db::adInteger},
      {"CUENTADESDE", db::adInteger},
      {"UENHASTA", db::adInteger},
      {"CUENTAHASTA", db::adInteger},
      {"FECHADESDE", db::adVarChar},
      {"FECHAHASTA", db::adVarChar},
      {"LADO", db::adVarChar},
      {"SUBSISTEMA", db::adVarChar},
      {"NOMBREPC", db::adVarChar},
      {"CLASIFICADOR", db::adInteger}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         db::Params p{c.arg(7),
                      c.arg(8),
                      Value(claveCuenta(c.arg(0), c.arg(1))),
                      Value(claveCuenta(c.arg(2), c.arg(3))),
                      Value(dia(c.arg(4))),
                      Value(diaSiguiente(dia(c.arg(5))))};
         std::string sql =
             "SELECT L.LST_UENCUENTA AS MAE_CODIGOUEN, L.LST_CODIGOMAE AS MAE_CODIGO, M.MAE_RAZONSOCIAL, "
             "L.LST_TIPO, L.LST_CODIGO, L.LST_LETRA, L.LST_SUCURSAL, L.LST_NUMERO, L.LST_RENGLON, "
             "L.LST_CUOTA, "
             "L.LST_FECHA, L.LST_FECHAVTO, L.LST_FCNC, L.LST_PRECIO, L.LST_CANTIDADVTO, L.LST_IMPORTE, "
             "L.LST_MONEDA FROM LST_OBLIGACIONESPORPEDIDO L LEFT JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = "
             "L.LST_UENCUENTA AND M.MAE_CODIGO = L.LST_CODIGOMAE WHERE L.LST_SUBSISTEMA = ? AND "
             "L.LST_NOMBREPC = ? AND (L.LST_UENCUENTA * 1000000 + L.LST_CODIGOMAE) BETWEEN ? AND ? AND "
             "L.LST_FECHAVTO >= ? AND L.LST_FECHAVTO < ?";
         filtroClasificador(sql, p, c.arg(9).toInt32Or(0));
         sql +=
             " ORDER BY L.LST_UENCUENTA, L.LST_CODIGOMAE, L.LST_FECHAVTO, L.LST_NUMERO, L.LST_RENGLON, "
             "L.LST_CUOTA";
         c.addResult(c.connection().query(sql, p));
     }}};

// The accounts of one grouping, by account or by name.
db::RecordSet cuentasAgrupacion(db::ProcedureCall& c, const char* orden) {
    return c.connection().query(
        std::string(
            "SELECT A.AGP_CODIGO, A.AGP_DESCRIPCION, M.MAE_CODIGOUEN, M.MAE_CODIGO, M.MAE_RAZONSOCIAL, "
            "M.MAE_CUIT FROM AGRUPACIONESCUENTA G JOIN AGRUPACIONES A ON A.AGP_CODIGO = "
            "G.ACU_CODIGOAGP JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = G.ACU_CODIGOUEN AND "
            "M.MAE_CODIGO = G.ACU_CODIGOMAE WHERE G.ACU_CODIGOAGP = ? ORDER BY ") +
            orden,
        {c.arg(0)});
}

const db::Registration kListAgrupacionesCuentasNum{
    {"List_AgrupacionesCuentasNum", {{"AGRUPACION", db::adInteger}}, std::nullopt, [](db::ProcedureCall& c) {
         c.addResult(cuentasAgrupacion(c, "M.MAE_CODIGOUEN, M.MAE_CODIGO"));
     }}};

const db::Registration kListAgrupacionesCuentasAlf{
    {"List_AgrupacionesCuentasAlf", {{"AGRUPACION", db::adInteger}}, std::nullopt, [](db::ProcedureCall& c) {
         c.addResult(cuentasAgrupacion(c, "M.MAE_RAZONSOCIAL, M.MAE_CODIGOUEN, M.MAE_CODIGO"));
     }}};

// The account roll: UEN from and to, account from and to, the range of the account's own farms (0 to 0
// the accounts without one, 1 to 999999 those with one), the producers' registry pair,
// the VAT condition pair, the classifier pair, the responsible's UEN and code (-99 and -9999 every
// one), the mark (0 any).
const std::vector<db::Parameter> kMaestro = {{"UENDESDE", db::adInteger},
                                             {"UENHASTA", db::adInteger},
                                             {"CUENTADESDE", db::adInteger},
                                             {"CUENTAHASTA", db::adInteger},
                                             {"EXPLOTACIONESDESDE", db::adInteger},
                                             {"EXPLOTACIONESHASTA", db::adInteger},
                                             {"REGISTRODESDE", db::adInteger},
                                             {"REGISTROHASTA", db::adInteger},
                                             {"IVADESDE", db::adInteger},
                                             {"IVAHASTA", db::adInteger},
                                             {"CLASIFDESDE", db::adInteger},
                                             {"CLASIFHASTA", db::adInteger},
                                             {"UENRESPONSABLE", db::adInteger},
                                             {"CODIGORESPONSABLE", db::adInteger},
                                             {"MARCA", db::adInteger}};

// `a` holds the arguments in the order of kMaestro.
db::RecordSet maestro(db::ProcedureCall& c, const std::vector<Value>& a, const char* orden) {
    db::Params p(a.begin(), a.begin() + 12);
    std::string sql =
        "SELECT M.MAE_CODIGOUEN, M.MAE_CODIGO, M.MAE_RAZONSOCIAL, M.MAE_CUIT, M.MAE_SITUACIONIVA, "
        "I.IVA_SITUACION, M.MAE_CLASIFICADOR, C.MCC_DESCRIPCION FROM MAESTROCUENTAS M LEFT JOIN CONDICIONIVA "
        "I "
        "ON I.IVA_CODIGO = M.MAE_SITUACIONIVA LEFT JOIN MAESTROCUENTASCLASIF C ON C.MCC_CODIGO = "
        "M.MAE_CLASIFICADOR WHERE M.MAE_CODIGOUEN BETWEEN ? AND ? AND M.MAE_CODIGO BETWEEN ? AND ? AND "
        "(SELECT COUNT(*) FROM EXPLOTACIONESCUENTA E WHERE E.EXC_CODIGOUENCTA = M.MAE_CODIGOUEN AND "
        "E.EXC_CODIGOMAE = M.MAE_CODIGO) BETWEEN ? AND ? AND COALESCE(M.MAE_REGPRODUCTORES, 0) BETWEEN ? AND "
        "? AND COALESCE(M.MAE_SITUACIONIVA, 0) BETWEEN ? AND ? "
        "AND M.MAE_CLASIFICADOR BETWEEN ? AND ?";
    filtroResponsable(sql, p, a[12], a[13]);
    if (a[14].toInt32Or(0) != 0) {
        sql +=
            " AND EXISTS (SELECT 1 FROM MAESTROCUENTASMARCASON K WHERE K.MCM_CODIGOUEN = M.MAE_CODIGOUEN AND "
            "K.MCM_CODIGOMAE = M.MAE_CODIGO AND K.MCM_MARCA = ?)";
        p.push_back(a[14]);
    }
    sql += std::string(" ORDER BY ") + orden;
    return c.connection().query(sql, p);
}

const char* kPorCuenta = "M.MAE_CODIGOUEN, M.MAE_CODIGO";
const char* kPorNombre = "M.MAE_RAZONSOCIAL, M.MAE_CODIGOUEN, M.MAE_CODIGO";

std::vector<Value> argumentos(db::ProcedureCall& c) {
    std::vector<Value> a;
    for (int i = 0; i < c.argumentCount(); ++i) a.push_back(c.arg(i));
    return a;
}

const db::Registration kListMaestroCuentasNum{
    {"List_MaestroCuentasNum", kMaestro, std::nullopt,
     [](db::ProcedureCall& c) { c.addResult(maestro(c, argumentos(c), kPorCuenta)); }}};

const db::Registration kListMaestroCuentasAlf{
    {"List_MaestroCuentasAlf", kMaestro, std::nullopt,
     [](db::ProcedureCall& c) { c.addResult(maestro(c, argumentos(c), kPorNombre)); }}};

// The tax roll of every account, own farms or not: UEN from and to, account from and to, the session
// date, the registry, VAT condition and classifier pairs, the responsible's UEN and code, the order
// ("N" account, else name).
const db::Registration kListMaestroCuentasImpoAlf{
    {"List_MaestroCuentasImpoAlf",
     {{"UENDESDE", db::adInteger},
      {"UENHASTA", db::adInteger},
      {"CUENTADESDE", db::adInteger},
      {"CUENTAHASTA", db::adInteger},
      {"FECHA", db::adVarChar},
      {"REGISTRODESDE", db::adInteger},
      {"REGISTROHASTA", db::adInteger},
      {"IVADESDE", db::adInteger},
      {"IVAHASTA", db::adInteger},
      {"CLASIFDESDE", db::adInteger},
      {"CLASIFHASTA", db::adInteger},
      {"UENRESPONSABLE", db::adInteger},
      {"CODIGORESPONSABLE", db::adInteger},
      {"ORDEN", db::adVarChar}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         std::vector<Value> a = {c.arg(0), c.arg(1), c.arg(2), c.arg(3), Value(0), Value(999999)};
         for (int i = 5; i <= 12; ++i) a.push_back(c.arg(i));
         a.push_back(Value(0));
         c.addResult(maestro(c, a, c.arg(13).toText() == "N" ? kPorCuenta : kPorNombre));
     }}};

// The CUITs and the withholding and perception exemptions that expire in a period: UEN from and to,
// account from and to, from and to ("yyyymmdd"), the classifier pair, the responsible's UEN and code.
const db::Registration kListExcencionesCuitPorVencer{
    {"List_ExcencionesCuitPorVencer",
     {{"UENDESDE", db::adInteger},
      {"UENHASTA", db::adInteger},
      {"CUENTADESDE", db::adInteger},
      {"CUENTAHASTA", db::adInteger},
      {"FECHADESDE", db::adVarChar},
      {"FECHAHASTA", db::adVarChar},
      {"CLASIFDESDE", db::adInteger},
      {"CLASIFHASTA", db::adInteger},
      {"UENRESPONSABLE", db::adInteger},
      {"CODIGORESPONSABLE", db::adInteger}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         static const char* const kVencimientos[][2] = {{"MAE_VTOCUIT", "CUIT"},
                                                        {"MAE_VENCERETIVAALT", "Retención IVA"},
                                                        {"MAE_VENCEPERCIVA3337ALT", "Percepción IVA"},
                                                        {"MAE_VENCERETIIBB4396ALT", "Retención IIBB"},
                                                        {"MAE_VENCEPERCIIBB3895ALT", "Percepción IIBB"},
                                                        {"MAE_VENCERETIIBBCABAALT", "Retención IIBB CABA"},
                                                        {"MAE_VENCEPERCIIBBCABAALT", "Percepción IIBB CABA"},
                                                        {"MAE_VENCETIPORETGCIASALT", "Retención Ganancias"}};
         const db::DateTime desde = dia(c.arg(4)), hasta = diaSiguiente(dia(c.arg(5)));
         std::string sql;
         db::Params p;
         for (const auto& v : kVencimientos) {
             if (!sql.empty()) sql += " UNION ALL ";
             sql += std::string("SELECT M.MAE_CODIGOUEN, M.MAE_CODIGO, M.MAE_RAZONSOCIAL, M.MAE_CUIT, '") +
                    v[1] + "' AS CONCEPTO, M." + v[0] +
                    " AS VENCE FROM MAESTROCUENTAS M WHERE M.MAE_CODIGOUEN BETWEEN ? AND ? AND M.MAE_CODIGO "
                    "BETWEEN ? AND ? AND M.MAE_CLASIFICADOR BETWEEN ? AND ? AND M." +
                    v[0] + " >= ? AND M." + v[0] + " < ?";
             for (int i : {0, 1, 2, 3, 6, 7}) p.push_back(c.arg(i));
             p.emplace_back(desde);
             p.emplace_back(hasta);
             filtroResponsable(sql, p, c.arg(8), c.arg(9));
         }
         c.addResult(c.connection().query(sql + " ORDER BY 1, 2, 6", p));
     }}};

// A date sent as a bare eight-digit number (yyyymmdd) or as text.
db::DateTime diaNumero(const Value& v) {
    return dia(Value(v.toText()));
}

// The signed amount of an instalment for the issue-date listings: local, or the currency's own
// amounts of that currency's instalments (the filter is added by the caller).
std::string importeEmision(db::Connection& cn, std::int32_t moneda, std::string& sql, db::Params& p) {
    if (esLocal(cn, moneda)) return importeFirmado(false);
    sql += " AND DEU_MONEDA = ?";
    p.emplace_back(moneda);
    return importeFirmado(true);
}

// The movements issued in a period, one row per voucher with its debit and credit: UEN and account
// from, UEN and account to, from and to ('yyyymmdd'), currency (0 local), the UEN that posted it (0
// any, 9999 another than the account's), classifier (0 all), 'LST' to list only the voucher types
// this module and computer left in LST_COMPROBANTESALISTAR ('' every type), the module, the computer.
const db::Registration kListSaldosMovimientosEmi{
    {"List_SaldosMovimientosEmi",
     {{"UENDESDE", db::adSmallInt},
      {"CUENTADESDE", db::adInteger},
      {"UENHASTA", db::adSmallInt},
      {"CUENTAHASTA", db::adInteger},
      {"FECHADESDE", db::adVarChar},
      {"FECHAHASTA", db::adVarChar},
      {"MONEDA", db::adSmallInt},
      {"UENCONTABILIZACION", db::adInteger},
      {"CLASIFICADOR", db::adInteger},
      {"FILTRO", db::adVarChar},
      {"SUBSISTEMA", db::adVarChar},
      {"NOMBREPC", db::adVarChar}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         db::Params p{c.arg(0),
                      c.arg(2),
                      c.arg(1),
                      c.arg(3),
                      Value(dia(c.arg(4))),
                      Value(diaSiguiente(dia(c.arg(5))))};
         std::string filtro =
             " FROM IECTASCTES JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = DEU_CODIGOUEN AND M.MAE_CODIGO = "
             "DEU_CODIGOMAE WHERE DEU_CODIGOUEN BETWEEN ? AND ? AND DEU_CODIGOMAE BETWEEN ? AND ? AND "
             "DEU_FECHACBANTE >= ? AND DEU_FECHACBANTE < ?";
         const std::string importe = importeEmision(cn, c.arg(6).toInt32Or(0), filtro, p);
         const std::int32_t uen = c.arg(7).toInt32Or(0);
         if (uen == 9999) {
             filtro += " AND DEU_SUCURSAL <> DEU_CODIGOUEN";
         } else if (uen != 0) {
             filtro += " AND DEU_SUCURSAL = ?";
             p.emplace_back(uen);
         }
         filtroClasificador(filtro, p, c.arg(8).toInt32Or(0));
         if (textoOr(c.arg(9), "") == "LST") {
             filtro +=
                 " AND EXISTS (SELECT 1 FROM LST_COMPROBANTESALISTAR L WHERE L.LST_SUBSISTEMA = ? AND "
                 "L.LST_NOMBREPC = ? AND L.LST_TIPOCOMPROBANTE = DEU_TIPOCONCTACTE AND "
                 "L.LST_CODIGOCOMPROBANTE = DEU_CONCEPTOCTACTE)";
             p.push_back(c.arg(10));
             p.push_back(c.arg(11));
         }
         const char* clave =
             "DEU_CODIGOUEN, DEU_CODIGOMAE, M.MAE_RAZONSOCIAL, DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, "
             "DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE";
         const std::string sql =
             "SELECT DEU_CODIGOUEN AS MAE_CODIGOUEN, DEU_CODIGOMAE AS MAE_CODIGO, M.MAE_RAZONSOCIAL, "
             "DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, "
             "DEU_NUMEROCBANTE, DEU_FECHACBANTE, SUM(CASE WHEN DEU_AFECTACION = 'H' THEN 0 ELSE " +
             importe + " END) AS DEBE, SUM(CASE WHEN DEU_AFECTACION = 'H' THEN -(" + importe +
             ") ELSE 0 END) AS HABER, SUM(" + importe + ") AS IMPORTE" + filtro + " GROUP BY " + clave +
             " ORDER BY DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_FECHACBANTE, DEU_NUMEROCBANTE";
         c.addResult(cn.query(sql, p));
     }}};

// The balance of each account by issue date: what was issued before the period, its debits and
// credits, and the balance at its end; accounts with nothing are left out. `porClasificador` adds
// the classifier and lists by it.
db::RecordSet saldosPorEmision(db::ProcedureCall& c, bool porClasificador) {
    db::Connection& cn = c.connection();
    const db::DateTime desde = diaNumero(c.arg(0)), finPeriodo = diaSiguiente(diaNumero(c.arg(1)));
    std::string movimientos = " WHERE DEU_FECHACBANTE < ?";
    db::Params pm{Value(finPeriodo)};
    const std::string importe = importeEmision(cn, c.arg(2).toInt32Or(0), movimientos, pm);
    // Own UENs are numbered below 51, the direct-sale ones from 51 on.
    const std::int32_t tipoUen = c.arg(3).toInt32Or(0);
    if (tipoUen > 0) movimientos += " AND DEU_CODIGOUEN < 51";
    if (tipoUen < 0) movimientos += " AND DEU_CODIGOUEN >= 51";
    db::Params p{Value(desde), Value(desde), Value(desde)};
    p.insert(p.end(), pm.begin(), pm.end());
    std::string sql =
        std::string("SELECT M.MAE_CODIGOUEN, M.MAE_CODIGO, M.MAE_RAZONSOCIAL, ") +
        (porClasificador
             ? "M.MAE_CLASIFICADOR, COALESCE(K.MCC_DESCRIPCION, 'Sin Clasificar') AS MCC_DESCRIPCION, "
             : "") +
        "S.ANTERIOR, S.DEBE, S.HABER, S.ANTERIOR + S.DEBE - S.HABER AS SALDO FROM (SELECT DEU_CODIGOUEN, "
        "DEU_CODIGOMAE, SUM(CASE WHEN DEU_FECHACBANTE < ? THEN " +
        importe +
        " ELSE 0 END) AS ANTERIOR, SUM(CASE WHEN DEU_FECHACBANTE >= ? AND DEU_AFECTACION <> 'H' THEN " +
        importe +
        " ELSE 0 END) AS DEBE, SUM(CASE WHEN DEU_FECHACBANTE >= ? AND DEU_AFECTACION = 'H' THEN -(" +
        importe + ") ELSE 0 END) AS HABER FROM IECTASCTES" + movimientos +
        " GROUP BY DEU_CODIGOUEN, DEU_CODIGOMAE) S JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = "
        "S.DEU_CODIGOUEN "
        "AND M.MAE_CODIGO = S.DEU_CODIGOMAE " +
        (porClasificador ? "LEFT JOIN MAESTROCUENTASCLASIF K ON K.MCC_CODIGO = M.MAE_CLASIFICADOR " : "") +
        "WHERE (S.ANTERIOR <> 0 OR S.DEBE <> 0 OR S.HABER <> 0)";
    filtroClasificador(sql, p, c.arg(4).toInt32Or(0));
    filtroResponsable(sql, p, c.arg(5), c.arg(6));
    sql += porClasificador ? " ORDER BY M.MAE_CLASIFICADOR, M.MAE_CODIGOUEN, M.MAE_CODIGO"
                           : " ORDER BY M.MAE_CODIGOUEN, M.MAE_CODIGO";
    return cn.query(sql, p);
}

// From and to (yyyymmdd numbers), currency (0 local), UEN kind (1 own, -1 direct sale, 0 all),
// classifier (0 all), the responsible's UEN and code (-99 and -9999 all, 0 and 0 none).
const std::vector<db::Parameter> kSaldosPorEmision = {
    {"FECHADESDE", db::adInteger},       {"FECHAHASTA", db::adInteger},   {"MONEDA", db::adSmallInt},
    {"TIPOUEN", db::adInteger},          {"CLASIFICADOR", db::adInteger}, {"UENRESPONSABLE", db::adInteger},
    {"CODIGORESPONSABLE", db::adInteger}};

const db::Registration kListSaldosPorEmision{
    {"List_SaldosPorEmision", kSaldosPorEmision, std::nullopt,
     [](db::ProcedureCall& c) { c.addResult(saldosPorEmision(c, false)); }}};

const db::Registration kListSaldosPorEmisionPorClasif{
    {"List_SaldosPorEmisionPorClasif", kSaldosPorEmision, std::nullopt,
     [](db::ProcedureCall& c) { c.addResult(saldosPorEmision(c, true)); }}};

// The contacts of the accounts with their addresses: UEN from and to, account from and to, the kind
// ("F" fixed, "P" personalised, "T" every kind), and one fixed contact's id ('' any).
const db::Registration kListMADContactos{
    {"List_MAD_Contactos",
     {{"UENDESDE", db::adInteger},
      {"UENHASTA", db::adInteger},
      {"CUENTADESDE", db::adInteger},
      {"CUENTAHASTA", db::adInteger},
      {"TIPOCONTACTO", db::adVarChar},
      {"IDCONTACTO", db::adVarChar}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         db::Params p{c.arg(0), c.arg(1), c.arg(2), c.arg(3)};
         std::string sql =
             "SELECT M.MAE_CODIGOUEN, M.MAE_CODIGO, M.MAE_RAZONSOCIAL, C.MCC_TIPOCONTACTO, C.MCC_IDCONTACTO, "
             "C.MCC_NOMBRECOMPLETO, C.MCC_TELEFONO, C.MCC_CELULAR, E.EML_EMAIL FROM "
             "MAD_MAESTROCUENTASCONTACTOS "
             "C JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = C.MCC_CODIGOUEN AND M.MAE_CODIGO = "
             "C.MCC_CODIGOMAE "
             "LEFT JOIN MAD_MAESTROCUENTASCONTACTOSEMAILS E ON E.EML_CODIGOUEN = C.MCC_CODIGOUEN AND "
             "E.EML_CODIGOMAE = C.MCC_CODIGOMAE AND E.EML_TIPOCONTACTO = C.MCC_TIPOCONTACTO AND "
             "E.EML_IDCONTACTO = C.MCC_IDCONTACTO WHERE C.MCC_CODIGOUEN BETWEEN ? AND ? AND C.MCC_CODIGOMAE "
             "BETWEEN ? AND ?";
         const std::string tipo = textoOr(c.arg(4), "T");
         if (tipo != "T") {
             sql += " AND C.MCC_TIPOCONTACTO = ?";
             p.emplace_back(tipo);
         }
         const std::string id = textoOr(c.arg(5), "");
         if (!id.empty()) {
             sql += " AND C.MCC_IDCONTACTO = ?";
             p.emplace_back(id);
         }
         sql += " ORDER BY M.MAE_CODIGOUEN, M.MAE_CODIGO, C.MCC_TIPOCONTACTO, C.MCC_IDCONTACTO, E.EML_EMAIL";
         c.addResult(c.connection().query(sql, p));
     }}};

}  // namespace
