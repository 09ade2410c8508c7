// Every landed form on the Qt host, offscreen on a 1024x768 screen, shown past its first
// activation on the demo company as after a good login: what a designed dialog holds to (boxes
// and lists wide enough for what they show, grids as wide as their container with their columns
// in view, wrapped labels whole, the window inside the screen and centred, frames of one column
// ending together), Enter moving like Tab on every field and button without pressing one, Shift+F12 in
// the main menu (and Alt+letter opening its menus), and one picture per form under the scratch
// folder.
#include "RutasProyecto.h"
#include "accounting/entry_modification/MFRMModificacionAsientos.h"
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "accounting/journal_entry/MFRMNovedadesasientosConsulta.h"
#include "accounts/ageing/MFRMAnticuacion.h"
#include "accounts/analytic/IEMFRMCtaCteAnalitica.h"
#include "accounts/analytic/IEMFRMDetallePagosAplicados.h"
#include "accounts/bankaccounts/MFRMGrillaMaestroCuentasCtasBancarias.h"
#include "accounts/bankaccounts/MFRMNovedadesMaestroCuentasCtasBancarias.h"
#include "accounts/batch/MFRMListadoresumendecuenta.h"
#include "accounts/browse/MFRMGrillaMaestroCuentas.h"
#include "accounts/classifiers/MFRMGrillaClasificador.h"
#include "accounts/classifiers/MFRMNovedadesClasificador.h"
#include "accounts/closing/MFRMCierreCtasCtes.h"
#include "accounts/contacts/MFRMGrillaMaestroCuentasContactos.h"
#include "accounts/contacts/MFRMGrillaMaestroCuentasContactosEnvioEmail.h"
#include "accounts/contacts/MFRMNovedadesMaestroCuentasContactos.h"
#include "accounts/deliveryplaces/MFRMGrillaMaestroCuentasLugEntrega.h"
#include "accounts/deliveryplaces/MFRMNovedadesMaestroCuentasLugEntrega.h"
#include "accounts/due_dates/MFRMModificacionDescripcionVtos.h"
#include "accounts/due_dates/MFRMModificacionFechaVto.h"
#include "accounts/due_dates/MFRMNovedadesVencimientos.h"
#include "accounts/due_dates/MFRMVervtosdeuncomprobante.h"
#include "accounts/edit/MFRMNovedadesCuentas.h"
#include "accounts/email/MFRMEnvioEmailNuevo.h"
#include "accounts/groupings/MFRMAgrupacionesXcta.h"
#include "accounts/groupings/MFRMGrillaAgrupaciones.h"
#include "accounts/groupings/MFRMNovedadesAgrupaciones.h"
#include "accounts/groupings/MFRMNovedadesAgrupacionesCbtes.h"
#include "accounts/incidents/MFRMGrillaMaestroCuentasIncidentes.h"
#include "accounts/incidents/MFRMNovedadesMaestroCuentasIncidentes.h"
#include "accounts/labels/MFRMMailing.h"
#include "accounts/labels/MFRMMailingImpresion.h"
#include "accounts/labels/MFRMMailingMarcadoAvanzado.h"
#include "accounts/listings/MFRMListadoContactos.h"
#include "accounts/listings/MFRMListadoCuentas.h"
#include "accounts/listings/MFRMListadoCuentasAgrupacion.h"
#include "accounts/listings/MFRMListadoDiferenciaCotizacionPendientes.h"
#include "accounts/listings/MFRMListadoMovimientosPorEmision.h"
#include "accounts/listings/MFRMListadoServiciosPendientesFacturar.h"
#include "accounts/listings/MFRMListadosEntreFecha.h"
#include "accounts/listings/MFRMListadosGenerales.h"
#include "accounts/listings/MFRMListadosaldosctacte.h"
#include "accounts/listings/MFRMListadosaldosvencidos.h"
#include "accounts/listings/MFRMListadosaldosvencimientos.h"
#include "accounts/mailing/MFRMEmailsEnviados.h"
#include "accounts/mailing/MFRMEnvioEmail.h"
#include "accounts/mailing/MFRMGrillaNotasModelo.h"
#include "accounts/mailing/MFRMNovedadesNotasModelo.h"
#include "accounts/mailing/MFRMSeleccionCuentas.h"
#include "accounts/marks/MFRMMaestroCuentasMarcas.h"
#include "accounts/numerals/MFRMNovedadesTasaDiaria.h"
#include "accounts/numerals/MFRMNumerales.h"
#include "accounts/numerals/MFRMNumeralesDetalleDiario.h"
#include "accounts/opening_balance/MFRMSaldoApertura.h"
#include "accounts/potential_customers/MFRMGrillaPotencialesClientes.h"
#include "accounts/potential_customers/MFRMNovedadesPotencialesClientes.h"
#include "accounts/projection/MFRMProyeccionDeuda.h"
#include "accounts/reminder/MFRMNotaAmigableDeReclamoDeuda.h"
#include "accounts/selection/IEMFRMSelComTerceros.h"
#include "accounts/selection/IEMFRMSelCtaCteAn.h"
#include "accounts/selection/IEMFRMSelCtaCtePops.h"
#include "accounts/selection/IEMFRMSelCtaCteVales.h"
#include "accounts/statement/MFRMVercuentacorriente.h"
#include "accounts/statement/MFRMVercuentacorrienteFlete.h"
#include "accounts/vat_adjustment/IEMFRMAjustesIva.h"
#include "accounts/vat_adjustment/IEMFRMGrillaAjustesIva.h"
#include "app/MFRMFondo.h"
#include "app/MFRMPrimero.h"
#include "app/admin/MFRMAuditoria.h"
#include "app/admin/MFRMBackup.h"
#include "app/admin/MFRMRegrabaIdentificacion.h"
#include "app/admin/Registro.h"
#include "app/demo/EmpresaDemo.h"
#include "app/login/MFRMPassword.h"
#include "app/menu/MFRMCambioUenProceso.h"
#include "app/menu/MFRMGrillaUen.h"
#include "app/menu/MFRMMenuPrincipal.h"
#include "app/menu/Registro.h"
#include "app/security/MFRMCambioContrasenia.h"
#include "app/security/MFRMGrillaTransacciones.h"
#include "app/security/MFRMGrillaUsuarioRestriccionesMenu.h"
#include "app/security/MFRMGrillaUsuariosRestricciones.h"
#include "app/security/MFRMNovedadesTransacciones.h"
#include "app/security/MFRMNovedadesUsuariosRestricciones.h"
#include "app/security/Registro.h"
#include "catalogs/MFRMGrillaActividades.h"
#include "catalogs/MFRMGrillaArticulo.h"
#include "catalogs/MFRMGrillaArticuloGtin.h"
#include "catalogs/MFRMGrillaArticuloSeleccion.h"
#include "catalogs/MFRMGrillaArticulosImpuestos.h"
#include "catalogs/MFRMGrillaBanco.h"
#include "catalogs/MFRMGrillaCargas.h"
#include "catalogs/MFRMGrillaCereales.h"
#include "catalogs/MFRMGrillaCodigopostal.h"
#include "catalogs/MFRMGrillaComprobantesPuertos.h"
#include "catalogs/MFRMGrillaConceptoFacturacion.h"
#include "catalogs/MFRMGrillaConductores.h"
#include "catalogs/MFRMGrillaContratosSeleccion.h"
#include "catalogs/MFRMGrillaDepositos.h"
#include "catalogs/MFRMGrillaEnvases.h"
#include "catalogs/MFRMGrillaImpuestos.h"
#include "catalogs/MFRMGrillaItemsComprobantes.h"
#include "catalogs/MFRMGrillaLocalidades.h"
#include "catalogs/MFRMGrillaPaises.h"
#include "catalogs/MFRMGrillaPartidos.h"
#include "catalogs/MFRMGrillaPlantas.h"
#include "catalogs/MFRMGrillaProductos.h"
#include "catalogs/MFRMGrillaProvincias.h"
#include "catalogs/MFRMGrillaRubros.h"
#include "catalogs/MFRMGrillaTipoCargas.h"
#include "catalogs/MFRMGrillaTipoComprobantes.h"
#include "catalogs/MFRMGrillaUnidades.h"
#include "catalogs/MFRMGrillaVendedores.h"
#include "catalogs/MFRMGrillaZonasAgricolas.h"
#include "catalogs/MFRMNovedadesActividades.h"
#include "catalogs/MFRMNovedadesArticuloGtin.h"
#include "catalogs/MFRMNovedadesArticulosImpuestos.h"
#include "catalogs/MFRMNovedadesCargas.h"
#include "catalogs/MFRMNovedadesCereales.h"
#include "catalogs/MFRMNovedadesCodigoPostal.h"
#include "catalogs/MFRMNovedadesComprobantesPuertos.h"
#include "catalogs/MFRMNovedadesConceptoFacturacion.h"
#include "catalogs/MFRMNovedadesConductores.h"
#include "catalogs/MFRMNovedadesDepositos.h"
#include "catalogs/MFRMNovedadesEP1Presupuesto.h"
#include "catalogs/MFRMNovedadesItemsComprobantes.h"
#include "catalogs/MFRMNovedadesPlantas.h"
#include "catalogs/MFRMNovedadesTipoCargas.h"
#include "catalogs/MFRMNovedadesTipoComprobantes.h"
#include "catalogs/MFRMNovedadesVendedores.h"
#include "catalogs/MFRMNovedadesZA.h"
#include "catalogs/MFRMNovedadesarticulos.h"
#include "catalogs/MFRMNovedadesrubroart.h"
#include "forms/Libreria.h"
#include "lookups/IEMFRMAyuAgrupaciones.h"
#include "lookups/IEMFRMAyuAnalisisCuentas.h"
#include "lookups/IEMFRMAyuCodigoPostal.h"
#include "lookups/IEMFRMAyuConceptosSucursal.h"
#include "lookups/MFRMAyuBancos.h"
#include "lookups/MFRMAyuBancosCuentas.h"
#include "lookups/MFRMAyuCajas.h"
#include "lookups/MFRMAyuConContables.h"
#include "lookups/MFRMAyuDocContable.h"
#include "lookups/MFRMAyuGruContables.h"
#include "lookups/MFRMAyuMonedas.h"
#include "lookups/MFRMAyuPlanCuentas.h"
#include "lookups/MFRMAyuPresentacionesPlanta.h"
#include "lookups/MFRMAyuSucursales.h"
#include "lookups/MFRMAyuTarcredito.h"
#include "lookups/MFRMAyuTipComprobante.h"
#include "lookups/MFRMAyuValores.h"
#include "lookups/MFRMAyudasubdiario.h"
#include "lookups/exchange_rates/IEMFRMCambiosMonedas.h"
#include "lookups/exchange_rates/IEMFRMCambiosMonedasFechas.h"
#include "lookups/exchange_rates/IEMFRMGrillaCambiosMonedas.h"
#include "lookups/voucher_books/IEMFRMGrillaTalonariosComprobantes.h"
#include "lookups/voucher_books/IEMFRMTalonariosComprobantes.h"
#include "lookups/vouchers/MFRMAyuCodComprobante.h"
#include "platform/qt/QtHost.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "reports/Reportes.h"
#include "security/IEMFRMSupervisor.h"
#include "security/MFRMAutorizaTransaccion.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Scratch.h"
#include "treasury/Parametros.h"
#include "treasury/value_lines/MFRMCompBancario.h"
#include "vouchers/afip_control/MFRMComprobanteAFIPFE.h"
#include "vouchers/afip_control/MFRMGrillaControl_FE_AFIP.h"
#include "vouchers/exchange_difference/MFRMAplicacionDifCambio.h"
#include "vouchers/exchange_difference/MFRMGrillaComprobanteCtasCtes.h"
#include "vouchers/exchange_difference/MFRMGrillaDiferenciaCambio.h"
#include "vouchers/livestock/MFRMVentasComprasHacienda.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"
#include "vouchers/received/IEMFRMSelOrdenCompraCalidad.h"
#include "vouchers/received/MFRMEvaluacionProveedor.h"
#include "vouchers/received/MFRMFacturaVarios.h"
#include "vouchers/received/distribution/MFRMFacturaVariosEPDetalle.h"
#include "vouchers/reprint/MFRMReimpresionComprobantes.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"
#include "vouchers/tax_rolls/MFRMDn4212.h"
#include "vouchers/tax_rolls/MFRMDn7007ActualizacionAlicuota.h"
#include "vouchers/tax_rolls/MFRMDn93913CABA.h"
#include "vouchers/withholding/MFRMGrillaComprobantesRetenciones.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The screen size the checks count on. app() writes the same 1024 and 768 as literals in its JSON,
// so the two places must change together. verificarInvariantes asserts that the available width is
// at most kAncho: if Qt did not take the configured screen, the case stops there instead of
// passing its size checks on a larger one.
constexpr int kAncho = 1024, kAlto = 768;

// The application on a screen of the least size the program accepts.
QApplication& app() {
    // The lambda runs on the first call and later calls return the same pointer, as Qt allows one
    // application object per process. It is not deleted, so it outlasts the test suites and their
    // windows.
    static QApplication* instance = [] {
        // One file per process: ctest runs the cases side by side.
        fs::path config = prueba::scratchRoot() / (prueba::uniqueName("pantalla_") + ".json");
        // The file has to exist before the QApplication is made, because the offscreen platform
        // reads it while starting.
        QFile f(QString::fromStdString(config.string()));
        f.open(QIODevice::WriteOnly);
        // One screen at the origin with 96 dots per inch and a pixel ratio of 1. Widths and font
        // measures are then compared in plain pixels, whatever screen the machine running the
        // tests has.
        f.write(R"({"screens": [{"name": "pantalla", "x": 0, "y": 0, "width": 1024, "height": 768,
                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        // Closing writes out what is still buffered; the platform plugin opens the file by its
        // name a few lines below.
        f.close();
        // Qt reads this variable in the QApplication constructor, so setting it later would have
        // no effect. The text after the colon is the parameter handed to the offscreen plugin,
        // here the path of the screen file.
        qputenv("QT_QPA_PLATFORM",
                QByteArray("offscreen:configfile=") + QByteArray::fromStdString(config.string()));
        // QApplication keeps a reference to argc and the pointer to argv for its whole life, so
        // they are static; as plain locals they would be gone once the lambda returned. The array
        // ends in a null pointer, as argv does in main.
        static int argc = 1;
        static char name[] = "test_app_qt";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *instance;
}

// Makes the folder on demand, parents included; mkpath also succeeds when it is already there. The
// path has no unique part, unlike the Entorno's folder, so the pictures outlive TearDownTestSuite
// and the next run writes over those of the same name.
QString carpetaCapturas() {
    QString dir = QString::fromStdString((prueba::scratchRoot() / "qt-screens" / "forms").string());
    QDir().mkpath(dir);
    return dir;
}

// Waits with a local event loop instead of sleeping, so timers, paints and posted events go on
// being handled meanwhile. The 50 ms the tests pass let the 15 ms timer of Contestador fire about
// three times, enough to answer a box that appears while a form opens.
void esperar(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Answers every message box with its escape button (else its default) and keeps the texts.
class Contestador {
  public:
    // A message box runs its own event loop and holds up the code that opened it, so the test
    // cannot click it from the next line. The timer goes on firing inside that nested loop and
    // does the click there. It needs a QApplication, so app() must have run before an object of
    // this class is made.
    Contestador() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The active modal widget can be null or another kind of dialog; the cast gives null
            // for both, and such dialogs are left for the test itself to close.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            // The text is kept before the click, since the click closes the box and the code that
            // opened it may then destroy it.
            textos.push_back(box->text().toStdString());
            // escapeButton() is null when none was set; then the default button is tried, and last
            // the first button of the box. A question is thus answered by its way out where it
            // names one, so a form's check does not go ahead with the action it asks about.
            QAbstractButton* b = box->escapeButton();
            if (!b) b = box->defaultButton();
            if (!b && !box->buttons().isEmpty()) b = box->buttons().front();
            if (b) b->click();
        });
        timer_.start(15);
    }
    // It grows over the whole suite and is not cleared between cases. The failure messages print
    // its last entry, which helps when a form closed itself after a box, but that entry can come
    // from an earlier case.
    std::vector<std::string> textos;

  private:
    // Declared after textos and so destroyed before it: the timer has stopped by the time the list
    // its slot writes to goes away.
    QTimer timer_;
};

// The session as at the end of a good login on the demo company, and the windows every run has.
struct Entorno {
    // The run's own folder under the scratch root; the demo company, the settings file and the
    // program's folders are placed in it, and TearDownTestSuite removes it whole.
    fs::path carpeta;
    qthost::QtHost host;
    // The order of these members matters: s is built on host and p on s, and C++ initialises
    // members in the order of their declaration. Moving one above the member it uses would hand it
    // an object not yet constructed. Destruction goes the other way, so the session is gone before
    // the host.
    data::Session s{host};
    app::Programa p{s};
    std::unique_ptr<app::MFRMPrimero> primero;
    std::unique_ptr<app::MFRMFondo> fondo;
    std::unique_ptr<reports::Reportes> reportes;
    std::unique_ptr<forms::Libreria> libreria;  // started as the main menu starts it
    // tecla activates this window when Qt has no focused widget. The tests set it once the form is
    // shown and clear it before the form goes, so the pointer does not outlive its window.
    QWidget* ultima = nullptr;                  // the window of the form under test
    Contestador contestador;
    // The password that CrearDemo returns for the demo user; SetUpTestSuite types it into the
    // login dialog.
    std::string clave;
};

// One environment for a whole suite, made in SetUpTestSuite and deleted in TearDownTestSuite. Its
// session is shared, so what a case writes into it, such as GLO_Modo, is still there for the next
// one. A builder has to set each session value its form depends on, even when that value is empty.
Entorno* g_entorno = nullptr;

struct Caso {
    // Serves as the GoogleTest parameter name and as the file name of the picture, so it must be
    // unique in the table and hold only letters, digits and underscores. A form listed twice gets
    // a suffix, as MFRMFacturaVarios_4 does.
    const char* nombre;
    // A std::function, so that an entry can be a lambda or an instance of a template such as
    // ayuda<F>. It returns the form unshown, with its fields set, and passes its ownership to the
    // test.
    std::function<std::unique_ptr<ui::Form>(Entorno&)> crear;
};

// Checks the laid-out window by measuring the real Qt widgets: first the window against the
// screen, then each visible control by its widget type, and last the frames against one another.
// It must run after show() and a host sync, since the sizes mean nothing before the layout. The
// early checks are ASSERTs that return from here, because the rest would use a null window or the
// wrong screen.
void verificarInvariantes(Entorno& e, ui::Form& form) {
    QWidget* ventana = e.host.window(form);
    ASSERT_NE(ventana, nullptr);
    QRect pantalla = ventana->screen()->availableGeometry();
    ASSERT_LE(pantalla.width(), kAncho);
    // A form embedded in another has no frame or screen position of its own, so the checks of
    // place and size are skipped and only its controls are measured.
    if (!form.embeddedIn()) {
        QRect marco = ventana->frameGeometry();
        EXPECT_TRUE(pantalla.contains(marco)) << "the window runs off the screen: " << marco.x() << ","
                                              << marco.y() << " " << marco.width() << "x" << marco.height();
        // A maximised window is measured against the whole screen, with 8 pixels of slack, and is
        // left out of the centring check below, as is a form with a manual start position.
        bool maximizada = form.windowState() == ui::Form::WindowState::Maximized;
        if (maximizada) {
            // Maximised: the whole screen, whatever size the form gave before.
            EXPECT_GE(marco.width(), pantalla.width() - 8) << "not maximised";
            EXPECT_GE(marco.height(), pantalla.height() - 8) << "not maximised";
        }
        if (form.startPosition() != ui::Form::StartPosition::Manual && !maximizada) {
            // QRect::center() works in whole pixels, hence the slack of 2. A frame 641 wide on the
            // 1024 screen sits at x 191 or 192, which gives a centre of 511 or 512 against the
            // screen's 511.
            QPoint d = marco.center() - pantalla.center();
            EXPECT_LE(std::abs(d.x()), 2) << "not centred";
            EXPECT_LE(std::abs(d.y()), 2) << "not centred";
        }
    }
    for (ui::Control* c : form.controls()) {
        QWidget* w = e.host.widget(*c);
        // Skips controls without a widget, those on a tab page not in front and those the form
        // itself hides. Their widgets may never have been laid out, so measuring them would report
        // false failures.
        if (!w || !w->isVisibleTo(ventana) || !c->isShown()) continue;
        SCOPED_TRACE(c->name());
        QFontMetrics fm(w->font());
        if (auto* le = qobject_cast<QLineEdit*>(w)) {
            // The cast is unchecked: it takes it that a control shown as a QLineEdit is an
            // ui::Edit. A new kind of control drawn with a QLineEdit would have to derive from it
            // too.
            auto& edit = static_cast<ui::Edit&>(*c);
            // A password box draws dots, so its text is measured as one U+25CF per character;
            // measuring the hidden text itself would give the width of something the box does not
            // show.
            QString texto = le->echoMode() == QLineEdit::Password ? QString(le->text().size(), QChar(0x25CF))
                                                                  : le->text();
            EXPECT_GE(le->width(), fm.horizontalAdvance(texto) + 6)
                << "narrower than its text " << texto.toStdString();
            // Boxes placed by the twips the form gives keep them; the others are as wide as what
            // they declare.
            if (!c->geometry().set) {
                // The declared width is widthChars, or maxLength capped at 20 when that is more.
                // With widthChars 8 and maxLength 50 the box must hold 20 characters; with
                // widthChars 30 it must hold 30; with widthChars 0 and maxLength 4, just 4. The
                // cap keeps a long text field from having to be as wide as its limit.
                int declarados = std::max(edit.widthChars(), std::min(edit.maxLength(), 20));
                EXPECT_GE(le->width(), declarados * fm.averageCharWidth()) << "declared characters";
                // Zero for a control that is not a date, which makes the next check hold by
                // itself. A date box must fit a full date even while it is still empty, a case the
                // check of its present text would let through.
                int fecha = c->kind() == ui::Kind::Date ? fm.horizontalAdvance("00/00/0000") + 6 : 0;
                EXPECT_GE(le->width(), fecha) << "a date";
            }
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            // Looks at the whole list and not just the chosen item, since the user may pick the
            // widest. An empty list leaves it at 0.
            int widest = 0;
            for (int i = 0; i < cb->count(); ++i)
                widest = std::max(widest, fm.horizontalAdvance(cb->itemText(i)));
            // With no geometry given by the form, a widest item of 120 pixels asks for a box of
            // 136. With a geometry given, the need is 0 and the box passes at the width the form
            // chose; its drop-down list is still checked in the next lines.
            int necesario = c->geometry().set ? 0 : widest + 16;
            EXPECT_GE(cb->width(), necesario) << "narrower than its widest item";
            // The list has not been opened, so its present width may not be the one it opens with;
            // a minimum width set on it counts as well, and the larger of the two is compared.
            EXPECT_GE(std::max(cb->view()->width(), cb->view()->minimumWidth()), widest) << "its list";
        } else if (auto* l = qobject_cast<QLabel*>(w);
                   l && c->kind() == ui::Kind::Image && !static_cast<ui::Image&>(*c).pixels().empty()) {
            // A picture the program drew (a report page) takes the window's room.
            QWidget* area = l->parentWidget()->parentWidget();
            // The area is two parents above the label, which in a QScrollArea is the area itself,
            // above its viewport. It must take 8 tenths of the window's width and 7 tenths of its
            // height: in a window of 1000 by 700, at least 800 by 490.
            EXPECT_GE(area->width(), ventana->width() * 8 / 10) << "the picture does not stretch";
            EXPECT_GE(area->height(), ventana->height() * 7 / 10) << "the picture does not stretch";
        } else if (l && l->wordWrap() && !l->text().isEmpty()) {
            // heightForWidth gives the height the text needs once wrapped at the label's present
            // width; a smaller label would lose its last lines. The variable l comes from the
            // condition of the branch above, whose scope reaches the branches after it.
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << "a wrapped label clipped";
        } else if (auto* v = qobject_cast<QTableView*>(w)) {
            // The grid is compared with the inside of its direct parent, less 12 pixels on each
            // side. In a container 800 wide inside, the grid must be at least 776 wide.
            QWidget* contenedor = v->parentWidget();
            // As wide as its container (its margins aside).
            EXPECT_GE(v->width(), contenedor->contentsRect().width() - 2 * 12)
                << "a grid narrower than its container";
            // Adds up the visible columns and counts them; the count lets a grid without any
            // visible column pass, as it has nothing to fill its room with.
            int suma = 0, columnas = 0;
            for (int col = 0; col < v->model()->columnCount(); ++col) {
                if (v->isColumnHidden(col)) continue;
                ++columnas;
                suma += v->columnWidth(col);
                QString titulo = v->model()->headerData(col, Qt::Horizontal).toString();
                EXPECT_GE(v->columnWidth(col), fm.horizontalAdvance(titulo))
                    << "a column narrower than its title";
            }
            // The viewport is the room left for cells, without the frame, the row headers or a
            // vertical scroll bar. That is why the sum is compared with it and not with the grid's
            // own width.
            int vista = v->viewport()->width();
            // Every column in view, and the room filled (one column takes what the others leave).
            if (columnas > 0) {
                // Together the two checks hold the sum within 4 pixels of the viewport: for a
                // viewport of 600 it must lie between 596 and 600. More would bring sideways
                // scrolling, and less would leave an empty strip on the right.
                EXPECT_LE(suma, vista) << "columns out of view";
                EXPECT_GE(suma, vista - 4) << "no column takes the room left";
            }
        }
    }
    // Frames of one column end at the same right edge.
    std::map<const QWidget*, std::vector<QGroupBox*>> porContenedor;
    // Collects the visible group boxes by their parent widget, because x() is relative to the
    // parent and positions in two containers cannot be compared. Frames with a geometry set by the
    // form are left out, as their edges are the form's choice.
    for (ui::Control* c : form.controls())
        if (auto* g = qobject_cast<QGroupBox*>(e.host.widget(*c));
            g && g->isVisibleTo(ventana) && !c->geometry().set)
            porContenedor[g->parentWidget()].push_back(g);
    for (auto& [contenedor, marcos] : porContenedor) {
        // Within one container, frames that start at the same x count as one column, and each is
        // compared with the first of its column. A frame alone at its x is compared with itself
        // and passes, so frames standing side by side are not forced to match.
        std::map<int, std::vector<QGroupBox*>> porIzquierda;
        for (QGroupBox* g : marcos) porIzquierda[g->x()].push_back(g);
        for (auto& [x, columna] : porIzquierda)
            for (QGroupBox* g : columna)
                EXPECT_EQ(g->geometry().right(), columna.front()->geometry().right())
                    << g->objectName().toStdString();
    }
}

// A key typed on the keyboard, at the widget Qt has focused.
void tecla(Entorno& e, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier,
           const QString& text = QString()) {
    // The event goes to the widget Qt has focused, not to the control the caller means. If the two
    // differ, the caller sees it in form.activeControl() afterwards.
    QWidget* destino = QApplication::focusWidget();
    if (!destino && e.ultima) {
        // A box shown by a field's check (while the focus moved) closed: a window manager gives the
        // keyboard back to the window; the offscreen platform does not.
        e.ultima->activateWindow();
        // Activation is handled through events, so these run before the focused widget is asked
        // for again.
        QApplication::processEvents();
        destino = QApplication::focusWidget();
    }
    // This ASSERT leaves tecla only, and the caller goes on. The message adds the last box
    // answered and the active window, as a box raised by a field's check is a likely reason for
    // the lost focus.
    ASSERT_NE(destino, nullptr)
        << "no widget has the keyboard focus"
        << (e.contestador.textos.empty() ? std::string() : " (last box: " + e.contestador.textos.back() + ")")
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                         : std::string(" no active window"));
    // sendEvent delivers at once, so events on the stack will do. Press and release both go to the
    // widget that had the focus at the start, even when the press moved it. The release is needed
    // because some things act on it: a button clicks when Space comes up.
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(destino, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    QApplication::sendEvent(destino, &release);
    // Callers read form.activeControl() and the list of pressed buttons right after this returns,
    // so the host is synced and the pending events run first.
    e.host.sync();
    QApplication::processEvents();
}

bool esCampo(const ui::Control& c) {
    // Lists the kinds that verificarEnter visits as fields. Buttons are not among them, because
    // the caller adds them itself and expects something else of them; a new kind of input has to
    // be added here or its Enter goes untested.
    switch (c.kind()) {
        case ui::Kind::Text:
        case ui::Kind::Integer:
        case ui::Kind::Decimal:
        case ui::Kind::Date:
        case ui::Kind::Mask:
        case ui::Kind::Currency:
        case ui::Kind::Combo:
        case ui::Kind::Check:
        case ui::Kind::Option:
            return true;
        default:
            return false;
    }
}

// On every field, and on every button of a form that turns Enter into Tab: Enter leaves the focus
// where Tab does (the last one keeps it), and no button is pressed. A button presses with Space;
// on a form that leaves Enter alone, with Enter too.
void verificarEnter(Entorno& e, ui::Form& form) {
    // Each onClick is swapped for a recorder while the keys are tried, so a press leaves its
    // button's name here instead of saving, closing or opening something. The first action that
    // ran for real could close the form and end the round for the controls after it.
    std::vector<std::string> pulsados;
    std::map<ui::Button*, std::function<void()>> originales;
    for (ui::Control* c : form.controls())
        if (c->kind() == ui::Kind::Button) {
            auto* b = static_cast<ui::Button*>(c);
            originales[b] = b->onClick;
            b->onClick = [&pulsados, b] { pulsados.push_back(b->name()); };
        }
    // Every window of the program turns Enter into Tab from its key preview.
    const bool convierteEnter = form.keyPreview() && form.onKeyPress;
    // The list is taken once, in tab order, before any key is sent. Moving through the form can
    // show or hide controls, and the loop should not walk an order that changes under it.
    std::vector<ui::Control*> campos;
    for (ui::Control* c : form.tabOrder())
        if ((esCampo(*c) || c->kind() == ui::Kind::Button) && c->isShown()) campos.push_back(c);
    for (ui::Control* campo : campos) {
        // Asked again at each turn, since leaving an earlier field may have closed the form or
        // disabled this control after the list was made.
        if (!form.isVisible() || !campo->canTakeFocus()) continue;
        SCOPED_TRACE(campo->name());
        const bool boton = campo->kind() == ui::Kind::Button;
        // Puts the focus on the control under test, then lets the host pass it on to Qt. The form
        // is asked where the focus really is before a key is sent.
        campo->setFocus();
        e.host.sync();
        if (form.activeControl() != campo) continue;  // its neighbour's check kept the focus
        // Tab goes first to learn where it leads, then the focus is put back and Enter is tried
        // from the same place. With fields A, B and C, Tab from A reaches B, so Enter from A must
        // reach B too. Measuring both ways instead of naming the target lets the check follow
        // fields a form skips.
        tecla(e, Qt::Key_Tab);
        const ui::Control* conTab = form.activeControl();
        campo->setFocus();
        e.host.sync();
        // Going back can be refused too, when the check of the control that Tab reached keeps the
        // focus there. Enter would then start from another place, so the comparison is dropped for
        // this control.
        if (form.activeControl() != campo) continue;
        tecla(e, Qt::Key_Return, Qt::NoModifier, "\r");
        if (boton && !convierteEnter) {
            // On a form that leaves Enter alone, the list must hold exactly this button, once: an
            // empty list, a second press or another button's name all fail.
            EXPECT_EQ(pulsados, std::vector<std::string>{campo->name()}) << "Enter does not press the button";
        } else {
            // With no next control, Enter has to leave the focus where it is, whatever Tab did
            // from there. For any other control the expected place is the one Tab reached.
            bool ultimo = form.nextInTabOrder(campo, false, false) == nullptr;
            EXPECT_EQ(form.activeControl(), ultimo ? campo : conTab)
                << "Enter does not move as Tab: "
                << (form.activeControl() ? form.activeControl()->name() : "-") << " vs "
                << (conTab ? conTab->name() : "-");
            EXPECT_EQ(pulsados, std::vector<std::string>{}) << "Enter pressed a button";
        }
        // Emptied so that the Space check below counts its own press alone; it is emptied again
        // after it for the next control.
        pulsados.clear();
        // Fields end here, because Space in a text box is typed text. The form is looked at again
        // in case Enter has closed it.
        if (!boton || !form.isVisible()) continue;
        campo->setFocus();
        e.host.sync();
        if (form.activeControl() != campo) continue;
        // The same recorder shows that Space does press the button, which tells a button that
        // rightly ignores Enter from one that does not answer the keyboard.
        tecla(e, Qt::Key_Space, Qt::NoModifier, " ");
        EXPECT_EQ(pulsados, std::vector<std::string>{campo->name()}) << "Space does not press the button";
        pulsados.clear();
    }
    // The recorders refer to the local list pulsados, so they must be gone before this method
    // returns; a later click, during the form's unload for instance, would write to a dead object.
    // No statement between the swap and this line returns early.
    for (auto& [b, original] : originales) b->onClick = original;
}

class FormulariosQt : public ::testing::TestWithParam<Caso> {
  protected:
    // GoogleTest runs this once per suite, before its first test, so the demo company is built and
    // logged into once and not for each form. The fixture also serves TEST_F tests, which form a
    // suite of their own, get their own environment and must not call GetParam().
    static void SetUpTestSuite() {
        // Comes before the Entorno, whose Qt host and Contestador timer need a QApplication.
        app();
        permisos::RegistrarFormularios();
        admin::RegistrarFormularios();
        menu::RegistrarFormularios();
        auto* e = new Entorno;
        // Set before the login is checked: if the ASSERT below returns early, TearDownTestSuite
        // still finds the environment and frees it.
        g_entorno = e;
        e->carpeta = prueba::scratchRoot() / prueba::uniqueName("formularios_qt_");
        fs::create_directories(e->carpeta);
        // Builds the demo company in a subfolder of the run's folder and hands back the password
        // for its user, which the login below needs.
        demo::ResultadoDemo demo = demo::CrearDemo(e->carpeta / "demo", e->carpeta);
        e->clave = demo.clave;
        e->s.GLO_Subsistema = "Orvanel";
        // Both of the program's folders point into the run's folder, so what it keeps there is
        // removed with it and parallel runs do not share it.
        e->p.carpetaPrograma = e->carpeta;
        e->p.carpetaInstancia = e->carpeta;
        // A good login on the Qt host, as the program does it.
        login::MFRMPassword dialogo(e->p, nullptr, e->carpeta / "settings.ini");
        // The flag is set by hand on a form made directly, and show() comes after it, so the
        // dialog goes through its first activation before the texts are typed.
        dialogo.PrimeraActivacion = true;
        dialogo.show();
        e->host.sync();
        dialogo.FTXTUsuario.setText(demo::kUsuarioDemo);
        dialogo.FTXTPassword.setText(e->clave);
        // Goes through the button and not through a login function, so the session is filled by
        // the dialog's own code. The forms shown later then find what a real start leaves them.
        dialogo.clickControl(dialogo.SCMDAceptar);
        e->host.sync();
        // The dialog closes itself on a good login, so one still visible means it was refused.
        // Without this stop each form after it would fail for reasons of its own and hide the
        // cause.
        ASSERT_FALSE(dialogo.isVisible()) << "the demo login failed";
        dialogo.unload();
        e->p.logInicio.Cerrar();
        // The start-up and background windows, loaded without their program (the login ran).
        e->primero = std::make_unique<app::MFRMPrimero>(e->p);
        // load() without show() gives the window its controls but opens nothing. The flag is
        // cleared right after, so that a later show() does not start the program's own sequence.
        e->primero->load();
        e->primero->PrimeraActivacion = false;
        // The background window is given a reference to the start-up window, so that one is made
        // first, and TearDownTestSuite resets them in the opposite order.
        e->fondo = std::make_unique<app::MFRMFondo>(e->p, *e->primero);
        e->fondo->load();
        e->fondo->PrimeraActivacion = false;
        // The captions are filled in by hand because the first activation is switched off. The
        // company's name comes from the session, so this has to follow the login.
        e->fondo->SSSPanelIzquierdo.setCaption(" " + e->s.GLO_Empresa);
        e->fondo->SSSPanelCentro.setCaption("Orvanel");
        e->fondo->SSSPanelDerecho.setCaption("Casa Central ");
        e->libreria = std::make_unique<forms::Libreria>(e->host);
        // Takes the user and the connection from the session, both left there by the login, and so
        // cannot be moved above it.
        forms::InicializarLibreria(*e->libreria, e->s.GLO_Usuario, e->s.GLO_Conexion);
        e->reportes = std::make_unique<reports::Reportes>(e->s);
    }
    // Takes things down against the order they were made in: windows and reports, then the
    // database connections, then the environment, and the folder last. Removing the folder sooner
    // could meet files still held open.
    static void TearDownTestSuite() {
        Entorno* e = g_entorno;
        // Nothing was made, so there is nothing to undo.
        if (!e) return;
        e->fondo.reset();
        e->primero.reset();
        e->reportes.reset();
        // The three connections are let go by hand, while the session is still whole, so the
        // company's files are no longer held through them when the folder is removed.
        e->s.conexion.reset();
        e->s.Graba_conexion.reset();
        e->s.GLO_ConexionADO.reset();
        // Copied out first, because the path is a member of the object deleted on the next line.
        fs::path carpeta = e->carpeta;
        delete e;
        g_entorno = nullptr;
        // With an error code remove_all does not throw, so a file that cannot be deleted leaves
        // scratch behind but does not fail the suite.
        std::error_code ec;
        fs::remove_all(carpeta, ec);
    }
};

// Runs once for each entry of the table. The layout is checked and the picture taken before any
// key is sent, because verificarEnter moves the focus and sets off the fields' checks, which may
// change what the form shows. Moving it earlier would measure and photograph a form already used.
TEST_P(FormulariosQt, ShownPastItsFirstActivationItLooksDesignedAndEnterMovesAsTab) {
    Entorno& e = *g_entorno;
    const Caso& caso = GetParam();
    std::unique_ptr<ui::Form> form = caso.crear(e);
    ASSERT_NE(form, nullptr);
    form->show();
    e.host.sync();
    // Gives work the opening left for later, and any box it raised, time to finish; the second
    // sync then brings the widgets up to date with what that work changed.
    esperar(50);
    e.host.sync();
    // Some forms close again when they find nothing to show or a condition unmet. The message
    // carries the last box answered, which is usually the form's own explanation.
    ASSERT_TRUE(form->isVisible()) << "closed itself: "
                                   << (e.contestador.textos.empty() ? "" : e.contestador.textos.back());
    QWidget* ventana = e.host.window(*form);
    ASSERT_NE(ventana, nullptr);
    // window() gives the top-level widget. An embedded form's own widget sits inside another
    // window, and it is the outer one that must be activated to get the keyboard back.
    e.ultima = ventana->window();
    verificarInvariantes(e, *form);
    // An embedded form is photographed with the window around it, as a user would see it.
    QWidget* captura = form->embeddedIn() ? ventana->window() : ventana;
    EXPECT_TRUE(captura->grab().save(carpetaCapturas() + "/" + caso.nombre + ".png"));
    verificarEnter(e, *form);
    // Cleared before the form is destroyed at the end of the test; tecla would otherwise activate
    // a dead window in a later case.
    e.ultima = nullptr;
    form->hide();
    form->unload();
    e.host.sync();
}

template <class F, class... A>
std::unique_ptr<ui::Form> conPrimeraActivacion(A&&... args) {
    // Passes its arguments on to the form's constructor, so it also serves forms that take more
    // than the session, such as MFRMCambioUenProceso. It needs a member spelled PrimeraActivacion.
    // Forms that spell it primeractivacion do not compile with it and go through ayuda, catalogo
    // or enModo. The flag takes effect when the test calls show().
    auto f = std::make_unique<F>(std::forward<A>(args)...);
    f->PrimeraActivacion = true;
    return f;
}

// A lookup as its opener shows it: selection mode and its first activation.
template <class F>
std::unique_ptr<ui::Form> ayuda(Entorno& e) {
    // Leaves GLO_Modo as it finds it, because these lookups are told their mode through their own
    // Action, here 5.
    auto f = std::make_unique<F>(e.s);
    f->Action = 5;
    f->primeractivacion = true;
    return f;
}

// A catalogue lookup as a field's check opens it: the session in selection mode.
template <class F>
std::unique_ptr<ui::Form> catalogo(Entorno& e) {
    // Sets the mode before the form is built, so a constructor that reads the session already
    // finds "S". The value stays in the session after the case, which is why builders for other
    // modes set theirs, even to an empty string.
    e.s.GLO_Modo = "S";
    auto f = std::make_unique<F>(e.s);
    f->primeractivacion = true;
    return f;
}

// A window opened in the mode given (`Action`) with its first activation.
template <class F>
std::unique_ptr<ui::Form> enModo(Entorno& e, std::uint8_t accion) {
    // Sets the form's Action but not GLO_Modo. An entry whose form also looks at the session's
    // mode must set that itself first, as the one for MFRMGrillaArticulosImpuestos does with an
    // empty string.
    auto f = std::make_unique<F>(e.s);
    f->Action = accion;
    f->primeractivacion = true;
    return f;
}

// An account's sub-record browse as the account browse's pop-up opens it, on account 1-1001.
template <class F>
std::unique_ptr<ui::Form> subregistros(Entorno& e, const char* modo) {
    // The steps go in order: session mode, constructor, load(), the account's values, the
    // activation flag. The values go in by property name after load(), with the integer widths
    // shown, 16 bits for the UEN and 32 for the account, and are in place when show() runs the
    // first activation.
    e.s.GLO_Modo = modo;
    auto f = std::make_unique<F>(e.s);
    f->load();
    f->AsignarPropiedad("FPLIUen", db::Value(std::int16_t{1}));
    f->AsignarPropiedad("FPLICodigoCuenta", db::Value(std::int32_t{1001}));
    f->AsignarPropiedad("FTXTNombre", db::Value("Agropecuaria Los Aromos S.R.L."));
    f->PrimeraActivacion = true;
    return f;
}

// An account's sub-record edit form adding on account 1-1001.
template <class F>
std::unique_ptr<ui::Form> edicionSubregistro(Entorno& e) {
    // Differs from subregistros in that the form takes its account in one call, as texts, and in
    // the fixed mode "A"; the order of the steps is the same.
    e.s.GLO_Modo = "A";
    auto f = std::make_unique<F>(e.s);
    f->load();
    f->AsignarCuenta("1", "1001", "Agropecuaria Los Aromos S.R.L.");
    f->PrimeraActivacion = true;
    return f;
}

// A catalogue's edit form in the mode given, with its first activation.
template <class F>
std::unique_ptr<ui::Form> novedades(Entorno& e, const char* modo) {
    // The mode comes in as a parameter because a few entries need "M" or "C" instead of "A". Any
    // key the form is to read from the session has to be there before this is called.
    e.s.GLO_Modo = modo;
    auto f = std::make_unique<F>(e.s);
    f->PrimeraActivacion = true;
    return f;
}

// The builders run inside the tests and not when this array is initialised, which happens before
// main with g_entorno still null. The entries share one session, so each sets the modes and keys
// its form needs and does not count on the entry above it, and any single case can be run alone
// with a filter.
const Caso kCasos[] = {
    {"MFRMPrimero",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<app::MFRMPrimero>(e.p);
         f->load();
         f->PrimeraActivacion = false;  // its activation would run the whole program
         return f;
     }},
    {"MFRMPassword",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<login::MFRMPassword>(e.p, nullptr, e.carpeta / "settings.ini");
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMAuditoria", [](Entorno& e) { return conPrimeraActivacion<admin::MFRMAuditoria>(e.s); }},
    {"MFRMBackup",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<admin::MFRMBackup>(e.s);
         // Given before the activation flag takes effect, and set to the run's folder, so that the
         // form works from scratch and not from an installed program.
         f->CarpetaPrograma = e.carpeta;
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMRegrabaIdentificacion",
     [](Entorno& e) { return conPrimeraActivacion<admin::MFRMRegrabaIdentificacion>(e.s); }},
    {"MFRMCambioUenProceso",
     [](Entorno& e) { return conPrimeraActivacion<menu::MFRMCambioUenProceso>(e.s, e.fondo.get()); }},
    {"MFRMGrillaUen",
     [](Entorno& e) {
         e.s.GLO_Modo = "S";
         return conPrimeraActivacion<menu::MFRMGrillaUen>(e.s);
     }},
    {"MFRMCambioContrasenia",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<permisos::MFRMCambioContraseña>(e.s);
         // The same demo user that SetUpTestSuite logged in, so the dialog names an account that
         // exists.
         f->UsuarioLogin = demo::kUsuarioDemo;
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaTransacciones",
     [](Entorno& e) { return conPrimeraActivacion<permisos::MFRMGrillaTransacciones>(e.s); }},
    {"MFRMGrillaUsuarioRestriccionesMenu",
     [](Entorno& e) {
         e.s.GLO_Modo = "";
         return conPrimeraActivacion<permisos::MFRMGrillaUsuarioRestriccionesMenu>(e.s);
     }},
    {"MFRMGrillaUsuariosRestricciones",
     [](Entorno& e) {
         e.s.GLO_Modo = "";
         return conPrimeraActivacion<permisos::MFRMGrillaUsuariosRestricciones>(e.s);
     }},
    {"MFRMNovedadesUsuariosRestricciones",
     [](Entorno& e) {
         e.s.GLO_Modo = "A";
         return conPrimeraActivacion<permisos::MFRMNovedadesUsuariosRestricciones>(e.s);
     }},
    {"MFRMAutorizaTransaccion",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<permisos::MFRMAutorizaTransaccion>(e.s);
         f->setCaption("Autorización de la Transacción");
         f->TipoAutorizacion = 1;
         f->PrimeraActivacion = true;
         return f;
     }},
    {"IEMFRMSupervisor",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         return std::make_unique<permisos::IEMFRMSupervisor>(e.s);
     }},
    {"MFRMAyuBancos", ayuda<lookups::MFRMAyuBancos>},
    {"MFRMAyuBancosCuentas", ayuda<lookups::MFRMAyuBancosCuentas>},
    {"MFRMAyuCajas", ayuda<lookups::MFRMAyuCajas>},
    {"MFRMAyuMonedas", ayuda<lookups::MFRMAyuMonedas>},
    {"MFRMAyuTarcredito", ayuda<lookups::MFRMAyuTarcredito>},
    {"MFRMAyuSucursales", ayuda<lookups::MFRMAyuSucursales>},
    {"MFRMAyuValores", ayuda<lookups::MFRMAyuValores>},
    {"IEMFRMAyuConceptosSucursal", ayuda<lookups::IEMFRMAyuConceptosSucursal>},
    {"IEMFRMAyuCodigoPostal", ayuda<lookups::IEMFRMAyuCodigoPostal>},
    {"IEMFRMAyuAgrupaciones", ayuda<lookups::IEMFRMAyuAgrupaciones>},
    {"IEMFRMAyuAnalisisCuentas", ayuda<lookups::IEMFRMAyuAnalisisCuentas>},
    {"MFRMAyuTipComprobante", ayuda<lookups::MFRMAyuTipComprobante>},
    {"MFRMAyuCodComprobante", ayuda<lookups::MFRMAyuCodComprobante>},
    {"MFRMGrillaCodigopostal", catalogo<catalogs::MFRMGrillaCodigopostal>},
    {"MFRMGrillaVendedores", catalogo<catalogs::MFRMGrillaVendedores>},
    {"MFRMGrillaVendedores_R",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // The same form as the entry above, now with an empty mode and a figure of "R". The
         // suffix in the name keeps the two tests, and their two pictures, apart.
         e.s.GLO_Modo = "";  // the main menu's account managers
         auto f = std::make_unique<catalogs::MFRMGrillaVendedores>(e.s);
         f->Figura = "R";
         f->LOC_UEN = -1;
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesVendedores", [](Entorno& e) { return novedades<catalogs::MFRMNovedadesVendedores>(e, "A"); }},
    {"MFRMGrillaTipoComprobantes",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "";
         auto f = std::make_unique<catalogs::MFRMGrillaTipoComprobantes>(e.s);
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesTipoComprobantes",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // The key goes into the session before novedades builds the form in mode "M", because
         // modifying needs an existing record to read.
         e.s.GLO_TipoComprobante = "SA";  // a book of the demo company
         e.s.GLO_SucursalComprobante = 1;
         return novedades<catalogs::MFRMNovedadesTipoComprobantes>(e, "M");
     }},
    {"MFRMGrillaConductores",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "S";
         auto f = std::make_unique<catalogs::MFRMGrillaConductores>(e.s);
         // The reason catalogo is not used here: besides the session's mode this form needs a UEN
         // of its own.
         f->LOC_CDRCodigoUEN = 1;
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesConductores",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = novedades<catalogs::MFRMNovedadesConductores>(e, "A");
         // novedades returns the base type, so the form is cast back to set one more field. The
         // static_cast holds because the template has just built exactly this class. Setting the
         // field after the activation flag does no harm, as nothing runs until show().
         static_cast<catalogs::MFRMNovedadesConductores&>(*f).LOC_CDRCodigoUEN = 1;
         return f;
     }},
    {"MFRMGrillaBanco", catalogo<catalogs::MFRMGrillaBanco>},
    {"MFRMGrillaZonasAgricolas", catalogo<catalogs::MFRMGrillaZonasAgricolas>},
    {"MFRMGrillaActividades", catalogo<catalogs::MFRMGrillaActividades>},
    {"MFRMGrillaRubros", catalogo<catalogs::MFRMGrillaRubros>},
    {"MFRMGrillaArticulo", catalogo<catalogs::MFRMGrillaArticulo>},
    {"MFRMGrillaConceptoFacturacion", catalogo<catalogs::MFRMGrillaConceptoFacturacion>},
    {"MFRMGrillaCargas", catalogo<catalogs::MFRMGrillaCargas>},
    {"MFRMGrillaDepositos", catalogo<catalogs::MFRMGrillaDepositos>},
    {"MFRMGrillaCodigopostal_Mantenimiento",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "";  // the main menu's "Códigos Postales"
         auto f = std::make_unique<catalogs::MFRMGrillaCodigopostal>(e.s);
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesCodigoPostal",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "M";
         // A postal code that exists in the demo data, needed because mode "M" opens a stored
         // record; it must be in the session before the form is made.
         e.s.GLO_CodigoPostalElegido = 2600;  // the demo company's
         auto f = std::make_unique<catalogs::MFRMNovedadesCodigoPostal>(e.s);
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaLocalidades", ayuda<catalogs::MFRMGrillaLocalidades>},
    {"MFRMGrillaPartidos", ayuda<catalogs::MFRMGrillaPartidos>},
    {"MFRMGrillaProvincias", ayuda<catalogs::MFRMGrillaProvincias>},
    {"MFRMGrillaPaises", ayuda<catalogs::MFRMGrillaPaises>},
    {"MFRMGrillaCereales", catalogo<catalogs::MFRMGrillaCereales>},
    {"MFRMGrillaTipoCargas", catalogo<catalogs::MFRMGrillaTipoCargas>},
    {"MFRMGrillaProductos", catalogo<catalogs::MFRMGrillaProductos>},
    {"MFRMGrillaEnvases", catalogo<catalogs::MFRMGrillaEnvases>},
    {"MFRMGrillaImpuestos", catalogo<catalogs::MFRMGrillaImpuestos>},
    {"MFRMGrillaUnidades", catalogo<catalogs::MFRMGrillaUnidades>},
    {"MFRMGrillaItemsComprobantes", catalogo<catalogs::MFRMGrillaItemsComprobantes>},
    {"MFRMNovedadesCereales", [](Entorno& e) { return novedades<catalogs::MFRMNovedadesCereales>(e, "A"); }},
    {"MFRMNovedadesTipoCargas", [](Entorno& e) { return novedades<catalogs::MFRMNovedadesTipoCargas>(e, "A"); }},
    {"MFRMNovedadesCargas", [](Entorno& e) { return novedades<catalogs::MFRMNovedadesCargas>(e, "A"); }},
    {"MFRMNovedadesItemsComprobantes", [](Entorno& e) { return novedades<catalogs::MFRMNovedadesItemsComprobantes>(e, "A"); }},
    {"MFRMGrillaPlantas",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "S";
         auto f = std::make_unique<catalogs::MFRMGrillaPlantas>(e.s);
         // As the plant validator opens it: on a UEN that exists (an unknown one opens the UEN lookup).
         f->AsignarPropiedad("FPLIUENPlanta", db::Value(e.s.GLO_UenProceso));
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesPlantas", [](Entorno& e) { return novedades<catalogs::MFRMNovedadesPlantas>(e, "A"); }},
    {"MFRMNovedadesZA", [](Entorno& e) { return novedades<catalogs::MFRMNovedadesZA>(e, "A"); }},
    {"MFRMNovedadesActividades", [](Entorno& e) { return novedades<catalogs::MFRMNovedadesActividades>(e, "A"); }},
    {"MFRMGrillaContratosSeleccion", catalogo<catalogs::MFRMGrillaContratosSeleccion>},
    {"MFRMGrillaComprobantesPuertos",
     [](Entorno& e) { return enModo<catalogs::MFRMGrillaComprobantesPuertos>(e, 0); }},
    {"MFRMNovedadesComprobantesPuertos",
     [](Entorno& e) { return novedades<catalogs::MFRMNovedadesComprobantesPuertos>(e, "A"); }},
    {"MFRMNovedadesTransacciones", [](Entorno& e) { return novedades<permisos::MFRMNovedadesTransacciones>(e, "A"); }},
    {"MFRMNovedadesDepositos",
     [](Entorno& e) { return novedades<catalogs::MFRMNovedadesDepositos>(e, "A"); }},
    {"MFRMNovedadesrubroart", [](Entorno& e) { return novedades<catalogs::MFRMNovedadesrubroart>(e, "A"); }},
    {"MFRMNovedadesarticulos", [](Entorno& e) { return novedades<catalogs::MFRMNovedadesarticulos>(e, "A"); }},
    {"MFRMGrillaArticuloSeleccion", catalogo<catalogs::MFRMGrillaArticuloSeleccion>},
    {"MFRMGrillaArticulosImpuestos", [](Entorno& e) {
         // enModo does not touch GLO_Modo, and the entry before this one leaves "S" there, so the
         // mode is emptied first.
         e.s.GLO_Modo = "";
         return enModo<catalogs::MFRMGrillaArticulosImpuestos>(e, 0);
     }},
    {"MFRMNovedadesArticulosImpuestos",
     [](Entorno& e) { return novedades<catalogs::MFRMNovedadesArticulosImpuestos>(e, "A"); }},
    {"MFRMGrillaArticuloGtin", [](Entorno& e) {
         e.s.GLO_Modo = "";
         return enModo<catalogs::MFRMGrillaArticuloGtin>(e, 0);
     }},
    {"MFRMNovedadesArticuloGtin", [](Entorno& e) { return novedades<catalogs::MFRMNovedadesArticuloGtin>(e, "A"); }},
    {"MFRMNovedadesConceptoFacturacion",
     [](Entorno& e) { return novedades<catalogs::MFRMNovedadesConceptoFacturacion>(e, "A"); }},
    // An own farm's budget entry on no node: every field shown, rubro and article locked.
    {"MFRMNovedadesEP1Presupuesto",
     [](Entorno& e) { return novedades<catalogs::MFRMNovedadesEP1Presupuesto>(e, "A"); }},
    {"IEMFRMGrillaCambiosMonedas",
     [](Entorno& e) { return enModo<lookups::IEMFRMGrillaCambiosMonedas>(e, 6); }},
    {"IEMFRMCambiosMonedas", [](Entorno& e) { return enModo<lookups::IEMFRMCambiosMonedas>(e, 1); }},
    {"IEMFRMCambiosMonedasFechas",
     [](Entorno& e) { return enModo<lookups::IEMFRMCambiosMonedasFechas>(e, 1); }},
    {"MFRMGrillaMaestroCuentas",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "";  // from the menu: the browse
         auto f = std::make_unique<accounts::MFRMGrillaMaestroCuentas>(e.s);
         f->load();
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaMaestroCuentas_S",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "S";  // an account field's lookup
         auto f = std::make_unique<accounts::MFRMGrillaMaestroCuentas>(e.s);
         f->load();
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMVercuentacorriente_C",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // Loads the general parameters into the session before the form is built. Entries that
         // use them load them again for themselves, so that each also works when run alone.
         treasury::IECargarParametros(e.s);
         e.s.GLO_Modo = "C";  // the menu's "Visualización Resúmen"
         auto f = std::make_unique<accounts::MFRMVercuentacorriente>(e.s);
         f->VencEmi = "V";
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMVercuentacorriente_d",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         e.s.GLO_Modo = "d";  // discriminated by currency, by issue date
         auto f = std::make_unique<accounts::MFRMVercuentacorriente>(e.s);
         // "E" here against the "V" of the entry above: the two entries show the same form in both
         // of its date orders and two of its modes.
         f->VencEmi = "E";
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMVercuentacorrienteFlete_C",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         e.s.GLO_Modo = "C";  // the menu's "Resúmen Cuenta &Flete"
         auto f = std::make_unique<accounts::MFRMVercuentacorrienteFlete>(e.s);
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMNovedadesCuentas",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "A";  // the browse's "&Agregar"
         // Zero means no account chosen. Without these lines the form could pick up the 1-1001
         // that another case, such as MFRMAgrupacionesXcta, leaves in the session.
         e.s.GLO_UenElegida = 0;
         e.s.GLO_CodigoElegido = 0;
         return conPrimeraActivacion<accounts::MFRMNovedadesCuentas>(e.s);
     }},
    {"MFRMDn7007ActualizacionAlicuota",
     [](Entorno& e) { return conPrimeraActivacion<vouchers::MFRMDn7007ActualizacionAlicuota>(e.s); }},
    {"MFRMDn7007ActualizacionAlicuota_Monotributo",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = conPrimeraActivacion<vouchers::MFRMDn7007ActualizacionAlicuota>(e.s);
         // Set on the finished form, before show(), to get the second variant of the layout; the
         // entry above shows the form without it.
         static_cast<vouchers::MFRMDn7007ActualizacionAlicuota&>(*f).MonotributistaLocal = true;
         return f;
     }},
    {"MFRMDn4212", [](Entorno& e) { return conPrimeraActivacion<vouchers::MFRMDn4212>(e.s); }},
    {"MFRMDn93913CABA", [](Entorno& e) { return conPrimeraActivacion<vouchers::MFRMDn93913CABA>(e.s); }},
    {"MFRMGrillaComprobantesRetenciones",
     [](Entorno& e) {
         e.s.GLO_TipoProceso = "R";
         return conPrimeraActivacion<vouchers::MFRMGrillaComprobantesRetenciones>(e.s);
     }},
    {"MFRMVentasComprasRetenciones",
     [](Entorno& e) {
         treasury::IECargarParametros(e.s);  // as the main menu left them (the currencies)
         e.s.GLO_CompraVenta = "V";
         return novedades<vouchers::MFRMVentasComprasRetenciones>(e, "A");
     }},
    {"MFRMVentasComprasHacienda",
     [](Entorno& e) {
         treasury::IECargarParametros(e.s);
         e.s.GLO_TipoLiquidacion = "P";
         // No stored settlement: the form stays cleared; the taxpayer frame shown for its layout.
         auto f = novedades<vouchers::MFRMVentasComprasHacienda>(e, "C");
         // Made visible by hand because verificarInvariantes skips hidden controls, so the frame
         // and the fields in it would otherwise go unmeasured.
         static_cast<vouchers::MFRMVentasComprasHacienda&>(*f).SFRMContribuyente.setVisible(true);
         return f;
     }},
    {"MFRMVentasAjustes",
     [](Entorno& e) {
         treasury::IECargarParametros(e.s);
         e.s.GLO_CodigoComprobanteAlta = "NCRE";  // a credit note from the main menu
         return novedades<vouchers::MFRMVentasAjustes>(e, "A");
     }},
    {"MFRMComprasAjustes",
     [](Entorno& e) {
         treasury::IECargarParametros(e.s);
         e.s.GLO_CodigoComprobante = "NCRE";  // a credit note from the main menu
         return novedades<vouchers::MFRMComprasAjustes>(e, "A");
     }},
    // The applications of one difference (no header; the demo has none, which it says).
    {"MFRMAplicacionDifCambio",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         e.s.GLO_Modo = "C";
         e.s.GLO_UenCuentaComprobante = 1;
         e.s.GLO_CodigoCuentaComprobante = 1001;
         auto f = std::make_unique<vouchers::MFRMAplicacionDifCambio>(e.s);
         f->Consulta = 1;
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaComprobanteCtasCtes",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<vouchers::MFRMGrillaComprobanteCtasCtes>(e.s);
         f->ComunDifCambio = "C";
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaControl_FE_AFIP",
     [](Entorno& e) { return conPrimeraActivacion<vouchers::MFRMGrillaControl_FE_AFIP>(e.s); }},
    {"MFRMGrillaDiferenciaCambio",
     [](Entorno& e) { return conPrimeraActivacion<vouchers::MFRMGrillaDiferenciaCambio>(e.s); }},
    // Without its first activation: the offscreen run asks AFIP nothing; the register button shown.
    {"MFRMComprobanteAFIPFE",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<vouchers::MFRMComprobanteAFIPFE>(e.s);
         // The button is shown by hand for the same reason: the activation is left out here, and a
         // hidden button would escape the width and Enter checks.
         f->SCMDAgregar.setVisible(true);
         return f;
     }},
    // The voucher reprint with its copy-mode filters shown.
    {"MFRMReimpresionComprobantes",
     [](Entorno& e) { return conPrimeraActivacion<vouchers::MFRMReimpresionComprobantes>(e.s); }},
    {"MFRMAnticuacion", [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMAnticuacion>(e.s); }},
    {"IEMFRMGrillaAjustesIva",
     [](Entorno& e) {
         treasury::IECargarParametros(e.s);
         return enModo<accounts::IEMFRMGrillaAjustesIva>(e, 6);
     }},
    {"IEMFRMAjustesIva",
     [](Entorno& e) {
         treasury::IECargarParametros(e.s);
         return enModo<accounts::IEMFRMAjustesIva>(e, 1);
     }},
    {"IEMFRMCtaCteAnalitica",
     [](Entorno& e) {
         treasury::IECargarParametros(e.s);
         return enModo<accounts::IEMFRMCtaCteAnalitica>(e, 4);
     }},
    {"IEMFRMDetallePagosAplicados",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::IEMFRMDetallePagosAplicados>(e.s);
         // This form names its mode LOC_Accion and not Action, so it cannot go through enModo and
         // is filled in here field by field.
         f->LOC_Accion = 4;
         f->primeractivacion = true;
         f->FI_TipoEntidad = db::Value(std::int16_t{1});
         f->FI_CodigoSuc = db::Value(std::int16_t{1});
         f->FI_CodigoMae = db::Value(std::int32_t{1001});
         f->FI_CuotaCbante = db::Value(std::int16_t{1});
         return f;
     }},
    {"IEMFRMSelCtaCteAn",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         auto f = std::make_unique<accounts::IEMFRMSelCtaCteAn>(e.s);
         f->Action = 5;
         f->primeractivacion = true;
         return f;
     }},
    {"IEMFRMSelComTerceros",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         auto f = std::make_unique<accounts::IEMFRMSelComTerceros>(e.s);
         f->Action = 5;
         f->primeractivacion = true;
         return f;
     }},
    {"IEMFRMSelCtaCtePops",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::IEMFRMSelCtaCtePops>(e.s);
         f->Action = 5;
         f->primeractivacion = true;
         // The kind of listing is a constant of the form's own class, so the case follows if its
         // value changes.
         f->FI_TipoPops = accounts::IEMFRMSelCtaCtePops::kPopsVarios;
         return f;
     }},
    {"IEMFRMSelCtaCteVales",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::IEMFRMSelCtaCteVales>(e.s);
         f->Action = 5;
         f->primeractivacion = true;
         return f;
     }},
    // Its opening checks the mail service and asks for the account at once: shown as laid out.
    {"MFRMNotaAmigableDeReclamoDeuda",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         return std::make_unique<accounts::MFRMNotaAmigableDeReclamoDeuda>(e.s);
     }},
    {"MFRMProyeccionDeuda",
     [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMProyeccionDeuda>(e.s); }},
    {"MFRMNumerales", [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMNumerales>(e.s); }},
    {"MFRMNovedadesTasaDiaria",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::MFRMNovedadesTasaDiaria>(e.s);
         f->TipoTasa = "D";
         // Gives the grid 30 rows before it is shown, so that its columns are not measured on an
         // empty grid.
         f->FSPRTasas.setMaxRows(30);
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMNumeralesDetalleDiario",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::MFRMNumeralesDetalleDiario>(e.s);
         f->LOC_DeuAcr = "D";
         f->PrimeraActivacion = true;
         return f;
     }},
    // The statements' dialogs, as laid out before they read their movement.
    {"MFRMModificacionFechaVto",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         return std::make_unique<accounts::MFRMModificacionFechaVto>(e.s);
     }},
    {"MFRMModificacionDescripcionVtos",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         return std::make_unique<accounts::MFRMModificacionDescripcionVtos>(e.s);
     }},
    {"MFRMVervtosdeuncomprobante",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         return std::make_unique<accounts::MFRMVervtosdeuncomprobante>(e.s);
     }},
    {"MFRMSaldoApertura",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         return std::make_unique<accounts::MFRMSaldoApertura>(e.s);
     }},
    {"MFRMNovedadesVencimientos",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         return std::make_unique<accounts::MFRMNovedadesVencimientos>(e.s);
     }},
    {"IEMFRMGrillaTalonariosComprobantes",
     [](Entorno& e) { return enModo<lookups::IEMFRMGrillaTalonariosComprobantes>(e, 0); }},
    {"IEMFRMTalonariosComprobantes",
     [](Entorno& e) { return enModo<lookups::IEMFRMTalonariosComprobantes>(e, 1); }},
    {"MFRMAyuPresentacionesPlanta", ayuda<lookups::MFRMAyuPresentacionesPlanta>},
    {"MFRMEnvioEmailNuevo",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::MFRMEnvioEmailNuevo>(e.s);  // the visible dialog
         f->CuentaUen = 1;
         f->CuentaMae = 1001;
         f->EmailDestino = "administracion@losaromos.test";
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaMaestroCuentasContactos",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "M";  // from the account browse's pop-up
         auto f = std::make_unique<accounts::MFRMGrillaMaestroCuentasContactos>(e.s);
         // These are the same steps as in subregistros, written out: load, the account by property
         // name, then the flag.
         f->load();
         f->AsignarPropiedad("FPLIUen", db::Value(std::int16_t{1}));
         f->AsignarPropiedad("FPLICodigoCuenta", db::Value(std::int32_t{1001}));
         f->AsignarPropiedad("FTXTNombre", db::Value("Agropecuaria Los Aromos S.R.L."));
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMNovedadesMaestroCuentasContactos",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "A";
         auto f = std::make_unique<accounts::MFRMNovedadesMaestroCuentasContactos>(e.s);
         f->load();
         f->AsignarCuenta("1", "1001", "Agropecuaria Los Aromos S.R.L.");
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaMaestroCuentasContactosEnvioEmail",
     [](Entorno& e) {
         return conPrimeraActivacion<accounts::MFRMGrillaMaestroCuentasContactosEnvioEmail>(e.s);
     }},
    {"MFRMGrillaMaestroCuentasCtasBancarias",
     [](Entorno& e) { return subregistros<accounts::MFRMGrillaMaestroCuentasCtasBancarias>(e, "M"); }},
    {"MFRMNovedadesMaestroCuentasCtasBancarias",
     [](Entorno& e) { return edicionSubregistro<accounts::MFRMNovedadesMaestroCuentasCtasBancarias>(e); }},
    {"MFRMGrillaMaestroCuentasLugEntrega",
     [](Entorno& e) { return subregistros<accounts::MFRMGrillaMaestroCuentasLugEntrega>(e, ""); }},
    {"MFRMNovedadesMaestroCuentasLugEntrega",
     [](Entorno& e) { return edicionSubregistro<accounts::MFRMNovedadesMaestroCuentasLugEntrega>(e); }},
    {"MFRMGrillaMaestroCuentasIncidentes",
     [](Entorno& e) { return subregistros<accounts::MFRMGrillaMaestroCuentasIncidentes>(e, "M"); }},
    {"MFRMNovedadesMaestroCuentasIncidentes",
     [](Entorno& e) { return edicionSubregistro<accounts::MFRMNovedadesMaestroCuentasIncidentes>(e); }},
    {"MFRMAyuPlanCuentas", ayuda<lookups::MFRMAyuPlanCuentas>},
    {"MFRMAyuConContables", ayuda<lookups::MFRMAyuConContables>},
    {"MFRMAyuGruContables", ayuda<lookups::MFRMAyuGruContables>},
    {"MFRMAyuDocContable", ayuda<lookups::MFRMAyuDocContable>},
    {"MFRMAyudasubdiario", ayuda<lookups::MFRMAyudasubdiario>},
    {"MFRMNovedadesasientos", [](Entorno& e) { return enModo<accounting::MFRMNovedadesasientos>(e, 1); }},
    // The read-only viewer on the demo company's first manual entry, as the audit viewer opens it.
    {"MFRMNovedadesasientosConsulta",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = enModo<accounting::MFRMNovedadesasientosConsulta>(e, 4);
         // A dynamic_cast to a reference throws std::bad_cast if the form were of another class,
         // so a wrong type ends the case here. The key is given as a branch number and an entry
         // number in text, before show() makes the viewer read it.
         auto& v = dynamic_cast<accounting::MFRMNovedadesasientosConsulta&>(*f);
         v.GS_Cla_ASE_SUCURSAL = 1;
         v.GS_Cla_ASE_NUMEROASIENTOINT = "1";
         return f;
     }},
    // Opened without a key: the branch and number wait for the user.
    {"MFRMModificacionAsientos", [](Entorno& e) { return enModo<accounting::MFRMModificacionAsientos>(e, 2); }},
    {"MFRMCompBancario", [](Entorno& e) { return enModo<treasury::MFRMCompBancario>(e, 2); }},
    {"MFRMFacturaVarios", [](Entorno& e) { return enModo<vouchers::MFRMFacturaVarios>(e, 1); }},
    {"IEMFRMSelOrdenCompraCalidad",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<vouchers::IEMFRMSelOrdenCompraCalidad>(e.s);
         // The activation flag is not set for this form; the account it works on is handed over
         // through the three fields below.
         f->Action = 5;
         f->FI_UenCuenta = 1;
         f->FI_CodigoCuenta = 1001;
         f->FI_NombreCuenta = "Agropecuaria Los Aromos S.R.L.";
         return f;
     }},
    {"MFRMEvaluacionProveedor",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<vouchers::MFRMEvaluacionProveedor>(e.s);
         f->PrimeraActivacion = true;
         f->CuentaUen = 1;
         f->CuentaCod = 1001;
         return f;
     }},
    {"MFRMFacturaVarios_4",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<vouchers::MFRMFacturaVarios>(e.s);
         // Mode 4 with a stored key, where the entry named MFRMFacturaVarios opens the form in
         // mode 1 with none. Between them they cover the filled and the blank layout of the same
         // form.
         f->Action = 4;  // the demo company's stored invoice
         f->primeractivacion = true;
         f->GI_Cla_CAR_SUCURSAL = 1;
         f->GL_Cla_CAR_COMPROBA = 1;
         return f;
     }},
    {"MFRMFacturaVariosEPDetalle",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // The second argument is the session's own distribution line, passed straight from e.s,
         // so the Entorno has to outlive the form.
         auto f = std::make_unique<vouchers::MFRMFacturaVariosEPDetalle>(e.s, e.s.RenglonDistribucionEP);
         f->Action = 1;
         f->primeractivacion = true;
         f->parOrigenMovimiento = 1;
         f->parafectacion = "D";
         // parse returns an optional; a text it cannot read would give a zero amount instead of an
         // error, so this literal has to stay a valid number.
         f->parImporteADistribuir = db::Currency::parse("1000").value_or(db::Currency{});
         f->parI = 1;
         f->ParComprobante = "A-4-1234";
         f->parCuentaFC = "1-1001-Agropecuaria Los Aromos S.R.L.";
         f->FtxtImputacion.setText("1.02.03.00.00");
         return f;
     }},
    {"MFRMGrillaClasificador",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "";
         auto f = std::make_unique<accounts::MFRMGrillaClasificador>(e.s);
         f->CuentasSeguras = false;
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesClasificador",
     [](Entorno& e) {
         e.s.GLO_Modo = "A";
         return conPrimeraActivacion<accounts::MFRMNovedadesClasificador>(e.s);
     }},
    {"MFRMMaestroCuentasMarcas",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "";
         auto f = std::make_unique<accounts::MFRMMaestroCuentasMarcas>(e.s);
         f->load();
         f->AsignarPropiedad("FPLIUen", db::Value(std::int16_t{1}));
         f->AsignarPropiedad("FPLICodigoCuenta", db::Value(std::int32_t{1001}));
         f->AsignarPropiedad("FTXTNombre", db::Value("Agropecuaria Los Aromos S.R.L."));
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaAgrupaciones",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "";  // from the menu: the browse
         auto f = std::make_unique<accounts::MFRMGrillaAgrupaciones>(e.s);
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesAgrupaciones",
     [](Entorno& e) {
         e.s.GLO_Modo = "A";
         return conPrimeraActivacion<accounts::MFRMNovedadesAgrupaciones>(e.s);
     }},
    {"MFRMNovedadesAgrupacionesCbtes",
     [](Entorno& e) {
         e.s.GLO_Modo = "";
         return conPrimeraActivacion<accounts::MFRMNovedadesAgrupacionesCbtes>(e.s);
     }},
    {"MFRMAgrupacionesXcta",
     [](Entorno& e) {
         // The form takes its account from the session and not from fields of its own, so the
         // three values go in before it is built. They stay there for later cases, which is why
         // MFRMNovedadesCuentas zeroes the first two.
         e.s.GLO_UenElegida = 1;
         e.s.GLO_CodigoElegido = 1001;
         e.s.GLO_NombreElegido = "Agropecuaria Los Aromos S.R.L.";
         return conPrimeraActivacion<accounts::MFRMAgrupacionesXcta>(e.s);
     }},
    {"MFRMGrillaPotencialesClientes",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "";  // from the account browse's pop-up
         auto f = std::make_unique<accounts::MFRMGrillaPotencialesClientes>(e.s);
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesPotencialesClientes",
     [](Entorno& e) {
         e.s.GLO_Modo = "A";
         return conPrimeraActivacion<accounts::MFRMNovedadesPotencialesClientes>(e.s);
     }},
    {"MFRMCierreCtasCtes", [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMCierreCtasCtes>(e.s); }},
    {"MFRMMailing", [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMMailing>(e.s); }},
    {"MFRMMailingImpresion", [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMMailingImpresion>(e.s); }},
    {"MFRMMailingMarcadoAvanzado",
     [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMMailingMarcadoAvanzado>(e.s); }},
    {"MFRMSeleccionCuentas", [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMSeleccionCuentas>(e.s); }},
    {"MFRMGrillaNotasModelo", [](Entorno& e) { return subregistros<accounts::MFRMGrillaNotasModelo>(e, ""); }},
    {"MFRMNovedadesNotasModelo",
     [](Entorno& e) { return edicionSubregistro<accounts::MFRMNovedadesNotasModelo>(e); }},
    {"MFRMEmailsEnviados", [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMEmailsEnviados>(e.s); }},
    {"MFRMEnvioEmail",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::MFRMEnvioEmail>(e.s);  // the visible dialog
         f->CuentaUen = 1;
         f->CuentaMae = 1001;
         // Just a path for the dialog to show; the test does not create the file, so the case must
         // not go on to send anything.
         f->ArchivoPDF = "/tmp/FC-0003A00001234.PDF";
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMListadoresumendecuenta",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         auto f = std::make_unique<accounts::MFRMListadoresumendecuenta>(e.s);
         f->Listado = 5;  // the widest: the two bases shown
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMListadosaldosctacte",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::MFRMListadosaldosctacte>(e.s);
         f->tipo = 1;  // the widest: "Total Vencido" shown
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMListadosaldosvencidos",
     [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMListadosaldosvencidos>(e.s); }},
    {"MFRMListadosaldosvencimientos",
     [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMListadosaldosvencimientos>(e.s); }},
    {"MFRMListadoCuentas",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::MFRMListadoCuentas>(e.s);
         f->Listado = 0;  // the general roll: VAT condition and marks shown
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMListadoCuentasAgrupacion",
     [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMListadoCuentasAgrupacion>(e.s); }},
    {"MFRMListadoDiferenciaCotizacionPendientes",
     [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMListadoDiferenciaCotizacionPendientes>(e.s); }},
    {"MFRMListadoMovimientosPorEmision",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         // Stays true in the shared session after this case. A form that depends on not being a
         // supervisor has to set it back in its own entry.
         e.s.GLO_EsSupervisor = true;
         auto f = std::make_unique<accounts::MFRMListadoMovimientosPorEmision>(e.s);
         f->FiltroComprobantesMovimientos = true;  // the widest: the voucher types shown
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMListadosEntreFecha",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         auto f = std::make_unique<accounts::MFRMListadosEntreFecha>(e.s);
         f->Listado = 1;  // the widest: the responsible shown
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMListadosGenerales",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::MFRMListadosGenerales>(e.s);
         f->Listado = 2;  // the widest: item groups, type, commercialisation and order shown
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMListadoServiciosPendientesFacturar",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::MFRMListadoServiciosPendientesFacturar>(e.s);
         f->Uen = 1;
         f->cuenta = 1001;
         // The caption is given by the test because here it plays the part of the form's opener;
         // it is a sample text and is not read from account 1001.
         f->MLBLCuenta.setCaption("1-1001-Cuenta de prueba");
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMListadoContactos", [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMListadoContactos>(e.s); }},
    {"MFRMCrystalReportViewer",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<reports::MFRMCrystalReportViewer>(*e.reportes);
         // The path starts at the project's resources folder, so the case runs from any working
         // directory.
         f->NombreReporte = (fs::path(ORV_RESOURCES_DIR) / "reports" / "ReportesPC.rpt").string();
         f->DestinoReporte = "P";
         f->TituloReporte = "Configuración";
         f->setCaption("Configuración");
         f->Controles.fill(true);
         f->PrimeraActivacion = true;
         return f;
     }},
};

INSTANTIATE_TEST_SUITE_P(Todos, FormulariosQt, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             return std::string(info.param.nombre);
                         });

// The background window as the program lays it out: its title row of three panels across the
// whole width, the main menu without border filling the work area below them, the status bar at
// the bottom with its free panel taking the room; Shift+F12 in the menu opens the UEN change.
TEST_F(FormulariosQt, BackgroundHoldsTheMenuInItsWorkAreaAndShiftF12OpensTheUenChange) {
    // A TEST_F on the same fixture, as it needs no Caso. It works on the suite's own background
    // window, so it must hide that window at the end and not unload it.
    Entorno& e = *g_entorno;
    app::MFRMFondo& fondo = *e.fondo;
    // The background goes up first, because the menu is constructed with it as its holder and is
    // laid out inside it.
    fondo.show();
    menu::MFRMMenuPrincipal m(e.s, &fondo);
    m.PrimeraActivacion = true;
    m.show();
    e.host.sync();
    esperar(50);
    e.host.sync();
    QWidget* ventana = e.host.window(fondo);
    ASSERT_NE(ventana, nullptr);
    verificarInvariantes(e, fondo);
    QRect pantalla = ventana->screen()->availableGeometry();
    EXPECT_LE(ventana->frameGeometry().width(), pantalla.width());

    QWidget* izquierdo = e.host.widget(fondo.SSSPanelIzquierdo);
    QWidget* centro = e.host.widget(fondo.SSSPanelCentro);
    QWidget* derecho = e.host.widget(fondo.SSSPanelDerecho);
    // The parent of the title panels, inside the window's frame. The positions below are relative
    // to it, so they are compared with its size and not with the window's.
    QWidget* cuerpo = izquierdo->parentWidget();
    EXPECT_EQ(izquierdo->x(), 0);
    // QRect::right() is the last pixel inside, x + width - 1. A left panel 300 wide at x 0 has its
    // right at 299, so the centre one must start at 300; anything else is a gap or an overlap.
    EXPECT_EQ(centro->x(), izquierdo->geometry().right() + 1);
    EXPECT_EQ(derecho->x(), centro->geometry().right() + 1);
    // One pixel of slack here and on the equal widths of the outer panels, since the window's
    // width may not divide evenly among the three.
    EXPECT_NEAR(derecho->geometry().right(), cuerpo->width() - 1, 1) << "the title row spans the window";
    EXPECT_NEAR(izquierdo->width(), derecho->width(), 1);
    EXPECT_GE(e.host.widget(fondo.Line1)->width(), cuerpo->width() - 1);

    QWidget* menuVentana = e.host.window(m);
    ASSERT_NE(menuVentana, nullptr);
    // window() climbs to the top-level widget. Getting the background's window back shows that the
    // menu is a child inside it and not a second window lying on top.
    EXPECT_EQ(menuVentana->window(), ventana) << "the menu is no window of its own";
    EXPECT_GT(menuVentana->y(), izquierdo->geometry().bottom()) << "the menu covers the title panels";
    EXPECT_EQ(menuVentana->width(), cuerpo->width());
    // Together with the width above this means that the menu reaches both sides and the last row
    // of the body; only its top edge is lower, below the title panels.
    EXPECT_EQ(menuVentana->geometry().bottom(), cuerpo->height() - 1);

    auto* barra = qobject_cast<QStatusBar*>(e.host.widget(fondo.sb));
    ASSERT_NE(barra, nullptr);
    // The panels are found by their object names in the status bar, so renaming them in the host
    // means changing these texts.
    QLabel* libre = barra->findChild<QLabel*>("panel3");
    QLabel* hora = barra->findChild<QLabel*>("panel5");
    // More than twice the clock's width shows that the free panel takes the spare room, without
    // fixing a pixel size that would depend on the font.
    EXPECT_GT(libre->width(), hora->width() * 2) << "the free panel takes the room";
    EXPECT_EQ(barra->findChild<QLabel*>("panel6")->text().toStdString(), "MAYÚS");
    EXPECT_EQ(barra->findChild<QLabel*>("panel7")->text().toStdString(), "NÚM");
    EXPECT_EQ(barra->findChild<QLabel*>("panel8")->text().toStdString(), "INS");
    // One window holds both forms, so the same picture is saved under both names and each form has
    // its own file in the folder.
    EXPECT_TRUE(ventana->grab().save(carpetaCapturas() + "/MFRMFondo.png"));
    EXPECT_TRUE(ventana->grab().save(carpetaCapturas() + "/MFRMMenuPrincipal.png"));

    // Shift+F12, as the keyboard gives it: the key comes up while Shift is still down.
    std::vector<std::string> abiertos;
    // While this object lives, asking for that form by name runs the lambda instead of opening it.
    // A real modal dialog would hold up the test inside sendEvent. It is declared after the list
    // it fills and so goes first.
    prueba::AperturaSustituta cambio("MFRMCambioUenProceso",
                                     [&](forms::Apertura&) { abiertos.push_back("MFRMCambioUenProceso"); });
    // The keys below are sent straight to this widget, so the check makes sure a real keyboard
    // would reach it as well.
    ASSERT_EQ(QApplication::focusWidget(), menuVentana) << "the menu takes the keys";
    // The press alone must open nothing, and the list is still empty after it. Sending the two
    // halves apart is what lets the test tell key down from key up, which tecla would not show.
    QKeyEvent abajo(QEvent::KeyPress, Qt::Key_F12, Qt::ShiftModifier);
    QApplication::sendEvent(menuVentana, &abajo);
    EXPECT_TRUE(abiertos.empty()) << "the UEN change opens on key up";
    QKeyEvent arriba(QEvent::KeyRelease, Qt::Key_F12, Qt::ShiftModifier);
    QApplication::sendEvent(menuVentana, &arriba);
    e.host.sync();
    // Comparing the whole list also catches a second opening, not just a missing one.
    EXPECT_EQ(abiertos, std::vector<std::string>{"MFRMCambioUenProceso"});

    // Alt+letter opens a menu of the bar, the keyboard in it.
    QKeyEvent altO(QEvent::KeyPress, Qt::Key_O, Qt::AltModifier, "o");
    // Qt shows the menu as a popup without a nested loop holding up the caller, so the popup can
    // be asked for on the next line.
    QApplication::sendEvent(menuVentana, &altO);
    auto* desplegado = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(desplegado, nullptr) << "Alt+O opens no menu";
    // The action's text keeps its ampersand, which marks the O as the letter that goes with Alt;
    // this ties the menu that opened to the key that was sent.
    EXPECT_EQ(desplegado->menuAction()->text().toStdString(), "&Orvanel");
    EXPECT_TRUE(desplegado->grab().save(carpetaCapturas() + "/MFRMMenuPrincipal-AltO.png"));
    // An open popup takes the mouse and the keyboard, so it is closed, and the events of its
    // closing are handled, before the windows under it are hidden.
    desplegado->close();
    QApplication::processEvents();

    // The menu belongs to this test, so it is hidden and unloaded before its destructor runs. The
    // background window is the Entorno's and is only hidden; TearDownTestSuite destroys it.
    m.hide();
    m.unload();
    fondo.hide();
}

}  // namespace
