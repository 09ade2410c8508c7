#include "treasury/Registro.h"

#include "treasury/value_lines/MFRMCompBancario.h"

namespace treasury {

void RegistrarFormularios(forms::Aperturas& registro) {
    registro.Registrar("MFRMCompBancario", AbrirCompBancario);
}

}  // namespace treasury
