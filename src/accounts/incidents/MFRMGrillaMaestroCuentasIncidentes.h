#pragma once
// "Incidentes de una Cuenta Corriente": the incidents of a supplier, on the shared sub-record browse
// (subrecords/GrillaSubregistros.h), without a search. Opened by the account browse's "Incidentes"
// (GLO_Modo "M") and by the supplier evaluation as the detail of its indicator (GLO_Modo "S"): then
// only viewing is offered, no Agregar, Modificar or Borrar, and Seleccionar or a double click close
// the browse. The item of the row last read is in GLO_ItemIncidenteElegido.
#include "accounts/subrecords/GrillaSubregistros.h"

#include <memory>

namespace accounts {

class MFRMGrillaMaestroCuentasIncidentes : public GrillaSubregistros {
  public:
    explicit MFRMGrillaMaestroCuentasIncidentes(data::Session& s);

    ui::Panel& SPNLTitulo = add<ui::Panel>("SPNLTitulo");
    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMCuenta, "MLBLCuenta");
    ui::IntegerBox& FPLIUen = addTo<ui::IntegerBox>(SFRMCuenta, "FPLIUen");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Grid& FSPRMaestroCuentasIncidentes = add<ui::Grid>("FSPRMaestroCuentasIncidentes");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDSeleccionar = addTo<ui::Button>(SFRMBotones, "SCMDSeleccionar");
    ui::Button& SCMDAgregar = addTo<ui::Button>(SFRMBotones, "SCMDAgregar");
    ui::Button& SCMDModificar = addTo<ui::Button>(SFRMBotones, "SCMDModificar");
    ui::Button& SCMDBorrar = addTo<ui::Button>(SFRMBotones, "SCMDBorrar");
    ui::Button& SCMDConsultar = addTo<ui::Button>(SFRMBotones, "SCMDConsultar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

  protected:
    ConsultaSubregistros ArmarSqlGrilla() const override;
    bool LeerFilaSeleccionada() override;
    std::unique_ptr<EdicionSubregistro> CrearEdicion() override;
    void AlActivarPrimeraVez() override;
    // The date as dd/mm/yyyy.
    std::string TextoCelda(int col, const db::Value& valor) const override;
};

}  // namespace accounts
