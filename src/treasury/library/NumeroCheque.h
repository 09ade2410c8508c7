#pragma once
// The number of a cheque, e-cheque or coupon (value classes 2, 10, 11, 12), checked alike by the cheque
// dialog and by every document's save: a cheque's or e-cheque's number is its digits only; a coupon's may
// hold letters but none of the signs the dialog refuses (. , + - * / \ _ ( ) & % ! " = ' ; :).
#include <cstdint>
#include <string>
#include <string_view>

namespace treasury {

// "El número de Cheque/Cupon es inválido" when refused; empty when it passes (an empty number is the
// caller's rule).
std::string CausaNumeroChequeInvalido(std::uint8_t claseValor, std::string_view numero);

}  // namespace treasury
