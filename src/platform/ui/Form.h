#pragma once
// A form (window): owns its named controls, the focus, the key routing and its life cycle.
//
// Focus moves (a user's Tab or click, or setFocus) from A to B run in this order:
//   1. A's Validate(Cancel), when A has one and B causes validation; Cancel keeps the focus on A.
//      focusTarget() names B meanwhile.
//   2. A grid A raises LeaveCell(col, row, -1, -1, Cancel); Cancel keeps the focus on A.
//   3. activeControl() becomes B. When 1 or 2 disabled or hid B, a Tab goes on to the next
//      control in its direction that can still take the focus; any other move stays on A.
//   4. A's LostFocus (only when A had its GotFocus). A setFocus inside it moves on at once, except
//      where the user clicked B and A is a grid: the click's keys go to B, unless the LostFocus
//      keeps the focus in the grid (moveFocusByClick).
//   5. B's GotFocus, only when B still holds the focus after A's LostFocus returned.
// So a LostFocus that puts the focus back on its own control causes no LostFocus in B.
//
// Keystrokes (pressKey) are routed:
//   1. Enter on a focused button goes to the form's KeyPress (key preview) alone, and clicks the
//      button unless that handler took it (Enter-as-Tab moves on); Escape clicks the cancel
//      button, when there is one (before the key preview).
//   2. Tab / Shift+Tab move the focus in tab order (a grid with processTab keeps Tab).
//   3. KeyDown of the form (with key preview), then of the active control; a key set to 0 stops.
//   4. Alt+letter accelerators (button captions, labels, checks, options): a letter one caption has
//      moves the focus there and presses it (a label's goes to the control after it); a letter that
//      several captions share only moves the focus, to the next of them after the focus in tab order
//      (round from the last), pressing none.
//   5. The control's own handling (grid moves, combo selection...).
//   6. For keys that type a character: KeyPress of the form (key preview), then of the control;
//      then the character goes into the control. An Enter left by these handlers clicks the
//      default button when there is one (a memo keeps it for a new line), so a form that turns
//      Enter into Tab in its key preview moves on from every field whatever its default button.
// Keys posted with postKey (Enter-as-Tab) are delivered after the handler that posted them
// returns, as a keystroke of their own.
#include "platform/ui/Control.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui {

class Host;
class Grid;
class Timer;

// Thrown when code asks for a control the form does not have.
class NoSuchControl : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Form {
  public:
    // What a host implements to mirror a form; every method is a notification.
    class Observer {
      public:
        virtual ~Observer() = default;
        virtual void controlChanged(Control& control) = 0;
        virtual void formChanged(Form& form) = 0;
        virtual void focusChanged(Form& form) = 0;
    };

    enum class BorderStyle { None = 0, Fixed = 1, Sizable = 2, FixedDialog = 3 };
    enum class StartPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2 };
    enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
    // Why a form is being unloaded (QueryUnload's UnloadMode).
    enum class UnloadMode { ControlMenu = 0, Code = 1 };

    Form(Host& host, std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    Host& host() const { return host_; }
    const std::string& name() const { return name_; }

    // Controls. T is constructed as T(form, name, args...); controls are listed in declaration
    // order, which is also the default tab order and the default layout order.
    template <class T, class... Args>
    T& add(std::string name, Args&&... args) {
        auto owned = std::make_unique<T>(*this, std::move(name), std::forward<Args>(args)...);
        T& ref = *owned;
        adopt(std::move(owned), -1, nullptr);
        return ref;
    }
    // A control inside a frame, panel or tab page.
    template <class T, class... Args>
    T& addTo(Container& parent, std::string name, Args&&... args) {
        auto owned = std::make_unique<T>(*this, std::move(name), std::forward<Args>(args)...);
        T& ref = *owned;
        adopt(std::move(owned), -1, &parent);
        return ref;
    }
    // One element of a control array (same name, its own index).
    template <class T, class... Args>
    T& addIndexed(Container* parent, std::string name, int index, Args&&... args) {
        auto owned = std::make_unique<T>(*this, std::move(name), std::forward<Args>(args)...);
        T& ref = *owned;
        adopt(std::move(owned), index, parent);
        return ref;
    }
    const std::vector<Control*>& controls() const { return order_; }
    // By name (and array index); nullptr when none.
    Control* findControl(const std::string& name, int index = -1) const;
    template <class T>
    T& get(const std::string& name, int index = -1) const {
        T* typed = dynamic_cast<T*>(findControl(name, index));
        if (!typed) throw NoSuchControl(name_ + "." + name);
        return *typed;
    }
    // The elements of a control array, by index.
    std::vector<Control*> controlArray(const std::string& name) const;
    // Automatic layout: puts the controls in one row, the row of the first, which they follow when
    // the first's row is set later.
    void putInRow(std::initializer_list<Control*> controls);
    // The items of the menu bar (top-level menu items), in declaration order.
    std::vector<MenuItem*> menuBar() const;
    // Shows a pop-up menu at the pointer; returns after a choice (whose Click has run) or a
    // dismissal (nullptr).
    MenuItem* popupMenu(MenuItem& menu);

    // Window properties (sizes in twips).
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Places the form by code (twips); the start position becomes Manual.
    void move(int left, int top);
    void setSize(int width, int height);
    // True when the form gives its size: controls are then placed by their geometry.
    bool hasSize() const { return width_ > 0 && height_ > 0; }
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle s);
    bool controlBox() const { return controlBox_; }
    void setControlBox(bool on);
    bool minButton() const { return minButton_; }
    void setMinButton(bool on);
    bool maxButton() const { return maxButton_; }
    void setMaxButton(bool on);
    bool movable() const { return movable_; }
    void setMovable(bool on);
    bool showInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool on);
    StartPosition startPosition() const { return startPosition_; }
    void setStartPosition(StartPosition p);
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState s);
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    const std::string& icon() const { return icon_; }
    void setIcon(std::string resourceId);
    MousePointer mousePointer() const { return pointer_; }
    void setMousePointer(MousePointer p);
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    // A form shown inside another form's work area (the room that form's controls leave free),
    // filling it as a borderless child instead of as a window of its own: the main menu over the
    // background window. Its life cycle, modal showing and focus are those of any form.
    Form* embeddedIn() const { return embeddedIn_; }
    void embedIn(Form* owner) { embeddedIn_ = owner, formChanged(); }

    // Life cycle. load() raises Load once per loading; show() and showModal() load first;
    // showModal() returns when the form is hidden or unloaded. unload() raises QueryUnload and
    // Unload (either may cancel) and returns false when cancelled.
    void load();
    void show();
    void showModal();
    void hide();
    bool unload(UnloadMode mode = UnloadMode::Code);
    bool isLoaded() const { return loaded_; }
    bool isVisible() const { return visible_; }
    bool isModal() const { return modal_; }
    // Repaint request (after a modal lookup returned); hosts repaint.
    void refresh();

    std::function<void()> onLoad;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void(bool& cancel, UnloadMode mode)> onQueryUnload;
    std::function<void(bool& cancel)> onUnload;
    std::function<void()> onResize;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyCode, int shift)> onKeyUp;
    std::function<void(int& keyAscii)> onKeyPress;

    // Focus.
    Control* activeControl() const { return active_; }
    // While a Validate or a grid's LeaveCell(-1, -1) runs: the control the focus is moving to
    // (a Validate handler may skip its check for "&Cancelar"); nullptr otherwise.
    Control* focusTarget() const { return focusTarget_; }
    // The controls that stop Tab (Control::stopsTab: focusable, TabStop, no read-only box), in TabIndex order
    // (declaration order breaks ties); the option buttons of one container are one stop (the one with the
    // focus, else the chosen one, else the first), the arrows moving inside the group.
    std::vector<Control*> tabOrder() const;
    // The next (or previous) control of the tab order after `from`; with wrap, past the end
    // starts again; nullptr when none.
    Control* nextInTabOrder(const Control* from, bool backwards, bool wrap) const;
    Button* defaultButton() const;
    Button* cancelButton() const;
    // Runs the Validate of the active control (the platform's ValidateControls); false when
    // it cancelled.
    bool validateControls();
    // Whether Alt+letter goes to a control of the form (a button, label, check or option caption);
    // a host gives the menu bar only the letters no control takes.
    bool takesAccelerator(char letter) const;

    // What the user typed was saved or given up and the form cleared (a "Rehacer", a save that
    // starts a new entry): an Escape from it loses nothing and closes it without asking.
    void inputSettled();

    // Raw input, as a host or a test feeds it.
    void pressKey(int keyCode, int shift = 0);
    void releaseKey(int keyCode, int shift = 0);  // KeyUp
    // Types text, one character at a time (each a KeyDown for letters and digits, then KeyPress
    // and the character itself).
    void typeText(const std::string& text);
    // A click on a control: the focus moves there first (when it takes focus); the Click follows
    // only when the control holds the focus afterwards (a failed validation stops it).
    void clickControl(Control& control);
    void dblClickControl(Control& control);
    // The user puts the focus on a control by mouse, without clicking it.
    void requestFocus(Control& control);
    // The user closes the window with its close box.
    void userClose();

    // Synthetic keystrokes: delivered after the running handler returns (at once when none).
    // `noWrap` keeps an injected Tab on the last field of the tab order.
    void postKey(int keyCode, int shift = 0, bool noWrap = false);
    // Enter-as-Tab: when keyAscii is Enter, posts one Tab keystroke and sets it to 0. In a grid the
    // Tab goes to the next cell when the grid processes Tab (its LeaveCell checks the cell, as for
    // a Tab), else it leaves the grid; a grid keeps its Enter only for the form's default button
    // (a browse grid's row action), a memo for a new line (the key passes unchanged). The Tab goes
    // on to the next field, passing over the buttons beside the fields (a lookup's "..."), and from
    // the last field to the buttons after it; a focused button takes its Enter as a click, before any
    // key preview. The injected Tab on the last control of the tab order leaves the focus where it is.
    void enterAsTab(int& keyAscii);
    // Shift+Tab keystroke on Escape (key set to 0).
    void escapeAsBackTab(int& keyCode);
    // Runs posted keys now (hosts call it when pumping events).
    void flushPostedKeys();

    // Host side.
    void setObserver(Observer* observer) { observer_ = observer; }
    Observer* observer() const { return observer_; }
    void notifyChanged(Control& control);
    // Called by the host when the form becomes the active window: Activate, then the first
    // control of the tab order gets the focus when none has it.
    void activated();
    void deactivated();
    // State changes the host makes (Host only).
    void setShownState(bool visible, bool modal);

    // Moves the focus with the full sequence (see the top of this file).
    bool moveFocus(Control* target, bool byKeyboard);
    // The same for a move the user makes with the mouse (a click on a control, a cell, a tab): once
    // the checks of the control left let the focus go, it ends on the control clicked, where the
    // keys typed next go. A grid's LostFocus that sends the focus on to another field (the way out of
    // the grid an Enter or F12 takes) does not take them; one that keeps the focus in the grid (a
    // check that refuses, with its box) does.
    bool moveFocusByClick(Control* target);
    // Runs one user action (controls' userXxx entry points use it): keys posted meanwhile are
    // delivered when the outermost action ends.
    void runUserInput(const std::function<void()>& action);

  private:
    friend class Control;
    void adopt(std::unique_ptr<Control> control, int index, Container* parent);
    void formChanged();
    void routeKey(int keyCode, int shift, bool noWrap);
    void tabMove(bool backwards, bool noWrap);
    // moveFocus with the control a Tab goes on to when the checks of the control left took the
    // target's focus away (null: the move stops there).
    bool moveFocusOnward(Control* target, bool byKeyboard,
                         const std::function<Control*(const Control*)>& onward);
    bool runAccelerator(char letter);
    std::vector<Control*> acceleratorMatches(char letter) const;
    // Whether the character was taken by a KeyPress handler or the default button (an Escape none
    // took may close the window). Told by the call, not kept: a handler may open another window
    // and deliver characters there meanwhile.
    bool deliverChar(int keyAscii, bool defaultMayTake = false);
    // The active control was disabled or hidden: the focus moves on to the next control once
    // the running handler returns, as the platform does.
    void activeLostAbility();
    void refocusIfNeeded();
    struct Dispatch;

    Host& host_;
    std::string name_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
    Observer* observer_ = nullptr;
    Control* active_ = nullptr;
    Control* holder_ = nullptr;  // had GotFocus, no LostFocus yet
    Control* focusTarget_ = nullptr;
    // While the LostFocus of a grid left by a click runs: the control clicked (the focus goes on to no
    // other control meanwhile but the grid itself).
    Control* clicked_ = nullptr;
    Control* clickLeft_ = nullptr;
    bool clickHolds_ = false;
    Button* default_ = nullptr;
    Button* cancel_ = nullptr;
    bool validating_ = false;
    bool refocusPending_ = false;
    int dispatchDepth_ = 0;
    struct PostedKey {
        int keyCode, shift;
        bool noWrap;
        bool enter = false;  // an Enter turned into Tab: it moves on to a field (nextForEnter)
    };
    // The control an Enter turned into Tab goes on to: the next in the tab order, passing over the
    // buttons beside the fields (a lookup's "...", "Cot."); a bar of buttons is reached.
    Control* nextForEnter(const Control* from, bool wrap) const;
    bool besideAField(const Control& button) const;
    bool enterMove_ = false;  // the Tab being routed is an Enter's
    std::deque<PostedKey> posted_;

    std::string caption_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    BorderStyle borderStyle_ = BorderStyle::Sizable;
    bool controlBox_ = true, minButton_ = true, maxButton_ = true, movable_ = true, showInTaskbar_ = true;
    StartPosition startPosition_ = StartPosition::CenterOwner;
    WindowState windowState_ = WindowState::Normal;
    Color backColor_ = colors::ButtonFace;
    std::string icon_;
    MousePointer pointer_ = MousePointer::Default;
    bool keyPreview_ = false;
    Form* embeddedIn_ = nullptr;
    bool loaded_ = false, visible_ = false, modal_ = false;

    friend class Button;
};

}  // namespace ui
