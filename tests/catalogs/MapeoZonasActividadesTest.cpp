// Each field of the small catalogues' saves traced to the columns it stores, on both engines
// (MapeoFormulario.h): an agricultural zone, an activity and a load type, each for an add and a
// change, with the session's values their audit rows take; each saved into a fresh company and then
// once per field with only that field changed.
#include "catalogs/MFRMNovedadesActividades.h"
#include "catalogs/MFRMNovedadesTipoCargas.h"
#include "catalogs/MFRMNovedadesZA.h"
#include "forms/Aperturas.h"
#include "tests/catalogs/CatalogosComprobantes.h"
#include "tests/catalogs/MapeoFormulario.h"

namespace {

using catalogostest::CampoFormulario;
using catalogostest::Tecleado;
using db::Value;
using prueba::Clase;
using i16 = std::int16_t;
using Z = catalogs::MFRMNovedadesZA;
using A = catalogs::MFRMNovedadesActividades;
using T = catalogs::MFRMNovedadesTipoCargas;

class MapeoCatalogosMenores : public catalogostest::CatalogosComprobantes {
  protected:
    void SetUp() override {
        CatalogosComprobantes::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(i16{4})},
                      {"CPT_CODIGOOFICIAL", Value("2600")},
                      {"CPT_DESCRIPCION", Value("VENADO TUERTO")},
                      {"CPT_PROVINCIA", Value(i16{2})}});
        s().GLO_Subsistema = "Orvanel";
    }
    // The form shown in `modo` on the chosen zone 2, activity 5 and load type 2; the session's values
    // from the record where it has them.
    template <class F>
    db::Connection& grabar(const std::string& formulario, const std::string& modo,
                           const std::vector<CampoFormulario<F>>& tabla, const Tecleado& t) {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        s().GLO_CodigoUEN = static_cast<i16>(std::stoi(t.at("the session's UEN")));
        catalogostest::PonerFechaDeSesion(s(), t);
        if (t.count("the user")) s().GLO_Usuario = t.at("the user");
        if (t.count("the subsystem")) s().GLO_Subsistema = t.at("the subsystem");
        s().GLO_TipoActividadElegido =
            t.count("the activity's type") ? std::stoi(t.at("the activity's type")) : 1;
        s().GLO_ZonaElegida = 2;
        s().GLO_ActividadElegida = 5;
        s().GLO_TipoCargaElegido = 2;
        s().GLO_Modo = modo;
        bool grabado = false;
        host_.onModal(formulario, [&](ui::Form& forma) {
            F& f = static_cast<F&>(forma);
            catalogostest::Teclear(f, tabla, t);
            f.clickControl(f.SCMDGrabar);
            grabado = !f.isVisible();
        });
        forms::Apertura a{s(), formulario};
        a.propiedades.emplace_back("PrimeraActivacion", Value(true));
        forms::AbrirFormulario(a);
        if (!grabado) throw std::runtime_error("the form did not save");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoCatalogosMenores);

// The zone's official postal code chooses the postal code it keeps as its locality.
std::vector<CampoFormulario<Z>> tablaZona() {
    return {
        {"the description",
         Clase::Texto,
         "Oeste",
         "Este",
         [](Z& f, const std::string& v) { f.FTXTDescripcion.setText(v); },
         {"ZONASAGRICOLAS.ZAG_DESCRIPCION", "AUDITORIA.AUD_INFORMACION"}},
        {"the postal code",
         Clase::Codigo,
         "2000",
         "2600",
         [](Z& f, const std::string& v) {
             f.FTXTCpostal.setFocus();
             f.FTXTCpostal.setText(v);
             f.FTXTDescripcion.setFocus();
         },
         {"ZONASAGRICOLAS.ZAG_LOCALIDAD"}},
        catalogostest::FechaDeSesion<Z>(),
        {"the session's UEN", Clase::Codigo, "5", "6", [](Z&, const std::string&) {}, {"AUDITORIA.AUD_UEN"}},
    };
}

TEST_P(MapeoCatalogosMenores, EachFieldOfAZoneFeedsItsColumns) {
    const auto t = tablaZona();
    for (const char* modo : {"A", "M"}) {
        SCOPED_TRACE(modo);
        catalogostest::VerificarFormulario<Z>(t, [&](const Tecleado& x) -> db::Connection& {
            return grabar<Z>("MFRMNovedadesZA", modo, t, x);
        });
    }
}

// The activity's type is the one chosen in the activities' list (an add's; a change keeps its own).
std::vector<CampoFormulario<A>> tablaActividad(bool alta) {
    std::vector<CampoFormulario<A>> t = {
        {"the description",
         Clase::Texto,
         "Cría",
         "Invernada",
         [](A& f, const std::string& v) { f.FTXTDescripcionActividad.setText(v); },
         {"ACTIVIDADES.ACT_DESCRIPCION", "AUDITORIA.AUD_INFORMACION"}},
        catalogostest::FechaDeSesion<A>(),
        {"the session's UEN", Clase::Codigo, "5", "6", [](A&, const std::string&) {}, {"AUDITORIA.AUD_UEN"}},
    };
    if (alta)
        t.push_back({"the activity's type",
                     Clase::Codigo,
                     "2",
                     "1",
                     [](A&, const std::string&) {},
                     {"ACTIVIDADES.ACT_TIPOACTIVIDAD"}});
    return t;
}

TEST_P(MapeoCatalogosMenores, EachFieldOfAnActivityFeedsItsColumns) {
    for (const bool alta : {true, false}) {
        SCOPED_TRACE(alta ? "A" : "M");
        const auto t = tablaActividad(alta);
        catalogostest::VerificarFormulario<A>(t, [&](const Tecleado& x) -> db::Connection& {
            return grabar<A>("MFRMNovedadesActividades", alta ? "A" : "M", t, x);
        });
    }
}

// Nove_TipoCarga writes the type and its own audit row: the description is its information too.
std::vector<CampoFormulario<T>> tablaTipoCarga() {
    return {
        {"the description",
         Clase::Texto,
         "Semilla",
         "Subproductos varios",
         [](T& f, const std::string& v) { f.FTXTDescripcionTipoCarga.setText(v); },
         {"TIPOCARGA.TCA_DESCRIPCION", "AUDITORIA.AUD_INFORMACION"}},
        // The procedure writes its own audit row, dated by the clock: the working date reaches nothing.
        catalogostest::FechaDeSesion<T>(true),
        {"the session's UEN", Clase::Codigo, "5", "6", [](T&, const std::string&) {}, {"AUDITORIA.AUD_UEN"}},
        {"the user", Clase::Texto, "ANA", "PEDRO", [](T&, const std::string&) {}, {"AUDITORIA.AUD_USUARIO"}},
        {"the subsystem",
         Clase::Texto,
         "Granos",
         "Orvanel",
         [](T&, const std::string&) {},
         {"AUDITORIA.AUD_SUBSISTEMA"}},
    };
}

TEST_P(MapeoCatalogosMenores, EachFieldOfALoadTypeFeedsItsColumns) {
    const auto t = tablaTipoCarga();
    for (const char* modo : {"A", "M"}) {
        SCOPED_TRACE(modo);
        catalogostest::VerificarFormulario<T>(t, [&](const Tecleado& x) -> db::Connection& {
            return grabar<T>("MFRMNovedadesTipoCargas", modo, t, x);
        });
    }
}

}  // namespace
