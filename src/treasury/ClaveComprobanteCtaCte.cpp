/*
 * Turns the key of a document into an SQL condition with bound values, optionally narrowed to one
 * instalment. The date travels as dd/mm/yyyy text and is parsed back when the condition is built;
 * a key that is empty or has no valid date yields no condition, so callers must test the result
 * before using it.
 */
#include "treasury/ClaveComprobanteCtaCte.h"

#include <cctype>

namespace tesoreria {

ClaveComprobanteCtaCte::ClaveComprobanteCtaCte(const business::ClaveDocumento& k, std::int16_t tipoEntidad,
                                               std::int32_t codigoCtaCte)
    : TipoEntidad(tipoEntidad),
      UenCuenta(k.UenCuenta),
      CodigoCuenta(k.CodigoCuenta),
      CodigoCtaCte(codigoCtaCte),
      TipoConcepto(k.Tipo),
      Concepto(k.Codigo),
      Letra(k.Letra),
      PuntoVenta(k.Sucursal),
      Numero(k.Numero),
      Fecha(k.Fecha.valid() ? k.Fecha.ddmmyyyy() : std::string()) {}

ClaveComprobanteCtaCte ClaveComprobanteCtaCte::conCuota(std::int16_t cuota) const {
    ClaveComprobanteCtaCte k = *this;
    k.Cuota = cuota;
    return k;
}

std::optional<db::DateTime> ClaveComprobanteCtaCte::fecha() const {
    // The shape is checked first because std::stoi would accept signs and leading blanks, and
    // throws when it finds no number. "05/03/2024" is then cut into 2024, 3 and 5.
    if (Fecha.size() != 10 || Fecha[2] != '/' || Fecha[5] != '/') return std::nullopt;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(Fecha[i]))) return std::nullopt;
    auto d = db::DateTime::date(std::stoi(Fecha.substr(6, 4)), std::stoi(Fecha.substr(3, 2)),
                                std::stoi(Fecha.substr(0, 2)));
    if (!d.valid()) return std::nullopt;
    return d;
}

std::optional<CondicionClave> Condicion(const ClaveComprobanteCtaCte& k, const std::string& prefijo,
                                        bool cuentaCero) {
    if (k.vacia()) return std::nullopt;
    auto f = k.fecha();
    if (!f) return std::nullopt;
    CondicionClave c;
    bool primera = true;
    // Adds a column and its value together, so the marks and the values stay in the same order.
    auto y = [&](const char* columna, db::Value v) {
        c.sql += (primera ? "" : " AND ") + prefijo + columna + " = ?";
        primera = false;
        c.valores.push_back(std::move(v));
    };
    // The zero account applies only to entity types other than 1; type 1 keeps its real UEN and
    // account even when cuentaCero is set.
    bool cero = cuentaCero && k.TipoEntidad != 1;
    y("CODIGOUEN", cero ? std::int16_t{0} : k.UenCuenta);
    y("CODIGOMAE", cero ? std::int32_t{0} : k.CodigoCuenta);
    y("TIPOCONCTACTE", k.TipoConcepto);
    y("CONCEPTOCTACTE", k.Concepto);
    y("LETRACBANTE", k.Letra);
    y("PUNTOVENTACBANTE", k.PuntoVenta);
    y("NUMEROCBANTE", k.Numero);
    y("FECHACBANTE", *f);
    y("TIPOENTIDAD", k.TipoEntidad);
    return c;
}

std::optional<CondicionClave> CondicionCuota(const ClaveComprobanteCtaCte& k, const std::string& prefijo,
                                             bool cuentaCero) {
    // A key without an instalment gives no condition, rather than one that would match all
    // instalments of the document.
    auto c = k.Cuota ? Condicion(k, prefijo, cuentaCero) : std::nullopt;
    if (!c) return std::nullopt;
    c->sql += " AND " + prefijo + "CUOTA = ?";
    c->valores.emplace_back(*k.Cuota);
    return c;
}

}  // namespace tesoreria
