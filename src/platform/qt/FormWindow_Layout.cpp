// The window's rows and layout: the label/field rows, the widths, stretch, scrolling, the button bars
// and totals, narrowing to the screen and the fit.
#include "platform/qt/FormWindow.h"
#include "platform/qt/FormWindowDetail.h"

namespace qthost {

namespace {

// The least screen the program accepts: a window opened at its grids' room is never larger.
constexpr int kRoomyWidth = 1024, kRoomyHeight = 768;
// Between the labels and boxes of a row of totals, and between its lines.
constexpr int kTotalsSpacing = 6;

}  // namespace

using namespace detail;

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
            totals_.push_back({strip, row, height});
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
    scroll_->setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the model's control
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
    for (Totals& t : totals_) {
        int first = t.strip->width();
        for (ui::Control* c : t.controls) {
            QWidget* w = widgetOf(*c);
            auto* view = c->underGrid() ? qobject_cast<QTableView*>(widgetOf(*c->underGrid())) : nullptr;
            if (!w || !view) continue;
            const int col = c->underColumn() - 1;
            QPoint at = t.strip->mapFrom(
                this, view->viewport()->mapTo(this, QPoint(view->columnViewportPosition(col), 0)));
            const int width = std::max(20, view->columnWidth(col));
            w->setGeometry(at.x(), 0, width, t.line);
            first = std::min(first, at.x());
        }
        placeTotalsLabels(t, first);
    }
}

void FormWindow::placeTotalsLabels(Totals& t, int first) {
    // The labels end where the first total begins, the one nearest the totals (their name) beside
    // them. Those that find no room there (a grid's keys, told before the totals) take a line of their
    // own under the totals, from the left, whole: a label cut or drawn over another tells nothing.
    std::vector<QWidget*> labels;
    for (ui::Control* c : t.controls)
        if (QWidget* w = c->underGrid() ? nullptr : widgetOf(*c); w && !w->isHidden()) labels.push_back(w);
    // How many, from the first, find no room beside the totals.
    auto under = [&](int room) {
        auto beside = labels.end();
        for (int right = first - kTotalsSpacing - room; beside != labels.begin(); --beside) {
            right -= (*std::prev(beside))->sizeHint().width();
            if (right < 0) break;
            right -= kTotalsSpacing;
        }
        return static_cast<int>(beside - labels.begin());
    };
    // A window on screen takes its labels back beside the totals only with room to spare (a scroll
    // bar's width): the strip's height does not go back and forth with its columns' widths.
    int now = under(0);
    if (now < t.under && isVisible())
        now = std::min(t.under, under(style()->pixelMetric(QStyle::PM_ScrollBarExtent) + kTotalsSpacing));
    if (now != t.under) {
        t.under = now;
        if (fitted_) scheduleFit();
    }
    const auto beside = labels.begin() + std::min(t.under, static_cast<int>(labels.size()));
    int below = 0, left = 0;
    for (auto it = labels.begin(); it != beside; ++it) {
        const QSize hint = (*it)->sizeHint();
        (*it)->setGeometry(left, t.line + kTotalsSpacing, hint.width(), hint.height());
        left += hint.width() + 2 * kTotalsSpacing;
        below = std::max(below, hint.height());
    }
    int right = first - kTotalsSpacing;
    for (auto it = labels.end(); it != beside;) {
        --it;
        const int width = (*it)->sizeHint().width();
        (*it)->setGeometry(right - width, 0, width, t.line);
        right -= width + kTotalsSpacing;
    }
    // The line under the totals is as wide as its labels: the window holds them.
    const QSize least(t.under > 0 ? left - 2 * kTotalsSpacing : 0,
                      t.under > 0 ? t.line + kTotalsSpacing + below : t.line);
    if (least != t.strip->minimumSize()) t.strip->setMinimumSize(least);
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

QSize FormWindow::roomForGrids(const QSize& least, const QSize& roomy) {
    QSize wanted = least;
    int deficit = 0;
    for (auto& [control, model] : gridModels_) {
        const auto& g = static_cast<const ui::Grid&>(*control);
        auto* view = static_cast<QTableView*>(widgetOf(g));
        // A grid the form placed by its twips keeps its size; one out of view asks for nothing.
        if (!view || g.geometry().set || !view->isVisibleTo(this)) continue;
        if (g.maxRows() == 0 || g.refilled()) {
            // Its rows come later, or change with its filters: a query loads them on its focus, and takes
            // the room whatever it holds now; an entry grid's come one by one as the user types them (the
            // instalments of a voucher), and it keeps its least height, its few rows in view.
            if (g.operationMode() != ui::Grid::OperationMode::Normal) wanted = wanted.expandedTo(roomy);
            continue;
        }
        deficit += std::max(0, gridHeightFor(g, *view, g.maxRows()) - view->minimumHeight());
    }
    wanted.setHeight(std::min(roomy.height(), std::max(wanted.height(), least.height() + deficit)));
    return wanted;
}

QMargins FormWindow::frameMargins() {
    if (isVisible()) {
        const QRect marco = frameGeometry(), cliente = geometry();
        if (marco != cliente)
            host_.frameSeen(QMargins(cliente.left() - marco.left(), cliente.top() - marco.top(),
                                     marco.right() - cliente.right(), marco.bottom() - cliente.bottom()));
    }
    return host_.windowMargins();
}

QPoint FormWindow::insideScreen(QPoint wanted, const QRect& area, const QMargins& frame) const {
    const int izquierda = area.left() + frame.left(), arriba = area.top() + frame.top();
    const int derecha = area.right() + 1 - frame.right() - width();
    const int abajo = area.bottom() + 1 - frame.bottom() - height();
    // A window larger than the screen keeps its title bar and left border on it.
    return QPoint(std::clamp(wanted.x(), izquierda, std::max(izquierda, derecha)),
                  std::clamp(wanted.y(), arriba, std::max(arriba, abajo)));
}

void FormWindow::placeAt(QPoint client) {
    if (client != geometry().topLeft()) setGeometry(QRect(client, size()));
    placedAt_ = pos();
}

void FormWindow::keepOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QPoint at = insideScreen(geometry().topLeft(), screen->availableGeometry(), frameMargins());
    if (at == geometry().topLeft()) return;
    placing_ = true;
    placeAt(at);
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

void FormWindow::settle() {
    fit(true);
    settled_ = true;
}

void FormWindow::fit(bool gridsFilled) {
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
    const QMargins margins = frameMargins();
    frameUsed_ = margins;
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    QSize room = area.size() - frame;
    if (maximised_) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setGeometry(QRect(area.topLeft() + QPoint(margins.left(), margins.top()), room));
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
        // A window the user may size opens with the room its grids' rows need (the whole of it, within
        // the least screen the program accepts, when they come later or do not fit), not at its
        // grids' least height with the screen empty around it.
        if (!fixed && gridsFilled)
            want = want.expandedTo(
                roomForGrids(least, room.boundedTo(QSize(kRoomyWidth, kRoomyHeight) - frame)));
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

    // The place, by the client area with the frame around it: centred on the owner or the screen
    // unless placed by code, moved by the user or settled (a window on screen does not move by
    // itself, only as far as it must to stay on the screen).
    const QPoint borde(margins.left(), margins.top());
    QPoint at = geometry().topLeft();
    using SP = ui::Form::StartPosition;
    if (form_.startPosition() == SP::Manual) {
        at = QPoint(px(form_.left()), px(form_.top())) + borde;
    } else if (!movedByUser_ && !settled_) {
        QRect around = area;
        // A tiny owner (the start-up window) is no place to centre on.
        if (form_.startPosition() == SP::CenterOwner && ownerWindow_ && ownerWindow_->isVisible() &&
            ownerWindow_->width() > 100 && ownerWindow_->height() > 100)
            around = ownerWindow_->frameGeometry();
        const QSize outerSize = size() + frame;
        at = around.center() - QPoint(outerSize.width() / 2, outerSize.height() / 2) + QPoint(1, 1) + borde;
    }
    placeAt(insideScreen(at, area, margins));
    placeEmbedded();
    fitted_ = true;
    placing_ = false;
}

}  // namespace qthost
