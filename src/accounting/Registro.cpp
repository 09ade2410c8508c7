#include "accounting/Registro.h"

#include "accounting/journal_entry/MFRMNovedadesasientos.h"

namespace accounting {

void RegistrarFormularios(forms::Aperturas& registro) {
    registro.Registrar("MFRMNovedadesasientos", AbrirNovedadesasientos);
}

}  // namespace accounting
