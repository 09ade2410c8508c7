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

// The kind of value a parameter of ODBC type `tipoOdbc` takes when the catalogue converts it to its
// declared type (TipoOdbcDeAdo's codes).
db::Type tipoConvertido(int tipoOdbc) {
    switch (tipoOdbc) {
        case odbc::SmallInt:
            return db::Type::Int16;
        case odbc::Integer:
            return db::Type::Int32;
        case odbc::Double:
            return db::Type::Double;
        case odbc::Bit:
            return db::Type::Bool;
        case odbc::TinyInt:
            return db::Type::Byte;
        case odbc::Decimal:
            return db::Type::Currency;
        case odbc::Timestamp:
            return db::Type::Date;
        default:
            return db::Type::Text;
    }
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
    std::vector<db::Value> valores;
    valores.reserve(rdoParameters.size() - primero);
    // An output's value is not copied: it goes in empty (see below).
    for (std::size_t i = primero; i < rdoParameters.size(); ++i) {
        const rdoParameter& p = rdoParameters[i];
        if (p.Direction == rdParamOutput)
            valores.emplace_back();
        else if (convierte_ && !p.Value.isNull() && p.Value.type() != tipoConvertido(p.Type))
            valores.push_back(db::Catalogue::argumentFor(*procedimiento_, i - primero, p.Value));
        else
            valores.push_back(p.Value);  // a Null or a value of its type: taken as it is
    }
    Execute(std::move(valores));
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
    db::CallResult resultado = EjecutarProcedimiento(*conexion_, [&](db::Connection& c) {
        return escape_->run(*catalogo_, *procedimiento_, c, std::move(valores));
    });
    for (std::size_t k = 0; k < posiciones_.size(); ++k) {
        rdoParameter& p = rdoParameters[primero + k];
        if (p.Direction == rdParamOutput || p.Direction == rdParamInputOutput)
            p.Value = resultado.arguments.at(static_cast<std::size_t>(posiciones_[k]));
    }
    if (retorno_) rdoParameters.front().Value = resultado.returnValue;
    valores = std::move(resultado.arguments);
}

}  // namespace data
