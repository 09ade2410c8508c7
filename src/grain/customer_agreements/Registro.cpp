#include "grain/customer_agreements/Registro.h"

#include "grain/customer_agreements/MFRMGrillaConveniosClienteCereal.h"
#include "grain/customer_agreements/MFRMNovedadesConveniosClienteCereal.h"
#include "lookups/Apertura.h"

namespace grain::customer_agreements {

void RegistrarFormularios(forms::Aperturas& registro) {
    // The chosen campaign comes back with the lookup's choice.
    registro.Registrar("MFRMGrillaConveniosClienteCereal", [](forms::Apertura& a) {
        MFRMGrillaConveniosClienteCereal g(a.sesion);
        lookups::MostrarAyuda(g, a);
        a.resultado["GLO_CampaniaElegida"] = db::Value(g.LOC_CampaniaElegida);
    });
    // Its opener gives PrimeraActivacion and, for an add, the producer and grain by field name.
    registro.Registrar("MFRMNovedadesConveniosClienteCereal", [](forms::Apertura& a) {
        MFRMNovedadesConveniosClienteCereal f(a.sesion);
        for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
        f.showModal();
        f.unload();
    });
}

}  // namespace grain::customer_agreements
