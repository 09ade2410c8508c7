/*
 * Builds the voucher-type list on AyudaBusqueda, with an optional entity-type condition that the
 * caller sets through AsignarPropiedad before the query is built.
 */
#include "lookups/MFRMAyuTipComprobante.h"

namespace lookups {

// No campoCodigo is given here: the key, TCB_TIPO, is a text column, and callers read it by its
// name.
MFRMAyuTipComprobante::MFRMAyuTipComprobante(data::Session& s)
    : AyudaBusqueda(s, "MFRMAyuTipComprobante", "FSPRGrillaTipComprob",
                    {.caption = "Consulta de Tipos de Comprobantes",
                     .area = "SAR_SPRTIPCOMPROB",
                     .filasPagina = 14,
                     .ordenPorDefecto = "1¶TCB_TIPO",
                     .columnas = {{"Tipo", "TCB_TIPO", 765, "TXT", "1¶TCB_TIPO"},
                                  {"Denominación", "TCB_DENOMINACION", 4800, "TXT", "2¶TCB_DENOMINACION"}},
                     .campoNombre = "TCB_DENOMINACION"}) {}

bool MFRMAyuTipComprobante::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "tipoentidad") return AyudaBusqueda::AsignarPropiedad(nombre, valor);
    tipoentidad = valor.toInt16();
    return true;
}

ConsultaAyuda MFRMAyuTipComprobante::Consulta() {
    ConsultaAyuda c{"SELECT * FROM IETCOMPROB"};
    // Zero, the default, and negative values add no condition, so the types of every entity type
    // are listed.
    if (tipoentidad > 0) c.Donde("TCB_TIPOENTIDAD = ?", {db::Value(tipoentidad)});
    CondicionDesde(c, "TCB_DENOMINACION");
    return c;
}

}  // namespace lookups
