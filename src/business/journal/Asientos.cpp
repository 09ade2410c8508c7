/*
 * Writes double-entry journal entries and keeps a summary entry that totals them by sub-journal
 * and period. GenerarAsiento expands the caller's lines through the accounting document's model,
 * folds them into the summary, writes the entry and then the summary; deletion and re-enabling
 * follow the same order through bajaConResumen. ActualizarAsientoResumen locks, reads and deletes
 * the stored summary, so GrabarAsientoResumen must follow it in the same save, and liberarResumen
 * after that. LAPL_NORAX runs its statements on Graba_conexion, and failures leave as exceptions,
 * which the caller's transaction has to undo.
 */
#include "business/journal/Asientos.h"

#include "business/Calendario.h"
#include "data/Bloqueos.h"
#include "data/Errores.h"
#include "platform/db/Rounding.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

namespace business {
namespace {

constexpr std::string_view kTablaAsientos = "IECTBASIENTO";
constexpr std::string_view kTareaResumen = "Regeneracion Asiento Diario";

// Entries of these accounting documents stay out of the summaries, whatever their sub-journal.
const std::array<std::string_view, 15> kModelosSinResumen{"ASAPM", "ASAPE", "ASCIM", "ASCIE", "REEGM",
                                                          "REINM", "RECOM", "REVEM", "REGEM", "ASJAI",
                                                          "SAJIN", "ASDAI", "SADIN", "ASMAN", "ASAJU"};

// The procedures receive NULL, not an empty string, for a text that was not filled in.
db::Value textoONulo(const std::string& t) {
    return t.empty() ? db::Value() : db::Value(t);
}
// The accounting document of the summary entries.
constexpr const char* kModeloResumen = "ADIAR";

// The zero date (30/12/1899) travels for a date that was never set.
std::string fechaTexto(const db::DateTime& d) {
    return d.valid() ? d.ddmmyyyy() : std::string("30/12/1899");
}
// The caller chooses what a null date means: a summary falls back to its period, a stored bank
// date to the empty date of the parameters.
db::DateTime fechaDe(const db::Value& v, const db::DateTime& siNulo) {
    return v.isNull() ? siNulo : v.toDate();
}

// Whatever is not "D" turns into "D", so an empty side is treated like "H".
std::string otraColumna(const std::string& c) {
    return c == "D" ? "H" : "D";
}

// The lock keys this process holds until the save of their connection ends. A save that rewrites the
// same summary twice (an entry replaced: removed, then generated again) finds its own lock here.
std::map<const db::Connection*, std::set<std::string>>& bloqueosRetenidos() {
    // The key is the connection's address, so its set must be erased when the save ends. A key
    // left behind would make the next transaction on that connection believe it still holds the
    // lock.
    static std::map<const db::Connection*, std::set<std::string>> retenidos;
    return retenidos;
}

// Tells whether two lines may become one. With resume 2 the account, VAT column, currency and rate
// decide; otherwise the line number and the bank data must agree too. Two lines on one account
// that differ just in ASD_BAN_DETALLE merge under 2 and stay apart under 1. The side is not
// compared, because the netting also uses this to pair a debit with a credit.
bool mismaClave(std::uint8_t resume, const RenglonAsiento& a, const RenglonAsiento& b) {
    bool base = a.ASD_CUENTAFISICA == b.ASD_CUENTAFISICA && a.ColumnaSubdiarioIva == b.ColumnaSubdiarioIva &&
                a.ASD_CODIGOMONEDA == b.ASD_CODIGOMONEDA && a.ASD_CAMBIOMONEDA == b.ASD_CAMBIOMONEDA;
    if (!base) return false;
    if (resume == 2) return true;
    return a.ASD_NROLINEA == b.ASD_NROLINEA && a.ASD_BAN_TIPOCONCTACTE == b.ASD_BAN_TIPOCONCTACTE &&
           a.ASD_BAN_CONCEPTOCTACTE == b.ASD_BAN_CONCEPTOCTACTE &&
           a.ASD_BAN_CLAVEMOVIMIENTO == b.ASD_BAN_CLAVEMOVIMIENTO &&
           a.ASD_BAN_DIVISMOVIMIENTO == b.ASD_BAN_DIVISMOVIMIENTO && a.ASD_BAN_DETALLE == b.ASD_BAN_DETALLE &&
           a.ASD_BAN_FECHAMOVIMIENTO == b.ASD_BAN_FECHAMOVIMIENTO &&
           a.ASD_BAN_FECHAVENCIMIENTO == b.ASD_BAN_FECHAVENCIMIENTO;
}

// Clears the texts only; the two bank dates are reset at the end of the expansion.
void vaciarBanco(RenglonAsiento& r) {
    r.ASD_BAN_TIPOCONCTACTE.clear();
    r.ASD_BAN_CONCEPTOCTACTE.clear();
    r.ASD_BAN_CLAVEMOVIMIENTO.clear();
    r.ASD_BAN_DIVISMOVIMIENTO.clear();
    r.ASD_BAN_DETALLE.clear();
}

// AcumularRenglonAsiento on a line of its own: the expansion hands over the lines it produced.
void acumular(std::uint8_t resume, RenglonAsiento renglon, std::vector<RenglonAsiento>& debe,
              std::vector<RenglonAsiento>& haber) {
    // A side other than "D" goes to the credits, which is also how the writer adds up.
    std::vector<RenglonAsiento>& lista = renglon.ASD_COLUMNA == "D" ? debe : haber;
    // Under other values of resume there is no search, and each line is kept as it came.
    if (resume == 1 || resume == 2)
        for (RenglonAsiento& r : lista)
            if (mismaClave(resume, r, renglon)) {
                // The first line absorbs the amounts and keeps its own reference and logical key:
                // 100 and 50 with the same key leave one line of 150.
                r.ASD_TOTAL = r.ASD_TOTAL + renglon.ASD_TOTAL;
                r.ASD_TOTALMONEDA = r.ASD_TOTALMONEDA + renglon.ASD_TOTALMONEDA;
                return;
            }
    // The account is settled by now, so the group and concept that may have led to it are reset.
    renglon.GrupoContable = 0;
    renglon.ConceptoContable = 0;
    lista.push_back(std::move(renglon));
}

// Percent of an amount, to 4 decimals half to even.
db::Currency porcentaje(db::Currency importe, const db::Value& pct) {
    // A null percentage gives the whole amount, as 100 would; 25 percent of 80 gives 20.
    if (pct.isNull()) return importe;
    double parte = importe.toDouble() * pct.toCurrency().toDouble() / 100.0;
    return db::Currency::fromDouble(db::roundHalfEven(parte, 4));
}

// The number is the date's digits followed by the sub-journal's, which makes it the same for each
// entry of that period. Date 20240315 with sub-journal 3 gives 202403153, and with 12 gives
// 2024031512, still within 32 bits. A three-digit sub-journal such as 123 gives 20240315123 and
// raises error 6 instead of wrapping round.
std::int32_t numeroResumen(const std::string& fecha, std::uint8_t subdiario) {
    std::string t = fecha + std::to_string(subdiario);
    long long n = std::stoll(t);
    if (n > 2147483647LL) throw config::ErrorEjecucion(6, "Desbordamiento");
    return static_cast<std::int32_t>(n);
}

// Day 5 prints as "5", without a leading zero.
std::string sinCeros(int n) {
    return std::to_string(n);
}

}  // namespace

// ---- parameters and small helpers

ParametrosContables ParametrosContables::desde(const db::RecordSet& p, const db::RecordSet* empresa) {
    // Starts from the struct's own defaults; a column that is missing or null leaves its default
    // in place.
    ParametrosContables r;
    // A missing column, a missing row and a null value all come out as null, so the readers below
    // have one case to test.
    auto valor = [&p](std::string_view columna) -> db::Value {
        return p.hasColumn(columna) && !p.eof() ? p[columna] : db::Value();
    };
    auto entero = [&](std::string_view columna, std::int16_t& destino) {
        db::Value v = valor(columna);
        if (!v.isNull()) destino = v.toInt16();
    };
    // Keeps null apart from an empty text, because EscribirAsiento chooses how to balance an entry
    // by whether the account is present.
    auto opcional = [&](std::string_view columna) -> std::optional<std::string> {
        db::Value v = valor(columna);
        if (v.isNull()) return std::nullopt;
        return v.toText();
    };
    // A real date column is brought to yyyymmdd text so that fechaVacia can parse it later; other
    // types keep their own text.
    if (auto v = valor("PAR_GEN_FECHASINI"); !v.isNull())
        r.PAR_GEN_FECHASINI = v.type() == db::Type::Date ? v.toDate().yyyymmdd() : v.toText();
    entero("PAR_GEN_MONEDAPESOS", r.PAR_GEN_MONEDAPESOS);
    entero("PAR_GEN_MONEDADOLARES", r.PAR_GEN_MONEDADOLARES);
    r.PAR_CTB_CUENTADIFERENCIA = opcional("PAR_CTB_CUENTADIFERENCIA");
    r.PAR_CTB_CUENTADIFERENCIABM = opcional("PAR_CTB_CUENTADIFERENCIABM");
    entero("PAR_CTB_REGENERADIARIO", r.PAR_CTB_REGENERADIARIO);
    entero("PAR_CTB_DIARIOMENSUAL", r.PAR_CTB_DIARIOMENSUAL);
    entero("PAR_ENT_CONTABILIDAD", r.PAR_ENT_CONTABILIDAD);
    entero("PAR_CTB_NUMERACIONDIARIO", r.PAR_CTB_NUMERACIONDIARIO);
    entero("PAR_CTB_NUMERACIONSUBDIARIO", r.PAR_CTB_NUMERACIONSUBDIARIO);
    if (auto v = valor("PAR_CTB_FINEJERCICIO"); !v.isNull()) r.PAR_CTB_FINEJERCICIO = v.toText();
    // The company row is optional: with a null pointer, no row or no value, the default branch
    // stays.
    if (empresa && empresa->hasColumn("EMP_CODSUCURSAL") && !empresa->eof() &&
        !(*empresa)["EMP_CODSUCURSAL"].isNull())
        r.EMP_CODSUCURSAL = (*empresa)["EMP_CODSUCURSAL"].toInt16();
    return r;
}

// The date that stands for "none" in the stored rows. It is written when an entry is re-enabled
// and compared when its deletion date is read, so both must come from here. A parameter that does
// not parse gives 01/01/1900.
db::DateTime ParametrosContables::fechaVacia() const {
    auto d = db::DateTime::parse(PAR_GEN_FECHASINI);
    return d ? *d : db::DateTime::date(1900, 1, 1);
}

bool ModeloSinResumen(std::string_view docContable) {
    for (std::string_view m : kModelosSinResumen)
        if (m == docContable) return true;
    return false;
}

// Fixed widths keep the keys distinct: branch 3 with number 45 gives "000030000000045", while
// without padding branch 1 with 23 and branch 12 with 3 would both read "123".
std::string ClaveBloqueoAsiento(std::int16_t sucursal, std::int32_t numero) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%05d%010d", static_cast<int>(sucursal), static_cast<int>(numero));
    return buf;
}

// Each write needs an open save connection; a session without one raises here instead of
// dereferencing null.
db::Connection& LAPL_NORAX::graba() {
    if (!s_.Graba_conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Graba_conexion");
    return *s_.Graba_conexion;
}

// A procedure reports failure by a non-zero return value, which becomes an exception with that
// number and the procedure's name. A null return value counts as success.
void LAPL_NORAX::retorno(const db::CallResult& r, std::string_view procedimiento) {
    std::int32_t n = r.returnValue.isNull() ? 0 : r.returnValue.toInt32();
    if (n != 0) throw config::ErrorEjecucion(n, std::string(procedimiento));
}

bool LAPL_NORAX::GeneraAsientosSucursal(std::int16_t sucursal) {
    return business::GeneraAsientosSucursal(graba(), sucursal);
}

// The value 2 turns automatic entries off for a branch. A branch with no row, or with a null
// there, generates them.
bool GeneraAsientosSucursal(db::Connection& conexion, std::int16_t sucursal) {
    db::Value v = conexion.scalar("SELECT SUC_ASIENTOSMANUALES FROM IESUCURSALES WHERE SUC_CODIGO = ?",
                                  {db::Value(sucursal)});
    return v.isNull() || v.toInt32() != 2;
}

// The three conditions must hold together: the entry belongs to a sub-journal, its document is not
// in the excluded list and the parameter asks for summaries to be kept current.
bool LAPL_NORAX::conResumen(std::uint8_t subdiario, const std::string& docContable) const {
    return subdiario != 0 && !ModeloSinResumen(docContable) && par_.PAR_CTB_REGENERADIARIO == 1;
}

// ---- locks

void LAPL_NORAX::bloquearAsiento(std::int16_t sucursal, std::int32_t numero, std::string_view tarea,
                                 std::chrono::seconds espera, bool retener) {
    // Retries until the row lock is granted and raises kErrorBloqueoAsiento when it has to give
    // up. With retener inside a transaction, the lock normally stays until the commit; otherwise
    // the caller has to release it, as liberarResumen does.
    db::Connection& g = graba();
    std::string clave = ClaveBloqueoAsiento(sucursal, numero);
    auto& retenidos = bloqueosRetenidos();
    // Asking again for a key this save already holds would mean waiting for itself until the time
    // runs out.
    if (g.inTransaction() && retenidos[&g].count(clave)) return;
    auto inicio = std::chrono::steady_clock::now();
    // Counts consecutive refusals without a holder. One is tolerated, because the holder may
    // release the lock between the refusal and the query; finding a holder resets the count.
    int libreSinTomar = 0;
    for (;;) {
        if (data::IEBloquearReg(s_, data::kBaseDeDatos, kTablaAsientos, clave, tarea, PausaReintento)) break;
        // Refused twice while nobody holds it: the check itself fails (its box was shown), so give up.
        std::string usuario, tareaActual;
        if (data::IEConsultarBloqueoReg(s_, data::kBaseDeDatos, kTablaAsientos, clave, usuario, tareaActual))
            libreSinTomar = 0;
        else if (++libreSinTomar == 2)
            throw config::ErrorEjecucion(kErrorBloqueoAsiento, clave);
        // Inside a SQLite save nobody can release the lock while we wait: give up at once.
        if (data::RetieneEscrituraSqlite(g) || std::chrono::steady_clock::now() - inicio > espera)
            throw config::ErrorEjecucion(kErrorBloqueoAsiento, clave);
    }
    // On SQLite the save's write lock already keeps the others out until the commit, and a lock row
    // released after the commit would refuse the next station's save.
    if (!retener || !g.inTransaction() || &g.lockConnection() == &g) return;
    // Noted only after the lock was granted, so a failed attempt leaves no key that a later call
    // would take for a held one.
    retenidos[&g].insert(clave);
    // Both endings of the transaction clear the connection's whole set, whichever key registered
    // the callback.
    auto olvidar = [&g] { bloqueosRetenidos().erase(&g); };
    g.onRollback(olvidar);
    // Released only once the save is committed: until then another station must not read the rows.
    data::Session* s = &s_;
    // The callback has its own copy of clave, since the first callback to run erases the set for
    // the others as well. It keeps a pointer to the session, which must therefore still exist when
    // the save commits.
    g.onCommit([s, clave, olvidar] {
        olvidar();
        data::IEDesbloquearReg(*s, data::kBaseDeDatos, kTablaAsientos, clave);
    });
}

// Finds the key from the header that ActualizarAsientoResumen filled in, so it must get that same
// header. Outside a transaction, the lock is released at once.
void LAPL_NORAX::liberarResumen(const CabeceraAsiento& resumen) {
    db::Connection& g = graba();
    std::string clave = ClaveBloqueoAsiento(resumen.ASE_SUCURSAL, resumen.ASE_NUMEROASIENTOINT);
    // A lock of the open save is released by its commit (or its rollback).
    if (g.inTransaction() && bloqueosRetenidos()[&g].count(clave)) return;
    data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaAsientos, clave);
}

// ---- generation

bool LAPL_NORAX::GenerarAsiento(CabeceraAsiento& cabecera, std::vector<RenglonAsiento>& renglones) {
    // A branch that does not generate entries counts as success, with nothing written.
    if (!GeneraAsientosSucursal(cabecera.ASE_SUCURSAL)) return true;
    std::vector<RenglonAsiento> expandidos;
    std::uint8_t subdiario = 0;
    ExpandirModeloAsiento(cabecera, renglones, expandidos, subdiario);
    // Lines can vanish in the expansion, through netting or because the model gives them no
    // account; an entry left with none is refused.
    if (expandidos.empty()) throw config::ErrorEjecucion(kErrorAsiento, "GenerarAsiento");
    // Decided once and used twice, so that a summary taken out of the table below is also the one
    // written back.
    bool resumir = conResumen(subdiario, cabecera.ASE_DOCCONTABLE);
    CabeceraAsiento resumen;
    std::vector<RenglonAsiento> renglonesResumen;
    // Comes before EscribirAsiento, which may raise a line or append a balancing one in the same
    // vector: the summary receives the lines as the model produced them.
    if (resumir) ActualizarAsientoResumen(cabecera, expandidos, subdiario, "A", resumen, renglonesResumen);
    if (!EscribirAsiento(cabecera, expandidos, subdiario, "A"))
        throw config::ErrorEjecucion(kErrorAsiento, "GenerarAsiento");
    if (resumir) {
        // The summary's stored rows were deleted above, so this step puts them back with the new
        // lines included.
        GrabarAsientoResumen(resumen, renglonesResumen);
        liberarResumen(resumen);
    }
    return true;
}

// Fills the second currency of each line. Mode "2" converts the total to dollars through the
// function in the parameters; other modes repeat the peso total at rate 1. ASD_TOTAL itself is not
// changed.
bool LAPL_NORAX::AsignarMonedaRenglones(const std::string& modo, const std::string& tipo,
                                        const std::string& codigo, const db::DateTime& fecha,
                                        std::int16_t moneda, db::Currency cambio,
                                        std::vector<RenglonAsiento>& renglones) {
    for (RenglonAsiento& r : renglones) {
        if (modo != "2") {
            r.ASD_CODIGOMONEDA = par_.PAR_GEN_MONEDAPESOS;
            r.ASD_TOTALMONEDA = r.ASD_TOTAL;
            // kScale units make one whole, so this is a rate of exactly 1.
            r.ASD_CAMBIOMONEDA = db::Currency::fromUnits(db::Currency::kScale);
            continue;
        }
        // Tested inside the loop, so the converter is required only when there is a line to
        // convert.
        if (!par_.CalcularImporteEnDolares)
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "CalcularImporteEnDolares");
        db::Currency cambioDolar, importe;
        // The rate and the amount come back through the last two arguments.
        par_.CalcularImporteEnDolares(tipo, codigo, moneda, cambio, r.ASD_TOTAL, fecha, cambioDolar, importe);
        r.ASD_CODIGOMONEDA = par_.PAR_GEN_MONEDADOLARES;
        r.ASD_TOTALMONEDA = importe;
        r.ASD_CAMBIOMONEDA = cambioDolar;
    }
    return true;
}

// ---- model expansion

std::vector<RenglonModeloAsiento> LAPL_NORAX::leerModelo(std::int16_t sucursal, const std::string& codigo) {
    // The order matters, because the expansion takes the first model line that matches. With the
    // same logical key on both sides, "D" is found before "H" when the entry line names no side.
    db::RecordSet rs = graba().query(
        "SELECT CTM_COLUMNA, CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, "
        "CTM_CUENTAFISICA, CTM_COLUMNASUBDIARIOIVA FROM IECTBDOCCONTABLESMOD WHERE CTM_SUCURSAL = ? AND "
        "CTM_CODIGO = ? ORDER BY CTM_COLUMNA, CTM_NROSECUENCIA",
        {db::Value(sucursal), db::Value(codigo)});
    std::vector<RenglonModeloAsiento> modelo;
    for (; !rs.eof(); rs.moveNext()) {
        RenglonModeloAsiento m;
        m.CTM_COLUMNA = rs["CTM_COLUMNA"].toText();
        m.CTM_CLAVELOGICA = rs["CTM_CLAVELOGICA"].toText();
        // A null entry type becomes 0, the type that tries several sources for the account.
        m.CTM_TIPOENTRADA = rs["CTM_TIPOENTRADA"].isNull() ? 0 : rs["CTM_TIPOENTRADA"].toByte();
        m.CTM_GRUPOCONTABLE = rs["CTM_GRUPOCONTABLE"].isNull() ? 0 : rs["CTM_GRUPOCONTABLE"].toInt16();
        // A null concept becomes 0, which the expansion reads as "no concept", since it asks for 1
        // or more.
        m.CTM_CONCONTABLE = rs["CTM_CONCONTABLE"].toInt32Or(0);
        m.CTM_CUENTAFISICA = rs["CTM_CUENTAFISICA"].toText();
        m.CTM_COLUMNASUBDIARIOIVA = rs["CTM_COLUMNASUBDIARIOIVA"].toText();
        modelo.push_back(std::move(m));
    }
    return modelo;
}

// Turns one line into one line for each account of the concept, sharing both amounts by
// percentage: 100 over accounts with 60 and 40 gives 60 and 40. Each part is rounded on its own,
// so the parts may differ slightly from the whole, and EscribirAsiento settles such a difference.
// A concept without accounts adds nothing to salida.
void LAPL_NORAX::dividirConcepto(std::int16_t sucursal, std::int16_t grupo, std::int32_t concepto,
                                 const RenglonAsiento& renglon, std::vector<RenglonAsiento>& salida) {
    db::RecordSet rs = graba().query(
        "SELECT CCC_CUENTAFISICA, CCC_PORCENTAJE FROM IECONCONTABLESCTAS WHERE CCC_SUCURSAL = ? AND "
        "CCC_GRUPOCONTABLE = ? AND CCC_CODIGO = ?",
        {db::Value(sucursal), db::Value(grupo), db::Value(concepto)});
    for (; !rs.eof(); rs.moveNext()) {
        // One account missing stops the whole entry; skipping the row would lose its share of the
        // amount.
        if (rs["CCC_CUENTAFISICA"].isNull())
            throw config::ErrorEjecucion(kErrorConceptoSinCuenta, "ExpandirModeloAsiento");
        // The copy carries over the side, currency, rate and bank data; only the account and the
        // amounts differ.
        RenglonAsiento parte = renglon;
        parte.ASD_CUENTAFISICA = rs["CCC_CUENTAFISICA"].toText();
        parte.ASD_TOTAL = porcentaje(renglon.ASD_TOTAL, rs["CCC_PORCENTAJE"]);
        parte.ASD_TOTALMONEDA = porcentaje(renglon.ASD_TOTALMONEDA, rs["CCC_PORCENTAJE"]);
        salida.push_back(std::move(parte));
    }
}

// Recognises the lines that EscribirAsiento adds to close a difference: no logical key, and one of
// the two difference accounts. They have no model line, so without this test a stored entry that
// contains one could not be expanded again.
bool LAPL_NORAX::esRenglonBalanceo(const RenglonAsiento& r) const {
    if (!r.ASD_CLAVELOGICAMODELO.empty()) return false;
    if (par_.PAR_CTB_CUENTADIFERENCIA && !par_.PAR_CTB_CUENTADIFERENCIA->empty() &&
        r.ASD_CUENTAFISICA == *par_.PAR_CTB_CUENTADIFERENCIA)
        return true;
    // The foreign-currency difference account counts only while entries are kept in two
    // currencies, which is when the writer uses it.
    return s_.GLO_MonedaAsientos == "2" && par_.PAR_CTB_CUENTADIFERENCIABM &&
           !par_.PAR_CTB_CUENTADIFERENCIABM->empty() &&
           r.ASD_CUENTAFISICA == *par_.PAR_CTB_CUENTADIFERENCIABM;
}

// Works in three steps: finds the account or accounts of each line, merges lines with the same key
// on each side, and nets equal keys between the sides. It edits entrada as it goes, filling in
// empty sides and turning negative amounts positive, so the caller's lines differ afterwards.
// subdiario is returned from the accounting document, not taken from the caller.
void LAPL_NORAX::ExpandirModeloAsiento(const CabeceraAsiento& cabecera, std::vector<RenglonAsiento>& entrada,
                                       std::vector<RenglonAsiento>& expandidos, std::uint8_t& subdiario) {
    const std::int16_t sucursal = cabecera.ASE_SUCURSAL;
    db::RecordSet doc = graba().query(
        "SELECT CTD_SUBDIARIO, CTD_RESUMECUENTAS FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = ? AND "
        "CTD_DOCCONTABLE = ?",
        {db::Value(sucursal), db::Value(cabecera.ASE_DOCCONTABLE)});
    // Without the sub-journal or the merging rule the lines cannot be handled, so a null in either
    // is as fatal as a missing document.
    if (doc.eof() || doc["CTD_SUBDIARIO"].isNull() || doc["CTD_RESUMECUENTAS"].isNull())
        throw config::ErrorEjecucion(kErrorDocContable, "ExpandirModeloAsiento");
    subdiario = doc["CTD_SUBDIARIO"].toByte();
    // 1 merges lines whose full key agrees, 2 merges by account and currency and drops the bank
    // data, and other values leave the lines as they are.
    const std::uint8_t resume = doc["CTD_RESUMECUENTAS"].toByte();
    std::vector<RenglonModeloAsiento> modelo = leerModelo(sucursal, cabecera.ASE_DOCCONTABLE);
    if (modelo.empty()) throw config::ErrorEjecucion(kErrorModeloSinRenglones, "ExpandirModeloAsiento");

    std::vector<RenglonAsiento> debe, haber, producidos;
    for (RenglonAsiento& r : entrada) {
        producidos.clear();
        // Points into modelo, which is not changed while the loop runs, so the pointer stays
        // valid.
        const RenglonModeloAsiento* m = nullptr;
        for (const RenglonModeloAsiento& candidato : modelo)
            if (candidato.CTM_CLAVELOGICA == r.ASD_CLAVELOGICAMODELO &&
                (r.ASD_COLUMNA.empty() || candidato.CTM_COLUMNA == r.ASD_COLUMNA)) {
                m = &candidato;
                break;
            }
        // A line without a model is an error unless it is a balancing line, which passes as it is,
        // with neither its side nor its sign adjusted.
        if (!m) {
            if (!esRenglonBalanceo(r))
                throw config::ErrorEjecucion(kErrorRenglonSinModelo, "ExpandirModeloAsiento");
            RenglonAsiento propio = r;
            propio.ColumnaSubdiarioIva.clear();
            producidos.push_back(std::move(propio));
        } else {
            if (r.ASD_COLUMNA.empty()) r.ASD_COLUMNA = m->CTM_COLUMNA;
            // A negative line is the positive line on the other side, once, whichever amount is negative.
            if (r.ASD_TOTAL < db::Currency{} || r.ASD_TOTALMONEDA < db::Currency{}) {
                // A debit of -100 becomes a credit of 100. m is not looked up again, so the
                // account still comes from the model line of the original side.
                r.ASD_COLUMNA = otraColumna(r.ASD_COLUMNA);
                if (r.ASD_TOTAL < db::Currency{}) r.ASD_TOTAL = db::Currency{} - r.ASD_TOTAL;
                if (r.ASD_TOTALMONEDA < db::Currency{})
                    r.ASD_TOTALMONEDA = db::Currency{} - r.ASD_TOTALMONEDA;
            }
            // Copied after the side and the sign are settled, so the produced lines inherit both.
            RenglonAsiento base = r;
            base.ColumnaSubdiarioIva = m->CTM_COLUMNASUBDIARIOIVA;
            // A line goes to one account at most once: the line itself is what it produces.
            auto enCuenta = [&](const std::string& cuenta) {
                base.ASD_CUENTAFISICA = cuenta;
                producidos.push_back(std::move(base));
            };
            // The entry type says who decides the account: the line first, the model's concept, or
            // the model's fixed account.
            switch (m->CTM_TIPOENTRADA) {
                // Tries four sources and stops at the first that applies: the line's account, the
                // line's concept, the model's account, the model's concept. A line with account X
                // therefore goes to X even when the model names account Y. If none applies, the
                // line produces nothing.
                case 0:
                    if (!r.ASD_CUENTAFISICA.empty())
                        enCuenta(r.ASD_CUENTAFISICA);
                    else if (r.GrupoContable >= 0 && r.ConceptoContable >= 1)
                        dividirConcepto(sucursal, r.GrupoContable, r.ConceptoContable, base, producidos);
                    else if (!m->CTM_CUENTAFISICA.empty())
                        enCuenta(m->CTM_CUENTAFISICA);
                    else if (m->CTM_GRUPOCONTABLE >= 0 && m->CTM_CONCONTABLE >= 1)
                        dividirConcepto(sucursal, m->CTM_GRUPOCONTABLE, m->CTM_CONCONTABLE, base, producidos);
                    break;
                // The model's concept decides, and an account or concept on the line itself is
                // ignored.
                case 1:
                    dividirConcepto(sucursal, m->CTM_GRUPOCONTABLE, m->CTM_CONCONTABLE, base, producidos);
                    break;
                // The model's fixed account replaces whatever account the line brought.
                case 2:
                    enCuenta(m->CTM_CUENTAFISICA);
                    break;
                default:
                    break;
            }
        }
        // The lines are moved out, which is fine because producidos is cleared at the start of the
        // next round.
        for (RenglonAsiento& p : producidos) acumular(resume, std::move(p), debe, haber);
    }

    // Nets an account that stands on both sides: a debit of 150 and a credit of 100 with the same
    // key leave a debit of 50, provided another credit remains.
    if (resume == 1 || resume == 2) {
        // Count the lines still alive on each side, so that netting never takes a side's last one.
        // With a single debit and a single credit on the same key, both stay in full.
        std::size_t quedanDebe = debe.size(), quedanHaber = haber.size();
        for (RenglonAsiento& d : debe) {
            for (RenglonAsiento& h : haber) {
                if (!mismaClave(resume, d, h)) continue;
                // Equal amounts match neither branch and both lines stay. Taking the only entry
                // out of a summary thus leaves its lines and their opposites instead of an empty
                // entry.
                if (h.ASD_TOTAL < d.ASD_TOTAL && quedanHaber > 1) {
                    d.ASD_TOTAL = d.ASD_TOTAL - h.ASD_TOTAL;
                    d.ASD_TOTALMONEDA = d.ASD_TOTALMONEDA - h.ASD_TOTALMONEDA;
                    // Zeroed, not erased: erasing would invalidate the references and iterators of
                    // the two loops. The final pass drops the line.
                    h.ASD_TOTAL = h.ASD_TOTALMONEDA = db::Currency{};
                    --quedanHaber;
                    if (resume == 2) vaciarBanco(d);
                } else if (d.ASD_TOTAL < h.ASD_TOTAL && quedanDebe > 1) {
                    h.ASD_TOTAL = h.ASD_TOTAL - d.ASD_TOTAL;
                    h.ASD_TOTALMONEDA = h.ASD_TOTALMONEDA - d.ASD_TOTALMONEDA;
                    d.ASD_TOTAL = d.ASD_TOTALMONEDA = db::Currency{};
                    --quedanDebe;
                    if (resume == 2) vaciarBanco(h);
                }
                // Stops at the first match, since acumular has left at most one line for each key
                // on a side.
                break;
            }
        }
    }

    expandidos.clear();
    expandidos.reserve(debe.size() + haber.size());
    // Debits go before credits, and this order becomes the sequence number when the lines are
    // written.
    for (auto* lista : {&debe, &haber})
        for (RenglonAsiento& r : *lista) {
            // Drops the netted lines and also those that came in with a zero total, even when
            // their foreign amount is not zero. Without merging, zero lines are kept.
            if ((resume == 1 || resume == 2) && r.ASD_TOTAL == db::Currency{}) continue;
            if (resume == 2) {
                // A merged line stands for several movements, so the bank data of one of them
                // would mislead. The unset dates are later written as the zero date.
                vaciarBanco(r);
                r.ASD_BAN_FECHAMOVIMIENTO = r.ASD_BAN_FECHAVENCIMIENTO = db::DateTime{};
            }
            expandidos.push_back(std::move(r));
        }
}

void LAPL_NORAX::AcumularRenglonAsiento(std::uint8_t resume, const RenglonAsiento& renglon,
                                        std::vector<RenglonAsiento>& debe,
                                        std::vector<RenglonAsiento>& haber) {
    acumular(resume, renglon, debe, haber);
}

// A missing model line, a null in either column and a failed read all answer 0 with an empty
// cuenta. Because 0 is also an entry type, the result alone does not show which case occurred.
std::uint8_t LAPL_NORAX::ObtenerTipoEntradaModelo(std::int16_t sucursal, const std::string& codigo,
                                                  const std::string& columna, const std::string& claveLogica,
                                                  std::string& cuenta) {
    cuenta.clear();
    try {
        db::RecordSet rs = graba().query(
            "SELECT CTM_TIPOENTRADA, CTM_CUENTAFISICA FROM IECTBDOCCONTABLESMOD WHERE CTM_SUCURSAL = ? AND "
            "CTM_CODIGO = ? AND CTM_COLUMNA = ? AND CTM_CLAVELOGICA = ?",
            {db::Value(sucursal), db::Value(codigo), db::Value(columna), db::Value(claveLogica)});
        if (rs.eof() || rs["CTM_TIPOENTRADA"].isNull() || rs["CTM_CUENTAFISICA"].isNull()) return 0;
        cuenta = rs["CTM_CUENTAFISICA"].toText();
        return rs["CTM_TIPOENTRADA"].toByte();
    } catch (const std::exception&) {
        cuenta.clear();
        return 0;
    }
}

// ---- writer

void LAPL_NORAX::RechazarDesbalance(const std::vector<RenglonAsiento>& renglones) const {
    // Runs after the balancing, so it catches what that could not close, such as an entry with no
    // line at all on the short side. Peso totals must agree; foreign totals must agree only when
    // entries are kept in two currencies and at least one line is in dollars.
    db::Currency debe, haber, debeM, haberM;
    bool dolares = false;
    for (const RenglonAsiento& r : renglones) {
        const bool esDebe = r.ASD_COLUMNA == "D";
        (esDebe ? debe : haber) = (esDebe ? debe : haber) + r.ASD_TOTAL;
        (esDebe ? debeM : haberM) = (esDebe ? debeM : haberM) + r.ASD_TOTALMONEDA;
        dolares = dolares || r.ASD_CODIGOMONEDA == par_.PAR_GEN_MONEDADOLARES;
    }
    const bool enMoneda = s_.GLO_MonedaAsientos == "2" && dolares && debeM != haberM;
    if (debe == haber && !enMoneda) return;
    // The message shows the foreign totals when those differ, and the peso totals otherwise.
    const db::Currency d = enMoneda ? debeM : debe, h = enMoneda ? haberM : haber;
    throw config::ErrorEjecucion(kErrorAsiento, std::string(kMensajeDesbalance) + " (Debe " + d.toString() +
                                                    ", Haber " + h.toString() + ")");
}

// Balances the entry in pesos, then in the second currency, refuses what still differs, and writes
// the header followed by its lines. It changes its arguments: the header gets its amount, and
// renglones may get a raised line or up to two new ones. Failures are raised, so the only value
// returned is true.
bool LAPL_NORAX::EscribirAsiento(CabeceraAsiento& c, std::vector<RenglonAsiento>& renglones,
                                 std::uint8_t subdiario, const std::string& operacion) {
    const db::Currency cero{};
    const db::Currency uno = db::Currency::fromUnits(db::Currency::kScale);
    // Leaves the logical key empty on purpose of recognition: esRenglonBalanceo identifies the
    // line by that when the entry is read and expanded again.
    auto balanceo = [&](const std::string& columna, const std::string& cuenta) {
        RenglonAsiento r;
        r.ASD_COLUMNA = columna;
        r.ASD_CUENTAFISICA = cuenta;
        r.ASD_SUCURSAL = c.ASE_SUCURSAL;
        r.ASD_CARATULA = c.ASE_CARATULA;
        r.ASD_NROIMPUTACION = c.ASE_NROIMPUTACION;
        r.ASD_BAN_FECHAMOVIMIENTO = r.ASD_BAN_FECHAVENCIMIENTO = par_.fechaVacia();
        return r;
    };
    // Returns null when the side has no line; the gap then stays open.
    auto primeroDe = [&](const std::string& columna) -> RenglonAsiento* {
        for (RenglonAsiento& r : renglones)
            if ((columna == "D") == (r.ASD_COLUMNA == "D")) return &r;
        return nullptr;
    };

    db::Currency debe, haber;
    bool dolares = false;
    for (const RenglonAsiento& r : renglones) {
        (r.ASD_COLUMNA == "D" ? debe : haber) = (r.ASD_COLUMNA == "D" ? debe : haber) + r.ASD_TOTAL;
        dolares = dolares || r.ASD_CODIGOMONEDA == par_.PAR_GEN_MONEDADOLARES;
    }
    // The larger side is the total both sides will have once the gap is closed.
    c.ASE_IMPORTE = debe < haber ? haber : debe;
    if (debe != haber) {
        // With debits of 100 and credits of 99.99 the short side is "H" and the gap 0.01.
        std::string corto = haber < debe ? "H" : "D";
        db::Currency falta = haber < debe ? debe - haber : haber - debe;
        // Without a difference account the gap goes onto the first line of the short side; with
        // one, it gets a line of its own, so the original lines keep their amounts.
        if (!par_.PAR_CTB_CUENTADIFERENCIA) {
            if (RenglonAsiento* r = primeroDe(corto)) r->ASD_TOTAL = r->ASD_TOTAL + falta;
        } else {
            RenglonAsiento r = balanceo(corto, *par_.PAR_CTB_CUENTADIFERENCIA);
            r.ASD_TOTAL = falta;
            // In a peso entry the balancing line repeats its total at rate 1, like the other peso
            // lines. Only an entry with dollar lines needs the conversion.
            if (s_.GLO_MonedaAsientos != "2" || !dolares) {
                r.ASD_CODIGOMONEDA = par_.PAR_GEN_MONEDAPESOS;
                r.ASD_TOTALMONEDA = falta;
                r.ASD_CAMBIOMONEDA = uno;
            } else {
                if (!par_.CalcularImporteEnDolares)
                    throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                                 "CalcularImporteEnDolares");
                // The gap is a peso amount, so it is converted from pesos at rate 1. The dollar
                // rate and amount are written straight into the new line.
                par_.CalcularImporteEnDolares(c.ASE_TIPOCONCTACTE, c.ASE_CONCEPTOCTACTE,
                                              par_.PAR_GEN_MONEDAPESOS, uno, falta, c.ASE_FECHA,
                                              r.ASD_CAMBIOMONEDA, r.ASD_TOTALMONEDA);
                r.ASD_CODIGOMONEDA = par_.PAR_GEN_MONEDADOLARES;
            }
            renglones.push_back(std::move(r));
        }
    }
    if (s_.GLO_MonedaAsientos == "2") {
        // Added up afresh, because the peso step may just have appended a line with a foreign
        // amount of its own.
        db::Currency debeM, haberM;
        bool hayDolares = false;
        for (const RenglonAsiento& r : renglones) {
            (r.ASD_COLUMNA == "D" ? debeM : haberM) =
                (r.ASD_COLUMNA == "D" ? debeM : haberM) + r.ASD_TOTALMONEDA;
            hayDolares = hayDolares || r.ASD_CODIGOMONEDA == par_.PAR_GEN_MONEDADOLARES;
        }
        // An entry with no dollar line is not balanced a second time.
        if (hayDolares && debeM != haberM) {
            std::string corto = haberM < debeM ? "H" : "D";
            db::Currency falta = haberM < debeM ? debeM - haberM : haberM - debeM;
            if (!par_.PAR_CTB_CUENTADIFERENCIABM) {
                if (RenglonAsiento* r = primeroDe(corto)) r->ASD_TOTALMONEDA = r->ASD_TOTALMONEDA + falta;
            } else {
                RenglonAsiento r = balanceo(corto, *par_.PAR_CTB_CUENTADIFERENCIABM);
                r.ASD_CODIGOMONEDA = par_.PAR_GEN_MONEDADOLARES;
                r.ASD_TOTALMONEDA = falta;
                // A zero total leaves the peso balance reached above untouched; this line corrects
                // the foreign amounts only.
                r.ASD_CAMBIOMONEDA = cero;
                r.ASD_TOTAL = cero;
                renglones.push_back(std::move(r));
            }
        }
    }

    // A summary entry sums what was posted before: its stored lines are not this save's to refuse.
    if (c.ASE_DOCCONTABLE != kModeloResumen) RechazarDesbalance(renglones);

    db::Connection& g = graba();
    const db::Catalogue& cat = *s_.Catalogo;
    const db::Value op(operacion), uen(s_.GLO_CodigoUEN);
    // The arguments are matched by position, so their order must follow the procedure's definition
    // in the catalogue. The header goes before the detail lines.
    retorno(cat.call(g, "Alta_Asientos",
                     {db::Value(c.ASE_NUMEROASIENTOINT),
                      db::Value(fechaTexto(c.ASE_FECHA)),
                      db::Value("0"),
                      db::Value(c.ASE_SUCURSAL),
                      db::Value(c.ASE_CARATULA),
                      db::Value(c.ASE_NROIMPUTACION),
                      db::Value(c.ASE_TIPOENTIDAD),
                      textoONulo(c.ASE_CODIGOENTIDAD),
                      textoONulo(c.ASE_TIPOCONCTACTE),
                      textoONulo(c.ASE_CONCEPTOCTACTE),
                      textoONulo(c.ASE_CLAVEMOVIMIENTO),
                      textoONulo(c.ASE_DOCCONTABLE),
                      textoONulo(c.ASE_REFERENCIA),
                      db::Value(c.ASE_IMPORTE),
                      db::Value("0"),
                      db::Value(std::int16_t{c.ASE_TIPOASIENTO}),
                      db::Value(std::int16_t{subdiario}),
                      db::Value(fechaTexto(c.ASE_FECHACARGA)),
                      db::Value(par_.fechaVacia().ddmmyyyy()),
                      db::Value(std::int16_t{c.ASE_CLASEMOV}),
                      textoONulo(c.ASE_ANIOMESIVA),
                      op,
                      uen,
                      textoONulo(c.ASE_IVACOMPROBANTE),
                      textoONulo(c.ASE_IVARAZONSOCIAL),
                      textoONulo(c.ASE_IVACUIT)}),
            "Alta_Asientos");
    // One row of arguments for every line, found and lent to the procedure line after line: what the
    // entry gives each line is put once, a line puts only its own values, and a date's text is made only
    // when the date differs from the line before's.
    const db::Procedure& detalle = cat.require("Alta_DetalleAsientos");
    std::vector<db::Value> linea(23);
    // Slots 0, 21 and 22 hold for the whole entry; the loop fills 1 to 20 and must leave no slot
    // with a value from the line before.
    linea[0] = db::Value(c.ASE_NUMEROASIENTOINT);
    linea[21] = op;
    linea[22] = uen;
    struct FechaPuesta {
        db::DateTime fecha;
        bool puesta = false;
        void poner(db::Value& destino, const db::DateTime& d) {
            // puesta makes the first call write even when the date equals a default DateTime;
            // otherwise the slot would stay null.
            if (puesta && fecha == d) return;
            destino = db::Value(fechaTexto(d));
            fecha = d;
            puesta = true;
        }
    } movimiento, vencimiento;
    std::int32_t secuencia = 0;
    for (const RenglonAsiento& r : renglones) {
        linea[1] = textoONulo(r.ASD_COLUMNA);
        // Lines are numbered from 1 in the order of the vector, and LeerAsiento reads them back by
        // sequence number.
        linea[2] = db::Value(++secuencia);
        linea[3] = textoONulo(r.ASD_CUENTAFISICA);
        linea[4] = textoONulo(r.ASD_CLAVELOGICAMODELO);
        linea[5] = textoONulo(r.ASD_REFERENCIA);
        linea[6] = db::Value(r.ASD_CODIGOMONEDA);
        linea[7] = db::Value(r.ASD_TOTALMONEDA);
        linea[8] = db::Value(r.ASD_CAMBIOMONEDA);
        linea[9] = db::Value(r.ASD_TOTAL);
        linea[10] = db::Value(r.ASD_SUCURSAL);
        linea[11] = db::Value(r.ASD_CARATULA);
        linea[12] = db::Value(r.ASD_NROIMPUTACION);
        linea[13] = db::Value(r.ASD_NROLINEA);
        linea[14] = textoONulo(r.ASD_BAN_TIPOCONCTACTE);
        linea[15] = textoONulo(r.ASD_BAN_CONCEPTOCTACTE);
        linea[16] = textoONulo(r.ASD_BAN_CLAVEMOVIMIENTO);
        linea[17] = textoONulo(r.ASD_BAN_DIVISMOVIMIENTO);
        linea[18] = textoONulo(r.ASD_BAN_DETALLE);
        movimiento.poner(linea[19], r.ASD_BAN_FECHAMOVIMIENTO);
        vencimiento.poner(linea[20], r.ASD_BAN_FECHAVENCIMIENTO);
        retorno(cat.callLent(g, detalle, linea), "Alta_DetalleAsientos");
    }
    return true;
}

// ---- summary entry

void LAPL_NORAX::ActualizarAsientoResumen(const CabeceraAsiento& entrada,
                                          const std::vector<RenglonAsiento>& renglones,
                                          std::uint8_t subdiario, const std::string& operacion,
                                          CabeceraAsiento& resumen,
                                          std::vector<RenglonAsiento>& renglonesResumen) {
    // The summary belongs to the company's own branch, so entries of different branches with the
    // same date and sub-journal share one.
    const std::int16_t j = par_.EMP_CODSUCURSAL;
    const db::DateTime& f = entrada.ASE_FECHA;
    // A daily summary keeps the entry's date. A monthly one moves to the last day, so that the
    // entries of a month arrive at the same number: 15/03/2024 gives 20240315 and the text
    // "15/3/2024" daily, or 20240331 and "03/2024" monthly.
    db::DateTime periodo = f.dateOnly();
    std::string textoPeriodo;
    if (par_.PAR_CTB_DIARIOMENSUAL == 0) {
        textoPeriodo = sinCeros(f.day) + "/" + sinCeros(f.month) + "/" + sinCeros(f.year);
    } else {
        periodo.day = std::stoi(UltimoDiaMes(f.yyyymmdd()));
        char mes[8];
        std::snprintf(mes, sizeof mes, "%02d", f.month);
        textoPeriodo = std::string(mes) + "/" + sinCeros(f.year);
    }
    // This number is both the summary's key in the table and part of its lock key, so it has to be
    // known before the lock is taken.
    const std::int32_t numero = numeroResumen(periodo.yyyymmdd(), subdiario);
    std::string denominacion =
        graba()
            .scalar("SELECT TSD_DENOMINACION FROM IECTBTIPOSUBDIARIOS WHERE TSD_CODIGOSUBDIARIO = ?",
                    {db::Value(std::int16_t{subdiario})})
            .toText();

    // The lock comes before the read: what is read must be what no other station is rewriting.
    bloquearAsiento(j, numero, kTareaResumen, EsperaBloqueoResumen);

    renglonesResumen.clear();
    // Reset in case the caller's header holds older values; the branches below fill only part of
    // it.
    resumen = CabeceraAsiento{};
    resumen.ASE_SUCURSAL = j;
    db::RecordSet rs = graba().query(
        "SELECT ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, ASE_DOCCONTABLE, ASE_REFERENCIA, "
        "ASE_IMPORTE, ASE_TIPOASIENTO, ASE_FECHACARGA FROM IECTBASIENTO WHERE ASE_SUCURSAL = ? AND "
        "ASE_NUMEROASIENTOINT = ?",
        {db::Value(j), db::Value(numero)});
    // The first entry of the period starts the summary, and there are neither lines to read nor
    // rows to delete.
    if (rs.eof()) {
        resumen.ASE_NUMEROASIENTOINT = numero;
        resumen.ASE_FECHA = periodo;
        resumen.ASE_DOCCONTABLE = kModeloResumen;
        resumen.ASE_REFERENCIA = "Resumen (A)-" + denominacion + ": " + textoPeriodo;
        resumen.ASE_TIPOASIENTO = 1;
        resumen.ASE_FECHACARGA = s_.GLO_FechaResto;
        resumen.ASE_TIPOENTIDAD = par_.PAR_ENT_CONTABILIDAD;
    } else {
        // An existing summary keeps its date, document and reference; only its lines and amount
        // will change.
        resumen.ASE_NUMEROASIENTOINT = rs["ASE_NUMEROASIENTOINT"].toInt32();
        resumen.ASE_FECHA = fechaDe(rs["ASE_FECHA"], periodo);
        resumen.ASE_NUMEROASIENTOEXT = rs["ASE_NUMEROASIENTOEXT"].toInt32Or(0);
        resumen.ASE_DOCCONTABLE = rs["ASE_DOCCONTABLE"].toText();
        resumen.ASE_REFERENCIA = rs["ASE_REFERENCIA"].toText();
        resumen.ASE_IMPORTE = rs["ASE_IMPORTE"].toCurrencyOr(db::Currency{});
        resumen.ASE_TIPOASIENTO = rs["ASE_TIPOASIENTO"].isNull() ? 0 : rs["ASE_TIPOASIENTO"].toByte();
        resumen.ASE_FECHACARGA = fechaDe(rs["ASE_FECHACARGA"], s_.GLO_FechaResto);
        db::RecordSet det = graba().query(
            "SELECT ASD_COLUMNA, ASD_CUENTAFISICA, ASD_CLAVELOGICAMODELO, ASD_CODIGOMONEDA, ASD_TOTALMONEDA, "
            "ASD_TOTAL FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND ASD_NUMEROASIENTOINT = ? "
            "ORDER BY ASD_NROSECUENCIA",
            {db::Value(j), db::Value(numero)});
        for (; !det.eof(); det.moveNext()) {
            RenglonAsiento r;
            r.ASD_COLUMNA = det["ASD_COLUMNA"].toText();
            r.ASD_CUENTAFISICA = det["ASD_CUENTAFISICA"].toText();
            r.ASD_CLAVELOGICAMODELO = det["ASD_CLAVELOGICAMODELO"].toText();
            r.ASD_CODIGOMONEDA = det["ASD_CODIGOMONEDA"].isNull() ? 0 : det["ASD_CODIGOMONEDA"].toInt16();
            r.ASD_TOTALMONEDA = det["ASD_TOTALMONEDA"].toCurrencyOr(db::Currency{});
            // The rate is not read from the table. A common rate of 1 keeps rate differences from
            // separating stored lines of the same account when they are merged.
            r.ASD_CAMBIOMONEDA = db::Currency::fromUnits(db::Currency::kScale);
            r.ASD_TOTAL = det["ASD_TOTAL"].toCurrencyOr(db::Currency{});
            r.ASD_SUCURSAL = j;
            renglonesResumen.push_back(std::move(r));
        }
        // From here until GrabarAsientoResumen the summary exists only in resumen and
        // renglonesResumen. An error in between must undo the save, or the summary's rows would be
        // lost.
        retorno(s_.Catalogo->call(graba(), "Baja_Fisica_Asientos",
                                  {db::Value(j), db::Value(numero), db::Value(s_.GLO_CodigoUEN)}),
                "Baja_Fisica_Asientos");
    }
    for (const RenglonAsiento& e : renglones) {
        RenglonAsiento r;
        // Operation "B" takes an entry out by adding it on the opposite side. With 500 debited to
        // an account in the summary, removing a debit of 100 adds a credit of 100, and merging in
        // the expansion can bring the account to 400.
        r.ASD_COLUMNA = operacion == "B" ? otraColumna(e.ASD_COLUMNA == "D" ? "D" : "H")
                                         : (e.ASD_COLUMNA == "D" ? "D" : "H");
        // The expansion looks lines up by this key, so the summary's model must have "DEBE" on
        // side "D" and "HABER" on side "H".
        r.ASD_CLAVELOGICAMODELO = r.ASD_COLUMNA == "D" ? "DEBE" : "HABER";
        r.ASD_CUENTAFISICA = e.ASD_CUENTAFISICA;
        r.ASD_CODIGOMONEDA = e.ASD_CODIGOMONEDA;
        r.ASD_TOTALMONEDA = e.ASD_TOTALMONEDA;
        r.ASD_TOTAL = e.ASD_TOTAL;
        r.ASD_SUCURSAL = j;
        renglonesResumen.push_back(std::move(r));
    }
}

// Sends the stored and the new lines together through the summary document's own model, which is
// where they are merged and netted. The sub-journal written is the one of that document, not that
// of the entry which caused the change.
void LAPL_NORAX::GrabarAsientoResumen(CabeceraAsiento& resumen,
                                      std::vector<RenglonAsiento>& renglonesResumen) {
    if (renglonesResumen.empty()) throw config::ErrorEjecucion(kErrorAsiento, "GrabarAsientoResumen");
    std::vector<RenglonAsiento> expandidos;
    std::uint8_t subdiario = 0;
    ExpandirModeloAsiento(resumen, renglonesResumen, expandidos, subdiario);
    if (expandidos.empty()) throw config::ErrorEjecucion(kErrorAsiento, "GrabarAsientoResumen");
    // A negative amount changes sides in the expansion, and a balancing line arrives without a
    // key. Setting the key again from the final side lets the next update find these lines in the
    // model.
    for (RenglonAsiento& r : expandidos) {
        if (r.ASD_COLUMNA == "D") r.ASD_CLAVELOGICAMODELO = "DEBE";
        if (r.ASD_COLUMNA == "H") r.ASD_CLAVELOGICAMODELO = "HABER";
    }
    if (!EscribirAsiento(resumen, expandidos, subdiario, "A"))
        throw config::ErrorEjecucion(kErrorAsiento, "GrabarAsientoResumen");
}

// ---- deletion and reading

bool LAPL_NORAX::BajaLogicaAsientoSP(const CabeceraAsiento& c) {
    // Marks the entry alone, with the session's date as the deletion date; the summary is handled
    // by BajaLogicaAsiento.
    retorno(s_.Catalogo->call(graba(), "Baja_Logica_Asientos",
                              {db::Value(c.ASE_SUCURSAL), db::Value(c.ASE_NUMEROASIENTOINT),
                               db::Value(s_.GLO_FechaResto.ddmmyyyy()), db::Value(s_.GLO_CodigoUEN)}),
            "Baja_Logica_Asientos");
    return true;
}

bool LAPL_NORAX::RehabilitarAsientoSP(const CabeceraAsiento& c) {
    // Passes the empty date where the logical deletion passes the day's date, the same value that
    // RehabilitarAsiento reads as "not deleted".
    retorno(s_.Catalogo->call(graba(), "Rehabilitar_Asientos",
                              {db::Value(c.ASE_SUCURSAL), db::Value(c.ASE_NUMEROASIENTOINT),
                               db::Value(par_.fechaVacia().ddmmyyyy()), db::Value(s_.GLO_CodigoUEN)}),
            "Rehabilitar_Asientos");
    return true;
}

bool LAPL_NORAX::BajaFisicaAsientoSP(const CabeceraAsiento& c) {
    retorno(s_.Catalogo->call(
                graba(), "Baja_Fisica_Asientos",
                {db::Value(c.ASE_SUCURSAL), db::Value(c.ASE_NUMEROASIENTOINT), db::Value(s_.GLO_CodigoUEN)}),
            "Baja_Fisica_Asientos");
    return true;
}

bool LAPL_NORAX::BajaLogicaAsiento(std::int16_t sucursal, std::int32_t numero) {
    if (!GeneraAsientosSucursal(sucursal)) return true;
    CabeceraAsiento cabecera;
    std::vector<RenglonAsiento> renglones;
    std::uint8_t subdiario = 0;
    // The lines are read from the tables because the summary has to be corrected by what was
    // posted.
    LeerAsiento(sucursal, numero, cabecera, renglones, subdiario);
    bajaConResumen(
        cabecera, renglones, subdiario, [&] { return BajaLogicaAsientoSP(cabecera); }, "BajaLogicaAsiento");
    return true;
}

bool LAPL_NORAX::RehabilitarAsiento(std::int16_t sucursal, std::int32_t numero) {
    if (!GeneraAsientosSucursal(sucursal)) return true;
    CabeceraAsiento cabecera;
    std::vector<RenglonAsiento> renglones;
    std::uint8_t subdiario = 0;
    // Read before the checks, because the header shows whether the entry was found: LeerAsiento
    // fills in the number and branch only then.
    LeerAsiento(sucursal, numero, cabecera, renglones, subdiario);
    // An entry that is not there cannot come back.
    if (cabecera.ASE_NUMEROASIENTOINT != numero || cabecera.ASE_SUCURSAL != sucursal)
        throw config::ErrorEjecucion(kErrorAsiento, "RehabilitarAsiento");
    // A live entry is already in its summary: adding its lines again would count them twice.
    const db::Value baja = graba().scalar(
        "SELECT ASE_FECHABAJA FROM IECTBASIENTO WHERE ASE_SUCURSAL = ? AND ASE_NUMEROASIENTOINT = ?",
        {db::Value(sucursal), db::Value(numero)});
    // A null or empty deletion date means that the entry is live, and the call ends as a success
    // without touching anything.
    if (baja.isNull() || baja.toDate().yyyymmdd() == par_.fechaVacia().yyyymmdd()) return true;
    // "A" adds the lines on their own side again, undoing what the deletion did to the summary.
    bajaConResumen(
        cabecera, renglones, subdiario, [&] { return RehabilitarAsientoSP(cabecera); }, "RehabilitarAsiento",
        "A");
    return true;
}

// Reads nothing itself: the caller must pass the header, lines and sub-journal as they are stored,
// since the summary is corrected from them.
bool LAPL_NORAX::BajaFisicaAsiento(const CabeceraAsiento& cabecera,
                                   const std::vector<RenglonAsiento>& renglones, std::uint8_t subdiario) {
    if (!GeneraAsientosSucursal(cabecera.ASE_SUCURSAL)) return true;
    bajaConResumen(
        cabecera, renglones, subdiario, [&] { return BajaFisicaAsientoSP(cabecera); }, "BajaFisicaAsiento");
    return true;
}

// A deleted entry leaves its sub-journal's summary entry (a re-enabled one, "A", comes back into it):
// the summary changes before the entry does, and is written again afterwards.
void LAPL_NORAX::bajaConResumen(const CabeceraAsiento& cabecera, const std::vector<RenglonAsiento>& renglones,
                                std::uint8_t subdiario, const std::function<bool()>& baja,
                                const char* proceso, const char* operacion) {
    // Tested once, for the same reason as in GenerarAsiento: a summary removed before the step
    // must be written back after it.
    bool resumir = conResumen(subdiario, cabecera.ASE_DOCCONTABLE);
    CabeceraAsiento resumen;
    std::vector<RenglonAsiento> renglonesResumen;
    if (resumir)
        ActualizarAsientoResumen(cabecera, renglones, subdiario, operacion, resumen, renglonesResumen);
    // The summary's rows are already deleted at this point, so a failure has to be raised and the
    // save undone, not just reported as false.
    if (!baja()) throw config::ErrorEjecucion(kErrorAsiento, proceso);
    if (resumir) {
        GrabarAsientoResumen(resumen, renglonesResumen);
        liberarResumen(resumen);
    }
}

// Loads the header, the sub-journal and the lines in their stored order. When the entry does not
// exist it returns without an error and leaves all three outputs as the caller passed them, so a
// caller that must know compares the number and the branch.
void LAPL_NORAX::LeerAsiento(std::int16_t sucursal, std::int32_t numero, CabeceraAsiento& c,
                             std::vector<RenglonAsiento>& renglones, std::uint8_t& subdiario) {
    db::Params clave{db::Value(sucursal), db::Value(numero)};
    db::RecordSet rs = graba().query(
        "SELECT * FROM IECTBASIENTO WHERE ASE_SUCURSAL = ? AND ASE_NUMEROASIENTOINT = ?", clave);
    if (rs.eof()) return;
    auto entero = [&rs](std::string_view col) { return rs[col].toInt32Or(0); };
    c = CabeceraAsiento{};
    c.ASE_NUMEROASIENTOINT = numero;
    c.ASE_SUCURSAL = sucursal;
    c.ASE_FECHA = fechaDe(rs["ASE_FECHA"], db::DateTime{});
    c.ASE_NUMEROASIENTOEXT = entero("ASE_NUMEROASIENTOEXT");
    // A null sub-journal becomes 0, which keeps the entry out of the summaries.
    subdiario = rs["ASE_SUBDIARIO"].isNull() ? 0 : rs["ASE_SUBDIARIO"].toByte();
    c.ASE_CARATULA = entero("ASE_CARATULA");
    c.ASE_NROIMPUTACION = static_cast<std::int16_t>(entero("ASE_NROIMPUTACION"));
    c.ASE_TIPOENTIDAD = static_cast<std::int16_t>(entero("ASE_TIPOENTIDAD"));
    c.ASE_IMPORTE = rs["ASE_IMPORTE"].toCurrencyOr(db::Currency{});
    c.ASE_TIPOASIENTO = static_cast<std::uint8_t>(entero("ASE_TIPOASIENTO"));
    c.ASE_CLASEMOV = static_cast<std::uint8_t>(entero("ASE_CLASEMOV"));
    c.ASE_CODIGOENTIDAD = rs["ASE_CODIGOENTIDAD"].toText();
    c.ASE_TIPOCONCTACTE = rs["ASE_TIPOCONCTACTE"].toText();
    c.ASE_CONCEPTOCTACTE = rs["ASE_CONCEPTOCTACTE"].toText();
    c.ASE_CLAVEMOVIMIENTO = rs["ASE_CLAVEMOVIMIENTO"].toText();
    c.ASE_DOCCONTABLE = rs["ASE_DOCCONTABLE"].toText();
    c.ASE_REFERENCIA = rs["ASE_REFERENCIA"].toText();
    c.ASE_ANIOMESIVA = rs["ASE_ANIOMESIVA"].toText();
    c.ASE_IVACOMPROBANTE = rs["ASE_IVACOMPROBANTE"].toText();
    c.ASE_IVARAZONSOCIAL = rs["ASE_IVARAZONSOCIAL"].toText();
    c.ASE_IVACUIT = rs["ASE_IVACUIT"].toText();
    // An entry without a load date takes the session's date.
    c.ASE_FECHACARGA = fechaDe(rs["ASE_FECHACARGA"], s_.GLO_FechaResto);

    db::RecordSet det = graba().query(
        "SELECT * FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND ASD_NUMEROASIENTOINT = ? ORDER BY "
        "ASD_NROSECUENCIA",
        clave);
    renglones.clear();
    // Computed once outside the loop, because fechaVacia parses the parameter's text on each call.
    const db::DateTime vacia = par_.fechaVacia();
    for (; !det.eof(); det.moveNext()) {
        // A line without a side or an account can be neither written again nor taken out of a
        // summary, so the whole read stops.
        if (det["ASD_COLUMNA"].isNull() || det["ASD_CUENTAFISICA"].isNull())
            throw config::ErrorEjecucion(kErrorAsiento, "LeerAsiento");
        RenglonAsiento r;
        r.ASD_SUCURSAL = sucursal;
        r.ASD_COLUMNA = det["ASD_COLUMNA"].toText();
        r.ASD_CUENTAFISICA = det["ASD_CUENTAFISICA"].toText();
        r.ASD_CLAVELOGICAMODELO = det["ASD_CLAVELOGICAMODELO"].toText();
        r.ASD_REFERENCIA = det["ASD_REFERENCIA"].toText();
        r.ASD_BAN_TIPOCONCTACTE = det["ASD_BAN_TIPOCONCTACTE"].toText();
        r.ASD_BAN_CONCEPTOCTACTE = det["ASD_BAN_CONCEPTOCTACTE"].toText();
        r.ASD_BAN_CLAVEMOVIMIENTO = det["ASD_BAN_CLAVEMOVIMIENTO"].toText();
        r.ASD_BAN_DIVISMOVIMIENTO = det["ASD_BAN_DIVISMOVIMIENTO"].toText();
        r.ASD_BAN_DETALLE = det["ASD_BAN_DETALLE"].toText();
        // A null currency is read as pesos and, below, a null rate as 1, so such a line counts as
        // a plain peso line.
        r.ASD_CODIGOMONEDA =
            det["ASD_CODIGOMONEDA"].isNull() ? par_.PAR_GEN_MONEDAPESOS : det["ASD_CODIGOMONEDA"].toInt16();
        r.ASD_TOTALMONEDA = det["ASD_TOTALMONEDA"].toCurrencyOr(db::Currency{});
        r.ASD_TOTAL = det["ASD_TOTAL"].toCurrencyOr(db::Currency{});
        r.ASD_CAMBIOMONEDA =
            det["ASD_CAMBIOMONEDA"].toCurrencyOr(db::Currency::fromUnits(db::Currency::kScale));
        r.ASD_CARATULA = det["ASD_CARATULA"].toInt32Or(0);
        r.ASD_NROIMPUTACION = static_cast<std::int16_t>(det["ASD_NROIMPUTACION"].toInt32Or(0));
        r.ASD_NROLINEA = static_cast<std::int16_t>(det["ASD_NROLINEA"].toInt32Or(0));
        r.ASD_BAN_FECHAMOVIMIENTO = fechaDe(det["ASD_BAN_FECHAMOVIMIENTO"], vacia);
        r.ASD_BAN_FECHAVENCIMIENTO = fechaDe(det["ASD_BAN_FECHAVENCIMIENTO"], vacia);
        renglones.push_back(std::move(r));
    }
}

}  // namespace business
