#include "catalogs/Registro.h"

#include "catalogs/MFRMGrillaActividades.h"
#include "catalogs/MFRMGrillaArticulo.h"
#include "catalogs/MFRMGrillaBanco.h"
#include "catalogs/MFRMGrillaCargas.h"
#include "catalogs/MFRMGrillaCodigopostal.h"
#include "catalogs/MFRMGrillaConceptoFacturacion.h"
#include "catalogs/MFRMGrillaDepositos.h"
#include "catalogs/MFRMGrillaRubros.h"
#include "catalogs/MFRMGrillaVendedores.h"
#include "catalogs/MFRMGrillaZonasAgricolas.h"
#include "lookups/Apertura.h"

namespace catalogs {

void RegistrarFormularios(forms::Aperturas& registro) {
    using lookups::AbrirAyuda;
    registro.RegistrarSeleccion("MFRMGrillaCodigopostal", AbrirAyuda<MFRMGrillaCodigopostal>);
    registro.RegistrarSeleccion("MFRMGrillaVendedores", AbrirAyuda<MFRMGrillaVendedores>);
    registro.RegistrarSeleccion("MFRMGrillaZonasAgricolas", AbrirAyuda<MFRMGrillaZonasAgricolas>);
    registro.RegistrarSeleccion("MFRMGrillaActividades", AbrirAyuda<MFRMGrillaActividades>);
    registro.RegistrarSeleccion("MFRMGrillaRubros", AbrirAyuda<MFRMGrillaRubros>);
    registro.RegistrarSeleccion("MFRMGrillaArticulo", AbrirAyuda<MFRMGrillaArticulo>);
    registro.RegistrarSeleccion("MFRMGrillaConceptoFacturacion", AbrirAyuda<MFRMGrillaConceptoFacturacion>);
    registro.RegistrarSeleccion("MFRMGrillaCargas", AbrirAyuda<MFRMGrillaCargas>);
    registro.RegistrarSeleccion("MFRMGrillaDepositos", AbrirAyuda<MFRMGrillaDepositos>);
    registro.Registrar("MFRMGrillaBanco", AbrirAyuda<MFRMGrillaBanco>);
}

}  // namespace catalogs
