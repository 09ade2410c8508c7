// The instalment selection headless on both engines: the answer and the result set the opener reads,
// marking and the running total, the locator, the first click after a load, the currency rule and
// the from-date totals, and a dialog opened without an account.
#include "accounts/selection/IEMFRMSelCtaCteAn.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "tests/accounts/statement/Resumen.h"

#include <functional>

namespace {

using accounts::IEMFRMSelCtaCteAn;
using db::Value;
using resumentest::dia;
using resumentest::Movimiento;
using ui::MsgResult;

class SelCtaCteAn : public resumentest::Resumen {
  protected:
    void SetUp() override {
        Resumen::SetUp();
        if (IsSkipped()) return;
        lib_ = std::make_unique<forms::Libreria>(host_);
    }
    void TearDown() override {
        if (d_) d_->unload();
        d_.reset();
        Resumen::TearDown();
        lib_.reset();
    }

    // The dialog as the documents open it (mode 5, currency -1), shown so that the test drives it.
    IEMFRMSelCtaCteAn& abrir(std::int32_t cuenta = 10, std::int32_t aplicaMonedas = 0,
                             const std::string& desde = "") {
        if (d_) d_->unload();
        d_ = std::make_unique<IEMFRMSelCtaCteAn>(s());
        d_->Action = 5;
        d_->primeractivacion = true;
        if (cuenta) {
            d_->FI_UenCuenta = 1;
            d_->FI_CodigoCuenta = cuenta;
            d_->FI_NombreCuenta = "Agro Norte S.A.";
        }
        d_->FI_EnMoneda = -1;
        d_->FI_AplicaMonedas = aplicaMonedas;
        d_->FI_FechaDesde = desde;
        d_->show();
        return *d_;
    }
    static void cargar(IEMFRMSelCtaCteAn& d) {
        d.requestFocus(d.McboAgrupacion);
        d.requestFocus(d.Ssprtabla);
    }
    void cuota(std::int32_t numero, const std::string& afectacion, const std::string& importe,
               std::int16_t moneda = 1, db::DateTime fecha = dia(10, 2, 2024),
               const std::string& local = "") {
        Movimiento m;
        m.numero = numero;
        m.fechaCbte = fecha;
        m.fechaDeuda = fecha;
        m.afectacion = afectacion;
        m.moneda = moneda;
        m.importeMoneda = importe;
        m.importe = local.empty() ? importe : local;
        mov(m);
    }
    // Instalments numbered 1..n, one a day, each of 10 times its number.
    void cuotas(int n) {
        for (int i = 1; i <= n; ++i) cuota(i, "D", std::to_string(10 * i), 1, dia(i, 3, 2024));
    }
    static std::string total(const IEMFRMSelCtaCteAn& d) { return d.Total().toString(); }
    static std::string numero(const ui::DecimalBox& b) {
        return db::Currency::parse(b.value()).value_or(db::Currency{}).toString();
    }
    // A click that counts: the first one below row 1 after a load only brings the focus.
    static void marcar(IEMFRMSelCtaCteAn& d, int fila) {
        if (d.GrillaRecargada && fila > 1) d.Ssprtabla.userClickCell(fila, 2);
        d.Ssprtabla.userClickCell(fila, 2);
    }
    std::unique_ptr<forms::Libreria> lib_;
    std::unique_ptr<IEMFRMSelCtaCteAn> d_;
};

ORV_ON_BOTH_ENGINES(SelCtaCteAn);

TEST_P(SelCtaCteAn, SeleccionarAnswersTheMarkedRowsAndKeepsTheirResultRows) {
    cuotas(14);
    IEMFRMSelCtaCteAn& d = abrir();
    cargar(d);
    ASSERT_EQ(d.CantidadRegistros(), 14);
    EXPECT_TRUE(d.ScmdSeleccionar.enabled());
    for (int f : {12, 3, 7}) marcar(d, f);
    d.clickControl(d.ScmdSeleccionar);
    EXPECT_EQ(d.filseleccionada, "3²7²12");
    EXPECT_FALSE(d.isVisible());
    // The opener reads the chosen rows by their position; the dialog left the set open.
    forms::ResultadoRecordSet* r = d.PR_Det_CtaCte();
    ASSERT_NE(r, nullptr);
    for (int f : accounts::FilasElegidas(d.filseleccionada)) {
        r->MoverA(f);
        EXPECT_EQ(r->Campo("DEU_NUMEROCBANTE").toInt32(), f);
    }

    // Leaving, or choosing with no mark, answers nothing.
    for (bool salir : {true, false}) {
        IEMFRMSelCtaCteAn& otra = abrir();
        cargar(otra);
        if (salir) marcar(otra, 2);
        otra.clickControl(salir ? otra.ScmdSalir : otra.ScmdSeleccionar);
        EXPECT_EQ(otra.filseleccionada, "") << salir;
    }
}

TEST_P(SelCtaCteAn, TheRegistryHandsBackTheChosenRowsColumns) {
    cuotas(4);
    host_.onModal("IEMFRMSelCtaCteAn", [&](ui::Form& f) {
        auto& d = dynamic_cast<IEMFRMSelCtaCteAn&>(f);
        EXPECT_EQ(d.caption(), "Selección de Cuenta Corriente");
        EXPECT_FALSE(d.FintCodigoCuenta.enabled());
        cargar(d);
        marcar(d, 2);
        marcar(d, 4);
        d.clickControl(d.ScmdSeleccionar);
    });
    forms::Apertura a{s(), "IEMFRMSelCtaCteAn"};
    a.propiedades = {{"Action", Value(std::int16_t{5})},
                     {"primeractivacion", Value(true)},
                     {"FI_UenCuenta", Value(std::int16_t{1})},
                     {"FI_CodigoCuenta", Value(std::int32_t{10})},
                     {"FI_NombreCuenta", Value("Agro Norte")},
                     {"FI_EnMoneda", Value(std::int16_t{-1})},
                     {"FI_FechaDesde", Value("")},
                     {"FI_FechaContab", Value("")}};
    ASSERT_TRUE(forms::Aperturas::global().EstaRegistrado("IEMFRMSelCtaCteAn"));
    forms::AbrirFormularioOAvisar(a);
    EXPECT_EQ(a.resultado["filseleccionada"].toText(), "2²4");
    EXPECT_EQ(a.resultado["4.DEU_NUMEROCBANTE"].toInt32(), 4);
    EXPECT_EQ(a.resultado["2.DEU_IMPORTEMONEDA"].toCurrency().toString(), "20");
    EXPECT_EQ(a.resultado.count("3.DEU_NUMEROCBANTE"), 0u);
}

TEST_P(SelCtaCteAn, MarksMoveTheTotalByTheSignedBalance) {
    // Rows by date: 1 debit 100, 2 credit 30, 3 a debit in operation ("E"), 4 debit 50.
    cuota(1, "D", "100", 1, dia(1, 3, 2024));
    cuota(2, "H", "30", 1, dia(2, 3, 2024));
    cuota(3, "D", "999", 1, dia(3, 3, 2024));
    cuota(4, "D", "50", 1, dia(4, 3, 2024));
    admin->execute("UPDATE IECTASCTES SET TRA_OPERACION = 'E' WHERE DEU_NUMEROCBANTE = 3");
    struct Caso {
        const char* nombre;
        std::function<void(IEMFRMSelCtaCteAn&)> hacer;
        std::string total, filas;
    };
    const Caso casos[] = {
        {"debit and credit", [](auto& d) { marcar(d, 1), marcar(d, 2); }, "70", "1²2"},
        {"credit alone lowers", [](auto& d) { marcar(d, 2); }, "-30", "2"},
        {"unmarking gives back", [](auto& d) { marcar(d, 1), marcar(d, 2), marcar(d, 2); }, "100", "1"},
        {"an operation row never marks", [](auto& d) { marcar(d, 3), marcar(d, 3); }, "0", ""},
        {"all replaces the total", [](auto& d) { marcar(d, 4), d.clickControl(d.ScmdMarcarTodos); }, "120",
         "1²2²4"},
        {"none", [](auto& d) { marcar(d, 1), d.clickControl(d.ScmdDesmarcarTodos); }, "0", ""},
        {"Enter toggles the active row",
         [](auto& d) {
             marcar(d, 4);
             d.pressKey(ui::keys::Return);
         },
         "0", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        IEMFRMSelCtaCteAn& d = abrir();
        cargar(d);
        ASSERT_EQ(d.CantidadRegistros(), 4);
        EXPECT_EQ(d.Ssprtabla.value(3, IEMFRMSelCtaCteAn::ColMarca), "E");
        c.hacer(d);
        EXPECT_EQ(total(d), c.total);
        EXPECT_EQ(numero(d.FdblTotal), c.total);
        EXPECT_EQ(d.FilasMarcadas(), c.filas);
        EXPECT_EQ(d.Ssprtabla.value(3, IEMFRMSelCtaCteAn::ColMarca), "E");
    }
}

TEST_P(SelCtaCteAn, TheFirstClickAfterALoadOnlyBringsTheFocus) {
    cuotas(6);
    IEMFRMSelCtaCteAn& d = abrir();
    cargar(d);
    d.Ssprtabla.userClickCell(5, 2);
    EXPECT_EQ(d.FilasMarcadas(), "");
    d.Ssprtabla.userClickCell(5, 2);
    EXPECT_EQ(d.FilasMarcadas(), "5");

    // Row 1 marks at once; the next click lower down is then the one ignored.
    IEMFRMSelCtaCteAn& otra = abrir();
    cargar(otra);
    otra.Ssprtabla.userClickCell(1, 2);
    EXPECT_EQ(otra.FilasMarcadas(), "1");
    otra.Ssprtabla.userClickCell(4, 2);
    EXPECT_EQ(otra.FilasMarcadas(), "1");
    otra.Ssprtabla.userClickCell(4, 2);
    EXPECT_EQ(otra.FilasMarcadas(), "1²4");
}

TEST_P(SelCtaCteAn, TheLocatorFindsTheDigitsAnywhereAndWraps) {
    // By date: 500, 11234, 700, 12345, 800.
    const std::int32_t numeros[] = {500, 11234, 700, 12345, 800};
    for (int i = 0; i < 5; ++i) cuota(numeros[i], "D", "10", 1, dia(i + 1, 3, 2024));
    IEMFRMSelCtaCteAn& d = abrir();
    cargar(d);
    marcar(d, 1);
    d.requestFocus(d.FintNumeroComprobante);
    d.FintNumeroComprobante.setText("1234");
    d.clickControl(d.ScmdSiguiente);
    EXPECT_EQ(d.Ssprtabla.activeRow(), 2);
    d.clickControl(d.ScmdSiguiente);
    EXPECT_EQ(d.Ssprtabla.activeRow(), 4);
    d.clickControl(d.ScmdSiguiente);
    EXPECT_EQ(d.Ssprtabla.activeRow(), 2) << "past the last row the search starts again at row 1";
    d.clickControl(d.ScmdAnterior);
    EXPECT_EQ(d.Ssprtabla.activeRow(), 4) << "backwards from row 2 wraps to the end";
    // The grid keeps its rows and marks when it gets the focus back.
    d.requestFocus(d.Ssprtabla);
    EXPECT_EQ(d.FilasMarcadas(), "1");

    d.requestFocus(d.FintNumeroComprobante);
    d.FintNumeroComprobante.setText("999");
    host_.expectMessage("Número de Comprobante Inexistente", MsgResult::OK, "Fin de Búsqueda");
    d.clickControl(d.ScmdSiguiente);
    EXPECT_EQ(d.Ssprtabla.activeRow(), 4);
}

TEST_P(SelCtaCteAn, TotalsAndTheCurrencyRule) {
    cuota(1, "D", "100", 1, dia(1, 2, 2024));
    cuota(2, "H", "40", 1, dia(1, 3, 2024));
    cuota(3, "D", "10", 2, dia(2, 3, 2024), "9000");
    cuota(4, "D", "5", 1, dia(15, 2, 2024));   // on the from-date itself: in the period, 2 of it paid
    cuota(5, "H", "30", 1, dia(10, 2, 2024));  // a credit before the from-date, 10 of it applied
    admin->execute(
        "UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = CASE DEU_NUMEROCBANTE WHEN 4 THEN 2 ELSE 10 END WHERE "
        "DEU_NUMEROCBANTE IN (4, 5)");
    {
        // A from-date: what is before it goes to "Saldo Anterior" (its open part), which "Saldo"
        // includes; in the period a debit's amount is Debe and its paid part Haber.
        IEMFRMSelCtaCteAn& d = abrir(10, 0, "20240215");
        cargar(d);
        ASSERT_EQ(d.CantidadRegistros(), 3);
        EXPECT_EQ(numero(d.FdblSaldoAnterior), "80");
        EXPECT_EQ(numero(d.FdblDebe), "9005");
        EXPECT_EQ(numero(d.FdblHaber), "42");
        EXPECT_EQ(numero(d.FdblSaldo), "9043");
        EXPECT_FALSE(d.FmskFechaDesde.enabled());
    }
    {
        // Rule 2 with the documents' currency -1 keeps the peso instalments.
        IEMFRMSelCtaCteAn& d = abrir(10, 2);
        cargar(d);
        EXPECT_EQ(d.CantidadRegistros(), 4);
        for (int f = 1; f <= d.CantidadRegistros(); ++f)
            EXPECT_EQ(d.Ssprtabla.value(f, IEMFRMSelCtaCteAn::ColMoneda), "1");
    }
}

TEST_P(SelCtaCteAn, WithoutAnAccountNothingIsReadUntilOneIsAccepted) {
    cuotas(3);
    IEMFRMSelCtaCteAn& d = abrir(0);
    EXPECT_TRUE(d.FintCodigoCuenta.enabled());
    host_.expectMessage("El dato UEN DE CUENTA es obligatorio.", MsgResult::OK, "Mensaje de Validacion");
    d.requestFocus(d.Ssprtabla);
    EXPECT_EQ(d.PR_Det_CtaCte(), nullptr);
    // A UEN alone is not enough.
    d.FintUenCuenta.setText("1");
    d.requestFocus(d.FintCodigoCuenta);
    host_.expectMessage("El dato CODIGO DE CUENTA es obligatorio.", MsgResult::OK, "Mensaje de Validacion");
    d.requestFocus(d.Ssprtabla);
    EXPECT_EQ(d.PR_Det_CtaCte(), nullptr);
    // An unknown account, "0" among them (checked, not a lookup), is refused and the grid stays
    // inactive.
    for (const char* codigo : {"0", "999"}) {
        d.FintCodigoCuenta.setText(codigo);
        host_.expectMessage("Cuenta Inexistente", MsgResult::OK, "Mensaje de Validacion");
        d.requestFocus(d.McboAgrupacion);
        EXPECT_FALSE(d.Activa());
        EXPECT_EQ(d.PR_Det_CtaCte(), nullptr);
        d.requestFocus(d.FintCodigoCuenta);
    }
    // A secure account is taken without asking for its authorisation.
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_CLASIFICADOR = -1 WHERE MAE_CODIGO = 10");
    d.FintCodigoCuenta.setText("10");
    d.requestFocus(d.McboAgrupacion);
    d.requestFocus(d.Ssprtabla);
    EXPECT_EQ(d.CantidadRegistros(), 3);
    EXPECT_EQ(d.FtxtNombreCuenta.text(), "Agro Norte S.A.");
}

TEST_P(SelCtaCteAn, AnAccountWithNothingOpenDisablesTheButtons) {
    cuota(1, "D", "100");
    admin->execute("UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = 100, DEU_CANCELADA = 1");
    IEMFRMSelCtaCteAn& d = abrir();
    cargar(d);
    EXPECT_EQ(d.CantidadRegistros(), 0);
    for (ui::Button* b : {&d.ScmdSeleccionar, &d.ScmdMarcarTodos, &d.ScmdDesmarcarTodos})
        EXPECT_FALSE(b->enabled());
    EXPECT_EQ(d.activeControl(), &d.ScmdSalir);
}

// A scroll takes the active row and the result row along with the top row, also one that moves the
// columns in the same step (a trackpad's); one across the columns only leaves them where they are.
TEST_P(SelCtaCteAn, AScrollTakesTheActiveRowAlong) {
    for (int i = 1; i <= 60; ++i)
        cuota(i, "D", std::to_string(10 * i), 1, dia(1 + (i - 1) % 28, 3 + (i - 1) / 28, 2024));
    IEMFRMSelCtaCteAn& d = abrir();
    cargar(d);
    ASSERT_EQ(d.Ssprtabla.maxRows(), 60);
    d.Ssprtabla.setTopRow(20);
    EXPECT_EQ(d.Ssprtabla.activeRow(), 20);
    d.Ssprtabla.userScroll(30, 2);
    EXPECT_EQ(d.Ssprtabla.activeRow(), 30);
    d.Ssprtabla.userClickCell(33, 3);
    d.Ssprtabla.userScroll(30, 1);
    EXPECT_EQ(d.Ssprtabla.activeRow(), 33)
        << "a scroll across the columns only leaves the cursor where it was";
    // The row marked is the one the cursor stands on: instalment 33, of 330.
    marcar(d, d.Ssprtabla.activeRow());
    EXPECT_EQ(total(d), "330");
}

}  // namespace
