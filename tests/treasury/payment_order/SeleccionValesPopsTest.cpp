// A new payment order's vale and request selections: the vale items loaded with the amounts the vales
// fix (within an instalment's debt), each under its IECTASCTESFL lock; the requests (POPs) checked
// against the grid and the header, loaded whole with their advance and observations, or not at all.
// On both engines.
#include "data/Bloqueos.h"
#include "tests/treasury/payment_order/Selecciones.h"

namespace {

using namespace seleccionestest;
namespace tab = treasury::payment_order::solapa;

class SeleccionValesPops : public Selecciones {
  protected:
    // A skip raised in the base SetUp only returns from that function, so IsSkipped must be asked
    // here before the options are written.
    void SetUp() override {
        Selecciones::SetUp();
        if (IsSkipped()) return;
        opcion(20, "1");
        opcion(40, "1");
    }
    // The saldo given here is what the dialog claims for the vale, apart from the items stored
    // with item(). A test makes the two disagree by passing another figure, such as 150 against
    // items of 160.03.
    static std::map<std::string, Value> vale(int numero, const char* saldo) {
        return {{"DFL_ENTRADASALIDA", Value("E")},
                {"DFL_CODIGOUENVALE", Value(std::int16_t{1})},
                {"DFL_NUMEROVALE", Value(std::int32_t{numero})},
                {"SALDOVALE", Value(pesos(saldo))}};
    }
    // A live request (state 3) of the account 1-1004 of 28/11/2024: carátula 1-`caratula`, its number,
    // amount a saldo and observations; its lines pay FC FCA A 1-`numero` instalment 1 (`neto` each).
    void pop(int caratula, int numero, const char* aSaldo, const char* detalle,
             const std::vector<std::pair<int, const char*>>& lineas, int cuentaLineas = 1004) {
        // The carátula and the external number are separate identifiers: the first goes into the
        // lock key, the second into messages and observations. The tests give them different
        // values (90 and 101), so a swap of the two would show. The 1900 CAR_FECHABAJA marks a
        // request that has not been deleted.
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{1}},
                      {"CAR_CARATULA", std::int32_t{caratula}},
                      {"CAR_CLASEMOV", std::int16_t{19}},
                      {"CAR_TIPCONCTACTE", "PO"},
                      {"CAR_NROEXTERNO", std::to_string(numero)},
                      {"CAR_IMPUTCTACTE", std::int16_t{3}},
                      {"CAR_PAGOASALDOCTACTE", pesos(aSaldo)},
                      {"CAR_DETALLE", detalle},
                      {"CAR_FECHAINGRESO", db::DateTime::date(2024, 11, 28)},
                      {"CAR_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
        // Incremented before use, so the lines are numbered 1, 2 and so on in the order of the
        // list. An empty list leaves a request with no lines, which can then carry only its amount
        // a saldo and its observations.
        std::int32_t grupo = 0;
        // cuentaLineas reaches the lines only, which lets a case store a request whose instalment
        // belongs to account 1005.
        for (const auto& [factura, neto] : lineas)
            lineaPop(1, caratula, ++grupo, factura, cuentaLineas,
                     {{"IMD_MONEDA", std::int16_t{1}},
                      {"IMD_CAMBIO", pesos("1")},
                      {"IMD_NETOMONEDA", pesos(neto)},
                      {"IMD_REFERENCIA", "Flete"}});
    }
    // The row is built from the arguments and not read from the stored request, so a case can hand
    // over a number that does not match it, as the one with number 0 does for carátula 90.
    static std::map<std::string, Value> elegida(int caratula, int numero, const char* aSaldo) {
        return {{"CAR_SUCURSAL", Value(std::int16_t{1})},
                {"CAR_CARATULA", Value(std::int32_t{caratula})},
                {"CAR_NROEXTERNO", Value(std::to_string(numero))},
                {"CAR_PAGOASALDOCTACTE", Value(pesos(aSaldo))}};
    }
    void elegirVales(IEMFRMOrdenesPago& f, std::vector<std::map<std::string, Value>> filas) {
        filas_ = std::move(filas);
        f.MNU_SELECCIONCTACTEVALES_Click();
    }
    void elegirPops(IEMFRMOrdenesPago& f, std::vector<std::map<std::string, Value>> filas) {
        filas_ = std::move(filas);
        f.MNU_SELECCIONPOPS_Click();
    }

    std::vector<std::map<std::string, Value>> filas_;
    int abiertos_ = 0;
    prueba::AperturaSustituta vales_{"IEMFRMSelCtaCteVales", [this](forms::Apertura& a) {
                                         ++abiertos_;
                                         responderFilas(a, filas_);
                                         a.resultado["FI_FechaDesde"] = Value("");
                                     }};
    prueba::AperturaSustituta pops_{"IEMFRMSelCtaCtePops", [this](forms::Apertura& a) {
                                        ++abiertos_;
                                        responderFilas(a, filas_);
                                    }};
};

ORV_ON_BOTH_ENGINES(SeleccionValesPops);

// Vales as one sequence: a monetary row refuses the menu before the dialog; a vale whose items no longer
// add up loads nothing; two vales on one instalment load within its debt plus 0.05 and a third that
// takes them 0.0501 above it is refused with the balance left; an item up to 0.05 above the debt pays the
// debt, one above that keeps its amount; each item's lock is its own.
TEST_P(SeleccionValesPops, ValeItemsLoadWithinTheirInstalmentsDebt) {
    // The debt is set so that the limit falls between two vales. 60 + 40.04 = 100.04 is 0.0401
    // above 99.9999 and passes the 0.05 margin; 0.01 more makes 100.05, which is 0.0501 above and
    // fails it.
    cuota("FCA", 300, 1, "99.9999", "0", "1", 1005);
    cuota("FCA", 301, 1, "100", "0", "1", 1005);
    cuota("FCA", 302, 1, "100", "0", "1", 1005);
    item(7001, 300, "60");
    item(7001, 301, "100.03");
    item(7002, 300, "40.04");
    item(7003, 300, "0.01");
    // 0.06 above the debt of 100, just past the 0.05 within which a payment is brought down to the
    // debt; row 4 is expected to keep 100.06.
    item(7004, 302, "100.06");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprCtaCte_;
        cuenta(f, 1005, "Fletes del Oeste S.R.L.");
        g.setMaxRows(1);
        g.setValue(1, 9, "55");
        // The expected message is queued before the action that raises it; the pendingAnswers
        // check further down proves that each queued one was shown.
        avisa("No puede efectuar aplicaciones a Vales, ya existen aplicaciones Monetarias");
        elegirVales(f, {vale(7001, "160.03")});
        EXPECT_EQ(abiertos_, 0);
        // The hand-made row has to go, or the next selections would be refused for it too and the
        // row counts would not start from zero.
        g.setMaxRows(0);

        // The items of vale 7001 add up to 60 + 100.03 = 160.03 while the chosen row says 150, so
        // the message shows both figures and not even the first item is loaded.
        avisa(
            "Saldo del Vale está siendo modificado\r\n\r\nEntrada/Salida=E\r\nUen Vale=1\r\nNúmero "
            "Vale=7001\r\nSaldo Vale=" +
            pesos("150").toString() + "\r\nSaldo Cuotas Vale=" + pesos("160.03").toString());
        elegirVales(f, {vale(7001, "150")});
        EXPECT_EQ(g.dataRowCnt(), 0);

        // The balance shown is what the earlier vales leave: 99.9999 - 60 - 40.04 = -0.0401. The
        // total is the 0.01 of the refused vale alone.
        avisa(
            "Suma de Vales exceden saldo de cta. cte.\r\n\r\nTipo=FC\r\nCódigo=FCA\r\nLetra=A\r\nPunto "
            "Venta=1\r\nNúmero=300\r\nCuota=1\r\nSaldo cta. cte.=" +
            pesos("-0.0401").toString() + "\r\nTotal asociado al Vale=" + pesos("0.01").toString() +
            "\r\nUen Vale=1\r\nNúmero Vale=7003");
        // Five choices give four rows: two from 7001, one from 7002, none from 7003, none from the
        // repeated 7001, which raises no message, and one from 7004. A refused vale therefore does
        // not stop those chosen after it.
        elegirVales(f, {vale(7001, "160.03"), vale(7002, "40.04"), vale(7003, "0.01"), vale(7001, "160.03"),
                        vale(7004, "100.06")});
        ASSERT_EQ(g.dataRowCnt(), 4);
        EXPECT_EQ(g.value(1, 14), "(V-E-1-7001)-FC-FCA-A-1-300-Flete");
        EXPECT_EQ(monto(g, 1, cc::Pago), pesos("60"));
        // The item is 100.03, but 0.03 is within the margin, so the payment is the debt of 100.
        EXPECT_EQ(monto(g, 2, cc::Pago), pesos("100"));
        // Row 1 already takes 60 of this instalment, leaving 39.9999, yet the item keeps its
        // 40.04: an item is cut down against the instalment's whole debt, not against what other
        // rows leave.
        EXPECT_EQ(monto(g, 3, cc::Pago), pesos("40.04"));
        EXPECT_EQ(monto(g, 4, cc::Pago), pesos("100.06"));
        EXPECT_TRUE(g.locked(1, cc::Pago));
        EXPECT_EQ(g.value(3, 29), "7002");
        // The key is the instalment's 66 characters plus 16 for the vale: E, five digits of its
        // uen and ten of its number. Without that tail, rows 1 and 3, both on instalment 300,
        // would share one lock.
        EXPECT_EQ(g.value(1, cc::Bloqueo).size(), 82u);
        EXPECT_EQ(g.value(1, cc::Bloqueo), claveCuota("FCA", 300, 1, 1005) + "E000010000007001");
        EXPECT_EQ(bloqueosTabla("IECTASCTESFL"), 4);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        // The locks are counted before the form is closed, so it is this call that must have
        // released them and not the exit.
        f.HabilitarSolapa(tab::CtaCte);
        EXPECT_EQ(bloqueosTabla("IECTASCTESFL"), 0);
        f.clickControl(f.SCMDSalir);
    });
}

// A lock another station holds on the third item of a vale ends the vale there: the first two stay.
TEST_P(SeleccionValesPops, ARefusedItemLockKeepsTheItemsBefore) {
    // Three items of 10 match the vale's saldo of 30 and lie far below each debt, so the lock is
    // the one thing that can stop the load.
    for (int n : {300, 301, 302}) {
        cuota("FCA", n, 1, "100", "0", "1", 1005);
        item(7001, n, "10");
    }
    auto beto = estacion("BETO", "PC-BETO");
    // The key must be the very one the form builds for this item, vale part included; a lock on
    // the instalment alone would be a different key and would not collide.
    ASSERT_TRUE(data::IEBloquearReg(*beto->s, "BASE_DE_DATOS", "IECTASCTESFL",
                                    claveCuota("FCA", 302, 1, 1005) + "E000010000007001", "prueba"));
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        cuenta(f, 1005, "Fletes del Oeste S.R.L.");
        host().expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                             ui::MsgResult::Cancel);
        elegirVales(f, {vale(7001, "30")});
        EXPECT_EQ(f.SsprCtaCte_.dataRowCnt(), 2);
        // Two locks for the loaded rows and the one BETO holds.
        EXPECT_EQ(bloqueosTabla("IECTASCTESFL"), 3);
        f.clickControl(f.SCMDSalir);
    });
}

// Each refusal of a request, as one table, leaves the grid, the header, the locks and the observations
// as they were.
TEST_P(SeleccionValesPops, ARefusedRequestChangesNothing) {
    // Each balance serves a case: 300 covers its line exactly, 301 is 0.01 short of a line of 100,
    // and 302 belongs to account 1005.
    cuota("FCA", 300, 1, "100", "0", "1");
    cuota("FCA", 301, 1, "99.99", "0", "1");
    cuota("FCA", 302, 1, "100", "0", "1", 1005);
    pop(90, 101, "0", "Pagar el viernes", {{300, "100"}});
    pop(91, 102, "1000", "", {});
    pop(92, 103, "500", "", {});
    pop(93, 104, "0", "", {{300, "100"}});
    pop(94, 105, "0", "", {{301, "100"}});
    pop(95, 106, "0", "", {{302, "100"}}, 1005);
    const std::string linea300 =
        "Tipo=FC\r\nCódigo=FCA\r\nLetra=A\r\nPunto Venta=1\r\nNúmero=300\r\nFecha=01/11/2024\r\nCuota=1";
    struct Caso {
        const char* nombre;
        // Brings the new order to the state in which the request must be refused; null when an
        // untouched order is enough.
        std::function<void(IEMFRMOrdenesPago&)> antes;
        std::map<std::string, Value> eleccion;
        std::string aviso;
    };
    const Caso casos[] = {
        {"a row chosen by hand",
         [&](IEMFRMOrdenesPago& f) {
             elegir(f, {{100, 1}});
         },
         elegida(90, 101, "0"),
         "Ya existe una cuota imputada en forma manual\r\n\r\nTipo=FC\r\nCódigo=FCA\r\nLetra=A\r\nPunto "
         "Venta=1\r\nNúmero=100\r\nFecha=01/11/2024\r\nCuota=1"},
        {"an advance typed by hand", [](IEMFRMOrdenesPago& f) { f.FdblPagoAnticipado.setValue("200"); },
         elegida(90, 101, "0"), "Ya existe pago a saldo manual\r\n\r\nUen Pop=1\r\nNúmero POP=101"},
        {"a second amount a saldo", [&](IEMFRMOrdenesPago& f) { elegirPops(f, {elegida(91, 102, "1000")}); },
         elegida(92, 103, "500"),
         "No se permiten dos pagos a saldo\r\n\r\nUen Pop=1\r\nNúmero POP=103\r\nUen Pop a Saldo=1\r\nNúmero "
         "POP a Saldo=102"},
        {"the same request again", [&](IEMFRMOrdenesPago& f) { elegirPops(f, {elegida(90, 101, "0")}); },
         elegida(90, 101, "0"), "Pop ya seleccionado\r\n\r\nUen Pop=1\r\nNúmero POP=101\r\nCaratula POP=90"},
        {"an instalment of another request",
         [&](IEMFRMOrdenesPago& f) { elegirPops(f, {elegida(90, 101, "0")}); }, elegida(93, 104, "0"),
         "Cuota Existente\r\n\r\n" + linea300 + "\r\nUen Pop=1\r\nNúmero POP=104"},
        {"another account", [&](IEMFRMOrdenesPago& f) { elegirPops(f, {elegida(90, 101, "0")}); },
         elegida(95, 106, "0"),
         "Cuota de otra Cuenta\r\n\r\nTipo=FC\r\nCódigo=FCA\r\nLetra=A\r\nPunto "
         "Venta=1\r\nNúmero=302\r\nFecha=01/"
         "11/2024\r\nCuota=1\r\nUen Pop=1\r\nNúmero POP=106\r\nUen Cuenta=1\r\nNúmero Cuenta=1005"},
        {"a line above the balance", nullptr, elegida(94, 105, "0"),
         "Cuota sin Saldo en Moneda\r\n\r\nTipo=FC\r\nCódigo=FCA\r\nLetra=A\r\nPunto "
         "Venta=1\r\nNúmero=301\r\nFecha="
         "01/11/2024\r\nCuota=1\r\nUen Pop=1\r\nNúmero POP=105\r\nUen Cuenta=1\r\nNúmero Cuenta=1004"},
        {"no number", nullptr, elegida(90, 0, "0"),
         "Pop inválido\r\n\r\nUen Pop=1\r\nNúmero POP=0\r\nCaratula POP=90"},
    };
    // Every case gets an order of its own, so rows, advance and locks left by one cannot cause or
    // hide the refusal of the next.
    for (const Caso& c : casos) {
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            ui::Grid& g = f.SsprCtaCte_;
            cuenta(f);
            // Calling an empty std::function throws, hence the test.
            if (c.antes) c.antes(f);
            // The state is recorded after the preparation, because several cases load a valid
            // request first, and that one has to survive the refusal of the second.
            const int filas = g.dataRowCnt();
            const std::string anticipo = f.FdblPagoAnticipado.value(), observaciones = f.Observaciones;
            const int bloqueos = contar("SELECT COUNT(*) FROM IEBLOQUEOS");
            avisa(c.aviso);
            elegirPops(f, {c.eleccion});
            EXPECT_EQ(host().pendingAnswers(), 0u) << c.nombre;
            EXPECT_EQ(g.dataRowCnt(), filas) << c.nombre;
            EXPECT_EQ(f.FdblPagoAnticipado.value(), anticipo) << c.nombre;
            EXPECT_EQ(f.Observaciones, observaciones) << c.nombre;
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), bloqueos) << c.nombre;
            f.clickControl(f.SCMDSalir);
        });
    }
}

// Requests that load: each line a locked row with the request's amount (a balance of 99.995 pays the
// line's 100.00 at 99.995), the request's lock, the amount a saldo at the header's rate (none: as it is)
// and the observations, the first without leading breaks, the next after two.
TEST_P(SeleccionValesPops, ARequestLoadsWithItsAdvanceAndObservations) {
    // A line of 100 is only 0.005 above this balance and loads, whereas the refusals above include
    // one that is 0.01 above.
    cuota("FCA", 300, 1, "99.995", "0", "1");
    cuota("FCA", 301, 1, "500", "0", "1");
    // One request has lines and no amount a saldo, the other an amount and no lines, so the rows
    // can come only from the first and the advance only from the second.
    pop(90, 101, "0", "Pagar el viernes", {{300, "100"}, {301, "200"}});
    pop(91, 102, "1000", "Anticipo del viaje", {});
    for (const char* cambio : {"4", "0"}) {
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            ui::Grid& g = f.SsprCtaCte_;
            cuenta(f);
            // The rate has to be in the header before the selection, since the advance is
            // converted while the request loads.
            f.FdblCambio.setValue(cambio);
            elegirPops(f, {elegida(90, 101, "0"), elegida(91, 102, "1000")});
            EXPECT_EQ(host().pendingAnswers(), 0u);
            ASSERT_EQ(g.dataRowCnt(), 2);
            EXPECT_EQ(monto(g, 1, 20), pesos("99.995"));
            EXPECT_EQ(monto(g, 1, cc::Pago), pesos("99.995"));
            EXPECT_EQ(monto(g, 2, cc::Pago), pesos("200"));
            EXPECT_TRUE(g.locked(2, cc::Pago));
            EXPECT_EQ(g.value(1, 14), "(P-1-101)-FC-FCA-A-1-300-Flete");
            EXPECT_EQ(g.value(2, cc::CaratulaPop), "90");
            EXPECT_EQ(g.value(2, cc::NumeroPop), "101");
            EXPECT_EQ(bloqueosDe("IECTASCTES", claveCuota("FCA", 301)), 1);
            // The lock key is five digits of the uen and ten of the carátula, so it ends in 90 and
            // not in the request's number 101.
            EXPECT_EQ(bloqueosDe("POPS", "000010000000090"), 1);
            EXPECT_EQ(bloqueosDe("POPS", "000010000000091"), 1);
            // These three fields remember which request supplied the advance; the refusal of a
            // second amount a saldo names it from the same data.
            EXPECT_EQ(f.CodigoUenPopASaldo_, 1);
            EXPECT_EQ(f.NumeroCaratulaPopASaldo_, 91);
            EXPECT_EQ(f.NumeroPopASaldo, 102);
            EXPECT_EQ(db::Currency::parse(f.FdblPagoAnticipado.value()), pesos("1000"));
            // At rate 4 the advance is 1000 / 4 = 250; at rate 0 there is nothing to divide by and
            // 1000 stays.
            EXPECT_EQ(db::Currency::parse(f.FdblAnticipoMoneda.value()),
                      pesos(*cambio == '4' ? "250" : "1000"));
            // The advance belongs to the request now, so the user can no longer type over it.
            EXPECT_FALSE(f.FdblPagoAnticipado.enabled());
            EXPECT_EQ(f.Observaciones,
                      "Pop=1-101\r\nPagar el viernes\r\n\r\nPop=1-102\r\nAnticipo del viaje");
            f.HabilitarSolapa(tab::CtaCte);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
            f.clickControl(f.SCMDSalir);
        });
    }
}

// A line lock another station holds on the second line of a request leaves nothing of that request:
// no row, no lock, no advance, no observation.
TEST_P(SeleccionValesPops, ARefusedLineLockLeavesNothingOfTheRequest) {
    cuota("FCA", 300, 1, "100", "0", "1");
    cuota("FCA", 301, 1, "100", "0", "1");
    // The 700 a saldo and the observation are there so that a partial load would leave a visible
    // trace in the header as well as in the grid.
    pop(90, 101, "700", "Pagar el viernes", {{300, "100"}, {301, "100"}});
    auto beto = estacion("BETO", "PC-BETO");
    // With the lock on 301 rather than 300, the form has already dealt with the first line when it
    // is refused, so its row and lock have to be undone.
    ASSERT_TRUE(
        data::IEBloquearReg(*beto->s, "BASE_DE_DATOS", "IECTASCTES", claveCuota("FCA", 301), "prueba"));
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        cuenta(f);
        host().expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                             ui::MsgResult::Cancel);
        elegirPops(f, {elegida(90, 101, "700")});
        EXPECT_EQ(f.SsprCtaCte_.dataRowCnt(), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 1);  // BETO's
        // An empty box parses to no value, so value_or accepts it as equal to zero.
        EXPECT_EQ(db::Currency::parse(f.FdblPagoAnticipado.value()).value_or(db::Currency{}), db::Currency{});
        EXPECT_EQ(f.CodigoUenPopASaldo_, 0);
        EXPECT_TRUE(f.Observaciones.empty());
        // The form's own list of request locks must be emptied along with the table, or it would
        // go on listing a lock it no longer holds.
        EXPECT_TRUE(f.BloqueosPopPropios.empty());
        f.clickControl(f.SCMDSalir);
    });
}

}  // namespace
