#pragma once
// The save of a sales voucher (an invoice, a note, a remito) from its record, with no form: one
// transaction of Graba_conexion.
//
// Mode "A" writes a remito's header and lines, or the voucher AFIP lists as the company's purchase
// ("CA"/"TL" from AFIP's list) in the purchase tables, or the sales header with its QR row and lines;
// each line's links on its order line and freight voucher, the order-line application rows and the
// applied vouchers; then the current account (its instalments, the barter's pending row, the
// perceptions' tax detail and register rows), a remito's weighing, the journal entry and the cost
// entry of the input lines; the kept CAE's release and the audit rows. The voucher and entry numbers
// are drawn inside and come back in NumerosFacturaVenta (the form shows them after the commit).
//
// Mode "B" deletes the header (a remito's with its lines), gives each line's quantity back to its
// order line (orders dated before the application rows) and a "DIFFL" note's freight voucher,
// deletes the application rows, a remito's weighing link and freight voucher, the barter's pending
// row of an "FK"/"NCFK", the current account with its tax detail and register rows, and marks both
// journal entries deleted; only unhooking (`soloDesenganchar`) unhooks the vouchers associated with
// it through its code's master table and deletes nothing. Then the audit row ("B", or "M" for the
// unhooking).
//
// Writers raise; the first refusal shows the save error box once; the shared deletions and the
// application rows' writers keep their own box; either stops the save and rolls everything back, as
// does any other error.
//
//   vouchers::sales_invoicing::FacturaVentaAGrabar f = form.ArmarFacturaVentaAGrabar();
//   vouchers::sales_invoicing::NumerosFacturaVenta n;
//   bool grabada = vouchers::sales_invoicing::GrabarFacturaVenta(s, f, n);
#include "business/journal/Asientos.h"
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/posting/CuentaComprobante.h"
#include "platform/db/Value.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/GrabacionVenta.h"
#include "vouchers/LineasAsientoFacturacion.h"
#include "vouchers/RenglonesFacturacionAGrabar.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vouchers::sales_invoicing {

// One row of the lines grid (FSPRFacturaRenglon) as the save reads it: the shared lines' record
// (its order key's texts trimmed; a "DIFFL" note's branch and number are its freight voucher's), and
// what a new voucher writes besides.
struct RenglonFacturaVentaAGrabar : RenglonFacturacionAGrabar {
    double costoMoneda = 0;             // RenColCostoMoneda: the cost entry's unit cost
    double importeImpuestoInterno = 0;  // RenColImporteImpuestoInterno
    double precioInteres = 0;           // RenColPrecioInteres
    double precioFlete = 0;             // RenColPrecioFlete
    std::int32_t tipoBien = 0;          // RenColTipoBien
    std::string tipoInsumo;             // RenColTipoInsumo, trimmed: "A" an input article
    std::string descripcion;            // RenColDescripcion, trimmed
};

// One marked row of the applied-vouchers grid (FSPRAplicacionComprobantes).
struct ComprobanteAplicadoFacturaVentaAGrabar {
    std::int16_t fila = 0;      // its row in the grid: the application's line
    std::string tipo;           // CbteColTipo, trimmed
    std::string codigo;         // CbteColCodigo, trimmed
    std::string letra;          // CbteColLetra, trimmed
    std::int16_t sucursal = 0;  // CbteColSucursal
    std::int32_t numero = 0;    // CbteColNumero
    std::string fecha;          // CbteColFecha, trimmed ("" when empty)
    double importe = 0;         // CbteColImporte
};

// One row of the order-line application grid (FSPRFacturaAplicacion) as the deletion reads it.
struct AplicacionFacturaVentaAGrabar {
    std::string tipoVinculado;        // AplColTipoRM, trimmed: "" or "RG" for an order line's own row
    std::int32_t identificacion = 0;  // AplColIdentificacion: the application row's id
};

// Everything the save writes, taken from the form once at "Grabar".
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
    PesadaRemito pesada;                    // that weighing, its article and the remito's direction
    std::string nombre;                     // FTXTNombre, the audit row's name
    std::string denominacion;               // FTXTComprobante, the audit row's table
    std::int16_t asientoSucursal = 0;       // LOC_SucursalAsiento: the stored voucher's entry
    std::int32_t asientoNumero = 0;         // LOC_NumeroAsiento
    std::int16_t asientoCostoSucursal = 0;  // LOC_SucursalAsientoCosto: its cost entry
    std::int32_t asientoCostoNumero = 0;    // LOC_NumeroAsientoCosto
    std::vector<RenglonFacturaVentaAGrabar> renglones;        // every row of FSPRFacturaRenglon
    std::vector<AplicacionFacturaVentaAGrabar> aplicaciones;  // every row of FSPRFacturaAplicacion

    // ---- a new voucher (mode "A") ----
    bool altaxAfip = false;       // AltaxAFIP: a voucher from AFIP's list (keeps AFIP's number)
    bool prenumerado = false;     // GLO_Prenumerado: the book draws the number
    bool electronico = false;     // GLO_TipoTalonario 3: an electronic book
    bool conDocContable = false;  // GLO_DocContable not empty: the voucher keeps a journal entry
    std::string afectacion;       // GLO_AfectacionComprobante: "D" or "H"
    std::string cae;              // GLO_CAEComprobante: the CAE AFIP gave (an electronic book)
    db::DateTime vencimientoCae;  // GLO_VencimientoCAE
    std::string fecha;            // FPDTFecha's text: a line's due date without a plan
    bool conQR = false;           // the QR image of ArchivoQR is on disk: its row is written
    // The CAE kept pending for this voucher (number 0: none), released with the voucher's rows.
    std::int16_t caeTipo = 0;        // its AFIP type
    std::int16_t caePuntoVenta = 0;  // its point of sale
    std::int32_t caeNumero = 0;      // its number
    // A remito's header.
    bool numeraRemito = false;                   // an order other than "NP", or ParametroZeriziriScada
    std::string observaciones;                   // FPMEObservaciones
    std::string lugarEntrega;                    // FPLILugarEntrega
    std::string horaSalida;                      // FPLITteHoraSalida and FPLITteMinutoSalida, two digits each
    std::string tteCalle;                        // FTXTTteCalle
    std::string tteNumero;                       // FPLITteNumero
    std::string ttePiso;                         // FTXTTtePiso
    std::string tteDepto;                        // FTXTTteDepto
    std::int16_t codigoPostalEntrega = 0;        // LOC_CodigoPostalEntrega
    std::string tteUenTransportista;             // FPLITteUENTransportista
    std::string tteCodigoTransportista;          // FPLITteCodigoTransportista
    std::string tteCodigoConductor;              // FPLITteCodigoConductor
    std::string ttePatenteChasis;                // FTXTTtePatenteChasis
    std::string ttePatenteAcoplado;              // FTXTTtePatenteAcoplado
    std::string tteCuitTransportista;            // FTXTTteCuitTransportista
    std::string tipoRecorrido;                   // MCBXTteTipoRecorrido's first letter
    std::string importeRemito;                   // FPDSImporteRemito
    std::string bruto;                           // FPLIBruto
    std::string tara;                            // FPLITara
    std::string neto;                            // FPLINeto
    documents::CuentaComprobanteAGrabar cuenta;  // RsCuenta and RsCodigoPostal, each column as read
    db::Value formaPago;  // MDBCFormaPago's position + 200 when shown, else MAE_CONCEPTOGCIAS
    // The totals frame, as the fields give their values.
    std::string subtotal;           // FPDSSubtotal
    std::string iva;                // FPDSIVA
    std::string acrecIva;           // FPDSAcrecIVA
    std::string percIva;            // FPDSPercIVa
    std::string percIibb;           // FPDSPercIIBB
    std::string impuestosInternos;  // FPDSImpuestosInternos
    std::string total;              // FPDSTotal
    std::string cotizacion;         // FPDSCotizacionDolar
    double cotizacionNota = 0;      // the voucher's rate as the tax detail divides by it
    std::int32_t agrupacion = 0;    // MDBCAgrupacion (0: none chosen)
    std::int32_t moneda = 0;        // MCBXMoneda (0: none chosen)
    std::int16_t monedaPesos = 0;   // PAR_GEN_MONEDAPESOS: an article's cost in pesos takes rate 1
    // The current account.
    bool conCuentaCorriente = false;   // SCMDVencimientos enabled: one movement per instalment
    documents::PlanVencimientos plan;  // the instalment editor's plan
    bool facturaInterno = false;       // FacturaInterno: no perceptions, no barter row
    bool altaCanje = false;            // ComprobanteCanje "F" with DiscriminaIVA: the barter's row
    std::vector<PercepcionVentaAGrabar> percepciones;  // every row of FSPRPercepciones
    double tasaPercepcionIva = 0;                      // TasaPercepcionIVA
    double minimoPercepcionIva = 0;                    // MinimoPercepcionIVA
    // The links.
    std::vector<AplicacionPedidoAGrabar> aplicacionesPedido;  // every row of FSPRFacturaAplicacion
    bool conComprobantesAplicados = false;                    // the applied-vouchers tab shows
    std::vector<ComprobanteAplicadoFacturaVentaAGrabar> comprobantesAplicados;  // its marked rows
    // The journal entries.
    std::string documentoMostrado;     // FMSKDnicuit's text, the entry's taxpayer document
    std::string puntoVenta;            // FPLISucursal's text, for the entry's VAT voucher
    DatosAsientoFacturacion asiento;   // the entry's input, its lines and perceptions as the grids give
                                       // them (the entry's date comes from its header)
    std::string cuentaContableCosto;   // CuentaContableComprobante: the cost entry's document
    bool diccionarioCosto = false;     // LOC_Comportamiento99 "S": input lines of the dictionary only
    bool cuentaEnDiccionario = false;  // CuentaEnDiccionario "S"
    // The date-change audit row: the book follows the server's date (`fechaLibro` its date, invalid
    // when it does not) and `autorizoFecha` (FPDTFecha's tag) authorised another.
    db::DateTime fechaLibro;
    std::string autorizoFecha;
};

// The numbers a save drew: the voucher's (0 when it kept the one typed), shown in the form's number
// field once the save has committed, and the journal entry's.
struct NumerosFacturaVenta {
    std::int32_t numero = 0;
    std::int16_t asientoSucursal = 0;
    std::int32_t asientoNumero = 0;
    // A remito's freight voucher, written with the weighing's link, for its print after the commit.
    ValeFleteGrabado vale;
};

// An article's purchase price, its currency's rate at `fecha` (1 for pesos) and description; 0 and 0
// when the article is not found.
void CostoCompraArticulo(data::Session& s, const std::string& rubro, std::int32_t articulo,
                         std::int16_t monedaPesos, const db::DateTime& fecha, double& costo, double& cambio,
                         std::string& descripcion);

// The steps of a new voucher, each inside the caller's transaction and kit step; `n` gets the numbers
// as they are drawn (the entry's starts as the record's).
class AltaFacturaVenta {
  public:
    AltaFacturaVenta(data::Session& s, const FacturaVentaAGrabar& f, NumerosFacturaVenta& n);
    // The header (with its QR row when `conQR`), lines, links and applications.
    bool Documento(bool conQR);
    // The instalments, the barter's row and the perceptions (nothing for a remito).
    void CuentaCorriente();
    // The sales header with its numbers (GrabarAltaCabeza).
    void Cabeza();
    // The voucher's journal entry and the cost entry of its input lines; `lineas` keeps the last lines
    // built.
    void Asiento();
    void AsientoCosto();
    // After the current account: a remito's weighing, or both entries.
    bool Cierre();
    // The voucher entry's input lines into `lineas` (how many); emptied when an error is raised.
    std::int32_t LlenarLineasAsiento();
    // Two lines per input line ("COSTOS" on the voucher's side, "COMPRAS" on the other) of its cost.
    std::vector<business::RenglonAsiento> RenglonesCosto();
    // The CAE's release and the audit rows (the date change's, then the voucher's).
    bool Auditoria();
    // The entry lines last built (the form's step writers hand them on).
    std::vector<business::RenglonAsiento> lineas;

  private:
    void CabezaRemito();
    void RenglonRemito(std::int16_t fila);
    void Renglon(std::int16_t fila);
    void CabezaCompra();
    void RenglonCompra(std::int16_t fila);
    void AltaCtaCte(std::int16_t cuota);
    void NoDebCrePendientes();
    void ComprobanteAplicado(const ComprobanteAplicadoFacturaVentaAGrabar& c);
    void numeroGrabado(std::int32_t numero);
    ImportesCabezaVenta importesCabeza() const;
    DatosAsientoAjuste datosAsiento(std::int32_t numero) const;

    data::Session& s_;
    const FacturaVentaAGrabar& f_;
    NumerosFacturaVenta& n_;
    std::vector<std::string> tiposInsumo_;  // the input mark of each line, "AN" once found in the dictionary
    business::CabeceraAsiento cabecera_;
};

// The save: true once committed. `n` holds the numbers it drew.
bool GrabarFacturaVenta(data::Session& s, const FacturaVentaAGrabar& f, NumerosFacturaVenta& n);

}  // namespace vouchers::sales_invoicing
