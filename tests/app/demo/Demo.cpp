/*
 * Makes a demo company in a scratch folder, or in a database of its own on a PostgreSQL server,
 * logs the supervisor in through the real dialog and hands the session to a test. The engine is
 * chosen by an environment variable, and a second variable tells the demo tool which server
 * database to use, so it must be set before the demo is copied and cleared afterwards. SesionDemo
 * keeps one session open for the whole test, while Demo opens one for each enSesion call. In both,
 * connections close before the database is dropped and the files are removed.
 */
#include "tests/app/demo/Demo.h"

#include "accounts/Registro.h"
#include "app/login/MFRMPassword.h"
#include "app/security/Registro.h"
#include "database/startup/StartupDatabase.h"
#include "lookups/Registro.h"
#include "tests/app/demo/DemoCopiada.h"
#include "tests/support/Engines.h"
#include "tests/support/FilasEscritas.h"
#include "tests/support/Scratch.h"
#include "treasury/library/Parametros.h"
#include "vouchers/Registro.h"

#include <cstdlib>

namespace pruebademo {

void IngresarDemo(app::Programa& p, const std::filesystem::path& carpeta, const std::string& clave) {
    {
        // The inner block destroys the dialog before the rest of the start goes on. A refused
        // login returns from the function at the ASSERT, so the parameters are not loaded without
        // a session.
        login::MFRMPassword dialogo(p, nullptr, carpeta / "settings.ini");
        dialogo.PrimeraActivacion = true;
        dialogo.show();
        dialogo.FTXTUsuario.setText(demo::kUsuarioDemo);
        dialogo.FTXTPassword.setText(clave);
        dialogo.clickControl(dialogo.SCMDAceptar);
        ASSERT_FALSE(dialogo.isVisible()) << "the demo login failed";
        dialogo.unload();
    }
    p.logInicio.Cerrar();
    treasury::IECargarParametros(p.sesion);  // as the main menu does at its start
}

// Also called when no login took place; resetting an empty connection does nothing.
void CerrarConexiones(data::Session& s) {
    s.conexion.reset();
    s.Graba_conexion.reset();
    s.GLO_ConexionADO.reset();
}

db::Engine MotorDemo() {
    const char* motor = std::getenv("ORV_TEST_DEMO_ENGINE");
    // The pointer is tested first because a std::string cannot be built from null. The match is
    // exact, so an unset variable or any other spelling means SQLite.
    return motor && std::string(motor) == "postgresql" ? db::Engine::PostgreSQL : db::Engine::SQLite;
}

db::ConnectionString NombrarBaseServidor() {
    // ORV_PG_CONNINFO must be set: getenv returns null otherwise. Callers make sure of it by
    // skipping first when the engine is not available.
    const std::string conninfo =
        std::string(std::getenv("ORV_PG_CONNINFO")) + " dbname=" + prueba::uniqueName("orv_demo_");
    ::setenv(demo::kVariableServidor, conninfo.c_str(), 1);
    // Read back through the tool's own function, so the test later drops the very database the
    // tool was told to use. The variable has just been set, which the dereference relies on.
    const db::ConnectionString base = *demo::ServidorDemoDelEntorno();
    BorrarBaseServidor(base);
    return base;
}

void BorrarBaseServidor(const db::ConnectionString& base) {
    db::ConnectionString administracion = base;
    // PostgreSQL refuses to drop the database a session is connected to, so the command goes
    // through another one. IF EXISTS makes repeated drops harmless. The name is written unquoted,
    // so it has to be a plain lower-case identifier.
    administracion.set("dbname", "postgres");
    db::open(administracion)->execute("DROP DATABASE IF EXISTS " + base.value("dbname") + " WITH (FORCE)");
}

// Members are built in the order the class declares them: the host before the session that refers
// to it, and the session before the program.
SesionDemo::SesionDemo(const char* carpeta) : carpeta_(prueba::scratchFolder(carpeta)), s_(host_), p_(s_) {
    std::filesystem::create_directories(carpeta_ / "bin");
}

SesionDemo::~SesionDemo() {
    CerrarConexiones(s_);
    ::unsetenv(demo::kVariableServidor);
    if (servidor_) BorrarBaseServidor(*servidor_);
    std::error_code ec;
    // The error_code form does not throw, which matters in a destructor, where an exception would
    // end the process.
    std::filesystem::remove_all(carpeta_, ec);
}

void SesionDemo::crearEIngresar() {
    ::unsetenv(demo::kVariableServidor);
    if (MotorDemo() == db::Engine::PostgreSQL) {
        // The skip returns from this function only, so the caller has to ask IsSkipped() itself.
        ORV_SKIP_WITHOUT_ENGINE(db::Engine::PostgreSQL);
        servidor_ = NombrarBaseServidor();
    }
    const demo::ResultadoDemo r =
        prueba::DemoCopiada(carpeta_ / "datos" / "orvanel" / "demo", carpeta_ / "bin");
    ASSERT_TRUE(r.creada);
    s_.GLO_Subsistema = "Orvanel";
    p_.carpetaPrograma = carpeta_ / "bin";
    p_.carpetaInstancia = carpeta_ / "bin";
    // A fatal failure inside IngresarDemo returns only from there; without this wrapper the next
    // line would use a connection that may not exist.
    ASSERT_NO_FATAL_FAILURE(IngresarDemo(p_, carpeta_, r.clave));
    // Keeps a PostgreSQL run from passing unnoticed on SQLite.
    ASSERT_EQ(s_.conexion->engine(), MotorDemo()) << "the session is not on the engine the run names";
}

}  // namespace pruebademo

Demo::Demo() {
    carpeta_ = prueba::scratchFolder("demo");
    std::filesystem::create_directories(carpeta_ / "bin");
}

Demo::~Demo() {
    std::error_code ec;
    std::filesystem::remove_all(carpeta_, ec);
}

void Demo::SetUp() {
    ::unsetenv(demo::kVariableServidor);
    if (pruebademo::MotorDemo() == db::Engine::SQLite) return;
    ORV_SKIP_WITHOUT_ENGINE(db::Engine::PostgreSQL);
    servidor_ = pruebademo::NombrarBaseServidor();
}

void Demo::TearDown() {
    ::unsetenv(demo::kVariableServidor);
    // Empty on SQLite and after a skip, so there is nothing to drop then.
    if (servidor_) borrarBaseServidor();
}

void Demo::borrarBaseServidor() const {
    pruebademo::BorrarBaseServidor(*servidor_);
}

std::string Demo::baseEmpresaEsperada() const {
    return servidor_ ? servidor_->value("dbname") : std::string(demo::kArchivoEmpresa);
}

db::ConnectionString Demo::csEmpresa() const {
    return database::StartupDatabase(demo() / demo::kArchivoBaseInicio)
        .companies()
        .at(0)
        .connectionString(demo());
}

std::string Demo::claveGuardada() const {
    // Reads the stored value over a connection of its own, which closes on return, so no login is
    // needed.
    auto c = abrirEmpresa();
    return c->scalar("SELECT USU_CONTRASENIA FROM SEG_USUARIOS WHERE USU_USUARIO = 'SUPERVISOR'").toText();
}

void Demo::ingresar(app::Programa& p, const std::string& clave) {
    pruebademo::IngresarDemo(p, carpeta_, clave);
}

void Demo::enSesion(const std::function<void(ui::TestHost&, data::Session&)>& prueba) {
    demo::ResultadoDemo r = prueba::DemoCopiada(demo(), carpeta_ / "bin");
    ASSERT_TRUE(r.creada);
    // The forms are registered before the login, so that they can be opened by the time the test's
    // function runs.
    permisos::RegistrarFormularios();
    accounts::RegistrarFormularios();
    vouchers::RegistrarFormularios();
    lookups::RegistrarFormularios();
    ui::TestHost host;
    data::Session s(host);
    s.GLO_Subsistema = "Orvanel";
    app::Programa p(s);
    p.carpetaPrograma = carpeta_ / "bin";
    p.carpetaInstancia = carpeta_ / "bin";
    try {
        ingresar(p, r.clave);
        if (!HasFatalFailure() && s.conexion) {
            EXPECT_EQ(s.conexion->engine(), pruebademo::MotorDemo()) << "not on the engine the run names";
        }
        if (!HasFatalFailure()) prueba(host, s);
    } catch (const ui::TestHostFailure& f) {
        ADD_FAILURE() << f.message;
    }
    pruebademo::CerrarConexiones(s);
}

std::vector<std::string> Demo::filasNuevas(
    const std::vector<std::string>& tablas,
    const std::function<void(ui::TestHost&, data::Session&)>& guardar) {
    // Taken before the save, so a moment written during it cannot be earlier.
    const db::DateTime hoy = db::DateTime::now();
    std::vector<prueba::ConsultaNombrada> consultas;
    for (const std::string& t : tablas) consultas.push_back({t, "SELECT * FROM " + t});
    std::vector<std::string> nuevas;
    enSesion([&](ui::TestHost& host, data::Session& s) {
        const std::vector<prueba::FilaLeida> antes = prueba::LeerFilas(*s.conexion, consultas);
        guardar(host, s);
        nuevas = prueba::FilasNuevas(antes, prueba::LeerFilas(*s.conexion, consultas), {}, hoy);
    });
    // servidor_ and the variable stay set, so a further call creates its demo under the same name.
    // TearDown drops it again without harm.
    if (servidor_) borrarBaseServidor();
    std::filesystem::remove_all(demo());
    return nuevas;
}

std::vector<std::string> Demo::filasDespues(
    const std::vector<std::string>& tablas,
    const std::function<void(ui::TestHost&, data::Session&)>& guardar) {
    std::vector<std::string> filas;
    enSesion([&](ui::TestHost& host, data::Session& s) {
        guardar(host, s);
        // Read inside the callback, because enSesion closes the connection before it returns.
        filas = prueba::FilasDeTablas(*s.conexion, tablas);
    });
    if (servidor_) borrarBaseServidor();
    std::filesystem::remove_all(demo());
    return filas;
}
