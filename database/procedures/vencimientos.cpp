// The changes of one current-account instalment made from the statements: its due date, its
// description, and the opening balances typed by hand (type and concept "SA", letter "X").
// A change that finds no instalment fails: the caller's save rolls back and says so.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <cstdio>
#include <string>

namespace {

using db::Value;
using procedimientos::fecha;
using procedimientos::kMoneda;

// The key of one instalment: UEN, account, type, concept, letter, point of sale, number, voucher
// date and instalment.
constexpr const char* kCondicionCuota =
    " WHERE DEU_TIPOENTIDAD = ? AND DEU_CODIGOUEN = ? AND DEU_CODIGOMAE = ? AND DEU_TIPOCONCTACTE = ? "
    "AND DEU_CONCEPTOCTACTE = ? AND DEU_LETRACBANTE = ? AND DEU_PUNTOVENTACBANTE = ? AND DEU_NUMEROCBANTE = "
    "? "
    "AND DEU_FECHACBANTE = ? AND DEU_CUOTA = ?";

// The statement has already run when this is entered, since its row count is the argument. Only a
// count of zero is refused, so this must wrap updates and deletes whose WHERE names an existing
// instalment. The throw also keeps the caller from reaching its setReturn.
void exigirCuota(std::int64_t filas, const db::ProcedureCall& c) {
    if (filas == 0)
        throw db::Error(db::ErrorKind::General, c.procedure().name + ": no existe la cuota del comprobante");
}

// Builds the success value as text: a "1" followed by the number padded with zeros to eight
// digits. Number 123 gives "100000123" and 0 gives "100000000". Eight is a minimum width, so a
// longer number is not cut but makes the text longer.
Value retornoCorrecto(std::int32_t numero) {
    // The longest 32-bit number takes 11 characters with its sign; with the leading "1" and the
    // terminator that is 13, so the text fits.
    char t[16];
    std::snprintf(t, sizeof t, "1%08d", static_cast<int>(numero));
    return Value(std::string(t));
}

// A number the program sends as text; empty or null is 0.
Value entero(const Value& v, int tipo) {
    // Going through text gives one path for these arguments, which are declared as adVarChar but
    // are bound against numeric key columns.
    return Value::ofAdo(tipo, Value(v.toText()));
}

// Arguments are read by position, so the order of this list is part of the contract with the
// lambda. Several entries, such as OPERACION, CERO and USUARIO, are accepted but not read. No
// return value is declared, so a failure reaches the caller only as an exception.
const db::Registration kModiIectasctesFechadeuda{
    {"MODI_IECTASCTES_FECHADEUDA",
     {{"TIPOENTIDAD", db::adSmallInt},
      {"DEU_CODIGOUEN", db::adSmallInt},
      {"DEU_CODIGOMAE", db::adInteger},
      {"DEU_CODIGOCTACTE", db::adInteger},
      {"DEU_TIPOCONCTACTE", db::adVarChar},
      {"DEU_CONCEPTOCTACTE", db::adVarChar},
      {"DEU_LETRACBANTE", db::adVarChar},
      {"DEU_PUNTOVENTACBANTE", db::adSmallInt},
      {"DEU_NUMEROCBANTE", db::adInteger},
      {"DEU_FECHACBANTE", db::adVarChar},
      {"DEU_CUOTA", db::adSmallInt},
      {"DEU_FECHADEUDA", db::adVarChar},
      {"OPERACION", db::adVarChar},
      {"CERO", db::adInteger},
      {"SUCURSAL", db::adSmallInt},
      {"USUARIO", db::adVarChar},
      {"TABLA", db::adVarChar},
      {"MODULO", db::adVarChar},
      {"UNO", db::adInteger}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         // Converted before the statement so that a missing date can be refused without touching
         // the row.
         const Value vencimiento = fecha(c.arg(11));
         if (vencimiento.isNull())
             throw db::Error(db::ErrorKind::General, c.procedure().name + ": fecha de vencimiento vacía");
         // Placeholders bind by position: the two SET values come first, then the ten of
         // kCondicionCuota in its order. Argument 3, DEU_CODIGOCTACTE, is skipped because it is
         // not part of the key.
         exigirCuota(c.connection().execute(
                         std::string("UPDATE IECTASCTES SET DEU_FECHADEUDA = ?, TRA_OPERACION = 'M', "
                                     "TRA_SUCURSAL = ?") +
                             kCondicionCuota,
                         {vencimiento, c.arg(14), c.arg(0), c.arg(1), c.arg(2), c.arg(4), c.arg(5), c.arg(6),
                          c.arg(7), c.arg(8), fecha(c.arg(9)), c.arg(10)}),
                     c);
     }}};

// Changes only the description and the TRA_ columns. The mark written is 'M' whatever OPERACION
// holds, as that argument is not read.
const db::Registration kNoveIectasctesDetalle{
    {"Nove_IectasctesDetalle",
     {{"TIPOENTIDAD", db::adSmallInt},
      {"DEU_CODIGOUEN", db::adSmallInt},
      {"DEU_CODIGOMAE", db::adInteger},
      {"DEU_CODIGOCTACTE", db::adInteger},
      {"DEU_TIPOCONCTACTE", db::adVarChar},
      {"DEU_CONCEPTOCTACTE", db::adVarChar},
      {"DEU_LETRACBANTE", db::adVarChar},
      {"DEU_PUNTOVENTACBANTE", db::adSmallInt},
      {"DEU_NUMEROCBANTE", db::adInteger},
      {"DEU_FECHACBANTE", db::adVarChar},
      {"DEU_CUOTA", db::adInteger},
      {"DEU_DETALLE", db::adVarChar},
      {"OPERACION", db::adVarChar},
      {"SUCURSAL", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         // Same binding order as the due date change: SET values, then the key without argument 3.
         // The description is bound as it arrives, with no check for empty text.
         exigirCuota(
             c.connection().execute(std::string("UPDATE IECTASCTES SET DEU_DETALLE = ?, TRA_OPERACION = 'M', "
                                                "TRA_SUCURSAL = ?") +
                                        kCondicionCuota,
                                    {c.arg(11), c.arg(13), c.arg(0), c.arg(1), c.arg(2), c.arg(4), c.arg(5),
                                     c.arg(6), c.arg(7), c.arg(8), fecha(c.arg(9)), c.arg(10)}),
             c);
         // Reached only when a row was changed; voucher 45 answers "100000045".
         c.setReturn(retornoCorrecto(c.arg(8).toInt32Or(0)));
     }}};

// An opening balance: mode "A" inserts it under the next number of its point of sale, "M" rewrites
// the instalment, "B" deletes it. The return names the voucher's number.
const db::Registration kNoveIectasctesDirecto{
    {"NOVE_IECTASCTESDIRECTO",
     {{"TIPOENTIDAD", db::adSmallInt},
      {"DEU_CODIGOUEN", db::adSmallInt},
      {"DEU_CODIGOMAE", db::adInteger},
      {"DEU_CODIGOCTACTE", db::adSmallInt},
      {"DEU_TIPOCONCTACTE", db::adVarChar},
      {"DEU_CONCEPTOCTACTE", db::adVarChar},
      {"DEU_LETRACBANTE", db::adVarChar},
      {"DEU_PUNTOVENTACBANTE", db::adVarChar},
      {"DEU_NUMEROCBANTE", db::adVarChar},
      {"DEU_FECHACBANTE", db::adVarChar},
      {"DEU_CUOTA", db::adVarChar},
      {"DEU_FECHADEUDA", db::adVarChar},
      {"FECHAGRABACION", db::adVarChar},
      {"DEU_CLASEMOV", db::adTinyInt},
      {"DEU_AFECTACION", db::adVarChar},
      {"DEU_AGRUPACION", db::adInteger},
      {"DEU_MONEDA", db::adInteger},
      {"DEU_CAMBIO", db::adVarChar},
      {"DEU_IMPORTEMONEDA", kMoneda},
      {"DEU_IMPORTELOCAL", kMoneda},
      {"UNO", db::adSmallInt},
      {"CERO1", db::adSmallInt},
      {"CERO2", db::adSmallInt},
      {"DEU_DETALLE", db::adVarChar},
      {"CERO3", db::adSmallInt},
      {"CERO4", db::adSmallInt},
      {"CERO5", db::adSmallInt},
      {"CERO6", db::adSmallInt},
      {"CERO7", db::adSmallInt},
      {"OPERACION", db::adVarChar},
      {"CERO8", db::adSmallInt},
      {"SUCURSAL", db::adSmallInt},
      {"USUARIO", db::adVarChar},
      {"TABLA", db::adVarChar},
      {"MODULO", db::adVarChar},
      {"UNO2", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         const std::string operacion = c.arg(29).toText();
         const Value puntoVenta = entero(c.arg(7), db::adSmallInt);
         // Not const, because mode "A" replaces the number sent by the caller with the next free
         // one.
         Value numero = entero(c.arg(8), db::adInteger);
         const Value cuota = entero(c.arg(10), db::adSmallInt);
         const Value fechaCbte = fecha(c.arg(9));
         const Value cambio = Value::ofAdo(kMoneda, Value(c.arg(17).toText()));
         // The ten key values in the order of kCondicionCuota's placeholders. It is filled before
         // mode "A" reassigns numero, so it holds the caller's number and serves only modes "M"
         // and "B".
         const db::Params clave = {c.arg(0), c.arg(1),   c.arg(2), c.arg(4),  c.arg(5),
                                   c.arg(6), puntoVenta, numero,   fechaCbte, cuota};
         if (operacion == "A") {
             // Must come before the MAX below: reading the maximum and inserting are separate
             // statements, and two sessions reading the same maximum would take the same number.
             // The four values are those that delimit the series in that query.
             procedimientos::bloquearNumeracion(cn, "IECTASCTES", {c.arg(4), c.arg(5), c.arg(6), puntoVenta});
             // The series runs per type, concept, letter and point of sale, so different accounts
             // share it. A highest number of 41 gives 42; with no rows COALESCE supplies 0 and the
             // first number is 1.
             numero =
                 Value(cn.scalar("SELECT COALESCE(MAX(DEU_NUMEROCBANTE), 0) + 1 FROM IECTASCTES WHERE "
                                 "DEU_TIPOCONCTACTE = ? AND DEU_CONCEPTOCTACTE = ? AND DEU_LETRACBANTE = ? "
                                 "AND DEU_PUNTOVENTACBANTE = ?",
                                 {c.arg(4), c.arg(5), c.arg(6), puntoVenta})
                           .toInt32());
             // The paid amount, DEU_CANCELADA, DEU_SUCURSAL and DEU_CARATULA are literal zeros in
             // the SQL and have no parameter. The list follows the columns, not the argument
             // numbers: 14 goes before 13, and 15 comes after the amounts.
             cn.execute(
                 "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_CODIGOCTACTE, "
                 "DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, "
                 "DEU_NUMEROCBANTE, "
                 "DEU_FECHACBANTE, DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_CLASEMOV, DEU_MONEDA, "
                 "DEU_CAMBIO, "
                 "DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL, DEU_IMPORTEPAGADO, DEU_CANCELADA, DEU_SUCURSAL, "
                 "DEU_CARATULA, DEU_AGRUPACION, DEU_DETALLE, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, ?, "
                 "?, ?, "
                 "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?, 'A', ?)",
                 {c.arg(0),
                  c.arg(1),
                  c.arg(2),
                  c.arg(3),
                  c.arg(4),
                  c.arg(5),
                  c.arg(6),
                  puntoVenta,
                  numero,
                  fechaCbte,
                  cuota,
                  fecha(c.arg(11)),
                  c.arg(14),
                  Value(std::int16_t{c.arg(13).toInt16()}),
                  Value(static_cast<std::int16_t>(c.arg(16).toInt32Or(0))),
                  cambio,
                  c.arg(18),
                  c.arg(19),
                  c.arg(15),
                  c.arg(23),
                  c.arg(31)});
         } else if (operacion == "M") {
             // The ten SET values. DEU_CLASEMOV and the paid amount are not among them, so a
             // rewrite leaves them as stored.
             db::Params p = {c.arg(3),  fecha(c.arg(11)),
                             c.arg(14), Value(static_cast<std::int16_t>(c.arg(16).toInt32Or(0))),
                             cambio,    c.arg(18),
                             c.arg(19), c.arg(15),
                             c.arg(23), c.arg(31)};
             // The key goes last because the WHERE follows the SET; any change to the SET list
             // must keep p in step.
             p.insert(p.end(), clave.begin(), clave.end());
             exigirCuota(
                 cn.execute(std::string("UPDATE IECTASCTES SET DEU_CODIGOCTACTE = ?, DEU_FECHADEUDA = ?, "
                                        "DEU_AFECTACION = ?, DEU_MONEDA = ?, DEU_CAMBIO = ?, "
                                        "DEU_IMPORTEMONEDA = ?, DEU_IMPORTELOCAL = ?, DEU_AGRUPACION = ?, "
                                        "DEU_DETALLE = ?, TRA_OPERACION = 'M', TRA_SUCURSAL = ?") +
                                kCondicionCuota,
                            p),
                 c);
         } else if (operacion == "B") {
             // The key alone is the parameter list here. Deleting the same instalment twice fails
             // the second time, with zero rows.
             exigirCuota(cn.execute(std::string("DELETE FROM IECTASCTES") + kCondicionCuota, clave), c);
         } else {
             // The comparison is exact, so an empty or lower-case mode also ends here, before any
             // statement has run.
             throw db::Error(db::ErrorKind::General,
                             c.procedure().name + ": operación desconocida " + operacion);
         }
         // In mode "A" this is the number just assigned, which the caller learns only from here;
         // the first of a series returns "100000001". In "M" and "B" it is the number received.
         c.setReturn(retornoCorrecto(numero.toInt32Or(0)));
     }}};

}  // namespace
