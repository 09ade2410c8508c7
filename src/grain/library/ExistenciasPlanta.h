#pragma once
// Three reads about the plants: the kilos of a cereal and campaign a plant held before a date (the
// movements of Vist_EntradasSalidasPlanta reported to ONCCA, of product 9999 and outside transit
// deposits), whether a silo of a plant of type "F" with presentations carries a transit-deposit number,
// and the plant assigned to a producer's field plot with its distance.
#include "data/Session.h"

#include <cstdint>

namespace grain {

// Entries (sequence 1 only) less exits (every sequence) dated before `fecha`. The plant must have a
// presentation and the cereal, the campaign and general-parameters row 1 must exist: otherwise the
// read fails and the error reaches the caller.
std::int32_t ObtenerExistenciaAnteriorPlanta(data::Session& s, std::int16_t cereal, std::int16_t campania,
                                             std::int16_t uenPlanta, std::int16_t planta,
                                             const db::DateTime& fecha);

bool ExistenSilosConDepTrans(data::Session& s);

// The plot's assigned plant ("P", assigned 1) into the outputs, read on `conexion` into `rs`. Exactly
// one row: True, the outputs filled and `rs` left open for the caller. None: False, `rs` emptied. More
// than one: False with the outputs 0, `rs` left open.
bool ObtenerPlantaAsignadaCampo(data::Session& s, std::int16_t uenProductor, std::int32_t productor,
                                std::int16_t establecimiento, std::int16_t lote, std::int16_t& uenPlanta,
                                std::int16_t& planta, std::int16_t& kilometros, db::RecordSet& rs);

}  // namespace grain
