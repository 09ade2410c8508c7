#pragma once
// A fresh company database per test, on each engine, and the stations that work on it.
//
//   class Bloqueos : public prueba::EmpresaTest {};
//   ORV_ON_BOTH_ENGINES(Bloqueos);
//   TEST_P(Bloqueos, X) {
//       prueba::uen(*admin, 1, "CASA CENTRAL");              // seed rows: tests/support/Filas.h
//       auto ana = estacion("ANA", "PC-ANA");
//       ...
//   }
//
// The database holds the whole schema of database/schema. It is a copy of a template built once
// for all the test processes of a run (see FreshDatabase), so a fresh database costs a file copy
// on SQLite and a CREATE DATABASE ... TEMPLATE on PostgreSQL. A suite that needs less (because it
// makes a stand-in of a table itself) overrides esquema().
#include "platform/db/Schema.h"
#include "tests/support/Engines.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/Estacion.h"
#include "tests/support/Filas.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace prueba {

// Which schema files a company database gets: all of them, or all but the named areas (the area
// of "060_menu.sql" is "menu").
class Esquema {
  public:
    Esquema() = default;
    static Esquema Sin(std::vector<std::string> areas);

    // The files, in number order; throws on an area that has no file.
    std::vector<db::SchemaFile> archivos() const;
    // Sixteen hexadecimal digits that tell the files' names and texts apart: the name of what is
    // made from them once per run (a template database, a template folder).
    std::string huella() const;

  private:
    std::vector<std::string> sin_;
};

// A fresh company database of its own for one test.
class BaseEmpresa : public FreshDatabase {
  public:
    explicit BaseEmpresa(db::Engine engine, const Esquema& esquema = {});
};

// On each engine: `base`, a fresh company database; `admin`, a connection to it outside any
// station (to write what the test starts from and read what it left); stations on it. The database
// goes with the fixture, after the suite's own members (its stations and sessions).
class EmpresaTest : public EngineTest {
  protected:
    void SetUp() override;
    // The schema of this suite's databases.
    virtual Esquema esquema() const { return {}; }

    // The company's connection data, with the time an SQLite station waits for another's save.
    db::ConnectionString cs(const std::string& busyTimeoutMs = "5000") const;
    std::unique_ptr<Estacion> estacion(const std::string& usuario, const std::string& maquina,
                                       const std::string& busyTimeoutMs = "5000") const;
    int contar(const std::string& sql, const db::Params& p = {}) { return admin->scalar(sql, p).toInt32(); }

    // PostgreSQL: waits (up to 10 s) until a connection to the test's database waits for a lock, the
    // other station of a race held by this one's open save; a failure of the test when none does.
    void esperarEstacionBloqueada();
    // The other station of a race, started on a thread of its own from inside this one's open save: on
    // PostgreSQL the caller goes on once that station waits for a lock; SQLite's writes take turns, so
    // there the other only gets a moment to start.
    void otraEstacionDentro(std::optional<EstacionEnHilo>& estacion, std::function<void()> trabajo);
    // The other station of a race (LUIS at PC-LUIS) working in `s`'s area: its subsystem, UEN, the
    // UEN of the process and the date of the rest, with the company's parameter row.
    std::unique_ptr<Estacion> otraEstacionComo(const data::Session& s);
    // Two stations at one step of a save: `esta`, this station's save on `s`, runs with `s`'s
    // catalogue stepping at procedure `paso`; the first time that procedure returns, inside the open
    // save, `otra` (the other station's save) starts on a thread of its own (otraEstacionDentro).
    // Then `s`'s catalogue is put back and the other station is waited for, so the test goes on to
    // check what each one answered and what is stored.
    void carreraEnPaso(data::Session& s, const std::string& paso, std::function<void()> otra,
                       const std::function<void()>& esta);

    // A fresh company in place of this one, with the suite's own rows, for a test that saves into
    // many (MapeoGrabacion.h): the suite's TearDown lets its stations go, this company goes, and the
    // suite's SetUp runs again.
    void empresaNueva();

    std::unique_ptr<BaseEmpresa> base;
    std::unique_ptr<db::Connection> admin;
};

}  // namespace prueba
