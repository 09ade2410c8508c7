#pragma once
// The value lines of a carátula document that moves cheques and coupons between cash desks (the value
// transfer, the canje), as its save writes them: one value line a row (Alta_ValorCaratula, numbered from
// 1 in grid order, direction 1 incoming, 2 outgoing), and for a third party's cheque, e-cheque or card
// coupon in the state the direction moves (7 in transit coming in, 1 in portfolio going out) its transit
// (Alta_DocumentoTransito, numbered after the transits it has, kind 1 received, 0 sent) and its new state
// (Modificacion_Documento_Cheque: 1 or 7). Each move is given the state the row was picked in, so that a
// document another station moved since refuses it. Runs on Graba_conexion inside the save and raises
// what fails.
#include "data/Session.h"
#include "documents/LineasCaratula.h"
#include "documents/posting/FilasGrabacion.h"

#include <cstdint>
#include <string>
#include <vector>

namespace documents {

// What every value line carries besides its row: the UEN box's text (the lines' branch), the carátula,
// the entry date "dd/mm/yyyy" and the grid's direction (1 incoming, 2 outgoing).
struct DocumentoValores {
    std::string uen;
    std::int32_t caratula = 0;
    std::string fechaIngreso;
    std::uint8_t sentido = 1;
};

void GrabarValoresTransito(data::Session& s, const GrillaLineas& g, const DocumentoValores& d);
// The same from the grid's rows read at "Grabar" (cells 1 to 25 of each).
void GrabarValoresTransito(data::Session& s, const std::vector<CeldasFila>& filas, const DocumentoValores& d);

}  // namespace documents
