// The received voucher's entry where the branch posts in dollars (option 140 = 2), through the save, on
// both engines: the supplier's invoice of RegistroFacturaVarios.h (currency 2 at 4.25, the entry's
// currency box 12), the dollar's rate of the day 4.05 from 2024-03-01 and 4.45 from 2024-03-06.
#include "platform/db/Rounding.h"
#include "tests/vouchers/received/GrabacionFacturaVarios.h"
#include "tests/vouchers/received/RegistroFacturaVarios.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"

#include <functional>

namespace facturavariostest {
namespace {

namespace rv = vouchers::received;
using R = rv::FacturaVariosAGrabar;

class AsientoDolaresFacturaVarios : public GrabacionFacturaVarios {
  protected:
    void SetUp() override {
        GrabacionFacturaVarios::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR, SUN_TOPE) VALUES (1, "
            "'NUMERADOR_CERTIFICADOS', 700, 999999)");
        prueba::opcion(*admin, 1, 140, "2");
    }
    // The company's pesos and dollar codes, with the dollar's rates of the day under the dollar's.
    void monedas(std::int16_t pesos, std::int16_t dolar) {
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_MONEDAPESOS = ?, PAR_GEN_MONEDADOLARES = ?",
                       {Value(pesos), Value(dolar)});
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        admin->execute("DELETE FROM IECAMBIOSDIARIOS");
        for (auto [dia, cambio] : {std::pair{1, 4.05}, std::pair{6, 4.45}})
            prueba::fila(*admin, "IECAMBIOSDIARIOS",
                         {{"CMD_MONEDA", Value(dolar)},
                          {"CMD_FECHA", Value(db::DateTime::date(2024, 3, dia))},
                          {"CMD_CAMBIO", Value(cambio)}});
    }
};
ORV_ON_BOTH_ENGINES(AsientoDolaresFacturaVarios);

// Each line's second currency is the dollar: the entry's currency box decides the rate. The dollar
// there takes the voucher's own rate; any other currency, or none (pesos), takes the dollar's rate of
// the entry's day, never the voucher's. A company whose dollar is currency 1 is no exception: 1 in the
// box is the dollar.
TEST_P(AsientoDolaresFacturaVarios, TheEntrysCurrencyBoxGivesTheLinesTheirDollarRate) {
    struct Caso {
        const char* caso;
        std::int16_t pesos, dolar;
        std::function<void(R&)> cambiar;
        const char* cambioLineas;
    };
    for (const Caso& c : std::vector<Caso>{
             {"another currency, the entry's day's rate", 1, 2, {}, "4.05"},
             {"another currency on a later day, that day's rate", 1, 2,
              [](R& r) { r.fechaEmision = "07/03/2024"; }, "4.45"},
             {"no currency in the box, pesos", 1, 2, [](R& r) { r.monedaAsiento = 0; }, "4.05"},
             {"the dollar, the voucher's rate", 1, 2, [](R& r) { r.monedaAsiento = 2; }, "4.25"},
             // The box decides, whatever the voucher's own currency holds.
             {"the dollar in the box of a voucher with no currency, the voucher's rate", 1, 2,
              [](R& r) {
                  r.moneda = 0;
                  r.monedaAsiento = 2;
              },
              "4.25"},
             {"the dollar as currency 1, the voucher's rate", 3, 1, [](R& r) { r.monedaAsiento = 1; },
              "4.25"},
             {"pesos as currency 1 in a company whose dollar is 2", 1, 2, [](R& r) { r.monedaAsiento = 1; },
              "4.05"},
         }) {
        SCOPED_TRACE(c.caso);
        empresaNueva();
        monedas(c.pesos, c.dolar);
        R r = RegistroFacturaVarios();
        if (c.cambiar) c.cambiar(r);
        rv::EstadoFacturaVarios e;
        std::uint8_t estado = 0;
        ASSERT_TRUE(rv::GrabarFacturaVarios(s(), r, e, estado));
        const db::Currency cambio = *db::Currency::parse(c.cambioLineas);
        db::RecordSet d = admin->query(
            "SELECT ASD_TOTAL, ASD_CODIGOMONEDA, ASD_CAMBIOMONEDA, ASD_TOTALMONEDA FROM IECTBASIENTODET");
        ASSERT_FALSE(d.eof());
        for (; !d.eof(); d.moveNext()) {
            EXPECT_EQ(d["ASD_CODIGOMONEDA"].toInt32Or(0), c.dolar);
            EXPECT_EQ(d["ASD_CAMBIOMONEDA"].toCurrencyOr(db::Currency{}), cambio);
            EXPECT_EQ(d["ASD_TOTALMONEDA"].toCurrencyOr(db::Currency{}),
                      db::roundHalfEven(
                          db::divideHalfEven(d["ASD_TOTAL"].toCurrencyOr(db::Currency{}), cambio), 2));
        }
    }
}

}  // namespace
}  // namespace facturavariostest
