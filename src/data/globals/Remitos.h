#pragma once
// The session's globals of the remito being saved or deleted, as the invoicing form leaves them
// before it calls the remito and grain services: its entry or exit letter and the weighing it came
// from.
#include <cstdint>
#include <string>

namespace data {

struct GlobalesRemitos {
    // "E" or "S": the remito's entry or exit (SRR_ENTRADASALIDA of its traceability lines).
    std::string GLO_EntradaSalidaRemito;
    // The weighing linked to the remito: its type ("I" an inputs weighing), its PES_OPERACION
    // ("E"/"S"), its UEN and its number.
    std::string GLO_TipoPesada;
    std::string GLO_OperacionPesada;
    std::int16_t GLO_UenPesada = 0;
    std::int32_t GLO_Pesada = 0;
    // The freight voucher the weighing's link wrote last: its UEN and number (what its print prints).
    std::int16_t GLO_UenValeFlete = 0;
    std::int32_t GLO_NumeroValeFlete = 0;
    // The weighing a remito is being issued from in the order-line selection, and its quantity.
    std::int32_t GLO_NumeroPesada = 0;
    double GLO_CantidadPesada = 0;
};

}  // namespace data
