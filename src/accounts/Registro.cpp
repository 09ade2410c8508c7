#include "accounts/Registro.h"

#include "accounts/browse/MFRMGrillaMaestroCuentas.h"
#include "accounts/due_dates/MFRMModificacionDescripcionVtos.h"
#include "accounts/due_dates/MFRMModificacionFechaVto.h"
#include "accounts/due_dates/MFRMNovedadesVencimientos.h"
#include "accounts/due_dates/MFRMVervtosdeuncomprobante.h"
#include "accounts/opening_balance/MFRMSaldoApertura.h"
#include "accounts/statement/MFRMVercuentacorriente.h"
#include "business/Vencimientos.h"

namespace accounts {

namespace {

// A dialog of the statements: the caller's properties, the modal showing, then what the caller
// reads back, and the unloading.
template <class Dialogo>
forms::Abridor AbridorDialogo(void (*leer)(Dialogo&, forms::Apertura&) = nullptr) {
    return [leer](forms::Apertura& a) {
        Dialogo d(a.sesion);
        for (const auto& [nombre, valor] : a.propiedades) d.AsignarPropiedad(nombre, valor);
        d.showModal();
        if (leer) leer(d, a);
        d.unload();
    };
}

}  // namespace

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
    // The statements' dialogs on one movement and the opening balance.
    registro.Registrar("MFRMModificacionDescripcionVtos",
                       AbridorDialogo<MFRMModificacionDescripcionVtos>([](auto& d, forms::Apertura& a) {
                           a.resultado["FTXTDescripcion"] = db::Value(d.FTXTDescripcion.text());
                       }));
    registro.Registrar("MFRMModificacionFechaVto", AbridorDialogo<MFRMModificacionFechaVto>());
    registro.Registrar("MFRMVervtosdeuncomprobante", AbridorDialogo<MFRMVervtosdeuncomprobante>());
    registro.Registrar("MFRMSaldoApertura", AbridorDialogo<MFRMSaldoApertura>());
    // The documents' instalment editor stays loaded between showings; the first due date is read
    // from its grid.
    business::RegistrarGrillaVencimientos(
        [](data::Session& s) -> const ui::Grid& { return EditorVencimientos(s).FSPRVencimientos; });
}

}  // namespace accounts
