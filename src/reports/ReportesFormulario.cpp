/*
 * Lends a form its caller's Reportes, or creates one on first use.
 */
#include "reports/ReportesFormulario.h"

#include "reports/Reportes.h"

namespace reports {

ReportesFormulario::ReportesFormulario() = default;
// Defined here because unique_ptr needs the complete Reportes type to delete it.
ReportesFormulario::~ReportesFormulario() = default;

Reportes& ReportesFormulario::obtener(data::Session& s, Reportes*& prestados) {
    if (!prestados) {
        propios_ = std::make_unique<Reportes>(s);
        prestados = propios_.get();
    }
    return *prestados;
}

}  // namespace reports
