#pragma once
// The deletion of a stored receipt, with no form: one transaction of Graba_conexion that marks the
// header deleted (refused when another station deleted it meanwhile, so nothing is reversed twice),
// takes back what the receipt did to the current accounts (the payments it applied and the paid totals
// of the debts, its D/C current-account movements, its own movement, its exchange differences and
// freight-voucher rows), removes its bank rows, the cheques and coupons it received and its monthly
// withholdings, deletes its journal entry logically and writes the audit row "B". Any error rolls the
// whole deletion back and reaches the caller as a FallaPasoRecibo naming the step.
#include "data/Session.h"
#include "documents/posting/BajaCtaCteCaratula.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"
#include "treasury/receipt/posting/GrabarRecibo.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace treasury::receipt {

// A D/C current-account line as the grid shows it.
using LineaDCABorrar = documents::LineaDCABorrar;

// A value line: its class and origin (0 received from someone else, 1 own), issuer and number.
struct ValorABorrar {
    std::uint8_t clase = 0, origen = 0;
    std::string emisor, numero;
};

// The receipt's own movement: account (as the boxes hold it) and the code row's current account, type
// and code.
struct MovimientoPropioABorrar {
    std::string uenCuenta, codigoCuenta, codigoCtaCte = "1", tipo = "RC", codigo = "CL";
};

struct ReciboABorrar {
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0, recibo = 0;
    std::string fecha;  // the receipt's date, "dd/mm/yyyy"
    AuditoriaRecibo auditoria;
    std::vector<ClaveComprobanteCtaCte> cuotas;  // the instalments it paid (imputation 1)
    std::vector<LineaDCABorrar> lineasDC;
    std::vector<ValorABorrar> valores;
    // Written only when the code does not post by total values (TCC_CTACTE_TOTVALORES 0 or missing).
    std::optional<MovimientoPropioABorrar> movimientoPropio;
    // The entry the receipt posted (CAR_SUCURSAL, CAR_ASIENTOINGRESO of the stored header).
    std::int16_t sucursalAsiento = 0;
    std::int32_t asiento = 0;
    // The journal entry's deletion; the journal-entry engine's by default (a test may put another).
    std::function<bool(std::int16_t, std::int32_t)> BajaLogicaAsiento;
};

// The receipt's payment of an instalment is no longer stored.
inline constexpr std::int32_t kErrorPagoNoEncontrado = 179;
// A cheque or coupon the receipt brought into the portfolio is no longer there (given out, deposited,
// rejected): the deletion is refused before anything is reversed.
inline constexpr std::int32_t kErrorDocumentoMovido = 180;
// Whether a deletion's error is one of these refusals, whose text names its cause for the user.
bool EsRechazoBaja(const std::exception& e);

// The deletion, once the user confirmed it: true once committed. `estado` is the form's 0/1/2 save
// state, back at 0 when it returns. Throws FallaPasoRecibo.
bool BorrarRecibo(data::Session& s, const ReciboABorrar& r, std::uint8_t& estado);

// Its steps, in this order inside the transaction.
void BorrarMaestro(data::Session& s, const ReciboABorrar& r);
void VerificarDocumentos(data::Session& s, const ReciboABorrar& r);
void BajaCtaCte(data::Session& s, const ReciboABorrar& r);
void BajaCtaCteBancaria(data::Session& s, const ReciboABorrar& r);
void BajaDocumentos(data::Session& s, const ReciboABorrar& r);
void BajaRetenciones(data::Session& s, const ReciboABorrar& r);

// A value class with a cheque row: physical or electronic cheque, credit- or debit-card coupon.
bool EsClaseDocumento(std::uint8_t clase);

}  // namespace treasury::receipt
