// The VAT adjustment list headless on both engines: the menu's opening, the account and date
// filters, the amounts by currency mode and the totals, the deletion's refusals, the permission of
// every way of viewing, and the payment detail.
#include "tests/accounts/vat_adjustment/AjustesIva.h"
#include "tests/support/Aperturas.h"

#include <functional>
#include <optional>

namespace ajustesivatest {
namespace {

using accounts::IEMFRMGrillaAjustesIva;
using G = IEMFRMGrillaAjustesIva;

// The text shown when the user's level is below the one a button requires.
constexpr const char* kNoAutorizado = "Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada";

// Adds the list on top of the shared company. Its tests open the list with abrir(), load it with
// cargar() and catch the document it opens with a modal handler, since the list opens that one
// modally and the test would otherwise have no chance to look at it.
class GrillaAjustesIva : public AjustesIva {
  protected:
    void TearDown() override {
        // The list runs on the session of ana_, which the base TearDown destroys, so it has to be
        // unloaded and freed first.
        if (g_) g_->unload();
        g_.reset();
        AjustesIva::TearDown();
    }
    // The list as the menu prepares it, shown without a modal loop so that the test drives it.
    G& abrir(std::uint8_t accion = 6) {
        // Each call replaces the list, so a loop can start every case with fresh filters. A
        // reference from an earlier call is invalid afterwards.
        if (g_) g_->unload();
        g_ = std::make_unique<G>(s());
        g_->Action = accion;
        g_->primeractivacion = true;
        g_->show();
        return *g_;
    }
    // Types the account and gives the grid the focus (the reload).
    static void cargar(G& g, const std::string& uen, const std::string& cuenta) {
        g.requestFocus(g.FintUenCuenta);
        g.FintUenCuenta.setText(uen);
        g.requestFocus(g.FintCodigoCuenta);
        g.FintCodigoCuenta.setText(cuenta);
        g.requestFocus(g.FmskFechaDesde);
        g.requestFocus(g.Ssprtabla);
    }
    // The debit, credit and balance of one row, rows counted from 1. An empty cell reads as "0",
    // so an expected "0" does not tell a blank from a zero.
    static std::vector<std::string> importes(const G& g, int fila) {
        std::vector<std::string> v;
        for (int c : {G::ColDebe, G::ColHaber, G::ColSaldo})
            v.push_back(db::Currency::parse(g.Ssprtabla.value(fila, c)).value_or(db::Currency{}).toString());
        return v;
    }
    // Normalises the text of a box through Currency, so that the expected totals can be written
    // without regard to its decimals.
    static std::string numero(const ui::DecimalBox& b) {
        return db::Currency::parse(b.value()).value_or(db::Currency{}).toString();
    }
    // What the kept document was opened with: its mode and key, each time.
    std::vector<std::string>& documentosAbiertos() {
        host().onModal("IEMFRMAjustesIva", [this](ui::Form& form) {
            auto& f = dynamic_cast<accounts::IEMFRMAjustesIva&>(form);
            abiertos_.push_back(std::to_string(f.Action) + " " + std::to_string(f.GI_Cla_CAR_SUCURSAL) + "/" +
                                std::to_string(f.GL_Cla_CAR_COMPROBA));
            // Ends the modal loop so that the click that opened the document can return to the
            // test.
            f.clickControl(f.ScmdSalir);
        });
        return abiertos_;
    }
    // A dollar invoice of account 20 (20 at 100) and two paid peso invoices of account 10.
    void variasMonedas() {
        guardar(Ajuste{});  // account 10, credit note of 210 on 15/06/2021
        Ajuste dolar;
        dolar.sucursal = 1;
        dolar.id = 20;
        dolar.cuenta = 20;
        dolar.clase = 40;
        dolar.numero = 80;
        dolar.emision = dia(10, 8, 2021);
        dolar.moneda = 2;
        // 20 dollars at 100 are 2000 pesos; guardar() stores the three figures as given.
        dolar.cambio = "100";
        dolar.importe = "20";
        dolar.local = "2000";
        guardar(dolar);
        Ajuste cancelado;
        cancelado.id = 30;
        cancelado.clase = 42;
        cancelado.numero = 90;
        cancelado.emision = dia(1, 9, 2021);
        cancelado.importe = cancelado.local = cancelado.pagado = "50";
        // The flag and the full payment both mark this one as settled.
        cancelado.cancelada = 1;
        guardar(cancelado);
        Ajuste pagado = cancelado;
        pagado.id = 31;
        pagado.numero = 91;
        pagado.emision = dia(2, 9, 2021);
        // Paid in full, 50 of 50, but not flagged. A filter that looked at the flag alone would
        // still list it as open.
        pagado.cancelada = 0;
        guardar(pagado);
    }

    std::unique_ptr<G> g_;
    std::vector<std::string> abiertos_;
};

ORV_ON_BOTH_ENGINES(GrillaAjustesIva);

TEST_P(GrillaAjustesIva, TheMenuOpensTheListForMaintenanceWithTheDocumentLoaded) {
    bool mostrada = false;
    // The handler runs inside AbrirFormulario below, so its checks are made while the list is
    // open; mostrada proves that it ran at all.
    host().onModal("IEMFRMGrillaAjustesIva", [&](ui::Form& f) {
        mostrada = true;
        auto& g = dynamic_cast<G&>(f);
        EXPECT_EQ(g.caption(), "Actualización de Ajustes de Iva");
        EXPECT_TRUE(g.SCMDAgregar.visible());
        EXPECT_TRUE(g.SCMDAgregar.enabled());
        // Both act on a row, so they stay disabled until the grid has one, whereas adding is
        // possible at once.
        for (ui::Button* b : {&g.SCMDConsultar, &g.SCMDEliminar}) {
            EXPECT_TRUE(b->visible());
            EXPECT_FALSE(b->enabled());
        }
        EXPECT_FALSE(g.ScmdListar.enabled());
        EXPECT_EQ(g.McboComprasa.text(), "Cuentas");
        EXPECT_EQ(g.McboAgrupacion.text().rfind("Todas", 0), 0u);
        EXPECT_TRUE(g.SchkNoCancelados.value());
        EXPECT_FALSE(g.SchkPorFechaVencimiento.value());
        EXPECT_TRUE(g.SOPTPesos.value());
        EXPECT_TRUE(g.SchkCambioOriginal.value());
        // The rate box opens for typing when the original rate is given up.
        EXPECT_FALSE(g.FdblCambio.enabled());
        EXPECT_EQ(g.activeControl(), &g.FintUenCompras);
        // The list keeps one document, already loaded but hidden, and shows it again for each use.
        ASSERT_NE(g.Ajuste(), nullptr);
        EXPECT_TRUE(g.Ajuste()->isLoaded());
        EXPECT_FALSE(g.Ajuste()->isVisible());
        g.clickControl(g.ScmdSalir);
        // Leaving the list drops its document, so the pointer must not be kept beyond that.
        EXPECT_EQ(g.Ajuste(), nullptr);
    });
    forms::Apertura a{s(), "IEMFRMGrillaAjustesIva"};
    // Opened by name, the form gets its mode through named properties; they take the place of the
    // assignments that abrir() makes.
    a.propiedades = {{"Action", Value(std::int16_t{6})}, {"primeractivacion", Value(true)}};
    EXPECT_TRUE(forms::EstaRegistrado("IEMFRMAjustesIva"));
    EXPECT_TRUE(forms::AbrirFormulario(a));
    EXPECT_TRUE(mostrada);
}

TEST_P(GrillaAjustesIva, AnEmptyListShowsZeroTotalsDisablesItsButtonsAndMovesTheFocus) {
    guardar(Ajuste{});  // account 10 only
    struct Caso {
        std::uint8_t accion;
        const char* caption;
        bool agregar, eliminar;
        const char* foco;
    };
    for (const Caso& c : {Caso{6, "Actualización de Ajustes de Iva", true, true, "SCMDAgregar"},
                          Caso{4, "Consulta de Ajustes de Iva", false, false, "ScmdSalir"}}) {
        SCOPED_TRACE(c.caption);
        G& g = abrir(c.accion);
        EXPECT_EQ(g.caption(), c.caption);
        EXPECT_EQ(g.SCMDAgregar.visible(), c.agregar);
        EXPECT_EQ(g.SCMDEliminar.visible(), c.eliminar);
        // Account 20 exists but has no adjustment, so the list is empty without the account itself
        // being refused.
        cargar(g, "1", "20");
        EXPECT_EQ(g.Ssprtabla.maxRows(), 0);
        for (const ui::DecimalBox* b : {&g.FdblSaldoAnterior, &g.FdblDebe, &g.FdblHaber, &g.FdblSaldo})
            EXPECT_EQ(numero(*b), "0") << b->name();
        // A balance of zero takes the colour of a positive one.
        EXPECT_EQ(g.FdblSaldo.backColor(), G::kSaldoPositivo);
        // Buttons hidden by the mode are passed over; in mode 4 that is SCMDEliminar.
        for (const ui::Button* b : {&g.SCMDConsultar, &g.SCMDEliminar, &g.ScmdListar})
            if (b->visible()) {
                EXPECT_FALSE(b->enabled()) << b->name();
            }
        ASSERT_NE(g.activeControl(), nullptr);
        // An empty grid does not hold the focus: it goes to adding where the mode allows it, and
        // to leaving otherwise.
        EXPECT_EQ(g.activeControl()->name(), c.foco);
        // The account with its adjustment: the buttons come back.
        cargar(g, "1", "10");
        EXPECT_EQ(g.Ssprtabla.maxRows(), 1);
        EXPECT_TRUE(g.SCMDConsultar.enabled());
        EXPECT_TRUE(g.ScmdListar.enabled());
    }
    EXPECT_TRUE(host().messages().empty());
}

// "Agregar" on a list filtered on an account starts the new adjustment on that account, checked and
// named as if typed (written "1" and "10", as every window shows them); on a list of every account
// (0) the new one starts on none.
TEST_P(GrillaAjustesIva, ANewAdjustmentStartsOnTheAccountTheListShows) {
    guardar(Ajuste{});  // account 10
    struct Caso {
        const char *uen, *cuenta;
        const char *propuestaUen, *propuesta, *nombre;
    };
    // Account 1/10 is proposed with its name; the 0/0 of a list of all accounts is a filter and
    // not an account, so the boxes stay blank rather than showing 0.
    for (const Caso& c : {Caso{"1", "10", "1", "10", "Cuenta 10"}, Caso{"0", "0", "", "", ""}}) {
        SCOPED_TRACE(c.cuenta);
        G& g = abrir();
        cargar(g, c.uen, c.cuenta);
        std::string uen, cuenta, nombre;
        // The fields are copied while the document is open, because leaving clears it for its next
        // use. The handler refers to this pass's strings, so it is installed anew for each case.
        host().onModal("IEMFRMAjustesIva", [&](ui::Form& form) {
            auto& f = dynamic_cast<accounts::IEMFRMAjustesIva&>(form);
            uen = f.FintUenCuenta.text();
            cuenta = f.FintCodigoCuenta.text();
            nombre = f.FtxtNombreCuenta.text();
            f.clickControl(f.ScmdSalir);
        });
        g.clickControl(g.SCMDAgregar);
        EXPECT_EQ(uen, c.propuestaUen);
        EXPECT_EQ(cuenta, c.propuesta);
        EXPECT_EQ(nombre, c.nombre);
    }
    EXPECT_TRUE(host().messages().empty());
}

TEST_P(GrillaAjustesIva, AnEmptyAccountLoadsNothingAndZeroMeansEveryAccount) {
    variasMonedas();
    G& g = abrir();
    // Nothing typed yet. The null result set shows that no query was made, which an empty grid
    // alone would not tell from a query without rows.
    g.requestFocus(g.Ssprtabla);
    EXPECT_EQ(g.PR_Det_CtaCte(), nullptr);
    EXPECT_TRUE(host().messages().empty());
    // A UEN of 0 puts 0 in the account too, names nobody and offers every grouping.
    g.requestFocus(g.FintUenCuenta);
    // A leftover name, put there so that the test can see it being cleared.
    g.FtxtNombreCuenta.setText("algo");
    g.FintUenCuenta.setText("0");
    g.requestFocus(g.FmskFechaDesde);
    EXPECT_EQ(g.FintCodigoCuenta.text(), "0");
    EXPECT_TRUE(g.FtxtNombreCuenta.text().empty());
    // The "Todas" entry and the one stored grouping, 7.
    EXPECT_EQ(g.McboAgrupacion.listCount(), 2);
    // No window opens, so 0 is not taken for an unknown account to search for.
    EXPECT_EQ(host().modalLog(), std::vector<std::string>{});
    g.requestFocus(g.Ssprtabla);
    // Four rows are stored; the two paid ones are held back by the default filter on open
    // movements.
    EXPECT_EQ(g.Ssprtabla.maxRows(), 2);
    // And the other way round: an account code of 0.
    g.requestFocus(g.FintUenCuenta);
    g.FintUenCuenta.setText("1");
    g.requestFocus(g.FintCodigoCuenta);
    g.FintCodigoCuenta.setText("0");
    g.requestFocus(g.FmskFechaDesde);
    // The 0 in the account overrides the 1 just typed as UEN, so the two boxes agree again.
    EXPECT_EQ(g.FintUenCuenta.text(), "0");
    g.requestFocus(g.Ssprtabla);
    EXPECT_EQ(g.Ssprtabla.maxRows(), 2);
    EXPECT_EQ(g.Ssprtabla.text(1, G::ColBeneficiario), "Cuenta 10");
    EXPECT_EQ(g.Ssprtabla.text(1, G::ColTipo), "CT-AJIVA");
    // Letter, point of sale and number, joined with hyphens.
    EXPECT_EQ(g.Ssprtabla.text(1, G::ColComprobante), "A-3-77");
    EXPECT_EQ(g.Ssprtabla.text(1, G::ColUen), "2");
    EXPECT_EQ(g.Ssprtabla.text(1, G::ColFecha), "15/06/2021");
    EXPECT_TRUE(host().messages().empty());
}

TEST_P(GrillaAjustesIva, AToDateBeforeTheFromDateIsRefused) {
    guardar(Ajuste{});
    G& g = abrir();
    cargar(g, "1", "10");
    ASSERT_EQ(g.Ssprtabla.maxRows(), 1);
    g.requestFocus(g.FmskFechaDesde);
    // Masked boxes take the bare digits, ddmmyyyy: 10 June 2021.
    g.FmskFechaDesde.setText("10062021");
    g.requestFocus(g.FmskFechaHasta);
    g.FmskFechaHasta.setText("01062021");
    // The check comes when the to-date loses the focus, so the message is announced before the
    // focus moves.
    host().expectMessage("Fecha Inválida", ui::MsgResult::OK, "Mensaje de Validacion");
    g.requestFocus(g.SchkNoCancelados);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    // A refused date leaves the form not active, and a good one below makes it active again.
    EXPECT_FALSE(g.Activa());
    // A to-date on or after it is taken, and the range filters the list.
    g.FmskFechaHasta.setText("30062021");
    g.requestFocus(g.SchkNoCancelados);
    EXPECT_TRUE(g.Activa());
    g.requestFocus(g.Ssprtabla);
    EXPECT_EQ(g.Ssprtabla.maxRows(), 1);
    g.requestFocus(g.FmskFechaHasta);
    // Still after the from-date of 10 June, so it is accepted, but one day before the adjustment
    // of 15 June, which drops out.
    g.FmskFechaHasta.setText("14062021");
    g.requestFocus(g.Ssprtabla);
    EXPECT_EQ(g.Ssprtabla.maxRows(), 0);
}

TEST_P(GrillaAjustesIva, AmountsFollowTheCurrencyModeAndOpenOnesHideThePaid) {
    variasMonedas();
    struct Caso {
        const char* modo;
        std::function<void(G&)> elegir;
        // One entry for each expected row: debit, credit and balance, with the balance as debit
        // less credit.
        std::vector<std::vector<std::string>> filas;
    };
    // Turns a function that picks an option button into a step that focuses it, sets it and moves
    // on. The pointer is captured by value because the returned step outlives this call.
    auto opcion = [](ui::OptionButton& (*o)(G&)) {
        return [o](G& g) {
            g.requestFocus(o(g));
            o(g).setValue(true);
            g.requestFocus(g.SchkNoCancelados);
        };
    };
    // The stored rate gives 20 x 100 = 2000 and the typed one 20 x 110 = 2200; the peso row is 210
    // in both. The dollar mode lists the invoice at its own 20, and the peso mode leaves it out.
    // The option lambdas state a reference as return type, since deduction would try to copy the
    // button.
    const Caso casos[] = {
        {"$ al cambio original", [](G&) {}, {{"0", "210", "-210"}, {"2000", "0", "2000"}}},
        {"$ al cambio tipeado",
         [](G& g) {
             // Unticking the original rate comes first, because the rate box is disabled while it
             // is ticked.
             g.clickControl(g.SchkCambioOriginal);
             g.requestFocus(g.FdblCambio);
             g.FdblCambio.setValue("110");
             g.requestFocus(g.SchkNoCancelados);
         },
         {{"0", "210", "-210"}, {"2200", "0", "2200"}}},
        {"Sólo U$S", opcion([](G& g) -> ui::OptionButton& { return g.SOPTDolares; }), {{"20", "0", "20"}}},
        {"Sólo $", opcion([](G& g) -> ui::OptionButton& { return g.SOPTSoloPesos; }), {{"0", "210", "-210"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        G& g = abrir();
        // The currency mode is chosen before the load, since the amounts are worked out when the
        // grid is filled.
        c.elegir(g);
        cargar(g, "0", "0");
        // Stops here on a wrong count, as the loop below indexes c.filas by the rows of the grid.
        ASSERT_EQ(g.Ssprtabla.maxRows(), static_cast<int>(c.filas.size()));
        for (int f = 1; f <= g.Ssprtabla.maxRows(); ++f)
            EXPECT_EQ(importes(g, f), c.filas[static_cast<std::size_t>(f - 1)]) << "row " << f;
    }
    // The totals of "$" at the stored rate; without "Movimientos No Cancelados" the cancelled and
    // the fully paid come back.
    G& g = abrir();
    cargar(g, "0", "0");
    // The 2000 of the dollar invoice and the 210 of the credit note: 2000 - 210 = 1790.
    EXPECT_EQ(numero(g.FdblDebe), "2000");
    EXPECT_EQ(numero(g.FdblHaber), "210");
    EXPECT_EQ(numero(g.FdblSaldo), "1790");
    EXPECT_EQ(numero(g.FdblSaldoAnterior), "0");
    g.SchkNoCancelados.setValue(false);
    // The focus has to leave the grid's side and come back for the new filter to take effect.
    g.requestFocus(g.FmskFechaDesde);
    g.requestFocus(g.Ssprtabla);
    ASSERT_EQ(g.Ssprtabla.maxRows(), 4);
    // Row 3 is the cancelled invoice. Its payment shows as a credit beside its own debit, 50 - 50
    // = 0.
    EXPECT_EQ(importes(g, 3), (std::vector<std::string>{"50", "50", "0"}));
    EXPECT_EQ(g.Ssprtabla.value(3, G::ColCancelada), "1");
}

TEST_P(GrillaAjustesIva, EliminarOffersToViewWhatMayNotBeDeleted) {
    struct Caso {
        // abre holds the openings expected, in the form that documentosAbiertos() records; it is
        // empty when the user declines.
        const char* nombre;
        std::string pagado, periodo;
        std::string mensaje;  // "" none
        ui::MsgResult respuesta;
        std::vector<std::string> abre;
    };
    const std::string kPagos = "Movimiento con Pagos Aplicados";
    const std::string kCerrado = "Movimiento perteneciente a Subdiario de Iva Cerrado";
    // The closed month is 202105, so 202106 is open while 202105 and 202101 are closed. With both
    // obstacles the payments are reported and the closed month is not, so the user answers one
    // question. OK opens the document in mode 4, not 3, and Cancel opens nothing.
    const Caso casos[] = {
        {"eliminable", "0", "202106", "", ui::MsgResult::OK, {"3 2/1534"}},
        {"con pagos", "10", "202106", kPagos, ui::MsgResult::OK, {"4 2/1534"}},
        {"con pagos, cancelar", "10", "202106", kPagos, ui::MsgResult::Cancel, {}},
        {"iva cerrado", "0", "202105", kCerrado, ui::MsgResult::OK, {"4 2/1534"}},
        {"ambos", "10", "202101", kPagos, ui::MsgResult::OK, {"4 2/1534"}},
    };
    std::vector<std::string>& abiertos = documentosAbiertos();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share one database and one key, so the previous adjustment is removed before
        // the next is stored.
        admin->execute("DELETE FROM IETERCEROSCOM");
        admin->execute("DELETE FROM IECTASCTES");
        Ajuste a;
        a.pagado = c.pagado;
        a.periodo = c.periodo;
        guardar(a);
        abiertos.clear();
        G& g = abrir();
        cargar(g, "1", "10");
        ASSERT_EQ(g.Ssprtabla.maxRows(), 1);
        // The first case announces no message, because its deletion goes straight to the document
        // in mode 3.
        if (!c.mensaje.empty())
            host().expectMessage(ui::MsgIcon::None, c.mensaje + "\r\n\r\n¿ Desea Consultarlo ?", c.respuesta,
                                 "No es posible Eliminar el Comprobante");
        g.clickControl(g.SCMDEliminar);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_EQ(abiertos, c.abre);
        // The focus returns to the grid whether a document was opened or the offer was declined.
        EXPECT_EQ(g.activeControl(), &g.Ssprtabla);
        // The deletable case did lock its adjustment in mode 3, and leaving the document released
        // it.
        EXPECT_EQ(bloqueos(), 0);
    }
}

TEST_P(GrillaAjustesIva, EveryWayOfViewingAsksThePermission) {
    guardar(Ajuste{});
    std::vector<std::string>& abiertos = documentosAbiertos();
    // The button, the double click and the Enter key are separate handlers, so each is run against
    // the same permission.
    const std::vector<std::pair<const char*, std::function<void(G&)>>> maneras = {
        {"Consultar", [](G& g) { g.clickControl(g.SCMDConsultar); }},
        {"doble clic", [](G& g) { g.Ssprtabla.onCellDblClick(1, 1); }},
        {"Enter",
         [](G& g) {
             int tecla = ui::keys::Return;
             g.Ssprtabla.onKeyDown(tecla, 0);
         }},
    };
    for (const auto& [nombre, abrirFila] : maneras) {
        SCOPED_TRACE(nombre);
        // Removes the rule that the previous way stored. Without a rule the opening is allowed,
        // even though the user's level stays at 5 from the first pass on.
        admin->execute("DELETE FROM SEG_TRANSACCIONES");
        abiertos.clear();
        G& g = abrir();
        cargar(g, "1", "10");
        abrirFila(g);
        EXPECT_EQ(abiertos, std::vector<std::string>{"4 2/1534"});
        // A user below the button's level opens nothing, whichever way he asks.
        admin->execute("DELETE FROM SEG_TRANSACCIONES");
        // The rule names the button SCMDConsultar, and the double click and the Enter key are held
        // to it too. It asks for level 6 to enable the button, so level 5 is refused.
        admin->execute(
            "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
            "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) "
            "VALUES "
            "('Orvanel', 'IEMFRMGrillaAjustesIva', 'SCMDConsultar', 0, 'x', 1, 6, 2)");
        s().GLO_NivelUsuario = 5;
        host().expectMessage(kNoAutorizado, ui::MsgResult::OK, "Advertencia");
        abrirFila(g);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        // Still the one opening from before the rule was stored.
        EXPECT_EQ(abiertos.size(), 1u);
    }
}

TEST_P(GrillaAjustesIva, ThePaymentDetailGetsTheInstalmentInTheListsCurrency) {
    variasMonedas();
    std::optional<forms::Apertura> detalle;
    // Takes the place of the payment dialog under its name, so the test sees the properties it
    // would be opened with. They are copied, since the opening ends before the checks below.
    prueba::AperturaSustituta dialogo("IEMFRMDetallePagosAplicados",
                                      [&](forms::Apertura& a) { detalle.emplace(a); });
    G& g = abrir();
    // Account 20 has the dollar invoice alone, so the first row is the one the button acts on.
    cargar(g, "1", "20");
    ASSERT_EQ(g.Ssprtabla.maxRows(), 1);
    g.clickControl(g.ScmdDetallePagos);
    ASSERT_TRUE(detalle);
    EXPECT_EQ(detalle->llamador, &g);
    EXPECT_EQ(detalle->propiedad("FI_CodigoMae").toInt32(), 20);
    EXPECT_EQ(detalle->propiedad("FI_FechaCbante").toText(), "10/08/2021");
    // The 20 dollars at the stored rate of 100. The list is in pesos at the original rate, and the
    // dialog is given the amount in that same currency, not the 20 of the document.
    EXPECT_EQ(detalle->propiedad("FI_TotalCuota").toCurrency(), *db::Currency::parse("2000"));
    EXPECT_EQ(detalle->propiedad("FI_EnMoneda").toInt32(), 1);
    EXPECT_TRUE(detalle->propiedad("FI_ACambioOriginal").toBool());
    EXPECT_EQ(g.activeControl(), &g.Ssprtabla);
}

}  // namespace
}  // namespace ajustesivatest
