// The read-only journal-entry viewer headless: opened by name as the vouchers and the audit viewer
// open it, its buttons and focus, the grid's stored amounts by currency mode and the dollar
// adjustment, keys that change nothing, the printout of the entry it shows, the coming back from
// the preview, and a closing that leaves no lock and no audit row. On both engines.
#include "accounting/journal_entry/MFRMNovedadesasientosConsulta.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/accounting/FormularioAsientos.h"

#include <functional>

namespace {

using namespace asientosform;
using accounting::MFRMNovedadesasientosConsulta;

// Shared steps for the viewer tests. The checks of each test run inside the modal handler that
// ver() registers, so they see the form while it is open. What must hold after the closing is
// checked once ver() has returned.
class ConsultaAsientos : public Novedadesasientos {
  protected:
    // The viewer opened by name; `enVisor` runs on it while it is shown.
    void ver(const std::string& numero, const std::function<void(MFRMNovedadesasientosConsulta&)>& enVisor,
             std::int16_t suc = 1) {
        // Set only by the handler. Without it, a viewer that never opened would skip all the
        // checks in enVisor and the test would still pass.
        bool mostrado = false;
        ana_->host.onModal("MFRMNovedadesasientosConsulta", [&](ui::Form& f) {
            mostrado = true;
            // The cast is to a reference, so a form of another class under this name throws
            // instead of going on with a wrong pointer.
            auto& v = dynamic_cast<MFRMNovedadesasientosConsulta&>(f);
            enVisor(v);
            // Closes the viewer for tests that leave it open. A test that closes it itself, as the
            // Esc one does, must not have the button clicked on a hidden form.
            if (v.isVisible()) v.clickControl(v.ScmdCancelar);
        });
        forms::Apertura a{**ana_, "MFRMNovedadesasientosConsulta"};
        // Action 4 is the view mode, and the entry is named by branch and internal number. These
        // are set before the form is shown, because its first activation uses them to load the
        // entry.
        a.propiedades = {{"Action", Value::byte(4)},
                         {"ScmdAceptar.Enabled", Value(false)},
                         {"primeractivacion", Value(true)},
                         {"GS_Cla_ASE_SUCURSAL", Value(suc)},
                         {"GS_Cla_ASE_NUMEROASIENTOINT", Value(numero)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_TRUE(mostrado);
    }
    // Counts the whole table, so an expected 0 relies on the fixture having put no rows there. The
    // name is joined into the SQL text; pass literals only.
    std::int64_t contar(const char* tabla) {
        return admin->scalar(std::string("SELECT COUNT(*) FROM ") + tabla).toInt32();
    }
    // Entry 60 in dollars: its lines carry currency 2; `importe` 0 keeps it in dollars only (mode 2).
    void asientoDolares(const char* importe) {
        admin->execute(
            "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_DOCCONTABLE, "
            "ASE_REFERENCIA, ASE_IMPORTE, ASE_TIPOASIENTO, ASE_SUBDIARIO, ASE_FECHABAJA, ASE_CARATULA) "
            "VALUES "
            "(1, 60, '2024-03-01', 'ASMAN', 'Dolares', ?, 0, 1, '1900-01-01', 0)",
            {Value(*db::Currency::parse(importe))});
        struct L {
            const char* lado;
            const std::string& cuenta;
            const char* dolares;
            const char* pesos;
        };
        int n = 0;
        for (const L& l :
             {L{"D", kCaja, "10", "9000"}, L{"H", kCaja, "10", "9000"}, L{"H", kVentas, "0.5", "450"}})
            admin->execute(
                "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, "
                "ASD_COLUMNA, "
                "ASD_CUENTAFISICA, ASD_CODIGOMONEDA, ASD_TOTALMONEDA, ASD_CAMBIOMONEDA, ASD_TOTAL) VALUES "
                "(1, 60, "
                "?, ?, ?, 2, ?, 900, ?)",
                {Value(++n), Value(l.lado), Value(l.cuenta), Value(*db::Currency::parse(l.dolares)),
                 Value(*db::Currency::parse(l.pesos))});
    }
};

ORV_ON_BOTH_ENGINES(ConsultaAsientos);

TEST_P(ConsultaAsientos, OpensReadOnlyWithItsButtonsAndClosesLeavingNothing) {
    ver("12", [&](MFRMNovedadesasientosConsulta& v) {
        EXPECT_EQ(v.caption(), "Consulta de Asientos");
        EXPECT_EQ(v.ScmdCancelar.caption(), "Cerrar");
        for (ui::Button* b : {&v.ScmdCancelar, &v.ScmdListar, &v.ScmdCambios})
            EXPECT_TRUE(b->visible()) << b->name();
        EXPECT_EQ(v.ScmdListar.caption(), "&Listar");
        EXPECT_EQ(v.ScmdCambios.caption(), "Cot.");
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &v.ScmdAceptar, &v.ScmdConsultar, &v.ScmdModificar, &v.ScmdRehacer, &v.ScmdModelosContables,
                 &v.ScmdAyuDocum, &v.ScmdAyuSucursal})
            EXPECT_FALSE(c->visible()) << c->name();
        EXPECT_EQ(v.activeControl(), &v.ScmdCancelar);
        EXPECT_EQ(v.FtxtReferencia.text(), "Ajuste de caja");
        EXPECT_FALSE(v.FtxtReferencia.enabled());
        // Just the entry's two lines, with no blank row after them for typing. The 15 visible rows
        // below are the height of the grid, not its data.
        EXPECT_EQ(v.SsprDCContabilidad.maxRows(), 2);
        EXPECT_EQ(v.SsprDCContabilidad.visibleRows(), 15);
        EXPECT_EQ(v.SsprDCContabilidad.value(2, col::Referencia), "VENTAS");
        EXPECT_TRUE(v.ClaveBloqueo().empty());
        // Counted while the viewer is open, since a lock taken on opening and released on closing
        // would not show in the count made after ver().
        EXPECT_EQ(contar("IEBLOQUEOS"), 0);
    });
    EXPECT_EQ(contar("IEBLOQUEOS"), 0);
    EXPECT_EQ(contar("AUDITORIA"), 0);
    // Another mode than view leaves it empty.
    auto v = std::make_unique<MFRMNovedadesasientosConsulta>(**ana_);
    // Same entry and same first activation as before; only the mode differs, so the empty grid and
    // reference come from the mode alone.
    v->Action = 2;
    v->primeractivacion = true;
    v->GS_Cla_ASE_SUCURSAL = 1;
    v->GS_Cla_ASE_NUMEROASIENTOINT = "12";
    v->show();
    EXPECT_EQ(v->SsprDCContabilidad.maxRows(), 1);
    EXPECT_TRUE(v->FtxtReferencia.text().empty());
    EXPECT_EQ(contar("IEBLOQUEOS"), 0);
}

// Esc closes the view as "Cerrar" does, wherever the focus is.
TEST_P(ConsultaAsientos, EscClosesTheView) {
    ver("12", [&](MFRMNovedadesasientosConsulta& v) {
        // The focus starts on "Cerrar", so it is moved to the grid to prove that Esc is not
        // handled by that button alone.
        v.SsprDCContabilidad.setFocus();
        v.pressKey(ui::keys::Escape);
        EXPECT_FALSE(v.isVisible());
    });
    EXPECT_EQ(contar("IEBLOQUEOS"), 0);
}

TEST_P(ConsultaAsientos, TheGridShowsTheStoredAmountsAsTheyAre) {
    // A line without amount shows an empty "Monto"; in local currency every "Monto US$" is 0.
    asiento(1, 14, "ASMAN", 0, {{kCaja, "D", "150"}, {kVentas, "H", "150"}});
    admin->execute(
        "UPDATE IECTBASIENTODET SET ASD_TOTAL = NULL, ASD_TOTALMONEDA = 99 WHERE ASD_NUMEROASIENTOINT = 14 "
        "AND ASD_NROSECUENCIA = 2");
    ver("14", [&](MFRMNovedadesasientosConsulta& v) {
        ui::Grid& g = v.SsprDCContabilidad;
        // Compared as text, to tell an empty cell from a 0. The other amounts are compared as
        // currency, whatever format the cell uses.
        EXPECT_EQ(g.value(2, col::Monto), "");
        EXPECT_EQ(db::Currency::parse(g.value(1, col::Monto)), db::Currency::parse("150"));
        for (int fila = 1; fila <= 2; ++fila)
            EXPECT_EQ(db::Currency::parse(g.value(fila, col::MontoUss)), db::Currency{});
        // The credit line has no amount and adds nothing to its total: credit 0 against debit 150.
        EXPECT_EQ(db::Currency::parse(v.FdblDCContabilidadHaber.value()), db::Currency{});
        EXPECT_EQ(db::Currency::parse(v.FdblDCContabilidadDebe.value()), db::Currency::parse("150"));
    });
}

TEST_P(ConsultaAsientos, TheDollarDifferenceLineShowsInTheAdjustment) {
    prueba::opcion(*admin, 1, 140, "2");
    admin->execute("ALTER TABLE IEPARAMETROS ADD COLUMN PAR_CTB_CUENTADIFERENCIABM VARCHAR(35)");
    admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CUENTADIFERENCIABM = ?", {Value(kVentas)});
    // Loaded after the column is added and filled, so that the session knows which account marks a
    // difference line.
    treasury::IECargarParametros(**ana_);
    struct Caso {
        const char* importe;
        int modo;
    };
    // The lines are the same in both cases. Only the header amount differs: 9450 opens in mode 3
    // and 0 in mode 2.
    for (const Caso& c : {Caso{"9450", 3}, Caso{"0", 2}}) {
        SCOPED_TRACE(c.modo);
        // The second case writes entry 60 again, so the first one's rows must go before it.
        admin->execute("DELETE FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 60");
        admin->execute("DELETE FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 60");
        asientoDolares(c.importe);
        // The dollar totals balance once the difference line's 0.5 is taken out of the credit side.
        admin->execute(
            "UPDATE IECTBASIENTODET SET ASD_COLUMNA = 'D' WHERE ASD_NUMEROASIENTOINT = 60 AND "
            "ASD_NROSECUENCIA = 3");
        admin->execute(
            "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, "
            "ASD_COLUMNA, ASD_CUENTAFISICA, ASD_CODIGOMONEDA, ASD_TOTALMONEDA, ASD_CAMBIOMONEDA, "
            "ASD_TOTAL) VALUES (1, 60, 4, 'H', ?, 2, 0.5, 900, 450)",
            {Value(kVentas)});
        ver("60", [&](MFRMNovedadesasientosConsulta& v) {
            EXPECT_EQ(v.ModoMoneda(), c.modo);
            EXPECT_FALSE(v.McboMoneda.enabled());
            EXPECT_EQ(db::Currency::parse(v.SsprDCContabilidad.value(1, col::MontoUss)),
                      db::Currency::parse("10"));
            // The last difference line, a credit, gives the adjustment negative.
            EXPECT_EQ(db::Currency::parse(v.FdblAjusteUss.value()), db::Currency::parse("-0.5"));
        });
    }
}

TEST_P(ConsultaAsientos, KeysMoveTheCursorAndChangeNothing) {
    ver("12", [&](MFRMNovedadesasientosConsulta& v) {
        ui::Grid& g = v.SsprDCContabilidad;
        g.setFocus();
        // Copied before any key is pressed, to compare with the cells afterwards.
        const std::string cuenta = g.value(1, col::Cuenta), monto = g.value(2, col::Monto);
        g.setActiveCell(1, col::Cuenta);
        // Insert, Delete, Enter, Right and Left, by their virtual key codes. In the editing form
        // Insert and Delete act on rows, so the row count is checked too.
        for (int tecla : {45, 46, 13, 39, 37}) v.pressKey(tecla);
        v.typeText("999");
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.value(1, col::Cuenta), cuenta);
        EXPECT_EQ(g.value(2, col::Monto), monto);
        // Enter on the last row's last editable column stays there and adds no row.
        g.setActiveCell(2, col::Monto);
        v.pressKey(13);
        EXPECT_EQ(g.activeRow(), 2);
        EXPECT_EQ(g.maxRows(), 2);
        // No key may raise a question or a validation box either.
        EXPECT_TRUE(ana_->host.messages().empty());
    });
}

TEST_P(ConsultaAsientos, ItsPrintoutShowsTheEntryAndComingBackReloadsNothing) {
    ver("12", [&](MFRMNovedadesasientosConsulta& v) {
        // Starts at -1, so a preview that never opens, or opens without a recordset, cannot pass
        // for an empty printout.
        int filas = -1;
        // Registered before "Listar" is clicked, because the preview runs inside that click and
        // must be closed by this handler for the click to return.
        ana_->host.onModal("MFRMCrystalReportViewer", [&](ui::Form& f) {
            auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(f);
            filas = visor.GLO_RsReporte ? visor.GLO_RsReporte->recordCount() : -1;
            if (visor.GLO_RsReporte) {
                visor.GLO_RsReporte->moveFirst();
                EXPECT_EQ((*visor.GLO_RsReporte)["LAS_NUMEROASIENTOINT"].toInt32(), 12);
            }
            EXPECT_EQ(visor.caption(), "Consulta de Asientos");
            // Meanwhile someone changes the entry: the viewer does not read it again.
            admin->execute("UPDATE IECTBASIENTO SET ASE_REFERENCIA = 'Otra' WHERE ASE_NUMEROASIENTOINT = 12");
            f.clickControl(visor.SCMDSalir);
        });
        v.clickControl(v.ScmdListar);
        EXPECT_EQ(filas, 2);
        // Repeats the activation that follows the closing of the preview. The stored reference is
        // now "Otra", so still reading "Ajuste de caja" proves that nothing was loaded again.
        v.activated();
        EXPECT_EQ(v.FtxtReferencia.text(), "Ajuste de caja");
        // A second activation must not bring back the buttons hidden at the opening, nor take a
        // lock.
        EXPECT_FALSE(v.ScmdAceptar.visible());
        EXPECT_EQ(contar("IEBLOQUEOS"), 0);
    });
    EXPECT_EQ(contar("AUDITORIA"), 0);
}

}  // namespace
