/*
 * Fills a currency combo from IEMONEDAS and derives the rate field and the status-bar text from
 * the item selected in it. The code travels as each item's data, so the combo's selection is the
 * state these functions share. Outside mode "M" the combo must already be filled and have a
 * selection, because the rate update reads it first.
 */
#include "business/Monedas.h"

#include "platform/db/Connection.h"
#include "platform/os/Regional.h"
#include "platform/os/Text.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <stdexcept>

namespace business {

namespace {

db::RecordSet leerMonedas(db::Connection& conexion, std::int16_t tipoUso, std::int16_t soloMoneda) {
    std::string sql =
        "SELECT MON_CODIGO, MON_SIGLA, MON_DENOMINACION FROM IEMONEDAS WHERE (MON_TIPOUSO = 0 OR MON_TIPOUSO "
        "= ?)";
    if (soloMoneda == 0) return conexion.query(sql + " ORDER BY MON_CODIGO", {db::Value(tipoUso)});
    // The code filter comes on top of the usage filter, so a currency of another usage kind is not
    // found even though it exists.
    return conexion.query(sql + " AND MON_CODIGO = ?", {db::Value(tipoUso), db::Value(soloMoneda)});
}

db::RecordSet leerMoneda(db::Connection& conexion, std::int16_t moneda) {
    return conexion.query(
        "SELECT MON_CODIGO, MON_SIGLA, MON_DENOMINACION FROM IEMONEDAS WHERE MON_CODIGO = ?",
        {db::Value(moneda)});
}

}  // namespace

std::string LlenarComboMonedas(const ContextoMonedas& ctx, std::int16_t moneda, std::int16_t tipoUso,
                               bool mostrarSigla, ui::ComboBox& combo, std::int16_t extra) {
    combo.clear();
    if (extra == kExtraTodas) combo.addItem("Todas", 0);
    // Any extra other than 0 lists the whole usage kind, and `moneda` then just picks the
    // selection.
    db::RecordSet rs = leerMonedas(ctx.conexion, tipoUso, moneda != 0 && extra == 0 ? moneda : 0);
    if (rs.eof()) {
        if (tipoUso > 98) {
            combo.addItem("Inexistente", 0);
            combo.setListIndex(0);
            return {};
        }
        // The fallback ignores the usage kind; if this currency is not in the table either, the
        // combo may stay empty and the check below throws.
        rs = leerMoneda(ctx.conexion, tipoUso == 1 ? ctx.monedaDolares : ctx.monedaPesos);
    }
    int elegido = -1;
    for (; !rs.eof(); rs.moveNext()) {
        auto codigo = rs["MON_CODIGO"].toInt16();
        std::string texto(os::trimSpaces(rs[mostrarSigla ? "MON_SIGLA" : "MON_DENOMINACION"].toText()));
        combo.addItem(texto, codigo);
        bool esElegido = (moneda == 0 && codigo == ctx.monedaPorDefecto) || codigo == moneda;
        // The first match wins. The index counts "Todas" too: with it at 0, a match on the first
        // currency selects 1.
        if (elegido < 0 && esElegido) elegido = combo.listCount() - 1;
    }
    if (combo.listCount() == 0) throw std::runtime_error("No hay monedas para elegir en " + combo.name());
    combo.setListIndex(elegido < 0 ? 0 : elegido);
    return combo.text();
}

namespace {

// Reads the code back from the item data; a combo with no selection throws, since no rate could be
// chosen for it.
std::int16_t monedaElegida(const ui::ComboBox& combo) {
    if (combo.listIndex() < 0) throw std::runtime_error("No hay moneda elegida en " + combo.name());
    return static_cast<std::int16_t>(combo.itemData(combo.listIndex()));
}

void editable(ui::Control& control, bool si) {
    control.setBackColor(si ? ui::colors::White : ui::colors::ReadOnlyGreen);
}

}  // namespace

bool ActualizarCotizacionMoneda(const ContextoMonedas& ctx, std::string_view modo, std::int16_t moneda,
                                bool mostrarSigla, const db::DateTime& fecha, ui::Edit& cotizacion,
                                ui::ComboBox& combo, std::string_view tipoCotizacion) {
    if (modo != "M") {
        std::int16_t elegida = monedaElegida(combo);
        bool extranjera = elegida != ctx.monedaPesos;
        cotizacion.setReadOnly(!extranjera);
        editable(cotizacion, extranjera);
        // `kScale` units make exactly 1, the fixed rate of the local currency.
        db::Currency valor = extranjera
                                 ? ctx.cotizacion(elegida, fecha.yyyymmdd(), std::string(tipoCotizacion))
                                 : db::Currency::fromUnits(db::Currency::kScale);
        cotizacion.setValue(valor.toString());
    } else {
        // A voucher code with a currency of its own locks the combo on it.
        bool libre = moneda < 1;
        combo.setEnabled(libre);
        editable(combo, libre);
        // Usage kind 1 means an unknown code falls back to the dollar. The rate field is left
        // alone in this mode.
        LlenarComboMonedas(ctx, moneda, 1, mostrarSigla, combo, 0);
    }
    std::int16_t elegida = monedaElegida(combo);
    // The local currency's rate is a constant 1, so the bar shows the dollar's instead.
    MostrarCotizacion(ctx, true, elegida == ctx.monedaPesos ? ctx.monedaDolares : elegida, fecha);
    return true;
}

std::string MostrarCotizacion(const ContextoMonedas& ctx, bool mostrar, std::int16_t moneda,
                              const db::DateTime& fecha) {
    std::string texto;
    if (mostrar) {
        db::RecordSet rs = leerMoneda(ctx.conexion, moneda);
        std::string sigla = rs.eof() ? std::string() : std::string(os::trimSpaces(rs["MON_SIGLA"].toText()));
        db::Currency tasa = ctx.cotizacion(moneda, fecha.yyyymmdd(), "");
        texto = " Cotiz. " + sigla + " (" + fecha.ddmmyyyy() +
                ") = " + os::formatearNumero(tasa.toFixed(), 4, false);
    }
    // Written even when `mostrar` is false, so the empty text clears an earlier rate.
    if (ctx.barraEstado) ctx.barraEstado->setPanelText(3, texto);
    return texto;
}

}  // namespace business
