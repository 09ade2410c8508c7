// The UEN change: the background window's right title panel, the session dates and UEN, the cash
// operator and the audit row; its refusals; and the menu item that opens it.
#include "app/MFRMFondo.h"
#include "app/MFRMPrimero.h"
#include "app/Programa.h"
#include "app/menu/Entorno.h"
#include "app/menu/MFRMCambioUenProceso.h"
#include "tests/app/menu/SesionMenu.h"
#include "treasury/library/Monedas.h"

namespace {

// Drives the UEN change dialog with scripted clicks and checks what it leaves in the session, the
// background window's panel and the audit table. The fixture adds the program and its two windows
// to the session opened by its base, and the dialog receives the background window either through
// the menu or directly. Scripts and expected messages are set up before showModal(), because they
// are needed while that call is running. Tests that show the dialog themselves set
// PrimeraActivacion before each showing.
class CambioUen : public menutest::SesionMenu {
  protected:
    void SetUp() override {
        SesionMenu::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // windows would be built on a session that may not be ready.
        if (IsSkipped()) return;
        programa_ = std::make_unique<app::Programa>(s());
        primero_ = std::make_unique<app::MFRMPrimero>(*programa_);
        fondo_ = std::make_unique<app::MFRMFondo>(*programa_, *primero_);
        // Stands in for the caption of the starting UEN, so that a refused change can be told from
        // one that rewrote the panel. The captions compared later end in the same space.
        fondo_->SSSPanelDerecho.setCaption("CASA CENTRAL ");
    }
    void TearDown() override {
        // Released in reverse order of creation, since the background window was built from the
        // other two, and all before the base takes down the session.
        fondo_.reset();
        primero_.reset();
        programa_.reset();
        SesionMenu::TearDown();
    }
    // Elige la UEN por su código, escribe las fechas y graba.
    static void grabar(menu::MFRMCambioUenProceso& d, int uen, const char* general = nullptr,
                       const char* caja = nullptr) {
        // Selects by code, not by position: code 4 would fall outside a list of three. The dates
        // come after the selection because choosing the own UEN puts the company dates back and
        // would overwrite them; a null date leaves the field as the selection left it.
        d.MCBXUen.setListIndex(d.MCBXUen.findItemData(uen));
        if (general) d.FPDTFechaResto.setText(general);
        if (caja) d.FPDTFechaCaja.setText(caja);
        d.clickControl(d.SCMDGrabar);
    }
    // The lambda keeps its own copy of accion, because it runs later, when the dialog opens, and
    // the parameter is gone by then.
    void alCambiar(std::function<void(menu::MFRMCambioUenProceso&)> accion) {
        host_.onModal("MFRMCambioUenProceso",
                      [accion](ui::Form& f) { accion(static_cast<menu::MFRMCambioUenProceso&>(f)); });
    }
    // Returns only the texts of the UEN change rows, oldest first, so other audit entries do not
    // disturb the counts. An empty result means that no change was recorded.
    std::vector<std::string> auditoria() {
        std::vector<std::string> out;
        db::RecordSet rs = admin->query(
            "SELECT AUD_INFORMACION, AUD_TABLA FROM AUDITORIA WHERE AUD_TABLA = 'CAMBIO_UEN_PROCESO' ORDER "
            "BY AUD_FECHA");
        for (; !rs.eof(); rs.moveNext()) out.push_back(rs[0].toText());
        return out;
    }

    std::unique_ptr<app::Programa> programa_;
    std::unique_ptr<app::MFRMPrimero> primero_;
    std::unique_ptr<app::MFRMFondo> fondo_;
};

TEST_P(CambioUen, ChangingTheUenUpdatesTheBackgroundPanelAndTheSessionDates) {
    std::vector<std::string> uenes;
    alCambiar([&](menu::MFRMCambioUenProceso& d) {
        for (int i = 0; i < d.MCBXUen.listCount(); ++i) uenes.push_back(d.MCBXUen.list(i));
        // The own UEN comes selected, with the company-choice dates, display only.
        EXPECT_EQ(d.MCBXUen.text(), "CASA CENTRAL");
        EXPECT_EQ(d.FPDTFechaResto.text(), "05/03/2024");
        EXPECT_TRUE(d.FPDTFechaResto.readOnly());
        EXPECT_EQ(d.FPDTFechaCaja.backColor(), menu::kColorFechaFija);
        // Choosing another UEN unlocks the dates and turns them white, the opposite of the locked
        // state just checked for the own one.
        d.MCBXUen.setListIndex(d.MCBXUen.findItemData(2));
        EXPECT_FALSE(d.FPDTFechaCaja.readOnly());
        EXPECT_EQ(d.FPDTFechaCaja.backColor(), ui::colors::White);
        grabar(d, 2, "10/04/2024", "11/04/2024");
    });
    abrirMenu([](menu::MFRMMenuPrincipal& m) { m.clickControl(m.item("MNUCambioUENProceso")); },
              fondo_.get());

    EXPECT_EQ(uenes, (std::vector<std::string>{"ACOPIO OESTE", "CASA CENTRAL", "PLANTA NORTE"}));
    EXPECT_EQ(s().GLO_UenProceso, 2);
    EXPECT_EQ(s().GLO_FiltroUen, 2);
    EXPECT_EQ(s().GLO_FechaResto, db::DateTime::date(2024, 4, 10));
    EXPECT_EQ(s().GLO_FechaCaja, db::DateTime::date(2024, 4, 11));
    EXPECT_EQ(s().GLO_MonedaAsientos, "1");
    EXPECT_EQ(fondo_->SSSPanelDerecho.caption(), "PLANTA NORTE ");
    EXPECT_EQ(fondo_->SSSPanelDerecho.foreColor(), ui::rgb(0, 0, 255));
    EXPECT_EQ(auditoria(), std::vector<std::string>{"Cambio Uen Proceso a : PLANTA NORTE"});
}

TEST_P(CambioUen, BackToTheOwnUenRestoresTheCompanyChoiceDatesInWhite) {
    // Starts as if an earlier change had left the session in UEN 2, with its date and the blue
    // panel, so that the way back has something to undo.
    s().GLO_UenProceso = 2;
    s().GLO_FechaResto = db::DateTime::date(2024, 4, 10);
    fondo_->SSSPanelDerecho.setForeColor(ui::rgb(0, 0, 255));
    alCambiar([](menu::MFRMCambioUenProceso& d) {
        d.MCBXUen.setListIndex(d.MCBXUen.findItemData(2));
        // This typed date must not survive: grabar(d, 1) selects the own UEN without giving dates,
        // and the session ends with 05/03/2024 instead of 20/04/2024.
        d.FPDTFechaResto.setText("20/04/2024");
        grabar(d, 1);
    });
    menu::MFRMCambioUenProceso d(s(), fondo_.get());
    d.PrimeraActivacion = true;
    d.showModal();
    d.unload();
    EXPECT_EQ(s().GLO_UenProceso, 1);
    EXPECT_EQ(s().GLO_FechaResto, db::DateTime::date(2024, 3, 5));
    EXPECT_EQ(s().GLO_FechaCaja, db::DateTime::date(2024, 3, 6));
    EXPECT_EQ(fondo_->SSSPanelDerecho.caption(), "CASA CENTRAL ");
    EXPECT_EQ(fondo_->SSSPanelDerecho.foreColor(), ui::colors::White);
}

TEST_P(CambioUen, OneCashOperatorRowMakesTheSessionAnOperatorTwoWarn) {
    // UEN 2 gets one operator row for ANA, which yields group 3 and code 7. UEN 4 gets two, so
    // neither can be chosen.
    admin->execute(
        "INSERT INTO IEOPERADORES (OPE_SUCURSAL, OPE_GRUPO, OPE_CODIGO, OPE_UENUSUARIO, OPE_USUARIO) "
        "VALUES (2, 3, 7, 1, 'ANA'), (4, 1, 1, 1, 'ANA'), (4, 1, 2, 1, 'ANA')");
    menu::MFRMCambioUenProceso d(s(), fondo_.get());
    alCambiar([](menu::MFRMCambioUenProceso& f) { grabar(f, 2, "10/04/2024", "10/04/2024"); });
    d.PrimeraActivacion = true;
    d.showModal();
    EXPECT_EQ(s().GLO_OperadorGrupo, 3);
    EXPECT_EQ(s().GLO_OperadorCodigo, 7);

    host_.expectMessage("Existe más de un registro de Operador de Uen 4, para el usuario 1-ANA.",
                        ui::MsgResult::OK, "Póngase en contacto con Kelvora..!");
    alCambiar([](menu::MFRMCambioUenProceso& f) { grabar(f, 4, "10/04/2024", "10/04/2024"); });
    d.PrimeraActivacion = true;
    d.showModal();
    d.unload();
    EXPECT_EQ(s().GLO_UenProceso, 4);
    // The group 3 taken in the first change must not linger when the second finds no single
    // operator. The warning does not stop the save: the UEN is 4 and there are two audit rows.
    EXPECT_EQ(s().GLO_OperadorGrupo, 0);
    EXPECT_EQ(auditoria().size(), 2u);
}

TEST_P(CambioUen, AnInvalidDateKeepsTheDialogOpenAndChangesNothing) {
    alCambiar([](menu::MFRMCambioUenProceso& d) {
        d.MCBXUen.setListIndex(d.MCBXUen.findItemData(2));
        d.FPDTFechaCaja.setText("");
        d.clickControl(d.SCMDGrabar);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.SCMDGrabar.enabled());
        // A refused save leaves the dialog open, so the script has to close it itself for
        // showModal() to return.
        d.clickControl(d.SCMDSalir);
    });
    host_.expectMessage("Fecha Inválida", ui::MsgResult::OK, "Atención");
    menu::MFRMCambioUenProceso d(s(), fondo_.get());
    d.PrimeraActivacion = true;
    d.showModal();
    d.unload();
    EXPECT_EQ(s().GLO_UenProceso, 1);
    EXPECT_TRUE(auditoria().empty());
    EXPECT_EQ(fondo_->SSSPanelDerecho.caption(), "CASA CENTRAL ");
}

TEST_P(CambioUen, RefusedWhenNotCentralisedOrTheUserIsBoundToAUen) {
    struct Caso {
        bool centralizado;
        std::int16_t preseleccionada;
        const char* mensaje;
    };
    const Caso casos[] = {
        {false, 0, "No se puede cambiar la Uen de Proceso"},
        {true, 2,
         "El usuario actual no puede cambiar la Uen de Proceso, porque está obligado a trabajar como una "
         "uen específica."},
    };
    // Each case sets both session fields, so only one reason for refusal applies at a time: not
    // centralised with no UEN imposed, then centralised with UEN 2 imposed.
    for (const Caso& c : casos) {
        s().GLO_ProcesoCentralizado = c.centralizado;
        s().GLO_UenPreseleccionada = c.preseleccionada;
        host_.expectMessage(c.mensaje, ui::MsgResult::OK, "Atención");
        menu::MFRMCambioUenProceso d(s(), fondo_.get());
        d.PrimeraActivacion = true;
        d.showModal();  // hidden at activation: no script runs
        d.unload();
    }
    EXPECT_TRUE(host_.modalLog().empty() || std::find(host_.modalLog().begin(), host_.modalLog().end(),
                                                      "MFRMCambioUenProceso") == host_.modalLog().end());
    EXPECT_EQ(s().GLO_UenProceso, 1);
    EXPECT_TRUE(auditoria().empty());
}

TEST_P(CambioUen, ADatabaseErrorRollsBackAndShowsTheSaveErrorBox) {
    // Without this table the operator lookup fails during the save, after the dialog has accepted
    // the dates.
    admin->execute("DROP TABLE IEOPERADORES");
    alCambiar([](menu::MFRMCambioUenProceso& d) { grabar(d, 2, "10/04/2024", "10/04/2024"); });
    host_.expectMessage("SCMDGrabar", ui::MsgResult::OK);
    menu::MFRMCambioUenProceso d(s(), fondo_.get());
    d.PrimeraActivacion = true;
    d.showModal();
    d.unload();
    // The default is true, so an answer that was never set would fail here; the save has to store
    // an explicit false.
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
    EXPECT_TRUE(auditoria().empty());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(host_.screenPointer(), ui::MousePointer::Default);
}

TEST_P(CambioUen, EntryCurrencyModeComesFromOption140) {
    admin->execute("UPDATE IEEMPRESA SET EMP_CODSUCURSAL = 1");
    // The session's company row was read before the update, so it is queried again to carry the
    // new EMP_CODSUCURSAL.
    s().GLO_RsEmpresa = s().conexion->query("SELECT * FROM IEEMPRESA");
    // UEN 2 is asked for three times: with no option row the answer is "1", with a row for branch
    // 1 it is "2", and with a row of its own it is "3". The own row wins over the company
    // branch's.
    EXPECT_EQ(treasury::ObtenerModoMonedaAsientos(s(), 2), "1");
    admin->execute(
        "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (1, 140, '2')");
    EXPECT_EQ(treasury::ObtenerModoMonedaAsientos(s(), 2), "2");  // the company branch's
    admin->execute(
        "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (2, 140, '3')");
    EXPECT_EQ(treasury::ObtenerModoMonedaAsientos(s(), 2), "3");
}

TEST_P(CambioUen, TheWeighbridgeHeadModeGoesToTheMessagesPanel) {
    s().GLO_NombrePC = "PC-ANA";
    s().GLO_CbzTipoOperacion = "M";
    // Only the session is passed, yet the text lands in the background window's status panel, so
    // the windows built in SetUp must be alive.
    menu::MostrarModoCabezal(s());
    EXPECT_EQ(fondo_->sb.panelText(app::panel::Mensajes), "Operación Cabezal: MANUAL - Máquina: PC-ANA");
    s().GLO_CbzTipoOperacion = "A";
    menu::MostrarModoCabezal(s());
    EXPECT_EQ(fondo_->sb.panelText(app::panel::Mensajes), "Operación Cabezal: AUTOMATICO - Máquina: PC-ANA");
}

ORV_ON_BOTH_ENGINES(CambioUen);

}  // namespace
