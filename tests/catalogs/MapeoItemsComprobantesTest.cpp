// Each field of a voucher item traced to the columns it stores, on both engines (MapeoFormulario.h):
// an item of the settlement classes where the vouchers are posted to the ledger (so it keeps a ledger
// account and a side), every box, check and list typed with values of one kind that all differ, and
// the session's side, UEN, user and subsystem the save and its audit row take, for an add and a
// change, each saved into a fresh company and then once per field with only that field changed.
#include "catalogs/MFRMNovedadesItemsComprobantes.h"
#include "tests/catalogs/CatalogosComprobantes.h"
#include "tests/catalogs/MapeoFormulario.h"
#include "tests/support/FilasContables.h"
#include "treasury/library/Parametros.h"

namespace {

using catalogostest::CampoFormulario;
using catalogostest::ElegirDato;
using catalogostest::Tecleado;
using F = catalogs::MFRMNovedadesItemsComprobantes;
using prueba::Clase;

class MapeoItemsComprobantes : public catalogostest::CatalogosComprobantes {
  protected:
    void SetUp() override {
        CatalogosComprobantes::SetUp();
        if (IsSkipped()) return;
        prueba::parametrosEmpresa(*admin, {{"PAR_GEN_MONEDAPESOS", db::Value(std::int16_t{1})},
                                           {"PAR_GEN_MONEDADOLARES", db::Value(std::int16_t{2})},
                                           {"PAR_CTB_NIVELCODCTA", db::Value(std::int16_t{5})},
                                           {"PAR_CTB_DIGITOSNIVEL1", db::Value(std::int16_t{1})},
                                           {"PAR_CTB_DIGITOSNIVEL2", db::Value(std::int16_t{2})},
                                           {"PAR_CTB_DIGITOSNIVEL3", db::Value(std::int16_t{2})},
                                           {"PAR_CTB_DIGITOSNIVEL4", db::Value(std::int16_t{2})},
                                           {"PAR_CTB_DIGITOSNIVEL5", db::Value(std::int16_t{2})}});
        treasury::IECargarParametros(s());
        prueba::cuentasCaja5(*admin, {7, 8});
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", db::Value("FA")},
                      {"TCC_CODIGO", db::Value("FAVEN")},
                      {"TCC_DOCCONTABLE", db::Value("1")}});
    }
    // An add, or a change of the stored item 5, shown for the classes 113 to 114.
    db::Connection& grabar(const std::string& modo, const std::vector<CampoFormulario<F>>& tabla,
                           const Tecleado& t) {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        s().GLO_CompraVenta = t.at("the side");
        s().GLO_CodigoUEN = static_cast<std::int16_t>(std::stoi(t.at("the session's UEN")));
        catalogostest::PonerFechaDeSesion(s(), t);
        s().GLO_Usuario = t.at("the user");
        s().GLO_Subsistema = t.at("the subsystem");
        s().GLO_ItemElegido = 5;
        s().GLO_Modo = modo;
        F f(s());
        f.PrimeraActivacion = true;
        f.LOC_ClaseMovimientoInicial = 113;
        f.LOC_ClaseMovimientoFinal = 114;
        f.show();
        catalogostest::Teclear(f, tabla, t);
        f.clickControl(f.SCMDGrabar);
        const bool grabado = !f.isVisible();
        f.unload();
        if (!grabado) throw std::runtime_error("the form did not save");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoItemsComprobantes);

std::vector<CampoFormulario<F>> tabla() {
    return {
        // The audit's information is "Item: <code> <description>".
        {"the description",
         Clase::Texto,
         "Gastos de envío",
         "Gastos de acarreo",
         [](F& f, const std::string& v) { f.FTXTDescripcion.setText(v); },
         {"ITEMSCOMPROBANTES.ITC_DESCRIPCION", "AUDITORIA.AUD_INFORMACION"}},
        {"the percentage",
         Clase::Cambio,
         "12.125",
         "12.375",
         [](F& f, const std::string& v) { f.FPDSPorcentaje.setText(v); },
         {"ITEMSCOMPROBANTES.ITC_PORCENTAJE"}},
        {"the item's UEN",
         Clase::Codigo,
         "2",
         "1",
         [](F& f, const std::string& v) { ElegirDato(f.MCBXUEN, v); },
         {"ITEMSCOMPROBANTES.ITC_UEN"}},
        // Unticked, the load box is locked and cleared: no load is kept.
        {"is a grain",
         Clase::Opcion,
         "1",
         "0",
         [](F& f, const std::string& v) { f.SCHKCereal.setValue(v == "1"); },
         {"ITEMSCOMPROBANTES.ITC_CODIGOCARGA"}},
        {"the load",
         Clase::Codigo,
         "9",
         "8",
         [](F& f, const std::string& v) {
             if (f.FPLICodigoCarga.isEffectivelyEnabled()) f.FPLICodigoCarga.setText(v);
         },
         {"ITEMSCOMPROBANTES.ITC_CODIGOCARGA"}},
        {"the ledger account",
         Clase::Codigo,
         "7",
         "8",
         [](F& f, const std::string& v) {
             f.FMSKImputacion.setFocus();
             f.FMSKImputacion.setText(prueba::tipeada5(std::stoi(v)));
             f.pressKey(ui::keys::Tab);
         },
         {"ITEMSCOMPROBANTES.ITC_IMPUTACION"}},
        {"the movement class",
         Clase::Codigo,
         "114",
         "113",
         [](F& f, const std::string& v) { ElegirDato(f.MCBXClaseMovimiento, v); },
         {"ITEMSCOMPROBANTES.ITC_CLASEMOVIMIENTO"}},
        {"the side of the entry",
         Clase::Opcion,
         "1",
         "0",
         [](F& f, const std::string& v) { f.MCBXAfectacion.setListIndex(std::stoi(v)); },
         {"ITEMSCOMPROBANTES.ITC_AFECTACION"}},
        // Gravado first: it unlocks the rate typed after it; No Gravado locks it at 0.
        {"the accumulator",
         Clase::Opcion,
         "1",
         "0",
         [](F& f, const std::string& v) { f.MCBXAcumulador.setListIndex(std::stoi(v)); },
         {"ITEMSCOMPROBANTES.ITC_ACUMULADOR", "ITEMSCOMPROBANTES.ITC_CODIGOIVA"}},
        {"the VAT rate",
         Clase::Codigo,
         "3",
         "1",
         [](F& f, const std::string& v) {
             if (!f.FPLICodigoTasaIVA.readOnly()) f.FPLICodigoTasaIVA.setText(v);
         },
         {"ITEMSCOMPROBANTES.ITC_CODIGOIVA"}},
        {"the classification",
         Clase::Opcion,
         "3",
         "6",
         [](F& f, const std::string& v) { f.MCBXClasificacion.setListIndex(std::stoi(v)); },
         {"ITEMSCOMPROBANTES.ITC_CLASIFICACIONNETO"}},
        {"the side",
         Clase::Opcion,
         "V",
         "C",
         [](F&, const std::string&) {},
         {"ITEMSCOMPROBANTES.ITC_COMPRAVENTA"}},
        // The procedure writes its own audit row, dated by the clock: the working date reaches nothing.
        catalogostest::FechaDeSesion<F>(true),
        {"the session's UEN", Clase::Codigo, "1", "2", [](F&, const std::string&) {}, {"AUDITORIA.AUD_UEN"}},
        {"the user", Clase::Texto, "ANA", "PEDRO", [](F&, const std::string&) {}, {"AUDITORIA.AUD_USUARIO"}},
        {"the subsystem",
         Clase::Texto,
         "Granos",
         "Orvanel",
         [](F&, const std::string&) {},
         {"AUDITORIA.AUD_SUBSISTEMA"}},
    };
}

TEST_P(MapeoItemsComprobantes, EachFieldOfANewItemFeedsItsColumns) {
    const auto t = tabla();
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar("A", t, x); });
}

TEST_P(MapeoItemsComprobantes, EachFieldOfAChangedItemFeedsItsColumns) {
    const auto t = tabla();
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar("M", t, x); });
}

}  // namespace
