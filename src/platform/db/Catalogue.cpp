/*
 * Stored procedures live in a map keyed by upper-case name, and each call goes through the same
 * two steps: prepareArguments checks the count, appends defaults and converts values, then runBody
 * executes the body, names its errors after the procedure and gathers the result. Exec texts and
 * call escapes share one argument parser and end in that same path, so their literals meet the
 * same conversions as typed calls. Registration comes first, since a lookup only finds what add
 * has stored. The other shared state is a process-wide cache of type kinds and a key buffer per
 * thread.
 */
#include "platform/db/Catalogue.h"

#include "platform/db/Collation.h"
#include "platform/db/TextTooLong.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstdint>

namespace db {

namespace {

// `s` in upper case into `out` (its room kept).
void upperInto(std::string_view s, std::string& out) {
    out.assign(s);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes above 127 are where char is signed.
    for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::string upper(std::string_view s) {
    std::string out;
    upperInto(s, out);
    return out;
}

// Puts a parameter name in the form indexOf compares: one leading '@' dropped, then upper case, so
// "@base" and "BASE" are the same name.
std::string stripAt(std::string_view s) {
    if (!s.empty() && s.front() == '@') s.remove_prefix(1);
    return upper(s);
}

// Only words the refusal in ofDeclaredType; a code not listed here still converts normally and
// just reads "ado type" in the message.
const char* adoName(int code) {
    switch (code) {
        case adSmallInt:
            return "adSmallInt";
        case adInteger:
            return "adInteger";
        case adDouble:
            return "adDouble";
        case adBoolean:
            return "adBoolean";
        case adTinyInt:
            return "adTinyInt";
        case adVarChar:
            return "adVarChar";
        case adLongVarChar:
            return "adLongVarChar";
        default:
            return "ado type";
    }
}

// typeOfAdo of a declared parameter, kept for the codes below 256 as each is first asked for: every
// argument of every call is checked against it. A code it refuses is never kept (asked again, it throws
// again).
Type declaredKind(int adoCode) {
    // The kind is stored plus one so that a kind numbered 0 differs from an empty slot. Relaxed
    // order is enough: threads that race on a slot compute and store the same byte, and no other
    // data depends on it.
    static std::array<std::atomic<std::uint8_t>, 256> kept{};  // 0: not asked yet; else the kind + 1
    if (adoCode < 0 || adoCode >= static_cast<int>(kept.size())) return typeOfAdo(adoCode);
    std::atomic<std::uint8_t>& k = kept[static_cast<std::size_t>(adoCode)];
    if (const std::uint8_t v = k.load(std::memory_order_relaxed)) return static_cast<Type>(v - 1);
    // This may throw, and it stands before the store so that a refused code leaves its slot at 0.
    const Type t = typeOfAdo(adoCode);
    k.store(static_cast<std::uint8_t>(static_cast<std::uint8_t>(t) + 1), std::memory_order_relaxed);
    return t;
}

// The "name: " prefix made here is what runBody looks for, so an error raised this way inside the
// body is not prefixed a second time.
Error procError(const Procedure& p, ErrorKind kind, const std::string& what) {
    return Error(kind, p.name + ": " + what);
}

// `given` converted to the declared type of parameter `i` of `proc`; a refusal names the parameter.
Value ofDeclaredType(const Procedure& proc, size_t i, const Value& given) {
    const Parameter& p = proc.parameters[i];
    try {
        // Only ConversionError is reworded. The position in the message counts from 1, so a
        // refusal at i = 1 reads "parameter 2 (...)".
        return Value::ofAdo(p.type, given);
    } catch (const ConversionError& e) {
        throw procError(
            proc, ErrorKind::BadArgument,
            "parameter " + std::to_string(i + 1) + " (" + p.name + ", " + adoName(p.type) + "): " + e.what());
    }
}

// Parses the argument list of an exec text or a call escape: quoted texts, numbers, NULL, and "?"
// markers when allowed. Stops at endChar (0: end of text).
std::vector<CallArgument> parseArguments(std::string_view s, size_t& i, bool markers, char endChar,
                                         const std::string& context) {
    std::vector<CallArgument> out;
    auto bad = [&](const std::string& what) { return Error(ErrorKind::BadArgument, context + ": " + what); };
    auto skip = [&] {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    };
    skip();
    // An empty list is valid and gives no arguments. After a comma an argument must follow, so
    // "1," ends in "argument expected" instead.
    if (i >= s.size() || s[i] == endChar) return out;
    while (true) {
        skip();
        if (i >= s.size()) throw bad("argument expected");
        if (s[i] == '@') throw bad("named arguments are not supported");
        // Steps over the N of N'text' so that the quote branch reads it. NULL is unaffected,
        // because the N must be followed directly by a quote.
        if ((s[i] == 'N' || s[i] == 'n') && i + 1 < s.size() && s[i + 1] == '\'') ++i;
        if (s[i] == '\'') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < s.size()) {
                if (s[i] == '\'') {
                    // A doubled quote stands for one and does not close the text: 'a''b' gives
                    // a'b. Testing for the pair before closing is what keeps the two cases apart.
                    if (i + 1 < s.size() && s[i + 1] == '\'') {
                        text += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                text += s[i++];
            }
            if (!closed) throw bad("unclosed quote");
            // Quoted text stays text even when it looks like a number; the declared parameter type
            // converts it later, in prepareArguments.
            out.emplace_back().value = Value(std::move(text));
        } else if (markers && s[i] == '?') {
            ++i;
            out.emplace_back().marker = true;
        } else {
            // An unquoted word runs to the next comma, white space or end character, and must be
            // NULL or a number.
            size_t b = i;
            while (i < s.size() && s[i] != ',' && s[i] != endChar &&
                   !std::isspace(static_cast<unsigned char>(s[i])))
                ++i;
            std::string_view word = s.substr(b, i - b);
            if (upper(word) == "NULL") {
                // A default-constructed argument is a Null literal, not a marker.
                out.emplace_back();
            } else if (auto d = parseDouble(word)) {
                out.emplace_back();
                // A number becomes a 32-bit integer only when written without point or exponent
                // and within range: 3 is an integer, while 3.0, 1e3 and 3000000000 stay doubles.
                if (word.find_first_of(".eE") == std::string_view::npos && *d >= INT32_MIN && *d <= INT32_MAX)
                    out.back().value = Value(static_cast<std::int32_t>(*d));
                else
                    out.back().value = Value(*d);
            } else {
                throw bad("unexpected \"" + std::string(word) + "\"");
            }
        }
        skip();
        if (i < s.size() && s[i] == ',') {
            ++i;
            continue;
        }
        if (i >= s.size() || s[i] == endChar) return out;
        throw bad("\",\" expected");
    }
}

}  // namespace

// ---- ProcedureCall ----------------------------------------------------------------------------

int ProcedureCall::indexOf(std::string_view name) const {
    // Both sides go through stripAt, so letter case and a leading '@' do not matter. The scan is
    // linear and builds a string per parameter; access by index avoids that cost.
    std::string key = stripAt(name);
    for (size_t i = 0; i < proc_.parameters.size(); ++i)
        if (stripAt(proc_.parameters[i].name) == key) return static_cast<int>(i);
    throw procError(proc_, ErrorKind::NotFound, "no parameter named " + std::string(name));
}

// The message counts from 1 while the index counts from 0: index 4 is reported as parameter number
// 5.
void ProcedureCall::noArgument(int index) const {
    throw procError(proc_, ErrorKind::NotFound, "no parameter number " + std::to_string(index + 1));
}

const Value& ProcedureCall::arg(std::string_view name) const {
    // indexOf throws for an unknown name, so the index is valid here as long as there is one
    // argument per parameter, which prepareArguments ensures.
    return (*args_)[static_cast<size_t>(indexOf(name))];
}

void ProcedureCall::setOutput(int index, Value value) {
    // Called only for its range check, which must come before the parameter list is indexed.
    arg(index);
    const Parameter& p = proc_.parameters[static_cast<size_t>(index)];
    // Plain inputs are refused. An accepted value is written through args_, so in a lent call it
    // lands in the caller's vector unless the body has already taken its own copy with
    // arguments().
    if (p.direction == Direction::Input)
        throw procError(proc_, ErrorKind::BadArgument, "parameter " + p.name + " is not an output");
    (*args_)[static_cast<size_t>(index)] = Value::ofAdo(p.type, value);
}

void ProcedureCall::setOutput(std::string_view name, Value value) {
    setOutput(indexOf(name), std::move(value));
}

void ProcedureCall::setReturn(Value value) {
    // Without a declared return type the value is kept as given, with no conversion.
    ret_ = proc_.returnType ? Value::ofAdo(*proc_.returnType, value) : std::move(value);
}

// ---- Catalogue --------------------------------------------------------------------------------

Catalogue& Catalogue::global() {
    // Built on first use, so Registration objects in different source files can add to it during
    // static initialisation in whatever order they run.
    static Catalogue catalogue;
    return catalogue;
}

void Catalogue::add(Procedure proc) {
    // The trimmed upper-case name is only the key; proc.name keeps its spelling for messages and
    // names().
    std::string key = upper(os::trimAsciiWhitespace(proc.name));
    if (key.empty() || !proc.body) throw Error(ErrorKind::BadArgument, "procedure without name or body");
    if (procs_.count(key))
        throw Error(ErrorKind::BadArgument, "stored procedure registered twice: " + proc.name);
    // Runs before the insertion, so a refused type code leaves the catalogue unchanged.
    for (const auto& p : proc.parameters) typeOfAdo(p.type);  // refuse unknown codes at registration
    procs_.emplace(std::move(key), std::move(proc));
}

const Procedure* Catalogue::find(std::string_view name) const {
    // Every call by name comes here: the key is upper-cased into a buffer kept by the thread, so that a
    // long name allocates nothing.
    thread_local std::string key;
    upperInto(os::trimAsciiWhitespace(name), key);
    // The pointer returned refers to the map's own node, which later insertions do not move. That
    // is what lets a prepared call keep the procedure it found.
    auto it = procs_.find(key);
    return it == procs_.end() ? nullptr : &it->second;
}

const Procedure& Catalogue::require(std::string_view name) const {
    if (const Procedure* p = find(name)) return *p;
    throw Error(ErrorKind::NotFound,
                "unknown stored procedure " + std::string(os::trimAsciiWhitespace(name)));
}

std::vector<std::string> Catalogue::names() const {
    std::vector<std::string> out;
    for (const auto& [k, p] : procs_) out.push_back(p.name);
    return out;  // the map's upper-case keys already give a case-insensitive order
}

CallResult Catalogue::call(Connection& conn, std::string_view name, std::vector<Value> args) const {
    return call(conn, require(name), std::move(args));
}

void Catalogue::prepareArguments(const Procedure& proc, std::vector<Value>& args, bool convert) {
    const auto& params = proc.parameters;
    // Only the unbroken run of defaults at the end is optional. With four parameters and defaults
    // on the last two, required drops to 2 and 2 to 4 arguments pass; a default followed by a
    // parameter without one does not lower the count.
    size_t required = params.size();
    while (required > 0 && params[required - 1].defaultValue) --required;
    if (args.size() < required || args.size() > params.size()) {
        std::string expected = required == params.size()
                                   ? std::to_string(params.size())
                                   : std::to_string(required) + " to " + std::to_string(params.size());
        throw procError(proc, ErrorKind::BadArgument,
                        "expects " + expected + " arguments, " + std::to_string(args.size()) + " given");
    }
    // Taken before the defaults are appended, as it marks where they begin for a caller that has
    // converted its own values.
    const size_t given = args.size();
    // Dereferencing the default is valid because the count check leaves only positions at or after
    // required, and each of those has one.
    for (size_t i = given; i < params.size(); ++i) args.push_back(*params[i].defaultValue);
    // Every argument of every call passes here: the walk keeps its bounds and bases in locals, as
    // neither vector changes size inside it.
    const Parameter* const declared = params.data();
    // These pointers must be taken after the push_back calls above, which may reallocate the
    // vector.
    Value* const values = args.data();
    const size_t count = params.size();
    // Arguments the caller converted itself: only the defaults just appended are left to convert.
    for (size_t i = convert ? 0 : given; i < count; ++i) {
        const Parameter& p = declared[i];
        // Whatever the caller passed for a pure output is dropped, so the body starts from Null.
        // An InputOutput argument goes on to be converted like an input.
        if (p.direction == Direction::Output) {
            values[i] = Value();
            continue;
        }
        Value& a = values[i];
        if (a.isNull() || a.type() == declaredKind(p.type)) continue;  // already what it is declared
        a = ofDeclaredType(proc, i, a);
    }
}

// Handlers are tried in order, so the specific types stand before Error and std::exception, which
// would otherwise catch those derived from them and lose their extra fields. A result is built
// only when the body returns normally.
CallResult Catalogue::runBody(const Procedure& proc, ProcedureCall& call) {
    try {
        proc.body(call);
    } catch (const ProcedureRefusal& e) {
        // Worded for the user: it goes as it stands, naming the procedure that refused.
        if (!e.procedure().empty()) throw;
        throw ProcedureRefusal(e.kind(), e.what(), proc.name);
    } catch (const TextTooLong&) {
        throw;  // names the column itself
    } catch (const IntegerOutOfRange&) {
        throw;  // names the column itself
    } catch (const LockTimeout& e) {
        // Keeps the table and the holder the lock box and the save's box name.
        std::string msg = e.what();
        if (msg.rfind(proc.name + ":", 0) == 0) throw;
        throw LockTimeout(proc.name + ": " + msg, e.table(), e.holder(), e.engineCode());
    } catch (const DuplicateKey& e) {
        // Keeps the table the save's box names.
        std::string msg = e.what();
        if (msg.rfind(proc.name + ":", 0) == 0) throw;
        throw DuplicateKey(proc.name + ": " + msg, e.table(), e.engineCode(), proc.name);
    } catch (const Error& e) {
        // rfind with position 0 is a "starts with" test. A message already beginning with this
        // procedure's name is rethrown as it is; one from a procedure B called inside A starts
        // with "B:" and becomes "A: B: ...".
        std::string msg = e.what();
        if (msg.rfind(proc.name + ":", 0) == 0) throw;
        throw Error(e.kind(), proc.name + ": " + msg, e.engineCode());
    } catch (const ConversionError& e) {
        throw procError(proc, ErrorKind::BadArgument, e.what());
    } catch (const std::exception& e) {
        throw procError(proc, ErrorKind::General, e.what());
    }
    CallResult result;
    result.returnValue = std::move(call.returnValue());
    const Parameter* const declared = proc.parameters.data();
    const size_t count = proc.parameters.size();
    const Value* const after = call.readArguments().data();
    // Outputs are copied, and before the next step, which may move the whole argument vector away.
    for (size_t i = 0; i < count; ++i)
        if (declared[i].direction != Direction::Input) result.outputs.push_back(after[i]);
    // True for a call that owns its arguments and for a lent one whose body called arguments();
    // otherwise the result's arguments stay empty and the caller's vector holds them.
    if (call.ownArguments()) result.arguments = std::move(call.ownArgumentsAfter());
    result.resultSets = std::move(call.results());
    return result;
}

CallResult Catalogue::call(Connection& conn, const Procedure& proc, std::vector<Value> args) const {
    prepareArguments(proc, args);
    ProcedureCall call(proc, conn, std::move(args));
    return runBody(proc, call);
}

CallResult Catalogue::callLent(Connection& conn, const Procedure& proc, std::vector<Value>& args,
                               LentArguments kinds) const {
    prepareArguments(proc, args, kinds == LentArguments::ToConvert);
    ProcedureCall call(proc, conn, args, ProcedureCall::Lent{});
    return runBody(proc, call);
}

// Follows the same rules as the loop in prepareArguments, and the two must stay in step: values
// built here can be passed to callLent as Converted, which skips that loop for them. The index
// must be below the number of parameters.
Value Catalogue::argumentFor(const Procedure& proc, std::size_t i, const Value& given) {
    const Parameter& p = proc.parameters[i];
    if (p.direction == Direction::Output) return Value();
    if (given.isNull() || given.type() == declaredKind(p.type)) return given;
    return ofDeclaredType(proc, i, given);
}

CallResult Catalogue::execText(Connection& conn, std::string_view text) const {
    // At most the first 200 characters are quoted, which keeps messages short for long texts.
    std::string context = "exec text \"" + std::string(text.substr(0, 200)) + "\"";
    std::string_view s = os::trimAsciiWhitespace(text);
    while (!s.empty() && s.back() == ';') s = os::trimAsciiWhitespace(s.substr(0, s.size() - 1));
    size_t i = 0;
    while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
    std::string verb = upper(s.substr(0, i));
    if (verb != "EXEC" && verb != "EXECUTE") throw Error(ErrorKind::BadArgument, context + ": EXEC expected");
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    size_t b = i;
    while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_' || s[i] == '.'))
        ++i;
    std::string name(s.substr(b, i - b));
    if (name.empty()) throw Error(ErrorKind::BadArgument, context + ": procedure name expected");
    if (size_t dot = name.rfind('.'); dot != std::string::npos) name = name.substr(dot + 1);  // dbo.List_X
    // Looked up before the arguments are parsed, so an unknown procedure is reported as such even
    // when its argument list is malformed too.
    require(name);
    // Markers are off because an exec text comes with no values to fill them.
    auto parsed = parseArguments(s, i, false, 0, context);
    std::vector<Value> args;
    for (auto& a : parsed) args.push_back(std::move(a.value));
    return call(conn, name, std::move(args));
}

// ---- CallEscape -------------------------------------------------------------------------------

CallEscape CallEscape::parse(std::string_view text) {
    CallEscape esc;
    esc.text_ = std::string(text);
    std::string context = "call text \"" + std::string(text.substr(0, 200)) + "\"";
    auto bad = [&](const char* what) { return Error(ErrorKind::BadArgument, context + ": " + what); };
    std::string_view s = os::trimAsciiWhitespace(text);
    // The size test keeps a lone brace from counting as both ends and keeps size - 2 below from
    // wrapping.
    if (s.size() < 2 || s.front() != '{' || s.back() != '}') throw bad("must be enclosed in { }");
    s = os::trimAsciiWhitespace(s.substr(1, s.size() - 2));
    if (!s.empty() && s.front() == '?') {
        s = os::trimAsciiWhitespace(s.substr(1));
        if (s.empty() || s.front() != '=') throw bad("\"=\" expected after the return marker");
        s = os::trimAsciiWhitespace(s.substr(1));
        // The return marker is only noted. It is not counted in markers_, so "{? = call X (?)}"
        // takes one value.
        esc.hasReturn_ = true;
    }
    // CALL must be a whole word: "callX" is refused here, while a bare "call" passes and fails
    // below for want of a name.
    if (s.size() < 4 || upper(s.substr(0, 4)) != "CALL" ||
        (s.size() > 4 && !std::isspace(static_cast<unsigned char>(s[4]))))
        throw bad("CALL expected");
    s = os::trimAsciiWhitespace(s.substr(4));
    size_t i = 0;
    while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_' || s[i] == '.'))
        ++i;
    esc.name_ = std::string(s.substr(0, i));
    if (size_t dot = esc.name_.rfind('.'); dot != std::string::npos) esc.name_ = esc.name_.substr(dot + 1);
    if (esc.name_.empty()) throw bad("procedure name expected");
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    // The parentheses may be left out, which means no arguments.
    if (i < s.size()) {
        // As the text is trimmed, its last character must be the closing parenthesis. Passing both
        // tests also proves that two characters remain from i, so the length of inner cannot wrap.
        if (s[i] != '(' || s.back() != ')') throw bad("argument list must be in parentheses");
        std::string_view inner = s.substr(i + 1, s.size() - i - 2);
        size_t j = 0;
        esc.args_ = parseArguments(inner, j, true, 0, context);
    }
    for (const auto& a : esc.args_)
        if (a.marker) ++esc.markers_;
    return esc;
}

CallResult CallEscape::run(const Catalogue& catalogue, Connection& conn,
                           std::vector<Value> markerValues) const {
    return run(catalogue, catalogue.require(name_), conn, std::move(markerValues));
}

CallResult CallEscape::run(const Catalogue& catalogue, const Procedure& proc, Connection& conn,
                           std::vector<Value> markerValues) const {
    // The count must match exactly, which also keeps k within markerValues in the loop below.
    if (static_cast<int>(markerValues.size()) != markers_)
        throw Error(ErrorKind::BadArgument, name_ + ": the call text has " + std::to_string(markers_) +
                                                " markers, " + std::to_string(markerValues.size()) +
                                                " values given");
    if (static_cast<std::size_t>(markers_) == args_.size())  // no literals: the values are the arguments
        return catalogue.call(conn, proc, std::move(markerValues));
    std::vector<Value> args;
    args.reserve(args_.size());
    size_t k = 0;
    // Merges values and literals by position: for (?, 'lit', ?) with values a and b the arguments
    // are a, 'lit', b. Marker values are moved, but literals are copied because the parsed call
    // may be run again.
    for (const auto& a : args_) args.push_back(a.marker ? std::move(markerValues[k++]) : a.value);
    return catalogue.call(conn, proc, std::move(args));
}

}  // namespace db
