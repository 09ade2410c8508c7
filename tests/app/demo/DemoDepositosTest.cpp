// The bank deposit on the demo: the stored one shown, a new one typed, saved, printed and deleted.
#include "documents/GrillaValores.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/app/demo/Demo.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"
#include "treasury/deposits/Registro.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Registro.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// The demo's stored deposit of cash, named by its journal entry of class 15, shown as the entry's
// "Comprobante" opens it; and a new deposit of the supervisor's operator into the peso account, whose
// slip comes from the branch's numerator.
TEST_F(Demo, TheStoredDepositShowsAndANewOneTakesItsAccountOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        // The entry that the view below opens must exist exactly once, so a change in the demo's
        // rows fails here first and not inside the form.
        EXPECT_EQ(
            treasury::conexionLectura(s)
                .scalar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_CARATULA = 9150 AND ASE_CLASEMOV = 15")
                .toInt32(),
            1);
        // Both registrations come before the first AbrirFormulario, which is given the form only
        // as a string.
        treasury::RegistrarFormularios();
        treasury::deposits::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        using treasury::deposits::IEMFRMDepositosBan;
        // The handler is set before the form is opened: it checks and closes the form while
        // AbrirFormulario is still running.
        host.onModal("IEMFRMDepositosBan", [&](ui::Form& f) {
            auto& d = dynamic_cast<IEMFRMDepositosBan&>(f);
            EXPECT_EQ(d.caption(), "Consulta de Depósitos Bancarios");
            EXPECT_EQ(d.FtxtCuentaBanco.text(), "4417/21");
            EXPECT_EQ(d.FtxtMoneda.text(), "Pesos");
            EXPECT_EQ(d.SsprValores.value(1, 4), "Efectivo");
            // Both sides are parsed to Currency, so the amounts are compared and not the way the
            // control writes them.
            EXPECT_EQ(db::Currency::parse(d.FdblValoresTotal.value()), db::Currency::parse("150000"));
            d.clickControl(d.ScmdSalir);
        });
        // Action selects what the form does: 4 shows a stored deposit, 1 starts a new one and 3
        // deletes. Showing and deleting also need the key, branch and CARATULA; a new deposit is
        // opened without them.
        forms::Apertura a{s, "IEMFRMDepositosBan"};
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{9150})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        // The operator is set before the new deposit is opened, because the form is expected to
        // show the cash box TESORERIA as soon as the handler runs.
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        host.onModal("IEMFRMDepositosBan", [&](ui::Form& f) {
            auto& d = dynamic_cast<IEMFRMDepositosBan&>(f);
            EXPECT_EQ(d.FtxtCaja.text(), "TESORERIA");
            // The fields are filled in the form's order: bank 11, then its account 4417/21, then
            // the currency, which LlenarCampo writes and nobody types. ValidarCampo is called
            // directly, so no focus has to move.
            d.FintBanco.setValue("11");
            EXPECT_TRUE(d.ValidarCampo(11, d.FintBanco, "Codigo de Banco"));
            d.FtxtCuentaBanco.setText("4417/21");
            EXPECT_TRUE(d.ValidarCampo(14, d.FtxtCuentaBanco, "Cuenta Bancaria"));
            d.LlenarCampo(17, &d.FtxtMoneda);
            EXPECT_EQ(d.FtxtMoneda.text(), "Pesos");
            // Entering the slip field is what fills it; the test types no number and expects
            // 100001.
            d.FtxtBoletaDeposito_GotFocus();
            EXPECT_EQ(d.FtxtBoletaDeposito.text(), "100001");
            // The code is accepted by the grid's own check, then the cell is emptied so that the
            // form is left with no value entered.
            d.SsprValores.setValue(1, 1, "EFE");
            EXPECT_TRUE(d.Valores().ValidarCelda(1, 1));
            d.SsprValores.setValue(1, 1, "");
            d.clickControl(d.ScmdSalir);
        });
        forms::Apertura n{s, "IEMFRMDepositosBan"};
        n.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(n));
        // These cover both openings: neither the view nor the abandoned new deposit may have shown
        // a box.
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().empty());
    });
}

// A new deposit of cash into the peso account saved with its slip previewed, then deleted: its bank
// movement and journal entry come and go with it.
TEST_F(Demo, ADepositIsSavedPrintedAndDeletedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::deposits::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        using treasury::deposits::IEMFRMDepositosBan;
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        // The fallback of -1 keeps a result without a number apart from a true count of 0, which
        // the checks after the deletion expect.
        const auto contar = [&](const std::string& sql, std::int32_t caratula) {
            return treasury::conexionLectura(s).scalar(sql, {db::Value(caratula)}).toInt32Or(-1);
        };
        // Declared outside the handlers because the saved number is needed after the form has
        // closed; 0 means that nothing was saved.
        std::int32_t caratula = 0;
        bool visto = false;
        // The viewer opens while the save is still running, so its handler must be in place
        // beforehand and must close it; visto proves that the preview appeared.
        host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
            visto = true;
            v.clickControl(dynamic_cast<reports::MFRMCrystalReportViewer&>(v).SCMDSalir);
        });
        host.onModal("IEMFRMDepositosBan", [&](ui::Form& f) {
            auto& d = dynamic_cast<IEMFRMDepositosBan&>(f);
            d.FintBanco.setValue("11");
            EXPECT_TRUE(d.ValidarCampo(11, d.FintBanco, "Codigo de Banco"));
            d.LlenarCampo(12, &d.FtxtNombreBanco);
            d.FtxtCuentaBanco.setText("4417/21");
            EXPECT_TRUE(d.ValidarCampo(14, d.FtxtCuentaBanco, "Cuenta Bancaria"));
            d.LlenarCampo(17, &d.FtxtMoneda);
            d.FtxtBoletaDeposito_GotFocus();
            d.FtxtReferencia_GotFocus();
            for (const auto& [columna, dato] :
                 {std::pair{1, "1"}, std::pair{4, "Efectivo"}, std::pair{21, "1"}, std::pair{22, "5000"},
                  std::pair{23, "1"}, std::pair{25, "5000"}})
                d.SsprValores.setValue(1, columna, dato);
            d.LlenarCampo(24);
            // The print option is picked by its item data, 1, so its position in the list does not
            // matter.
            d.McboImprime.setListIndex(d.McboImprime.findItemData(1));
            d.ScmdGrabar.setFocus();
            d.clickControl(d.ScmdGrabar);
            // The number is read after the save and before leaving. The grid is already empty by
            // then, ready for another deposit, but the form still holds the saved key.
            caratula = d.GL_Cla_CAR_CARATULA;
            EXPECT_EQ(d.SsprValores.dataRowCnt(), 0);
            d.clickControl(d.ScmdSalir);
        });
        forms::Apertura n{s, "IEMFRMDepositosBan"};
        n.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(n));
        EXPECT_TRUE(host.messages().empty());
        EXPECT_TRUE(visto);
        // An ASSERT, since it leaves the lambda: with 0 the counts and the deletion below would
        // look for a deposit that does not exist.
        ASSERT_GT(caratula, 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = ?", caratula), 1);
        // The entry counts only while its ASE_FECHABAJA is the lowest in the table. After the
        // deletion the same query gives 0 whether the row is gone or merely carries a later date.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_CARATULA = ? AND ASE_CLASEMOV = 15 AND "
                         "ASE_FECHABAJA = (SELECT MIN(ASE_FECHABAJA) FROM IECTBASIENTO)",
                         caratula),
                  1);

        host.onModal("IEMFRMDepositosBan", [&](ui::Form& f) {
            auto& d = dynamic_cast<IEMFRMDepositosBan&>(f);
            // The answer is queued before the click that raises the question. With Action 3 the
            // save button deletes, and the form then hides itself, so ScmdSalir is not clicked
            // here.
            host.expectMessage("Está a punto de Eliminar el siguiente Depósito.", ui::MsgResult::OK,
                               "Eliminar Depósito");
            d.ScmdGrabar.setFocus();
            d.clickControl(d.ScmdGrabar);
            EXPECT_FALSE(d.isVisible());
        });
        forms::Apertura b{s, "IEMFRMDepositosBan"};
        b.propiedades = {{"Action", db::Value::byte(3)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(caratula)}};
        EXPECT_TRUE(forms::AbrirFormulario(b));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        // The list was still empty after the save, so the single message is the deletion's
        // question.
        EXPECT_EQ(host.messages().size(), 1u);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = ?", caratula), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_CARATULA = ? AND ASE_CLASEMOV = 15 AND "
                         "ASE_FECHABAJA = (SELECT MIN(ASE_FECHABAJA) FROM IECTBASIENTO)",
                         caratula),
                  0);
    });
}

}  // namespace
