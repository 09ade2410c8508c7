// The Qt host on the offscreen platform: a screenshot per control kind, and the focus, key and
// grid cases driven through real Qt events giving the same results as headless.
#include "RutasProyecto.h"
#include "platform/qt/GridPrinter.h"
#include "platform/qt/QtHost.h"
#include "platform/ui/AmountText.h"
#include "tests/platform/ui/SampleForm.h"
#include "tests/support/Scratch.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

// Qt's own step for a key typed on the keyboard (QtGui; its test library calls it the same way):
// the window's shortcuts, the buttons' mnemonics among them, see the key before any widget does.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

using Events = std::vector<std::string>;

QApplication& app() {
    static int argc = 1;
    static char name[] = "test_platform_qt";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

QString screenshotDir() {
    // Kept after the run, to be looked at.
    QString dir = QString::fromStdString((prueba::scratchRoot() / "qt-screens").string());
    QDir().mkpath(dir);
    return dir;
}

// Runs the event loop until the condition holds or the time runs out.
bool waitFor(const std::function<bool()>& done, int ms = 2000) {
    QEventLoop loop;
    QTimer poll, limit;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(5);
    limit.start(ms);
    if (!done()) loop.exec();
    return done();
}

class QtHostTest : public ::testing::Test {
  protected:
    void SetUp() override { app(); }
    void showForm() {
        form.show();
        host.sync();
        QApplication::processEvents();
    }
    // A key typed on the keyboard: delivered to the widget Qt has focused (the model's choice).
    void key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = QString()) {
        QWidget* target = QApplication::focusWidget();
        if (!target) target = host.widget(*form.activeControl());
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
        QApplication::sendEvent(target, &release);
        host.sync();
        QApplication::processEvents();
    }
    void click(QWidget* w, QPoint at = QPoint(4, 4), QEvent::Type type = QEvent::MouseButtonPress) {
        QPointF p(at);
        QMouseEvent press(type, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
        host.sync();
    }
    QWidget* w(const ui::Control& c) { return host.widget(c); }

    qthost::QtHost host;
    uitest::SampleForm form{host};
};

TEST_F(QtHostTest, EveryControlKindIsShownAndMirrored) {
    auto& arbol = form.add<ui::TreeView>("TVWCuentas");  // only here: the sample form's tab order stays
    form.FTXTCodigo.setText("ABC");
    form.FPCULimitecredito.setValue("1234.5");
    form.MCBXTipo.setListIndex(2);
    form.SCHKActivo.setValue(true);
    form.FSPRDetalle.setText(1, 2, "Trigo");
    form.FSPRDetalle.setValue(1, 4, "1");
    form.sb.setPanelText(3, "Listo");
    form.MPGBAvance.setValue(4);
    showForm();

    struct Expect {
        const ui::Control* control;
        const char* qtClass;
    };
    const std::vector<Expect> kinds = {
        {&form.FTXTCodigo, "QLineEdit"},
        {&form.FPLICantidad, "QLineEdit"},
        {&form.FPDSImporte, "QLineEdit"},
        {&form.FPDTFecha, "QLineEdit"},
        {&form.FMSKCuit, "QLineEdit"},
        {&form.FPMEObservaciones, "QPlainTextEdit"},
        {&form.FPCULimitecredito, "QLineEdit"},
        {&form.MCBXTipo, "QComboBox"},
        {&form.MLBXItems, "QListWidget"},
        {&form.MLBLTitulo, "QLabel"},
        {&form.SFRMDatos, "QGroupBox"},
        {&form.SSSPanel, "QFrame"},
        {&form.SOPTOrden0, "QRadioButton"},
        {&form.SCHKActivo, "QCheckBox"},
        {&form.StabSolapas, "QTabWidget"},
        {&form.FSPRDetalle, "QTableView"},
        {&form.SCMDAceptar, "QPushButton"},
        {&form.sb, "QStatusBar"},
        {&form.MPGBAvance, "QProgressBar"},
        {&form.Slider1, "QSlider"},
        {&form.MFILArchivos, "QListWidget"},
        {&form.imgLogo, "QLabel"},
        {&form.Line1, "QFrame"},
        {&arbol, "QTreeWidget"},
    };
    QString dir = screenshotDir();
    for (const Expect& e : kinds) {
        QWidget* widget = w(*e.control);
        ASSERT_NE(widget, nullptr) << e.control->name();
        EXPECT_STREQ(widget->metaObject()->className(), e.qtClass) << e.control->name();
        QPixmap shot = widget->grab();
        EXPECT_FALSE(shot.isNull()) << e.control->name();
        EXPECT_TRUE(shot.save(dir + "/" + QString::fromStdString(e.control->name()) + ".png"))
            << e.control->name();
    }
    EXPECT_TRUE(host.window(form)->grab().save(dir + "/MFRMPrueba.png"));

    EXPECT_EQ(static_cast<QLineEdit*>(w(form.FTXTCodigo))->text(), "ABC");
    EXPECT_EQ(static_cast<QLineEdit*>(w(form.FPCULimitecredito))->text(), "1,234.50");
    EXPECT_EQ(static_cast<QComboBox*>(w(form.MCBXTipo))->currentText(), "Recibo");
    EXPECT_TRUE(static_cast<QCheckBox*>(w(form.SCHKActivo))->isChecked());
    EXPECT_TRUE(static_cast<QRadioButton*>(w(form.SOPTOrden0))->isChecked());
    EXPECT_EQ(static_cast<QTabWidget*>(w(form.StabSolapas))->tabText(1), "Detalle");
    EXPECT_EQ(static_cast<QProgressBar*>(w(form.MPGBAvance))->value(), 4);
    auto* view = static_cast<QTableView*>(w(form.FSPRDetalle));
    EXPECT_EQ(view->model()->rowCount(), 3);
    EXPECT_EQ(view->model()->index(0, 1).data().toString(), "Trigo");
    EXPECT_EQ(view->model()->index(0, 3).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(view->model()->headerData(2, Qt::Horizontal).toString(), "Importe");
    auto labels = w(form.sb)->findChildren<QLabel*>();
    ASSERT_GE(labels.size(), 3);
    EXPECT_EQ(w(form.sb)->findChild<QLabel*>("panel3")->text(), "Listo");
    ASSERT_NE(host.window(form)->findChild<QMenuBar*>(), nullptr);

    // The label's accelerator letter is drawn underlined.
    EXPECT_TRUE(static_cast<QLabel*>(w(form.MLBLTitulo))->text().contains("<u>C</u>ódigo"));

    // Later model changes reach the widgets; a disabled box looks disabled whatever colour the
    // form gave it, a read-only one takes the locked colour.
    form.FTXTCodigo.setBackColor(ui::colors::White);
    form.FTXTCodigo.setEnabled(false);
    form.FPLICantidad.setReadOnly(true);
    form.SCMDAceptar.setCaption("&Grabar");
    host.sync();
    EXPECT_FALSE(w(form.FTXTCodigo)->isEnabled());
    QPalette disabled = w(form.FTXTCodigo)->palette();
    EXPECT_NE(disabled.color(QPalette::Disabled, QPalette::Base),
              disabled.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(w(form.FPLICantidad)->palette().color(QPalette::Active, QPalette::Base),
              QColor(ui::colors::ReadOnlyGreen & 0xFF, (ui::colors::ReadOnlyGreen >> 8) & 0xFF,
                     (ui::colors::ReadOnlyGreen >> 16) & 0xFF));
    EXPECT_EQ(static_cast<QPushButton*>(w(form.SCMDAceptar))->text(), "&Grabar");
}

TEST_F(QtHostTest, FocusValidationThroughQtKeysMatchesHeadless) {
    form.validateCodigoOnLostFocus();  // the same handler as the headless focus test
    showForm();
    EXPECT_EQ(QApplication::focusWidget(), w(form.FTXTCodigo));
    // The message box is a real one: answer it when it shows.
    QString shownText;
    QTimer::singleShot(0, [&] {
        waitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownText = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    size_t mark = form.events.size();
    key(Qt::Key_Tab);
    EXPECT_EQ(shownText, "El dato Código es obligatorio.");
    EXPECT_EQ(form.since(mark), (Events{"FTXTCodigo.LostFocus", "FTXTCodigo.GotFocus"}));
    EXPECT_EQ(form.activeControl(), &form.FTXTCodigo);
    EXPECT_EQ(QApplication::focusWidget(), w(form.FTXTCodigo));

    key(Qt::Key_A, Qt::NoModifier, "a");
    key(Qt::Key_1, Qt::NoModifier, "1");
    EXPECT_EQ(form.FTXTCodigo.text(), "a1");
    EXPECT_EQ(static_cast<QLineEdit*>(w(form.FTXTCodigo))->text(), "a1");
    // Enter-as-Tab through a real Enter key.
    form.onKeyPress = [this](int& k) { form.enterAsTab(k); };
    key(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(form.activeControl(), &form.FPLICantidad);
    EXPECT_EQ(QApplication::focusWidget(), w(form.FPLICantidad));
    // A mouse click on the exit button.
    mark = form.events.size();
    click(w(form.SCMDSalir));
    EXPECT_EQ(form.since(mark), (Events{"FPLICantidad.LostFocus", "SCMDSalir.GotFocus", "SCMDSalir.Click"}));
    // Alt+letter is the model's accelerator, not a Qt shortcut: a letter two captions share ("&Activo",
    // "&Aceptar") takes Qt's focus with the model's to the next of them at each press, pressing none.
    mark = form.events.size();
    key(Qt::Key_A, Qt::AltModifier, "a");
    EXPECT_EQ(form.activeControl(), &form.SCHKActivo);
    EXPECT_EQ(QApplication::focusWidget(), w(form.SCHKActivo));
    EXPECT_FALSE(form.SCHKActivo.value());
    key(Qt::Key_A, Qt::AltModifier, "a");
    EXPECT_EQ(form.activeControl(), &form.SCMDAceptar);
    EXPECT_EQ(QApplication::focusWidget(), w(form.SCMDAceptar));
    EXPECT_EQ(form.since(mark), (Events{"SCMDSalir.LostFocus", "SCMDAceptar.GotFocus"}));
    // A letter only one caption has presses it.
    key(Qt::Key_S, Qt::AltModifier, "s");
    EXPECT_EQ(form.since(mark).back(), "SCMDSalir.Click");
}

// A click into a box (Qt gives the box its focus as the mouse goes down) takes the keys typed then. A
// click a check refuses (the instalments' "Al menos se debe ingresar un renglon" on leaving the grid)
// leaves Qt's focus and its focus frame on the cell the keys go to, the one the model keeps active,
// never on a cell Qt chose itself.
TEST_F(QtHostTest, AClickTakesTheKeysAndARefusedOneShowsWhereTheyGo) {
    auto clicEnCaja = [this](QWidget* caja) {
        caja->setFocus(Qt::MouseFocusReason);  // what Qt does before the press reaches the window
        click(caja);
        QApplication::processEvents();
        host.sync();
    };
    auto teclear = [this](const QString& texto) {
        for (QChar c : texto)
            key(c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : Qt::Key_7,
                c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    };
    showForm();
    form.FTXTCodigo.setFocus();
    host.sync();
    clicEnCaja(w(form.FPMEObservaciones));
    teclear("Flete");
    EXPECT_EQ(form.activeControl(), &form.FPMEObservaciones);
    EXPECT_EQ(form.FPMEObservaciones.text(), "Flete");
    EXPECT_EQ(form.FTXTCodigo.text(), "");
    EXPECT_EQ(QApplication::focusWidget(), w(form.FPMEObservaciones));

    auto& g = form.FSPRDetalle;
    g.setMaxRows(1);
    g.onValidate = [this](bool& cancel) {
        host.msgBox("Al menos se debe ingresar un renglon", ui::msg::Exclamation, "Atención");
        cancel = true;
    };
    g.setFocus();
    g.setActiveCell(1, 3);
    host.sync();
    key(Qt::Key_0, Qt::NoModifier, "0");
    QTimer::singleShot(0, [] {
        waitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    clicEnCaja(w(form.FTXTCodigo));
    auto* vista = static_cast<QTableView*>(w(g));
    EXPECT_EQ(form.activeControl(), &g);
    EXPECT_EQ(QApplication::focusWidget(), vista);
    EXPECT_EQ(vista->currentIndex(), vista->model()->index(0, 2))
        << "the focus frame is not where the keys go";
    key(Qt::Key_5, Qt::NoModifier, "5");
    EXPECT_EQ(g.text(1, 3), "05");
    EXPECT_EQ(form.FTXTCodigo.text(), "");
}

// A click on a box takes the keys from a line grid, after the grid's leaving check, as on the documents'
// line grids: the check refuses an empty grid or a line half typed (its box, the grid keeping the
// focus, the frame drawn where the keys go: on the active cell, or around an empty grid's area), and a
// valid line lets the focus go, to the box clicked even though the grid's LostFocus sends it on to the
// next field as an Enter's way out of the grid does.
TEST_F(QtHostTest, AClickOnABoxTakesTheKeysFromALineGridAfterItsCheck) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<const char*, const char*>> filas;  // code, amount
        const char* caja;                                        // the check's box; nullptr: it passes
    };
    const Caso casos[] = {
        {"grid empty", {}, "Falta Ingresar Item correspondiente al Concepto de Facturación"},
        {"a valid line", {{"5", "500"}}, nullptr},
        {"a line half typed", {{"5", ""}}, "Verifique la completitud y corrección de los datos en renglones"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        uitest::SampleForm f{host, "MFRMRenglones"};
        auto& g = f.FSPRDetalle;
        g.setMaxRows(static_cast<int>(c.filas.size()));
        for (int r = 1; r <= g.maxRows(); ++r) {
            g.setText(r, 1, c.filas[r - 1].first);
            g.setText(r, 3, c.filas[r - 1].second);
        }
        g.onValidate = [&](bool& cancel) {
            if (!c.caja) return;
            host.msgBox(c.caja, ui::msg::Exclamation, "Atención");
            cancel = true;
        };
        // Leaving the lines goes on to the amount box, as an Enter or F12 does.
        g.onLostFocus = [&] { f.FPDSImporte.setFocus(); };
        f.show();
        host.sync();
        QApplication::processEvents();
        g.setFocus();
        if (g.maxRows() > 0) g.setActiveCell(1, 3);
        host.sync();
        QString mostrada;
        QTimer::singleShot(0, [&] {
            waitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                mostrada = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        QWidget* caja = host.widget(f.FTXTCodigo);
        caja->setFocus(Qt::MouseFocusReason);  // what Qt does before the press reaches the window
        click(caja);
        QApplication::processEvents();
        host.sync();
        auto* vista = static_cast<QTableView*>(host.widget(g));
        EXPECT_EQ(mostrada, QString(c.caja ? c.caja : ""));
        if (!c.caja) {
            EXPECT_EQ(f.activeControl(), &f.FTXTCodigo);
            EXPECT_EQ(QApplication::focusWidget(), caja);
            key(Qt::Key_3, Qt::NoModifier, "3");
            EXPECT_EQ(f.FTXTCodigo.text(), "3");
            EXPECT_EQ(f.FPDSImporte.text(), "");
            continue;
        }
        EXPECT_EQ(f.activeControl(), &g);
        EXPECT_EQ(QApplication::focusWidget(), vista);
        EXPECT_EQ(f.FTXTCodigo.text(), "");
        if (g.maxRows() > 0) {
            EXPECT_EQ(vista->currentIndex(), vista->model()->index(0, 2))
                << "the focus frame is not where the keys go";
        } else {
            // No cell to show it: the frame goes around the grid's area.
            const QImage imagen = vista->viewport()->grab().toImage();
            const QColor marco = vista->palette().color(QPalette::Active, QPalette::Highlight);
            EXPECT_EQ(imagen.pixelColor(imagen.width() / 2, 1), marco) << "no focus frame on the empty grid";
            EXPECT_EQ(imagen.pixelColor(1, imagen.height() / 2), marco);
        }
    }
}

// A clerk who clicks from an empty line grid into a box and types on at once: the grid's check raises
// its box as the click lands, and the keys typed then (a word and its space, an Enter, and the rest of
// the sentence, typed on without a pause) reach the box before the clerk has seen it. None of them
// answers it, nor lands in a field: the box stays until a key pressed after a pause answers it.
TEST_F(QtHostTest, AKeyTypedBeforeAMessageBoxIsSeenDoesNotAnswerIt) {
    uitest::SampleForm f{host, "MFRMRenglones"};
    auto& g = f.FSPRDetalle;
    g.setMaxRows(0);
    const std::string texto = "Falta Ingresar Item correspondiente al Concepto de Facturación";
    g.onValidate = [&](bool& cancel) {
        host.msgBox(texto, ui::msg::Exclamation, "Atención");
        cancel = true;
    };
    f.show();
    host.sync();
    QApplication::processEvents();
    g.setFocus();
    host.sync();
    QString mostrada;
    bool abiertaTrasLoTecleado = false, abiertaTrasLaTecla = true;
    auto teclaEn = [](QWidget* destino, int k, const QString& t) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, t);
        QApplication::sendEvent(destino, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, t);
        QApplication::sendEvent(destino, &release);
    };
    QTimer::singleShot(0, [&] {
        waitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        mostrada = box->text();
        // Typed on at once, as the box comes up: the keys go to the box (its button with the focus).
        auto destino = [box] { return box->focusWidget() ? box->focusWidget() : box; };
        for (QChar c : QString("Flete "))
            teclaEn(destino(), c == ' ' ? Qt::Key_Space : Qt::Key_A + (c.toUpper().unicode() - 'A'),
                    QString(c));
        teclaEn(destino(), Qt::Key_Return, "\r");
        // And on, at a typist's pace, past the moment the box has been on screen for.
        for (QChar c : QString("de granos ")) {
            waitFor([] { return false; }, 100);
            teclaEn(destino(), c == ' ' ? Qt::Key_Space : Qt::Key_A + (c.toUpper().unicode() - 'A'),
                    QString(c));
        }
        QApplication::processEvents();
        abiertaTrasLoTecleado = box->isVisible();
        // Read, then answered.
        waitFor([] { return false; }, qthost::QtHost::kBoxSeenMs + 50);
        teclaEn(destino(), Qt::Key_Space, " ");
        QApplication::processEvents();
        abiertaTrasLaTecla = box->isVisible();
        if (box->isVisible()) box->button(QMessageBox::Ok)->click();  // the test ends either way
    });
    QWidget* caja = host.widget(f.FTXTCodigo);
    caja->setFocus(Qt::MouseFocusReason);  // what Qt does before the press reaches the window
    click(caja);
    QApplication::processEvents();
    host.sync();
    EXPECT_EQ(mostrada.toStdString(), texto);
    EXPECT_TRUE(abiertaTrasLoTecleado) << "a key typed before the box was seen answered it";
    EXPECT_FALSE(abiertaTrasLaTecla) << "the key pressed once the box was seen did not answer it";
    EXPECT_EQ(f.activeControl(), &g);
    EXPECT_EQ(f.FTXTCodigo.text(), "");
    EXPECT_EQ(g.maxRows(), 0);
    f.hide();
    host.sync();
}

TEST_F(QtHostTest, GridKeysClicksAndScrollingThroughQt) {
    auto& g = form.FSPRDetalle;
    g.setMaxRows(200);
    Events log;
    g.onLeaveCell = [&](int col, int row, int newCol, int newRow, bool&) {
        log.push_back(std::to_string(row) + "," + std::to_string(col) + "->" + std::to_string(newRow) + "," +
                      std::to_string(newCol));
    };
    g.onKeyDown = [&](int& k, int) {
        if (k == ui::keys::Right) g.setActiveCell(g.activeRow(), 2);
    };
    showForm();
    g.setFocus();
    host.sync();
    EXPECT_EQ(QApplication::focusWidget(), w(g));
    key(Qt::Key_Right);  // KeyDown to column 2, then the grid's own move to 3
    EXPECT_EQ(g.activeCol(), 3);
    EXPECT_EQ(log, (Events{"1,1->1,2", "1,2->1,3"}));
    key(Qt::Key_5, Qt::NoModifier, "5");
    key(Qt::Key_Down);
    EXPECT_EQ(g.value(1, 3), "5");
    EXPECT_EQ(g.text(1, 3), "5.00");

    auto* view = static_cast<QTableView*>(w(g));
    QRect cell = view->visualRect(view->model()->index(2, 1));  // row 3, column 2
    click(view->viewport(), cell.center());
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_EQ(g.activeCol(), 2);
    std::vector<int> tops;
    g.onTopLeftChange = [&](int, int, int, int newTop) { tops.push_back(newTop); };
    view->verticalScrollBar()->setValue(49);  // the user scrolls
    EXPECT_EQ(g.topRow(), 50);
    g.setTopRow(100);  // the program scrolls
    host.sync();
    EXPECT_EQ(view->verticalScrollBar()->value(), 99);
    EXPECT_EQ(tops, (std::vector<int>{50, 100}));
    EXPECT_TRUE(host.window(form)->grab().save(screenshotDir() + "/grid-scrolled.png"));
}

// Keys typed into a number cell through Qt are all kept, letters and an exponent too, so that the save's
// check names the text ("1e15" never becomes 115).
TEST_F(QtHostTest, ANumberCellKeepsEveryKeyTypedThroughQt) {
    auto& g = form.FSPRDetalle;
    showForm();
    g.setFocus();
    g.setActiveCell(1, 3);
    host.sync();
    for (auto [tecla, texto] : {std::pair{Qt::Key_1, "1"}, std::pair{Qt::Key_E, "e"},
                                std::pair{Qt::Key_1, "1"}, std::pair{Qt::Key_5, "5"}})
        key(tecla, Qt::NoModifier, texto);
    key(Qt::Key_Down);
    EXPECT_EQ(g.value(1, 3), "1e15");
    auto* view = static_cast<QTableView*>(w(g));
    EXPECT_EQ(view->model()->data(view->model()->index(0, 2), Qt::DisplayRole).toString(), "1e15");
}

TEST_F(QtHostTest, TabsListsAndCombosTakeUserInputThroughTheModel) {
    std::vector<int> tabClicks;
    form.StabSolapas.onTabClick = [&](int previous) { tabClicks.push_back(previous); };
    std::vector<int> checks;
    form.MLBXItems.onItemCheck = [&](int i) { checks.push_back(i); };
    showForm();
    auto* tabs = static_cast<QTabWidget*>(w(form.StabSolapas));
    click(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
    EXPECT_EQ(form.StabSolapas.tab(), 1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    form.StabSolapas.setTabEnabled(0, false);
    host.sync();
    click(tabs->tabBar(), tabs->tabBar()->tabRect(0).center());  // refused by the model
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(tabClicks, (std::vector<int>{0}));

    auto* list = static_cast<QListWidget*>(w(form.MLBXItems));
    click(list->viewport(), list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(checks, (std::vector<int>{1}));
    EXPECT_EQ(form.activeControl(), &form.MLBXItems);
    EXPECT_EQ(static_cast<QListWidget*>(w(form.MLBXItems))->item(1)->checkState(), Qt::Checked);

    auto* combo = static_cast<QComboBox*>(w(form.MCBXTipo));
    emit combo->activated(1);  // the user picked the second item in Qt's list
    host.sync();
    EXPECT_EQ(form.MCBXTipo.itemData(form.MCBXTipo.listIndex()), 3);
    EXPECT_EQ(combo->currentText(), "Nota de Crédito");
}

// The first click acts: on a tab whose control sends the focus on to a field, and on a combo the
// program fills as it gets the focus (its list opens).
TEST_F(QtHostTest, TheFirstClickOnATabOrAComboActs) {
    form.StabSolapas.onGotFocus = [this] { form.FTXTCodigo.setFocus(); };
    form.MCBXTipo.onGotFocus = [this] {
        form.MCBXTipo.clear();
        for (const char* item : {"Factura", "Nota de Débito", "Nota de Crédito"}) form.MCBXTipo.addItem(item);
    };
    showForm();
    form.FPLICantidad.setFocus();
    host.sync();
    auto* tabs = static_cast<QTabWidget*>(w(form.StabSolapas));
    click(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
    EXPECT_EQ(form.StabSolapas.tab(), 1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    form.FPLICantidad.setFocus();
    host.sync();
    auto* combo = static_cast<QComboBox*>(w(form.MCBXTipo));
    click(combo, combo->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(form.activeControl(), &form.MCBXTipo);
    EXPECT_TRUE(waitFor([combo] { return combo->view()->isVisible(); }, 500)) << "the list did not open";
    combo->hidePopup();
}

TEST_F(QtHostTest, AnErrorEscapingAHandlerIsShownAndTheWindowGoesOn) {
    form.SCMDAceptar.onClick = [] { throw std::runtime_error("Numero: 5\r\nInvalid procedure call"); };
    showForm();
    QString title, text, detail;
    QTimer::singleShot(0, [&] {
        waitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            detail = box->detailedText();
            box->button(QMessageBox::Ok)->click();
        }
    });
    click(w(form.SCMDAceptar));
    // Spanish in the box, the error's own (English) words as its detail.
    EXPECT_EQ(title, "Mensaje de Error");
    EXPECT_EQ(text.toStdString(), "Se ha producido un error no previsto.");
    EXPECT_EQ(detail, "Numero: 5\nInvalid procedure call");
    EXPECT_EQ(form.activeControl(), &form.SCMDAceptar);
    key(Qt::Key_Tab);
    EXPECT_EQ(form.activeControl(), &form.SCMDSalir);
}

TEST_F(QtHostTest, ModalLoopsNestAndActivateFiresOnReturn) {
    ui::Form dialog(host, "MFRMDialogo");
    auto& ok = dialog.add<ui::Button>("SCMDAceptar");
    ok.setCaption("&Aceptar");
    ok.onClick = [&] { dialog.hide(); };
    Events order;
    form.onActivate = [&] { order.push_back("main.Activate"); };
    dialog.onActivate = [&] { order.push_back("dialog.Activate"); };
    form.SCMDAceptar.onClick = [&] {
        dialog.showModal();
        order.push_back("returned");
    };
    showForm();
    QTimer::singleShot(0, [&] {
        waitFor([&] { return dialog.isVisible(); });
        host.sync();
        click(w(ok));
    });
    click(w(form.SCMDAceptar));
    EXPECT_EQ(order, (Events{"main.Activate", "dialog.Activate", "main.Activate", "returned"}));
    EXPECT_FALSE(host.window(dialog)->isVisible());
}

TEST_F(QtHostTest, MessageBoxAnswersAndTimersTickOnQtTimers) {
    showForm();
    QTimer::singleShot(0, [] {
        waitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box) box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(host.msgBox("¿Confirma?", ui::msg::YesNo + ui::msg::Question, "Atención"), ui::MsgResult::No);

    int ticks = 0;
    form.MTMRReloj.onTimer = [&] { ++ticks; };
    form.MTMRReloj.setInterval(20);
    EXPECT_TRUE(waitFor([&] { return ticks >= 3; }));
    form.MTMRReloj.setEnabled(false);
    int stopped = ticks;
    waitFor([] { return false; }, 80);
    EXPECT_EQ(ticks, stopped);
}

TEST_F(QtHostTest, MenusRunTheModelAndGeometryIsScaledFromTwips) {
    showForm();
    auto* action = host.window(form)->findChild<QAction*>("MNUSalir");
    ASSERT_NE(action, nullptr);
    action->trigger();
    EXPECT_EQ(form.events.back(), "MNUSalir.Click");
    form.MNUSalir.setEnabled(false);
    host.sync();
    EXPECT_FALSE(action->isEnabled());

    ui::Form placed(host, "MFRMUbicado");
    placed.setSize(6000, 3000);
    auto& label = placed.add<ui::Label>("MLBLNombre");
    label.setCaption("Nombre :");
    label.setGeometry(150, 300, 1500, 300);
    auto& name = placed.add<ui::TextBox>("FTXTNombre");
    name.setGeometry(1800, 300, 3000, 300);
    placed.show();
    host.sync();
    EXPECT_EQ(host.widget(name)->geometry(), QRect(120, 20, 200, 20));
    EXPECT_EQ(host.widget(label)->geometry(), QRect(10, 20, 100, 20));
    EXPECT_TRUE(host.window(placed)->grab().save(screenshotDir() + "/MFRMUbicado.png"));
    placed.unload();
}

TEST_F(QtHostTest, ClosingTheLastWindowUnloadsItsFormAndEndsTheLoop) {
    showForm();
    bool unloaded = false;
    form.onUnload = [&](bool&) { unloaded = true; };
    QTimer::singleShot(0, [&] { host.window(form)->close(); });
    QTimer safety;  // a safety net, never reached when it works
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [&] { host.quit(1); });
    safety.start(5000);
    EXPECT_EQ(host.exec(), 0);
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(QtHostTest, PopupMenuReturnsTheChoiceAfterItsClickRan) {
    showForm();
    QTimer::singleShot(0, [] {
        waitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; });
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        if (QAction* item = menu->findChild<QAction*>("MNUSalir")) {
            menu->setActiveAction(item);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(menu, &enter);
        }
    });
    EXPECT_EQ(host.popupMenu(form, form.MNUArchivo), &form.MNUSalir);
    EXPECT_EQ(form.events.back(), "MNUSalir.Click");
}

TEST_F(QtHostTest, GridPrintsPagesWithHeaderFooterAndRows) {
    ui::GridPrintJob job;
    job.header = "/c/fb1Listado de Saldos/fb0/n/rPágina /p";
    job.footer = "/lFin de página /p";
    job.columnHeaders = {"Código", "Nombre"};
    job.columnWidths = {1200, 3000};
    for (int i = 1; i <= 150; ++i) job.rows.push_back({std::to_string(i), "Cuenta " + std::to_string(i)});
    QString pdf = screenshotDir() + "/grid-print.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    int pages = qthost::paintGridJob(printer, job);
    EXPECT_GE(pages, 2);
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains("Listado de Saldos")) << out.left(400).toStdString();
    EXPECT_TRUE(out.contains("Página 2"));
    EXPECT_TRUE(out.contains("Fin de página 1"));
    EXPECT_TRUE(out.contains("Cuenta 150"));
}

// A picture the program drew (a report page) is shown in its image control, and replaced when the
// program draws another.
TEST_F(QtHostTest, ImageShowsThePixelsTheProgramDrew) {
    form.imgLogo.setStretch(false);
    ui::PixelPicture red{40, 30, 40 * 4, std::vector<unsigned char>(40 * 30 * 4)};
    for (size_t i = 0; i < red.data.size(); i += 4) {
        uint32_t argb = 0xFFCC0000u;
        std::memcpy(&red.data[i], &argb, 4);
    }
    form.imgLogo.setPixels(red);
    showForm();
    auto* label = qobject_cast<QLabel*>(w(form.imgLogo));
    ASSERT_NE(label, nullptr);
    QImage shown = label->pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(40, 30));
    EXPECT_EQ(QColor(shown.pixel(5, 5)), QColor(0xCC, 0, 0));
    label->grab().save(screenshotDir() + "/image-pixels.png");

    form.imgLogo.clearPixels();
    host.sync();
    EXPECT_TRUE(label->pixmap().isNull());
}

// The buttons of a message box read as the program names them, whatever Qt's own language.
TEST_F(QtHostTest, MessageBoxButtonsReadInSpanish) {
    showForm();
    const struct {
        int flags;
        std::vector<std::string> buttons;
    } casos[] = {
        {ui::msg::OKOnly, {"Aceptar"}},
        {ui::msg::OKCancel, {"Aceptar", "Cancelar"}},
        {ui::msg::AbortRetryIgnore, {"Anular", "Reintentar", "Omitir"}},
        {ui::msg::YesNoCancel, {"Sí", "No", "Cancelar"}},
        {ui::msg::YesNo, {"Sí", "No"}},
        {ui::msg::RetryCancel, {"Reintentar", "Cancelar"}},
    };
    for (const auto& c : casos) {
        std::vector<std::string> shown;
        QTimer::singleShot(0, [&] {
            waitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            // In the box's own order (the button box's layout).
            QList<QAbstractButton*> list = box->buttons();
            std::vector<QAbstractButton*> buttons(list.begin(), list.end());
            std::sort(buttons.begin(), buttons.end(),
                      [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
            for (QAbstractButton* b : buttons) shown.push_back(b->text().remove('&').toStdString());
            box->escapeButton() ? box->escapeButton()->click() : buttons.back()->click();
        });
        host.msgBox("¿Continúa?", c.flags + ui::msg::Question, "Atención");
        std::vector<std::string> expected = c.buttons;
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> got = shown;
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected) << "flags " << c.flags;
    }
    // Qt's own dialogs speak Spanish too (Qt's translations).
    std::vector<std::string> inputButtons;
    QTimer::singleShot(0, [&] {
        waitFor([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()) != nullptr; });
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            inputButtons.push_back(b->text().remove('&').toStdString());
        dialog->reject();
    });
    EXPECT_EQ(host.inputBox("Número:", "Buscar", ""), std::nullopt);
    std::sort(inputButtons.begin(), inputButtons.end());
    EXPECT_EQ(inputButtons, (std::vector<std::string>{"Aceptar", "Cancelar"}));
}

// The file dialogs speak the program's Spanish: "archivo" where Qt's Spanish says "fichero", and the
// types as the program names them ("Texto (*.txt)", not "Texto (*.txt) (*.txt)").
TEST_F(QtHostTest, FileDialogsSayArchivo) {
    showForm();
    for (const bool guardar : {true, false}) {
        SCOPED_TRACE(guardar ? "save" : "open");
        QStringList textos;
        QTimer::singleShot(0, [&] {
            waitFor([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; });
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogo) return;
            for (QLabel* l : dialogo->findChildren<QLabel*>()) textos << l->text();
            for (QAbstractButton* b : dialogo->findChildren<QAbstractButton*>()) textos << b->text();
            for (QComboBox* c : dialogo->findChildren<QComboBox*>())
                for (int i = 0; i < c->count(); ++i) textos << c->itemText(i);
            dialogo->grab().save(screenshotDir() + (guardar ? "/dialogo-guardar.png" : "/dialogo-abrir.png"));
            dialogo->reject();
        });
        ui::FileDialog d;
        d.title = guardar ? "Exportar" : "Importar";
        d.filter = "Texto (*.txt)|*.txt|Planillas|*.xls;*.csv|Todos|*.*";
        d.initialDir = screenshotDir().toStdString();
        EXPECT_EQ(guardar ? host.saveFileDialog(d) : host.openFileDialog(d), std::nullopt);
        const QString todo = textos.join(" | ");
        EXPECT_TRUE(todo.contains("&Nombre de archivo:")) << todo.toStdString();
        EXPECT_TRUE(todo.contains("Archivos de tipo:")) << todo.toStdString();
        EXPECT_FALSE(todo.contains("ichero", Qt::CaseInsensitive)) << todo.toStdString();
        // The types as the program names them, each pattern once.
        EXPECT_TRUE(textos.contains("Texto (*.txt)")) << todo.toStdString();
        EXPECT_TRUE(textos.contains("Planillas (*.xls *.csv)")) << todo.toStdString();
        EXPECT_TRUE(textos.contains("Todos (*.*)")) << todo.toStdString();
    }
}

// A message box answers to its buttons' letters without Alt: S and N for Sí and No.
TEST_F(QtHostTest, MessageBoxesAnswerToTheLettersOfTheirButtons) {
    showForm();
    const struct {
        int flags;
        Qt::Key key;
        const char* text;
        ui::MsgResult expected;
    } casos[] = {
        {ui::msg::YesNo, Qt::Key_S, "s", ui::MsgResult::Yes},
        {ui::msg::YesNo, Qt::Key_N, "n", ui::MsgResult::No},
        {ui::msg::YesNoCancel, Qt::Key_C, "c", ui::MsgResult::Cancel},
        {ui::msg::OKCancel, Qt::Key_A, "a", ui::MsgResult::OK},
    };
    for (const auto& c : casos) {
        QTimer::singleShot(0, [&] {
            waitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            // Once the box has been seen (a key typed before answers nothing).
            waitFor([] { return false; }, qthost::QtHost::kBoxSeenMs + 50);
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
            QApplication::sendEvent(box, &press);
            // Still open a moment later: a box that took no letter is closed, so the test ends.
            QTimer::singleShot(1500, box, [box] {
                if (box->isVisible()) box->escapeButton()->click();
            });
        });
        EXPECT_EQ(host.msgBox("¿Continúa?", c.flags + ui::msg::Question, "Atención"), c.expected) << c.text;
    }
}

// A window follows the form's declared style: a modal form is a dialog of the window it was
// shown from, no control box drops the close button, no border is frameless, a form kept out of
// the task bar is a tool window, a fixed dialog keeps its size.
TEST_F(QtHostTest, WindowShellFollowsTheFormsDeclaredStyle) {
    showForm();
    using BS = ui::Form::BorderStyle;
    const struct {
        const char* name;
        BS border;
        bool controlBox, taskbar, modal;
    } casos[] = {
        {"MFRMDialogo", BS::FixedDialog, false, true, true},
        {"MFRMSinBorde", BS::None, true, true, false},
        {"MFRMHerramienta", BS::Sizable, true, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.name);
        ui::Form f(host, c.name);
        f.setCaption(c.name);
        f.setBorderStyle(c.border);
        f.setControlBox(c.controlBox);
        f.setShowInTaskbar(c.taskbar);
        auto& box = f.add<ui::TextBox>("FTXTDato");
        box.setMaxLength(10);
        std::function<void()> check = [&] {
            QWidget* w = host.window(f);
            ASSERT_NE(w, nullptr);
            Qt::WindowFlags flags = w->windowFlags();
            EXPECT_EQ((flags & Qt::WindowCloseButtonHint) != 0, c.controlBox && c.border != BS::None);
            EXPECT_EQ((flags & Qt::FramelessWindowHint) != 0, c.border == BS::None);
            if (c.modal) {
                EXPECT_EQ(w->windowType(), Qt::Dialog);
                EXPECT_EQ(w->parentWidget(), host.window(form)) << "a dialog of its owner";
                EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "a fixed dialog resizes";
            }
            if (!c.taskbar) {
                EXPECT_EQ(w->windowType(), Qt::Tool);
            }
            f.hide();
        };
        if (c.modal) {
            QTimer::singleShot(0, [&] {
                waitFor([&] { return f.isVisible(); });
                host.sync();
                check();
            });
            f.showModal();
        } else {
            f.show();
            host.sync();
            check();
        }
        f.unload();
    }
}

// Keys come up to the form too (key preview first), and the lock keys light their status panels:
// Insert as its key toggles it.
TEST_F(QtHostTest, KeyUpReachesTheFormAndInsertLightsItsPanel) {
    std::vector<std::string> ups;
    form.onKeyUp = [&](int& k, int shift) { ups.push_back(std::to_string(k) + "/" + std::to_string(shift)); };
    form.sb.setPanelStyle(8, ui::StatusBar::PanelStyle::Ins);
    form.sb.setPanelText(8, "INS");
    showForm();
    key(Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_EQ(ups, (Events{"123/1"}));
    QLabel* ins = w(form.sb)->findChild<QLabel*>("panel8");
    ASSERT_NE(ins, nullptr);
    EXPECT_EQ(ins->text(), "INS");
    bool before = ins->isEnabled();
    key(Qt::Key_Insert);
    EXPECT_EQ(ins->isEnabled(), !before);
    EXPECT_EQ(host.keyboardState().insert, !before);
}

// Ctrl+A and Shift+End select in a box, and what the box shows selected is the model's selection.
TEST_F(QtHostTest, BoxesSelectWithCtrlAAndShiftEnd) {
    form.FTXTCodigo.setText("ABC12");
    showForm();
    auto* box = static_cast<QLineEdit*>(w(form.FTXTCodigo));
    key(Qt::Key_A, Qt::ControlModifier, "\x01");
    EXPECT_EQ(box->selectedText(), "ABC12");
    key(Qt::Key_Home);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(box->selectedText(), "C12");
    key(Qt::Key_X, Qt::ShiftModifier, "X");
    EXPECT_EQ(form.FTXTCodigo.text(), "ABX");
    EXPECT_EQ(box->text(), "ABX");
    EXPECT_FALSE(box->hasSelectedText());
}

// A row-mode grid marks its active row whether or not it has the focus; a click where no cell is
// (the grid is empty) gives it the focus all the same.
TEST_F(QtHostTest, GridMarksItsActiveRowAndAClickIntoItsEmptyAreaFocusesIt) {
    auto& g = form.FSPRDetalle;
    g.setOperationMode(ui::Grid::OperationMode::RowMode);
    g.setMaxRows(0);
    int gotFocus = 0;
    g.onGotFocus = [&] { ++gotFocus; };
    showForm();
    auto* view = static_cast<QTableView*>(w(g));
    click(view->viewport(), QPoint(view->viewport()->width() / 2, view->viewport()->height() / 2));
    EXPECT_EQ(form.activeControl(), &g);
    EXPECT_EQ(gotFocus, 1);
    EXPECT_EQ(QApplication::focusWidget(), view);

    g.setMaxRows(3);
    g.setText(2, 1, "Trigo");
    g.setActiveCell(2, 1);
    form.FTXTCodigo.setFocus();
    host.sync();
    QColor marked = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_EQ(view->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), marked);
    EXPECT_EQ(view->model()->index(1, 3).data(Qt::BackgroundRole).value<QColor>(), marked);
    EXPECT_NE(view->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), marked);
    // A selected block is marked too.
    g.setOperationMode(ui::Grid::OperationMode::Normal);
    g.setSelection(ui::Block::rows(3, 3));
    host.sync();
    EXPECT_EQ(view->model()->index(2, 2).data(Qt::BackgroundRole).value<QColor>(), marked);
    EXPECT_NE(view->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), marked);
}

// An extended-select grid takes a block of rows from a drag and from a Shift+click, through the
// model's SelChange, and marks the block.
TEST_F(QtHostTest, AGridDragOrShiftClickSelectsABlockOfRows) {
    auto& g = form.FSPRDetalle;
    g.setOperationMode(ui::Grid::OperationMode::ExtendedSelect);
    g.setMaxRows(6);
    Events log;
    g.onSelChange = [&](int, int row, int, int row2, int, int curRow) {
        log.push_back(std::to_string(row) + "-" + std::to_string(row2) + " at " + std::to_string(curRow));
    };
    showForm();
    auto* view = static_cast<QTableView*>(w(g));
    auto centre = [&](int row) { return view->visualRect(view->model()->index(row - 1, 1)).center(); };
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QPointF p(at);
        QMouseEvent e(type, p, view->viewport()->mapToGlobal(p), button, held, mods);
        QApplication::sendEvent(view->viewport(), &e);
        host.sync();
    };
    send(QEvent::MouseButtonPress, centre(2), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, centre(3), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, centre(4), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, centre(4), Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseMove, centre(6), Qt::NoButton, Qt::NoButton);  // no button held: no drag
    EXPECT_EQ(log, (Events{"2-3 at 2", "2-4 at 2"}));
    ASSERT_TRUE(g.selection());
    EXPECT_EQ(g.selection()->row2, 4);
    QColor marked = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_EQ(view->model()->index(3, 2).data(Qt::BackgroundRole).value<QColor>(), marked);
    EXPECT_NE(view->model()->index(4, 2).data(Qt::BackgroundRole).value<QColor>(), marked);

    send(QEvent::MouseButtonPress, centre(1), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    send(QEvent::MouseButtonRelease, centre(1), Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    EXPECT_EQ(log.back(), "1-2 at 2");
    // A plain click starts over.
    click(view->viewport(), centre(5));
    EXPECT_FALSE(g.selection());
    EXPECT_EQ(g.activeRow(), 5);
}

// A browse grid over a result set of a million rows: the table view asks only for the rows in
// view, so showing the first page and jumping to the end cost the same as with ten thousand.
class CountingSource : public ui::GridSource {
  public:
    explicit CountingSource(int rows) : rows_(rows) {}
    int rowCount() const override { return rows_; }
    std::string text(int row, int col) const override {
        ++reads;
        return std::to_string(row) + "/" + std::to_string(col);
    }
    mutable long reads = 0;

  private:
    int rows_;
};

TEST_F(QtHostTest, BrowseGridViewReadsOnlyTheRowsInView) {
    auto& g = form.FSPRDetalle;
    g.setVisibleRows(12);
    showForm();
    auto* view = static_cast<QTableView*>(w(g));
    std::vector<long> reads;
    for (int rows : {10000, 1000000}) {
        auto source = std::make_shared<CountingSource>(rows);
        g.setSource(source);
        host.sync();
        view->viewport()->repaint();
        g.setTopRow(rows - g.visibleRows() + 1);  // End: jump to the last page
        host.sync();
        view->viewport()->repaint();
        EXPECT_EQ(view->model()->rowCount(), rows);
        EXPECT_EQ(view->model()->index(rows - 1, 0).data().toString().toStdString(),
                  std::to_string(rows) + "/1");
        reads.push_back(source->reads);
        std::printf("rows %d: %ld cell reads\n", rows, source->reads);
    }
    EXPECT_GT(reads[0], g.visibleRows());  // the view did paint its rows
    EXPECT_LT(reads[1], 2000);
    EXPECT_LE(reads[1], reads[0] * 2 + 50);
}

}  // namespace

namespace {

// Alt+letter opens the menu of the menu bar item with that letter, unless a control of the form
// takes the letter (the control's accelerator comes first); an item without a menu runs at once.
TEST_F(QtHostTest, AltLetterOpensTheMenuBarMenuWhoseLetterNoControlTakes) {
    auto& ayuda = form.add<ui::MenuItem>("MNUAyuda");
    ayuda.setCaption("A&yuda");
    auto& acerca = form.add<ui::MenuItem>("MNUAcerca", &ayuda);
    acerca.setCaption("&Acerca de...");
    auto& fin = form.add<ui::MenuItem>("MNUFin");
    fin.setCaption("&Fin");
    fin.onClick = [this] { form.log("MNUFin.Click"); };
    showForm();
    const struct {
        const char* nombre;
        int qtKey;
        bool habilitado;
        const char* abierto;  // the menu shown, "" none
        Events eventos;
    } casos[] = {
        {"a menu's letter", Qt::Key_Y, true, "MNUAyuda", {}},
        {"a disabled menu stays shut", Qt::Key_Y, false, "", {}},
        {"an item without a menu runs", Qt::Key_F, true, "", {"MNUFin.Click"}},
        {"a letter no one has", Qt::Key_Z, true, "", {}},
        // "&Activo" and "&Aceptar" share it: the focus goes to the first, pressing none.
        {"a control's letter goes to the control", Qt::Key_A, true, "", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ayuda.setEnabled(c.habilitado);
        form.FTXTCodigo.setFocus();
        host.sync();
        bool activo = form.SCHKActivo.value();
        size_t mark = form.events.size();
        key(c.qtKey, Qt::AltModifier, QString(QChar(c.qtKey).toLower()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_EQ(menu ? menu->menuAction()->objectName().toStdString() : std::string(), c.abierto);
        if (menu) {
            EXPECT_TRUE(host.window(form)->grab().save(screenshotDir() + "/menu-alt-letter.png"));
            EXPECT_EQ(menu->actions().front()->objectName().toStdString(), "MNUAcerca");
            menu->close();
            QApplication::processEvents();
        }
        Events hechos;  // what ran, the focus moves aside
        for (const std::string& e : form.since(mark))
            if (e.find("Focus") == std::string::npos) hechos.push_back(e);
        EXPECT_EQ(hechos, c.eventos);
        EXPECT_EQ(form.SCHKActivo.value(), activo);
        EXPECT_EQ(form.activeControl() == &form.SCHKActivo, c.qtKey == Qt::Key_A);
    }
}

// The program's first window gives its icon (the product's) to the application: every window
// without an icon of its own shows it, one with its own keeps that.
TEST_F(QtHostTest, TheFirstWindowsIconIsEveryWindows) {
    form.setIcon("images/icono_C");
    showForm();
    ui::Form dialogo(host, "MFRMDialogo");
    dialogo.add<ui::Button>("SCMDAceptar").setCaption("&Aceptar");
    dialogo.show();
    host.sync();
    auto imagen = [](const QIcon& icon) { return icon.pixmap(32, 32).toImage(); };
    QImage producto = imagen(QIcon(QString(ORV_RESOURCES_DIR) + "/images/icono_C.png"));
    ASSERT_FALSE(producto.isNull());
    EXPECT_EQ(imagen(QApplication::windowIcon()), producto);
    EXPECT_EQ(imagen(host.window(form)->windowIcon()), producto);
    EXPECT_EQ(imagen(host.window(dialogo)->windowIcon()), producto);
    dialogo.setIcon("images/icono_T");
    host.sync();
    QImage propio = imagen(QIcon(QString(ORV_RESOURCES_DIR) + "/images/icono_T.png"));
    EXPECT_EQ(imagen(host.window(dialogo)->windowIcon()), propio);
    EXPECT_EQ(imagen(QApplication::windowIcon()), producto) << "a later window changed the application's";
    dialogo.unload();
}

// The focus shows on buttons, check and option buttons and combos: a frame in the selection colour
// that the same control without the focus does not have (both pictures under the scratch folder).
TEST_F(QtHostTest, FocusIsDrawnOnButtonsChecksOptionsAndCombos) {
    showForm();
    const QColor marco = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    auto enMarco = [&](QWidget* widget, const QString& archivo) {
        QImage img = widget->grab().toImage();
        img.save(screenshotDir() + "/" + archivo + ".png");
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += QColor(img.pixel(x, y)) == marco;
        return n;
    };
    for (ui::Control* c : std::initializer_list<ui::Control*>{&form.SCMDAceptar, &form.SCHKActivo,
                                                              &form.SOPTOrden0, &form.MCBXTipo}) {
        SCOPED_TRACE(c->name());
        QWidget* widget = w(*c);
        c->setFocus();
        host.sync();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), widget);
        int conFoco = enMarco(widget, QString::fromStdString("foco-" + c->name()));
        form.FTXTCodigo.setFocus();
        host.sync();
        QApplication::processEvents();
        int sinFoco = enMarco(widget, QString::fromStdString("sin-foco-" + c->name()));
        // At least a frame of one pixel all round more than without the focus.
        EXPECT_GE(conFoco - sinFoco, widget->width() + widget->height()) << conFoco << " " << sinFoco;
    }
}

// A focus stop has no widget, in a window laid out in rows or by twips: the model gives it the
// focus and runs its events, and the keyboard goes to the field it passes the focus on to.
// A list item padded with blanks carries its voucher's type and code after them: the list shows the
// name alone and is no wider for the code, while the model keeps the whole item; an editable box shows
// the chosen item from its start.
TEST_F(QtHostTest, AListShowsItsPaddedItemsWithoutTheirCodes) {
    const std::string nombre = "Nota de Crédito";
    const std::string item = nombre + std::string(60, ' ') + "ÇNC^ NCRE";
    for (const auto estilo : {ui::ComboBox::Style::DropDownList, ui::ComboBox::Style::DropDownCombo}) {
        SCOPED_TRACE(estilo == ui::ComboBox::Style::DropDownList ? "list" : "editable");
        ui::Form f(host, "MFRMCodigos");
        auto& combo = f.add<ui::ComboBox>("MDBCComprobantes");
        combo.setStyle(estilo);
        combo.setLayoutRow(1);
        combo.addItem("Todos los Comprobantes");
        combo.addItem(item);
        f.show();
        host.sync();
        QApplication::processEvents();
        auto* q = static_cast<QComboBox*>(w(combo));
        EXPECT_EQ(q->itemText(1).toStdString(), nombre);
        EXPECT_LT(q->width(), q->fontMetrics().horizontalAdvance(QString::fromStdString(item)) / 2);
        emit q->activated(1);
        host.sync();
        QApplication::processEvents();
        EXPECT_EQ(combo.list(combo.listIndex()), item);
        if (q->isEditable()) {
            EXPECT_EQ(q->lineEdit()->text().toStdString(), item);
            EXPECT_EQ(q->lineEdit()->cursorPosition(), 0);
        }
        f.unload();
    }
}

// A box grows to show a text longer than its width, but a long one (observations) stops at half the
// screen and scrolls in the box: the window stays on the screen.
TEST_F(QtHostTest, ABoxGrowsToShowItsTextUpToHalfTheScreen) {
    class ConTexto : public ui::Form {
      public:
        explicit ConTexto(ui::Host& h) : ui::Form(h, "MFRMTexto") {
            setCaption("Observaciones");
            FTXTObservaciones.setWidthChars(20);
            FTXTObservaciones.setLayoutRow(1);
        }
        ui::TextBox& FTXTObservaciones = add<ui::TextBox>("FTXTObservaciones");
    };
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    for (const int largo : {30, 400}) {
        SCOPED_TRACE(largo);
        ConTexto f(host);
        const std::string texto(static_cast<size_t>(largo), 'M');
        f.FTXTObservaciones.setText(texto);
        f.show();
        host.sync();
        QApplication::processEvents();
        auto* caja = qobject_cast<QLineEdit*>(w(f.FTXTObservaciones));
        ASSERT_NE(caja, nullptr);
        const int ancho = caja->fontMetrics().horizontalAdvance(QString::fromStdString(texto));
        if (ancho < pantalla.width() / 2)
            EXPECT_GE(caja->width(), ancho);
        else
            EXPECT_LE(caja->width(), pantalla.width() / 2 + 40);
        EXPECT_LE(caja->window()->frameGeometry().width(), pantalla.width());
        f.unload();
    }
}

// An amount box shows its number as the totals do (separators, to the right) unless the user edits it,
// when it shows the plain number; a text column whose width the form gave shows the texts in view whole.
TEST_F(QtHostTest, AmountBoxesAndTextColumnsShowWhatMatters) {
    showForm();
    form.FPDSImporte.setValue("181500");
    form.FTXTCodigo.setFocus();
    host.sync();
    auto* importe = qobject_cast<QLineEdit*>(w(form.FPDSImporte));
    ASSERT_NE(importe, nullptr);
    EXPECT_EQ(importe->text(), "181,500.00");
    EXPECT_TRUE(importe->alignment() & Qt::AlignRight);
    form.FPDSImporte.setFocus();
    host.sync();
    EXPECT_EQ(importe->text(), "181500.00") << "while edited, the plain number";
    form.FPDSImporte.setText("2610000.5");
    form.FTXTCodigo.setFocus();
    host.sync();
    EXPECT_EQ(importe->text(), "2,610,000.50");
    EXPECT_EQ(form.FPDSImporte.text(), "2610000.50") << "the model keeps its text";

    ui::Form f(host, "MFRMColumnas");
    f.setCaption("Columnas");
    auto& g = f.add<ui::Grid>("FSPRCtaCte");
    g.setMaxCols(2);
    g.setMaxRows(3);
    g.setColumnHeader(1, "Comprobante");
    g.setColWidth(1, 1500);  // narrower than its vouchers in this font
    ui::CellFormat texto;
    texto.type = ui::CellType::Static;
    g.setColumnFormat(1, texto);
    g.setColumnHeader(2, "Uen");
    const std::string comprobante = "FACPR-1 A 0003-00015872";
    g.setText(1, 1, comprobante);
    f.show();
    host.sync();
    QApplication::processEvents();
    auto* vista = qobject_cast<QTableView*>(w(g));
    ASSERT_NE(vista, nullptr);
    EXPECT_GE(vista->columnWidth(0),
              vista->fontMetrics().horizontalAdvance(QString::fromStdString(comprobante)));
    f.unload();
}

// Numbers on screen follow the one rule of the model: an amount column kept to four decimals shows two
// unless the others are not zero, kilos whole with separators, and every number to the right, a text
// cell holding one too (a code read from a list); an amount box kept to three decimals reads "1.00".
TEST_F(QtHostTest, NumbersShowAsAmountsReadAndAlignRight) {
    ui::Form f(host, "MFRMNumeros");
    f.setCaption("Números");
    auto& g = f.add<ui::Grid>("FSPRNumeros");
    auto& cotizacion = f.add<ui::DecimalBox>("FPDSCotizacion", 3);
    auto& otra = f.add<ui::TextBox>("FTXTOtra");
    g.setMaxCols(3);
    g.setMaxRows(2);
    g.setColumnFormat(1, ui::amountFormat(4));
    g.setColumnFormat(3, ui::kilosFormat());
    g.setValue(1, 1, "1500");
    g.setValue(2, 1, "1500.1234");
    g.setText(1, 2, "0012");
    g.setText(2, 2, "Detalle");
    g.setValue(1, 3, "12500");
    cotizacion.setValue("1");
    f.show();
    otra.setFocus();
    host.sync();
    QApplication::processEvents();
    auto* vista = qobject_cast<QTableView*>(w(g));
    ASSERT_NE(vista, nullptr);
    const auto celda = [&](int fila, int col, int rol) {
        return vista->model()->data(vista->model()->index(fila - 1, col - 1), rol);
    };
    EXPECT_EQ(celda(1, 1, Qt::DisplayRole).toString(), "1,500.00");
    EXPECT_EQ(celda(2, 1, Qt::DisplayRole).toString(), "1,500.1234");
    EXPECT_EQ(celda(1, 3, Qt::DisplayRole).toString(), "12,500");
    for (auto [fila, col] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{1, 3}})
        EXPECT_TRUE(celda(fila, col, Qt::TextAlignmentRole).toInt() & Qt::AlignRight) << fila << "," << col;
    EXPECT_TRUE(celda(2, 2, Qt::TextAlignmentRole).toInt() & Qt::AlignLeft) << "a text stays to the left";
    auto* caja = qobject_cast<QLineEdit*>(w(cotizacion));
    ASSERT_NE(caja, nullptr);
    EXPECT_EQ(caja->text(), "1.00");
    EXPECT_EQ(cotizacion.text(), "1.000") << "the box keeps its three decimals";
    f.unload();
}

// A window never passes the screen (a long label wraps, grids show fewer rows) and, once shown, keeps
// its place and size while its grids fill (their rows scroll); amount columns show 12 digits whole,
// to the right, and date columns their whole date; totals put under a grid's columns stand under them; the
// active cell is drawn in the selection colour with its text in contrast.
// An amount column shows 12 digits whole (or its range) where the grid's columns fit; in a grid whose
// columns at those widths would not all be in view (the instalments' thirteen, six of them amounts), each
// amount column is as wide as the amounts it shows, whole, and widens again for a larger one typed; dates
// keep their whole date, titles their width: every column in view, no sideways scroll.
TEST_F(QtHostTest, AGridTooWideForItsAmountsShowsEveryColumnWithTheAmountsItHolds) {
    class Cuotas : public ui::Form {
      public:
        Cuotas(ui::Host& h, int importes) : ui::Form(h, "MFRMCuotasAnchas") {
            setCaption("Cuotas");
            ui::CellFormat importe;
            importe.type = ui::CellType::Number;
            importe.decimals = 2;
            importe.thousands = true;
            importe.min = "-99999999.99";
            importe.max = "99999999.99";
            ui::CellFormat fecha;
            fecha.type = ui::CellType::Pic;
            fecha.mask = "99/99/9999";
            FSPRCuotas.setMaxCols(importes + 2);
            FSPRCuotas.setMaxRows(3);
            FSPRCuotas.setColumnHeader(1, "Fecha");
            FSPRCuotas.setColumnFormat(1, fecha);
            FSPRCuotas.setColWidthChars(1, 4);  // narrower than its dates
            for (int c = 2; c <= importes + 1; ++c) {
                // The last one's title is wider than its amounts.
                FSPRCuotas.setColumnHeader(
                    c, c == importes + 1 ? "Total Cuota Local" : "Pago " + std::to_string(c - 1));
                FSPRCuotas.setColumnFormat(c, importe);
                FSPRCuotas.setColWidthChars(c, 6);
            }
            // A voucher's description, shown whole in twice the width the form gave it.
            FSPRCuotas.setColumnHeader(importes + 2, "Comprobante");
            FSPRCuotas.setColWidthChars(importes + 2, 14);
            for (int f = 1; f <= 3; ++f) {
                FSPRCuotas.setText(f, 1, "20/10/2026");
                for (int c = 2; c <= importes + 1; ++c)
                    FSPRCuotas.setValue(f, c, f == 1 && c == 3 ? "2500000.5" : "125000.5");
                FSPRCuotas.setText(f, importes + 2, "FC-FAC-A-1-120-Secado y zarandeo");
            }
        }
        ui::Grid& FSPRCuotas = add<ui::Grid>("FSPRCuotas");
        ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");
    };
    const QString rango = "-99,999,999.99", texto = "FC-FAC-A-1-120-Secado y zarandeo";
    const QFontMetrics letra(QApplication::font());
    // Beside the date and the description, as many amount columns as this screen's grids hold at
    // their whole widths, and one more.
    const int resto = 48 + letra.horizontalAdvance("00/00/0000") + 12 + letra.horizontalAdvance(texto) + 12;
    const int muchos = (QGuiApplication::primaryScreen()->availableGeometry().width() * 9 / 10 - resto) /
                           (letra.horizontalAdvance(rango) + 12) +
                       1;
    for (const int importes : {2, muchos}) {
        SCOPED_TRACE(std::to_string(importes) + " amount columns");
        Cuotas f(host, importes);
        f.show();
        host.sync();
        QApplication::processEvents();
        auto* vista = qobject_cast<QTableView*>(w(f.FSPRCuotas));
        ASSERT_NE(vista, nullptr);
        const QFontMetrics fm = vista->fontMetrics();
        const bool cabe = importes == 2;
        ASSERT_EQ(cabe, resto + importes * (fm.horizontalAdvance(rango) + 12) <
                            vista->screen()->availableGeometry().width() * 9 / 10)
            << "the case does not fit as it says on this screen";
        int suma = 0;
        for (int c = 0; c <= importes + 1; ++c) suma += vista->columnWidth(c);
        EXPECT_GE(vista->columnWidth(importes + 1), fm.horizontalAdvance(texto) + 6) << "the description cut";
        EXPECT_FALSE(vista->horizontalScrollBar()->isVisible()) << "its columns scroll";
        EXPECT_LE(suma, vista->viewport()->width()) << "columns out of view";
        EXPECT_GE(vista->columnWidth(0), fm.horizontalAdvance("20/10/2026") + 6) << "a date cut";
        for (int c = 1; c <= importes; ++c) {
            EXPECT_GE(vista->columnWidth(c), fm.horizontalAdvance("125,000.50") + 6) << "an amount cut";
            EXPECT_GE(vista->columnWidth(c),
                      fm.horizontalAdvance(vista->model()->headerData(c, Qt::Horizontal).toString()));
            if (cabe) {
                EXPECT_GT(vista->columnWidth(c), fm.horizontalAdvance(rango)) << "its range not whole";
            }
        }
        if (!cabe) {
            EXPECT_LT(vista->columnWidth(1), fm.horizontalAdvance(rango)) << "no amount column narrowed";
            EXPECT_GE(vista->columnWidth(2), fm.horizontalAdvance("2,500,000.50") + 6)
                << "the first row's amount cut";
            // A larger payment typed on the last row: its column widens to show it whole.
            f.FSPRCuotas.setValue(3, 2, "12500000.75");
            host.sync();
            QApplication::processEvents();
            EXPECT_GE(vista->columnWidth(1), fm.horizontalAdvance("12,500,000.75") + 6)
                << "the new amount cut";
        }
        f.unload();
        host.sync();
    }
}

// Texts longer than usual in a grid whose columns at their whole widths would not fit: the text
// columns widened past the form's widths give back what the screen lacks, and every column stays in
// view, none narrower than the form gave it.
TEST_F(QtHostTest, LongTextsInAGridTooWideForTheScreenGiveBackWhatItLacks) {
    class Vales : public ui::Form {
      public:
        Vales(ui::Host& h, int columnas, const std::string& texto) : ui::Form(h, "MFRMValesLargos") {
            setCaption("Vales");
            FSPRVales.setMaxCols(columnas);
            FSPRVales.setMaxRows(2);
            for (int c = 1; c <= columnas; ++c) {
                FSPRVales.setColumnHeader(c, "Detalle " + std::to_string(c));
                FSPRVales.setColWidthChars(c, 14);
                for (int f = 1; f <= 2; ++f) FSPRVales.setText(f, c, texto);
            }
        }
        ui::Grid& FSPRVales = add<ui::Grid>("FSPRVales");
        ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");
    };
    const std::string texto = "FC-FAC-A-1-120-Secado, zarandeo y acondicionamiento de soja de exportación";
    const int pantalla = QGuiApplication::primaryScreen()->availableGeometry().width();
    // Enough columns that their texts at twice the form's width pass the screen, few enough that the
    // form's widths fit in it.
    // Two columns fit: the first shows its text in twice the form's width (the last one stretches).
    Vales prueba(host, 2, texto);
    prueba.show();
    host.sync();
    QApplication::processEvents();
    const int dada = qobject_cast<QTableView*>(w(prueba.FSPRVales))->columnWidth(0) / 2;
    prueba.unload();
    host.sync();
    ASSERT_GT(dada, 0);
    const int columnas = (pantalla * 8 / 10) / (dada + 4);
    ASSERT_GT(columnas * 2 * dada, pantalla) << "the case does not pass the screen at the texts' widths";
    Vales f(host, columnas, texto);
    f.show();
    host.sync();
    QApplication::processEvents();
    auto* vista = qobject_cast<QTableView*>(w(f.FSPRVales));
    ASSERT_NE(vista, nullptr);
    int suma = 0;
    for (int c = 0; c < columnas; ++c) suma += vista->columnWidth(c);
    EXPECT_FALSE(vista->horizontalScrollBar()->isVisible()) << "its columns scroll";
    EXPECT_LE(suma, vista->viewport()->width()) << "columns out of view";
    for (int c = 0; c < columnas; ++c)
        EXPECT_GE(vista->columnWidth(c), dada) << "column " << c + 1 << " narrower than the form gave it";
    f.unload();
    host.sync();
}

TEST_F(QtHostTest, AShownWindowFitsTheScreenAndKeepsItsPlaceWhileItFills) {
    class Larga : public ui::Form {
      public:
        explicit Larga(ui::Host& h) : ui::Form(h, "MFRMLarga") {
            setCaption("Ventana larga");
            ui::CellFormat importe;
            importe.type = ui::CellType::Number;
            importe.decimals = 2;
            importe.thousands = true;
            for (ui::Grid* g : {&FSPRUno, &FSPRDos, &FSPRTres}) {
                g->setMaxCols(3);
                g->setMaxRows(40);
                g->setVisibleRows(25);
                g->setColumnHeader(1, "Cuenta");
                g->setColumnHeader(2, "Debe");
                g->setColumnHeader(3, "Haber");
                g->setColWidthChars(2, 6);  // narrower than its amounts: the host widens it
                g->setColumnFormat(2, importe);
                g->setColumnFormat(3, importe);
            }
            MLBLTotales.setCaption("Totales");
            // A date column narrower than its dates: the host widens it as well.
            ui::CellFormat fecha;
            fecha.type = ui::CellType::Pic;
            fecha.mask = "99/99/9999";
            FSPRUno.setMaxCols(4);
            FSPRUno.setColumnHeader(4, "Fecha");
            FSPRUno.setColWidthChars(4, 4);
            FSPRUno.setColumnFormat(4, fecha);
            FPDSDebe.setReadOnly(true);
            FPDSHaber.setReadOnly(true);
            putInRow({&MLBLTotales, &FPDSDebe, &FPDSHaber});
            FPDSDebe.setUnderColumn(FSPRUno, 2);
            FPDSHaber.setUnderColumn(FSPRUno, 3);
        }
        ui::Grid& FSPRUno = add<ui::Grid>("FSPRUno");
        ui::Label& MLBLTotales = add<ui::Label>("MLBLTotales");
        ui::DecimalBox& FPDSDebe = add<ui::DecimalBox>("FPDSDebe");
        ui::DecimalBox& FPDSHaber = add<ui::DecimalBox>("FPDSHaber");
        ui::Grid& FSPRDos = add<ui::Grid>("FSPRDos");
        ui::Grid& FSPRTres = add<ui::Grid>("FSPRTres");
        ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");
    };
    Larga f(host);
    f.show();
    host.sync();
    QApplication::processEvents();
    QWidget* ventana = w(f.SCMDSalir)->window();
    const QRect pantalla = ventana->screen()->availableGeometry();
    const QRect mostrada = ventana->frameGeometry();
    EXPECT_TRUE(pantalla.contains(mostrada)) << mostrada.width() << "x" << mostrada.height();
    EXPECT_LT(mostrada.width(), pantalla.width() - 100) << "room to grow, which it must not take";

    // Filled once shown: nothing moves, the amounts are whole and to the right.
    for (int fila = 1; fila <= 40; ++fila) {
        f.FSPRUno.setText(fila, 1, "Cuenta de nombre largo número " + std::string(40, 'N'));
        f.FSPRUno.setValue(fila, 2, "2610000.5");
    }
    f.FPDSDebe.setText("2610000.5");
    f.FSPRUno.setFocus();
    host.sync();
    QApplication::processEvents();
    EXPECT_EQ(ventana->frameGeometry(), mostrada) << "the window moved or resized by itself";
    auto* vista = qobject_cast<QTableView*>(w(f.FSPRUno));
    ASSERT_NE(vista, nullptr);
    const QString importe = QString::fromStdString(f.FSPRUno.text(1, 2));
    EXPECT_EQ(importe, "2,610,000.50");
    // (Its long account names make the grid wider than this screen: its amount columns are as wide as
    // the amounts they show, whole.)
    EXPECT_GT(vista->columnWidth(1), vista->fontMetrics().horizontalAdvance(importe));
    EXPECT_GT(vista->columnWidth(3), vista->fontMetrics().horizontalAdvance("29/10/2024"));
    const QModelIndex celda = vista->model()->index(0, 1);
    EXPECT_TRUE(vista->model()->data(celda, Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    // The total reads as the grid does and stands under its column.
    auto* debe = qobject_cast<QLineEdit*>(w(f.FPDSDebe));
    EXPECT_EQ(debe->text(), "2,610,000.50");
    EXPECT_EQ(f.FPDSDebe.text().find(','), std::string::npos) << "the model keeps its text";
    const int columna = vista->viewport()->mapTo(ventana, QPoint(vista->columnViewportPosition(1), 0)).x();
    EXPECT_NEAR(debe->mapTo(ventana, QPoint(0, 0)).x(), columna, 2);
    EXPECT_EQ(debe->width(), vista->columnWidth(1));
    // The active cell of an edit grid with the focus: the selection colour, its text in contrast.
    f.FSPRUno.setActiveCell(1, 2);
    host.sync();
    const QModelIndex activa = vista->model()->index(0, 1);
    EXPECT_EQ(vista->model()->data(activa, Qt::BackgroundRole).value<QColor>(),
              QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(vista->model()->data(activa, Qt::ForegroundRole).value<QColor>(),
              QApplication::palette().color(QPalette::Active, QPalette::HighlightedText));
    EXPECT_TRUE(ventana->grab().save(screenshotDir() + "/ventana-larga.png"));
    f.unload();

    // A label longer than half the screen wraps, and its window stays on the screen.
    ui::Form aviso(host, "MFRMAviso");
    aviso.setCaption("Aviso");
    auto& texto = aviso.add<ui::Label>("MLBLAviso");
    std::string largo;
    for (int i = 0; i < 40; ++i) largo += "Percepción ";
    texto.setCaption(largo);
    aviso.show();
    host.sync();
    QApplication::processEvents();
    EXPECT_TRUE(qobject_cast<QLabel*>(w(texto))->wordWrap()) << "a long label wraps";
    EXPECT_TRUE(pantalla.contains(w(texto)->window()->frameGeometry()));
    aviso.unload();
}

// A shown form that sizes itself (a detail shown, then hidden) gets the size it asks for.
TEST_F(QtHostTest, AShownFormThatSizesItselfGetsThatSize) {
    class ConDetalle : public ui::Form {
      public:
        explicit ConDetalle(ui::Host& h) : ui::Form(h, "MFRMConDetalle") {
            setCaption("Con detalle");
            setSize(6000, 1500);
            FTXTCodigo.setGeometry(120, 120, 1500, 300);
        }
        ui::TextBox& FTXTCodigo = add<ui::TextBox>("FTXTCodigo");
    };
    ConDetalle f(host);
    f.show();
    host.sync();
    QApplication::processEvents();
    QWidget* ventana = w(f.FTXTCodigo)->window();
    const int corta = ventana->height();
    f.setSize(6000, 3000);
    host.sync();
    QApplication::processEvents();
    EXPECT_GT(ventana->height(), corta + 50) << "the detail shown";
    f.setSize(6000, 1500);
    host.sync();
    QApplication::processEvents();
    EXPECT_EQ(ventana->height(), corta) << "the detail hidden";
}

// A shown window that grows by itself after it was placed (its layouts ask for more once its tabs and
// grids are filled) grows to the right: it comes back inside the screen.
TEST_F(QtHostTest, AWindowThatGrowsOnceShownStaysOnTheScreen) {
    class Creciente : public ui::Form {
      public:
        explicit Creciente(ui::Host& h) : ui::Form(h, "MFRMCreciente") {
            setCaption("Ventana que crece");
            FTXTCodigo.setWidthChars(10);
        }
        ui::TextBox& FTXTCodigo = add<ui::TextBox>("FTXTCodigo");
    };
    Creciente f(host);
    f.show();
    host.sync();
    QApplication::processEvents();
    QWidget* ventana = w(f.FTXTCodigo)->window();
    const QRect pantalla = ventana->screen()->availableGeometry();
    const QRect colocada = ventana->frameGeometry();
    ASSERT_LT(colocada.width(), pantalla.width() / 2);
    ventana->resize(pantalla.width() - 40, ventana->height());
    QApplication::processEvents();
    const QRect crecida = ventana->frameGeometry();
    EXPECT_TRUE(pantalla.contains(crecida)) << crecida.x() << "+" << crecida.width();
    EXPECT_EQ(crecida.y(), colocada.y()) << "only as far as it must";
    f.unload();
}

TEST_F(QtHostTest, AFocusStopIsNeverDrawnAndPassesTheFocusOn) {
    class ConParada : public ui::Form {
      public:
        explicit ConParada(ui::Host& h) : ui::Form(h, "MFRMParada") {
            setCaption("Parada de foco");
            Auxiliar.setFocusStop(true);
            Auxiliar.onGotFocus = [this] {
                ++llegadas;
                FTXTCodigo.setFocus();
            };
            MLBLCodigo.setCaption("Código:");
        }
        ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
        ui::Label& MLBLCodigo = add<ui::Label>("MLBLCodigo");
        ui::TextBox& FTXTCodigo = add<ui::TextBox>("FTXTCodigo");
        int llegadas = 0;
    };
    for (bool porTwips : {false, true}) {
        SCOPED_TRACE(porTwips ? "by twips" : "in rows");
        ConParada f(host);
        if (porTwips) {
            f.setSize(4000, 1500);
            f.MLBLCodigo.setGeometry(120, 120, 900, 300);
            f.FTXTCodigo.setGeometry(1100, 120, 1500, 300);
        } else {
            f.MLBLCodigo.setLayoutRow(1);
            f.FTXTCodigo.setLayoutRow(1);
        }
        f.show();
        host.sync();
        QApplication::processEvents();
        EXPECT_EQ(w(f.Auxiliar), nullptr);
        ASSERT_NE(w(f.FTXTCodigo), nullptr);
        EXPECT_EQ(w(f.FTXTCodigo)->window()->findChild<QWidget*>("Auxiliar"), nullptr);
        EXPECT_TRUE(f.Auxiliar.canTakeFocus());
        f.Auxiliar.setFocus();
        host.sync();
        QApplication::processEvents();
        EXPECT_GE(f.llegadas, 1);
        EXPECT_EQ(f.activeControl(), &f.FTXTCodigo);
        EXPECT_EQ(QApplication::focusWidget(), w(f.FTXTCodigo));
        f.hide();
        host.sync();
    }
}

// A window the user may size opens with the room its grid's rows need: the rows a lookup holds once
// activated and no more; the room of the screen (within 1024x768) for rows that do not fit or that
// come later (a query's grid, empty until it loads); a fixed dialog keeps its own size.
TEST_F(QtHostTest, AWindowOpensWithTheRoomItsGridsRowsNeed) {
    class ConGrilla : public ui::Form {
      public:
        ConGrilla(ui::Host& h, int filas, bool fija) : ui::Form(h, "MFRMConGrilla"), filas_(filas) {
            setCaption("Con grilla");
            if (fija) setBorderStyle(BorderStyle::FixedDialog);
            MLBLCodigo.setCaption("Código:");
            putInRow({&MLBLCodigo, &FTXTCodigo});
            FSPRLista.setMaxCols(2);
            FSPRLista.setColumnHeader(1, "Código");
            FSPRLista.setColumnHeader(2, "Descripción");
            FSPRLista.setOperationMode(ui::Grid::OperationMode::ReadOnly);  // a lookup's list
            SCMDSalir.setCaption("&Salir");
            // As a lookup's activation loads its rows.
            onActivate = [this] {
                FSPRLista.setMaxRows(filas_);
                for (int f = 1; f <= filas_; ++f) FSPRLista.setText(f, 2, "Fila " + std::to_string(f));
            };
        }
        ui::Label& MLBLCodigo = add<ui::Label>("MLBLCodigo");
        ui::TextBox& FTXTCodigo = add<ui::TextBox>("FTXTCodigo");
        ui::Grid& FSPRLista = add<ui::Grid>("FSPRLista");
        ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

      private:
        int filas_;
    };
    struct Caso {
        const char* nombre;
        int filas;
        bool fija;
    };
    int alturaFija = 0;
    for (const Caso& c : {Caso{"three rows", 3, false}, Caso{"two hundred rows", 200, false},
                          Caso{"rows to come", 0, false}, Caso{"a fixed dialog", 0, true}}) {
        SCOPED_TRACE(c.nombre);
        ConGrilla f(host, c.filas, c.fija);
        f.show();
        host.sync();
        QApplication::processEvents();
        QWidget* ventana = w(f.SCMDSalir)->window();
        auto* vista = qobject_cast<QTableView*>(w(f.FSPRLista));
        ASSERT_NE(vista, nullptr);
        const QRect pantalla = ventana->screen()->availableGeometry();
        const QSize amplia = pantalla.size().boundedTo(QSize(1024, 768));
        const QRect marco = ventana->frameGeometry();
        EXPECT_TRUE(pantalla.contains(marco)) << marco.width() << "x" << marco.height();
        const int filaPx = vista->verticalHeader()->defaultSectionSize();
        if (c.fija) {
            alturaFija = marco.height();
            EXPECT_LT(marco.height(), amplia.height() - 4 * filaPx) << "a fixed dialog grew";
        } else if (c.filas == 3) {
            // Its rows shown, the window no taller than a few rows more than they need.
            EXPECT_GE(vista->viewport()->height(), 3 * filaPx);
            EXPECT_LT(marco.height(), amplia.height() / 2) << "took room its rows do not need";
        } else {
            EXPECT_GE(marco.height(), amplia.height() - 2) << "the screen left empty below";
            if (c.filas == 0) {
                EXPECT_GE(marco.width(), amplia.width() - 2) << "the screen left empty beside";
            }
            // The grid takes the room, not the fields above it.
            EXPECT_GT(vista->height(), ventana->height() / 2);
        }
        f.unload();
        host.sync();
    }
    EXPECT_GT(alturaFija, 0);
}

// A frame placed by twips on a tab page laid out in rows (a table of totals beside a page with a
// grid): its rows below the first stay in view, the frame as tall as its twips say.
TEST_F(QtHostTest, AFramePlacedByTwipsInARowLayoutKeepsItsDeclaredHeight) {
    class ConTabla : public ui::Form {
      public:
        explicit ConTabla(ui::Host& h) : ui::Form(h, "MFRMTabla") {
            setCaption("Totales");
            Solapas.setTabCaption(0, "Líneas");
            Solapas.setTabCaption(1, "Totales");
            Tabla.setGeometry(0, 0, 4000, 1500);
            Titulo.setCaption("Debe");
            Titulo.setGeometry(1500, 120, 1200, 285);
            Etiqueta.setCaption("Valores:");
            Etiqueta.setGeometry(120, 1000, 1200, 285);
            Total.setGeometry(1500, 1000, 1200, 285);
        }
        ui::TabControl& Solapas = add<ui::TabControl>("Solapas", 2);
        ui::Grid& Lineas = addTo<ui::Grid>(Solapas.page(0), "Lineas");
        ui::Frame& Tabla = addTo<ui::Frame>(Solapas.page(1), "Tabla");
        ui::Label& Titulo = addTo<ui::Label>(Tabla, "Titulo");
        ui::Label& Etiqueta = addTo<ui::Label>(Tabla, "Etiqueta");
        ui::DecimalBox& Total = addTo<ui::DecimalBox>(Tabla, "Total", 2);
    };
    ConTabla f(host);
    f.show();
    f.Solapas.setTab(1);
    host.sync();
    QApplication::processEvents();
    ASSERT_NE(w(f.Tabla), nullptr);
    ASSERT_NE(w(f.Total), nullptr);
    const int declarado = static_cast<int>(1500 * host.scale() / ui::TwipsPerPixel + 0.5);
    EXPECT_GE(w(f.Tabla)->height(), declarado);
    EXPECT_TRUE(w(f.Total)->isVisible());
    EXPECT_LE(w(f.Total)->geometry().bottom(), w(f.Tabla)->height()) << "the last row inside the frame";
    f.hide();
    host.sync();
}

// A window that takes the room its grids need, shown on the screen the run has: its whole frame (title
// bar and borders, as the window manager drew them or, before that, the allowance for them) inside the
// available area, and where it opened after its first load filled it. A query whose rows come with its
// load, a list of many rows, an entry grid of one row with totals under its columns (the instalments):
// the entry grid opens for its few rows, not the whole screen, its totals under their columns.
// Runs the event loop until the window has kept its place and size for a moment (a window manager
// answers in its own time), at most two seconds.
void asentada(QWidget* ventana) {
    QRect antes = ventana->frameGeometry();
    int quieta = 0;
    waitFor([&] {
        QApplication::processEvents();
        if (ventana->frameGeometry() != antes) {
            antes = ventana->frameGeometry();
            quieta = 0;
        }
        return ++quieta > 40;
    });
}

void comprobarVentanasConLaSala(qthost::QtHost& host) {
    class ConSala : public ui::Form {
      public:
        ConSala(ui::Host& h, int filas, bool entrada) : ui::Form(h, "MFRMConSala"), filas_(filas) {
            setCaption("Con sala");
            MLBLCodigo.setCaption("Cuenta :");
            putInRow({&MLBLCodigo, &FTXTCodigo});
            FSPRLista.setMaxCols(3);
            FSPRLista.setColumnHeader(1, "Vencimiento");
            FSPRLista.setColumnHeader(2, "Importe");
            FSPRLista.setColumnHeader(3, "%");
            ui::CellFormat importe;
            importe.type = ui::CellType::Float;
            importe.decimals = 2;
            FSPRLista.setColumnFormat(2, importe);
            FSPRLista.setColumnFormat(3, importe);
            FSPRLista.setOperationMode(entrada ? ui::Grid::OperationMode::Normal
                                               : ui::Grid::OperationMode::ReadOnly);
            MLBLTotales.setCaption("TOTALES");
            putInRow({&MLBLTotales, &FPDSImporte, &FPDSPorcentaje});
            FPDSImporte.setReadOnly(true);
            FPDSPorcentaje.setReadOnly(true);
            FPDSImporte.setUnderColumn(FSPRLista, 2);
            FPDSPorcentaje.setUnderColumn(FSPRLista, 3);
            SCMDSalir.setCaption("&Salir");
            onActivate = [this] { cargar(filas_); };
        }
        void cargar(int filas) {
            FSPRLista.setMaxRows(filas);
            for (int f = 1; f <= filas; ++f) FSPRLista.setText(f, 1, "02/01/2027");
        }
        ui::Label& MLBLCodigo = add<ui::Label>("MLBLCodigo");
        ui::TextBox& FTXTCodigo = add<ui::TextBox>("FTXTCodigo");
        ui::Grid& FSPRLista = add<ui::Grid>("FSPRLista");
        ui::Label& MLBLTotales = add<ui::Label>("MLBLTotales");
        ui::DecimalBox& FPDSImporte = add<ui::DecimalBox>("FPDSImporte", 2);
        ui::DecimalBox& FPDSPorcentaje = add<ui::DecimalBox>("FPDSPorcentaje", 2);
        ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

      private:
        int filas_;
    };
    struct Caso {
        const char* nombre;
        int alAbrir;   // rows its activation loads
        int alCargar;  // rows its first load brings
        bool entrada;  // an entry grid (the user types its rows)
    };
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    std::printf("pantalla %dx%d\n", pantalla.width(), pantalla.height());
    for (const Caso& c :
         {Caso{"a query, rows to come", 0, 40, false}, Caso{"a list of many rows", 200, 200, false},
          Caso{"an entry of one row", 0, 1, true}}) {
        SCOPED_TRACE(std::string(c.nombre) + " at " + std::to_string(pantalla.width()) + "x" +
                     std::to_string(pantalla.height()));
        ConSala f(host, c.alAbrir, c.entrada);
        f.show();
        host.sync();
        QApplication::processEvents();
        QWidget* ventana = host.widget(f.SCMDSalir)->window();
        // The window manager frames and places the window when it likes: the window is waited for
        // until it stays put.
        asentada(ventana);
        const QRect abierta = ventana->frameGeometry();
        // Its frame as drawn, else (no window manager) the allowance the host gave it.
        const QMargins marco = abierta != ventana->geometry() ? QMargins() : host.windowMargins();
        const QRect entera = abierta.marginsAdded(marco);
        EXPECT_TRUE(pantalla.contains(entera))
            << entera.x() << "," << entera.y() << " " << entera.width() << "x" << entera.height();
        if (c.entrada) {
            EXPECT_LT(abierta.height(), pantalla.height() / 2) << "an empty entry grid took the screen";
        }
        // Its first load: the rows come, the user goes into the grid; the window stays as it opened.
        f.cargar(c.alCargar);
        f.FSPRLista.setFocus();
        host.sync();
        asentada(ventana);
        EXPECT_EQ(ventana->frameGeometry(), abierta) << "moved or resized by its first load";
        auto* vista = qobject_cast<QTableView*>(host.widget(f.FSPRLista));
        auto* importe = host.widget(f.FPDSImporte);
        ASSERT_NE(vista, nullptr);
        ASSERT_NE(importe, nullptr);
        const int columna =
            vista->viewport()->mapTo(ventana, QPoint(vista->columnViewportPosition(1), 0)).x();
        EXPECT_NEAR(importe->mapTo(ventana, QPoint(0, 0)).x(), columna, 2) << "TOTALES not under its column";
        f.unload();
        host.sync();
        QApplication::processEvents();
    }
}

// The offscreen platform takes its screen from a configuration: each size the program accepts is a run
// of the test `prueba` of its own (ORV_PANTALLA_PRUEBA names it); a window system's run uses its screen.
// True where this run is one of those (or a window system's), which does the checks.
bool enCadaPantalla(const char* prueba) {
    if (qEnvironmentVariableIsSet("ORV_PANTALLA_PRUEBA") || QGuiApplication::platformName() != "offscreen")
        return true;
    for (const QSize tam : {QSize(1024, 768), QSize(1366, 768)}) {
        const QString nombre = QString("%1x%2").arg(tam.width()).arg(tam.height());
        SCOPED_TRACE(nombre.toStdString());
        const QString config = screenshotDir() + "/pantalla-" + nombre + ".json";
        QFile archivo(config);
        EXPECT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write(
            QString(R"({"screens": [{"name": "Pantalla", "x": 0, "y": 0, "width": %1, "height": %2,)"
                    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                .arg(tam.width())
                .arg(tam.height())
                .toUtf8());
        archivo.close();
        QProcess hijo;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
        entorno.insert("ORV_PANTALLA_PRUEBA", nombre);
        hijo.setProcessEnvironment(entorno);
        hijo.setProcessChannelMode(QProcess::MergedChannels);
        hijo.start(QCoreApplication::applicationFilePath(), {QString("--gtest_filter=QtHostTest.") + prueba});
        EXPECT_TRUE(hijo.waitForFinished(120000));
        const QString salida = QString::fromUtf8(hijo.readAll());
        EXPECT_EQ(hijo.exitCode(), 0) << salida.toStdString();
        EXPECT_TRUE(salida.contains("[  PASSED  ] 1 test")) << salida.toStdString();
        EXPECT_TRUE(salida.contains("pantalla " + nombre)) << "the child ran on another screen";
    }
    return false;
}

TEST_F(QtHostTest, AWindowTakingTheRoomHasItsFrameOnTheScreenAndStaysWhereItOpened) {
    if (enCadaPantalla("AWindowTakingTheRoomHasItsFrameOnTheScreenAndStaysWhereItOpened"))
        comprobarVentanasConLaSala(host);
}

// A window opens with one size on one screen whatever frames the window manager drew before (a
// window's, with a bottom handle, and a dialog's, without one) and whatever rows its list refilled by
// its filters holds, and its whole frame, the largest one drawn, stays on the screen.
void comprobarUnTamanoPorPantalla(qthost::QtHost& host) {
    class Lista : public ui::Form {
      public:
        Lista(ui::Host& h, int filas) : ui::Form(h, "MFRMLista"), filas_(filas) {
            setCaption("Comprobantes");
            MLBLCodigo.setCaption("Cuenta :");
            putInRow({&MLBLCodigo, &FTXTCodigo});
            FSPRLista.setMaxCols(2);
            FSPRLista.setOperationMode(ui::Grid::OperationMode::RowMode);
            FSPRLista.setRefilled(true);
            SCMDSalir.setCaption("&Salir");
            onActivate = [this] {
                FSPRLista.setMaxRows(filas_);
                for (int f = 1; f <= filas_; ++f) FSPRLista.setText(f, 1, "02/01/2027");
            };
        }
        ui::Label& MLBLCodigo = add<ui::Label>("MLBLCodigo");
        ui::TextBox& FTXTCodigo = add<ui::TextBox>("FTXTCodigo");
        ui::Grid& FSPRLista = add<ui::Grid>("FSPRLista");
        ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

      private:
        int filas_;
    };
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    std::printf("pantalla %dx%d\n", pantalla.width(), pantalla.height());
    // The allowance of a window system (none offscreen), then the frames a window manager drew.
    host.setAssumedFrame(QMargins(5, 33, 5, 5));
    const QMargins ventanaConAsa(1, 20, 1, 5), dialogo(1, 20, 1, 1);
    QSize primera;
    int apertura = 0;
    for (const QMargins* visto : {static_cast<const QMargins*>(nullptr), &ventanaConAsa, &dialogo})
        for (int filas : {0, 3}) {
            SCOPED_TRACE("opening " + std::to_string(++apertura) + " at " + std::to_string(pantalla.width()) +
                         "x" + std::to_string(pantalla.height()));
            if (visto) host.frameSeen(*visto);
            Lista f(host, filas);
            f.show();
            host.sync();
            QApplication::processEvents();
            QWidget* ventana = host.widget(f.SCMDSalir)->window();
            asentada(ventana);
            if (primera.isEmpty()) primera = ventana->size();
            EXPECT_EQ(ventana->size(), primera);
            for (const QMargins& marco : {ventanaConAsa, host.windowMargins()}) {
                const QRect entera = ventana->geometry().marginsAdded(marco);
                EXPECT_TRUE(pantalla.contains(entera))
                    << entera.x() << "," << entera.y() << " " << entera.width() << "x" << entera.height();
            }
            f.unload();
            host.sync();
            QApplication::processEvents();
        }
}

TEST_F(QtHostTest, AWindowHasOneSizePerScreenAndItsWholeFrameOnIt) {
    if (enCadaPantalla("AWindowHasOneSizePerScreenAndItsWholeFrameOnIt")) comprobarUnTamanoPorPantalla(host);
}

// A row of totals under a narrow first column with a grid's keys told before its name (the instalments'
// "<Ins> Nuevo ..." and "TOTALES"): each label is shown whole, over no other label nor total, and the
// name ends before the first total, when the window opens and after its rows come.
TEST_F(QtHostTest, TheLabelsOfARowOfTotalsOverlapNeitherEachOtherNorTheTotals) {
    if (!enCadaPantalla("TheLabelsOfARowOfTotalsOverlapNeitherEachOtherNorTheTotals")) return;
    std::printf("pantalla %dx%d\n", QGuiApplication::primaryScreen()->size().width(),
                QGuiApplication::primaryScreen()->size().height());
    class Cuotas : public ui::Form {
      public:
        explicit Cuotas(ui::Host& h) : ui::Form(h, "MFRMCuotas") {
            setCaption("Cuotas");
            MLBLCuotas.setCaption("Cuotas");
            putInRow({&MLBLCuotas, &FPLICuotas});
            FSPRLista.setMaxCols(3);
            FSPRLista.setColumnHeader(1, "Vencimiento");
            FSPRLista.setColumnHeader(2, "Importe");
            FSPRLista.setColumnHeader(3, "%");
            MLBLTeclas.setCaption("<Ins> Nuevo <Supr> Borrar <F12> Fin Ingresar");
            MLBLTotales.setCaption("TOTALES");
            putInRow({&MLBLTeclas, &MLBLTotales, &FPDSImporte, &FPDSPorcentaje});
            FPDSImporte.setUnderColumn(FSPRLista, 2);
            FPDSPorcentaje.setUnderColumn(FSPRLista, 3);
            SCMDSalir.setCaption("&Salir");
            putInRow({&SCMDSalir});
        }
        ui::Label& MLBLCuotas = add<ui::Label>("MLBLCuotas");
        ui::IntegerBox& FPLICuotas = add<ui::IntegerBox>("FPLICuotas");
        ui::Grid& FSPRLista = add<ui::Grid>("FSPRLista");
        ui::Label& MLBLTeclas = add<ui::Label>("MLBLTeclas");
        ui::Label& MLBLTotales = add<ui::Label>("MLBLTotales");
        ui::DecimalBox& FPDSImporte = add<ui::DecimalBox>("FPDSImporte", 2);
        ui::DecimalBox& FPDSPorcentaje = add<ui::DecimalBox>("FPDSPorcentaje", 2);
        ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");
    };
    Cuotas f(host);
    f.show();
    host.sync();
    QApplication::processEvents();
    QWidget* ventana = host.widget(f.SCMDSalir)->window();
    auto lugar = [&](ui::Control& c) {
        QWidget* w = host.widget(c);
        return QRect(w->mapTo(ventana, QPoint(0, 0)), w->size());
    };
    for (const char* momento : {"opened", "after its rows came"}) {
        SCOPED_TRACE(momento);
        asentada(ventana);
        const QRect teclas = lugar(f.MLBLTeclas), totales = lugar(f.MLBLTotales);
        const QRect importe = lugar(f.FPDSImporte), porcentaje = lugar(f.FPDSPorcentaje);
        EXPECT_FALSE(teclas.intersects(totales)) << "the keys run into TOTALES";
        for (const QRect& caja : {importe, porcentaje}) {
            EXPECT_FALSE(teclas.intersects(caja)) << "the keys run under a total";
            EXPECT_FALSE(totales.intersects(caja)) << "TOTALES runs under a total";
        }
        EXPECT_LT(totales.right(), importe.left()) << "TOTALES not before its totals";
        EXPECT_NEAR(totales.center().y(), importe.center().y(), 2) << "TOTALES not beside its totals";
        for (ui::Label* l : {&f.MLBLTeclas, &f.MLBLTotales}) {
            QWidget* w = host.widget(*l);
            EXPECT_GE(w->width(), w->sizeHint().width()) << l->caption() << " cut";
            EXPECT_TRUE(ventana->rect().contains(lugar(*l))) << l->caption() << " past the window's edge";
        }
        f.FSPRLista.setMaxRows(1);
        f.FSPRLista.setText(1, 1, "02/01/2027");
        f.FSPRLista.setFocus();
        host.sync();
    }
    f.unload();
    host.sync();
}

// An Escape meant for an open drop-down list closes the list and nothing more: the window, whose Escape
// closes it (a query's, a view's), stays open with its filters; the next Escape closes the window. The
// Escape reaching the list's own view or, as some window systems deliver it, the window.
TEST_F(QtHostTest, AnEscapeClosesAnOpenDropDownListAndNotItsWindow) {
    for (const bool alaVentana : {false, true}) {
        SCOPED_TRACE(alaVentana ? "delivered to the window" : "delivered to the list");
        ui::Form consulta(host, "MFRMConsulta");
        auto& tipo = consulta.add<ui::ComboBox>("MCBXTipo");
        tipo.setStyle(ui::ComboBox::Style::DropDownList);
        tipo.addItem("Factura", 1);
        tipo.addItem("Recibo", 5);
        tipo.setListIndex(0);
        auto& salir = consulta.add<ui::Button>("SCMDSalir");
        salir.setCaption("&Salir");
        salir.setCancel(true);
        int cierres = 0;
        salir.onClick = [&] {
            ++cierres;
            consulta.hide();
        };
        consulta.show();
        tipo.setFocus();
        host.sync();
        QApplication::processEvents();
        auto* combo = qobject_cast<QComboBox*>(host.widget(tipo));
        ASSERT_NE(combo, nullptr);
        combo->showPopup();
        ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        QWidget* destino =
            alaVentana ? static_cast<QWidget*>(combo) : QApplication::activePopupWidget()->focusWidget();
        if (!destino) destino = QApplication::activePopupWidget();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(destino, &esc);
        host.sync();
        QApplication::processEvents();
        EXPECT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; }))
            << "the list stays open";
        EXPECT_TRUE(consulta.isVisible()) << "the Escape closed the window with the list";
        EXPECT_EQ(cierres, 0);
        EXPECT_EQ(tipo.listIndex(), 0) << "the list's choice changed";
        QKeyEvent otra(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(combo, &otra);
        host.sync();
        EXPECT_EQ(cierres, 1) << "an Escape with the list closed closes the window";
        consulta.unload();
        host.sync();
    }
}

}  // namespace

// Escape typed on a modal window that gives it no use of its own closes the window as its close box
// does: the form's QueryUnload hears the close box, and answering "cancel" there (unsaved input kept)
// leaves it open.
TEST_F(QtHostTest, EscapeNobodyTakesClosesAModalWindowThroughItsQueryUnload) {
    ui::Form dialog(host, "MFRMConsulta");
    auto& campo = dialog.add<ui::TextBox>("FTXTCampo");
    campo.setText("algo");
    bool guardar = true;
    Events pedidos;
    dialog.onQueryUnload = [&](bool& cancel, ui::Form::UnloadMode mode) {
        pedidos.push_back(mode == ui::Form::UnloadMode::ControlMenu ? "close box" : "code");
        cancel = guardar;
    };
    bool abierta = false, sigueAbierta = false;
    form.SCMDAceptar.onClick = [&] { dialog.showModal(); };
    showForm();
    QTimer::singleShot(0, [&] {
        waitFor([&] { return dialog.isVisible(); });
        host.sync();
        QApplication::processEvents();
        abierta = dialog.isVisible();
        QWidget* destino = host.widget(campo);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(destino, &esc);
        host.sync();
        sigueAbierta = dialog.isVisible();  // QueryUnload kept it (unsaved input)
        guardar = false;
        QKeyEvent otra(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(destino, &otra);
        host.sync();
    });
    click(w(form.SCMDAceptar));
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(sigueAbierta);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(pedidos, (Events{"close box", "close box"}));
}

// Alt+letter and Tab are the form's also where the window itself holds Qt's keyboard: the model's
// focus on a control drawn by nothing (a deletion form, all its fields locked, parks it on a focus
// helper). Typed as on the keyboard, Qt's shortcuts first: a button's Qt mnemonic took Alt+B before,
// the form never saw it and the deletion did not run; Qt moved its own focus on Tab.
TEST_F(QtHostTest, AltLetterAndTabReachTheFormWhenTheWindowHoldsTheKeyboard) {
    class Baja : public ui::Form {
      public:
        explicit Baja(ui::Host& h) : ui::Form(h, "MFRMBaja") {
            setCaption("Baja de Comprobante");
            Auxiliar.setFocusStop(true);
            SCMDBorrar.setCaption("&Borrar");
            SCMDCancelar.setCaption("&Cancelar");
            SCMDBorrar.onClick = [this] { hechos.push_back("Borrar"); };
            SCMDCancelar.onClick = [this] { hechos.push_back("Cancelar"); };
            for (ui::Control* c :
                 std::initializer_list<ui::Control*>{&FTXTNumero, &SCMDBorrar, &SCMDCancelar})
                c->setLayoutRow(1);
        }
        ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
        ui::TextBox& FTXTNumero = add<ui::TextBox>("FTXTNumero");
        ui::Button& SCMDBorrar = add<ui::Button>("SCMDBorrar");
        ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");
        Events hechos;
    };
    Baja f(host);
    f.show();
    host.sync();
    QApplication::processEvents();
    QWidget* ventana = w(f.FTXTNumero)->window();
    ventana->activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == ventana; }));
    const auto teclear = [&](int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
        QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : ventana;
        if (!qt_sendShortcutOverrideEvent(destino, 0, qtKey, mods, text, false, 1)) {
            QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
            QApplication::sendEvent(destino, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : ventana,
                                &release);
        host.sync();
        QApplication::processEvents();
    };
    const struct {
        const char* nombre;
        ui::Control* foco;
        int qtKey;
        Qt::KeyboardModifiers mods;
        const char* texto;
        Events hechos;
        ui::Control* despues;
    } casos[] = {
        {"Alt+B from the focus helper",
         &f.Auxiliar,
         Qt::Key_B,
         Qt::AltModifier,
         "b",
         {"Borrar"},
         &f.SCMDBorrar},
        {"Alt+C from the focus helper",
         &f.Auxiliar,
         Qt::Key_C,
         Qt::AltModifier,
         "c",
         {"Cancelar"},
         &f.SCMDCancelar},
        {"Tab from the focus helper", &f.Auxiliar, Qt::Key_Tab, Qt::NoModifier, "\t", {}, &f.FTXTNumero},
        {"Alt+B from a field", &f.FTXTNumero, Qt::Key_B, Qt::AltModifier, "b", {"Borrar"}, &f.SCMDBorrar},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        f.hechos.clear();
        c.foco->setFocus();
        host.sync();
        QApplication::processEvents();
        ASSERT_EQ(f.activeControl(), c.foco);
        teclear(c.qtKey, c.mods, QString::fromLatin1(c.texto));
        EXPECT_EQ(f.hechos, c.hechos);
        EXPECT_EQ(f.activeControl(), c.despues);
    }
    f.hide();
    host.sync();
}
