// Each field of a postal code's change traced to the columns it stores, on both engines
// (MapeoFormulario.h): the edit form as the grid's Modificar opens it on postal code 1, every box and
// list typed with values of one kind that all differ and the session's UEN and user its audit row
// takes, saved into a fresh company and then once per field with only that field changed.
#include "catalogs/MFRMNovedadesCodigoPostal.h"
#include "forms/Aperturas.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/catalogs/MapeoFormulario.h"
#include "tests/support/Filas.h"

namespace {

using catalogostest::CampoFormulario;
using catalogostest::ElegirDato;
using catalogostest::Tecleado;
using db::Value;
using F = catalogs::MFRMNovedadesCodigoPostal;
using prueba::Clase;
using i16 = std::int16_t;

class MapeoCodigosPostales : public catalogostest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        if (IsSkipped()) return;
        admin->execute("UPDATE PROVINCIAS SET PCI_CODIGO3789 = PCI_CODIGO + 900");
        for (const auto& [c, n] : {std::pair{1, "Argentina"}, {2, "Uruguay"}})
            prueba::fila(*admin, "PAISESONCCA",
                         {{"PAI_CODIGO", Value(i16(c))}, {"PAI_DESCRIPCION", Value(n)}});
        for (const auto& [c, n, p] : {std::tuple{10, "Pergamino", 901}, {20, "Rosario", 902}})
            prueba::fila(*admin, "PARTIDOSONCCA",
                         {{"PTD_CODIGO", Value(i16(c))},
                          {"PTD_DESCRIPCION", Value(n)},
                          {"PTD_PROVINCIA", Value(i16(p))}});
        for (const auto& [c, n, p, d] :
             {std::tuple{100, "PERGAMINO", 901, 10}, {101, "ACEVEDO", 901, 10}, {200, "ROSARIO", 902, 20}})
            prueba::fila(*admin, "LOCALIDADESONCCA",
                         {{"LOC_CODIGO", Value(i16(c))},
                          {"LOC_DESCRIPCION", Value(n)},
                          {"LOC_PROVINCIA", Value(i16(p))},
                          {"LOC_PARTIDO", Value(i16(d))}});
        admin->execute("UPDATE CODIGOPOSTAL SET CPT_PAIS = 1");
        admin->execute(
            "UPDATE CODIGOPOSTAL SET CPT_LOCALIDAD3789 = 100, CPT_PARTIDO3789 = 10 WHERE CPT_CODIGO = 1");
        s().GLO_Subsistema = "Orvanel";
        s().GLO_Unidad = "C";
        s().GLO_Modo = "";
    }
    db::Connection& grabar(const std::vector<CampoFormulario<F>>& tabla, const Tecleado& t) {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        s().GLO_CodigoUEN = static_cast<i16>(std::stoi(t.at("the session's UEN")));
        catalogostest::PonerFechaDeSesion(s(), t);
        s().GLO_Usuario = t.at("the user");
        s().GLO_Modo = "M";
        s().GLO_CodigoPostalElegido = 1;
        bool grabado = false;
        host_.onModal("MFRMNovedadesCodigoPostal", [&](ui::Form& forma) {
            F& f = static_cast<F&>(forma);
            catalogostest::Teclear(f, tabla, t);
            // Another province than the stored one is confirmed.
            if (t.at("the province") != "1")
                host_.expectMessage("Ha modificado la provincia", ui::MsgResult::Yes, "Atención");
            f.clickControl(f.SCMDGrabar);
            grabado = !f.isVisible();
        });
        forms::Apertura a{s(), "MFRMNovedadesCodigoPostal"};
        a.propiedades.emplace_back("PrimeraActivacion", Value(true));
        forms::AbrirFormulario(a);
        if (!grabado) throw std::runtime_error("the form did not save");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoCodigosPostales);

std::vector<CampoFormulario<F>> tabla() {
    return {
        {"the city",
         Clase::Texto,
         "PERGAMINO NORTE",
         "PERGAMINO SUR",
         [](F& f, const std::string& v) { f.FTXTCiudad.setText(v); },
         {"CODIGOPOSTAL.CPT_DESCRIPCION"}},
        {"the area code",
         Clase::Codigo,
         "02478",
         "02479",
         [](F& f, const std::string& v) { f.FTXTTelediscado.setText(v); },
         {"CODIGOPOSTAL.CPT_CODIGOTELEDISCADO"}},
        // Another province lists only its own AFIP localities: one of them is chosen (Rosario, of
        // district 20), so the locality and its district change with it.
        {"the province",
         Clase::Codigo,
         "1",
         "2",
         [](F& f, const std::string& v) { ElegirDato(f.MDBCProvincia, v); },
         {"CODIGOPOSTAL.CPT_PROVINCIA", "CODIGOPOSTAL.CPT_LOCALIDAD3789", "CODIGOPOSTAL.CPT_PARTIDO3789"}},
        {"the AFIP locality",
         Clase::Codigo,
         "101",
         "100",
         [](F& f, const std::string& v) {
             if (f.MDBCLocalidad.findItemData(std::stol(v)) >= 0)
                 ElegirDato(f.MDBCLocalidad, v);
             else
                 f.MDBCLocalidad.setListIndex(0);
         },
         {"CODIGOPOSTAL.CPT_LOCALIDAD3789"}},
        {"the country",
         Clase::Codigo,
         "2",
         "1",
         [](F& f, const std::string& v) { ElegirDato(f.MDBCPais, v); },
         {"CODIGOPOSTAL.CPT_PAIS"}},
        // The procedure writes its own audit row, dated by the clock: the working date reaches nothing.
        catalogostest::FechaDeSesion<F>(true),
        {"the session's UEN", Clase::Codigo, "3", "4", [](F&, const std::string&) {}, {"AUDITORIA.AUD_UEN"}},
        {"the user", Clase::Texto, "ANA", "BETO", [](F&, const std::string&) {}, {"AUDITORIA.AUD_USUARIO"}},
    };
}

TEST_P(MapeoCodigosPostales, EachFieldOfAChangedPostalCodeFeedsItsColumns) {
    const auto t = tabla();
    catalogostest::VerificarFormulario<F>(t,
                                          [&](const Tecleado& x) -> db::Connection& { return grabar(t, x); });
}

}  // namespace
