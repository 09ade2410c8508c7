#pragma once
// The header of an internal application voucher (the exchange-difference application, the input
// application): a FACTURAVENTACABEZA row with no amounts, written inside the caller's save on
// Graba_conexion. A pre-numbered book draws the number first; any other sends 0 and the header's
// writer gives it the next number of its key; either way a voucher never stays under number 0.
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <string>

namespace documents {

// What the header takes besides the key.
struct CabezaAplicacion {
    bool Prenumerado = false;
    // The account's name as the form shows it, and ValidarCuenta's row (address and tax data).
    std::string Nombre;
    const db::RecordSet* Cuenta = nullptr;
    // Where a sales note passes its sale condition: the voucher's own type ("MA", "AI").
    std::string Condicion;
    std::string Observaciones;
};

// ALTA_FACTURAVENTACABEZA (46 values) under the step `paso`; `k.Numero` takes the number written.
// False after the save error box; a number that cannot be had stops the save (error 3).
bool GrabarCabezaAplicacion(data::Session& s, const char* paso, business::ClaveDocumento& k,
                            const CabezaAplicacion& c);

}  // namespace documents
