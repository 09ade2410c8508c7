// A stored payment order opened in view and deletion modes: its header by the payee's kind, the
// deletion lock between two stations, the numbered loader's totals, the tabs (what a click reloads, the
// withholding hook, the locks emptying a tab gives back) and the stored lines of the grids with the
// current-account button of a stored order. On both engines.
#include "accounts/Registro.h"
#include "tests/support/Filas.h"
#include "tests/treasury/payment_order/OrdenesPago.h"
#include "treasury/library/Parametros.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ordenespagotest;
namespace tab = treasury::payment_order::solapa;
namespace po = treasury::payment_order;

class CargaOrdenPago : public OrdenesPago {
  protected:
    static db::Currency monto(const ui::Edit& caja) {
        return db::Currency::parse(caja.value()).value_or(db::Currency::parse("-999999").value());
    }
    static db::Currency m(const char* texto) { return db::Currency::parse(texto).value(); }
    // The payee kinds of a concept of egress (5) and of sundry payees (6).
    void entidadesParametros() {
        admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_CONINGEGR = 5, PAR_ENT_VARIOS = 6");
        treasury::IECargarParametros(s());
    }
};

ORV_ON_BOTH_ENGINES(CargaOrdenPago);

// The header of a stored order comes from its row, disabled, with no lock; a missing type counts as
// "OP"; an account payee shows the account's name of today, a concept payee the stored one; an empty
// key part loads nothing.
TEST_P(CargaOrdenPago, TheHeaderFollowsThePayeesKind) {
    entidadesParametros();
    caratula(1, 452,
             {{"CAR_TIPCONCTACTE", Value()},
              {"CAR_NOMBREENTIDAD", "Nombre de entonces"},
              {"CAR_CODIGOENTIDAD", "000010000001004"},
              {"CAR_DETALLE", "Pagar en ventanilla"}});
    abrir(
        4,
        [&](IEMFRMOrdenesPago& f) {
            EXPECT_EQ(f.TipoComprobante, "OP");
            EXPECT_EQ(f.FintCaratula.value(), "452");
            EXPECT_EQ(f.FtxtUenNombre.text(), "Casa Central");
            EXPECT_EQ(itemData(f.McboPagoa), po::pagoa::CtaCteProveedores);
            EXPECT_EQ(f.FintUenCuenta.value(), "1");
            EXPECT_EQ(f.FintCodigoCuenta.value(), "1004");
            EXPECT_EQ(f.FtxtNombreCuenta.text(), "Transportes del Litoral S.A.");
            EXPECT_EQ(f.FtxtMoneda.text(), "Pesos");
            EXPECT_EQ(f.Observaciones, "Pagar en ventanilla");
            EXPECT_EQ(f.SCMDObservaciones.foreColor(), ui::rgb(255, 0, 0));
            EXPECT_TRUE(f.ClaveBloqueoCaratula.empty());
            for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                     &f.FintCaja, &f.McboPagoa, &f.FintUenCuenta, &f.FintCodigoCuenta, &f.FtxtNombreCuenta,
                     &f.McboIva, &f.McboAgrupacion, &f.FmskConcepto, &f.FtxtReferencia, &f.FdblPagoAnticipado,
                     &f.Schkimpantiguedad, &f.ScmdAyuCtaCte})
                EXPECT_FALSE(c->enabled()) << c->name();
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
            f.clickControl(f.SCMDSalir);
        },
        nullptr, 1, 452);

    caratula(1, 453, {{"CAR_TIPOENTIDAD", std::int16_t{5}}, {"CAR_NOMBREENTIDAD", "Gastos de oficina"}});
    abrir(
        4,
        [&](IEMFRMOrdenesPago& f) {
            EXPECT_EQ(itemData(f.McboPagoa), po::pagoa::ConceptosEgresos);
            EXPECT_EQ(f.FtxtNombreCuenta.text(), "Gastos de oficina");
            EXPECT_EQ(f.FtxtNombreConcepto.text(), "Orden de Pago Proveedores");
            f.clickControl(f.SCMDSalir);
        },
        nullptr, 1, 453);

    for (auto [sucursal, numero] : {std::pair<std::int16_t, std::int32_t>{0, 452}, {1, 0}})
        abrir(
            4,
            [&](IEMFRMOrdenesPago& f) {
                EXPECT_FALSE(f.PR_Mae_Caratulas.has_value());
                EXPECT_TRUE(f.FtxtNombreCuenta.text().empty());
                f.clickControl(f.SCMDSalir);
            },
            nullptr, sucursal, numero);
    EXPECT_TRUE(host().messages().empty());
}

// Two stations deleting one payment order: the second sees the lock dialog, gives up and its form
// closes, the first lock stays; a deleted payment order is not offered for deletion again.
TEST_P(CargaOrdenPago, TheDeletionLocksTheOrderAndRefusesADeletedOne) {
    auto beto = estacion("BETO", "PC-BETO");
    beto->s->GLO_CodigoUEN = beto->s->GLO_UenProceso = 1;
    treasury::IECargarParametros(*beto->s);
    forms::Libreria libBeto(beto->host);
    abrir(3, [&](IEMFRMOrdenesPago& f) {
        EXPECT_EQ(f.ClaveBloqueoCaratula, "0010000000050");
        EXPECT_EQ(bloqueos(), 1);
        beto->host.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                                 ui::MsgResult::Cancel);
        abrirEn(*beto, 3, [&](IEMFRMOrdenesPago& otro) {
            ADD_FAILURE() << "the second station's form stayed open";
            otro.clickControl(otro.SCMDSalir);
        });
        EXPECT_EQ(bloqueos(), 1);
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(bloqueos(), 0);

    admin->execute("UPDATE IECARATULAS SET CAR_FECHABAJA = ? WHERE CAR_CARATULA = 50",
                   {Value(db::DateTime::date(2021, 3, 5))});
    host().expectMessage(ui::MsgIcon::Exclamation, "Eliminado el 05/03/2021", ui::MsgResult::OK,
                         "Mensaje de Error");
    abrir(3, [&](IEMFRMOrdenesPago& f) {
        EXPECT_TRUE(f.ClaveBloqueoCaratula.empty());
        EXPECT_FALSE(f.SCMDGrabar.visible());
        EXPECT_TRUE(f.FtxtEliminado.visible());
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
        f.clickControl(f.SCMDSalir);
    });
}

// The numbered loader: the account key's parts, the current-account totals in pesos and dollars, the
// sides of the D/C grids, the values against the net with the difference's colour, and the advance as
// credit only of a current-account payment.
TEST_P(CargaOrdenPago, TheFieldLoaderSplitsTheKeyAndAddsTheTotals) {
    abrir(4, [&](IEMFRMOrdenesPago& f) {
        // A stored order takes nothing new: "Ingresar y Seleccionar" is off.
        EXPECT_FALSE(f.ScmdAltaSelCtaCte.enabled());
        struct Clave {
            Value entidad;
            const char *uen, *cuenta;
        };
        for (const Clave& c : {Clave{Value("000010000000123"), "1", "123"}, Clave{Value(), "0", "0"}}) {
            admin->execute("UPDATE IECARATULAS SET CAR_CODIGOENTIDAD = ? WHERE CAR_CARATULA = 50",
                           {c.entidad});
            f.AbrirMaestro();
            f.LlenarCampo(13, &f.FintUenCuenta, &f.PR_Mae_Caratulas);
            f.LlenarCampo(14, &f.FintCodigoCuenta, &f.PR_Mae_Caratulas);
            EXPECT_EQ(f.FintUenCuenta.value(), c.uen) << c.entidad.toText();
            EXPECT_EQ(f.FintCodigoCuenta.value(), c.cuenta) << c.entidad.toText();
        }

        struct Dolares {
            const char* cambio;
            const char *debe, *debeUss;
        };
        ui::Grid& g = f.SsprCtaCte_;
        for (const Dolares& d : {Dolares{"200", "800", "4"}, Dolares{"0", "800", "0"}}) {
            g.setMaxRows(2);
            g.setValue(1, po::colctacte::DH, "H");
            g.setValue(1, po::colctacte::Moneda, "2");
            g.setValue(1, po::colctacte::Cambio, d.cambio);
            g.setValue(1, po::colctacte::Pago, "800.00");
            g.setValue(2, po::colctacte::DH, "X");
            g.setValue(2, po::colctacte::Pago, "50.00");
            f.LlenarCampo(37);
            EXPECT_EQ(monto(f.FdblCtaCteDebe), m(d.debe)) << d.cambio;
            EXPECT_EQ(monto(f.FdblCtaCteDebeUss), m(d.debeUss)) << d.cambio;
            EXPECT_EQ(monto(f.FdblCtaCteHaber), m("0"));
        }

        f.SsprDCContabilidad.setMaxRows(1);
        f.SsprDCContabilidad.setValue(1, po::coldccontab::DH, "D");
        f.SsprDCContabilidad.setValue(1, po::coldccontab::Monto, "100.00");
        f.SsprDCCtaCte.setMaxRows(1);
        f.SsprDCCtaCte.setValue(1, po::coldcctacte::DH, "D");
        f.SsprDCCtaCte.setValue(1, po::coldcctacte::Monto, "100.00");
        f.LlenarCampo(42);
        f.LlenarCampo(40);
        EXPECT_EQ(monto(f.FdblDCContabilidadDebe), m("100"));
        EXPECT_EQ(monto(f.FdblDCCtaCteHaber), m("100"));
        EXPECT_EQ(monto(f.FdblDCCtaCteDebe), m("0"));

        struct Valores {
            const char *pagado, *total, *diferencia;
            ui::Color fondo;
        };
        for (ui::DecimalBox* c : {&f.FdblCtaCteHaber, &f.FdblDCCtaCteDebe, &f.FdblDCCtaCteHaber,
                                  &f.FdblDCContabilidadDebe, &f.FdblRetencionesTotal, &f.FdblPagoAnticipado})
            c->setValue("0");
        f.FdblCtaCteDebe.setValue("500");
        for (const Valores& v : {Valores{"500.00", "-500", "0", ui::rgb(219, 244, 228)},
                                 Valores{"600.00", "-600", "-100", ui::rgb(244, 219, 224)}}) {
            f.SsprValores.setMaxRows(1);
            f.SsprValores.setValue(1, po::colvalores::Total, v.pagado);
            f.LlenarCampo(48, &f.FdblValoresTotal);
            f.LlenarCampo(49, &f.FdblValoresNeto);
            f.LlenarCampo(50, &f.FdblDiferenciaValores);
            EXPECT_EQ(monto(f.FdblValoresTotal), m(v.total)) << v.pagado;
            EXPECT_EQ(monto(f.FdblValoresNeto), m("500")) << v.pagado;
            EXPECT_EQ(monto(f.FdblDiferenciaValores), m(v.diferencia)) << v.pagado;
            EXPECT_EQ(f.FdblDiferenciaValores.backColor(), v.fondo) << v.pagado;
        }

        f.FdblPagoAnticipado.setValue("300");
        for (auto [pago, credito] : {std::pair{po::pagoa::ConceptosEgresos, "0"},
                                     std::pair{po::pagoa::CtaCteTransportistas, "300"}}) {
            f.McboPagoa.setListIndex(f.McboPagoa.findItemData(pago));
            f.LlenarCampo(58, &f.FdblTotalesDCCtaCteCredito);
            EXPECT_EQ(monto(f.FdblTotalesDCCtaCteCredito), m(credito)) << pago;
        }
        f.clickControl(f.SCMDSalir);
    });
}

// In view mode a tab loaded is only refreshed by its click, while the values' tab adds up again; a new
// payment order computes its withholdings at every visit of their tab.
TEST_P(CargaOrdenPago, ATabClickRefreshesWhatItShows) {
    abrir(4, [&](IEMFRMOrdenesPago& f) {
        for (int n = tab::CtaCte; n <= tab::Valores; ++n) EXPECT_TRUE(f.EsSolapaCargada(n)) << n;
        f.SsprVarios_.setMaxRows(1);
        f.SsprVarios_.setValue(1, po::colvarios::DH, "D");
        f.SsprVarios_.setValue(1, po::colvarios::Pago, "70.00");
        f.StabSolapas.setTab(tab::Varios - 1);
        EXPECT_EQ(monto(f.FdblVariosHaber), m("0"));
        f.SsprValores.setMaxRows(1);
        f.SsprValores.setValue(1, po::colvalores::Total, "25.00");
        f.StabSolapas.setTab(tab::Valores - 1);
        EXPECT_EQ(monto(f.FdblValoresTotal), m("-25"));
        EXPECT_EQ(monto(f.FdblTotalesValoresNeto), m("-25"));
        EXPECT_EQ(monto(f.FdblDiferenciaValores), m("-25"));
        f.clickControl(f.SCMDSalir);
    });
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        int calculos = 0;
        f.CalculoRetenciones = [&] { ++calculos; };
        f.StabSolapas.setTab(tab::Retenciones - 1);
        f.StabSolapas.setTab(tab::Varios - 1);
        f.StabSolapas.setTab(tab::Retenciones - 1);
        EXPECT_EQ(calculos, 2);
        f.clickControl(f.SCMDSalir);
    });
}

// Emptying the current-account tab gives back each row's instalment lock in the table its key's length
// names, and the "POPS" locks only of the requests this form took; view mode gives back none.
TEST_P(CargaOrdenPago, EmptyingATabGivesBackTheLocksTheFormTook) {
    prueba::opcion(*admin, s().GLO_CodigoUEN, 40, "1");
    const std::string flujo(82, '7'), cuota(66, '6'), popSaldo = "000020000000077",
                                                      popOtro = "000030000000088";
    for (auto [tabla, clave] : {std::pair{"IECTASCTESFL", flujo}, std::pair{"IECTASCTES", cuota},
                                std::pair{"POPS", popSaldo}, std::pair{"POPS", popOtro}})
        ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", tabla, clave, "Ingreso de Orden de Pago"));
    abrir(4, [&](IEMFRMOrdenesPago& f) {
        f.CodigoUenPopASaldo_ = 2;
        f.NumeroCaratulaPopASaldo_ = 77;
        f.HabilitarSolapa(tab::CtaCte);
        EXPECT_EQ(bloqueosDe("POPS", popSaldo), 1);
        f.clickControl(f.SCMDSalir);
    });
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprCtaCte_;
        g.setMaxRows(2);
        g.setValue(1, po::colctacte::Bloqueo, flujo);
        g.setValue(2, po::colctacte::Bloqueo, cuota);
        g.setValue(2, po::colctacte::UenPop, "3");
        g.setValue(2, po::colctacte::CaratulaPop, "88");
        f.CodigoUenPopASaldo_ = 2;
        f.NumeroCaratulaPopASaldo_ = 77;
        f.RecordarBloqueoPop(2, 77);
        f.FdblCtaCteDebe.setValue("10");
        f.HabilitarSolapa(tab::CtaCte);
        EXPECT_EQ(g.maxRows(), 0);
        EXPECT_EQ(f.CodigoUenPopASaldo_, 0);
        EXPECT_EQ(monto(f.FdblCtaCteDebe), m("0"));
        f.SsprDCCtaCte.setMaxRows(3);
        f.FdblDCCtaCteDebe.setValue("5");
        f.HabilitarSolapa(tab::DCCtaCte);
        EXPECT_EQ(f.SsprDCCtaCte.maxRows(), 1);
        EXPECT_TRUE(f.SsprDCCtaCte.value(1, po::coldcctacte::Monto).empty());
        EXPECT_EQ(monto(f.FdblDCCtaCteDebe), m("0"));
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(bloqueosDe("IECTASCTESFL", flujo), 0);
    EXPECT_EQ(bloqueosDe("IECTASCTES", cuota), 0);
    EXPECT_EQ(bloqueosDe("POPS", popSaldo), 0);
    EXPECT_EQ(bloqueosDe("POPS", popOtro), 1);
}

// The stored lines of the four imputation grids and of the values, each in its grid with its totals
// and every cell locked; the current-account button of a stored order shows its vales, else its
// requests, else nothing.
TEST_P(CargaOrdenPago, TheStoredLinesShowInTheirGrids) {
    lineaCtaCte(1, "1500", {{"IMD_REFERENCIA", "Flete octubre"}, {"IMD_POPSUCURSAL", std::int16_t{0}}});
    linea(100001, {{"IMD_AFECTACION", "H"}, {"IMD_NETOLOCAL", tesoreriatest::pesos("100")}});
    linea(200001, {{"IMD_AFECTACION", "D"}, {"IMD_NETOLOCAL", tesoreriatest::pesos("200")}});
    linea(300001, {{"IMD_TIPOENTIDAD", std::int16_t{6}},
                   {"IMD_TIPOCONCTACTE", "FC"},
                   {"IMD_CONCEPTOCTACTE", "FAC"},
                   {"IMD_CLAVEMOVIMIENTO", "000010000000077"},
                   {"IMD_REFERENCIA", "Reparaciones"},
                   {"IMD_AFECTACION", "H"},
                   {"IMD_BRUTOLOCAL", tesoreriatest::pesos("300")}});
    comprobanteTercero77();
    prueba::fila(*admin, "IECARATULASVAL",
                 {{"VAL_SUCURSAL", std::int16_t{1}},
                  {"VAL_CARATULA", std::int32_t{50}},
                  {"VAL_NROLINEA", std::int16_t{1}},
                  {"VAL_VALORINGEGR", std::int16_t{2}},
                  {"VAL_TOTAL", tesoreriatest::pesos("2100")}});
    accounts::RegistrarFormularios();
    abrir(4, [&](IEMFRMOrdenesPago& f) {
        EXPECT_EQ(f.SsprCtaCte_.maxRows(), 1);
        EXPECT_EQ(f.SsprCtaCte_.value(1, 14), "FC-FAC--1-123-Flete octubre");
        EXPECT_EQ(f.SsprCtaCte_.value(1, po::colctacte::UenPop), "0");
        EXPECT_EQ(f.SsprCtaCte_.value(1, 37), "0");
        EXPECT_EQ(monto(f.FdblCtaCteDebe), m("1500"));
        EXPECT_EQ(monto(f.FdblDCCtaCteDebe), m("100"));
        EXPECT_EQ(monto(f.FdblDCContabilidadDebe), m("200"));
        EXPECT_EQ(f.SsprVarios_.maxRows(), 1);
        const std::vector<std::pair<int, std::string>> varios = {
            {2, "1"},  {3, "77"}, {6, "A"},  {7, "3"},  {8, "456"}, {10, "FC-FAC-A-3-456-Reparaciones"},
            {11, "1"}, {15, "0"}, {26, "1"}, {27, "5"}, {28, "1"},  {29, "1004"},
            {23, "0"}, {24, "0"}, {25, "0"}};
        for (const auto& [columna, esperado] : varios)
            EXPECT_EQ(f.SsprVarios_.value(1, columna), esperado) << columna;
        EXPECT_EQ(monto(f.FdblVariosDebe), m("300"));
        // A balanced payment order: the values pay the net, the general net and the difference are 0.
        EXPECT_EQ(monto(f.FdblValoresTotal), m("-2100"));
        EXPECT_EQ(monto(f.FdblValoresNeto), m("2100"));
        EXPECT_EQ(monto(f.FdblDiferenciaValores), m("0"));
        EXPECT_EQ(monto(f.FdblTotalesGenDebe), m("2100"));
        EXPECT_EQ(monto(f.FdblTotalesGenNeto), m("0"));
        for (const ui::Grid* g :
             {&f.SsprCtaCte_, &f.SsprDCCtaCte, &f.SsprDCContabilidad, &f.SsprVarios_, &f.SsprValores})
            EXPECT_TRUE(g->locked(1, 1)) << g->name();

        // Neither option: nothing opens.
        f.ScmdAyuCtaCte_Click();
        std::vector<std::string> abiertos;
        for (const char* nombre : {"IEMFRMSelCtaCteVales", "IEMFRMSelCtaCtePops"})
            host().onModal(nombre, [&, nombre](ui::Form& d) {
                abiertos.push_back(nombre);
                d.hide();
            });
        prueba::opcion(*admin, s().GLO_CodigoUEN, 40, "1");
        f.ScmdAyuCtaCte_Click();
        prueba::fila(*admin, "MAESTROCUENTASMARCASON",
                     {{"MCM_CODIGOUEN", std::int16_t{1}},
                      {"MCM_CODIGOMAE", std::int32_t{1004}},
                      {"MCM_MARCA", std::int16_t{6}}});
        prueba::opcion(*admin, s().GLO_CodigoUEN, 20, "1");
        f.ScmdAyuCtaCte_Click();
        EXPECT_EQ(abiertos, (std::vector<std::string>{"IEMFRMSelCtaCtePops", "IEMFRMSelCtaCteVales"}));
        f.clickControl(f.SCMDSalir);
    });
}

}  // namespace
