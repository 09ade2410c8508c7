// The catalogues the vouchers look codes up in: cereals (Alta_/Modi_/Baja_Cereales, RDO protocol:
// "1" and the code), load types (Nove_TipoCarga, one call that writes its own audit row), loads
// (Alta_/Modi_/Baja_Cargas, whose caller takes any returned value for success, so every failure
// here raises) and voucher items (Nove_ItemsComprobantes, one call with its audit row). A change or
// deletion of a row that is not there fails the save instead of passing for done.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"
#include "platform/os/Text.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Builds the SQL for four catalogue tables from calls whose arguments are read by position.
// Cereals and loads each keep one ordered list of columns, and both the call's parameters and the
// INSERT or UPDATE text come from it, so a column is added or moved in one place, in step with the
// caller's argument order. Load types and items choose their statement by an operation letter, A,
// M or B, and write the audit row once it has gone through. Codes given here come from
// siguienteCodigo, and exigirFila turns a count of zero rows into a refusal.
constexpr int kDoble = db::adDouble;

// The success answer as text: "1", then the code padded with zeros to eight digits, so code 12
// gives "100000012". The buffer holds the longest 64-bit number with its sign, the leading "1" and
// the terminator.
db::Value exito(std::int64_t codigo) {
    char texto[24];
    std::snprintf(texto, sizeof texto, "1%08lld", static_cast<long long>(codigo));
    return db::Value(std::string(texto));
}

// A Boolean argument as the flag the table keeps.
db::Value bandera(const db::Value& v) {
    // Null counts as false, so the column receives 0 or 1 and never NULL. Null is tested first, so
    // toBool only sees a real value.
    return db::Value(std::int16_t(!v.isNull() && v.toBool() ? 1 : 0));
}

// Turns empty text into NULL, so that an optional column has one way of being blank. Text that is
// not empty passes through unchanged, spaces included.
db::Value textoONulo(const db::Value& v) {
    return v.isNull() || v.toText().empty() ? db::Value() : v;
}

// The next code of a table whose codes the database gives.
std::int16_t siguienteCodigo(db::Connection& conn, const std::string& tabla, const std::string& columna) {
    // The numbering is locked before the maximum is read. In the other order, two saves could read
    // the same maximum and give the same code.
    procedimientos::bloquearNumeracion(conn, tabla);
    // The names are joined into the SQL as they come, since a placeholder cannot stand for a table
    // or a column. Pass literals only, as the callers here do, and never text from a call's
    // arguments.
    const db::Value max = conn.scalar("SELECT MAX(" + columna + ") FROM " + tabla);
    // An empty table gives a null maximum and so code 1. Gaps are not filled: with codes 1, 2 and
    // 5 the next is 6. If the row with the highest code is deleted, its code is given again.
    const std::int32_t siguiente = (max.isNull() ? 0 : max.toInt32()) + 1;
    // The sum is done in 32 bits so that it can pass the smallint limit and be seen here. After
    // 32767 the next would be 32768, which the cast below would turn into a negative code.
    if (siguiente > 32767)
        throw db::ProcedureRefusal(db::ErrorKind::General, "No quedan códigos libres en " + tabla + ".");
    return static_cast<std::int16_t>(siguiente);
}

// Takes the row count of an UPDATE or DELETE by key. The subject in que opens the message, as in
// "El cereal 7 no existe."
void exigirFila(std::int64_t filas, const std::string& que) {
    if (filas == 0) throw db::ProcedureRefusal(db::ErrorKind::NotFound, que + " no existe.");
}

// The information is cut to its column's 50 characters, never inside an accented letter: half of one
// is malformed text, which the binding refuses, and the whole save with it.
void auditar(db::Connection& conn, const db::Value& uen, const db::Value& usuario,
             const std::string& informacion, const db::Value& tabla, const db::Value& operacion,
             const db::Value& subsistema) {
    // Seven values are bound and the last three columns are fixed in the SQL, so the order of the
    // list must follow the first seven columns. A null UEN is written as 0, and the date is the
    // program's clock at the moment of the call.
    conn.execute(
        "INSERT INTO AUDITORIA (AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_FECHA, AUD_TABLA, AUD_OPERACION, "
        "AUD_SUBSISTEMA, AUD_SUCURSAL, AUD_ASIENTO, TRA_OPERACION) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, 'A')",
        {uen.isNull() ? db::Value(std::int16_t{0}) : uen, usuario,
         db::Value(std::string(os::utf8Prefix(informacion, 50))), db::Value(db::DateTime::now()), tabla,
         operacion, subsistema});
}

// ---- Cereals ----------------------------------------------------------------------------------------

// One argument of the cereal's call: its column ("" a fixed value of the call's shape that the table
// does not keep) and its type.
struct ArgCereal {
    // An empty name still takes up a position in the call. Dropping such an entry would shift each
    // argument after it.
    std::string columna;
    int tipo;
};

// The order here is the order of the call's arguments: 57 of them, 47 with a column and 10
// without. CER_CODIGO must stay first, because the change skips position 0 in its SET list and the
// procedures read the code from argument 0.
std::vector<ArgCereal> argumentosCereal() {
    std::vector<ArgCereal> a = {{"CER_CODIGO", db::adSmallInt},   {"CER_DESCRIPCION", db::adVarChar},
                                {"CER_HUMEDADINICIAL", kDoble},   {"CER_MANIPULEO", kDoble},
                                {"CER_COEFICIENTE", kDoble},      {"CER_REBAJAESPECIAL", kDoble},
                                {"CER_HUMEDADINFERIOR", kDoble},  {"CER_HUMEDADSUPERIOR", kDoble},
                                {"CER_TERCEROSINFERIOR", kDoble}, {"CER_TERCEROSSUPERIOR", kDoble},
                                {"CER_ZARANDEO", db::adBoolean}};
    // One group of 13 arguments, added three times with a different column suffix: none, TER and
    // INT. Ten of them are kept and three are not. With "TER", the first becomes CER_PARITARIASTER
    // at position 24.
    const auto grupo = [&a](const std::string& sufijo) {
        a.push_back({"CER_PARITARIAS" + sufijo, kDoble});
        for (const char* t : {"SECADO", "ZARANDEO", "FUMIGADO", "EXESO", "MEZCLA"})
            a.push_back({std::string("CER_TARIFA") + t + sufijo, kDoble});
        a.push_back({"", kDoble});
        a.push_back({"", db::adVarChar});
        // EXESO has a tariff above but no flag column here, so the two lists of names cannot be
        // merged into one.
        for (const char* t : {"SECADO", "ZARANDEO", "FUMIGADO", "MEZCLA"})
            a.push_back({std::string("CER_PARITARIAS") + t + sufijo, db::adBoolean});
        a.push_back({"", db::adBoolean});
    };
    grupo("");
    grupo("TER");
    a.push_back({"", kDoble});  // beside the Terceros group's closing False
    a.push_back({"CER_ZARANDEOPORC", kDoble});
    a.push_back({"CER_INTERNAINFERIOR", kDoble});
    a.push_back({"CER_INTERNASUPERIOR", kDoble});
    grupo("INT");
    a.push_back({"CER_MONEDATARIFAS", db::adSmallInt});
    a.push_back({"CER_CODIGOTIPOGRANO", db::adInteger});
    a.push_back({"CER_CODIGOVARIEDAD", db::adInteger});
    return a;
}

// The list is built on the first call and kept. The registrations below ask for it while the
// program's globals are still being set up, and a static inside the function is ready at that
// point whatever the order.
const std::vector<ArgCereal>& kArgumentosCereal() {
    static const std::vector<ArgCereal> a = argumentosCereal();
    return a;
}

// The call's parameters: the 57 of the list, then the operation, the identification if asked for,
// the UEN and the control. Arguments without a column are numbered as they appear, RESERVADO1 to
// RESERVADO10, so that each has its own name. The identification moves the UEN from position 58 to
// 59.
std::vector<db::Parameter> parametrosCereal(bool identificacion) {
    std::vector<db::Parameter> p;
    int reservado = 0;
    for (const ArgCereal& a : kArgumentosCereal())
        p.push_back({a.columna.empty() ? "RESERVADO" + std::to_string(++reservado) : a.columna, a.tipo});
    p.push_back({"OPERACION", db::adVarChar});
    if (identificacion) p.push_back({"TRA_IDENTIFICACION", db::adInteger});
    p.push_back({"UEN", db::adSmallInt});
    p.push_back({"CONTROL", db::adSmallInt});
    return p;
}

// The kept columns and their values, from the call's arguments.
void columnasCereal(const db::ProcedureCall& c, std::vector<std::string>& columnas, db::Params& valores) {
    const auto& args = kArgumentosCereal();
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Name and value are skipped together, which keeps both lists the same length and in the
        // same order. From the first gap on, a column's place in them is no longer its argument
        // number: argument 24 lands at index 21.
        if (args[i].columna.empty()) continue;
        const db::Value& v = c.arg(static_cast<int>(i));
        columnas.push_back(args[i].columna);
        valores.push_back(args[i].tipo == db::adBoolean ? bandera(v) : v);
    }
}

// Inserts a cereal under the code the caller sends; no number is given here, unlike the loads and
// the items. The column names and the question marks grow in the same loop, so their counts match.
const db::Registration kAltaCereales{
    {"Alta_Cereales", parametrosCereal(true), db::adVarChar, [](db::ProcedureCall& c) {
         std::vector<std::string> columnas;
         db::Params valores;
         columnasCereal(c, columnas, valores);
         const int n = static_cast<int>(kArgumentosCereal().size());
         std::string lista, marcas;
         for (const std::string& col : columnas) {
             lista += col + ", ";
             marcas += "?, ";
         }
         // The three arguments after the list, at 57, 58 and 59: operation, identification and
         // UEN. They must follow the order of the three TRA_ columns that close the INSERT, where
         // the UEN goes into TRA_SUCURSAL.
         valores.insert(valores.end(), {c.arg(n), c.arg(n + 1), c.arg(n + 2)});
         c.connection().execute("INSERT INTO CEREALES (" + lista +
                                    "TRA_OPERACION, TRA_IDENTIFICACION, TRA_SUCURSAL) VALUES (" + marcas +
                                    "?, ?, ?)",
                                valores);
         c.setReturn(exito(c.arg(0).toInt16()));
     }}};

// Rewrites each kept column of the cereal except its code, so the caller has to send the whole row
// and not just what changed. TRA_IDENTIFICACION is not a parameter of this call and keeps its
// stored value.
const db::Registration kModiCereales{
    {"Modi_Cereales", parametrosCereal(false), db::adVarChar, [](db::ProcedureCall& c) {
         std::vector<std::string> columnas;
         db::Params valores;
         columnasCereal(c, columnas, valores);
         const int n = static_cast<int>(kArgumentosCereal().size());
         std::string lista;
         // Starts at 1 to leave CER_CODIGO out of the SET list; the code only picks the row.
         for (std::size_t i = 1; i < columnas.size(); ++i) lista += columnas[i] + " = ?, ";
         // Drops the code's value to match the SET list. Kept, it would bind to CER_DESCRIPCION
         // and push each later value one column along.
         db::Params v(valores.begin() + 1, valores.end());
         // Operation at 57, UEN at 58, and the code last because the WHERE holds the final
         // placeholder.
         v.insert(v.end(), {c.arg(n), c.arg(n + 1), c.arg(0)});
         exigirFila(c.connection().execute("UPDATE CEREALES SET " + lista +
                                               "TRA_OPERACION = ?, TRA_SUCURSAL = ? WHERE CER_CODIGO = ?",
                                           v),
                    "El cereal " + c.arg(0).toText());
         c.setReturn(exito(c.arg(0).toInt16()));
     }}};

// Only the code is used. The operation, UEN and control arguments keep the call's shape and have
// no effect on the delete.
const db::Registration kBajaCereales{
    {"Baja_Cereales",
     {{"CER_CODIGO", db::adSmallInt},
      {"OPERACION", db::adVarChar},
      {"UEN", db::adSmallInt},
      {"CONTROL", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         exigirFila(c.connection().execute("DELETE FROM CEREALES WHERE CER_CODIGO = ?", {c.arg(0)}),
                    "El cereal " + c.arg(0).toText());
         c.setReturn(exito(c.arg(0).toInt16()));
     }}};

// ---- Load types -------------------------------------------------------------------------------------

const db::Registration kNoveTipoCarga{
    {"Nove_TipoCarga",
     {{"TCA_CODIGO", db::adSmallInt},
      {"TCA_DESCRIPCION", db::adVarChar},
      {"OPERACION", db::adVarChar},
      {"RESERVADO", db::adSmallInt},
      {"UEN", db::adSmallInt},
      {"USUARIO", db::adVarChar},
      {"TABLA", db::adVarChar},
      {"SUBSISTEMA", db::adVarChar},
      {"INFORMACION", db::adVarChar},
      {"CONTROL", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         const std::string op = c.arg(2).toText();
         // A null code becomes 0. An addition replaces it with the new number, while a change or
         // deletion looks for row 0 and is refused if there is none.
         std::int16_t codigo = c.arg(0).isNull() ? std::int16_t{0} : c.arg(0).toInt16();
         if (op == "A") {
             // The code sent by the caller is ignored on an addition; the new one goes into the
             // row and the answer.
             codigo = siguienteCodigo(conn, "TIPOCARGA", "TCA_CODIGO");
             conn.execute("INSERT INTO TIPOCARGA (TCA_CODIGO, TCA_DESCRIPCION) VALUES (?, ?)",
                          {db::Value(codigo), c.arg(1)});
         } else if (op == "M") {
             exigirFila(conn.execute("UPDATE TIPOCARGA SET TCA_DESCRIPCION = ? WHERE TCA_CODIGO = ?",
                                     {c.arg(1), db::Value(codigo)}),
                        "El tipo de carga " + std::to_string(codigo));
         } else if (op == "B") {
             exigirFila(conn.execute("DELETE FROM TIPOCARGA WHERE TCA_CODIGO = ?", {db::Value(codigo)}),
                        "El tipo de carga " + std::to_string(codigo));
         } else {
             // Raising here keeps an unknown letter from reaching the audit and the success answer
             // below.
             throw db::ProcedureRefusal(db::ErrorKind::General, "Operación desconocida: " + op);
         }
         // Reached only after the change has gone through, so a refused operation writes no audit
         // row. The operation letter is passed on as the audited operation.
         auditar(conn, c.arg(4), c.arg(5), c.arg(8).toText(), c.arg(6), c.arg(2), c.arg(7));
         c.setReturn(exito(codigo));
     }}};

// ---- Loads ------------------------------------------------------------------------------------------

const std::vector<std::pair<std::string, int>>& kColumnasCarga() {
    // Unlike the cereals, each of the 16 columns is kept, so a column's index is also its argument
    // number. CAR_CODIGO must stay first, because the loops that start at 1 rely on it.
    static const std::vector<std::pair<std::string, int>> c = {
        {"CAR_CODIGO", db::adSmallInt},          {"CAR_DESCRIPCION", db::adVarChar},
        {"CAR_CODIGODGI", db::adSmallInt},       {"CAR_TIPOCARGA", db::adSmallInt},
        {"CAR_COSECHA", db::adVarChar},          {"CAR_PESOESPECIFICO", kDoble},
        {"CAR_REQUIEREANALISIS", db::adBoolean}, {"CAR_TIPOANALISIS", db::adVarChar},
        {"CAR_ADICIONALFLETE", kDoble},          {"CAR_VOLATILIDAD", kDoble},
        {"CAR_CODIGOPRODUCTO", db::adSmallInt},  {"CAR_SEINFORMAAONCA", db::adVarChar},
        {"CAR_HABILITAROMANEO", db::adVarChar},  {"CAR_CODIGOTIPOGRANO", db::adInteger},
        {"CAR_CODIGOVARIEDAD", db::adInteger},   {"CAR_CODIGOCOT", db::adVarChar}};
    return c;
}

// The 16 columns take positions 0 to 15 and the operation 16. The UEN is at 18 when the
// identification is present and at 17 when it is not.
std::vector<db::Parameter> parametrosCarga(bool identificacion) {
    std::vector<db::Parameter> p;
    for (const auto& [nombre, tipo] : kColumnasCarga()) p.push_back({nombre, tipo});
    p.push_back({"OPERACION", db::adVarChar});
    if (identificacion) p.push_back({"TRA_IDENTIFICACION", db::adInteger});
    p.push_back({"UEN", db::adSmallInt});
    p.push_back({"CONTROL", db::adSmallInt});
    return p;
}

// Values in column order, with the code taken from the parameter and not from argument 0. That
// lets an addition put in the number it has just been given.
db::Params valoresCarga(const db::ProcedureCall& c, std::int16_t codigo) {
    db::Params v{db::Value(codigo)};
    const auto& cols = kColumnasCarga();
    for (std::size_t i = 1; i < cols.size(); ++i) {
        const db::Value& a = c.arg(static_cast<int>(i));
        v.push_back(cols[i].second == db::adBoolean ? bandera(a) : a);
    }
    return v;
}

// The caller takes any returned value for success: a load that cannot be written raises.
const db::Registration kAltaCargas{
    {"Alta_Cargas", parametrosCarga(true), db::adInteger, [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         // The number is always new, whatever code the caller sent, and the caller learns it from
         // the return value.
         const std::int16_t codigo = siguienteCodigo(conn, "CARGAS", "CAR_CODIGO");
         std::string lista, marcas;
         for (const auto& col : kColumnasCarga()) {
             lista += col.first + ", ";
             marcas += "?, ";
         }
         db::Params v = valoresCarga(c, codigo);
         const int n = static_cast<int>(kColumnasCarga().size());
         // Positions 16, 17 and 18: operation, identification and UEN, in the order of the closing
         // TRA_ columns.
         v.insert(v.end(), {c.arg(n), c.arg(n + 1), c.arg(n + 2)});
         conn.execute("INSERT INTO CARGAS (" + lista +
                          "TRA_OPERACION, TRA_IDENTIFICACION, TRA_SUCURSAL) VALUES (" + marcas + "?, ?, ?)",
                      v);
         c.setReturn(db::Value(static_cast<std::int32_t>(codigo)));
     }}};

const db::Registration kModiCargas{
    {"Modi_Cargas", parametrosCarga(false), db::adInteger, [](db::ProcedureCall& c) {
         const std::int16_t codigo = c.arg(0).isNull() ? std::int16_t{0} : c.arg(0).toInt16();
         std::string lista;
         const auto& cols = kColumnasCarga();
         for (std::size_t i = 1; i < cols.size(); ++i) lista += cols[i].first + " = ?, ";
         db::Params v = valoresCarga(c, codigo);
         // The SET list has no code column, so its value leaves the front and goes back in at the
         // end for the WHERE. That makes 18 values: 15 columns, operation, UEN and code.
         v.erase(v.begin());
         const int n = static_cast<int>(cols.size());
         v.insert(v.end(), {c.arg(n), c.arg(n + 1), db::Value(codigo)});
         exigirFila(c.connection().execute("UPDATE CARGAS SET " + lista +
                                               "TRA_OPERACION = ?, TRA_SUCURSAL = ? WHERE CAR_CODIGO = ?",
                                           v),
                    "La carga " + std::to_string(codigo));
         c.setReturn(db::Value(static_cast<std::int32_t>(codigo)));
     }}};

// The loads answer with the bare code as an integer, not with the "1" and eight digits of the
// cereals. A code that matches no row is refused before the return is set.
const db::Registration kBajaCargas{
    {"Baja_Cargas",
     {{"CAR_CODIGO", db::adSmallInt},
      {"OPERACION", db::adVarChar},
      {"UEN", db::adSmallInt},
      {"CONTROL", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         exigirFila(c.connection().execute("DELETE FROM CARGAS WHERE CAR_CODIGO = ?", {c.arg(0)}),
                    "La carga " + c.arg(0).toText());
         c.setReturn(db::Value(c.arg(0).toInt32()));
     }}};

// ---- Voucher items ----------------------------------------------------------------------------------

const db::Registration kNoveItemsComprobantes{
    {"Nove_ItemsComprobantes",
     {{"ITC_CODIGO", db::adSmallInt},
      {"ITC_DESCRIPCION", db::adVarChar},
      {"ITC_PORCENTAJE", kDoble},
      {"ITC_IMPUTACION", db::adVarChar},
      {"ITC_AFECTACION", db::adVarChar},
      {"RESERVADO1", db::adVarChar},
      {"ITC_ACUMULADOR", db::adVarChar},
      {"ITC_CLASIFICACIONNETO", db::adVarChar},
      {"ITC_COMPRAVENTA", db::adVarChar},
      {"ITC_CODIGOIVA", db::adSmallInt},
      {"ITC_CLASEMOVIMIENTO", db::adInteger},
      {"ITC_UEN", db::adSmallInt},
      {"ITC_CODIGOCARGA", db::adSmallInt},
      {"OPERACION", db::adVarChar},
      {"RESERVADO2", db::adSmallInt},
      {"UEN", db::adSmallInt},
      {"USUARIO", db::adVarChar},
      {"TABLA", db::adVarChar},
      {"SUBSISTEMA", db::adVarChar},
      {"CONTROL", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         const std::string op = c.arg(13).toText();
         std::int16_t codigo = c.arg(0).isNull() ? std::int16_t{0} : c.arg(0).toInt16();
         // The 11 values that the INSERT and the UPDATE share, in the column order of both
         // statements. Argument 5 is reserved and left out, so from there on an argument's number
         // no longer matches its place here. Empty imputation and affectation are stored as NULL.
         const db::Params datos{c.arg(1),
                                c.arg(2),
                                textoONulo(c.arg(3)),
                                textoONulo(c.arg(4)),
                                c.arg(6),
                                c.arg(7),
                                c.arg(8),
                                c.arg(9),
                                c.arg(10),
                                c.arg(11),
                                c.arg(12)};
         if (op == "A") {
             codigo = siguienteCodigo(conn, "ITEMSCOMPROBANTES", "ITC_CODIGO");
             db::Params v = datos;
             // The INSERT names the code first, so it goes in front of the shared values, making
             // 12.
             v.insert(v.begin(), db::Value(codigo));
             conn.execute(
                 "INSERT INTO ITEMSCOMPROBANTES (ITC_CODIGO, ITC_DESCRIPCION, ITC_PORCENTAJE, "
                 "ITC_IMPUTACION, "
                 "ITC_AFECTACION, ITC_ACUMULADOR, ITC_CLASIFICACIONNETO, ITC_COMPRAVENTA, ITC_CODIGOIVA, "
                 "ITC_CLASEMOVIMIENTO, ITC_UEN, ITC_CODIGOCARGA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 v);
         } else if (op == "M") {
             db::Params v = datos;
             // In the UPDATE the code belongs to the WHERE, the last placeholder, so here it goes
             // at the end.
             v.push_back(db::Value(codigo));
             exigirFila(conn.execute(
                            "UPDATE ITEMSCOMPROBANTES SET ITC_DESCRIPCION = ?, ITC_PORCENTAJE = ?, "
                            "ITC_IMPUTACION = ?, ITC_AFECTACION = ?, ITC_ACUMULADOR = ?, "
                            "ITC_CLASIFICACIONNETO = ?, ITC_COMPRAVENTA = ?, ITC_CODIGOIVA = ?, "
                            "ITC_CLASEMOVIMIENTO = ?, ITC_UEN = ?, ITC_CODIGOCARGA = ? WHERE ITC_CODIGO = ?",
                            v),
                        "El item " + std::to_string(codigo));
         } else if (op == "B") {
             exigirFila(
                 conn.execute("DELETE FROM ITEMSCOMPROBANTES WHERE ITC_CODIGO = ?", {db::Value(codigo)}),
                 "El item " + std::to_string(codigo));
         } else {
             throw db::ProcedureRefusal(db::ErrorKind::General, "Operación desconocida: " + op);
         }
         // The information is built here, unlike the load types, which receive it. For item 12 it
         // starts "Item: 12 ", nine characters that leave 41 of the 50 for the description. The
         // UEN audited is argument 15, the call's own, not the item's ITC_UEN in argument 11.
         auditar(conn, c.arg(15), c.arg(16), "Item: " + std::to_string(codigo) + " " + c.arg(1).toText(),
                 c.arg(17), c.arg(13), c.arg(18));
         c.setReturn(exito(codigo));
     }}};

}  // namespace
