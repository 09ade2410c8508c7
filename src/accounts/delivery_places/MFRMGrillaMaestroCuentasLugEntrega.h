#pragma once
// "Lugares de Entrega de una Cuenta": the delivery places of one account, on the shared sub-record
// browse (subrecords/GrillaSubregistros.h). Opened by the account browse's "Lugares de Entrega de
// Remitos" (an empty GLO_Modo: no Seleccionar, a double click modifies) and, as a lookup, by the
// order-line sales invoicing (GLO_Modo "S" with SoloNoDeshabilitados: the disabled places are not
// listed). The number of the place last read is in GLO_LugarEntregaElegido.
#include "accounts/subrecords/GrillaSubregistros.h"

#include <memory>
#include <string_view>

namespace accounts {

class MFRMGrillaMaestroCuentasLugEntrega : public GrillaSubregistros {
  public:
    explicit MFRMGrillaMaestroCuentasLugEntrega(data::Session& s);
    // List only the places that are not disabled.
    bool SoloNoDeshabilitados = false;
    // The opener's inputs: SoloNoDeshabilitados besides the pattern's.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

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
    ui::Grid& FSPRMaestroCuentasLugEntrega = add<ui::Grid>("FSPRMaestroCuentasLugEntrega");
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
