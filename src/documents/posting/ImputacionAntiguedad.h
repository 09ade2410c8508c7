#pragma once
// The imputation by age of a treasury document's advance (the receipt's, the payment order's): with
// "Antiguedad" ticked the advance pays the account's open debts oldest first (voucher date, then
// letter, point of sale, number and instalment) until it runs out; each debt paid goes through the
// shared current-account posting (cancellation, exchange difference, applied payment, paid total,
// per-currency table) and gets its imputation line with its listing copy. What the debts did not
// absorb is listed as "PAGO ANTICIPADO GENERADO". The debts are read on Graba_conexion inside the
// save, so a failed read rolls the document back instead of leaving the whole advance unapplied.
//
//   documents::DocumentoAntiguedad d{...};
//   std::int32_t linea = filasGrilla;
//   GC_CreditoDCAplicado = documents::ActCtasCtes_ImputacionAntiguedad(s, d, linea);
#include "data/Session.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"
#include "treasury/library/RegistroImputacion.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace documents {

// What the document gives: its carátula, date ("dd/mm/yyyy") and side for the posting; the UEN its
// lines carry; the account; its currency and rate; the date the other currencies are valued at
// ("yyyymmdd"); the code's TCC_CTACTE_APLICAMONEDAS; the advance and the box.
struct DocumentoAntiguedad {
    DocumentoImputador documento;
    db::Value uenLineas;
    std::int16_t uenCuenta = 0;
    std::int32_t codigoCuenta = 0;
    std::int16_t moneda = 0;
    db::Currency cambio;
    std::string fechaCotizacion;
    std::int32_t aplicaMonedas = 0;
    db::Currency anticipo;
    bool porAntiguedad = false;
    // The side of the debts the advance pays.
    std::string afectacionDeudas = "D";
    // A foreign debt is paid at its own issue rate (the payment order's behaviour option 57 "2").
    bool cambioPropioDeuda = false;
    // The live line's procedure (the payment order's with its request fields), and the fields of its
    // own it fills on every line (none by default).
    treasury::LlamadaImputacion llamada;
    std::function<void(treasury::RegistroImputacion&)> completarLinea;
    // The side the listing gives the advance left open (the payment order's is "H").
    std::string afectacionAnticipo = "D";
};

// The open-debts filters by position: entity type, UEN, account, current-account code (1 to 6 that
// one; -1 codes 1 or 2; -2 codes 3 to 6; anything else all six), "0" open / "1" cancelled, side. A
// Null or empty filter adds no condition. The currency rule (1: the document's currency when above
// 0; 2: pesos, or pesos and the document's currency) follows TCC_CTACTE_APLICAMONEDAS.
using FiltrosDeudas = std::array<db::Value, 6>;
db::RecordSet AbrirDeudasAbiertas(data::Session& s, const FiltrosDeudas& filtros, std::int32_t aplicaMonedas,
                                  std::int16_t moneda);

// Imputes the advance; `linea` is the running line number (the grid's lines on entry, the last line
// written on return). Returns the part of the advance applied to debts, in pesos.
db::Currency ActCtasCtes_ImputacionAntiguedad(data::Session& s, const DocumentoAntiguedad& d,
                                              std::int32_t& linea);

}  // namespace documents
