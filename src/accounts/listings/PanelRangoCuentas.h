#pragma once
// The UEN and account range panel of the balance and account listings: the " U.E.N." frame
// ("Todas", "Solo la propia", "En el rango de" and the two fields), the " Cuenta " frame ("Todas",
// "En el rango de" and the two fields) and "Todas las cuentas". The range is kept in values apart
// from the fields: an option sets them, and a field stores its value when it loses focus.
//
// The account listings (`Estilo::Padron`) differ: "Todas" and "Solo la propia" show 0 in the fields,
// and a UEN field left at 0 asks for a UEN through the UEN lookup.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <functional>

namespace accounts {

class PanelRangoCuentas {
  public:
    enum class Estilo { Saldos, Padron };
    PanelRangoCuentas(forms::Formulario& f, data::Session& s, Estilo estilo);

    ui::Frame& SFRMUen;
    ui::OptionButton& SOPTTodasuen;
    ui::OptionButton& SOPTPropiauen;
    ui::OptionButton& SOPTRangouen;
    ui::IntegerBox& FPLIUendesde;
    ui::Label& MLBLUenhasta;
    ui::IntegerBox& FPLIUenhasta;
    ui::Frame& SFRMCuenta;
    ui::OptionButton& SOPTTodascuentas;
    ui::OptionButton& SOPTRangocuentas;
    ui::IntegerBox& FPLICuentadesde;
    ui::Label& MLBLCuentahasta;
    ui::IntegerBox& FPLICuentahasta;
    ui::CheckBox& SCHKTodaslascuentas;

    // Also run when "Todas las cuentas" is checked (the balances choose the grouping "Todas").
    std::function<void()> alElegirTodasLasCuentas;

    // The full range, 1 to 99 and 1 to 999999, in the fields and the values.
    void Reiniciar();
    // An inverted range under "En el rango de": "Verifique el rango solicitado" naming the range's
    // frame, the fields of that range back to the full range, the focus to its from-field; false.
    // Every form of the panel runs it before its listing.
    bool VerificarRango();
    // A UEN range end of 0 becomes 1 (the movement listing lists from UEN 1 on).
    void UenCeroEsUno();

    std::int16_t UenDesde() const { return uenDesde_; }
    std::int16_t UenHasta() const { return uenHasta_; }
    std::int32_t CuentaDesde() const { return cuentaDesde_; }
    std::int32_t CuentaHasta() const { return cuentaHasta_; }

  private:
    void SOPTTodasuen_Click();
    void SOPTPropiauen_Click();
    void SOPTRangouen_Click();
    void SOPTTodascuentas_Click();
    void SOPTRangocuentas_Click();
    void SCHKTodaslascuentas_Click();
    void ElegirRango(ui::OptionButton& rango);
    // The same when the user types in `campo`: the option's click puts 1 in both fields, and the
    // field being typed keeps what was typed.
    void ElegirRangoTecleado(ui::OptionButton& rango, ui::IntegerBox& campo);
    void PonerTexto(ui::IntegerBox& campo, std::int32_t valor);
    std::int16_t LeerUen(ui::IntegerBox& campo);

    forms::Formulario& f_;
    data::Session& s_;
    Estilo estilo_;
    std::int16_t uenDesde_ = 1, uenHasta_ = 99;
    std::int32_t cuentaDesde_ = 1, cuentaHasta_ = 999999;
    bool cargando_ = false;
    bool buscandoUen_ = false;
};

}  // namespace accounts
