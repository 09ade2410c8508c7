#pragma once
// "Comprobante" (ScmdConsultar) of the journal-entry forms: the document that posted an entry,
// opened read-only by name in the form that owns its movement class (ASE_CLASEMOV). One table holds
// (business::DocumentosOrigen, shared with the analytic query)
// every class with its form, its key and its extra properties; a document form plugs in by
// registering its name. Until then the registry says the function is not available yet; an entry
// with no document to open says so in a box.
//
//   class                form                   key                                   deleted entry
//   5 15 16 17 18 36     the treasury document  ASE_SUCURSAL, ASE_CARATULA            opens
//   1-3 56-58 type "CT"  MFRMFacturaVarios      branch and number of the movement key  nothing
//   1-3 56-58 type "MB"  IEMFRMFacturaBancos    as "CT"                                nothing
//   40-42                IEMFRMAjustesIva       as "CT"                                nothing
//
// An entry counts as deleted unless ASE_FECHABAJA is the empty date PAR_GEN_FECHASINI (a Null date
// counts as deleted). The movement key holds the voucher's branch in its characters 1 to 5 and its
// number in 6 to 15.
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "platform/db/RecordSet.h"

#include <optional>

namespace accounting {

// The opening of the entry's document with its properties; nullopt when the entry's class, type or
// deletion opens nothing. Raises ErrorEjecucion 13 for a movement key that is not a branch and a
// number.
std::optional<forms::Apertura> AperturaComprobanteOrigen(data::Session& s, const db::RecordSet& cabecera);

// Opens it modally; when nullopt, a box says why nothing opens (a manual entry, a class without a
// form, a deleted entry). True when a form was asked for. Raises as above.
bool AbrirComprobanteOrigen(data::Session& s, const db::RecordSet& cabecera);

}  // namespace accounting
