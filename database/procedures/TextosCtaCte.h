// The texts of a current-account movement as the obligations listing returns them and the
// collection export writes them: the voucher ("FC-FAC-A-0001-00000077/01") with its parts, and the
// account ("01-000010-Agro Norte S.A."). Written once for the listing and the export's payments.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ctacte {

// Type, concept and letter right-trimmed, the point of sale as four digits and the number as eight,
// joined by "-", then "/" and the instalment as two digits; at most 27 characters.
std::string TextoComprobanteCtaCte(std::string_view tipo, std::string_view concepto, std::string_view letra,
                                   std::int32_t puntoVenta, std::int32_t numero, std::int32_t cuota);
// The voucher code: the text between the first and the second "-" ("FAC"); a view into the argument.
std::string_view CodigoComprobanteDe(std::string_view comprobante);
// The letter, point of sale, number and instalment: the text after the second "-"; a view into the
// argument.
std::string_view LetraSucNroDe(std::string_view comprobante);
// The account's UEN as two digits, "-", its code as six digits, "-", its name.
std::string TextoCuentaCorriente(std::int32_t uen, std::int32_t codigo, std::string_view nombre);

}  // namespace ctacte
