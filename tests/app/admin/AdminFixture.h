// What the administration tests share: a fresh company database on each engine with the base, the
// session's, the security and this area's tables, a station connected to it, and a table-by-table
// comparison of two databases.
#pragma once

#include "database/CompanyDatabase.h"
#include "platform/db/Schema.h"
#include "tests/data/locks/Estacion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace admintest {

inline void aplicarEsquema(db::Connection& conn) {
    std::vector<db::SchemaFile> archivos;
    for (auto& f : db::SchemaRunner::scan(database::schemaFolder()))
        if (f.number == 1 || (f.number >= 10 && f.number <= 29) || (f.number >= 70 && f.number <= 79))
            archivos.push_back(std::move(f));
    db::SchemaRunner::apply(conn, archivos);
}

// Every table's rows as texts, sorted: two databases with the same contents give the same map.
inline std::map<std::string, std::vector<std::string>> contenido(db::Connection& conn) {
    std::map<std::string, std::vector<std::string>> r;
    for (const std::string& t : conn.tables()) {
        std::vector<std::string>& filas = r[t];
        for (db::RecordSet rs = conn.query("SELECT * FROM " + t); !rs.eof(); rs.moveNext()) {
            std::string fila;
            for (int i = 0; i < rs.fieldCount(); ++i)
                fila += (rs.field(i).isNull() ? std::string("<null>") : rs.field(i).toText()) + "\x1f";
            filas.push_back(fila);
        }
        std::sort(filas.begin(), filas.end());
    }
    return r;
}

inline std::string mayusculas(std::string t) {
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return t;
}

class AdminTest : public locktest::BaseConEstaciones {
  protected:
    void SetUp() override {
        if (GetParam() == db::Engine::PostgreSQL) {
            std::string reason = dbtest::postgresSkipReason();
            if (!reason.empty()) GTEST_SKIP() << reason;
        }
        base = std::make_unique<dbtest::FreshDatabase>(GetParam());
        admin = base->open();
        aplicarEsquema(*admin);
        estacion_ = estacion("SUPERVISOR", "PC-ADMIN");
        s().GLO_CodigoUEN = 1;
        s().GLO_Subsistema = "Cereales";
        s().GLO_FechaResto = db::DateTime::date(2026, 12, 21);
    }
    void TearDown() override {
        estacion_.reset();
        BaseConEstaciones::TearDown();
    }
    data::Session& s() { return *estacion_->s; }
    locktest::HostConAcciones& host() { return estacion_->host; }

    std::unique_ptr<locktest::Estacion> estacion_;
};

}  // namespace admintest
