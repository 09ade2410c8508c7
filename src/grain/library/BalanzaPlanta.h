#pragma once
// The plant scale's services: one weighing operation type (TIPOOPERACIONPESADAS), the combo of the
// enabled types of an operation, the next weighing number, and the warning about own weighings not yet
// confirmed as weigh tickets. The scale closing and the weighing sheets are the weighing-sheets
// document's (grain/weighing_sheets).
#include "data/Session.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>

namespace grain {

// One row of TIPOOPERACIONPESADAS, in its columns' order.
struct TipoOperacionPesada {
    std::string TOP_OPERACION;
    std::int16_t TOP_CODIGO = 0;
    std::string TOP_DESCRIPCION;
    std::string TOP_TIPO;  // "A", "S" or "M"
    std::string TOP_ACEPTAPRODUCTOR;
    std::string TOP_ACEPTACONTRATO;
    std::string TOP_ACEPTACERTIFICADO;
    std::string TOP_ACEPTACARTAPORTE;
    std::string TOP_ACEPTATRANSFERENCIA;
    std::string TOP_AFECTAC14;
    std::string TOP_AFECTAKILOSPRODUCTOR;
    std::string TOP_AFECTAKILOSEMPRESA;
    std::string TOP_CONTROLADISPONIBLE;
};

// The type of `operacion` and `codigo` into `tipo`, read on `conexion`. True once read, also when no
// row matched (the record is then left as it was); a failed read reaches the caller.
bool LeerTipoOperacionPesada(data::Session& s, const std::string& operacion, std::int16_t codigo,
                             TipoOperacionPesada& tipo);

// The enabled types of `operacion` (kinds "A" and "S"; "M" too when behaviour option 122 of the process
// UEN holds a value), in code order, each with its code as the item data. Mode 2 leaves out codes 1
// and 7. A mode other than 0 selects the item of `codigo`, the first when none has it. No types: says
// so, leaves the combo empty and answers "". The answer is the combo's text.
std::string LlenarComboTiposOperacion(data::Session& s, const std::string& operacion, std::int16_t codigo,
                                      ui::ComboBox& combo, std::int16_t modo = 0);

// The next weighing number of the type, direction and UEN, taken inside the save open on
// Graba_conexion. False, and `numero` untouched, when none could be taken (the box shown).
bool ObtenerNumeroPesada(data::Session& s, const std::string& tipoPesada, const std::string& operacion,
                         std::int16_t uen, std::int32_t& numero);

// From the date implementation 21 applies, warns when some own entry or exit weighing has no weigh
// ticket yet. False before that date (nothing checked); True after, warned or not.
bool VerificarPesadasPendientes(data::Session& s);

}  // namespace grain
