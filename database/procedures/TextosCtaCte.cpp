/*
 * Builds voucher and account texts from their fields and takes voucher texts apart again. The
 * builders pad numbers through one helper; the readers split at the first two dashes, so a dash
 * inside the type or concept would shift both parts.
 */
#include "database/procedures/TextosCtaCte.h"

#include <cstdint>

namespace ctacte {

namespace {

std::string_view sinBlancosFinales(std::string_view t) {
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// n as printf's "%0*d" writes it, without the formatting machinery: these texts are built for every
// row of large listings.
void agregarConCeros(std::string& t, std::int32_t n, int ancho) {
    char b[16];
    int i = sizeof b;
    const bool negativo = n < 0;
    // Negating as unsigned keeps the lowest value defined: -2147483648 gives 2147483648, which
    // int32_t cannot hold.
    std::uint32_t u = negativo ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    do {
        b[--i] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (negativo) t += '-';
    // The sign counts towards the width and precedes the zeros: -5 at width 4 gives "-005". A
    // longer number is written whole.
    for (int cifras = static_cast<int>(sizeof b) - i + (negativo ? 1 : 0); cifras < ancho; ++cifras) t += '0';
    t.append(b + i, sizeof b - static_cast<std::size_t>(i));
}

// Returns npos with fewer than two dashes; `primero` is set either way, npos when there is none.
std::size_t despuesDelSegundoGuion(std::string_view t, std::size_t& primero) {
    primero = t.find('-');
    if (primero == std::string_view::npos) return std::string_view::npos;
    const std::size_t segundo = t.find('-', primero + 1);
    return segundo == std::string_view::npos ? segundo : segundo + 1;
}

}  // namespace

std::string TextoComprobanteCtaCte(std::string_view tipo, std::string_view concepto, std::string_view letra,
                                   std::int32_t puntoVenta, std::int32_t numero, std::int32_t cuota) {
    std::string t;
    t.reserve(40);
    for (std::string_view parte : {tipo, concepto, letra}) {
        t += sinBlancosFinales(parte);
        t += '-';
    }
    agregarConCeros(t, puntoVenta, 4);
    t += '-';
    agregarConCeros(t, numero, 8);
    t += '/';
    agregarConCeros(t, cuota, 2);
    // The cut falls on the instalment first: a two-character type, five-character concept and
    // one-character letter fill exactly 27.
    if (t.size() > 27) t.resize(27);
    return t;
}

std::string_view CodigoComprobanteDe(std::string_view comprobante) {
    std::size_t primero = 0;
    const std::size_t resto = despuesDelSegundoGuion(comprobante, primero);
    if (primero == std::string_view::npos) return {};
    // `resto - 1` is the second dash: in "FC-FAC-A", 7 - 1 = 6, leaving "FAC". With one dash the
    // code runs to the end.
    const std::size_t fin = resto == std::string_view::npos ? comprobante.size() : resto - 1;
    return comprobante.substr(primero + 1, fin - primero - 1);
}

std::string_view LetraSucNroDe(std::string_view comprobante) {
    std::size_t primero = 0;
    const std::size_t resto = despuesDelSegundoGuion(comprobante, primero);
    return resto == std::string_view::npos ? std::string_view() : comprobante.substr(resto);
}

std::string TextoCuentaCorriente(std::int32_t uen, std::int32_t codigo, std::string_view nombre) {
    std::string t;
    t.reserve(10 + nombre.size());
    agregarConCeros(t, uen, 2);
    t += '-';
    agregarConCeros(t, codigo, 6);
    t += '-';
    t += sinBlancosFinales(nombre);
    return t;
}

}  // namespace ctacte
