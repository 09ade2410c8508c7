#pragma once
// The accounting calendar of the treasury library: the fiscal year holding a date (from
// PAR_CTB_FINEJERCICIO), the display form of entry numbers (PAR_CTB_NUMERACIONDIARIO and
// PAR_CTB_NUMERACIONSUBDIARIO), the adjustment coefficients of a closing and the session's minimum
// exchange difference.
//
//   db::DateTime inicio, fin;
//   treasury::ObtenerEjercicioContable(s, fecha, inicio, fin);      // raises on a bad year-end
//   etiqueta.setCaption(treasury::FormatearNumeroAsiento(s, 0, asiento));
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace treasury {

// The fiscal year holding the date, by business::ObtenerEjercicioContable with the loaded year-end.
// Raises when the parameter row is not loaded or its year-end is malformed.
void ObtenerEjercicioContable(data::Session& s, const db::DateTime& fecha, db::DateTime& inicio,
                              db::DateTime& fin);

// An entry number as shown, cut into groups by the display mode of the sub-journal (`subdiario` not
// 0) or of the journal: 2 and 3 put a "/" before the last 2 digits in both; 4 before the last 4 in
// the journal, the last 2 in a sub-journal; 5 and 6 give a sub-journal's number as ..."/"NN"/"NN.
// Any other mode, a number too short for its cut and a parameter that cannot be read show it plain;
// a number exactly as long as the cut starts with the "/".
std::string FormatearNumeroAsiento(data::Session& s, std::uint8_t subdiario, std::int32_t numero);

// CAJ_COEFICIENTE of the closing date and month "yyyymm" (IECTBCOEFICIENTESAJUSTES); 0 for an empty
// month, a missing row, a null and a failed read.
double ObtenerCoeficienteAjuste(data::Session& s, const db::DateTime& fechaCierre,
                                const std::string& anioMes);

// Sets s.DiferenciaCambioMinima to PAR_CTB_CONTDCMINIMA of the loaded parameter row; 0 when the row
// is not loaded, has no row or the value is null.
void CargarDiferenciaCambioMinima(data::Session& s);

}  // namespace treasury
