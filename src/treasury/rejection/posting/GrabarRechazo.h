#pragma once
// The posting of a new cheque rejection, with no form: one transaction on Graba_conexion that takes the
// carátula and entry numbers, writes the header, the lines of the sides that apply (a side's note to
// the account, or the rejected cheques' debtor or creditor line; the bank line and the commission's),
// the value line with the cheque's new state, the journal entry and the audit row, and commits. It
// reads only the record the form filled at "Grabar". A note numerator without numbers ends the save
// (it has said why) and nothing stays; any other failure rolls everything back and reaches the caller
// as a FallaPasoCaratula under the save's own step.
#include "business/journal/Asientos.h"
#include "data/Session.h"
#include "documents/posting/GrabacionCaratula.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace treasury::rejection {

// The save's own step, under which every failure of the posting comes.
inline constexpr const char* kPasoGrabarForm = "IEMFRMRechazosCheques_GrabarForm";

// One side's note to the account as the side's boxes hold it: the debit note of "Ingreso" or the
// credit note of "Salida".
struct NotaRechazo {
    bool ingreso = true;
    // The note code's current account (1 debit, 3 credit when the code has none) and the grouping (0
    // none).
    std::int32_t codigoCtaCte = 0, agrupacion = 0;
    // The account as typed, and its UEN as a number.
    std::string uenCuenta, cuenta;
    std::int16_t uenCuentaNumero = 0;
    std::int16_t moneda = 0;
    // The note's amount in its currency, its rate, its due date ("dd/mm/yyyy") and its detail, as typed.
    std::string enMoneda, cambio, vencimiento, detalle;
};

// The company's bank account the value came back from (tab "Cuenta Bancaria").
struct CuentaBancariaRechazo {
    // BCT_CUENTAFISICA of the account: Null when it has none (the bank lines then refuse).
    db::Value cuentaContable;
    std::string banco, ctaCte, vencimiento;
    // The value came in a deposit slip (the bank line credits the account).
    bool boleta = false;
};

// The rejected value and its document (IEDOCUMENTOS) as the form read it.
struct ValorRechazo {
    std::uint8_t clase = 0;
    // The bank and number as typed; the bank as a number.
    std::string banco, cheque;
    std::int16_t bancoNumero = 0;
    // DOC_FECHAEMISION and DOC_FECHAVENC as "dd/mm/yyyy" (empty: none), DOC_CLASEDOC, DOC_ORIGENDOC,
    // DOC_CODIGOMONEDA.
    std::string fechaEmision, fechaVencimiento;
    db::Value claseDoc, origenDoc, codigoMoneda;
    // Where the value was: its origin (third party's or own) and state (deposited or delivered), -1 none.
    int origen = -1, estado = -1;
    // The value's currency as typed (a number or none), its total in it and its rate as typed and as
    // an amount, and its total in pesos as typed.
    std::optional<std::int64_t> moneda;
    std::string monedaTexto, totalMoneda, cambioTexto, totalPesosTexto;
    db::Currency cambio;
};

// What the audit row names: the voucher type and code (Null when the code row is missing) and the
// object ("Rechazo de Cheque" or "Rechazo de Cupon").
struct AuditoriaRechazo {
    db::Value tipo, codigo;
    std::string documento;
};

struct RechazoAGrabar {
    // The branch that numbers the carátula and the entry.
    std::int16_t sucursal = 0;
    // The header by position (the save puts its numbers in 2 and 18).
    documents::CabeceraCaratula cabecera;
    // The journal entry's header (the save puts its number and the carátula's).
    business::CabeceraAsiento asiento;
    // The rejection's UEN as typed and as a number, its date ("dd/mm/yyyy"), its reference as the form
    // builds it, the reference box as typed, the "Ingreso" account's name (the commission's detail).
    std::string uen, fechaIngreso, textoReferencia, referencia, nombreCuentaIngreso;
    std::int16_t uenNumero = 0;
    // The rejection's total (value and commission), the value in pesos and the commission.
    db::Currency total, totalPesos, comision;
    // The accounting document of the voucher code (CTD_DOCCONTABLE).
    std::string docContable;
    ValorRechazo valor;
    // The sides' notes, present when the side has its account and note code.
    std::optional<NotaRechazo> notaIngreso, notaSalida;
    CuentaBancariaRechazo cuentaBancaria;
    AuditoriaRechazo auditoria;
    // Called once the numbers are taken, before any row is written (the form keeps them).
    std::function<void(const documents::NumerosCaratula&)> numerados;
};

// The posting: true once committed, false when a numerator refused (nothing written). `estado` is the
// form's 0/1/2 save state. Throws FallaPasoCaratula.
bool GrabarRechazo(data::Session& s, const RechazoAGrabar& r, std::uint8_t& estado);

// One side's note inside a running save of carátula `caratula`: its imputation line at 100000 +
// `linea` (counted on), its movement through `ctaCte`, numbered from NUMERADOR_DEBCRE_CUENTAS, and its
// journal line added to `renglones`. False when the numerator gave no number (nothing written).
bool GrabarDCCtaCte(data::Session& s, const RechazoAGrabar& r, const NotaRechazo& nota, std::int32_t caratula,
                    std::int32_t& linea, documents::EscritorMovimientoCtaCte& ctaCte,
                    std::vector<business::RenglonAsiento>& renglones);

// The audit row (operation "A" saved, "B" deleted) of the carátula `sucursal`-`caratula`.
void Auditoria(data::Session& s, const std::string& operacion, std::int16_t sucursal, std::int32_t caratula,
               const AuditoriaRechazo& a);

}  // namespace treasury::rejection
