// Each field of the tax detail of a new payment order's advance traced to the columns it stores, on both
// engines (MapeoGrabacion.h): the order of MapeoOrdenPago.h to accounts, in dollars at 4.25 with a D/C
// credit left open that bounds one base, and two withholding regimes: one withheld (its applied base counts)
// and the income tax with nothing withheld (its computed base counts). Through it the document kit's tax rows
// of a current-account movement, on the order's own movement.
#include "tests/treasury/payment_order/MapeoOrdenPago.h"

#include <string>
#include <vector>

namespace {

using namespace mapeoordenpago;

class MapeoAnticipoOrdenPago : public MapeoOrdenPago {};
ORV_ON_BOTH_ENGINES(MapeoAnticipoOrdenPago);

R RegistroAnticipo() {
    R o = Registro();
    po::CtaCteOrdenPagoAGrabar& c = o.ctasCtes;
    c.aCuentas = true;
    c.creditoDC = importe("3000.95");
    c.moneda = 2;
    c.cambio = importe("4.25");
    c.regimenes = {{"B4396", false, importe("2670.55"), importe("2340.15"), importe("1020.35")},
                   {"G2784", true, importe("3450.25"), importe("2560.45"), db::Currency{}}};
    return o;
}

TEST_P(MapeoAnticipoOrdenPago, EachFieldOfTheAdvancesTaxDetailFeedsItsColumns) {
    const auto regimen = [](R& r, std::size_t i) -> po::RegimenAnticipo& { return r.ctasCtes.regimenes[i]; };
    const std::string impuesto = "IECTASCTESIM.DIM_";
    using C = Clase;
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        // Only an order to accounts keeps the detail.
        {"the order is to accounts",
         C::Opcion,
         "1",
         [](R& r) { r.ctasCtes.aCuentas = false; },
         {"IECTASCTESIM.*"}},
        // What the D/C credits leave open bounds the bases: the income tax's computed base lies above it.
        {"the D/C credit",
         C::Importe,
         "3000.95",
         [](R& r) { r.ctasCtes.creditoDC = importe("3010.05"); },
         {impuesto + "BASEIMPONIBLE"}},
        // In pesos the base is the amount itself, not divided by the order's rate.
        {"the order's currency",
         C::Codigo,
         "2",
         [](R& r) { r.ctasCtes.moneda = 1; },
         {impuesto + "BASEIMPONIBLE"}},
        {"the order's rate",
         C::Cambio,
         "4.25",
         [](R& r) { r.ctasCtes.cambio = importe("4.35"); },
         {impuesto + "BASEIMPONIBLE"}},
        {"the withheld regime's code",
         C::Codigo,
         "B4396",
         [regimen](R& r) { regimen(r, 0).codigo = "I18"; },
         {impuesto + "CODCOMCONIMPOSITIV"}},
        // Something withheld: the applied base counts, not the computed one.
        {"the withheld regime takes the computed base",
         C::Opcion,
         "0",
         [regimen](R& r) { regimen(r, 0).baseCalculada = true; },
         {}},
        {"the withheld regime's computed base",
         C::Importe,
         "2670.55",
         [regimen](R& r) { regimen(r, 0).calculada = importe("2680.65"); },
         {}},
        {"the withheld regime's applied base",
         C::Importe,
         "2340.15",
         [regimen](R& r) { regimen(r, 0).aplicada = importe("2350.25"); },
         {impuesto + "BASEIMPONIBLE"}},
        {"the withheld regime's withholding",
         C::Importe,
         "1020.35",
         [regimen](R& r) { regimen(r, 0).retenido = importe("1030.45"); },
         {}},
        {"the income tax's code",
         C::Codigo,
         "G2784",
         [regimen](R& r) { regimen(r, 1).codigo = "G2785"; },
         {impuesto + "CODCOMCONIMPOSITIV"}},
        // Nothing withheld and no computed base taken: no row of its own.
        {"the income tax takes the computed base",
         C::Opcion,
         "1",
         [regimen](R& r) { regimen(r, 1).baseCalculada = false; },
         {"IECTASCTESIM.*"}},
        {"the income tax's computed base",
         C::Importe,
         "3450.25",
         [regimen](R& r) { regimen(r, 1).calculada = importe("2990.85"); },
         {impuesto + "BASEIMPONIBLE"}},
        {"the income tax's applied base",
         C::Importe,
         "2560.45",
         [regimen](R& r) { regimen(r, 1).aplicada = importe("2570.55"); },
         {}},
        // Something withheld: its applied base counts.
        {"the income tax's withholding",
         C::Opcion,
         "0",
         [regimen](R& r) { regimen(r, 1).retenido = importe("1040.55"); },
         {impuesto + "BASEIMPONIBLE"}},
    };
    prueba::VerificarMapeo<R>(RegistroAnticipo(), tabla,
                              [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
