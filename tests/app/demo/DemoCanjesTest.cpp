// The canje on the demo: the stored one named, shown and printed, a new one typed section by section,
// saved and deleted.
#include "accounts/selection/IEMFRMSelComTerceros.h"
#include "accounts/selection/SeleccionCtaCte.h"
#include "business/CuentaContable.h"
#include "business/DocumentosOrigen.h"
#include "documents/GrillaRetenciones.h"
#include "documents/distribution/MFRMFacturaVariosEPDetalle.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/ui/TestHost.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/DocumentosDemo.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/canje/Registro.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Registro.h"
#include "treasury/library/cheques/IEMFRMRegulCheque.h"
#include "treasury/library/value_lines/MFRMCompBancario.h"
#include "treasury/library/value_lines/MFRMValorEfectivo.h"
#include "treasury/library/withholdings/IEMFRMAgregarRetencionPago.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

using namespace pruebademo;

// The demo's canje 1-60 of account 1001: its current-account movement of class 16 and its journal entry
// name it, and the analytic query's opening shows it balanced with a line in each of its seven sections.
TEST_F(Demo, TheStoredCanjeIsNamedByItsMovementAndShowsItsSections) {
    // An ASSERT that fails in this callback, or in a modal handler below, returns from that lambda
    // alone. After one fails in a handler, the rest of the handler is skipped, its closing click
    // included, while the code that opened the form carries on.
    enSesion([&](ui::TestHost& host, data::Session& s) {
        db::Connection& c = *s.conexion;
        EXPECT_EQ(
            c.scalar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CODIGOMAE = 1001 AND DEU_TIPOCONCTACTE = "
                     "'CB' AND DEU_SUCURSAL = 1 AND DEU_CARATULA = 60")
                .toInt32(),
            1);
        // The join follows the carátula's CAR_ASIENTOINGRESO to the entry, and ASE_CARATULA = 60
        // then checks that the entry names the carátula back. If either link is missing the count
        // is 0; a second matching entry would make it 2.
        EXPECT_EQ(
            c.scalar(
                 "SELECT COUNT(*) FROM IECTBASIENTO A INNER JOIN IECARATULAS C ON C.CAR_SUCURSAL = "
                 "A.ASE_SUCURSAL AND C.CAR_ASIENTOINGRESO = A.ASE_NUMEROASIENTOINT WHERE C.CAR_CARATULA = "
                 "60 AND A.ASE_CARATULA = 60 AND A.ASE_CLASEMOV = 16")
                .toInt32(),
            1);
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        // The handler is registered before the form is opened, because AbrirFormulario shows the
        // form modally and the checks run inside that call. The click on ScmdSalir at its end
        // closes the form and lets AbrirFormulario return.
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            EXPECT_EQ(k.caption(), "Consulta de Canjes");
            // The ledger: the line spread over the own farm, a bank line and a cheque's regularisation.
            for (ui::Grid* g : {&k.SsprCtaCte, &k.SsprDCCtaCte, &k.SsprVarios, &k.SsprDCContabilidad,
                                &k.SsprRetenciones, &k.SsprValoresIng})
                EXPECT_EQ(g->maxRows(), g == &k.SsprDCContabilidad ? 3 : 1) << g->name();
            // Cash and the own cheque given.
            EXPECT_EQ(k.SsprValoresEgr.maxRows(), 2);
            // "Dist" marks a ledger line that is spread over farms; the test that distributes a
            // line by hand looks for the same text after its dialog is saved.
            EXPECT_EQ(k.SsprDCContabilidad.value(1, 24), "Dist");
            // 5,000 more on each side: the bank line's debit and the regularisation's credit.
            EXPECT_EQ(db::Currency::parse(k.FdblTotalIngresos.value()), db::Currency::parse("255000"));
            // Parsing gives an optional, so a blank or unreadable box is not equal to zero and
            // fails here. A net of zero means that the 255,000 received is matched by what is
            // given.
            EXPECT_EQ(db::Currency::parse(k.FdblTotalNeto.value()), db::Currency{});
            k.clickControl(k.ScmdSalir);
        });
        // The stored canje is opened by its class, 16, and its key 1-60, not by the form's name.
        // The lookup returns a pointer, which is checked for null before the next line
        // dereferences it.
        const business::DocumentoOrigen* d = business::BuscarDocumentoOrigen(16, db::Value());
        ASSERT_NE(d, nullptr);
        forms::Apertura a = business::AperturaDocumentoOrigen(s, *d, 1, 60, nullptr);
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        // No box was expected, so a warning or an error shown while the canje loads makes this
        // fail even when its grids look right.
        EXPECT_TRUE(host.messages().empty());
    });
}

// The stored canje printed on screen from its view: the preview of its carátula, its withholding with
// the certificate, and the listing copy staged under its key.
TEST_F(Demo, TheStoredCanjePrintsOnScreenWithItsCertificate) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        // Filled by the viewer's handler from the name of the report it was given. If no preview
        // opens it stays empty and the check on its ending fails.
        std::string reporte;
        host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
            auto& visor = static_cast<reports::MFRMCrystalReportViewer&>(v);
            reporte = visor.NombreReporte;
            visor.clickControl(visor.SCMDSalir);
        });
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            EXPECT_NE(k.SsprRetenciones.value(1, documents::colretencion::IdCertificado), "0");
            // The print choice is found by its item data and not by its position, so reordering
            // the combo's list does not change what is chosen.
            k.McboImprime.setListIndex(k.McboImprime.findItemData(treasury::canje::impresion::Pantalla));
            // Its own cheque 10014 waits on the chequebook behind the payment order's: it is printed
            // through the cheque printing.
            host.expectMessage("Existen cheques pendientes de imprimir de la chequera: CHEQUERA 11 4417/21",
                               ui::MsgResult::No);
            // The question about the pending cheques comes up during this click, so its answer has
            // to be queued beforehand. It is answered No, and the test goes on to close the canje.
            k.clickControl(k.ScmdListar);
            k.clickControl(k.ScmdSalir);
        });
        const business::DocumentoOrigen* d = business::BuscarDocumentoOrigen(16, db::Value());
        ASSERT_NE(d, nullptr);
        forms::Apertura a = business::AperturaDocumentoOrigen(s, *d, 1, 60, nullptr);
        EXPECT_TRUE(forms::AbrirFormulario(a));
        // Only the end of the name is compared, which leaves out whatever folder the report is
        // loaded from.
        EXPECT_TRUE(reporte.ends_with("Caratula.rpt")) << reporte;
        // These rows are counted after the canje has been closed, so the listing copy has to
        // outlast the form that staged it.
        EXPECT_EQ(s.conexion
                      ->scalar("SELECT COUNT(*) FROM LST_CARATULASIMPDET WHERE IMD_SUCURSAL = 1 AND "
                               "IMD_CARATULA = 60")
                      .toInt32(),
                  7);
        // The own cheque 10014 must also be among the staged values, once: a missing row or a
        // doubled one both fail.
        EXPECT_EQ(
            s.conexion
                ->scalar("SELECT COUNT(*) FROM LST_CARATULASVAL WHERE VAL_SUCURSAL = 1 AND VAL_CARATULA = 60 "
                         "AND VAL_NUMERODOC = '10014'")
                .toInt32(),
            1);
        EXPECT_EQ(host.pendingAnswers(), 0u);
        // The single box is the question about the pending cheques, so any other message during
        // the preview raises the count and fails.
        EXPECT_EQ(host.messages().size(), 1u);
    });
}

// The stored canje's ledger lines opened from their last cell, as a user browsing it would: Enter on
// the bank line shows its bank voucher read-only, on the cheque's regularisation the rejected cheque
// 11-40021955 with its rejection; neither can be saved and the lines stay as they were.
TEST_F(Demo, TheStoredCanjesLedgerLinesShowTheirDialogsReadOnly) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        // The dialogs' checks sit in their handlers and would pass unnoticed if a dialog never
        // opened. These counters, compared with 1 at the end, prove that each one was shown, and
        // shown once.
        int bancarios = 0, regularizaciones = 0;
        host.onModal("MFRMCompBancario", [&](ui::Form& d) {
            auto& b = dynamic_cast<treasury::MFRMCompBancario&>(d);
            ++bancarios;
            // Action tells a form what it is opened for. In these tests 1 opens a new canje, 2 a
            // dialog that can be edited, 3 a deletion and 4 a view, and in a view the save button
            // is hidden.
            EXPECT_EQ(b.Action, 4);
            EXPECT_EQ(b.FmskCodComp.unFmtText(), "MBNCBAN");
            EXPECT_EQ(b.FtxtClaveComp.text(), "77121");
            EXPECT_EQ(b.FtxtDetalle.text(), "Crédito por canje");
            EXPECT_FALSE(b.ScmdGrabar.visible());
            b.clickControl(b.ScmdSalir);
        });
        host.onModal("IEMFRMRegulCheque", [&](ui::Form& d) {
            auto& r = dynamic_cast<treasury::IEMFRMRegulCheque&>(d);
            ++regularizaciones;
            EXPECT_EQ(r.caption(), "Regularización de Cheque");
            EXPECT_EQ(r.FintBanco.value(), "11");
            EXPECT_EQ(r.FtxtCheque.text(), "40021955");
            // The reference ends with the bank and the cheque number checked in the two boxes
            // above: 11 and 40021955 give "REG. CH.-TER-11-40021955".
            EXPECT_EQ(r.FtxtReferencia.text(), "REG. CH.-TER-11-40021955");
            // This is the total the dialog shows for the cheque, 185,000, not the 5,000 which the
            // canje's line credits.
            EXPECT_EQ(db::Currency::parse(r.FdblTotalPesos.value()), db::Currency::parse("185000"));
            EXPECT_FALSE(r.ScmdGrabar.visible());
            EXPECT_FALSE(r.FtxtCheque.enabled());
            r.clickControl(r.ScmdSalir);
        });
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            ui::Grid& g = k.SsprDCContabilidad;
            // An ASSERT and not an EXPECT, because the code below reads rows 2 and 3 and copies
            // every cell of the three rows.
            ASSERT_EQ(g.maxRows(), 3);
            EXPECT_EQ(g.value(2, documents::col::Bancaria), "B");
            EXPECT_EQ(g.value(3, documents::col::Bancaria), "D");
            EXPECT_EQ(g.value(3, documents::col::BanCodComp), "RZRGDEU");
            // Every cell of the three lines is copied before the dialogs open and again after they
            // close, so a change in any column is caught, not just in the columns a dialog is
            // known to fill.
            std::vector<std::string> antes;
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= g.maxCols(); ++c) antes.push_back(g.value(r, c));
            // The solapa constants count tabs from 1 while setTab counts from 0, hence the minus
            // one here and wherever a tab is set or asked about.
            k.StabSolapas.setTab(treasury::canje::solapa::DCContabilidad - 1);
            // Enter is sent with the cursor on the amount, the cell from which a line's dialog
            // opens. The key goes through the grid's own KeyDown handler, as a key press would,
            // and not straight to the dialog.
            for (int fila : {2, 3}) {
                g.setActiveCell(fila, documents::col::Monto);
                int enter = ui::keys::Return;
                k.Grilla(treasury::canje::subarea::DCContabilidad).KeyDown(enter, 0);
            }
            std::vector<std::string> despues;
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= g.maxCols(); ++c) despues.push_back(g.value(r, c));
            EXPECT_EQ(despues, antes);
            k.clickControl(k.ScmdSalir);
        });
        const business::DocumentoOrigen* d = business::BuscarDocumentoOrigen(16, db::Value());
        ASSERT_NE(d, nullptr);
        forms::Apertura a = business::AperturaDocumentoOrigen(s, *d, 1, 60, nullptr);
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(bancarios, 1);
        EXPECT_EQ(regularizaciones, 1);
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().empty());
    });
}

// A new canje on the demo, as a user fills its values: cash typed by its abbreviation in the incoming
// grid and saved in the cash dialog, and two cheques of the portfolio picked into the outgoing grid,
// each locked for the canje until it is left.
TEST_F(Demo, ANewCanjesValuesAreTypedAndPickedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        // This dialog opens while "EFE" is being processed in the incoming grid. The 1500 saved
        // here is what the grid's total must show once the dialog has closed.
        host.onModal("MFRMValorEfectivo", [&](ui::Form& d) {
            auto& e = dynamic_cast<treasury::MFRMValorEfectivo&>(d);
            e.FdblTotalMoneda.setFocus();
            e.FdblTotalMoneda.setValue("1500");
            e.pressKey(9);
            e.clickControl(e.ScmdGrabar);
        });
        // The picker's answer is prepared before the canje opens: it will choose rows 1 and 2 of
        // the portfolio when ScmdCarteraCheque asks for cheques.
        std::vector<std::string> listados;
        elegirCheques(host, {1, 2}, listados);
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            std::string codigo = "CBCJ";
            // The code is assigned while its box has the focus, and the focus then moves on to the
            // date. The name "Canje Contable" is checked after that move, as a user would see it
            // on leaving the box.
            k.FmskCodComp.setFocus();
            forms::CMAsignaControl(k, k.FmskCodComp, false, "", codigo);
            k.FmskFechaIngreso.setFocus();
            EXPECT_EQ(k.FtxtNombreCodComp.text(), "Canje Contable");
            ui::Grid& ing = k.SsprValoresIng;
            // The abbreviation is put in the cell and Enter is processed on it. The call swaps
            // "EFE" for the value's code 1, fills its name, runs the cash dialog and adds an empty
            // second row for the next value.
            ing.setValue(1, 1, "EFE");
            int tecla = ui::keys::Return;
            k.SsprValoresIng_ProcesarTecla(1, 1, tecla, true);
            EXPECT_EQ(ing.value(1, 1), "1");
            EXPECT_EQ(ing.value(1, 4), "Efectivo");
            EXPECT_EQ(ing.maxRows(), 2);
            EXPECT_EQ(db::Currency::parse(k.FdblValoresIngTotal.value()), db::Currency::parse("1500"));
            k.StabSolapas.setTab(treasury::canje::solapa::ValoresEgr - 1);
            k.clickControl(k.ScmdCarteraCheque);
            ui::Grid& egr = k.SsprValoresEgr;
            // Two rows hold the picked cheques and the third is the empty one left for typing,
            // which is why dataRowCnt and maxRows differ by one.
            EXPECT_EQ(egr.dataRowCnt(), 2);
            EXPECT_EQ(egr.maxRows(), 3);
            // Each picked row has to be a cheque, carry a lock key of its own and have its first
            // cell locked, so the type of a picked value cannot be typed over.
            for (int fila : {1, 2}) {
                EXPECT_EQ(egr.value(fila, 4), "Cheque") << fila;
                EXPECT_EQ(egr.value(fila, treasury::canje::colvalores::ClaveBloqueo).size(), 37u) << fila;
                EXPECT_TRUE(egr.locked(fila, 1)) << fila;
            }
            // Outgoing values are held as negatives, so the total must be below zero. An
            // unreadable box is turned into zero first, because an empty optional compares as less
            // than any value and would pass the check by mistake.
            EXPECT_LT(db::Currency::parse(k.FdblValoresEgrTotal.value()).value_or(db::Currency{}),
                      db::Currency{});
            // The locks are counted while the canje is still open, one for each picked cheque. The
            // count takes in every lock on IEDOCUMENTOS, so the demo must hold no others on that
            // table.
            EXPECT_EQ(s.conexion->scalar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IEDOCUMENTOS'")
                          .toInt32(),
                      2);
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        // The imput_canjes property is a set of bits, one for each section the canje works with.
        // This test uses the incoming and outgoing values and passes 16 and 32; the tests that
        // pass 63 turn on all six bits, since 1 + 2 + 4 + 8 + 16 + 32 = 63.
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(16 | 32)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        // Leaving the canje without saving must release both locks, or the cheques would stay held
        // by a document that was never stored.
        EXPECT_EQ(
            s.conexion->scalar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IEDOCUMENTOS'").toInt32(),
            0);
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// A new canje's choosers tried on the demo as a user would: every open instalment of account 1-1001
// chosen at once (its dollar freight and both instalments of its conditioning bill among them), then
// every open sundry bill (the one a live request holds refused, the workshop's taken); each row under
// its lock until the canje is left.
TEST_F(Demo, ANewCanjesChoosersLoadOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        // Each dialog: every row marked, Seleccionar. The received vouchers' list reads as its grid takes
        // the focus; each bill is clicked until it shows its mark (the click that brings the focus marks
        // nothing).
        for (const char* dialogo : {"IEMFRMSelCtaCteAn", "IEMFRMSelComTerceros"})
            host.onModal(dialogo, [&](ui::Form& f) {
                // Both choosers derive from SeleccionCtaCte, so one handler serves the two through
                // the base class. The second cast gives null for the current-account chooser, and
                // that null picks the branch in each step below.
                auto& d = dynamic_cast<accounts::SeleccionCtaCte&>(f);
                auto* terceros = dynamic_cast<accounts::IEMFRMSelComTerceros*>(&f);
                if (terceros) d.requestFocus(terceros->FtxtComprobante);
                d.requestFocus(d.Ssprtabla);
                if (!terceros) d.clickControl(d.ScmdMarcarTodos);
                // The condition tests the pointer first, so the current-account chooser, already
                // marked by its button, skips the loop. A bill is clicked while its first cell is
                // empty, at most twice, so a marked row is not clicked again and a row that takes
                // no mark cannot hold the loop.
                for (int fila = 1; terceros && fila <= d.Ssprtabla.dataRowCnt(); ++fila)
                    for (int vez = 0; vez < 2 && d.Ssprtabla.value(fila, 1).empty(); ++vez)
                        d.Ssprtabla.userClickCell(fila, 2);
                d.clickControl(d.ScmdSeleccionar);
            });
        // Counts the locks held on one table. It is used inside the handler, while the canje is
        // open, and again after it has closed, when nothing may be left.
        const auto bloqueos = [&](const char* tabla) {
            return s.conexion
                ->scalar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = ?", {db::Value(tabla)})
                .toInt32Or(0);
        };
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            std::string codigo = "CBCJ";
            k.FmskCodComp.setFocus();
            forms::CMAsignaControl(k, k.FmskCodComp, false, "", codigo);
            k.FmskFechaIngreso.setFocus();
            // The account is put straight into the form's fields in place of being typed, so this
            // test does not depend on the header's boxes; the header test covers those.
            k.LOC_UenCuenta = 1;
            k.LOC_CodigoCuenta = 1001;
            k.LOC_NombreCuenta = "Agropecuaria Los Aromos S.R.L.";
            // Reads one column of the rows that hold data. Stopping at dataRowCnt leaves out the
            // empty row a grid keeps for typing, so the sizes of these lists can be compared with
            // the number of locks.
            const auto columna = [](ui::Grid& g, int col) {
                std::vector<std::string> v;
                for (int fila = 1; fila <= g.dataRowCnt(); ++fila) v.push_back(g.value(fila, col));
                return v;
            };
            k.clickControl(k.ScmdAyuCtaCte);
            // The invoice number is read for each loaded row. 1862 is expected twice because its
            // two instalments share the number and load as separate rows.
            const std::vector<std::string> deudas = columna(k.SsprCtaCte, treasury::canje::colctacte::Numero);
            EXPECT_EQ(std::count(deudas.begin(), deudas.end(), "1861"), 1);
            EXPECT_EQ(std::count(deudas.begin(), deudas.end(), "1862"), 2);
            // As many locks as rows: an instalment loaded without its lock, or a lock taken for
            // one that was not loaded, would break the equality.
            EXPECT_EQ(bloqueos("IECTASCTES"), static_cast<int>(deudas.size()));
            // Queued for the click on ScmdAyuMovimientos below: the bill that is already held
            // elsewhere brings up this message as the chosen bills load.
            host.expectMessage("Cuota imputada en POP.", ui::MsgResult::OK);
            k.StabSolapas.setTab(treasury::canje::solapa::Varios - 1);
            k.clickControl(k.ScmdAyuMovimientos);
            const std::vector<std::string> bills = columna(k.SsprVarios, 8);
            EXPECT_EQ(std::count(bills.begin(), bills.end(), "560"), 1);
            // The refused bill must stay out of the grid although it was marked in the dialog. The
            // next check shows that its refusal leaves no lock behind either, since the locks
            // still equal the loaded rows.
            EXPECT_EQ(std::count(bills.begin(), bills.end(), "522"), 0);
            EXPECT_EQ(bloqueos("IETERCEROSCOM"), static_cast<int>(bills.size()));
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(1 | 8)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        // The two counts are added, so a single lock left on either table makes the sum differ
        // from zero.
        EXPECT_EQ(bloqueos("IECTASCTES") + bloqueos("IETERCEROSCOM"), 0);
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// A new canje's D/C sections typed on the demo as a user would: a debit note to account 1-1001 that
// passes its row check and counts in the section's debit; the code's two model lines (the expenses'
// side fixed, the bridge account's free); the rejected cheques' debtors account taken on the credit
// side; "Distribución" of the bridge account, the dialog left without saving.
TEST_F(Demo, ANewCanjesDCLinesAreTypedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        int distribuciones = 0;
        // The distribution dialog is counted and then hidden without saving; what matters here is
        // that the button opens it for the bridge account's line.
        host.onModal("MFRMFacturaVariosEPDetalle", [&](ui::Form& d) {
            ++distribuciones;
            d.hide();
        });
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            std::string codigo = "CBCJ";
            k.FmskCodComp.setFocus();
            forms::CMAsignaControl(k, k.FmskCodComp, false, "", codigo);
            k.FmskFechaIngreso.setFocus();
            EXPECT_EQ(k.FtxtNombreCodComp.text(), "Canje Contable");
            // The accounting document CANJE is loaded into the form by hand. The header test
            // reaches the same document by typing the code CBCANJE, whereas this one types CBCJ,
            // so the row has to be in place before the D/C lines use it.
            k.PR_Aux_DocContable = treasury::conexionLectura(s).query(
                "SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = 1 AND CTD_DOCCONTABLE = 'CANJE'");
            k.FintUenCanje.setValue("1");
            ui::Grid& dc = k.SsprDCCtaCte;
            forms::DefinicionTabla& t = k.Tabla(treasury::canje::subarea::DCCtaCte);
            // Takes one cell of row 1 through the steps of typing: the value goes in with its
            // format, the cell is checked, and what depends on it is updated. The column's
            // ValorGuardado is emptied first, so no earlier value is left in it.
            const auto tipear = [&](int col, std::string v, const char* formato = "") {
                t.Columna(col).ValorGuardado = "";
                forms::AsignarCelda(k, dc, t, 1, col, false, formato, v);
                EXPECT_TRUE(k.SsprDCCtaCte_ValidarCelda(1, col)) << col;
                k.SsprDCCtaCte_ActualizarCelda(1, col);
            };
            // Unit and account are typed as one text: "011001" is unit 01 followed by account
            // 1001. The check of the cell finds the account and fills its name in column 5.
            tipear(2, "011001");
            EXPECT_EQ(dc.value(1, 5), "Agropecuaria Los Aromos S.R.L.");
            // The side is not typed: the concept DPND sets column 20 to "D", and this is why the
            // 500 typed further down counts as a debit.
            tipear(6, "DPND");
            EXPECT_EQ(dc.value(1, 20), "D");
            tipear(14, "1");
            tipear(18, "Gastos de flete");
            // The date box shows day, month and year with separators, and the cell wants them as
            // AAAAMMDD. The pieces are taken from positions 6, 3 and 0, so 15/03/2025 would become
            // 20250315.
            tipear(19,
                   k.FmskFechaIngreso.text().substr(6, 4) + k.FmskFechaIngreso.text().substr(3, 2) +
                       k.FmskFechaIngreso.text().substr(0, 2),
                   "AAAAMMDD");
            tipear(21, "1");
            tipear(25, "500");
            // The row check comes after the amount because it looks at the line as a whole. Once
            // the line passes, its 500 must stand in the section's debit total.
            EXPECT_TRUE(k.SsprDCCtaCte_ValidarFila(1));
            EXPECT_EQ(db::Currency::parse(k.FdblDCCtaCteDebe.value()), db::Currency::parse("500"));

            ui::Grid& cb = k.SsprDCContabilidad;
            // The code CBCJ is passed in its two halves, CB and CJ, to load the model lines of
            // that voucher. At least two must come, as both are read below.
            k.SsprDCContabilidad_CargarConcepto("CB", "CJ");
            ASSERT_GE(cb.maxRows(), 2);
            EXPECT_EQ(cb.value(1, documents::col::Referencia), "Gastos de Canje");
            // The model decides whether a side can be changed: the expenses line has its D/H cell
            // locked, while the bridge account's stays open so that the test can set "H" in it.
            EXPECT_TRUE(cb.locked(1, documents::col::DH));
            EXPECT_EQ(cb.value(2, documents::col::Referencia), "Puente Explotaciones Propias");
            EXPECT_FALSE(cb.locked(2, documents::col::DH));
            // The account is written in its stored form and turned into the form the grid shows
            // with the session's own parameters, so the test does not depend on how the demo's
            // accounts are formatted.
            const std::string deudores = business::FormatearCuentaContable(
                business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE),
                "00001000010000100047000010000000000", false);
            cb.setMaxRows(3);
            cb.setValue(3, documents::col::Cuenta, deudores);
            // Checking the account cell is what classifies the line. It marks it "D", the mark
            // that leads to a cheque's regularisation, and allows the credit side alone.
            EXPECT_TRUE(k.SsprDCContabilidad_ValidarCelda(3, documents::col::Cuenta));
            EXPECT_EQ(cb.value(3, documents::col::Bancaria), "D");
            EXPECT_EQ(cb.value(3, documents::col::AfPermitida), "H");
            // The expenses line gets its amount before the cursor leaves it: its row check asks for one.
            cb.setValue(1, documents::col::Monto, "300");
            // The bridge line takes the credit side for the same 300 as the expenses line. The
            // cursor is then put on row 2, because "Distribución" works on the active row.
            cb.setValue(2, documents::col::DH, "H");
            cb.setValue(2, documents::col::Monto, "300");
            cb.setActiveCell(2, documents::col::Monto);
            k.clickControl(k.ScmdDistribucion);
            EXPECT_EQ(distribuciones, 1);
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(2 | 4)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// A new canje's ledger lines under the keys on the demo, as a new user tries them: the debtors of
// rejected cheques typed after Enter on the empty concept, and Enter goes on to the amount (the side is
// fixed); Enter on the amount opens
// the regularisation of a rejected cheque to edit (left without a choice), the row passes and a row is
// added; Alt+M marks the row and Delete, confirmed, removes it.
TEST_F(Demo, ANewCanjesLedgerKeysAreTriedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        int regularizaciones = 0;
        // Unlike the stored canje's view, a new canje opens this dialog to edit, with Action 2 and
        // the save button showing. It is left through ScmdSalir with no cheque chosen, and the
        // ledger line must still be accepted.
        host.onModal("IEMFRMRegulCheque", [&](ui::Form& d) {
            auto& r = dynamic_cast<treasury::IEMFRMRegulCheque&>(d);
            ++regularizaciones;
            EXPECT_EQ(r.Action, 2);
            EXPECT_TRUE(r.ScmdGrabar.visible());
            r.clickControl(r.ScmdSalir);
        });
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            namespace col = documents::col;
            std::string codigo = "CBCJ";
            k.FmskCodComp.setFocus();
            forms::CMAsignaControl(k, k.FmskCodComp, false, "", codigo);
            k.FmskFechaIngreso.setFocus();
            k.PR_Aux_DocContable = treasury::conexionLectura(s).query(
                "SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = 1 AND CTD_DOCCONTABLE = 'CANJE'");
            // The canje's unit is set by hand, like the accounting document above, since this test
            // goes straight to the ledger without typing the rest of the header.
            k.FintUenCanje.setValue("1");
            ui::Grid& g = k.SsprDCContabilidad;
            // A key as the grid's KeyDown event delivers it.
            const auto tecla = [&](int codigo, int shift = 0) {
                // The code is a parameter taken by value, so each call hands the handler its own
                // variable and one key press cannot affect the next.
                k.Grilla(treasury::canje::subarea::DCContabilidad).KeyDown(codigo, shift);
            };
            forms::DefinicionTabla& t = k.Tabla(treasury::canje::subarea::DCContabilidad);
            k.StabSolapas.setTab(treasury::canje::solapa::DCContabilidad - 1);
            k.requestFocus(g);
            // The key steps below presume that the grid has the focus, so the test stops here if
            // another control kept it.
            ASSERT_EQ(k.activeControl(), &g);
            // The code's model lines set aside: one empty row to type on.
            forms::LimpiarGrilla(k, g, t);
            g.setMaxRows(1);
            std::string deudores = business::FormatearCuentaContable(
                business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE),
                "00001000010000100047000010000000000", false);
            // The cursor starts on the empty row's concept; Enter without one goes on to the account.
            g.setActiveCell(1, col::Cuenta);
            EXPECT_EQ(g.activeCol(), col::Concepto);
            // With the concept empty, Enter moves to the account instead of holding the user on
            // the cell. The ASSERT that follows matters because the account is then typed into the
            // cell the cursor reached.
            tecla(ui::keys::Return);
            ASSERT_EQ(g.activeCol(), col::Cuenta);
            // The account is only placed in its cell here. It is the Enter on the next line that
            // checks it, marks the line "D" and carries the cursor past the fixed side to the
            // amount.
            forms::AsignarCelda(k, g, t, 1, col::Cuenta, false, "", deudores);
            tecla(ui::keys::Return);
            EXPECT_EQ(g.value(1, col::Bancaria), "D");
            EXPECT_EQ(g.activeCol(), col::Monto);
            std::string monto = "1500";
            forms::AsignarCelda(k, g, t, 1, col::Monto, false, "", monto);
            // This one Enter does a chain of things: it opens the regularisation dialog, takes the
            // row as complete when the dialog closes, adds row 2 and moves the cursor there.
            tecla(ui::keys::Return);
            EXPECT_EQ(regularizaciones, 1);
            ASSERT_EQ(g.maxRows(), 2);
            EXPECT_EQ(g.activeRow(), 2);
            // No side was typed, yet the 1500 counts as a credit: the account of the rejected
            // cheques' debtors allows that side alone.
            EXPECT_EQ(db::Currency::parse(k.FdblDCContabilidadHaber.value()), db::Currency::parse("1500"));
            // The cursor is on the new empty row by now, so it is brought back to row 1. Otherwise
            // Alt+M would mark the wrong line for Delete.
            g.setActiveCell(1, col::Monto);
            tecla(ui::keys::M, ui::shiftmask::Alt);
            EXPECT_EQ(t.FilaMarcada, 1);
            // Delete asks before removing anything, so its answer is queued first. The text names
            // row 1, which also proves that the marked row is the one about to go.
            host.expectMessage(ui::MsgIcon::Question, "Está a punto de Eliminar la Fila Número 1",
                               ui::MsgResult::OK, "Desea realmente Eliminar el Movimiento Contable ?");
            tecla(ui::keys::Delete);
            // Of the two rows one is left. It is the empty row that was second and has moved up,
            // so its account reads as empty and the credit falls from 1500 to 0.
            EXPECT_EQ(g.maxRows(), 1);
            EXPECT_EQ(g.value(1, col::Cuenta), "");
            EXPECT_EQ(db::Currency::parse(k.FdblDCContabilidadHaber.value()), db::Currency::parse("0"));
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(4)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        // The one box is the confirmation of the removal; typing the line itself must not bring up
        // any warning.
        EXPECT_TRUE(host.messages().size() == 1u);
    });
}

// A new canje's header typed on the demo by the supervisor's operator: the code CB-CANJE (its
// permission granted), the account 1-1001 with its name, reference and groupings, the currency and
// account lookups opened and closed without a choice, and "Aceptar" reaching the totals tab.
TEST_F(Demo, ANewCanjesHeaderIsTypedUpToItsTotalsOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        // The operator is set in the session before the form opens, because the permission for the
        // code CBCANJE is that of an operator and not of the logged-in user's name alone.
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        // Each lookup notes its name here as it opens. The final comparison checks the order as
        // well as the number: the account lookup first, then the currency one.
        std::vector<std::string> ayudas;
        for (const char* ayuda : {"MFRMAyuMonedas", "MFRMGrillaMaestroCuentas"})
            host.onModal(ayuda, [&ayudas](ui::Form& d) {
                ayudas.push_back(d.name());
                d.hide();
            });
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            namespace tab = treasury::canje::solapa;
            // tipearCanje types into the first control and then moves to the second, so each box
            // is left as a user would leave it and its checks have run before the next line reads
            // their results.
            pruebademo::tipearCanje(k, k.FmskCodComp, "CBCANJE", k.FmskFechaIngreso);
            EXPECT_EQ(k.FtxtNombreCodComp.text(), "Canje General");
            EXPECT_EQ(k.LOC_DocContable, "CANJE");
            EXPECT_TRUE(k.StabSolapas.tabEnabled(tab::CtaCte - 1));
            // Closing the account lookup without a choice must bring the focus back to the
            // account's unit box, ready for typing.
            k.clickControl(k.ScmdAyuCuenta);
            EXPECT_EQ(k.activeControl(), &k.FintUenCuenta);
            pruebademo::tipearCanje(k, k.FintUenCuenta, "1", k.FintCodigoCuenta);
            pruebademo::tipearCanje(k, k.FintCodigoCuenta, "1001", k.FtxtReferencia);
            // The focus was sent to the reference, but it ends on the groupings: accepting the
            // account writes the reference by itself and moves the cursor past it.
            EXPECT_EQ(k.activeControl(), &k.McboAgrupacion);
            // The name's own box keeps all 30 characters. In the reference checked next, "Imput.
            // Cta Cte 1-1001 " takes 22 of the 50, which leaves room for 28 of the name, so its
            // closing "L." is cut.
            EXPECT_EQ(k.FtxtNombreCuenta.text(), "Agropecuaria Los Aromos S.R.L.");
            // The reference keeps its 50 characters.
            EXPECT_EQ(k.FtxtReferencia.text(), "Imput. Cta Cte 1-1001 Agropecuaria Los Aromos S.R.");
            // The account's groupings must be loaded and one of them already selected, so the user
            // can go on without opening the list.
            EXPECT_GT(k.McboAgrupacion.listCount(), 0);
            EXPECT_GE(k.McboAgrupacion.listIndex(), 0);
            k.FintMoneda.setFocus();
            k.clickControl(k.ScmdAyuMoneda);
            // Leaving the currency lookup without a choice keeps the currency that was there,
            // whose rate is fixed at 1 and cannot be edited.
            EXPECT_EQ(k.FdblCambio.value(), "1");
            EXPECT_FALSE(k.FdblCambio.enabled());
            k.FtxtReferencia.setFocus();
            k.McboImprime.setFocus();
            // This first click does not save. It takes the user to the totals tab and the button
            // then reads "Grabar"; tests that save with a single click set the totals tab
            // themselves beforehand.
            k.clickControl(k.ScmdGrabar);
            EXPECT_EQ(k.StabSolapas.tab() + 1, tab::Totales);
            EXPECT_EQ(k.ScmdGrabar.caption(), "Grabar");
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(63)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(ayudas, (std::vector<std::string>{"MFRMGrillaMaestroCuentas", "MFRMAyuMonedas"}));
    });
}

// A new canje of account 1-1001 paying its storage invoice 131, typed on the demo: the automatic run
// computes the IIBB withholding of group 23 at the account's alternative 2.5 % (named with its rate),
// the income tax of its concept 94 and the VAT of its regime; the income-tax concept 201 is then added
// by hand through "Agregar Retención".
TEST_F(Demo, ANewCanjesWithholdingsComputeAndOneIsAddedByHandOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        // Answers the dialog that ScmdAgregarRetencion_Click opens further down. The class is
        // picked before the concept is looked for, and the ASSERT stops the handler if concept 201
        // is not in the list, so that no other concept is accepted by accident.
        host.onModal("IEMFRMAgregarRetencionPago", [&](ui::Form& f) {
            auto& d = dynamic_cast<treasury::IEMFRMAgregarRetencionPago&>(f);
            d.McboClaseRet.setFocus();
            d.McboClaseRet.setListIndex(1);
            d.McboConceptosRetencion.setFocus();
            d.McboConceptosRetencion.setListIndex(d.McboConceptosRetencion.findItemData(201));
            ASSERT_GE(d.McboConceptosRetencion.listIndex(), 0);
            d.SCMDAceptar_Click();
        });
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            pruebademo::tipearCanje(k, k.FmskCodComp, "CBCANJE", k.FmskFechaIngreso);
            pruebademo::tipearCanje(k, k.FintUenCuenta, "1", k.FintCodigoCuenta);
            pruebademo::tipearCanje(k, k.FintCodigoCuenta, "1001", k.FtxtReferencia);
            // The invoice's current-account code, date and amount come from its stored movement,
            // so the line typed below agrees with the database even if the demo's figures or dates
            // change.
            db::RecordSet d = s.conexion->query(
                "SELECT * FROM IECTASCTES WHERE DEU_CODIGOMAE = 1001 AND DEU_NUMEROCBANTE = 131");
            ASSERT_FALSE(d.eof());
            const std::string importe = d["DEU_IMPORTELOCAL"].toCurrency().toString();
            ui::Grid& g = k.SsprCtaCte;
            g.setMaxRows(1);
            // The cells are set straight into the grid by column number, with no typing checks run
            // on them, so each value the calculation needs has to be written out here. The stored
            // amount goes into both columns 20 and 25.
            for (const auto& [c, v] :
                 std::vector<std::pair<int, std::string>>{{1, "1"},
                                                          {2, "1"},
                                                          {3, "1001"},
                                                          {4, d["DEU_CODIGOCTACTE"].toText()},
                                                          {5, "FC"},
                                                          {6, "FAC"},
                                                          {7, "A"},
                                                          {8, "1"},
                                                          {9, "131"},
                                                          {17, "H"},
                                                          {20, importe},
                                                          {21, "1"},
                                                          {23, "1"},
                                                          {25, importe},
                                                          {28, "1"}})
                g.setValue(1, c, v);
            // The date is the one cell that goes through AsignarCelda. Its text is built as year,
            // month and day, 20250315 for 15 March 2025, and the format passed tells the grid how
            // to read it.
            std::string fecha = d["DEU_FECHACBANTE"].toDate().yyyymmdd();
            forms::AsignarCelda(k, g, k.Tabla(treasury::canje::subarea::CtaCte), 1, 13, true, "AAAAMMDD",
                                fecha);
            // Works out the withholdings from the line just filled in. The flag is checked apart
            // from the rows, because a run that failed halfway could still leave some rows in the
            // grid.
            k.CalcularRetenciones();
            EXPECT_FALSE(k.LOC_RetencionesFallidas);
            ui::Grid& r = k.SsprRetenciones;
            std::vector<std::string> filas;
            // Each row is reduced to its type and concept, so one comparison covers which
            // withholdings were computed, how many there are and in what order. Row 1 must be the
            // IIBB one, as the checks below read it.
            for (int fila = 1; fila <= r.maxRows(); ++fila)
                filas.push_back(r.value(fila, documents::colretencion::Tipo) + " " +
                                r.value(fila, documents::colretencion::Concepto));
            EXPECT_EQ(filas, (std::vector<std::string>{"RB 23", "RJ 94", "RH 1"}));
            ASSERT_GE(r.maxRows(), 1);
            EXPECT_NE(r.value(1, documents::colretencion::Retencion).find("(TP:2.50)"), std::string::npos)
                << r.value(1, documents::colretencion::Retencion);
            // Compared as parsed amounts, so "2.5" and "2.50" count as the same rate, unlike the
            // name above, where the rate must be written with two decimals.
            EXPECT_EQ(db::Currency::parse(r.value(1, documents::colretencion::Tasa)),
                      db::Currency::parse("2.5"));
            // The withholding added by hand must go in as a fourth row after the three computed
            // ones, neither replacing them nor setting off a new calculation that drops it.
            k.ScmdAgregarRetencion_Click();
            ASSERT_EQ(r.maxRows(), 4);
            EXPECT_EQ(r.value(4, documents::colretencion::Tipo), "RJ");
            EXPECT_EQ(r.value(4, documents::colretencion::Concepto), "201");
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(63)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        // Shows the text of every box as a failure of its own, which tells more than a count of
        // messages would.
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
    });
}

// A new canje with a third party's cheque and a deposit received, a withholding and the regularisation of
// the rejected cheque 11-40021955, saved on the demo: the cheque enters the portfolio, the deposit moves
// the bank account, the withholding has its certificate, the rejected cheque is regularised; its deletion
// undoes all of it.
TEST_F(Demo, ACanjesValuesWithholdingAndRegularisationAreSavedAndDeletedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        const auto contar = [&](const std::string& sql) { return s.conexion->scalar(sql).toInt32(); };
        // Reads a cheque's state by its bank, 11, and its number, or -1 when it is not stored.
        // That keeps a cheque that is gone apart from any real state: 1 for the one in the
        // portfolio, 3 for the rejected one, 4 once it is regularised.
        const auto estado = [&](const char* numero) {
            return s.conexion
                ->scalar(
                    "SELECT DOC_ESTADODOC FROM IEDOCUMENTOS WHERE DOC_EMISOR = '11' AND DOC_NUMERODOC = ?",
                    {db::Value(numero)})
                .toInt32Or(-1);
        };
        // The new canje's key is read from the form after it is saved and used to open it again
        // for deletion. Starting at zero lets the ASSERT below tell that nothing was saved.
        std::int16_t sucursal = 0;
        std::int32_t caratula = 0;
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            std::string codigo = "CBCJ";
            k.FmskCodComp.setFocus();
            forms::CMAsignaControl(k, k.FmskCodComp, false, "", codigo);
            k.FmskFechaIngreso.setFocus();
            k.FtxtReferencia.setText("Canje del demo");
            // Grows the grid only when the row is not there yet, so filling row 2 does not disturb
            // row 1. Grids that may already hold rows are emptied first, or the old cells would be
            // mixed with the new ones.
            const auto fila = [](ui::Grid& g, int n, const std::vector<std::pair<int, std::string>>& celdas) {
                if (g.maxRows() < n) g.setMaxRows(n);
                for (const auto& [c, v] : celdas) g.setValue(n, c, v);
            };
            ui::Grid& ing = k.SsprValoresIng;
            ing.setMaxRows(0);
            // The third party's cheque: value code 2, number 77700001 of bank 11 for 1,000. The
            // bank and the number are what the cheque's state is looked up by after saving.
            fila(ing, 1,
                 {{1, "2"},
                  {5, "77700001"},
                  {6, "11"},
                  {10, "20241202"},
                  {11, "20241230"},
                  {12, "0"},
                  {13, "0"},
                  {14, "0"},
                  {21, "1"},
                  {22, "1000"},
                  {23, "1"},
                  {25, "1000"}});
            // The deposit: value code 3, number 471, into account 4417/21 of bank 11 for 500. Its
            // number later shows at the start of the bank movement's key.
            fila(ing, 2,
                 {{1, "3"},
                  {5, "471"},
                  {8, "11"},
                  {9, "4417/21"},
                  {13, "0"},
                  {14, "0"},
                  {21, "1"},
                  {22, "500"},
                  {23, "1"},
                  {25, "500"}});
            namespace colret = documents::colretencion;
            // The withholding is written as already calculated: 25 on a base of 1,000, which is
            // 2.5 %. The calculated and the applied columns hold the same figures, so no manual
            // change is part of this case.
            fila(k.SsprRetenciones, 1,
                 {{colret::Tipo, "RB"},
                  {colret::Codigo, "B4396"},
                  {colret::Retencion, "IIBB"},
                  {colret::BaseCalculada, "1000"},
                  {colret::RetCalculada, "25"},
                  {colret::BaseAplicada, "1000"},
                  {colret::RetAplicada, "25"}});
            namespace col = documents::col;
            ui::Grid& dc = k.SsprDCContabilidad;
            // The lines that the code's model loaded are dropped, so that the regularisation is
            // the ledger's one line.
            dc.setMaxRows(0);
            // The line points at the rejected cheque through its key, the bank in five digits
            // followed by the number: 00011 and 40021955 make "0001140021955".
            fila(dc, 1,
                 {{col::Concepto, "070005"},
                  {col::Bancaria, "D"},
                  {col::BanCodComp, "RZRGDEU"},
                  {col::BanClaveComp, "0001140021955"},
                  {col::DH, "H"},
                  {col::Monto, "187350"}});
            // The step that prints after saving is replaced by one that does nothing, so
            // GrabarForm ends without a print dialog or a report.
            k.ImpresionTrasGrabar = [] {};
            // The form's save is called directly and not through its button, so the move to the
            // totals tab plays no part here.
            EXPECT_TRUE(k.GrabarForm());
            sucursal = k.GI_Cla_CAR_SUCURSAL;
            caratula = k.GL_Cla_CAR_CARATULA;
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(63)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        ASSERT_GT(caratula, 0);
        // The condition begins with a space because it is joined to the end of the SELECT below.
        const std::string clave = " WHERE VAL_SUCURSAL = " + std::to_string(sucursal) +
                                  " AND VAL_CARATULA = " + std::to_string(caratula);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASVAL" + clave), 2);
        // Saving has to change two cheques in different ways: the one received becomes part of the
        // portfolio, and the rejected one, already stored, changes its state.
        EXPECT_EQ(estado("77700001"), 1);
        EXPECT_EQ(estado("40021955"), 4);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CONCEPTOCTACTE = 'BDTER' AND "
                         "DEU_CLAVEMOVIMIENTO LIKE '471-C:%'"),
                  1);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_CARATULA = " + std::to_string(caratula)),
            1);

        // A deletion asks for confirmation. The answer is queued before the form is opened a
        // second time, because the question appears while GrabarForm runs in the handler.
        host.expectMessage("Está a punto de Eliminar el siguiente Canje.", ui::MsgResult::OK);
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            // Both values must have been read back before the deletion runs, which shows that the
            // canje was loaded from its key.
            EXPECT_EQ(k.SsprValoresIng.dataRowCnt(), 2);
            // The same method that saved the canje deletes it here, because the form was opened
            // with Action 3.
            EXPECT_TRUE(k.GrabarForm());
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura b{s, "IEMFRMCanjes"};
        // A deletion needs the canje's key besides the properties a new one gets, and each value
        // is passed in its own width: 16 bits for the branch and 32 for the carátula.
        b.propiedades = {{"Action", db::Value::byte(3)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(sucursal)},
                         {"GL_Cla_CAR_CARATULA", db::Value(caratula)},
                         {"imput_canjes", db::Value::byte(63)}};
        EXPECT_TRUE(forms::AbrirFormulario(b));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        // The two cheques are undone differently: the one the canje brought in disappears, while
        // the rejected one existed before and goes back from state 4 to 3.
        EXPECT_EQ(estado("77700001"), -1);
        EXPECT_EQ(estado("40021955"), 3);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CONCEPTOCTACTE = 'BDTER'"), 0);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_CARATULA = " + std::to_string(caratula)),
            0);
    });
}

// A canje typed on the demo with its ledger line on the own farms' bridge account spread over the
// account's two farms through the distribution dialog: saved, its two internal vouchers written under
// its carátula with their entries; then opened for deletion and deleted, the vouchers and their rows
// gone and the removal audited.
TEST_F(Demo, ACanjeWithADistributedLineIsSavedAndDeletedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        db::Connection& c = *s.conexion;
        const auto contar = [&](const char* sql) { return c.scalar(sql).toInt32(); };
        // Counted before anything is saved, so the checks below compare with the demo's own number
        // of vouchers and do not fix it in the test.
        const int vouchers = contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA");
        namespace col = documents::col;
        host.onModal("MFRMFacturaVariosEPDetalle", [&](ui::Form& d) {
            auto& e = dynamic_cast<documents::MFRMFacturaVariosEPDetalle&>(d);
            // One turn for each farm: 600 to the first and 400 to the second, which together make
            // the 1,000 of the ledger line being distributed.
            for (const auto& [campo, importe] : {std::pair{1L, "600"}, std::pair{2L, "400"}}) {
                // The voucher is chosen by the start of its text, since rfind with position 0
                // matches only there; whatever follows "DI-CCA" in the list does not matter.
                for (int i = 0; i < e.MCBXComprobante.listCount(); ++i)
                    if (e.MCBXComprobante.list(i).rfind("DI-CCA", 0) == 0) e.MCBXComprobante.setListIndex(i);
                // ValidarCampo stands for the user leaving a box. The order counts: the farm is
                // looked for among the groupings after the account has been checked, and
                // BuscarConcepto runs after the heading and the article are set.
                EXPECT_TRUE(e.ValidarCampo(e.MCBXComprobante));
                e.FintUenCuenta.setValue("1");
                EXPECT_TRUE(e.ValidarCampo(e.FintUenCuenta));
                e.FintCodigoCuenta.setValue("1001");
                EXPECT_TRUE(e.ValidarCampo(e.FintCodigoCuenta));
                e.MCBXAgrupacion.setListIndex(e.MCBXAgrupacion.findItemData(campo));
                e.FTXTRubro.setText("EP");
                EXPECT_TRUE(e.ValidarCampo(e.FTXTRubro));
                e.FPLIArticulo.setValue("1");
                e.BuscarConcepto();
                e.FPMEObservaciones.setText("Labores de cosecha");
                e.FdblImporte.setValue(importe);
                EXPECT_TRUE(e.ValidarCampo(e.FdblImporte));
                // Moves the line just filled in into the dialog's table, which is why the next
                // turn fills every box again from the start. Both lines are then saved together
                // after the loop.
                e.ScmdAgregarTabla_Click();
            }
            e.ScmdGrabar_Click();
        });
        std::int32_t caratula = 0;
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            namespace tab = treasury::canje::solapa;
            pruebademo::tipearCanje(k, k.FmskCodComp, "CBCANJE", k.FmskFechaIngreso);
            pruebademo::tipearCanje(k, k.FintUenCuenta, "1", k.FintCodigoCuenta);
            pruebademo::tipearCanje(k, k.FintCodigoCuenta, "1001", k.FtxtReferencia);
            // Set to print nothing, so saving through the button does not stop at a print step.
            k.McboImprime.setListIndex(k.McboImprime.findItemData(treasury::canje::impresion::NoImprime));
            // The code's two model lines: the canje's expenses on the debit side, the bridge account free.
            ui::Grid& g = k.SsprDCContabilidad;
            k.StabSolapas.setTab(tab::DCContabilidad - 1);
            EXPECT_GE(g.maxRows(), 2);
            g.setValue(1, col::Monto, "1000");
            g.setValue(2, col::DH, "H");
            g.setValue(2, col::Monto, "1000");
            // Putting values straight into cells does not add them up, so the section's totals are
            // worked out by hand before the distribution is opened.
            k.TotalesDCContabilidad();
            g.setActiveCell(2, col::Monto);
            k.clickControl(k.ScmdDistribucion);
            // The mark shows that the dialog was saved and its lines were accepted for row 2;
            // leaving it without saving is the case of another test.
            EXPECT_EQ(g.value(2, col::Distribucion), "Dist");
            // With the totals tab already in front, the click that follows saves at once instead
            // of moving there first.
            k.StabSolapas.setTab(tab::Totales - 1);
            k.clickControl(k.ScmdGrabar);
            caratula = k.GL_Cla_CAR_CARATULA;
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(63)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        // The stored canje has number 60, so a higher one shows both that the save went through
        // and that a new number was taken.
        ASSERT_GT(caratula, 60);
        const db::Params clave{db::Value(caratula)};
        // The distribution hangs from the ledger line it came from: TEP_LINEA = 2 is the row of
        // the bridge account, and there is one record for each of the two farms.
        EXPECT_EQ(
            c.scalar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_SUCURSAL = 1 AND TEP_IDCOMPROBANTE = ? "
                     "AND TEP_CODIGOCOMPROBANTE = 'CCA' AND TEP_LINEA = 2",
                     clave)
                .toInt32(),
            2);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), vouchers + 2);
        // Both new vouchers must have an entry of their own, which a number above zero in
        // FVE_ASIENTO shows.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_CODIGOCOMPROBANTE = 'CCA' AND "
                         "FVE_NUMEROCOMPROBANTE IN (3, 4) AND FVE_ASIENTO > 0"),
                  2);

        // The canje's own entry, which its deletion takes back.
        const std::int32_t asiento =
            c.scalar("SELECT CAR_ASIENTOINGRESO FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = ?",
                     clave)
                .toInt32();
        ASSERT_GT(asiento, 0);
        // An entry counts as live while its removal date is 1 January 1900, the value for not
        // removed. The count drops to 0 whether the deletion dates the entry or takes the row
        // away, so the check does not depend on which of the two it does.
        const auto vivo = [&] {
            return c
                .scalar(
                    "SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = ? "
                    "AND "
                    "ASE_FECHABAJA = ?",
                    {db::Value(asiento), db::Value(db::DateTime::date(1900, 1, 1))})
                .toInt32();
        };
        EXPECT_EQ(vivo(), 1);
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            // The two distribution lines must be back in the form before the deletion, as they
            // lead to the internal vouchers that have to go with the canje.
            EXPECT_EQ(k.RenglonDistribucionEP.size(), 2u);
            host.expectMessage("Está a punto de Eliminar el siguiente Canje.", ui::MsgResult::OK);
            // In a deletion one click on this button is enough: the question comes up, its queued
            // answer is taken, and the canje is removed without going to the totals tab first.
            k.clickControl(k.ScmdGrabar);
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura b{s, "IEMFRMCanjes"};
        b.propiedades = {{"Action", db::Value::byte(3)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(caratula)},
                         {"imput_canjes", db::Value::byte(63)}};
        EXPECT_TRUE(forms::AbrirFormulario(b));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(
            c.scalar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_IDCOMPROBANTE = ?", clave).toInt32(), 0);
        // Back to the number counted at the start: the two internal vouchers are gone and no other
        // voucher was taken with them.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), vouchers);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_IDCOMPROBANTE = 60"), 2)
            << "the stored canje keeps its own";
        EXPECT_EQ(vivo(), 0) << "the canje's entry is taken back";
        // The table column is compared by its first 29 characters, the exact length of
        // 'Comprobante de Canje Contable', so any text that follows in the audit record is
        // ignored. 'B' is the operation recorded for a removal.
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B' AND SUBSTR(AUD_TABLA, 1, 29) = "
                   "'Comprobante de Canje Contable'"),
            1);
    });
}

// A canje of account 1-1002 paying the rest of its freight invoice FC FAC A 1-140 against an expense
// line: saved by hand, the instalment reads paid in the account's movements, the canje's own movement
// credits the account, and its balanced entry is written under the number its carátula names.
TEST_F(Demo, ACanjePayingAnInstalmentLeavesItPaidOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        db::Connection& c = *s.conexion;
        // The shared end of several queries: each one puts its own SELECT column in front, so all
        // of them read the same instalment before and after the canje.
        const char* factura =
            "FROM IECTASCTES WHERE DEU_CODIGOMAE = 1002 AND DEU_TIPOCONCTACTE = 'FC' AND DEU_NUMEROCBANTE = "
            "140 "
            "AND DEU_CUOTA = 1";
        const db::DateTime emitida = c.scalar(std::string("SELECT DEU_FECHACBANTE ") + factura).toDate();
        const db::Currency pagado = c.scalar(std::string("SELECT DEU_IMPORTEPAGADO ") + factura).toCurrency();
        // What is left to pay is the instalment's 98,000 less what is already paid: with 38,000
        // paid it would be 60,000. Since it is read from the data, the test holds whatever part
        // was paid before.
        const db::Currency resto = *db::Currency::parse("98000") - pagado;
        std::int32_t caratula = 0;
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            namespace tab = treasury::canje::solapa;
            // Fills the canje with the instalment and its matching expense line, given the
            // invoice's date and the amount left. Paying exactly that amount is what should settle
            // the instalment.
            pruebademo::canjeFlete140(k, emitida.ddmmyyyy(), resto.toString());
            k.StabSolapas.setTab(tab::Totales - 1);
            // The expense line is the own farms' bridge, left undistributed on purpose.
            host.expectMessage("El importe puente de Explotaciones Propias", ui::MsgResult::OK,
                               "Distribución Explotaciones");
            // The warning about the undistributed bridge amount comes up during this click.
            // Accepting it lets the save go on, so a bridge line without farms is warned about but
            // not refused.
            k.clickControl(k.ScmdGrabar);
            caratula = k.GL_Cla_CAR_CARATULA;
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(63)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        ASSERT_GT(caratula, 60);
        // The instalment must be flagged as settled and its paid amount must reach the full
        // 98,000: the earlier payments and this canje's share are added, not overwritten.
        EXPECT_EQ(c.scalar(std::string("SELECT DEU_CANCELADA ") + factura).toInt32(), 1);
        EXPECT_EQ(c.scalar(std::string("SELECT DEU_IMPORTEPAGADO ") + factura).toCurrency(),
                  *db::Currency::parse("98000"));
        // The canje's own movement on the account is a credit for just the amount paid now, not
        // for the invoice's total. It is summed, so it would still hold if it were written in
        // several rows.
        EXPECT_EQ(c.scalar("SELECT SUM(DEU_IMPORTELOCAL) FROM IECTASCTES WHERE DEU_CODIGOMAE = 1002 AND "
                           "DEU_TIPOCONCTACTE = 'CB' AND DEU_AFECTACION = 'H' AND DEU_CARATULA = ?",
                           {db::Value(caratula)})
                      .toCurrency(),
                  resto);
        // Finds the entry through the number the carátula keeps and asks that the entry name the
        // same carátula, so the two records must point at each other.
        db::RecordSet e = c.query(
            "SELECT A.ASE_NUMEROASIENTOINT, A.ASE_DOCCONTABLE, A.ASE_REFERENCIA FROM IECTBASIENTO A INNER "
            "JOIN "
            "IECARATULAS C ON C.CAR_SUCURSAL = A.ASE_SUCURSAL AND C.CAR_ASIENTOINGRESO = "
            "A.ASE_NUMEROASIENTOINT "
            "WHERE C.CAR_SUCURSAL = 1 AND C.CAR_CARATULA = ? AND A.ASE_CARATULA = ?",
            {db::Value(caratula), db::Value(caratula)});
        ASSERT_FALSE(e.eof());
        EXPECT_EQ(e["ASE_DOCCONTABLE"].toText(), "CANJE");
        // The reference is made of the document, the carátula's number and the canje's own text:
        // for number 61 it would read "CANJE-CARATULA: 61-Flete 140".
        EXPECT_EQ(e["ASE_REFERENCIA"].toText(), "CANJE-CARATULA: " + std::to_string(caratula) + "-Flete 140");
        // The entry's lines are added up by side, and the order by column puts "D" before "H", so
        // the comparison below can rely on the sequence.
        db::RecordSet l = c.query(
            "SELECT ASD_COLUMNA, SUM(ASD_TOTAL) AS TOTAL FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND "
            "ASD_NUMEROASIENTOINT = ? GROUP BY ASD_COLUMNA ORDER BY ASD_COLUMNA",
            {e["ASE_NUMEROASIENTOINT"]});
        std::vector<std::string> lados;
        for (; !l.eof(); l.moveNext())
            lados.push_back(l["ASD_COLUMNA"].toText() + " " + l["TOTAL"].toCurrency().toString());
        // Exactly two sides, each for the amount paid: this proves that the entry balances and
        // also that it balances at the right figure, with no line on any other side.
        EXPECT_EQ(lados, (std::vector<std::string>{"D " + resto.toString(), "H " + resto.toString()}));
    });
}

}  // namespace
