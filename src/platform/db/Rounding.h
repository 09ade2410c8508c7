// The two rounding rules of the program, computed on the decimal value of a number (the digits a
// person reads, "2.675"), not on its binary approximation (2.67499999...):
//   roundHalfEven          the rounding function: 2.665 -> 2.66, 2.675 -> 2.68, -0.125 -> -0.12
//   roundHalfAwayFromZero  a formatted value read back: 2.665 -> 2.67, -0.125 -> -0.13
// Amounts round to 2 decimals and exchange rates to 4.
#pragma once

#include "platform/db/Value.h"

namespace db {

double roundHalfEven(double value, int decimals);
double roundHalfAwayFromZero(double value, int decimals);

// The same on the fixed-point value (decimals 0..4).
Currency roundHalfEven(Currency value, int decimals);
Currency roundHalfAwayFromZero(Currency value, int decimals);

// The exact quotient of two amounts taken to 4 decimals half to even (1 / 8 -> 0.125, 1 / 20000 ->
// 0.0000, 3 / 20000 -> 0.0002): the first step of a quotient kept as an amount, before it is rounded
// to 2 decimals. A zero divisor throws std::domain_error, a quotient beyond the range std::overflow_error.
Currency divideHalfEven(Currency dividend, Currency divisor);
// The exact product of two amounts taken to 4 decimals half to even (0.0001 * 0.5 -> 0.0000,
// 0.0003 * 0.5 -> 0.0002); a product beyond the range throws std::overflow_error.
Currency multiplyHalfEven(Currency a, Currency b);

}  // namespace db
