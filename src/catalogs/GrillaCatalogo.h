#pragma once
// The lookup grids of the master-data catalogues (MFRMGrilla<X>), built as lookups: the window and
// its list are those of the lookup dialogs (lookups::AyudaBusqueda: the search field, the grid,
// "Se&leccionar" and "&Salir"); the protocol is the catalogues' own. The caller sets GLO_Modo "S",
// PrimeraActivacion and the grid's inputs, shows it modally, reads the chosen row from the session's
// globals and unloads it (the registry's opener, lookups::AbrirAyuda, does all of that).
//
// At its first activation the grid takes GLO_Modo (ModoFormulario): in selection mode Enter and a
// double click on a row choose as Seleccionar does; in any other mode only Seleccionar chooses.
// Closing writes ModoFormulario back to GLO_Modo; a choice puts the row into the catalogue's
// globals (LeerFilaElegida), and Salir clears or keeps them as the catalogue says (SalirSinElegir).
// The search text lists the names from the text on, in name order (CondicionDesde).
#include "lookups/AyudaBusqueda.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace catalogs {

class GrillaCatalogo : public lookups::AyudaBusqueda {
  public:
    GrillaCatalogo(data::Session& s, const std::string& formulario, const std::string& grilla,
                   lookups::DisenoAyuda diseno);

    std::string ModoFormulario;
    ui::Button& SCMDSalir = SCMDCerrar;

  protected:
    // The chosen row, the list's current row, into the catalogue's globals.
    virtual void LeerFilaElegida() = 0;
    // Salir: the globals the catalogue clears (none unless it says so).
    virtual void SalirSinElegir() {}

    bool EnModoSeleccion() const { return Action == 5; }
    // A field of the chosen row: its text ("" for null) and its whole number (0 for null).
    std::string Texto(std::string_view campo) const;
    std::int32_t Entero(std::string_view campo) const;
    std::int16_t Entero16(std::string_view campo) const;

  private:
    void TomarModo() override;
    void Devolver() override;
};

}  // namespace catalogs
