#include "catalogs/MFRMGrillaTipoComprobantes.h"

#include "platform/os/Text.h"

namespace catalogs {

MFRMGrillaTipoComprobantes::MFRMGrillaTipoComprobantes(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaTipoComprobantes", "FSPRGrillaTipoComprobantes",
                     {.caption = " Maestro de Tipos de Comprobantes",
                      .area = "SAR_SPRTIPOCOMPROBANTES",
                      .filasPagina = 13,
                      .ordenPorDefecto = "3¶TCO_DESCRIPCION²1¶TCO_TIPO²2¶TCO_SUCURSAL",
                      .columnas = {{"Código", "TCO_TIPO", 780, "TXT", ""},
                                   {"Sucursal", "TCO_SUCURSAL", 900, "INT", ""},
                                   {"Descripción", "TCO_DESCRIPCION", 3400, "TXT", ""},
                                   {"Último Impreso", "TCO_NUMEROIMPRESO", 1500, "INT", ""},
                                   {"Próxima Alta", "TCO_NUMEROINICIO", 1500, "INT", ""}}}) {
    Edicion({.formulario = "MFRMNovedadesTipoComprobantes", .agregar = false, .borrar = false});
    ListaVacia("No Hay Registros para Visualizar", ui::msg::Critical);
    MLBLUENComprobante.setCaption("Punto de Venta / Sucursal:");
    MLBLUENComprobante.setLayoutRow(0);
    FPLIUENComprobante.setLayoutRow(0);
    FPLIUENComprobante.setRange("0", "9999");
    // After the grid: Enter in the search box goes on to the list.
    FPLIUENComprobante.setTabIndex(kTabGrilla + 7);
    SCMDCopiarAlPortapapeles.setCaption("Copiar al &Portapapeles");
    SCMDCopiarAlPortapapeles.setLayoutRow(11);
    SCMDCopiarAlPortapapeles.setTabIndex(kTabGrilla + 6);
    SCMDSeleccionar.setVisible(false);

    SCMDCopiarAlPortapapeles.onClick = [this] { SCMDCopiarAlPortapapeles_Click(); };
    // The point-of-sale filter waits for the next load.
    BusquedaAlEscribir();
}

void MFRMGrillaTipoComprobantes::Presets() {
    Action = 0;
    GrillaCatalogo::Presets();
    grilla.setFocus();  // the list shows at once: the grid's focus loads it
}

lookups::ConsultaAyuda MFRMGrillaTipoComprobantes::Consulta() {
    lookups::ConsultaAyuda c{
        "SELECT TCO_TIPO, TCO_SUCURSAL, TCO_DESCRIPCION, TCO_NUMEROIMPRESO, TCO_NUMEROINICIO FROM "
        "IETCOMPROBSUC"};
    CondicionDesde(c, "TCO_DESCRIPCION");
    const std::int32_t sucursal = std::stoi("0" + os::Trim(FPLIUENComprobante.value()));
    if (sucursal != 0) c.Donde("TCO_SUCURSAL = ?", {db::Value(static_cast<std::int16_t>(sucursal))});
    return c;
}

void MFRMGrillaTipoComprobantes::LeerFilaElegida() {
    s_.GLO_TipoComprobante = Texto("TCO_TIPO");
    s_.GLO_SucursalComprobante = Entero16("TCO_SUCURSAL");
}

void MFRMGrillaTipoComprobantes::SCMDCopiarAlPortapapeles_Click() {
    ui::Block bloque{0, 1, grilla.maxRows(), grilla.maxCols()};
    grilla.setSelection(bloque);
    host().setClipboardText(grilla.clipText(bloque));
    grilla.clearSelection();
}

}  // namespace catalogs
