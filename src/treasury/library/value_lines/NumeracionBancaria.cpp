/*
 * Draws the next bank voucher number from the IESUCURSALESNUM row keyed by the UEN being processed
 * and the numerator's name, naming SUN_VALOR and SUN_TOPE as the columns to work on.
 */
#include "treasury/library/value_lines/NumeracionBancaria.h"

#include "data/Bloqueos.h"
#include "data/Numeradores.h"
#include "treasury/library/Lectura.h"

namespace treasury {

std::int32_t TomarNumeroDebCreBancario(data::Session& s, const std::string& tarea) {
    constexpr const char* kNumerador = "NUMERADOR_DEBCRE_BANCARIOS";
    return data::IEObtenerNumerador(
        s, conexionLectura(s), data::kBaseDeDatos, "IESUCURSALESNUM", kNumerador,
        {{"SUN_CODIGO", db::Value(s.GLO_UenProceso)}, {"SUN_NUMERADOR", db::Value(kNumerador)}}, tarea,
        "SUN_VALOR", "SUN_TOPE");
}

}  // namespace treasury
