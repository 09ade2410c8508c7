// Each field of an article category traced to the columns it stores, on both engines
// (MapeoFormulario.h): the code, the description and the two ledger accounts (typed in the chart's
// mask, stored in their internal form), and the session's values its audit row takes, for an add and
// a change of the category SE, each saved into a fresh company and then once per field with only that
// field changed.
#include "catalogs/MFRMNovedadesrubroart.h"
#include "forms/Aperturas.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/catalogs/MapeoFormulario.h"
#include "tests/support/Filas.h"

namespace {

using catalogostest::CampoFormulario;
using catalogostest::Tecleado;
using db::Value;
using F = catalogs::MFRMNovedadesrubroart;
using prueba::Clase;
using i16 = std::int16_t;

class MapeoRubros : public catalogostest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        if (IsSkipped()) return;
        planEnNiveles({10, 11, 20, 21, 90});
        s().GLO_Unidad = "C";
    }
    db::Connection& grabar(const std::string& modo, const std::vector<CampoFormulario<F>>& tabla,
                           const Tecleado& t) {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        s().GLO_CodigoUEN = static_cast<i16>(std::stoi(t.at("the session's UEN")));
        catalogostest::PonerFechaDeSesion(s(), t);
        s().GLO_Usuario = t.at("the user");
        s().GLO_Subsistema = t.at("the subsystem");
        s().GLO_RubroElegido = "SE";
        s().GLO_Modo = modo;
        bool grabado = false;
        host_.onModal("MFRMNovedadesrubroart", [&](ui::Form& forma) {
            F& f = static_cast<F&>(forma);
            catalogostest::Teclear(f, tabla, t);
            f.clickControl(f.SCMDGrabar);
            grabado = !f.isVisible();
        });
        forms::Apertura a{s(), "MFRMNovedadesrubroart"};
        a.propiedades.emplace_back("PrimeraActivacion", Value(true));
        forms::AbrirFormulario(a);
        if (!grabado) throw std::runtime_error("the form did not save");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoRubros);

// A box typed as the user does, the focus going on to the description (the checks run on leaving).
void teclear(F& f, ui::Edit& caja, const std::string& v, bool mascara) {
    catalogostest::TeclearCaja(caja, v, mascara, f.FTXTDescripcion);
}

// The audit's information is "<code> <description>".
std::vector<CampoFormulario<F>> tabla(bool alta) {
    std::vector<CampoFormulario<F>> t = {
        {"the description",
         Clase::Texto,
         "Fertilizantes",
         "Fertilizantes foliares",
         [](F& f, const std::string& v) { f.FTXTDescripcion.setText(v); },
         {"RUBROARTICULO.RUB_DESCRIPCION", "AUDITORIA.AUD_INFORMACION"}},
        {"the purchase account",
         Clase::Codigo,
         "120000000",
         "110000000",
         [](F& f, const std::string& v) { teclear(f, f.FMSKImputacionCompra, v, true); },
         {"RUBROARTICULO.RUB_IMPUTACIONCOMPRA"}},
        {"the sales account",
         Clase::Codigo,
         "121000000",
         "111000000",
         [](F& f, const std::string& v) { teclear(f, f.FMSKImputacionVenta, v, true); },
         {"RUBROARTICULO.RUB_IMPUTACIONVENTA"}},
        // The procedure writes its own audit row, dated by the clock: the working date reaches nothing.
        catalogostest::FechaDeSesion<F>(true),
        {"the session's UEN", Clase::Codigo, "5", "6", [](F&, const std::string&) {}, {"AUDITORIA.AUD_UEN"}},
        {"the user", Clase::Texto, "ANA", "PEDRO", [](F&, const std::string&) {}, {"AUDITORIA.AUD_USUARIO"}},
        {"the subsystem",
         Clase::Texto,
         "Granos",
         "Orvanel",
         [](F&, const std::string&) {},
         {"AUDITORIA.AUD_SUBSISTEMA"}},
    };
    if (alta)
        t.insert(t.begin(), {"the code",
                             Clase::Codigo,
                             "FE",
                             "FO",
                             [](F& f, const std::string& v) { teclear(f, f.FTXTRubro, v, false); },
                             {"RUBROARTICULO.RUB_CODIGO", "AUDITORIA.AUD_INFORMACION"}});
    return t;
}

TEST_P(MapeoRubros, EachFieldOfANewCategoryFeedsItsColumns) {
    const auto t = tabla(true);
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar("A", t, x); });
}

TEST_P(MapeoRubros, EachFieldOfAChangedCategoryFeedsItsColumns) {
    const auto t = tabla(false);
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar("M", t, x); });
}

}  // namespace
