/*
 * Lists bank accounts, filtered by an optional bank that can be typed, picked from the bank lookup
 * or preset by the caller. AsignarPropiedad stores the caller's values, Presets writes them into
 * the bank field, and Consulta reads that field back rather than `codigobanco`. The typed code,
 * its name and its checks are handled through `banco_`, the field registered with AyudaFiltros.
 */
#include "lookups/MFRMAyuBancosCuentas.h"

#include "forms/OrdenGrilla.h"

namespace lookups {

// `banco_` is declared last in the class, after the controls whose addresses it receives, so they
// exist when the field is registered here.
MFRMAyuBancosCuentas::MFRMAyuBancosCuentas(data::Session& s)
    : AyudaFiltros(s, "MFRMAyuBancosCuentas", "FSPRGrillaCuentas",
                   {.caption = "Consulta de Cuentas Bancarias",
                    .area = "SAR_SPRCUENTAS",
                    .filasPagina = 13,
                    .ordenPorDefecto = "",
                    .columnas = {{"Banco", "BCT_CODIGOBANCO", 720, "INT"},
                                 {"Denominación", "BCT_DENOMINACION", 2850, "TXT"},
                                 {"Cuenta", "BCT_CODIGOCTACTE", 1980, "TXT"},
                                 {"Moneda", "BCT_MONEDA", 0, "INT"},
                                 {"Moneda", "MON_DENOMINACION", 1305, "TXT"},
                                 {"Cta.Ctble", "", 0, "TXT"}},
                    .cargaCondicionada = true,
                    .campoCodigo = "BCT_CODIGOBANCO",
                    .campoNombre = "BCT_DENOMINACION"}),
      banco_(AgregarCampo({.codigo = &FintBanco,
                           .nombre = &FtxtBanco,
                           .boton = &ScmdAyuBanco,
                           .columnaNombre = "BCO_DENOMINACION",
                           .mensajeInexistente = "Banco Inexistente",
                           .salidas = {&ScmdAyuBanco, &SCMDCerrar},
                           .abrir = [this](const std::string& c) { return AbrirBanco(c); }})) {
    MLBLBanco.setCaption("Banco :");
    for (ui::Control* c : {static_cast<ui::Control*>(&MLBLBanco), static_cast<ui::Control*>(&FintBanco),
                           static_cast<ui::Control*>(&ScmdAyuBanco), static_cast<ui::Control*>(&FtxtBanco)})
        c->setLayoutRow(1);
    FintBanco.setTabIndex(kTabCampos);
    FintBanco.setMaxLength(5);
    ScmdAyuBanco.onClick = [this] { ScmdAyuBanco_Click(); };
}

bool MFRMAyuBancosCuentas::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "codigobanco")
        codigobanco = valor.toInt16();
    else if (nombre == "Automatico")
        Automatico = valor.toBoolOr(false);
    else
        return AyudaFiltros::AsignarPropiedad(nombre, valor);
    return true;
}

void MFRMAyuBancosCuentas::Presets() {
    EscribirCodigo(banco_, "");
    FtxtBanco.setText("");
    // The bank is preset only in the mode where Action is 5, and only from a positive code;
    // otherwise the field stays blank and the user may choose.
    if (Action == 5 && codigobanco > 0) Presetear(banco_, std::to_string(codigobanco));
}

ConsultaAyuda MFRMAyuBancosCuentas::Consulta() {
    ConsultaAyuda c{
        "SELECT BCT_CODIGOBANCO, BCT_CODIGOCTACTE, BCT_MONEDA, BCT_CUENTAFISICA, BCT_DENOMINACION, "
        "MON_DENOMINACION FROM IEBANCOSCUENTA JOIN IEBANCOS ON BCT_CODIGOBANCO = BCO_CODIGO JOIN IEMONEDAS "
        "ON "
        "BCT_MONEDA = MON_CODIGO"};
    c.Donde("BCT_FECHABAJA = ?", {FechaVacia()});
    // An empty field adds no condition. A text that isn't a whole number can match no bank, so it
    // gives an empty list instead of an unfiltered one.
    if (const std::string b = Valor(banco_); !b.empty()) {
        if (const std::optional<std::int32_t> n = CodigoEntero(b))
            c.Donde("BCT_CODIGOBANCO = ?", {db::Value(*n)});
        else
            c.Donde("1 = 0");
    }
    if (Automatico) c.Donde("BCT_CAUT_FORMATO <> 0");
    return c;
}

void MFRMAyuBancosCuentas::ScmdAyuBanco_Click() {
    forms::ConManejoError(host(), false, [&] {
        std::optional<std::string> codigo = ElegirCodigo("MFRMAyuBancos", "BCO_CODIGO");
        // Cancelling the lookup or picking the same bank keeps the table's keys; only a different
        // code rewrites the field and clears them, since the rows then belong to another bank.
        if (codigo && *codigo != Valor(banco_)) {
            EscribirCodigo(banco_, *codigo);
            if (forms::DefinicionTabla* t = tabla()) forms::LimpiarClaves(*this, *t);
        }
        // Runs after a cancelled lookup too, so a code typed before pressing the button still gets
        // checked.
        ValidarDesdeBoton(banco_);
        return true;
    });
}

}  // namespace lookups
