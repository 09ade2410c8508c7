#pragma once
// A new demo company for a test, copied from one made once per run. Making the demo runs the whole
// schema and the demo's rows (seconds, far more under the sanitizers), and most tests only need a demo
// of their own to log into: the first process of a run that asks makes the model, beside the template
// databases, and each test copies it. On a PostgreSQL server (the environment's demo server, as
// demo::CrearDemo reads it) the model's company database is a template database of that server, and
// the test's database is made from it with CREATE DATABASE ... TEMPLATE. The tests of the demo's own
// creation keep calling demo::CrearDemo.
#include "app/demo/EmpresaDemo.h"
#include "database/startup/StartupDatabase.h"
#include "platform/db/Connection.h"
#include "tests/support/Empresa.h"
#include "tests/support/Engines.h"
#include "tests/support/Scratch.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace prueba {

namespace demo_copiada {

// The demo's rows are the program's code: another build of the test program, another model. They are
// also the day's: the demo dates its documents, its system dates and what it audits from the day it is
// made, and the tests read them as today's, so a run that goes past midnight makes the new day's model.
inline std::string NombreModelo() {
    struct stat programa {};
    ::stat("/proc/self/exe", &programa);
    return "demo_" + Esquema().huella() + "_" + std::to_string(programa.st_size) + "_" +
           std::to_string(programa.st_mtim.tv_sec) + "_" + db::DateTime::now().yyyymmdd();
}

inline db::ConnectionString Administracion(db::ConnectionString servidor) {
    servidor.set("dbname", "postgres");
    return servidor;
}

}  // namespace demo_copiada

// The demo in `carpetaDemo` with the program folder `carpetaPrograma`, as demo::CrearDemo(carpetaDemo,
// carpetaPrograma) leaves a new one: on the environment's server (its database, named there, must not
// exist yet) or as an SQLite file; `clave` is its supervisor's password and `creada` is true. The copy's
// shared folder is its own. `modelos` is where the models are kept (another build tree's folder, for a
// test of two trees sharing a server).
inline demo::ResultadoDemo DemoCopiada(const std::filesystem::path& carpetaDemo,
                                       const std::filesystem::path& carpetaPrograma,
                                       const std::filesystem::path& modelos = scratchRoot() / "templates") {
    namespace fs = std::filesystem;
    const std::optional<db::ConnectionString> servidor = demo::ServidorDemoDelEntorno();
    std::string nombre = demo_copiada::NombreModelo();
    std::string plantilla;
    if (servidor) {
        // The tests' server lives as long as the run: a model made on an earlier run's server is not on
        // this one, so the model is this server's.
        const std::string id = db::open(demo_copiada::Administracion(*servidor))
                                   ->scalar("SELECT system_identifier::text FROM pg_control_system()")
                                   .toText();
        nombre += "_pg" + id;
        // The template is the model folder's own: the folder keeps its password, and another build
        // tree (or ORV_TEST_TMP) that makes its model of the same program on the same server must not
        // replace this one's template with a demo of another password.
        plantilla = "orv_tpl_demo_" + std::to_string(std::hash<std::string>{}(
                                          nombre + "|" + fs::weakly_canonical(modelos / nombre).string()));
    }
    const fs::path modelo = templateFolder(modelos, nombre, [&](const fs::path& dir) {
        std::optional<db::ConnectionString> enServidor = servidor;
        if (servidor) {
            enServidor->set("dbname", plantilla);
            db::open(demo_copiada::Administracion(*servidor))
                ->execute("DROP DATABASE IF EXISTS " + plantilla + " WITH (FORCE)");  // a dead builder's
        }
        const demo::ResultadoDemo r = demo::CrearDemo(dir / "demo", dir, enServidor);
        writeFile(dir / "clave", r.clave);
        // No session may enter a template while it is copied.
        if (servidor)
            db::open(demo_copiada::Administracion(*servidor))
                ->execute("ALTER DATABASE " + plantilla + " WITH ALLOW_CONNECTIONS false");
    });
    if (servidor)
        db::open(demo_copiada::Administracion(*servidor))
            ->execute("CREATE DATABASE " + servidor->value("dbname") + " TEMPLATE " + plantilla);
    fs::create_directories(carpetaDemo.parent_path());
    fs::copy(modelo / "demo", carpetaDemo, fs::copy_options::recursive);
    // Finds the company in place (on a server, in the test's own database): writes this folder's
    // Sistema.ini, shared folders and, on a server, the start-up row naming the test's database.
    demo::ResultadoDemo r = demo::CrearDemo(carpetaDemo, carpetaPrograma, servidor);
    r.clave = readFile(modelo / "clave");
    r.creada = true;
    r.delServidor = false;
    const std::string compartida = demo::CarpetaCompartida(carpetaDemo).string();
    db::open(database::StartupDatabase(carpetaDemo / demo::kArchivoBaseInicio)
                 .companies()
                 .at(0)
                 .connectionString(carpetaDemo))
        ->execute("UPDATE PARAMETROSGRALES SET PAR_DIRECTORIO = ?, PAR_DIRECTORIOCOT = ?",
                  {db::Value(compartida), db::Value(compartida + "\\COT")});
    return r;
}

// The demo in `carpeta`/demo with the program folder `carpeta`.
inline demo::ResultadoDemo DemoCopiada(const std::filesystem::path& carpeta) {
    return DemoCopiada(carpeta / "demo", carpeta);
}

}  // namespace prueba
