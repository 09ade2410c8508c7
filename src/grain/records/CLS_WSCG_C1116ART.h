#pragma once
// `CLS_WSCG_C1116ART`: one deposit certificate named in a withdrawal or transfer request of the
// certification exchange with AFIP: its COE and the net weight taken from it, both held as texts.
#include "grain/records/PropiedadTexto.h"

namespace grain {

struct CLS_WSCG_C1116ART {
    PropiedadTexto COEC1116ART;
    PropiedadTexto PesoNeto;
};

}  // namespace grain
