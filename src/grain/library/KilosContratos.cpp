/*
 * Sums a contract's kilos in SQL and returns whole 32-bit figures. The side and the type decide
 * the source: a sale reads the outgoing tickets, a purchase the incoming ones, and types 4 and 5
 * are first replaced by the contract they apply to. The sold and settled figures work the other
 * way round, going from a type 2 or 3 contract to the contracts applied to it. The queries run
 * through one helper on GLO_ConexionADO, which reads the first column of the first row, so a new
 * query must keep its sum there.
 */
#include "grain/library/KilosContratos.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace grain {

namespace {

using db::Value;

// The comparison is exact, so a lower-case "v" or a "V" with a blank after it is taken as a
// purchase.
bool esVenta(const std::string& compraVenta) {
    return compraVenta == "V";
}

bool esAplicacion(std::int16_t tipo) {
    return tipo == 4 || tipo == 5;
}

// A sum of kilos as a whole number of 32 bits (halves to even; beyond the range is an error).
std::int32_t kilos(const Value& v) {
    // SUM over no rows still returns one row, holding NULL; this is where it becomes 0.
    if (v.isNull()) return 0;
    // Under the default rounding mode 1000.5 gives 1000 and 1001.5 gives 1002.
    const double k = std::nearbyint(v.toDouble());
    // The range is tested before the cast because converting a double that does not fit in the
    // integer is undefined in C++.
    if (k > std::numeric_limits<std::int32_t>::max() || k < std::numeric_limits<std::int32_t>::min())
        throw std::range_error("kilos");
    return static_cast<std::int32_t>(k);
}

// The values in `parametros` fill the question marks by position, so each caller lists them in the
// order of its text.
std::int32_t sumar(data::Session& s, const std::string& sql, db::Params parametros) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, parametros);
    return rs.eof() ? 0 : kilos(rs[0]);
}

// The column each sum is named: the kilos delivered, or received at destination.
const char* columnaKilos(bool recibidos) {
    // The name serves as an alias alone: the sum is read by position, so changing it does not
    // alter a result.
    return recibidos ? "CTO_KILOSRECIBIDOS" : "CTO_KILOSENTREGADOS";
}

// The outgoing tickets' net kilos of the contract, at the scale (delivered) or at discharge
// (received). The texts are made once: a season's contracts ask for them thousands of times.
std::string sumaSalidas(const std::string& m, bool recibidos) {
    // `m` is the ending of each column: "SALIDA" makes SAL_KILOSNETOSALIDA less the four
    // SAL_MERMA...SALIDA columns, and "DESCARGA" the same five at discharge.
    return "SELECT SUM(SAL_KILOSNETO" + m + " - SAL_MERMAZARANDEO" + m + " - SAL_MERMAHUMEDAD" + m +
           " - SAL_MERMAVOLATIL" + m + " - SAL_MERMAMANIPULEO" + m + ") AS " + columnaKilos(recibidos) +
           " FROM ROMANEOSSALIDA WHERE SAL_UENCONTRATO = ? AND SAL_NUMEROCONTRATO = ?";
}
std::int32_t kilosSalidas(data::Session& s, bool descarga, std::int16_t uen, std::int32_t numero) {
    static const std::string salida = sumaSalidas("SALIDA", false),
                             enDescarga = sumaSalidas("DESCARGA", true);
    return sumar(s, descarga ? enDescarga : salida, {Value(uen), Value(numero)});
}

// The incoming tickets' kilos: at origin for an application contract, what remains for any other.
std::string sumaEntradas(const char* columna, bool recibidos) {
    return std::string("SELECT SUM(") + columna + ") AS " + columnaKilos(recibidos) +
           " FROM ROMANEOSENTRADA WHERE ROE_UENCONTRATO = ? AND ROE_CONTRATO = ?";
}
std::int32_t kilosEntradas(data::Session& s, std::int16_t tipo, bool recibidos, std::int16_t uen,
                           std::int32_t numero) {
    // The two texts of each pair differ in the alias and not in the column summed, so a purchase's
    // received kilos equal its delivered ones.
    static const std::string origen[] = {sumaEntradas("ROE_KILOSNETOORIGEN", false),
                                         sumaEntradas("ROE_KILOSNETOORIGEN", true)},
                             remanente[] = {sumaEntradas("ROE_KILOSNETOREMANENTE", false),
                                            sumaEntradas("ROE_KILOSNETOREMANENTE", true)};
    return sumar(s, (esAplicacion(tipo) ? origen : remanente)[recibidos ? 1 : 0],
                 {Value(uen), Value(numero)});
}

// The contract whose tickets count: the applied-to one for an application contract.
struct Mirado {
    std::int16_t uen;
    std::int32_t numero;
};
// For example, a type 4 contract 1/500 applied to 1/320 gives 1/320, while a type 2 contract 1/320
// gives itself.
Mirado contratoMirado(std::int16_t tipo, std::int16_t uen, std::int32_t numero, std::int16_t uenAplicacion,
                      std::int32_t numeroAplicacion) {
    return esAplicacion(tipo) ? Mirado{uenAplicacion, numeroAplicacion} : Mirado{uen, numero};
}

// The application type of a type 2 or 3 contract (the contract type is stored as its digits).
const char* tipoAplicacion(std::int16_t tipo) {
    // The null for other types doubles as the callers' test of whether the contract has
    // application contracts.
    return tipo == 2 ? "4" : tipo == 3 ? "5" : nullptr;
}

}  // namespace

std::int32_t ObtenerKilosEntregadosContrato(data::Session& s, const std::string& compraVenta,
                                            std::int16_t uen, std::int32_t numero, std::int16_t tipoContrato,
                                            std::int16_t uenAplicacion, std::int32_t numeroAplicacion) {
    const Mirado c = contratoMirado(tipoContrato, uen, numero, uenAplicacion, numeroAplicacion);
    // The type passed on is still the asked contract's, not that of the contract looked at: it
    // makes kilosEntradas sum the origin kilos for types 4 and 5.
    return esVenta(compraVenta) ? kilosSalidas(s, false, c.uen, c.numero)
                                : kilosEntradas(s, tipoContrato, false, c.uen, c.numero);
}

std::int32_t ObtenerKilosRecibidosContrato(data::Session& s, const std::string& compraVenta, std::int16_t uen,
                                           std::int32_t numero, std::int16_t tipoContrato,
                                           std::int16_t uenAplicacion, std::int32_t numeroAplicacion) {
    const Mirado c = contratoMirado(tipoContrato, uen, numero, uenAplicacion, numeroAplicacion);
    return esVenta(compraVenta) ? kilosSalidas(s, true, c.uen, c.numero)
                                : kilosEntradas(s, tipoContrato, true, c.uen, c.numero);
}

// The two unnamed parameters are not used: the contract's own UEN and number are matched against
// the application columns of the other contracts. A type 2 contract thus sums the type 4 contracts
// of its side that point to it.
std::int32_t ObtenerKilosVendidosContrato(data::Session& s, const std::string& compraVenta, std::int16_t uen,
                                          std::int32_t numero, std::int16_t tipoContrato, std::int16_t,
                                          std::int32_t, std::int32_t kilosContrato) {
    const char* aplicacion = tipoAplicacion(tipoContrato);
    if (!aplicacion) return kilosContrato;
    return sumar(s,
                 "SELECT SUM(COALESCE(CTO_KILOSCONTRATO, 0)) AS CTO_KILOSVENDIDOS FROM CONTRATOS WHERE "
                 "CTO_TIPOCONTRATO = ? AND CTO_COMPRAVENTA = ? AND CTO_CONTRATOAPLICACIONUEN = ? AND "
                 "CTO_CONTRATOAPLICACIONNUMERO = ?",
                 {Value(aplicacion), Value(compraVenta), Value(uen), Value(numero)});
}

std::int32_t ObtenerKilosContabilizadosContrato(data::Session& s, const std::string& compraVenta,
                                                std::int16_t uen, std::int32_t numero,
                                                std::int16_t tipoContrato, std::int16_t, std::int32_t) {
    const char* aplicacion = tipoAplicacion(tipoContrato);
    const std::string donde = aplicacion
                                  ? " WHERE TIPOCONTRATO = ? AND COMPRAVENTA = ? AND UENCONTRATOAPLICACION "
                                    "= ? AND NUMEROCONTRATOAPLICACION = ?"
                                  : " WHERE COMPRAVENTA = ? AND UENCONTRATO = ? AND NUMEROCONTRATO = ?";
    // This choice must follow the one in `donde`: four values for the application columns, three
    // for the contract's own, in the order of the question marks.
    const db::Params p = aplicacion
                             ? db::Params{Value(aplicacion), Value(compraVenta), Value(uen), Value(numero)}
                             : db::Params{Value(compraVenta), Value(uen), Value(numero)};
    // The partial and final sums are read apart, so each is rounded and range-checked by itself
    // before they are added.
    const std::int32_t parcial =
        sumar(s, "SELECT SUM(COALESCE(KILOSPARCIAL, 0)) FROM VIST_CONTABCONTRATOS" + donde, p);
    const std::int32_t final_ =
        sumar(s, "SELECT SUM(COALESCE(KILOSFINAL, 0)) FROM VIST_CONTABCONTRATOS" + donde, p);
    return parcial + final_;
}

}  // namespace grain
