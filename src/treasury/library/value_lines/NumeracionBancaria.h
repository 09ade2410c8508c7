#pragma once
// The number of a new bank voucher (a deposit, an interdeposit, the bank voucher of an accounting
// line): the next NUMERADOR_DEBCRE_BANCARIOS of the UEN being processed, taken on the read connection
// outside any save, so the numerator keeps it at once whether or not the line is saved later.
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace treasury {

// The number handed out under the numerator's record lock with `tarea` as the lock's task, or -1
// when none was (numerator missing, exhausted or locked: its message was shown).
std::int32_t TomarNumeroDebCreBancario(data::Session& s, const std::string& tarea);

}  // namespace treasury
