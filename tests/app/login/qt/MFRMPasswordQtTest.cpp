// The login dialog on the Qt host, offscreen: connected to the demo company and captured.
#include "app/demo/EmpresaDemo.h"
#include "app/login/MFRMPassword.h"
#include "platform/qt/QtHost.h"
#include "tests/app/demo/DemoCopiada.h"
#include "tests/support/Scratch.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Shows the login dialog on a Qt host over a copy of the demo company and compares the Qt widgets
// with the dialog's own state. A single QApplication is built on first use and returned
// afterwards; its argc and argv are static because Qt keeps referring to them while the
// application lives. The dialog sits in an inner block, so it is destroyed before the log is
// closed and the scratch folder deleted.
QApplication& app() {
    static int argc = 1;
    static char name[] = "test_app_login_qt";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

TEST(MFRMPasswordQt, ShowsTheConnectedDialogOffscreen) {
    app();
    const std::filesystem::path carpeta = prueba::scratchFolder("login_qt");
    prueba::DemoCopiada(carpeta / "demo", carpeta);

    qthost::QtHost host;
    data::Session s(host);
    s.GLO_Subsistema = "Orvanel";
    app::Programa p(s);
    p.carpetaPrograma = carpeta;
    {
        login::MFRMPassword dialogo(p, nullptr, carpeta / "settings.ini");
        dialogo.PrimeraActivacion = true;
        dialogo.show();
        host.sync();
        ASSERT_EQ(dialogo.errorPendiente(), nullptr);
        EXPECT_EQ(dialogo.caption(), "Autenticación de Ingreso a Grenvola en Acopios del Sur S.A. (demo)");

        QWidget* ventana = host.window(dialogo);
        ASSERT_NE(ventana, nullptr);
        EXPECT_EQ(ventana->windowTitle().toStdString(), dialogo.caption());
        // qobject_cast gives null for a widget of another class, so the assertion checks the type
        // as well as the presence.
        auto* clave = qobject_cast<QLineEdit*>(host.widget(dialogo.FTXTPassword));
        ASSERT_NE(clave, nullptr);
        EXPECT_EQ(clave->echoMode(), QLineEdit::Password);
        auto* usuario = qobject_cast<QLineEdit*>(host.widget(dialogo.FTXTUsuario));
        ASSERT_NE(usuario, nullptr);
        EXPECT_EQ(usuario->text().toStdString(), "SUPERVISOR");
        EXPECT_FALSE(host.widget(dialogo.MFRMEmpresa)->isVisible());
        // Qt reports a widget as visible only when its ancestors are shown too, so this also
        // proves that the dialog is on screen.
        EXPECT_TRUE(host.widget(dialogo.SFRMUen)->isVisible());
        // Placed by their geometry: the UEN frame below the user frame, the buttons below both.
        EXPECT_GT(host.widget(dialogo.SFRMUen)->geometry().top(),
                  host.widget(dialogo.SFRMUsuario)->geometry().bottom());
        EXPECT_GT(host.widget(dialogo.SCMDAceptar)->geometry().top(),
                  host.widget(dialogo.SFRMUen)->geometry().bottom());

        QPixmap captura = ventana->grab();
        ASSERT_FALSE(captura.isNull());
        EXPECT_GT(captura.width(), 200);
        EXPECT_GT(captura.height(), 150);
        const QString dir = QString::fromStdString((prueba::scratchRoot() / "qt-screens").string());
        // QPixmap::save creates no folders, so the path is made first.
        QDir().mkpath(dir);
        EXPECT_TRUE(captura.save(dir + "/MFRMPassword.png"));
        dialogo.hide();
        dialogo.unload();
    }
    p.logInicio.Cerrar();
    // With an error_code, a failed removal does not throw and cannot fail the test.
    std::error_code ec;
    std::filesystem::remove_all(carpeta, ec);
}

}  // namespace
