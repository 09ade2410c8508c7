#pragma once
// The save of a purchase adjustment note (a supplier's debit or credit note, an exchange-difference
// note) from its record, with no form: one transaction of Graba_conexion. Mode "A" draws the journal
// entry's number (a branch that keeps entries) and writes the header, one current-account movement per
// instalment, the exchange differences an automatic note settles (the record's), the
// three tax items, the monthly register rows of the perceptions (each with its certificate number) and
// the journal entry; mode "B" deletes the stored note with all it left behind and marks its entry
// deleted. Then the audit row. Every writer raises; the first refusal shows the save error box once and
// rolls everything back, as does any other error (shown under the step that met it). The exchange
// difference steps, shared with the sales note's save, keep their own box and stop the save.
//
//   vouchers::purchase_adjustment::AjusteCompraAGrabar a = form.ArmarAjusteCompraAGrabar();
//   vouchers::purchase_adjustment::NumerosAjusteCompra n;
//   bool grabada = vouchers::purchase_adjustment::GrabarAjusteCompra(s, a, n);
#include "business/journal/Asientos.h"
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "platform/db/Value.h"
#include "vouchers/GrabacionAjuste.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vouchers::purchase_adjustment {

// One row of the perception grid (FSPRPercepciones) by jurisdiction.
struct PercepcionAjusteCompraAGrabar {
    std::string clave;    // ColPercClave: the model's key, the jurisdiction's postal code at 15-19
    std::string importe;  // ColPercImporte
};

// Everything the save writes, taken from the form once at "Grabar": what both notes take
// (NotaAjusteAGrabar, the document as FMSKDnicuit's text) and the purchase note's own.
struct AjusteCompraAGrabar : NotaAjusteAGrabar {
    // The voucher code as the note loaded it.
    std::string afectacion;         // GLO_AfectacionComprobante: "D" or "H", the creditor's side
    std::string subdiarioIva;       // GLO_SubdiarioIva: the VAT sub-journal the register's period follows
    double tasaPercepcionIibb = 0;  // TasaPercepcionIIBB, the account's gross-income perception rate
    std::string cai;                // FTXTCAI
    std::string vencimientoCai;     // FPDTVtoCAI ("01/01/1900" when empty or not a date)
    std::string comprobanteFiscal;  // FTXTCompFiscal
    bool porJurisdiccion = false;   // FSPRPercepciones has more than one row
    std::vector<PercepcionAjusteCompraAGrabar> percepciones;  // every row of FSPRPercepciones
};

// The journal entry's branch and number the save drew (mode "A") or the stored one's (mode "B").
struct NumerosAjusteCompra {
    std::int16_t asientoSucursal = 0;
    std::int32_t asientoNumero = 0;
};

// The journal entry's input lines: the creditor with the total, one line per imputation row, the VAT,
// the VAT perception and the gross-income perceptions (by jurisdiction when the grid has them).
std::vector<business::RenglonAsiento> LineasAsientoAjusteCompra(data::Session& s,
                                                                const AjusteCompraAGrabar& a);

// The save: true once committed. `n` holds the entry's numbers (for a failed one, what it had drawn).
bool GrabarAjusteCompra(data::Session& s, const AjusteCompraAGrabar& a, NumerosAjusteCompra& n);

}  // namespace vouchers::purchase_adjustment
