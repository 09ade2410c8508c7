#include "grain/library/FormulaCalidad.h"

#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "platform/print/Expression.h"

#include <cctype>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

namespace grain {

namespace {

bool letra(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The formula as the evaluator reads it (keywords in VBScript's words, variables as numbers), with
// what the user wrote in place of each replaced span: a message shows the user's own words.
class Traducida {
  public:
    explicit Traducida(std::string texto) : texto_(std::move(texto)) {}
    const std::string& texto() const { return texto_; }

    // Every occurrence of `de` outside the spans already replaced.
    void reemplazar(std::string_view de, std::string_view a) {
        for (std::size_t i = texto_.find(de); i != std::string::npos; i = texto_.find(de, i)) {
            if (const std::size_t fin = finDeTramo(i, de.size())) {
                i = fin;
                continue;
            }
            i = cambiar(i, de.size(), a);
        }
    }
    // Every occurrence of the variable standing as a word of its own: the R of "OR" stays a letter of
    // the operator.
    void reemplazarVariable(std::string_view nombre, const std::string& valor) {
        for (std::size_t i = texto_.find(nombre); i != std::string::npos; i = texto_.find(nombre, i)) {
            const bool antes = i > 0 && letra(texto_[i - 1]);
            const bool despues = i + nombre.size() < texto_.size() && letra(texto_[i + nombre.size()]);
            if (antes || despues || finDeTramo(i, nombre.size())) {
                i += nombre.size();
                continue;
            }
            i = cambiar(i, nombre.size(), valor);
        }
    }
    // The text from `desde` to `hasta` in the user's words, without the blanks around it.
    std::string propias(std::size_t desde, std::size_t hasta) const {
        std::string r;
        std::size_t i = desde;
        for (const Tramo& t : tramos_) {
            if (t.desde + t.largo <= i || t.desde >= hasta) continue;
            if (t.desde > i) r.append(texto_, i, t.desde - i);
            r += t.original;
            i = t.desde + t.largo;
        }
        if (i < hasta) r.append(texto_, i, hasta - i);
        return os::Trim(r);
    }

  private:
    struct Tramo {
        std::size_t desde, largo;
        std::string original;
    };
    // The end of the replaced span that [i, i + n) touches; 0 when none does.
    std::size_t finDeTramo(std::size_t i, std::size_t n) const {
        for (const Tramo& t : tramos_)
            if (i < t.desde + t.largo && t.desde < i + n) return t.desde + t.largo;
        return 0;
    }
    std::size_t cambiar(std::size_t i, std::size_t n, std::string_view a) {
        const std::string original = texto_.substr(i, n);
        texto_.replace(i, n, a);
        for (Tramo& t : tramos_)
            if (t.desde > i) t.desde = t.desde + a.size() - n;
        auto donde = tramos_.begin();
        while (donde != tramos_.end() && donde->desde < i) ++donde;
        tramos_.insert(donde, Tramo{i, a.size(), original});
        return i + a.size();
    }
    std::string texto_;
    std::vector<Tramo> tramos_;
};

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

bool esVariable(std::string_view w) {
    return w == "TODA" || w == "R" || w == "X";
}

constexpr const char* kNoValida = "Fórmula de calidad no válida: ";

// Refuses, before any parsing, every character and word outside the language.
void comprobarVocabulario(const Traducida& f, std::size_t desde, std::size_t hasta) {
    const std::string& t = f.texto();
    for (std::size_t i = desde; i < hasta;) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (std::isalpha(c) || c == '_') {
            std::size_t j = i;
            while (j < hasta && letra(t[j])) ++j;
            const std::string palabra = f.propias(i, j);
            if (!palabraPermitida(t.substr(i, j - i))) {
                // A variable still standing is one this grading gives no value.
                if (esVariable(palabra))
                    throw FormulaCalidadInvalida(kNoValida + std::string("la variable ") + palabra +
                                                 " no tiene valor en este cálculo");
                throw FormulaCalidadInvalida(kNoValida + ("\"" + palabra + "\" no es parte del lenguaje"));
            }
            i = j;
        } else if (std::isdigit(c) ||
                   std::string_view(" \t.+-*/=<>()").find(static_cast<char>(c)) != std::string_view::npos) {
            ++i;
        } else {
            throw FormulaCalidadInvalida(kNoValida +
                                         ("carácter \"" + std::string(1, t[i]) + "\" no permitido"));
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
        throw FormulaCalidadInvalida(std::string(kNoValida) + "división por cero");
}

// The evaluator's reason, without the expression it quotes (in its own words, not the user's).
std::string motivoEvaluador(const std::string& texto) {
    const std::size_t dos = texto.find("\": ");
    return dos == std::string::npos ? texto : texto.substr(dos + 3);
}

// The text from `desde` to `hasta` as a number; VBScript's True is -1.
double evaluarExpresion(const Traducida& f, std::size_t desde, std::size_t hasta) {
    comprobarVocabulario(f, desde, hasta);
    const std::string_view texto = std::string_view(f.texto()).substr(desde, hasta - desde);
    if (texto.find_first_not_of(" \t") == std::string_view::npos)
        throw FormulaCalidadInvalida(std::string(kNoValida) + "expresión vacía");
    print::Value v;
    try {
        SinNombres scope;
        print::ExprPtr e = print::parseExpression(texto, scope);
        comprobarDivisores(*e);
        v = print::evaluate(*e, print::EvalContext{});
    } catch (const FormulaCalidadInvalida&) {
        throw;
    } catch (const std::exception& e) {
        throw FormulaCalidadInvalida(kNoValida +
                                     ("\"" + f.propias(desde, hasta) + "\": " + motivoEvaluador(e.what())));
    }
    if (v.type() == print::ValueType::Bool) return v.truthy() ? -1 : 0;
    if (!v.isNumber()) throw FormulaCalidadInvalida(std::string(kNoValida) + "el resultado no es un número");
    return v.toDouble();
}

// The end of the text from `desde` up to the first `hasta` after it (the text's end when there is none).
std::size_t hastaPalabra(const std::string& t, std::size_t desde, std::string_view hasta) {
    const std::size_t fin = t.find(hasta, desde);
    return fin == std::string::npos ? t.size() : fin;
}

double evaluarCondicional(const Traducida& f) {
    const std::string& t = f.texto();
    const std::size_t si = t.find("IF");
    const std::size_t entonces = t.find("THEN", si);
    if (entonces == std::string::npos)
        throw FormulaCalidadInvalida(std::string(kNoValida) + "falta ENTONCES");
    const std::size_t inicioEntonces = entonces + 4;
    const std::size_t sino = t.find("ELSE", inicioEntonces);
    const std::size_t finEntonces =
        hastaPalabra(t, inicioEntonces, sino == std::string::npos ? "END IF" : "ELSE");
    if (evaluarExpresion(f, si + 2, entonces) != 0) return evaluarExpresion(f, inicioEntonces, finEntonces);
    // Without a SINO part a false condition gives 0.
    if (sino == std::string::npos) return 0;
    const std::size_t finSino = hastaPalabra(t, sino + 4, "END IF");
    if (t.substr(sino + 4, finSino - sino - 4).find_first_not_of(" \t") == std::string::npos) return 0;
    return evaluarExpresion(f, sino + 4, finSino);
}

}  // namespace

double EvaluarFormulaCalidad(const std::string& formula, const VariablesFormula& variables) {
    Traducida f(os::asciiUpper(formula));
    f.reemplazar("SI ", "IF ");
    f.reemplazar("ENTONCES", "THEN");
    f.reemplazar("SINO", "ELSE");
    f.reemplazar("IS", "END IF");
    if (variables.TODA) f.reemplazarVariable("TODA", conMascara(*variables.TODA));
    if (variables.R) f.reemplazarVariable("R", conMascara(*variables.R));
    if (variables.X) f.reemplazarVariable("X", conMascara(*variables.X));
    const double r = f.texto().find("IF") != std::string::npos ? evaluarCondicional(f)
                                                               : evaluarExpresion(f, 0, f.texto().size());
    return db::roundHalfEven(r, 2);
}

}  // namespace grain
