#pragma once
// What the deletions of the treasury documents with a carátula share, inside their transaction on
// Graba_conexion: a removal called by the carátula alone (its branch, number and the installation's
// UEN) and the logical deletion of the journal entry the document posted.
//
//   documents::BajaPorCaratula(s, "Baja_CtaCteBancaria_X_Caratula", 1, 815);
//   documents::BajaAsientoCaratula(s, 1, 4021, nullptr, "del recibo");
#include "data/Session.h"

#include <cstdint>
#include <functional>
#include <string>

namespace documents {

// "{? = call <procedimiento> (?,?,?)}" with the branch, the carátula and GLO_CodigoUEN; a return
// other than 0 is raised as that error.
void BajaPorCaratula(data::Session& s, const char* procedimiento, std::int16_t sucursal,
                     std::int32_t caratula);

// The entry's logical deletion through the journal engine (or `baja`, when given). A document with no
// entry (entry 0: its branch numbers none) has none to delete; an entry the engine could not delete
// raises error 1 "No se pudo eliminar el asiento N <documento>.", so the deletion rolls back whole.
void BajaAsientoCaratula(data::Session& s, std::int16_t sucursal, std::int32_t asiento,
                         const std::function<bool(std::int16_t, std::int32_t)>& baja,
                         const std::string& documento);

}  // namespace documents
