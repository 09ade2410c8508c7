// A new payment order's debt selection: the menus "Cta. Cte." offers, the instalments chosen (each once,
// under its lock, refused when vales or a live request cover it), the rates they take, "Ingresar y
// Seleccionar" and two stations choosing the same instalment. On both engines.
#include "data/Bloqueos.h"
#include "forms/ValorControl.h"
#include "tests/treasury/payment_order/Selecciones.h"

#include <stdexcept>
#include <tuple>

namespace {

using namespace seleccionestest;
namespace tab = treasury::payment_order::solapa;
namespace sa = treasury::payment_order::subarea;

class SeleccionCuotas : public Selecciones {};

ORV_ON_BOTH_ENGINES(SeleccionCuotas);

// "Cta. Cte.": the vale menu for a vale account with option 20, the general one with option 40, the
// debt selection at once otherwise; nothing without an account.
TEST_P(SeleccionCuotas, TheButtonOffersTheMenuTheAccountAndOptionsCallFor) {
    opcion(20, "1");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        f.ScmdAyuCtaCte_ClickIngreso();
        EXPECT_TRUE(propiedades_.empty());
        cuenta(f);
        elegidas_ = {{100, 1}};
        f.ScmdAyuCtaCte_ClickIngreso();
        EXPECT_EQ(f.SsprCtaCte_.maxRows(), 1);
        cuenta(f, 1005, "Fletes del Oeste S.R.L.");
        host().answerPopup("");
        f.ScmdAyuCtaCte_ClickIngreso();
        EXPECT_EQ(host().prompts().back().text, "MNU_SELECCIONVALES");
        f.clickControl(f.SCMDSalir);
    });
    opcion(40, "1");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        cuenta(f);
        host().answerPopup("MNU_SELECCIONCTACTEMONETARIAGENERAL");
        elegidas_ = {{100, 1}};
        f.ScmdAyuCtaCte_ClickIngreso();
        EXPECT_EQ(host().prompts().back().text, "MNU_SELECCIONGENERAL");
        EXPECT_EQ(f.SsprCtaCte_.maxRows(), 1);
        EXPECT_FALSE(f.MNU_ELIMINACIONPOPS.isAvailable());
        f.clickControl(f.SCMDSalir);
    });
}

// The debt selection as one table: the same instalment twice loads once; vales covering the balance
// refuse it, partly covering reduce it; a live request refuses it, a deleted one does not; the rates.
TEST_P(SeleccionCuotas, EachChosenInstalmentLoadsOnceAtItsRate) {
    opcion(20, "1");
    cuota("FCA", 300, 1, "500", "0", "1", 1005);
    cuota("FCA", 301, 1, "500", "0", "1", 1005);
    cuota("FCA", 400, 1, "700", "0", "1");
    cuota("FCA", 401, 1, "800", "0", "1");
    cambio(2, db::DateTime::date(2024, 12, 2), Value(pesos("1000")));
    item(7001, 300, "500");
    item(7001, 301, "120");
    // A live request for 400/1, a deleted one for 401/1.
    for (const auto& [caratula, numero, baja] : {std::tuple{40, 400, db::DateTime::date(1900, 1, 1)},
                                                 std::tuple{41, 401, db::DateTime::date(2024, 11, 20)}}) {
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{2}},
                      {"CAR_CARATULA", std::int32_t{caratula}},
                      {"CAR_TIPCONCTACTE", "PO"},
                      {"CAR_NROEXTERNO", "17"},
                      {"CAR_IMPUTCTACTE", std::int16_t{3}},
                      {"CAR_FECHABAJA", baja}});
        lineaPop(2, caratula, 1, numero);
    }
    struct Caso {
        const char* nombre;
        int cuenta, numero;
        int monedaOrden;  // the order's currency (rate 950)
        const char* opcion57;
        bool sin101;
        const char* aviso;  // nullptr: loads
        const char *cambio, *pago;
        bool bloqueado;
    };
    const Caso casos[] = {
        {"pesos", 1004, 100, 1, "", false, nullptr, "1", "1000", true},
        {"dollars in a dollar order", 1004, 200, 2, "", false, nullptr, "950", "95000", false},
        {"dollars in a peso order", 1004, 200, 1, "", false, nullptr, "1000", "100000", false},
        {"dollars at their own rate", 1004, 200, 1, "2", false, nullptr, "900", "90000", false},
        {"without right 101", 1004, 200, 2, "", true, nullptr, "950", "95000", true},
        {"covered by vales", 1005, 300, 1, "", false,
         "Cuota totalmente aplicada por Vales\r\n\r\nTipo=FC\r\nCódigo=FCA\r\nLetra=A\r\nPunto "
         "Venta=1\r\nNúmero=300\r\nFecha=01/11/2024\r\nCuota=1",
         nullptr, nullptr, false},
        {"partly covered by vales", 1005, 301, 1, "", false, nullptr, "1", "380", true},
        {"in a live request", 1004, 400, 1, "", false,
         "Cuota imputada en otro POP.\r\n\r\nTipo=FC\r\nCódigo=FCA\r\nLetra=A\r\nPunto "
         "Venta=1\r\nNúmero=400\r\nFecha=01/11/2024\r\nCuota=1\r\nUen POP =2\r\nNumero POP =17\r\n",
         nullptr, nullptr, false},
        {"in a deleted request", 1004, 401, 1, "", false, nullptr, "1", "800", true},
    };
    for (const Caso& c : casos) {
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 57");
        if (*c.opcion57) opcion(57, c.opcion57);
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            ui::Grid& g = f.SsprCtaCte_;
            cuenta(f, c.cuenta);
            cuentaElegida_ = c.cuenta;
            f.MonedaOrdenPago = static_cast<std::int16_t>(c.monedaOrden);
            f.FdblCambio.setValue("950");
            f.BloqueaCambioCtaCte = c.sin101;
            // A refused instalment is refused each time it is chosen.
            for (int vez = 0; c.aviso && vez < 2; ++vez) avisa(c.aviso);
            elegir(f, {{c.numero, 1}, {c.numero, 1}});
            EXPECT_EQ(host().pendingAnswers(), 0u) << c.nombre;
            if (!c.aviso) {
                ASSERT_EQ(g.dataRowCnt(), 1) << c.nombre;
                EXPECT_EQ(monto(g, 1, cc::Cambio), pesos(c.cambio)) << c.nombre;
                EXPECT_EQ(monto(g, 1, cc::Pago), pesos(c.pago)) << c.nombre;
                EXPECT_EQ(g.locked(1, cc::Cambio), c.bloqueado) << c.nombre;
                EXPECT_EQ(g.value(1, 38), "0") << c.nombre;
                EXPECT_EQ(bloqueosDe("IECTASCTES",
                                     claveCuota(c.numero == 200 ? "FCD" : "FCA", c.numero, 1, c.cuenta)),
                          1)
                    << c.nombre;
            } else {
                EXPECT_EQ(g.dataRowCnt(), 0) << c.nombre;
                EXPECT_EQ(bloqueosTabla("IECTASCTES"), 0) << c.nombre;
            }
            f.clickControl(f.SCMDSalir);
        });
    }
    // What the dialog was given: the order's account, no currency fixed, the order's date.
    std::map<std::string, std::string> dado;
    for (const auto& [nombre, valor] : propiedades_) dado[nombre] = valor.toText();
    EXPECT_EQ(dado["Action"], "5");
    EXPECT_EQ(dado["FI_CodigoCuenta"], "1004");
    EXPECT_EQ(dado["FI_EnMoneda"], "-1");
    EXPECT_EQ(dado["FI_FechaContab"], "20241202");
}

// With option 40 a request's row refuses the debt selection with its data; a vale account's vale rows
// refuse it too. Neither opens the dialog.
TEST_P(SeleccionCuotas, RequestAndValeRowsRefuseTheDebtSelection) {
    opcion(40, "1");
    opcion(20, "1");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprCtaCte_;
        cuenta(f);
        g.setMaxRows(1);
        for (const auto& [col, valor] :
             {std::pair{5, "FC"}, std::pair{6, "FCA"}, std::pair{7, "A"}, std::pair{8, "1"},
              std::pair{9, "77"}, std::pair{15, "1"}, std::pair{cc::UenPop, "1"},
              std::pair{cc::CaratulaPop, "90"}, std::pair{cc::NumeroPop, "101"}})
            g.setValue(1, col, valor);
        std::string fecha = "20241101";
        forms::AsignarCelda(f, g, f.Tabla(sa::CtaCte), 1, 13, true, "AAAAMMDD", fecha);
        avisa(
            "Ya existe una cuota imputada por POP\r\n\r\nTipo=FC\r\nCódigo=FCA\r\nLetra=A\r\nPunto "
            "Venta=1\r\nNúmero=77\r\nFecha=01/11/2024\r\nCuota=1\r\nUen Pop=1\r\nNúmero POP=101");
        elegir(f, {{100, 1}});
        EXPECT_EQ(g.dataRowCnt(), 1);
        avisa("No se permiten imputaciones de CtaCte manuales y por Pop simultaneamente");
        f.ScmdAltaSelCtaCte_Click();

        cuenta(f, 1005, "Fletes del Oeste S.R.L.");
        g.setValue(1, cc::UenPop, "");
        g.setValue(1, cc::CaratulaPop, "");
        g.setValue(1, 27, "E");
        avisa("No puede efectuar aplicaciones monetarias, ya existen aplicaciones a Vales");
        elegir(f, {{100, 1}});
        EXPECT_TRUE(propiedades_.empty());
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// "Ingresar y Seleccionar": the received voucher entered is taken by its first instalment only; a
// voucher not entered (key 0) loads nothing; an account is required.
TEST_P(SeleccionCuotas, EnterAndSelectTakesTheNewVouchersFirstInstalment) {
    cuota("FCA", 500, 1, "300", "0", "1", 1004, 1);
    cuota("FCA", 500, 1, "300", "0", "1", 1004, 2);
    prueba::fila(*admin, "IETERCEROSCOM",
                 {{"TCE_SUCURSAL", std::int16_t{1}},
                  {"TCE_IDCOMPROBANTE", std::int32_t{9}},
                  {"TCE_TIPOENTIDAD", std::int16_t{1}},
                  {"TCE_CODIGOENTIDAD", "000010000001004"},
                  {"TCE_TIPOCONCTACTE", "FC"},
                  {"TCE_CONCEPTOCTACTE", "FCA"},
                  {"TCE_PUNTOVENTA", std::int16_t{1}},
                  {"TCE_COMPROBANTE", std::int32_t{500}},
                  {"TCE_CUIT", "30711223343"}});
    std::int32_t numero = 9;
    std::map<std::string, std::string> dado;
    prueba::AperturaSustituta factura("MFRMFacturaVarios", [&](forms::Apertura& a) {
        for (const auto& [nombre, valor] : a.propiedades) dado[nombre] = valor.toText();
        a.resultado["GI_Cla_CAR_SUCURSAL"] = Value(std::int16_t{1});
        a.resultado["GL_Cla_CAR_COMPROBA"] = Value(numero);
        a.resultado["FI_Cuit"] = Value("30711223343 ");
    });
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprCtaCte_;
        avisa("Número de cuenta corriente obligatorio");
        f.ScmdAltaSelCtaCte_Click();
        EXPECT_TRUE(dado.empty());
        cuenta(f);
        numero = 0;
        f.ScmdAltaSelCtaCte_Click();
        EXPECT_EQ(g.dataRowCnt(), 0);
        EXPECT_EQ(dado["altaseleccion"], "True");
        EXPECT_EQ(dado["FI_CodigoIva"], "2");
        numero = 9;
        f.ScmdAltaSelCtaCte_Click();
        ASSERT_EQ(g.dataRowCnt(), 1);
        EXPECT_EQ(g.value(1, 9), "500");
        EXPECT_EQ(g.value(1, 15), "1");
        EXPECT_EQ(bloqueosDe("IECTASCTES", claveCuota("FCA", 500, 1)), 1);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// Two stations: the second choosing an instalment the first holds is told and skips it; the lock of
// the one it loads is its own.
TEST_P(SeleccionCuotas, AnInstalmentAnotherStationHoldsIsSkipped) {
    auto beto = estacion("BETO", "PC-BETO");
    ASSERT_TRUE(data::IEBloquearReg(*beto->s, "BASE_DE_DATOS", "IECTASCTES", claveCuota("FCA", 100),
                                    "Seleccion de Cta. Cte. por Alta de una Orden de Pago"));
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprCtaCte_;
        cuenta(f);
        host().expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                             ui::MsgResult::Cancel);
        elegir(f, {{100, 1}, {200, 1}});
        ASSERT_EQ(g.dataRowCnt(), 1);
        EXPECT_EQ(g.value(1, cc::Bloqueo), claveCuota("FCD", 200));
        EXPECT_EQ(bloqueosTabla("IECTASCTES"), 2);
        // A row that fails half-way goes with its lock.
        const documents::GrillaLineas grilla{f, g, f.Tabla(sa::CtaCte), s()};
        EXPECT_THROW(
            documents::AgregarFilaBloqueada(grilla, "IECTASCTES", claveCuota("FCA", 100, 2), "prueba",
                                            [&](int fila) {
                                                g.setValue(fila, 1, "1");
                                                throw std::runtime_error("falla");
                                            }),
            std::runtime_error);
        EXPECT_EQ(g.maxRows(), 1);
        EXPECT_EQ(bloqueosTabla("IECTASCTES"), 2);
        // Emptying the tab gives back its own lock only.
        f.HabilitarSolapa(tab::CtaCte);
        EXPECT_EQ(bloqueosTabla("IECTASCTES"), 1);
        f.clickControl(f.SCMDSalir);
    });
}

}  // namespace
