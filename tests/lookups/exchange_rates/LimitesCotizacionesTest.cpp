// Each filter bound of the exchange rates' listing (List_CotizacionesMonedas) traced to the rates at it,
// on both engines (LimitesLectura.h): the days 10/03 to 20/03/2024 of currency 2 or of every currency;
// each rate named by its currency and day.
#include "tests/lookups/exchange_rates/Cambios.h"
#include "tests/support/LimitesLectura.h"

namespace {

using db::Value;
using prueba::Clase;

// Rates are placed on both sides of each end of the date range, the listing is run with one filter
// value changed at a time, and the rates that enter or drop out are compared with those expected.
// The fixture adds nothing to its base; it gives these tests a suite of their own to run on both
// engines.
class LimitesCotizaciones : public cambiostest::Cambios {};
ORV_ON_BOTH_ENGINES(LimitesCotizaciones);

TEST_P(LimitesCotizaciones, EachBoundOfTheRatesListingMovesTheRatesAtIt) {
    // The defaults are the base filter; each case below changes one field of it. Days travel as
    // "yyyymmdd" text, and currency 0 means every currency.
    struct Filtro {
        std::string desde = "20240310", hasta = "20240320";
        std::int32_t moneda = 2;
    };
    // For each end, the day before, the day itself and the day after: 09 and 21 are just outside,
    // 10 and 20 exactly on the limit.
    for (const char* d : {"09", "10", "11", "19", "20", "21"})
        cambio(std::string(d) + "/03/2024", 2, "850.25");
    // In the middle of the range, so only a change of currency can bring it in, never a change of
    // dates.
    cambio("15/03/2024", 3, "1100.75");

    // Both end days are included, so an exclusive comparison would lose "2 10/03" or "2 20/03".
    const std::vector<std::string> dentro = {"2 10/03", "2 11/03", "2 19/03", "2 20/03"};
    // The last two lists of each case are the rates gained and the rates lost. Asking for currency
    // 3 gains one and loses all four; asking for every currency gains the same one and loses none.
    prueba::VerificarLimites<Filtro>(
        Filtro{}, dentro,
        {
            {"the first day",
             Clase::Fecha,
             "2024-03-10",
             "a day later",
             [](Filtro& f) { f.desde = "20240311"; },
             {},
             {"2 10/03"}},
            {"the first day",
             Clase::Fecha,
             "2024-03-10",
             "a day earlier",
             [](Filtro& f) { f.desde = "20240309"; },
             {"2 09/03"},
             {}},
            {"the last day",
             Clase::Fecha,
             "2024-03-20",
             "a day earlier",
             [](Filtro& f) { f.hasta = "20240319"; },
             {},
             {"2 20/03"}},
            {"the last day",
             Clase::Fecha,
             "2024-03-20",
             "a day later",
             [](Filtro& f) { f.hasta = "20240321"; },
             {"2 21/03"},
             {}},
            {"the currency",
             Clase::Codigo,
             "2",
             "currency 3",
             [](Filtro& f) { f.moneda = 3; },
             {"3 15/03"},
             dentro},
            {"the currency",
             Clase::Codigo,
             "2",
             "every currency",
             [](Filtro& f) { f.moneda = 0; },
             {"3 15/03"},
             {}},
        },
        [&](const Filtro& f) {
            std::vector<std::string> filas;
            db::RecordSet rs = db::Catalogue::global()
                                   .call(*admin, "List_CotizacionesMonedas",
                                         {Value(f.desde), Value(f.hasta), Value(f.moneda)})
                                   .firstResult();
            // Builds the names used in the lists above: currency 2 on 10/03/2024 becomes "2
            // 10/03", the year being the same throughout.
            for (; !rs.eof(); rs.moveNext())
                filas.push_back(rs["CMD_MONEDA"].toText() + " " +
                                rs["CMD_FECHA"].toDate().ddmmyyyy().substr(0, 5));
            return filas;
        });
}

}  // namespace
