// The window's life cycle, its grid model and its events (keys, mouse, moves, closing); the rows and
// layout are in FormWindow_Layout.cpp, the widgets in FormWindow_Widgets.cpp, the sync in
// FormWindow_Sync.cpp.
#include "platform/qt/FormWindow.h"

#include "platform/qt/FormWindowDetail.h"

namespace qthost {

using namespace detail;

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
        case Qt::TextAlignmentRole:
            // Numbers align right unless the form centres them (the grid's one rule).
            return static_cast<int>(qalign(ui::shownAlignment(grid_, row, col)));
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
                    if (form_.moveFocusByClick(&c) && index >= 0)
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

FormWindow::OpenList FormWindow::keyForOpenList(QObject* watched, QEvent* event) {
    // The list's own widgets (its view, its frame): Qt gives the list its keys, also the ones that
    // reach them once the list closed on the same key (a combo closes its list on the Escape's
    // shortcut check, before the key itself arrives).
    const auto* w = qobject_cast<const QWidget*>(watched);
    if (w && w->window() != this && w->window()->windowType() == Qt::Popup) return OpenList::Its;
    QWidget* lista = QApplication::activePopupWidget();
    if (!lista) return OpenList::None;
    // A key that reached the window while a list is open over it (a window system that keeps the
    // keyboard on the window): the list's, Escape closing it and nothing more.
    auto* tecla = static_cast<QKeyEvent*>(event);
    event->accept();
    if (event->type() == QEvent::ShortcutOverride) return OpenList::Taken;
    if (tecla->key() == Qt::Key_Escape) {
        if (event->type() == QEvent::KeyPress) lista->close();
        return OpenList::Taken;
    }
    QKeyEvent copia(tecla->type(), tecla->key(), tecla->modifiers(), tecla->text(), tecla->isAutoRepeat(),
                    static_cast<ushort>(tecla->count()));
    QCoreApplication::sendEvent(lista->focusWidget() ? lista->focusWidget() : lista, &copia);
    return OpenList::Taken;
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
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // An open drop-down list (a combo's) takes its keys: Escape closes the list, Enter picks
            // its item, and the window and its form see neither.
            const OpenList lista = keyForOpenList(watched, event);
            if (lista != OpenList::None) return lista == OpenList::Taken;
            // Keys are the model's: no Qt shortcut or mnemonic takes them.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            if (event->type() == QEvent::KeyPress) return handleKey(static_cast<QKeyEvent*>(event), true);
            return handleKey(static_cast<QKeyEvent*>(event), false);
        }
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

bool FormWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // The window itself holds Qt's focus where the model's focus is on a control drawn by
            // nothing (a form's focus helper), and a child widget of no control (the body's scroll
            // area) passes its keys up to here: they are the model's too, or a button's mnemonic
            // would take Alt+letter from the form and the key would be lost.
            event->accept();
            return true;
        case QEvent::KeyPress: {
            // Tab and Shift+Tab are the model's moves, not Qt's change of focus.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Tab && key != Qt::Key_Backtab) break;
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
        default:
            break;
    }
    return QWidget::event(event);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (keyForOpenList(this, event) != OpenList::None) return;
    host_.guarded([&] { handleKey(event, true); });
}

void FormWindow::keyReleaseEvent(QKeyEvent* event) {
    if (keyForOpenList(this, event) != OpenList::None || event->isAutoRepeat()) return;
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
    // The window manager framed the window with another frame than the one it was placed with: it
    // stays where it is unless its title bar or bottom would be off the screen (then it moves only
    // as far as it must), and is sized again when it no longer fits.
    if (!fitted_ || !isVisible() || isEmbedded() || maximised_ || placing_) return;
    if (frameGeometry() == geometry()) return;
    const QMargins seen = frameMargins();
    if (seen == frameUsed_) return;
    frameUsed_ = seen;
    keepOnScreen();
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen && (frameGeometry().height() > screen->availableGeometry().height() ||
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
