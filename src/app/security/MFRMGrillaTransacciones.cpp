#include "app/security/MFRMGrillaTransacciones.h"

namespace permisos {

MFRMGrillaTransacciones::MFRMGrillaTransacciones(data::Session& s)
    : ui::Form(s.host, "MFRMGrillaTransacciones"),
      FTXTNombreFormulario(add<ui::TextBox>("FTXTNombreFormulario")),
      FTXTNombreObjeto(add<ui::TextBox>("FTXTNombreObjeto")),
      FPLIIndexObjeto(add<ui::IntegerBox>("FPLIIndexObjeto")),
      SCMDSalir(add<ui::Button>("SCMDSalir")) {
    setCaption("Transacciones");
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.onClick = [this] { hide(); };
}

}  // namespace permisos
