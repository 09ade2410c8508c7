#pragma once
// The save of a sales adjustment note (a customer's debit or credit note, an exchange-difference note)
// from its record, with no form: one transaction of Graba_conexion. Mode "A" numbers the note (the
// book's next number, AFIP's for an electronic book, or the next one the header procedure hands back
// for a note without one) and draws the journal entry's (a branch that keeps entries), then writes the
// header (or, for a note on behalf of others, the settlement header with the UEN's next settlement),
// the QR row, one current-account movement per instalment, the exchange differences an automatic note
// settles (the record's, as the pending grid chose them), each perception's tax detail with its register row,
// the journal entry, and releases the CAE kept for it; mode "B" deletes the stored note with all it left
// behind and marks its entry deleted, or only unhooks the differences it settled (refused, with its box
// and nothing written, when none is left to unhook). Then the audit row.
// Every writer raises; the first refusal shows the save error box once and rolls everything back, as
// does any other error (shown under the step that met it). The exchange-difference steps, shared with
// the purchase note's save, keep their own box and stop the save. A deletion's release of the vouchers
// the note stood for (MODI_NODEBCREPENDIENTES) shows its refusal and lets the deletion go on. A new
// note's instalments without a due date or off its total are refused before anything is written
// (documents/posting/CuotasComprobante.h).
//
//   vouchers::sales_adjustment::AjusteVentaAGrabar a = form.ArmarAjusteVentaAGrabar();
//   vouchers::sales_adjustment::NumerosAjusteVenta n;
//   bool grabada = vouchers::sales_adjustment::GrabarAjusteVenta(s, a, n);
#include "business/journal/Asientos.h"
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "platform/db/Value.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/GrabacionVenta.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vouchers::sales_adjustment {

// The voucher the note was made against (the caller's document key), which a deletion releases
// from the pending notes.
struct AsociadoAjusteVentaAGrabar {
    std::string tipo;             // ComprobanteAsociado.TipoComprobante ("": none)
    std::string codigo;           // ComprobanteAsociado.CodigoComprobante
    std::string letra;            // ComprobanteAsociado.LetraComprobante
    std::int16_t puntoVenta = 0;  // ComprobanteAsociado.PuntoVenta
    std::int32_t numero = 0;      // ComprobanteAsociado.Numero
    db::DateTime fecha;           // ComprobanteAsociado.Fecha
};

// The CAE obtained for this note and kept until its save (number 0: none).
struct CAEAjusteVentaAGrabar {
    std::int16_t cbteTipo = 0, ptoVta = 0;  // AFIP's voucher type and point of sale
    std::int32_t cbteNro = 0;
};

// Everything the save writes, taken from the form once at "Grabar": what both notes take
// (NotaAjusteAGrabar, the document as FMSKDnicuit's digits) and the sales note's own.
struct AjusteVentaAGrabar : NotaAjusteAGrabar {
    // The voucher code and its book as the note loaded them.
    std::string afectacion;              // GLO_AfectacionComprobante: "D" or "H"
    std::string docContable;             // GLO_DocContable, the entry's accounting document
    bool cuentaYOrden = false;           // GLO_CuentaYOrden "S": a note on behalf of others ("CA"/"CC")
    bool prenumerado = false;            // GLO_Prenumerado: the book numbers the note
    bool electronico = false;            // GLO_TipoTalonario 3: AFIP numbers and authorises it
    std::string cae;                     // GLO_CAEComprobante, AFIP's authorisation
    db::DateTime vencimientoCae;         // GLO_VencimientoCAE
    CAEAjusteVentaAGrabar caePendiente;  // the CAE kept for this note, released with its rows
    bool conQR = false;                  // ArchivoQR exists: the QR row is written for the image
    double importeIva = 0;               // Totales.ImporteIVA, the VAT of the last computation
    std::int32_t codigoTasaIva = 0;      // FPLICodigoTasaIVA (0: not taxed)
    double tasaPercepcionIva = 0;        // TasaPercepcionIVA, the customer's VAT perception rate
    std::vector<PercepcionVentaAGrabar> percepciones;  // every row of FSPRPercepciones
    // Mode "B": whether only its exchange differences are unhooked (Desenganchar), and the voucher it
    // was made against.
    bool desenganchar = false;
    AsociadoAjusteVentaAGrabar asociado;
};

// The note's number and its journal entry's branch and number as the save drew them (mode "A"; for
// a failed save, what it had drawn), or the stored entry's (mode "B").
struct NumerosAjusteVenta {
    std::int32_t numero = 0;
    std::int16_t asientoSucursal = 0;
    std::int32_t asientoNumero = 0;
};

// The journal entry's input lines: the debtor (a note on behalf of others: the creditor) with the
// total, one line per imputation row, the VAT, the increased VAT, the VAT perception and each
// gross-income perception row with an amount.
std::vector<business::RenglonAsiento> LineasAsientoAjusteVenta(data::Session& s, const AjusteVentaAGrabar& a);

// The writes of a new note one by one, inside a save the caller runs, each under the step's name:
// they raise (a writer's refusal under documents::PasosComprobante; a step that keeps its own box
// gives false). `n` takes the numbers as they are drawn. GrabarAjusteVenta runs them in order.
class PasosAjusteVenta {
  public:
    PasosAjusteVenta(data::Session& s, const AjusteVentaAGrabar& a, NumerosAjusteVenta& n);
    // The sales header (ALTA_FACTURAVENTACABEZA) with the note's and the entry's numbers.
    void AltaCabeza();
    // The settlement header of a note on behalf of others (ALTA_LIQUIDACIONCTAORDENCABEZA).
    void AltaLiquidacionCtaOrdenCabeza();
    void AltaQR();
    // `cuota` of the plan, from 1.
    void AltaCtaCte(std::int16_t cuota);
    // The settled exchange differences; false after their own box.
    bool DiferenciasCambio();
    // The VAT perception and the gross-income ones, each with its register row.
    void Impuestos();
    void Asiento();
    // Every write in order; false when a step that keeps its own box refused, or the note's type is
    // neither a sales header's nor one on behalf of others.
    bool Alta();
    // The deletion, or only the unhooking of the differences; false when a step refused after its box.
    bool Baja();

  private:
    // The session's document key as the save left it, with the number drawn.
    business::ClaveDocumento clave() const;
    void numerarNota(const char* paso, bool conservaElectronico);
    void agregarCuenta(std::vector<db::Value>& p, bool ventas) const;
    void agregarImportes(std::vector<db::Value>& p, int adicionales, bool electronico) const;
    void ModiNoDebCrePendientes();
    bool DiferenciasEnganchadas(const business::ClaveDocumento& k) const;

    data::Session& s_;
    const AjusteVentaAGrabar& a_;
    NumerosAjusteVenta& n_;
};

// The save: true once committed. `n` holds the numbers (for a failed one, what it had drawn).
bool GrabarAjusteVenta(data::Session& s, const AjusteVentaAGrabar& a, NumerosAjusteVenta& n);

}  // namespace vouchers::sales_adjustment
