/*
 * Turns the text of a report expression into a tree and computes the tree's value for a given row
 * and page. The Parser reads one token ahead and resolves parameters, columns and totals to slots
 * through the ExprScope while it parses, so evaluate finds its data in the EvalContext by index
 * alone. Totals are gathered value by value in an Accumulator, which evaluate asks for its result.
 * Arithmetic, comparison and totals share one rule: integers and currency stay exact, and doubles
 * come in only with a double operand, a division or an average. Bad syntax throws Error; a result
 * that does not fit throws OverflowError.
 */
#include "platform/print/Expression.h"

#include "platform/print/Mask.h"
#include "platform/print/PageModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

namespace print {

namespace {

// For a quoted text, `text` is the content without its quotes; for a name in square brackets, the
// part between them. A fresh Token is an End.
struct Token {
    enum Kind { End, Number, String, Name, Op } kind = End;
    std::string text;
    std::size_t pos = 0;
};

// Bytes from 0x80 up count as letters, so a UTF-8 name such as "año" needs no brackets.
bool nameStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}
bool nameChar(unsigned char c) {
    return nameStart(c) || (c >= '0' && c <= '9');
}

// Recursive descent with one method for each level of precedence, from the loosest: or, and, not,
// comparison, &, + and -, * and /, unary minus, single operand. Each method starts with tok_ on
// its first token and leaves it on the first one it does not take. So 1+2*3 reaches term with 2
// and comes back to additive as 1+(2*3).
class Parser {
  public:
    // The text is only viewed, so it must outlive the parser. The first token is read here, which
    // means the constructor can already throw.
    Parser(std::string_view text, ExprScope& scope) : s_(text), scope_(scope) { next(); }

    ExprPtr parse() {
        ExprPtr e = orExpr();
        // Something left over means the text is not one expression: "1 2" stops at "2".
        if (tok_.kind != Token::End) fail("sobra \"" + shown(tok_.text) + "\"");
        return e;
    }

  private:
    // A very long expression, word or number is shown by its start: the message has to fit in a box.
    static std::string shown(std::string_view text) {
        if (text.size() <= kShownExpressionLength) return std::string(text);
        // Steps back over continuation bytes so that the cut never splits a UTF-8 character.
        std::size_t n = kShownExpressionLength;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
        return std::string(text.substr(0, n)) + "...";
    }
    [[noreturn]] void fail(const std::string& what) {
        throw Error("expresión \"" + shown(s_) + "\": " + what);
    }
    [[noreturn]] void tooDeep() {
        fail("anida demasiado (hasta " + std::to_string(kMaxExpressionDepth) + " niveles)");
    }

    // Brackets, call arguments, not and unary minus make the parser recurse: the guard bounds
    // that recursion by the same limit as the tree (brackets alone add nothing to the tree).
    class Nested {
      public:
        explicit Nested(Parser& p) : p_(p) {
            // When this throws, the destructor does not run and the count stays raised; that does
            // no harm, as the exception ends the whole parse.
            if (++p_.nesting_ > kMaxExpressionDepth) p_.tooDeep();
        }
        ~Nested() { --p_.nesting_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

      private:
        Parser& p_;
    };

    // Records the depth of a node whose arguments are in place; refuses a tree that is too deep
    // (a long chain like 1+1+...+1 grows the depth without any recursion of the parser).
    ExprPtr built(ExprPtr e) {
        // A leaf has depth 1 and is not stored, so a node missing from depth_ counts as 1. In
        // 1+2+3 the inner sum gets 2 and the outer 3. The raw pointers serve as keys because
        // moving an ExprPtr leaves the node where it is.
        int d = 1;
        for (const auto& a : e->args) {
            auto it = depth_.find(a.get());
            d = std::max(d, (it == depth_.end() ? 1 : it->second) + 1);
        }
        if (d > kMaxExpressionDepth) tooDeep();
        if (d > 1) depth_[e.get()] = d;
        return e;
    }

    // Skips blanks and reads the next token into tok_, or leaves an End token when the text is
    // used up. Only spaces and tabs are blanks; a line break is refused as an unexpected
    // character.
    void next() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
        tok_ = Token{};
        tok_.pos = i_;
        if (i_ >= s_.size()) return;
        unsigned char c = static_cast<unsigned char>(s_[i_]);
        // A point starts a number only when a digit follows, so ".5" is one. A sign is never part
        // of it: "-3" is a unary minus and 3.
        if ((c >= '0' && c <= '9') ||
            (c == '.' && i_ + 1 < s_.size() && s_[i_ + 1] >= '0' && s_[i_ + 1] <= '9')) {
            // Takes every point it meets, so "1.2.3" arrives as one token and primary can report
            // it whole.
            std::size_t j = i_;
            while (j < s_.size() && ((s_[j] >= '0' && s_[j] <= '9') || s_[j] == '.')) ++j;
            tok_ = {Token::Number, std::string(s_.substr(i_, j - i_)), i_};
            i_ = j;
        } else if (c == '"' || c == '\'') {
            char q = static_cast<char>(c);
            std::string v;
            std::size_t j = i_ + 1;
            for (;; ++j) {
                if (j >= s_.size()) fail("falta cerrar el texto");
                if (s_[j] == q) {
                    // A doubled quote stands for one quote inside the text: 'a''b' is read as a'b.
                    // The other kind of quote is an ordinary character here.
                    if (j + 1 < s_.size() && s_[j + 1] == q) {
                        v += q;
                        ++j;
                        continue;
                    }
                    break;
                }
                v += s_[j];
            }
            tok_ = {Token::String, v, i_};
            i_ = j + 1;
        } else if (c == '[') {
            // Everything up to the first "]" belongs to the name, so it may hold blanks and
            // operators but no "]" of its own.
            std::size_t j = s_.find(']', i_);
            if (j == std::string_view::npos) fail("falta cerrar \"[\"");
            tok_ = {Token::Name, std::string(s_.substr(i_ + 1, j - i_ - 1)), i_};
            i_ = j + 1;
        } else if (nameStart(c)) {
            // The point is taken as part of the name, which is how "param.x" reaches primary as a
            // single token.
            std::size_t j = i_;
            while (j < s_.size() && (nameChar(static_cast<unsigned char>(s_[j])) || s_[j] == '.')) ++j;
            tok_ = {Token::Name, std::string(s_.substr(i_, j - i_)), i_};
            i_ = j;
        } else {
            // Tried before the single characters, otherwise "<=" would be read as "<" and "=". At
            // the last character substr gives just one, which matches none of the three.
            std::string two(s_.substr(i_, 2));
            if (two == "<>" || two == "<=" || two == ">=") {
                tok_ = {Token::Op, two, i_};
                i_ += 2;
            } else if (std::string_view("+-*/&=<>(),").find(static_cast<char>(c)) != std::string_view::npos) {
                tok_ = {Token::Op, std::string(1, static_cast<char>(c)), i_};
                ++i_;
            } else {
                fail("carácter inesperado \"" + std::string(1, static_cast<char>(c)) + "\"");
            }
        }
    }

    bool isOp(const char* op) const { return tok_.kind == Token::Op && tok_.text == op; }
    // Words such as and, or, not arrive as Name tokens and match in either case.
    bool isWord(const char* w) const { return tok_.kind == Token::Name && equalsIgnoreCase(tok_.text, w); }
    void expect(const char* op) {
        if (!isOp(op))
            fail(std::string("se esperaba \"") + op + "\"" +
                 (tok_.kind == Token::End ? " al final" : " antes de \"" + shown(tok_.text) + "\""));
        next();
    }

    static ExprPtr node(Expr::Kind k) {
        auto e = std::make_unique<Expr>();
        e->kind = k;
        return e;
    }
    // The loops that call this pass the tree built so far as the left side, so equal operators
    // group from the left: 10-4-3 is (10-4)-3, which gives 3.
    ExprPtr binary(std::string op, ExprPtr a, ExprPtr b) {
        auto e = node(Expr::Kind::Binary);
        e->op = std::move(op);
        e->args.push_back(std::move(a));
        e->args.push_back(std::move(b));
        return built(std::move(e));
    }

    ExprPtr orExpr() {
        // Brackets and call arguments come back through this method, so one guard here bounds them
        // all. The outermost expression takes one level as well.
        Nested nested(*this);
        ExprPtr e = andExpr();
        while (isWord("or")) {
            next();
            e = binary("or", std::move(e), andExpr());
        }
        return e;
    }
    ExprPtr andExpr() {
        ExprPtr e = notExpr();
        while (isWord("and")) {
            next();
            e = binary("and", std::move(e), notExpr());
        }
        return e;
    }
    // Looser than comparison: not a = b means not (a = b). Each further "not" recurses, hence its
    // own guard.
    ExprPtr notExpr() {
        if (isWord("not")) {
            Nested nested(*this);
            next();
            auto e = node(Expr::Kind::Unary);
            e->op = "not";
            e->args.push_back(notExpr());
            return built(std::move(e));
        }
        return comparison();
    }
    // Chains group from the left too: 1 < 2 < 3 compares the result of 1 < 2 with 3.
    ExprPtr comparison() {
        ExprPtr e = concat();
        while (isOp("=") || isOp("<>") || isOp("<") || isOp(">") || isOp("<=") || isOp(">=")) {
            std::string op = tok_.text;
            next();
            e = binary(op, std::move(e), concat());
        }
        return e;
    }
    // Looser than + and -, so "a" & 1+2 joins "a" with the finished sum.
    ExprPtr concat() {
        ExprPtr e = additive();
        while (isOp("&")) {
            next();
            e = binary("&", std::move(e), additive());
        }
        return e;
    }
    ExprPtr additive() {
        ExprPtr e = term();
        while (isOp("+") || isOp("-")) {
            std::string op = tok_.text;
            next();
            e = binary(op, std::move(e), term());
        }
        return e;
    }
    ExprPtr term() {
        ExprPtr e = unary();
        while (isOp("*") || isOp("/")) {
            std::string op = tok_.text;
            next();
            e = binary(op, std::move(e), unary());
        }
        return e;
    }
    // Tighter than * and /, so -2*3 is (-2)*3. A row of minus signs recurses, one guard for each.
    ExprPtr unary() {
        if (isOp("-")) {
            Nested nested(*this);
            next();
            auto e = node(Expr::Kind::Unary);
            e->op = "-";
            e->args.push_back(unary());
            return built(std::move(e));
        }
        return primary();
    }

    // Reads one operand: a number, a text, a bracketed expression, a parameter, a call, a keyword
    // or a column.
    ExprPtr primary() {
        if (tok_.kind == Token::Number) {
            auto e = node(Expr::Kind::Literal);
            const char* b = tok_.text.data();
            const char* end = b + tok_.text.size();
            if (tok_.text.find('.') == std::string::npos) {
                std::int64_t n = 0;
                // Integers must fit in 64 bits: 9223372036854775807 is the largest accepted, and
                // one more is refused instead of wrapping round.
                if (std::from_chars(b, end, n).ec != std::errc())
                    fail("el número " + shown(tok_.text) + " es demasiado grande");
                e->literal = Value::integer(n);
            } else {
                // Digits with a single decimal point; the token holds nothing else.
                if (std::count(tok_.text.begin(), tok_.text.end(), '.') > 1)
                    fail("número mal escrito \"" + shown(tok_.text) + "\"");
                double d = 0;
                // from_chars takes the point as decimal sign whatever the locale is.
                auto r = std::from_chars(b, end, d);
                if (r.ec != std::errc() || r.ptr != end)
                    fail("el número " + shown(tok_.text) + " está fuera de rango");
                e->literal = Value::real(d);
            }
            next();
            return e;
        }
        if (tok_.kind == Token::String) {
            auto e = node(Expr::Kind::Literal);
            e->literal = Value::text(tok_.text);
            next();
            return e;
        }
        if (isOp("(")) {
            next();
            // The inner tree is returned as it is; brackets leave no node behind.
            ExprPtr e = orExpr();
            expect(")");
            return e;
        }
        if (tok_.kind != Token::Name)
            fail(tok_.kind == Token::End ? "falta un valor al final"
                                         : "se esperaba un valor antes de \"" + shown(tok_.text) + "\"");
        std::string name = tok_.text;
        // Moves on before the name is examined, so that the test for "(" below can tell a call
        // from a plain name.
        next();
        // Needs at least one character after the point. The declared position is looked up now, so
        // an unknown parameter fails at parsing and not while the report runs.
        if (name.size() > 6 && equalsIgnoreCase(std::string_view(name).substr(0, 6), "param.")) {
            auto e = node(Expr::Kind::Param);
            e->name = name.substr(6);
            e->slot = scope_.paramPosition(e->name);
            if (e->slot < 0) fail("el parámetro \"" + shown(e->name) + "\" no está declarado");
            return e;
        }
        // Comes before the keywords, so a name with a bracket behind it is always looked up as a
        // function.
        if (isOp("(")) return call(name);
        if (equalsIgnoreCase(name, "page")) return node(Expr::Kind::Page);
        if (equalsIgnoreCase(name, "pages")) return node(Expr::Kind::Pages);
        if (equalsIgnoreCase(name, "true") || equalsIgnoreCase(name, "false")) {
            auto e = node(Expr::Kind::Literal);
            e->literal = Value::boolean(equalsIgnoreCase(name, "true"));
            return e;
        }
        // The literal of the new node is left untouched, which stands for null.
        if (equalsIgnoreCase(name, "null")) return node(Expr::Kind::Literal);
        auto e = node(Expr::Kind::Column);
        e->name = name;
        // The slot is what evaluate uses as index into ctx.columns, which in turn gives the column
        // of the row source.
        e->slot = scope_.columnSlot(name);
        return e;
    }

    // Reads the arguments and then matches the name. On entry tok_ is the opening bracket.
    ExprPtr call(const std::string& name) {
        expect("(");
        // Has to be known before the arguments are read: after a comma, "page" and "report" name a
        // range of rows in these five functions, while elsewhere "page" is the page number.
        bool aggregate = false;
        for (const char* a : {"sum", "count", "avg", "min", "max"})
            aggregate = aggregate || equalsIgnoreCase(name, a);
        std::vector<ExprPtr> args;
        std::string scopeWord;
        if (!isOp(")")) {
            args.push_back(orExpr());
            while (isOp(",")) {
                next();
                // sum(X, report) and sum(X, page): the rows so far of the report or of the page.
                if (aggregate && (isWord("report") || isWord("page"))) {
                    scopeWord = tok_.text;
                    next();
                    if (!isOp(")")) fail("\"" + scopeWord + "\" va al final de " + name + "(...)");
                    break;
                }
                args.push_back(orExpr());
            }
        }
        expect(")");
        if (equalsIgnoreCase(name, "if")) {
            if (args.size() != 3) fail("if lleva tres argumentos: if(condición, si, no)");
            auto e = node(Expr::Kind::If);
            e->args = std::move(args);
            return built(std::move(e));
        }
        if (equalsIgnoreCase(name, "format")) {
            if (args.size() != 2) fail("format lleva dos argumentos: format(valor, máscara)");
            auto e = node(Expr::Kind::Format);
            e->args = std::move(args);
            return built(std::move(e));
        }
        static const std::pair<const char*, AggFunc> kAggs[] = {{"sum", AggFunc::Sum},
                                                                {"count", AggFunc::Count},
                                                                {"avg", AggFunc::Avg},
                                                                {"min", AggFunc::Min},
                                                                {"max", AggFunc::Max}};
        for (auto& [aggName, f] : kAggs) {
            if (!equalsIgnoreCase(name, aggName)) continue;
            // count may stand without an argument; the other four need exactly one.
            if (args.size() > 1 || (args.empty() && f != AggFunc::Count))
                fail(std::string(aggName) + " lleva un argumento");
            auto e = node(Expr::Kind::Aggregate);
            e->agg = f;
            // The spelling of the table, so SUM(x) and sum(x) both give a node named "sum".
            e->name = aggName;
            e->args = std::move(args);
            e->op = scopeWord;
            e = built(std::move(e));
            // The scope receives the node, so its function, argument and range word must be in
            // place first. A negative slot means the total is not allowed here.
            e->slot = scope_.aggregateSlot(*e);
            if (e->slot < 0) fail("un total no puede ir dentro de otro ni en esta banda");
            return e;
        }
        fail("función desconocida \"" + shown(name) + "\"");
    }

    std::string_view s_;
    ExprScope& scope_;
    std::size_t i_ = 0;
    Token tok_;
    int nesting_ = 0;
    std::unordered_map<const Expr*, int> depth_;  // nodes deeper than a leaf
};

enum class NumKind { Integer, Currency, Double };

// Booleans and nulls calculate as integers. Whatever is neither these nor currency, texts and
// dates included, goes through double.
NumKind numKind(const Value& v) {
    if (v.type() == ValueType::Integer || v.type() == ValueType::Bool || v.isNull()) return NumKind::Integer;
    if (v.type() == ValueType::Currency) return NumKind::Currency;
    return NumKind::Double;
}

// Currency units of a currency, integer, bool or null value; wide, so that a large integer
// compares right.
__int128 wideUnits(const Value& v) {
    if (v.type() == ValueType::Currency) return v.asCurrency().units;
    // The product of a 64-bit integer and the scale can exceed 64 bits but fits easily in 128.
    if (v.type() == ValueType::Integer) return static_cast<__int128>(v.asInteger()) * Currency::kScale;
    return static_cast<std::int64_t>(v.toDouble() * Currency::kScale);
}
// The same in 64 bits; false when it does not fit.
bool unitsOf(const Value& v, std::int64_t& out) {
    __int128 u = wideUnits(v);
    // Narrows and compares with the wide number; a difference means that the value was cut. `out`
    // is written in either case, so use it only after a true result.
    out = static_cast<std::int64_t>(u);
    return u == out;
}
std::int64_t asInt(const Value& v) {
    if (v.type() == ValueType::Integer) return v.asInteger();
    return static_cast<std::int64_t>(v.toDouble());
}

// Needs a positive b. The quotient is cut towards zero and then moved one step outwards when the
// remainder is half of b or more: 5/2 gives 3, -5/2 gives -3, 4/3 gives 1.
__int128 roundDiv(__int128 a, std::int64_t b) {  // half away from zero
    __int128 q = a / b, r = a % b;
    if (2 * (r < 0 ? -r : r) >= b) q += (a < 0) ? -1 : 1;
    return q;
}

// `negation`: the unary minus of b, which arrives here as 0 - b.
Value arithmetic(const std::string& op, const Value& a, const Value& b, bool negation = false) {
    // Builds the message only when it is needed. It always throws, so the code behind a call to it
    // can count on a result that fits.
    auto tooBig = [&]() {
        throw OverflowError(
            "el resultado de " +
            (negation ? "-(" + b.display() + ")" : a.display() + " " + op + " " + b.display()) +
            " es demasiado grande");
    };
    // Division goes through double even for two integers: 7/2 is 3.5, not 3.
    if (op == "/") {
        double d = b.toDouble();
        if (d == 0) return Value();  // a division by zero prints nothing rather than "Inf"
        return Value::real(a.toDouble() / d);
    }
    NumKind ka = numKind(a), kb = numKind(b);
    // One double operand is enough to make the result a double; there is no overflow check on this
    // path.
    if (ka == NumKind::Double || kb == NumKind::Double) {
        double x = a.toDouble(), y = b.toDouble();
        return Value::real(op == "+" ? x + y : op == "-" ? x - y : x * y);
    }
    std::int64_t r = 0;
    if (ka == NumKind::Currency || kb == NumKind::Currency) {
        if (op == "*" && ka == NumKind::Currency && kb == NumKind::Currency) {
            // Each factor already carries the scale, so the product carries it twice and one is
            // divided out, with rounding. The product is formed in 128 bits because it may pass 64
            // before the division.
            __int128 q = roundDiv(wideUnits(a) * wideUnits(b), Currency::kScale);
            r = static_cast<std::int64_t>(q);
            if (q != r) tooBig();
            return Value::currencyUnits(r);
        }
        std::int64_t x = 0, y = 0;
        bool fits = true;
        // Only one side carries the scale here, so the plain product is already in currency units
        // and needs no rounding.
        if (op == "*") {  // currency times a whole number
            x = ka == NumKind::Currency ? a.asCurrency().units : asInt(a);
            y = kb == NumKind::Currency ? b.asCurrency().units : asInt(b);
        } else {
            // To add or subtract, both sides must be in currency units; an integer is scaled up
            // first and may cease to fit.
            fits = unitsOf(a, x) && unitsOf(b, y);
        }
        if (!fits || (op == "+"   ? __builtin_add_overflow(x, y, &r)
                      : op == "-" ? __builtin_sub_overflow(x, y, &r)
                                  : __builtin_mul_overflow(x, y, &r)))
            tooBig();
        return Value::currencyUnits(r);
    }
    std::int64_t x = asInt(a), y = asInt(b);
    // The builtins report an overflow instead of running into undefined signed overflow.
    if (op == "+"   ? __builtin_add_overflow(x, y, &r)
        : op == "-" ? __builtin_sub_overflow(x, y, &r)
                    : __builtin_mul_overflow(x, y, &r))
        tooBig();
    return Value::integer(r);
}

}  // namespace

// Accepts the text only when all of it forms one expression; an empty text fails for want of a
// value.
ExprPtr parseExpression(std::string_view text, ExprScope& scope) {
    return Parser(text, scope).parse();
}

// Gives exactly -1, 0 or 1. Two nulls are equal, and a null comes before any other value.
int compareValues(const Value& a, const Value& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    if ((a.isNumber() || a.type() == ValueType::Bool) && (b.isNumber() || b.type() == ValueType::Bool)) {
        // Without a double on either side the comparison is made in 128-bit currency units, so
        // large integers that would round to the same double still differ.
        if (numKind(a) != NumKind::Double && numKind(b) != NumKind::Double) {
            __int128 x = wideUnits(a), y = wideUnits(b);
            return x < y ? -1 : x > y ? 1 : 0;
        }
        double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Unless both sides are numbers or booleans they compare as text, byte by byte: case matters,
    // and a number set against a text is ordered by its characters, not its amount. Dates use
    // their iso form.
    std::string x = a.type() == ValueType::Date ? a.asDate().iso : a.display();
    std::string y = b.type() == ValueType::Date ? b.asDate().iso : b.display();
    int c = x.compare(y);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Adds one value to the running count, sum, minimum and maximum. Nulls leave no trace, not even in
// the count.
void Accumulator::add(const Value& v) {
    if (v.isNull()) return;
    // The new sum first: a total that stops fitting leaves the accumulator as it was.
    int kind = kind_;
    std::int64_t sumInt = sumInt_;
    double sumDouble = sumDouble_;
    if (v.isNumber() || v.type() == ValueType::Bool) {  // texts and dates: count, min and max only
        // The kind of the sum: 0 while no number has come, 1 integer, 2 currency, 3 double. It
        // only rises, and the sum so far is converted when it does.
        int k = v.type() == ValueType::Currency                                   ? 2
                : (v.type() == ValueType::Integer || v.type() == ValueType::Bool) ? 1
                                                                                  : 3;
        bool fits = true;
        if (k > kind) {
            // An integer sum turns into currency units: after 2, a currency amount of 1.50 makes
            // the sum 2 * kScale plus its units, that is 3.50.
            if (kind == 1 && k == 2) fits = !__builtin_mul_overflow(sumInt, Currency::kScale, &sumInt);
            if (k == 3)
                sumDouble =
                    kind == 2 ? static_cast<double>(sumInt) / Currency::kScale : static_cast<double>(sumInt);
            kind = k;
        }
        std::int64_t units = 0;
        // Here kind is at least k, so v is brought to the kind of the sum: an integer added to a
        // currency total goes through unitsOf.
        if (kind == 1)
            fits = fits && !__builtin_add_overflow(sumInt, asInt(v), &sumInt);
        else if (kind == 2)
            fits = fits && unitsOf(v, units) && !__builtin_add_overflow(sumInt, units, &sumInt);
        else
            sumDouble += v.toDouble();
        if (!fits) throw OverflowError("el total es demasiado grande");
    }
    ++count_;
    // Strict comparisons, so among equal values the first one stays.
    if (min_.isNull() || compareValues(v, min_) < 0) min_ = v;
    if (max_.isNull() || compareValues(v, max_) > 0) max_ = v;
    kind_ = kind;
    sumInt_ = sumInt;
    sumDouble_ = sumDouble;
}

// Reads the totals without changing them, so it can be asked in the middle of a run for the rows
// so far.
Value Accumulator::result(AggFunc f) const {
    switch (f) {
        case AggFunc::Count:
            return Value::integer(static_cast<std::int64_t>(count_));
        case AggFunc::Min:
            return min_;
        case AggFunc::Max:
            return max_;
        case AggFunc::Sum:
            // sumInt_ holds currency units at kind 2 and whole numbers at kind 1, so the kind must
            // be checked before it is read.
            if (kind_ == 2) return Value::currencyUnits(sumInt_);
            if (kind_ == 3) return Value::real(sumDouble_);
            return Value::integer(sumInt_);
        case AggFunc::Avg: {
            // With nothing but texts or dates there is a count but no sum, and the average is
            // null. Otherwise it is a double even for integers: 1 and 2 give 1.5.
            if (count_ == 0 || kind_ == 0) return Value();
            double total = kind_ == 1   ? static_cast<double>(sumInt_)
                           : kind_ == 2 ? static_cast<double>(sumInt_) / Currency::kScale
                                        : sumDouble_;
            return Value::real(total / static_cast<double>(count_));
        }
    }
    return Value();
}

// Computes a node from its arguments by recursion, whose depth the parser has already limited.
// Data the context does not supply gives null rather than an error.
Value evaluate(const Expr& e, const EvalContext& ctx) {
    switch (e.kind) {
        case Expr::Kind::Literal:
            return e.literal;
        case Expr::Kind::Column: {
            if (!ctx.hasRow || !ctx.rows || !ctx.columns) return Value();
            // The slot counts the columns the expressions use; ctx.columns translates it to the
            // position in the rows. A negative position gives null.
            int col = (*ctx.columns)[e.slot];
            return col < 0 ? Value() : ctx.rows->cell(ctx.row, col);
        }
        case Expr::Kind::Param:
            return ctx.params && e.slot < static_cast<int>(ctx.params->size()) ? (*ctx.params)[e.slot]
                                                                               : Value();
        case Expr::Kind::Page:
            return Value::integer(ctx.page);
        case Expr::Kind::Pages:
            // A total of 0 pages means the number is not known, and the value is null.
            return ctx.pages > 0 ? Value::integer(ctx.pages) : Value();
        case Expr::Kind::Aggregate:
            return ctx.aggregates ? (*ctx.aggregates)[e.slot].result(e.agg) : Value();
        case Expr::Kind::If:
            // Only the chosen branch is evaluated, so an overflow in the other one cannot occur.
            return evaluate(*e.args[evaluate(*e.args[0], ctx).truthy() ? 1 : 2], ctx);
        case Expr::Kind::Format: {
            // A text, so that joining it keeps what the mask made; a null value stays null (prints nothing).
            Value v = evaluate(*e.args[0], ctx);
            if (v.isNull()) return v;
            return Value::text(formatField(v, evaluate(*e.args[1], ctx).display()));
        }
        case Expr::Kind::Unary: {
            Value v = evaluate(*e.args[0], ctx);
            if (e.op == "not") return Value::boolean(!v.truthy());
            // Computed as 0 - v, so a currency stays a currency. The lowest 64-bit integer has no
            // positive counterpart and throws OverflowError.
            return arithmetic("-", Value::integer(0), v, true);
        }
        case Expr::Kind::Binary: {
            const std::string& op = e.op;
            // The right side is evaluated only when the left has not settled the result, and the
            // outcome is a boolean, not one of the operands.
            if (op == "and")
                return Value::boolean(evaluate(*e.args[0], ctx).truthy() &&
                                      evaluate(*e.args[1], ctx).truthy());
            if (op == "or")
                return Value::boolean(evaluate(*e.args[0], ctx).truthy() ||
                                      evaluate(*e.args[1], ctx).truthy());
            Value a = evaluate(*e.args[0], ctx), b = evaluate(*e.args[1], ctx);
            if (op == "&") return Value::text(a.display() + b.display());
            // Joins when at least one side is a text and neither is a number; with a number on
            // either side + is arithmetic. The & above joins whatever it gets.
            if (op == "+" && (a.type() == ValueType::Text || b.type() == ValueType::Text) &&
                !(a.isNumber() || b.isNumber()))
                return Value::text(a.display() + b.display());
            if (op == "+" || op == "-" || op == "*" || op == "/") return arithmetic(op, a, b);
            int c = compareValues(a, b);
            // The operators handled above have returned by now, so the last case can only be ">=".
            bool r = op == "="    ? c == 0
                     : op == "<>" ? c != 0
                     : op == "<"  ? c < 0
                     : op == ">"  ? c > 0
                     : op == "<=" ? c <= 0
                                  : c >= 0;
            return Value::boolean(r);
        }
    }
    return Value();
}

// Searches the whole tree, arguments of functions and totals included. Only the page total counts;
// the current page number does not.
bool usesPages(const Expr& e) {
    if (e.kind == Expr::Kind::Pages) return true;
    for (auto& a : e.args)
        if (usesPages(*a)) return true;
    return false;
}

}  // namespace print
