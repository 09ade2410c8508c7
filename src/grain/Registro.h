#pragma once
// The grain area: the record objects of the grain tables (ObjetoRegistro.h) and their classes, and the
// producer movements window MFRMMovimientosProductor. It registers that window and the services opened
// by name (DescargarPdfComprobanteAFIP); its classes
// are used by the areas that link it. A read that fails shows the class's read message ("Advertencia") and
// changes nothing (the movements window leaves that tab empty); a write that fails shows the writer's box
// ("Atención") and leaves the caller to roll its transaction back.
#include "forms/Aperturas.h"

namespace grain {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace grain
