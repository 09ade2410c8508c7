// The stored procedures of the company database, written in C++ and called by their original names
// (case-insensitive). Each declares its parameters in order (name, ADO type, direction) and whether it
// returns a value; it runs on the caller's connection, inside the caller's transaction, and may hand
// back zero or more result sets. Three ways in, as the program calls them:
//
//   cat.call(conn, "Alta_BloqueoLogico", {base, tabla, clave, ...});          // typed positional call
//   auto esc = db::CallEscape::parse("{? = call Baja_Documento (?,?,?,?)}");  // the save protocol: parse
//   once, esc.run(cat, conn, {a, b, c, d});                                         //   run many times
//   cat.execText(conn, "Exec List_Caratula '1', '20240105'");                 // listing text: never run as
//   SQL;
//                                                                              //   values converted by
//                                                                              declared type
//
// Arguments are converted to the declared types by Value::ofAdo (empty text -> 0 for numbers). An
// unknown name, a wrong argument count, a value the declared type refuses or an error inside the body
// is a db::Error whose message begins with the procedure's name.
//
// Defining one (database/procedures/<area>.cpp):
//   static const db::Registration reg{{"Alta_BloqueoLogico",
//       {{"base", db::adVarChar}, ..., {"hora", db::adVarChar}}, db::adInteger,
//       [](db::ProcedureCall& c) { c.connection().execute("INSERT ...", {c.arg(0), ...}); c.setReturn(0);
//       }}};
#pragma once

#include "platform/db/Connection.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {

enum class Direction { Input = 1, Output = 2, InputOutput = 3 };

struct Parameter {
    std::string name;
    int type = adVarChar;  // ADO type code
    Direction direction = Direction::Input;
    std::optional<Value> defaultValue = std::nullopt;  // a trailing parameter with a default may be left out
};

class ProcedureCall;
using ProcedureBody = std::function<void(ProcedureCall&)>;

struct Procedure {
    std::string name;
    std::vector<Parameter> parameters;
    std::optional<int> returnType = std::nullopt;  // ADO type of the return value; nullopt: none
    ProcedureBody body;
};

// What a procedure body works with: its connection, its arguments (already of the declared types;
// outputs start Null), and where it puts outputs, return value and result sets. The arguments are the
// call's own, or lent by the caller (Catalogue::callLent): then they are read where they stand, and a
// body that asks for them to change them (arguments()) gets a copy of its own first, so that the
// caller's stay as it lent them.
class ProcedureCall {
  public:
    ProcedureCall(const Procedure& proc, Connection& conn, std::vector<Value> args)
        : proc_(proc), conn_(conn), own_(std::move(args)), args_(&own_) {}
    struct Lent {};
    ProcedureCall(const Procedure& proc, Connection& conn, std::vector<Value>& lent, Lent)
        : proc_(proc), conn_(conn), args_(&lent) {}
    ProcedureCall(const ProcedureCall&) = delete;
    ProcedureCall& operator=(const ProcedureCall&) = delete;
    Connection& connection() { return conn_; }
    const Procedure& procedure() const { return proc_; }

    int argumentCount() const { return static_cast<int>(args_->size()); }
    // 0-based, in declaration order. Inline: a writer's body reads every argument of every row.
    const Value& arg(int index) const {
        if (index < 0 || index >= argumentCount()) noArgument(index);
        return (*args_)[static_cast<size_t>(index)];
    }
    const Value& arg(std::string_view name) const;
    void setOutput(int index, Value value);  // an Output or InputOutput parameter; converted to its type
    void setOutput(std::string_view name, Value value);
    void setReturn(Value value);
    void addResult(RecordSet rs) { results_.push_back(std::move(rs)); }

    // Every argument, to read.
    const std::vector<Value>& readArguments() const { return *args_; }
    // Every argument, to change: lent ones are copied first (the caller's stay as lent).
    std::vector<Value>& arguments() {
        if (args_ != &own_) {
            own_ = *args_;
            args_ = &own_;
        }
        return own_;
    }
    // Every argument where it stands, for a body that changes some only for the length of a statement
    // and puts back exactly what was there whichever way it ends (the inserts' dates).
    std::vector<Value>& argumentsInPlace() { return *args_; }
    // Whether the body took a copy of lent arguments to change them.
    bool ownArguments() const { return args_ == &own_; }

    // Read by the catalogue after the body ran.
    std::vector<Value>& ownArgumentsAfter() { return own_; }
    Value& returnValue() { return ret_; }
    std::vector<RecordSet>& results() { return results_; }

  private:
    int indexOf(std::string_view name) const;
    [[noreturn]] void noArgument(int index) const;
    const Procedure& proc_;
    Connection& conn_;
    std::vector<Value> own_;
    std::vector<Value>* args_;
    Value ret_;
    std::vector<RecordSet> results_;
};

struct CallResult {
    Value returnValue;             // Null when the procedure returns nothing
    std::vector<Value> arguments;  // every argument after the call (of a lent call: see callLent)
    std::vector<Value> outputs;    // the Output and InputOutput arguments, in declaration order
    std::vector<RecordSet> resultSets;
    // The first result set, or an empty set when the procedure returned none.
    RecordSet firstResult() const& { return resultSets.empty() ? RecordSet() : resultSets.front(); }
    // From a call's temporary result the set is moved, not copied (listings return many rows).
    RecordSet firstResult() && { return resultSets.empty() ? RecordSet() : std::move(resultSets.front()); }
};

class Catalogue {
  public:
    // The catalogue the program uses; procedures register into it at start-up (Registration).
    static Catalogue& global();

    void add(Procedure proc);  // throws on a name already registered (any letter case)
    const Procedure* find(std::string_view name) const;
    const Procedure& require(std::string_view name) const;  // throws NotFound naming the procedure
    std::size_t size() const { return procs_.size(); }
    std::vector<std::string> names() const;  // as registered, sorted case-insensitively

    CallResult call(Connection& conn, std::string_view name, std::vector<Value> args) const;
    // The same call on a procedure found earlier (a prepared call finds it once).
    CallResult call(Connection& conn, const Procedure& proc, std::vector<Value> args) const;
    // The same with `args` lent to the body instead of handed over: converted to the declared types
    // where they stand (the trailing defaults appended), read there by the body and left as it left
    // them, whichever way the call ends; the result's arguments are then empty. A body that changes an
    // argument works on a copy of its own, given back in the result's arguments, and the lent ones keep
    // what they were lent with. For a caller that runs one procedure row after row from values it keeps
    // (a prepared call).
    // A caller that converts its arguments itself says so (Converted: each one Null or of its declared
    // kind, each output Null), and they are not checked again.
    enum class LentArguments { ToConvert, Converted };
    CallResult callLent(Connection& conn, const Procedure& proc, std::vector<Value>& args,
                        LentArguments kinds = LentArguments::ToConvert) const;
    // Argument `i` of a call of `proc` as its body receives it: Null for an output, else `given` in the
    // parameter's declared kind; a value that kind refuses raises the BadArgument naming the parameter that
    // a call raises. For a caller that builds the arguments from values it keeps (a prepared call), so
    // that a text is converted where it stands instead of copied first.
    static Value argumentFor(const Procedure& proc, std::size_t i, const Value& given);
    // "Exec List_X 'v1', 'v2', 3, NULL" (EXEC/EXECUTE, any case; '' inside quotes is one quote).
    CallResult execText(Connection& conn, std::string_view text) const;

  private:
    // The count check, the trailing defaults and (with `convert`) the conversions of `args`, in place.
    static void prepareArguments(const Procedure& proc, std::vector<Value>& args, bool convert = true);
    // The body run on `call`; its errors named after the procedure.
    static CallResult runBody(const Procedure& proc, ProcedureCall& call);
    std::map<std::string, Procedure> procs_;  // key: upper-case name
};

// One argument of a call text: a "?" marker or a literal value.
struct CallArgument {
    bool marker = false;
    Value value;
};

// The ODBC call escape "{? = call X (?, ?)}" or "{call X (?, 'lit')}", parsed once.
class CallEscape {
  public:
    static CallEscape parse(std::string_view text);  // throws BadArgument on a malformed text
    const std::string& procedure() const { return name_; }
    bool hasReturn() const { return hasReturn_; }
    int markers() const { return markers_; }                              // "?" inside the parentheses
    int argumentCount() const { return static_cast<int>(args_.size()); }  // markers and literals
    const std::string& text() const { return text_; }
    // Runs with one value per marker (literals of the text fill the other positions).
    CallResult run(const Catalogue& catalogue, Connection& conn, std::vector<Value> markerValues) const;
    // The same on the procedure the text names, found earlier in `catalogue`.
    CallResult run(const Catalogue& catalogue, const Procedure& proc, Connection& conn,
                   std::vector<Value> markerValues) const;

  private:
    std::string text_, name_;
    bool hasReturn_ = false;
    int markers_ = 0;
    std::vector<CallArgument> args_;
};

// Registers a procedure in the global catalogue when its file's static objects are built
// (database/ is linked whole, so every registration runs).
struct Registration {
    explicit Registration(Procedure proc) { Catalogue::global().add(std::move(proc)); }
};

}  // namespace db
