#pragma once
// "Vtos. del Cbte :  ": every instalment of the voucher of the document-key globals with its local
// and currency amounts, and their totals. Read only; Escape or Salir closes it.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"

#include <string_view>

namespace accounts {

class MFRMVervtosdeuncomprobante : public forms::Formulario {
  public:
    explicit MFRMVervtosdeuncomprobante(data::Session& s);

    ui::Grid& FSPRVencimientos = add<ui::Grid>("FSPRVencimientos");
    ui::Label& MLBLTotal = add<ui::Label>("MLBLTotal");
    ui::DecimalBox& FPDSTotalpesos = add<ui::DecimalBox>("FPDSTotalpesos", 2);
    ui::DecimalBox& FPDSTotaldolares = add<ui::DecimalBox>("FPDSTotaldolares", 2);
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

  private:
    void Form_Activate();

    data::Session& s_;
};

}  // namespace accounts
