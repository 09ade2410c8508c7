#pragma once
// "Impresión de Mailing": prints the marked labels of a UEN range and an account range, as
// self-adhesive labels (the report of voucher code "QQ", type "QQ", of the own UEN) or on envelopes
// ("Sobre.RPT"), through the listing List_MaestroEtiquetas with the four range ends as typed values.
// A mailing grid filtered on one UEN locks the UEN range to it (FijarUen). A range whose upper end is
// below its lower one is refused and reset to the whole range. The dialog stays open for more prints.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>

namespace accounts {

class MFRMMailingImpresion : public forms::Formulario {
  public:
    explicit MFRMMailingImpresion(data::Session& s);

    bool PrimeraActivacion = false;
    std::int16_t Uendesde = 0;
    std::int16_t Uenhasta = 0;
    std::int32_t CuentaDesde() const { return cuentaDesde_; }
    std::int32_t CuentaHasta() const { return cuentaHasta_; }
    // The caller's UEN filter: the UEN range is that one UEN, shown locked.
    void FijarUen(std::int16_t uen);

    static constexpr std::int16_t kUenMinima = 1, kUenMaxima = 99;
    static constexpr std::int32_t kCuentaMinima = 1, kCuentaMaxima = 999999;

    ui::Frame& SFRMRangoUen = add<ui::Frame>("SFRMRangoUen");
    ui::OptionButton& SOPTTodasuen = addTo<ui::OptionButton>(SFRMRangoUen, "SOPTTodasuen");
    ui::OptionButton& SOPTPropiauen = addTo<ui::OptionButton>(SFRMRangoUen, "SOPTPropiauen");
    ui::OptionButton& SOPTRangouen = addTo<ui::OptionButton>(SFRMRangoUen, "SOPTRangouen");
    ui::IntegerBox& FPLIUendesde = addTo<ui::IntegerBox>(SFRMRangoUen, "FPLIUendesde");
    ui::Label& MLBLHastaUen = addTo<ui::Label>(SFRMRangoUen, "MLBLHastaUen");
    ui::IntegerBox& FPLIUenhasta = addTo<ui::IntegerBox>(SFRMRangoUen, "FPLIUenhasta");
    ui::Frame& SFRMRangoCuenta = add<ui::Frame>("SFRMRangoCuenta");
    ui::OptionButton& SOPTTodascuentas = addTo<ui::OptionButton>(SFRMRangoCuenta, "SOPTTodascuentas");
    ui::OptionButton& SOPTRangocuentas = addTo<ui::OptionButton>(SFRMRangoCuenta, "SOPTRangocuentas");
    ui::IntegerBox& FPLICuentadesde = addTo<ui::IntegerBox>(SFRMRangoCuenta, "FPLICuentadesde");
    ui::Label& MLBLHastaCuenta = addTo<ui::Label>(SFRMRangoCuenta, "MLBLHastaCuenta");
    ui::IntegerBox& FPLICuentahasta = addTo<ui::IntegerBox>(SFRMRangoCuenta, "FPLICuentahasta");
    ui::CheckBox& SCHKTodaslascuentas = add<ui::CheckBox>("SCHKTodaslascuentas");
    ui::Label& MLBLFormato = add<ui::Label>("MLBLFormato");
    ui::ComboBox& MCBXFormato = add<ui::ComboBox>("MCBXFormato");
    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");

  private:
    void Form_Activate();
    void CargarRangosDefecto();
    void RangoUen(std::int16_t desde, std::int16_t hasta);
    void RangoCuentas(std::int32_t desde, std::int32_t hasta);
    void SOPTRangouen_Click();
    void SOPTRangocuentas_Click();
    void SCHKTodaslascuentas_Click();
    void SCMDImprimir_Click();
    // The template of the chosen format; empty (after the message) when the labels have none.
    std::string ArchivoFormato();

    data::Session& s_;
    std::int32_t cuentaDesde_ = kCuentaMinima;
    std::int32_t cuentaHasta_ = kCuentaMaxima;
    bool uenFijada_ = false;
    bool preparando_ = false;
};

}  // namespace accounts
