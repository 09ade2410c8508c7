/*
 * Ties the names of three journal-entry forms to their opener functions in the given registry, so
 * that each can be opened by its name.
 */
#include "accounting/Registro.h"

#include "accounting/entry_modification/MFRMModificacionAsientos.h"
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "accounting/journal_entry/MFRMNovedadesasientosConsulta.h"

namespace accounting {

void RegistrarFormularios(forms::Aperturas& registro) {
    registro.Registrar("MFRMNovedadesasientos", AbrirNovedadesasientos);
    registro.Registrar("MFRMNovedadesasientosConsulta", AbrirNovedadesasientosConsulta);
    registro.Registrar("MFRMModificacionAsientos", AbrirModificacionAsientos);
}

}  // namespace accounting
