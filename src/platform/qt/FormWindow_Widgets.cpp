// The widget each control of the form is shown as.
#include "platform/qt/FormWindow.h"
#include "platform/qt/FormWindowDetail.h"

namespace qthost {

using namespace detail;

// Builds the widget for one control and enters it in the lookup maps. For an image the returned
// widget is the scroll area, while widgets_ holds the label inside it and outers_ leads from the
// control to the area. For the other kinds both are the same widget.
QWidget* FormWindow::createWidget(ui::Control& c, QWidget* parent) {
    QWidget* w = nullptr;
    QWidget* outer = nullptr;
    // Menus and timers take no room in a container, so they are left out before its children are
    // laid out.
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
            // The editor takes Tab as a character of the text instead of moving the focus.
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
            // Made without a parent because setWidget below hands the label to the scroll area,
            // which then deletes it.
            auto* l = new QLabel;
            l->setAlignment(Qt::AlignCenter);
            area->setWidget(l);
            area->setWidgetResizable(true);
            // The code after the switch reaches only w and the widgets under it. Here the area
            // lies above w, so it gets its filter and its owner by hand.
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
            // Fixed in height, so spare room in a layout lengthens the rule but never thickens it.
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
            // The caption shows only in a panel with nothing to lay out. A panel holding just a
            // timer counts as empty, since childrenOf drops the timer. Otherwise the label is
            // hidden and the layout is left to buildChildren.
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
                // No parent is needed: addTab moves the page into the tab widget, which owns it
                // from then on.
                auto* p = new QWidget;
                buildChildren(childrenOf(page), p, &page);
                t->addTab(p, QString());
                // Pages are made in this loop and not by a createWidget call of their own, so both
                // maps are filled here. Tab i stands for page(i), as the tabs are added in the
                // model's order.
                widgets_[&page] = p;
                owners_[p] = &page;
            }
            // Clicks on the tabs go to the tab bar, a widget of its own inside the tab widget. Its
            // owner entry leads those events back to the control.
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
            // Inside a QDialog, Qt makes push buttons auto-default, and Enter would then press one
            // without the form asking for it.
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
            // Qt emits activated only when the user picks an entry, also when it is the one
            // already shown, and not when code sets the index. The lambda keeps a reference to c,
            // so the control must outlive this connection.
            QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), this, [this, &c](int index) {
                if (syncing_) return;
                auto& combo = static_cast<ui::ComboBox&>(c);
                // guarded stops exceptions here, since none may pass through Qt's event loop. The
                // sync is scheduled even after a failure, so the widget shows what the model
                // really holds.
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
            // An item view gets its mouse events on its viewport, so the filter and the owner
            // entry are needed there as well as on the list itself.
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
            auto* v = new GridView(parent);
            // setModel does not take ownership, so the view is made the model's parent and deletes
            // it. The pointer in gridModels_ is therefore good only while the view lives.
            auto* model = new GridModel(g);
            model->setParent(v);
            v->setModel(model);
            gridModels_[&c] = model;
            // Qt's own editing, selection and Tab movement are switched off, so the view does not
            // change cell or selection state behind the model's back.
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
            // Scrolling per item makes the scroll bars count rows and columns instead of pixels;
            // the handlers below rely on that.
            v->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
            v->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
            // The cells and the two headers each receive mouse events on a separate viewport, and
            // all three must lead back to this grid.
            for (QObject* o : {static_cast<QObject*>(v->viewport()),
                               static_cast<QObject*>(v->horizontalHeader()->viewport()),
                               static_cast<QObject*>(v->verticalHeader()->viewport())}) {
                o->installEventFilter(this);
                owners_[o] = &c;
            }
            v->viewport()->setMouseTracking(true);
            // The bar counts from 0 and the grid from 1 here: value 0 asks for top row 1, value 4
            // for row 5. The left column is passed back unchanged. Movement while syncing_ is set
            // is not reported to the model.
            QObject::connect(v->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, &g](int value) {
                if (syncing_) return;
                host_.guarded([&] { g.userScroll(value + 1, g.leftCol()); });
                host_.scheduleSync();
            });
            // Kept apart from the next connection because it has no syncing_ test: the totals must
            // follow the columns whoever moved the bar. Qt runs slots in the order they were
            // connected, so this one goes first.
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
            // A plain placeholder, so that w is never null in the shared code after the switch.
            w = new QWidget(parent);
            break;
    }
    // An index of 0 or more is added to the name: Text1 with index 2 becomes Text1(2). A negative
    // index leaves the name alone.
    w->setObjectName(qs(c.index() >= 0 ? c.name() + "(" + std::to_string(c.index()) + ")" : c.name()));
    // The maps are filled before the loop below, which tests owners_ to tell registered widgets
    // from the inner parts Qt creates.
    widgets_[&c] = w;
    owners_[w] = &c;
    if (outer) outers_[&c] = outer;
    watch(w);
    // The search goes through all levels. Inner parts without an owner, such as a combo's popup
    // pieces, get the filter only; widgets already in owners_ are passed over.
    for (QWidget* child : w->findChildren<QWidget*>())
        if (!owners_.count(child)) child->installEventFilter(this);
    return outer ? outer : w;
}

// ---- Sync: model -> widgets ----------------------------------------------------------------

}  // namespace qthost
