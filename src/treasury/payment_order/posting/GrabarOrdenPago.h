#pragma once
// The save and the deletion of a payment order, with no form.
//
// The save is one transaction of Graba_conexion that takes the carátula number, the entry number (when
// the branch numbers its entries) and the number of the branch's "OP" book, numbers the own cheques,
// writes the header (treasury documents' header record), runs the line writers, the posting of the
// payee kind, the journal entry and the purchase-order links in their fixed order, writes the audit row
// and commits. The own-cheque numbering is held by the "FC" lock from before the transaction to after
// the printing (FC below): inside a SQLite save another station's lock could only refuse.
//
// The deletion is one transaction too: the header marked deleted (refused when another station deleted
// it meanwhile), the reversals in their fixed order, the journal entry deleted and the audit row "B".
//
// A numerator that refuses has said why and nothing is written; any error rolls the whole save back,
// the numbers taken included, and reaches the caller as a documents::FallaPasoCaratula naming the step.
#include "data/Session.h"
#include "documents/posting/ChequesPropios.h"
#include "documents/posting/GrabacionCaratula.h"
#include "documents/posting/PagosVarios.h"
#include "documents/posting/ValoresCaratula.h"
#include "platform/db/Value.h"
#include "treasury/payment_order/posting/AsientoOrdenPago.h"
#include "treasury/payment_order/posting/CtaCteOrdenPago.h"
#include "treasury/payment_order/posting/DetalleOrdenPago.h"
#include "treasury/payment_order/posting/VinculosOrdenesCompra.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace treasury::payment_order {

// The writers that follow the numbers, in the save's order. Each step is written from the order's records
// (the own cheques' numbering, the current-account, D/C, ledger, sundry and withholding lines with the
// register, the value lines, the posting of the payee kind, the journal entry, the purchase-order links),
// unless a test puts its own writer here.
struct EscritoresOrdenPago {
    std::function<void()> GenerarNroCheques;
    std::function<void()> SsprCtaCte_GrabarDetalle, SsprDCCtaCte_GrabarDetalle,
        SsprDCContabilidad_GrabarDetalle, SsprVarios_GrabarDetalle, SsprRetenciones_GrabarDetalle,
        SsprValores_GrabarDetalle;
    // The posting of the payee kind: to accounts (1 to 4) the current account, to sundry vouchers (6)
    // their payments; a concept (5) posts nothing.
    std::function<void()> ActCtasCtes, ActPagosVarios;
    std::function<void()> GrabarAsiento, GrabarOCC;
};

// The reversals of a deletion, in its order after the header. The sundry payments, the bank movements and
// the withholdings' register rows are taken back from the deletion's records unless a test puts its own
// writer here; any other empty one undoes nothing.
struct ReversionesOrdenPago {
    std::function<void()> BajaCtaCte, BajaPagosVarios, BajaContabilidad, BajaCtaCteBancaria, BajaDocumentos,
        BajaRetenciones, BorrarOCC;
};

// The voucher type and code the audit text names (Null when the code row is missing).
struct ComprobanteAuditoria {
    db::Value tipo, codigo;
};

// What a new payment order saves, as the form read it once at "Grabar".
struct OrdenPagoAGrabar {
    std::int16_t sucursal = 0;
    long pagoA = 0;  // the "Pago a" item data (1 to 6)
    // The header; when it could not be read (a foreign order at rate 0), what failed: the save raises
    // it as the header's step, where the header would have been written.
    documents::CabeceraCaratula cabecera;
    std::exception_ptr errorCabecera;
    ComprobanteAuditoria comprobante;
    // The order's UEN (the lines' branch field), its date ("dd/mm/yyyy") and grouping.
    std::int16_t uen = 0;
    std::string fecha, agrupacion;
    // The payment-order request paid on account under option 40 (0 and 0: none).
    std::int16_t uenPopASaldo = 0;
    std::int32_t caratulaPopASaldo = 0;
    // The grids' rows: "Cta. Cte.", "D/C Cta. Cte." and "Varios" (written only when paying sundry
    // vouchers).
    GrillaGrabacion ctaCte, dcCtaCte, varios;
    // The sundry payments (paying sundry vouchers): the "Varios" rows as the instalments they pay, in
    // grid order; when a row could not be read, what failed (raised as the sundry payments' step).
    std::vector<documents::CuotaImputada> pagosVarios;
    std::exception_ptr errorPagosVarios;
    // The "Valores" rows (none when the tab is not stored): the own cheques without a number get theirs
    // in them, first thing after the numbers are taken.
    std::vector<documents::FilaValor> valores;
    // What the value lines take besides their rows: the UEN box's text (their branch) and the payee's
    // name a deposit's detail ends with.
    std::string textoUen, referenciaValores;
    // The save's counter of bank movements (the ledger's bank lines, then the values'), from 0.
    long movimientosBancarios = 0;
    // The "Contabilidad" rows.
    ContablesOrdenPagoAGrabar contables;
    // The "Retenciones" rows with the certificate's payee; the save puts in the carátula.
    RetencionesOrdenPagoAGrabar retenciones;
    // The current-account posting of an order to accounts (1 to 4); the save puts in the carátula and
    // order numbers, the D/C notes' numbers and the own cheques' numbers it draws.
    CtaCteOrdenPagoAGrabar ctasCtes;
    // What the links to the payee's purchase orders are worked out from (option 90).
    VinculosOrdenPago vinculos;
    // The journal entry's records (none: the order posts no entry), and what the current-account posting
    // applied of the advance (that step sets it inside the save; the entry, after it, reads it).
    std::optional<AsientoOrdenPago> asiento;
    db::Currency anticipoAplicado;
    EscritoresOrdenPago escritores;
    // Called once the three numbers are taken and the own cheques numbered, before the header is
    // written (the form shows the numbers; the writers read them there).
    std::function<void(const documents::NumerosCaratula&)> numerados;
    // An own cheque's number drawn inside the save and the row's detail that names it, shown in its
    // "Valores" row.
    std::function<void(int fila, const std::string& numero, const std::string& detalle)> chequeNumerado;
    // A certificate's id or number drawn inside the save, shown in its withholding row's column.
    std::function<void(int fila, int columna, const std::string& numero)> retencionNumerada;
    // A D/C row's note number, drawn inside the save, shown in its row.
    std::function<void(int fila, const std::string& numero)> notaNumerada;
    // An own cheque of the values still needs its number: the save takes the "FC" lock first.
    bool chequesSinNumero = false;
    // The printing of the order once committed (it shows and absorbs its own errors).
    std::function<void()> imprimir;
};

// A sundry row of a stored order: the instalment it paid and the request it came from (0 0: none).
struct PagoVarioABorrar {
    treasury::ClaveComprobanteCtaCte clave;
    std::int16_t uenPop = 0;
    std::int32_t caratulaPop = 0;
};

struct OrdenPagoABorrar {
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    std::int32_t ordenPago = 0;  // as the header shows it
    std::string fecha;           // the order's date, "dd/mm/yyyy"
    // The stored sundry rows, read once; when one could not be read, what failed (raised as the sundry
    // payments' reversal).
    std::vector<PagoVarioABorrar> pagosVarios;
    std::exception_ptr errorPagosVarios;
    ComprobanteAuditoria comprobante;
    // The entry the order posted (CAR_SUCURSAL and CAR_ASIENTOINGRESO of the stored header).
    std::int16_t sucursalAsiento = 0;
    std::int32_t asiento = 0;
    ReversionesOrdenPago reversiones;
    // The journal entry's deletion; the journal-entry engine's by default (a test may put another).
    std::function<bool(std::int16_t, std::int32_t)> BajaLogicaAsiento;
};

// The save's own step, under which a failure of the transaction itself, and of the "FC" wait, comes.
inline constexpr const char* kPasoGrabarForm = "IEMFRMOrdenesPago_GrabarForm";

// The save: true once committed and printed, false when a numerator refused (nothing written). `estado` is
// the form's 0/1/2 save state, back at 0 when it returns. Throws documents::FallaPasoCaratula.
bool GrabarOrdenPago(data::Session& s, OrdenPagoAGrabar& o, documents::NumerosCaratula& n,
                     std::uint8_t& estado);
// The own cheques of the "Valores" rows that have no number yet, in row order, numbered from their
// chequebooks inside the save (a typed number stays): the number and the detail naming it into the row,
// and shown through `chequeNumerado`.
void GenerarNroCheques(data::Session& s, OrdenPagoAGrabar& o);
// The "Valores" rows' value lines, what they do to the cheque register and the bank accounts, and their
// listing copy (nothing when there are no rows); an own cheque still without a number is numbered first.
void GrabarValoresOrdenPago(data::Session& s, OrdenPagoAGrabar& o, const documents::NumerosCaratula& n);
// The deletion (after the user confirmed it): true once committed. Throws documents::FallaPasoCaratula.
bool BorrarOrdenPago(data::Session& s, OrdenPagoABorrar& o, std::uint8_t& estado);

// The paying order of its sundry payments: its branch, carátula and date ("dd/mm/yyyy"); it pays on side D.
struct OrdenPagoVarios {
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    std::string fecha;
};
// The sundry payments of an order to sundry vouchers posted from their instalments (none: nothing).
void ActPagosVariosOrdenPago(data::Session& s, const std::vector<documents::CuotaImputada>& cuotas,
                             const OrdenPagoVarios& orden);
// Their reversal in a deletion: each row's payment taken back and its request payable again, then the
// carátula's exchange differences (also with no rows).
void BajaPagosVariosOrdenPago(data::Session& s, const std::vector<PagoVarioABorrar>& pagos,
                              const OrdenPagoVarios& orden);
// The carátula's bank movements and its withholdings' register rows, deleted.
void BajaCtaCteBancariaOrdenPago(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
void BajaRetencionesOrdenPago(data::Session& s, std::int16_t sucursal, std::int32_t caratula);

// The header marked deleted on the login's date (Baja_Logica_Caratulas on Graba_conexion).
void BorrarMaestro(data::Session& s, std::int16_t sucursal, std::int32_t caratula);

// The audit row of the payment order (operation "A" saved, "B" deleted) through Nove_Auditoria.
void Auditoria(data::Session& s, const std::string& operacion, std::int16_t sucursal,
               const std::string& informacion);
// "OP.PR-C:152-P:48": type and code, carátula and payment-order number.
std::string InformacionAuditoria(const ComprobanteAuditoria& c, std::int32_t caratula,
                                 std::int32_t ordenPago);

// The "FC" lock of the own-cheque numbering and printing: asked until it is free; the first refusal
// (the user cancelled the lock's box) once 180 seconds of the host's clock have gone by since the first
// attempt ends the wait with error 1. Taken before the save's transaction, released after its printing
// or its failure by the save that took it.
void BloquearChequesPropios(data::Session& s);
void DesbloquearChequesPropios(data::Session& s);
inline constexpr int kSegundosEsperaBloqueo = documents::kSegundosEsperaBloqueo;

}  // namespace treasury::payment_order
