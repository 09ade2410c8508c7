#include "data/rdoQuery.h"

#include "data/Errores.h"
#include "data/Procedimiento.h"
#include "platform/os/Text.h"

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
    if (retorno_) {
        rdoParameter r;
        r.Name = "RETURN_VALUE";
        r.Type = proc.returnType ? TipoOdbcDeAdo(*proc.returnType) : odbc::Integer;
        r.Direction = rdParamReturnValue;
        rdoParameters.push_back(std::move(r));
    }
    for (int posicion : posiciones_) {
        rdoParameter p;
        if (posicion < static_cast<int>(proc.parameters.size())) {
            const db::Parameter& declarado = proc.parameters[static_cast<std::size_t>(posicion)];
            p.Name = declarado.name;
            p.Type = TipoOdbcDeAdo(declarado.type);
            p.Direction = direccionRdo(declarado.direction);
        }
        rdoParameters.push_back(std::move(p));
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
    return retorno_ ? rdoParameters.front().Value : db::Value();
}

void rdoQuery::comprobarPreparada() const {
    if (!abierta_ || !conexion_ || !escape_)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                     "La consulta no está preparada: " + SQL);
}

void rdoQuery::Execute() {
    comprobarPreparada();
    const std::size_t primero = retorno_ ? 1 : 0;
    if (retorno_) rdoParameters.front().Value = db::Value();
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
    // The markers are the procedure's arguments. An input text already of its declared kind is lent to
    // the call (moved in, and back when it ends, whichever way: the body never changes a lent argument);
    // a number or a date of its kind is as cheap to copy; any other value is converted into the call's
    // own place, a Null or an output goes in Null. No text is copied.
    const std::size_t n = rdoParameters.size() - primero;
    std::vector<db::Value>& argumentos = argumentos_;
    argumentos.clear();
    prestados_.clear();
    struct Devolucion {
        rdoQuery& q;
        std::size_t primero;
        ~Devolucion() {
            for (std::size_t i : q.prestados_)
                q.rdoParameters[primero + i].Value = std::move(q.argumentos_[i]);
            q.prestados_.clear();
        }
    } devolucion{*this, primero};
    for (std::size_t i = 0; i < n; ++i) {
        rdoParameter& p = rdoParameters[primero + i];
        const db::Type tipo = p.Value.type();
        if (p.Direction == rdParamOutput || tipo == db::Type::Null) {
            argumentos.emplace_back();
        } else if (tipo != comoEsta_[i]) {
            argumentos.push_back(db::Catalogue::argumentFor(*procedimiento_, i, p.Value));
        } else if (tipo == db::Type::Text) {
            argumentos.push_back(std::move(p.Value));
            prestados_.push_back(i);
        } else {
            argumentos.push_back(p.Value);
        }
    }
    db::CallResult resultado = EjecutarProcedimiento(
        *conexion_, [&](db::Connection& c) { return catalogo_->callLent(c, *procedimiento_, argumentos); });
    const std::vector<db::Value>& despues = resultado.arguments.empty() ? argumentos : resultado.arguments;
    for (std::size_t k = 0; k < posiciones_.size(); ++k) {
        rdoParameter& p = rdoParameters[primero + k];
        if (p.Direction == rdParamOutput || p.Direction == rdParamInputOutput)
            p.Value = despues.at(static_cast<std::size_t>(posiciones_[k]));
    }
    if (retorno_) rdoParameters.front().Value = std::move(resultado.returnValue);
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
    if (retorno_) rdoParameters.front().Value = db::Value();
    // An output parameter takes nothing in, whatever it held.
    for (std::size_t i = primero; i < rdoParameters.size(); ++i)
        if (rdoParameters[i].Direction == rdParamOutput) valores[i - primero] = db::Value();
    // With no literals the values are the arguments: lent to the call where they stand, and left as the
    // procedure leaves them (or its own copy, when it changed them).
    const bool sinLiterales = escape_->argumentCount() == escape_->markers();
    db::CallResult resultado = EjecutarProcedimiento(*conexion_, [&](db::Connection& c) {
        if (sinLiterales) return catalogo_->callLent(c, *procedimiento_, valores);
        return escape_->run(*catalogo_, *procedimiento_, c, std::move(valores));
    });
    if (!sinLiterales || !resultado.arguments.empty()) valores = std::move(resultado.arguments);
    for (std::size_t k = 0; k < posiciones_.size(); ++k) {
        rdoParameter& p = rdoParameters[primero + k];
        if (p.Direction == rdParamOutput || p.Direction == rdParamInputOutput)
            p.Value = valores.at(static_cast<std::size_t>(posiciones_[k]));
    }
    if (retorno_) rdoParameters.front().Value = std::move(resultado.returnValue);
}

}  // namespace data
