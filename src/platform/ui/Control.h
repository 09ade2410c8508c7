#pragma once
// The control model: the base class every control derives from, containers (frames, panels, tab
// controls) and the small controls. The model owns all state; a host only mirrors it.
//
// Events are std::function members named onXxx; a form assigns the ones it handles. Arguments
// passed by reference (key codes, Cancel) can be changed by the handler, as on the platform the
// forms were written for: setting a key to 0 swallows it, setting Cancel keeps the focus or cell.
//
// Which changes raise events (one rule for the whole model):
// - Change of an edit control fires on every change of its text, by the user or by the program.
// - Click of a check box, option button, combo box, list box or tab control fires whenever its
//   value or selection changes, by the user or by the program (setValue, setListIndex, setTab).
// - Click of a button fires on a user click, Enter/Space on the focused button, the default or
//   cancel key, its accelerator, and doClick().
// - Grid events: see Grid.h.
#include "platform/ui/Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Form;
class Container;

enum class Kind {
    Text,
    Integer,
    Decimal,
    Date,
    Mask,
    Memo,
    Currency,  // edit controls (Edit.h)
    Label,
    Image,
    Line,
    Frame,
    Panel,
    TabControl,
    TabPage,  // containers
    Button,
    Check,
    Option,
    Combo,
    List,
    FileList,
    DirList,
    DriveList,
    TreeView,  // lists (Lists.h)
    Grid,      // Grid.h
    Timer,
    StatusBar,
    Progress,
    Slider,
    Menu
};

// True for the kinds that can hold the keyboard focus.
bool isFocusKind(Kind kind);
// The class name the forms compare against (`TypeOf` in the original): "fpText", "vaSpread", ...
const char* defaultClassName(Kind kind);

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

// The letter after '&' in a caption ("Se&leccionar" -> 'L'), upper case; 0 when none ("&&" is a
// literal ampersand).
char accelerator(const std::string& caption);
// The caption as shown, without the accelerator marks.
std::string stripAccelerator(const std::string& caption);

class Control {
  public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    Form& form() const { return form_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // control-array index, -1 when not in an array
    Kind kind() const { return kind_; }
    const std::string& className() const { return className_; }
    void setClassName(std::string name) { className_ = std::move(name); }

    Container* parent() const { return parent_; }
    void setParent(Container* parent);

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool visible() const { return visible_; }
    void setVisible(bool on);
    // Enabled and visible taking the containers into account. A control on a tab page that is
    // not shown counts as visible (the focus may go there; the form then shows the tab).
    bool isEffectivelyEnabled() const;
    bool isEffectivelyVisible() const;
    // Shown on screen now: visible, and every tab page above it is the shown one.
    bool isShown() const;

    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index);
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool on);
    // A focus stop takes the focus and runs its events as any visible control does, but no host
    // draws it: the box a form gives the first focus to, which sends the focus on to a field.
    bool focusStop() const { return focusStop_; }
    void setFocusStop(bool on);
    // False on controls (for example "&Cancelar") whose getting the focus must not run the
    // Validate event of the control being left.
    bool causesValidation() const { return causesValidation_; }
    void setCausesValidation(bool on) { causesValidation_ = on; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& toolTipText() const { return toolTip_; }
    void setToolTipText(std::string text);
    Color backColor() const { return backColor_; }
    void setBackColor(Color color);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color color);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    void setFontBold(bool bold);

    const Geometry& geometry() const { return geometry_; }
    void setGeometry(int left, int top, int width, int height);
    void move(int left, int top);
    void resize(int width, int height);
    // Automatic layout (controls without geometry): controls of one container with the same row
    // number share a row, in declaration order; rows go top to bottom by number. The default row
    // is the declaration position, so each control gets its own row. The controls a form put in one
    // row (Form::putInRow) follow its first one when that one's row changes later; a row set on
    // one of the others takes that one out of the row.
    int layoutRow() const { return rowLeader_ ? rowLeader_->layoutRow() : layoutRow_; }
    void setLayoutRow(int row);
    // The width a control laid out in rows takes, in characters of its font, for the few fields
    // whose width their content does not give; 0 (the default): from the content (maximum
    // length, mask, digits, items).
    int widthChars() const { return widthChars_; }
    void setWidthChars(int chars);
    // A total shown under a column of a grid (its column `col`): a host laying the form out in
    // rows lines the control up with that column, in a row of such totals.
    const Control* underGrid() const { return underGrid_; }
    int underColumn() const { return underColumn_; }
    void setUnderColumn(const Control& grid, int col);

    bool hasFocus() const;
    // The platform's SetFocus: moves the focus here with the full event sequence. False (and no
    // change) when the control cannot take the focus (disabled, hidden, or not a focus kind).
    bool setFocus();
    bool canTakeFocus() const;
    // A stop of Tab and Enter: a tab stop that can take the focus and takes input there (a read-only
    // box only shows: the mouse still puts the focus in it).
    bool stopsTab() const { return tabStop() && canTakeFocus() && !onlyShows(); }

    // Host bookkeeping: bumped on every change of state a host shows.
    std::uint64_t revision() const { return revision_; }

    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onChange;
    std::function<void(bool& cancel)> onValidate;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyCode, int shift)> onKeyUp;
    std::function<void(int& keyAscii)> onKeyPress;

  protected:
    Control(Form& form, std::string name, Kind kind);
    // Tells the form (and through it the host) that something shown changed.
    void changed();
    // The control's own handling of a key after KeyDown left it non-zero. Returns true when
    // the key was used (Tab is handled by the form when this returns false).
    virtual bool handleKeyDown(int keyCode, int shift);
    // The control's own handling of a typed character after KeyPress left it non-zero.
    virtual void handleChar(int keyAscii);
    // A user click on the control (after the focus arrived, when the control takes focus).
    virtual void handleClick();
    // Focus arrived (user = by keyboard, clicks and programmatic moves count as not keyboard).
    virtual void focusArrived(bool byKeyboard);
    virtual void focusLeft() {}
    // Shown for reading only (a read-only box): no stop of Tab and Enter.
    virtual bool onlyShows() const { return false; }
    // Asked before the focus leaves (after Validate); false keeps it here (grids: LeaveCell).
    virtual bool allowFocusLeave() { return true; }
    // The user's typing in the control ends (the focus is about to leave it, or the form validates
    // it): before its Validate, a control completes what was typed short (a date box's ddmmyy).
    virtual void inputEnds() {}

  private:
    friend class Form;
    friend class Container;
    Form& form_;
    std::string name_;
    int index_ = -1;
    Kind kind_;
    std::string className_;
    Container* parent_ = nullptr;
    bool enabled_ = true, visible_ = true, tabStop_ = true, causesValidation_ = true, focusStop_ = false;
    int tabIndex_ = 0;
    int layoutRow_ = 0;
    const Control* rowLeader_ = nullptr;  // the first control of the row putInRow gave it
    const Control* underGrid_ = nullptr;
    int underColumn_ = 0;
    int widthChars_ = 0;
    int order_ = 0;  // declaration position in the form
    std::string tag_, toolTip_;
    Color backColor_ = colors::White, foreColor_ = colors::Black;
    Font font_;
    Geometry geometry_;
    std::uint64_t revision_ = 0;
};

// A control that holds others: frames, 3D panels, tab controls and their pages.
class Container : public Control {
  public:
    const std::vector<Control*>& children() const { return children_; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    // Repaint request after a modal window closed; the model has nothing to do, hosts repaint.
    void refresh() { changed(); }

  protected:
    Container(Form& form, std::string name, Kind kind);

  private:
    friend class Control;
    std::vector<Control*> children_;
    std::string caption_;
};

class Frame : public Container {
  public:
    Frame(Form& form, std::string name);
    // The pointer moving over the frame itself, not over a control in it (twips from its corner).
    std::function<void(int x, int y)> onMouseMove;
    void userMouseMove(int x, int y);
};

// 3D panel (title panels of the background window and catalogue forms).
class Panel : public Container {
  public:
    Panel(Form& form, std::string name);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);

  private:
    Alignment alignment_ = Alignment::Center;
};

class TabControl;

class TabPage : public Container {
  public:
    TabPage(Form& form, std::string name, TabControl& owner);
    TabControl& owner() const { return owner_; }

  private:
    TabControl& owner_;
};

// Tab control: pages numbered from 0 (`Tab`). Setting the shown tab raises Click with the tab
// shown before, by the user or by the program.
class TabControl : public Container {
  public:
    TabControl(Form& form, std::string name, int tabs = 1);
    int tabs() const { return static_cast<int>(pages_.size()); }
    void setTabs(int count);
    TabPage& page(int tab) const;
    int tab() const { return tab_; }
    void setTab(int tab);
    bool tabEnabled(int tab) const;
    void setTabEnabled(int tab, bool on);
    bool tabVisible(int tab) const;
    void setTabVisible(int tab, bool on);
    std::string tabCaption(int tab) const;
    void setTabCaption(int tab, std::string caption);
    // The tab whose page holds the control (directly or deeper), -1 when none.
    int tabOf(const Control& control) const;
    // A user click on a tab header: refused on a disabled or hidden tab.
    void userSelectTab(int tab);

    std::function<void(int previousTab)> onTabClick;

  private:
    struct TabInfo {
        TabPage* page;  // owned by the form, like every control
        bool enabled = true, visible = true;
    };
    std::vector<TabInfo> pages_;
    int tab_ = 0;
};

class Label : public Control {
  public:
    Label(Form& form, std::string name);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

  private:
    std::string caption_;
    Alignment alignment_ = Alignment::Left;
    bool wordWrap_ = false;
};

// Picture or image: only a resource id (an icon or logo under resources/).
// Pixels of a picture made by the program (a report page, a QR code): 32-bit premultiplied ARGB,
// native byte order, `stride` bytes a row.
struct PixelPicture {
    int width = 0, height = 0, stride = 0;
    std::vector<unsigned char> data;
    bool empty() const { return width <= 0 || height <= 0 || data.empty(); }
};

class Image : public Control {
  public:
    Image(Form& form, std::string name);
    // A picture from the resources, by id; or one the program drew (which wins while it is set).
    const std::string& picture() const { return picture_; }
    void setPicture(std::string resourceId);
    const PixelPicture& pixels() const { return pixels_; }
    void setPixels(PixelPicture pixels);
    void clearPixels() { setPixels({}); }
    // Stretch the picture to the control (true) or show it at its size, scrolled (false).
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);

  private:
    std::string picture_;
    PixelPicture pixels_;
    bool stretch_ = true;
};

class Line : public Control {
  public:
    Line(Form& form, std::string name);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);

  private:
    int borderWidth_ = 1;
};

class Button : public Control {
  public:
    Button(Form& form, std::string name);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    // One default button per form: an Enter that the key handlers leave clicks it (a focused
    // button takes its own Enter, a memo keeps it). Setting it on one button clears it on the
    // others.
    bool isDefault() const;
    void setDefault(bool on);
    // One cancel button per form: Escape clicks it.
    bool isCancel() const;
    void setCancel(bool on);
    // Click by code (`DoClick` / `Value = True`): runs Click without moving the focus.
    void doClick();

  protected:
    bool handleKeyDown(int keyCode, int shift) override;
    void handleChar(int keyAscii) override;
    void handleClick() override;

  private:
    std::string caption_;
};

class CheckBox : public Control {
  public:
    CheckBox(Form& form, std::string name);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    bool value() const { return value_; }
    void setValue(bool on);  // raises Click when the value changes

  protected:
    void handleChar(int keyAscii) override;
    void handleClick() override;

  private:
    std::string caption_;
    bool value_ = false;
};

// Option buttons form a group per container: setting one clears the others of the group.
class OptionButton : public Control {
  public:
    OptionButton(Form& form, std::string name);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    bool value() const { return value_; }
    void setValue(bool on);  // raises Click when it becomes set
    std::vector<OptionButton*> group() const;

  protected:
    bool handleKeyDown(int keyCode, int shift) override;
    void handleClick() override;

  private:
    std::string caption_;
    bool value_ = false;
};

// Timer: ticks every `interval` milliseconds while enabled (and the interval is above 0), on the
// host's clock: a virtual clock in the test host, real time in the desktop host.
class Timer : public Control {
  public:
    Timer(Form& form, std::string name);
    int interval() const { return interval_; }
    void setInterval(int ms);
    // Timers are enabled on creation, as on the platform; the interval 0 keeps them idle.
    std::function<void()> onTimer;
    // Called by hosts when the interval ran out.
    void tick();

  private:
    int interval_ = 0;
};

// Status bar of the background window: panels numbered from 1.
class StatusBar : public Control {
  public:
    enum class PanelStyle { Text, Date, Time, Caps, Num, Ins };
    // Spring: the panel takes the width the others leave (at least its own width).
    enum class PanelAutoSize { None, Spring };
    struct PanelInfo {
        std::string text;
        int width = 1440;  // twips
        PanelStyle style = PanelStyle::Text;
        Alignment alignment = Alignment::Left;
        PanelAutoSize autoSize = PanelAutoSize::None;
    };
    StatusBar(Form& form, std::string name);
    int panelCount() const { return static_cast<int>(panels_.size()); }
    void setPanelCount(int count);
    const PanelInfo& panel(int number) const;  // 1-based
    std::string panelText(int number) const;
    void setPanelText(int number, std::string text);
    void setPanelWidth(int number, int twips);
    void setPanelStyle(int number, PanelStyle style);
    void setPanelAutoSize(int number, PanelAutoSize autoSize);
    // The keyboard panels (Caps, Num, Ins) show their text lit while their key state is on, as
    // the host reports it (Host::keyboardState); every other panel is always lit.
    bool panelLit(int number) const;

  private:
    PanelInfo& at(int number);
    std::vector<PanelInfo> panels_;
};

// Progress bar and slider (the hidden counters of some dialogs).
class RangeControl : public Control {
  public:
    RangeControl(Form& form, std::string name, Kind kind);
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    void setMin(int v);
    void setMax(int v);
    void setValue(int v);  // kept inside min..max; raises Change when it moves

  private:
    int min_ = 0, max_ = 100, value_ = 0;
};

class ProgressBar : public RangeControl {
  public:
    ProgressBar(Form& form, std::string name) : RangeControl(form, std::move(name), Kind::Progress) {}
};
class Slider : public RangeControl {
  public:
    Slider(Form& form, std::string name) : RangeControl(form, std::move(name), Kind::Slider) {}
};

// Menu item of the form's menu bar or of a pop-up menu. A caption "-" is a separator. A hidden
// item hides its subtree. Items are controls so that permission profiles find them by name.
class MenuItem : public Control {
  public:
    MenuItem(Form& form, std::string name, MenuItem* parentItem = nullptr);
    MenuItem* parentItem() const { return parentItem_; }
    const std::vector<MenuItem*>& items() const { return items_; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    bool isSeparator() const { return caption_ == "-"; }
    bool checked() const { return checked_; }
    void setChecked(bool on);
    // Shown and enabled with every parent item; a menu popping up (Form::popupMenu) counts as shown,
    // so a pop-up menu can stay hidden from the form's menu bar.
    bool isAvailable() const;
    // Runs Click (a user choice or code); does nothing on an unavailable item or a separator.
    void choose();

  private:
    friend class Form;
    MenuItem* parentItem_;
    std::vector<MenuItem*> items_;
    std::string caption_;
    bool checked_ = false;
    bool poppingUp_ = false;
};

}  // namespace ui
