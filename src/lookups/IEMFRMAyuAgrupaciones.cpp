/*
 * Lists the groupings that belong to one account and are enabled for one voucher code, both given
 * by the caller. AsignarPropiedad stores the inputs, Presets copies them into the header controls,
 * and Consulta binds the stored members, not the controls. The inputs must therefore be set before
 * the dialog is shown: a later change would reach the query but not the header.
 */
#include "lookups/IEMFRMAyuAgrupaciones.h"

#include <initializer_list>

namespace lookups {

IEMFRMAyuAgrupaciones::IEMFRMAyuAgrupaciones(data::Session& s)
    : Ayuda(s, "IEMFRMAyuAgrupaciones", "FSPRGrillaAgrupaciones",
            {.caption = "Agrupaciones",
             .area = "SAR_SPRAGRU",
             .filasPagina = 15,
             .ordenPorDefecto = "",
             .columnas = {{"Agrupación", "AGP_CODIGO", 1245, "INT", "1¶AGP_CODIGO"},
                          {"Denominación", "AGP_DESCRIPCION", 4815, "TXT", "2¶AGP_DESCRIPCION"}},
             .cargaCondicionada = true,
             .campoCodigo = "AGP_CODIGO",
             .campoNombre = "AGP_DESCRIPCION"}) {
    MLBLCuenta.setCaption("Cuenta :");
    // The list type is spelled out because pointers to different control classes give a plain
    // braced list no common type to deduce.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MLBLCuenta, &FintUenCuenta, &FintCodigoCuenta,
                                                              &FtxtNombreCuenta})
        c->setLayoutRow(1);
    MLBLComprobante.setCaption("Código :");
    FmskComprobante.setMask("AA.AAAAA");
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&MLBLComprobante, &FmskComprobante, &FtxtNombreComprobante})
        c->setLayoutRow(2);
    // The numbers follow the order of the list below, starting at kTabCampos, so reordering that
    // list changes the tab order.
    int tab = kTabCampos;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FintUenCuenta, &FintCodigoCuenta, &FtxtNombreCuenta, &FmskComprobante, &FtxtNombreComprobante})
        c->setTabIndex(tab++);
}

bool IEMFRMAyuAgrupaciones::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    // Names are compared exactly, including case: "codigouen" is taken here, "CodigoUen" goes on
    // to the base class.
    if (nombre == "codigouen")
        codigouen = valor.toInt16();
    else if (nombre == "CodigoMae")
        CodigoMae = valor.toInt32();
    else if (nombre == "nombremae")
        nombremae = valor.toText();
    else if (nombre == "TipoCbante")
        TipoCbante = valor.toText();
    else if (nombre == "codigocbante")
        codigocbante = valor.toText();
    else if (nombre == "nombrecbante")
        nombrecbante = valor.toText();
    else
        return Ayuda::AsignarPropiedad(nombre, valor);
    return true;
}

void IEMFRMAyuAgrupaciones::Presets() {
    FintUenCuenta.setValue(std::to_string(codigouen));
    FintCodigoCuenta.setValue(std::to_string(CodigoMae));
    FtxtNombreCuenta.setText(nombremae);
    // Type and code are joined without the point, which belongs to the mask: "FA" and "00012" fill
    // AA.AAAAA as FA.00012.
    FmskComprobante.setUnFmtText(TipoCbante + codigocbante);
    FtxtNombreComprobante.setText(nombrecbante);
    // Outside select mode the header fields stay enabled, but typing in them does not change the
    // list, since the query does not read them.
    if (Action != 5) return;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FintUenCuenta, &FintCodigoCuenta, &FtxtNombreCuenta, &FmskComprobante, &FtxtNombreComprobante})
        c->setEnabled(false);
}

ConsultaAyuda IEMFRMAyuAgrupaciones::Consulta() {
    ConsultaAyuda c{
        "SELECT AGP_CODIGO, AGP_DESCRIPCION FROM AGRUPACIONES JOIN AGRUPACIONESCUENTA ON AGP_CODIGO = "
        "ACU_CODIGOAGP JOIN IECTACTEAGRCCOD ON AGP_CODIGO = ACO_CODIGOAGP"};
    // The ACO_ conditions tie one join to the voucher and the ACU_ conditions tie the other to the
    // account. Without them a grouping would appear once for each combination of its accounts and
    // vouchers.
    c.Donde("ACO_TIPO = ?", {db::Value(TipoCbante)});
    c.Donde("ACO_CODIGO = ?", {db::Value(codigocbante)});
    c.Donde("ACU_CODIGOUEN = ?", {db::Value(codigouen)});
    c.Donde("ACU_CODIGOMAE = ?", {db::Value(CodigoMae)});
    // A NULL flag counts as not disabled; a plain comparison with 0 would drop those rows.
    c.Donde("COALESCE(ACU_DESHABILITADO, 0) = 0");
    return c;
}

std::string IEMFRMAyuAgrupaciones::Orden() {
    // Whatever header was double-clicked: only the position goes back to the first row.
    return " Order by AGP_CODIGO";
}

}  // namespace lookups
