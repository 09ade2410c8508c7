// The invoicing, pending-service and contact listings headless on both engines: the invoicing
// period and UEN list, the commercialisation codes, the item-group checks and the reset after each
// print; the statement's pending services; the contact listing's ranges and kinds.
#include "accounts/listings/MFRMListadoContactos.h"
#include "accounts/listings/MFRMListadoServiciosPendientesFacturar.h"
#include "accounts/listings/MFRMListadosGenerales.h"
#include "accounts/statement/MFRMVercuentacorriente.h"
#include "platform/print/Template.h"
#include "platform/print/TemplateNames.h"
#include "reports/CampoVB.h"
#include "tests/accounts/listings/Listados.h"
#include "tests/support/Aperturas.h"

#include <set>

namespace {

using accounts::MFRMListadoContactos;
using accounts::MFRMListadoServiciosPendientesFacturar;
using accounts::MFRMListadosGenerales;
using db::Value;
using listadostest::dia;
using ui::MsgResult;
namespace fs = std::filesystem;

// Drives the general listings window with a listening catalogue in the session. Each print leaves
// the arguments its procedure received, and a test reads them back by name through llamada instead
// of looking at a printed page.
class ListadosFacturacion : public listadostest::Listados {
  protected:
    void SetUp() override {
        Listados::SetUp();
        // A skip raised in the base SetUp only returns from that method, so it has to be asked for
        // again here. Without this line the fixture would carry on after a skipped start.
        if (IsSkipped()) return;
        escucha_ = std::make_unique<listadostest::CatalogoEscucha>(std::vector<std::string>{
            "List_FacturacionPeriodo", "List_FacturacionPeriodoCabeza", "List_ServiciosAFacturar",
            "List_MAD_Contactos", "List_NoDebCrePendientes", "List_MovimientosDeposito",
            "List_MovimientosDepositoTipo", "List_ImpuestoInterno", "List_StockxFacturacion"});
        // The session receives a bare pointer, so the listener has to outlive every print of the
        // test. That is why it is kept in a member and not in a local of SetUp.
        s().Catalogo = &escucha_->catalogo;
    }
    // Listado is set before show because the first activation picks the caption, the visible
    // fields and the starting values from it. The returned reference belongs to gen_, so the tests
    // unload one window before they ask for the next.
    MFRMListadosGenerales& generales(std::int16_t listado) {
        MFRMListadosGenerales& f = abrir(gen_);
        f.Listado = listado;
        f.show();
        return f;
    }
    // Excludes one UEN for the user ANA. It has to run before the window is opened: the tests see
    // the shorter UEN list in a window opened after the row was written.
    void excluirUen(const char* uen) {
        admin->execute(
            "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
            "SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE) VALUES (1, 'ANA', '1', "
            "?, "
            "'', 'C', 'E')",
            {Value(uen)});
    }
    // Types into a field and leaves it for `siguiente`, as the user does.
    static void tipear(ui::Form& f, ui::Edit& campo, const std::string& texto, ui::Control& siguiente) {
        // The focus enters the box first because the box's check and its lookup run when the focus
        // leaves it. A bare setText puts the text in without either, and the tests use that to
        // plant values the check would have stopped.
        f.requestFocus(campo);
        campo.setText(texto);
        f.requestFocus(siguiente);
    }
    // Copies the list in display order, so one comparison covers the texts, their order and their
    // number.
    static std::vector<std::string> items(const ui::ComboBox& c) {
        std::vector<std::string> out;
        for (int i = 0; i < c.listCount(); ++i) out.push_back(c.list(i));
        return out;
    }
    // Goes by the names in the host's log of modal windows, so it tells whether the viewer was
    // opened, not whether it is still on screen.
    bool vistaPreviaAbierta() const {
        for (const std::string& m : host_.modalLog())
            if (m == "MFRMCrystalReportViewer") return true;
        return false;
    }
    std::unique_ptr<MFRMListadosGenerales> gen_;
};
// A parameterised suite has to be instantiated before its TEST_P bodies run. A fixture derived
// from this one does not inherit the instantiation and needs its own line.
ORV_ON_BOTH_ENGINES(ListadosFacturacion);

TEST(FechaDesdeInicial, TheInvoicingPeriodStartsOnTheLastFirstOfMarch) {
    struct Caso {
        db::DateTime resto, desde;
    };
    // 15/02/2024 falls before that year's 1 March, so the start goes back to 01/03/2023.
    // 01/03/2024 is its own start, which fixes the boundary as inclusive, and 31/12/2024 stays
    // within its year at 01/03/2024.
    for (const Caso& c : {Caso{dia(15, 2, 2024), dia(1, 3, 2023)}, Caso{dia(1, 3, 2024), dia(1, 3, 2024)},
                          Caso{dia(1, 1, 2024), dia(1, 3, 2023)}, Caso{dia(31, 12, 2024), dia(1, 3, 2024)}}) {
        SCOPED_TRACE(c.resto.ddmmyyyy());
        EXPECT_EQ(MFRMListadosGenerales::FechaDesdeInicial(c.resto), c.desde);
    }
}

// Every template of these listings is found whatever the letter case its caller writes, the
// campaign's "ñ" included, and reads as a template.
TEST(PlantillasListados, EachTemplateIsFoundInAnyLetterCaseAndReads) {
    const fs::path carpeta = reports::carpetaReportesPorDefecto();
    for (const char* nombre :
         {"SaldosMovimientosEmi.rpt", "saldosporemision.rpt", "SALDOSPOREMISIONPORCLASIF.RPT",
          "ComprasVentasLiquidacionesNoPropias.rpt", "facturacionperiodo.rpt", "FacturacionPeriodoCabeza.rpt",
          "serviciospendientesfacturar.rpt", "ServiciosPendientesFacturarC1116.rpt",
          "SERVICIOSFACTURADOSCEREALCAMPAÑA.RPT", "MAD_Contactos.rpt", "NoDebCrePendientes.rpt",
          "movimientosdeposito.rpt", "movimientosdepositotipo.rpt", "ImpuestosInternosComprasVentas.rpt",
          "StockxFacturacion.rpt", "DiferenciaCotizacionPendiente.rpt"}) {
        SCOPED_TRACE(nombre);
        const std::optional<fs::path> archivo = print::findTemplateFile(carpeta, nombre);
        // This has to be an ASSERT because the next line dereferences the optional. It leaves the
        // test at the first name that is not found, so the names after it are not tried in that
        // run.
        ASSERT_TRUE(archivo.has_value());
        EXPECT_NO_THROW(print::loadTemplate(*archivo));
    }
}

TEST_P(ListadosFacturacion, TheArticleInvoicingSendsItsSelectionAndStartsAfreshAfterThePrint) {
    // Set before the window opens because the starting period is worked out from it: 15/02/2024
    // becomes the end date, and the start becomes 01/03/2023, the last 1 March before it.
    s().GLO_FechaResto = dia(15, 2, 2024);
    MFRMListadosGenerales& f = generales(2);
    EXPECT_EQ(f.caption(), "Detalle Facturación de Artículos entre Fechas");
    EXPECT_TRUE(f.SFRMRubro.visible());
    EXPECT_FALSE(f.MCBXClasificador.visible());
    EXPECT_EQ(f.FPDTFechadesde.text(), "01/03/2023");
    EXPECT_EQ(f.FPDTFechahasta.text(), "15/02/2024");
    // The "Todas..." entry heads the list because this user has no excluded UEN. It shifts the
    // others by one, so CASA CENTRAL is at index 1 here and at index 0 for a restricted user.
    EXPECT_EQ(items(f.MCBXUen),
              (std::vector<std::string>{"Todas...", "CASA CENTRAL", "PLANTA SIETE", "SUCURSAL DOCE"}));
    EXPECT_TRUE(f.SOPTVenta.value());
    EXPECT_TRUE(f.MOPTPorEmision.value());
    EXPECT_EQ(f.MDBCComercializacion.list(14), "Maquila (MAQ)");

    f.FTXTRubroInicial.setText("AG");
    f.FTXTDescripcionInicial.setText("Agroquímicos");
    f.FTXTdescripcionFinal.setText("Semillas");
    f.clickControl(f.SCHKTodos);
    EXPECT_EQ(f.FTXTRubroInicial.text(), "");
    EXPECT_EQ(f.FTXTDescripcionInicial.text(), "");
    EXPECT_EQ(f.FTXTRubroFinal.text(), "ZZ");
    EXPECT_EQ(f.FTXTdescripcionFinal.text(), "");
    EXPECT_FALSE(f.FTXTRubroInicial.enabled());
    EXPECT_FALSE(f.SCMDAyudaRubroFinal.enabled());
    // Index 14 reads "Maquila (MAQ)" on the list but travels as MQL. The code comes from the
    // position, not from the letters in brackets.
    f.MDBCComercializacion.setListIndex(14);
    f.SOPTCompra.setValue(true);
    f.MOPTPor1erVto.setValue(true);
    f.FPDTFechadesde.setText("01/01/2024");
    // The invoicing is not built yet: nothing to list, no output.
    host_.expectMessage("No hay datos para listar", MsgResult::OK);
    f.clickControl(f.SCMDAceptar);
    // The emptied start group travels as a single blank, the dates as yyyymmdd, so 01/01/2024
    // becomes 20240101, and "Todas..." becomes the UEN range 0 to 9999.
    EXPECT_EQ(llamada("List_FacturacionPeriodo"),
              (std::vector<std::string>{" ", "ZZ", "20240101", "20240215", "0", "9999", "1", "MQL", "V"}));
    EXPECT_FALSE(vistaPreviaAbierta());
    // The button and the pointer have to come back even though the print ended in a message and
    // not in a preview.
    EXPECT_TRUE(f.SCMDAceptar.enabled());
    EXPECT_EQ(host_.screenPointer(), ui::MousePointer::Default);

    // Back to the starting selection.
    EXPECT_FALSE(f.SCHKTodos.value());
    EXPECT_EQ(f.FTXTRubroFinal.text(), "");
    EXPECT_TRUE(f.FTXTRubroInicial.enabled());
    EXPECT_TRUE(f.SCMDAyudaRubroFinal.enabled());
    // The 01/01/2024 typed above is gone and the start date is again the one derived from
    // 15/02/2024.
    EXPECT_EQ(f.FPDTFechadesde.text(), "01/03/2023");
    EXPECT_EQ(f.MCBXUen.listIndex(), 0);
}

// The listings no menu item opens: each shows its own fields and sends them in its order; a code
// holding a quote reaches the listing as typed.
TEST_P(ListadosFacturacion, TheOtherListingsShowTheirFieldsAndSendThemInOrder) {
    admin->execute(
        "INSERT INTO DEPOSITOS (DEP_DEPOSITO, DEP_DESCRIPCION, DEP_UEN) VALUES (3, 'Norte', 1), "
        "(8, 'Sur', 1)");
    s().GLO_UsaDepositosAjenos = true;
    // elegir makes the choices on a window that is already open, and argumentos is the complete
    // argument list expected, in order.
    struct Caso {
        std::int16_t listado;
        const char* procedimiento;
        std::function<void(MFRMListadosGenerales&)> elegir;
        std::vector<std::string> argumentos;
    };
    // Shared by listings 6 and 16, which receive the same choices and differ in what they send.
    auto depositos = [](MFRMListadosGenerales& f) {
        f.FPLIDeposito.setText("3");
        f.FPLIDepositofinal.setText("8");
        f.FTXTRubroInicial.setText("A'");
        f.FTXTRubroFinal.setText("ZZ");
    };
    // Listings 4 and 5 share a procedure. "Todas..." goes out as a lone "0", not as a range, and
    // index 2, PLANTA SIETE, goes out as "7". Listing 16 sends the same six values as listing 6
    // behind an empty first argument. Listing 23 sends "VS" twice before its articles.
    const Caso casos[] = {
        {4, "List_NoDebCrePendientes", [](auto&) {}, {"FK", "0"}},
        {5, "List_NoDebCrePendientes", [](auto& f) { f.MCBXUen.setListIndex(2); }, {"FK", "7"}},
        {6, "List_MovimientosDeposito", depositos, {"3", "8", "20240301", "20240305", "A'", "ZZ"}},
        {16, "List_MovimientosDepositoTipo", depositos, {"", "3", "8", "20240301", "20240305", "A'", "ZZ"}},
        {18,
         "List_ImpuestoInterno",
         [](auto& f) {
             // Compra travels as "C" and the month turns round, 02/2024 becoming 202402. The
             // ordinary period is still sent after it.
             f.SOPTCompra.setValue(true);
             f.FmskPeriodo.setText("02/2024");
         },
         {"C", "202402", "20240301", "20240305"}},
        {23,
         "List_StockxFacturacion",
         [](auto& f) {
             f.FPLIArticuloDesde.setText("10");
             f.FPLIArticuloHasta.setText("20");
         },
         {"VS", "VS", "10", "20", "20240301", "20240305"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.listado);
        MFRMListadosGenerales& f = generales(c.listado);
        EXPECT_EQ(f.MCBXUen.visible(), c.listado == 4 || c.listado == 5);
        EXPECT_EQ(f.SFRMDeposito.visible(), c.listado == 6 || c.listado == 16);
        // Holds for the numbers in this table. It is not a rule for the window as a whole, since
        // listing 2 shows a period too.
        EXPECT_EQ(f.SFRMPeriodo.visible(), c.listado > 5);
        EXPECT_EQ(f.SFRMContable.visible(), c.listado == 18);
        // Binds listing 23 alone. For the others the condition is false whatever the frame shows.
        EXPECT_FALSE(f.SFRMRubro.visible() && c.listado == 23);
        c.elegir(f);
        // The answer has to be waiting before the click, because the message box comes up while
        // the click is still being handled.
        host_.expectMessage("No hay datos para listar", MsgResult::OK);
        f.clickControl(f.SCMDAceptar);
        EXPECT_EQ(llamada(c.procedimiento), c.argumentos);
        f.unload();
    }
    // Listing 23 reuses the articles frame under another title. With listing 2 the same frame
    // reads "Artículos".
    EXPECT_EQ(generales(23).SFRMArticulos.caption(), "Concepto");
}

TEST_P(ListadosFacturacion, TheWarehouseRangeAndTheAccountingMonthAreChecked) {
    admin->execute("INSERT INTO DEPOSITOS (DEP_DEPOSITO, DEP_DESCRIPCION, DEP_UEN) VALUES (5, 'Norte', 1)");
    s().GLO_UsaDepositosAjenos = true;
    MFRMListadosGenerales& f = generales(7);
    // The end group is filled so that the warehouses are the one thing wrong with the selection
    // and the message can come from nothing else.
    f.FTXTRubroFinal.setText("ZZ");
    f.FPLIDeposito.setText("5");
    f.FPLIDepositofinal.setText("0");
    // No end warehouse is no inverted range: the box says only its own words.
    host_.expectMessage(ui::MsgIcon::Exclamation, "Verifique los depósitos seleccionados", MsgResult::OK,
                        "Atención");
    f.clickControl(f.SCMDAceptar);
    // After the refusal the focus goes to the start warehouse, although the empty box is the end
    // one.
    EXPECT_TRUE(f.FPLIDeposito.hasFocus());
    // A number that is no warehouse is chosen in the warehouses' lookup.
    int consultas = 0;
    // Takes the place of the warehouse lookup while it is in scope. The choice travels back
    // through the session field, as the window reads it from there after the lookup closes.
    prueba::AperturaSustituta lookup("MFRMGrillaDepositos", [&](forms::Apertura& a) {
        ++consultas;
        a.sesion.GLO_DepositoElegido = 5;
    });
    // Warehouse 1 is not in the table, whose single row is 5, so leaving the box opens the lookup
    // and the chosen 5 replaces the typed 1.
    tipear(f, f.FPLIDepositofinal, "1", f.FPLIDeposito);
    EXPECT_EQ(f.FPLIDepositofinal.text(), "5");
    tipear(f, f.FPLIDepositofinal, "0", f.FPLIDeposito);
    EXPECT_EQ(consultas, 1) << "an empty warehouse is not looked up";
    f.unload();
    MFRMListadosGenerales& g = generales(18);
    // Each text breaks the form MM/AAAA in its own way: a month above 12, month zero, a letter in
    // the year, a one-digit month, a wrong separator, and nothing at all. 02/2024 is the accepted
    // shape.
    for (const char* mes : {"13/2024", "00/2024", "02/20A4", "2/2024", "02-2024", ""}) {
        SCOPED_TRACE(mes);
        g.FmskPeriodo.setText(mes);
        host_.expectMessage("Verifique el mes contable", MsgResult::OK, "Atención");
        g.clickControl(g.SCMDAceptar);
        EXPECT_TRUE(g.FmskPeriodo.hasFocus());
    }
    // One check for each window used above: listing 7 prints through the first procedure and
    // listing 18 through the second.
    EXPECT_TRUE(llamada("List_MovimientosDepositoTipo").empty());
    EXPECT_TRUE(llamada("List_ImpuestoInterno").empty()) << "nothing printed";
}

TEST_P(ListadosFacturacion, TheItemGroupsAreCheckedAndLookedUpAndARefusalKeepsWhatWasTyped) {
    admin->execute(
        "INSERT INTO RUBROARTICULO (RUB_CODIGO, RUB_DESCRIPCION) VALUES ('AG', 'Agroquímicos'), "
        "('SE', 'Semillas')");
    MFRMListadosGenerales& f = generales(2);
    // SE is in the table, so its description is filled in on leaving the box and no lookup is
    // needed.
    tipear(f, f.FTXTRubroInicial, "SE", f.FTXTRubroFinal);
    EXPECT_EQ(f.FTXTDescripcionInicial.text(), "Semillas");
    int consultas = 0;
    // The lookup hands back both the code and the description through the session, so the window
    // has two values to copy into its boxes.
    prueba::AperturaSustituta rubros("MFRMGrillaRubros", [&](forms::Apertura& a) {
        ++consultas;
        a.sesion.GLO_RubroElegido = "AG";
        a.sesion.GLO_DescripcionElegida = "Agroquímicos";
    });
    // XX is no group, so leaving the box opens the lookup once and AG takes its place. This also
    // prepares the next check, since the range now runs from SE to AG.
    tipear(f, f.FTXTRubroFinal, "XX", f.FPDTFechadesde);
    EXPECT_EQ(consultas, 1);
    EXPECT_EQ(f.FTXTRubroFinal.text(), "AG");
    EXPECT_EQ(f.FTXTdescripcionFinal.text(), "Agroquímicos");

    // The groups are compared as codes: SE comes after AG, so the range is inverted. The refusal
    // leaves SE in its box for the user to correct.
    host_.expectMessage("El Rubro Inicial no puede ser mayor que el Final", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDAceptar);
    EXPECT_TRUE(f.FTXTRubroInicial.hasFocus());
    EXPECT_EQ(f.FTXTRubroInicial.text(), "SE");
    // An empty start group is allowed and means from the beginning. An empty end group is not, and
    // with both empty the message asks for the end one.
    f.FTXTRubroInicial.setText("");
    f.FTXTRubroFinal.setText("");
    host_.expectMessage("Debe indicar al menos el rubro final", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDAceptar);
    // With the end group back the groups pass, so the next refusal can only come from the dates.
    f.FTXTRubroFinal.setText("SE");
    // The end date opened at 05/03/2024, so a start of 06/03/2024 inverts the period by a single
    // day.
    f.FPDTFechadesde.setText("06/03/2024");
    host_.expectMessage("Verifique las fechas seleccionadas", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDAceptar);
    // A date emptied by code, out of its box's check, is no period either.
    for (ui::DateBox* vacia : {&f.FPDTFechahasta, &f.FPDTFechadesde}) {
        // Both dates are filled again on each turn, so that exactly one of them is empty when the
        // print is tried.
        f.FPDTFechadesde.setText("01/03/2024");
        f.FPDTFechahasta.setText("05/03/2024");
        // The focus is taken away from the dates first. Otherwise finding it on the start date
        // afterwards would not show that the refusal had put it there.
        f.requestFocus(f.FTXTRubroFinal);
        vacia->setText("");
        host_.expectMessage("Verifique las fechas seleccionadas", MsgResult::OK, "Atención");
        f.clickControl(f.SCMDAceptar);
        // The focus goes to the start date in both turns, also when the empty box is the end date.
        EXPECT_TRUE(f.FPDTFechadesde.hasFocus()) << vacia->name();
    }
    EXPECT_TRUE(llamada("List_FacturacionPeriodo").empty()) << "nothing printed";
    EXPECT_EQ(f.FTXTRubroFinal.text(), "SE");
    EXPECT_TRUE(f.SCMDAceptar.enabled());
    // Still one, because the groups set by code above did not pass through the boxes' checks.
    EXPECT_EQ(consultas, 1);
    // The lookup can be opened again after one has closed.
    f.clickControl(f.SCMDAyudaRubroInicial);
    // The help button opens the lookup without anything having been typed, and its choice
    // overwrites the empty start group.
    EXPECT_EQ(consultas, 2);
    EXPECT_EQ(f.FTXTRubroInicial.text(), "AG");
    EXPECT_EQ(f.FTXTDescripcionInicial.text(), "Agroquímicos");
}

TEST_P(ListadosFacturacion, AUserWithAnExcludedUenListsOneUenAtATime) {
    // Opened before any restriction exists, as the yardstick for the restricted window further
    // down.
    MFRMListadosGenerales& todas = generales(19);
    EXPECT_EQ(todas.caption(), "Detalle Facturación entre Fechas");
    EXPECT_TRUE(todas.MCBXClasificador.visible());
    EXPECT_FALSE(todas.SFRMRubro.visible());
    EXPECT_EQ(todas.MCBXClasificador.list(0), "Todos...");
    EXPECT_EQ(todas.MCBXClasificador.itemData(0), -1);
    EXPECT_EQ(todas.MCBXClasificador.list(1), "Sin Clasificar");
    host_.expectMessage("No hay datos para listar", MsgResult::OK);
    todas.clickControl(todas.SCMDAceptar);
    EXPECT_EQ(llamada("List_FacturacionPeriodoCabeza"),
              (std::vector<std::string>{"0", "9999", "20240301", "20240305", "-1"}));
    todas.unload();

    // Written with the first window already unloaded, so the next one fills its list with the
    // restriction in place.
    excluirUen("7");
    MFRMListadosGenerales& f = generales(19);
    // With one UEN excluded the "Todas..." entry goes as well, since it would take in the excluded
    // one. The user has to print UEN by UEN.
    EXPECT_EQ(items(f.MCBXUen), (std::vector<std::string>{"CASA CENTRAL", "SUCURSAL DOCE"}));
    EXPECT_EQ(f.MCBXUen.listIndex(), 0);
    // Index 1 is now SUCURSAL DOCE, which is sent as the range 12 to 12.
    f.MCBXUen.setListIndex(1);
    // Copied before the print because the reset afterwards fills the classifier list again.
    // Comparing the two shows that the old entries were cleared first and not doubled.
    const std::vector<std::string> clasificadores = items(f.MCBXClasificador);
    f.MCBXClasificador.setListIndex(1);
    host_.expectMessage("No hay datos para listar", MsgResult::OK);
    f.clickControl(f.SCMDAceptar);
    EXPECT_EQ(llamada("List_FacturacionPeriodoCabeza"),
              (std::vector<std::string>{"12", "12", "20240301", "20240305", "0"}));
    // Index 0 is the starting choice here too, but for this user it is CASA CENTRAL and not the
    // whole company.
    EXPECT_EQ(f.MCBXUen.listIndex(), 0);
    EXPECT_EQ(f.MCBXClasificador.listIndex(), 0);
    EXPECT_EQ(items(f.MCBXClasificador), clasificadores) << "filled again, not added to";
    f.unload();

    // Every UEN excluded: the form says so and closes.
    excluirUen("1");
    excluirUen("12");
    host_.expectMessage("El usuario tiene inhabilitadas todas las uens..!", MsgResult::OK, "Atención");
    // The message comes up inside this call, while the window is being shown, which is why it is
    // expected beforehand. The object itself is still held by gen_, so it can be asked whether it
    // is visible.
    MFRMListadosGenerales& ninguna = generales(2);
    EXPECT_FALSE(ninguna.isVisible());
}

TEST_P(ListadosFacturacion, ThePendingServicesOfTheStatementsAccountListItsCereal) {
    admin->execute("INSERT INTO CARGAS (CAR_CODIGO, CAR_DESCRIPCION) VALUES (2, 'SOJA'), (5, 'TRIGO')");
    accounts::MFRMVercuentacorriente& resumen = resumentest::Resumen::abrir("C");
    elegirCuenta(resumen, 10);
    // The checks below sit in a handler that runs only if the window opens. Without this flag a
    // menu that opened nothing would pass unnoticed.
    bool abierto = false;
    // Runs while the click on the statement is still in progress, as a modal window would. The
    // locals captured by reference are therefore alive for as long as the handler needs them.
    host_.onModal("MFRMListadoServiciosPendientesFacturar", [&](ui::Form& v) {
        abierto = true;
        auto& f = dynamic_cast<MFRMListadoServiciosPendientesFacturar&>(v);
        // Points the window's output at the fixture's reports, so the parameters left by the print
        // can be read after the click.
        f.Salida.Reportes = reportes_.get();
        EXPECT_EQ(f.caption(), "Listado Servicios  Pendientes de Facturar");
        // The account comes from the statement as UEN, number and name: UEN 1, account 10. Since
        // it is already fixed, the UEN box stays hidden.
        EXPECT_EQ(f.MLBLCuenta.caption(), "1-10-Agro Norte S.A.");
        EXPECT_TRUE(f.MLBLCuenta.visible());
        EXPECT_FALSE(f.FPLICodigoUEN.visible());
        EXPECT_TRUE(f.SFRMDatos.visible());
        EXPECT_TRUE(f.FPLICodigoCarga.hasFocus());
        EXPECT_EQ(f.FTXTDescripcionCarga.text(), "Todas");
        // Load 5 exists, so its description replaces "Todas" without a lookup.
        tipear(f, f.FPLICodigoCarga, "5", f.SCMDAceptar);
        EXPECT_EQ(f.FTXTDescripcionCarga.text(), "TRIGO");
        // A code that is no load is chosen in the load lookup.
        prueba::AperturaSustituta cargas("MFRMGrillaCargas", [](forms::Apertura& a) {
            a.sesion.GLO_CargaElegida = 2;
            a.sesion.GLO_DescripcionElegida = "SOJA";
        });
        // Load 9 is not in the table, so the lookup opens and its choice, 2 with SOJA, replaces
        // the typed code. This 2 is what the listing receives below.
        tipear(f, f.FPLICodigoCarga, "9", f.SCMDAceptar);
        EXPECT_EQ(f.FPLICodigoCarga.text(), "2");
        EXPECT_EQ(f.FTXTDescripcionCarga.text(), "SOJA");
        host_.expectMessage("No hay datos para listar", MsgResult::OK);
        f.clickControl(f.SCMDAceptar);
        EXPECT_EQ(reportes_->GLO_ParametrosReporte.size(), 1u);
        EXPECT_EQ(reportes_->GLO_ParametrosReporte.at(0).valor.toText(), "*");
        // The window stays open after a print with nothing to list, so it has to be left through
        // its own button for the modal to end.
        f.clickControl(f.SCMDSalir);
    });
    // Queued before the click, because the popup menu asks for its answer while the click is being
    // handled.
    host_.answerPopup("MNUPendientesdeservicios");
    resumen.clickControl(resumen.SCMDConsultasVarias);
    EXPECT_TRUE(abierto);
    // UEN 1, load 2 and account 10. The window asks for no dates, so the period sent runs from
    // 1980 to 2200 to leave nothing out.
    EXPECT_EQ(llamada("List_ServiciosAFacturar"),
              (std::vector<std::string>{"1", "2", "10", "19800101", "22001231"}));
    // Looks through the forms the host still holds, which tells an unloaded window from one that
    // is merely hidden.
    for (ui::Form* f : host_.forms())
        EXPECT_NE(f->name(), "MFRMListadoServiciosPendientesFacturar") << "unloaded";
}

// Adds contacts to the listening catalogue of the base fixture, so the same print can be checked
// both by its arguments and by the text of its preview.
class ListadosContactos : public ListadosFacturacion {
  protected:
    void SetUp() override {
        ListadosFacturacion::SetUp();
        // The base SetUp returns early on a skip, and the inserts below must not run after that.
        if (IsSkipped()) return;
        // Account 10 of UEN 1 has a fixed contact and a personalised one, and account 30 of UEN 7
        // has a fixed one. This lets a case tell a filter by UEN from a filter by kind.
        admin->execute(
            "INSERT INTO MAD_MAESTROCUENTASCONTACTOS (MCC_CODIGOUEN, MCC_CODIGOMAE, MCC_TIPOCONTACTO, "
            "MCC_IDCONTACTO, MCC_NOMBRECOMPLETO) VALUES (1, 10, 'F', 'GENERAL', 'Mesa de entradas'), (1, 10, "
            "'P', "
            "'Contador', 'Luis Paz'), (7, 30, 'F', 'RESUMEN_CUENTA', 'Cobranzas')");
        // The personalised contact gets no e-mail row on purpose of the data: the cases look for
        // it by its identifier, so a contact without an address has to be listed as well.
        admin->execute(
            "INSERT INTO MAD_MAESTROCUENTASCONTACTOSEMAILS (EML_CODIGOUEN, EML_CODIGOMAE, EML_TIPOCONTACTO, "
            "EML_IDCONTACTO, EML_EMAIL) VALUES (1, 10, 'F', 'GENERAL', 'info@agronorte.com.ar'), (7, 30, "
            "'F', "
            "'RESUMEN_CUENTA', 'cobranzas@zeta.com.ar')");
    }
    // Each call opens the window for a new case. The reference belongs to con_, and the test
    // unloads the window before the next turn.
    MFRMListadoContactos& contactos() {
        MFRMListadoContactos& f = abrir(con_);
        f.show();
        return f;
    }
    std::unique_ptr<MFRMListadoContactos> con_;
};
ORV_ON_BOTH_ENGINES(ListadosContactos);

TEST_P(ListadosContactos, TheRangesKindAndFixedContactReachTheListing) {
    // listados are texts the preview has to hold and omitidos texts it must not, so a case checks
    // the rows that came back as well as the arguments sent.
    struct Caso {
        const char* nombre;
        std::function<void(MFRMListadoContactos&)> elegir;
        std::vector<std::string> argumentos;
        std::vector<const char*> listados, omitidos;
    };
    // Chooses the kind first and then looks for the contact by its text. If the text is not on the
    // list the selection stays as it was, and the argument check of the case shows it.
    auto kind = [](MFRMListadoContactos& f, int tipo, const char* id) {
        f.MCBXTipoContacto.setListIndex(tipo);
        for (int i = 0; i < f.MCBXIdContacto.listCount(); ++i)
            if (f.MCBXIdContacto.list(i) == id) f.MCBXIdContacto.setListIndex(i);
    };
    // The contact's identifier is sent only with kind F. Under P and T it goes out empty even
    // though one was chosen, so GENERAL under T still lists RESUMEN_CUENTA's address. An
    // unrestricted range is 1 to 99 for the UEN and 1 to 999999 for the accounts, and the UEN in
    // process is 1 to 1.
    const Caso casos[] = {
        {"every UEN and account",
         [](MFRMListadoContactos& f) {
             // Goes to the range option and back, to show that returning to all the UENs restores
             // 1 to 99.
             f.clickControl(f.Rango.SOPTRangouen);
             f.clickControl(f.Rango.SOPTTodasuen);
         },
         {"1", "99", "1", "999999", "T", ""},
         {"info@agronorte.com.ar", "Contador", "cobranzas@zeta.com.ar"},
         {}},
        {"only the UEN in process",
         [](MFRMListadoContactos& f) { f.clickControl(f.Rango.SOPTPropiauen); },
         {"1", "1", "1", "999999", "T", ""},
         {"info@agronorte.com.ar"},
         {"cobranzas@zeta.com.ar"}},
        {"a fixed contact of the fixed kind",
         [&](MFRMListadoContactos& f) { kind(f, 0, "RESUMEN_CUENTA"); },
         {"1", "99", "1", "999999", "F", "RESUMEN_CUENTA"},
         {"cobranzas@zeta.com.ar"},
         {"info@agronorte.com.ar", "Contador"}},
        {"a fixed contact under the personalised kind",
         [&](MFRMListadoContactos& f) { kind(f, 1, "RESUMEN_CUENTA"); },
         {"1", "99", "1", "999999", "P", ""},
         {"Contador"},
         {"cobranzas@zeta.com.ar"}},
        {"a fixed contact under every kind",
         [&](MFRMListadoContactos& f) { kind(f, 2, "GENERAL"); },
         {"1", "99", "1", "999999", "T", ""},
         {"cobranzas@zeta.com.ar", "info@agronorte.com.ar"},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        MFRMListadoContactos& f = contactos();
        // Checked on each turn, so a choice carried over from the previous case's window would
        // show here.
        EXPECT_EQ(f.MCBXTipoContacto.list(f.MCBXTipoContacto.listIndex()), "Todos");
        EXPECT_EQ(f.MCBXIdContacto.list(0), "Todos...");
        c.elegir(f);
        // Has to come before the print, because the preview opens during the click. It leaves the
        // text of the preview in texto_ for the checks below.
        leerVistaPrevia();
        f.clickControl(f.SCMDImprimir);
        EXPECT_EQ(llamada("List_MAD_Contactos"), c.argumentos);
        for (const char* t : c.listados) EXPECT_NE(texto_.find(t), std::string::npos) << t << "\n" << texto_;
        for (const char* t : c.omitidos) EXPECT_EQ(texto_.find(t), std::string::npos) << t << "\n" << texto_;
        f.unload();
    }
}

TEST_P(ListadosContactos, AReversedUenRangeIsRefusedBeforeTheAccountRangeIsLookedAt) {
    MFRMListadoContactos& f = contactos();
    // Selects the range option before typing, then leaves each box through the focus so that its
    // own check runs. The last step moves the focus out of the range altogether.
    auto rango = [&f](ui::OptionButton& opcion, ui::IntegerBox& desde, ui::IntegerBox& hasta, const char* d,
                      const char* h) {
        opcion.setValue(true);
        tipear(f, desde, d, hasta);
        tipear(f, hasta, h, f.MCBXTipoContacto);
    };
    rango(f.Rango.SOPTRangouen, f.Rango.FPLIUendesde, f.Rango.FPLIUenhasta, "7", "1");
    rango(f.Rango.SOPTRangocuentas, f.Rango.FPLICuentadesde, f.Rango.FPLICuentahasta, "30", "10");
    // Choosing the account range has not undone the UEN range, so both reversed ranges are in
    // force when the print is tried.
    EXPECT_TRUE(f.Rango.SOPTRangouen.value());
    host_.expectMessage("Verifique el rango solicitado", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDImprimir);
    EXPECT_TRUE(f.Rango.FPLIUendesde.hasFocus());
    // A refused range goes back to its full width, 1 to 99, unlike the item groups of the general
    // listings, which keep what was typed. That is what lets the second print get past the UENs.
    EXPECT_EQ(f.Rango.FPLIUendesde.text(), "1");
    EXPECT_EQ(f.Rango.FPLIUenhasta.text(), "99");
    EXPECT_EQ(f.Rango.FPLICuentadesde.text(), "30") << "the account range is not looked at yet";
    host_.expectMessage("Verifique el rango solicitado", MsgResult::OK, "Atención");
    // The UEN range is now in order, so the same message comes this time from the accounts, 30 to
    // 10, and the focus moves to their first box.
    f.clickControl(f.SCMDImprimir);
    EXPECT_TRUE(f.Rango.FPLICuentadesde.hasFocus());
    EXPECT_EQ(f.Rango.FPLICuentahasta.text(), "999999");
    EXPECT_TRUE(llamada("List_MAD_Contactos").empty()) << "nothing printed";
}

}  // namespace

namespace {

using accounts::MFRMListadosGenerales;
using V = std::vector<std::string>;

// What the user reads on the window before choosing anything: the captions, the boxes' widths and
// limits, the lines the controls share.
TEST_P(ListadosFacturacion, TheWindowShowsItsCaptionsLimitsAndLines) {
    // Listing 2 hides some of these controls, the warehouse frame among them. Their captions and
    // limits are set whatever the listing, so one window is enough to read them.
    MFRMListadosGenerales& f = generales(2);
    EXPECT_EQ((V{f.MLBLUen.caption(),
                 f.SFRMDeposito.caption(),
                 f.MLBLDeposito.caption(),
                 f.MLBLDepositofinal.caption(),
                 f.SFRMRubro.caption(),
                 f.SCHKTodos.caption(),
                 f.SCMDAyudaRubroInicial.caption(),
                 f.SCMDAyudaRubroFinal.caption(),
                 f.SFRMPeriodo.caption(),
                 f.MLBLFechadesde.caption(),
                 f.MLBLFechahasta.caption(),
                 f.SFRMContable.caption(),
                 f.MLBLPeriodoContable.caption(),
                 f.MLBLArticuloDesde.caption(),
                 f.MLBLArticuloHasta.caption(),
                 f.SCMDAyudaArticuloDesde.caption(),
                 f.SCMDAyudaArticuloHasta.caption(),
                 f.MLBLTipo.caption(),
                 f.SOPTCompra.caption(),
                 f.SOPTVenta.caption(),
                 f.MLBLComercializacion.caption(),
                 f.MFRAOrden.caption(),
                 f.MOPTPorEmision.caption(),
                 f.MOPTPor1erVto.caption(),
                 f.SCMDClasificador.caption(),
                 f.SCMDAceptar.caption(),
                 f.SCMDSalir.caption()}),
              (V{"Uen :",     "Depósitos",    "Desde",       "Hasta",         "Rubros  (Todos       )",
                 "Todos",     "...",          "...",         "Período",       "Desde:",
                 "Hasta:",    "Contable",     "Mes / Año",   "Desde",         "Hasta",
                 "...",       "...",          "Tipo :",      "Compra",        "Venta",
                 "Comerc.:",  "Ordenamiento", "Por Emisión", "Por 1er. Vto.", "Clasificador",
                 "&Imprimir", "&Salir"}));
    EXPECT_EQ(f.SFRMArticulos.caption(), "Artículos");
    EXPECT_EQ(f.startPosition(), ui::Form::StartPosition::CenterScreen);
    EXPECT_TRUE(f.keyPreview());
    for (const ui::ComboBox* c : {&f.MCBXUen, &f.MDBCComercializacion, &f.MCBXClasificador})
        EXPECT_EQ(c->style(), ui::ComboBox::Style::DropDownList) << c->name();
    // The limits are held as text. Zero is within them because it stands for an empty warehouse or
    // article.
    for (const ui::IntegerBox* d : {&f.FPLIDeposito, &f.FPLIDepositofinal})
        EXPECT_EQ((V{d->minValue(), d->maxValue()}), (V{"0", "9999"})) << d->name();
    for (const ui::IntegerBox* a : {&f.FPLIArticuloDesde, &f.FPLIArticuloHasta})
        EXPECT_EQ((V{a->minValue(), a->maxValue()}), (V{"0", "999999"})) << a->name();
    // Two characters for a group code such as ZZ, and seven for a month such as 02/2024.
    EXPECT_EQ((std::vector<int>{f.FTXTRubroInicial.maxLength(), f.FTXTRubroFinal.maxLength(),
                                f.FmskPeriodo.maxLength()}),
              (std::vector<int>{2, 2, 7}));
    EXPECT_EQ((std::vector<int>{f.FTXTRubroInicial.widthChars(), f.FTXTRubroFinal.widthChars(),
                                f.FTXTDescripcionInicial.widthChars(), f.FTXTdescripcionFinal.widthChars(),
                                f.FmskPeriodo.widthChars()}),
              (std::vector<int>{4, 4, 30, 30, 8}));
    for (const ui::TextBox* d : {&f.FTXTDescripcionInicial, &f.FTXTdescripcionFinal}) {
        // The descriptions are filled from the group codes and never typed, so they are read-only
        // and the Tab key passes them by.
        EXPECT_TRUE(d->readOnly()) << d->name();
        EXPECT_FALSE(d->tabStop()) << d->name();
    }
    // The lookups and Salir leave a box without its check.
    for (const ui::Button* b : {&f.SCMDAyudaRubroInicial, &f.SCMDAyudaRubroFinal, &f.SCMDAyudaArticuloDesde,
                                &f.SCMDAyudaArticuloHasta, &f.SCMDSalir})
        EXPECT_FALSE(b->causesValidation()) << b->name();
    V comercializaciones, codigos;
    for (int i = 0; i < f.MDBCComercializacion.listCount(); ++i) {
        comercializaciones.push_back(f.MDBCComercializacion.list(i));
        // The code is taken by position, so the list and the codes have to stay in step. An entry
        // inserted in one alone would shift the codes of those after it.
        codigos.push_back(MFRMListadosGenerales::CodigoComercializacion(i));
    }
    EXPECT_EQ(comercializaciones,
              (V{"Todas...", "Solo clientes", "Cuenta y Orden Completo", "Canjes y Permutas", "Común (COM)",
                 "Cuenta y Orden (CYO)", "Canje Futuro (CAN)", "Venta Directa (DIR)", "Interna (EXP)",
                 "Permuta (PER)", "Permuta Cuenta y Orden (CPE)", "Canje Futuro Cuenta y Orden (CFU)",
                 "Prestamo Colegas (PRE)", "Liq. Venta Cuenta y Orden (LVO)", "Maquila (MAQ)",
                 "Consignacion (CON)"}));
    EXPECT_EQ(codigos, (V{"T", "SC", "COC", "CYP", "COM", "CYO", "CAN", "DIR", "EXP", "PER", "CPE", "CFU",
                          "PRE", "LVO", "MQL", "CON"}));
    // -1 is a list with nothing selected and 16 is one past the last of its sixteen entries. Both
    // fall back to T, the code of "Todas...".
    for (int fuera : {-1, 16}) EXPECT_EQ(MFRMListadosGenerales::CodigoComercializacion(fuera), "T") << fuera;

    const std::vector<std::vector<const ui::Control*>> lineas = {
        {&f.MLBLUen, &f.MCBXUen},
        {&f.MLBLDeposito, &f.FPLIDeposito, &f.MLBLDepositofinal, &f.FPLIDepositofinal},
        {&f.SCHKTodos},
        {&f.FTXTRubroInicial, &f.SCMDAyudaRubroInicial, &f.FTXTDescripcionInicial},
        {&f.FTXTRubroFinal, &f.SCMDAyudaRubroFinal, &f.FTXTdescripcionFinal},
        {&f.MLBLFechadesde, &f.FPDTFechadesde, &f.MLBLFechahasta, &f.FPDTFechahasta},
        {&f.MLBLPeriodoContable, &f.FmskPeriodo},
        {&f.MLBLArticuloDesde, &f.FPLIArticuloDesde, &f.SCMDAyudaArticuloDesde, &f.MLBLArticuloHasta,
         &f.FPLIArticuloHasta, &f.SCMDAyudaArticuloHasta},
        {&f.MLBLTipo, &f.SOPTCompra, &f.SOPTVenta},
        {&f.MLBLComercializacion, &f.MDBCComercializacion},
        {&f.MOPTPorEmision, &f.MOPTPor1erVto},
        {&f.SCMDClasificador, &f.MCBXClasificador},
        {&f.SCMDAceptar, &f.SCMDSalir}};
    // Gathers the row of the first control of each line. Two lines sharing a row would leave the
    // set smaller than the table, which the size check at the end catches.
    std::set<int> distintas;
    for (const auto& linea : lineas) {
        distintas.insert(linea[0]->layoutRow());
        for (const ui::Control* c : linea) EXPECT_EQ(c->layoutRow(), linea[0]->layoutRow()) << c->name();
    }
    EXPECT_EQ(distintas.size(), lineas.size());
}

// Each listing: its caption, the fields it shows and the listing and template it prints with; a
// number no listing has is the first one.
TEST_P(ListadosFacturacion, EachListingHasItsCaptionFieldsProcedureAndTemplate) {
    struct Caso {
        std::int16_t listado;
        const char* caption;
        const char* procedimiento;
        const char* archivo;
        // uen, warehouses, item groups, period, type, commercialisation and order, month, articles,
        // classifier
        std::string campos;
    };
    const char* tipo = "movimientosdepositotipo.rpt";
    const char* movTipo = "List_MovimientosDepositoTipo";
    // Listings 7, 8, 14 to 17, 20, 21 and 22 share one procedure and one template and differ in
    // their captions. Number 0 falls back to the caption, procedure and template of listing 2, but
    // its fields "u.rp....." lack the type and the commercialisation that listing 2 shows.
    const Caso casos[] = {
        {2, "Detalle Facturación de Artículos entre Fechas", "List_FacturacionPeriodo",
         "facturacionperiodo.rpt", "u.rptc..."},
        {4, "Notas de Canje pendientes de débito por Unidad de Negocios", "List_NoDebCrePendientes",
         "nodebcrependientes.rpt", "u........"},
        {5, "Parciales pendientes de crédito por Unidad de Negocios", "List_NoDebCrePendientes",
         "nodebcrependientes.rpt", "u........"},
        {6, "Movimientos de Insumos por Depósito", "List_MovimientosDeposito", "movimientosdeposito.rpt",
         ".drp....."},
        {7, "Transferencias entre Depósitos", movTipo, tipo, ".drp....."},
        {8, "Consignaciones por Depósito", movTipo, tipo, ".drp....."},
        {14, "Retiros de Productores", movTipo, tipo, ".drp....."},
        {15, "Devoluciones de Clientes", movTipo, tipo, ".drp....."},
        {16, "Recepciones de Pedidos a Proveedores", movTipo, tipo, ".drp....."},
        {17, "Devoluciones a Proveedores", movTipo, tipo, ".drp....."},
        {18, "Informe Impuestos Internos entre Fechas", "List_ImpuestoInterno",
         "ImpuestosInternosComprasVentas.rpt", "...pt.m.."},
        {19, "Detalle Facturación entre Fechas", "List_FacturacionPeriodoCabeza",
         "facturacionperiodocabeza.rpt", "u..p....k"},
        {20, "Stock Inicial", movTipo, tipo, ".drp....."},
        {21, "Remitos Retiros Venta Directa", movTipo, tipo, ".drp....."},
        {22, "Remitos Devolución Venta Directa", movTipo, tipo, ".drp....."},
        {23, "Movimientos para Existencias en un Período", "List_StockxFacturacion", "StockxFacturacion.rpt",
         "...p...a."},
        {0, "Detalle Facturación de Artículos entre Fechas", "List_FacturacionPeriodo",
         "facturacionperiodo.rpt", "u.rp....."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.listado);
        MFRMListadosGenerales& f = generales(c.listado);
        EXPECT_EQ(f.caption(), c.caption);
        std::string campos;
        // Adds a letter for a visible field and a dot for a hidden one. The calls have to keep the
        // order of campos: listing 18 shows period, type and month, which gives "...pt.m..".
        auto marca = [&campos](bool v, char m) { campos += v ? m : '.'; };
        marca(f.MLBLUen.visible() && f.MCBXUen.visible(), 'u');
        // The mark needs the label and its box together, so a label shown alone would pass as
        // hidden. This check catches such a half-shown pair, and the similar ones below do the
        // same for theirs.
        EXPECT_EQ(f.MLBLUen.visible(), f.MCBXUen.visible());
        marca(f.SFRMDeposito.visible(), 'd');
        marca(f.SFRMRubro.visible(), 'r');
        marca(f.SFRMPeriodo.visible(), 'p');
        marca(f.MLBLTipo.visible() && f.SOPTCompra.visible() && f.SOPTVenta.visible(), 't');
        EXPECT_EQ(f.MLBLTipo.visible(), f.SOPTCompra.visible() || f.SOPTVenta.visible());
        marca(f.MLBLComercializacion.visible() && f.MDBCComercializacion.visible() && f.MFRAOrden.visible(),
              'c');
        EXPECT_EQ(f.MLBLComercializacion.visible(),
                  f.MFRAOrden.visible() || f.MDBCComercializacion.visible());
        marca(f.SFRMContable.visible(), 'm');
        marca(f.SFRMArticulos.visible(), 'a');
        marca(f.SCMDClasificador.visible() && f.MCBXClasificador.visible(), 'k');
        EXPECT_EQ(f.SCMDClasificador.visible(), f.MCBXClasificador.visible());
        EXPECT_EQ(campos, c.campos);
        // Builds the description of the listing without printing, so neither data nor messages are
        // needed here.
        const MFRMListadosGenerales::ListadoGeneral l = f.ArmarListado();
        EXPECT_EQ(l.procedimiento, c.procedimiento);
        EXPECT_EQ(l.archivo, c.archivo);
        f.unload();
    }
}

}  // namespace

namespace {

// The caller's properties, a later activation of the window, a date that is none, the article lookup
// and the print itself: the button and the pointer while it runs, the report without parameters.
TEST_P(ListadosFacturacion, TheSelectionLastsUntilThePrintWhichStartsWithoutParameters) {
    // Built directly and never shown: the caller's properties are set before the window opens.
    MFRMListadosGenerales propiedades(s());
    struct Propiedad {
        const char* nombre;
        Value valor;
        bool asignada;
    };
    // The result tells whether the name was taken. Caption is turned down even though the window
    // has a caption, because it is not among the properties a caller may set here.
    for (const Propiedad& p :
         {Propiedad{"Listado", Value(19), true}, Propiedad{"PrimeraActivacion", Value(true), true},
          Propiedad{"Caption", Value("Otro"), false}}) {
        SCOPED_TRACE(p.nombre);
        EXPECT_EQ(propiedades.AsignarPropiedad(p.nombre, p.valor), p.asignada);
    }
    EXPECT_EQ(propiedades.Listado, 19);
    EXPECT_TRUE(propiedades.PrimeraActivacion);

    MFRMListadosGenerales& f = generales(19);
    f.FPDTFechadesde.setText("01/01/2024");
    f.MCBXUen.setListIndex(2);
    // show has already produced the first activation, so this is a later one, as when the user
    // returns from another window. It must not undo the date and the UEN just chosen.
    f.activated();
    EXPECT_EQ(f.FPDTFechadesde.text(), "01/01/2024") << "only the first activation starts the selection";
    EXPECT_EQ(f.MCBXUen.listIndex(), 2);
    // A date that is none is replaced by today's, and the box keeps the focus.
    tipear(f, f.FPDTFechahasta, "31/02/2024", f.MCBXClasificador);
    EXPECT_EQ(f.FPDTFechahasta.text(), db::DateTime::now().dateOnly().ddmmyyyy());
    // The focus had been asked to move to the classifier, so finding it still here shows that the
    // failed check held it back.
    EXPECT_TRUE(f.FPDTFechahasta.hasFocus());
    f.FPDTFechahasta.setText("05/03/2024");

    // The listing as it runs: the button is off and the pointer waits.
    std::optional<bool> habilitado;
    ui::MousePointer puntero = ui::MousePointer::Default;
    // A catalogue of this test's own, with one procedure wrapped. It and the wrapper's captures
    // are locals, so the session has to be pointed elsewhere before they go.
    db::Catalogue catalogo;
    for (const std::string& n : db::Catalogue::global().names()) {
        // Taken as a copy, so replacing the body leaves the global catalogue as it was for the
        // other tests.
        db::Procedure p = *db::Catalogue::global().find(n);
        if (n == "List_FacturacionPeriodoCabeza")
            p.body = [&, original = p.body](db::ProcedureCall& c) {
                habilitado = f.SCMDAceptar.enabled();
                puntero = host_.screenPointer();
                original(c);
            };
        catalogo.add(std::move(p));
    }
    s().Catalogo = &catalogo;
    // Plants a parameter left by another listing. The print has to empty the list before its own
    // report, or that value would reach a template that takes none.
    reports::AgregarParametroReporte(reportes_->GLO_ParametrosReporte, 1, "1", Value("de otro listado"));
    host_.expectMessage("No hay datos para listar", MsgResult::OK);
    f.clickControl(f.SCMDAceptar);
    // An ASSERT because the next line dereferences the optional.
    ASSERT_TRUE(habilitado.has_value()) << "the listing ran";
    EXPECT_FALSE(*habilitado);
    EXPECT_EQ(puntero, ui::MousePointer::Hourglass);
    EXPECT_TRUE(reportes_->GLO_ParametrosReporte.empty()) << "the listing's report takes no parameters";
    // Back to the listener, which outlives the local catalogue.
    s().Catalogo = &escucha_->catalogo;
    f.unload();

    // The article lookup puts the chosen article in the box; leaving it without a choice keeps the box.
    MFRMListadosGenerales& a = generales(23);
    std::int32_t elegido = 15;
    prueba::AperturaSustituta articulos(
        "MFRMGrillaArticuloSeleccion", [&](forms::Apertura& ap) { ap.sesion.GLO_ArticuloElegido = elegido; });
    a.clickControl(a.SCMDAyudaArticuloDesde);
    EXPECT_EQ(a.FPLIArticuloDesde.text(), "15");
    // Zero is how the lookup reports that nothing was chosen. It must not be copied into the box,
    // which keeps its 15.
    elegido = 0;
    a.clickControl(a.SCMDAyudaArticuloDesde);
    EXPECT_EQ(a.FPLIArticuloDesde.text(), "15");
}

}  // namespace
