#include "catalogs/MFRMGrillaProvincias.h"

namespace catalogs {

MFRMGrillaProvincias::MFRMGrillaProvincias(data::Session& s)
    : GrillaGeografia(s, "MFRMGrillaProvincias", "FSPRProvincias",
                      {.caption = "Códigos de Provincias",
                       .area = "SAR_SPRPROVINCIAS",
                       .filasPagina = 15,
                       .columnas = {{"Código", "PCI_CODIGO", 900, "INT"},
                                    {"Descripción", "PCI_DESCRIPCION", 3500},
                                    {"Cód.Fiscal", "PCI_CODIGOFISCAL", 1100, "INT"},
                                    {"Cód.Sagpya", "PCI_CODIGOSAGPYA", 1100},
                                    {"", "PCI_CODIGO3789", 900, "INT"}}},
                      "SELECT PCI_CODIGO, PCI_DESCRIPCION, PCI_CODIGOFISCAL, PCI_CODIGOSAGPYA, "
                      "PCI_CODIGO3789 FROM PROVINCIAS",
                      "PCI_DESCRIPCION, PCI_CODIGO") {}

}  // namespace catalogs
