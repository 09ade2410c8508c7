#include "platform/qt/FormWindow.h"

#include "platform/qt/QtHost.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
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
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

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

void setPaletteColor(QWidget* w, QPalette::ColorRole role, ui::Color c) {
    QPalette p = w->palette();
    if (p.color(role) == qcolor(c)) return;
    p.setColor(role, qcolor(c));
    w->setPalette(p);
}

}  // namespace

// ---- GridModel -----------------------------------------------------------------------------

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}
int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    int row = index.row() + 1, col = index.column() + 1;
    if (row > grid_.maxRows() || col > grid_.maxCols()) return {};
    // The active cell of an edit grid shows where typing goes; browse grids paint their rows.
    bool active = row == grid_.activeRow() && col == grid_.activeCol() && grid_.hasFocus() &&
                  grid_.operationMode() == ui::Grid::OperationMode::Normal;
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
        case Qt::BackgroundRole:
            return active ? QColor(Qt::darkBlue).lighter(170) : qcolor(grid_.backColor(row, col));
        case Qt::ForegroundRole:
            return qcolor(grid_.locked(row, col) ? grid_.lockForeColor(row, col) : grid_.foreColor(row, col));
        case Qt::FontRole:
            if (grid_.bold(row, col)) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::TextAlignmentRole:
            return static_cast<int>(qalign(grid_.cellFormat(row, col).alignment));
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
    // Qt moves no focus by itself: the model does.
    setFocusPolicy(Qt::NoFocus);
    build();
    form_.setObserver(this);
    syncAll();
}

FormWindow::~FormWindow() {
    if (form_.observer() == this) form_.setObserver(nullptr);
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
    bool absolute = form_.hasSize() && !top.empty() &&
                    std::all_of(top.begin(), top.end(), [](ui::Control* c) { return c->geometry().set; });
    buildChildren(top, body_, absolute);
}

void FormWindow::buildChildren(const std::vector<ui::Control*>& children, QWidget* into, bool absolute) {
    if (absolute) {
        for (ui::Control* c : children) createWidget(*c, into);
        return;
    }
    auto* rows = new QVBoxLayout(into);
    rows->setContentsMargins(6, 6, 6, 6);
    std::vector<ui::Control*> sorted = children;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](ui::Control* a, ui::Control* b) { return a->layoutRow() < b->layoutRow(); });
    QHBoxLayout* row = nullptr;
    int rowNumber = 0;
    for (ui::Control* c : sorted) {
        if (!row || c->layoutRow() != rowNumber) {
            if (row) row->addStretch(1);
            row = new QHBoxLayout;
            rows->addLayout(row);
            rowNumber = c->layoutRow();
        }
        QWidget* w = createWidget(*c, into);
        bool wide = c->kind() == ui::Kind::Grid || c->kind() == ui::Kind::TabControl ||
                    c->kind() == ui::Kind::Frame || c->kind() == ui::Kind::Memo ||
                    c->kind() == ui::Kind::List;
        row->addWidget(w, wide ? 1 : 0);
    }
    if (row) row->addStretch(1);
    rows->addStretch(1);
}

QWidget* FormWindow::createWidget(ui::Control& c, QWidget* parent) {
    QWidget* w = nullptr;
    auto childrenOf = [](ui::Container& box) {
        std::vector<ui::Control*> out;
        for (ui::Control* child : box.children())
            if (child->kind() != ui::Kind::Menu && child->kind() != ui::Kind::Timer) out.push_back(child);
        return out;
    };
    auto allPlaced = [](const std::vector<ui::Control*>& v) {
        return !v.empty() &&
               std::all_of(v.begin(), v.end(), [](ui::Control* x) { return x->geometry().set; });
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
            w = m;
            break;
        }
        case ui::Kind::Label:
        case ui::Kind::Image: {
            auto* l = new QLabel(parent);
            w = l;
            break;
        }
        case ui::Kind::Line: {
            auto* f = new QFrame(parent);
            f->setFrameShape(QFrame::HLine);
            f->setMinimumSize(40, 2);
            w = f;
            break;
        }
        case ui::Kind::Frame: {
            auto* g = new QGroupBox(parent);
            auto kids = childrenOf(static_cast<ui::Container&>(c));
            buildChildren(kids, g, allPlaced(kids));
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
                buildChildren(kids, f, allPlaced(kids));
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
                auto kids = childrenOf(page);
                buildChildren(kids, p, allPlaced(kids));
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
            v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            v->horizontalHeader()->setHighlightSections(false);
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
    watch(w);
    for (QWidget* child : w->findChildren<QWidget*>())
        if (!owners_.count(child)) child->installEventFilter(this);
    return w;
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
    syncFocus();
}

void FormWindow::syncWindow() {
    setWindowTitle(qs(form_.caption()));
    Qt::WindowFlags flags = Qt::Window;
    if (!form_.controlBox() || !form_.minButton() || !form_.maxButton()) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (form_.controlBox()) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
        if (form_.controlBox() && form_.minButton()) flags |= Qt::WindowMinimizeButtonHint;
        if (form_.controlBox() && form_.maxButton()) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (windowFlags() != flags) {
        bool shown = isVisible();
        setWindowFlags(flags);  // hides the window: show it again
        if (shown) show();
    }
    if (form_.startPosition() == ui::Form::StartPosition::Manual && isVisible())
        move(px(form_.left()), px(form_.top()));
    if (form_.hasSize()) {
        QSize size(px(form_.width()), px(form_.height()));
        if (form_.borderStyle() == ui::Form::BorderStyle::Sizable)
            resize(size);
        else
            setFixedSize(size);
    }
    if (!form_.icon().empty()) {
        QString path = QString(ORV_RESOURCES_DIR) + "/" + qs(form_.icon()) + ".png";
        if (QFile::exists(path)) setWindowIcon(QIcon(path));
    }
    setPaletteColor(this, QPalette::Window, form_.backColor());
    setAutoFillBackground(true);
    setCursor(form_.mousePointer() == ui::MousePointer::Hourglass ? Qt::WaitCursor : Qt::ArrowCursor);
    if (form_.windowState() == ui::Form::WindowState::Maximized)
        setWindowState(Qt::WindowMaximized);
    else if (form_.windowState() == ui::Form::WindowState::Minimized)
        setWindowState(Qt::WindowMinimized);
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

void FormWindow::syncControl(ui::Control& c) {
    QWidget* w = widgetOf(c);
    if (!w) return;
    if (c.kind() != ui::Kind::TabPage) {
        w->setEnabled(c.enabled());
        w->setVisible(c.visible());
    }
    w->setToolTip(qs(c.toolTipText()));
    if (c.geometry().set && w->parentWidget() && !w->parentWidget()->layout())
        w->setGeometry(px(c.geometry().left), px(c.geometry().top), px(c.geometry().width),
                       px(c.geometry().height));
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
            QString text = qs(e.text());
            if (le->text() != text) {
                le->setText(text);
                le->setCursorPosition(static_cast<int>(text.size()));
            }
            le->setReadOnly(e.readOnly());
            le->setEchoMode(e.password() ? QLineEdit::Password : QLineEdit::Normal);
            le->setAlignment(qalign(e.alignment()));
            setPaletteColor(le, QPalette::Base, c.backColor());
            setPaletteColor(le, QPalette::Text, c.foreColor());
            break;
        }
        case ui::Kind::Memo: {
            auto* m = static_cast<QPlainTextEdit*>(w);
            QString text = plainText(static_cast<ui::Edit&>(c).text());
            if (m->toPlainText() != text) {
                m->setPlainText(text);
                m->moveCursor(QTextCursor::End);
            }
            m->setReadOnly(static_cast<ui::Edit&>(c).readOnly());
            setPaletteColor(m, QPalette::Base, c.backColor());
            break;
        }
        case ui::Kind::Label: {
            auto& l = static_cast<ui::Label&>(c);
            auto* ql = static_cast<QLabel*>(w);
            ql->setText(plainText(ui::stripAccelerator(l.caption())));
            ql->setAlignment(qalign(l.alignment()));
            ql->setWordWrap(l.wordWrap());
            setPaletteColor(ql, QPalette::WindowText, c.foreColor());
            if (c.backColor() != ui::colors::ButtonFace) {
                ql->setAutoFillBackground(true);
                setPaletteColor(ql, QPalette::Window, c.backColor());
            }
            break;
        }
        case ui::Kind::Image: {
            auto* ql = static_cast<QLabel*>(w);
            auto& image = static_cast<ui::Image&>(c);
            const ui::PixelPicture& px = image.pixels();
            QPixmap pixmap;
            if (!px.empty()) {
                QImage drawn(px.data.data(), px.width, px.height, px.stride,
                             QImage::Format_ARGB32_Premultiplied);
                pixmap = QPixmap::fromImage(drawn);  // copies: the model may replace its pixels
            } else {
                QString path = QString(ORV_RESOURCES_DIR) + "/" + qs(image.picture()) + ".png";
                if (QFile::exists(path)) pixmap = QPixmap(path);
            }
            if (pixmap.isNull())
                ql->setPixmap(QPixmap());
            else if (image.stretch())
                ql->setPixmap(pixmap.scaled(w->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            else
                ql->setPixmap(pixmap);
            break;
        }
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
            bool same = q->count() == cb.listCount();
            for (int i = 0; same && i < cb.listCount(); ++i) same = q->itemText(i) == qs(cb.list(i));
            if (!same) {
                q->clear();
                for (int i = 0; i < cb.listCount(); ++i) q->addItem(qs(cb.list(i)));
            }
            bool editable = cb.style() != ui::ComboBox::Style::DropDownList;
            if (q->isEditable() != editable) {
                q->setEditable(editable);
                if (editable) q->lineEdit()->installEventFilter(this);
            }
            q->setCurrentIndex(cb.listIndex());
            if (editable && q->lineEdit()->text() != qs(cb.text())) q->lineEdit()->setText(qs(cb.text()));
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
        case ui::Kind::StatusBar: {
            auto& sb = static_cast<ui::StatusBar&>(c);
            auto* q = static_cast<QStatusBar*>(w);
            auto labels = q->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
            while (static_cast<int>(labels.size()) < sb.panelCount()) {
                auto* l = new QLabel(q);
                l->setObjectName(QString("panel%1").arg(labels.size() + 1));
                l->setFrameShape(QFrame::StyledPanel);
                l->setFrameShadow(QFrame::Sunken);
                q->addWidget(l, sb.panel(static_cast<int>(labels.size()) + 1).width);
                labels.push_back(l);
            }
            for (int i = 1; i <= sb.panelCount(); ++i) {
                QLabel* l = labels[i - 1];
                const auto& p = sb.panel(i);
                // Date, time and keyboard panels are the host's own.
                switch (p.style) {
                    case ui::StatusBar::PanelStyle::Date:
                        l->setText(QDate::currentDate().toString("dd/MM/yyyy"));
                        break;
                    case ui::StatusBar::PanelStyle::Time:
                        l->setText(QTime::currentTime().toString("HH:mm"));
                        break;
                    case ui::StatusBar::PanelStyle::Caps:
                        l->setText("MAY");
                        break;
                    case ui::StatusBar::PanelStyle::Num:
                        l->setText("NUM");
                        break;
                    case ui::StatusBar::PanelStyle::Ins:
                        l->setText("INS");
                        break;
                    default:
                        l->setText(qs(p.text));
                        break;
                }
                l->setMinimumWidth(px(p.width));
                l->setAlignment(qalign(p.alignment));
            }
            break;
        }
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

void FormWindow::syncGrid(ui::Grid& g, QTableView& v) {
    if (!g.reDraw()) {
        v.setUpdatesEnabled(false);
        return;
    }
    v.setUpdatesEnabled(true);
    auto& revision = gridRevisions_[&g];
    if (revision == g.cellsRevision()) return;
    revision = g.cellsRevision();
    GridModel* model = gridModels_[&g];
    model->refresh();
    v.verticalHeader()->setVisible(g.displayRowHeaders());
    v.horizontalHeader()->setVisible(g.displayColHeaders());
    // Header calls walk every section (a million on a browse grid): make them only on a change.
    // (The header may clamp the size to its minimum, so compare with what was asked for last.)
    if (int rowPx = std::max(1, px(g.rowHeight(1))); gridRowHeights_[&g] != rowPx) {
        gridRowHeights_[&g] = rowPx;
        v.verticalHeader()->setDefaultSectionSize(rowPx);
    }
    v.horizontalHeader()->setFixedHeight(std::max(1, px(g.rowHeight(0))));
    if (g.displayRowHeaders()) v.verticalHeader()->setFixedWidth(std::max(1, px(g.colWidth(0))));
    for (int c = 1; c <= g.maxCols(); ++c) {
        v.setColumnHidden(c - 1, g.colHidden(c));
        if (!g.colHidden(c)) v.setColumnWidth(c - 1, px(g.colWidth(c)));
    }
    // The view shows the model's page: visible rows tall, scrolled to the model's top row.
    if (!g.geometry().set) {
        int height = px(g.rowHeight(0)) * (g.displayColHeaders() ? 1 : 0) +
                     px(g.rowHeight(1)) * g.visibleRows() + 2 * v.frameWidth() +
                     v.horizontalScrollBar()->sizeHint().height();
        v.setMinimumHeight(height);
        v.setMaximumHeight(height);
    }
    if (g.maxRows() > 0) v.verticalScrollBar()->setValue(g.topRow() - 1);
    if (g.maxCols() > 0) v.horizontalScrollBar()->setValue(g.leftCol() - 1);
}

void FormWindow::syncFocus() {
    if (!focusDirty_ && !form_.activeControl()) return;
    focusDirty_ = false;
    if (!isVisible()) return;
    ui::Control* active = form_.activeControl();
    if (!active) return;
    // Keyboard input goes to the window on top of the host's stack.
    if (host_.activeForm() == &form_ && !isActiveWindow()) activateWindow();
    QWidget* w = widgetOf(*active);
    if (active->kind() == ui::Kind::TabControl && w) w = static_cast<QTabWidget*>(w)->tabBar();
    if (active->kind() == ui::Kind::Combo && w && static_cast<QComboBox*>(w)->isEditable())
        w = static_cast<QComboBox*>(w)->lineEdit();
    if (w && !w->hasFocus() && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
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
    if (!press) {
        if (code) form_.releaseKey(code, shift);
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
    if (code)
        form_.pressKey(code, shift);
    else if (!text.isEmpty() && text[0].isPrint())
        form_.typeText(text.toStdString());
    host_.sync();
    return true;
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
            if (row < 0) return true;
            if (me->button() == Qt::RightButton)
                g.userRightClick(row, col, x, y);
            else
                g.userClickCell(row, col);
            break;
        case QEvent::MouseButtonDblClick:
            if (row >= 0 && me->button() == Qt::LeftButton) g.userDblClickCell(row, col);
            break;
        case QEvent::MouseMove:
            g.userMouseMove(x, y);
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
        case QEvent::ShortcutOverride:
            // Keys are the model's: no Qt shortcut or mnemonic takes them.
            event->accept();
            return true;
        case QEvent::KeyPress:
            return handleKey(static_cast<QKeyEvent*>(event), true);
        case QEvent::KeyRelease:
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

void FormWindow::mousePressEvent(QMouseEvent* event) {
    if (form_.isVisible()) host_.guarded([&] { host_.activateForm(form_); });
    QWidget::mousePressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (form_.isVisible()) host_.guarded([&] { form_.userClose(); });
}

}  // namespace qthost
