/*
 * Checks the form in which accounts are chosen for a mailing: which ones it lists, in what order,
 * how marks reach MAESTROETIQUETAS and what a single selection leaves in the session globals.
 * Accounts, labels and addresses are seeded first; then abrir shows the form and cargar types a
 * UEN and moves to the grid, which loads the rows. Results are read from the grid, from the
 * session and, for marks, from the table itself.
 */
#include "tests/accounts/mailing/Mailing.h"

namespace mailingtest {
namespace {

using G = accounts::GrillaEtiquetas;
using ui::MsgResult;

class SeleccionCuentas : public Mailing {
  protected:
    void TearDown() override {
        if (f_) f_->unload();
        f_.reset();
        Mailing::TearDown();
    }
    // A quantity of 1 gives the single selection and 0 the one with marks. Calling it again
    // destroys the earlier form, so a reference from the first call must no longer be used.
    MFRMSeleccionCuentas& abrir(int cantidad = 0) {
        if (f_) f_->unload();
        f_ = std::make_unique<MFRMSeleccionCuentas>(s());
        f_->PrimeraActivacion = true;
        f_->Cantidad_A_Seleccionar = cantidad;
        f_->show();
        return *f_;
    }
    std::unique_ptr<MFRMSeleccionCuentas> f_;
};
ORV_ON_BOTH_ENGINES(SeleccionCuentas);

TEST_P(SeleccionCuentas, ListsOnlyLabelledAccountsWithAModelNoteAddressOfTheUen) {
    destinatario(1, 120, "Zeta S.A.", "zeta@campo.test");
    destinatario(7, 5, "Medio S.R.L.", "medio@campo.test");
    destinatario(12, 3, "Doce Hnos.", "doce@campo.test");
    // A label whose account mails only its statement, and an address of another id: never listed.
    cuenta(1, 130, "Solo Resumen S.A.");
    etiqueta(1, 130);
    direccion(1, 130, "F", "RESUMEN_CUENTA", "resumen@campo.test");
    // The right contact id, but under type P. The addresses that get an account listed here are of
    // type F.
    direccion(1, 130, "P", "NOTA_MODELO", "personal@campo.test");
    MFRMSeleccionCuentas& f = abrir();
    cargar(f, "0");
    EXPECT_EQ(f.FTXTNombreuen.text(), "Todas las Uen");
    // The UEN sorts as a number: as text, "12-3" would come before "7-5".
    EXPECT_EQ(filas(f), (Lista{"1-120", "7-5", "12-3"}));
    EXPECT_EQ(f.FSPRMaestroCuentas.text(1, G::ColRazonSocial), "Zeta S.A.");
    cargar(f, "7");
    EXPECT_EQ(filas(f), (Lista{"7-5"}));
}

TEST_P(SeleccionCuentas, TheOrderButtonsChooseTheKeyAndReverseTheCurrentOne) {
    destinatario(1, 110, "Medio S.A.", "a@campo.test");
    destinatario(1, 120, "alfa S.R.L.", "b@campo.test");
    destinatario(1, 130, "Zeta S.A.", "c@campo.test");
    MFRMSeleccionCuentas& f = abrir();
    cargar(f, "1");
    EXPECT_EQ(filas(f), (Lista{"1-110", "1-120", "1-130"}));
    // The list is already in account order, so this click only reverses it.
    f.clickControl(f.SCMDOrdenCuenta);
    EXPECT_EQ(filas(f), (Lista{"1-130", "1-120", "1-110"}));
    f.clickControl(f.SCMDOrdenRazonSocial);
    // A change of key keeps the direction: Zeta, Medio, alfa gives 130, 110, 120.
    EXPECT_EQ(filas(f), (Lista{"1-130", "1-110", "1-120"})) << "by name, still descending";
    f.clickControl(f.SCMDOrdenRazonSocial);
    // The second click on the same key reverses it. "alfa" comes before "Medio", so capitals do
    // not affect the order.
    EXPECT_EQ(filas(f), (Lista{"1-120", "1-110", "1-130"}));
    EXPECT_EQ(f.activeControl(), &f.FSPRMaestroCuentas);
}

// Every mark is the label's at once: cancelling keeps it, and the next opening shows it.
TEST_P(SeleccionCuentas, AMarkIsStoredAtOnceAndSurvivesACancel) {
    destinatario(1, 110, "Zeta S.A.", "a@campo.test");
    destinatario(1, 120, "Alfa S.R.L.", "b@campo.test");
    MFRMSeleccionCuentas& f = abrir();
    cargar(f, "1");
    // Row 2 is account 120. A click in the mark column changes the stored mark without any button.
    f.FSPRMaestroCuentas.userClickCell(2, G::ColMarca);
    EXPECT_EQ(marcadas(), (Lista{"1-120"}));
    f.clickControl(f.SCMDMarcarTodo);
    EXPECT_EQ(marcadas(), (Lista{"1-110", "1-120"}));
    // Makes row 1 the active one without touching its mark, because the button that follows
    // unmarks the active row.
    f.FSPRMaestroCuentas.userClickCell(1, G::ColCuenta);
    f.clickControl(f.SCMDDesmarcar);
    f.clickControl(f.SCMDSalir);
    EXPECT_EQ(s().GLO_Respuesta, db::Value(false));
    // `f` is no longer valid from here on, since this call replaces its form.
    MFRMSeleccionCuentas& otra = abrir();
    cargar(otra, "1");
    EXPECT_FALSE(otra.LeerMarcaFila(1, G::ColMarca));
    EXPECT_TRUE(otra.LeerMarcaFila(2, G::ColMarca));
    otra.clickControl(otra.SCMDDesmarcarTodo);
    EXPECT_EQ(marcadas(), Lista{});
}

// A label left by a deleted account cannot be marked: the box says so, the screen keeps the mark
// and the stored one stays as it was.
TEST_P(SeleccionCuentas, AMarkThatCannotBeStoredSaysSoAndLeavesTheStoredMark) {
    destinatario(1, 110, "Zeta S.A.", "a@campo.test");
    // A label and an address without an account record. The row is still listed, which is how a
    // user can come to click it.
    etiqueta(1, 120);
    direccion(1, 120, "F", "NOTA_MODELO", "borrada@campo.test");
    MFRMSeleccionCuentas& f = abrir();
    cargar(f, "1");
    ASSERT_EQ(filas(f), (Lista{"1-110", "1-120"}));
    host_.expectMessage(ui::MsgIcon::Exclamation, "No se pudo marcar/desmarcar la cuenta", MsgResult::OK,
                        "Atención");
    f.FSPRMaestroCuentas.userClickCell(2, G::ColMarca);
    EXPECT_TRUE(f.LeerMarcaFila(2, G::ColMarca));
    EXPECT_EQ(admin->scalar("SELECT MET_MARCATRABAJO FROM MAESTROETIQUETAS WHERE MET_CODIGO = 120").toInt32(),
              0);
}

TEST_P(SeleccionCuentas, ASingleSelectionHandsTheActiveRowBackInTheGlobals) {
    // Account 110 carries a stored mark, to show that a single selection neither displays it nor
    // clears it.
    destinatario(1, 110, "Zeta S.A.", "a@campo.test", 1);
    destinatario(1, 120, "Alfa S.R.L.", "b@campo.test");
    MFRMSeleccionCuentas& f = abrir(1);
    EXPECT_FALSE(f.SCMDMarcarTodo.visible());
    cargar(f, "1");
    EXPECT_FALSE(f.LeerMarcaFila(1, G::ColMarca)) << "no marks in a single selection";
    // Clicking any cell of the row makes it active, and accepting hands that row back.
    f.FSPRMaestroCuentas.userClickCell(2, G::ColCuenta);
    f.clickControl(f.SCMDEnviar);
    EXPECT_EQ(s().GLO_Respuesta, db::Value(true));
    EXPECT_EQ(s().GLO_UenCuentaComprobante, 1);
    EXPECT_EQ(s().GLO_CodigoCuentaComprobante, 120);
    EXPECT_EQ(s().GLO_DescripcionElegida, "Alfa S.R.L.");
    EXPECT_EQ(marcadas(), (Lista{"1-110"}));
}

TEST_P(SeleccionCuentas, AnEmptySingleSelectionClosesAcceptedWithTheGlobalsUntouched) {
    // Recognisable values, so that the checks at the end can tell untouched globals from cleared
    // ones.
    s().GLO_UenCuentaComprobante = 7;
    s().GLO_CodigoCuentaComprobante = 77;
    s().GLO_DescripcionElegida = "Anterior";
    MFRMSeleccionCuentas& f = abrir(1);
    // Registered before cargar, since loading an empty list is what raises the message.
    host_.expectMessage(ui::MsgIcon::Critical, "No Hay Registros para Visualizar", MsgResult::OK,
                        "Advertencia");
    cargar(f, "1");
    // With no rows the focus returns to the UEN box, although cargar had moved on to the grid.
    EXPECT_EQ(f.activeControl(), &f.FPLIUen);
    f.clickControl(f.SCMDEnviar);
    EXPECT_FALSE(f.isVisible());
    // Accepted even though nothing was chosen, so a true answer alone does not prove that the
    // account globals were filled in.
    EXPECT_EQ(s().GLO_Respuesta, db::Value(true));
    EXPECT_EQ(s().GLO_UenCuentaComprobante, 7);
    EXPECT_EQ(s().GLO_CodigoCuentaComprobante, 77);
    EXPECT_EQ(s().GLO_DescripcionElegida, "Anterior");
}

// Validating the UEN gives every account of it its label (unmarked), matched by key: labels left by
// deleted accounts do not hide the missing ones, even when the counts come out equal.
TEST_P(SeleccionCuentas, ValidatingTheUenLabelsTheAccountsThatLackOne) {
    destinatario(1, 110, "Zeta S.A.", "a@campo.test");
    // With 110 this makes four labels, so comparing totals would find nothing missing although
    // account 120 has none.
    for (std::int32_t borrada : {197, 198, 199}) etiqueta(1, borrada);  // four labels, four accounts
    cuenta(1, 120, "Nueva S.A.");
    // Account 120 gets an address but no label, so it can appear in the list only if loading the
    // UEN created the label.
    direccion(1, 120, "F", "NOTA_MODELO", "nueva@campo.test");
    MFRMSeleccionCuentas& f = abrir();
    cargar(f, "1");
    EXPECT_EQ(filas(f), (Lista{"1-110", "1-120"}));
    // The new label starts unmarked, so the account is not mailed until somebody marks it.
    EXPECT_EQ(admin->scalar("SELECT MET_MARCATRABAJO FROM MAESTROETIQUETAS WHERE MET_CODIGO = 120").toInt32(),
              0);
}

}  // namespace
}  // namespace mailingtest
