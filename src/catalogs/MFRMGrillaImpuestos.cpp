#include "catalogs/MFRMGrillaImpuestos.h"

namespace catalogs {

MFRMGrillaImpuestos::MFRMGrillaImpuestos(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaImpuestos", "FSPRImpuestos",
                     {.caption = "Tabla de Impuestos",
                      .area = "SAR_SPRIMPUESTOS",
                      .filasPagina = 13,
                      .ordenPorDefecto = "2¶ITO_DESCRIPCION²1¶ITO_CODIGO",
                      .columnas = {{"Código", "ITO_CODIGO", 1000, "INT", ""},
                                   {"Descripción", "ITO_DESCRIPCION", 3800, "TXT", ""},
                                   {"Valor", "ITO_PORCENTAJE", 1000, "DBL", ""}}}) {
    ListaVacia("No Hay Registros para Visualizar", ui::msg::Critical);
}

lookups::ConsultaAyuda MFRMGrillaImpuestos::Consulta() {
    lookups::ConsultaAyuda c{"SELECT ITO_CODIGO, ITO_DESCRIPCION, ITO_PORCENTAJE FROM IMPUESTOS"};
    c.Donde("ITO_CODIGOIMPUESTO = ?", {db::Value(s_.GLO_CodigoImpuesto)});
    CondicionDesde(c, "ITO_DESCRIPCION");
    return c;
}

void MFRMGrillaImpuestos::LeerFilaElegida() {
    s_.GLO_TasaElegida = Entero16("ITO_CODIGO");
    s_.GLO_DescripcionElegida = Texto("ITO_DESCRIPCION");
    const db::Value p = GR_Det->Campo("ITO_PORCENTAJE");
    s_.GLO_PorcentajeElegido = p.isNull() ? 0.0 : p.toDouble();
}

}  // namespace catalogs
