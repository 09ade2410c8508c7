// A new receipt's grid editing: the leave-cell rule and row checks the grids share, and the
// current-account grid: the instalments chosen in the selection under their record locks (two
// stations), the rates each row takes, the rate and payment checks, the keys, the deletion and the
// imputation by age. On both engines.
#include "platform/os/Text.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/CeldasPago.h"
#include "tests/treasury/CuotasElegidas.h"
#include "tests/treasury/DocumentosTesoreria.h"
#include "tests/treasury/receipt/Recibos.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace recibostest;
using tesoreriatest::pesos;
namespace cc = treasury::receipt::colctacte;
namespace tab = treasury::receipt::solapa;

// The lock key of the invoice "FC"/code of account 1-1, letter A, point of sale 1, dated 01/11/2024.
std::string claveCuota(const char* codigo, int numero, int cuota) {
    return cuotastest::claveCuota(codigo, numero, cuota, 1);
}

class CtaCteRecibo : public Recibos {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (2, 'Dolares', 0), "
            "(3, 'Euros', 0)");
        // FCA makes no exchange differences, FCD does.
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_DIFERENCIACAMBIO) "
            "VALUES ('FC', 'FCA', 'Factura', 0), ('FC', 'FCD', 'Factura en moneda', 1)");
        cuota("FCA", 100, 1, 1, "1000", "0", "1");
        cuota("FCD", 200, 1, 2, "100", "0", "900");
    }
    // An open debit instalment of account 1-1.
    void cuota(const char* codigo, int numero, int nro, int moneda, const char* importe, const char* pagado,
               const char* cambio, const char* lado = "D") {
        cuotastest::cuotaAbierta(*admin, 1, codigo, numero, nro, moneda, importe, pagado, cambio, lado,
                                 "Factura");
    }
    // The selection's answer for these instalments (number, instalment), as the dialog gives it.
    void responder(forms::Apertura& a) {
        propiedades_ = a.propiedades;
        std::string filas;
        for (std::size_t i = 0; i < elegidas_.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            filas += (i ? "²" : "") + n;
            db::RecordSet rs =
                admin->query("SELECT * FROM IECTASCTES WHERE DEU_NUMEROCBANTE = ? AND DEU_CUOTA = ?",
                             {Value(std::int32_t{elegidas_[i].first}),
                              Value(static_cast<std::int16_t>(elegidas_[i].second))});
            if (rs.eof()) continue;
            for (std::size_t c = 0; c < rs.columns().size(); ++c)
                a.resultado[n + "." + os::asciiUpper(rs.columns()[c].name)] = rs.field(static_cast<int>(c));
        }
        for (const auto& [clave, valor] : alterar_) a.resultado[clave] = valor;
        a.resultado["filseleccionada"] = Value(filas);
    }
    // The focus on the selection button as a click leaves it, so that no header check runs after the
    // test has set the header's state.
    static void enfocar(IEMFRMRecibos& f) {
        f.ScmdAyuCtaCte.setEnabled(true);
        f.ScmdAyuCtaCte.setFocus();
    }
    void elegir(IEMFRMRecibos& f, std::vector<std::pair<int, int>> cuotas) {
        elegidas_ = std::move(cuotas);
        enfocar(f);
        f.ScmdAyuCtaCte_Click();
    }
    int locksCuotas() { return contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IECTASCTES'", {}); }

    std::vector<std::pair<int, int>> elegidas_;
    std::map<std::string, Value> alterar_;
    std::vector<forms::PropiedadApertura> propiedades_;
    prueba::AperturaSustituta seleccion_{"IEMFRMSelCtaCteAn", [this](forms::Apertura& a) { responder(a); }};
};

// The leave-cell rule, as one table on the values grid (its checks recorded) and the current-account
// grid: a row left is checked (the permission, then columns 1, 11 and 25) and recomputed, a cell left to
// its right is checked unless the target is a button cell, moving left checks nothing; the clicked cell
// of a debt in pesos gives its payment, of a foreign debt its rate.
TEST_P(CtaCteRecibo, LeavingACellChecksTheRowAndTheCellLeft) {
    abrir(1, [&](IEMFRMRecibos& f) {
        std::vector<std::string> hechos;
        auto& v = f.Grilla(tab::Valores).ganchos();
        v.validarCelda = [&](int r, int c) {
            hechos.push_back("check " + std::to_string(r) + "." + std::to_string(c));
            return true;
        };
        v.recalcularCelda = [&](int r, int c) {
            hechos.push_back("recompute " + std::to_string(r) + "." + std::to_string(c));
        };
        ui::Grid& g = f.SsprValores;
        g.setMaxRows(6);
        for (int r = 1; r <= 5; ++r) g.setValue(r, 1, "1");
        struct Caso {
            int columna, fila, nuevaColumna, nuevaFila;
            std::vector<std::string> hechos;
            int filaFinal, columnaFinal;
        };
        const Caso casos[] = {
            {1, 2, 1, 5, {"check 2.1", "check 2.11", "check 2.25", "recompute 2.1"}, 5, 1},
            {4, 2, 1, 2, {}, 2, 1},             // to the left
            {1, 2, 4, 2, {"check 2.1"}, 3, 1},  // to the right: on to the next row's editable column
            {1, 2, 2, 2, {}, -1, -1},           // to the button cell: no check, no move of its own
        };
        for (const Caso& c : casos) {
            hechos.clear();
            EXPECT_TRUE(f.SsprValores_SalirCelda(c.columna, c.fila, c.nuevaColumna, c.nuevaFila));
            EXPECT_EQ(hechos, c.hechos) << c.columna << "." << c.fila << " -> " << c.nuevaColumna;
            if (c.filaFinal > 0) {
                EXPECT_EQ(g.activeRow(), c.filaFinal);
                EXPECT_EQ(g.activeCol(), c.columnaFinal);
            }
        }
        // The empty last row passes without asking the right; a filled row asks it, and a refusal
        // cancels the move.
        restringir("SsprValores", "0");
        EXPECT_TRUE(f.SsprValores_ValidarFila(6));
        EXPECT_TRUE(host().messages().empty());
        host().expectMessage(ui::MsgIcon::Critical,
                             "Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada",
                             ui::MsgResult::OK, "Advertencia");
        hechos.clear();
        EXPECT_FALSE(f.SsprValores_SalirCelda(1, 2, 1, 5));
        EXPECT_TRUE(hechos.empty());

        // "Deuda" of a debt in pesos activates "Pago $", of a foreign one "Cambio".
        elegir(f, {{100, 1}, {200, 1}});
        ASSERT_EQ(f.SsprCtaCte.maxRows(), 2);
        EXPECT_TRUE(f.SsprCtaCte_SalirCelda(cc::Pago, 2, 20, 1));
        EXPECT_EQ(f.SsprCtaCte.activeCol(), cc::Pago);
        EXPECT_TRUE(f.SsprCtaCte_SalirCelda(cc::Pago, 2, 20, 2));
        EXPECT_EQ(f.SsprCtaCte.activeRow(), 2);
        EXPECT_EQ(f.SsprCtaCte.activeCol(), cc::Cambio);
        // "Agr" goes to the rate, the next editable column, whatever the currency.
        EXPECT_TRUE(f.SsprCtaCte_SalirCelda(cc::Pago, 2, 12, 1));
        EXPECT_EQ(f.SsprCtaCte.activeCol(), cc::Cambio);
        f.clickControl(f.ScmdSalir);
    });
}

// The selection with two stations: an instalment BETO holds gives the lock's box and no row; the same
// instalment twice gives one row and one lock; one a live payment-order request holds is refused with
// the request's lines; a row that fails after its lock gives the lock back.
TEST_P(CtaCteRecibo, ChosenInstalmentsTakeTheirLocks) {
    cuota("FCA", 300, 1, 1, "50", "0", "1");
    auto beto = estacion("BETO", "PC-BETO");
    ASSERT_TRUE(data::IEBloquearReg(*beto->s, "BASE_DE_DATOS", "IECTASCTES", claveCuota("FCA", 100, 1),
                                    "Seleccion de Cta. Cte. por Alta de un Recibo"));
    // A live request for the instalment 300/1.
    prueba::fila(*admin, "IECARATULAS",
                 {{"CAR_SUCURSAL", std::int16_t{2}},
                  {"CAR_CARATULA", std::int32_t{40}},
                  {"CAR_TIPCONCTACTE", "PO"},
                  {"CAR_CODCONCTACTE", "POP"},
                  {"CAR_NROEXTERNO", "17"},
                  {"CAR_IMPUTCTACTE", std::int16_t{3}},
                  {"CAR_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
    treasury::ClaveComprobanteCtaCte k = ctactetest::factura(300);
    k.CodigoCuenta = 1;
    k.TipoConcepto = "FC";
    k.Concepto = "FCA";
    k.Fecha = "01/11/2024";
    prueba::fila(*admin, "IECARATULASIMPDET",
                 {{"IMD_SUCURSAL", std::int16_t{2}},
                  {"IMD_CARATULA", std::int32_t{40}},
                  {"IMD_NROIMPUTACION", std::int16_t{1}},
                  {"IMD_GRUPOLINEA", std::int32_t{1}},
                  {"IMD_TIPOENTIDAD", std::int16_t{1}},
                  {"IMD_CODIGOENTIDAD", caratulastest::entidad(1, 1)},
                  {"IMD_TIPOCONCTACTE", "FC"},
                  {"IMD_CONCEPTOCTACTE", "FCA"},
                  {"IMD_CLAVEMOVIMIENTO", caratulastest::claveMovimiento(k)},
                  {"IMD_AFECTACION", "D"},
                  {"IMD_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 1)},
                  {"IMD_DIVISMOVIMIENTO", "1"}});
    abrir(1, [&](IEMFRMRecibos& f) {
        ui::Grid& g = f.SsprCtaCte;
        host().expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                             ui::MsgResult::Cancel);
        elegir(f, {{100, 1}});
        EXPECT_EQ(g.maxRows(), 0);
        EXPECT_EQ(locksCuotas(), 1);  // BETO's

        elegir(f, {{200, 1}, {200, 1}});
        elegir(f, {{200, 1}});
        ASSERT_EQ(g.maxRows(), 1);
        EXPECT_EQ(g.value(1, cc::Bloqueo), claveCuota("FCD", 200, 1));
        EXPECT_EQ(bloqueos("IECTASCTES", claveCuota("FCD", 200, 1).c_str()), 1);
        // What the dialog was given: the receipt's account, no document currency, the entry date.
        std::map<std::string, std::string> dado;
        for (const auto& [nombre, valor] : propiedades_) dado[nombre] = valor.toText();
        EXPECT_EQ(dado["Action"], "5");
        EXPECT_EQ(dado["FI_EnMoneda"], "-1");
        EXPECT_EQ(dado["FI_FechaDesde"], "");
        EXPECT_EQ(dado["FI_AplicaMonedas"], "0");

        host().expectMessage(
            ui::MsgIcon::Exclamation,
            "Cuota imputada en POP.\r\n\r\nTipo=FC\r\nCódigo=FCA\r\nLetra=A\r\nPunto "
            "Venta=1\r\nNúmero=300\r\n"
            "Fecha=01/11/2024\r\nCuota=1\r\nUen Pop =2\r\nNumero POP =17\r\nCaratula POP =40",
            ui::MsgResult::OK, "Mensaje de Validación");
        elegir(f, {{300, 1}});
        EXPECT_EQ(g.maxRows(), 1);
        EXPECT_EQ(bloqueos("IECTASCTES", claveCuota("FCA", 300, 1).c_str()), 0);

        // A malformed amount fails the row after its lock was taken.
        admin->execute("DELETE FROM IECARATULASIMPDET");
        alterar_["1.DEU_IMPORTEMONEDA"] = Value("mucho");
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        elegir(f, {{300, 1}});
        EXPECT_EQ(g.maxRows(), 1);
        EXPECT_EQ(bloqueos("IECTASCTES", claveCuota("FCA", 300, 1).c_str()), 0);
        EXPECT_EQ(locksCuotas(), 2);
        f.clickControl(f.ScmdSalir);
    });
}

// The rates of the rows, as one table: pesos at 1 and locked; the receipt's currency at the receipt's
// rate (editable only with right 101); another currency at the day's rate of the entry date, 1 without
// one; a code without exchange differences at the issue rate, locked; an overpaid instalment owes 0.
TEST_P(CtaCteRecibo, EachRowTakesTheRateItsCurrencyAndCodeGive) {
    cuota("FCD", 201, 1, 3, "10", "0", "1200");
    cuota("FCD", 202, 1, 3, "10", "0", "1200");
    cuota("FCA", 203, 1, 2, "10", "0", "880");
    cuota("FCD", 204, 1, 2, "10", "12", "880");
    cambio(3, db::DateTime::date(2024, 11, 30), Value(pesos("1100")));
    struct Caso {
        const char* nombre;
        int numero;
        const char* fecha;  // the entry date
        bool sin101;
        const char *deuda, *deudaOrigen, *cambio, *pesos;
        bool bloqueado;
        const char* deudaMostrada;  // a foreign debt keeps four decimals and reads as amounts do
    };
    const Caso casos[] = {
        {"pesos", 100, "02/12/2024", false, "1000", "1000", "1", "1000", true, "1,000.00"},
        {"receipt's currency", 200, "02/12/2024", false, "100", "90000", "950", "95000", false, "100.00"},
        {"receipt's currency without 101", 200, "02/12/2024", true, "100", "90000", "950", "95000", true,
         "100.00"},
        {"another currency", 201, "02/12/2024", false, "10", "12000", "1100", "11000", false, "10.00"},
        {"another currency without a rate", 202, "02/11/2024", false, "10", "12000", "1", "10", false,
         "10.00"},
        {"no exchange differences", 203, "02/12/2024", false, "10", "8800", "880", "8800", true, "10.00"},
        {"overpaid", 204, "02/12/2024", false, "0", "0", "950", "0", false, "0.00"},
    };
    abrir(1, [&](IEMFRMRecibos& f) {
        ui::Grid& g = f.SsprCtaCte;
        enfocar(f);
        f.CodigoMoneda = 2;
        f.FdblCambio.setValue("950");
        const auto monto = [&](int c) { return db::Currency::parse(g.value(1, c)).value_or(pesos("-1")); };
        for (const Caso& c : casos) {
            f.HabilitarSolapa(tab::CtaCte);
            f.GB_SinPermisoCambioCtaCte = c.sin101;
            f.FmskFechaIngreso.setText(c.fecha);
            elegir(f, {{c.numero, 1}});
            ASSERT_EQ(g.maxRows(), 1) << c.nombre;
            EXPECT_EQ(monto(20), pesos(c.deuda)) << c.nombre;
            EXPECT_EQ(monto(22), pesos(c.deudaOrigen)) << c.nombre;
            EXPECT_EQ(monto(cc::Cambio), pesos(c.cambio)) << c.nombre;
            EXPECT_EQ(monto(24), pesos(c.pesos)) << c.nombre;
            EXPECT_EQ(monto(cc::Pago), pesos(c.pesos)) << c.nombre;
            EXPECT_EQ(g.locked(1, cc::Cambio), c.bloqueado) << c.nombre;
            EXPECT_EQ(g.text(1, 20), c.deudaMostrada) << c.nombre;
        }
        // An empty last row takes the instalment; a row of another account stops the scan.
        f.HabilitarSolapa(tab::CtaCte);
        g.setMaxRows(1);
        forms::BloquearCeldas(f, g, 1, -1, 1, -1);
        elegir(f, {{100, 1}});
        EXPECT_EQ(g.maxRows(), 1);
        EXPECT_EQ(g.value(1, 9), "100");
        EXPECT_FALSE(g.locked(1, cc::Pago));
        g.setValue(1, 3, "77");
        elegir(f, {{200, 1}});
        EXPECT_EQ(g.maxRows(), 1);
        f.clickControl(f.ScmdSalir);
    });
}

// The rate and payment checks and the keys: a payment up to the debt in pesos, the required and
// negative messages; Enter after a new rate pays the whole debt at it, Right leaves the amounts; Insert
// does nothing; deleting the only row empties the grid and gives its lock back.
TEST_P(CtaCteRecibo, RateAndPaymentChecksKeysAndDeletion) {
    abrir(1, [&](IEMFRMRecibos& f) {
        ui::Grid& g = f.SsprCtaCte;
        enfocar(f);
        f.CodigoMoneda = 2;
        f.FdblCambio.setValue("950");
        f.FmskFechaIngreso.setText("02/12/2024");
        elegir(f, {{200, 1}});
        ASSERT_EQ(g.maxRows(), 1);
        for (const tesoreriatest::CasoCeldaPago& c : tesoreriatest::kCasosCeldaPago) {
            g.setValue(1, cc::Cambio, "950");
            g.setValue(1, c.columna, c.valor);
            if (c.mensaje) avisa(c.mensaje);
            EXPECT_EQ(f.SsprCtaCte_ValidarCelda(1, c.columna), c.mensaje == nullptr) << c.valor;
        }
        // Right after a new rate checks it and leaves the amounts; Enter pays the debt at it.
        tesoreriatest::ProbarCambioNuevo(
            g, [&](int columna, int tecla) { f.SsprCtaCte_ProcesarTecla(1, columna, tecla, true); });
        EXPECT_EQ(g.value(1, 24), "100000");
        EXPECT_EQ(g.value(1, cc::Pago), "100000");
        EXPECT_EQ(f.FdblCtaCteHaber.value(), "100000");
        int tecla = ui::keys::Insert;
        f.SsprCtaCte_ProcesarTecla(1, cc::Pago, tecla, true);
        EXPECT_EQ(g.maxRows(), 1);

        f.SsprCtaCte_MarcarDesmarcarFila(1);
        host().expectMessage(ui::MsgIcon::Question, "Está a punto de Eliminar la Fila Número 1",
                             ui::MsgResult::OK, "Desea realmente Eliminar el Movimiento de Cta. Cte.?");
        tecla = ui::keys::Delete;
        f.SsprCtaCte_ProcesarTecla(1, cc::Pago, tecla, true);
        EXPECT_EQ(g.maxRows(), 0);
        EXPECT_EQ(locksCuotas(), 0);
        f.clickControl(f.ScmdSalir);
    });
}

// "Antiguedad": with rows it asks first; Cancel changes nothing, OK empties the grid with its locks and
// shuts the selection; unticking only opens the selection again.
TEST_P(CtaCteRecibo, ImputationByAgeEmptiesTheGridOnConfirmation) {
    abrir(1, [&](IEMFRMRecibos& f) {
        elegir(f, {{100, 1}, {200, 1}});
        ASSERT_EQ(f.SsprCtaCte.maxRows(), 2);
        f.ScmdAyuCtaCte.setEnabled(true);
        tesoreriatest::TildarAntiguedad(host(), f.Schkimpantiguedad, ui::MsgResult::Cancel);
        EXPECT_FALSE(f.Schkimpantiguedad.value());
        EXPECT_EQ(f.SsprCtaCte.maxRows(), 2);
        EXPECT_EQ(locksCuotas(), 2);
        EXPECT_TRUE(f.ScmdAyuCtaCte.enabled());

        tesoreriatest::TildarAntiguedad(host(), f.Schkimpantiguedad, ui::MsgResult::OK);
        EXPECT_EQ(f.SsprCtaCte.maxRows(), 0);
        EXPECT_EQ(locksCuotas(), 0);
        EXPECT_EQ(f.FdblCtaCteHaber.value(), "0");
        EXPECT_FALSE(f.ScmdAyuCtaCte.enabled());
        f.Schkimpantiguedad.setValue(false);
        EXPECT_TRUE(f.ScmdAyuCtaCte.enabled());
        EXPECT_EQ(f.SsprCtaCte.maxRows(), 0);
        // An empty grid asks nothing.
        f.Schkimpantiguedad.setValue(true);
        EXPECT_FALSE(f.ScmdAyuCtaCte.enabled());
        f.clickControl(f.ScmdSalir);
    });
}

ORV_ON_BOTH_ENGINES(CtaCteRecibo);

}  // namespace
