// The account master's sub-record procedures: bank accounts, delivery places and supplier incidents
// (inserted, updated and deleted inside the caller's save; the installation's UEN comes last).
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Read by name because its position changes with the procedure: fourth in the deletions, eighth in
// the insert of a bank account, ninth in its update. It is bound as a small integer although
// declared as an integer.
db::Value sucursal(db::ProcedureCall& c) {
    return db::Value::ofAdo(db::adSmallInt, c.arg("SUCURSAL"));
}

// A change or deletion that finds no row fails the save instead of passing for done.
void exigirFila(std::int64_t filas, const std::string& que) {
    // `que` is the subject of the sentence, article included. The callers build it before the
    // count is known, so it must be a text that can be made for rows that do exist too.
    if (filas > 0) return;
    throw db::ProcedureRefusal(db::ErrorKind::NotFound, que + " no existe.");
}

// Relies on the UEN and the account code being the first two arguments, which holds for each
// procedure of these three groups. The numbers are not padded: UEN 1 and code 500 give "1-500".
std::string cuenta(db::ProcedureCall& c) {
    return c.arg(0).toText() + "-" + c.arg(1).toText();
}

// The account's next number in `columna` (highest + 1), read inside the caller's transaction under the
// numbering's lock.
std::int32_t siguiente(db::ProcedureCall& c, const char* tabla, const char* columna, const char* uen,
                       const char* mae) {
    // The lock must be taken before the maximum is read. Otherwise two stations adding to the same
    // account could both read 4 as the highest and both try to store 5.
    procedimientos::bloquearNumeracion(c.connection(), tabla, {c.arg(0), c.arg(1)});
    // With no rows the maximum is null and the first number is 1. Items 1, 2 and 4 give 5: a gap
    // is not filled, but the number of a deleted last item is given again. The table and column
    // names are joined into the text, so they must be constants of the code; the account's key is
    // bound.
    const db::Value v =
        c.connection().scalar(std::string("SELECT COALESCE(MAX(") + columna + "), 0) + 1 FROM " + tabla +
                                  " WHERE " + uen + " = ? AND " + mae + " = ?",
                              {c.arg(0), c.arg(1)});
    return v.toInt32();
}

// The deletion of one sub-record by its account (UEN and code, the first two arguments) and its item
// (the third); `describir` names it in the refusal when it no longer exists.
db::Procedure bajaSubregistro(const char* nombre, const std::string& tabla, const std::string& prefijo,
                              const std::string& item, std::string (*describir)(db::ProcedureCall&)) {
    // The parameter names come from the prefix: "MCB" declares MCB_CODIGOUEN and MCB_CODIGOMAE.
    // The lambda captures the texts by value because it runs long after this function has
    // returned, when references to its parameters would be dead.
    return {nombre,
            {{prefijo + "_CODIGOUEN", db::adSmallInt},
             {prefijo + "_CODIGOMAE", db::adInteger},
             {item, db::adInteger},
             {"SUCURSAL", db::adInteger}},
            db::adInteger,
            [tabla, prefijo, item, describir](db::ProcedureCall& c) {
                // The item narrows the deletion to one sub-record; without that condition it would
                // take all those of the account.
                exigirFila(c.connection().execute("DELETE FROM " + tabla + " WHERE " + prefijo +
                                                      "_CODIGOUEN = ? AND " + prefijo +
                                                      "_CODIGOMAE = ? AND " + item + " = ?",
                                                  {c.arg(0), c.arg(1), c.arg(2)}),
                           describir(c));
                c.setReturn(db::Value(std::int32_t{0}));
            }};
}

// ---- bank accounts

std::string cuentaBancaria(db::ProcedureCall& c) {
    // Argument 2 is the item in the update and the deletion. In the insert it is the bank, so this
    // text does not serve there.
    return "La cuenta bancaria " + c.arg(2).toText() + " de la cuenta " + cuenta(c);
}

// The call brings no item number, since the procedure assigns it, so its arguments from the third
// on stand one place earlier than those of the update.
const db::Registration kAltaCtaBancaria{
    {"Alta_MaestroCuentasCtasBancarias",
     {{"MCB_CODIGOUEN", db::adSmallInt},
      {"MCB_CODIGOMAE", db::adInteger},
      {"MCB_CUENTAENBANCO", db::adInteger},
      {"MCB_DESCRIPCION", db::adVarChar},
      {"MCB_NUMEROCUENTA", db::adVarChar},
      {"MCB_CBU", db::adVarChar},
      {"MCB_ALIASCBU", db::adVarChar},
      {"SUCURSAL", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         // Taken in a statement of its own, before the insert, so that the numbering's lock is
         // already held when the row is written.
         const std::int32_t item =
             siguiente(c, "MAESTROCUENTASCTASBANCARIAS", "MCB_ITEM", "MCB_CODIGOUEN", "MCB_CODIGOMAE");
         // The new item goes third, between the key and argument 2, so from there on a value's
         // place in the list is one more than its argument's number.
         c.connection().execute(
             "INSERT INTO MAESTROCUENTASCTASBANCARIAS (MCB_CODIGOUEN, "
             "MCB_CODIGOMAE, MCB_ITEM, MCB_CUENTAENBANCO, MCB_DESCRIPCION, "
             "MCB_NUMEROCUENTA, MCB_CBU, MCB_ALIASCBU, TRA_OPERACION, "
             "TRA_SUCURSAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'A', ?)",
             {c.arg(0), c.arg(1), db::Value(item), c.arg(2), c.arg(3), c.arg(4), c.arg(5), c.arg(6),
              sucursal(c)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The update passes the description before the bank.
const db::Registration kModiCtaBancaria{
    {"Modi_MaestroCuentasCtasBancarias",
     {{"MCB_CODIGOUEN", db::adSmallInt},
      {"MCB_CODIGOMAE", db::adInteger},
      {"MCB_ITEM", db::adInteger},
      {"MCB_DESCRIPCION", db::adVarChar},
      {"MCB_CUENTAENBANCO", db::adInteger},
      {"MCB_NUMEROCUENTA", db::adVarChar},
      {"MCB_CBU", db::adVarChar},
      {"MCB_ALIASCBU", db::adVarChar},
      {"SUCURSAL", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         // The key is the start of the call but the end of the list, because the markers of the
         // WHERE come last. Arguments 3 and 4 are the description and the bank, in the order of
         // the SET.
         exigirFila(c.connection().execute(
                        "UPDATE MAESTROCUENTASCTASBANCARIAS SET MCB_DESCRIPCION = ?, MCB_CUENTAENBANCO = ?, "
                        "MCB_NUMEROCUENTA = ?, MCB_CBU = ?, MCB_ALIASCBU = ?, TRA_OPERACION = 'M', "
                        "TRA_SUCURSAL = ? WHERE MCB_CODIGOUEN = ? AND MCB_CODIGOMAE = ? AND MCB_ITEM = ?",
                        {c.arg(3), c.arg(4), c.arg(5), c.arg(6), c.arg(7), sucursal(c), c.arg(0), c.arg(1),
                         c.arg(2)}),
                    cuentaBancaria(c));
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// `cuentaBancaria` fits here because the deletion's third argument is the item, as in the update.
const db::Registration kBajaCtaBancaria{bajaSubregistro(
    "Baja_MaestroCuentasCtasBancarias", "MAESTROCUENTASCTASBANCARIAS", "MCB", "MCB_ITEM", cuentaBancaria)};

// ---- delivery places

std::string lugar(db::ProcedureCall& c) {
    return "El lugar de entrega " + c.arg(2).toText() + " de la cuenta " + cuenta(c);
}

// The insert and the update share this list, so an argument has the same position in both, and a
// parameter added in the middle shifts the indices used in both and in `deshabilitado`. It must
// stay above the two registrations, which copy it when they are built.
const std::vector<db::Parameter> kLugarEntrega = {
    {"LEG_CODIGOUEN", db::adSmallInt},    {"LEG_CODIGOMAE", db::adInteger},
    {"LEG_LUGARENTREGA", db::adInteger},  {"LEG_DESCRIPCION", db::adVarChar},
    {"LEG_CALLE", db::adVarChar},         {"LEG_NUMERO", db::adSmallInt},
    {"LEG_BLOQUE", db::adVarChar},        {"LEG_PISO", db::adVarChar},
    {"LEG_DEPTO", db::adVarChar},         {"LEG_CPOSTAL", db::adInteger},
    {"LEG_DESHABILITADO", db::adBoolean}, {"SUCURSAL", db::adInteger}};

// Argument 10 is LEG_DESHABILITADO. It is stored as the small integer 1 when it reads as true and
// 0 otherwise.
db::Value deshabilitado(db::ProcedureCall& c) {
    return db::Value(static_cast<std::int16_t>(c.arg(10).toBoolOr(false) ? 1 : 0));
}

// The number comes from the form's save; one another station stored meanwhile is refused by the key
// and the save fails with a message that says so.
const db::Registration kAltaLugarEntrega{
    {"Alta_MaestroCuentasLugEntrega", kLugarEntrega, db::adInteger, [](db::ProcedureCall& c) {
         // There is no call to `siguiente` here: the place's number is argument 2, so two stations
         // can arrive with the same one, and the table's unique key decides between them.
         try {
             c.connection().execute(
                 "INSERT INTO MAESTROCUENTASLUGENTREGA (LEG_CODIGOUEN, LEG_CODIGOMAE, LEG_LUGARENTREGA, "
                 "LEG_DESCRIPCION, LEG_CALLE, LEG_NUMERO, LEG_BLOQUE, LEG_PISO, LEG_DEPTO, LEG_CPOSTAL, "
                 "LEG_DESHABILITADO, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                 "'A', ?)",
                 {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), c.arg(5), c.arg(6), c.arg(7), c.arg(8),
                  c.arg(9), deshabilitado(c), sucursal(c)});
         } catch (const db::Error& e) {
             // Any other error goes on unchanged, so that a different failure is not reported as a
             // repeated number.
             if (!e.isUniqueViolation()) throw;
             // The refusal keeps the kind UniqueViolation, which lets a caller tell it from the
             // NotFound of an update or a deletion.
             throw db::ProcedureRefusal(db::ErrorKind::UniqueViolation,
                                        lugar(c) + " ya fue agregado desde otra estación. Vuelva a grabar.");
         }
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The place's number is part of the search and is not assigned, so an update cannot renumber a
// place.
const db::Registration kModiLugarEntrega{
    {"Modi_MaestroCuentasLugEntrega", kLugarEntrega, db::adInteger, [](db::ProcedureCall& c) {
         exigirFila(
             c.connection().execute(
                 "UPDATE MAESTROCUENTASLUGENTREGA SET LEG_DESCRIPCION = ?, LEG_CALLE = ?, LEG_NUMERO = ?, "
                 "LEG_BLOQUE = ?, LEG_PISO = ?, LEG_DEPTO = ?, LEG_CPOSTAL = ?, LEG_DESHABILITADO = ?, "
                 "TRA_OPERACION = 'M', TRA_SUCURSAL = ? WHERE LEG_CODIGOUEN = ? AND LEG_CODIGOMAE = ? "
                 "AND LEG_LUGARENTREGA = ?",
                 {c.arg(3), c.arg(4), c.arg(5), c.arg(6), c.arg(7), c.arg(8), c.arg(9), deshabilitado(c),
                  sucursal(c), c.arg(0), c.arg(1), c.arg(2)}),
             lugar(c));
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The item column is LEG_LUGARENTREGA itself, as these rows have no separate item number.
const db::Registration kBajaLugarEntrega{bajaSubregistro(
    "Baja_MaestroCuentasLugEntrega", "MAESTROCUENTASLUGENTREGA", "LEG", "LEG_LUGARENTREGA", lugar)};

// ---- supplier incidents

std::string incidente(db::ProcedureCall& c) {
    // Argument 2 is the item in the update and the deletion; in the insert it is the date, so this
    // text does not serve there.
    return "El incidente " + c.arg(2).toText() + " de la cuenta " + cuenta(c);
}

const db::Registration kAltaIncidente{
    {"Alta_EVAL_IncidentesProveedor",
     {{"ICD_CODIGOUEN", db::adSmallInt},
      {"ICD_CODIGOMAE", db::adInteger},
      {"ICD_FECHA", db::adVarChar},
      {"ICD_DESCRIPCION", db::adVarChar},
      {"ICD_PORCENTAJE", db::adDouble},
      {"SUCURSAL", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         // Incidents are numbered per account, apart from its bank accounts: the first incident of
         // an account is 1 whatever other sub-records it has.
         const std::int32_t item =
             siguiente(c, "EVAL_INCIDENTESPROVEEDOR", "ICD_ITEM", "ICD_CODIGOUEN", "ICD_CODIGOMAE");
         c.connection().execute(
             "INSERT INTO EVAL_INCIDENTESPROVEEDOR (ICD_CODIGOUEN, ICD_CODIGOMAE, ICD_ITEM, ICD_FECHA, "
             "ICD_DESCRIPCION, ICD_PORCENTAJE, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, ?, ?, ?, ?, 'A', "
             "?)",
             {c.arg(0), c.arg(1), db::Value(item), procedimientos::fecha(c.arg(2)), c.arg(3), c.arg(4),
              sucursal(c)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Here the item is argument 2, so the date, the description and the percentage are arguments 3 to
// 5, one place later than in the insert.
const db::Registration kModiIncidente{
    {"Modi_EVAL_IncidentesProveedor",
     {{"ICD_CODIGOUEN", db::adSmallInt},
      {"ICD_CODIGOMAE", db::adInteger},
      {"ICD_ITEM", db::adInteger},
      {"ICD_FECHA", db::adVarChar},
      {"ICD_DESCRIPCION", db::adVarChar},
      {"ICD_PORCENTAJE", db::adDouble},
      {"SUCURSAL", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         // The date passes through the same conversion as in the insert, so both store it alike.
         exigirFila(
             c.connection().execute(
                 "UPDATE EVAL_INCIDENTESPROVEEDOR SET ICD_FECHA = ?, ICD_DESCRIPCION = ?, ICD_PORCENTAJE = "
                 "?, "
                 "TRA_OPERACION = 'M', TRA_SUCURSAL = ? WHERE ICD_CODIGOUEN = ? AND ICD_CODIGOMAE = ? AND "
                 "ICD_ITEM = ?",
                 {procedimientos::fecha(c.arg(3)), c.arg(4), c.arg(5), sucursal(c), c.arg(0), c.arg(1),
                  c.arg(2)}),
             incidente(c));
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Deleting an account's last incident frees its number for the next one, as the insert counts from
// the highest that remains.
const db::Registration kBajaIncidente{bajaSubregistro(
    "Baja_EVAL_IncidentesProveedor", "EVAL_INCIDENTESPROVEEDOR", "ICD", "ICD_ITEM", incidente)};

}  // namespace
