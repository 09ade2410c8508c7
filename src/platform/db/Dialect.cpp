/*
 * Produces the SQL text that differs between the engines and rewrites or cuts up SQL written
 * elsewhere; it runs no statement itself. The Dialect methods paste table names and expressions in
 * as SQL and leave values to "?" markers. The scanners mapTempTables, splitStatements and
 * numberMarkers go from left to right and ask skipQuoted at each position first, so a "#", ";" or
 * "?" inside a literal or comment is not acted on. No state is kept between calls apart from
 * engine_.
 */
#include "platform/db/Dialect.h"

#include "platform/os/Text.h"

#include <cctype>

namespace db {

namespace {

bool identChar(char c) {
    // The cast is needed because std::isalnum is undefined for a negative char, which a byte of a
    // UTF-8 letter can be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Length of the quoted literal, comment or dollar body starting at i (0 when none starts there).
size_t skipQuoted(std::string_view s, size_t i) {
    char c = s[i];
    // A doubled quote stands for one quote inside the literal, so both are stepped over: 'it''s'
    // gives 7, not 4. An unclosed literal runs to the end of the text.
    if (c == '\'' || c == '"') {
        size_t j = i + 1;
        while (j < s.size()) {
            if (s[j] == c) {
                if (j + 1 < s.size() && s[j + 1] == c) {
                    j += 2;
                    continue;
                }
                return j + 1 - i;
            }
            ++j;
        }
        return s.size() - i;
    }
    if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
        size_t e = s.find('\n', i);
        // The newline is not counted, so the caller still copies it and the comment stays ended in
        // the output.
        return (e == std::string_view::npos ? s.size() : e) - i;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
        size_t e = s.find("*/", i + 2);
        return (e == std::string_view::npos ? s.size() : e + 2) - i;
    }
    // A "$" before a digit opens nothing, so $1 passes through as plain text.
    if (c == '$' && i + 1 < s.size() &&
        (s[i + 1] == '$' || std::isalpha(static_cast<unsigned char>(s[i + 1])))) {
        size_t close = s.find('$', i + 1);
        if (close == std::string_view::npos) return 0;
        std::string_view tag = s.substr(i, close - i + 1);
        for (size_t k = 1; k + 1 < tag.size(); ++k)
            if (!identChar(tag[k])) return 0;
        // Only the very same tag closes the body, so a "$$" inside $f$ ... $f$ belongs to it.
        size_t e = s.find(tag, close + 1);
        return (e == std::string_view::npos ? s.size() : e + tag.size()) - i;
    }
    return 0;
}

// The word must be given in upper case, since only the text's letters are raised. An identifier
// character on either side rules the match out: END matches in "END;" but not in "BACKEND" or
// "END_DATE".
bool startsWithWordCI(std::string_view s, size_t i, std::string_view word) {
    if (i + word.size() > s.size()) return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (std::toupper(static_cast<unsigned char>(s[i + k])) != word[k]) return false;
    if (i > 0 && identChar(s[i - 1])) return false;
    return i + word.size() == s.size() || !identChar(s[i + word.size()]);
}

}  // namespace

std::string Dialect::yyyymmdd(std::string_view expr) const {
    if (engine_ == Engine::SQLite) return "strftime('%Y%m%d', " + std::string(expr) + ")";
    return "to_char(" + std::string(expr) + ", 'YYYYMMDD')";
}

std::string Dialect::likeInsensitive(std::string_view expr) const {
    if (engine_ == Engine::SQLite) return std::string(expr) + " LIKE ?";
    // COLLATE binds tighter than "||", so without the parentheses it would apply only to the last
    // operand of a concatenation.
    return "(" + std::string(expr) + ") COLLATE \"default\" ILIKE ?";
}

std::string Dialect::truncate(std::string_view table) const {
    return (engine_ == Engine::SQLite ? "DELETE FROM " : "TRUNCATE TABLE ") + std::string(table);
}

std::string Dialect::countColumnsNamed() const {
    // The backslash escape makes "_" literal; unescaped it would match any character and also
    // leave out a table named, say, "sqlitex1".
    if (engine_ == Engine::SQLite)
        return "SELECT COUNT(*) FROM sqlite_master m JOIN pragma_table_info(m.name) p WHERE m.type = 'table' "
               "AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND p.name = ? COLLATE NOCASE";
    // Dropped columns keep a row in pg_attribute and system columns have negative numbers, so both
    // are filtered out to count only columns a user can see.
    return "SELECT CAST(COUNT(*) AS INTEGER) FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_class c ON "
           "c.oid = "
           "a.attrelid JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind IN ('r', "
           "'p') "
           "AND n.nspname = current_schema() AND a.attnum > 0 AND NOT a.attisdropped AND lower(a.attname) = "
           "lower(?)";
}

// Gives one marker per column, so values are bound once, in the order of columns. For table T,
// columns ID and NAME and key ID: INSERT INTO T (ID, NAME) VALUES (?, ?) ON CONFLICT (ID) DO
// UPDATE SET NAME = excluded.NAME.
std::string Dialect::upsert(std::string_view table, const std::vector<std::string>& columns,
                            const std::vector<std::string>& keys) const {
    std::string sql = "INSERT INTO " + std::string(table) + " (";
    std::string marks;
    for (size_t i = 0; i < columns.size(); ++i) {
        sql += (i ? ", " : "") + columns[i];
        marks += i ? ", ?" : "?";
    }
    sql += ") VALUES (" + marks + ") ON CONFLICT (";
    for (size_t i = 0; i < keys.size(); ++i) sql += (i ? ", " : "") + keys[i];
    sql += ")";
    std::string sets;
    for (const auto& c : columns) {
        bool isKey = false;
        // The comparison is exact, so a key must be spelled in the same case in both lists to be
        // left out of the SET part.
        for (const auto& k : keys) isKey = isKey || k == c;
        if (!isKey) sets += (sets.empty() ? "" : ", ") + c + " = excluded." + c;
    }
    // With nothing but key columns there is nothing to set, and an empty SET would be a syntax
    // error.
    sql += sets.empty() ? " DO NOTHING" : " DO UPDATE SET " + sets;
    return sql;
}

std::string tempTableName(std::string_view hashName) {
    while (!hashName.empty() && hashName.front() == '#') hashName.remove_prefix(1);
    std::string out = "tmp_";
    for (char c : hashName) out += identChar(c) ? c : '_';
    return out;
}

std::string mapTempTables(std::string_view sql) {
    std::string out;
    out.reserve(sql.size() + 16);
    size_t i = 0;
    while (i < sql.size()) {
        if (size_t q = skipQuoted(sql, i)) {
            out.append(sql.substr(i, q));
            i += q;
            continue;
        }
        if (startsWithWordCI(sql, i, "CREATE")) {
            size_t j = i + 6;
            while (j < sql.size() && std::isspace(static_cast<unsigned char>(sql[j]))) ++j;
            if (startsWithWordCI(sql, j, "TABLE")) {
                size_t k = j + 5;
                while (k < sql.size() && std::isspace(static_cast<unsigned char>(sql[k]))) ++k;
                // Only the text before "#" is consumed here; the name itself is mapped by the
                // branch below on the next pass. Any other CREATE falls through and is copied
                // unchanged.
                if (k < sql.size() && sql[k] == '#') {
                    out += "CREATE TEMP TABLE ";
                    i = k;
                    continue;
                }
            }
        }
        // A "#" right after an identifier character is part of a longer word and stays as it is;
        // so does a "#" with no name after it.
        if (sql[i] == '#' && (i == 0 || !identChar(sql[i - 1]))) {
            size_t j = i + 1;
            while (j < sql.size() && (identChar(sql[j]) || sql[j] == '-' || sql[j] == '#')) ++j;
            if (j > i + 1) {
                out += tempTableName(sql.substr(i, j - i));
                i = j;
                continue;
            }
        }
        out += sql[i++];
    }
    return out;
}

std::vector<std::string> splitStatements(std::string_view input, Engine engine) {
    // Keep the lines of this engine, drop the other engine's lines.
    std::string sql;
    sql.reserve(input.size());
    // The blank is part of the prefix: a line with the tag but no blank after it is kept as an
    // ordinary comment.
    const std::string_view mine = engine == Engine::SQLite ? "--@sqlite " : "--@postgresql ";
    const std::string_view other = engine == Engine::SQLite ? "--@postgresql " : "--@sqlite ";
    size_t pos = 0;
    while (pos <= input.size()) {
        size_t e = input.find('\n', pos);
        std::string_view line =
            input.substr(pos, e == std::string_view::npos ? std::string_view::npos : e - pos);
        size_t lead = line.find_first_not_of(" \t");
        // substr would throw for npos, so a blank line gets an empty body.
        std::string_view body = lead == std::string_view::npos ? std::string_view{} : line.substr(lead);
        if (body.substr(0, mine.size()) == mine)
            sql.append(body.substr(mine.size()));
        else if (body.substr(0, other.size()) != other)
            sql.append(line);
        // A dropped line still leaves its newline, and a "--" comment cannot run on into the next
        // line.
        sql += '\n';
        if (e == std::string_view::npos) break;
        pos = e + 1;
    }

    std::vector<std::string> out;
    size_t start = 0, i = 0;
    bool inTrigger = false;
    int depth = 0;
    auto flush = [&](size_t end) {
        std::string s(os::trimAsciiWhitespace(std::string_view(sql).substr(start, end - start)));
        // Drop statements that are only comments.
        std::string_view probe = s;
        bool content = false;
        for (size_t k = 0; k < probe.size();) {
            // Comments and blanks are passed over, while a literal or dollar body counts as
            // content even though skipQuoted recognises it too.
            if (size_t q = skipQuoted(probe, k);
                q && probe[k] != '\'' && probe[k] != '"' && probe[k] != '$') {
                k += q;
                continue;
            }
            if (!std::isspace(static_cast<unsigned char>(probe[k]))) {
                content = true;
                break;
            }
            ++k;
        }
        if (content) out.push_back(std::move(s));
    };
    while (i < sql.size()) {
        if (size_t q = skipQuoted(sql, i)) {
            i += q;
            continue;
        }
        // The text since the last cut must begin with CREATE, so DROP TRIGGER still ends at its
        // first ";".
        if (!inTrigger && startsWithWordCI(sql, i, "TRIGGER")) {
            // CREATE [TEMP] TRIGGER: its BEGIN ... END body holds ";".
            std::string head(os::trimAsciiWhitespace(std::string_view(sql).substr(start, i - start)));
            for (auto& ch : head) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            if (head.rfind("CREATE", 0) == 0) inTrigger = true;
        }
        if (inTrigger) {
            // CASE is counted because it also closes with END. In BEGIN SELECT CASE ... END; END;
            // the depth goes 1, 2, 1, 0, so the first ";" stays in the body and the second one
            // cuts.
            if (startsWithWordCI(sql, i, "BEGIN") || startsWithWordCI(sql, i, "CASE")) ++depth;
            if (startsWithWordCI(sql, i, "END")) --depth;
        }
        // A trigger without a BEGIN block, as PostgreSQL writes them with EXECUTE FUNCTION, stays
        // at depth 0 and ends at its first ";".
        if (sql[i] == ';' && (!inTrigger || depth <= 0)) {
            flush(i);
            start = i + 1;
            inTrigger = false;
            depth = 0;
        }
        ++i;
    }
    // The last statement may have no ";"; when only blanks or comments remain, flush drops them.
    flush(sql.size());
    return out;
}

std::string numberMarkers(std::string_view sql, int* count) {
    std::string out;
    out.reserve(sql.size() + 16);
    int n = 0;
    size_t i = 0;
    while (i < sql.size()) {
        if (size_t q = skipQuoted(sql, i)) {
            out.append(sql.substr(i, q));
            i += q;
            continue;
        }
        // The nth marker becomes $n, matching the nth bound value: A = ? AND B = '?' becomes A =
        // $1 AND B = '?' with a count of 1.
        if (sql[i] == '?') {
            out += '$';
            out += std::to_string(++n);
        } else {
            out += sql[i];
        }
        ++i;
    }
    if (count) *count = n;
    return out;
}

}  // namespace db
