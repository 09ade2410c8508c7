#pragma once
// "Emails Enviados": the mails the e-mail service logged (MAD_EMAILSENVIADOS), read-only, filtered by
// the logging UEN, the date range, the user, the account, the contact kind and id and a text of the
// information; every typed value is bound, the user and the information compared in upper case. The
// list is read again each time the grid gets the focus; "Copiar al &Portapapeles" copies it with its
// headers. A log row whose account no longer exists is listed with an empty "Cuenta".
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"

#include <memory>
#include <string_view>

namespace accounts {

class MFRMEmailsEnviados : public forms::Formulario {
  public:
    explicit MFRMEmailsEnviados(data::Session& s);

    bool PrimeraActivacion = false;
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    // Reads the list into the grid; its row count.
    int CargarEmails();

    ui::Frame& SFRMFiltros = add<ui::Frame>("SFRMFiltros");
    ui::Label& MLBLUen = addTo<ui::Label>(SFRMFiltros, "MLBLUen");
    ui::IntegerBox& FPLIUen = addTo<ui::IntegerBox>(SFRMFiltros, "FPLIUen");
    ui::TextBox& FTXTNombreUEN = addTo<ui::TextBox>(SFRMFiltros, "FTXTNombreUEN");
    ui::Label& MLBLDesde = addTo<ui::Label>(SFRMFiltros, "MLBLDesde");
    ui::DateBox& FPDTFechaDesde = addTo<ui::DateBox>(SFRMFiltros, "FPDTFechaDesde");
    ui::Label& MLBLHasta = addTo<ui::Label>(SFRMFiltros, "MLBLHasta");
    ui::DateBox& FPDTFechaHasta = addTo<ui::DateBox>(SFRMFiltros, "FPDTFechaHasta");
    ui::Label& MLBLUsuario = addTo<ui::Label>(SFRMFiltros, "MLBLUsuario");
    ui::TextBox& FTXTUsuario = addTo<ui::TextBox>(SFRMFiltros, "FTXTUsuario");
    ui::Label& MLBLInformacion = addTo<ui::Label>(SFRMFiltros, "MLBLInformacion");
    ui::TextBox& FTXTInformacion = addTo<ui::TextBox>(SFRMFiltros, "FTXTInformacion");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMFiltros, "MLBLCuenta");
    ui::IntegerBox& FPLICodigoUen = addTo<ui::IntegerBox>(SFRMFiltros, "FPLICodigoUen");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMFiltros, "FPLICodigoCuenta");
    ui::TextBox& FTXTRazonSocial = addTo<ui::TextBox>(SFRMFiltros, "FTXTRazonSocial");
    ui::Button& SCMDAyuda = addTo<ui::Button>(SFRMFiltros, "SCMDAyuda");
    ui::Label& MLBLTipoContacto = addTo<ui::Label>(SFRMFiltros, "MLBLTipoContacto");
    ui::ComboBox& MCBXTipoContacto = addTo<ui::ComboBox>(SFRMFiltros, "MCBXTipoContacto");
    ui::Label& MLBLIdContacto = addTo<ui::Label>(SFRMFiltros, "MLBLIdContacto");
    ui::ComboBox& MCBXIdContacto = addTo<ui::ComboBox>(SFRMFiltros, "MCBXIdContacto");
    ui::Panel& SPNLTitulo = add<ui::Panel>("SPNLTitulo");
    ui::Grid& FSPREmailsEnviados = add<ui::Grid>("FSPREmailsEnviados");
    ui::Button& SCMDCopiarAlPortapapeles = add<ui::Button>("SCMDCopiarAlPortapapeles");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

  private:
    void Form_Activate();
    void FPLIUen_LostFocus();
    void FPLICodigoUen_LostFocus();
    void FPLICodigoCuenta_LostFocus();
    void SCMDAyuda_Click();
    void SCMDCopiarAlPortapapeles_Click();
    void TodasLasCuentas();

    data::Session& s_;
    std::shared_ptr<db::RecordSet> filas_;
};

}  // namespace accounts
