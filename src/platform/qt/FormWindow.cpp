#include "platform/qt/FormWindow.h"

#include "RutasProyecto.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/Sizing.h"
#include "platform/ui/AmountText.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTime>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

namespace qthost {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QColor qcolor(ui::Color c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Line breaks as the business code writes them (CR, CR LF) become Qt's LF.
QString plainText(const std::string& s) {
    QString t = qs(s);
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    return t;
}

Qt::Alignment qalign(ui::Alignment a) {
    switch (a) {
        case ui::Alignment::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case ui::Alignment::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Qt key -> the model's key code; 0 when the key has none.
int keyCode(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // same codes
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return ui::keys::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ui::keys::Return;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return ui::keys::Tab;
        case Qt::Key_Escape:
            return ui::keys::Escape;
        case Qt::Key_Backspace:
            return ui::keys::Back;
        case Qt::Key_Space:
            return ui::keys::Space;
        case Qt::Key_PageUp:
            return ui::keys::PageUp;
        case Qt::Key_PageDown:
            return ui::keys::PageDown;
        case Qt::Key_End:
            return ui::keys::End;
        case Qt::Key_Home:
            return ui::keys::Home;
        case Qt::Key_Left:
            return ui::keys::Left;
        case Qt::Key_Up:
            return ui::keys::Up;
        case Qt::Key_Right:
            return ui::keys::Right;
        case Qt::Key_Down:
            return ui::keys::Down;
        case Qt::Key_Insert:
            return ui::keys::Insert;
        case Qt::Key_Delete:
            return ui::keys::Delete;
        default:
            return 0;
    }
}

int shiftOf(Qt::KeyboardModifiers m, int qtKey) {
    int s = 0;
    if (m & Qt::ShiftModifier || qtKey == Qt::Key_Backtab) s |= ui::shiftmask::Shift;
    if (m & Qt::ControlModifier) s |= ui::shiftmask::Ctrl;
    if (m & Qt::AltModifier) s |= ui::shiftmask::Alt;
    return s;
}

// The colour a control is given while it is enabled; a disabled control keeps the style's own
// disabled colours, so that it looks disabled.
void setPaletteColor(QWidget* w, QPalette::ColorRole role, ui::Color c) {
    QPalette p = w->palette();
    QColor q = qcolor(c);
    if (p.color(QPalette::Active, role) == q && p.color(QPalette::Inactive, role) == q) return;
    p.setColor(QPalette::Active, role, q);
    p.setColor(QPalette::Inactive, role, q);
    w->setPalette(p);
}

bool isEditKind(ui::Kind k) {
    return k == ui::Kind::Text || k == ui::Kind::Integer || k == ui::Kind::Decimal || k == ui::Kind::Date ||
           k == ui::Kind::Mask || k == ui::Kind::Currency;
}

// Controls that draw something in their container (timers, menu items and focus stops do not).
bool draws(const ui::Control& c) {
    return c.kind() != ui::Kind::Timer && c.kind() != ui::Kind::Menu && c.kind() != ui::Kind::StatusBar &&
           !c.focusStop();
}

// Buttons of a dialog are at least this wide, as the platform drew them.
constexpr int kButtonMinWidth = 80;
// Wrapped labels break their lines at about this many characters.
constexpr int kWrapChars = 60;
// A window narrowed to fit the screen: its grids keep at least this width, its boxes this much room
// for their text.
constexpr int kLeastGridWidth = 320;
constexpr int kLeastBoxChars = 20;

}  // namespace

// ---- GridModel -----------------------------------------------------------------------------

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}
int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

bool GridModel::marked(int row, int col) const {
    using Mode = ui::Grid::OperationMode;
    Mode mode = grid_.operationMode();
    if (row == grid_.activeRow() && row <= grid_.maxRows()) {
        // Row modes show the active row as the chosen one, with the focus or without it.
        if (mode == Mode::RowMode || mode == Mode::SingleSelect || mode == Mode::MultiSelect ||
            mode == Mode::ExtendedSelect)
            return true;
    }
    if (const auto& s = grid_.selection()) {
        bool inRows = s->row < 0 || (row >= s->row && row <= (s->row2 < 0 ? s->row : s->row2));
        bool inCols = s->col < 0 || (col >= s->col && col <= (s->col2 < 0 ? s->col : s->col2));
        if (inRows && inCols) return true;
    }
    return false;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    int row = index.row() + 1, col = index.column() + 1;
    if (row > grid_.maxRows() || col > grid_.maxCols()) return {};
    // The active cell of an edit grid shows where typing goes, marked while typing replaces its text
    // and in its own colours while it is edited in place (F2); row-mode grids mark their row.
    bool active = row == grid_.activeRow() && col == grid_.activeCol() && grid_.hasFocus() &&
                  grid_.operationMode() == ui::Grid::OperationMode::Normal &&
                  (!grid_.editMode() || grid_.editSelected());
    switch (role) {
        case Qt::DisplayRole: {
            ui::CellType t = grid_.cellType(row, col);
            if (t == ui::CellType::Check) return {};
            if (t == ui::CellType::Button) {
                std::string caption = grid_.cellFormat(row, col).buttonText;
                return qs(caption.empty() ? "..." : caption);
            }
            return qs(grid_.text(row, col));
        }
        case Qt::CheckStateRole:
            if (grid_.cellType(row, col) != ui::CellType::Check) return {};
            return grid_.value(row, col) == "1" ? Qt::Checked : Qt::Unchecked;
        // One selection colour for the chosen row, the selection and the active cell, its text in
        // the colour that reads on it.
        case Qt::BackgroundRole:
            if (active || marked(row, col))
                return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
            return qcolor(grid_.backColor(row, col));
        case Qt::ForegroundRole:
            if (active || marked(row, col))
                return QApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
            return qcolor(grid_.locked(row, col) ? grid_.lockForeColor(row, col) : grid_.foreColor(row, col));
        case Qt::FontRole:
            if (grid_.bold(row, col)) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::TextAlignmentRole: {
            // Amounts align right unless the form centres them.
            const ui::CellFormat& f = grid_.cellFormat(row, col);
            ui::Alignment a = f.alignment;
            if (a == ui::Alignment::Left && isAmountCell(f)) a = ui::Alignment::Right;
            return static_cast<int>(qalign(a));
        }
        default:
            return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        std::string t = grid_.columnHeader(section + 1);
        if (!t.empty()) return qs(t);
        std::string letters;  // A, B, ... as the spreadsheet shows unnamed columns
        for (int n = section + 1; n > 0; n = (n - 1) / 26)
            letters.insert(letters.begin(), char('A' + (n - 1) % 26));
        return qs(letters);
    }
    std::string t = grid_.text(section + 1, 0);
    return t.empty() ? QVariant(section + 1) : QVariant(qs(t));
}

void GridModel::refresh() {
    if (rows_ != grid_.maxRows() || cols_ != grid_.maxCols()) {
        beginResetModel();
        rows_ = grid_.maxRows();
        cols_ = grid_.maxCols();
        endResetModel();
        return;
    }
    if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
    emit headerDataChanged(Qt::Horizontal, 0, cols_ > 0 ? cols_ - 1 : 0);
}

// ---- FormWindow ----------------------------------------------------------------------------

FormWindow::FormWindow(QtHost& host, ui::Form& form) : QWidget(nullptr), host_(host), form_(form) {
    setObjectName(qs(form.name()));
    // Qt moves no focus by itself: the model does. Focus frames are drawn as after a Tab.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_KeyboardFocusChange);
    build();
    form_.setObserver(this);
    syncAll();
}

FormWindow::~FormWindow() {
    if (form_.observer() == this) form_.setObserver(nullptr);
    // Windows shown as dialogs of this one, or inside it, belong to the host: they must not die
    // with it.
    std::vector<FormWindow*> owned = embedded_;
    for (QObject* o : children())
        if (auto* dialog = dynamic_cast<FormWindow*>(o)) owned.push_back(dialog);
    for (FormWindow* child : owned) {
        child->embeddedInto_ = nullptr;
        child->setParent(nullptr);
    }
    if (embeddedInto_) embeddedInto_->release(this);
}

int FormWindow::px(int twips) const {
    return static_cast<int>(twips * host_.scale() / ui::TwipsPerPixel + 0.5);
}
int FormWindow::twips(int pixels) const {
    return static_cast<int>(pixels * ui::TwipsPerPixel / host_.scale() + 0.5);
}

QWidget* FormWindow::widgetOf(const ui::Control& control) const {
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

QWidget* FormWindow::outerOf(const ui::Control& control) const {
    auto it = outers_.find(&control);
    return it == outers_.end() ? widgetOf(control) : it->second;
}

void FormWindow::watch(QWidget* w) {
    w->installEventFilter(this);
    w->setFocusPolicy(w->focusPolicy() == Qt::NoFocus ? Qt::NoFocus : Qt::ClickFocus);
}

void FormWindow::build() {
    outer_ = new QVBoxLayout(this);
    outer_->setContentsMargins(0, 0, 0, 0);
    outer_->setSpacing(0);
    std::vector<ui::MenuItem*> bar = form_.menuBar();
    if (!bar.empty()) {
        menuBar_ = new QMenuBar(this);
        outer_->setMenuBar(menuBar_);
        std::function<void(ui::MenuItem*, QMenu*)> addItem = [&](ui::MenuItem* item, QMenu* into) {
            QAction* action = nullptr;
            if (item->items().empty()) {
                action = into ? into->addAction(QString()) : menuBar_->addAction(QString());
                QObject::connect(action, &QAction::triggered, this,
                                 [this, item] { host_.guarded([&] { form_.clickControl(*item); }); });
            } else {
                QMenu* sub = into ? into->addMenu(QString()) : menuBar_->addMenu(QString());
                action = sub->menuAction();
                for (ui::MenuItem* child : item->items()) addItem(child, sub);
            }
            actions_[item] = action;
        };
        for (ui::MenuItem* item : bar) addItem(item, nullptr);
    }
    body_ = new QWidget(this);
    body_->setObjectName("body");
    outer_->addWidget(body_, 1);
    std::vector<ui::Control*> top;
    for (ui::Control* c : form_.controls()) {
        if (c->parent() || c->kind() == ui::Kind::Menu || c->kind() == ui::Kind::Timer) continue;
        if (c->kind() == ui::Kind::StatusBar) {
            statusBar_ = new QStatusBar(this);
            statusBar_->setSizeGripEnabled(false);
            widgets_[c] = statusBar_;
            owners_[statusBar_] = c;
            outer_->addWidget(statusBar_);
            continue;
        }
        top.push_back(c);
    }
    buildChildren(top, body_, nullptr);
}

void FormWindow::buildChildren(const std::vector<ui::Control*>& children, QWidget* into,
                               const ui::Control* container) {
    // By twips when the container has a size and every visible control that draws in it has
    // its place; hidden ones (a file list kept for its files) do not count.
    bool sized = !container ? form_.hasSize()
                 : container->kind() == ui::Kind::TabPage
                     ? static_cast<const ui::TabPage*>(container)->owner().geometry().set
                     : container->geometry().set;
    bool allPlaced = true;
    for (ui::Control* c : children)
        if (draws(*c) && c->visible()) allPlaced = allPlaced && c->geometry().set;
    if (sized && allPlaced) {
        Absolute& a = absolutes_[into];
        a.container = container;
        for (ui::Control* c : children) {
            if (c->focusStop()) continue;  // no widget: the model alone holds its focus
            createWidget(*c, into);
            a.children.push_back(c);
        }
        into->installEventFilter(this);  // follows its size
        // Inside a container laid out by rows, its children tell that layout nothing of their
        // places: the container keeps at least the height its twips declare, or the rows squeeze it.
        if (container && container->kind() != ui::Kind::TabPage && container->geometry().height > 0)
            into->setMinimumHeight(px(container->geometry().height));
        return;
    }
    buildRows(children, into);
}

void FormWindow::buildRows(const std::vector<ui::Control*>& children, QWidget* into) {
    auto* box = new QVBoxLayout(into);
    box->setContentsMargins(8, 8, 8, 8);
    box->setSpacing(8);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    box->addLayout(grid);

    std::vector<ui::Control*> sorted = children;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](ui::Control* a, ui::Control* b) { return a->layoutRow() < b->layoutRow(); });
    std::vector<std::vector<ui::Control*>> rows;
    for (ui::Control* c : sorted) {
        if (!draws(*c)) continue;
        if (rows.empty() || rows.back().front()->layoutRow() != c->layoutRow()) rows.emplace_back();
        rows.back().push_back(c);
    }

    enum class Shape { Pairs, Text, Blocks, Bar, Totals };
    struct Pair {
        ui::Control* label = nullptr;
        std::vector<ui::Control*> fields;
    };
    auto shapeOf = [](const std::vector<ui::Control*>& row) {
        int buttons = 0, labels = 0, blocks = 0, edits = 0;
        for (ui::Control* c : row) {
            switch (rowRole(*c)) {
                case RowRole::Button:
                    ++buttons;
                    break;
                case RowRole::Label:
                    ++labels;
                    break;
                case RowRole::Block:
                    ++blocks;
                    break;
                case RowRole::Field:
                    edits += isEditKind(c->kind()) ? 1 : 0;
                    break;
            }
        }
        int n = static_cast<int>(row.size());
        // Boxes each under a grid column (with their labels) are a row of totals.
        int under = static_cast<int>(
            std::count_if(row.begin(), row.end(), [](ui::Control* c) { return c->underGrid() != nullptr; }));
        if (under > 0 && under + labels == n) return Shape::Totals;
        // A row of buttons (a tool row of them with its page label and zoom list too) is a bar.
        if (buttons == n || (buttons >= 3 && edits == 0 && blocks == 0 && buttons * 2 >= n))
            return Shape::Bar;
        if (labels == n) return Shape::Text;
        if (blocks == n) return Shape::Blocks;
        return Shape::Pairs;
    };
    auto pairsOf = [](const std::vector<ui::Control*>& row) {
        std::vector<Pair> pairs;
        for (ui::Control* c : row) {
            if (c->kind() == ui::Kind::Label || pairs.empty()) pairs.emplace_back();
            if (c->kind() == ui::Kind::Label)
                pairs.back().label = c;
            else
                pairs.back().fields.push_back(c);
        }
        return pairs;
    };
    int columns = 2;
    for (const auto& row : rows)
        if (shapeOf(row) == Shape::Pairs)
            columns = std::max(columns, 2 * static_cast<int>(pairsOf(row).size()));

    std::vector<std::vector<ui::Control*>> bars;
    std::vector<std::pair<int, std::vector<ui::Control*>>> rowsLaidOut;
    int r = 0;
    for (const auto& row : rows) {
        Shape shape = shapeOf(row);
        if (shape == Shape::Bar) {
            bars.push_back(row);
            continue;
        }
        if (shape == Shape::Totals) {
            auto* strip = new QWidget(into);
            strip->setObjectName("totales");
            int height = 0;
            for (ui::Control* c : row)
                height = std::max(height, createWidget(*c, strip)->sizeHint().height());
            strip->setMinimumHeight(height);
            strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            strip->installEventFilter(this);  // its boxes follow its size
            grid->addWidget(strip, r, 0, 1, columns);
            totals_.push_back({strip, row});
        } else if (shape == Shape::Text || shape == Shape::Blocks) {
            if (row.size() == 1) {
                grid->addWidget(createWidget(*row.front(), into), r, 0, 1, columns);
            } else {
                auto* h = new QHBoxLayout;
                h->setSpacing(6);
                for (ui::Control* c : row)
                    h->addWidget(createWidget(*c, into), shape == Shape::Blocks ? 1 : 0);
                if (shape == Shape::Text) h->addStretch(1);
                grid->addLayout(h, r, 0, 1, columns);
            }
        } else {
            std::vector<Pair> pairs = pairsOf(row);
            for (size_t k = 0; k < pairs.size(); ++k) {
                const Pair& p = pairs[k];
                int col = 2 * static_cast<int>(k);
                if (p.label)
                    grid->addWidget(createWidget(*p.label, into), r, col, Qt::AlignLeft | Qt::AlignVCenter);
                if (p.fields.empty()) continue;
                int span = k + 1 == pairs.size() ? columns - col - 1 : 1;
                if (p.fields.size() == 1) {
                    ui::Control* f = p.fields.front();
                    QWidget* w = createWidget(*f, into);
                    if (takesSpareWidth(*f))
                        grid->addWidget(w, r, col + 1, 1, span);
                    else
                        grid->addWidget(w, r, col + 1, 1, span, Qt::AlignLeft | Qt::AlignVCenter);
                    continue;
                }
                // Several controls of one pair sit together; a display box beside a code expands.
                auto* h = new QHBoxLayout;
                h->setSpacing(4);
                bool expands = false, afterEdit = false;
                for (ui::Control* f : p.fields) {
                    QWidget* w = createWidget(*f, into);
                    bool wide = takesSpareWidth(*f) || (f->kind() == ui::Kind::Text &&
                                                        (afterEdit || static_cast<ui::Edit*>(f)->readOnly()));
                    if (wide && isEditKind(f->kind())) w->setProperty("orvExpands", true);
                    afterEdit = afterEdit || isEditKind(f->kind());
                    expands = expands || wide;
                    h->addWidget(w, wide ? 1 : 0, Qt::AlignVCenter);
                }
                if (!expands) h->addStretch(1);
                grid->addLayout(h, r, col + 1, 1, span);
            }
        }
        rowsLaidOut.push_back({r, row});
        ++r;
    }
    grid->setColumnStretch(columns - 1, 1);
    // Rows take the spare height while a control in them that stretches is shown; with none
    // shown, the rows stay at the top.
    box->addStretch(1);
    stretchers_.push_back({box, grid, std::move(rowsLaidOut)});
    updateStretch(stretchers_.back());
    for (const auto& row : bars) {
        auto* h = new QHBoxLayout;
        h->setSpacing(8);
        h->addStretch(1);
        for (ui::Control* c : row) h->addWidget(createWidget(*c, into));
        h->addStretch(1);
        box->addLayout(h);
    }
}

QWidget* FormWindow::createWidget(ui::Control& c, QWidget* parent) {
    QWidget* w = nullptr;
    QWidget* outer = nullptr;
    auto childrenOf = [](ui::Container& box) {
        std::vector<ui::Control*> out;
        for (ui::Control* child : box.children())
            if (child->kind() != ui::Kind::Menu && child->kind() != ui::Kind::Timer) out.push_back(child);
        return out;
    };
    switch (c.kind()) {
        case ui::Kind::Text:
        case ui::Kind::Integer:
        case ui::Kind::Decimal:
        case ui::Kind::Date:
        case ui::Kind::Mask:
        case ui::Kind::Currency: {
            auto* e = new QLineEdit(parent);
            e->setContextMenuPolicy(Qt::NoContextMenu);
            w = e;
            break;
        }
        case ui::Kind::Memo: {
            auto* m = new QPlainTextEdit(parent);
            m->setTabChangesFocus(false);
            m->setMinimumHeight(60);
            m->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            w = m;
            break;
        }
        case ui::Kind::Label:
            w = new QLabel(parent);
            break;
        case ui::Kind::Image: {
            // The picture sits in a scroll area: shown at its size and scrolled, or stretched to it.
            auto* area = new QScrollArea(parent);
            area->setFrameShape(QFrame::NoFrame);
            area->setAlignment(Qt::AlignCenter);
            area->setBackgroundRole(QPalette::Window);
            auto* l = new QLabel;
            l->setAlignment(Qt::AlignCenter);
            area->setWidget(l);
            area->setWidgetResizable(true);
            area->installEventFilter(this);
            owners_[area] = &c;
            outer = area;
            w = l;
            break;
        }
        case ui::Kind::Line: {
            auto* f = new QFrame(parent);
            f->setFrameShape(QFrame::HLine);
            f->setMinimumSize(40, 2);
            f->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            w = f;
            break;
        }
        case ui::Kind::Frame: {
            auto* g = new QGroupBox(parent);
            g->setMouseTracking(true);  // the pointer over the frame (onMouseMove)
            buildChildren(childrenOf(static_cast<ui::Container&>(c)), g, &c);
            w = g;
            break;
        }
        case ui::Kind::Panel: {
            auto* f = new QFrame(parent);
            f->setFrameShape(QFrame::Panel);
            f->setFrameShadow(QFrame::Raised);
            auto* caption = new QLabel(f);
            caption->setObjectName("caption");
            auto kids = childrenOf(static_cast<ui::Container&>(c));
            if (kids.empty()) {
                auto* l = new QHBoxLayout(f);
                l->setContentsMargins(4, 2, 4, 2);
                l->addWidget(caption);
            } else {
                caption->hide();
                buildChildren(kids, f, &c);
            }
            w = f;
            break;
        }
        case ui::Kind::TabControl: {
            auto& tc = static_cast<ui::TabControl&>(c);
            auto* t = new QTabWidget(parent);
            for (int i = 0; i < tc.tabs(); ++i) {
                ui::TabPage& page = tc.page(i);
                auto* p = new QWidget;
                buildChildren(childrenOf(page), p, &page);
                t->addTab(p, QString());
                widgets_[&page] = p;
                owners_[p] = &page;
            }
            t->tabBar()->installEventFilter(this);
            owners_[t->tabBar()] = &c;
            w = t;
            break;
        }
        case ui::Kind::TabPage:
            w = new QWidget(parent);
            break;
        case ui::Kind::Button: {
            auto* b = new QPushButton(parent);
            b->setAutoDefault(false);
            w = b;
            break;
        }
        case ui::Kind::Check:
            w = new QCheckBox(parent);
            break;
        case ui::Kind::Option: {
            auto* r = new QRadioButton(parent);
            r->setAutoExclusive(false);  // the model keeps the group
            w = r;
            break;
        }
        case ui::Kind::Combo: {
            auto* cb = new QComboBox(parent);
            cb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), this, [this, &c](int index) {
                if (syncing_) return;
                auto& combo = static_cast<ui::ComboBox&>(c);
                host_.guarded([&] { form_.runUserInput([&] { combo.setListIndex(index); }); });
                host_.scheduleSync();
            });
            w = cb;
            break;
        }
        case ui::Kind::List:
        case ui::Kind::FileList:
        case ui::Kind::DirList:
        case ui::Kind::DriveList: {
            auto* l = new QListWidget(parent);
            l->viewport()->installEventFilter(this);
            owners_[l->viewport()] = &c;
            l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            l->setMinimumHeight(80);
            w = l;
            break;
        }
        case ui::Kind::TreeView:
            w = new QTreeWidget(parent);
            break;
        case ui::Kind::Grid: {
            auto& g = static_cast<ui::Grid&>(c);
            auto* v = new QTableView(parent);
            auto* model = new GridModel(g);
            model->setParent(v);
            v->setModel(model);
            gridModels_[&c] = model;
            v->setEditTriggers(QAbstractItemView::NoEditTriggers);
            v->setSelectionMode(QAbstractItemView::NoSelection);
            v->setTabKeyNavigation(false);
            v->setWordWrap(false);
            v->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            v->horizontalHeader()->setHighlightSections(false);
            // A narrow column the form gave (a one-letter mark) keeps its width: the style's minimum
            // section would widen it past the view.
            v->horizontalHeader()->setMinimumSectionSize(8);
            v->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
            v->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
            for (QObject* o : {static_cast<QObject*>(v->viewport()),
                               static_cast<QObject*>(v->horizontalHeader()->viewport()),
                               static_cast<QObject*>(v->verticalHeader()->viewport())}) {
                o->installEventFilter(this);
                owners_[o] = &c;
            }
            v->viewport()->setMouseTracking(true);
            QObject::connect(v->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, &g](int value) {
                if (syncing_) return;
                host_.guarded([&] { g.userScroll(value + 1, g.leftCol()); });
                host_.scheduleSync();
            });
            QObject::connect(v->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
                if (!totals_.empty()) placeTotals();
            });
            QObject::connect(v->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                             [this, &g](int value) {
                                 if (syncing_) return;
                                 host_.guarded([&] { g.userScroll(g.topRow(), value + 1); });
                                 host_.scheduleSync();
                             });
            w = v;
            break;
        }
        case ui::Kind::StatusBar:
            w = new QStatusBar(parent);
            break;
        case ui::Kind::Progress:
            w = new QProgressBar(parent);
            break;
        case ui::Kind::Slider:
            w = new QSlider(Qt::Horizontal, parent);
            break;
        case ui::Kind::Timer:
        case ui::Kind::Menu:
            w = new QWidget(parent);
            break;
    }
    w->setObjectName(qs(c.index() >= 0 ? c.name() + "(" + std::to_string(c.index()) + ")" : c.name()));
    widgets_[&c] = w;
    owners_[w] = &c;
    if (outer) outers_[&c] = outer;
    watch(w);
    for (QWidget* child : w->findChildren<QWidget*>())
        if (!owners_.count(child)) child->installEventFilter(this);
    return outer ? outer : w;
}

// ---- Sync: model -> widgets ----------------------------------------------------------------

void FormWindow::controlChanged(ui::Control& control) {
    dirty_.insert(&control);
    host_.scheduleSync();
}

void FormWindow::formChanged(ui::Form&) {
    formDirty_ = true;
    host_.scheduleSync();
}

void FormWindow::focusChanged(ui::Form&) {
    focusDirty_ = true;
    host_.scheduleSync();
}

void FormWindow::syncAll() {
    for (ui::Control* c : form_.controls()) dirty_.insert(c);
    formDirty_ = focusDirty_ = true;
    syncPending();
}

void FormWindow::scheduleFit() {
    fitPending_ = true;
    host_.scheduleSync();
}

void FormWindow::syncPending() {
    syncing_ = true;
    if (formDirty_) syncWindow();
    std::set<ui::Control*> dirty;
    dirty.swap(dirty_);
    bool menus = false;
    for (ui::Control* c : dirty) {
        if (c->kind() == ui::Kind::Menu)
            menus = true;
        else
            syncControl(*c);
    }
    if (menus || formDirty_) syncMenus();
    formDirty_ = false;
    syncing_ = false;
    // A window already on screen follows what it shows now (frames shown, items added).
    if (fitPending_ && fitted_ && isVisible()) fit();
    syncFocus();
}

void FormWindow::syncWindow() {
    setWindowTitle(qs(form_.caption()));
    if (!isEmbedded()) {
        using BS = ui::Form::BorderStyle;
        Qt::WindowFlags flags = ownerWindow_ ? Qt::Dialog : Qt::Window;
        if (!ownerWindow_ && !form_.showInTaskbar()) flags = Qt::Tool;
        if (form_.borderStyle() == BS::None) {
            flags |= Qt::FramelessWindowHint;
        } else if (!form_.controlBox() || !form_.minButton() || !form_.maxButton()) {
            // Without a control box there is no close button (and no title bar at all when the
            // caption is empty too); the minimise and maximise buttons follow their own switches.
            flags |= Qt::CustomizeWindowHint;
            if (form_.controlBox() || !form_.caption().empty()) flags |= Qt::WindowTitleHint;
            if (form_.controlBox()) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
            if (form_.controlBox() && form_.minButton()) flags |= Qt::WindowMinimizeButtonHint;
            if (form_.controlBox() && form_.maxButton()) flags |= Qt::WindowMaximizeButtonHint;
        }
        bool fixed = form_.borderStyle() == BS::Fixed || form_.borderStyle() == BS::FixedDialog;
        if (fixed) flags |= Qt::MSWindowsFixedSizeDialogHint;
        // (Qt adds hints of its own to the flags: compare with those asked for last.)
        if (!flagsSet_ || flags != flags_ || parentWidget() != ownerWindow_.data()) {
            flagsSet_ = true;
            flags_ = flags;
            bool shown = isVisible();
            setParent(ownerWindow_.data(), flags);  // hides the window: show it again
            if (shown) show();
        }
    }
    if (!form_.icon().empty()) {
        QString path = QString(ORV_RESOURCES_DIR) + "/" + qs(form_.icon()) + ".png";
        if (QFile::exists(path)) {
            QIcon icon(path);
            setWindowIcon(icon);
            // The program's first window carries the product's icon: it is the application's, which
            // every window without an icon of its own shows.
            const auto& open = host_.openForms();
            if (open.empty() || open.front() == &form_) QApplication::setWindowIcon(icon);
        }
    }
    setPaletteColor(this, QPalette::Window, form_.backColor());
    setAutoFillBackground(true);
    setCursor(form_.mousePointer() == ui::MousePointer::Hourglass ? Qt::WaitCursor : Qt::ArrowCursor);
    bool maximised = form_.windowState() == ui::Form::WindowState::Maximized;
    if (maximised != maximised_) {
        maximised_ = maximised;
        fitPending_ = true;
    }
    if (form_.windowState() == ui::Form::WindowState::Minimized && !isEmbedded())
        setWindowState(Qt::WindowMinimized);
    fitPending_ = true;  // the form's size or place may have changed
}

void FormWindow::syncMenus() {
    for (auto& [item, action] : actions_) {
        // A separator's caption is its "-" marker: Qt would draw it beside the line.
        action->setText(item->isSeparator() ? QString() : qs(item->caption()));
        action->setSeparator(item->isSeparator());
        action->setVisible(item->visible());
        action->setEnabled(item->enabled());
        action->setCheckable(item->checked());
        action->setChecked(item->checked());
        action->setObjectName(qs(item->name()));
    }
}

// ---- Sizes and places ----------------------------------------------------------------------

void FormWindow::applyWidth(ui::Control& c) {
    QWidget* w = widgetOf(c);
    if (!w) return;
    QWidget* outer = outerOf(c);
    bool absolute = outer->parentWidget() && absolutes_.count(outer->parentWidget());
    if (c.underGrid()) return;  // its column gives its width
    QFontMetrics fm(w->font());
    int before = w->minimumWidth();
    if (isEditKind(c.kind())) {
        if (absolute) return;
        auto& e = static_cast<ui::Edit&>(c);
        auto* le = static_cast<QLineEdit*>(w);
        // The frame and margins of a box: its size hint holds 17 'x' besides them.
        int chrome = std::max(8, le->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x')));
        int shown =
            e.password()
                ? fm.horizontalAdvance(QString(static_cast<int>(ui::toU32(e.text()).size()), QChar(0x25CF)))
                : fm.horizontalAdvance(le->text());
        // A box grows to show its text, but never past half the screen: a long text (observations) scrolls
        // in the box instead of widening the window off the screen.
        QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
        int limit = screen ? screen->availableGeometry().width() / 2 : 640;
        int width = std::max(charactersWidth(fm, editCharacters(e)),
                             std::min(shown + fm.horizontalAdvance(QLatin1Char('0')), limit)) +
                    chrome;
        if (boxCap_ > 0)
            width = narrowedBoxWidth(
                width,
                charactersWidth(
                    fm, e.widthChars() > 0 ? e.widthChars() : std::min(editCharacters(e), kLeastBoxChars)) +
                    chrome,
                shown + fm.horizontalAdvance(QLatin1Char('0')) + chrome);
        if (w->property("orvExpands").toBool()) {
            w->setMinimumWidth(width);
            w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        } else {
            w->setFixedWidth(width);
        }
    } else if (c.kind() == ui::Kind::Combo) {
        auto& cb = static_cast<ui::ComboBox&>(c);
        auto* q = static_cast<QComboBox*>(w);
        std::vector<std::string> items;
        for (int i = 0; i < cb.listCount(); ++i) items.push_back(shownPart(cb.list(i)));
        items.push_back(shownPart(cb.text()));
        int widest = widestText(fm, items);
        // The drop-down list is at least as wide as its widest item.
        int scroll = q->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        q->view()->setMinimumWidth(widest + scroll + 24);
        if (absolute) return;
        q->setMinimumContentsLength(c.widthChars() > 0 ? c.widthChars() : 8);
        int width = std::max(q->sizeHint().width(), widest + scroll + 24);
        if (c.widthChars() > 0) width = std::max(width, charactersWidth(fm, c.widthChars()) + scroll + 16);
        // As a box, never past half the screen: its drop-down list shows a longer item whole.
        QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
        q->setFixedWidth(std::min(width, screen ? screen->availableGeometry().width() / 2 : 640));
    } else if (c.kind() == ui::Kind::Button) {
        if (absolute) return;
        auto* b = static_cast<QPushButton*>(w);
        int width = b->sizeHint().width();
        const std::string caption = ui::stripAccelerator(static_cast<ui::Button&>(c).caption());
        if (narrowLookups_ && !caption.empty() && caption.find_first_not_of(". ") == std::string::npos) {
            // In a window narrowed to fit, a lookup's "..." is as wide as its caption.
            b->setFixedWidth(fm.horizontalAdvance(qs(caption)) + 2 * fm.horizontalAdvance(QLatin1Char('0')) +
                             8);
            if (w->minimumWidth() != before) fitPending_ = true;
            return;
        }
        if (caption.size() > 2) width = std::max(width, kButtonMinWidth);
        b->setMaximumWidth(QWIDGETSIZE_MAX);
        b->setMinimumWidth(width);
    } else if (c.kind() == ui::Kind::Label && static_cast<QLabel*>(w)->wordWrap()) {
        if (absolute) return;
        auto* l = static_cast<QLabel*>(w);
        int text = fm.horizontalAdvance(l->text());
        l->setMinimumWidth(std::min(text, charactersWidth(fm, kWrapChars)));
    } else {
        return;
    }
    if (w->minimumWidth() != before) fitPending_ = true;
}

void FormWindow::updateStretch(const Stretcher& s) {
    bool any = false;
    for (const auto& [row, controls] : s.rows) {
        bool stretches = std::any_of(controls.begin(), controls.end(), [](ui::Control* c) {
            return c->isEffectivelyVisible() && takesSpareHeight(*c);
        });
        if (s.grid->rowStretch(row) != (stretches ? 1 : 0)) s.grid->setRowStretch(row, stretches ? 1 : 0);
        any = any || stretches;
    }
    s.box->setStretchFactor(s.grid, any ? 1 : 0);
    s.box->setStretch(s.box->indexOf(s.grid) + 1, any ? 0 : 1);
}

bool FormWindow::isLongLabel(const QLabel& label) const {
    // A label laid out in rows whose one line would take more than half the screen wraps: the
    // window stays inside the screen. One placed by twips keeps its place.
    if (label.parentWidget() && absolutes_.count(label.parentWidget())) return false;
    QScreen* screen = label.screen() ? label.screen() : QGuiApplication::primaryScreen();
    const int limit = screen ? screen->availableGeometry().width() / 2 : 512;
    QString plain = label.textFormat() == Qt::RichText
                        ? QTextDocumentFragment::fromHtml(label.text()).toPlainText()
                        : label.text();
    const QFontMetrics fm(label.font());
    for (const QString& line : plain.split('\n'))
        if (fm.horizontalAdvance(line) > limit) return true;
    return false;
}

void FormWindow::fitWrappedLabels() {
    for (auto& [control, w] : widgets_) {
        if (control->kind() != ui::Kind::Label || !static_cast<QLabel*>(w)->wordWrap()) continue;
        auto* l = static_cast<QLabel*>(w);
        if (!l->isVisibleTo(this) || (l->parentWidget() && absolutes_.count(l->parentWidget()))) continue;
        int h = l->heightForWidth(std::max(1, l->width()));
        if (h > 0 && l->minimumHeight() != h) l->setMinimumHeight(h);
    }
}

void FormWindow::placeAbsolute(QWidget* area) {
    auto it = absolutes_.find(area);
    if (it == absolutes_.end()) return;
    const Absolute& a = it->second;
    int declared = 0;
    if (!a.container)
        declared = px(form_.width());
    else if (a.container->kind() == ui::Kind::TabPage)
        declared = px(static_cast<const ui::TabPage*>(a.container)->owner().geometry().width);
    else
        declared = px(a.container->geometry().width);
    // The places follow the container in proportion: a window clamped to the screen, a work area.
    double sx = declared > 0 && area->width() > 0 ? static_cast<double>(area->width()) / declared : 1.0;
    for (ui::Control* c : a.children) {
        QWidget* w = outerOf(*c);
        if (!w) continue;
        if (!c->geometry().set) {
            w->setGeometry(QRect(QPoint(0, 0), w->sizeHint()));
            continue;
        }
        const ui::Geometry& g = c->geometry();
        int left = static_cast<int>(std::lround(px(g.left) * sx));
        int right = static_cast<int>(std::lround(px(g.left + g.width) * sx));
        w->setGeometry(left, px(g.top), std::max(1, right - left),
                       std::max(c->kind() == ui::Kind::Line ? 2 : 1, px(g.height)));
    }
}

void FormWindow::scrollBody() {
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("desplazamiento");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    const int at = outer_->indexOf(body_);
    outer_->removeWidget(body_);
    scroll_->setWidget(body_);
    outer_->insertWidget(at, scroll_, 1);
    keepButtonsInView(at + 1);
    scroll_->show();
}

void FormWindow::unscrollBody() {
    // Moving the body takes the keyboard from the control inside it that holds it: it gets it back
    // (or the window takes it, so that keys still reach the form).
    QWidget* foco = focusWidget();
    const bool teniaTeclado = foco && body_->isAncestorOf(foco);
    const int at = outer_->indexOf(scroll_);
    scroll_->takeWidget();
    outer_->removeWidget(scroll_);
    scroll_->deleteLater();
    scroll_ = nullptr;
    outer_->insertWidget(at, body_, 1);
    body_->show();
    if (teniaTeclado && foco->isVisible())
        foco->setFocus(Qt::OtherFocusReason);
    else if (teniaTeclado)
        setFocus(Qt::OtherFocusReason);
    focusDirty_ = true;
    host_.scheduleSync();
}

namespace {

// Buttons, checks and options, and the frames that hold only those: a window's row of buttons.
bool isButtonRow(const ui::Control& c) {
    switch (c.kind()) {
        case ui::Kind::Button:
        case ui::Kind::Check:
        case ui::Kind::Option:
            return true;
        case ui::Kind::Frame:
        case ui::Kind::Panel: {
            bool any = false;
            for (const ui::Control* child : static_cast<const ui::Container&>(c).children()) {
                if (!draws(*child) || !child->visible()) continue;
                if (!isButtonRow(*child)) return false;
                any = true;
            }
            return any;
        }
        default:
            return false;
    }
}

}  // namespace

void FormWindow::keepButtonsInView(int at) {
    // The body's button bars and its last rows of buttons move under the scrolled controls.
    auto* box = qobject_cast<QVBoxLayout*>(body_->layout());
    auto stretcher = std::find_if(stretchers_.begin(), stretchers_.end(),
                                  [box](const Stretcher& st) { return st.box == box; });
    if (!box || stretcher == stretchers_.end()) return;
    auto* strip = new QWidget(this);
    strip->setObjectName("botones");
    auto* into = new QVBoxLayout(strip);
    into->setContentsMargins(8, 4, 8, 8);
    into->setSpacing(8);
    std::vector<QWidget*> rows;
    for (auto it = stretcher->rows.rbegin(); it != stretcher->rows.rend(); ++it) {
        const auto& controls = it->second;
        if (controls.size() != 1 || !isButtonRow(*controls.front())) break;
        rows.insert(rows.begin(), outerOf(*controls.front()));
    }
    for (QWidget* w : rows) {
        stretcher->grid->removeWidget(w);
        into->addWidget(w);
    }
    for (int i = box->indexOf(stretcher->grid) + 2; i < box->count();) {
        QLayoutItem* item = box->takeAt(i);
        if (QLayout* bar = item->layout()) {
            bar->setParent(nullptr);
            into->addLayout(bar);  // its buttons become the strip's
        } else {
            delete item;
        }
    }
    if (into->count() == 0) {
        delete strip;
        return;
    }
    outer_->insertWidget(at, strip, 0);
}

void FormWindow::placeTotals() {
    for (const Totals& t : totals_) {
        int first = t.strip->width();
        for (ui::Control* c : t.controls) {
            QWidget* w = widgetOf(*c);
            auto* view = c->underGrid() ? qobject_cast<QTableView*>(widgetOf(*c->underGrid())) : nullptr;
            if (!w || !view) continue;
            const int col = c->underColumn() - 1;
            QPoint at = t.strip->mapFrom(
                this, view->viewport()->mapTo(this, QPoint(view->columnViewportPosition(col), 0)));
            const int width = std::max(20, view->columnWidth(col));
            w->setGeometry(at.x(), 0, width, t.strip->height());
            first = std::min(first, at.x());
        }
        // The labels end where the first total begins.
        int right = first - 6;
        for (auto it = t.controls.rbegin(); it != t.controls.rend(); ++it) {
            if ((*it)->underGrid()) continue;
            QWidget* w = widgetOf(**it);
            if (!w) continue;
            const int width = w->sizeHint().width();
            w->setGeometry(std::max(0, right - width), 0, width, t.strip->height());
            right -= width + 6;
        }
    }
}

QSize FormWindow::narrowTo(int width, const std::function<QSize()>& leastNow) {
    QSize least = leastNow();
    if (least.width() > width && !narrowLookups_) {
        narrowLookups_ = true;
        for (ui::Control* c : form_.controls())
            if (c->kind() == ui::Kind::Button) applyWidth(*c);
        least = leastNow();
    }
    // What grew once the window was shown (a name a lookup filled in) gives back its room first;
    // before that, the grids narrow first (their columns scroll), then the boxes (their text scrolls).
    for (int pass = 0; pass < 4 && least.width() > width; ++pass) {
        const int excess = least.width() - width;
        const bool boxes = (pass % 2 == 0) == settled_;
        if (boxes ? narrowBoxes(excess) : narrowGrids(excess)) least = leastNow();
    }
    return least;
}

bool FormWindow::narrowGrids(int excess) {
    bool narrowed = false;
    for (auto& [control, model] : gridModels_) {
        auto* view = qobject_cast<QTableView*>(widgetOf(*control));
        if (!view || control->geometry().set) continue;
        const int now = view->minimumWidth();
        const int narrower = std::max(kLeastGridWidth, now - excess);
        if (narrower >= now) continue;
        gridCaps_[control] = narrower;
        view->setMinimumWidth(narrower);
        narrowed = true;
    }
    return narrowed;
}

int FormWindow::narrowedBoxWidth(int width, int least, int whole) const {
    // Never narrower than its least (the characters the form gives it, else 20 or fewer), nor, before
    // the window is shown, than its text.
    if (!settled_) least = std::max(least, whole);
    return std::min(width, std::max(boxCap_, least));
}

bool FormWindow::narrowBoxes(int excess) {
    int widest = 0;
    for (ui::Control* c : form_.controls()) {
        QWidget* w = isEditKind(c->kind()) && !c->underGrid() ? widgetOf(*c) : nullptr;
        if (w && !(w->parentWidget() && absolutes_.count(w->parentWidget())))
            widest = std::max(widest, w->minimumWidth());
    }
    if (boxCap_ > 0) widest = std::min(widest, boxCap_);
    const int cap = widest - excess;
    if (cap >= widest || widest <= 0) return false;
    boxCap_ = std::max(1, cap);
    for (ui::Control* c : form_.controls())
        if (isEditKind(c->kind())) applyWidth(*c);
    return true;
}

QSize FormWindow::frameExtra() {
    if (isVisible()) host_.frameSeen(frameGeometry().size() - geometry().size());
    return host_.windowFrame();
}

void FormWindow::keepOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize outerSize = frameGeometry().size();
    QPoint at = pos();
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outerSize.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outerSize.height())));
    if (at == pos()) return;
    placing_ = true;
    move(at);
    placedAt_ = pos();
    placing_ = false;
}

void FormWindow::embed(FormWindow* child) {
    if (std::find(embedded_.begin(), embedded_.end(), child) == embedded_.end()) embedded_.push_back(child);
    child->embeddedInto_ = this;
    if (child->parentWidget() != body_) child->setParent(body_, Qt::Widget);
    body_->installEventFilter(this);  // the child follows the body's size
    placeEmbedded();
}

void FormWindow::release(FormWindow* child) {
    embedded_.erase(std::remove(embedded_.begin(), embedded_.end(), child), embedded_.end());
}

void FormWindow::placeEmbedded() {
    for (FormWindow* child : embedded_) {
        // Below this window's controls (where the form placed it, as its twips say), to the
        // bottom of the body: the status bar stays this window's own.
        int top = px(child->form_.top() - form_.top());
        if (top <= 0) {
            for (auto& [control, w] : widgets_)
                if (!control->parent() && w->isVisibleTo(this) && w->parentWidget() == body_)
                    top = std::max(top, outerOf(*control)->geometry().bottom() + 1);
        }
        top = std::clamp(top, 0, std::max(0, body_->height() - 1));
        child->setGeometry(0, top, body_->width(), std::max(1, body_->height() - top));
        for (auto& [area, info] : child->absolutes_) child->placeAbsolute(const_cast<QWidget*>(area));
    }
}

void FormWindow::fit() {
    fitPending_ = false;
    if (form_.embeddedIn()) {
        if (embeddedInto_) embeddedInto_->placeEmbedded();
        return;
    }
    placing_ = true;
    for (const Stretcher& st : stretchers_) updateStretch(st);
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Room for the window manager's frame, known or expected: the title bar stays on the screen.
    const QSize frame = frameExtra();
    frameUsed_ = frame;
    QSize room = area.size() - frame;
    if (maximised_) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setGeometry(
            QRect(area.topLeft() + QPoint(frame.width() / 2, frame.height() - frame.width() / 2), room));
        if (!(windowState() & Qt::WindowMaximized)) setWindowState(windowState() | Qt::WindowMaximized);
        for (auto& [a, info] : absolutes_) placeAbsolute(const_cast<QWidget*>(a));
        placeEmbedded();
        fitted_ = true;
        placing_ = false;
        return;
    }
    bool fixed = form_.borderStyle() == ui::Form::BorderStyle::Fixed ||
                 form_.borderStyle() == ui::Form::BorderStyle::FixedDialog;
    // The sizes asked for now, not the ones the layouts kept from before: inner containers
    // first, each telling its container that its size changed.
    auto leastNow = [this] {
        std::vector<std::pair<int, QWidget*>> containers;
        for (QWidget* w : findChildren<QWidget*>()) {
            if (!w->layout() || dynamic_cast<FormWindow*>(w)) continue;
            int depth = 0;
            for (QWidget* p = w; p && p != this; p = p->parentWidget()) ++depth;
            containers.emplace_back(depth, w);
        }
        std::stable_sort(containers.begin(), containers.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (auto& [depth, w] : containers) {
            w->layout()->invalidate();
            w->layout()->activate();
            w->updateGeometry();
        }
        outer_->invalidate();
        outer_->activate();
        return outer_->totalMinimumSize();
    };
    QSize least = leastNow();
    // Taller than the screen: the grids show fewer rows (they scroll).
    while (least.height() > room.height() && gridMinRows_ > 2) {
        --gridMinRows_;
        for (auto& [control, model] : gridModels_)
            if (auto* view = static_cast<QTableView*>(widgetOf(*control)))
                setGridMinimumHeight(*static_cast<ui::Grid*>(const_cast<ui::Control*>(control)), *view);
        least = leastNow();
    }
    // Wider than the screen, or, once settled, than the window: the grids and the boxes grown for
    // a long text give up width before the window scrolls.
    const QSize limit = settled_ ? size().boundedTo(room) : room;
    if (least.width() > limit.width()) least = narrowTo(limit.width(), leastNow);
    // Scrolled while it was larger (a tab shown then, hidden since): its controls come back into the
    // window once their least size fits, so that it does not scroll for what it no longer shows.
    if (scroll_ && !settled_) {
        const QSize cuerpo = body_->minimumSizeHint().expandedTo(body_->minimumSize());
        const QSize sinDesplazar(std::max(least.width(), cuerpo.width()),
                                 least.height() - scroll_->minimumSizeHint().height() + cuerpo.height());
        if (sinDesplazar.width() <= limit.width() && sinDesplazar.height() <= limit.height()) {
            unscrollBody();
            least = leastNow();
        }
    }
    // Still larger: its controls scroll inside the window, which keeps its size; its buttons stay
    // outside, in view.
    if (!scroll_ && (least.width() > limit.width() || least.height() > limit.height())) {
        scrollBody();
        least = leastNow();
    }
    // Never larger than the screen, whatever its controls ask for.
    const QSize bounded = least.boundedTo(room);
    QSize want;
    // The form's code may size it once shown (a detail shown or hidden): that size is taken.
    const QSize asked = form_.hasSize() ? QSize(px(form_.width()), px(form_.height())) : QSize();
    const bool resizedByForm = settled_ && form_.hasSize() && asked != formSizeAsked_;
    formSizeAsked_ = asked;
    if (settled_) {
        // Shown and activated: the window keeps its size, growing only when what it shows now
        // would not fit in it.
        want = (resizedByForm ? asked : size()).expandedTo(least).boundedTo(room);
    } else {
        // What the controls ask for; the form's own size is the least it gets; the screen the most.
        want = outer_->totalSizeHint().expandedTo(least);
        if (scroll_) {
            // The scrolled controls ask for their whole size, their scroll bars beside them.
            const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            want += body_->sizeHint().expandedTo(body_->minimumSizeHint()) + QSize(bar, bar) -
                    scroll_->sizeHint();
        }
        if (form_.hasSize()) want = want.expandedTo(QSize(px(form_.width()), px(form_.height())));
        want = want.boundedTo(room).expandedTo(bounded);
        if (outer_->hasHeightForWidth())
            want.setHeight(std::max(
                bounded.height(),
                std::min(room.height(), std::max(want.height(), outer_->totalHeightForWidth(want.width())))));
        if (!fixed && fitted_) want = want.expandedTo(size()).boundedTo(room);
    }
    if (fixed) {
        setFixedSize(want);
    } else {
        setMinimumSize(bounded);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(want);
    }
    outer_->activate();
    // Wrapped labels take the height their width needs; the window grows for them (within the
    // screen).
    fitWrappedLabels();
    outer_->activate();
    QSize needed = outer_->totalMinimumSize();
    if (settled_ && !scroll_ && (needed.height() > height() || needed.width() > width())) {
        scrollBody();
        outer_->activate();
    } else if (needed.height() > height() || needed.width() > width()) {
        QSize grown = size().expandedTo(needed).boundedTo(room);
        if (fixed)
            setFixedSize(grown);
        else {
            setMinimumSize(needed.boundedTo(room));
            resize(grown);
        }
        outer_->activate();
    }
    for (auto& [a, info] : absolutes_) placeAbsolute(const_cast<QWidget*>(a));

    // The place: centred on the owner or the screen unless placed by code, moved by the user or
    // settled (a window on screen does not move by itself).
    QSize outerSize = size() + frame;
    QPoint at = pos();
    using SP = ui::Form::StartPosition;
    if (form_.startPosition() == SP::Manual) {
        at = QPoint(px(form_.left()), px(form_.top()));
    } else if (!movedByUser_ && !settled_) {
        QRect around = area;
        // A tiny owner (the start-up window) is no place to centre on.
        if (form_.startPosition() == SP::CenterOwner && ownerWindow_ && ownerWindow_->isVisible() &&
            ownerWindow_->width() > 100 && ownerWindow_->height() > 100)
            around = ownerWindow_->frameGeometry();
        at = around.center() - QPoint(outerSize.width() / 2, outerSize.height() / 2) + QPoint(1, 1);
    }
    // Inside the available screen.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outerSize.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outerSize.height())));
    if (at != pos()) move(at);
    placedAt_ = pos();
    placeEmbedded();
    fitted_ = true;
    placing_ = false;
}

void FormWindow::syncControl(ui::Control& c) {
    QWidget* w = widgetOf(c);
    if (!w) return;
    QWidget* outer = outerOf(c);
    if (c.kind() != ui::Kind::TabPage) {
        w->setEnabled(c.enabled());
        outer->setEnabled(c.enabled());
        auto shown = shownStates_.find(&c);
        if (shown == shownStates_.end() || shown->second != c.visible()) {
            // A control shown or hidden changes what its container needs: the window follows.
            if (shown != shownStates_.end()) fitPending_ = true;
            shownStates_[&c] = c.visible();
        }
        outer->setVisible(c.visible());
    }
    w->setToolTip(qs(c.toolTipText()));
    if (c.geometry().set && outer->parentWidget() && absolutes_.count(outer->parentWidget()) && fitted_)
        placeAbsolute(outer->parentWidget());
    QFont font = w->font();
    font.setBold(c.font().bold);
    font.setItalic(c.font().italic);
    font.setUnderline(c.font().underline);
    if (c.font().size > 0) font.setPointSizeF(c.font().size + 1);  // the old 8-point font reads as 9 here
    if (font != w->font()) w->setFont(font);

    switch (c.kind()) {
        case ui::Kind::Text:
        case ui::Kind::Integer:
        case ui::Kind::Decimal:
        case ui::Kind::Date:
        case ui::Kind::Mask:
        case ui::Kind::Currency: {
            auto& e = static_cast<ui::Edit&>(c);
            auto* le = static_cast<QLineEdit*>(w);
            // An amount box not being edited (a total, a box left) reads as the grids show amounts:
            // with thousands separators, to the right.
            const bool total = ui::showsAmount(e);
            QString text = qs(total ? ui::amountText(e) : e.text());
            if (le->text() != text) le->setText(text);
            // The model's caret and selection (Ctrl+A, Shift+End, the whole text on a Tab).
            if (total) {
                if (e.selectionLength() > 0)
                    le->selectAll();
                else
                    le->deselect();
            } else if (e.selectionLength() > 0) {
                le->setSelection(e.selectionStart(), e.selectionLength());
            } else {
                le->deselect();
                le->setCursorPosition(e.caretPosition());
            }
            le->setReadOnly(e.readOnly());
            le->setEchoMode(e.password() ? QLineEdit::Password : QLineEdit::Normal);
            le->setAlignment(
                qalign(total && e.alignment() == ui::Alignment::Left ? ui::Alignment::Right : e.alignment()));
            // A read-only box takes the locked colour unless the form gave its own.
            ui::Color back = c.backColor();
            if (e.readOnly() && back == ui::colors::White) back = ui::colors::ReadOnlyGreen;
            setPaletteColor(le, QPalette::Base, back);
            setPaletteColor(le, QPalette::Text, c.foreColor());
            applyWidth(c);
            break;
        }
        case ui::Kind::Memo: {
            auto& e = static_cast<ui::Edit&>(c);
            auto* m = static_cast<QPlainTextEdit*>(w);
            QString text = plainText(e.text());
            if (m->toPlainText() != text) {
                m->setPlainText(text);
                m->moveCursor(QTextCursor::End);
            }
            m->setReadOnly(e.readOnly());
            ui::Color back = c.backColor();
            if (e.readOnly() && back == ui::colors::White) back = ui::colors::ReadOnlyGreen;
            setPaletteColor(m, QPalette::Base, back);
            break;
        }
        case ui::Kind::Label: {
            auto& l = static_cast<ui::Label&>(c);
            auto* ql = static_cast<QLabel*>(w);
            // The accelerator letter is drawn underlined; Alt+letter is the model's.
            bool rich = false;
            std::string markup = captionMarkup(l.caption(), rich);
            ql->setTextFormat(rich ? Qt::RichText : Qt::PlainText);
            QString shown = rich ? qs(markup) : plainText(markup);
            if (ql->text() != shown) {
                ql->setText(shown);
                fitPending_ = true;
            }
            ql->setAlignment(qalign(l.alignment()));
            ql->setWordWrap(l.wordWrap() || isLongLabel(*ql));
            setPaletteColor(ql, QPalette::WindowText, c.foreColor());
            if (c.backColor() != ui::colors::ButtonFace) {
                ql->setAutoFillBackground(true);
                setPaletteColor(ql, QPalette::Window, c.backColor());
            }
            applyWidth(c);
            break;
        }
        case ui::Kind::Image:
            syncPicture(static_cast<ui::Image&>(c));
            break;
        case ui::Kind::Line:
            setPaletteColor(w, QPalette::WindowText, c.foreColor());
            static_cast<QFrame*>(w)->setLineWidth(static_cast<ui::Line&>(c).borderWidth());
            break;
        case ui::Kind::Frame:
            static_cast<QGroupBox*>(w)->setTitle(
                qs(ui::stripAccelerator(static_cast<ui::Container&>(c).caption())));
            break;
        case ui::Kind::Panel: {
            auto& p = static_cast<ui::Panel&>(c);
            if (auto* caption = w->findChild<QLabel*>("caption")) {
                caption->setText(qs(p.caption()));
                caption->setAlignment(qalign(p.alignment()));
                setPaletteColor(caption, QPalette::WindowText, c.foreColor());
            }
            w->setAutoFillBackground(true);
            setPaletteColor(w, QPalette::Window, c.backColor());
            break;
        }
        case ui::Kind::TabControl: {
            auto& tc = static_cast<ui::TabControl&>(c);
            auto* t = static_cast<QTabWidget*>(w);
            for (int i = 0; i < tc.tabs() && i < t->count(); ++i) {
                t->setTabText(i, qs(tc.tabCaption(i)));
                t->setTabEnabled(i, tc.tabEnabled(i));
                t->setTabVisible(i, tc.tabVisible(i));
                // A hidden tab's page asks for no room: the tallest shown page sets the height.
                const QSizePolicy::Policy politica =
                    tc.tabVisible(i) ? QSizePolicy::Preferred : QSizePolicy::Ignored;
                if (QWidget* pagina = t->widget(i); pagina->sizePolicy().verticalPolicy() != politica)
                    pagina->setSizePolicy(politica, politica);
            }
            if (t->currentIndex() != tc.tab()) t->setCurrentIndex(tc.tab());
            break;
        }
        case ui::Kind::TabPage: {
            auto& page = static_cast<ui::TabPage&>(c);
            syncControl(page.owner());
            break;
        }
        case ui::Kind::Button: {
            auto& b = static_cast<ui::Button&>(c);
            auto* pb = static_cast<QPushButton*>(w);
            pb->setText(qs(b.caption()));
            pb->setDefault(b.isDefault());  // only its look: Enter is the model's
            setPaletteColor(pb, QPalette::ButtonText, c.foreColor());
            applyWidth(c);
            break;
        }
        case ui::Kind::Check: {
            auto& k = static_cast<ui::CheckBox&>(c);
            auto* cb = static_cast<QCheckBox*>(w);
            cb->setText(qs(k.caption()));
            cb->setChecked(k.value());
            break;
        }
        case ui::Kind::Option: {
            auto& o = static_cast<ui::OptionButton&>(c);
            auto* rb = static_cast<QRadioButton*>(w);
            rb->setText(qs(o.caption()));
            rb->setChecked(o.value());
            break;
        }
        case ui::Kind::Combo: {
            auto& cb = static_cast<ui::ComboBox&>(c);
            auto* q = static_cast<QComboBox*>(w);
            // The list shows each item's readable part; the model keeps the whole item.
            bool same = q->count() == cb.listCount();
            for (int i = 0; same && i < cb.listCount(); ++i)
                same = q->itemText(i) == qs(shownPart(cb.list(i)));
            if (!same) {
                q->clear();
                for (int i = 0; i < cb.listCount(); ++i) q->addItem(qs(shownPart(cb.list(i))));
            }
            bool editable = cb.style() != ui::ComboBox::Style::DropDownList;
            if (q->isEditable() != editable) {
                q->setEditable(editable);
                if (editable) q->lineEdit()->installEventFilter(this);
            }
            q->setCurrentIndex(cb.listIndex());
            if (editable && q->lineEdit()->text() != qs(cb.text())) {
                q->lineEdit()->setText(qs(cb.text()));
                // From its start: the data after an item's padding stays out of view.
                q->lineEdit()->setCursorPosition(0);
            }
            // Sized to its longest item whenever the items change.
            applyWidth(c);
            break;
        }
        case ui::Kind::List:
        case ui::Kind::FileList:
        case ui::Kind::DirList:
        case ui::Kind::DriveList: {
            auto* l = static_cast<QListWidget*>(w);
            l->clear();
            if (c.kind() == ui::Kind::List) {
                auto& lb = static_cast<ui::ListBox&>(c);
                for (int i = 0; i < lb.listCount(); ++i) {
                    auto* item = new QListWidgetItem(qs(lb.list(i)), l);
                    if (lb.style() == ui::ListBox::Style::CheckBox)
                        item->setCheckState(lb.selected(i) ? Qt::Checked : Qt::Unchecked);
                    else if (lb.selected(i))
                        item->setSelected(true);
                }
                l->setCurrentRow(lb.listIndex());
            } else {
                auto& fl = static_cast<ui::FileSystemList&>(c);
                for (int i = 0; i < fl.listCount(); ++i) new QListWidgetItem(qs(fl.list(i)), l);
                l->setCurrentRow(fl.listIndex());
            }
            break;
        }
        case ui::Kind::Grid:
            syncGrid(static_cast<ui::Grid&>(c), *static_cast<QTableView*>(w));
            break;
        case ui::Kind::StatusBar:
            syncStatusBar(static_cast<ui::StatusBar&>(c));
            break;
        case ui::Kind::Progress: {
            auto& r = static_cast<ui::RangeControl&>(c);
            auto* p = static_cast<QProgressBar*>(w);
            p->setRange(r.min(), r.max());
            p->setValue(r.value());
            break;
        }
        case ui::Kind::Slider: {
            auto& r = static_cast<ui::RangeControl&>(c);
            auto* s = static_cast<QSlider*>(w);
            s->setRange(r.min(), r.max());
            s->setValue(r.value());
            break;
        }
        default:
            break;
    }
}

void FormWindow::syncPicture(ui::Image& image) {
    auto* ql = static_cast<QLabel*>(widgetOf(image));
    auto* area = static_cast<QScrollArea*>(outerOf(image));
    const ui::PixelPicture& px = image.pixels();
    QPixmap pixmap;
    if (!px.empty()) {
        QImage drawn(px.data.data(), px.width, px.height, px.stride, QImage::Format_ARGB32_Premultiplied);
        pixmap = QPixmap::fromImage(drawn);  // copies: the model may replace its pixels
    } else {
        QString path = QString(ORV_RESOURCES_DIR) + "/" + qs(image.picture()) + ".png";
        if (QFile::exists(path)) pixmap = QPixmap(path);
    }
    bool absolute = area->parentWidget() && absolutes_.count(area->parentWidget());
    if (!absolute && takesSpareWidth(image)) {
        // A picture the program drew takes the room its container leaves.
        if (area->maximumWidth() != QWIDGETSIZE_MAX || area->minimumWidth() != 200) {
            area->setMinimumSize(200, 150);
            area->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            fitPending_ = true;
        }
    } else if (!absolute) {
        // One from the resources takes its own size (none while there is none).
        QSize own = pixmap.isNull() ? QSize(0, 0) : pixmap.size().boundedTo(QSize(400, 300));
        if (area->minimumSize() != own || area->maximumSize() != own) {
            area->setFixedSize(own);
            fitPending_ = true;
        }
    }
    if (pixmap.isNull()) {
        ql->setPixmap(QPixmap());
        area->setWidgetResizable(true);
        return;
    }
    if (image.stretch()) {
        // Stretched to the control, its proportions kept.
        area->setWidgetResizable(true);
        QSize room = area->viewport()->size();
        ql->setPixmap(room.isEmpty() ? pixmap
                                     : pixmap.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        // At its size; the area scrolls when the picture is larger.
        area->setWidgetResizable(false);
        ql->setPixmap(pixmap);
        ql->resize(pixmap.size());
    }
}

void FormWindow::syncStatusBar(ui::StatusBar& sb) {
    auto* q = static_cast<QStatusBar*>(widgetOf(sb));
    auto labels = q->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    while (static_cast<int>(labels.size()) < sb.panelCount()) {
        int number = static_cast<int>(labels.size()) + 1;
        auto* l = new QLabel(q);
        l->setObjectName(QString("panel%1").arg(number));
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        // A spring panel takes what the others leave.
        bool spring = sb.panel(number).autoSize == ui::StatusBar::PanelAutoSize::Spring;
        q->addWidget(l, spring ? 1 : 0);
        labels.push_back(l);
    }
    for (int i = 1; i <= sb.panelCount(); ++i) {
        QLabel* l = labels[i - 1];
        const auto& p = sb.panel(i);
        // Date and time are the host's own; the keyboard panels show their text lit or dimmed.
        auto keyText = [&p](const char* fallback) {
            return p.text.empty() ? QString::fromUtf8(fallback) : qs(p.text);
        };
        switch (p.style) {
            case ui::StatusBar::PanelStyle::Date:
                l->setText(QDate::currentDate().toString("dd/MM/yyyy"));
                break;
            case ui::StatusBar::PanelStyle::Time:
                l->setText(QTime::currentTime().toString("HH:mm"));
                break;
            case ui::StatusBar::PanelStyle::Caps:
                l->setText(keyText("MAYÚS"));
                break;
            case ui::StatusBar::PanelStyle::Num:
                l->setText(keyText("NÚM"));
                break;
            case ui::StatusBar::PanelStyle::Ins:
                l->setText(keyText("INS"));
                break;
            default:
                l->setText(qs(p.text));
                break;
        }
        l->setEnabled(sb.panelLit(i));
        if (p.autoSize == ui::StatusBar::PanelAutoSize::Spring) {
            l->setMinimumWidth(std::min(px(p.width), 200));
            l->setMaximumWidth(QWIDGETSIZE_MAX);
        } else {
            l->setFixedWidth(std::max(px(p.width), l->fontMetrics().horizontalAdvance(l->text()) + 8));
        }
        l->setAlignment(qalign(p.alignment));
    }
}

void FormWindow::syncGrid(ui::Grid& g, QTableView& v) {
    if (!g.reDraw()) {
        v.setUpdatesEnabled(false);
        return;
    }
    v.setUpdatesEnabled(true);
    // The marked row or cells changed: paint them again (a cell's text did not).
    std::uint64_t marks = std::hash<std::string>{}(
        std::to_string(g.activeRow()) + "," + std::to_string(g.activeCol()) + "," +
        std::to_string(g.hasFocus()) + "," +
        (g.selection()
             ? std::to_string(g.selection()->row) + ":" + std::to_string(g.selection()->row2) + ":" +
                   std::to_string(g.selection()->col) + ":" + std::to_string(g.selection()->col2)
             : std::string("-")));
    if (gridMarks_[&g] != marks) {
        gridMarks_[&g] = marks;
        v.viewport()->update();
    }
    auto& revision = gridRevisions_[&g];
    if (revision == g.cellsRevision()) return;
    revision = g.cellsRevision();
    GridModel* model = gridModels_[&g];
    model->refresh();
    v.verticalHeader()->setVisible(g.displayRowHeaders());
    v.horizontalHeader()->setVisible(g.displayColHeaders());
    QFontMetrics fm(v.font());
    // Header calls walk every section (a million on a browse grid): make them only on a change.
    // (The header may clamp the size to its minimum, so compare with what was asked for last.)
    int rowPx = std::max(px(g.rowHeight(1)), fm.height() + 4);
    if (gridRowHeights_[&g] != rowPx) {
        gridRowHeights_[&g] = rowPx;
        v.verticalHeader()->setDefaultSectionSize(rowPx);
    }
    int headerPx = std::max(px(g.rowHeight(0)), fm.height() + 6);
    v.horizontalHeader()->setFixedHeight(headerPx);
    if (g.displayRowHeaders()) v.verticalHeader()->setFixedWidth(std::max(1, px(g.colWidth(0))));
    for (int c = 1; c <= g.maxCols(); ++c) v.setColumnHidden(c - 1, g.colHidden(c));
    // The widths from content are measured on the rows in view: a browse grid reads no more.
    std::vector<int>& natural = gridWidths_[&g];
    natural.assign(static_cast<size_t>(g.maxCols() + 1), 0);
    int first = std::max(1, g.topRow()),
        last = std::min(g.maxRows(), first + std::max(1, g.visibleRows()) - 1);
    for (int c = 1; c <= g.maxCols(); ++c) {
        if (g.colHidden(c)) continue;
        // An amount column shows 12 digits whole, whatever width the form gave it.
        const ui::CellFormat& format = g.cellFormat(std::max(1, first), c);
        const int amounts = isAmountCell(format) ? amountWidth(fm, format) + 12 : 0;
        // A date or pattern column shows its whole pattern, whatever width the form gave it.
        const int pattern = patternWidth(fm, format);
        const int whole = std::max(amounts, pattern > 0 ? pattern + 12 : 0);
        const int title =
            fm.horizontalAdvance(model->headerData(c - 1, Qt::Horizontal, Qt::DisplayRole).toString());
        const auto widestText = [&](int from) {
            for (int r = first; r <= last; ++r)
                from = std::max(from, fm.horizontalAdvance(qs(g.text(r, c))) + 12);
            return from;
        };
        if (g.colWidthGiven(c)) {
            // The width the form gave, never narrower than the column's title; a text column (a
            // voucher's description) also shows the texts in view whole, up to twice that width: the
            // form's widths were measured in a narrower font.
            const int given = px(g.colWidth(c));
            const bool text =
                whole == 0 && (format.type == ui::CellType::Static || format.type == ui::CellType::Edit);
            const int shown = text ? std::min(widestText(0), std::min(2 * given, 480)) : 0;
            natural[static_cast<size_t>(c)] = std::max({given, whole, title + 4, shown});
            continue;
        }
        const int widest = widestText(title + 16);
        natural[static_cast<size_t>(c)] = std::max(std::clamp(widest, 40, 480), whole);
    }
    // The grid asks for the width that shows all its columns (within the screen).
    int total = 2 * v.frameWidth() + v.style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                (g.displayRowHeaders() ? std::max(1, px(g.colWidth(0))) : 0);
    for (int c = 1; c < static_cast<int>(natural.size()); ++c) total += natural[static_cast<size_t>(c)];
    QScreen* screen = v.screen() ? v.screen() : QGuiApplication::primaryScreen();
    int widest = screen ? screen->availableGeometry().width() * 9 / 10 : 900;
    // Once the window is settled on screen the grid asks for no more room: rows filled later
    // scroll in it instead of widening the window.
    int asked = std::min(total, widest);
    if (auto cap = gridCaps_.find(&g); cap != gridCaps_.end()) asked = std::min(asked, cap->second);
    if (!g.geometry().set && v.minimumWidth() != asked && (!settled_ || asked < v.minimumWidth())) {
        v.setMinimumWidth(asked);
        fitPending_ = true;
    }
    sizeGridColumns(g, v);
    setGridMinimumHeight(g, v);
    if (g.maxRows() > 0) v.verticalScrollBar()->setValue(g.topRow() - 1);
    if (g.maxCols() > 0) v.horizontalScrollBar()->setValue(g.leftCol() - 1);
}

void FormWindow::setGridMinimumHeight(ui::Grid& g, QTableView& v) {
    if (g.geometry().set) return;
    // The view shows at least some rows (fewer on a window that would not fit the screen) and takes
    // the height its container leaves.
    QFontMetrics fm(v.font());
    const int rowPx = std::max(px(g.rowHeight(1)), fm.height() + 4);
    const int headerPx = std::max(px(g.rowHeight(0)), fm.height() + 6);
    const int height = (g.displayColHeaders() ? headerPx : 0) +
                       rowPx * std::min(std::max(1, g.visibleRows()), gridMinRows_) + 2 * v.frameWidth() +
                       v.horizontalScrollBar()->sizeHint().height();
    if (v.minimumHeight() != height) {
        v.setMinimumHeight(height);
        fitPending_ = true;
    }
}

void FormWindow::sizeGridColumns(ui::Grid& g, QTableView& v) {
    const std::vector<int>& natural = gridWidths_[&g];
    if (natural.empty()) return;
    // One column takes what the others leave: the widest one whose width the form did not give,
    // else the last one shown.
    int stretch = 0, lastShown = 0, sum = 0;
    for (int c = 1; c < static_cast<int>(natural.size()); ++c) {
        if (g.colHidden(c)) continue;
        lastShown = c;
        sum += natural[static_cast<size_t>(c)];
        if (!g.colWidthGiven(c) &&
            (stretch == 0 || natural[static_cast<size_t>(c)] > natural[static_cast<size_t>(stretch)]))
            stretch = c;
    }
    if (stretch == 0) stretch = lastShown;
    // The room from the view's own width: its viewport follows only later.
    int room = v.width() - 2 * v.frameWidth() - (g.displayRowHeaders() ? std::max(1, px(g.colWidth(0))) : 0) -
               (v.verticalScrollBar()->isVisibleTo(&v) ? v.verticalScrollBar()->sizeHint().width() : 0);
    for (int c = 1; c < static_cast<int>(natural.size()); ++c) {
        if (g.colHidden(c)) continue;
        int w = natural[static_cast<size_t>(c)];
        // (A pixel short of the room: a view scrolling by columns shows its scroll bar otherwise.)
        if (c == stretch && room - 2 > sum) w += room - 2 - sum;
        if (v.columnWidth(c - 1) != w) v.setColumnWidth(c - 1, w);
    }
    if (!totals_.empty()) placeTotals();
}

void FormWindow::syncFocus() {
    if (!isVisible()) return;  // again once it shows
    ui::Control* active = form_.activeControl();
    bool onTop = host_.activeForm() == &form_;
    if (!focusDirty_ && !active && !(onTop && isEmbedded() && !hasFocus())) return;
    focusDirty_ = false;
    // Keyboard input goes to the window on top of the host's stack.
    if (onTop && !isActiveWindow()) activateWindow();
    if (!active) {
        // A form without a control to focus (the main menu) takes the keys itself.
        if (onTop && isEmbedded() && !hasFocus()) setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* w = widgetOf(*active);
    if (active->kind() == ui::Kind::TabControl && w) w = static_cast<QTabWidget*>(w)->tabBar();
    if (active->kind() == ui::Kind::Combo && w && static_cast<QComboBox*>(w)->isEditable())
        w = static_cast<QComboBox*>(w)->lineEdit();
    if (w && !w->hasFocus() && w->isVisible()) {
        // A keyboard reason draws the focus frame; the box keeps the model's selection.
        w->setFocus(Qt::TabFocusReason);
        if (isEditKind(active->kind())) syncControl(*active);
    } else if (!w && onTop && !focusWidget()) {
        // A control drawn by nothing (a form's focus helper) holds the model's focus: the window
        // takes the keys for it.
        setFocus(Qt::OtherFocusReason);
    }
}

// ---- Input: widgets -> model ---------------------------------------------------------------

ui::Control* FormWindow::controlAt(QObject* watched) const {
    for (QObject* o = watched; o && o != this; o = o->parent()) {
        auto it = owners_.find(o);
        if (it != owners_.end()) return it->second;
    }
    return nullptr;
}

bool FormWindow::handleKey(QKeyEvent* event, bool press) {
    int qtKey = event->key();
    int shift = shiftOf(event->modifiers(), qtKey);
    int code = keyCode(qtKey);
    host_.keyEvent(event, press);
    if (!press) {
        // Key up reaches the form too (the main menu opens the UEN change on Shift+F12 up).
        if (code) form_.releaseKey(code, shift);
        host_.sync();
        return true;
    }
    QString text = event->text();
    if (code >= ui::keys::A && code <= ui::keys::Z && text.size() == 1 && text[0].isLetter()) {
        // Caps Lock: the typed case decides the character.
        bool upper = text[0].isUpper();
        if (upper != ((shift & ui::shiftmask::Shift) != 0) &&
            !(shift & (ui::shiftmask::Ctrl | ui::shiftmask::Alt)))
            shift ^= ui::shiftmask::Shift;
    }
    bool alt = (shift & (ui::shiftmask::Alt | ui::shiftmask::Ctrl)) == ui::shiftmask::Alt;
    bool letter =
        (code >= ui::keys::A && code <= ui::keys::Z) || (code >= ui::keys::D0 && code <= ui::keys::D9);
    if (alt && letter && openMenuByLetter(static_cast<char>(code))) {
        host_.sync();
        return true;
    }
    if (code)
        form_.pressKey(code, shift);
    else if (!text.isEmpty() && text[0].isPrint())
        form_.typeText(text.toStdString());
    host_.sync();
    return true;
}

bool FormWindow::openMenuByLetter(char letter) {
    if (!menuBar_ || form_.takesAccelerator(letter)) return false;
    for (ui::MenuItem* item : form_.menuBar()) {
        if (!item->visible() || !item->enabled() || ui::accelerator(item->caption()) != letter) continue;
        auto it = actions_.find(item);
        if (it == actions_.end()) continue;
        if (it->second->menu())
            menuBar_->setActiveAction(it->second);  // opens its menu, keyboard in it
        else
            form_.clickControl(*item);
        return true;
    }
    return false;
}

bool FormWindow::handleGridMouse(ui::Grid& g, QTableView& v, QObject* watched, QEvent* event) {
    auto* me = static_cast<QMouseEvent*>(event);
    QPoint pos = me->position().toPoint();
    int row = -1, col = -1;
    if (watched == v.viewport()) {
        QModelIndex index = v.indexAt(pos);
        if (index.isValid()) row = index.row() + 1, col = index.column() + 1;
    } else if (watched == v.horizontalHeader()->viewport()) {
        int section = v.horizontalHeader()->logicalIndexAt(pos);
        if (section >= 0) row = 0, col = section + 1;
    } else if (watched == v.verticalHeader()->viewport()) {
        int section = v.verticalHeader()->logicalIndexAt(pos);
        if (section >= 0) row = section + 1, col = 0;
    }
    // Grid coordinates: from the grid's top left corner, headers included, in twips.
    QPoint inGrid = static_cast<QWidget*>(watched)->mapTo(&v, pos);
    int x = twips(inGrid.x() - v.frameWidth()), y = twips(inGrid.y() - v.frameWidth());
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A click where no cell is (an empty grid) still puts the focus in the grid.
            if (row < 0)
                form_.requestFocus(g);
            else if (me->button() == Qt::RightButton)
                g.userRightClick(row, col, x, y);
            else if (me->modifiers() & Qt::ShiftModifier && g.selectsRowBlocks() && row >= 1)
                g.userSelectRows(row);
            else
                g.userClickCell(row, col);
            break;
        case QEvent::MouseButtonDblClick:
            if (row >= 0 && me->button() == Qt::LeftButton) g.userDblClickCell(row, col);
            break;
        case QEvent::MouseMove:
            g.userMouseMove(x, y);
            // A drag over the rows of a block-selecting grid selects them from the row pressed.
            if (me->buttons() & Qt::LeftButton && g.selectsRowBlocks() && row >= 1 &&
                (row != g.activeRow() || g.selection())) {
                g.userSelectRows(row);
                host_.sync();
            }
            return false;
        case QEvent::MouseButtonRelease:
            break;
        default:
            return false;
    }
    host_.sync();
    return true;
}

bool FormWindow::handleMouse(ui::Control& c, QObject* watched, QEvent* event) {
    auto* me = static_cast<QMouseEvent*>(event);
    QEvent::Type type = event->type();
    if (c.kind() == ui::Kind::Grid) {
        auto* v = static_cast<QTableView*>(widgetOf(c));
        return handleGridMouse(static_cast<ui::Grid&>(c), *v, watched, event);
    }
    if (c.kind() == ui::Kind::TabControl) {
        auto* bar = static_cast<QTabWidget*>(widgetOf(c))->tabBar();
        if (watched != bar) return false;
        if (type == QEvent::MouseButtonPress) {
            int tab = bar->tabAt(me->position().toPoint());
            if (tab >= 0) static_cast<ui::TabControl&>(c).userSelectTab(tab);
            host_.sync();
        }
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
               type == QEvent::MouseButtonDblClick;
    }
    if (c.kind() == ui::Kind::List || c.kind() == ui::Kind::FileList || c.kind() == ui::Kind::DirList ||
        c.kind() == ui::Kind::DriveList) {
        auto* l = static_cast<QListWidget*>(widgetOf(c));
        int index = l->row(l->itemAt(me->position().toPoint()));
        if (type == QEvent::MouseButtonPress) {
            if (c.kind() == ui::Kind::List) {
                static_cast<ui::ListBox&>(c).userClickItem(index);
            } else {
                form_.runUserInput([&] {
                    if (form_.moveFocus(&c, false) && index >= 0)
                        static_cast<ui::FileSystemList&>(c).setListIndex(index);
                });
            }
        } else if (type == QEvent::MouseButtonDblClick) {
            form_.dblClickControl(c);
        }
        host_.sync();
        return type != QEvent::MouseMove;
    }
    if (c.kind() == ui::Kind::Combo) {
        // Qt opens its own list; the choice comes back through activated().
        if (type == QEvent::MouseButtonPress) form_.requestFocus(c);
        return false;
    }
    if (c.kind() == ui::Kind::Slider) return false;
    if (c.kind() == ui::Kind::Frame && type == QEvent::MouseMove && watched == widgetOf(c)) {
        const QPoint p = me->position().toPoint();
        static_cast<ui::Frame&>(c).userMouseMove(twips(p.x()), twips(p.y()));
        return false;
    }
    switch (type) {
        case QEvent::MouseButtonPress:
            if (me->button() == Qt::LeftButton) form_.clickControl(c);
            break;
        case QEvent::MouseButtonDblClick:
            form_.dblClickControl(c);
            break;
        case QEvent::MouseButtonRelease:
            break;
        default:
            return false;
    }
    host_.sync();
    return true;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    bool consumed = true;
    host_.guarded([&] { consumed = filterEvent(watched, event); });
    return consumed;
}

bool FormWindow::filterEvent(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
            // Containers laid out by twips follow their size; pictures and grids refill theirs.
            if (auto* area = qobject_cast<QWidget*>(watched); area && absolutes_.count(area))
                placeAbsolute(area);
            if (ui::Control* c = controlAt(watched)) {
                if (c->kind() == ui::Kind::Image && watched == outerOf(*c))
                    syncPicture(static_cast<ui::Image&>(*c));
                if (c->kind() == ui::Kind::Grid)
                    sizeGridColumns(static_cast<ui::Grid&>(*c), *static_cast<QTableView*>(widgetOf(*c)));
            }
            if (watched == body_) placeEmbedded();
            if (!totals_.empty()) placeTotals();
            return false;
        case QEvent::ShortcutOverride:
            // Keys are the model's: no Qt shortcut or mnemonic takes them.
            event->accept();
            return true;
        case QEvent::KeyPress:
            return handleKey(static_cast<QKeyEvent*>(event), true);
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(event)->isAutoRepeat()) return true;
            return handleKey(static_cast<QKeyEvent*>(event), false);
        case QEvent::MouseButtonPress:
            // A click into a window behind the active one brings its form forward first.
            if (form_.isVisible() && host_.activeForm() != &form_) host_.activateForm(form_);
            [[fallthrough]];
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (ui::Control* c = controlAt(watched)) return handleMouse(*c, watched, event);
            return false;
        case QEvent::FocusIn:
            // Qt may put the focus somewhere on its own (window activation): the model decides.
            focusDirty_ = true;
            host_.scheduleSync();
            return false;
        default:
            return false;
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    host_.guarded([&] { handleKey(event, true); });
}

void FormWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    host_.guarded([&] { handleKey(event, false); });
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    frameArrived();
    // Moved by the user (the window manager reports it): it is no longer centred again.
    if (placing_ || !fitted_ || !event->spontaneous() || !isVisible() || isEmbedded()) return;
    QPoint d = pos() - placedAt_;
    if (std::abs(d.x()) > 60 || std::abs(d.y()) > 60) movedByUser_ = true;
}

void FormWindow::frameArrived() {
    // The window manager framed the window with another frame than the one it was placed with:
    // placed again so that its title bar and bottom are on the screen (and sized again when it no
    // longer fits).
    if (!fitted_ || !isVisible() || isEmbedded() || maximised_ || placing_) return;
    const QSize seen = frameGeometry().size() - geometry().size();
    if (seen.height() <= 0 || seen == frameUsed_) return;
    host_.frameSeen(seen);
    frameUsed_ = seen;
    keepOnScreen();
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen && !screen->availableGeometry().size().expandedTo(frameGeometry().size()).isEmpty() &&
        (frameGeometry().height() > screen->availableGeometry().height() ||
         frameGeometry().width() > screen->availableGeometry().width()))
        scheduleFit();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A shown window that grows after it was placed (its layouts ask for more once its tabs and
    // grids are filled) grows to the right and down: it is brought back inside the screen. A resize
    // by the user, through the window manager, is left as it is.
    if (placing_ || !fitted_ || event->spontaneous() || !isVisible() || isEmbedded() || maximised_) return;
    keepOnScreen();
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    if (form_.isVisible()) host_.guarded([&] { host_.activateForm(form_); });
    QWidget::mousePressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (form_.isVisible()) host_.guarded([&] { form_.userClose(); });
}

}  // namespace qthost
