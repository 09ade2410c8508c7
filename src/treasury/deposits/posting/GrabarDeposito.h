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
#include "business/journal/Asientos.h"
#include "data/Session.h"
#include "documents/posting/GrabacionCaratula.h"
#include "platform/db/Value.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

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

// One row of the values grid as it stood at "Grabar": its cells 1 to 25 as typed (class 1, number 5,
// issuer 6, ..., rate 23, amount in pesos 25). The save writes only the cells of kCeldasGrabadas.
struct ValorDeposito {
    static constexpr std::array<int, 18> kCeldasGrabadas = {1,  5,  6,  7,  10, 11, 12, 13, 14,
                                                            16, 17, 18, 19, 20, 21, 22, 23, 25};
    std::array<std::string, 26> celda;
    // A cell the form does not read would be "" whatever was typed: reading one is a fault of the save.
    const std::string& operator()(int columna) const {
        if (std::find(kCeldasGrabadas.begin(), kCeldasGrabadas.end(), columna) == kCeldasGrabadas.end())
            throw std::logic_error("ValorDeposito: la celda " + std::to_string(columna) +
                                   " no se lee de la grilla");
        return celda[static_cast<std::size_t>(columna)];
    }
};

// The journal entry's part the deposit gives: its header (the save puts the entry and carátula numbers),
// the bank account's currency (Null: the pesos) and ledger account, the header's rate as typed, the
// total in pesos and the cash desk whose accounts the values leave by. The currency mode, the
// currencies and the exchange-difference parameter are the company's, read by the save.
struct AsientoDepositoAGrabar {
    business::CabeceraAsiento cabecera;
    db::Value monedaCuenta;
    std::string cuentaBanco, cambio;
    db::Currency total;
    std::int32_t caja = 0;
};

// Everything a new deposit's save writes, taken from the form once at "Grabar"; the save reads nothing
// else of the form.
struct DepositoAGrabar {
    std::int16_t sucursal = 0;
    BoletaDeposito boleta;
    // Alta_Caratulas' values by position; the save puts the carátula (2) and the entry (18).
    documents::CabeceraCaratula cabecera;
    // What every value line and bank movement shares: the UEN box, the deposit date ("dd/mm/yyyy" and
    // "yyyymmdd"), the bank, the account and the slip as typed, the clearing days as typed and the bank
    // account's currency.
    std::string uen, fecha, fechaDeposito, banco, cuenta, boletaTexto, clearing, monedaCuenta;
    std::vector<ValorDeposito> valores;
    AsientoDepositoAGrabar asiento;
    // Called once the numbers are taken, before anything is written (the form shows them).
    std::function<void(const documents::NumerosCaratula&)> numerados;
};

// The steps of the save, each on Graba_conexion inside its transaction with the numbers taken: per row
// its value line, its cheque's state and its bank movement; the journal entry through the engine.
void GrabarValoresDeposito(data::Session& s, const DepositoAGrabar& d, const documents::NumerosCaratula& n);
void GrabarAsientoDeposito(data::Session& s, const DepositoAGrabar& d, const documents::NumerosCaratula& n);

enum class FinDeposito {
    Grabado,               // committed
    NoGrabado,             // a numerator or the slip's lock refused and said why: nothing written
    ComprobanteExistente,  // the slip is in the bank account already: nothing written
};

// The save. `estado` is the form's 0/1/2 save state, back at 0 when it returns. Throws
// FallaPasoDeposito.
FinDeposito GrabarDeposito(data::Session& s, const DepositoAGrabar& d, documents::NumerosCaratula& n,
                           std::uint8_t& estado);

// A value row of a stored deposit as the form shows it: its class, issuer and number as typed.
struct ValorDepositoABorrar {
    std::string clase, emisor, numero;
};

// A stored deposit to delete: its key, its entry (0: none), its slip for the audit row, and its value rows,
// whose cheques and coupons go back to the cash desk.
struct DepositoABorrar {
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    std::int16_t sucursalAsiento = 0;
    std::int32_t asiento = 0;
    BoletaDeposito boleta;
    std::vector<ValorDepositoABorrar> valores;
    // The engine's logical deletion of the entry; the session's engine when not set.
    std::function<bool(std::int16_t, std::int32_t)> BajaLogicaAsiento;
};

// The deletion's step that puts the deposit's cheques and coupons back in the cash desk (state 1), each
// checked still deposited by it first; a row whose class is not a number stops the deletion.
void BajaDocumentosDeposito(data::Session& s, const DepositoABorrar& d);

// Inside the deletion: a cheque or coupon of the deposit goes back to the cash desk only while it is still
// deposited by it (state 2 with the deposit's key); one rejected or moved since stops the deletion,
// naming it.
void VerificarChequeDepositado(data::Session& s, std::int16_t clase, const std::string& emisor,
                               const std::string& numero, std::int16_t sucursal, std::int32_t caratula);

// The deletion: true once committed. Throws FallaPasoDeposito.
bool BorrarDeposito(data::Session& s, const DepositoABorrar& d, std::uint8_t& estado);

}  // namespace treasury::deposits
