#pragma once
// The grain forms' fixed choice lists: each filler empties the list, adds its texts with the codes
// the forms store (the item data), and selects one; the contract types come from TIPOCONTRATO.
// Beside them, copying a UEN into the destinations that carry an amount, and the check that an
// account's signer data is complete before its settlements are printed and certified.
#include "data/Session.h"
#include "platform/ui/Lists.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace grain {

// "TODOS" (code 0) goes first when `conTodos` is -1. With `seleccionar` not 0 the type of `codigo`
// is selected, the first item when none has it. No types: says so, leaves the list as it was and
// answers "". The answer is the list's text.
std::string LlenarComboTiposContrato(data::Session& s, std::int16_t codigo, ui::ComboBox& combo,
                                     std::int16_t seleccionar, std::int16_t conTodos);
// With `seleccionar` not 0 the item of `codigo` (none when no item has it).
std::string LlenarComboProductorComerciante(std::int16_t codigo, ui::ComboBox& combo,
                                            std::int16_t seleccionar = 0);
// The item whose text is `texto`, whatever `seleccionar`; none equal leaves the last ("ANULADO").
std::string LlenarComboEstadosOtorgamiento(const std::string& texto, ui::ComboBox& combo,
                                           std::int16_t seleccionar = 0);
// Only in mode "P": selects the item of `codigo` (the selection stays when no item has it).
void SeleccionarItemCombo(std::string_view modo, ui::ComboBox& combo, std::int16_t codigo);
// Only in mode "P": filled, and the item of `codigo` selected unless it is -1.
void LlenarComboProcedenciaGrano(std::string_view modo, ui::ComboBox& combo, std::int16_t codigo);
void LlenarComboMotivosTraslado(std::string_view modo, ui::ComboBox& combo, std::int16_t codigo);
// The item of `codigo`, the first when none has it.
void LlenarComboTipoProduccion(std::int16_t codigo, ui::ComboBox& combo);
void LlenarComboTiposGrano(std::int16_t codigo, ui::ComboBox& combo);

// One destination of AsignarUenSiImporte: the amount that decides and the pair that receives.
struct DestinoUen {
    double importe;
    std::int16_t& codigo;
    std::string& nombre;
};
// The UEN's code and name (0 and "" when it does not exist) into every destination whose amount is
// not 0 (the others are cleared), and always into the first pair.
void AsignarUenSiImporte(data::Session& s, std::int16_t uen, std::int16_t& codigo, std::string& nombre,
                         const std::array<DestinoUen, 5>& destinos);

// When the account's signer name, document type or number is blank, asks whether to complete them
// now; Yes opens the account form MFRMNovedadesCuentas on the account (mode "M") and checks again.
// While another UEN is simulated the form cannot be opened: the user is told, and the check ends.
void VerificarDatosFirmante(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta);

}  // namespace grain
