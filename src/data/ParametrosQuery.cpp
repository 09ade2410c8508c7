/*
 * Fills call parameters and record-set columns by ODBC type code, treating texts, numbers and
 * dates apart. AsignarValorNulo empties a target and shows its own errors, while
 * AsignarParametroRDO stores a value or its empty substitute and lets errors reach the caller.
 * Column types are first mapped to ODBC codes, so that one rule, ValorNuloParametro, decides for
 * columns and parameters alike.
 */
#include "data/ParametrosQuery.h"

#include "data/Errores.h"
#include "platform/os/Text.h"

#include <string>

namespace data {

namespace {

bool esTexto(int tipo) {
    return tipo == odbc::Char || tipo == odbc::VarChar;
}

// Bit and BigInt are not in the list: ValorNuloParametro gives nothing for them, and
// AsignarParametroRDO has to name them beside this test.
bool esNumerico(int tipo) {
    switch (tipo) {
        case odbc::TinyInt:
        case odbc::SmallInt:
        case odbc::Integer:
        case odbc::Numeric:
        case odbc::Decimal:
        case odbc::Float:
        case odbc::Real:
        case odbc::Double:
            return true;
        default:
            return false;
    }
}

// The kinds of a record-set column, by the same rule as the parameter types.
int tipoDeColumna(db::Type t) {
    switch (t) {
        case db::Type::Text:
            return odbc::VarChar;
        case db::Type::Int16:
            return odbc::SmallInt;
        case db::Type::Int32:
            return odbc::Integer;
        case db::Type::Double:
            return odbc::Double;
        case db::Type::Currency:
            return odbc::Decimal;
        case db::Type::Byte:
            return odbc::TinyInt;
        case db::Type::Bool:
            return odbc::Bit;
        case db::Type::Date:
            return odbc::Timestamp;
        case db::Type::Null:
            break;
    }
    // LongVarChar is neither text nor number to the tests above, so a column of type Null keeps
    // its value.
    return odbc::LongVarChar;
}

bool esNumero(const db::Value& v) {
    // Dates are turned away before isNumeric is asked, so none reaches a numeric parameter.
    if (v.isNull() || v.type() == db::Type::Date) return false;
    return v.isNumeric();
}

// A text that parses as a date passes too, and AsignarParametroRDO then stores it still as text.
bool esFecha(const db::Value& v) {
    switch (v.type()) {
        case db::Type::Date:
            return v.toDate().valid();
        case db::Type::Text:
            return db::DateTime::parse(v.text()).has_value();
        default:
            return false;
    }
}

// PAR_GEN_FECHASINI of the parameter row; a row not loaded raises the reader's error.
db::Value fechaVacia(const Session& s) {
    const std::string texto = os::Trim(CampoRecordset(s.GLO_ParametrosIE, "PAR_GEN_FECHASINI").toText());
    auto fecha = db::DateTime::parse(texto);
    // A text that parses but is not exactly eight characters long after trimming is refused as
    // well.
    if (!fecha || texto.size() != 8)
        throw config::ErrorEjecucion(
            config::kErrorTiposNoCoinciden,
            "La fecha vacía de los parámetros (PAR_GEN_FECHASINI) no es válida: \"" + texto + "\"");
    return db::Value(fecha->dateOnly());
}

}  // namespace

std::optional<db::Value> ValorNuloParametro(int tipoOdbc) {
    if (esTexto(tipoOdbc)) return db::Value();
    if (esNumerico(tipoOdbc)) return db::Value(std::int32_t{0});
    return std::nullopt;
}

void AsignarValorNulo(Session& s, ui::Form*, db::RecordSet* rs, std::string_view columna, rdoQuery* query,
                      std::int16_t indice) {
    try {
        // The record set wins when both targets are given, so `query` may be null here.
        if (rs) {
            int i = rs->columnIndex(columna);
            if (i < 0)
                throw config::ErrorEjecucion(
                    config::kErrorElementoNoEncontrado,
                    "No se encontró el elemento en la colección: " + std::string(columna));
            // No value means the type has no empty one: a Timestamp or Bit column stays untouched.
            if (auto v = ValorNuloParametro(tipoDeColumna(rs->column(i).type))) rs->setField(i, *v);
            return;
        }
        if (!query)
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                         "Variable de objeto o bloque With no establecido");
        rdoParameter& p = (*query)(indice);
        if (auto v = ValorNuloParametro(p.Type)) p.Value = *v;
    } catch (const std::exception& e) {
        MostrarErrorRDO(s, e);
    }
}

void AsignarParametroRDO(Session& s, rdoQuery& query, std::int16_t indice, const db::Value& valor,
                         std::uint8_t modoVacio) {
    rdoParameter& p = query(indice);
    // Only 1 asks for the type's empty value; 0, 2 or any other mode stores null. A Null for an
    // Integer parameter thus becomes 0 with mode 1 and null with mode 0.
    bool ceros = modoVacio == 1;
    if (esNumerico(p.Type) || p.Type == odbc::Bit || p.Type == odbc::BigInt) {
        p.Value = esNumero(valor) ? valor : ceros ? db::Value(std::int32_t{0}) : db::Value();
    } else if (p.Type == odbc::Timestamp) {
        // fechaVacia runs only for an unusable date with mode 1, so the parameter row must be
        // loaded just in that case.
        p.Value = esFecha(valor) ? valor : ceros ? fechaVacia(s) : db::Value();
    } else {
        // Nothing is trimmed: a text of blanks counts as a value and is stored as it is.
        bool vacio = valor.isNull() || (valor.type() == db::Type::Text && valor.text().empty());
        p.Value = !vacio ? valor : ceros ? db::Value(std::string()) : db::Value();
    }
}

std::uint8_t BooleanoAByte(bool valor) {
    return valor ? 1 : 0;
}

}  // namespace data
