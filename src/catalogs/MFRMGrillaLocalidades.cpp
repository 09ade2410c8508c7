#include "catalogs/MFRMGrillaLocalidades.h"

namespace catalogs {

MFRMGrillaLocalidades::MFRMGrillaLocalidades(data::Session& s)
    : GrillaGeografia(s, "MFRMGrillaLocalidades", "FSPRLocalidades",
                      {.caption = "Código de Localidades Oncca",
                       .area = "SAR_SPRLOCALIDADES",
                       .filasPagina = 15,
                       .columnas = {{"Código", "LOC_CODIGO", 900, "INT"},
                                    {"Descripción", "LOC_DESCRIPCION", 4000},
                                    {"Provincia", "PROVINCIA", 3000},
                                    {"Partido", "PARTIDO", 3000}}},
                      "SELECT LOC_CODIGO, LOC_DESCRIPCION, CAST(LOC_PROVINCIA AS VARCHAR(6)) || '-' || "
                      "PCI_DESCRIPCION AS PROVINCIA, CAST(LOC_PARTIDO AS VARCHAR(6)) || '-' || "
                      "PTD_DESCRIPCION AS PARTIDO FROM LOCALIDADESONCCA, PROVINCIAS, PARTIDOSONCCA WHERE "
                      "PCI_CODIGO = LOC_PROVINCIA AND PTD_CODIGO = LOC_PARTIDO",
                      "LOC_DESCRIPCION, LOC_CODIGO") {}

}  // namespace catalogs
