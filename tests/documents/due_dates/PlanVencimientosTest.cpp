// The rule every save applies to the instalments it writes: a valid due date on each row, and the rows'
// amounts adding up to the voucher's total to the cent, with the total's sign or without it.
#include "documents/due_dates/PlanVencimientos.h"

#include <gtest/gtest.h>

namespace {

using documents::SignoTotal;

documents::PlanVencimientos plan(std::vector<std::pair<const char*, const char*>> filas) {
    documents::PlanVencimientos p;
    p.Cargado = true;
    for (auto [vence, importe] : filas) {
        const db::Currency c = *db::Currency::parse(importe);
        p.Cuotas.push_back({vence, c, c});
    }
    return p;
}

TEST(PlanVencimientos, APlanIsWrittenOnlyWithEveryDueDateAndItsTotal) {
    const std::string kNoCoincide = "No coincide Total Facturado con Total Vencimientos";
    struct Caso {
        const char* que;
        documents::PlanVencimientos plan;
        const char* total;
        SignoTotal signo;
        std::string error;  // the refusal's start; empty: written
    };
    const Caso casos[] = {
        {"two instalments", plan({{"04/03/2024", "620"}, {"04/04/2024", "620"}}), "1240",
         SignoTotal::ConSigno, ""},
        {"the second without a date", plan({{"04/03/2024", "620"}, {"", "620"}}), "1240",
         SignoTotal::SinSigno, "Fecha Vencimiento Inválida en Cuota 2"},
        {"a date that is none", plan({{"31/02/2024", "1240"}}), "1240", SignoTotal::ConSigno,
         "Fecha Vencimiento Inválida en Cuota 1"},
        {"after the editor's last day", plan({{"02/01/2100", "1240"}}), "1240", SignoTotal::ConSigno,
         "Fecha Vencimiento Inválida en Cuota 1"},
        {"720 for 1,240", plan({{"04/03/2024", "620"}, {"04/04/2024", "100"}}), "1240", SignoTotal::SinSigno,
         kNoCoincide + "\rTotal Facturado: 1240.00\rTotal Vencimientos: 720.00"},
        {"6,820 for 1,240", plan({{"04/03/2024", "620"}, {"04/04/2024", "6200"}}), "1240",
         SignoTotal::SinSigno, kNoCoincide + "\rTotal Facturado: 1240.00\rTotal Vencimientos: 6820.00"},
        {"no instalment at all", plan({}), "1240", SignoTotal::ConSigno, kNoCoincide},
        {"a total that is no number", plan({{"04/03/2024", "1240"}}), "abc", SignoTotal::ConSigno,
         kNoCoincide + "\rTotal Facturado: abc"},
        // Each row counts to the cent, as the editor adds them.
        {"thirds of 100",
         plan({{"04/03/2024", "33.333"}, {"04/04/2024", "33.333"}, {"04/05/2024", "33.334"}}), "100",
         SignoTotal::ConSigno, kNoCoincide},
        {"a cent off", plan({{"04/03/2024", "100.01"}}), "100", SignoTotal::ConSigno, kNoCoincide},
        // A credit's plan against its total whatever the sign; a sales voucher keeps its sign.
        {"a negative plan, no sign", plan({{"04/03/2024", "-50"}, {"04/04/2024", "-50"}}), "100",
         SignoTotal::SinSigno, ""},
        {"an exchange difference, no sign", plan({{"04/03/2024", "150"}, {"04/03/2024", "-50"}}), "-100",
         SignoTotal::SinSigno, ""},
        {"a negative plan, its sign", plan({{"04/03/2024", "-100"}}), "100", SignoTotal::ConSigno,
         kNoCoincide},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const std::optional<std::string> error = documents::ErrorPlanVencimientos(c.plan, c.total, c.signo);
        if (c.error.empty()) {
            EXPECT_FALSE(error) << *error;
        } else {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->substr(0, c.error.size()), c.error);
        }
    }
}

}  // namespace
