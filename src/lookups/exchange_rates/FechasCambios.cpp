/*
 * Reads a date mask as text or as a date, and judges it alone or against the other end of a range.
 * The error check rests on the date reading, which rests on the text reading. Nothing is kept
 * between calls, so each one sees the field as it stands.
 */
#include "lookups/exchange_rates/FechasCambios.h"

#include "forms/Validacion.h"
#include "forms/ValorControl.h"

namespace lookups {

std::string TextoFecha(ui::Form& form, ui::MaskBox& campo) {
    return forms::CMObtieneValorControl(form, campo, false, false, "DD/MM/AAAA");
}

std::optional<db::DateTime> FechaDeCampo(ui::Form& form, ui::MaskBox& campo) {
    const std::string digitos = forms::CMObtieneValorControl(form, campo, false, false, "DDMMAAAA");
    if (!forms::ValidarFecha("DDMMAAAA", digitos)) return std::nullopt;
    std::optional<db::DateTime> d = db::DateTime::parse(TextoFecha(form, campo));
    if (!d || !d->valid()) return std::nullopt;  // a year the calendar does not have (0000)
    return d->dateOnly();
}

std::string ErrorFecha(ui::Form& form, ui::MaskBox& campo, bool obligatorio, ui::MaskBox* otra,
                       bool esDesde) {
    if (forms::CMObtieneValorControl(form, campo, false, false, "DDMMAAAA").empty())
        return obligatorio ? "Dato Obligatorio" : "";
    const std::optional<db::DateTime> esta = FechaDeCampo(form, campo);
    if (!esta) return "Fecha Invalida";
    if (!otra) return "";
    // An empty or invalid other end gives no date and is not reported here. Equal days pass:
    // 05/03/2024 to 05/03/2024 is a range of one day.
    const std::optional<db::DateTime> aquella = FechaDeCampo(form, *otra);
    if (aquella && (esDesde ? *esta > *aquella : *esta < *aquella)) return "Fecha Invalida";
    return "";
}

}  // namespace lookups
