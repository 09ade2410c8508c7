#pragma once
// The save of a new value transfer from its records, with no form: one transaction of Graba_conexion that
// takes the carátula number and, where the branch numbers its entries, the entry number; writes the
// header, the accounting and bank lines, the incoming and outgoing values with their cheques' transits
// and states, and the journal entry; writes the audit row and commits. A numerator that refuses has said
// why and nothing is written; any error rolls the whole save back, the numbers taken included, and
// reaches the caller as a documents::FallaPasoCaratula naming the step.
//
//   treasury::transfer::TransferenciaAGrabar t = form.ArmarTransferenciaAGrabar();
//   bool grabada = treasury::transfer::GrabarTransferencia(s, t, estado);
#include "business/journal/Asientos.h"
#include "data/Session.h"
#include "documents/posting/FilasGrabacion.h"
#include "documents/posting/GrabacionCaratula.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace treasury::transfer {

// The save's own step, under which a failure of the transaction itself comes.
inline constexpr const char* kPasoGrabarForm = "IEMFRMTransfValores_GrabarForm";

// The journal entry a transfer hands to the engine: its header and input lines.
struct AsientoTransferencia {
    business::CabeceraAsiento cabecera;
    std::vector<business::RenglonAsiento> renglones;
};

// The audit text of a saved transfer: the voucher code box's text, "-C:" and the carátula.
std::string InformacionAuditoriaTransferencia(const std::string& codigo, std::int32_t caratula);

// Everything a new transfer's save writes, taken from the form once at "Grabar".
struct TransferenciaAGrabar {
    std::int16_t sucursal = 0;
    // Alta_Caratulas' positions, the rate of a foreign transfer; no listing copy (the print writes it).
    documents::CabeceraCaratula cabecera;
    // What every line carries: the UEN box's text and the entry date "dd/mm/yyyy".
    std::string uen, fechaIngreso;
    // The grids' rows: the D/C accounting lines and the incoming and outgoing values, each written
    // only when its tab is one the transfer offers; every row enters the journal entry all the same.
    std::vector<documents::FilaContableAGrabar> contabilidad;
    std::vector<documents::CeldasFila> valoresIng, valoresEgr;
    bool grabarContabilidad = true, grabarValoresIng = true, grabarValoresEgr = true;
    // The journal entry's header (the save puts the entry and carátula numbers and the reference: the
    // voucher code, "-CARATULA: ", the carátula, "-" and `referencia`) and the cash desk whose accounts
    // the values move by.
    business::CabeceraAsiento asiento;
    std::string codigoComprobante, referencia;
    std::int32_t caja = 0;
    // The voucher code box's text, for the audit row.
    std::string codigoAuditoria;
    // Called once the numbers are taken, before anything is written (the form shows them).
    std::function<void(const documents::NumerosCaratula&)> numerados;
};

// The journal entry of the records with the numbers taken.
AsientoTransferencia ArmarAsientoTransferencia(data::Session& s, const TransferenciaAGrabar& t,
                                               const documents::NumerosCaratula& n);

// The save: true once committed, false when a numerator refused. `estado` is the form's 0/1/2 save
// state. Throws documents::FallaPasoCaratula.
bool GrabarTransferencia(data::Session& s, const TransferenciaAGrabar& t, std::uint8_t& estado);

}  // namespace treasury::transfer
