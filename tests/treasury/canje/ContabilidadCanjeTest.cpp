// A new canje's ledger lines: a rejected cheques' account made a regularisation line, the voucher
// code's model lines, and "Distribución" of a bridge account with the dialog stood in for. On both
// engines.
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/distribution/MFRMFacturaVariosEPDetalle.h"
#include "security/IEMFRMSupervisor.h"
#include "tests/support/FilasContables.h"
#include "tests/treasury/canje/Canjes.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <optional>
#include <string>

namespace {

using namespace canjestest;
namespace col = documents::col;
using prueba::cuenta5;
using prueba::tipeada5;

// Fixture for the ledger grid of a new canje. SetUp() lays down the accounts, concepts and codes,
// nuevo() opens the form on them and hands it to the test's callback, and avisa() queues the
// message that the next step must raise.
class ContabilidadCanje : public Canjes {
  protected:
    void SetUp() override {
        Canjes::SetUp();
        // A skip raised in the base SetUp() returns from that function alone, so it is asked again
        // here before the database is touched.
        if (IsSkipped()) return;
        // Account codes of five levels with 1, 2, 2, 2 and 2 digits, nine in all.
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 = 2, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, "
            "PAR_CTB_DIGITOSNIVEL5 = 2");
        prueba::cuentasCaja5(*admin, {12, 19, 20, 30});
        // Group 7 with code 5 is the concept that the model lines' test expects in the grid as
        // "075", with this denomination as its reference text.
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES (5, 7, 5, 'GASTOS BANCARIOS')");
        // Ties account 19 to the rejected cheques' debtors and 20 to the creditors, both for
        // branch 5. Account 12 gets no such row and stays an ordinary account.
        for (const auto& [clave, n] :
             {std::pair{"DEUDORES_CHEQUES_RECHAZADOS", 19}, std::pair{"ACREEDORES_CHEQUES_RECHAZADOS", 20}})
            prueba::fila(*admin, "IEMONEDASCTAS",
                         {{"MOC_SUCURSAL", std::int16_t{5}},
                          {"MOC_CODIGO", std::int16_t{1}},
                          {"MOC_CLAVE", clave},
                          {"MOC_CUENTAFISICA", Value(cuenta5(n))}});
        // Makes account 30 the bridge account of the farm. Account 12 has no row here, so the
        // distribution refuses it until option 49 is "1".
        admin->execute(
            "INSERT INTO EXPLOTACIONESCUENTA (EXC_CODIGOUENCTA, EXC_CODIGOMAE, EXC_CODIGOEXP, "
            "EXC_DESCRIPCION, "
            "EXC_IMPUTACION) VALUES (1, 5001, 1, 'CAMPO', ?)",
            {Value(cuenta5(30))});
        prueba::fila(*admin, "UEN", {{"UEN_CODIGO", std::int16_t{1}}, {"UEN_NOMBRE", "Central"}});
        // The dialog offers the canje's codes of the row's side.
        for (const char* codigo : {"DCA", "CCA"})
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", Value("DI")},
                          {"TCC_CODIGO", Value(codigo)},
                          {"TCC_DENOMINACION", Value("Distribucion EP")},
                          {"TCC_CLASEMOV", Value(std::int16_t{117})}});
        // Comes after the UPDATE of IEPARAMETROS, so that the session's parameters are loaded with
        // the five levels set above.
        treasury::IECargarParametros(s());
    }
    // Runs `usuario` on an open form that already has its date, UEN, voucher code CB CJ and the
    // row of accounting document CANJE. The form lives for the length of the callback, so nothing
    // taken from it may be kept afterwards.
    void nuevo(const std::function<void(IEMFRMCanjes&)>& usuario) {
        abrir(
            1,
            [&](IEMFRMCanjes& f) {
                f.FmskFechaIngreso.setText("02/12/2024");
                f.FintUenCanje.setValue("5");
                treasury::AbrirCodComprobante(s(), "CB", "CJ", f.PR_Aux_CodComprobante);
                f.PR_Aux_DocContable = treasury::conexionLectura(s()).query(
                    "SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = 5 AND CTD_DOCCONTABLE = 'CANJE'");
                usuario(f);
                // A failed ASSERT inside the callback returns from the callback alone, so the form
                // is still closed by this click.
                f.clickControl(f.ScmdSalir);
            },
            5, 123, 4);
    }
    // Queues the expected warning, so it has to be called before the action that raises it.
    void avisa(const std::string& texto, const char* titulo = "Mensaje de Validacion") {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, titulo);
    }
};

ORV_ON_BOTH_ENGINES(ContabilidadCanje);

// The rejected cheques' debtors account goes on the credit side as kind "D", the creditors' on the
// debit side as kind "A"; an ordinary account is no kind. The fixed side refuses the other.
TEST_P(ContabilidadCanje, ARejectedChequesAccountIsARegularisationLine) {
    nuevo([&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        struct Caso {
            int cuenta;
            const char* tipo;
            const char* lado;
            const char* otroLado;
        } casos[] = {{19, "D", "H", "D"}, {20, "A", "D", "H"}, {12, "", "", nullptr}};
        // The three accounts share row 1. For account 19 the kind is "D", the side "H" is accepted
        // and "D" is refused; account 20 is the mirror of it.
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.cuenta);
            g.setValue(1, col::Concepto, "");
            g.setValue(1, col::Cuenta, tipeada5(c.cuenta));
            // Empties the cells that the previous account left behind; otherwise the "D" of
            // account 19 could still be there when another account is checked.
            for (int k : {col::AfPermitida, col::Bancaria, col::DH}) g.setValue(1, k, "");
            EXPECT_TRUE(f.SsprDCContabilidad_ValidarCelda(1, col::Cuenta));
            EXPECT_EQ(g.value(1, col::Bancaria), c.tipo);
            EXPECT_EQ(g.value(1, col::AfPermitida), c.lado);
            // An ordinary account fixes no side, so there is no opposite side to refuse.
            if (!c.otroLado) continue;
            g.setValue(1, col::DH, c.otroLado);
            avisa("Afectacion no Habilitada");
            EXPECT_FALSE(f.SsprDCContabilidad_ValidarCelda(1, col::DH));
            g.setValue(1, col::DH, c.lado);
            EXPECT_TRUE(f.SsprDCContabilidad_ValidarCelda(1, col::DH));
        }
        // The amount is required.
        g.setValue(1, col::Monto, "0");
        // An amount of "0" counts as not filled in and gets the same message as an obligatory
        // field.
        avisa(documents::MensajeObligatorio("Monto Pesos"));
        EXPECT_FALSE(f.SsprDCContabilidad_ValidarCelda(1, col::Monto));
    });
}

// The voucher code's model lines: one row each, a fixed side locked and a free one open, amount "0",
// the cursor on the first amount; a code without lines leaves one empty row.
TEST_P(ContabilidadCanje, TheVoucherCodesModelLines) {
    // The first line gives a concept with side "D" and no account; the second gives account 12
    // with neither concept nor side. Between them they cover a locked and an open side cell.
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGOCTA (CCT_TIPO, CCT_CODIGO, CCT_SUCURSAL, CCT_NROSECUENCIA, "
        "CCT_GRUPOCONTABLE, CCT_CODIGOCONCONTABLE, CCT_AFECTACION, CCT_CUENTAFISICA, CCT_TIPOUSO) VALUES "
        "('CB', 'CJ', 5, 1, 7, 5, 'D', NULL, 1), ('CB', 'CJ', 5, 2, NULL, NULL, NULL, ?, 0)",
        {Value(cuenta5(12))});
    nuevo([&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        f.SsprDCContabilidad_CargarConcepto("CB", "CJ");
        // Stops here if the rows were not made, since the checks below read rows 1 and 2.
        ASSERT_GE(g.maxRows(), 2);
        EXPECT_EQ(g.value(1, col::Concepto), "075");
        EXPECT_EQ(g.value(1, col::Referencia), "GASTOS BANCARIOS");
        EXPECT_EQ(g.value(1, col::DH), "D");
        EXPECT_TRUE(g.locked(1, col::DH));
        EXPECT_EQ(g.value(1, col::FilaObligatoria), "O");
        EXPECT_EQ(g.value(2, col::Cuenta), tipeada5(12));
        EXPECT_FALSE(g.locked(2, col::DH));
        for (int fila : {1, 2}) {
            EXPECT_EQ(g.value(fila, col::Monto), "0");
            EXPECT_EQ(g.value(fila, col::FilaAutomatica), "A");
        }
        EXPECT_EQ(g.activeRow(), 1);
        EXPECT_EQ(g.activeCol(), col::Monto);
        // Clears the grid between the two codes, so that the single empty row expected next cannot
        // be confused with what CB CJ loaded.
        forms::LimpiarGrilla(f, g, f.Tabla(treasury::canje::subarea::DCContabilidad));
        f.SsprDCContabilidad_CargarConcepto("CB", "XX");
        EXPECT_EQ(g.maxRows(), 1);
        EXPECT_TRUE(g.value(1, col::Concepto).empty());
    });
}

// "Distribución": no amount or side, an account that is not a bridge (unless option 49 is "1"); on a
// bridge account the dialog's answer sets, clears or keeps the row's mark.
TEST_P(ContabilidadCanje, TheOwnFarmDistribution) {
    // The dialog's handler below captures these three by reference: the test changes `respuesta`
    // between clicks and reads back what the handler noted.
    std::string respuesta;
    int vistas = 0;
    std::int16_t origen = 0;
    ana_->host.onModal("MFRMFacturaVariosEPDetalle", [&](ui::Form& d) {
        auto& e = dynamic_cast<documents::MFRMFacturaVariosEPDetalle&>(d);
        ++vistas;
        origen = e.parOrigenMovimiento;
        // The answer is put in the dialog before it hides, because the caller goes on as soon as
        // the modal ends.
        e.parestado = respuesta;
        e.hide();
    });
    nuevo([&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        // The button's click names no row, so row 1 is made the active one first.
        g.setActiveCell(1, col::Monto);
        g.setValue(1, col::Cuenta, tipeada5(30));
        g.setValue(1, col::DH, "D");
        avisa("Importe inválido", "Validación");
        f.clickControl(f.ScmdDistribucion);
        g.setValue(1, col::Monto, "100");
        g.setValue(1, col::Cuenta, tipeada5(12));
        avisa("La cuenta no es puente de Explotaciones Propias", "Validación");
        f.clickControl(f.ScmdDistribucion);
        // Both refusals must come before the dialog is opened.
        EXPECT_EQ(vistas, 0);
        g.setValue(1, col::Cuenta, tipeada5(30));
        // The order of the answers matters: "G" sets the mark, the first "S" keeps it, "N" clears
        // it and the second "S" keeps it empty. With one "S" alone, keeping could not be told from
        // setting or clearing.
        for (const auto& [estado, marca] :
             {std::pair{"G", "Dist"}, std::pair{"S", "Dist"}, std::pair{"N", ""}, std::pair{"S", ""}}) {
            respuesta = estado;
            f.clickControl(f.ScmdDistribucion);
            EXPECT_EQ(g.value(1, col::Distribucion), marca) << estado;
        }
        EXPECT_EQ(vistas, 4);
        EXPECT_EQ(origen, 2);
    });
    // With option 49 at "1" the same account 12 that was refused above reaches the dialog. The
    // form is opened anew for it.
    prueba::opcion(*admin, 1, 49, "1");
    vistas = 0;
    nuevo([&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        g.setActiveCell(1, col::Monto);
        g.setValue(1, col::Cuenta, tipeada5(12));
        g.setValue(1, col::DH, "D");
        g.setValue(1, col::Monto, "100");
        respuesta = "S";
        f.clickControl(f.ScmdDistribucion);
        EXPECT_EQ(vistas, 1);
    });
}

}  // namespace

// The ledger lines against the own-farm distribution before a save: a debit bridge row distributed
// with "DI" "DCA" passes, with "CCA" it has crossed signs; then, by option 151, a bridge row without
// distribution: "2" checks nothing, "1" asks, "0" or none asks after a supervisor's consent (an operator
// who is one gives it without the dialog), any other value refuses.
TEST_P(ContabilidadCanje, TheOwnFarmsBeforeTheSave) {
    // A distribution line of 100 on account 30, the same account and amount that `puente` puts in
    // the grid, so the voucher code is what makes it pass or fail.
    const auto linea = [](const char* codigo) {
        data::DistribucionEP l;
        l.TEP_LINEA = 1;
        l.TEP_IMPUTACIONCONCEPTO = tipeada5(30);
        l.TEP_IMPORTE = *db::Currency::parse("100");
        l.TEP_TIPOCOMPROBANTE = "DI";
        l.TEP_CODIGOCOMPROBANTE = codigo;
        return l;
    };
    // Fills a valid canje first and then writes the bridge row, so that a refusal in field 61 can
    // be put down to the distribution.
    const auto puente = [&](IEMFRMCanjes& f) {
        canjeValido(f);
        f.LlenarCampo(11);
        f.LlenarCampo(12);
        ui::Grid& g = f.SsprDCContabilidad;
        g.setValue(1, col::Cuenta, tipeada5(30));
        g.setValue(1, col::DH, "D");
        g.setValue(1, col::Monto, "100");
    };
    nuevo([&](IEMFRMCanjes& f) {
        puente(f);
        f.RenglonDistribucionEP = {linea("DCA")};
        EXPECT_EQ(f.ValidarDistribucionEP().codigo, 0);
        EXPECT_TRUE(f.ValidarCampo(61, f.FdblTotalNeto, "Total Neto"));
        f.RenglonDistribucionEP = {linea("CCA")};
        // The grid row is unchanged and is still a debit; the swap of "DCA" for "CCA" alone turns
        // finding 0 into 188.
        EXPECT_EQ(f.ValidarDistribucionEP().codigo, 188);
        host().expectMessage(
            "La cuenta puente de Explotaciones Propias tiene Comprobante de Distribución con "
            "signo cruzado: ",
            ui::MsgResult::OK, "Mensaje de Validación");
        EXPECT_FALSE(f.ValidarCampo(61, f.FdblTotalNeto, "Total Neto"));
        // The refusal also leaves the cursor on the account cell of the offending row.
        EXPECT_EQ(f.SsprDCContabilidad.activeRow(), 1);
        EXPECT_EQ(f.SsprDCContabilidad.activeCol(), col::Cuenta);
    });
    const char* kPregunta = "La cuenta es puente de Explotaciones Propias y no tiene Distribución: ";
    int dialogos = 0;
    bool firma = false;
    // Stands in for the supervisor's dialog: it counts the openings and answers with the current
    // value of `firma`, which each case sets.
    ana_->host.onModal("IEMFRMSupervisor", [&](ui::Form& d) {
        ++dialogos;
        dynamic_cast<permisos::IEMFRMSupervisor&>(d).EsSupervisor = firma;
        d.hide();
    });
    // One case per value of option 151. With "" and no signature the dialog opens once, the
    // question is never reached and the field is refused; with "0" and an operator who is a
    // supervisor the question comes with no dialog.
    const struct {
        const char* opcion;
        bool supervisor, firma;
        std::optional<ui::MsgResult> pregunta;  // none: not asked
        bool refusa;                            // refused with the finding's message
        int dialogos;
        bool valido;
    } casos[] = {
        {"2", false, false, std::nullopt, false, 0, true},
        {"1", false, false, ui::MsgResult::OK, false, 0, true},
        {"1", false, false, ui::MsgResult::Cancel, false, 0, false},
        {"0", true, false, ui::MsgResult::OK, false, 0, true},
        {"", false, true, ui::MsgResult::OK, false, 1, true},
        {"", false, false, std::nullopt, false, 1, false},
        {"7", false, false, std::nullopt, true, 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("option 151 \"") + c.opcion + "\"");
        // Removes the previous case's value, so that the "" cases run with no row at all for
        // option 151.
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 151");
        if (*c.opcion) prueba::opcion(*admin, 1, 151, c.opcion);
        // Has no WHERE, so it reaches the session's operator whichever one that is.
        admin->execute("UPDATE IEOPERADORES SET OPE_SUPERVISOR = ?",
                       {Value(std::int16_t(c.supervisor ? 1 : 0))});
        firma = c.firma;
        dialogos = 0;
        nuevo([&](IEMFRMCanjes& f) {
            puente(f);
            f.RenglonDistribucionEP.clear();
            // The question and the refusal carry the same text; the title tells them apart, and so
            // does the answer, which decides the result in the question alone.
            if (c.pregunta) host().expectMessage(kPregunta, *c.pregunta, "Distribución Explotaciones");
            if (c.refusa) host().expectMessage(kPregunta, ui::MsgResult::OK, "Mensaje de Validación");
            EXPECT_EQ(f.ValidarCampo(61, f.FdblTotalNeto, "Total Neto"), c.valido);
            EXPECT_EQ(dialogos, c.dialogos);
        });
    }
}
