#include "lookups/Registro.h"

#include "lookups/Apertura.h"
#include "lookups/IEMFRMAyuAgrupaciones.h"
#include "lookups/IEMFRMAyuAnalisisCuentas.h"
#include "lookups/IEMFRMAyuCodigoPostal.h"
#include "lookups/MFRMAyuSucursales.h"
#include "lookups/MFRMAyuValores.h"

namespace lookups {

void RegistrarFormularios(forms::Aperturas& registro) {
    registro.Registrar("MFRMAyuSucursales", AbrirAyuda<MFRMAyuSucursales>);
    registro.Registrar("MFRMAyuValores", AbrirAyuda<MFRMAyuValores>);
    registro.Registrar("IEMFRMAyuAnalisisCuentas", AbrirAyuda<IEMFRMAyuAnalisisCuentas>);
    registro.Registrar("IEMFRMAyuCodigoPostal", AbrirAyuda<IEMFRMAyuCodigoPostal>);
    registro.Registrar("IEMFRMAyuAgrupaciones", AbrirAyuda<IEMFRMAyuAgrupaciones>);
}

}  // namespace lookups
