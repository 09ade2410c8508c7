// The main menu's tree, item by item, against the table the users know: control name, caption,
// nesting and visibility when the window is created; and the item actions' table against it.
#include "app/menu/AccionesMenu.h"
#include "app/menu/MFRMMenuPrincipal.h"
#include "platform/ui/TestHost.h"
#include "tests/app/menu/SesionMenu.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// One row per item in menu order: a ". " per level of nesting, the name, the caption, the state.
const std::vector<std::string> kArbolEsperado = {
    "MMNUCuentascorrientes|&Orvanel|visible",
    ". MMNUNovedadesdecuentas|&Novedades de Cuentas|visible",
    ". MNUActualizacionPadronDN7007|Actualización Padrón DN70/07 (ARBA) - Retenciones y Percepciones de IIBB "
    "|visible",
    ". MNUMonotributistasLocalesARBA|Actualización Monotributistas Locales 18/21 (ARBA)|visible",
    ". MNUActualizacionPadronDN4212|Actualización Padrón DN 42/12 (ARBA) - Retención IIBB "
    "Agropecuario|visible",
    ". MNUActualizacionPadronDN93913|Actualización Padrón DN 939/13 (CABA) - Retenciones y Percepciones de "
    "IIBB CABA|visible",
    ". Separador1|-|visible",
    ". MNUResponsableDeCuentas|&Responsables de Cuentas|visible",
    ". MNUExplotacionespropias|&Explotaciones Propias|hidden",
    ". . MNUNovedadesexplotacionespropias|&Novedades de Subcuentas|visible",
    ". Sep44|-|visible",
    ". MNUNotasModelo|Notas Modelo|visible",
    ". MNUNotaAmigableDeReclamoDeDeuda|Nota Amigable de Reclamo de Deuda|hidden",
    ". MNUEmailsEnviados|Emails Enviados|visible",
    ". sep401|-|visible",
    ". MMNUListadosPesadas|&Listados|visible",
    ". . MMNUPadrondecuentas|&Padrón de Cuentas (no expl.propias)|visible",
    ". . MNUListadoexplotacionespropias|Pa&drón de Cuentas de Expl.Propias|visible",
    ". . MNUPadronimpositivo|Padrón &Impositivo|visible",
    ". . MNUExcencionesoCuitsAVencer|Excenciones o &Cuits A &Vencer|visible",
    ". . MMNUCuentasporagrupacion|Cuen&tas por Agrupación|visible",
    ". . Sep41|-|visible",
    ". . MNUListadoContactos|Contactos|visible",
    ". . MNUExportarInfoContacto|Exportar Info de Contacto|visible",
    "MMNUOperaciones|O&peraciones|visible",
    ". MNUVisualizacionResumenFlete|Resúmen Cuenta &Flete|hidden",
    ". SepResumencuentaflete|-|hidden",
    ". MNUResumendecuenta|&Resúmen de Cuenta|visible",
    ". . MMNUVisualizacionresumen|&Visualización Resúmen|visible",
    ". . MMNUEmisionresumen|&Emisión Resúmen|visible",
    ". . MNUSep35|-|visible",
    ". . MNUVisualizacionResumenHistorico|Visualización Re&súmen Histórico|visible",
    ". . MNUResumenhistorico|Emisión Resúmen &Histórico|visible",
    ". . Sep55|-|visible",
    ". . MNUVisualizacionResumenHistoricoPorEmision|Visualización Resúmen Histórico por EMISIÓ&N|visible",
    ". . MNUEmisionResumenHistoricoPorEmision|Emisión Resúmen Histórico por E&MISION|visible",
    ". . sep58|-|visible",
    ". . MNUVisualizacionPorMoneda|Visualización Discriminada por Moneda|visible",
    ". . MNUVisualizacionPorMonedaPorEmision|Visualización Discriminada por Moneda por EMISIÓN|visible",
    ". . MNUEmisionResumenDiscriminadoPorMonedas|Emisión Resúmen  Discriminado Por Monedas|visible",
    ". . MNUEmisionResumenDiscriminadoPorMonedasMasContable|Emisión Resúmen  Discriminado Por Monedas + "
    "Contable|visible",
    ". . sep56|-|visible",
    ". . MNUCuentacorrienteanalitica|&Cuenta Corriente Analítica|visible",
    ". Sep13|-|visible",
    ". MMNUAjustes|Novedades de &Ajustes|visible",
    ". MMNUAjustesdeventa|&Ajustes de Venta|hidden",
    ". . MMNUCreditosdeventa|&Créditos|visible",
    ". . MMNUDebitosdeventa|&Débitos|visible",
    ". MMNUAjustesdecompra|Ajustes de &Compra|hidden",
    ". . MMNUCreditosdecompra|&Créditos|visible",
    ". . MMNUDebitosdecompra|&Débitos|visible",
    ". MNUAjustedeiva|Ajustes de &I.V.A.|visible",
    ". MNUDiferenciadecotizacion|&Diferencia de Cambio|visible",
    ". . MNU_AjustesDiferenciaCotizacion|&Emitir Notas de Crédito/Débito|visible",
    ". . MNUConsultaEmitidas|&Consulta Diferencias de Cambio Emitidas|visible",
    ". . MNUPendientesdegenerar|&Pendientes de Emitir|visible",
    ". NovedadesRetencionesPercepciones|Novedades Retenciones / Percepciones|visible",
    ". MNULiquidacionesNOPropias|Liquidaciones no Propias|visible",
    ". . MNUNovedadesLiquidacionesNOPropias|Novedades Liquidaciones NO Propias|visible",
    ". . MNUInformeComprobantesNoPropios|Informe de Comprobantes|visible",
    ". MNUControlFacturaElectronicaAFIP|Control Factura Electronica con AFIP|visible",
    ". Separador6|-|visible",
    ". MNUCalculonumerales|Cálculo de Intereses por N&umerales|visible",
    ". Separador3|-|visible",
    ". MNUAnticuaciondedeudas|An&ticuación de Deudas|visible",
    ". MNUProyecciondeDeudas|&Proyección de Deudas|visible",
    ". Sep04|-|visible",
    ". MNUListadosdecontrol|&Listados Operativos|visible",
    ". . MNUSaldos|&Saldos|visible",
    ". . . MNUSaldosdecuentacorriente|Saldos &Detallados|visible",
    ". . . MNUSaldosVencidos|Saldos &Resumidos|visible",
    ". . . MNUSaldospormoneda|Saldos Por &Moneda|visible",
    ". . . MNUSepEmision|-|visible",
    ". . . MNUSaldosporfechadeemision|Saldos por Fecha de &Emisión (Imput/Agrup.)|visible",
    ". . . MNUSaldosporemisionporclasificador|Saldos por Fecha de Emisión (&Clasificador)|visible",
    ". . . MNUSepSaldos|-|visible",
    ". . . MNUResumenSaldoPorCuentaV|Resúmen de Saldos por Cuenta (Vencimiento)|visible",
    ". . . MNUResumenSaldoPorCuentaE|Resúmen de Saldos por Cuenta (Emisión)|visible",
    ". . MNUMovimientosdecuentacorriente|&Movimientos de Cuenta Corriente|visible",
    ". . . MNUMovimientosdecuentacorrientevto|Por &Vencimientos|visible",
    ". . . MNUMovimientosdecuentacorrienteemi|Por &Emisión (Clasificador)|visible",
    ". . MNUObligacionesacobrarpagar|&Obligaciones a Cobrar/Pagar|visible",
    ". . MNUFacturacionDeConceptos|Facturación de Conceptos|visible",
    ". . MNUFacturacionemitidaentrefechas|Facturación Emitida entre Fechas|visible",
    ". Sep05|-|visible",
    ". MNUEtiquetas|&Emisión de Etiquetas|visible",
    "MMNUAgrupacion|&Agrupaciones |visible",
    ". MNUNovedadesagrupaciones|&Novedades Agrupaciones|visible",
    ". MNUHabilitarcomprobantesparaagrupacion|&Habilitar Comprobantes para Agrupación|visible",
    ". MMNUListadoagrupaciones|&Listado Agrupaciones|visible",
    ". Separador2|-|visible",
    ". MNUClasificadordecuentas|&Clasificador de Cuentas|visible",
    ". MNUClasificadordecuentasSeguras|Clasificador de Cuentas &Seguras|hidden",
    "MNUCodigosgeograficos|Códigos &Geográficos|visible",
    ". MNULocalidades|&Códigos Postales|visible",
    ". MNUProvincias|&Provincias|visible",
    ". MNULocalidadessegunoncca|&Localidades según Oncca|visible",
    ". MNUPartidossegunoncca|P&artidos según Oncca|visible",
    ". MNUPaisessegunoncca|Paí&ses según Oncca|visible",
    "MNUUtilidades|&Utilidades|visible",
    ". MNUCierrectacte|&Cierres Cta.Cte.|visible",
    ". Separador4|-|visible",
    ". mnuReimpresiondecomprobantes|&Impresión de Comprobantes|visible",
    ". MNUCopiaFiel|Impresión de C&opias|visible",
    ". MNUConfigurarpuertosdeimpresion|Configuración Puer&tos de Impresión|visible",
    ". mnuNumeradores|&Numeradores y Datos Tipos Comprobantes|visible",
    ". NovedadesTalonariosComprobantes|Talonarios de Comprobantes|visible",
    ". MNUCambioUENProceso|Cambio UEN Proceso|visible",
    ". MNUConceptosdeFacturacion|Conceptos de Facturación|visible",
    ". MNUImpuestosInternos|Impuestos Int&ernos|visible",
    ". MnuItemComprobantes|Items de Comprobantes|visible",
    ". . MNUItemRetencionesPercepciones|Retenciones / Percepciones / Sellados|visible",
    ". . MNUItemLiquidacionesNOPropias|Liquidaciones NO Propias|visible",
    ". Separador15|-|visible",
    ". MNUAuditoriademovimientos|&Auditoría de Movimientos|visible",
    ". MNUSep44|-|visible",
    ". MNUBackup|&Backup de Datos|visible",
    ". MNU_RegrabaIdentificacion|&Regraba TRA_IDENTIFICACION|hidden",
    "MMNUSalir|&Salir|visible",
};

// Builds an item's row in the format of kArbolEsperado by climbing parentItem() and adding one ".
// " per ancestor. MNUSaldosVencidos has MNUSaldos, MNUListadosdecontrol and MMNUOperaciones above
// it, so its row starts with ". . . ". The state is the item's own flag, not its reachability:
// MMNUCreditosdeventa reads "visible" although its parent MMNUAjustesdeventa is hidden.
std::string fila(const ui::MenuItem& m) {
    std::string puntos;
    for (const ui::MenuItem* p = m.parentItem(); p; p = p->parentItem()) puntos += ". ";
    return puntos + m.name() + "|" + m.caption() + "|" + (m.visible() ? "visible" : "hidden");
}

// Filters the form's controls down to the menu items and keeps the order of controls(). The tree
// comparison depends on that order being the menu's, with a parent ahead of its children. The
// pointers refer to the form's own controls, so they must not be used after the form is gone.
std::vector<ui::MenuItem*> items(const ui::Form& f) {
    std::vector<ui::MenuItem*> out;
    for (ui::Control* c : f.controls())
        if (auto* m = dynamic_cast<ui::MenuItem*>(c)) out.push_back(m);
    return out;
}

// googletest builds a new fixture for each test, so a test sees the menu as created, without
// changes left by another one. The members depend on each other in declaration order: the session
// takes the host and the menu takes the session, so they cannot be reordered.
class ArbolMenu : public ::testing::Test {
  protected:
    // The body runs after the members are built, so menu_ already exists when the areas are
    // registered. The tests on registered forms rely on this call, which is repeated for each test
    // of the fixture.
    ArbolMenu() { menutest::RegistrarAreasDelMenu(); }
    ui::TestHost host_;
    data::Session s_{host_};
    menu::MFRMMenuPrincipal menu_{s_};
};

TEST_F(ArbolMenu, EveryItemHasItsNameCaptionNestingAndVisibilityAtCreation) {
    std::vector<std::string> real;
    for (ui::MenuItem* m : items(menu_)) real.push_back(fila(*m));
    // Comparing whole vectors makes a missing, extra, renamed or moved item fail, not just a wrong
    // caption. A new menu item therefore needs its row in the table, at its exact place.
    EXPECT_EQ(real, kArbolEsperado);
}

// These are the captions of the table's rows without a leading dot, in the same order. The space
// that ends "&Agrupaciones " is part of the caption and is compared too.
TEST_F(ArbolMenu, TheMenuBarHoldsTheSixTopItems) {
    std::vector<std::string> barra;
    for (ui::MenuItem* m : menu_.menuBar()) barra.push_back(m->caption());
    EXPECT_EQ(barra, (std::vector<std::string>{"&Orvanel", "O&peraciones", "&Agrupaciones ",
                                               "Códigos &Geográficos", "&Utilidades", "&Salir"}));
}

// Alt+letter on the bar, or the letter in an open menu, reaches one item: no two shown items of a menu
// share their accelerator ("&Orvanel" and "O&peraciones", "&Impresión de Comprobantes" and "Impuestos
// Int&ernos").
TEST_F(ArbolMenu, TheShownItemsOfEachMenuHaveLettersOfTheirOwn) {
    // Checks one menu's direct items against a set that starts empty on each call, since letters
    // need to differ only within one menu: R marks both "&Resúmen de Cuenta" in MMNUOperaciones
    // and "Saldos &Resumidos" in MNUSaldos without a clash.
    auto revisar = [](const std::string& menu, const std::vector<ui::MenuItem*>& hermanos) {
        std::set<char> letras;
        for (const ui::MenuItem* m : hermanos) {
            // Hidden items do not compete for letters. In MMNUOperaciones both "Novedades de
            // &Ajustes" and the hidden "&Ajustes de Venta" mark the A; making the second one
            // visible would call for another letter.
            if (!m->visible() || m->isSeparator()) continue;
            const char letra = ui::accelerator(m->caption());
            // Zero stands for a caption with no accelerator; without this skip, two such items in
            // one menu would count as a repeat.
            if (letra == 0) continue;
            // insert() returns false in second when the letter is already in the set, which is how
            // a repeat shows up.
            EXPECT_TRUE(letras.insert(letra).second) << menu << ": " << m->caption() << " repeats " << letra;
        }
    };
    // The bar is checked on its own because it belongs to no item, so the loop below would not
    // reach it. Its marked letters are O, P, A, G, U and S.
    revisar("the bar", menu_.menuBar());
    for (ui::MenuItem* m : items(menu_))
        if (!m->items().empty()) revisar(m->caption(), m->items());
}

// The first two items carry a visible flag of their own, but their parents, MMNUAjustesdeventa and
// MNUExplotacionespropias, are hidden; isAvailable() has to take the ancestors into account.
// MNUSaldosVencidos has three ancestors, all shown, so it stays available.
TEST_F(ArbolMenu, SubmenusOfHiddenItemsAreOutOfReach) {
    EXPECT_FALSE(menu_.item("MMNUCreditosdeventa").isAvailable());
    EXPECT_FALSE(menu_.item("MNUNovedadesexplotacionespropias").isAvailable());
    EXPECT_TRUE(menu_.item("MNUSaldosVencidos").isAvailable());
}

// This is the state before any login: the version label holds only its prefix, the profile label
// is empty and the product images are hidden. The start-up test finds imgProductoC visible once
// the user is in.
TEST_F(ArbolMenu, TheWindowHasNoCaptionNorBorderAndItsLabels) {
    EXPECT_EQ(menu_.caption(), "");
    EXPECT_EQ(menu_.borderStyle(), ui::Form::BorderStyle::None);
    EXPECT_EQ(menu_.MLBLVersionTitulo.caption(), "Versión:");
    EXPECT_EQ(menu_.MLBLVerificandoPerfil.caption(), "");
    for (ui::Image* img : {&menu_.imgProductoC, &menu_.imgProductoT, &menu_.imgProductoG})
        EXPECT_FALSE(img->visible());
}

// Every leaf that is not a separator does something when chosen; every action names an item.
TEST_F(ArbolMenu, EveryChoosableItemHasItsAction) {
    for (ui::MenuItem* m : items(menu_)) {
        // An item with children only opens its submenu, so it needs no action. A top item without
        // children, such as MMNUSalir, is a leaf like any other and must have one.
        if (m->isSeparator() || !m->items().empty()) continue;
        EXPECT_NE(menu::BuscarAccion(m->name()), nullptr) << m->name();
    }
    for (const menu::AccionMenu& a : menu::AccionesMenuPrincipal()) {
        // TeclaShiftF12 has an action but no item in the tree, so looking it up as a control would
        // fail.
        if (a.item == "TeclaShiftF12") continue;
        EXPECT_NE(menu_.findControl(std::string(a.item)), nullptr) << a.item;
    }
}

// Keeps the pending list exact from both sides. Registering the form of a pending item breaks the
// first loop until the item leaves ItemsPendientes(); once it has left, the second loop requires
// its form to be registered. The outcome depends on the areas registered by the fixture.
TEST_F(ArbolMenu, PendingItemsAreMenuItemsWhoseTargetIsNotWired) {
    std::set<std::string_view> vistos;
    for (std::string_view item : menu::ItemsPendientes()) {
        // The set is there only to catch an item listed twice, as insert() refuses the second
        // copy.
        EXPECT_TRUE(vistos.insert(item).second) << "listed twice: " << item;
        const menu::AccionMenu* a = menu::BuscarAccion(item);
        // Fatal on purpose, since the next line reads through the pointer.
        ASSERT_NE(a, nullptr) << item;
        EXPECT_FALSE(forms::EstaRegistrado(a->destino)) << item;
    }
    // What is not pending opens a registered form (or is an item with work of its own).
    for (const menu::AccionMenu& a : menu::AccionesMenuPrincipal()) {
        // The three special kinds are excused because they open no form through destino. An action
        // with any other kind that is not pending must lead to a registered form.
        if (menu::EsItemPendiente(a.item) || a.especial == menu::Especial::NoHaceNada ||
            a.especial == menu::Especial::Salir || a.especial == menu::Especial::ListadoAgrupaciones)
            continue;
        EXPECT_TRUE(forms::EstaRegistrado(a.destino)) << a.item;
    }
}

// Pairs an action's item with the key that claveEfectiva() must return for it.
struct ClaveEsperada {
    const char* item;
    const char* clave;
};

TEST_F(ArbolMenu, ItemsCheckedUnderAnotherKey) {
    // Most rows differ from the item's name, some only slightly: MNUSaldosVencidos goes under
    // MNUSaldosvencidos, with a small v, and MNUConsultaEmitidas under MNUConsultasEmitidas, with
    // an extra s. These spellings are the expected values, so tidying them changes the key.
    // MNUBackup is the contrast, an item that keeps its own name, and TeclaShiftF12 shares its key
    // with MNUCambioUENProceso.
    const ClaveEsperada casos[] = {
        {"MNUExcencionesoCuitsAVencer", "MNUPadronimpositivo"},
        {"MNULocalidadessegunoncca", "MNUProvincias"},
        {"MNUPartidossegunoncca", "MNUProvincias"},
        {"MNUPaisessegunoncca", "MNUProvincias"},
        {"MNUResumenSaldoPorCuentaE", "MNUResumenSaldoPorCuentaV"},
        {"MNUVisualizacionPorMonedaPorEmision", "MMNUVisualizacionresumen"},
        {"MNUSaldosVencidos", "MNUSaldosvencidos"},
        {"MNUVisualizacionResumenHistorico", "MNUVisualizacionresumenhistorico"},
        {"MNUConsultaEmitidas", "MNUConsultasEmitidas"},
        {"MNUEtiquetas", "MMNUEtiquetas"},
        {"MNUCambioUENProceso", "MFRMcambiouenproceso"},
        {"TeclaShiftF12", "MFRMcambiouenproceso"},
        {"MNUBackup", "MNUBackup"},
    };
    for (const ClaveEsperada& c : casos) {
        const menu::AccionMenu* a = menu::BuscarAccion(c.item);
        ASSERT_NE(a, nullptr) << c.item;
        EXPECT_EQ(a->claveEfectiva(), c.clave) << c.item;
    }
}

// Checks the request alone, field by field; the test never hands it to a viewer.
TEST_F(ArbolMenu, TheGroupingListingIsPreviewedWithAllViewerSwitches) {
    reports::SolicitudReporte p = menu_.SolicitudListado("agrupaciones.rpt", "List_Agrupaciones");
    // Reportes is looked at after the request is built, and the assertion is fatal because the
    // next line reads the report folder through it.
    ASSERT_NE(menu_.Reportes, nullptr);
    // The folder and the file name are joined as they are, so a non-empty GLO_PathReportes has to
    // end in its own separator.
    EXPECT_EQ(p.ArchivoReporte, menu_.Reportes->GLO_PathReportes + "agrupaciones.rpt");
    EXPECT_EQ(p.Destino, "P");
    EXPECT_EQ(p.Copias, 1);
    EXPECT_TRUE(std::all_of(p.Controles.begin(), p.Controles.end(), [](bool b) { return b; }));
    EXPECT_EQ(p.FormatoExportacion, 0);
    EXPECT_EQ(p.DestinoExportacion, 0);
    EXPECT_EQ(p.ArchivoExportacion, "");
    EXPECT_EQ(p.DesasignarRecordSet, "S");
    EXPECT_EQ(p.Parametros, nullptr);
    EXPECT_EQ(p.OrigenDatos, "OLEDB");
    // The procedure name comes back wrapped as a command, with a space before "exec" and another
    // after the name; the comparison includes both.
    EXPECT_EQ(p.TextoSQL, " exec List_Agrupaciones ");
    EXPECT_EQ(p.Titulo, "");
    EXPECT_EQ(p.MargenSuperior, 0);
    EXPECT_EQ(p.MargenIzquierdo, 0);
}

// Needs no menu, so it is a plain TEST in a suite of its own; googletest does not allow TEST and
// TEST_F to share a suite name. The last check is the contrast: a target outside the three gets
// the capitalised spelling.
TEST(AccionesMenu, ThreeTargetsSpellTheirFirstActivationInLowerCase) {
    EXPECT_EQ(menu::NombrePrimeraActivacion("IEMFRMCtaCteAnalitica"), "primeractivacion");
    EXPECT_EQ(menu::NombrePrimeraActivacion("IEMFRMGrillaAjustesIva"), "primeractivacion");
    EXPECT_EQ(menu::NombrePrimeraActivacion("IEMFRMGrillaTalonariosComprobantes"), "primeractivacion");
    EXPECT_EQ(menu::NombrePrimeraActivacion("MFRMCambioUenProceso"), "PrimeraActivacion");
}

}  // namespace
