// The own-farm distribution of a manual journal entry and of a canje: the removal of what earlier saves
// of the document wrote. The entry's save calls it on every modification and deletion, inside its
// transaction, after the vouchers' journal entries have gone out through the journal-entry engine (which
// keeps the summary entries right): the entry's "DAS"/"CAS" rows and their internal vouchers are deleted, so
// nothing of the old distribution counts any more and the same save may write the new one.
#include "database/procedures/DistribucionEP.h"

#include <cstdint>

namespace {

const db::Registration kBajaComprobantesAsientosEP{
    {"Baja_ComprobantesAsientosEP",
     {{"SUCURSAL", db::adSmallInt},
      {"IDCOMPROBANTE", db::adInteger},
      {"UEN", db::adSmallInt},
      {"FECHA", db::adVarChar}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         procedimientos::BorrarDistribucionDocumento(c, {"DAS", "CAS"});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The canje's own-farm vouchers, on its deletion: only its "DCA"/"CCA" rows go, since a received
// voucher and a journal entry keep their rows under the same branch and id.
const db::Registration kBajaComprobantesCaratulasEP{
    {"Baja_ComprobantesCaratulasEP",
     {{"SUCURSAL", db::adSmallInt},
      {"IDCOMPROBANTE", db::adInteger},
      {"UEN", db::adSmallInt},
      {"FECHA", db::adVarChar}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         procedimientos::BorrarDistribucionDocumento(c, {"DCA", "CCA"});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
