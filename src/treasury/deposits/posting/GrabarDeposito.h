#pragma once
// The save of a new bank deposit and the deletion of a stored one, with no form. The save: one transaction of
// Graba_conexion that checks the slip again, takes the carátula number and the entry number (when the branch
// numbers its entries), writes the header (Alta_Caratulas), runs the rows' writer and the journal entry,
// writes the audit row and commits. The slip of the bank account is held under a logical lock from before the
// check until the save has ended, so that two stations saving the same slip at once cannot both pass the
// check. A numerator that refuses has said why and nothing is written; any error rolls the whole save back,
// the numbers taken included, and reaches the caller as a FallaPasoDeposito naming the step. The
// deletion, in one transaction too: the carátula marked deleted (refused when it already is), its bank
// movements removed, its cheques and coupons back in the cash desk, its journal entry deleted and the
// audit row "B".
#include "data/Session.h"
#include "documents/posting/GrabacionCaratula.h"
#include "platform/db/Value.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace treasury::deposits {

using FallaPasoDeposito = documents::FallaPasoCaratula;

// The save's own step, under which a failure of the transaction itself comes.
inline constexpr const char* kPasoGrabarForm = "IEMFRMDepositosBan_GrabarForm";

// The slip a deposit goes in on: bank, account, deposit date, voucher type and code and the slip's
// number as typed.
struct BoletaDeposito {
    std::int16_t banco = 0;
    std::string cuenta;
    db::DateTime fecha;
    std::string tipo, codigo, boleta;
};

// The lock of a slip: table "IEBANCOSCTACTE", the bank as 5 digits, the account and the slip.
std::string ClaveBloqueoBoleta(const BoletaDeposito& b);

struct DepositoAGrabar {
    std::int16_t sucursal = 0;
    BoletaDeposito boleta;
    // Alta_Caratulas' values by position (1 to 41); the save puts the carátula (2) and the entry (18).
    std::function<std::array<db::Value, 42>()> cabecera;
    std::string observaciones;
    // Called once the numbers are taken, before anything is written (the form shows them).
    std::function<void(const documents::NumerosCaratula&)> numerados;
    std::function<void()> SsprValores_GrabarDetalle, GrabarAsiento;
};

enum class FinDeposito {
    Grabado,               // committed
    NoGrabado,             // a numerator or the slip's lock refused and said why: nothing written
    ComprobanteExistente,  // the slip is in the bank account already: nothing written
};

// The save. `estado` is the form's 0/1/2 save state, back at 0 when it returns. Throws
// FallaPasoDeposito.
FinDeposito GrabarDeposito(data::Session& s, DepositoAGrabar& d, documents::NumerosCaratula& n,
                           std::uint8_t& estado);

// A stored deposit to delete: its key, its entry (0: none), its slip for the audit row, and the writer
// that puts its cheques back in the cash desk.
struct DepositoABorrar {
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    std::int16_t sucursalAsiento = 0;
    std::int32_t asiento = 0;
    BoletaDeposito boleta;
    std::function<void()> BajaDocumentos;
    // The engine's logical deletion of the entry; the session's engine when not set.
    std::function<bool(std::int16_t, std::int32_t)> BajaLogicaAsiento;
};

// Inside the deletion: a cheque or coupon of the deposit goes back to the cash desk only while it is still
// deposited by it (state 2 with the deposit's key); one rejected or moved since stops the deletion,
// naming it.
void VerificarChequeDepositado(data::Session& s, std::int16_t clase, const std::string& emisor,
                               const std::string& numero, std::int16_t sucursal, std::int32_t caratula);

// The deletion: true once committed. Throws FallaPasoDeposito.
bool BorrarDeposito(data::Session& s, DepositoABorrar& d, std::uint8_t& estado);

}  // namespace treasury::deposits
