// Each filter bound of the debt ageing traced to the accounts at it, on both engines
// (LimitesLectura.h): the account filters of UEN 7, accounts 120 to 180, grouping 5, classifier 9,
// seller 12-33 in dollars, the three period limits 20/01, 20/02 and 20/03/2024, the sign of the overdue
// balance and the accounts with a total of 0.00; each account named with the bands its balance is in.
#include "accounts/ageing/LectorAnticuacion.h"
#include "tests/accounts/analyses/LimitesSaldos.h"

namespace {

using accounts::FiltroCuentasSaldos;
using prueba::Clase;

class LimitesAnticuacion : public analisistest::LimitesSaldos {
  protected:
    // The ageing's filter: the account filter, its limits and its grid's options.
    struct Filtro {
        FiltroCuentasSaldos cuentas = filtroCuentas();
        accounts::FechasAnticuacion fechas{dia(20, 3, 2024), dia(20, 2, 2024), dia(20, 1, 2024)};
        int signo = 0;
        bool sinSaldoCero = false;
    };
    std::vector<std::string> leer(const Filtro& f) {
        return LimitesSaldos::leer(accounts::TablaAnticuacion(f.cuentas, f.fechas),
                                   accounts::ConsultaGrillaAnticuacion(f.signo, f.sinSaldoCero, "C"),
                                   {{"DEU_SALDO90", "90"},
                                    {"DEU_SALDO60", "60"},
                                    {"DEU_SALDO30", "30"},
                                    {"DEU_SALDOVENCIDO", "V"},
                                    {"DEU_DIFERIDO", "D"},
                                    {"DEU_SALDOTOTAL", "T"}});
    }
};
ORV_ON_BOTH_ENGINES(LimitesAnticuacion);

TEST_P(LimitesAnticuacion, EachBoundOfTheAgeingMovesTheAccountsAtIt) {
    filasDeCuentas();  // due 01/03/2024: between the middle limit and the reference date
    for (auto [d, m] :
         {std::pair{19, 1}, {20, 1}, {21, 1}, {19, 2}, {20, 2}, {21, 2}, {19, 3}, {20, 3}, {21, 3}})
        fila("due " + std::to_string(d) + "/0" + std::to_string(m),
             [d, m](Fila& f) { f.vence = dia(d, m, 2024); });
    fila("credit", [](Fila& f) { f.cuotas = {{f.vence, "H"}}; });
    // Overdue balances a cent apart around 0, with a deferred debt.
    const Cuota deferido{dia(25, 3, 2024), "D", "1500.25", "1200.75"};
    fila("overdue -0.01", [&](Fila& f) { f.cuotas = {{f.vence, "H", "0.01", "0.01"}, deferido}; });
    fila("overdue 0.01", [&](Fila& f) { f.cuotas = {{f.vence, "D", "0.01", "0.01"}, deferido}; });
    // Totals a cent apart around 0, an overdue debt paid ahead.
    fila("total 0", [&](Fila& f) { f.cuotas = {{f.vence, "D"}, {deferido.vence, "H"}}; });
    fila("total 0.01", [&](Fila& f) {
        f.cuotas = {{f.vence, "D", "1500.26", "1200.76"}, {deferido.vence, "H"}};
    });

    const auto en = [](const std::string& cuenta) { return cuenta + ": 30 V T"; };
    std::vector<std::string> dentro = {
        en("account 120"),         en("account 121"),        en("account 179"),   en("account 180"),
        en("groupings 4 and 5"),   en("pesos and dollars"),  "due 19/01: 90 V T", "due 20/01: 60 V T",
        "due 21/01: 60 V T",       "due 19/02: 60 V T",      "due 20/02: 30 V T", "due 21/02: 30 V T",
        "due 19/03: 30 V T",       "due 20/03: D T",         "due 21/03: D T",    en("credit"),
        "overdue -0.01: 30 V D T", "overdue 0.01: 30 V D T", "total 0: 30 V D",   "total 0.01: 30 V D T"};
    // Sign 2 keeps the overdue balances below 0: the credits.
    std::vector<std::string> noDeudoras;
    for (const std::string& d : dentro)
        if (d != en("credit") && d != en("pesos and dollars") && d != "overdue -0.01: 30 V D T")
            noDeudoras.push_back(d);

    std::vector<prueba::LimiteLeido<Filtro>> tabla;
    for (auto& l : movidasDeCuentas(en, dentro))
        tabla.push_back({l.limite, l.clase, l.valor, l.como,
                         [mover = l.mover](Filtro& f) { mover(f.cuentas); }, l.entran, l.salen});
    const std::vector<prueba::LimiteLeido<Filtro>> propias = {
        // A debt due on a limit belongs to the later period.
        {"the oldest limit",
         Clase::Fecha,
         "2024-01-20",
         "a day later",
         [](Filtro& f) { f.fechas.fecha02 = dia(21, 1, 2024); },
         {"due 20/01: 90 V T"},
         {"due 20/01: 60 V T"}},
        {"the oldest limit",
         Clase::Fecha,
         "2024-01-20",
         "a day earlier",
         [](Filtro& f) { f.fechas.fecha02 = dia(19, 1, 2024); },
         {"due 19/01: 60 V T"},
         {"due 19/01: 90 V T"}},
        {"the middle limit",
         Clase::Fecha,
         "2024-02-20",
         "a day later",
         [](Filtro& f) { f.fechas.fecha01 = dia(21, 2, 2024); },
         {"due 20/02: 60 V T"},
         {"due 20/02: 30 V T"}},
        {"the middle limit",
         Clase::Fecha,
         "2024-02-20",
         "a day earlier",
         [](Filtro& f) { f.fechas.fecha01 = dia(19, 2, 2024); },
         {"due 19/02: 30 V T"},
         {"due 19/02: 60 V T"}},
        {"the reference date",
         Clase::Fecha,
         "2024-03-20",
         "a day later",
         [](Filtro& f) { f.fechas.fecha00 = dia(21, 3, 2024); },
         {"due 20/03: 30 V T"},
         {"due 20/03: D T"}},
        {"the reference date",
         Clase::Fecha,
         "2024-03-20",
         "a day earlier",
         [](Filtro& f) { f.fechas.fecha00 = dia(19, 3, 2024); },
         {"due 19/03: D T"},
         {"due 19/03: 30 V T"}},
        {"the sign",
         Clase::Opcion,
         "0",
         "debtors (overdue 0 or more)",
         [](Filtro& f) { f.signo = 1; },
         {},
         {en("credit"), en("pesos and dollars"), "overdue -0.01: 30 V D T"}},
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
         {"total 0: 30 V D"}},
    };
    tabla.insert(tabla.end(), propias.begin(), propias.end());
    prueba::VerificarLimites<Filtro>(Filtro{}, dentro, tabla, [&](const Filtro& f) { return leer(f); });
}

}  // namespace
