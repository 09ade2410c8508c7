// Each field of a seller traced to the columns it stores, on both engines (MapeoFormulario.h): the
// edit form opened from the sellers' list (kind "V", whose UEN is typed), every box typed with values
// of one kind that all differ, for an add and a change, each saved into a fresh company and then once
// per field with only that field changed.
#include "catalogs/MFRMGrillaVendedores.h"
#include "catalogs/MFRMNovedadesVendedores.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/catalogs/MapeoFormulario.h"
#include "tests/support/Filas.h"

namespace {

using catalogostest::CampoFormulario;
using catalogostest::Tecleado;
using F = catalogs::MFRMNovedadesVendedores;
using db::Value;
using prueba::Clase;

class MapeoVendedores : public catalogostest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "Central");
        prueba::uen(*admin, 2, "Norte");
        prueba::uen(*admin, 3, "Sur");
        // UEN 3 takes its sellers from the installation's numbering (its sellers' numerator).
        prueba::fila(*admin, "IESUCURSALESNUM",
                     {{"SUN_CODIGO", Value(std::int16_t{3})},
                      {"SUN_NUMERADOR", Value("NUMERADOR_VENDEDOR")},
                      {"SUN_VALOR", Value(1)}});
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(std::int16_t{4})},
                      {"CPT_CODIGOOFICIAL", Value("2600")},
                      {"CPT_DESCRIPCION", Value("VENADO TUERTO")},
                      {"CPT_PROVINCIA", Value(std::int16_t{2})}});
        s().GLO_Subsistema = "Orvanel";
        s().GLO_Unidad = "C";
        s().GLO_CodigoUEN = 1;
        s().GLO_UenProceso = 1;
        s().GLO_CodigoPostal = "2000";
        s().GLO_Modo = "";
    }
    // Agregar, or Modificar on the list's first seller.
    db::Connection& grabar(bool alta, const std::vector<CampoFormulario<F>>& tabla, const Tecleado& t) {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        s().GLO_Usuario = t.at("the user");
        catalogostest::PonerFechaDeSesion(s(), t);
        bool grabado = false;
        host_.onModal("MFRMNovedadesVendedores", [&](ui::Form& forma) {
            F& f = static_cast<F&>(forma);
            catalogostest::Teclear(f, tabla, t);
            f.clickControl(f.SCMDGrabar);
            grabado = !f.isVisible();
        });
        abrirEnModo("MFRMGrillaVendedores",
                    [&](lookups::AyudaBusqueda& g) {
                        auto& lista = static_cast<catalogs::MFRMGrillaVendedores&>(g);
                        listar(g);
                        if (!alta) lista.grilla.userClickCell(1, 1);
                        lista.clickControl(alta ? lista.SCMDAgregar : lista.SCMDModificar);
                        lista.clickControl(lista.SCMDSalir);
                    },
                    {{"Figura", Value("V")}, {"LOC_UEN", Value(std::int16_t{0})}});
        if (!grabado) throw std::runtime_error("the form did not save");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoVendedores);

// A box typed as the user does: focus on it, the text, focus on the e-mail (its check runs on leaving).
void teclear(F& f, ui::Edit& caja, const std::string& v) {
    caja.setFocus();
    caja.setText(v);
    f.FTXTEmail.setFocus();
}

// An add types the UEN too; a change keeps the seller's key locked.
std::vector<CampoFormulario<F>> tabla(bool alta) {
    std::vector<CampoFormulario<F>> t = {
        // The audit's information is "UEN code name".
        {"the name",
         Clase::Texto,
         "Pérez Hnos",
         "Pereyra SA",
         [](F& f, const std::string& v) { teclear(f, f.FTXTRazonSocial, v); },
         {"MAESTROVENDEDORES.VEN_NOMBRE", "MAESTROVENDEDORES.VEN_RAZONSOCIAL", "AUDITORIA.AUD_INFORMACION"}},
        {"the address",
         Clase::Texto,
         "Belgrano 455",
         "Mitre 120",
         [](F& f, const std::string& v) { teclear(f, f.FtxtDomicilio, v); },
         {"MAESTROVENDEDORES.VEN_DOMICILIO"}},
        // The official code chooses the postal code the row keeps; the city and the area code it
        // fills are typed after it and stored nowhere.
        {"the postal code",
         Clase::Codigo,
         "2000",
         "2600",
         [](F& f, const std::string& v) { teclear(f, f.FTXTCpostal, v); },
         {"MAESTROVENDEDORES.VEN_POSTAL"}},
        {"the city",
         Clase::Texto,
         "Rosario Norte",
         "Funes",
         [](F& f, const std::string& v) { teclear(f, f.FTXTCiudad, v); },
         {}},
        {"the area code",
         Clase::Codigo,
         "0341",
         "03464",
         [](F& f, const std::string& v) { teclear(f, f.FPLITelediscado, v); },
         {}},
        {"the telephone",
         Clase::Texto,
         "4400001",
         "4400002",
         [](F& f, const std::string& v) { teclear(f, f.FTXTTelefono, v); },
         {"MAESTROVENDEDORES.VEN_TELEFONO"}},
        {"the mobile",
         Clase::Texto,
         "155001",
         "155002",
         [](F& f, const std::string& v) { teclear(f, f.FTXTCelular, v); },
         {"MAESTROVENDEDORES.VEN_CELULAR"}},
        {"the e-mail",
         Clase::Texto,
         "perez@campo.com.ar",
         "pereyra@campo.com.ar",
         [](F& f, const std::string& v) { f.FTXTEmail.setText(v); },
         {"MAESTROVENDEDORES.VEN_EMAIL"}},
        {"the user", Clase::Texto, "ANA", "BETO", [](F&, const std::string&) {}, {"AUDITORIA.AUD_USUARIO"}},
        // The procedure writes its own audit row, dated by the clock: the working date reaches nothing.
        catalogostest::FechaDeSesion<F>(true),
    };
    // The new seller takes the next number of its UEN (1 holds seller 7, 3 none).
    if (alta)
        t.insert(t.begin(), {"the UEN",
                             Clase::Codigo,
                             "1",
                             "3",
                             [](F& f, const std::string& v) { teclear(f, f.FPLICodigouen, v); },
                             {"MAESTROVENDEDORES.VEN_UENVENDEDOR", "MAESTROVENDEDORES.VEN_CODIGOVENDEDOR",
                              "AUDITORIA.AUD_INFORMACION"}});
    return t;
}

TEST_P(MapeoVendedores, EachFieldOfANewSellerFeedsItsColumns) {
    const auto t = tabla(true);
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar(true, t, x); });
}

TEST_P(MapeoVendedores, EachFieldOfAChangedSellerFeedsItsColumns) {
    const auto t = tabla(false);
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar(false, t, x); });
}

}  // namespace
