#pragma once
// "Diferencias de Cotización Pendientes de Generar": the exchange differences still waiting for
// their debit or credit note, for a period, a UEN range and sales or purchases
// (List_DiferenciaCotizacionPendiente into "DiferenciaCotizacionPendiente.rpt"). Previewed; the form
// stays open for another print.
#include "accounts/listings/ImpresionListados.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

class MFRMListadoDiferenciaCotizacionPendientes : public forms::Formulario {
  public:
    explicit MFRMListadoDiferenciaCotizacionPendientes(data::Session& s);

    ui::Frame& SFRMFecha = add<ui::Frame>("SFRMFecha");
    ui::Label& MLBLFechadesde = addTo<ui::Label>(SFRMFecha, "MLBLFechadesde");
    ui::DateBox& FPDTFechadesde = addTo<ui::DateBox>(SFRMFecha, "FPDTFechadesde");
    ui::Label& MLBLFechahasta = addTo<ui::Label>(SFRMFecha, "MLBLFechahasta");
    ui::DateBox& FPDTFechahasta = addTo<ui::DateBox>(SFRMFecha, "FPDTFechahasta");
    ui::Frame& SFRMOperacion = add<ui::Frame>("SFRMOperacion");
    ui::OptionButton& SOPTOperacionVenta = addTo<ui::OptionButton>(SFRMOperacion, "SOPTOperacionVenta");
    ui::OptionButton& SOPTOperacionCompra = addTo<ui::OptionButton>(SFRMOperacion, "SOPTOperacionCompra");
    ui::Frame& SFRMUen = add<ui::Frame>("SFRMUen");
    ui::CheckBox& SCHKTodasuen = addTo<ui::CheckBox>(SFRMUen, "SCHKTodasuen");
    ui::Label& MLBLUeninicial = addTo<ui::Label>(SFRMUen, "MLBLUeninicial");
    ui::IntegerBox& FPLIUeninicial = addTo<ui::IntegerBox>(SFRMUen, "FPLIUeninicial");
    ui::Button& SCMDAyudaueninicial = addTo<ui::Button>(SFRMUen, "SCMDAyudaueninicial");
    ui::TextBox& FTXTUeninicial = addTo<ui::TextBox>(SFRMUen, "FTXTUeninicial");
    ui::Label& MLBLUenfinal = addTo<ui::Label>(SFRMUen, "MLBLUenfinal");
    ui::IntegerBox& FPLIUenfinal = addTo<ui::IntegerBox>(SFRMUen, "FPLIUenfinal");
    ui::Button& SCMDAyudauenfinal = addTo<ui::Button>(SFRMUen, "SCMDAyudauenfinal");
    ui::TextBox& FTXTUenfinal = addTo<ui::TextBox>(SFRMUen, "FTXTUenfinal");
    ui::Button& SCMDAceptar = add<ui::Button>("SCMDAceptar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    // ---- public members, set by the menu item before the showing
    bool PrimeraActivacion = false;
    SalidaListados Salida;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The listing's arguments from the current selection, as the print sends them.
    ArgumentosListado ArgumentosDiferencias() const;

  private:
    void Form_Activate();
    void SCHKTodasuen_Click();
    void AyudaUen(ui::IntegerBox& uen, ui::TextBox& nombre);
    void Uen_LostFocus(ui::IntegerBox& uen, ui::TextBox& nombre);
    void SCMDAceptar_Click();

    data::Session& s_;
    std::string modo_;
    bool sinAyudaAbierta_ = true;  // off while a UEN lookup is open
};

}  // namespace accounts
