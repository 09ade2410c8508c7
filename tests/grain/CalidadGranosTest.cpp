// The grain library's basics: its copy of the general-parameter row, the quality formula language, the
// grading of an analysis item (percentage, humidity shrink, ranges, the grade item), the combined items,
// the grade range of a grain and the shrink figures.
#include "grain/library/CalidadGranos.h"
#include "grain/library/FormulaCalidad.h"
#include "grain/library/ParametrosGrales.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "tests/support/Empresa.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>

namespace {

using db::Value;
using grain::EvaluarFormulaCalidad;
using grain::FormulaCalidadInvalida;
using grain::VariablesFormula;

std::int16_t i16(int v) {
    return static_cast<std::int16_t>(v);
}

TEST(FormulaCalidad, EvaluatesTheLanguage) {
    struct Caso {
        const char* formula;
        VariablesFormula variables;
        double esperado;
    } casos[] = {
        {"SI X > 1 ENTONCES X * 2 SINO 0 IS", {std::nullopt, std::nullopt, 1.5}, 3.00},
        {"SI X > 1 ENTONCES X * 2 SINO 0 IS", {std::nullopt, std::nullopt, 0.8}, 0},
        {"si x > 1 entonces x * 2 sino x + 1 is", {std::nullopt, std::nullopt, 0.8}, 1.8},
        // A false condition without SINO gives 0, as does an empty SINO part.
        {"SI X > 1 ENTONCES X * 2 IS", {std::nullopt, std::nullopt, 0.5}, 0},
        {"SI X > 1 ENTONCES X * 2 SINO IS", {std::nullopt, std::nullopt, 0.5}, 0},
        // The keywords need no blank after them.
        {"SI X > 1 ENTONCES(X * 2)SINO(X)IS", {std::nullopt, std::nullopt, 1.5}, 3},
        {"SI X > 1 ENTONCES(X * 2)SINO(X)IS", {std::nullopt, std::nullopt, 0.5}, 0.5},
        // Without SI the formula is evaluated whole.
        {"(X - 1) * 0.5 + 0.25", {std::nullopt, std::nullopt, 3}, 1.25},
        {"TODA * 2 + R", {2.5, 1, std::nullopt}, 6},
        // The R of OR is no variable.
        {"SI R > 1 OR X > 1 ENTONCES 1 SINO 2 IS", {std::nullopt, 0, 2}, 1},
        {"SI NOT X > 1 AND X >= 0.5 ENTONCES X / 4 SINO 9 IS", {std::nullopt, std::nullopt, 0.5}, 0.12},
        // Values are written with two decimals before they are evaluated.
        {"X * 100", {std::nullopt, std::nullopt, 1.2345}, 123},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(EvaluarFormulaCalidad(c.formula, c.variables), c.esperado) << c.formula;
}

TEST(FormulaCalidad, RefusesWhatIsNotOfTheLanguage) {
    const VariablesFormula x{std::nullopt, std::nullopt, 1.5};
    const std::string profunda = std::string(400, '(') + "X" + std::string(400, ')');
    for (const std::string& f :
         {std::string("ABS(X)"), std::string("X + \"1\""), std::string("X + '1'"), std::string("X : 1"),
          std::string("CreateObject(\"WScript.Shell\")"), std::string("X = 1 : Execute \"x\""),
          std::string("1 / 0"), std::string("X / 0 + 1"), std::string("SI X / (X - X) > 0 ENTONCES 1 IS"),
          std::string("Y * 2"), std::string("SI X > 1 ENTONCES IS"), std::string("X ; 2"), profunda})
        EXPECT_THROW(EvaluarFormulaCalidad(f, x), FormulaCalidadInvalida) << f.substr(0, 40);
}

// A refused formula is told in the user's own words, never in those the evaluator reads (a SI inside
// a SI once read '"IF" no es parte del lenguaje', a variable its number).
TEST(FormulaCalidad, MessagesShowTheUsersOwnWords) {
    // A formula or a message quoted escaped: a byte that starts no character stays readable in the log.
    auto visible = [](const std::string& t) { return testing::PrintToString(t); };
    const VariablesFormula x{std::nullopt, std::nullopt, 1.5};
    const std::pair<std::string, const char*> casos[] = {
        {"SI X > 1 ENTONCES SI X > 2 ENTONCES 1 IS IS", "\"SI\" no es parte del lenguaje"},
        {"SI X < 1 ENTONCES 2 SINOSI X > 0 ENTONCES 1 IS IS", "\"SI\" no es parte del lenguaje"},
        {"si x > 3 entonces 2 sino sino 3 is", "\"sino\" no es parte del lenguaje"},
        {"X + SINO", "\"SINO\" no es parte del lenguaje"},
        {"Abs(X)", "\"Abs\" no es parte del lenguaje"},
        // A number glued to a letter is quoted whole and as written; a letter past ASCII whole.
        {"1e309 + X", "\"1e309\" no es parte del lenguaje"},
        {"X + 2.5e", "\"2.5e\" no es parte del lenguaje"},
        {"toda * 2", "la variable toda no tiene valor en este cálculo"},
        {"X * é", "carácter \"é\" no permitido"},
        {"X * \xE9", "byte 0xE9 no permitido"},
        {"X * \xE2\x82\xAC", "carácter \"€\" no permitido"},
        {"TODA * 2", "la variable TODA no tiene valor en este cálculo"},
        {"SI R > 1 ENTONCES 1 IS", "la variable R no tiene valor en este cálculo"},
        {"X * * 2", "\"X * * 2\": "},
        {"SI X > 1 ENTONCES (X * 2 SINO 0 IS", "\"(X * 2\": "},
        // A control character by its name, never raw: a NUL ended the message where a C text read it.
        {std::string("X * \0 + 1", 9), "carácter \"<NUL>\" no permitido"},
        {"X\r+ 1", "carácter \"<CR>\" no permitido"},
        {"X + \x7F", "carácter \"<0x7F>\" no permitido"},
    };
    for (const auto& [formula, palabras] : casos) {
        try {
            EvaluarFormulaCalidad(formula, x);
            ADD_FAILURE() << visible(formula);
        } catch (const FormulaCalidadInvalida& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("Fórmula de calidad no válida: ") + palabras),
                      std::string::npos)
                << visible(formula) << ": " << visible(e.what());
            EXPECT_EQ(std::string(e.what()).find("1.50"), std::string::npos) << visible(e.what());
        }
    }
}

// What a refusal quotes of the formula is cut where the evaluator cuts what it quotes: 80 characters
// whole, one more cut to them and "...", a formula of 10 MB told in a message of a few lines.
TEST(FormulaCalidad, MessagesQuoteAtMostEightyCharacters) {
    const VariablesFormula x{std::nullopt, std::nullopt, 1.5};
    const std::string ochenta = "X * * " + std::string(74, '2');
    const std::string palabra(80, 'A');
    const std::string enorme(10 << 20, '2');
    const struct {
        std::string formula;
        std::string cita;  // what the message says after "Fórmula de calidad no válida: "
    } casos[] = {
        {ochenta, "\"" + ochenta + "\": "},
        {ochenta + "2", "\"" + ochenta + "...\": "},
        {"X + " + palabra, "\"" + palabra + "\" no es parte del lenguaje"},
        {"X + " + palabra + "A", "\"" + palabra + "...\" no es parte del lenguaje"},
        // The evaluator's own quote of a number is cut alike.
        {"X " + enorme, "\"X " + std::string(78, '2') + "...\": sobra \"" + std::string(80, '2') + "...\""},
        {"X + " + std::string(10 << 20, 'A'), "\"" + palabra + "...\" no es parte del lenguaje"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formula.substr(0, 90));
        try {
            EvaluarFormulaCalidad(c.formula, x);
            ADD_FAILURE();
        } catch (const FormulaCalidadInvalida& e) {
            const std::string texto = e.what();
            EXPECT_LT(texto.size(), 400u);
            EXPECT_NE(texto.find("Fórmula de calidad no válida: " + c.cita), std::string::npos) << texto;
        }
    }
    // As a message shows a formula: its first 80 characters (a letter of two bytes one of them), its
    // control characters named.
    EXPECT_EQ(grain::FormulaParaMensaje(std::string(79, 'X') + "é"), std::string(79, 'X') + "é");
    EXPECT_EQ(grain::FormulaParaMensaje(std::string(79, 'X') + "éé"), std::string(79, 'X') + "é...");
    EXPECT_EQ(grain::FormulaParaMensaje(std::string("X\0\r\n", 4)), "X<NUL><CR><LF>");
    EXPECT_EQ(grain::FormulaParaMensaje(""), "");
}

// Many variables, keywords beside them and words that hold their letters: each replaced where it
// stands alone, in one pass over the text (bench/quality_formula times 100,000).
TEST(FormulaCalidad, ManyVariablesAreEachReplacedOnce) {
    const VariablesFormula v{2, 0.5, 1.25};
    // Balanced so that the sum stays within the evaluator's depth: (a+b)+(c+d)...
    std::function<std::string(int, int)> arbol = [&](int desde, int hasta) -> std::string {
        if (hasta - desde == 1) return desde % 3 == 0 ? "X" : desde % 3 == 1 ? "R" : "toda";
        const int medio = (desde + hasta) / 2;
        return "(" + arbol(desde, medio) + "+" + arbol(medio, hasta) + ")";
    };
    const std::string f = "SI R > 0 OR X>1 ENTONCES " + arbol(0, 3000) + " SINO 0 IS";
    EXPECT_DOUBLE_EQ(EvaluarFormulaCalidad(f, v), 1000 * (1.25 + 0.5 + 2));
    EXPECT_DOUBLE_EQ(EvaluarFormulaCalidad("SI X>1 ENTONCES X+R SINO R IS", v), 1.75);
    try {
        EvaluarFormulaCalidad("SI X > 1 ENTONCES " + arbol(0, 3000) + " + XR SINO 0 IS", v);
        ADD_FAILURE();
    } catch (const FormulaCalidadInvalida& e) {
        EXPECT_NE(std::string(e.what()).find("\"XR\" no es parte del lenguaje"), std::string::npos)
            << e.what();
    }
}

TEST(MermaHumedad, InSinglePrecision) {
    EXPECT_DOUBLE_EQ(grain::MermaHumedad(16.0, 14.5, 0, 0.25), 2.12);
}

// Grid columns: item, value, percentage, bonus, discount, grade, observation.
enum Col { kRubro = 1, kValor, kPct, kBonif, kRebaja, kGrado, kObs };

class CalidadGranos : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        prueba::EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        form = std::make_unique<ui::Form>(ana->host, "MFRMAnalisis");
        grilla = std::make_unique<ui::Grid>(*form, "Analisis");
        grilla->setMaxCols(7);
    }
    data::Session& s() { return **ana; }
    void cereal(int codigo, double humedad = 0, double coeficiente = 0, double manipuleo = 0) {
        prueba::fila(*admin, "CEREALES",
                     {{"CER_CODIGO", Value(i16(codigo))},
                      {"CER_DESCRIPCION", Value("Cereal " + std::to_string(codigo))},
                      {"CER_HUMEDADINICIAL", Value(humedad)},
                      {"CER_COEFICIENTE", Value(coeficiente)},
                      {"CER_MANIPULEO", Value(manipuleo)}});
    }
    void rubro(int cer, int rub, const std::string& alias, double gramos = 100, double base = 0,
               double tolerancia = 0, bool humedad = false, int complementario = 0) {
        prueba::fila(*admin, "RUBROSOBSERVACIONES",
                     {{"ROB_CEREAL", Value(i16(cer))},
                      {"ROB_RUBRO", Value(i16(rub))},
                      {"ROB_ALIAS", Value(alias)},
                      {"ROB_GRAMOSANALISIS", Value(gramos)},
                      {"ROB_REDONDEO", Value("N")},
                      {"ROB_MERMAHUMEDAD", Value(i16(humedad ? 1 : 0))},
                      {"ROB_BASE", Value(base)},
                      {"ROB_TOLERANCIARECIBO", Value(tolerancia)},
                      {"ROB_OBSERVACIONES", Value("Obs " + alias)},
                      {"ROB_RUBROCOMPLEMENTARIO", Value(i16(complementario))}});
    }
    void rango(int cer, int rub, double desde, double hasta, const std::string& formula, double bonif,
               double rebaja, int grado = 0, const std::string& obs = "") {
        prueba::fila(*admin, "STANDARDCALIDAD",
                     {{"STC_CEREAL", Value(i16(cer))},
                      {"STC_RUBRO", Value(i16(rub))},
                      {"STC_RANGODESDE", Value(desde)},
                      {"STC_RANGOHASTA", Value(hasta)},
                      {"STC_FORMULA", formula.empty() ? Value() : Value(formula)},
                      {"STC_BONIFICACION", Value(bonif)},
                      {"STC_REBAJA", Value(rebaja)},
                      {"STC_GRADO", Value(i16(grado))},
                      {"STC_OBSERVACIONES", obs.empty() ? Value() : Value(obs)}});
    }
    // A grid row per item, its value typed.
    void filas(std::initializer_list<std::pair<int, double>> items) {
        grilla->setMaxRows(static_cast<int>(items.size()));
        int f = 1;
        for (auto [rub, valor] : items) {
            grilla->setValue(f, kRubro, std::to_string(rub));
            grilla->setValue(f, kValor, std::to_string(valor));
            ++f;
        }
    }
    struct Resultado {
        double pct = 0, bonif = 0, rebaja = 0;
        std::int16_t grado = 0, complementario = 0;
        std::string obs;
    };
    Resultado calcular(int cer, int rub, double valor, int fila, std::int16_t grado = 0) {
        Resultado r;
        r.grado = grado;
        grain::CalcularRubroCalidad(s(), i16(cer), i16(rub), valor, r.pct, r.bonif, r.rebaja, r.grado, r.obs,
                                    *grilla, kPct, kBonif, kRebaja, kRubro, r.complementario, i16(fila),
                                    kValor, kGrado, kObs);
        return r;
    }
    double celda(int fila, int col) { return std::stod("0" + grilla->value(fila, col)); }
    std::string texto(int fila, int col) { return grilla->value(fila, col); }
    std::unique_ptr<prueba::Estacion> ana;
    std::unique_ptr<ui::Form> form;
    std::unique_ptr<ui::Grid> grilla;
};
ORV_ON_BOTH_ENGINES(CalidadGranos);

TEST_P(CalidadGranos, Percentages) {
    cereal(16);
    rubro(16, 1, "PERO");
    cereal(20);
    rubro(20, 1, "CHAM", 25);
    rubro(20, 2, "CUER");
    rango(20, 2, 0, 5, "", 0, 0.3);
    rubro(20, 3, "SING", 0);
    cereal(11);
    rubro(11, 1, "GQPE");
    rango(11, 1, 0, 1, "", 0, 0.7, 2);
    struct Caso {
        int cer, rub;
        double valor, pct;
    } casos[] = {{16, 1, 3, 1.5}, {20, 1, 1, 4}};
    for (const Caso& c : casos) {
        filas({{c.rub, c.valor}});
        Resultado r = calcular(c.cer, c.rub, c.valor, 1);
        EXPECT_DOUBLE_EQ(r.pct, c.pct) << c.cer;
        EXPECT_DOUBLE_EQ(celda(1, kPct), c.pct) << c.cer;
    }
    // Value 0: the row cleared and nothing more, but for grain 11 "GQPE", graded by its range from 0.
    for (auto [cer, rub, rebaja, obs] : {std::tuple{20, 2, 0.0, ""}, std::tuple{11, 1, 0.7, "Obs GQPE"}}) {
        filas({{rub, 0}});
        grilla->setValue(1, kPct, "9");
        grilla->setValue(1, kBonif, "9");
        grilla->setValue(1, kRebaja, "9");
        grilla->setValue(1, kObs, "previa");
        calcular(cer, rub, 0, 1);
        EXPECT_DOUBLE_EQ(celda(1, kPct), 0) << cer;
        EXPECT_DOUBLE_EQ(celda(1, kBonif), 0) << cer;
        EXPECT_DOUBLE_EQ(celda(1, kRebaja), rebaja) << cer;
        EXPECT_EQ(texto(1, kObs), obs) << cer;
    }
    // No sample grams, or no item row: the error reaches the caller.
    filas({{3, 1}});
    EXPECT_ANY_THROW(calcular(20, 3, 1, 1));
    EXPECT_ANY_THROW(calcular(20, 9, 1, 1));
}

// The rounding codes (halves to the even neighbour), the observation of an item no range holds (the
// percentage cell written, the row's other cells left), the complementary item under "GRADO" with a
// percentage of 0, and a value of 0 under the aliases graded from a range that starts at 0.
TEST_P(CalidadGranos, RoundingObservationComplementaryAndZeroValues) {
    for (int c : {11, 12, 13, 20, 30}) cereal(c);
    rubro(20, 11, "DRED");
    rubro(20, 12, "ERED");
    rubro(20, 13, "CRED");
    for (auto [rub, codigo] : {std::pair{11, "D"}, {12, "E"}, {13, "C"}})
        admin->execute(
            "UPDATE RUBROSOBSERVACIONES SET ROB_REDONDEO = ? WHERE ROB_CEREAL = 20 AND ROB_RUBRO = ?",
            {Value(codigo), Value(i16(rub))});
    rubro(20, 14, "OBSB", 100, 2, 5);
    rubro(20, 15, "OBST", 100, 5, 2);
    rubro(20, 16, "OBSN", 100, 5, 5);
    rubro(20, 17, "CONG", 100, 0, 0, false, 18);
    rango(20, 17, 0, 5, "X + R", 1, 0, 2);
    rubro(20, 18, "GRADO");
    rubro(20, 19, "CONQ", 100, 0, 0, false, 20);
    rango(20, 19, 0, 5, "X + R", 1, 0, 2);
    rubro(20, 20, "QUEX");
    for (auto [cer, rub, alias] :
         {std::tuple{12, 1, "MBZA"}, {30, 1, "CEDR"}, {11, 2, "GRDA"}, {30, 2, "GRDA"}, {13, 1, "GQPE"}}) {
        rubro(cer, rub, alias);
        rango(cer, rub, 0, 1, "", 0, 0.7, 2);
    }
    struct Caso {
        const char* que;
        int cer, rub;
        double valor;
        int otro;  // a second grid row, its percentage 0 (0: none)
        double pct;
        const char* obs;
        const char* obsCelda;
        double rebaja;
        int complementario;
    } casos[] = {
        {"D: 0.25 to 0.2", 20, 11, 0.25, 0, 0.2, "Obs DRED", "previa", 0, 0},
        {"D: 0.75 to 0.8", 20, 11, 0.75, 0, 0.8, "Obs DRED", "previa", 0, 0},
        {"E: 2.5 to 2", 20, 12, 2.5, 0, 2, "Obs ERED", "previa", 0, 0},
        {"E: 3.5 to 4", 20, 12, 3.5, 0, 4, "Obs ERED", "previa", 0, 0},
        {"C: 0.125 to 0.12", 20, 13, 0.125, 0, 0.12, "Obs CRED", "previa", 0, 0},
        {"C: 0.375 to 0.38", 20, 13, 0.375, 0, 0.38, "Obs CRED", "previa", 0, 0},
        {"above its base, no range", 20, 14, 3, 0, 3, "Obs OBSB", "previa", 0, 0},
        {"above its tolerance, no range", 20, 15, 3, 0, 3, "Obs OBST", "previa", 0, 0},
        {"at its base and tolerance, no range", 20, 16, 5, 0, 5, "", "previa", 0, 0},
        {"complementary GRADO at 0", 20, 17, 1.5, 18, 1.5, "Obs CONG", "Obs CONG", 0, 18},
        {"complementary of another alias at 0", 20, 19, 1.5, 20, 1.5, "Obs CONQ", "Obs CONQ", 0, 0},
        {"grain 12 MBZA at 0", 12, 1, 0, 0, 0, "Obs MBZA", "Obs MBZA", 0.7, 0},
        {"grain 30 CEDR at 0", 30, 1, 0, 0, 0, "Obs CEDR", "Obs CEDR", 0.7, 0},
        {"grain 11 GRDA at 0", 11, 2, 0, 0, 0, "Obs GRDA", "Obs GRDA", 0.7, 0},
        {"grain 30 GRDA at 0: cleared only", 30, 2, 0, 0, 0, "", "", 0, 0},
        {"grain 13 GQPE at 0: cleared only", 13, 1, 0, 0, 0, "", "", 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        if (c.otro)
            filas({{c.rub, c.valor}, {c.otro, 0}});
        else
            filas({{c.rub, c.valor}});
        grilla->setValue(1, kObs, "previa");
        Resultado r = calcular(c.cer, c.rub, c.valor, 1);
        EXPECT_DOUBLE_EQ(r.pct, c.pct);
        EXPECT_DOUBLE_EQ(celda(1, kPct), c.pct);
        EXPECT_EQ(r.obs, c.obs);
        EXPECT_EQ(texto(1, kObs), c.obsCelda);
        EXPECT_DOUBLE_EQ(r.rebaja, c.rebaja);
        EXPECT_EQ(r.complementario, c.complementario);
    }
}

TEST_P(CalidadGranos, Humidity) {
    cereal(21, 14.5, 0, 0.25);
    rubro(21, 1, "HUME", 100, 14, 14.5, true);
    rango(21, 1, 0, 14.5, "", 0, 0.5, 1, "Rango");
    filas({{1, 16}});
    Resultado r = calcular(21, 1, 16, 1);
    EXPECT_DOUBLE_EQ(r.rebaja, 2.12);
    EXPECT_DOUBLE_EQ(celda(1, kRebaja), 2.12);
    EXPECT_EQ(r.obs, "Obs HUME");
    // Above the base, not above the tolerance: graded by the standard (distance 0.2 x 0.5).
    r = calcular(21, 1, 14.2, 1);
    EXPECT_DOUBLE_EQ(r.rebaja, 0.1);
    EXPECT_EQ(r.grado, 1);
    EXPECT_EQ(texto(1, kObs), "Rango");
    // At or below the base: cleared, then graded by the standard.
    r = calcular(21, 1, 13, 1);
    EXPECT_DOUBLE_EQ(r.rebaja, 0.5);
    EXPECT_DOUBLE_EQ(celda(1, kPct), 13);
}

TEST_P(CalidadGranos, RangesAndFormulas) {
    cereal(20);
    rubro(20, 1, "CUER", 100, 2);
    rango(20, 1, 0, 2, "", 0.5, 0, 3);
    rango(20, 1, 1, 3, "", 0.9, 0, 4);
    rubro(20, 2, "QUEB");
    rango(20, 2, 0, 5, "", 0.4, 0.6);
    rubro(20, 3, "DANO");
    rango(20, 3, 0, 5, "SI X > 1 ENTONCES X * 2 SINO 0 IS", 1, 0, 2);
    rubro(20, 4, "PANZ");
    rango(20, 4, 0, 5, "SI X > 1 ENTONCES X * 2 SINO 0 IS", 0, 0);
    rubro(20, 5, "MALO");
    rango(20, 5, 0, 5, "X + \"1\"", 0, 0);
    // The first containing range: base 2, P 1.5, factor 0.5.
    filas({{1, 1.5}});
    Resultado r = calcular(20, 1, 1.5, 1);
    EXPECT_DOUBLE_EQ(r.bonif, 0.25);
    EXPECT_EQ(r.grado, 3);
    // Base 0: the stored amounts.
    filas({{2, 1.5}});
    r = calcular(20, 2, 1.5, 1);
    EXPECT_DOUBLE_EQ(r.bonif, 0.4);
    EXPECT_DOUBLE_EQ(r.rebaja, 0.6);
    // A formula: a bonus when STC_BONIFICACION is not 0, else a discount.
    filas({{3, 1.5}});
    r = calcular(20, 3, 1.5, 1);
    EXPECT_DOUBLE_EQ(r.bonif, 3);
    EXPECT_DOUBLE_EQ(r.rebaja, 0);
    r = calcular(20, 3, 0.8, 1);
    EXPECT_DOUBLE_EQ(r.bonif, 0);
    filas({{4, 1.5}});
    r = calcular(20, 4, 1.5, 1);
    EXPECT_DOUBLE_EQ(r.rebaja, 3);
    // A formula outside the language, or naming a variable this grading gives no value: the grading
    // stops with a box naming the standard and the formula as written, the percentage already written.
    rubro(20, 6, "TOTA");
    rango(20, 6, 0, 5.5, "SI TODA > 1 ENTONCES TODA * 2 IS", 0, 0);
    // The longest formula the column holds is shown by its first 80 characters.
    std::string larga = "X";
    for (int i = 0; i < 63; ++i) larga += " + 1";
    larga += "+Y";  // 255 characters
    rubro(20, 7, "LARG");
    rango(20, 7, 0, 5, larga, 0, 0);
    const struct {
        int rubro;
        std::string mensaje;
    } malas[] = {
        {7, "No se puede calcular la fórmula del estándar de calidad del cereal 20, rubro 7, rango 0 a 5:\r" +
                larga.substr(0, 80) + "...\rFórmula de calidad no válida: \"Y\" no es parte del lenguaje"},
        {5,
         "No se puede calcular la fórmula del estándar de calidad del cereal 20, rubro 5, rango 0 a 5:\rX "
         "+ \"1\"\rFórmula de calidad no válida: carácter \"\"\" no permitido"},
        {6,
         "No se puede calcular la fórmula del estándar de calidad del cereal 20, rubro 6, rango 0 a 5.5:\rSI "
         "TODA > 1 ENTONCES TODA * 2 IS\rFórmula de calidad no válida: la variable TODA no tiene valor en "
         "este cálculo"},
    };
    for (const auto& m : malas) {
        SCOPED_TRACE(m.rubro);
        filas({{m.rubro, 1.5}});
        ana->host.expectMessage(ui::MsgIcon::Critical, m.mensaje, ui::MsgResult::OK, "Advertencia");
        EXPECT_NO_THROW(calcular(20, m.rubro, 1.5, 1));
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
        EXPECT_DOUBLE_EQ(celda(1, kPct), 1.5);
    }
}

// STC_FORMULA is 255 characters on both engines: a longer formula is refused as it is written, one of
// 255 characters (a letter of two bytes among them) is kept whole. (PostgreSQL cuts excess blanks
// silently: the formulas end in a figure.)
TEST_P(CalidadGranos, AFormulaLongerThanItsColumnIsNotStored) {
    cereal(20);
    rubro(20, 1, "CUER");
    const std::string sumas = [] {
        std::string t = "X";
        for (int i = 0; i < 63; ++i) t += " + 1";
        return t;  // 253 characters
    }();
    EXPECT_THROW(rango(20, 1, 0, 5, sumas + " *1", 1, 0), db::Error);
    EXPECT_THROW(rango(20, 1, 0, 5, sumas + "*1é", 1, 0), db::Error);
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM STANDARDCALIDAD").toInt32(), 0);
    rango(20, 1, 0, 5, sumas + "*1", 1, 0);
    rango(20, 1, 5, 9, sumas + " é", 1, 0);
    EXPECT_EQ(admin->scalar("SELECT STC_FORMULA FROM STANDARDCALIDAD WHERE STC_RANGODESDE = 5").toText(),
              sumas + " é");
    filas({{1, 1.5}});
    EXPECT_DOUBLE_EQ(calcular(20, 1, 1.5, 1).bonif, 64.5);
}

TEST_P(CalidadGranos, ComplementaryAndGradeItem) {
    cereal(20);
    rubro(20, 1, "CUER", 100, 0, 0, false, 2);
    rango(20, 1, 0, 5, "X + R", 1, 0, 2);
    rubro(20, 2, "QUEB");
    rubro(20, 3, "GRDO");
    rango(20, 3, 1, 1, "0.5", 1, 0);
    rango(20, 3, 1.5, 3, "1.5", 0, 0);
    rango(20, 3, 2, 2, "2.5", 0, 0);  // the last range containing the grade counts
    filas({{1, 1}, {2, 0}, {3, 0}});
    grilla->setValue(2, kPct, "0.75");
    Resultado r = calcular(20, 1, 1, 1);
    EXPECT_DOUBLE_EQ(r.bonif, 1.75);
    EXPECT_EQ(r.complementario, 2);
    EXPECT_DOUBLE_EQ(celda(3, kRebaja), 2.5);
    EXPECT_DOUBLE_EQ(celda(3, kBonif), 0);
    // The complementary item absent from the grid: R = 0.
    filas({{1, 1}});
    r = calcular(20, 1, 1, 1);
    EXPECT_DOUBLE_EQ(r.bonif, 1);
    EXPECT_EQ(r.complementario, 0);
}

TEST_P(CalidadGranos, Combined14And15) {
    cereal(14);
    rubro(14, 1, "GRDA");
    rubro(14, 2, "GRAR", 100, 0, 0.5);
    rango(14, 2, 0, 5, "X * 1", 0, 0, 2);
    rubro(14, 3, "TODA", 100, 1, 0.2);
    rango(14, 3, 0, 10, "TODA * 1", 0, 0, 1);
    rubro(14, 4, "GRDO");
    rango(14, 4, 2, 2, "0.75", 0, 0);
    filas({{1, 2}, {2, 1}, {3, 0}, {4, 0}});
    grilla->setValue(2, kPct, "1");
    Resultado r = calcular(14, 1, 2, 1, 7);
    // TODA: value 3, percentage 3; N = 3 - (1 - 0.5) - 0.2 = 2.3; its grade never below GRAR's.
    EXPECT_DOUBLE_EQ(celda(3, kValor), 3);
    EXPECT_DOUBLE_EQ(celda(3, kPct), 3);
    EXPECT_DOUBLE_EQ(celda(3, kRebaja), 2.3);
    EXPECT_EQ(celda(3, kGrado), 2);
    EXPECT_TRUE(grilla->locked(3, kValor));
    EXPECT_EQ(grilla->backColor(3, kValor), 14939355u);
    EXPECT_DOUBLE_EQ(celda(2, kRebaja), 1);
    EXPECT_DOUBLE_EQ(celda(4, kRebaja), 0.75);
    EXPECT_DOUBLE_EQ(r.bonif + r.rebaja, 0);
    EXPECT_EQ(r.grado, 7);
}

// Overlapping ranges: the combined path takes the last containing one, for the component and the total;
// without a "GRDO" row no grade-item amounts are written.
TEST_P(CalidadGranos, Combined15LastRange) {
    cereal(15);
    rubro(15, 1, "GRDA");
    rubro(15, 2, "GRAR", 100, 0, 0.5);
    rango(15, 2, 0, 5, "X * 1", 0, 0, 2);
    rango(15, 2, 0.5, 2, "X * 3", 0, 0, 3);
    rubro(15, 3, "TODA", 100, 1, 0.2);
    rango(15, 3, 0, 10, "TODA * 1", 0, 0, 1);
    rango(15, 3, 2, 4, "TODA * 2", 0, 0, 1);
    filas({{1, 2}, {2, 1}, {3, 0}});
    grilla->setValue(2, kPct, "1");
    calcular(15, 1, 2, 1);
    EXPECT_DOUBLE_EQ(celda(2, kRebaja), 3);
    EXPECT_EQ(celda(2, kGrado), 3);
    // N = 3 - (1 - 0.5) - 0.2 = 2.3, by the range 2-4: 4.6; the grade never below GRAR's.
    EXPECT_DOUBLE_EQ(celda(3, kRebaja), 4.6);
    EXPECT_EQ(celda(3, kGrado), 3);
}

TEST_P(CalidadGranos, Tiers23) {
    cereal(23);
    rubro(23, 1, "TIER", 100, 0, 0.5);
    rubro(23, 2, "CUEX", 100, 1.0);
    rango(23, 2, 0.51, 1.00, "X", 0, 0, 1);
    rango(23, 2, 1.01, 2.00, "X * 10", 0, 0, 2);
    rubro(23, 3, "TOCE");
    rubro(23, 4, "GRQA", 100, 0, 0.5);
    rubro(23, 5, "GRDA", 100, 1.0);
    rango(23, 5, 0.51, 1.00, "X", 0, 0, 1);
    rango(23, 5, 1.01, 2.00, "X * 10", 0, 0, 2);
    rubro(23, 6, "TODA");
    // TIER 0.3 within its tolerance: E = 0, T = 1.5, portions 1.00 and 0.50 added up.
    filas({{1, 0.3}, {2, 1.2}, {3, 0}});
    grilla->setValue(1, kPct, "0.3");
    Resultado r = calcular(23, 2, 1.2, 2);
    EXPECT_DOUBLE_EQ(celda(3, kRebaja), 6);
    EXPECT_DOUBLE_EQ(celda(3, kPct), 1.5);
    EXPECT_DOUBLE_EQ(r.rebaja, 6);
    EXPECT_EQ(r.grado, 2);
    EXPECT_EQ(texto(1, kRebaja), "");
    // The same tiers on GRDA keep the last one.
    filas({{4, 0.3}, {5, 1.2}, {6, 0}});
    grilla->setValue(1, kPct, "0.3");
    r = calcular(23, 5, 1.2, 2);
    EXPECT_DOUBLE_EQ(celda(3, kRebaja), 5);
    EXPECT_DOUBLE_EQ(r.rebaja, 5);
}

TEST_P(CalidadGranos, Combined16) {
    cereal(16);
    rubro(16, 1, "GRDA");
    rango(16, 1, 0, 5, "X", 0, 0, 2);
    rubro(16, 2, "CECV");
    rubro(16, 3, "CESV");
    rubro(16, 4, "PERO");
    rubro(16, 5, "TOTA");
    rango(16, 5, 0, 10, "X * 2", 1, 0, 3);
    filas({{1, 1}, {2, 0.5}, {3, 0.25}, {4, 0.4}, {5, 7}});
    grilla->setValue(1, kPct, "1");
    grilla->setValue(3, kPct, "0.25");
    grilla->setValue(4, kPct, "0.2");
    Resultado r = calcular(16, 2, 0.5, 2);
    // The outputs are GRDA's; TOTA: value 0, percentage the four components, U = 1.95 - 1.01.
    EXPECT_DOUBLE_EQ(r.rebaja, 1);
    EXPECT_EQ(r.grado, 2);
    EXPECT_DOUBLE_EQ(celda(1, kRebaja), 1);
    EXPECT_DOUBLE_EQ(celda(5, kValor), 0);
    EXPECT_DOUBLE_EQ(celda(5, kPct), 1.95);
    EXPECT_DOUBLE_EQ(celda(5, kBonif), 1.88);
    EXPECT_EQ(celda(5, kGrado), 3);
    for (int col : {kValor, kBonif, kRebaja}) EXPECT_TRUE(grilla->locked(5, col));
}

TEST_P(CalidadGranos, GradesAndShrinks) {
    cereal(20);
    cereal(21);
    for (int g : {2, 1, 3})
        prueba::fila(*admin, "CEREALESGRADOS",
                     {{"CGR_CODIGO", Value(i16(21))}, {"CGR_GRADO", Value(i16(g))}});
    EXPECT_EQ(grain::ObtenerGradoMinimo(s(), i16(20)), 0);
    EXPECT_EQ(grain::ObtenerGradoMaximo(s(), i16(20)), 0);
    EXPECT_EQ(grain::ObtenerGradoMinimo(s(), i16(21)), 1);
    EXPECT_EQ(grain::ObtenerGradoMaximo(s(), i16(21)), 3);
    std::int32_t m1 = 7, m2 = 7, m3 = 7, m4 = 7;
    EXPECT_FALSE(grain::ObtenerMermas(s(), 1.5, 10, i16(1), 2.5, 3.5, m1, m2, m3, m4));
    EXPECT_EQ(m1 + m2 + m3 + m4, 0);
}

TEST_P(CalidadGranos, GeneralParameters) {
    const std::string clave = "clave-secreta-smtp";
    prueba::Columnas c = {{"PAR_REGISTRO", Value(i16(7))}};
    for (const char* t :
         {"PAR_UNIDAD", "PAR_IMPUTACANJECOMPRA", "PAR_PERCEPCIONIIBBFLETE", "PAR_MODOCABEZALDEFAULT",
          "PAR_IMPRIMETICKETPESADA", "PAR_IMPRIMEVALEFLETE", "PAR_GENERAVALEFLETE", "PAR_CONFIRMAROMANEOS",
          "PAR_GENERASERVICIOS", "PAR_TARAMANUAL", "PAR_BRUTOMANUAL", "PAR_PERMITECAMBIARFECHACBTE",
          "PAR_COTAUTOMATICO", "PAR_INTRX"})
        c.push_back({t, Value("C")});
    for (const char* t :
         {"PAR_DIRECTORIO", "PAR_DIRECTORIOCOT", "PAR_WEBCOT", "PAR_ABREVIATURAZIP",
          "PAR_DN3789_ARCHIVOS_A_GENERAR", "PAR_ENVIOEMAILSERVIDORSMTP", "PAR_ENVIOEMAILCUENTA"})
        c.push_back({t, Value("texto")});
    for (const char* n :
         {"PAR_CENTRALOPERATIVA", "PAR_CODIGOCABEZAL", "PAR_PROCESOCENTRALIZADO", "PAR_USADEPOSITOSAJENOS",
          "PAR_USAPLANTASAJENAS", "PAR_UENCUENTAEMPRESA", "PAR_FILTROUEN", "PAR_CAMPANIAACTIVA",
          "PAR_CARGAPARAMERMA", "PAR_TIPOACTIVIDADOPERADORONCCA", "PAR_UENPLANTAMERMAS",
          "PAR_CODIGOPLANTAMERMAS", "PAR_CODIGOSILOMERMAS", "PAR_SECUENCIAZIP", "PAR_IDENTIFICACION",
          "PAR_ENVIOEMAILPUERTOSMTP", "PAR_TOLERANCIACONTRATOSVENTA", "PAR_TOLERANCIACONTRATOSCOMPRA",
          "PAR_INHIBEINGRESOSINOFINTRX"})
        c.push_back({n, Value(i16(5))});
    c.push_back({"PAR_CODIGOUEN", Value(i16(3))});
    c.push_back({"PAR_CODIGOCUENTAEMPRESA", Value(123456)});
    c.push_back({"PAR_MODELOEXPLOTACIONESPROPIAS", Value("4")});
    for (const char* d : {"PAR_CIERRECONTABILIDAD", "PAR_CIERRECTASCTES", "PAR_FECHAINICIOPENDIENTESINSUMOS"})
        c.push_back({d, Value(db::DateTime::date(2024, 6, 30))});
    c.push_back({"PAR_ENVIOEMAILCONTRASENIA", Value(clave)});
    prueba::fila(*admin, "PARAMETROSGRALES", c);

    data::RegistroParametrosGrales propio;
    ASSERT_TRUE(grain::LeerRegistroParametrosGrales(s(), i16(7), propio));
    EXPECT_EQ(propio.PAR_REGISTRO, 7);
    EXPECT_EQ(propio.PAR_CodigoUEN, 3);
    EXPECT_EQ(propio.PAR_CODIGOCUENTAEMPRESA, 123456);
    EXPECT_EQ(propio.PAR_MODELOEXPLOTACIONESPROPIAS, 4);
    EXPECT_EQ(propio.PAR_INHIBEINGRESOSINOFINTRX, -1);
    EXPECT_EQ(propio.PAR_ACTUALIZASALDOCEREAL, "S");
    EXPECT_EQ(propio.PAR_UNIDAD, "C");
    EXPECT_DOUBLE_EQ(propio.PAR_TOLERANCIACONTRATOSVENTA, 5);
    EXPECT_EQ(propio.PAR_CIERRECTASCTES.yyyymmdd(), "20240630");
    // Compared without printing it.
    EXPECT_TRUE(propio.PAR_ENVIOEMAILCONTRASENIA == clave);

    // The shared record: filled, then a missing row leaves it as it was.
    ASSERT_TRUE(grain::LeerRegistroParametrosGrales(s(), i16(7)));
    EXPECT_FALSE(grain::LeerRegistroParametrosGrales(s(), i16(9)));
    EXPECT_EQ(s().GLO_RegistroParametrosGrales.PAR_CodigoUEN, 3);

    // A null column raises naming the column, never a value, and leaves the record whole.
    admin->execute("UPDATE PARAMETROSGRALES SET PAR_WEBCOT = NULL, PAR_CODIGOUEN = 8 WHERE PAR_REGISTRO = 7");
    try {
        grain::LeerRegistroParametrosGrales(s(), i16(7));
        ADD_FAILURE() << "sin error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("PAR_WEBCOT"), std::string::npos);
        EXPECT_EQ(std::string(e.what()).find(clave), std::string::npos);
    }
    EXPECT_EQ(s().GLO_RegistroParametrosGrales.PAR_CodigoUEN, 3);
}

}  // namespace
