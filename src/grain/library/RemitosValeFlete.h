#pragma once
// The freight-voucher rubro check of a stored remito: the remito of the document-key globals
// (GLO_TipoComprobante ... GLO_CodigoCuentaComprobante, set by the caller), its lines' rubros as
// stored, under the rule the sales voucher's grid applies (grain/services/RemitosGranos.h).
#include "data/Session.h"

namespace grain {

// True when the remito's lines mix rubros one of which has an automatic freight-voucher imputation;
// a failed read counts as a mix.
bool RemitoMezclaRubrosValeFlete(data::Session& s);
// True unless option 83 is "1" and the remito mixes.
bool VerificarRubrosValeFleteRemito(data::Session& s);

}  // namespace grain
