#pragma once
// The canje's form in the registry of openers, by its name "IEMFRMCanjes"; the program's start calls it
// (app::RegistrarDocumentos), as a test does before it opens the form.
#include "forms/Aperturas.h"

namespace treasury::canje {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace treasury::canje
