// The start-up and background windows on the test host: refusals, the login seam, the audit rows
// at entry and exit, the title panels, the status-bar dates and the end of the program.
#include "app/CausaInicio.h"
#include "app/MFRMFondo.h"
#include "app/MFRMPrimero.h"
#include "data/FuncionesAPIs.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/os/HostName.h"
#include "platform/ui/Edit.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Engines.h"
#include "tests/support/Scratch.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class Arranque : public ::testing::Test {
  protected:
    Arranque() : s_(host_), p_(s_) {
        carpeta_ = prueba::scratchFolder("arranque");
        // Both folders point into the scratch folder, so a run writes its log there and does not
        // meet the lock of a program running on the same machine.
        p_.carpetaPrograma = carpeta_;
        p_.carpetaInstancia = carpeta_;
        // The flag is read through `this` at the moment of the call, so a test can still turn
        // `auditoriaOk_` off after the fixture is built. A row is noted as its text with the user
        // in brackets, blanks included.
        p_.GrabarAuditoria = [this](app::Programa&, const app::FilaAuditoria& f) {
            auditoria_.push_back(f.informacion + " [" + f.usuario + "]");
            return auditoriaOk_;
        };
        // Wide enough to start although the refusal message also names 768 lines: 1024 x 600 goes
        // on while 1023 x 2000 is refused, so the width decides.
        host_.setScreen({1024, 600});
    }
    ~Arranque() override {
        // The window is destroyed before the folder its program worked in is removed. The error
        // code keeps a failed removal from throwing out of the destructor, which would end the
        // whole test run.
        primero_.reset();
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }

    // Runs the program to its end, as main() does.
    void arrancar() {
        primero_ = std::make_unique<app::MFRMPrimero>(p_);
        primero_->show();
    }
    // Use it only after a run that got as far as creating the background window; after a refused
    // screen `primero_->fondo()` is null.
    app::MFRMFondo& fondo() { return *primero_->fondo(); }

    // A login that accepts the user (or not) and says so in the log, as the login dialog does.
    void conLogin(bool acepta, const std::string& usuario = " JUAN ") {
        // The lambda runs long after this method has returned, so `acepta` and `usuario` are
        // captured by copy; a reference to the default name would dangle.
        p_.MostrarLogin = [this, acepta, usuario](app::Programa& p, app::MFRMFondo&) {
            modales_.push_back("MFRMPassword");
            p.logInicio.Abrir(p.carpetaPrograma, "PC1", app::kTituloAplicacion);
            p.logInicio.Escribir("Usuario Correcto - INI");
            // The default user has a blank at each end: the audit text shows it trimmed ("Ingreso
            // de JUAN al módulo") while the row's user keeps it as "[ JUAN ]".
            p.sesion.GLO_Usuario = usuario;
            p.sesion.GLO_Empresa = "Acopio Sur";
            // The callback returns nothing, so the verdict travels through the session.
            p.sesion.GLO_Respuesta = acepta;
            if (acepta) p.logInicio.Escribir("Lanza MENU PRINCIPAL...");
            p.logInicio.Cerrar();
        };
        // The captions are copied while the menu is up, because the forms are closed by the time
        // `arrancar` returns.
        p_.MostrarMenuPrincipal = [this](app::Programa&, app::MFRMFondo& f) {
            modales_.push_back("MFRMMenuPrincipal");
            panelesConMenu_ = {f.SSSPanelIzquierdo.caption(), f.SSSPanelCentro.caption(),
                               primero_->caption()};
        };
    }

    // The declaration order matters: members are built in this order and destroyed in reverse, and
    // `s_` takes the host while `p_` takes the session.
    ui::TestHost host_;
    data::Session s_;
    app::Programa p_;
    std::filesystem::path carpeta_;
    std::unique_ptr<app::MFRMPrimero> primero_;
    std::vector<std::string> auditoria_, modales_, panelesConMenu_;
    bool auditoriaOk_ = true;
};

// One pixel short in width with height to spare. The refusal comes before the background window is
// created, hence the null `fondo()`.
TEST_F(Arranque, ANarrowScreenEndsTheProgramAtOnce) {
    host_.setScreen({1023, 2000});
    host_.expectMessage(ui::MsgIcon::Critical, "La resolución de video debe ser por lo menos 1024 x 768.",
                        ui::MsgResult::OK, "Atención");
    arrancar();
    EXPECT_TRUE(s_.Finalizado);
    EXPECT_EQ(primero_->fondo(), nullptr);
    EXPECT_TRUE(host_.openForms().empty());
}

// The exit row is written only after the menu returns, and both rows carry the same user. The left
// panel shows the company the login put in the session, with a blank in front.
TEST_F(Arranque, AGoodLoginWritesEntryAndExitRowsAroundTheMenu) {
    conLogin(true);
    arrancar();
    EXPECT_TRUE(s_.Finalizado);
    EXPECT_EQ(s_.GLO_Subsistema, "Orvanel");
    EXPECT_EQ(modales_, (std::vector<std::string>{"MFRMPassword", "MFRMMenuPrincipal"}));
    EXPECT_EQ(auditoria_, (std::vector<std::string>{"Ingreso de JUAN al módulo Orvanel [ JUAN ]",
                                                    "Salida de JUAN del módulo Orvanel [ JUAN ]"}));
    EXPECT_EQ(panelesConMenu_, (std::vector<std::string>{" Acopio Sur", "Orvanel", "Orvanel"}));
    EXPECT_TRUE(host_.messages().empty());
    EXPECT_TRUE(host_.openForms().empty());
}

TEST_F(Arranque, AFailedLoginWritesTheInvalidAttemptAndEnds) {
    conLogin(false);
    arrancar();
    EXPECT_EQ(modales_, std::vector<std::string>{"MFRMPassword"});
    EXPECT_EQ(auditoria_, std::vector<std::string>{"Intento NO VALIDADO de ingreso al módulo Orvanel []"});
    EXPECT_TRUE(s_.Finalizado);
}

// An entry that cannot be audited is not allowed: the writer is called once and returns false, and
// neither the menu nor an exit row comes after it.
TEST_F(Arranque, AnEntryRowThatCannotBeWrittenEndsWithoutTheMenu) {
    conLogin(true);
    auditoriaOk_ = false;
    arrancar();
    EXPECT_EQ(modales_, std::vector<std::string>{"MFRMPassword"});
    EXPECT_EQ(auditoria_.size(), 1u);
    EXPECT_TRUE(s_.Finalizado);
}

// The test plays the first instance by taking the lock under the program's own name and folder,
// and holds it during the run.
TEST_F(Arranque, ASecondInstanceIsRefused) {
    auto primera = os::InstanceLock::acquire(app::kNombreEjecutable, carpeta_);
    ASSERT_TRUE(primera.adquirido());
    conLogin(true);
    host_.expectMessage(ui::MsgIcon::Critical,
                        "El sistema de Orvanel ya ha sido iniciado en una instancia previa.",
                        ui::MsgResult::OK, "Atención");
    arrancar();
    ASSERT_EQ(host_.messages().size(), 1u);
    EXPECT_TRUE(modales_.empty());
    EXPECT_TRUE(auditoria_.empty());
    EXPECT_TRUE(s_.Finalizado);
    // Unlike with the narrow screen, the background window exists here, but it was not loaded.
    EXPECT_FALSE(fondo().isLoaded());
}

// A lock that cannot be tried counts as a refusal, because going on would let two instances run
// unnoticed.
TEST_F(Arranque, AnInstanceCheckThatCannotBeMadeRefusesToStart) {
    p_.carpetaInstancia = carpeta_ / "no" / "existe";
    conLogin(true);
    host_.answer(ui::MsgResult::OK);
    arrancar();
    ASSERT_EQ(host_.messages().size(), 1u);
    // `rfind` from position 0 matches only at the start of the text. What follows the first
    // carriage return is left out of the comparison.
    EXPECT_EQ(host_.lastMessage()->text.rfind(
                  "No se puede verificar si el sistema de Orvanel ya ha sido iniciado.\r", 0),
              0u);
    EXPECT_EQ(host_.lastMessage()->title, "Atención");
    EXPECT_TRUE(modales_.empty());
    EXPECT_TRUE(s_.Finalizado);
}

// At 800 pixels a normal run would stop. With "?" the only box is the usage text, and the login
// and the menu still follow it.
TEST_F(Arranque, TheUsageHelpSkipsTheScreenCheck) {
    p_.argumentos = {"?"};
    host_.setScreen({800, 600});
    host_.expectMessage("", ui::MsgResult::OK, std::string(config::kTituloAyudaUso));
    conLogin(true);
    arrancar();
    ASSERT_EQ(host_.messages().size(), 1u);
    EXPECT_EQ(host_.messages()[0].box.text, config::TextoAyudaUso());
    EXPECT_EQ(modales_.size(), 2u);
}

// The switch is cut off the value: "-E7" reaches the login as company "7", so the arguments are
// read before the login is shown.
TEST_F(Arranque, TheCommandLineReachesTheLogin) {
    p_.argumentos = {"-E7"};
    std::string empresa;
    p_.MostrarLogin = [&](app::Programa& p, app::MFRMFondo&) { empresa = p.OpcionesEjecucion.Empresa; };
    arrancar();
    EXPECT_EQ(empresa, "7");
}

// Rows that give four values leave `causa` null, and the test then throws the plain
// `ErrorEjecucion` instead of `ErrorInicio`.
struct CasoError {
    const char* nombre;
    int numero;
    const char* texto;
    const char* titulo;
    const char* causa = nullptr;  // the start-up knew which file is wrong
};

// Makes each row of `kErrores` a test of its own, with a fresh host, session and program.
class ErrorEnElLogin : public Arranque, public ::testing::WithParamInterface<CasoError> {};

TEST_P(ErrorEnElLogin, ShowsItsMessageAndEnds) {
    const CasoError& c = GetParam();
    p_.MostrarLogin = [&](app::Programa&, app::MFRMFondo&) {
        if (c.causa) throw app::ErrorInicio(c.numero, "Falla de prueba", c.causa);
        throw config::ErrorEjecucion(c.numero, "Falla de prueba");
    };
    host_.expectMessage(ui::MsgIcon::Critical, c.texto, ui::MsgResult::OK, c.titulo);
    arrancar();
    ASSERT_EQ(host_.messages().size(), 1u);
    EXPECT_TRUE(s_.Finalizado);
    // The error comes before the entry row would be written, so there is no exit row either.
    EXPECT_TRUE(auditoria_.empty());
}

// Numbers 15, 19 and 21 have a fixed text that replaces the error's own. Another number, such as
// 5, gives the general line with "(5) Falla de prueba" under the title ERROR.
const CasoError kErrores[] = {
    {"IniNoEncontrado", 15, "Archivo .INI no encontrado", "Atención"},
    {"ParametroIni", 19, "Parámetro INI no encontrado", "Atención"},
    {"NombrePC", 21,
     "El nombre de esta PC es incorrecto o posee caracteres blancos o inválidos\rCambie el nombre de esta PC "
     "utilizando solo letras y/o números sin espacios",
     "Atención"},
    {"Otro", 5, "Se ha encontrado un error de inicialización\r(5) Falla de prueba", "ERROR"},
    // A known cause is one more line under the box's own text.
    {"OtroConCausa", 380,
     "Se ha encontrado un error de inicialización\r(380) Falla de prueba\r"
     "Base de inicio /d/CerealesIn.db: no existe.",
     "ERROR", "Base de inicio /d/CerealesIn.db: no existe."},
    {"IniConCausa", 15,
     "Archivo .INI no encontrado\rArchivo de configuración /p/Sistema.ini: permiso denegado.", "Atención",
     "Archivo de configuración /p/Sistema.ini: permiso denegado."},
};

INSTANTIATE_TEST_SUITE_P(Errores, ErrorEnElLogin, ::testing::ValuesIn(kErrores),
                         [](const ::testing::TestParamInfo<CasoError>& i) {
                             // GoogleTest builds the test's name from this, so each `nombre` must
                             // be unique and hold only letters, digits or underscores.
                             return std::string(i.param.nombre);
                         });

// `MostrarLogin` is left unset, so the background window itself is shown as the modal form and the
// run lasts until the hook closes it.
TEST_F(Arranque, WithoutALoginTheWindowStaysUntilClosed) {
    prueba::FreshDatabase base(db::Engine::SQLite);
    s_.Graba_conexion = base.open();
    host_.onModal("MFRMFondo", [&](ui::Form& f) {
        auto& fondo = static_cast<app::MFRMFondo&>(f);
        EXPECT_TRUE(fondo.isVisible());
        EXPECT_EQ(fondo.SSSPanelCentro.caption(), "Orvanel");
        EXPECT_EQ(fondo.sb.panelCount(), 8);
        EXPECT_EQ(fondo.sb.panelText(app::panel::Mayusculas), "MAYÚS");
        // Panel 3 takes what the others leave, less 200.
        int otros = 0;
        // Panels are numbered from 1, so the loop includes 8.
        for (int n = 1; n <= 8; ++n)
            if (n != app::panel::Mensajes) otros += fondo.sb.panel(n).width;
        EXPECT_EQ(fondo.sb.panel(app::panel::Mensajes).width, fondo.width() - otros - 200);
        // The division comes first and drops the remainder: a width of 1001 gives 2 * 333 = 666,
        // where 2 * 1001 / 3 would give 667.
        EXPECT_EQ(fondo.SSSPanelDerecho.geometry().left, 2 * (fondo.width() / 3));
        f.userClose();
    });
    arrancar();
    EXPECT_TRUE(s_.Finalizado);
    EXPECT_FALSE(s_.Graba_conexion);  // CerrarAplicacion closed the connections
    EXPECT_TRUE(host_.openForms().empty());
}

// The dates go round by code, not in the order inserted: 0, 1, 5 and back to 0. Codes 0 and 1 show
// the session's dates in place of the table's 2000-01-01, while 5 shows the table's own. Trailing
// blanks of the description are cut.
TEST_F(Arranque, TheStatusBarShowsTheSessionDatesInTurn) {
    auto base = std::make_unique<prueba::FreshDatabase>(db::Engine::SQLite);
    base->open()->executeScript(
        "CREATE TABLE FECHAS (FEH_CODIGO SMALLINT, FEH_DESCRIPCION VARCHAR(30), FEH_FECHA DATE);"
        "INSERT INTO FECHAS VALUES (1, 'Fecha Caja', '2000-01-01');"
        "INSERT INTO FECHAS VALUES (0, 'Fecha General  ', '2000-01-01');"
        "INSERT INTO FECHAS VALUES (5, 'Cierre', '2024-06-30')");
    s_.GLO_FechaResto = db::DateTime::date(2024, 3, 5);
    s_.GLO_FechaCaja = db::DateTime::date(2024, 3, 4);
    std::vector<std::string> vistos;
    host_.onModal("MFRMFondo", [&](ui::Form& f) {
        auto& fondo = static_cast<app::MFRMFondo&>(f);
        host_.advance(3600);
        EXPECT_EQ(fondo.sb.panelText(1), "");  // not connected yet
        // Connecting only after the first interval shows that the timer copes with having no
        // connection and picks up the dates once there is one.
        s_.conexion = base->open();
        for (int i = 0; i < 4; ++i) {
            host_.advance(3600);
            vistos.push_back(fondo.sb.panelText(1));
        }
        f.userClose();
    });
    arrancar();
    EXPECT_EQ(vistos, (std::vector<std::string>{"Fecha General: 05/03/2024", "Fecha Caja: 04/03/2024",
                                                "Cierre: 30/06/2024", "Fecha General: 05/03/2024"}));
}

TEST_F(Arranque, ShadingAndProductColours) {
    conLogin(true);
    // Assigned after `conLogin`, which fills the same callback; in the other order these checks
    // would be overwritten and would not run.
    p_.MostrarMenuPrincipal = [](app::Programa&, app::MFRMFondo& f) {
        f.ColorearPorProducto("T");
        EXPECT_EQ(f.SSSPanelCentro.backColor(), ui::rgb(52, 155, 9));
        // An unknown product leaves the colour of the last known one.
        f.ColorearPorProducto("X");
        EXPECT_EQ(f.SSSPanelCentro.backColor(), ui::rgb(52, 155, 9));
        f.SombrearForm();
        EXPECT_EQ(f.SSSPanelIzquierdo.backColor(), ui::rgb(145, 36, 39));
        EXPECT_EQ(f.SSSPanelIzquierdo.foreColor(), ui::colors::White);
        ASSERT_EQ(f.bandasSombreado().size(), 255u);
        // Each band is its index darker than the panel's 145, 36, 39, and no component goes below
        // 0. Band 1 is 144, 35, 38; band 40 is 105 with the other two stopped at 0.
        EXPECT_EQ(f.bandasSombreado()[1], ui::rgb(144, 35, 38));
        EXPECT_EQ(f.bandasSombreado()[40], ui::rgb(105, 0, 0));
    };
    arrancar();
}

// The letter is compared with its case: "c", an unknown letter and an empty product all give the G
// icon. The last "C" shows that the fallback does not stick.
TEST_F(Arranque, TheStartupWindowsIconFollowsTheProduct) {
    app::MFRMPrimero primero(p_);
    EXPECT_EQ(primero.icon(), "");
    const std::pair<const char*, const char*> casos[] = {
        {"C", "images/icono_C"}, {"T", "images/icono_T"}, {"G", "images/icono_G"}, {"X", "images/icono_G"},
        {"", "images/icono_G"},  {"c", "images/icono_G"}, {"C", "images/icono_C"},
    };
    for (const auto& [producto, icono] : casos) {
        primero.MostrarIconoProducto(producto);
        EXPECT_EQ(primero.icon(), icono) << "product \"" << producto << "\"";
    }
    EXPECT_EQ(primero.pctT.picture(), "images/icono_T");
    // The picture boxes only hold the icons for the window to take, so they stay hidden.
    EXPECT_FALSE(primero.pctT.visible());
}

// The company's product gives the start-up window (the task bar's entry) its product icon, the
// picture of pctC, pctT or pctG; another letter leaves the last one.
TEST_F(Arranque, TheProductGivesTheStartupWindowItsIcon) {
    conLogin(true);
    std::vector<std::string> iconos;
    p_.MostrarMenuPrincipal = [&](app::Programa&, app::MFRMFondo& f) {
        for (const char* producto : {"C", "T", "G", "X"}) {
            f.ColorearPorProducto(producto);
            iconos.push_back(primero_->icon());
        }
    };
    arrancar();
    EXPECT_EQ(iconos, (std::vector<std::string>{"images/icono_C", "images/icono_T", "images/icono_G",
                                                "images/icono_G"}));
    EXPECT_EQ(primero_->pctT.picture(), "images/icono_T");
}

// The earlier log is longer than its first replacement line, so leftovers would show if the file
// were not emptied on opening.
TEST_F(Arranque, TheStartupLogIsRewrittenWithCrLfLines) {
    conLogin(true);
    const auto ruta = app::LogInicio::Ruta(carpeta_, "PC1", "Orvanel");
    EXPECT_EQ(ruta, carpeta_ / "logs" / "InicioModulo_PC1!Orvanel.log");
    std::filesystem::create_directories(ruta.parent_path());
    os::writeTextFileCrLf(ruta, "una corrida anterior\nmuy larga\n", os::CodePage::Utf8);
    arrancar();
    std::error_code ec;
    auto texto = os::readFileBytes(ruta, ec);
    ASSERT_TRUE(texto) << ec.message();
    EXPECT_EQ(*texto, "INICIO DEL MODULO\r\nUsuario Correcto - INI\r\nLanza MENU PRINCIPAL...\r\n");

    app::LogInicio log;
    log.Abrir(carpeta_, "PC1", "Orvanel");
    log.Escribir("   Abrir base CerealesIn");
    // Each line is in the file at once: a start-up that crashes leaves the log of how far it got.
    EXPECT_EQ(*os::readFileBytes(ruta, ec), "INICIO DEL MODULO\r\n   Abrir base CerealesIn\r\n");
    log.Cierre();
    EXPECT_FALSE(log.abierto());
    EXPECT_EQ(*os::readFileBytes(ruta, ec),
              "INICIO DEL MODULO\r\n   Abrir base CerealesIn\r\nCIERRE DEL MODULO\r\n");
}

// The setup callback runs before the screen check: `conectado` becomes true although the 800-pixel
// screen ends the program, and a refused start still returns 0.
TEST(Ejecutar, RunsTheStartupOnTheHostAndReturnsTheExitCode) {
    ui::TestHost host;
    host.setScreen({800, 600});
    host.expectMessage("La resolución de video debe ser por lo menos 1024 x 768.", ui::MsgResult::OK,
                       "Atención");
    const char* argv[] = {"orvanel", "-Ex"};
    std::string empresa;
    bool conectado = false;
    int codigo = app::Ejecutar(host, 2, argv, [&](app::Programa& p) {
        conectado = true;
        EXPECT_FALSE(p.sesion.TelefonoSoporte.empty());
        // The machine's name is not known here, so the check is that normalising it once more
        // changes nothing.
        EXPECT_EQ(p.sesion.GLO_NombrePC, os::normalizarNombrePC(p.sesion.GLO_NombrePC));
        p.MostrarLogin = [&](app::Programa&, app::MFRMFondo&) { empresa = "llegó al login"; };
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_TRUE(conectado);
    EXPECT_EQ(empresa, "");  // the narrow screen ended it before the background window
    EXPECT_TRUE(host.openForms().empty());
}

// What the start-up says about a database file before the engine is asked.
TEST(ProblemaBaseSqlite, NamesWhatIsWrongWithTheFile) {
    const std::filesystem::path dir = prueba::scratchFolder("problema-base");
    const auto sana = db::ConnectionString::sqlite((dir / "sana.db").string());
    db::createDatabase(sana);
    // SQLite can leave a new database at 0 bytes until something is stored; the table makes sure
    // there is a header to recognise.
    db::open(sana)->execute("CREATE TABLE T (A INTEGER)");
    prueba::writeFile(dir / "vacia.db", "");
    // Ten bytes that agree with the start of the 16-byte SQLite header, so a file too short to
    // hold it must be refused even though what is there matches.
    prueba::writeFile(dir / "corta.db", "SQLite for");
    prueba::writeFile(dir / "texto.db", "[PATHS]\r\ndatos=/x\r\n");
    std::filesystem::create_directories(dir / "carpeta.db");
    const std::pair<const char*, const char*> casos[] = {
        {"sana.db", ""},
        {"falta.db", "no existe"},
        {"vacia.db", "está vacía (0 bytes)"},
        {"corta.db", "no es una base de datos (archivo dañado o de otro tipo)"},
        {"texto.db", "no es una base de datos (archivo dañado o de otro tipo)"},
        {"carpeta.db", "es una carpeta, no un archivo"},
    };
    // An empty text means that nothing is wrong with the file.
    for (const auto& [archivo, problema] : casos)
        EXPECT_EQ(app::ProblemaBaseSqlite(dir / archivo), problema) << archivo;
    EXPECT_EQ(app::Causa("Base de inicio", dir / "falta.db", "no existe"),
              "Base de inicio " + (dir / "falta.db").string() + ": no existe.");
}

// ---- the routines every window uses

TEST(ConvertirEnterEnTab, EnterMovesOnAndNeverReachesTheField) {
    ui::TestHost host;
    ui::Form f(host, "MFRMPrueba");
    auto& uno = f.add<ui::TextBox>("FTXTUno");
    auto& dos = f.add<ui::TextBox>("FTXTDos");
    // With the preview on, the form's handler sees a key before the focused box does, which is
    // what lets it swallow Enter.
    f.setKeyPreview(true);
    std::vector<int> llegaron;
    f.onKeyPress = [&](int& k) {
        data::ConvertirEnterEnTab(f, k);
        // Recorded after the conversion, which changes the key through the reference; an ordinary
        // "a" must come out unchanged.
        llegaron.push_back(k);
    };
    f.show();
    ASSERT_TRUE(uno.hasFocus());
    f.pressKey(ui::keys::Return);
    EXPECT_TRUE(dos.hasFocus());
    EXPECT_EQ(uno.text(), "");
    f.typeText("a");
    EXPECT_EQ(dos.text(), "a");
    EXPECT_EQ(llegaron.back(), 'a');
}

// Zero gets no special treatment: 0 against 0 is the same UEN and 5 against 0 is another.
TEST(SimulaOtraUen, TrueOnlyForAnotherUen) {
    ui::TestHost host;
    data::Session s(host);
    const struct {
        std::int16_t propia, proceso;
        bool otra;
    } casos[] = {{1, 1, false}, {1, 2, true}, {0, 0, false}, {5, 0, true}};
    for (const auto& c : casos) {
        s.GLO_CodigoUEN = c.propia;
        s.GLO_UenProceso = c.proceso;
        EXPECT_EQ(data::SimulaOtraUen(s), c.otra) << c.propia << "/" << c.proceso;
    }
}

}  // namespace
