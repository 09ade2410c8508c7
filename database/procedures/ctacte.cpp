// Current-account procedures: the payments applied to instalments, and the writers every voucher's
// save shares: one movement per instalment, its tax detail and the exchange differences it settles.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <iterator>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

using db::Value;
using procedimientos::cero;
using procedimientos::desmarcarDiferencias;
using procedimientos::fecha;
using procedimientos::Fila;
using procedimientos::insertar;
using procedimientos::kMoneda;
using procedimientos::parametros;

// A number the program sends as text; empty or null is 0.
db::Value entero(const db::Value& v, int tipo) {
    return db::Value::ofAdo(tipo, db::Value(v.toText()));
}

// The key of an instalment, the first eleven parameters of its writers (after `antes`, when a writer
// names something else first), followed by `resto`.
std::vector<procedimientos::Argumento> conClaveCuota(
    std::initializer_list<procedimientos::Argumento> resto,
    std::initializer_list<procedimientos::Argumento> antes = {}) {
    static const procedimientos::Argumento kClave[] = {
        {"TIPOENTIDAD", db::adSmallInt},  {"CODIGOUEN", db::adSmallInt},
        {"CODIGOMAE", db::adInteger},     {"CODIGOCTACTE", db::adInteger},
        {"TIPOCONCTACTE", db::adVarChar}, {"CONCEPTOCTACTE", db::adVarChar},
        {"LETRACBANTE", db::adVarChar},   {"PUNTOVENTACBANTE", db::adSmallInt},
        {"NUMEROCBANTE", db::adInteger},  {"FECHACBANTE", db::adVarChar},
        {"CUOTA", db::adSmallInt}};
    std::vector<procedimientos::Argumento> a(antes);
    a.insert(a.end(), std::begin(kClave), std::end(kClave));
    a.insert(a.end(), resto);
    return a;
}

// One payment applied to one instalment. The payment number is the voucher's highest so far + 1,
// taken by the save inside its transaction; when another station's save took the same number
// first, the key of IECTASCTESPG refuses it and the save fails with this procedure's message.
const db::Registration kAltaPagoAplicadoCtaCte{
    {"Alta_PagoAplicadoCtaCte",
     {{"PAG_TIPOENTIDAD", db::adSmallInt},
      {"PAG_CODIGOUEN", db::adSmallInt},
      {"PAG_CODIGOMAE", db::adInteger},
      {"PAG_CODIGOCTACTE", db::adInteger},
      {"PAG_TIPOCONCTACTE", db::adVarChar},
      {"PAG_CONCEPTOCTACTE", db::adVarChar},
      {"PAG_LETRACBANTE", db::adVarChar},
      {"PAG_PUNTOVENTACBANTE", db::adSmallInt},
      {"PAG_NUMEROCBANTE", db::adInteger},
      {"PAG_FECHACBANTE", db::adVarChar},
      {"PAG_NROPAGO", db::adVarChar},
      {"PAG_FECHAPAGO", db::adVarChar},
      {"FECHAPAGO2", db::adVarChar},
      {"FECHAGRABACION", db::adVarChar},
      {"PAG_CUOTA", db::adSmallInt},
      {"PAG_MONEDA", db::adSmallInt},
      {"PAG_CAMBIO", kMoneda},
      {"PAG_IMPORTEMONEDA", kMoneda},
      {"PAG_IMPORTELOCAL", kMoneda},
      {"VACIO", db::adVarChar},
      {"PAG_SUCURSAL", db::adVarChar},
      {"PAG_CARATULA", db::adVarChar},
      {"PAG_NROIMPUTACION", db::adVarChar},
      {"CERO", db::adVarChar},
      {"SUCURSAL", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         db::Value numero = entero(c.arg(10), db::adSmallInt);
         try {
             c.connection().execute(
                 "INSERT INTO IECTASCTESPG (PAG_TIPOENTIDAD, PAG_CODIGOUEN, PAG_CODIGOMAE, PAG_CODIGOCTACTE, "
                 "PAG_TIPOCONCTACTE, PAG_CONCEPTOCTACTE, PAG_LETRACBANTE, PAG_PUNTOVENTACBANTE, "
                 "PAG_NUMEROCBANTE, "
                 "PAG_FECHACBANTE, PAG_NROPAGO, PAG_FECHAPAGO, PAG_CUOTA, PAG_MONEDA, PAG_CAMBIO, "
                 "PAG_IMPORTEMONEDA, PAG_IMPORTELOCAL, PAG_SUCURSAL, PAG_CARATULA, PAG_NROIMPUTACION, "
                 "TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                 "?, ?, "
                 "'A', ?)",
                 {c.arg(0),
                  c.arg(1),
                  c.arg(2),
                  c.arg(3),
                  c.arg(4),
                  c.arg(5),
                  c.arg(6),
                  c.arg(7),
                  c.arg(8),
                  fecha(c.arg(9)),
                  numero,
                  fecha(c.arg(11)),
                  c.arg(14),
                  c.arg(15),
                  c.arg(16),
                  c.arg(17),
                  c.arg(18),
                  entero(c.arg(20), db::adSmallInt),
                  entero(c.arg(21), db::adInteger),
                  entero(c.arg(22), db::adSmallInt),
                  c.arg(24)});
         } catch (const db::Error& e) {
             if (!e.isUniqueViolation()) throw;
             throw db::ProcedureRefusal(
                 db::ErrorKind::UniqueViolation,
                 "el pago número " + numero.toText() + " del comprobante " + c.arg(4).toText() + " " +
                     c.arg(5).toText() + " " + c.arg(6).toText() + " " + c.arg(7).toText() + "-" +
                     c.arg(8).toText() + " del " + c.arg(9).toText() +
                     " ya fue registrado por otra grabación. Vuelva a grabar el documento.");
         }
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The insert of a current-account row: its movement key, the first eleven arguments of its writers
// (entity, UEN, account, current account, concept kind and concept, letter, point of sale, number,
// date, instalment), under the table's column prefix, followed by the row's other columns. Each writer
// keeps its own: the text is made at its first row from the names given (the same literals every time),
// as a save writes row after row.
class InsercionMovimiento {
  public:
    using Columna = std::pair<const char*, Value>;
    InsercionMovimiento(const char* tabla, const char* prefijo) : tabla_(tabla), prefijo_(prefijo) {}
    void ejecutar(db::ProcedureCall& c, std::initializer_list<Columna> resto) {
        std::call_once(hecho_, [&] { sql_ = texto(resto); });
        db::Params valores;
        valores.reserve(std::size(kColumnas) + resto.size());
        for (int i = 0; i < static_cast<int>(std::size(kColumnas)); ++i)
            valores.push_back(i == kFecha ? fecha(c.arg(i)) : c.arg(i));
        for (const Columna& r : resto) valores.push_back(r.second);
        c.connection().execute(sql_, valores);
    }

  private:
    static constexpr const char* kColumnas[] = {
        "TIPOENTIDAD", "CODIGOUEN",        "CODIGOMAE",    "CODIGOCTACTE", "TIPOCONCTACTE", "CONCEPTOCTACTE",
        "LETRACBANTE", "PUNTOVENTACBANTE", "NUMEROCBANTE", "FECHACBANTE",  "CUOTA"};
    static constexpr int kFecha = 9;
    std::string texto(std::initializer_list<Columna> resto) const {
        procedimientos::TextoInsercion t;
        for (const char* k : kColumnas) t.columna(prefijo_ + k);
        for (const Columna& r : resto) t.columna(r.first);
        return t.sql(tabla_);
    }
    const char* tabla_;
    std::string prefijo_;
    std::once_flag hecho_;
    std::string sql_;
};

// One movement per instalment. The key holds the instalment, so a plan with every instalment on one
// due date keeps them all. Value 23 is the part already paid, in the currency, and 25 its cancelled
// mark (a treasury document's own movement is born applied to the debts it pays; an automatic
// difference note born settled); both are kept under their voucher names too. Value 26 is the branch
// that posted the movement and 27 its treasury document (0: none; a carátula number, as wide as
// DEU_CARATULA), the pair the listings by posting branch and the treasury read; 13, 21, 22 and 28 to 29 are
// taken and not kept. A movement whose key is stored already (a number its numerator gave again) is refused
// naming it, not with the engine's text.
const db::Registration kAltaIectasctes{
    {"ALTA_IECTASCTES", parametros({{"TIPOENTIDAD", db::adSmallInt},  {"CODIGOUEN", db::adSmallInt},
                                    {"CODIGOMAE", db::adInteger},     {"CODIGOCTACTE", db::adInteger},
                                    {"TIPOCONCTACTE", db::adVarChar}, {"CONCEPTOCTACTE", db::adVarChar},
                                    {"LETRACBANTE", db::adVarChar},   {"PUNTOVENTACBANTE", db::adSmallInt},
                                    {"NUMEROCBANTE", db::adInteger},  {"FECHACBANTE", db::adVarChar},
                                    {"CUOTA", db::adSmallInt},        {"FECHADEUDA", db::adVarChar},
                                    {"FECHACARGA", db::adVarChar},    {"CLASEMOV", db::adSmallInt},
                                    {"AFECTACION", db::adVarChar},    {"AGRUPACION", db::adInteger},
                                    {"MONEDA", db::adSmallInt},       {"CAMBIO", kMoneda},
                                    {"IMPORTEMONEDA", kMoneda},       {"IMPORTELOCAL", kMoneda},
                                    {"UNO", db::adSmallInt},          {"CERO1", db::adSmallInt},
                                    {"IMPORTEDIFCAMBIO", kMoneda},    {"DETALLE", db::adVarChar},
                                    {"DIFCAMBIO", db::adSmallInt},    {"UENPROCESO", db::adSmallInt},
                                    {"CERO2", db::adInteger},         {"CERO3", db::adSmallInt},
                                    {"CERO4", db::adSmallInt},        {"UEN", db::adSmallInt}}),
     db::adInteger, [](db::ProcedureCall& c) {
         static InsercionMovimiento fila("IECTASCTES", "DEU_");
         try {
             fila.ejecutar(c, {{"DEU_FECHADEUDA", fecha(c.arg(11))},
                               {"DEU_CLASEMOV", c.arg(13)},
                               {"DEU_AFECTACION", c.arg(14)},
                               {"DEU_AGRUPACION", c.arg(15)},
                               {"DEU_MONEDA", c.arg(16)},
                               {"DEU_CAMBIO", c.arg(17)},
                               {"DEU_IMPORTEMONEDA", c.arg(18)},
                               {"DEU_IMPORTELOCAL", c.arg(19)},
                               {"DEU_IMPORTEPAGADO", Value::ofAdo(kMoneda, c.arg(22))},
                               {"DEU_CANCELADA", Value::ofAdo(db::adSmallInt, c.arg(24))},
                               {"DEU_SUCURSAL", c.arg(25)},
                               {"DEU_CARATULA", c.arg(26)},
                               {"DEU_IMPORTEDIFCAMBIO", c.arg(22)},
                               {"DEU_DETALLE", c.arg(23)},
                               {"DEU_DIFCAMBIO", c.arg(24)},
                               {"TRA_OPERACION", Value("A")},
                               {"TRA_SUCURSAL", c.arg(29)}});
         } catch (const db::Error& e) {
             if (!e.isUniqueViolation()) throw;
             throw db::ProcedureRefusal(
                 db::ErrorKind::UniqueViolation,
                 "La cuota " + c.arg(10).toText() + " del comprobante " + c.arg(4).toText() + " " +
                     c.arg(5).toText() + " " + c.arg(6).toText() + " " + c.arg(7).toText() + "-" +
                     c.arg(8).toText() + " del " + c.arg(9).toText() + " ya está en la cuenta corriente " +
                     c.arg(1).toText() + "-" + c.arg(2).toText() + ": su número está repetido.");
         }
         c.setReturn(cero());
     }}};

// The voucher that owns an exchange difference (arguments 0 to 11 as the differences' columns).
std::vector<std::pair<const char*, int>> diferencia() {
    return {{"TIPOENTIDAD", db::adSmallInt},  {"CODIGOUEN", db::adSmallInt},
            {"CODIGOMAE", db::adInteger},     {"CODIGOCTACTE", db::adInteger},
            {"TIPOCONCTACTE", db::adVarChar}, {"CONCEPTOCTACTE", db::adVarChar},
            {"LETRACBANTE", db::adVarChar},   {"PUNTOVENTACBANTE", db::adSmallInt},
            {"NUMEROCBANTE", db::adInteger},  {"FECHACBANTE", db::adVarChar}};
}
std::vector<db::Parameter> parametrosDiferencia(std::initializer_list<std::pair<const char*, int>> medio,
                                                std::initializer_list<std::pair<const char*, int>> fin) {
    std::vector<db::Parameter> p;
    for (auto& [n, t] : diferencia()) p.push_back({n, t});
    for (auto& [n, t] : medio) p.push_back({n, t});
    for (const char* n : {"APL_TIPOCONCTACTE", "APL_CONCEPTOCTACTE", "APL_LETRACBANTE"})
        p.push_back({n, db::adVarChar});
    p.push_back({"APL_PUNTOVENTACBANTE", db::adSmallInt});
    p.push_back({"APL_NUMEROCBANTE", db::adInteger});
    p.push_back({"APL_FECHACBANTE", db::adVarChar});
    for (auto& [n, t] : fin) p.push_back({n, t});
    return p;
}

const db::Registration kAltaIectasctesDCApl{
    {"ALTA_IECTASCTESDCAPL",
     parametrosDiferencia({{"CUOTA", db::adSmallInt}, {"NUMERODC", db::adSmallInt}},
                          {{"APL_IMPORTEAPLICADO", db::adDouble}, {"UEN", db::adSmallInt}}),
     db::adInteger, [](db::ProcedureCall& c) {
         static InsercionMovimiento fila("iectasctesdcapl", "DCA_");
         fila.ejecutar(c, {{"DCA_NUMERODC", c.arg(11)},
                           {"DCA_APL_TIPOCONCTACTE", c.arg(12)},
                           {"DCA_APL_CONCEPTOCTACTE", c.arg(13)},
                           {"DCA_APL_LETRACBANTE", c.arg(14)},
                           {"DCA_APL_PUNTOVENTACBANTE", c.arg(15)},
                           {"DCA_APL_NUMEROCBANTE", c.arg(16)},
                           {"DCA_APL_FECHACBANTE", fecha(c.arg(17))},
                           {"DCA_APL_IMPORTEAPLICADO", Value::ofAdo(kMoneda, c.arg(18))}});
         c.setReturn(cero());
     }}};

// Mode "A" names the note as the applying voucher of the difference, which leaves the pending list
// (its whole amount paid); mode "B" releases every difference of the account that names the note.
const db::Registration kModiIectasctesDC{
    {"MODI_IECTASCTESDC",
     parametrosDiferencia({{"SUCURSALCARATULA", db::adSmallInt}, {"NUMEROCARATULA", db::adInteger}},
                          {{"OPERACION", db::adVarChar}, {"UEN", db::adSmallInt}}),
     db::adInteger, [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         const db::Params nota = {c.arg(12), c.arg(13), c.arg(14), c.arg(15), c.arg(16), fecha(c.arg(17))};
         const std::string operacion = c.arg(18).toText();
         if (operacion == "B") {
             desmarcarDiferencias(cn, c.arg(1), c.arg(2), nota);
             c.setReturn(cero());
             return;
         }
         db::Params diferencia;
         for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8}) diferencia.push_back(c.arg(i));
         diferencia.push_back(fecha(c.arg(9)));
         diferencia.push_back(c.arg(10));
         diferencia.push_back(c.arg(11));
         const std::string donde =
             " WHERE DDC_TIPOENTIDAD = ? AND DDC_CODIGOUEN = ? AND DDC_CODIGOMAE = ? AND DDC_CODIGOCTACTE = "
             "? "
             "AND DDC_TIPOCONCTACTE = ? AND DDC_CONCEPTOCTACTE = ? AND DDC_LETRACBANTE = ? AND "
             "DDC_PUNTOVENTACBANTE = ? AND DDC_NUMEROCBANTE = ? AND DDC_FECHACBANTE = ? AND "
             "COALESCE(DDC_SUCURSAL, 0) = ? AND COALESCE(DDC_CARATULA, 0) = ?";
         db::Params p = nota;
         p.insert(p.end(), diferencia.begin(), diferencia.end());
         p.insert(p.end(), nota.begin(), nota.end());
         // The difference named must exist: a note never settles nothing. One another note settled
         // is never taken over (the guard is in the update itself, so on PostgreSQL a note saved
         // meanwhile on another station is seen once its row lock is released).
         const std::int64_t filas = cn.execute(
             "UPDATE IECTASCTESDC SET DDC_APL_TIPOCONCTACTE = ?, DDC_APL_CONCEPTOCTACTE = ?, "
             "DDC_APL_LETRACBANTE = ?, "
             "DDC_APL_PUNTOVENTACBANTE = ?, DDC_APL_NUMEROCBANTE = ?, DDC_APL_FECHACBANTE = ?, "
             "DDC_APL_IMPORTEPAGADO = DDC_IMPORTEFINAL, TRA_OPERACION = 'M'" +
                 donde +
                 " AND (COALESCE(DDC_APL_IMPORTEPAGADO, 0) = 0 OR (DDC_APL_TIPOCONCTACTE = ? AND "
                 "DDC_APL_CONCEPTOCTACTE = ? AND DDC_APL_LETRACBANTE = ? AND DDC_APL_PUNTOVENTACBANTE = ? "
                 "AND "
                 "DDC_APL_NUMEROCBANTE = ? AND DDC_APL_FECHACBANTE = ?))",
             p);
         if (filas == 0) {
             db::RecordSet otra = cn.query(
                 "SELECT DDC_APL_TIPOCONCTACTE, DDC_APL_CONCEPTOCTACTE, DDC_APL_LETRACBANTE, "
                 "DDC_APL_PUNTOVENTACBANTE, DDC_APL_NUMEROCBANTE FROM IECTASCTESDC" +
                     donde + " AND COALESCE(DDC_APL_IMPORTEPAGADO, 0) <> 0",
                 diferencia);
             if (!otra.eof())
                 throw db::ProcedureRefusal(db::ErrorKind::General,
                                            "La diferencia de cambio del comprobante " + c.arg(4).toText() +
                                                " " + c.arg(5).toText() + " " + c.arg(6).toText() + " " +
                                                c.arg(7).toText() + "-" + c.arg(8).toText() +
                                                " ya fue aplicada por el comprobante " +
                                                otra["DDC_APL_TIPOCONCTACTE"].toText() + " " +
                                                otra["DDC_APL_CONCEPTOCTACTE"].toText() + " " +
                                                otra["DDC_APL_LETRACBANTE"].toText() + " " +
                                                otra["DDC_APL_PUNTOVENTACBANTE"].toText() + "-" +
                                                otra["DDC_APL_NUMEROCBANTE"].toText() + ".");
         }
         c.setReturn(Value(std::int32_t{filas > 0 ? 0 : 1}));
     }}};

const db::Registration kBajaIectasctesDCApl{
    {"BAJA_IECTASCTESDCAPL",
     parametros({{"TIPOCONCTACTE", db::adVarChar},
                 {"CONCEPTOCTACTE", db::adVarChar},
                 {"LETRACBANTE", db::adVarChar},
                 {"PUNTOVENTACBANTE", db::adSmallInt},
                 {"NUMEROCBANTE", db::adInteger},
                 {"FECHACBANTE", db::adVarChar},
                 {"CODIGOUEN", db::adSmallInt},
                 {"CODIGOMAE", db::adInteger},
                 {"UEN", db::adSmallInt}}),
     db::adInteger, [](db::ProcedureCall& c) {
         c.connection().execute(
             "DELETE FROM iectasctesdcapl WHERE dca_apl_tipoconctacte = ? AND dca_apl_conceptoctacte = ? AND "
             "dca_apl_letracbante = ? AND dca_apl_puntoventacbante = ? AND dca_apl_numerocbante = ? AND "
             "dca_apl_fechacbante = ? AND dca_codigouen = ? AND dca_codigomae = ?",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), fecha(c.arg(5)), c.arg(6), c.arg(7)});
         c.setReturn(cero());
     }}};

// One tax item of a voucher's instalment. The amount is also its pending balance; 18 repeats it.
const db::Registration kAltaIectasctesIm{{"ALTA_IECTASCTESIM",
                                          parametros(conClaveCuota({{"TIPCOMCONIMPOSITIV", db::adVarChar},
                                                                    {"CODCOMCONIMPOSITIV", db::adVarChar},
                                                                    {"BASEIMPONIBLE", kMoneda},
                                                                    {"TASA", db::adDouble},
                                                                    {"TOTALIMPUESTO", kMoneda},
                                                                    {"IMPORTE", kMoneda},
                                                                    {"SALDO", kMoneda},
                                                                    {"UEN", db::adSmallInt}})),
                                          db::adInteger, [](db::ProcedureCall& c) {
                                              static InsercionMovimiento fila("IECTASCTESIM", "DIM_");
                                              fila.ejecutar(c,
                                                            {{"DIM_TIPCOMCONIMPOSITIV", c.arg(11)},
                                                             {"DIM_CODCOMCONIMPOSITIV", c.arg(12)},
                                                             {"DIM_BASEIMPONIBLE", c.arg(13)},
                                                             {"DIM_TASA", Value::ofAdo(kMoneda, c.arg(14))},
                                                             {"DIM_TOTALIMPUESTO", c.arg(15)},
                                                             {"DIM_IMPORTE", c.arg(16)},
                                                             {"DIM_MONTOCANCELADO", cero()},
                                                             {"DIM_IMPUESTO", cero()}});
                                              c.setReturn(cero());
                                          }}};

// The instalment an instalment writer's first eleven arguments name, as a WHERE clause and its values.
constexpr const char* kDondeCuota =
    "DEU_TIPOENTIDAD = ? AND DEU_CODIGOUEN = ? AND DEU_CODIGOMAE = ? AND "
    "DEU_TIPOCONCTACTE = ? AND DEU_CONCEPTOCTACTE = ? AND DEU_LETRACBANTE = ? AND "
    "DEU_PUNTOVENTACBANTE = ? AND DEU_NUMEROCBANTE = ? AND DEU_FECHACBANTE = ? AND DEU_CUOTA = ?";
// Put after the values `p` holds already, each made in place (a save reads and raises every instalment).
void ponerClaveCuota(db::Params& p, db::ProcedureCall& c) {
    p.reserve(p.size() + 10);
    for (int i : {0, 1, 2}) p.push_back(c.arg(i));
    for (int i : {4, 5, 6}) p.emplace_back(c.arg(i).toText());
    p.push_back(c.arg(7));
    p.push_back(c.arg(8));
    p.push_back(fecha(c.arg(9)));
    p.push_back(c.arg(10));
}
db::Params claveCuota(db::ProcedureCall& c) {
    db::Params p;
    ponerClaveCuota(p, c);
    return p;
}

// An amount added to the paid total of one instalment (negative when a payment is taken back) and its
// cancelled mark.
const db::Registration kModiNetoImputadoCtaCte{
    {"Modi_NetoImputadoCtaCte",
     parametros(conClaveCuota({{"IMPORTE", kMoneda}, {"CANCELADA", db::adVarChar}, {"UEN", db::adSmallInt}})),
     db::adInteger, [](db::ProcedureCall& c) {
         db::Params p;
         p.reserve(12);
         p.push_back(Value::ofAdo(kMoneda, c.arg(11)));
         p.push_back(entero(c.arg(12), db::adSmallInt));
         ponerClaveCuota(p, c);
         static const std::string kCambio = std::string(
                                                "UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = "
                                                "COALESCE(DEU_IMPORTEPAGADO, 0) + ?, "
                                                "DEU_CANCELADA = ?, TRA_OPERACION = 'M' WHERE ") +
                                            kDondeCuota;
         c.connection().execute(kCambio, p);
         c.setReturn(cero());
     }}};

// What a payment about to be written to one instalment may still pay, checked under the instalment's
// lock (FOR UPDATE on PostgreSQL; a SQLite save holds the database's write lock), so a save that paid
// it meanwhile on another station is seen and the second payment is refused with the whole save. The
// instalment must still owe something (a cancelled one owes less than a cent; the refusal names the
// mark), and the payment must fit in what it owes now, whatever the row showed when it was selected
// (DEUDA): an overpayment of up to two cents passes (the rounding of a payment typed in pesos and
// carried to the instalment's currency, which the payment then settles exactly). A payment of 0 or
// less, or an instalment not found, passes as before. The instalment's amount and paid total as read
// go back in the two outputs (null when it was not read), so the posting decides the cancellation
// on the row it holds instead of reading it again.
constexpr int kSalidaMonto = 14;  // after the key (11), the payment, the debt and the UEN
std::vector<db::Parameter> parametrosVerifSaldo() {
    std::vector<db::Parameter> p =
        parametros(conClaveCuota({{"IMPORTE", kMoneda}, {"DEUDA", kMoneda}, {"UEN", db::adSmallInt}}));
    for (const char* salida : {"DEU_IMPORTEMONEDA", "DEU_IMPORTEPAGADO"})
        p.push_back({salida, kMoneda, db::Direction::Output, db::Value()});
    return p;
}
const db::Registration kVerifSaldoCuotaCtaCte{
    {"Verif_SaldoCuotaCtaCte", parametrosVerifSaldo(), db::adInteger, [](db::ProcedureCall& c) {
         using db::Currency;
         c.setReturn(cero());
         const Currency pago = c.arg(11).toCurrencyOr(Currency{});
         if (!(pago > Currency{})) return;
         // Only the three columns the check reads: the row has some fifty.
         static const std::string kLectura =
             std::string(
                 "SELECT DEU_IMPORTEMONEDA, DEU_IMPORTEPAGADO, DEU_CANCELADA FROM IECTASCTES WHERE ") +
             kDondeCuota;
         db::RecordSet r = c.connection().queryForUpdate(kLectura, claveCuota(c));
         if (r.eof()) return;
         const Currency centavo = Currency::fromUnits(Currency::kScale / 100);
         // By position, as the read names them.
         const Currency monto = r.field(0).toCurrencyOr(Currency{});
         const Currency pagado = r.field(1).toCurrencyOr(Currency{});
         c.setOutput(kSalidaMonto, db::Value(monto));
         c.setOutput(kSalidaMonto + 1, db::Value(pagado));
         const Currency resta = monto - pagado;
         const bool cancelada = r.field(2).toInt32Or(0) == 1;
         const bool noCabe = pago > resta + centavo + centavo;
         if (!(resta < centavo) && !noCabe) return;
         const Currency quedan = resta < Currency{} ? Currency{} : resta;
         // The row showed more than is owed now (or nothing known): another save paid it meanwhile.
         const Currency deuda = c.arg(12).toCurrencyOr(Currency{});
         const bool pagadaDespues = !(deuda > Currency{}) || deuda > resta + centavo;
         throw db::ProcedureRefusal(
             db::ErrorKind::General,
             "No se puede imputar " + pago.toString() + " a la cuota " + c.arg(10).toText() +
                 " del comprobante " + c.arg(4).toText() + " " + c.arg(5).toText() + " " + c.arg(6).toText() +
                 " " + c.arg(7).toText() + "-" + c.arg(8).toText() + " del " + c.arg(9).toText() +
                 ": resta pagar " + quedan.toString() + (cancelada ? " y está cancelada" : "") +
                 (pagadaDespues ? ". Otra grabación ya la pagó: vuelva a seleccionar la deuda."
                                : ". El pago supera lo que resta pagar."));
     }}};

// The payments one imputation of a treasury document applied to one instalment, taken back when the
// document is deleted. None found refuses: the deletion would reverse a payment that is not there.
const db::Registration kBajaPagoAplicadoCtaCte{
    {"Baja_PagoAplicadoCtaCte",
     parametros(conClaveCuota({{"SUCURSAL", db::adVarChar},
                               {"CARATULA", db::adVarChar},
                               {"NROIMPUTACION", db::adVarChar},
                               {"UEN", db::adSmallInt}})),
     db::adInteger, [](db::ProcedureCall& c) {
         const std::int64_t filas = c.connection().execute(
             "DELETE FROM IECTASCTESPG WHERE PAG_TIPOENTIDAD = ? AND PAG_CODIGOUEN = ? AND PAG_CODIGOMAE = ? "
             "AND PAG_TIPOCONCTACTE = ? AND PAG_CONCEPTOCTACTE = ? AND PAG_LETRACBANTE = ? AND "
             "PAG_PUNTOVENTACBANTE = ? AND PAG_NUMEROCBANTE = ? AND PAG_FECHACBANTE = ? AND PAG_CUOTA = ? "
             "AND PAG_SUCURSAL = ? AND PAG_CARATULA = ? AND PAG_NROIMPUTACION = ?",
             {c.arg(0), c.arg(1), c.arg(2), Value(c.arg(4).toText()), Value(c.arg(5).toText()),
              Value(c.arg(6).toText()), c.arg(7), c.arg(8), fecha(c.arg(9)), c.arg(10),
              entero(c.arg(11), db::adSmallInt), entero(c.arg(12), db::adInteger),
              entero(c.arg(13), db::adSmallInt)});
         if (filas == 0)
             throw db::ProcedureRefusal(db::ErrorKind::NotFound,
                                        "El pago de la cuota " + c.arg(10).toText() + " del comprobante " +
                                            c.arg(4).toText() + " " + c.arg(5).toText() + " " +
                                            c.arg(6).toText() + " " + c.arg(7).toText() + "-" +
                                            c.arg(8).toText() + " por la carátula " + c.arg(11).toText() +
                                            "-" + c.arg(12).toText() + " no existe.");
         c.setReturn(cero());
     }}};

// One exchange difference of an instalment, pending its note (no applying voucher). Its number is
// the instalment's highest + 1, taken by the save inside its transaction; when another station's
// save took it first, the unique key refuses it and the later save fails with this message.
const db::Registration kAltaIectasctesDC{
    {"Alta_IectasctesDC",
     parametros(conClaveCuota({{"NUMERODC", db::adSmallInt},
                               {"SUCURSAL", db::adSmallInt},
                               {"CARATULA", db::adInteger},
                               {"UNO1", db::adSmallInt},
                               {"NOMBREPC", db::adVarChar},
                               {"UNO2", db::adSmallInt},
                               {"CAMBIO", kMoneda},
                               {"AFECTACION", db::adVarChar},
                               {"IMPORTE", kMoneda},
                               {"APL_TIPOCONCTACTE", db::adVarChar},
                               {"APL_CONCEPTOCTACTE", db::adVarChar},
                               {"APL_LETRACBANTE", db::adVarChar},
                               {"APL_PUNTOVENTACBANTE", db::adSmallInt},
                               {"APL_NUMEROCBANTE", db::adInteger},
                               {"APL_FECHACBANTE", db::adVarChar},
                               {"APL_IMPORTE", kMoneda},
                               {"UEN", db::adSmallInt}})),
     db::adInteger, [](db::ProcedureCall& c) {
         static InsercionMovimiento fila("IECTASCTESDC", "DDC_");
         try {
             fila.ejecutar(c, {{"DDC_NUMERODC", c.arg(11)},
                               {"DDC_SUCURSAL", c.arg(12)},
                               {"DDC_CARATULA", c.arg(13)},
                               {"DDC_AFECTACION", c.arg(18)},
                               {"DDC_IMPORTEFINAL", c.arg(19)},
                               {"DDC_CANCELADA", c.arg(14)},
                               {"TRA_OPERACION", Value("A")},
                               {"TRA_SUCURSAL", c.arg(27)}});
         } catch (const db::Error& e) {
             if (!e.isUniqueViolation()) throw;
             throw db::ProcedureRefusal(
                 db::ErrorKind::UniqueViolation,
                 "la diferencia de cambio número " + c.arg(11).toText() + " de la cuota " +
                     c.arg(10).toText() + " del comprobante " + c.arg(4).toText() + " " + c.arg(5).toText() +
                     " " + c.arg(6).toText() + " " + c.arg(7).toText() + "-" + c.arg(8).toText() +
                     " ya fue registrada por otra grabación. Vuelva a grabar el documento.");
         }
         c.setReturn(cero());
     }}};

// The exchange differences a carátula recorded. One a note has already settled refuses: the note
// would be left naming a difference that no longer exists. The key 0 and 0 names no carátula.
const db::Registration kBajaCtaCteDCXCaratula{
    {"Baja_CtaCteDC_X_Caratula",
     parametros({{"SUCURSAL", db::adSmallInt}, {"CARATULA", db::adInteger}, {"UEN", db::adSmallInt}}),
     db::adInteger, [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         if (c.arg(0).toInt32Or(0) != 0 || c.arg(1).toInt32Or(0) != 0) {
             const Value aplicada = cn.scalar(
                 "SELECT MIN(DDC_APL_NUMEROCBANTE) FROM IECTASCTESDC WHERE DDC_SUCURSAL = ? AND "
                 "DDC_CARATULA = ? AND COALESCE(DDC_APL_TIPOCONCTACTE, '') <> ''",
                 {c.arg(0), c.arg(1)});
             if (!aplicada.isNull())
                 throw db::ProcedureRefusal(db::ErrorKind::General,
                                            "La diferencia de cambio de la carátula " + c.arg(0).toText() +
                                                "-" + c.arg(1).toText() + " ya fue aplicada por la nota " +
                                                aplicada.toText() + ": elimine la nota antes.");
             cn.execute("DELETE FROM IECTASCTESDC WHERE DDC_SUCURSAL = ? AND DDC_CARATULA = ?",
                        {c.arg(0), c.arg(1)});
         }
         c.setReturn(cero());
     }}};

// The share of a payment that settles one freight voucher: the vale, the paying movement (its voucher
// and instalment, its carátula), the carrier and the client, the side and the signed local amount.
const db::Registration kAltaIectasctesFL{{"Alta_IectasctesFL",
                                          parametros(conClaveCuota({{"SUCURSAL", db::adSmallInt},
                                                                    {"CARATULA", db::adInteger},
                                                                    {"UNO", db::adSmallInt},
                                                                    {"UENTRANSPORTISTA", db::adSmallInt},
                                                                    {"CODIGOTRANSPORTISTA", db::adInteger},
                                                                    {"FECHAVALE", db::adVarChar},
                                                                    {"CODIGOUENCTACLIENTE", db::adSmallInt},
                                                                    {"CODIGOCUENTACLIENTE", db::adInteger},
                                                                    {"AFECTACION", db::adVarChar},
                                                                    {"IMPORTE", kMoneda},
                                                                    {"UEN", db::adSmallInt}},
                                                                   {{"ENTRADASALIDA", db::adVarChar},
                                                                    {"CODIGOUENVALE", db::adSmallInt},
                                                                    {"NUMEROVALE", db::adInteger}})),
                                          db::adInteger, [](db::ProcedureCall& c) {
                                              const Value fechaComprobante = fecha(c.arg(12));
                                              insertar(c, std::string("IECTASCTESFL"),
                                                       Fila{{"DFL_ENTRADASALIDA", c.arg(0)},
                                                            {"DFL_CODIGOUENVALE", c.arg(1)},
                                                            {"DFL_NUMEROVALE", c.arg(2)},
                                                            {"DFL_TIPOENTIDAD", c.arg(3)},
                                                            {"DFL_CODIGOUEN", c.arg(4)},
                                                            {"DFL_CODIGOMAE", c.arg(5)},
                                                            {"DFL_CODIGOCTACTE", c.arg(6)},
                                                            {"DFL_TIPOCONCTACTE", c.arg(7)},
                                                            {"DFL_CONCEPTOCTACTE", c.arg(8)},
                                                            {"DFL_LETRACBANTE", Value(c.arg(9).toText())},
                                                            {"DFL_PUNTOVENTACBANTE", c.arg(10)},
                                                            {"DFL_NUMEROCBANTE", c.arg(11)},
                                                            {"DFL_FECHACBANTE", fechaComprobante},
                                                            {"DFL_FECHADEUDA", fechaComprobante},
                                                            {"DFL_CUOTA", c.arg(13)},
                                                            {"DFL_SUCURSAL", c.arg(14)},
                                                            {"DFL_CARATULA", c.arg(15)},
                                                            {"DFL_UENTRANSPORTISTA", c.arg(17)},
                                                            {"DFL_CODIGOTRANSPORTISTA", c.arg(18)},
                                                            {"DFL_FECHAVALE", fecha(c.arg(19))},
                                                            {"DFL_CODIGOUENCTACLIENTE", c.arg(20)},
                                                            {"DFL_CODIGOCUENTACLIENTE", c.arg(21)},
                                                            {"DFL_AFECTACION", c.arg(22)},
                                                            {"DFL_IMPORTE", c.arg(23)},
                                                            {"TRA_OPERACION", Value("A")},
                                                            {"TRA_SUCURSAL", c.arg(24)}});
                                              c.setReturn(cero());
                                          }}};
}  // namespace

namespace procedimientos {

void desmarcarDiferencias(db::Connection& cn, const db::Value& uen, const db::Value& cuenta,
                          const db::Params& nota) {
    db::Params p = {uen, cuenta};
    p.insert(p.end(), nota.begin(), nota.end());
    cn.execute(
        "UPDATE IECTASCTESDC SET DDC_APL_TIPOCONCTACTE = NULL, DDC_APL_CONCEPTOCTACTE = NULL, "
        "DDC_APL_LETRACBANTE = NULL, DDC_APL_PUNTOVENTACBANTE = NULL, DDC_APL_NUMEROCBANTE = NULL, "
        "DDC_APL_FECHACBANTE = NULL, DDC_APL_IMPORTEPAGADO = NULL, TRA_OPERACION = 'M' "
        "WHERE DDC_CODIGOUEN = ? AND DDC_CODIGOMAE = ? "
        "AND DDC_APL_TIPOCONCTACTE = ? AND DDC_APL_CONCEPTOCTACTE = ? AND DDC_APL_LETRACBANTE = ? AND "
        "DDC_APL_PUNTOVENTACBANTE = ? AND DDC_APL_NUMEROCBANTE = ? AND DDC_APL_FECHACBANTE = ?",
        p);
}

}  // namespace procedimientos
