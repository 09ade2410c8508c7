#pragma once
// "Actualización de Actividades": one activity of GLO_ActividadElegida, of the type the grid shows
// (GLO_TipoActividadElegido, GLO_DescripcionTipoActividad), added (Alta_Actividades gives the code),
// modified or deleted (RDO protocol, then the audit row). Property Segmentos: the installation calls
// its activities segments (behaviour option 75).
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"

namespace catalogs {

class MFRMNovedadesActividades : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesActividades(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    ui::Label& MLBLTipoActividad = addTo<ui::Label>(SFRMCampos, "MLBLTipoActividad");
    ui::IntegerBox& FPLICodigoTipoActividad = addTo<ui::IntegerBox>(SFRMCampos, "FPLICodigoTipoActividad");
    ui::TextBox& FTXTDescripcionTipoActividad =
        addTo<ui::TextBox>(SFRMCampos, "FTXTDescripcionTipoActividad");
    ui::Label& MLBLCodigoActividad = addTo<ui::Label>(SFRMCampos, "MLBLCodigoActividad");
    ui::IntegerBox& FPLICodigoActividad = addTo<ui::IntegerBox>(SFRMCampos, "FPLICodigoActividad");
    ui::Label& MLBLDescripcionActividad = addTo<ui::Label>(SFRMCampos, "MLBLDescripcionActividad");
    ui::TextBox& FTXTDescripcionActividad = addTo<ui::TextBox>(SFRMCampos, "FTXTDescripcionActividad");

    bool GrabarBaja() override;

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    bool ValidarFormulario() override;
    bool ConfirmarGrabacion() override {
        return ConfirmarBaja("Está seguro que desea borrar el comprobante..?");
    }
    bool GrabarAlta() override;
    bool GrabarModificacion() override;
    std::string InformacionAuditoria() override { return FTXTDescripcionActividad.text(); }
    std::string TablaAuditoria() override { return "ACTIVIDADES"; }
    void DespuesDeGrabar() override { s_.GLO_Respuesta = db::Value(true); }
    ui::Control* PrimerCampo() override { return &FTXTDescripcionActividad; }

  private:
    void MostrarTipo();
    db::Value Tipo() const;

    db::RecordSet registro_;
};

}  // namespace catalogs
