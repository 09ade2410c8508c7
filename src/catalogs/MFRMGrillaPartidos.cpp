#include "catalogs/MFRMGrillaPartidos.h"

namespace catalogs {

MFRMGrillaPartidos::MFRMGrillaPartidos(data::Session& s)
    : GrillaGeografia(
          s, "MFRMGrillaPartidos", "FSPRPartidos",
          {.caption = "Código de Partidos Oncca",
           .area = "SAR_SPRPARTIDOS",
           .filasPagina = 15,
           .columnas = {{"Código", "PTD_CODIGO", 900, "INT"},
                        {"Descripción", "PTD_DESCRIPCION", 4000},
                        {"Provincia", "PROVINCIA", 3000}}},
          "SELECT PTD_CODIGO, PTD_DESCRIPCION, CAST(PTD_PROVINCIA AS VARCHAR(6)) || '-' || PCI_DESCRIPCION "
          "AS PROVINCIA FROM PARTIDOSONCCA, PROVINCIAS WHERE PCI_CODIGO = PTD_PROVINCIA",
          "PTD_DESCRIPCION, PTD_CODIGO") {}

}  // namespace catalogs
