// The sync of the widgets with the form: changes, the window, menus, each control, pictures, the
// status bar, grids and the focus.
#include "platform/qt/FormWindow.h"
#include "platform/qt/FormWindowDetail.h"

namespace qthost {

using namespace detail;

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
            QString text = qs(ui::shownText(e));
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
    GridModel* model = gridModels_[&g];
    // Qt's focus frame is drawn on the model's active cell, where the keys go: never on a cell Qt
    // chose itself (the first one, after a reset of its rows or the focus coming back to the view).
    const auto seguirCeldaActiva = [&] {
        const QModelIndex activa = model->index(g.activeRow() - 1, g.activeCol() - 1);
        if (!activa.isValid() || v.currentIndex() == activa || !v.selectionModel()) return;
        const bool desplaza = v.hasAutoScroll();
        v.setAutoScroll(false);  // the model scrolls the grid, not Qt
        v.selectionModel()->setCurrentIndex(activa, QItemSelectionModel::NoUpdate);
        v.setAutoScroll(desplaza);
    };
    if (gridMarks_[&g] != marks) {
        gridMarks_[&g] = marks;
        seguirCeldaActiva();
        v.viewport()->update();
    }
    auto& revision = gridRevisions_[&g];
    if (revision == g.cellsRevision()) return;
    revision = g.cellsRevision();
    model->refresh();
    seguirCeldaActiva();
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
    // What each column needs for what it shows now, and what a text column widened past the form's
    // width can give back of it (see below).
    std::vector<int> compact(natural.size(), 0), giveBack(natural.size(), 0);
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
        const int given = g.colWidthGiven(c) ? px(g.colWidth(c)) : 0;
        if (given > 0) {
            // The width the form gave, never narrower than the column's title; a text column (a
            // voucher's description) also shows the texts in view whole, up to twice that width: the
            // form's widths were measured in a narrower font.
            const bool text =
                whole == 0 && (format.type == ui::CellType::Static || format.type == ui::CellType::Edit);
            const int shown = text ? std::min(widestText(0), std::min(2 * given, 480)) : 0;
            const int floor = std::max({given, whole, title + 4});
            natural[static_cast<size_t>(c)] = std::max(floor, shown);
            giveBack[static_cast<size_t>(c)] = natural[static_cast<size_t>(c)] - floor;
        } else {
            const int widest = widestText(title + 16);
            natural[static_cast<size_t>(c)] = std::max(std::clamp(widest, 40, 480), whole);
        }
        // Tight: an amount column as wide as the amounts it holds (its first rows, on a browse grid
        // of thousands: rows scrolled into view later do not change the widths) and a date column as
        // its date, in the cell's own margins, never narrower than the title nor the width the form
        // gave; a text column keeps its texts whole.
        int tight = natural[static_cast<size_t>(c)];
        if (amounts > 0) {
            tight = std::max(given, title + kTightPadding);
            for (int r = 1; r <= std::min(g.maxRows(), kMeasuredRows); ++r)
                tight = std::max(tight, fm.horizontalAdvance(qs(g.text(r, c))) + kTightPadding);
        } else if (pattern > 0)
            tight = std::max({given, pattern + kTightPadding, title + kTightPadding});
        compact[static_cast<size_t>(c)] = std::min(tight, natural[static_cast<size_t>(c)]);
    }
    // The grid asks for the width that shows all its columns (within the screen).
    const int chrome = 2 * v.frameWidth() + v.style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                       (g.displayRowHeaders() ? std::max(1, px(g.colWidth(0))) : 0);
    int total = chrome;
    for (int c = 1; c < static_cast<int>(natural.size()); ++c) total += natural[static_cast<size_t>(c)];
    QScreen* screen = v.screen() ? v.screen() : QGuiApplication::primaryScreen();
    int widest = screen ? screen->availableGeometry().width() * 9 / 10 : 900;
    if (total > widest) {
        // Its columns at their whole widths would not all be in view: its amount and date columns take
        // what they show now (an amount typed or loaded later that needs more widens its column
        // again).
        natural = compact;
        total = chrome;
        for (int c = 1; c < static_cast<int>(natural.size()); ++c) total += natural[static_cast<size_t>(c)];
        // And it may take the width a window on the screen leaves it, with the window manager's frame
        // and the margins around a grid in a frame or on a tab.
        if (screen)
            widest = std::max(widest, screen->availableGeometry().width() - host_.windowFrame().width() -
                                          kGridWindowMargins);
        // Still too wide with longer texts than usual: the text columns widened past the form's width
        // give back what the screen lacks, down to that width (their texts end in an ellipsis).
        for (size_t c = 1; c < natural.size() && total > widest; ++c) {
            const int back = std::min(giveBack[c], total - widest);
            natural[c] -= back;
            total -= back;
        }
    }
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

int FormWindow::gridHeightFor(const ui::Grid& g, const QTableView& v, int rows) const {
    QFontMetrics fm(v.font());
    const int rowPx = std::max(px(g.rowHeight(1)), fm.height() + 4);
    const int headerPx = std::max(px(g.rowHeight(0)), fm.height() + 6);
    return (g.displayColHeaders() ? headerPx : 0) + rowPx * rows + 2 * v.frameWidth() +
           v.horizontalScrollBar()->sizeHint().height();
}

void FormWindow::setGridMinimumHeight(ui::Grid& g, QTableView& v) {
    if (g.geometry().set) return;
    // The view shows at least some rows (fewer on a window that would not fit the screen) and takes
    // the height its container leaves.
    const int height = gridHeightFor(g, v, std::min(std::max(1, g.visibleRows()), gridMinRows_));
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

}  // namespace qthost
