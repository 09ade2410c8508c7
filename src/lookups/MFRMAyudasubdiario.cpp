/*
 * Sets up the sub-journal type list directly on Ayuda, with an unfiltered query and no search
 * field of its own.
 */
#include "lookups/MFRMAyudasubdiario.h"

namespace lookups {

MFRMAyudasubdiario::MFRMAyudasubdiario(data::Session& s)
    : Ayuda(s, "MFRMAyudasubdiario", "SsprTabla",
            {.caption = "Consulta Tipos de Subdiarios",
             .area = "SAR_SPRSUB",
             .filasPagina = 7,
             .ordenPorDefecto = "1¶TSD_CODIGOSUBDIARIO",
             .columnas = {{"Cód.", "TSD_CODIGOSUBDIARIO", 720, "LNG", "1¶TSD_CODIGOSUBDIARIO"},
                          {"Denominación", "TSD_DENOMINACION", 4455, "TXT", "2¶TSD_DENOMINACION"}},
             .campoCodigo = "TSD_CODIGOSUBDIARIO",
             .campoNombre = "TSD_DENOMINACION"}) {
    // These names are references to the base's own buttons, so the captions change on those and no
    // second pair exists.
    ScmdSeleccionar.setCaption("Seleccionar");
    ScmdCerrar.setCaption("Cerrar");
}

ConsultaAyuda MFRMAyudasubdiario::Consulta() {
    return {"SELECT * FROM IECTBTIPOSUBDIARIOS"};
}

void MFRMAyudasubdiario::Presets() {
    // The grid takes the focus here only when Action is 5; otherwise this step does nothing.
    if (Action == 5) EnfocarGrilla();
}

}  // namespace lookups
