#include "catalogs/MFRMGrillaItemsComprobantes.h"

#include "catalogs/ItemsComprobantes.h"

namespace catalogs {

namespace {

// What an origin's options choose: the title's suffix and the class range of each side.
struct Origen {
    const char* codigo;
    const char* venta;
    std::int32_t ventaDesde, ventaHasta;
    const char* compra;
    std::int32_t compraDesde, compraHasta;
};
constexpr Origen kOrigenes[] = {
    {"R", "Retenciones / Percepciones de Venta", 227, 249, "Retenciones / Percepciones de Compra", 202, 225},
    {"H*", "Comercialización Ventas Liquidaciones No Propias", 113, 113,
     "Comercialización Compras Liquidaciones No Propias", 114, 114},
    {"H", "Comercialización Ventas Hacienda", 113, 113, "Comercialización Compras Hacienda", 114, 114},
    {"C", "Comercialización Ventas de Daduzude", 115, 115, "Comercialización Compras de Daduzude", 116, 116},
};

const Origen* origen(const std::string& codigo) {
    for (const Origen& o : kOrigenes)
        if (codigo == o.codigo) return &o;
    return nullptr;
}

}  // namespace

MFRMGrillaItemsComprobantes::MFRMGrillaItemsComprobantes(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaItemsComprobantes", "FSPRItems",
                     {.caption = "Tabla de Items de Comprobantes",
                      .area = "SAR_SPRITEMS",
                      .filasPagina = 13,
                      .columnas = {{"Item", "ITC_CODIGO", 800, "INT", ""},
                                   {"Descripción", "ITC_DESCRIPCION", 3600, "TXT", ""},
                                   {"Debe / Haber", "ITC_AFECTACION", 1400, "TXT", ""},
                                   {"Concepto", "CONCEPTO", 2200, "TXT", ""},
                                   {"Clasificación", "CLASIFICACION", 1600, "TXT", ""},
                                   {"Uen", "ITC_UEN", 800, "INT", ""}}}) {
    Edicion({.formulario = "MFRMNovedadesItemsComprobantes",
             .agregarEnSeleccion = true,
             .editarEnSeleccion = true});
    ListaVacia("No Hay Registros para Visualizar\rDebe Actualizar esta Tabla", ui::msg::Exclamation);
    SCMDBuscar.setCaption("B&uscar");
    SOPTVenta.setCaption("Venta");
    SOPTCompra.setCaption("Compra");
    SSFRCompraVenta.setLayoutRow(1);
    SOPTVenta.setLayoutRow(1);
    SOPTCompra.setLayoutRow(1);
    SOPTVenta.onClick = [this] { Elegir(true); };
    SOPTCompra.onClick = [this] { Elegir(false); };
}

bool MFRMGrillaItemsComprobantes::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "VienedelMenu") {
        VienedelMenu = valor.toText();
    } else if (nombre == "LOC_ClaseMovimientoInicial") {
        LOC_ClaseMovimientoInicial = valor.toInt32Or(0);
    } else if (nombre == "LOC_ClaseMovimientoFinal") {
        LOC_ClaseMovimientoFinal = valor.toInt32Or(0);
    } else if (nombre == "LOC_Carga") {
        LOC_Carga = valor.toInt32Or(0);
    } else if (nombre == "LOC_CLASIFICACIONNETO") {
        LOC_CLASIFICACIONNETO = valor.toText();
    } else if (nombre == "afectacion") {
        afectacion = valor.toText();
    } else {
        return GrillaCatalogo::AsignarPropiedad(nombre, valor);
    }
    return true;
}

void MFRMGrillaItemsComprobantes::Titulo(const std::string& sufijo) {
    setCaption("Tabla de Items de Comprobantes para " + sufijo);
}

void MFRMGrillaItemsComprobantes::Presets() {
    GrillaCatalogo::Presets();
    s_.GLO_ItemElegido = 0;
    // Away from the central installation items are only changed.
    if (s_.GLO_Unidad != "C") {
        SCMDAgregar.setEnabled(false);
        SCMDBorrar.setEnabled(false);
    }
    if (origen(VienedelMenu)) {
        SSFRCompraVenta.setVisible(true);
        if (SOPTVenta.value())
            Elegir(true);
        else
            SOPTVenta.setValue(true);
        return;
    }
    SSFRCompraVenta.setVisible(false);
    if (VienedelMenu == "LPG") {
        SOPTCompra.setValue(true);
        return;
    }
    if (VienedelMenu == "I") {
        Titulo("Comercialización Ventas de Daduzude Internas");
        LOC_ClaseMovimientoInicial = LOC_ClaseMovimientoFinal = 124;
        LOC_Carga = 0;
        LOC_CLASIFICACIONNETO.clear();
        s_.GLO_CompraVenta = "V";
        return;
    }
    if (VienedelMenu.empty()) {
        if (LOC_CLASIFICACIONNETO == "LPG") {
            s_.GLO_CompraVenta = "C";
            Titulo("Ajuste por Importe de LPG");
        }
        return;
    }
    // An origin nobody passes: the options over an empty range.
    SSFRCompraVenta.setVisible(true);
    LOC_ClaseMovimientoInicial = LOC_ClaseMovimientoFinal = 0;
}

void MFRMGrillaItemsComprobantes::Elegir(bool venta) {
    s_.GLO_CompraVenta = venta ? "V" : "C";
    if (const Origen* o = origen(VienedelMenu)) {
        Titulo(venta ? o->venta : o->compra);
        LOC_ClaseMovimientoInicial = venta ? o->ventaDesde : o->compraDesde;
        LOC_ClaseMovimientoFinal = venta ? o->ventaHasta : o->compraHasta;
        if (venta && VienedelMenu == "C") {
            LOC_Carga = 0;
            LOC_CLASIFICACIONNETO.clear();
        }
    } else if (VienedelMenu == "LPG" && !venta) {
        Titulo("Ajuste por Importe de LPG");
        LOC_ClaseMovimientoInicial = LOC_ClaseMovimientoFinal = 103;
    }
    if (tabla()) RecargarLista();
}

lookups::ConsultaAyuda MFRMGrillaItemsComprobantes::Consulta() {
    lookups::ConsultaAyuda c{"SELECT ITC_CODIGO, ITC_DESCRIPCION, ITC_AFECTACION, " +
                             CasoAcumulador("ITC_ACUMULADOR") + " AS CONCEPTO, " +
                             CasoClasificacion("ITC_CLASIFICACIONNETO") +
                             " AS CLASIFICACION, ITC_UEN FROM "
                             "ITEMSCOMPROBANTES"};
    c.Donde("ITC_CLASEMOVIMIENTO BETWEEN ? AND ?",
            {db::Value(LOC_ClaseMovimientoInicial), db::Value(LOC_ClaseMovimientoFinal)});
    const bool seleccion = EnModoSeleccion();
    if (LOC_CLASIFICACIONNETO == "DIC") {
        c.Donde("ITC_UEN = ?", {db::Value(s_.GLO_CodigoUEN)});
    } else {
        if (seleccion) c.Donde("(ITC_CODIGOCARGA = ? OR ITC_CODIGOCARGA = 0)", {db::Value(LOC_Carga)});
        if (LOC_CLASIFICACIONNETO == "*")
            c.Donde("COALESCE(ITC_CLASIFICACIONNETO, '') <> 'M'");
        else if (LOC_CLASIFICACIONNETO == "LPG")
            c.Donde("ITC_CLASIFICACIONNETO = 'M'");
        else if (!LOC_CLASIFICACIONNETO.empty())
            c.Donde("ITC_CLASIFICACIONNETO = ?", {db::Value(LOC_CLASIFICACIONNETO)});
        if (s_.GLO_Unidad != "C" || seleccion)
            c.Donde("(ITC_UEN = ? OR ITC_UEN = 0)", {db::Value(s_.GLO_UenProceso)});
        // A voucher's items lie on the side opposite to the voucher's.
        if (!afectacion.empty()) c.Donde("ITC_AFECTACION = ?", {db::Value(afectacion == "D" ? "H" : "D")});
    }
    CondicionDesde(c, "ITC_DESCRIPCION");
    return c;
}

void MFRMGrillaItemsComprobantes::ListaCargada(bool vacia) {
    if (!vacia || !EnModoSeleccion()) return;
    if (s_.GLO_Unidad != "C") {
        SCMDSalir.setFocus();
        return;
    }
    SCMDAgregar.setEnabled(true);
    SCMDAgregar.setFocus();
}

std::vector<forms::PropiedadApertura> MFRMGrillaItemsComprobantes::PropiedadesEdicion() {
    return {{"VienedelMenu", db::Value(VienedelMenu)},
            {"LOC_ClaseMovimientoInicial", db::Value(LOC_ClaseMovimientoInicial)},
            {"LOC_ClaseMovimientoFinal", db::Value(LOC_ClaseMovimientoFinal)},
            {"LOC_CLASIFICACIONNETO", db::Value(LOC_CLASIFICACIONNETO)}};
}

void MFRMGrillaItemsComprobantes::LeerFilaElegida() {
    s_.GLO_DescripcionElegida = Texto("ITC_DESCRIPCION");
    s_.GLO_ItemElegido = Entero16("ITC_CODIGO");
    s_.GLO_Respuesta = db::Value(true);
}

void MFRMGrillaItemsComprobantes::SalirSinElegir() {
    s_.GLO_Respuesta = db::Value(false);
}

}  // namespace catalogs
