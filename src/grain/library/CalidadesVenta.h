#pragma once
// The quality listing of one sales contract: for every waybill of the contract's exit weigh tickets one
// row of LST_CALIDADESVENTA (CLS_LST_CalidVta) with the net kilos at loading and at unloading after
// the shrinks, the grade and factor of the sale analysis and the analysed items spread over the item
// groups by a keyword table per cereal. The rows of the running module and workstation are replaced
// in one transaction on the business connection; a report reads them.
#include "data/Session.h"
#include "grain/records/CLS_LST_CalidVta.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <string>

namespace grain {

// True when every row was written and committed. False, with the workstation's earlier rows kept,
// for an unknown or purchase contract, one whose load is missing, or a failure (its box shown).
bool GenerarListadoCalidadesVenta(data::Session& s, std::int16_t uenContrato, std::int32_t numeroContrato);

// Deletes the rows of the module and workstation on the main connection (on `cn` when given, inside
// the caller's transaction). False on an error, after the gateway's box.
bool BorrarListadoCalidadesVenta(data::Session& s, const std::string& subsistema, const std::string& nombrePC,
                                 data::ConexionADO* cn = nullptr);

// The current row's item into the groups its description's keywords name in the table of the row's
// cereal (CAR_CODIGODGI); cereal 17 as AsignarRubroCalidadGrano17 places it. Always true.
bool AsignarRubroCalidadVenta(data::Session& s, const db::RecordSet& fila, CLS_LST_CalidVta& registro);
// Cereal 17's two layouts, the alternative one when the installation option
// RubrosCalidadGrano17Alternativos is on. Always true.
bool AsignarRubroCalidadGrano17(data::Session& s, const db::RecordSet& fila, CLS_LST_CalidVta& registro);

}  // namespace grain
