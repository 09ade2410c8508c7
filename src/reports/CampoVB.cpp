/*
 * Turns typed values into two outputs: parameters for the report engine and quoted literals inside
 * an Exec text. Both paths convert through ConvertirCampo first, so a value that does not fit its
 * type code throws before any result is returned, while an unknown code gets a fallback that
 * differs by path. Values keep the order in which they were appended, and that becomes the
 * argument order of the text.
 */
#include "reports/CampoVB.h"

#include <algorithm>

namespace reports {

std::optional<db::Value> ConvertirCampo(const CLS_CampoVB& campo) {
    const std::string& t = campo.TipoDato;
    if (t == "1") return campo.valor;
    if (t == "2") return db::Value(campo.valor.toInt16());
    if (t == "3") return db::Value(campo.valor.toInt32());
    if (t == "4") return db::Value(campo.valor.toCurrency());
    if (t == "5") return db::Value::byte(campo.valor.toByte());
    return std::nullopt;
}

print::Value ValorImpresion(const db::Value& v) {
    switch (v.type()) {
        case db::Type::Null:
            return {};
        case db::Type::Text:
            return print::Value::text(v.text());
        case db::Type::Int16:
        case db::Type::Int32:
        case db::Type::Byte:
            return print::Value::integer(v.toInt32());
        case db::Type::Double:
            return print::Value::real(v.toDouble());
        case db::Type::Currency:
            return print::Value::currencyUnits(v.toCurrency().units);
        case db::Type::Bool:
            return print::Value::boolean(v.toBool());
        case db::Type::Date:
            return print::Value::date(v.toDate().iso());
    }
    return {};
}

print::Value ValorParametroReporte(const CLS_CampoVB& campo) {
    auto v = ConvertirCampo(campo);
    if (!v) return print::Value::text("0");
    return ValorImpresion(*v);
}

void AgregarParametroReporte(ColeccionCampos& coleccion, std::int32_t posicion, std::string tipoDato,
                             db::Value valor) {
    // The position serves only for this reset; it does not place the value. Calls with 1, 3, 2
    // store in call order, and a list begun at 2 extends the previous one.
    if (posicion == 1) VaciarColeccion(coleccion);
    CLS_CampoVB campo;
    campo.TipoDato = std::move(tipoDato);
    campo.valor = std::move(valor);
    coleccion.push_back(std::move(campo));
}

void VaciarColeccion(ColeccionCampos& coleccion, std::string_view clave) {
    if (clave.empty()) {
        coleccion.clear();
        return;
    }
    // Removes each item with exactly this name. Items added by AgregarParametroReporte have an
    // empty name, so no key reaches them.
    std::erase_if(coleccion, [&](const CLS_CampoVB& c) { return c.NombreCampo == clave; });
}

namespace {
// The text O'Higgins becomes 'O''Higgins'; an unknown type code becomes ''.
std::string literal(const CLS_CampoVB& campo) {
    auto v = ConvertirCampo(campo);
    std::string texto = v ? v->toText() : std::string();
    std::string out = "'";
    for (char ch : texto) {
        out += ch;
        if (ch == '\'') out += '\'';  // each value stays one string literal
    }
    return out + "'";
}
}  // namespace

std::string ArmarExecReporte(std::string_view nombreProcedimiento, const ColeccionCampos& coleccion) {
    if (nombreProcedimiento.empty()) return {};
    std::string texto = "Exec " + std::string(nombreProcedimiento);
    for (std::size_t i = 0; i < coleccion.size(); ++i) texto += (i == 0 ? " " : ", ") + literal(coleccion[i]);
    return texto;
}

}  // namespace reports
