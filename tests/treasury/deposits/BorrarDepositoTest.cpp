// The deletion of a stored bank deposit through its form: the carátula marked deleted, its movements
// removed, its cheques back in the cash desk, its entry deleted and the audit row; Cancel; a cheque
// rejected since the deposit; a second deletion; a cash deposit and a branch without entries. On both
// engines.
#include "platform/db/Catalogue.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/deposits/Grabaciones.h"

#include <string>

namespace {

using namespace depositostest;

class BajaDepositos : public GrabacionDepositos {
  protected:
    // A deposit of the first `cuantas` rows saved as the form saves it: carátula 1234 with entry 71 (or
    // none).
    void grabado(std::size_t cuantas = 3) {
        abrir(1, [&](IEMFRMDepositosBan& f) {
            llenar(f, "0001", cuantas);
            ASSERT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
            f.clickControl(f.ScmdSalir);
        });
        ASSERT_TRUE(host().messages().empty());
    }
    // The deletion of 1234 answered `respuesta`, with the error box that says `falla` if any; `despues` sees
    // the form once the button has run.
    void borrar(ui::MsgResult respuesta, const char* falla = nullptr,
                const std::function<void(IEMFRMDepositosBan&)>& despues = {}) {
        abrir(
            3,
            [&](IEMFRMDepositosBan& f) {
                host().expectMessage(ui::MsgIcon::None,
                                     "Está a punto de Eliminar el siguiente Depósito.\r\nDEPOSITO= 0001",
                                     respuesta, "Eliminar Depósito");
                if (falla) host().expectMessage(falla, ui::MsgResult::OK, "Mensaje de Error");
                f.ScmdGrabar.setFocus();
                f.clickControl(f.ScmdGrabar);
                if (despues) despues(f);
                if (f.isVisible()) f.clickControl(f.ScmdSalir);
            },
            1234);
    }
    int movimientos() { return contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = 1234"); }
    int enCartera() { return contar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_ESTADODOC = 1"); }
    bool eliminada() {
        return admin->scalar("SELECT CAR_FECHABAJA FROM IECARATULAS WHERE CAR_CARATULA = 1234")
                   .toDate()
                   .dateOnly() == db::DateTime::date(2024, 12, 1);
    }
    int bajas() { return contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"); }
    bool asientoVivo() {
        return admin->scalar("SELECT ASE_FECHABAJA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 71")
                   .toDate()
                   .dateOnly() == db::DateTime::date(1900, 1, 1);
    }
};

// Everything the deposit wrote is undone; the form closes and gives its lock back; a second deletion of
// the same deposit is refused and changes nothing.
TEST_P(BajaDepositos, TheDeletionUndoesTheDepositOnce) {
    grabado();
    ASSERT_EQ(enCartera(), 0);
    ASSERT_TRUE(asientoVivo());
    bool visible = true;
    borrar(ui::MsgResult::OK, nullptr, [&](IEMFRMDepositosBan& f) { visible = f.isVisible(); });
    EXPECT_FALSE(visible);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_TRUE(eliminada());
    EXPECT_EQ(movimientos(), 0);
    EXPECT_EQ(enCartera(), 2);
    EXPECT_FALSE(asientoVivo());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B' AND AUD_INFORMACION = "
                     "'MB.BD-C:1234-B:0001'"),
              1);
    EXPECT_EQ(bloqueos("CARATULAS"), 0);

    borrar(ui::MsgResult::OK, "ya fue eliminada", [&](IEMFRMDepositosBan& f) { EXPECT_TRUE(f.isVisible()); });
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(bajas(), 1);
    EXPECT_EQ(enCartera(), 2);
    EXPECT_EQ(bloqueos("CARATULAS"), 0);
}

// Cancel writes nothing and still closes; a cheque rejected since the deposit stops the deletion with its
// name, and nothing changes.
TEST_P(BajaDepositos, CancelAndAChequeRejectedSince) {
    grabado();
    bool visible = true;
    borrar(ui::MsgResult::Cancel, nullptr, [&](IEMFRMDepositosBan& f) { visible = f.isVisible(); });
    EXPECT_FALSE(visible);
    EXPECT_FALSE(eliminada());
    EXPECT_EQ(movimientos(), 3);
    EXPECT_EQ(bajas(), 0);

    admin->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 3 WHERE DOC_NUMERODOC = '00000102'");
    borrar(ui::MsgResult::OK,
           "El Cheque/Cupon 7-00000102 ya no está depositado por este depósito (estado 3)");
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_FALSE(eliminada());
    EXPECT_EQ(movimientos(), 3);
    EXPECT_EQ(enCartera(), 0);
    EXPECT_TRUE(asientoVivo());
    EXPECT_EQ(bajas(), 0);
    EXPECT_EQ(bloqueos("CARATULAS"), 0);
}

// A deposit without cheques makes no cheque call; a branch that writes no entries still deletes.
TEST_P(BajaDepositos, ACashDepositOfABranchWithoutEntries) {
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2 WHERE SUC_CODIGO = 1");
    grabado(1);
    int llamadas = 0;
    prueba::CatalogoConPaso catalogo("Modificacion_Documento_Cheque",
                                     [&](db::ProcedureCall&) { ++llamadas; });
    s().Catalogo = catalogo.get();
    borrar(ui::MsgResult::OK);
    s().Catalogo = &db::Catalogue::global();
    EXPECT_EQ(host().messages().size(), 1u);  // the confirmation alone
    EXPECT_EQ(llamadas, 0);
    EXPECT_TRUE(eliminada());
    EXPECT_EQ(movimientos(), 0);
    EXPECT_EQ(bajas(), 1);
}

ORV_ON_BOTH_ENGINES(BajaDepositos);

}  // namespace
