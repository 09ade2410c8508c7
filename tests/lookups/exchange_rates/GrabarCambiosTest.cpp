// The rate saves without their windows: what each operation leaves, and the refusals that must
// leave nothing (a change of a rate nobody has, days that are no dates or a range backwards).
#include "Cambios.h"
#include "data/config/ErrorEjecucion.h"
#include "lookups/exchange_rates/posting/GrabarCambiosMonedas.h"

#include <algorithm>

namespace cambiostest {
namespace {

using lookups::CambioMoneda;
using lookups::OperacionCambio;

class GrabarCambios : public Cambios {
  protected:
    static CambioMoneda c(const std::string& dia, std::int16_t moneda, const char* venta = "850",
                          const char* compra = "830") {
        return {dia, moneda, *db::Currency::parse(venta), *db::Currency::parse(compra)};
    }
    // The number a refused save raised.
    template <class F>
    std::int32_t rechazo(F&& grabar) {
        try {
            grabar();
        } catch (const config::ErrorEjecucion& e) {
            return e.numero();
        }
        ADD_FAILURE() << "the save did not refuse";
        return 0;
    }
};
ORV_ON_BOTH_ENGINES(GrabarCambios);

TEST_P(GrabarCambios, EachOperationLeavesItsRowAndOneAuditRow) {
    cambio("28/02/2024", 2, "820", "800");
    lookups::GrabarCambioMoneda(s(), OperacionCambio::Alta, c("28/02/2024", 2));
    lookups::GrabarCambioMoneda(s(), OperacionCambio::Alta, c("29/02/2024", 3, "900", "880"));
    lookups::GrabarCambioMoneda(s(), OperacionCambio::Modificacion, c("29/02/2024", 3, "905", "885"));
    EXPECT_EQ(cambios(),
              (std::vector<std::string>{"28/02/2024 2 850.0000 830.0000", "29/02/2024 3 905.0000 885.0000"}));
    lookups::GrabarCambioMoneda(s(), OperacionCambio::Baja, c("28/02/2024", 2));
    // Deleting a rate nobody has succeeds.
    lookups::GrabarCambioMoneda(s(), OperacionCambio::Baja, c("01/03/2024", 2));
    EXPECT_EQ(cambios(), std::vector<std::string>{"29/02/2024 3 905.0000 885.0000"});
    std::vector<std::string> operaciones;
    for (const std::string& a : auditoria()) operaciones.push_back(a.substr(0, a.find("|Cotizacion")));
    // Rows of one second have no order of their own.
    std::sort(operaciones.begin(), operaciones.end());
    EXPECT_EQ(operaciones, (std::vector<std::string>{"A|-28/02/20242", "A|-29/02/20243", "B|-01/03/20242",
                                                     "B|-28/02/20242", "M|-29/02/20243"}));
}

TEST_P(GrabarCambios, RefusedSavesLeaveNothing) {
    cambio("28/02/2024", 2, "820", "800");
    // Another station deleted the rate meanwhile: the change fails instead of changing nothing.
    EXPECT_EQ(
        rechazo([&] { lookups::GrabarCambioMoneda(s(), OperacionCambio::Modificacion, c("29/02/2024", 2)); }),
        1);
    EXPECT_EQ(rechazo([&] { lookups::GrabarCambioMoneda(s(), OperacionCambio::Alta, c("30/02/2024", 2)); }),
              config::kErrorTiposNoCoinciden);
    EXPECT_EQ(rechazo([&] { lookups::GrabarCambiosEntreFechas(s(), c("02/03/2024", 2), "01/03/2024"); }),
              config::kErrorTiposNoCoinciden);
    EXPECT_EQ(cambios(), std::vector<std::string>{"28/02/2024 2 820.0000 800.0000"});
    EXPECT_TRUE(auditoria().empty());
}

}  // namespace
}  // namespace cambiostest
