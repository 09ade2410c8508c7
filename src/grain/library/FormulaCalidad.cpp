#include "grain/library/FormulaCalidad.h"

#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "platform/print/Expression.h"

#include <cctype>
#include <cstdio>
#include <string_view>

namespace grain {

namespace {

void reemplazarTodo(std::string& texto, std::string_view de, std::string_view a) {
    for (std::size_t i = texto.find(de); i != std::string::npos; i = texto.find(de, i + a.size()))
        texto.replace(i, de.size(), a);
}

// Every occurrence of the variable standing as a word of its own: the R of "OR" stays a letter of
// the operator.
void reemplazarVariable(std::string& texto, std::string_view nombre, const std::string& valor) {
    auto letra = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t i = texto.find(nombre); i != std::string::npos; i = texto.find(nombre, i)) {
        bool antes = i > 0 && letra(texto[i - 1]);
        bool despues = i + nombre.size() < texto.size() && letra(texto[i + nombre.size()]);
        if (antes || despues) {
            i += nombre.size();
            continue;
        }
        texto.replace(i, nombre.size(), valor);
        i += valor.size();
    }
}

// "##0.00": two decimals, a point, at least one whole digit.
std::string conMascara(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", db::roundHalfAwayFromZero(v, 2));
    return b;
}

// The language's whole vocabulary: a word other than these is a function or name not offered.
bool palabraPermitida(std::string_view w) {
    return w == "AND" || w == "OR" || w == "NOT";
}

// Refuses, before any parsing, every character and word outside the language.
void comprobarVocabulario(std::string_view t) {
    for (std::size_t i = 0; i < t.size();) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (std::isalpha(c) || c == '_') {
            std::size_t j = i;
            while (j < t.size() && (std::isalnum(static_cast<unsigned char>(t[j])) || t[j] == '_')) ++j;
            std::string_view w = t.substr(i, j - i);
            if (!palabraPermitida(w))
                throw FormulaCalidadInvalida("Fórmula de calidad no válida: \"" + std::string(w) +
                                             "\" no es parte del lenguaje");
            i = j;
        } else if (std::isdigit(c) ||
                   std::string_view(" \t.+-*/=<>()").find(static_cast<char>(c)) != std::string_view::npos) {
            ++i;
        } else {
            throw FormulaCalidadInvalida("Fórmula de calidad no válida: carácter \"" + std::string(1, t[i]) +
                                         "\" no permitido");
        }
    }
}

// The evaluator knows no column, parameter or total: a name reaching it is refused.
class SinNombres : public print::ExprScope {
  public:
    int columnSlot(std::string_view) override { return -1; }
    int paramPosition(std::string_view) override { return -1; }
    int aggregateSlot(print::Expr&) override { return -1; }
};

// The report evaluator answers a division by zero with an empty value, which a sum or a comparison
// around it would then take as 0: every divisor is checked first, as the formula is refused instead.
void comprobarDivisores(const print::Expr& e) {
    for (const print::ExprPtr& a : e.args) comprobarDivisores(*a);
    if (e.kind != print::Expr::Kind::Binary || e.op != "/") return;
    print::Value divisor = print::evaluate(*e.args[1], print::EvalContext{});
    if (divisor.isNull() || divisor.toDouble() == 0)
        throw FormulaCalidadInvalida("Fórmula de calidad no válida: división por cero");
}

// A number; VBScript's True is -1.
double evaluarExpresion(std::string_view texto) {
    comprobarVocabulario(texto);
    if (texto.find_first_not_of(" \t") == std::string_view::npos)
        throw FormulaCalidadInvalida("Fórmula de calidad no válida: expresión vacía");
    print::Value v;
    try {
        SinNombres scope;
        print::ExprPtr e = print::parseExpression(texto, scope);
        comprobarDivisores(*e);
        v = print::evaluate(*e, print::EvalContext{});
    } catch (const FormulaCalidadInvalida&) {
        throw;
    } catch (const std::exception& e) {
        throw FormulaCalidadInvalida(std::string("Fórmula de calidad no válida: ") + e.what());
    }
    if (v.type() == print::ValueType::Bool) return v.truthy() ? -1 : 0;
    if (!v.isNumber())
        throw FormulaCalidadInvalida("Fórmula de calidad no válida: el resultado no es un número");
    return v.toDouble();
}

// The text between `desde` and the first `hasta` after it (to the end when there is none).
std::string_view entre(std::string_view t, std::size_t desde, std::string_view hasta) {
    std::size_t fin = t.find(hasta, desde);
    return t.substr(desde, fin == std::string_view::npos ? std::string_view::npos : fin - desde);
}

double evaluarCondicional(std::string_view t) {
    std::size_t si = t.find("IF");
    std::size_t entonces = t.find("THEN", si);
    if (entonces == std::string_view::npos)
        throw FormulaCalidadInvalida("Fórmula de calidad no válida: falta ENTONCES");
    std::string_view condicion = t.substr(si + 2, entonces - si - 2);
    std::size_t inicioEntonces = entonces + 4;
    std::size_t sino = t.find("ELSE", inicioEntonces);
    std::string_view parteEntonces =
        entre(t, inicioEntonces, sino == std::string_view::npos ? "END IF" : "ELSE");
    std::string_view parteSino =
        sino == std::string_view::npos ? std::string_view{} : entre(t, sino + 4, "END IF");
    if (evaluarExpresion(condicion) != 0) return evaluarExpresion(parteEntonces);
    // Without a SINO part a false condition gives 0.
    if (parteSino.find_first_not_of(" \t") == std::string_view::npos) return 0;
    return evaluarExpresion(parteSino);
}

}  // namespace

double EvaluarFormulaCalidad(const std::string& formula, const VariablesFormula& variables) {
    std::string t = os::asciiUpper(formula);
    reemplazarTodo(t, "SI ", "IF ");
    reemplazarTodo(t, "ENTONCES", "THEN");
    reemplazarTodo(t, "SINO", "ELSE");
    reemplazarTodo(t, "IS", "END IF");
    if (variables.TODA) reemplazarVariable(t, "TODA", conMascara(*variables.TODA));
    if (variables.R) reemplazarVariable(t, "R", conMascara(*variables.R));
    if (variables.X) reemplazarVariable(t, "X", conMascara(*variables.X));
    double r = t.find("IF") != std::string::npos ? evaluarCondicional(t) : evaluarExpresion(t);
    return db::roundHalfEven(r, 2);
}

}  // namespace grain
