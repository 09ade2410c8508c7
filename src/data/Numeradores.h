#pragma once
// Numerators and next numbers.
//
// IEObtenerNumerador advances one of the program's counters under its logical lock and hands the
// number out. Inside a save (the connection in a transaction) the counter's change belongs to the
// save: a rollback returns the number, and two stations are serialised by the database (the row
// is locked FOR UPDATE on PostgreSQL before the logical lock is taken, so the two locks are always
// taken in the same order; SQLite has one writer). Outside a save the counter is read and written
// in a short transaction of its own.
//
//   std::int32_t n = data::IEObtenerNumerador(s, *s.Graba_conexion, data::kBaseDeDatos, "IESUCURSALESNUM",
//       "NUMERADOR_ASIENTOS", {db::Value(std::int16_t{1}), db::Value("NUMERADOR_ASIENTOS")},
//       "Numeración de un Asiento", "SUN_VALOR", "SUN_TOPE");
//   if (n == -1) return;  // the save stops and rolls back
//
// The row is named by the values of its key columns (bound as parameters), in the order the
// numerator table declares them, never by a condition text.
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// The number given, or -1 when none was given (lock refused, limit reached, no such numerator,
// database error: each with its message).
std::int32_t IEObtenerNumerador(Session& s, db::Connection& conexion, std::string_view base, std::string_view tabla,
                                std::string_view claveBloqueo, const std::vector<db::Value>& claveNumerador,
                                std::string_view tarea, std::string_view campoNumerador,
                                std::string_view campoTope = {}, bool postIncremento = false);

// A branch numerator exists (False also on any error, silently).
bool ExisteNumeradorSucursal(Session& s, std::int16_t sucursal, std::string_view numerador);
// The next value of a branch numerator without taking it; 0 when there is no row, the value is
// Null, or the reading fails.
std::int32_t ObtenerProximoNumeroSucursal(Session& s, std::int16_t sucursal, std::string_view numerador);

// The next replication identification, through GETS_PROX_IDENTIFICACION inside the caller's save
// on Graba_conexion (False after the save error box).
bool ObtenerIdentificacion(Session& s, std::int32_t& identificacion);

// The date from which an implementation applies; 01/01/1900 after a message when there is none.
db::DateTime ObtenerFechaVigenciaImplementacion(Session& s, std::int16_t codigo);

}  // namespace data
