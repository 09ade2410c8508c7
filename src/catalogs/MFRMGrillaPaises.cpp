#include "catalogs/MFRMGrillaPaises.h"

namespace catalogs {

MFRMGrillaPaises::MFRMGrillaPaises(data::Session& s)
    : GrillaGeografia(
          s, "MFRMGrillaPaises", "FSPRPaises",
          {.caption = "Código de Países Oncca",
           .area = "SAR_SPRPAISES",
           .filasPagina = 15,
           .columnas = {{"Código", "PAI_CODIGO", 900, "INT"}, {"Descripción", "PAI_DESCRIPCION", 4000}}},
          "SELECT PAI_CODIGO, PAI_DESCRIPCION FROM PAISESONCCA", "PAI_DESCRIPCION, PAI_CODIGO") {}

}  // namespace catalogs
