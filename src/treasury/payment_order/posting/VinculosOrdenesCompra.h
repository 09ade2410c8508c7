#pragma once
// The quality purchase orders (ORDENCOMPRACALIDADCABEZA) a payment order's links name, read on
// Graba_conexion inside its save or deletion (a failed read raises): those of the payee a received
// voucher ("CT") is linked to, and those the payment order's carátula is linked to (application type
// 4, voucher 1 "OP"); both in order date, UEN and number order, the values bound.
#include "data/Session.h"
#include "platform/db/Value.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"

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

// Behaviour option 90 is set (not empty, not "0").
bool VinculaOrdenesCompra(data::Session& s);

// What a new order's links are worked out from, as the form read it at "Grabar": the payee's account,
// the order's voucher type and code (Null when the code row is missing), its date, and per row of
// "Cta. Cte." the instalment it pays with its side, debt and payment cells.
struct VinculosOrdenPago {
    std::int16_t uenCuenta = 0;
    std::int32_t cuenta = 0;
    db::Value tipo, codigo;
    std::string fecha;
    struct Fila {
        ClaveComprobanteCtaCte clave;
        std::string lado, deuda, pago;
    };
    std::vector<Fila> filas;
};
// Under option 90 and a tolerance of option 128 above 0 and below 50: the order `sucursal`-`caratula`
// linked (application type 4) to every purchase order of the payee each settled last instalment of a
// received voucher ("CT", side "H", debt and payment within the tolerance) is linked to. Inside the save;
// what fails raises.
void GrabarVinculosOrdenesCompra(data::Session& s, const VinculosOrdenPago& v, std::int16_t sucursal,
                                 std::int32_t caratula);

}  // namespace treasury::payment_order
