// The exchange-rate table on the test host: its filters and loads, sorting, the entry windows it
// opens and how it reloads after them, the listing, and the "Cot." button that opens it.
#include "Cambios.h"
#include "lookups/exchange_rates/IEMFRMCambiosMonedas.h"
#include "lookups/exchange_rates/IEMFRMCambiosMonedasFechas.h"
#include "lookups/exchange_rates/IEMFRMGrillaCambiosMonedas.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "treasury/library/GrillaCambiosMonedas.h"

namespace cambiostest {
namespace {

using lookups::IEMFRMCambiosMonedas;
using lookups::IEMFRMGrillaCambiosMonedas;
using ui::MsgIcon;
using ui::MsgResult;

// The fixture seeds four rates, two currencies over three days, inserted neither in date nor in
// currency order, so an ordered list in a test comes from the grid and not from the insertion.
// Tests open the window through abrir, drive it with simulated clicks and keys, and compare what
// filas reads back from the grid. Modal windows run inside the click or key that opens them, so
// their handlers and expected messages are registered beforehand.
class GrillaCambios : public Cambios {
  protected:
    void SetUp() override {
        Cambios::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the inserts below would still run.
        if (IsSkipped()) return;
        cambio("01/03/2024", 2, "830", "810");
        cambio("28/02/2024", 3, "900", "880");
        cambio("28/02/2024", 2, "820.5", "800");
        // This rate has no buying value: the grid shows it as an empty cell, and the entry window
        // receives it as zero.
        cambio("29/02/2024", 2, "825", "");
    }
    // The parameters are plain fields that must be set before show(), which opens the window with
    // them. Action 4 is consultation and 6 is maintenance; an empty date or currency 0 means no
    // filter. With any filter given the grid loads at once, otherwise it waits for the focus.
    void abrir(IEMFRMGrillaCambiosMonedas& t, std::uint8_t accion, const std::string& desde = "",
               const std::string& hasta = "", std::int16_t moneda = 0) {
        t.Action = accion;
        t.primeractivacion = true;
        t.ParFechaDesde = desde;
        t.ParFechaHasta = hasta;
        t.parmoneda = moneda;
        t.show();
    }
    // The listed rows as "day currency name rate buying", as the grid shows them.
    static std::vector<std::string> filas(const IEMFRMGrillaCambiosMonedas& t) {
        std::vector<std::string> out;
        // Data rows count from 1; row 0 is the header, which the sorting test double-clicks.
        for (int r = 1; r <= t.FSPRGrillaCambios.maxRows(); ++r) {
            std::string fila;
            for (int c = 1; c <= 5; ++c) fila += (c > 1 ? "|" : "") + t.FSPRGrillaCambios.text(r, c);
            out.push_back(fila);
        }
        return out;
    }
    static bool habilitado(const ui::Button& b) { return b.visible() && b.enabled(); }
    // Denies user ANA one control of one form, both matched by name. The tests that insert this
    // row then expect "NO AUTORIZADO" when that button is used.
    void restriccion(const std::string& formulario, const std::string& objeto) {
        prueba::fila(*admin, "SEG_USUARIOSRESTRICCIONES",
                     {{"SUC_UENUSUARIO", db::Value(std::int16_t{1})},
                      {"SUC_USUARIO", db::Value("ANA")},
                      {"SUC_TIPOENTIDAD", db::Value("7")},
                      {"SUC_CAMPO1ENTIDAD", db::Value("Cereales")},
                      {"SUC_CAMPO2ENTIDAD", db::Value(formulario)},
                      {"SUC_CAMPO3ENTIDAD", db::Value(objeto)},
                      {"SUC_CAMPO4ENTIDAD", db::Value("0")},
                      {"SUC_OPERACION", db::Value("T")},
                      {"SUC_INCLUYEEXCLUYE", db::Value("E")}});
    }
};
ORV_ON_BOTH_ENGINES(GrillaCambios);

// A std::string rather than a char pointer, so that the expected rows can be built with + between
// literals.
const std::string kDolar = "Dólar estadounidense";

TEST_P(GrillaCambios, WithoutFiltersTheFocusWaitsInTheFromDateThenEveryRateIsListedOldestFirst) {
    IEMFRMGrillaCambiosMonedas t(s());
    abrir(t, 6);
    EXPECT_EQ(t.caption(), "Actualización de Cambios de Monedas");
    EXPECT_EQ(t.activeControl(), &t.FMSKFechaDesde);
    // No recordset exists until the first load, which is why the four buttons checked below that
    // need rows are still disabled.
    EXPECT_FALSE(t.GR_Det_Cambios);
    EXPECT_EQ(t.FSPRGrillaCambios.maxRows(), 0);
    EXPECT_TRUE(habilitado(t.SCMDAgregar));
    EXPECT_TRUE(habilitado(t.ScmdCambiosentreFechas));
    for (ui::Button* b : {&t.SCMDConsultar, &t.SCMDActualizar, &t.SCMDEliminar, &t.ScmdListar}) {
        EXPECT_TRUE(b->visible()) << b->name();
        EXPECT_FALSE(b->enabled()) << b->name();
    }
    // Moving the focus to the grid is what triggers the load.
    t.clickControl(t.FSPRGrillaCambios);
    // The order is by real date, then currency: 01/03 comes last although its text sorts first,
    // and on 28/02 currency 2 precedes 3 although it was inserted later.
    EXPECT_EQ(filas(t),
              (std::vector<std::string>{
                  "28/02/2024|2|" + kDolar + "|820.50|800.00", "28/02/2024|3|Euro|900.00|880.00",
                  "29/02/2024|2|" + kDolar + "|825.00|", "01/03/2024|2|" + kDolar + "|830.00|810.00"}));
    for (ui::Button* b : {&t.SCMDConsultar, &t.SCMDActualizar, &t.SCMDEliminar, &t.ScmdListar})
        EXPECT_TRUE(habilitado(*b)) << b->name();
}

// The document windows open it with their date and the dollar: that day's rate only, at once; the
// buttons that act on a row are enabled only when one is listed.
TEST_P(GrillaCambios, OpenedForADayAndTheDollarListsThatDayOnly) {
    // The first day also has a euro rate, so its single expected row proves the currency filter as
    // well as the date; the second day has no rate and must give an empty grid.
    struct Caso {
        const char* dia;
        std::vector<std::string> filas;
    } casos[] = {{"28/02/2024", {"28/02/2024|2|" + kDolar + "|820.50|800.00"}}, {"02/03/2024", {}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dia);
        IEMFRMGrillaCambiosMonedas t(s());
        abrir(t, 4, c.dia, c.dia, 2);
        EXPECT_EQ(t.caption(), "Consulta de Cambios de Monedas");
        EXPECT_EQ(t.activeControl(), &t.FSPRGrillaCambios);
        // The position in the combo is not the currency code, so the expected index is looked up
        // by the code stored with the item.
        EXPECT_EQ(t.McboMoneda.listIndex(), t.McboMoneda.findItemData(2));
        EXPECT_EQ(filas(t), c.filas);
        EXPECT_EQ(habilitado(t.SCMDConsultar), !c.filas.empty());
        EXPECT_EQ(habilitado(t.ScmdListar), !c.filas.empty());
        for (ui::Button* b : {&t.SCMDAgregar, &t.SCMDActualizar, &t.SCMDEliminar, &t.ScmdCambiosentreFechas})
            EXPECT_FALSE(b->visible()) << b->name();
        EXPECT_TRUE(t.SCMDSalir.visible());
    }
}

TEST_P(GrillaCambios, AFromDateAfterTheToDateIsInvalidAndTheGridWaitsForTheFix) {
    IEMFRMGrillaCambiosMonedas t(s());
    abrir(t, 4);
    t.FMSKFechaDesde.setText("01/03/2024");
    t.pressKey(ui::keys::Tab);
    t.FMSKFechaHasta.setText("28/02/2024");
    // The message appears while Tab is being processed, so it has to be announced before the key
    // is pressed.
    host_.expectMessage(MsgIcon::Exclamation, "Fecha Invalida", MsgResult::OK, kValidacion);
    t.pressKey(ui::keys::Tab);
    EXPECT_EQ(t.activeControl(), &t.FMSKFechaHasta);
    // The grid does not load while the field is wrong, also when asked directly.
    t.FSPRGrillaCambios.onGotFocus();
    EXPECT_FALSE(t.GR_Det_Cambios);
    t.FMSKFechaHasta.setText("31/03/2024");
    // Leaving the corrected field validates it again and then loads. From 01/03 to 31/03 only one
    // of the four seeded rates qualifies.
    t.clickControl(t.FSPRGrillaCambios);
    EXPECT_EQ(filas(t), std::vector<std::string>{"01/03/2024|2|" + kDolar + "|830.00|810.00"});
}

TEST_P(GrillaCambios, TheMonedaHeaderSortsByCurrencyAndTheOtherHeadersDoNothing) {
    IEMFRMGrillaCambiosMonedas t(s());
    // A from date alone is enough to load at once; all four rates are on or after it.
    abrir(t, 4, "28/02/2024");
    const std::vector<std::string> porFecha = filas(t);
    ASSERT_EQ(porFecha.size(), 4u);
    for (int columna : {3, 4, 5}) {
        t.FSPRGrillaCambios.userDblClickCell(0, columna);
        EXPECT_EQ(filas(t), porFecha) << columna;
    }
    t.FSPRGrillaCambios.userDblClickCell(0, 2);
    std::vector<std::string> monedas;
    // Twelve characters hold the ten of the date, the separator and a one-digit currency:
    // "28/02/2024|2".
    for (const std::string& f : filas(t)) monedas.push_back(f.substr(0, 12));
    // Within each currency the date order remains, so the euro rate of 28/02 moves from second
    // place to last.
    EXPECT_EQ(monedas,
              (std::vector<std::string>{"28/02/2024|2", "29/02/2024|2", "01/03/2024|2", "28/02/2024|3"}));
    EXPECT_EQ(t.FSPRGrillaCambios.activeRow(), 1);
}

// Enter on a row runs Modificar in maintenance mode: the entry window gets the row, the lock is
// held while it is open, and the reload shows the change with the cursor on that row.
TEST_P(GrillaCambios, ARowOpensItsRateAndTheReloadSelectsItAgain) {
    IEMFRMGrillaCambiosMonedas t(s());
    abrir(t, 6, "", "", 2);
    // With the dollar filter the rows are 28/02, 29/02 and 01/03, so row 2 is the rate of 29/02
    // that has no buying value.
    t.FSPRGrillaCambios.userClickCell(2, 1);
    host_.onModal("IEMFRMCambiosMonedas", [&](ui::Form& f) {
        auto& v = dynamic_cast<IEMFRMCambiosMonedas&>(f);
        EXPECT_EQ(v.Action, 2);
        EXPECT_EQ(v.TABLA, &t);
        EXPECT_EQ(v.GS_Cla_RAE_FECHA, "29/02/2024");
        EXPECT_EQ(v.GS_Cla_RAE_MONEDA, "2");
        EXPECT_EQ(v.parcambio.toFixed(), "825.0000");
        EXPECT_EQ(v.parcambiocompra, db::Currency{});
        // The lock key is the date followed by the currency padded to two digits: 29/02/2024 and 2
        // give "29/02/202402". The count is taken inside the handler because the lock is gone once
        // the window has closed.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_CLAVE = '29/02/202402'"), 1);
        v.FdblCambio.setText("826");
        v.FdblCambioCompra.setText("806");
        v.clickControl(v.ScmdAceptar);
    });
    t.pressKey(ui::keys::Return);
    EXPECT_EQ(host_.modalLog(), std::vector<std::string>{"IEMFRMCambiosMonedas"});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
    EXPECT_EQ(filas(t)[1], "29/02/2024|2|" + kDolar + "|826.00|806.00");
    EXPECT_EQ(t.FSPRGrillaCambios.activeRow(), 2);
    // The recordset must stand on the same record as the grid's cursor, both counted from 1; the
    // grid row alone would not show that they agree.
    EXPECT_EQ(t.GR_Det_Cambios->AbsolutePosition(), 2);
}

TEST_P(GrillaCambios, InConsultationARowOnlyShowsItsRateAndAnEmptyGridOpensNothing) {
    {
        IEMFRMGrillaCambiosMonedas t(s());
        abrir(t, 4, "02/03/2024", "02/03/2024", 2);
        t.pressKey(ui::keys::Return);
        // The grid has no row 1 here; both ways of opening a row must cope with that.
        t.FSPRGrillaCambios.userDblClickCell(1, 1);
        t.clickControl(t.SCMDSalir);
        EXPECT_FALSE(t.isVisible());
        // Leaving the window also releases its recordset.
        EXPECT_FALSE(t.GR_Det_Cambios);
    }
    EXPECT_TRUE(host_.modalLog().empty());
    IEMFRMGrillaCambiosMonedas t(s());
    abrir(t, 4, "28/02/2024", "28/02/2024", 3);
    host_.onModal("IEMFRMCambiosMonedas", [&](ui::Form& f) {
        auto& v = dynamic_cast<IEMFRMCambiosMonedas&>(f);
        EXPECT_EQ(v.Action, 4);
        EXPECT_EQ(v.GS_Cla_RAE_MONEDA, "3");
        v.clickControl(v.ScmdCancelar);
    });
    t.FSPRGrillaCambios.userDblClickCell(1, 1);
    EXPECT_EQ(host_.modalLog(), std::vector<std::string>{"IEMFRMCambiosMonedas"});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

// Agregar proposes the filter's currency; the reload keeps the filters, so a rate saved outside
// them is not listed, and one saved inside them is the row selected.
TEST_P(GrillaCambios, AfterAgregarTheReloadKeepsTheFilterAndSelectsTheNewRate) {
    struct Caso {
        const char* dia;
        // The filter ends on 01/03/2024, so 05/03 falls outside it and 27/02 inside, there being
        // no from date.
        bool listado;
    } casos[] = {{"05/03/2024", false}, {"27/02/2024", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dia);
        IEMFRMGrillaCambiosMonedas t(s());
        abrir(t, 6, "", "01/03/2024", 2);
        // Three rows in both rounds: the rate of 05/03 saved by the first round stays in the table
        // but outside the filter of the second.
        const std::vector<std::string> antes = filas(t);
        host_.onModal("IEMFRMCambiosMonedas", [&](ui::Form& f) {
            auto& v = dynamic_cast<IEMFRMCambiosMonedas&>(f);
            EXPECT_EQ(v.Action, 1);
            EXPECT_EQ(v.GS_Cla_RAE_MONEDA, "2");
            v.FMSKFechaDesde.setText(c.dia);
            v.FdblCambio.setText("840");
            v.FdblCambioCompra.setText("820");
            v.clickControl(v.ScmdAceptar);
        });
        t.clickControl(t.SCMDAgregar);
        EXPECT_EQ(t.FMSKFechaHasta.text(), "01/03/2024");
        EXPECT_EQ(t.McboMoneda.listIndex(), t.McboMoneda.findItemData(2));
        const std::string nueva = std::string(c.dia) + "|2|" + kDolar + "|840.00|820.00";
        if (!c.listado) {
            EXPECT_EQ(filas(t), antes);
        } else {
            ASSERT_EQ(filas(t).size(), antes.size() + 1);
            // 27/02 is older than every seeded rate, so the new row comes first and the cursor
            // must be on row 1.
            EXPECT_EQ(filas(t)[0], nueva);
            EXPECT_EQ(t.FSPRGrillaCambios.activeRow(), 1);
        }
    }
    // Three seeded dollar rates plus one from each round: the rate that was not listed was saved
    // all the same.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECAMBIOSDIARIOS WHERE CMD_MONEDA = 2"), 5);
}

TEST_P(GrillaCambios, CambiosEntreFechasProposesTheCurrencyAndTheGridLoadsAgain) {
    IEMFRMGrillaCambiosMonedas t(s());
    abrir(t, 6, "", "", 3);
    ASSERT_EQ(filas(t).size(), 1u);
    host_.onModal("IEMFRMCambiosMonedasFechas", [&](ui::Form& f) {
        auto& v = dynamic_cast<lookups::IEMFRMCambiosMonedasFechas&>(f);
        EXPECT_EQ(v.Action, 1);
        EXPECT_EQ(v.McboMoneda.listIndex(), v.McboMoneda.findItemData(3));
        v.FMSKFechaDesde.setText("29/02/2024");
        v.FmskFechaHasta.setText("02/03/2024");
        v.FdblCambio.setText("905");
        v.FdblCambioCompra.setText("885");
        v.clickControl(v.ScmdAceptar);
    });
    t.clickControl(t.ScmdCambiosentreFechas);
    // 2024 is a leap year, so 29/02 to 02/03 covers three days; with the seeded euro rate of 28/02
    // that makes four rows.
    EXPECT_EQ(filas(t).size(), 4u);
    EXPECT_EQ(filas(t)[3], "02/03/2024|3|Euro|905.00|885.00");
}

// Listar sends the listing its three values by position: the days as "yyyymmdd" (the whole range
// without dates) and the currency (0: all); the call runs as a call, its rows reach the report.
TEST_P(GrillaCambios, ListarSendsTheFiltersToTheListing) {
    struct Caso {
        const char *desde, *hasta;
        std::int16_t moneda;
        const char* llamada;
        int filas;
    } casos[] = {
        {"", "", 0, "Exec List_CotizacionesMonedas '19000101', '99991231', '0'", 4},
        {"28/02/2024", "29/02/2024", 2, "Exec List_CotizacionesMonedas '20240228', '20240229', '2'", 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.llamada);
        IEMFRMGrillaCambiosMonedas t(s());
        abrir(t, 4, c.desde, c.hasta, c.moneda);
        // Listar is enabled only with rows loaded. The case without filters needs this click to
        // load them; the other has already loaded on opening.
        t.clickControl(t.FSPRGrillaCambios);
        bool mostrado = false;
        host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& f) {
            auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(f);
            // Set inside the handler and checked after the click, because the expectations in here
            // would pass unnoticed if the viewer never opened.
            mostrado = true;
            EXPECT_EQ(visor.TextoSQL, c.llamada);
            EXPECT_EQ(visor.caption(), "Consulta de Cambios de Monedas");
            ASSERT_TRUE(visor.GLO_RsReporte);
            EXPECT_EQ(visor.GLO_RsReporte->recordCount(), c.filas);
            EXPECT_EQ(visor.GetReportTotalPages(), 1);
            f.clickControl(visor.SCMDSalir);
        });
        t.clickControl(t.ScmdListar);
        EXPECT_TRUE(mostrado);
    }
}

TEST_P(GrillaCambios, ARefusedButtonDoesNothing) {
    // The restriction is in place before the window is created, and names the grid's own form and
    // button.
    restriccion("IEMFRMGrillaCambiosMonedas", "SCMDAgregar");
    IEMFRMGrillaCambiosMonedas t(s());
    abrir(t, 6, "", "", 2);
    host_.expectMessage("NO AUTORIZADO", MsgResult::OK);
    t.clickControl(t.SCMDAgregar);
    EXPECT_TRUE(host_.modalLog().empty());
    EXPECT_EQ(filas(t).size(), 3u);
}

// ---- the "Cot." button of the document windows

TEST_P(GrillaCambios, TheCotButtonOpensTheTableReadOnlyOnTheDollarOrRefuses) {
    // A bare form is enough to stand for the document window; its name is what the restriction
    // further down refers to.
    ui::Form documento(host_, "MFRMFacturaVarios");
    bool mostrada = false;
    host_.onModal("IEMFRMGrillaCambiosMonedas", [&](ui::Form& f) {
        auto& t = dynamic_cast<IEMFRMGrillaCambiosMonedas&>(f);
        mostrada = true;
        EXPECT_EQ(t.Action, 4);
        EXPECT_FALSE(t.SCMDAgregar.visible());
        EXPECT_EQ(filas(t), std::vector<std::string>{"29/02/2024|2|" + kDolar + "|825.00|"});
        t.clickControl(t.SCMDSalir);
    });
    EXPECT_TRUE(treasury::AbrirGrillaCambiosMonedasDelDia(s(), documento, "29/02/2024"));
    EXPECT_TRUE(mostrada);
    // An invalid document date opens it without dates.
    mostrada = false;
    host_.onModal("IEMFRMGrillaCambiosMonedas", [&](ui::Form& f) {
        auto& t = dynamic_cast<IEMFRMGrillaCambiosMonedas&>(f);
        mostrada = true;
        // 31/02/2024 is no date, so both limits are dropped but the dollar filter stays, and the
        // call still returns true.
        EXPECT_EQ(t.FMSKFechaDesde.text(), "");
        EXPECT_EQ(filas(t).size(), 3u);  // the dollar's
        t.clickControl(t.SCMDSalir);
    });
    EXPECT_TRUE(treasury::AbrirGrillaCambiosMonedasDelDia(s(), documento, "31/02/2024"));
    EXPECT_TRUE(mostrada);

    // The permission checked belongs to the document's own button, not to the grid window. It
    // takes effect although the same session has already opened the table twice.
    restriccion("MFRMFacturaVarios", "ScmdCambios");
    host_.expectMessage("NO AUTORIZADO", MsgResult::OK);
    EXPECT_FALSE(treasury::AbrirGrillaCambiosMonedasDelDia(s(), documento, "29/02/2024"));
    // Still the two earlier openings: the refused call opened nothing.
    EXPECT_EQ(host_.modalLog().size(), 2u);
}

}  // namespace
}  // namespace cambiostest
