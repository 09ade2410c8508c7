// A new payment order's sundry grid: the rate and payment checks, "Deuda $" at a new rate, where a move
// lands, the keys (no row added), and the deletion of the marked row (a request's row stays; a manual
// row gives its instalment's lock back). The rows are placed as the selection leaves them, each under its
// lock. On both engines.
#include "data/Bloqueos.h"
#include "forms/DefinicionTabla.h"
#include "platform/db/Rounding.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <string>

namespace {

using namespace ordenespagotest;
namespace cv = treasury::payment_order::colvarios;
namespace sa = treasury::payment_order::subarea;

constexpr int kMoneda = 14, kDeuda = 16, kDeudaPesos = 20;

class VariosOrdenPago : public OrdenesPago {
  protected:
    // Row `n`: an instalment in `moneda` of `deuda` at `cambio`, paid whole, under its lock when `clave`.
    void fila(IEMFRMOrdenesPago& f, int n, int moneda, const char* deuda, const char* cambio,
              const std::string& clave = "") {
        ui::Grid& g = f.SsprVarios_;
        if (g.maxRows() < n) g.setMaxRows(n);
        const db::Currency d = *db::Currency::parse(deuda), c = *db::Currency::parse(cambio);
        const std::string enPesos = db::multiplyHalfEven(d, c).toString();
        const std::pair<int, std::string> celdas[] = {{1, "8"},
                                                      {2, "1"},
                                                      {3, std::to_string(900 + n)},
                                                      {4, "CT"},
                                                      {5, "FACPR"},
                                                      {6, "C"},
                                                      {7, "2"},
                                                      {8, std::to_string(430 + n)},
                                                      {9, "20241101"},
                                                      {11, "1"},
                                                      {cv::Bloqueo, clave},
                                                      {cv::DH, "H"},
                                                      {kMoneda, std::to_string(moneda)},
                                                      {kDeuda, deuda},
                                                      {17, cambio},
                                                      {cv::Cambio, cambio},
                                                      {kDeudaPesos, enPesos},
                                                      {cv::Pago, enPesos}};
        for (const auto& [col, valor] : celdas) g.setValue(n, col, valor);
        forms::BloquearCeldas(f, g, n, cv::Cambio, n, cv::Cambio);
        if (!clave.empty()) {
            ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IETERCEROSCOM", clave, "prueba"));
        }
    }
    void avisa(const std::string& texto, const char* titulo = "Mensaje de Validacion") {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, titulo);
    }
    int bloqueos() { return contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IETERCEROSCOM'"); }
    static std::optional<db::Currency> monto(const std::string& t) { return db::Currency::parse(t); }
    static int tecla(IEMFRMOrdenesPago& f, int fila, int columna, int k, bool ingreso = true) {
        f.SsprVarios_ProcesarTecla(fila, columna, k, ingreso);
        return k;
    }
};

ORV_ON_BOTH_ENGINES(VariosOrdenPago);

// The rate and payment cells as one table on a dollar row of 100 at 950 ("Deuda $" 95000).
TEST_P(VariosOrdenPago, RateAndPaymentChecks) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprVarios_;
        fila(f, 1, 2, "100", "950");
        struct Caso {
            int columna;
            const char* valor;
            const char* mensaje;  // nullptr: accepted
        };
        const Caso casos[] = {
            {cv::Pago, "95000", nullptr},
            {cv::Pago, "95000.01", "El pago no debe ser mayor a la deuda"},
            {cv::Pago, "0", "\r\nEl dato PAGO es obligatorio."},
            {cv::Pago, "", "\r\nEl dato PAGO es obligatorio."},
            {cv::Pago, "-1", "El pago no puede ser negativo"},
            {cv::Cambio, "0", "\r\nEl dato CAMBIO es obligatorio."},
            {cv::Cambio, "-2", "\r\nEl dato CAMBIO es obligatorio."},
            {cv::Cambio, "", "\r\nEl dato CAMBIO es obligatorio."},
            {cv::Cambio, "960", nullptr},
        };
        for (const Caso& c : casos) {
            g.setValue(1, cv::Cambio, "950");
            g.setValue(1, kDeudaPesos, "95000");
            g.setValue(1, c.columna, c.valor);
            if (c.mensaje) avisa(c.mensaje);
            EXPECT_EQ(f.SsprVarios_ValidarCelda(1, c.columna), c.mensaje == nullptr)
                << c.columna << " " << c.valor;
            EXPECT_EQ(host().pendingAnswers(), 0u) << c.valor;
        }
        f.clickControl(f.SCMDSalir);
    });
}

// A new rate in a foreign row recomputes "Deuda $" only; in a peso row nothing. A changed payment
// refreshes the totals.
TEST_P(VariosOrdenPago, ANewRateRecomputesTheDebtOnly) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprVarios_;
        fila(f, 1, 2, "100", "950");
        fila(f, 2, 1, "500", "1");
        g.setValue(1, cv::Cambio, "1000");
        f.SsprVarios_ActualizarCelda(1, cv::Cambio);
        EXPECT_EQ(monto(g.value(1, kDeudaPesos)), monto("100000"));
        EXPECT_EQ(monto(g.value(1, cv::Pago)), monto("95000"));
        g.setValue(2, cv::Cambio, "3");
        f.SsprVarios_ActualizarCelda(2, cv::Cambio);
        EXPECT_EQ(monto(g.value(2, kDeudaPesos)), monto("500"));
        f.Tabla(sa::Varios).Columna(cv::Pago).ValorGuardado = "1";
        f.SsprVarios_ActualizarCelda(2, cv::Pago);
        EXPECT_EQ(monto(f.FdblVariosDebe.value()), monto("95500"));
        EXPECT_TRUE(host().messages().empty());
        f.clickControl(f.SCMDSalir);
    });
}

// Moving onto the voucher's columns lands on "Pago $" in a peso row and on "Cambio" in a foreign one;
// Enter and Right on the last row's payment check it and add no row; outside entry the keys only move.
TEST_P(VariosOrdenPago, WhereTheCursorLandsAndNoRowIsAdded) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprVarios_;
        fila(f, 1, 1, "500", "1");
        fila(f, 2, 2, "100", "950");
        fila(f, 3, 1, "70", "1");
        forms::DesbloquearCeldas(f, g, 2, cv::Cambio, 2, cv::Cambio);
        for (int columna : {9, 10, 11, 13, 14, 16, 17, 18, 19}) {
            g.setActiveCell(2, cv::Pago);
            EXPECT_TRUE(f.SsprVarios_SalirCelda(cv::Pago, 2, columna, 1)) << columna;
            EXPECT_EQ(g.activeCol(), cv::Pago) << columna;
            g.setActiveCell(1, cv::Pago);
            EXPECT_TRUE(f.SsprVarios_SalirCelda(cv::Pago, 1, columna, 2)) << columna;
            EXPECT_EQ(g.activeCol(), cv::Cambio) << columna;
        }
        for (int k : {ui::keys::Return, ui::keys::Right, ui::keys::Insert}) {
            tecla(f, 3, cv::Pago, k);
            EXPECT_EQ(g.maxRows(), 3) << k;
        }
        g.setValue(3, cv::Pago, "0");
        tecla(f, 3, cv::Pago, ui::keys::Return, false);
        EXPECT_EQ(g.maxRows(), 3);
        EXPECT_TRUE(host().messages().empty());
        f.clickControl(f.SCMDSalir);
    });
}

// Delete: a request's row stays with its message; Cancel only clears the mark; a manual row goes with
// its IETERCEROSCOM lock, the rows below moving up, the totals following.
TEST_P(VariosOrdenPago, DeletionKeepsRequestRowsAndGivesBackTheLock) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprVarios_;
        forms::DefinicionTabla& t = f.Tabla(sa::Varios);
        fila(f, 1, 1, "100", "1", "00001000000090100001");
        fila(f, 2, 1, "200", "1", "00001000000090200001");
        fila(f, 3, 1, "300", "1");
        g.setValue(3, cv::UenPop, "1");
        g.setValue(3, cv::CaratulaPop, "92");
        g.setValue(3, 25, "103");
        const auto borrar = [&](int fila, ui::MsgResult respuesta) {
            f.SsprVarios_MarcarFila(fila);
            host().expectMessage(ui::MsgIcon::Question,
                                 "Está a punto de Eliminar la Fila Número " + std::to_string(fila), respuesta,
                                 "Desea realmente Eliminar el Movimiento de Varios?");
            tecla(f, fila, cv::Pago, ui::keys::Delete);
        };
        tecla(f, 1, cv::Pago, ui::keys::Delete);
        EXPECT_EQ(g.maxRows(), 3);
        f.SsprVarios_MarcarFila(3);
        avisa("Aplicación de Pop\r\n\r\nUen Pop=1\r\nNúmero POP=103\r\nCaratula POP=92",
              "Mensaje de Validación");
        tecla(f, 3, cv::Pago, ui::keys::Delete);
        EXPECT_EQ(g.maxRows(), 3);
        EXPECT_LE(t.FilaMarcada, 0);
        borrar(1, ui::MsgResult::Cancel);
        EXPECT_EQ(g.maxRows(), 3);
        EXPECT_LE(t.FilaMarcada, 0);
        EXPECT_EQ(bloqueos(), 2);
        borrar(1, ui::MsgResult::OK);
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.value(1, 3), "902");
        EXPECT_EQ(bloqueos(), 1);
        EXPECT_EQ(monto(f.FdblVariosDebe.value()), monto("500"));
        // View mode deletes nothing.
        f.SsprVarios_MarcarFila(1);
        tecla(f, 1, cv::Pago, ui::keys::Delete, false);
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

}  // namespace
