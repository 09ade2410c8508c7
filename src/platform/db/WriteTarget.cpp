// Which column each "?" of a writing statement fills, read from its text: what PostgreSQL's
// "value too long" does not say. Only the plain shapes are read (INSERT INTO t (a, b) VALUES (?, ?),
// UPDATE t SET a = ?, b = ? WHERE ...); a marker inside any other expression fills no column.
#include "platform/db/Engines.h"

#include <cctype>
#include <initializer_list>

namespace db::detail {

namespace {

struct Token {
    enum Kind { Word, Marker, Open, Close, Comma, Equals, Text, Other } kind;
    std::string text;     // words in upper case, quotes removed; a literal's text as it stands
    bool quoted = false;  // a word in double quotes (SQLite takes one it finds no column for as a text)
};

std::vector<Token> tokens(std::string_view sql) {
    std::vector<Token> out;
    for (std::size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            while (i < sql.size() && sql[i] != '\n') ++i;
        } else if (c == '\'') {
            std::string text;
            for (++i; i < sql.size(); ++i) {
                if (sql[i] == '\'') {
                    if (i + 1 < sql.size() && sql[i + 1] == '\'')
                        ++i;
                    else
                        break;
                }
                text += sql[i];
            }
            ++i;
            out.push_back({Token::Text, text});
        } else if (c == '"') {
            std::string name;
            for (++i; i < sql.size() && sql[i] != '"'; ++i) name += sql[i];
            ++i;
            out.push_back({Token::Word, name, true});
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            std::string word;
            for (; i < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[i])) || sql[i] == '_' ||
                                      sql[i] == '.' || sql[i] == '$');
                 ++i)
                word += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i])));
            out.push_back({Token::Word, word});
        } else {
            ++i;
            switch (c) {
                case '?':
                    out.push_back({Token::Marker, "?"});
                    break;
                case '(':
                    out.push_back({Token::Open, "("});
                    break;
                case ')':
                    out.push_back({Token::Close, ")"});
                    break;
                case ',':
                    out.push_back({Token::Comma, ","});
                    break;
                case '=':
                    out.push_back({Token::Equals, "="});
                    break;
                default:
                    out.push_back({Token::Other, std::string(1, c)});
            }
        }
    }
    return out;
}

// A table name without its schema.
std::string bare(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// The value of one assignment: a marker alone, or cast to the column's type.
bool isMarker(const std::vector<Token>& t, std::size_t from, std::size_t to) {
    if (to == from + 1) return t[from].kind == Token::Marker;
    return to > from + 4 && t[from].kind == Token::Word && t[from].text == "CAST" &&
           t[from + 1].kind == Token::Open && t[from + 2].kind == Token::Marker &&
           t[from + 3].kind == Token::Word && t[from + 3].text == "AS" && t[to - 1].kind == Token::Close;
}

}  // namespace

WriteTarget writeTarget(std::string_view sql) {
    WriteTarget w;
    const std::vector<Token> t = tokens(sql);
    int markers = 0;
    for (const Token& k : t)
        if (k.kind == Token::Marker) ++markers;
    w.markerColumns.assign(static_cast<std::size_t>(markers), "");
    // The marker number of each token position.
    std::vector<int> markerAt(t.size(), -1);
    for (std::size_t i = 0, n = 0; i < t.size(); ++i)
        if (t[i].kind == Token::Marker) markerAt[i] = static_cast<int>(n++);
    auto word = [&](std::size_t i, const char* text) {
        return i < t.size() && t[i].kind == Token::Word && t[i].text == text;
    };
    // The end of the expression starting at i: the next comma or closing parenthesis at its depth,
    // or, outside parentheses, the clause that follows the assignments.
    auto expressionEnd = [&](std::size_t i, bool inParentheses) {
        int depth = 0;
        for (; i < t.size(); ++i) {
            if (t[i].kind == Token::Open) ++depth;
            if (t[i].kind == Token::Close && depth-- == 0) break;
            if (depth == 0 && t[i].kind == Token::Comma) break;
            if (!inParentheses && depth == 0 && (word(i, "WHERE") || word(i, "FROM") || word(i, "RETURNING")))
                break;
        }
        return i;
    };
    std::size_t i = 0;
    if (word(0, "INSERT")) {
        i = 1;
        if (word(i, "OR")) i += 2;
        if (!word(i, "INTO") || i + 1 >= t.size()) return w;
        w.table = bare(t[i + 1].text);
        i += 2;
        std::vector<std::string> columns;
        if (i < t.size() && t[i].kind == Token::Open) {
            for (++i; i < t.size() && t[i].kind != Token::Close; ++i)
                if (t[i].kind == Token::Word) columns.push_back(t[i].text);
            ++i;
        }
        if (!word(i, "VALUES") || columns.empty()) return w;
        ++i;
        while (i < t.size() && t[i].kind == Token::Open) {
            ++i;
            for (std::size_t c = 0; i < t.size();) {
                const std::size_t end = expressionEnd(i, true);
                if (c < columns.size() && isMarker(t, i, end))
                    for (std::size_t j = i; j < end; ++j)
                        if (markerAt[j] >= 0)
                            w.markerColumns[static_cast<std::size_t>(markerAt[j])] = columns[c];
                ++c;
                i = end;
                if (i >= t.size() || t[i].kind == Token::Close) break;
                ++i;  // the comma
            }
            ++i;  // the closing parenthesis
            if (i < t.size() && t[i].kind == Token::Comma) ++i;
        }
    } else if (word(0, "UPDATE") && t.size() > 2) {
        w.table = bare(t[1].text);
        if (!word(2, "SET")) return w;
        for (i = 3; i + 2 < t.size() && t[i].kind == Token::Word && t[i + 1].kind == Token::Equals;) {
            const std::string column = bare(t[i].text);
            const std::size_t from = i + 2, end = expressionEnd(from, false);
            if (isMarker(t, from, end))
                for (std::size_t j = from; j < end; ++j)
                    if (markerAt[j] >= 0) w.markerColumns[static_cast<std::size_t>(markerAt[j])] = column;
            i = end;
            if (i >= t.size() || t[i].kind != Token::Comma) break;
            ++i;
        }
    }
    return w;
}

std::optional<std::vector<Assignment>> plainAssignments(std::string_view sql) {
    const std::vector<Token> t = tokens(sql);
    auto word = [&](std::size_t i, std::initializer_list<const char*> texts) {
        if (i >= t.size() || t[i].kind != Token::Word || t[i].quoted) return false;
        for (const char* text : texts)
            if (t[i].text == text) return true;
        return false;
    };
    if (!word(0, {"UPDATE"}) || t.size() < 3 || t[1].kind != Token::Word || !word(2, {"SET"}))
        return std::nullopt;
    std::vector<Assignment> out;
    for (std::size_t i = 3;; i += 4) {
        if (i + 2 >= t.size() || t[i].kind != Token::Word || t[i + 1].kind != Token::Equals ||
            (!t[i].quoted && t[i].text.find_first_of(".$") != std::string::npos))
            return std::nullopt;
        const Token& v = t[i + 2];
        if (v.kind != Token::Text && v.kind != Token::Marker && v.kind != Token::Word) return std::nullopt;
        out.push_back({t[i].text,
                       v.kind == Token::Text     ? Assignment::Text
                       : v.kind == Token::Marker ? Assignment::Marker
                       : word(i + 2, {"NULL"})   ? Assignment::Null
                                                 : Assignment::Other,
                       v.kind == Token::Text ? v.text : std::string()});
        // One token and then the next assignment, the clause after them or the end: nothing else
        // can belong to the value.
        if (i + 3 == t.size() || word(i + 3, {"WHERE", "FROM", "RETURNING", "ORDER", "LIMIT"})) return out;
        if (t[i + 3].kind != Token::Comma) return std::nullopt;
    }
}

}  // namespace db::detail
