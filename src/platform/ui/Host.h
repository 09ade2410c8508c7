#pragma once
// ui::Host: the services a form asks of the window system, and the window stack. Two hosts:
// the headless TestHost and the Qt desktop host.
#include "platform/ui/Types.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

class Form;
class Timer;
class MenuItem;
struct GridPrintJob;

// Message-box flags as the forms combine them: buttons + icon + default button.
namespace msg {
constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512;
}  // namespace msg

enum class MsgButtons {
    OK = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5
};
enum class MsgIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
// The button pressed (values as the forms compare them).
enum class MsgResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBox {
    std::string text;  // line breaks as CR, LF or CR LF
    std::string title;
    // What the user may open for the cause, below the text (an engine's own message); "" = none.
    std::string detail;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 0;  // 0-based among the buttons
    // The buttons in order, and the one the default index names.
    std::vector<MsgResult> buttonList() const;
    MsgResult defaultResult() const;
    // The answer of a closed box (close box / Escape): Cancel where offered, else the default.
    MsgResult dismissResult() const;
    static MessageBox fromFlags(std::string text, int flags, std::string title);
};

struct FileDialog {
    std::string title;
    std::string filter;  // "Texto (*.txt)|*.txt|Todos (*.*)|*.*"
    std::string initialDir;
    std::string fileName;
};

// The print set-up the user confirms before a document prints: printer, pages and copies.
struct PrintSetup {
    std::string title;    // the window's title
    std::string printer;  // the printer's queue name ("" = the default printer)
    int copies = 1;
    int fromPage = 1, toPage = 0;  // 0 = up to the last page
    int pageCount = 0;             // pages the document has (for the dialog's range)
};

// The lock keys as the keyboard has them now (the status bar's keyboard panels show them).
struct KeyboardState {
    bool capsLock = false, numLock = false, insert = false;
};

struct ScreenInfo {
    int widthPixels = 1280, heightPixels = 1024;
    int twipsPerPixelX = TwipsPerPixel, twipsPerPixelY = TwipsPerPixel;
};

// A host outlives every form made on it.
class Host {
  public:
    virtual ~Host();

    // Prompts.
    MsgResult msgBox(const std::string& text, int flags = msg::OKOnly, const std::string& title = "");
    // The same with a detail the user may open below the text (an engine's own message).
    MsgResult msgBox(const std::string& text, int flags, const std::string& title, const std::string& detail);
    virtual MsgResult showMessage(const MessageBox& box) = 0;
    // The answer, or std::nullopt when cancelled (the platform's InputBox returns "" then).
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText = "") = 0;
    // The chosen path, or std::nullopt when cancelled.
    virtual std::optional<std::string> openFileDialog(const FileDialog& dialog) = 0;
    virtual std::optional<std::string> saveFileDialog(const FileDialog& dialog) = 0;
    virtual std::optional<std::string> chooseFolder(const std::string& title,
                                                    const std::string& initialDir) = 0;
    // The print dialog, filled with `proposed`: what the user confirmed, or std::nullopt when cancelled.
    virtual std::optional<PrintSetup> printDialog(const PrintSetup& proposed) = 0;
    // Pop-up menu: returns after a choice (whose Click has run) or a dismissal (nullptr).
    MenuItem* popupMenu(Form& form, MenuItem& menu);

    // Windows. Forms call these through Form::show/showModal/hide/unload.
    void showForm(Form& form, bool modal);
    void hideForm(Form& form);
    // The user activated a shown, non-modal form (clicked its window): it goes on top of the
    // stack and gets Activate. Refused while a modal form is open above it.
    void activateForm(Form& form);
    // The top window of the stack (the active one), nullptr when none.
    Form* activeForm() const;
    const std::vector<Form*>& openForms() const { return stack_; }
    // Forms the host knows (every Form registers itself while it exists).
    void attach(Form& form);
    void detach(Form& form);
    const std::vector<Form*>& forms() const { return forms_; }

    // A grid printing itself (Grid::print).
    virtual void printGrid(const GridPrintJob& job) = 0;

    // Screen, keyboard, clipboard, pointer, sound, event pumping.
    virtual ScreenInfo screen() const = 0;
    virtual KeyboardState keyboardState() const { return {}; }
    virtual void setClipboardText(const std::string& text) = 0;
    virtual std::string clipboardText() const = 0;
    MousePointer screenPointer() const { return pointer_; }
    void setScreenPointer(MousePointer p);
    virtual void beep() {}
    // Runs pending window events (the platform's DoEvents).
    virtual void doEvents() = 0;
    // Milliseconds since the host started (the virtual clock in the test host).
    virtual long long now() const = 0;
    // Waits `ms` milliseconds, running window events meanwhile (the test host advances its clock).
    virtual void pause(long long ms);

    // Notifications from the model.
    virtual void timerChanged(Timer& timer) = 0;
    virtual void formDestroyed(Form&) {}

  protected:
    // A form has just been put on the stack / taken off it.
    virtual void presentForm(Form& form) = 0;
    // The form's Activate that followed presentForm has run (its first activation fills combos
    // and shows frames: the window takes its size from what it shows now).
    virtual void formActivated(Form&) {}
    virtual void dismissForm(Form& form) = 0;
    // Blocks until the form is hidden (modal show).
    virtual void runModal(Form& form) = 0;
    virtual MenuItem* runPopup(Form& form, MenuItem& menu) = 0;
    virtual void pointerChanged() {}

  private:
    std::vector<Form*> stack_;
    std::vector<Form*> forms_;
    MousePointer pointer_ = MousePointer::Default;
};

}  // namespace ui
