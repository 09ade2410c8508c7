#pragma once
// "Acceso de Supervisor": a cash-desk operator marked as supervisor in the UEN being processed
// vouches for an operation reserved to supervisors. It gives up by itself 20 seconds after the last
// keystroke. The caller sets EsSupervisor = False, shows it modally, reads EsSupervisor and unloads it.
#include "data/Session.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"

#include <cstdint>

namespace permisos {

// The operator (group, code) of a branch is a supervisor there (IEOPERADORES.OPE_SUPERVISOR = 1).
bool EsOperadorSupervisor(data::Session& s, std::int16_t sucursal, std::int16_t grupo, std::int16_t codigo);

class IEMFRMSupervisor : public ui::Form {
  public:
    explicit IEMFRMSupervisor(data::Session& s);

    ui::Label& MLBLUsuario = add<ui::Label>("MLBLUsuario");
    ui::TextBox& FTXTUsuario = add<ui::TextBox>("FTXTUsuario");
    ui::Label& MLBLPassword = add<ui::Label>("MLBLPassword");
    ui::TextBox& FTXTPassword = add<ui::TextBox>("FTXTPassword");
    ui::Image& IMGLlave = add<ui::Image>("IMGLlave");
    ui::Button& SCMDAceptar = add<ui::Button>("SCMDAceptar");
    ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");
    ui::Timer& TmrPassword = add<ui::Timer>("TmrPassword");
    ui::Slider& Slider1 = add<ui::Slider>("Slider1");  // idle seconds so far

    bool EsSupervisor = false;

  private:
    void TmrPassword_Timer();
    void SCMDAceptar_Click();
    void Rechazar(const std::string& texto, const char* titulo, bool soloContrasenia);

    data::Session& s_;
};

}  // namespace permisos
