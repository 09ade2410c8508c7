#pragma once
// The grading of a grain's quality analysis: each item's percentage, bonus, discount, grade and
// observation from the grain's standard (RUBROSOBSERVACIONES, STANDARDCALIDAD, CEREALES), the humidity
// shrink, the combined items (totals and the grade item "GRDO") and the grade range of a grain.
// The caller hands over its analysis grid (rows 1..row count, one row per item, a row whose item-code
// cell is 0 or empty skipped) and the numbers of its columns. Reads go through the gateway on the main
// ADO connection; a read error, an item without its RUBROSOBSERVACIONES row, an item whose sample grams
// are 0, and a formula the evaluator refuses raise to the caller, the cells already written staying.
#include "data/Session.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <string>

namespace grain {

// The background of the cells the combined items lock (E3F4DB).
constexpr ui::Color kColorCeldaBloqueada = 14939355;

// The humidity shrink of a percentage: (P - H0) / (100 - H0) * 100 + handling, rounded to 2, where
// H0 = initial humidity - 0.1 - coefficient; H0 and the quotient in single precision.
double MermaHumedad(double Porcentaje, double HumedadInicial, double Coeficiente, double Manipuleo);

// Grades item `Rubro` of grain `Cereal` for the value typed, writing its row `Fila` and the combined
// items that depend on it. `Grado` is not reset: where a row is written before a grade is found it gets
// the value passed in. A standard's formula that cannot be worked out (outside the language, or naming
// a variable this grading gives no value) stops the grading with a box (error icon, "Advertencia")
// naming the standard, its range and the formula as written; the cells written before stay.
void CalcularRubroCalidad(data::Session& s, std::int16_t Cereal, std::int16_t Rubro, double Valor,
                          double& Porcentaje, double& Bonificacion, double& Rebaja, std::int16_t& Grado,
                          std::string& Observacion, ui::Grid& Grilla, std::int16_t ColPorcentaje,
                          std::int16_t ColBonificacion, std::int16_t ColRebaja, std::int16_t ColRubro,
                          std::int16_t& RubroComplementario, std::int16_t Fila, std::int16_t ColValor,
                          std::int16_t ColGrado, std::int16_t ColObservacion);

// The bonus and discount of the grade item `RubroGrado` for `Grado`: the last range containing the
// grade and holding a formula counts; both 0 when none does. Writes the row's two cells only. A formula
// that cannot be worked out raises FormulaCalidadInvalida naming the standard and the formula.
void CalcularBonificacionGrado(data::Session& s, std::int16_t Cereal, std::int16_t RubroGrado,
                               std::int16_t Grado, ui::Grid& Grilla, std::int16_t Fila,
                               std::int16_t ColBonificacion, std::int16_t ColRebaja);

// GETS_MERMAS on the write connection Graba_conexion (the shared query ElQuery): the four outputs start
// at 0; true with them when the procedure answered, false (outputs 0) when its return value is null.
bool ObtenerMermas(data::Session& s, double Valor1, std::int32_t Valor2, std::int16_t Valor3, double Valor4,
                   double Valor5, std::int32_t& Merma1, std::int32_t& Merma2, std::int32_t& Merma3,
                   std::int32_t& Merma4);

// The lowest and highest grade of a grain (CEREALESGRADOS); 0 for a grain without grades.
std::int16_t ObtenerGradoMinimo(data::Session& s, const std::int16_t& Cereal);
std::int16_t ObtenerGradoMaximo(data::Session& s, const std::int16_t& Cereal);

}  // namespace grain
