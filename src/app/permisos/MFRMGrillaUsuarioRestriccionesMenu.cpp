/*
 * Creates the four boxes and the exit button in the initializer list, where the reference members
 * have to be bound; the button hides the window and leaves the object to whoever opened it.
 */
#include "app/permisos/MFRMGrillaUsuarioRestriccionesMenu.h"

namespace permisos {

MFRMGrillaUsuarioRestriccionesMenu::MFRMGrillaUsuarioRestriccionesMenu(data::Session& s)
    : ui::Form(s.host, "MFRMGrillaUsuarioRestriccionesMenu"),
      FTXTSubsistema(add<ui::TextBox>("FTXTSubsistema")),
      FTXTNombreFormulario(add<ui::TextBox>("FTXTNombreFormulario")),
      FTXTNombreObjeto(add<ui::TextBox>("FTXTNombreObjeto")),
      FPLIIndexObjeto(add<ui::IntegerBox>("FPLIIndexObjeto")),
      SCMDSalir(add<ui::Button>("SCMDSalir")) {
    setCaption("Restricciones de Usuarios");
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.onClick = [this] { hide(); };
}

}  // namespace permisos
