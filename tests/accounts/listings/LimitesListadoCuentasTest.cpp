// Each filter bound of the account roll (the account listings' List_MaestroCuentasNum) traced to the
// accounts at it, on both engines (LimitesLectura.h): UENs 7 to 12 apart from accounts 500 to 800, 1 to
// 3 own farms, either registry state, VAT conditions 2 to 4, classifiers 8 to 10, seller 14-33, mark 5;
// each account of UEN 8 with 2 farms, registered, VAT condition 3, classifier 9, that seller and mark
// unless its name says otherwise.
#include "tests/accounts/Cuentas.h"
#include "tests/support/LimitesLectura.h"

namespace {

using db::Value;
using prueba::Clase;

// Sets up accounts that differ from a common base account in one property, so that when a filter
// bound moves, that property alone decides whether the account is listed. The tests read names
// back from the listing and compare them with names given here, so the wording of a name is part
// of the test: changing "farms 3" in one place breaks the expected lists in another.
class LimitesListadoCuentas : public cuentastest::Cuentas {
  protected:
    // One account before it is stored. Its defaults pass the base filter of both rolls: UEN 8 lies
    // between 7 and 12, 2 farms between 1 and 3, VAT condition 3 between 2 and 4, classifier 9
    // between 8 and 10. A default moved onto or past a bound would make unrelated accounts come
    // and go with that bound.
    struct Fila {
        std::int16_t uen = 8;
        std::int32_t codigo = 0;  // 0: the next from 601
        int explotaciones = 2;
        std::int16_t registro = 1, iva = 3;
        std::int32_t clasificador = 9;
        // A seller is identified by two numbers, its UEN and its code. They are separate fields so
        // that an account can share one half with seller 14-33 and differ in the other.
        std::int16_t uenVendedor = 14;
        std::int32_t vendedor = 33;
        // Becomes one stored row per element, so an account can carry several marks; an empty list
        // would store none.
        std::vector<std::int32_t> marcas{5};
    };
    // Stores one account with its farms and marks. The change runs on the defaults before anything
    // is written, and before the code is chosen, so a code set by the change is kept. Called
    // without a change, as the groupings test does, the empty function is skipped and the base
    // account is stored.
    void fila(const std::string& nombre, const std::function<void(Fila&)>& cambio = {}) {
        Fila f;
        if (cambio) cambio(f);
        // Zero means that the change set no code. The counter is raised first and then used, so
        // codigo_ holds the code just given out, which the groupings test relies on.
        if (f.codigo == 0) f.codigo = ++codigo_;
        cuenta(f.uen, f.codigo, nombre, f.uenVendedor, f.vendedor, f.clasificador);
        // The call above takes neither the registry state nor the VAT condition, so both are set
        // on the row afterwards. UEN and code together pick the account, and the row has to exist
        // by then, otherwise the update would touch nothing.
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_REGPRODUCTORES = ?, MAE_SITUACIONIVA = ? WHERE MAE_CODIGOUEN = ? "
            "AND "
            "MAE_CODIGO = ?",
            {Value(f.registro), Value(f.iva), Value(f.uen), Value(f.codigo)});
        // Farms are numbered from 1 within the account: 3 farms give rows 1, 2 and 3, and 0 farms
        // give no row at all. prueba::fila writes a single table row and needs its qualifier here,
        // because the unqualified name finds this class's own method, which stores a whole
        // account.
        for (int e = 1; e <= f.explotaciones; ++e)
            prueba::fila(*admin, "EXPLOTACIONESCUENTA",
                         {{"EXC_CODIGOUENCTA", Value(f.uen)},
                          {"EXC_CODIGOMAE", Value(f.codigo)},
                          {"EXC_CODIGOEXP", Value(std::int32_t{e})}});
        // Each mark is a row of its own, so {4, 5} makes two rows for the same account.
        for (std::int32_t m : f.marcas)
            prueba::fila(*admin, "MAESTROCUENTASMARCASON",
                         {{"MCM_CODIGOUEN", Value(f.uen)},
                          {"MCM_CODIGOMAE", Value(f.codigo)},
                          {"MCM_MARCA", Value(m)}});
    }
    // The accounts of the roll's bounds.
    void filasDelPadron() {
        // Two accounts sit on the bounds, 7 and 12, and two lie one step outside, 6 and 13. They
        // take the codes 601 to 604, well within 500 to 800, so the account range has no say in
        // whether they are listed.
        for (std::int16_t u : {6, 7, 12, 13}) fila("UEN " + std::to_string(u), [u](Fila& f) { f.uen = u; });
        // These four set their own codes and so leave the counter alone. The 22 other accounts get
        // 601 to 622, which neither collide with these codes nor leave the range from 500 to 800;
        // added accounts must keep to that as well.
        for (std::int32_t c : {499, 500, 800, 801})
            fila("account " + std::to_string(c), [c](Fila& f) { f.codigo = c; });
        // Two farms is the default, so just the bounds 1 and 3 and their outer neighbours 0 and 4
        // are needed.
        for (int e : {0, 1, 3, 4}) fila("farms " + std::to_string(e), [e](Fila& f) { f.explotaciones = e; });
        // The single account with registry state 0. Narrowing the registry range to 1 therefore
        // drops it alone, and narrowing the range to 0 leaves it alone.
        fila("unregistered", [](Fila& f) { f.registro = 0; });
        // Conditions 2 and 4 are the bounds, 1 and 5 the first values beyond them; the default 3
        // lies in the middle.
        for (std::int16_t i : {1, 2, 4, 5}) fila("VAT " + std::to_string(i), [i](Fila& f) { f.iva = i; });
        for (std::int32_t c : {7, 8, 10, 11})
            fila("classifier " + std::to_string(c), [c](Fila& f) { f.clasificador = c; });
        // This seller and the next each share one half with 14-33. A listing that compared just
        // the UEN would let 14-34 in, and one that compared just the code would let 1-33 in.
        fila("seller 14-34", [](Fila& f) { f.vendedor = 34; });
        fila("seller 1-33", [](Fila& f) { f.uenVendedor = 1; });
        // Both halves are zero, the same pair that the account roll's "unassigned" case passes as
        // its filter.
        fila("no seller", [](Fila& f) {
            f.uenVendedor = 0;
            f.vendedor = 0;
        });
        // With mark 5 asked for, this account stays out of the account roll while the next one,
        // which has both marks, is in. With mark 4 asked for, both are listed and the accounts
        // that have mark 5 alone drop out.
        fila("mark 4", [](Fila& f) { f.marcas = {4}; });
        fila("marks 4 and 5", [](Fila& f) { f.marcas = {4, 5}; });
    }
    // The last code given out, so the first account gets 601. GoogleTest builds a new fixture
    // object for each test, which starts the numbering again every time.
    std::int32_t codigo_ = 600;
};
// A TEST_P body runs only for the parameters its suite is instantiated with, so the name here must
// be that of the fixture used by the tests below.
ORV_ON_BOTH_ENGINES(LimitesListadoCuentas);

TEST_P(LimitesListadoCuentas, EachBoundOfTheAccountRollMovesTheAccountsAtIt) {
    // The arguments of one call, with the base filter as defaults. A case changes one or two of
    // them and leaves the rest. The ranges are described by pointers to these members, and all of
    // the members are 32-bit, so giving one another type would also change the pointer passed for
    // it.
    struct Filtro {
        std::int32_t uenDesde = 7, uenHasta = 12, cuentaDesde = 500, cuentaHasta = 800, explotaciones = 1,
                     explotacionesHasta = 3, registro = 0, registroHasta = 1, iva = 2, ivaHasta = 4,
                     clasificador = 8, clasificadorHasta = 10, uenResponsable = 14, responsable = 33,
                     marca = 5;
    };
    // Must come before the listing is called, since the expected names below refer to these
    // accounts.
    filasDelPadron();

    // The 12 of the 26 stored accounts that the base filter lists. Out are the outer neighbours of
    // the five ranges (UEN 6 and 13, accounts 499 and 801, farms 0 and 4, VAT 1 and 5, classifiers
    // 7 and 11), the three accounts with another seller or none, and "mark 4". A new account in
    // filasDelPadron that passes the base filter has to be added here too.
    const std::vector<std::string> dentro = {"UEN 7",   "UEN 12",       "account 500",   "account 800",
                                             "farms 1", "farms 3",      "unregistered",  "VAT 2",
                                             "VAT 4",   "classifier 8", "classifier 10", "marks 4 and 5"};
    // What disappears when the registry's upper bound falls to 0: the 11 listed accounts other
    // than "unregistered". It is derived from the list above so that the two cannot drift apart.
    std::vector<std::string> registrados;
    for (const std::string& d : dentro)
        if (d != "unregistered") registrados.push_back(d);
    // A case gives a label, a kind, the base value, the change in words, the change itself, then
    // the accounts that come in and those that go out compared with the base list. For example, a
    // minimum of 2 farms loses "farms 1", while a minimum of 0 gains "farms 0". The seller is
    // matched exactly and not as a range, so asking for another one loses the whole base list.
    prueba::VerificarLimites<Filtro>(Filtro{}, dentro,
                                     prueba::Unir<Filtro>({prueba::Rango<Filtro>("UEN", &Filtro::uenDesde, 7,
                                                                                 &Filtro::uenHasta, 12,
                                                                                 "UEN "),
                                                           prueba::Rango<Filtro>(
                                                               "account", &Filtro::cuentaDesde, 500,
                                                               &Filtro::cuentaHasta, 800, "account "),
                                                           {{"the fewest farms",
                                                             Clase::Codigo,
                                                             "1",
                                                             "one more",
                                                             [](Filtro& f) { f.explotaciones = 2; },
                                                             {},
                                                             {"farms 1"}},
                                                            {"the fewest farms",
                                                             Clase::Codigo,
                                                             "1",
                                                             "none",
                                                             [](Filtro& f) { f.explotaciones = 0; },
                                                             {"farms 0"},
                                                             {}},
                                                            {"the most farms",
                                                             Clase::Codigo,
                                                             "3",
                                                             "one less",
                                                             [](Filtro& f) { f.explotacionesHasta = 2; },
                                                             {},
                                                             {"farms 3"}},
                                                            {"the most farms",
                                                             Clase::Codigo,
                                                             "3",
                                                             "one more",
                                                             [](Filtro& f) { f.explotacionesHasta = 4; },
                                                             {"farms 4"},
                                                             {}},
                                                            {"the registry",
                                                             Clase::Opcion,
                                                             "0 to 1",
                                                             "registered only",
                                                             [](Filtro& f) { f.registro = 1; },
                                                             {},
                                                             {"unregistered"}},
                                                            {"the registry",
                                                             Clase::Opcion,
                                                             "0 to 1",
                                                             "unregistered only",
                                                             [](Filtro& f) { f.registroHasta = 0; },
                                                             {},
                                                             registrados}},
                                                           prueba::Rango<Filtro>(
                                                               "VAT condition", &Filtro::iva,
                                                               2, &Filtro::ivaHasta, 4, "VAT "),
                                                           prueba::Rango<Filtro>("classifier",
                                                                                 &Filtro::clasificador, 8,
                                                                                 &Filtro::clasificadorHasta,
                                                                                 10, "classifier "),
                                                           {{"the seller's code",
                                                             Clase::Codigo,
                                                             "33",
                                                             "seller 14-34",
                                                             [](Filtro& f) { f.responsable = 34; },
                                                             {"seller 14-34"},
                                                             dentro},
                                                            {"the seller's UEN",
                                                             Clase::Codigo,
                                                             "14",
                                                             "seller 1-33",
                                                             [](Filtro& f) { f.uenResponsable = 1; },
                                                             {"seller 1-33"},
                                                             dentro},
                                                            {"the seller",
                                                             Clase::Opcion,
                                                             "14-33",
                                                             "unassigned",
                                                             [](Filtro& f) {
                                                                 // Both halves change together: no stored account has
                                                                 // seller 0-33 or 14-0, so changing one half would
                                                                 // not reach "no seller". The pair 0-0 lists that
                                                                 // account and loses the whole base list.
                                                                 f.uenResponsable = 0;
                                                                 f.responsable = 0;
                                                             },
                                                             {"no seller"},
                                                             dentro},
                                                            {"the seller",
                                                             Clase::Opcion,
                                                             "14-33",
                                                             "any",
                                                             [](Filtro& f) {
                                                                 // This pair lifts the seller condition: the accounts
                                                                 // with seller 14-34, with seller 1-33 and with none
                                                                 // come in, and nothing goes out. The other
                                                                 // conditions still hold, which these three accounts
                                                                 // meet through their defaults.
                                                                 f.uenResponsable = -99;
                                                                 f.responsable = -9999;
                                                             },
                                                             {"seller 14-34", "seller 1-33", "no seller"},
                                                             {}},
                                                            {"the mark",
                                                             Clase::Codigo,
                                                             "5",
                                                             "mark 4",
                                                             [](Filtro& f) { f.marca = 4; },
                                                             {"mark 4"},
                                                             [&] {
                                                                 // Asking for mark 4 loses the accounts that have
                                                                 // mark 5 alone, 11 of the 12. "marks 4 and 5" is
                                                                 // left out of the losses because it has the mark
                                                                 // asked for as well.
                                                                 std::vector<std::string> r;
                                                                 for (const std::string& d : dentro)
                                                                     if (d != "marks 4 and 5") r.push_back(d);
                                                                 return r;
                                                             }()},
                                                            {"the mark",
                                                             Clase::Codigo,
                                                             "5",
                                                             "any",
                                                             [](Filtro& f) { f.marca = 0; },
                                                             {"mark 4"},
                                                             {}}}}),
                                     [&](const Filtro& f) {
                                         // Runs the listing for one filter and returns the account
                                         // names found, which is what the expected lists are
                                         // written in.
                                         std::vector<std::string> filas;
                                         // The 15 arguments are matched by position. They are all
                                         // 32-bit integers, so two swapped bounds would still
                                         // compile and show up only as wrong accounts. Keep the
                                         // order in step with the procedure's parameters, not with
                                         // the order of the struct.
                                         db::RecordSet rs =
                                             db::Catalogue::global()
                                                 .call(
                                                     *admin, "List_MaestroCuentasNum",
                                                     {Value(f.uenDesde), Value(f.uenHasta),
                                                      Value(f.cuentaDesde), Value(f.cuentaHasta),
                                                      Value(f.explotaciones), Value(f.explotacionesHasta),
                                                      Value(f.registro), Value(f.registroHasta), Value(f.iva),
                                                      Value(f.ivaHasta), Value(f.clasificador),
                                                      Value(f.clasificadorHasta), Value(f.uenResponsable),
                                                      Value(f.responsable), Value(f.marca)})
                                                 .firstResult();
                                         // MAE_RAZONSOCIAL brings back the name given to fila,
                                         // which ties a listed row to an expected account.
                                         for (; !rs.eof(); rs.moveNext())
                                             filas.push_back(rs["MAE_RAZONSOCIAL"].toText());
                                         return filas;
                                     });
}

// The tax roll (List_MaestroCuentasImpoAlf) over the same accounts: every account whatever its farms
// and marks; the session date it takes lists no account more or less.
TEST_P(LimitesListadoCuentas, EachBoundOfTheTaxRollMovesTheAccountsAtIt) {
    // There are no farm or mark fields here, because this listing takes no such arguments. The
    // date and the order are text, unlike the numeric bounds around them.
    struct Filtro {
        std::int32_t uenDesde = 7, uenHasta = 12, cuentaDesde = 500, cuentaHasta = 800;
        // Year, month and day as eight digits without separators. The date case moves it to
        // 20240306 and expects both lists of changes to be empty.
        std::string fecha = "20240305";
        std::int32_t registro = 0, registroHasta = 1, iva = 2, ivaHasta = 4, clasificador = 8,
                     clasificadorHasta = 10, uenResponsable = 14, responsable = 33;
        std::string orden = "N";
    };
    filasDelPadron();
    // 15 accounts, three more than in the account roll: "farms 0", "farms 4" and "mark 4", which
    // were out there because of their farms or marks alone. The other 11 stay out through their
    // UEN, account code, VAT condition, classifier or seller.
    std::vector<std::string> dentro = {"UEN 7",         "UEN 12",  "account 500",  "account 800",
                                       "farms 0",       "farms 1", "farms 3",      "farms 4",
                                       "unregistered",  "VAT 2",   "VAT 4",        "classifier 8",
                                       "classifier 10", "mark 4",  "marks 4 and 5"};
    // Built again from this test's own list, so it holds 14 names here and includes the three
    // additional accounts.
    std::vector<std::string> registrados;
    for (const std::string& d : dentro)
        if (d != "unregistered") registrados.push_back(d);
    // The range, registry and seller cases work as in the account roll, but a seller case that
    // drops the base list now drops 15 accounts, since it refers to this test's list.
    prueba::VerificarLimites<Filtro>(Filtro{}, dentro,
                                     prueba::Unir<Filtro>({prueba::Rango<Filtro>("UEN", &Filtro::uenDesde, 7,
                                                                                 &Filtro::uenHasta, 12,
                                                                                 "UEN "),
                                                           prueba::Rango<Filtro>(
                                                               "account", &Filtro::cuentaDesde, 500,
                                                               &Filtro::cuentaHasta, 800, "account "),
                                                           {{"the session date",
                                                             Clase::Fecha,
                                                             "2024-03-05",
                                                             "a day later",
                                                             [](Filtro& f) { f.fecha = "20240306"; },
                                                             {},
                                                             {}},
                                                            {"the registry",
                                                             Clase::Opcion,
                                                             "0 to 1",
                                                             "registered only",
                                                             [](Filtro& f) { f.registro = 1; },
                                                             {},
                                                             {"unregistered"}},
                                                            {"the registry",
                                                             Clase::Opcion,
                                                             "0 to 1",
                                                             "unregistered only",
                                                             [](Filtro& f) { f.registroHasta = 0; },
                                                             {},
                                                             registrados}},
                                                           prueba::Rango<Filtro>(
                                                               "VAT condition", &Filtro::iva, 2,
                                                               &Filtro::ivaHasta, 4, "VAT "),
                                                           prueba::Rango<Filtro>(
                                                               "classifier", &Filtro::clasificador, 8,
                                                               &Filtro::clasificadorHasta, 10, "classifier "),
                                                           {{"the seller's code",
                                                             Clase::Codigo,
                                                             "33",
                                                             "seller 14-34",
                                                             [](Filtro& f) { f.responsable = 34; },
                                                             {"seller 14-34"},
                                                             dentro},
                                                            {"the seller's UEN",
                                                             Clase::Codigo,
                                                             "14",
                                                             "seller 1-33",
                                                             [](Filtro& f) { f.uenResponsable = 1; },
                                                             {"seller 1-33"},
                                                             dentro},
                                                            {"the seller",
                                                             Clase::Opcion,
                                                             "14-33",
                                                             "any",
                                                             [](Filtro& f) {
                                                                 // The same pair as in the account roll lifts the
                                                                 // seller condition here too, adding the three
                                                                 // accounts with another seller or none.
                                                                 f.uenResponsable = -99;
                                                                 f.responsable = -9999;
                                                             },
                                                             {"seller 14-34", "seller 1-33", "no seller"},
                                                             {}}}}),
                                     [&](const Filtro& f) {
                                         std::vector<std::string> filas;
                                         // 14 arguments by position: the date comes fifth, between
                                         // the account range and the registry range, and the order
                                         // comes last. The numeric ones can be swapped without a
                                         // compile error.
                                         db::RecordSet rs =
                                             db::Catalogue::global()
                                                 .call(*admin, "List_MaestroCuentasImpoAlf",
                                                       {Value(f.uenDesde), Value(f.uenHasta),
                                                        Value(f.cuentaDesde), Value(f.cuentaHasta),
                                                        Value(f.fecha), Value(f.registro),
                                                        Value(f.registroHasta), Value(f.iva),
                                                        Value(f.ivaHasta), Value(f.clasificador),
                                                        Value(f.clasificadorHasta), Value(f.uenResponsable),
                                                        Value(f.responsable), Value(f.orden)})
                                                 .firstResult();
                                         for (; !rs.eof(); rs.moveNext())
                                             filas.push_back(rs["MAE_RAZONSOCIAL"].toText());
                                         return filas;
                                     });
}

// The accounts of one grouping, by account (List_AgrupacionesCuentasNum) and by name
// (List_AgrupacionesCuentasAlf): grouping 5, not its neighbours.
TEST_P(LimitesListadoCuentas, EachBoundOfTheGroupingsAccountsMovesTheAccountsAtIt) {
    // The procedure's name is part of the filter, so a case can switch from one listing to the
    // other in the same way as it changes a bound. This works because both take the grouping as
    // their single argument.
    struct Filtro {
        std::int32_t agrupacion = 5;
        std::string listado = "List_AgrupacionesCuentasNum";
    };
    // The three groupings are stored before the links that refer to them by code. 4 and 6 are
    // there so that a filter comparing with "at least" or "at most" would list an account too
    // many.
    prueba::fila(*admin, "AGRUPACIONES",
                 {{"AGP_CODIGO", Value(std::int32_t{4})}, {"AGP_DESCRIPCION", Value("Cuatro")}});
    prueba::fila(*admin, "AGRUPACIONES",
                 {{"AGP_CODIGO", Value(std::int32_t{5})}, {"AGP_DESCRIPCION", Value("Cinco")}});
    prueba::fila(*admin, "AGRUPACIONES",
                 {{"AGP_CODIGO", Value(std::int32_t{6})}, {"AGP_DESCRIPCION", Value("Seis")}});
    // One base account per grouping: 601 in grouping 4, 602 in 5 and 603 in 6. The accounts differ
    // in name, code and grouping alone.
    for (std::int32_t g : {4, 5, 6}) {
        fila("grouping " + std::to_string(g));
        // codigo_ is the code of the account stored just above, which is true only because fila
        // was called without a code of its own; with a fixed code it would still point to an
        // earlier account. The UEN 8 written here has to match the default in Fila.
        prueba::fila(*admin, "AGRUPACIONESCUENTA",
                     {{"ACU_CODIGOUEN", Value(std::int16_t{8})},
                      {"ACU_CODIGOMAE", Value(codigo_)},
                      {"ACU_CODIGOAGP", Value(g)}});
    }
    // The grouping is matched exactly, so moving it by one swaps one account for another: 6 brings
    // in "grouping 6" and loses "grouping 5". The order case expects no change, as the listing by
    // name must return the same account.
    prueba::VerificarLimites<Filtro>(
        Filtro{}, {"grouping 5"},
        {
            {"the grouping",
             Clase::Codigo,
             "5",
             "one up",
             [](Filtro& f) { f.agrupacion = 6; },
             {"grouping 6"},
             {"grouping 5"}},
            {"the grouping",
             Clase::Codigo,
             "5",
             "one down",
             [](Filtro& f) { f.agrupacion = 4; },
             {"grouping 4"},
             {"grouping 5"}},
            {"the order",
             Clase::Opcion,
             "by account",
             "by name",
             [](Filtro& f) { f.listado = "List_AgrupacionesCuentasAlf"; },
             {},
             {}},
        },
        [&](const Filtro& f) {
            std::vector<std::string> filas;
            // The procedure called comes from the filter and not from a literal, so the order case
            // runs through this same code.
            db::RecordSet rs =
                db::Catalogue::global().call(*admin, f.listado, {Value(f.agrupacion)}).firstResult();
            for (; !rs.eof(); rs.moveNext()) filas.push_back(rs["MAE_RAZONSOCIAL"].toText());
            return filas;
        });
}

}  // namespace
