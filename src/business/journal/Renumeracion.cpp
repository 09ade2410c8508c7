// Renumbering of entries: the external numbers of the general journal and of the sub-journals.
#include "business/Calendario.h"
#include "business/journal/Asientos.h"
#include "data/Bloqueos.h"
#include "data/Errores.h"

#include <cstdio>
#include <set>

namespace business {
namespace {

constexpr std::string_view kTareaRenumeracion = "Renumeracion Asiento Diario";

// Two digits is a minimum width: 7 gives "07", but 123 stays "123" and makes the resulting number
// longer.
std::string dosDigitos(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// The month within the fiscal year: the closing month gives 0.
int mesEjercicio(int mes, int mesCierre) {
    // With a June close (6), July gives 1, March gives 3 - 6 + 12 = 9 and June gives 0. With a
    // December close, January to November keep their own number and December gives 0.
    return mes < mesCierre ? mes - mesCierre + 12 : mes - mesCierre;
}

// The numbering modes glue digits together as text, so a modest counter can exceed 32 bits.
// Counter 214748 with suffix "2024" gives 2147482024 and fits; 214749 gives 2147492024 and raises
// the overflow error.
std::int32_t comoNumero(const std::string& texto) {
    long long n = std::stoll(texto);
    if (n > 2147483647LL) throw config::ErrorEjecucion(6, "Desbordamiento");
    return static_cast<std::int32_t>(n);
}

db::DateTime fechaDeTexto(const std::string& yyyymmdd) {
    auto d = db::DateTime::parse(yyyymmdd);
    if (!d) throw db::ConversionError("Fecha inválida: \"" + yyyymmdd + "\"");
    return *d;
}

}  // namespace

// Numbers one set of live entries in a single transaction. The date range excludes the previous
// closing day and includes the closing day, and `numerar` turns the running counter into each
// external number. An exception at any row leaves before the commit, so the pass is not committed
// in part.
void LAPL_NORAX::pasadaRenumeracion(
    const std::string& filtro, const db::Params& filtroParams, const std::string& orden,
    const std::string& leyenda, const ProgresoRenumeracion* progreso,
    const std::function<std::string(std::int32_t, const db::DateTime&, std::int16_t)>& numerar,
    std::int32_t primerContador, const std::string& cierreAnterior, const std::string& cierre) {
    // The caption is set only if a repaint is available too.
    if (progreso && progreso->leyenda && progreso->refrescar) {
        progreso->leyenda(leyenda);
        progreso->refrescar();
    }
    db::Connection& g = graba();
    db::Transaction pasada(g);
    db::Params p{db::Value(fechaDeTexto(cierreAnterior)), db::Value(fechaDeTexto(cierre)),
                 db::Value(par_.fechaVacia())};
    // The filter's parameters go after the three fixed ones because the filter text is the last
    // condition of the WHERE clause; the placeholders are matched by position.
    p.insert(p.end(), filtroParams.begin(), filtroParams.end());
    // Branch and internal number close the ordering, so entries of the same date get their numbers
    // in the same order on every run.
    db::RecordSet rs = g.query(
        "SELECT ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_SUBDIARIO FROM IECTBASIENTO "
        "WHERE ASE_FECHA > ? AND ASE_FECHA <= ? AND ASE_FECHABAJA = ? AND " +
            filtro + " ORDER BY " + orden + ", ASE_SUCURSAL, ASE_NUMEROASIENTOINT",
        p);
    const int total = rs.recordCount();
    // The bar starts at 1 and moves one step per entry, so 5 entries end at 6. With no entries the
    // maximum is 2, which keeps the range from being empty.
    const int maximo = total == 0 ? 2 : total + 1;
    int avance = 1;
    if (progreso && progreso->rango) {
        progreso->rango(1, maximo);
        if (progreso->valor) progreso->valor(avance);
    }
    // Inside a SQLite save no other station can take a lock until the commit: only the locks already
    // held can stand in the way, and those are read once.
    const bool sqlite = data::RetieneEscrituraSqlite(g);
    std::set<std::string> retenidas;
    if (sqlite) {
        db::RecordSet b = g.query("SELECT BLO_CLAVE FROM IEBLOQUEOS WHERE BLO_BASE = ? AND BLO_TABLA = ?",
                                  {db::Value(data::kBaseDeDatos), db::Value("IECTBASIENTO")});
        // The stored keys are compared with the text from ClaveBloqueoAsiento, so both must keep
        // the same format.
        for (; !b.eof(); b.moveNext()) retenidas.insert(b["BLO_CLAVE"].toText());
    }
    const db::Value uen(s_.GLO_CodigoUEN);
    std::int32_t contador = primerContador;
    // The counter runs on through the whole pass and does not restart when the month or the year
    // changes; only the suffix added by `numerar` varies.
    for (; !rs.eof(); rs.moveNext(), ++contador) {
        const std::int16_t sucursal = rs[0].toInt16();
        const std::int32_t interno = rs[1].toInt32();
        const std::int16_t subdiario = rs[3].isNull() ? 0 : rs[3].toInt16();
        // Computed before the lock is requested, so an overflow is raised without this entry
        // having been locked.
        std::int32_t externo = comoNumero(numerar(contador, rs[2].toDate(), subdiario));
        bool bloquear = !sqlite || retenidas.count(ClaveBloqueoAsiento(sucursal, interno)) > 0;
        // On SQLite this is reached only for entries whose lock was already held when the pass
        // began, and it waits for them up to EsperaBloqueoRenumeracion. The last argument is false
        // because the lock is given back explicitly after the update, not kept until the commit.
        if (bloquear)
            bloquearAsiento(sucursal, interno, kTareaRenumeracion, EsperaBloqueoRenumeracion, false);
        retorno(s_.Catalogo->call(g, "Act_Asiento_NroExterno",
                                  {db::Value(sucursal), db::Value(interno), db::Value(externo), uen}),
                "Act_Asiento_NroExterno");
        // Uses the same condition as the locking above, so only a lock taken in this turn is
        // released.
        if (bloquear)
            data::IEDesbloquearReg(s_, data::kBaseDeDatos, "IECTBASIENTO",
                                   ClaveBloqueoAsiento(sucursal, interno));
        if (progreso && progreso->valor) progreso->valor(++avance);
    }
    if (progreso && progreso->valor) progreso->valor(maximo);
    pasada.commit();
}

// Widens the two dates to whole fiscal years, then chooses the numbering by journal and mode. With
// a December close, 15 March to 30 June 2024 covers 1 January to 31 December 2024. The dates must
// be "yyyymmdd" texts.
void LAPL_NORAX::RenumerarAsientos(std::string& desde, const std::string& hasta, bool subdiarios,
                                   const ProgresoRenumeracion* progreso, std::int32_t primerNumero,
                                   std::int32_t anio) {
    if (desde.empty()) desde = s_.GLO_FechaResto.yyyymmdd();
    std::string cierreAnterior, cierreDesde, cierreHastaAnterior, cierre;
    LimitesEjercicioFecha(desde, par_.PAR_CTB_FINEJERCICIO, cierreAnterior, cierreDesde);
    LimitesEjercicioFecha(hasta, par_.PAR_CTB_FINEJERCICIO, cierreHastaAnterior, cierre);
    const std::string primerDia = fechaDeTexto(DiaSiguiente(cierreAnterior)).ddmmyyyy();
    const int mesCierre = std::stoi(par_.PAR_CTB_FINEJERCICIO.substr(0, 2));
    auto fiscal = [mesCierre](const db::DateTime& f) { return dosDigitos(mesEjercicio(f.month, mesCierre)); };
    const std::string desdeEl = " Desde el : " + primerDia;

    if (!subdiarios) {
        // The mode selects the suffix. For counter 15, an entry of March and a June close, mode 2
        // gives 1509 (fiscal month), mode 3 gives 1503 (calendar month), mode 4 with year 2024
        // gives 152024, and other modes give plain 15.
        const std::int16_t modo = par_.PAR_CTB_NUMERACIONDIARIO;
        char anioTexto[16];
        std::snprintf(anioTexto, sizeof anioTexto, "%04d", static_cast<int>(anio));
        // The year comes from the `anio` argument, not from the entry's date, so every entry of
        // the pass carries the same one.
        const std::string sufijoAnio = anioTexto;
        auto numerar = [&](std::int32_t t, const db::DateTime& f, std::int16_t) {
            switch (modo) {
                case 2:
                    return std::to_string(t) + fiscal(f);
                case 3:
                    return std::to_string(t) + dosDigitos(f.month);
                case 4:
                    return std::to_string(t) + sufijoAnio;
                default:
                    return std::to_string(t);
            }
        };
        // The caller's first number is used only for plain numbering; the modes with a suffix
        // start at 1.
        bool simple = modo < 2 || modo > 4;
        pasadaRenumeracion("ASE_SUBDIARIO = 0", {}, "ASE_FECHA", "RENUMERANDO EL DIARIO " + desdeEl, progreso,
                           numerar, simple ? primerNumero : 1, cierreAnterior, cierre);
        return;
    }

    const std::int16_t modo = par_.PAR_CTB_NUMERACIONSUBDIARIO;
    // These modes number each sub-journal separately, with one pass and one commit per code. A
    // failure in a later code therefore comes after the earlier passes have finished their own
    // commits.
    if (modo >= 4 && modo <= 6) {
        db::Connection& lectura = s_.conexion ? *s_.conexion : graba();
        db::RecordSet subs = lectura.query(
            "SELECT TSD_CODIGOSUBDIARIO FROM IECTBTIPOSUBDIARIOS WHERE TSD_CODIGOSUBDIARIO > 0 "
            "ORDER BY TSD_CODIGOSUBDIARIO");
        std::vector<std::int16_t> codigos;
        // The codes are read to the end before the first pass begins to write, since this query
        // may be running on the writing connection itself.
        for (; !subs.eof(); subs.moveNext()) codigos.push_back(subs[0].toInt16());
        for (std::int16_t codigo : codigos) {
            // For counter 12, sub-journal 7, an entry of March and a June close, mode 4 gives
            // 1207, mode 5 gives 120907 and mode 6 gives 120307. The counter starts at 1 for each
            // sub-journal and the code at the end tells them apart; primerNumero is not used.
            auto numerar = [&](std::int32_t c, const db::DateTime& f, std::int16_t sub) {
                switch (modo) {
                    case 4:
                        return std::to_string(c) + dosDigitos(sub);
                    case 5:
                        return std::to_string(c) + fiscal(f) + dosDigitos(sub);
                    default:
                        return std::to_string(c) + dosDigitos(f.month) + dosDigitos(sub);
                }
            };
            pasadaRenumeracion("ASE_SUBDIARIO = ?", {db::Value(codigo)}, "ASE_FECHA",
                               "RENUMERANDO SUBDIARIO: " + std::to_string(codigo) + desdeEl, progreso,
                               numerar, 1, cierreAnterior, cierre);
        }
        return;
    }
    // Here one counter is shared by the sub-journals, so the number carries no code. Entries are
    // taken by date and then by sub-journal, which mixes the sub-journals within the sequence.
    auto numerar = [&](std::int32_t c, const db::DateTime& f, std::int16_t) {
        switch (modo) {
            case 2:
                return std::to_string(c) + fiscal(f);
            case 3:
                return std::to_string(c) + dosDigitos(f.month);
            default:
                return std::to_string(c);
        }
    };
    bool simple = modo < 2 || modo > 3;
    pasadaRenumeracion("ASE_SUBDIARIO <> 0", {}, "ASE_FECHA, ASE_SUBDIARIO",
                       "RENUMERANDO TODOS LOS SUBDIARIOS " + desdeEl, progreso, numerar,
                       simple ? primerNumero : 1, cierreAnterior, cierre);
}

}  // namespace business
