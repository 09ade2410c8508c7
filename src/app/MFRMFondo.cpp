/*
 * Drives the program from its first window to its end. Loading takes the instance lock, checks the
 * regional formats and lays out the panels; the first activation then runs login, audit and main
 * menu in sequence through the callbacks held in programa_. Failed checks, a refused login, the
 * menu's return and errors caught during activation lead to CerrarAplicacion, which drops the
 * connections and unloads the window. The session's Finalizado flag is tested after each callback,
 * since login or menu may have ended the program already. A timer rotates dates through the status
 * bar meanwhile.
 */
#include "app/MFRMFondo.h"

#include "app/CausaInicio.h"
#include "app/MFRMPrimero.h"
#include "data/Errores.h"
#include "data/FuncionesAPIs.h"
#include "platform/os/Regional.h"
#include "platform/os/Text.h"
#include "platform/ui/Host.h"

#include <algorithm>
#include <string>

namespace app {

namespace {

constexpr int kAncho = 16000, kAlto = 10000;
constexpr int kAltoTitulos = 700;
// Failed checks that are followed by the instructions box; one last check comes after them, so the
// formats are tested up to four times.
constexpr int kIntentosRegionales = 3;
const ui::Color kColorSombreado = ui::rgb(145, 36, 39);
// Widths of the status panels other than the free-text one (3), in twips.
constexpr int kAnchosPaneles[] = {3600, 2600, 0, 1200, 900, 800, 700, 600};

}  // namespace

MFRMFondo::MFRMFondo(Programa& programa, MFRMPrimero& primero)
    : ui::Form(programa.sesion.host, "MFRMFondo"), programa_(programa), primero_(primero) {
    setBackColor(ui::colors::White);
    setMaxButton(false);
    setControlBox(false);
    setShowInTaskbar(false);
    setMovable(false);
    // The form must see keys before the focused control does, or Form_KeyPress could not turn
    // Enter into Tab.
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    setSize(kAncho, kAlto);

    Line1.setForeColor(ui::rgb(0x80, 0x80, 0x80));
    Line1.setBorderWidth(2);
    sb.setPanelCount(8);
    sb.setPanelStyle(panel::FechaSistema, ui::StatusBar::PanelStyle::Date);
    sb.setPanelStyle(panel::Hora, ui::StatusBar::PanelStyle::Time);
    sb.setPanelStyle(panel::Mayusculas, ui::StatusBar::PanelStyle::Caps);
    sb.setPanelStyle(panel::Numerico, ui::StatusBar::PanelStyle::Num);
    sb.setPanelStyle(panel::Insertar, ui::StatusBar::PanelStyle::Ins);
    sb.setPanelText(panel::Mayusculas, "MAYÚS");
    sb.setPanelText(panel::Numerico, "NÚM");
    sb.setPanelText(panel::Insertar, "INS");
    // The free-text panel takes the width the others leave, whatever the window's width.
    sb.setPanelAutoSize(panel::Mensajes, ui::StatusBar::PanelAutoSize::Spring);
    MLBLVerificandoPerfil.setForeColor(ui::colors::White);
    MLBLVerificandoPerfil.setAlignment(ui::Alignment::Center);
    MLBLVerificandoPerfil.setVisible(false);
    MFILArchivos.setPattern("*.txt;*.lst");
    MFILArchivos.setVisible(false);
    MTMRMuestraFecha.setInterval(3600);
    MTMRMuestraFecha.onTimer = [this] { MTMRMuestraFecha_Timer(); };

    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { Form_KeyPress(k); };
    onResize = [] {};
    // Closed by the user (possible only while no login is wired): the program ends.
    onUnload = [this](bool&) {
        // CerrarAplicacion itself unloads the window, so a session already marked as finished must
        // not start the closing again from here.
        if (!programa_.sesion.Finalizado) CerrarAplicacion();
    };
}

void MFRMFondo::Form_Load() {
    // Set before the checks, as Form_Activate does nothing until this is true.
    PrimeraActivacion = true;
    const std::string exe(kNombreEjecutable);
    // The lock is stored in programa_ rather than in a local, so that it outlasts this method and
    // keeps later copies out while the program runs.
    programa_.instancia.emplace(os::InstanceLock::acquire(exe, programa_.carpetaInstancia));
    if (programa_.instancia->estado() == os::InstanceLock::Estado::OtraInstancia) {
        host().msgBox("El sistema de " + exe + " ya ha sido iniciado en una instancia previa.",
                      ui::msg::Critical, "Atención");
        // CerrarAplicacion returns to its caller, so the return after it is needed to keep the
        // remaining load steps from running.
        CerrarAplicacion();
        return;
    }
    if (!programa_.instancia->adquirido()) {
        // Without the check a second copy could run beside this one: refuse rather than guess.
        host().msgBox("No se puede verificar si el sistema de " + exe + " ya ha sido iniciado." + "\r" +
                          programa_.instancia->error(),
                      ui::msg::Critical, "Atención");
        CerrarAplicacion();
        return;
    }
    if (!VerificarConfiguracionRegional()) {
        CerrarAplicacion();
        return;
    }
    Acomodar();
}

void MFRMFondo::Acomodar() {
    setSize(kAncho, kAlto);
    // Integer division: a width of 16000 gives thirds of 5333, and the three panels together cover
    // 15999.
    int tercio = width() / 3;
    SSSPanelIzquierdo.setGeometry(0, 0, tercio, kAltoTitulos);
    SSSPanelCentro.setGeometry(tercio, 0, tercio, kAltoTitulos);
    SSSPanelDerecho.setGeometry(2 * tercio, 0, tercio, kAltoTitulos);
    Line1.setGeometry(0, kAltoTitulos, width(), 0);
    int otros = 0;
    for (int n = 1; n <= 8; ++n) {
        if (n == panel::Mensajes) continue;
        // Panels count from 1 and the array from 0. The 0 stored for panel 3 only holds its place,
        // because the loop skips that panel.
        sb.setPanelWidth(n, kAnchosPaneles[n - 1]);
        otros += kAnchosPaneles[n - 1];
    }
    // The other seven widths add up to 10400, so a width of 16000 leaves 16000 - 10400 - 200 =
    // 5400 for the messages. The lower bound of 0 keeps a narrow window from giving a negative
    // width.
    sb.setPanelWidth(panel::Mensajes, std::max(0, width() - otros - 200));
    // Half the label's height of 600 is taken off the middle: with a height of 10000 it starts at
    // 4700.
    MLBLVerificandoPerfil.setGeometry(0, height() / 2 - 300, width(), 600);
}

bool MFRMFondo::VerificarConfiguracionRegional() {
    // The program formats with its own fixed rules (platform/os/Regional.h), so the check passes
    // by construction; it stays so that the start-up tells if those rules ever change.
    auto verificar = [this] {
        bool ok = true;
        // Both formats are checked even when the first fails, so the user sees the notices of both
        // in one pass.
        for (const os::VerificacionRegional& v :
             {os::VerificarFormatoMoneda("U"), os::VerificarFormatoNumerico("U")}) {
            if (v.ok) continue;
            ok = false;
            if (!v.aviso.empty())
                host().msgBox(v.aviso, ui::msg::Exclamation, std::string(kTituloAplicacion));
        }
        return ok;
    };
    for (int intento = 0; intento < kIntentosRegionales; ++intento) {
        // Passing the check is not enough: the result is that of applying the configuration, and a
        // false there also ends the start-up in Form_Load.
        if (verificar()) return os::EstablecerConfiguracionRegional();
        host().msgBox(
            "Su sistema Windows no posee la configuración regional adecuada para la ejecución de Grenvola.\r"
            "Realice los cambios indicados en la ventana que se le abrirá.",
            ui::msg::Critical, "Atención");
    }
    if (verificar()) return os::EstablecerConfiguracionRegional();
    host().msgBox("No ha seteado la configuración regional adecuadamente.", ui::msg::Critical, "Atención");
    return false;
}

void MFRMFondo::Form_Activate() {
    if (!PrimeraActivacion || programa_.sesion.Finalizado) return;
    data::Session& s = programa_.sesion;
    try {
        // Cleared before hide() and show(), because showing the window can activate it again and
        // would otherwise start a second login.
        PrimeraActivacion = false;
        s.GLO_Subsistema = std::string(kTituloAplicacion);
        hide();
        // Acceptance is the starting value; the login has to set it to false for the refused
        // branch below to be taken.
        s.GLO_Respuesta = true;

        bool conLogin = static_cast<bool>(programa_.MostrarLogin);
        if (conLogin) {
            programa_.MostrarLogin(programa_, *this);
            if (s.Finalizado) return;
        }

        show();
        SSSPanelIzquierdo.setCaption(" " + s.GLO_Empresa);
        SSSPanelCentro.setCaption(std::string(kTituloAplicacion));
        primero_.setCaption(SSSPanelCentro.caption());
        refresh();
        // Without a login there is no session to work in: the window stays until it is closed.
        if (!conLogin) return;

        const std::string titulo = os::Trim(kTituloAplicacion);
        if (s.GLO_Respuesta.toBoolOr(false)) {
            const std::string usuario = os::Trim(s.GLO_Usuario);
            // The entry row is a condition for working: if it cannot be written, the menu is not
            // shown. The results of the exit row and of the refused-login row are ignored, as the
            // program closes after them anyway.
            if (!Auditar(s.GLO_Usuario, "Ingreso de " + usuario + " al módulo " + titulo)) {
                CerrarAplicacion();
                return;
            }
            // The callback must not return until the menu is done, since the exit row and the
            // closing follow at once.
            if (programa_.MostrarMenuPrincipal) programa_.MostrarMenuPrincipal(programa_, *this);
            if (s.Finalizado) return;
            Auditar(s.GLO_Usuario, "Salida de " + usuario + " del módulo " + titulo);
        } else {
            Auditar("", "Intento NO VALIDADO de ingreso al módulo " + titulo);
        }
        CerrarAplicacion();
    } catch (const std::exception& e) {
        // Exceptions from the login and the menu callbacks arrive here too, so they are shown with
        // the same boxes as start-up errors and end the program.
        MostrarErrorInicializacion(e);
        CerrarAplicacion();
    }
}

void MFRMFondo::MostrarErrorInicializacion(const std::exception& e) {
    // The box keeps its number and text; a known cause (the file and what is wrong with it) is one
    // more line under them.
    const std::string causa = CausaDe(e);
    const std::string lineaCausa = causa.empty() ? std::string() : "\r" + causa;
    // Numbers 15, 19 and 21 have their own text and leave out the number; others show it in
    // brackets with the exception's text.
    switch (data::NumeroErrorADO(e)) {
        case 15:
            host().msgBox("Archivo .INI no encontrado" + lineaCausa, ui::msg::Critical, "Atención");
            break;
        case 19:
            host().msgBox("Parámetro INI no encontrado" + lineaCausa, ui::msg::Critical, "Atención");
            break;
        case 21:
            host().msgBox(
                "El nombre de esta PC es incorrecto o posee caracteres blancos o inválidos\r"
                "Cambie el nombre de esta PC utilizando solo letras y/o números sin espacios" +
                    lineaCausa,
                ui::msg::Critical, "Atención");
            break;
        default:
            host().msgBox("Se ha encontrado un error de inicialización\r(" +
                              std::to_string(data::NumeroErrorADO(e)) + ") " + e.what() + lineaCausa,
                          ui::msg::Critical, "ERROR");
    }
}

bool MFRMFondo::Auditar(const std::string& usuario, const std::string& informacion) {
    // With no audit writer wired, this counts as success, so that Form_Activate goes on to the
    // menu.
    if (!programa_.GrabarAuditoria) return true;
    const data::Session& s = programa_.sesion;
    FilaAuditoria fila;
    fila.uen = s.GLO_CodigoUEN;
    fila.usuario = usuario;
    fila.informacion = informacion;
    // The row carries the session's date, not the computer's clock.
    fila.fecha = s.GLO_FechaResto;
    fila.modulo = std::string(kTituloAplicacion);
    return programa_.GrabarAuditoria(programa_, fila);
}

void MFRMFondo::Form_KeyPress(int& KeyAscii) {
    data::ConvertirEnterEnTab(*this, KeyAscii);
}

// Shows one row of the dates table per tick and moves on to the next. The query runs on the first
// tick with a connection; later ticks walk the same record set, whose position is kept between
// calls.
void MFRMFondo::MTMRMuestraFecha_Timer() {
    data::Session& s = programa_.sesion;
    if (!s.conexion) return;
    try {
        db::RecordSet& rs = ADO_FechasStatusBar;
        if (!fechasAbiertas_) {
            rs = s.conexion->query("select * from fechas order by feh_codigo");
            rs.moveFirst();
            fechasAbiertas_ = true;
        }
        // After the last row the round starts again from the first. If the set is still at its end
        // after that, it has no rows and the panel stays as it was.
        if (rs.eof()) rs.moveFirst();
        if (rs.eof()) return;
        std::string fecha;
        // Codes 0 and 1 show the session's own dates and ignore the row's FEH_FECHA. Other codes
        // use the row's date, and a null one leaves only the description and the colon.
        switch (rs["FEH_CODIGO"].toInt32()) {
            case 0:
                fecha = s.GLO_FechaResto.ddmmyyyy();
                break;
            case 1:
                fecha = s.GLO_FechaCaja.ddmmyyyy();
                break;
            default:
                if (!rs["FEH_FECHA"].isNull()) fecha = rs["FEH_FECHA"].toDate().ddmmyyyy();
        }
        sb.setPanelText(panel::Fecha, os::Trim(rs["FEH_DESCRIPCION"].toText()) + ": " + fecha);
        rs.moveNext();
    } catch (const std::exception&) {
        // The panel is only a display: read the dates again on the next tick.
        fechasAbiertas_ = false;
    }
}

void MFRMFondo::SombrearForm() {
    // Emptied first, so repeated calls still leave 255 colours.
    bandas_.clear();
    int r = 145, g = 36, b = 39;
    for (int paso = 0; paso < 255; ++paso) {
        bandas_.push_back(ui::rgb(r, g, b));
        // Each component stops at 0 by itself: green after 36 steps, blue after 39, red after 145.
        // Entry 36 is therefore (109, 0, 3), and entries 145 to 254 are black.
        r = std::max(0, r - 1);
        g = std::max(0, g - 1);
        b = std::max(0, b - 1);
    }
    for (ui::Panel* p : {&SSSPanelIzquierdo, &SSSPanelCentro, &SSSPanelDerecho}) {
        p->setBackColor(kColorSombreado);
        p->setForeColor(ui::colors::White);
    }
    refresh();
}

// The match is exact, so a lower-case letter or one with blanks around it gives no colour.
std::optional<ui::Color> ColorProducto(std::string_view producto) {
    if (producto == "C") return ui::rgb(249, 211, 64);
    if (producto == "T") return ui::rgb(52, 155, 9);
    if (producto == "G") return ui::colors::White;
    return std::nullopt;
}

void MFRMFondo::ColorearPorProducto(std::string_view producto) {
    const std::optional<ui::Color> color = ColorProducto(producto);
    // An unknown letter leaves here before the icon is touched, which keeps panels and icon in
    // step.
    if (!color) return;
    for (ui::Panel* p : {&SSSPanelIzquierdo, &SSSPanelCentro, &SSSPanelDerecho}) p->setBackColor(*color);
    primero_.MostrarIconoProducto(producto);
}

// Connections are released before the program is told to finish, and the window is unloaded last.
void MFRMFondo::CerrarAplicacion() {
    data::Session& s = programa_.sesion;
    s.conexion.reset();
    s.Graba_conexion.reset();
    s.GLO_SQLADO.DesconectarDeSQL(s.GLO_ConexionADO);
    s.FinalizarPrograma(0);
    // Also when called while loading: the window must not come up after the end.
    unload();
}

}  // namespace app
