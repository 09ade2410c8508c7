#include "app/admin/Registro.h"

#include "app/admin/MFRMAuditoria.h"
#include "app/admin/MFRMBackup.h"
#include "app/admin/MFRMRegrabaIdentificacion.h"

namespace admin {

void RegistrarFormularios(forms::Aperturas& registro) {
    // The entry of an audit row opens in the journal-entry form in view mode, by name: its
    // "Comprobante" opens the document that posted it (the read-only viewer has no such button).
    registro.Registrar("MFRMAuditoria", [](forms::Apertura& a) {
        MFRMAuditoria auditoria(a.sesion);
        auditoria.PrimeraActivacion = true;
        auditoria.AbrirAsiento = [&auditoria, &s = a.sesion](std::int16_t sucursal,
                                                             const std::string& numero) {
            forms::Apertura asiento{s, "MFRMNovedadesasientos"};
            asiento.llamador = &auditoria;
            asiento.propiedades = {{"Action", db::Value::byte(4)},
                                   {"ScmdAceptar.Enabled", db::Value(false)},
                                   {"primeractivacion", db::Value(true)},
                                   {"GS_Cla_ASE_SUCURSAL", db::Value(sucursal)},
                                   {"GS_Cla_ASE_NUMEROASIENTOINT", db::Value(numero)}};
            forms::AbrirFormularioOAvisar(asiento);
        };
        auditoria.showModal();
        auditoria.unload();
    });
    registro.Registrar("MFRMRegrabaIdentificacion",
                       forms::AbrirConPrimeraActivacion<MFRMRegrabaIdentificacion>);
    registro.Registrar("MFRMBackup", [](forms::Apertura& a) {
        MFRMBackup backup(a.sesion);
        backup.PrimeraActivacion = true;
        backup.NombrePorDia = a.propiedadBool("NombrePorDia", true);
        backup.InicioDirecto = a.propiedadBool("InicioDirecto", false);
        backup.showModal();
        a.resultado["SeHizo"] = db::Value(backup.SeHizo);
        backup.unload();
    });
}

}  // namespace admin
