#pragma once
// The save of a supplier's voucher of the order lines (invoice, debit or credit note) from its record,
// with no form: one transaction of Graba_conexion. Mode "A" spreads the internal taxes typed over the
// lines, draws the book's number (a pre-numbered book) and the journal entry's, and writes the header and
// lines (in the purchase or the sales tables by the document's VAT book), the order lines' counters, the
// application rows, the current account with its tax items and register rows (each with its
// certificate number), and the journal entry; mode "B" undoes the same and marks the entry deleted.
// Then the audit row. Every writer raises; the first refusal shows the save error box once and rolls
// everything back, as does any other error (shown under the step that met it). The deletion's writers
// and the application rows' keep their own box and stop the save.
//
//   vouchers::purchase_invoicing::FacturaCompraAGrabar f = form.ArmarFacturaCompraAGrabar();
//   vouchers::purchase_invoicing::NumerosFacturaCompra n;
//   bool grabada = vouchers::purchase_invoicing::GrabarFacturaCompra(s, f, n);
#include "business/journal/Asientos.h"
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/posting/CuentaComprobante.h"
#include "platform/db/Value.h"
#include "vouchers/LineasAsientoFacturacion.h"
#include "vouchers/RenglonesFacturacionAGrabar.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vouchers::purchase_invoicing {

// One row of the perception grid (FSPRPercepciones) by jurisdiction.
struct PercepcionFacturaCompraAGrabar {
    std::string clave;   // ComPercClave: the model's key, the jurisdiction's postal code at 15-19
    double importe = 0;  // ComPercImporte
};

// One row of the lines grid: what the line writers take, and the row as the journal entry reads it.
struct RenglonFacturaCompraAGrabar {
    RenglonFacturacionAGrabar renglon;  // the writers' columns
    std::int32_t tipoBien = 0;          // ComColTipoBien, the sales book's line
    RenglonAsientoFacturacion asiento;  // the entry's columns (RenglonesAsientoDeGrillas)
};

// Everything the save writes, taken from the form once at "&Grabar".
struct FacturaCompraAGrabar {
    std::string modo;                // LOC_Modo: "A" or "B"
    business::ClaveDocumento clave;  // FTXTCodigoComprobante, FTXTLetracomprobante, FPLISucursalComprobante,
                                     // FPLINumeroComprobante, FPDTFecha, FPLICodigoUENCta, FPLICodigoCuenta
                                     // (as the form put them into the session; the type as it loaded it)
    std::string fecha;               // FPDTFecha's text: a sales-book line's due date without a plan
    std::string denominacion;        // FTXTComprobante: the entry's reference and the audit row's table
    std::string nombre;              // FTXTNombre
    std::string documentoMostrado;   // FMSKDnicuit's text, the entry's taxpayer document
    std::string puntoVenta;          // FPLISucursalComprobante's text, for the entry's VAT voucher
    // What the voucher code's book left in the session at the load.
    std::string subdiarioIva;          // GLO_SubdiarioIva: "C" the purchase book, "V" the sales book
    std::string afectacion;            // GLO_AfectacionComprobante: "D" or "H"
    std::string docContable;           // GLO_DocContable: the entry's accounting document
    bool prenumerado = false;          // GLO_Prenumerado: the book draws the number
    bool conCuentaCorriente = false;   // SCMDVencimientos enabled and shown
    bool facturaInterna = false;       // FacturaInterna
    bool liquidacionCtaOrden = false;  // FacturaLiquidacionCtaOrden (mode "B")
    // The account's row (RsCuenta) and its postal code (RsCodigoPostal), each column as read.
    documents::CuentaComprobanteAGrabar cuenta;
    // The totals frame, as the fields give their values.
    std::string subtotal;             // FPDSSubtotal
    std::string iva;                  // FPDSIVA
    std::string acrecIva;             // FPDSAcrecIVA
    std::string percIva;              // FPDSPercIVa
    std::string percIibb;             // FPDSPercIIBB
    std::string impuestosInternos;    // FPDSImpuestosInternos
    std::string total;                // FPDSTotal
    double tasaPercepcionIibb = 0;    // LOC_PorcentajePercIIBB
    double minimoPercepcionIibb = 0;  // LOC_MinimoPercIIBB
    double minimoPercepcionIva = 0;   // MinimoPercepcionIVA
    std::int32_t agrupacion = 0;      // MDBCAgrupacion (0: none chosen)
    std::int32_t moneda = 0;          // MCBXMoneda (0: none chosen)
    std::string cotizacion;           // FPDSCotizacionDolar
    std::string observaciones;        // FPMEObservaciones
    std::string cai;                  // FTXTCAI
    std::string vencimientoCai;       // FPDTVtoCAI (FPDTFecha's text when empty or not a date)
    std::string comprobanteFiscal;    // FTXTCompFiscal
    std::vector<RenglonFacturaCompraAGrabar> renglones;        // every row of FSPRFacturaRenglon
    std::vector<AplicacionPedidoAGrabar> aplicaciones;         // every row of FSPRFacturaAplicacion
    std::vector<PercepcionFacturaCompraAGrabar> percepciones;  // every row of FSPRPercepciones
    // The entry's input besides its lines and perceptions (DatosAsientoCompra).
    DatosAsientoFacturacion asiento;
    documents::PlanVencimientos plan;  // the instalment editor's plan
    // Mode "B": the stored voucher's journal entry (LOC_SucursalAsiento, LOC_NumeroAsiento).
    std::int16_t asientoSucursal = 0;
    std::int32_t asientoNumero = 0;
};

// The numbers the save drew (mode "A"), or the stored voucher's (mode "B").
struct NumerosFacturaCompra {
    std::int32_t numeroComprobante = 0;  // the voucher's number as written
    bool numerado = false;               // the book drew it
    std::int16_t asientoSucursal = 0;
    std::int32_t asientoNumero = 0;
};

// The internal taxes of the lines that carry one brought to the total typed: the difference shared by
// quantity, each share rounded to 2, the last such line taking the rest (shown with two decimals).
// False when nothing changed.
bool AjustarImpuestosInternos(std::vector<RenglonAsientoFacturacion>& renglones, double total);

// The journal entry's input lines of the voucher (the invoiced vouchers' builder with the purchase
// rules), under the step "Llenar_Linea_Asiento"; the dollar conversion dated `fechaAsiento` (the
// entry's header date).
std::vector<business::RenglonAsiento> LineasAsientoFacturaCompra(data::Session& s,
                                                                 const FacturaCompraAGrabar& f,
                                                                 const db::DateTime& fechaAsiento);

// The steps of the save, each inside the caller's transaction; a writer's failure raises (the caller's
// documents::PasosComprobante shows it); `n` gets the numbers as they are drawn.
class GrabacionFacturaCompra {
  public:
    GrabacionFacturaCompra(data::Session& s, const FacturaCompraAGrabar& f, NumerosFacturaCompra& n);
    // Mode "A": everything, the internal taxes spread first. False after a box of a step that keeps its
    // own.
    bool Alta();
    // Mode "B".
    bool Baja();
    // The document's VAT book is the sales one: its sub-journal is neither "C" nor empty.
    bool LibroVentas() const;
    // The header with its numbers: in the purchase tables (GrabarAltaCabeza), or the sales tables
    // (GrabarAltaCabezaVenta).
    void AltaCabeza(bool libroVentas);
    // Line `fila` (from 1) in the purchase (GrabarAltaRenglones) or the sales tables.
    void AltaRenglon(std::int16_t fila, bool libroVentas);
    // The register rows of perception `clave` (one per jurisdiction of a split gross-income one).
    void RetencionesMensuales(const std::string& clave);
    bool Auditoria();

  private:
    void AltaCtaCte(std::int16_t fila);
    void AltaCtaCteIm(const std::string& clave);
    void Asiento();
    double importe(const std::string& campo) const;

    data::Session& s_;
    FacturaCompraAGrabar f_;
    NumerosFacturaCompra& n_;
};

// The save: true once committed. `n` holds the numbers (for a failed one, what it had drawn).
bool GrabarFacturaCompra(data::Session& s, const FacturaCompraAGrabar& f, NumerosFacturaCompra& n);

}  // namespace vouchers::purchase_invoicing
