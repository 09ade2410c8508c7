// Each filter bound of the balance and due-date listings' procedures traced to the instalments or
// accounts at it, on both engines (LimitesLectura.h), each called as the listing forms call it; a row
// at each bound, one inside it and one outside it, each named by its detail or its account's name.
#include "tests/accounts/listings/LimitesListados.h"

#include <map>

namespace {

using namespace limitestest;

// Fills the database with instalments or accounts lying on, just inside and just outside each
// bound, then calls seven balance and due-date listings with a base filter and with one setting
// moved at a time. Each test keeps its own filter struct, the rows its base call must give, a
// table of moves with the rows that enter and leave, and a function that turns the filter into the
// listing's arguments. Five of the tests share the accounts of `filasDeSaldos`, so a change there
// alters the expected rows of all five. The two obligations tests write their own rows and share
// the due-date moves.
class LimitesListadosSaldos : public LimitesListados {};
ORV_ON_BOTH_ENGINES(LimitesListadosSaldos);

// The four moves of the due dates from 10/03 to 20/03/2024 kept in the filter's `desde` and `hasta`
// ("yyyymmdd"), whose instalments are named by their due day ("due 09/03"): each end a day inward, where
// the instalment due that day leaves, and a day outward, where the one due the day beyond enters.
template <class F>
std::vector<prueba::LimiteLeido<F>> VencimientosDel10Al20() {
    // F needs string members `desde` and `hasta`, holding 20240310 and 20240320 in the base
    // filter. The test that uses these moves must also have rows called exactly "due 09/03", "due
    // 10/03", "due 20/03" and "due 21/03", with no other row due on those days. Each move touches
    // one end only, so a wrong comparison at one end cannot be hidden by the other.
    return {
        {"the first due date",
         Clase::Fecha,
         "2024-03-10",
         "a day later",
         [](F& f) { f.desde = "20240311"; },
         {},
         {"due 10/03"}},
        {"the first due date",
         Clase::Fecha,
         "2024-03-10",
         "a day earlier",
         [](F& f) { f.desde = "20240309"; },
         {"due 09/03"},
         {}},
        {"the last due date",
         Clase::Fecha,
         "2024-03-20",
         "a day earlier",
         [](F& f) { f.hasta = "20240319"; },
         {},
         {"due 20/03"}},
        {"the last due date",
         Clase::Fecha,
         "2024-03-20",
         "a day later",
         [](F& f) { f.hasta = "20240321"; },
         {"due 21/03"},
         {}},
    };
}

// The obligations listing: the account range is one key, UEN first (7-500 to 12-300 holds every
// account of UEN 8 and the high accounts of UEN 7); the due dates from 10/03 to 20/03/2024; the sides;
// instalments 2 to 4; the currency; the grouping modes; classifier 9.
TEST_P(LimitesListadosSaldos, EachBoundOfTheObligationsMovesTheInstalmentsAtIt) {
    // Base call of the obligations listing; each move changes one idea in it, which may take two
    // members.
    struct Filtro {
        // The last account is lower than the first on purpose. Read as two separate ranges, 500 to
        // 300 would hold nothing; read as one key, 7-500 to 12-300 holds 8-100, since the UEN
        // decides before the account does.
        std::int32_t uenDesde = 7, cuentaDesde = 500, uenHasta = 12, cuentaHasta = 300;
        std::string desde = "20240310", hasta = "20240320";
        // The sides and the instalments are ranges with both ends included. `agrupacion` is used
        // together with `modo`: 0 takes all groupings, 1 only the given one and -1 all but that
        // one.
        std::int32_t lado = 1, ladoHasta = 2, cuota = 2, cuotaHasta = 4, moneda = 0, modo = 0, agrupacion = 0,
                     clasificador = 9;
    };
    using Cuenta = std::pair<std::int16_t, std::int32_t>;
    // Only the first entry names its type, and the compiler takes the list's element type from it.
    // The accounts stand around both ends of the key: 7-499 and 12-301 just outside, 7-500 and
    // 12-300 on the ends, and 7-999999, 8-100 and 12-1 inside although their codes alone would
    // fall outside 500 to 300.
    for (auto [u, c] : {Cuenta{7, 499},
                        {7, 500},
                        {7, 501},
                        {7, 999999},
                        {8, 100},
                        {12, 1},
                        {12, 299},
                        {12, 300},
                        {12, 301}})
        fila(std::to_string(u) + "-" + std::to_string(c), [u, c](Movimiento& m) {
            // Changing the UEN and the account here makes `fila` write a new account for each
            // pair, because it notes the accounts already written and adds only those it has not
            // met.
            m.uen = u;
            m.cuenta = c;
        });
    // Days 11 and 19 stay in when an end moves inward, which shows that a one-day move loses one
    // day and no more. All six share account 7-600, inside the key.
    for (int d : {9, 10, 11, 19, 20, 21})
        fila("due " + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/03",
             [d](Movimiento& m) { m.fechaDeuda = dia(d, 3, 2024); });
    // The other rows are instalment 3, the middle of 2 to 4, so moving either end by one affects
    // only the rows named here.
    for (std::int16_t c : {1, 2, 4, 5})
        fila("instalment " + std::to_string(c), [c](Movimiento& m) { m.cuota = c; });
    // The only credit: it leaves when the sides stop at 1, and is all that stays when they start
    // at 2.
    fila("credit", [](Movimiento& m) { m.afectacion = "H"; });
    // Both amounts are made equal because a peso instalment has the same figure in its own
    // currency and in local money.
    fila("pesos", [](Movimiento& m) {
        m.moneda = 1;
        m.importeMoneda = m.importe;
    });
    // The rest are in grouping 6, so "only 6" drops this row and "all but 6" keeps nothing else.
    fila("grouping 5", [](Movimiento& m) { m.agrupacion = 5; });
    // Takes account 601 because the classifier belongs to the account, not to the instalment.
    // Account 7-600 was already written with classifier 9, and `fila` would ignore the 8 if this
    // row reused it.
    fila(
        "classifier 8", [](Movimiento& m) { m.cuenta = 601; }, "", 8);
    // `fila` first marks the row as not cancelled and unpaid, then applies this text, so the
    // change survives. The row appears in no expected list: no move of the filter may bring it in.
    fila("cancelled", {}, "DEU_CANCELADA = 1");
    // Paid in its own currency, 1200.75 of 1200.75, so nothing is left open although it is not
    // marked cancelled. Like the cancelled one, it stays out of each expected list.
    fila("paid", {}, "DEU_IMPORTEPAGADO = DEU_IMPORTEMONEDA");

    // Kept apart from the other UENs because moving the first UEN to 8 drops this whole group at
    // once.
    const std::vector<std::string> uen7 = {"7-500",        "7-501",     "7-999999",  "due 10/03",
                                           "due 11/03",    "due 19/03", "due 20/03", "instalment 2",
                                           "instalment 4", "credit",    "pesos",     "grouping 5"};
    std::vector<std::string> dentro = uen7;
    // The rows of the later UENs complete the base answer; 12-301 is missing because it comes
    // after the end of the key.
    for (const char* n : {"8-100", "12-1", "12-299", "12-300"}) dentro.push_back(n);
    // With the first UEN at 8 the key starts at 8-500. That drops UEN 7 and also 8-100, yet 12-1
    // stays, because 12 is above 8 whatever the account code.
    std::vector<std::string> enUen7y8100 = uen7;
    enUen7y8100.push_back("8-100");
    // `dentro` but for the named rows.
    const auto sin = [&](std::initializer_list<std::string> fuera) {
        // Builds the list by leaving out each row whose name is among those given. The names are
        // unique in this test, so none is dropped twice or by mistake.
        std::vector<std::string> r;
        for (const std::string& d : dentro)
            if (std::find(fuera.begin(), fuera.end(), d) == fuera.end()) r.push_back(d);
        return r;
    };
    // Moving a UEN end shifts the whole key: from 6-500 the range takes in 7-499, and up to 13-300
    // it takes in 12-301, while 11-300 loses the three rows of UEN 12. Currency 1 must change
    // nothing against local amounts, hence its two empty lists. The lists of moves are joined with
    // `Unir` because some are written out and others come from helpers.
    prueba::VerificarLimites<Filtro>(Filtro{}, dentro,
                                     prueba::Unir<Filtro>(
                                         {{
                                              {"the first account",
                                               Clase::Codigo,
                                               "500",
                                               "one up",
                                               [](Filtro& f) { f.cuentaDesde = 501; },
                                               {},
                                               {"7-500"}},
                                              {"the first account",
                                               Clase::Codigo,
                                               "500",
                                               "one down",
                                               [](Filtro& f) { f.cuentaDesde = 499; },
                                               {"7-499"},
                                               {}},
                                              {"the first UEN",
                                               Clase::Codigo,
                                               "7",
                                               "one down",
                                               [](Filtro& f) { f.uenDesde = 6; },
                                               {"7-499"},
                                               {}},
                                              {"the first UEN",
                                               Clase::Codigo,
                                               "7",
                                               "one up",
                                               [](Filtro& f) { f.uenDesde = 8; },
                                               {},
                                               enUen7y8100},
                                              {"the last account",
                                               Clase::Codigo,
                                               "300",
                                               "one down",
                                               [](Filtro& f) { f.cuentaHasta = 299; },
                                               {},
                                               {"12-300"}},
                                              {"the last account",
                                               Clase::Codigo,
                                               "300",
                                               "one up",
                                               [](Filtro& f) { f.cuentaHasta = 301; },
                                               {"12-301"},
                                               {}},
                                              {"the last UEN",
                                               Clase::Codigo,
                                               "12",
                                               "one down",
                                               [](Filtro& f) { f.uenHasta = 11; },
                                               {},
                                               {"12-1", "12-299", "12-300"}},
                                              {"the last UEN",
                                               Clase::Codigo,
                                               "12",
                                               "one up",
                                               [](Filtro& f) { f.uenHasta = 13; },
                                               {"12-301"},
                                               {}},
                                          },
                                          VencimientosDel10Al20<Filtro>(),
                                          {{"the sides",
                                            Clase::Opcion,
                                            "1 to 2",
                                            "sales (debits) only",
                                            [](Filtro& f) { f.ladoHasta = 1; },
                                            {},
                                            {"credit"}},
                                           {"the sides",
                                            Clase::Opcion,
                                            "1 to 2",
                                            "purchases (credits) only",
                                            [](Filtro& f) { f.lado = 2; },
                                            {},
                                            sin({"credit"})}},
                                          prueba::Rango<Filtro>("instalment", &Filtro::cuota, 2,
                                                                &Filtro::cuotaHasta, 4, "instalment "),
                                          {{"the currency",
                                            Clase::Opcion,
                                            "local",
                                            "dollars",
                                            [](Filtro& f) { f.moneda = 2; },
                                            {},
                                            {"pesos"}},
                                           {"the currency",
                                            Clase::Opcion,
                                            "local",
                                            "pesos by code",
                                            [](Filtro& f) { f.moneda = 1; },
                                            {},
                                            {}},
                                           {"the grouping",
                                            Clase::Opcion,
                                            "all",
                                            "only grouping 6",
                                            [](Filtro& f) {
                                                // The mode and the grouping move together, since the
                                                // base mode takes all groupings whatever number goes
                                                // with it.
                                                f.modo = 1;
                                                f.agrupacion = 6;
                                            },
                                            {},
                                            {"grouping 5"}},
                                           {"the grouping",
                                            Clase::Opcion,
                                            "all",
                                            "all but grouping 6",
                                            [](Filtro& f) {
                                                // The same grouping with the opposite sign: the rows
                                                // of grouping 6 leave and "grouping 5" is the only
                                                // one that remains.
                                                f.modo = -1;
                                                f.agrupacion = 6;
                                            },
                                            {},
                                            sin({"grouping 5"})},
                                           {"the classifier",
                                            Clase::Codigo,
                                            "9",
                                            "classifier 8",
                                            [](Filtro& f) { f.clasificador = 8; },
                                            {"classifier 8"},
                                            dentro},
                                           {"the classifier",
                                            Clase::Codigo,
                                            "9",
                                            "every classifier",
                                            [](Filtro& f) { f.clasificador = 0; },
                                            {"classifier 8"},
                                            {}}}}),
                                     [&](const Filtro& f) {
                                         // Fourteen arguments by position: both ends of the key,
                                         // the two dates, then sides, instalments, currency, mode,
                                         // grouping and classifier. Rows are read by instalment
                                         // detail, since many of them share account 7-600.
                                         return llamar(
                                             "List_SaldosVencimientos",
                                             {Value(f.uenDesde), Value(f.cuentaDesde), Value(f.uenHasta),
                                              Value(f.cuentaHasta), Value(f.desde), Value(f.hasta),
                                              Value(f.lado), Value(f.ladoHasta), Value(f.cuota),
                                              Value(f.cuotaHasta), Value(f.moneda), Value(f.modo),
                                              Value(f.agrupacion), Value(f.clasificador)});
                                     });
}

// The balances as of 20/03/2024: UENs 7 to 12 apart from accounts 500 to 800, what was issued by the
// date (the part due by it apart), in local amounts, groupings 4 to 6, accounts with a balance,
// classifier 9; each row an account of UEN 8 with a debit due 15/03 unless it moves one thing.
TEST_P(LimitesListadosSaldos, EachBoundOfTheBalancesMovesTheAccountsAtIt) {
    // The base call for balances, where one row stands for one account.
    struct Filtro {
        // Unlike the obligations above, these are two independent ranges: account 499 is out for
        // UEN 8 as well, which a single key from 7-500 would let in.
        std::int32_t uenDesde = 7, cuentaDesde = 500, uenHasta = 12, cuentaHasta = 800;
        std::string fecha = "20240320";
        // With `ceros` at 0 an account whose balance is 0 is left out; the groupings 4 to 6 take
        // in the 5 that most of these accounts have.
        std::int32_t moneda = 0, agrupacion = 4, agrupacionHasta = 6, ceros = 0, clasificador = 9;
    };
    // Writes the accounts before the first call. "zero" and "pesos and dollars" get two
    // instalments each, the rest one.
    filasDeSaldos();

    // "due 21/03" is tagged "A" because it was issued in time but falls due a day after the date.
    // "zero" nets to 0. So does "pesos and dollars" in local money: a debit of 1500.25 against a
    // credit of 1500.25, although their currencies differ.
    const std::vector<std::string> dentro = {
        "UEN 7: V",     "UEN 12: V",    "account 500: V", "account 800: V", "issued 20/03: V",
        "due 20/03: V", "due 21/03: A", "grouping 4: V",  "grouping 6: V",  "pesos: V"};
    // The date works on two things at once. A day later, "issued 21/03" enters, and "due 21/03"
    // passes from "A" to "V", so it both leaves and enters under different tags. In dollars "pesos
    // and dollars" has only its credit of 1200.75, no longer 0, and shows up. With zero balances
    // shown, accounts that have nothing within the date or the groupings come back with a bare
    // colon.
    prueba::VerificarLimites<Filtro>(Filtro{}, dentro,
                                     prueba::Unir<Filtro>(
                                         {prueba::Rango<Filtro>("UEN", &Filtro::uenDesde, 7,
                                                                &Filtro::uenHasta, 12, "UEN ", ": V"),
                                          prueba::Rango<Filtro>("account", &Filtro::cuentaDesde, 500,
                                                                &Filtro::cuentaHasta, 800, "account ", ": V"),
                                          {{"the date",
                                            Clase::Fecha,
                                            "2024-03-20",
                                            "a day later",
                                            [](Filtro& f) { f.fecha = "20240321"; },
                                            {"issued 21/03: V", "due 21/03: V"},
                                            {"due 21/03: A"}},
                                           {"the date",
                                            Clase::Fecha,
                                            "2024-03-20",
                                            "a day earlier",
                                            [](Filtro& f) { f.fecha = "20240319"; },
                                            {"due 20/03: A"},
                                            {"issued 20/03: V", "due 20/03: V"}}},
                                          prueba::Rango<Filtro>("grouping", &Filtro::agrupacion, 4,
                                                                &Filtro::agrupacionHasta, 6, "grouping ",
                                                                ": V"),
                                          {{"the groupings",
                                            Clase::Opcion,
                                            "4 to 6",
                                            "1 to 9999",
                                            [](Filtro& f) {
                                                // Both ends move at once to the widest range. "no
                                                // grouping" enters too, although its 0 is not
                                                // between 1 and 9999, so the listing is expected to
                                                // take this range as no limit at all.
                                                f.agrupacion = 1;
                                                f.agrupacionHasta = 9999;
                                            },
                                            {"grouping 3: V", "grouping 7: V", "no grouping: V"},
                                            {}},
                                           {"the currency",
                                            Clase::Opcion,
                                            "local",
                                            "dollars",
                                            [](Filtro& f) { f.moneda = 2; },
                                            {"pesos and dollars: V"},
                                            {"pesos: V"}},
                                           {"the zero balances",
                                            Clase::Opcion,
                                            "left out",
                                            "shown",
                                            [](Filtro& f) { f.ceros = 1; },
                                            {"issued 21/03:", "grouping 3:", "grouping 7:", "no grouping:",
                                             "zero:", "pesos and dollars:"},
                                            {}},
                                           {"the classifier",
                                            Clase::Codigo,
                                            "9",
                                            "classifier 8",
                                            [](Filtro& f) { f.clasificador = 8; },
                                            {"classifier 8: V"},
                                            dentro},
                                           {"the classifier",
                                            Clase::Codigo,
                                            "9",
                                            "every classifier",
                                            [](Filtro& f) { f.clasificador = 0; },
                                            {"classifier 8: V"},
                                            {}}}}),
                                     [&](const Filtro& f) {
                                         // `saldos` gets no currency column, so names carry no "
                                         // in ..." part. The last argument is the same in all
                                         // calls, and no move covers it.
                                         return saldos(
                                             "List_SaldosCuentas",
                                             {Value(f.uenDesde), Value(f.cuentaDesde), Value(f.uenHasta),
                                              Value(f.cuentaHasta), Value(f.fecha), Value(f.moneda),
                                              Value(f.agrupacion), Value(f.agrupacionHasta), Value(f.ceros),
                                              Value(f.clasificador), Value("N")});
                                     });
}

// The open instalments issued by 20/03/2024 of the balances' ranges and groupings, in any currency,
// posted by any UEN, classifier 9.
TEST_P(LimitesListadosSaldos, EachBoundOfTheOpenMovementsMovesTheInstalmentsAtIt) {
    // The base call for single instalments; it has the ranges of the balances but no setting for
    // zeros, because nothing is added up.
    struct Filtro {
        std::int32_t uenDesde = 7, cuentaDesde = 500, uenHasta = 12, cuentaHasta = 800;
        std::string fecha = "20240320";
        // 0 leaves the currency and the posting UEN open, so peso and dollar instalments come back
        // together.
        std::int32_t agrupacion = 4, agrupacionHasta = 6, moneda = 0, uenContable = 0, clasificador = 9;
    };
    // These rows are open, as `fila` leaves them, including both halves of "zero".
    filasDeSaldos();
    // This row and the next lie inside each range, so only their being settled keeps them out;
    // neither name is expected in any move.
    cuentaPropia("cancelled", {}, "DEU_CANCELADA = 1");
    cuentaPropia("paid", {}, "DEU_IMPORTEPAGADO = DEU_IMPORTEMONEDA");
    // Each posted by its account's UEN but one.
    admin->execute("UPDATE IECTASCTES SET DEU_SUCURSAL = DEU_CODIGOUEN");
    // Written after the update above, which would otherwise set its posting UEN back to its
    // account's own 8.
    cuentaPropia("posted by UEN 3", {}, "DEU_SUCURSAL = 3");

    // "zero" and "pesos and dollars" stand twice because the listing gives a row per open
    // instalment: the debit and the credit both appear even where they cancel out. The due date
    // does not matter here, so "due 21/03" is simply in.
    const std::vector<std::string> dentro = {"UEN 7",
                                             "UEN 12",
                                             "account 500",
                                             "account 800",
                                             "issued 20/03",
                                             "due 20/03",
                                             "due 21/03",
                                             "grouping 4",
                                             "grouping 6",
                                             "zero",
                                             "zero",
                                             "pesos and dollars",
                                             "pesos and dollars",
                                             "pesos",
                                             "posted by UEN 3"};
    // Asking for dollars drops one of the two "pesos and dollars" rows, the peso debit, and keeps
    // the dollar credit, so the name is listed once as leaving. Moving the date to the 19th drops
    // only "issued 20/03"; "due 20/03" stays, since just the issue date is compared. `sinFilas`
    // removes a single occurrence, which keeps both "zero" rows in the list of those that leave.
    prueba::VerificarLimites<Filtro>(Filtro{}, dentro,
                                     prueba::Unir<Filtro>(
                                         {prueba::Rango<Filtro>("UEN", &Filtro::uenDesde, 7,
                                                                &Filtro::uenHasta, 12, "UEN "),
                                          prueba::Rango<Filtro>("account", &Filtro::cuentaDesde, 500,
                                                                &Filtro::cuentaHasta, 800, "account "),
                                          {{"the date",
                                            Clase::Fecha,
                                            "2024-03-20",
                                            "a day later",
                                            [](Filtro& f) { f.fecha = "20240321"; },
                                            {"issued 21/03"},
                                            {}},
                                           {"the date",
                                            Clase::Fecha,
                                            "2024-03-20",
                                            "a day earlier",
                                            [](Filtro& f) { f.fecha = "20240319"; },
                                            {},
                                            {"issued 20/03"}}},
                                          prueba::Rango<Filtro>("grouping", &Filtro::agrupacion, 4,
                                                                &Filtro::agrupacionHasta, 6, "grouping "),
                                          {{"the groupings",
                                            Clase::Opcion,
                                            "4 to 6",
                                            "1 to 9999",
                                            [](Filtro& f) {
                                                // As in the balances, the widest range is expected
                                                // to admit the instalment with grouping 0 as well.
                                                f.agrupacion = 1;
                                                f.agrupacionHasta = 9999;
                                            },
                                            {"grouping 3", "grouping 7", "no grouping"},
                                            {}},
                                           {"the currency",
                                            Clase::Opcion,
                                            "any",
                                            "dollars",
                                            [](Filtro& f) { f.moneda = 2; },
                                            {},
                                            {"pesos", "pesos and dollars"}},
                                           {"the posting UEN",
                                            Clase::Opcion,
                                            "any",
                                            "another than the account's",
                                            [](Filtro& f) { f.uenContable = 9999; },
                                            {},
                                            sinFilas(dentro, {"posted by UEN 3"})},
                                           {"the posting UEN",
                                            Clase::Opcion,
                                            "any",
                                            "UEN 8",
                                            [](Filtro& f) { f.uenContable = 8; },
                                            {},
                                            {"UEN 7", "UEN 12", "posted by UEN 3"}},
                                           {"the classifier",
                                            Clase::Codigo,
                                            "9",
                                            "classifier 8",
                                            [](Filtro& f) { f.clasificador = 8; },
                                            {"classifier 8"},
                                            dentro},
                                           {"the classifier",
                                            Clase::Codigo,
                                            "9",
                                            "every classifier",
                                            [](Filtro& f) { f.clasificador = 0; },
                                            {"classifier 8"},
                                            {}}}}),
                                     [&](const Filtro& f) {
                                         // The groupings go before the currency here, the reverse
                                         // of the balances' call. All of them are integers, so a
                                         // copied argument list would compile and filter by the
                                         // wrong values.
                                         return llamar(
                                             "List_SaldosMovimientos",
                                             {Value(f.uenDesde), Value(f.cuentaDesde), Value(f.uenHasta),
                                              Value(f.cuentaHasta), Value(f.fecha), Value(f.agrupacion),
                                              Value(f.agrupacionHasta), Value(f.moneda), Value(f.uenContable),
                                              Value(f.clasificador)});
                                     });
}

// The due balances of UEN 8 as of 20/03/2024 ("V" the part due by then, "S" the balance of what was
// issued by then), in local amounts; accounts whose balance is 0 left out.
TEST_P(LimitesListadosSaldos, EachBoundOfTheDueBalancesMovesTheAccountsAtIt) {
    // One UEN, a date and a currency are all this listing filters by.
    struct Filtro {
        // An exact UEN, not the start of a range: moving it to 7 replaces the whole answer with
        // the single account of UEN 7.
        std::int32_t uen = 8;
        std::string fecha = "20240320";
        std::int32_t moneda = 0;
    };
    // Accounts of UENs 6, 7, 12 and 13 are written as well and must stay out of the base answer.
    filasDeSaldos();
    // Most accounts are fully due by the date and carry both tags, as in "grouping 4: V S".
    const auto en = [](const std::string& c) { return c + ": V S"; };
    // Accounts 499 and 801, groupings 3 and 7 and classifier 8 are expected here because nothing
    // filters them out, unlike in the balances. "due 21/03" has only "S": it was issued by the
    // date, so it counts in the balance, but it is not yet due.
    const std::vector<std::string> dentro = {
        en("account 499"), en("account 500"),  en("account 800"), en("account 801"), en("issued 20/03"),
        en("due 20/03"),   "due 21/03: S",     en("grouping 3"),  en("grouping 4"),  en("grouping 6"),
        en("grouping 7"),  en("classifier 8"), en("pesos"),       en("no grouping")};
    // A day earlier "due 20/03" loses its "V" and keeps its "S", while "issued 20/03" disappears,
    // having no balance by then. In dollars "pesos and dollars" enters with its credit of 1200.75
    // and "pesos" leaves; currency 1 gives the same rows as local amounts.
    prueba::VerificarLimites<Filtro>(
        Filtro{}, dentro,
        {
            {"the UEN", Clase::Codigo, "8", "UEN 7", [](Filtro& f) { f.uen = 7; }, {en("UEN 7")}, dentro},
            {"the date",
             Clase::Fecha,
             "2024-03-20",
             "a day later",
             [](Filtro& f) { f.fecha = "20240321"; },
             {en("issued 21/03"), en("due 21/03")},
             {"due 21/03: S"}},
            {"the date",
             Clase::Fecha,
             "2024-03-20",
             "a day earlier",
             [](Filtro& f) { f.fecha = "20240319"; },
             {"due 20/03: S"},
             {en("issued 20/03"), en("due 20/03")}},
            {"the currency",
             Clase::Opcion,
             "local",
             "dollars",
             [](Filtro& f) { f.moneda = 2; },
             {en("pesos and dollars")},
             {en("pesos")}},
            {"the currency",
             Clase::Opcion,
             "local",
             "pesos by code",
             [](Filtro& f) { f.moneda = 1; },
             {},
             {}},
        },
        [&](const Filtro& f) {
            // Reads the rows itself instead of using `saldos`, which looks for a not yet due
            // column, while this listing is read for its balance.
            std::vector<std::string> filas;
            db::RecordSet rs =
                db::Catalogue::global()
                    .call(*admin, "List_SaldosVencidos", {Value(f.uen), Value(f.fecha), Value(f.moneda)})
                    .firstResult();
            // Walks the rows in the listing's order, giving one text for each.
            for (; !rs.eof(); rs.moveNext()) {
                std::string n = rs["MAE_RAZONSOCIAL"].toText() + ":";
                // The sign is dropped before comparing, so the credit left in "pesos and dollars"
                // is tagged like a debit. Amounts under half a cent count as 0.
                if (std::fabs(rs["VENCIDO"].toDoubleOr(0)) >= 0.005) n += " V";
                // "S" does not exclude "V": the balance includes the part already due, so the two
                // tags are tested separately.
                if (std::fabs(rs["SALDO"].toDoubleOr(0)) >= 0.005) n += " S";
                filas.push_back(n);
            }
            return filas;
        });
}

// The balances per account and currency, each in its currency, as of 20/03/2024: the balances' ranges
// and groupings, accounts with a balance, classifier 9.
TEST_P(LimitesListadosSaldos, EachBoundOfTheBalancesByCurrencyMovesTheAccountsAtIt) {
    // Has no currency member, as each currency of an account comes back on a row of its own.
    struct Filtro {
        std::int32_t uenDesde = 7, cuentaDesde = 500, uenHasta = 12, cuentaHasta = 800;
        std::string fecha = "20240320";
        // Zero balances are left out here as well, but they are judged per currency and not per
        // account.
        std::int32_t agrupacion = 4, agrupacionHasta = 6, ceros = 0, clasificador = 9;
    };
    // The currency matters more here than in the other tests: these accounts are in dollars (2)
    // except for the peso debits of "pesos and dollars" and "pesos".
    filasDeSaldos();
    // Covers the usual case, a dollar account fully due: "UEN 7" gives "UEN 7 in 2: V". Rows in
    // pesos or not yet due are spelled out in full instead.
    const auto en = [](const std::string& c) { return c + " in 2: V"; };
    // "pesos and dollars" has two rows because nothing is netted across currencies: 1500.25 of
    // debit in 1 and 1200.75 of credit in 2, both other than 0. "zero" has none, as its debit and
    // credit of 1200.75 are in the same currency.
    const std::vector<std::string> dentro = {en("UEN 7"),
                                             en("UEN 12"),
                                             en("account 500"),
                                             en("account 800"),
                                             en("issued 20/03"),
                                             en("due 20/03"),
                                             "due 21/03 in 2: A",
                                             en("grouping 4"),
                                             en("grouping 6"),
                                             "pesos and dollars in 1: V",
                                             en("pesos and dollars"),
                                             "pesos in 1: V"};
    // The shared moves need the four range members in this filter under the same names, with the
    // base values 7, 12, 500 and 800. The list is not const because this test's own moves are
    // appended to it.
    std::vector<prueba::LimiteLeido<Filtro>> tabla = movidasDeRangos<Filtro>(en);
    // Groupings are written out one move at a time. The day after the date turns "due 21/03" from
    // not yet due into due, so its row leaves with "A" and enters with "V".
    const std::vector<prueba::LimiteLeido<Filtro>> propias = {
        {"the date",
         Clase::Fecha,
         "2024-03-20",
         "a day later",
         [](Filtro& f) { f.fecha = "20240321"; },
         {en("issued 21/03"), en("due 21/03")},
         {"due 21/03 in 2: A"}},
        {"the date",
         Clase::Fecha,
         "2024-03-20",
         "a day earlier",
         [](Filtro& f) { f.fecha = "20240319"; },
         {"due 20/03 in 2: A"},
         {en("issued 20/03"), en("due 20/03")}},
        {"the first grouping",
         Clase::Codigo,
         "4",
         "one up",
         [](Filtro& f) { f.agrupacion = 5; },
         {},
         {en("grouping 4")}},
        {"the first grouping",
         Clase::Codigo,
         "4",
         "one down",
         [](Filtro& f) { f.agrupacion = 3; },
         {en("grouping 3")},
         {}},
        {"the last grouping",
         Clase::Codigo,
         "6",
         "one down",
         [](Filtro& f) { f.agrupacionHasta = 5; },
         {},
         {en("grouping 6")}},
        {"the last grouping",
         Clase::Codigo,
         "6",
         "one up",
         [](Filtro& f) { f.agrupacionHasta = 7; },
         {en("grouping 7")},
         {}},
        // Zero balances shown: only a currency whose movements add up to 0 has a row to show.
        {"the zero balances",
         Clase::Opcion,
         "left out",
         "shown",
         [](Filtro& f) { f.ceros = 1; },
         {"zero in 2:"},
         {}},
        {"the classifier",
         Clase::Codigo,
         "9",
         "classifier 8",
         [](Filtro& f) { f.clasificador = 8; },
         {en("classifier 8")},
         dentro},
        {"the classifier",
         Clase::Codigo,
         "9",
         "every classifier",
         [](Filtro& f) { f.clasificador = 0; },
         {en("classifier 8")},
         {}},
    };
    // Joins both sets before the check, so the range moves and these run against the same base
    // answer.
    tabla.insert(tabla.end(), propias.begin(), propias.end());
    prueba::VerificarLimites<Filtro>(Filtro{}, dentro, tabla, [&](const Filtro& f) {
        // Naming the currency column makes `saldos` put " in 1" or " in 2" after the account.
        // Without it the two rows of "pesos and dollars" would read alike.
        return saldos("List_SaldosCuentasPorMoneda",
                      {Value(f.uenDesde), Value(f.cuentaDesde), Value(f.uenHasta), Value(f.cuentaHasta),
                       Value(f.fecha), Value(f.agrupacion), Value(f.agrupacionHasta), Value(f.ceros),
                       Value(f.clasificador), Value("N")},
                      "DEU_MONEDA");
    });
}

// The summary of balances per account as of 20/03/2024 in local amounts, by due date ("V") or by
// issue date ("E": all of it due): the balances' ranges, every grouping, classifier 9.
TEST_P(LimitesListadosSaldos, EachBoundOfTheBalanceSummaryMovesTheAccountsAtIt) {
    // The filter has neither groupings nor a currency, so accounts of any grouping are expected
    // and amounts are local.
    struct Filtro {
        std::int32_t uenDesde = 7, cuentaDesde = 500, uenHasta = 12, cuentaHasta = 800;
        std::string fecha = "20240320";
        std::int32_t clasificador = 9;
        // Chooses which date is held against `fecha` to tell the due part from the rest: the due
        // date with "V", the issue date with "E".
        std::string vencEmi = "V";
    };
    // The same accounts as the balances, read this time without a limit on grouping.
    filasDeSaldos();
    // Names carry no currency here, so an account gives "name: V" when all of its balance is due.
    const auto en = [](const std::string& c) { return c + ": V"; };
    // Groupings 3 and 7 and "no grouping" join the base answer, unlike in the balances. "zero" and
    // "pesos and dollars" are missing, since each nets to 0 in local money, and "issued 21/03"
    // comes too late.
    const std::vector<std::string> dentro = {
        en("UEN 7"),      en("UEN 12"),   en("account 500"), en("account 800"), en("issued 20/03"),
        en("due 20/03"),  "due 21/03: A", en("grouping 3"),  en("grouping 4"),  en("grouping 6"),
        en("grouping 7"), en("pesos"),    en("no grouping")};
    // Takes the eight moves of the UEN and account ends, with rows named through `en`; the list is
    // then extended below.
    std::vector<prueba::LimiteLeido<Filtro>> tabla = movidasDeRangos<Filtro>(en);
    // By issue date only "due 21/03" changes: it was issued on 05/03, before the date, so its
    // amount passes from "A" to "V". The other listed accounts were already due and keep their
    // tag.
    const std::vector<prueba::LimiteLeido<Filtro>> propias = {
        {"the date",
         Clase::Fecha,
         "2024-03-20",
         "a day later",
         [](Filtro& f) { f.fecha = "20240321"; },
         {en("issued 21/03"), en("due 21/03")},
         {"due 21/03: A"}},
        {"the date",
         Clase::Fecha,
         "2024-03-20",
         "a day earlier",
         [](Filtro& f) { f.fecha = "20240319"; },
         {"due 20/03: A"},
         {en("issued 20/03"), en("due 20/03")}},
        {"the date's kind",
         Clase::Opcion,
         "due",
         "issue",
         [](Filtro& f) { f.vencEmi = "E"; },
         {en("due 21/03")},
         {"due 21/03: A"}},
        {"the classifier",
         Clase::Codigo,
         "9",
         "classifier 8",
         [](Filtro& f) { f.clasificador = 8; },
         {en("classifier 8")},
         dentro},
        {"the classifier",
         Clase::Codigo,
         "9",
         "every classifier",
         [](Filtro& f) { f.clasificador = 0; },
         {en("classifier 8")},
         {}},
    };
    // After this the table holds the range moves first and this test's own behind them.
    tabla.insert(tabla.end(), propias.begin(), propias.end());
    prueba::VerificarLimites<Filtro>(Filtro{}, dentro, tabla, [&](const Filtro& f) {
        // The classifier precedes the kind of date, which is text. No currency column is passed to
        // `saldos`, because an account has a single row.
        return saldos("List_ResumenSaldosPorCuenta",
                      {Value(f.uenDesde), Value(f.cuentaDesde), Value(f.uenHasta), Value(f.cuentaHasta),
                       Value(f.fecha), Value(f.clasificador), Value(f.vencEmi), Value("N")});
    });
}

// The obligations listing's pending orders: this module's and workstation's instalments of the work
// table, the account range one key UEN first (7-500 to 12-300), due from 10/03 to 20/03/2024,
// classifier 9; each named by its order's number.
TEST_P(LimitesListadosSaldos, EachBoundOfThePendingOrdersObligationsMovesTheInstalmentsAtIt) {
    // Base call for the orders' work table, which is filtered by module and workstation besides
    // the key, the dates and the classifier.
    struct Filtro {
        // One key again, so the last account may be lower than the first: 8-600 is inside 7-500 to
        // 12-300 although 600 is above 300.
        std::int32_t uenDesde = 7, cuentaDesde = 500, uenHasta = 12, cuentaHasta = 300;
        std::string desde = "20240310", hasta = "20240320", lado = "NV", subsistema = "Orvanel",
                    pc = "PC-ANA";
        std::int32_t clasificador = 9;
    };
    // Work rows carry no descriptive text, so this map takes an order's number back to the name
    // the test gave it. `obligacion` fills it and the reading function at the end looks names up
    // in it.
    std::map<std::int32_t, std::string> nombres;
    // Raised before each use, so the first row gets number 1 and no two rows share one; a repeated
    // number would make two rows answer to the same name.
    std::int32_t numero = 0;
    // An instalment of the work table of account 8-600 (classifier 9) due 15/03/2024 unless changed.
    const auto obligacion = [&](const std::string& nombre, std::int16_t uen = 8, std::int32_t cuenta = 600,
                                int vence = 15, const char* pc = "PC-ANA", const char* subsistema = "Orvanel",
                                std::int32_t clasificador = 9) {
        // The same number goes into the work row below, which is what ties the listing's answer to
        // this name.
        nombres[++numero] = nombre;
        // Writes the account only the first time its pair appears, so a later call with another
        // classifier for the same account would not change it. `this->` is needed because the
        // parameter `cuenta` hides the function of that name.
        if (cuentas_.insert({uen, cuenta}).second) this->cuenta(uen, cuenta, nombre, 0, 0, clasificador);
        // Puts the row straight into the work table, so the test controls the module and the
        // workstation of each one. All rows share type, code, letter, branch, line and instalment
        // and differ in number.
        prueba::fila(*admin, "LST_OBLIGACIONESPORPEDIDO",
                     {{"LST_SUBSISTEMA", Value(subsistema)},
                      {"LST_NOMBREPC", Value(pc)},
                      {"LST_TIPO", Value("PE")},
                      {"LST_CODIGO", Value("NV")},
                      {"LST_LETRA", Value("X")},
                      {"LST_SUCURSAL", Value(std::int16_t{1})},
                      {"LST_NUMERO", Value(numero)},
                      {"LST_RENGLON", Value(std::int32_t{1})},
                      {"LST_CUOTA", Value(std::int16_t{1})},
                      {"LST_UENCUENTA", Value(uen)},
                      {"LST_CODIGOMAE", Value(cuenta)},
                      {"LST_FECHAVTO", Value(dia(vence, 3, 2024))}});
    };
    using Cuenta = std::pair<std::int16_t, std::int32_t>;
    // The ends of the key, as in the obligations: 7-499 and 12-301 are just outside, while
    // 7-999999 and 12-1 are inside through their UEN alone.
    for (auto [u, c] : {Cuenta{7, 499}, {7, 500}, {7, 999999}, {12, 1}, {12, 300}, {12, 301}})
        obligacion(std::to_string(u) + "-" + std::to_string(c), u, c);
    // All on account 8-600, inside the key, so only the due day decides whether they are listed.
    for (int d : {9, 10, 20, 21})
        obligacion("due " + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/03", 8, 600, d);
    // Differs from an accepted row in the workstation only; the next one differs only in the
    // module. Each must appear when its own value is asked for, and then alone.
    obligacion("another workstation's", 8, 600, 15, "PC-BETO");
    obligacion("another module's", 8, 600, 15, "PC-ANA", "Granos");
    // Uses account 8-601 because 8-600 is already written with classifier 9, and the classifier is
    // kept with the account.
    obligacion("classifier 8", 8, 601, 15, "PC-ANA", "Orvanel", 8);

    // The rows of the other workstation, the other module and classifier 8 are all due on 15/03
    // within the key, so their absence comes from those filters and not from the ranges.
    const std::vector<std::string> dentro = {"7-500", "7-999999", "12-1", "12-300", "due 10/03", "due 20/03"};
    // Lowering the first UEN starts the key at 6-500 and lets in 7-499; lowering the last one ends
    // it at 11-300 and drops both 12-1 and 12-300. Moving the workstation or the module swaps the
    // entire answer, while dropping the classifier filter only adds a row.
    prueba::VerificarLimites<Filtro>(
        Filtro{}, dentro,
        prueba::Unir<Filtro>(
            {{
                 {"the first account",
                  Clase::Codigo,
                  "500",
                  "one up",
                  [](Filtro& f) { f.cuentaDesde = 501; },
                  {},
                  {"7-500"}},
                 {"the first account",
                  Clase::Codigo,
                  "500",
                  "one down",
                  [](Filtro& f) { f.cuentaDesde = 499; },
                  {"7-499"},
                  {}},
                 {"the first UEN",
                  Clase::Codigo,
                  "7",
                  "one down",
                  [](Filtro& f) { f.uenDesde = 6; },
                  {"7-499"},
                  {}},
                 {"the last account",
                  Clase::Codigo,
                  "300",
                  "one down",
                  [](Filtro& f) { f.cuentaHasta = 299; },
                  {},
                  {"12-300"}},
                 {"the last account",
                  Clase::Codigo,
                  "300",
                  "one up",
                  [](Filtro& f) { f.cuentaHasta = 301; },
                  {"12-301"},
                  {}},
                 {"the last UEN",
                  Clase::Codigo,
                  "12",
                  "one down",
                  [](Filtro& f) { f.uenHasta = 11; },
                  {},
                  {"12-1", "12-300"}},
             },
             VencimientosDel10Al20<Filtro>(),
             {
                 {"the workstation",
                  Clase::Texto,
                  "PC-ANA",
                  "another",
                  [](Filtro& f) { f.pc = "PC-BETO"; },
                  {"another workstation's"},
                  dentro},
                 {"the module",
                  Clase::Texto,
                  "Orvanel",
                  "another",
                  [](Filtro& f) { f.subsistema = "Granos"; },
                  {"another module's"},
                  dentro},
                 // The work table holds the one side its generation just filled (the module's and
                 // workstation's rows are deleted first): the side selects nothing more.
                 {"the side", Clase::Opcion, "sales", "purchases", [](Filtro& f) { f.lado = "NP"; }, {}, {}},
                 {"the classifier",
                  Clase::Codigo,
                  "9",
                  "classifier 8",
                  [](Filtro& f) { f.clasificador = 8; },
                  {"classifier 8"},
                  dentro},
                 {"the classifier",
                  Clase::Codigo,
                  "9",
                  "every classifier",
                  [](Filtro& f) { f.clasificador = 0; },
                  {"classifier 8"},
                  {}},
             }}),
        [&](const Filtro& f) {
            // Reads the rows here because they are recognised by order number, whereas `llamar`
            // returns the text of a column as it stands.
            std::vector<std::string> filas;
            db::RecordSet rs = db::Catalogue::global()
                                   .call(*admin, "List_SaldosVencimientosPedidos",
                                         {Value(f.uenDesde), Value(f.cuentaDesde), Value(f.uenHasta),
                                          Value(f.cuentaHasta), Value(f.desde), Value(f.hasta), Value(f.lado),
                                          Value(f.subsistema), Value(f.pc), Value(f.clasificador)})
                                   .firstResult();
            // The index operator adds an empty name for a number the map does not hold, so an
            // unexpected row would appear as an empty text in the answer instead of being skipped.
            for (; !rs.eof(); rs.moveNext()) filas.push_back(nombres[rs["LST_NUMERO"].toInt32()]);
            return filas;
        });
}

}  // namespace
