#pragma once
// What a voucher made from order lines (the sales voucher, the purchase voucher) leaves inside its
// save on the order lines, remito lines, freight vouchers and earlier vouchers it settles, on the
// session's document key (GLO_TipoComprobante ... GLO_CodigoCuentaComprobante, GLO_CodigoUEN), from
// the rows of its lines grid, its order-line application grid and its applied-vouchers grid (the
// columns of GrillasFacturacion.h, which both forms share). Each writer is one stored procedure run by
// the save protocol: True when it returned 0, False after the save error box; an unexpected error
// names the writer in ProcesoGrabacion (when still empty) and goes on to the save, which rolls back.
#include "data/Session.h"
#include "documents/order_lines/AplicacionesPedido.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <string>

namespace vouchers {

// The application rows' writers live in the document kit (documents/order_lines/AplicacionesPedido.h),
// shared with the barter note.
using documents::DocumentoVinculos;
using documents::ModiApliFacVtaRemito;
using documents::ParteAplicacion;

// The line's order is dated before the application rows came in (its date, column 11, before the
// implementation date the line carries, column 38), so its quantities are kept on the order line
// itself. A line without order (number 0) or without either date is not.
bool PedidoAnteriorImplementacion(const ui::Grid& renglones, int fila);

// The invoice line an application row belongs to: the first line whose column 1 equals the row's
// column 1 (0 when none).
std::int32_t RenglonDeAplicacion(const ui::Grid& renglones, const ui::Grid& aplicacion, int fila);

// MODI_FACTURAPEDIDO: the line's quantity (absolute, flag 1 for a credit) on its order line.
bool ModiFacturaPedido(data::Session& s, const ui::Grid& renglones, std::int16_t fila,
                       const std::string& modo);
// MODI_REMITOPEDIDO: the remito line's quantity with its sign (a return is negative).
bool ModiRemitoPedido(data::Session& s, const ui::Grid& renglones, std::int16_t fila,
                      const std::string& modo);
// MODI_VALEFLETENC: a freight-difference note's line (code "DIFFL") on the freight voucher its
// columns 15 and 16 name.
bool GrabarModiValesNC(data::Session& s, const ui::Grid& renglones, std::int16_t fila,
                       const std::string& modo);

// ALTA_APLICFACVTAREMITO for row `fila` of the application grid: its order line and linked document
// handed to the kit's writer with line `renglon` of this document and quantity `cantidad`.
bool AltaApliFacVtaRemito(data::Session& s, const ui::Grid& aplicacion, int fila, std::int32_t renglon,
                          double cantidad, const DocumentoVinculos& d);

// Type-5 application of this voucher (line = the row) to the earlier voucher of row `fila` of the
// applied-vouchers grid (line 0), its amount as the quantity, operation "A".
bool GrabarAltaAplicacionComprobante(data::Session& s, const ui::Grid& comprobantes, int fila);

// The links of line `fila` after its line writer: the order line's counters when its order predates
// the application rows, and the freight voucher of a "DIFFL" note.
bool GrabarVinculosRenglon(data::Session& s, const ui::Grid& renglones, std::int16_t fila,
                           const DocumentoVinculos& d);
// Every application row of an input article (column 26 "A"): completed when it exists (column 25),
// else added.
bool GrabarAplicacionesPedido(data::Session& s, const ui::Grid& renglones, const ui::Grid& aplicacion,
                              const DocumentoVinculos& d);
// Every marked row (column 1) of the applied-vouchers grid.
bool GrabarComprobantesAplicados(data::Session& s, const ui::Grid& comprobantes);

}  // namespace vouchers
