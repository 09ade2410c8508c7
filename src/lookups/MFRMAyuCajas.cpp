/*
 * Lists cash desks by UEN and, when the caller asks for it, by physical branch. Presets puts the
 * caller's UEN into the registered field `uen_`, and Consulta builds its condition from that
 * field, so a preset and a typed code take the same path. The physical branch has no control on
 * the form and goes straight from the property to the query.
 */
#include "lookups/MFRMAyuCajas.h"

namespace lookups {

// Rows are ordered by UEN and then by desk code. Only the UEN heading has a sort key of its own.
MFRMAyuCajas::MFRMAyuCajas(data::Session& s)
    : AyudaFiltros(s, "MFRMAyuCajas", "FSPRGrillaCajas",
                   {.caption = "Consulta de Cajas",
                    .area = "SAR_SPRCAJAS",
                    .filasPagina = 13,
                    .ordenPorDefecto = "1¶CAJ_SUCURSAL²2¶CAJ_CODIGO",
                    .columnas = {{"Uen", "CAJ_SUCURSAL", -1, "INT", "1¶CAJ_SUCURSAL"},
                                 {"Código", "CAJ_CODIGO", 1080, "INT"},
                                 {"Denominación", "CAJ_DENOMINACION", 3315, "TXT"}},
                    .campoUen = "CAJ_SUCURSAL",
                    .campoCodigo = "CAJ_CODIGO",
                    .campoNombre = "CAJ_DENOMINACION"}),
      uen_(AgregarCampo({.codigo = &FintUenCaja,
                         .nombre = &FtxtUenNombre,
                         .boton = &ScmdAyuSucursal,
                         .columnaNombre = "SUC_DENOMINACION",
                         .mensajeInexistente = "Sucursal Inexistente",
                         .obligatorio = true,
                         .salidas = {&ScmdAyuSucursal, &SCMDCerrar},
                         .abrir = [this](const std::string& c) { return AbrirSucursal(c); }})) {
    MLBLUen.setCaption("U.E.N. :");
    for (ui::Control* c :
         {static_cast<ui::Control*>(&MLBLUen), static_cast<ui::Control*>(&FintUenCaja),
          static_cast<ui::Control*>(&ScmdAyuSucursal), static_cast<ui::Control*>(&FtxtUenNombre)})
        c->setLayoutRow(1);
    // After the grid and its buttons: the list is what the dialog opens on.
    FintUenCaja.setTabIndex(kTabGrilla + 3);
    FintUenCaja.setMaxLength(5);
    ScmdAyuSucursal.onClick = [this] { ScmdAyuSucursal_Click(); };
}

bool MFRMAyuCajas::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "ParSucursal")
        ParSucursal = valor.toInt16();
    else if (nombre == "ParSucursalFisica")
        ParSucursalFisica = valor.toInt16();
    else
        return AyudaFiltros::AsignarPropiedad(nombre, valor);
    return true;
}

void MFRMAyuCajas::Presets() {
    // A preset UEN leaves its controls disabled, so they are enabled again before the field is
    // blanked and filled anew.
    FintUenCaja.setEnabled(true);
    ScmdAyuSucursal.setEnabled(true);
    EscribirCodigo(uen_, "");
    FtxtUenNombre.setText("");
    // Depends on ParSucursal alone and not on Action, so the preset applies in whatever mode the
    // dialog is opened.
    if (ParSucursal != 0) Presetear(uen_, std::to_string(ParSucursal));
}

ConsultaAyuda MFRMAyuCajas::Consulta() {
    ConsultaAyuda c{"SELECT CAJ_SUCURSAL, CAJ_CODIGO, CAJ_DENOMINACION FROM IECAJAS"};
    // An empty UEN would add no condition and list the desks of all UENs; what demands a value is
    // the `obligatorio` flag of the field, not this query.
    if (const std::string u = Valor(uen_); !u.empty()) {
        if (const std::optional<std::int32_t> n = CodigoEntero(u))
            c.Donde("CAJ_SUCURSAL = ?", {db::Value(*n)});
        else
            c.Donde("1 = 0");  // no UEN has such a code
    }
    if (ParSucursalFisica > 0) c.Donde("CAJ_SUCURSALFISICA = ?", {db::Value(ParSucursalFisica)});
    return c;
}

void MFRMAyuCajas::ScmdAyuSucursal_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (auto codigo = ElegirCodigo("MFRMAyuSucursales", "SUC_CODIGO")) EscribirCodigo(uen_, *codigo);
        // The check runs whether or not a UEN was picked, so a cancelled lookup still validates
        // what the field holds.
        ValidarDesdeBoton(uen_);
        return true;
    });
}

}  // namespace lookups
