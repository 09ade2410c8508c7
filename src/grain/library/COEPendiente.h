#pragma once
// The COE requests of grain certificates whose save has not stored their answer yet
// (WSCGCOEPENDIENTES), one row per certificate. The row is written and committed before cgAutorizar
// goes, with the order number the request carries and no COE: whatever ends the work after that (a
// lost answer, a killed program, a failed save) leaves a later try knowing that AFIP may hold the
// certificate under that number, which it asks AFIP about before asking anew. Once AFIP's COE is in
// hand it is written into the row, and the certificate's save deletes the row inside its own
// transaction, so that a retry after a failed save stores the COE without asking AFIP again:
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
    // The certificate the COE is asked for.
    std::string TipoComprobante, CodigoComprobante, LetraComprobante;
    std::int16_t SucursalComprobante = 0;
    std::int32_t NumeroComprobante = 0;
    // The request: its point of emission and order number, and AFIP's COE ("" while the answer has not
    // been kept).
    std::int16_t PtoEmision = 0;
    std::int32_t NroOrden = 0;
    std::string COE;
};

// Replaces the certificate's row with `p` in a short save of its own, committed when it returns true;
// false after the save error box. Inside an open save on Graba_conexion it refuses (the row would last
// only as long as that save), with the same box.
bool GuardarCOEPendiente(data::Session& s, const COEPendiente& p);
// Deletes the certificate's row, inside the save open on Graba_conexion; true also when there was none.
bool QuitarCOEPendiente(data::Session& s, const COEPendiente& p);
// The row of the certificate of `p`'s key (the request's part filled in), nullopt when none; an error
// reading is raised.
std::optional<COEPendiente> LeerCOEPendiente(data::Session& s, const COEPendiente& clave);

}  // namespace grain
