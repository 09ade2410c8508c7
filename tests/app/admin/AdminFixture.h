// What the administration tests share: a fresh company database on each engine, the supervisor's
// station on it, and a table-by-table comparison of two databases.
#pragma once

#include "tests/support/Empresa.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace admintest {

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

class AdminTest : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        estacion_ = estacion("SUPERVISOR", "PC-ADMIN");
        s().GLO_CodigoUEN = 1;
        s().GLO_Subsistema = "Cereales";
        s().GLO_FechaResto = db::DateTime::date(2026, 12, 21);
    }
    void TearDown() override {
        estacion_.reset();
        EmpresaTest::TearDown();
    }
    data::Session& s() { return *estacion_->s; }
    prueba::HostEstacion& host() { return estacion_->host; }

    std::unique_ptr<prueba::Estacion> estacion_;
};

}  // namespace admintest
