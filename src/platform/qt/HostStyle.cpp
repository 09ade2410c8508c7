#include "platform/qt/HostStyle.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace qthost {

namespace {

// The platform styles draw the focus of a button as a faint outline or a dotted line around its
// caption: too little to find the focus on a dialog. This one adds a solid frame in the
// selection colour around the whole control.
class HostStyle : public QProxyStyle {
  public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton || element == CE_CheckBox || element == CE_RadioButton)
            drawFocusFrame(option, painter, element == CE_PushButton ? 2 : 0);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox) drawFocusFrame(option, painter, 1);
    }

  private:
    static void drawFocusFrame(const QStyleOption* option, QPainter* painter, int inset) {
        if (!(option->state & State_HasFocus) || !(option->state & State_Enabled)) return;
        painter->save();
        QPen pen(option->palette.color(QPalette::Active, QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->setRenderHint(QPainter::Antialiasing, false);
        // The pen straddles the path: a pixel in from each edge keeps both of its pixels inside.
        painter->drawRect(option->rect.adjusted(inset + 1, inset + 1, -inset - 1, -inset - 1));
        painter->restore();
    }
};

}  // namespace

void installHostStyle() {
    static QCoreApplication* done = nullptr;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || done == QCoreApplication::instance())
        return;
    done = QCoreApplication::instance();
    QApplication::setStyle(new HostStyle);  // the application owns it
}

}  // namespace qthost
