/*
 * Posts, reads, replaces and deletes accounting entries through the LAPL_NORAX engine and checks
 * what ends up in the tables, on both database engines. The usual path is to load the models
 * through admin, open a station, build the engine from its session and parameters, call it inside
 * a transaction on the station's Graba_conexion, commit, and read the result back through admin.
 * Besides the entry itself, the engine keeps a summary entry per day or month under a logical
 * lock, and many tests count entries, lines and lock rows to show that the two move together or
 * not at all.
 */
#include "data/Bloqueos.h"
#include "data/Errores.h"
#include "platform/db/Rounding.h"
#include "tests/business/journal/Contabilidad.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace asientostest;
using business::CabeceraAsiento;
using business::LAPL_NORAX;
using business::RenglonAsiento;

namespace {

// Debit less credit of one account in a stored entry of branch 1.
db::Currency neto(db::Connection& c, std::int32_t numero, const char* cuenta) {
    // SUM over no rows gives NULL, so an account without lines on one side counts as 0 there.
    db::Value d = c.scalar(
        "SELECT SUM(ASD_TOTAL) FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = ? AND "
        "ASD_CUENTAFISICA = ? AND ASD_COLUMNA = 'D'",
        {db::Value(numero), db::Value(cuenta)});
    db::Value h = c.scalar(
        "SELECT SUM(ASD_TOTAL) FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = ? AND "
        "ASD_CUENTAFISICA = ? AND ASD_COLUMNA = 'H'",
        {db::Value(numero), db::Value(cuenta)});
    // Positive for a debit balance, negative for a credit one: 60 on the credit side alone gives
    // -60.
    return db::Currency::fromDouble(d.toDoubleOr(0)) - db::Currency::fromDouble(h.toDoubleOr(0));
}

class Asientos : public BaseContable {};

// A sale in dollars: the lines carry dollars at 350.25 and the sales split in three shares.
std::vector<RenglonAsiento> ventaEnDolares() {
    // The pesos balance before the split: 826.45 + 173.56 = 1000.01. The blank sides are left for
    // the engine to settle; the receivable ends up on the debit and the sales on the credit.
    std::vector<RenglonAsiento> r{renglon("CUENTA_CORRIENTE", "", "1000.01"), renglon("VENTAS", "", "826.45"),
                                  renglon("IVA", "H", "173.56")};
    for (RenglonAsiento& x : r) {
        x.ASD_CODIGOMONEDA = 2;
        x.ASD_CAMBIOMONEDA = pesos("350.25");
        // Each line is rounded alone: 1000.01 / 350.25 gives 2.86, 826.45 gives 2.36 and 173.56
        // gives 0.50, so the dollars balance too until the sales line is split.
        x.ASD_TOTALMONEDA = db::Currency::fromDouble(db::roundHalfEven(x.ASD_TOTAL.toDouble() / 350.25, 2));
    }
    return r;
}

TEST_P(Asientos, MultiCurrencyEntryFromASplitModelBalancesToTheCentInBothCurrencies) {
    cargarModelos(*admin);
    auto e = estacion("ANA");
    // The same currency code that ventaEnDolares puts on its lines.
    e->s->GLO_MonedaAsientos = "2";
    auto p = parametros();
    // One account takes the differences of both currencies. The summary is switched off so that
    // the counts by account below see this entry's lines only.
    p.PAR_CTB_CUENTADIFERENCIA = kDiferencia;
    p.PAR_CTB_CUENTADIFERENCIABM = kDiferencia;
    p.PAR_CTB_REGENERADIARIO = 0;
    // Gives its results through the last two parameters. The rate is the one already on the lines,
    // so converting a share again can't bring in a difference of its own.
    p.CalcularImporteEnDolares = [](const std::string&, const std::string&, std::int16_t, db::Currency,
                                    db::Currency importe, const db::DateTime&, db::Currency& cambio,
                                    db::Currency& dolares) {
        cambio = pesos("350.25");
        dolares = db::Currency::fromDouble(db::roundHalfEven(importe.toDouble() / 350.25, 2));
    };
    LAPL_NORAX motor(*e->s, p);
    db::Transaction t(*e->s->Graba_conexion);
    CabeceraAsiento c = cabecera(10);
    auto lineas = ventaEnDolares();
    // A failed assertion returns from the test here, before the commit, and the unfinished
    // transaction is dropped.
    ASSERT_TRUE(motor.GenerarAsiento(c, lineas));
    t.commit();

    Sumas s = sumas(*admin, 1, 10);
    EXPECT_EQ(s.debe, s.haber);
    EXPECT_EQ(s.debeMoneda, s.haberMoneda);
    // The shares 275.4831 + 275.4831 + 275.4839 are 0.0001 over the sale: the credit side is the total.
    EXPECT_EQ(s.debe, pesos("1000.0101"));
    // The engine writes the balanced total back into the caller's header, so after the call it no
    // longer shows the 1000.01 of the sale.
    EXPECT_EQ(c.ASE_IMPORTE, pesos("1000.0101"));
    // A third of 2.36 rounds to 0.7867 at four decimals; three of them make 2.3601, and with the
    // 0.50 of VAT 2.8601, again 0.0001 over the debit of 2.86.
    EXPECT_EQ(s.debeMoneda, pesos("2.8601"));
    // The debit, 3 sales shares, VAT, and a balancing line in each currency.
    EXPECT_EQ(s.renglones, 7);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUBDIARIO = 3 AND ASE_IMPORTE = 1000.0101"),
              1);
    // Balancing lines don't come from the model, so their model key is NULL; that tells them apart
    // from the entry's own lines.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_CUENTAFISICA = ? AND "
                     "ASD_CLAVELOGICAMODELO IS NULL",
                     {db::Value(kDiferencia)}),
              2);
    // The last share is the larger one; the other two are 275.4831.
    EXPECT_EQ(admin
                  ->scalar("SELECT ASD_TOTAL FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 10 AND "
                           "ASD_CUENTAFISICA = '00004000010000300000000000000000000'")
                  .toCurrency(),
              pesos("275.4839"));
}

// A short side is made up on its first line, or, with a difference account, by a balancing line on
// that account written after the entry's own lines.
TEST_P(Asientos, ShortSideWithoutDifferenceAccountGoesToItsFirstLine) {
    cargarModelos(*admin);
    struct Caso {
        const char* nombre;
        std::optional<std::string> diferencia;
        int renglones;
        const char* haberMoneda;
        // The line written last.
        std::string cuenta;
        const char* clave;  // nullptr: none
        const char* total;
    };
    // The credit is 0.01 short in both cases. Without a difference account the IVA line grows from
    // 99.99 to 100 and there are still 2 lines. With one, IVA keeps its 99.99 and a third line
    // brings 0.01 in pesos and in currency, hence 100 in both.
    const Caso casos[] = {
        {"without difference account", std::nullopt, 2, "99.99",  // the currency amount is left as it was
         "00002000010000100000000000000000000", "IVA", "100"},
        {"with difference account", kDiferencia, 3, "100", kDiferencia, nullptr, "0.01"},
    };
    std::int32_t numero = 10;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        auto e = estacion("ANA");
        auto p = parametros();
        p.PAR_CTB_REGENERADIARIO = 0;
        p.PAR_CTB_CUENTADIFERENCIA = caso.diferencia;
        LAPL_NORAX motor(*e->s, p);
        db::Transaction t(*e->s->Graba_conexion);
        // Both cases write to the same tables, so each takes a new number, 11 and then 12.
        CabeceraAsiento c = cabecera(++numero);
        std::vector<RenglonAsiento> l{renglon("CUENTA_CORRIENTE", "D", "100.00"),
                                      renglon("IVA", "H", "99.99")};
        motor.GenerarAsiento(c, l);
        t.commit();
        EXPECT_EQ(c.ASE_IMPORTE, pesos("100"));
        Sumas s = sumas(*admin, 1, numero);
        EXPECT_EQ(s.renglones, caso.renglones);
        EXPECT_EQ(s.haber, pesos("100"));
        EXPECT_EQ(s.haberMoneda, pesos(caso.haberMoneda));
        // Descending by sequence, so the first row read is the line written last.
        db::RecordSet ultimo = admin->query(
            "SELECT ASD_COLUMNA, ASD_CUENTAFISICA, ASD_CLAVELOGICAMODELO, ASD_TOTAL FROM IECTBASIENTODET "
            "WHERE ASD_NUMEROASIENTOINT = ? ORDER BY ASD_NROSECUENCIA DESC",
            {db::Value(numero)});
        ASSERT_FALSE(ultimo.eof());
        EXPECT_EQ(ultimo["ASD_COLUMNA"].toText(), "H");
        EXPECT_EQ(ultimo["ASD_CUENTAFISICA"].toText(), caso.cuenta);
        if (caso.clave)
            EXPECT_EQ(ultimo["ASD_CLAVELOGICAMODELO"].toText(), caso.clave);
        else
            EXPECT_TRUE(ultimo["ASD_CLAVELOGICAMODELO"].isNull());
        EXPECT_EQ(ultimo["ASD_TOTAL"].toCurrency(), pesos(caso.total));
    }
}

// An entry whose short side has no line to make it up and no difference account to take it (only
// credits) is refused with the manual entry's words and both totals; the save writes nothing, not even
// the summary entry it had started to rebuild.
TEST_P(Asientos, AnEntryLeftUnbalancedIsRefusedAndNothingIsWritten) {
    cargarModelos(*admin);
    auto e = estacion("ANA");
    auto p = parametros();
    p.PAR_CTB_CUENTADIFERENCIA = std::nullopt;
    LAPL_NORAX motor(*e->s, p);
    std::string falla;
    std::int32_t numeroError = 0;
    {
        db::Transaction t(*e->s->Graba_conexion);
        CabeceraAsiento c = cabecera(30);
        // The only line is a credit: the debit side has no line that could be raised by 100.
        std::vector<RenglonAsiento> l{renglon("IVA", "H", "100.00")};
        try {
            motor.GenerarAsiento(c, l);
        } catch (const config::ErrorEjecucion& ex) {
            falla = ex.descripcion();
            numeroError = ex.numero();
        }
    }
    EXPECT_EQ(falla, "El Total Debe distinto al Haber (Debe 0, Haber 100)");
    EXPECT_EQ(numeroError, business::kErrorAsiento);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTODET"), 0);
}

struct CasoError {
    // One failing posting: preparar changes the freshly loaded models, or is null to use them as
    // they are; then an entry of document doc with these lines must fail with numero.
    const char* nombre;
    std::int32_t numero;
    std::function<void(db::Connection&)> preparar;
    const char* doc;
    std::vector<RenglonAsiento> lineas;
};

TEST_P(Asientos, EachEngineErrorRollsTheSaveBack) {
    // A model that is absent and one whose sub-journal is NULL give the same number, 7. The last
    // case gives a line the difference account together with a key the model lacks: naming that
    // account doesn't excuse the unknown key, so it fails with 48 just like PERCEPCION.
    const std::vector<CasoError> casos{
        {"no model row", 7, nullptr, "NOEXI", {renglon("IVA", "H", "1")}},
        {"null sub-journal",
         7,
         [](db::Connection& c) {
             c.execute("UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = NULL WHERE CTD_DOCCONTABLE = 'FACVE'");
         },
         "FACVE",
         {renglon("IVA", "H", "1")}},
        {"concept share without account",
         12,
         [](db::Connection& c) { c.execute("INSERT INTO IECONCONTABLESCTAS VALUES (1, 5, 10, NULL, 1)"); },
         "FACVE",
         {renglon("VENTAS", "H", "10")}},
        {"nothing to write", 46, nullptr, "FACVE", {renglon("NADA", "H", "10")}},
        {"model without lines",
         47,
         [](db::Connection& c) {
             c.execute(
                 "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_SUBDIARIO, "
                 "CTD_RESUMECUENTAS) "
                 "VALUES (1, 'VACIO', 0, 0)");
         },
         "VACIO",
         {renglon("IVA", "H", "1")}},
        {"line the model lacks",
         48,
         nullptr,
         "FACVE",
         {renglon("IVA", "H", "5"), renglon("PERCEPCION", "D", "5")}},
        {"difference account with a key",
         48,
         nullptr,
         "FACVE",
         {renglon("IVA", "H", "5"), renglon("OTRA", "D", "5", kDiferencia.c_str())}},
    };
    for (const CasoError& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // preparar may have altered the models in the case before, so they are emptied and loaded
        // again for each one.
        admin->executeScript(
            "DELETE FROM IECTBDOCCONTABLESMOD; DELETE FROM IECTBDOCCONTABLES; "
            "DELETE FROM IECONCONTABLESCTAS; DELETE FROM IECTBTIPOSUBDIARIOS");
        cargarModelos(*admin);
        if (caso.preparar) caso.preparar(*admin);
        auto e = estacion("ANA");
        auto p = parametros();
        p.PAR_CTB_CUENTADIFERENCIA = kDiferencia;
        LAPL_NORAX motor(*e->s, p);
        // A summary entry already written: the failure must leave it as it was.
        {
            db::Transaction t(*e->s->Graba_conexion);
            CabeceraAsiento c0 = cabecera(1);
            std::vector<RenglonAsiento> l0{renglon("CUENTA_CORRIENTE", "D", "7"), renglon("IVA", "H", "7")};
            // The first entry needs FACVE as loaded. Case 47 qualifies although it has a preparar,
            // because that only adds the document VACIO. In the two other prepared cases nothing
            // is posted, and the counts that must not change are 0.
            if (caso.preparar == nullptr || caso.numero == 47) {
                motor.GenerarAsiento(c0, l0);
                t.commit();
            }
        }
        int asientos = contar("SELECT COUNT(*) FROM IECTBASIENTO");
        int renglones = contar("SELECT COUNT(*) FROM IECTBASIENTODET");
        std::int32_t numero = 0;
        try {
            // Declared inside the try block: the exception destroys it, and so undoes the save,
            // before the handler and the counts run.
            db::Transaction t(*e->s->Graba_conexion);
            CabeceraAsiento c = cabecera(2, caso.doc);
            auto l = caso.lineas;
            motor.GenerarAsiento(c, l);
            t.commit();
        } catch (const config::ErrorEjecucion& ex) {
            numero = ex.numero();
        }
        // 0 would mean that the posting went through without an error.
        EXPECT_EQ(numero, caso.numero);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), asientos);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTODET"), renglones);
        // The lock on the summary goes with the failed save; a row left behind would hold up the
        // next posting of the same day.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
        // The next case posts numbers 1 and 2 again.
        admin->executeScript("DELETE FROM IECTBASIENTODET; DELETE FROM IECTBASIENTO");
    }
}

TEST_P(Asientos, SummaryLockHeldByAnotherStationFailsWithOneAndRollsBack) {
    cargarModelos(*admin);
    // This station stays open to the end of the test, so the lock belongs to a living session all
    // the time. A lock whose session is gone doesn't stop others, as a later test shows.
    auto otra = estacion("LUIS");
    // The key is made from the branch and the summary's number. 202107023 is the date 20210702
    // followed by 3, the sub-journal of these entries.
    std::string clave = business::ClaveBloqueoAsiento(1, 202107023);
    ASSERT_TRUE(data::IEBloquearReg(*otra->s, data::kBaseDeDatos, "IECTBASIENTO", clave, "Otra tarea"));
    auto e = estacion("ANA");
    LAPL_NORAX motor(*e->s, parametros());
    // Shortens the wait for the busy lock, which otherwise decides how long this test takes.
    motor.EsperaBloqueoResumen = std::chrono::seconds(1);
    // Returns the number of the error raised, or 0 when the entry was saved.
    std::int32_t numero = postear(motor, *e->s->Graba_conexion, 5, "7");
    EXPECT_EQ(numero, business::kErrorBloqueoAsiento);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
    // The refused station must remove neither the other's lock nor leave one of its own.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_USUARIO = 'LUIS'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 1);
}

TEST_P(Asientos, ALockCheckThatFailsRefusesWithoutWaiting) {
    cargarModelos(*admin);
    // Without the table the check fails with an error, which is something else than finding the
    // lock taken.
    admin->execute("DROP TABLE IEBLOQUEOS");
    auto e = estacion("ANA");
    for (int i = 0; i < 4; ++i) e->host.answer(ui::MsgResult::OK);  // the lock layer's error boxes
    LAPL_NORAX motor(*e->s, parametros());
    // Far above the 20 seconds allowed below: a failed check that was retried like a busy lock
    // would use up the minute and fail the test.
    motor.EsperaBloqueoResumen = std::chrono::seconds(60);
    auto inicio = std::chrono::steady_clock::now();
    std::int32_t numero = postear(motor, *e->s->Graba_conexion, 5, "7");
    EXPECT_EQ(numero, business::kErrorBloqueoAsiento);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
}

// Summaries are the entries with sub-journal 0. The daily one has the date of its entries; the
// monthly one has the last day of the month, 31 July, in both its date and its number, and only
// month and year in its text.
TEST_P(Asientos, DailyAndMonthlySummaryEntries) {
    cargarModelos(*admin);
    struct Caso {
        std::int16_t mensual;
        std::int32_t numero;
        const char* fecha;
        const char* referencia;
    };
    for (const Caso& caso : {Caso{0, 202107023, "2021-07-02", "Resumen (A)-Ventas: 2/7/2021"},
                             Caso{1, 202107313, "2021-07-31", "Resumen (A)-Ventas: 07/2021"}}) {
        // Both cases use the numbers 1 to 3, so the entries of the first have to go.
        admin->executeScript("DELETE FROM IECTBASIENTODET; DELETE FROM IECTBASIENTO");
        auto e = estacion("ANA");
        auto p = parametros();
        p.PAR_CTB_DIARIOMENSUAL = caso.mensual;
        LAPL_NORAX motor(*e->s, p);
        db::Transaction t(*e->s->Graba_conexion);
        // The second entry finds a summary already there. It has to be brought up to 242, twice
        // 121, and remain a single entry.
        for (std::int32_t n : {1, 2}) {
            CabeceraAsiento c = cabecera(n);
            std::vector<RenglonAsiento> l{renglon("CUENTA_CORRIENTE", "D", "121"), renglon("IVA", "H", "21"),
                                          renglon("IVA", "H", "100")};
            motor.GenerarAsiento(c, l);
        }
        // An entry of a model without summary step leaves the summary alone.
        CabeceraAsiento m = cabecera(3, "ASMAN");
        std::vector<RenglonAsiento> lm{renglon("DEBE", "D", "5", "X"), renglon("HABER", "H", "5", "Y")};
        motor.GenerarAsiento(m, lm);
        t.commit();
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUBDIARIO = 0"), 1);
        db::RecordSet rs = admin->query("SELECT * FROM IECTBASIENTO WHERE ASE_SUBDIARIO = 0");
        EXPECT_EQ(rs["ASE_NUMEROASIENTOINT"].toInt32(), caso.numero);
        EXPECT_EQ(rs["ASE_FECHA"].toDate().iso(), caso.fecha);
        EXPECT_EQ(rs["ASE_REFERENCIA"].toText(), caso.referencia);
        EXPECT_EQ(rs["ASE_DOCCONTABLE"].toText(), "ADIAR");
        Sumas s = sumas(*admin, 1, caso.numero);
        EXPECT_EQ(s.debe, pesos("242"));
        EXPECT_EQ(s.haber, pesos("242"));
        // Six lines went in, three from each entry, and at most four may come out.
        EXPECT_LE(s.renglones, 4);  // ADIAR adds equal accounts together
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
    }
}

// The one row is the entry itself; with the default parameters the same posting would write a
// summary as well.
TEST_P(Asientos, NoSummaryWhenTheDailyRegenerationIsOff) {
    cargarModelos(*admin);
    auto e = estacion("ANA");
    auto p = parametros();
    p.PAR_CTB_REGENERADIARIO = 0;
    LAPL_NORAX motor(*e->s, p);
    db::Transaction t(*e->s->Graba_conexion);
    CabeceraAsiento c = cabecera(1);
    std::vector<RenglonAsiento> l{renglon("CUENTA_CORRIENTE", "D", "1"), renglon("IVA", "H", "1")};
    motor.GenerarAsiento(c, l);
    t.commit();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 1);
}

// The engine reports success without looking further: the line has a key no model knows and no
// credit against it, and the entry to delete was never written, yet both calls return true.
TEST_P(Asientos, BranchWithManualEntriesWritesNothing) {
    cargarModelos(*admin);
    admin->execute("INSERT INTO IESUCURSALES VALUES (1, 'Casa central', 2)");
    auto e = estacion("ANA");
    LAPL_NORAX motor(*e->s, parametros());
    CabeceraAsiento c = cabecera(1);
    std::vector<RenglonAsiento> l{renglon("NO_EXISTE", "D", "1")};
    EXPECT_TRUE(motor.GenerarAsiento(c, l));
    EXPECT_TRUE(motor.BajaLogicaAsiento(1, 1));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
}

TEST_P(Asientos, DeletionAndReplacementKeepTheSummaryInStep) {
    cargarModelos(*admin);
    auto e = estacion("ANA");
    LAPL_NORAX motor(*e->s, parametros());
    // Posts inside whatever transaction the caller has open and doesn't commit, so several calls
    // can form one save.
    auto generar = [&](std::int32_t n, const char* importe) {
        CabeceraAsiento c = cabecera(n);
        std::vector<RenglonAsiento> l{renglon("CUENTA_CORRIENTE", "D", importe),
                                      renglon("IVA", "H", importe)};
        motor.GenerarAsiento(c, l);
    };
    {
        db::Transaction t(*e->s->Graba_conexion);
        generar(1, "100");
        generar(2, "40");
        t.commit();
    }
    const std::int32_t resumen = 202107023;
    {
        // Replacement in one save: read, remove, generate again with the same number.
        db::Transaction t(*e->s->Graba_conexion);
        CabeceraAsiento c;
        std::vector<RenglonAsiento> l;
        std::uint8_t sub = 0;
        // Fills the header, the lines and the sub-journal by reference. The removal needs all
        // three as they were stored, so this has to come first.
        motor.LeerAsiento(1, 2, c, l, sub);
        ASSERT_EQ(l.size(), 2u);
        EXPECT_EQ(sub, 3);
        // The physical removal frees the number 2, which a logical deletion would keep in use.
        motor.BajaFisicaAsiento(c, l, sub);
        generar(2, "60");
        t.commit();
    }
    EXPECT_EQ(e->host.cajasBloqueo, 0);  // the save's own lock is not asked for twice
    // 100 from entry 1 and 60 from the new entry 2. The old 40 has to be gone; left in, the total
    // would be 200.
    EXPECT_EQ(sumas(*admin, 1, resumen).debe, pesos("160"));
    {
        db::Transaction t(*e->s->Graba_conexion);
        // A logical deletion keeps the entry's row and sets its deletion date, so the summary must
        // be corrected while the entry is still there.
        motor.BajaLogicaAsiento(1, 1);
        t.commit();
    }
    Sumas s = sumas(*admin, 1, resumen);
    EXPECT_EQ(s.debe, s.haber);
    // Checked as the net of each account, because the deleted amount may stand in the summary as
    // opposite lines instead of disappearing. Only entry 2 remains: 60 on the debit of one account
    // and on the credit of the other.
    EXPECT_EQ(neto(*admin, resumen, "00001000010000100000000000000000000"), pesos("60"));
    EXPECT_EQ(neto(*admin, resumen, "00002000010000100000000000000000000"), db::Currency{} - pesos("60"));
    // 1900-01-01 is the date stored on an entry that isn't deleted.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_FECHABAJA > '1900-01-01'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);

    // Reading a missing entry leaves the caller's values; a line without account fails with 46.
    CabeceraAsiento vacia;
    vacia.ASE_REFERENCIA = "sin tocar";
    std::vector<RenglonAsiento> l;
    // 9 is none of the sub-journals used here, so a value written by mistake would show.
    std::uint8_t sub = 9;
    motor.LeerAsiento(1, 99, vacia, l, sub);
    EXPECT_EQ(vacia.ASE_REFERENCIA, "sin tocar");
    EXPECT_EQ(sub, 9);
    admin->execute("UPDATE IECTBASIENTODET SET ASD_CUENTAFISICA = NULL WHERE ASD_NUMEROASIENTOINT = 2");
    try {
        motor.LeerAsiento(1, 2, vacia, l, sub);
        // Reached only if the call doesn't throw; without it a missing error would pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const config::ErrorEjecucion& ex) {
        EXPECT_EQ(ex.numero(), business::kErrorAsiento);
    }
}

TEST_P(Asientos, NettingOfMode1KeepsTheLastLineOfASide) {
    // Loads the models with netting mode 1, in which the debit and credit of one account are set
    // off against each other.
    cargarModelos(*admin, 1);
    auto e = estacion("ANA");
    LAPL_NORAX motor(*e->s, parametros());
    struct Caso {
        std::vector<RenglonAsiento> lineas;
        std::vector<std::string> esperado;  // side and amount of each expanded line
    };
    // First case: 100 less 30 on the same account leaves D 70 against H 70. Second: 100 against
    // 100 would leave the entry without lines, so both stay. Third: the zero debit gives no line,
    // and the -5 comes out as 5 on the other side, kept next to H 5 because netting them would
    // empty both sides.
    std::vector<Caso> casos{
        {{renglon("CUENTA_CORRIENTE", "D", "100"), renglon("CUENTA_CORRIENTE", "H", "30"),
          renglon("IVA", "H", "70")},
         {"D 70", "H 70"}},
        {{renglon("CUENTA_CORRIENTE", "D", "100"), renglon("CUENTA_CORRIENTE", "H", "100")},
         {"D 100", "H 100"}},
        {{renglon("CUENTA_CORRIENTE", "D", "0"), renglon("IVA", "H", "5"), renglon("IVA", "", "-5")},
         {"D 5", "H 5"}},
    };
    for (auto& caso : casos) {
        CabeceraAsiento c = cabecera(1);
        std::vector<RenglonAsiento> salida;
        std::uint8_t sub = 0;
        // Only expands the lines into salida, so no transaction is opened.
        motor.ExpandirModeloAsiento(c, caso.lineas, salida, sub);
        std::vector<std::string> lado;
        for (auto& r : salida) lado.push_back(r.ASD_COLUMNA + " " + r.ASD_TOTAL.toString());
        EXPECT_EQ(lado, caso.esperado);
    }
}

// Two stations post into the same day's summary at once; each posting is its own save.
TEST_P(Asientos, TwoStationsPostingToOneSummaryEndWithTheRightTotals) {
    cargarModelos(*admin);
    constexpr int kPorEstacion = 12;
    prueba::Pipe tubo;
    pid_t hijos[2];
    for (int i = 0; i < 2; ++i) {
        hijos[i] = fork();
        ASSERT_GE(hijos[i], 0);
        // The parent goes on to the next fork. A child never gets that far, as it leaves through
        // _exit below.
        if (hijos[i] != 0) continue;
        int rc = 0;
        try {
            // Opened after the fork, so that each process has its own connection; one shared with
            // the parent would mix both sides' traffic.
            auto e = estacion(i == 0 ? "ANA" : "LUIS", "60000");
            e->host.respuestaBloqueo = ui::MsgResult::Retry;
            LAPL_NORAX motor(*e->s, parametros());
            motor.PausaReintento = 0;  // the other station checks again at once
            // Both children wait here for the parent's signal, so neither gets through its
            // postings before the other has started.
            if (tubo.receive() != 'G') _exit(3);
            for (int k = 1; k <= kPorEstacion; ++k) {
                db::Transaction t(*e->s->Graba_conexion);
                // Numbers 1001 to 1012 for one station and 2001 to 2012 for the other: the summary
                // is the only entry they compete for.
                CabeceraAsiento cab = cabecera((i + 1) * 1000 + k);
                std::vector<RenglonAsiento> l{renglon("CUENTA_CORRIENTE", "D", i == 0 ? "10.01" : "1.10"),
                                              renglon("IVA", "H", i == 0 ? "10.01" : "1.10")};
                motor.GenerarAsiento(cab, l);
                // The document's own rows after its entry: the summary must stay locked meanwhile.
                usleep(20000);
                t.commit();
            }
        } catch (const std::exception& ex) {
            std::fprintf(stderr, "station %d: %s\n", i, ex.what());
            rc = 1;
        }
        // _exit and not return: the child must not go on into the test framework or run the
        // teardown of the fixture it inherited.
        _exit(rc);
    }
    // One byte for each child, sent once both exist.
    for (int i = 0; i < 2; ++i) tubo.send('G');
    for (pid_t h : hijos) {
        const int status = prueba::terminarEstacion(h);
        // Exit code 1 is an exception in the station and 3 a wrong start signal. WEXITSTATUS means
        // something only when WIFEXITED holds, hence the order.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit " << WEXITSTATUS(status);
    }
    Sumas s = sumas(*admin, 1, 202107023);
    EXPECT_EQ(s.debe, pesos("133.32"));  // 12 x 10.01 + 12 x 1.10
    EXPECT_EQ(s.haber, pesos("133.32"));
    // 24 entries and the one summary. A summary rebuilt from an out-of-date reading would show up
    // in the totals above, not in this count.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 2 * kPorEstacion + 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

// A station killed (SIGKILL) in the middle of its save, holding the summary entry's lock: the other
// station's save goes through at once, and the summary holds only what was committed.
TEST_P(Asientos, AStationKilledHoldingTheSummaryLockDoesNotBlockTheOthersSave) {
    cargarModelos(*admin);
    prueba::Pipe tubo;
    pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        try {
            auto e = estacion("ANA");
            LAPL_NORAX motor(*e->s, parametros());
            db::Transaction t(*e->s->Graba_conexion);
            CabeceraAsiento cab = cabecera(1001);
            std::vector<RenglonAsiento> l{renglon("CUENTA_CORRIENTE", "D", "10.01"),
                                          renglon("IVA", "H", "10.01")};
            motor.GenerarAsiento(cab, l);
            // Dies here, before the document's own rows and the commit.
            tubo.send('L');
            // pause returns after a handled signal, so it is repeated until SIGKILL ends the
            // process.
            for (;;) pause();
        } catch (const std::exception& ex) {
            std::fprintf(stderr, "station ANA: %s\n", ex.what());
        } catch (...) {
        }
        // Any failure in the child still sends a byte; otherwise the parent would wait in receive
        // for a signal that never comes.
        tubo.send('X');
        _exit(1);
    }
    const char senal = tubo.receive();
    std::string clave = business::ClaveBloqueoAsiento(1, 202107023);
    db::Value sesion;  // the session that holds the summary's lock
    // Has to be read while the child is alive, since its lock row may go with it.
    if (senal == 'L' && GetParam() == db::Engine::PostgreSQL)
        sesion = admin->scalar("SELECT BLO_SESION FROM IEBLOQUEOS WHERE BLO_CLAVE = ?", {db::Value(clave)});
    // Killed and collected before the first assertion, so that a failing one can't leave the child
    // behind.
    kill(hijo, SIGKILL);
    prueba::terminarEstacion(hijo);
    ASSERT_EQ(senal, 'L');
    if (GetParam() == db::Engine::PostgreSQL) {
        ASSERT_FALSE(sesion.isNull());
        // The server notices the station's end on its own: wait until it has.
        auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Limited to 20 seconds, so that a session which never ends leads to a failed check
        // further down and not to a test that hangs.
        while (admin->sessionAlive(sesion.toInt32()) && std::chrono::steady_clock::now() < hasta)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    auto luis = estacion("LUIS");
    LAPL_NORAX motor(*luis->s, parametros());
    // The posting must take less than this limit, which shows that the dead station's lock was
    // passed over and not waited for.
    motor.EsperaBloqueoResumen = std::chrono::seconds(2);
    auto inicio = std::chrono::steady_clock::now();
    std::int32_t numero = postear(motor, *luis->s->Graba_conexion, 2001, "1.10");
    EXPECT_EQ(numero, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(2));
    EXPECT_EQ(luis->host.cajasBloqueo, 0);
    Sumas s = sumas(*admin, 1, 202107023);
    // The killed station's 10.01 was never committed and must not reach the summary.
    EXPECT_EQ(s.debe, pesos("1.10"));
    EXPECT_EQ(s.haber, pesos("1.10"));
    // Entry 2001 and the summary; nothing is left of entry 1001.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

// Each field of an entry and of its lines is stored in its own column (every value apart here), with
// the station's operation mark and UEN.
TEST_P(Asientos, EachFieldOfTheEntryAndItsLinesIsStoredInItsOwnColumn) {
    cargarModelos(*admin);
    auto luis = estacion("LUIS");
    // Entries of branch 1 should then show 1 in ASE_SUCURSAL and 6 in TRA_SUCURSAL; with equal
    // values a mix-up of the two would go unseen.
    luis->s->GLO_CodigoUEN = 6;  // the station's UEN apart from the entry's branch
    LAPL_NORAX motor(*luis->s, parametros());
    CabeceraAsiento c = cabecera(3001);
    c.ASE_CARATULA = 77;
    c.ASE_NROIMPUTACION = 3;
    c.ASE_TIPOENTIDAD = 2;
    c.ASE_CODIGOENTIDAD = "01000500";
    c.ASE_TIPOCONCTACTE = "CC";
    c.ASE_CONCEPTOCTACTE = "FCV";
    c.ASE_CLAVEMOVIMIENTO = "TAFCV A000100000007";
    c.ASE_REFERENCIA = "Factura 7";
    c.ASE_TIPOASIENTO = 4;
    c.ASE_FECHACARGA = db::DateTime::date(2021, 7, 5);
    c.ASE_CLASEMOV = 9;
    c.ASE_ANIOMESIVA = "202107";
    c.ASE_IVACOMPROBANTE = "A-1-7";
    c.ASE_IVARAZONSOCIAL = "Cliente SA";
    c.ASE_IVACUIT = "30700112234";
    std::vector<RenglonAsiento> l{renglon("CUENTA_CORRIENTE", "D", "100"), renglon("IVA", "H", "100")};
    // Fields that header and lines have in common get different values, such as 77 and 78 for the
    // CARATULA, and the reference contains the side, so that a value taken from the wrong place is
    // noticed.
    for (RenglonAsiento& r : l) {
        r.ASD_REFERENCIA = "Línea " + r.ASD_COLUMNA;
        r.ASD_CARATULA = 78;
        r.ASD_NROIMPUTACION = 5;
        r.ASD_BAN_TIPOCONCTACTE = "BC";
        r.ASD_BAN_CONCEPTOCTACTE = "DEP";
        r.ASD_BAN_CLAVEMOVIMIENTO = "K1";
        r.ASD_BAN_DIVISMOVIMIENTO = "2";
        r.ASD_BAN_DETALLE = "Depósito";
        r.ASD_BAN_FECHAMOVIMIENTO = db::DateTime::date(2021, 7, 3);
        r.ASD_BAN_FECHAVENCIMIENTO = db::DateTime::date(2021, 7, 9);
    }
    {
        db::Transaction t(*luis->s->Graba_conexion);
        ASSERT_TRUE(motor.GenerarAsiento(c, l));
        t.commit();
    }
    db::RecordSet e = admin->query("SELECT * FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 3001");
    ASSERT_FALSE(e.eof());
    // The four dates in use are 2, 3, 5 and 9 July, for entry, movement, loading and due date.
    // dateOnly leaves the time of day out of the comparison.
    EXPECT_EQ(e["ASE_FECHA"].toDate().dateOnly(), db::DateTime::date(2021, 7, 2));
    EXPECT_EQ(e["ASE_NUMEROASIENTOEXT"].toInt32(), 0);
    EXPECT_EQ(e["ASE_SUCURSAL"].toInt32(), 1);
    EXPECT_EQ(e["ASE_CARATULA"].toInt32(), 77);
    EXPECT_EQ(e["ASE_NROIMPUTACION"].toInt32(), 3);
    EXPECT_EQ(e["ASE_TIPOENTIDAD"].toInt32(), 2);
    EXPECT_EQ(e["ASE_CODIGOENTIDAD"].toText(), "01000500");
    EXPECT_EQ(e["ASE_TIPOCONCTACTE"].toText(), "CC");
    EXPECT_EQ(e["ASE_CONCEPTOCTACTE"].toText(), "FCV");
    EXPECT_EQ(e["ASE_CLAVEMOVIMIENTO"].toText(), "TAFCV A000100000007");
    EXPECT_EQ(e["ASE_DOCCONTABLE"].toText(), "FACVE");
    EXPECT_EQ(e["ASE_REFERENCIA"].toText(), "Factura 7");
    EXPECT_EQ(e["ASE_IMPORTE"].toCurrency(), pesos("100"));
    EXPECT_EQ(e["ASE_TIPOASIENTO"].toInt32(), 4);
    EXPECT_EQ(e["ASE_FECHACARGA"].toDate().dateOnly(), db::DateTime::date(2021, 7, 5));
    // Not set by the test: the engine stores this date for an entry that is not deleted.
    EXPECT_EQ(e["ASE_FECHABAJA"].toDate().dateOnly(), db::DateTime::date(1900, 1, 1));
    EXPECT_EQ(e["ASE_CLASEMOV"].toInt32(), 9);
    EXPECT_EQ(e["ASE_ANIOMESIVA"].toText(), "202107");
    EXPECT_EQ(e["TRA_OPERACION"].toText(), "A");
    EXPECT_EQ(e["TRA_SUCURSAL"].toInt32(), 6);
    EXPECT_EQ(e["ASE_IVACOMPROBANTE"].toText(), "A-1-7");
    EXPECT_EQ(e["ASE_IVARAZONSOCIAL"].toText(), "Cliente SA");
    EXPECT_EQ(e["ASE_IVACUIT"].toText(), "30700112234");
    db::RecordSet d = admin->query(
        "SELECT * FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 3001 ORDER BY ASD_NROSECUENCIA");
    // The lines are numbered in the order they were passed, debit first.
    for (const char* columna : {"D", "H"}) {
        SCOPED_TRACE(columna);
        ASSERT_FALSE(d.eof());
        EXPECT_EQ(d["ASD_COLUMNA"].toText(), columna);
        EXPECT_EQ(d["ASD_REFERENCIA"].toText(), std::string("Línea ") + columna);
        EXPECT_EQ(d["ASD_CODIGOMONEDA"].toInt32(), 1);
        EXPECT_EQ(d["ASD_TOTAL"].toCurrency(), pesos("100"));
        EXPECT_EQ(d["ASD_SUCURSAL"].toInt32(), 1);
        EXPECT_EQ(d["ASD_CARATULA"].toInt32(), 78);
        EXPECT_EQ(d["ASD_NROIMPUTACION"].toInt32(), 5);
        EXPECT_EQ(d["ASD_BAN_TIPOCONCTACTE"].toText(), "BC");
        EXPECT_EQ(d["ASD_BAN_CONCEPTOCTACTE"].toText(), "DEP");
        EXPECT_EQ(d["ASD_BAN_CLAVEMOVIMIENTO"].toText(), "K1");
        EXPECT_EQ(d["ASD_BAN_DIVISMOVIMIENTO"].toText(), "2");
        EXPECT_EQ(d["ASD_BAN_DETALLE"].toText(), "Depósito");
        EXPECT_EQ(d["ASD_BAN_FECHAMOVIMIENTO"].toDate().dateOnly(), db::DateTime::date(2021, 7, 3));
        EXPECT_EQ(d["ASD_BAN_FECHAVENCIMIENTO"].toDate().dateOnly(), db::DateTime::date(2021, 7, 9));
        EXPECT_EQ(d["TRA_OPERACION"].toText(), "A");
        EXPECT_EQ(d["TRA_SUCURSAL"].toInt32(), 6);
        d.moveNext();
    }
    // A balanced entry gets no line beyond the two it was given.
    EXPECT_TRUE(d.eof());
}

ORV_ON_BOTH_ENGINES(Asientos);

}  // namespace

namespace {

// Uses the same fixture under a second suite name, which therefore needs its own instantiation at
// the end.
class AsientosProcedimientos : public BaseContable {};

// A write procedure that refuses the entry being posted: its number is raised and the whole save,
// the summary's deletion and its lock included, is undone.
TEST_P(AsientosProcedimientos, ANonZeroReturnOfAWriteIsRaisedAndRollsTheSaveBack) {
    cargarModelos(*admin);
    const db::Catalogue& global = db::Catalogue::global();
    // Declared before the station because the session keeps a plain pointer to it: objects are
    // destroyed in reverse order, so the catalogue outlives its user.
    db::Catalogue cat;
    for (const char* nombre : {"Alta_DetalleAsientos", "Baja_Fisica_Asientos", "Alta_BloqueoLogico"})
        cat.add(*global.find(nombre));
    db::Procedure alta = *global.find("Alta_Asientos");
    // Copied before body is replaced, and captured by value. A wrapper that went through alta.body
    // would call itself.
    db::ProcedureBody real = alta.body;
    alta.body = [real](db::ProcedureCall& c) {
        // The first argument is the entry's number. Only entry 2 is refused; entry 1 and the
        // summary 202107023 go on to the real procedure.
        if (c.arg(0).toInt32() == 2) return c.setReturn(db::Value(std::int32_t{99}));
        real(c);
    };
    cat.add(alta);
    auto e = estacion("ANA");
    e->s->Catalogo = &cat;
    LAPL_NORAX motor(*e->s, parametros());
    auto generar = [&](std::int32_t n) {
        db::Transaction t(*e->s->Graba_conexion);
        CabeceraAsiento c = cabecera(n);
        std::vector<RenglonAsiento> l{renglon("CUENTA_CORRIENTE", "D", "10"), renglon("IVA", "H", "10")};
        motor.GenerarAsiento(c, l);
        t.commit();
    };
    generar(1);
    std::int32_t numero = 0;
    try {
        generar(2);
    } catch (const config::ErrorEjecucion& ex) {
        numero = ex.numero();
    }
    EXPECT_EQ(numero, 99);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 2);  // entry 1 and its summary
    // The summary still has entry 1's amount, so the attempt to rebuild it with entry 2 was undone
    // as a whole.
    EXPECT_EQ(sumas(*admin, 1, 202107023).debe, pesos("10"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

TEST_P(AsientosProcedimientos, DollarShortfallGoesToTheCurrencyDifferenceAccount) {
    cargarModelos(*admin);
    auto e = estacion("ANA");
    e->s->GLO_MonedaAsientos = "2";
    auto p = parametros();
    // The query further down looks for the difference account without naming an entry, so no
    // summary may repeat that line.
    p.PAR_CTB_REGENERADIARIO = 0;
    p.PAR_CTB_CUENTADIFERENCIABM = kDiferencia;
    p.CalcularImporteEnDolares = [](const std::string&, const std::string&, std::int16_t, db::Currency,
                                    db::Currency importe, const db::DateTime&, db::Currency& cambio,
                                    db::Currency& dolares) {
        cambio = pesos("300");
        dolares = db::Currency::fromDouble(db::roundHalfEven(importe.toDouble() / 300, 2));
    };
    LAPL_NORAX motor(*e->s, p);
    std::vector<RenglonAsiento> l{renglon("CUENTA_CORRIENTE", "D", "100"), renglon("IVA", "H", "50"),
                                  renglon("IVA", "H", "50")};
    // Changes the lines in place, converting each at 300: 100 gives 0.33 and 50 gives 0.17.
    motor.AsignarMonedaRenglones("2", "FC", "FCA", db::DateTime::date(2021, 7, 2), 2, pesos("300"), l);
    EXPECT_EQ(l[0].ASD_TOTALMONEDA, pesos("0.33"));
    EXPECT_EQ(l[1].ASD_CODIGOMONEDA, 2);
    db::Transaction t(*e->s->Graba_conexion);
    CabeceraAsiento c = cabecera(1);
    motor.GenerarAsiento(c, l);
    t.commit();
    Sumas s = sumas(*admin, 1, 1);
    EXPECT_EQ(s.debeMoneda, s.haberMoneda);
    db::RecordSet rs =
        admin->query("SELECT * FROM IECTBASIENTODET WHERE ASD_CUENTAFISICA = ?", {db::Value(kDiferencia)});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["ASD_COLUMNA"].toText(), "D");  // 0.33 against 0.17 + 0.17: the debit is short
    EXPECT_EQ(rs["ASD_TOTALMONEDA"].toCurrency(), pesos("0.01"));
    // The pesos already balance, 100 against 50 + 50, so the line corrects the currency alone and
    // has neither a peso amount nor a rate.
    EXPECT_EQ(rs["ASD_TOTAL"].toCurrency(), db::Currency{});
    EXPECT_EQ(rs["ASD_CAMBIOMONEDA"].toCurrency(), db::Currency{});
}

TEST_P(AsientosProcedimientos, DeletingAnEntryOfAPeriodWithoutSummaryCreatesItReversed) {
    cargarModelos(*admin);
    auto e = estacion("ANA");
    auto p = parametros();
    p.PAR_CTB_REGENERADIARIO = 0;
    {
        // Posts with the summary switched off, so the period has an entry but no summary when the
        // deletion comes.
        LAPL_NORAX sinResumen(*e->s, p);
        db::Transaction t(*e->s->Graba_conexion);
        CabeceraAsiento c = cabecera(1);
        std::vector<RenglonAsiento> l{renglon("CUENTA_CORRIENTE", "D", "25"), renglon("IVA", "H", "25")};
        sinResumen.GenerarAsiento(c, l);
        t.commit();
    }
    LAPL_NORAX motor(*e->s, parametros());
    db::Transaction t(*e->s->Graba_conexion);
    // The second engine has the summary switched on and must create it for this deletion.
    motor.BajaLogicaAsiento(1, 1);
    t.commit();
    // The new summary has only the reversal: the receivable, debited 25 by the entry, is credited
    // 25 here, and the VAT account the other way round.
    EXPECT_EQ(neto(*admin, 202107023, "00001000010000100000000000000000000"), db::Currency{} - pesos("25"));
    EXPECT_EQ(neto(*admin, 202107023, "00002000010000100000000000000000000"), pesos("25"));
}

ORV_ON_BOTH_ENGINES(AsientosProcedimientos);

}  // namespace
