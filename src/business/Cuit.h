#pragma once
// The Argentine tax identification number (CUIT): 11 digits, the last one a check digit computed
// from the first ten with the weights 5 4 3 2 7 6 5 4 3 2 (modulo 11).
#include <string>
#include <string_view>

namespace ui {
class MaskBox;
}

namespace business {

// The masks of a DNI/CUIT: a CUIT (identification kind "80"), a DNI, and a DNI as the account frame
// of the withholding, livestock and purchase adjustment vouchers shows it (nine places).
inline constexpr const char* kMascaraCuit = "##-########-#";
inline constexpr const char* kMascaraDni = "##.###.###";
inline constexpr const char* kMascaraDniCuenta = "###.###.###";

// True for 11 digits whose check digit is right. A text of another length, all zeros, zeros in
// the last nine digits, or any character that is not a digit (dashes, blanks) is not valid.
bool ValidarCuit(std::string_view cuit);

// The CUIT as typed ("20-12345678-3") as 11 digits with leading zeros. A blank text gives
// "00000000000"; a text with exactly one dash gives the empty text (half-typed). A text that is
// not a whole number once its dashes are gone is returned as it is then.
std::string FormatearCuit(std::string_view cuit);

// A DNI or CUIT in its mask by identification kind: the digits right-aligned, zeros in front, as the
// fixed formats "00-00000000-0" and "00.000.000" show them.
void MostrarDocumento(ui::MaskBox& campo, const std::string& identificacion, const std::string& valor,
                      const char* mascaraDni);

}  // namespace business
