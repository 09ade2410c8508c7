// The listing of the analytic current-account query: the work tables LST_CTASCTES / LST_CTASCTESPG,
// written by the query inside one transaction under the logical lock "LST_CTASCTES", and their
// listing for the template CtaCteAna.rpt. The tables are shared by every station; the lock keeps two
// listings apart, so the listing returns every row the tables hold.
#include "database/procedures/Procedures.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"

#include <string>
#include <vector>

namespace {

using db::Column;
using db::Type;
using db::Value;

std::vector<db::Parameter> textos(std::initializer_list<const char*> nombres) {
    std::vector<db::Parameter> p;
    for (const char* n : nombres) p.push_back({n, db::adVarChar});
    return p;
}

// Inserts the call's arguments, in order, into the table's columns.
void insertar(db::ProcedureCall& c, const std::string& tabla) {
    std::string columnas, marcas;
    std::vector<Value> valores;
    for (int i = 0; i < c.argumentCount(); ++i) {
        columnas += (i ? ", " : "") + c.procedure().parameters[static_cast<std::size_t>(i)].name;
        marcas += i ? ", ?" : "?";
        valores.push_back(c.arg(i));
    }
    c.connection().execute("INSERT INTO " + tabla + " (" + columnas + ") VALUES (" + marcas + ")", valores);
    c.setReturn(Value(std::int32_t{0}));
}

const db::Registration kBajaLstCtasCtes{{"Baja_Lst_CtasCtes", {}, db::adInteger, [](db::ProcedureCall& c) {
                                             c.connection().execute("DELETE FROM LST_CTASCTESPG");
                                             c.connection().execute("DELETE FROM LST_CTASCTES");
                                             c.setReturn(Value(std::int32_t{0}));
                                         }}};

const db::Registration kAltaLstCtasCtes{
    {"Alta_Lst_CtasCtes",
     textos({"LCC_CLAVE", "LCC_FECHACBANTE", "LCC_FECHADEUDA", "LCC_AGRUPACION", "LCC_TIPO", "LCC_RESERVADO",
             "LCC_COMPROBANTE", "LCC_CUOTA", "LCC_AFECTACION", "LCC_DEBE", "LCC_HABER", "LCC_CANCELADA",
             "LCC_SALDO"}),
     db::adInteger, [](db::ProcedureCall& c) { insertar(c, "LST_CTASCTES"); }}};

const db::Registration kAltaLstCtasCtesPg{
    {"Alta_Lst_CtasCtesPg",
     textos({"LCP_CLAVE", "LCP_NROPAGO", "LCP_FECHAPAGO", "LCP_TIPO", "LCP_DENOMINACION", "LCP_DOCUMENTO",
             "LCP_CUOTA", "LCP_IMPORTE"}),
     db::adInteger, [](db::ProcedureCall& c) { insertar(c, "LST_CTASCTESPG"); }}};

const std::vector<db::Parameter> kEncabezado = {
    {"UENCUENTA", db::adSmallInt},    {"CODIGOCUENTA", db::adInteger},
    {"NOMBRECUENTA", db::adVarChar},  {"AGRUPACION", db::adVarChar},
    {"NOCANCELADOS", db::adSmallInt}, {"PORVENCIMIENTO", db::adSmallInt},
    {"MONEDA", db::adVarChar},        {"CAMBIO", db::adVarChar},
    {"FECHADESDE", db::adVarChar},    {"DETALLEIMPUTACIONES", db::adSmallInt},
    {"SALDOANTERIOR", db::adVarChar}, {"SALDOGLOBAL", db::adVarChar}};

// One row per instalment and payment: an instalment's payments are those of its voucher whose
// instalment is its own (the work rows hold every payment of the voucher under each instalment), in
// the order of their numbers: the work column holds them as unpadded text, so shorter comes first.
// The header values come first; the amounts also as numbers for the template's totals.
db::RecordSet listar(db::ProcedureCall& c) {
    db::RecordSet filas = c.connection().query(
        "SELECT L.LCC_CLAVE, L.LCC_FECHACBANTE, L.LCC_FECHADEUDA, L.LCC_AGRUPACION, L.LCC_TIPO, "
        "L.LCC_COMPROBANTE, L.LCC_CUOTA, L.LCC_AFECTACION, L.LCC_DEBE, L.LCC_HABER, L.LCC_CANCELADA, "
        "L.LCC_SALDO, P.LCP_NROPAGO, P.LCP_FECHAPAGO, P.LCP_TIPO, P.LCP_DENOMINACION, P.LCP_DOCUMENTO, "
        "P.LCP_CUOTA, P.LCP_IMPORTE FROM LST_CTASCTES L LEFT JOIN LST_CTASCTESPG P ON P.LCP_CLAVE = "
        "L.LCC_CLAVE AND P.LCP_CUOTA = L.LCC_CUOTA ORDER BY L.LCC_CLAVE, P.LCP_CLAVE, LENGTH(P.LCP_NROPAGO), "
        "P.LCP_NROPAGO");
    std::vector<Column> columnas;
    for (const db::Parameter& p : kEncabezado) columnas.push_back({p.name, Type::Text});
    for (const Column& col : filas.columns()) columnas.push_back(col);
    for (const char* n : {"IMPORTEDEBE", "IMPORTEHABER", "IMPORTESALDO"})
        columnas.push_back({n, Type::Currency});
    auto importe = [](const Value& v) {
        return Value(v.isNull() ? db::Currency{} : db::Currency::parse(v.toText()).value_or(db::Currency{}));
    };
    // Each instalment counts once in the totals, on its first row.
    std::vector<db::RecordSet::Row> salida;
    std::string anterior;
    bool primera = true;
    for (filas.moveFirst(); !filas.eof(); filas.moveNext()) {
        db::RecordSet::Row r;
        for (int i = 0; i < static_cast<int>(kEncabezado.size()); ++i)
            r.push_back(Value(c.arg(i).isNull() ? std::string() : c.arg(i).toText()));
        const db::RecordSet::Row& origen = filas.currentRow();
        r.insert(r.end(), origen.begin(), origen.end());
        const std::string clave = filas["LCC_CLAVE"].toText();
        const bool nueva = primera || clave != anterior;
        primera = false;
        anterior = clave;
        for (const char* n : {"LCC_DEBE", "LCC_HABER", "LCC_SALDO"})
            r.push_back(nueva ? importe(filas[n]) : Value(db::Currency{}));
        salida.push_back(std::move(r));
    }
    return db::RecordSet(std::move(columnas), std::move(salida));
}

const db::Registration kListCtaCteAna{
    {"List_CtaCteAna", kEncabezado, std::nullopt, [](db::ProcedureCall& c) { c.addResult(listar(c)); }}};

}  // namespace
