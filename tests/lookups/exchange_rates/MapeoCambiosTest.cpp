// Each field of an exchange rate's record traced to the columns it stores, on both engines
// (MapeoGrabacion.h): one day's rate and a range of days, saved into a fresh company and then once per
// field with only that field changed.
#include "lookups/exchange_rates/posting/GrabarCambiosMonedas.h"
#include "tests/lookups/exchange_rates/Cambios.h"
#include "tests/support/MapeoGrabacion.h"

namespace cambiostest {
namespace {

using lookups::CambioMoneda;
using prueba::Clase;

// A day's rate and the last day of its range.
struct Rango {
    CambioMoneda cambio;
    std::string hasta;
};

class MapeoCambios : public Cambios {
  protected:
    db::Connection& grabar(const Rango& r, bool enRango) {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        if (enRango)
            lookups::GrabarCambiosEntreFechas(s(), r.cambio, r.hasta);
        else
            lookups::GrabarCambioMoneda(s(), lookups::OperacionCambio::Alta, r.cambio);
        return *admin;
    }
    static Rango registro() {
        return {{"28/02/2024", 2, *db::Currency::parse("1050.25"), *db::Currency::parse("1010.75")},
                "02/03/2024"};
    }
    // The rows of the rate's own fields; `dias` lists what a day more or less changes.
    static std::vector<prueba::CampoGrabado<Rango>> campos(const std::vector<std::string>& dias) {
        return {
            {"the day", Clase::Fecha, "2024-02-28", [](Rango& r) { r.cambio.fecha = "27/02/2024"; }, dias},
            {"the currency",
             Clase::Codigo,
             "2",
             [](Rango& r) { r.cambio.moneda = 3; },
             {"IECAMBIOSDIARIOS.CMD_MONEDA", "AUDITORIA.AUD_INFORMACION"}},
            {"the rate",
             Clase::Cambio,
             "1050.25",
             [](Rango& r) { r.cambio.cambio = *db::Currency::parse("1060.35"); },
             {"IECAMBIOSDIARIOS.CMD_CAMBIO"}},
            {"the buying rate",
             Clase::Cambio,
             "1010.75",
             [](Rango& r) { r.cambio.cambioCompra = *db::Currency::parse("1020.85"); },
             {"IECAMBIOSDIARIOS.CMD_CAMBIOCOMPRA"}},
        };
    }
};
ORV_ON_BOTH_ENGINES(MapeoCambios);

TEST_P(MapeoCambios, EachFieldOfADaysRateFeedsItsColumns) {
    auto tabla = campos({"IECAMBIOSDIARIOS.CMD_FECHA", "AUDITORIA.AUD_INFORMACION"});
    tabla.push_back({"the range's last day (not a range's save)",
                     Clase::Fecha,
                     "2024-03-02",
                     [](Rango& r) { r.hasta = "03/03/2024"; },
                     {}});
    prueba::VerificarMapeo<Rango>(registro(), tabla,
                                  [&](const Rango& r) -> db::Connection& { return grabar(r, false); });
}

// A range writes a row per day: a day more at either end is a row more.
TEST_P(MapeoCambios, EachFieldOfARangeFeedsItsColumns) {
    auto tabla = campos({"IECAMBIOSDIARIOS.*", "AUDITORIA.AUD_INFORMACION"});
    tabla.push_back({"the range's last day",
                     Clase::Fecha,
                     "2024-03-02",
                     [](Rango& r) { r.hasta = "03/03/2024"; },
                     {"IECAMBIOSDIARIOS.*", "AUDITORIA.AUD_INFORMACION"}});
    prueba::VerificarMapeo<Rango>(registro(), tabla,
                                  [&](const Rango& r) -> db::Connection& { return grabar(r, true); });
}

}  // namespace
}  // namespace cambiostest
