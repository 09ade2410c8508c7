#pragma once
// The "FC" lock of the own-cheque numbering and printing, shared by the saves that number own cheques
// (the payment order, the canje). It is taken before the save's transaction (inside a SQLite save another
// station's lock could only refuse) and given back after the printing of the saved document, or after
// its failure, by the save that took it.
#include "data/Session.h"
#include "documents/LineasCaratula.h"
#include "documents/posting/ValoresCaratula.h"

#include <functional>
#include <string>

namespace documents {

// Asked until it is free; the first refusal (the user cancelled the lock's box) once 180 seconds of the
// host's clock have gone by since the first attempt ends the wait with error 1.
void BloquearChequesPropios(data::Session& s);
void DesbloquearChequesPropios(data::Session& s);
inline constexpr int kSegundosEsperaBloqueo = 180;

// `grabar` (the save's transaction: true once committed) and, once committed, `imprimir`, under the lock
// when `tomar`; a failure of the wait leaves as a FallaPasoCaratula under `paso`.
bool GrabarConChequesPropios(data::Session& s, bool tomar, const char* paso,
                             const std::function<bool()>& grabar, const std::function<void()>& imprimir);

// The own cheque of a values grid's row numbered from its chequebook (treasury::NumerarChequePropio on the
// row's bank and bank account, inside the save): the number into column 5 and into its place in the
// detail (column 24).
void NumerarChequeFila(const GrillaLineas& g, int fila);
// Every own cheque (class 2) of the grid that has no number yet, in row order; a typed number stays.
void GenerarNroChequesGrilla(const GrillaLineas& g);
// The same on a row read once (documents::FilaValor, columns 5 and 24), answering the number.
std::string NumerarChequeFila(data::Session& s, FilaValor& f);
// An own cheque (class 2) with no number yet.
bool ChequePropioSinNumero(const FilaValor& f);

}  // namespace documents
