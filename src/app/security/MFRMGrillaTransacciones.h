#pragma once
// The transactions catalogue (rows of SEG_TRANSACCIONES), as far as the define-security step opens
// it: the object to define comes in its three boxes, with PrimeraActivacion and LOC_Accion "U".
// The catalogue's browsing and editing belong to the catalogue forms.
#include "data/Session.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"

#include <string>

namespace permisos {

class MFRMGrillaTransacciones : public ui::Form {
  public:
    explicit MFRMGrillaTransacciones(data::Session& s);

    ui::TextBox& FTXTNombreFormulario = add<ui::TextBox>("FTXTNombreFormulario");
    ui::TextBox& FTXTNombreObjeto = add<ui::TextBox>("FTXTNombreObjeto");
    ui::IntegerBox& FPLIIndexObjeto = add<ui::IntegerBox>("FPLIIndexObjeto");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;
    std::string LOC_Accion;
};

}  // namespace permisos
