#pragma once
// The restriction grid of one menu object, as far as the define-security step opens it: the object
// comes in its four boxes, with PrimeraActivacion. The restrictions editor itself is its own form.
#include "data/Session.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"

namespace permisos {

class MFRMGrillaUsuarioRestriccionesMenu : public ui::Form {
  public:
    explicit MFRMGrillaUsuarioRestriccionesMenu(data::Session& s);

    ui::TextBox& FTXTSubsistema;
    ui::TextBox& FTXTNombreFormulario;
    ui::TextBox& FTXTNombreObjeto;
    ui::IntegerBox& FPLIIndexObjeto;
    ui::Button& SCMDSalir;

    bool PrimeraActivacion = false;
};

}  // namespace permisos
