/*
 * Turns a line-based report template into a Template made of bands, groups, fonts, parameters and
 * sub-reports. The file's text goes to a one-use parser that cuts each line into tokens and lets
 * the innermost open block, kept on a stack, decide which keywords the line may use. Included
 * files run through the same loop and share that stack. Expressions are parsed as they are met and
 * hand out column and aggregate slots in the body they belong to, so fonts and parameter names
 * must be declared above their first use. Sub-report names are matched after the last line, so a
 * band may place a block defined further down. A malformed line ends the parse with a
 * TemplateError that carries its file and line.
 */
#include "platform/print/Template.h"

#include "platform/print/TemplateNames.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace print {

// Builds the text as "name, línea 12: message". A line of 0 means the error belongs to the file as
// a whole, as when it can't be opened, and the line part is left out.
TemplateError::TemplateError(const std::string& source, int line, const std::string& message)
    : Error(source + (line > 0 ? ", línea " + std::to_string(line) : std::string()) + ": " + message),
      line_(line) {}

// The pointer points into the subreports vector, so adding a sub-report can invalidate it. An
// unknown name gives nullptr, which the parser uses both to detect a duplicate definition and to
// report a missing one.
const Subreport* Template::findSubreport(std::string_view n) const {
    for (const auto& s : subreports)
        if (equalsIgnoreCase(s.name, n)) return &s;
    return nullptr;
}

// Brings a value to the declared type of a parameter; the parser uses it for default=, which
// starts out as text. Null passes through whatever the target type, so a missing value stays
// missing instead of turning into 0 or an empty text.
Value convertParameter(const Value& v, ValueType type) {
    if (v.isNull() || v.type() == type) return v;
    switch (type) {
        case ValueType::Text:
            return Value::text(v.display());
        case ValueType::Integer:
            return Value::integer(static_cast<std::int64_t>(v.toDouble()));
        case ValueType::Double:
            return Value::real(v.toDouble());
        case ValueType::Bool:
            return Value::boolean(v.truthy());
        // Three routes in order. Text that reads as an amount is taken directly, without passing
        // through a double. An integer is scaled in integer arithmetic, so 5 becomes 5 *
        // Currency::kScale units. What is left goes through its double value, written out as text
        // and parsed as an amount.
        case ValueType::Currency: {
            Currency c;
            if (v.type() == ValueType::Text && parseCurrency(v.asText(), c)) return Value::currency(c);
            if (v.type() == ValueType::Integer) return Value::currencyUnits(v.asInteger() * Currency::kScale);
            parseCurrency(doubleText(v.toDouble()), c);
            return Value::currency(c);
        }
        case ValueType::Date:
            return Value::date(v.display());
        case ValueType::Null:
            return Value();
    }
    return v;
}

namespace {

// One piece of a line: a bare word, a "quoted text", an {expression}, or key=value where the value
// takes any of those forms. The value is stored without its quotes or outer braces, so the two
// flags are the only trace of how it was written.
struct Tok {
    std::string key;  // empty for a positional token
    std::string value;
    // Statements test this to tell a literal from a name: an image token that is quoted is a file
    // path, while an unquoted one is parsed as an expression.
    bool quoted = false;
    bool expr = false;
};

// Holds the state of a single parse. Blocks write straight into t_ through pointers kept on
// stack_, so t_ is filled while lines are read and closing a block has nothing left to copy.
class TemplateParser {
  public:
    TemplateParser(std::string_view text, const std::string& name, const std::filesystem::path& folder)
        : text_(text) {
        t_.name = name;
        t_.folder = folder;
    }

    // Can be called once per parser, since it moves the finished template out of t_.
    Template run() {
        process(text_, t_.name, 0);
        if (!stack_.empty()) {
            // An unclosed block is noticed only at the end of the text, where the current line
            // says nothing useful. The message points to where the innermost open block began,
            // which may be inside an included file.
            line_ = stack_.back().line;
            source_ = stack_.back().source;
            fail("falta \"end\" para cerrar \"" + stack_.back().what + "\"");
        }
        // process() has put source_ back to its value from before the first file, which is empty.
        // It is set again so that errors raised in finish() still carry a name.
        source_ = t_.name;
        finish();
        return std::move(t_);
    }

  private:
    // The lines of a template or of a file it includes, in place.
    void process(std::string_view text, const std::string& source, int depth) {
        // An include calls back into this method, so the place in the outer file is saved here and
        // restored at the end. Without that, messages for the lines after an include would carry
        // the inner file's name and numbering.
        std::string savedSource = source_;
        int savedLine = line_;
        source_ = source;
        line_ = 0;
        std::size_t pos = 0;
        // With <= a last line without a newline is still read, and so is an empty text. For "a\nb"
        // (size 3) pos goes 0, 2, 4 and the loop stops after two lines. Text ending in a newline
        // yields one more empty line, which statement() ignores.
        while (pos <= text.size()) {
            std::size_t eol = text.find('\n', pos);
            if (eol == std::string_view::npos) eol = text.size();
            ++line_;
            std::string_view raw = text.substr(pos, eol - pos);
            // Files are opened in binary mode, so a CRLF ending leaves its '\r' here. Left in
            // place it would stick to the last word of the line, and "end\r" would not match
            // "end".
            if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
            // The tokens own copies of their text. That matters for an include, whose buffer is a
            // local string that is gone once include() returns.
            std::vector<Tok> toks = tokenize(raw);
            if (!toks.empty() && toks[0].key.empty() && !toks[0].quoted &&
                equalsIgnoreCase(toks[0].value, "include"))
                include(toks, depth);
            else
                statement(toks);
            pos = eol + 1;
        }
        source_ = savedSource;
        line_ = savedLine;
    }

    // include "Encabezado.inc": the lines of a shared file (a company heading, say) from the
    // template's folder, as if written here.
    void include(const std::vector<Tok>& toks, int depth) {
        if (toks.size() != 2 || !toks[1].quoted) fail("se escribe: include \"archivo\"");
        // The main template is depth 0, so files may nest eight levels deep and an include in the
        // file at depth 8 is refused. This is also what stops a file that includes itself.
        if (depth >= 8) fail("demasiados include anidados");
        const std::string& name = toks[1].value;
        // "." and ".." name folders, not a file beside the template: opened, they read as empty.
        if (name == "." || name == "..")
            fail("include \"" + name +
                 "\" no nombra un archivo: se escribe el nombre de un archivo de la "
                 "carpeta de la plantilla");
        std::optional<std::filesystem::path> file = findTemplateFile(t_.folder, name);
        if (!file) fail("no se encuentra el archivo \"" + name + "\" para include");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*file, ec))
            fail("\"" + name + "\" es una carpeta, no un archivo para include");
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        if (!in && !in.eof()) fail("no se puede leer \"" + file->string() + "\"");
        std::string text = ss.str();
        // The stack of open blocks is not reset, so an include may supply the elements of a band
        // opened by the outer file, or open a block that the outer file closes.
        process(text, file->filename().string(), depth + 1);
    }

    enum class CtxType { Group, Subreport, Band };
    // An open block. body, group and scope say where expressions inside it register their columns
    // and aggregates; line and source say where it was opened.
    struct Ctx {
        CtxType type;
        std::string what;
        int line;
        std::string source;
        // Points into t_, as band does. Both stay valid because the vectors they point into grow
        // only while no such block is open: sub-reports are added only with an empty stack, and
        // groups do not nest.
        Body* body;
        int group;   // group index inside body, for group and group bands
        Band* band;  // for bands
        AggScope scope;
    };

    [[noreturn]] void fail(const std::string& msg) { throw TemplateError(source_, line_, msg); }

    // Splits a line on spaces and tabs. A '#' starts a comment only where a token would begin, so
    // color=#FF8000 keeps its '#' as part of the value.
    std::vector<Tok> tokenize(std::string_view s) {
        std::vector<Tok> out;
        std::size_t i = 0;
        auto readQuoted = [&](std::string& v) {
            ++i;
            for (;; ++i) {
                if (i >= s.size()) fail("falta cerrar las comillas");
                if (s[i] == '"') {
                    // A doubled quote stands for one quote character: "a""b" gives a"b. The extra
                    // ++i skips the second quote of the pair, which would otherwise be taken as
                    // the closing one.
                    if (i + 1 < s.size() && s[i + 1] == '"') {
                        v += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    return;
                }
                v += s[i];
            }
        };
        // Braces inside quoted text are not counted, so {x = '}'} ends at the last brace. Nested
        // pairs are kept in the value and only the outer pair is removed.
        auto readBraces = [&](std::string& v) {
            int depth = 0;
            char quote = 0;
            std::size_t start = i;
            for (; i < s.size(); ++i) {
                char c = s[i];
                if (quote) {
                    if (c == quote) quote = 0;
                    continue;
                }
                if (c == '"' || c == '\'')
                    quote = c;
                else if (c == '{')
                    ++depth;
                else if (c == '}' && --depth == 0) {
                    v = std::string(s.substr(start + 1, i - start - 1));
                    ++i;
                    return;
                }
            }
            fail("falta cerrar \"{\"");
        };
        while (i < s.size()) {
            while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
            if (i >= s.size() || s[i] == '#') break;
            Tok t;
            if (s[i] == '"') {
                t.quoted = true;
                readQuoted(t.value);
            } else if (s[i] == '{') {
                t.expr = true;
                readBraces(t.value);
            } else {
                std::size_t j = i;
                while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '=') ++j;
                std::string word(s.substr(i, j - i));
                i = j;
                if (i < s.size() && s[i] == '=') {
                    t.key = word;
                    ++i;
                    if (i < s.size() && s[i] == '"') {
                        t.quoted = true;
                        readQuoted(t.value);
                    } else if (i < s.size() && s[i] == '{') {
                        t.expr = true;
                        readBraces(t.value);
                    } else {
                        std::size_t k = i;
                        while (k < s.size() && s[k] != ' ' && s[k] != '\t') ++k;
                        t.value = std::string(s.substr(i, k - i));
                        i = k;
                    }
                } else {
                    // A word with no '=' after it is positional: it goes into value and key stays
                    // empty, which is the test used throughout to tell positional data from
                    // options.
                    t.value = word;
                }
            }
            // Bare words run up to a space, a tab or the '=' of a key, so this fires after a
            // closing quote or brace with text stuck to it, as in "Total"width=30. Without it that
            // text would silently become a separate token.
            if (i < s.size() && s[i] != ' ' && s[i] != '\t')
                fail("falta un espacio después de \"" + t.value + "\"");
            out.push_back(std::move(t));
        }
        return out;
    }

    // Returns points. A number with no unit counts as millimetres, so 15, 15mm and 1.5cm give the
    // same length and 1in gives 72. Negative lengths pass here; notNegative() and positive()
    // narrow the range where a size is wanted.
    double length(const std::string& v) {
        std::string_view s = v;
        double unit = kPointsPerMm;
        auto suffix = [&](std::string_view suf, double u) {
            // The text must be longer than the suffix, so a lone "mm" is not stripped to nothing
            // but stays whole and fails as a number.
            if (s.size() > suf.size() && equalsIgnoreCase(s.substr(s.size() - suf.size()), suf)) {
                s.remove_suffix(suf.size());
                unit = u;
                return true;
            }
            return false;
        };
        // The chain stops at the first suffix that matches, so at most one unit is removed. With
        // no match, unit keeps its millimetre default.
        suffix("mm", kPointsPerMm) || suffix("cm", 10 * kPointsPerMm) || suffix("in", 72) || suffix("pt", 1);
        double d = 0;
        const char* b = s.data();
        // std::from_chars does not accept a leading plus sign, so it is stepped over here. It also
        // ignores the locale: the decimal separator is a point on every machine.
        if (!s.empty() && s[0] == '+') ++b;
        auto r = std::from_chars(b, s.data() + s.size(), d);
        // "nan" and "inf" read as numbers but measure nothing.
        if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(d))
            fail("medida mal escrita \"" + v + "\" (por ejemplo 12mm, 1.5cm, 8pt)");
        d *= unit;
        // Checked after the conversion, so the limit is the same distance in whatever unit the
        // value was written.
        if (std::fabs(d) > kLongestLength)
            fail("la medida \"" + v + "\" es demasiado grande (hasta " + std::to_string(kLongestMm) + "mm)");
        return d;
    }
    // Sizes: a width, a height, a margin.
    double notNegative(const std::string& v, const std::string& what) {
        double d = length(v);
        if (d < 0) fail(what + " no puede ser negativo, no \"" + v + "\"");
        return d;
    }
    double positive(const std::string& v, const std::string& what) {
        double d = length(v);
        if (d <= 0) fail(what + " debe ser mayor que cero, no \"" + v + "\"");
        return d;
    }

    // Limits past any real template: the page preview is allocated by the paper size and the
    // parameters by the largest position.
    static constexpr int kLongestMm = 10000;
    // The limit in points, to compare with converted lengths; kLongestMm is the same limit as
    // shown in the message.
    static constexpr double kLongestLength = mm(kLongestMm);
    static constexpr int kLargestPaperMm = 1000;
    static constexpr int kLargestFontPt = 1000;
    static constexpr int kLastParameter = 999;

    Color color(const std::string& v) {
        if (equalsIgnoreCase(v, "black")) return {0, 0, 0};
        if (equalsIgnoreCase(v, "white")) return {1, 1, 1};
        if (equalsIgnoreCase(v, "gray")) return {0.5, 0.5, 0.5};
        auto hex = [&](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        if (v.size() == 7 && v[0] == '#') {
            int p[6];
            bool ok = true;
            // The && stops at the first bad digit, so later entries of p may stay unset; they are
            // read only when ok is true. For #FF8000 the pairs are 255, 128 and 0, giving 1, about
            // 0.502, and 0.
            for (int i = 0; i < 6; ++i) ok = ok && (p[i] = hex(v[i + 1])) >= 0;
            if (ok)
                return {(p[0] * 16 + p[1]) / 255.0, (p[2] * 16 + p[3]) / 255.0, (p[4] * 16 + p[5]) / 255.0};
        }
        fail("color mal escrito \"" + v + "\" (se espera #RRGGBB, black, white o gray)");
    }

    // Expression scope bound to the body and band being read.
    class Scope final : public ExprScope {
      public:
        Scope(TemplateParser& p, Body* body, AggScope agg, int group)
            : p_(p), body_(body), agg_(agg), group_(group) {}
        // Finds the column's slot in this body, adding the name on first use. Slots are indexes
        // into body_->columns, so names may be appended but must not be reordered or removed once
        // an expression has been parsed. Letter case is ignored, so "Total" and "TOTAL" share a
        // slot.
        int columnSlot(std::string_view name) override {
            auto& cols = body_->columns;
            for (std::size_t i = 0; i < cols.size(); ++i)
                if (equalsIgnoreCase(cols[i], name)) return static_cast<int>(i);
            cols.emplace_back(name);
            return static_cast<int>(cols.size() - 1);
        }
        // Positions are written from 1 and returned from 0: "3" gives 2 without any declaration.
        // Other text is looked up among the parameters declared so far, and -1 means there is no
        // such name.
        int paramPosition(std::string_view n) override {
            int num = 0;
            auto r = std::from_chars(n.data(), n.data() + n.size(), num);
            if (r.ec == std::errc() && r.ptr == n.data() + n.size() && num >= 1) return num - 1;
            for (const auto& d : p_.t_.params)
                if (equalsIgnoreCase(d.name, n)) return d.position - 1;
            return -1;
        }
        // Registers the aggregate in the body and returns its index there. It answers -1 where
        // aggregates are switched off, where an argument itself contains an aggregate, and for
        // page scope outside the main report's body.
        int aggregateSlot(Expr& node) override {
            if (!allowAggregates_) return -1;
            for (auto& a : node.args)
                if (containsAggregate(*a)) return -1;
            // The scope normally comes from the band being read. An op of "report" or "page"
            // overrides it, so a group footer can hold an aggregate that covers the whole body.
            AggScope scope = agg_;
            if (equalsIgnoreCase(node.op, "report")) scope = AggScope::Body;
            if (equalsIgnoreCase(node.op, "page")) {
                if (body_ != &p_.t_.body) return -1;  // pages belong to the main report
                scope = AggScope::Page;
            }
            // Keeps a bare pointer to the argument inside the expression tree, or null when there
            // is no argument. The tree must therefore live as long as the body's aggregates.
            // Moving the ExprPtr that owns it is fine, because the nodes stay where they are.
            AggregateDef def{node.agg, node.args.empty() ? nullptr : node.args[0].get(), scope, group_,
                             p_.line_};
            body_->aggregates.push_back(def);
            return static_cast<int>(body_->aggregates.size() - 1);
        }
        bool allowAggregates_ = true;

      private:
        static bool containsAggregate(const Expr& e) {
            if (e.kind == Expr::Kind::Aggregate) return true;
            for (auto& a : e.args)
                if (containsAggregate(*a)) return true;
            return false;
        }
        TemplateParser& p_;
        Body* body_;
        AggScope agg_;
        int group_;
    };

    // Parses against one body, so the slots it hands out are meaningful only for that body's
    // columns and aggregates. With aggregates set to false, as for group keys, aggregateSlot()
    // refuses each one.
    ExprPtr expression(const std::string& text, Body* body, AggScope scope, int group,
                       bool aggregates = true) {
        Scope sc(*this, body, scope, group);
        sc.allowAggregates_ = aggregates;
        try {
            return parseExpression(text, sc);
        } catch (const TemplateError&) {
            // TemplateError derives from Error, so it has to be caught first. Handled by the next
            // clause, a message that already names its file and line would get them a second time.
            throw;
        } catch (const Error& e) {
            fail(e.what());
        }
    }

    // A positional value that is a column name or an {expression}.
    ExprPtr valueExpr(const Tok& t, Body* body, AggScope scope, int group) {
        if (t.quoted) fail("se esperaba una columna o una {expresión}, no el texto \"" + t.value + "\"");
        return expression(t.value, body, scope, group);
    }

    // The index is valid for both t_.fontNames and t_.fonts, which grow together. Only fonts
    // declared above the current line can be found.
    int fontIndex(const std::string& name) {
        for (std::size_t i = 0; i < t_.fontNames.size(); ++i)
            if (equalsIgnoreCase(t_.fontNames[i], name)) return static_cast<int>(i);
        fail("la fuente \"" + name + "\" no está declarada (font NOMBRE \"familia\" tamaño)");
    }

    // Sends a line to the handler of the innermost open block. "end" is tested before that, so it
    // closes any kind of block and can't be used as a keyword inside one.
    void statement(const std::vector<Tok>& toks) {
        if (toks.empty()) return;
        const Tok& k = toks[0];
        if (!k.key.empty() || k.quoted || k.expr)
            fail("se esperaba una palabra clave al comienzo de la línea");
        const std::string& w = k.value;
        if (equalsIgnoreCase(w, "end")) {
            if (stack_.empty()) fail("\"end\" sin un bloque abierto");
            if (toks.size() > 1) fail("\"end\" va solo en su línea");
            stack_.pop_back();
            return;
        }
        if (!stack_.empty() && stack_.back().type == CtxType::Band) return element(toks);
        if (stack_.empty()) return topStatement(toks);
        if (stack_.back().type == CtxType::Group) return groupStatement(toks);
        return subreportStatement(toks);
    }

    // Counts values up to the first key=value, so positional data must come before the options.
    // Once it returns, toks[1] to toks[n] can be indexed without further checks.
    void needPositional(const std::vector<Tok>& toks, std::size_t n, const char* usage) {
        std::size_t count = 0;
        for (std::size_t i = 1; i < toks.size() && toks[i].key.empty(); ++i) ++count;
        if (count < n) fail(std::string("faltan datos; se escribe: ") + usage);
    }

    // Statements allowed with no block open. The keywords shared with sub-reports go through
    // bodyStatement(), which does its work inside the condition and returns true when it
    // recognized the word; that is why its branch is empty.
    void topStatement(const std::vector<Tok>& toks) {
        const std::string& w = toks[0].value;
        if (equalsIgnoreCase(w, "report")) {
            needPositional(toks, 1, "report \"Título\"");
            t_.title = toks[1].value;
        } else if (equalsIgnoreCase(w, "paper")) {
            needPositional(toks, 1, "paper A4 [landscape] | paper ANCHO ALTO");
            std::size_t next = 2;
            if (auto p = paperByName(toks[1].value)) {
                t_.paper = *p;
            } else if (toks.size() >= 3 && toks[2].key.empty()) {
                t_.paper = {positive(toks[1].value, "el ancho del papel"),
                            positive(toks[2].value, "el alto del papel")};
                if (t_.paper.width > mm(kLargestPaperMm) || t_.paper.height > mm(kLargestPaperMm))
                    fail("el papel mide hasta " + std::to_string(kLargestPaperMm) + "mm por lado");
                next = 3;
            } else {
                fail("papel desconocido \"" + toks[1].value +
                     "\" (A4, A5, A3, Letter, Legal, Oficio, o ancho y alto)");
            }
            // landscape swaps the sides only when the width is the smaller one. "paper 200 300
            // landscape" becomes 300 by 200, while "paper 300 200 landscape" stays as written.
            for (std::size_t i = next; i < toks.size(); ++i) {
                if (equalsIgnoreCase(toks[i].value, "landscape")) {
                    if (t_.paper.width < t_.paper.height) std::swap(t_.paper.width, t_.paper.height);
                } else if (!equalsIgnoreCase(toks[i].value, "portrait")) {
                    fail("se esperaba portrait o landscape, no \"" + toks[i].value + "\"");
                }
            }
        } else if (equalsIgnoreCase(w, "margins")) {
            for (std::size_t i = 1; i < toks.size(); ++i) {
                const Tok& o = toks[i];
                double v = notNegative(o.value, "un margen");
                if (equalsIgnoreCase(o.key, "top"))
                    t_.margins.top = v;
                else if (equalsIgnoreCase(o.key, "bottom"))
                    t_.margins.bottom = v;
                else if (equalsIgnoreCase(o.key, "left"))
                    t_.margins.left = v;
                else if (equalsIgnoreCase(o.key, "right"))
                    t_.margins.right = v;
                else
                    fail("margen desconocido \"" + o.key + o.value + "\" (top=, bottom=, left=, right=)");
            }
        } else if (equalsIgnoreCase(w, "font")) {
            needPositional(toks, 3, "font NOMBRE \"familia\" tamaño [bold] [italic]");
            Font f;
            f.family = toks[2].value;
            const std::string& size = toks[3].value;  // points, with or without "pt"
            // Adding "pt" to a size without it keeps length() from applying its millimetre
            // default: 8 becomes 8pt. It also rules out other units, since 12mm becomes 12mmpt and
            // fails once the "pt" is removed.
            f.size = length(
                size.size() > 2 && equalsIgnoreCase(size.substr(size.size() - 2), "pt") ? size : size + "pt");
            if (f.size <= 0) fail("el tamaño de la fuente debe ser mayor que cero");
            if (f.size > kLargestFontPt)
                fail("el tamaño de la fuente es de hasta " + std::to_string(kLargestFontPt) + " puntos");
            for (std::size_t i = 4; i < toks.size(); ++i) {
                if (equalsIgnoreCase(toks[i].value, "bold"))
                    f.bold = true;
                else if (equalsIgnoreCase(toks[i].value, "italic"))
                    f.italic = true;
                else
                    fail("se esperaba bold o italic, no \"" + toks[i].value + "\"");
            }
            const std::string& name = toks[1].value;
            for (std::size_t i = 0; i < t_.fontNames.size(); ++i)
                if (equalsIgnoreCase(t_.fontNames[i], name)) {
                    // Entry 0 may be replaced once by a font statement with its name, keeping its
                    // index. A second replacement, or a repeat of any other name, is an error.
                    if (i == 0 && !defaultFontSet_) {
                        t_.fonts[0] = f;
                        defaultFontSet_ = true;
                        return;
                    }
                    fail("la fuente \"" + name + "\" ya está declarada");
                }
            t_.fonts.push_back(f);
            t_.fontNames.push_back(name);
        } else if (equalsIgnoreCase(w, "param")) {
            needPositional(toks, 3, "param POSICIÓN NOMBRE TIPO [default=VALOR]");
            ParamDecl d;
            // from_chars stops at the first character that is not a digit, so the end pointer is
            // compared as well; otherwise "2x" would pass as 2.
            auto r = std::from_chars(toks[1].value.data(), toks[1].value.data() + toks[1].value.size(),
                                     d.position);
            if (r.ec != std::errc() || r.ptr != toks[1].value.data() + toks[1].value.size() ||
                d.position < 1 || d.position > kLastParameter)
                fail("la posición del parámetro es un número de 1 a " + std::to_string(kLastParameter) +
                     ", no \"" + toks[1].value + "\"");
            d.name = toks[2].value;
            static const std::pair<const char*, ValueType> kTypes[] = {
                {"text", ValueType::Text},         {"integer", ValueType::Integer},
                {"currency", ValueType::Currency}, {"double", ValueType::Double},
                {"bool", ValueType::Bool},         {"date", ValueType::Date}};
            bool known = false;
            for (auto& [n, ty] : kTypes)
                if (equalsIgnoreCase(toks[3].value, n)) {
                    d.type = ty;
                    known = true;
                }
            if (!known)
                fail("tipo de parámetro desconocido \"" + toks[3].value +
                     "\" (text, integer, currency, double, bool, date)");
            for (std::size_t i = 4; i < toks.size(); ++i) {
                if (!equalsIgnoreCase(toks[i].key, "default"))
                    fail("opción desconocida \"" + toks[i].key + toks[i].value + "\"");
                // Converted while reading, so the stored default already has the parameter's
                // declared type.
                d.defaultValue = convertParameter(Value::text(toks[i].value), d.type);
            }
            // Both the position and the name must be unique, because expressions can refer to a
            // parameter by either. Declarations may come in any order and leave gaps between
            // positions.
            for (const auto& other : t_.params)
                if (other.position == d.position || equalsIgnoreCase(other.name, d.name))
                    fail("el parámetro " + std::to_string(d.position) + " \"" + d.name + "\" se repite");
            t_.params.push_back(d);
        } else if (equalsIgnoreCase(w, "pageheader") || equalsIgnoreCase(w, "pagefooter")) {
            // Page bands belong to the main body, so their columns share slots with the rest of
            // the report, and their aggregates default to page scope.
            openBand(toks, equalsIgnoreCase(w, "pageheader") ? t_.pageHeader : t_.pageFooter, &t_.body,
                     AggScope::Page, -1);
        } else if (bodyStatement(toks, &t_.body)) {
        } else if (equalsIgnoreCase(w, "subreport")) {
            needPositional(toks, 1, "subreport NOMBRE source=ORIGEN [link=COLUMNA:COLUMNA]");
            // Looked up before the new entry is added, since afterwards the name would always be
            // found.
            if (t_.findSubreport(toks[1].value))
                fail("el subreporte \"" + toks[1].value + "\" ya está definido");
            t_.subreports.emplace_back();
            Subreport& s = t_.subreports.back();
            s.line = line_;
            s.name = toks[1].value;
            for (std::size_t i = 2; i < toks.size(); ++i) {
                const Tok& o = toks[i];
                if (equalsIgnoreCase(o.key, "source"))
                    s.source = o.value;
                else if (equalsIgnoreCase(o.key, "link")) {
                    // link=ID uses the same column on both sides, and link=A:B pairs A of the main
                    // report with B of the sub-report. An empty side, as in "A:" or ":B", is
                    // refused below.
                    auto colon = o.value.find(':');
                    s.linkMain = o.value.substr(0, colon);
                    s.linkSub = colon == std::string::npos ? s.linkMain : o.value.substr(colon + 1);
                    if (s.linkMain.empty() || s.linkSub.empty())
                        fail("link se escribe link=COLUMNA o link=PRINCIPAL:SUBREPORTE");
                } else
                    fail("opción desconocida \"" + o.key + (o.key.empty() ? "" : "=") + o.value +
                         "\" (source=, link=)");
            }
            if (s.source.empty()) fail("el subreporte \"" + s.name + "\" necesita source=ORIGEN");
            if (!s.linkMain.empty()) {
                // Each side is registered in its own body, so both columns have slots even when no
                // band prints them.
                Scope main(*this, &t_.body, AggScope::Body, -1), sub(*this, &s.body, AggScope::Body, -1);
                s.linkMainSlot = main.columnSlot(s.linkMain);
                s.linkSubSlot = sub.columnSlot(s.linkSub);
            }
            stack_.push_back(
                {CtxType::Subreport, "subreport", line_, source_, &s.body, -1, nullptr, AggScope::Body});
        } else {
            fail("palabra clave desconocida \"" + w + "\"");
        }
    }

    // header, footer, detail and group: common to the report and its sub-report blocks.
    bool bodyStatement(const std::vector<Tok>& toks, Body* body) {
        const std::string& w = toks[0].value;
        // Each band passes the scope its aggregates get by default, so the same aggregate written
        // in a header, a footer or a detail is registered differently. -1 stands for no group.
        if (equalsIgnoreCase(w, "header"))
            openBand(toks, body->header, body, AggScope::BodyRange, -1);
        else if (equalsIgnoreCase(w, "footer"))
            openBand(toks, body->footer, body, AggScope::Body, -1);
        else if (equalsIgnoreCase(w, "detail"))
            openBand(toks, body->detail, body, AggScope::Running, -1);
        else if (equalsIgnoreCase(w, "group")) {
            needPositional(toks, 1, "group COLUMNA|{expresión} [newpage[={condición}]] [repeat]");
            body->groups.emplace_back();
            int gi = static_cast<int>(body->groups.size() - 1);
            Group& g = body->groups.back();
            g.line = line_;
            // Parsed with aggregates off, as is the newpage condition below.
            g.key = expression(toks[1].value, body, AggScope::Body, gi, false);
            for (std::size_t i = 2; i < toks.size(); ++i) {
                const Tok& o = toks[i];
                // Lets newpage be written alone or with a condition: alone the word is in value,
                // and in newpage={...} it is in key. repeat takes no value, so its key must be
                // empty.
                std::string word = o.key.empty() ? o.value : o.key;
                if (equalsIgnoreCase(word, "newpage")) {
                    g.newPage = true;
                    if (!o.key.empty()) g.newPageWhen = expression(o.value, body, AggScope::Body, gi, false);
                } else if (equalsIgnoreCase(word, "repeat") && o.key.empty()) {
                    g.repeatHeader = true;
                } else {
                    fail("opción de grupo desconocida \"" + word +
                         "\" (newpage, newpage={condición}, repeat)");
                }
            }
            stack_.push_back({CtxType::Group, "group", line_, source_, body, gi, nullptr, AggScope::Group});
        } else {
            return false;
        }
        return true;
    }

    void groupStatement(const std::vector<Tok>& toks) {
        // A copy, not a reference: openBand() pushes onto stack_, which may move its entries.
        Ctx c = stack_.back();
        Group& g = c.body->groups[c.group];
        const std::string& w = toks[0].value;
        if (equalsIgnoreCase(w, "header"))
            openBand(toks, g.header, c.body, AggScope::GroupRange, c.group);
        else if (equalsIgnoreCase(w, "footer"))
            openBand(toks, g.footer, c.body, AggScope::Group, c.group);
        else
            fail("dentro de un grupo van header y footer, no \"" + w + "\"");
    }

    void subreportStatement(const std::vector<Tok>& toks) {
        if (!bodyStatement(toks, stack_.back().body))
            fail("dentro de un subreporte van header, footer, detail y group, no \"" + toks[0].value + "\"");
    }

    // Marks the band as defined, reads its options and opens it for elements. The band is
    // identified by its place in the template, so a second "header" in the same block is an error
    // that names the line of the first.
    void openBand(const std::vector<Tok>& toks, Band& band, Body* body, AggScope scope, int group) {
        if (band.present)
            fail("la banda \"" + toks[0].value + "\" ya está definida (línea " + std::to_string(band.line) +
                 ")");
        band.present = true;
        band.line = line_;
        bool height = false;
        for (std::size_t i = 1; i < toks.size(); ++i) {
            const Tok& o = toks[i];
            // height is required and may be 0, but not negative. visible is parsed with the band's
            // own scope and group, like the expressions of its elements.
            if (equalsIgnoreCase(o.key, "height")) {
                band.height = length(o.value);
                height = true;
                if (band.height < 0) fail("la altura no puede ser negativa");
            } else if (equalsIgnoreCase(o.key, "visible")) {
                band.visible = expression(o.value, body, scope, group);
            } else if ((equalsIgnoreCase(o.key, "columns") || equalsIgnoreCase(o.key, "gap")) &&
                       equalsIgnoreCase(toks[0].value, "detail")) {
                if (equalsIgnoreCase(o.key, "gap")) {
                    band.gap = notNegative(o.value, "gap");
                } else {
                    // Refuses both "3x", where reading stops before the end of the value, and "0",
                    // which is out of range.
                    auto r = std::from_chars(o.value.data(), o.value.data() + o.value.size(), band.columns);
                    if (r.ec != std::errc() || r.ptr != o.value.data() + o.value.size() || band.columns < 1)
                        fail("columns es un número desde 1, no \"" + o.value + "\"");
                }
            } else {
                fail("opción de banda desconocida \"" + o.key + (o.key.empty() ? "" : "=") + o.value +
                     "\" (height=, visible=; en detail también columns=, gap=)");
            }
        }
        if (!height) fail("la banda \"" + toks[0].value + "\" necesita height=ALTO");
        stack_.push_back({CtxType::Band, toks[0].value, line_, source_, body, group, &band, scope});
    }

    // Splits a text into literal and expression pieces in printing order. "{{" and "}}" are tested
    // first and give single braces, so "Total {{{x}}}" becomes "Total {", the value of x, and "}".
    // pages is set when any of the expressions uses the page count and is never cleared here.
    std::vector<TextPiece> interpolate(const std::string& s, Body* body, AggScope scope, int group,
                                       bool& pages) {
        std::vector<TextPiece> out;
        std::string lit;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '{' && i + 1 < s.size() && s[i + 1] == '{') {
                lit += '{';
                ++i;
            } else if (s[i] == '}' && i + 1 < s.size() && s[i + 1] == '}') {
                lit += '}';
                ++i;
            } else if (s[i] == '{') {
                std::size_t end = s.find('}', i);
                if (end == std::string::npos) fail("falta cerrar \"{\" en el texto");
                if (!lit.empty()) out.push_back({std::move(lit), nullptr});
                // A moved-from string has no guaranteed content, so it is emptied before the next
                // literal is collected.
                lit.clear();
                TextPiece p;
                p.expr = expression(s.substr(i + 1, end - i - 1), body, scope, group);
                pages = pages || usesPages(*p.expr);
                out.push_back(std::move(p));
                i = end;
            } else {
                lit += s[i];
            }
        }
        if (!lit.empty()) out.push_back({std::move(lit), nullptr});
        return out;
    }

    void element(const std::vector<Tok>& toks) {
        // A reference is enough here, because reading an element opens no block and so leaves
        // stack_ unchanged.
        Ctx& c = stack_.back();
        const std::string& w = toks[0].value;
        Element e;
        e.line = line_;
        std::size_t positional = 0;
        // Also records how many values are positional, which is where the option loop starts. For
        // text 0 5 "Total" width=30 that is 3, so options are read from toks[4].
        auto need = [&](std::size_t n, const char* usage) {
            needPositional(toks, n, usage);
            positional = n;
        };
        if (equalsIgnoreCase(w, "text")) {
            e.kind = Element::Kind::Text;
            need(3, "text X Y \"texto\" [width=] [align=] [font=]");
            if (!toks[3].quoted) fail("el texto va entre comillas: text X Y \"texto\"");
            e.pieces = interpolate(toks[3].value, c.body, c.scope, c.group, e.usesPages);
        } else if (equalsIgnoreCase(w, "field")) {
            e.kind = Element::Kind::Field;
            need(3, "field X Y COLUMNA|{expresión} [width=] [align=] [font=] [mask=]");
            e.expr = valueExpr(toks[3], c.body, c.scope, c.group);
            e.usesPages = usesPages(*e.expr);
        } else if (equalsIgnoreCase(w, "line")) {
            e.kind = Element::Kind::Line;
            need(4, "line X1 Y1 X2 Y2 [width=]");
        } else if (equalsIgnoreCase(w, "box")) {
            e.kind = Element::Kind::Box;
            need(4, "box X Y ANCHO ALTO [width=] [fill=]");
        } else if (equalsIgnoreCase(w, "image")) {
            e.kind = Element::Kind::Image;
            need(5, "image X Y ANCHO ALTO \"archivo\"|{expresión}");
            if (toks[5].quoted) {
                std::filesystem::path p = toks[5].value;
                // A relative image path is taken from the template's folder, not from the
                // program's working directory.
                e.path = (p.is_absolute() ? p : t_.folder / p).string();
            } else {
                e.expr = expression(toks[5].value, c.body, c.scope, c.group);
            }
        } else if (equalsIgnoreCase(w, "subreport")) {
            // Sub-reports can be placed only in bands of the main body, which rules out nesting
            // and lets finish() skip the bands of sub-reports.
            if (c.body != &t_.body) fail("un subreporte no puede contener otro");
            if (c.scope == AggScope::Page)
                fail("un subreporte no puede ir en el encabezado ni en el pie de página");
            e.kind = Element::Kind::Subreport;
            need(1, "subreport NOMBRE [x=X]");
            e.path = toks[1].value;  // resolved once every block is known
        } else {
            fail("elemento desconocido \"" + w + "\" (text, field, line, box, image, subreport)");
        }
        if (e.kind != Element::Kind::Subreport) {
            e.x = length(toks[1].value);
            e.y = length(toks[2].value);
            if (positional >= 4) {
                // For a line, w and h hold the end point X2, Y2 as written, not a size, so they
                // may be negative or smaller than x and y. An image needs an area above zero,
                // while a box may have a side of 0.
                if (e.kind == Element::Kind::Line) {
                    e.w = length(toks[3].value);
                    e.h = length(toks[4].value);
                } else if (e.kind == Element::Kind::Image) {
                    e.w = positive(toks[3].value, "el ancho de la imagen");
                    e.h = positive(toks[4].value, "el alto de la imagen");
                } else {
                    e.w = notNegative(toks[3].value, "el ancho");
                    e.h = notNegative(toks[4].value, "el alto");
                }
            }
        }
        for (std::size_t i = positional + 1; i < toks.size(); ++i) {
            const Tok& o = toks[i];
            const std::string& k = o.key;
            bool textual = e.kind == Element::Kind::Text || e.kind == Element::Kind::Field;
            // wrap is the one option written as a bare word, so it is handled before the check
            // that rejects leftover positional values. Quoted or in braces it isn't taken as the
            // option.
            if (k.empty() && textual && equalsIgnoreCase(o.value, "wrap") && !o.quoted && !o.expr) {
                e.wrap = true;
                continue;
            }
            if (k.empty()) fail("sobra \"" + o.value + "\" en " + w);
            if (equalsIgnoreCase(k, "visible")) {
                e.visible = expression(o.value, c.body, c.scope, c.group);
                continue;
            }
            // The element's kind takes part in choosing the branch. width is the area's width for
            // text and field but the stroke thickness for line and box, and a key that doesn't
            // suit the kind ends in the error below.
            if (equalsIgnoreCase(k, "font") && textual)
                e.font = fontIndex(o.value);
            else if (equalsIgnoreCase(k, "align") && textual) {
                if (equalsIgnoreCase(o.value, "left"))
                    e.align = Align::Left;
                else if (equalsIgnoreCase(o.value, "right"))
                    e.align = Align::Right;
                else if (equalsIgnoreCase(o.value, "center"))
                    e.align = Align::Center;
                else
                    fail("align es left, right o center, no \"" + o.value + "\"");
            } else if (equalsIgnoreCase(k, "width") && textual)
                e.w = notNegative(o.value, "el ancho");
            else if (equalsIgnoreCase(k, "mask") && e.kind == Element::Kind::Field)
                e.mask = o.value;
            else if (equalsIgnoreCase(k, "color") && e.kind != Element::Kind::Image)
                e.color = color(o.value);
            else if (equalsIgnoreCase(k, "width") &&
                     (e.kind == Element::Kind::Line || e.kind == Element::Kind::Box))
                e.lineWidth = notNegative(o.value, "el grosor de la línea");
            else if (equalsIgnoreCase(k, "fill") && e.kind == Element::Kind::Box)
                e.fill = color(o.value);
            else if (equalsIgnoreCase(k, "x") && e.kind == Element::Kind::Subreport)
                e.x = length(o.value);
            else
                fail("opción \"" + k + "\" desconocida para " + w);
        }
        if (e.kind == Element::Kind::Text || e.kind == Element::Kind::Field)
            if (e.align != Align::Left && e.w <= 0)
                fail("align=" + std::string(e.align == Align::Right ? "right" : "center") +
                     " necesita width=ANCHO");
        // Checked after the loop because width= may come after wrap on the line. The alignment
        // check above waits for the same reason.
        if (e.wrap && e.w <= 0) fail("wrap necesita width=ANCHO");
        if (e.wrap && e.usesPages) fail("un texto con {pages} no puede llevar wrap");
        // One wrapped element is enough to mark the whole band as able to grow.
        if (e.wrap) c.band->grows = true;
        c.band->elements.push_back(std::move(e));
    }

    // Replaces the name kept in path by an index. It has to run after the last line, when every
    // sub-report is known and the vector no longer grows.
    void resolveSubreports(Band& band) {
        for (Element& e : band.elements) {
            if (e.kind != Element::Kind::Subreport) continue;
            const Subreport* s = t_.findSubreport(e.path);
            if (!s) {
                line_ = e.line;
                fail("el subreporte \"" + e.path + "\" no está definido");
            }
            // An index stays correct when the template is moved out to the caller and later
            // copied; a pointer into the vector would not survive a copy.
            e.subreport = static_cast<int>(s - t_.subreports.data());
        }
    }

    void finish() {
        resolveSubreports(t_.pageHeader);
        resolveSubreports(t_.pageFooter);
        resolveSubreports(t_.body.header);
        resolveSubreports(t_.body.footer);
        resolveSubreports(t_.body.detail);
        for (Group& g : t_.body.groups) {
            resolveSubreports(g.header);
            resolveSubreports(g.footer);
        }
    }

    std::string_view text_;
    std::string source_;  // the file being read, for messages
    Template t_;
    int line_ = 0;
    bool defaultFontSet_ = false;
    std::vector<Ctx> stack_;
};

}  // namespace

// The folder is where include files and relative image paths are looked up; the name appears in
// error messages.
Template parseTemplate(std::string_view text, const std::string& name, const std::filesystem::path& folder) {
    return TemplateParser(text, name, folder).run();
}

Template loadTemplate(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw TemplateError(file.filename().string(), 0,
                            "no se puede abrir la plantilla \"" + file.string() + "\"");
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    // Removes a UTF-8 byte order mark, which would otherwise become part of the first word and
    // keep it from matching its keyword.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return parseTemplate(text, file.filename().string(), file.parent_path());
}

}  // namespace print
