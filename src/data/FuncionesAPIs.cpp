/*
 * Hands the Enter key to the form and compares the session's two UEN codes.
 */
#include "data/FuncionesAPIs.h"

#include "platform/ui/Form.h"

namespace data {

void ConvertirEnterEnTab(ui::Form& formulario, int& KeyAscii) {
    formulario.enterAsTab(KeyAscii);
}

bool SimulaOtraUen(const Session& s) {
    return s.GLO_UenProceso != s.GLO_CodigoUEN;
}

}  // namespace data
