#pragma once
// The grain area: the record objects of the grain tables (ObjetoRegistro.h) and their classes. It has
// no form of its own yet; it registers the services opened by name (DescargarPdfComprobanteAFIP); its classes
// are used by the areas that link it. A read that fails shows the class's read message ("Advertencia") and
// changes nothing; a write that fails shows the writer's box ("Atención") and leaves the caller to roll its
// transaction back.
#include "forms/Aperturas.h"

namespace grain {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace grain
