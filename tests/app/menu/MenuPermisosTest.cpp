// Choosing items: the permission check under each item's key, the items refused outside the central
// installation, the items whose area is not built yet, the session prepared for the adjustment
// notes, the profile and the visibility rules applied on the first activation.
#include "app/menu/AccionesMenu.h"
#include "app/menu/Entorno.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/app/menu/SesionMenu.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Scratch.h"
#include "treasury/library/Parametros.h"
#include "vouchers/withholding/MFRMGrillaComprobantesRetenciones.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

using menutest::SesionMenu;

constexpr const char* kNoAutorizado = "Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada";

// An empty list gives false, so a check that a text is absent also passes when nothing was shown;
// pair it with a count of the messages.
bool contiene(const std::vector<std::string>& textos, const std::string& parte) {
    return std::any_of(textos.begin(), textos.end(),
                       [&](const std::string& t) { return t.find(parte) != t.npos; });
}

// The permission tests rely on the session's user having level 5. Rows added with transaccion give
// an object three levels, in the order visible, enabled and password, and a level above 5 is out
// of this user's reach.
class MenuItems : public SesionMenu {
  protected:
    // Wires a recorder in place of the UEN change so that its opening can be seen.
    void registrarAperturas(menu::MFRMMenuPrincipal&) {
        // The recorder takes the place of the real target, so nothing is shown. It keeps the name
        // of the action in progress rather than the target's, which tells a click on the item from
        // the shortcut key, since both lead to the same form.
        sustituir("MFRMCambioUenProceso", [this](forms::Apertura& a) {
            abiertos_.push_back(
                std::string(static_cast<menu::MFRMMenuPrincipal*>(a.llamador)->AccionEnCurso()->item));
        });
    }
    std::vector<std::string> abiertos_;
};

struct CasoPermiso {
    const char* nombre;
    const char* item;     // chosen item, or "ShiftF12"
    const char* objeto;   // protected object in SEG_TRANSACCIONES ("" = none)
    int enabled;          // its enabled level (the user has 5)
    bool abre;            // the target opens
    const char* mensaje;  // a text that must be shown ("" = none)
};

TEST_P(MenuItems, AUserWithoutPermissionCannotOpenTheItem) {
    // The enabled level is inclusive: 5 opens for a user of level 5 and 6 refuses. The row that
    // counts is the one under the action's key, not the item's name, so a 9 under
    // MNUCambioUENProceso changes nothing, while a 9 under MNUPadronimpositivo refuses another
    // item. The last case passes the permission and only then meets the notice that the function
    // is not available.
    const CasoPermiso casos[] = {
        {"sin fila", "MNUCambioUENProceso", "", 0, true, ""},
        {"nivel suficiente", "MNUCambioUENProceso", "MFRMcambiouenproceso", 5, true, ""},
        {"nivel insuficiente", "MNUCambioUENProceso", "MFRMcambiouenproceso", 6, false, kNoAutorizado},
        {"tecla con la misma clave", "ShiftF12", "MFRMcambiouenproceso", 6, false, kNoAutorizado},
        {"la fila del nombre del item no rige", "MNUCambioUENProceso", "MNUCambioUENProceso", 9, true, ""},
        {"clave de otro item", "MNUExcencionesoCuitsAVencer", "MNUPadronimpositivo", 9, false, kNoAutorizado},
        {"pendiente y permitido", "MNUExcencionesoCuitsAVencer", "", 0, false,
         menu::kFuncionNoDisponible.data()},
    };
    for (const CasoPermiso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // All the cases share one database and one host, so the rows of the case before are
        // removed here and the recorder is emptied below.
        admin->execute("DELETE FROM SEG_TRANSACCIONES");
        if (*c.objeto) transaccion(c.objeto, 0, c.enabled, 0);
        abiertos_.clear();
        // The host keeps the messages of earlier cases. Remembering the count lets the check below
        // look at the new ones alone.
        const std::size_t antes = host_.messages().size();
        menu::MFRMMenuPrincipal& m = crearMenu();
        registrarAperturas(m);
        if (*c.mensaje) host_.expectMessage(c.mensaje, ui::MsgResult::OK);
        if (std::string(c.item) == "ShiftF12")
            m.releaseKey(123, 1);
        else
            m.clickControl(m.item(c.item));
        EXPECT_EQ(!abiertos_.empty(), c.abre);
        std::vector<std::string> nuevos;
        for (std::size_t i = antes; i < host_.messages().size(); ++i)
            nuevos.push_back(host_.messages()[i].box.text);
        // The streamed text is evaluated only when the check fails. In the first branch the list
        // may then be empty, hence the test before front(); in the second a failure means that it
        // holds at least one message.
        if (*c.mensaje)
            EXPECT_TRUE(contiene(nuevos, c.mensaje)) << (nuevos.empty() ? "(none)" : nuevos.front());
        else
            EXPECT_TRUE(nuevos.empty()) << nuevos.front();
    }
}

TEST_P(MenuItems, ShiftF12AloneOpensTheUenChangeNotF12OrCtrlShiftF12) {
    menu::MFRMMenuPrincipal& m = crearMenu();
    registrarAperturas(m);
    // The second argument adds 1 for Shift and 2 for Ctrl, so 0 is F12 alone and 3 is both keys.
    // The shortcut needs exactly 1; a test of the Shift bit alone would also accept 3.
    m.releaseKey(123, 0);
    m.releaseKey(123, 3);
    EXPECT_TRUE(abiertos_.empty());
    m.releaseKey(123, 1);
    // The key has an action of its own, TeclaShiftF12, though it shares the permission key and the
    // target with the menu item.
    EXPECT_EQ(abiertos_, std::vector<std::string>{"TeclaShiftF12"});
}

TEST_P(MenuItems, APasswordLevelAboveTheUserAsksForAnAuthorisation) {
    // The password level 7 is above the user's 5 while the enabled level 0 is not, so the menu
    // asks for an authorisation instead of refusing at once. The handler closes that form without
    // granting it, and the UEN change must stay closed.
    transaccion("MFRMcambiouenproceso", 0, 0, 7);
    menu::MFRMMenuPrincipal& m = crearMenu();
    registrarAperturas(m);
    host_.onModal("MFRMAutorizaTransaccion", [](ui::Form& f) { f.hide(); });
    host_.expectMessage("Requiere Autorización por Contraseña", ui::MsgResult::OK);
    m.clickControl(m.item("MNUCambioUENProceso"));
    EXPECT_TRUE(abiertos_.empty());
    EXPECT_EQ(host_.modalLog(), std::vector<std::string>{"MFRMAutorizaTransaccion"});
}

TEST_P(MenuItems, ABranchInstallationRefusesCentralItemsWithoutAskingThePermission) {
    s().GLO_Unidad = "S";
    // A row that would refuse: its message must not appear.
    transaccion("MNUActualizacionPadronDN4212", 0, 9, 0);
    transaccion("MNUHabilitarcomprobantesparaagrupacion", 0, 9, 0);
    menu::MFRMMenuPrincipal& m = crearMenu();
    // This item is one the company's settings can hide, so the test shows it itself before the
    // click.
    m.item("MNUActualizacionPadronDN4212").setVisible(true);
    host_.expectMessage(ui::MsgIcon::Exclamation, "Operación habilitada solo en Central", ui::MsgResult::OK,
                        "Advertencia");
    m.clickControl(m.item("MNUActualizacionPadronDN4212"));
    // The wording differs between items only in the case of the word central, and each expected
    // text follows its own item.
    host_.expectMessage(ui::MsgIcon::Exclamation, "Operación habilitada solo en central", ui::MsgResult::OK,
                        "Advertencia");
    m.clickControl(m.item("MNUHabilitarcomprobantesparaagrupacion"));
    host_.expectMessage(ui::MsgIcon::Exclamation, "Operación habilitada solo en Central", ui::MsgResult::OK,
                        "Advertencia");
    m.clickControl(m.item("MNUResponsableDeCuentas"));
    // Three clicks give three messages, one refusal each. Together with the next check this shows
    // that the branch rule comes first and that the permission is not asked afterwards.
    EXPECT_EQ(host_.messages().size(), 3u);
    EXPECT_FALSE(contiene(textos(), kNoAutorizado));
}

TEST_P(MenuItems, ClosingAccountsRefusesWhileSimulatingAnotherUen) {
    // A process UEN of 2 makes the session one that simulates another UEN. The single message
    // shows that the rule stops the action before the notice of an unavailable function.
    s().GLO_UenProceso = 2;
    menu::MFRMMenuPrincipal& m = crearMenu();
    host_.expectMessage(ui::MsgIcon::Critical,
                        "Debe estar en Central y no simulando otra Uen para poder realizar esta operación.",
                        ui::MsgResult::OK, "Atención");
    m.clickControl(m.item("MNUCierrectacte"));
    EXPECT_EQ(host_.messages().size(), 1u);
}

TEST_P(MenuItems, PurchaseAndSalesAdjustmentsStartFromAClearedDocumentKey) {
    struct Caso {
        const char* item;
        const char* inicial;  // GLO_CodigoComprobanteInicial after
        const char* codigo;   // GLO_CodigoComprobante after
    };
    // Sales and purchases hand the code over in different fields. A sales note puts NCRE or NDEB
    // in GLO_CodigoComprobanteInicial and empties GLO_CodigoComprobante; a purchase note uses
    // GLO_CodigoComprobante and leaves the other alone, so VIEJO must survive.
    const Caso casos[] = {{"MMNUCreditosdeventa", "NCRE", ""},
                          {"MMNUDebitosdeventa", "NDEB", ""},
                          {"MMNUCreditosdecompra", "VIEJO", "NCRE"},
                          {"MMNUDebitosdecompra", "VIEJO", "NDEB"}};
    s().GLO_UenProceso = 2;
    menu::MFRMMenuPrincipal& m = crearMenu();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        // Every field starts with a leftover value in each round, so one that the action forgets
        // to clear shows up as VIEJO, X, FC, 99, 3 or algo. Without this, the second round would
        // find them already cleared by the first.
        s().GLO_CodigoComprobanteInicial = "VIEJO";
        s().GLO_CodigoComprobante = "X";
        s().GLO_TipoComprobante = "FC";
        s().GLO_NumeroComprobante = 99;
        s().GLO_UenElegida = 3;
        s().GLO_TextoAuxiliar = "algo";
        // No note form is registered in this test, so the action ends in this notice. The session
        // fields are prepared all the same, which is what allows them to be checked without
        // opening a form.
        host_.expectMessage(std::string(menu::kFuncionNoDisponible), ui::MsgResult::OK);
        m.EjecutarAccion(*menu::BuscarAccion(c.item));
        EXPECT_EQ(s().GLO_Modo, "A");
        EXPECT_EQ(s().GLO_CodigoComprobanteInicial, c.inicial);
        EXPECT_EQ(s().GLO_CodigoComprobante, c.codigo);
        EXPECT_EQ(s().GLO_TipoComprobante, "");
        EXPECT_EQ(s().GLO_NumeroComprobante, 0);
        EXPECT_EQ(s().GLO_FechaComprobante, s().GLO_FechaResto);
        // The account's UEN comes from GLO_UenProceso, set to 2 above, and not from the 3 left in
        // GLO_UenElegida, which goes back to 0.
        EXPECT_EQ(s().GLO_UenCuentaComprobante, 2);
        EXPECT_EQ(s().GLO_UenElegida, 0);
        EXPECT_EQ(s().GLO_TextoAuxiliar, "");
    }
}

TEST_P(MenuItems, EveryPendingItemSaysItIsNotAvailableAndNothingElse) {
    s().GLO_UenProceso = 1;
    menu::MFRMMenuPrincipal& m = crearMenu();
    // The list comes from the menu itself, so an item whose area gets built leaves this test
    // without a change here. Each listed name must be known to BuscarAccion, because its result is
    // dereferenced.
    for (std::string_view item : menu::ItemsPendientes()) {
        SCOPED_TRACE(std::string(item));
        if (item == "MNUCierrectacte") continue;  // has a rule of its own before the target
        host_.expectMessage(std::string(menu::kFuncionNoDisponible), ui::MsgResult::OK);
        m.EjecutarAccion(*menu::BuscarAccion(item));
        // Nothing pending means that the prepared answer was used, so this item did show its
        // message; checking inside the loop ties a miss to the item named in the trace.
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
    EXPECT_TRUE(host_.modalLog().empty());
}

// A catalogue whose grid is built only as a lookup: its maintenance items stay pending, also when
// a lookup left GLO_Modo at "S".
TEST_P(MenuItems, ACatalogueBuiltOnlyAsALookupKeepsItsItemsPending) {
    const char* grillas[] = {"MFRMGrillaCodigopostal", "MFRMGrillaVendedores",
                             "MFRMGrillaConceptoFacturacion"};
    int abiertas = 0;
    for (const char* g : grillas)
        forms::Aperturas::global().RegistrarSeleccion(g, [&](forms::Apertura&) { ++abiertas; });
    s().GLO_Unidad = "C";
    menu::MFRMMenuPrincipal& m = crearMenu();
    for (const char* item : {"MNULocalidades", "MNUResponsableDeCuentas", "MNUConceptosdeFacturacion"}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(menu::EsItemPendiente(item));
        // Mode S is the one lookups run in. It is set again before each item because an action may
        // change GLO_Modo, and it is the value most likely to send the item to the lookup.
        s().GLO_Modo = "S";
        host_.expectMessage(std::string(menu::kFuncionNoDisponible), ui::MsgResult::OK);
        m.EjecutarAccion(*menu::BuscarAccion(item));
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
    EXPECT_EQ(abiertas, 0);
    // The registry is shared by the whole process and the lambdas hold a reference to the local
    // counter, so entries left behind would reach later tests with a counter that no longer
    // exists.
    for (const char* g : grillas) forms::Aperturas::global().Quitar(g);
}

// The menu's two sales note items open the note in mode "A" for a credit or a debit note.
TEST_P(MenuItems, TheSalesNoteItemsOpenTheNote) {
    std::vector<std::string> abiertas;
    // Declared after the vector its lambda writes to: locals are destroyed in reverse order, so
    // the vector outlives the substitute.
    prueba::AperturaSustituta nota("MFRMVentasAjustes", [&](forms::Apertura&) {
        abiertas.push_back(s().GLO_Modo + " " + s().GLO_CodigoComprobanteAlta);
    });
    s().GLO_UenProceso = 1;
    menu::MFRMMenuPrincipal& m = crearMenu();
    for (const char* item : {"MMNUCreditosdeventa", "MMNUDebitosdeventa"}) {
        SCOPED_TRACE(item);
        // Whether an item is pending depends on its target being registered. With the substitute
        // in place it is not, while the same item ends in the notice in the test that prepares the
        // document key.
        EXPECT_FALSE(menu::EsItemPendiente(item));
        m.EjecutarAccion(*menu::BuscarAccion(item));
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
    EXPECT_EQ(abiertas, (std::vector<std::string>{"A NCRE", "A NDEB"}));
}

// The menu's two purchase note items open the note in mode "A" with the code in the document key.
TEST_P(MenuItems, ThePurchaseNoteItemsOpenTheNote) {
    std::vector<std::string> abiertas;
    prueba::AperturaSustituta nota("MFRMComprasAjustes", [&](forms::Apertura&) {
        // A purchase note carries its code in GLO_CodigoComprobante, whereas the sales one above
        // is read from GLO_CodigoComprobanteAlta.
        abiertas.push_back(s().GLO_Modo + " " + s().GLO_CodigoComprobante);
    });
    s().GLO_UenProceso = 1;
    menu::MFRMMenuPrincipal& m = crearMenu();
    for (const char* item : {"MMNUCreditosdecompra", "MMNUDebitosdecompra"}) {
        SCOPED_TRACE(item);
        EXPECT_FALSE(menu::EsItemPendiente(item));
        m.EjecutarAccion(*menu::BuscarAccion(item));
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
    EXPECT_EQ(abiertas, (std::vector<std::string>{"A NCRE", "A NDEB"}));
}

// The withholding and the settlements' items are live once the vouchers area registers its list:
// each opens it on its own process, the settlements' one on the partial and final settlements.
TEST_P(MenuItems, TheWithholdingAndSettlementItemsOpenTheirList) {
    vouchers::RegistrarListaRetenciones(forms::Aperturas::global());
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_LETRA, TCC_DENOMINACION, TCC_CLASEMOV, "
        "TCC_TCB_COM_TABLAMAESTRA) VALUES ('RI', 'I129', 'A', 'Ret. IVA', 210, 'RETENCIONESCABEZA'), "
        "('RI', 'I130', 'A', 'Ret. IVA ventas', 230, 'RETENCIONESCABEZA'), "
        "('CH', 'LPH', 'A', 'Liquidación parcial', 114, 'PARCIALCABEZA'), "
        "('CH', 'LPV', 'A', 'Liquidación parcial venta', 113, 'PARCIALCABEZA')");
    std::vector<std::string> abiertas;
    host_.onModal("MFRMGrillaComprobantesRetenciones", [&](ui::Form& f) {
        auto& g = static_cast<vouchers::MFRMGrillaComprobantesRetenciones&>(f);
        // The process code and the panel's caption are joined in one text, so that the order of
        // the openings and what each showed are checked together.
        abiertas.push_back(s().GLO_TipoProceso + " " + g.SPNLParcial.caption());
        g.hide();
    });
    s().GLO_UenProceso = 1;
    menu::MFRMMenuPrincipal& m = crearMenu();
    for (const char* item : {"NovedadesRetencionesPercepciones", "MNUNovedadesLiquidacionesNOPropias"}) {
        SCOPED_TRACE(item);
        EXPECT_FALSE(menu::EsItemPendiente(item));
        m.EjecutarAccion(*menu::BuscarAccion(item));
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
    // The list is removed before the ASSERT below, which returns from the test when it fails and
    // would otherwise leave the entry in the shared registry.
    forms::Aperturas::global().Quitar("MFRMGrillaComprobantesRetenciones");
    ASSERT_EQ(abiertas.size(), 2u);
    // Only the process is checked here. The space after R makes sure that the code is R alone and
    // not a longer one that begins with it.
    EXPECT_EQ(abiertas[0].substr(0, 2), "R ");
    EXPECT_EQ(abiertas[1], "LH Comprobantes Liquidaciones NO Propias");
}

TEST_P(MenuItems, AListingWhoseTemplateIsMissingSaysSoAndTheMenuGoesOn) {
    // The session's procedures lack the listing's: its data cannot be read.
    db::Catalogue sinListado;
    // Every other procedure is copied from the global catalogue, so a failure can only come from
    // the listing's own procedure.
    for (const std::string& nombre : db::Catalogue::global().names())
        if (nombre != "List_Agrupaciones") sinListado.add(*db::Catalogue::global().find(nombre));
    s().Catalogo = &sinListado;
    menu::MFRMMenuPrincipal& m = crearMenu();
    host_.answer(ui::MsgResult::OK);
    m.ListadoClasificadores();
    ASSERT_EQ(host_.messages().size(), 1u);
    // The gateway's box says what failed; the missing procedure is named in the engine's words, its
    // detail.
    const ui::MessageBox& box = host_.messages()[0].box;
    // A search with rfind limited to position 0 can only match at the start, so this tests the
    // beginning of the text and leaves the rest of the error free.
    EXPECT_EQ(box.text.rfind("No se puede obtener el ADO Recorset\rError: ", 0), 0u) << box.text;
    EXPECT_NE(box.detail.find("List_Agrupaciones"), std::string::npos) << box.detail;
}

// The groupings listing previews the groupings with the listing text the menu sends; the classifiers'
// operation prints the same data from its own template.
TEST_P(MenuItems, TheGroupingListingPreviewsTheGroupings) {
    // The rows go in with code 2 first, yet Cereales is expected before Hacienda, so the order
    // must come from the procedure. Code and description give the same order here, so the test
    // does not tell which one is used.
    admin->execute(
        "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION, AGP_IMPUTACION) VALUES (2, 'Hacienda', ' '), "
        "(1, 'Cereales', ' ')");
    menu::MFRMMenuPrincipal& m = crearMenu();
    std::vector<std::string> vistos;
    // One handler serves both reports, since the viewer is opened twice with the same data. The
    // two differ only in the template, which is why its file name is recorded with the rows.
    host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& f) {
        // The cast to a reference throws if the form under this name is not the viewer, so the
        // checks below never read a wrong type.
        auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(f);
        EXPECT_EQ(visor.TextoSQL, " exec List_Agrupaciones ");
        EXPECT_EQ(visor.DestinoReporte, "P");
        if (visor.GLO_RsReporte) {
            db::RecordSet& rs = *visor.GLO_RsReporte;
            std::string filas;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) filas += rs["AGP_DESCRIPCION"].toText() + ";";
            vistos.push_back(std::filesystem::path(visor.NombreReporte).filename().string() + " " + filas);
        }
        EXPECT_EQ(visor.GetReportTotalPages(), 1);
        f.clickControl(visor.SCMDSalir);
    });
    EXPECT_FALSE(menu::EsItemPendiente("MMNUListadoagrupaciones"));
    m.EjecutarAccion(*menu::BuscarAccion("MMNUListadoagrupaciones"));
    m.ListadoClasificadores();
    EXPECT_EQ(vistos, (std::vector<std::string>{"agrupaciones.rpt Cereales;Hacienda;",
                                                "Clasificadores.rpt Cereales;Hacienda;"}));
}

TEST_P(MenuItems, FirstActivationAppliesTheProfileOnce) {
    // With the user at level 5, a visible level of 6 hides the backup item, and an enabled level
    // of 6 leaves MNUNotasModelo shown but disabled. MNUEmailsEnviados has an enabled level of 9
    // and still stays enabled, because its password level is also above the user: the refusal is
    // put off until the item is chosen.
    transaccion("MNUBackup", 6, 0, 0);          // hidden
    transaccion("MNUNotasModelo", 5, 6, 0);     // seen, disabled
    transaccion("MNUEmailsEnviados", 0, 9, 9);  // enabled: asks an authorisation when chosen
    // Levels equal to the user's grant everything, so the limits are inclusive.
    transaccion("MNUAuditoriademovimientos", 5, 5, 5);
    // A row whose name matches no control of the menu must be passed over without an error or a
    // message.
    transaccion("NoEsUnControl", 9, 9, 0);
    abrirMenu([this](menu::MFRMMenuPrincipal& m) {
        EXPECT_FALSE(m.item("MNUBackup").visible());
        EXPECT_TRUE(m.item("MNUNotasModelo").visible());
        EXPECT_FALSE(m.item("MNUNotasModelo").enabled());
        EXPECT_TRUE(m.item("MNUEmailsEnviados").enabled());
        EXPECT_TRUE(m.item("MNUAuditoriademovimientos").visible());
        EXPECT_TRUE(m.item("MNUAuditoriademovimientos").enabled());
        EXPECT_EQ(m.MLBLVerificandoPerfil.caption(), "");
        EXPECT_TRUE(m.imgProductoT.visible());
        EXPECT_FALSE(m.imgProductoC.visible());
        EXPECT_EQ(s().GLO_UsuarioBloqueo, "ANA");
        // A second activation (after a modal form) repeats nothing.
        transaccion("MNUProvincias", 9, 0, 0);
        m.activated();
        // The row added just above has a visible level of 9 and would hide this item if the
        // profile were applied again.
        EXPECT_TRUE(m.item("MNUProvincias").visible());
    });
    EXPECT_EQ(host_.screenPointer(), ui::MousePointer::Default);
}

TEST_P(MenuItems, FirstActivationLoadsTheTreasuryRowsAndTheCashDate) {
    // The date differs from the 6 March 2024 that the session starts with, so finding the 9th
    // below proves that it was read from this row.
    admin->execute("UPDATE FECHAS SET FEH_FECHA = '2024-03-09' WHERE FEH_CODIGO = 1");
    abrirMenu({});
    EXPECT_EQ(treasury::ParametroIE(s(), "PAR_GEN_FECHASINI").toText(), "19000101");
    EXPECT_EQ(data::CampoRecordset(s().GLO_EmpresaIE, "EMP_NOMBRE").toText(), "Acopios");
    EXPECT_EQ(s().GLO_FechaCaja, db::DateTime::date(2024, 3, 9));
    EXPECT_EQ(menu_->FechaInicioResto, "20240101");
    EXPECT_TRUE(textos().empty());
}

TEST_P(MenuItems, FirstActivationLoadsTheTreasuryRowsBeforeTheFormsLibraryStarts) {
    // Each of the three steps fails with a box of its own; their order is the order of the steps.
    admin->execute("DROP TABLE IEPARAMETROS");
    admin->execute("DROP TABLE IEEMPRESA");
    // The library's start goes by this connection text, not by the session's open connection, so
    // pointing it to a missing database makes the third step fail without disturbing the others.
    s().GLO_Conexion =
        db::ConnectionString::sqlite((prueba::scratchFolder("menu") / "no-existe.db").string()).text();
    for (int i = 0; i < 3; ++i) host_.answer(ui::MsgResult::OK);
    abrirMenu({});
    // Each box names what failed in the engine's words, its detail.
    std::vector<std::string> cajas;
    for (const auto& m : host_.messages()) cajas.push_back(m.box.detail);
    // Names are compared in capitals so that the check does not depend on the letter case the
    // engine writes them in. toupper needs the value of an unsigned char; a negative char would be
    // undefined behaviour.
    for (std::string& t : cajas)
        for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // An ASSERT, since the lines below index three boxes and must not run with fewer.
    ASSERT_EQ(cajas.size(), 3u);
    EXPECT_NE(cajas[0].find("IEPARAMETROS"), std::string::npos) << cajas[0];
    EXPECT_NE(cajas[1].find("IEEMPRESA"), std::string::npos) << cajas[1];
    EXPECT_NE(cajas[2].find("NO-EXISTE.DB"), std::string::npos) << cajas[2];
    EXPECT_FALSE(s().GLO_ParametrosIE);
    // When the rows cannot be read, the cash date keeps the value it had and is not blanked,
    // whereas the treasury parameters and the start date stay empty.
    EXPECT_EQ(s().GLO_FechaCaja, db::DateTime::date(2024, 3, 6));  // kept
    EXPECT_EQ(menu_->FechaInicioResto, "");
}

TEST_P(MenuItems, FirstActivationReleasesTheUsersOldLocks) {
    admin->execute(
        "INSERT INTO IEBLOQUEOS (BLO_BASE, BLO_TABLA, BLO_CLAVE, BLO_USUARIO) VALUES "
        "('BASE_DE_DATOS', 'UEN', '1', 'ANA'), ('BASE_DE_DATOS', 'UEN', '2', 'LUIS')");
    abrirMenu({});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_USUARIO = 'ANA'"), 0);
    // The row that remains is LUIS's: the release goes by user, not by table, although both locks
    // are on UEN.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 1);
}

TEST_P(MenuItems, LeavingReleasesTheUsersLocksAndEndsTheModalShow) {
    abrirMenu([this](menu::MFRMMenuPrincipal&) {
        // The lock is added while the menu is open, after the first activation has released the
        // old ones, so only the way out can remove it.
        admin->execute(
            "INSERT INTO IEBLOQUEOS (BLO_BASE, BLO_TABLA, BLO_CLAVE, BLO_USUARIO) VALUES "
            "('BASE_DE_DATOS', 'UEN', '1', 'ANA')");
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
    EXPECT_FALSE(menu_->isVisible());
}

TEST_P(MenuItems, RemoteAuthorisationsNeedABranchWithOption95Or17) {
    admin->execute(
        "CREATE TABLE IF NOT EXISTS IESUCURSALES (SUC_CODIGO SMALLINT NOT NULL PRIMARY KEY, "
        "SUC_ASIENTOSMANUALES SMALLINT)");
    // The second value decides whether a branch can count: 2 rules UEN 2 out even after it gets
    // option 95, while UEN 3, with 1, counts as soon as it has option 17. UEN 1 never gets either
    // option.
    admin->execute(
        "INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_ASIENTOSMANUALES) VALUES (1, 0), (2, 2), (3, 1)");
    EXPECT_FALSE(menu::HayUenConAutorizacionesRemotas(s()));
    admin->execute(
        "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (2, 95, '1')");
    EXPECT_FALSE(menu::HayUenConAutorizacionesRemotas(s()));  // its entries are kept by hand
    admin->execute(
        "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (3, 17, '2')");
    EXPECT_TRUE(menu::HayUenConAutorizacionesRemotas(s()));
}

struct CasoVisibilidad {
    const char* nombre;
    const char* sql;  // a change of the company's settings ("" = none)
    const char* usuario;
    bool defineSeguridad;
    // Only the items listed are checked, so a case names those its setting should change and, in
    // some, a neighbour that must stay hidden.
    std::vector<std::pair<const char*, bool>> items;
};

TEST_P(MenuItems, VisibilityRulesFollowTheCompanySettings) {
    // The rules are separate. DN7007 shows with either EMP_PERCIIBB3895 or EMP_RETENCIONIBR at S,
    // DN4212 with EMP_RETIIBBAGROPEC and DN93913 with EMP_PBARCIBA939. MNU_RegrabaIdentificacion
    // needs two things at once, the supervisor user and a start date still to come, which 20991231
    // provides.
    const CasoVisibilidad casos[] = {
        {"nada habilitado",
         "",
         "ANA",
         false,
         {{"MNUCopiaFiel", false},
          {"MNUNotaAmigableDeReclamoDeDeuda", false},
          {"MNUActualizacionPadronDN7007", false},
          {"MNUActualizacionPadronDN4212", false},
          {"MNUActualizacionPadronDN93913", false},
          {"MNU_RegrabaIdentificacion", false},
          {"MNUClasificadordecuentasSeguras", false},
          {"MNUVisualizacionResumenFlete", false}}},
        {"copias y nota amigable",
         "UPDATE PARAMETROSGRALES SET PAR_HABILITACOPIAFIEL = 1, PAR_HABILITANOTAAMIGABLE = 1",
         "ANA",
         false,
         {{"MNUCopiaFiel", true}, {"MNUNotaAmigableDeReclamoDeDeuda", true}}},
        {"percepcion IIBB",
         "UPDATE IEEMPRESA SET EMP_PERCIIBB3895 = 'S'",
         "ANA",
         false,
         {{"MNUActualizacionPadronDN7007", true}, {"MNUActualizacionPadronDN4212", false}}},
        {"retencion IBR",
         "UPDATE IEEMPRESA SET EMP_RETENCIONIBR = 'S'",
         "ANA",
         false,
         {{"MNUActualizacionPadronDN7007", true}}},
        {"agropecuario",
         "UPDATE IEEMPRESA SET EMP_RETIIBBAGROPEC = 'S'",
         "ANA",
         false,
         {{"MNUActualizacionPadronDN4212", true}, {"MNUActualizacionPadronDN93913", false}}},
        {"CABA",
         "UPDATE IEEMPRESA SET EMP_PBARCIBA939 = 'S'",
         "ANA",
         false,
         {{"MNUActualizacionPadronDN93913", true}}},
        {"supervisor antes del inicio",
         "UPDATE IEPARAMETROS SET PAR_FECHAINICIO_RESTO = '20991231'",
         "supervisor",
         false,
         {{"MNU_RegrabaIdentificacion", true}}},
        {"otro usuario antes del inicio",
         "UPDATE IEPARAMETROS SET PAR_FECHAINICIO_RESTO = '20991231'",
         "ANA",
         false,
         {{"MNU_RegrabaIdentificacion", false}}},
        {"define seguridad", "", "ANA", true, {{"MNUClasificadordecuentasSeguras", true}}},
    };
    for (const CasoVisibilidad& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Every setting goes back to its hidden state first, because the cases change the same
        // rows and one left on would show items in the next. Both N and NULL count as not enabled.
        admin->execute("UPDATE PARAMETROSGRALES SET PAR_HABILITACOPIAFIEL = 0, PAR_HABILITANOTAAMIGABLE = 0");
        admin->execute(
            "UPDATE IEEMPRESA SET EMP_PERCIIBB3895 = 'N', EMP_RETENCIONIBR = NULL, "
            "EMP_RETIIBBAGROPEC = NULL, EMP_RBARCIBA939 = NULL, EMP_PBARCIBA939 = NULL");
        admin->execute("UPDATE IEPARAMETROS SET PAR_FECHAINICIO_RESTO = '20240101'");
        if (*c.sql) admin->execute(c.sql);
        s().GLO_Usuario = c.usuario;
        s().GLO_UsuarioDefineSeguridad = c.defineSeguridad;
        // The rules run once, on a menu's first activation, so each case needs a new menu; the old
        // one would keep the items as the case before left them.
        menu_.reset();
        abrirMenu([&](menu::MFRMMenuPrincipal& m) {
            for (const auto& [item, visible] : c.items) EXPECT_EQ(m.item(item).visible(), visible) << item;
        });
    }
}

TEST_P(MenuItems, FreightStatementShowsForATransportCompanyWithOption20) {
    admin->execute("INSERT INTO PARAMETROSLIQUIDACION (PAL_REGISTRO, PAL_TIPOEMPRESA) VALUES (1, 'T')");
    struct Caso {
        const char* tipoEmpresa;
        const char* opcion20;  // nullptr: the UEN has no option 20
        bool visible;
    };
    // Both conditions are needed: company type T and option 20 with a value other than 0. Each
    // later case breaks one of them: no option, option at 0, and type C with the option on.
    for (Caso c :
         {Caso{"T", "1", true}, Caso{"T", nullptr, false}, Caso{"T", "0", false}, Caso{"C", "1", false}}) {
        SCOPED_TRACE(std::string(c.tipoEmpresa) + " " + (c.opcion20 ? c.opcion20 : "none"));
        admin->execute("UPDATE PARAMETROSLIQUIDACION SET PAL_TIPOEMPRESA = ?", {db::Value(c.tipoEmpresa)});
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 20");
        if (c.opcion20) prueba::opcion(*admin, 1, 20, c.opcion20);
        // The menu goes by the record set held in the session, so the query is repeated after the
        // UPDATE; otherwise it would still hold the previous company type.
        s().GLO_RsParametrosLiquidacion = s().conexion->query("SELECT * FROM PARAMETROSLIQUIDACION");
        menu_.reset();
        abrirMenu([&](menu::MFRMMenuPrincipal& m) {
            EXPECT_EQ(m.item("MNUVisualizacionResumenFlete").visible(), c.visible);
            // The separator follows its item, so that hiding the item does not leave a stray line
            // in the menu.
            EXPECT_EQ(m.item("SepResumencuentaflete").visible(), c.visible);
        });
    }
}

// Cases written with TEST_P run only for a suite that is instantiated, so each fixture needs a
// line like this one.
ORV_ON_BOTH_ENGINES(MenuItems);

}  // namespace

namespace {

class DestinosDelMenu : public menutest::SesionMenu {
  protected:
    // A target that records what the menu gave it and answers `resultado`.
    void simular(menu::MFRMMenuPrincipal&, const std::string& destino,
                 std::map<std::string, db::Value> resultado = {}) {
        // The map resultado is captured by copy because the target runs later, when the parameter
        // is gone. What the menu sets after the form closes is stored under a prefix, so one
        // property can be checked twice: Figura is R on opening and V afterwards.
        sustituir(destino, [this, resultado](forms::Apertura& a) {
            std::map<std::string, std::string> p;
            for (const auto& [nombre, valor] : a.propiedades) p[std::string(nombre)] = valor.toText();
            for (const auto& [nombre, valor] : a.despues)
                p["después " + std::string(nombre)] = valor.toText();
            vistos_.push_back(p);
            // Whatever is put here is what the menu reads as the form's outcome, as with SeHizo
            // for the backup.
            for (const auto& [k, v] : resultado) a.resultado[k] = v;
        });
    }
    std::vector<std::map<std::string, std::string>> vistos_;
};

struct CasoDestino {
    const char* item;
    const char* destino;
    std::map<std::string, std::string> propiedades;
};

TEST_P(DestinosDelMenu, TheAuditViewerAndTheBackupOpenModallyAndAreUnloaded) {
    menu::MFRMMenuPrincipal& m = crearMenu();
    host_.onModal("MFRMAuditoria", [](ui::Form& f) { f.hide(); });
    m.clickControl(m.item("MNUAuditoriademovimientos"));
    // Closed without a backup: the menu offers to try again.
    host_.onModal("MFRMBackup", [](ui::Form& f) { f.hide(); });
    host_.expectMessage(ui::MsgIcon::Exclamation, "El backup no se ha generado correctamente",
                        ui::MsgResult::Cancel, "Atención");
    m.clickControl(m.item("MNUBackup"));
    EXPECT_EQ(host_.modalLog(), (std::vector<std::string>{"MFRMAuditoria", "MFRMBackup"}));
    // Hiding a form ends its modal show but does not unload it; a form still in the host's list
    // would mean that the menu had skipped that second step.
    for (const char* nombre : {"MFRMAuditoria", "MFRMBackup"})
        for (ui::Form* f : host_.forms()) EXPECT_NE(f->name(), nombre) << "still loaded";
}

TEST_P(DestinosDelMenu, AWiredTargetGetsItsPropertiesAndItsFirstActivation) {
    const CasoDestino casos[] = {
        {"MNUCuentacorrienteanalitica",
         "IEMFRMCtaCteAnalitica",
         {{"primeractivacion", "True"},
          {"Action", "4"},
          {"FI_EnMoneda", "True"},
          {"FI_NoCancelados", "False"}}},
        {"NovedadesTalonariosComprobantes",
         "IEMFRMGrillaTalonariosComprobantes",
         {{"primeractivacion", "True"},
          {"LOC_CAC", "False"},
          {"LOC_Propios", "True"},
          {"Sal_Cai", "30-11111111-1"}}},
        {"MNUResponsableDeCuentas",
         "MFRMGrillaVendedores",
         {{"PrimeraActivacion", "True"}, {"Figura", "R"}, {"LOC_UEN", "-1"}, {"después Figura", "V"}}},
        {"MNUExcencionesoCuitsAVencer",
         "MFRMListadoCuentas",
         {{"PrimeraActivacion", "True"}, {"Listado", "4"}}},
        {"MNUItemLiquidacionesNOPropias",
         "MFRMGrillaItemsComprobantes",
         {{"PrimeraActivacion", "True"}, {"VienedelMenu", "H*"}, {"después VienedelMenu", ""}}},
    };
    // The actions run here without the menu being shown, so the test loads the company row into
    // the session itself.
    s().GLO_RsEmpresa = s().conexion->query("SELECT * FROM IEEMPRESA");
    for (const CasoDestino& c : casos) {
        SCOPED_TRACE(c.item);
        vistos_.clear();
        menu::MFRMMenuPrincipal& m = crearMenu();
        simular(m, c.destino);
        m.EjecutarAccion(*menu::BuscarAccion(c.item));
        ASSERT_EQ(vistos_.size(), 1u);
        for (const auto& [nombre, valor] : c.propiedades) EXPECT_EQ(vistos_[0][nombre], valor) << nombre;
    }
}

TEST_P(DestinosDelMenu, AFailedBackupIsRetriedFromThePermissionCheckOrCancelled) {
    menu::MFRMMenuPrincipal& m = crearMenu();
    simular(m, "MFRMBackup", {{"SeHizo", db::Value(false)}});
    // Answers are used in order: Retry opens the backup a second time, Cancel then ends the loop,
    // which gives the two openings counted below.
    host_.expectMessage(ui::MsgIcon::Exclamation, "El backup no se ha generado correctamente",
                        ui::MsgResult::Retry, "Atención");
    host_.expectMessage(ui::MsgIcon::Exclamation, "El backup no se ha generado correctamente",
                        ui::MsgResult::Cancel, "Atención");
    m.clickControl(m.item("MNUBackup"));
    ASSERT_EQ(vistos_.size(), 2u);
    EXPECT_EQ(vistos_[0]["NombrePorDia"], "True");
    EXPECT_EQ(vistos_[0]["InicioDirecto"], "False");

    // A retry goes through the permission again: refused now, nothing more opens.
    vistos_.clear();
    transaccion("MNUBackup", 0, 9, 0);
    host_.expectMessage(ui::MsgIcon::Exclamation, "El backup no se ha generado correctamente",
                        ui::MsgResult::Retry, "Atención");
    host_.expectMessage("Usuario NO AUTORIZADO", ui::MsgResult::OK);
    admin->execute("DELETE FROM SEG_TRANSACCIONES");
    // The target itself adds the refusing row while it is open. The first permission check has
    // already passed by then and the one made by the retry fails, so the form opens exactly once.
    sustituir("MFRMBackup", [this](forms::Apertura& a) {
        vistos_.push_back({});
        a.resultado["SeHizo"] = db::Value(false);
        transaccion("MNUBackup", 0, 9, 0);
    });
    m.clickControl(m.item("MNUBackup"));
    EXPECT_EQ(vistos_.size(), 1u);

    vistos_.clear();
    admin->execute("DELETE FROM SEG_TRANSACCIONES");
    // A backup that reports success asks nothing: one opening, and no answer prepared for it.
    simular(m, "MFRMBackup", {{"SeHizo", db::Value(true)}});
    m.clickControl(m.item("MNUBackup"));
    EXPECT_EQ(vistos_.size(), 1u);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

// The postal codes open for maintenance whatever mode a lookup left; the four geography lists go
// under the provinces' key.
TEST_P(DestinosDelMenu, ThePostalCodesOpenForMaintenanceAndTheGeographyListsUnderOneKey) {
    menu::MFRMMenuPrincipal& m = crearMenu();
    std::vector<std::string> abiertos;
    for (const char* destino : {"MFRMGrillaCodigopostal", "MFRMGrillaProvincias", "MFRMGrillaLocalidades",
                                "MFRMGrillaPartidos", "MFRMGrillaPaises"})
        sustituir(destino, [&abiertos, this](forms::Apertura& a) {
            abiertos.push_back(a.formulario + " " + s().GLO_Modo);
        });
    s().GLO_Modo = "S";
    m.clickControl(m.item("MNULocalidades"));
    // The space at the end is followed by an empty mode: the S set above was cleared before the
    // form opened.
    EXPECT_EQ(abiertos, std::vector<std::string>{"MFRMGrillaCodigopostal "});

    // A single row under MNUProvincias has to refuse all four items, although three of them have
    // other names.
    transaccion("MNUProvincias", 0, 9, 0);
    for (const char* item :
         {"MNUProvincias", "MNULocalidadessegunoncca", "MNUPartidossegunoncca", "MNUPaisessegunoncca"}) {
        host_.expectMessage("Usuario NO AUTORIZADO", ui::MsgResult::OK);
        m.clickControl(m.item(item));
    }
    EXPECT_EQ(abiertos.size(), 1u);
    admin->execute("DELETE FROM SEG_TRANSACCIONES");
    for (const char* item :
         {"MNUProvincias", "MNULocalidadessegunoncca", "MNUPartidossegunoncca", "MNUPaisessegunoncca"})
        m.clickControl(m.item(item));
    // The postal codes opened once and the four lists once each, which makes five; the refused
    // clicks added nothing.
    EXPECT_EQ(abiertos.size(), 5u);
}

ORV_ON_BOTH_ENGINES(DestinosDelMenu);

}  // namespace
