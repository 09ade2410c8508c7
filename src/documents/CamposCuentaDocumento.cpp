/*
 * Clears, checks and shows the account block through the control references the struct holds. Both
 * the check and the display take the kind trimmed, so padding in that column does not change how a
 * row is treated.
 */
#include "documents/CamposCuentaDocumento.h"

#include "business/Cuit.h"
#include "platform/os/Text.h"

namespace documents {

namespace {

std::string identificacion(const db::RecordSet& cuenta) {
    return os::Trim(cuenta["MAE_CODIGOIDENTIFICACION"].toText());
}

}  // namespace

void LimpiarCuenta(const CamposCuentaDocumento& c, std::int16_t uen) {
    c.Uen.setText(std::to_string(uen));
    c.Cuenta.setText("0");
    // The cast gives the list one element type, which the loop needs to deduce it.
    for (ui::Edit* e : {&c.Nombre, &c.Identificacion, static_cast<ui::Edit*>(&c.DniCuit), &c.CondicionIva})
        e->setText("");
}

bool ValidarCuitCuenta(const CamposCuentaDocumento& c, const db::RecordSet& cuenta) {
    // The kind is tested first, so a row of another kind passes without its number being checked.
    if (identificacion(cuenta) != "80" || business::ValidarCuit(os::Trim(cuenta["MAE_DNICUIT"].toText())))
        return true;
    c.formulario.host().msgBox("La CUIT no es válida.", ui::msg::Exclamation, "Atención");
    return false;
}

void MostrarCuenta(const CamposCuentaDocumento& c, const db::RecordSet& cuenta, const char* mascaraDni) {
    const std::string tipo = identificacion(cuenta);
    c.Nombre.setText(cuenta["MAE_RAZONSOCIAL"].toText());
    c.Identificacion.setText(tipo);
    business::MostrarDocumento(c.DniCuit, tipo, cuenta["MAE_DNICUIT"].toText(), mascaraDni);
}

}  // namespace documents
