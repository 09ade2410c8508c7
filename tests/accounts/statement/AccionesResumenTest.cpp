// The statement's actions headless on both engines: which menu a row offers, the description change
// shown in the row at once, the due-date change's modes and authorisation, the notes and the opening
// balance with their rebuilds, and the two listings owned by other areas, run as typed calls of
// stand-in listings.
#include "accounts/due_dates/MFRMModificacionDescripcionVtos.h"
#include "accounts/due_dates/MFRMModificacionFechaVto.h"
#include "accounts/statement/MFRMVercuentacorrienteFlete.h"
#include "platform/print/CairoOutput.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "security/MFRMAutorizaTransaccion.h"
#include "tests/accounts/statement/Resumen.h"
#include "tests/support/Aperturas.h"

#include <fstream>

namespace {

using accounts::MFRMVercuentacorriente;
using accounts::MFRMVercuentacorrienteFlete;
using db::Value;
namespace fs = std::filesystem;
using resumentest::dia;
using resumentest::Movimiento;
using ui::MsgResult;

// Each test starts from the one movement stored in SetUp. The statement of account 10 therefore
// has two rows, the opening on row 1 and this movement of 100 on row 2, and the row numbers and
// row counts in the tests build on that.
class AccionesResumen : public resumentest::Resumen {
  protected:
    void SetUp() override {
        Resumen::SetUp();
        // A skip in the base SetUp only returns from the base. Without this check the movement
        // would be stored even though the test is skipped.
        if (IsSkipped()) return;
        Movimiento m;
        m.fechaDeuda = dia(10, 2, 2024);
        m.importe = "100";
        // The text must contain "Aplicación Moneda", because the description dialog is tested for
        // refusing a new text that loses the phrase.
        m.detalle = "Aplicación Moneda 2";
        mov(m);
    }
    // A listing of another area in a catalogue of the test: it keeps the arguments it was given
    // and returns one row.
    void listadoSustituto(const std::string& nombre, int argumentos) {
        // The catalogue is built without the named listing, so the entry added below is the only
        // one with that name. The fixture owns it because the session only keeps a plain pointer
        // to it.
        catalogo_ = std::make_unique<db::Catalogue>(resumentest::catalogoSin({nombre}));
        std::vector<db::Parameter> p;
        // Parameters are named A1, A2 and so on, all as text. The tests compare by position, so
        // only their number and order matter.
        for (int i = 0; i < argumentos; ++i) p.push_back({"A" + std::to_string(i + 1), db::adVarChar});
        // The list is cleared on each call, so recibidos_ holds the arguments of the last run only
        // and a test can print twice without adding them up.
        catalogo_->add({nombre, p, std::nullopt, [this](db::ProcedureCall& c) {
                            recibidos_.clear();
                            for (int i = 0; i < c.argumentCount(); ++i)
                                recibidos_.push_back(c.arg(i).toText());
                            // The single column is called A because the detail line of the
                            // templates below prints a field of that name.
                            c.addResult(c.connection().query("SELECT 1 AS A"));
                        }});
        s().Catalogo = catalogo_.get();
        fs::create_directories(tmp_ / "plantillas");
        // Both templates share one body. P2 has a default because the pendings send one report
        // value while the obligations send two.
        for (const char* archivo : {"Pendientes.rpt", "saldosvencimientos.rpt"})
            std::ofstream(tmp_ / "plantillas" / archivo)
                << "report \"Listado\"\nparam 1 P1 text\nparam 2 P2 text default=\"\"\n"
                   "detail height=5mm\n  field 0 0 A\nend\n";
        reportes_->GLO_PathReportes = (tmp_ / "plantillas").string() + "/";
        // The report values are read while the viewer is open, then the viewer is closed through
        // its own exit button so that the modal call returns to the statement.
        host_.onModal("MFRMCrystalReportViewer", [this](ui::Form& v) {
            auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(v);
            parametros_.clear();
            for (const auto& c : reportes_->GLO_ParametrosReporte) parametros_.push_back(c.valor.toText());
            v.clickControl(visor.SCMDSalir);
        });
    }
    void TearDown() override {
        // The session goes back to the global catalogue before the fixture's own one is destroyed,
        // so it never points at a dead object. The check on s_ covers a test that ended before it
        // had a session.
        if (s_) s().Catalogo = &db::Catalogue::global();
        Resumen::TearDown();
    }
    std::unique_ptr<db::Catalogue> catalogo_;
    std::vector<std::string> recibidos_, parametros_;
};
// Tests written with TEST_P run only for the parameters a suite is instantiated with, so this line
// is what makes the whole group run.
ORV_ON_BOTH_ENGINES(AccionesResumen);

TEST_P(AccionesResumen, TheOpeningRowOffersNoMenuAndBasisEDisablesBothChanges) {
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 10);
    f.FSPRCuentascorrientes.userRightClick(1, 2, 0, 0);  // no pop-up answered: none may be shown
    EXPECT_TRUE(f.mnuModificardescripcion.enabled());
    EXPECT_TRUE(f.MNUModificarfechavto.enabled());
    // The mode is "C" as in the first statement and only the second argument differs, so the
    // disabled items come from the basis and not from the mode.
    MFRMVercuentacorriente& e = abrir("C", "E");
    EXPECT_FALSE(e.mnuModificardescripcion.enabled());
    EXPECT_FALSE(e.MNUModificarfechavto.enabled());
}

TEST_P(AccionesResumen, ASavedDescriptionShowsInTheRowWithoutARebuild) {
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 10);
    // A new text typed and left, with Salir or by the window's frame: the row keeps its own.
    for (bool salir : {true, false}) {
        // The handler is registered again in each turn because it refers to that turn's salir.
        // Hiding the form stands for closing it by the frame, without passing through the exit
        // button.
        host_.onModal("MFRMModificacionDescripcionVtos", [&](ui::Form& d) {
            auto& dialogo = static_cast<accounts::MFRMModificacionDescripcionVtos&>(d);
            dialogo.FTXTDescripcion.setText("Aplicación Moneda 9");
            if (salir)
                d.clickControl(dialogo.SCMDSalir);
            else
                d.hide();
        });
        host_.answerPopup("mnuModificardescripcion");
        f.FSPRCuentascorrientes.userRightClick(2, 2, 0, 0);
        EXPECT_EQ(f.FSPRCuentascorrientes.text(2, accounts::ColDescripcion), "Aplicación Moneda 2") << salir;
    }
    // From here this handler answers the same dialog. It makes both attempts in one opening: the
    // refused text first, then the accepted one.
    host_.onModal("MFRMModificacionDescripcionVtos", [&](ui::Form& d) {
        auto& dialogo = static_cast<accounts::MFRMModificacionDescripcionVtos&>(d);
        EXPECT_EQ(dialogo.MLBLVencimiento.caption(), "FAC-A 0001-00000001/01");
        EXPECT_EQ(dialogo.FTXTDescripcion.text(), "Aplicación Moneda 2");
        // The phrase without its accent is refused; one that keeps it is saved.
        dialogo.FTXTDescripcion.setText("Aplicacion Moneda 3");
        // The message must be announced before the click, since it appears while the click is
        // still being handled.
        host_.expectMessage(
            "Debe permanecer textualmente la frase 'Aplicación Moneda' en la nueva descripción.",
            MsgResult::OK, "Atención");
        d.clickControl(dialogo.SCMDGrabar);
        // A refusal has to leave the dialog open, otherwise the second text below could not be
        // typed into it.
        EXPECT_TRUE(d.isVisible());
        dialogo.FTXTDescripcion.setText("Aplicación Moneda 3 corregida");
        d.clickControl(dialogo.SCMDGrabar);
    });
    // A rebuild would read the row again: the stored text is changed underneath to tell.
    admin->execute("UPDATE IECTASCTES SET DEU_IMPORTELOCAL = 999");
    host_.answerPopup("mnuModificardescripcion");
    f.FSPRCuentascorrientes.userRightClick(2, 2, 0, 0);
    EXPECT_EQ(f.FSPRCuentascorrientes.text(2, accounts::ColDescripcion), "Aplicación Moneda 3 corregida");
    // The stored amount is now 999 while the grid still shows 100.00. Had saving the description
    // rebuilt the statement, this cell would have picked up the new amount.
    EXPECT_EQ(f.FSPRCuentascorrientes.text(2, accounts::ColDebe), "100.00") << "not rebuilt";
    // The grid alone could show a text that was never stored, so the table is read as well.
    EXPECT_EQ(admin->scalar("SELECT DEU_DETALLE FROM IECTASCTES").toText(), "Aplicación Moneda 3 corregida");
    EXPECT_TRUE(f.FSPRCuentascorrientes.hasFocus());

    // The voucher's due dates open on their first activation, titled with the voucher.
    std::vector<std::string> vencimientos;
    prueba::AperturaSustituta vtos("MFRMVervtosdeuncomprobante", [&](forms::Apertura& a) {
        vencimientos.push_back(std::to_string(a.propiedadBool("PrimeraActivacion", false)) + "[" +
                               a.propiedad("SufijoCaption").toText() + "]");
    });
    host_.answerPopup("MNUVencimientosdelcomprobante");
    f.FSPRCuentascorrientes.userRightClick(2, 2, 0, 0);
    EXPECT_EQ(vencimientos, (std::vector<std::string>{"1[   FAC-A 0001-00000001]"}));
}

TEST_P(AccionesResumen, TheDueDateChangeWorksOnlyInModeCAndNeedsASupervisorEachTime) {
    MFRMVercuentacorriente& h = abrir("h");
    elegirCuenta(h, 10);
    periodo(h, "", "");
    host_.answerPopup("MNUModificarfechavto");
    host_.expectMessage("Servicio disponible solo desde la opción 'Visualización Resumen'", MsgResult::OK,
                        "Atención");
    h.FSPRCuentascorrientes.userRightClick(2, 2, 0, 0);
    // An empty log shows that the request stops at the message: neither the authorisation nor the
    // change dialog was opened.
    EXPECT_TRUE(host_.modalLog().empty());

    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 10);
    int cambios = 0;
    // Registered once, this handler serves every later opening of the change dialog, and cambios
    // counts them. The session's mode must be "M" while the dialog is open and "C" again at the
    // end of the test.
    host_.onModal("MFRMModificacionFechaVto", [&](ui::Form& d) {
        ++cambios;
        EXPECT_EQ(s().GLO_Modo, "M");
        EXPECT_EQ(static_cast<accounts::MFRMModificacionFechaVto&>(d).FPDTFechadeuda.text(), "10/02/2024")
            << "opened on its first activation";
        d.hide();
    });
    // One refusal and two approvals. The second approval is there to show that the first is not
    // remembered for the next change.
    for (bool autoriza : {false, true, true}) {
        // The value autoriza is captured by copy because it belongs to one turn of the loop, while
        // the rest is captured by reference.
        host_.onModal("MFRMAutorizaTransaccion", [&, autoriza](ui::Form& d) {
            EXPECT_EQ(d.caption(), "Autoriza modificación de vencimiento");
            EXPECT_EQ(static_cast<permisos::MFRMAutorizaTransaccion&>(d).TipoAutorizacion, 1);
            s().GLO_Respuesta = Value(autoriza);
            d.hide();
        });
        host_.answerPopup("MNUModificarfechavto");
        f.FSPRCuentascorrientes.userRightClick(2, 2, 0, 0);
    }
    EXPECT_EQ(cambios, 2);
    // Three authorisations plus the two changes that were approved make 5. With a remembered
    // approval the third turn would skip its dialog and the log would hold 4.
    EXPECT_EQ(host_.modalLog().size(), 5u) << "the authorisation every time";
    s().GLO_EsSupervisor = true;
    host_.answerPopup("MNUModificarfechavto");
    f.FSPRCuentascorrientes.userRightClick(2, 2, 0, 0);
    EXPECT_EQ(cambios, 3);
    EXPECT_EQ(host_.modalLog().back(), "MFRMModificacionFechaVto") << "a supervisor needs no dialog";
    EXPECT_EQ(s().GLO_Modo, "C");
}

TEST_P(AccionesResumen, ASavedNoteRebuildsInEveryModeAndANoteNotBuiltChangesNothing) {
    {
        prueba::AperturaAusente sinVentas("MFRMVentasAjustes");
        MFRMVercuentacorriente& f = abrir("C");
        elegirCuenta(f, 10);
        // The value 77 is a mark: opening a note resets the document key to 0, so finding 77
        // afterwards shows that the failed opening left the session as it was.
        s().GLO_NumeroComprobante = 77;
        host_.answerPopup("mnuNotacreditoventa");
        host_.expectMessage(std::string(forms::kFuncionNoDisponible), MsgResult::OK);
        f.clickControl(f.SCMDAjustes);
        EXPECT_EQ(s().GLO_NumeroComprobante, 77) << "the document key as it was";
        EXPECT_EQ(s().GLO_Modo, "C");
    }

    std::map<std::string, Value> propiedades;
    // The properties are copied to a map outside the handler so that they can be checked after the
    // loop. A sales note names its kind in GLO_ComprobanteAIngresar and receives a blanked key,
    // with single spaces and number 0.
    prueba::AperturaSustituta ventas("MFRMVentasAjustes", [&](forms::Apertura& a) {
        for (const auto& [n, v] : a.propiedades) propiedades[n] = v;
        EXPECT_EQ(s().GLO_Modo, "A");
        EXPECT_EQ(s().GLO_ComprobanteAIngresar, "NDEB");
        EXPECT_EQ(s().GLO_CodigoComprobante, " ");
        EXPECT_EQ(s().GLO_TipoComprobante, " ");
        EXPECT_EQ(s().GLO_LetraComprobante, " ");
        EXPECT_EQ(s().GLO_NumeroComprobante, 0);
        EXPECT_EQ(s().GLO_FechaComprobante, s().GLO_FechaResto);
        EXPECT_EQ(s().GLO_UenCuentaComprobante, s().GLO_UenProceso);
        // This answer tells the statement that the note was saved, and it is what leads to the
        // rebuild checked below.
        s().GLO_Respuesta = Value(true);
    });
    prueba::AperturaSustituta compras("MFRMComprasAjustes", [&](forms::Apertura&) {
        EXPECT_EQ(s().GLO_CodigoComprobante, "NCRE");
        EXPECT_EQ(s().GLO_TipoComprobante, "");
    });
    for (const char* modo : {"C", "d"}) {
        SCOPED_TRACE(modo);
        MFRMVercuentacorriente& g = abrir(modo);
        elegirCuenta(g, 10);
        if (std::string(modo) == "d") periodo(g, "", "");
        // The movement is stored after the statement was built, so it can only appear through a
        // rebuild: 2 rows before, 3 after.
        mov(2, dia(11, 2, 2024), "D", "5");
        host_.answerPopup("mnuNotadebitoventa");
        g.clickControl(g.SCMDAjustes);
        EXPECT_EQ(g.FSPRCuentascorrientes.maxRows(), 3) << "rebuilt";
        // The added movement is removed so that the next mode, and the last case of the test,
        // start again from two rows and can reuse number 2.
        admin->execute("DELETE FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 2");
    }
    EXPECT_EQ(propiedades["LOC_SolounComprobante"], Value(true));
    EXPECT_EQ(propiedades["FPLICodigoCuenta"].toText(), "10");
    // A note left without saving: no rebuild.
    MFRMVercuentacorriente& c = abrir("C");
    elegirCuenta(c, 10);
    mov(2, dia(11, 2, 2024), "D", "5");
    host_.answerPopup("mnuNotacreditocompra");
    c.clickControl(c.SCMDAjustes);
    // Movement 2 is in the table but not in the grid: still two rows, so the statement was not
    // read again.
    EXPECT_EQ(c.FSPRCuentascorrientes.maxRows(), 2);
}

TEST_P(AccionesResumen, TheOpeningBalanceAddsAtOnceOffersItsMenuOnItsRowsAndRebuildsOnlyInModeC) {
    std::vector<std::string> modos;
    // Each entry holds the session's mode at the opening, followed by " cuota" only when an
    // instalment key was passed. An addition gives "A" and a change gives "M cuota".
    prueba::AperturaSustituta apertura("MFRMSaldoApertura", [&](forms::Apertura& a) {
        // A new opening balance names no instalment; a change names the row's.
        modos.push_back(s().GLO_Modo + (a.propiedad("LOC_ClaveCuotaComprobante").isNull() ? "" : " cuota"));
        EXPECT_EQ(a.propiedad("LOC_CodigoCuenta").toInt32(), 10);
        EXPECT_NE(a.propiedad("SufijoCaption").toText().find("Agro Norte S.A."), std::string::npos);
    });
    // An opening balance dated 12/02, two days after the first movement, so it falls on row 3 of
    // the statement.
    Movimiento sa;
    sa.tipo = "SA";
    sa.codigo = "SA";
    sa.letra = "X";
    sa.numero = 5;
    sa.fechaDeuda = dia(12, 2, 2024);
    sa.importe = "3";
    mov(sa);
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 10);
    // The steps below move to row 3, so the test stops here if that row is not there.
    ASSERT_EQ(f.FSPRCuentascorrientes.maxRows(), 3);
    // Row 2 is an ordinary movement. No pop-up answer is prepared because the button must go
    // straight to the addition.
    f.FSPRCuentascorrientes.setActiveCell(2, 1);
    f.clickControl(f.SCMDApertura);  // not an opening balance: added at once
    mov(9, dia(13, 2, 2024), "D", "1");
    f.FSPRCuentascorrientes.setActiveCell(3, 1);
    host_.answerPopup("MNUModificacionapertura");
    f.clickControl(f.SCMDApertura);
    EXPECT_EQ(modos, (std::vector<std::string>{"A", "M cuota"}));
    EXPECT_EQ(f.FSPRCuentascorrientes.maxRows(), 4) << "rebuilt in mode C";

    MFRMVercuentacorriente& h = abrir("h");
    elegirCuenta(h, 10);
    periodo(h, "", "");
    // This statement was built with the 4 rows already stored. Movement 10 would make a fifth if
    // the button rebuilt it.
    mov(10, dia(14, 2, 2024), "D", "1");
    h.clickControl(h.SCMDApertura);
    EXPECT_EQ(h.FSPRCuentascorrientes.maxRows(), 4) << "not rebuilt outside mode C";
}

TEST_P(AccionesResumen, ThePendingsSendTheirTwentyArgumentsInOrderOnceTheListingExists) {
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 10);
    const db::Catalogue sin = resumentest::catalogoSin({"List_Pendientes"});
    s().Catalogo = &sin;
    host_.answerPopup("MNUPendientefacturarcompra");
    host_.expectMessage(std::string(forms::kFuncionNoDisponible), MsgResult::OK);
    f.clickControl(f.SCMDConsultasVarias);

    listadoSustituto("List_Pendientes", 20);
    host_.answerPopup("MNUPendientefacturarcompra");
    f.clickControl(f.SCMDConsultasVarias);
    // The first two values give the pendings' kind and side, "F" to invoice and "NP" for
    // purchases. The account is sent as a range with equal ends, 1 and 10 twice, and the dates
    // travel as year, month and day in eight digits.
    EXPECT_EQ(recibidos_, (std::vector<std::string>{"F", "NP", "T",    " ",  "0",        "ZZ",       "9999",
                                                    "1", "10", "1",    "10", "20240101", "21001231", "0",
                                                    "0", "99", "9999", "0",  "B",        "0"}));
    EXPECT_EQ(parametros_, (std::vector<std::string>{"N"}));
    EXPECT_TRUE(f.FSPRCuentascorrientes.hasFocus());
}

// The pending orders to invoice print from the program's listing into "Pendientes.rpt": the account's
// order line with what it still has pending, a remittance not invoiced yet with its own quantity.
TEST_P(AccionesResumen, ThePendingsToInvoicePrintFromTheProgramsListing) {
    prueba::renglonPedido(*admin, 31, 10, dia(5, 2, 2024), 12, 5);
    // Remittance 77 against that order, with 4.5 units. It must print on a line of its own as
    // "RP-0001-00000077/1" with "4.50".
    prueba::remitoPedido(*admin, 1, 31, 10, dia(5, 2, 2024), 77, dia(9, 2, 2024), 4.5);
    std::string texto;
    // The report is written to a PDF while the viewer is still open, because it is reached through
    // the viewer. Its text is kept outside the handler to be searched after the click.
    host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(v);
        const fs::path pdf = tmp_ / "pendientes.pdf";
        print::writePdf(*visor.Report, pdf);
        texto = prueba::pdfText(pdf);
        v.clickControl(visor.SCMDSalir);
    });
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 10);
    host_.answerPopup("MNUPendientefacturarventa");
    f.clickControl(f.SCMDConsultasVarias);
    EXPECT_NE(texto.find("Pedidos Pendientes"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Agro Norte S.A."), std::string::npos) << texto;
    EXPECT_NE(texto.find("NV-01-000031/1"), std::string::npos) << texto;
    EXPECT_NE(texto.find("RP-0001-00000077/1"), std::string::npos) << texto;
    EXPECT_NE(texto.find("4.50"), std::string::npos) << texto;
    EXPECT_NE(texto.find("12.00"), std::string::npos)
        << "the order line: 12 ordered, nothing invoiced" << texto;
}

TEST_P(AccionesResumen, TheDiscriminatedObligationsListCurrencyOneAndPassMinusOne) {
    // Fourteen parameters are declared, one for each value expected below. The eleventh, at index
    // 10, is the currency.
    listadoSustituto("List_SaldosVencimientos", 14);
    MFRMVercuentacorriente& f = abrir("d");
    discriminada(f);
    elegirCuenta(f, 10);
    periodo(f, "", "");
    host_.answerPopup("MNUObligaciones");
    f.clickControl(f.SCMDConsultasVarias);
    // With both ends of the period left empty, the listing receives the wide range 19000101 to
    // 20501231.
    EXPECT_EQ(recibidos_, (std::vector<std::string>{"1", "10", "1", "10", "19000101", "20501231", "1", "2",
                                                    "1", "9999", "1", "0", "0", "0"}));
    // The listing is asked for currency 1 while the report is given -1: the two values are chosen
    // separately, and -1 marks the discriminated statement.
    EXPECT_EQ(parametros_, (std::vector<std::string>{"-1", "0"}));

    // The first entry, the local currency, by its code.
    MFRMVercuentacorriente& p = abrir("C");
    elegirCuenta(p, 10);
    ASSERT_EQ(p.MCBXMoneda.listIndex(), 0);
    host_.answerPopup("MNUObligaciones");
    p.clickControl(p.SCMDConsultasVarias);
    EXPECT_EQ(parametros_, (std::vector<std::string>{"1", "0"}));

    // A company without the statement's currencies offers no entry: the local currency again, code 0.
    admin->execute("DELETE FROM IEMONEDAS");
    // The message is announced before the statement opens, since filling the currency list is part
    // of opening it.
    host_.expectMessage("No hay monedas para elegir en MCBXMoneda", MsgResult::OK, "Mensaje de Error");
    MFRMVercuentacorriente& c = abrir("C");
    ASSERT_EQ(c.MCBXMoneda.listCount(), 0);
    elegirCuenta(c, 10);
    host_.answerPopup("MNUObligaciones");
    c.clickControl(c.SCMDConsultasVarias);
    // With no entry to choose, the listing still receives currency 1 and only the report value
    // drops to 0.
    EXPECT_EQ(recibidos_[10], "1");
    EXPECT_EQ(parametros_, (std::vector<std::string>{"0", "0"}));
}

}  // namespace

// The grain items open the producer movements by name for the statement's account, with their movement
// kind and mode "C"; the statement's mode is back afterwards.
TEST_P(AccionesResumen, TheGrainItemsOpenTheProducerMovementsOfTheAccountInModeC) {
    std::vector<std::string> vistos;
    prueba::AperturaSustituta movimientos("MFRMMovimientosProductor", [&](forms::Apertura& a) {
        vistos.push_back(a.propiedad("FPLIUENCuenta").toText() + "-" +
                         a.propiedad("FPLICodigoCuenta").toText() + " " +
                         a.propiedad("FTXTRazonSocialCuenta").toText() + " " +
                         a.propiedad("TipoMovimiento").toText() + " " + s().GLO_Modo);
        EXPECT_TRUE(a.propiedadBool("PrimeraActivacion", false));
        s().GLO_Modo = "Z";
    });
    {
        prueba::AperturaAusente sinMovimientos("MFRMMovimientosProductor");
        MFRMVercuentacorriente& g = abrir("C");
        elegirCuenta(g, 10);
        host_.expectMessage(std::string(forms::kFuncionNoDisponible), MsgResult::OK);
        g.MNUCCCAcopio.onClick();
        EXPECT_TRUE(vistos.empty());
    }
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 10);
    for (ui::MenuItem* m : {&f.MNUCCCAcopio, &f.MNUCCCServicios, &f.MNUCCCOtros}) m->onClick();
    // The three items differ only in the movement kind: 1 for Acopio, 2 for Servicios and 3 for
    // Otros, each with unit 1 and account 10.
    EXPECT_EQ(vistos, (std::vector<std::string>{"1-10 Agro Norte S.A. 1 C", "1-10 Agro Norte S.A. 2 C",
                                                "1-10 Agro Norte S.A. 3 C"}));
    EXPECT_EQ(s().GLO_Modo, "C");
}

namespace {

// The services pending to invoice open their listing's selection on the statement's account.
TEST_P(AccionesResumen, ThePendingServicesOpenTheirListingOnTheAccount) {
    std::vector<std::string> vistos;
    prueba::AperturaSustituta servicios("MFRMListadoServiciosPendientesFacturar", [&](forms::Apertura& a) {
        vistos.push_back(a.propiedad("Listado").toText() + " " + a.propiedad("Uen").toText() + " " +
                         a.propiedad("cuenta").toText() + " " + a.propiedad("MLBLCuenta").toText());
    });
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 10);
    f.MNUPendientesdeservicios.onClick();
    // Read in order: listing 0, unit 1, account 10, and then the label that joins unit, account
    // and name.
    EXPECT_EQ(vistos, (std::vector<std::string>{"0 1 10 1-10-Agro Norte S.A."}));
}

}  // namespace

namespace {

// The items both statements share, as their menus offer them: the captions (the pop-up menus stay
// off the menu bar), the note each adjustment item opens and how, the opening balance's three modes,
// the grain movements' kinds, the pending services and the pendings' kind and side, with the statement's
// origin.
TEST_P(AccionesResumen, TheItemsBothStatementsShareShowTheirCaptionsAndOpenWhatTheyName) {
    std::vector<std::string> vistos;
    auto nota = [&](const char* formulario) {
        return prueba::AperturaSustituta(formulario, [&vistos, formulario](forms::Apertura& a) {
            vistos.push_back(std::string(formulario) + " [" + a.sesion.GLO_ComprobanteAIngresar + "] [" +
                             a.sesion.GLO_CodigoComprobante + "]");
        });
    };
    prueba::AperturaSustituta ventas = nota("MFRMVentasAjustes");
    prueba::AperturaSustituta compras = nota("MFRMComprasAjustes");
    prueba::AperturaSustituta apertura("MFRMSaldoApertura", [&](forms::Apertura& a) {
        vistos.push_back(s().GLO_Modo + a.propiedad("SufijoCaption").toText());
    });
    prueba::AperturaSustituta cereal("MFRMMovimientosProductor", [&](forms::Apertura& a) {
        vistos.push_back("cereal " + a.propiedad("TipoMovimiento").toText());
    });
    prueba::AperturaSustituta servicios("MFRMListadoServiciosPendientesFacturar", [&](forms::Apertura& a) {
        vistos.push_back("servicios " + a.propiedad("cuenta").toText());
    });
    listadoSustituto("List_Pendientes", 20);
    // The order is that of the clicks further down. The brackets show the two session fields: a
    // sales note fills the first and blanks the second to a space, a purchase note fills only the
    // second. The opening balances start with their mode letter, A, B or M.
    const std::vector<std::string> esperados = {"MFRMVentasAjustes [NCRE] [ ]",
                                                "MFRMVentasAjustes [NDEB] [ ]",
                                                "MFRMComprasAjustes [] [NCRE]",
                                                "MFRMComprasAjustes [] [NDEB]",
                                                "AAgro Norte S.A. (Alta)",
                                                "BAgro Norte S.A. (Baja)",
                                                "MAgro Norte S.A. (Modificación)",
                                                "cereal 1",
                                                "cereal 2",
                                                "cereal 3",
                                                "servicios 10"};
    using Titulos = std::vector<std::pair<ui::MenuItem*, std::string>>;
    // A generic lambda, because the two statements are separate classes whose shared items have
    // the same member names. The items whose names differ come in through propios.
    auto probar = [&](auto& f, const Titulos& propios) {
        elegirCuenta(f, 10);
        Titulos titulos = {{&f.mnuNotasdeajustes, "Notas de Ajustes"},
                           {&f.mnuNotacreditoventa, "Nota &Crédito Venta"},
                           {&f.mnuNotadebitoventa, "Nota &Débito Venta"},
                           {&f.mnuSeparadorNotas, "-"},
                           {&f.mnuNotacreditocompra, "Nota C&rédito Compra"},
                           {&f.mnuNotadebitocompra, "Nota D&ébito Compra"},
                           {&f.MNUApertura, "Apertura"},
                           {&f.MNUAltaapertura, "&Alta"},
                           {&f.MNUBajaapertura, "&Baja"},
                           {&f.MNUModificacionapertura, "&Modificación"},
                           {&f.MNUConsultasvarias, "&Consultas Varias"},
                           {&f.mnu_Cuentacorrienteencereal, "C&uenta Corriente en Cereal"},
                           {&f.MNUCCCServicios, "&Servicios"},
                           {&f.MNUCCCAcopio, "&Acopio"},
                           {&f.MNUCCCOtros, "&Otros"},
                           {&f.MNUConsultasvariaspendientes, "&Pendientes"},
                           {&f.MNUPendientesderemitir, "&Remitir"},
                           {&f.MNUPendientesdefacturar, "&Facturar"},
                           {&f.MNUPendientesnc, "&Notas de Credito"},
                           {&f.MNUPendienteremitirventa, "Venta"},
                           {&f.MNUPendientefacturarventa, "Venta"},
                           {&f.MNUPendientencventa, "Venta"},
                           {&f.MNUPendienteremitircompra, "Compra"},
                           {&f.MNUPendientefacturarcompra, "Compra"},
                           {&f.MNUPendientenccompra, "Compra"},
                           {&f.MNUPendientesdeservicios, "&Servicios"},
                           {&f.MNUObligaciones, "&Obligaciones"},
                           {&f.MNUImprimir, "&Imprimir"}};
        titulos.insert(titulos.end(), propios.begin(), propios.end());
        for (const auto& [m, titulo] : titulos) EXPECT_EQ(m->caption(), titulo) << m->name();
        for (ui::MenuItem* m : {&f.mnuNotasdeajustes, &f.MNUApertura, &f.MNUConsultasvarias, &f.MNUImprimir})
            EXPECT_FALSE(m->visible()) << m->name();
        vistos.clear();
        for (ui::MenuItem* m :
             {&f.mnuNotacreditoventa, &f.mnuNotadebitoventa, &f.mnuNotacreditocompra, &f.mnuNotadebitocompra,
              &f.MNUAltaapertura, &f.MNUBajaapertura, &f.MNUModificacionapertura, &f.MNUCCCAcopio,
              &f.MNUCCCServicios, &f.MNUCCCOtros, &f.MNUPendientesdeservicios}) {
            // Cleared before each click, otherwise a purchase note would show the kind that the
            // sales note before it left in the session.
            s().GLO_ComprobanteAIngresar.clear();
            m->onClick();
            EXPECT_EQ(s().GLO_Modo, "C") << m->name() << ": the statement's mode is back";
        }
        EXPECT_EQ(vistos, esperados);
        vistos.clear();
        for (ui::MenuItem* m :
             {&f.MNUPendienteremitirventa, &f.MNUPendienteremitircompra, &f.MNUPendientefacturarventa,
              &f.MNUPendientefacturarcompra, &f.MNUPendientencventa, &f.MNUPendientenccompra}) {
            // Twenty empty values take the place of the previous arguments. If an item did not run
            // the listing, the entry would come out empty instead of repeating the last one, and
            // index 18 can still be read.
            recibidos_.assign(20, "");
            m->onClick();
            // Kind, side and origin joined: "R", "NV" and "B" give "RNVB". The kind is R, F or C,
            // and the side is NV for sales or NP for purchases.
            vistos.push_back(recibidos_[0] + recibidos_[1] + recibidos_[18]);
        }
        return vistos;
    };
    MFRMVercuentacorriente& c = abrir("C");
    EXPECT_EQ(probar(c, {{&c.MNUImprimirMoneda, "En la moneda seleccionada"},
                         {&c.MNUImprimirDiscriminado, "&Discriminado por Monedas"}}),
              (std::vector<std::string>{"RNVB", "RNPB", "FNVB", "FNPB", "CNVB", "CNPB"}));
    MFRMVercuentacorrienteFlete& fl = abrirFlete("C");
    // The same six combinations in the same order, but ending in A instead of B, the only
    // difference between the two statements' pendings.
    EXPECT_EQ(probar(fl, {{&fl.MNUImprimirenlamonedaseleccionada, "En la Moneda &Seleccionada"},
                          {&fl.MNUImprimirdiscriminadopormonedas, "&Discriminado por Monedas"}}),
              (std::vector<std::string>{"RNVA", "RNPA", "FNVA", "FNPA", "CNVA", "CNPA"}));

    // A permission check that cannot read refuses: it says why and no menu pops up.
    admin->execute("DROP TABLE SEG_TRANSACCIONES");
    // The prompts so far are counted so that the check after the loop can show that neither button
    // brought up a menu.
    const std::size_t preguntas = host_.prompts().size();
    for (ui::Form* f : std::initializer_list<ui::Form*>{&c, &fl}) {
        host_.expectMessage("Numero: ", MsgResult::OK, "Mensaje de Error");
        // The button is a member of each statement and not of the common form type, so it is
        // picked by comparing addresses.
        f->clickControl(f == &c ? c.SCMDAjustes : fl.SCMDAjustes);
    }
    EXPECT_EQ(host_.prompts().size(), preguntas);
    // No prepared answer is left over, so both error messages really appeared.
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

}  // namespace
