// Journal-entry procedures: header and line writes, logical and physical deletion, external number.
#include "database/procedures/Procedures.h"
#include "platform/db/Value.h"

namespace {

using procedimientos::fecha;
using procedimientos::kMoneda;

// Writes one journal-entry header. The body reads its arguments by position, so the order of this
// parameter list is a contract with the callers and with the value list below: adding or moving a
// parameter shifts every later index. ASE_SUCURSAL (position 3) is the branch that, with the
// internal number, identifies the entry for the other procedures here, while SUCURSAL (position
// 22) is only recorded in TRA_SUCURSAL.
const db::Registration kAltaAsientos{
    {"Alta_Asientos",
     {{"ASE_NUMEROASIENTOINT", db::adInteger},
      {"ASE_FECHA", db::adVarChar},
      {"ASE_NUMEROASIENTOEXT", db::adInteger},
      {"ASE_SUCURSAL", db::adSmallInt},
      {"ASE_CARATULA", db::adInteger},
      {"ASE_NROIMPUTACION", db::adSmallInt},
      {"ASE_TIPOENTIDAD", db::adSmallInt},
      {"ASE_CODIGOENTIDAD", db::adVarChar},
      {"ASE_TIPOCONCTACTE", db::adVarChar},
      {"ASE_CONCEPTOCTACTE", db::adVarChar},
      {"ASE_CLAVEMOVIMIENTO", db::adVarChar},
      {"ASE_DOCCONTABLE", db::adVarChar},
      {"ASE_REFERENCIA", db::adVarChar},
      {"ASE_IMPORTE", kMoneda},
      {"RESERVADO", db::adInteger},
      {"ASE_TIPOASIENTO", db::adSmallInt},
      {"ASE_SUBDIARIO", db::adSmallInt},
      {"ASE_FECHACARGA", db::adVarChar},
      {"ASE_FECHABAJA", db::adVarChar},
      {"ASE_CLASEMOV", db::adSmallInt},
      {"ASE_ANIOMESIVA", db::adVarChar},
      {"OPERACION", db::adVarChar},
      {"SUCURSAL", db::adSmallInt},
      {"ASE_IVACOMPROBANTE", db::adVarChar},
      {"ASE_IVARAZONSOCIAL", db::adVarChar},
      {"ASE_IVACUIT", db::adVarChar}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         // There are 26 parameters but 25 columns: position 14 (RESERVADO) has no column and is
         // passed over. Up to ASE_IMPORTE the argument index equals the column index (13 and 13);
         // from ASE_TIPOASIENTO on it is one ahead (argument 15 fills column 14, argument 25 fills
         // column 24). The three date texts, at 1, 17 and 18, go through fecha before they are
         // bound.
         c.connection().execute(
             "INSERT INTO IECTBASIENTO (ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, ASE_SUCURSAL, "
             "ASE_CARATULA, ASE_NROIMPUTACION, ASE_TIPOENTIDAD, ASE_CODIGOENTIDAD, ASE_TIPOCONCTACTE, "
             "ASE_CONCEPTOCTACTE, ASE_CLAVEMOVIMIENTO, ASE_DOCCONTABLE, ASE_REFERENCIA, ASE_IMPORTE, "
             "ASE_TIPOASIENTO, ASE_SUBDIARIO, ASE_FECHACARGA, ASE_FECHABAJA, ASE_CLASEMOV, ASE_ANIOMESIVA, "
             "TRA_OPERACION, TRA_SUCURSAL, ASE_IVACOMPROBANTE, ASE_IVARAZONSOCIAL, ASE_IVACUIT) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {c.arg(0),  fecha(c.arg(1)), c.arg(2),         c.arg(3),         c.arg(4),  c.arg(5),  c.arg(6),
              c.arg(7),  c.arg(8),        c.arg(9),         c.arg(10),        c.arg(11), c.arg(12), c.arg(13),
              c.arg(15), c.arg(16),       fecha(c.arg(17)), fecha(c.arg(18)), c.arg(19), c.arg(20), c.arg(21),
              c.arg(22), c.arg(23),       c.arg(24),        c.arg(25)});
         // Zero is the only code this procedure sets, and it is set after the insert, so an insert
         // that throws never reports it.
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Writes one line of an entry. ASD_SUCURSAL and ASD_NUMEROASIENTOINT must carry the same values as
// the header's branch and internal number, since the physical deletion finds the lines by that
// pair. The header is not looked up here, so keeping both in step is up to the caller.
const db::Registration kAltaDetalleAsientos{
    {"Alta_DetalleAsientos",
     {{"ASD_NUMEROASIENTOINT", db::adInteger},
      {"ASD_COLUMNA", db::adVarChar},
      {"ASD_NROSECUENCIA", db::adInteger},
      {"ASD_CUENTAFISICA", db::adVarChar},
      {"ASD_CLAVELOGICAMODELO", db::adVarChar},
      {"ASD_REFERENCIA", db::adVarChar},
      {"ASD_CODIGOMONEDA", db::adSmallInt},
      {"ASD_TOTALMONEDA", kMoneda},
      {"ASD_CAMBIOMONEDA", kMoneda},
      {"ASD_TOTAL", kMoneda},
      {"ASD_SUCURSAL", db::adSmallInt},
      {"ASD_CARATULA", db::adInteger},
      {"ASD_NROIMPUTACION", db::adSmallInt},
      {"ASD_NROLINEA", db::adSmallInt},
      {"ASD_BAN_TIPOCONCTACTE", db::adVarChar},
      {"ASD_BAN_CONCEPTOCTACTE", db::adVarChar},
      {"ASD_BAN_CLAVEMOVIMIENTO", db::adVarChar},
      {"ASD_BAN_DIVISMOVIMIENTO", db::adVarChar},
      {"ASD_BAN_DETALLE", db::adVarChar},
      {"ASD_BAN_FECHAMOVIMIENTO", db::adVarChar},
      {"ASD_BAN_FECHAVENCIMIENTO", db::adVarChar},
      {"OPERACION", db::adVarChar},
      {"SUCURSAL", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         // The 23 columns stand in exactly the order of the 23 parameters, with none left out, so
         // the call's arguments can serve as the value list without being spelled out as in the
         // header's insert. The closing list gives the zero-based positions of the two date texts,
         // 19 (ASD_BAN_FECHAMOVIMIENTO) and 20 (ASD_BAN_FECHAVENCIMIENTO); a parameter added ahead
         // of them means changing those numbers too.
         procedimientos::ejecutarConArgumentos(
             c,
             "INSERT INTO IECTBASIENTODET (ASD_NUMEROASIENTOINT, ASD_COLUMNA, ASD_NROSECUENCIA, "
             "ASD_CUENTAFISICA, "
             "ASD_CLAVELOGICAMODELO, ASD_REFERENCIA, ASD_CODIGOMONEDA, ASD_TOTALMONEDA, ASD_CAMBIOMONEDA, "
             "ASD_TOTAL, ASD_SUCURSAL, ASD_CARATULA, ASD_NROIMPUTACION, ASD_NROLINEA, ASD_BAN_TIPOCONCTACTE, "
             "ASD_BAN_CONCEPTOCTACTE, ASD_BAN_CLAVEMOVIMIENTO, ASD_BAN_DIVISMOVIMIENTO, ASD_BAN_DETALLE, "
             "ASD_BAN_FECHAMOVIMIENTO, ASD_BAN_FECHAVENCIMIENTO, TRA_OPERACION, TRA_SUCURSAL) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {19, 20});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Asked for an entry that does not exist (branch 0, number 0) it marks nothing and succeeds.
const db::Registration kBajaLogicaAsientos{
    {"Baja_Logica_Asientos",
     {{"ASE_SUCURSAL", db::adSmallInt},
      {"ASE_NUMEROASIENTOINT", db::adInteger},
      {"ASE_FECHABAJA", db::adVarChar},
      {"SUCURSAL", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         // The values follow the markers, not the parameter list: date and recording branch for
         // the SET part (2, 3), then the key for the WHERE part (0, 1). Only the header is marked,
         // with its deletion date and operation 'B'; the entry's lines stay untouched, which is
         // what lets Rehabilitar_Asientos bring the entry back by updating the header alone.
         c.connection().execute(
             "UPDATE IECTBASIENTO SET ASE_FECHABAJA = ?, TRA_OPERACION = 'B', TRA_SUCURSAL = ? "
             "WHERE ASE_SUCURSAL = ? AND ASE_NUMEROASIENTOINT = ?",
             {fecha(c.arg(2)), c.arg(3), c.arg(0), c.arg(1)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// A re-enabled entry: its deletion date back to the empty date; 46 when the entry is gone.
const db::Registration kRehabilitarAsientos{
    {"Rehabilitar_Asientos",
     {{"ASE_SUCURSAL", db::adSmallInt},
      {"ASE_NUMEROASIENTOINT", db::adInteger},
      {"ASE_FECHABAJA", db::adVarChar},
      {"SUCURSAL", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         // The mirror of the logical deletion, with the same key and value order but operation
         // 'M'. The date written is the one the caller sends in ASE_FECHABAJA: the empty date is
         // not supplied here, so a caller passing a real date would leave the entry marked as
         // deleted.
         const std::int64_t n = c.connection().execute(
             "UPDATE IECTBASIENTO SET ASE_FECHABAJA = ?, TRA_OPERACION = 'M', TRA_SUCURSAL = ? "
             "WHERE ASE_SUCURSAL = ? AND ASE_NUMEROASIENTOINT = ?",
             {fecha(c.arg(2)), c.arg(3), c.arg(0), c.arg(1)});
         // Any count other than exactly one gives 46. The code is returned, not thrown, so the
         // caller has to read it to learn that nothing was re-enabled.
         c.setReturn(db::Value(std::int32_t{n == 1 ? 0 : 46}));
     }}};

// Removes an entry with all its lines, leaving no mark behind, unlike the logical deletion. An
// entry that does not exist deletes nothing and still returns 0.
const db::Registration kBajaFisicaAsientos{
    {"Baja_Fisica_Asientos",
     {{"ASE_SUCURSAL", db::adSmallInt},
      {"ASE_NUMEROASIENTOINT", db::adInteger},
      {"SUCURSAL", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         // One key serves both deletions because each WHERE names the branch first and the
         // internal number second; changing the order in one statement alone would make it look
         // for a different entry.
         db::Params clave{c.arg(0), c.arg(1)};
         // The lines go before their header, so a failure between the two statements leaves at
         // worst a header without lines, never lines whose header is gone. No transaction is
         // opened here: the two deletions stand or fall together only inside one held by the
         // caller.
         c.connection().execute(
             "DELETE FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND ASD_NUMEROASIENTOINT = ?", clave);
         c.connection().execute(
             "DELETE FROM IECTBASIENTO WHERE ASE_SUCURSAL = ? AND ASE_NUMEROASIENTOINT = ?", clave);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// 46 when the entry is gone: a number given to nothing is a failed write, not a success.
const db::Registration kActAsientoNroExterno{{"Act_Asiento_NroExterno",
                                              {{"ASE_SUCURSAL", db::adSmallInt},
                                               {"ASE_NUMEROASIENTOINT", db::adInteger},
                                               {"ASE_NUMEROASIENTOEXT", db::adInteger},
                                               {"SUCURSAL", db::adSmallInt}},
                                              db::adInteger,
                                              [](db::ProcedureCall& c) {
                                                  // Only the external number changes; the entry is
                                                  // still found by its branch and internal number, so
                                                  // its lines, tied to the internal one, need no
                                                  // update.
                                                  std::int64_t n = c.connection().execute(
                                                      "UPDATE IECTBASIENTO SET ASE_NUMEROASIENTOEXT = ? "
                                                      "WHERE ASE_SUCURSAL = ? AND ASE_NUMEROASIENTOINT = ?",
                                                      {c.arg(2), c.arg(0), c.arg(1)});
                                                  c.setReturn(db::Value(std::int32_t{n == 1 ? 0 : 46}));
                                              }}};

}  // namespace
