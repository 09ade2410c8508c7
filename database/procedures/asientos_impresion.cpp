// The journal-entry printout: the work tables LST_ASIENTOS / LST_ASIENTOSDET, written by the forms
// inside one transaction, and their listings for the templates LibroAsientos.rpt and
// LibroAsientosBM.rpt. The tables are shared by every station; the printout's logical lock keeps
// two printouts apart, so the listings return every row the tables hold.
#include "database/procedures/Procedures.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"

#include <vector>

namespace {

using db::Column;
using db::Type;
using db::Value;

// Empties both work tables whole, without a key, so it must run under the printout's lock and
// before the new rows are written: rows left from an earlier printout would come out in the next
// listing.
const db::Registration kBajaLstAsientos{{"Baja_Lst_Asientos", {}, db::adInteger, [](db::ProcedureCall& c) {
                                             c.connection().execute("DELETE FROM LST_ASIENTOSDET");
                                             c.connection().execute("DELETE FROM LST_ASIENTOS");
                                             c.setReturn(Value(std::int32_t{0}));
                                         }}};

// Stores one entry header for the printout. The date and the amount are kept as the texts the form
// sends, with no conversion, so they print just as they were formatted there.
const db::Registration kAltaLstAsientos{
    {"Alta_Lst_Asientos",
     {{"LAS_SUCURSAL", db::adSmallInt},
      {"LAS_NUMEROASIENTOINT", db::adInteger},
      {"LAS_FECHA", db::adVarChar},
      {"LAS_NUMEROASIENTOEXT", db::adInteger},
      {"LAS_DOCCONTABLE", db::adVarChar},
      {"LAS_DOCUMENTO", db::adVarChar},
      {"LAS_DESCSUBDIARIO", db::adVarChar},
      {"LAS_RESERVADO1", db::adVarChar},
      {"LAS_RESERVADO2", db::adVarChar},
      {"LAS_RESERVADO3", db::adVarChar},
      {"LAS_RESERVADO4", db::adVarChar},
      {"LAS_REFERENCIA", db::adVarChar},
      {"LAS_IMPORTE", db::adVarChar},
      {"LAS_SUBDIARIO", db::adSmallInt},
      {"LAS_ORDEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         // Takes the first 15 arguments in call order, which is also the column order of the
         // insert. A new column means changing the parameter list, this count, the column list and
         // the markers together; a call holding fewer than 15 arguments would be read past its
         // end.
         std::vector<Value> v(c.readArguments().begin(), c.readArguments().begin() + 15);
         c.connection().execute(
             "INSERT INTO LST_ASIENTOS (LAS_SUCURSAL, LAS_NUMEROASIENTOINT, LAS_FECHA, LAS_NUMEROASIENTOEXT, "
             "LAS_DOCCONTABLE, LAS_DOCUMENTO, LAS_DESCSUBDIARIO, LAS_RESERVADO1, LAS_RESERVADO2, "
             "LAS_RESERVADO3, LAS_RESERVADO4, LAS_REFERENCIA, LAS_IMPORTE, LAS_SUBDIARIO, LAS_ORDEN) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             v);
         c.setReturn(Value(std::int32_t{0}));
     }}};

// Stores one printed line, tied to its header by branch and internal number. LAD_DEBE and
// LAD_HABER are texts; the listing turns them into numbers later.
const db::Registration kAltaLstAsientosDet{
    {"Alta_Lst_AsientosDet",
     {{"LAD_SUCURSAL", db::adSmallInt},
      {"LAD_NUMEROASIENTOINT", db::adInteger},
      {"LAD_COLUMNA", db::adVarChar},
      {"LAD_NROSECUENCIA", db::adInteger},
      {"LAD_CUENTA", db::adVarChar},
      {"LAD_CLAVELOGICAMODELO", db::adVarChar},
      {"LAD_DENOMINACION", db::adVarChar},
      {"LAD_RESERVADO1", db::adVarChar},
      {"LAD_DEBE", db::adVarChar},
      {"LAD_HABER", db::adVarChar},
      {"LAD_IMPORTEASIENTO", db::adVarChar},
      {"LAD_RESERVADO2", db::adVarChar}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         // The same positional copy as for the header, here with 12 arguments for 12 columns.
         std::vector<Value> v(c.readArguments().begin(), c.readArguments().begin() + 12);
         c.connection().execute(
             "INSERT INTO LST_ASIENTOSDET (LAD_SUCURSAL, LAD_NUMEROASIENTOINT, LAD_COLUMNA, "
             "LAD_NROSECUENCIA, "
             "LAD_CUENTA, LAD_CLAVELOGICAMODELO, LAD_DENOMINACION, LAD_RESERVADO1, LAD_DEBE, LAD_HABER, "
             "LAD_IMPORTEASIENTO, LAD_RESERVADO2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             v);
         c.setReturn(Value(std::int32_t{0}));
     }}};

// One row per printed line (an entry without lines gives its header alone), with the request's
// texts, the accounting document's name (LAS_DOCUMENTO holds the code the form shows, as
// LAS_DOCCONTABLE does), and the line's amounts also as numbers for the templates' totals.
db::RecordSet listar(db::ProcedureCall& c) {
    // The left joins keep an entry that has no lines or whose document code has no name: an entry
    // with three lines gives three rows, one with none gives a single row with null line columns.
    // The name is looked up by branch and code, and two matches for the same pair would repeat
    // every line and so double the templates' totals.
    db::RecordSet filas = c.connection().query(
        "SELECT H.LAS_SUCURSAL, H.LAS_NUMEROASIENTOINT, H.LAS_FECHA, H.LAS_NUMEROASIENTOEXT, "
        "H.LAS_DOCCONTABLE, "
        "H.LAS_DOCUMENTO, H.LAS_DESCSUBDIARIO, H.LAS_REFERENCIA, H.LAS_IMPORTE, H.LAS_SUBDIARIO, "
        "D.LAD_COLUMNA, D.LAD_NROSECUENCIA, D.LAD_CUENTA, D.LAD_CLAVELOGICAMODELO, D.LAD_DENOMINACION, "
        "D.LAD_DEBE, D.LAD_HABER, D.LAD_IMPORTEASIENTO, C.CTD_DENOMINACION AS LAS_NOMBREDOCUMENTO FROM "
        "LST_ASIENTOS H LEFT JOIN LST_ASIENTOSDET D ON D.LAD_SUCURSAL = H.LAS_SUCURSAL AND "
        "D.LAD_NUMEROASIENTOINT = H.LAS_NUMEROASIENTOINT LEFT JOIN IECTBDOCCONTABLES C ON C.CTD_SUCURSAL = "
        "H.LAS_SUCURSAL AND C.CTD_DOCCONTABLE = H.LAS_DOCCONTABLE "
        "ORDER BY H.LAS_SUCURSAL, H.LAS_NUMEROASIENTOINT, D.LAD_NROSECUENCIA");
    // The column list must match, position by position, the rows built below: 4 request columns,
    // the query's 19, then the 2 numeric amounts, 25 in all. The query's columns are copied from
    // its result, so a field added to the SELECT needs no change here.
    std::vector<Column> columnas = {{"TITULO", Type::Text},
                                    {"SUBDIARIO", Type::Text},
                                    {"TIPOLISTADO", Type::Text},
                                    {"NUMEROLISTADO", Type::Int32}};
    for (const Column& col : filas.columns()) columnas.push_back(col);
    columnas.push_back({"IMPORTEDEBE", Type::Currency});
    columnas.push_back({"IMPORTEHABER", Type::Currency});
    // A null amount, as in the row of an entry without lines, or a text that does not parse
    // becomes zero, so the numeric columns never hold a null. The original text still travels in
    // LAD_DEBE or LAD_HABER, where such a value can be seen.
    auto importe = [](const Value& v) {
        return Value(v.isNull() ? db::Currency{} : db::Currency::parse(v.toText()).value_or(db::Currency{}));
    };
    std::vector<db::RecordSet::Row> salida;
    for (filas.moveFirst(); !filas.eof(); filas.moveNext()) {
        // The request's four values are repeated on every row, so a listing without entries has no
        // row to carry the title.
        db::RecordSet::Row r = {c.arg(0), c.arg(1), c.arg(2), c.arg(3)};
        const db::RecordSet::Row& origen = filas.currentRow();
        r.insert(r.end(), origen.begin(), origen.end());
        r.push_back(importe(filas["LAD_DEBE"]));
        r.push_back(importe(filas["LAD_HABER"]));
        salida.push_back(std::move(r));
    }
    return db::RecordSet(std::move(columnas), std::move(salida));
}

// The order is what listar relies on when it copies arguments 0 to 3 under the columns of the same
// names. This vector must stay above the two registrations that use it: objects at namespace scope
// in one file are initialized in order of definition, and a registration placed earlier would copy
// a vector not yet built.
const std::vector<db::Parameter> kListado = {{"TITULO", db::adVarChar},
                                             {"SUBDIARIO", db::adVarChar},
                                             {"TIPOLISTADO", db::adVarChar},
                                             {"NUMEROLISTADO", db::adInteger}};

// Answers with a result set and declares no return value, unlike the writing procedures above,
// which return 0.
const db::Registration kListAsientos{
    {"List_Asientos", kListado, std::nullopt, [](db::ProcedureCall& c) { c.addResult(listar(c)); }}};

// The entries kept in the second currency print the same rows through their own template.
const db::Registration kListAsientosBM{
    {"List_AsientosBM", kListado, std::nullopt, [](db::ProcedureCall& c) { c.addResult(listar(c)); }}};

}  // namespace
