#include "app/security/MFRMGrillaTransacciones.h"

namespace permisos {

MFRMGrillaTransacciones::MFRMGrillaTransacciones(data::Session& s)
    : ui::Form(s.host, "MFRMGrillaTransacciones") {
    setCaption("Transacciones");
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.onClick = [this] { hide(); };
}

}  // namespace permisos
