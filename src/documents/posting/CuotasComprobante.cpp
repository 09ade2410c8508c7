#include "documents/posting/CuotasComprobante.h"

#include "platform/ui/Host.h"

#include <optional>

namespace documents {

bool PlanVencimientosGrabable(data::Session& s, const PlanVencimientos& plan, const std::string& total,
                              const std::string& cambio, SignoTotal signo) {
    const std::optional<std::string> error = ErrorPlanVencimientos(plan, total, cambio, signo);
    if (!error) return true;
    s.host.msgBox(*error, ui::msg::Exclamation, "Atención");
    return false;
}

}  // namespace documents
