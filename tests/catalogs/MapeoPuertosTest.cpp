// Each field of a report's printer port traced to the columns it stores, on both engines
// (MapeoFormulario.h): the computer's name, the report, the port and the top margin of an add from the
// computer's grid, saved into a fresh company and then once per field with only that field changed.
#include "catalogs/MFRMGrillaComprobantesPuertos.h"
#include "catalogs/MFRMNovedadesComprobantesPuertos.h"
#include "forms/Aperturas.h"
#include "platform/os/Printers.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/catalogs/MapeoFormulario.h"
#include "tests/support/Filas.h"

namespace {

using catalogostest::CampoFormulario;
using catalogostest::Tecleado;
using db::Value;
using prueba::Clase;
using G = catalogs::MFRMGrillaComprobantesPuertos;
using E = catalogs::MFRMNovedadesComprobantesPuertos;

class MapeoPuertos : public catalogostest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        if (IsSkipped()) return;
        E::FuentePuertos() = [] { return std::vector<std::string>{"LPT1", "LPT2"}; };
        for (const auto& [r, d] : {std::pair{"FacturaMat", "Factura"}, {"RemitoMat", "Remito"}})
            prueba::fila(
                *admin, "REPORTESBAT",
                {{"REB_REPORTE", Value(r)}, {"REB_DESCRIPCION", Value(d)}, {"REB_PUERTO", Value("LPT1")}});
        // Each computer holds a port of a third report already (an empty grid opens with a warning).
        prueba::fila(*admin, "REPORTESBAT",
                     {{"REB_REPORTE", Value("ReciboMat")},
                      {"REB_DESCRIPCION", Value("Recibo")},
                      {"REB_PUERTO", Value("LPT1")}});
        for (const char* pc : {"PC-ANA", "PC-LUIS"})
            prueba::fila(*admin, "REPORTES",
                         {{"REP_PC", Value(pc)},
                          {"REP_REPORTE", Value("ReciboMat")},
                          {"REP_PUERTO", Value("LPT2")},
                          {"REP_MARGENTOP", Value(std::int16_t{3})}});
        s().GLO_Subsistema = "Orvanel";
        s().GLO_Modo = "";
    }
    void TearDown() override {
        E::FuentePuertos() = [] { return os::ListarPuertosLPT(); };
        Catalogos::TearDown();
    }
};
ORV_ON_BOTH_ENGINES(MapeoPuertos);

TEST_P(MapeoPuertos, EachFieldOfANewPortFeedsItsColumns) {
    const std::vector<CampoFormulario<E>> t = {
        {"the computer",
         Clase::Texto,
         "PC-ANA",
         "PC-LUIS",
         [](E&, const std::string&) {},
         {"REPORTES.REP_PC"}},
        // The reports in name order: FacturaMat, ReciboMat (held already), RemitoMat.
        {"the report",
         Clase::Opcion,
         "0",
         "2",
         [](E& f, const std::string& v) { f.MDBCComprobante.setListIndex(std::stoi(v)); },
         {"REPORTES.REP_REPORTE"}},
        {"the port",
         Clase::Opcion,
         "1",
         "0",
         [](E& f, const std::string& v) { f.MDBCPuerto.setListIndex(std::stoi(v)); },
         {"REPORTES.REP_PUERTO"}},
        {"the top margin",
         Clase::Codigo,
         "12",
         "13",
         [](E& f, const std::string& v) { f.FPLIMargensuperior.setText(v); },
         {"REPORTES.REP_MARGENTOP"}},
    };
    catalogostest::VerificarFormulario<E>(t, [&](const Tecleado& x) -> db::Connection& {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        s().GLO_NombrePC = x.at("the computer");
        bool grabado = false;
        host_.onModal("MFRMNovedadesComprobantesPuertos", [&](ui::Form& forma) {
            auto& f = static_cast<E&>(forma);
            catalogostest::Teclear(f, t, x);
            f.clickControl(f.SCMDGrabar);
            grabado = !f.isVisible();
        });
        host_.onModal("MFRMGrillaComprobantesPuertos", [&](ui::Form& f) {
            auto& g = static_cast<G&>(f);
            g.clickControl(g.SCMDAgregar);
            g.clickControl(g.SCMDSalir);
        });
        forms::Apertura a{s(), "MFRMGrillaComprobantesPuertos"};
        a.propiedades.emplace_back("PrimeraActivacion", Value(true));
        forms::AbrirFormulario(a);
        if (!grabado) throw std::runtime_error("the form did not save");
        return *admin;
    });
}

}  // namespace
