#pragma once
// The delivery-compliance listing: each remito line tied to the order line it serves, with the order's
// date P, the promised date E, the remito's date R and the compliance coefficient, into the work table
// LST_COEFCUMPLIMIENTOENTREGAS under this workstation (GLO_Subsistema, GLO_NombrePC) for its report.
#include "data/Session.h"
#include "reports/ImprimirReporte.h"

#include <cstdint>
#include <string>

namespace grain {

// The coefficient: 1 when E is before P; when E is P, the days from E to R for a late delivery, else 1;
// when E is after P, 1 on the day, else (days P to E) / (days R to E) (negative when late).
double CoeficienteCumplimiento(const db::DateTime& pedido, const db::DateTime& prevista,
                               const db::DateTime& remito);

// The filter: a number not 0 names an order ("NV", "NP") or a remito ("RP", "DN", "PP") and its line
// (another code: every line); number 0 the remitos from `desde` to `hasta`, of the account when its UEN
// is not 0 and of the article when the rubro is not empty. The workstation's rows are replaced in one
// transaction; False (the rows as they were) after a failure, whose box the gateway showed.
bool GenerarListadoCoefCumplimientoEntregas(data::Session& s, const std::string& codigo,
                                            const std::string& letra, std::int16_t sucursal,
                                            std::int32_t numero, std::int16_t renglon,
                                            const db::DateTime& desde, const db::DateTime& hasta,
                                            std::int16_t uenCuenta, std::int32_t cuenta,
                                            const std::string& rubro, std::int32_t articulo);

// The listing's report request: CoefCumplimientoEntregas.rpt on this workstation's rows
// (List_CoefCumplimientoEntregas with GLO_Subsistema and GLO_NombrePC); the caller sets the destination.
reports::SolicitudReporte PedidoListadoCoefCumplimientoEntregas(reports::Reportes& r);

}  // namespace grain
