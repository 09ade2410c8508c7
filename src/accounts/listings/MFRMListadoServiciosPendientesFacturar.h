#pragma once
// "Listado Servicios  Pendientes de Facturar" of one account, opened from the account statements
// (`Listado` 0, `Uen`, `cuenta`): the services of a cereal (0 every one) still to invoice
// (List_ServiciosAFacturar into "ServiciosPendientesFacturar.rpt"), previewed.
#include "accounts/listings/ImpresionListados.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

class MFRMListadoServiciosPendientesFacturar : public forms::Formulario {
  public:
    explicit MFRMListadoServiciosPendientesFacturar(data::Session& s);

    ui::Frame& SFRMDatos = add<ui::Frame>("SFRMDatos");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMDatos, "MLBLCuenta");
    ui::Label& MLBLUen = addTo<ui::Label>(SFRMDatos, "MLBLUen");
    ui::IntegerBox& FPLICodigoUEN = addTo<ui::IntegerBox>(SFRMDatos, "FPLICodigoUEN");
    ui::TextBox& FTXTDescripcionUEN = addTo<ui::TextBox>(SFRMDatos, "FTXTDescripcionUEN");
    ui::Label& MLBLCarga = addTo<ui::Label>(SFRMDatos, "MLBLCarga");
    ui::IntegerBox& FPLICodigoCarga = addTo<ui::IntegerBox>(SFRMDatos, "FPLICodigoCarga");
    ui::TextBox& FTXTDescripcionCarga = addTo<ui::TextBox>(SFRMDatos, "FTXTDescripcionCarga");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDAceptar = addTo<ui::Button>(SFRMBotones, "SCMDAceptar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

    // ---- public members, set by the opener before the showing
    std::int16_t Listado = 0;
    std::int16_t Uen = 0;
    std::int32_t cuenta = 0;
    bool PrimeraActivacion = false;
    SalidaListados Salida;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The listing's arguments: UEN, cereal, account and the whole period.
    ArgumentosListado ArgumentosServicios() const;

  private:
    void Form_Activate();
    void InicializarServicios();
    void FPLICodigoCarga_LostFocus();
    void SCMDAceptar_Click();
    void SCMDSalir_Click();

    data::Session& s_;
    std::string modoAnterior_;
    bool buscandoCarga_ = false;
};

}  // namespace accounts
