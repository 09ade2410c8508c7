// Each filter bound of the issue-date listings' procedures (the movements issued in a period and the
// balances by issue date) traced to the accounts at it, on both engines (LimitesLectura.h), each called
// as the listing forms call it. Each account of UEN 8, classifier 9 and seller 14-33 has a debit issued
// 15/03/2024 unless its name says otherwise.
#include "tests/accounts/listings/LimitesListados.h"

namespace {

using namespace limitestest;

// Writes accounts whose names say what sets them apart, then calls two issue-date listings with a
// base filter and again with one setting moved, stating which rows must enter and which must
// leave. Rows reach the database through the inherited account writer, and sellers are assigned
// afterwards in bulk by account name. The listing's answer comes back as text, each row being an
// account name followed by a tag for every amount column that is not 0. Names in the fixtures, in
// the seller updates and in the expected lists therefore have to agree letter for letter.
class LimitesListadosEmision : public LimitesListados {
  protected:
    // Adds one more layer of defaults: `fila` sets the general ones, `cuentaPropia` puts the row
    // on its own account of UEN 8 in grouping 5, this sets the issue date, and the caller's
    // `cambio` has the last word. The due date stays at the 15/03/2024 that `fila` gives.
    // Capturing by reference works because `fila` runs the function before it returns.
    void emitida(const std::string& nombre, const std::function<void(Movimiento&)>& cambio = {},
                 const std::string& despues = "", std::int32_t clasificador = 9) {
        cuentaPropia(
            nombre,
            [&](Movimiento& m) {
                // Set ahead of `cambio`, so a row made for day 9 overwrites the 15th; the other
                // way round each row would end up issued on the 15th.
                m.fechaCbte = dia(15, 3, 2024);
                // An empty std::function throws when called, and several rows pass none.
                if (cambio) cambio(m);
            },
            despues, clasificador);
    }
    // Every account's seller 14-33 but those named.
    void vendedores() {
        // Has no WHERE, so it reaches each account written so far and none written later: call it
        // after the last `emitida`. The two exceptions below must follow it, or it would overwrite
        // them.
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_UENVENDEDOR = 14, MAE_CODIGOVENDEDOR = 33");
        // Only the code changes here; the seller's UEN stays 14, so this account differs from the
        // base filter in the code alone.
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_CODIGOVENDEDOR = 34 WHERE MAE_RAZONSOCIAL = 'seller 14-34'");
        // The adjacent literals join into one name, 'no seller', which must match the fixture's
        // name exactly. A pair of zeros is what the unassigned move of the filter asks for.
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_UENVENDEDOR = 0, MAE_CODIGOVENDEDOR = 0 WHERE MAE_RAZONSOCIAL = "
            "'no "
            "seller'");
    }
    // The rows of a listing of accounts: each account's name and which of its columns are not 0.
    std::vector<std::string> cuentas(const std::string& listado, const std::vector<Value>& argumentos,
                                     const std::vector<std::pair<std::string, std::string>>& columnas) {
        // One text per row in the order the listing gives them, so an account that comes back on
        // two rows appears twice.
        std::vector<std::string> filas;
        db::RecordSet rs = db::Catalogue::global().call(*admin, listado, argumentos).firstResult();
        for (; !rs.eof(); rs.moveNext()) {
            std::string n = rs["MAE_RAZONSOCIAL"].toText() + ":";
            // Tags follow the order of `columnas`, so an account with both a debit and a credit
            // would read "name: D H". Amounts below half a cent in either direction count as 0,
            // which keeps a rounding remainder from adding a tag, while a negative balance still
            // earns one.
            for (const auto& [c, etiqueta] : columnas)
                if (std::fabs(rs[c].toDoubleOr(0)) >= 0.005) n += " " + etiqueta;
            // A row whose columns are all 0 is kept as its name and a bare colon, so an account
            // that should not be listed still shows up in the comparison.
            filas.push_back(n);
        }
        return filas;
    }
};
ORV_ON_BOTH_ENGINES(LimitesListadosEmision);

// The balances by issue date from 10/03 to 20/03/2024: what came before ("A"), the period's debits
// ("D") and credits ("H"); local amounts, every UEN kind (own below 51), classifier 9, seller 14-33.
TEST_P(LimitesListadosEmision, EachBoundOfTheBalancesByIssueMovesTheAccountsAtIt) {
    // The defaults are the base call and each move alters them through a function. Dates are
    // integers in yyyymmdd form here, whereas the movements' test below passes them as strings.
    struct Filtro {
        std::int32_t desde = 20240310, hasta = 20240320, moneda = 0, tipoUen = 0, clasificador = 9,
                     uenResponsable = 14, responsable = 33;
    };
    // Days 10 and 20 lie on the bounds, 9 and 21 just beyond them. The zero is padded by hand so
    // that day 9 gives "issued 09/03", as the expected rows spell it.
    for (int d : {9, 10, 20, 21})
        emitida("issued " + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/03",
                [d](Movimiento& m) { m.fechaCbte = dia(d, 3, 2024); });
    // The one row on the credit side, so it alone proves that the credit column is read apart from
    // the debit one.
    emitida("credit", [](Movimiento& m) { m.afectacion = "H"; });
    // The two sides of the border between own UENs (50) and direct sale (51). Each still has an
    // account code of its own from `cuentaPropia`.
    for (std::int16_t u : {50, 51}) emitida("UEN " + std::to_string(u), [u](Movimiento& m) { m.uen = u; });
    emitida("classifier 8", {}, "", 8);
    // Nothing but the name distinguishes this account and the next one until `vendedores` finds
    // them by it.
    emitida("seller 14-34");
    emitida("no seller");
    // In currency 1 both amounts are 1500.25; the other rows hold 1500.25 in local money and
    // 1200.75 in dollars. Asking for dollars must therefore drop this row alone.
    emitida("pesos", [](Movimiento& m) {
        m.moneda = 1;
        m.importeMoneda = m.importe;
    });
    // Has to come after the accounts above, since it updates rows that already exist.
    vendedores();

    // The account issued on 09/03 is listed although it precedes the period, because its debit
    // forms the earlier balance. The one issued on 21/03 is absent, as are classifier 8 and the
    // two accounts with another seller or none.
    const std::vector<std::string> dentro = {"issued 09/03: A", "issued 10/03: D", "issued 20/03: D",
                                             "credit: H",       "UEN 50: D",       "UEN 51: D",
                                             "pesos: D"};
    // In each move the first list holds the rows that enter and the second those that leave. A row
    // that only changes its tag is in both: with the first day at 11/03, the debit of 10/03 turns
    // into earlier balance, so "issued 10/03: D" leaves and "issued 10/03: A" enters.
    prueba::VerificarLimites<Filtro>(
        Filtro{}, dentro,
        {
            {"the first day",
             Clase::Fecha,
             "2024-03-10",
             "a day later",
             [](Filtro& f) { f.desde = 20240311; },
             {"issued 10/03: A"},
             {"issued 10/03: D"}},
            {"the first day",
             Clase::Fecha,
             "2024-03-10",
             "a day earlier",
             [](Filtro& f) { f.desde = 20240309; },
             {"issued 09/03: D"},
             {"issued 09/03: A"}},
            {"the last day",
             Clase::Fecha,
             "2024-03-20",
             "a day earlier",
             [](Filtro& f) { f.hasta = 20240319; },
             {},
             {"issued 20/03: D"}},
            {"the last day",
             Clase::Fecha,
             "2024-03-20",
             "a day later",
             [](Filtro& f) { f.hasta = 20240321; },
             {"issued 21/03: D"},
             {}},
            {"the currency",
             Clase::Opcion,
             "local",
             "dollars",
             [](Filtro& f) { f.moneda = 2; },
             {},
             {"pesos: D"}},
            {"the UEN kind",
             Clase::Opcion,
             "every UEN",
             "own (below 51)",
             [](Filtro& f) { f.tipoUen = 1; },
             {},
             {"UEN 51: D"}},
            {"the UEN kind",
             Clase::Opcion,
             "every UEN",
             "direct sale (51 on)",
             [](Filtro& f) { f.tipoUen = -1; },
             {},
             sinFilas(dentro, {"UEN 51: D"})},
            {"the classifier",
             Clase::Codigo,
             "9",
             "classifier 8",
             [](Filtro& f) { f.clasificador = 8; },
             {"classifier 8: D"},
             dentro},
            {"the classifier",
             Clase::Codigo,
             "9",
             "every classifier",
             [](Filtro& f) { f.clasificador = 0; },
             {"classifier 8: D"},
             {}},
            {"the seller's code",
             Clase::Codigo,
             "33",
             "seller 14-34",
             [](Filtro& f) { f.responsable = 34; },
             {"seller 14-34: D"},
             dentro},
            {"the seller",
             Clase::Opcion,
             "14-33",
             "unassigned",
             [](Filtro& f) {
                 // The seller is a pair, so both halves move together; 0 and 0 match what
                 // `vendedores` stored for "no seller".
                 f.uenResponsable = 0;
                 f.responsable = 0;
             },
             {"no seller: D"},
             dentro},
            {"the seller",
             Clase::Opcion,
             "14-33",
             "any",
             [](Filtro& f) {
                 // This pair lifts the seller filter: the two accounts it kept out enter and
                 // nothing leaves.
                 f.uenResponsable = -99;
                 f.responsable = -9999;
             },
             {"seller 14-34: D", "no seller: D"},
             {}},
        },
        [&](const Filtro& f) {
            // Arguments go by position and all seven are integers, so two swapped ones would still
            // compile; keep the order when adding a filter.
            return cuentas("List_SaldosPorEmision",
                           {Value(f.desde), Value(f.hasta), Value(f.moneda), Value(f.tipoUen),
                            Value(f.clasificador), Value(f.uenResponsable), Value(f.responsable)},
                           {{"ANTERIOR", "A"}, {"DEBE", "D"}, {"HABER", "H"}});
        });
}

// The movements issued from 10/03 to 20/03/2024 of UENs 7 to 12 apart from accounts 500 to 800, one row
// per voucher with its debit ("D") and credit ("H"): any currency, posted by any UEN, classifier 9,
// every voucher type or those this workstation listed.
TEST_P(LimitesListadosEmision, EachBoundOfTheMovementsByIssueMovesTheVouchersAtIt) {
    struct Filtro {
        // UEN and account are two separate ranges here: account 499 of UEN 8 is left out although
        // its UEN lies well inside 7 to 12.
        std::int32_t uenDesde = 7, cuentaDesde = 500, uenHasta = 12, cuentaHasta = 800;
        std::string desde = "20240310", hasta = "20240320";
        std::int32_t moneda = 0, uenContable = 0, clasificador = 9;
        // The module and workstation are sent in each call but count only once `filtro` is "LST":
        // the base call lists the receipt, which is not on PC-ANA's list.
        std::string filtro, subsistema = "Orvanel", pc = "PC-ANA";
    };
    for (std::int16_t u : {6, 7, 12, 13})
        emitida("UEN " + std::to_string(u), [u](Movimiento& m) { m.uen = u; });
    // The code replaces the one `cuentaPropia` took from its counter. That counter starts at 601
    // and moves on regardless, so the few rows here never reach 800 and collide.
    for (std::int32_t c : {499, 500, 800, 801})
        emitida("account " + std::to_string(c), [c](Movimiento& m) { m.cuenta = c; });
    for (int d : {9, 10, 20, 21})
        emitida("issued " + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/03",
                [d](Movimiento& m) { m.fechaCbte = dia(d, 3, 2024); });
    emitida("credit", [](Movimiento& m) { m.afectacion = "H"; });
    emitida("classifier 8", {}, "", 8);
    emitida("pesos", [](Movimiento& m) {
        m.moneda = 1;
        m.importeMoneda = m.importe;
    });
    // Only this voucher has the type and code of PC-BETO's list; the remaining rows keep the
    // fixture's own type, which PC-ANA's entry selects.
    emitida("receipt", [](Movimiento& m) {
        m.tipo = "RC";
        m.codigo = "REC";
    });
    // Makes each voucher posted by its own account's UEN. It must precede the next row, whose
    // posting UEN of 3 it would otherwise turn into 8.
    admin->execute("UPDATE IECTASCTES SET DEU_SUCURSAL = DEU_CODIGOUEN");
    emitida("posted by UEN 3", {}, "DEU_SUCURSAL = 3");
    // This workstation lists the invoices; another one the receipts.
    for (auto [pc, tipo, codigo] : {std::tuple{"PC-ANA", "FC", "FAC"}, std::tuple{"PC-BETO", "RC", "REC"}})
        prueba::fila(*admin, "LST_COMPROBANTESALISTAR",
                     {{"LST_SUBSISTEMA", Value("Orvanel")},
                      {"LST_NOMBREPC", Value(pc)},
                      {"LST_TIPOCOMPROBANTE", Value(tipo)},
                      {"LST_CODIGOCOMPROBANTE", Value(codigo)},
                      {"LST_DESCRIPCIONCOMPROBANTE", Value(codigo)}});

    const std::vector<std::string> dentro = {
        "UEN 7: D",        "UEN 12: D", "account 500: D", "account 800: D", "issued 10/03: D",
        "issued 20/03: D", "credit: H", "pesos: D",       "receipt: D",     "posted by UEN 3: D"};
    // `Rango` receives the text around the number, so its rows must be named as the fixtures are,
    // such as "UEN 6: D". For the posting UEN, 9999 keeps only the voucher whose posting UEN
    // differs from its account's, while 8 drops UENs 7 and 12, which post their own, and the one
    // posted by 3.
    prueba::VerificarLimites<Filtro>(Filtro{}, dentro,
                                     prueba::Unir<Filtro>(
                                         {prueba::Rango<Filtro>("UEN", &Filtro::uenDesde, 7,
                                                                &Filtro::uenHasta, 12, "UEN ", ": D"),
                                          prueba::Rango<Filtro>("account", &Filtro::cuentaDesde, 500,
                                                                &Filtro::cuentaHasta, 800, "account ", ": D"),
                                          {{"the first day",
                                            Clase::Fecha,
                                            "2024-03-10",
                                            "a day later",
                                            [](Filtro& f) { f.desde = "20240311"; },
                                            {},
                                            {"issued 10/03: D"}},
                                           {"the first day",
                                            Clase::Fecha,
                                            "2024-03-10",
                                            "a day earlier",
                                            [](Filtro& f) { f.desde = "20240309"; },
                                            {"issued 09/03: D"},
                                            {}},
                                           {"the last day",
                                            Clase::Fecha,
                                            "2024-03-20",
                                            "a day earlier",
                                            [](Filtro& f) { f.hasta = "20240319"; },
                                            {},
                                            {"issued 20/03: D"}},
                                           {"the last day",
                                            Clase::Fecha,
                                            "2024-03-20",
                                            "a day later",
                                            [](Filtro& f) { f.hasta = "20240321"; },
                                            {"issued 21/03: D"},
                                            {}},
                                           {"the currency",
                                            Clase::Opcion,
                                            "local",
                                            "dollars",
                                            [](Filtro& f) { f.moneda = 2; },
                                            {},
                                            {"pesos: D"}},
                                           {"the posting UEN",
                                            Clase::Opcion,
                                            "any",
                                            "another than the account's",
                                            [](Filtro& f) { f.uenContable = 9999; },
                                            {},
                                            sinFilas(dentro, {"posted by UEN 3: D"})},
                                           {"the posting UEN",
                                            Clase::Opcion,
                                            "any",
                                            "UEN 8",
                                            [](Filtro& f) { f.uenContable = 8; },
                                            {},
                                            {"UEN 7: D", "UEN 12: D", "posted by UEN 3: D"}},
                                           {"the classifier",
                                            Clase::Codigo,
                                            "9",
                                            "classifier 8",
                                            [](Filtro& f) { f.clasificador = 8; },
                                            {"classifier 8: D"},
                                            dentro},
                                           {"the classifier",
                                            Clase::Codigo,
                                            "9",
                                            "every classifier",
                                            [](Filtro& f) { f.clasificador = 0; },
                                            {"classifier 8: D"},
                                            {}},
                                           {"the voucher types",
                                            Clase::Opcion,
                                            "every type",
                                            "this workstation's list",
                                            [](Filtro& f) { f.filtro = "LST"; },
                                            {},
                                            {"receipt: D"}},
                                           {"the workstation",
                                            Clase::Texto,
                                            "PC-ANA",
                                            "another's list",
                                            [](Filtro& f) {
                                                // The workstation has no effect unless the list is
                                                // switched on, so this move sets both; PC-BETO lists
                                                // receipts only, and all other rows leave.
                                                f.filtro = "LST";
                                                f.pc = "PC-BETO";
                                            },
                                            {},
                                            sinFilas(dentro, {"receipt: D"})}}}),
                                     [&](const Filtro& f) {
                                         // Each range end goes as a UEN followed by its account,
                                         // the lower end first. The movements have no earlier
                                         // balance, so only two columns are tagged.
                                         return cuentas(
                                             "List_SaldosMovimientosEmi",
                                             {Value(f.uenDesde), Value(f.cuentaDesde), Value(f.uenHasta),
                                              Value(f.cuentaHasta), Value(f.desde), Value(f.hasta),
                                              Value(f.moneda), Value(f.uenContable), Value(f.clasificador),
                                              Value(f.filtro), Value(f.subsistema), Value(f.pc)},
                                             {{"DEBE", "D"}, {"HABER", "H"}});
                                     });
}

}  // namespace
