#pragma once
// The quality formula language of the grain standards (STANDARDCALIDAD.STC_FORMULA): an arithmetic
// expression over the variables TODA, R and X, optionally inside one Spanish conditional
// "SI condition ENTONCES value [SINO value] IS". It is evaluated by the report expressions' restricted
// evaluator (platform/print/Expression.h), never by a script engine: numbers (with a decimal point),
// + - * /, comparisons, AND/OR/NOT and parentheses. Anything else (a function, a name, a quote, a
// colon, a statement) is refused with FormulaCalidadInvalida, as is a division by zero or a formula
// nested deeper than print::kMaxExpressionDepth. Its message quotes the user's own words as written
// (si, IS, the variable's name, "1e309" whole), never the evaluator's, and a character whole; what it
// quotes is cut as the evaluator cuts it (print::kShownExpressionLength characters, then "...") and its
// control characters are named ("<NUL>"). The variables are replaced in one pass over the text each: the
// time grows with the formula's length.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace grain {

class FormulaCalidadInvalida : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The values the variables stand for; a variable without one stays in the text as written (and is
// then refused as an unknown name).
struct VariablesFormula {
    std::optional<double> TODA, R, X;
};

// A formula as a message shows it: its first print::kShownExpressionLength characters ("..." after them
// when it has more), its control characters named.
std::string FormulaParaMensaje(std::string_view formula);

// The formula's value, Round(result, 2) half to even. A conditional whose condition is false and that
// has no SINO part gives 0. Throws FormulaCalidadInvalida.
double EvaluarFormulaCalidad(const std::string& formula, const VariablesFormula& variables = {});

}  // namespace grain
