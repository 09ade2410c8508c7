#pragma once
// "Tabla de Agrupaciones": the browse of the groupings (AGRUPACIONES) from the main menu (GLO_Modo
// empty) and the groupings lookup (GLO_Modo "S") of the account edit form, the potential-customer
// conversion and the voucher-enabling form. The grid lists the groupings whose description sorts at
// or after the search text (re-run at every change of the text and whenever the grid gets the focus).
// As a browse, Agregar, Modificar and Borrar open MFRMNovedadesAgrupaciones after their permission
// check; outside the central installation Agregar and Borrar are locked and Modificar reads
// "&Consultar" (the grouping opens read-only). As a lookup only Seleccionar leaves, unless a load
// found no rows; the choice is in GLO_AgrupacionElegida and GLO_DescripcionElegida (and in the
// opener's `resultado`, "AGP_CODIGO" and "AGP_DESCRIPCION"), GLO_Respuesta True.
// The list and its grid routines: lookups/VentanaLista.h.
#include "lookups/VentanaLista.h"
#include "platform/ui/Edit.h"

#include <string>
#include <string_view>

namespace accounts {

class MFRMGrillaAgrupaciones : public lookups::VentanaLista {
  public:
    explicit MFRMGrillaAgrupaciones(data::Session& s);

    // True when the form closed through Seleccionar.
    bool Elegida = false;

    ui::Grid& FSPRAgrupaciones = grilla;
    ui::Button& SCMDBuscar = addTo<ui::Button>(SFRMFondo, "SCMDBuscar");
    ui::TextBox& FTXTBuscar = addTo<ui::TextBox>(SFRMFondo, "FTXTBuscar");
    ui::Button& SCMDAgregar = addTo<ui::Button>(SFRMFondo, "SCMDAgregar");
    ui::Button& SCMDModificar = addTo<ui::Button>(SFRMFondo, "SCMDModificar");
    ui::Button& SCMDBorrar = addTo<ui::Button>(SFRMFondo, "SCMDBorrar");
    ui::Button& SCMDSeleccionar = addTo<ui::Button>(SFRMFondo, "SCMDSeleccionar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMFondo, "SCMDSalir");

  protected:
    lookups::ConsultaAyuda Consulta() override;
    std::string Orden() override;

  private:
    void PrimeraActivacion() override;
    void DespuesDeCargar() override;
    void ElegirFila() override;
    bool EsSeleccion() const { return modo_ == "S"; }
    // The active row into GLO_DescripcionElegida and GLO_AgrupacionElegida; false without one.
    bool LeerAgrupacionElegida();
    void Abrir(const char* clave, bool leeAgrupacion, const char* modo);
    void SCMDSeleccionar_Click();
    void SCMDSalir_Click();
    void Cerrar();

    std::string modo_;
    // Agregar and Borrar may be enabled (the central installation).
    bool agregarHabilitado_ = true, borrarHabilitado_ = true;
    bool lista_ = false;
};

}  // namespace accounts
