#include "treasury/library/Chequeras.h"

#include "treasury/library/LecturaCtaCte.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace treasury {

namespace {

using ctacte::numeroTexto;

// A read on the write connection: inside a save a failure reaches the save; outside it, or without
// the connection, the routine's default.
template <class T, class F>
T enGrabacion(data::Session& s, T defecto, F&& lectura) {
    if (!s.Graba_conexion) return defecto;
    return ctacte::leer(*s.Graba_conexion, std::move(defecto), std::forward<F>(lectura));
}

// A format code held by a SMALLINT column (a voucher book's branch, a bank account's default).
bool esCodigoFormato(std::int32_t formato) {
    return formato > 0 && formato <= std::numeric_limits<std::int16_t>::max();
}

// The format of the bank account for the branch (see Chequeras.h); 0 when none. Raises what the read
// raises.
std::int32_t formatoCuenta(db::Connection& c, std::int32_t banco, const std::string& cuenta,
                           std::int16_t sucursal) {
    std::int32_t formato = 0;
    if (sucursal > 0) {
        db::Value v = c.scalar(
            "SELECT TCC_CODIGO FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'FC' AND "
            "COALESCE(TCC_NUMERADOR, 0) = ? AND COALESCE(TCC_TOPENUMERADOR, 0) = ? AND "
            "COALESCE(TCC_FORPREIMPRESO, '') = ? ORDER BY TCC_CODIGO LIMIT 1",
            {db::Value(std::int32_t{sucursal}), db::Value(banco), db::Value(cuenta)});
        if (!v.isNull()) formato = numeroTexto(v.toText()).value_or(0);
    }
    if (formato == 0) {
        db::Value v = c.scalar(
            "SELECT BCT_CAUT_FORMATO FROM IEBANCOSCUENTA WHERE BCT_CODIGOBANCO = ? AND BCT_CODIGOCTACTE = ?",
            {db::Value(banco), db::Value(cuenta)});
        formato = v.isNull() ? 0 : v.toInt32();
    }
    return formato;
}

// One column of the format's book; nullopt without a book or a value.
std::optional<db::Value> libroFormato(db::Connection& c, std::int32_t formato, const char* columna) {
    if (!esCodigoFormato(formato)) return std::nullopt;
    db::Value v = c.scalar(
        std::string("SELECT ") + columna +
            " FROM IETCOMPROBSUC WHERE TCO_TIPO = 'FC' AND TCO_SUCURSAL = ? ORDER BY TCO_LETRA LIMIT 1",
        {db::Value(static_cast<std::int16_t>(formato))});
    if (v.isNull()) return std::nullopt;
    return v;
}

// The chequebooks of one kind: paper (class 2) or e-cheque (class 10).
const char* condicionClase(std::uint8_t claseValor) {
    return claseValor == kClaseValorCheque ? "COALESCE(BCQ_CAUT_FORMATO, 0) <> 32767"
                                           : "COALESCE(BCQ_CAUT_FORMATO, 0) = 32767";
}

bool tieneChequeras(std::uint8_t claseValor) {
    return claseValor == kClaseValorCheque || claseValor == kClaseValorChequeElectronico;
}

// A number typed or stored as text; nullopt when it is not numeric.
std::optional<double> numeroCheque(const std::string& t) {
    return db::parseDouble(t);
}

}  // namespace

std::int32_t ObtenerCodigoChequera(data::Session& s, std::int16_t banco, const std::string& cuenta,
                                   std::int16_t sucursal) {
    return enGrabacion(s, std::int32_t{0},
                       [&](db::Connection& c) { return formatoCuenta(c, banco, cuenta, sucursal); });
}

std::string ObtenerDescripcionChequera(data::Session& s, std::int32_t banco, const std::string& cuenta,
                                       std::int16_t sucursal) {
    return enGrabacion(s, std::string(), [&](db::Connection& c) {
        auto v = libroFormato(c, formatoCuenta(c, banco, cuenta, sucursal), "TCO_DESCRIPCION");
        return v ? v->toText() : std::string();
    });
}

std::string ObtenerImprimeChequera(data::Session& s, std::int32_t banco, const std::string& cuenta,
                                   std::int16_t sucursal) {
    return enGrabacion(s, std::string("N"), [&](db::Connection& c) {
        std::int32_t formato = formatoCuenta(c, banco, cuenta, sucursal);
        if (formato <= 0) return std::string("N");
        db::Value v = c.scalar(
            "SELECT COALESCE(TCC_IMPRIME, 'N') FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'FC' AND "
            "TCC_CODIGO = ?",
            {db::Value(std::to_string(formato))});
        return v.isNull() ? std::string("N") : v.toText();
    });
}

std::uint8_t ObtenerClaseChequeChequera(data::Session& s, std::int16_t banco, const std::string& cuenta,
                                        std::int16_t sucursal) {
    return ctacte::leer(s, std::uint8_t{0}, [&](db::Connection& c) {
        auto v = libroFormato(c, formatoCuenta(c, banco, cuenta, sucursal), "TCO_LETRA");
        std::optional<std::int32_t> clase = v ? numeroTexto(v->toText()) : std::nullopt;
        return clase && *clase >= 0 && *clase <= 255 ? static_cast<std::uint8_t>(*clase) : std::uint8_t{0};
    });
}

void ObtenerNumeracionChequera(data::Session& s, std::int32_t formato, std::string& ultimoImpreso,
                               std::string& proximo, std::string& ultimo) {
    ultimoImpreso = proximo = ultimo = "0";
    if (!esCodigoFormato(formato)) return;
    struct Numeracion {
        std::string impreso, proximo, ultimo;
    };
    auto leida =
        enGrabacion(s, std::optional<Numeracion>(), [&](db::Connection& c) -> std::optional<Numeracion> {
            db::RecordSet rs = c.query(
                "SELECT TCO_NUMEROIMPRESO, TCO_NUMEROINICIO, TCO_NUMEROFINAL FROM IETCOMPROBSUC WHERE "
                "TCO_TIPO = 'FC' "
                "AND TCO_SUCURSAL = ? ORDER BY TCO_LETRA LIMIT 1",
                {db::Value(static_cast<std::int16_t>(formato))});
            // A book with a number not set has no numbering to give: all three stay "0".
            if (rs.eof() || rs[0].isNull() || rs[1].isNull() || rs[2].isNull()) return std::nullopt;
            return Numeracion{rs[0].toText(), rs[1].toText(), rs[2].toText()};
        });
    if (!leida) return;
    ultimoImpreso = leida->impreso;
    proximo = leida->proximo;
    ultimo = leida->ultimo;
}

void ObtenerCuentaBancariaChequera(data::Session& s, std::int32_t formato, std::int32_t& banco,
                                   std::string& cuenta) {
    banco = 0;
    cuenta.clear();
    // Code 0 is no format: it names no bank account.
    if (!esCodigoFormato(formato)) return;
    using Cuenta = std::pair<std::int32_t, std::string>;
    Cuenta leida = enGrabacion(s, Cuenta{0, ""}, [&](db::Connection& c) {
        db::RecordSet rs = c.query(
            "SELECT BCT_CODIGOBANCO, BCT_CODIGOCTACTE FROM IEBANCOSCUENTA WHERE BCT_CAUT_FORMATO = ? "
            "ORDER BY BCT_CODIGOBANCO, BCT_CODIGOCTACTE LIMIT 1",
            {db::Value(static_cast<std::int16_t>(formato))});
        if (!rs.eof()) return Cuenta{rs[0].toInt32Or(0), rs[1].toText()};
        rs = c.query(
            "SELECT TCC_TOPENUMERADOR, TCC_FORPREIMPRESO FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'FC' AND "
            "TCC_CODIGO = ?",
            {db::Value(std::to_string(formato))});
        if (rs.eof()) return Cuenta{0, ""};
        return Cuenta{rs[0].toInt32Or(0), rs[1].toText()};
    });
    banco = leida.first;
    cuenta = leida.second;
}

std::string ObtenerCuentaChequeraCheque(data::Session& s, std::uint8_t claseValor, std::int16_t banco,
                                        const std::string& numero, std::uint8_t& claseCheque) {
    claseCheque = 0;
    std::optional<double> n = numeroCheque(numero);
    if (!tieneChequeras(claseValor) || !n) return {};
    using Chequera = std::pair<std::string, std::uint8_t>;
    Chequera hallada = ctacte::leer(s, Chequera{"", 0}, [&](db::Connection& c) {
        // The ranges are compared as numbers here, so that a chequebook whose range is not numeric
        // leaves out only itself.
        const std::string sql =
            std::string(
                "SELECT BCQ_DESDECHEQUE, BCQ_HASTACHEQUE, BCQ_CODIGOCTACTE, BCQ_CLASECHEQUE FROM "
                "IEBANCOSCHEQUERAS WHERE BCQ_CODIGOBANCO = ? AND ") +
            condicionClase(claseValor) + " ORDER BY BCQ_DESDECHEQUE, BCQ_HASTACHEQUE";
        for (db::RecordSet rs = c.query(sql, {db::Value(banco)}); !rs.eof(); rs.moveNext()) {
            std::optional<double> desde = numeroCheque(rs[0].toText()), hasta = numeroCheque(rs[1].toText());
            if (!desde || !hasta || *desde > *n || *hasta < *n) continue;
            return Chequera{rs[2].toText(), rs[3].isNull() ? std::uint8_t{0} : rs[3].toByte()};
        }
        return Chequera{"", 0};
    });
    claseCheque = hallada.second;
    return hallada.first;
}

bool ExisteChequeraCuentaBancaria(data::Session& s, std::uint8_t claseValor, std::int16_t banco,
                                  const std::string& cuenta, const std::string&) {
    if (!tieneChequeras(claseValor)) return false;
    Lectura l{
        "IEBANCOSCHEQUERAS", {{"BCQ_CODIGOBANCO", banco}, {"BCQ_CODIGOCTACTE", cuenta}}, "BCQ_CODIGOBANCO"};
    return existePorClave(s, l.donde({condicionClase(claseValor), {}}));
}

std::int32_t CalcularCantidadCheques(const std::string& desde, const std::string& hasta) {
    double cantidad = numeroCheque(hasta).value_or(0) - numeroCheque(desde).value_or(0) + 1;
    if (!std::isfinite(cantidad) || cantidad < std::numeric_limits<std::int32_t>::min() - 0.5 ||
        cantidad >= std::numeric_limits<std::int32_t>::max() + 0.5)
        return 0;
    return static_cast<std::int32_t>(std::nearbyint(cantidad));
}

}  // namespace treasury
