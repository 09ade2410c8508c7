// The day and currency of a rate's save traced to the stored rates they reach, on both engines
// (LimitesLectura.h): a change (Modi_CambiosMonedas), a deletion (Baja_CambiosMonedas) and a day's new
// rate touch exactly the rate of their day and currency, and a range of days replaces exactly the
// rates from its first to its last day, among the dollar's rates of every day from 27/02 to 03/03/2024
// and the euro's of the same days, each with rates of its own. Each save starts from those rates.
#include "lookups/exchange_rates/posting/GrabarCambiosMonedas.h"
#include "tests/lookups/exchange_rates/Cambios.h"
#include "tests/support/LimitesLectura.h"

#include <map>

namespace cambiostest {
namespace {

using lookups::CambioMoneda;
using lookups::OperacionCambio;
using prueba::Clase;

// A save: the rate of a day (and the range's last day, for a range).
struct Guardado {
    CambioMoneda cambio;
    std::string hasta;
};

class LimitesGrabacionCambios : public Cambios {
  protected:
    void reponer() {
        admin->execute("DELETE FROM IECAMBIOSDIARIOS");
        admin->execute("DELETE FROM AUDITORIA");
        int i = 0;
        for (std::int16_t moneda : {2, 3})
            for (const char* dia :
                 {"27/02/2024", "28/02/2024", "29/02/2024", "01/03/2024", "02/03/2024", "03/03/2024"}) {
                ++i;
                cambio(dia, moneda, std::to_string(900 + i) + ".15", std::to_string(800 + i) + ".35");
            }
    }
    // Each stored rate by "currency dd/mm".
    std::map<std::string, std::string> guardados() {
        std::map<std::string, std::string> r;
        for (const std::string& c : cambios()) {
            // "dd/mm/yyyy moneda cambio compra"
            r[c.substr(11, 1) + " " + c.substr(0, 5)] = c.substr(13);
        }
        return r;
    }
    // The stored rates a save changed, removed or added.
    std::vector<std::string> tocados(const std::function<void()>& grabar) {
        reponer();
        const std::map<std::string, std::string> antes = guardados();
        grabar();
        const std::map<std::string, std::string> despues = guardados();
        std::vector<std::string> r;
        for (const auto& [n, v] : antes)
            if (auto d = despues.find(n); d == despues.end() || d->second != v) r.push_back(n);
        for (const auto& [n, v] : despues)
            if (!antes.count(n)) r.push_back(n);
        return r;
    }
    static Guardado registro() {
        return {{"28/02/2024", 2, *db::Currency::parse("1050.25"), *db::Currency::parse("1010.75")},
                "01/03/2024"};
    }
};
ORV_ON_BOTH_ENGINES(LimitesGrabacionCambios);

using G = Guardado;

TEST_P(LimitesGrabacionCambios, ADaysChangeDeletionOrNewRateTouchesOnlyItsDayAndCurrency) {
    for (OperacionCambio op : {OperacionCambio::Modificacion, OperacionCambio::Baja, OperacionCambio::Alta}) {
        SCOPED_TRACE(std::string("operation ") + static_cast<char>(op));
        prueba::VerificarLimites<G>(
            registro(), {"2 28/02"},
            {
                {"the day",
                 Clase::Fecha,
                 "2024-02-28",
                 "a day later",
                 [](G& g) { g.cambio.fecha = "29/02/2024"; },
                 {"2 29/02"},
                 {"2 28/02"}},
                {"the day",
                 Clase::Fecha,
                 "2024-02-28",
                 "a day earlier",
                 [](G& g) { g.cambio.fecha = "27/02/2024"; },
                 {"2 27/02"},
                 {"2 28/02"}},
                {"the currency",
                 Clase::Codigo,
                 "2",
                 "the euro",
                 [](G& g) { g.cambio.moneda = 3; },
                 {"3 28/02"},
                 {"2 28/02"}},
            },
            [&](const G& g) { return tocados([&] { lookups::GrabarCambioMoneda(s(), op, g.cambio); }); });
    }
}

TEST_P(LimitesGrabacionCambios, ARangeReplacesOnlyTheRatesOfItsDaysAndCurrency) {
    prueba::VerificarLimites<G>(
        registro(), {"2 28/02", "2 29/02", "2 01/03"},
        {
            {"the first day",
             Clase::Fecha,
             "2024-02-28",
             "a day later",
             [](G& g) { g.cambio.fecha = "29/02/2024"; },
             {},
             {"2 28/02"}},
            {"the first day",
             Clase::Fecha,
             "2024-02-28",
             "a day earlier",
             [](G& g) { g.cambio.fecha = "27/02/2024"; },
             {"2 27/02"},
             {}},
            {"the last day",
             Clase::Fecha,
             "2024-03-01",
             "a day earlier",
             [](G& g) { g.hasta = "29/02/2024"; },
             {},
             {"2 01/03"}},
            {"the last day",
             Clase::Fecha,
             "2024-03-01",
             "a day later",
             [](G& g) { g.hasta = "02/03/2024"; },
             {"2 02/03"},
             {}},
            {"the currency",
             Clase::Codigo,
             "2",
             "the euro",
             [](G& g) { g.cambio.moneda = 3; },
             {"3 28/02", "3 29/02", "3 01/03"},
             {"2 28/02", "2 29/02", "2 01/03"}},
        },
        [&](const G& g) {
            return tocados([&] { lookups::GrabarCambiosEntreFechas(s(), g.cambio, g.hasta); });
        });
}

}  // namespace
}  // namespace cambiostest
