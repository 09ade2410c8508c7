// A new payment order's D/C grids as the user types them: the ledger lines' cell checks against the
// accounting document (groups and accounts it lists, repetition, bank accounts and movements, the kinds
// of account that move only through their own documents, the amount, the lines of a request), the keys
// of both grids with appended and deleted rows, the lookups and the bank-voucher dialog of a bank line,
// and a deletion or a check that meets an error. On both engines.
#include "tests/support/Aperturas.h"
#include "tests/support/Filas.h"
#include "tests/support/FilasContables.h"
#include "tests/treasury/CuentasReservadas.h"
#include "tests/treasury/NotasDC.h"
#include "tests/treasury/payment_order/OrdenesPago.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace ordenespagotest;
namespace po = treasury::payment_order;
namespace sa = treasury::payment_order::subarea;
namespace col = documents::col;
using prueba::cuenta5;
using prueba::tipeada5;
using Fila = prueba::FilaContable;

// Column numbers of the notes' grid for the tests below. The ledger's columns come from `col` and
// from `po::coldccontab`, so the two sets must not be mixed: the same number can mean another cell
// in the other grid.
constexpr int kNotaMonto = po::coldcctacte::Monto, kNotaLado = po::coldcctacte::DH;
using namespace tesoreriatest;

// The helpers build on each other in a fixed order: `nueva` sets the document's settings, `filas`
// refills the ledger, hand-written cells come next, `avisa` or `confirma` queue the messages to
// come, and only then does `tecla`, `teclaNota` or `valida` call the form's handler. A closing
// check that `pendingAnswers()` is 0 shows that each queued message really appeared.
class DCTeclasOrdenPago : public OrdenesPago {
  protected:
    // Seeds the database before a form opens. The order of the inserts matters to the later steps:
    // the parameters are loaded last, when the reserved accounts, concepts, voucher codes and
    // notes' rows are already in place.
    void SetUp() override {
        OrdenesPago::SetUp();
        // GTEST_SKIP in the base SetUp only leaves that function, so without this return the
        // inserts below would still run in a test that was marked as skipped.
        if (IsSkipped()) return;
        // Puts in the accounts of the reserved kinds (bank, cash desk, current account, tax and so
        // on) that the account cases type and expect to be refused by name.
        CuentasReservadas(*admin);
        // Concepts 07-5 and 03-27 of branch 1; the document lists group 7 on "H" as a mandatory line and
        // group 3 free.
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES (1, 7, 5, 'GASTOS BANCARIOS'), (1, 3, 27, 'FLETES')");
        // Use 1 with side "H" makes group 7 mandatory on that side; use 0 with an empty side
        // leaves group 3 open to both. So concept "075" must stand on H, while "0327" is taken on
        // D and on H alike.
        for (const auto& [grupo, lado, uso] : {std::tuple{std::int16_t{7}, "H", std::int16_t{1}},
                                               std::tuple{std::int16_t{3}, "", std::int16_t{0}}})
            prueba::fila(*admin, "IECTBDOCCONTABLESGRU",
                         {{"CTG_SUCURSAL", std::int16_t{1}},
                          {"CTG_DOCCONTABLE", "ORDPA"},
                          {"CTG_TABLACONTABLE", std::int16_t{1}},
                          {"CTG_GRUPOCONCEPTOS", grupo},
                          {"CTG_COLUMNA", lado},
                          {"CTG_TIPOUSO", uso}});
        // Bank voucher codes of each side.
        admin->execute("INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('BA', 'Bancos')");
        // The cells hold type and code joined: "BA" with "DEP" is typed as "BADEP" and belongs to
        // D, "BAEXT" to H. The voucher cases rely on this pair having one code for each side.
        for (const auto& [codigo, lado] : {std::pair{"DEP", "D"}, std::pair{"EXT", "H"}})
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", "BA"}, {"TCC_CODIGO", codigo}, {"TCC_AFECTACION", lado}});
        // The notes' accounts and codes.
        tesoreriatest::FilasNotasDC(*admin, s());
        treasury::IECargarParametros(s());
    }
    // Queues one exclamation message, answered with OK, and must be called before the action that
    // raises it. The default title has no accent; some messages use "Mensaje de Validación"
    // instead, and those callers have to pass the title themselves.
    void avisa(const std::string& texto, const char* titulo = "Mensaje de Validacion") {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, titulo);
    }
    // Queues the deletion question for row `fila`. The question proper is in the window's title,
    // which differs between the ledger and the notes; the text carries the row number, so a
    // deletion aimed at another row would not match. `respuesta` picks between going on (OK) and
    // Cancel.
    void confirma(int fila, const char* titulo, ui::MsgResult respuesta = ui::MsgResult::OK) {
        host().expectMessage(ui::MsgIcon::Question,
                             "Está a punto de Eliminar la Fila Número " + std::to_string(fila), respuesta,
                             titulo);
    }
    // A new payment order of branch 1 on voucher code OP-PR and its accounting document "ORDPA" with
    // these settings (an UPDATE's SET list); `sinDocumento`: the code names no document row.
    void nueva(IEMFRMOrdenesPago& f, const std::string& flags = "", bool sinDocumento = false) {
        // One form serves a whole table of cases, so the settings of the former case are first put
        // back to NULL. A case then sees only what its own `flags` name, and empty `flags` test
        // how the form behaves when nothing is set. A new setting used by a case has to be added
        // to this list too.
        admin->execute(
            "UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_REPCUENTAS = NULL, CTD_CTB_TE_CUENTAS = NULL, "
            "CTD_CTB_TE_GRUPOS = NULL, CTD_CTB_TE_CUENTASBANC = NULL, CTD_CTB_TE_CONCILBANC = NULL, "
            "CTD_CTB_TE_AGREGARFILAS = NULL, CTD_CTB_TE_BORRARFILAS = NULL, CTD_CTB_TE_COLUMNA = NULL");
        // `flags` is pasted in as the SET list, for example "CTD_CTB_TE_REPCUENTAS = 1", and has
        // to follow the reset, which would wipe it out otherwise.
        if (!flags.empty()) admin->execute("UPDATE IECTBDOCCONTABLES SET " + flags);
        treasury::AbrirCodComprobante(s(), "OP", "PR", f.PR_Mae_CodComprobante);
        // Read after both updates, so that the row handed to the checks carries this case's
        // settings. Asking for branch 0 gives a result with no row, which is how the "no document"
        // cases are made.
        f.PR_Mae_DocContable =
            s().conexion->query(std::string("SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = ") +
                                (sinDocumento ? "0" : "1"));
        // Unit and entry date are set for the new order as if typed. The date is day first: the
        // bank-voucher test sees it again as "20241202".
        f.FintUenOrdenPago.setValue("1");
        f.FmskFechaIngreso.setText("02/12/2024");
        // -1 means no limit on the rows. TheLedgerKeys puts its own maximum in after this call.
        f.Tabla(sa::DCContabilidad).MaximoFilas = -1;
    }
    // The ledger rows from row 1 on a grid emptied of what a former case wrote, unlocked.
    static void filas(IEMFRMOrdenesPago& f, const std::vector<Fila>& rs, bool filaEntrada = true) {
        ui::Grid& g = f.SsprDCContabilidad;
        // Blanks all columns and not just those a `FilaContable` fills. Otherwise the bank cells
        // or the request's cells of a former case would stay behind and change the outcome of the
        // next one.
        for (int r = 1; r <= g.maxRows(); ++r)
            for (int c = 1; c <= g.maxCols(); ++c) g.setValue(r, c, "");
        // Earlier cases may have locked cells, such as the account of an appended row, so all
        // locks go before the new rows are written.
        g.setLock(ui::Block::all(), false);
        // With `filaEntrada` the grid gets one more, empty row below those given: two rows make a
        // grid of three. Without it the last row given is also the grid's last, which is what the
        // appending cases need.
        prueba::filasContables(g, rs, filaEntrada);
        // The general unlock above also opened these four columns, which the form fills and the
        // user does not type in. They are locked again so that the cursor finds the grid as it is
        // in use.
        for (int r = 1; r <= g.maxRows(); ++r)
            for (int c : {col::Referencia, col::AfPermitida, col::FilaObligatoria, col::Bancaria})
                g.setLock(ui::Block::cell(r, c), true);
        // No row is marked for deletion; the deletion tests set the mark themselves just before
        // the key.
        f.Tabla(sa::DCContabilidad).FilaMarcada = -1;
    }
    // Sends one key to the ledger's handler for the cell at `fila`, `columna`. The handler changes
    // `k` through a reference, and the returned value shows what is left of it: 0 when the key was
    // dealt with. `ingreso` false stands for view mode.
    static int tecla(IEMFRMOrdenesPago& f, int fila, int columna, int k, bool ingreso = true) {
        f.SsprDCContabilidad_ProcesarTecla(fila, columna, k, ingreso, f.PR_Mae_DocContable, 1, true);
        return k;
    }
    // The same for the notes' grid, whose handler takes neither the accounting document nor the
    // branch.
    static int teclaNota(IEMFRMOrdenesPago& f, int fila, int columna, int k, bool ingreso = true) {
        f.SsprDCCtaCte_ProcesarTecla(fila, columna, k, ingreso);
        return k;
    }
    // Runs the cell check alone, with no key and no cursor movement. True means the cell is
    // accepted; a refusal also shows a message, so callers expecting false must queue it first.
    static bool valida(IEMFRMOrdenesPago& f, int fila, int columna) {
        return f.SsprDCContabilidad_ValidarCelda(fila, columna, f.PR_Mae_DocContable, 1, true);
    }
    // A row of a request: UEN 1, carátula 90, number 101.
    static void dePop(ui::Grid& g, int fila) {
        g.setValue(fila, po::coldccontab::UenPop, "1");
        g.setValue(fila, po::coldccontab::CaratulaPop, "90");
        // Column 26 holds the request's number and has no name here. The message that refuses to
        // delete such a line quotes all three cells: unit 1, number 101, carátula 90.
        g.setValue(fila, 26, "101");
    }
    // Copies a whole row as text, column 1 at index 0, so that a row can be compared before and
    // after an operation, hidden columns included.
    static std::vector<std::string> fila(const ui::Grid& g, int r) {
        std::vector<std::string> v;
        for (int c = 1; c <= g.maxCols(); ++c) v.push_back(g.value(r, c));
        return v;
    }
};

// Each TEST_P of this fixture is instantiated here for the two engines; without it the tests below
// would have no parameter to run with.
ORV_ON_BOTH_ENGINES(DCTeclasOrdenPago);

// The ledger cell check, as one table over the document's settings.
TEST_P(DCTeclasOrdenPago, TheLedgerLineChecks) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        // A case is a document setting, the ledger rows, the cell to check and the message
        // expected. The last fields have defaults, but a case that needs a later one, like
        // `sinDocumento`, must fill those before it by position, and does so with `{}`.
        struct Caso {
            const char* nombre;
            const char* flags;
            std::vector<Fila> filas;
            int fila, columna;
            const char* mensaje;  // nullptr: accepted
            std::function<void()> antes = [] {};
            std::function<void()> despues = [] {};
            bool sinDocumento = false;
            const char* titulo = "Mensaje de Validacion";
        };
        // Turns row 1 into a bank line with the given voucher code and movement date; the due date
        // is fixed. The returned function keeps the two pointers, so they must be string literals,
        // and it has to run after `filas`, which blanks these cells.
        const auto banco = [&](const char* codigo, const char* fecha) {
            return [&g, codigo, fecha] {
                g.setValue(1, col::Bancaria, "B");
                g.setValue(1, col::BanCodComp, codigo);
                g.setValue(1, col::BanFechaMov, fecha);
                g.setValue(1, col::BanFechaVen, "20241202");
            };
        };
        // The rows are copied: an initializer list's values end with the call that made it.
        const auto pops = [&](std::initializer_list<int> lista) {
            return [&g, filasPop = std::vector<int>(lista)] {
                for (int r : filasPop) dePop(g, r);
            };
        };
        // Repetition shows how settings decide. With 0, "0327" on D and again on H is refused at
        // the concept; with 1 only the same side twice is refused, and NULL acts like 1; with 2
        // both pass. For bank lines on H, "BADEP" is refused and "BAEXT" accepted. In the request
        // cases the check on a request's line refuses a typed account line elsewhere, but not a
        // concept line.
        const Caso casos[] = {
            {"no document: a concept",
             "",
             {{"0327", "", "D", "1", ""}},
             1,
             col::Concepto,
             "Grupo Contable no Permitido",
             {},
             {},
             true},
            {"no document: an account",
             "",
             {{"", tipeada5(kLibre), "D", "1", ""}},
             1,
             col::Cuenta,
             "Cuenta Contable no Habilitada",
             {},
             {},
             true},
            {"no document: an automatic line",
             "",
             {{"0327", "", "D", "1", "A"}},
             1,
             col::Concepto,
             nullptr,
             {},
             {},
             true},
            {"a mandatory group on H",
             "",
             {{"075", "", "H", "1", ""}},
             1,
             col::Concepto,
             nullptr,
             {},
             [&] {
                 // The concept check also writes to the row: from the group's entry it takes the
                 // side "H" and the mandatory mark "O". Later steps read these cells: the side
                 // check refuses D against an allowed side of H, and deletion refuses a row marked
                 // "O".
                 EXPECT_EQ(g.value(1, col::AfPermitida), "H");
                 EXPECT_EQ(g.value(1, col::FilaObligatoria), "O");
             }},
            {"D where the group fixes H",
             "",
             {{"075", "", "D", "1", ""}},
             1,
             col::DH,
             "Afectacion no Habilitada",
             [&] { g.setValue(1, col::AfPermitida, "H"); }},
            {"no repetition: the concept twice",
             "CTD_CTB_TE_REPCUENTAS = 0",
             {{"0327", "", "D", "1", ""}, {"0327", "", "H", "1", ""}},
             2,
             col::Concepto,
             "Columna Duplicada"},
            {"repetition by side: other side",
             "CTD_CTB_TE_REPCUENTAS = 1",
             {{"0327", "", "D", "1", ""}, {"0327", "", "H", "1", ""}},
             2,
             col::DH,
             nullptr},
            {"repetition by side: same side",
             "CTD_CTB_TE_REPCUENTAS = 1",
             {{"0327", "", "D", "1", ""}, {"0327", "", "D", "1", ""}},
             2,
             col::DH,
             "Columna Duplicada"},
            {"no setting: by side",
             "",
             {{"0327", "", "D", "1", ""}, {"0327", "", "D", "1", ""}},
             2,
             col::DH,
             "Columna Duplicada"},
            {"free repetition",
             "CTD_CTB_TE_REPCUENTAS = 2",
             {{"0327", "", "D", "1", ""}, {"0327", "", "D", "1", ""}},
             2,
             col::DH,
             nullptr},
            {"free repetition: the concept",
             "CTD_CTB_TE_REPCUENTAS = 2",
             {{"0327", "", "D", "1", ""}, {"0327", "", "D", "1", ""}},
             2,
             col::Concepto,
             nullptr},
            {"a bank account where banks are taken",
             "CTD_CTB_TE_CUENTASBANC = 1",
             {{"", tipeada5(kBanco), "D", "1", ""}},
             1,
             col::Cuenta,
             nullptr,
             {},
             [&] { EXPECT_EQ(g.value(1, col::Bancaria), "B"); }},
            {"a bank account where they are not",
             "CTD_CTB_TE_CUENTASBANC = 0",
             {{"", tipeada5(kBanco), "D", "1", ""}},
             1,
             col::Cuenta,
             "Cuenta Contable Bancaria"},
            {"reconciled bank line without its date",
             "CTD_CTB_TE_CONCILBANC = 1",
             {{"", tipeada5(kBanco), "D", "1", ""}},
             1,
             col::BanFechaMov,
             "El Movimiento Bancario Ingresado no es Válido",
             banco("BADEP", "")},
            {"a bank voucher of the other side",
             "CTD_CTB_TE_CONCILBANC = 1",
             {{"", tipeada5(kBanco), "H", "1", ""}},
             1,
             col::BanCodComp,
             "El Movimiento Bancario Ingresado no es Válido",
             banco("BADEP", "20241202")},
            {"a bank voucher of its side",
             "CTD_CTB_TE_CONCILBANC = 1",
             {{"", tipeada5(kBanco), "H", "1", ""}},
             1,
             col::BanCodComp,
             nullptr,
             banco("BAEXT", "20241202")},
            {"no reconciliation",
             "CTD_CTB_TE_CONCILBANC = 0",
             {{"", tipeada5(kBanco), "D", "1", ""}},
             1,
             col::BanFechaMov,
             nullptr,
             banco("", "")},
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
            {"a plain account", "", {{"", tipeada5(kLibre), "D", "1", ""}}, 1, col::Cuenta, nullptr},
            {"a zero amount",
             "",
             {{"0327", "", "D", "0", ""}},
             1,
             col::Monto,
             "\r\nEl dato MONTO PESOS es obligatorio."},
            {"no amount",
             "",
             {{"0327", "", "D", "", ""}},
             1,
             col::Monto,
             "\r\nEl dato MONTO PESOS es obligatorio."},
            {"a negative amount", "", {{"0327", "", "D", "-3", ""}}, 1, col::Monto, nullptr},
            {"a typed line after a request's",
             "",
             {{"", tipeada5(kLibre), "D", "5", ""}, {"", tipeada5(kOtra), "H", "5", ""}},
             1,
             col::Monto,
             "No se permiten imputaciones de Contabilidad manuales y por Pop simultaneamente",
             pops({1}),
             {},
             false,
             "Mensaje de Validación"},
            {"a typed line before a request's",
             "",
             {{"", tipeada5(kLibre), "D", "5", ""}, {"", tipeada5(kOtra), "H", "5", ""}},
             2,
             col::Monto,
             nullptr,
             pops({2})},
            {"a concept line after a request's",
             "",
             {{"", tipeada5(kLibre), "D", "5", ""}, {"0327", "", "H", "5", ""}},
             2,
             col::Monto,
             nullptr,
             pops({1})},
        };
        for (const Caso& c : casos) {
            nueva(f, c.flags, c.sinDocumento);
            filas(f, c.filas);
            // `antes` comes after `filas`, which would blank the cells it writes. The test for an
            // empty function is needed: a case that gives `{}` replaces the default with an empty
            // `std::function`, and calling that throws `std::bad_function_call`.
            if (c.antes) c.antes();
            // Queued before the check, because the message is answered while the check runs.
            if (c.mensaje) avisa(c.mensaje, c.titulo);
            // One expression covers both kinds of case: a null `mensaje` demands acceptance, any
            // text demands refusal.
            EXPECT_EQ(valida(f, c.fila, c.columna), c.mensaje == nullptr) << c.nombre;
            if (c.despues) c.despues();
            // Checked inside the loop so that a message that never appeared is reported with its
            // own case and not mixed up with the next.
            EXPECT_EQ(host().pendingAnswers(), 0u) << c.nombre;
        }
        f.clickControl(f.SCMDSalir);
    });
}

// A check that meets an unexpected error (the cash desks' accounts unreadable) says so and refuses.
TEST_P(DCTeclasOrdenPago, AnUnexpectedErrorInALedgerCheckRefusesTheCell) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nueva(f);
        filas(f, {{"", tipeada5(kLibre), "D", "1", ""}});
        // Dropped only after the order and its rows are ready, so that the check is the first step
        // to miss the table. The account is the one TheLedgerLineChecks accepts as plain, so the
        // refusal can only come from the error.
        admin->execute("DROP TABLE IECAJASCTAS");
        // Only the start of the text is given, since what follows depends on the engine's own
        // error.
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        EXPECT_FALSE(valida(f, 1, col::Cuenta));
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// The ledger keys, as one table: appending at the end of a valid last row (by Enter and by Right,
// none where the document appends nothing, the account locked where it takes no free accounts, the
// maximum of rows), where Enter and Right go after a concept or an account.
TEST_P(DCTeclasOrdenPago, TheLedgerKeys) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        // `filas_` is the number of rows expected after the key, and `filaActiva` with
        // `columnaActiva` the cell where the cursor must end. `maximo` is the table's row limit,
        // -1 for none.
        struct Caso {
            const char* nombre;
            const char* flags;
            std::vector<Fila> filas;
            int fila, columna, tecla;
            int filas_, filaActiva, columnaActiva;
            const char* mensaje = nullptr;
            int maximo = -1;
            std::function<void()> despues = [] {};
        };
        // The first case has one complete row, 0327 on D for 40; Enter on its amount makes a
        // second row and goes to its concept. With a maximum of 1 the same key shows the message
        // and stays. On concept "075", whose side is fixed, Enter skips the side and lands on the
        // amount, while Right stops at the side. A blank concept leads Enter to the account, a
        // blank account to the side.
        const Caso casos[] = {
            {"Enter at the end",
             "",
             {{"0327", "", "D", "40", ""}},
             1,
             col::Monto,
             ui::keys::Return,
             2,
             2,
             col::Concepto},
            {"Right at the end",
             "",
             {{"0327", "", "D", "40", ""}},
             1,
             col::Monto,
             ui::keys::Right,
             2,
             2,
             col::Concepto},
            {"no rows appended",
             "CTD_CTB_TE_AGREGARFILAS = 0",
             {{"0327", "", "D", "40", ""}},
             1,
             col::Monto,
             ui::keys::Return,
             1,
             1,
             col::Monto},
            {"no free accounts",
             "CTD_CTB_TE_CUENTAS = 0",
             {{"0327", "", "D", "40", ""}},
             1,
             col::Monto,
             ui::keys::Return,
             2,
             2,
             col::Concepto,
             nullptr,
             -1,
             [&] {
                 // Where the document takes no free accounts, the appended row has its account and
                 // the lookup button locked, and the concept stays open as the way to fill the
                 // line.
                 EXPECT_TRUE(g.locked(2, col::Cuenta));
                 EXPECT_TRUE(g.locked(2, col::BotonCuenta));
                 EXPECT_FALSE(g.locked(2, col::Concepto));
             }},
            {"the maximum reached",
             "",
             {{"0327", "", "D", "40", ""}},
             1,
             col::Monto,
             ui::keys::Return,
             1,
             1,
             col::Monto,
             "\r\nLa Tabla de D/C Contables tiene un máximo de 1 filas.",
             1},
            {"Enter on a concept with a fixed side",
             "",
             {{"075", "", "H", "", ""}},
             1,
             col::Concepto,
             ui::keys::Return,
             1,
             1,
             col::Monto},
            {"Right on it", "", {{"075", "", "H", "", ""}}, 1, col::Concepto, ui::keys::Right, 1, 1, col::DH},
            {"Enter on a blank concept",
             "",
             {{"", "", "", "", ""}, {"0327", "", "D", "1", ""}},
             1,
             col::Concepto,
             ui::keys::Return,
             3,
             1,
             col::Cuenta},
            {"Enter on a blank account",
             "",
             {{"0327", "", "", "", ""}},
             1,
             col::Cuenta,
             ui::keys::Return,
             1,
             1,
             col::DH},
        };
        for (const Caso& c : casos) {
            nueva(f, c.flags);
            // An entry row is added only when the row under test is not the last one given. For a
            // single row, 1 < 1 is false and the row stays last, as appending requires; the
            // blank-concept case has 1 < 2 and so expects 3 rows.
            filas(f, c.filas, c.fila < static_cast<int>(c.filas.size()));
            // Has to follow `nueva`, which sets the limit back to -1.
            f.Tabla(sa::DCContabilidad).MaximoFilas = c.maximo;
            if (c.mensaje) avisa(c.mensaje);
            // 0 is expected in all cases, even where the cursor stays or the maximum is reported:
            // the form has dealt with the key, and the grid must not act on it a second time.
            EXPECT_EQ(tecla(f, c.fila, c.columna, c.tecla), 0) << c.nombre;
            EXPECT_EQ(g.maxRows(), c.filas_) << c.nombre;
            EXPECT_EQ(g.activeRow(), c.filaActiva) << c.nombre;
            EXPECT_EQ(g.activeCol(), c.columnaActiva) << c.nombre;
            if (c.despues) c.despues();
            EXPECT_EQ(host().pendingAnswers(), 0u) << c.nombre;
        }
        f.clickControl(f.SCMDSalir);
    });
}

// Deleting ledger lines: a mandatory line and a request's line stay (each with its message, the mark
// cleared); a middle row goes, the rows below move up with their locks and the totals follow.
TEST_P(DCTeclasOrdenPago, DeletingLedgerLines) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nueva(f);
        ui::Grid& g = f.SsprDCContabilidad;
        forms::DefinicionTabla& t = f.Tabla(sa::DCContabilidad);
        filas(f,
              {{"075", "", "H", "10", ""},
               {"", tipeada5(kLibre), "H", "4", ""},
               {"", tipeada5(kOtra), "D", "1", ""},
               {"", tipeada5(kLibre), "D", "2", ""}},
              false);
        // The mark is written by hand because `filas` only fills cells; the concept check that
        // would set it does not run here.
        g.setValue(1, col::FilaObligatoria, "O");
        // Row 4 becomes a request's line, both to be refused for deletion and to show later that
        // these cells move up with their row.
        dePop(g, 4);
        // A lock on row 3 alone, so that after row 2 goes it can be looked for on the new row 2
        // and be missing on row 3.
        forms::BloquearCeldas(f, g, 3, col::DH, 3, col::DH);
        // The row to delete is the marked one and not the one under the cursor: the key is always
        // sent from row 1. The mark must be cleared whatever the outcome, refusal and Cancel
        // included, or the next Delete would act on a stale row.
        const auto borrar = [&](int fila) {
            t.FilaMarcada = fila;
            tecla(f, 1, col::Monto, ui::keys::Delete);
            EXPECT_EQ(t.FilaMarcada <= 0, true) << fila;
        };
        avisa("La Fila no puede ser Borrada");
        borrar(1);
        // The text lists the three cells written by `dePop`, and the title is the accented one.
        avisa("Aplicación de Pop\r\n\r\nUen Pop=1\r\nNúmero POP=101\r\nCaratula POP=90",
              "Mensaje de Validación");
        borrar(4);
        EXPECT_EQ(g.maxRows(), 4);
        confirma(2, "Desea realmente Eliminar el Movimiento Contable ?");
        borrar(2);
        // Stops the test here if the row count is wrong, since the lines below address rows by
        // their new positions.
        ASSERT_EQ(g.maxRows(), 3);
        EXPECT_EQ(g.value(2, col::Cuenta), tipeada5(kOtra));
        EXPECT_TRUE(g.locked(2, col::DH));
        EXPECT_FALSE(g.locked(3, col::DH));
        EXPECT_EQ(g.value(3, po::coldccontab::CaratulaPop), "90");
        // Before the deletion the sides add up to 3 on D and 14 on H. The deleted row held 4 on H,
        // which leaves 1 + 2 = 3 and 10. Both texts are parsed as amounts, so the way the control
        // formats them does not matter.
        EXPECT_EQ(db::Currency::parse(f.FdblDCContabilidadDebe.value()), db::Currency::parse("3"));
        EXPECT_EQ(db::Currency::parse(f.FdblDCContabilidadHaber.value()), db::Currency::parse("10"));
        // Cancel only clears the mark.
        confirma(2, "Desea realmente Eliminar el Movimiento Contable ?", ui::MsgResult::Cancel);
        borrar(2);
        EXPECT_EQ(g.maxRows(), 3);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// A deletion that fails half-way (the totals raise) leaves each grid as it was before the key.
TEST_P(DCTeclasOrdenPago, AnInterruptedDeletionLeavesTheGridAsItWas) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nueva(f);
        // Both grids go through the same steps; where they differ, in columns, question and key
        // handler, the code picks by `area`.
        for (int area : {sa::DCContabilidad, sa::DCCtaCte}) {
            ui::Grid& g = f.Grilla(area).Grilla();
            // Taken by reference, so that the hooks replaced below are the ones the form itself
            // calls.
            documents::GrillaDocumento::Ganchos& k = f.Grilla(area).ganchos();
            g.setMaxRows(3);
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= g.maxCols(); ++c) g.setValue(r, c, "");
            for (int r = 1; r <= 2; ++r) {
                // Two filled rows above an empty third: "011" for 10 and "012" for 20. With
                // different contents, a row left in the wrong place shows up in the comparison.
                g.setValue(r, area == sa::DCCtaCte ? 2 : col::Cuenta, "01" + std::to_string(r));
                g.setValue(r, area == sa::DCCtaCte ? kNotaMonto : col::Monto, std::to_string(r * 10));
            }
            // A single locked cell on row 2, which a deletion of row 1 would carry up; it must be
            // found on row 2 again afterwards.
            forms::BloquearCeldas(f, g, 2, 1, 2, 1);
            std::vector<std::vector<std::string>> antes;
            for (int r = 1; r <= 3; ++r) antes.push_back(fila(g, r));
            // The real hooks are kept so that they can be put back before the next grid and before
            // the form is closed.
            const auto totales = k.totales;
            const auto borrada = k.filaBorrada;
            // Both hooks throw the same text, so the expected message is the same whichever of
            // them the deletion reaches first. The question is answered with OK, so the failure
            // comes after the user has agreed.
            k.totales = [] { throw std::runtime_error("sin totales"); };
            k.filaBorrada = [](const std::string&) { throw std::runtime_error("sin totales"); };
            f.Tabla(area).FilaMarcada = 1;
            confirma(1, area == sa::DCCtaCte ? "Desea realmente Eliminar el Débito/Crédito ?"
                                             : "Desea realmente Eliminar el Movimiento Contable ?");
            host().expectMessage("sin totales", ui::MsgResult::OK, "Mensaje de Error");
            if (area == sa::DCCtaCte)
                teclaNota(f, 1, 2, ui::keys::Delete);
            else
                tecla(f, 1, 2, ui::keys::Delete);
            // The count is asserted first: had the row stayed deleted, reading row 3 below would
            // make no sense.
            ASSERT_EQ(g.maxRows(), 3) << area;
            for (int r = 1; r <= 3; ++r)
                EXPECT_EQ(fila(g, r), antes[static_cast<std::size_t>(r - 1)]) << area;
            EXPECT_TRUE(g.locked(2, 1)) << area;
            // Redrawing must be on again after the error too, otherwise the user would be left
            // with a grid that no longer repaints.
            EXPECT_TRUE(g.reDraw()) << area;
            k.totales = totales;
            k.filaBorrada = borrada;
            EXPECT_EQ(host().pendingAnswers(), 0u) << area;
        }
        f.clickControl(f.SCMDSalir);
    });
}

// The notes' keys, as one table: Enter on the amount of the empty entry row refuses it; a complete last
// row gets one more row at the account; deleting row 2 of four moves 3 and 4 up, keeps the entry row
// last and recomputes the totals; Cancel only clears the mark; in view mode the keys move unchecked
// and Delete does nothing.
TEST_P(DCTeclasOrdenPago, TheNoteKeys) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nueva(f);
        ui::Grid& g = f.SsprDCCtaCte;
        forms::DefinicionTabla& t = f.Tabla(sa::DCCtaCte);
        // Fills a note with the same account and code each time; only side and amount vary, as the
        // totals need no more.
        const auto nota = [&](int r, const char* monto, const char* lado) {
            g.setValue(r, 2, "011");
            g.setValue(r, 6, "DRNDI");
            g.setValue(r, kNotaLado, lado);
            g.setValue(r, kNotaMonto, monto);
        };
        g.setMaxRows(1);
        g.setValue(1, kNotaMonto, "");
        avisa("\r\nEl dato " + std::string("MONTO PESOS") + " es obligatorio.");
        teclaNota(f, 1, kNotaMonto, ui::keys::Return);
        EXPECT_EQ(g.maxRows(), 1);

        // The refused row is now completed and the same key tried again: this time a second row
        // appears, with the cursor on its account in column 2.
        nota(1, "100", "D");
        teclaNota(f, 1, kNotaMonto, ui::keys::Return);
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.activeRow(), 2);
        EXPECT_EQ(g.activeCol(), 2);
        // Rows 2 to 4 are filled next and row 5 is left empty, so that it serves as the entry row.
        g.setMaxRows(5);
        nota(2, "30", "H");
        nota(3, "7", "D");
        nota(4, "5", "D");
        confirma(2, "Desea realmente Eliminar el Débito/Crédito ?");
        t.FilaMarcada = 2;
        teclaNota(f, 1, 2, ui::keys::Delete);
        // Five rows become four: 100, 7, 5 and the empty entry row, which must still be the last.
        ASSERT_EQ(g.maxRows(), 4);
        EXPECT_EQ(g.value(2, kNotaMonto), "7");
        EXPECT_EQ(g.value(3, kNotaMonto), "5");
        EXPECT_EQ(g.value(4, 2), "");
        // The notes left are all on side D: 100 + 7 + 5 = 112. The test expects them under Haber
        // with Debe at 0, so this grid's totals stand opposite to the side typed in the line. The
        // deleted 30 on H no longer counts.
        EXPECT_EQ(db::Currency::parse(f.FdblDCCtaCteHaber.value()), db::Currency::parse("112"));
        EXPECT_EQ(db::Currency::parse(f.FdblDCCtaCteDebe.value()), db::Currency::parse("0"));

        confirma(2, "Desea realmente Eliminar el Débito/Crédito ?", ui::MsgResult::Cancel);
        t.FilaMarcada = 2;
        teclaNota(f, 1, 2, ui::keys::Delete);
        EXPECT_EQ(g.maxRows(), 4);
        EXPECT_LE(t.FilaMarcada, 0);

        // View mode: moves only, no check, no deletion.
        g.setValue(1, 2, "");
        teclaNota(f, 1, 2, ui::keys::Return, false);
        EXPECT_EQ(g.activeRow(), 1);
        EXPECT_GT(g.activeCol(), 2);
        // A row is marked, and still neither the question nor the deletion may follow while
        // `ingreso` is false.
        t.FilaMarcada = 2;
        teclaNota(f, 1, 2, ui::keys::Delete, false);
        EXPECT_EQ(g.maxRows(), 4);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// The lookups: concept 27 of group 3 is written "0327" and the cursor goes on to the side; a choice the
// check refuses gives the former text back and keeps the cursor on the cell.
TEST_P(DCTeclasOrdenPago, TheLedgerLookups) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nueva(f);
        ui::Grid& g = f.SsprDCContabilidad;
        filas(f, {{"", "", "", "", ""}}, false);
        // The substitute below reads this variable each time it runs, so changing it is enough to
        // make the second lookup return another concept.
        std::int32_t codigo = 27;
        std::map<std::string, std::string> dado;
        // Takes the place of the lookup window while it is in scope: it notes the properties the
        // form passes in and answers as if row 1 had been chosen.
        prueba::AperturaSustituta ayuda("MFRMAyuConContables", [&](forms::Apertura& a) {
            for (const auto& [n, v] : a.propiedades) dado[n] = v.toText();
            a.resultado["selfila"] = Value(std::int32_t{1});
            a.resultado["CCT_GRUPOCONTABLE"] = Value(std::int16_t{3});
            a.resultado["CCT_CODIGO"] = Value(codigo);
        });
        // The arguments are column first and row second, the other way round from `value` and
        // `setValue`.
        g.onButtonClicked(col::BotonConcepto, 1, 0);
        EXPECT_EQ(dado["Sucursal"], "1");
        // The group is padded to two digits and the code follows as it is: 3 and 27 give "0327",
        // just as 7 and 5 give "075".
        EXPECT_EQ(g.value(1, col::Concepto), "0327");
        EXPECT_EQ(g.value(1, col::Referencia), "FLETES");
        EXPECT_EQ(g.activeCol(), col::DH);

        // Group 3 has no concept 99 in the seeded rows, so the choice itself goes through and only
        // the check afterwards refuses it.
        codigo = 99;
        avisa("Concepto Contable Inexistente");
        g.onButtonClicked(col::BotonConcepto, 1, 0);
        EXPECT_EQ(g.value(1, col::Concepto), "0327");
        EXPECT_EQ(g.activeRow(), 1);
        EXPECT_EQ(g.activeCol(), col::Concepto);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// A bank line's voucher: blank currency cells send the peso currency, 0, 1 and 0; a saved dialog with a
// new key rewrites the bank cells, one closed without saving changes nothing; in view mode it opens
// with Action 4 and nothing is written back.
TEST_P(DCTeclasOrdenPago, ABankLineOpensItsVoucher) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nueva(f, "CTD_CTB_TE_CONCILBANC = 1");
        ui::Grid& g = f.SsprDCContabilidad;
        filas(f, {{"", tipeada5(kBanco), "D", "", ""}}, false);
        // Marked by hand as a bank line, since the account check that would write the "B" is not
        // run here.
        g.setValue(1, col::Bancaria, "B");
        std::map<std::string, std::string> dado;
        bool guardar = false;
        prueba::AperturaSustituta dialogo("MFRMCompBancario", [&](forms::Apertura& a) {
            // Emptied at each opening, so that the expectations speak of the last call only and
            // cannot pass on values from an earlier one.
            dado.clear();
            for (const auto& [n, v] : a.propiedades) dado[n] = v.toText();
            // Returning with an empty result stands for a dialog closed without saving.
            if (!guardar) return;
            // A saved dialog hands back what it was given plus the user's changes, so the
            // properties are copied first and then overwritten. The currency is not overwritten:
            // the "1" later found in the grid is the one the form sent.
            for (const auto& [n, v] : a.propiedades) a.resultado[n] = v;
            a.resultado["codigocomp"] = Value("BADEP");
            a.resultado["clavecomp"] = Value("4471");
            a.resultado["divcomp"] = Value("1");
            a.resultado["detallecomp"] = Value("Depósito 4471");
            a.resultado["fechamov"] = Value("20241202");
            a.resultado["FechaVen"] = Value("20241203");
            a.resultado["cambio"] = Value(*db::Currency::parse("1"));
            a.resultado["TOTALMONEDA"] = Value(*db::Currency::parse("80"));
        });
        // The second argument is the action passed on to the dialog: 2 here, while typing, against
        // 4 in view mode.
        f.SsprDCContabilidad_AbrirComprobanteBancario(1, 2, f.PR_Mae_DocContable, 1);
        EXPECT_EQ(dado["Action"], "2");
        EXPECT_EQ(dado["codigomonedabancaria"], "1");
        EXPECT_EQ(db::Currency::parse(dado["TOTALMONEDA"]), db::Currency::parse("0"));
        EXPECT_EQ(db::Currency::parse(dado["cambio"]), db::Currency::parse("1"));
        EXPECT_EQ(db::Currency::parse(dado["Total"]), db::Currency::parse("0"));
        EXPECT_EQ(dado["FechaEmisionControl"], "20241202");
        // The currency, amount and rate sent to the dialog were only defaults for blank cells.
        // Without a save they must not remain in the grid, so the cells are still empty.
        for (int c : {col::BanCodComp, col::BanClaveComp, col::BanDivComp, col::BanDetalleComp,
                      col::BanFechaMov, col::BanFechaVen, col::CodigoMoneda, col::MontoUss, col::Cambio})
            EXPECT_EQ(g.value(1, c), "") << c;

        guardar = true;
        g.setValue(1, col::Monto, "80");
        f.SsprDCContabilidad_AbrirComprobanteBancario(1, 2, f.PR_Mae_DocContable, 1);
        const std::pair<int, const char*> escritas[] = {
            {col::BanCodComp, "BADEP"},     {col::BanClaveComp, "4471"},
            {col::BanDivComp, "1"},         {col::BanDetalleComp, "Depósito 4471"},
            {col::BanFechaMov, "20241202"}, {col::BanFechaVen, "20241203"},
            {col::CodigoMoneda, "1"}};
        for (const auto& [c, v] : escritas) EXPECT_EQ(g.value(1, c), v) << c;
        EXPECT_EQ(db::Currency::parse(g.value(1, col::MontoUss)), db::Currency::parse("80"));
        EXPECT_EQ(db::Currency::parse(g.value(1, col::Cambio)), db::Currency::parse("1"));

        // View mode: Enter on the last cell shows it; nothing comes back.
        g.setValue(1, col::BanClaveComp, "1");
        tecla(f, 1, col::Monto, ui::keys::Return, false);
        EXPECT_EQ(dado["Action"], "4");
        EXPECT_EQ(g.value(1, col::BanClaveComp), "1");
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

}  // namespace
