// The combined items of CalcularRubroCalidad: the totals of grains 14 and 15 ("TODA" with the grade item
// "GRDO"), of grain 23 ("TOCE" and "TODA", graded by tiers) and of grain 16 ("TOTA").
#include "grain/library/CalidadGranos.h"
#include "grain/library/CalidadInterna.h"
#include "grain/library/FormulaCalidad.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <cmath>

namespace grain::calidad {

namespace {

// A formula of blanks counts as none, here as in the general path.
bool conFormula(const Rango& r) {
    return !os::Trim(r.Formula).empty();
}

// An item's amounts and grade as a path grades it.
struct Graduacion {
    Importes importes;
    std::int16_t grado = 0;
};

// Binds a combined path to its grid rows: `filas_` runs parallel to the alias list, so each path's
// enum must name the aliases in the order it passes them. It holds references to the session, the
// item and the grid, and so must not outlive the call that builds it.
class Camino {
  public:
    Camino(data::Session& s, const ItemGraduado& item, Analisis& a, const std::vector<std::string>& alias)
        : s_(s), item_(item), a_(a), filas_(Escanear(s, item.Cereal, a, alias)) {}

    const FilaAlias& fila(std::size_t i) const { return filas_[i]; }
    // Read from the grid at each call, so a cell written earlier in the path is seen here; an
    // alias without a row counts as 0.
    double pct(std::size_t i) const { return celda(i, a_.col().Porcentaje); }
    double val(std::size_t i) const { return celda(i, a_.col().Valor); }
    std::vector<Rango> standard(std::size_t i) const {
        return fila(i).existe() ? LeerStandard(s_, item_.Cereal, fila(i).Rubro) : std::vector<Rango>{};
    }
    // The middle variable is the one the general path fills with the complementary item's
    // percentage; the combined paths leave it unset.
    double formula(const Rango& r, std::optional<double> toda, double x) const {
        return EvaluarFormulaRango(r, {toda, std::nullopt, x});
    }
    // The last range containing `v` and holding a formula gives the amounts and the grade.
    Graduacion porRango(std::size_t i, double v, double x) const {
        Graduacion g;
        for (const Rango& r : standard(i))
            if (r.contiene(v) && conFormula(r)) {
                g.importes.resultado(r, formula(r, std::nullopt, x));
                g.grado = r.Grado;
            }
        return g;
    }
    // Tiers: each range starting at or below T and holding a formula grades its portion
    // min(T, to) - Int(from); `suma` adds the results, otherwise the last replaces the others.
    Graduacion porTramos(std::size_t i, double T, bool suma) const {
        Graduacion g;
        for (const Rango& r : standard(i)) {
            if (!(r.Desde <= T && conFormula(r))) continue;
            Importes tramo;
            // The floor joins ranges that start a hundredth after the previous end. With ranges 0
            // to 3 and 3.01 to 5 and T = 4.5, the portions are 3 - 0 = 3 and 4.5 - 3 = 1.5, which
            // together make up T.
            tramo.resultado(r, formula(r, 0.0, std::min(T, r.Hasta) - std::floor(r.Desde)));
            if (!suma) {
                g.importes = tramo;
            } else if (r.Bonificacion != 0) {
                // The running total stays on one side: a tier with a bonus sets the rebate back to
                // 0, and one without sets the bonus back to 0.
                g.importes = {g.importes.Bonificacion + tramo.Bonificacion, 0};
            } else {
                g.importes = {0, g.importes.Rebaja + tramo.Rebaja};
            }
            // LeerStandard sorts by lower limit, so the grade left is that of the highest tier
            // reached.
            g.grado = r.Grado;
        }
        return g;
    }
    void escribirImportes(std::size_t i, const Graduacion& g) {
        if (fila(i).existe()) a_.escribirImportes(fila(i).Fila, g.importes, g.grado);
    }
    // Unlike escribirImportes, this and bloquear do not test that the row exists; the paths call
    // them only after checking the total's row.
    void escribirTotal(std::size_t i, double valor, double porcentaje) {
        a_.escribir(fila(i).Fila, a_.col().Valor, valor);
        a_.escribir(fila(i).Fila, a_.col().Porcentaje, porcentaje);
    }
    void bloquear(std::size_t i, int col) { a_.bloquear(fila(i).Fila, col); }
    Analisis& analisis() { return a_; }
    data::Session& sesion() { return s_; }

  private:
    double celda(std::size_t i, int col) const { return fila(i).existe() ? a_.numero(fila(i).Fila, col) : 0; }
    data::Session& s_;
    const ItemGraduado& item_;
    Analisis& a_;
    std::vector<FilaAlias> filas_;
};

// Grades GRAR by itself, then the sum of GRDA and GRAR as TODA, and last the grade item from
// TODA's grade. Results go to the grid alone, so the caller's amounts stay at the 0 it set. False,
// when the grid has no TODA row, sends the item on to the general path with GRAR's cells already
// written.
bool camino14y15(data::Session& s, const ItemGraduado& item, Analisis& a) {
    enum { GRAR, GRDA, TODA, GRDO };
    Camino c(s, item, a, {"GRAR", "GRDA", "TODA", "GRDO"});
    Graduacion grar;
    // GRAR is left ungraded only when it is 0 and GRDA is not; with both at 0 the range containing
    // 0 still gives its grade.
    if (c.pct(GRAR) != 0 || c.pct(GRDA) == 0)
        for (const Rango& r : c.standard(GRAR))
            if (r.contiene(c.pct(GRAR))) {
                // The grade is taken even from a range without a formula; only the amounts need
                // one.
                grar.grado = r.Grado;
                if (conFormula(r)) grar.importes.resultado(r, c.formula(r, 0.0, c.pct(GRAR)));
            }
    c.escribirImportes(GRAR, grar);
    if (!c.fila(TODA).existe()) return false;

    const double S = c.pct(GRDA) + c.pct(GRAR);
    c.escribirTotal(TODA, c.val(GRDA) + c.val(GRAR), S);
    Graduacion toda;
    if (S > c.fila(TODA).Base) {
        // GRAR's excess over its own tolerance is taken out of the total, and then TODA's
        // tolerance. With GRDA 3, GRAR 2, GRAR's tolerance 0.5 and TODA's 1: S = 5, N = 5 - 1.5 =
        // 3.5, and finally 2.5. The range is still chosen by S.
        double N = S - std::max(0.0, c.pct(GRAR) - c.fila(GRAR).Tolerancia);
        N = N > c.fila(TODA).Tolerancia ? N - c.fila(TODA).Tolerancia : 0;
        for (const Rango& r : c.standard(TODA))
            if (r.contiene(S)) {
                // The total never grades below GRAR alone once it is over its base; at or under
                // the base the grade stays 0.
                toda.grado = std::max(grar.grado, r.Grado);
                if (conFormula(r)) toda.importes.resultado(r, c.formula(r, N, item.Porcentaje));
            }
    }
    c.escribirImportes(TODA, toda);
    c.bloquear(TODA, a.col().Valor);
    if (c.fila(GRDO).existe())
        CalcularBonificacionGrado(s, item.Cereal, c.fila(GRDO).Rubro, toda.grado, a.grilla(),
                                  static_cast<std::int16_t>(c.fila(GRDO).Fila),
                                  static_cast<std::int16_t>(a.col().Bonificacion),
                                  static_cast<std::int16_t>(a.col().Rebaja));
    return true;
}

// Grain 23: a component with its own tolerance ("TIER", "GRQA") and one graded by tiers on the rest of
// the total ("CUEX", "GRDA"); `suma` says whether the tiers add up.
bool camino23(data::Session& s, const ItemGraduado& item, Analisis& a, Salidas salidas,
              const char* conTolerancia, const char* porTramos, const char* total, bool suma) {
    enum { TOL, TRAMOS, TOTAL };
    Camino c(s, item, a, {conTolerancia, porTramos, total});
    if (!c.fila(TOTAL).existe()) return false;
    c.escribirTotal(TOTAL, c.val(TRAMOS) + c.val(TOL), c.pct(TRAMOS) + c.pct(TOL));
    Graduacion propia;
    double E = 0;
    if (c.pct(TOL) > c.fila(TOL).Tolerancia) {
        // Looks up the range just above the tolerance, whatever the percentage: with tolerance 0.5
        // it is the one containing 0.6, and its formula gets the full percentage.
        propia = c.porRango(TOL, c.fila(TOL).Tolerancia + 0.1, c.pct(TOL));
        c.escribirImportes(TOL, propia);
        E = c.pct(TOL) - c.fila(TOL).Tolerancia;
    }
    Graduacion tramos;
    if (c.fila(TRAMOS).Base < c.pct(TOL) + c.pct(TRAMOS)) {
        // The excess E was graded above and is left out here so that it does not count twice. With
        // 1.5 against a tolerance of 0.5 and 2 in the tiered item, E = 1 and the tiers grade 3.5 -
        // 1 = 2.5.
        tramos = c.porTramos(TRAMOS, c.pct(TOL) + c.pct(TRAMOS) - E, suma);
        // The tiered row shows its grade with zero amounts; its amounts go to the total's row
        // below.
        c.escribirImportes(TRAMOS, {{}, tramos.grado});
    }
    a.escribir(c.fila(TOTAL).Fila, a.col().Bonificacion, tramos.importes.Bonificacion);
    a.escribir(c.fila(TOTAL).Fila, a.col().Rebaja, tramos.importes.Rebaja);
    c.bloquear(TOTAL, a.col().Valor);
    // The caller gets the result of the item being graded. For the tiered one these are the
    // amounts written on the total's row, not the zeros of its own.
    const Graduacion* salida = item.Alias == conTolerancia ? &propia
                               : item.Alias == porTramos   ? &tramos
                                                           : nullptr;
    if (salida) {
        salidas.Bonificacion = salida->importes.Bonificacion;
        salidas.Rebaja = salida->importes.Rebaja;
        salidas.Grado = salida->grado;
    }
    return true;
}

bool camino16(data::Session& s, const ItemGraduado& item, Analisis& a, Salidas salidas) {
    enum { CESV, CECV, PERO, GRDA, TOTA };
    Camino c(s, item, a, {"CESV", "CECV", "PERO", "GRDA", "TOTA"});
    Graduacion grda;
    double D = 0;
    for (const Rango& r : c.standard(GRDA))
        if (r.contiene(c.pct(GRDA)) && conFormula(r)) {
            grda.importes.resultado(r, c.formula(r, std::nullopt, c.pct(GRDA)));
            grda.grado = r.Grado;
            // D is the part of GRDA inside its range, counted from the hundredth before the lower
            // limit: 2.5 in a range from 2.01 gives 0.5. It is taken out of the total below, so
            // with S = 4 TOTA is graded on 3.5.
            D = c.pct(GRDA) - r.Desde + 0.01;
        }
    c.escribirImportes(GRDA, grda);
    // These are GRDA's results whichever of the five items was entered.
    salidas.Bonificacion = grda.importes.Bonificacion;
    salidas.Rebaja = grda.importes.Rebaja;
    salidas.Grado = grda.grado;
    if (!c.fila(TOTA).existe()) return false;
    const double S = c.pct(GRDA) + c.pct(CESV) + c.pct(CECV) + c.pct(PERO);
    c.escribirTotal(TOTA, 0, S);
    const double U = S - D;
    c.escribirImportes(TOTA, c.porRango(TOTA, U, U));
    for (int col : {a.col().Valor, a.col().Bonificacion, a.col().Rebaja}) c.bloquear(TOTA, col);
    return true;
}

}  // namespace

// True means a combined path has finished the item; false leaves it to the general path. The grain
// is tested along with the alias because GRDA takes a different path for grains 14 and 15, 16 and
// 23. The alias arrives in capitals from the caller.
bool CaminosCombinados(data::Session& s, const ItemGraduado& item, Analisis& a, Salidas salidas) {
    const std::string& alias = item.Alias;
    if ((item.Cereal == 14 || item.Cereal == 15) && EsAlias(alias, {"GRDA", "GRAR"}))
        return camino14y15(s, item, a);
    if (item.Cereal == 23 && EsAlias(alias, {"TIER", "CUEX"}))
        return camino23(s, item, a, salidas, "TIER", "CUEX", "TOCE", true);
    if (item.Cereal == 23 && EsAlias(alias, {"GRDA", "GRQA"}))
        return camino23(s, item, a, salidas, "GRQA", "GRDA", "TODA", false);
    if (item.Cereal == 16 && EsAlias(alias, {"TOTA", "GRDA", "PERO", "CECV", "CESV"}))
        return camino16(s, item, a, salidas);
    return false;
}

}  // namespace grain::calidad
