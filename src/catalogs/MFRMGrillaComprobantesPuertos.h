#pragma once
// The printer ports of this computer's dot-matrix reports: the rows of REPORTES whose REP_PC is
// GLO_NombrePC, with their report's name (REPORTESBAT). No other computer's rows are seen. Agregar,
// Modificar and Eliminar open MFRMNovedadesComprobantesPuertos after their button's permission
// (asked once per click); a double click modifies. A report without a row prints on its default port.
#include "lookups/VentanaLista.h"
#include "platform/ui/Edit.h"

#include <string>

namespace catalogs {

class MFRMGrillaComprobantesPuertos : public lookups::VentanaLista {
  public:
    explicit MFRMGrillaComprobantesPuertos(data::Session& s);

    std::string ModoFormulario;
    bool LOC_Habilitado = true;
    bool LOC_FocoHabilitado = true;

    ui::Grid& FSPRComprobantes = grilla;
    ui::Label& MLBLNombrePC = addTo<ui::Label>(SFRMFondo, "MLBLNombrePC");
    ui::TextBox& FTXTNombrePC = addTo<ui::TextBox>(SFRMFondo, "FTXTNombrePC");
    ui::Button& SCMDAgregar = addTo<ui::Button>(SFRMFondo, "SCMDAgregar");
    ui::Button& SCMDModificar = addTo<ui::Button>(SFRMFondo, "SCMDModificar");
    ui::Button& SCMDEliminar = addTo<ui::Button>(SFRMFondo, "SCMDEliminar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMFondo, "SCMDSalir");

  protected:
    lookups::ConsultaAyuda Consulta() override;
    std::string Orden() override { return " ORDER BY REB_DESCRIPCION"; }
    void PrimeraActivacion() override;
    void DespuesDeCargar() override;
    void ElegirFila() override { SCMDModificar.onClick(); }

  private:
    void Editar(const std::string& modo, ui::Button& boton);
};

}  // namespace catalogs
