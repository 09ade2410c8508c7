/*
 * Enters two dialog openers in the given registry under the names by which callers ask for them.
 */
#include "treasury/Registro.h"

#include "treasury/value_lines/DialogoValor.h"
#include "treasury/value_lines/MFRMCompBancario.h"
#include "treasury/value_lines/MFRMValorEfectivo.h"

namespace treasury {

void RegistrarFormularios(forms::Aperturas& registro) {
    registro.Registrar("MFRMCompBancario", AbrirCompBancario);
    registro.Registrar("MFRMValorEfectivo", AbrirDialogoValor<MFRMValorEfectivo>);
}

}  // namespace treasury
