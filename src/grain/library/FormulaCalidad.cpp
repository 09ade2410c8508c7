#include "grain/library/FormulaCalidad.h"

#include "platform/db/Rounding.h"
#include "platform/os/ControlesVisibles.h"
#include "platform/os/Text.h"
#include "platform/print/Expression.h"

#include <algorithm>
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
// what the user wrote in place of each replaced span: a message shows the user's own words. Each
// replacement is one pass over the text that builds the next one, so that a formula of many variables
// costs its length, not its length times its variables.
class Traducida {
  public:
    explicit Traducida(std::string_view formula) : texto_(os::asciiUpper(formula)), usuario_(formula) {}
    const std::string& texto() const { return texto_; }

    // Every occurrence of `de` outside the spans already replaced.
    void reemplazar(std::string_view de, std::string_view a) { pasar(de, a, false); }
    // Every occurrence of the variable standing as a word of its own: the R of "OR" stays a letter of
    // the operator.
    void reemplazarVariable(std::string_view nombre, const std::string& valor) { pasar(nombre, valor, true); }
    // The text from `desde` to `hasta` in the user's words, without the blanks around it.
    std::string propias(std::size_t desde, std::size_t hasta) const {
        std::string r;
        std::size_t i = desde;
        // The spans are in the text's order: the first that ends past `desde` is found by halves.
        auto t = std::partition_point(tramos_.begin(), tramos_.end(),
                                      [desde](const Tramo& x) { return x.desde + x.largo <= desde; });
        for (; t != tramos_.end() && t->desde < hasta; ++t) {
            if (t->desde > i) r.append(usuario_, i, t->desde - i);
            r += t->original;
            i = t->desde + t->largo;
        }
        if (i < hasta) r.append(usuario_, i, hasta - i);
        return os::Trim(r);
    }

  private:
    struct Tramo {
        std::size_t desde, largo;
        std::string original;
    };
    // One pass: the occurrences of `de` that touch no replaced span (and, `comoPalabra`, stand as a
    // word of their own) become `a`; the spans before keep their words at their new places.
    void pasar(std::string_view de, std::string_view a, bool comoPalabra) {
        if (de.empty()) return;
        std::string nuevo, nuevoUsuario;
        nuevo.reserve(texto_.size());
        nuevoUsuario.reserve(usuario_.size());
        std::vector<Tramo> tramos;
        tramos.reserve(tramos_.size());
        std::size_t copiado = 0;    // the text up to here is in `nuevo`
        std::size_t siguiente = 0;  // the first span not yet carried over
        std::size_t vecino = 0;     // the first span that does not end before the occurrence
        // The text up to `hasta`, with the spans it holds, carried over to the new text.
        auto copiarHasta = [&](std::size_t hasta) {
            for (; siguiente < tramos_.size() && tramos_[siguiente].desde < hasta; ++siguiente) {
                Tramo t = std::move(tramos_[siguiente]);
                t.desde = nuevo.size() + (t.desde - copiado);
                tramos.push_back(std::move(t));
            }
            nuevo.append(texto_, copiado, hasta - copiado);
            nuevoUsuario.append(usuario_, copiado, hasta - copiado);
            copiado = hasta;
        };
        for (std::size_t i = texto_.find(de); i != std::string::npos; i = texto_.find(de, i)) {
            while (vecino < tramos_.size() && tramos_[vecino].desde + tramos_[vecino].largo <= i) ++vecino;
            const bool toca = vecino < tramos_.size() && tramos_[vecino].desde < i + de.size();
            if (toca && !comoPalabra) {
                i = tramos_[vecino].desde + tramos_[vecino].largo;
                continue;
            }
            const bool antes = comoPalabra && i > 0 && letra(texto_[i - 1]);
            const bool despues = comoPalabra && i + de.size() < texto_.size() && letra(texto_[i + de.size()]);
            if (toca || antes || despues) {
                i += de.size();
                continue;
            }
            copiarHasta(i);
            tramos.push_back(Tramo{nuevo.size(), a.size(), usuario_.substr(i, de.size())});
            nuevo += a;
            nuevoUsuario += a;
            copiado = i + de.size();
            i = copiado;
        }
        copiarHasta(texto_.size());
        texto_ = std::move(nuevo);
        usuario_ = std::move(nuevoUsuario);
        tramos_ = std::move(tramos);
    }
    // The text in capitals, as the keywords are found; the same text as the user wrote it, each
    // replaced span holding the replacement too (both of one length, so positions are shared).
    std::string texto_;
    std::string usuario_;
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

// The user's words in quotes, cut where the evaluator cuts what it quotes.
std::string citado(std::string_view palabras) {
    return "\"" + FormulaParaMensaje(palabras) + "\"";
}

// The character of the text at `i`, whole (a UTF-8 letter is one to four bytes), for a message: a
// byte that starts no character is named by its value, a control character by its name.
std::string caracterEn(std::string_view t, std::size_t i) {
    const std::string_view c = os::utf8Prefix(t.substr(i), 1);
    if (!c.empty() && os::isValidUtf8(c)) return "carácter " + citado(c);
    char b[16];
    std::snprintf(b, sizeof b, "byte 0x%02X", static_cast<unsigned char>(t[i]));
    return b;
}

// Refuses, before any parsing, every character and word outside the language.
void comprobarVocabulario(const Traducida& f, std::size_t desde, std::size_t hasta) {
    const std::string& t = f.texto();
    for (std::size_t i = desde; i < hasta;) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (std::isalpha(c) || c == '_') {
            std::size_t j = i;
            while (j < hasta && letra(t[j])) ++j;
            const std::string_view enMayusculas = std::string_view(t).substr(i, j - i);
            if (!palabraPermitida(enMayusculas)) {
                // A variable still standing is one this grading gives no value.
                if (esVariable(enMayusculas))
                    throw FormulaCalidadInvalida(kNoValida + std::string("la variable ") + f.propias(i, j) +
                                                 " no tiene valor en este cálculo");
                // A word glued to the number before it ("1e309") is quoted with the number, as written.
                std::size_t k = i;
                while (k > desde && (std::isdigit(static_cast<unsigned char>(t[k - 1])) || t[k - 1] == '.'))
                    --k;
                throw FormulaCalidadInvalida(kNoValida +
                                             (citado(f.propias(k, j)) + " no es parte del lenguaje"));
            }
            i = j;
        } else if (std::isdigit(c) ||
                   std::string_view(" \t.+-*/=<>()").find(static_cast<char>(c)) != std::string_view::npos) {
            ++i;
        } else {
            throw FormulaCalidadInvalida(kNoValida + caracterEn(t, i) + " no permitido");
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
                                     (citado(f.propias(desde, hasta)) + ": " + motivoEvaluador(e.what())));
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

std::string FormulaParaMensaje(std::string_view formula) {
    const std::string_view corta = os::utf8Prefix(formula, print::kShownExpressionLength);
    return os::controlesVisibles(corta) + (corta.size() < formula.size() ? "..." : "");
}

double EvaluarFormulaCalidad(const std::string& formula, const VariablesFormula& variables) {
    Traducida f(formula);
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
