#pragma once
// The session's globals of the user restrictions editor: the row the grids and the editor hand over.
#include <cstdint>
#include <string>

namespace data {

struct GlobalesRestricciones {
    // The restriction row handed over between the restriction grids and the editor.
    std::int16_t GLO_RestriccionUen = 0;
    std::string GLO_RestriccionUsuario, GLO_RestriccionTipoEntidad, GLO_RestriccionCampo1,
        GLO_RestriccionCampo2, GLO_RestriccionCampo3, GLO_RestriccionCampo4, GLO_RestriccionOperacion;
};

}  // namespace data
