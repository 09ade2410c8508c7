// The value transfers on the demo: the stored ones shown and printed, a new one typed, saved and
// opened again.
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/ui/TestHost.h"
#include "reports/Reportes.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/DocumentosDemo.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Scratch.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Registro.h"
#include "treasury/library/cheque_printing/MFRMReimpresionCheques.h"
#include "treasury/library/value_lines/MFRMCompBancario.h"
#include "treasury/transfer/IEMFRMTransfValores.h"
#include "treasury/transfer/Registro.h"
#include "vouchers/reprint/MFRMReimpresionComprobantes.h"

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

// The demo's two value transfers of the portfolio cheques, each named by its journal entry, shown as the
// entry's "Comprobante" opens them; and a new transfer of the supervisor's operator at its only desk.
TEST_F(Demo, TheStoredTransfersShowTheirLinesAndANewOneOpensOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        // The join ties each entry to its cover sheet both by the internal entry number and by the
        // cover sheet number. A count of 2 proves that sheets 2 and 3 each have their class 36
        // entry before any form is opened on them.
        EXPECT_EQ(
            treasury::conexionLectura(s)
                .scalar(
                    "SELECT COUNT(*) FROM IECTBASIENTO A INNER JOIN IECARATULAS C ON C.CAR_SUCURSAL = "
                    "A.ASE_SUCURSAL AND C.CAR_ASIENTOINGRESO = A.ASE_NUMEROASIENTOINT WHERE "
                    "C.CAR_CARATULA IN (2, 3) AND A.ASE_CARATULA = C.CAR_CARATULA AND A.ASE_CLASEMOV = 36")
                .toInt32(),
            2);
        // Both registrations and the library come before the openings below, which ask for the
        // form by its name. The library is a local of this script, so it lives through all three
        // openings.
        treasury::RegistrarFormularios();
        treasury::transfer::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        struct Caso {
            std::int32_t caratula;
            const char* codigo;
            ui::Grid& (*grilla)(treasury::transfer::IEMFRMTransfValores&);
            const char *neto, *ingresos;
            int cheques;
        } casos[] = {
            {2, "CB.ENVAL",
             [](treasury::transfer::IEMFRMTransfValores& t) -> ui::Grid& { return t.SsprValoresEgr; }, "0",
             "550000", 1},
            // The reception also took in the collections desk's two peso cheques.
            {3, "CB.RCVAL",
             [](treasury::transfer::IEMFRMTransfValores& t) -> ui::Grid& { return t.SsprValoresIng; }, "0",
             "4068750", 3},
        };
        // Sheet 2 is an outgoing transfer with one cheque and sheet 3 an incoming one with three,
        // so each case brings the grid in which its cheques must appear.
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.caratula);
            // The script is queued before AbrirFormulario because the form is shown inside that
            // call. It may hold k by reference, since the form is opened and left within the same
            // pass of the loop.
            host.onModal("IEMFRMTransfValores", [&](ui::Form& f) {
                auto& t = dynamic_cast<treasury::transfer::IEMFRMTransfValores&>(f);
                EXPECT_EQ(t.FmskCodComp.text(), k.codigo);
                // The row count is asserted before row 1 is read. A failed ASSERT leaves only this
                // lambda, so the click on SCMDSalir is skipped too, while the test goes on after
                // the opening.
                ASSERT_EQ(t.SsprDCContabilidad.maxRows(), 1);
                EXPECT_EQ(t.SsprDCContabilidad.value(1, 7), "Valores en Tránsito");
                ASSERT_EQ(k.grilla(t).maxRows(), k.cheques);
                for (int fila = 1; fila <= k.cheques; ++fila) EXPECT_EQ(k.grilla(t).value(fila, 4), "Cheque");
                // Amounts are compared as Currency and not as text, so two spellings of one
                // amount, such as 0 and 0.00, count as equal.
                EXPECT_EQ(db::Currency::parse(t.FdblTotalNeto.value()), db::Currency::parse(k.neto));
                EXPECT_EQ(db::Currency::parse(t.FdblTotalIngresos.value()), db::Currency::parse(k.ingresos));
                t.clickControl(t.SCMDSalir);
            });
            forms::Apertura a{s, "IEMFRMTransfValores"};
            // Action 4 goes with the branch and cover sheet keys and shows a stored transfer; the
            // opening with Action 1 further down carries no keys and starts a new one.
            a.propiedades = {{"Action", db::Value::byte(4)},
                             {"primeractivacion", db::Value(true)},
                             {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                             {"GL_Cla_CAR_CARATULA", db::Value(k.caratula)}};
            EXPECT_TRUE(forms::AbrirFormulario(a));
        }
        // The new transfer takes its desk and operator from the session, so both numbers must be
        // set before the form is opened.
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        host.onModal("IEMFRMTransfValores", [&](ui::Form& f) {
            auto& t = dynamic_cast<treasury::transfer::IEMFRMTransfValores&>(f);
            EXPECT_EQ(t.FtxtCaja.text(), "TESORERIA");
            // With a single desk there is nothing to choose: the desk is filled in and its field
            // is closed to typing.
            EXPECT_FALSE(t.FintCaja.enabled());
            EXPECT_FALSE(t.FtxtOperador.text().empty());
            EXPECT_EQ(t.FtxtMoneda.text(), "Pesos");
            t.clickControl(t.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMTransfValores"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        // No message box may have come up in any of the three openings, whether for the stored
        // transfers or the new one.
        EXPECT_TRUE(host.messages().empty());
    });
}

// A new transfer of the supervisor's operator on the demo, as a user fills it: the outgoing code, the
// reference, two cheques of the portfolio, of which the one in the collections desk cannot leave the
// treasury desk; without it the transfer reaches its totals. The incoming code opens the incoming tab.
TEST_F(Demo, ANewTransfersHeaderAndPortfolioAreFilledOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::transfer::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        std::vector<std::string> listados;
        // Queued now because the cheque lookup opens later, inside the transfer's own script. Rows
        // 1 and 4 of the lookup become rows 1 and 2 of the transfer's grid, and listados receives
        // every number the lookup offered.
        elegirCheques(host, {1, 4}, listados);
        host.onModal("IEMFRMTransfValores", [&](ui::Form& f) {
            auto& t = dynamic_cast<treasury::transfer::IEMFRMTransfValores&>(f);
            namespace tab = treasury::transfer::solapa;
            // Types a field as a user would: focus in, value assigned, focus on to the next
            // control. The last step matters, because the form reacts to a field when it is left;
            // without it the tabs checked below would not follow the code.
            const auto tipear = [&](ui::Control& c, std::string valor, ui::Control& siguiente) {
                c.setFocus();
                forms::CMAsignaControl(t, c, false, "", valor);
                siguiente.setFocus();
            };
            tipear(t.FmskCodComp, "CBRCVAL", t.FmskFechaIngreso);
            // The tab constants count from 1 and StabSolapas from 0, hence the subtraction
            // wherever a tab is named.
            EXPECT_TRUE(t.StabSolapas.tabEnabled(tab::ValoresIng - 1));
            EXPECT_FALSE(t.StabSolapas.tabEnabled(tab::ValoresEgr - 1));
            // The code is typed over in the same form, so the tabs must swap: the incoming one
            // closes and the outgoing one opens.
            tipear(t.FmskCodComp, "CBENVAL", t.FmskFechaIngreso);
            EXPECT_FALSE(t.StabSolapas.tabEnabled(tab::ValoresIng - 1));
            EXPECT_TRUE(t.StabSolapas.tabEnabled(tab::ValoresEgr - 1));
            tipear(t.FtxtReferencia, "Envío a Cobranzas", t.McboImprime);
            t.StabSolapas.setTab(tab::ValoresEgr - 1);
            t.clickControl(t.ScmdCarteraChequeEgr);
            // Four entries are needed because listados counts from 0 while the lookup's rows count
            // from 1: the cheque of row 4 is listados[3].
            ASSERT_GE(listados.size(), 4u);
            EXPECT_EQ(listados[0], "00012345");
            EXPECT_EQ(listados[3], "40021877");
            ui::Grid& g = t.SsprValoresEgr;
            ASSERT_EQ(g.dataRowCnt(), 2);
            EXPECT_EQ(g.value(1, 5), "00012345");
            // Outgoing values are totalled with a minus sign. The first cheque is worth 250000 and
            // the second 98750, which gives -348750.
            EXPECT_EQ(db::Currency::parse(t.FdblValoresEgrTotal.value()), db::Currency::parse("-348750"));
            // The answer is queued before the validation that raises the message. The text names
            // the second cheque and the desk where it is now, so the match also proves which row
            // was refused.
            host.expectMessage(
                "La Caja seleccionada no puede darle Salida al Cheque 11-40021877\r\nCAJA ACTUAL -> "
                "Sucursal : 1 Caja : 2",
                ui::MsgResult::OK, "Mensaje de Validacion");
            // Adding the cheque to the grid raised no objection; it is the validation of the
            // outgoing total that refuses it.
            EXPECT_FALSE(t.ValidarCampo(25, t.FdblValoresEgrTotal, "Total de Valores Egresos"));
            // Without it, the totals.
            forms::TablaSubArea(t, tab::ValoresEgr).FilaMarcada = 2;
            host.expectMessage("Está a punto de Eliminar la Fila Número 2", ui::MsgResult::OK);
            int tecla = ui::keys::Delete;
            // The key is sent to cell 1, 1, yet the row deleted is the one in FilaMarcada, as the
            // number 2 in the confirmation shows. Without the mark set beforehand, the wrong row
            // could be tried.
            t.SsprValoresEgr_ProcesarTecla(1, 1, tecla, true);
            EXPECT_TRUE(t.ValidarCampo(25, t.FdblValoresEgrTotal, "Total de Valores Egresos"));
            // The first click on SCMDGrabar only leads to the totals tab. The test leaves from
            // there without the second click, the one that stores the transfer.
            t.clickControl(t.SCMDGrabar);
            EXPECT_EQ(t.StabSolapas.tab(), tab::Totales - 1);
            // What is left is 348750 less the 98750 of the deleted cheque. This total is shown
            // without the minus sign that the values tab carries.
            EXPECT_EQ(db::Currency::parse(t.FdblTotalEgresos.value()), db::Currency::parse("250000"));
            t.clickControl(t.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMTransfValores"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// A new outgoing transfer typed as a user does on the demo: the bank charges' concept from its lookup on
// the debit side, the peso bank account on the credit side with the bank's debit note from its voucher
// dialog, a portfolio cheque sent and deposited (the bank account on the debit side with the bank's
// credit note); the totals tab balances, "Grabar" stores it with its bank movements, the cheque in
// transit and its journal entry, and the view shows it as it was typed.
TEST_F(Demo, ANewTransfersAccountingLinesAreTypedSavedAndReopenedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        // Declared outside the form's script because it is filled there after the save and then
        // used by the queries and by the second opening.
        std::int32_t caratula = 0;
        treasury::RegistrarFormularios();
        treasury::transfer::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        namespace col = documents::col;
        const auto monto = [](const std::string& t) { return db::Currency::parse(t); };
        // Stands in for the concept lookup and answers as if its first row had been picked. Group
        // 7 and code 5 are what the grid later shows as "075".
        prueba::AperturaSustituta conceptos("MFRMAyuConContables", [](forms::Apertura& a) {
            a.resultado["selfila"] = db::Value(std::int32_t{1});
            a.resultado["CCT_GRUPOCONTABLE"] = db::Value(std::int16_t{7});
            a.resultado["CCT_CODIGO"] = db::Value(std::int32_t{5});
        });
        std::vector<std::string> acciones;
        prueba::AperturaSustituta banco("MFRMCompBancario", [&](forms::Apertura& a) {
            // What the form passed in is first copied to the result, so fields that are not set
            // below go back as they came. The copy must come first, because the side is then read
            // from the result.
            for (const auto& [n, v] : a.propiedades) {
                if (n == "Action") acciones.push_back(v.toText());
                a.resultado[n] = v;
            }
            // The side of the line decides the voucher: a credit (H) on the bank account gets the
            // bank's debit note with its number 77188, a debit (D) gets the credit note with an
            // empty number.
            const bool debito = a.resultado["afectacion"].toText() == "H";
            a.resultado["codigocomp"] = db::Value(debito ? "MBNDBAN" : "MBNCBAN");
            a.resultado["clavecomp"] = db::Value(debito ? "77188" : "");
            a.resultado["divcomp"] = db::Value("1");
            a.resultado["detallecomp"] = db::Value(debito ? "Débito comisión envío" : "Depósito del envío");
            a.resultado["fechamov"] = db::Value(db::DateTime::now().yyyymmdd());
            a.resultado["FechaVen"] = db::Value(db::DateTime::now().yyyymmdd());
        });
        std::vector<std::string> listados;
        elegirCheques(host, {1}, listados);
        host.onModal("IEMFRMTransfValores", [&](ui::Form& f) {
            auto& t = dynamic_cast<treasury::transfer::IEMFRMTransfValores&>(f);
            namespace tab = treasury::transfer::solapa;
            // The code goes first because it decides which value tabs are open, and the outgoing
            // one is needed further down. Moving the focus on makes the form take it.
            t.FmskCodComp.setFocus();
            std::string codigo = "CBENVAL";
            forms::CMAsignaControl(t, t.FmskCodComp, false, "", codigo);
            t.FmskFechaIngreso.setFocus();
            t.FtxtReferencia.setFocus();
            std::string referencia = "Gastos del envío";
            forms::CMAsignaControl(t, t.FtxtReferencia, false, "", referencia);
            t.McboImprime.setFocus();
            // setValue only writes the cell; the Return sent here makes the form process it as
            // typed. The new rows, the bank mark and the bank dialog all come from this step, so
            // each setValue below is followed by it on the same cell.
            const auto tecla = [&](int fila, int columna) {
                int k = ui::keys::Return;
                t.SsprDCContabilidad_ProcesarTecla(fila, columna, k, true, t.PR_Aux_DocContable, 1, true);
            };
            t.StabSolapas.setTab(tab::Contabilidad - 1);
            ui::Grid& l = t.SsprDCContabilidad;
            // The button opens the lookup that conceptos replaces. The form then fills in the
            // concept and its description and moves on to the side column, the next thing to type.
            l.onButtonClicked(col::BotonConcepto, 1, 0);
            EXPECT_EQ(l.value(1, col::Concepto), "075");
            EXPECT_EQ(l.value(1, col::Referencia), "Gastos bancarios");
            EXPECT_EQ(l.activeCol(), col::DH);
            l.setValue(1, col::DH, "D");
            tecla(1, col::DH);
            l.setValue(1, col::Monto, "1200");
            tecla(1, col::Monto);
            // Return on the amount of the last line adds the next one, so row 2 must exist before
            // the bank account is written in it.
            ASSERT_EQ(l.maxRows(), 2);
            l.setValue(2, col::Cuenta, "110102001");
            tecla(2, col::Cuenta);
            // The account number alone marks the line as a bank line, and such a line needs a
            // voucher from the bank dialog.
            EXPECT_EQ(l.value(2, col::Bancaria), "B");
            l.setValue(2, col::DH, "H");
            tecla(2, col::DH);
            l.setValue(2, col::Monto, "1200");
            tecla(2, col::Monto);
            // One opening so far, with Action 2: the concept line did not call for the bank dialog
            // and the bank line did so just once. The check stands before the third line, which
            // opens it again.
            EXPECT_EQ(acciones, std::vector<std::string>{"2"});
            EXPECT_EQ(l.value(2, col::BanCodComp), "MBNDBAN");
            EXPECT_EQ(l.maxRows(), 3);
            // The charges on the debit side and the bank on the credit side are equal, so the grid
            // balances before the cheque comes in.
            EXPECT_EQ(monto(t.FdblDCContabilidadDebe.value()), monto("1200"));
            EXPECT_EQ(monto(t.FdblDCContabilidadHaber.value()), monto("1200"));
            // The portfolio cheque sent, deposited in the bank: a bank line on the debit side, numbered
            // by the branch.
            t.StabSolapas.setTab(tab::ValoresEgr - 1);
            // The cheque must be in the values grid before the third line is typed, because that
            // line takes its amount from it.
            t.clickControl(t.ScmdCarteraChequeEgr);
            ASSERT_EQ(t.SsprValoresEgr.dataRowCnt(), 1);
            // Column 25 holds the cheque's amount. Reading it from the grid keeps the deposit
            // equal to what was sent, whatever cheque the demo lists first.
            const std::string cheque = t.SsprValoresEgr.value(1, 25);
            t.StabSolapas.setTab(tab::Contabilidad - 1);
            l.setValue(3, col::Cuenta, "110102001");
            tecla(3, col::Cuenta);
            l.setValue(3, col::DH, "D");
            tecla(3, col::DH);
            l.setValue(3, col::Monto, cheque);
            tecla(3, col::Monto);
            EXPECT_EQ(l.value(3, col::BanCodComp), "MBNCBAN");
            // The first click checks the transfer and moves to the totals; the caption then reads
            // "Grabar", and the next click stores.
            t.clickControl(t.SCMDGrabar);
            EXPECT_EQ(t.StabSolapas.tab(), tab::Totales - 1);
            EXPECT_EQ(t.SCMDGrabar.caption(), "Grabar");
            // With the cheque of 250000, the debits are 1200 + 250000 and the credits are the
            // bank's 1200 plus the 250000 that left the portfolio: 251200 on each side, net zero.
            EXPECT_EQ(monto(t.FdblTotalNeto.value()), monto("0"));
            t.clickControl(t.SCMDGrabar);
            // The number is taken from the table because the form has already cleared its own
            // field for the next transfer, as the following check shows. The highest number of
            // branch 1 is the new one only as long as nothing else is saved in between.
            caratula = s.conexion->scalar("SELECT MAX(CAR_CARATULA) FROM IECARATULAS WHERE CAR_SUCURSAL = 1")
                           .toInt32();
            EXPECT_EQ(t.FintCaratula.value(), "0");
            t.clickControl(t.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMTransfValores"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        // Stored with its lines, its bank movement and its journal entry; reopened as it was typed.
        db::Connection& c = *s.conexion;
        // Three accounting lines were typed: the concept, the bank's credit and the bank's debit.
        EXPECT_EQ(
            c.scalar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_SUCURSAL = 1 AND IMD_CARATULA = ?",
                     {db::Value(caratula)})
                .toInt32(),
            3);
        // Only the two bank lines leave a bank movement, one for the debit note and one for the
        // credit note; the concept line leaves none.
        EXPECT_EQ(
            c.scalar(
                 "SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_SUCURSAL = 1 AND DEU_CAR_CARATULA = ?",
                 {db::Value(caratula)})
                .toInt32(),
            2);
        // The whole transfer posts a single entry, of the same class 36 as the demo's stored
        // transfers.
        EXPECT_EQ(
            c.scalar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_CARATULA = ? AND "
                     "ASE_CLASEMOV = 36",
                     {db::Value(caratula)})
                .toInt32(),
            1);
        // The second script for the same form is queued once the first has run. It reads a new
        // instance, so what it finds comes from the database and not from what was typed.
        host.onModal("IEMFRMTransfValores", [&](ui::Form& f) {
            auto& t = dynamic_cast<treasury::transfer::IEMFRMTransfValores&>(f);
            EXPECT_EQ(t.FintCaratula.value(), std::to_string(caratula));
            EXPECT_EQ(t.FtxtReferencia.text(), "Gastos del envío");
            ui::Grid& l = t.SsprDCContabilidad;
            EXPECT_EQ(l.value(1, col::Concepto), "075");
            EXPECT_EQ(l.value(2, col::BanCodComp), "MBNDBAN");
            EXPECT_EQ(l.value(3, col::BanCodComp), "MBNCBAN");
            // The credit side is still 1200: the cheque sent counts in the transfer's net total
            // but not in the accounting grid's own credit.
            EXPECT_EQ(monto(t.FdblDCContabilidadHaber.value()), monto("1200"));
            EXPECT_EQ(t.SsprValoresEgr.dataRowCnt(), 1);
            EXPECT_EQ(monto(t.FdblTotalNeto.value()), monto("0"));
            t.clickControl(t.SCMDSalir);
        });
        forms::Apertura v{s, "IEMFRMTransfValores"};
        v.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(caratula)}};
        EXPECT_TRUE(forms::AbrirFormulario(v));
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// The demo's stored transfer 1-2 printed from its view: one job of "Caratula.rpt" with the title, the
// ledger line and the cheque sent with its drawer's account after "Cta:".
TEST_F(Demo, TheStoredTransferPrintsOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        const std::filesystem::path trabajos = carpeta_ / "trabajos";
        // The folder must exist before the first job, because the print script below lists it to
        // name its copy.
        std::filesystem::create_directories(trabajos);
        reports::Reportes r(s);
        r.CarpetaSalida = carpeta_ / "salida";
        // The script stands in for the print program. Its loop leaves the last argument, the file
        // to print, in f, and the copy is named after the number of files already in the folder:
        // the first job becomes 0.pdf, a second one 1.pdf.
        prueba::writeScript(carpeta_ / "lp", "for a; do f=$a; done\ncp \"$f\" '" + trabajos.string() +
                                                 "'/$(ls '" + trabajos.string() + "' | wc -l).pdf\n");
        r.ProgramaImpresion = (carpeta_ / "lp").string();
        treasury::RegistrarFormularios();
        treasury::transfer::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMTransfValores", [&](ui::Form& f) {
            auto& t = dynamic_cast<treasury::transfer::IEMFRMTransfValores&>(f);
            // The form prints through this pointer, so it is set before ScmdListar is clicked. The
            // object is a local of the enclosing script and outlives the form.
            t.Reportes = &r;
            t.clickControl(t.ScmdListar);
            t.clickControl(t.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMTransfValores"};
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{2})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        // The file is asserted before its text is read, and the absence of 1.pdf proves that one
        // click sent a single job.
        ASSERT_TRUE(std::filesystem::exists(trabajos / "0.pdf"));
        EXPECT_FALSE(std::filesystem::exists(trabajos / "1.pdf"));
        const std::string pdf = prueba::pdfText(trabajos / "0.pdf");
        // The amount is the 550000 of sheet 2, printed here with separators and decimals. On
        // failure the whole text of the print is shown, to see what came instead.
        for (const char* t : {"TRANSFERENCIA DE VALORES", "Carátula: 1-2", "Valores en Tránsito",
                              "Egreso de valores", "Cheque", "550,000.00", "Cta: 0347/09"})
            EXPECT_NE(pdf.find(t), std::string::npos) << t << "\n" << pdf;
        EXPECT_TRUE(host.messages().empty());
    });
}

}  // namespace
