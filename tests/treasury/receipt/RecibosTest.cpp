// The receipt form opened by name as its callers open it: the first activation of each mode, the new
// receipt's defaults, the five grids' definitions and common events, and what leaving gives back (the
// row locks, the registry slot, the result sets). On both engines.
#include "business/DocumentosOrigen.h"
#include "tests/treasury/receipt/Recibos.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace recibostest;
namespace tab = treasury::receipt::solapa;

// View mode as the analytic query and the journal entry open it, a second activation, and leaving.
TEST_P(Recibos, ViewModeShowsTheStoredReceiptAndLeavesNothingBehind) {
    const business::DocumentoOrigen* d = business::BuscarDocumentoOrigen(5, Value());
    ASSERT_NE(d, nullptr);
    // Another station's deletion lock of the receipt: the view neither needs nor releases it.
    ASSERT_TRUE(
        data::IEBloquearReg(s(), "BASE_DE_DATOS", "CARATULAS", "0010000000010", "Eliminación de Recibo"));
    host().onModal("IEMFRMRecibos", [&](ui::Form& form) {
        auto& f = dynamic_cast<IEMFRMRecibos&>(form);
        EXPECT_EQ(f.caption(), "Consulta de Recibos");
        EXPECT_FALSE(f.ScmdGrabar.visible());
        EXPECT_FALSE(f.ScmdRehacer.visible());
        EXPECT_TRUE(f.ScmdListar.visible());
        EXPECT_EQ(itemData(f.McboImprime), 2);
        EXPECT_EQ(f.McboImprime.text(), "Recibo Completo");
        EXPECT_TRUE(f.McboImprime.enabled());
        EXPECT_FALSE(f.FtxtEliminado.visible());
        EXPECT_EQ(f.activeControl(), &f.ScmdSalir);
        EXPECT_TRUE(f.PR_Mae_Caratulas.has_value());
        EXPECT_TRUE(f.SolapasActivas);
        // Back from a dialog: nothing is set up again.
        const std::size_t entradas = lib_->TablaFormularios.size();
        f.McboImprime.setListIndex(f.McboImprime.findItemData(5));
        f.onActivate();
        EXPECT_EQ(itemData(f.McboImprime), 5);
        EXPECT_EQ(lib_->TablaFormularios.size(), entradas);
        f.clickControl(f.ScmdSalir);
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(registrado());
        EXPECT_FALSE(f.SolapasActivas);
        for (const data::Recordset* rs :
             {&f.PR_Mae_Caratulas, &f.PR_Operador, &f.PR_Caja, &f.PR_TipoComprobante})
            EXPECT_FALSE(rs->has_value());
    });
    forms::Apertura a = business::AperturaDocumentoOrigen(s(), *d, 1, 10, nullptr);
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_TRUE(host().messages().empty());
    EXPECT_EQ(bloqueos("CARATULAS", "0010000000010"), 1);
}

// The deleted mark of a stored receipt: none for the empty date, the day for a deleted one.
TEST_P(Recibos, TheDeletedMarkShowsTheDayOfTheDeletion) {
    struct Caso {
        Value baja;
        const char* marca;  // nullptr: hidden
    } casos[] = {{Value(db::DateTime::date(1900, 1, 1)), nullptr},
                 {Value(), nullptr},
                 {Value(db::DateTime::date(2021, 3, 5)), "Eliminado el 05/03/2021"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.marca ? c.marca : "-");
        admin->execute("UPDATE IECARATULAS SET CAR_FECHABAJA = ? WHERE CAR_CARATULA = 10", {c.baja});
        abrir(4, [&](IEMFRMRecibos& f) {
            EXPECT_EQ(f.FtxtEliminado.visible(), c.marca != nullptr);
            EXPECT_EQ(f.FtxtEliminado.text(), c.marca ? c.marca : "");
            f.clickControl(f.ScmdSalir);
        });
    }
}

// Another Action registers the form and its five grids, loads nothing and sets no focus.
TEST_P(Recibos, AnotherActionRegistersTheGridsAndLoadsNothing) {
    abrir(2, [&](IEMFRMRecibos& f) {
        EXPECT_EQ(f.caption(), "Ingreso de Recibos");
        const forms::RegistroFormulario* r = forms::EntradaFormulario(f);
        ASSERT_NE(r, nullptr);
        std::vector<std::string> areas;
        for (const forms::SubArea& a : r->SubAreas) areas.push_back(a.Nombre);
        EXPECT_EQ(areas, (std::vector<std::string>{"SAR_SPRCTACTE", "SAR_SPRDCCTACTE", "SAR_SPRDCCONTAB",
                                                   "SAR_SPRRETENCIONES", "SAR_SPRVALORES"}));
        EXPECT_EQ(r->CantidadSolapas(), 6);
        EXPECT_FALSE(f.PR_Mae_Caratulas.has_value());
        EXPECT_FALSE(f.PR_Operador.has_value());
        EXPECT_EQ(f.FtxtOperador.text(), "");
        // The host's first field has the focus; the form sends it nowhere.
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{&f.ScmdSalir, &f.McboCobranzaa})
            EXPECT_NE(f.activeControl(), c) << c->name();
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// A new receipt: the operator's only desk taken and locked, the kind, print option, dates and currency;
// two desks leave the desk to choose; a missing voucher type is said and the defaults go on.
TEST_P(Recibos, ANewReceiptTakesItsDefaults) {
    // The sundry receipt's code, which leaving its kind for Rehacer applies.
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DOCCONTABLE) VALUES ('RC', 'VA', 'RECIB')");
    abrir(1, [&](IEMFRMRecibos& f) {
        EXPECT_EQ(f.caption(), "Ingreso de Recibos");
        EXPECT_TRUE(f.ScmdGrabar.visible());
        EXPECT_TRUE(f.ScmdRehacer.visible());
        EXPECT_FALSE(f.ScmdListar.visible());
        EXPECT_EQ(f.FtxtOperador.text(), "Ana Cajera");
        EXPECT_EQ(f.FintCaja.value(), "3");
        EXPECT_EQ(f.FtxtCaja.text(), "TESO");
        EXPECT_FALSE(f.FintCaja.enabled());
        EXPECT_FALSE(f.ScmdAyuCaja.enabled());
        EXPECT_EQ(f.activeControl(), &f.McboCobranzaa);
        EXPECT_EQ(itemData(f.McboCobranzaa), 1);
        EXPECT_EQ(f.McboImprime.text(), "Recibo Completo");
        EXPECT_EQ(f.FmskFechaCaja.text(), "02/12/2024");
        EXPECT_EQ(f.FmskFechaIngreso.text(), "02/12/2024");
        EXPECT_EQ(f.FintUenRecibo.value(), "1");
        EXPECT_EQ(f.FtxtUenNombre.text(), "Casa Central");
        EXPECT_EQ(f.FintMoneda.value(), "1");
        EXPECT_EQ(f.FtxtMoneda.text(), "Pesos");
        EXPECT_EQ(f.FdblCambio.value(), "1");
        EXPECT_FALSE(f.FdblCambio.enabled());
        EXPECT_EQ(f.McboIva.listIndex(), -1);
        EXPECT_TRUE(f.EsSolapaCargada(tab::CtaCte));
        EXPECT_FALSE(f.EsSolapaCargada(tab::DCCtaCte));
        // Rehacer starts over: what was typed goes, the defaults come back, the focus as at the start.
        f.FtxtReferencia.setText("Cobranza de prueba");
        f.McboCobranzaa.setListIndex(f.McboCobranzaa.findItemData(4));
        f.clickControl(f.ScmdRehacer);
        EXPECT_EQ(f.FtxtReferencia.text(), "");
        EXPECT_EQ(itemData(f.McboCobranzaa), 1);
        EXPECT_EQ(f.FtxtOperador.text(), "Ana Cajera");
        EXPECT_EQ(f.activeControl(), &f.McboCobranzaa);
        // "Aceptar" takes the new receipt to its totals.
        f.CalculoRetenciones = [] {};
        f.clickControl(f.ScmdGrabar);
        EXPECT_EQ(f.StabSolapas.tab(), tab::Totales - 1);
        f.clickControl(f.ScmdSalir);
    });

    cajaOperador(4);
    admin->execute("DELETE FROM IETCOMPROB");
    host().expectMessage(ui::MsgIcon::Critical, "Tipo de Comprobante Inexistente: RC", ui::MsgResult::OK,
                         "Mensaje de Error");
    abrir(1, [&](IEMFRMRecibos& f) {
        EXPECT_TRUE(f.FintCaja.enabled());
        EXPECT_TRUE(f.ScmdAyuCaja.enabled());
        EXPECT_EQ(f.activeControl(), &f.FintCaja);
        EXPECT_EQ(f.FtxtMoneda.text(), "Pesos");
        EXPECT_EQ(f.FmskFechaIngreso.text(), "02/12/2024");
        f.clickControl(f.ScmdSalir);
    });
}

// Rehacer outside a new receipt does nothing; Alt+M and the double click mark nothing in view mode,
// where Enter still reaches the key procedure, with the entry flag off.
TEST_P(Recibos, ViewModeEditsNothingButRoutesTheKeys) {
    abrir(4, [&](IEMFRMRecibos& f) {
        const std::string operador = f.FtxtOperador.text(), cobranza = f.McboCobranzaa.text();
        f.clickControl(f.ScmdRehacer);
        EXPECT_EQ(f.caption(), "Consulta de Recibos");
        EXPECT_EQ(f.FtxtOperador.text(), operador);
        EXPECT_EQ(f.McboCobranzaa.text(), cobranza);
        EXPECT_FALSE(f.McboCobranzaa.enabled());
        ui::Grid& g = f.SsprDCCtaCte;
        g.setMaxRows(2);
        g.setValue(1, 14, "Primera");
        g.setValue(2, 14, "Segunda");
        std::vector<bool> teclas;
        f.Grilla(2).ganchos().procesarTecla = [&](int, int, int&, bool edicion) {
            teclas.push_back(edicion);
        };
        f.StabSolapas.setTab(tab::DCCtaCte - 1);
        f.requestFocus(g);
        f.pressKey(ui::keys::M, ui::shiftmask::Alt);
        g.userDblClickCell(1, 0);
        EXPECT_LT(f.Tabla(2).FilaMarcada, 1);
        EXPECT_FALSE(f.Tabla(2).Modificada);
        f.pressKey(ui::keys::Return);
        EXPECT_EQ(teclas, std::vector<bool>{false});
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// The definitions of the five grids, as one table.
TEST_P(Recibos, TheFiveGridsAreDefinedAsSubAreasOneToFive) {
    abrir(1, [&](IEMFRMRecibos& f) {
        struct Grilla {
            int area;
            ui::Grid* grid;
            int columnas, filasVisibles;
            bool agregar, borrar;
        } grillas[] = {{1, &f.SsprCtaCte, 29, 12, false, true},
                       {2, &f.SsprDCCtaCte, 17, 12, true, true},
                       {3, &f.SsprDCContabilidad, 23, 12, true, true},
                       {4, &f.SsprRetenciones, 16, 12, false, false},
                       {5, &f.SsprValores, 27, 10, true, true}};
        for (const Grilla& g : grillas) {
            SCOPED_TRACE(g.grid->name());
            const forms::DefinicionTabla& t = f.Tabla(g.area);
            EXPECT_EQ(g.grid->maxCols(), g.columnas);
            EXPECT_EQ(t.CantidadColumnas(), g.columnas);
            EXPECT_EQ(g.grid->visibleRows(), g.filasVisibles);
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
        } columnas[] = {
            {1, 25, "Pago $", "Pago", true, true, true, false},
            {1, 23, "Cambio", "Cambio", true, true, true, false},
            {1, 18, "Mo", "", false, false, false, false},
            {1, 26, "", "", false, false, false, true},
            {1, 16, "Bloqueo", "", false, false, false, true},
            {2, 14, "Detalle", "Detalle", true, true, false, false},
            {2, 16, "Monto $", "Monto Pesos", true, true, true, false},
            {3, 17, "D/H", "Afectacion", true, true, false, false},
            {3, 21, "Monto $", "Monto Pesos", true, true, true, false},
            {4, 12, "Base Aplic.", "Base a Retener", true, true, true, false},
            {4, 13, "Ret. Aplic.", "", false, false, false, false},
            {5, 1, "Valor", "Tipo de Valor", true, true, true, false},
            {5, 25, "Total $", "Total de Valor", false, false, false, false},
            {5, 26, "Clave Bloqueo", "", false, false, false, true},
        };
        ui::Grid* grids[] = {&f.SsprCtaCte, &f.SsprDCCtaCte, &f.SsprDCContabilidad, &f.SsprRetenciones,
                             &f.SsprValores};
        for (const Columna& c : columnas) {
            SCOPED_TRACE(std::to_string(c.area) + "/" + std::to_string(c.columna));
            const ui::Grid& g = *grids[c.area - 1];
            const forms::DefinicionColumna& d = f.Tabla(c.area).Columna(c.columna);
            EXPECT_EQ(g.text(0, c.columna), c.encabezado);
            EXPECT_EQ(d.Titulo, c.titulo);
            EXPECT_EQ(d.Editable, c.editable);
            EXPECT_EQ(d.ReemplazarAlEditar, c.reemplazar);
            EXPECT_EQ(d.RecordarAlIngresar, c.recordar);
            EXPECT_EQ(g.colHidden(c.columna), c.oculta);
        }
        f.clickControl(f.ScmdSalir);
    });
}

// Where the focus lands in the grids of the debts and of the withholdings.
TEST_P(Recibos, TheGridsPlaceTheCursorWhereAReceiptGoesOn) {
    abrir(1, [&](IEMFRMRecibos& f) {
        f.FtxtReferencia.setText("Cobranza");
        ui::Grid& g = f.SsprCtaCte;
        // The rows here hold only payments: their row check, run as the focus leaves the grid, is
        // another test's.
        f.Grilla(tab::CtaCte).ganchos().validarFila = [](int) { return true; };
        struct Caso {
            const char* pagos[3];
            int fila;
        } casos[] = {{{"100.00", "", "50.00"}, 2}, {{"100.00", "20", "50.00"}, 3}, {{"0", "20", "50"}, 1}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.fila);
            f.requestFocus(f.FtxtReferencia);
            g.setMaxRows(3);
            for (int r = 1; r <= 3; ++r) g.setValue(r, treasury::receipt::colctacte::Pago, c.pagos[r - 1]);
            f.requestFocus(g);
            EXPECT_EQ(g.activeRow(), c.fila);
            EXPECT_EQ(g.activeCol(), treasury::receipt::colctacte::Cambio);
        }
        // No debts chosen: on to their selection.
        f.requestFocus(f.FtxtReferencia);
        g.setMaxRows(0);
        f.requestFocus(g);
        EXPECT_EQ(f.activeControl(), &f.ScmdAyuCtaCte);
        // No withholdings: on to add one.
        f.StabSolapas.setTab(tab::Retenciones - 1);
        f.requestFocus(f.SsprRetenciones);
        EXPECT_EQ(f.activeControl(), &f.ScmdAgregarRetencion);
        f.clickControl(f.ScmdSalir);
    });
    abrir(4, [&](IEMFRMRecibos& f) {
        f.StabSolapas.setTab(tab::Retenciones - 1);
        f.requestFocus(f.SsprRetenciones);
        EXPECT_EQ(f.activeControl(), &f.SsprRetenciones);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// The row mark of a new receipt and the grid's focus loss: the row check and the totals, except
// towards Salir.
TEST_P(Recibos, MarksAndTheFocusLossOfANewReceipt) {
    abrir(1, [&](IEMFRMRecibos& f) {
        // The receipt's kind applied first: it empties the tabs.
        f.FtxtReferencia.setText("Cobranza");
        f.requestFocus(f.FtxtReferencia);
        ui::Grid& g = f.SsprDCCtaCte;
        documents::GrillaDocumento& d = f.Grilla(2);
        int filasValidadas = 0, totales = 0;
        d.ganchos().validarFila = [&](int) { return ++filasValidadas, true; };
        d.ganchos().totales = [&] { ++totales; };
        f.StabSolapas.setTab(tab::DCCtaCte - 1);
        g.setMaxRows(3);
        g.setValue(1, 14, "Primera");
        g.setValue(2, 14, "Segunda");
        f.requestFocus(g);
        filasValidadas = 0;
        // Neither the header row nor a row past the data marks; a row header does, twice unmarks.
        for (int fila : {0, 3, 4}) g.userDblClickCell(fila, 0);
        EXPECT_LT(f.Tabla(2).FilaMarcada, 1);
        g.userDblClickCell(1, 2);
        EXPECT_LT(f.Tabla(2).FilaMarcada, 1);
        g.userDblClickCell(2, 0);
        EXPECT_EQ(f.Tabla(2).FilaMarcada, 2);
        g.userDblClickCell(2, 0);
        EXPECT_LT(f.Tabla(2).FilaMarcada, 1);
        // Alt+M marks the active row; the empty last row is never marked.
        f.pressKey(ui::keys::M, ui::shiftmask::Alt);
        EXPECT_LT(f.Tabla(2).FilaMarcada, 1);
        g.setActiveCell(1, 14);
        f.pressKey(ui::keys::M, ui::shiftmask::Alt);
        EXPECT_EQ(f.Tabla(2).FilaMarcada, 1);
        // Towards Salir nothing is checked nor added up.
        filasValidadas = totales = 0;
        f.requestFocus(f.ScmdSalir);
        EXPECT_EQ(filasValidadas, 0);
        EXPECT_EQ(totales, 0);
        // Elsewhere the active row is checked; a refused row keeps the totals as they were.
        f.requestFocus(g);
        g.setActiveCell(1, 14);
        d.ganchos().validarFila = [&](int) { return ++filasValidadas, false; };
        f.requestFocus(f.FtxtReferencia);
        EXPECT_EQ(filasValidadas, 1);
        EXPECT_EQ(totales, 0);
        d.ganchos().validarFila = [&](int) { return ++filasValidadas, true; };
        f.requestFocus(g);
        f.requestFocus(f.FtxtReferencia);
        EXPECT_EQ(filasValidadas, 2);
        EXPECT_EQ(totales, 1);
        f.clickControl(f.ScmdSalir);
    });
}

// Salir empties the tabs with the locks their rows hold, and gives back the slot and the result sets.
TEST_P(Recibos, LeavingReleasesTheRowLocksAndTheSlot) {
    ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IECTASCTES", "DEUDA-1", "Ingreso de Recibo"));
    ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IEDOCUMENTOS", "CHEQUE-1", "Ingreso de Recibo"));
    ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IEDOCUMENTOS", "CHEQUE-2", "Otra tarea"));
    abrir(1, [&](IEMFRMRecibos& f) {
        f.SsprCtaCte.setMaxRows(1);
        f.SsprCtaCte.setValue(1, treasury::receipt::colctacte::Bloqueo, "DEUDA-1");
        f.SsprValores.setMaxRows(2);
        f.SsprValores.setValue(1, treasury::receipt::colvalores::ClaveBloqueo, "CHEQUE-1");
        f.clickControl(f.ScmdSalir);
        EXPECT_EQ(f.SsprCtaCte.maxRows(), 0);
        EXPECT_EQ(f.SsprValores.maxRows(), 1);
        EXPECT_FALSE(registrado());
        EXPECT_FALSE(f.PR_Operador.has_value());
    });
    EXPECT_EQ(bloqueos("IECTASCTES", "DEUDA-1"), 0);
    EXPECT_EQ(bloqueos("IEDOCUMENTOS", "CHEQUE-1"), 0);
    EXPECT_EQ(bloqueos("IEDOCUMENTOS", "CHEQUE-2"), 1);
    EXPECT_TRUE(host().messages().empty());
}

ORV_ON_BOTH_ENGINES(Recibos);

}  // namespace
