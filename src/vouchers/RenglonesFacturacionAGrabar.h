#pragma once
// The rows of an invoicing form's lines grid and order-line application grid as a save from a record
// takes them (the columns of sales_invoicing/GrillasFacturacion.h, which the sales and purchase vouchers
// share), read once from the grids, and what the save writes from them: the line values of
// ALTA_FACTURACOMPRARENGLON and ALTA_FACTURAVENTARENGLON, and the links each line leaves on its order
// line and freight voucher. The links' writers raise (documents/posting/PasoProcedimiento.h): a refusal
// reaches the save's one step box, any other error names the writer's step in ProcesoGrabacion.
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "documents/order_lines/AplicacionesPedido.h"
#include "platform/db/Value.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vouchers {

// One row of the lines grid (FSPRFacturaRenglon). Texts as the cells show them unless said trimmed.
struct RenglonFacturacionAGrabar {
    std::string pedido;               // RenColPedido, trimmed: the key its application rows name
    std::string rubro;                // RenColRubro (also the sub-group)
    std::int32_t articulo = 0;        // RenColArticulo
    double cantidad = 0;              // RenColCantidad
    double precio = 0;                // RenColPrecio
    double costo = 0;                 // RenColCosto
    double cambioCosto = 0;           // RenColCambioCosto
    double impuestoInterno = 0;       // RenColImpuestoInterno
    double tasaIva = 0;               // RenColTasaIva
    double tasaAcrecentamiento = 0;   // RenColTasaAcrecentamiento
    double tasaPercepcionIva = 0;     // RenColTasaPercepcionIva
    double tasaCosto = 0;             // RenColTasaCosto
    std::int16_t listaCosto = 0;      // RenColListaCosto
    std::int32_t uenVendedor = 0;     // RenColUenVendedor
    std::int32_t vendedor = 0;        // RenColVendedor
    std::string pedidoTipo;           // RenColPedidoTipo
    std::string pedidoCodigo;         // RenColPedidoCodigo
    std::string pedidoLetra;          // RenColPedidoLetra
    std::int32_t pedidoSucursal = 0;  // RenColPedidoSucursal
    std::int32_t pedidoNumero = 0;    // RenColPedidoNumero
    std::int32_t pedidoRenglon = 0;   // RenColPedidoRenglon
    std::string fechaPedido;          // RenColFechaPedido, trimmed
    std::string fechaImplementacion;  // RenColFechaImplementacion, trimmed
};

// One row of the order-line application grid (FSPRFacturaAplicacion).
struct AplicacionPedidoAGrabar {
    std::string pedido;               // AplColPedido, trimmed: the line it belongs to
    std::string tipoInsumo;           // AplColTipoInsumo, trimmed: "A" an input article's row
    std::int32_t identificacion = 0;  // AplColIdentificacion: the stored row (0 a new one)
    double cantidad = 0;              // AplColCantidad
    double pendiente = 0;             // AplColPendiente
    std::string tipoRemito;           // AplColTipoRemito, trimmed
    documents::FilaAplicacion
        fila;  // the order line and linked document (AplColPedidoTipo ... AplColArticulo)
};

RenglonFacturacionAGrabar RenglonFacturacionDeGrilla(const ui::Grid& renglones, int fila);
AplicacionPedidoAGrabar AplicacionPedidoDeGrilla(const ui::Grid& aplicacion, int fila);

// The purchase line's values (ALTA_FACTURACOMPRARENGLON) of line number `fila`, `modo` and GLO_CodigoUEN
// last.
std::vector<db::Value> ValoresRenglonCompra(const data::Session& s, const business::ClaveDocumento& k,
                                            const RenglonFacturacionAGrabar& r, std::int16_t fila,
                                            const std::string& modo);
// The sales line's values (ALTA_FACTURAVENTARENGLON) of line number `fila` from the key through the due
// date `vencimiento` (the plan's last instalment's, or what the caller takes without a plan): the caller
// adds the last five.
std::vector<db::Value> ValoresRenglonVenta(const business::ClaveDocumento& k,
                                           const RenglonFacturacionAGrabar& r, std::int16_t fila,
                                           const std::string& vencimiento);

// The line's order predates the application rows (its date before the implementation date the line
// carries), so its quantities are kept on the order line itself; never for a line without order.
bool PedidoAnteriorImplementacion(const RenglonFacturacionAGrabar& r);

// MODI_FACTURAPEDIDO ("ModiFacturaPedido"): the line's quantity (absolute, flag 1 for a credit) on its
// order line, for the voucher code and account of the session's key.
void EscribirFacturaPedido(data::Session& s, const RenglonFacturacionAGrabar& r, const std::string& modo);
// The links of a line after its line writer: the order line's counters when its order predates the
// application rows (MODI_REMITOPEDIDO for a remito), and the freight voucher of a "DIFFL" note
// (MODI_VALEFLETENC "GrabarModiValesNC").
void EscribirVinculosRenglon(data::Session& s, const RenglonFacturacionAGrabar& r,
                             const documents::DocumentoVinculos& d);
// Every application row of an input article ("A"): completed when it exists, else added, on the line
// its order key names (0 when none); the kit's writers keep their own box: False after it.
bool GrabarAplicacionesPedido(data::Session& s, const std::vector<RenglonFacturacionAGrabar>& renglones,
                              const std::vector<AplicacionPedidoAGrabar>& aplicaciones,
                              const documents::DocumentoVinculos& d);

}  // namespace vouchers
