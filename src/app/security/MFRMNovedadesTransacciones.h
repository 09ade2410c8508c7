#pragma once
// "Actualización Transacciones": one permission key of SEG_TRANSACCIONES added, modified (the four
// key fields fixed) or deleted (the key as its fields stand), through Alta_, Modi_ and
// Baja_SEG_Transacciones and the audit row "SEG_Transacciones", in one save. An add in mode "U" (the
// define-security step) comes with its module, form, object and index, which stay fixed. A key that
// exists is not added twice.
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"

#include <string>

namespace permisos {

class MFRMNovedadesTransacciones : public catalogs::NovedadesCatalogo {
  public:
    explicit MFRMNovedadesTransacciones(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // "U" when the grid was opened for one object.
    std::string Modo;

    ui::Frame& SFRMGeneral = SFRMCampos;
    ui::Label& MLBLNombreSubsistema = addTo<ui::Label>(SFRMCampos, "MLBLNombreSubsistema");
    ui::TextBox& FTXTNombreSubsistema = addTo<ui::TextBox>(SFRMCampos, "FTXTNombreSubsistema");
    ui::Label& MLBLNombreFormulario = addTo<ui::Label>(SFRMCampos, "MLBLNombreFormulario");
    ui::TextBox& FTXTNombreFormulario = addTo<ui::TextBox>(SFRMCampos, "FTXTNombreFormulario");
    ui::Label& MLBLNombreObjeto = addTo<ui::Label>(SFRMCampos, "MLBLNombreObjeto");
    ui::TextBox& FTXTNombreObjeto = addTo<ui::TextBox>(SFRMCampos, "FTXTNombreObjeto");
    ui::Label& MLBLIndexObjeto = addTo<ui::Label>(SFRMCampos, "MLBLIndexObjeto");
    ui::IntegerBox& FPLIIndexObjeto = addTo<ui::IntegerBox>(SFRMCampos, "FPLIIndexObjeto");
    ui::Label& MLBLDescripcionObjeto = addTo<ui::Label>(SFRMCampos, "MLBLDescripcionObjeto");
    ui::TextBox& FTXTDescripcionObjeto = addTo<ui::TextBox>(SFRMCampos, "FTXTDescripcionObjeto");
    ui::Label& MLBLNivelVisible = addTo<ui::Label>(SFRMCampos, "MLBLNivelVisible");
    ui::IntegerBox& FPLINivelVisible = addTo<ui::IntegerBox>(SFRMCampos, "FPLINivelVisible");
    ui::Label& MLBLNivelEnabled = addTo<ui::Label>(SFRMCampos, "MLBLNivelEnabled");
    ui::IntegerBox& FPLINivelEnabled = addTo<ui::IntegerBox>(SFRMCampos, "FPLINivelEnabled");
    ui::Label& MLBLNivelContraseña = addTo<ui::Label>(SFRMCampos, "MLBLNivelContraseña");
    ui::IntegerBox& FPLINivelContraseña = addTo<ui::IntegerBox>(SFRMCampos, "FPLINivelContraseña");

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    void PrepararModificacion() override;
    void PrepararBaja() override;
    bool ValidarFormulario() override;
    bool GrabarAlta() override;
    bool GrabarModificacion() override;
    bool GrabarBaja() override;
    std::string InformacionAuditoria() override;
    std::string TablaAuditoria() override { return "SEG_Transacciones"; }
    ui::Control* PrimerCampo() override {
        return ModoFormulario == "M" || Modo == "U" ? &FTXTDescripcionObjeto : &FTXTNombreFormulario;
    }

  private:
    // The four key fields, the index -1 counted as 0.
    db::Params Clave() const;
    static db::Value Nivel(const ui::Edit& campo);
    // The mode's message of a failed step (title "Advertencia").
    bool Fallo(const char* mensaje);

    db::RecordSet registro_;
};

}  // namespace permisos
