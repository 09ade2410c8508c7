#include "app/security/MFRMGrillaTransacciones.h"

namespace permisos {

MFRMGrillaTransacciones::MFRMGrillaTransacciones(data::Session& s)
    : ui::Form(s.host, "MFRMGrillaTransacciones") {
    setCaption("Transacciones");
    setKeyPreview(true);
    onKeyPress = [this](int& k) { enterAsTab(k); };  // ConvertirEnterEnTab, as every window
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.onClick = [this] { hide(); };
}

}  // namespace permisos
