#pragma once
// The administration tools as the registry opens them by name: the audit viewer (MFRMAuditoria),
// the data backup (MFRMBackup: properties NombrePorDia and InicioDirecto before, "SeHizo" read
// back) and the re-stamping of identifications (MFRMRegrabaIdentificacion). A reading that fails
// inside one of them shows the library's error box and changes nothing.
#include "forms/Aperturas.h"

namespace admin {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace admin
