#pragma once
// The free mail to a contact: the caller fills "Para", the user writes the subject and the body and
// may attach one file. Enviar leaves GLO_Respuesta True with the attachment split into
// `CarpetaAdjunto` (up to its last separator, included) and `ArchivoAdjunto`; Salir leaves it False.
// The caller reads the subject and the body before it unloads the dialog.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <string>
#include <utility>

namespace accounts {

class MFRMGrillaMaestroCuentasContactosEnvioEmail : public forms::Formulario {
  public:
    explicit MFRMGrillaMaestroCuentasContactosEnvioEmail(data::Session& s);

    ui::Frame& SFRMDatos = add<ui::Frame>("SFRMDatos");
    ui::Label& MLBLPara = addTo<ui::Label>(SFRMDatos, "MLBLPara");
    ui::TextBox& FTXTPara = addTo<ui::TextBox>(SFRMDatos, "FTXTPara");
    ui::Label& MLBLAsunto = addTo<ui::Label>(SFRMDatos, "MLBLAsunto");
    ui::TextBox& FTXTAsunto = addTo<ui::TextBox>(SFRMDatos, "FTXTAsunto");
    ui::Label& MLBLAdjunto = addTo<ui::Label>(SFRMDatos, "MLBLAdjunto");
    ui::TextBox& FTXTAdjunto = addTo<ui::TextBox>(SFRMDatos, "FTXTAdjunto");
    ui::Button& SCMDBuscarArchivo = addTo<ui::Button>(SFRMDatos, "SCMDBuscarArchivo");
    ui::Label& MLBLCuerpo = addTo<ui::Label>(SFRMDatos, "MLBLCuerpo");
    ui::MemoBox& FMEMCuerpo = addTo<ui::MemoBox>(SFRMDatos, "FMEMCuerpo");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDEnviar = addTo<ui::Button>(SFRMBotones, "SCMDEnviar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

    bool PrimeraActivacion = false;
    std::string CarpetaAdjunto;
    std::string ArchivoAdjunto;

    // A path split at its last "\" (or "/"): the folder with that separator, and the file name.
    static std::pair<std::string, std::string> SepararAdjunto(const std::string& ruta);

  private:
    void SCMDEnviar_Click();
    data::Session& s_;
};

}  // namespace accounts
