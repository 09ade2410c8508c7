#include "platform/qt/LockKeys.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// Last: the X11 headers define macros (None, Bool, Status) that clash with other code.
#include <X11/XKBlib.h>

namespace qthost {

bool readLockIndicators(bool& capsLock, bool& numLock) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return false;
    auto indicator = [display](const char* name) {
        Atom atom = XInternAtom(display, name, True);
        int on = 0;
        if (atom == 0 || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return false;
        return on != 0;
    };
    capsLock = indicator("Caps Lock");
    numLock = indicator("Num Lock");
    return true;
}

}  // namespace qthost
