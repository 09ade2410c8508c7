// What the report tests share: a fresh company database per test (the base and the report
// schema files), a session connected to it with a catalogue of its own, and a scratch folder.
#pragma once

#include "database/CompanyDatabase.h"
#include "platform/db/Schema.h"
#include "platform/os/Process.h"
#include "platform/ui/TestHost.h"
#include "reports/Reportes.h"
#include "tests/platform/db/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace rtest {

namespace fs = std::filesystem;

inline fs::path scratch(const std::string& name) {
    fs::path dir = dbtest::scratchFolder() / "reports" / dbtest::uniqueName(name.c_str());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// An executable shell script (a stand-in for lp or the CBTE program).
inline void writeScript(const fs::path& file, const std::string& body) {
    writeFile(file, "#!/bin/sh\n" + body);
    fs::permissions(file, fs::perms::owner_all);
}

inline std::string pdfText(const fs::path& pdf) {
    os::SalidaProceso out = os::EjecutarYCapturar({"pdftotext", "-layout", pdf.string(), "-"});
    return out.resultado.ok() ? out.salida : "<pdftotext failed>";
}

inline int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
    return n;
}

class ReportesTest : public ::testing::TestWithParam<db::Engine> {
  protected:
    void SetUp() override {
        if (GetParam() == db::Engine::PostgreSQL) {
            std::string reason = dbtest::postgresSkipReason();
            if (!reason.empty()) GTEST_SKIP() << reason;
        }
        base_ = std::make_unique<dbtest::FreshDatabase>(GetParam());
        {
            auto cn = base_->open();
            std::vector<db::SchemaFile> files;
            for (auto& f : db::SchemaRunner::scan(database::schemaFolder()))
                if (f.number == 1 || (f.number >= 50 && f.number <= 59)) files.push_back(f);
            db::SchemaRunner::apply(*cn, files);
        }
        for (const char* nombre : {"List_ReportesPC", "Modi_IetcomprobsucNumero"})
            catalogo_.add(*db::Catalogue::global().find(nombre));
        sesion_ = std::make_unique<data::Session>(host_);
        sesion_->Catalogo = &catalogo_;
        sesion_->GLO_Conexion = base_->cs().text();
        sesion_->GLO_NombrePC = "CAJA1";
        sesion_->GLO_Empresa = "Acopiadora del Sur S.A.";
        sesion_->GLO_SQLADO.ConectarASQL(sesion_->GLO_ConexionADO, true);
        sesion_->conexion = base_->open();
        sesion_->Graba_conexion = base_->open();
        tmp_ = scratch("r");
        reportes_ = std::make_unique<reports::Reportes>(*sesion_);
        reportes_->CarpetaSalida = tmp_ / "salida";
    }
    void TearDown() override {
        if (sesion_) {
            for (const auto& f : host_.failures()) ADD_FAILURE() << f;
            if (HasFailure())
                for (const auto& m : host_.messages()) std::cerr << "[shown] " << m.box.title << ": " << m.box.text << "\n";
        }
    }

    db::Connection& cn() { return *sesion_->conexion; }
    // Rows of the workstation settings listing.
    void cargarReportesPC() {
        cn().execute("INSERT INTO REPORTESBAT (REB_REPORTE, REB_PUERTO, REB_DESCRIPCION) VALUES (?, ?, ?)",
                     {"FACTURA", "lpt1", "Factura manual"});
        const struct {
            const char* reporte;
            const char* descripcion;
            const char* puerto;
            int copias;
        } filas[] = {{"FACTURA", nullptr, "LPT2", 2}, {"RECIBO", "Recibo de cobranza", "LPT1", 1},
                     {"REMITO", "Remito de cereal", "P", 3}};
        for (auto& f : filas)
            cn().execute("INSERT INTO REPORTES (REP_PC, REP_REPORTE, REP_DESCRIPCION, REP_PUERTO, REP_COPIAS, "
                         "REP_MARGENTOP) VALUES (?, ?, ?, ?, ?, 0)",
                         {"CAJA1", f.reporte, f.descripcion ? db::Value(f.descripcion) : db::Value(), f.puerto,
                          std::int16_t(f.copias)});
    }

    data::Session& s() { return *sesion_; }
    reports::Reportes& r() { return *reportes_; }

    ui::TestHost host_;
    db::Catalogue catalogo_;
    std::unique_ptr<dbtest::FreshDatabase> base_;
    std::unique_ptr<data::Session> sesion_;
    std::unique_ptr<reports::Reportes> reportes_;
    fs::path tmp_;
};

}  // namespace rtest
