// Each field of a plant and of a deposit traced to the columns it stores, on both engines
// (MapeoFormulario.h): every box, option and list of the edit forms typed with values of one kind that
// all differ, for an add and a change, each saved into a fresh company and then once per field with
// only that field changed. The deposit's SENASA password is stored encrypted: it is compared as the
// text the station's key opens.
#include "business/ContraseniaSenasa.h"
#include "catalogs/MFRMNovedadesDepositos.h"
#include "catalogs/MFRMNovedadesPlantas.h"
#include "forms/Aperturas.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/catalogs/MapeoFormulario.h"
#include "tests/support/Filas.h"
#include "tests/support/Scratch.h"

#include <filesystem>

namespace {

using catalogostest::CampoFormulario;
using catalogostest::ElegirDato;
using catalogostest::Tecleado;
using db::Value;
using prueba::Clase;
using i16 = std::int16_t;
using P = catalogs::MFRMNovedadesPlantas;
using D = catalogs::MFRMNovedadesDepositos;

class MapeoPlantasDepositos : public catalogostest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        if (IsSkipped()) return;
        sembrarPlantas();
        s().GLO_Subsistema = "Orvanel";
        s().GLO_Unidad = "C";
        s().GLO_Modo = "";
    }
    template <class F>
    db::Connection& grabar(const std::string& formulario, const std::string& modo,
                           const std::vector<CampoFormulario<F>>& tabla, const Tecleado& t,
                           const std::function<void(F&)>& antes = {}) {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        s().GLO_CodigoUEN = static_cast<i16>(std::stoi(t.at("the session's UEN")));
        catalogostest::PonerFechaDeSesion(s(), t);
        // An add's plant UEN is a field; a change is of a plant of UEN 2.
        s().GLO_UenElegida =
            t.count("the plant's UEN") ? static_cast<i16>(std::stoi(t.at("the plant's UEN"))) : i16{2};
        s().GLO_PlantaElegida = 1;
        s().GLO_DepositoElegido = 2;
        s().GLO_Modo = modo;
        bool grabado = false;
        host_.onModal(formulario, [&](ui::Form& forma) {
            F& f = static_cast<F&>(forma);
            if (antes) antes(f);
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
ORV_ON_BOTH_ENGINES(MapeoPlantasDepositos);

// An add chooses the plant's UEN (the next code of that UEN: 2 holds plant 1, 1 holds 1 and 2) and a
// physical plant; a change is of plant 1 of UEN 2, logical, whose type may not become physical.
std::vector<CampoFormulario<P>> tablaPlanta(bool alta) {
    std::vector<CampoFormulario<P>> t = {
        {"the description",
         Clase::Texto,
         "Silo Nuevo",
         "Silo Viejo",
         [](P& f, const std::string& v) { f.FTXTDescripcionPlanta.setText(v); },
         {"PLANTAS.PTA_DESCRIPCION", "AUDITORIA.AUD_INFORMACION"}},
        {"the type",
         Clase::Opcion,
         alta ? "F" : "L",
         "T",
         [](P& f, const std::string& v) {
             (v == "F" ? f.MOPTFisica : v == "L" ? f.MOPTLogica : f.MOPTTransitorio).setValue(true);
         },
         {"PLANTAS.PTA_TIPO"}},
        {"the state",
         Clase::Opcion,
         "H",
         "I",
         [](P& f, const std::string& v) {
             (v == "H" ? f.MOPTHabilitado : f.MOPTInhabilitado).setValue(true);
         },
         {"PLANTAS.PTA_ESTADO"}},
        // The plants keep no branch stamp: the session's UEN reaches the audit row only.
        catalogostest::FechaDeSesion<P>(),
        {"the session's UEN", Clase::Codigo, "4", "5", [](P&, const std::string&) {}, {"AUDITORIA.AUD_UEN"}},
    };
    if (alta)
        t.push_back({"the plant's UEN",
                     Clase::Codigo,
                     "2",
                     "1",
                     [](P&, const std::string&) {},
                     {"PLANTAS.PTA_CODIGOUEN", "PLANTAS.PTA_CODIGO"}});
    return t;
}

TEST_P(MapeoPlantasDepositos, EachFieldOfANewPlantFeedsItsColumns) {
    const auto t = tablaPlanta(true);
    catalogostest::VerificarFormulario<P>(t, [&](const Tecleado& x) -> db::Connection& {
        return grabar<P>("MFRMNovedadesPlantas", "A", t, x);
    });
}

TEST_P(MapeoPlantasDepositos, EachFieldOfAChangedPlantFeedsItsColumns) {
    const auto t = tablaPlanta(false);
    catalogostest::VerificarFormulario<P>(t, [&](const Tecleado& x) -> db::Connection& {
        return grabar<P>("MFRMNovedadesPlantas", "M", t, x);
    });
}

std::vector<CampoFormulario<D>> tablaDeposito() {
    return {
        // The audit's information is "<description>(<code>)".
        {"the description",
         Clase::Texto,
         "Depósito Puerto",
         "Depósito Ruta",
         [](D& f, const std::string& v) { f.FTXTDescripcion.setText(v); },
         {"DEPOSITOS.DEP_DESCRIPCION", "AUDITORIA.AUD_INFORMACION"}},
        {"the deposit's UEN",
         Clase::Codigo,
         "2",
         "1",
         [](D& f, const std::string& v) { ElegirDato(f.MCBXUen, v); },
         {"DEPOSITOS.DEP_UEN"}},
        {"the sub-GLN",
         Clase::Codigo,
         "7790001000013",
         "7790001000020",
         [](D& f, const std::string& v) { f.FTXTSubGLN.setText(v); },
         {"DEPOSITOS.DEP_SUBGLNEMPRESA"}},
        {"the SENASA user",
         Clase::Texto,
         "puerto",
         "ruta",
         [](D& f, const std::string& v) { f.FTXTSenasaUsuario.setText(v); },
         {"DEPOSITOS.DEP_USUARIOSENASA"}},
        {"the SENASA password",
         Clase::Texto,
         "Tr1go&Soja",
         "M4iz&Girasol",
         [](D& f, const std::string& v) { f.FTXTSenasaContrasena.setText(v); },
         {"DEPOSITOS.DEP_CONTRASENIASENASA"}},
        catalogostest::FechaDeSesion<D>(),
        {"the session's UEN", Clase::Codigo, "4", "5", [](D&, const std::string&) {}, {"AUDITORIA.AUD_UEN"}},
    };
}

class MapeoDepositos : public MapeoPlantasDepositos {
  protected:
    void verificar(const std::string& modo) {
        const std::filesystem::path archivo = prueba::scratchFolder("senasa-mapeo") / "settings.ini";
        const os::SettingsStore almacen(archivo);
        const business::ClaveSenasa llave = business::CrearClaveSenasa(almacen);
        prueba::OpcionesMapeo opciones;
        // Each save encrypts anew: the password is compared as the text the key opens.
        opciones.regla = [llave](const std::string& columna, const std::string& valor) {
            return columna == "DEP_CONTRASENIASENASA" && !valor.empty()
                       ? "<" + business::DescifrarContraseniaSenasa(llave, valor).value_or("?") + ">"
                       : valor;
        };
        const auto t = tablaDeposito();
        catalogostest::VerificarFormulario<D>(
            t,
            [&](const Tecleado& x) -> db::Connection& {
                return grabar<D>("MFRMNovedadesDepositos", modo, t, x, [&](D& f) { f.almacen = almacen; });
            },
            opciones);
    }
};
ORV_ON_BOTH_ENGINES(MapeoDepositos);

TEST_P(MapeoDepositos, EachFieldOfANewDepositFeedsItsColumns) {
    verificar("A");
}

TEST_P(MapeoDepositos, EachFieldOfAChangedDepositFeedsItsColumns) {
    verificar("M");
}

}  // namespace
