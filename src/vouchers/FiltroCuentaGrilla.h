#pragma once
// The UEN, account and period filters the voucher lists share (the withholding vouchers' and the
// current-account vouchers'): 0 means every UEN or every account; a number that names none opens its
// lookup, and the field keeps only what the lookup chose. The lookups' selection mode ends with them:
// GLO_Modo goes back to the list's own mode.
#include "data/Session.h"
#include "platform/ui/Ui.h"

#include <cstdint>
#include <string>

namespace vouchers {

struct CamposCuentaFiltro {
    ui::Form& formulario;
    ui::IntegerBox& Uen;
    ui::TextBox& NombreUen;
    ui::IntegerBox& Cuenta;
    ui::TextBox& RazonSocial;
    // The list's GLO_Modo, restored after a lookup.
    const std::string& ModoAnterior;

    std::int16_t uen() const;
    std::int32_t cuenta() const;
};

// The UEN field's check: "Todas las Uen", the UEN's name, or the UEN lookup ("Se debe Ingresar una UEN
// Valida" when nothing was chosen; `cancel` keeps the focus).
void ValidarUenFiltro(data::Session& s, const CamposCuentaFiltro& c, bool& cancel);
// The name of the UEN the field holds, as its check shows it, without a lookup: "Todas las Uen" for 0,
// empty for a UEN that names none (the list proposes the session's UEN, whose name the user reads).
void MostrarNombreUenFiltro(data::Session& s, const CamposCuentaFiltro& c);
// The account field's check: "Todas las Cuentas", the account's name, or the account lookup on the
// filter's UEN ("Se debe Ingresar una Cuenta Valida" when nothing was chosen).
void ValidarCuentaFiltro(data::Session& s, const CamposCuentaFiltro& c, bool& cancel);
// "...": the account lookup on the filter's UEN; the fields take what it chose, unchecked.
void ElegirCuentaFiltro(data::Session& s, const CamposCuentaFiltro& c);
// The list's period: an end before its start is refused before the list is read, naming it ("Período"),
// the focus to its start; false. A date not typed yet counts as the general date, as the list reads it.
bool VerificarPeriodoFiltro(data::Session& s, ui::Form& f, ui::DateBox& desde, ui::DateBox& hasta);
// The same without a word: the filters a list follows as they are typed (a period being typed is not
// refused before the grid is entered).
bool PeriodoFiltroEnOrden(data::Session& s, const ui::DateBox& desde, const ui::DateBox& hasta);

}  // namespace vouchers
