#pragma once
// The VAT closings of the central unit: the field validators of the VAT-adjustment, received-voucher
// and bank-voucher forms refuse a VAT month that the central unit has already closed.
//
//   if (!treasury::VerificarCierreIvaCentral(s, "202105")) { /* the month is closed: refuse it */ }
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace treasury {

// `ObtenerUltimoMesCierreIva`: the last closed month "yyyymm" of the UEN's VAT books, purchases for
// `tipo` 1 and sales otherwise: that of its newest closing (IECIERRESIVA, entity "I") that names
// one. "" when none does, or the read fails.
std::string ObtenerUltimoMesCierreIva(data::Session& s, std::uint8_t tipo, std::int16_t uen);

// `VerificarCierreIvaCentral`: True when the VAT month "yyyymm" may be used. Behaviour option 72 "1"
// of the UEN being processed lets every month through, and so does any installation but the central
// unit's (EMP_CODSUCURSAL, the installation's own UEN) processing another UEN. Otherwise a month on
// or before the last purchases month closed by the central unit, or by UEN 0, is refused (False). A
// closing that cannot be read shows the library's error box and refuses the month too.
bool VerificarCierreIvaCentral(data::Session& s, const std::string& anioMes);

// The emission date of a new purchase voucher (the received voucher, the bank voucher): "Fecha Invalida"
// after the last day of the month after the work date (GLO_FechaResto); "Fecha no respeta Subdiario de
// Iva corriente" in a month before the first open purchases-VAT month (the one after
// PAR_GEN_ANIOMESIVACOMPRAS, none when it is not set; a setting that is no month refuses every date with
// business::FaltaPeriodoIva's text); "Fecha no respeta último cierre de Iva en Central
// Administrativa" in a month the central unit closed; "" when the date may be used.
std::string FallaFechaEmisionCompras(data::Session& s, const db::DateTime& emision);
// The purchases-VAT month "yyyymm" of an emission date: its month, or the first open month when later.
std::string PeriodoIvaCompras(data::Session& s, const db::DateTime& emision);

}  // namespace treasury
