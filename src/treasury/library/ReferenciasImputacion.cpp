/*
 * Builds the key, description and tag texts of imputation lines by plain concatenation, with no
 * state and no database. A tag comes out empty when its voucher is not identified, and ConEtiqueta
 * then leaves the text without a stray dash.
 */
#include "treasury/library/ReferenciasImputacion.h"

#include <cstdio>

namespace treasury {

namespace {

std::string ceros(long long n, int ancho) {
    char b[32];
    // The width is a minimum: 2 at width 5 gives "00002", while a longer number is kept whole and
    // lengthens the key.
    std::snprintf(b, sizeof b, "%0*lld", ancho, n);
    return b;
}

}  // namespace

std::string ClaveVale(const std::string& letra, long long uen, long long numero) {
    // "E", 2 and 1534 give "E000020000001534".
    return letra.substr(0, 1) + ceros(uen, 5) + ceros(numero, 10);
}

std::string DescripcionComprobante(const std::string& tipo, const std::string& codigo,
                                   const std::string& letra, long long puntoVenta, long long numero,
                                   const std::string& fecha) {
    return tipo + "-" + codigo + "-" + letra.substr(0, 1) + "-" + std::to_string(puntoVenta) + "-" +
           std::to_string(numero) + "-" + fecha;
}

std::string EtiquetaPedido(long long uen, long long numero) {
    if (uen < 1 || numero < 1) return "";
    return "(P-" + std::to_string(uen) + "-" + std::to_string(numero) + ")";
}

std::string EtiquetaVale(const std::string& letra, long long uen, long long numero) {
    if (letra.empty() || uen <= 0 || numero <= 0) return "";
    return "(V-" + letra + "-" + std::to_string(uen) + "-" + std::to_string(numero) + ")";
}

std::string ConEtiqueta(const std::string& etiqueta, const std::string& texto) {
    return etiqueta.empty() ? texto : etiqueta + "-" + texto;
}

}  // namespace treasury
