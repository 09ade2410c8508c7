#include "catalogs/MFRMGrillaCargas.h"

namespace catalogs {

MFRMGrillaCargas::MFRMGrillaCargas(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaCargas", "FSPRCargas",
                     {.caption = "Tabla de Cargas",
                      .area = "SAR_SPRCARGAS",
                      .filasPagina = 13,
                      .ordenPorDefecto = "2¶CAR_DESCRIPCION²1¶CAR_CODIGO",
                      .columnas = {{"Código", "CAR_CODIGO", 1275, "INT", ""},
                                   {"Descripción", "CAR_DESCRIPCION", 4395, "TXT", ""},
                                   {"Código DGI", "CAR_CODIGODGI", 1275, "INT", ""}}}) {}

lookups::ConsultaAyuda MFRMGrillaCargas::Consulta() {
    lookups::ConsultaAyuda c{"SELECT CAR_CODIGO, CAR_DESCRIPCION, CAR_CODIGODGI FROM CARGAS"};
    CondicionDesde(c, "CAR_DESCRIPCION");
    return c;
}

void MFRMGrillaCargas::LeerFilaElegida() {
    s_.GLO_CargaElegida = Entero16("CAR_CODIGO");
    s_.GLO_DescripcionElegida = Texto("CAR_DESCRIPCION");
    s_.GLO_CerealElegido = Entero16("CAR_CODIGODGI");
}

void MFRMGrillaCargas::SalirSinElegir() {
    s_.GLO_CargaElegida = 0;
    s_.GLO_DescripcionElegida.clear();
}

}  // namespace catalogs
