#include "accounts/Registro.h"

#include "accounts/browse/MFRMGrillaMaestroCuentas.h"
#include "accounts/edit/MFRMNovedadesCuentas.h"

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
    // The edit form of one account, opened by the browse's buttons in GLO_Modo "A", "M", "B" or "C".
    registro.Registrar("MFRMNovedadesCuentas", AbrirNovedadesCuentas);
}

}  // namespace accounts
