// The payment-order form opened by name as its callers open it: the first activation of each mode, a
// new payment order's defaults and its save button, the IVA combo, the six grids' definitions, the
// deletion lock and what leaving gives back, and the request selection reading the form. On both
// engines.
#include "accounts/Registro.h"
#include "accounts/selection/IEMFRMSelCtaCtePops.h"
#include "business/DocumentosOrigen.h"
#include "tests/support/Filas.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ordenespagotest;
namespace tab = treasury::payment_order::solapa;
namespace col = treasury::payment_order;

// A caller with the background frame that leaving refreshes.
struct Llamador : ui::Form {
    explicit Llamador(ui::Host& h) : ui::Form(h, "IEMFRMCtaCteAnalitica") {}
    ui::Frame& SFRMFondo = add<ui::Frame>("SFRMFondo");
};

ORV_ON_BOTH_ENGINES(OrdenesPago);

// View mode as the analytic query and the journal entry open it, a second activation, and leaving.
TEST_P(OrdenesPago, ViewModeShowsTheStoredOrderAndLeavesNothingBehind) {
    const business::DocumentoOrigen* d = business::BuscarDocumentoOrigen(18, Value());
    ASSERT_NE(d, nullptr);
    Llamador llamador(host());
    host().onModal("IEMFRMOrdenesPago", [&](ui::Form& form) {
        auto& f = dynamic_cast<IEMFRMOrdenesPago&>(form);
        EXPECT_EQ(f.caption(), "Consulta de Ordenes de Pago");
        EXPECT_FALSE(f.SCMDGrabar.visible());
        EXPECT_FALSE(f.ScmdRehacer.visible());
        EXPECT_TRUE(f.ScmdListar.visible());
        EXPECT_TRUE(f.ScmdListarRetencion.visible());
        EXPECT_EQ(itemData(f.McboImprime), 2);
        EXPECT_EQ(f.McboImprime.text(), "Pago Completo");
        EXPECT_TRUE(f.McboImprime.enabled());
        EXPECT_FALSE(f.FtxtEliminado.visible());
        EXPECT_EQ(f.activeControl(), &f.SCMDSalir);
        EXPECT_EQ(f.FintCaratula.value(), "50");
        EXPECT_EQ(f.FintOrdenPago.value(), "7");
        EXPECT_EQ(f.FtxtOperador.text(), "Ana Cajera");
        EXPECT_EQ(f.FtxtCaja.text(), "TESO");
        EXPECT_EQ(f.FtxtNombreCuenta.text(), "Transportes del Litoral S.A.");
        EXPECT_EQ(f.FmskFechaIngreso.text(), "28/11/2024");
        EXPECT_EQ(f.FtxtReferencia.text(), "Pago de fletes");
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                 &f.FintCaja,         &f.ScmdAyuCaja,         &f.McboPagoa,        &f.FmskFechaIngreso,
                 &f.FintMoneda,       &f.ScmdAyuMoneda,       &f.FdblCambio,       &f.FintUenCuenta,
                 &f.FintCodigoCuenta, &f.ScmdAyuCuenta,       &f.FtxtNombreCuenta, &f.FtxtDomicilio,
                 &f.FtxtCodigoPostal, &f.ScmdAyuCodigoPostal, &f.McboIva,          &f.FmskCuit,
                 &f.McboAgrupacion,   &f.FmskConcepto,        &f.ScmdAyuConcepto,  &f.FtxtReferencia})
            EXPECT_FALSE(c->enabled()) << c->name();
        EXPECT_TRUE(f.PR_Mae_Caratulas.has_value());
        EXPECT_TRUE(f.SolapasHabilitadas);
        // Back from a dialog: nothing is set up again.
        const std::size_t entradas = lib_->TablaFormularios.size();
        f.McboImprime.setListIndex(f.McboImprime.findItemData(5));
        f.onActivate();
        EXPECT_EQ(itemData(f.McboImprime), 5);
        EXPECT_EQ(lib_->TablaFormularios.size(), entradas);
        EXPECT_EQ(f.TABLA, &llamador);
        f.clickControl(f.SCMDSalir);
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(registrado());
        EXPECT_FALSE(f.SolapasHabilitadas);
        EXPECT_EQ(f.TABLA, nullptr);
        for (const data::Recordset* rs :
             {&f.PR_Mae_Caratulas, &f.PR_Mae_Operador, &f.PR_Mae_Caja, &f.PR_Mae_TipComprobante,
              &f.PR_Mae_CodComprobante, &f.PR_Mae_DocContable})
            EXPECT_FALSE(rs->has_value());
    });
    forms::Apertura a = business::AperturaDocumentoOrigen(s(), *d, 1, 50, &llamador);
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_TRUE(host().messages().empty());
    EXPECT_EQ(bloqueos(), 0);

    // A deleted payment order says when; the empty date says nothing.
    admin->execute("UPDATE IECARATULAS SET CAR_FECHABAJA = ? WHERE CAR_CARATULA = 50",
                   {Value(db::DateTime::date(2021, 3, 5))});
    abrir(4, [&](IEMFRMOrdenesPago& f) {
        EXPECT_TRUE(f.FtxtEliminado.visible());
        EXPECT_EQ(f.FtxtEliminado.text(), "Eliminado el 05/03/2021");
        f.clickControl(f.SCMDSalir);
    });
}

// A new payment order: the operator's only desk taken and locked, two desks leave it to choose, the
// defaults; a missing voucher type is said and the defaults go on.
TEST_P(OrdenesPago, ANewPaymentOrderTakesItsDefaults) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        EXPECT_EQ(f.caption(), "Ingreso de Ordenes de Pago");
        EXPECT_TRUE(f.SCMDGrabar.visible());
        EXPECT_EQ(f.SCMDGrabar.caption(), "Aceptar");
        EXPECT_TRUE(f.ScmdRehacer.visible());
        EXPECT_FALSE(f.ScmdListar.visible());
        EXPECT_FALSE(f.ScmdListarRetencion.visible());
        EXPECT_EQ(f.FtxtOperador.text(), "Ana Cajera");
        EXPECT_EQ(f.FintCaja.value(), "3");
        EXPECT_EQ(f.FtxtCaja.text(), "TESO");
        EXPECT_FALSE(f.FintCaja.enabled());
        EXPECT_FALSE(f.ScmdAyuCaja.enabled());
        EXPECT_EQ(f.activeControl(), &f.McboPagoa);
        EXPECT_EQ(itemData(f.McboPagoa), 1);
        EXPECT_EQ(f.McboPagoa.text(), "Cuenta Corriente Proveedores");
        EXPECT_EQ(f.McboImprime.text(), "Pago Completo");
        EXPECT_EQ(f.FmskFechaCaja.text(), "02/12/2024");
        EXPECT_EQ(f.FmskFechaIngreso.text(), "02/12/2024");
        EXPECT_EQ(f.FintUenOrdenPago.value(), "1");
        EXPECT_EQ(f.FtxtUenNombre.text(), "Casa Central");
        EXPECT_EQ(f.FintMoneda.value(), "1");
        EXPECT_EQ(f.FtxtMoneda.text(), "Pesos");
        EXPECT_EQ(f.FdblCambio.value(), "1");
        EXPECT_FALSE(f.FdblCambio.enabled());
        EXPECT_EQ(f.McboIva.listIndex(), -1);
        EXPECT_EQ(f.TipoComprobante, "OP");
        EXPECT_TRUE(f.EsSolapaCargada(tab::CtaCte));
        EXPECT_FALSE(f.EsSolapaCargada(tab::Totales));
        // Entering the account's boxes remembers their values, an empty box as 0.
        f.FintUenCuenta.setText("");
        f.FintCodigoCuenta.setText("1004");
        f.FintUenCuenta.onGotFocus();
        f.FintCodigoCuenta.onGotFocus();
        EXPECT_EQ(f.UenCuentaAnterior, 0);
        EXPECT_EQ(f.CodigoCuentaAnterior, 1004);
        EXPECT_TRUE(host().messages().empty());
        // Rehacer starts over: what was typed goes, the defaults come back, the focus as at the start.
        f.ftxtprimerfoco.setFocus();
        f.FtxtReferencia.setText("Pago de prueba");
        f.McboPagoa.setListIndex(f.McboPagoa.findItemData(6));
        f.clickControl(f.ScmdRehacer);
        EXPECT_EQ(f.FtxtReferencia.text(), "");
        EXPECT_EQ(itemData(f.McboPagoa), 1);
        EXPECT_EQ(f.FtxtOperador.text(), "Ana Cajera");
        EXPECT_EQ(f.activeControl(), &f.McboPagoa);
        f.clickControl(f.SCMDSalir);
    });

    cajaOperador(4);
    admin->execute("DELETE FROM IETCOMPROB");
    host().expectMessage(ui::MsgIcon::Critical, "Tipo de Comprobante Inexistente: OP", ui::MsgResult::OK,
                         "Mensaje de Error");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        EXPECT_TRUE(f.FintCaja.enabled());
        EXPECT_TRUE(f.ScmdAyuCaja.enabled());
        EXPECT_EQ(f.activeControl(), &f.FintCaja);
        EXPECT_EQ(f.FtxtMoneda.text(), "Pesos");
        EXPECT_EQ(f.FmskFechaIngreso.text(), "02/12/2024");
        f.clickControl(f.SCMDSalir);
    });
}

// Aceptar goes to the totals, Grabar asks for the imputation by age when a credit is left and the
// check is off, and the save that is not there yet changes nothing, the form keeping what was typed.
TEST_P(OrdenesPago, TheSaveButtonGoesToTheTotalsAndAsksForTheImputationByAge) {
    const int caratulas = contar("SELECT COUNT(*) FROM IECARATULAS", {});
    // The account 1-1004 with the grouping 7 that "PR" admits, so that the header passes its checks.
    prueba::uen(*admin, 1, "CENTRAL");
    admin->execute("INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (7, 'Fletes')");
    admin->execute(
        "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP) VALUES (1, 1004, 7)");
    admin->execute(
        "INSERT INTO IECTACTEAGRCCOD (ACO_CODIGOAGP, ACO_TIPO, ACO_CODIGO) VALUES (7, 'OP', 'PR')");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        f.imput_cuentas = 7;
        f.ftxtprimerfoco.setFocus();
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1004");
        f.LlenarComboAgrupaciones();
        f.McboAgrupacion.setListIndex(0);
        f.FtxtReferencia.setText("Pago de fletes");
        f.clickControl(f.SCMDGrabar);
        EXPECT_EQ(f.StabSolapas.tab(), tab::Totales - 1);
        EXPECT_EQ(f.SCMDGrabar.caption(), "Grabar");
        // Values of 100 that the debits balance.
        f.FdblValoresTotal.setValue("-100");
        f.FdblTotalesGenNeto.setValue("0");
        // Aceptar pressed on the totals only turns the caption.
        f.SCMDGrabar.setCaption("Aceptar");
        f.clickControl(f.SCMDGrabar);
        EXPECT_EQ(f.SCMDGrabar.caption(), "Grabar");
        EXPECT_EQ(f.StabSolapas.tab(), tab::Totales - 1);
        EXPECT_TRUE(host().messages().empty());

        // A credit of 100.00 with "Antiguedad" off: the question, No preselected; Yes goes back to the
        // current-account tab, unsaved.
        f.FdblTotalesDCCtaCteCredito.setValue("100.00");
        host().expectMessage(ui::MsgIcon::Question, "Desea realizar Imputación por Antiguedad ?",
                             ui::MsgResult::Yes, "Confirmación de Imputacion por Antiguedad");
        f.clickControl(f.SCMDGrabar);
        ASSERT_NE(host().lastMessage(), nullptr);
        EXPECT_EQ(host().lastMessage()->defaultResult(), ui::MsgResult::No);
        EXPECT_EQ(f.StabSolapas.tab(), tab::CtaCte - 1);
        EXPECT_EQ(f.SCMDGrabar.caption(), "Aceptar");
        EXPECT_EQ(f.FtxtReferencia.text(), "Pago de fletes");

        // With "Antiguedad" ticked, or no credit, no question: the save runs, and a branch without its
        // carátula numerator stores nothing and leaves the form as it was.
        struct Caso {
            const char* credito;
            bool antiguedad;
        } casos[] = {{"100.00", true}, {"0", false}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.credito);
            f.StabSolapas.setTab(tab::Totales - 1);
            f.FdblTotalesGenNeto.setValue("0");
            f.Schkimpantiguedad.setValue(c.antiguedad);
            f.FdblTotalesDCCtaCteCredito.setValue(c.credito);
            EXPECT_EQ(f.SCMDGrabar.caption(), "Grabar");
            host().expectMessage("Numerador Inexistente", ui::MsgResult::OK);
            host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK,
                                 "Atención");
            f.clickControl(f.SCMDGrabar);
            EXPECT_EQ(f.FtxtReferencia.text(), "Pago de fletes");
            EXPECT_EQ(f.FintCaratula.value(), "");
            EXPECT_EQ(f.SCMDGrabar.caption(), "Grabar");
            for (const ui::Control* b : std::initializer_list<const ui::Control*>{
                     &f.SfrmFondo, &f.SCMDGrabar, &f.ScmdRehacer, &f.SCMDSalir})
                EXPECT_TRUE(b->enabled()) << b->name();
        }
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS", {}), caratulas);
}

// The IVA combo: the codes' items, and a refill keeping the item chosen.
TEST_P(OrdenesPago, TheIvaComboKeepsItsChoiceWhenRefilled) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ASSERT_EQ(f.McboIva.listCount(), 4);
        // No code: three blanks, item data 0.
        EXPECT_EQ(f.McboIva.list(0), "    - NO CATEGORIZADO     ");
        EXPECT_EQ(f.McboIva.itemData(0), 0);
        const std::string primero = f.McboIva.list(1);
        EXPECT_EQ(primero.size(), 26u);
        EXPECT_EQ(primero, "1   - RESP. INSCRIPTO     ");
        EXPECT_EQ(f.McboIva.itemData(1), 1);
        f.McboIva.setListIndex(f.McboIva.findItemData(2));
        f.LlenarComboIva();
        EXPECT_EQ(itemData(f.McboIva), 2);
        EXPECT_EQ(f.McboIva.text(), f.McboIva.list(2));
        f.clickControl(f.SCMDSalir);
    });
}

// The definitions of the six grids, as one table: sub-areas in the order of registration, which is
// not the tabs'; and set up again, the loaded rows stay.
TEST_P(OrdenesPago, TheSixGridsAreDefinedAsSubAreasOneToSix) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        const forms::RegistroFormulario* r = forms::EntradaFormulario(f);
        ASSERT_NE(r, nullptr);
        std::vector<std::string> areas;
        for (const forms::SubArea& a : r->SubAreas) areas.push_back(a.Nombre);
        EXPECT_EQ(areas, (std::vector<std::string>{"SAR_SPRCTACTE", "SAR_SPRDCCTACTE", "SAR_SPRDCCONTAB",
                                                   "SAR_SPRVARIOS", "SAR_SPRRETENCIONES", "SAR_SPRVALORES"}));
        EXPECT_EQ(r->CantidadSolapas(), 7);
        struct Grilla {
            int area, solapa;
            const ui::Grid* grid;
            int columnas, filasVisibles, filas;
            bool agregar, borrar;
        } grillas[] = {{1, tab::CtaCte, &f.SsprCtaCte(), 40, 10, 0, false, true},
                       {2, tab::DCCtaCte, &f.SsprDCCtaCte, 17, 12, 1, true, true},
                       {3, tab::DCContabilidad, &f.SsprDCContabilidad, 26, 12, 1, true, true},
                       {4, tab::Varios, &f.SsprVarios(), 29, 10, 0, false, true},
                       {5, tab::Retenciones, &f.SsprRetenciones, 16, 12, 1, false, false},
                       {6, tab::Valores, &f.SsprValores, 27, 10, 1, true, true}};
        for (const Grilla& g : grillas) {
            SCOPED_TRACE(g.grid->name());
            const forms::DefinicionTabla& t = f.Tabla(g.area);
            EXPECT_EQ(&f.Grilla(g.area).Grilla(), g.grid);
            EXPECT_EQ(&f.GrillaSolapa(g.solapa), g.grid);
            EXPECT_EQ(f.StabSolapas.tabOf(*g.grid), g.solapa - 1);
            EXPECT_EQ(g.grid->maxCols(), g.columnas);
            EXPECT_EQ(t.CantidadColumnas(), g.columnas);
            EXPECT_EQ(g.grid->visibleRows(), g.filasVisibles);
            EXPECT_EQ(g.grid->maxRows(), g.filas);
            EXPECT_EQ(t.TipoGrilla, forms::kGrillaEdicion);
            EXPECT_EQ(t.PermiteAgregar, g.agregar);
            EXPECT_EQ(t.PermiteBorrar, g.borrar);
            EXPECT_EQ(t.MaximoFilas, -1);
            EXPECT_TRUE(t.PrimerIngreso);
        }
        struct Columna {
            int area, columna;
            const char* encabezado;
            const char* titulo;
            bool editable, reemplazar, recordar, oculta;
            const char* maximo;  // nullptr: not a number cell
        } columnas[] = {
            {1, 25, "Pago $", "Pago", true, true, true, false, "99999999.99"},
            {1, 23, "Cambio", "Cambio", true, true, true, false, "9999999.99"},
            {1, 35, "Uen Pop", "", false, false, false, true, "999999999"},
            {1, 38, "Uen Contabilizacion", "", false, false, false, false, "9999999.99"},
            {2, 14, "Detalle", "Detalle", true, true, false, false, nullptr},
            {2, 16, "Monto $", "Monto Pesos", true, true, true, false, "99999999.99"},
            {3, 17, "D/H", "Afectacion", true, true, false, false, nullptr},
            {3, 21, "Monto $", "Monto Pesos", true, true, true, false, "999999999.99"},
            {3, 26, "Numero Pop", "", false, false, false, true, "999999999"},
            {4, 21, "Pago $", "Pago", true, true, true, false, "99999999.99"},
            {4, 19, "Cambio", "Cambio", true, true, true, false, "9999999.99"},
            {5, 12, "Base Aplic.", "Base a Retener", true, true, true, false, "9999999.99"},
            {5, 13, "Ret. Aplic.", "", false, false, false, false, "9999999.99"},
            // The class takes its abbreviation as typed text (checked below).
            {6, 1, "Valor", "Tipo de Valor", true, true, true, false, nullptr},
            {6, 25, "Total $", "Total de Valor", false, false, false, false, "9999999.99"},
            {6, 26, "Clave Bloqueo", "", false, false, false, true, nullptr},
        };
        for (const Columna& c : columnas) {
            SCOPED_TRACE(std::to_string(c.area) + "/" + std::to_string(c.columna));
            const ui::Grid& g = f.Grilla(c.area).Grilla();
            const forms::DefinicionColumna& d = f.Tabla(c.area).Columna(c.columna);
            EXPECT_EQ(g.text(0, c.columna), c.encabezado);
            EXPECT_EQ(d.Titulo, c.titulo);
            EXPECT_EQ(d.Editable, c.editable);
            EXPECT_EQ(d.ReemplazarAlEditar, c.reemplazar);
            EXPECT_EQ(d.RecordarAlIngresar, c.recordar);
            EXPECT_EQ(g.colHidden(c.columna), c.oculta);
            if (c.maximo) {
                const ui::CellFormat& formato = g.cellFormat(1, c.columna);
                EXPECT_EQ(formato.type, ui::CellType::Number);
                EXPECT_EQ(formato.max, c.maximo);
            }
        }
        EXPECT_EQ(f.SsprValores.cellFormat(1, 1).type, ui::CellType::Edit);
        // The values' total is bounded on both sides.
        EXPECT_EQ(f.SsprValores.cellFormat(1, col::colvalores::Total).min, "-9999999.99");
        EXPECT_EQ(f.SsprDCContabilidad.cellFormat(1, col::coldccontab::Monto).min, "-999999999.99");
        // Set up again: the definitions start over, the rows stay.
        f.SsprValores.setMaxRows(2);
        f.SsprValores.setValue(2, col::colvalores::Total, "150.00");
        f.Tabla(6).FilaMarcada = 2;
        f.SsprValores_InicializarSpread();
        f.SsprCtaCte_InicializarSpread();
        EXPECT_EQ(f.SsprValores.maxRows(), 2);
        EXPECT_EQ(f.SsprValores.value(2, col::colvalores::Total), "150");
        EXPECT_EQ(f.Tabla(6).FilaMarcada, -1);
        f.clickControl(f.SCMDSalir);
    });
}

// Deletion mode takes the carátula's lock, which Salir and a reset give back; a payment order deleted
// already is refused; another station's lock closes the form.
TEST_P(OrdenesPago, TheDeletionLockIsReleasedBySalirAndByAReset) {
    abrir(3, [&](IEMFRMOrdenesPago& f) {
        EXPECT_EQ(f.caption(), "Eliminación de Ordenes de Pago");
        EXPECT_TRUE(f.SCMDGrabar.visible());
        EXPECT_FALSE(f.ScmdRehacer.visible());
        EXPECT_FALSE(f.ScmdListar.visible());
        EXPECT_EQ(itemData(f.McboImprime), 1);
        EXPECT_FALSE(f.McboImprime.enabled());
        EXPECT_EQ(f.ClaveBloqueoCaratula, "0010000000050");
        EXPECT_EQ(bloqueos(), 1);
        // The deletion declined at its question: nothing written, and the form stays with its lock.
        host().expectMessage(ui::MsgIcon::Exclamation,
                             "Está a punto de Eliminar la siguiente Orden de Pago.\r\n7",
                             ui::MsgResult::Cancel, "Eliminar Orden de Pago");
        EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Cancelado);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(bloqueos(), 1);
        f.clickControl(f.SCMDSalir);
        EXPECT_EQ(bloqueos(), 0);
        EXPECT_EQ(f.ClaveBloqueoCaratula, "");
    });
    abrir(3, [&](IEMFRMOrdenesPago& f) {
        EXPECT_EQ(bloqueos(), 1);
        f.Reinicializar();
        EXPECT_EQ(bloqueos(), 0);
        EXPECT_EQ(f.ClaveBloqueoCaratula, "");
        f.clickControl(f.SCMDSalir);
    });
    // Another station holds it: the form closes itself.
    auto luis = estacion("LUIS", "PC-LUIS");
    ASSERT_TRUE(data::IEBloquearReg(*luis->s, "BASE_DE_DATOS", "CARATULAS", "0010000000050",
                                    "Eliminación de Orden de Pago"));
    host().expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                         ui::MsgResult::Cancel);
    abrir(3, [&](IEMFRMOrdenesPago& f) {
        ADD_FAILURE() << "the form stayed open without its lock";
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_FALSE(registrado());
    // Deleted already: said, and no lock, no Grabar.
    admin->execute("DELETE FROM IEBLOQUEOS");
    admin->execute("UPDATE IECARATULAS SET CAR_FECHABAJA = ? WHERE CAR_CARATULA = 50",
                   {Value(db::DateTime::date(2021, 3, 5))});
    host().expectMessage(ui::MsgIcon::Exclamation, "Eliminado el 05/03/2021", ui::MsgResult::OK);
    abrir(3, [&](IEMFRMOrdenesPago& f) {
        EXPECT_FALSE(f.SCMDGrabar.visible());
        EXPECT_EQ(bloqueos(), 0);
        f.clickControl(f.SCMDSalir);
    });
}

// The request selection in its removal mode reads the POPs of the form that opens it.
TEST_P(OrdenesPago, TheRequestSelectionReadsTheOrderThatOpensIt) {
    accounts::RegistrarFormularios();
    prueba::opcion(*admin, s().GLO_CodigoUEN, 40, "1");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprCtaCte_;
        g.setMaxRows(2);
        g.setValue(1, col::colctacte::UenPop, "1");
        g.setValue(1, col::colctacte::CaratulaPop, "102");
        f.FdblPagoAnticipado.setValue("50.00");
        f.CodigoUenPopASaldo_ = 1;
        f.NumeroCaratulaPopASaldo_ = 103;
        std::vector<std::pair<std::int32_t, std::int32_t>> claves;
        host().onModal("IEMFRMSelCtaCtePops", [&](ui::Form& d) {
            auto& sel = dynamic_cast<accounts::IEMFRMSelCtaCtePops&>(d);
            EXPECT_EQ(sel.OrdenPago, &f);
            claves = sel.ClavesPops();
            d.hide();
        });
        forms::Apertura a{s(), "IEMFRMSelCtaCtePops"};
        a.llamador = &f;
        a.propiedades = {{"Action", Value::byte(3)}, {"primeractivacion", Value(true)}};
        ASSERT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(claves, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 102}, {1, 103}}));
        f.clickControl(f.SCMDSalir);
    });
}

}  // namespace
