// Each filter bound of the numerals traced to the movements at it, on both engines (LimitesLectura.h):
// account 7-150 in dollars (2) from 01/03 to 31/03/2024 with 3 grace days for debits and 5 for credits;
// each movement read and swept into the daily balances named by the day it starts to count and what it
// adds ("13/03 +1400.40"), those counting by the first day by the opening balance they make.
#include "accounts/numerals/CalculoNumerales.h"
#include "tests/accounts/analyses/Analisis.h"
#include "tests/support/LimitesLectura.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

using accounts::ParametrosNumerales;
using prueba::Clase;

class LimitesNumerales : public analisistest::Analisis {
  protected:
    struct Filtro {
        std::int16_t uen = 7;
        std::int32_t cuenta = 150;
        ParametrosNumerales p{dia(1, 3, 2024), dia(31, 3, 2024), false, 2, 3, 5};
    };
    static std::string importe(double v, bool signo) {
        char t[40];
        std::snprintf(t, sizeof t, signo ? "%+.2f" : "%.2f", v);
        return t;
    }
    // The period's daily balances: the first day's, then each change with its day.
    std::vector<std::string> leer(const Filtro& f) {
        const auto movimientos =
            accounts::LeerMovimientosNumerales(*s().GLO_ConexionADO, f.uen, f.cuenta, f.p);
        accounts::TablaDiaria deudora = accounts::TasasUniformes(f.p.desde, f.p.hasta, 3);
        accounts::TablaDiaria acreedora = deudora;
        accounts::CalcularSaldosDiarios(movimientos, f.p, deudora, acreedora);
        std::vector<std::string> filas;
        double antes = 0;
        for (std::size_t i = 0; i < deudora.size(); ++i) {
            const double saldo = deudora[i].numeral + acreedora[i].numeral;
            if (i == 0)
                filas.push_back("opening " + importe(saldo, false));
            else if (std::fabs(saldo - antes) >= 0.005)
                filas.push_back(deudora[i].fecha.ddmmyyyy().substr(0, 5) + " " +
                                importe(saldo - antes, true));
            antes = saldo;
        }
        return filas;
    }
    // A movement of the account in dollars: its local amount 10,000 above its dollar one.
    void movimiento(const db::DateTime& vence, const char* afectacion, const std::string& importe,
                    std::int16_t uen = 7, std::int32_t cuenta = 150, std::int16_t moneda = 2) {
        cuota(uen, cuenta, vence, afectacion, "1" + importe, moneda, importe);
    }
};
ORV_ON_BOTH_ENGINES(LimitesNumerales);

TEST_P(LimitesNumerales, EachBoundOfTheNumeralsMovesTheMovementsAtIt) {
    movimiento(dia(26, 2, 2024), "D", "1100.10");  // counts from 29/02
    movimiento(dia(27, 2, 2024), "D", "1200.20");  // from the first day
    movimiento(dia(28, 2, 2024), "D", "1300.30");  // from the second
    movimiento(dia(10, 3, 2024), "D", "1400.40");  // from 13/03
    movimiento(dia(10, 3, 2024), "H", "1500.50");  // from 15/03
    movimiento(dia(27, 3, 2024), "D", "1600.60");  // from 30/03
    movimiento(dia(28, 3, 2024), "D", "1700.70");  // from the last day
    movimiento(dia(29, 3, 2024), "D", "1800.80");  // from 01/04
    movimiento(dia(29, 3, 2024), "H", "1950.95");  // from 03/04
    movimiento(dia(20, 3, 2024), "D", "1234.56", 7, 150, 1);
    movimiento(dia(20, 3, 2024), "D", "1357.91", 12);
    movimiento(dia(20, 3, 2024), "D", "1468.02", 7, 151);

    const std::vector<std::string> dentro = {"opening 2300.30", "02/03 +1300.30", "13/03 +1400.40",
                                             "15/03 -1500.50",  "30/03 +1600.60", "31/03 +1700.70"};
    prueba::VerificarLimites<Filtro>(
        Filtro{}, dentro,
        {
            {"the first day",
             Clase::Fecha,
             "2024-03-01",
             "a day later",
             [](Filtro& f) { f.p.desde = dia(2, 3, 2024); },
             {"opening 3600.60"},
             {"opening 2300.30", "02/03 +1300.30"}},
            {"the first day",
             Clase::Fecha,
             "2024-03-01",
             "a day earlier",
             [](Filtro& f) { f.p.desde = dia(29, 2, 2024); },
             {"opening 1100.10", "01/03 +1200.20"},
             {"opening 2300.30"}},
            {"the last day",
             Clase::Fecha,
             "2024-03-31",
             "a day earlier",
             [](Filtro& f) { f.p.hasta = dia(30, 3, 2024); },
             {},
             {"31/03 +1700.70"}},
            {"the last day",
             Clase::Fecha,
             "2024-03-31",
             "a day later",
             [](Filtro& f) { f.p.hasta = dia(1, 4, 2024); },
             {"01/04 +1800.80"},
             {}},
            // The debits' grace moves every debit, not the credit.
            {"the debits' grace",
             Clase::Codigo,
             "3",
             "a day more",
             [](Filtro& f) { f.p.graciaDeudor = 4; },
             {"opening 1100.10", "02/03 +1200.20", "03/03 +1300.30", "14/03 +1400.40", "31/03 +1600.60"},
             {"opening 2300.30", "02/03 +1300.30", "13/03 +1400.40", "30/03 +1600.60", "31/03 +1700.70"}},
            {"the debits' grace",
             Clase::Codigo,
             "3",
             "a day less",
             [](Filtro& f) { f.p.graciaDeudor = 2; },
             {"opening 3600.60", "12/03 +1400.40", "29/03 +1600.60", "30/03 +1700.70", "31/03 +1800.80"},
             {"opening 2300.30", "02/03 +1300.30", "13/03 +1400.40", "30/03 +1600.60", "31/03 +1700.70"}},
            {"the credits' grace",
             Clase::Codigo,
             "5",
             "a day more",
             [](Filtro& f) { f.p.graciaAcreedor = 6; },
             {"16/03 -1500.50"},
             {"15/03 -1500.50"}},
            {"the credits' grace",
             Clase::Codigo,
             "5",
             "a day less",
             [](Filtro& f) { f.p.graciaAcreedor = 4; },
             {"14/03 -1500.50"},
             {"15/03 -1500.50"}},
            // Below the debits' grace, the credits' grace decides the last due date read.
            {"the credits' grace",
             Clase::Codigo,
             "5",
             "2 days",
             [](Filtro& f) { f.p.graciaAcreedor = 2; },
             {"12/03 -1500.50", "31/03 -250.25"},
             {"15/03 -1500.50", "31/03 +1700.70"}},
            {"the currency",
             Clase::Texto,
             "dollars (2)",
             "pesos (1)",
             [](Filtro& f) { f.p.moneda = 1; },
             {"opening 0.00", "23/03 +1234.56"},
             dentro},
            {"the UEN",
             Clase::Codigo,
             "7",
             "UEN 12",
             [](Filtro& f) { f.uen = 12; },
             {"opening 0.00", "23/03 +1357.91"},
             dentro},
            {"the account",
             Clase::Codigo,
             "150",
             "account 151",
             [](Filtro& f) { f.cuenta = 151; },
             {"opening 0.00", "23/03 +1468.02"},
             dentro},
            // Local amounts of every currency: each 10,000 more.
            {"the currency",
             Clase::Texto,
             "dollars (2)",
             "the local amounts",
             [](Filtro& f) { f.p.monedaLocal = true; },
             {"opening 22300.30", "02/03 +11300.30", "13/03 +11400.40", "15/03 -11500.50", "23/03 +11234.56",
              "30/03 +11600.60", "31/03 +11700.70"},
             dentro},
        },
        [&](const Filtro& f) { return leer(f); });
}

// The read itself keeps to the movements that can count by the last day: one due after the last day less
// the smaller grace starts to count after the period, whatever its side, and is not read at all (an
// account's later movements would otherwise all be read and dropped).
TEST_P(LimitesNumerales, TheReadStopsAtTheLastDueDateThatCanCount) {
    movimiento(dia(27, 3, 2024), "D", "1600.60");
    movimiento(dia(28, 3, 2024), "D", "1700.70");  // the last read: counts from the last day
    movimiento(dia(29, 3, 2024), "D", "1800.80");
    movimiento(dia(29, 3, 2024), "H", "1950.95");
    const auto leidos = [&](const Filtro& f) {
        std::vector<std::string> filas;
        for (const accounts::MovimientoNumeral& m :
             accounts::LeerMovimientosNumerales(*s().GLO_ConexionADO, f.uen, f.cuenta, f.p))
            filas.push_back(m.vencimiento.ddmmyyyy().substr(0, 5) + (m.debe ? " D " : " H ") +
                            importe(m.importe.toDouble(), false));
        return filas;
    };
    const std::vector<std::string> ambos = {"29/03 D 1800.80", "29/03 H 1950.95"};
    prueba::VerificarLimites<Filtro>(
        Filtro{}, {"27/03 D 1600.60", "28/03 D 1700.70"},
        {
            {"the last day",
             Clase::Fecha,
             "2024-03-31",
             "a day earlier",
             [](Filtro& f) { f.p.hasta = dia(30, 3, 2024); },
             {},
             {"28/03 D 1700.70"}},
            {"the last day",
             Clase::Fecha,
             "2024-03-31",
             "a day later",
             [](Filtro& f) { f.p.hasta = dia(1, 4, 2024); },
             ambos,
             {}},
            // The debits' grace is the smaller: it decides for the credit due that day too.
            {"the debits' grace",
             Clase::Codigo,
             "3",
             "a day more",
             [](Filtro& f) { f.p.graciaDeudor = 4; },
             {},
             {"28/03 D 1700.70"}},
            {"the debits' grace",
             Clase::Codigo,
             "3",
             "a day less",
             [](Filtro& f) { f.p.graciaDeudor = 2; },
             ambos,
             {}},
            {"the credits' grace",
             Clase::Codigo,
             "5",
             "a day less, still above the debits'",
             [](Filtro& f) { f.p.graciaAcreedor = 4; },
             {},
             {}},
            {"the credits' grace",
             Clase::Codigo,
             "5",
             "below the debits'",
             [](Filtro& f) { f.p.graciaAcreedor = 2; },
             ambos,
             {}},
        },
        leidos);
}

// The daily balances go into tables of one record per day of the period from its first day; a table
// that does not match (rates typed for another period) is refused rather than swept short or shifted.
TEST(SaldosDiariosNumerales, ATableThatDoesNotCoverThePeriodIsRefused) {
    const auto d = [](int dd, int mm) { return db::DateTime::date(2024, mm, dd); };
    struct Caso {
        const char* que;
        db::DateTime desde, hasta, deudoraDesde, deudoraHasta, acreedoraDesde, acreedoraHasta;
        bool rechazada;
    };
    const Caso casos[] = {
        {"both cover it", d(1, 3), d(31, 3), d(1, 3), d(31, 3), d(1, 3), d(31, 3), false},
        {"the debit table a day short", d(1, 3), d(31, 3), d(1, 3), d(30, 3), d(1, 3), d(31, 3), true},
        {"the credit table a day long", d(1, 3), d(31, 3), d(1, 3), d(31, 3), d(1, 3), d(1, 4), true},
        {"the debit table as long, a day late", d(1, 3), d(31, 3), d(2, 3), d(1, 4), d(1, 3), d(31, 3), true},
        {"the credit table as long, a day early", d(1, 3), d(31, 3), d(1, 3), d(31, 3), d(29, 2), d(30, 3),
         true},
        {"one day, its rate on the next", d(15, 3), d(15, 3), d(15, 3), d(15, 3), d(16, 3), d(16, 3), true},
        {"one day covered", d(15, 3), d(15, 3), d(15, 3), d(15, 3), d(15, 3), d(15, 3), false},
        // An inverted period has no days: empty tables match it, a day's record does not.
        {"inverted, empty tables", d(15, 3), d(14, 3), d(15, 3), d(14, 3), d(15, 3), d(14, 3), false},
        {"inverted, a day's credit rate", d(15, 3), d(14, 3), d(15, 3), d(14, 3), d(15, 3), d(15, 3), true},
    };
    const std::vector<accounts::MovimientoNumeral> movimientos = {
        {d(10, 3), true, *db::Currency::parse("1234.56")}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ParametrosNumerales p{c.desde, c.hasta, true, 0, 0, 0};
        accounts::TablaDiaria deudora = accounts::TasasUniformes(c.deudoraDesde, c.deudoraHasta, 3);
        accounts::TablaDiaria acreedora = accounts::TasasUniformes(c.acreedoraDesde, c.acreedoraHasta, 3);
        if (c.rechazada)
            EXPECT_THROW(accounts::CalcularSaldosDiarios(movimientos, p, deudora, acreedora),
                         std::invalid_argument);
        else
            EXPECT_NO_THROW(accounts::CalcularSaldosDiarios(movimientos, p, deudora, acreedora));
    }
}

}  // namespace
