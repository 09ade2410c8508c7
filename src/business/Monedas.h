#pragma once
// The currency of a voucher form and its exchange rate kept in step: the currency combo filled from
// IEMONEDAS, the rate field editable for a foreign currency and locked at 1 for the local one, and
// the rate of the day shown in the status bar of the background window.
#include "platform/db/Value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace db {
class Connection;
}
namespace ui {
class ComboBox;
class Edit;
class StatusBar;
}  // namespace ui

namespace business {

// The rate of a currency on a date ("yyyymmdd") of a kind ("C" buying, else selling): the treasury
// library's `ObtenerCotizacionMoneda`, 1 when there is no rate.
using ObtenerCotizacion =
    std::function<db::Currency(std::int16_t moneda, const std::string& fecha, const std::string& tipo)>;

struct ContextoMonedas {
    db::Connection& conexion;           // the read connection
    std::int16_t monedaPesos = 0;       // PAR_GEN_MONEDAPESOS
    std::int16_t monedaDolares = 0;     // PAR_GEN_MONEDADOLARES
    std::int16_t monedaPorDefecto = 0;  // behaviour option 56 of the installation's UEN (0 = none)
    ObtenerCotizacion cotizacion{};
    ui::StatusBar* barraEstado = nullptr;  // `sb` of MFRMFondo; its panel 3 shows the rate
};

inline constexpr std::int16_t kExtraTodas = 99;

// Fills the combo with the currencies of the usage kind (and those of every usage), selects the
// given currency (or, with none given, the default one; else the first item) and returns the
// selected item's text. With a currency and no extra only that currency is listed; extra 99 adds
// "Todas" first. An unknown currency of usage kind 99 or more lists "Inexistente" and returns "";
// of another kind it lists the dollar (kind 1) or the local currency instead.
std::string LlenarComboMonedas(const ContextoMonedas& ctx, std::int16_t moneda, std::int16_t tipoUso,
                               bool mostrarSigla, ui::ComboBox& combo, std::int16_t extra = 0);

// Mode "M": the combo is (re)filled with the voucher code's currency and locked when it has one.
// Any other mode: the rate field follows the selected currency (editable with the rate of the
// voucher date, or locked at 1 for the local currency). Both refresh the status bar. True.
bool ActualizarCotizacionMoneda(const ContextoMonedas& ctx, std::string_view modo, std::int16_t moneda,
                                bool mostrarSigla, const db::DateTime& fecha, ui::Edit& cotizacion,
                                ui::ComboBox& combo, std::string_view tipoCotizacion = "");

// The status-bar text " Cotiz. US$ (05/03/2024) = 91.5000" ("" when not shown), also put in panel 3
// of the status bar when the context has one.
std::string MostrarCotizacion(const ContextoMonedas& ctx, bool mostrar, std::int16_t moneda,
                              const db::DateTime& fecha);

}  // namespace business
