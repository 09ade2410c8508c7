// The payment-order request selection headless on both engines: the open requests of the account or
// of the payee's name, the requests the order being entered holds (behaviour setting 40) read
// through a stand-in order, the ones a stored order paid, and the date handed back.
#include "accounts/selection/IEMFRMSelCtaCtePops.h"
#include "forms/Libreria.h"
#include "tests/accounts/selection/Marcas.h"
#include "tests/accounts/statement/Resumen.h"
#include "tests/support/Filas.h"

namespace {

using accounts::IEMFRMSelCtaCtePops;
using db::Value;
using resumentest::dia;

// The payment order being entered, as mode 3 reads it.
struct OrdenPagoFalsa : ui::Form, accounts::OrdenPagoPops {
    // The grids are member references initialised through add() once the Form base exists and
    // before this body runs, so they can be sized here. Thirty-six columns just fit a UEN in
    // column 35 and its number in 36.
    explicit OrdenPagoFalsa(ui::Host& h) : ui::Form(h, "IEMFRMOrdenesPago") {
        ctacte.setMaxCols(36);
        varios.setMaxCols(24);
    }
    // The accessors return the current members, so a test can alter the order between two openings
    // of the dialog.
    const ui::Grid& SsprCtaCte() const override { return ctacte; }
    const ui::Grid& SsprVarios() const override { return varios; }
    db::Currency PagoAnticipado() const override { return anticipado; }
    std::int16_t CodigoUenPopASaldo() const override { return uenASaldo; }
    std::int32_t NumeroCaratulaPopASaldo() const override { return numeroASaldo; }
    // Appends a row and fills two neighbouring columns, the UEN in colUen and the number in the
    // next, so colUen + 1 must exist in the grid.
    void fila(ui::Grid& g, int colUen, std::int32_t uen, std::int32_t numero) {
        g.setMaxRows(g.maxRows() + 1);
        g.setValue(g.maxRows(), colUen, std::to_string(uen));
        g.setValue(g.maxRows(), colUen + 1, std::to_string(numero));
    }
    ui::Grid& ctacte = add<ui::Grid>("SsprCtaCte");
    ui::Grid& varios = add<ui::Grid>("SsprVarios");
    db::Currency anticipado{};
    std::int16_t uenASaldo = 0;
    std::int32_t numeroASaldo = 0;
};

// Holds the dialog together with the order it reads. Tests fill the tables with pop(), adjust op_
// if the mode needs it, open with abrir() and read the listed request numbers with pops().
class SelCtaCtePops : public resumentest::Resumen {
  protected:
    void SetUp() override {
        Resumen::SetUp();
        if (IsSkipped()) return;
        lib_ = std::make_unique<forms::Libreria>(host_);
        // The voucher codes behind the test data: pop() writes requests as PO/POP, and the stored
        // order of mode 4 is an OP/OP.
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_AFECTACION) VALUES ('PO', 'POP', 'D')");
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_AFECTACION) VALUES ('OP', 'OP', 'H')");
        op_ = std::make_unique<OrdenPagoFalsa>(host_);
    }
    // The dialog keeps a raw pointer to the order, so d_ must be gone before op_ is destroyed.
    void TearDown() override {
        if (d_) d_->unload();
        d_.reset();
        op_.reset();
        Resumen::TearDown();
        lib_.reset();
    }
    // A live request of UEN 1, numbered `caratula`, for account 10 (class 19) or a payee (class 52).
    void pop(std::int32_t caratula, const std::string& nombre, const std::string& neto, bool cuenta = true,
             db::DateTime ingreso = dia(1, 3, 2024)) {
        // An account's request carries the UEN in five digits and the account in ten: 1 and 10
        // give 000010000000010. A payee's request leaves that code empty and can be told only by
        // its name. The external number is the request number plus 9000, so the two can't be
        // confused.
        admin->execute(
            "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_TIPCONCTACTE, CAR_CODCONCTACTE, "
            "CAR_CLASEMOV, "
            "CAR_CODIGOENTIDAD, CAR_NOMBREENTIDAD, CAR_NETOLOCAL, CAR_FECHAINGRESO, CAR_FECHABAJA, "
            "CAR_IMPUTCTACTE, "
            "CAR_NROEXTERNO) VALUES (1, ?, 'PO', 'POP', ?, ?, ?, ?, ?, ?, 3, ?)",
            {Value(caratula), Value(std::int16_t(cuenta ? 19 : 52)),
             Value(std::string(cuenta ? "000010000000010" : "")), Value(nombre),
             Value(*db::Currency::parse(neto)), Value(ingreso), Value(dia(1, 1, 1900)),
             Value(caratula + 9000)});
    }
    IEMFRMSelCtaCtePops& abrir(std::uint8_t accion, std::uint8_t tipo = IEMFRMSelCtaCtePops::kPopsCtaCte,
                               const std::string& nombre = "Agro Norte S.A.") {
        if (d_) d_->unload();
        d_ = std::make_unique<IEMFRMSelCtaCtePops>(s());
        d_->Action = accion;
        d_->primeractivacion = true;
        d_->FI_TipoPops = tipo;
        // A sundry opening gets no account, just the name, which may be empty.
        if (tipo == IEMFRMSelCtaCtePops::kPopsCtaCte) {
            d_->FI_UenCuenta = 1;
            d_->FI_CodigoCuenta = 10;
        }
        d_->FI_NombreCuenta = nombre;
        // The order's own key, 1/500, which is the one the mode 4 test stores.
        d_->FI_UenCaratula = 1;
        d_->FI_NumeroCaratula = 500;
        d_->OrdenPago = op_.get();
        d_->show();
        return *d_;
    }
    // Reads the rows after giving the grid the focus. It doesn't move the focus away first, so to
    // see a changed filter the caller must have left the grid beforehand.
    static std::vector<std::string> pops(IEMFRMSelCtaCtePops& d) {
        d.requestFocus(d.Ssprtabla);
        std::vector<std::string> v;
        for (int f = 1; f <= d.CantidadRegistros(); ++f)
            v.push_back(d.Ssprtabla.value(f, IEMFRMSelCtaCtePops::ColCaratula));
        return v;
    }
    using Lista = std::vector<std::string>;
    std::unique_ptr<forms::Libreria> lib_;
    std::unique_ptr<OrdenPagoFalsa> op_;
    std::unique_ptr<IEMFRMSelCtaCtePops> d_;
};

ORV_ON_BOTH_ENGINES(SelCtaCtePops);

TEST_P(SelCtaCtePops, ModeThreeListsTheOrdersPopsUnderSettingForty) {
    for (std::int32_t c : {101, 102, 103}) pop(c, "Agro Norte S.A.", "100");
    // Request 102 is a line of the order and 103 its "a saldo" request, while 101 is on neither,
    // so it appears only when the setting is not 1.
    op_->fila(op_->ctacte, 35, 1, 102);
    op_->fila(op_->ctacte, 35, 0, 0);  // a line of no POP
    op_->uenASaldo = 1;
    op_->numeroASaldo = 103;
    struct Caso {
        const char* nombre;
        std::string opcion;
        std::string anticipado;
        Lista esperados;
    };
    const Caso casos[] = {
        {"setting 40 not 1: every open POP", "0", "50", {"101", "102", "103"}},
        {"the order's POPs and the one a saldo", "1", "50", {"102", "103"}},
        {"no advance payment: no POP a saldo", "1", "0", {"102"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Clears the previous case's value, so that setting 40 has just the one written next.
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        prueba::opcion(*admin, s().GLO_CodigoUEN, 40, c.opcion);
        // Set before abrir(), since the dialog reads it from the order. With 0 the "a saldo"
        // request 103 drops out although its number is still there.
        op_->anticipado = *db::Currency::parse(c.anticipado);
        IEMFRMSelCtaCtePops& d = abrir(3);
        EXPECT_EQ(d.caption(), "Eliminación de Pedidos de Ordenes de Pagos");
        EXPECT_EQ(pops(d), c.esperados);
    }
}

TEST_P(SelCtaCtePops, SundryPopsByALiteralNamePrefixAndTheDateHandedBack) {
    pop(201, "%SOJA SRL", "10", false);
    pop(202, "ESSO SRL", "20", false);
    pop(203, "FLETES SUR", "30", false, dia(20, 3, 2024));
    pop(204, "Agro Norte S.A.", "40");  // the account's kind
    IEMFRMSelCtaCtePops& d = abrir(5, IEMFRMSelCtaCtePops::kPopsVarios, "");
    EXPECT_TRUE(d.FtxtNombreCuenta.tabStop());
    // An empty name lists the payees' requests of any name; 204 stays out because it belongs to an
    // account.
    EXPECT_EQ(pops(d), (Lista{"201", "202", "203"}));
    d.requestFocus(d.FtxtNombreCuenta);
    // As a wildcard this would also find ESSO SRL and FLETES SUR, which both contain an S.
    d.FtxtNombreCuenta.setText("%S");
    d.requestFocus(d.FmskFechaDesde);
    EXPECT_EQ(pops(d), (Lista{"201"})) << "\"%\" is a percent sign, not any text";
    d.requestFocus(d.FtxtNombreCuenta);
    // The name is emptied first, or its filter would still apply along with the date.
    d.FtxtNombreCuenta.setText("");
    d.requestFocus(d.FmskFechaDesde);
    d.FmskFechaDesde.setText("10032024");
    // In this dialog the date is an upper limit: the two requests of 1 March stay and the one of
    // 20 March goes, leaving 10 + 20 = 30.
    EXPECT_EQ(pops(d), (Lista{"201", "202"}));
    EXPECT_EQ(db::Currency::parse(d.FdblSaldo.value())->toString(), "30");
    d.Ssprtabla.userClickCell(1, 2);
    d.clickControl(d.ScmdSeleccionar);
    EXPECT_EQ(d.filseleccionada, "1");
    // Typed as day, month, year, the date is handed back as year, month, day.
    EXPECT_EQ(d.FI_FechaDesde, "20240310");
}

TEST_P(SelCtaCtePops, ModeFourListsWhatTheStoredOrderPaidAndMarksNothing) {
    for (std::int32_t c : {301, 302, 303, 304}) pop(c, "Agro Norte S.A.", "100");
    // The stored order 500: it paid 301 and 302 through its lines and 303 "a saldo".
    admin->execute(
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_TIPCONCTACTE, CAR_CODCONCTACTE, "
        "CAR_PAGOASALDOCTACTE, CAR_PUNTOVENTARECIBO, CAR_NUMERORECIBO) VALUES (1, 500, 'OP', 'OP', 25, 1, "
        "303)");
    int linea = 0;
    // Request 303 gets a detail line as well as the receipt columns of the order, and is still
    // expected once. 304 gets neither and must not be listed.
    for (std::int32_t c : {301, 302, 303}) {
        admin->execute(
            "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
            "IMD_POPSUCURSAL, IMD_POPNUMERO) VALUES (1, 500, ?, 1, 1, ?)",
            {Value(std::int16_t(++linea)), Value(c)});
    }
    IEMFRMSelCtaCtePops& d = abrir(4);
    EXPECT_EQ(d.caption(), "Consulta de Pedidos de Ordenes de Pagos");
    EXPECT_FALSE(d.ScmdMarcarTodos.visible());
    EXPECT_EQ(pops(d), (Lista{"301", "302", "303"}));
    // Row 1 would mark at the first click in a selecting mode, so the empty result is due to mode
    // 4 and not to the click that only brings the focus.
    d.Ssprtabla.userClickCell(1, 2);
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.FilasMarcadas(), "");
}

TEST_P(SelCtaCtePops, TheChosenRowsAnswerAndAZeroPopMovesNoTotal) {
    // Request 400 + i is dated day i, so row f holds 400 + f; number 405, on row 5, is the one
    // with a net of 0.
    for (int i = 1; i <= 12; ++i) pop(400 + i, "Agro Norte S.A.", i == 5 ? "0" : "10", true, dia(i, 3, 2024));
    IEMFRMSelCtaCtePops& d = abrir(5);
    ASSERT_EQ(pops(d).size(), 12u);
    d.Ssprtabla.userClickCell(5, 2);
    d.Ssprtabla.userClickCell(5, 2);
    // The mark is checked apart from the total, because a row worth 0 can be marked while the
    // total stays at 0.
    EXPECT_EQ(d.FilasMarcadas(), "5");
    EXPECT_EQ(d.Total().toString(), "0");
    // Takes the mark off again, or row 5 would be part of the answer below.
    d.Ssprtabla.userClickCell(5, 2);
    EXPECT_EQ(seleccionestest::elegir(d, {3, 7, 12}), "3²7²12");
    for (int f : {3, 7, 12}) {
        d.PR_Det_CtaCtePops()->MoverA(f);
        EXPECT_EQ(d.PR_Det_CtaCtePops()->Campo("CAR_CARATULA").toInt32(), 400 + f);
    }
}

}  // namespace
