// The main menu on the Qt host, offscreen: its menu bar with the top items and their submenus,
// captured to a picture.
#include "app/menu/MFRMMenuPrincipal.h"
#include "platform/qt/QtHost.h"
#include "tests/support/Scratch.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Draws the main menu with real Qt widgets and checks its bar, one submenu and a saved picture.
// app() creates a single QApplication on its first call and never deletes it; it has to run before
// the host makes any widget. The test shows the menu and calls host.sync() before it looks the
// widgets up.
QApplication& app() {
    // QApplication holds on to argc and argv by reference, so they are static and live as long as
    // it does.
    static int argc = 1;
    static char name[] = "test_app_menu_qt";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

TEST(MFRMMenuPrincipalQt, ShowsTheMenuBarOffscreen) {
    app();
    qthost::QtHost host;
    data::Session s(host);
    menu::MFRMMenuPrincipal m(s);
    m.MLBLVersion.setCaption("21/12/2026    10:30    (1234567 Bytes)");
    m.show();
    host.sync();

    QWidget* ventana = host.window(m);
    ASSERT_NE(ventana, nullptr);
    auto* barra = ventana->findChild<QMenuBar*>();
    ASSERT_NE(barra, nullptr);
    QStringList arriba;
    for (QAction* a : barra->actions())
        if (a->isVisible()) arriba << a->text();
    EXPECT_EQ(arriba, (QStringList{"&Orvanel", "O&peraciones", "&Agrupaciones ", "Códigos &Geográficos",
                                   "&Utilidades", "&Salir"}));
    // A submenu keeps its items, hidden ones included, in order.
    QMenu* utilidades = barra->actions().at(4)->menu();
    // at(4) counts hidden actions too, unlike arriba, and menu() is null for an action without a
    // submenu.
    ASSERT_NE(utilidades, nullptr);
    EXPECT_EQ(utilidades->actions().first()->text().toStdString(), "&Cierres Cta.Cte.");

    QPixmap captura = ventana->grab();
    ASSERT_FALSE(captura.isNull());
    EXPECT_GT(captura.width(), 300);
    const QString dir = QString::fromStdString((prueba::scratchRoot() / "qt-screens").string());
    QDir().mkpath(dir);
    EXPECT_TRUE(captura.save(dir + "/MFRMMenuPrincipal.png"));
    m.hide();
    m.unload();
}

}  // namespace
