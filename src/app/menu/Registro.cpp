/*
 * Builds each of the menu's forms on the stack inside its opener, so a window object lives just
 * for one modal showing.
 */
#include "app/menu/Registro.h"

#include "app/menu/MFRMCambioUenProceso.h"
#include "app/menu/MFRMGrillaUen.h"
#include "app/menu/MFRMMenuPrincipal.h"

namespace menu {

void RegistrarFormularios(forms::Aperturas& registro) {
    registro.Registrar("MFRMCambioUenProceso", [](forms::Apertura& a) {
        // A caller other than the main menu gives null here, and the dialog then gets no
        // background window.
        auto* menu = dynamic_cast<MFRMMenuPrincipal*>(a.llamador);
        MFRMCambioUenProceso dialogo(a.sesion, menu ? menu->fondo() : nullptr);
        dialogo.PrimeraActivacion = true;
        dialogo.showModal();
        dialogo.unload();
    });
    registro.Registrar("MFRMGrillaUen", [](forms::Apertura& a) {
        MFRMGrillaUen grilla(a.sesion);
        grilla.PrimeraActivacion = true;
        grilla.showModal();
        // Copied before the unload; a zero number also empties the name.
        a.sesion.GLO_UenElegida = grilla.Numerouen;
        a.sesion.GLO_NombreElegido = grilla.Numerouen ? grilla.NombreUen : std::string();
        a.resultado["Numerouen"] = db::Value(grilla.Numerouen);
        a.resultado["NombreUen"] = db::Value(grilla.NombreUen);
        grilla.unload();
    });
}

}  // namespace menu
