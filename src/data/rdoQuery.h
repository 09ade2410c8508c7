#pragma once
// The prepared query of the save protocol (`ElQuery`): a call escape such as
// "{? = call GETS_PROX_IDENTIFICACION (?, ?)}" prepared on a connection, with one parameter per
// marker. Parameter 0 is the return value when the escape has one ("{? = call ...}"); the others
// follow in marker order. Each parameter carries the ODBC type code of the procedure's declared
// parameter (12 varchar, 4 integer, 5 smallint, 8 double, -7 bit, -6 tinyint, 11 timestamp,
// -1 long text) and its declared direction, so the forms only put values in.
//
//   s.ElQuery = data::rdoQuery(*s.Graba_conexion, "{? = call Alta_Banco (?, ?)}");
//   s.ElQuery(1).Value = codigo;            // or AsignarParametroRDO / AsignarValorNulo
//   data::GrabarSP(s, IdentificacionGrabada);

#include "platform/db/Catalogue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// RDO parameter directions.
enum rdoDireccion : int {
    rdParamInput = 0,
    rdParamInputOutput = 1,
    rdParamOutput = 2,
    rdParamReturnValue = 3
};

// ODBC SQL type codes a parameter or column reports.
namespace odbc {
inline constexpr int Char = 1, Numeric = 2, Decimal = 3, Integer = 4, SmallInt = 5, Float = 6, Real = 7,
                     Double = 8, Date = 9, Time = 10, Timestamp = 11, VarChar = 12, LongVarChar = -1,
                     BigInt = -5, TinyInt = -6, Bit = -7;
}  // namespace odbc

// The ODBC type code of a declared ADO parameter type.
int TipoOdbcDeAdo(int tipoAdo);

// One parameter of a prepared call. Its value is held by its query, in the one vector of values the
// procedure reads where it stands (or the query's return value): a parameter is used through its query
// (q(i).Value), never copied out of it.
struct rdoParameter {
    std::string Name;
    int Type = odbc::VarChar;
    int Direction = rdParamInput;
    db::Value& Value;
};

class rdoQuery {
  public:
    rdoQuery() = default;
    // Its parameters are its own values: a query moves, but is never copied.
    rdoQuery(const rdoQuery&) = delete;
    rdoQuery& operator=(const rdoQuery&) = delete;
    rdoQuery(rdoQuery&&) = default;
    rdoQuery& operator=(rdoQuery&&) = default;
    // Prepares the call on `conexion` (which must outlive the query's executions). Throws db::Error
    // for a malformed text or a procedure the catalogue does not hold.
    rdoQuery(db::Connection& conexion, std::string_view sql,
             const db::Catalogue& catalogo = db::Catalogue::global());

    std::string Name;  // the procedure's name
    std::string SQL;   // the call text as prepared
    std::vector<rdoParameter> rdoParameters;

    // rdoParameters(i); throws ErrorEjecucion (9) for an index the query does not have. Inline: a
    // writer puts every parameter of every row through it.
    rdoParameter& operator()(int indice) {
        if (indice < 0 || indice >= cantidadParametros()) fueraDeIntervalo();
        return rdoParameters[static_cast<std::size_t>(indice)];
    }
    const rdoParameter& operator()(int indice) const { return const_cast<rdoQuery&>(*this)(indice); }
    int cantidadParametros() const { return static_cast<int>(rdoParameters.size()); }
    bool tieneRetorno() const { return retorno_; }
    // The return value parameter's value (Null when the call has none or did not run).
    db::Value valorRetorno() const;

    // Runs the call with the input values; sets the return value and the outputs. The return value
    // is Null before the call runs, so a failed call leaves it Null. Throws on failure.
    void Execute();
    // The same run with `valores` for the parameters after the return value, in order, instead of
    // their own values (which are left as they are): for a caller that keeps its own row of values.
    void Execute(std::vector<db::Value> valores);
    // The same, with `valores` given back as the procedure left them (the arguments after its
    // conversions): a caller that runs row after row keeps one buffer for its rows.
    void ExecuteKeeping(std::vector<db::Value>& valores);
    // Closes the query: it cannot run again until prepared anew.
    void Close() { abierta_ = false; }
    bool abierta() const { return abierta_; }
    db::Connection* ActiveConnection() const { return conexion_; }

  private:
    [[noreturn]] static void fueraDeIntervalo();
    void comprobarPreparada() const;
    // Whether each of `valores` is Null or of its marker's declared kind (an output's: Null).
    bool deSusTipos(const std::vector<db::Value>& valores) const;

    db::Connection* conexion_ = nullptr;
    std::optional<db::CallEscape> escape_;  // parsed once, run at each Execute
    const db::Catalogue* catalogo_ = nullptr;
    const db::Procedure* procedimiento_ = nullptr;  // found once: a catalogue never drops a procedure
    std::vector<int> posiciones_;  // for each marker parameter, its position among the procedure's arguments
    bool retorno_ = false;
    bool abierta_ = false;
    // The markers are the procedure's arguments, as many as it takes: Execute() hands the parameters'
    // values to the call where they stand, each converted to its declared kind first when it is not.
    bool convierte_ = false;
    // Some marker is an Output or an InputOutput.
    bool conSalidas_ = false;
    // With convierte_, for each marker the kind of value the call takes as it stands: its declared kind
    // for an input, Null for an output.
    std::vector<db::Type> comoEsta_;
    // The markers' values, in marker order: the parameters' own (their room is kept for the trailing
    // defaults a call appends, so that no parameter's value ever moves), and the return value's.
    std::vector<db::Value> valores_;
    std::unique_ptr<db::Value> valorRetorno_ = std::make_unique<db::Value>();
    // A value of a run put aside: an input converted in its place (put back when the call ends) or an
    // output's (put back when it fails).
    struct Guardado {
        std::size_t indice;
        db::Value valor;
        bool siempre;
    };
    std::vector<Guardado> guardados_;
    struct Devolucion;
};

}  // namespace data
