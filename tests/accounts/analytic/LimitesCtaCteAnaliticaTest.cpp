// Each filter bound of the analytic query's instalments traced to the rows at it, on both engines
// (LimitesLectura.h): entity 1, UEN 7, account 150, open instalments only, grouping 5, issued from
// 10/03/2024, in dollars (2) or currency 3; a row at each bound, one inside it and one outside it, each
// named by its detail. The totals' count of the grid's rows follows every move.
#include "accounts/analytic/LectorCtaCteAnalitica.h"
#include "tests/accounts/statement/Resumen.h"
#include "tests/support/LimitesLectura.h"

namespace {

using accounts::FiltroCtaCte;
using accounts::ModoMoneda;
using db::Value;
using prueba::Clase;
using resumentest::dia;
using resumentest::Movimiento;

// Builds one-row-per-bound data, then moves the filter one setting at a time and compares which
// rows come back. A row carries its name in the detail column, so the query's result reads as a
// list of names to hold against the expected ones. The rows have to be inserted before the check
// runs, since each reading goes to the same tables with only the filter changed.
class LimitesCtaCteAnalitica : public resumentest::Resumen {
  protected:
    // A dollar instalment of account 7-150, grouping 5, issued 15/03/2024 and due 25/03/2024, changed
    // by `cambio`; each its own number. `despues` changes what the writer of the fixture leaves fixed.
    void fila(const std::string& nombre, const std::function<void(Movimiento&)>& cambio = {},
              const std::string& despues = "") {
        // These defaults satisfy the whole base filter, so a row changed in one field is left out
        // for that field alone.
        Movimiento m;
        m.uen = 7;
        m.cuenta = 150;
        m.moneda = 2;
        m.agrupacion = 5;
        // Both dates lie past each from-date tried (09/03 to 11/03), so an unchanged row passes by
        // issue date and by due date alike.
        m.fechaCbte = dia(15, 3, 2024);
        m.fechaDeuda = dia(25, 3, 2024);
        // The two amounts differ so that the peso one cannot stand in for the currency one: a row
        // with 1200.75 paid is closed against 1200.75 but would still look open against 1500.25.
        m.importe = "1500.25";
        m.importeMoneda = "1200.75";
        m.numero = ++numero_;
        m.detalle = nombre;
        // Runs after the defaults so it can override them, and before the insert. It must leave
        // the detail alone, because the updates below find the row by `nombre`.
        if (cambio) cambio(m);
        mov(m);
        // Makes the row open and unpaid first; `despues` comes later so that its own paid or
        // cancelled values stay. Two rows sharing a name would both be updated, so names must be
        // unique.
        admin->execute("UPDATE IECTASCTES SET DEU_CANCELADA = 0, DEU_IMPORTEPAGADO = 0 WHERE DEU_DETALLE = ?",
                       {Value(nombre)});
        // `despues` is joined in as SQL text, not bound as a value, which lets it refer to other
        // columns, as in "DEU_IMPORTEPAGADO = DEU_IMPORTEMONEDA - 0.01".
        if (!despues.empty())
            admin->execute("UPDATE IECTASCTES SET " + despues + " WHERE DEU_DETALLE = ?", {Value(nombre)});
    }
    // Each filter is read twice, once for the rows and once for the totals. A wrong count is a
    // non-fatal failure, so the names are still returned and compared.
    std::vector<std::string> leer(const FiltroCtaCte& f) {
        std::vector<std::string> nombres;
        for (db::RecordSet rs = accounts::AbrirConsultaCtaCte(s(), f); !rs.eof(); rs.moveNext())
            nombres.push_back(rs["DEU_DETALLE"].toText());
        accounts::OpcionesMoneda o;
        // The totals take the currency mode from their options as well as from the filter, so both
        // must agree when a case changes the mode.
        o.modo = f.modo;
        EXPECT_EQ(accounts::SumarTotalesCtaCte(s(), f, o).cantidad, static_cast<int>(nombres.size()))
            << "the totals count the grid's rows";
        return nombres;
    }
    std::int32_t numero_ = 0;
};
ORV_ON_BOTH_ENGINES(LimitesCtaCteAnalitica);

TEST_P(LimitesCtaCteAnalitica, EachBoundOfTheInstalmentsMovesTheRowsAtIt) {
    for (int d : {9, 10, 11})
        fila("issued " + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/03",
             [d](Movimiento& m) { m.fechaCbte = dia(d, 3, 2024); });
    // Issued long before the from-date, due around it.
    for (int d : {9, 10, 11})
        fila("due " + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/03", [d](Movimiento& m) {
            // Issue on 01/03 precedes even the earliest from-date tried, so by issue date these
            // rows appear only when the from-date is cleared.
            m.fechaCbte = dia(1, 3, 2024);
            m.fechaDeuda = dia(d, 3, 2024);
        });
    for (std::int32_t g : {4, 6})
        fila("grouping " + std::to_string(g), [g](Movimiento& m) { m.agrupacion = g; });
    // Currency 3 belongs to the base list {2, 3}; 1 and 4 are its neighbours on either side and
    // stay out until the list is cleared.
    for (std::int16_t c : {1, 3, 4})
        fila("currency " + std::to_string(c), [c](Movimiento& m) { m.moneda = c; });
    fila("UEN 12", [](Movimiento& m) { m.uen = 12; });
    fila("account 151", [](Movimiento& m) { m.cuenta = 151; });
    fila("entity 2", {}, "DEU_TIPOENTIDAD = 2");
    fila("cancelled", {}, "DEU_CANCELADA = 1");
    // Not flagged as cancelled, yet expected out of the open ones: full payment closes a row by
    // itself. The next row, one cent short, must stay in.
    fila("paid", {}, "DEU_IMPORTEPAGADO = DEU_IMPORTEMONEDA");
    fila("paid but a cent", {}, "DEU_IMPORTEPAGADO = DEU_IMPORTEMONEDA - 0.01");

    FiltroCtaCte f;
    f.tipoEntidad = 1;
    f.uen = 7;
    f.cuenta = 150;
    f.noCancelados = true;
    f.agrupacion = 5;
    f.fechaDesde = "20240310";
    // With this mode the currency list alone decides, so currencies 2 and 3 both pass.
    f.modo = ModoMoneda::Pesos;
    f.monedas = {2, 3};
    // The rows the unmoved filter returns. It also serves as the list of rows lost in cases that
    // move to another code, where none of the base rows survive.
    const std::vector<std::string> dentro = {"issued 10/03", "issued 11/03", "currency 3", "paid but a cent"};
    // The last two lists of a case are the rows that come in and the rows that drop out, both
    // relative to `dentro`. A day later, for instance, adds nothing and loses "issued 10/03".
    prueba::VerificarLimites<FiltroCtaCte>(
        f, dentro,
        {
            {"the from-date",
             Clase::Fecha,
             "2024-03-10",
             "a day later",
             [](FiltroCtaCte& x) { x.fechaDesde = "20240311"; },
             {},
             {"issued 10/03"}},
            {"the from-date",
             Clase::Fecha,
             "2024-03-10",
             "a day earlier",
             [](FiltroCtaCte& x) { x.fechaDesde = "20240309"; },
             {"issued 09/03"},
             {}},
            {"the from-date",
             Clase::Fecha,
             "2024-03-10",
             "none",
             [](FiltroCtaCte& x) { x.fechaDesde.clear(); },
             {"issued 09/03", "due 09/03", "due 10/03", "due 11/03"},
             {}},
            // By due date: the rows issued long before and due from the from-date on come in.
            {"the date's kind",
             Clase::Opcion,
             "issue",
             "due",
             [](FiltroCtaCte& x) { x.porVencimiento = true; },
             {"issued 09/03", "due 10/03", "due 11/03"},
             {}},
            {"the date's kind",
             Clase::Opcion,
             "issue",
             "due, a day later",
             [](FiltroCtaCte& x) {
                 // Both settings move together to find the bound on the due date: "due 10/03" now
                 // stays out and "due 11/03" comes in, while "issued 09/03" enters because it is
                 // due 25/03.
                 x.porVencimiento = true;
                 x.fechaDesde = "20240311";
             },
             {"issued 09/03", "due 11/03"},
             {}},
            {"the grouping",
             Clase::Codigo,
             "5",
             "grouping 6",
             [](FiltroCtaCte& x) { x.agrupacion = 6; },
             {"grouping 6"},
             dentro},
            {"the grouping",
             Clase::Codigo,
             "5",
             "every grouping",
             [](FiltroCtaCte& x) { x.agrupacion = 0; },
             {"grouping 4", "grouping 6"},
             {}},
            {"the currencies",
             Clase::Texto,
             "2, 3",
             "only 2",
             [](FiltroCtaCte& x) { x.monedas = {2}; },
             {},
             {"currency 3"}},
            {"the currencies",
             Clase::Texto,
             "2, 3",
             "any",
             [](FiltroCtaCte& x) { x.monedas.clear(); },
             {"currency 1", "currency 4"},
             {}},
            {"the currency mode",
             Clase::Opcion,
             "every currency",
             "only dollars",
             [](FiltroCtaCte& x) { x.modo = ModoMoneda::SoloDolares; },
             {},
             {"currency 3"}},
            {"the currency mode",
             Clase::Opcion,
             "every currency",
             "only dollars, none configured",
             [](FiltroCtaCte& x) {
                 x.modo = ModoMoneda::SoloDolares;
                 // With 0 as the dollar currency the mode is expected to restrict nothing, so
                 // "currency 3" stays, unlike in the case before.
                 x.monedaDolares = 0;
             },
             {},
             {}},
            {"the currency mode",
             Clase::Opcion,
             "every currency",
             "only pesos, of any currency",
             [](FiltroCtaCte& x) {
                 x.modo = ModoMoneda::SoloPesos;
                 // The list {2, 3} does not hold currency 1, so it is cleared to let the mode act
                 // alone. "currency 4" must still stay out, which shows that the mode does the
                 // narrowing.
                 x.monedas.clear();
             },
             {"currency 1"},
             dentro},
            {"the open ones only",
             Clase::Opcion,
             "on",
             "off",
             [](FiltroCtaCte& x) { x.noCancelados = false; },
             {"cancelled", "paid"},
             {}},
            {"the UEN",
             Clase::Codigo,
             "7",
             "UEN 12",
             [](FiltroCtaCte& x) { x.uen = 12; },
             {"UEN 12"},
             dentro},
            {"the UEN", Clase::Codigo, "7", "every UEN", [](FiltroCtaCte& x) { x.uen = 0; }, {"UEN 12"}, {}},
            {"the account",
             Clase::Codigo,
             "150",
             "account 151",
             [](FiltroCtaCte& x) { x.cuenta = 151; },
             {"account 151"},
             dentro},
            {"the account",
             Clase::Codigo,
             "150",
             "every account",
             [](FiltroCtaCte& x) { x.cuenta = 0; },
             {"account 151"},
             {}},
            {"the entity",
             Clase::Codigo,
             "1",
             "entity 2",
             [](FiltroCtaCte& x) { x.tipoEntidad = 2; },
             {"entity 2"},
             dentro},
        },
        [&](const FiltroCtaCte& x) { return leer(x); });
}

}  // namespace
