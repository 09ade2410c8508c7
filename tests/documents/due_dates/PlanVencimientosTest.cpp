// The rule every save applies to the instalments it writes: a valid due date on each row that the editor
// takes (not before the voucher's date nor the row before, not on or before the current accounts'
// closing), each row of the voucher's sign in both its amounts (or of either where the document writes
// the other side), and the rows adding up to the voucher's total to the cent in pesos and, at its rate,
// in its currency.
#include "documents/due_dates/PlanVencimientos.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

using documents::SignoTotal;

// Rows in pesos at rate 1: the amount in currency the same.
documents::PlanVencimientos plan(std::vector<std::pair<const char*, const char*>> filas) {
    documents::PlanVencimientos p;
    p.Cargado = true;
    for (auto [vence, importe] : filas) {
        const db::Currency c = *db::Currency::parse(importe);
        p.Cuotas.push_back({vence, c, c});
    }
    return p;
}

// Rows with their amount in currency apart: {due date, in currency, in pesos}.
documents::PlanVencimientos planMoneda(std::vector<std::tuple<const char*, const char*, const char*>> filas) {
    documents::PlanVencimientos p;
    p.Cargado = true;
    for (auto [vence, moneda, importe] : filas)
        p.Cuotas.push_back({vence, *db::Currency::parse(moneda), *db::Currency::parse(importe)});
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
        const char* cambio = "1";
        documents::FechasPlanVencimientos fechas{};  // the voucher's date and the closing
    };
    const db::DateTime k2deEnero2027 = db::DateTime::date(2027, 1, 2),
                       k5deAbril = db::DateTime::date(2024, 4, 5), ninguna;
    const std::string kCuotas = "Verifique Cuotas de Vencimientos";
    const Caso casos[] = {
        {"two instalments", plan({{"04/03/2024", "620"}, {"04/04/2024", "620"}}), "1240",
         SignoTotal::ConSigno, ""},
        {"the second without a date", plan({{"04/03/2024", "620"}, {"", "620"}}), "1240",
         SignoTotal::SinSigno, "Fecha Vencimiento Inválida en Cuota 2"},
        {"a date that is none", plan({{"31/02/2024", "1240"}}), "1240", SignoTotal::ConSigno,
         "Fecha Vencimiento Inválida en Cuota 1"},
        {"after the editor's last day", plan({{"02/01/2100", "1240"}}), "1240", SignoTotal::ConSigno,
         "Fecha Vencimiento Inválida en Cuota 1"},
        {"the editor's last day", plan({{"01/01/2100", "1240"}}), "1240", SignoTotal::ConSigno, ""},
        {"the editor's first day", plan({{"01/01/1900", "1240"}}), "1240", SignoTotal::ConSigno, ""},
        {"before the editor's first day", plan({{"31/12/1899", "1240"}}), "1240", SignoTotal::ConSigno,
         "Fecha Vencimiento Inválida en Cuota 1"},
        {"720 for 1,240", plan({{"04/03/2024", "620"}, {"04/04/2024", "100"}}), "1240", SignoTotal::SinSigno,
         kNoCoincide + "\rTotal Facturado: 1240.00\rTotal Vencimientos: 720.00"},
        {"6,820 for 1,240", plan({{"04/03/2024", "620"}, {"04/04/2024", "6200"}}), "1240",
         SignoTotal::SinSigno, kNoCoincide + "\rTotal Facturado: 1240.00\rTotal Vencimientos: 6820.00"},
        {"no instalment at all", plan({}), "1240", SignoTotal::ConSigno, kNoCoincide},
        {"a total that is no number", plan({{"04/03/2024", "1240"}}), "abc", SignoTotal::ConSigno,
         kNoCoincide + "\rTotal Facturado: abc"},
        {"no instalment for a total that is no number", plan({}), "abc", SignoTotal::ConSigno,
         kNoCoincide + "\rTotal Facturado: abc"},
        {"a total to the tenth of a cent counts to the cent", plan({{"04/03/2024", "100"}}), "100.004",
         SignoTotal::ConSigno, ""},
        // Each row counts to the cent, as the editor adds them.
        {"thirds of 100",
         plan({{"04/03/2024", "33.333"}, {"04/04/2024", "33.333"}, {"04/05/2024", "33.334"}}), "100",
         SignoTotal::ConSigno, kNoCoincide},
        {"a cent off", plan({{"04/03/2024", "100.01"}}), "100", SignoTotal::ConSigno, kNoCoincide},
        // The rows carry the voucher's sign: a plan of the other sign, or one that adds up only with a
        // row of the other sign, is refused; a credit voucher's negative total has negative rows.
        {"a negated plan", plan({{"04/03/2024", "-620"}, {"04/04/2024", "-620"}}), "1240",
         SignoTotal::ConSigno, kNoCoincide + "\rTotal Facturado: 1240.00\rTotal Vencimientos: -1240.00"},
        {"a negated plan, a settlement's", plan({{"04/03/2024", "-50000"}}), "50000", SignoTotal::SinSigno,
         kNoCoincide + "\rTotal Facturado: 50000.00\rTotal Vencimientos: -50000.00"},
        {"a negated plan, a purchase note's", plan({{"04/03/2024", "-1210"}}), "1210",
         SignoTotal::CadaCuotaConSigno,
         kNoCoincide + "\rTotal Facturado: 1210.00\rTotal Vencimientos: -1210.00"},
        {"adding up only with a negative row",
         plan({{"04/03/2024", "1210"}, {"04/04/2024", "1000"}, {"04/05/2024", "-1000"}}), "1210",
         SignoTotal::ConSigno, kCuotas + "\rCuota 3: -1000.00 (en moneda -1000.00)"},
        {"adding up only with a negative row, a settlement's",
         plan({{"04/03/2024", "51000"}, {"04/04/2024", "-1000"}}), "-50000", SignoTotal::SinSigno,
         kCuotas + "\rCuota 2: -1000.00"},
        {"a total of 0: a negative row is the one of the other sign",
         plan({{"04/03/2024", "100"}, {"04/04/2024", "-100"}}), "0", SignoTotal::ConSigno,
         kCuotas + "\rCuota 2: -100.00"},
        {"a credit voucher's plan", plan({{"04/03/2024", "-620"}, {"04/04/2024", "-620"}}), "-1240",
         SignoTotal::ConSigno, ""},
        {"a credit voucher's plan of the debit's sign", plan({{"04/03/2024", "1240"}}), "-1240",
         SignoTotal::ConSigno, kNoCoincide},
        {"a settlement below 0 is planned without its sign", plan({{"04/03/2024", "50000"}}), "-50000",
         SignoTotal::SinSigno, ""},
        // The purchase note writes a negative row on the other side: it is summed with its sign.
        {"an exchange difference's negative row", plan({{"04/03/2024", "1300"}, {"04/04/2024", "-90"}}),
         "1210", SignoTotal::CadaCuotaConSigno, ""},
        {"a negative row in pesos, positive in currency",
         planMoneda({{"04/03/2024", "1210", "1210"},
                     {"04/04/2024", "1000", "1000"},
                     {"04/05/2024", "1000", "-1000"}}),
         "1210", SignoTotal::CadaCuotaConSigno, kCuotas + "\rCuota 3: -1000.00 (en moneda 1000.00)"},
        // The currency column adds up to the total at the rate, to the cent.
        {"5,580 more in currency", planMoneda({{"04/03/2024", "620", "620"}, {"04/04/2024", "6200", "620"}}),
         "1240", SignoTotal::ConSigno,
         kNoCoincide + "\rTotal Facturado Moneda: 1240.00\rTotal Vencimientos Moneda: 6820.00"},
        {"dollars at 7, each row to four decimals and the last the rest to the cent",
         planMoneda({{"04/03/2024", "47.6186", "333.33"},
                     {"04/04/2024", "47.6186", "333.33"},
                     {"04/05/2024", "47.62", "333.34"}}),
         "1000", SignoTotal::ConSigno, "", "7"},
        {"dollars at 7, a cent off in currency",
         planMoneda({{"04/03/2024", "47.6186", "333.33"},
                     {"04/04/2024", "47.6186", "333.33"},
                     {"04/05/2024", "47.63", "333.34"}}),
         "1000", SignoTotal::ConSigno, kNoCoincide + "\rTotal Facturado Moneda: 142.86", "7"},
        {"dollars at 7, a cent off exactly in currency",
         planMoneda({{"04/03/2024", "47.6186", "333.33"},
                     {"04/04/2024", "47.6186", "333.33"},
                     {"04/05/2024", "47.6299", "333.34"}}),
         "1000", SignoTotal::ConSigno, kNoCoincide + "\rTotal Facturado Moneda: 142.86", "7"},
        {"dollars at 7, within a cent in currency",
         planMoneda({{"04/03/2024", "47.6186", "333.33"},
                     {"04/04/2024", "47.6186", "333.33"},
                     {"04/05/2024", "47.6298", "333.34"}}),
         "1000", SignoTotal::ConSigno, "", "7"},
        {"pesos at the rate of dollars", plan({{"04/03/2024", "1000"}}), "1000", SignoTotal::ConSigno,
         kNoCoincide + "\rTotal Facturado Moneda: 142.86\rTotal Vencimientos Moneda: 1000.00", "7"},
        {"no amount in currency", planMoneda({{"04/03/2024", "0", "1240"}}), "1240", SignoTotal::ConSigno,
         kCuotas + "\rCuota 1: 1240.00 (en moneda 0.00)"},
        {"a rate that is none counts as 1", plan({{"04/03/2024", "1240"}}), "1240", SignoTotal::ConSigno, "",
         ""},
        {"a rate of 0 counts as 1", plan({{"04/03/2024", "1240"}}), "1240", SignoTotal::ConSigno, "", "0"},
        // Each row counts rounded to the cent; a row below a cent is a row of nothing.
        {"620.004 is 620", plan({{"04/03/2024", "620.004"}, {"04/04/2024", "620"}}), "1240",
         SignoTotal::ConSigno, ""},
        {"a row of 0.004", plan({{"04/03/2024", "620"}, {"04/04/2024", "620"}, {"04/05/2024", "0.004"}}),
         "1240", SignoTotal::ConSigno, kCuotas + "\rCuota 3: 0.00"},
        // The editor's dates: none before the voucher's, none before the row above, none on or before
        // the closing; the refusal names the row, the closing first.
        {"due before the voucher's date",
         plan({{"05/04/2024", "1240"}}),
         "1240",
         SignoTotal::ConSigno,
         "Fecha Vencimiento menor a Fecha Comprobante\rCuota 1: 05/04/2024",
         "1",
         {k2deEnero2027, ninguna}},
        {"the second due before the voucher's date",
         plan({{"02/01/2027", "620"}, {"01/01/2027", "620"}}),
         "1240",
         SignoTotal::SinSigno,
         "Fecha Vencimiento menor a Fecha Comprobante\rCuota 2: 01/01/2027",
         "1",
         {k2deEnero2027, ninguna}},
        {"due on the voucher's date",
         plan({{"02/01/2027", "1240"}}),
         "1240",
         SignoTotal::ConSigno,
         "",
         "1",
         {k2deEnero2027, ninguna}},
        {"due before the row above", plan({{"05/04/2024", "620"}, {"04/04/2024", "620"}}), "1240",
         SignoTotal::ConSigno, "Fecha menor a Fecha de Cuota Anterior\rCuota 2: 04/04/2024"},
        {"due with the row above", plan({{"05/04/2024", "620"}, {"05/04/2024", "620"}}), "1240",
         SignoTotal::ConSigno, ""},
        {"due on the closing",
         plan({{"04/03/2024", "620"}, {"05/04/2024", "620"}}),
         "1240",
         SignoTotal::CadaCuotaConSigno,
         "Fecha Vencimiento Menor a Fecha último Cierre\rCuota 1: 04/03/2024",
         "1",
         {ninguna, k5deAbril}},
        {"the second due on the closing",
         plan({{"06/04/2024", "620"}, {"05/04/2024", "620"}}),
         "1240",
         SignoTotal::ConSigno,
         "Fecha Vencimiento Menor a Fecha último Cierre\rCuota 2: 05/04/2024",
         "1",
         {ninguna, k5deAbril}},
        {"due the day after the closing",
         plan({{"06/04/2024", "1240"}}),
         "1240",
         SignoTotal::ConSigno,
         "",
         "1",
         {ninguna, k5deAbril}},
        {"due before the voucher's date and on the closing",
         plan({{"05/04/2024", "1240"}}),
         "1240",
         SignoTotal::ConSigno,
         "Fecha Vencimiento Menor a Fecha último Cierre",
         "1",
         {k2deEnero2027, k5deAbril}},
        {"the dates before the totals",
         plan({{"05/04/2024", "100"}}),
         "1240",
         SignoTotal::ConSigno,
         "Fecha Vencimiento menor a Fecha Comprobante",
         "1",
         {k2deEnero2027, ninguna}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const std::optional<std::string> error =
            documents::ErrorPlanVencimientos(c.plan, c.total, c.cambio, c.signo, c.fechas);
        if (c.error.empty()) {
            EXPECT_FALSE(error) << *error;
        } else {
            EXPECT_TRUE(error);
            if (error) {
                EXPECT_EQ(error->substr(0, c.error.size()), c.error);
            }
        }
    }
}

}  // namespace
