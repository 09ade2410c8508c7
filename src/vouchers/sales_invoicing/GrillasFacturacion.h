#pragma once
// The sales voucher's grids as the invoicing form, its loaders and its save address them: the
// columns of its four grids with their definition, and the per-row formulas of the lines grid and of
// the perception grid. A ROUND inside a grid formula sends halves away from zero (the spreadsheet's
// rule), not to even as the program's own rounding does.
#include "data/Session.h"
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <utility>

namespace vouchers {

// The lines grid FSPRFacturaRenglon (44 columns), by number.
enum ColumnaRenglon {
    RenColPedido = 1,
    RenColRubro,
    RenColArticulo,
    RenColDescripcion,
    RenColPendiente,
    RenColCantidad,
    RenColUnidad,
    RenColPrecio,
    RenColImporte,
    RenColImputacion,
    RenColFechaPedido,
    RenColPedidoTipo,
    RenColPedidoCodigo,
    RenColPedidoLetra,
    RenColPedidoSucursal,
    RenColPedidoNumero,
    RenColPedidoRenglon,
    RenColTasaIva,
    RenColIva,
    RenColTasaAcrecentamiento,
    RenColAcrecentamiento,
    RenColTasaPercepcionIva,
    RenColPercepcionIva,
    RenColCosto,
    RenColUenVendedor,
    RenColVendedor,
    RenColTasaCosto,
    RenColListaCosto,
    RenColImpuestoInterno,
    RenColImporteImpuestoInterno,
    RenColImputacionImpuestoInterno,
    RenColPrecioPedido,
    RenColCambioPedido,
    RenColMonedaPedido,
    RenColCostoMoneda,
    RenColCambioCosto,
    RenColMonedaCosto,
    RenColFechaImplementacion,
    RenColOperativa,
    RenColPrecioInteres,
    RenColPrecioFlete,
    RenColTipoInsumo,
    RenColVencimientoEstimado,
    RenColTipoBien,
    RenColumnas = RenColTipoBien
};

// The four grids' columns, cells, widths and hidden columns: the lines, the order-line applications,
// the applied vouchers and the perceptions; every row 13 points high.
void DefinirGrillasFacturacion(ui::Grid& renglones, ui::Grid& aplicacion, ui::Grid& comprobantes,
                               ui::Grid& percepciones);
// Every line summed from its run of application rows (quantity and pending), marked "A" in column
// 39; a line left without rows ("B") is removed.
void AcumularAplicacionesGrillas(ui::Grid& renglones, const ui::Grid& aplicacion, int colClave,
                                 int colPendiente, int colCantidad, int colClaveApl, int colPendienteApl,
                                 int colCantidadApl);
// The order's and the costing currency's rates of line `fila` (0: every line): 1 for pesos, the
// voucher's rate `cotizacion` for its currency `moneda`, else that currency's selling rate on `fecha`.
void ActualizarCambiosGrilla(data::Session& s, ui::Grid& renglones, int fila, std::int16_t pesos,
                             std::int32_t moneda, const std::string& cotizacion, const db::DateTime& fecha);
// The cost of line `fila`'s article in the newest cost list of the session's day into its cost, costing
// currency (`moneda`), interest rate and list columns; False when no list has the article. The sales
// voucher takes the newest list begun and ended by then; the purchase voucher (`vigente`) the newest one
// in force that day.
bool LeerCostoLista(data::Session& s, ui::Grid& renglones, int fila, const std::string& rubro,
                    const std::string& subrubro, std::int32_t articulo, std::int16_t moneda, bool vigente);
// Row `fila` of the order-line selection appended to the application grid; its quantity to invoice
// starts as its pending one, both made positive when `sinSigno`. The new row's number.
int AgregarFilaAplicacion(const ui::Grid& seleccion, int fila, ui::Grid& aplicacion, bool sinSigno);
// Supr in the application grid: the current row goes unless it is the only one, and the focus moves on.
void BorrarFilaAplicacion(ui::Form& form, ui::Grid& aplicacion);
// An application quantity fits its pending one: of the same sign and not beyond it; any quantity when
// nothing is pending.
bool CantidadAplicacionValida(double cantidad, double pendiente);
// The lines and the application grids alone (the purchase voucher's share them).
void DefinirGrillaRenglonesFacturacion(ui::Grid& renglones);
void DefinirGrillaAplicacionFacturacion(ui::Grid& aplicacion);
// The purchase voucher's perception grid: description, amount typed, logical key.
void DefinirGrillaPercepcionesCompra(ui::Grid& percepciones);

// The order-line application grid FSPRFacturaAplicacion (27 columns).
enum ColumnaAplicacion {
    AplColPedido = 1,
    AplColRemito,
    AplColArticulo,
    AplColDescripcion,
    AplColPendiente,
    AplColCantidad,
    AplColUnidad,
    AplColFechaPedido,
    AplColPedidoTipo,
    AplColPedidoCodigo,
    AplColPedidoLetra,
    AplColPedidoSucursal,
    AplColPedidoNumero,
    AplColPedidoRenglon,
    AplColEntradaSalida,
    AplColTipoRM,
    AplColCodigoRM,
    AplColLetraRM,
    AplColSucursalRM,
    AplColNumeroRM,
    AplColRenglonRM,
    AplColFechaRM,
    AplColRubro,
    AplColFechaImplementacion,
    AplColIdentificacion,
    AplColTipoInsumo,
    AplColTipoRemito,
    AplColumnas = AplColTipoRemito
};

// The order-line selection's column to the lines grid's that the sales and purchase vouchers copy alike,
// in ascending selection order (the cells are completed in that order, so the article comes before
// its price, cost and quantity).
inline constexpr std::pair<int, int> ColumnasRenglonSeleccion[] = {
    {documents::colpedido::ColRubro, RenColRubro},
    {documents::colpedido::ColArticulo, RenColArticulo},
    {documents::colpedido::ColDescripcion, RenColDescripcion},
    {documents::colpedido::ColUnidad, RenColUnidad},
    {documents::colpedido::ColPrecio, RenColPrecioPedido},
    {documents::colpedido::ColMoneda, RenColMonedaPedido},
    {documents::colpedido::ColCosto, RenColCostoMoneda},
    {documents::colpedido::ColTasaCosto, RenColTasaCosto},
    {documents::colpedido::ColListaCosto, RenColListaCosto},
    {documents::colpedido::ColUenVendedor, RenColUenVendedor},
    {documents::colpedido::ColVendedor, RenColVendedor},
    {documents::colpedido::ColPedidoTipo, RenColPedidoTipo},
    {documents::colpedido::ColPedidoCodigo, RenColPedidoCodigo},
    {documents::colpedido::ColPedidoLetra, RenColPedidoLetra},
    {documents::colpedido::ColPedidoSucursal, RenColPedidoSucursal},
    {documents::colpedido::ColPedidoNumero, RenColPedidoNumero},
    {documents::colpedido::ColPedidoRenglon, RenColPedidoRenglon},
    {documents::colpedido::ColPendiente, RenColPendiente},
    {documents::colpedido::ColFechaImplementacion, RenColFechaImplementacion},
    {documents::colpedido::ColPedido, RenColPedido},
    {documents::colpedido::ColFechaPedido, RenColFechaPedido},
};

// The order-line selection's column (ColumnasRenglonPedido.h) to the application grid's, in ascending
// selection order: how a marked row becomes an application row of the sales and purchase vouchers.
inline constexpr std::pair<int, int> ColumnasAplicacionSeleccion[] = {
    {documents::colpedido::ColFechaComprobante, AplColFechaRM},
    {documents::colpedido::ColComprobante, AplColRemito},
    {documents::colpedido::ColRubro, AplColRubro},
    {documents::colpedido::ColArticulo, AplColArticulo},
    {documents::colpedido::ColDescripcion, AplColDescripcion},
    {documents::colpedido::ColCantidad, AplColPendiente},
    {documents::colpedido::ColUnidad, AplColUnidad},
    {documents::colpedido::ColPedidoTipo, AplColPedidoTipo},
    {documents::colpedido::ColPedidoCodigo, AplColPedidoCodigo},
    {documents::colpedido::ColPedidoLetra, AplColPedidoLetra},
    {documents::colpedido::ColPedidoSucursal, AplColPedidoSucursal},
    {documents::colpedido::ColPedidoNumero, AplColPedidoNumero},
    {documents::colpedido::ColPedidoRenglon, AplColPedidoRenglon},
    {documents::colpedido::ColEntradaSalida, AplColEntradaSalida},
    {documents::colpedido::ColTipoRM, AplColTipoRM},
    {documents::colpedido::ColCodigoRM, AplColCodigoRM},
    {documents::colpedido::ColLetraRM, AplColLetraRM},
    {documents::colpedido::ColSucursalRM, AplColSucursalRM},
    {documents::colpedido::ColNumeroRM, AplColNumeroRM},
    {documents::colpedido::ColRenglonRM, AplColRenglonRM},
    {documents::colpedido::ColFechaImplementacion, AplColFechaImplementacion},
    {documents::colpedido::ColPedido, AplColPedido},
    {documents::colpedido::ColFechaPedido, AplColFechaPedido},
    {documents::colpedido::ColIdentificacion, AplColIdentificacion},
    {documents::colpedido::ColTipoNK, AplColTipoRemito},
};

// The applied-voucher grid FSPRAplicacionComprobantes (10 columns).
enum ColumnaComprobantes {
    CbteColMarca = 1,
    CbteColComprobante,
    CbteColFecha,
    CbteColImporte,
    CbteColAfectacion,
    CbteColTipo,
    CbteColCodigo,
    CbteColLetra,
    CbteColSucursal,
    CbteColNumero,
    CbteColumnas = CbteColNumero
};

// The perception grid FSPRPercepciones (6 columns).
enum ColumnaPercepcion {
    PercColDescripcion = 1,
    PercColImporte,
    PercColClave,
    PercColTasa,
    PercColBase,
    PercColMinimo,
    PercColumnas = PercColMinimo
};

inline constexpr const char* FormulaPrecio = "ROUND(AF#*AG#,4)";
inline constexpr const char* FormulaCosto = "ROUND(AI#*AJ#,4)";
inline constexpr const char* FormulaImporte = "ROUND(F#*H#,2)";
// VAT apart, or contained in the amount.
inline constexpr const char* FormulaIvaDiscriminado = "ROUND(I#*R#/100,3)";
inline constexpr const char* FormulaIvaIncluido = "ROUND(I#-(I#/(1+(R#/100))),3)";
// The surcharge on an unregistered buyer (VAT condition 5), VAT apart or contained; any other
// condition takes the rate on the VAT.
inline constexpr const char* FormulaSinAcrecentamiento = "ROUND(S#*T#/100,2)";
inline constexpr const char* FormulaAcrecentamientoDiscriminado = "ROUND((I#+S#)*((R#*(T#/100))/100),2)";
inline constexpr const char* FormulaAcrecentamientoIncluido = "ROUND(I#*((R#*(T#/100))/100),2)";
inline constexpr const char* FormulaPercepcionIva = "ROUND(I#*V#/100,2)";
inline constexpr const char* FormulaImpuestoInterno = "ROUND(F#*AC#,2)";
// The perception grid's amount: the rate on the base when the base exceeds the minimum.
inline constexpr const char* FormulaPercepcionIIBB = "if(E#>F#,ROUND(D#*E#/100,2),0)";

}  // namespace vouchers
