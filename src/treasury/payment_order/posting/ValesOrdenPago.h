#pragma once
// The freight vouchers (vales) a payment order settles: the amounts its current-account rows pay per
// vale, added up as the rows are posted, and the links of each vale to the order's own movement
// (Alta_IectasctesFL), written when the payee's account is set, carries the freight-voucher mark and
// behaviour option 20 of the installation is "1".
#include "data/Session.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace treasury::payment_order {

// One vale: its in/out mark, UEN and number (its identity), carrier, date ("dd/mm/yyyy"), client and
// the signed amount in pesos the order pays of it.
struct AcumuladoVale {
    std::string entradaSalida;
    std::int16_t uenVale = 0;
    std::int32_t numeroVale = 0;
    std::int16_t uenTransportista = 0;
    std::int32_t codigoTransportista = 0;
    std::string fecha;
    std::int16_t uenCliente = 0;
    std::int32_t codigoCliente = 0;
    db::Currency importe;
};

// Adds a row's payment in pesos to its vale (a new one at the end): added for a row on "H",
// subtracted otherwise. A row without mark, UEN or number names no vale.
void AcumularVale(std::vector<AcumuladoVale>& vales, const AcumuladoVale& fila, db::Currency pago,
                  const std::string& afectacionFila);

// The account's links are written: account set, freight-voucher mark, option 20 "1".
bool VinculaVales(data::Session& s, std::int16_t uen, std::int32_t cuenta);

// One Alta_IectasctesFL per vale, in order, naming the order's own movement (its voucher and
// instalment 1), its carátula and side.
void GrabarVinculosVales(data::Session& s, const std::vector<AcumuladoVale>& vales,
                         const documents::ClaveCtaCte& movimiento, std::int16_t sucursal,
                         std::int32_t caratula, const std::string& afectacion);

}  // namespace treasury::payment_order
