#pragma once
// The arithmetic every tax computation of the library shares, written once. Amounts and rates are
// four-decimal fixed-point values (rates are percentages), computed on their exact decimals:
//
//   aplicarTasa(base, tasa)            B x rate kept as a four-decimal amount (half to even), then
//                                      divided by 100 back to four decimals, half to even:
//                                      2.0299 at 0.5 % -> 1.01495 -> 1.0150 -> 0.0102
//   proporcion(pagado, parte, total)   the share of `parte` that `pagado` is of `total`: pagado x
//                                      parte kept to four decimals, divided by total to four
//                                      decimals, half to even (the taxable base of a paid voucher)
//   tasaAplicada(tabla, alternativa)   the alternative-rate convention: 0 takes the table's rate,
//                                      999 is rate 0 (the payee is not withheld), any other value is
//                                      the rate itself
#include "platform/db/Value.h"

namespace treasury {

db::Currency aplicarTasa(db::Currency importe, db::Currency tasa);
// A zero total raises std::domain_error.
db::Currency proporcion(db::Currency pagado, db::Currency parte, db::Currency total);
db::Currency tasaAplicada(db::Currency tabla, db::Currency alternativa);

}  // namespace treasury
