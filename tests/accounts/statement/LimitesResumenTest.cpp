// Each filter bound of the statement's rows and of its opening balance traced to the rows at it, on
// both engines (LimitesLectura.h): the movements of UEN 3, account 125 in currency 2, by due date, after
// 10/03/2024 up to 20/03/2024, groupings 4 to 7, issued on or before 08/03/2024; a row at each bound, one
// inside it and one outside it, each named by its detail.
#include "accounts/statement/LectorResumenCuenta.h"
#include "tests/accounts/statement/Resumen.h"
#include "tests/support/LimitesLectura.h"

namespace {

using prueba::Clase;
using resumen::Filtro;
using resumentest::dia;
using resumentest::Movimiento;

// Fixture that plants rows differing from an accepted default in one respect, then asks which of
// them a filter takes. fila writes a row and records its name. leer gets the names back from the
// movements query, and saldo works them out from the opening balance, which is a single sum. Both
// return lists of names, so the two tests can state their expectations in the same form.
class LimitesResumen : public resumentest::Resumen {
  protected:
    // A movement of the filter's account, currency and grouping, issued 05/03/2024 and due 15/03/2024,
    // changed by `cambio`; each its own number.
    void fila(const std::string& nombre, const std::function<void(Movimiento&)>& cambio = {}) {
        // These defaults sit inside every bound of the filter both tests build, except that a due
        // date of 15/03 falls after the opening date. A row with one field changed therefore
        // enters or leaves because of that field alone.
        Movimiento m;
        m.uen = 3;
        m.cuenta = 125;
        m.moneda = 2;
        m.agrupacion = 5;
        m.fechaCbte = dia(5, 3, 2024);
        m.fechaDeuda = dia(15, 3, 2024);
        // Numbers start at 1 and grow by one per row, which keeps vouchers distinct and fixes the
        // bit each amount uses: row 1 is worth 1, row 2 is worth 2, row 5 is worth 16.
        m.numero = ++numero_;
        // Each row its own power of two: the opening balance, a sum, tells which rows it took.
        m.importe = std::to_string(1LL << (numero_ - 1));
        // Pushed once per row and in numbering order, so nombres_[i] belongs to the row worth 2^i.
        // saldo depends on that match.
        nombres_.push_back(nombre);
        m.detalle = nombre;
        // Runs after the defaults so it can override them, and before mov so the change reaches
        // the database. It must leave importe and detalle alone, since the row is recognised by
        // them. An empty function is skipped and the row keeps its defaults.
        if (cambio) cambio(m);
        mov(m);
    }
    std::vector<std::string> leer(const Filtro& f) {
        std::vector<std::string> nombres;
        // The filter is turned into a query and run on the session under test, so the bounds are
        // judged by what the database engine returns. The detail column carries the name fila gave
        // the row.
        for (db::RecordSet rs = accounts::LeerMovimientos(s(), resumen::ConsultaMovimientos(f)); !rs.eof();
             rs.moveNext())
            nombres.push_back(rs["DEU_DETALLE"].toText());
        return nombres;
    }
    // The rows the opening balance of `f` adds up, by the bits of its sum.
    std::vector<std::string> saldo(const Filtro& f) {
        // Dividing by the scale turns the currency's internal units back into whole amounts, so
        // bit i stands for row i. A sum of 19 is 1 + 2 + 16: rows 1, 2 and 5. The decoding needs
        // each row added at most once and with a positive sign; row 1 counted twice would read as
        // row 2.
        const std::int64_t suma =
            accounts::LeerSaldo(s(), resumen::ConsultaSaldoInicial(f)).units / db::Currency::kScale;
        std::vector<std::string> nombres;
        for (std::size_t i = 0; i < nombres_.size(); ++i)
            if (suma & (1LL << i)) nombres.push_back(nombres_[i]);
        return nombres;
    }
    // GoogleTest builds a new fixture object for each test and engine, so the numbering and the
    // names start afresh every time.
    std::int32_t numero_ = 0;
    std::vector<std::string> nombres_;
};
ORV_ON_BOTH_ENGINES(LimitesResumen);

// Plants rows at, just inside and just outside each bound, then shifts one bound at a time and
// states which rows must appear or vanish.
TEST_P(LimitesResumen, EachBoundOfTheStatementsRowsMovesTheRowsAtIt) {
    for (int d : {10, 11, 12, 19, 20, 21})
        fila("due " + std::to_string(d), [d](Movimiento& m) { m.fechaDeuda = dia(d, 3, 2024); });
    for (int g : {3, 4, 7, 8})
        fila("grouping " + std::to_string(g), [g](Movimiento& m) { m.agrupacion = g; });
    // The due date stays at 15/03, well inside the period, so only the issue date decides about
    // these three rows.
    for (int d : {7, 8, 9})
        fila("issued 0" + std::to_string(d), [d](Movimiento& m) { m.fechaCbte = dia(d, 3, 2024); });
    for (std::int16_t c : {1, 3}) fila("currency " + std::to_string(c), [c](Movimiento& m) { m.moneda = c; });
    fila("UEN 4", [](Movimiento& m) { m.uen = 4; });
    fila("account 126", [](Movimiento& m) { m.cuenta = 126; });

    Filtro f;
    f.uen = 3;
    f.cuenta = 125;
    // Exclusive bound: the row due on the 10th stays out and the one due on the 11th is the first
    // in. The upper bound hasta is inclusive, as are both groupings and the issue-date limit.
    f.desde = dia(10, 3, 2024);
    f.hasta = dia(20, 3, 2024);
    f.agrupacion = 4;
    f.agrupacionHasta = 7;
    f.topeCbte = dia(8, 3, 2024);
    f.moneda = 2;
    f.base = "V";
    // Eight of the seventeen rows. Those of another currency, UEN or account are left out, and
    // they replace this whole list when the filter moves to their value.
    const std::vector<std::string> dentro = {"due 11",     "due 12",     "due 19",    "due 20",
                                             "grouping 4", "grouping 7", "issued 07", "issued 08"};
    // Each case gives the bound, its kind and value, the change, then the rows gained and the rows
    // lost against `dentro`. Removing the issue-date limit gains only "issued 09", because every
    // other row was issued by the 8th or fails another bound.
    prueba::VerificarLimites<Filtro>(
        f, dentro,
        {
            // The period starts the day after the opening balance's date.
            {"the opening balance's date",
             Clase::Fecha,
             "2024-03-10",
             "a day later",
             [](Filtro& x) { x.desde = dia(11, 3, 2024); },
             {},
             {"due 11"}},
            {"the opening balance's date",
             Clase::Fecha,
             "2024-03-10",
             "a day earlier",
             [](Filtro& x) { x.desde = dia(9, 3, 2024); },
             {"due 10"},
             {}},
            {"the period's last day",
             Clase::Fecha,
             "2024-03-20",
             "a day earlier",
             [](Filtro& x) { x.hasta = dia(19, 3, 2024); },
             {},
             {"due 20"}},
            {"the period's last day",
             Clase::Fecha,
             "2024-03-20",
             "a day later",
             [](Filtro& x) { x.hasta = dia(21, 3, 2024); },
             {"due 21"},
             {}},
            {"the first grouping",
             Clase::Codigo,
             "4",
             "one up",
             [](Filtro& x) { x.agrupacion = 5; },
             {},
             {"grouping 4"}},
            {"the first grouping",
             Clase::Codigo,
             "4",
             "one down",
             [](Filtro& x) { x.agrupacion = 3; },
             {"grouping 3"},
             {}},
            {"the last grouping",
             Clase::Codigo,
             "7",
             "one down",
             [](Filtro& x) { x.agrupacionHasta = 6; },
             {},
             {"grouping 7"}},
            {"the last grouping",
             Clase::Codigo,
             "7",
             "one up",
             [](Filtro& x) { x.agrupacionHasta = 8; },
             {"grouping 8"},
             {}},
            {"the issue-date limit",
             Clase::Fecha,
             "2024-03-08",
             "a day earlier",
             [](Filtro& x) { x.topeCbte = dia(7, 3, 2024); },
             {},
             {"issued 08"}},
            {"the issue-date limit",
             Clase::Fecha,
             "2024-03-08",
             "a day later",
             [](Filtro& x) { x.topeCbte = dia(9, 3, 2024); },
             {"issued 09"},
             {}},
            {"the issue-date limit",
             Clase::Fecha,
             "2024-03-08",
             "none",
             [](Filtro& x) { x.topeCbte.reset(); },
             {"issued 09"},
             {}},
            {"the currency",
             Clase::Codigo,
             "2",
             "the local amounts of every currency",
             [](Filtro& x) { x.moneda = resumen::kMonedaLocal; },
             {"currency 1", "currency 3"},
             {}},
            {"the currency",
             Clase::Codigo,
             "2",
             "currency 1",
             [](Filtro& x) { x.moneda = 1; },
             {"currency 1"},
             dentro},
            {"the UEN", Clase::Codigo, "3", "UEN 4", [](Filtro& x) { x.uen = 4; }, {"UEN 4"}, dentro},
            {"the account",
             Clase::Codigo,
             "125",
             "account 126",
             [](Filtro& x) { x.cuenta = 126; },
             {"account 126"},
             dentro},
        },
        [&](const Filtro& x) { return leer(x); });
}

// The opening balance takes the rows up to the opening date, under the same account, grouping,
// issue-date and currency bounds.
TEST_P(LimitesResumen, EachBoundOfTheOpeningBalanceMovesTheRowsAtIt) {
    // The days are text so that the name keeps its leading zero and matches "due 09" below;
    // std::stoi reads base 10, so "09" gives 9.
    for (const char* d : {"09", "10", "11"})
        fila(std::string("due ") + d, [d](Movimiento& m) { m.fechaDeuda = dia(std::stoi(d), 3, 2024); });
    for (int g : {3, 4, 7, 8})
        fila("grouping " + std::to_string(g), [g](Movimiento& m) {
            m.agrupacion = g;
            // With the default due date of 15/03 these rows would fall after the opening date and
            // no grouping could show up in the balance.
            m.fechaDeuda = dia(1, 3, 2024);
        });
    for (int d : {7, 8, 9})
        fila("issued 0" + std::to_string(d), [d](Movimiento& m) {
            m.fechaCbte = dia(d, 3, 2024);
            // Due on the 9th, they remain in the balance even when the opening date is moved back
            // to the 9th, so that case loses only "due 10".
            m.fechaDeuda = dia(9, 3, 2024);
        });
    // Puts a row before the opening date, leaving the currency, UEN or account as the only reason
    // to reject it.
    const auto antes = [](Movimiento& m) { m.fechaDeuda = dia(1, 3, 2024); };
    for (std::int16_t c : {1, 3})
        fila("currency " + std::to_string(c), [c, antes](Movimiento& m) {
            antes(m);
            m.moneda = c;
        });
    fila("UEN 4", [antes](Movimiento& m) {
        antes(m);
        m.uen = 4;
    });
    fila("account 126", [antes](Movimiento& m) {
        antes(m);
        m.cuenta = 126;
    });

    // Same filter values as in the rows test, with the opening date now inclusive: "due 10" counts
    // here and not there, so a movement falls on one side only. No case below moves hasta.
    Filtro f;
    f.uen = 3;
    f.cuenta = 125;
    f.desde = dia(10, 3, 2024);
    f.hasta = dia(20, 3, 2024);
    f.agrupacion = 4;
    f.agrupacionHasta = 7;
    f.topeCbte = dia(8, 3, 2024);
    f.moneda = 2;
    f.base = "V";
    // These are rows 1, 2, 5, 6, 8 and 9, so the balance to decode is 1 + 2 + 16 + 32 + 128 + 256
    // = 435.
    const std::vector<std::string> dentro = {"due 09",     "due 10",    "grouping 4",
                                             "grouping 7", "issued 07", "issued 08"};
    // Moving the opening date works the opposite way from the rows test: a day later gains "due
    // 11" here, while there it loses it.
    prueba::VerificarLimites<Filtro>(
        f, dentro,
        {
            {"the opening balance's date",
             Clase::Fecha,
             "2024-03-10",
             "a day later",
             [](Filtro& x) { x.desde = dia(11, 3, 2024); },
             {"due 11"},
             {}},
            {"the opening balance's date",
             Clase::Fecha,
             "2024-03-10",
             "a day earlier",
             [](Filtro& x) { x.desde = dia(9, 3, 2024); },
             {},
             {"due 10"}},
            {"the first grouping",
             Clase::Codigo,
             "4",
             "one up",
             [](Filtro& x) { x.agrupacion = 5; },
             {},
             {"grouping 4"}},
            {"the first grouping",
             Clase::Codigo,
             "4",
             "one down",
             [](Filtro& x) { x.agrupacion = 3; },
             {"grouping 3"},
             {}},
            {"the last grouping",
             Clase::Codigo,
             "7",
             "one down",
             [](Filtro& x) { x.agrupacionHasta = 6; },
             {},
             {"grouping 7"}},
            {"the last grouping",
             Clase::Codigo,
             "7",
             "one up",
             [](Filtro& x) { x.agrupacionHasta = 8; },
             {"grouping 8"},
             {}},
            {"the issue-date limit",
             Clase::Fecha,
             "2024-03-08",
             "a day earlier",
             [](Filtro& x) { x.topeCbte = dia(7, 3, 2024); },
             {},
             {"issued 08"}},
            {"the issue-date limit",
             Clase::Fecha,
             "2024-03-08",
             "a day later",
             [](Filtro& x) { x.topeCbte = dia(9, 3, 2024); },
             {"issued 09"},
             {}},
            {"the currency",
             Clase::Codigo,
             "2",
             "the local amounts of every currency",
             [](Filtro& x) { x.moneda = resumen::kMonedaLocal; },
             {"currency 1", "currency 3"},
             {}},
            {"the UEN", Clase::Codigo, "3", "UEN 4", [](Filtro& x) { x.uen = 4; }, {"UEN 4"}, dentro},
            {"the account",
             Clase::Codigo,
             "125",
             "account 126",
             [](Filtro& x) { x.cuenta = 126; },
             {"account 126"},
             dentro},
        },
        [&](const Filtro& x) { return saldo(x); });
}

}  // namespace
