// The main menu's issue-date, invoicing, contact and pending exchange-difference listing items with the
// account area registered as the program does: each opens its form in its variant, modally, and the menu
// unloads it.
#include "accounts/Registro.h"
#include "app/menu/AccionesMenu.h"
#include "tests/app/menu/SesionMenu.h"
#include "treasury/library/Parametros.h"

namespace {

// Runs the account listing actions of the main menu on a fresh database and checks which form
// comes up. SetUp prepares the forms, the currency data and the session parameters, in that order.
// The test then walks a table: for each row it makes a menu, registers a modal handler and runs
// the item's action. The handler copies the caption into a local of the loop and clicks the exit
// control, and the checks follow once the action returns.
class MenuListados : public menutest::SesionMenu {
  protected:
    void SetUp() override {
        accounts::RegistrarFormularios();
        SesionMenu::SetUp();
        // When the base skips it returns before creating s_, so s() below would dereference a null
        // pointer.
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'PESOS', 1)");
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_MONEDAPESOS = 1, PAR_GEN_MONEDADOLARES = 2");
        treasury::IECargarParametros(s());
    }
};
ORV_ON_BOTH_ENGINES(MenuListados);

TEST_P(MenuListados, EachListingItemOpensItsFormInItsVariant) {
    struct Caso {
        const char* item;
        const char* formulario;
        const char* caption;
        const char* salir;
    };
    // Form names repeat here: MFRMListadosEntreFecha serves three rows and MFRMListadosGenerales
    // two, so only the caption tells their variants apart. The comparison is exact, down to the
    // trailing space in "Informe de Liquidaciones No Propias ".
    const Caso casos[] = {
        {"MNUMovimientosdecuentacorrienteemi", "MFRMListadoMovimientosPorEmision",
         "Listado de Movimientos por Fecha de Emisión", "SCMDCancelar"},
        {"MNUSaldosporfechadeemision", "MFRMListadosEntreFecha", "Saldos de Cta.Cte. por Fecha Emisión",
         "SCMDSalir"},
        {"MNUSaldosporemisionporclasificador", "MFRMListadosEntreFecha",
         "Saldos de Cta.Cte. por Fecha Emisión Por Clasificador", "SCMDSalir"},
        {"MNUInformeComprobantesNoPropios", "MFRMListadosEntreFecha", "Informe de Liquidaciones No Propias ",
         "SCMDSalir"},
        {"MNUFacturacionDeConceptos", "MFRMListadosGenerales",
         "Detalle Facturación de Artículos entre Fechas", "SCMDSalir"},
        {"MNUFacturacionemitidaentrefechas", "MFRMListadosGenerales", "Detalle Facturación entre Fechas",
         "SCMDSalir"},
        {"MNUListadoContactos", "MFRMListadoContactos", "Listados de Contactos", "SCMDCancelar"},
        {"MNUPendientesdegenerar", "MFRMListadoDiferenciaCotizacionPendientes",
         "Diferencias de Cotización Pendientes de Generar", "SCMDSalir"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        EXPECT_FALSE(menu::EsItemPendiente(c.item));
        menu::MFRMMenuPrincipal& m = crearMenu();
        std::string caption;
        host_.onModal(c.formulario, [&](ui::Form& f) {
            caption = f.caption();
            f.clickControl(*f.findControl(c.salir));
        });
        m.EjecutarAccion(*menu::BuscarAccion(c.item));
        EXPECT_EQ(caption, c.caption);
        for (ui::Form* f : host_.forms()) EXPECT_NE(f->name(), c.formulario) << "unloaded";
    }
}

}  // namespace
