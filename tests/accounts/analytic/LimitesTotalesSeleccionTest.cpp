// Each filter of the totals under the current-account selection grid (SumarTotalesCtaCte over the
// account's rows, as the selection window sums them) traced to the instalments it counts, on both
// engines (LimitesLectura.h): from 10/03/2024, grouping 5, by issue date. The period's debit total and
// the previous balance each name their instalments: every instalment of account 7-150 is a peso debit
// of grouping 5, issued 15/03 and due 25/03/2024 unless its name says otherwise, of an amount of its
// own, a power of two in cents, so each total says which instalments it holds. Before the from-date
// an instalment counts in the previous balance whatever its grouping, and only its open part.
#include "accounts/analytic/LectorCtaCteAnalitica.h"
#include "tests/accounts/statement/Resumen.h"
#include "tests/support/LimitesLectura.h"

namespace {

using db::Value;
using prueba::Clase;
using resumentest::dia;
using resumentest::Movimiento;

class LimitesTotalesSeleccion : public resumentest::Resumen {
  protected:
    struct Filtro {
        std::string desde = "20240310";
        std::int32_t agrupacion = 5;
        bool porVencimiento = false;
    };
    // `pagada`: a part of it paid, an amount of its own too ("<name> (paid part)"): the instalment's
    // amount holds both, what is open only its own.
    void cuota(const std::string& nombre, const std::function<void(Movimiento&)>& cambio = {},
               bool pagada = false) {
        const auto bit = [&](const std::string& n) {
            nombres_.push_back(n);
            return std::int64_t{1} << (17 + nombres_.size() - 1);
        };
        const std::int64_t abierto = bit(nombre), pagado = pagada ? bit(nombre + " (paid part)") : 0;
        const std::int64_t centavos = abierto + pagado;
        Movimiento m;
        m.uen = 7;
        m.cuenta = 150;
        m.agrupacion = 5;
        m.fechaCbte = dia(15, 3, 2024);
        m.fechaDeuda = dia(25, 3, 2024);
        m.importe = db::Currency::fromUnits(centavos * 100).toFixed();
        m.numero = ++numero_;
        m.detalle = nombre;
        if (cambio) cambio(m);
        mov(m);
        admin->execute("UPDATE IECTASCTES SET DEU_CANCELADA = 0, DEU_IMPORTEPAGADO = ? WHERE DEU_DETALLE = ?",
                       {Value(db::Currency::fromUnits(pagado * 100)), Value(nombre)});
    }
    // The instalments a total holds, by the powers of two it adds up to.
    void nombrar(const db::Currency& total, const std::string& sufijo, std::vector<std::string>& filas) {
        std::int64_t centavos = total.units / 100;
        for (std::size_t k = 0; k < nombres_.size(); ++k)
            if (centavos & (std::int64_t{1} << (17 + k))) {
                filas.push_back(nombres_[k] + sufijo);
                centavos -= std::int64_t{1} << (17 + k);
            }
        if (centavos != 0 || total.units % 100 != 0)
            filas.push_back("an amount of no instalment: " + total.toFixed());
    }
    std::vector<std::string> leer(const Filtro& f) {
        accounts::FiltroCtaCte todos;
        todos.uen = 7;
        todos.cuenta = 150;
        db::RecordSet rs = accounts::AbrirConsultaCtaCte(s(), todos);
        const accounts::TotalesCtaCte t = accounts::SumarTotalesCtaCte(
            rs, f.desde, f.agrupacion, f.porVencimiento, accounts::OpcionesMoneda{});
        std::vector<std::string> filas;
        nombrar(t.debe, "", filas);
        nombrar(t.anterior, " (previous balance)", filas);
        return filas;
    }
    std::vector<std::string> nombres_;  // by the power of two of their amount
    std::int32_t numero_ = 0;
};
ORV_ON_BOTH_ENGINES(LimitesTotalesSeleccion);

TEST_P(LimitesTotalesSeleccion, EachFilterOfTheTotalsCountsTheInstalmentsAtIt) {
    for (int d : {9, 10, 11})
        cuota("issued " + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/03",
              [d](Movimiento& m) { m.fechaCbte = dia(d, 3, 2024); });
    for (std::int32_t g : {4, 6})
        cuota("grouping " + std::to_string(g), [g](Movimiento& m) { m.agrupacion = g; });
    cuota("grouping 4 issued 09/03", [](Movimiento& m) {
        m.agrupacion = 4;
        m.fechaCbte = dia(9, 3, 2024);
    });
    cuota("due 09/03", [](Movimiento& m) { m.fechaDeuda = dia(9, 3, 2024); });
    cuota("issued 01/03 due 10/03", [](Movimiento& m) {
        m.fechaCbte = dia(1, 3, 2024);
        m.fechaDeuda = dia(10, 3, 2024);
    });

    cuota(
        "paid in part, issued 08/03", [](Movimiento& m) { m.fechaCbte = dia(8, 3, 2024); }, true);

    using F = Filtro;
    const std::string antes = " (previous balance)";
    prueba::VerificarLimites<F>(
        F{},
        {"issued 10/03", "issued 11/03", "due 09/03", "issued 09/03" + antes,
         "grouping 4 issued 09/03" + antes, "issued 01/03 due 10/03" + antes,
         "paid in part, issued 08/03" + antes},
        {
            {"the from-date",
             Clase::Fecha,
             "2024-03-10",
             "a day later",
             [](F& f) { f.desde = "20240311"; },
             {"issued 10/03" + antes},
             {"issued 10/03"}},
            {"the from-date",
             Clase::Fecha,
             "2024-03-10",
             "a day earlier",
             [](F& f) { f.desde = "20240309"; },
             {"issued 09/03"},
             {"issued 09/03" + antes, "grouping 4 issued 09/03" + antes}},
            {"the from-date",
             Clase::Fecha,
             "2024-03-10",
             "none",
             [](F& f) { f.desde.clear(); },
             {"issued 09/03", "issued 01/03 due 10/03", "paid in part, issued 08/03",
              "paid in part, issued 08/03 (paid part)"},
             {"issued 09/03" + antes, "grouping 4 issued 09/03" + antes, "issued 01/03 due 10/03" + antes,
              "paid in part, issued 08/03" + antes}},
            {"the grouping",
             Clase::Codigo,
             "5",
             "grouping 4",
             [](F& f) { f.agrupacion = 4; },
             {"grouping 4"},
             {"issued 10/03", "issued 11/03", "due 09/03"}},
            {"the grouping",
             Clase::Codigo,
             "5",
             "every grouping",
             [](F& f) { f.agrupacion = 0; },
             {"grouping 4", "grouping 6"},
             {}},
            {"the date",
             Clase::Opcion,
             "issue",
             "due",
             [](F& f) { f.porVencimiento = true; },
             {"issued 09/03", "issued 01/03 due 10/03", "due 09/03" + antes, "paid in part, issued 08/03",
              "paid in part, issued 08/03 (paid part)"},
             {"due 09/03", "issued 09/03" + antes, "grouping 4 issued 09/03" + antes,
              "issued 01/03 due 10/03" + antes, "paid in part, issued 08/03" + antes}},
        },
        [&](const F& f) { return leer(f); });
}

}  // namespace
