/*
 * Runs the login dialog, from opening the start-up log to a filled session. Loading reads
 * Sistema.ini and the company list; the first activation selects a company, and that selection
 * connects to its database and loads parameters, dates and UENs into the shared session. Accept
 * then checks the user against that connection, completes the session and hides the dialog.
 * Exceptions from the guarded events are held in errorPendiente_ and leave through Mostrar once
 * the dialog has closed. A step may also end the program, so code that triggers another event
 * tests s_.Finalizado before going on.
 */
#include "app/login/MFRMPassword.h"

#include "app/CausaInicio.h"
#include "app/MFRMPrimero.h"
#include "app/login/ParametrosSesion.h"
#include "business/ValidarControlesGeneral.h"
#include "data/ClaveUsuario.h"
#include "data/Errores.h"
#include "data/FuncionesAPIs.h"
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "data/config/Loguin.h"
#include "database/CompanyDatabase.h"
#include "forms/Aperturas.h"
#include "platform/os/Files.h"
#include "platform/os/HostName.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <charconv>
#include <chrono>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace login {

namespace {

constexpr int kTimeoutConsultas = 1200;  // seconds, both RDO connections
constexpr int kAltoEmpresa = 800, kAltoUsuario = 1300, kAltoUen = 1500, kSeparacion = 60;
constexpr int kAncho = 5400, kAltoBotones = 400, kMargenVentana = 600;

// The brand shown in the caption by product letter.
std::string marcaProducto(std::string_view producto) {
    // Each text ends in "en " because AsignarProducto puts the company's name straight after it.
    // Another letter gives an empty text, and the caption then goes directly to the name.
    if (producto == "C") return "Grenvola en ";
    if (producto == "T") return "Miradune en ";
    if (producto == "G") return "Polvarek en ";
    return {};
}

// Counts in months from year 0, so any carry into the next year comes from the division.
// 2024-01-31 plus 1 month: 2024 * 12 + 0 + 1 = 24289, which is year 2024 and remainder 1,
// February; the day is then cut to 29.
db::DateTime sumarMeses(const db::DateTime& d, int meses) {
    int total = d.year * 12 + (d.month - 1) + meses;
    db::DateTime r = db::DateTime::date(total / 12, total % 12 + 1, 1);
    static constexpr int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int maximo = dias[r.month - 1];
    // The Gregorian leap rule: 2000 and 2024 have 29 days in February, 1900 has 28.
    if (r.month == 2 && ((r.year % 4 == 0 && r.year % 100 != 0) || r.year % 400 == 0)) maximo = 29;
    r.day = std::min(d.day, maximo);
    return r;
}

// The whole trimmed text must be a number: " 12 " gives 12, while "12a", "+3", an empty text or a
// value too large for int give 0. Callers cannot tell a written 0 from a text that is no number.
int enteroDe(std::string_view t) {
    t = os::trimSpaces(t);
    int n = 0;
    auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    return ec == std::errc() && fin == t.data() + t.size() ? n : 0;
}

}  // namespace

// Only builds the controls and connects their events; files and databases wait for Form_Load. An
// empty settings path means the user's default settings file.
MFRMPassword::MFRMPassword(app::Programa& programa, app::MFRMFondo* fondo,
                           std::filesystem::path archivoConfiguracion)
    : ui::Form(programa.sesion.host, "MFRMPassword"),
      programa_(programa),
      s_(programa.sesion),
      fondo_(fondo),
      registro_(archivoConfiguracion.empty() ? os::SettingsStore::defaultFile()
                                             : std::move(archivoConfiguracion)) {
    setCaption("Autenticación de Ingreso");
    setBorderStyle(BorderStyle::FixedDialog);
    setStartPosition(StartPosition::CenterScreen);
    // Lets the form see the keys typed in its controls, which the Enter-to-Tab conversion in
    // onKeyPress relies on.
    setKeyPreview(true);
    MLBLEmpresa.setCaption("Seleccione la empresa");
    MCBXEmpresa.setStyle(ui::ComboBox::Style::DropDownList);
    MLBLUsuario.setCaption("&Usuario");
    FTXTUsuario.setText("SUPERVISOR");
    MLBLPassword.setCaption("&Contraseña");
    FTXTPassword.setPassword(true);
    SCMDCambiar.setCaption("Cambiar");
    SCMDCambiar.setCausesValidation(false);
    MLBLUen.setCaption("&Uen a Procesar");
    MCBXUen.setStyle(ui::ComboBox::Style::DropDownList);
    MLBLFechaResto.setCaption("Fecha &General");
    MLBLFechaCaja.setCaption("Fecha de Ca&ja");
    SCMDAceptar.setCaption("&Aceptar");
    SCMDAceptar.setDefault(true);
    SCMDCancelar.setCaption("&Cancelar");
    SCMDCancelar.setCancel(true);
    SCMDCancelar.setCausesValidation(false);
    // This slider is never shown; it serves as the inactivity counter. The timer adds 1 per tick,
    // a key in the user or password box puts it back to 0, and at 10 the dialog cancels itself.
    Slider1.setMin(0);
    Slider1.setMax(10);
    Slider1.setVisible(false);
    Slider1.setGeometry(0, 0, 1, 1);
    TmrPassword.setInterval(10000);

    // Geometry in twips, relative to each frame; Acomodar places the frames and buttons.
    MFRMEmpresa.setGeometry(120, kSeparacion, kAncho - 300, kAltoEmpresa);
    SFRMUen.setGeometry(120, kSeparacion, kAncho - 300, kAltoUen);
    MLBLEmpresa.setGeometry(120, 330, 1700, 255);
    MCBXEmpresa.setGeometry(1900, 290, 3000, 315);
    MLBLUsuario.setGeometry(120, 330, 1200, 255);
    FTXTUsuario.setGeometry(1400, 290, 2200, 315);
    SCMDCambiar.setGeometry(3750, 270, 1150, 360);
    MLBLPassword.setGeometry(120, 810, 1200, 255);
    FTXTPassword.setGeometry(1400, 770, 2200, 315);
    MLBLUen.setGeometry(120, 330, 1700, 255);
    MCBXUen.setGeometry(1900, 290, 3000, 315);
    MLBLFechaResto.setGeometry(120, 730, 1700, 255);
    FPDTFechaResto.setGeometry(1900, 690, 1400, 315);
    MLBLFechaCaja.setGeometry(120, 1110, 1700, 255);
    FPDTFechaCaja.setGeometry(1900, 1070, 1400, 315);

    // Runs outside Proteger, so an exception of Form_Load is not held in errorPendiente_ but
    // leaves the event directly.
    onLoad = [this] { Form_Load(); };
    // Handlers that can reach the database or open another form run inside Proteger. Those that
    // only move the focus, reset the counter or hide the dialog are called directly.
    onActivate = [this] { Proteger([this] { Form_Activate(); }); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    MCBXEmpresa.onClick = [this] { Proteger([this] { MCBXEmpresa_Click(); }); };
    MCBXUen.onClick = [this] { Proteger([this] { MCBXUen_Click(); }); };
    FTXTUsuario.onLostFocus = [this] { Proteger([this] { FTXTUsuario_LostFocus(); }); };
    FTXTPassword.onLostFocus = [this] { FTXTPassword_LostFocus(); };
    FTXTUsuario.onKeyDown = [this](int&, int) { ReiniciarInactividad(); };
    FTXTPassword.onKeyDown = [this](int&, int) { ReiniciarInactividad(); };
    FTXTUsuario.onKeyPress = [this](int&) { ReiniciarInactividad(); };
    FTXTPassword.onKeyPress = [this](int&) { ReiniciarInactividad(); };
    SCMDAceptar.onClick = [this] { Proteger([this] { SCMDAceptar_Click(); }); };
    SCMDCambiar.onClick = [this] { Proteger([this] { SCMDCambiar_Click(); }); };
    SCMDCancelar.onClick = [this] { SCMDCancelar_Click(); };
    TmrPassword.onTimer = [this] { TmrPassword_Timer(); };
}

// Returns normally both after a login and after a cancel; the caller learns the outcome from the
// session. An error held by Proteger is rethrown from here.
void MFRMPassword::Mostrar(app::Programa& programa, app::MFRMFondo* fondo,
                           const std::filesystem::path& archivoConfiguracion) {
    MFRMPassword dialogo(programa, fondo, archivoConfiguracion);
    dialogo.PrimeraActivacion = true;
    dialogo.showModal();
    // The exception is taken out before unload and rethrown only afterwards, so the dialog is
    // already closed when the caller handles it. The exception_ptr keeps the exception alive
    // meanwhile.
    std::exception_ptr error = dialogo.errorPendiente();
    dialogo.unload();
    if (error) std::rethrow_exception(error);
}

// Once an error is held or the program has finished, later events do nothing, so the first error
// is the one reported. Calls can nest: selecting a list entry from code runs another guarded
// handler. An exception there is stored by the inner call and the outer code carries on, which is
// why Form_Activate tests errorPendiente_ after choosing the company.
void MFRMPassword::Proteger(const std::function<void()>& accion) {
    if (errorPendiente_ || s_.Finalizado) return;
    try {
        accion();
    } catch (const std::exception&) {
        errorPendiente_ = std::current_exception();
        // Hiding the dialog lets showModal return, so that Mostrar can rethrow.
        hide();
    }
}

void MFRMPassword::Registrar(std::string_view linea) {
    programa_.logInicio.Escribir(linea);
}

// The log is opened before anything else because the later steps write to it. The company list is
// filled here, but no company is connected until the first activation.
void MFRMPassword::Form_Load() {
    s_.GLO_NombrePC = os::ObtenerNombrePC();
    try {
        programa_.logInicio.Abrir(programa_.carpetaPrograma, s_.GLO_NombrePC, s_.GLO_Subsistema);
    } catch (const std::system_error& e) {
        // Usually a program folder the user cannot write to.
        const auto ruta = app::LogInicio::Ruta(programa_.carpetaPrograma, s_.GLO_NombrePC, s_.GLO_Subsistema);
        throw app::ErrorInicio(data::NumeroErrorADO(e), e.what(),
                               app::Causa("Registro de inicio", ruta, app::Motivo(e.code())));
    }
    GLO_ArchivoLog = programa_.logInicio.ruta().string();
    sistemaIni_ = os::ProfileFile::load(config::RutaSistemaIni(programa_.carpetaPrograma));
    // A file the start-up cannot read as written is refused before any key is taken from it (the
    // start-up database's path included): the first activation tells which line, and the module ends.
    fallaSistemaIni_ = config::FallaSistemaIni(sistemaIni_);
    if (fallaSistemaIni_.empty())
        CargarBaseInicio();
    else
        Registrar("   " + fallaSistemaIni_);
    // With a single company there is nothing to choose: a "-" entry with code 0 gives the list a
    // position to select, and its frame is hidden. With none the list stays empty, and
    // Form_Activate turns that into the start-up error.
    if (cantidadEmpresas_ == 1) {
        Registrar("Cantidad de empresas = 1");
        MCBXEmpresa.addItem("-", 0);
        MFRMEmpresa.setVisible(false);
    } else {
        Registrar("Cantidad de empresas = " + std::to_string(cantidadEmpresas_));
        // Each entry carries the company's code, by which EleccionEmpresa and AsignarProducto find
        // the company again whatever its position in the list.
        for (const database::Company& e : empresas_) MCBXEmpresa.addItem(e.IN_EMPRESA, e.IN_CODIGO);
        Registrar("Fin armado combo de empresas");
    }
    Acomodar();
    PrimeraActivacion = true;
}

// Reads the companies from the start-up database. A standard exception does not leave this method:
// it becomes an empty list and a text in causaSinEmpresas_, which the first activation shows.
void MFRMPassword::CargarBaseInicio() {
    Registrar("Cargar Base Inicio - INI");
    try {
        s_.GLO_PathBaseInicio = config::LeerPathBaseInicio(sistemaIni_);
        std::filesystem::path archivo = os::localPath(s_.GLO_PathBaseInicio);
        Registrar("   Abrir base CerealesIn");
        database::StartupDatabase base(archivo);
        // Kept for IniciarSQL, which passes this folder on when it builds the company's connection
        // data.
        carpetaBaseInicio_ = archivo.parent_path();
        std::optional<std::int32_t> codigo;
        const std::string& e = programa_.OpcionesEjecucion.Empresa;
        // A company given at start-up narrows the list to its code. The whole text must be
        // numeric: "12" asks for company 12, "12x" for -1.
        if (!e.empty()) {
            std::int32_t n = 0;
            auto [fin, ec] = std::from_chars(e.data(), e.data() + e.size(), n);
            // A code that is no number names no company.
            codigo = ec == std::errc() && fin == e.data() + e.size() ? n : -1;
        }
        empresas_ = base.companies(codigo);
        Registrar("   Setear cantidad de bases de datos");
        cantidadEmpresas_ = static_cast<int>(empresas_.size());
        // A database that opens but yields no company is not an exception, so its cause is written
        // here; the text tells an empty table from a code that was not found.
        if (empresas_.empty()) {
            const std::string problema = e.empty() ? "no tiene empresas (la tabla CerealesIn está vacía)"
                                                   : "no tiene la empresa de código " + e;
            causaSinEmpresas_ = app::Causa("Base de inicio", archivo, problema);
            Registrar("   " + causaSinEmpresas_);
        }
        Registrar("Cargar Base Inicio - FIN");
    } catch (const std::exception& error) {
        // A start-up database that cannot be read leaves no company to choose.
        empresas_.clear();
        cantidadEmpresas_ = 0;
        causaSinEmpresas_ = CausaBaseInicio(error);
        Registrar("   " + causaSinEmpresas_);
    }
}

// Tests follow the order of the steps that can fail: the .ini file could not be read, it names no
// start-up database, or the database itself failed. The first that applies is the one to tell,
// since the later ones would only be its consequences.
std::string MFRMPassword::CausaBaseInicio(const std::exception& error) const {
    const std::filesystem::path ini = sistemaIni_.path();
    if (sistemaIni_.error())
        return app::Causa("Archivo de configuración", ini, app::Motivo(sistemaIni_.error()));
    if (s_.GLO_PathBaseInicio.empty())
        return app::Causa("Archivo de configuración", ini, "no indica la base de inicio ([PATHS] datos)");
    const std::filesystem::path archivo = os::localPath(s_.GLO_PathBaseInicio);
    return app::Causa("Base de inicio", archivo, app::ProblemaBase(archivo, error));
}

// Its work belongs to the first activation only. The flag is cleared before anything else, so an
// activation that comes back after a message box does not repeat the company choice.
void MFRMPassword::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // Form_Load read no companies in this case, so the module closes before the list is touched.
    if (!fallaSistemaIni_.empty()) {
        host().msgBox("   " + fallaSistemaIni_, ui::msg::Critical,
                      std::string(config::kTituloFaltanEntradas));
        CerrarModulo();
        return;
    }
    // The position remembered from the last login, read with the length of the current list
    // because the list may have changed since.
    int posicion = config::LeerEmpresaLog(registro_, MCBXEmpresa.listCount());
    // Selecting a position of an empty list is the initialisation error the background window shows.
    if (MCBXEmpresa.listCount() == 0)
        throw app::ErrorInicio(380, "Invalid property value", causaSinEmpresas_);
    FTXTUsuario.setText(config::LeerUserLog(registro_));
    // Restricts what can be typed in the password box to the accepted characters; the tooltip
    // names the signs among them.
    FTXTPassword.setAllowedChars(std::string(kCaracteresClave));
    FTXTPassword.setToolTipText(
        "Se permiten letras mayúsculas, minusculas, números y los siguientes signos: " +
        std::string(kSignosClave));
    // Until this is set, SCMDAceptar_Click ignores the button. It comes after the checks above, so
    // Accept does nothing while the start-up has not got this far.
    aceptarArmado_ = true;
    // When the list already stands at the wanted position the handler is called directly, so the
    // company choice runs whether or not the position changes.
    if (MCBXEmpresa.listIndex() == posicion)
        MCBXEmpresa_Click();
    else
        MCBXEmpresa.setListIndex(posicion);
    // The choice may have closed the module or left an error in errorPendiente_; the focus is then
    // left alone.
    if (s_.Finalizado || errorPendiente_) return;
    if (MFRMEmpresa.visible()) MCBXEmpresa.setFocus();
}

// Connects to the selected company and records the result in conectada_, which UsuarioCorrecto
// requires. eligiendo_ stops a selection made during the choice from starting a second one.
void MFRMPassword::MCBXEmpresa_Click() {
    if (MCBXEmpresa.listIndex() < 0 || eligiendo_) return;
    eligiendo_ = true;
    // Clears the flag on every way out, exceptions included; otherwise one failed choice would
    // block the following ones.
    struct Fin {
        bool& f;
        ~Fin() { f = false; }
    } fin{eligiendo_};
    conectada_ = EleccionEmpresa();
}

// Takes the selected company through connection, checks, parameters, dates and UENs, in that
// order, since later steps use what earlier ones left in the session. False means the module is
// closing or the connection failed; other failures are thrown and held by Proteger.
bool MFRMPassword::EleccionEmpresa() {
    const database::Company* empresa = empresas_.empty() ? nullptr : &empresas_.front();
    // With one company the list entry holds the placeholder code 0, so the code is looked up only
    // when there are at least two. If no code matches, the first company stays chosen.
    if (empresas_.size() >= 2) {
        long codigo = MCBXEmpresa.itemData(MCBXEmpresa.listIndex());
        for (const database::Company& e : empresas_)
            if (e.IN_CODIGO == codigo) empresa = &e;
    }
    if (!empresa) throw config::ErrorEjecucion(3021, "No current record");

    config::ResultadoCargaInis inis =
        config::Cargar_INIs(sistemaIni_, s_.Ini, programa_.logInicio.registro());
    // Two failures are told apart: a missing entry is shown to the user and closes the module,
    // while an initialisation error is thrown with its own number and text.
    if (inis.estado == config::ResultadoCargaInis::Estado::FaltaEntrada) {
        host().msgBox(inis.mensaje, ui::msg::Critical, std::string(config::kTituloFaltanEntradas));
        CerrarModulo();
        return false;
    }
    if (inis.estado == config::ResultadoCargaInis::Estado::ErrorInicializacion)
        throw config::ErrorEjecucion(inis.errorNumero, inis.errorDescripcion);

    if (!IniciarSQL(*empresa)) {
        // The connection failed: back to the first company, whose choice runs again; a failure
        // there stops here, without a connection.
        eligiendo_ = false;
        if (MCBXEmpresa.listIndex() != 0) MCBXEmpresa.setListIndex(0);
        return conectada_;
    }
    if (!VerificaNombrePC()) throw config::ErrorEjecucion(21, "El nombre de esta PC es incorrecto");
    // Asked before the write connection is opened, so a station that must wait for a transmission
    // does not get one.
    if (!SePuedeEjecutar(os::Trim(s_.GLO_Subsistema))) {
        CerrarModulo();
        return false;
    }
    Registrar("Realiza la conexion RDO 'Graba_conexion'");
    // A second connection made from the same connection data as `conexion`; saves use this one.
    s_.Graba_conexion = db::open(s_.GLO_Conexion);
    // Every save on it answers another station's lock with the lock box, however it was begun.
    data::AtenderEsperasDeEstacion(s_, *s_.Graba_conexion);
    Registrar("Inicializa el time out de la conexion 'Graba_conexion'");
    s_.Graba_conexion->setTimeout(std::chrono::seconds(kTimeoutConsultas));

    if (!CargarParametrosGrales(s_, programa_.logInicio.registro())) {
        host().msgBox("No se ha podido encontrar la tabla de Parámetros Generales del Sistema.",
                      ui::msg::Critical, "Atención");
        CerrarModulo();
        return false;
    }
    Registrar("Directorio COT");
    if (!s_.GLO_DIRECTORIOCOT.empty())
        std::filesystem::create_directories(os::localPath(s_.GLO_DIRECTORIOCOT));
    CrearCarpetasExportacion();
    Registrar("Lectura IEEmpresa");
    // Must come before AsignarProducto, which takes the company name for the caption from this
    // record.
    business::LeerEmpresa(s_, "", "L", "", s_.GLO_RsEmpresa);
    AsignarProducto();
    if (!VerificarIntegridadSistema()) {
        CerrarModulo();
        return false;
    }
    Registrar("Lectura ParametrosLiquidacion");
    business::LeerParametrosLiquidacion(s_, 1, "L", "", s_.GLO_RsParametrosLiquidacion);
    if (!CargarFechas(s_, programa_.logInicio.registro())) {
        host().msgBox("No se ha podido encontrar la tabla de Fechas del Sistema.", ui::msg::Critical,
                      "Atención");
        CerrarModulo();
        return false;
    }
    // A missing row or a null date gives an empty DateTime, which shows as a blank box instead of
    // failing. With two rows, fecha(3) is empty and the first two are still set.
    auto fecha = [&](size_t k) {
        return k < s_.GLO_Fechas.size() && !s_.GLO_Fechas[k].FEH_FECHA.isNull()
                   ? s_.GLO_Fechas[k].FEH_FECHA.toDate()
                   : db::DateTime{};
    };
    s_.GLO_FechaResto = fecha(0);
    s_.GLO_FechaCaja = fecha(1);
    s_.GLO_FechaAuxiliar = fecha(3);
    FPDTFechaResto.setText(s_.GLO_FechaResto.valid() ? s_.GLO_FechaResto.ddmmyyyy() : "");
    FPDTFechaCaja.setText(s_.GLO_FechaCaja.valid() ? s_.GLO_FechaCaja.ddmmyyyy() : "");
    // Comes after the dates because selecting a UEN runs MCBXUen_Click, which copies the session's
    // dates into the boxes.
    CargarComboUen();
    // MCBXUen_Click closes the module when the UEN's parameters are not found; nothing more may
    // run then.
    if (s_.Finalizado) return false;
    // The working UEN starts as the station's own; Aceptar replaces it with the one selected in
    // the list.
    s_.GLO_UenProceso = s_.GLO_CodigoUEN;
    if (!InicializarParametrosTerminal(s_, programa_.logInicio.registro())) {
        CerrarModulo();
        return false;
    }
    // The UEN and its dates are shown only with centralised processing. Acomodar follows because
    // it places the buttons by which frames are visible.
    SFRMUen.setVisible(s_.GLO_ProcesoCentralizado);
    Acomodar();
    Registrar("Código particulares de cada proyecto");
    return true;
}

namespace {

// [POSTGRESQL] of Sistema.ini: how long a station waits for the others, in whole seconds, as the
// company connection's keys (only those present; a wrong one has stopped the start-up before, and the
// connection keeps its defaults for the missing ones): EsperaBloqueo (lock_timeout: a record, or on
// SQLite the file, another station's save holds, 5, on both engines, so that the lock box comes as soon
// on either), and on a PostgreSQL server TransaccionInactiva (idle_timeout: a save left open is ended by
// the server, 300) and Keepalive (keepalive: a station gone silent is dropped about two minutes after
// it, 60; 0 none).
std::vector<std::pair<std::string, std::string>> EsperasEmpresa(const os::ProfileFile& sistemaIni,
                                                                db::Engine motor) {
    std::vector<std::pair<std::string, std::string>> claves;
    // Each wait becomes a key and a text: a lock_timeout of 5 seconds is added as "lock_timeout"
    // and "5".
    for (const auto& [conexion, segundos] : config::EsperasSistemaIni(sistemaIni)) {
        if (motor == db::Engine::SQLite && conexion != "lock_timeout") continue;
        claves.emplace_back(conexion, std::to_string(segundos));
    }
    return claves;
}

}  // namespace

// Fills the session's connection data and opens the query connections. On failure it returns false
// with the reason in causaSinConexion_ and shows nothing, so that EleccionEmpresa can try the
// first company.
bool MFRMPassword::IniciarSQL(const database::Company& e) {
    Registrar("Iniciar SQL - INI");
    s_.GLO_BaseSql = e.IN_BASESQL;
    Registrar("   Inicializa GLO_BaseSql");
    s_.GLO_Pass = e.IN_CLAVEBASESQL.value_or("");
    Registrar("   Inicializa GLO_Pass");
    s_.GLO_UserSQL = e.IN_UIDBASESQL;
    Registrar("   Inicializa GLO_UserSQL");
    s_.GLO_Servidor = e.IN_SERVIDOR;
    // The host is what precedes the backslash of a server\instance name: "SRV\UNO" gives "SRV".
    // Without a backslash, find returns npos and substr keeps the whole name.
    s_.GLO_ServidorHost = e.IN_SERVIDOR.substr(0, e.IN_SERVIDOR.find('\\'));
    Registrar("   Inicializa GLO_Servidor");
    const bool version70 = s_.Ini.usaConexionSql70();
    Registrar(version70 ? "   Inicializa GLO_Conexion para version 70"
                        : "   Inicializa GLO_Conexion para version 90");
    db::ConnectionString cs = e.connectionString(carpetaBaseInicio_);
    // The waits are added before the text is taken, because EleccionEmpresa opens Graba_conexion
    // from GLO_Conexion and must get the same ones.
    for (const auto& [clave, valor] : EsperasEmpresa(sistemaIni_, cs.engine())) cs.set(clave, valor);
    s_.GLO_Conexion = cs.text();
    Registrar("   Inicializa Ambiente RDO");
    Registrar("   Inicializa CursorDriver");
    try {
        Registrar("   Realiza la conexion RDO 'conexion'");
        // A company database is brought up to date when it is opened; a missing one is not created.
        if (!db::databaseExists(cs))
            throw db::Error(db::ErrorKind::NotFound, "the company database does not exist");
        s_.conexion = database::openCompanyDatabase(cs);
        Registrar("   Inicializa el time out de la conexion 'conexion'");
        s_.conexion->setTimeout(std::chrono::seconds(kTimeoutConsultas));
        Registrar("   Registrar DataSource - INI");
        Registrar(version70 ? "      Armado cadena para ODBC version 70"
                            : "      Armado cadena para ODBC version 90");
        Registrar("      Creación del ODBC ZIRIravazar mediante rdoRegisterDataSource");
        Registrar("   Registrar DataSource - FIN");
        Registrar("   ConectarASQL conexion 'GLO_ConexionADO' - INI");
        // Opens the connection behind GLO_ConexionADO, which the user and UEN queries of this
        // dialog run on.
        s_.GLO_SQLADO.ConectarASQL(s_.GLO_ConexionADO, true);
        Registrar("   ConectarASQL conexion 'GLO_ConexionADO' - FIN");
    } catch (const std::exception& error) {
        // Nothing of the previous company stays connected.
        s_.conexion.reset();
        s_.Graba_conexion.reset();
        s_.GLO_SQLADO.DesconectarDeSQL(s_.GLO_ConexionADO);
        // Nothing is shown here (the list goes back to its first company); the log and, when no
        // company connects, the box at Accept say why.
        causaSinConexion_ = CausaBaseEmpresa(e, cs, error);
        Registrar("   " + causaSinConexion_);
        return false;
    }
    // Removes the reason left by an earlier attempt, so a failure of another company is not
    // reported after a connection that worked.
    causaSinConexion_.clear();
    Registrar("Iniciar SQL - FIN");
    return true;
}

// For SQLite the text names the file and what is wrong with it; for a server it names the database
// and the server. IniciarSQL writes it to the log and UsuarioCorrecto attaches it to its error.
std::string MFRMPassword::CausaBaseEmpresa(const database::Company& e, const db::ConnectionString& cs,
                                           const std::exception& error) {
    const std::string que = "Base de datos de la empresa \"" + e.IN_EMPRESA + "\"";
    if (e.IN_MOTOR == db::Engine::SQLite) {
        const std::filesystem::path archivo = cs.value("path");
        return app::Causa(que, archivo, app::ProblemaBase(archivo, error));
    }
    // The engine's text names the server, never the password (the connection data is redacted).
    return que + " (" + e.IN_BASESQL + " en " + e.IN_SERVIDOR + "): " + app::ProblemaConexion(error) + ".";
}

// Reads the name again and accepts it only without spaces. EleccionEmpresa turns a false into
// error 21, so the choice stops there.
bool MFRMPassword::VerificaNombrePC() {
    Registrar("Verificar Nombre PC - INI");
    s_.GLO_NombrePC = os::ObtenerNombrePC();
    if (s_.GLO_NombrePC.find(' ') != std::string::npos) {
        Registrar("Verificar Nombre PC inválido - FIN");
        return false;
    }
    Registrar("Verificar Nombre PC válido - FIN");
    return true;
}

// Asks whether the module may start now, and tells the user why when it may not. There are two
// sources: a stored procedure that reports a transmission in progress, and the general parameters,
// which can hold a station back until it has received one. On false the caller closes the module.
bool MFRMPassword::SePuedeEjecutar(const std::string& titulo) {
    Registrar("Se Puede Ejecutar - INI");
    const std::string mayus = os::asciiUpper(titulo);
    db::Value retorno, enTransmision;
    try {
        // The leading "?" is the procedure's return value, read with valorRetorno, so q(1) to q(3)
        // number only the arguments. The second goes in as "0" and is read back after Execute as
        // the transmission flag.
        data::rdoQuery q(*s_.conexion, "{? = call GETS_USO_DE_TRANSMISION(?, ?, ?)}", *s_.Catalogo);
        q(1).Value = s_.GLO_BaseSql;
        q(2).Value = "0";
        q(3).Value = 0;
        q.Execute();
        // Both results are copied before Close.
        retorno = q.valorRetorno();
        enTransmision = q(2).Value;
        q.Close();
    } catch (const std::exception&) {
        const std::string falta =
            "Falta SP en Base de Datos, sin este componente es imposible controlar la concurrencia a la "
            "misma.";
        Registrar(falta);
        host().msgBox(falta + "\rPor favor póngase en contacto con el programador.", ui::msg::Critical,
                      "ERROR GRAVE...");
        return false;
    }
    // A null return means the state is unknown, which also refuses the start.
    if (retorno.isNull()) {
        Registrar("   No se puede verificar la información de uso de la base de datos.");
        host().msgBox(
            "No se puede verificar la información de uso de la base de datos.\rIntente nuevamente más tarde "
            "o consulte con el Administrador del Sistema.",
            ui::msg::Critical, "Atención");
        return false;
    }
    // Only "1", after trimming, stops the module here; a null flag or another value lets it go on.
    if (!enTransmision.isNull() && os::Trim(enTransmision.toText()) == "1") {
        Registrar("   No se puede ejecutar " + mayus + " porque otros puestos estan dentro del sistema.");
        host().msgBox("No se puede ejecutar " + mayus +
                          " porque otro puesto esta procesando la Transmisión de Información",
                      ui::msg::Critical, "Atención");
        return false;
    }
    Registrar("   Verifica que no este en medio de una Transmisión");
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT PAR_INHIBEINGRESOSINOFINTRX, PAR_INTRX FROM PARAMETROSGRALES");
    // Both conditions are needed: the inhibiting option is on and PAR_INTRX is "1". An empty
    // parameters table does not hold the station back.
    if (!rs.eof() && rs["PAR_INHIBEINGRESOSINOFINTRX"].toBoolOr(false) && rs["PAR_INTRX"].toText() == "1") {
        const std::string aviso =
            "No se puede ejecutar " + mayus + " dado que aún no ha recibido la transmisión de Central";
        Registrar(aviso);
        host().msgBox(aviso, ui::msg::Critical, "Atención");
        return false;
    }
    Registrar("Se Puede Ejecutar - FIN");
    return true;
}

bool MFRMPassword::VerificarIntegridadSistema() {
    // The login:: prefix is required: inside the class the bare name would find this method and
    // not the free function that does the work.
    return login::VerificarIntegridadSistema(s_, programa_.logInicio.registro());
}

// The session keeps these paths with backslashes; os::localPath converts them only to create the
// folder. With GLO_Path "X", GLO_PathWSFE becomes "X\Exportaciones\WSAFIP\WSFE". Folders that
// already exist are left as they are, so each company choice can run this again.
void MFRMPassword::CrearCarpetasExportacion() {
    const std::string base = s_.GLO_Path + "\\Exportaciones\\WSAFIP";
    std::filesystem::create_directories(os::localPath(base));
    // `destino` is a reference to the session's own field, so copying a Sub in the loop still
    // writes to the session.
    struct Sub {
        const char* nombre;
        std::string& destino;
    };
    for (Sub sub :
         {Sub{"\\WSFE", s_.GLO_PathWSFE}, Sub{"\\WSLPG", s_.GLO_PathWSLPG}, Sub{"\\WSLSG", s_.GLO_PathWSLSG},
          Sub{"\\WSCG", s_.GLO_PathWSCG}, Sub{"\\WSCTG", s_.GLO_PathWSCTG}}) {
        sub.destino = base + sub.nombre;
        std::filesystem::create_directories(os::localPath(sub.destino));
    }
}

// Sets the product letter, the caption and the background colour. It needs GLO_RsEmpresa already
// read. If no company matches, the product is empty, and so is the brand in the caption.
void MFRMPassword::AsignarProducto() {
    const database::Company* e = nullptr;
    // A single company is taken without comparing codes, because its list entry holds the
    // placeholder 0.
    for (const database::Company& c : empresas_)
        if (empresas_.size() < 2 || c.IN_CODIGO == MCBXEmpresa.itemData(MCBXEmpresa.listIndex())) {
            e = &c;
            break;
        }
    s_.GLO_Producto = e ? os::asciiUpper(e->IN_PRODUCTO) : std::string();
    std::string nombre;
    if (!s_.GLO_RsEmpresa.eof() && !s_.GLO_RsEmpresa["EMP_NOMBRE"].isNull())
        nombre = s_.GLO_RsEmpresa["EMP_NOMBRE"].toText();
    setCaption("Autenticación de Ingreso a " + marcaProducto(s_.GLO_Producto) + nombre);
    // The background window is optional; without it only the caption changes.
    if (fondo_) fondo_->ColorearPorProducto(s_.GLO_Producto);
}

// With centralised processing the list holds the UENs marked for it plus the station's own;
// otherwise only its own.
void MFRMPassword::CargarComboUen() {
    Registrar("Cargar Combo Uen p/ Proc.Centralizado - INI");
    db::RecordSet rs =
        s_.GLO_ProcesoCentralizado
            ? s_.GLO_ConexionADO->query(
                  "SELECT UEN_CODIGO, UEN_NOMBRE FROM UEN WHERE "
                  "UEN_PROCESOCENTRALIZADO = 1 OR UEN_CODIGO = ? ORDER BY UEN_NOMBRE",
                  {db::Value(s_.GLO_CodigoUEN)})
            : s_.GLO_ConexionADO->query(
                  "SELECT UEN_CODIGO, UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ? ORDER BY UEN_NOMBRE",
                  {db::Value(s_.GLO_CodigoUEN)});
    MCBXUen.clear();
    for (; !rs.eof(); rs.moveNext()) MCBXUen.addItem(rs["UEN_NOMBRE"].toText(), rs["UEN_CODIGO"].toInt16());
    if (MCBXUen.listCount() > 0) {
        // Selects the station's own UEN, or the first when it is not listed. The selection runs
        // MCBXUen_Click, which loads the UEN's parameters and can close the module, hence the test
        // that follows.
        int propia = MCBXUen.findItemData(s_.GLO_CodigoUEN);
        MCBXUen.setListIndex(propia < 0 ? 0 : propia);
    }
    if (s_.Finalizado) return;
    Registrar("Cargar Combo Uen p/ Proc.Centralizado - FIN");
}

// Puts the session's dates back into the boxes, so dates typed for one UEN are not carried over to
// the next, and then loads the parameters of the selected UEN.
void MFRMPassword::MCBXUen_Click() {
    if (MCBXUen.listIndex() < 0) return;
    FPDTFechaCaja.setText(s_.GLO_FechaCaja.valid() ? s_.GLO_FechaCaja.ddmmyyyy() : "");
    FPDTFechaResto.setText(s_.GLO_FechaResto.valid() ? s_.GLO_FechaResto.ddmmyyyy() : "");
    const auto uen = static_cast<std::int16_t>(MCBXUen.itemData(MCBXUen.listIndex()));
    // The dates can be edited only when working on a UEN other than the station's own.
    const bool otra = uen != s_.GLO_CodigoUEN;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FPDTFechaResto, &FPDTFechaCaja,
                                                              &MLBLFechaResto, &MLBLFechaCaja})
        c->setEnabled(otra);
    if (!CargarParametrosUen(s_, uen, sistemaIni_, programa_.logInicio.registro())) {
        host().msgBox("No se ha podido encontrar la tabla de Uen del Sistema.", ui::msg::Critical,
                      "Atención");
        CerrarModulo();
    }
}

// Looks the user up in the station's own UEN, not in the one selected for processing. False covers
// both no connection and no such user; the name is trimmed and bound as a parameter.
bool MFRMPassword::LeerUsuario(db::RecordSet& rs) {
    if (!s_.GLO_ConexionADO) return false;
    rs = s_.GLO_ConexionADO->query("SELECT * FROM SEG_USUARIOS WHERE USU_UENUSUARIO = ? AND USU_USUARIO = ?",
                                   {db::Value(s_.GLO_CodigoUEN), db::Value(os::Trim(FTXTUsuario.text()))});
    return !rs.eof();
}

// Catches a blanked password as soon as the user name is entered, before Accept, and makes the
// user set a new one.
void MFRMPassword::FTXTUsuario_LostFocus() {
    if (activeControl() == &SCMDCancelar) return;  // leaving by Cancel checks nothing
    if (os::Trim(FTXTUsuario.text()).empty()) {
        FTXTUsuario.setFocus();
        return;
    }
    db::RecordSet rs;
    // An unknown user is not reported at this point; Accept does that.
    if (!LeerUsuario(rs)) return;
    // Only an empty value is a blanked password; one of blanks is a password, which the login's
    // trimmed comparison matches with an empty entry.
    if (!rs["USU_CONTRASENIA"].toText().empty()) return;
    host().msgBox(
        "El usuario ha sufrido un Blanqueo de Contraseña.\rA continuación deberá asociarle una, para poder "
        "ingresar al sistema.",
        ui::msg::Exclamation, "Atención");
    s_.GLO_Modo.clear();
    // True makes the current password read-only in the change form, as a blanked user has none to
    // type. If the change is not completed, the focus returns to the user name.
    bool cambiada = MostrarCambioContrasenia(true);
    if (!cambiada) FTXTUsuario.setFocus();
}

// An empty password sends the focus back to the user name. Cancel and Change are exempt, as both
// must be usable without a password, and so is the user box, which already has the focus.
void MFRMPassword::FTXTPassword_LostFocus() {
    if (activeControl() == &SCMDCancelar || activeControl() == &SCMDCambiar) return;
    if (FTXTPassword.text().empty() && activeControl() != &FTXTUsuario) FTXTUsuario.setFocus();
}

void MFRMPassword::SCMDAceptar_Click() {
    if (!aceptarArmado_) return;
    Aceptar();
    // The row holds the stored password, so it is dropped once Aceptar returns, whatever the
    // answer.
    usuario_ = db::RecordSet();
}

// Completes the session from the checked user's row and the selected UEN, then remembers the login
// and hides the dialog. The working UEN has to be settled first: the behaviour options, the
// reports path and the UEN type are all read for it.
bool MFRMPassword::Aceptar() {
    if (!UsuarioCorrecto()) {
        FTXTUsuario.setFocus();
        return false;
    }
    // Asked only of users allowed to define security. No is the default button, so a plain Enter
    // goes on without that mode.
    if (s_.GLO_DefineSeguridad == "S" &&
        host().msgBox("¿Ingresa al Sistema para Definir Seguridad?",
                      ui::msg::Question | ui::msg::YesNo | ui::msg::DefaultButton2,
                      "Advertencia") == ui::MsgResult::No)
        s_.GLO_DefineSeguridad = "N";
    // Null counts as 0, meaning no preselected UEN, and the selection in the list stands.
    s_.GLO_UenPreseleccionada = usuario_["USU_UENPROCESOCENTRALIZADO"].isNull()
                                    ? 0
                                    : usuario_["USU_UENPROCESOCENTRALIZADO"].toInt16();
    if (s_.GLO_UenPreseleccionada != 0) {
        int i = MCBXUen.findItemData(s_.GLO_UenPreseleccionada);
        // Changing the selection runs MCBXUen_Click, which rewrites the date boxes and can close
        // the module. It therefore comes before the dates are read and is followed by the test of
        // Finalizado. A UEN missing from the list is ignored.
        if (i >= 0 && i != MCBXUen.listIndex()) MCBXUen.setListIndex(i);
        if (s_.Finalizado) return false;
    }
    if (MCBXUen.listCount() > 0 && MCBXUen.listIndex() >= 0)
        s_.GLO_UenProceso = static_cast<std::int16_t>(MCBXUen.itemData(MCBXUen.listIndex()));
    // "C" when the working UEN is the operating central, "S" for the others.
    s_.GLO_TipoUenProceso = s_.GLO_UenProceso == s_.GLO_CentralOperativa ? "C" : "S";
    s_.GLO_FiltroUen = s_.GLO_UenProceso;
    // A box whose text is not a date leaves the session's date as it was.
    if (auto f = db::DateTime::parse(FPDTFechaResto.text())) s_.GLO_FechaResto = *f;
    if (auto f = db::DateTime::parse(FPDTFechaCaja.text())) s_.GLO_FechaCaja = *f;
    if (!s_.GLO_RsEmpresa.eof() && !s_.GLO_RsEmpresa["EMP_CUIT"].isNull())
        s_.GLO_CuitEmpresa = s_.GLO_RsEmpresa["EMP_CUIT"].toText();
    if (fondo_) {
        fondo_->SSSPanelDerecho.setCaption(MCBXUen.text() + " ");
        if (data::SimulaOtraUen(s_)) fondo_->SSSPanelDerecho.setForeColor(ui::rgb(255, 255, 0));
    }
    s_.GLO_Usuario = FTXTUsuario.text();
    // One column holds two things: "S" marks a supervisor, "N" neither, and another value is kept
    // as GLO_Supervisor. So "S" gives true and "", "N" gives false and "", and "ANA" gives false
    // and "ANA".
    const std::string supervisor = usuario_["USU_SUPERVISOR"].toText();
    s_.GLO_EsSupervisor = supervisor == "S";
    s_.GLO_Supervisor = !s_.GLO_EsSupervisor && supervisor != "N" ? supervisor : "";
    AsignarOperadorCaja();
    // An option with no value leaves the session's setting untouched; it is not read as false.
    std::string opcion = permisos::ObtenerParametroComportamiento(s_, s_.GLO_UenProceso, 36);
    if (!opcion.empty()) s_.GLO_UsaDepositosAjenos = db::Value(opcion).toBool();
    opcion = permisos::ObtenerParametroComportamiento(s_, s_.GLO_UenProceso, 37);
    if (!opcion.empty()) s_.GLO_UsaPlantasAjenas = db::Value(opcion).toBool();
    s_.GLO_PathReportesUen = config::LeerPathReportesUen(sistemaIni_, s_.GLO_UenProceso);
    s_.GLO_NivelUsuario =
        business::ObtenerNivelAutorizado(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, s_.GLO_Subsistema);
    s_.GLO_UenVendedor = usuario_["USU_UENVENDEDOR"].isNull() ? 0 : usuario_["USU_UENVENDEDOR"].toInt16();
    s_.GLO_CodigoVendedor =
        usuario_["USU_CODIGOVENDEDOR"].isNull() ? 0 : usuario_["USU_CODIGOVENDEDOR"].toInt32();
    if (fondo_) fondo_->sb.setPanelText(app::panel::Usuario, " Usuario :  " + os::Trim(s_.GLO_Usuario));
    Registrar("Lanza MENU PRINCIPAL...");
    programa_.logInicio.Cerrar();
    // With a company given at start-up the list holds only that one, so its position would say
    // nothing about the full list. It is not saved then, and only the user is remembered.
    const bool conE = !programa_.OpcionesEjecucion.Empresa.empty();
    config::GrabarLoguin(registro_, conE ? std::nullopt : std::optional<int>(MCBXEmpresa.listIndex()),
                         FTXTUsuario.text());
    // Last, because hiding ends the modal loop and Mostrar returns with the session complete.
    hide();
    return true;
}

// Runs the checks from connection to user, password, expiry and permission for this module, and
// stops at the first that fails, after telling the user. The row it reads stays in usuario_ for
// Aceptar.
bool MFRMPassword::UsuarioCorrecto() {
    Registrar("Usuario Correcto - INI");
    // Here the reason of a failed connection reaches the user, as IniciarSQL only logged it.
    if (!conectada_) throw app::ErrorInicio(91, "the company is not connected", causaSinConexion_);
    if (!LeerUsuario(usuario_)) {
        host().msgBox("Usuario inválido...", ui::msg::Critical, "Atención");
        return false;
    }
    const db::Value& guardada = usuario_["USU_CONTRASENIA"];
    // The user name is passed trimmed, as LeerUsuario searched for it; the password goes exactly
    // as typed.
    if (!data::VerificarClave(os::Trim(FTXTUsuario.text()), FTXTPassword.text(), guardada.toText())) {
        host().msgBox("Contraseña inválida", ui::msg::Critical, "Advertencia");
        FTXTPassword.setText("");
        return false;
    }
    if (!VerificarVencimientoContrasenia()) {
        FTXTPassword.setText("");
        return false;
    }
    // Reset on each successful password check, so that an earlier user's "S" does not pass to the
    // next one.
    s_.GLO_DefineSeguridad = "N";
    if (!usuario_["USU_DEFINESEGURIDAD"].isNull() && usuario_["USU_DEFINESEGURIDAD"].toText() == "S") {
        s_.GLO_DefineSeguridad = "S";
        s_.GLO_UsuarioDefineSeguridad = true;
    }
    if (!permisos::VerificarRestriccionUsuario(s_, s_.GLO_CodigoUEN, FTXTUsuario.text(), "6",
                                               s_.GLO_Subsistema, "", "", "", "")) {
        host().msgBox("El Usuario No Está Autorizado a Operar con este Módulo", ui::msg::Critical,
                      "Advertencia");
        FTXTPassword.setText("");
        Registrar("Usuario Correcto - FIN");
        return false;
    }
    Registrar("Usuario Correcto - FIN");
    return true;
}

// True when the password is still valid or has just been changed. It reads the user into its own
// record set, so the row in usuario_ stays as it was for the steps that follow.
bool MFRMPassword::VerificarVencimientoContrasenia() {
    db::RecordSet rs;
    // 1900-01-01 stands for no known change date, which means no expiry. It is also the value left
    // when the column is null or reading it fails.
    db::DateTime ultimo = db::DateTime::date(1900, 1, 1);
    try {
        if (LeerUsuario(rs) && !rs["USU_FECHAULTIMOCAMBIOCONTRASENIA"].isNull())
            ultimo = rs["USU_FECHAULTIMOCAMBIOCONTRASENIA"].toDate().dateOnly();
    } catch (const std::exception&) {
        ultimo = db::DateTime::date(1900, 1, 1);
    }
    if (ultimo == db::DateTime::date(1900, 1, 1)) return true;
    const int meses = enteroDe(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 51));
    // The password is valid up to and including the day it falls due. Changed on 2024-01-31 with 1
    // month allowed, it is due on 2024-02-29, is still accepted that day and has expired on March
    // 1.
    if (!(sumarMeses(ultimo, meses) < db::DateTime::now().dateOnly())) return true;
    host().msgBox("Su contraseña ha caducado, para mantener seguro el sistema debe actualizarla ahora mismo",
                  ui::msg::Exclamation, "Atención");
    s_.GLO_Modo.clear();
    return MostrarCambioContrasenia(false);
}

// Opens the change form by name through the form registry, so this class does not depend on it.
// True only when the form opened and returned CambioEfectuadoConExito as true; a missing result
// counts as not changed.
bool MFRMPassword::MostrarCambioContrasenia(bool actualSoloLectura) {
    forms::Apertura a{s_, "MFRMCambioContraseña"};
    a.propiedades = {{"PrimeraActivacion", db::Value(true)},
                     {"UsuarioLogin", db::Value(os::Trim(FTXTUsuario.text()))},
                     {"ActualSoloLectura", db::Value(actualSoloLectura)}};
    a.llamador = this;
    if (!forms::AbrirFormulario(a)) return false;
    auto hecho = a.resultado.find("CambioEfectuadoConExito");
    return hecho != a.resultado.end() && hecho->second.toBoolOr(false);
}

void MFRMPassword::AsignarOperadorCaja() {
    login::AsignarOperadorCaja(s_);
}

// The outcome of a voluntary change does not matter here; the focus returns to the user name in
// either case.
void MFRMPassword::SCMDCambiar_Click() {
    s_.GLO_Modo.clear();
    MostrarCambioContrasenia(false);
    FTXTUsuario.setFocus();
}

// Leaves the dialog without logging in; the inactivity timer ends here as well. It does not end
// the program.
void MFRMPassword::SCMDCancelar_Click() {
    s_.GLO_Respuesta = false;
    hide();
}

// Called for keys in the user and password boxes. It also arms Accept, as Form_Activate does.
void MFRMPassword::ReiniciarInactividad() {
    Slider1.setValue(Slider1.min());
    aceptarArmado_ = true;
}

// Ticks count only while this dialog is the active form, so time spent in another form opened over
// it is not counted. From 0, the tenth tick without a key in the two boxes cancels.
void MFRMPassword::TmrPassword_Timer() {
    if (!isVisible() || host().activeForm() != this) return;
    Slider1.setValue(Slider1.value() + 1);
    if (Slider1.value() >= Slider1.max()) SCMDCancelar_Click();
}

// Writes the log's closing before ending the program. Callers return straight after it, and
// Proteger ignores further events once s_.Finalizado is set.
void MFRMPassword::CerrarModulo() {
    programa_.logInicio.Cierre();
    s_.FinalizarPrograma(0);
}

// Stacks the visible frames from the top and puts the buttons under the last. With the company
// frame shown and the UEN frame hidden, y goes 60, 920, 2280 and 2340, where the buttons are
// placed, and the height is 2340 + 400 + 600 = 3340. It must run again whenever a frame is shown
// or hidden.
void MFRMPassword::Acomodar() {
    int y = kSeparacion;
    if (MFRMEmpresa.visible()) {
        MFRMEmpresa.setGeometry(120, y, kAncho - 300, kAltoEmpresa);
        y += kAltoEmpresa + kSeparacion;
    }
    SFRMUsuario.setGeometry(120, y, kAncho - 300, kAltoUsuario);
    y += kAltoUsuario + kSeparacion;
    if (SFRMUen.visible()) {
        SFRMUen.setGeometry(120, y, kAncho - 300, kAltoUen);
        y += kAltoUen + kSeparacion;
    }
    y += kSeparacion;
    SCMDAceptar.setGeometry(kAncho / 2 - 1300, y, 1200, kAltoBotones);
    SCMDCancelar.setGeometry(kAncho / 2 + 100, y, 1200, kAltoBotones);
    setSize(kAncho, y + kAltoBotones + kMargenVentana);
}

}  // namespace login
