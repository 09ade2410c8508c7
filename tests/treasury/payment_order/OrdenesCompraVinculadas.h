// The rows a payment order's links to quality purchase orders read: a received voucher "CT FAC A" of
// point of sale 3, issued on 15/10/2024, with its instalments on "H" due on 15/11/2024, the payee's
// quality purchase orders and their applications to the voucher.
#pragma once

#include "platform/db/Connection.h"
#include "tests/support/Filas.h"

#include <cstdint>
#include <string>

namespace ordenescompratest {

// The received voucher `id` of the branch 1, number `numero` of the account `uen`-`cuenta` (its current
// account `ctaCte`), in `cuotas` instalments.
struct ComprobanteRecibido {
    std::int32_t id;
    std::int16_t uen;
    std::int32_t cuenta, ctaCte, numero;
    std::int16_t cuotas;
};
inline void ComprobanteEnCuotas(db::Connection& c, const ComprobanteRecibido& k) {
    // The entity's code: the UEN in 5 digits and the account in 10.
    const std::string uen = std::to_string(k.uen), cuenta = std::to_string(k.cuenta);
    const std::string entidad =
        std::string(5 - uen.size(), '0') + uen + std::string(10 - cuenta.size(), '0') + cuenta;
    prueba::fila(c, "IETERCEROSCOM",
                 {{"TCE_SUCURSAL", std::int16_t{1}},
                  {"TCE_IDCOMPROBANTE", k.id},
                  {"TCE_TIPOENTIDAD", std::int16_t{1}},
                  {"TCE_CODIGOENTIDAD", entidad},
                  {"TCE_TIPOCONCTACTE", "CT"},
                  {"TCE_CONCEPTOCTACTE", "FAC"},
                  {"TCE_LETRA", "A"},
                  {"TCE_PUNTOVENTA", std::int16_t{3}},
                  {"TCE_COMPROBANTE", k.numero},
                  {"TCE_FECHAEMISION", db::DateTime::date(2024, 10, 15)}});
    for (std::int16_t cuota = 1; cuota <= k.cuotas; ++cuota)
        prueba::fila(c, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                      {"DEU_CODIGOUEN", k.uen},
                      {"DEU_CODIGOMAE", k.cuenta},
                      {"DEU_CODIGOCTACTE", k.ctaCte},
                      {"DEU_TIPOCONCTACTE", "CT"},
                      {"DEU_CONCEPTOCTACTE", "FAC"},
                      {"DEU_LETRACBANTE", "A"},
                      {"DEU_PUNTOVENTACBANTE", std::int16_t{3}},
                      {"DEU_NUMEROCBANTE", k.numero},
                      {"DEU_FECHACBANTE", db::DateTime::date(2024, 10, 15)},
                      {"DEU_CUOTA", cuota},
                      {"DEU_FECHADEUDA", db::DateTime::date(2024, 11, 15)},
                      {"DEU_AFECTACION", "H"}});
}

// The quality purchase order `uen`-`numero` of `fecha` of the supplier `uenProveedor`-`proveedor`.
inline void OrdenCompra(db::Connection& c, std::int16_t uen, std::int32_t numero, db::DateTime fecha,
                        std::int16_t uenProveedor, std::int32_t proveedor) {
    prueba::fila(c, "ORDENCOMPRACALIDADCABEZA",
                 {{"OCC_UENORDEN", uen},
                  {"OCC_NUMEROORDEN", numero},
                  {"OCC_FECHAORDEN", fecha},
                  {"OCC_UENPROVEEDOR", uenProveedor},
                  {"OCC_CODIGOPROVEEDOR", proveedor}});
}

// A link `id` of application type `tipo` from the voucher 1-`numero1` (of type `tipo1`) of the account
// `uenCuenta`-`cuenta` to the order `uenOrden`-`orden`.
inline void Vinculo(db::Connection& c, std::int32_t id, std::int16_t tipo, const char* tipo1,
                    std::int32_t numero1, std::int16_t uenCuenta, std::int32_t cuenta, std::int16_t uenOrden,
                    std::int32_t orden) {
    prueba::fila(c, "APLICACIONCOMPROBANTES",
                 {{"TRA_IDENTIFICACION", id},
                  {"ACP_TIPOAPLICACION", tipo},
                  {"ACP_COMPROBANTE1TIPO", tipo1},
                  {"ACP_COMPROBANTE1SUCURSAL", std::int16_t{1}},
                  {"ACP_COMPROBANTE1NUMERO", numero1},
                  {"ACP_COMPROBANTE1UENCUENTA", uenCuenta},
                  {"ACP_COMPROBANTE1CODIGOCUENTA", cuenta},
                  {"ACP_COMPROBANTE2SUCURSAL", uenOrden},
                  {"ACP_COMPROBANTE2NUMERO", orden}});
}

}  // namespace ordenescompratest
