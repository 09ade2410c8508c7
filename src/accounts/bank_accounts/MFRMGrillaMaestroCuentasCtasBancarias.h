#pragma once
// "Cuentas Bancarias de Orvanel": the bank accounts of one account, on the shared sub-record browse
// (subrecords/GrillaSubregistros.h). Opened by the account browse's "Cuentas Bancarias" (GLO_Modo
// "M": a double click modifies) and, as a lookup, by the deposit and interdeposit value dialogs
// (GLO_Modo "S": a double click chooses). The item of the row last read is in
// GLO_ItemCtaBancariaElegida; the value dialogs read the chosen item's bank data with
// treasury::ObtenerCtaBancariaMaestroCuentas.
#include "accounts/subrecords/GrillaSubregistros.h"

#include <memory>

namespace accounts {

class MFRMGrillaMaestroCuentasCtasBancarias : public GrillaSubregistros {
  public:
    explicit MFRMGrillaMaestroCuentasCtasBancarias(data::Session& s);

    ui::Panel& SPNLTitulo = add<ui::Panel>("SPNLTitulo");
    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMCuenta, "MLBLCuenta");
    ui::IntegerBox& FPLIUen = addTo<ui::IntegerBox>(SFRMCuenta, "FPLIUen");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Label& MLBLBuscar = addTo<ui::Label>(SFRMCuenta, "MLBLBuscar");
    ui::TextBox& FTXTBuscar = addTo<ui::TextBox>(SFRMCuenta, "FTXTBuscar");
    ui::OptionButton& MOPTBuscarInicial = addTo<ui::OptionButton>(SFRMCuenta, "MOPTBuscarInicial");
    ui::OptionButton& MOPTBuscarLike = addTo<ui::OptionButton>(SFRMCuenta, "MOPTBuscarLike");
    ui::Grid& FSPRMaestroCuentasCtasBancarias = add<ui::Grid>("FSPRMaestroCuentasCtasBancarias");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDSeleccionar = addTo<ui::Button>(SFRMBotones, "SCMDSeleccionar");
    ui::Button& SCMDAgregar = addTo<ui::Button>(SFRMBotones, "SCMDAgregar");
    ui::Button& SCMDModificar = addTo<ui::Button>(SFRMBotones, "SCMDModificar");
    ui::Button& SCMDBorrar = addTo<ui::Button>(SFRMBotones, "SCMDBorrar");
    ui::Button& SCMDConsultar = addTo<ui::Button>(SFRMBotones, "SCMDConsultar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");
    ui::Timer& MTMRBuscar = add<ui::Timer>("MTMRBuscar");
    ui::Slider& MSLDBuscar = add<ui::Slider>("MSLDBuscar");

  protected:
    ConsultaSubregistros ArmarSqlGrilla() const override;
    bool LeerFilaSeleccionada() override;
    std::unique_ptr<EdicionSubregistro> CrearEdicion() override;
};

}  // namespace accounts
