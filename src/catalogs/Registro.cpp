#include "catalogs/Registro.h"

#include "catalogs/MFRMGrillaActividades.h"
#include "catalogs/MFRMGrillaArticulo.h"
#include "catalogs/MFRMGrillaBanco.h"
#include "catalogs/MFRMGrillaCargas.h"
#include "catalogs/MFRMGrillaCodigopostal.h"
#include "catalogs/MFRMGrillaConceptoFacturacion.h"
#include "catalogs/MFRMGrillaDepositos.h"
#include "catalogs/MFRMGrillaLocalidades.h"
#include "catalogs/MFRMGrillaPaises.h"
#include "catalogs/MFRMGrillaPartidos.h"
#include "catalogs/MFRMGrillaProvincias.h"
#include "catalogs/MFRMGrillaRubros.h"
#include "catalogs/MFRMGrillaVendedores.h"
#include "catalogs/MFRMGrillaZonasAgricolas.h"
#include "catalogs/MFRMNovedadesCodigoPostal.h"
#include "lookups/Apertura.h"

namespace catalogs {

void RegistrarFormularios(forms::Aperturas& registro) {
    using lookups::AbrirAyuda;
    using lookups::AbrirVentana;
    registro.Registrar("MFRMGrillaCodigopostal", AbrirAyuda<MFRMGrillaCodigopostal>);
    registro.Registrar("MFRMNovedadesCodigoPostal",
                       forms::AbrirConPrimeraActivacion<MFRMNovedadesCodigoPostal>);
    registro.Registrar("MFRMGrillaLocalidades", AbrirVentana<MFRMGrillaLocalidades>);
    registro.Registrar("MFRMGrillaPartidos", AbrirVentana<MFRMGrillaPartidos>);
    registro.Registrar("MFRMGrillaProvincias", AbrirVentana<MFRMGrillaProvincias>);
    registro.Registrar("MFRMGrillaPaises", AbrirVentana<MFRMGrillaPaises>);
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
