#pragma once
// "Tabla de Actividades": the activities of ACTIVIDADES of the type chosen in MDBCTipoActividad (the
// description first, then the code). A choice sets GLO_ActividadElegida, GLO_DescripcionElegida and
// the type (GLO_TipoActividadElegido, GLO_DescripcionTipoActividad); Salir clears the four. With
// behaviour option 75 starting with "1" the installation calls its activities segments. Without
// activity types the grid closes at once. As a lookup it ends only by a choice, except that an empty
// list offers Agregar and Salir; the edit form (MFRMNovedadesActividades) takes the type shown.
#include "documents/catalog/GrillaCatalogo.h"
#include "platform/ui/Lists.h"

namespace catalogs {

class MFRMGrillaActividades : public GrillaCatalogo {
  public:
    explicit MFRMGrillaActividades(data::Session& s);

    ui::Grid& FSPRActividades = grilla;
    ui::Label& MLBLTipoActividad = addTo<ui::Label>(SFRMFondo, "MLBLTipoActividad");
    ui::ComboBox& MDBCTipoActividad = addTo<ui::ComboBox>(SFRMFondo, "MDBCTipoActividad");

    // The first character of option 75 ("0" when empty): "1" activities are segments.
    std::string LOC_Segmentos = "0";

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void Presets() override;
    void LeerFilaElegida() override;
    void SalirSinElegir() override;
    bool EdicionPermitida(std::string_view modo) override;
    std::vector<forms::PropiedadApertura> PropiedadesEdicion() override;
    void ListaCargada(bool vacia) override;

  private:
    // The types of TIPOACTIVIDADES, the first one chosen; False when there is none.
    bool CargarTiposActividad();
    void TomarTipo();
    void MDBCTipoActividad_GotFocus();
};

}  // namespace catalogs
