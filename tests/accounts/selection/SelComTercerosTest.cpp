// The received-voucher selection headless on both engines: the branch, beneficiary and currency
// filters, the signed total of the marks, the balance before the from-date, and the marks starting
// again whenever the grid gets the focus back.
#include "accounts/selection/IEMFRMSelComTerceros.h"
#include "forms/Libreria.h"
#include "tests/accounts/selection/Marcas.h"
#include "tests/accounts/statement/Resumen.h"
#include "treasury/library/Parametros.h"

namespace {

using accounts::IEMFRMSelComTerceros;
using db::Value;
using resumentest::dia;

// Writes vouchers straight into the tables, opens the dialog on them and drives it by focus
// changes, typed text and clicks, then compares rows, totals and the answer. The usual path is
// comprobante() for the data, abrir() for a shown dialog, and cargar() to make the grid read under
// the filters then set. SetUp() prepares the entity type, branches and dollar rate those steps
// rely on. One dialog lives at a time in d_, so a reference from abrir() is good until the next
// abrir().
class SelComTerceros : public resumentest::Resumen {
  protected:
    void SetUp() override {
        Resumen::SetUp();
        // A skipped base set-up leaves lib_ and d_ empty, which TearDown() has to tolerate.
        if (IsSkipped()) return;
        lib_ = std::make_unique<forms::Libreria>(host_);
        // The parameter goes in before the session loads its parameters, or the load would miss
        // it. The 5 is the entity type comprobante() writes into both tables.
        admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_VARIOS = 5");
        treasury::IECargarParametros(s());
        admin->execute(
            "INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION) VALUES (3, 'ROSARIO'), (4, 'TANDIL')");
        // The one dollar rate: a voucher of 10 comes to 10 x 900 = 9000 when its own rate is not
        // used.
        admin->execute("INSERT INTO IECAMBIOSDIARIOS (CMD_MONEDA, CMD_FECHA, CMD_CAMBIO) VALUES (2, ?, 900)",
                       {Value(dia(1, 1, 2024))});
        s().GLO_FechaResto = dia(1, 6, 2024);
    }
    // The dialog goes first because it was built on the session s(), and lib_ goes last so that it
    // outlives both the dialog and the base class's teardown.
    void TearDown() override {
        if (d_) d_->unload();
        d_.reset();
        Resumen::TearDown();
        lib_.reset();
    }

    // A received voucher of branch `uen` with its one open instalment of the sundry entity.
    void comprobante(std::int16_t uen, std::int32_t id, const std::string& nombre,
                     const std::string& afectacion, const std::string& importe, std::int16_t moneda = 1,
                     const std::string& cambio = "1", db::DateTime fecha = dia(10, 3, 2024)) {
        // The two rows belong together through branch and id: TCE_SUCURSAL and TCE_IDCOMPROBANTE
        // reappear as DEU_PUNTOVENTACBANTE and DEU_NUMEROCBANTE. The printed number is 7000 + id,
        // so it can't be mistaken for the id.
        admin->execute(
            "INSERT INTO IETERCEROSCOM (TCE_SUCURSAL, TCE_IDCOMPROBANTE, TCE_TIPOENTIDAD, TCE_LETRA, "
            "TCE_PUNTOVENTA, "
            "TCE_COMPROBANTE, TCE_NOMBREENTIDAD) VALUES (?, ?, 5, 'A', 2, ?, ?)",
            {Value(uen), Value(id), Value(std::int32_t(7000 + id)), Value(nombre)});
        // The amount goes unconverted into both the currency and the local column, so a peso
        // figure for a dollar voucher has to come from a rate. Amount and rate must be parseable
        // text, since the parse result is dereferenced unchecked.
        admin->execute(
            "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
            "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
            "DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_CAMBIO, DEU_IMPORTEMONEDA, "
            "DEU_IMPORTELOCAL) VALUES (5, 1, 0, 'FC', 'FCV', 'A', ?, ?, ?, 1, ?, ?, ?, ?, ?, ?)",
            {Value(uen), Value(id), Value(fecha), Value(fecha), Value(afectacion), Value(moneda),
             Value(*db::Currency::parse(cambio)), Value(*db::Currency::parse(importe)),
             Value(*db::Currency::parse(importe))});
    }
    // The opener's properties are set before show(), so the dialog already has them when it
    // appears.
    IEMFRMSelComTerceros& abrir(const std::string& beneficiario = "", std::int16_t moneda = 1) {
        if (d_) d_->unload();
        d_ = std::make_unique<IEMFRMSelComTerceros>(s());
        d_->Action = 5;
        d_->primeractivacion = true;
        d_->beneficiario = beneficiario;
        d_->FI_CodigoMoneda = moneda;
        d_->show();
        return *d_;
    }
    // The grid reads when it receives the focus, so the focus is first moved off it; otherwise a
    // second call would change nothing.
    static void cargar(IEMFRMSelComTerceros& d) {
        d.requestFocus(d.FtxtComprobante);
        d.requestFocus(d.Ssprtabla);
    }
    static std::vector<std::string> beneficiarios(const IEMFRMSelComTerceros& d) {
        std::vector<std::string> v;
        for (int f = 1; f <= d.CantidadRegistros(); ++f)
            v.push_back(d.Ssprtabla.value(f, IEMFRMSelComTerceros::ColBeneficiario));
        return v;
    }
    // Reduces a box to plain currency text, so formatting doesn't matter; a box that doesn't parse
    // counts as "0".
    static std::string numero(const ui::DecimalBox& b) {
        return db::Currency::parse(b.value()).value_or(db::Currency{}).toString();
    }
    std::unique_ptr<forms::Libreria> lib_;
    std::unique_ptr<IEMFRMSelComTerceros> d_;
};

ORV_ON_BOTH_ENGINES(SelComTerceros);

TEST_P(SelComTerceros, TheFiltersOfBranchBeneficiaryAndCurrency) {
    comprobante(3, 1, "LOPEZ HNOS", "D", "100");
    comprobante(4, 2, "GOMEZ Y LOPEZ SA", "D", "200", 1, "1", dia(11, 3, 2024));
    comprobante(4, 3, "100% SOJA", "D", "10", 2, "950", dia(12, 3, 2024));
    {
        // No branch: every branch.
        IEMFRMSelComTerceros& d = abrir();
        cargar(d);
        // Ids and dates rise together, so the expected order is the same by either.
        EXPECT_EQ(beneficiarios(d),
                  (std::vector<std::string>{"LOPEZ HNOS", "GOMEZ Y LOPEZ SA", "100% SOJA"}));
        // In "$" a dollar voucher is at its own rate with "A Cambio Original", at the day's otherwise.
        EXPECT_EQ(d.Ssprtabla.value(3, IEMFRMSelComTerceros::ColSaldo), "9500");
        d.requestFocus(d.SchkCambioOriginal);
        d.SchkCambioOriginal.setValue(false);
        cargar(d);
        EXPECT_EQ(d.Ssprtabla.value(3, IEMFRMSelComTerceros::ColSaldo), "9000");
    }
    {
        // The opener's name in lower case finds the upper-cased names.
        IEMFRMSelComTerceros& d = abrir("lopez");
        EXPECT_EQ(d.FtxtNombre.text(), "lopez");
        cargar(d);
        // The text stands at the start of one name and in the middle of the other, so any part of
        // the name matches.
        EXPECT_EQ(beneficiarios(d), (std::vector<std::string>{"LOPEZ HNOS", "GOMEZ Y LOPEZ SA"}));
        // "%" typed is a percent sign, not any text.
        d.requestFocus(d.FtxtNombre);
        d.FtxtNombre.setText("0%");
        cargar(d);
        EXPECT_EQ(beneficiarios(d), (std::vector<std::string>{"100% SOJA"}));
    }
    {
        IEMFRMSelComTerceros& d = abrir();
        d.requestFocus(d.FintUenCompras);
        d.FintUenCompras.setText("4");
        // Leaving the branch box is what validates the code and fills in its name.
        d.requestFocus(d.FtxtNombre);
        EXPECT_EQ(d.FtxtUenNombre.text(), "TANDIL");
        cargar(d);
        EXPECT_EQ(d.CantidadRegistros(), 2);
        // An unknown branch is refused and the grid stays as it was.
        d.requestFocus(d.FintUenCompras);
        d.FintUenCompras.setText("9");
        // The expectation comes before the focus change, because that change raises the message.
        host_.expectMessage("Uen Inexistente", ui::MsgResult::OK, "Mensaje de Validacion");
        d.requestFocus(d.FtxtNombre);
        EXPECT_FALSE(d.Activa());
        EXPECT_EQ(d.CantidadRegistros(), 2);
    }
    {
        // "U$S": dollar vouchers only, at factor 1.
        IEMFRMSelComTerceros& d = abrir("", 2);
        EXPECT_TRUE(d.SOPTDolares.value());
        EXPECT_FALSE(d.SchkCambioOriginal.enabled());
        cargar(d);
        ASSERT_EQ(d.CantidadRegistros(), 1);
        EXPECT_EQ(d.Ssprtabla.value(1, IEMFRMSelComTerceros::ColSaldo), "10");
    }
}

TEST_P(SelComTerceros, TheTotalIsSignedAndTheMarksStartAgainOnTheNextFocus) {
    comprobante(3, 1, "ALFA", "D", "100", 1, "1", dia(1, 3, 2024));
    comprobante(3, 2, "BETA", "H", "30", 1, "1", dia(2, 3, 2024));
    comprobante(3, 3, "GAMA", "D", "50", 1, "1", dia(1, 2, 2024));
    IEMFRMSelComTerceros& d = abrir();
    d.requestFocus(d.FmskFechaDesde);
    d.FmskFechaDesde.setText("15022024");
    cargar(d);
    // Before the from-date: in "Saldo Anterior" only.
    ASSERT_EQ(d.CantidadRegistros(), 2);
    // GAMA, dated 1 February, falls before 15 February and gives the 50. The balance is 100 - 30 =
    // 70, without that earlier 50.
    EXPECT_EQ(numero(d.FdblSaldoAnterior), "50");
    EXPECT_EQ(numero(d.FdblSaldo), "70");
    d.Ssprtabla.userClickCell(1, 2);
    d.Ssprtabla.userClickCell(2, 2);
    // Row 1 marks at once, the first click on row 2 only brings the focus, and this one marks it:
    // 100 - 30 = 70. Had both clicks on row 2 counted, they would cancel out and leave 100.
    d.Ssprtabla.userClickCell(2, 2);
    EXPECT_EQ(d.Total().toString(), "70");
    d.Ssprtabla.userClickCell(2, 2);
    EXPECT_EQ(d.Total().toString(), "100");
    d.requestFocus(d.FtxtLetra);
    d.requestFocus(d.Ssprtabla);
    EXPECT_EQ(d.FilasMarcadas(), "");
    EXPECT_EQ(d.Total().toString(), "0");
    d.Ssprtabla.userClickCell(1, 2);
    d.clickControl(d.ScmdSeleccionar);
    EXPECT_EQ(d.filseleccionada, "1");
    ASSERT_NE(d.PR_Det_ComTerceros(), nullptr);
    d.PR_Det_ComTerceros()->MoverA(1);
    EXPECT_EQ(d.PR_Det_ComTerceros()->Campo("TCE_NOMBREENTIDAD").toText(), "ALFA");
}

TEST_P(SelComTerceros, TheChosenRowsAnswerAndStayInTheResultAtTheirPositions) {
    // Voucher i has id i and day i of March, so row f must hold id f. Thirteen rows allow a
    // two-digit position in the answer.
    for (int i = 1; i <= 13; ++i)
        comprobante(3, i, "PROVEEDOR " + std::to_string(i), "D", "10", 1, "1", dia(i, 3, 2024));
    IEMFRMSelComTerceros& d = abrir();
    cargar(d);
    ASSERT_EQ(d.CantidadRegistros(), 13);
    EXPECT_EQ(seleccionestest::elegir(d, {3, 7, 12}), "3²7²12");
    for (int f : {3, 7, 12}) {
        d.PR_Det_ComTerceros()->MoverA(f);
        EXPECT_EQ(d.PR_Det_ComTerceros()->Campo("TCE_IDCOMPROBANTE").toInt32(), f);
    }
}

}  // namespace
