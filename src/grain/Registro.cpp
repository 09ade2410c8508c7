#include "grain/Registro.h"

namespace grain {

void RegistrarFormularios(forms::Aperturas&) {}

}  // namespace grain
