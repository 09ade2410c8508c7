// The five statement items of the main menu, with the account area registered as the program does:
// each opens the account statement modally in its mode and basis, and the menu unloads it.
#include "accounts/Registro.h"
#include "accounts/batch/MFRMListadoresumendecuenta.h"
#include "accounts/closing/MFRMCierreCtasCtes.h"
#include "accounts/statement/MFRMVercuentacorriente.h"
#include "accounts/statement/MFRMVercuentacorrienteFlete.h"
#include "app/menu/AccionesMenu.h"
#include "tests/app/menu/SesionMenu.h"
#include "treasury/library/Parametros.h"

namespace {

// Runs the statement, freight, batch and closing actions of the main menu and checks the form each
// one opens. The tests share one pattern: make a menu, register a modal handler under the expected
// form name, run the action, then compare what the handler recorded. The handler casts the form to
// its concrete type to reach its members, and clicks the button that ends the modal call. SetUp
// must register the account forms and load the session parameters first.
class MenuResumen : public menutest::SesionMenu {
  protected:
    void SetUp() override {
        accounts::RegistrarFormularios();
        SesionMenu::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'PESOS', 1)");
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_MONEDAPESOS = 1, PAR_GEN_MONEDADOLARES = 2");
        // Comes after the UPDATE so that the load can see pesos = 1 and dollars = 2, and after the
        // skip check because s() needs the session the base creates.
        treasury::IECargarParametros(s());
    }
};
ORV_ON_BOTH_ENGINES(MenuResumen);

struct CasoItem {
    const char* item;
    const char* modo;
    const char* caption;
};

TEST_P(MenuResumen, EachStatementItemOpensTheStatementInItsModeAndBasis) {
    // The mode alone does not identify an item: "h" and "d" each appear twice, and the ending of
    // the caption, V E N C I M I E N T O or E M I S I O N, separates the two bases.
    const CasoItem casos[] = {
        {"MMNUVisualizacionresumen", "C", "Resumen de Cuenta    (x  V E N C I M I E N T O)"},
        {"MNUVisualizacionResumenHistorico", "h",
         "Resumen de Cuenta Histórico    (x  V E N C I M I E N T O)"},
        {"MNUVisualizacionResumenHistoricoPorEmision", "h",
         "Resumen de Cuenta Histórico    (x  E M I S I O N)"},
        {"MNUVisualizacionPorMoneda", "d",
         "Resumen de Cuenta Histórico Discriminado por Monedas    (x  V E N C I M I E N T O)"},
        {"MNUVisualizacionPorMonedaPorEmision", "d",
         "Resumen de Cuenta Histórico Discriminado por Monedas    (x  E M I S I O N)"},
    };
    for (const CasoItem& c : casos) {
        SCOPED_TRACE(c.item);
        EXPECT_FALSE(menu::EsItemPendiente(c.item));
        menu::MFRMMenuPrincipal& m = crearMenu();
        std::string modo, caption;
        // Registered anew on each pass because the lambda holds references to this pass's modo and
        // caption, which are gone when the pass ends.
        host_.onModal("MFRMVercuentacorriente", [&](ui::Form& f) {
            auto& resumen = dynamic_cast<accounts::MFRMVercuentacorriente&>(f);
            modo = resumen.Modo();
            caption = resumen.caption();
            // Focus has to be checked while the form is still open, so before the click on
            // SCMDSalir.
            EXPECT_TRUE(resumen.FPLIUen.hasFocus());
            resumen.clickControl(resumen.SCMDSalir);
        });
        m.EjecutarAccion(*menu::BuscarAccion(c.item));
        EXPECT_EQ(modo, c.modo);
        EXPECT_EQ(caption, c.caption);
        // Looks for a form of that name still held by the host; one that was closed but not
        // unloaded would show up here.
        for (ui::Form* f : host_.forms()) EXPECT_NE(f->name(), "MFRMVercuentacorriente") << "unloaded";
    }
}

// The freight statement: the menu item in mode "C" and the historic operation, which no item calls,
// in mode "h".
TEST_P(MenuResumen, TheFreightItemAndTheHistoricFreightOperationOpenTheFreightStatement) {
    EXPECT_FALSE(menu::EsItemPendiente("MNUVisualizacionResumenFlete"));
    // BuscarAccion gives a pointer and AccionResumenHistoricoFlete a reference, so the address is
    // taken to give both pairs the same type, as the braced list requires.
    for (const auto& [accion, modo] : {std::pair{menu::BuscarAccion("MNUVisualizacionResumenFlete"), "C"},
                                       std::pair{&menu::AccionResumenHistoricoFlete(), "h"}}) {
        SCOPED_TRACE(modo);
        // The pointer is dereferenced below, so a failed lookup ends the test here, before the
        // historic case is tried.
        ASSERT_NE(accion, nullptr);
        menu::MFRMMenuPrincipal& m = crearMenu();
        std::string abierto, caption;
        host_.onModal("MFRMVercuentacorrienteFlete", [&](ui::Form& f) {
            auto& flete = dynamic_cast<accounts::MFRMVercuentacorrienteFlete&>(f);
            abierto = flete.Modo();
            caption = flete.caption();
            EXPECT_TRUE(flete.FPLIUen.hasFocus());
            flete.clickControl(flete.SCMDSalir);
        });
        m.EjecutarAccion(*accion);
        EXPECT_EQ(abierto, modo);
        // Both cases expect the same caption, which leaves the mode as the only thing that tells
        // them apart.
        EXPECT_EQ(caption, "Visualización de Cuenta Corriente Fletes");
        for (ui::Form* f : host_.forms()) EXPECT_NE(f->name(), "MFRMVercuentacorrienteFlete") << "unloaded";
    }
}

}  // namespace

namespace {

// The five batch statement items open the batch statement form in their variant, with their
// captions spaced as the users know them, and the menu unloads it.
TEST_P(MenuResumen, EachBatchItemOpensTheBatchStatementFormInItsVariant) {
    // Changes the PARAMETROSGRALES row that SesionMenu::SetUp inserted; like the classifier below,
    // it is in place before any batch form opens.
    admin->execute("UPDATE PARAMETROSGRALES SET PAR_CIERRECTASCTES = '2024-01-31'");
    admin->execute("INSERT INTO MAESTROCUENTASCLASIF (MCC_CODIGO, MCC_DESCRIPCION) VALUES (1, 'General')");
    const struct {
        const char* item;
        // The expected value of the form's Listado member. Variants 1 and 4 share the same heading
        // and differ in the basis at its end, and the caption of 4 also ends in a space that
        // counts in the comparison.
        int listado;
        const char* caption;
    } casos[] = {
        {"MNUResumenhistorico", 1, "Listado Resúmenes de Cuenta Histórico       (x  V E N C I M I E N T O)"},
        {"MMNUEmisionresumen", 3, "Emisión de Resúmenes de Cuenta       (x  V E N C I M I E N T O)"},
        {"MNUEmisionResumenHistoricoPorEmision", 4,
         "Listado Resúmenes de Cuenta Histórico       (x  E M I S I O N) "},
        {"MNUEmisionResumenDiscriminadoPorMonedas", 5,
         "Emisión de Resúmenes de Cuenta Discriminado por Monedas"},
        {"MNUEmisionResumenDiscriminadoPorMonedasMasContable", 6,
         "Emisión de Resúmenes de Cuenta Discriminado por Monedas + Contable"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.item);
        EXPECT_FALSE(menu::EsItemPendiente(c.item));
        menu::MFRMMenuPrincipal& m = crearMenu();
        // Starts at 0, which no row expects, so if the handler never runs the comparison with,
        // say, 3 fails instead of passing on a leftover value.
        int listado = 0;
        std::string caption;
        host_.onModal("MFRMListadoresumendecuenta", [&](ui::Form& f) {
            auto& lote = dynamic_cast<accounts::MFRMListadoresumendecuenta&>(f);
            listado = lote.Listado;
            caption = lote.caption();
            lote.clickControl(lote.SCMDCancelar);
        });
        m.EjecutarAccion(*menu::BuscarAccion(c.item));
        EXPECT_EQ(listado, c.listado);
        EXPECT_EQ(caption, c.caption);
        for (ui::Form* f : host_.forms()) EXPECT_NE(f->name(), "MFRMListadoresumendecuenta") << "unloaded";
    }
}

// The closing item opens the closing form at the central installation.
TEST_P(MenuResumen, TheClosingItemOpensTheClosingForm) {
    menu::MFRMMenuPrincipal& m = crearMenu();
    std::string caption;
    host_.onModal("MFRMCierreCtasCtes", [&](ui::Form& f) {
        caption = f.caption();
        // The cast to a reference throws std::bad_cast if a form of another type opened under this
        // name.
        f.clickControl(dynamic_cast<accounts::MFRMCierreCtasCtes&>(f).SCMDCancelar);
    });
    m.EjecutarAccion(*menu::BuscarAccion("MNUCierrectacte"));
    EXPECT_EQ(caption, "Cierre de Orvanel");
}

}  // namespace
