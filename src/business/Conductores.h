#pragma once
// The drivers' papers (CONDUCTORES): the eleven expiry dates the driver form shows, the driver list
// marks and the driver validator checks, written once.
#include <array>

namespace business {

// In the order the list tests them: route card of chassis and trailer, technical inspection of
// chassis and trailer, driving licence, psychophysical evaluation, competence certificate, insurance
// of chassis and trailer, occupational-risk insurance and load insurance.
inline constexpr std::array<const char*, 11> kVencimientosConductor{
    "CDR_FECHAVENCIMIENTORUTA",     "CDR_FECHAVENCIMIENTORUTAACOPL",  "CDR_FECHAVENCIMIENTOVTV",
    "CDR_FECHAVENCIMIENTOVTVACOPL", "CDR_FECHAVENCIMIENTOREGISTRO",   "CDR_FECHAVENCIMIENTOPSICOFISICO",
    "CDR_FECHAVENCIMIENTOCHARLA",   "CDR_FECHAVENCIMIENTOSEGUROCHA",  "CDR_FECHAVENCIMIENTOSEGUROACO",
    "CDR_FECHAVENCIMIENTOARTSEG",   "CDR_FECHAVENCIMIENTOSEGUROCARGA"};

}  // namespace business
