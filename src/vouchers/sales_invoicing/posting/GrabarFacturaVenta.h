#pragma once
// The deletion of a stored sales voucher (an invoice, a note, a remito) from its record, with no form:
// one transaction of Graba_conexion. Mode "B" deletes the header (a remito's with its lines), gives
// each line's quantity back to its order line (orders dated before the application rows) and a
// "DIFFL" note's freight voucher, deletes the application rows, a remito's weighing link and freight
// voucher, the barter's pending row of an "FK"/"NCFK", the current account with its tax detail and
// register rows, and marks both journal entries deleted; only unhooking (`soloDesenganchar`) unhooks
// the vouchers associated with it through its code's master table and deletes nothing. Then the audit
// row ("B", or "M" for the unhooking). The line links raise; the first refusal shows the save error
// box once; the shared deletions keep their own box; either stops the save and rolls everything back,
// as does any other error.
//
//   vouchers::sales_invoicing::FacturaVentaAGrabar f = form.ArmarFacturaVentaAGrabar();
//   vouchers::sales_invoicing::NumerosFacturaVenta n;
//   bool grabada = vouchers::sales_invoicing::GrabarFacturaVenta(s, f, n);
//
// A new voucher still saves from its form (MFRMVentasFacturacionRenglonPedido_Grabacion.cpp); the
// numbers it draws come back in NumerosFacturaVenta all the same.
#include "business/journal/Comprobantes.h"
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vouchers::sales_invoicing {

// One row of the lines grid (FSPRFacturaRenglon) as its links to the order line read it.
struct RenglonFacturaVentaAGrabar {
    std::string pedidoTipo;           // RenColPedidoTipo, trimmed
    std::string pedidoCodigo;         // RenColPedidoCodigo, trimmed
    std::string pedidoLetra;          // RenColPedidoLetra, trimmed
    std::int32_t pedidoSucursal = 0;  // RenColPedidoSucursal (a "DIFFL" note: the freight voucher's branch)
    std::int32_t pedidoNumero = 0;    // RenColPedidoNumero (a "DIFFL" note: the freight voucher's number)
    std::int32_t pedidoRenglon = 0;   // RenColPedidoRenglon
    std::string fechaPedido;          // RenColFechaPedido, trimmed ("" when empty)
    std::string fechaImplementacion;  // RenColFechaImplementacion, trimmed: the application rows' start
    double cantidad = 0;              // RenColCantidad
};

// One row of the order-line application grid (FSPRFacturaAplicacion) as the deletion reads it.
struct AplicacionFacturaVentaAGrabar {
    std::string tipoVinculado;        // AplColTipoRM, trimmed: "" or "RG" for an order line's own row
    std::int32_t identificacion = 0;  // AplColIdentificacion: the application row's id
};

// Everything the deletion writes, taken from the form once at "Grabar".
struct FacturaVentaAGrabar {
    std::string modo;                       // LOC_Modo: "B"
    business::ClaveDocumento clave;         // FTXTCodigoComprobante, FTXTLetracomprobante, FPLISucursal,
                                            // FPLINumeroComprobante, FPDTFecha, FPLICodigoUENCta,
                                            // FPLICodigoCuenta (the type as the list set it)
    bool remito = false;                    // GLO_ClaseMovimiento 9: a remito
    std::string entradaSalidaRemito;        // a remito's direction: "S" for "RP"/"RN", "E" for "PP", else
                                            // GLO_EntradaSalidaRemito as the list left it
    bool soloDesenganchar = false;          // LOC_SoloDesenganchar: only unhook the associated vouchers
    bool remitirDesdePesadas = false;       // RemitirDesdePesadas: a remito issued from a weighing
    std::string nombre;                     // FTXTNombre, the audit row's name
    std::string denominacion;               // FTXTComprobante, the audit row's table
    std::int16_t asientoSucursal = 0;       // LOC_SucursalAsiento: the stored voucher's entry
    std::int32_t asientoNumero = 0;         // LOC_NumeroAsiento
    std::int16_t asientoCostoSucursal = 0;  // LOC_SucursalAsientoCosto: its cost entry
    std::int32_t asientoCostoNumero = 0;    // LOC_NumeroAsientoCosto
    std::vector<RenglonFacturaVentaAGrabar> renglones;        // every row of FSPRFacturaRenglon
    std::vector<AplicacionFacturaVentaAGrabar> aplicaciones;  // every row of FSPRFacturaAplicacion
};

// The numbers a save drew: the voucher's (0 when it kept the one typed), shown in the form's number
// field once the save has committed.
struct NumerosFacturaVenta {
    std::int32_t numero = 0;
};

// The save: true once committed. `n` holds the numbers it drew.
bool GrabarFacturaVenta(data::Session& s, const FacturaVentaAGrabar& f, NumerosFacturaVenta& n);

}  // namespace vouchers::sales_invoicing
