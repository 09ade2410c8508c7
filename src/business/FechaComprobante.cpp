/*
 * Fills a voucher's date box from the session and controls who may edit it.
 * InicializarFechaComprobante sets the starting state, and AutorizarCambioFecha later unlocks the
 * box through habilitar, either at once or after a modal authorisation.
 */
#include "business/FechaComprobante.h"

#include "security/MFRMAutorizaTransaccion.h"

namespace business {

namespace {

void habilitar(ui::DateBox& fecha, const std::string& usuario) {
    fecha.setReadOnly(false);
    fecha.setTag(usuario);
    fecha.setFocus();
}

}  // namespace

void InicializarFechaComprobante(data::Session& s, ui::DateBox& fecha, ui::Button& cambiarFecha) {
    // A negative code becomes a huge index, so the bounds test also catches it and the box is left
    // empty.
    const auto k = static_cast<std::size_t>(s.GLO_CodigoFechaTalonario);
    const db::Value dia = k < s.GLO_Fechas.size() ? s.GLO_Fechas[k].FEH_FECHA : db::Value();
    fecha.setText(dia.isNull() ? std::string() : dia.toDate().ddmmyyyy());
    if (s.GLO_PermiteCambiarFechaCbte == "N") {
        fecha.setReadOnly(true);
        cambiarFecha.setVisible(true);
    } else {
        cambiarFecha.setVisible(false);
    }
}

void AutorizarCambioFecha(data::Session& s, ui::DateBox& fecha) {
    if (s.GLO_EsSupervisor) {
        habilitar(fecha, s.GLO_Usuario);
        return;
    }
    // Cleared first so that an earlier answer in the session cannot count as this authorisation.
    s.GLO_Respuesta = false;
    permisos::MFRMAutorizaTransaccion autoriza(s);
    autoriza.PrimeraActivacion = true;
    autoriza.TipoAutorizacion = 1;
    autoriza.Posicion_TOP = 0;
    autoriza.Posicion_LEFT = 0;
    autoriza.setCaption("Autoriza cambio de fecha");
    autoriza.showModal();
    // Copied before the form is unloaded, since the name becomes the box's tag.
    const std::string usuario = autoriza.UsuarioQueAutorizo;
    autoriza.unload();
    if (s.Finalizado) return;
    // A null answer counts as a refusal and leaves the box as it was.
    if (s.GLO_Respuesta.toBoolOr(false)) habilitar(fecha, usuario);
}

}  // namespace business
