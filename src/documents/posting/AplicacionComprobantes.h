#pragma once
// The applications of one voucher to another (APLICACIONCOMPROBANTES) a save writes or a deletion
// removes, inside the caller's transaction on Graba_conexion: the received voucher's links to the
// quality purchase orders it invoices, and the payment order's to the orders of the vouchers it settles.
// Alta_AplicacionComprobantes takes 22 values per application in call order (an empty text goes as
// the parameter's empty value) and answers the new application's identification; one that answers
// none, or below 1, is raised (error 99999). Baja_AplicacionComprobantes takes the identification, "B"
// and the installation UEN and answers 0; any other answer is raised as that error. One prepared call
// for all; no row, no call.
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <vector>

namespace documents {

inline constexpr int kParametrosAplicacionComprobantes = 22;
void AltaAplicacionComprobantes(data::Session& s, const std::vector<std::vector<db::Value>>& aplicaciones);
void BajaAplicacionComprobantes(data::Session& s, const std::vector<std::int32_t>& identificaciones);

}  // namespace documents
