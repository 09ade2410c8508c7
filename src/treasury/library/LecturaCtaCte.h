#pragma once
// What the current-account and exchange-difference readers share: the read connection, amounts
// read with null as 0, and the two ways a failed read ends (see CuotasCtaCte.h).
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "treasury/library/Lectura.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace treasury::ctacte {

// Treasury parameters the readers use: the local currency (raises when it cannot be read), the
// empty date (01/01/1900 when it cannot), and PAR_CIECAJDIFCOTVTA, 1 when the cash desk's
// exchange-difference test is on (null, or an empty parameter table, as 0; raises when the row is
// not loaded).
std::int16_t monedaPesos(data::Session& s);
db::DateTime fechaVacia(data::Session& s);
std::int32_t cierreCajaDifCotizacion(data::Session& s);

// A nullable amount column: null counts as 0.
inline db::Currency importe(const db::Value& v) {
    return v.isNull() ? db::Currency{} : v.toCurrency();
}
// The first column of a one-row aggregate, null as 0.
db::Currency importe(db::Connection& c, const std::string& sql, const db::Params& p);

// An amount summed in SQL as units of 1/10000 (SUM(CAST(ROUND(x * 10000) AS BIGINT))); null as 0.
db::Currency unidades(const db::Value& suma);

// The product of two amounts kept to four decimals, half to even.
db::Currency producto(db::Currency a, db::Currency b);

// Characters `desde` (from 1) to `desde + largo - 1` of a text, as far as it reaches ("" beyond it).
std::string_view medio(std::string_view texto, std::size_t desde, std::size_t largo);
// A number held in a text (a point of sale or number inside a movement key, a UEN or account inside
// an entity code, a printed document number): blanks around allowed; nullopt when it is not one.
std::optional<std::int32_t> numeroTexto(std::string_view texto);
// The same, raising a conversion error when it is not a number.
std::int32_t numeroTextoExigido(std::string_view texto);

// Runs a read on a connection. A failure answers `defecto`; inside a transaction (a save) it reaches
// the caller, whose save then rolls back.
template <class T, class F>
T leer(db::Connection& conexion, T defecto, F&& lectura) {
    try {
        return std::forward<F>(lectura)(conexion);
    } catch (const std::exception&) {
        if (conexion.inTransaction()) throw;
        return defecto;
    }
}
// The same on the session's read connection; `defecto` when it is not open.
template <class T, class F>
T leer(data::Session& s, T defecto, F&& lectura) {
    if (!s.conexion) return defecto;
    return leer(conexionLectura(s), std::move(defecto), std::forward<F>(lectura));
}

// Runs a test the caller refuses an operation on: a failure shows the library's error box and
// answers `rechazo`.
bool verificar(data::Session& s, bool rechazo, const std::function<bool()>& prueba);

}  // namespace treasury::ctacte
