// The canje form opened by name as its callers open it: the view of a stored canje, a missing or deleted
// one, the deletion lock between two stations, the save button's two steps, and the header's dialogs.
// On both engines.
#include "business/DocumentosOrigen.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/canje/Canjes.h"

#include <string>
#include <vector>

namespace {

using namespace canjestest;
namespace tab = treasury::canje::solapa;

// View mode as the journal entry's "Comprobante" and the analytic query open it: the header from the
// stored canje, locked; a second activation; leaving gives everything back.
TEST_P(Canjes, ViewModeShowsTheStoredCanjeAndLeavesNothingBehind) {
    admin->execute(
        "UPDATE IECARATULAS SET CAR_AGRUPACIONCTACTE = 4, CAR_REFERENCIA = 'Canje de cereal', CAR_DETALLE = "
        "'Entrega de trigo', CAR_GRUPOOPERADOR = 2, CAR_CODIGOOPERADOR = 5 WHERE CAR_CARATULA = 123");
    const business::DocumentoOrigen* d = business::BuscarDocumentoOrigen(16, Value());
    ASSERT_NE(d, nullptr);
    host().onModal("IEMFRMCanjes", [&](ui::Form& form) {
        auto& f = dynamic_cast<IEMFRMCanjes&>(form);
        EXPECT_EQ(f.caption(), "Consulta de Canjes");
        EXPECT_FALSE(f.ScmdGrabar.visible());
        EXPECT_FALSE(f.ScmdRehacer.visible());
        EXPECT_TRUE(f.ScmdListar.visible());
        EXPECT_EQ(itemData(f.McboImprime), 1);
        EXPECT_EQ(f.McboImprime.text(), "Imprime 1 Copia");
        EXPECT_FALSE(f.FtxtEliminado.visible());
        EXPECT_EQ(f.activeControl(), &f.ScmdSalir);
        EXPECT_EQ(f.FtxtOperador.text(), "Ana en Rosario");
        EXPECT_EQ(f.FmskFechaCaja.text(), "29/11/2024");
        EXPECT_EQ(f.FintUenCanje.value(), "5");
        EXPECT_EQ(f.FtxtUenNombre.text(), "Rosario");
        EXPECT_EQ(f.FintCaratula.value(), "123");
        EXPECT_EQ(f.FintCaja.value(), "3");
        EXPECT_EQ(f.FtxtCaja.text(), "ROS");
        EXPECT_EQ(f.FmskCodComp.unFmtText(), "CBCJ");
        EXPECT_EQ(f.FtxtNombreCodComp.text(), "Canje de Valores");
        EXPECT_EQ(f.FmskFechaIngreso.text(), "28/11/2024");
        EXPECT_EQ(f.FintUenCuenta.value(), "1");
        EXPECT_EQ(f.FintCodigoCuenta.value(), "1001");
        EXPECT_EQ(f.FtxtNombreCuenta.text(), "Agro Norte S.A.");
        EXPECT_EQ(f.McboAgrupacion.text(), "4-Cereales");
        EXPECT_EQ(f.LOC_CodigoCtaCteAgrupacion, 7);
        EXPECT_EQ(f.FintMoneda.value(), "1");
        EXPECT_EQ(f.FtxtMoneda.text(), "Pesos");
        EXPECT_EQ(f.FdblCambio.value(), "1");
        EXPECT_EQ(f.FtxtReferencia.text(), "Canje de cereal");
        EXPECT_EQ(f.LOC_Observaciones, "Entrega de trigo");
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                 &f.FintCaja, &f.FmskCodComp, &f.FmskFechaIngreso, &f.FintUenCuenta, &f.FintCodigoCuenta,
                 &f.McboAgrupacion, &f.FintMoneda, &f.FdblCambio, &f.FtxtReferencia})
            EXPECT_FALSE(c->enabled()) << c->name();
        for (int n = 1; n <= tab::Cantidad; ++n) EXPECT_TRUE(f.EsSolapaCargada(n)) << n;
        // Back from a dialog: nothing is set up again.
        const std::size_t entradas = lib_->TablaFormularios.size();
        f.McboImprime.setListIndex(f.McboImprime.findItemData(5));
        f.onActivate();
        EXPECT_EQ(itemData(f.McboImprime), 5);
        EXPECT_EQ(lib_->TablaFormularios.size(), entradas);
        f.clickControl(f.ScmdSalir);
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(registrado());
        EXPECT_FALSE(f.LOC_FormularioCargado);
        for (const data::Recordset* rs : {&f.PR_Mae_Caratulas, &f.PR_Aux_Operador, &f.PR_Aux_Caja,
                                          &f.PR_Aux_TipComprobante, &f.PR_Aux_DocContable})
            EXPECT_FALSE(rs->has_value());
    });
    forms::Apertura a = business::AperturaDocumentoOrigen(s(), *d, 5, 123, nullptr);
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_TRUE(host().messages().empty());
}

// A deleted canje shows the day of its deletion (the live one of the view test shows none), and is not
// offered for deletion again: its reversal would undo its movements a second time.
TEST_P(Canjes, ADeletedCanjeShowsTheDayOfItsDeletionAndIsNotDeletedAgain) {
    admin->execute("UPDATE IECARATULAS SET CAR_FECHABAJA = ? WHERE CAR_CARATULA = 123",
                   {Value(db::DateTime::date(2021, 3, 5))});
    abrir(4, [&](IEMFRMCanjes& f) {
        EXPECT_TRUE(f.FtxtEliminado.visible());
        EXPECT_EQ(f.FtxtEliminado.text(), "Eliminado el 05/03/2021");
        f.clickControl(f.ScmdSalir);
    });
    host().expectMessage(ui::MsgIcon::Exclamation, "Eliminado el 05/03/2021", ui::MsgResult::OK,
                         "Mensaje de Error");
    abrir(3, [&](IEMFRMCanjes& f) {
        EXPECT_FALSE(f.ScmdGrabar.visible());
        EXPECT_TRUE(f.FtxtEliminado.visible());
        EXPECT_EQ(f.LOC_ClaveBloqueo, "");
        EXPECT_EQ(bloqueos("CARATULAS", "0050000000123"), 0);
        f.clickControl(f.ScmdSalir);
    });
}

// Without a voucher type the canje is of type "CB"; a type that is not there is said and the form
// leaves; a missing code or document stops the load; a canje that is not there shows an empty form and
// says nothing.
TEST_P(Canjes, TheVoucherTypeDefaultsToCBAndAMissingOneLeaves) {
    admin->execute("UPDATE IECARATULAS SET CAR_TIPCONCTACTE = NULL WHERE CAR_CARATULA = 123");
    abrir(4, [&](IEMFRMCanjes& f) {
        EXPECT_EQ(f.LOC_TipoComprobante, "CB");
        EXPECT_EQ(f.FmskCodComp.unFmtText(), "CBCJ");
        EXPECT_EQ(f.FtxtNombreCodComp.text(), "Canje de Valores");
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());

    admin->execute("UPDATE IECARATULAS SET CAR_TIPCONCTACTE = 'XX' WHERE CAR_CARATULA = 123");
    host().expectMessage(ui::MsgIcon::Critical, "Tipo de Comprobante Inexistente: XX", ui::MsgResult::OK,
                         "Mensaje de Error");
    abrir(4, [&](IEMFRMCanjes&) { ADD_FAILURE() << "the form stayed open"; });
    EXPECT_FALSE(registrado());

    // A missing code or accounting document is said; the load stops with the form open, its header empty.
    for (const auto& [cambio, mensaje] : {std::pair{"CAR_TIPCONCTACTE = 'CB', CAR_CODCONCTACTE = 'ZZ'",
                                                    "Codigo de Comprobante Inexistente: ZZ"},
                                          std::pair{"CAR_CODCONCTACTE = 'CJ', CAR_CODDOCCONTABLE = 'NADA'",
                                                    "Documento Contable Inexistente: NADA"}}) {
        SCOPED_TRACE(mensaje);
        admin->execute(std::string("UPDATE IECARATULAS SET ") + cambio + " WHERE CAR_CARATULA = 123");
        host().expectMessage(ui::MsgIcon::Critical, mensaje, ui::MsgResult::OK, "Mensaje de Error");
        abrir(4, [&](IEMFRMCanjes& f) {
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.FtxtOperador.text(), "");
            f.clickControl(f.ScmdSalir);
        });
    }

    abrir(
        4,
        [&](IEMFRMCanjes& f) {
            EXPECT_EQ(f.FintCaratula.value(), "");
            EXPECT_EQ(f.FtxtOperador.text(), "");
            EXPECT_FALSE(f.PR_Aux_TipComprobante.has_value());
            EXPECT_TRUE(f.isVisible());
            f.clickControl(f.ScmdSalir);
        },
        5, 999);
    EXPECT_EQ(host().messages().size(), 3u);
}

// The deletion holds the carátula's lock (branch in 3 digits, carátula in 10); another station that
// wants it leaves without deleting; leaving gives it back.
TEST_P(Canjes, TheDeletionLocksTheCanjeAgainstAnotherStation) {
    auto beto = estacion("BETO", "PC-BETO");
    beto->s->GLO_CodigoUEN = beto->s->GLO_UenProceso = 1;
    treasury::IECargarParametros(*beto->s);
    forms::Libreria libBeto(beto->host);
    abrir(3, [&](IEMFRMCanjes& f) {
        EXPECT_EQ(f.caption(), "Eliminación de Canjes");
        EXPECT_EQ(f.LOC_ClaveBloqueo, "0050000000123");
        EXPECT_EQ(bloqueos("CARATULAS", "0050000000123"), 1);
        EXPECT_TRUE(f.ScmdGrabar.visible());
        EXPECT_FALSE(f.ScmdRehacer.visible());
        EXPECT_FALSE(f.ScmdListar.visible());
        EXPECT_EQ(itemData(f.McboImprime), 0);
        beto->host.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                                 ui::MsgResult::Cancel);
        bool grabado = false;
        abrirEn(*beto, 3, [&](IEMFRMCanjes& otro) {
            otro.grabacion = [&] { return grabado = true; };
            ADD_FAILURE() << "the second station's form stayed open";
            otro.clickControl(otro.ScmdSalir);
        });
        EXPECT_FALSE(grabado);
        EXPECT_EQ(bloqueos("CARATULAS", "0050000000123"), 1);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(bloqueos("CARATULAS", "0050000000123"), 0);

    // "Grabar" deletes and leaves, whatever the deletion did.
    abrir(3, [&](IEMFRMCanjes& f) {
        int borrados = 0;
        f.grabacion = [&] { return ++borrados, false; };
        f.clickControl(f.ScmdGrabar);
        EXPECT_EQ(borrados, 1);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(bloqueos("CARATULAS", "0050000000123"), 0);
}

// "Aceptar" on a section tab goes to "Totales" without validating; "Grabar" saves: a failed save keeps
// the canje as typed, a saved one resets it for the next.
TEST_P(Canjes, TheSaveButtonTakesTwoStepsAndResetsOnlyASavedCanje) {
    abrir(
        1,
        [&](IEMFRMCanjes& f) {
            int grabaciones = 0;
            bool resultado = false;
            f.grabacion = [&] { return ++grabaciones, resultado; };
            EXPECT_EQ(f.StabSolapas.tab() + 1, tab::CtaCte);
            f.clickControl(f.ScmdGrabar);
            EXPECT_EQ(grabaciones, 0);
            EXPECT_EQ(f.StabSolapas.tab() + 1, tab::Totales);
            EXPECT_EQ(f.ScmdGrabar.caption(), "Grabar");
            f.FtxtReferencia.setText("Canje a guardar");
            f.LOC_Observaciones = "Entrega de trigo";
            canjeValido(f);
            f.clickControl(f.ScmdGrabar);
            EXPECT_EQ(grabaciones, 1);
            EXPECT_EQ(f.FtxtReferencia.text(), "Canje a guardar");
            EXPECT_EQ(f.LOC_Observaciones, "Entrega de trigo");
            EXPECT_EQ(f.StabSolapas.tab() + 1, tab::Totales);
            EXPECT_EQ(f.ScmdGrabar.caption(), "Grabar");
            for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                     &f.SfrmFondo, &f.ScmdGrabar, &f.ScmdRehacer, &f.ScmdSalir})
                EXPECT_TRUE(c->enabled()) << c->name();
            resultado = true;
            f.clickControl(f.ScmdGrabar);
            EXPECT_EQ(grabaciones, 2);
            EXPECT_EQ(f.FtxtReferencia.text(), "");
            EXPECT_EQ(f.LOC_Observaciones, "");
            EXPECT_EQ(f.StabSolapas.tab() + 1, tab::CtaCte);
            EXPECT_EQ(f.ScmdGrabar.caption(), "Aceptar");
            EXPECT_EQ(f.FtxtOperador.text(), "Ana Cajera");
            f.clickControl(f.ScmdSalir);
        },
        5, 123, 63);

    // Without the branch's carátula numerator, "Grabar" shows the numerator's message and keeps the canje.
    abrir(
        1,
        [&](IEMFRMCanjes& f) {
            f.StabSolapas.setTab(tab::Totales - 1);
            f.FtxtReferencia.setText("Sin grabar");
            canjeValido(f);
            host().expectMessage("Numerador Inexistente", ui::MsgResult::OK);
            host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK,
                                 "Atención");
            f.clickControl(f.ScmdGrabar);
            EXPECT_EQ(f.FtxtReferencia.text(), "Sin grabar");
            f.clickControl(f.ScmdSalir);
        },
        5, 123, 63);
}

// A new canje: the operator's desk, dates, pesos at 1, "No Imprime"; Rehacer starts over.
TEST_P(Canjes, ANewCanjeTakesItsDefaults) {
    abrir(1, [&](IEMFRMCanjes& f) {
        EXPECT_EQ(f.caption(), "Ingreso de Canjes");
        EXPECT_TRUE(f.ScmdGrabar.visible());
        EXPECT_FALSE(f.ScmdListar.visible());
        EXPECT_EQ(f.FtxtOperador.text(), "Ana Cajera");
        EXPECT_EQ(f.FintCaja.value(), "3");
        EXPECT_EQ(f.FtxtCaja.text(), "TESO");
        EXPECT_FALSE(f.FintCaja.enabled());
        EXPECT_EQ(f.activeControl(), &f.FmskCodComp);
        EXPECT_EQ(f.McboImprime.text(), "No Imprime");
        EXPECT_EQ(f.FmskFechaCaja.text(), "02/12/2024");
        EXPECT_EQ(f.FmskFechaIngreso.text(), "02/12/2024");
        EXPECT_EQ(f.FintUenCanje.value(), "1");
        EXPECT_EQ(f.FtxtUenNombre.text(), "Casa Central");
        EXPECT_EQ(f.FtxtMoneda.text(), "Pesos");
        EXPECT_EQ(f.FdblCambio.value(), "1");
        EXPECT_FALSE(f.FdblCambio.enabled());
        EXPECT_TRUE(f.EsSolapaCargada(tab::CtaCte));
        EXPECT_FALSE(f.EsSolapaCargada(tab::Varios));
        f.FtxtReferencia.setText("Borrador");
        f.clickControl(f.ScmdRehacer);
        EXPECT_EQ(f.FtxtReferencia.text(), "");
        EXPECT_EQ(f.FtxtOperador.text(), "Ana Cajera");
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());

    // An operator's desk that is not there is said, and the defaults go on.
    admin->execute("DELETE FROM IECAJAS WHERE CAJ_SUCURSAL = 1");
    host().expectMessage(ui::MsgIcon::Critical, "Caja Inexistente: 3", ui::MsgResult::OK, "Mensaje de Error");
    abrir(1, [&](IEMFRMCanjes& f) {
        EXPECT_EQ(f.FtxtCaja.text(), "");
        EXPECT_EQ(f.FtxtMoneda.text(), "Pesos");
        f.clickControl(f.ScmdSalir);
    });
}

// Another currency takes the newest rate on or before the entry date, 1 without any.
TEST_P(Canjes, AnotherCurrencyTakesTheRateOfTheEntryDate) {
    cambio(2, db::DateTime::date(2024, 11, 25), Value(tesoreriatest::pesos("950")));
    cambio(2, db::DateTime::date(2024, 11, 30), Value(tesoreriatest::pesos("975.5")));
    cambio(2, db::DateTime::date(2024, 12, 5), Value(tesoreriatest::pesos("990")));
    abrir(1, [&](IEMFRMCanjes& f) {
        f.LOC_Moneda = 2;
        f.MostrarCambioMoneda();
        EXPECT_EQ(f.FdblCambio.value(), "975.5");
        EXPECT_TRUE(f.FdblCambio.enabled());
        f.FmskFechaIngreso.setText("20/11/2024");
        f.MostrarCambioMoneda();
        EXPECT_EQ(f.FdblCambio.value(), "1");
        f.LOC_Moneda = 1;
        f.MostrarCambioMoneda();
        EXPECT_EQ(f.FdblCambio.value(), "1");
        EXPECT_FALSE(f.FdblCambio.enabled());
        f.clickControl(f.ScmdSalir);
    });
}

// "&Observaciones" edits the memo in a new canje and shows it elsewhere; "Cot." refused opens nothing;
// "&DET." shows the observations of the receipt a current-account row names, and nothing for another row.
TEST_P(Canjes, TheHeaderDialogs) {
    std::vector<std::pair<std::uint8_t, std::string>> observaciones;
    prueba::AperturaSustituta memo("IEMFRMObservaciones", [&](forms::Apertura& a) {
        observaciones.emplace_back(static_cast<std::uint8_t>(a.propiedad("Action").toInt32()),
                                   a.propiedad("FI_TituloObservaciones").isNull()
                                       ? a.propiedad("FI_Observaciones").toText()
                                       : a.propiedad("FI_TituloObservaciones").toText() + ": " +
                                             a.propiedad("FI_Observaciones").toText());
        a.resultado["FI_Observaciones"] = Value("Escrita en el canje");
    });
    abrir(
        1,
        [&](IEMFRMCanjes& f) {
            f.clickControl(f.ScmdObservaciones);
            EXPECT_EQ(f.LOC_Observaciones, "Escrita en el canje");
            f.clickControl(f.ScmdSalir);
        },
        5, 123, 63);
    admin->execute("UPDATE IECARATULAS SET CAR_DETALLE = 'Guardada' WHERE CAR_CARATULA = 123");
    // The receipt 1-00002-318 of type RC, code CL, with its observations.
    caratula(1, 40,
             {{"CAR_TIPCONCTACTE", "RC"},
              {"CAR_CODCONCTACTE", "CL"},
              {"CAR_NROEXTERNO", "318"},
              {"CAR_DETALLE", "Cobro de diciembre"}});
    objetoDenegado("ScmdCambios", 0);
    abrir(4, [&](IEMFRMCanjes& f) {
        f.clickControl(f.ScmdObservaciones);
        host().expectMessage("Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada",
                             ui::MsgResult::OK);
        f.clickControl(f.ScmdCambios);
        ui::Grid& g = f.SsprCtaCte;
        g.setMaxRows(2);
        for (auto [fila, tipo] : {std::pair{1, "RC"}, std::pair{2, "FC"}}) {
            g.setValue(fila, 5, tipo);
            g.setValue(fila, 6, "CL");
            g.setValue(fila, 8, "1");
            g.setValue(fila, 9, "318");
        }
        g.setActiveCell(1, 14);
        f.clickControl(f.ScmdObservacionesComprobante);
        g.setActiveCell(2, 14);
        f.clickControl(f.ScmdObservacionesComprobante);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(observaciones,
              (std::vector<std::pair<std::uint8_t, std::string>>{
                  {6, ""}, {4, "Guardada"}, {4, "Observaciones (RC-CL-1-318): Cobro de diciembre"}}));
}

ORV_ON_BOTH_ENGINES(Canjes);

}  // namespace
