#include "accounts/Registro.h"

#include "accounts/browse/MFRMGrillaMaestroCuentas.h"
#include "accounts/statement/MFRMVercuentacorriente.h"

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
    // The account statement: the main menu's five statement items, the analyses (mode "h" with
    // UenCuenta, CodigoCuenta and LOC_FechaDesde) and the batch statements. Its properties are set
    // before it loads, as its caption follows VencEmi.
    registro.Registrar("MFRMVercuentacorriente", [](forms::Apertura& a) {
        MFRMVercuentacorriente resumen(a.sesion);
        for (const auto& [nombre, valor] : a.propiedades) resumen.AsignarPropiedad(nombre, valor);
        resumen.showModal();
        resumen.unload();
    });
}

}  // namespace accounts
