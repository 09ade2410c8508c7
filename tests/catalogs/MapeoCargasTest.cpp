// Each field of a load traced to the columns it stores, on both engines (MapeoFormulario.h): every box,
// option and list of the edit form typed with values of one kind that all differ, for an add (the
// database gives the code) and a change of the stored load 8, each saved into a fresh company and then
// once per field with only that field changed.
#include "catalogs/MFRMNovedadesCargas.h"
#include "tests/catalogs/CatalogosComprobantes.h"
#include "tests/catalogs/MapeoFormulario.h"

namespace {

using catalogostest::CampoFormulario;
using catalogostest::ElegirDato;
using catalogostest::Tecleado;
using F = catalogs::MFRMNovedadesCargas;
using prueba::Clase;

class MapeoCargas : public catalogostest::CatalogosComprobantes {
  protected:
    db::Connection& grabar(const std::string& modo, const std::vector<CampoFormulario<F>>& tabla,
                           const Tecleado& t) {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        s().GLO_CodigoUEN = static_cast<std::int16_t>(std::stoi(t.at("the session's UEN")));
        catalogostest::PonerFechaDeSesion(s(), t);
        s().GLO_CargaElegida = 8;
        editar<F>(modo, [&](F& f) {
            f.MDBCCodigoVariedad.setListIndex(0);  // "Sin Variedad", the list's only entry
            catalogostest::Teclear(f, tabla, t);
            f.clickControl(f.SCMDGrabar);
            if (f.isVisible()) throw std::runtime_error("the form did not save");
        });
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoCargas);

std::vector<CampoFormulario<F>> tabla() {
    // "S" chooses the first option of the pair, "N" the second.
    const auto elegir = [](ui::OptionButton& si, ui::OptionButton& no, const std::string& v) {
        (v == "S" ? si : no).setValue(true);
    };
    return {
        // The audit row names the load by its code ("Carga: 8"), never by its description.
        {"the description",
         Clase::Texto,
         "Girasol alto oleico",
         "Girasol confitero",
         [](F& f, const std::string& v) { f.FTXTDescripcionCarga.setText(v); },
         {"CARGAS.CAR_DESCRIPCION"}},
        {"the load type",
         Clase::Codigo,
         "2",
         "1",
         [](F& f, const std::string& v) { f.FPLICodigoTipoCarga.setText(v); },
         {"CARGAS.CAR_TIPOCARGA"}},
        {"the AFIP code",
         Clase::Codigo,
         "23",
         "19",
         [](F& f, const std::string& v) { f.FPLICodigoDGI.setText(v); },
         {"CARGAS.CAR_CODIGODGI"}},
        {"the product",
         Clase::Codigo,
         "6",
         "5",
         [](F& f, const std::string& v) { f.FPLICodigoProducto.setText(v); },
         {"CARGAS.CAR_CODIGOPRODUCTO"}},
        {"the COT code",
         Clase::Codigo,
         "1234",
         "9876",
         [](F& f, const std::string& v) { f.FTXTCodigoCOT.setText(v); },
         {"CARGAS.CAR_CODIGOCOT"}},
        {"the grain type",
         Clase::Codigo,
         "3",
         "4",
         [](F& f, const std::string& v) { ElegirDato(f.MDBCCodigoTipoGrano, v); },
         {"CARGAS.CAR_CODIGOTIPOGRANO"}},
        {"the specific weight",
         Clase::Cambio,
         "74.125",
         "74.375",
         [](F& f, const std::string& v) { f.FPDSPesoEspecifico.setText(v); },
         {"CARGAS.CAR_PESOESPECIFICO"}},
        {"the freight surcharge",
         Clase::Cambio,
         "1.75",
         "1.85",
         [](F& f, const std::string& v) { f.FPDSAdicionalCereal.setText(v); },
         {"CARGAS.CAR_ADICIONALFLETE"}},
        {"the volatility",
         Clase::Cambio,
         "0.375",
         "0.625",
         [](F& f, const std::string& v) { f.FPDSVolatilidad.setText(v); },
         {"CARGAS.CAR_VOLATILIDAD"}},
        {"the harvest",
         Clase::Opcion,
         "F",
         "G",
         [](F& f, const std::string& v) {
             (v == "F" ? f.SOPTCosechaFina : f.SOPTCosechaGruesa).setValue(true);
         },
         {"CARGAS.CAR_COSECHA"}},
        {"needs analysis",
         Clase::Opcion,
         "S",
         "N",
         [elegir](F& f, const std::string& v) { elegir(f.SOPTAnalisisSi, f.SOPTAnalisisNo, v); },
         {"CARGAS.CAR_REQUIEREANALISIS"}},
        {"the analysis type",
         Clase::Opcion,
         "S",
         "N",
         [elegir](F& f, const std::string& v) { elegir(f.SOPTStandard, f.SOPTBase, v); },
         {"CARGAS.CAR_TIPOANALISIS"}},
        {"reported to ONCCA",
         Clase::Opcion,
         "S",
         "N",
         [elegir](F& f, const std::string& v) { elegir(f.SOPTOncaSi, f.SOPTOncaNo, v); },
         {"CARGAS.CAR_SEINFORMAAONCA"}},
        {"weigh tickets allowed",
         Clase::Opcion,
         "N",
         "S",
         [elegir](F& f, const std::string& v) { elegir(f.SOPTRomaneoSi, f.SOPTRomaneoNo, v); },
         {"CARGAS.CAR_HABILITAROMANEO"}},
        catalogostest::FechaDeSesion<F>(),
        {"the session's UEN",
         Clase::Codigo,
         "4",
         "7",
         [](F&, const std::string&) {},
         {"CARGAS.TRA_SUCURSAL", "AUDITORIA.AUD_UEN"}},
    };
}

TEST_P(MapeoCargas, EachFieldOfANewLoadFeedsItsColumns) {
    const auto t = tabla();
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar("A", t, x); });
}

TEST_P(MapeoCargas, EachFieldOfAChangedLoadFeedsItsColumns) {
    const auto t = tabla();
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar("M", t, x); });
}

}  // namespace
