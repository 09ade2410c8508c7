#include "database/procedures/TextosCtaCte.h"

#include <cstdio>

namespace ctacte {

namespace {

std::string_view sinBlancosFinales(std::string_view t) {
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

std::size_t despuesDelSegundoGuion(std::string_view t, std::size_t& primero) {
    primero = t.find('-');
    if (primero == std::string_view::npos) return std::string_view::npos;
    const std::size_t segundo = t.find('-', primero + 1);
    return segundo == std::string_view::npos ? segundo : segundo + 1;
}

}  // namespace

std::string TextoComprobanteCtaCte(std::string_view tipo, std::string_view concepto, std::string_view letra,
                                   std::int32_t puntoVenta, std::int32_t numero, std::int32_t cuota) {
    char numeros[48];
    std::snprintf(numeros, sizeof numeros, "%04d-%08d/%02d", static_cast<int>(puntoVenta),
                  static_cast<int>(numero), static_cast<int>(cuota));
    std::string t = std::string(sinBlancosFinales(tipo)) + "-" + std::string(sinBlancosFinales(concepto)) +
                    "-" + std::string(sinBlancosFinales(letra)) + "-" + numeros;
    if (t.size() > 27) t.resize(27);
    return t;
}

std::string CodigoComprobanteDe(std::string_view comprobante) {
    std::size_t primero = 0;
    const std::size_t resto = despuesDelSegundoGuion(comprobante, primero);
    if (primero == std::string_view::npos) return {};
    const std::size_t fin = resto == std::string_view::npos ? comprobante.size() : resto - 1;
    return std::string(comprobante.substr(primero + 1, fin - primero - 1));
}

std::string LetraSucNroDe(std::string_view comprobante) {
    std::size_t primero = 0;
    const std::size_t resto = despuesDelSegundoGuion(comprobante, primero);
    return resto == std::string_view::npos ? std::string() : std::string(comprobante.substr(resto));
}

std::string TextoCuentaCorriente(std::int32_t uen, std::int32_t codigo, std::string_view nombre) {
    char clave[32];
    std::snprintf(clave, sizeof clave, "%02d-%06d-", static_cast<int>(uen), static_cast<int>(codigo));
    return clave + std::string(sinBlancosFinales(nombre));
}

}  // namespace ctacte
