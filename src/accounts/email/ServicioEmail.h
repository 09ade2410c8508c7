#pragma once
// The e-mail service behind the seam the documents reach it through (ServicioEmailCuenta.h):
// `InstalarServicioEmail` puts MOD_Emails in place for the process; the program's start calls it.
#include "documents/ServicioEmailCuenta.h"

namespace accounts {

// MOD_Emails as the seam's three operations: the recipients (the mail folder, created when missing,
// handed back as the attachment's folder), the standard body and the send.
documents::ServicioEmailCuenta ServicioMOD_Emails();
void InstalarServicioEmail();

}  // namespace accounts
