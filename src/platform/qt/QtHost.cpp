#include "platform/qt/QtHost.h"

#include "platform/qt/FormWindow.h"
#include "platform/qt/GridPrinter.h"
#include "platform/qt/HostStyle.h"
#include "platform/qt/LockKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <set>

namespace qthost {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QString plainText(const std::string& s) {
    QString t = qs(s);
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    return t;
}

// "Texto (*.txt)|*.txt|Todos|*.*" -> "Texto (*.txt);;Todos (*.*)": Qt reads the patterns in the
// parentheses; a name that already shows them is not followed by them twice.
QString qtFilter(const std::string& filter) {
    QStringList parts = qs(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        const QString shown = "(" + patterns + ")";
        out << (parts[i].trimmed().endsWith(shown) ? parts[i].trimmed() : parts[i] + " " + shown);
    }
    return out.join(";;");
}

QMessageBox::StandardButton qtButton(ui::MsgResult r) {
    switch (r) {
        case ui::MsgResult::OK:
            return QMessageBox::Ok;
        case ui::MsgResult::Cancel:
            return QMessageBox::Cancel;
        case ui::MsgResult::Abort:
            return QMessageBox::Abort;
        case ui::MsgResult::Retry:
            return QMessageBox::Retry;
        case ui::MsgResult::Ignore:
            return QMessageBox::Ignore;
        case ui::MsgResult::Yes:
            return QMessageBox::Yes;
        case ui::MsgResult::No:
            return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

long long wallMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

// The buttons of a message box as the program names them.
// With their letter marked: a message box answers to it without Alt (S/N for Sí/No), no two
// buttons of one box sharing a letter.
const char* spanishText(ui::MsgResult r) {
    switch (r) {
        case ui::MsgResult::OK:
            return "&Aceptar";
        case ui::MsgResult::Cancel:
            return "&Cancelar";
        case ui::MsgResult::Abort:
            return "&Anular";
        case ui::MsgResult::Retry:
            return "&Reintentar";
        case ui::MsgResult::Ignore:
            return "&Omitir";
        case ui::MsgResult::Yes:
            return "&Sí";
        case ui::MsgResult::No:
            return "&No";
    }
    return "&Aceptar";
}

// Qt's Spanish is Spain's: its file dialogs say "fichero" ("Nombre de fichero:", "Ficheros de tipo:")
// where the program, and its clerks, say "archivo". Qt's texts in the program's words.
class ProgramSpanish : public QTranslator {
  public:
    explicit ProgramSpanish(QObject* parent) : QTranslator(parent) {}
    bool loadQt() {
        return qt_.load(QLocale(QLocale::Spanish), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    bool isEmpty() const override { return qt_.isEmpty(); }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        QString text = qt_.translate(context, source, disambiguation, n);
        // "fichero" and "archivo" are both masculine: the sentence around them stays right.
        text.replace(QLatin1String("fichero"), QLatin1String("archivo"));
        text.replace(QLatin1String("Fichero"), QLatin1String("Archivo"));
        return text;
    }

  private:
    QTranslator qt_;
};

// Qt's own dialogs (files, printing, input boxes) speak Spanish: Qt's translations in the program's
// words, once per application.
void installSpanishTranslations() {
    static QCoreApplication* done = nullptr;
    if (!QCoreApplication::instance() || done == QCoreApplication::instance()) return;
    done = QCoreApplication::instance();
    auto* translator = new ProgramSpanish(QCoreApplication::instance());
    if (translator->loadQt())
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// Keeps a message box from the keys typed before the clerk could have read it: those queued behind
// the click that raised it, those typed in the moment after it came up, and the rest of a typing run
// that went on without a pause (a clerk typing a sentence does not look up at each key). Each such key
// is dropped with its release and repeats (one beep says the typing went nowhere); the box stays for
// a key pressed after a pause, or a click.
class TypedAhead : public QObject {
  public:
    explicit TypedAhead(QWidget& box) : box_(box) { QCoreApplication::instance()->installEventFilter(this); }
    ~TypedAhead() override { QCoreApplication::instance()->removeEventFilter(this); }
    TypedAhead(const TypedAhead&) = delete;
    TypedAhead& operator=(const TypedAhead&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &box_ && type == QEvent::Show && !shown_.isValid()) shown_.start();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target || target->window() != &box_) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool early = !shown_.isValid() || shown_.elapsed() < QtHost::kBoxSeenMs ||
                           (lastDropped_.isValid() && lastDropped_.elapsed() < QtHost::kBoxSeenMs);
        const bool held = dropped_.count(key->key()) > 0;  // pressed early, still down
        if (type == QEvent::KeyRelease) {
            if (!held) return false;
            if (!key->isAutoRepeat()) dropped_.erase(key->key());
            return true;
        }
        if (!early && !(held && key->isAutoRepeat())) return false;
        if (type == QEvent::ShortcutOverride) {
            event->accept();  // no mnemonic of the box takes it: its press comes here, and is dropped
            return true;
        }
        dropped_.insert(key->key());
        lastDropped_.start();
        if (!beeped_) QApplication::beep();
        beeped_ = true;
        return true;
    }

  private:
    QWidget& box_;
    QElapsedTimer shown_, lastDropped_;
    std::set<int> dropped_;
    bool beeped_ = false;
};

}  // namespace

QtHost::QtHost() : context_(std::make_unique<QObject>()), startMs_(wallMs()) {
    installSpanishTranslations();
    installHostStyle();
}

QtHost::~QtHost() {
    for (auto& [timer, qt] : timers_) delete qt;
    windows_.clear();
    if (overrideCursor_) QGuiApplication::restoreOverrideCursor();
}

int QtHost::exec() {
    return QApplication::exec();
}

void QtHost::quit(int code) {
    QCoreApplication::exit(code);
}

QWidget* QtHost::window(const ui::Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

QWidget* QtHost::widget(const ui::Control& control) const {
    auto it = windows_.find(&control.form());
    return it == windows_.end() ? nullptr : it->second->widgetOf(control);
}

bool QtHost::guarded(const std::function<void()>& action) {
    std::string what;
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "error desconocido";
    }
    std::fprintf(stderr, "orvanel: unhandled error in a window event: %s\n", what.c_str());
    std::fflush(stderr);
    try {
        // The user reads in Spanish that something failed; the error's own words are its detail.
        ui::MessageBox box;
        box.text = "Se ha producido un error no previsto.";
        box.detail = what;
        box.title = "Mensaje de Error";
        box.icon = ui::MsgIcon::Critical;
        showMessage(box);
    } catch (...) {
        // the message itself failed: stderr has it
    }
    return false;
}

void QtHost::scheduleSync() {
    if (syncScheduled_) return;
    syncScheduled_ = true;
    QTimer::singleShot(0, context_.get(), [this] { sync(); });
}

void QtHost::sync() {
    syncScheduled_ = false;
    for (auto& [form, window] : windows_) window->syncPending();
}

QWidget* QtHost::dialogParent() const {
    // The active form's window, or the nearest one below it that is on screen; a tiny one (the
    // start-up window) is no place to centre a box on.
    const auto& stack = openForms();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        QWidget* w = window(**it);
        if (!w || !w->isVisible()) continue;
        return w->window()->width() > 100 && w->window()->height() > 100 ? w : nullptr;
    }
    return nullptr;
}

// ---- Windows -------------------------------------------------------------------------------

QMargins QtHost::windowMargins() const {
    // A title bar and thin borders, as desktop window managers draw them (a generous allowance: a
    // window placed with it has its title bar on the screen under any of them); platforms that draw
    // no frame have none.
    QMargins base = assumedFrame_.value_or(QMargins());
    if (!assumedFrame_) {
        const QString platform = QGuiApplication::platformName();
        const bool framed =
            platform == "xcb" || platform == "wayland" || platform == "windows" || platform == "cocoa";
        if (framed) base = kFrameAllowance;
    }
    if (!seenFrame_) return base;
    // Side by side, the largest of the allowance and of every frame seen: a window manager draws
    // another frame for a dialog than for a window (no bottom handle), so the last one seen would give
    // each opening of a window another size, and a window sized with a thinner frame than its own
    // would have its bottom border off the screen.
    return QMargins(std::max(base.left(), seenFrame_->left()), std::max(base.top(), seenFrame_->top()),
                    std::max(base.right(), seenFrame_->right()),
                    std::max(base.bottom(), seenFrame_->bottom()));
}

QSize QtHost::windowFrame() const {
    const QMargins m = windowMargins();
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

void QtHost::frameSeen(QMargins frame) {
    const bool creible = frame.left() >= 0 && frame.right() >= 0 && frame.bottom() >= 0 && frame.top() > 0 &&
                         frame.top() + frame.bottom() < 200 && frame.left() + frame.right() < 200;
    if (!creible) return;
    const QMargins antes = seenFrame_.value_or(QMargins());
    seenFrame_ = QMargins(std::max(antes.left(), frame.left()), std::max(antes.top(), frame.top()),
                          std::max(antes.right(), frame.right()), std::max(antes.bottom(), frame.bottom()));
}

void QtHost::presentForm(ui::Form& form) {
    installSpanishTranslations();  // a host made before the application object
    installHostStyle();
    if (!keyboardPoll_) {
        // The lock keys change outside the program's windows too: the status bars look again.
        keyboardPoll_ = std::make_unique<QTimer>();
        QObject::connect(keyboardPoll_.get(), &QTimer::timeout, context_.get(), [this] { pollKeyboard(); });
        keyboardPoll_->start(300);
    }
    auto& window = windows_[&form];
    if (!window) window = std::make_unique<FormWindow>(*this, form);
    window->unsettle();
    if (ui::Form* into = form.embeddedIn(); into && this->window(*into)) {
        // Inside the owner's work area, as a borderless child filling it.
        static_cast<FormWindow*>(this->window(*into))->embed(window.get());
        window->syncAll();
        window->show();
        window->fit();
        window->raise();
        window->syncPending();
        return;
    }
    // A modal form is a dialog of the visible window below it on the stack.
    QWidget* owner = nullptr;
    if (form.isModal()) {
        const auto& stack = openForms();
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (*it == &form) continue;
            QWidget* w = this->window(**it);
            if (w && w->isVisible()) {
                owner = w->window();
                break;
            }
        }
    }
    window->setOwnerWindow(owner);
    window->syncAll();
    window->setWindowModality(form.isModal() ? Qt::ApplicationModal : Qt::NonModal);
    window->fit();
    window->show();
    window->raise();
    window->activateWindow();
    // Placed again once shown: the window manager's frame is known now.
    window->fit();
    window->syncPending();
}

void QtHost::formActivated(ui::Form& form) {
    // The first activation fills lists and shows frames: the window takes its size from them.
    // From then on it keeps its place and size unless the user changes them.
    if (auto it = windows_.find(&form); it != windows_.end()) {
        it->second->syncPending();
        it->second->settle();
    }
}

void QtHost::dismissForm(ui::Form& form) {
    if (QWidget* w = window(form)) w->hide();
    auto loop = loops_.find(&form);
    if (loop != loops_.end()) loop->second->quit();
    if (openForms().empty() && !form.isLoaded()) QCoreApplication::quit();
}

void QtHost::runModal(ui::Form& form) {
    QEventLoop loop;
    loops_[&form] = &loop;
    if (form.isVisible()) loop.exec(QEventLoop::DialogExec);
    loops_.erase(&form);
}

void QtHost::formDestroyed(ui::Form& form) {
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (&it->first->form() == &form) {
            delete it->second;
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    auto loop = loops_.find(&form);
    if (loop != loops_.end()) loop->second->quit();
    windows_.erase(&form);
}

ui::MenuItem* QtHost::runPopup(ui::Form& form, ui::MenuItem& menu) {
    QMenu popup(window(form));
    std::map<QAction*, ui::MenuItem*> items;
    std::function<void(ui::MenuItem&, QMenu&)> fill = [&](ui::MenuItem& parent, QMenu& into) {
        for (ui::MenuItem* item : parent.items()) {
            if (!item->visible()) continue;
            if (item->isSeparator()) {
                into.addSeparator();
            } else if (!item->items().empty()) {
                QMenu* sub = into.addMenu(qs(item->caption()));
                sub->setEnabled(item->enabled());
                fill(*item, *sub);
            } else {
                QAction* a = into.addAction(qs(item->caption()));
                a->setEnabled(item->enabled());
                a->setObjectName(qs(item->name()));
                items[a] = item;
            }
        }
    };
    fill(menu, popup);
    QAction* chosen = popup.exec(QCursor::pos());
    auto it = items.find(chosen);
    if (it == items.end()) return nullptr;
    form.runUserInput([&] { it->second->choose(); });
    return it->second;
}

// ---- Prompts -------------------------------------------------------------------------------

ui::MsgResult QtHost::showMessage(const ui::MessageBox& box) {
    installSpanishTranslations();
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (box.icon) {
        case ui::MsgIcon::Critical:
            icon = QMessageBox::Critical;
            break;
        case ui::MsgIcon::Question:
            icon = QMessageBox::Question;
            break;
        case ui::MsgIcon::Exclamation:
            icon = QMessageBox::Warning;
            break;
        case ui::MsgIcon::Information:
            icon = QMessageBox::Information;
            break;
        case ui::MsgIcon::None:
            break;
    }
    QMessageBox dialog(icon, qs(box.title), plainText(box.text), QMessageBox::NoButton, dialogParent());
    if (!box.detail.empty()) dialog.setDetailedText(plainText(box.detail));
    std::map<QAbstractButton*, ui::MsgResult> results;
    for (ui::MsgResult r : box.buttonList()) {
        QAbstractButton* b = dialog.addButton(qtButton(r));
        b->setText(QString::fromUtf8(spanishText(r)));
        results[b] = r;
    }
    dialog.setDefaultButton(qtButton(box.defaultResult()));
    dialog.setEscapeButton(dialog.button(qtButton(box.dismissResult())));
    const TypedAhead typedAhead(dialog);
    dialog.exec();
    auto it = results.find(dialog.clickedButton());
    return it == results.end() ? box.dismissResult() : it->second;
}

std::optional<std::string> QtHost::inputBox(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
    bool ok = false;
    QString text = QInputDialog::getText(dialogParent(), qs(title), plainText(prompt), QLineEdit::Normal,
                                         qs(defaultText), &ok);
    if (!ok) return std::nullopt;
    return text.toStdString();
}

std::optional<std::string> QtHost::openFileDialog(const ui::FileDialog& d) {
    installSpanishTranslations();
    QString start = qs(d.initialDir.empty() ? d.fileName : d.initialDir + "/" + d.fileName);
    QString path = QFileDialog::getOpenFileName(dialogParent(), qs(d.title), start, qtFilter(d.filter),
                                                nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> QtHost::saveFileDialog(const ui::FileDialog& d) {
    installSpanishTranslations();
    QString start = qs(d.initialDir.empty() ? d.fileName : d.initialDir + "/" + d.fileName);
    QString path = QFileDialog::getSaveFileName(dialogParent(), qs(d.title), start, qtFilter(d.filter),
                                                nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> QtHost::chooseFolder(const std::string& title, const std::string& initialDir) {
    installSpanishTranslations();
    QString path =
        QFileDialog::getExistingDirectory(dialogParent(), qs(title), qs(initialDir),
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<ui::PrintSetup> QtHost::printDialog(const ui::PrintSetup& proposed) {
    QPrinter printer(QPrinter::HighResolution);
    if (!proposed.printer.empty()) printer.setPrinterName(qs(proposed.printer));
    printer.setCopyCount(std::max(1, proposed.copies));
    QPrintDialog dialog(&printer, dialogParent());
    dialog.setWindowTitle(qs(proposed.title));
    if (proposed.pageCount > 0) {
        dialog.setMinMax(1, proposed.pageCount);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    ui::PrintSetup chosen = proposed;
    chosen.printer = printer.printerName().toStdString();
    chosen.copies = printer.copyCount();
    if (printer.printRange() == QPrinter::PageRange) {
        chosen.fromPage = printer.fromPage();
        chosen.toPage = printer.toPage();
    } else {
        chosen.fromPage = 1;
        chosen.toPage = 0;
    }
    return chosen;
}

void QtHost::printGrid(const ui::GridPrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, dialogParent());
    if (dialog.exec() != QDialog::Accepted) return;
    paintGridJob(printer, job);
}

// ---- Services ------------------------------------------------------------------------------

ui::ScreenInfo QtHost::screen() const {
    ui::ScreenInfo info;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        info.widthPixels = s->geometry().width();
        info.heightPixels = s->geometry().height();
        double dpi = s->logicalDotsPerInch();
        if (dpi > 0) info.twipsPerPixelX = info.twipsPerPixelY = static_cast<int>(1440.0 / dpi + 0.5);
    }
    return info;
}

ui::KeyboardState QtHost::keyboardState() const {
    ui::KeyboardState k = keyboard_;
    bool caps = false, num = false;
    if (readLockIndicators(caps, num)) {
        k.capsLock = caps;
        k.numLock = num;
    }
    return k;
}

void QtHost::keyEvent(const QKeyEvent* event, bool press) {
    if (press) {
        switch (event->key()) {
            case Qt::Key_Insert:
                keyboard_.insert = !keyboard_.insert;
                break;
            case Qt::Key_CapsLock:
                keyboard_.capsLock = !keyboard_.capsLock;
                break;
            case Qt::Key_NumLock:
                keyboard_.numLock = !keyboard_.numLock;
                break;
            default: {
                // A letter typed in the case Shift does not give tells that Caps Lock is on.
                QString text = event->text();
                if (text.size() == 1 && text[0].isLetter() &&
                    !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                    bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
                    keyboard_.capsLock = text[0].isUpper() != shift;
                }
                if (event->modifiers() & Qt::KeypadModifier) {
                    if (text.size() == 1 && text[0].isDigit())
                        keyboard_.numLock = true;
                    else if (event->key() >= Qt::Key_Home && event->key() <= Qt::Key_PageDown)
                        keyboard_.numLock = false;
                }
            }
        }
    }
    pollKeyboard();
}

void QtHost::pollKeyboard() {
    ui::KeyboardState k = keyboardState();
    if (k.capsLock == shownKeyboard_.capsLock && k.numLock == shownKeyboard_.numLock &&
        k.insert == shownKeyboard_.insert)
        return;
    shownKeyboard_ = k;
    for (auto& [form, window] : windows_)
        for (ui::Control* c : form->controls())
            if (c->kind() == ui::Kind::StatusBar) window->controlChanged(*c);
}

void QtHost::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(qs(text));
}

std::string QtHost::clipboardText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtHost::beep() {
    QApplication::beep();
}

void QtHost::doEvents() {
    QCoreApplication::processEvents();
    sync();
}

long long QtHost::now() const {
    return wallMs() - startMs_;
}

void QtHost::timerChanged(ui::Timer& timer) {
    QTimer*& qt = timers_[&timer];
    if (!qt) {
        qt = new QTimer;
        QObject::connect(qt, &QTimer::timeout, context_.get(), [this, &timer] {
            if (!timer.form().isLoaded()) return;
            guarded([&] { timer.form().runUserInput([&] { timer.tick(); }); });
            sync();
        });
    }
    qt->stop();
    if (timer.enabled() && timer.interval() > 0) qt->start(timer.interval());
}

void QtHost::pointerChanged() {
    bool busy = screenPointer() == ui::MousePointer::Hourglass;
    if (busy && !overrideCursor_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (!busy && overrideCursor_) QGuiApplication::restoreOverrideCursor();
    overrideCursor_ = busy;
}

// ---- Running the program -------------------------------------------------------------------

namespace {

std::atomic<bool> g_terminateRequested{false};

void onTerminateSignal(int) {
    g_terminateRequested = true;
}

}  // namespace

int runProgram(int& argc, char** argv, const RunOptions& options,
               const std::function<int(QtHost&)>& program) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(qs(options.title));
    QtHost host;

    // A signal handler may only set a flag; a timer polls it. The program runs inside nested modal
    // loops, so ending means closing its windows and leaving every running loop, again on each
    // tick until the program has unwound (a message box opened meanwhile is left the same way).
    std::signal(SIGTERM, onTerminateSignal);
    std::signal(SIGINT, onTerminateSignal);
    QElapsedTimer sinceTerminate;
    QTimer signalPoll;
    QObject::connect(&signalPoll, &QTimer::timeout, [&host, &sinceTerminate] {
        if (!g_terminateRequested) return;
        if (!sinceTerminate.isValid()) sinceTerminate.start();
        if (sinceTerminate.elapsed() > 10000) {
            std::fprintf(stderr, "orvanel: the program did not end after a termination request\n");
            std::_Exit(1);
        }
        auto open = host.openForms();
        for (auto it = open.rbegin(); it != open.rend(); ++it) (*it)->hide();
        QCoreApplication::exit(0);
    });
    signalPoll.start(50);
    if (options.quitAfterMs >= 0)
        QTimer::singleShot(options.quitAfterMs, [] { g_terminateRequested = true; });

    QTimer::singleShot(0, [] {
        std::fprintf(stderr, "orvanel: ready\n");
        std::fflush(stderr);
    });
    int code = program(host);
    return g_terminateRequested ? 0 : code;
}

}  // namespace qthost
