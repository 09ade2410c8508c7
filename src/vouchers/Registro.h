#pragma once
// The vouchers area's forms opened by name: the tax-roll imports of tax_rolls/ (ARBA DN 70/07 with the
// local monotributo list, ARBA DN 42/12, CABA DN 939/13), which the main menu opens at the central
// installation. A roll that cannot be loaded or compared changes nothing: its box says why and the
// form closes.
// The received-voucher form MFRMFacturaVarios (received/), opened to show, enter, change or delete a
// voucher of a supplier or a sundry payee.
#include "forms/Aperturas.h"

namespace vouchers {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace vouchers
