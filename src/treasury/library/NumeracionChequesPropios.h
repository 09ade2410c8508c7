#pragma once
// The numbers of the company's own cheques that a document leaves empty, given when it is saved:
// the next number of the chequebook of the cheque's bank account in the branch being processed,
// drawn inside the save on Graba_conexion (the chequebook advances with the save and goes back with
// its rollback), and refused when the register holds that cheque already. The caller holds the "FC"
// lock of the own-cheque numbering.
//
//   const std::int32_t n = treasury::NumerarChequePropio(s, grid.value(r, 6), grid.value(r, 7));
//   detalle = treasury::DetalleChequeNumerado(detalle, std::to_string(n));
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace treasury {

// The next number for an own cheque of bank `banco` (the grid's text) and bank account `cuenta`.
// Raises error 1 for a bank account without chequebook and for a chequebook that gives no number (its
// numerator has said why, "No se grabó nada." follows, and the refusal is a data::GrabacionRehusada
// that the save's boxes pass over), and, after the box "Numeración de cheques Propios", for a number the
// register holds already; a bank that is not a whole number raises error 13 before any lookup.
std::int32_t NumerarChequePropio(data::Session& s, const std::string& banco, const std::string& cuenta);

// An own cheque's detail ("Nor. - Pro. - BANCO - <number> - Cta: ...") with the number put in its
// place: after the blank that follows the first dash from the 14th character on; unchanged when it
// has no such dash.
std::string DetalleChequeNumerado(const std::string& detalle, const std::string& numero);

}  // namespace treasury
