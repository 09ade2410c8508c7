#pragma once
// The journal entry of a new payment order from its records (documents/posting/AsientoCaratula.h): the
// entry's records the form read at "Grabar", completed inside the save with what is known only there
// (the carátula, entry and order numbers, the lines the imputation by age wrote under the order's key,
// the part of the advance the current-account posting applied), expanded by the engine
// (business::LAPL_NORAX) through the accounting document's model and written.
#include "business/journal/Asientos.h"
#include "data/Session.h"
#include "documents/posting/AsientoCaratula.h"

#include <cstdint>
#include <string>
#include <vector>

namespace treasury::payment_order {

// The entry's records; its reference is the payee kind's title, the order's number and `detalle` (the
// payee's or concept's name and the order's reference).
struct AsientoOrdenPago {
    documents::AsientoCaratula asiento;
    std::string titulo, detalle;
};
// The numbers the save took: the key of the lines the imputation by age wrote, the carátula, the entry
// and the order's own number.
struct NumerosAsientoOrdenPago {
    std::int16_t sucursalAntiguedad = 0;
    std::int32_t caratulaAntiguedad = 0, caratula = 0, asiento = 0, ordenPago = 0;
};

// "PAGO A CUENTAS-OP: 48-<detalle>".
std::string ReferenciaAsientoOrdenPago(const std::string& titulo, std::int32_t ordenPago,
                                       const std::string& detalle);
// The header and input lines; `anticipoAplicado` what the save applied of the advance.
void ArmarAsientoOrdenPago(data::Session& s, const AsientoOrdenPago& a, const NumerosAsientoOrdenPago& n,
                           db::Currency anticipoAplicado, business::CabeceraAsiento& c,
                           std::vector<business::RenglonAsiento>& renglones);
// The same, written by the engine on Graba_conexion; an entry the engine refuses raises.
void GrabarAsientoOrdenPago(data::Session& s, const AsientoOrdenPago& a, const NumerosAsientoOrdenPago& n,
                            db::Currency anticipoAplicado);

}  // namespace treasury::payment_order
