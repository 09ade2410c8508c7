#pragma once
// "Listados de Contactos": the accounts' contacts with their e-mail addresses for UEN and account
// ranges, a contact kind and optionally one fixed contact (List_MAD_Contactos into
// "MAD_Contactos.rpt"), previewed.
#include "accounts/listings/ImpresionListados.h"
#include "accounts/listings/PanelRangoCuentas.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Lists.h"

#include <string_view>

namespace accounts {

class MFRMListadoContactos : public forms::Formulario {
    data::Session& s_;  // first: the range panel is built with it

  public:
    explicit MFRMListadoContactos(data::Session& s);

    PanelRangoCuentas Rango{*this, s_, PanelRangoCuentas::Estilo::Padron};
    ui::Label& MLBLTipoContacto = add<ui::Label>("MLBLTipoContacto");
    ui::ComboBox& MCBXTipoContacto = add<ui::ComboBox>("MCBXTipoContacto");
    ui::Label& MLBLIdContacto = add<ui::Label>("MLBLIdContacto");
    ui::ComboBox& MCBXIdContacto = add<ui::ComboBox>("MCBXIdContacto");
    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");

    bool PrimeraActivacion = false;
    SalidaListados Salida;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The listing's arguments: the UEN range, the account range, the kind's first letter and the
    // fixed contact (only under "Fijo"; '' otherwise or for "Todos...").
    ArgumentosListado ArgumentosContactos() const;

  private:
    void Form_Activate();
    void SCMDImprimir_Click();
};

}  // namespace accounts
