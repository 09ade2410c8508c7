/*
 * Turns a current-account voucher key into SQL conditions with their values in placeholder order.
 * The key is built from a document key or filled in field by field; CondicionComprobante checks it
 * and writes the voucher's condition, and CondicionCuota adds the instalment to that. An unusable
 * key gives no condition, so callers must test the result before they read.
 */
#include "treasury/library/ClaveComprobanteCtaCte.h"

#include <cctype>

namespace treasury {

// An invalid date becomes the empty text, which makes vacia() true and so stops the queries. The
// instalment stays unset.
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

// Works on a copy, so one voucher key can serve for several instalments.
ClaveComprobanteCtaCte ClaveComprobanteCtaCte::conCuota(std::int16_t cuota) const {
    ClaveComprobanteCtaCte k = *this;
    k.Cuota = cuota;
    return k;
}

std::optional<db::DateTime> ClaveComprobanteCtaCte::fecha() const {
    if (Fecha.size() != 10 || Fecha[2] != '/' || Fecha[5] != '/') return std::nullopt;
    // The digits are checked one by one because stoi would accept a sign or a leading blank, as in
    // "+5/03/2024".
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(Fecha[i]))) return std::nullopt;
    // Year, month and day are taken from the end backwards: "05/03/2024" becomes date(2024, 3, 5).
    auto d = db::DateTime::date(std::stoi(Fecha.substr(6, 4)), std::stoi(Fecha.substr(3, 2)),
                                std::stoi(Fecha.substr(0, 2)));
    if (!d.valid()) return std::nullopt;
    return d;
}

std::optional<Condicion> CondicionComprobante(const ClaveComprobanteCtaCte& k, const std::string& prefijo,
                                              bool cuentaCero) {
    if (k.vacia()) return std::nullopt;
    auto f = k.fecha();
    if (!f) return std::nullopt;
    // Written straight into one text and one list: every current-account read of a save builds it.
    Condicion c;
    c.sql.reserve(12 * (prefijo.size() + 24));
    c.valores.reserve(11);  // room for the instalment a caller may add
    // Adds the comparison and its value together, so placeholders and values cannot drift apart.
    auto igual = [&](const char* columna, db::Value v) {
        if (!c.sql.empty()) c.sql += " AND ";
        c.sql += prefijo;
        c.sql += columna;
        c.sql += " = ?";
        c.valores.push_back(std::move(v));
    };
    // For entity type 1 the flag has no effect. With type 2 and account 500 it compares CODIGOMAE
    // with 0.
    bool cero = cuentaCero && k.TipoEntidad != 1;
    igual("CODIGOUEN", cero ? std::int16_t{0} : k.UenCuenta);
    igual("CODIGOMAE", cero ? std::int32_t{0} : k.CodigoCuenta);
    igual("TIPOCONCTACTE", k.TipoConcepto);
    igual("CONCEPTOCTACTE", k.Concepto);
    igual("LETRACBANTE", k.Letra);
    igual("PUNTOVENTACBANTE", k.PuntoVenta);
    igual("NUMEROCBANTE", k.Numero);
    // The date condition brings its own text and values, so both are appended here, before the
    // entity type.
    Condicion dia = fechaIgual(prefijo + "FECHACBANTE", *f);
    c.sql += " AND ";
    c.sql += dia.sql;
    for (db::Value& v : dia.valores) c.valores.push_back(std::move(v));
    igual("TIPOENTIDAD", k.TipoEntidad);
    return c;
}

std::optional<Condicion> CondicionCuota(const ClaveComprobanteCtaCte& k, const std::string& prefijo,
                                        bool cuentaCero) {
    auto c = k.Cuota ? CondicionComprobante(k, prefijo, cuentaCero) : std::nullopt;
    if (!c) return std::nullopt;
    c->sql += " AND " + prefijo + "CUOTA = ?";
    // Goes last, like its placeholder.
    c->valores.emplace_back(*k.Cuota);
    return c;
}

}  // namespace treasury
