/*
 * Runs a removal procedure keyed by the carátula, and deletes a document's journal entry
 * logically. Both report failure by throwing, so the caller must run them inside its transaction
 * and let the exception reach the rollback.
 */
#include "documents/posting/BajaCaratula.h"

#include "business/journal/Asientos.h"
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/config/ErrorEjecucion.h"
#include "treasury/library/Monedas.h"

namespace documents {

namespace {
constexpr std::int32_t kErrorBajaAsiento = 1;
}

void BajaPorCaratula(data::Session& s, const char* procedimiento, std::int16_t sucursal,
                     std::int32_t caratula) {
    // The 3 is the number of parameters and must match the values set below, in that order.
    data::LlamadaListado q(s, data::LlamadaProcedimiento(procedimiento, 3, data::EstiloLlamada::Espaciado));
    q.poner(1, db::Value(sucursal));
    q.poner(2, db::Value(caratula));
    q.poner(3, db::Value(s.GLO_CodigoUEN));
    q.ejecutar();
}

void BajaAsientoCaratula(data::Session& s, std::int16_t sucursal, std::int32_t asiento,
                         const std::function<bool(std::int16_t, std::int32_t)>& baja,
                         const std::string& documento) {
    if (asiento <= 0) return;
    // An empty `baja` means the engine is built and used; a given one replaces it and must
    // likewise answer false on failure.
    const bool borrado = baja ? baja(sucursal, asiento)
                              : business::LAPL_NORAX(s, treasury::ParametrosContablesSesion(s))
                                    .BajaLogicaAsiento(sucursal, asiento);
    if (!borrado)
        throw config::ErrorEjecucion(kErrorBajaAsiento, "No se pudo eliminar el asiento " +
                                                            std::to_string(asiento) + " " + documento + ".");
}

}  // namespace documents
