/*
 * Implements the shared state and behaviour of a form's controls: frames, tab pages, buttons,
 * check boxes, option groups, timers, status bar panels, ranges and menu items. Setters store the
 * new state and then call changed(), which bumps a revision counter and notifies the form, so a
 * host can mirror the model. Where a change also raises an event, the handler runs last and reads
 * the new state. User actions reach the same setters through the handle and user methods, so
 * clicks, keys and program code follow one path. The form keeps what controls share, such as the
 * focus, the default and cancel buttons and the host.
 */
#include "platform/ui/Control.h"

#include "platform/ui/Form.h"
#include "platform/ui/Host.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace ui {

// canTakeFocus asks this first, so a kind missing from the list can never hold the focus, whatever
// its enabled and visible flags say. A new kind counts as not focusable until it is added here.
bool isFocusKind(Kind kind) {
    switch (kind) {
        case Kind::Text:
        case Kind::Integer:
        case Kind::Decimal:
        case Kind::Date:
        case Kind::Mask:
        case Kind::Memo:
        case Kind::Currency:
        case Kind::TabControl:
        case Kind::Button:
        case Kind::Check:
        case Kind::Option:
        case Kind::Combo:
        case Kind::List:
        case Kind::FileList:
        case Kind::DirList:
        case Kind::DriveList:
        case Kind::TreeView:
        case Kind::Grid:
        case Kind::Slider:
            return true;
        default:
            return false;
    }
}

// The constructor copies this name into className_, and setClassName can replace it for one
// control. There is no default case, so compiler warnings about unhandled enum values can point
// out a new kind without a name.
const char* defaultClassName(Kind kind) {
    switch (kind) {
        case Kind::Text:
            return "fpText";
        case Kind::Integer:
            return "fpLongInteger";
        case Kind::Decimal:
            return "fpDoubleSingle";
        case Kind::Date:
            return "fpDateTime";
        case Kind::Mask:
            return "fpMask";
        case Kind::Memo:
            return "fpMemo";
        case Kind::Currency:
            return "fpCurrency";
        case Kind::Label:
            return "Label";
        case Kind::Image:
            return "Image";
        case Kind::Line:
            return "Line";
        case Kind::Frame:
            return "SSFrame";
        case Kind::Panel:
            return "SSPanel";
        case Kind::TabControl:
            return "SSTab";
        case Kind::TabPage:
            return "TabPage";
        case Kind::Button:
            return "SSCommand";
        case Kind::Check:
            return "SSCheck";
        case Kind::Option:
            return "SSOption";
        case Kind::Combo:
            return "ComboBox";
        case Kind::List:
            return "ListBox";
        case Kind::FileList:
            return "FileListBox";
        case Kind::DirList:
            return "DirListBox";
        case Kind::DriveList:
            return "DriveListBox";
        case Kind::TreeView:
            return "TreeView";
        case Kind::Grid:
            return "vaSpread";
        case Kind::Timer:
            return "Timer";
        case Kind::StatusBar:
            return "StatusBar";
        case Kind::Progress:
            return "ProgressBar";
        case Kind::Slider:
            return "Slider";
        case Kind::Menu:
            return "Menu";
    }
    return "";
}

char accelerator(const std::string& caption) {
    // Testing i + 1 < size() instead of i < size() - 1 keeps an empty caption from wrapping the
    // unsigned size, and means a '&' at the very end marks nothing. In "A&&B&Cd" the pair at 1 and
    // 2 is skipped whole, then the '&' at 4 gives 'C'.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        // toupper is undefined for negative values, which a plain char holding an accented letter
        // may have, hence the cast to unsigned char.
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

// Reads marks by the same pairing as accelerator(): "R&&D &x" becomes "R&D x". A lone '&' at the
// end is dropped.
std::string stripAccelerator(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            out += caption[i + 1];  // "&&" keeps one ampersand; "&x" keeps x
            ++i;
        } else if (caption[i] != '&') {
            out += caption[i];
        }
    }
    return out;
}

// ---- Control -------------------------------------------------------------------------------

Control::Control(Form& form, std::string name, Kind kind)
    : form_(form), name_(std::move(name)), kind_(kind), className_(defaultClassName(kind)) {
    // Kinds not listed keep the white background the member starts with.
    if (kind == Kind::Label || kind == Kind::Frame || kind == Kind::Panel || kind == Kind::Button ||
        kind == Kind::Check || kind == Kind::Option || kind == Kind::TabControl || kind == Kind::TabPage)
        backColor_ = colors::ButtonFace;
}

// The revision goes up before the form hears of it, so whoever compares revisions during the
// notification already sees a new number.
void Control::changed() {
    ++revision_;
    form_.notifyChanged(*this);
}

// Keeps parent_ and the container's children_ in step; change neither alone. The control joins at
// the end of the new list, while setting the same parent again keeps its place. Null detaches it.
// The chain of parents must never form a loop, because the methods that climb it stop only at
// null.
void Control::setParent(Container* parent) {
    if (parent_ == parent) return;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    changed();
}

// The flag is stored before the host and the form are called, so both read the new state. The form
// is asked about its active control rather than this one, since disabling a container also affects
// a focused control deep inside it.
void Control::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    changed();
    // The cast relies on Kind::Timer being given to Timer objects only.
    if (kind_ == Kind::Timer) form_.host().timerChanged(static_cast<Timer&>(*this));
    if (!on) form_.activeLostAbility();
}

void Control::setVisible(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    changed();
    if (!on) form_.activeLostAbility();
}

bool Control::isEffectivelyEnabled() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return true;
}

bool Control::isEffectivelyVisible() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

// With nested tab controls each page on the way up must be the current one of its own tab control.
// Pages that setTabs removed are hidden, so the first test already answers false for their
// contents.
bool Control::isShown() const {
    if (!isEffectivelyVisible()) return false;
    for (const Control* c = this; c; c = c->parent_) {
        if (c->kind_ == Kind::TabPage) {
            auto* page = static_cast<const TabPage*>(c);
            if (&page->owner().page(page->owner().tab()) != page) return false;
        }
    }
    return true;
}

void Control::setTabIndex(int index) {
    tabIndex_ = index;
    changed();
}

void Control::setTabStop(bool on) {
    tabStop_ = on;
    changed();
}

void Control::setFocusStop(bool on) {
    focusStop_ = on;
    changed();
}

void Control::setToolTipText(std::string text) {
    toolTip_ = std::move(text);
    changed();
}

void Control::setBackColor(Color color) {
    if (backColor_ == color) return;
    backColor_ = color;
    changed();
}

void Control::setForeColor(Color color) {
    if (foreColor_ == color) return;
    foreColor_ = color;
    changed();
}

void Control::setFont(const Font& font) {
    if (font_ == font) return;
    font_ = font;
    changed();
}

// Works on a copy and goes through setFont, so setting the weight it already has notifies nobody.
void Control::setFontBold(bool bold) {
    Font f = font_;
    f.bold = bold;
    setFont(f);
}

void Control::setGeometry(int left, int top, int width, int height) {
    geometry_ = {left, top, width, height, true};
    changed();
}

void Control::move(int left, int top) {
    setGeometry(left, top, geometry_.width, geometry_.height);
}

void Control::resize(int width, int height) {
    setGeometry(geometry_.left, geometry_.top, width, height);
}

// layoutRow() answers with the leader's row while a leader is set, so without clearing it the new
// number would have no effect.
void Control::setLayoutRow(int row) {
    layoutRow_ = row;
    rowLeader_ = nullptr;
    changed();
}

// Only the grid's address is kept, so the grid must live as long as anything reads underGrid().
void Control::setUnderColumn(const Control& grid, int col) {
    underGrid_ = &grid;
    underColumn_ = col;
    changed();
}

// A negative width becomes 0, which means the width comes from the content.
void Control::setWidthChars(int chars) {
    widthChars_ = std::max(0, chars);
    changed();
}

bool Control::hasFocus() const {
    return form_.activeControl() == this;
}

bool Control::canTakeFocus() const {
    return isFocusKind(kind_) && isEffectivelyEnabled() && isEffectivelyVisible();
}

bool Control::setFocus() {
    return form_.moveFocus(this, false);
}

bool Control::handleKeyDown(int, int) {
    return false;
}
void Control::handleChar(int) {}
// Controls whose Click follows a value, such as CheckBox and OptionButton, override this and let
// setValue raise the event; calling both would raise it twice.
void Control::handleClick() {
    if (onClick) onClick();
}
void Control::focusArrived(bool) {}

// ---- Containers ----------------------------------------------------------------------------

Container::Container(Form& form, std::string name, Kind kind) : Control(form, std::move(name), kind) {}

void Container::setCaption(std::string caption) {
    caption_ = std::move(caption);
    changed();
}

Frame::Frame(Form& form, std::string name) : Container(form, std::move(name), Kind::Frame) {}

void Frame::userMouseMove(int x, int y) {
    form().runUserInput([&] {
        if (onMouseMove) onMouseMove(x, y);
    });
}

Panel::Panel(Form& form, std::string name) : Container(form, std::move(name), Kind::Panel) {}

void Panel::setAlignment(Alignment a) {
    alignment_ = a;
    changed();
}

TabPage::TabPage(Form& form, std::string name, TabControl& owner)
    : Container(form, std::move(name), Kind::TabPage), owner_(owner) {}

TabControl::TabControl(Form& form, std::string name, int tabs)
    : Container(form, std::move(name), Kind::TabControl) {
    setTabs(tabs);
}

// At least one page remains, so page(tab()) is valid from construction on. Going from 1 to 3 adds
// pages named with the suffixes ".1" and ".2". A shrink takes pages off the end, and growing again
// creates new pages instead of bringing those back.
void TabControl::setTabs(int count) {
    count = std::max(1, count);
    while (tabs() < count) {
        int n = tabs();
        TabPage& page = form().addTo<TabPage>(*this, name() + "." + std::to_string(n), *this);
        page.setCaption("Tab " + std::to_string(n));
        page.setTabStop(false);
        pages_.push_back({&page, true, true});
    }
    while (tabs() > count) {
        // The form owns the page, so leaving pages_ does not destroy it. Hiding it takes its
        // contents off the screen and lets the form deal with a focus that was inside.
        pages_.back().page->setVisible(false);
        pages_.pop_back();
    }
    // Shrinking from 5 pages to 2 while tab 4 is shown leaves tab 1 shown. This move raises no tab
    // event, unlike setTab.
    if (tab_ >= tabs()) tab_ = tabs() - 1;
    changed();
}

// The methods below call this just for its range check before they index pages_ directly.
TabPage& TabControl::page(int tab) const {
    if (tab < 0 || tab >= tabs()) throw std::out_of_range(name() + ": no tab " + std::to_string(tab));
    return *pages_[static_cast<size_t>(tab)].page;
}

// Does not look at the enabled and visible flags, so the program can show a tab that userSelectTab
// would refuse. A number out of range throws even before the comparison with the current tab.
void TabControl::setTab(int tab) {
    page(tab);  // range check
    if (tab == tab_) return;
    int previous = tab_;
    tab_ = tab;
    changed();
    // No field of the pages changed, but their isShown() answer may have; refreshing them bumps
    // their revisions so a host looks at them again.
    for (auto& p : pages_) p.page->refresh();
    if (onTabClick) onTabClick(previous);
    if (onClick) onClick();
}

bool TabControl::tabEnabled(int tab) const {
    page(tab);
    return pages_[static_cast<size_t>(tab)].enabled;
}

// Leaves tab_ alone: disabling the current tab keeps it current and only stops later user clicks
// on it.
void TabControl::setTabEnabled(int tab, bool on) {
    page(tab);
    pages_[static_cast<size_t>(tab)].enabled = on;
    changed();
}

bool TabControl::tabVisible(int tab) const {
    page(tab);
    return pages_[static_cast<size_t>(tab)].visible;
}

void TabControl::setTabVisible(int tab, bool on) {
    page(tab);
    pages_[static_cast<size_t>(tab)].visible = on;
    changed();
}

std::string TabControl::tabCaption(int tab) const {
    return page(tab).caption();
}

void TabControl::setTabCaption(int tab, std::string caption) {
    page(tab).setCaption(std::move(caption));
    changed();
}

// Climbs until it meets a direct child of this tab control, then looks it up among the pages. A
// control inside a nested tab control therefore gives the outer tab that holds it. Something
// placed on the tab control but outside its pages gives -1.
int TabControl::tabOf(const Control& control) const {
    for (const Control* c = &control; c; c = c->parent()) {
        if (c->parent() == this)
            for (int i = 0; i < tabs(); ++i)
                if (pages_[static_cast<size_t>(i)].page == c) return i;
    }
    return -1;
}

void TabControl::userSelectTab(int tab) {
    form().runUserInput([&] {
        if (tab < 0 || tab >= tabs() || !tabEnabled(tab) || !tabVisible(tab) || !isEffectivelyEnabled())
            return;
        // The click takes the focus unless a check refuses to let it go; a GotFocus that sends the
        // focus on (to a field of the page) does not swallow the click: the tab still changes.
        const Control* before = form().activeControl();
        // No move is tried when the tab control already has the focus. The click is dropped only
        // if the move failed and the same control is still active; with no active control before,
        // nothing could have refused, so the tab changes.
        if (!hasFocus() && !form().moveFocusByClick(this) && form().activeControl() == before && before)
            return;
        setTab(tab);
    });
}

// ---- Small controls ------------------------------------------------------------------------

Label::Label(Form& form, std::string name) : Control(form, std::move(name), Kind::Label) {}

void Label::setCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    changed();
}

void Label::setAlignment(Alignment a) {
    alignment_ = a;
    changed();
}

void Label::setWordWrap(bool on) {
    wordWrap_ = on;
    changed();
}

Image::Image(Form& form, std::string name) : Control(form, std::move(name), Kind::Image) {}

// Leaves pixels_ as it is, so a picture the program drew keeps covering the new resource until
// clearPixels().
void Image::setPicture(std::string resourceId) {
    picture_ = std::move(resourceId);
    changed();
}

void Image::setPixels(PixelPicture pixels) {
    pixels_ = std::move(pixels);
    changed();
}

void Image::setStretch(bool stretch) {
    if (stretch_ == stretch) return;
    stretch_ = stretch;
    changed();
}

Line::Line(Form& form, std::string name) : Control(form, std::move(name), Kind::Line) {
    setForeColor(colors::Grey);
}

void Line::setBorderWidth(int width) {
    borderWidth_ = width;
    changed();
}

Button::Button(Form& form, std::string name) : Control(form, std::move(name), Kind::Button) {}

void Button::setCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    changed();
}

bool Button::isDefault() const {
    return form().default_ == this;
}

// The mark is a single pointer in the form, which is what keeps it to one button. Switching it off
// on a button that does not hold it leaves the holder untouched.
void Button::setDefault(bool on) {
    Button* before = form().default_;
    if (on)
        form().default_ = this;
    else if (before == this)
        form().default_ = nullptr;
    // The button that loses the mark has no changed field of its own, so it must be notified here
    // for a host to redraw it.
    if (before && before != form().default_) before->changed();
    changed();
}

bool Button::isCancel() const {
    return form().cancel_ == this;
}

void Button::setCancel(bool on) {
    if (on)
        form().cancel_ = this;
    else if (form().cancel_ == this)
        form().cancel_ = nullptr;
    changed();
}

// Tests neither enabled() nor visible(), so a click by code runs the handler on a disabled button
// as well.
void Button::doClick() {
    if (onClick) onClick();
}

bool Button::handleKeyDown(int keyCode, int) {
    return keyCode == keys::Return;  // the form clicks a focused button on Enter
}

// Space acts as a typed character, not as a key press, so a KeyPress handler that sets it to 0
// prevents the click.
void Button::handleChar(int keyAscii) {
    if (keyAscii == ' ') doClick();
}

void Button::handleClick() {
    doClick();
}

CheckBox::CheckBox(Form& form, std::string name) : Control(form, std::move(name), Kind::Check) {}

void CheckBox::setCaption(std::string caption) {
    caption_ = std::move(caption);
    changed();
}

// Raises Click for switching off as well as on. A handler that puts the old value back raises
// Click again, nested inside the first; the equality test is what ends such a chain.
void CheckBox::setValue(bool on) {
    if (value_ == on) return;
    value_ = on;
    changed();
    if (onClick) onClick();
}

void CheckBox::handleChar(int keyAscii) {
    if (keyAscii == ' ') setValue(!value_);
}

void CheckBox::handleClick() {
    setValue(!value_);
}

OptionButton::OptionButton(Form& form, std::string name) : Control(form, std::move(name), Kind::Option) {}

void OptionButton::setCaption(std::string caption) {
    caption_ = std::move(caption);
    changed();
}

// Buttons without a container form a group of their own, as they share the null parent. The result
// includes this button and follows the order of the form's controls, which is also the order the
// arrow keys use.
std::vector<OptionButton*> OptionButton::group() const {
    std::vector<OptionButton*> out;
    for (Control* c : form().controls())
        if (c->kind() == Kind::Option && c->parent() == parent())
            out.push_back(static_cast<OptionButton*>(c));
    return out;
}

// Clearing raises no Click, neither for a direct setValue(false) nor for the others cleared here.
// Switching off the set button leaves the group with none set.
void OptionButton::setValue(bool on) {
    if (value_ == on) return;
    value_ = on;
    changed();
    if (!on) return;
    // The others are cleared before onClick, so the handler finds just this one set in the group.
    for (OptionButton* other : group()) {
        if (other != this && other->value_) {
            other->value_ = false;
            other->changed();
        }
    }
    if (onClick) onClick();
}

bool OptionButton::handleKeyDown(int keyCode, int) {
    if (keyCode != keys::Down && keyCode != keys::Up && keyCode != keys::Left && keyCode != keys::Right)
        return false;
    auto g = group();
    auto it = std::find(g.begin(), g.end(), this);
    bool forward = keyCode == keys::Down || keyCode == keys::Right;
    // Starts at 1 and stops before size(), so it tries every other button once and wraps around.
    // Adding size() first keeps the unsigned subtraction from going below zero: from position 0 of
    // 4, one step back is (0 + 4 - 1) % 4 = 3.
    for (size_t step = 1; step < g.size(); ++step) {
        size_t pos = static_cast<size_t>(it - g.begin());
        size_t next = forward ? (pos + step) % g.size() : (pos + g.size() - step % g.size()) % g.size();
        OptionButton* candidate = g[next];
        if (candidate->canTakeFocus()) {
            // If the move is refused, for instance by a check in the control being left, the
            // selection stays as it was. The key still counts as used and no further button is
            // tried.
            if (form().moveFocus(candidate, true)) candidate->setValue(true);
            return true;
        }
    }
    return true;
}

// Clicking the button that is already set changes nothing and raises no Click.
void OptionButton::handleClick() {
    setValue(true);
}

Timer::Timer(Form& form, std::string name) : Control(form, std::move(name), Kind::Timer) {}

void Timer::setInterval(int ms) {
    if (ms < 0) ms = 0;
    interval_ = ms;  // setting it, even to the same value, restarts the count
    changed();
    // Called after the interval is stored, because the host gets the timer itself and has to read
    // the new value from it.
    form().host().timerChanged(*this);
}

// Tests the state again at the moment of the tick, so one that arrives after the timer was
// disabled or set to 0 runs nothing.
void Timer::tick() {
    if (enabled() && interval_ > 0 && onTimer) onTimer();
}

StatusBar::StatusBar(Form& form, std::string name) : Control(form, std::move(name), Kind::StatusBar) {
    setTabStop(false);
    setPanelCount(1);
}

// Asking for 0 panels still gives one. Growing adds panels with the default width and style, and
// shrinking drops the last ones.
void StatusBar::setPanelCount(int count) {
    panels_.resize(static_cast<size_t>(std::max(1, count)));
    changed();
}

const StatusBar::PanelInfo& StatusBar::panel(int number) const {
    if (number < 1 || number > panelCount())
        throw std::out_of_range(name() + ": no panel " + std::to_string(number));
    // Numbers start at 1 and the vector at 0, so panel 1 is panels_[0].
    return panels_[static_cast<size_t>(number - 1)];
}

StatusBar::PanelInfo& StatusBar::at(int number) {
    // The cast is valid because this method is not const, so the object can be modified; it lets
    // the setters share the range check of panel().
    return const_cast<PanelInfo&>(panel(number));
}

std::string StatusBar::panelText(int number) const {
    return panel(number).text;
}

void StatusBar::setPanelText(int number, std::string text) {
    at(number).text = std::move(text);
    changed();
}

void StatusBar::setPanelWidth(int number, int twips) {
    at(number).width = twips;
    changed();
}

void StatusBar::setPanelStyle(int number, PanelStyle style) {
    at(number).style = style;
    changed();
}

void StatusBar::setPanelAutoSize(int number, PanelAutoSize autoSize) {
    at(number).autoSize = autoSize;
    changed();
}

// Asks the host at each call and stores nothing, so the answer is as fresh as the call.
bool StatusBar::panelLit(int number) const {
    KeyboardState k = form().host().keyboardState();
    switch (panel(number).style) {
        case PanelStyle::Caps:
            return k.capsLock;
        case PanelStyle::Num:
            return k.numLock;
        case PanelStyle::Ins:
            return k.insert;
        default:
            return true;
    }
}

RangeControl::RangeControl(Form& form, std::string name, Kind kind) : Control(form, std::move(name), kind) {}

void RangeControl::setMin(int v) {
    min_ = v;
    // The other bound is dragged along before setValue runs, since std::clamp is undefined when
    // the low bound exceeds the high one. From 0..100 with value 0, setMin(150) gives 150..150,
    // moves the value to 150 and raises Change.
    if (max_ < min_) max_ = min_;
    setValue(value_);
    // Needed even though setValue notifies too: it stays silent when the value already fits the
    // new range.
    changed();
}

void RangeControl::setMax(int v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    setValue(value_);
    changed();
}

void RangeControl::setValue(int v) {
    // Clamping comes before the comparison, so asking for 500 while the value stands at a maximum
    // of 100 raises no Change.
    v = std::clamp(v, min_, max_);
    if (v == value_) return;
    value_ = v;
    changed();
    if (onChange) onChange();
}

MenuItem::MenuItem(Form& form, std::string name, MenuItem* parentItem)
    : Control(form, std::move(name), Kind::Menu), parentItem_(parentItem) {
    setTabStop(false);
    // Menu nesting uses parentItem_ and items_, apart from the container parent, so isAvailable()
    // climbs this chain. Submenu entries keep the order in which they are constructed.
    if (parentItem_) parentItem_->items_.push_back(this);
}

void MenuItem::setCaption(std::string caption) {
    caption_ = std::move(caption);
    changed();
}

void MenuItem::setChecked(bool on) {
    checked_ = on;
    changed();
}

bool MenuItem::isAvailable() const {
    // A disabled item blocks everything under it even while popping up. Being hidden is forgiven
    // only for the item that is itself popping up: a hidden entry inside that menu stays
    // unavailable.
    for (const MenuItem* m = this; m; m = m->parentItem_)
        if (!m->enabled() || (!m->visible() && !m->poppingUp_)) return false;
    return true;
}

void MenuItem::choose() {
    if (!isAvailable() || isSeparator()) return;
    if (onClick) onClick();
}

}  // namespace ui
