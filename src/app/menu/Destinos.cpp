/*
 * Fills the menu's Destinos map with functions that open a form by its name. Each one builds the
 * form on the stack, sets its first activation, shows it modally and unloads it before it goes out
 * of scope.
 */
#include "app/menu/Destinos.h"

#include "app/admin/MFRMAuditoria.h"
#include "app/admin/MFRMBackup.h"
#include "app/admin/MFRMRegrabaIdentificacion.h"
#include "app/menu/MFRMCambioUenProceso.h"
#include "app/menu/MFRMMenuPrincipal.h"

#include <string_view>

namespace menu {
namespace {

// Takes the first property of that name; siFalta is also handed to the conversion as its fallback.
bool propiedadBool(const Apertura& a, std::string_view nombre, bool siFalta) {
    for (const auto& [n, v] : a.propiedades)
        if (n == nombre) return v.toBoolOr(siFalta);
    return siFalta;
}

// The targets that need nothing but their first activation.
template <class Formulario>
void abrirSimple(Apertura& a) {
    Formulario f(a.menu.sesion());
    f.PrimeraActivacion = true;
    f.showModal();
    f.unload();
}

}  // namespace

void RegistrarDestinos(MFRMMenuPrincipal& menu) {
    menu.Destinos["MFRMCambioUenProceso"] = [](Apertura& a) {
        MFRMCambioUenProceso dialogo(a.menu.sesion(), a.menu.fondo());
        dialogo.PrimeraActivacion = true;
        dialogo.showModal();
        dialogo.unload();
    };
    menu.Destinos["MFRMAuditoria"] = abrirSimple<admin::MFRMAuditoria>;
    menu.Destinos["MFRMRegrabaIdentificacion"] = abrirSimple<admin::MFRMRegrabaIdentificacion>;
    // The properties are set before showModal so that the dialog starts with them. SeHizo is read
    // after it closes, when the outcome is known.
    menu.Destinos["MFRMBackup"] = [](Apertura& a) {
        admin::MFRMBackup backup(a.menu.sesion());
        backup.PrimeraActivacion = true;
        backup.NombrePorDia = propiedadBool(a, "NombrePorDia", true);
        backup.InicioDirecto = propiedadBool(a, "InicioDirecto", false);
        backup.showModal();
        a.resultado["SeHizo"] = db::Value(backup.SeHizo);
        backup.unload();
    };
}

}  // namespace menu
