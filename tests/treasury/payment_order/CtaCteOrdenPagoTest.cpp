// A new payment order's current-account grid: the rate and payment checks, the recompute after a new
// rate, where a click lands, the keys, the deletion of the marked row (a request's row stays; a vale's
// and a debt's row give back their own lock), and the imputation by age. The rows are placed as the
// selections leave them, each under its lock. On both engines.
#include "data/Bloqueos.h"
#include "forms/DefinicionTabla.h"
#include "platform/db/Rounding.h"
#include "tests/treasury/CeldasPago.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <string>

namespace {

using namespace ordenespagotest;
namespace po = treasury::payment_order;
namespace cc = treasury::payment_order::colctacte;
namespace sa = treasury::payment_order::subarea;

// A debt's lock key is 66 characters long, a vale's 82.
const std::string kClaveDeuda(66, '1'), kClaveVale(82, '2');

class CtaCteOrdenPago : public OrdenesPago {
  protected:
    // A row of the grid: a debt in `moneda` of `deuda` at `cambio`, paid whole, under its lock.
    void fila(IEMFRMOrdenesPago& f, int n, int moneda, const char* deuda, const char* cambio,
              const std::string& clave, const char* tabla) {
        ui::Grid& g = f.SsprCtaCte_;
        if (g.maxRows() < n) g.setMaxRows(n);
        const db::Currency d = *db::Currency::parse(deuda), c = *db::Currency::parse(cambio);
        const std::string enPesos = db::multiplyHalfEven(d, c).toString();
        const std::pair<int, std::string> celdas[] = {{1, "1"},
                                                      {2, "1"},
                                                      {3, "1004"},
                                                      {5, "FC"},
                                                      {6, "FCA"},
                                                      {7, "A"},
                                                      {8, "1"},
                                                      {9, std::to_string(100 + n)},
                                                      {13, "01/11/2024"},
                                                      {15, "1"},
                                                      {cc::Bloqueo, clave},
                                                      {cc::DH, "D"},
                                                      {cc::Moneda, std::to_string(moneda)},
                                                      {20, deuda},
                                                      {cc::Cambio, cambio},
                                                      {24, enPesos},
                                                      {cc::Pago, enPesos}};
        for (const auto& [col, valor] : celdas) g.setValue(n, col, valor);
        if (moneda == 1) forms::BloquearCeldas(f, g, n, cc::Cambio, n, cc::Cambio);
        if (!clave.empty()) {
            ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", tabla, clave, "prueba"));
        }
    }
    void avisa(const std::string& texto, const char* titulo = "Mensaje de Validacion") {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, titulo);
    }
    int bloqueos(const char* tabla) {
        return contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = ?", {Value(tabla)});
    }
    static std::optional<db::Currency> monto(const std::string& t) { return db::Currency::parse(t); }
    // Delete on the marked row 1, the confirmation answered.
    void borrarPrimera(IEMFRMOrdenesPago& f, ui::MsgResult respuesta) {
        f.SsprCtaCte_MarcarFila(1);
        host().expectMessage(ui::MsgIcon::Question, "Está a punto de Eliminar la Fila Número 1", respuesta,
                             "Desea realmente Eliminar el Movimiento de Cta. Cte.?");
        int tecla = ui::keys::Delete;
        f.SsprCtaCte_ProcesarTecla(1, cc::Pago, tecla, true);
    }
};

ORV_ON_BOTH_ENGINES(CtaCteOrdenPago);

// The payment cells as one table on a dollar row; Right after a new rate only checks it, Enter pays
// the whole debt at it and refreshes the totals; in a peso row a click on the voucher or the rate
// lands on the payment; Insert adds no row.
TEST_P(CtaCteOrdenPago, RateAndPaymentChecksAndWhereTheCursorLands) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprCtaCte_;
        fila(f, 1, 2, "100", "950", kClaveDeuda, "IECTASCTES");
        fila(f, 2, 1, "500", "1", "", "");
        for (const tesoreriatest::CasoCeldaPago& c : tesoreriatest::kCasosCeldaPago) {
            g.setValue(1, cc::Cambio, "950");
            g.setValue(1, 24, "1");
            g.setValue(1, c.columna, c.valor);
            if (c.mensaje) avisa(c.mensaje);
            EXPECT_EQ(f.SsprCtaCte_ValidarCelda(1, c.columna), c.mensaje == nullptr) << c.valor;
            EXPECT_EQ(host().pendingAnswers(), 0u) << c.valor;
        }
        tesoreriatest::ProbarCambioNuevo(
            g, [&](int columna, int tecla) { f.SsprCtaCte_ProcesarTecla(1, columna, tecla, true); });
        EXPECT_EQ(monto(f.FdblCtaCteHaber.value()), monto("100500"));
        int tecla = ui::keys::Insert;
        f.SsprCtaCte_ProcesarTecla(2, cc::Pago, tecla, true);
        EXPECT_EQ(g.maxRows(), 2);

        for (int columna : {13, 14, cc::Cambio}) {
            g.setActiveCell(2, cc::Pago);
            EXPECT_TRUE(f.SsprCtaCte_SalirCelda(cc::Pago, 2, columna, 2)) << columna;
            EXPECT_EQ(g.activeCol(), cc::Pago) << columna;
        }
        g.setActiveCell(2, cc::Pago);
        EXPECT_TRUE(f.SsprCtaCte_SalirCelda(cc::Pago, 2, 13, 1));
        EXPECT_EQ(g.activeCol(), cc::Cambio);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// Delete: nothing without a mark; a request's row stays with its message; a vale's row gives back its
// IECTASCTESFL lock and a debt's its IECTASCTES lock, the rows below moving up.
TEST_P(CtaCteOrdenPago, DeletionKeepsRequestRowsAndGivesBackEachRowsLock) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprCtaCte_;
        forms::DefinicionTabla& t = f.Tabla(sa::CtaCte);
        fila(f, 1, 1, "100", "1", kClaveVale, "IECTASCTESFL");
        fila(f, 2, 1, "200", "1", kClaveDeuda, "IECTASCTES");
        fila(f, 3, 1, "300", "1", "", "");
        g.setValue(3, cc::UenPop, "1");
        g.setValue(3, cc::CaratulaPop, "77");
        g.setValue(3, cc::NumeroPop, "12");
        int tecla = ui::keys::Delete;
        f.SsprCtaCte_ProcesarTecla(1, cc::Pago, tecla, true);
        EXPECT_EQ(g.maxRows(), 3);

        f.SsprCtaCte_MarcarFila(3);
        avisa("Aplicación de Pop\r\n\r\nUen Pop=1\r\nNúmero POP=12\r\nCaratula POP=77",
              "Mensaje de Validación");
        tecla = ui::keys::Delete;
        f.SsprCtaCte_ProcesarTecla(3, cc::Pago, tecla, true);
        EXPECT_EQ(g.maxRows(), 3);
        EXPECT_LE(t.FilaMarcada, 0);

        borrarPrimera(f, ui::MsgResult::Cancel);
        EXPECT_EQ(g.maxRows(), 3);
        EXPECT_EQ(bloqueos("IECTASCTESFL"), 1);

        borrarPrimera(f, ui::MsgResult::OK);
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(bloqueos("IECTASCTESFL"), 0);
        EXPECT_EQ(bloqueos("IECTASCTES"), 1);
        EXPECT_EQ(g.value(1, cc::Bloqueo), kClaveDeuda);
        EXPECT_EQ(monto(f.FdblCtaCteHaber.value()), monto("500"));

        borrarPrimera(f, ui::MsgResult::OK);
        EXPECT_EQ(g.maxRows(), 1);
        EXPECT_EQ(bloqueos("IECTASCTES"), 0);
        EXPECT_EQ(g.value(1, cc::NumeroPop), "12");
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// "Antiguedad": with rows it asks first; Cancel keeps the grid and its locks, OK empties it and gives
// back every lock by its key's table and shuts the selection; an empty grid asks nothing; unticking
// opens the selection again. The largest sale-of-goods voucher of an empty grid is 0.
TEST_P(CtaCteOrdenPago, ImputationByAgeEmptiesTheGridWithItsLocks) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        fila(f, 1, 1, "100", "1", kClaveVale, "IECTASCTESFL");
        fila(f, 2, 1, "200", "1", kClaveDeuda, "IECTASCTES");
        f.ScmdAyuCtaCte.setEnabled(true);
        tesoreriatest::TildarAntiguedad(host(), f.Schkimpantiguedad, ui::MsgResult::Cancel);
        EXPECT_FALSE(f.Schkimpantiguedad.value());
        EXPECT_EQ(f.SsprCtaCte_.maxRows(), 2);
        EXPECT_EQ(bloqueos("IECTASCTESFL") + bloqueos("IECTASCTES"), 2);
        EXPECT_TRUE(f.ScmdAyuCtaCte.enabled());

        f.FdblCtaCteHaber.setValue("300");
        tesoreriatest::TildarAntiguedad(host(), f.Schkimpantiguedad, ui::MsgResult::OK);
        EXPECT_EQ(f.SsprCtaCte_.maxRows(), 0);
        EXPECT_EQ(bloqueos("IECTASCTESFL") + bloqueos("IECTASCTES"), 0);
        EXPECT_EQ(monto(f.FdblCtaCteHaber.value()), monto("0"));
        EXPECT_FALSE(f.ScmdAyuCtaCte.enabled());
        f.Schkimpantiguedad.setValue(false);
        EXPECT_TRUE(f.ScmdAyuCtaCte.enabled());
        f.Schkimpantiguedad.setValue(true);
        EXPECT_FALSE(f.ScmdAyuCtaCte.enabled());
        EXPECT_EQ(f.SsprCtaCte_ObtenerMayorEnajenacion(6), db::Currency{});
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

}  // namespace
