#include "accounts/Registro.h"

#include "accounts/ageing/MFRMAnticuacion.h"
#include "accounts/browse/MFRMGrillaMaestroCuentas.h"
#include "accounts/numerals/MFRMNumerales.h"
#include "accounts/projection/MFRMProyeccionDeuda.h"

namespace accounts {

void RegistrarFormularios(forms::Aperturas& registro) {
    // Loaded first, as a caller's reference to its controls loads it: the caller's UEN in FPLIUen
    // then wins over GLO_FiltroUen. The choice stays in the session's chosen-account globals.
    registro.Registrar("MFRMGrillaMaestroCuentas", [](forms::Apertura& a) {
        MFRMGrillaMaestroCuentas grilla(a.sesion);
        grilla.load();
        for (const auto& [nombre, valor] : a.propiedades) grilla.AsignarPropiedad(nombre, valor);
        grilla.showModal();
        a.resultado["SalioconSeleccionar"] = db::Value(grilla.SalioconSeleccionar);
        for (const auto& [nombre, valor] : a.despues) grilla.AsignarPropiedad(nombre, valor);
        grilla.unload();
    });
    // The current-account analyses of the main menu.
    registro.Registrar("MFRMAnticuacion", forms::AbrirConPrimeraActivacion<MFRMAnticuacion>);
    registro.Registrar("MFRMProyeccionDeuda", forms::AbrirConPrimeraActivacion<MFRMProyeccionDeuda>);
    registro.Registrar("MFRMNumerales", forms::AbrirConPrimeraActivacion<MFRMNumerales>);
}

}  // namespace accounts
