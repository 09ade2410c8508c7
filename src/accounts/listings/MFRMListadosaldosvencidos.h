#pragma once
// "Listado Saldos Vencidos": the due balances of the accounts of one UEN as of a date, in the local
// currency or another one (List_SaldosVencidos into "SALDOSVENCIDOS.rpt"), previewed. The UENs the
// user may not consult are not offered.
#include "accounts/listings/ImpresionListados.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <string_view>

namespace accounts {

class MFRMListadosaldosvencidos : public forms::Formulario {
  public:
    explicit MFRMListadosaldosvencidos(data::Session& s);

    ui::Label& MLBLFecha = add<ui::Label>("MLBLFecha");
    ui::DateBox& FPDTFecha = add<ui::DateBox>("FPDTFecha");
    ui::Label& MLBLUen = add<ui::Label>("MLBLUen");
    ui::ComboBox& MCBXUen = add<ui::ComboBox>("MCBXUen");
    ui::Label& MLBLMoneda = add<ui::Label>("MLBLMoneda");
    ui::ComboBox& MCBXMoneda = add<ui::ComboBox>("MCBXMoneda");
    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");

    bool PrimeraActivacion = false;
    SalidaListados Salida;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    // The listing's arguments from the current selection: UEN, date, currency (0 the local one).
    ArgumentosListado ArgumentosSaldosVencidos() const;

  private:
    void Form_Activate();
    void SCMDImprimir_Click();

    data::Session& s_;
};

}  // namespace accounts
