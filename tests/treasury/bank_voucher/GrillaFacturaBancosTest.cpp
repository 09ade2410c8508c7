// A new bank voucher's accounting grid as a user works it: Enter with the general VAT rate and the
// appended row, Right after a concept, the deletion of a compulsory row, the bank line's dialog
// cancelled; and the postal code typed in the header. On both engines.
#include "forms/ValorControl.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/bank_voucher/FacturaBancos.h"
#include "treasury/library/TablasReferencia.h"

#include <string>
#include <vector>

namespace {

using namespace facturabancostest;

class GrillaFacturaBancos : public FacturaBancos {
  protected:
    void SetUp() override {
        FacturaBancos::SetUp();
        if (IsSkipped()) return;
        admin->execute("UPDATE IECTBPLANCUENTAS SET CTA_IMPUTCAJA = 1");
    }
    // The grid of a new voucher under the document "BANCO", the focus on it.
    static void preparar(IEMFRMFacturaBancos& f, data::Session& s) {
        treasury::AbrirDocContable(s, 1, "BANCO", f.PR_Aux_DocContable);
        f.HabilitarCuerpo();
        f.SsprDCContabilidad.setFocus();
    }
};

ORV_ON_BOTH_ENGINES(GrillaFacturaBancos);

// Enter through a line of the expenses account: an empty "%IVA" takes the general rate, and Enter on it
// in the last row appends a row with the cursor on its "Concepto"; Right after a concept goes to "D/H"
// without completing the row; a compulsory row is not deleted.
TEST_P(GrillaFacturaBancos, EnterRightAndDelete) {
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        preparar(f, s());
        ui::Grid& g = f.SsprDCContabilidad;
        g.setActiveCell(1, colfb::Cuenta);
        f.typeText("50102030400");
        f.pressKey(13);
        ASSERT_EQ(g.activeCol(), colfb::DH);
        EXPECT_EQ(g.value(1, colfb::Referencia), "Gastos bancarios");
        f.typeText("D");
        f.pressKey(13);
        ASSERT_EQ(g.activeCol(), colfb::Monto);
        f.typeText("100");
        f.pressKey(13);
        EXPECT_EQ(monto(g.value(1, colfb::PorcIva).c_str()), monto("21")) << "the general rate";
        ASSERT_EQ(g.activeCol(), colfb::PorcIva);
        f.pressKey(13);
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.activeRow(), 2);
        EXPECT_EQ(g.activeCol(), colfb::Concepto);

        g.setValue(2, colfb::Concepto, "01123");
        f.pressKey(39);
        EXPECT_EQ(g.activeCol(), colfb::DH);
        EXPECT_EQ(g.value(2, colfb::Referencia), "") << "Right does not complete the row";
        EXPECT_EQ(g.value(2, colfb::PorcIva), "");
        g.setValue(2, colfb::Concepto, "");

        g.setValue(1, colfb::FilaObligatoria, "O");
        g.setActiveCell(1, colfb::Monto);
        f.pressKey(77, 4);
        ASSERT_EQ(f.Tabla().FilaMarcada, 1);
        host().expectMessage("La Fila no puede ser Borrada", ui::MsgResult::OK, "Mensaje de Validacion");
        f.pressKey(46);
        EXPECT_EQ(g.value(1, colfb::Monto), "100");
        EXPECT_LE(f.Tabla().FilaMarcada, 0);
        g.setValue(1, colfb::FilaObligatoria, "");
        f.pressKey(46);  // no row marked: nothing
        EXPECT_EQ(g.maxRows(), 2);
        f.ftxtprimerfoco.setFocus();
        f.clickControl(f.ScmdSalir);
    });
}

// Enter on the last cell of a bank line opens the bank line's dialog in entry mode before the row check;
// cancelled, columns 11 to 20 stay as they were and the row check then refuses the missing movement.
TEST_P(GrillaFacturaBancos, TheBankLinesDialogCancelled) {
    std::vector<std::int32_t> modos;
    prueba::AperturaSustituta dialogo("MFRMCompBancario", [&](forms::Apertura& a) {
        modos.push_back(a.propiedad("Action").toInt32());
        EXPECT_EQ(a.propiedad("CuentaContable").toText(), kBanco);
    });
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        preparar(f, s());
        ui::Grid& g = f.SsprDCContabilidad;
        g.setValue(1, colfb::Cuenta, "10101020100");
        g.setValue(1, colfb::Bancaria, "B");
        g.setValue(1, colfb::DH, "H");
        g.setValue(1, colfb::Monto, "121");
        g.setValue(1, colfb::PorcIva, "0");
        std::vector<std::string> antes;
        for (int c = colfb::BanCodComp; c <= colfb::Cambio; ++c) antes.push_back(g.value(1, c));
        g.setActiveCell(1, colfb::PorcIva);
        host().expectMessage("El Movimiento Bancario Ingresado no es Válido", ui::MsgResult::OK);
        f.pressKey(13);
        EXPECT_EQ(modos, std::vector<std::int32_t>{2});
        std::vector<std::string> despues;
        for (int c = colfb::BanCodComp; c <= colfb::Cambio; ++c) despues.push_back(g.value(1, c));
        EXPECT_EQ(despues, antes);
        EXPECT_EQ(g.maxRows(), 1) << "no row appended after a refused row";
        f.clickControl(f.ScmdSalir);
    });
}

// An official postal code of several localities opens the lookup filtered by it; one of one locality
// fills the locality at once; one that matches nothing opens the lookup without a filter.
TEST_P(GrillaFacturaBancos, ThePostalCode) {
    for (auto [codigo, localidad, oficial] :
         {std::tuple{1, "ROSARIO", "2000"}, std::tuple{2, "FUNES", "2132"}, std::tuple{3, "ROLDAN", "2132"}})
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(std::int16_t(codigo))},
                      {"CPT_DESCRIPCION", Value(localidad)},
                      {"CPT_CODIGOOFICIAL", Value(oficial)}});
    std::vector<std::string> filtros;
    prueba::AperturaSustituta ayuda("IEMFRMAyuCodigoPostal", [&](forms::Apertura& a) {
        filtros.push_back(a.propiedad("parcodigooficial").toText());
        a.resultado = {{"selfila", Value(std::int32_t{1})},
                       {"CPT_CODIGO", Value(std::int16_t{3})},
                       {"CPT_CODIGOOFICIAL", Value("2132")}};
    });
    const struct {
        const char* tipeado;
        const char* filtro;  // nullptr: no lookup
        const char* localidad;
    } casos[] = {{"2132", "2132", "ROLDAN"}, {"2000", nullptr, "ROSARIO"}, {"9999", "", "ROLDAN"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipeado);
        filtros.clear();
        abrir(1, [&](IEMFRMFacturaBancos& f) {
            f.FtxtCodigoPostal.setFocus();
            f.FtxtCodigoPostal.setText(c.tipeado);
            f.FtxtReferencia.setFocus();
            EXPECT_EQ(filtros, c.filtro ? std::vector<std::string>{c.filtro} : std::vector<std::string>{});
            EXPECT_EQ(f.FtxtLocalidad.text(), c.localidad);
            f.clickControl(f.ScmdSalir);
        });
    }
}

// One bad entry gives one box, however often the user (or a script that goes on typing) then tries to
// leave it: Enter again, a click on another field or on "&Aceptar" keep the focus on the refused amount
// or date, with what was typed, and only beep; a new bad entry gets its own box.
TEST_P(GrillaFacturaBancos, OneBadEntryGivesOneBox) {
    const auto intentos = [&](IEMFRMFacturaBancos& f, ui::Control& refusado) {
        const size_t cajas = host().messages().size();
        const int pitidos = host().beeps();
        f.pressKey(13);
        f.clickControl(f.FtxtReferencia);
        f.FtxtLetra.setFocus();
        f.clickControl(f.ScmdGrabar);
        EXPECT_EQ(host().messages().size(), cajas) << "no second box";
        EXPECT_GT(host().beeps(), pitidos);
        EXPECT_EQ(f.activeControl(), &refusado);
    };
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        preparar(f, s());
        ui::Grid& g = f.SsprDCContabilidad;
        g.setActiveCell(1, colfb::Cuenta);
        f.typeText("50102030400");
        f.pressKey(13);
        f.typeText("D");
        f.pressKey(13);
        for (const char* malo : {"0", "-5"}) {
            SCOPED_TRACE(malo);
            f.typeText(malo);
            host().expectMessage(ui::MsgIcon::Exclamation, "Importe inválido", ui::MsgResult::OK,
                                 "Mensaje de Validacion");
            f.pressKey(13);
            intentos(f, g);
            EXPECT_EQ(g.activeRow(), 1);
            EXPECT_EQ(g.activeCol(), colfb::Monto);
            EXPECT_EQ(monto(g.value(1, colfb::Monto).c_str()), monto(malo)) << "what was typed stays";
        }
        f.typeText("100");
        f.pressKey(13);
        EXPECT_EQ(g.activeCol(), colfb::PorcIva) << "a good amount goes on";

        // A header field typed as a script types it: the box, the focus and the date kept.
        const auto tipear = [&](ui::Control& c, std::string valor, ui::Control& siguiente) {
            c.setFocus();
            forms::CMAsignaControl(f, c, false, "", valor);
            siguiente.setFocus();
        };
        for (const char* malo : {"31022021", "30022021"}) {
            SCOPED_TRACE(malo);
            host().expectMessage(ui::MsgIcon::Exclamation, "Fecha Invalida", ui::MsgResult::OK,
                                 "Mensaje de Validacion");
            tipear(f.FmskFechaEmision, malo, f.FtxtReferencia);
            tipear(f.FtxtReferencia, "Comisiones", f.FtxtLetra);
            intentos(f, f.FmskFechaEmision);
            EXPECT_EQ(f.FmskFechaEmision.unFmtText(), malo);
        }
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.ScmdSalir);
    });
}

}  // namespace
