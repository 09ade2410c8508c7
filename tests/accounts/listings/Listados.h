// What the listing tests share: the statement tests' company with a few instalments, a catalogue in
// which chosen listings also keep the arguments they were called with, and the preview read back as
// text.
#pragma once

#include "platform/print/CairoOutput.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/accounts/statement/Resumen.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace listadostest {

using resumentest::dia;
namespace fs = std::filesystem;

// A copy of the program's catalogue whose named listings also keep the arguments of their last call;
// `sustitutos` adds listings of other areas that return the rows of a fixed query. The pending order
// lines' listing (the invoicing area's) is left out of the copy: a test puts in a stand-in of it, or the
// program's own with `real`.
class CatalogoEscucha {
  public:
    explicit CatalogoEscucha(const std::vector<std::string>& escuchados) {
        const db::Catalogue& global = db::Catalogue::global();
        for (const std::string& n : global.names()) {
            if (n == "List_Pendientes") continue;
            db::Procedure p = *global.find(n);
            if (std::find(escuchados.begin(), escuchados.end(), n) != escuchados.end()) {
                p.body = [this, n, original = p.body](db::ProcedureCall& c) {
                    guardar(n, c);
                    original(c);
                };
            }
            catalogo.add(std::move(p));
        }
    }
    void sustituto(const std::string& nombre, int argumentos,
                   std::function<std::string(db::ProcedureCall&)> sql) {
        std::vector<db::Parameter> p;
        for (int i = 0; i < argumentos; ++i) p.push_back({"A" + std::to_string(i + 1), db::adVarChar});
        catalogo.add({nombre, p, std::nullopt, [this, nombre, sql](db::ProcedureCall& c) {
                          guardar(nombre, c);
                          c.addResult(c.connection().query(sql(c)));
                      }});
    }
    // The program's own listing `nombre`, keeping the arguments of its last call.
    void real(const std::string& nombre) {
        db::Procedure p = *db::Catalogue::global().find(nombre);
        p.body = [this, nombre, original = p.body](db::ProcedureCall& c) {
            guardar(nombre, c);
            original(c);
        };
        catalogo.add(std::move(p));
    }
    db::Catalogue catalogo;
    std::map<std::string, std::vector<std::string>> llamadas;
    int cantidad = 0;

  private:
    void guardar(const std::string& n, db::ProcedureCall& c) {
        std::vector<std::string>& a = llamadas[n];
        a.clear();
        for (int i = 0; i < c.argumentCount(); ++i) a.push_back(c.arg(i).toText());
        ++cantidad;
    }
};

class Listados : public resumentest::Resumen {
  protected:
    void SetUp() override {
        Resumen::SetUp();
        if (IsSkipped()) return;
        cuenta(7, 30, "Zeta S.A.");
        mov(1, dia(10, 2, 2024), "D", "1500.50");
        resumentest::Movimiento m;
        m.numero = 2;
        m.fechaCbte = dia(1, 3, 2024);
        m.fechaDeuda = dia(10, 4, 2024);
        m.importe = "300";
        mov(m);
        mov(3, dia(15, 2, 2024), "H", "200.25");
        resumentest::Movimiento z;
        z.uen = 7;
        z.cuenta = 30;
        z.numero = 4;
        z.fechaDeuda = dia(10, 2, 2024);
        z.importe = "70";
        mov(z);
        escucha_ = std::make_unique<CatalogoEscucha>(std::vector<std::string>{
            "List_SaldosCuentas", "List_SaldosMovimientos", "List_SaldosCuentasPorMoneda",
            "List_ResumenSaldosPorCuenta", "List_SaldosVencidos", "List_SaldosVencimientos",
            "List_SaldosVencimientosPedidos", "List_MaestroCuentasNum", "List_MaestroCuentasAlf",
            "List_MaestroCuentasImpoAlf", "List_ExcencionesCuitPorVencer", "List_AgrupacionesCuentasNum",
            "List_AgrupacionesCuentasAlf"});
        s().Catalogo = &escucha_->catalogo;
        s().GLO_NombrePC = "PC-ANA";
    }
    void TearDown() override {
        if (s_) s().Catalogo = &db::Catalogue::global();
        Resumen::TearDown();
    }
    // The next preview written as a PDF and read back into `texto_`, then closed.
    void leerVistaPrevia() {
        host_.onModal("MFRMCrystalReportViewer", [this](ui::Form& v) {
            auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(v);
            fs::path pdf = tmp_ / "vista.pdf";
            print::writePdf(*visor.Report, pdf);
            texto_ = prueba::pdfText(pdf);
            parametros_.clear();
            for (const auto& c : reportes_->GLO_ParametrosReporte) parametros_.push_back(c.valor.toText());
            v.clickControl(visor.SCMDSalir);
        });
    }
    template <class F>
    F& abrir(std::unique_ptr<F>& f) {
        f = std::make_unique<F>(s());
        f->Salida.Reportes = reportes_.get();
        f->load();
        f->PrimeraActivacion = true;
        return *f;
    }
    const std::vector<std::string>& llamada(const std::string& n) { return escucha_->llamadas[n]; }
    // Whether the preview read back holds `linea`, its blanks and line breaks counted as one blank
    // (pdftotext lays out the gaps, and a long line wraps).
    bool impreso(const std::string& linea) const {
        const auto unBlanco = [](const std::string& t) {
            std::string out;
            for (char c : t) {
                if (c == '\n') c = ' ';
                if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
            }
            return out;
        };
        return unBlanco(texto_).find(unBlanco(linea)) != std::string::npos;
    }
    static int indice(const ui::ComboBox& c, long dato) {
        for (int i = 0; i < c.listCount(); ++i)
            if (c.itemData(i) == dato) return i;
        return -1;
    }

    std::unique_ptr<CatalogoEscucha> escucha_;
    std::string texto_;
    std::vector<std::string> parametros_;
};

}  // namespace listadostest
