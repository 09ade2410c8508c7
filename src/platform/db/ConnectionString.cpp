/*
 * Turns connection settings between one line of "key=value" items joined by ";" and an engine plus
 * a map of the remaining items. Parsing, lookup and storing lower-case the key, so a key is found
 * however its letters were written. Writing the text back braces the values that parsing would
 * otherwise split or trim. PostgreSQL conninfo text takes another way in, through libpq's own
 * parser, and ends in the same map. Bad input throws a BadArgument error, except in the reading of
 * seconds, which falls back.
 */
#include "platform/db/ConnectionString.h"

#include "platform/db/Error.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <charconv>
#include <libpq-fe.h>

namespace db {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for a negative char, so each byte goes through unsigned char
    // first.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A value inside braces: each "}" doubled, so that the first single "}" is the one that closes it.
std::string bracedValue(std::string_view v) {
    std::string out;
    for (const char c : v) {
        out += c;
        if (c == '}') out += '}';
    }
    return out;
}

}  // namespace

const char* engineName(Engine engine) {
    return engine == Engine::SQLite ? "sqlite" : "postgresql";
}

Engine engineFromName(std::string_view name) {
    std::string n = lower(os::trimAsciiWhitespace(name));
    if (n == "sqlite" || n == "sqlite3") return Engine::SQLite;
    if (n == "postgresql" || n == "postgres" || n == "pgsql") return Engine::PostgreSQL;
    throw Error(ErrorKind::BadArgument, "unknown database engine \"" + std::string(name) + "\"");
}

// Reads one item per turn, with i at its start and j moving to the ";" that ends it, or npos at
// the end of the text. A repeated key keeps its last value, an item with an empty key is dropped,
// and blank text after the last ";" is accepted.
ConnectionString ConnectionString::parse(std::string_view text) {
    ConnectionString cs;
    bool haveEngine = false;
    size_t i = 0;
    while (i < text.size()) {
        size_t eq = text.find('=', i);
        if (eq == std::string_view::npos) {
            if (!os::trimAsciiWhitespace(text.substr(i)).empty())
                throw Error(ErrorKind::BadArgument, "connection string item without \"=\"");
            break;
        }
        std::string key = lower(os::trimAsciiWhitespace(text.substr(i, eq - i)));
        size_t j = eq + 1;
        while (j < text.size() && text[j] == ' ') ++j;
        std::string value;
        if (j < text.size() && text[j] == '{') {
            // Inside braces "}}" stands for one "}": the value ends at the first "}" standing alone.
            size_t k = j + 1;
            // For {a}}b;c} the first "}" has a twin, so the value becomes "a}" and the search goes
            // on behind the pair; the next "}" stands alone and the value is "a}b;c".
            while (true) {
                const size_t close = text.find('}', k);
                if (close == std::string_view::npos)
                    throw Error(ErrorKind::BadArgument, "connection string: unclosed \"{\"");
                value += text.substr(k, close - k);
                if (close + 1 < text.size() && text[close + 1] == '}') {
                    value += '}';
                    k = close + 2;
                    continue;
                }
                // The search starts at the closing brace, so a ";" inside the braces does not end
                // the item.
                j = text.find(';', close);
                break;
            }
        } else {
            size_t semi = text.find(';', j);
            value = std::string(os::trimAsciiWhitespace(
                text.substr(j, semi == std::string_view::npos ? std::string_view::npos : semi - j)));
            j = semi;
        }
        // The engine is kept apart from the map, and render puts it first.
        if (key == "engine") {
            cs.engine_ = engineFromName(value);
            haveEngine = true;
        } else if (!key.empty()) {
            cs.items_[key] = value;
        }
        if (j == std::string_view::npos) break;
        i = j + 1;
    }
    if (!haveEngine)
        throw Error(ErrorKind::BadArgument,
                    "connection string does not name its engine (engine=sqlite|postgresql)");
    return cs;
}

ConnectionString ConnectionString::sqlite(std::string path) {
    ConnectionString cs;
    cs.engine_ = Engine::SQLite;
    cs.items_["path"] = std::move(path);
    return cs;
}

ConnectionString ConnectionString::postgresql(std::string_view conninfo) {
    ConnectionString cs;
    cs.engine_ = Engine::PostgreSQL;
    char* err = nullptr;
    // libpq needs a NUL-terminated string, which a string_view does not promise.
    std::string info(conninfo);
    PQconninfoOption* opts = PQconninfoParse(info.c_str(), &err);
    if (!opts) {
        // libpq may leave err null when it runs out of memory. The message is copied before its
        // buffer is freed.
        std::string msg = err ? err : "invalid conninfo";
        PQfreemem(err);
        throw Error(ErrorKind::BadArgument, "PostgreSQL connection data: " + msg);
    }
    // libpq lists every option it knows, ending with a null keyword; only those given a non-empty
    // value are kept.
    for (PQconninfoOption* o = opts; o->keyword; ++o)
        if (o->val && *o->val) cs.items_[o->keyword] = o->val;
    PQconninfoFree(opts);
    return cs;
}

std::optional<std::string> ConnectionString::get(std::string_view key) const {
    auto it = items_.find(lower(key));
    if (it == items_.end()) return std::nullopt;
    return it->second;
}

std::string ConnectionString::value(std::string_view key, std::string fallback) const {
    auto v = get(key);
    return v ? *v : fallback;
}

void ConnectionString::set(std::string_view key, std::string value) {
    items_[lower(key)] = std::move(value);
}

// The whole value must be a number from minimum to 86400, a day: "30" gives 30, while "30s", "
// 30", an empty value or 90000 give the fallback.
long ConnectionString::seconds(std::string_view key, long fallback, long minimum) const {
    const std::optional<std::string> v = get(key);
    if (!v) return fallback;
    long n = -1;
    const auto r = std::from_chars(v->data(), v->data() + v->size(), n);
    return r.ec == std::errc() && r.ptr == v->data() + v->size() && n >= minimum && n <= 86400 ? n : fallback;
}

// Items come out in key order, so equal settings give equal text. A value a;b} is written {a;b}}},
// which parse reads back as a;b}.
static std::string render(Engine engine, const std::map<std::string, std::string>& items, bool hidePassword) {
    std::string out = std::string("engine=") + engineName(engine);
    for (const auto& [k, v] : items) {
        out += ";" + k + "=";
        if (hidePassword && (k == "password" || k == "pwd"))
            out += "***";
        else if (v.find_first_of(";{}") != std::string::npos || v != os::trimAsciiWhitespace(v))
            out += "{" + bracedValue(v) + "}";
        else
            out += v;
    }
    return out;
}

std::string ConnectionString::text() const {
    return render(engine_, items_, false);
}
std::string ConnectionString::redacted() const {
    return render(engine_, items_, true);
}

}  // namespace db
