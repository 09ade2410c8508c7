#include "platform/ui/Form.h"

#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Host.h"

#include <algorithm>
#include <cctype>
#include <tuple>
#include <unordered_set>
#include <utility>

namespace ui {

namespace {

// The form whose activation is running (see Form::activated).
thread_local const Form* formaActivandose = nullptr;
// The form whose key handlers run for an Enter or an Escape: the field they move the focus to is
// reached by the keyboard (see Form::routeKey).
thread_local const Form* formaMoviendoConTecla = nullptr;

// While the LostFocus of a control the keyboard leaves runs: the control the keyboard brings the focus
// to. A LostFocus that sends the focus there too (a UEN box on to its account code) leaves it reached as
// the Tab reaches it, its text selected.
thread_local const Control* llegadaPorTeclado = nullptr;

// The form whose handlers run for an Enter: a Tab they post (a form turning Enter into Tab itself) is
// the Enter's, and goes on as Enter does (nextForEnter).
thread_local const Form* formaConEnter = nullptr;

// Marks a form as the one whose focus moves count as the keyboard's while it lives.
class PorTeclado {
  public:
    PorTeclado(const Form*& marca, const Form* forma) : marca_(marca), anterior_(marca) { marca_ = forma; }
    ~PorTeclado() { marca_ = anterior_; }
    PorTeclado(const PorTeclado&) = delete;
    PorTeclado& operator=(const PorTeclado&) = delete;

  private:
    const Form*& marca_;
    const Form* anterior_;
};

// The windows the user typed into since they were loaded: an Escape that would close one of them with
// no close handler of its own asks first when the window saves what was typed (guardaLoTecleado), so
// that typed input is never dropped by a stray key.
thread_local std::unordered_set<const Form*> formasTecleadas;

// What an Escape asks before it discards what the user typed in a window that does not ask itself.
constexpr const char* kDescartarEscape = "Está seguro que desea descartar las modificaciones..?";

// Whether a window keeps what is typed into it: one of its buttons saves or accepts it ("&Grabar",
// "&Aceptar", ...). What is typed into a query or a list without one only chooses what it shows, and an
// Escape closes it without asking.
bool guardaLoTecleado(const Form& f) {
    for (const Control* c : f.controls()) {
        if (c->kind() != Kind::Button) continue;
        std::string t;
        for (char ch : static_cast<const Button*>(c)->caption())
            if (ch != '&' && ch != ' ') t += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (t == "grabar" || t == "guardar" || t == "aceptar" || t == "confirmar") return true;
    }
    return false;
}

// Guard against a handler that keeps posting keys forever.
constexpr int MaxPostedKeysPerFlush = 10000;

int asciiFor(int keyCode, int shift) {
    if ((shift & (shiftmask::Ctrl | shiftmask::Alt)) != 0) return 0;
    switch (keyCode) {
        case keys::Return:
            return 13;
        case keys::Escape:
            return 27;
        case keys::Back:
            return 8;
        case keys::Space:
            return 32;
        default:
            break;
    }
    if (keyCode >= keys::A && keyCode <= keys::Z) return (shift & shiftmask::Shift) ? keyCode : keyCode + 32;
    if (keyCode >= keys::D0 && keyCode <= keys::D9) return keyCode;
    return 0;
}

// A memo keeps its Enter for a new line; a grid keeps it for the default button, which a browse
// grid makes of its row's action (Modificar, Seleccionar): any other grid moves on as Tab does.
bool keepsEnter(const Form& form, const Control* c) {
    return c && (c->kind() == Kind::Memo || (c->kind() == Kind::Grid && form.defaultButton()));
}

// The control a form's first activation gives the focus to: the first of the tab order, or a read-only
// box before it (Tab and Enter pass such a box by, the first focus still goes there, as it always did).
Control* firstFocus(const std::vector<Control*>& controls, const std::vector<Control*>& order) {
    Control* lowest = nullptr;
    for (Control* c : controls)
        if (c->tabStop() && c->canTakeFocus() && (!lowest || c->tabIndex() < lowest->tabIndex())) lowest = c;
    if (lowest && !lowest->stopsTab() && (order.empty() || lowest->tabIndex() <= order.front()->tabIndex()))
        return lowest;
    return order.empty() ? nullptr : order.front();
}

// Option buttons of one container are one group: one Tab stop, the arrows move inside it.
bool sameGroup(const Control* a, const Control* b) {
    return a->kind() == Kind::Option && b->kind() == Kind::Option && a->parent() == b->parent();
}

}  // namespace

// Runs one unit of input; keys posted meanwhile are delivered when the outermost unit ends.
struct Form::Dispatch {
    template <class F>
    static void run(Form& form, F&& body) {
        ++form.dispatchDepth_;
        try {
            body();
        } catch (...) {
            --form.dispatchDepth_;
            throw;
        }
        --form.dispatchDepth_;
        if (form.dispatchDepth_ == 0) {
            form.refocusIfNeeded();
            form.flushPostedKeys();
        }
    }
};

Form::Form(Host& host, std::string name) : host_(host), name_(std::move(name)) {
    host_.attach(*this);
}

Form::~Form() {
    formasTecleadas.erase(this);
    host_.formDestroyed(*this);
    if (visible_) host_.hideForm(*this);
    host_.detach(*this);
}

void Form::adopt(std::unique_ptr<Control> control, int index, Container* parent) {
    Control* c = control.get();
    c->index_ = index;
    c->order_ = static_cast<int>(order_.size());
    c->tabIndex_ = c->order_;
    c->layoutRow_ = c->order_;
    owned_.push_back(std::move(control));
    order_.push_back(c);
    if (parent) c->setParent(parent);
}

Control* Form::findControl(const std::string& name, int index) const {
    for (Control* c : order_)
        if (c->name() == name && c->index() == index) return c;
    return nullptr;
}

std::vector<Control*> Form::controlArray(const std::string& name) const {
    std::vector<Control*> out;
    for (Control* c : order_)
        if (c->name() == name && c->index() >= 0) out.push_back(c);
    std::sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->index() < b->index(); });
    return out;
}

std::vector<MenuItem*> Form::menuBar() const {
    std::vector<MenuItem*> out;
    for (Control* c : order_)
        if (c->kind() == Kind::Menu && !static_cast<MenuItem*>(c)->parentItem())
            out.push_back(static_cast<MenuItem*>(c));
    return out;
}

void Form::putInRow(std::initializer_list<Control*> controls) {
    if (controls.size() == 0) return;
    // The row is its first control's, wherever the form puts that one later.
    const Control* first = *controls.begin();
    while (first->rowLeader_) first = first->rowLeader_;
    for (Control* c : controls) {
        if (c == first) continue;
        c->layoutRow_ = first->layoutRow_;
        c->rowLeader_ = first;
        c->changed();
    }
}

MenuItem* Form::popupMenu(MenuItem& menu) {
    struct Emergente {
        MenuItem& menu;
        bool antes;
        ~Emergente() { menu.poppingUp_ = antes; }
    } emergente{menu, menu.poppingUp_};
    menu.poppingUp_ = true;
    return host_.popupMenu(*this, menu);
}

void Form::notifyChanged(Control& control) {
    if (observer_) observer_->controlChanged(control);
}

void Form::formChanged() {
    if (observer_) observer_->formChanged(*this);
}

void Form::setCaption(std::string caption) {
    caption_ = std::move(caption);
    formChanged();
}

void Form::move(int left, int top) {
    left_ = left;
    top_ = top;
    startPosition_ = StartPosition::Manual;  // placed by code (CentrarFormulario and the like)
    formChanged();
}

void Form::setSize(int width, int height) {
    width_ = width;
    height_ = height;
    formChanged();
    if (loaded_ && onResize) onResize();
}

void Form::setBorderStyle(BorderStyle s) {
    borderStyle_ = s, formChanged();
}
void Form::setControlBox(bool on) {
    controlBox_ = on, formChanged();
}
void Form::setMinButton(bool on) {
    minButton_ = on, formChanged();
}
void Form::setMaxButton(bool on) {
    maxButton_ = on, formChanged();
}
void Form::setMovable(bool on) {
    movable_ = on, formChanged();
}
void Form::setShowInTaskbar(bool on) {
    showInTaskbar_ = on, formChanged();
}
void Form::setStartPosition(StartPosition p) {
    startPosition_ = p, formChanged();
}
void Form::setWindowState(WindowState s) {
    windowState_ = s, formChanged();
}
void Form::setBackColor(Color c) {
    backColor_ = c, formChanged();
}
void Form::setIcon(std::string resourceId) {
    icon_ = std::move(resourceId), formChanged();
}
void Form::setMousePointer(MousePointer p) {
    pointer_ = p, formChanged();
}

void Form::setShownState(bool visible, bool modal) {
    visible_ = visible;
    modal_ = visible && modal;
    formChanged();
}

// ---- Life cycle ----------------------------------------------------------------------------

void Form::load() {
    if (loaded_) return;
    loaded_ = true;
    Dispatch::run(*this, [&] {
        if (onLoad) onLoad();
    });
}

void Form::show() {
    host_.showForm(*this, false);
}
void Form::showModal() {
    host_.showForm(*this, true);
}
void Form::hide() {
    host_.hideForm(*this);
}

bool Form::unload(UnloadMode mode) {
    if (!loaded_) return true;
    bool cancel = false;
    if (onQueryUnload) onQueryUnload(cancel, mode);
    if (cancel) return false;
    if (onUnload) onUnload(cancel);
    if (cancel) return false;
    loaded_ = false;  // before hiding: the host ends the program when its last form goes
    formasTecleadas.erase(this);
    if (visible_) host_.hideForm(*this);
    active_ = holder_ = nullptr;
    posted_.clear();
    formChanged();
    return true;
}

void Form::refresh() {
    formChanged();
}

// The values a window proposes as it opens are typed over: a focus its Activate places (the field it
// proposes a value in) lands as a Tab does, the box's text selected, so that typing "2" over a proposed
// "1" leaves "2". Other focus moves by code keep the caret.
void Form::activated() {
    Dispatch::run(*this, [&] {
        if (onActivate) {
            const PorTeclado activandose(formaActivandose, this);
            onActivate();
        }
        if (!active_ && visible_) {
            if (Control* first = firstFocus(order_, tabOrder())) moveFocus(first, false);
        }
    });
}

void Form::deactivated() {
    if (onDeactivate) onDeactivate();
}

// ---- Focus ---------------------------------------------------------------------------------

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> out;
    for (Control* c : order_)
        if (c->stopsTab()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    // An option group is one stop: the option with the focus, else the chosen one, else its first.
    auto stopOf = [&](const Control* option) {
        const Control* stop = nullptr;
        for (const Control* c : out) {
            if (!sameGroup(c, option)) continue;
            if (c == active_) return c;
            if (!stop || (static_cast<const OptionButton*>(c)->value() &&
                          !static_cast<const OptionButton*>(stop)->value()))
                stop = c;
        }
        return stop;
    };
    std::vector<Control*> stops;
    for (Control* c : out)
        if (c->kind() != Kind::Option || stopOf(c) == c) stops.push_back(c);
    return stops;
}

Control* Form::nextInTabOrder(const Control* from, bool backwards, bool wrap) const {
    std::vector<Control*> order = tabOrder();
    if (order.empty()) return nullptr;
    if (!from) return backwards ? order.back() : order.front();
    auto key = [](const Control* c) { return std::make_tuple(c->tabIndex(), c->order_); };
    if (!backwards) {
        for (Control* c : order)
            if (key(c) > key(from)) return c;
        return wrap && order.front() != from ? order.front() : nullptr;
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (key(*it) < key(from)) return *it;
    return wrap && order.back() != from ? order.back() : nullptr;
}

Button* Form::defaultButton() const {
    return default_ && default_->isEffectivelyEnabled() && default_->isEffectivelyVisible() ? default_
                                                                                            : nullptr;
}

Button* Form::cancelButton() const {
    return cancel_ && cancel_->isEffectivelyEnabled() && cancel_->isEffectivelyVisible() ? cancel_ : nullptr;
}

bool Form::validateControls() {
    if (active_) active_->inputEnds();
    if (!active_ || !active_->onValidate) return true;
    bool cancel = false;
    active_->onValidate(cancel);
    return !cancel;
}

void Form::activeLostAbility() {
    if (!active_ || active_->canTakeFocus()) return;
    refocusPending_ = true;
    if (dispatchDepth_ == 0) refocusIfNeeded();
}

void Form::refocusIfNeeded() {
    if (!refocusPending_) return;
    refocusPending_ = false;
    if (!active_ || active_->canTakeFocus() || !visible_) return;
    Dispatch::run(*this, [&] {
        if (Control* next = nextInTabOrder(active_, false, true)) moveFocus(next, false);
    });
}

bool Form::moveFocus(Control* target, bool byKeyboard) {
    return moveFocusOnward(target, byKeyboard, nullptr);
}

bool Form::moveFocusByClick(Control* target) {
    Control* const left = holder_;
    if (!target || !left || left == target || left->kind() != Kind::Grid) return moveFocus(target, false);
    Control* const clicked = std::exchange(clicked_, target);
    Control* const clickLeft = std::exchange(clickLeft_, left);
    try {
        moveFocus(target, false);
    } catch (...) {
        clicked_ = clicked, clickLeft_ = clickLeft;
        throw;
    }
    clicked_ = clicked, clickLeft_ = clickLeft;
    return active_ == target;
}

bool Form::moveFocusOnward(Control* target, bool byKeyboard,
                           const std::function<Control*(const Control*)>& onward) {
    if (!target || &target->form() != this || !target->canTakeFocus()) return false;
    // A grid left by a click sends the focus on from its LostFocus: the click's control keeps it.
    if (clickHolds_ && target != clicked_ && target != clickLeft_) return false;
    if (formaActivandose == this || formaMoviendoConTecla == this || target == llegadaPorTeclado)
        byKeyboard = true;
    if (target == active_ && holder_ == target) return true;
    Control* previous = active_;
    if (previous && previous == holder_ && previous != target) previous->inputEnds();
    // Validate only on a control that really had the focus (not on the target of a bounce).
    if (previous && previous == holder_ && previous != target && previous->onValidate &&
        target->causesValidation() && !validating_ && previous->canTakeFocus()) {
        validating_ = true;
        focusTarget_ = target;
        bool cancel = false;
        try {
            previous->onValidate(cancel);
        } catch (...) {
            validating_ = false;
            focusTarget_ = nullptr;
            throw;
        }
        validating_ = false;
        focusTarget_ = nullptr;
        if (cancel) return false;
    }
    if (previous && previous == holder_ && previous != target) {
        focusTarget_ = target;
        bool allowed = false;
        try {
            allowed = previous->allowFocusLeave();
        } catch (...) {
            focusTarget_ = nullptr;
            throw;
        }
        focusTarget_ = nullptr;
        if (!allowed) return false;
    }
    // The checks above may have disabled or hidden the target (a field's Validate locks the next
    // box): a Tab then lands on the next box that can still take the focus, as users expect.
    for (size_t guard = order_.size(); !target->canTakeFocus(); --guard) {
        Control* next = onward && guard > 0 ? onward(target) : nullptr;
        if (!next || next == previous) return false;
        target = next;
    }
    active_ = target;
    if (observer_) observer_->focusChanged(*this);
    if (holder_ && holder_ != target) {
        Control* left = holder_;
        holder_ = nullptr;
        left->focusLeft();
        if (left->onLostFocus) {
            const bool holds =
                std::exchange(clickHolds_, clickHolds_ || (left == clickLeft_ && target == clicked_));
            const Control* const llegada =
                std::exchange(llegadaPorTeclado, byKeyboard ? target : llegadaPorTeclado);
            try {
                left->onLostFocus();
            } catch (...) {
                clickHolds_ = holds;
                llegadaPorTeclado = llegada;
                throw;
            }
            clickHolds_ = holds;
            llegadaPorTeclado = llegada;
        }
    }
    // GotFocus only when the target still holds the focus after the LostFocus above.
    if (active_ == target && holder_ != target) {
        holder_ = target;
        target->focusArrived(byKeyboard);
        if (target->onGotFocus) target->onGotFocus();
    }
    return active_ == target;
}

// ---- Keys ----------------------------------------------------------------------------------

void Form::inputSettled() {
    formasTecleadas.erase(this);
}

void Form::pressKey(int keyCode, int shift) {
    Dispatch::run(*this, [&] { routeKey(keyCode, shift, false); });
}

void Form::releaseKey(int keyCode, int shift) {
    Dispatch::run(*this, [&] {
        if (keyPreview_ && onKeyUp) onKeyUp(keyCode, shift);
        if (keyCode == 0) return;
        if (active_ && active_->onKeyUp) active_->onKeyUp(keyCode, shift);
    });
}

// An Escape that nothing took closes the window as its close box does (QueryUnload asks where input
// is unsaved): the cancel button, a handler that zeroed it or moved the focus (a step back), a key it
// posted, a grid's edit it cancelled all take it. So a view, a lookup or a query closes on Escape
// without each form naming its close button, and a form that steps back on Escape still closes from
// its first field, where there is nowhere to step back to. The main menu, inside the background
// window, never closes this way.
void Form::routeKey(int keyCode, int shift, bool noWrap) {
    const bool plain = (shift & (shiftmask::Ctrl | shiftmask::Alt)) == 0;
    const bool cierra = keyCode == keys::Escape && plain && !cancelButton() && modal_ && !embeddedIn_;
    Control* const antes = active_;
    const std::size_t pendientes = posted_.size();
    // The routing proper; true when something took the key.
    const auto rutear = [&]() -> bool {
        Control* c = active_;
        if (keyCode == keys::Return && plain && c && c->kind() == Kind::Button && c->isEffectivelyEnabled()) {
            // Enter on a focused button presses it, as a click and its accelerator do, also where the
            // form turns Enter into Tab between its fields.
            static_cast<Button*>(c)->doClick();
            return true;
        }
        if (keyCode == keys::Escape && plain) {
            if (Button* x = cancelButton()) {
                x->doClick();
                return true;
            }
        }
        if (keyCode == keys::Tab && !(c && c->kind() == Kind::Grid && static_cast<Grid*>(c)->processTab())) {
            tabMove((shift & shiftmask::Shift) != 0, noWrap);
            return true;
        }
        {
            // A field an Enter or an Escape handler moves to is reached as a Tab reaches it: its text
            // selected, so that typing replaces the value it holds ("0" in an account box).
            const bool mueve = plain && (keyCode == keys::Return || keyCode == keys::Escape);
            const PorTeclado conTecla(formaMoviendoConTecla, mueve ? this : formaMoviendoConTecla);
            if (keyPreview_ && onKeyDown) {
                onKeyDown(keyCode, shift);
                if (keyCode == 0) return true;
            }
            c = active_;
            if (c && c->onKeyDown) {
                c->onKeyDown(keyCode, shift);
                if (keyCode == 0) return true;
            }
        }
        // A key handler that moved the focus on Enter took it: its line break goes into no box the
        // user did not type in (a memo after the field Enter left).
        if (keyCode == keys::Return && active_ != antes) return true;
        bool letterOrDigit =
            (keyCode >= keys::A && keyCode <= keys::Z) || (keyCode >= keys::D0 && keyCode <= keys::D9);
        if ((shift & shiftmask::Alt) && letterOrDigit && runAccelerator(static_cast<char>(keyCode)))
            return true;
        c = active_;
        // What the control did with the key does not stop the character (a grid's Enter commits its
        // edit and still goes on as the form's Enter-as-Tab).
        const bool usada = c && c->isEffectivelyEnabled() && c->handleKeyDown(keyCode, shift);
        if (int ascii = asciiFor(keyCode, shift)) {
            const bool tomado = deliverChar(ascii, keyCode == keys::Return && plain);
            return usada || tomado;
        }
        return usada;
    };
    const PorTeclado conEnter(formaConEnter, keyCode == keys::Return && plain ? this : formaConEnter);
    const bool tomada = rutear();
    if (!cierra || tomada || active_ != antes || posted_.size() != pendientes || !loaded_ || !visible_)
        return;
    // A window that asks in its own close handler asks there; one that does not, and holds what the
    // user typed to be saved, asks here (No by default), as the close box of an entry form does.
    if (!onQueryUnload && formasTecleadas.count(this) && guardaLoTecleado(*this) &&
        host_.msgBox(kDescartarEscape, msg::YesNo | msg::Question | msg::DefaultButton2, caption_) !=
            MsgResult::Yes)
        return;
    unload(UnloadMode::ControlMenu);
}

bool Form::deliverChar(int keyAscii, bool defaultMayTake) {
    if (keyPreview_ && onKeyPress) {
        onKeyPress(keyAscii);
        if (keyAscii == 0) return true;
    }
    Control* c = active_;
    if (c && c->onKeyPress) {
        c->onKeyPress(keyAscii);
        if (keyAscii == 0) return true;
    }
    c = active_;
    // The default button takes the Enter the handlers left, unless a memo keeps it for a new line.
    if (defaultMayTake && keyAscii == keys::Return && !(c && c->kind() == Kind::Memo)) {
        if (Button* d = defaultButton()) {
            d->doClick();
            return true;
        }
    }
    if (c && c->isEffectivelyEnabled()) {
        // A character a field takes is input the user may not want to lose (Enter, Tab and Escape
        // are moves, not input).
        if (c->kind() != Kind::Button && keyAscii != keys::Return && keyAscii != keys::Tab &&
            keyAscii != keys::Escape)
            formasTecleadas.insert(this);
        c->handleChar(keyAscii);
    }
    return false;
}

void Form::typeText(const std::string& text) {
    for (char32_t cp : toU32(text)) {
        Dispatch::run(*this, [&] {
            if (cp < 128 && std::isalnum(static_cast<int>(cp))) {
                int upper = std::toupper(static_cast<int>(cp));
                routeKey(upper, std::isupper(static_cast<int>(cp)) ? shiftmask::Shift : 0, false);
            } else if (cp == U' ') {
                routeKey(keys::Space, 0, false);
            } else {
                deliverChar(static_cast<int>(cp));
            }
        });
    }
}

void Form::tabMove(bool backwards, bool noWrap) {
    const bool enter = std::exchange(enterMove_, false) && !backwards;
    const auto siguiente = [&](const Control* c) {
        return enter ? nextForEnter(c, !noWrap) : nextInTabOrder(c, backwards, !noWrap);
    };
    Control* next = siguiente(active_);
    if (next && next != active_) moveFocusOnward(next, true, siguiente);
}

// A button beside a field (a lookup's "...", "Cot."), not one of a bar of buttons: it shares its row
// with a field, or, placed by twips, stands level with one in its container.
bool Form::besideAField(const Control& button) const {
    const auto esCampo = [&](const Control* c) {
        return c != &button && c->kind() != Kind::Button && c->kind() != Kind::Label && c->visible() &&
               isFocusKind(c->kind());
    };
    const Geometry& g = button.geometry();
    for (const Control* c : order_) {
        if (!esCampo(c) || c->parent() != button.parent()) continue;
        if (!g.set && !c->geometry().set && c->layoutRow() == button.layoutRow()) return true;
        const int medio = g.top + g.height / 2;
        if (g.set && c->geometry().set && medio >= c->geometry().top &&
            medio < c->geometry().top + c->geometry().height)
            return true;
    }
    return false;
}

Control* Form::nextForEnter(const Control* from, bool wrap) const {
    Control* c = nextInTabOrder(from, false, wrap);
    for (std::size_t guard = order_.size(); c && c->kind() == Kind::Button && besideAField(*c) && guard > 0;
         --guard) {
        Control* after = nextInTabOrder(c, false, wrap);
        if (!after || after == c || after == from) break;
        c = after;
    }
    return c;
}

std::vector<Control*> Form::acceleratorMatches(char letter) const {
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    std::vector<Control*> matches;
    for (Control* c : order_) {
        if (!c->isShown() || !c->isEffectivelyEnabled()) continue;
        std::string caption;
        switch (c->kind()) {
            case Kind::Button:
                caption = static_cast<Button*>(c)->caption();
                break;
            case Kind::Check:
                caption = static_cast<CheckBox*>(c)->caption();
                break;
            case Kind::Option:
                caption = static_cast<OptionButton*>(c)->caption();
                break;
            case Kind::Label:
                caption = static_cast<Label*>(c)->caption();
                break;
            default:
                continue;
        }
        if (accelerator(caption) == letter) matches.push_back(c);
    }
    return matches;
}

bool Form::takesAccelerator(char letter) const {
    return !acceleratorMatches(letter).empty();
}

bool Form::runAccelerator(char letter) {
    std::vector<Control*> matches = acceleratorMatches(letter);
    if (matches.empty()) return false;
    // Searched as a Tab goes, from the control after the focus round to it: one letter that several
    // captions share takes the focus to the next of them at each press.
    const auto key = [](const Control* c) { return std::make_tuple(c->tabIndex(), c->order_); };
    std::stable_sort(matches.begin(), matches.end(), [&](Control* a, Control* b) { return key(a) < key(b); });
    Control* c = matches.front();
    if (active_) {
        for (Control* m : matches) {
            if (key(m) > key(active_)) {
                c = m;
                break;
            }
        }
    }
    // A label's accelerator goes to the next control in tab order after it.
    if (c->kind() == Kind::Label) {
        if (Control* next = nextInTabOrder(c, false, false)) moveFocus(next, true);
        return true;
    }
    if (!moveFocus(c, true) || active_ != c) return true;
    // Only a letter no other caption has presses its control (a button's click, a check's or option's
    // choice); a shared one only moves there, so that a press never runs what the user did not pick.
    if (matches.size() == 1) c->handleClick();
    return true;
}

void Form::postKey(int keyCode, int shift, bool noWrap) {
    posted_.push_back({keyCode, shift, noWrap, keyCode == keys::Tab && shift == 0 && formaConEnter == this});
    if (dispatchDepth_ == 0) flushPostedKeys();
}

void Form::flushPostedKeys() {
    for (int n = 0; !posted_.empty() && n < MaxPostedKeysPerFlush; ++n) {
        PostedKey k = posted_.front();
        posted_.pop_front();
        ++dispatchDepth_;
        enterMove_ = k.enter;
        try {
            routeKey(k.keyCode, k.shift, k.noWrap);
        } catch (...) {
            enterMove_ = false;
            --dispatchDepth_;
            throw;
        }
        enterMove_ = false;
        --dispatchDepth_;
    }
}

void Form::enterAsTab(int& keyAscii) {
    if (keyAscii != keys::Return || keepsEnter(*this, active_)) return;
    keyAscii = 0;
    posted_.push_back({keys::Tab, 0, true, true});
    if (dispatchDepth_ == 0) flushPostedKeys();
}

void Form::escapeAsBackTab(int& keyCode) {
    if (keyCode != keys::Escape) return;
    keyCode = 0;
    postKey(keys::Tab, shiftmask::Shift, false);
}

// ---- Mouse ---------------------------------------------------------------------------------

void Form::clickControl(Control& control) {
    Dispatch::run(*this, [&] {
        if (control.kind() == Kind::Menu) {
            static_cast<MenuItem&>(control).choose();
            return;
        }
        if (!control.isEffectivelyEnabled() || !control.isEffectivelyVisible()) return;
        if (isFocusKind(control.kind())) {
            if (!moveFocusByClick(&control) || active_ != &control) return;
        }
        control.handleClick();
    });
}

void Form::dblClickControl(Control& control) {
    Dispatch::run(*this, [&] {
        if (!control.isEffectivelyEnabled() || !control.isEffectivelyVisible()) return;
        if (control.onDblClick) control.onDblClick();
    });
}

void Form::requestFocus(Control& control) {
    Dispatch::run(*this, [&] { moveFocusByClick(&control); });
}

void Form::runUserInput(const std::function<void()>& action) {
    Dispatch::run(*this, action);
}

void Form::userClose() {
    Dispatch::run(*this, [&] { unload(UnloadMode::ControlMenu); });
}

}  // namespace ui
