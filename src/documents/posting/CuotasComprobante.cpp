/*
 * Checks a voucher's instalment plan before it is written: gathers the limiting dates, lets
 * ErrorPlanVencimientos judge the plan and shows its message if it is refused.
 */
#include "documents/posting/CuotasComprobante.h"

#include "data/LlamadaListado.h"
#include "platform/ui/Host.h"
#include "treasury/library/CuotasCtaCte.h"

#include <optional>

namespace documents {

bool PlanVencimientosGrabable(data::Session& s, const PlanVencimientos& plan, const std::string& total,
                              const std::string& cambio, SignoTotal signo,
                              const db::DateTime& fechaComprobante, CuotasEnPeriodoCerrado cierre) {
    // The closing date starts out empty and stays so when closed periods are admitted or no
    // closing is found; only a date actually read replaces it.
    FechasPlanVencimientos fechas{fechaComprobante, db::DateTime()};
    if (cierre == CuotasEnPeriodoCerrado::Rechazadas)
        if (const std::optional<db::DateTime> c = treasury::LeerCierreCtasCtes(data::ConexionGrabacion(s)))
            fechas.Cierre = *c;
    const std::optional<std::string> error = ErrorPlanVencimientos(plan, total, cambio, signo, fechas);
    if (!error) return true;
    s.host.msgBox(*error, ui::msg::Exclamation, "Atención");
    return false;
}

}  // namespace documents
