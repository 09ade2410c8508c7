#pragma once
// The desktop host: shows any ui::Form as a Qt window, generically (no Qt code per form).
//
// The model owns all state. The host mirrors it into widgets (geometry from the controls'
// twips, scaled, or rows laid out with Qt layouts when a container's controls have none) and
// feeds raw input back into the model: keys, clicks, double clicks, scrolls. Qt's own focus
// chain, default buttons and mnemonics are off; the model decides, and the real keyboard focus
// follows the model's active control. Alt+letter that no control takes opens the menu bar item
// with that letter. Grids are one table view over the grid model, which asks
// only for the rows in view.
#include "platform/ui/Host.h"

#include <QMargins>
#include <QSize>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QWidget;
class QEventLoop;
class QTimer;
class QObject;
class QKeyEvent;

namespace ui {
class Form;
class Control;
}  // namespace ui

namespace qthost {

struct RunOptions {
    std::string title;     // the application title
    int quitAfterMs = -1;  // when >= 0, quit by itself after this many milliseconds
};

class QtHost;

// Starts the application object and a host, then runs `program` on it (which shows its own forms,
// modally or through QtHost::exec) and returns its exit code. Qt takes its own options
// (-platform, ...) out of argc/argv first, so the program reads the rest through them. Prints
// "orvanel: ready" on stderr once the event loop runs. A termination signal (SIGTERM, SIGINT) or
// quitAfterMs closes every open form and leaves the running loops until the program returns; the
// exit code is then 0.
int runProgram(int& argc, char** argv, const RunOptions& options, const std::function<int(QtHost&)>& program);

class FormWindow;

class QtHost : public ui::Host {
  public:
    // Needs a QApplication that outlives the host.
    QtHost();
    ~QtHost() override;

    // Runs the event loop until quit(), or until no form is shown any more; returns the code.
    int exec();
    void quit(int code = 0);

    // The window showing a form and the widget mirroring a control (nullptr when none); for
    // tests and screenshots.
    QWidget* window(const ui::Form& form) const;
    QWidget* widget(const ui::Control& control) const;
    // Applies pending model changes to the widgets now (otherwise done on the next pass of the
    // event loop).
    void sync();
    // Pixels per twip are 1/15 times this factor.
    double scale() const { return scale_; }
    void setScale(double scale) { scale_ = scale; }

    // ui::Host
    // A message box takes only the keys pressed once it has been on screen for `kBoxSeenMs`, and
    // after a pause of as long in a typing run that began before it: a key typed before (a clerk
    // typing on after a click whose field check raises the box) answers nothing; it is dropped with a
    // beep and the box stays until a later key or a click answers it.
    ui::MsgResult showMessage(const ui::MessageBox& box) override;
    static constexpr int kBoxSeenMs = 500;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> openFileDialog(const ui::FileDialog& dialog) override;
    std::optional<std::string> saveFileDialog(const ui::FileDialog& dialog) override;
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& initialDir) override;
    std::optional<ui::PrintSetup> printDialog(const ui::PrintSetup& proposed) override;
    ui::ScreenInfo screen() const override;
    // The lock keys: Caps Lock and Num Lock from the keyboard's indicators where the window
    // system tells them (X11), else as the keys seen toggled them; Insert as its key toggled it.
    ui::KeyboardState keyboardState() const override;
    void setClipboardText(const std::string& text) override;
    std::string clipboardText() const override;
    void beep() override;
    void doEvents() override;
    long long now() const override;
    // Asks for a printer (the print dialog) and prints the grid on it.
    void printGrid(const ui::GridPrintJob& job) override;
    void timerChanged(ui::Timer& timer) override;
    void formDestroyed(ui::Form& form) override;

    // What a window manager's frame (title bar and borders) adds to a window, side by side: the
    // largest of an allowance for the one a window manager usually draws (a title bar of up to 33
    // pixels, borders of 5; none on platforms without one: offscreen, VNC) and of every frame seen on a
    // shown window. Windows are sized and placed with it before they are first shown, so that their
    // whole frame is on the screen, each window has one size on one screen, and keeps it once shown.
    QMargins windowMargins() const;
    // The same as the width and height it adds.
    QSize windowFrame() const;
    // Internal: a shown window's frame, as the window system reports it.
    void frameSeen(QMargins frame);
    // The frame assumed until one is seen (tests on a platform without a window manager: with
    // `kFrameAllowance` a window there gets the size it gets under a window manager).
    void setAssumedFrame(QMargins frame) { assumedFrame_ = frame; }
    // The allowance for a window manager's frame, left, top (the title bar), right and bottom: no
    // less than the desktop managers draw (openbox 1, 20, 1, 5; xfwm4 5, 29, 5, 5).
    static constexpr QMargins kFrameAllowance{5, 33, 5, 5};

    // Internal: a window asks for a sync on the next pass of the event loop.
    void scheduleSync();
    // Internal: a key seen by a window (the lock keys' states follow it).
    void keyEvent(const QKeyEvent* event, bool press);
    // Internal: runs one piece of input handling. An exception must not cross Qt's event loop:
    // one that escapes the forms' own handlers is shown as an error message that says so in
    // Spanish, with the error's own text as its detail (and written to stderr), and the program
    // goes on. Returns false when that happened.
    bool guarded(const std::function<void()>& action);

  protected:
    void presentForm(ui::Form& form) override;
    void formActivated(ui::Form& form) override;
    void dismissForm(ui::Form& form) override;
    void runModal(ui::Form& form) override;
    ui::MenuItem* runPopup(ui::Form& form, ui::MenuItem& menu) override;
    void pointerChanged() override;

  private:
    QWidget* dialogParent() const;
    // Status bars show the lock keys: repaint them when a state changed.
    void pollKeyboard();
    // Owns the host's deferred calls: they die with the host.
    std::unique_ptr<QObject> context_;
    std::map<const ui::Form*, std::unique_ptr<FormWindow>> windows_;
    std::map<const ui::Form*, QEventLoop*> loops_;
    std::map<ui::Timer*, QTimer*> timers_;
    double scale_ = 1.0;
    std::optional<QMargins> seenFrame_, assumedFrame_;
    bool syncScheduled_ = false;
    bool overrideCursor_ = false;
    long long startMs_ = 0;
    std::unique_ptr<QTimer> keyboardPoll_;
    ui::KeyboardState keyboard_, shownKeyboard_;
};

}  // namespace qthost
