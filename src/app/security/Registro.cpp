/*
 * Gives the form registry one opener per form name. Each opener runs when its name is asked for,
 * builds the form on the stack with the request's session, copies the request's properties into
 * it, shows it modally and unloads it. The password change differs: it is a single static call
 * whose outcome goes back in the request's results.
 */
#include "app/security/Registro.h"

#include "app/security/MFRMCambioContrasenia.h"
#include "app/security/MFRMGrillaTransacciones.h"
#include "app/security/MFRMGrillaUsuarioRestriccionesMenu.h"
#include "app/security/MFRMNovedadesTransacciones.h"

namespace permisos {
namespace {

std::string texto(const forms::Apertura& a, std::string_view nombre) {
    return a.propiedad(nombre).toText();
}

// The object whose security is being defined arrives in the grids' boxes.
template <class Grilla>
void cargarObjeto(Grilla& grilla, const forms::Apertura& a) {
    // A request that does not mention PrimeraActivacion counts as a first activation. The grid
    // must be filled here, before showModal, which the openers call next.
    grilla.PrimeraActivacion = a.propiedadBool("PrimeraActivacion", true);
    grilla.FTXTNombreFormulario.setText(texto(a, "FTXTNombreFormulario"));
    grilla.FTXTNombreObjeto.setText(texto(a, "FTXTNombreObjeto"));
    grilla.FPLIIndexObjeto.setText(texto(a, "FPLIIndexObjeto"));
}

}  // namespace

void RegistrarFormularios(forms::Aperturas& registro) {
    registro.Registrar("MFRMGrillaTransacciones", [](forms::Apertura& a) {
        MFRMGrillaTransacciones grilla(a.sesion);
        cargarObjeto(grilla, a);
        grilla.LOC_Accion = texto(a, "LOC_Accion");
        grilla.showModal();
        grilla.unload();
    });
    registro.Registrar("MFRMNovedadesTransacciones", [](forms::Apertura& a) {
        MFRMNovedadesTransacciones f(a.sesion);
        f.PrimeraActivacion = true;
        // The flag is set before this loop, so the properties handed over are applied after it, in
        // the order the request holds them.
        for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
        f.showModal();
        f.unload();
    });
    registro.Registrar("MFRMGrillaUsuarioRestriccionesMenu", [](forms::Apertura& a) {
        MFRMGrillaUsuarioRestriccionesMenu grilla(a.sesion);
        cargarObjeto(grilla, a);
        grilla.FTXTSubsistema.setText(texto(a, "FTXTSubsistema"));
        grilla.showModal();
        grilla.unload();
    });
    registro.Registrar("MFRMCambioContraseña", [](forms::Apertura& a) {
        // Mostrar finishes before its outcome is stored, so the opener finds the value under this
        // key once the call is over. ActualSoloLectura is false when not given.
        a.resultado["CambioEfectuadoConExito"] = db::Value(MFRMCambioContraseña::Mostrar(
            a.sesion, texto(a, "UsuarioLogin"), a.propiedadBool("ActualSoloLectura", false)));
    });
}

}  // namespace permisos
