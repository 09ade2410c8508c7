#include "grain/certificate_settlement/Registro.h"

#include "grain/certificate_settlement/GeneracionPreexistente.h"
#include "grain/certificate_settlement/MFRMGrillaCertificadoFinal.h"

namespace grain::certificate_settlement {

void RegistrarFormularios(forms::Aperturas& registro) {
    // Its caller sets the account, load and campaign globals and the properties; shown modally, the
    // kilo properties read back, unloaded after.
    registro.Registrar("MFRMGrillaCertificadoFinal", [](forms::Apertura& a) {
        MFRMGrillaCertificadoFinal f(a.sesion);
        for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
        f.showModal();
        for (const char* p : {"KilosCertificado", "KilosFinalCertificado", "KilosRetiradosCertificado",
                              "KilosTransferidosCertificado", "KilosDisponiblesCertificado"})
            a.resultado[p] = f.Propiedad(p);
        f.unload();
    });
    // One pre-existing certificate of the grid's mode "P": the document globals name it, the property
    // "KilosDisponiblesCertificado" its kilos; "Resultado" true when it was authorised and stored.
    registro.Registrar(kGenerarCertificadoPreexistente, [](forms::Apertura& a) {
        a.resultado["Resultado"] = db::Value(GenerarCertificadoPreexistente(
            a.sesion, a.propiedad("KilosDisponiblesCertificado", db::Value(std::int32_t{0})).toInt32()));
    });
}

}  // namespace grain::certificate_settlement
