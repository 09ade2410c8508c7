// A new bank voucher's checks: the emission date against the work date and the VAT closings, the CUIT,
// the rate and the total, the movement type's confirmation, the proposed number and the accounting
// lines' amount. On both engines.
#include "tests/support/Aperturas.h"
#include "tests/treasury/bank_voucher/FacturaBancos.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <string>

namespace {

using namespace facturabancostest;
constexpr const char* kValidacion = "Mensaje de Validacion";

class ValidacionFacturaBancos : public FacturaBancos {
  protected:
    void refusa(IEMFRMFacturaBancos& f, int campo, ui::Control& c, const std::string& mensaje,
                const std::string& etiqueta = "Campo") {
        host().expectMessage(ui::MsgIcon::Exclamation, mensaje, ui::MsgResult::OK, kValidacion);
        EXPECT_FALSE(f.ValidarCampo(campo, c, etiqueta)) << mensaje;
    }
};

ORV_ON_BOTH_ENGINES(ValidacionFacturaBancos);

// The emission date: up to the last day of the month after the work date; not in a closed purchases-VAT
// month, whose first open month is then shown as the VAT period; the emission month without a closing.
TEST_P(ValidacionFacturaBancos, TheEmissionDate) {
    const struct {
        db::DateTime trabajo;
        Value cerrado;
        const char* emision;
        const char* mensaje;  // nullptr: accepted
        const char* periodo;  // the VAT period shown after leaving the box
    } casos[] = {
        {db::DateTime::date(2021, 3, 15), Value(), "30/04/2021", nullptr, "04/2021"},
        {db::DateTime::date(2021, 3, 15), Value(), "01/05/2021", "Fecha Invalida", nullptr},
        {db::DateTime::date(2021, 12, 10), Value(), "31/01/2022", nullptr, "01/2022"},
        {db::DateTime::date(2021, 12, 10), Value(), "01/02/2022", "Fecha Invalida", nullptr},
        {db::DateTime::date(2021, 1, 20), Value("202012"), "15/12/2020",
         "Fecha no respeta Subdiario de Iva corriente", nullptr},
        {db::DateTime::date(2021, 1, 20), Value("202012"), "15/01/2021", nullptr, "01/2021"},
        {db::DateTime::date(2021, 1, 20), Value(), "15/12/2020", nullptr, "12/2020"},
        {db::DateTime::date(2021, 1, 20), Value(), "31/02/2021", "Fecha Invalida", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.emision);
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = ?", {c.cerrado});
        treasury::IECargarParametros(s());
        abrir(1, [&](IEMFRMFacturaBancos& f) {
            s().GLO_FechaResto = c.trabajo;
            f.FmskFechaVencimiento.setText("");
            f.FmskFechaEmision.setFocus();
            f.FmskFechaEmision.setText(c.emision);
            if (c.mensaje) {
                refusa(f, 28, f.FmskFechaEmision, c.mensaje);
            } else {
                f.FtxtReferencia.setFocus();
                EXPECT_EQ(f.Fmskfechaiva.text(), c.periodo);
                EXPECT_EQ(f.FmskFechaVencimiento.text(), c.emision) << "the due date proposed";
            }
            f.clickControl(f.ScmdSalir);
        });
    }
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        f.FmskFechaEmision.setText("");
        refusa(f, 28, f.FmskFechaEmision, "\r\nEl dato FECHA DE EMISION es obligatorio.", "Fecha de Emision");
        f.clickControl(f.ScmdSalir);
    });
}

// The CUIT (11 digits with its check digit), the rate of a foreign account only, and the total.
TEST_P(ValidacionFacturaBancos, TheCuitTheRateAndTheTotal) {
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        f.FtxtReferencia.setText("Comisiones");
        for (const char* cuit : {"3050000173", "30500001736"}) {
            f.FmskCuit.setUnFmtText(cuit);
            refusa(f, 22, f.FmskCuit, "Cuit Invalido");
        }
        f.FmskCuit.setUnFmtText("30500001735");
        EXPECT_TRUE(f.ValidarCampo(22, f.FmskCuit, "Cuit"));
        // A local account's rate is never checked on leaving it; a foreign one's is.
        f.MonedaComprobante = 1;
        f.FdblCambio.setEnabled(true);
        f.FdblCambio.setValue("0");
        const size_t vistos = host().messages().size();
        f.FdblCambio_LostFocus();
        EXPECT_EQ(host().messages().size(), vistos);
        f.MonedaComprobante = 2;
        refusa(f, 24, f.FdblCambio, "\r\nEl dato CAMBIO es obligatorio.", "Cambio");
        f.FdblCambio.setValue("1");
        EXPECT_TRUE(f.ValidarCampo(24, f.FdblCambio, "Cambio"));
        // The total: its references first, then above 0.
        treasury::AbrirTipComprobante(s(), "MB", f.PR_Aux_TipComprobante);
        refusa(f, 39, f.FdblTotalesGenNeto, "Documento Contable Inexistente");
        treasury::AbrirDocContable(s(), 1, "BANCO", f.PR_Aux_DocContable);
        f.FmskConcepto.setUnFmtText("MBNDBAN");
        f.LlenarCampo(8);
        f.FdblTotalesGenNeto.setValue("0");
        refusa(f, 39, f.FdblTotalesGenNeto, "Total Inválido");
        f.FdblTotalesGenNeto.setValue("10");
        EXPECT_TRUE(f.ValidarCampo(39, f.FdblTotalesGenNeto, "Total Neto"));
        f.clickControl(f.ScmdSalir);
    });
}

// The movement type: a change asks; Cancel puts the old one back; OK empties the concept and the lines.
TEST_P(ValidacionFacturaBancos, TheMovementType) {
    admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_BANCOS = 4");
    treasury::IECargarParametros(s());
    admin->execute(
        "UPDATE IETCOMPROBTCODIGO SET TCC_CLASEMOV = 1, TCC_TIPOENTIDAD = 4, TCC_DOCCONTABLE = 'BANCO' WHERE "
        "TCC_CODIGO = 'NDBAN'");
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        ASSERT_EQ(f.activeControl(), &f.McboTipoMovimiento);
        f.FmskConcepto.setUnFmtText("MBNDBAN");
        f.FtxtNombreConcepto.setText("Nota de Débito Bancaria");
        f.McboTipoMovimiento.setListIndex(f.McboTipoMovimiento.findItemData(2));
        host().expectMessage(ui::MsgIcon::Question, "Confirma elección del Tipo de Movimiento?",
                             ui::MsgResult::Cancel, "Advertencia Tipo de Movimiento");
        f.FintBanco.setFocus();
        EXPECT_EQ(f.McboTipoMovimiento.text(), "Factura");
        EXPECT_EQ(f.FmskConcepto.unFmtText(), "MBNDBAN");
        EXPECT_EQ(f.activeControl(), &f.FmskConcepto);
        f.McboTipoMovimiento.setFocus();
        f.McboTipoMovimiento.setListIndex(f.McboTipoMovimiento.findItemData(2));
        f.SsprDCContabilidad.setValue(1, colfb::Monto, "50");
        host().expectMessage(ui::MsgIcon::Question, "Confirma elección del Tipo de Movimiento?",
                             ui::MsgResult::OK, "Advertencia Tipo de Movimiento");
        f.FintBanco.setFocus();
        EXPECT_EQ(f.McboTipoMovimiento.text(), "Nota de Crédito");
        EXPECT_EQ(f.FmskConcepto.unFmtText(), "");
        EXPECT_EQ(f.FtxtNombreConcepto.text(), "");
        EXPECT_EQ(f.SsprDCContabilidad.value(1, colfb::Monto), "");
        f.clickControl(f.ScmdSalir);
    });
}

// The number field entered empty draws the next bank-voucher number once; entered again, it offers the
// same number without drawing another.
TEST_P(ValidacionFacturaBancos, TheProposedNumber) {
    prueba::fila(*admin, "IESUCURSALESNUM",
                 {{"SUN_CODIGO", std::int16_t{1}},
                  {"SUN_NUMERADOR", "NUMERADOR_DEBCRE_BANCARIOS"},
                  {"SUN_VALOR", std::int32_t{41}}});
    const auto valor = [&] {
        return contar(
            "SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_DEBCRE_BANCARIOS'");
    };
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        f.FtxtComprobante.setText("");
        f.FtxtComprobante.setFocus();
        const std::string numero = f.FtxtComprobante.text();
        EXPECT_FALSE(numero.empty());
        const int despues = valor();
        EXPECT_NE(despues, 41);
        f.FtxtComprobante.setText("");
        f.FtxtComprobante_GotFocus();
        EXPECT_EQ(f.FtxtComprobante.text(), numero);
        EXPECT_EQ(valor(), despues);
        f.clickControl(f.ScmdSalir);
    });
}

// The accounting lines: an amount of 0 is invalid; an unexpected error refuses the cell.
TEST_P(ValidacionFacturaBancos, TheLinesAmount) {
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        g.setValue(1, colfb::Monto, "0");
        host().expectMessage(ui::MsgIcon::Exclamation, "Importe inválido", ui::MsgResult::OK, kValidacion);
        EXPECT_FALSE(f.SsprDCContabilidad_ValidarCelda(1, colfb::Monto));
        g.setValue(1, colfb::Monto, "5");
        EXPECT_TRUE(f.SsprDCContabilidad_ValidarCelda(1, colfb::Monto));
        EXPECT_TRUE(f.SsprDCContabilidad_ValidarCelda(1, colfb::PorcIva)) << "no test on the VAT rate";
        f.clickControl(f.ScmdSalir);
    });
}

// The concept: another class is not permitted; a branch's accounting document wins over the code's; a
// missing document says so and the previous concept comes back; a changed concept empties the lines; a
// code carrying its values' total locks "Desglose". The bank chosen again keeps its account, another
// empties it; a foreign account proposes the rate of the issue date and opens it, a local one locks 1.
TEST_P(ValidacionFacturaBancos, TheConceptTheBankAndTheAccount) {
    admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_BANCOS = 4");
    treasury::IECargarParametros(s());
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV, "
        "TCC_TIPOENTIDAD, "
        "TCC_DOCCONTABLE, TCC_CTACTE_TOTVALORES) VALUES ('MB', 'GASTO', 'Gastos', 1, 4, 'NADA', 0), ('MB', "
        "'SINDC', 'Sin documento', 1, 4, 'NODOC', 0), ('MB', 'TOTV', 'Con totales', 1, 4, 'BANCO', 1), "
        "('MB', "
        "'NOTA', 'Nota', 2, 4, 'BANCO', 0)");
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGOSUC (CCO_TIPO, CCO_CODIGO, CCO_SUCURSAL, CCO_DOCCONTABLE) VALUES "
        "('MB', "
        "'GASTO', 1, 'BANCO')");
    prueba::fila(*admin, "IEBANCOSCUENTA",
                 {{"BCT_CODIGOBANCO", std::int16_t{11}},
                  {"BCT_CODIGOCTACTE", "U$S 90/1"},
                  {"BCT_DENOMINACION", "Galicia Dólares"},
                  {"BCT_MONEDA", std::int16_t{2}}});
    cambio(2, db::DateTime::date(2024, 11, 30), Value(pesos("1010")));
    std::string bancoElegido = "11";
    prueba::AperturaSustituta bancos("MFRMAyuBancos", [&](forms::Apertura& a) {
        a.resultado["selfila"] = Value(std::int32_t{1});
        a.resultado["BCO_CODIGO"] = Value(bancoElegido);
    });
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        const auto concepto = [&](const char* c) {
            f.FmskConcepto.setFocus();
            f.FmskConcepto.setUnFmtText(c);
            f.McboTipoMovimiento.setFocus();
        };
        host().expectMessage(ui::MsgIcon::Exclamation, "Concepto de Egreso no Permitido", ui::MsgResult::OK,
                             kValidacion);
        concepto("MBNOTA");
        concepto("MBGASTO");
        EXPECT_EQ(f.DocContable, "BANCO") << "the branch's document";
        EXPECT_EQ(f.FtxtNombreConcepto.text(), "Gastos");
        EXPECT_TRUE(f.McboDesglose.enabled());
        EXPECT_EQ(f.McboDesglose.text(), "1-Sin Desglose");
        host().expectMessage(ui::MsgIcon::Critical, "Documento Contable Inexistente: NODOC",
                             ui::MsgResult::OK, "Mensaje de Error");
        concepto("MBSINDC");
        EXPECT_EQ(f.FmskConcepto.unFmtText(), "MBGASTO");
        f.SsprDCContabilidad.setValue(1, colfb::Monto, "70");
        concepto("MBTOTV");
        EXPECT_EQ(f.SsprDCContabilidad.value(1, colfb::Monto), "");
        EXPECT_FALSE(f.McboDesglose.enabled());
        // The bank, then a foreign account: the rate of the work date (no issue date yet), open.
        f.FintBanco.setFocus();
        f.FintBanco.setValue("11");
        f.FtxtCuentaBanco.setFocus();
        EXPECT_EQ(f.FtxtBanco.text(), "Banco Galicia");
        f.FtxtCuentaBanco.setText("U$S 90/1");
        f.FtxtDomicilio.setFocus();
        EXPECT_EQ(f.Ftxtnombrectabanco.text(), "Galicia Dólares");
        EXPECT_EQ(f.MonedaComprobante, 2);
        EXPECT_EQ(monto(f.FdblCambio), monto("1010"));
        EXPECT_TRUE(f.FdblCambio.enabled());
        // A peso account locks the rate at 1.
        f.FtxtCuentaBanco.setFocus();
        f.FtxtCuentaBanco.setText("4417/21");
        f.FtxtDomicilio.setFocus();
        EXPECT_EQ(monto(f.FdblCambio), monto("1"));
        EXPECT_FALSE(f.FdblCambio.enabled());
        // The same bank from the lookup keeps the account; another empties it.
        f.clickControl(f.ScmdAyuBanco);
        EXPECT_EQ(f.FtxtCuentaBanco.text(), "4417/21");
        bancoElegido = "7";
        f.clickControl(f.ScmdAyuBanco);
        EXPECT_EQ(f.FintBanco.value(), "7");
        EXPECT_EQ(f.FtxtCuentaBanco.text(), "");
        f.clickControl(f.ScmdSalir);
    });
}

}  // namespace
