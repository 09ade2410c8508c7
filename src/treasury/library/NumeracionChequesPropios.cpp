#include "treasury/library/NumeracionChequesPropios.h"

#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/os/Text.h"
#include "treasury/library/Chequeras.h"
#include "treasury/library/DocumentosCheque.h"

#include <charconv>
#include <limits>

namespace treasury {

namespace {

constexpr std::int32_t kErrorNumeracion = 1, kErrorTipos = 13;

std::int16_t bancoEntero(const std::string& banco) {
    const std::string_view t = os::trimSpaces(banco);
    int n = 0;
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.empty() || ec != std::errc{} || fin != t.data() + t.size() ||
        n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
        throw config::ErrorEjecucion(kErrorTipos, "No coinciden los tipos: el banco del cheque propio \"" +
                                                      banco + "\" no es un número");
    return static_cast<std::int16_t>(n);
}

std::string cincoCifras(std::int32_t n) {
    std::string t = std::to_string(n);
    return t.size() < 5 ? std::string(5 - t.size(), '0') + t : t;
}

}  // namespace

std::int32_t NumerarChequePropio(data::Session& s, const std::string& banco, const std::string& cuenta) {
    const std::int16_t codigoBanco = bancoEntero(banco);
    const std::int32_t chequera = ObtenerCodigoChequera(s, codigoBanco, cuenta, s.GLO_UenProceso);
    if (chequera == 0)
        throw config::ErrorEjecucion(kErrorNumeracion,
                                     "La cuenta " + cuenta + " del banco " + banco + " no tiene chequera");
    // The chequebook hands out the number it holds and keeps the next (its last number is still given);
    // its book is the format's first letter, as the invoices' "FC" books share the type.
    const std::int32_t numero = data::IEObtenerNumerador(
        s, *s.Graba_conexion, data::kBaseDeDatos, "IETCOMPROBSUC", "FC" + cincoCifras(chequera),
        data::CondicionLibro(*s.Graba_conexion, "FC", static_cast<std::int16_t>(chequera)),
        "Numeración de un Cheque", "TCO_NUMEROINICIO", "TCO_NUMEROFINAL", true);
    // The chequebook's box has said why it gives none: the save it ends tells nothing more.
    if (numero < 1) {
        data::AvisarNadaGrabado(s);
        throw data::GrabacionRehusada(kErrorNumeracion, "La chequera no dio número para el cheque propio");
    }
    if (ObtenerEstadoDocumento(*s.Graba_conexion, kClaseValorCheque, codigoBanco, std::to_string(numero)) !=
        kEstadoDocNoCartera) {
        s.host.msgBox("Numeración de cheques Propios\r\nYa existe el cheque del Banco:" + banco +
                          " - Numero:" + std::to_string(numero),
                      ui::msg::OKOnly);
        throw config::ErrorEjecucion(kErrorNumeracion, "El cheque propio ya está registrado");
    }
    return numero;
}

std::string DetalleChequeNumerado(const std::string& detalle, const std::string& numero) {
    if (detalle.size() < 14) return detalle;
    const std::size_t guion = detalle.find('-', 13);
    if (guion == std::string::npos) return detalle;
    // The dash and the blank after it stay; the number goes after them.
    const std::size_t corte = guion + 2 <= detalle.size() ? guion + 2 : detalle.size();
    return detalle.substr(0, corte) + numero + detalle.substr(corte);
}

}  // namespace treasury
