// What the report tests share: a fresh company database per test on each engine, a session on it
// with a catalogue of its own, the workstation's report settings, and a scratch folder.
#pragma once

#include "platform/os/Process.h"
#include "platform/ui/TestHost.h"
#include "reports/Reportes.h"
#include "tests/support/Empresa.h"
#include "tests/support/Scratch.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <string>

namespace rtest {

namespace fs = std::filesystem;

using prueba::countOf;
using prueba::pdfText;
using prueba::readFile;
using prueba::writeFile;
using prueba::writeScript;

// The objects build on one another: the session takes the host and points at the catalogue, and
// the Reportes object is made from the session. The declaration order of the members below
// matters, as they are destroyed in reverse.
class ReportesTest : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so without this return the
        // set-up would go on without a database.
        if (IsSkipped()) return;
        // Copies just the procedures the reports call, so a test can add its own without changing
        // the global catalogue. A name missing there would dereference null.
        for (const char* nombre : {"List_ReportesPC", "Modi_IetcomprobsucNumero"})
            catalogo_.add(*db::Catalogue::global().find(nombre));
        sesion_ = prueba::sesionIniciada(host_, base->cs(), "", "CAJA1");
        sesion_->Catalogo = &catalogo_;
        sesion_->GLO_Empresa = "Acopiadora del Sur S.A.";
        tmp_ = prueba::scratchFolder("reports");
        reportes_ = std::make_unique<reports::Reportes>(*sesion_);
        reportes_->CarpetaSalida = tmp_ / "salida";
    }
    void TearDown() override {
        // The session is null when the test was skipped.
        if (sesion_) {
            // Problems noted by the host, which raise no assertion themselves, become test
            // failures here.
            for (const auto& f : host_.failures()) ADD_FAILURE() << f;
            if (HasFailure())
                for (const auto& m : host_.messages())
                    std::cerr << "[shown] " << m.box.title << ": " << m.box.text << "\n";
        }
    }

    db::Connection& cn() { return *sesion_->conexion; }
    // Rows of the workstation settings listing.
    void cargarReportesPC() {
        cn().execute("INSERT INTO REPORTESBAT (REB_REPORTE, REB_PUERTO, REB_DESCRIPCION) VALUES (?, ?, ?)",
                     {"FACTURA", "lpt1", "Factura manual"});
        // FACTURA has a null description, so the listing must take "Factura manual" from the row
        // inserted above. The copies add up to 6.
        const struct {
            const char* reporte;
            const char* descripcion;
            const char* puerto;
            int copias;
        } filas[] = {{"FACTURA", nullptr, "LPT2", 2},
                     {"RECIBO", "Recibo de cobranza", "LPT1", 1},
                     {"REMITO", "Remito de cereal", "P", 3}};
        for (auto& f : filas)
            cn().execute(
                "INSERT INTO REPORTES (REP_PC, REP_REPORTE, REP_DESCRIPCION, REP_PUERTO, REP_COPIAS, "
                "REP_MARGENTOP) VALUES (?, ?, ?, ?, ?, 0)",
                {"CAJA1", f.reporte, f.descripcion ? db::Value(f.descripcion) : db::Value(), f.puerto,
                 std::int16_t(f.copias)});
    }

    data::Session& s() { return *sesion_; }
    reports::Reportes& r() { return *reportes_; }

    ui::TestHost host_;
    db::Catalogue catalogo_;
    std::unique_ptr<data::Session> sesion_;
    std::unique_ptr<reports::Reportes> reportes_;
    fs::path tmp_;
};

}  // namespace rtest
