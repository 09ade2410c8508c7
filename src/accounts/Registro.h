#pragma once
// The account master area: the account record with its save (master/: GuardarCuenta, the usage check
// before a deletion) and the account browse and lookup MFRMGrillaMaestroCuentas (browse/), which the
// main menu opens to maintain the accounts and every account field opens to choose one, and the
// account edit form MFRMNovedadesCuentas (edit/) that the browse opens in a mode. A read that
// fails in the browse is reported by the gateway ("No se puede obtener el ADO Recorset") and the grid
// keeps what it showed; a check that fails refuses.
// The current-account analyses the main menu opens: the debt ageing MFRMAnticuacion (ageing/), the
// debt projection MFRMProyeccionDeuda (projection/) and the interest by numerals MFRMNumerales
// (numerals/), sharing analyses/. A read that fails there is reported by the gateway and the grid
// stays empty; an account whose numerals cannot be computed is left out and the run goes on.
#include "forms/Aperturas.h"

namespace accounts {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace accounts
