/*
 * Reads parameters, amounts and numbers held in text for the current-account readers, and fixes
 * what each read answers when the value is missing or malformed. Parameter reads go through the
 * session's parameter table, amounts end as whole units of a Currency, and text is cut and then
 * converted. Some failures become a default or nullopt, others are raised to the caller.
 */
#include "treasury/library/LecturaCtaCte.h"

#include "data/Errores.h"
#include "treasury/library/Parametros.h"

#include <cmath>

namespace treasury::ctacte {

std::int16_t monedaPesos(data::Session& s) {
    return ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16();
}

db::DateTime fechaVacia(data::Session& s) {
    try {
        std::string t = ParametroIE(s, "PAR_GEN_FECHASINI").toText();
        // The length test admits only the eight-character form; a date that parses in any other
        // length falls through to the default below.
        if (auto d = db::DateTime::parse(t); d && t.size() == 8) return *d;
    } catch (const std::exception&) {
    }
    return db::DateTime::date(1900, 1, 1);  // the library's date default
}

std::int32_t cierreCajaDifCotizacion(data::Session& s) {
    // An empty parameter table reads as the test turned off; a row that is not loaded is a failure.
    if (s.GLO_ParametrosIE && s.GLO_ParametrosIE->eof()) return 0;
    return ParametroIE(s, "PAR_CIECAJDIFCOTVTA").toInt32Or(0);
}

db::Currency importe(db::Connection& c, const std::string& sql, const db::Params& p) {
    return importe(c.scalar(sql, p));
}

db::Currency unidades(const db::Value& suma) {
    if (suma.isNull()) return {};
    if (suma.type() == db::Type::Int32) return db::Currency::fromUnits(suma.toInt32());
    return db::Currency::fromUnits(std::llround(suma.toDouble()));
}

db::Currency producto(db::Currency a, db::Currency b) {
    // The 128-bit product cannot overflow before scaling. 1.5 x 0.0003 is 15000 x 3 = 45000,
    // quotient 4 and remainder 5000: an exact half, and 4 is even, so it stays 0.0004.
    __int128 p = static_cast<__int128>(a.units) * b.units;
    __int128 q = p / db::Currency::kScale, r = p % db::Currency::kScale;
    __int128 doble = (r < 0 ? -r : r) * 2;
    // Half to even: a remainder of exactly one half goes to the even neighbour.
    if (doble > db::Currency::kScale || (doble == db::Currency::kScale && (q % 2) != 0)) q += p < 0 ? -1 : 1;
    return db::Currency::fromUnits(static_cast<std::int64_t>(q));
}

std::string_view medio(std::string_view texto, std::size_t desde, std::size_t largo) {
    // Position 0 would wrap in the subtraction below.
    if (desde < 1 || desde > texto.size()) return {};
    return texto.substr(desde - 1, largo);
}

std::optional<std::int32_t> numeroTexto(std::string_view texto) {
    db::Value v{std::string(texto)};
    if (!v.isNumeric()) return std::nullopt;
    try {
        return v.toInt32();
    } catch (const db::ConversionError&) {
        // A numeric text too large for 32 bits also ends here.
        return std::nullopt;
    }
}

std::int32_t numeroTextoExigido(std::string_view texto) {
    if (auto n = numeroTexto(texto)) return *n;
    throw db::ConversionError("\"" + std::string(texto) + "\" no es un número");
}

bool verificar(data::Session& s, bool rechazo, const std::function<bool()>& prueba) {
    try {
        return prueba();
    } catch (const std::exception& e) {
        data::MostrarErrorRDO(s, e);
        return rechazo;
    }
}

}  // namespace treasury::ctacte
