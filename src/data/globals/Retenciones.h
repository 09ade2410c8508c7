#pragma once
// The session's globals of the withholding vouchers and the settlements made by others: which
// process the voucher list serves, which settlement table a voucher belongs to, and the contract a
// contract lookup chose. The side (GLO_CompraVenta) is shared with the voucher-item catalogue.
#include <cstdint>
#include <string>

namespace data {

struct GlobalesRetenciones {
    // "R" withholding and perception vouchers, "LH" livestock settlements made by others.
    std::string GLO_TipoProceso;
    // "P" partial settlement (PARCIALCABEZA), "F" final (FINALCABEZA), "R" withholding voucher.
    std::string GLO_TipoLiquidacion;
    // The contract number chosen in the contract lookup (its UEN in GLO_UenElegida).
    std::int32_t GLO_NumeroContratoElegido = 0;
};

}  // namespace data
