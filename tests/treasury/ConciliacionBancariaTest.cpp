/*
 * Tests the bank reconciliation functions of the treasury library against real tables. The fixture
 * writes bank movements to IEBANCOSCTACTE and statement lines to IEBANCOSRESUMENESDET through
 * `admin`, calls the functions with the session `s()`, and reads both tables back as short texts
 * to compare. Some tests first swap one stored procedure with `sustituir`, either to see the
 * arguments it receives or to make it answer an error. A box that a call will show is announced
 * with `expectMessage` before that call, and the tests of failures check that nothing was left
 * half reconciled.
 */
#include "data/Grabacion.h"
#include "platform/db/Catalogue.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/ConciliacionBancaria.h"

#include <chrono>
#include <string>
#include <vector>

namespace {

using tesoreriatest::pesos;

// Default day of `movimiento`, `existe` and `deposito`, so calls that keep the defaults talk about
// the same row. It must differ from 6 March 2024, which the tests use as the other day.
const db::DateTime kDia = db::DateTime::date(2024, 3, 5);
const db::DateTime kCualquierDia = db::DateTime::date(1900, 1, 1);

// GoogleTest builds a new fixture object for each test, so the replaced catalogue and the recorded
// arguments never pass from one test to the next.
class ConciliacionBancaria : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        // A skip inside the base SetUp returns from that function only, so without this check the
        // parameters would still be loaded for a test that is not going to run.
        if (IsSkipped()) return;
        cargarParametros();
    }
    // A movement of bank 7, account "123/4", on kDia unless the test names another day.
    void movimiento(const char* clave, const char* importe = "100", const char* afectacion = "D",
                    const char* tipo = "MB", const char* concepto = "BDTER", db::DateTime dia = kDia) {
        // Bank, account and division are the ones `deposito` hands to the updates, so a movement
        // written here is the one `deposito` names when the key agrees. The reconciliation columns
        // are left out: a new movement is not reconciled.
        prueba::fila(*admin, "IEBANCOSCTACTE",
                     {{"DEU_CODIGOBANCO", std::int16_t{7}},
                      {"DEU_CODIGOCTACTE", "123/4"},
                      {"DEU_FECHAMOVIMIENTO", dia},
                      {"DEU_TIPOCONCTACTE", tipo},
                      {"DEU_CONCEPTOCTACTE", concepto},
                      {"DEU_CLAVEMOVIMIENTO", clave},
                      {"DEU_DIVISMOVIMIENTO", "1"},
                      {"DEU_IMPORTEMONEDA", pesos(importe)},
                      {"DEU_AFECTACION", afectacion}});
    }
    // A line of statement 500 of the same account.
    void renglon(const char* clave, const char* importe = "100", const char* afectacion = "D",
                 std::int32_t resumen = 500) {
        // The reconciliation columns are left out here too, and such a line reads back through
        // `renglones` as kind 0 with an empty movement key, for example "55:0 ".
        prueba::fila(*admin, "IEBANCOSRESUMENESDET",
                     {{"BRD_NRORESUMEN", resumen},
                      {"BRD_CLAVEMOVIMIENTO", clave},
                      {"BRD_CODIGOBANCO", std::int16_t{7}},
                      {"BRD_CODIGOCTACTE", "123/4"},
                      {"BRD_IMPORTEMONEDA", pesos(importe)},
                      {"BRD_AFECTACION", afectacion}});
    }
    bool existe(const std::string& clave, db::DateTime dia = kDia, const std::string& concepto = "BDTER") {
        // Bank 7, account "123/4" and kind "MB" are fixed. Tests that vary the bank or the account
        // call the library function directly.
        return treasury::ExisteMovimientoBancario(s(), 7, "123/4", dia, "MB", concepto, clave);
    }
    static treasury::MovimientoBancario deposito(const char* clave, const char* cuenta = "123/4") {
        // The values fill MovimientoBancario by position: bank, account, date, kind, concept, key
        // and division. Reordering the fields of that type would silently change what the tests
        // ask for.
        return {7, cuenta, kDia, "MB", "BDTER", clave, "1"};
    }
    // The reconciliation of each line of statement 500, "key:kind movement-key", in key order.
    std::vector<std::string> renglones() {
        // The query has no filter by statement, so lines of other statements show up too. Equal
        // keys come in statement order: key 1234 of statement 500 stands before key 1234 of
        // statement 501.
        std::vector<std::string> r;
        for (db::RecordSet rs =
                 admin->query("SELECT BRD_CLAVEMOVIMIENTO, BRD_CONC_TIPO, BRD_CONC_CLAVEMOVIMIENTO "
                              "FROM IEBANCOSRESUMENESDET ORDER BY BRD_CLAVEMOVIMIENTO, BRD_NRORESUMEN");
             !rs.eof(); rs.moveNext())
            r.push_back(rs[0].toText() + ":" + rs[1].toText() + " " + rs[2].toText());
        return r;
    }
    // The reconciled movements, "key:kind statement".
    std::vector<std::string> conciliados() {
        std::vector<std::string> r;
        // The condition on DEU_CONC_TIPO drops nulls as well as zeros, so an empty result means
        // that no movement is reconciled with any statement.
        for (db::RecordSet rs = admin->query(
                 "SELECT DEU_CLAVEMOVIMIENTO, DEU_CONC_TIPO, DEU_CONC_NRORESUMEN FROM IEBANCOSCTACTE "
                 "WHERE DEU_CONC_TIPO > 0 ORDER BY DEU_CLAVEMOVIMIENTO");
             !rs.eof(); rs.moveNext())
            r.push_back(rs[0].toText() + ":" + rs[1].toText() + " " + rs[2].toText());
        return r;
    }
    // A catalogue whose procedure `nombre` keeps its arguments and answers `retorno` (after running
    // the real one when `real`), the others as the program's.
    void sustituir(const char* nombre, std::int32_t retorno = 0, bool real = false) {
        // The global catalogue is only read. The replacement lives in `catalogo_`, which is why
        // other tests keep the program's procedures.
        const db::Catalogue& global = db::Catalogue::global();
        for (const std::string& n : global.names())
            if (n != nombre) catalogo_.add(*global.find(n));
        const db::Procedure& p = global.require(nombre);
        // The lambda holds its own copy of the procedure, so the real body can still run later.
        // The order inside matters: the body runs first and `setReturn` comes last, so `retorno`
        // replaces whatever the real procedure answered while its writes stay in the transaction.
        catalogo_.add({p.name, p.parameters, p.returnType, [this, p, retorno, real](db::ProcedureCall& c) {
                           if (real) p.body(c);
                           recibidos.push_back(c.arguments());
                           c.setReturn(db::Value(retorno));
                       }});
        // The session keeps a pointer, so the replacement holds for the rest of the test. Call
        // this once per test, since a second call would add the same names to `catalogo_` again.
        s().Catalogo = &catalogo_;
    }

    db::Catalogue catalogo_;
    // One entry per call of the replaced procedure, in call order. Indexes start at 0, so `a[7]`
    // is the eighth parameter; the messages print `i + 1` for that reason.
    std::vector<std::vector<db::Value>> recibidos;
};

// ---- the tests

TEST_P(ConciliacionBancaria, AMovementKeyMatchesUpToItsSuffix) {
    // The key stored in the table, the key searched for, and whether the search must find it.
    struct Caso {
        const char* guardada;
        const char* buscada;
        bool existe;
    };
    // A stored key matches when, after its leading blanks, it holds the searched text, then
    // optional blanks, and then either ends or goes on with "-C:". So "1234 -C:1-C:2" answers to
    // "1234", but "1234-X" and "1234-C" do not. Blanks at the end of the searched text are ignored
    // and those at its start are not. Case counts, and "%" and "_" stand for themselves. A search
    // of blanks finds just the keys with nothing before "-C:".
    const Caso casos[] = {
        {"1234", "1234", true},
        {" 1234 ", "1234", true},
        {"1234-C:77", "1234", true},
        {"1234 -C:1-C:2", "1234", true},
        {"1234", "1234  ", true},
        {"1234-X", "1234", false},
        {"12345", "1234", false},
        {"01234", "1234", false},
        {"1234", "12%", false},
        {"1234", "12_4", false},
        {"12%4", "12%4", true},
        {"ab", "AB", false},
        // Blanks before the number, a search of blanks only, and keys that hold the number in another
        // place or go on with other characters.
        {"  1234-C:5", "1234", true},
        {"1234", " 1234", false},
        {"-C:9", "   ", true},
        {" -C:9", " ", true},
        {"1234", "  ", false},
        {"X1234-C:1", "1234", false},
        {"1234-", "1234", false},
        {"1234-C", "1234", false},
        {"1234.-C:1", "1234", false},
        {"1234!", "1234", false},
        {"1234-C:1", "1234-", false},
        {"12-C:34", "12-C:34", false},
        {"AB-C:1", "ab", false},
        {"Ñ12 -C:1", "Ñ12", true},
        {"Ñ12", "ñ12", false},
    };
    for (const Caso& c : casos) {
        // The table is emptied for each case, so the answer can come from this case's key alone.
        admin->execute("DELETE FROM IEBANCOSCTACTE");
        movimiento(c.guardada);
        EXPECT_EQ(existe(c.buscada), c.existe) << "\"" << c.guardada << "\" / \"" << c.buscada << "\"";
    }
}

TEST_P(ConciliacionBancaria, AMovementOnAnotherDayOrOfAnotherVoucher) {
    movimiento("1234");
    // Each refusal below changes one part of the search (day, concept, bank or account) and keeps
    // the rest, which shows that every one of them takes part in the match.
    EXPECT_FALSE(existe("1234", db::DateTime::date(2024, 3, 6)));
    EXPECT_TRUE(existe("1234", kCualquierDia)) << "01/01/1900: any date";
    EXPECT_FALSE(existe("1234", kDia, "IDTER"));
    EXPECT_FALSE(treasury::ExisteMovimientoBancario(s(), 8, "123/4", kDia, "MB", "BDTER", "1234"));
    EXPECT_FALSE(treasury::ExisteMovimientoBancario(s(), 7, "124", kDia, "MB", "BDTER", "1234"));
}

// The documents refuse a movement that exists: a read that fails must refuse it too, or a movement
// would be entered twice.
TEST_P(ConciliacionBancaria, AFailedReadRefusesTheMovement) {
    // With the table renamed, any read of it fails on either engine, which stands in for a
    // database error in the middle of the check.
    admin->execute("ALTER TABLE IEBANCOSCTACTE RENAME TO IEBANCOSCTACTE_FUERA");
    // An empty part gives False without reading.
    EXPECT_FALSE(existe("1234", kDia, ""));
    EXPECT_FALSE(existe(""));
    EXPECT_FALSE(treasury::ExisteMovimientoBancario(s(), 7, "", kDia, "MB", "BDTER", "1234"));
    // No box so far: the three calls with an empty part never reached the renamed table, or they
    // would have failed as the next ones do.
    EXPECT_TRUE(host().messages().empty());
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_TRUE(existe("1234"));
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    // This check reads the movements too and leans the same way: on a failed read it reports the
    // statement as having reconciled movements.
    EXPECT_TRUE(treasury::ExisteMovimientoConciliadoResumen(s(), 7, "123/4", 500));
}

TEST_P(ConciliacionBancaria, TheTestsOfAStatement) {
    movimiento("1", "100", "D");
    renglon("10", "100", "D");
    renglon("11", "250", "H");
    EXPECT_FALSE(treasury::ExisteMovimientoConciliadoResumen(s(), 7, "123/4", 500));
    EXPECT_FALSE(treasury::ExisteMovimientoConciliadoResumen(s(), 7, "", 500));
    EXPECT_TRUE(treasury::ExisteRenglonResumenSinConciliar(s(), 500, "", db::Currency{})) << "any line";
    EXPECT_TRUE(treasury::ExisteRenglonResumenSinConciliar(s(), 500, "H", pesos("250")));
    EXPECT_FALSE(treasury::ExisteRenglonResumenSinConciliar(s(), 500, "D", pesos("250")));
    EXPECT_TRUE(treasury::ExisteRenglonResumenSinConciliar(s(), 500, "", pesos("250")));
    EXPECT_FALSE(treasury::ExisteRenglonResumenSinConciliar(s(), 501, "", db::Currency{}));

    // Line 10 reconciled with movement 1: another line of the same amount and side that names the
    // same movement would repeat it; line 10 itself does not.
    ASSERT_TRUE(treasury::ActualizarConciliacionCtaCteBan(s(), deposito("1"), 1, 500, kDia));
    // A reconciliation is kept in two rows, the movement's and the statement line's, and each has
    // its own update. The checks below need both, so the test stops here if either fails.
    ASSERT_TRUE(treasury::ActualizarConciliacionExtractoBan(s(), 7, "123/4", kDia, "MB", "BDTER", "1", "10",
                                                            1, 500, kDia, "1"));
    EXPECT_TRUE(treasury::ExisteMovimientoConciliadoResumen(s(), 7, "123/4", 500));
    EXPECT_FALSE(treasury::ExisteRenglonResumenSinConciliar(s(), 500, "D", pesos("100")));
    auto repetida = [&](std::int32_t linea, const char* clave, db::DateTime dia = kDia) {
        return treasury::ExisteConciliacionRepetidaResumen(s(), 500, linea, 7, "123/4", "D", pesos("100"),
                                                           "123/4", dia, "MB", "BDTER", clave, "1");
    };
    EXPECT_TRUE(repetida(12, "1"));
    EXPECT_FALSE(repetida(10, "1")) << "a line is not its own repetition";
    EXPECT_FALSE(repetida(12, "2"));
    EXPECT_FALSE(repetida(12, "1", db::DateTime::date(2024, 3, 6)));
    EXPECT_TRUE(host().messages().empty());

    // Removing both reconciliations leaves them as before.
    ASSERT_TRUE(treasury::ActualizarConciliacionCtaCteBan(s(), deposito("1"), 0, 500, kDia));
    ASSERT_TRUE(treasury::ActualizarConciliacionExtractoBan(s(), 7, "123/4", kDia, "MB", "BDTER", "1", "10",
                                                            0, 500, kDia, "1"));
    EXPECT_FALSE(treasury::ExisteMovimientoConciliadoResumen(s(), 7, "123/4", 500));
    EXPECT_FALSE(repetida(12, "1"));
    EXPECT_EQ(renglones(), (std::vector<std::string>{"10:0 ", "11:0 "}));
    EXPECT_TRUE(conciliados().empty());
}

TEST_P(ConciliacionBancaria, WhatTheMovementsUpdateSendsByKind) {
    // The substitute answers 0, which counts as success, so the calls return True although no
    // movement was written for them to update.
    sustituir("Modi_CtaCteBancaria_Concil");
    // Bank and account stay at 0 and empty because the counterpart is looked for in the same
    // account. Its date, kind, concept, key and division differ from those of `deposito` where the
    // checks need to tell them apart.
    treasury::MovimientoBancario otro{0, "", db::DateTime::date(2024, 3, 7), "MB", "IDPRO", "77", "2"};
    const db::DateTime conciliacion = db::DateTime::date(2024, 4, 1);
    s().GLO_CodigoUEN = 3;
    // The counterpart is passed for all three kinds, so the nulls expected for kinds 0 and 1 show
    // that the function itself leaves it out.
    for (std::uint8_t tipo : {0, 1, 2})
        EXPECT_TRUE(treasury::ActualizarConciliacionCtaCteBan(s(), deposito("9", " 123/4 "), tipo, 500,
                                                              conciliacion, otro));
    // The checks below index up to `recibidos[2]`, so a missing call has to end the test here.
    ASSERT_EQ(recibidos.size(), 3u);
    for (const auto& a : recibidos) {
        // The bank travels as text although the caller gives a number. The seventeenth argument is
        // taken from the session's GLO_CodigoUEN, not from the caller.
        EXPECT_EQ(a[0], db::Value("7"));
        EXPECT_EQ(a[1], db::Value("123/4")) << "the account trimmed";
        EXPECT_EQ(a[2].toDate(), kDia);
        EXPECT_EQ(a[5], db::Value("9"));
        EXPECT_EQ(a[16].toInt32(), 3);
    }
    // Kind 0: 0 and 0, then nulls.
    EXPECT_EQ(recibidos[0][7].toInt32(), 0);
    // The caller passed 500, but a removal sends 0 as the statement. The reconciliation date is
    // dropped as well: it is the last of the nulls checked next.
    EXPECT_EQ(recibidos[0][8].toInt32(), 0);
    for (int i = 9; i <= 15; ++i) EXPECT_TRUE(recibidos[0][i].isNull()) << "kind 0, parameter " << i + 1;
    // Kind 1: the statement and the account, no counterpart.
    EXPECT_EQ(recibidos[1][7].toInt32(), 1);
    EXPECT_EQ(recibidos[1][8].toInt32(), 500);
    EXPECT_EQ(recibidos[1][9], db::Value("123/4"));
    for (int i = 10; i <= 14; ++i) EXPECT_TRUE(recibidos[1][i].isNull()) << "kind 1, parameter " << i + 1;
    // The reconciliation date, 1 April, is deliberately not the movement's day, so sending one in
    // place of the other would show.
    EXPECT_EQ(recibidos[1][15].toDate(), conciliacion);
    // Kind 2: the other movement of the account.
    EXPECT_EQ(recibidos[2][10].toDate(), otro.Fecha);
    EXPECT_EQ(recibidos[2][11], db::Value("MB"));
    EXPECT_EQ(recibidos[2][12], db::Value("IDPRO"));
    EXPECT_EQ(recibidos[2][13], db::Value("77"));
    EXPECT_EQ(recibidos[2][14], db::Value("2"));
    EXPECT_TRUE(host().messages().empty());
}

TEST_P(ConciliacionBancaria, WhatTheStatementLineUpdateSends) {
    sustituir("Modi_ExtractoBancario_Concil");
    // Twenty digits, longer than the key that is sent: the function cuts it to "123456789012" and
    // still answers True.
    const std::string veinte = "12345678901234567890";
    for (std::uint8_t tipo : {0, 1})
        EXPECT_TRUE(treasury::ActualizarConciliacionExtractoBan(s(), 7, "123/4 ", kDia, "MB", "BDTER", "1",
                                                                veinte, tipo, 500, kDia, "1234"));
    ASSERT_EQ(recibidos.size(), 2u);
    for (const auto& a : recibidos) {
        EXPECT_EQ(a[1], db::Value("123/4"));
        EXPECT_EQ(a[6], db::Value("123456789012")) << "its first 12 characters";
        // Unlike the movements' update, this one sends the statement for kind 0 as well: together
        // with bank, account and key it tells which line to change.
        EXPECT_EQ(a[8].toInt32(), 500);
    }
    EXPECT_EQ(recibidos[0][7].toInt32(), 0);
    for (int i = 9; i <= 15; ++i) EXPECT_TRUE(recibidos[0][i].isNull()) << "kind 0, parameter " << i + 1;
    EXPECT_EQ(recibidos[1][9], db::Value("123/4"));
    EXPECT_EQ(recibidos[1][13], db::Value("1234"));
    EXPECT_EQ(recibidos[1][15].toDate(), kDia);
}

// The updates run inside the caller's save. A failure shows its box, and the save cannot commit what
// it wrote before.
TEST_P(ConciliacionBancaria, AFailedUpdateKeepsTheSaveFromCommitting) {
    movimiento("1");
    renglon("10");
    {
        // The block destroys the save before the movements are read again, so the check after it
        // sees what outlived the save.
        data::TransaccionGrabacion grabacion(s());
        EXPECT_TRUE(treasury::ActualizarConciliacionCtaCteBan(s(), deposito("1"), 1, 500, kDia));
        host().expectMessage("ActualizarConciliacionExtractoBan_Numero: ", ui::MsgResult::OK,
                             "Mensaje de Error");
        EXPECT_FALSE(treasury::ActualizarConciliacionExtractoBan(s(), 7, "123/4", kDia, "MB", "BDTER", "1",
                                                                 "99", 1, 500, kDia, "1"));
        EXPECT_NE(host().lastMessage()->text.find(
                      "No existe el renglón 99 del resumen 500 del banco 7, cuenta 123/4."),
                  std::string::npos);
        // The failed update marks the save, so the commit is refused. Movement 1, whose update had
        // succeeded, must therefore be unreconciled in the next check.
        EXPECT_FALSE(grabacion.CommitTrans());
    }
    EXPECT_TRUE(conciliados().empty());

    host().expectMessage("ActualizarConciliacionCtaCteBan_Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_FALSE(treasury::ActualizarConciliacionCtaCteBan(s(), deposito("2"), 1, 500, kDia));
    EXPECT_NE(host().lastMessage()->text.find("No existe el movimiento bancario"), std::string::npos);
    host().expectMessage("ActualizarConciliacionCtaCteBan_Numero: 5", ui::MsgResult::OK, "Mensaje de Error");
    // The movement exists this time, but kind 4 is refused with number 5 and the row stays as it
    // was.
    EXPECT_FALSE(treasury::ActualizarConciliacionCtaCteBan(s(), deposito("1"), 4, 500, kDia));
    EXPECT_TRUE(conciliados().empty());

    // A return value other than 0 is the procedure's error number.
    sustituir("Modi_CtaCteBancaria_Concil", 7);
    host().expectMessage("ActualizarConciliacionCtaCteBan_Numero: 7", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_FALSE(treasury::ActualizarConciliacionCtaCteBan(s(), deposito("1"), 1, 500, kDia));
}

// A line is reconciled when exactly one free movement of the account has its amount, its side and
// the same number as key. Each pair below breaks one of these conditions, except 1234 and 5, which
// are the two expected matches.
TEST_P(ConciliacionBancaria, TheAutomaticReconciliationOfAStatement) {
    movimiento("1234", "100", "D");
    renglon("1234", "100", "D");  // its movement
    movimiento("5", "40", "D");
    renglon("5", "40", "D");  // a key of one digit
    movimiento("77", "50", "H");
    // Keys are compared as numbers here: without its suffix "077-C:2" is 77, the same as the other
    // movement, and its different concept does not set it apart. ExisteMovimientoBancario compares
    // text instead, and there "01234" does not answer to "1234".
    movimiento("077-C:2", "50", "H", "MB", "IDTER");
    renglon("77", "50", "H");  // two movements would do: left for the user
    movimiento("88", "20", "D");
    renglon("88", "21", "D");  // another amount
    movimiento("55", "30", "D");
    renglon("55", "30", "H");  // another side
    movimiento("66", "10", "D");
    // Tied to statement 400 before the run, so movement 66 is no longer free. It must come out
    // still holding 400.
    ASSERT_TRUE(treasury::ActualizarConciliacionCtaCteBan(s(), deposito("66"), 1, 400, kDia));
    renglon("66", "10", "D");          // its movement is reconciled already
    renglon("A1", "100", "D");         // a key that is no number
    renglon("1234", "100", "D", 501);  // another statement

    s().GLO_CodigoUEN = 2;
    s().Graba_conexion->setTimeout(std::chrono::seconds(1200));  // the session's
    EXPECT_TRUE(treasury::ConciliarResumenAutomatico(s(), 500));
    EXPECT_TRUE(host().messages().empty());
    EXPECT_FALSE(s().Graba_conexion->inTransaction());
    EXPECT_EQ(s().Graba_conexion->timeout(), std::chrono::seconds(1200));  // its long time-out undone
    EXPECT_EQ(renglones(), (std::vector<std::string>{"1234:1 1234", "1234:0 ", "5:1 5", "55:0 ", "66:0 ",
                                                     "77:0 ", "88:0 ", "A1:0 "}));
    EXPECT_EQ(conciliados(), (std::vector<std::string>{"1234:1 500", "5:1 500", "66:1 400"}));
    // Two movements and two lines, those of 1234 and 5, carry the session's GLO_CodigoUEN.
    // Movement 66 does not count, as it was reconciled before the value was set to 2.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CONC_UEN = 2"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSRESUMENESDET WHERE BRD_CONC_UEN = 2"), 2);

    // A key's sign is part of its number.
    admin->execute("DELETE FROM IEBANCOSRESUMENESDET");
    admin->execute("DELETE FROM IEBANCOSCTACTE");
    movimiento("8", "80", "D");
    // "+8" and "8" differ as text but are the same number, so they match; "-9" needs a movement
    // that is also negative.
    renglon("+8", "80", "D");
    movimiento("-9", "90", "H");
    renglon("-9", "90", "H");
    EXPECT_TRUE(treasury::ConciliarResumenAutomatico(s(), 500));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSRESUMENESDET WHERE BRD_CONC_TIPO = 1"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CONC_TIPO = 1"), 2);
}

// A failure undoes everything the reconciliation did and says so.
TEST_P(ConciliacionBancaria, AFailedAutomaticReconciliationChangesNothing) {
    movimiento("1234");
    renglon("1234");
    // With `real` set, the procedure does its work and then answers 7, so there are written
    // changes for the rollback to undo.
    sustituir("Modi_BancoResumenConcAuto", 7, true);
    host().expectMessage("Numero: 7\r\nEl procedimiento Modi_BancoResumenConcAuto devolvió el error 7.",
                         ui::MsgResult::OK, "Mensaje de Error");
    s().Graba_conexion->setTimeout(std::chrono::seconds(1200));
    EXPECT_FALSE(treasury::ConciliarResumenAutomatico(s(), 500));
    // The caller's time-out comes back on the failing path as well as on the successful one.
    EXPECT_EQ(s().Graba_conexion->timeout(), std::chrono::seconds(1200));
    ASSERT_EQ(recibidos.size(), 1u);  // it ran and reconciled the line before it failed
    EXPECT_EQ(renglones(), (std::vector<std::string>{"1234:0 "}));
    EXPECT_TRUE(conciliados().empty());
    EXPECT_FALSE(s().Graba_conexion->inTransaction());
}

// Each is a transaction of its own: called while a save is open they neither join it nor end it.
TEST_P(ConciliacionBancaria, NeitherRunsInsideAnOpenSave) {
    movimiento("1234");
    renglon("1234");
    prueba::fila(*admin, "LST_CONCILIACIONCOMBINADA",
                 {{"LCC_CLAVE", "PC-ANA"}, {"LCC_RENGLON", std::int32_t{1}}});
    data::TransaccionGrabacion grabacion(s());
    // Writes the value the line already has. The open save then has a change of its own, while the
    // data stays the same for the checks below.
    s().Graba_conexion->execute("UPDATE IEBANCOSRESUMENESDET SET BRD_AFECTACION = 'D'");
    host().expectMessage("Numero: 3246", ui::MsgResult::OK, "Mensaje de Error");
    // Both calls refuse, but one box is announced, for the first: the listing's deletion reports
    // its failure by its answer alone.
    EXPECT_FALSE(treasury::ConciliarResumenAutomatico(s(), 500));
    EXPECT_FALSE(treasury::BorrarListadoConciliacionCombinada(s(), "PC-ANA"));
    ASSERT_TRUE(s().Graba_conexion->inTransaction());
    // Read over the save's own connection, which sees the transaction's uncommitted state.
    EXPECT_EQ(s().Graba_conexion->scalar("SELECT COUNT(*) FROM IEBANCOSRESUMENESDET WHERE BRD_CONC_TIPO = 0")
                  .toInt32(),
              1);
    EXPECT_EQ(s().Graba_conexion->scalar("SELECT COUNT(*) FROM LST_CONCILIACIONCOMBINADA").toInt32(), 1);
    // The refusals do not mark the save as failed, in contrast to an update that fails inside it,
    // so this commit goes through.
    EXPECT_TRUE(grabacion.CommitTrans()) << "the open save goes on as it was";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CONCILIACIONCOMBINADA"), 1);
}

TEST_P(ConciliacionBancaria, TheCombinedReconciliationListingOfAKey) {
    for (const char* clave : {"PC-ANA", "PC-BETO"})
        for (std::int32_t n : {1, 2})
            prueba::fila(*admin, "LST_CONCILIACIONCOMBINADA", {{"LCC_CLAVE", clave}, {"LCC_RENGLON", n}});
    EXPECT_TRUE(treasury::BorrarListadoConciliacionCombinada(s(), "PC-ANA"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CONCILIACIONCOMBINADA WHERE LCC_CLAVE = 'PC-BETO'"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CONCILIACIONCOMBINADA"), 2);
    EXPECT_FALSE(s().Graba_conexion->inTransaction());

    // An empty key calls nothing; a failure rolls back and answers False, without a message.
    sustituir("Baja_Lst_ConciliacionCombinada", 9, true);
    EXPECT_TRUE(treasury::BorrarListadoConciliacionCombinada(s(), ""));
    EXPECT_TRUE(recibidos.empty());
    EXPECT_FALSE(treasury::BorrarListadoConciliacionCombinada(s(), "PC-BETO"));
    EXPECT_FALSE(s().Graba_conexion->inTransaction());
    // The real deletion had removed the two rows of PC-BETO before the 9 came back, so finding
    // them again proves the rollback.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CONCILIACIONCOMBINADA"), 2);
    EXPECT_TRUE(host().messages().empty());
}

// A TEST_P body runs only for the parameters its suite is instantiated with; without that, none of
// the tests above would run.
ORV_ON_BOTH_ENGINES(ConciliacionBancaria);

}  // namespace
