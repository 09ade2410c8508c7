/*
 * Takes the first due date from the grid supplier registered last, and falls back to the caller's
 * default.
 */
#include "business/Vencimientos.h"

#include "platform/os/Text.h"

#include <utility>

namespace business {

namespace {

GrillaVencimientos& grillaRegistrada() {
    // Built on first use, so a registration made during static initialisation already finds it.
    static GrillaVencimientos grilla;
    return grilla;
}

}  // namespace

void RegistrarGrillaVencimientos(GrillaVencimientos grilla) {
    grillaRegistrada() = std::move(grilla);
}

db::DateTime ObtenerPrimerVencimiento(data::Session& s, const db::DateTime& defecto) {
    const GrillaVencimientos& grilla = grillaRegistrada();
    if (!grilla) return defecto;
    const ui::Grid& g = grilla(s);
    if (g.maxRows() < 1) return defecto;
    const std::string texto = os::Trim(g.text(1, 1));
    if (texto.empty()) return defecto;
    std::optional<db::DateTime> fecha = db::DateTime::parse(texto);
    return fecha ? fecha->dateOnly() : defecto;
}

}  // namespace business
