// Key routing: Enter-as-Tab and its exceptions, key preview, keys swallowed by reference,
// default and cancel buttons, accelerators.
#include "platform/ui/TestHost.h"
#include "tests/platform/ui/SampleForm.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Events = std::vector<std::string>;

class UiKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Every window of the program turns Enter into Tab from its key-press handler.
        form.onKeyPress = [this](int& key) {
            form.enterAsTab(key);
            activeAfterEnterAsTab = form.activeControl();
        };
        form.show();
    }
    ui::TestHost host;
    uitest::SampleForm form{host};
    ui::Control* activeAfterEnterAsTab = nullptr;
};

TEST_F(UiKeysTest, EnterMovesToTheNextFieldAfterTheHandlerReturns) {
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(activeAfterEnterAsTab, &form.FTXTCodigo);  // deferred: still there inside the handler
    EXPECT_EQ(form.activeControl(), &form.FPLICantidad);
}

TEST_F(UiKeysTest, AMemoKeepsItsEnterAGridMovesAsTabAndAButtonPressesAsItsClick) {
    form.FPMEObservaciones.setFocus();
    form.typeText("uno");
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(form.activeControl(), &form.FPMEObservaciones);
    EXPECT_EQ(form.FPMEObservaciones.text(), "uno\r\n");

    // A grid that leaves Tab to the form is left by Enter as by Tab (its KeyDown saw the Enter).
    int gridEnters = 0;
    form.FSPRDetalle.onKeyDown = [&](int& key, int) { gridEnters += key == ui::keys::Return; };
    form.FSPRDetalle.setFocus();
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(form.activeControl(), &form.SCMDAceptar);
    EXPECT_EQ(gridEnters, 1);

    // A focused button: Enter presses it as a click does, also in a form that turns Enter into Tab
    // between its fields; Space and a click press it too.
    form.SCMDAceptar.setFocus();
    size_t mark = form.events.size();
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(form.since(mark), (Events{"SCMDAceptar.Click"}));
    EXPECT_EQ(form.activeControl(), &form.SCMDAceptar);
    form.SCMDSalir.setFocus();
    mark = form.events.size();
    form.pressKey(ui::keys::Space);
    form.clickControl(form.SCMDSalir);
    EXPECT_EQ(form.since(mark), (Events{"SCMDSalir.Click", "SCMDSalir.Click"}));
    // A form whose key preview leaves Enter alone has it press the focused button, not the default.
    form.SCMDAceptar.setDefault(true);
    form.onKeyPress = [](int&) {};
    mark = form.events.size();
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(form.since(mark), (Events{"SCMDSalir.Click"}));
    form.onKeyPress = nullptr;
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(form.since(mark), (Events{"SCMDSalir.Click", "SCMDSalir.Click"}));
}

// In a grid that moves from cell to cell with Tab, Enter does what Tab does: the cell's check
// (LeaveCell) runs and the next cell, or the first of the next row, becomes active; a check that
// refuses keeps the cell. A browse grid whose form has a default button (its row's action) keeps
// the Enter for that button.
TEST_F(UiKeysTest, EnterInAGridCellRunsItsCheckAndMovesOnAsTab) {
    ui::Grid& g = form.FSPRDetalle;
    g.setProcessTab(true);
    std::vector<std::string> checks;
    bool refuse = false;
    g.onLeaveCell = [&](int col, int row, int newCol, int newRow, bool& cancel) {
        checks.push_back(std::to_string(row) + "," + std::to_string(col) + ">" + std::to_string(newRow) +
                         "," + std::to_string(newCol));
        cancel = refuse;
    };
    g.setFocus();
    g.setActiveCell(1, 3);
    checks.clear();
    form.typeText("125");
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(g.value(1, 3), "125") << "the edit is committed";
    EXPECT_EQ(checks, (Events{"1,3>1,4"}));
    EXPECT_EQ(g.activeCol(), 4);
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.activeCol(), 1);
    EXPECT_EQ(form.activeControl(), &g);
    refuse = true;
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(checks.back(), "2,1>2,2");
    EXPECT_EQ(g.activeCol(), 1) << "a refused check keeps the cell";

    refuse = false;
    g.setProcessTab(false);
    form.SCMDAceptar.setDefault(true);
    size_t mark = form.events.size();
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(form.since(mark), (Events{"SCMDAceptar.Click"}));
    EXPECT_EQ(form.activeControl(), &g);
}

TEST_F(UiKeysTest, AnOptionGroupIsOneTabStopAndTheArrowsMoveInsideIt) {
    form.SCHKActivo.setFocus();
    form.pressKey(ui::keys::Tab, ui::shiftmask::Shift);
    EXPECT_EQ(form.activeControl(), &form.SOPTOrden0) << "the chosen option is the group's stop";
    form.pressKey(ui::keys::Down);
    EXPECT_EQ(form.activeControl(), &form.SOPTOrden1);
    EXPECT_TRUE(form.SOPTOrden1.value());
    form.pressKey(ui::keys::Tab);
    EXPECT_EQ(form.activeControl(), &form.SCHKActivo) << "Tab leaves the group";
    form.pressKey(ui::keys::Tab, ui::shiftmask::Shift);
    EXPECT_EQ(form.activeControl(), &form.SOPTOrden1);
    form.pressKey(ui::keys::Tab, ui::shiftmask::Shift);
    EXPECT_NE(form.activeControl(), &form.SOPTOrden0);
    const std::vector<ui::Control*> order = form.tabOrder();
    EXPECT_EQ(std::count(order.begin(), order.end(), &form.SOPTOrden0), 0);
    EXPECT_EQ(std::count(order.begin(), order.end(), &form.SOPTOrden1), 1);
}

TEST_F(UiKeysTest, EnterOnTheLastFieldStaysWhileTabWrapsAround) {
    ui::TestHost h;
    ui::Form small(h, "MFRMChico");
    auto& a = small.add<ui::TextBox>("FTXTA");
    auto& b = small.add<ui::TextBox>("FTXTB");
    small.setKeyPreview(true);
    small.onKeyPress = [&](int& key) { small.enterAsTab(key); };
    small.show();
    small.pressKey(ui::keys::Return);
    EXPECT_EQ(small.activeControl(), &b);
    small.pressKey(ui::keys::Return);
    EXPECT_EQ(small.activeControl(), &b);
    small.pressKey(ui::keys::Tab);
    EXPECT_EQ(small.activeControl(), &a);
}

// Enter and Tab stop on no read-only box nor disabled control (a read-only memo still scrolls: it
// stays); a click still puts the focus in a read-only box.
TEST_F(UiKeysTest, EnterAndTabSkipReadOnlyBoxesAndDisabledControls) {
    form.FPLICantidad.setReadOnly(true);
    form.FPDSImporte.setEnabled(false);
    form.FPMEObservaciones.setReadOnly(true);
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(form.activeControl(), &form.FPDTFecha);
    form.pressKey(ui::keys::Tab, ui::shiftmask::Shift);
    EXPECT_EQ(form.activeControl(), &form.FTXTCodigo);
    form.clickControl(form.FPLICantidad);
    EXPECT_EQ(form.activeControl(), &form.FPLICantidad);
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(form.activeControl(), &form.FPDTFecha);
    const std::vector<ui::Control*> order = form.tabOrder();
    EXPECT_EQ(std::count(order.begin(), order.end(), &form.FPLICantidad), 0);
    EXPECT_EQ(std::count(order.begin(), order.end(), &form.FPMEObservaciones), 1);
    // The first focus still goes to a read-only box that comes first, as it always did.
    ui::TestHost h;
    ui::Form small(h, "MFRMChico");
    auto& a = small.add<ui::TextBox>("FTXTA");
    auto& b = small.add<ui::TextBox>("FTXTB");
    a.setReadOnly(true);
    small.show();
    EXPECT_EQ(small.activeControl(), &a);
    small.pressKey(ui::keys::Tab);
    EXPECT_EQ(small.activeControl(), &b);
    small.pressKey(ui::keys::Tab);
    EXPECT_EQ(small.activeControl(), &b);
}

TEST_F(UiKeysTest, DefaultButtonTakesOnlyTheEnterTheKeyHandlersLeave) {
    form.SCMDAceptar.setDefault(true);
    int previews = 0;
    form.onKeyDown = [&](int&, int) { ++previews; };
    // The key preview turns Enter into Tab: the focus moves on and the default stays unpressed.
    size_t mark = form.events.size();
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(form.since(mark), (Events{"FTXTCodigo.LostFocus", "FPLICantidad.GotFocus"}));
    EXPECT_EQ(form.activeControl(), &form.FPLICantidad);
    // A form that leaves Enter alone has it click the default; a memo keeps it for a new line.
    form.onKeyPress = nullptr;
    mark = form.events.size();
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(form.since(mark), (Events{"SCMDAceptar.Click"}));
    EXPECT_EQ(form.activeControl(), &form.FPLICantidad);
    form.FPMEObservaciones.setFocus();
    mark = form.events.size();
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(form.since(mark), Events{});
    EXPECT_EQ(form.FPMEObservaciones.text(), "\r\n");
    form.SCMDSalir.setDefault(true);  // one default per form
    EXPECT_FALSE(form.SCMDAceptar.isDefault());
    form.SCMDSalir.setDefault(false);
    form.FPLICantidad.setFocus();
    mark = form.events.size();
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(form.since(mark), Events{});
}

TEST_F(UiKeysTest, CancelButtonTakesEscape) {
    form.SCMDSalir.setCancel(true);
    size_t mark = form.events.size();
    form.pressKey(ui::keys::Escape);
    EXPECT_EQ(form.since(mark), (Events{"SCMDSalir.Click"}));
}

TEST_F(UiKeysTest, KeyPreviewSeesKeysFirstAndZeroSwallowsThem) {
    Events seen;
    form.onKeyDown = [&](int& key, int shift) {
        seen.push_back("form.KeyDown " + std::to_string(key) + "/" + std::to_string(shift));
        if (key == ui::keys::F12) key = 0;
    };
    form.FTXTCodigo.onKeyDown = [&](int& key, int) {
        seen.push_back("control.KeyDown " + std::to_string(key));
    };
    form.pressKey(ui::keys::F12, ui::shiftmask::Shift);
    EXPECT_EQ(seen, (Events{"form.KeyDown 123/1"}));
    form.pressKey(ui::keys::F8);
    EXPECT_EQ(seen.back(), "control.KeyDown 119");

    // KeyPress by reference: a filter may swallow or change the character.
    form.onKeyPress = [&](int& key) {
        if (key == '*') key = 0;
        if (key >= 'a' && key <= 'z') key -= 32;
    };
    form.typeText("ab*1");
    EXPECT_EQ(form.FTXTCodigo.text(), "AB1");
}

// Alt+letter as on the platform the forms were written for: a letter one caption has moves the focus
// there and presses it (a label's goes to the field after it); a letter two captions share ("&Activo" and
// "&Aceptar"; "&Código :" and "Por &Código") only moves the focus, to the next of them after the focus in
// tab order and round from the last, pressing none.
TEST_F(UiKeysTest, AUniqueAcceleratorPressesItsControlASharedOneOnlyMovesToTheNext) {
    struct Caso {
        const char* nombre;
        const char* desde;
        char letra;
        const char* llega;
        int indice;  // of an option
        Events eventos;
        bool activo = false, porNombre = false;  // the check ticked, the second option chosen
        const char* sinLetra = nullptr;          // a caption left without its letter first
        bool porNombreAntes = false;             // the second option chosen first
    };
    const Caso casos[] = {
        {"a unique button",
         "FPDSImporte",
         'S',
         "SCMDSalir",
         -1,
         {"FPDSImporte.LostFocus", "SCMDSalir.GotFocus", "SCMDSalir.Click"}},
        {"a unique option", "FPLICantidad", 'N', "SOPTOrden", 1, {"FPLICantidad.LostFocus"}, false, true},
        {"a unique check",
         "FPLICantidad",
         'A',
         "SCHKActivo",
         -1,
         {"FPLICantidad.LostFocus"},
         true,
         false,
         "SCMDAceptar"},
        {"a label's letter shared, from after the other",
         "SCMDSalir",
         'C',
         "FTXTCodigo",
         -1,
         {"SCMDSalir.LostFocus", "FTXTCodigo.GotFocus"}},
        {"a label's letter shared, from its field",
         "FTXTCodigo",
         'C',
         "SOPTOrden",
         0,
         {"FTXTCodigo.LostFocus"},
         false,
         true,
         nullptr,
         true},
        {"shared, from before both", "FPDSImporte", 'A', "SCHKActivo", -1, {"FPDSImporte.LostFocus"}},
        {"shared, from the first", "SCHKActivo", 'A', "SCMDAceptar", -1, {"SCMDAceptar.GotFocus"}},
        {"shared, from the last", "SCMDAceptar", 'A', "SCHKActivo", -1, {"SCMDAceptar.LostFocus"}},
        {"shared, from past the last", "SCMDSalir", 'A', "SCHKActivo", -1, {"SCMDSalir.LostFocus"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        uitest::SampleForm f{host, "MFRMAceleradores"};
        if (c.sinLetra) static_cast<ui::Button*>(f.findControl(c.sinLetra))->setCaption("Sin letra");
        if (c.porNombreAntes) f.SOPTOrden1.setValue(true);
        f.show();
        ASSERT_TRUE(f.findControl(c.desde)->setFocus());
        const size_t mark = f.events.size();
        f.pressKey(c.letra, ui::shiftmask::Alt);
        EXPECT_EQ(f.activeControl(), f.findControl(c.llega, c.indice))
            << (f.activeControl() ? f.activeControl()->name() : "none");
        EXPECT_EQ(f.since(mark), c.eventos);
        EXPECT_EQ(f.SCHKActivo.value(), c.activo);
        EXPECT_EQ(f.SOPTOrden1.value(), c.porNombre);
        EXPECT_TRUE(f.SOPTOrden0.value() != c.porNombre);
        f.hide();
    }
}

// A KeyDown that swallows Alt+letter keeps the accelerator from running (grids' Alt+M).
TEST_F(UiKeysTest, AKeyDownThatSwallowsAltLetterKeepsTheAcceleratorFromRunning) {
    form.FPDSImporte.setFocus();
    form.onKeyDown = [](int& key, int shift) {
        if (shift == ui::shiftmask::Alt && key == 'S') key = 0;
    };
    const size_t mark = form.events.size();
    form.pressKey('S', ui::shiftmask::Alt);
    EXPECT_TRUE(form.since(mark).empty());
    EXPECT_EQ(form.activeControl(), &form.FPDSImporte);
}

TEST_F(UiKeysTest, EscapeAsBackTabPostsShiftTab) {
    form.onKeyDown = [this](int& key, int) { form.escapeAsBackTab(key); };
    form.FPDSImporte.setFocus();
    form.pressKey(ui::keys::Escape);
    EXPECT_EQ(form.activeControl(), &form.FPLICantidad);
}

TEST_F(UiKeysTest, TypingAfterKeyboardFocusReplacesTheText) {
    form.FPLICantidad.setText("12");
    form.pressKey(ui::keys::Tab);
    form.typeText("7");
    EXPECT_EQ(form.FPLICantidad.text(), "7");
    form.typeText("5");
    EXPECT_EQ(form.FPLICantidad.text(), "75");
    // The box a Tab reaches is also where the LostFocus of the box left sends the focus (a UEN box on
    // to its account code): it is reached as the Tab reaches it, its "0" typed over.
    form.FPLICantidad.setText("0");
    form.FTXTCodigo.onLostFocus = [this] { form.FPLICantidad.setFocus(); };
    form.FTXTCodigo.setFocus();
    form.pressKey(ui::keys::Tab);
    form.typeText("1004");
    EXPECT_EQ(form.FPLICantidad.text(), "1004");
}

// An Escape nothing takes closes a modal window as its close box does (QueryUnload hears the close box);
// a cancel button, a handler that swallows the key or steps back a field keeps that meaning, and a
// step back from the first field, where it goes nowhere, closes.
TEST(UiEscapeTest, AnEscapeNobodyTakesClosesAModalWindow) {
    struct Caso {
        const char* nombre;
        bool cancelar;      // a cancel button
        bool traga;         // the form's KeyDown swallows the key
        bool retrocede;     // the form's KeyDown steps back a field
        bool desdeSegundo;  // the focus starts on the second field
        bool cierra;
        const char* pedido;  // what QueryUnload heard
    };
    const Caso casos[] = {
        {"nobody takes it", false, false, false, false, true, "close box"},
        {"the cancel button", true, false, false, false, false, ""},
        {"a handler swallows it", false, true, false, false, false, ""},
        {"a step back that moves", false, false, true, true, false, ""},
        {"a step back from the first field", false, false, true, false, true, "close box"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui::TestHost host;
        ui::Form f(host, "MFRMDialogo");
        auto& uno = f.add<ui::TextBox>("FTXTUno");
        auto& dos = f.add<ui::TextBox>("FTXTDos");
        auto& salir = f.add<ui::Button>("SCMDSalir");
        bool clic = false;
        salir.onClick = [&] { clic = true; };
        if (c.cancelar) salir.setCancel(true);
        f.setKeyPreview(true);
        f.onKeyDown = [&](int& k, int) {
            if (k != ui::keys::Escape) return;
            if (c.traga) k = 0;
            if (c.retrocede && f.activeControl() == &dos) uno.setFocus();
        };
        std::string pedido;
        f.onQueryUnload = [&](bool&, ui::Form::UnloadMode m) {
            pedido = m == ui::Form::UnloadMode::ControlMenu ? "close box" : "code";
        };
        bool abierta = true;
        host.onModal("MFRMDialogo", [&](ui::Form&) {
            if (c.desdeSegundo) dos.setFocus();
            f.pressKey(ui::keys::Escape);
            abierta = f.isVisible();
            if (f.isVisible()) f.hide();
        });
        f.showModal();
        EXPECT_EQ(!abierta, c.cierra);
        EXPECT_EQ(pedido, c.pedido);
        EXPECT_EQ(clic, c.cancelar);
    }
}

// An Escape its KeyPress handler takes keeps the window open even when the handler opened another
// window that was typed into before it closed (that window's own characters do not speak for this one).
TEST(UiEscapeTest, AnEscapeTakenAfterAnotherWindowWasTypedIntoKeepsTheWindowOpen) {
    ui::TestHost host;
    ui::Form f(host, "MFRMDialogo");
    f.add<ui::TextBox>("FTXTUno");
    ui::Form otra(host, "MFRMOtra");
    auto& campo = otra.add<ui::TextBox>("FTXTCampo");
    host.onModal("MFRMOtra", [&](ui::Form&) {
        campo.setFocus();
        otra.typeText("7");
        otra.hide();
    });
    f.setKeyPreview(true);
    f.onKeyPress = [&](int& k) {
        if (k != ui::keys::Escape) return;
        otra.showModal();
        k = 0;
    };
    bool abierta = false;
    host.onModal("MFRMDialogo", [&](ui::Form&) {
        f.pressKey(ui::keys::Escape);
        abierta = f.isVisible();
        if (f.isVisible()) f.hide();
    });
    f.showModal();
    EXPECT_TRUE(abierta);
    EXPECT_EQ(campo.text(), "7");
}

// A window whose close handler does not ask, once the user typed into it, asks before an Escape
// discards the typing (No by default): No keeps it open with the text, Yes closes it. A window nothing
// was typed into closes with no box.
TEST(UiEscapeTest, AnEscapeAsksBeforeDiscardingWhatWasTyped) {
    struct Caso {
        const char* nombre;
        const char* tecleado;
        std::optional<ui::MsgResult> respuesta;
        bool cierra;
        bool guarda = true;     // a button saves what is typed ("&Grabar"); none in a query window
        bool guardado = false;  // what was typed was saved and the form cleared (inputSettled)
    };
    const Caso casos[] = {
        {"nothing typed", "", std::nullopt, true},
        {"typed, the user keeps it", "12", ui::MsgResult::No, false},
        {"typed, the user discards it", "12", ui::MsgResult::Yes, true},
        {"a query's filter typed: nothing to save", "12", std::nullopt, true, false},
        {"typed, then saved and the form cleared", "12", std::nullopt, true, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui::TestHost host;
        ui::Form f(host, "MFRMDialogo");
        auto& uno = f.add<ui::TextBox>("FTXTUno");
        if (c.guarda) f.add<ui::Button>("SCMDGrabar").setCaption("&Grabar");
        f.add<ui::Button>("SCMDSalir");
        if (c.respuesta) host.answer(*c.respuesta);
        bool abierta = true;
        std::string texto;
        host.onModal("MFRMDialogo", [&](ui::Form&) {
            uno.setFocus();
            f.typeText(c.tecleado);
            if (c.guardado) f.inputSettled();
            f.pressKey(ui::keys::Escape);
            abierta = f.isVisible();
            texto = uno.text();
            if (f.isVisible()) f.hide();
        });
        f.showModal();
        EXPECT_EQ(!abierta, c.cierra);
        EXPECT_EQ(texto, c.tecleado);
        ASSERT_EQ(host.messages().size(), c.respuesta ? 1u : 0u);
        if (c.respuesta) {
            EXPECT_EQ(host.messages()[0].box.text, "Está seguro que desea descartar las modificaciones..?");
        }
    }
}

// A grid that takes Tab (and the Enter a form turns into Tab) passes over label cells, which take no
// typing: what is typed after the Enter lands in the next cell that takes it.
TEST_F(UiKeysTest, TabInAGridPassesOverLabelCells) {
    ui::Grid& g = form.FSPRDetalle;
    g.setProcessTab(true);
    ui::CellFormat etiqueta;
    etiqueta.type = ui::CellType::Static;
    g.setColumnFormat(2, etiqueta);
    g.setFocus();
    g.setActiveCell(1, 1);
    form.typeText("15");
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(g.activeCol(), 3) << "the label column 2 is passed over";
    form.typeText("1234");
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(g.value(1, 1), "15");
    EXPECT_EQ(g.value(1, 3), "1234");
    form.pressKey(ui::keys::Tab, ui::shiftmask::Shift);
    form.pressKey(ui::keys::Tab, ui::shiftmask::Shift);
    EXPECT_EQ(g.activeCol(), 1) << "and so is it going back";
    // With only labels before it, going back leaves the row for the last cell of the one above.
    g.setColumnFormat(1, etiqueta);
    g.setActiveCell(2, 3);
    form.pressKey(ui::keys::Tab, ui::shiftmask::Shift);
    EXPECT_EQ(g.activeRow(), 1);
    EXPECT_EQ(g.activeCol(), 4);
}

// The value a window proposes as it opens is typed over: a focus its Activate places lands as a Tab
// does, while a focus given by code later keeps the caret at the end.
TEST(UiFocusOnOpening, TypingOverTheValueAWindowProposesAsItOpensReplacesIt) {
    ui::TestHost host;
    uitest::SampleForm f{host};
    f.onActivate = [&] {
        f.FPLICantidad.setText("1");
        f.FPLICantidad.setFocus();
    };
    f.show();
    f.typeText("2");
    EXPECT_EQ(f.FPLICantidad.text(), "2");
    f.FTXTCodigo.setText("AB");
    f.FTXTCodigo.setFocus();
    f.typeText("C");
    EXPECT_EQ(f.FTXTCodigo.text(), "ABC");
}

// An Enter whose key handler moves the focus itself (to the next field, not through Enter-as-Tab) is
// taken there: its line break goes into no memo, and the field reached takes the typing as a Tab's
// does, over the value it held.
TEST(UiEnterTest, AnEnterAHandlerMovesOnWritesIntoNoBoxAndTypingReplacesTheValueReached) {
    ui::TestHost host;
    uitest::SampleForm f{host};
    f.show();
    f.FPMEObservaciones.setText("Detalle del ajuste");
    f.FPLICantidad.setText("0");
    f.setKeyPreview(true);
    f.onKeyDown = [&](int& k, int) {
        if (k != ui::keys::Return) return;
        if (f.activeControl() == &f.FTXTCodigo)
            f.FPMEObservaciones.setFocus();
        else if (f.activeControl() == &f.FPMEObservaciones)
            f.FPLICantidad.setFocus();
    };
    f.FTXTCodigo.setFocus();
    f.typeText("Ref 7");
    f.pressKey(ui::keys::Return);
    EXPECT_EQ(f.activeControl(), &f.FPMEObservaciones);
    EXPECT_EQ(f.FPMEObservaciones.text(), "Detalle del ajuste") << "a line break the user did not type";
    f.pressKey(ui::keys::Return);
    EXPECT_EQ(f.activeControl(), &f.FPLICantidad);
    f.typeText("1");
    EXPECT_EQ(f.FPLICantidad.text(), "1") << "typed after the 0 it held";
}

}  // namespace
