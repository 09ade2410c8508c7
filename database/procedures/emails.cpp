// E-mail procedures: the contacts of an account and their addresses (inserted, updated, deleted inside
// the caller's save) and the log of the mails sent.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Looks SUCURSAL up by name because its position differs between the calls (13 for a new contact,
// 5 for a new address, 6 for a changed one). The contact and address calls declare it as an
// integer, and it is turned into a smallint here before it is bound to TRA_SUCURSAL.
db::Value sucursal(db::ProcedureCall& c) {
    return db::Value::ofAdo(db::adSmallInt, c.arg("SUCURSAL"));
}

// A change or deletion that finds no row fails the save instead of passing for done.
void exigirFila(std::int64_t filas, const std::string& que) {
    // The count is the one execute returns for an UPDATE or DELETE. No handler here catches the
    // refusal, so the statements after the check do not run and no return value is set.
    if (filas > 0) return;
    throw db::ProcedureRefusal(db::ErrorKind::NotFound, que + " no existe.");
}

// Arguments 2 and 3 are the type and id in the three contact calls alike. Type "T" and id "5" give
// "El contacto T-5", which exigirFila completes with " no existe."; the account is not named.
std::string contacto(db::ProcedureCall& c) {
    return "El contacto " + c.arg(2).toText() + "-" + c.arg(3).toText();
}

// The order is the call order, since the handlers read these four as arguments 0 to 3. The
// registrations below copy this vector while the file's statics are being initialised, so it has
// to stay defined above them.
const std::vector<db::Parameter> kClaveContacto = {{"MCC_CODIGOUEN", db::adSmallInt},
                                                   {"MCC_CODIGOMAE", db::adInteger},
                                                   {"MCC_TIPOCONTACTO", db::adVarChar},
                                                   {"MCC_IDCONTACTO", db::adVarChar}};

// Fixes the positions the insert and the update count on: key 0 to 3, eight texts 4 to 11 (the
// birthday among them), observations 12, SUCURSAL 13. A parameter added in between shifts the
// loops of both handlers.
std::vector<db::Parameter> parametrosContacto() {
    std::vector<db::Parameter> p = kClaveContacto;
    for (const char* n : {"MCC_NOMBRECOMPLETO", "MCC_CELULAR", "MCC_TELEFONO", "MCC_INTERNO",
                          "MCC_FECHACUMPLE", "MCC_REDSOCIAL1", "MCC_REDSOCIAL2", "MCC_REDSOCIAL3"})
        p.push_back({n, db::adVarChar});
    p.push_back({"MCC_OBSERVACIONES", db::adLongVarChar});
    p.push_back({"SUCURSAL", db::adInteger});
    return p;
}

const db::Registration kAltaContacto{
    {"Alta_MAD_MaestroCuentasContactos", parametrosContacto(), db::adInteger, [](db::ProcedureCall& c) {
         db::Params v;
         // Arguments 0 to 12 follow the first thirteen columns of the INSERT. The operation 'A' is
         // a literal without a placeholder, so the branch added next fills the fourteenth and last
         // one.
         for (int i = 0; i < 13; ++i) v.push_back(c.arg(i));
         v.push_back(sucursal(c));
         c.connection().execute(
             "INSERT INTO MAD_MAESTROCUENTASCONTACTOS (MCC_CODIGOUEN, MCC_CODIGOMAE, MCC_TIPOCONTACTO, "
             "MCC_IDCONTACTO, MCC_NOMBRECOMPLETO, MCC_CELULAR, MCC_TELEFONO, MCC_INTERNO, MCC_FECHACUMPLE, "
             "MCC_REDSOCIAL1, MCC_REDSOCIAL2, MCC_REDSOCIAL3, MCC_OBSERVACIONES, TRA_OPERACION, "
             "TRA_SUCURSAL) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A', ?)",
             v);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The key selects the row; kind and id never change.
const db::Registration kModiContacto{
    {"Modi_MAD_MaestroCuentasContactos", parametrosContacto(), db::adInteger, [](db::ProcedureCall& c) {
         db::Params v;
         // Placeholders are filled by position, so the values go in the order of the statement and
         // not of the call: nine SET columns (4 to 12), the branch, then the key (0 to 3) for the
         // WHERE, fourteen in all.
         for (int i = 4; i < 13; ++i) v.push_back(c.arg(i));
         v.push_back(sucursal(c));
         for (int i = 0; i < 4; ++i) v.push_back(c.arg(i));
         exigirFila(c.connection().execute(
                        "UPDATE MAD_MAESTROCUENTASCONTACTOS SET MCC_NOMBRECOMPLETO = ?, MCC_CELULAR = ?, "
                        "MCC_TELEFONO = ?, MCC_INTERNO = ?, MCC_FECHACUMPLE = ?, MCC_REDSOCIAL1 = ?, "
                        "MCC_REDSOCIAL2 = ?, MCC_REDSOCIAL3 = ?, MCC_OBSERVACIONES = ?, TRA_OPERACION = 'M', "
                        "TRA_SUCURSAL = ? WHERE MCC_CODIGOUEN = ? AND MCC_CODIGOMAE = ? AND "
                        "MCC_TIPOCONTACTO = ? AND MCC_IDCONTACTO = ?",
                        v),
                    contacto(c));
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The contact goes with its addresses: they would name a contact that no longer exists.
const db::Registration kBajaContacto{
    {"Baja_MAD_MaestroCuentasContactos",
     {kClaveContacto[0],
      kClaveContacto[1],
      kClaveContacto[2],
      kClaveContacto[3],
      {"SUCURSAL", db::adInteger}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         // One set of values serves both deletes, because the two tables' key columns are listed
         // in the same order.
         const db::Params clave{c.arg(0), c.arg(1), c.arg(2), c.arg(3)};
         // The contact goes first and its count is checked, so a key that matches none is refused
         // before any address is touched.
         exigirFila(c.connection().execute("DELETE FROM MAD_MAESTROCUENTASCONTACTOS WHERE "
                                           "MCC_CODIGOUEN = ? AND MCC_CODIGOMAE = ? AND "
                                           "MCC_TIPOCONTACTO = ? AND MCC_IDCONTACTO = ?",
                                           clave),
                    contacto(c));
         // The count is left unchecked on purpose: a contact without addresses deletes zero rows
         // here, and that is no error.
         c.connection().execute(
             "DELETE FROM MAD_MAESTROCUENTASCONTACTOSEMAILS WHERE "
             "EML_CODIGOUEN = ? AND EML_CODIGOMAE = ? AND "
             "EML_TIPOCONTACTO = ? AND EML_IDCONTACTO = ?",
             clave);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Same four values in the same order as the contact's key, under the address table's column names.
// It too must stay above the registrations that read it through conClave.
const std::vector<db::Parameter> kClaveEmail = {{"EML_CODIGOUEN", db::adSmallInt},
                                                {"EML_CODIGOMAE", db::adInteger},
                                                {"EML_TIPOCONTACTO", db::adVarChar},
                                                {"EML_IDCONTACTO", db::adVarChar}};

// Puts the key in front, so what a call adds starts at argument 4.
std::vector<db::Parameter> conClave(std::vector<db::Parameter> resto) {
    std::vector<db::Parameter> p = kClaveEmail;
    p.insert(p.end(), resto.begin(), resto.end());
    return p;
}

// Takes the value and not the call, so each handler chooses which address the refusal names.
std::string direccion(const db::Value& v) {
    return "La dirección " + v.toText();
}

const db::Registration kAltaEmail{
    {"Alta_MAD_MaestroCuentasContactosEmails",
     conClave({{"EML_EMAIL", db::adVarChar}, {"SUCURSAL", db::adInteger}}), db::adInteger,
     [](db::ProcedureCall& c) {
         c.connection().execute(
             "INSERT INTO MAD_MAESTROCUENTASCONTACTOSEMAILS (EML_CODIGOUEN, EML_CODIGOMAE, EML_TIPOCONTACTO, "
             "EML_IDCONTACTO, EML_EMAIL, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, ?, ?, ?, 'A', ?)",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), sucursal(c)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The address is part of what identifies the row, so a change needs both: the stored one is
// argument 4 and the new one argument 5.
const db::Registration kModiEmail{
    {"Modi_Mad_MaestroCuentasContactosEmails",
     conClave(
         {{"EML_EMAILANTERIOR", db::adVarChar}, {"EML_EMAIL", db::adVarChar}, {"SUCURSAL", db::adInteger}}),
     db::adInteger, [](db::ProcedureCall& c) {
         // The new address is bound first, for the SET, and the stored one last, for the WHERE.
         // Changing A to B looks for A, and if A is not there the refusal names A.
         exigirFila(c.connection().execute(
                        "UPDATE MAD_MAESTROCUENTASCONTACTOSEMAILS SET EML_EMAIL = ?, TRA_OPERACION = 'M', "
                        "TRA_SUCURSAL = ? WHERE EML_CODIGOUEN = ? AND EML_CODIGOMAE = ? AND "
                        "EML_TIPOCONTACTO = ? AND EML_IDCONTACTO = ? AND EML_EMAIL = ?",
                        {c.arg(5), sucursal(c), c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4)}),
                    direccion(c.arg(4)));
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

const db::Registration kBajaEmail{
    {"Baja_Mad_MaestroCuentasContactosEmails",
     conClave({{"EML_EMAIL", db::adVarChar}, {"SUCURSAL", db::adInteger}}), db::adInteger,
     [](db::ProcedureCall& c) {
         // The address completes the key, so the contact's other addresses stay. Nothing remains
         // to stamp with a branch, so SUCURSAL is not read.
         exigirFila(c.connection().execute(
                        "DELETE FROM MAD_MAESTROCUENTASCONTACTOSEMAILS WHERE EML_CODIGOUEN = ? AND "
                        "EML_CODIGOMAE = ? AND EML_TIPOCONTACTO = ? AND EML_IDCONTACTO = ? AND EML_EMAIL = ?",
                        {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4)}),
                    direccion(c.arg(4)));
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// One mail sent: numbered after the logging UEN's highest number (the number handed back is the one
// written), stamped with the moment of the write.
const db::Registration kAltaEmailsEnviados{
    {"Alta_MAD_EmailsEnviados",
     {{"EME_IDUEN", db::adSmallInt},
      {"EME_IDNUMERO", db::adInteger, db::Direction::InputOutput},
      {"UEN", db::adSmallInt},
      {"EME_USUARIO", db::adVarChar},
      {"EME_CODIGOUEN", db::adSmallInt},
      {"EME_CODIGOMAE", db::adInteger},
      {"EME_TIPOCONTACTO", db::adVarChar},
      {"EME_IDCONTACTO", db::adVarChar},
      {"EME_EMAIL", db::adVarChar},
      {"EME_INFORMACION", db::adVarChar},
      {"SUCURSAL", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         // Has to come before the maximum is read: two calls for one UEN that both read 41 would
         // both write 42.
         procedimientos::bloquearNumeracion(cn, "MAD_EMAILSENVIADOS", {c.arg(0)});
         // MAX over no rows is null, which counts as 0, so a UEN's first mail gets 1; after 41
         // comes 42. Each EME_IDUEN has its own sequence.
         const std::int32_t numero =
             cn.scalar("SELECT MAX(EME_IDNUMERO) FROM MAD_EMAILSENVIADOS WHERE EME_IDUEN = ?", {c.arg(0)})
                 .toInt32Or(0) +
             1;
         // The number the caller passed in argument 1 is not used, and UEN (argument 2) is not
         // stored. SUCURSAL is already declared as a smallint in this call, so argument 10 is
         // bound as it comes.
         cn.execute(
             "INSERT INTO MAD_EMAILSENVIADOS (EME_IDUEN, EME_IDNUMERO, EME_FECHAHORA, EME_USUARIO, "
             "EME_CODIGOUEN, EME_CODIGOMAE, EME_TIPOCONTACTO, EME_IDCONTACTO, EME_EMAIL, EME_INFORMACION, "
             "TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A', ?)",
             {c.arg(0), db::Value(numero), db::Value(db::DateTime::now()), c.arg(3), c.arg(4), c.arg(5),
              c.arg(6), c.arg(7), c.arg(8), c.arg(9), c.arg(10)});
         // Position 1 is EME_IDNUMERO, the input-output parameter. The return value is just 0, so
         // this is how the caller learns the number.
         c.setOutput(1, db::Value(numero));
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
