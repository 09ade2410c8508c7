#pragma once
// The texts an imputation line of a treasury document carries beside its amounts, as the save's line
// writers and the listing copy build them: the vale key, the voucher's description and the origin tags
// of a line that came from a freight voucher (a vale) or a payment-order request.
//
//   ConEtiqueta(EtiquetaPedido(2, 1534), DescripcionComprobante("FC", "01", "A", 2, 1534, "05/03/2021"))
//       == "(P-2-1534)-FC-01-A-2-1534-05/03/2021"
#include <cstdint>
#include <string>

namespace treasury {

// The vale's key: its entry/exit letter (first character), UEN "00000" and number "0000000000".
std::string ClaveVale(const std::string& letra, long long uen, long long numero);
// "type-code-letter-point-number-date": the letter's first character, the point of sale and number
// without leading zeros, the date as given ("dd/mm/yyyy").
std::string DescripcionComprobante(const std::string& tipo, const std::string& codigo,
                                   const std::string& letra, long long puntoVenta, long long numero,
                                   const std::string& fecha);
// "(P-uen-number)" when both are 1 or more; "" otherwise.
std::string EtiquetaPedido(long long uen, long long numero);
// "(V-letter-uen-number)" when the letter is not empty and both numbers are above 0; "" otherwise.
std::string EtiquetaVale(const std::string& letra, long long uen, long long numero);
// The tag and the text joined by "-"; the text alone without a tag.
std::string ConEtiqueta(const std::string& etiqueta, const std::string& texto);

}  // namespace treasury
