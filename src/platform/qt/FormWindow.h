#pragma once
// One Qt window mirroring one ui::Form (internal to the Qt host). FormWindow.cpp holds its life cycle,
// grid model and events, FormWindow_Layout.cpp its rows and layout, FormWindow_Widgets.cpp the widget
// of each control, FormWindow_Sync.cpp the sync with the form; FormWindowDetail.h what they share.
//
// Layout, per container (the form's body, a frame, a panel, a tab page):
// - by the controls' twips when every visible control that draws there has geometry; the
//   positions and widths follow the container in proportion when it is wider or narrower than
//   its twips (a window clamped to the screen, the work area of the background window);
// - otherwise as a grid of label/field pairs built from the rows the form declares: a label
//   starts a pair, the controls after it share its field cell; a row starting with a field gets
//   an empty label cell; the last pair of a row takes the columns left. Rows of labels only are
//   text rows, a grid, memo, list, tab control, frame or picture alone in its row spans the
//   width (grids, memos, lists, tab controls and pictures also take the spare height), and a row
//   of buttons is a button bar at the bottom.
// Field widths come from their content in characters of their font (Sizing.h).
#include "platform/ui/Ui.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <vector>

class QMenuBar;
class QStatusBar;
class QTableView;
class QAction;
class QVBoxLayout;
class QLabel;
class QGridLayout;
class QScrollArea;

namespace qthost {

class QtHost;

// The grid as a table model: rows and columns 1.. of the grid are 0.. here; headers come from
// row 0 and column 0. Only the cells a view asks for are read.
class GridModel : public QAbstractTableModel {
  public:
    explicit GridModel(ui::Grid& grid) : grid_(grid) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Tells the views what changed since the last call (shape, or cell contents).
    void refresh();
    // Whether a cell is shown marked: the active row of a row-mode grid, the active cell of an edit
    // grid with the focus, a cell of the selection.
    bool marked(int row, int col) const;

  private:
    ui::Grid& grid_;
    int rows_ = 0, cols_ = 0;
};

class FormWindow : public QWidget, public ui::Form::Observer {
  public:
    FormWindow(QtHost& host, ui::Form& form);
    ~FormWindow() override;

    ui::Form& form() const { return form_; }
    QWidget* widgetOf(const ui::Control& control) const;
    // Mirrors every pending change of the model into the widgets, then the focus.
    void syncPending();
    void syncAll();
    // Sizes the window from what it shows now (at least the form's own size, within the screen)
    // and centres it on its owner or the screen unless it was placed by code or moved by the
    // user. An embedded form fills its owner's work area instead. `gridsFilled`: its grids hold
    // what they show at first (the rows a lookup's activation loads), so that a window not yet settled
    // takes the room they need.
    void fit(bool gridsFilled = false);
    // The show is over (the first activation filled the window): sized once more for what its grids
    // hold now; later fits keep the place and size.
    void settle();
    // Shown again: placed and sized afresh.
    void unsettle() { settled_ = false; }
    // The window this one is a dialog of (nullptr: none).
    void setOwnerWindow(QWidget* owner) { ownerWindow_ = owner; }
    // Embedded forms: the child takes this window's work area.
    void embed(FormWindow* child);
    void release(FormWindow* child);
    bool isEmbedded() const { return form_.embeddedIn() != nullptr && embeddedInto_ != nullptr; }

    // ui::Form::Observer
    void controlChanged(ui::Control& control) override;
    void formChanged(ui::Form& form) override;
    void focusChanged(ui::Form& form) override;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // A container laid out by twips: its children follow its size.
    struct Absolute {
        const ui::Control* container = nullptr;  // nullptr: the form's body
        std::vector<ui::Control*> children;
    };
    // The rows of a container laid out in rows, for their stretch as controls show and hide.
    struct Stretcher {
        QVBoxLayout* box;
        QGridLayout* grid;
        std::vector<std::pair<int, std::vector<ui::Control*>>> rows;
    };
    void updateStretch(const Stretcher& stretcher);
    void build();
    void buildChildren(const std::vector<ui::Control*>& children, QWidget* into,
                       const ui::Control* container);
    void buildRows(const std::vector<ui::Control*>& children, QWidget* into);
    QWidget* createWidget(ui::Control& control, QWidget* parent);
    // The widget a layout holds for a control (a picture's scroll area; else the control's own).
    QWidget* outerOf(const ui::Control& control) const;
    void placeAbsolute(QWidget* area);
    // A row of totals under a grid's columns: each box is placed under its column and follows the
    // column's place and width; the row's labels end before its first box, or those without room
    // there go on a line under the boxes.
    struct Totals {
        QWidget* strip;
        std::vector<ui::Control*> controls;
        int line;       // the boxes' height
        int under = 0;  // the first labels, on a line under the boxes
    };
    void placeTotals();
    void placeTotalsLabels(Totals& t, int first);
    // The controls of a window that would not fit the screen scroll inside it.
    void scrollBody();
    // The body back in the window, out of its scroll area (its buttons stay where they went).
    void unscrollBody();
    // A scrolled body's button bars and last rows of buttons go under the scroll area (at `at` in the
    // window's layout): buttons are never behind a scroll bar.
    void keepButtonsInView(int at);
    // A window wider than `width`: its grids and the boxes grown for a long text give up width
    // (their columns and text scroll in them) until it fits, if it can. Returns the least size now.
    QSize narrowTo(int width, const std::function<QSize()>& leastNow);
    bool narrowGrids(int excess);
    bool narrowBoxes(int excess);
    // A box's width in a window narrowed to fit: `width` as it would be, `least` the narrowest it
    // gets, `whole` showing its text.
    int narrowedBoxWidth(int width, int least, int whole) const;
    // The frame the window manager adds, side by side: this window's own once the window manager
    // framed it, else the one seen on another window or the allowance for it.
    QMargins frameMargins();
    // The client area's top left that puts the whole window, frame included, inside the available
    // screen (`area`), nearest to `wanted`.
    QPoint insideScreen(QPoint wanted, const QRect& area, const QMargins& frame) const;
    // Placed at that client area's top left (a window is always placed by its client area, so that
    // no window system's guess of a frame it has not drawn yet moves it).
    void placeAt(QPoint client);
    // The whole window, frame included, inside the available screen.
    void keepOnScreen();
    // A move from the window manager: its frame is known now.
    void frameArrived();
    void placeEmbedded();
    void applyWidth(ui::Control& control);
    // A label whose one line would be wider than half the screen: it wraps.
    bool isLongLabel(const QLabel& label) const;
    void fitWrappedLabels();
    void syncControl(ui::Control& control);
    void syncGrid(ui::Grid& grid, QTableView& view);
    void sizeGridColumns(ui::Grid& grid, QTableView& view);
    void setGridMinimumHeight(ui::Grid& grid, QTableView& view);
    // The height of a grid's view showing `rows` rows, its header, frame and scroll bar included.
    int gridHeightFor(const ui::Grid& grid, const QTableView& view, int rows) const;
    // The size a window about to be shown for the first time takes so that the grids laid out in its
    // rows show what they hold (`least`: its least size now, each grid at its least height): all their
    // rows, and the room of `roomy` for a grid whose rows come later (none yet) or do not fit.
    QSize roomForGrids(const QSize& least, const QSize& roomy);
    void syncPicture(ui::Image& image);
    void syncStatusBar(ui::StatusBar& bar);
    void syncWindow();
    void syncFocus();
    void syncMenus();
    ui::Control* controlAt(QObject* watched) const;
    bool filterEvent(QObject* watched, QEvent* event);
    // A key while a drop-down list (a popup window: a combo's list, a menu) is open: none open, one
    // for the list's own widgets (Qt delivers it), or one this window passed to the list.
    enum class OpenList { None, Its, Taken };
    OpenList keyForOpenList(QObject* watched, QEvent* event);
    bool handleKey(QKeyEvent* event, bool press);
    // Alt+letter of a menu bar item that no control of the form takes: opens its menu (or runs
    // an item without one). False when no item has the letter.
    bool openMenuByLetter(char letter);
    bool handleMouse(ui::Control& control, QObject* watched, QEvent* event);
    bool handleGridMouse(ui::Grid& grid, QTableView& view, QObject* watched, QEvent* event);
    int px(int twips) const;
    int twips(int pixels) const;
    void watch(QWidget* w);
    void scheduleFit();

    QtHost& host_;
    ui::Form& form_;
    QVBoxLayout* outer_ = nullptr;
    QWidget* body_ = nullptr;
    QScrollArea* scroll_ = nullptr;  // holds the body when it would not fit the screen
    QMenuBar* menuBar_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QPointer<QWidget> ownerWindow_;
    FormWindow* embeddedInto_ = nullptr;
    std::vector<FormWindow*> embedded_;
    std::map<const ui::Control*, QWidget*> widgets_;
    std::map<const ui::Control*, QWidget*> outers_;
    std::map<const QObject*, ui::Control*> owners_;
    std::map<const ui::Control*, GridModel*> gridModels_;
    std::map<const ui::MenuItem*, QAction*> actions_;
    std::map<const ui::Control*, std::uint64_t> gridRevisions_;
    std::map<const ui::Control*, std::uint64_t> gridMarks_;      // what the view last marked
    std::map<const ui::Control*, std::vector<int>> gridWidths_;  // columns' widths from content
    std::map<const ui::Control*, int> gridRowHeights_;  // row height last given to each grid's header
    std::map<const ui::Control*, bool> shownStates_;    // visibility last mirrored
    std::map<const ui::Control*, int> gridCaps_;        // widths grids were narrowed to, to fit
    bool narrowLookups_ = false;                        // lookup buttons ("...") as wide as their caption
    int boxCap_ = 0;                                    // room for a box's text, narrowed to fit (0: none)
    QMargins frameUsed_;                                // the frame the window was last placed with
    std::map<const QWidget*, Absolute> absolutes_;
    std::vector<Totals> totals_;
    std::vector<Stretcher> stretchers_;
    std::set<ui::Control*> dirty_;
    QPoint placedAt_;
    Qt::WindowFlags flags_;
    bool formDirty_ = true, focusDirty_ = true, syncing_ = false, placing_ = false;
    bool movedByUser_ = false, fitted_ = false, fitPending_ = false, maximised_ = false, flagsSet_ = false;
    // Shown and activated: from now on the window keeps its place and size (see fit()).
    bool settled_ = false;
    QSize formSizeAsked_;  // the form's own size at the last fit: a change is the form resizing itself
    // The rows a grid shows at least (fewer when the window would not fit the screen).
    int gridMinRows_ = 6;
};

}  // namespace qthost
