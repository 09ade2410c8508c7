/*
 * Lists account analyses, by code at first, narrowed by the search text and by an optional kind
 * from the caller. Each condition is added only when its value is present, so with neither the
 * whole table is listed.
 */
#include "lookups/IEMFRMAyuAnalisisCuentas.h"

namespace lookups {

IEMFRMAyuAnalisisCuentas::IEMFRMAyuAnalisisCuentas(data::Session& s)
    : AyudaBusqueda(s, "IEMFRMAyuAnalisisCuentas", "FSPRGrillaAnaCta",
                    {.caption = "Consulta de Análisis de Cuentas",
                     .area = "SAR_SPRAC",
                     .filasPagina = 14,
                     .ordenPorDefecto = "1¶ACU_CODIGO",
                     .columnas = {{"Código", "ACU_CODIGO", 1275, "INT", "1¶ACU_CODIGO"},
                                  {"Denominación", "ACU_DENOMINACION", 4455, "TXT", "2¶ACU_DENOMINACION"}},
                     .campoCodigo = "ACU_CODIGO",
                     .campoNombre = "ACU_DENOMINACION"}) {}

bool IEMFRMAyuAnalisisCuentas::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    // The dialog's single input of its own; other names go up the class chain.
    if (nombre != "ParTipoAnalisis") return AyudaBusqueda::AsignarPropiedad(nombre, valor);
    ParTipoAnalisis = valor.toByte();
    return true;
}

ConsultaAyuda IEMFRMAyuAnalisisCuentas::Consulta() {
    ConsultaAyuda c{"SELECT * FROM IECTBANALISISCUENTAS"};
    CondicionDesde(c, "ACU_DENOMINACION");
    // 0 stands for all kinds; 9 adds ACU_TIPOANALISIS = 9. The byte is widened so that it is bound
    // as a 16-bit number.
    if (ParTipoAnalisis != 0) c.Donde("ACU_TIPOANALISIS = ?", {db::Value(std::int16_t{ParTipoAnalisis})});
    return c;
}

}  // namespace lookups
