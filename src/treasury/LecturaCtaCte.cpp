/*
 * Small helpers for current-account reads: two fixed answers, a fallback date, money read and
 * multiplied on the integer units of db::Currency, and a guard that turns an exception inside a
 * check into a message and an answer chosen by the caller.
 */
#include "treasury/LecturaCtaCte.h"

#include "data/Errores.h"

#include <cmath>

namespace tesoreria::ctacte {

std::int16_t monedaPesos(data::Session& s) {
    (void)s;
    return 1;
}

// Falls back to 1 January 1900 when the parameter does not parse.
db::DateTime fechaVacia(data::Session& s) {
    auto d = db::DateTime::parse(s.GLO_ParametrosIE.PAR_GEN_FECHASINI);
    return d ? *d : db::DateTime::date(1900, 1, 1);
}

std::int32_t cierreCajaDifCotizacion(data::Session& s) {
    (void)s;
    return 0;
}

db::Currency importe(db::Connection& c, const std::string& sql, const db::Params& p) {
    return importe(c.scalar(sql, p));
}

// A null sum counts as zero; an Int32 is taken exactly, other types go through double and are
// rounded to the nearest unit.
db::Currency unidades(const db::Value& suma) {
    if (suma.isNull()) return {};
    if (suma.type() == db::Type::Int32) return db::Currency::fromUnits(suma.toInt32());
    return db::Currency::fromUnits(std::llround(suma.toDouble()));
}

db::Currency producto(db::Currency a, db::Currency b) {
    // Both factors carry the scale, so the product carries it twice; 128 bits hold it until the
    // division.
    __int128 p = static_cast<__int128>(a.units) * b.units;
    __int128 q = p / db::Currency::kScale, r = p % db::Currency::kScale;
    __int128 doble = (r < 0 ? -r : r) * 2;
    // Half to even: a remainder of exactly one half goes to the even neighbour.
    if (doble > db::Currency::kScale || (doble == db::Currency::kScale && (q % 2) != 0)) q += p < 0 ? -1 : 1;
    return db::Currency::fromUnits(static_cast<std::int64_t>(q));
}

bool verificar(data::Session& s, bool rechazo, const std::function<bool()>& prueba) {
    try {
        return prueba();
    } catch (const std::exception& e) {
        s.host.msgBox("Numero: " + std::to_string(data::NumeroErrorRDO(e)) + "\r\n" + e.what(),
                      ui::msg::Critical, "Mensaje de Error");
        return rechazo;
    }
}

}  // namespace tesoreria::ctacte
