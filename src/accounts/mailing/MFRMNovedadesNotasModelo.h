#pragma once
// "Actualización de Notas Modelo": one model note added ("A"), modified ("M"), deleted ("B", the
// note shown locked and "&Borrar" deletes it) or shown ("C"), on the sub-record edit pattern
// (subrecords/EdicionSubregistro.h). The browse sets `NroNotaModelo`. A note needs a description, a
// subject and a body; without an attachment the user is asked whether to go on. The save is the
// mode's procedure (Alta_/Modi_/Baja_Mad_NotasModelo) and the audit row "MAD_NOTASMODELO" in one
// transaction; a failed save keeps the form open with what the user typed.
#include "accounts/subrecords/EdicionSubregistro.h"

#include <cstdint>

namespace accounts {

class MFRMNovedadesNotasModelo : public EdicionSubregistro {
  public:
    explicit MFRMNovedadesNotasModelo(data::Session& s);

    std::int32_t NroNotaModelo = 0;

    // The sub-record pattern's account header: a note belongs to no account, so it stays hidden.
    ui::IntegerBox& FPLIUen = add<ui::IntegerBox>("FPLIUen");
    ui::IntegerBox& FPLICodigoCuenta = add<ui::IntegerBox>("FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = add<ui::TextBox>("FTXTNombre");
    ui::Frame& SFRMLugares = add<ui::Frame>("SFRMLugares");
    ui::Label& MLBLItem = addTo<ui::Label>(SFRMLugares, "MLBLItem");
    ui::IntegerBox& FPLIItem = addTo<ui::IntegerBox>(SFRMLugares, "FPLIItem");
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMLugares, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMLugares, "FTXTDescripcion");
    ui::Label& MLBLAsunto = addTo<ui::Label>(SFRMLugares, "MLBLAsunto");
    ui::TextBox& FTXTAsunto = addTo<ui::TextBox>(SFRMLugares, "FTXTAsunto");
    ui::Label& MLBLCuerpo = addTo<ui::Label>(SFRMLugares, "MLBLCuerpo");
    ui::MemoBox& FMEMCuerpo = addTo<ui::MemoBox>(SFRMLugares, "FMEMCuerpo");
    ui::Label& MLBLAdjunto = addTo<ui::Label>(SFRMLugares, "MLBLAdjunto");
    ui::TextBox& FTXTAdjunto = addTo<ui::TextBox>(SFRMLugares, "FTXTAdjunto");
    ui::Button& SCMDBuscarArchivo = addTo<ui::Button>(SFRMLugares, "SCMDBuscarArchivo");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDGrabar = addTo<ui::Button>(SFRMBotones, "SCMDGrabar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

  protected:
    bool CargarRegistro() override;
    ui::Control& PrimerCampo() override { return FTXTDescripcion; }
    bool ValidarDatos() override;
    bool GrabarAlta() override;
    bool GrabarModificacion() override;
    bool GrabarBaja() override;
    AuditoriaSubregistro Auditoria() const override;

  private:
    void SCMDBuscarArchivo_Click();
    void ArgumentosNota();
};

}  // namespace accounts
