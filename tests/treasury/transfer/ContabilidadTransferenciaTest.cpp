// A new transfer's accounting lines as the user types them: the cell and row checks against the
// accounting document (its group and account lists and its flags of the table the checker is given, the
// cash flag, repetition, bank accounts and their movement, the kinds of account that move only through
// their own documents, the amount), a check that meets an error, the keys with appended and deleted rows,
// the lookups and a bank line's voucher. On both engines.
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "tests/support/Aperturas.h"
#include "tests/support/FilasContables.h"
#include "tests/treasury/CuentasReservadas.h"
#include "tests/treasury/transfer/Transferencias.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Parametros.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace transferenciastest;
using namespace tesoreriatest;
namespace col = documents::col;
namespace solapa = treasury::transfer::solapa;
using prueba::cuenta5;
using prueba::tipeada5;
using Fila = prueba::FilaContable;

// An account imputable in the ledger only.
constexpr int kSoloLibro = 18;

// Fixture for the accounting grid of a transfer. SetUp stores the accounts, concepts, lists and
// bank vouchers that the checks look up; nueva sets the document's flags for a case and reads it
// into the form, and filas then writes the grid. The remaining helpers call one check or key with
// the usual arguments, or queue the box it is expected to show. Several cases share one open form,
// so nueva and filas also have to clear what the former case left.
class ContabilidadTransferencia : public Transferencias {
  protected:
    void SetUp() override {
        Transferencias::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so it has to be tested
        // again here before the database is used.
        if (IsSkipped()) return;
        CuentasReservadas(*admin);
        // Account 18 can be posted to in the ledger but not in the cash desk, so the same line is
        // refused or accepted according to the cash flag alone.
        admin->execute(
            "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, "
            "CTA_IMPUTCAJA) "
            "VALUES (?, 'SOLO LIBRO', 1, 0)",
            {Value(cuenta5(kSoloLibro))});
        // Concepts 07-5, 03-27 and 09-11 of branch 1; the document's table 1 lists group 7 on "H" as a
        // mandatory line and group 3 free; its table 2 lists nothing.
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES (1, 7, 5, 'GASTOS BANCARIOS'), (1, 3, 27, 'FLETES'), (1, 9, 11, 'VARIOS')");
        // The side is stored with the group: group 7 is bound to "H" with use 1, and group 3 has
        // neither a side nor an obligation. The integers are built as 16-bit values before they
        // are handed to the row writer.
        for (const auto& [grupo, lado, uso] : {std::tuple{std::int16_t{7}, "H", std::int16_t{1}},
                                               std::tuple{std::int16_t{3}, "", std::int16_t{0}}})
            prueba::fila(*admin, "IECTBDOCCONTABLESGRU",
                         {{"CTG_SUCURSAL", std::int16_t{1}},
                          {"CTG_DOCCONTABLE", "TRANS"},
                          {"CTG_TABLACONTABLE", std::int16_t{1}},
                          {"CTG_GRUPOCONCEPTOS", grupo},
                          {"CTG_COLUMNA", lado},
                          {"CTG_TIPOUSO", uso}});
        admin->execute("INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('BA', 'Bancos')");
        // Two bank vouchers of opposite sides: DEP for debits and EXT for credits. On the grid
        // they are written with their type in front, as "BADEP" and "BAEXT".
        for (const auto& [codigo, lado] : {std::pair{"DEP", "D"}, std::pair{"EXT", "H"}})
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", "BA"}, {"TCC_CODIGO", codigo}, {"TCC_AFECTACION", lado}});
        // Comes last, so the parameters are loaded with the rows above already stored.
        treasury::IECargarParametros(s());
    }
    // Queues the answer to a validation box. It has to be called before the action that shows the
    // box; the cases then check that no queued answer is left over.
    void avisa(const std::string& texto) {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Mensaje de Validacion");
    }
    // Queues the answer to the deletion question. The row number is part of the expected text, so
    // a question about another row would not match.
    void confirma(int fila, ui::MsgResult respuesta = ui::MsgResult::OK) {
        host().expectMessage(ui::MsgIcon::Question,
                             "Está a punto de Eliminar la Fila Número " + std::to_string(fila), respuesta,
                             "Desea realmente Eliminar el Movimiento Contable ?");
    }
    // A new transfer of branch 1 whose accounting document "TRANS" has these settings (an UPDATE's SET
    // list, every other flag of both tables null); `sinDocumento`: no document row.
    void nueva(IEMFRMTransfValores& f, const std::string& flags = "", bool sinDocumento = false) {
        // Builds one SET list that nulls eight settings for each of the two prefixes, sixteen
        // columns in all, such as "CTD_CTB_TE_REPCUENTAS = NULL, CTD_CTB_TE_CUENTAS = NULL". The
        // separator is left out before the first.
        std::string nulos;
        for (const char* t : {"TE", "TS"})
            for (const char* n : {"REPCUENTAS", "CUENTAS", "GRUPOS", "CUENTASBANC", "CONCILBANC",
                                  "AGREGARFILAS", "BORRARFILAS", "COLUMNA"})
                nulos += std::string(nulos.empty() ? "" : ", ") + "CTD_CTB_" + t + "_" + n + " = NULL";
        admin->execute("UPDATE IECTBDOCCONTABLES SET " + nulos);
        // The case's own flags go on top of the nulls, so what a case does not name is null
        // whatever the former case set.
        if (!flags.empty()) admin->execute("UPDATE IECTBDOCCONTABLES SET " + flags);
        // Read after both updates, since the checks work on this record and not on the table.
        // Branch 0 has no such document, which gives a record without a row.
        f.PR_Aux_DocContable = treasury::conexionLectura(s()).query(
            std::string("SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = ") +
            (sinDocumento ? "0" : "1"));
        // The branch and the date belong to the transfer's header. The date comes back later, as
        // 20241202, among the properties given to the bank voucher dialog.
        f.Fintuentransfvalores.setValue("1");
        f.FmskFechaIngreso.setText("02/12/2024");
    }
    // The rows from row 1 on a grid emptied of what a former case wrote, unlocked.
    static void filas(IEMFRMTransfValores& f, const std::vector<Fila>& rs, bool filaEntrada = true) {
        ui::Grid& g = f.SsprDCContabilidad;
        // Each cell is blanked, hidden marks such as the fixed side, the obligation and the bank
        // flag included; one left over would change the result of the next check.
        for (int r = 1; r <= g.maxRows(); ++r)
            for (int c = 1; c <= g.maxCols(); ++c) g.setValue(r, c, "");
        g.setLock(ui::Block::all(), false);
        // With `filaEntrada` an empty row follows the given ones, as on a grid waiting for the
        // next line. Without it the last given row is the last of the grid.
        prueba::filasContables(g, rs, filaEntrada);
        // No row is marked for deletion at the start of a case.
        f.Tabla(solapa::Contabilidad).FilaMarcada = -1;
    }
    // Defaults to table 1 with the cash flag set, the usual call; cases about table 2 or the
    // ledger pass their own.
    static bool valida(IEMFRMTransfValores& f, int fila, int columna, std::uint8_t tabla = 1,
                       bool caja = true) {
        return f.SsprDCContabilidad_ValidarCelda(fila, columna, f.PR_Aux_DocContable, tabla, caja);
    }
    // Sends one key and returns what is left of it. The grid's handler takes the key by reference
    // and sets it to 0 when it has dealt with it, so 0 means consumed.
    static int tecla(IEMFRMTransfValores& f, int fila, int columna, int k, bool ingreso = true) {
        f.SsprDCContabilidad_ProcesarTecla(fila, columna, k, ingreso, f.PR_Aux_DocContable, 1, true);
        return k;
    }
    // Writes the bank part of a line directly: the "B" mark, the voucher code and the movement and
    // due dates as year, month and day in one text. The voucher's key is not touched.
    static void banco(ui::Grid& g, int fila, const char* codigo, const char* fecha, const char* vence) {
        g.setValue(fila, col::Bancaria, "B");
        g.setValue(fila, col::BanCodComp, codigo);
        g.setValue(fila, col::BanFechaMov, fecha);
        g.setValue(fila, col::BanFechaVen, vence);
    }
};

ORV_ON_BOTH_ENGINES(ContabilidadTransferencia);

// The cell check, as one table over the document's settings, the table number and the cash flag.
TEST_P(ContabilidadTransferencia, TheLineChecks) {
    abrir(1, [&](IEMFRMTransfValores& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        // One cell to check: the document's flags, the rows, the cell, and the message expected,
        // with nullptr for a cell that is accepted. `antes` runs once the rows are written and
        // `despues` after the check. Most cases stop at the message and take the defaults for
        // table 1 with a document and the cash flag.
        struct Caso {
            const char* nombre;
            const char* flags;
            std::vector<Fila> filas;
            int fila, columna;
            const char* mensaje;  // nullptr: accepted
            std::uint8_t tabla = 1;
            std::function<void()> antes = [] {};
            std::function<void()> despues = [] {};
            bool sinDocumento = false;
            bool caja = true;
        };
        // Returns a step that completes row 1 as a bank line with the given code and movement
        // date. The due date is fixed and valid, so the code or the date is what decides.
        const auto bancaria = [&](const char* codigo, const char* fecha) {
            return [&g, codigo, fecha] { banco(g, 1, codigo, fecha, "20241202"); };
        };
        // Returns a step that reads the marks an accepted check leaves on row 1: the side the line
        // is bound to, whether it is mandatory, and whether it is a bank line.
        const auto marca = [&](const char* af, const char* uso, const char* b = "") {
            return [&g, af, uso, b] {
                EXPECT_EQ(g.value(1, col::AfPermitida), af);
                EXPECT_EQ(g.value(1, col::FilaObligatoria), uso);
                EXPECT_EQ(g.value(1, col::Bancaria), b);
            };
        };
        // Kept in a variable of its own because the table stores a plain pointer to its
        // characters, which must stay valid while the cases run.
        const std::string obligatorio = "\r\nEl dato MONTO PESOS es obligatorio.";
        // Pairs of cases differ in one setting. For repetition, 0 refuses the same concept or
        // account on either side, null and 1 refuse it on the same side, and 2 allows it. Table 2
        // reads the TS flags and table 1 the TE ones: with TS at 2 and TE at 1, two debits of
        // concept 0327 pass in table 2 and are "Columna Duplicada" in table 1. Bank accounts
        // follow the same split.
        const Caso casos[] = {
            {"no document: a concept",
             "",
             {{"0327", "", "D", "1", ""}},
             1,
             col::Concepto,
             "Grupo Contable no Permitido",
             1,
             {},
             {},
             true},
            {"no document: an account",
             "",
             {{"", tipeada5(kLibre), "D", "1", ""}},
             1,
             col::Cuenta,
             "Cuenta Contable no Habilitada",
             1,
             {},
             {},
             true},
            {"no document: an automatic line",
             "",
             {{"0327", "", "D", "1", "A"}},
             1,
             col::Concepto,
             nullptr,
             1,
             {},
             {},
             true},
            {"a group the list leaves out",
             "",
             {{"0911", "", "D", "1", ""}},
             1,
             col::Concepto,
             "Grupo Contable no Permitido"},
            {"table 2 lists no group: any", "", {{"0911", "", "D", "1", ""}}, 1, col::Concepto, nullptr, 2},
            {"no account list: any account",
             "",
             {{"", tipeada5(kLibre), "D", "1", ""}},
             1,
             col::Cuenta,
             nullptr,
             1,
             {},
             marca("", "")},
            {"a mandatory group on H",
             "",
             {{"075", "", "H", "1", ""}},
             1,
             col::Concepto,
             nullptr,
             1,
             {},
             marca("H", "O")},
            {"the document's own side",
             "CTD_CTB_TE_COLUMNA = 'D'",
             {{"0327", "", "D", "1", ""}},
             1,
             col::Concepto,
             nullptr,
             1,
             {},
             marca("D", "")},
            {"no concept where accounts are not taken",
             "CTD_CTB_TE_CUENTAS = 0",
             {{"", tipeada5(kLibre), "D", "1", ""}},
             1,
             col::Concepto,
             "\r\nEl dato CONCEPTO es obligatorio."},
            {"an unknown concept",
             "",
             {{"0399", "", "D", "1", ""}},
             1,
             col::Concepto,
             "Concepto Contable Inexistente"},
            {"a concept line passes its account",
             "",
             {{"0327", "XYZ", "D", "1", ""}},
             1,
             col::Cuenta,
             nullptr},
            {"repetition unset: the other side",
             "",
             {{"0327", "", "D", "1", ""}, {"0327", "", "H", "1", ""}},
             2,
             col::DH,
             nullptr},
            {"repetition unset: the same side",
             "",
             {{"0327", "", "D", "1", ""}, {"0327", "", "D", "1", ""}},
             2,
             col::DH,
             "Columna Duplicada"},
            {"no repetition: the concept",
             "CTD_CTB_TE_REPCUENTAS = 0",
             {{"0327", "", "D", "1", ""}, {"0327", "", "H", "1", ""}},
             2,
             col::Concepto,
             "Columna Duplicada"},
            {"no repetition: the account",
             "CTD_CTB_TE_REPCUENTAS = 0",
             {{"", tipeada5(kLibre), "D", "1", ""}, {"", tipeada5(kLibre), "H", "1", ""}},
             2,
             col::Cuenta,
             "Columna Duplicada"},
            {"free repetition",
             "CTD_CTB_TE_REPCUENTAS = 2",
             {{"0327", "", "D", "1", ""}, {"0327", "", "D", "1", ""}},
             2,
             col::DH,
             nullptr},
            {"table 2 follows its repetition flag",
             "CTD_CTB_TS_REPCUENTAS = 2, CTD_CTB_TE_REPCUENTAS = 1",
             {{"0327", "", "D", "1", ""}, {"0327", "", "D", "1", ""}},
             2,
             col::DH,
             nullptr,
             2},
            {"table 1 follows its twin",
             "CTD_CTB_TS_REPCUENTAS = 2, CTD_CTB_TE_REPCUENTAS = 1",
             {{"0327", "", "D", "1", ""}, {"0327", "", "D", "1", ""}},
             2,
             col::DH,
             "Columna Duplicada"},
            {"a bank account where banks are taken",
             "CTD_CTB_TE_CUENTASBANC = 1",
             {{"", tipeada5(kBanco), "D", "1", ""}},
             1,
             col::Cuenta,
             nullptr,
             1,
             {},
             marca("", "", "B")},
            {"a bank account where they are not",
             "CTD_CTB_TE_CUENTASBANC = 0",
             {{"", tipeada5(kBanco), "D", "1", ""}},
             1,
             col::Cuenta,
             "Cuenta Contable Bancaria"},
            {"table 2 refuses banks by its flag",
             "CTD_CTB_TS_CUENTASBANC = 0, CTD_CTB_TE_CUENTASBANC = 1",
             {{"", tipeada5(kBanco), "D", "1", ""}},
             1,
             col::Cuenta,
             "Cuenta Contable Bancaria",
             2},
            {"table 1 takes them by its twin",
             "CTD_CTB_TS_CUENTASBANC = 0, CTD_CTB_TE_CUENTASBANC = 1",
             {{"", tipeada5(kBanco), "D", "1", ""}},
             1,
             col::Cuenta,
             nullptr,
             1,
             {},
             marca("", "", "B")},
            {"a bank line without its voucher",
             "",
             {{"", tipeada5(kBanco), "D", "1", ""}},
             1,
             col::BanCodComp,
             "El Movimiento Bancario Ingresado no es Válido",
             1,
             bancaria("", "20241202")},
            {"a bank line without its date",
             "",
             {{"", tipeada5(kBanco), "D", "1", ""}},
             1,
             col::BanFechaMov,
             "El Movimiento Bancario Ingresado no es Válido",
             1,
             bancaria("BADEP", "")},
            {"a bank line with a wrong date",
             "",
             {{"", tipeada5(kBanco), "D", "1", ""}},
             1,
             col::BanFechaMov,
             "El Movimiento Bancario Ingresado no es Válido",
             1,
             bancaria("BADEP", "20241332")},
            {"a bank voucher of the other side",
             "",
             {{"", tipeada5(kBanco), "H", "1", ""}},
             1,
             col::BanCodComp,
             "El Movimiento Bancario Ingresado no es Válido",
             1,
             bancaria("BADEP", "20241202")},
            {"a bank voucher of its side",
             "",
             {{"", tipeada5(kBanco), "H", "1", ""}},
             1,
             col::BanCodComp,
             nullptr,
             1,
             bancaria("BAEXT", "20241202")},
            {"no reconciliation",
             "CTD_CTB_TE_CONCILBANC = 0",
             {{"", tipeada5(kBanco), "D", "1", ""}},
             1,
             col::BanCodComp,
             nullptr,
             1,
             bancaria("", "")},
            {"a cash desk's account",
             "",
             {{"", tipeada5(kCaja), "D", "1", ""}},
             1,
             col::Cuenta,
             "Cuenta Contable Caja"},
            {"a current account's",
             "",
             {{"", tipeada5(kCtaCte), "D", "1", ""}},
             1,
             col::Cuenta,
             "Cuenta Contable Cuenta Corriente"},
            {"the rejected cheques'",
             "",
             {{"", tipeada5(kRechazo), "D", "1", ""}},
             1,
             col::Cuenta,
             "Cuenta Contable Rechazo Cheques"},
            {"a tax account",
             "",
             {{"", tipeada5(kImpuesto), "D", "1", ""}},
             1,
             col::Cuenta,
             "Cuenta Contable Impositiva"},
            {"an automatic account",
             "",
             {{"", tipeada5(kAutomatica), "D", "1", ""}},
             1,
             col::Cuenta,
             "Cuenta Contable Automática"},
            {"not imputable in the cash desk",
             "",
             {{"", tipeada5(kSoloLibro), "D", "1", ""}},
             1,
             col::Cuenta,
             "Cuenta Contable no Imputable en Caja"},
            {"imputable in the ledger, without the cash flag",
             "",
             {{"", tipeada5(kSoloLibro), "D", "1", ""}},
             1,
             col::Cuenta,
             nullptr,
             1,
             {},
             {},
             false,
             false},
            {"an unknown account",
             "",
             {{"", tipeada5(99), "D", "1", ""}},
             1,
             col::Cuenta,
             "Cuenta Contable Inexistente"},
            {"no side",
             "",
             {{"0327", "", "", "1", ""}},
             1,
             col::DH,
             "\r\nEl dato AFECTACION es obligatorio."},
            {"a side other than D or H",
             "",
             {{"0327", "", "X", "1", ""}},
             1,
             col::DH,
             "Afectacion debe ser D o H"},
            {"D where the group fixes H",
             "",
             {{"075", "", "D", "1", ""}},
             1,
             col::DH,
             "Afectacion no Habilitada",
             1,
             [&] { g.setValue(1, col::AfPermitida, "H"); }},
            {"an amount of 0,00", "", {{"0327", "", "D", "0,00", ""}}, 1, col::Monto, obligatorio.c_str()},
            {"no amount", "", {{"0327", "", "D", "", ""}}, 1, col::Monto, obligatorio.c_str()},
            {"an amount", "", {{"0327", "", "D", "12,50", ""}}, 1, col::Monto, nullptr},
        };
        for (const Caso& c : casos) {
            // The document and the grid are rebuilt for each case, because the form stays open
            // through the whole table.
            nueva(f, c.flags, c.sinDocumento);
            filas(f, c.filas);
            // Runs after the rows are written, since filas blanks the grid and would wipe what
            // this step sets. The test for emptiness is needed: a case that gives {} stores an
            // empty function, and calling that throws.
            if (c.antes) c.antes();
            if (c.mensaje) avisa(c.mensaje);
            // Ties the two outcomes together: the cell is accepted exactly where no message is
            // expected.
            EXPECT_EQ(valida(f, c.fila, c.columna, c.tabla, c.caja), c.mensaje == nullptr) << c.nombre;
            if (c.despues) c.despues();
            // A queued answer still waiting would mean that the cell was refused without showing
            // its box.
            EXPECT_EQ(host().pendingAnswers(), 0u) << c.nombre;
        }
        f.clickControl(f.SCMDSalir);
    });
}

// The row check: an empty last row passes; a bank line fails until its voucher code and both dates are
// in; an error met by a cell check is shown in its box and refuses the cell.
TEST_P(ContabilidadTransferencia, TheRowCheckAndAnUnexpectedError) {
    abrir(1, [&](IEMFRMTransfValores& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        nueva(f);
        // One line on the bank account, with the empty entry row after it as row 2.
        filas(f, {{"", tipeada5(kBanco), "D", "10", ""}});
        const auto fila = [&](int r) {
            return f.SsprDCContabilidad_ValidarFila(r, f.PR_Aux_DocContable, 1, true);
        };
        // The empty last row is the place for the next line, so it passes although it has neither
        // concept nor account nor amount.
        EXPECT_TRUE(fila(2));
        avisa("El Movimiento Bancario Ingresado no es Válido");
        EXPECT_FALSE(fila(1));
        // The mark was not written by the test. The row check set it on recognising the account,
        // and then refused the line for lack of a voucher.
        EXPECT_EQ(g.value(1, col::Bancaria), "B");
        // The code and the movement date are now in, but the due date is empty, and that alone
        // still refuses the row.
        banco(g, 1, "BADEP", "20241202", "");
        avisa("El Movimiento Bancario Ingresado no es Válido");
        EXPECT_FALSE(fila(1));
        banco(g, 1, "BADEP", "20241202", "20241205");
        EXPECT_TRUE(fila(1));

        // Checking an account reads this table, so without it the check runs into a database
        // error. It is done last because no account can be checked afterwards in this test.
        admin->execute("DROP TABLE IECAJASCTAS");
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        // The error must end as a box and a refused cell; an exception leaving the check would
        // fail the test here.
        EXPECT_FALSE(valida(f, 1, col::Cuenta));
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// The keys, as one table: Enter at the end of a valid last row appends one with the document's locks, or
// keeps the cursor where the document appends nothing; Enter on a concept whose group fixes the side
// writes and locks it and goes on to the amount; a concept typed over an account empties and locks it.
TEST_P(ContabilidadTransferencia, TheKeys) {
    abrir(1, [&](IEMFRMTransfValores& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        // A key press on row 1, with the expected number of rows and the active cell after it.
        // `filas_` is that count, apart from `filas`, which holds the rows to write.
        struct Caso {
            const char* nombre;
            const char* flags;
            std::vector<Fila> filas;
            int columna;
            int filas_, filaActiva, columnaActiva;
            std::function<void()> despues = [] {};
        };
        // Returns a step that reads the locks of row 2, the appended one. A cell and its lookup
        // button must share the same state, or the button would offer a way into a locked cell.
        const auto bloqueos = [&](bool concepto, bool cuenta) {
            return [&g, concepto, cuenta] {
                EXPECT_EQ(g.locked(2, col::Concepto), concepto);
                EXPECT_EQ(g.locked(2, col::BotonConcepto), concepto);
                EXPECT_EQ(g.locked(2, col::Cuenta), cuenta);
                EXPECT_EQ(g.locked(2, col::BotonCuenta), cuenta);
            };
        };
        // The first four press Enter on the amount of the last row and differ in the document's
        // flags. New rows take a concept and an account unless GRUPOS or CUENTAS is 0, and a null
        // AGREGARFILAS appends. Where nothing is appended the cursor stays on the amount of row 1.
        const Caso casos[] = {
            {"Enter at the end",
             "",
             {{"0327", "", "D", "40", ""}},
             col::Monto,
             2,
             2,
             col::Concepto,
             bloqueos(false, false)},
            {"no concepts on new rows",
             "CTD_CTB_TE_GRUPOS = 0",
             {{"", tipeada5(kLibre), "D", "40", ""}},
             col::Monto,
             2,
             2,
             col::Concepto,
             bloqueos(true, false)},
            {"no accounts on new rows",
             "CTD_CTB_TE_CUENTAS = 0",
             {{"0327", "", "D", "40", ""}},
             col::Monto,
             2,
             2,
             col::Concepto,
             bloqueos(false, true)},
            {"no rows appended",
             "CTD_CTB_TE_AGREGARFILAS = 0",
             {{"0327", "", "D", "40", ""}},
             col::Monto,
             1,
             1,
             col::Monto},
            {"a concept with a fixed side",
             "",
             {{"075", tipeada5(kLibre), "", "25", ""}},
             col::Concepto,
             1,
             1,
             col::Monto,
             [&] {
                 // The side was left blank in the row; it comes from group 7, which the document
                 // lists on "H". Being fixed by the group, it is locked against typing.
                 EXPECT_EQ(g.value(1, col::DH), "H");
                 EXPECT_TRUE(g.locked(1, col::DH));
                 // Concept and account exclude each other on a line, so the account typed before
                 // is removed and its cell closed.
                 EXPECT_EQ(g.value(1, col::Cuenta), "");
                 EXPECT_TRUE(g.locked(1, col::Cuenta));
                 EXPECT_EQ(g.value(1, col::Referencia), "GASTOS BANCARIOS");
                 // The totals follow at once: with the side now "H", the 25 of the line counts as
                 // credit, both on this tab and among the general totals.
                 EXPECT_EQ(db::Currency::parse(f.FdblDCContabilidadHaber.value()), db::Currency::parse("25"));
                 EXPECT_EQ(db::Currency::parse(f.FdblTotalesDCContabilidadHaber.value()),
                           db::Currency::parse("25"));
             }},
        };
        for (const Caso& c : casos) {
            nueva(f, c.flags);
            // No entry row here, so row 1 is the last one and Enter at its end is what has to
            // append the next.
            filas(f, c.filas, false);
            // The saved value of the column lives in the form and outlasts a case. Emptying it
            // makes the text in the cell differ from it, as after typing.
            f.Tabla(solapa::Contabilidad).Columna(c.columna).ValorGuardado = "";
            // 0 shows that the key was consumed, also in the case that appends no row.
            EXPECT_EQ(tecla(f, 1, c.columna, ui::keys::Return), 0) << c.nombre;
            EXPECT_EQ(g.maxRows(), c.filas_) << c.nombre;
            EXPECT_EQ(g.activeRow(), c.filaActiva) << c.nombre;
            EXPECT_EQ(g.activeCol(), c.columnaActiva) << c.nombre;
            if (c.despues) c.despues();
            EXPECT_EQ(host().pendingAnswers(), 0u) << c.nombre;
        }
        f.clickControl(f.SCMDSalir);
    });
}

// Deleting lines: a mandatory line, or any line where the document deletes none, stays with its
// message and the mark cleared; line 2 of 4 goes and the lines below move up with their locks; Cancel only
// clears the mark.
TEST_P(ContabilidadTransferencia, DeletingLines) {
    abrir(1, [&](IEMFRMTransfValores& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        forms::DefinicionTabla& t = f.Tabla(solapa::Contabilidad);
        // Writes the four lines afresh, since the parts of the test start from the same grid.
        // Credits are 10 + 4 and debits 1 + 13, so the totals show which line has gone.
        const auto cuatro = [&] {
            filas(f,
                  {{"075", "", "H", "10", ""},
                   {"", tipeada5(kLibre), "H", "4", ""},
                   {"", tipeada5(kOtra), "D", "1", ""},
                   {"", tipeada5(kLibre), "D", "13", ""}},
                  false);
            // The mark is set by hand because the rows are written without passing the concept
            // check that would set it.
            g.setValue(1, col::FilaObligatoria, "O");
            // One locked cell on row 3, so that the test can tell whether a lock moves up with its
            // line.
            forms::BloquearCeldas(f, g, 3, col::DH, 3, col::DH);
        };
        // Marks a row and presses Delete with the cursor on row 1, so the row that goes is the
        // marked one and not the active one. Whatever the outcome, the mark must be gone
        // afterwards, or the next Delete would act on it again.
        const auto borrar = [&](int fila) {
            t.FilaMarcada = fila;
            tecla(f, 1, col::Monto, ui::keys::Delete);
            EXPECT_LE(t.FilaMarcada, 0) << fila;
        };
        // With BORRARFILAS at 0 even an ordinary line is refused, with no question asked.
        nueva(f, "CTD_CTB_TE_BORRARFILAS = 0");
        cuatro();
        avisa("La Fila no puede ser Borrada");
        borrar(2);
        EXPECT_EQ(g.maxRows(), 4);

        // The flag is null again and deleting is allowed, so the refusal that follows is due to
        // row 1 being mandatory.
        nueva(f);
        cuatro();
        avisa("La Fila no puede ser Borrada");
        borrar(1);
        // The question appears, but Cancel leaves the four rows in place; the same row is then
        // deleted with OK.
        confirma(2, ui::MsgResult::Cancel);
        borrar(2);
        EXPECT_EQ(g.maxRows(), 4);
        confirma(2);
        borrar(2);
        ASSERT_EQ(g.maxRows(), 3);
        // The former row 3 is now row 2, recognisable by its account.
        EXPECT_EQ(g.value(2, col::Cuenta), tipeada5(kOtra));
        EXPECT_TRUE(g.locked(2, col::DH));
        // The lock has moved with its line and has not stayed behind at position 3, where the
        // former row 4 now stands.
        EXPECT_FALSE(g.locked(3, col::DH));
        EXPECT_EQ(g.value(3, col::Monto), "13");
        // The deleted line was a credit of 4: debits stay at 1 + 13 = 14 and credits fall from 14
        // to 10.
        EXPECT_EQ(db::Currency::parse(f.FdblDCContabilidadDebe.value()), db::Currency::parse("14"));
        EXPECT_EQ(db::Currency::parse(f.FdblDCContabilidadHaber.value()), db::Currency::parse("10"));
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// The lookups and the bank voucher: a concept chosen whose check fails puts the former text back; the
// dialog closed without changes writes nothing back, a saved one its cells; in view mode it opens with
// Action 4.
TEST_P(ContabilidadTransferencia, TheLookupsAndTheBankVoucher) {
    abrir(1, [&](IEMFRMTransfValores& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        nueva(f);
        filas(f, {{"", "", "", "", ""}}, false);
        // Captured by reference below, so changing it makes the same replaced dialog return
        // another concept the second time.
        std::int16_t grupo = 3;
        std::map<std::string, std::string> dado;
        // Answers in place of the concept lookup: it records the properties the grid passes and
        // returns group 3 with code 27, or group 9 with code 11. Both concepts exist, so the
        // second is refused for its group and not as unknown.
        prueba::AperturaSustituta ayuda("MFRMAyuConContables", [&](forms::Apertura& a) {
            for (const auto& [n, v] : a.propiedades) dado[n] = v.toText();
            a.resultado["selfila"] = Value(std::int32_t{1});
            a.resultado["CCT_GRUPOCONTABLE"] = Value(grupo);
            a.resultado["CCT_CODIGO"] = Value(grupo == 3 ? std::int32_t{27} : std::int32_t{11});
        });
        g.onButtonClicked(col::BotonConcepto, 1, 0);
        EXPECT_EQ(dado["Sucursal"], "1");
        EXPECT_EQ(dado["Grupo"], "-2");
        // Group 3 and code 27 are joined as "0327", the group on two digits. The accepted concept
        // sends the cursor on to the side.
        EXPECT_EQ(g.value(1, col::Concepto), "0327");
        EXPECT_EQ(g.activeCol(), col::DH);
        // Group 9 is not in the document's list for table 1, so the check made after the choice
        // refuses it.
        grupo = 9;
        avisa("Grupo Contable no Permitido");
        g.onButtonClicked(col::BotonConcepto, 1, 0);
        // The refused choice was "0911"; the cell has its former text again and the cursor is back
        // on the concept.
        EXPECT_EQ(g.value(1, col::Concepto), "0327");
        EXPECT_EQ(g.activeCol(), col::Concepto);

        filas(f, {{"", tipeada5(kBanco), "D", "80", ""}}, false);
        g.setValue(1, col::Bancaria, "B");
        // While false, the replaced dialog returns no results, as one closed without saving.
        bool guardar = false;
        prueba::AperturaSustituta dialogo("MFRMCompBancario", [&](forms::Apertura& a) {
            dado.clear();
            for (const auto& [n, v] : a.propiedades) dado[n] = v.toText();
            if (!guardar) return;
            // Returns the properties it was given as results, and then replaces the four that a
            // user would have filled in.
            for (const auto& [n, v] : a.propiedades) a.resultado[n] = v;
            a.resultado["codigocomp"] = Value("BADEP");
            a.resultado["clavecomp"] = Value("4471");
            a.resultado["fechamov"] = Value("20241202");
            a.resultado["FechaVen"] = Value("20241203");
        });
        // Row 1, opened with action 2 for entry. The account of the line and the transfer's date
        // must reach the dialog.
        f.SsprDCContabilidad_AbrirComprobanteBancario(1, 2);
        EXPECT_EQ(dado["Action"], "2");
        EXPECT_EQ(dado["CuentaContable"], cuenta5(kBanco));
        EXPECT_EQ(dado["FechaEmisionControl"], "20241202");
        // Runs over the voucher columns by number, which relies on their being consecutive from
        // the code to the due date.
        for (int c = col::BanCodComp; c <= col::BanFechaVen; ++c) EXPECT_EQ(g.value(1, c), "") << c;
        guardar = true;
        f.SsprDCContabilidad_AbrirComprobanteBancario(1, 2);
        EXPECT_EQ(g.value(1, col::BanCodComp), "BADEP");
        EXPECT_EQ(g.value(1, col::BanFechaVen), "20241203");
        // A value different from the 4471 the dialog returns, so that a write-back can be noticed.
        g.setValue(1, col::BanClaveComp, "1");
        // With `ingreso` false, Enter on a bank line's amount opens the voucher for viewing, hence
        // action 4.
        tecla(f, 1, col::Monto, ui::keys::Return, false);
        EXPECT_EQ(dado["Action"], "4");
        // `guardar` is still true and the dialog does return 4471, yet the cell keeps "1": in view
        // mode its results are ignored.
        EXPECT_EQ(g.value(1, col::BanClaveComp), "1");
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// An outgoing transfer's grid follows the document's CTD_CTB_TE_ flags, not their CTD_CTB_TS_ twins: a
// bank account typed on a transfer of code "ENVAL" is a bank line.
TEST_P(ContabilidadTransferencia, AnOutgoingTransferFollowsTheIncomingFlags) {
    // The twins are set against each other, so the outcome tells which one was read: TE accepts
    // the bank account and TS would refuse it.
    admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_CTB_TS_CUENTASBANC = 0, CTD_CTB_TE_CUENTASBANC = 1");
    abrir(1, [&](IEMFRMTransfValores& f) {
        // Here the form loads the accounting document itself from the typed code; nueva is not
        // used, so the flags just stored are the ones it reads.
        codigo(f, "CBENVAL", f.FmskFechaIngreso);
        // The test stops here without a document, because accounts are refused in that case
        // whatever the flags say.
        ASSERT_TRUE(data::TieneFila(&f.PR_Aux_DocContable));
        ui::Grid& g = f.SsprDCContabilidad;
        g.setValue(1, col::Cuenta, tipeada5(kBanco));
        tecla(f, 1, col::Cuenta, ui::keys::Return);
        // The mark and the cursor on the side show that the account was accepted. No validation
        // box was queued, since none is expected.
        EXPECT_EQ(g.value(1, col::Bancaria), "B");
        EXPECT_EQ(g.activeCol(), col::DH);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

}  // namespace
