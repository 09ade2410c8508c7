// The own cheques of one bank account by their cleaned number: what the chequebook usage query and
// its listing (LIST_USOCHEQUERA) read, written once here, below both (treasury::ReglasChequeras.h
// names it for the program).
//
// The cleaned number of a cheque is its DOC_NUMERODOC without the separators and marks the number is
// typed with (".", "-", blanks, ",", "+", "/", "*", "º" and the letters N, C, H and A of "Nº" and
// "CH"), read as a whole number; a number left with any other character is no number. The rows of
// the account are read by the index IEDOCUMENTOS_CUENTA (class, bank, account) and filtered and
// ordered by that number here, so that one odd number leaves out only its own cheque.
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace procedimientos {

// The cleaned number of a cheque (see above); nullopt when nothing but digits is left, or no digit.
std::optional<double> NumeroChequeLimpio(std::string_view numero);

// The column the rows below carry with the cleaned number.
inline constexpr const char* kNumeroLimpio = "DOC_NUMEROLIMPIO";

// The own cheques (origin 1) of class `clase`, bank `banco` (its code as text) and account `cuenta`
// whose cleaned number lies from `desde` to `hasta` (both included), with their currency's name
// (MON_DENOMINACION) and the cleaned number (kNumeroLimpio); ordered by the cleaned number, or by
// DOC_TOTALMONEDA then the cleaned number with `porImporte`. Raises what the read raises.
db::RecordSet LeerChequesPropiosRango(db::Connection& c, std::int16_t clase, const std::string& banco,
                                      const std::string& cuenta, double desde, double hasta,
                                      bool porImporte = false);

}  // namespace procedimientos
