// Focus moves: the event order, lost-focus validation that keeps the focus, Validate(Cancel).
#include "platform/ui/TestHost.h"
#include "tests/platform/ui/SampleForm.h"

#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

class UiFocusTest : public ::testing::Test {
  protected:
    ui::TestHost host;
    uitest::SampleForm form{host};
};

TEST_F(UiFocusTest, ShowRunsLoadActivateThenFirstControlGetsFocus) {
    form.show();
    EXPECT_EQ(form.events, (Events{"Load", "Activate", "FTXTCodigo.GotFocus"}));
    EXPECT_EQ(form.activeControl(), &form.FTXTCodigo);
}

TEST_F(UiFocusTest, ActiveControlIsTheTargetWhileTheLeftControlsLostFocusRuns) {
    form.show();
    ui::Control* activeDuringLostFocus = nullptr;
    form.FTXTCodigo.onLostFocus = [&] {
        activeDuringLostFocus = form.activeControl();
        form.log("FTXTCodigo.LostFocus");
    };
    size_t mark = form.events.size();
    form.pressKey(ui::keys::Tab);
    EXPECT_EQ(activeDuringLostFocus, &form.FPLICantidad);
    EXPECT_EQ(form.since(mark), (Events{"FTXTCodigo.LostFocus", "FPLICantidad.GotFocus"}));
    form.pressKey(ui::keys::Tab, ui::shiftmask::Shift);
    EXPECT_EQ(form.activeControl(), &form.FTXTCodigo);
}

// The validation pattern of every data-entry form: the error state, the message, the focus back.
TEST_F(UiFocusTest, LostFocusValidationKeepsTheFocusAndTheBounceRaisesNoEventInTheTarget) {
    form.validateCodigoOnLostFocus();
    // The bounce target never had the focus: its Validate must not run either.
    form.FPLICantidad.onValidate = [&](bool&) { form.log("FPLICantidad.Validate"); };
    form.show();
    host.expectMessage(ui::MsgIcon::Exclamation, "El dato Código es obligatorio.", ui::MsgResult::OK,
                       "Mensaje de Validacion");
    size_t mark = form.events.size();
    form.pressKey(ui::keys::Tab);
    EXPECT_EQ(form.activeControl(), &form.FTXTCodigo);
    EXPECT_EQ(form.since(mark), (Events{"FTXTCodigo.LostFocus", "FTXTCodigo.GotFocus"}));
    ASSERT_EQ(host.messages().size(), 1u);

    // The exit button stays reachable: the handler sees it active and skips the validation.
    mark = form.events.size();
    form.clickControl(form.SCMDSalir);
    EXPECT_EQ(form.since(mark), (Events{"FTXTCodigo.LostFocus", "SCMDSalir.GotFocus", "SCMDSalir.Click"}));
}

TEST_F(UiFocusTest, ClickOnAButtonIsDroppedWhenTheValidationPutTheFocusBack) {
    form.FTXTCodigo.onLostFocus = [&] { form.FTXTCodigo.setFocus(); };
    form.show();
    size_t mark = form.events.size();
    form.clickControl(form.SCMDAceptar);
    EXPECT_EQ(form.activeControl(), &form.FTXTCodigo);
    for (const std::string& e : form.since(mark)) EXPECT_EQ(e.find("SCMDAceptar"), std::string::npos) << e;
}

TEST_F(UiFocusTest, ValidateCancelKeepsTheFocusUnlessTheTargetCausesNoValidation) {
    int validations = 0;
    ui::Control* target = nullptr;
    form.FTXTCodigo.onValidate = [&](bool& cancel) {
        ++validations;
        target = form.focusTarget();
        cancel = form.FTXTCodigo.text() != "OK";
    };
    form.SCMDSalir.setCausesValidation(false);
    form.show();
    size_t mark = form.events.size();
    form.pressKey(ui::keys::Tab);
    EXPECT_EQ(form.activeControl(), &form.FTXTCodigo);
    EXPECT_TRUE(form.since(mark).empty());  // no LostFocus, no GotFocus
    EXPECT_EQ(target, &form.FPLICantidad);  // the handler knows where the focus goes
    EXPECT_EQ(form.focusTarget(), nullptr);
    form.clickControl(form.SCMDSalir);  // "&Cancelar"-like: no validation
    EXPECT_EQ(form.activeControl(), &form.SCMDSalir);
    EXPECT_EQ(validations, 1);
    form.FTXTCodigo.setFocus();
    form.typeText("OK");
    form.pressKey(ui::keys::Tab);
    EXPECT_EQ(form.activeControl(), &form.FPLICantidad);
    EXPECT_FALSE(form.FPLICantidad.setFocus() == false);
    EXPECT_TRUE(form.validateControls());
}

// A field whose check locks the box after it (a voucher's branch locking a pre-numbered
// number): the Tab lands on the next box that can still take the focus, in either direction;
// a click on the locked box leaves the focus where it was.
TEST_F(UiFocusTest, ATabWhoseTargetTheCheckLockedGoesOnToTheNextControl) {
    form.FTXTCodigo.onValidate = [&](bool&) { form.FPLICantidad.setEnabled(false); };
    form.show();
    form.pressKey(ui::keys::Tab);
    EXPECT_EQ(form.activeControl(), &form.FPDSImporte);
    EXPECT_EQ(form.events.back(), "FPDSImporte.GotFocus");

    form.FPLICantidad.setEnabled(true);
    form.FPDSImporte.onValidate = [&](bool&) { form.FPLICantidad.setVisible(false); };
    form.pressKey(ui::keys::Tab, ui::shiftmask::Shift);
    EXPECT_EQ(form.activeControl(), &form.FTXTCodigo);

    form.FPLICantidad.setVisible(true);
    form.FTXTCodigo.onValidate = [&](bool&) { form.FPLICantidad.setEnabled(false); };
    form.clickControl(form.FPLICantidad);
    EXPECT_EQ(form.activeControl(), &form.FTXTCodigo);
}

TEST_F(UiFocusTest, DisabledContainerBlocksItsFieldsAndTabOrderSkipsThem) {
    form.SFRMDatos.setEnabled(false);
    form.show();
    EXPECT_FALSE(form.FTXTCodigo.setFocus());
    EXPECT_FALSE(form.FTXTCodigo.isEffectivelyEnabled());
    EXPECT_EQ(form.activeControl(), &form.FPMEObservaciones);
    form.clickControl(form.FPLICantidad);
    EXPECT_EQ(form.activeControl(), &form.FPMEObservaciones);
}

TEST_F(UiFocusTest, DisablingTheActiveControlMovesTheFocusOnAfterTheHandler) {
    form.SCMDAceptar.onClick = [&] {
        form.log("SCMDAceptar.Click");
        form.SCMDAceptar.setEnabled(false);
        EXPECT_EQ(form.activeControl(), &form.SCMDAceptar);  // not inside the handler
    };
    form.show();
    form.clickControl(form.SCMDAceptar);
    EXPECT_EQ(form.activeControl(), &form.SCMDSalir);
    std::vector<std::string> tail(form.events.end() - 3, form.events.end());
    EXPECT_EQ(tail, (Events{"SCMDAceptar.Click", "SCMDAceptar.LostFocus", "SCMDSalir.GotFocus"}));
    form.SCMDSalir.setVisible(false);  // outside any handler: at once
    EXPECT_NE(form.activeControl(), &form.SCMDSalir);
}

TEST_F(UiFocusTest, FocusMayGoToAControlOnATabThatIsNotShown) {
    form.show();
    ASSERT_EQ(form.StabSolapas.tab(), 0);
    EXPECT_TRUE(form.FTXTSolapa.setFocus());
    EXPECT_EQ(form.StabSolapas.tabOf(form.FTXTSolapa), 1);
    EXPECT_FALSE(form.FTXTSolapa.isShown());
    form.StabSolapas.setTab(1);
    EXPECT_TRUE(form.FTXTSolapa.isShown());
}

// A click on a tab changes it even when the tab control's GotFocus sends the focus on to a field; a
// field whose check refuses to let the focus go keeps the tab as it was.
TEST_F(UiFocusTest, AClickOnATabIsNotLostToAGotFocusThatMovesOn) {
    form.show();
    form.StabSolapas.onGotFocus = [this] { form.FTXTCodigo.setFocus(); };
    form.FPLICantidad.setFocus();
    form.StabSolapas.userSelectTab(1);
    EXPECT_EQ(form.StabSolapas.tab(), 1);
    EXPECT_EQ(form.activeControl(), &form.FTXTCodigo);
    form.FTXTCodigo.onValidate = [](bool& cancel) { cancel = true; };
    form.StabSolapas.userSelectTab(0);
    EXPECT_EQ(form.StabSolapas.tab(), 1);
    EXPECT_EQ(form.activeControl(), &form.FTXTCodigo);
}

}  // namespace
