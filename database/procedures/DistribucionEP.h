// The removal of a document's own-farm distribution, shared by the procedures of the documents that
// distribute (each owns its voucher codes in IETERCEROSCOMEP, whose keys the documents share).
#pragma once

#include "platform/db/Catalogue.h"

#include <initializer_list>

namespace procedimientos {

// The document's rows of IETERCEROSCOMEP whose voucher code is one of `codigos` (branch and id are
// the call's arguments 0 and 1) deleted, with the internal sales vouchers made for them (items and
// header, by the voucher's whole key). The journal entries of those vouchers are the program's to
// take away before.
void BorrarDistribucionDocumento(db::ProcedureCall& c, std::initializer_list<const char*> codigos);

}  // namespace procedimientos
