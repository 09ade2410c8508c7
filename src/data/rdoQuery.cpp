#include "data/rdoQuery.h"

#include "data/Errores.h"
#include "data/Procedimiento.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <functional>
#include <string>

namespace data {

namespace {

// Positions of the "?" markers among the arguments of "{[? =] call X (a, ?, 'b,c', ?)}".
std::vector<int> posicionesMarcadores(std::string_view sql) {
    std::vector<int> posiciones;
    auto abre = sql.find('(');
    auto cierra = sql.rfind(')');
    if (abre == std::string_view::npos || cierra == std::string_view::npos || cierra < abre)
        return posiciones;
    std::string_view lista = sql.substr(abre + 1, cierra - abre - 1);
    if (os::trimWhitespace(lista).empty()) return posiciones;
    int posicion = 0;
    bool enComillas = false;
    std::size_t desde = 0;
    for (std::size_t i = 0; i <= lista.size(); ++i) {
        if (i < lista.size() && lista[i] == '\'') enComillas = !enComillas;
        if (i == lista.size() || (lista[i] == ',' && !enComillas)) {
            if (os::trimWhitespace(lista.substr(desde, i - desde)) == "?") posiciones.push_back(posicion);
            ++posicion;
            desde = i + 1;
        }
    }
    return posiciones;
}

int direccionRdo(db::Direction d) {
    switch (d) {
        case db::Direction::Output:
            return rdParamOutput;
        case db::Direction::InputOutput:
            return rdParamInputOutput;
        case db::Direction::Input:
            break;
    }
    return rdParamInput;
}

}  // namespace

int TipoOdbcDeAdo(int tipoAdo) {
    switch (tipoAdo) {
        case db::adSmallInt:
            return odbc::SmallInt;
        case db::adInteger:
            return odbc::Integer;
        case db::adDouble:
            return odbc::Double;
        case db::adBoolean:
            return odbc::Bit;
        case db::adTinyInt:
            return odbc::TinyInt;
        case db::adLongVarChar:
            return odbc::LongVarChar;
        case 6:
            return odbc::Decimal;  // currency
        case 7:
        case 133:
        case 135:
            return odbc::Timestamp;
        case db::adVarChar:
        default:
            return odbc::VarChar;
    }
}

rdoQuery::rdoQuery(db::Connection& conexion, std::string_view sql, const db::Catalogue& catalogo)
    : conexion_(&conexion), catalogo_(&catalogo) {
    db::CallEscape escape = db::CallEscape::parse(sql);
    const db::Procedure& proc = catalogo.require(escape.procedure());
    escape_ = escape;
    procedimiento_ = &proc;
    Name = proc.name;
    SQL = std::string(sql);
    retorno_ = escape.hasReturn();
    posiciones_ = posicionesMarcadores(sql);
    if (static_cast<int>(posiciones_.size()) != escape.markers())
        throw db::Error(db::ErrorKind::BadArgument, Name + ": cannot place the markers of " + SQL);
    std::size_t requeridos = proc.parameters.size();
    while (requeridos > 0 && proc.parameters[requeridos - 1].defaultValue) --requeridos;
    const auto marcadores = static_cast<std::size_t>(escape.markers());
    convierte_ = escape.argumentCount() == escape.markers() && marcadores >= requeridos &&
                 marcadores <= proc.parameters.size();
    // The values' room is made once, also for the trailing defaults a call appends: the parameters
    // refer to them.
    valores_.reserve(std::max(marcadores, proc.parameters.size()));
    valores_.resize(marcadores);
    rdoParameters.reserve(marcadores + (retorno_ ? 1 : 0));
    if (retorno_)
        rdoParameters.push_back({"RETURN_VALUE",
                                 proc.returnType ? TipoOdbcDeAdo(*proc.returnType) : odbc::Integer,
                                 rdParamReturnValue, *valorRetorno_});
    for (std::size_t k = 0; k < marcadores; ++k) {
        rdoParameters.push_back({"", odbc::VarChar, rdParamInput, valores_[k]});
        rdoParameter& p = rdoParameters.back();
        const auto posicion = static_cast<std::size_t>(posiciones_[k]);
        if (posicion < proc.parameters.size()) {
            const db::Parameter& declarado = proc.parameters[posicion];
            p.Name = declarado.name;
            p.Type = TipoOdbcDeAdo(declarado.type);
            p.Direction = direccionRdo(declarado.direction);
        }
        conSalidas_ = conSalidas_ || p.Direction != rdParamInput;
    }
    if (convierte_)
        for (std::size_t i = 0; i < marcadores; ++i) {
            const db::Parameter& declarado = proc.parameters[i];
            // The catalogue refused any type code it does not know when the procedure was registered.
            comoEsta_.push_back(declarado.direction == db::Direction::Input ? db::typeOfAdo(declarado.type)
                                                                            : db::Type::Null);
        }
    abierta_ = true;
}

void rdoQuery::fueraDeIntervalo() {
    throw config::ErrorEjecucion(config::kErrorSubindice, "El subíndice está fuera del intervalo");
}

db::Value rdoQuery::valorRetorno() const {
    return retorno_ && valorRetorno_ ? *valorRetorno_ : db::Value();
}

void rdoQuery::comprobarPreparada() const {
    if (!abierta_ || !conexion_ || !escape_)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                     "La consulta no está preparada: " + SQL);
}

// The values a run put aside, put back when it ends: the converted inputs always, the outputs' when the
// call failed; and the trailing defaults the call appended dropped.
struct rdoQuery::Devolucion {
    rdoQuery& q;
    bool corrida = false;
    ~Devolucion() {
        for (Guardado& g : q.guardados_)
            if (g.siempre || !corrida) q.valores_[g.indice] = std::move(g.valor);
        q.guardados_.clear();
        q.valores_.erase(q.valores_.begin() + static_cast<std::ptrdiff_t>(q.posiciones_.size()),
                         q.valores_.end());
    }
};

void rdoQuery::Execute() {
    comprobarPreparada();
    const std::size_t primero = retorno_ ? 1 : 0;
    if (retorno_) *valorRetorno_ = db::Value();
    if (!convierte_) {
        // Literals among the markers, or a count the procedure does not take: the catalogue converts and
        // reports, in its order.
        std::vector<db::Value> valores;
        valores.reserve(rdoParameters.size() - primero);
        for (std::size_t i = primero; i < rdoParameters.size(); ++i)
            valores.push_back(rdoParameters[i].Direction == rdParamOutput ? db::Value()
                                                                          : rdoParameters[i].Value);
        Execute(std::move(valores));
        return;
    }
    // The markers are the procedure's arguments, and the parameters' values are handed to it where they
    // stand. A value not of its declared kind (a number put as a text) is converted in its place and put
    // back when the call ends, whichever way; an output goes in Null. An output or InputOutput keeps what
    // it held when the call fails. So a caller reads back what it put, and the outputs of a call that ran.
    const std::size_t n = valores_.size();
    Devolucion devolucion{*this};
    for (std::size_t i = 0; i < n; ++i) {
        db::Value& v = valores_[i];
        if (conSalidas_ && rdoParameters[primero + i].Direction != rdParamInput) {
            const Guardado& g = guardados_.emplace_back(i, v, false);
            if (!v.isNull()) v = db::Catalogue::argumentFor(*procedimiento_, i, g.valor);
            continue;
        }
        if (v.type() == comoEsta_[i] || v.isNull()) continue;
        // Converted from where it is put aside: a value the kind refuses is put back with the others.
        const Guardado& g = guardados_.emplace_back(i, std::move(v), true);
        v = db::Catalogue::argumentFor(*procedimiento_, i, g.valor);
    }
    db::CallResult resultado = EjecutarProcedimiento(*conexion_, [&](db::Connection& c) {
        return catalogo_->callLent(c, *procedimiento_, valores_, db::Catalogue::LentArguments::Converted);
    });
    devolucion.corrida = true;
    // A body that changed its arguments left its outputs in its own copy.
    if (conSalidas_ && !resultado.arguments.empty())
        for (std::size_t i = 0; i < n; ++i)
            if (rdoParameters[primero + i].Direction != rdParamInput) valores_[i] = resultado.arguments.at(i);
    if (retorno_) *valorRetorno_ = std::move(resultado.returnValue);
}

bool rdoQuery::deSusTipos(const std::vector<db::Value>& valores) const {
    // The kinds are known when the markers are the procedure's arguments (convierte_); an output or
    // InputOutput is taken as it stands only when Null.
    if (!convierte_ || valores.size() != comoEsta_.size()) return false;
    const db::Type* const tipos = comoEsta_.data();
    for (std::size_t i = 0; i < valores.size(); ++i)
        if (valores[i].type() != tipos[i] && !valores[i].isNull()) return false;
    return true;
}

void rdoQuery::Execute(std::vector<db::Value> valores) {
    ExecuteKeeping(valores);
}

void rdoQuery::ExecuteKeeping(std::vector<db::Value>& valores) {
    comprobarPreparada();
    const std::size_t primero = retorno_ ? 1 : 0;
    if (valores.size() != rdoParameters.size() - primero)
        throw config::ErrorEjecucion(config::kErrorSubindice,
                                     Name + ": los valores no son uno por parámetro");
    if (retorno_) *valorRetorno_ = db::Value();
    // An output parameter takes nothing in, whatever it held.
    if (conSalidas_)
        for (std::size_t i = primero; i < rdoParameters.size(); ++i)
            if (rdoParameters[i].Direction == rdParamOutput) valores[i - primero] = db::Value();
    // With no literals the values are the arguments: lent to the call where they stand, and left as the
    // procedure leaves them (or its own copy, when it changed them). Values already of their declared
    // kinds (or Null) are lent as converted, so the catalogue does not check them again.
    const bool sinLiterales = escape_->argumentCount() == escape_->markers();
    const db::Catalogue::LentArguments tipos = sinLiterales && deSusTipos(valores)
                                                   ? db::Catalogue::LentArguments::Converted
                                                   : db::Catalogue::LentArguments::ToConvert;
    // Lent by reference, so that holding the call allocates nothing (one run per row of a copy).
    const auto llamada = [&valores, this, tipos, sinLiterales](db::Connection& c) {
        if (sinLiterales) return catalogo_->callLent(c, *procedimiento_, valores, tipos);
        return escape_->run(*catalogo_, *procedimiento_, c, std::move(valores));
    };
    db::CallResult resultado = EjecutarProcedimiento(*conexion_, std::cref(llamada));
    if (!sinLiterales || !resultado.arguments.empty()) valores = std::move(resultado.arguments);
    if (conSalidas_)
        for (std::size_t k = 0; k < posiciones_.size(); ++k) {
            rdoParameter& p = rdoParameters[primero + k];
            if (p.Direction == rdParamOutput || p.Direction == rdParamInputOutput)
                p.Value = valores.at(static_cast<std::size_t>(posiciones_[k]));
        }
    if (retorno_) *valorRetorno_ = std::move(resultado.returnValue);
}

}  // namespace data
