// Room on the screen: the query windows a user loads on the demo company, on the least screen the
// program accepts, give their grids the room the screen has and show every column whole once loaded.
#include "accounting/entry_modification/MFRMModificacionAsientos.h"
#include "accounts/analytic/IEMFRMCtaCteAnalitica.h"
#include "app/admin/MFRMAuditoria.h"
#include "grain/producer_movements/MFRMMovimientosProductor.h"
#include "tests/app/qt/FormulariosQt.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/library/Parametros.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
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

// The window whole on the least screen with a window manager's frame: it does not scroll sideways, and
// every control it shows is whole inside it.
void verificarVentanaEntera(Entorno& e, ui::Form& form) {
    QWidget* ventana = e.host.window(form);
    ASSERT_NE(ventana, nullptr);
    EXPECT_LE(conMarco(e, ventana).width(), ventana->screen()->availableGeometry().width());
    if (auto* propio = ventana->findChild<QScrollArea*>("desplazamiento", Qt::FindDirectChildrenOnly)) {
        EXPECT_FALSE(propio->horizontalScrollBar()->isVisible()) << "the window scrolls sideways";
    }
    for (ui::Control* c : form.controls()) {
        QWidget* w = e.host.widget(*c);
        if (!w || !c->isShown() || !w->isVisibleTo(ventana)) continue;
        const QRect enVentana(w->mapTo(ventana, QPoint(0, 0)), w->size());
        EXPECT_TRUE(ventana->rect().contains(enVentana)) << c->name() << " out of the window";
        EXPECT_EQ(w->visibleRegion().boundingRect().size(), w->size()) << c->name() << " cut";
        if (auto* caja = qobject_cast<QLineEdit*>(w)) {
            EXPECT_GE(caja->width(), QFontMetrics(caja->font()).horizontalAdvance(caja->text()) + 6)
                << c->name() << " narrower than its text " << caja->text().toStdString();
        }
    }
}

}  // namespace

// "Modificación de Asientos Automáticos" on the canje's automatic entry (the demo's longest accounting
// document, "Comprobantes de Cuenta Corriente"), at 1024x768 with a window manager's frame: whole, its
// journal box and both grids' "Monto" in view, also while the save's legend stands beside its fields
// (it does while the save's boxes are up).
TEST_F(FormulariosQt, TheAutomaticEntryModificationIsWholeAt1024) {
    Entorno& e = *g_entorno;
    treasury::IECargarParametros(e.s);
    treasury::IECargarEmpresa(e.s);
    accounting::MFRMModificacionAsientos m(e.s);
    m.Action = 2;
    m.primeractivacion = true;
    m.GS_Cla_SUCURSAL = 1;
    m.GS_Cla_NUMEROASIENTOINT =
        e.s.conexion
            ->scalar(
                "SELECT ASE_NUMEROASIENTOINT FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND "
                "ASE_TIPOASIENTO = 1 AND ASE_REFERENCIA = 'CB CJ 60'")
            .toText();
    m.show();
    e.host.sync();
    QApplication::processEvents();
    e.ultima = e.host.window(m);
    ASSERT_EQ(m.FtxtNomDocum.text(), "Comprobantes de Cuenta Corriente");
    for (const char* leyenda : {"", "MODIFICANDO ... ESPERE ..."}) {
        SCOPED_TRACE(std::string("legend \"") + leyenda + "\"");
        m.MlblLeyenda.setCaption(leyenda);
        e.host.sync();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        e.host.sync();
        QApplication::processEvents();
        verificarVentanaEntera(e, m);
        verificarColumnasEnteras(e, m.SsprDCContabilidad);
        verificarColumnasEnteras(e, m.SsprModDCContabilidad);
    }
    EXPECT_TRUE(e.host.window(m)->grab().save(carpetaCapturas() + "/MFRMModificacionAsientos_1024.png"));
    m.ScmdCancelar_Click();
    m.unload();
    e.ultima = nullptr;
}

// The canje in view on its current-account tab at 1024x768 with a window manager's frame: "Pago $",
// the column the clerk types the payment into, in view with every other, no sideways scroll.
TEST_F(FormulariosQt, TheCanjeCurrentAccountGridShowsPagoAt1024) {
    Entorno& e = *g_entorno;
    treasury::IECargarParametros(e.s);
    treasury::canje::IEMFRMCanjes k(e.s);
    k.Action = 4;
    k.primeractivacion = true;
    k.GI_Cla_CAR_SUCURSAL = 1;
    k.GL_Cla_CAR_CARATULA = 60;
    k.StabSolapas.setTab(treasury::canje::solapa::CtaCte - 1);
    k.show();
    e.host.sync();
    QApplication::processEvents();
    e.ultima = e.host.window(k);
    verificarVentanaEntera(e, k);
    verificarColumnasEnteras(e, k.SsprCtaCte);
    EXPECT_TRUE(e.host.window(k)->grab().save(carpetaCapturas() + "/IEMFRMCanjes_1024.png"));
    k.hide();
    k.unload();
    e.ultima = nullptr;
}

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
    EXPECT_GE(conMarco(e, ventana).height(), pantalla.height() - 2) << "the screen left empty below";
    EXPECT_GT(e.host.widget(f.FSPRKilosEntregados)->height(), ventana->height() / 2);
    f.hide();
    f.unload();
    e.ultima = nullptr;
}

}  // namespace formulariosqt
