#include "app/admin/Registro.h"

#include "app/admin/MFRMAuditoria.h"
#include "app/admin/MFRMBackup.h"
#include "app/admin/MFRMRegrabaIdentificacion.h"

namespace admin {

void RegistrarFormularios(forms::Aperturas& registro) {
    registro.Registrar("MFRMAuditoria", forms::AbrirConPrimeraActivacion<MFRMAuditoria>);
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
