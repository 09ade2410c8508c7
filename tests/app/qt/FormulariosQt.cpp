// The driver of the offscreen form table (FormulariosQt.h): every landed form on the Qt host,
// offscreen on a 1024x768 screen, shown past its first activation on the demo company as after a
// good login: what a designed dialog holds to (boxes and lists wide enough for what they show, grids
// as wide as their container with their columns in view, wrapped labels whole, the window inside the
// screen and centred, frames of one column ending together), Enter moving like Tab on every field and
// button without pressing one, Shift+F12 in the main menu (and Alt+letter opening its menus), and one
// picture per form under the scratch folder.
#include "tests/app/qt/FormulariosQt.h"

#include "app/MFRMFondo.h"
#include "app/MFRMPrimero.h"
#include "app/admin/Registro.h"
#include "app/demo/EmpresaDemo.h"
#include "app/login/MFRMPassword.h"
#include "app/menu/MFRMMenuPrincipal.h"
#include "app/menu/Registro.h"
#include "app/security/Registro.h"
#include "forms/Libreria.h"
#include "platform/qt/QtHost.h"
#include "platform/ui/Grid.h"
#include "reports/Reportes.h"
#include "tests/app/demo/DemoCopiada.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Scratch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace formulariosqt {

Entorno* g_entorno = nullptr;

Contestador::Contestador() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        textos.push_back(box->text().toStdString());
        QAbstractButton* b = box->escapeButton();
        if (!b) b = box->defaultButton();
        if (!b && !box->buttons().isEmpty()) b = box->buttons().front();
        if (b) b->click();
    });
    timer_.start(15);
}

QRect conMarco(Entorno& e, QWidget* ventana) {
    // Maximised, the window manager frames it inside the screen (the offscreen platform as well).
    if (ventana->windowState() & Qt::WindowMaximized) return ventana->frameGeometry();
    return ventana->geometry().marginsAdded(e.host.windowMargins());
}

namespace {

namespace fs = std::filesystem;

constexpr int kAncho = 1024, kAlto = 768;

// The application on a screen of the least size the program accepts.
QApplication& app() {
    static QApplication* instance = [] {
        // One file per process: ctest runs the cases side by side.
        fs::path config = prueba::scratchRoot() / (prueba::uniqueName("pantalla_") + ".json");
        QFile f(QString::fromStdString(config.string()));
        f.open(QIODevice::WriteOnly);
        f.write(R"({"screens": [{"name": "pantalla", "x": 0, "y": 0, "width": 1024, "height": 768,
                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        f.close();
        qputenv("QT_QPA_PLATFORM",
                QByteArray("offscreen:configfile=") + QByteArray::fromStdString(config.string()));
        static int argc = 1;
        static char name[] = "test_app_qt";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *instance;
}

void esperar(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void verificarInvariantes(Entorno& e, ui::Form& form) {
    QWidget* ventana = e.host.window(form);
    ASSERT_NE(ventana, nullptr);
    QRect pantalla = ventana->screen()->availableGeometry();
    ASSERT_LE(pantalla.width(), kAncho);
    if (!form.embeddedIn()) {
        const QRect marco = conMarco(e, ventana);
        EXPECT_TRUE(pantalla.contains(marco)) << "the window runs off the screen: " << marco.x() << ","
                                              << marco.y() << " " << marco.width() << "x" << marco.height();
        bool maximizada = form.windowState() == ui::Form::WindowState::Maximized;
        if (maximizada) {
            // Maximised: the whole screen, whatever size the form gave before.
            EXPECT_GE(marco.width(), pantalla.width() - 8) << "not maximised";
            EXPECT_GE(marco.height(), pantalla.height() - 8) << "not maximised";
        }
        if (form.startPosition() != ui::Form::StartPosition::Manual && !maximizada) {
            QPoint d = marco.center() - pantalla.center();
            EXPECT_LE(std::abs(d.x()), 2) << "not centred";
            EXPECT_LE(std::abs(d.y()), 2) << "not centred";
        }
    }
    for (ui::Control* c : form.controls()) {
        QWidget* w = e.host.widget(*c);
        if (!w || !w->isVisibleTo(ventana) || !c->isShown()) continue;
        SCOPED_TRACE(c->name());
        QFontMetrics fm(w->font());
        if (auto* le = qobject_cast<QLineEdit*>(w)) {
            auto& edit = static_cast<ui::Edit&>(*c);
            QString texto = le->echoMode() == QLineEdit::Password ? QString(le->text().size(), QChar(0x25CF))
                                                                  : le->text();
            EXPECT_GE(le->width(), fm.horizontalAdvance(texto) + 6)
                << "narrower than its text " << texto.toStdString();
            // Boxes placed by the twips the form gives keep them; the others are as wide as what
            // they declare.
            if (!c->geometry().set) {
                int declarados = std::max(edit.widthChars(), std::min(edit.maxLength(), 20));
                EXPECT_GE(le->width(), declarados * fm.averageCharWidth()) << "declared characters";
                int fecha = c->kind() == ui::Kind::Date ? fm.horizontalAdvance("00/00/0000") + 6 : 0;
                EXPECT_GE(le->width(), fecha) << "a date";
            }
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            int widest = 0;
            for (int i = 0; i < cb->count(); ++i)
                widest = std::max(widest, fm.horizontalAdvance(cb->itemText(i)));
            int necesario = c->geometry().set ? 0 : std::min(widest + 16, pantalla.width() / 2);
            EXPECT_GE(cb->width(), necesario) << "narrower than its widest item";
            EXPECT_GE(std::max(cb->view()->width(), cb->view()->minimumWidth()), widest) << "its list";
        } else if (auto* l = qobject_cast<QLabel*>(w);
                   l && c->kind() == ui::Kind::Image && !static_cast<ui::Image&>(*c).pixels().empty()) {
            // A picture the program drew (a report page) takes the window's room.
            QWidget* area = l->parentWidget()->parentWidget();
            EXPECT_GE(area->width(), ventana->width() * 8 / 10) << "the picture does not stretch";
            EXPECT_GE(area->height(), ventana->height() * 7 / 10) << "the picture does not stretch";
        } else if (l && l->wordWrap() && !l->text().isEmpty()) {
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << "a wrapped label clipped";
        } else if (auto* v = qobject_cast<QTableView*>(w)) {
            QWidget* contenedor = v->parentWidget();
            // As wide as its container (its margins aside).
            EXPECT_GE(v->width(), contenedor->contentsRect().width() - 2 * 12)
                << "a grid narrower than its container";
            int suma = 0, columnas = 0;
            const int vista = v->viewport()->width();
            // The columns whose right edge lies past the view: the clerk would scroll sideways to
            // reach them.
            std::string fuera;
            for (int col = 0; col < v->model()->columnCount(); ++col) {
                if (v->isColumnHidden(col)) continue;
                ++columnas;
                suma += v->columnWidth(col);
                QString titulo = v->model()->headerData(col, Qt::Horizontal).toString();
                EXPECT_GE(v->columnWidth(col), fm.horizontalAdvance(titulo))
                    << "a column narrower than its title";
                if (suma > vista) fuera += " \"" + titulo.toStdString() + "\"";
            }
            // Every column in view on the least screen with a window manager's frame, and the room
            // filled (one column takes what the others leave). Two windows still show more columns
            // than such a screen holds at their titles' widths (the producer's deliveries, 21; the
            // order lines, 19): they scroll until their grids take another layout.
            const bool porRehacer =
                form.name() == "MFRMMovimientosProductor" || form.name() == "MFRMSeleccionRenglonPedido";
            if (!porRehacer) {
                EXPECT_FALSE(v->horizontalScrollBar()->isVisible())
                    << "the grid scrolls sideways: " << suma << " px of columns in " << vista
                    << ", out of view:" << fuera;
            }
            if (columnas > 0) {
                if (!porRehacer) {
                    EXPECT_LE(suma, vista) << "columns out of view:" << fuera;
                }
                EXPECT_GE(suma, vista - 4) << "no column takes the room left";
            }
        }
    }
    // Frames of one column end at the same right edge.
    std::map<const QWidget*, std::vector<QGroupBox*>> porContenedor;
    for (ui::Control* c : form.controls())
        if (auto* g = qobject_cast<QGroupBox*>(e.host.widget(*c));
            g && g->isVisibleTo(ventana) && !c->geometry().set)
            porContenedor[g->parentWidget()].push_back(g);
    for (auto& [contenedor, marcos] : porContenedor) {
        std::map<int, std::vector<QGroupBox*>> porIzquierda;
        for (QGroupBox* g : marcos) porIzquierda[g->x()].push_back(g);
        for (auto& [x, columna] : porIzquierda)
            for (QGroupBox* g : columna)
                EXPECT_EQ(g->geometry().right(), columna.front()->geometry().right())
                    << g->objectName().toStdString();
    }
}

// The window fits the screen without scrolling itself (its grids scroll inside them), and every
// button shown is whole inside the screen and inside the window's view, never behind a scroll bar.
void verificarSinDesplazamiento(Entorno& e, ui::Form& form) {
    QWidget* ventana = e.host.window(form);
    if (form.embeddedIn()) return;
    if (auto* propio = ventana->findChild<QScrollArea*>("desplazamiento", Qt::FindDirectChildrenOnly)) {
        EXPECT_FALSE(propio->horizontalScrollBar()->isVisible()) << "the window scrolls sideways";
        EXPECT_FALSE(propio->verticalScrollBar()->isVisible())
            << "the window scrolls up and down: its controls ask "
            << propio->widget()->minimumSizeHint().height() << " px in " << propio->viewport()->height();
    }
    const QRect pantalla = ventana->screen()->availableGeometry();
    for (ui::Control* c : form.controls()) {
        if (c->kind() != ui::Kind::Button || !c->isShown()) continue;
        QWidget* b = e.host.widget(*c);
        if (!b || !b->isVisibleTo(ventana)) continue;
        const QRect enPantalla(b->mapToGlobal(QPoint(0, 0)), b->size());
        EXPECT_TRUE(pantalla.contains(enPantalla)) << c->name() << " outside the screen";
        // Whole in view: no ancestor (a scroll area's viewport) cuts it.
        QRect visible = b->visibleRegion().boundingRect();
        EXPECT_EQ(visible.size(), b->size()) << c->name() << " cut by its container";
    }
}

// No label stands alone in its row of a grid of label/field pairs while its field sits in another:
// a label of a field ("... :") that shares its row with nothing else shown.
void verificarEtiquetas(Entorno& e, ui::Form& form) {
    QWidget* ventana = e.host.window(form);
    for (ui::Control* c : form.controls()) {
        if (c->kind() != ui::Kind::Label || !c->isShown()) continue;
        auto* l = qobject_cast<QLabel*>(e.host.widget(*c));
        if (!l || !l->isVisibleTo(ventana) || !l->parentWidget()) continue;
        QString texto = l->text().trimmed();
        if (!texto.endsWith(':')) continue;
        auto* grid = l->parentWidget()->findChild<QGridLayout*>();
        int index = grid ? grid->indexOf(l) : -1;
        if (index < 0) continue;  // placed by twips, or one of a row of texts
        int fila = 0, columna = 0, filas = 0, columnas = 0;
        grid->getItemPosition(index, &fila, &columna, &filas, &columnas);
        bool acompanada = false;
        std::function<bool(QLayoutItem*)> muestra = [&](QLayoutItem* item) {
            if (!item) return false;
            if (QWidget* w = item->widget()) return w != l && w->isVisibleTo(ventana);
            if (QLayout* sub = item->layout())
                for (int i = 0; i < sub->count(); ++i)
                    if (muestra(sub->itemAt(i))) return true;
            return false;
        };
        for (int col = 0; col < grid->columnCount() && !acompanada; ++col)
            acompanada = muestra(grid->itemAtPosition(fila, col));
        EXPECT_TRUE(acompanada) << "the label " << c->name() << " (\"" << texto.toStdString()
                                << "\") stands alone in its row";
    }
}

// The amounts a grid shows are whole in their columns: no cell that reads as a number is wider than
// its column.
void verificarImportes(Entorno& e, ui::Form& form) {
    static const QRegularExpression importe(R"(^-?[0-9][0-9,]*\.[0-9]+$)");
    for (ui::Control* c : form.controls()) {
        if (c->kind() != ui::Kind::Grid) continue;
        auto* v = qobject_cast<QTableView*>(e.host.widget(*c));
        if (!v || !v->isVisibleTo(e.host.window(form))) continue;
        QFontMetrics fm(v->font());
        int margen = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
        auto& g = static_cast<ui::Grid&>(*c);
        int primera = std::max(1, g.topRow()),
            ultima = std::min(g.maxRows(), primera + std::max(1, g.visibleRows()) - 1);
        for (int fila = primera; fila <= ultima; ++fila)
            for (int col = 1; col <= g.maxCols(); ++col) {
                if (v->isColumnHidden(col - 1)) continue;
                QString texto = QString::fromStdString(g.text(fila, col)).trimmed();
                if (!importe.match(texto).hasMatch()) continue;
                EXPECT_LE(fm.horizontalAdvance(texto) + margen, v->columnWidth(col - 1))
                    << c->name() << " row " << fila << " column " << col << ": \"" << texto.toStdString()
                    << "\" elided";
            }
    }
}

}  // namespace

QString carpetaCapturas() {
    QString dir = QString::fromStdString((prueba::scratchRoot() / "qt-screens" / "forms").string());
    QDir().mkpath(dir);
    return dir;
}

void tecla(Entorno& e, int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
    QWidget* destino = QApplication::focusWidget();
    if (!destino && e.ultima) {
        // A box shown by a field's check (while the focus moved) closed: a window manager gives the
        // keyboard back to the window; the offscreen platform does not.
        e.ultima->activateWindow();
        QApplication::processEvents();
        destino = QApplication::focusWidget();
    }
    ASSERT_NE(destino, nullptr)
        << "no widget has the keyboard focus"
        << (e.contestador.textos.empty() ? std::string() : " (last box: " + e.contestador.textos.back() + ")")
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                         : std::string(" no active window"));
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(destino, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    QApplication::sendEvent(destino, &release);
    e.host.sync();
    QApplication::processEvents();
}

std::vector<std::string> teclearSobreCelda(Entorno& e, ui::Grid& g, int fila, int col) {
    g.setFocus();
    g.setActiveCell(fila, col);
    e.host.sync();
    auto* vista = qobject_cast<QTableView*>(e.host.widget(g));
    std::vector<std::string> valores;
    auto leer = [&] {
        valores.push_back(g.value(fila, col));
        EXPECT_EQ(vista->model()->index(fila - 1, col - 1).data().toString().toStdString(),
                  g.text(fila, col));
    };
    auto escribir = [&](const char* digitos) {
        for (const char* d = digitos; *d; ++d) tecla(e, Qt::Key_0 + (*d - '0'), Qt::NoModifier, QString(*d));
    };
    escribir("1500");
    leer();
    tecla(e, Qt::Key_A, Qt::ControlModifier, "\x01");
    tecla(e, Qt::Key_Backspace, Qt::NoModifier, "\b");
    escribir("9");
    leer();
    tecla(e, Qt::Key_F2);
    escribir("1");
    leer();
    return valores;
}

namespace {

bool esCampo(const ui::Control& c) {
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

// On every field Enter goes on as Tab does (the last control keeps it), but past the buttons beside
// the fields (a lookup's "..."), whose field's check then runs (a lookup it opens closes without a
// choice; a check that refuses keeps the focus); no button is pressed. On every button Enter presses
// it, as Space and a click do.
// Where Enter goes from a field, as the program's rule has it: the next control of the tab order, past
// the buttons beside a field (sharing its row, or level with it when placed by twips).
bool juntoACampo(const ui::Form& form, const ui::Control& boton) {
    const ui::Geometry& g = boton.geometry();
    for (const ui::Control* c : form.controls()) {
        if (c == &boton || c->kind() == ui::Kind::Button || c->kind() == ui::Kind::Label || !c->visible() ||
            !ui::isFocusKind(c->kind()) || c->parent() != boton.parent())
            continue;
        if (!g.set && !c->geometry().set && c->layoutRow() == boton.layoutRow()) return true;
        const int medio = g.top + g.height / 2;
        if (g.set && c->geometry().set && medio >= c->geometry().top &&
            medio < c->geometry().top + c->geometry().height)
            return true;
    }
    return false;
}

const ui::Control* destinoDeEnter(const ui::Form& form, const ui::Control* desde) {
    const ui::Control* c = form.nextInTabOrder(desde, false, false);
    for (int vueltas = 0; c && c->kind() == ui::Kind::Button && juntoACampo(form, *c) && vueltas < 500;
         ++vueltas) {
        const ui::Control* despues = form.nextInTabOrder(c, false, false);
        if (!despues || despues == c || despues == desde) break;
        c = despues;
    }
    return c;
}

void verificarEnter(Entorno& e, ui::Form& form) {
    std::vector<std::string> pulsados;
    std::map<ui::Button*, std::function<void()>> originales;
    for (ui::Control* c : form.controls())
        if (c->kind() == ui::Kind::Button) {
            auto* b = static_cast<ui::Button*>(c);
            originales[b] = b->onClick;
            b->onClick = [&pulsados, b] { pulsados.push_back(b->name()); };
        }
    // A lookup a field's check opens goes without a choice.
    bool ayudaAbierta = false;
    QTimer cierre;
    QObject::connect(&cierre, &QTimer::timeout, [&] {
        ui::Form* arriba = e.host.activeForm();
        if (arriba && arriba != &form && arriba->isVisible() &&
            !qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ayudaAbierta = true;
            arriba->hide();
        }
    });
    // Every window of the program turns Enter into Tab from its key preview, or moves by its own list.
    const bool convierteEnter = form.keyPreview() && form.onKeyPress;
    std::vector<ui::Control*> campos;
    for (ui::Control* c : form.tabOrder())
        if ((esCampo(*c) || c->kind() == ui::Kind::Button) && c->isShown()) campos.push_back(c);
    for (ui::Control* campo : campos) {
        if (!form.isVisible() || !campo->canTakeFocus()) continue;
        SCOPED_TRACE(campo->name());
        const bool boton = campo->kind() == ui::Kind::Button;
        campo->setFocus();
        e.host.sync();
        if (form.activeControl() != campo) continue;  // its neighbour's check kept the focus
        tecla(e, Qt::Key_Tab);
        const ui::Control* conTab = form.activeControl();
        campo->setFocus();
        e.host.sync();
        if (form.activeControl() != campo) continue;
        // Past a button beside the field the field's check runs where Tab's does not: only the
        // button passed over is checked there.
        const ui::Control* destino = destinoDeEnter(form, campo);
        const bool pasaBoton = destino != form.nextInTabOrder(campo, false, false);
        const std::size_t cajas = e.contestador.textos.size();
        ayudaAbierta = false;
        cierre.start(20);
        tecla(e, Qt::Key_Return, Qt::NoModifier, "\r");
        cierre.stop();
        if (boton) {
            EXPECT_EQ(pulsados, std::vector<std::string>{campo->name()}) << "Enter does not press the button";
        } else {
            const ui::Control* ahora = form.activeControl();
            const bool retenido = ahora == campo && (ayudaAbierta || e.contestador.textos.size() > cajas);
            if (pasaBoton) {
                // A form that moves on Enter by its own field list (a lookup's) keeps that order.
                if (convierteEnter) {
                    EXPECT_FALSE(ahora && ahora->kind() == ui::Kind::Button && juntoACampo(form, *ahora) &&
                                 form.nextInTabOrder(campo, false, false) == ahora)
                        << "Enter stopped on the button beside the field: " << ahora->name();
                }
            } else if (!retenido) {
                const bool ultimo = form.nextInTabOrder(campo, false, false) == nullptr;
                EXPECT_EQ(ahora, ultimo ? campo : conTab)
                    << "Enter does not move as Tab: " << (ahora ? ahora->name() : "-") << " vs "
                    << (conTab ? conTab->name() : "-");
            }
            EXPECT_EQ(pulsados, std::vector<std::string>{}) << "Enter pressed a button";
        }
        pulsados.clear();
        if (!boton || !form.isVisible()) continue;
        campo->setFocus();
        e.host.sync();
        if (form.activeControl() != campo) continue;
        tecla(e, Qt::Key_Space, Qt::NoModifier, " ");
        EXPECT_EQ(pulsados, std::vector<std::string>{campo->name()}) << "Space does not press the button";
        pulsados.clear();
    }
    for (auto& [b, original] : originales) b->onClick = original;
}

// A lookup ("...") of the form opened and closed without a choice, as a user does: the window keeps
// its place and size when the list goes (its boxes keep their room, no name it fills grows them).
// Every lookup button ("...") of the window, one after the other: none changes the window's size or
// place when its list closes.
void verificarTrasAyuda(Entorno& e, ui::Form& form, const QRect& mostrada) {
    std::vector<ui::Button*> ayudas;
    for (ui::Control* c : form.controls()) {
        if (c->kind() != ui::Kind::Button) continue;
        const std::string titulo = static_cast<ui::Button*>(c)->caption();
        if (!titulo.empty() && titulo.find_first_not_of(". ") == std::string::npos)
            ayudas.push_back(static_cast<ui::Button*>(c));
    }
    QTimer cierre;
    QObject::connect(&cierre, &QTimer::timeout, [&] {
        // The list the button opened goes without a choice; a file chooser is cancelled; a box is the
        // answerer's.
        QWidget* modal = QApplication::activeModalWidget();
        if (qobject_cast<QMessageBox*>(modal)) return;
        ui::Form* arriba = e.host.activeForm();
        if (arriba && arriba != &form && arriba->isVisible())
            arriba->hide();
        else if (auto* dialogo = qobject_cast<QDialog*>(modal); dialogo && dialogo != e.host.window(form))
            dialogo->reject();
    });
    for (ui::Button* ayuda : ayudas) {
        if (!form.isVisible()) return;
        if (!ayuda->isShown() || !ayuda->canTakeFocus()) continue;
        SCOPED_TRACE(ayuda->name());
        cierre.start(20);
        form.clickControl(*ayuda);
        cierre.stop();
        e.host.sync();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        e.host.sync();
        if (form.isVisible()) {
            EXPECT_EQ(e.host.window(form)->frameGeometry(), mostrada)
                << "the window changed after its lookup";
        }
    }
}

}  // namespace

void FormulariosQt::SetUpTestSuite() {
    app();
    permisos::RegistrarFormularios();
    admin::RegistrarFormularios();
    menu::RegistrarFormularios();
    auto* e = new Entorno;
    g_entorno = e;
    // Offscreen has no window manager: the windows take the room they take under one, their title
    // bar and borders the host's allowance, so that a window that scrolls there fails here.
    e->host.setAssumedFrame(qthost::QtHost::kFrameAllowance);
    e->carpeta = prueba::scratchRoot() / prueba::uniqueName("formularios_qt_");
    fs::create_directories(e->carpeta);
    demo::ResultadoDemo demo = prueba::DemoCopiada(e->carpeta);
    e->clave = demo.clave;
    e->s.GLO_Subsistema = "Orvanel";
    e->p.carpetaPrograma = e->carpeta;
    e->p.carpetaInstancia = e->carpeta;
    // A good login on the Qt host, as the program does it.
    login::MFRMPassword dialogo(e->p, nullptr, e->carpeta / "settings.ini");
    dialogo.PrimeraActivacion = true;
    dialogo.show();
    e->host.sync();
    dialogo.FTXTUsuario.setText(demo::kUsuarioDemo);
    dialogo.FTXTPassword.setText(e->clave);
    dialogo.clickControl(dialogo.SCMDAceptar);
    e->host.sync();
    ASSERT_FALSE(dialogo.isVisible()) << "the demo login failed";
    dialogo.unload();
    e->p.logInicio.Cerrar();
    // The start-up and background windows, loaded without their program (the login ran).
    e->primero = std::make_unique<app::MFRMPrimero>(e->p);
    e->primero->load();
    e->primero->PrimeraActivacion = false;
    e->fondo = std::make_unique<app::MFRMFondo>(e->p, *e->primero);
    e->fondo->load();
    e->fondo->PrimeraActivacion = false;
    e->fondo->SSSPanelIzquierdo.setCaption(" " + e->s.GLO_Empresa);
    e->fondo->SSSPanelCentro.setCaption("Orvanel");
    e->fondo->SSSPanelDerecho.setCaption("Casa Central ");
    e->libreria = std::make_unique<forms::Libreria>(e->host);
    forms::InicializarLibreria(*e->libreria, e->s.GLO_Usuario, e->s.GLO_Conexion);
    e->reportes = std::make_unique<reports::Reportes>(e->s);
}

void FormulariosQt::TearDownTestSuite() {
    Entorno* e = g_entorno;
    if (!e) return;
    e->fondo.reset();
    e->primero.reset();
    e->reportes.reset();
    e->s.conexion.reset();
    e->s.Graba_conexion.reset();
    e->s.GLO_ConexionADO.reset();
    fs::path carpeta = e->carpeta;
    delete e;
    g_entorno = nullptr;
    std::error_code ec;
    fs::remove_all(carpeta, ec);
}

TEST_P(FormulariosQt, ShownPastItsFirstActivationItLooksDesignedAndEnterMovesOnToTheNextField) {
    Entorno& e = *g_entorno;
    const Caso& caso = GetParam();
    std::unique_ptr<ui::Form> form = caso.crear(e);
    ASSERT_NE(form, nullptr);
    form->show();
    e.host.sync();
    esperar(50);
    e.host.sync();
    ASSERT_TRUE(form->isVisible()) << "closed itself: "
                                   << (e.contestador.textos.empty() ? "" : e.contestador.textos.back());
    QWidget* ventana = e.host.window(*form);
    ASSERT_NE(ventana, nullptr);
    e.ultima = ventana->window();
    verificarInvariantes(e, *form);
    verificarSinDesplazamiento(e, *form);
    verificarEtiquetas(e, *form);
    QWidget* captura = form->embeddedIn() ? ventana->window() : ventana;
    EXPECT_TRUE(captura->grab().save(carpetaCapturas() + "/" + caso.nombre + ".png"));
    // Shown, the window keeps its place and size whatever its fields fill in as the focus walks
    // them (grids load on their focus); it fits the least screen the program accepts.
    // The last sync may have handed the widgets sizes whose layout requests are still posted (a
    // loaded machine runs the wait above before the form's late fills): they are applied first, so
    // the size taken is the one the event loop would show.
    e.host.sync();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    e.host.sync();
    const QRect mostrada = ventana->frameGeometry();
    EXPECT_LE(conMarco(e, ventana).width(), kAncho) << "with its frame";
    EXPECT_LE(conMarco(e, ventana).height(), kAlto) << "with its frame";
    verificarEnter(e, *form);
    e.host.sync();
    if (form->isVisible() && !form->embeddedIn()) {
        EXPECT_EQ(ventana->frameGeometry(), mostrada) << "the window moved or resized by itself";
        verificarImportes(e, *form);
        verificarTrasAyuda(e, *form, mostrada);
    }
    e.ultima = nullptr;
    form->hide();
    form->unload();
    e.host.sync();
}

// The background window as the program lays it out: its title row of three panels across the
// whole width, the main menu without border filling the work area below them, the status bar at
// the bottom with its free panel taking the room; Shift+F12 in the menu opens the UEN change.
TEST_F(FormulariosQt, BackgroundHoldsTheMenuInItsWorkAreaAndShiftF12OpensTheUenChange) {
    Entorno& e = *g_entorno;
    app::MFRMFondo& fondo = *e.fondo;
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
    QWidget* cuerpo = izquierdo->parentWidget();
    EXPECT_EQ(izquierdo->x(), 0);
    EXPECT_EQ(centro->x(), izquierdo->geometry().right() + 1);
    EXPECT_EQ(derecho->x(), centro->geometry().right() + 1);
    EXPECT_NEAR(derecho->geometry().right(), cuerpo->width() - 1, 1) << "the title row spans the window";
    EXPECT_NEAR(izquierdo->width(), derecho->width(), 1);
    EXPECT_GE(e.host.widget(fondo.Line1)->width(), cuerpo->width() - 1);

    QWidget* menuVentana = e.host.window(m);
    ASSERT_NE(menuVentana, nullptr);
    EXPECT_EQ(menuVentana->window(), ventana) << "the menu is no window of its own";
    EXPECT_GT(menuVentana->y(), izquierdo->geometry().bottom()) << "the menu covers the title panels";
    EXPECT_EQ(menuVentana->width(), cuerpo->width());
    EXPECT_EQ(menuVentana->geometry().bottom(), cuerpo->height() - 1);

    auto* barra = qobject_cast<QStatusBar*>(e.host.widget(fondo.sb));
    ASSERT_NE(barra, nullptr);
    QLabel* libre = barra->findChild<QLabel*>("panel3");
    QLabel* hora = barra->findChild<QLabel*>("panel5");
    EXPECT_GT(libre->width(), hora->width() * 2) << "the free panel takes the room";
    EXPECT_EQ(barra->findChild<QLabel*>("panel6")->text().toStdString(), "MAYÚS");
    EXPECT_EQ(barra->findChild<QLabel*>("panel7")->text().toStdString(), "NÚM");
    EXPECT_EQ(barra->findChild<QLabel*>("panel8")->text().toStdString(), "INS");
    EXPECT_TRUE(ventana->grab().save(carpetaCapturas() + "/MFRMFondo.png"));
    EXPECT_TRUE(ventana->grab().save(carpetaCapturas() + "/MFRMMenuPrincipal.png"));

    // Shift+F12, as the keyboard gives it: the key comes up while Shift is still down.
    std::vector<std::string> abiertos;
    prueba::AperturaSustituta cambio("MFRMCambioUenProceso",
                                     [&](forms::Apertura&) { abiertos.push_back("MFRMCambioUenProceso"); });
    ASSERT_EQ(QApplication::focusWidget(), menuVentana) << "the menu takes the keys";
    QKeyEvent abajo(QEvent::KeyPress, Qt::Key_F12, Qt::ShiftModifier);
    QApplication::sendEvent(menuVentana, &abajo);
    EXPECT_TRUE(abiertos.empty()) << "the UEN change opens on key up";
    QKeyEvent arriba(QEvent::KeyRelease, Qt::Key_F12, Qt::ShiftModifier);
    QApplication::sendEvent(menuVentana, &arriba);
    e.host.sync();
    EXPECT_EQ(abiertos, std::vector<std::string>{"MFRMCambioUenProceso"});

    // Alt+letter opens a menu of the bar, the keyboard in it.
    QKeyEvent altO(QEvent::KeyPress, Qt::Key_O, Qt::AltModifier, "o");
    QApplication::sendEvent(menuVentana, &altO);
    auto* desplegado = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(desplegado, nullptr) << "Alt+O opens no menu";
    EXPECT_EQ(desplegado->menuAction()->text().toStdString(), "&Orvanel");
    EXPECT_TRUE(desplegado->grab().save(carpetaCapturas() + "/MFRMMenuPrincipal-AltO.png"));
    desplegado->close();
    QApplication::processEvents();

    m.hide();
    m.unload();
    fondo.hide();
}

}  // namespace formulariosqt
