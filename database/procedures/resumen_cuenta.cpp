// The statement listings: the rows of one account's statement with its opening row, running balance
// and totals, as the statement window shows them (the queries and the balances of ConsultaResumen.h),
// for the statement reports. Arguments as the window's print sends them: UEN, account, the opening
// balance's day and the period's last day ("yyyymmdd"), the grouping range (1 to 99999: every
// grouping), the issue-date limit ("yyyymmdd"; by due date it limits the vouchers and is the day the
// due balance is taken at), the currency (List_ResumenCuenta only: the local currency's code for the
// local amounts) and the basis "V" or "E".
#include "database/procedures/ConsultaResumen.h"
#include "database/procedures/Procedures.h"

#include <stdexcept>

namespace {

using db::Column;
using db::Type;
using db::Value;

db::DateTime dia(const Value& v) {
    std::optional<db::DateTime> d = db::DateTime::parse(v.toText());
    if (!d) throw db::ConversionError("fecha inválida: " + v.toText());
    return d->dateOnly();
}

// The grouping range of the arguments: 1 to 99999 is every grouping, movements without one among them.
void agrupaciones(resumen::Filtro& f, const Value& desde, const Value& hasta) {
    const std::int32_t d = desde.toInt32Or(0), h = hasta.toInt32Or(0);
    if (d == resumen::kAgrupacionDesdeTodas && h == resumen::kAgrupacionHastaTodas) return;
    f.agrupacion = d;
    f.agrupacionHasta = h;
}

// The statement with everything the reports print; `moneda` as the window's LOC_MONEDA.
db::RecordSet listar(db::ProcedureCall& c, std::int16_t moneda, const Value& base) {
    db::Connection& cn = c.connection();
    resumen::Filtro f;
    f.uen = c.arg(0).isNull() ? std::int16_t{0} : c.arg(0).toInt16();
    f.cuenta = c.arg(1).toInt32Or(0);
    f.desde = dia(c.arg(2));
    f.hasta = dia(c.arg(3));
    agrupaciones(f, c.arg(4), c.arg(5));
    f.topeCbte = dia(c.arg(6));
    f.moneda = moneda;
    f.base = base.toText();
    if (!resumen::BaseDefinida(f)) throw std::invalid_argument("base del resumen indefinida: " + f.base);

    resumen::Resumen r;
    resumen::Consulta ci = resumen::ConsultaSaldoInicial(f);
    r.inicial = cn.scalar(ci.sql, ci.parametros).toCurrencyOr({});
    if (moneda == resumen::kDiscriminada) {
        resumen::Consulta cm = resumen::ConsultaSaldoInicial(f, true);
        r.inicialMoneda = cn.scalar(cm.sql, cm.parametros).toCurrencyOr({});
    }
    resumen::Consulta cr = resumen::ConsultaMovimientos(f);
    db::RecordSet filas = cn.query(cr.sql, cr.parametros);
    for (filas.moveFirst(); !filas.eof(); filas.moveNext())
        r.renglones.push_back(resumen::LeerRenglon(filas));
    resumen::CalcularSaldos(r, *f.topeCbte);

    db::RecordSet cuenta =
        cn.query("SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                 {Value(f.uen), Value(f.cuenta)});
    const std::string nombre = cuenta.eof() ? std::string() : cuenta["MAE_RAZONSOCIAL"].toText();

    std::vector<Column> columnas = {
        {"LINEA", Type::Int32},          {"FECHA", Type::Date},          {"COMPROBANTE", Type::Text},
        {"DESCRIPCION", Type::Text},     {"DEBE", Type::Currency},       {"HABER", Type::Currency},
        {"SALDO", Type::Currency},       {"DEBEMONEDA", Type::Currency}, {"HABERMONEDA", Type::Currency},
        {"SALDOMONEDA", Type::Currency}, {"MAE_CODIGOUEN", Type::Int16}, {"MAE_CODIGO", Type::Int32},
        {"MAE_RAZONSOCIAL", Type::Text}, {"VENCIDO", Type::Currency},    {"DIFERIDO", Type::Currency},
        {"SALDOTOTAL", Type::Currency}};
    std::vector<db::RecordSet::Row> salida;
    auto agregar = [&](Value fecha, std::string comprobante, std::string descripcion, db::Currency debe,
                       db::Currency haber, db::Currency saldo, db::Currency debeM, db::Currency haberM,
                       db::Currency saldoM) {
        salida.push_back({Value(static_cast<std::int32_t>(salida.size() + 1)), std::move(fecha),
                          Value(std::move(comprobante)), Value(std::move(descripcion)), Value(debe),
                          Value(haber), Value(saldo), Value(debeM), Value(haberM), Value(saldoM),
                          Value(f.uen), Value(f.cuenta), Value(nombre), Value(r.vencido), Value(r.diferido),
                          Value(r.saldo)});
    };
    // The opening row: a balance in debit as debit, one in credit as credit.
    auto debeDe = [](db::Currency s) { return s.units > 0 ? s : db::Currency{}; };
    auto haberDe = [](db::Currency s) { return s.units < 0 ? db::Currency{} - s : db::Currency{}; };
    const db::DateTime inicio = resumen::SumarDias(f.desde, 1);
    agregar(Value(inicio), "", "Saldo inicial al " + inicio.ddmmyyyy(), debeDe(r.inicial), haberDe(r.inicial),
            r.inicial, debeDe(r.inicialMoneda), haberDe(r.inicialMoneda), r.inicialMoneda);
    for (const resumen::Renglon& x : r.renglones)
        agregar(Value(x.fecha), resumen::TextoComprobante(x, f.base == "V"), x.detalle, x.debe, x.haber,
                x.saldo, x.debeMoneda, x.haberMoneda, x.saldoMoneda);
    return db::RecordSet(std::move(columnas), std::move(salida));
}

const std::vector<db::Parameter> kComunes = {
    {"UEN", db::adSmallInt},         {"CUENTA", db::adInteger},          {"FECHADESDE", db::adVarChar},
    {"FECHAHASTA", db::adVarChar},   {"AGRUPACIONDESDE", db::adInteger}, {"AGRUPACIONHASTA", db::adInteger},
    {"FECHATOPECBTE", db::adVarChar}};

std::vector<db::Parameter> con(std::initializer_list<db::Parameter> resto) {
    std::vector<db::Parameter> p = kComunes;
    p.insert(p.end(), resto);
    return p;
}

const db::Registration kListResumenCuenta{
    {"List_ResumenCuenta", con({{"MONEDA", db::adSmallInt}, {"VENCEMI", db::adVarChar}}), std::nullopt,
     [](db::ProcedureCall& c) {
         const std::int16_t moneda = c.arg(7).isNull() ? std::int16_t{0} : c.arg(7).toInt16();
         const Value local = c.connection().scalar("SELECT PAR_GEN_MONEDAPESOS FROM IEPARAMETROS");
         const bool esLocal = !local.isNull() && local.toInt32() == moneda;
         c.addResult(listar(c, esLocal ? resumen::kMonedaLocal : moneda, c.arg(8)));
     }}};

const db::Registration kListResumenCuentaPorMonedas{
    {"List_ResumenCuentaPorMonedas", con({{"VENCEMI", db::adVarChar}}), std::nullopt,
     [](db::ProcedureCall& c) { c.addResult(listar(c, resumen::kDiscriminada, c.arg(7))); }}};

}  // namespace
