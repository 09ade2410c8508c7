#pragma once
// The save of a livestock settlement (partial or final, by GLO_TipoLiquidacion) from its record, with
// no form: one transaction of Graba_conexion. Mode "A" draws the voucher's number (a pre-numbered
// book) and the journal entry's (a branch that keeps entries), writes the header, one line per item
// with the register line and tax item its accumulator calls for, one current-account movement per due
// date, the two tax items of a purchase sub-journal and the journal entry; mode "B" deletes the stored
// settlement with all it left behind. Then the audit row. Every writer raises; the first refusal shows
// the save error box once and rolls everything back, as does any other error (shown under the step that
// met it).
//
//   vouchers::livestock::LiquidacionHaciendaAGrabar l = form.ArmarLiquidacionHaciendaAGrabar();
//   vouchers::livestock::NumerosLiquidacionHacienda n;
//   bool grabada = vouchers::livestock::GrabarLiquidacionHacienda(s, l, n);
#include "business/journal/Asientos.h"
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "vouchers/RegistrosRetencion.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vouchers::livestock {

// One row of the items grid (FSPRItemsParcial): a line of the settlement when it has an item, a line of
// the journal entry always.
struct RenglonHaciendaAGrabar {
    int fila = 0;            // the grid's row, the line's number
    int item = 0;            // column 1 (0: a fresh row, no line of the settlement)
    double cantidad = 0;     // column 3
    double precio = 0;       // column 4
    double porcentaje = 0;   // column 5
    double importe = 0;      // column 6
    std::string afectacion;  // column 7, trimmed ("D", else the credit side)
    std::string acumulador;  // column 8, trimmed: the register line, tax item and model key it calls for
    std::string imputacion;  // column 9, trimmed: the account
    int tasaIva = 0;         // column 10, the VAT rate code
};

// Everything the save writes, taken from the form once at "Grabar".
struct LiquidacionHaciendaAGrabar {
    std::string modo;                // ModoFormulario: "A" or "B"
    business::ClaveDocumento clave;  // the heading's key (documents::ClaveTipeada)
    std::string denominacion;        // FTXTComprobante: the entry's reference and the audit row's table
    std::string nombre;              // FTXTNombre, the account's name for the audit row
    DatosContribuyenteAGrabar contribuyente;  // the taxpayer's frame
    // The amounts and the rest of the header.
    std::string iva;                // FPDSIVA
    std::string acrecIva;           // FPDSAcrecIVA
    std::string percIva;            // FPDSPercIVA
    std::string percIibb;           // FPDSPercIIBB
    std::string total;              // FPDSTotal
    double montoGravado = 0;        // FPDSMontoGravado
    std::int32_t agrupacion = 0;    // MDBCAgrupacion
    bool conVencimientos = false;   // SCMDVencimientos is visible and enabled (the header keeps the grouping)
    std::string cotizacion;         // FPDSCotizacionDolar
    std::int32_t moneda = 0;        // MCBXMoneda
    std::int32_t monedaCabeza = 0;  // MCBXMoneda (the pesos of the parameters at an installation "K")
    bool instalacionK = false;      // PAL_TIPOEMPRESA "K": no current account nor entry
    // The voucher code and its book as the form loaded them.
    bool prenumerado = false;       // GLO_Prenumerado: the book numbers the settlement
    std::string tipoLiquidacion;    // GLO_TipoLiquidacion: "P" a partial settlement, else a final one
    std::string compraVenta;        // GLO_CompraVenta: "C" a purchase, "V" a sale
    std::string subdiarioIva;       // GLO_SubdiarioIva: the VAT sub-journal ("C" purchases)
    std::string docContable;        // GLO_DocContable: the entry's accounting document
    std::string cai;                // FTXTCAI
    std::string vencimientoCai;     // FPDTVtoCAI ("01/01/1900" when empty)
    std::string comprobanteFiscal;  // FTXTCompFiscal
    std::string puntoVenta;         // FPLISucursalComprobante's text, for the entry's VAT voucher
    std::int32_t categoria = 0;     // MDBCCategoriaGanancias (0 when hidden)
    std::string debeHaber;          // LOC_DebeHaber, the settlement's side
    std::vector<RenglonHaciendaAGrabar> renglones;  // every row of the items grid
    documents::PlanVencimientos plan;               // the due dates (the instalment editor's)
    // Mode "B": the stored settlement's journal entry.
    std::int16_t asientoSucursal = 0;
    std::int32_t asientoNumero = 0;
};

// The settlement's number the book gave (0: it kept the one typed), shown in the number field once the
// save has committed, and the journal entry's branch and number the save drew (mode "A") or the stored
// one's (mode "B").
struct NumerosLiquidacionHacienda {
    std::int32_t numero = 0;
    std::int16_t asientoSucursal = 0;
    std::int32_t asientoNumero = 0;
};

// The journal entry's input lines: the account's on the settlement's side, then one per row of the
// items grid, keyed by its accumulator.
std::vector<business::RenglonAsiento> LineasAsientoHacienda(data::Session& s,
                                                            const LiquidacionHaciendaAGrabar& l);

// The save: true once committed. `n` holds the entry's numbers (for a failed one, what it had drawn).
bool GrabarLiquidacionHacienda(data::Session& s, const LiquidacionHaciendaAGrabar& l,
                               NumerosLiquidacionHacienda& n);

}  // namespace vouchers::livestock
