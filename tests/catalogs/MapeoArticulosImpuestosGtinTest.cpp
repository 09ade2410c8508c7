// Each field of an article's internal tax and of an article's GTIN traced to the columns it stores, on
// both engines (MapeoFormulario.h): the edit forms' boxes typed with values of one kind that all
// differ, the article they are for and the session's values their audit rows take, each saved into a
// fresh company and then once per field with only that field changed.
#include "catalogs/MFRMNovedadesArticuloGtin.h"
#include "catalogs/MFRMNovedadesArticulosImpuestos.h"
#include "tests/catalogs/CatalogosComprobantes.h"
#include "tests/catalogs/MapeoFormulario.h"

namespace {

using catalogostest::CampoFormulario;
using catalogostest::Tecleado;
using db::Value;
using prueba::Clase;
using i16 = std::int16_t;
using NI = catalogs::MFRMNovedadesArticulosImpuestos;
using NG = catalogs::MFRMNovedadesArticuloGtin;

class MapeoArticulosImpuestosGtin : public catalogostest::CatalogosComprobantes {
  protected:
    void SetUp() override {
        CatalogosComprobantes::SetUp();
        if (IsSkipped()) return;
        s().GLO_Subsistema = "Orvanel";
        s().GLO_FechaResto = db::DateTime::date(2024, 5, 10);
        planEnNiveles({10, 11, 20, 21, 90});
        prueba::fila(*admin, "ARTICULOSIMPUESTOS",
                     {{"AIM_IMPUESTO", Value(i16{10})},
                      {"AIM_RUBRO", Value("SE")},
                      {"AIM_SUBRUBRO", Value("SE")},
                      {"AIM_ARTICULO", Value(1)},
                      {"AIM_VALOR", Value(2.5)}});
        // Each article holds a GTIN already: a further one takes a typed quantity.
        for (int articulo : {1, 2})
            prueba::fila(*admin, "SNSAARTICULOS",
                         {{"SAR_RUBRO", Value("SE")},
                          {"SAR_SUBRUBRO", Value("SE")},
                          {"SAR_ARTICULO", Value(articulo)},
                          {"SAR_GTIN", Value("0779123400001" + std::to_string(articulo))},
                          {"SAR_DESCRIPCION", Value("Bolsa 25")},
                          {"SAR_PORSERIE", Value("N")},
                          {"SAR_CANTIDADENVASE", Value(10.0)}});
    }
    void sesion(const Tecleado& t) {
        s().GLO_CodigoUEN = static_cast<i16>(std::stoi(t.at("the session's UEN")));
        if (t.count("the user")) s().GLO_Usuario = t.at("the user");
        if (t.count("the subsystem")) s().GLO_Subsistema = t.at("the subsystem");
    }
};
ORV_ON_BOTH_ENGINES(MapeoArticulosImpuestosGtin);

// A box typed as the user does, the focus going on to the value (the checks run on leaving).
void teclear(NI& f, ui::Edit& caja, const std::string& v, bool mascara) {
    catalogostest::TeclearCaja(caja, v, mascara, f.FPDSValor);
}

// Tax 10 of the article SE-1, changed; its audit's information is the article's description.
TEST_P(MapeoArticulosImpuestosGtin, EachFieldOfAnArticlesInternalTaxFeedsItsColumns) {
    const std::vector<CampoFormulario<NI>> t = {
        {"the value",
         Clase::Importe,
         "1002.3755",
         "1002.6255",
         [](NI& f, const std::string& v) { f.FPDSValor.setText(v); },
         {"ARTICULOSIMPUESTOS.AIM_VALOR"}},
        {"the sales account",
         Clase::Codigo,
         "120000000",
         "110000000",
         [](NI& f, const std::string& v) { teclear(f, f.FMSKImputacion, v, true); },
         {"ARTICULOSIMPUESTOS.AIM_IMPUTACION"}},
        {"the purchase account",
         Clase::Codigo,
         "121000000",
         "111000000",
         [](NI& f, const std::string& v) { teclear(f, f.FMSKImputacionCompra, v, true); },
         {"ARTICULOSIMPUESTOS.AIM_IMPUTACIONCOMPRA"}},
        {"the session's UEN",
         Clase::Codigo,
         "5",
         "6",
         [](NI&, const std::string&) {},
         {"ARTICULOSIMPUESTOS.TRA_SUCURSAL", "AUDITORIA.AUD_UEN"}},
        {"the user", Clase::Texto, "ANA", "PEDRO", [](NI&, const std::string&) {}, {"AUDITORIA.AUD_USUARIO"}},
        {"the subsystem",
         Clase::Texto,
         "Granos",
         "Orvanel",
         [](NI&, const std::string&) {},
         {"AUDITORIA.AUD_SUBSISTEMA"}},
    };
    catalogostest::VerificarFormulario<NI>(t, [&](const Tecleado& x) -> db::Connection& {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        sesion(x);
        s().GLO_RubroElegido = "SE";
        s().GLO_SubrubroElegido = "SE";
        s().GLO_ArticuloElegido = 1;
        s().GLO_Modo = "M";
        NI f(s());
        f.codigoimpuesto = 10;
        f.PrimeraActivacion = true;
        f.show();
        catalogostest::Teclear(f, t, x);
        f.clickControl(f.SCMDGrabar);
        const bool grabado = !f.isVisible();
        f.unload();
        if (!grabado) throw std::runtime_error("the form did not save");
        return *admin;
    });
}

// A new GTIN of the article chosen in the list (SE-1 or SE-2); the audit's information is
// "Nuevo GTIN: <gtin> para <rubro><number in six digits>/<description>".
TEST_P(MapeoArticulosImpuestosGtin, EachFieldOfANewGtinFeedsItsColumns) {
    const std::vector<CampoFormulario<NG>> t = {
        {"the GTIN",
         Clase::Codigo,
         "07791234000028",
         "07791234000035",
         [](NG& f, const std::string& v) { f.FTXTGtin.setText(v); },
         {"SNSAARTICULOS.SAR_GTIN", "AUDITORIA.AUD_INFORMACION"}},
        {"the description",
         Clase::Texto,
         "Big bag",
         "Bolsa 40",
         [](NG& f, const std::string& v) { f.FTXTDescripcion.setText(v); },
         {"SNSAARTICULOS.SAR_DESCRIPCION", "AUDITORIA.AUD_INFORMACION"}},
        {"by serial number",
         Clase::Opcion,
         "S",
         "N",
         [](NG& f, const std::string& v) { (v == "S" ? f.MOPTSi : f.MOPTNo).setValue(true); },
         {"SNSAARTICULOS.SAR_PORSERIE"}},
        {"the package quantity",
         Clase::Cambio,
         "45.5",
         "47.5",
         [](NG& f, const std::string& v) { f.FPDSCantidadEnvase.setText(v); },
         {"SNSAARTICULOS.SAR_CANTIDADENVASE"}},
        {"the article",
         Clase::Codigo,
         "1",
         "2",
         [](NG&, const std::string&) {},
         {"SNSAARTICULOS.SAR_ARTICULO", "AUDITORIA.AUD_INFORMACION"}},
        {"the session's UEN",
         Clase::Codigo,
         "5",
         "6",
         [](NG&, const std::string&) {},
         {"SNSAARTICULOS.TRA_SUCURSAL", "AUDITORIA.AUD_UEN"}},
    };
    catalogostest::VerificarFormulario<NG>(t, [&](const Tecleado& x) -> db::Connection& {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        sesion(x);
        s().GLO_RubroElegido = "SE";
        s().GLO_SubrubroElegido = "SE";
        s().GLO_ArticuloElegido = static_cast<i16>(std::stoi(x.at("the article")));
        s().GLO_DescripcionElegida = "Soja";
        bool grabado = false;
        editar<NG>("A", [&](NG& f) {
            catalogostest::Teclear(f, t, x);
            f.clickControl(f.SCMDGrabar);
            grabado = !f.isVisible();
        });
        if (!grabado) throw std::runtime_error("the form did not save");
        return *admin;
    });
}

}  // namespace
