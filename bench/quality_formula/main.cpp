// What a quality formula of many variables costs: one of 100,000 occurrences of X, R and TODA (a
// balanced sum inside "SI ... ENTONCES ... SINO 0 IS", so that it stays within the evaluator's depth)
// evaluated with their values, against the same formula with the values already written in, which
// the evaluator reads without replacing a variable. Both must give the same figure. The replacement
// is one pass per variable: the two stay within a small factor at any size, and a tenth of the
// occurrences takes about a tenth of the time. Last line: "ratio: X", with variables over without.
//
//   bench_quality_formula [--ocurrencias N]
#include "bench/Prueba.h"
#include "grain/library/FormulaCalidad.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRondas = 5;

long argumento(int argc, char** argv, const char* opcion, long porDefecto) {
    for (int i = 1; i + 1 < argc; ++i)
        if (!std::strcmp(argv[i], opcion)) return std::atol(argv[i + 1]);
    return banco::tamanoCorrida(porDefecto);
}

// The leaves from `desde` to `hasta`, summed in halves: X, R and TODA in turn, or their values.
void arbol(std::string& f, long desde, long hasta, const char* const hojas[3]) {
    if (hasta - desde == 1) {
        f += hojas[desde % 3];
        return;
    }
    const long medio = desde + (hasta - desde) / 2;
    f += '(';
    arbol(f, desde, medio, hojas);
    f += '+';
    arbol(f, medio, hasta, hojas);
    f += ')';
}

std::string formula(long ocurrencias, const char* const hojas[3]) {
    std::string f = "SI X > 1 ENTONCES ";
    arbol(f, 0, ocurrencias, hojas);
    return f + " SINO 0 IS";
}

// The median of the rounds' seconds, and the figure of the last.
double medir(const std::string& f, const grain::VariablesFormula& v, double& resultado) {
    std::vector<double> s;
    for (int r = 0; r < kRondas; ++r) {
        const auto t0 = Clock::now();
        resultado = grain::EvaluarFormulaCalidad(f, v);
        s.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    std::sort(s.begin(), s.end());
    return s[s.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const long n = argumento(argc, argv, "--ocurrencias", 100000);
    static const char* const kVariables[3] = {"X", "R", "toda"};
    static const char* const kValores[3] = {"1.25", "0.50", "2.00"};  // as the grading writes them
    const grain::VariablesFormula valores{2, 0.5, 1.25};
    try {
        double con = 0, sin = 0, decimo = 0;
        const double tCon = medir(formula(n, kVariables), valores, con);
        const double tSin = medir(formula(n, kValores), valores, sin);
        const double tDecimo = medir(formula(std::max(n / 10, 1L), kVariables), valores, decimo);
        std::printf("%ld occurrences with their variables: %.3f s (%.2f)\n", n, tCon, con);
        std::printf("the same with the values written in: %.3f s (%.2f)\n", tSin, sin);
        std::printf("a tenth of the occurrences: %.3f s (the whole over ten times it: %.2f)\n", tDecimo,
                    tDecimo > 0 ? tCon / (10 * tDecimo) : 0.0);
        if (con != sin) {
            std::fprintf(stderr, "the two formulas disagree: %.2f and %.2f\n", con, sin);
            return 1;
        }
        std::printf("ratio: %.2f\n", tSin > 0 ? tCon / tSin : 0.0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
