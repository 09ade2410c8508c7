// The pending order lines of a request, as the listing procedure List_Pendientes returns them: one row
// per application row (a remittance not yet invoiced, an invoice not yet delivered, a return not yet
// credited) with its signed quantity, and for remitting and invoicing one bare row per order line with
// quantity 0, which its reader nets to what the order line still has pending. The statement is kept
// here so that whatever measures or copies the listing reads the very same rows.
#pragma once

#include "platform/db/Connection.h"

#include <cstdint>
#include <string>
#include <vector>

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

// The request of List_Pendientes's twenty arguments (of their declared types), as the procedure reads it.
SolicitudPendientes SolicitudDe(const std::vector<db::Value>& argumentos);

struct ConsultaPendientes {
    std::string sql;
    db::Params parametros;
};
// The statement of the request on `cn` (its dialect, and the rest start of its parameter row).
ConsultaPendientes ArmarConsultaPendientes(db::Connection& cn, const SolicitudPendientes& s);

// ---- the work table of a generation (MFRMGeneraPendientes), which Alta_CCIPendientesTabla copies
// Its columns, as the rows of the listing fill them: FILA numbers them for the netting, and
// CANTIDADVOLCADA keeps the quantity as the copy writes it (CantidadVolcada of CANTIDAD). The table is
// the generation's own (a temporary table of its connection) and holds one workstation's rows of one
// period and kind, which the copy takes from its arguments; the article's text and the mark are not
// kept either, as nothing after the fill reads them.
inline constexpr const char* kColumnasTrabajoPendientes =
    "FILA INTEGER PRIMARY KEY, RUBRO VARCHAR(3), SUBRUBRO VARCHAR(3), CODARTICULO INTEGER, UMA VARCHAR(5), "
    "CUENTAUEN SMALLINT, CUENTAMAE INTEGER, CUENTA VARCHAR(50), PEDTIPO VARCHAR(2), PEDCODIGO VARCHAR(5), "
    "PEDLETRA VARCHAR(1), PEDSUCURSAL SMALLINT, PEDNUMERO INTEGER, PEDRENGLON SMALLINT, PEDFECHA DATE, "
    "PEDIDO VARCHAR(50), CBTEENTRADASALIDA VARCHAR(1), CBTETIPO VARCHAR(2), CBTECODIGO VARCHAR(5), "
    "CBTELETRA VARCHAR(1), CBTESUCURSAL SMALLINT, CBTENUMERO INTEGER, CBTERENGLON SMALLINT, CBTEFECHA DATE, "
    "COMPROBANTE VARCHAR(50), CANTIDAD NUMERIC(14,4), CANTIDADPEDIDA NUMERIC(14,4), CANTIDADFACTURADA "
    "NUMERIC(14,4), CANTIDADNC NUMERIC(14,4), COMERCIALIZACION VARCHAR(3), IDENTIFICACION INTEGER, "
    "CANTIDADVOLCADA NUMERIC(14,4)";
inline constexpr int kCantidadColumnasTrabajoPendientes = 32;
// The order the netting walks and the copy follows.
inline constexpr const char* kOrdenTrabajoPendientes =
    " ORDER BY CUENTAUEN, CUENTAMAE, PEDFECHA DESC, PEDIDO DESC, CBTEFECHA DESC, COMPROBANTE DESC, FILA";
// The same order as an index of the work table: made once the table is filled, it spares the netting
// and the copy a sort each.
inline constexpr const char* kIndiceTrabajoPendientes =
    "CUENTAUEN, CUENTAMAE, PEDFECHA DESC, PEDIDO DESC, CBTEFECHA DESC, COMPROBANTE DESC, FILA";
// The quantity the copy writes for a work-table quantity: as the program reads the 4-decimal column
// back (SQLite keeps the double it was given, which the reading rounds half to even), without its sign.
db::Currency CantidadVolcada(double cantidad);

}  // namespace procedimientos
