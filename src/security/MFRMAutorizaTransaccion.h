#pragma once
// "Autorización de la Transacción": a supervisor of the user table (USU_SUPERVISOR = "S") vouches
// for an operation by typing his user name and password. The caller sets the caption and
// TipoAutorizacion = 1, shows it modally, reads UsuarioQueAutorizo or GLO_Respuesta and unloads it.
#include "data/Session.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"

#include <cstdint>
#include <string>

namespace permisos {

class MFRMAutorizaTransaccion : public ui::Form {
  public:
    explicit MFRMAutorizaTransaccion(data::Session& s);

    ui::Label& MLBLUsuario = add<ui::Label>("MLBLUsuario");
    ui::TextBox& FTXTUsuario = add<ui::TextBox>("FTXTUsuario");
    ui::Label& MLBLPassword = add<ui::Label>("MLBLPassword");
    ui::TextBox& FTXTPassword = add<ui::TextBox>("FTXTPassword");
    ui::Image& IMGLlave = add<ui::Image>("IMGLlave");
    ui::Button& SCMDAceptar = add<ui::Button>("SCMDAceptar");
    ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");

    std::int16_t TipoAutorizacion = 0;  // 1 = a supervisor of the user table
    std::string UsuarioQueAutorizo;     // who authorised; empty when nobody did
    bool PrimeraActivacion = false;
    int Posicion_LEFT = 0, Posicion_TOP = 0;

  private:
    void Form_Load();
    void SCMDAceptar_Click();
    void SCMDCancelar_Click();
    void Rechazar(const std::string& texto, const char* titulo, bool soloContrasenia);

    data::Session& s_;
};

}  // namespace permisos
