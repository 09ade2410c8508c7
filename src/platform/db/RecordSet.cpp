/*
 * Holds query rows in memory and serves them through an index list, view_, that names the rows to
 * show and their order. Filtering, sorting and the constructor rebuild that list from the stored
 * rows and put the position back on its first entry; navigation then only moves pos_ along it.
 * Field reads go through currentRow, which picks the row a filter is testing, the pending edit or
 * the stored row, in that order. Text criteria are parsed by a small lexer into a predicate that
 * find and the filter share. Edits gather in a separate buffer until update, which on a bound set
 * runs the SQL first and changes memory only if that succeeds.
 */
#include "platform/db/RecordSet.h"

#include "platform/db/Collation.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace db {

namespace {

// ASCII case folding inline: field lookups by name run for every cell a grid fills.
bool iequals(std::string_view a, std::string_view b) {
    // Folds only A to Z; other bytes, such as those of accented letters, must match exactly.
    auto bajo = [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
    };
    // The size test has to come first, because std::equal reads as many characters from b as a
    // has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return x == y || bajo(x) == bajo(y); });
}

// LIKE with "*" or "%" for any run and "_" or "?" for one character, ASCII case-insensitive.
bool likeMatch(std::string_view text, std::string_view pattern) {
    // star remembers the last run wildcard and mark the text position where its run currently
    // ends, so a mismatch can go back to them. Without a wildcard behind it, a mismatch ends the
    // test.
    size_t t = 0, p = 0, star = std::string_view::npos, mark = 0;
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '_' || pattern[p] == '?' || same(pattern[p], text[t]))) {
            ++t;
            ++p;
        } else if (p < pattern.size() && (pattern[p] == '*' || pattern[p] == '%')) {
            star = p++;
            mark = t;
        } else if (star != std::string_view::npos) {
            // Lets the wildcard swallow one more character and tries the rest of the pattern
            // again. With "AB*D" on "ABCDXD", the D at index 3 matches but leaves "XD" over, so
            // the run grows until the D at index 5 ends both.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && (pattern[p] == '*' || pattern[p] == '%')) ++p;
    // Run wildcards left at the end match nothing at all, so "AB*" accepts "AB"; other leftover
    // pattern characters mean the text was too short.
    return p == pattern.size();
}

// Cursor over criteria or sort text. Each reader skips leading blanks, then consumes what it
// recognises. It keeps a view, so the text must outlive it.
struct Lexer {
    std::string_view s;
    size_t i = 0;
    void skip() {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    }
    bool done() {
        skip();
        return i >= s.size();
    }
    bool word(std::string_view w) {
        skip();
        if (i + w.size() > s.size() || !iequals(s.substr(i, w.size()), w)) return false;
        // The word must end here, so that "OR" is not taken from the front of "ORDER" or "OR_1".
        if (i + w.size() < s.size() &&
            (std::isalnum(static_cast<unsigned char>(s[i + w.size()])) || s[i + w.size()] == '_'))
            return false;
        i += w.size();
        return true;
    }
    std::string identifier() {
        skip();
        // Brackets allow names with blanks or signs, as in [Unit Price]. If the closing bracket is
        // missing, the rest of the text becomes the name.
        if (i < s.size() && s[i] == '[') {
            size_t e = s.find(']', i);
            std::string id(s.substr(i + 1, e - i - 1));
            i = e == std::string_view::npos ? s.size() : e + 1;
            return id;
        }
        // A dot counts as part of the name. When no name character stands here the result is
        // empty, which compileCriteria reports as an error.
        size_t b = i;
        while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_' || s[i] == '.'))
            ++i;
        return std::string(s.substr(b, i - b));
    }
    std::string op() {
        skip();
        // Two-character operators stand before their one-character beginnings; otherwise "<="
        // would be read as "<" and the "=" left to spoil the literal.
        static const char* ops[] = {"<=", ">=", "<>", "!=", "=", "<", ">"};
        for (const char* o : ops) {
            std::string_view ov(o);
            if (s.substr(i, ov.size()) == ov) {
                i += ov.size();
                return std::string(ov);
            }
        }
        if (word("LIKE")) return "LIKE";
        return {};
    }
    bool literal(Value& out) {
        skip();
        if (i >= s.size()) return false;
        char c = s[i];
        if (c == '\'' || c == '"') {
            std::string text;
            ++i;
            while (i < s.size()) {
                if (s[i] == c) {
                    // A doubled quote stands for one quote inside the text: 'O''Brien' gives
                    // O'Brien. Only a single one closes the literal, and text that never closes is
                    // refused.
                    if (i + 1 < s.size() && s[i + 1] == c) {
                        text += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    out = Value(text);
                    return true;
                }
                text += s[i++];
            }
            return false;
        }
        // Dates stand between two # signs; a missing second sign or text DateTime cannot parse
        // makes the literal fail.
        if (c == '#') {
            size_t e = s.find('#', i + 1);
            if (e == std::string_view::npos) return false;
            auto d = DateTime::parse(s.substr(i + 1, e - i - 1));
            if (!d) return false;
            out = Value(*d);
            i = e + 1;
            return true;
        }
        if (word("NULL")) {
            out = Value();
            return true;
        }
        size_t b = i;
        while (i < s.size() &&
               (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.' || s[i] == '-' || s[i] == '+'))
            ++i;
        auto d = parseDouble(s.substr(b, i - b));
        if (!d) return false;
        if (*d == static_cast<double>(static_cast<std::int32_t>(*d)) &&
            s.substr(b, i - b).find('.') == std::string_view::npos)
            out = Value(static_cast<std::int32_t>(*d));
        else
            out = Value(*d);
        return true;
    }
};

}  // namespace

RecordSet::RecordSet(std::vector<Column> columns, std::vector<Row> rows) : columns_(std::move(columns)) {
    rows_.reserve(rows.size());
    // Position in rows_ is a row's lasting identity: view_ entries and bookmarks are such indexes,
    // so rows may be appended or flagged but not moved or erased.
    for (auto& r : rows) rows_.push_back(Stored{std::move(r), false});
    rebuildView();
}

const Column& RecordSet::column(int index) const {
    if (index < 0 || index >= fieldCount())
        throw Error(ErrorKind::NotFound, "record set has no field number " + std::to_string(index));
    return columns_[static_cast<size_t>(index)];
}

int RecordSet::scanColumns(std::string_view name) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (iequals(columns_[i].name, name)) return static_cast<int>(i);
    return -1;
}

int RecordSet::columnIndex(std::string_view name) const {
    const auto lugar = reinterpret_cast<std::uintptr_t>(name.data());
    const auto largo = static_cast<std::uint32_t>(name.size());
    // Hashes the address and length of the name, not its characters, so a repeated lookup by the
    // same literal costs no pass over the columns. Collisions go on to the next slot, wrapping
    // round at the end.
    std::size_t slot = ((lugar >> 3) ^ (lugar >> 11) ^ largo) % kSeenNames;
    for (std::size_t probe = 0; probe < kSeenNames; ++probe, slot = (slot + 1) % kSeenNames) {
        SeenName& seen = seen_[slot];
        if (seen.text == name.data() && seen.size == largo) {
            // The same text at the same place is nearly always the same literal: an exact compare
            // settles it before the case-blind one.
            if (seen.index >= 0) {
                const std::string& columna = columns_[static_cast<size_t>(seen.index)].name;
                if (columna == name || iequals(columna, name)) return seen.index;
            }
            // The text at this address has changed since it was stored, as happens with a reused
            // buffer, so the entry is looked up again and updated in place. If the new name is
            // absent, -1 is stored and the next call scans again.
            seen.index = scanColumns(name);
            return seen.index;
        }
        if (seen.text) continue;
        const int i = scanColumns(name);
        if (i < 0) return i;  // a name the set lacks is not kept
        // At 48 of 64 entries the table is emptied before the next one is added. This keeps free
        // slots in it, so a probe for an unknown name ends at an empty slot.
        if (seenCount_ >= kSeenNames * 3 / 4) {
            seen_.fill(SeenName{});
            seenCount_ = 0;
            // The probe may have walked away from the home slot; in the emptied table the entry
            // must go back there to be found at the first step.
            slot = ((lugar >> 3) ^ (lugar >> 11) ^ largo) % kSeenNames;
        }
        seen_[slot] = {name.data(), largo, i};
        ++seenCount_;
        return i;
    }
    return scanColumns(name);
}

int RecordSet::requireColumn(std::string_view name) const {
    int i = columnIndex(name);
    if (i < 0) throw Error(ErrorKind::NotFound, "record set has no field \"" + std::string(name) + "\"");
    return i;
}

void RecordSet::moveNext() {
    // pos_ stays between -1 (before the first row) and view_.size() (after the last), so further
    // calls at either end change nothing. In an empty set position 0 is BOF and EOF at once.
    if (pos_ < static_cast<long>(view_.size())) ++pos_;
}

void RecordSet::movePrevious() {
    if (pos_ >= 0) --pos_;
}

void RecordSet::move(long count) {
    long p = pos_ + count;
    // With 3 rows and pos_ 1, move(5) gives 6, which is cut to 3, the EOF position; move(-5) gives
    // -4, cut to -1.
    pos_ = std::clamp(p, -1L, static_cast<long>(view_.size()));
}

int RecordSet::absolutePosition() const {
    return (bof() || eof()) ? 0 : static_cast<int>(pos_ + 1);
}

void RecordSet::setAbsolutePosition(int position) {
    // Zero and negative positions also go past the last row, not before the first.
    if (position < 1 || position > recordCount())
        pos_ = static_cast<long>(view_.size());
    else
        pos_ = position - 1;
}

std::size_t RecordSet::currentIndex() const {
    if (bof() || eof()) throw Error(ErrorKind::NotFound, "record set has no current row (BOF or EOF)");
    // Turns the position in the view into an index in rows_. Callers rely on the throw above as
    // their check that there is a current row.
    return view_[static_cast<size_t>(pos_)];
}

const RecordSet::Stored& RecordSet::current() const {
    return rows_[currentIndex()];
}

RecordSet::Bookmark RecordSet::bookmark() const {
    return currentIndex();
}

void RecordSet::setBookmark(Bookmark mark) {
    // Looks the row up by its storage index, so a mark taken under one sort order finds the same
    // row under another. The search is linear in the rows shown.
    auto it = std::find(view_.begin(), view_.end(), mark);
    if (it == view_.end()) throw Error(ErrorKind::NotFound, "bookmark of a row no longer in the record set");
    pos_ = it - view_.begin();
}

const RecordSet::Row& RecordSet::currentRow() const {
    // The row under test must win over a pending edit, or a filter would see the edit buffer in
    // place of each row it tests.
    if (probe_ >= 0) return rows_[static_cast<size_t>(probe_)].values;
    return editing_ ? edit_ : current().values;
}

const Value& RecordSet::field(int index) const {
    // Called only for its range check, which throws on a bad index before the unchecked access
    // below.
    column(index);
    return currentRow()[static_cast<size_t>(index)];
}

const Value& RecordSet::field(std::string_view name) const {
    return currentRow()[static_cast<size_t>(requireColumn(name))];
}

RecordSet::Predicate RecordSet::compileCriteria(std::string_view criteria) const {
    struct Cond {
        int column;
        std::string op;
        Value literal;
    };
    // AND adds to the last group and OR opens a new one, which is what makes AND bind first: "A =
    // 1 OR B = 2 AND C = 3" becomes {A = 1} and {B = 2, C = 3}.
    std::vector<std::vector<Cond>> anyOf(1);  // OR of ANDs
    Lexer lx{criteria};
    auto bad = [&](const char* what) {
        return Error(ErrorKind::BadArgument,
                     std::string("record set criteria \"") + std::string(criteria) + "\": " + what);
    };
    while (!lx.done()) {
        std::string name = lx.identifier();
        if (name.empty()) throw bad("field name expected");
        // Names are resolved to column numbers once, here, so an unknown field throws before a row
        // is tested and the predicate does no lookups by name.
        int col = columnIndex(name);
        if (col < 0) throw bad(("unknown field " + name).c_str());
        std::string op = lx.op();
        if (op.empty()) throw bad("operator expected");
        Value lit;
        if (!lx.literal(lit)) throw bad("value expected");
        anyOf.back().push_back(Cond{col, op, std::move(lit)});
        if (lx.done()) break;
        if (lx.word("AND")) continue;
        if (lx.word("OR")) {
            anyOf.emplace_back();
            continue;
        }
        throw bad("AND or OR expected");
    }
    // The conditions are captured by copy, since the predicate can be kept as the filter long
    // after the criteria text is gone.
    return [anyOf](const RecordSet& rs) {
        const Row& row = rs.currentRow();
        for (const auto& all : anyOf) {
            bool ok = true;
            for (const auto& c : all) {
                const Value& v = row[static_cast<size_t>(c.column)];
                bool r;
                if (c.op == "LIKE") {
                    r = !v.isNull() && likeMatch(v.toText(), c.literal.toText());
                } else if (c.literal.isNull() || v.isNull()) {
                    bool bothNull = c.literal.isNull() && v.isNull();
                    r = (c.op == "=") ? bothNull : (c.op == "<>" || c.op == "!=") ? !bothNull : false;
                } else {
                    int cmp = Value::compare(v, c.literal);
                    r = c.op == "="                    ? cmp == 0
                        : c.op == "<>" || c.op == "!=" ? cmp != 0
                        : c.op == "<"                  ? cmp < 0
                        : c.op == ">"                  ? cmp > 0
                        : c.op == "<="                 ? cmp <= 0
                                                       : cmp >= 0;
                }
                if (!r) {
                    ok = false;
                    break;
                }
            }
            // An empty group must not count as satisfied; otherwise blank criteria passed to find
            // would match the first row tested.
            if (ok && !all.empty()) return true;
        }
        return false;
    };
}

bool RecordSet::find(std::string_view criteria, bool forward) {
    // The criteria are compiled before the search starts, so a syntax error throws with the
    // position and the pending edit untouched.
    return find(compileCriteria(criteria), forward);
}

bool RecordSet::find(const Predicate& match, bool forward) {
    // currentRow would return the edit buffer at each position, so the edit is dropped before rows
    // are compared.
    if (editing_) cancelUpdate();
    if (forward) {
        // From BOF the search starts at the first row. The current row is tested too, so a caller
        // looking for the next match has to move on before calling again.
        if (pos_ < 0) pos_ = 0;
        for (; pos_ < static_cast<long>(view_.size()); ++pos_)
            if (match(*this)) return true;
    } else {
        if (pos_ >= static_cast<long>(view_.size())) pos_ = static_cast<long>(view_.size()) - 1;
        for (; pos_ >= 0; --pos_)
            if (match(*this)) return true;
    }
    return false;
}

void RecordSet::setFilter(std::string_view criteria) {
    // Blank criteria become an empty predicate, which rebuildView takes as no filter; compiled,
    // they would match no row.
    setFilter(criteria.find_first_not_of(" \t") == std::string_view::npos ? Predicate{}
                                                                          : compileCriteria(criteria));
}

void RecordSet::setFilter(Predicate match) {
    if (editing_) cancelUpdate();
    filter_ = std::move(match);
    rebuildView();
}

void RecordSet::sort(std::string_view order) {
    // Parsed into a local list, so a bad name or stray word throws while the old order and the
    // pending edit still stand. "COL1, COL2 DESC" gives the pairs (COL1, false) and (COL2, true),
    // the first being the main key.
    std::vector<std::pair<int, bool>> parsed;
    size_t i = 0;
    while (i < order.size()) {
        size_t comma = order.find(',', i);
        std::string_view part =
            order.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i);
        Lexer lx{part};
        std::string name = lx.identifier();
        if (!name.empty()) {
            bool desc = lx.word("DESC");
            if (!desc) lx.word("ASC");
            if (!lx.done())
                throw Error(ErrorKind::BadArgument, "record set sort \"" + std::string(order) + "\"");
            parsed.emplace_back(requireColumn(name), desc);
        }
        if (comma == std::string_view::npos) break;
        i = comma + 1;
    }
    if (editing_) cancelUpdate();
    order_ = std::move(parsed);
    rebuildView();
}

// Builds the view afresh from rows_ in storage order, so clearing the filter or sort brings back
// the query order. Deleted rows stay out whatever the filter says.
void RecordSet::rebuildView() {
    view_.clear();
    view_.reserve(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].deleted) continue;
        if (filter_) {
            // The predicate reads the current row: row i stands in for it while tested.
            probe_ = static_cast<long>(i);
            bool keep = false;
            try {
                keep = filter_(*this);
            } catch (...) {
                // If probe_ stayed set after a throw, currentRow would go on returning this row
                // wherever the position was.
                probe_ = -1;
                throw;
            }
            probe_ = -1;
            if (!keep) continue;
        }
        view_.push_back(i);
    }
    if (!order_.empty()) {
        // Text columns sort by collation keys built once per row, not by a collator call per comparison.
        std::vector<std::vector<std::string>> keys(order_.size());
        std::vector<bool> keyed(order_.size(), false);
        for (size_t o = 0; o < order_.size(); ++o) {
            size_t col = static_cast<size_t>(order_[o].first);
            // One cell that is neither text nor null sends the whole column to Value::compare,
            // since collation keys exist only for text.
            bool allText = true;
            for (size_t r : view_) {
                Type t = rows_[r].values[col].type();
                if (t != Type::Text && t != Type::Null) allText = false;
            }
            if (!allText) continue;
            keyed[o] = true;
            // Sized by rows_, not view_, because keys are looked up by storage index, which can be
            // larger than the number of rows shown.
            keys[o].resize(rows_.size());
            for (size_t r : view_)
                if (!rows_[r].values[col].isNull()) keys[o][r] = spanishSortKey(rows_[r].values[col].text());
        }
        std::stable_sort(view_.begin(), view_.end(), [&](size_t a, size_t b) {
            for (size_t o = 0; o < order_.size(); ++o) {
                auto [col, desc] = order_[o];
                const Value& va = rows_[a].values[static_cast<size_t>(col)];
                const Value& vb = rows_[b].values[static_cast<size_t>(col)];
                int c;
                // Null cells have no key, so pairs with a null are left to Value::compare.
                if (keyed[o] && !va.isNull() && !vb.isNull())
                    c = keys[o][a].compare(keys[o][b]);
                else
                    c = Value::compare(va, vb);
                // Descending order reverses the test on c rather than the final result, so equal
                // rows fall through to the next sort column and, after the last one, keep their
                // storage order.
                if (c != 0) return desc ? c > 0 : c < 0;
            }
            return false;
        });
    }
    pos_ = 0;
}

void RecordSet::addNew() {
    // The new row exists only in the edit buffer, all null, until update stores it. The position
    // does not move, and an edit already pending is replaced without being written.
    edit_.assign(columns_.size(), Value());
    editing_ = true;
    adding_ = true;
}

void RecordSet::setField(std::string_view name, Value value) {
    setField(requireColumn(name), std::move(value));
}

void RecordSet::setField(int index, Value value) {
    column(index);
    // The first change copies the current row into the buffer, so the stored row keeps its old
    // values for writeThrough to compare against. After addNew this is skipped and the values go
    // to the new row.
    if (!editing_) {
        edit_ = current().values;
        editing_ = true;
        adding_ = false;
    }
    Type t = columns_[static_cast<size_t>(index)].type;
    // Converts to the column's type so that later comparisons see one type. Null is stored as it
    // is, and Text and Null columns take a value of another type unchanged.
    if (!value.isNull() && t != Type::Text && t != Type::Null && value.type() != t) value = value.convert(t);
    edit_[static_cast<size_t>(index)] = std::move(value);
}

void RecordSet::cancelUpdate() {
    editing_ = false;
    adding_ = false;
    edit_.clear();
}

void RecordSet::update() {
    if (!editing_) return;
    if (adding_) {
        // The INSERT goes first: if it throws, neither rows_ nor view_ has changed and the edit is
        // still pending.
        if (conn_) writeThrough(rows_.size(), {}, true);
        rows_.push_back(Stored{edit_, false});
        // The new row goes to the end of the view and becomes current, without passing the filter
        // or sort; the next rebuild puts it in its place or hides it.
        view_.push_back(rows_.size() - 1);
        pos_ = static_cast<long>(view_.size()) - 1;
    } else {
        size_t idx = currentIndex();
        if (conn_) writeThrough(idx, rows_[idx].values, false);
        rows_[idx].values = edit_;
    }
    cancelUpdate();
}

void RecordSet::deleteCurrent() {
    if (editing_) cancelUpdate();
    size_t idx = currentIndex();
    if (conn_) {
        std::string sql = "DELETE FROM " + table_ + " WHERE ";
        Params params;
        for (size_t k = 0; k < keys_.size(); ++k) {
            const Value& v = rows_[idx].values[static_cast<size_t>(requireColumn(keys_[k]))];
            // In SQL "= NULL" is never true, so a null key is tested with IS NULL and adds no
            // parameter.
            sql += (k ? " AND " : "") + keys_[k] + (v.isNull() ? " IS NULL" : " = ?");
            if (!v.isNull()) params.push_back(v);
        }
        if (conn_->execute(sql, params) != 1)
            throw Error(ErrorKind::NotFound,
                        "the row of " + table_ + " to delete was changed or deleted by another user");
    }
    // Flagged rather than erased, so the indexes held in view_ and in bookmarks still name the
    // same rows.
    rows_[idx].deleted = true;
    // pos_ is left alone and so now points at the row that followed, or at EOF after the last one.
    // A loop that deletes must not also call moveNext for that row.
    view_.erase(view_.begin() + pos_);
}

void RecordSet::bindForUpdate(Connection* connection, std::string table,
                              std::vector<std::string> keyColumns) {
    // The key columns are checked before a member changes, so a refused binding leaves the set as
    // it was.
    for (const auto& k : keyColumns) requireColumn(k);
    if (keyColumns.empty())
        throw Error(ErrorKind::BadArgument, "an updatable record set needs its key columns");
    conn_ = connection;
    table_ = std::move(table);
    keys_ = std::move(keyColumns);
}

void RecordSet::writeThrough(std::size_t, const Row& before, bool isNew) {
    Params params;
    std::string sql;
    if (isNew) {
        std::string cols, marks;
        for (size_t c = 0; c < columns_.size(); ++c) {
            // Null cells are left out of the INSERT, so the database applies its column defaults;
            // the copy in memory keeps the null.
            if (edit_[c].isNull()) continue;
            cols += (cols.empty() ? "" : ", ") + columns_[c].name;
            marks += marks.empty() ? "?" : ", ?";
            params.push_back(edit_[c]);
        }
        if (cols.empty()) throw Error(ErrorKind::BadArgument, "new row of " + table_ + " has no values");
        conn_->execute("INSERT INTO " + table_ + " (" + cols + ") VALUES (" + marks + ")", params);
        return;
    }
    std::vector<size_t> changed;
    for (size_t c = 0; c < columns_.size(); ++c) {
        // Only columns whose value differs are written, so a change made elsewhere to another
        // column of the row survives.
        if (edit_[c] == before[c]) continue;
        sql += (sql.empty() ? "" : ", ") + columns_[c].name + " = ?";
        params.push_back(edit_[c]);
        changed.push_back(c);
    }
    // An edit that changed nothing sends no statement and counts as a success.
    if (sql.empty()) return;
    // Optimistic concurrency: the key and the old values of the changed columns must still be there,
    // so a counter another station advanced meanwhile is not overwritten.
    sql = "UPDATE " + table_ + " SET " + sql + " WHERE ";
    std::vector<size_t> conditions;
    for (const auto& k : keys_) conditions.push_back(static_cast<size_t>(requireColumn(k)));
    // A changed key column is already among the conditions and is not added twice.
    for (size_t c : changed)
        if (std::find(conditions.begin(), conditions.end(), c) == conditions.end()) conditions.push_back(c);
    for (size_t k = 0; k < conditions.size(); ++k) {
        // Conditions use the old values, so a row is still found when its key itself changes. With
        // key ID 7 and QTY going from 3 to 4, the SQL is SET QTY = ? WHERE ID = ? AND QTY = ?,
        // with parameters 4, 7, 3 in that order.
        const Value& v = before[conditions[k]];
        sql += (k ? " AND " : "") + columns_[conditions[k]].name + (v.isNull() ? " IS NULL" : " = ?");
        if (!v.isNull()) params.push_back(v);
    }
    // No matching row means the key or an old value is no longer there. The throw leaves update
    // before it touches the stored row, so the edit stays pending.
    if (conn_->execute(sql, params) != 1)
        throw Error(ErrorKind::NotFound,
                    "the row of " + table_ + " to update was changed or deleted by another user");
}

}  // namespace db
