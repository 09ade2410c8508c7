#pragma once
// `CLS_WSCG_DetMtraAn`: one line of the detail of a sample analysis in the certification exchange with
// AFIP, held as texts.
#include "grain/records/PropiedadTexto.h"

namespace grain {

struct CLS_WSCG_DetMtraAn {
    PropiedadTexto DescripcionRubro;
    PropiedadTexto TipoRubro;
    PropiedadTexto Porcentaje;
    PropiedadTexto valor;
};

}  // namespace grain
