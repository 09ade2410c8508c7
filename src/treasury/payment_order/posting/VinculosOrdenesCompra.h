#pragma once
// The quality purchase orders (ORDENCOMPRACALIDADCABEZA) a payment order's links name, read on
// Graba_conexion inside its save or deletion (a failed read raises): those of the payee a received
// voucher ("CT") is linked to, and those the payment order's carátula is linked to (application type
// 4, voucher 1 "OP"); both in order date, UEN and number order, the values bound.
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace treasury::payment_order {

struct OrdenCompraVinculada {
    std::string fecha;  // "dd/mm/yyyy", "01/01/1900" for none
    std::int16_t uen = 0;
    std::int32_t numero = 0;
    std::int32_t identificacion = 0;  // the link's TRA_IDENTIFICACION
};

std::vector<OrdenCompraVinculada> LeerOrdenesComprobanteTerceros(data::Session& s, std::int16_t uenProveedor,
                                                                 std::int32_t proveedor,
                                                                 std::int16_t sucursal,
                                                                 std::int32_t idComprobante);
std::vector<OrdenCompraVinculada> LeerOrdenesOrdenPago(data::Session& s, std::int16_t uenProveedor,
                                                       std::int32_t proveedor, std::int16_t sucursal,
                                                       std::int32_t caratula);

}  // namespace treasury::payment_order
