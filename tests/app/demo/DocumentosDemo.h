// What the demo's document tests share: the lookups answered as a user answers them, a new receipt or
// payment order opened and typed as a new user does it, and what a save left (the payments an instalment
// lists, the sides of an entry).
#pragma once

#include "accounts/vat_adjustment/IEMFRMAjustesIva.h"
#include "platform/ui/TestHost.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/receipt/IEMFRMRecibos.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pruebademo {

// The voucher-code lookup as a user answers it: the list loaded, its codes kept in `ofrecidos`, the
// first row chosen.
void elegirPrimerCodigo(ui::TestHost& host, std::vector<std::string>& ofrecidos);

// The cheque multi-selection as a user answers it: the cheques' class chosen, the list's numbers kept in
// `listados`, the rows clicked (after the click that brings the focus) and chosen.
void elegirCheques(ui::TestHost& host, std::vector<int> filas, std::vector<std::string>& listados);

// A new receipt of the supervisor's operator opened by name on the demo, as its callers open it;
// `script` runs while it is shown and leaves it.
void reciboNuevo(ui::TestHost& host, data::Session& s,
                 const std::function<void(treasury::receipt::IEMFRMRecibos&)>& script,
                 std::int32_t imputCuentas = 0);

// "Aceptar" to the totals, a receipt balanced at 100 of values that prints nothing, "Grabar": the saved
// receipt makes way for the next.
void grabarBalanceado(treasury::receipt::IEMFRMRecibos& r);

// A receipt of account 1-1002 collecting 100 of interest at once, as a user types it: the interest debit
// note "DR NDCOB" on the D/C tab and 100 in cash.
void cobrarIntereses(treasury::receipt::IEMFRMRecibos& r);

// The order's values: one cash row of `monto` pesos, which its journal entry posts.
void pagarEnEfectivo(treasury::payment_order::IEMFRMOrdenesPago& o, const char* monto);

// A new payment order's header as a new user types it: to the carrier's current account 1-1004 with
// `referencia`, then "Aceptar" (the button turns to "Grabar").
void ordenAlTransportista(treasury::payment_order::IEMFRMOrdenesPago& o, const char* referencia);

// The documents "Detalle de Pagos Aplicados" lists for an instalment (its row as the analytic query
// reads it), in pesos.
std::vector<std::string> pagosAplicados(data::Session& s, const db::RecordSet& cuota);

// The totals of an order of 100 paid with 100 in cash (`pagarEnEfectivo`), one copy printed.
void balancearEnCien(treasury::payment_order::IEMFRMOrdenesPago& o);
// The order balanced at 100 in cash, printing nothing, saved with "Grabar" (it makes way for the next);
// its carátula and number kept, the form left.
void grabarOrdenDeCien(treasury::payment_order::IEMFRMOrdenesPago& o, std::int32_t& caratula,
                       std::string& orden);

// An order that pays no invoice pays in advance: `monto` typed as its "Pago a Saldo", which the totals
// show as the D/C current-account credit (their field 58) and its journal entry posts as the debit to
// the payee's account; the save asks whether to impute it by age (kPreguntaAntiguedad), answered No.
inline constexpr const char* kPreguntaAntiguedad = "Desea realizar Imputación por Antiguedad ?";

void anticipar(treasury::payment_order::IEMFRMOrdenesPago& o, ui::TestHost& host, const char* monto);

// The boxes shown besides the advance's question.
std::vector<std::string> otrasCajas(const ui::TestHost& host);

// The demo's order with cheques, by column: an own cheque of the bank account 4417/21 left without a
// number (the save numbers it), a cheque of the portfolio, the carrier's freight withholding.
extern const std::vector<std::pair<int, std::string>> kChequePropioDemo;
extern const std::vector<std::pair<int, std::string>> kChequeCarteraDemo;
extern const std::vector<std::pair<int, std::string>> kRetencionFletesDemo;
// Those two cheques and that withholding typed on the carrier's new order `o`, paying 251,500 in advance
// (`anticipar`) with one copy printed; not saved.
void chequesYRetencionAlTransportista(treasury::payment_order::IEMFRMOrdenesPago& o, ui::TestHost& host);

// A new canje of account 1-1002 typed as a user types it: code "CBCANJE", reference "Flete 140", no copy
// printed, the rest `resto` of the freight invoice FC FAC A 1-140 (issued on `emitida`, dd/mm/yyyy) paid
// against the code's expense line. Left on the ledger tab with its totals, not saved.
// `valor` typed into the canje's field `control` as a user types it, the focus then moved to `siguiente`
// (what the field's leaving does).
void tipearCanje(treasury::canje::IEMFRMCanjes& k, ui::Control& control, std::string valor,
                 ui::Control& siguiente);
void canjeFlete140(treasury::canje::IEMFRMCanjes& k, const std::string& emitida, const std::string& resto);

// The debits and credits of the entry a document's save wrote, in pesos.
std::pair<db::Currency, db::Currency> ladosAsiento(data::Session& s, std::int16_t sucursal,
                                                   std::int32_t numero);

// A VAT adjustment's field typed and left, as the user does.
void tipearAjuste(accounts::IEMFRMAjustesIva& f, ui::Control& campo, const std::string& valor);
// A new VAT adjustment shown, of a purchase invoice of the received vouchers' supplier 1-1004.
void nuevoAjusteProveedor(accounts::IEMFRMAjustesIva& ajuste);

}  // namespace pruebademo
