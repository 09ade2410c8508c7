// A new canje's current-account and sundry-voucher grids: the rate and payment checks, the refresh of
// a new rate, the row check of the last row and the landing of a move on a local row, as one table per
// behaviour. On both engines.
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "tests/treasury/canje/Canjes.h"

#include <map>
#include <string>

namespace {

using namespace canjestest;
namespace cc = treasury::canje::colctacte;
namespace cv = treasury::canje::colvarios;

class CtaCteVariosCanje : public Canjes {
  protected:
    void nuevo(const std::function<void(IEMFRMCanjes&)>& usuario) {
        nuevoCanje(1 | 8, [&](IEMFRMCanjes& f) {
            f.SsprCtaCte.setMaxRows(2);
            f.SsprVarios.setMaxRows(2);
            usuario(f);
        });
    }
    void avisa(const std::string& texto) {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Mensaje de Validacion");
    }
    static void fila(ui::Grid& g, int r, const std::map<int, std::string>& celdas) {
        for (const auto& [c, v] : celdas) g.setValue(r, c, v);
    }
    static std::optional<db::Currency> monto(const std::string& t) { return db::Currency::parse(t); }
};

ORV_ON_BOTH_ENGINES(CtaCteVariosCanje);

// The rate and payment checks of both grids, as one table; a row whose rate is refused never has its
// payment examined.
TEST_P(CtaCteVariosCanje, TheRateAndPaymentChecks) {
    nuevo([&](IEMFRMCanjes& f) {
        const std::string cambio = documents::MensajeObligatorio("Cambio"),
                          pago = documents::MensajeObligatorio("Pago");
        struct Caso {
            const char* nombre;
            bool varios;
            int columna;
            std::map<int, std::string> celdas;
            const char* mensaje;
        };
        const Caso casos[] = {
            {"rate empty", false, cc::Cambio, {{cc::Cambio, ""}}, cambio.c_str()},
            {"rate 0", false, cc::Cambio, {{cc::Cambio, "0"}}, cambio.c_str()},
            {"payment 0", false, cc::Pago, {{cc::Moneda, "1"}, {cc::Pago, "0"}}, pago.c_str()},
            {"payment negative", false, cc::Pago, {{cc::Pago, "-1"}}, "El pago no puede ser negativo"},
            {"payment equal to the debt", false, cc::Pago, {{24, "100.00"}, {cc::Pago, "100.00"}}, nullptr},
            {"a cent above the debt",
             false,
             cc::Pago,
             {{24, "100.00"}, {cc::Pago, "100.01"}},
             "El pago no debe ser mayor a la deuda"},
            {"sundry rate 0", true, 19, {{19, "0"}}, cambio.c_str()},
            {"sundry payment negative", true, cv::Pago, {{cv::Pago, "-5"}}, "El pago no puede ser negativo"},
            {"sundry a cent above",
             true,
             cv::Pago,
             {{14, "1"}, {20, "50.00"}, {cv::Pago, "50.01"}},
             "El pago no debe ser mayor a la deuda"},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            ui::Grid& g = c.varios ? f.SsprVarios : f.SsprCtaCte;
            fila(g, 1, c.celdas);
            if (c.mensaje) avisa(c.mensaje);
            const bool ok =
                c.varios ? f.SsprVarios_ValidarCelda(1, c.columna) : f.SsprCtaCte_ValidarCelda(1, c.columna);
            EXPECT_EQ(ok, c.mensaje == nullptr);
            EXPECT_EQ(host().pendingAnswers(), 0u);
        }
        // The row stops at the rate.
        fila(f.SsprCtaCte, 1, {{cc::Cambio, "0"}, {cc::Pago, "-1"}});
        avisa(cambio);
        EXPECT_FALSE(f.SsprCtaCte_ValidarFila(1));
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
}

// A new rate on a foreign row: the instalment's payment becomes its whole debt at that rate and the
// totals follow; the sundry voucher's "Deuda $" only. The last data row emptied passes; above it, not.
// A move into column 20 lands on the payment of a local row and on the rate of a foreign one.
TEST_P(CtaCteVariosCanje, TheRefreshRowsAndLanding) {
    nuevo([&](IEMFRMCanjes& f) {
        ui::Grid& cc_ = f.SsprCtaCte;
        fila(cc_, 1, {{cc::DH, "D"}, {cc::Moneda, "2"}, {20, "100.00"}, {cc::Cambio, "5"}});
        f.SsprCtaCte_ActualizarCelda(1, cc::Cambio);
        EXPECT_EQ(monto(cc_.value(1, 24)), monto("500"));
        EXPECT_EQ(monto(cc_.value(1, cc::Pago)), monto("500"));
        // An instalment on "D" is settled on the canje's "Haber".
        EXPECT_EQ(monto(f.FdblCtaCteHaber.value()), monto("500"));
        ui::Grid& va = f.SsprVarios;
        fila(va, 1, {{14, "2"}, {16, "50.00"}, {19, "6"}, {20, "200.00"}, {cv::Pago, "120"}});
        f.SsprVarios_ActualizarCelda(1, 19);
        EXPECT_EQ(monto(va.value(1, 20)), monto("300"));
        EXPECT_EQ(monto(va.value(1, cv::Pago)), monto("120"));

        // Two data rows: the last one emptied passes, the first one emptied does not.
        fila(cc_, 2, {{cc::Moneda, "1"}, {20, "10"}, {cc::Cambio, "1"}, {24, "10"}, {cc::Pago, "10"}});
        ASSERT_EQ(cc_.dataRowCnt(), 2);
        fila(cc_, 2, {{cc::Cambio, ""}, {cc::Pago, ""}});
        EXPECT_TRUE(f.SsprCtaCte_ValidarFila(2));
        fila(cc_, 1, {{cc::Cambio, ""}, {cc::Pago, ""}});
        avisa(documents::MensajeObligatorio("Cambio"));
        EXPECT_FALSE(f.SsprCtaCte_ValidarFila(1));

        // The sheet's last row is entered at its first editable column; the landing rule is the other rows'.
        fila(cc_, 1, {{cc::Cambio, "5"}, {cc::Pago, "500"}});
        fila(cc_, 2, {{cc::Cambio, "1"}, {cc::Pago, "10"}});
        cc_.setMaxRows(3);
        cc_.setActiveCell(1, cc::Pago);
        EXPECT_TRUE(f.SsprCtaCte_SalirCelda(cc::Pago, 1, 20, 2));
        EXPECT_EQ(cc_.activeCol(), cc::Pago);
        cc_.setActiveCell(2, cc::Pago);
        EXPECT_TRUE(f.SsprCtaCte_SalirCelda(cc::Pago, 2, 20, 1));
        EXPECT_EQ(cc_.activeCol(), cc::Cambio);
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
}

}  // namespace
