/*
 * Keeps the caller's hook by value inside the launcher, so it outlives the installing call and
 * runs again for each menu window.
 */
#include "app/menu/Menu.h"

#include "app/MFRMFondo.h"

namespace menu {

void InstalarMenuPrincipal(app::Programa& programa, std::function<void(MFRMMenuPrincipal&)> alCrear) {
    programa.MostrarMenuPrincipal = [alCrear](app::Programa& p, app::MFRMFondo& fondo) {
        MFRMMenuPrincipal m(p.sesion, &fondo);
        if (alCrear) alCrear(m);
        m.PrimeraActivacion = true;
        m.showModal();
        m.unload();
    };
}

}  // namespace menu
