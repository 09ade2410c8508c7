#pragma once
// What the withholding voucher and the livestock settlement share in the register lines they write
// (documents::RetencionMensual): the taxpayer's address as the register keeps it.
#include <string>

namespace vouchers {

// Street, number, block, floor and flat each followed by a blank, then "(", the postal code, ") "
// and the city.
std::string DomicilioContribuyente(const std::string& calle, const std::string& numero,
                                   const std::string& bloque, const std::string& piso,
                                   const std::string& depto, const std::string& postal,
                                   const std::string& ciudad);

}  // namespace vouchers
