// The freight-voucher selection headless on both engines: the open vouchers of the carrier from the
// date on with the balance before it, the vouchers a carátula applied, the date handed back, and an
// account typed in the header.
#include "accounts/selection/IEMFRMSelCtaCteVales.h"
#include "forms/Libreria.h"
#include "tests/accounts/selection/Marcas.h"
#include "tests/accounts/statement/Resumen.h"

namespace {

using accounts::IEMFRMSelCtaCteVales;
using db::Value;
using resumentest::dia;

// Builds freight vouchers out of credit and debit lines, opens the dialog on them and checks which
// are listed, with what balance, and what is handed back. vale() writes the data, abrir() sets the
// opener's properties and shows the dialog, and cargar() passes the focus through the date to the
// grid so that it reads. Mode 5 selects among open vouchers, and mode 4 shows those of carátula
// 3/44, the key abrir() passes. d_ holds the one current dialog, which TearDown() releases before
// the session.
class SelCtaCteVales : public resumentest::Resumen {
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
    // A voucher of carrier account 10 invoiced to it, with one freight line per side amount.
    void vale(std::int32_t numero, db::DateTime fecha, const std::string& haber, const std::string& debe = "",
              std::int16_t sucursal = 0, std::int32_t caratula = 0) {
        // The voucher itself has no amount; its balance comes from the freight lines written
        // below.
        admin->execute(
            "INSERT INTO VALEFLETE (VAF_ENTRADASALIDA, VAF_CODIGOUENVALE, VAF_NUMEROVALE, VAF_FECHA, "
            "VAF_FACTURACTAUEN, VAF_FACTURACTACODIGO) VALUES ('S', 1, ?, ?, 1, 10)",
            {Value(numero), Value(fecha)});
        int linea = 0;
        for (const auto& [afectacion, importe] : {std::pair{"H", haber}, std::pair{"D", debe}}) {
            // An empty amount writes no line, so a voucher can have a credit side alone. The
            // document number is ten times the voucher plus the line: voucher 2 with both sides
            // gets 21 and 22.
            if (importe.empty()) continue;
            admin->execute(
                "INSERT INTO IECTASCTESFL (DFL_CODIGOUEN, DFL_CODIGOMAE, DFL_TIPOCONCTACTE, "
                "DFL_CONCEPTOCTACTE, "
                "DFL_LETRACBANTE, DFL_PUNTOVENTACBANTE, DFL_NUMEROCBANTE, DFL_FECHACBANTE, DFL_FECHADEUDA, "
                "DFL_IMPORTE, DFL_AFECTACION, DFL_ENTRADASALIDA, DFL_CODIGOUENVALE, DFL_NUMEROVALE, "
                "DFL_CODIGOUENCTACLIENTE, DFL_CODIGOCUENTACLIENTE, DFL_SUCURSAL, DFL_CARATULA, "
                "DFL_UENTRANSPORTISTA, DFL_CODIGOTRANSPORTISTA) VALUES (1, 10, 'FL', 'LFL', 'A', 1, ?, ?, ?, "
                "?, ?, "
                "'S', 1, ?, 1, 20, ?, ?, 1, 10)",
                {Value(numero * 10 + ++linea), Value(fecha), Value(fecha),
                 Value(*db::Currency::parse(importe)), Value(std::string(afectacion)), Value(numero),
                 Value(sucursal), Value(caratula)});
        }
    }
    IEMFRMSelCtaCteVales& abrir(std::uint8_t accion = 5, std::int32_t cuenta = 10) {
        if (d_) d_->unload();
        d_ = std::make_unique<IEMFRMSelCtaCteVales>(s());
        d_->Action = accion;
        d_->primeractivacion = true;
        // With account 0 the header stays blank, for the test that types the account itself.
        if (cuenta) {
            d_->FI_UenCuenta = 1;
            d_->FI_CodigoCuenta = cuenta;
            d_->FI_NombreCuenta = "Agro Norte S.A.";
        }
        d_->FI_UenCaratula = 3;
        d_->FI_NumeroCaratula = 44;
        d_->show();
        return *d_;
    }
    // Passing through the date box takes the focus off the grid, so that its return starts a read.
    static void cargar(IEMFRMSelCtaCteVales& d) {
        d.requestFocus(d.FmskFechaDesde);
        d.requestFocus(d.Ssprtabla);
    }
    // Gives each row as number and balance, "2 250"; a blank balance leaves just the number and a
    // space.
    static std::vector<std::string> vales(const IEMFRMSelCtaCteVales& d) {
        std::vector<std::string> v;
        for (int f = 1; f <= d.CantidadRegistros(); ++f)
            v.push_back(d.Ssprtabla.value(f, IEMFRMSelCtaCteVales::ColNumeroVale) + " " +
                        d.Ssprtabla.value(f, IEMFRMSelCtaCteVales::ColSaldo));
        return v;
    }
    static std::string numero(const ui::DecimalBox& b) {
        return db::Currency::parse(b.value()).value_or(db::Currency{}).toString();
    }
    std::unique_ptr<forms::Libreria> lib_;
    std::unique_ptr<IEMFRMSelCtaCteVales> d_;
};

ORV_ON_BOTH_ENGINES(SelCtaCteVales);

TEST_P(SelCtaCteVales, OpenVouchersFromTheDateWithTheBalanceBeforeIt) {
    vale(1, dia(1, 2, 2024), "100");
    vale(2, dia(1, 3, 2024), "300", "50");
    vale(3, dia(2, 3, 2024), "80", "80");  // nets to 0
    vale(4, dia(3, 3, 2024), "10", "40");  // nets to a debit
    {
        IEMFRMSelCtaCteVales& d = abrir();
        cargar(d);
        // Voucher 2 is worth 300 - 50 = 250. Voucher 3 nets to 0 and voucher 4 to 10 - 40 = -30,
        // and neither is offered.
        EXPECT_EQ(vales(d), (std::vector<std::string>{"1 100", "2 250"}));
        EXPECT_EQ(d.Ssprtabla.value(1, IEMFRMSelCtaCteVales::ColTransportista), "1-10-Agro Norte S.A.");
        EXPECT_EQ(d.Ssprtabla.value(1, IEMFRMSelCtaCteVales::ColCliente), "1-20-Martínez, Juan");
        EXPECT_EQ(numero(d.FdblSaldoAnterior), "0");
        EXPECT_EQ(numero(d.FdblTotalPeriodo), "350");
        EXPECT_EQ(numero(d.FdblSaldo), "350");
        d.Ssprtabla.userClickCell(2, 2);
        // The first click below row 1 after the load only brought the focus; this one marks.
        d.Ssprtabla.userClickCell(2, 2);
        EXPECT_EQ(d.Total().toString(), "250");
        d.clickControl(d.ScmdSeleccionar);
        EXPECT_EQ(d.filseleccionada, "2");
        EXPECT_EQ(d.FI_FechaDesde, "");
    }
    {
        IEMFRMSelCtaCteVales& d = abrir();
        d.requestFocus(d.FmskFechaDesde);
        d.FmskFechaDesde.setText("15022024");
        cargar(d);
        EXPECT_EQ(vales(d), (std::vector<std::string>{"2 250"}));
        // Voucher 1 of 1 February moves from the rows to the previous balance. Here the final
        // balance includes it: 100 + 250 = 350, the same as without a date.
        EXPECT_EQ(numero(d.FdblSaldoAnterior), "100");
        EXPECT_EQ(numero(d.FdblTotalPeriodo), "250");
        EXPECT_EQ(numero(d.FdblSaldo), "350");
        d.clickControl(d.ScmdSeleccionar);
        // Choosing with no mark answers no rows, yet the date typed is still handed back.
        EXPECT_EQ(d.filseleccionada, "");
        EXPECT_EQ(d.FI_FechaDesde, "20240215");
    }
}

TEST_P(SelCtaCteVales, TheCaratulaShowsEveryVoucherItAppliedAndMarksNothing) {
    vale(1, dia(1, 2, 2024), "100", "", 3, 44);
    vale(2, dia(1, 3, 2024), "80", "80", 3, 44);
    vale(3, dia(1, 3, 2024), "70", "", 3, 45);
    IEMFRMSelCtaCteVales& d = abrir(4);
    EXPECT_EQ(d.caption(), "Consulta de Vales de la Carátula");
    EXPECT_FALSE(d.ScmdSeleccionar.visible());
    cargar(d);
    // Applied credits show with the sign turned, 100 as -100. Voucher 2 nets to 0 and is listed
    // all the same, its balance blank; voucher 3 belongs to carátula 45 and stays out.
    EXPECT_EQ(vales(d), (std::vector<std::string>{"1 -100", "2 "}));
    d.Ssprtabla.userClickCell(1, 2);
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.FilasMarcadas(), "");
}

TEST_P(SelCtaCteVales, AnUnknownAccountLoadsNothing) {
    vale(1, dia(1, 2, 2024), "100");
    IEMFRMSelCtaCteVales& d = abrir(5, 0);
    EXPECT_FALSE(d.Activa());
    d.requestFocus(d.FintUenCuenta);
    d.FintUenCuenta.setText("1");
    d.requestFocus(d.FintCodigoCuenta);
    d.FintCodigoCuenta.setText("999");
    // Must be expected before the focus leaves the account box, as that is when the code is
    // checked.
    host_.expectMessage("Cuenta Inexistente", ui::MsgResult::OK, "Mensaje de Validacion");
    d.requestFocus(d.FmskFechaDesde);
    EXPECT_FALSE(d.Activa());
    // The refusal comes before any read, so there is no result set at all, not an empty one.
    EXPECT_EQ(d.PR_Det_CtaCteVales(), nullptr);
    // A valid code typed over the refused one is enough for the next focus on the grid to load.
    d.FintCodigoCuenta.setText("10");
    cargar(d);
    EXPECT_EQ(vales(d), (std::vector<std::string>{"1 100"}));
}

TEST_P(SelCtaCteVales, TheChosenRowsAnswerAndStayInTheResultAtTheirPositions) {
    // Voucher i is dated day i of March and has one credit line, so each voucher is one row and
    // row f holds voucher f.
    for (int i = 1; i <= 12; ++i) vale(i, dia(i, 3, 2024), "10");
    IEMFRMSelCtaCteVales& d = abrir();
    cargar(d);
    ASSERT_EQ(d.CantidadRegistros(), 12);
    EXPECT_EQ(seleccionestest::elegir(d, {3, 7, 12}), "3²7²12");
    for (int f : {3, 7, 12}) {
        d.PR_Det_CtaCteVales()->MoverA(f);
        EXPECT_EQ(d.PR_Det_CtaCteVales()->Campo("DFL_NUMEROVALE").toInt32(), f);
    }
}

}  // namespace
