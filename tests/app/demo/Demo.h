// The demo company as its tests use it: the supervisor's login on it, and the `Demo` fixture that makes
// it in a scratch folder on the engine the run names and logs in. A test of a new demo area includes
// this header in its own Demo<Area>Test.cpp (built into test_app_demo, tests/app/demo/CMakeLists.txt):
//
//     TEST_F(Demo, ANewThingIsSavedOnTheDemo) {
//         enSesion([&](ui::TestHost& host, data::Session& s) { ... });
//     }
//
// A test that keeps a session of its own logs in with pruebademo::IngresarDemo.
#pragma once

#include "app/Programa.h"
#include "app/demo/EmpresaDemo.h"
#include "platform/db/Connection.h"
#include "platform/ui/TestHost.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pruebademo {

// The supervisor logged in on the demo through the login dialog with `clave` (the dialog's settings
// file in `carpeta`), the treasury parameters loaded as the main menu does at its start. A refused
// login is a fatal failure: call it inside ASSERT_NO_FATAL_FAILURE, or check HasFatalFailure() after.
void IngresarDemo(app::Programa& p, const std::filesystem::path& carpeta, const std::string& clave);

// The session's connections closed, before the demo's files go.
void CerrarConexiones(data::Session& s);

// The engine the run names for the demo: PostgreSQL under ORV_TEST_DEMO_ENGINE=postgresql (a demo
// binary's second registration, tests/app/demo/CMakeLists.txt), else SQLite.
db::Engine MotorDemo();
// For a case on PostgreSQL, once it knows the server is there: a database of its own on the tests'
// server (ORV_PG_CONNINFO), named to the demo tool through its environment variable, one a killed run
// left under that name dropped first.
db::ConnectionString NombrarBaseServidor();
// That database dropped, with whatever sessions are still on it.
void BorrarBaseServidor(const db::ConnectionString& base);

// A test that keeps a session of its own on the demo: the demo made in a scratch folder of its own
// (named after `carpeta`), on the engine the run names, and the supervisor logged in by
// `crearEIngresar`, which the test's SetUp calls once it has registered the areas it opens; at the end
// the connections are closed, the folder removed and the server's database dropped.
class SesionDemo : public ::testing::Test {
  protected:
    explicit SesionDemo(const char* carpeta);
    ~SesionDemo() override;
    // A refused demo or login is a fatal failure, and on PostgreSQL without its server the case skips:
    //     ASSERT_NO_FATAL_FAILURE(crearEIngresar());
    //     if (IsSkipped()) return;
    void crearEIngresar();

    std::filesystem::path carpeta_;
    ui::TestHost host_;
    data::Session s_;
    app::Programa p_;
    std::optional<db::ConnectionString> servidor_;  // PostgreSQL: the demo's database on the server
};

}  // namespace pruebademo

// The demo's tests run once per engine: the test binary is registered twice, the second time with
// ORV_TEST_DEMO_ENGINE=postgresql (tests/app/demo/CMakeLists.txt, its cases named ".../PostgreSQL").
// There every demo goes to a database of its own on the tests' PostgreSQL server, named to the demo
// tool through its environment variable, and dropped after the test; without the server the cases
// skip as every PostgreSQL case does.
class Demo : public ::testing::Test {
  protected:
    Demo();
    ~Demo() override;
    void SetUp() override;
    void TearDown() override;
    void borrarBaseServidor() const;
    // The company database the start-up row names: the demo's file, or its database on the server.
    std::string baseEmpresaEsperada() const;
    std::filesystem::path demo() const { return carpeta_ / "datos" / "orvanel" / "demo"; }
    // The demo's company database, where its start-up database names it.
    db::ConnectionString csEmpresa() const;
    std::unique_ptr<db::Connection> abrirEmpresa() const { return db::open(csEmpresa()); }
    std::string claveGuardada() const;
    // The supervisor logged in on the demo, the parameters loaded as the main menu does.
    void ingresar(app::Programa& p, const std::string& clave);
    // The demo created, the forms registered and the supervisor logged in; `prueba` runs on that
    // session, and an unexpected box fails the test with its text.
    void enSesion(const std::function<void(ui::TestHost&, data::Session&)>& prueba);
    // The rows `guardar` added to `tablas` on a demo of its own copied from the model, each as
    // prueba::FilasNuevas writes it (the audit's moment as set, not before today); the demo is gone
    // after, so that the next call starts from the same rows. Two saves meant to write alike, each
    // through one call, give the same rows.
    std::vector<std::string> filasNuevas(const std::vector<std::string>& tablas,
                                         const std::function<void(ui::TestHost&, data::Session&)>& guardar);
    // The same with every row of `tablas` after the save (a deletion's rows gone included), each as
    // prueba::FilasDeTablas writes it.
    std::vector<std::string> filasDespues(const std::vector<std::string>& tablas,
                                          const std::function<void(ui::TestHost&, data::Session&)>& guardar);
    std::filesystem::path carpeta_;
    std::optional<db::ConnectionString> servidor_;  // PostgreSQL: the demo's database on the server
};
