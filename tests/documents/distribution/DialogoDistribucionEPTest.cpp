// The own-farm distribution dialog headless on both engines: the voucher codes and entry UENs it
// offers, the field checks, the shares added and removed, "Aceptar" against the amount to
// distribute, what it leaves in the document's list, and the read-only modes.
#include "documents/distribution/MFRMFacturaVariosEPDetalle.h"
#include "tests/documents/distribution/DistribucionEP.h"

#include <algorithm>
#include <initializer_list>

namespace facturavariostest {
namespace {

using documents::MFRMFacturaVariosEPDetalle;
namespace colep = documents::colep;

// Fixture for the dialog's tests, each run once per engine. Tests fill `lineas`, open the dialog
// over it, drive the controls through ValidarCampo and the _Click handlers, and then look at the
// grid, at parestado and at `lineas` itself.
class DialogoDistribucionEP : public DistribucionEP {
  protected:
    void SetUp() override {
        DistribucionEP::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked again
        // before `admin` is used.
        if (IsSkipped()) return;
        // The farm account's grouping allowed for the debit and credit codes.
        admin->execute(
            "INSERT INTO IECTACTEAGRCCOD (ACO_CODIGOAGP, ACO_TIPO, ACO_CODIGO) VALUES (7, 'DI', 'EGEP'), (7, "
            "'DI', "
            "'INEP')");
        // Ties account 1-300 to grouping 7, which the rows above allow for EGEP and INEP. Without
        // this link the account is refused with "Agrupación Inexistente para el Comprobante", as
        // happens to account 301 further down.
        admin->execute(
            "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP, ACU_DESHABILITADO) "
            "VALUES (1, 300, 7, 0)");
    }

    // The dialog as the received voucher opens it for grid row 1, shown without a modal loop.
    std::unique_ptr<documents::MFRMFacturaVariosEPDetalle> abrirDialogo(const char* importe = "1000",
                                                                        const char* lado = "D",
                                                                        std::uint8_t accion = 1) {
        // The dialog works on the fixture's own list, so what "Aceptar" does is seen in `lineas`
        // once it closes.
        auto d = std::make_unique<documents::MFRMFacturaVariosEPDetalle>(s(), lineas);
        // 1 leaves the dialog open to changes; the view test passes 4.
        d->Action = accion;
        d->primeractivacion = true;
        d->parOrigenMovimiento = 1;
        d->parafectacion = lado;
        // The ledger account in its stored form, against which the exploitations are matched; the
        // line below sets its displayed form.
        d->parImputacion = kPuente;
        d->FtxtImputacion.setText(kPuenteMostrado);
        d->parImporteADistribuir = monto(importe);
        // The grid row being distributed: lines whose TEP_LINEA is 1 are loaded, and accepted
        // shares are written with that number.
        d->parI = 1;
        // This and parCuentaFC make up the default observation proposed on leaving the subaccount.
        d->ParComprobante = "A-4-1234";
        d->parCuentaFC = "3-125-Cuenta 125";
        d->show();
        return d;
    }

    // The "EGEP" item chosen and accepted, as leaving the list does.
    static bool egep(documents::MFRMFacturaVariosEPDetalle& d) {
        // Looks the item up by its prefix, since the text goes on with the denomination. If no
        // item matches, the selection stays as it was.
        for (int i = 0; i < d.MCBXComprobante.listCount(); ++i)
            if (d.MCBXComprobante.list(i).rfind("DI-EGEP", 0) == 0) d.MCBXComprobante.setListIndex(i);
        return d.ValidarCampo(d.MCBXComprobante);
    }

    // One share typed as the user does: voucher code, farm account, concept, observation, amount.
    void agregar(documents::MFRMFacturaVariosEPDetalle& d, const char* importe,
                 const char* articulo = "40000") {
        // The order matters: the account is searched within the UEN and its grouping is checked
        // against the voucher code, so both come first. A failed ASSERT leaves only this helper,
        // and the test that called it goes on.
        ASSERT_TRUE(egep(d));
        d.FintUenCuenta.setValue("1");
        ASSERT_TRUE(d.ValidarCampo(d.FintUenCuenta));
        d.FintCodigoCuenta.setValue("300");
        ASSERT_TRUE(d.ValidarCampo(d.FintCodigoCuenta));
        d.FTXTRubro.setText("EX");
        ASSERT_TRUE(d.ValidarCampo(d.FTXTRubro));
        d.FPLIArticulo.setValue(articulo);
        // Setting the article's code does not bring its data; this call looks up the concept from
        // rubro and article.
        d.BuscarConcepto();
        // The subaccount is not validated in this helper, because leaving it would replace this
        // text with the default observation.
        d.FPMEObservaciones.setText("Siembra");
        d.FdblImporte.setValue(importe);
        // An amount above what is to be distributed is refused here, before "Agregar" is reached.
        ASSERT_TRUE(d.ValidarCampo(d.FdblImporte));
        d.ScmdAgregarTabla_Click();
    }

    // Declared in the fixture so that it outlives every dialog opened over it. Tests fill it
    // before opening, since the grid is loaded on opening.
    std::vector<data::DistribucionEP> lineas;
};

// Each side offers its own two codes. "DAS" also exists under "DI" in the test data and must
// appear on neither side.
TEST_P(DialogoDistribucionEP, TheListsOfferTheSidesCodesAndTheUensThatWriteEntries) {
    struct Caso {
        const char* lado;
        // The code is padded to five characters before the dash, which is why "DEP" is followed by
        // two spaces and "EGEP" by one.
        std::vector<std::string> codigos;
    } casos[] = {{"D", {"DI-EGEP -Egresos a Explotaciones", "DI-DEP  -Debitos a Explotaciones"}},
                 {"H", {"DI-INEP -Ingresos de Explotaciones", "DI-CEP  -Creditos a Explotaciones"}}};
    for (const Caso& c : casos) {
        auto d = abrirDialogo("1000", c.lado);
        std::vector<std::string> items;
        for (int i = 0; i < d->MCBXComprobante.listCount(); ++i) items.push_back(d->MCBXComprobante.list(i));
        // Both lists are sorted because the order of the items is not part of what is checked.
        std::sort(items.begin(), items.end());
        std::vector<std::string> esperados = c.codigos;
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(items, esperados) << c.lado;
        EXPECT_EQ(d->MCBXComprobante.listIndex(), 0);
        // Branch 2 keeps no entries: not offered; the session's UEN is chosen.
        ASSERT_EQ(d->MCBXUen.listCount(), 2);
        // -1 means that no item carries that number.
        EXPECT_EQ(d->MCBXUen.findItemData(2), -1);
        EXPECT_EQ(d->MCBXUen.itemData(d->MCBXUen.listIndex()), 1);
        EXPECT_TRUE(d->ScmdAgregarTabla.enabled());
    }
}

// No voucher code, or no UEN that writes entries: a message, and "Agregar" is off.
TEST_P(DialogoDistribucionEP, AnEmptyListSaysSoAndNothingCanBeAdded) {
    // The cases share one database, so each one undoes its change before the next. If the codes
    // stayed disabled, the second case would meet the first case's message as well.
    struct Caso {
        const char* nombre;
        std::vector<std::string> hacer, deshacer;
        const char* mensaje;
    } casos[] = {{"codes",
                  {"UPDATE IETCOMPROBTCODIGO SET TCC_INHABILITADO = 1 WHERE TCC_TIPO = 'DI'"},
                  {"UPDATE IETCOMPROBTCODIGO SET TCC_INHABILITADO = 0 WHERE TCC_TIPO = 'DI'"},
                  "No hay Comprobantes de Distribución habilitados"},
                 {"UENs",
                  {"UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2",
                   "INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION, SUC_ASIENTOSMANUALES) VALUES (3, "
                   "'NORTE', 2)"},
                  {"DELETE FROM IESUCURSALES WHERE SUC_CODIGO = 3",
                   "UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = NULL WHERE SUC_CODIGO = 1"},
                  "No hay UEN que generen asientos"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const std::string& sql : c.hacer) admin->execute(sql);
        // Queued before the dialog is opened, because the message comes up during opening and not
        // on a click.
        host().expectMessage(c.mensaje, ui::MsgResult::OK, "Atención");
        auto d = abrirDialogo();
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_FALSE(d->ScmdAgregarTabla.enabled());
        EXPECT_EQ(d->SsprDCContabilidad.maxRows(), 0);
        for (const std::string& sql : c.deshacer) admin->execute(sql);
    }
}

// Row 1's line of 1000 is taken out and replaced by 600 and 400, while row 2's line is left alone.
// Accepting does not erase old lines: the replaced one stays in the list with TEP_LINEA 0 and the
// new ones go to the end, so two lines become four.
TEST_P(DialogoDistribucionEP, TwoSharesAddUpAndAcceptReplacesTheRowsLines) {
    lineas = {linea(1, "EGEP", "1000", "anterior"), linea(2, "EGEP", "50", "otra fila")};
    auto d = abrirDialogo();
    // Reopened, the row's current lines are shown.
    ASSERT_EQ(d->SsprDCContabilidad.maxRows(), 1);
    EXPECT_EQ(d->SsprDCContabilidad.value(1, colep::Observaciones), "anterior");
    d->ScmdBorrarTabla_Click();
    EXPECT_EQ(d->SsprDCContabilidad.maxRows(), 0);
    // Removing the share gives its amount back to the pending total.
    EXPECT_EQ(monto(d->FdblImportePendienteDistribuir.value()), monto("1000"));
    agregar(*d, "600");
    // The second share goes through every field again, since adding the first one cleared the
    // account and its subaccounts.
    agregar(*d, "400");
    const ui::Grid& g = d->SsprDCContabilidad;
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.value(1, colep::Cuenta), "1-300-Cuenta 300");
    // No subaccount was picked by hand; once the account is validated, exploitation 11 is the one
    // already selected.
    EXPECT_EQ(g.value(1, colep::Subcuenta), "(11)-Lote Norte");
    EXPECT_EQ(g.value(1, colep::ImputacionSubcuenta), kPuenteMostrado);
    EXPECT_EQ(g.value(1, colep::Concepto), "EX-40000-Semillas");
    EXPECT_EQ(g.value(1, colep::ImputacionConcepto), kSemillasMostrado);
    EXPECT_EQ(g.value(2, colep::CodigoComp), "EGEP");
    EXPECT_EQ(g.value(2, colep::UenAsto), "1");
    EXPECT_EQ(monto(d->FdblImporteDistribuido.value()), monto("1000"));
    EXPECT_EQ(monto(d->FdblImportePendienteDistribuir.value()), monto("0"));
    // After "Agregar" the share's fields are empty again; the code, UEN and rubro stay.
    EXPECT_EQ(d->FintCodigoCuenta.value(), "");
    EXPECT_EQ(d->MCBXAgrupacion.listCount(), 0);
    EXPECT_EQ(d->FTXTRubro.text(), "EX");
    d->ScmdGrabar_Click();
    EXPECT_EQ(d->parestado, "G");
    // The dialog is closed but not destroyed, so its parestado can still be read by the caller.
    EXPECT_FALSE(d->isVisible());
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_EQ(lineas[0].TEP_LINEA, 0);  // released
    EXPECT_EQ(lineas[1].TEP_LINEA, 2);  // another row's line stays
    for (std::size_t i : {2u, 3u}) {
        EXPECT_EQ(lineas[i].TEP_LINEA, 1);
        EXPECT_EQ(lineas[i].TEP_ARTICULO, 40000);
        EXPECT_EQ(lineas[i].TEP_UEN, 1);
        EXPECT_EQ(lineas[i].TEP_CUENTA, 300);
        EXPECT_EQ(lineas[i].TEP_AGRUPACION, 11);
        // Set by the dialog from the entry UEN chosen in MCBXUen; the fixture's linea() does not
        // fill it.
        EXPECT_EQ(lineas[i].TEP_SUCURSALASIENTO, 1);
        EXPECT_EQ(lineas[i].TEP_TIPOCOMPROBANTE, "DI");
    }
    EXPECT_EQ(lineas[2].TEP_IMPORTE, monto("600"));
    EXPECT_EQ(lineas[3].TEP_IMPORTE, monto("400"));
}

// The line adds up to 1000 against 1000.01, and a single cent is enough to refuse. The dialog
// stays open and row 1's line keeps its number, so nothing is released before the totals agree.
TEST_P(DialogoDistribucionEP, AcceptRefusesATotalThatDiffers) {
    lineas = {linea(1, "EGEP", "1000")};
    auto d = abrirDialogo("1000.01");
    host().expectMessage(ui::MsgIcon::Exclamation,
                         "El total a distribuir no coincide con el total distribuído", ui::MsgResult::OK,
                         "Atención");
    d->ScmdGrabar_Click();
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].TEP_LINEA, 1);
}

TEST_P(DialogoDistribucionEP, AnEmptyAcceptDiscardsTheLinesAndSalirKeepsThem) {
    lineas = {linea(1, "EGEP", "1000")};
    {
        // The inner block destroys the first dialog before another one is opened over the same
        // list.
        auto d = abrirDialogo();
        d->ScmdSalir_Click();
        EXPECT_EQ(d->parestado, "S");
        EXPECT_EQ(lineas[0].TEP_LINEA, 1);
    }
    // With nothing to distribute, an empty grid adds up to the right total, so accepting is
    // allowed. The state is then "N" instead of "G", and the old line is released with a 0 but not
    // erased.
    auto d = abrirDialogo("0");
    d->ScmdBorrarTabla_Click();
    d->ScmdGrabar_Click();
    EXPECT_EQ(d->parestado, "N");
    EXPECT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].TEP_LINEA, 0);
}

// The share's checks, each with its message; the field keeps the focus.
TEST_P(DialogoDistribucionEP, TheFieldChecksRefuseWhatIsNotThere) {
    // The amount is 500 so that "500.01" is just one cent too much.
    auto d = abrirDialogo("500");
    ASSERT_TRUE(egep(*d));
    struct Caso {
        // A pointer to the common base lets one table cover boxes of different types.
        ui::Edit* campo;
        const char* valor;
        const char* mensaje;
    } casos[] = {{&d->FintUenCuenta, "", "\r\nEl dato UEN DE CUENTA es obligatorio."},
                 {&d->FintUenCuenta, "99", "Uen Inexistente"},
                 {&d->FTXTRubro, "ZZ", "Rubro Inexistente"},
                 {&d->FTXTRubro, "", "\r\nEl dato RUBRO es obligatorio."},
                 {&d->FdblImporte, "500.01", "\r\nLa distribución es Mayor al Importe a Distribuir "},
                 {&d->FdblImporte, "", "\r\nEl dato IMPORTE es obligatorio."}};
    for (const Caso& c : casos) {
        c.campo->setText(c.valor);
        host().expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK, "Mensaje de Validacion");
        EXPECT_FALSE(d->ValidarCampo(*c.campo)) << c.mensaje;
        EXPECT_EQ(host().pendingAnswers(), 0u) << c.mensaje;
    }
    // The table left other values in the UEN, and the account can only be found under a valid one.
    d->FintUenCuenta.setValue("1");
    d->FintCodigoCuenta.setValue("999");
    host().expectMessage("Cuenta Inexistente", ui::MsgResult::OK);
    EXPECT_FALSE(d->ValidarCampo(d->FintCodigoCuenta));
    // An account without a grouping allowed for the voucher code.
    prueba::cuenta(*admin, 1, 301);
    d->FintCodigoCuenta.setValue("301");
    host().expectMessage("Agrupación Inexistente para el Comprobante", ui::MsgResult::OK);
    EXPECT_FALSE(d->ValidarCampo(d->FintCodigoCuenta));
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// Only the exploitations on the row's ledger account are offered, unless behaviour option 49 is "1".
TEST_P(DialogoDistribucionEP, TheSubaccountsFollowTheRowsAccountUnlessOption49) {
    auto d = abrirDialogo();
    ASSERT_TRUE(egep(*d));
    d->FintUenCuenta.setValue("1");
    d->FintCodigoCuenta.setValue("300");
    ASSERT_TRUE(d->ValidarCampo(d->FintCodigoCuenta));
    // Exploitations 11 and 12 are on the bridge account and 13 is on another one, so two of the
    // three are offered.
    EXPECT_EQ(d->MCBXAgrupacion.listCount(), 2);
    EXPECT_EQ(d->FtxtNombreCuenta.text(), "Cuenta 300");
    // An account with no exploitation at all; the new value counts from the next validation,
    // without reopening the dialog.
    d->parImputacion = "00009000000000000000000000000000000";
    host().expectMessage("No se ha encontrado una Subcuenta de Explotación para esta Cuenta",
                         ui::MsgResult::OK);
    EXPECT_FALSE(d->ValidarCampo(d->FintCodigoCuenta));
    // Written while the dialog is open: the option is read at each validation. With it on, the
    // ledger account no longer filters and all three exploitations appear.
    prueba::opcion(*admin, 1, 49, "1");
    EXPECT_TRUE(d->ValidarCampo(d->FintCodigoCuenta));
    EXPECT_EQ(d->MCBXAgrupacion.listCount(), 3);
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// Leaving the subaccount writes the default observation over what was typed, 80 characters long.
TEST_P(DialogoDistribucionEP, LeavingTheSubaccountProposesTheObservation) {
    // No account has been entered, and leaving the subaccount still succeeds and writes the text.
    auto d = abrirDialogo();
    d->FPMEObservaciones.setText("typed");
    ASSERT_TRUE(d->ValidarCampo(d->MCBXAgrupacion));
    const std::string t = d->FPMEObservaciones.text();
    // The expected start is 54 characters long, so 26 more follow to make 80. Counting bytes
    // instead of characters would give 80 here and not 82.
    EXPECT_EQ(t.rfind("Generación Automática desde: A-4-1234-3-125-Cuenta 125", 0), 0u);
    // "Generación" and "Automática" take two bytes each for one character.
    EXPECT_EQ(t.size(), 82u);
}

// The share's own checks before it is added, in their order.
TEST_P(DialogoDistribucionEP, AgregarAsksForWhatTheShareLacks) {
    // Each click stops at the first thing missing and shows one message, in the order account,
    // concept, observation, amount. Every step fills in just what the previous message asked for,
    // so a change in that order breaks the test.
    auto d = abrirDialogo();
    host().expectMessage(ui::MsgIcon::Exclamation, "Debe ingresar una cuenta de Explotacion Propia",
                         ui::MsgResult::OK, "Atención");
    d->ScmdAgregarTabla_Click();
    ASSERT_TRUE(egep(*d));
    d->FintUenCuenta.setValue("1");
    d->FintCodigoCuenta.setValue("300");
    ASSERT_TRUE(d->ValidarCampo(d->FintCodigoCuenta));
    host().expectMessage("Debe ingresar un Concepto de Gasto de Expl. Ppia.", ui::MsgResult::OK, "Atención");
    d->ScmdAgregarTabla_Click();
    d->FTXTRubro.setText("EX");
    d->FPLIArticulo.setValue("40000");
    d->BuscarConcepto();
    EXPECT_EQ(d->FtxtNombreArt.text(), "Semillas");
    host().expectMessage("Debe ingresar una Observación", ui::MsgResult::OK, "Atención");
    d->ScmdAgregarTabla_Click();
    d->FPMEObservaciones.setText("x");
    // A zero amount is refused just as a missing one would be.
    d->FdblImporte.setValue("0");
    host().expectMessage("Debe ingresar un Importe", ui::MsgResult::OK, "Atención");
    d->ScmdAgregarTabla_Click();
    EXPECT_EQ(host().pendingAnswers(), 0u);
    // None of the four clicks left a row behind.
    EXPECT_EQ(d->SsprDCContabilidad.maxRows(), 0);
}

TEST_P(DialogoDistribucionEP, TheViewModesOnlyLeave) {
    lineas = {linea(1, "EGEP", "1000")};
    // Action 4 opens the dialog for viewing: the row's line is still loaded, but what would change
    // it is disabled.
    auto d = abrirDialogo("1000", "D", 4);
    for (const ui::Control* c :
         std::initializer_list<const ui::Control*>{&d->MCBXComprobante, &d->FintUenCuenta, &d->FPLIArticulo,
                                                   &d->ScmdAgregarTabla, &d->ScmdBorrarTabla, &d->ScmdGrabar})
        EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_TRUE(d->ScmdSalir.enabled());
    EXPECT_EQ(d->SsprDCContabilidad.maxRows(), 1);
}

// Parameterised tests run only once they are instantiated, which this does for the two engines.
ORV_ON_BOTH_ENGINES(DialogoDistribucionEP);

}  // namespace
}  // namespace facturavariostest
