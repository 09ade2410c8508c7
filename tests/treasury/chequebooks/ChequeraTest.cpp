// The chequebook window: its field checks and the questions of Aceptar, the save of each mode with its
// format book and audit row, a failed save that leaves everything as it was, and two stations on one
// bank's chequebooks.
#include "data/Bloqueos.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/treasury/chequebooks/Chequeras.h"
#include "treasury/library/chequebooks/GrabarChequera.h"
#include "treasury/library/chequebooks/IEMFRMChequeras.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

using db::Value;
using treasury::IEMFRMChequeras;
using ui::MsgResult;

// Drives the chequebook window through its fields and buttons, then reads the tables back through
// the admin connection. Each test seeds stored chequebooks, opens the window in one mode, types
// into fields that check themselves when left with Tab, and presses Aceptar or Cancelar. An
// expected message box is queued on the host together with its answer before the step that raises
// it. The last two tests go under the window to GrabarChequera, to show that the overlap check is
// repeated at save time and not only while typing. The tests run against both database engines.
constexpr const char* kValidacion = "Mensaje de Validacion";

// Adds to the shared fixture the ways of opening the window and a look at the lock table. Both
// openers fill in mode, value class and key before show(), because the caption, the field contents
// and the lock are expected to be in place as soon as it returns.
class Chequera : public chequerastest::Chequeras {
  protected:
    // The window on a new chequebook of the bank account, or on a stored one.
    std::unique_ptr<IEMFRMChequeras> alta(const char* cuenta, std::uint8_t clase = 2) {
        // Action 1 is the addition. Class 2 gives a paper chequebook and 10 an electronic one,
        // which also decides whether a format must be chosen. Bank and account are passed in, so a
        // test has only the numbers and the format left to fill.
        auto f = std::make_unique<IEMFRMChequeras>(s());
        f->Action = 1;
        f->primeractivacion = true;
        f->FI_ClaseValor = clase;
        f->codigobanco = "7";
        f->codigoctacte = cuenta;
        f->show();
        return f;
    }
    // Opens a stored chequebook by bank, first and last number; the account is not part of the
    // key. The modes used here are 2 edit, 3 deletion, 4 view and 7 reactivation. A null session
    // means the fixture's own station, and another one lets a second station open the same
    // chequebook.
    std::unique_ptr<IEMFRMChequeras> abrir(std::uint8_t accion, const char* desde, const char* hasta,
                                           data::Session* sesion = nullptr) {
        auto f = std::make_unique<IEMFRMChequeras>(sesion ? *sesion : s());
        f->Action = accion;
        f->primeractivacion = true;
        f->FI_ClaseValor = 2;
        f->GS_Cla_BCQ_CODIGOBANCO = "7";
        f->GS_Cla_BCQ_DESDECHEQUE = desde;
        f->GS_Cla_BCQ_HASTACHEQUE = hasta;
        f->show();
        return f;
    }
    // The entry is found by its format code, not by its position in the list. The focus goes to
    // the combo first, so that the Tab a test presses afterwards leaves it and sets off its check.
    static void elegirFormato(IEMFRMChequeras& f, long codigo) {
        f.McboFormatoCheques.setFocus();
        f.McboFormatoCheques.setListIndex(f.McboFormatoCheques.findItemData(codigo));
    }
    // Rebuilds the lock key with the same function the library offers, so the test does not depend
    // on how the key is spelled. Exactly one row counts as locked; none gives false.
    bool bloqueada(const char* desde, const char* hasta) {
        return contar(
                   "SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IEBANCOSCHEQUERAS' AND BLO_CLAVE = ?",
                   {Value(treasury::ClaveBloqueoChequera({7, desde, hasta}))}) == 1;
    }
};
ORV_ON_BOTH_ENGINES(Chequera);

TEST_P(Chequera, TheNumbersAndTheFormatAreCheckedAsTheyAreLeft) {
    // Stored on 555/0 while the window works on 123/4: ranges must not overlap within the bank,
    // whichever account they belong to.
    chequera("555/0", "520", "530", Value(std::int16_t{0}));
    {
        auto f = alta("123/4");
        EXPECT_EQ(f->caption(), "Alta de Chequera");
        EXPECT_EQ(f->FtxtTipoCheque.text(), "CHEQUE FISICO");
        EXPECT_EQ(f->FtxtDenominacionBanco.text(), "Banco de Galicia");
        EXPECT_EQ(f->FtxtDenominacionCuenta.text(), "Cuenta corriente");
        EXPECT_FALSE(f->McboClaseValor.enabled());
        // A first number inside another chequebook of the bank, of another account.
        host().expectMessage(ui::MsgIcon::Exclamation,
                             "Número de Cheque Inválido. Conflicto con otra chequera\r\nDesde:520-Hasta:530",
                             MsgResult::OK, kValidacion);
        // 525 lies between 520 and 530, so the field refuses it and the focus stays where it was.
        escribirYSalir(*f, f->FtxtDesdeCheque, "525");
        EXPECT_EQ(f->activeControl(), &f->FtxtDesdeCheque);
        // 500 passes alone; 549 as the last number takes 520-530 in.
        escribirYSalir(*f, f->FtxtDesdeCheque, "500");
        EXPECT_EQ(f->activeControl(), &f->FtxtHastaCheque);
        host().expectMessage("Desde:520-Hasta:530", MsgResult::OK, kValidacion);
        // Neither 500 nor 549 is inside 520-530, but the range they form contains it. Testing only
        // the two ends against stored chequebooks would miss this case.
        escribirYSalir(*f, f->FtxtHastaCheque, "549");
        EXPECT_EQ(f->activeControl(), &f->FtxtHastaCheque);
        host().expectMessage("El primer cheque de la chequera no puede ser mayor que el último",
                             MsgResult::OK);
        // 499 is below the first number 500, so the order of the two numbers is what fails here.
        escribirYSalir(*f, f->FtxtHastaCheque, "499");
        // The e-cheque format on a paper chequebook.
        escribirYSalir(*f, f->FtxtHastaCheque, "510");
        // 500-510 ends before 520 and is accepted, which leaves the format as the only thing
        // wrong: 32767 belongs to electronic cheques and this window has class 2.
        elegirFormato(*f, 32767);
        host().expectMessage(ui::MsgIcon::Exclamation, "Dato Inválido", MsgResult::OK, kValidacion);
        f->pressKey(ui::keys::Tab);
        EXPECT_EQ(f->activeControl(), &f->McboFormatoCheques);
    }
    {
        // The account whose cheques are not printed takes no format.
        auto f = alta("555/0");
        escribirYSalir(*f, f->FtxtDesdeCheque, "700");
        escribirYSalir(*f, f->FtxtHastaCheque, "710");
        // Format 12 exists and suits paper cheques; it is refused because account 555/0 is seeded
        // with format 0.
        elegirFormato(*f, 12);
        host().expectMessage("Cuenta Bancaria sin Impresión de Cheques asociada", MsgResult::OK, kValidacion);
        f->pressKey(ui::keys::Tab);
    }
    {
        auto f = alta("123/4", 10);
        EXPECT_EQ(f->FtxtTipoCheque.text(), "CHEQUE ELECTRONICO");
        escribirYSalir(*f, f->FtxtDesdeCheque, "700");
        escribirYSalir(*f, f->FtxtHastaCheque, "710");
        EXPECT_EQ(f->activeControl(), &f->McboFormatoCheques);
        // Class 10 cannot leave the format empty: Tab without a choice raises the box.
        host().expectMessage(ui::MsgIcon::Exclamation, "Dato Obligatorio", MsgResult::OK, kValidacion);
        f->pressKey(ui::keys::Tab);
    }
    // An expected box that never appeared would still be waiting here, so zero proves that each
    // queued message was really shown.
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

TEST_P(Chequera, MoreThanAHundredChequesAsksAndCancelGoesBackToTheFirstNumber) {
    auto f = alta("123/4");
    escribirYSalir(*f, f->FtxtDesdeCheque, "500");
    // The limit works on the difference between the numbers: 601 - 500 = 101 is over 100 and asks,
    // while 600 - 500 = 100 further down does not. The question belongs to Aceptar, so leaving the
    // field raises nothing.
    escribirYSalir(*f, f->FtxtHastaCheque, "601");
    host().expectMessage("La chequera tiene más de 100 cheques", MsgResult::Cancel, "Chequera");
    f->clickControl(f->ScmdAceptar);
    EXPECT_EQ(f->activeControl(), &f->FtxtDesdeCheque);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(filas("IEBANCOSCHEQUERAS"), 0);
    // 500-600 is a hundred cheques past the first: no question.
    escribirYSalir(*f, f->FtxtDesdeCheque, "500");
    escribirYSalir(*f, f->FtxtHastaCheque, "600");
    f->clickControl(f->ScmdAceptar);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(chequeras(), "500-600");
}

TEST_P(Chequera, AnAdditionWritesTheChequebookItsNewBookAndTheAudit) {
    auto f = alta("123/4");
    escribirYSalir(*f, f->FtxtDesdeCheque, "1000");
    escribirYSalir(*f, f->FtxtHastaCheque, "1049");
    elegirFormato(*f, 12);
    // The deferred option is stored as class 1, and the same 1 becomes the letter of the format
    // book checked below.
    f->SoptClaseDiferido.setValue(true);
    f->clickControl(f->ScmdAceptar);
    EXPECT_FALSE(f->isVisible());
    // After a successful save the window's own key holds the numbers just stored.
    EXPECT_EQ(f->GS_Cla_BCQ_DESDECHEQUE, "1000");
    EXPECT_EQ(f->GS_Cla_BCQ_HASTACHEQUE, "1049");
    db::RecordSet rs = admin->query("SELECT * FROM IEBANCOSCHEQUERAS");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["BCQ_CODIGOCTACTE"].toText(), "123/4");
    EXPECT_EQ(rs["BCQ_CLASECHEQUE"].toInt32(), 1);
    EXPECT_EQ(rs["BCQ_CAUT_FORMATO"].toInt32(), 12);
    // The test types no date; the addition supplies it. Only the day is compared, so a time part
    // would not matter.
    EXPECT_EQ(rs["BCQ_FECHAINGRESO"].toDate().dateOnly(), db::DateTime::date(2024, 12, 1));
    // The new book starts at the first cheque, 1000, with 999 as the last one printed, one less
    // than the first: nothing has been printed yet.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETCOMPROBSUC WHERE TCO_TIPO = 'FC' AND TCO_SUCURSAL = 12 AND "
                     "TCO_LETRA = '1' AND TCO_NUMEROINICIO = 1000 AND TCO_NUMEROIMPRESO = 999"),
              1);
    // The audit text joins bank, account, first and last number with hyphens.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'A' AND AUD_INFORMACION = "
                     "'7-123/4-1000-1049'"),
              1);
}

TEST_P(Chequera, TheWorkingChequebookOfTheFormatStopsTheNextOne) {
    chequera("123/4", "1000", "1049", Value(std::int16_t{12}));
    // The next number, 1049, is not past the last, 1049, so one cheque is still available and the
    // book is open. The printed number already equals the last, so that alone does not close it.
    libro("0", 1049, 1049, 1049);
    auto f = alta("123/4");
    escribirYSalir(*f, f->FtxtDesdeCheque, "1050");
    escribirYSalir(*f, f->FtxtHastaCheque, "1099");
    elegirFormato(*f, 12);
    host().expectMessage(ui::MsgIcon::Exclamation,
                         "La chequera ANTERIOR AUN TIENE Números DISPONIBLES\r\nFormato:12", MsgResult::OK,
                         kValidacion);
    f->clickControl(f->ScmdAceptar);
    // The refusal comes from Aceptar, not from a field, and moves the focus to Cancelar instead of
    // back to a number.
    EXPECT_EQ(f->activeControl(), &f->ScmdCancelar);
    EXPECT_EQ(chequeras(), "1000-1049");
}

TEST_P(Chequera, AFailedSaveLeavesEverythingAsItWasAndKeepsTheWindowAndItsLock) {
    chequera("123/4", "1000", "1049", Value(std::int16_t{12}));
    // With next 1050 past last 1049 the book is used up, so the check on the working chequebook
    // lets the save go on until it reaches the failure planted below.
    libro("0", 1050, 1049, 1049);
    // Makes the named catalogue operation fail with error 547. The session gets this catalogue
    // before the window opens.
    prueba::CatalogoConFalla catalogo("Alta_ChequeraFC", 547);
    s().Catalogo = catalogo.get();
    auto f = abrir(2, "1000", "1049");
    EXPECT_EQ(f->caption(), "Modificación de Chequera");
    EXPECT_TRUE(bloqueada("1000", "1049"));
    // The last number is raised first so the range never turns round: 1000-1099, then 1050-1099.
    // Typing 1050 first would pass through 1050-1049. The stored 1000-1049 is not reported as a
    // conflict, since it is the chequebook being edited.
    escribirYSalir(*f, f->FtxtHastaCheque, "1099");
    escribirYSalir(*f, f->FtxtDesdeCheque, "1050");
    host().expectMessage("Error Interno: 547", MsgResult::OK);
    f->clickControl(f->ScmdAceptar);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->FtxtDesdeCheque.text(), "1050");
    EXPECT_EQ(f->FtxtHastaCheque.text(), "1099");
    // The key must still name the stored chequebook: the lock was taken under 1000-1049, and a
    // retry has to find that row.
    EXPECT_EQ(f->GS_Cla_BCQ_DESDECHEQUE, "1000");
    EXPECT_TRUE(bloqueada("1000", "1049"));
    EXPECT_EQ(chequeras(), "1000-1049");
    // The seeded book already has 1050 as its next number, so one row means that no second book
    // was left behind by the failed save.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETCOMPROBSUC WHERE TCO_NUMEROINICIO = 1050"), 1);
    EXPECT_EQ(filas("AUDITORIA"), 0);
    f->clickControl(f->ScmdCancelar);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(bloqueada("1000", "1049"));
}

TEST_P(Chequera, AnEditKeepsTheRegistrationDateAndADeletionCancelledWritesNothing) {
    chequera("123/4", "1000", "1049", Value(std::int16_t{0}));
    {
        auto f = abrir(2, "1000", "1049");
        f->SoptClaseDiferido.setValue(true);
        f->clickControl(f->ScmdAceptar);
        EXPECT_FALSE(f->isVisible());
        EXPECT_FALSE(bloqueada("1000", "1049"));
    }
    db::RecordSet rs = admin->query("SELECT BCQ_CLASECHEQUE, BCQ_FECHAINGRESO FROM IEBANCOSCHEQUERAS");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs[0].toInt32(), 1);
    // This is the date the seeding helper stores. An addition is dated 2024-12-01, so an edit that
    // stamped the date again would show here.
    EXPECT_EQ(rs[1].toDate().dateOnly(), db::DateTime::date(2024, 10, 15));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'M'"), 1);
    {
        auto f = abrir(3, "1000", "1049");
        EXPECT_FALSE(f->FtxtDesdeCheque.enabled());
        EXPECT_TRUE(bloqueada("1000", "1049"));
        // Cancelling this question closes the window and frees the lock, unlike the question about
        // more than a hundred cheques, which keeps the window open.
        host().expectMessage("Está a punto de Eliminar la siguiente Chequera.\r\nCHEQUERA= 1000 al 1049",
                             MsgResult::Cancel, "Eliminar Chequera");
        f->clickControl(f->ScmdAceptar);
        EXPECT_FALSE(f->isVisible());
        EXPECT_FALSE(bloqueada("1000", "1049"));
    }
    EXPECT_EQ(chequeras(), "1000-1049");
    EXPECT_EQ(filas("AUDITORIA"), 1);
    {
        auto f = abrir(3, "1000", "1049");
        // Part of the text is enough for a match, as with the shorter conflict message in the
        // first test.
        host().expectMessage("Está a punto de Eliminar", MsgResult::OK);
        f->clickControl(f->ScmdAceptar);
    }
    EXPECT_EQ(chequeras(), "");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 1);
    {
        // The view and the reactivation write nothing.
        chequera("123/4", "1000", "1049", Value(std::int16_t{0}));
        // A view takes no lock, so it does not keep another station from editing; the reactivation
        // below does take one, and its Aceptar gives it back.
        auto v = abrir(4, "1000", "1049");
        EXPECT_FALSE(v->ScmdAceptar.visible());
        EXPECT_FALSE(bloqueada("1000", "1049"));
        v->clickControl(v->ScmdCancelar);
        auto r = abrir(7, "1000", "1049");
        EXPECT_EQ(r->caption(), "Rehabilitación de Chequera");
        EXPECT_TRUE(bloqueada("1000", "1049"));
        r->clickControl(r->ScmdAceptar);
        EXPECT_FALSE(bloqueada("1000", "1049"));
    }
    // The two rows are the edit and the confirmed deletion.
    EXPECT_EQ(filas("AUDITORIA"), 2);
}

TEST_P(Chequera, TwoStationsOnOneBanksChequebooks) {
    chequera("123/4", "1000", "1049", Value(std::int16_t{0}));
    auto bea = estacion("BEA", "PC-BEA");
    // The second station works in the same unit and on the same date as the first, so that both
    // deal with the same data.
    bea->s->GLO_CodigoUEN = bea->s->GLO_UenProceso = 1;
    bea->s->GLO_FechaResto = s().GLO_FechaResto;
    forms::Libreria libBea(bea->host);
    {
        auto f = abrir(2, "1000", "1049");
        ASSERT_TRUE(bloqueada("1000", "1049"));
        // The answer to the box that reports the chequebook as locked: Cancel gives up opening, so
        // the window never becomes visible.
        bea->host.respuestaBloqueo = MsgResult::Cancel;
        auto g = abrir(2, "1000", "1049", bea->s.get());
        EXPECT_EQ(bea->host.cajasBloqueo, 1);
        EXPECT_FALSE(g->isVisible());
        // Destroying the window that failed to get the lock must not remove the lock held by the
        // other station.
        g.reset();
        EXPECT_TRUE(bloqueada("1000", "1049"));
        f->clickControl(f->ScmdCancelar);
    }
    // Both stations checked their chequebooks before either saved: the save checks again, one is stored.
    treasury::DatosChequera ana{{7, "1050", "1099"}, {}, "123/4", "01/12/2024", 2, 0, 0};
    // Overlaps the other range in 1090-1099 and belongs to a different account, so only a check
    // across the whole bank catches it. The empty second key is right for an addition, which has
    // no stored row yet.
    treasury::DatosChequera otra{{7, "1090", "1120"}, {}, "555/0", "01/12/2024", 2, 0, 0};
    EXPECT_TRUE(treasury::GrabarChequera(s(), treasury::OperacionChequera::Alta, ana, "\r\n"));
    // A refusal arrives as an exception, not as a false result, and leaves neither a chequebook
    // nor an audit row.
    EXPECT_THROW(treasury::GrabarChequera(*bea->s, treasury::OperacionChequera::Alta, otra, "\r\n"),
                 treasury::RechazoChequera);
    EXPECT_EQ(chequeras(), "1000-1049 1050-1099");
    EXPECT_EQ(filas("AUDITORIA"), 1);
}

// On PostgreSQL the second save of a chequebook of the bank waits for the first one's transaction and
// then sees its chequebook (SQLite's saves take its only write lock one after the other).
TEST_P(Chequera, ASaveWaitsForTheOtherStationsChequebookOfTheSameBank) {
    if (isSqlite()) GTEST_SKIP() << "one writer at a time";
    auto bea = estacion("BEA", "PC-BEA");
    db::Connection& otra = *bea->s->Graba_conexion;
    otra.begin();
    // Takes the bank's row inside the open transaction. A save for the same bank has to queue on
    // this row, which is what puts the two stations in order.
    otra.openForUpdate("IEBANCOS", {"BCO_CODIGO"}, "BCO_CODIGO = 7");
    otra.execute(
        "INSERT INTO IEBANCOSCHEQUERAS (BCQ_CODIGOBANCO, BCQ_CODIGOCTACTE, BCQ_DESDECHEQUE, BCQ_HASTACHEQUE) "
        "VALUES (7, '555/0', '1090', '1120')");
    std::atomic<int> fin{0};  // 1 saved, 2 refused, 3 another error
    // The save runs in its own thread because it is expected to block; run here, it would wait for
    // a commit that this thread could never reach.
    prueba::EstacionEnHilo ana([&] {
        try {
            const treasury::DatosChequera d{{7, "1050", "1099"}, {}, "123/4", "01/12/2024", 2, 0, 0};
            fin = treasury::GrabarChequera(s(), treasury::OperacionChequera::Alta, d, "\r\n") ? 1 : 3;
        } catch (const treasury::RechazoChequera&) {
            fin = 2;
        } catch (...) {
            fin = 3;
        }
    });
    // Time for the save to reach the lock. Still 0 afterwards means that it has neither finished
    // nor failed.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(fin.load(), 0) << "the save did not wait for the bank's row";
    otra.commit();
    ana.terminar();
    // The result is 2 only if the overlap is looked up after the wait: 1090-1120 was uncommitted,
    // and so invisible, when the save began. A check made before the lock would have stored
    // 1050-1099.
    EXPECT_EQ(fin.load(), 2);
    EXPECT_EQ(chequeras(), "1090-1120");
}

}  // namespace
