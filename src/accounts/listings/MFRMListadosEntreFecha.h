#pragma once
// The listings between two dates, by `Listado`: 1 "Saldos de Cta.Cte. por Fecha Emisión"
// (List_SaldosPorEmision into "SaldosPorEmision.rpt"), 3 the same by classifier
// (List_SaldosPorEmisionPorClasif, "SaldosPorEmisionPorClasif.rpt") and 4 "Informe de Liquidaciones
// No Propias " (List_ComposicionLiquidacionNoPropia, "ComprasVentasLiquidacionesNoPropias.rpt", sales
// or purchases only). Previewed; "Salir" hides the form.
#include "accounts/analyses/FiltrosAnalisis.h"
#include "accounts/listings/ImpresionListados.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

class MFRMListadosEntreFecha : public forms::Formulario {
  public:
    explicit MFRMListadosEntreFecha(data::Session& s);

    ui::Frame& SSFRCompraVenta = add<ui::Frame>("SSFRCompraVenta");
    ui::OptionButton& SOPTVenta = addTo<ui::OptionButton>(SSFRCompraVenta, "SOPTVenta");
    ui::OptionButton& SOPTCompra = addTo<ui::OptionButton>(SSFRCompraVenta, "SOPTCompra");
    ui::Label& MLBLFechadesde = add<ui::Label>("MLBLFechadesde");
    ui::DateBox& FPDTFechadesde = add<ui::DateBox>("FPDTFechadesde");
    ui::Label& MLBLFechahasta = add<ui::Label>("MLBLFechahasta");
    ui::DateBox& FPDTFechahasta = add<ui::DateBox>("FPDTFechahasta");
    ui::Label& MLBLResponsableDeCuenta = add<ui::Label>("MLBLResponsableDeCuenta");
    ui::ComboBox& MCBXResponsableDeCuenta = add<ui::ComboBox>("MCBXResponsableDeCuenta");
    ui::Label& MLBLClasificador = add<ui::Label>("MLBLClasificador");
    ui::ComboBox& MCBXClasificador = add<ui::ComboBox>("MCBXClasificador");
    ui::Frame& SFRMUenes = add<ui::Frame>("SFRMUenes");
    ui::OptionButton& MOPTPropias = addTo<ui::OptionButton>(SFRMUenes, "MOPTPropias");
    ui::OptionButton& MOPTVtadirecta = addTo<ui::OptionButton>(SFRMUenes, "MOPTVtadirecta");
    ui::OptionButton& MOPTTodas = addTo<ui::OptionButton>(SFRMUenes, "MOPTTodas");
    ui::Label& MLBLMoneda = add<ui::Label>("MLBLMoneda");
    ui::ComboBox& MCBXMoneda = add<ui::ComboBox>("MCBXMoneda");
    ui::Button& SCMDAceptar = add<ui::Button>("SCMDAceptar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    // ---- public members, set before the showing
    std::int16_t Listado = 1;
    bool PrimeraActivacion = false;
    SalidaListados Salida;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The variant's listing, its template and its arguments from the current selection.
    struct ListadoEntreFechas {
        std::string procedimiento, archivo;
        ArgumentosListado argumentos;
    };
    ListadoEntreFechas ArmarListado() const;

  private:
    void Form_Load();
    void Form_Activate();
    void InicializarListadoEntreFechas();
    void Fecha_LostFocus(ui::DateBox& campo);
    void SCMDAceptar_Click();

    data::Session& s_;
    ListaResponsables responsables_;
};

}  // namespace accounts
