/*
 * Turns the journal-entry form into a viewer by hiding and disabling a set of its buttons at
 * construction. The opener assigns the caller's properties by name before the modal show, so they
 * are in place when the form appears, and unloads it once that call returns.
 */
#include "accounting/journal_entry/MFRMNovedadesasientosConsulta.h"

namespace accounting {

MFRMNovedadesasientosConsulta::MFRMNovedadesasientosConsulta(data::Session& s)
    : MFRMNovedadesasientos(s, "MFRMNovedadesasientosConsulta", true) {
    // The entry form's buttons the viewer does not have.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ScmdConsultar, &ScmdModificar, &ScmdRehacer,
                                                              &ScmdModelosContables, &ScmdAyuDocum,
                                                              &ScmdAyuSucursal, &ScmdDistribucion}) {
        c->setVisible(false);
        c->setEnabled(false);
    }
}

void AbrirNovedadesasientosConsulta(forms::Apertura& a) {
    MFRMNovedadesasientosConsulta f(a.sesion);
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    f.unload();
}

}  // namespace accounting
