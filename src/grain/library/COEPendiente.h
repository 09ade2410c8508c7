#pragma once
// The COEs AFIP gave for a grain certificate whose save has not stored them yet (WSCGCOEPENDIENTES):
// kept right after the authorisation, before the save begins, so that a save that fails or is cut
// short never leads to a second authorisation of the same certificate. The retry takes the kept COE
// and its save deletes the row inside its own transaction:
//
//   data::TransaccionGrabacion grabacion(s);
//   ...                                                          // the certificate's rows
//   if (!grain::QuitarCOEPendiente(s, p)) return false;            // rolled back
//   grabacion.CommitTrans();
#include "data/Session.h"

#include <cstdint>
#include <optional>
#include <string>

namespace grain {

struct COEPendiente {
    // The certificate the COE was asked for.
    std::string TipoComprobante, CodigoComprobante, LetraComprobante;
    std::int16_t SucursalComprobante = 0;
    std::int32_t NumeroComprobante = 0;
    // AFIP's answer.
    std::int16_t PtoEmision = 0;
    std::int32_t NroOrden = 0;
    std::string COE;
};

// Writes the row in a short save of its own (inside the save open on Graba_conexion, when there is
// one); false after the save error box.
bool GuardarCOEPendiente(data::Session& s, const COEPendiente& p);
// Deletes the certificate's row, inside the save open on Graba_conexion; true also when there was none.
bool QuitarCOEPendiente(data::Session& s, const COEPendiente& p);
// The COE kept for the certificate of `p`'s key (AFIP's part filled in), nullopt when none; an error
// reading is raised.
std::optional<COEPendiente> LeerCOEPendiente(data::Session& s, const COEPendiente& clave);

}  // namespace grain
