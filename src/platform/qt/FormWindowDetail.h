#pragma once
// What the Qt host's window files share (internal to FormWindow*.cpp): the conversions between the
// ui model and Qt, the key codes, and the sizes the layout keeps.
#include "RutasProyecto.h"
#include "platform/qt/FormWindow.h"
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
#include <QFocusEvent>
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
#include <QPainter>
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

namespace qthost::detail {

inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

inline QColor qcolor(ui::Color c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Line breaks as the business code writes them (CR, CR LF) become Qt's LF.
inline QString plainText(const std::string& s) {
    QString t = qs(s);
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    return t;
}

inline Qt::Alignment qalign(ui::Alignment a) {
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
inline int keyCode(int qtKey) {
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

inline int shiftOf(Qt::KeyboardModifiers m, int qtKey) {
    int s = 0;
    if (m & Qt::ShiftModifier || qtKey == Qt::Key_Backtab) s |= ui::shiftmask::Shift;
    if (m & Qt::ControlModifier) s |= ui::shiftmask::Ctrl;
    if (m & Qt::AltModifier) s |= ui::shiftmask::Alt;
    return s;
}

// The colour a control is given while it is enabled; a disabled control keeps the style's own
// disabled colours, so that it looks disabled.
inline void setPaletteColor(QWidget* w, QPalette::ColorRole role, ui::Color c) {
    QPalette p = w->palette();
    QColor q = qcolor(c);
    if (p.color(QPalette::Active, role) == q && p.color(QPalette::Inactive, role) == q) return;
    p.setColor(QPalette::Active, role, q);
    p.setColor(QPalette::Inactive, role, q);
    w->setPalette(p);
}

inline bool isEditKind(ui::Kind k) {
    return k == ui::Kind::Text || k == ui::Kind::Integer || k == ui::Kind::Decimal || k == ui::Kind::Date ||
           k == ui::Kind::Mask || k == ui::Kind::Currency;
}

// Controls that draw something in their container (timers, menu items and focus stops do not).
inline bool draws(const ui::Control& c) {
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
// A grid column's margins around its text where the grid has no room to spare (the view draws 3
// pixels each side).
constexpr int kTightPadding = 8;
// The rows whose amounts a grid too wide for the screen measures its amount columns on.
constexpr int kMeasuredRows = 500;
// What a window keeps beside a grid: its own margins, and a frame's or a tab's around the grid.
constexpr int kGridWindowMargins = 60;

// A grid's view. Where the grid holds the keys and no cell can show it (no rows yet: an invoice's
// lines before the first concept), the frame around its whole area shows where the keys go.
class GridView : public QTableView {
  public:
    using QTableView::QTableView;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QTableView::paintEvent(event);
        if (!hasFocus() || (model() && model()->rowCount() > 0 && currentIndex().isValid())) return;
        QPainter p(viewport());
        QPen pen(palette().color(QPalette::Active, QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
    }
    void focusInEvent(QFocusEvent* event) override {
        QTableView::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QTableView::focusOutEvent(event);
        viewport()->update();
    }
};

}  // namespace qthost::detail
