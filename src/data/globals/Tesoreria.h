#pragma once
// The session's globals of the treasury library: the parameter row and the company row it loads at
// the main menu's start, and the per-currency totals the receipt, payment-order and canje windows
// accumulate their imputed lines into.
#include "data/Recordset.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace data {

// `AcumuladoMonedaDifCambio`: the running totals of one currency among a document's imputed lines.
struct AcumuladoMonedaDifCambio {
    std::int16_t Moneda = 0;
    db::Currency CambioPromedio;  // TotalLocal / TotalMoneda to four decimals; 0 while TotalMoneda is 0
    db::Currency TotalMoneda;
    db::Currency TotalLocal;
    db::Currency AplicadoMoneda;  // kept by the document saves
    db::Currency AplicadoLocal;
    std::string Afectacion;  // "D" or "H": the side the totals stand on
};

struct GlobalesTesoreria {
    // IEPARAMETROS and IEEMPRESA, all columns (IECargarParametros, IECargarEmpresa); no object
    // before the first load and after a failed one. Read with data::CampoRecordset.
    Recordset GLO_ParametrosIE;
    Recordset GLO_EmpresaIE;
    // Whether this database has PAR_CTB_CUENTADIFERENCIABM: asked once per load of the parameters
    // (unknown until the ledger-account classification first needs it).
    std::optional<bool> ExisteCuentaDiferenciaBM;
    // One entry per currency, highest code first, numbered from 1 (entry 0 is never used).
    std::vector<AcumuladoMonedaDifCambio> GLO_AcumuladosMoneda{AcumuladoMonedaDifCambio{}};
    std::int32_t GLO_CantAcumuladosMoneda = 0;
};

}  // namespace data
