/*
 * Runs the grain records through their stored procedures against a live company database and
 * checks the rows, messages and numbers they leave. The parameterised tests share one signed-in
 * station. A write is bracketed by opening the business connection with a transaction and by
 * committing or rolling it back, while a separate admin connection plants, damages and reads rows
 * directly. Expected message boxes are queued with their answers on the station's host before the
 * call that shows them. Some tests add a second station on a thread or in another process to
 * produce lock waits, and others swap the session's procedure catalogue to watch or silence a
 * procedure.
 */
#include "database/procedures/granos/CatalogosGranos.h"
#include "grain/records/CLS_BusLogic.h"
#include "grain/records/CLS_Pesadas.h"
#include "grain/records/CLS_RomaneosEntrada.h"
#include "grain/records/CLS_RomaneosSalida.h"
#include "grain/records/CLS_SaldosCereal.h"
#include "tests/grain/ProcedimientosEscuchados.h"
#include "tests/support/Empresa.h"
#include "tests/support/Estacion.h"
#include "tests/support/EstacionAparte.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

using grain::CLS_Pesadas;
using grain::CLS_RomaneosEntrada;
using grain::CLS_RomaneosSalida;
using grain::CLS_SaldosCereal;

// Fixture that keeps one station, "ANA", open for the whole test. The helpers hold no state of
// their own: the transaction lives in the session's GLO_ConexionNegocio, so empezar and terminar
// have to be called in pairs on the same session.
class Granos : public prueba::EmpresaTest {
  protected:
    // The base set-up may skip the test. IsSkipped() is asked before opening the station, because
    // skipping inside the base call returns only from that call and this body would otherwise go
    // on.
    void SetUp() override {
        prueba::EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
    }
    // The first star goes through the unique_ptr and the second through the station to its
    // session, so the reference is good only while `ana` lives.
    data::Session& s() { return **ana; }
    // Connects and begins a transaction that the record calls after it will run in. ASSERT_TRUE
    // needs a void function, and when it fails it leaves this helper alone, not the test that
    // called it.
    static void empezar(data::Session& s) {
        ASSERT_TRUE(business::CLS_BusLogic(s).ConectarASQL());
        s.GLO_ConexionNegocio->begin();
    }
    // Closes what empezar opened. Pass false after a call that was expected to fail, so that
    // nothing it did reaches the table.
    static void terminar(data::Session& s, bool confirmar = true) {
        if (confirmar)
            s.GLO_ConexionNegocio->commit();
        else
            s.GLO_ConexionNegocio->rollback();
        // The connection is dropped as well as the transaction, so each empezar starts from a
        // newly made one.
        s.GLO_ConexionNegocio.reset();
    }
    // A weighing of type "P", entry, UEN 1, number `numero`, stored.
    void pesada(std::int32_t numero) {
        // The number is given, not drawn: a nonzero Pesada is stored as it stands, which lets the
        // caller read the weighing back by a number it already knows.
        empezar(s());
        CLS_Pesadas p(s());
        p["TipoPesada"] = db::Value("P");
        p["Operacion"] = db::Value("E");
        p["UENPESADA"] = db::Value(std::int16_t{1});
        p["Pesada"] = db::Value(numero);
        p["CONDICIONPAGO"] = db::Value("CO");
        p["OBSERVACIONES"] = db::Value("sin novedad");
        ASSERT_TRUE(p.Alta_Pesada(p));
        terminar(s());
    }
    // Fills the identity that both kinds of weigh ticket share (UEN 1, the number, sequence 1)
    // plus a detail text. It stores nothing; the caller still has to run the insert.
    template <class Romaneo>
    void romaneo(Romaneo& r, std::int32_t numero) {
        r["UenRomaneo"] = db::Value(std::int16_t{1});
        r["NumeroRomaneo"] = db::Value(numero);
        r["Secuencia"] = db::Value(std::int16_t{1});
        r["DETALLE"] = db::Value("TRIGO");
    }
    std::unique_ptr<prueba::Estacion> ana;
};
// Instantiates the suite for both engines. Where they behave differently, a test asks isSqlite()
// and picks its expectation.
ORV_ON_BOTH_ENGINES(Granos);

// A counter is kept per weighing type, direction and UEN. The first half checks which calls share
// a counter, the second that two open transactions cannot draw the same number from one.
TEST_P(Granos, WeighingNumbersAreNotRepeated) {
    CLS_Pesadas p(s());
    // Successive calls in one transaction; "PX" counts as "P".
    empezar(s());
    // Traced: "P"/"E" gives 1, "PX"/"E" lands on the same counter and gives 2, and "P"/"S" opens
    // its own counter and gives 1 again.
    std::int32_t a = 0, b = 0, c = 0;
    ASSERT_TRUE(p.ObtenerProximoNumeroPesada("P", "E", 1, a));
    ASSERT_TRUE(p.ObtenerProximoNumeroPesada("PX", "E", 1, b));
    ASSERT_TRUE(p.ObtenerProximoNumeroPesada("P", "S", 1, c));
    terminar(s());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 1);  // another direction, another counter
    // Two rows for "P", one per direction. The draw asked for as "PX" advanced the "E" row, as b =
    // 2 shows.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PESADASNUMERACION WHERE PNU_TIPOPESADA = 'P'"), 2);

    // Two stations at once: the second waits for the first one's save and gets the next number.
    auto beto = estacion("BETO", "PC-BETO", "20000");
    // The entry counter was committed at 2 above, so Ana's draw in this transaction gives 3 and
    // the next one, from whichever station, has to give 4.
    empezar(s());
    std::int32_t deAna = 0, deBeto = 0;
    ASSERT_TRUE(p.ObtenerProximoNumeroPesada("P", "E", 1, deAna));
    // Written on the other thread and read here only after otra.terminar(). It stays false if Beto
    // cannot connect, so an early return in the lambda still fails the test.
    bool ok = false;
    // Beto uses his own session, connection and transaction: the wait under test is between two
    // transactions, and sharing Ana's would make both draws part of the same one.
    prueba::EstacionEnHilo otra([&] {
        data::Session& sb = **beto;
        if (!business::CLS_BusLogic(sb).ConectarASQL()) return;
        sb.GLO_ConexionNegocio->begin();
        ok = CLS_Pesadas(sb).ObtenerProximoNumeroPesada("P", "E", 1, deBeto);
        sb.GLO_ConexionNegocio->commit();
        sb.GLO_ConexionNegocio.reset();
    });
    // Gives the other thread time to reach its draw while Ana's is still uncommitted. Without the
    // pause Ana could commit first, and the numbers would come out right without any waiting
    // having taken place.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Ana has to commit before the thread is waited for. The other way round, this thread would
    // wait for Beto while Beto waits for Ana's transaction.
    terminar(s());
    otra.terminar();
    EXPECT_TRUE(ok);
    EXPECT_EQ(deAna, 3);
    EXPECT_EQ(deBeto, 4);
}

// A counter's first number follows the weighings stored, and for the own weighings ("P") the weigh
// tickets of that direction too; another kind of weighing follows only its own.
TEST_P(Granos, AFirstWeighingNumberFollowsTheWeighTicketsOfItsDirection) {
    // Only tickets are planted, with no weighings and no counter rows, so whatever the first draw
    // follows can come only from these two numbers.
    admin->execute("INSERT INTO ROMANEOSENTRADA (ROE_UENROMANEO, ROE_NUMEROROMANEO) VALUES (1, 7)");
    admin->execute("INSERT INTO ROMANEOSSALIDA (SAL_UENROMANEO, SAL_NUMEROROMANEO) VALUES (1, 4)");
    // Entry tickets reach 7, so "P"/"E" starts at 8; exit tickets reach 4, so "P"/"S" starts at 5.
    // Type "T" ignores tickets and has no weighing of its own, so it starts at 1 even though an
    // entry ticket 7 exists.
    const struct {
        const char *tipo, *operacion;
        std::int32_t numero;
    } casos[] = {{"P", "E", 8}, {"P", "S", 5}, {"T", "E", 1}};
    CLS_Pesadas p(s());
    empezar(s());
    for (const auto& c : casos) {
        std::int32_t n = 0;
        ASSERT_TRUE(p.ObtenerProximoNumeroPesada(c.tipo, c.operacion, 1, n));
        EXPECT_EQ(n, c.numero) << c.tipo << c.operacion;
    }
    terminar(s());
}

// Each property is written to its own column and read back from it: a value per property, all
// different, read from the stored row and through a second record.
TEST_P(Granos, EachPropertyOfAWeighingIsStoredInItsOwnColumn) {
    const struct {
        const char *propiedad, *columna;
        db::Value valor;
    } casos[] = {
        {"CHAPA", "PES_CHAPA", db::Value("AB123CD")},
        {"CARGA", "PES_CARGA", db::Value(std::int16_t{2})},
        {"LUGARENTREGA", "PES_LUGARENTREGA", db::Value(std::int16_t{3})},
        {"TARA", "PES_TARA", db::Value(std::int32_t{4000})},
        {"PLANTA", "PES_PLANTA", db::Value(std::int16_t{5})},
        {"CODIGOPRODUCTOR", "PES_CODIGOPRODUCTOR", db::Value(std::int32_t{1006})},
        {"CODIGOCONDUCTOR", "PES_CODIGOCONDUCTOR", db::Value(std::int32_t{1007})},
        {"CODIGOCOMPRADOR", "PES_CODIGOCOMPRADOR", db::Value(std::int32_t{1008})},
        {"NUMECARTAPORTE", "PES_NUMECARTAPORTE", db::Value(std::int32_t{1009})},
        {"ESTADO", "PES_ESTADO", db::Value("V")},
        {"CODIGOREMITO", "PES_CODIGOREMITO", db::Value("RMX")},
        {"CONVENIOTARIFA", "PES_CONVENIOTARIFA", db::Value(std::int16_t{11})},
        {"KMSDESTINO", "PES_KMSDESTINO", db::Value(std::int16_t{12})},
        {"LETRACERTIFICADO", "PES_LETRACERTIFICADO", db::Value("C")},
        {"AFORADO", "PES_AFORADO", db::Value(true)},
        {"TARIFATIERRAFLETE", "PES_TARIFATIERRAFLETE", db::Value(14.5)},
        {"TARIFATIERRAFLETEDESTINO", "PES_TARIFATIERRAFLETEDESTINO", db::Value(15.5)},
    };
    empezar(s());
    CLS_Pesadas p(s());
    p["TipoPesada"] = db::Value("P");
    p["Operacion"] = db::Value("E");
    p["UENPESADA"] = db::Value(std::int16_t{1});
    // A given number, so that the read further down can ask for weighing 1 without depending on
    // the numbering.
    p["Pesada"] = db::Value(std::int32_t{1});
    for (const auto& c : casos) p[c.propiedad] = c.valor;
    ASSERT_TRUE(p.Alta_Pesada(p));
    terminar(s());
    // A fresh record, so that a value found in it has come from the table and not from the
    // assignments above.
    CLS_Pesadas leida(s());
    ASSERT_TRUE(leida.Get_Pesadas("P", "E", 1, 1));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.propiedad);
        // No WHERE is needed because the test stores a single weighing; a second row would make
        // this scalar ambiguous.
        const db::Value guardado = admin->scalar(std::string("SELECT ") + c.columna + " FROM PESADAS");
        // Texts are compared as text and the rest as doubles, so the check does not depend on
        // which numeric type the engine returns for a column. For a flag, the expected value is
        // written out as 1.0.
        if (c.valor.type() == db::Type::Text)
            EXPECT_EQ(guardado.toText(), c.valor.toText());
        else  // a flag set is stored as 1
            EXPECT_DOUBLE_EQ(guardado.toDouble(),
                             c.valor.type() == db::Type::Bool ? 1.0 : c.valor.toDouble());
        // Compared with the writing record rather than with the table of cases, since both records
        // hold the value in the property's own type.
        EXPECT_EQ(leida[c.propiedad].valor(), p[c.propiedad].valor());
    }
}

// Another station's save, in another process, holds the weighing numbering (on SQLite the whole file):
// a weighing written in a transaction begun straight on the business connection, or in the procedure's
// own transaction, waits the company's lock wait and shows the lock box, never the engine's "database is
// locked". "Reintentar" once that save is gone stores the weighing under the next number; "Cancelar"
// stores nothing and the record keeps its number 0 (a statement given up on is the record's box, in the
// program's words).
TEST_P(Granos, AWeighingKeptWaitingByAnotherStationsSaveShowsTheLockBox) {
    // The four cases cross where the transaction begins with how the lock box is answered. They
    // run in order on the same tables, so each one builds on the weighings the earlier ones
    // stored.
    const struct {
        const char* nombre;
        bool enTransaccion;  // begun straight on the business connection; else the procedure's own
        ui::MsgResult respuesta;
    } casos[] = {
        {"begun on the business connection, Reintentar", true, ui::MsgResult::Retry},
        {"begun on the business connection, Cancelar", true, ui::MsgResult::Cancel},
        {"the procedure's own transaction, Reintentar", false, ui::MsgResult::Retry},
        {"the procedure's own transaction, Cancelar", false, ui::MsgResult::Cancel},
    };
    // Only Luis, the station under test, gets the one-second lock wait. Beto and the admin
    // connection keep the company's usual string.
    db::ConnectionString corta = cs();
    corta.set("lock_timeout", "1");
    // Weighings stored so far, which is also the number the next retried one has to get. Over the
    // four cases it goes 1, 1, 2, 2.
    std::int32_t guardadas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Beto draws a number and calls retenido() with his transaction still open. He never
        // commits, so his number is given back when he is killed: that is why the first retried
        // weighing gets 1 and not 2.
        const pid_t beto = prueba::estacionQueMuere(
            cs(), "BETO", "PC-BETO", [](prueba::Estacion& e, const std::function<void()>& retenido) {
                if (!business::CLS_BusLogic(*e).ConectarASQL()) return false;
                e.s->GLO_ConexionNegocio->begin();
                std::int32_t n = 0;
                if (!CLS_Pesadas(*e).ObtenerProximoNumeroPesada("P", "E", 1, n)) return false;
                retenido();
                return false;
            });
        // A pid of 0 or less is no station to wait on, and the destructor below must not be handed
        // one to kill.
        ASSERT_GT(beto, 0);
        // Gone by the box, or at the latest when the case ends, however it ends.
        struct Fin {
            db::Connection& admin;
            pid_t pid;
            ~Fin() {
                // The box handler sets pid to -1 once it has killed the process, so this acts only
                // when the case ended before any box appeared, for example through a failed
                // ASSERT.
                if (pid > 0) prueba::matarEstacion(admin, pid);
            }
        } fin{*admin, beto};
        // A new station for each case, so its list of messages starts empty and its first entry is
        // the lock box of this case.
        prueba::Estacion luis(corta, "LUIS", "PC-LUIS");
        data::Session& sl = *luis;
        ASSERT_TRUE(business::CLS_BusLogic(sl).ConectarASQL());
        // The clock starts before both begin() and Alta_Pesada, because which of the two does the
        // waiting depends on the case and the engine.
        const auto inicio = std::chrono::steady_clock::now();
        // -1 means no box has been shown yet. If none ever is, the lower bound checked further
        // down fails too.
        double espera = -1;
        luis.host.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red", c.respuesta,
                                prueba::kCajaBloqueo);
        // Runs for every box Luis is shown, but only the first one is the lock box; the guard
        // keeps a later error box from overwriting the time. Beto is killed before the answer is
        // handed back, so a "Reintentar" finds the numbering free.
        luis.host.alMostrar = [&](const ui::MessageBox&) {
            if (espera >= 0) return;
            espera = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
            prueba::matarEstacion(*admin, beto);  // the other save is gone while the box is up
            fin.pid = -1;
        };
        // Pesada is left at 0, which asks the procedure to draw the number, and the draw is what
        // collides with Beto's.
        CLS_Pesadas p(sl);
        p["TipoPesada"] = db::Value("P");
        p["Operacion"] = db::Value("E");
        p["UENPESADA"] = db::Value(std::int16_t{1});
        const bool cancela = c.respuesta == ui::MsgResult::Cancel;
        // On SQLite a save begun straight waits at its start: given up on there, nothing begins.
        const bool noEmpieza = cancela && c.enTransaccion && isSqlite();
        // A cancelled save shows a second box, from Alta_Pesada itself. It is queued only when
        // Alta_Pesada is going to run; in the case where begin() gives up, that call is never made
        // and the answer would be left over.
        if (cancela && !noEmpieza)
            luis.host.expectMessage("Error al Intentar Grabar Pesada - \rFunción Alta_Pesada\rError Nº: ",
                                    ui::MsgResult::OK, "Atención");
        if (noEmpieza) {
            // With no transaction begun there is no record call to report the failure, so giving
            // up arrives here as an exception instead of a false result and an error box.
            EXPECT_THROW(sl.GLO_ConexionNegocio->begin(), db::LockTimeout);
        } else {
            if (c.enTransaccion) sl.GLO_ConexionNegocio->begin();
            // True exactly when the box was answered "Reintentar": the same call that waited goes
            // on to store the weighing, without the caller repeating it.
            EXPECT_EQ(p.Alta_Pesada(p), !cancela);
            if (c.enTransaccion && !cancela) sl.GLO_ConexionNegocio->commit();
            // After a cancelled save the transaction begun above may still be open. It is asked
            // for first because a committed save, or one that ran in the procedure's own
            // transaction, can have left none to roll back.
            if (sl.GLO_ConexionNegocio->inTransaction()) sl.GLO_ConexionNegocio->rollback();
        }
        // The handler refers to `espera`, declared after `luis` and so destroyed before it.
        // Clearing it keeps a box shown while the station closes from touching a variable that is
        // gone.
        luis.host.alMostrar = nullptr;
        // The bounds bracket the configured wait of 1 second: the box must not come before the
        // full wait, and must come before two and a half have passed.
        EXPECT_GE(espera, 1.0);
        EXPECT_LT(espera, 2.5);
        if (cancela && !noEmpieza) {
            EXPECT_NE(luis.host.lastMessage()->text.find("No se grabó nada"), std::string::npos)
                << luis.host.lastMessage()->text;
        }
        if (!cancela) ++guardadas;
        // Traced: the first case stores number 1, the second keeps 0, the third stores number 2
        // and the fourth keeps 0. The table's count below moves in step with it.
        EXPECT_EQ(p["Pesada"], db::Value(cancela ? 0 : guardadas));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PESADAS"), guardadas);
        // Who holds it, where the engine tells.
        ASSERT_FALSE(luis.host.messages().empty());
        // The first box and not the last, since a cancelled save adds its own error box after the
        // lock box.
        const std::string& caja = luis.host.messages().front().box.text;
        // On SQLite the holder cannot be named, so the box carries a general sentence; the other
        // engine identifies the session, and Beto's user and machine have to appear.
        EXPECT_NE(
            caja.find(isSqlite() ? "\r\nOtra estación u otro programa está grabando en la base de datos."
                                 : "\r\nUSUARIO=BETO\r\nMAQUINA=PC-BETO"),
            std::string::npos)
            << caja;
        // Nothing it cannot tell: no label without its value.
        EXPECT_EQ(caja.find("TAREA="), std::string::npos) << caja;
        sl.GLO_ConexionNegocio.reset();
    }
}

// Replaces the numbering procedure with one that returns normally but never fills its output. That
// has to count as a failure, because no error is raised for the record to notice.
TEST_P(Granos, ANumberingThatGivesNoNumberSaysSoAndChangesNoNumber) {
    db::Catalogue sinNumero;
    sinNumero.add({"GETS_NUMEROPESADA",
                   {{"TIPOPESADA", db::adVarChar},
                    {"@OPERACION", db::adVarChar},
                    {"SUCURSALCOMPROBANTE", db::adInteger},
                    {"NUMEROCOMPROBANTE", db::adInteger, db::Direction::Output}},
                   std::nullopt,
                   [](db::ProcedureCall&) {}});
    // From here on the session looks its procedures up in this catalogue, so only the numbering
    // procedure exists for it.
    s().Catalogo = &sinNumero;
    empezar(s());
    // 41 marks the caller's variable. Finding it intact afterwards shows that the output argument
    // is written only when a number was really obtained.
    std::int32_t n = 41;
    ana->host.expectMessage(
        "Error al Intentar ObtenerPróximo Número de Pesada - \rFunción ObtenerProximoNumeroPesada\rError "
        "Nº: ",
        ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(CLS_Pesadas(s()).ObtenerProximoNumeroPesada("P", "E", 1, n));
    EXPECT_EQ(n, 41);
    terminar(s(), false);
}

// A weighing counter stored below 0, whose next number would be below 1, gives none: the numbering
// shows the "Numerador Agotado" box naming it and no other, and a weighing given number 0 to draw one is
// refused; nothing is stored, the counter and the caller's number stay as they were.
TEST_P(Granos, AWeighingCounterStoredBelowZeroGivesNoNumberNamingIt) {
    // Each counter's next number would still be below 1: from -1 it would be 0, and from -5 it
    // would be -4. The name spells out type, direction and UEN, so a box about the wrong counter
    // would not match.
    const struct {
        const char* tipo;
        const char* operacion;
        std::int32_t valor;
        const char* nombre;
    } casos[] = {{"P", "E", -1, "El numerador de pesadas P de entrada de la UEN 1"},
                 {"P", "S", -5, "El numerador de pesadas P de salida de la UEN 1"},
                 {"T", "E", -1, "El numerador de pesadas T de entrada de la UEN 1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + c.operacion + std::to_string(c.valor));
        // Leaves the planted row as the only counter, which the unfiltered checks at the end of
        // the loop rely on.
        admin->execute("DELETE FROM PESADASNUMERACION");
        admin->execute(
            "INSERT INTO PESADASNUMERACION (PNU_TIPOPESADA, PNU_OPERACION, PNU_UEN, PNU_ULTIMONUMERO) VALUES "
            "(?, "
            "?, 1, ?)",
            {db::Value(c.tipo), db::Value(c.operacion), db::Value(c.valor)});
        // The station serves all three cases and its messages pile up, so the boxes of this case
        // are counted from here.
        const std::size_t desde = ana->host.messages().size();
        empezar(s());
        std::int32_t n = 41;
        // For the second case the text reads "... está en -5: daría el número -4, ...": the value
        // stored and the number it would have given, one above.
        ana->host.expectMessage(ui::MsgIcon::Exclamation,
                                std::string(c.nombre) + " está en " + std::to_string(c.valor) +
                                    ": daría el número " + std::to_string(c.valor + 1) +
                                    ", y los números empiezan en 1.\r\nAvise por favor a su Administrador "
                                    "para que lo corrija.",
                                ui::MsgResult::OK, "Numerador Agotado");
        EXPECT_FALSE(CLS_Pesadas(s()).ObtenerProximoNumeroPesada(c.tipo, c.operacion, 1, n));
        EXPECT_EQ(n, 41);
        terminar(s(), false);
        // Together these two say that the queued box was shown and that no other came with it.
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
        EXPECT_EQ(ana->host.messages().size(), desde + 1);

        // The weighing's own insert, given 0 to draw its number.
        empezar(s());
        // Pesada is not assigned and so stays 0, which sends the insert to the same counter by
        // another route.
        CLS_Pesadas p(s());
        p["TipoPesada"] = db::Value(c.tipo);
        p["Operacion"] = db::Value(c.operacion);
        p["UENPESADA"] = db::Value(std::int16_t{1});
        ana->host.expectMessage("Error al Intentar Grabar Pesada - \rFunción Alta_Pesada", ui::MsgResult::OK,
                                "Atención");
        EXPECT_FALSE(p.Alta_Pesada(p));
        terminar(s(), false);
        // On this route the refusal arrives inside Alta_Pesada's error box, with a wording of its
        // own, so the counter's name is looked for within the text instead of comparing all of it.
        EXPECT_NE(ana->host.messages().back().box.text.find(std::string(c.nombre) +
                                                            " está por debajo de 0: no da número."),
                  std::string::npos)
            << ana->host.messages().back().box.text;
        EXPECT_EQ(p["Pesada"], db::Value(std::int32_t{0}));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PESADAS"), 0);
        // Reads the one counter row. It has to hold the planted value, neither advanced by the two
        // attempts nor reset to a usable one.
        EXPECT_EQ(contar("SELECT PNU_ULTIMONUMERO FROM PESADASNUMERACION"), c.valor);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PESADASNUMERACION"), 1);
    }
}

// Follows one weighing through its life: insert with a drawn number, duplicate insert, reads by
// identity, reads over nulls, and a read with no connection. The steps share the same row and
// records, so their order matters.
TEST_P(Granos, TheWeighingIsSavedWithItsNumberAndReadByItsIdentity) {
    // Number 0: the procedure draws it and the record takes it.
    empezar(s());
    CLS_Pesadas p(s());
    p["TipoPesada"] = db::Value("P");
    p["Operacion"] = db::Value("E");
    p["UENPESADA"] = db::Value(std::int16_t{1});
    p["Secuencia"] = db::Value(std::int16_t{3});
    p["KMSTIERRAFLETEDESTINO"] = db::Value(std::int16_t{12});
    ASSERT_TRUE(p.Alta_Pesada(p));
    // The number comes back into the very record that was passed in, so the caller can go on using
    // it as the weighing's identity.
    EXPECT_EQ(p["Pesada"], db::Value(std::int32_t{1}));
    terminar(s(), true);
    // A second insert of the same weighing fails and the record keeps its number.
    empezar(s());
    // The record now carries number 1, so this insert draws nothing and collides with the row just
    // stored.
    ana->host.expectMessage(
        "Error al Intentar Grabar Pesada - \rFunción Alta_Pesada\rError Nº: ", ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(p.Alta_Pesada(p));
    EXPECT_EQ(p["Pesada"], db::Value(std::int32_t{1}));
    terminar(s(), false);

    // Secuencia takes no part in the identity.
    CLS_Pesadas leida(s());
    ASSERT_TRUE(leida.Get_Pesadas("P", "E", 1, 1, 3));
    CLS_Pesadas otra(s());
    // Asks for sequence 9 although 3 was stored. The row is found all the same, and the record
    // takes the stored 3, not the 9 it was asked with.
    ASSERT_TRUE(otra.Get_Pesadas("P", "E", 1, 1, 9));
    EXPECT_EQ(otra["KMSTIERRAFLETEDESTINO"], db::Value(std::int16_t{12}));
    EXPECT_EQ(otra["Secuencia"], db::Value(std::int16_t{3}));

    // Nulls in the two guarded columns read empty.
    admin->execute("UPDATE PESADAS SET PES_CONDICIONPAGO = NULL, PES_OBSERVACIONES = NULL");
    CLS_Pesadas nula(s());
    // Filled beforehand so that reading back an empty text proves the null replaced the old value;
    // an untouched new record could not show that.
    nula["CONDICIONPAGO"] = db::Value("XX");
    ASSERT_TRUE(nula.Get_Pesadas("P", "E", 1, 1));
    EXPECT_EQ(nula["CONDICIONPAGO"], db::Value(""));
    EXPECT_EQ(nula["OBSERVACIONES"], db::Value(""));
    // The one box is that of the duplicate insert above; the reads since then, nulls included,
    // have shown none.
    EXPECT_TRUE(ana->host.messages().size() == 1);

    // Two nulls where none may be: the error names the one read first, the distance read right after
    // the sequence.
    admin->execute("UPDATE PESADAS SET PES_ADICIONALTIERRA = NULL, PES_KMSTIERRAFLETEDESTINO = NULL");
    // Caught by hand because the exact message matters: with two null columns, only the name in
    // the text tells which was read first.
    try {
        CLS_Pesadas(s()).Get_Pesadas("P", "E", 1, 1);
        ADD_FAILURE() << "read";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Uso no válido de Null en PES_KMSTIERRAFLETEDESTINO");
    }

    // The weighing's read message carries the error on a second line.
    s().GLO_ConexionAux.reset();
    db::ConnectionString fuera = cs();
    // Both the database name and the file path are spoiled, so the same lines make the connection
    // fail on a server engine and on SQLite.
    fuera.set("dbname", "no_existe");
    fuera.set("path", "/nonexistent/orvanel/x.db");
    s().GLO_Conexion = fuera.text();
    // Two boxes in this order: first the failed connection, then the read that could not go on
    // without it.
    ana->host.expectMessage("Error de Conexion a SQL Aux - ", ui::MsgResult::OK, "Atención");
    ana->host.expectMessage(
        "No se Puede Leer el Registro de Pesadas Seleccionado\rError: ", ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(nula.Get_Pesadas("P", "E", 1, 1));
    EXPECT_EQ(nula["CONDICIONPAGO"], db::Value(""));
}

TEST_P(Granos, TheUpdateSendsOneHundredSeventeenValuesAndTheDeletionTheState) {
    // These counts pin the parameter lists of the nine procedures. Adding or removing a parameter
    // in one of them has to be matched here.
    const db::Catalogue& global = db::Catalogue::global();
    EXPECT_EQ(global.require("Alta_Pesadas").parameters.size(), 118u);
    EXPECT_EQ(global.require("Modi_Pesadas").parameters.size(), 117u);
    EXPECT_EQ(global.require("Baja_Pesadas").parameters.size(), 7u);
    EXPECT_EQ(global.require("Alta_RomaneosEntrada").parameters.size(), 133u);
    EXPECT_EQ(global.require("Modi_RomaneosEntrada").parameters.size(), 129u);
    EXPECT_EQ(global.require("Baja_RomaneosEntradaTransf").parameters.size(), 5u);
    EXPECT_EQ(global.require("Alta_RomaneosSalida").parameters.size(), 110u);
    EXPECT_EQ(global.require("Modi_RomaneosSalida").parameters.size(), 109u);
    EXPECT_EQ(global.require("Baja_RomaneosSalida").parameters.size(), 5u);

    pesada(5);
    CLS_Pesadas p(s());
    ASSERT_TRUE(p.Get_Pesadas("P", "E", 1, 5));
    empezar(s());
    // NETO holds whole kilos, so 1001.5 becomes 1002 on its way to the row. TRA_IDENTIFICACION is
    // given 77 only to show that the update does not carry it: the row keeps its 0.
    p["NETO"] = db::Value(1001.5);
    p["TRA_IDENTIFICACION"] = db::Value(std::int32_t{77});
    ASSERT_TRUE(p.Modi_Pesada(p));
    terminar(s());
    EXPECT_EQ(admin->scalar("SELECT PES_NETO FROM PESADAS").toInt32(), 1002);
    EXPECT_EQ(admin->scalar("SELECT TRA_IDENTIFICACION FROM PESADAS").toInt32(), 0);
    empezar(s());
    // The record still holds the identity it was read with, and that is what picks the row to
    // delete.
    ASSERT_TRUE(p.Baja_Pesada(p));
    terminar(s());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PESADAS"), 0);
}

// The weighing's delete sends, in its positions, the identity, the state letter and the replication
// branch, then the output RETORNO.
TEST_P(Granos, TheWeighingDeleteSendsItsValuesInTheirPositions) {
    // Stands in for the real procedure and records each call with its parameter names in order and
    // their values. Nothing has to be stored beforehand, since no row is touched.
    prueba::ProcedimientosEscuchados e{"Baja_Pesadas"};
    // Kept so the session can be given its own catalogue back before the local one goes out of
    // scope.
    const db::Catalogue* antes = s().Catalogo;
    s().Catalogo = &e.catalogo;
    CLS_Pesadas p(s());
    // Letters and numbers all differ, so two values sent in each other's place would show up.
    p["TipoPesada"] = db::Value("P");
    p["Operacion"] = db::Value("S");
    p["UENPESADA"] = db::Value(std::int16_t{3});
    p["Pesada"] = db::Value(std::int32_t{42});
    p["ESTADO"] = db::Value("C");
    p["TRA_SUCURSAL"] = db::Value(std::int16_t{7});
    empezar(s());
    EXPECT_TRUE(p.Baja_Pesada(p));
    terminar(s());
    s().Catalogo = antes;
    ASSERT_EQ(e.llamadas.size(), 1u);
    const prueba::ProcedimientosEscuchados::Llamada& l = e.llamadas[0];
    ASSERT_EQ(l.orden.size(), 7u);
    std::vector<db::Value> enviados;
    // The parameters are stored by name; walking `orden` turns them back into the sequence in
    // which they were sent.
    for (const std::string& nombre : l.orden) enviados.push_back(l.parametros.at(nombre));
    EXPECT_EQ(enviados[0], db::Value("P"));
    EXPECT_EQ(enviados[1], db::Value("S"));
    EXPECT_EQ(enviados[2], db::Value(std::int32_t{3}));
    EXPECT_EQ(enviados[3], db::Value(std::int32_t{42}));
    EXPECT_EQ(enviados[4], db::Value("C"));
    EXPECT_EQ(enviados[5], db::Value(std::int32_t{7}));
    // The seventh is an output, so only its name and place are checked and not a value.
    EXPECT_EQ(l.orden[6], "RETORNO");
}

// Kilos columns of the waybill, the weighing and the weigh tickets, as their records number them: the
// property's column, its place among the members and its position in the insert and the update (our
// procedures name each parameter after its column).
TEST_P(Granos, TheKilosColumnsSitInTheirPlaces) {
    // One column and where it sits. The three positions count from 1, as the records number their
    // members, so the lookups below subtract 1 or add it.
    struct Caso {
        const registros::Catalogo& cat;
        const char* alta;
        const char* modi;
        const char* propiedad;
        const char* columna;
        std::size_t miembro, posAlta, posModi;
    };
    // Usually the three positions agree. In the incoming ticket they drift apart because not every
    // member is sent: TARA is member 120 but 115th in the insert and 112th in the update, and
    // BRUTO keeps the same distances with 123, 118 and 115.
    const Caso casos[] = {
        {registros::CatalogoCartaPorte(), "Alta_CartaPorte", "Modi_CartaPorte", "KILOSBRUTOSALIDA",
         "POR_KILOSBRUTOSALIDA", 30, 30, 30},
        {registros::CatalogoCartaPorte(), "Alta_CartaPorte", "Modi_CartaPorte", "KILOSTARASALIDA",
         "POR_KILOSTARASALIDA", 31, 31, 31},
        {registros::CatalogoCartaPorte(), "Alta_CartaPorte", "Modi_CartaPorte", "KILOSNETOSALIDA",
         "POR_KILOSNETOSALIDA", 32, 32, 32},
        {registros::CatalogoCartaPorte(), "Alta_CartaPorte", "Modi_CartaPorte", "KILOSBRUTODESCARGA",
         "POR_KILOSBRUTODESCARGA", 72, 72, 72},
        {registros::CatalogoCartaPorte(), "Alta_CartaPorte", "Modi_CartaPorte", "KILOSTARADESCARGA",
         "POR_KILOSTARADESCARGA", 73, 73, 73},
        {registros::CatalogoCartaPorte(), "Alta_CartaPorte", "Modi_CartaPorte", "KILOSNETODESCARGA",
         "POR_KILOSNETODESCARGA", 74, 74, 74},
        {registros::CatalogoPesadas(), "Alta_Pesadas", "Modi_Pesadas", "BRUTO", "PES_BRUTO", 19, 19, 19},
        {registros::CatalogoPesadas(), "Alta_Pesadas", "Modi_Pesadas", "TARA", "PES_TARA", 20, 20, 20},
        {registros::CatalogoPesadas(), "Alta_Pesadas", "Modi_Pesadas", "NETO", "PES_NETO", 21, 21, 21},
        {registros::CatalogoRomaneosEntrada(), "Alta_RomaneosEntrada", "Modi_RomaneosEntrada",
         "KILOSBRUTOORIGEN", "ROE_KILOSBRUTOORIGEN", 10, 10, 10},
        {registros::CatalogoRomaneosEntrada(), "Alta_RomaneosEntrada", "Modi_RomaneosEntrada",
         "KILOSNETOORIGEN", "ROE_KILOSNETOORIGEN", 11, 11, 11},
        {registros::CatalogoRomaneosEntrada(), "Alta_RomaneosEntrada", "Modi_RomaneosEntrada",
         "KILOSBRUTOREMANENTE", "ROE_KILOSBRUTOREMANENTE", 47, 47, 47},
        {registros::CatalogoRomaneosEntrada(), "Alta_RomaneosEntrada", "Modi_RomaneosEntrada",
         "KILOSNETOREMANENTE", "ROE_KILOSNETOREMANENTE", 48, 48, 48},
        {registros::CatalogoRomaneosEntrada(), "Alta_RomaneosEntrada", "Modi_RomaneosEntrada", "TARA",
         "ROE_TARA", 120, 115, 112},
        {registros::CatalogoRomaneosEntrada(), "Alta_RomaneosEntrada", "Modi_RomaneosEntrada", "BRUTO",
         "ROE_BRUTO", 123, 118, 115},
        {registros::CatalogoRomaneosSalida(), "Alta_RomaneosSalida", "Modi_RomaneosSalida", "KILOSNETOSALIDA",
         "SAL_KILOSNETOSALIDA", 13, 13, 13},
        {registros::CatalogoRomaneosSalida(), "Alta_RomaneosSalida", "Modi_RomaneosSalida",
         "KILOSNETODESCARGA", "SAL_KILOSNETODESCARGA", 14, 14, 14},
        {registros::CatalogoRomaneosSalida(), "Alta_RomaneosSalida", "Modi_RomaneosSalida", "TARA",
         "SAL_TARA", 80, 80, 80},
        {registros::CatalogoRomaneosSalida(), "Alta_RomaneosSalida", "Modi_RomaneosSalida", "BRUTO",
         "SAL_BRUTO", 83, 83, 83},
    };
    const db::Catalogue& global = db::Catalogue::global();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cat.tabla) + " " + c.propiedad);
        std::size_t i = 0;
        while (i < c.cat.columnas.size() && std::string(c.cat.columnas[i].propiedad) != c.propiedad) ++i;
        // The search above stops at the size of the list when the property is missing, so this has
        // to stop the test before `i` is used as an index.
        ASSERT_LT(i, c.cat.columnas.size());
        EXPECT_STREQ(c.cat.columnas[i].columna, c.columna);
        EXPECT_EQ(i + 1, c.miembro);
        // at() throws if the procedure has fewer parameters than the position asks for, so a
        // shortened list fails here instead of reading past its end.
        EXPECT_EQ(global.require(c.alta).parameters.at(c.posAlta - 1).name, c.columna);
        EXPECT_EQ(global.require(c.modi).parameters.at(c.posModi - 1).name, c.columna);
    }
}

TEST_P(Granos, TheIncomingTicketKeepsItsTwelveColumnsAndRoundsTheExtras) {
    CLS_RomaneosEntrada r(s());
    romaneo(r, 10);
    // The two surcharges end in a half on either side of an even number, 12.5 and 13.5, and reach
    // the table as 12 and 14. The freight tariff gets the same 12.5 and has to keep it.
    r["ADICIONALTIERRA"] = db::Value(12.5);
    r["ADICIONALCEREAL"] = db::Value(13.5);
    r["TARIFATOTALFLETE"] = db::Value(12.5);
    r["UENRECIBE"] = db::Value(std::int16_t{2});
    r["CODIGORECIBE"] = db::Value(std::int32_t{300});
    r["TRA_IDENTIFICACION"] = db::Value(std::int32_t{55});
    struct Kilos {
        double dado;
        std::int32_t queda;
    };
    // Kilos are rounded on assignment, before any procedure is involved, with halves going to the
    // even neighbour: 1000.5 drops to 1000 while 1001.5 rises to 1002. Rounding halves up would
    // give 1001 and 1235 for the first and the last.
    for (const Kilos& k : {Kilos{1000.5, 1000}, Kilos{1001.5, 1002}, Kilos{1234.5, 1234}}) {
        r["BRUTO"] = db::Value(k.dado);
        EXPECT_EQ(r["BRUTO"], db::Value(k.queda));
    }
    // 40000 is beyond 32767, the most a 16-bit integer holds. The assignment itself throws instead
    // of wrapping round to another value.
    EXPECT_THROW(r["Campania"] = db::Value(std::int32_t{40000}), db::ConversionError);
    empezar(s());
    ASSERT_TRUE(r.Alta_RomaneoEntrada(r));
    terminar(s());
    db::RecordSet fila = admin->query("SELECT * FROM ROMANEOSENTRADA WHERE ROE_NUMEROROMANEO = 10");
    EXPECT_EQ(fila["ROE_ADICIONALTIERRA"].toDouble(), 12.0);
    EXPECT_EQ(fila["ROE_ADICIONALCEREAL"].toDouble(), 14.0);
    EXPECT_EQ(fila["ROE_TARIFATOTALFLETE"].toDouble(), 12.5);
    EXPECT_TRUE(fila["ROE_FLETEDESTINONUMERO"].isNull());  // never sent

    // Nulls: the destination freight number reads 0, the voucher type empty; a null detail fails.
    admin->execute("UPDATE ROMANEOSENTRADA SET ROE_TIPOCOMPROBANTE = NULL");
    CLS_RomaneosEntrada leido(s());
    ASSERT_TRUE(leido.Get_RomaneoEntrada(1, 10, 1));
    EXPECT_EQ(leido["FLETEDESTINONUMERO"], db::Value(std::int32_t{0}));
    EXPECT_EQ(leido["TIPOCOMPROBANTE"], db::Value(""));

    // The update never changes the receiving account or the identification.
    leido["UENRECIBE"] = db::Value(std::int16_t{9});
    leido["CODIGORECIBE"] = db::Value(std::int32_t{900});
    leido["TRA_IDENTIFICACION"] = db::Value(std::int32_t{99});
    leido["DETALLE"] = db::Value("MAIZ");
    empezar(s());
    ASSERT_TRUE(leido.Modi_RomaneoEntrada(leido));
    terminar(s());
    fila = admin->query("SELECT * FROM ROMANEOSENTRADA WHERE ROE_NUMEROROMANEO = 10");
    EXPECT_EQ(fila["ROE_DETALLE"].toText(), "MAIZ");
    EXPECT_EQ(fila["ROE_UENRECIBE"].toInt32(), 2);
    EXPECT_EQ(fila["ROE_CODIGORECIBE"].toInt32(), 300);
    EXPECT_EQ(fila["TRA_IDENTIFICACION"].toInt32(), 55);

    admin->execute("UPDATE ROMANEOSENTRADA SET ROE_DETALLE = NULL");
    // The null is met while the row is being read, and the record must not be left half filled. It
    // keeps UENRECIBE at 9, the value assigned above, although the row says 2.
    EXPECT_THROW(leido.Get_RomaneoEntrada(1, 10, 1), db::ConversionError);
    EXPECT_EQ(leido["DETALLE"], db::Value("MAIZ"));
    EXPECT_EQ(leido["UENRECIBE"], db::Value(std::int16_t{9}));

    empezar(s());
    ASSERT_TRUE(leido.Baja_RomaneoEntradaTransferido(leido));
    terminar(s());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ROMANEOSENTRADA WHERE ROE_NUMEROROMANEO = 10"), 0);
}

TEST_P(Granos, TheOutgoingTicketAdmitsNoNullsAndSendsDateAndTimeApart) {
    CLS_RomaneosSalida r(s());
    romaneo(r, 20);
    // The same moment goes into both fields, so each has to take its own half: the date is sent as
    // "20210307" and the time as "14:05:09".
    const db::DateTime tara{2021, 3, 7, 14, 5, 9};
    r["FECHATARA"] = db::Value(tara);
    r["HORATARA"] = db::Value(tara);
    const registros::Catalogo& cat = registros::CatalogoRomaneosSalida();
    EXPECT_EQ(registros::ValorEnviado(cat, cat.columnas[r.Indice("FECHATARA")], r["FECHATARA"], true),
              db::Value("20210307"));
    EXPECT_EQ(registros::ValorEnviado(cat, cat.columnas[r.Indice("HORATARA")], r["HORATARA"], true),
              db::Value("14:05:09"));
    empezar(s());
    ASSERT_TRUE(r.Alta_RomaneoSalida(r));
    terminar(s());
    CLS_RomaneosSalida leido(s());
    ASSERT_TRUE(leido.Get_RomaneoSalida(1, 20, 1));
    // Read back, the date has no time of day, and the time hangs on 30 December 1899, the zero day
    // of OLE Automation dates. Code comparing the two fields has to allow for those different
    // days.
    EXPECT_EQ(leido["FECHATARA"].valor().toDate(), db::DateTime::date(2021, 3, 7));
    EXPECT_EQ(leido["HORATARA"].valor().toDate(), (db::DateTime{1899, 12, 30, 14, 5, 9}));

    for (const char* columna : {"SAL_KILOSNETODESCARGA", "SAL_TIPOCERTIFICADO", "SAL_TIPOSALIDA"}) {
        SCOPED_TRACE(columna);
        // The ticket is stored anew for each column, so that only one column is null at a time and
        // the error can come from no other.
        admin->execute("DELETE FROM ROMANEOSSALIDA");
        empezar(s());
        ASSERT_TRUE(r.Alta_RomaneoSalida(r));
        terminar(s());
        admin->execute(std::string("UPDATE ROMANEOSSALIDA SET ") + columna + " = NULL");
        CLS_RomaneosSalida otro(s());
        // Number 21 differs from the 20 being read, so finding it afterwards shows that the failed
        // read left the record as it was.
        romaneo(otro, 21);
        EXPECT_THROW(otro.Get_RomaneoSalida(1, 20, 1), db::ConversionError);
        EXPECT_EQ(otro["NumeroRomaneo"], db::Value(std::int32_t{21}));
    }
}

// The outgoing ticket's surcharges reach the table as whole numbers, halves to the even neighbour; the
// freight tariff keeps its fraction.
TEST_P(Granos, TheOutgoingTicketSendsItsSurchargesAsWholeNumbers) {
    CLS_RomaneosSalida r(s());
    romaneo(r, 22);
    // 12.75 goes to 13 as the nearest whole number, and 12.5 to 12 as the even one. The tariff
    // gets 12.75 too and keeps its fraction.
    r["ADICIONALTIERRA"] = db::Value(12.75);
    r["ADICIONALCEREAL"] = db::Value(12.5);
    r["TARIFATOTALFLETE"] = db::Value(12.75);
    empezar(s());
    ASSERT_TRUE(r.Alta_RomaneoSalida(r));
    terminar(s());
    db::RecordSet fila = admin->query("SELECT * FROM ROMANEOSSALIDA WHERE SAL_NUMEROROMANEO = 22");
    EXPECT_EQ(fila["SAL_ADICIONALTIERRA"].toDouble(), 13.0);
    EXPECT_EQ(fila["SAL_ADICIONALCEREAL"].toDouble(), 12.0);
    EXPECT_EQ(fila["SAL_TARIFATOTALFLETE"].toDouble(), 12.75);
    // The same rounding is checked on the update's path, with a half that goes up this time: 13.5
    // becomes 14.
    r["ADICIONALCEREAL"] = db::Value(13.5);
    empezar(s());
    ASSERT_TRUE(r.Modi_RomaneoSalida(r));
    terminar(s());
    EXPECT_EQ(admin->scalar("SELECT SAL_ADICIONALCEREAL FROM ROMANEOSSALIDA WHERE SAL_NUMEROROMANEO = 22")
                  .toDouble(),
              14.0);
}

// A measure outside what its column holds is refused where it is given, naming the property: a
// percentage (moisture, screening, volatile matter, a VAT rate) from 0 to 100, a distance, a factor, an
// amount or a tariff never negative, an amount or a tariff within what the company's amount columns keep,
// a scale's reading within what a truck or rail scale weighs. The limit itself is taken, and the weighing
// stores its limits as given, none of the refused values; a balance and a signed amount keep their sign.
TEST_P(Granos, AMeasureOutsideItsRangeIsRefusedNamingItsColumnAndItsLimitIsStored) {
    // The causes as they appear inside the message. The loop adds the property's name in front and
    // the full stop behind.
    const std::string negativo = "no puede ser negativo";
    const std::string cien = "supera el máximo de 100 %";
    const std::string balanza = "supera el máximo de una balanza (200000 kg)";
    const std::string importe = "supera el máximo de 9999999999999.99";
    // Fifteen significant digits, which a double still carries through to the cent; 1e13, used as
    // a refused value, is just 0.01 above it.
    const double maximo = 9999999999999.99;
    const auto i16 = [](int v) { return db::Value(static_cast<std::int16_t>(v)); };
    const auto i32 = [](std::int32_t v) { return db::Value(v); };
    // Each row pairs a value on or inside the range with one outside it, in the type the property
    // takes unless the row says otherwise. Only the weighing's rows are later stored; those of the
    // other catalogues are checked on the record alone.
    const struct {
        const registros::Catalogo& cat;
        const char* propiedad;
        db::Value limite;  // taken
        db::Value pasado;  // refused, for the cause
        std::string causa;
    } casos[] = {
        {registros::CatalogoPesadas(), "HUMEDAD", db::Value(100.0), db::Value(100.01), cien},
        {registros::CatalogoPesadas(), "ZARANDEOPORC", db::Value(0.0), db::Value(-3.0), negativo},
        {registros::CatalogoPesadas(), "VOLATIL", db::Value(99.5), db::Value("500"),
         cien},  // converted first
        {registros::CatalogoPesadas(), "KMSTIERRA", i16(0), i16(-100), negativo},
        {registros::CatalogoPesadas(), "KMSASFALTO", i16(32767), i16(-1), negativo},
        {registros::CatalogoPesadas(), "IMPORTEPESADA", db::Value(maximo), db::Value(1e13), importe},
        {registros::CatalogoPesadas(), "TARIFATOTAL", db::Value(0.0), db::Value(-0.01), negativo},
        {registros::CatalogoPesadas(), "TARIFATIERRA", db::Value(maximo), db::Value(1e15), importe},
        {registros::CatalogoPesadas(), "BRUTO", i32(200000), i32(200001), balanza},
        {registros::CatalogoPesadas(), "TARA", i32(0), i32(-1), negativo},
        {registros::CatalogoPesadas(), "NETO", i32(200000), i32(2000000000), balanza},
        {registros::CatalogoRomaneosEntrada(), "HUMEDAD", db::Value(100.0), db::Value(500.0), cien},
        {registros::CatalogoRomaneosEntrada(), "BRUTO", i32(200000), i32(200001), balanza},
        {registros::CatalogoRomaneosEntrada(), "TARIFASECADO", db::Value(maximo), db::Value(1e15), importe},
        {registros::CatalogoRomaneosSalida(), "ZARANDEOPORCDESCARGA", db::Value(0.0), db::Value(-0.5),
         negativo},
        {registros::CatalogoRomaneosSalida(), "TARA", i32(200000), i32(200001), balanza},
        {registros::CatalogoCartaPorte(), "HUMEDADSALIDA", db::Value(100.0), db::Value(100.5), cien},
        {registros::CatalogoCartaPorte(), "KMSARECORRER", i16(0), i16(-100), negativo},
        {registros::CatalogoRemitosCargaCereal(), "BRUTO", i32(200000), i32(2000000000), balanza},
        {registros::CatalogoC1116RT(), "Factor", db::Value(0.0), db::Value(-1.0), negativo},
        {registros::CatalogoC1116RT(), "ARANCEL", db::Value(maximo), db::Value(1e15), importe},
        {registros::CatalogoConjuntoBoletinCabeza(), "Factor", db::Value(0.0), db::Value(-1.0), negativo},
        {registros::CatalogoOrdenCompraCalidadCabeza(), "ALICUOTAIVA1", db::Value(100.0), db::Value(121.0),
         cien},
        {registros::CatalogoOrdenCompraCalidadCabeza(), "TOTALCOMPRA", db::Value(-maximo), db::Value(-1e13),
         "es menor que el mínimo de -9999999999999.99"},
        {registros::CatalogoOrdenCompraCalidadCabeza(), "COTIZACION", db::Value(0.0), db::Value(-1.0),
         negativo},
        {registros::CatalogoAnalisisCamaraBahia(), "IMPORTEHONORARIOS", i32(0), i32(-1), negativo},
        {registros::CatalogoMQLContrato(), "KILOSDECARGAPORKILODEARTICULO", db::Value(0.0), db::Value(-0.5),
         negativo},
    };
    // One weighing is kept for the whole loop, so it gathers the limits of all its rows and can be
    // inserted once at the end.
    CLS_Pesadas p(s());
    p["TipoPesada"] = db::Value("P");
    p["Operacion"] = db::Value("E");
    p["UENPESADA"] = db::Value(std::int16_t{1});
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cat.tabla) + "." + c.propiedad + " <- " + c.pasado.toText());
        grain::ObjetoRegistro otro(s(), c.cat);
        // Catalogues are told apart by address: each function returns a reference to the same
        // object every time. Rows of the weighing go to the shared record, the others to a new one
        // that lasts a single turn.
        grain::ObjetoRegistro& o = &c.cat == &registros::CatalogoPesadas() ? p : otro;
        o[c.propiedad] = c.limite;
        EXPECT_EQ(o[c.propiedad], c.limite);
        // The full text is compared, for instance "Valor inválido en HUMEDAD: supera el máximo de
        // 100 %.", so both the property and the cause have to be right.
        try {
            o[c.propiedad] = c.pasado;
            ADD_FAILURE() << "taken";
        } catch (const db::ValueRefused& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Valor inválido en " + std::string(c.propiedad) + ": " + c.causa + ".");
        }
        // A refused assignment leaves the earlier value in place. The insert after the loop
        // depends on it, because it must store the limits.
        EXPECT_EQ(o[c.propiedad], c.limite);
    }
    empezar(s());
    ASSERT_TRUE(p.Alta_Pesada(p));
    // A balance of kilos below zero.
    CLS_SaldosCereal saldo(s());
    saldo["UenCuenta"] = i16(1);
    saldo["NumeroCuenta"] = i32(1001);
    saldo["CEREAL"] = i16(1);
    saldo["Campania"] = i16(2024);
    saldo["TipoSaldo"] = db::Value("A");
    saldo["KilosSaldo"] = i32(-30000);
    saldo["CANCELAKILOS"] = i32(-500);
    ASSERT_TRUE(saldo.Alta_SaldosCereal(saldo));
    terminar(s());
    // A refusal is thrown to whoever assigns the value and shows no box, and neither insert had
    // anything to report.
    EXPECT_TRUE(ana->host.messages().empty());

    // The weighing was inserted without a number, so the one it drew is taken from the record.
    db::RecordSet fila = admin->query("SELECT * FROM PESADAS WHERE PES_PESADA = ?", {p["Pesada"].valor()});
    ASSERT_FALSE(fila.eof());
    for (const auto& c : casos) {
        if (&c.cat != &registros::CatalogoPesadas()) continue;
        SCOPED_TRACE(c.propiedad);
        // The catalogue turns the property's name into its column. Comparing as doubles lets
        // integer, decimal and amount columns go through the same check.
        EXPECT_EQ(fila[c.cat.columnas[registros::IndicePropiedad(c.cat, c.propiedad)].columna].toDouble(),
                  c.limite.toDouble());
    }
    db::RecordSet saldos = admin->query("SELECT SCA_KILOSSALDO, SCA_CANCELAKILOS FROM SALDOSCEREAL");
    ASSERT_FALSE(saldos.eof());
    EXPECT_EQ(saldos.field(0).toInt32(), -30000);
    EXPECT_EQ(saldos.field(1).toInt32(), -500);
}

// The tables hold every column of their catalogue, texts at the catalogue's width.
TEST_P(Granos, TheTablesAreThoseOfTheirCatalogues) {
    // The certificate applications' catalogue is not registered (its insert is the withholding
    // vouchers' procedure) but reads and writes the same table.
    std::vector<const registros::Catalogo*> catalogos = registros::Registrados();
    // The list is a copy, so this addition is seen by this test only and registers nothing.
    catalogos.push_back(&registros::CatalogoCertificadosFinal());
    for (const registros::Catalogo* cat : catalogos) {
        SCOPED_TRACE(cat->tabla);
        for (const registros::Columna& c : cat->columnas) {
            // Ends the test at the first missing column, since asking for the width of one that
            // does not exist would only add a second, misleading failure.
            ASSERT_TRUE(admin->columnExists(cat->tabla, c.columna)) << c.columna;
            // Widths are compared for text columns only; for the other types it is enough that the
            // column exists.
            if (c.tipo != registros::Tipo::Texto) continue;
            // The width is read from the company's own ORV_ANCHOS table, keyed by table and
            // column, so one query serves both engines without asking either for its schema.
            EXPECT_EQ(admin
                          ->scalar("SELECT ANC_ANCHO FROM ORV_ANCHOS WHERE ANC_TABLA = ? AND ANC_COLUMNA = ?",
                                   {db::Value(cat->tabla), db::Value(c.columna)})
                          .toInt32(),
                      c.ancho)
                << c.columna;
        }
    }
}

}  // namespace
