// The test host: scripted prompts with a transcript, failures instead of hangs, modal nesting
// with Activate on return, timers on the virtual clock, pop-up menus.
#include "platform/ui/TestHost.h"
#include "tests/platform/ui/SampleForm.h"

#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

// Drives forms and prompts through a host object that stands in for the user. A test queues its
// answers or registers a script for a modal form first, then makes the call that needs them,
// because the answer is taken while that call runs and a prompt with nothing suitable queued
// throws TestHostFailure. Afterwards the test reads back what happened from messages(), prompts(),
// modalLog() and failures(). Forms receive the host when constructed, so the active form, the
// clock and the pop-up answers are shared through it. Each test builds its own host, so no queue
// or transcript carries over.
TEST(UiMessageBoxTest, FlagsGiveButtonsIconAndDefault) {
    ui::TestHost host;
    host.expectMessage(ui::MsgIcon::Question, "¿Confirma?", ui::MsgResult::No, "Atención");
    // The flags are summed into one value that the host splits again: YesNo gives the buttons, and
    // DefaultButton2 picks the second of them, so the default becomes No.
    host.msgBox("¿Confirma?", ui::msg::YesNo + ui::msg::Question + ui::msg::DefaultButton2, "Atención");
    ui::MessageBox box = *host.lastMessage();
    EXPECT_EQ(box.buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(box.defaultResult(), ui::MsgResult::No);
    EXPECT_EQ(box.dismissResult(), ui::MsgResult::No);
    host.expectMessage(ui::MsgIcon::Critical, "x", ui::MsgResult::Abort, "Mensaje de Error");
    host.msgBox("x", ui::msg::AbortRetryIgnore + ui::msg::Critical, "Mensaje de Error");
    box = *host.lastMessage();
    EXPECT_EQ(box.buttonList(), (std::vector<ui::MsgResult>{ui::MsgResult::Abort, ui::MsgResult::Retry,
                                                            ui::MsgResult::Ignore}));
    // fromFlags builds a box without showing it, so no answer has to be queued. With OKCancel the
    // dismiss result is Cancel, while for the YesNo box above it was No.
    EXPECT_EQ(ui::MessageBox::fromFlags("x", ui::msg::OKCancel, "").dismissResult(), ui::MsgResult::Cancel);
    EXPECT_TRUE(host.failures().empty());
}

TEST(UiTestHostTest, ScriptedAnswersAndTranscript) {
    ui::TestHost host;
    host.answer(ui::MsgResult::Yes);
    // Without an icon argument the expected text may be just a part of the message: "Fila Número
    // 3" matches the longer deletion question below. Answers are used in queue order, so the Yes
    // above goes to the first box and this Cancel to the second.
    host.expectMessage("Fila Número 3", ui::MsgResult::Cancel, "Atención");
    EXPECT_EQ(host.msgBox("¿Graba?", ui::msg::YesNo + ui::msg::Question, "Atención"), ui::MsgResult::Yes);
    EXPECT_EQ(
        host.msgBox("Está a punto de Eliminar la Fila Número 3\r\n¿Continúa?", ui::msg::OKCancel, "Atención"),
        ui::MsgResult::Cancel);
    // ASSERT rather than EXPECT, so that a short transcript ends the test before messages()[0] is
    // read.
    ASSERT_EQ(host.messages().size(), 2u);
    EXPECT_EQ(host.messages()[0].box.text, "¿Graba?");
    EXPECT_EQ(host.lastMessage()->buttons, ui::MsgButtons::OKCancel);
    EXPECT_EQ(host.pendingAnswers(), 0u);
    EXPECT_TRUE(host.failures().empty());
}

TEST(UiTestHostTest, PromptsNeverHangTheyFail) {
    ui::TestHost host;
    EXPECT_THROW(host.msgBox("Numero: 5\r\nInvalid procedure call", ui::msg::Critical, "Mensaje de Error"),
                 ui::TestHostFailure);
    host.answer(ui::MsgResult::Yes);  // not a button of an OK box
    EXPECT_THROW(host.msgBox("Listo", ui::msg::OKOnly, ""), ui::TestHostFailure);
    host.expectMessage("obligatorio", ui::MsgResult::OK);
    EXPECT_THROW(host.msgBox("otro texto", ui::msg::OKOnly, ""), ui::TestHostFailure);
    EXPECT_THROW(host.inputBox("Planta", "Ingrese", ""), ui::TestHostFailure);
    // Four failures: no answer queued, an answer the box has no button for, a text that does not
    // match, and an input box without an answer. The input box is not a message, which is why the
    // transcript below counts three.
    EXPECT_EQ(host.failures().size(), 4u);
    EXPECT_EQ(host.messages().size(), 3u);  // what was shown is still in the transcript
}

// The whole-box check: the icon and the whole text (a part of it is not enough), and the title when given.
TEST(UiTestHostTest, TheWholeBoxCheckComparesIconAndWholeText) {
    ui::TestHost host;
    host.expectMessage(ui::MsgIcon::Exclamation, "El dato es obligatorio.", ui::MsgResult::OK, "Atención");
    EXPECT_EQ(host.msgBox("El dato es obligatorio.", ui::msg::Exclamation, "Atención"), ui::MsgResult::OK);
    EXPECT_TRUE(host.failures().empty());
    // From here each expectation differs from its box in one respect. This one has the right icon
    // but just a fragment of the text, which the overload without an icon would accept.
    host.expectMessage(ui::MsgIcon::Exclamation, "obligatorio", ui::MsgResult::OK);
    EXPECT_THROW(host.msgBox("El dato es obligatorio.", ui::msg::Exclamation, ""), ui::TestHostFailure);
    // Same text but another icon. No title is given, so the title takes no part in the comparison.
    host.expectMessage(ui::MsgIcon::Exclamation, "El dato es obligatorio.", ui::MsgResult::OK);
    EXPECT_THROW(host.msgBox("El dato es obligatorio.", ui::msg::Critical, ""), ui::TestHostFailure);
    // Icon and text agree here, so the title alone makes the check fail.
    host.expectMessage(ui::MsgIcon::None, "Listo", ui::MsgResult::OK, "Atención");
    EXPECT_THROW(host.msgBox("Listo", ui::msg::OKOnly, "Advertencia"), ui::TestHostFailure);
    EXPECT_EQ(host.failures().size(), 3u);
}

TEST(UiTestHostTest, InputAndFileDialogsAnswerOrCancel) {
    ui::TestHost host;
    host.answerInput(std::string("12"));
    // nullopt plays the user cancelling, and the caller gets nullopt back, distinct from any text
    // that was entered.
    host.answerInput(std::nullopt);
    host.answerFile(std::string("/tmp/padron.txt"));
    EXPECT_EQ(host.inputBox("Número de planta", "Planta", ""), std::optional<std::string>("12"));
    EXPECT_EQ(host.inputBox("Número de planta", "Planta", ""), std::nullopt);
    ui::FileDialog dialog;
    dialog.title = "Abrir";
    EXPECT_EQ(host.openFileDialog(dialog), std::optional<std::string>("/tmp/padron.txt"));
    ASSERT_EQ(host.prompts().size(), 3u);
    // Input boxes and file dialogs share one prompt transcript in the order shown: two inputs at 0
    // and 1, then the file dialog at 2.
    EXPECT_EQ(host.prompts()[2].kind, "open");
}

// The print dialog keeps what the answer leaves unset, and cancelling is distinct from confirming.
TEST(UiTestHostTest, PrintDialogConfirmsWhatTheUserChoseOrCancels) {
    ui::TestHost host;
    ui::PrintSetup proposed;
    proposed.title = "Imprimir";
    proposed.printer = "Laser";
    proposed.copies = 2;
    proposed.pageCount = 9;
    // The printer is not set in the answer either, so the result must take "Laser" from the
    // proposal, while pages 3 to 4 come from the answer.
    ui::PrintSetup answer;
    answer.copies = 0;  // keep the proposed copies
    answer.fromPage = 3;
    answer.toPage = 4;
    host.answerPrint(answer);
    host.answerPrint(std::nullopt);
    auto chosen = host.printDialog(proposed);
    // Stops the test if the dialog came back cancelled, since the lines below dereference the
    // optional.
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->printer, "Laser");
    EXPECT_EQ(chosen->copies, 2);
    EXPECT_EQ(chosen->fromPage, 3);
    EXPECT_EQ(chosen->toPage, 4);
    EXPECT_EQ(host.printDialog(proposed), std::nullopt);
    EXPECT_EQ(host.prompts().back().kind, "print");
}

// A lookup opened modally from a button, which itself opens a confirmation dialog.
TEST(UiTestHostTest, ModalNestingFiresActivateOnEveryReturn) {
    ui::TestHost host;
    uitest::SampleForm main(host, "MFRMPrincipal");
    uitest::SampleForm lookup(host, "MFRMAyuda");
    ui::Form confirm(host, "MFRMConfirma");
    Events order;
    main.onActivate = [&] { order.push_back("main.Activate"); };
    lookup.onLoad = [&] { order.push_back("lookup.Load"); };
    lookup.onActivate = [&] { order.push_back("lookup.Activate"); };
    confirm.onActivate = [&] { order.push_back("confirm.Activate"); };
    main.SCMDAceptar.onClick = [&] {
        // Returns once the lookup's script has hidden it. Hiding keeps the form loaded with its
        // text, so the code can still be read; unload() has to come after that read.
        lookup.showModal();
        order.push_back("back in main: " + lookup.FTXTCodigo.text());
        lookup.unload();
    };
    lookup.SCMDAceptar.onClick = [&] { confirm.showModal(); };
    host.onModal("MFRMAyuda", [&](ui::Form& f) {
        EXPECT_EQ(host.activeForm(), &f);
        // No focus is set first: the text goes to the control that has the focus when the lookup
        // opens, which is FTXTCodigo, the field the main form reads afterwards.
        lookup.typeText("42");
        lookup.clickControl(lookup.SCMDAceptar);
        f.hide();
    });
    host.onModal("MFRMConfirma", [&](ui::Form& f) { f.hide(); });
    main.show();
    main.clickControl(main.SCMDAceptar);
    // The second "lookup.Activate" comes from the confirmation closing, and the second
    // "main.Activate" from the lookup closing. The latter precedes "back in main: 42", so a form's
    // Activate handler runs before the code that follows showModal().
    EXPECT_EQ(order, (Events{"main.Activate", "lookup.Load", "lookup.Activate", "confirm.Activate",
                             "lookup.Activate", "main.Activate", "back in main: 42"}));
    EXPECT_EQ(host.modalLog(), (std::vector<std::string>{"MFRMAyuda", "MFRMConfirma"}));
    EXPECT_FALSE(lookup.isLoaded());
    EXPECT_EQ(host.activeForm(), &main);
    EXPECT_THROW(main.showModal(), std::logic_error);  // already shown
}

TEST(UiTestHostTest, UserActivatesANonModalFormUnlessAModalOneIsAbove) {
    ui::TestHost host;
    ui::Form menu(host, "MFRMMenu"), view(host, "MFRMVer"), dialog(host, "MFRMDialogo");
    Events order;
    menu.onActivate = [&] { order.push_back("menu.Activate"); };
    view.onDeactivate = [&] { order.push_back("view.Deactivate"); };
    menu.show();
    view.show();
    host.activateForm(menu);
    EXPECT_EQ(host.activeForm(), &menu);
    // Going back to the menu deactivates the view before the menu is activated. Showing the view
    // left no entry because it has no Activate handler here and the menu no Deactivate one.
    EXPECT_EQ(order, (Events{"menu.Activate", "view.Deactivate", "menu.Activate"}));
    host.onModal("MFRMDialogo", [&](ui::Form& f) {
        // The refusal is silent: the call returns normally, so a caller has to look at
        // activeForm() to notice it.
        host.activateForm(view);  // refused: the modal dialog stays on top
        EXPECT_EQ(host.activeForm(), &f);
        f.hide();
    });
    dialog.showModal();
}

TEST(UiTestHostTest, ModalFormWithoutScriptOrLeftOpenFails) {
    ui::TestHost host;
    ui::Form dialog(host, "MFRMSinGuion");
    EXPECT_THROW(dialog.showModal(), ui::TestHostFailure);
    // The form must not stay visible after the failure, or the next showModal() would be rejected
    // as already shown instead of reaching the script.
    EXPECT_FALSE(dialog.isVisible());
    // A script that returns without hiding its form counts as a failure too, since no one is left
    // to close it.
    host.onModal("MFRMSinGuion", [](ui::Form&) {});
    EXPECT_THROW(dialog.showModal(), ui::TestHostFailure);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(UiTestHostTest, QueryUnloadAndUnloadMayCancel) {
    ui::TestHost host;
    ui::Form form(host, "MFRMCierre");
    bool refuse = true;
    form.onQueryUnload = [&](bool& cancel, ui::Form::UnloadMode mode) {
        // The handler refuses just the close box, which is the mode userClose() reports. While
        // refuse is true the form stays up; once it is false the same action unloads it.
        cancel = refuse && mode == ui::Form::UnloadMode::ControlMenu;
    };
    form.show();
    form.userClose();
    EXPECT_TRUE(form.isVisible());
    refuse = false;
    form.userClose();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(host.activeForm(), nullptr);
}

TEST(UiTestHostTest, TimersTickOnTheVirtualClockWhileTheirFormIsLoaded) {
    ui::TestHost host;
    uitest::SampleForm form(host);
    uitest::SampleForm dialog(host, "MFRMDialogo");
    std::vector<long long> ticks;
    form.MTMRReloj.onTimer = [&] { ticks.push_back(host.now()); };
    form.MTMRReloj.setInterval(3600);
    host.advance(10000);
    EXPECT_TRUE(ticks.empty());  // not loaded yet
    form.show();
    form.MTMRReloj.setInterval(3600);  // restart the count now
    host.advance(7300);
    // The clock stood at 10000 when the interval was set again, so ticks fall at 13600 and 17200.
    // The advance ends at 17300, 100 into the next interval.
    EXPECT_EQ(ticks, (std::vector<long long>{13600, 17200}));
    // They keep running while a modal window is open.
    host.onModal("MFRMDialogo", [&](ui::Form& f) {
        // Moves the clock from 17300 to 20900, passing the tick due at 20800, which makes three.
        host.advance(3600);
        f.hide();
    });
    dialog.showModal();
    EXPECT_EQ(ticks.size(), 3u);
    form.MTMRReloj.setEnabled(false);
    // Long enough for 27 more ticks if disabling the timer did not stop it.
    host.advance(100000);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST(UiTestHostTest, PopupMenuRunsTheChoiceOrIsDismissed) {
    ui::TestHost host;
    uitest::SampleForm form(host);
    form.show();
    host.answerPopup("MNUSalir");
    host.answerPopup("");
    EXPECT_EQ(host.popupMenu(form, form.MNUArchivo), &form.MNUSalir);
    EXPECT_EQ(form.events.back(), "MNUSalir.Click");
    EXPECT_EQ(host.popupMenu(form, form.MNUArchivo), nullptr);
    form.MNUSalir.setEnabled(false);
    host.answerPopup("MNUSalir");
    // Choosing a disabled item is reported as a failure of the script, not treated as a dismissal.
    EXPECT_THROW(host.popupMenu(form, form.MNUArchivo), ui::TestHostFailure);
}

// A pop-up menu stays hidden from the menu bar: the form pops it up without showing it, its items can be
// chosen while it is up, and not once it is down again.
TEST(UiTestHostTest, AHiddenMenuPopsUpWithoutBeingShown) {
    ui::TestHost host;
    uitest::SampleForm form(host);
    form.show();
    form.MNUArchivo.setVisible(false);
    host.answerPopup("MNUSalir");
    EXPECT_EQ(form.popupMenu(form.MNUArchivo), &form.MNUSalir);
    EXPECT_EQ(form.events.back(), "MNUSalir.Click");
    EXPECT_FALSE(form.MNUArchivo.visible());
    // The item itself was never hidden; it is unavailable because the menu that holds it is hidden
    // again once the pop-up closes.
    EXPECT_FALSE(form.MNUSalir.isAvailable());
}

TEST(UiTestHostTest, ClipboardScreenAndPointer) {
    ui::TestHost host;
    host.setClipboardText("a\tb\r\n");
    EXPECT_EQ(host.clipboardText(), "a\tb\r\n");
    // The default screen is checked just against a minimum width, so the exact default is not
    // pinned here.
    EXPECT_GE(host.screen().widthPixels, 1024);
    host.setScreen({800, 600, 15, 15});
    EXPECT_EQ(host.screen().widthPixels, 800);
    host.setScreenPointer(ui::MousePointer::Hourglass);
    EXPECT_EQ(host.screenPointer(), ui::MousePointer::Hourglass);
}

}  // namespace
