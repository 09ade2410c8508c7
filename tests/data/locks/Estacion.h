// What the lock and numerator tests share: a fresh company database per test on each engine with
// the base, lock and security tables, and stations (a session, its own connections and a host
// whose boxes are answered from a script) working on it.
#pragma once

#include "data/Session.h"
#include "database/CompanyDatabase.h"
#include "platform/db/Schema.h"
#include "platform/ui/TestHost.h"
#include "tests/platform/db/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace locktest {

// A host that lets a test act while a box is open (another station releasing its lock meanwhile).
class HostConAcciones : public ui::TestHost {
  public:
    std::function<void(const ui::MessageBox&)> alMostrar;
    ui::MsgResult showMessage(const ui::MessageBox& box) override {
        ui::MsgResult r = ui::TestHost::showMessage(box);
        if (alMostrar) alMostrar(box);
        return r;
    }
};

// The base, the session's and this area's files only, so that other areas' tables never get in the way.
inline void aplicarEsquema(db::Connection& conn) {
    std::vector<db::SchemaFile> archivos;
    for (auto& f : db::SchemaRunner::scan(database::schemaFolder()))
        if (f.number == 1 || (f.number >= 10 && f.number <= 29)) archivos.push_back(std::move(f));
    db::SchemaRunner::apply(conn, archivos);
}

// One station: its session, its write and read connections, its host.
struct Estacion {
    HostConAcciones host;
    std::unique_ptr<data::Session> s;
    Estacion(const db::ConnectionString& cs, const std::string& usuario, const std::string& maquina) {
        s = std::make_unique<data::Session>(host);
        s->GLO_Conexion = cs.text();
        s->Graba_conexion = db::open(cs);
        s->conexion = db::open(cs);
        s->GLO_ConexionADO = db::open(cs);
        s->GLO_Usuario = usuario;
        s->GLO_UsuarioBloqueo = usuario;
        s->GLO_NombrePC = maquina;
    }
    ~Estacion() {
        if (s) s->Graba_conexion.reset();  // boxes of an open save are shown while the host still lives
        EXPECT_TRUE(host.failures().empty()) << host.failures().front();
    }
    data::Session& operator*() { return *s; }
};

class BaseConEstaciones : public ::testing::TestWithParam<db::Engine> {
  protected:
    void SetUp() override {
        if (GetParam() == db::Engine::PostgreSQL) {
            std::string reason = dbtest::postgresSkipReason();
            if (!reason.empty()) GTEST_SKIP() << reason;
        }
        base = std::make_unique<dbtest::FreshDatabase>(GetParam());
        admin = base->open();
        aplicarEsquema(*admin);
    }
    void TearDown() override {
        admin.reset();
        base.reset();
    }
    bool esSqlite() const { return GetParam() == db::Engine::SQLite; }
    std::unique_ptr<Estacion> estacion(const std::string& usuario, const std::string& maquina,
                                       const std::string& busyTimeoutMs = "5000") {
        auto cs = base->cs();
        cs.set("busy_timeout", busyTimeoutMs);
        return std::make_unique<Estacion>(cs, usuario, maquina);
    }
    int contar(const std::string& sql, const db::Params& p = {}) { return admin->scalar(sql, p).toInt32(); }

    std::unique_ptr<dbtest::FreshDatabase> base;
    std::unique_ptr<db::Connection> admin;
};

struct Pipe {
    int fd[2];
    Pipe() { EXPECT_EQ(pipe(fd), 0); }
    void send(char c) { EXPECT_EQ(write(fd[1], &c, 1), 1); }
    char receive() {
        char c = 0;
        return read(fd[0], &c, 1) == 1 ? c : 0;
    }
};

}  // namespace locktest
