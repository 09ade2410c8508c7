#pragma once
// The input lines of the journal entry of an invoiced voucher (the company's own sales voucher, and
// the purchase voucher of the same order lines): the account line, a product line per voucher line
// (with the result line of an internal invoice and its internal-tax line), VAT, VAT surcharge and
// perceptions. The lines carry the model's logical keys; the journal-entry engine takes the sides and
// accounts they leave empty from the accounting document's model, balances and writes them.
//
// One builder serves both sides: ReglasAsientoFacturacion holds what the purchase entry does
// otherwise, each flag off for sales.
//
//   vouchers::DatosAsientoFacturacion d;            // filled from the form
//   std::int32_t n = vouchers::LlenarLineasAsientoFacturacion(s, vouchers::ReglasAsientoVenta(), d,
//                                                             renglones);
//
// Failures are raised (config::ErrorEjecucion 19 for a missing article cost or result imputation, 5
// for a dollar conversion that failed, the reads' own errors otherwise); the caller empties the
// lines and its save rolls back.
#include "business/journal/Asientos.h"
#include "data/Session.h"
#include "platform/db/Value.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace vouchers {

// One row of the lines grid as the entry reads it.
struct RenglonAsientoFacturacion {
    std::string Rubro;  // the article group (also its sub-group)
    std::int32_t Articulo = 0;
    double Cantidad = 0;     // invoiced
    double Importe = 0;      // VAT included when the account does not discriminate it
    std::string Imputacion;  // the line's ledger account as shown
    double TasaIva = 0;      // above 0: taxed
    double Iva = 0;
    double Acrecentamiento = 0;  // VAT surcharge
    double ImpuestoInterno = 0;  // internal-tax amount
    std::string ImputacionImpuestoInterno;
    double Costo = 0;        // unit cost in its currency; 0: the article's purchase price
    double CambioCosto = 0;  // that currency's rate
};

// One perception row: its amount and the jurisdiction's logical key.
struct PercepcionAsientoFacturacion {
    double Importe = 0;
    std::string Clave;
};

struct DatosAsientoFacturacion {
    std::string Afectacion;     // "D" or "H": the voucher's side
    std::string DocContable;    // the accounting document (model)
    std::string SubdiarioIva;   // its VAT sub-journal: "C" purchases
    std::int16_t Sucursal = 0;  // the branch whose model and imputations are read
    double Total = 0;           // the voucher's total, with its sign
    std::int16_t Moneda = 0;    // the voucher's currency; 0 when none is chosen (pesos)
    double Cotizacion = 0;      // the voucher's rate
    std::int32_t Agrupacion = 0;
    bool FacturaInterno = false, FacturaInternoConCtaCte = false;
    std::int16_t UenCuenta = 0;
    std::int32_t Cuenta = 0;
    std::string ComprobanteCanje;  // "F": every product line untaxed
    std::int16_t CodigoTasaIVA = 0;
    bool DiscriminaIva = false;
    double TotalIva = 0, TotalAcrecentamiento = 0, PercepcionIva = 0, PercepcionIIBB = 0,
           ImpuestosInternos = 0;
    db::DateTime Fecha;         // the voucher's date: the articles' cost rates
    db::DateTime FechaAsiento;  // the entry's date: the dollar conversion
    std::vector<RenglonAsientoFacturacion> Renglones;
    std::vector<PercepcionAsientoFacturacion> Percepciones;
};

// What the purchase entry does otherwise than the sales entry; every flag off is the sales rule.
struct ReglasAsientoFacturacion {
    // A document without VAT sub-journal takes the purchase keys (sales: only "C" does).
    bool ComprasSinSubdiario = false;
    // An internal invoice posts to the own farm's account even with a current account.
    bool ExplotacionConCtaCte = false;
    // The account line's amount in currency keeps the total's sign (sales: its absolute value).
    bool TotalMonedaConSigno = false;
    // Product lines always name their side, whatever the model.
    bool ColumnaProductoSiempre = false;
    // Product lines take the line's amount with its sign: no VAT deducted, no cost, no result line.
    bool ImporteProductoBruto = false;
    // Internal-tax lines name their side by the amount's sign.
    bool ColumnaImpuestoInterno = false;
    // The VAT surcharge: its own line and the surcharge VAT key of option 19.
    bool ConAcrecentamiento = true;
    // Fewer than two perception rows: one "IB_PERCEPCION" line of the perceptions' total.
    bool PercepcionIIBBUnica = false;
};

// The rows of an invoicing form's lines grid (the columns of sales_invoicing/GrillasFacturacion.h) and of
// its perception grid (amount in column 2, logical key in column 3) into `d`.
void RenglonesAsientoDeGrillas(const ui::Grid& renglones, const ui::Grid& percepciones,
                               DatosAsientoFacturacion& d);

// What an invoicing form's entry takes from the session and from the total fields both forms name alike
// (FPDSTotal, FPDSPercIVa, FPDSPercIIBB, FPDSImpuestosInternos); the form adds the rest.
template <class Formulario>
DatosAsientoFacturacion DatosAsientoDeFormulario(const data::Session& s, const Formulario& f) {
    const auto importe = [](const auto& campo) { return std::atof(campo.value().c_str()); };
    DatosAsientoFacturacion d;
    d.Afectacion = s.GLO_AfectacionComprobante;
    d.DocContable = s.GLO_DocContable;
    d.SubdiarioIva = s.GLO_SubdiarioIva;
    d.Sucursal = s.GLO_UenProceso;
    d.Total = importe(f.FPDSTotal);
    d.PercepcionIva = importe(f.FPDSPercIVa);
    d.PercepcionIIBB = importe(f.FPDSPercIIBB);
    d.ImpuestosInternos = importe(f.FPDSImpuestosInternos);
    d.DiscriminaIva = f.DiscriminaIVA;
    RenglonesAsientoDeGrillas(f.FSPRFacturaRenglon, f.FSPRPercepciones, d);
    return d;
}

ReglasAsientoFacturacion ReglasAsientoVenta();
// Every purchase difference on, the VAT surcharge off.
ReglasAsientoFacturacion ReglasAsientoCompra();

// Appends the lines to `renglones` and answers how many it appended.
std::int32_t LlenarLineasAsientoFacturacion(data::Session& s, const ReglasAsientoFacturacion& reglas,
                                            const DatosAsientoFacturacion& d,
                                            std::vector<business::RenglonAsiento>& renglones);

}  // namespace vouchers
