// The treasury on the demo: the value-line dialogs, the chequebook's pending cheques, and what the
// receipt and the payment order do alike (their entries, their refusal of bad values, the payments an
// invoice lists).
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "accounts/analytic/IEMFRMDetallePagosAplicados.h"
#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "platform/ui/NumberInput.h"
#include "platform/ui/TestHost.h"
#include "reports/Reportes.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/DocumentosDemo.h"
#include "tests/support/Scratch.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/canje/Registro.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Registro.h"
#include "treasury/library/cheque_printing/MFRMReimpresionCheques.h"
#include "treasury/library/value_lines/IEMFRMValorDeposito.h"
#include "treasury/library/value_lines/MFRMCompBancario.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/Registro.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/transfer/IEMFRMTransfValores.h"
#include "vouchers/reprint/MFRMReimpresionComprobantes.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

using namespace pruebademo;

// A bad value in a receipt's or a payment order's values grid, as a row the grid holds.
struct ValorMalo {
    // The class goes to the grid's column 1, the number to column 5 and the amount to columns 22
    // and 25. They are text because some cases hold what no numeric type could carry, such as
    // "12AB34" or "abc".
    const char *clase, *numero, *monto;
    // The whole text of the expected box, so a change of wording in the form's refusal must be
    // made here too.
    std::string mensaje;
};

// The same for values that come in and that go out.
std::vector<ValorMalo> valoresMalos() {
    // The row number is fixed at 1 because ponerValorMalo leaves the grid with that single row.
    const std::string fila = " de la fila 1 de Valores";
    // Each row breaks one thing. The cheque rows with a bad number carry a good amount of 1000,
    // and those with a bad amount carry the good number 77700099, so the box can be blamed on a
    // single field. 1000000000000000 and 1e15 are the same quantity written two ways, yet they
    // expect different refusals: the first is over the maximum, the second is not taken as a
    // number.
    std::vector<ValorMalo> v = {
        {"1", "", "-1000", "Importe inválido en Total Moneda" + fila + ": no puede ser negativo."},
        {"1", "", "1000000000000000",
         "Importe inválido en Total Moneda" + fila + ": supera el máximo de 9,999,999,999,999.99."},
        {"2", "12AB34", "1000", "El número de Cheque/Cupon es inválido (fila 1 de Valores)."},
        {"2", "77'00", "1000", "El número de Cheque/Cupon es inválido (fila 1 de Valores)."},
        // A text that is no number stays in its cell and is named as such, coming in or going out (an
        // own cheque of the order as well), never read as zero.
        {"2", "77700099", "1e15", "Importe inválido en Total Moneda" + fila + ": no es un número."},
        {"2", "77700099", "abc", "Importe inválido en Total Moneda" + fila + ": no es un número."}};
    return v;
}

// Replaces the contents of a values grid with one line built from the case. The columns not taken
// from the case hold the same constants for every case. The amount goes to both 22 and 25, so the
// two cells agree and the refusal cannot come from a mismatch between them.
void ponerValorMalo(ui::Grid& g, const ValorMalo& v) {
    // The row has to exist before its cells are set, and a single row is what makes "fila 1" the
    // right row in the message.
    g.setMaxRows(1);
    for (const auto& [c, t] : std::vector<std::pair<int, std::string>>{
             {1, v.clase}, {5, v.numero}, {6, "11"}, {21, "1"}, {22, v.monto}, {23, "1"}, {25, v.monto}})
        g.setValue(1, c, t);
}

// A payment order's interdeposit filled on the demo: account 1-1001's registered bank account, the
// account types, the company's dollar account with its currency, and the branch's bank number.
TEST_F(Demo, AnInterdepositFillsOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        // The value record belongs to the session and is shared with whatever used it before, so
        // it is cleared first and its two fields are set afterwards. In the opposite order the
        // clearing would undo them.
        treasury::LimpiarRegistroValor(s.LineaValor);
        s.LineaValor.VAL_VALORINGEGR = 2;
        s.LineaValor.VAL_CLASEVALOR = treasury::kValorInterdeposito;
        // The handler is put in place before the form is opened, because the dialog runs inside
        // AbrirFormulario and the test gets its turn only through this callback.
        host.onModal("IEMFRMValorInterdeposito", [&](ui::Form& f) {
            auto& d = dynamic_cast<treasury::IEMFRMValorInterdeposito&>(f);
            // Fills a field as a user would: focus, value, then key 9 (Tab) to leave it. The
            // checks that follow depend on what the form does when a field is left, which setting
            // the value alone would not exercise.
            auto tipear = [&](ui::Edit& campo, const std::string& valor) {
                campo.setFocus();
                campo.setValue(valor);
                d.pressKey(9);
            };
            // Read before anything is typed, so these texts and the list of account types come
            // from the opening with account 1-1001.
            EXPECT_EQ(d.FtxtBancoExt.text(), "Banco de la Provincia de Buenos Aires");
            EXPECT_EQ(d.FtxtCuentaBancoExt.text(), "6120-3354/7");
            EXPECT_EQ(d.McboTipoCuenta->listCount(), 3);
            tipear(d.FintBancoPro, "11");
            tipear(d.FtxtCuentaBancoPro, "9032/05");
            // No currency is typed in this test: it has to follow from the bank and account just
            // entered, and the field is disabled so that it cannot be made to differ from them.
            EXPECT_EQ(d.FtxtMoneda.text(), "Dólares");
            EXPECT_FALSE(d.FintMoneda.enabled());
            // Focus is sent elsewhere first so that the next line is a real entry into the number
            // field, whatever field the last Tab landed on.
            d.ScmdSalir.setFocus();
            d.FtxtIntNumero.setFocus();
            // The expected number is the branch times 100000 plus 1, so branch 1 would give
            // 100001.
            EXPECT_EQ(d.FtxtIntNumero.text(), std::to_string(s.GLO_UenProceso * 100000 + 1));
            d.clickControl(d.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMValorInterdeposito"};
        // The account travels as two properties of different widths, a 16-bit branch and a 32-bit
        // code, which together name 1-1001.
        a.propiedades = {{"Action", db::Value::byte(2)},
                         {"primeractivacion", db::Value(true)},
                         {"FI_UenCuenta", db::Value(std::int16_t{1})},
                         {"FI_CodigoCuenta", db::Value(std::int32_t{1001})}};
        // The handler leaves through ScmdSalir without saving and true is still expected, so this
        // result tells that the dialog was opened and closed, not that a value was accepted.
        EXPECT_TRUE(forms::AbrirFormulario(a));
        // Without this check the test could pass with the handler never run, and none of the
        // expectations inside it would have been tried.
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// A debit line of a journal entry on the company's dollar account, filled by hand on the demo: its bank
// and currency, the lookup's class-21 code of the debit side, the branch's bank number and the day's rate.
TEST_F(Demo, ABankVoucherLineFillsOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        // Taken once and used for all three date properties, so the line, its due date and its
        // issue control agree. The rate expected below is the one the demo holds for this same
        // day.
        const std::string hoy = db::DateTime::now().yyyymmdd();
        std::vector<std::string> ofrecidos;
        // Arranges the answer to the lookup before the dialog is up. The codes it offers are
        // collected in ofrecidos, which is why that vector lives outside the handler and is
        // checked after the form has closed.
        elegirPrimerCodigo(host, ofrecidos);
        host.onModal("MFRMCompBancario", [&](ui::Form& f) {
            auto& d = dynamic_cast<treasury::MFRMCompBancario&>(f);
            EXPECT_EQ(d.FtxtNombreBanco.text(), "Banco de la Nación Argentina");
            EXPECT_EQ(d.FtxtCuenta.text(), "9032/05");
            EXPECT_EQ(d.FtxtMoneda.text(), "Dólares");
            EXPECT_EQ(d.FdblCambio.text(), "1074.5000") << "today's rate";
            // The click opens the lookup and returns with the first code chosen. The name, the
            // focus on FtxtClaveComp and the number already in it are all consequences of that
            // choice, so they are checked after it.
            d.clickControl(d.ScmdAyuCodComp);
            EXPECT_EQ(d.FtxtNombreCodComp.text(), "Nota de Crédito Bancaria");
            EXPECT_EQ(d.activeControl(), &d.FtxtClaveComp);
            EXPECT_EQ(d.FtxtClaveComp.text(), std::to_string(s.GLO_UenProceso * 100000 + 1));
            d.FtxtDivComp.setText("A");
            // Focus is walked through two buttons before the click, so the field edited last has
            // been left by the time the line is saved.
            d.ScmdSalir.setFocus();
            d.ScmdGrabar.setFocus();
            d.clickControl(d.ScmdGrabar);
            // The save is expected to close the dialog, so one still visible here means the line
            // was not accepted.
            EXPECT_FALSE(d.isVisible());
        });
        forms::Apertura a{s, "MFRMCompBancario"};
        // Total is in pesos. At the rate of 1074.50 checked in the dialog, 1,074,500 pesos make
        // 1,000 dollars, the TOTALMONEDA expected back.
        a.propiedades = {{"Action", db::Value::byte(2)},
                         {"primeractivacion", db::Value(true)},
                         {"CuentaContable", db::Value("00001000010000100002000020000000000")},
                         {"afectacion", db::Value("D")},
                         {"fechamov", db::Value(hoy)},
                         {"FechaVen", db::Value(hoy)},
                         {"Total", db::Value(*db::Currency::parse("1074500"))},
                         {"FechaEmisionControl", db::Value(hoy)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        // The comparison is with the whole list: a single code was offered, so taking the first
        // one was not an arbitrary pick among several.
        EXPECT_EQ(ofrecidos, std::vector<std::string>{"MBNCBAN"});
        // The line comes back through the resultado of the same Apertura that opened the form, so
        // it can be read once AbrirFormulario has returned.
        EXPECT_EQ(a.resultado["codigocomp"].toText(), "MBNCBAN");
        EXPECT_EQ(a.resultado["TOTALMONEDA"].toCurrency(), *db::Currency::parse("1000"));
        EXPECT_EQ(a.resultado["codigomonedabancaria"].toInt16(), 2);
    });
}

// The peso chequebook's five cheques waiting to be printed, on the laser template and, switched to
// it, on the dot-matrix layout.
TEST_F(Demo, ThePesoChequebooksPendingChequesPrintOnBothLayouts) {
    enSesion([this](ui::TestHost&, data::Session& s) {
        // trabajos is a directory that receives one PDF per print job, while formas is a plain
        // file that the second script creates and appends to. Only the directory has to be made
        // beforehand.
        const std::filesystem::path trabajos = carpeta_ / "trabajos", formas = carpeta_ / "formas";
        std::filesystem::create_directories(trabajos);
        reports::Reportes r(s);
        r.CarpetaSalida = carpeta_ / "salida";
        // Stands in for the print command. The loop leaves f on the last argument, the file to
        // print, and the copy is named after the number of files already there, so the first job
        // becomes 0.pdf and the second 1.pdf. The directory must start empty for those names to
        // hold.
        prueba::writeScript(carpeta_ / "lp", "for a; do f=$a; done\ncp \"$f\" '" + trabajos.string() +
                                                 "'/$(ls '" + trabajos.string() + "' | wc -l).pdf\n");
        r.ProgramaImpresion = (carpeta_ / "lp").string();
        // Stands in for the dot-matrix program: it appends the file given as third argument, so
        // the text of all the calls ends up in one place and can be searched at once.
        prueba::writeScript(carpeta_ / "CBTE", "cat \"$3\" >> '" + formas.string() + "'\n");
        r.ProgramaCBTE = carpeta_ / "CBTE";
        // Runs the whole printing on a new form, so the second layout starts from what the
        // database says and not from fields left by the first run. The form is handed r, whose
        // programs are the two scripts, before it is shown.
        auto imprimir = [&] {
            treasury::MFRMReimpresionCheques f(s);
            f.Reportes = &r;
            f.parDescripcion = "CHEQUERA 11 4417/21";
            f.PrimeraActivacion = true;
            f.show();
            // 10008 to 10012, 10013 of the stored payment order and 10014 of the stored canje.
            EXPECT_EQ(f.FSPRComprobantes.maxRows(), 7);
            f.SCMDImprimir_Click();
            // Seven cheques starting at 10008 end at 10014, so the number proposed as last printed
            // covers the whole list.
            EXPECT_EQ(f.FintUltimoImpreso.text(), "10014");
        };
        imprimir();
        // The cheques reach the printer in more than one job: 10008 is looked for in the first and
        // 10012 in the second.
        const std::string p1 = prueba::pdfText(trabajos / "0.pdf"), p2 = prueba::pdfText(trabajos / "1.pdf");
        EXPECT_NE(p1.find("Cheque Nº 10008"), std::string::npos) << p1;
        EXPECT_NE(p1.find("Estación de Servicio La Posta"), std::string::npos) << p1;
        EXPECT_NE(p1.find("64,300.25"), std::string::npos) << p1;
        EXPECT_NE(p2.find("Cheque Nº 10012"), std::string::npos) << p2;
        s.conexion->execute(
            "UPDATE IETCOMPROBTCODIGO SET TCC_REPORTE = 'ChequeMatricial' WHERE TCC_TIPO = 'FC'");
        // The first run ended at 10014, so the counter is put back to just before 10008. Otherwise
        // the list would no longer hold the seven cheques that imprimir expects.
        s.conexion->execute(
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = 10007 WHERE TCO_TIPO = 'FC' AND TCO_SUCURSAL = 11");
        imprimir();
        const std::string texto = prueba::readFile(formas);
        for (const char* n : {"10008", "10012", "Agropecuaria Los Aromos S.R.L.", "512,000.00"})
            EXPECT_NE(texto.find(n), std::string::npos) << n << "\n" << texto;
    });
}

// Each kind of document saved on the demo through its form, as one table: its journal entry balances,
// debits and credits, on the accounting document of its kind.
TEST_F(Demo, EveryDocumentKindSavedOnTheDemoPostsABalancedEntry) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        namespace op = treasury::payment_order;
        struct Caso {
            const char* nombre;
            // Saves one document through its form and returns the number of its journal entry.
            // Zero means that no entry was found, and the loop below stops on it.
            std::function<std::int32_t()> grabar;  // the entry's number
        } casos[] = {
            {"a receipt collecting interest",
             [&] {
                 // Starts at zero so that a callback that does not get as far as the save is
                 // caught by the loop's check on the number.
                 std::int32_t asiento = 0;
                 reciboNuevo(host, s, [&](treasury::receipt::IEMFRMRecibos& r) {
                     cobrarIntereses(r);
                     r.FtxtReferencia.setText("Intereses cobrados");
                     grabarBalanceado(r);
                     // Read after the save, which is what gives the receipt its entry, and before
                     // the form is closed.
                     asiento = r.NumeroAsiento;
                     r.clickControl(r.ScmdSalir);
                 });
                 return asiento;
             }},
            {"a payment order in advance",
             [&] {
                 op::RegistrarFormularios();
                 forms::Libreria libreria(host);
                 // The library is local to this case and has to stay alive until AbrirFormulario
                 // returns, since the order is filled and saved inside that call.
                 forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
                 // grabarOrdenDeCien fills both variables from inside the handler. The carátula is
                 // what the query below needs to find the order again.
                 std::int32_t caratula = 0;
                 std::string orden;
                 host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
                     auto& o = dynamic_cast<op::IEMFRMOrdenesPago&>(f);
                     ordenAlTransportista(o, "Anticipo al transportista");
                     anticipar(o, host, "100");
                     grabarOrdenDeCien(o, caratula, orden);
                 });
                 forms::Apertura a{s, "IEMFRMOrdenesPago"};
                 a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
                 EXPECT_TRUE(forms::AbrirFormulario(a));
                 // The entry number is taken from the stored carátula rather than from the form,
                 // so the link between the two is checked as well. A null there becomes 0 and
                 // fails as a missing entry.
                 return s.conexion
                     ->scalar(
                         "SELECT CAR_ASIENTOINGRESO FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND "
                         "CAR_CARATULA = ?",
                         {db::Value(caratula)})
                     .toInt32Or(0);
             }},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            const std::int32_t asiento = c.grabar();
            // Boxes nobody expected are reported before the check on the number. If a save was
            // refused, its message appears in the output even though the next line then ends the
            // run.
            for (const std::string& m : otrasCajas(host)) ADD_FAILURE() << m;
            // A failed ASSERT leaves the session's lambda, so the remaining cases are not run.
            ASSERT_GT(asiento, 0);
            const auto [debe, haber] = ladosAsiento(s, 1, asiento);
            // An entry with nothing on either side would also balance, 0 against 0, so the debit
            // side must be above zero.
            EXPECT_GT(debe, db::Currency{});
            EXPECT_EQ(debe, haber);
        }
    });
}

// Every third party's cheque of the demo that names the document it came in by is held by it: among
// that carátula's incoming values with its amount and, for a transfer's reception, among its transits.
// The portfolio's desks stay as the demo has them (receipt 1-1 at the treasury desk, reception 1-3 at the
// collections desk), and each transfer's values add up to its total and to its balanced journal entry.
TEST_F(Demo, EveryPortfolioChequeIsHeldByTheDocumentItCameInBy) {
    enSesion([&](ui::TestHost&, data::Session& s) {
        // Keyed by issuer and number, with the carátula the cheque came in by: "11-40021877" is
        // cheque 40021877 of issuer 11, brought in by carátula 3.
        const std::map<std::string, std::int32_t> ingresos = {
            {"7-00031416", 1}, {"7-00012345", 1}, {"7-00012398", 1}, {"11-40021877", 3}, {"11-40021902", 3}};
        // The LEFT JOIN keeps a cheque whose carátula is not stored. It arrives with a null class
        // in column 6 and fails in the loop, where an inner join would silently drop it.
        db::RecordSet d = s.conexion->query(
            "SELECT DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC, DOC_ING_SUCURSAL, DOC_ING_CARATULA, "
            "DOC_TOTAL, "
            "CAR_CLASEMOV FROM IEDOCUMENTOS LEFT JOIN IECARATULAS ON CAR_SUCURSAL = DOC_ING_SUCURSAL AND "
            "CAR_CARATULA = DOC_ING_CARATULA WHERE DOC_ORIGENDOC = 0 AND DOC_ING_CARATULA IS NOT NULL");
        std::map<std::string, std::int32_t> vistos;
        for (; !d.eof(); d.moveNext()) {
            // Trimmed because the key is compared with plain literals, and padding in the stored
            // columns would make it differ.
            const std::string cheque = os::Trim(d[1].toText()) + "-" + os::Trim(d[2].toText());
            SCOPED_TRACE(cheque);
            vistos[cheque] = d[4].toInt32();
            ASSERT_FALSE(d[6].isNull()) << "the carátula it names is stored";
            // The order is that of the placeholders in both queries below: branch, carátula,
            // class, issuer, number. The values are passed as they were read, not trimmed.
            const db::Params clave{d[3], d[4], d[0], d[1], d[2]};
            db::RecordSet v = s.conexion->query(
                "SELECT VAL_TOTAL FROM IECARATULASVAL WHERE VAL_SUCURSAL = ? AND VAL_CARATULA = ? AND "
                "VAL_VALORINGEGR = 1 AND VAL_CLASEVALOR = ? AND VAL_EMISOR = ? AND VAL_NUMERODOC = ?",
                clave);
            ASSERT_FALSE(v.eof()) << "among its values";
            EXPECT_EQ(v[0].toCurrency(), d[5].toCurrency());
            // A second row would mean that the same cheque is counted twice in the document.
            v.moveNext();
            EXPECT_TRUE(v.eof()) << "once";
            // The transit is asked for only when the carátula is of class 36. The others are held
            // by their values alone.
            if (d[6].toInt32() == 36) {
                EXPECT_EQ(
                    s.conexion
                        ->scalar("SELECT COUNT(*) FROM IEDOCUMENTOSTRA WHERE DOT_TRA_SUCURSAL = ? AND "
                                 "DOT_TRA_CARATULA = ? AND DOT_TIPOTRANSITO = 1 AND DOT_CLASEVALOR = ? AND "
                                 "DOT_EMISOR = ? AND DOT_NUMERODOC = ?",
                                 clave)
                        .toInt32(),
                    1)
                    << "among its transits";
            }
        }
        // Comparing the whole maps fails on a cheque that is missing, on one too many and on one
        // that points at another carátula.
        EXPECT_EQ(vistos, ingresos);
        for (std::int32_t caratula : {2, 3}) {
            SCOPED_TRACE(caratula);
            db::RecordSet t = s.conexion->query(
                "SELECT CAR_NETOLOCAL, CAR_ASIENTOINGRESO, (SELECT SUM(VAL_TOTAL) FROM IECARATULASVAL WHERE "
                "VAL_SUCURSAL = CAR_SUCURSAL AND VAL_CARATULA = CAR_CARATULA), (SELECT ASE_IMPORTE FROM "
                "IECTBASIENTO WHERE ASE_SUCURSAL = CAR_SUCURSAL AND ASE_NUMEROASIENTOINT = "
                "CAR_ASIENTOINGRESO) FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = ?",
                {db::Value(caratula)});
            // The columns are the net amount, the entry's number, the sum of the values and the
            // entry's amount. Together with the two sides of the entry, five figures have to be
            // equal.
            ASSERT_FALSE(t.eof());
            EXPECT_EQ(t[2].toCurrency(), t[0].toCurrency());
            EXPECT_EQ(t[3].toCurrency(), t[0].toCurrency());
            const auto [debe, haber] = ladosAsiento(s, 1, t[1].toInt32());
            EXPECT_EQ(debe, t[0].toCurrency());
            EXPECT_EQ(haber, debe);
        }
    });
}

// The carrier's freight invoice lists its two payments in "Detalle de Pagos Aplicados", and each row
// opens its document: the payment order 1-50 and the canje 1-60.
TEST_F(Demo, TheFreightInvoiceListsItsTwoPaymentsAndOpensEachDocument) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        // The record set is left on the invoice's row, and AperturaDetallePagos takes the invoice
        // from it, so it must not be empty or moved before that call.
        db::RecordSet cuota = treasury::conexionLectura(s).query(
            "SELECT * FROM IECTASCTES WHERE DEU_CODIGOMAE = 1004 AND DEU_TIPOCONCTACTE = 'CT' AND "
            "DEU_NUMEROCBANTE = 15872");
        ASSERT_FALSE(cuota.eof());
        accounts::IEMFRMDetallePagosAplicados d(s);
        // This form is built directly instead of through AbrirFormulario, so the test hands over
        // the opening's properties itself, and does so before show.
        for (const auto& [nombre, valor] :
             accounts::AperturaDetallePagos(s, d, cuota, accounts::ModoMoneda::Pesos, 1, 2).propiedades)
            d.AsignarPropiedad(nombre, valor);
        d.show();
        ASSERT_EQ(d.SsprTabla.maxRows(), 2);
        // The order is listed by its voucher number, 1-1, although its carátula is 50. For the
        // canje the number listed and the carátula are both 60.
        EXPECT_EQ(d.SsprTabla.text(1, accounts::IEMFRMDetallePagosAplicados::ColComprobante), "P-1-1");
        EXPECT_EQ(d.SsprTabla.text(2, accounts::IEMFRMDetallePagosAplicados::ColComprobante), "C-1-60");
        // Both sides are parsed, so the format of the field does not matter, only the amount. The
        // two payments add up to 181,500 and leave nothing owing.
        EXPECT_EQ(db::Currency::parse(d.FdblTotalPagos.value()), db::Currency::parse("181500"));
        EXPECT_EQ(db::Currency::parse(d.FdblSaldoGlobal.value()), db::Currency{});
        std::vector<std::int32_t> vistos;
        // Both handlers note the carátula of the form that opened and close it at once, so that
        // control returns to the list for the next row.
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            vistos.push_back(o.GL_Cla_CAR_CARATULA);
            o.clickControl(o.SCMDSalir);
        });
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            vistos.push_back(k.GL_Cla_CAR_CARATULA);
            k.clickControl(k.ScmdSalir);
        });
        for (int fila : {1, 2}) {
            // The row is clicked before it is double-clicked, as happens with a mouse, so the list
            // has its current row when the document is opened.
            d.SsprTabla.onCellClick(1, fila);
            d.SsprTabla.onCellDblClick(1, fila);
        }
        // The order matters as well: row 1 must open the payment order and row 2 the canje.
        EXPECT_EQ(vistos, (std::vector<std::int32_t>{50, 60}));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().empty());
        d.unload();
    });
}

// The receipt and the payment order refuse at their save a value that is negative, beyond what the amount
// columns keep exactly or no number, and a cheque number that is not digits: one box names the field,
// nothing is written and the form keeps what was typed.
TEST_F(Demo, BadValuesAreRefusedByTheReceiptAndThePaymentOrderOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        // Counted afresh at each call and compared with the count taken before the first case, so
        // a document stored by a refused save shows up in the case that caused it.
        const auto caratulas = [&] {
            return s.conexion->scalar("SELECT COUNT(*) FROM IECARATULAS").toInt32();
        };
        const int antes = caratulas();
        for (const ValorMalo& v : valoresMalos()) {
            SCOPED_TRACE(std::string(v.numero) + " " + v.monto);
            reciboNuevo(host, s, [&](treasury::receipt::IEMFRMRecibos& r) {
                // The receipt is first made complete, and only then are its values replaced by the
                // bad line, so that the value is what the save objects to.
                cobrarIntereses(r);
                r.FtxtReferencia.setText("Intereses cobrados");
                ponerValorMalo(r.SsprValores, v);
                // The answer is prepared before the save because the box comes up inside
                // GrabarForm.
                host.expectMessage(ui::MsgIcon::Exclamation, v.mensaje, ui::MsgResult::OK,
                                   "Mensaje de Validacion");
                EXPECT_EQ(r.GrabarForm(), documents::ResultadoGrabacion::Fallido);
                // A text that reads as a number is expected in the form numberInput gives it,
                // while one that does not, for which numberInput returns empty, must still be
                // there as typed: "abc" stays "abc".
                EXPECT_EQ(r.SsprValores.value(1, 22),
                          ui::numberInput(v.monto).empty() ? v.monto : ui::numberInput(v.monto));
                r.clickControl(r.ScmdSalir);
            });
            // Shows that the box really came up. A save that failed without a message would leave
            // its answer waiting.
            EXPECT_EQ(host.pendingAnswers(), 0u);
            EXPECT_EQ(caratulas(), antes);
        }
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        for (const ValorMalo& v : valoresMalos()) {
            SCOPED_TRACE(std::string(v.numero) + " " + v.monto);
            // Registered again for each case, since each one opens a new order and needs its own
            // bad value in the handler.
            host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
                auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
                ordenAlTransportista(o, "Orden de prueba");
                ponerValorMalo(o.SsprValores, v);
                host.expectMessage(ui::MsgIcon::Exclamation, v.mensaje, ui::MsgResult::OK,
                                   "Mensaje de Validacion");
                EXPECT_EQ(o.GrabarForm(), documents::ResultadoGrabacion::Fallido);
                o.clickControl(o.SCMDSalir);
            });
            forms::Apertura a{s, "IEMFRMOrdenesPago"};
            a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
            // True even though the save inside was refused: the order was opened and then left
            // through its exit button.
            EXPECT_TRUE(forms::AbrirFormulario(a));
            EXPECT_EQ(host.pendingAnswers(), 0u);
            EXPECT_EQ(caratulas(), antes);
        }
    });
}

}  // namespace
