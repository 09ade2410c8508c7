// Room on the screen: the query windows a user loads on the demo company, on the least screen the
// program accepts, give their grids the room the screen has and show every column whole once loaded.
#include "accounts/analytic/IEMFRMCtaCteAnalitica.h"
#include "app/admin/MFRMAuditoria.h"
#include "grain/producer_movements/MFRMMovimientosProductor.h"
#include "tests/app/qt/FormulariosQt.h"
#include "treasury/library/Parametros.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

namespace formulariosqt {

namespace {

// Every column of the loaded grid in view and wide enough for the texts of the rows it shows.
void verificarColumnasEnteras(Entorno& e, ui::Grid& g) {
    auto* vista = qobject_cast<QTableView*>(e.host.widget(g));
    ASSERT_NE(vista, nullptr);
    ASSERT_GT(g.maxRows(), 0) << "nothing loaded";
    EXPECT_FALSE(vista->horizontalScrollBar()->isVisible()) << "its columns scroll";
    QFontMetrics fm(vista->font());
    for (int col = 1; col <= g.maxCols(); ++col) {
        if (vista->isColumnHidden(col - 1)) continue;
        const std::string titulo = g.columnHeader(col);
        SCOPED_TRACE(titulo);
        EXPECT_LE(vista->columnViewportPosition(col - 1) + vista->columnWidth(col - 1),
                  vista->viewport()->width())
            << "cut at the right edge";
        for (int fila = 1; fila <= std::min(g.maxRows(), 12); ++fila)
            EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(g.text(fila, col))),
                      vista->columnWidth(col - 1))
                << "row " << fila << ": " << g.text(fila, col);
    }
}

}  // namespace

// The audit lists the month's rows on the grid's focus: its window opened with the screen's room, so
// that "Información", the column a user searches, shows whole, as every other column does.
TEST_F(FormulariosQt, TheAuditLoadedShowsEveryColumnWhole) {
    Entorno& e = *g_entorno;
    admin::MFRMAuditoria a(e.s);
    a.PrimeraActivacion = true;
    a.show();
    e.host.sync();
    e.ultima = e.host.window(a);
    a.MDBCOperacion.setListIndex(1);  // "Completa"
    a.FSPRAuditoria.setFocus();
    e.host.sync();
    QApplication::processEvents();
    verificarColumnasEnteras(e, a.FSPRAuditoria);
    a.hide();
    a.unload();
    e.ultima = nullptr;
}

// The analytic query of producer 1-1001, loaded on the Enter after the account: "Saldo", its last
// column, in view with every other.
TEST_F(FormulariosQt, TheAnalyticQueryLoadedShowsSaldoWhole) {
    Entorno& e = *g_entorno;
    treasury::IECargarParametros(e.s);
    accounts::IEMFRMCtaCteAnalitica q(e.s);
    q.Action = 4;
    q.primeractivacion = true;
    q.show();
    e.host.sync();
    e.ultima = e.host.window(q);
    q.typeText("1");
    q.pressKey(ui::keys::Return);
    q.typeText("1001");
    q.pressKey(ui::keys::Return);
    e.host.sync();
    QApplication::processEvents();
    verificarColumnasEnteras(e, q.Ssprtabla);
    q.hide();
    q.unload();
    e.ultima = nullptr;
}

// The producer movements as a statement opens them: the tab's grid, empty until the load, takes the
// height the screen has instead of a few rows above empty screen.
TEST_F(FormulariosQt, TheProducerMovementsGridTakesTheScreensHeight) {
    Entorno& e = *g_entorno;
    e.s.GLO_Modo = "C";
    grain::MFRMMovimientosProductor f(e.s);
    f.Reportes = e.reportes.get();
    f.TipoMovimiento = 1;
    f.FPLIUenCuenta.setText("1");
    f.FPLICodigoCuenta.setText("1001");
    f.FTXTRazonSocialCuenta.setText("Agropecuaria Los Aromos S.R.L.");
    f.PrimeraActivacion = true;
    f.show();
    e.host.sync();
    QApplication::processEvents();
    QWidget* ventana = e.host.window(f);
    e.ultima = ventana;
    const QRect pantalla = ventana->screen()->availableGeometry();
    EXPECT_GE(ventana->frameGeometry().height(), pantalla.height() - 2) << "the screen left empty below";
    EXPECT_GT(e.host.widget(f.FSPRKilosEntregados)->height(), ventana->height() / 2);
    f.hide();
    f.unload();
    e.ultima = nullptr;
}

}  // namespace formulariosqt
