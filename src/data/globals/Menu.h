#pragma once
// The session's globals of the main menu and the UEN change: what a form opened from the menu reads.
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace data {

struct GlobalesMenu {
    // The document key and starting voucher a form opened from the menu reads (the adjustment
    // notes start from a cleared key), the shared scratch text and the journal-entry currency mode
    // of the UEN being processed.
    std::string GLO_CodigoComprobanteInicial;
    // The voucher code a sales note opened from a statement starts with ("NCRE", "NDEB").
    std::string GLO_ComprobanteAIngresar;
    std::string GLO_TipoComprobante, GLO_CodigoComprobante, GLO_LetraComprobante;
    std::int16_t GLO_SucursalComprobante = 0;
    std::int32_t GLO_NumeroComprobante = 0;
    db::DateTime GLO_FechaComprobante;
    std::int16_t GLO_UenCuentaComprobante = 0;
    std::int32_t GLO_CodigoCuentaComprobante = 0;
    // The entry/exit mark of a waybill or freight voucher being reprinted (an official number for
    // an internal settlement).
    std::string GLO_EntradaSalidaComprobante;
    std::string GLO_TextoAuxiliar;
    std::string GLO_MonedaAsientos = "1";
};

}  // namespace data
