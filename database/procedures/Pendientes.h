// The pending order lines of a request, as the listing procedure List_Pendientes returns them: one row
// per application row (a remittance not yet invoiced, an invoice not yet delivered, a return not yet
// credited) with its signed quantity, and for remitting and invoicing one bare row per order line with
// quantity 0, which its reader nets to what the order line still has pending. The statement is kept
// here so that whatever measures or copies the listing reads the very same rows.
#pragma once

#include "platform/db/Connection.h"

#include <cstdint>
#include <string>

namespace procedimientos {

// The request, as List_Pendientes takes its twenty arguments.
struct SolicitudPendientes {
    std::string tipo = "F";              // "R" to remit, "F" to invoice, "C" to credit
    std::string lado = "NV";             // "NV" sales orders, "NP" purchase orders
    std::string comercializacion = "T";  // "T": every trading kind
    std::string rubroDesde = " ", rubroHasta = "zz";
    std::int32_t articuloDesde = 0, articuloHasta = 999999;
    std::int32_t uenDesde = 0, cuentaDesde = 0, uenHasta = 99, cuentaHasta = 999999;
    std::string fechaDesde = "19000101", fechaHasta = "21001231";  // planned invoicing, "yyyymmdd"
    std::int32_t uenVendedorDesde = 0, vendedorDesde = 0, uenVendedorHasta = 99, vendedorHasta = 9999;
    std::int32_t autorizacion = 0;  // not 0: only authorised lines
    std::int32_t formaPago = 0;     // not 0: only orders of those payment terms
};

struct ConsultaPendientes {
    std::string sql;
    db::Params parametros;
};
// The statement of the request on `cn` (its dialect, and the rest start of its parameter row).
ConsultaPendientes ArmarConsultaPendientes(db::Connection& cn, const SolicitudPendientes& s);

}  // namespace procedimientos
