// Bank-reconciliation procedures: the reconciliation of one bank movement and of one statement line,
// the automatic reconciliation of a statement, and the removal of a combined-reconciliation listing;
// the chequebooks and their printed cheques; the bank movements, value lines and cheque entries the
// treasury documents write and the removal of a bank voucher's; the cheque rejection's state change and
// its undoing.
//
// Reconciliation kinds: 0 none (removes it), 1 a statement line with a bank movement, 2 and 3 two
// movements of the same account. Each procedure stores what it is sent; one that names a row that
// does not exist refuses, so that a reconciliation is never reported as made when nothing changed.
#include "database/procedures/ChequesPropios.h"
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kFecha = 135;  // adDBTimeStamp

db::Value cero() {
    return db::Value(std::int32_t{0});
}

db::DateTime dia(const db::Value& v) {
    if (v.type() == db::Type::Date) return v.toDate().dateOnly();
    auto d = db::DateTime::parse(v.toText());
    if (!d) throw db::ConversionError("fecha inválida: " + v.toText());
    return d->dateOnly();
}

db::Value diaSiguiente(const db::DateTime& d) {
    return db::Value(db::DateTime::fromSerial(d.toSerial() + 1).dateOnly());
}

// The bank, sent as the text of its number.
db::Value banco(const db::Value& v) {
    return db::Value::ofAdo(db::adSmallInt, db::Value(v.toText()));
}

// A whole number held in a text (blanks around allowed); nullopt when it is not one.
std::optional<long long> entero(std::string t) {
    auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return std::nullopt;
    t = t.substr(a, t.find_last_not_of(' ') - a + 1);
    std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size() || t.size() > 18) return std::nullopt;
    for (std::size_t k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9') return std::nullopt;
    return std::stoll(t);
}

// The number of a movement key: the part before its first "-C:", trimmed.
std::optional<long long> numeroDeClave(const std::string& clave) {
    return entero(clave.substr(0, clave.find("-C:")));
}

// The movement of a bank account named by its key (parameters desde .. desde + 6: bank, account,
// date, concept type, concept, movement key, division).
std::pair<std::string, db::Params> movimiento(const db::ProcedureCall& c, int desde) {
    db::DateTime d = dia(c.arg(desde + 2));
    return {
        "DEU_CODIGOBANCO = ? AND DEU_CODIGOCTACTE = ? AND DEU_FECHAMOVIMIENTO >= ? AND "
        "DEU_FECHAMOVIMIENTO < ? AND DEU_TIPOCONCTACTE = ? AND DEU_CONCEPTOCTACTE = ? AND "
        "DEU_CLAVEMOVIMIENTO = ? AND DEU_DIVISMOVIMIENTO = ?",
        {banco(c.arg(desde)), c.arg(desde + 1), db::Value(d), diaSiguiente(d), c.arg(desde + 3),
         c.arg(desde + 4), c.arg(desde + 5), c.arg(desde + 6)}};
}

db::Value fechaONulo(const db::Value& v) {
    return v.isNull() ? db::Value() : db::Value(dia(v));
}

// Records (kind above 0) or removes (kind 0) the reconciliation of one bank movement: the statement
// and, for kinds 2 and 3, the other movement of the account it is reconciled with.
const db::Registration kModiCtaCteBancariaConcil{
    {"Modi_CtaCteBancaria_Concil",
     {{"DEU_CODIGOBANCO", db::adVarChar},
      {"DEU_CODIGOCTACTE", db::adVarChar},
      {"DEU_FECHAMOVIMIENTO", kFecha},
      {"DEU_TIPOCONCTACTE", db::adVarChar},
      {"DEU_CONCEPTOCTACTE", db::adVarChar},
      {"DEU_CLAVEMOVIMIENTO", db::adVarChar},
      {"DEU_DIVISMOVIMIENTO", db::adVarChar},
      {"DEU_CONC_TIPO", db::adTinyInt},
      {"DEU_CONC_NRORESUMEN", db::adInteger},
      {"DEU_CONC_CODIGOCTACTE", db::adVarChar},
      {"DEU_CONC_FECHAMOVIMIENTO", kFecha},
      {"DEU_CONC_TIPOCONCTACTE", db::adVarChar},
      {"DEU_CONC_CONCEPTOCTACTE", db::adVarChar},
      {"DEU_CONC_CLAVEMOVIMIENTO", db::adVarChar},
      {"DEU_CONC_DIVISMOVIMIENTO", db::adVarChar},
      {"DEU_CONC_FECHA", kFecha},
      {"DEU_CONC_UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         auto [donde, clave] = movimiento(c, 0);
         db::Params p{c.arg(7),  c.arg(8),  c.arg(9),  fechaONulo(c.arg(10)), c.arg(11),
                      c.arg(12), c.arg(13), c.arg(14), fechaONulo(c.arg(15)), c.arg(16)};
         p.insert(p.end(), clave.begin(), clave.end());
         std::int64_t n = c.connection().execute(
             "UPDATE IEBANCOSCTACTE SET DEU_CONC_TIPO = ?, DEU_CONC_NRORESUMEN = ?, "
             "DEU_CONC_CODIGOCTACTE = ?, DEU_CONC_FECHAMOVIMIENTO = ?, DEU_CONC_TIPOCONCTACTE = ?, "
             "DEU_CONC_CONCEPTOCTACTE = ?, DEU_CONC_CLAVEMOVIMIENTO = ?, DEU_CONC_DIVISMOVIMIENTO = ?, "
             "DEU_CONC_FECHA = ?, DEU_CONC_UEN = ? WHERE " +
                 donde,
             p);
         if (n == 0)
             throw db::ProcedureRefusal(db::ErrorKind::NotFound,
                                        "No existe el movimiento bancario " + c.arg(3).toText() + " " +
                                            c.arg(4).toText() + " " + c.arg(5).toText() + " del banco " +
                                            c.arg(0).toText() + ", cuenta " + c.arg(1).toText() + ", del " +
                                            dia(c.arg(2)).ddmmyyyy() + ".");
         c.setReturn(cero());
     }}};

// Records (kind above 0) or removes (kind 0) the reconciliation of one statement line, named by
// bank, account, statement number and line key, with the bank movement of parameters 10 (account),
// 3 (date), 4 and 5 (concept type and concept), 14 (movement key) and 6 (division).
const db::Registration kModiExtractoBancarioConcil{
    {"Modi_ExtractoBancario_Concil",
     {{"BRD_CODIGOBANCO", db::adVarChar},
      {"BRD_CODIGOCTACTE", db::adVarChar},
      {"BRD_CONC_FECHAMOVIMIENTO", kFecha},
      {"BRD_CONC_TIPOCONCTACTE", db::adVarChar},
      {"BRD_CONC_CONCEPTOCTACTE", db::adVarChar},
      {"BRD_CONC_DIVISMOVIMIENTO", db::adVarChar},
      {"BRD_CLAVEMOVIMIENTO", db::adVarChar},
      {"BRD_CONC_TIPO", db::adTinyInt},
      {"BRD_NRORESUMEN", db::adInteger},
      {"BRD_CONC_CODIGOCTACTE", db::adVarChar},
      {"NO_USADO_1", kFecha},
      {"NO_USADO_2", db::adVarChar},
      {"NO_USADO_3", db::adVarChar},
      {"BRD_CONC_CLAVEMOVIMIENTO", db::adVarChar},
      {"NO_USADO_4", db::adVarChar},
      {"BRD_CONC_FECHA", kFecha},
      {"BRD_CONC_UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         bool concilia = !c.arg(7).isNull() && c.arg(7).toByte() > 0;
         auto siConcilia = [&](db::Value v) { return concilia ? v : db::Value(); };
         std::int64_t n = c.connection().execute(
             "UPDATE IEBANCOSRESUMENESDET SET BRD_CONC_TIPO = ?, BRD_CONC_CODIGOCTACTE = ?, "
             "BRD_CONC_FECHAMOVIMIENTO = ?, BRD_CONC_TIPOCONCTACTE = ?, BRD_CONC_CONCEPTOCTACTE = ?, "
             "BRD_CONC_CLAVEMOVIMIENTO = ?, BRD_CONC_DIVISMOVIMIENTO = ?, BRD_CONC_FECHA = ?, "
             "BRD_CONC_UEN = ? WHERE BRD_CODIGOBANCO = ? AND BRD_CODIGOCTACTE = ? AND BRD_NRORESUMEN = ? "
             "AND BRD_CLAVEMOVIMIENTO = ?",
             {c.arg(7).isNull() ? db::Value(std::int16_t{0}) : db::Value(std::int16_t{c.arg(7).toByte()}),
              siConcilia(c.arg(9)), siConcilia(fechaONulo(c.arg(2))), siConcilia(c.arg(3)),
              siConcilia(c.arg(4)), siConcilia(c.arg(13)), siConcilia(c.arg(5)),
              siConcilia(fechaONulo(c.arg(15))), c.arg(16), banco(c.arg(0)), c.arg(1), c.arg(8), c.arg(6)});
         if (n == 0)
             throw db::ProcedureRefusal(db::ErrorKind::NotFound, "No existe el renglón " + c.arg(6).toText() +
                                                                     " del resumen " + c.arg(8).toText() +
                                                                     " del banco " + c.arg(0).toText() +
                                                                     ", cuenta " + c.arg(1).toText() + ".");
         c.setReturn(cero());
     }}};

// A bank movement not yet reconciled, as the automatic reconciliation matches it.
struct Pendiente {
    db::Value fecha, tipo, concepto, clave, division;
    std::optional<long long> numero;
    db::Currency importe;
    std::string afectacion;
    bool usado = false;
};

std::vector<Pendiente> pendientes(db::Connection& c, const db::Value& banco, const db::Value& cuenta) {
    std::vector<Pendiente> r;
    for (db::RecordSet rs = c.query(
             "SELECT DEU_FECHAMOVIMIENTO, DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_CLAVEMOVIMIENTO, "
             "DEU_DIVISMOVIMIENTO, DEU_IMPORTEMONEDA, DEU_AFECTACION FROM IEBANCOSCTACTE WHERE "
             "DEU_CODIGOBANCO = ? AND DEU_CODIGOCTACTE = ? AND (DEU_CONC_TIPO IS NULL OR DEU_CONC_TIPO = 0) "
             "ORDER BY DEU_FECHAMOVIMIENTO, DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_CLAVEMOVIMIENTO, "
             "DEU_DIVISMOVIMIENTO",
             {banco, cuenta});
         !rs.eof(); rs.moveNext()) {
        if (rs[5].isNull()) continue;
        r.push_back({rs[0], rs[1], rs[2], rs[3], rs[4], numeroDeClave(rs[3].toText()), rs[5].toCurrency(),
                     rs[6].toText()});
    }
    return r;
}

// Reconciles each unreconciled line of a statement with the one unreconciled movement of its bank
// account that has its amount, its side and its key as the number of the movement key; a line with
// no such movement, or with more than one, stays for the user. Parameter 2 is the UEN recorded on
// the lines, 3 the one recorded on the movements. Runs inside its caller's transaction: a failure
// leaves nothing half reconciled once the caller rolls back.
const db::Registration kModiBancoResumenConcAuto{
    {"Modi_BancoResumenConcAuto",
     {{"BRD_NRORESUMEN", db::adInteger},
      {"UEN_RESUMEN", db::adSmallInt},
      {"UEN_MOVIMIENTOS", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         db::Value hoy(db::DateTime::now().dateOnly());
         std::map<std::pair<std::int16_t, std::string>, std::vector<Pendiente>> cuentas;
         for (db::RecordSet rs = cn.query(
                  "SELECT BRD_CODIGOBANCO, BRD_CODIGOCTACTE, BRD_CLAVEMOVIMIENTO, BRD_IMPORTEMONEDA, "
                  "BRD_AFECTACION FROM IEBANCOSRESUMENESDET WHERE BRD_NRORESUMEN = ? AND BRD_CONC_TIPO = 0 "
                  "ORDER BY BRD_CLAVEMOVIMIENTO",
                  {c.arg(0)});
              !rs.eof(); rs.moveNext()) {
             std::optional<long long> numero = entero(rs[2].toText());
             if (!numero || rs[3].isNull()) continue;
             auto clave = std::make_pair(rs[0].toInt16(), rs[1].toText());
             auto it = cuentas.find(clave);
             if (it == cuentas.end()) it = cuentas.emplace(clave, pendientes(cn, rs[0], rs[1])).first;
             Pendiente* elegido = nullptr;
             int candidatos = 0;
             for (Pendiente& m : it->second)
                 if (!m.usado && m.numero == numero && m.importe == rs[3].toCurrency() &&
                     m.afectacion == rs[4].toText()) {
                     elegido = &m;
                     ++candidatos;
                 }
             if (candidatos != 1) continue;
             elegido->usado = true;
             cn.execute(
                 "UPDATE IEBANCOSRESUMENESDET SET BRD_CONC_TIPO = 1, BRD_CONC_CODIGOCTACTE = ?, "
                 "BRD_CONC_FECHAMOVIMIENTO = ?, BRD_CONC_TIPOCONCTACTE = ?, BRD_CONC_CONCEPTOCTACTE = ?, "
                 "BRD_CONC_CLAVEMOVIMIENTO = ?, BRD_CONC_DIVISMOVIMIENTO = ?, BRD_CONC_FECHA = ?, "
                 "BRD_CONC_UEN = ? WHERE BRD_NRORESUMEN = ? AND BRD_CLAVEMOVIMIENTO = ?",
                 {rs[1], elegido->fecha, elegido->tipo, elegido->concepto, elegido->clave, elegido->division,
                  hoy, c.arg(1), c.arg(0), rs[2]});
             cn.execute(
                 "UPDATE IEBANCOSCTACTE SET DEU_CONC_TIPO = 1, DEU_CONC_NRORESUMEN = ?, "
                 "DEU_CONC_CODIGOCTACTE = ?, DEU_CONC_FECHA = ?, DEU_CONC_UEN = ? WHERE DEU_CODIGOBANCO = ? "
                 "AND DEU_CODIGOCTACTE = ? AND DEU_FECHAMOVIMIENTO = ? AND DEU_TIPOCONCTACTE = ? AND "
                 "DEU_CONCEPTOCTACTE = ? AND DEU_CLAVEMOVIMIENTO = ? AND DEU_DIVISMOVIMIENTO = ?",
                 {c.arg(0), rs[1], hoy, c.arg(2), rs[0], rs[1], elegido->fecha, elegido->tipo,
                  elegido->concepto, elegido->clave, elegido->division});
         }
         c.setReturn(cero());
     }}};

// Removes the rows of one combined-reconciliation listing.
const db::Registration kBajaLstConciliacionCombinada{
    {"Baja_Lst_ConciliacionCombinada",
     {{"LCC_CLAVE", db::adVarChar}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         c.connection().execute("DELETE FROM LST_CONCILIACIONCOMBINADA WHERE LCC_CLAVE = ?", {c.arg(0)});
         c.setReturn(cero());
     }}};

// ---- chequebooks

// The arguments of Alta_Chequera, and the format of Alta_ChequeraFC after them: bank, first and last
// number, bank account, registration date ("dd/mm/yyyy"), cheque class, UEN.
std::vector<db::Parameter> argumentosChequera(bool conFormato) {
    std::vector<db::Parameter> p{{"BCQ_CODIGOBANCO", procedimientos::kCorto},
                                 {"BCQ_DESDECHEQUE", procedimientos::kTexto},
                                 {"BCQ_HASTACHEQUE", procedimientos::kTexto},
                                 {"BCQ_CODIGOCTACTE", procedimientos::kTexto},
                                 {"BCQ_FECHAINGRESO", procedimientos::kTexto},
                                 {"BCQ_CLASECHEQUE", procedimientos::kCorto},
                                 {"UEN", procedimientos::kCorto}};
    if (conFormato) p.push_back({"BCQ_CAUT_FORMATO", procedimientos::kCorto});
    return p;
}

// Registers one chequebook; its key (bank, first, last) already registered is the engine's refusal.
// The UEN is not kept: the chequebook belongs to the bank account, whoever registered it.
void altaChequera(db::ProcedureCall& c, bool conFormato) {
    std::string columnas =
        "BCQ_CODIGOBANCO, BCQ_DESDECHEQUE, BCQ_HASTACHEQUE, BCQ_CODIGOCTACTE, BCQ_FECHAINGRESO, "
        "BCQ_CLASECHEQUE";
    db::Params valores{c.arg(0), c.arg(1), c.arg(2), c.arg(3), procedimientos::fecha(c.arg(4)), c.arg(5)};
    if (conFormato) {
        columnas += ", BCQ_CAUT_FORMATO";
        valores.push_back(c.arg(7));
    }
    c.connection().execute("INSERT INTO IEBANCOSCHEQUERAS (" + columnas + ") VALUES (?, ?, ?, ?, ?, ?" +
                               (conFormato ? ", ?)" : ")"),
                           valores);
    c.setReturn(cero());
}

const db::Registration kAltaChequera{{"Alta_Chequera", argumentosChequera(false), db::adInteger,
                                      [](db::ProcedureCall& c) { altaChequera(c, false); }}};
const db::Registration kAltaChequeraFC{{"Alta_ChequeraFC", argumentosChequera(true), db::adInteger,
                                        [](db::ProcedureCall& c) { altaChequera(c, true); }}};

// Removes one chequebook by its key; a key that names none refuses, so that an edit never inserts a
// chequebook whose old row another station removed meanwhile.
const db::Registration kBajaFisicaChequera{
    {"Baja_Fisica_Chequera",
     {{"BCQ_CODIGOBANCO", procedimientos::kCorto},
      {"BCQ_DESDECHEQUE", procedimientos::kTexto},
      {"BCQ_HASTACHEQUE", procedimientos::kTexto},
      {"UEN", procedimientos::kCorto}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         const std::int64_t n = c.connection().execute(
             "DELETE FROM IEBANCOSCHEQUERAS WHERE BCQ_CODIGOBANCO = ? AND BCQ_DESDECHEQUE = ? AND "
             "BCQ_HASTACHEQUE = ?",
             {c.arg(0), c.arg(1), c.arg(2)});
         if (n == 0)
             throw db::ProcedureRefusal(db::ErrorKind::NotFound,
                                        "No existe la chequera " + c.arg(1).toText() + " al " +
                                            c.arg(2).toText() + " del banco " + c.arg(0).toText() + ".");
         c.setReturn(cero());
     }}};

// The usage of one chequebook: its own cheques by cleaned number, each row with the chequebook's
// bank, account, range, bank name, counters and totals as the usage query sent them (arguments 2 to
// 13; the first is the constant 1, the last the value class).
const db::Registration kListUsoChequera{
    {"LIST_USOCHEQUERA",
     {{"CONSTANTE", procedimientos::kCorto},
      {"BANCO", procedimientos::kCorto},
      {"CUENTA", procedimientos::kTexto},
      {"DESDE", procedimientos::kTexto},
      {"HASTA", procedimientos::kTexto},
      {"BCO_DENOMINACION", procedimientos::kTexto},
      {"DISPONIBLES", procedimientos::kEntero},
      {"EMITIDOS", procedimientos::kEntero},
      {"LIBRES", procedimientos::kEntero},
      {"TOTAL_ENTREGADOS", procedimientos::kMoneda},
      {"TOTAL_RECHAZADOS", procedimientos::kMoneda},
      {"TOTAL_ANULADOS", procedimientos::kMoneda},
      {"TOTAL_EMITIDOS", procedimientos::kMoneda},
      {"CLASEVALOR", procedimientos::kCorto}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         const std::optional<double> desde = procedimientos::NumeroChequeLimpio(c.arg(3).toText()),
                                     hasta = procedimientos::NumeroChequeLimpio(c.arg(4).toText());
         db::RecordSet cheques;
         if (desde && hasta && !c.arg(1).isNull())
             cheques = procedimientos::LeerChequesPropiosRango(
                 c.connection(), c.arg(13).isNull() ? std::int16_t{2} : c.arg(13).toInt16(),
                 std::to_string(c.arg(1).toInt16()), c.arg(2).toText(), *desde, *hasta);
         std::vector<db::Column> columnas = cheques.columns();
         static const char* const kCabecera[] = {"BANCO",
                                                 "CUENTA",
                                                 "DESDE",
                                                 "HASTA",
                                                 "BCO_DENOMINACION",
                                                 "DISPONIBLES",
                                                 "EMITIDOS",
                                                 "LIBRES",
                                                 "TOTAL_ENTREGADOS",
                                                 "TOTAL_RECHAZADOS",
                                                 "TOTAL_ANULADOS",
                                                 "TOTAL_EMITIDOS"};
         for (int i = 0; i < 12; ++i)
             columnas.push_back({kCabecera[i], c.arg(i + 1).isNull() ? db::Type::Text : c.arg(i + 1).type()});
         std::vector<db::RecordSet::Row> filas;
         for (cheques.moveFirst(); !cheques.eof(); cheques.moveNext()) {
             db::RecordSet::Row fila;
             for (int i = 0; i < cheques.fieldCount(); ++i) fila.push_back(cheques[i]);
             for (int i = 1; i <= 12; ++i) fila.push_back(c.arg(i));
             filas.push_back(std::move(fila));
         }
         c.addResult(db::RecordSet(std::move(columnas), std::move(filas)));
     }}};

// The printed own cheques: for each number of the bank (as the cheque printing sends it: "-" a voided
// form, "0" an empty slot) a row with the slot, the number as sent, whether it is voided, and the
// cheque's issue and due dates, amount and payee (found by its cleaned number; none for "-", "0" or
// a number no own cheque of the bank holds).
std::vector<db::Column> columnasChequeImpreso() {
    return {{"ORDEN", db::Type::Int32},
            {"NUMERO", db::Type::Text},
            {"ANULADO", db::Type::Text},
            {"DOC_FECHAEMISION", db::Type::Date},
            {"DOC_FECHAVENC", db::Type::Date},
            {"DOC_TOTALMONEDA", db::Type::Currency},
            {"DOC_SAL_ENTREGADOA", db::Type::Text},
            {"DOC_CODIGOCTACTE", db::Type::Text}};
}

db::RecordSet::Row filaChequeImpreso(db::Connection& cn, const db::Value& banco, std::int32_t orden,
                                     const std::string& numero) {
    db::RecordSet::Row fila{db::Value(orden), db::Value(numero), db::Value(numero == "-" ? "S" : "N"),
                            db::Value(),      db::Value(),       db::Value(),
                            db::Value(),      db::Value()};
    const std::optional<double> buscado = procedimientos::NumeroChequeLimpio(numero);
    if (!buscado || *buscado == 0 || banco.isNull()) return fila;
    for (db::RecordSet rs = cn.query(
             "SELECT DOC_NUMERODOC, DOC_FECHAEMISION, DOC_FECHAVENC, DOC_TOTALMONEDA, DOC_SAL_ENTREGADOA, "
             "DOC_CODIGOCTACTE FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = 2 AND DOC_ORIGENDOC = 1 AND "
             "DOC_EMISOR = ?",
             {db::Value(banco.toText())});
         !rs.eof(); rs.moveNext()) {
        if (procedimientos::NumeroChequeLimpio(rs[0].toText()) != buscado) continue;
        for (int i = 1; i <= 5; ++i) fila[static_cast<std::size_t>(i + 2)] = rs[i];
        break;
    }
    return fila;
}

// A laser page of four cheques.
const db::Registration kListChequeX4{
    {"List_Cheque_X_4",
     {{"BANCO", procedimientos::kTexto},
      {"CHEQUE1", procedimientos::kTexto},
      {"CHEQUE2", procedimientos::kTexto},
      {"CHEQUE3", procedimientos::kTexto},
      {"CHEQUE4", procedimientos::kTexto}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         std::vector<db::RecordSet::Row> filas;
         for (int i = 1; i <= 4; ++i)
             filas.push_back(filaChequeImpreso(c.connection(), c.arg(0), i, c.arg(i).toText()));
         c.addResult(db::RecordSet(columnasChequeImpreso(), std::move(filas)));
     }}};

// One dot-matrix cheque form.
const db::Registration kListChequeMatricial{
    {"List_ChequeMatricial",
     {{"BANCO", procedimientos::kTexto}, {"CHEQUE", procedimientos::kTexto}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         c.addResult(db::RecordSet(columnasChequeImpreso(),
                                   {filaChequeImpreso(c.connection(), c.arg(0), 1, c.arg(1).toText())}));
     }}};

// ---- the bank current account's movements

// One movement of a bank account as the treasury documents write it (35 values in call order). A
// movement that names no bank account (a bank line on an accounting concept) is kept under bank 0 and
// an empty account, one without a voucher under an empty type and code, one with no movement date
// under the empty date. A movement whose key is there
// already is the engine's refusal.
const std::vector<procedimientos::Argumento>& argumentosCtaCteBancaria() {
    using procedimientos::kCorto;
    using procedimientos::kEntero;
    using procedimientos::kMoneda;
    using procedimientos::kTexto;
    static const std::vector<procedimientos::Argumento> a = {{"DEU_CODIGOBANCO", kCorto},
                                                             {"DEU_CODIGOCTACTE", kTexto},
                                                             {"DEU_FECHAMOVIMIENTO", kTexto, true},
                                                             {"DEU_TIPOCONCTACTE", kTexto},
                                                             {"DEU_CONCEPTOCTACTE", kTexto},
                                                             {"DEU_CLAVEMOVIMIENTO", kTexto},
                                                             {"DEU_DIVISMOVIMIENTO", kTexto},
                                                             {"DEU_FECHAVENCIMIENTO", kTexto, true},
                                                             {"DEU_FECHAINGRESO", kTexto, true},
                                                             {"DEU_CLASEMOV", kCorto},
                                                             {"DEU_AFECTACION", kTexto},
                                                             {"DEU_CODIGOMONEDA", kCorto},
                                                             {"DEU_CAMBIOMONEDA", kMoneda},
                                                             {"DEU_IMPORTEMONEDA", kMoneda},
                                                             {"DEU_IMPORTELOCAL", kMoneda},
                                                             {"DEU_DETALLE", kTexto},
                                                             {"DEU_CONC_TIPO", kCorto},
                                                             {"DEU_CONC_NRORESUMEN", kEntero},
                                                             {"DEU_CONC_CODIGOCTACTE", kTexto},
                                                             {"DEU_CONC_FECHAMOVIMIENTO", kTexto, true},
                                                             {"DEU_CONC_TIPOCONCTACTE", kTexto},
                                                             {"DEU_CONC_CONCEPTOCTACTE", kTexto},
                                                             {"DEU_CONC_CLAVEMOVIMIENTO", kTexto},
                                                             {"DEU_CONC_DIVISMOVIMIENTO", kTexto},
                                                             {"DEU_CONC_FECHA", kTexto, true},
                                                             {"DEU_CAR_SUCURSAL", kCorto},
                                                             {"DEU_CAR_CARATULA", kEntero},
                                                             {"DEU_CAR_NROIMPUTACION", kCorto},
                                                             {"DEU_CAR_NROLINEA", kCorto},
                                                             {"DEU_NUMERORECIBO", kEntero},
                                                             {"DEU_CLASEVALOR", kCorto},
                                                             {"DEU_CLASEDOC", kCorto},
                                                             {"DEU_ORIGENDOC", kCorto},
                                                             {"DEU_CODIGOMONEDAVALOR", kCorto},
                                                             {"TRA_SUCURSAL", kCorto}};
    return a;
}

const db::Registration kAltaCtaCteBancaria{
    {"Alta_CtaCteBancaria", procedimientos::parametros(argumentosCtaCteBancaria()), db::adInteger,
     [](db::ProcedureCall& c) {
         const std::vector<db::Value>& dados = c.readArguments();
         const auto sinFecha = [](const db::Value& v) {
             return v.isNull() || v.toText().find_first_not_of(' ') == std::string::npos;
         };
         // Changed only when some value is missing: a call's arguments lent by its caller are copied then.
         if (std::any_of(dados.begin(), dados.begin() + 7, [](const db::Value& v) { return v.isNull(); }) ||
             sinFecha(dados[2])) {
             std::vector<db::Value>& a = c.arguments();
             if (a[0].isNull()) a[0] = db::Value(std::int16_t{0});
             for (std::size_t i : {1, 3, 4, 5})
                 if (a[i].isNull()) a[i] = db::Value(std::string());
             if (sinFecha(a[2])) a[2] = db::Value(db::DateTime::date(1900, 1, 1).ddmmyyyy());
             if (a[6].isNull()) a[6] = db::Value("0");
         }
         procedimientos::insertar(c, "IEBANCOSCTACTE", argumentosCtaCteBancaria());
     }}};

// ---- the values a treasury document takes in or gives out

// One value line of a carátula (26 values in call order: the line's columns of IECARATULASVAL, the
// dates as "dd/mm/yyyy", then the entry UEN).
const std::vector<procedimientos::Argumento>& argumentosValorCaratula() {
    using procedimientos::kCorto;
    using procedimientos::kEntero;
    using procedimientos::kMoneda;
    using procedimientos::kTexto;
    static const std::vector<procedimientos::Argumento> a = {{"VAL_SUCURSAL", kCorto},
                                                             {"VAL_CARATULA", kEntero},
                                                             {"VAL_NROLINEA", kCorto},
                                                             {"VAL_VALORINGEGR", kCorto},
                                                             {"VAL_CLASEVALOR", kCorto},
                                                             {"VAL_NUMERODOC", kTexto},
                                                             {"VAL_EMISOR", kTexto},
                                                             {"VAL_EMI_CODIGOCTACTE", kTexto},
                                                             {"VAL_RECEPTOR", kTexto},
                                                             {"VAL_REC_CODIGOCTACTE", kTexto},
                                                             {"VAL_FECHAEMISION", kTexto, true},
                                                             {"VAL_FECHAVENCIMIENTO", kTexto, true},
                                                             {"VAL_CLASEDOC", kCorto},
                                                             {"VAL_ORIGENDOC", kCorto},
                                                             {"VAL_ESTADODOC", kCorto},
                                                             {"VAL_CLEARING", kCorto},
                                                             {"VAL_ENTREGADO", kTexto},
                                                             {"VAL_CODPOSTAL", kEntero},
                                                             {"VAL_OBSERVACION", kTexto},
                                                             {"VAL_NUMEROTARJETA", kTexto},
                                                             {"VAL_CUENTAFISICA", kTexto},
                                                             {"VAL_CODIGOMONEDA", kCorto},
                                                             {"VAL_TOTALMONEDA", kMoneda},
                                                             {"VAL_CAMBIOMONEDA", kMoneda},
                                                             {"VAL_TOTAL", kMoneda},
                                                             {"TRA_SUCURSAL", kCorto}};
    return a;
}

const db::Registration kAltaValorCaratula{
    {"Alta_ValorCaratula", procedimientos::parametros(argumentosValorCaratula()), db::adInteger,
     [](db::ProcedureCall& c) { procedimientos::insertar(c, "IECARATULASVAL", argumentosValorCaratula()); }}};

// One cheque or card coupon entering the register (28 values in call order: its key, dates, class,
// origin and state, currency and amounts, the entry group and the exit group, the entry UEN). A
// document enters received (state 1, "EN CARTERA") or issued by the company (state 5); any other state
// is refused, and so is a key the register holds already, so that no cheque is entered twice.
const std::vector<procedimientos::Argumento>& argumentosDocumento() {
    using procedimientos::kCorto;
    using procedimientos::kEntero;
    using procedimientos::kMoneda;
    using procedimientos::kTexto;
    static const std::vector<procedimientos::Argumento> a = {
        {"DOC_CLASEVALOR", kCorto},       {"DOC_EMISOR", kTexto},
        {"DOC_NUMERODOC", kTexto},        {"DOC_FECHAEMISION", kTexto, true},
        {"DOC_FECHAVENC", kTexto, true},  {"DOC_CLEARING", kCorto},
        {"DOC_CLASEDOC", kCorto},         {"DOC_ORIGENDOC", kCorto},
        {"DOC_ESTADODOC", kCorto},        {"DOC_CODIGOCTACTE", kTexto},
        {"DOC_CODIGOMONEDA", kCorto},     {"DOC_TOTALMONEDA", kMoneda},
        {"DOC_CAMBIOMONEDA", kMoneda},    {"DOC_TOTAL", kMoneda},
        {"DOC_ING_SUCURSAL", kCorto},     {"DOC_ING_CARATULA", kEntero},
        {"DOC_ING_NROLINEA", kCorto},     {"DOC_ING_FECHA", kTexto, true},
        {"DOC_ING_ENTREGADOPOR", kTexto}, {"DOC_ING_CODPOSTAL", kCorto},
        {"DOC_ING_OBSERVACION", kTexto},  {"DOC_SAL_SUCURSAL", kCorto},
        {"DOC_SAL_CARATULA", kEntero},    {"DOC_SAL_NROLINEA", kCorto},
        {"DOC_SAL_FECHA", kTexto, true},  {"DOC_SAL_ENTREGADOA", kTexto},
        {"DOC_SAL_OBSERVACION", kTexto},  {"TRA_SUCURSAL", kCorto}};
    return a;
}

const db::Registration kAltaDocumento{
    {"Alta_Documento", procedimientos::parametros(argumentosDocumento()), db::adInteger,
     [](db::ProcedureCall& c) {
         // Changed only when the issuer or the number is missing: lent arguments are copied then.
         for (int i : {1, 2})
             if (c.arg(i).isNull()) c.arguments()[static_cast<std::size_t>(i)] = db::Value(std::string());
         const std::vector<db::Value>& a = c.readArguments();
         const std::int32_t estado = a[8].isNull() ? 0 : a[8].toInt32();
         if (estado != 1 && estado != 5)
             throw db::ProcedureRefusal(db::ErrorKind::General,
                                        "Un documento se registra en cartera o emitido, no en el estado " +
                                            std::to_string(estado) + ".");
         if (!c.connection()
                  .query("SELECT 1 FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = ? AND DOC_EMISOR = ? AND "
                         "DOC_NUMERODOC = ?",
                         {a[0], a[1], a[2]})
                  .eof())
             throw db::ProcedureRefusal(
                 db::ErrorKind::UniqueViolation,
                 "El documento " + a[2].toText() + " del emisor " + a[1].toText() + " ya está registrado.");
         procedimientos::insertar(c, "IEDOCUMENTOS", argumentosDocumento());
     }}};

// A registered cheque or coupon moved to a new state by the document that moves it (25 values in
// call order: its key, dates, class and origin, the new state, the moving document's branch, carátula,
// line and date, whom it is handed to and the observation, the deposit group and the UEN; then, optional,
// the state the mover picked it in). A document moves only from the state the move expects: the state
// given, or else out of the portfolio (1 to 5, "SALIDA", the exit group set), back into it (5 to 1,
// the exit group cleared) and rejected (2 or 5 to 3, the rejection group set); a document missing, or
// in another state, is refused with its bank and number, so that no cheque leaves twice.
const std::vector<procedimientos::Argumento>& argumentosModificacionDocumento() {
    using procedimientos::kCorto;
    using procedimientos::kEntero;
    using procedimientos::kTexto;
    static const std::vector<procedimientos::Argumento> a = {{"DOC_CLASEVALOR", kCorto},
                                                             {"DOC_EMISOR", kTexto},
                                                             {"DOC_NUMERODOC", kTexto},
                                                             {"DOC_FECHAEMISION", kTexto},
                                                             {"DOC_FECHAVENC", kTexto},
                                                             {"DOC_CLEARING", kCorto},
                                                             {"", kTexto},
                                                             {"DOC_ORIGENDOC", kCorto},
                                                             {"DOC_ESTADODOC", kCorto},
                                                             {"", kTexto},
                                                             {"", kTexto},
                                                             {"", kTexto},
                                                             {"", kTexto},
                                                             {"DOC_SAL_SUCURSAL", kCorto},
                                                             {"DOC_SAL_CARATULA", kEntero},
                                                             {"DOC_SAL_NROLINEA", kCorto},
                                                             {"DOC_SAL_FECHA", kTexto},
                                                             {"", kTexto},
                                                             {"DOC_SAL_ENTREGADOA", kTexto},
                                                             {"", kTexto},
                                                             {"DOC_SAL_OBSERVACION", kTexto},
                                                             {"DOC_DEP_BOLETA", kTexto},
                                                             {"DOC_DEP_BANCORECEPTOR", kCorto},
                                                             {"DOC_DEP_CODIGOCTACTE", kTexto},
                                                             {"TRA_SUCURSAL", kCorto}};
    return a;
}

// A rejection that does not settle the cheque (3): from deposited (2) or delivered (5) only, tied to the
// rejection's branch, carátula, value line and date (positions 14 to 17); the exit group stays as the
// cheque left.
void rechazarDocumento(db::ProcedureCall& c, const db::Value& clase, const db::Value& emisor,
                       const db::Value& numero, const std::string& nombre) {
    const std::int64_t n = c.connection().execute(
        "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 3, DOC_REC_SUCURSAL = ?, DOC_REC_CARATULA = ?, "
        "DOC_REC_NROLINEA = ?, DOC_REC_FECHA = ?, TRA_OPERACION = 'M', TRA_SUCURSAL = ? WHERE "
        "DOC_CLASEVALOR = ? AND DOC_EMISOR = ? AND DOC_NUMERODOC = ? AND DOC_ESTADODOC IN (2, 5)",
        {c.arg(13), c.arg(14), c.arg(15), procedimientos::fecha(c.arg(16)), c.arg(24), clase, emisor,
         numero});
    if (n == 0)
        throw db::ProcedureRefusal(db::ErrorKind::General, nombre + " no está Depositado ni Entregado.");
    c.setReturn(procedimientos::cero());
}

// The state the mover picked a document in, a trailing parameter left out by the callers that let the
// move tell it.
std::vector<db::Parameter> conEstadoEsperado(std::vector<db::Parameter> p) {
    p.push_back({"ESTADO_ESPERADO", db::adSmallInt, db::Direction::Input, db::Value()});
    return p;
}

// The document a move names, refused unless it is registered in one of the states `esperados`.
void exigirEstadoDocumento(db::Connection& cn, const db::Value& clase, const db::Value& emisor,
                           const db::Value& numero, const std::vector<std::int32_t>& esperados) {
    const std::string nombre = "El documento del Banco: " + emisor.toText() + " - Numero: " + numero.toText();
    db::RecordSet doc = cn.openForUpdate("IEDOCUMENTOS", {"DOC_ESTADODOC"},
                                         "DOC_CLASEVALOR = ? AND DOC_EMISOR = ? AND DOC_NUMERODOC = ?",
                                         {clase, emisor, numero});
    if (doc.eof()) throw db::ProcedureRefusal(db::ErrorKind::NotFound, nombre + " no está registrado.");
    const db::Value actual = doc["DOC_ESTADODOC"];
    const std::int32_t estado = actual.isNull() ? -1 : actual.toInt32Or(-1);
    if (std::find(esperados.begin(), esperados.end(), estado) == esperados.end())
        throw db::ProcedureRefusal(db::ErrorKind::General,
                                   nombre + " está en el estado " +
                                       (actual.isNull() ? std::string("vacío") : actual.toText()) +
                                       ", no en el estado " + std::to_string(esperados.front()) + ".");
}

// The move of a document to its new state, guarded by `estados` states it may be in (markers after the
// key) and, when `vacio`, by none. One text per guard, built once: a deposit moves hundreds of cheques a
// save.
const std::string& textoSalidaDocumento(std::size_t estados, bool vacio) {
    thread_local std::map<std::pair<std::size_t, bool>, std::string> textos;
    auto [it, nuevo] = textos.try_emplace({estados, vacio});
    if (!nuevo) return it->second;
    std::string marcas;
    for (std::size_t i = 0; i < estados; ++i) marcas += i ? ", ?" : "?";
    std::string guarda = marcas.empty() ? "1 = 0" : "DOC_ESTADODOC IN (" + marcas + ")";
    if (vacio) guarda = "(" + guarda + " OR DOC_ESTADODOC IS NULL)";
    it->second =
        "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = ?, DOC_SAL_SUCURSAL = ?, DOC_SAL_CARATULA = ?, "
        "DOC_SAL_NROLINEA = ?, DOC_SAL_FECHA = ?, DOC_SAL_ENTREGADOA = ?, DOC_SAL_OBSERVACION = ?, "
        "TRA_OPERACION = 'M', TRA_SUCURSAL = ? WHERE DOC_CLASEVALOR = ? AND DOC_EMISOR = ? AND "
        "DOC_NUMERODOC = ? AND " +
        guarda;
    return it->second;
}

const db::Registration kModificacionDocumentoCheque{
    {"Modificacion_Documento_Cheque",
     conEstadoEsperado(procedimientos::parametros(argumentosModificacionDocumento())), db::adInteger,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         const db::Value clase = c.arg(0);
         const db::Value emisor = c.arg(1).isNull() ? db::Value(std::string()) : c.arg(1);
         const db::Value numero = c.arg(2).isNull() ? db::Value(std::string()) : c.arg(2);
         const std::int32_t nuevo = c.arg(8).isNull() ? -1 : c.arg(8).toInt32Or(-1);
         // Worded only for a refusal: a deposit moves hundreds of cheques a save.
         const auto nombre = [&] {
             return "El documento del Banco: " + emisor.toText() + " - Numero: " + numero.toText();
         };
         if (nuevo == 3) return rechazarDocumento(c, clase, emisor, numero, nombre());
         // Out of the portfolio (1) to a payee (5) or to the bank (2), back into it from either; or the
         // state the mover picked it in, when it tells.
         std::vector<std::int32_t> esperados;
         if (nuevo == 5 || nuevo == 2) esperados = {1};
         if (nuevo == 1) esperados = {5, 2};
         // A rejected one regularised (4), or in part (8).
         const bool regulariza = nuevo == 4 || nuevo == 8;
         if (regulariza) esperados = {3};
         if (c.argumentCount() > 25 && !c.arg(25).isNull()) esperados = {c.arg(25).toInt32Or(-1)};
         if (esperados.empty())
             throw db::ProcedureRefusal(db::ErrorKind::General, nombre() + " no puede pasar al estado " +
                                                                    std::to_string(nuevo) + ".");
         // The regularising document (positions 14, 15 and 17) is the regularisation group; the exit group
         // stays as the cheque left.
         if (regulariza) {
             exigirEstadoDocumento(cn, clase, emisor, numero, esperados);
             cn.execute(
                 "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = ?, DOC_REG_SUCURSAL = ?, DOC_REG_CARATULA = ?, "
                 "DOC_REG_FECHA = ?, TRA_OPERACION = 'M', TRA_SUCURSAL = ? WHERE DOC_CLASEVALOR = ? AND "
                 "DOC_EMISOR = ? AND DOC_NUMERODOC = ?",
                 {db::Value(static_cast<std::int16_t>(nuevo)), c.arg(13), c.arg(14),
                  procedimientos::fecha(c.arg(16)), c.arg(24), clase, emisor, numero});
             c.setReturn(procedimientos::cero());
             return;
         }
         // The state guard is the update's own condition: one statement a cheque, and the row is taken
         // only in an expected state (a station that moved it meanwhile leaves nothing to update). Into
         // the portfolio again the exit group is cleared (the reversal sends it empty).
         db::Params p = {db::Value(static_cast<std::int16_t>(nuevo)),
                         c.arg(13),
                         c.arg(14),
                         c.arg(15),
                         procedimientos::fecha(c.arg(16)),
                         c.arg(18),
                         c.arg(20),
                         c.arg(24),
                         clase,
                         emisor,
                         numero};
         const std::size_t antesDeEstados = p.size();
         bool vacio = false;
         for (std::int32_t e : esperados) {
             if (e == -1)
                 vacio = true;
             else
                 p.push_back(db::Value(e));
         }
         const std::int64_t cambiados = cn.execute(textoSalidaDocumento(p.size() - antesDeEstados, vacio), p);
         if (cambiados == 0) {
             // Missing or in another state: the refusal names which.
             exigirEstadoDocumento(cn, clase, emisor, numero, esperados);
             throw db::ProcedureRefusal(db::ErrorKind::General, nombre() + " no pudo cambiar de estado.");
         }
         c.setReturn(procedimientos::cero());
     }}};

// A transit of a cheque or coupon between cash desks (13 values in call order: its key, the transit
// number and kind (1 received, 0 sent), the moving document's branch, carátula, line and date, whom it
// is handed to, the postal code and the observation, the UEN; then, optional, the state the mover picked
// it in, which the document must still hold).
const db::Registration kAltaDocumentoTransito{
    {"Alta_DocumentoTransito",
     conEstadoEsperado({{"DOT_CLASEVALOR", db::adSmallInt},
                        {"DOT_EMISOR", db::adVarChar},
                        {"DOT_NUMERODOC", db::adVarChar},
                        {"DOT_NROTRANSITO", db::adSmallInt},
                        {"DOT_TIPOTRANSITO", db::adSmallInt},
                        {"DOT_TRA_SUCURSAL", db::adSmallInt},
                        {"DOT_TRA_CARATULA", db::adInteger},
                        {"DOT_TRA_NROLINEA", db::adSmallInt},
                        {"DOT_TRA_FECHA", db::adVarChar},
                        {"DOT_TRA_ENTREGADO", db::adVarChar},
                        {"DOT_TRA_CODPOSTAL", db::adVarChar},
                        {"DOT_TRA_OBSERVACION", db::adVarChar},
                        {"TRA_SUCURSAL", db::adSmallInt}}),
     db::adInteger, [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         const db::Value emisor = c.arg(1).isNull() ? db::Value(std::string()) : c.arg(1);
         const db::Value numero = c.arg(2).isNull() ? db::Value(std::string()) : c.arg(2);
         if (!c.arg(13).isNull())
             exigirEstadoDocumento(cn, c.arg(0), emisor, numero, {c.arg(13).toInt32Or(-1)});
         cn.execute(
             "INSERT INTO IEDOCUMENTOSTRA (DOT_CLASEVALOR, DOT_EMISOR, DOT_NUMERODOC, DOT_NROTRANSITO, "
             "DOT_TIPOTRANSITO, DOT_TRA_SUCURSAL, DOT_TRA_CARATULA, DOT_TRA_FECHA, DOT_TRA_ENTREGADO) VALUES "
             "(?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {c.arg(0), emisor, numero, c.arg(3), c.arg(4), c.arg(5), c.arg(6),
              procedimientos::fecha(c.arg(8)), c.arg(9)});
         c.setReturn(procedimientos::cero());
     }}};

// ---- the cheque rejection

// The cheque's key as the documents send it: value class, issuing bank and number.
std::pair<std::string, db::Params> claveCheque(const db::ProcedureCall& c) {
    return {"DOC_CLASEVALOR = ? AND DOC_EMISOR = ? AND DOC_NUMERODOC = ?",
            {db::Value(static_cast<std::int16_t>(entero(c.arg(0).toText()).value_or(0))),
             db::Value(c.arg(1).toText()), db::Value(c.arg(2).toText())}};
}

std::string nombreCheque(const db::ProcedureCall& c) {
    return c.arg(1).toText() + "-" + c.arg(2).toText();
}

// A cheque the rejection did not find as it expected: its number says which check refused.
[[noreturn]] void rechazoRefusado(db::ProcedureCall& c, const std::string& motivo) {
    throw db::ProcedureRefusal(db::ErrorKind::General, "El Cheque/Cupon " + nombreCheque(c) + " " + motivo);
}

// Rejects a deposited (2) or delivered (5) cheque: state 3, or 4 when the rejection settles it at once
// (then the rejection is also its regularisation), tied to the rejection's carátula, line and date, and
// marked modified by the installation's UEN (the last parameter) for the transmission to the branches. A
// cheque in any other state, or another state asked for, refuses: the rejection was taken on a cheque
// another station moved since.
const db::Registration kRechazoYRegulaCheque{
    {"Rechazo_Y_Regula_Cheque",
     {{"DOC_CLASEVALOR", procedimientos::kTexto},
      {"DOC_EMISOR", procedimientos::kTexto},
      {"DOC_NUMERODOC", procedimientos::kTexto},
      {"DOC_ESTADODOC", db::adTinyInt},
      {"DOC_REC_SUCURSAL", procedimientos::kCorto},
      {"DOC_REC_CARATULA", procedimientos::kEntero},
      {"DOC_REC_NROLINEA", procedimientos::kCorto},
      {"DOC_REC_FECHA", procedimientos::kTexto},
      {"UEN", procedimientos::kCorto}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         const std::int32_t estado = c.arg(3).toInt32Or(-1);
         if (estado != 3 && estado != 4)
             rechazoRefusado(c, "no puede quedar en el estado " + c.arg(3).toText() + ".");
         auto [donde, clave] = claveCheque(c);
         const db::Value fechaRechazo = procedimientos::fecha(c.arg(7));
         const bool regulariza = estado == 4;
         db::Params p{db::Value(static_cast<std::int16_t>(estado)),
                      c.arg(4),
                      c.arg(5),
                      c.arg(6),
                      fechaRechazo,
                      regulariza ? c.arg(4) : db::Value(),
                      regulariza ? c.arg(5) : db::Value(),
                      regulariza ? fechaRechazo : db::Value(),
                      c.arg(8)};
         p.insert(p.end(), clave.begin(), clave.end());
         const std::int64_t n = c.connection().execute(
             "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = ?, DOC_REC_SUCURSAL = ?, DOC_REC_CARATULA = ?, "
             "DOC_REC_NROLINEA = ?, DOC_REC_FECHA = ?, DOC_REG_SUCURSAL = ?, DOC_REG_CARATULA = ?, "
             "DOC_REG_FECHA = ?, TRA_OPERACION = 'M', TRA_SUCURSAL = ? WHERE " +
                 donde + " AND DOC_ESTADODOC IN (2, 5)",
             p);
         if (n == 0) rechazoRefusado(c, "no está Depositado ni Entregado.");
         c.setReturn(cero());
     }}};

// Undoes a rejection: the cheque, rejected (3) or settled (4) by the carátula given, goes back to the
// state it had (2 deposited or 5 delivered) and leaves the rejection's and its own regularisation's
// groups empty, marked modified by the UEN given (parameter 5) as every other move. A cheque of another
// rejection, regularised since, or not in 3 or 4, refuses, so that a rejection deleted twice reverts
// nothing the second time.
const db::Registration kRevierteRechazoCheque{
    {"Revierte_Rechazo_Cheque",
     {{"DOC_CLASEVALOR", procedimientos::kTexto},
      {"DOC_EMISOR", procedimientos::kTexto},
      {"DOC_NUMERODOC", procedimientos::kTexto},
      {"DOC_ESTADODOC", db::adTinyInt},
      {"UEN", procedimientos::kCorto},
      {"DOC_REC_SUCURSAL", procedimientos::kCorto},
      {"DOC_REC_CARATULA", procedimientos::kEntero}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         const std::int32_t estado = c.arg(3).toInt32Or(-1);
         if (estado != 2 && estado != 5)
             rechazoRefusado(c, "no puede volver al estado " + c.arg(3).toText() + ".");
         auto [donde, clave] = claveCheque(c);
         db::Params p{db::Value(static_cast<std::int16_t>(estado)), c.arg(4)};
         p.insert(p.end(), clave.begin(), clave.end());
         for (const db::Value& v : {c.arg(5), c.arg(6), c.arg(5), c.arg(6)}) p.push_back(v);
         const std::int64_t n = c.connection().execute(
             "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = ?, TRA_OPERACION = 'M', TRA_SUCURSAL = ?, "
             "DOC_REC_SUCURSAL = NULL, DOC_REC_CARATULA = NULL, DOC_REC_NROLINEA = NULL, DOC_REC_FECHA = "
             "NULL, "
             "DOC_REG_SUCURSAL = NULL, DOC_REG_CARATULA = NULL, DOC_REG_FECHA = NULL WHERE " +
                 donde +
                 " AND DOC_REC_SUCURSAL = ? AND DOC_REC_CARATULA = ? AND (DOC_ESTADODOC = 3 OR "
                 "(DOC_ESTADODOC = 4 AND DOC_REG_SUCURSAL = ? AND DOC_REG_CARATULA = ?))",
             p);
         if (n == 0) rechazoRefusado(c, "no está Rechazado por este Rechazo.");
         c.setReturn(cero());
     }}};

// ---- the deletion of a document that brought cheques in

// A cheque or coupon a receipt, canje or payment order received, removed with the document, with the
// moves between cash desks it made meanwhile. Only a cheque still in the portfolio (state 1) goes: one
// deposited, delivered, rejected or in transit refuses, since the document that moved it would be
// left naming a cheque that is gone. A missing one refuses too: it is not reversed twice. An own
// document (origin 1) the payment order or canje issued is registered as delivered (5): it goes in
// that state, and refuses in any other (rejected since, say).
const db::Registration kBajaDocumento{
    {"Baja_Documento",
     {{"DOC_CLASEVALOR", procedimientos::kTexto},
      {"DOC_EMISOR", procedimientos::kTexto},
      {"DOC_NUMERODOC", procedimientos::kTexto},
      {"UEN", procedimientos::kCorto}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         auto [donde, clave] = claveCheque(c);
         const db::Value estado = cn.scalar("SELECT DOC_ESTADODOC FROM IEDOCUMENTOS WHERE " + donde, clave);
         if (estado.isNull() &&
             cn.scalar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE " + donde, clave).toInt32Or(0) == 0)
             rechazoRefusado(c, "no existe.");
         const bool propioEmitido =
             estado.toInt32Or(-1) == 5 &&
             cn.scalar("SELECT DOC_ORIGENDOC FROM IEDOCUMENTOS WHERE " + donde, clave).toInt32Or(0) == 1;
         if (estado.toInt32Or(-1) != 1 && !propioEmitido)
             rechazoRefusado(c, "ya no está en Cartera (estado " +
                                    (estado.isNull() ? std::string("vacío") : estado.toText()) +
                                    "): no se puede eliminar el documento que lo ingresó.");
         cn.execute(
             "DELETE FROM IEDOCUMENTOSTRA WHERE DOT_CLASEVALOR = ? AND DOT_EMISOR = ? AND DOT_NUMERODOC = ?",
             clave);
         cn.execute("DELETE FROM IEDOCUMENTOS WHERE " + donde, clave);
         c.setReturn(cero());
     }}};

// ---- the deletion of a bank voucher

// Every bank current-account line a bank voucher wrote (one per breakdown line), by the bank account,
// the voucher's type and code and the voucher it came from: its branch and order number (9 and 10). The
// issue date, the number text and the line label (3, 6, 7) are taken as the form sends them; the lines
// of one voucher differ in their label, so none of them narrows the removal. A line already reconciled
// refuses, as a carátula's does: its statement line would be left naming a movement that is gone. The
// branch 0 with order 0 names no voucher and removes nothing.
const db::Registration kBajaCtaCteBancariaXCompBanc{
    {"Baja_CtaCteBancaria_X_CompBanc",
     {{"DEU_CODIGOBANCO", procedimientos::kCorto},
      {"DEU_CODIGOCTACTE", procedimientos::kTexto},
      {"DEU_FECHAMOVIMIENTO", procedimientos::kTexto},
      {"DEU_TIPOCONCTACTE", procedimientos::kTexto},
      {"DEU_CONCEPTOCTACTE", procedimientos::kTexto},
      {"DEU_CLAVEMOVIMIENTO", procedimientos::kTexto},
      {"DEU_DIVISMOVIMIENTO", procedimientos::kTexto},
      {"UEN", procedimientos::kCorto},
      {"DEU_CAR_SUCURSAL", procedimientos::kCorto},
      {"DEU_NUMERORECIBO", procedimientos::kEntero}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         const db::Value sucursal = c.arg(8), orden = c.arg(9);
         if (sucursal.toInt32Or(0) != 0 || orden.toInt32Or(0) != 0) {
             const auto texto = [&](std::size_t i) {
                 return c.arg(i).isNull() ? db::Value(std::string()) : c.arg(i);
             };
             const std::string donde =
                 "DEU_CODIGOBANCO = ? AND DEU_CODIGOCTACTE = ? AND DEU_TIPOCONCTACTE = ? AND "
                 "DEU_CONCEPTOCTACTE = ? AND DEU_CAR_SUCURSAL = ? AND DEU_NUMERORECIBO = ? AND "
                 "COALESCE(DEU_CAR_CARATULA, 0) = 0";
             const std::vector<db::Value> clave = {
                 db::Value(static_cast<std::int16_t>(c.arg(0).toInt32Or(0))),
                 texto(1),
                 texto(3),
                 texto(4),
                 sucursal,
                 orden};
             procedimientos::borrarMovimientosBancarios(cn, donde, clave);
         }
         c.setReturn(cero());
     }}};

// ---- the canje's regularisation of a rejected cheque

// Undoes a canje's regularisation of a rejected cheque or coupon: regularised (4) or regularised in part
// (8), it goes back to the state given (3 "RECHAZADO") with its regularisation group emptied; given the
// rejection's branch, carátula, line and date (parameters 5 to 8), it is tied to that rejection again. A
// cheque missing, or in any other state, refuses, so that nothing is reverted twice nor a cheque moved
// since put back.
const db::Registration kRevierteRegulCheque{
    {"Revierte_Regul_Cheque",
     {{"DOC_CLASEVALOR", db::adTinyInt},
      {"DOC_EMISOR", procedimientos::kTexto},
      {"DOC_NUMERODOC", procedimientos::kTexto},
      {"DOC_ESTADODOC", db::adTinyInt},
      {"DOC_REC_SUCURSAL", procedimientos::kCorto},
      {"DOC_REC_CARATULA", procedimientos::kEntero},
      {"DOC_REC_NROLINEA", procedimientos::kCorto},
      {"DOC_REC_FECHA", procedimientos::kTexto},
      {"UEN", procedimientos::kCorto}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         const std::int32_t estado = c.arg(3).toInt32Or(-1);
         if (estado != 3) rechazoRefusado(c, "no puede volver al estado " + c.arg(3).toText() + ".");
         auto [donde, clave] = claveCheque(c);
         db::Connection& cn = c.connection();
         if (cn.scalar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE " + donde, clave).toInt32Or(0) == 0)
             rechazoRefusado(c, "no existe.");
         // No rejection given (Null, or the 0 an empty number travels as): its data stay as they are.
         const bool conRechazo = !c.arg(5).isNull() && c.arg(5).toInt32Or(0) > 0;
         db::Params p{db::Value(static_cast<std::int16_t>(estado)), c.arg(8)};
         std::string sql =
             "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = ?, TRA_OPERACION = 'M', TRA_SUCURSAL = ?, "
             "DOC_REG_SUCURSAL = NULL, DOC_REG_CARATULA = NULL, DOC_REG_FECHA = NULL";
         if (conRechazo) {
             sql += ", DOC_REC_SUCURSAL = ?, DOC_REC_CARATULA = ?, DOC_REC_NROLINEA = ?, DOC_REC_FECHA = ?";
             for (const db::Value& v : {c.arg(4), c.arg(5), c.arg(6), procedimientos::fecha(c.arg(7))})
                 p.push_back(v);
         }
         p.insert(p.end(), clave.begin(), clave.end());
         const std::int64_t n = cn.execute(sql + " WHERE " + donde + " AND DOC_ESTADODOC IN (4, 8)", p);
         if (n == 0) rechazoRefusado(c, "no está Regularizado: no se puede revertir su regularización.");
         c.setReturn(cero());
     }}};

}  // namespace
