// Each filter bound of the debt projection traced to the accounts at it, on both engines
// (LimitesLectura.h): the account filters of UEN 7, accounts 120 to 180, grouping 5, classifier 9,
// seller 12-33 in dollars, the reference date 20/03/2024 and the period ends 20/04 to 20/07, the sign
// of the overdue balance, the accounts with a total of 0.00 and the workstation's pending order lines;
// each account named with the bands its balance is in.
#include "accounts/projection/LectorProyeccion.h"
#include "tests/accounts/analyses/LimitesSaldos.h"

namespace {

using accounts::FiltroCuentasSaldos;
using db::Value;
using prueba::Clase;

// Builds one set of accounts, each placed on or beside a bound of the projection's filter, and
// checks which rows appear, vanish or change band when a single bound moves. The test fills the
// accounts and their pending lines, lists the rows expected under the starting filter, then
// gathers a table of cases giving a change to the filter and the rows that enter and leave.
// Reading a filter turns each account into a text of its name and the marks of its bands. Both the
// expected rows and the cases are compared through that text, so the marks and the account names
// must agree everywhere.
class LimitesProyeccion : public analisistest::LimitesSaldos {
  protected:
    // The starting filter: every entering or leaving row in the cases is a difference from these
    // defaults, so changing one of them changes the expected lists too.
    struct Filtro {
        FiltroCuentasSaldos cuentas = filtroCuentas();
        // The reference date comes first, then the four period ends in ascending order. Each date
        // opens the band after it: a debt due 20/04 is already in band 2, one due 19/04 still in
        // band 1.
        accounts::FechasProyeccion fechas{dia(20, 3, 2024), dia(20, 4, 2024), dia(20, 5, 2024),
                                          dia(20, 6, 2024), dia(20, 7, 2024)};
        accounts::ValorPendientes pendientes = {false, "PC-ANA", false, 1, 2, *db::Currency::parse("850.5")};
        // 0 keeps both sides, 1 keeps an overdue balance of 0 or more, 2 keeps those below 0.
        int signo = 0;
        bool sinSaldoCero = false;
    };
    std::vector<std::string> leer(const Filtro& f) {
        // The base class must be named, since this overload hides the inherited one. Each pair
        // ties a column to its mark, and a mark tells only that the amount is not zero, whatever
        // its sign: "0 1 D" without T is an account whose total is 0.00.
        return LimitesSaldos::leer(
            accounts::TablaProyeccion(f.cuentas, f.fechas),
            accounts::ConsultaGrillaProyeccion(f.pendientes, f.signo, f.sinSaldoCero, "C"),
            {{"DEU_SALDO0", "0"},
             {"DEU_SALDO1", "1"},
             {"DEU_SALDO2", "2"},
             {"DEU_SALDO3", "3"},
             {"DEU_SALDO4", "4"},
             {"DEU_POSTERIOR", "P"},
             {"DEU_SALDODIFERIDO", "D"},
             {"DEU_TOTAL", "T"},
             {"DEU_PENDIENTE", "N"}});
    }
    // A pending sales order line of the account, in dollars, for the workstation and period.
    void pendiente(std::int32_t cuenta, const std::string& pc, const char* periodo = "PROYDE") {
        const db::DateTime fecha = dia(1, 2, 2024);
        // A new number for each call keeps the order lines apart, as the rest of their key is
        // constant; the same number then links the two rows inserted below.
        ++pedido_;
        prueba::fila(*admin, "PEDIDOSRENGLON",
                     {{"RPE_TIPOCOMPROBANTE", Value("PE")},
                      {"RPE_CODIGOCOMPROBANTE", Value("NV")},
                      {"RPE_LETRACOMPROBANTE", Value("X")},
                      {"RPE_SUCURSALCOMPROBANTE", Value(std::int16_t{1})},
                      {"RPE_NUMEROCOMPROBANTE", Value(pedido_)},
                      {"RPE_RENGLON", Value(std::int16_t{1})},
                      {"RPE_CODIGOUENCTA", Value(std::int16_t{7})},
                      {"RPE_CODIGOMAE", Value(cuenta)},
                      {"RPE_FECHA", Value(fecha)},
                      {"RPE_PRECIOARTICULO", Value(*db::Currency::parse("1250.35"))},
                      {"RPE_MONEDA", Value(std::int16_t{2})}});
        // Repeats the type, code, letter, branch, number, line and date of the order line above.
        // The price is in that row and the quantity in this one, so the pending value needs both:
        // 12.5 x 1250.35 in dollars, well away from zero.
        prueba::fila(*admin, "CCIPENDIENTES",
                     {{"CCP_NOMBREPC", Value(pc)},
                      {"CCP_PERIODO", Value(periodo)},
                      {"CCP_PEDTIPO", Value("PE")},
                      {"CCP_PEDCODIGO", Value("NV")},
                      {"CCP_PEDLETRA", Value("X")},
                      {"CCP_PEDSUCURSAL", Value(std::int16_t{1})},
                      {"CCP_PEDNUMERO", Value(pedido_)},
                      {"CCP_PEDRENGLON", Value(std::int16_t{1})},
                      {"CCP_PEDFECHA", Value(fecha)},
                      {"CCP_CUENTAUEN", Value(std::int16_t{7})},
                      {"CCP_CUENTAMAE", Value(cuenta)},
                      {"CCP_CANTIDAD", Value(*db::Currency::parse("12.5"))}});
    }
    std::int32_t pedido_ = 0;
};
ORV_ON_BOTH_ENGINES(LimitesProyeccion);

TEST_P(LimitesProyeccion, EachBoundOfTheProjectionMovesTheAccountsAtIt) {
    filasDeCuentas();  // due 01/03/2024: before the reference date
    // The day before, the day of and the day after each of the five dates. Moving a date by one
    // day then shifts just one of its three accounts, while the one due on the 21st stays where it
    // is.
    for (int m = 3; m <= 7; ++m)
        for (int d : {19, 20, 21})
            fila("due " + std::to_string(d) + "/0" + std::to_string(m),
                 [d, m](Fila& f) { f.vence = dia(d, m, 2024); });
    // Only a credit, so both the overdue balance and the total are negative; the row still reads
    // "0 T", and it takes the sign filter to tell it from a debtor.
    fila("credit", [](Fila& f) { f.cuotas = {{f.vence, "H"}}; });
    // Due between 20/03 and 20/04, so it lights band 1 and the deferred total. It keeps the total
    // of the next two accounts far from zero, leaving only their overdue balance at the bound.
    const Cuota deferido{dia(25, 3, 2024), "D", "1500.25", "1200.75"};
    fila("overdue -0.01", [&](Fila& f) { f.cuotas = {{f.vence, "H", "0.01", "0.01"}, deferido}; });
    fila("overdue 0.01", [&](Fila& f) { f.cuotas = {{f.vence, "D", "0.01", "0.01"}, deferido}; });
    // Equal amounts on opposite sides: the overdue and the first period are not zero but cancel
    // out in the total. The next account has a debit one cent larger, so its total is 0.01 and it
    // must stay when zero totals are left out.
    fila("total 0", [&](Fila& f) { f.cuotas = {{f.vence, "D"}, {deferido.vence, "H"}}; });
    fila("total 0.01", [&](Fila& f) {
        f.cuotas = {{f.vence, "D", "1500.26", "1200.76"}, {deferido.vence, "H"}};
    });
    // Pending lines: this workstation's, another's, and this workstation's of another period.
    std::int32_t codigo = 170;
    // The codes 170, 171 and 172 follow the order of the names, and the pending lines below rely
    // on it; all three lie within accounts 120 to 180.
    for (const char* n : {"pending", "pending elsewhere", "pending of another period"})
        fila(n, [&codigo](Fila& f) { f.codigo = codigo++; });
    pendiente(170, "PC-ANA");
    pendiente(171, "PC-BETO");
    pendiente(172, "PC-ANA", "ANTICU");

    // The row of an account that has nothing but overdue amounts.
    const auto en = [](const std::string& cuenta) { return cuenta + ": 0 T"; };
    std::vector<std::string> dentro = {en("account 120"),
                                       en("account 121"),
                                       en("account 179"),
                                       en("account 180"),
                                       en("groupings 4 and 5"),
                                       en("pesos and dollars"),
                                       "due 19/03: 0 T",
                                       "due 20/03: 1 D T",
                                       "due 21/03: 1 D T",
                                       "due 19/04: 1 D T",
                                       "due 20/04: 2 D T",
                                       "due 21/04: 2 D T",
                                       "due 19/05: 2 D T",
                                       "due 20/05: 3 D T",
                                       "due 21/05: 3 D T",
                                       "due 19/06: 3 D T",
                                       "due 20/06: 4 D T",
                                       "due 21/06: 4 D T",
                                       "due 19/07: 4 D T",
                                       "due 20/07: P D T",
                                       "due 21/07: P D T",
                                       en("credit"),
                                       "overdue -0.01: 0 1 D T",
                                       "overdue 0.01: 0 1 D T",
                                       "total 0: 0 1 D",
                                       "total 0.01: 0 1 D T",
                                       en("pending"),
                                       en("pending elsewhere"),
                                       en("pending of another period")};
    // The rows the creditors' filter must drop, an overdue balance of exactly 0 included, such as
    // "due 20/03: 1 D T". The three left out are below 0. They are matched by their whole text, so
    // a change of wording in the list above has to be made here too.
    std::vector<std::string> noDeudoras;
    for (const std::string& d : dentro)
        if (d != en("credit") && d != en("pesos and dollars") && d != "overdue -0.01: 0 1 D T")
            noDeudoras.push_back(d);

    std::vector<prueba::LimiteLeido<Filtro>> tabla;
    // The shared account cases change only the account filter, so each is wrapped to act on that
    // part of the full filter. The wrapper holds its own copy of the change because it runs after
    // this loop has ended.
    for (auto& l : movidasDeCuentas(en, dentro))
        tabla.push_back({l.limite, l.clase, l.valor, l.como,
                         [mover = l.mover](Filtro& f) { mover(f.cuentas); }, l.entran, l.salen});
    // A debt due on a period's end belongs to the next period.
    const auto fin = [](const char* limite, const char* valor,
                        db::DateTime accounts::FechasProyeccion::*fecha, int mes, const char* antes,
                        const char* despues) {
        // The single leading zero fits months 3 to 7 only; a two-digit month would not match the
        // account names.
        const std::string m = "/0" + std::to_string(mes);
        // The account stays listed but its text changes, so it counts as one row entering and one
        // leaving. With the reference date at 21/03, the debt due 20/03 goes from "1 D T" to "0
        // T"; at 19/03, the debt due 19/03 goes from "0 T" to "1 D T".
        return std::vector<prueba::LimiteLeido<Filtro>>{
            {limite,
             Clase::Fecha,
             valor,
             "a day later",
             [=](Filtro& f) { f.fechas.*fecha = dia(21, mes, 2024); },
             {"due 20" + m + ": " + antes},
             {"due 20" + m + ": " + despues}},
            {limite,
             Clase::Fecha,
             valor,
             "a day earlier",
             [=](Filtro& f) { f.fechas.*fecha = dia(19, mes, 2024); },
             {"due 19" + m + ": " + despues},
             {"due 19" + m + ": " + antes}}};
    };
    using FP = accounts::FechasProyeccion;
    // The last two texts are the bands just before and just after the date, so the second text of
    // one date is the first of the next.
    for (const auto& v : {fin("the reference date", "2024-03-20", &FP::referencia, 3, "0 T", "1 D T"),
                          fin("the first period's end", "2024-04-20", &FP::fecha01, 4, "1 D T", "2 D T"),
                          fin("the second period's end", "2024-05-20", &FP::fecha02, 5, "2 D T", "3 D T"),
                          fin("the third period's end", "2024-06-20", &FP::fecha03, 6, "3 D T", "4 D T"),
                          fin("the fourth period's end", "2024-07-20", &FP::fecha04, 7, "4 D T", "P D T")})
        tabla.insert(tabla.end(), v.begin(), v.end());
    // The sign and zero-total cases only remove rows, so nothing enters. The pending cases replace
    // a row with the same one marked N; account 172 is in neither, as its line belongs to another
    // period.
    const std::vector<prueba::LimiteLeido<Filtro>> propias = {
        {"the sign",
         Clase::Opcion,
         "0",
         "debtors (overdue 0 or more)",
         [](Filtro& f) { f.signo = 1; },
         {},
         {en("credit"), en("pesos and dollars"), "overdue -0.01: 0 1 D T"}},
        {"the sign",
         Clase::Opcion,
         "0",
         "creditors (overdue below 0)",
         [](Filtro& f) { f.signo = 2; },
         {},
         noDeudoras},
        {"the zero totals",
         Clase::Opcion,
         "shown",
         "left out",
         [](Filtro& f) { f.sinSaldoCero = true; },
         {},
         {"total 0: 0 1 D"}},
        {"the pending lines",
         Clase::Opcion,
         "left out",
         "valued",
         [](Filtro& f) { f.pendientes.incluir = true; },
         {"pending: 0 T N"},
         {en("pending")}},
        {"the workstation",
         Clase::Texto,
         "PC-ANA",
         "another's",
         [](Filtro& f) {
             // Pending lines are left out by default, so the workstation's name alone would change
             // nothing. With both set, account 171 gains N and account 170 keeps its plain row.
             f.pendientes.incluir = true;
             f.pendientes.nombrePC = "PC-BETO";
         },
         {"pending elsewhere: 0 T N"},
         {en("pending elsewhere")}},
    };
    tabla.insert(tabla.end(), propias.begin(), propias.end());
    prueba::VerificarLimites<Filtro>(Filtro{}, dentro, tabla, [&](const Filtro& f) { return leer(f); });
}

}  // namespace
