#pragma once
// The lookup dialogs ("Ayu"): one modal window design every lookup shares, told once here and in
// VentanaLista.h (the list and its grid routines); each dialog (one file per dialog in this folder)
// states only what differs: its caption, grid, page size V, columns and order lists (DisenoAyuda),
// its query (Consulta), its inputs (AsignarPropiedad) and its presets; search dialogs derive from
// AyudaBusqueda, filter dialogs from AyudaFiltros.
//
// A caller sets Action 5, primeractivacion and the dialog's inputs, shows it modally, and reads
// `selfila` (-1 without a choice) and the current row of `GR_Det` (the dialog's GR_Det_<X>), which
// it closes (resets) before it unloads the dialog. The opener of the form registry does exactly
// that (MostrarAyuda, Apertura.h), so other areas open a lookup by its name. The lookups never
// remember a row's keys, so each load opens at the list's stored position.
#include "lookups/VentanaLista.h"

#include <cstdint>
#include <string>

namespace lookups {

class Ayuda : public VentanaLista {
  public:
    Ayuda(data::Session& s, const std::string& formulario, const std::string& grilla, DisenoAyuda diseno);

    // Action 5: select mode. GR_Det is never closed by the dialog; the caller reads it and resets it.
    std::int32_t selfila = -1;

    ui::Button& SCMDSeleccionar = addTo<ui::Button>(SFRMFondo, "SCMDSeleccionar");
    ui::Button& SCMDCerrar = addTo<ui::Button>(SFRMFondo, "SCMDCerrar");

  protected:
    // First activation, before anything else: a dialog driven by the session's mode takes it
    // (and its select mode) here.
    virtual void TomarModo() {}
    // First activation, after the grid is set up: the member's presets of its fields (step 7).
    virtual void Presets() {}
    // On closing: the filter rows.
    virtual void CerrarRecordsets() {}
    // On closing, last: what the dialog hands back beyond its list (a row was chosen when selfila
    // is above 0; it is the list's current row).
    virtual void Devolver() {}

    // The empty date of the parameter row (PAR_GEN_FECHASINI) as a date: a row holding it is not
    // deleted. Raises when the parameter row is not loaded or holds no date.
    db::Value FechaVacia() const;

    // After each load: in select mode Seleccionar follows the rows, and an empty list gives the
    // focus to Cerrar. A dialog that adds rules of its own calls it first.
    void DespuesDeCargar() override;
    // Closes as Salir does: the registry slot, the status bar, the filter rows, what the dialog
    // hands back, hidden.
    void Cerrar();

  private:
    void PrimeraActivacion() override;
    void ElegirFila() override;
    void SCMDSeleccionar_Click();
    void SCMDCerrar_Click();
    // Chooses the current row of the list when there is one; true when it did (the dialog closed).
    bool Elegir();
};

}  // namespace lookups
