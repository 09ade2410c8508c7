#pragma once
// The quality evaluation of a supplier account: its incidents, its evaluated quality purchase orders
// and, from both, an aptitude percentage classified by the aptitude ranges. The account browse shows
// it; the received voucher runs it silently (`SoloCalculo`) and reads `Eval_Aptitud` and
// `Eval_Critico`. It only reads.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vouchers {

// The count, first and last date, mean and population deviation (both to four decimals, half to
// even) of dated percentages in date order; the dates empty with none.
struct EstadisticaEvaluacion {
    std::int32_t cantidad = 0;
    std::optional<db::DateTime> primera, ultima;
    double promedio = 0, desviacion = 0;
};
EstadisticaEvaluacion CalcularEstadistica(const std::vector<std::pair<db::DateTime, double>>& valores);

// Each event weighs half, the one before it a quarter, and so on, from 100: p = (p + x) / 2.
double PorcentajeAptitud(const std::vector<double>& porcentajes);

class MFRMEvaluacionProveedor : public forms::Formulario {
  public:
    explicit MFRMEvaluacionProveedor(data::Session& s);

    bool PrimeraActivacion = false;
    std::int16_t CuentaUen = 0;
    std::int32_t CuentaCod = 0;
    bool SoloCalculo = false;
    std::optional<db::DateTime> FechaOOCCHasta;

    bool Eval_Critico = false;
    double Eval_PorcentajeApt = 0;
    std::string Eval_Aptitud;
    std::int32_t Eval_CantidadIncidentes = 0, Eval_CantidadOOCC = 0;
    db::DateTime Eval_FechaPrimerIncidente, Eval_FechaUltimoIncidente, Eval_FechaPrimerOOCC,
        Eval_FechaUltimaOOCC;
    double Eval_PromedioIncidente = 0, Eval_DesviacionStrdIncidente = 0, Eval_PromedioICP = 0,
           Eval_DesviacionStrdICP = 0;

    ui::Label& MlblCuenta = add<ui::Label>("MlblCuenta");
    ui::IntegerBox& FPLIUen = add<ui::IntegerBox>("FPLIUen");
    ui::IntegerBox& FPLICodigoCuenta = add<ui::IntegerBox>("FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = add<ui::TextBox>("FTXTNombre");
    ui::CheckBox& MCHKEsCuentaCritica = add<ui::CheckBox>("MCHKEsCuentaCritica");
    ui::Label& MlblPorcentaje = add<ui::Label>("MlblPorcentaje");
    ui::TextBox& FPDSPorcentajeAptitud = add<ui::TextBox>("FPDSPorcentajeAptitud");
    ui::Label& MlblAptitud = add<ui::Label>("MlblAptitud");
    ui::TextBox& FTXTAptitud = add<ui::TextBox>("FTXTAptitud");
    ui::Frame& SFRMEvaluacion = add<ui::Frame>("SFRMEvaluacion");
    ui::Frame& MFRAIncidentes = addTo<ui::Frame>(SFRMEvaluacion, "MFRAIncidentes");
    ui::Frame& MFRAOrdenCompra = addTo<ui::Frame>(SFRMEvaluacion, "MFRAOrdenCompra");
    ui::Label& MlblIncidentes = addTo<ui::Label>(MFRAIncidentes, "MlblIncidentes");
    ui::Label& MlblOrdenes = addTo<ui::Label>(MFRAOrdenCompra, "MlblOrdenes");
    // Per frame: count, first, last, mean and deviation, each after its caption.
    std::vector<ui::Label*> etiquetas;
    ui::TextBox& FPLICantidadIncidentes = addTo<ui::TextBox>(MFRAIncidentes, "FPLICantidadIncidentes");
    ui::TextBox& FPDTFechaPrimerIncidente = addTo<ui::TextBox>(MFRAIncidentes, "FPDTFechaPrimerIncidente");
    ui::TextBox& FPDTFechaUltimoIncidente = addTo<ui::TextBox>(MFRAIncidentes, "FPDTFechaUltimoIncidente");
    ui::TextBox& FPDSPromedioIncidente = addTo<ui::TextBox>(MFRAIncidentes, "FPDSPromedioIncidente");
    ui::TextBox& FPDSDesviacionStrdIncidente =
        addTo<ui::TextBox>(MFRAIncidentes, "FPDSDesviacionStrdIncidente");
    ui::Button& SCMDDetalleIncidentes = addTo<ui::Button>(MFRAIncidentes, "SCMDDetalleIncidentes");
    ui::TextBox& FPLICantidadOOCC = addTo<ui::TextBox>(MFRAOrdenCompra, "FPLICantidadOOCC");
    ui::TextBox& FPDTFechaPrimerOOCC = addTo<ui::TextBox>(MFRAOrdenCompra, "FPDTFechaPrimerOOCC");
    ui::TextBox& FPDTFechaUltimaOOCC = addTo<ui::TextBox>(MFRAOrdenCompra, "FPDTFechaUltimaOOCC");
    ui::TextBox& FPDSPromedioICP = addTo<ui::TextBox>(MFRAOrdenCompra, "FPDSPromedioICP");
    ui::TextBox& FPDSDesviacionStrdICP = addTo<ui::TextBox>(MFRAOrdenCompra, "FPDSDesviacionStrdICP");
    ui::Button& SCMDDetalleOOCC = addTo<ui::Button>(MFRAOrdenCompra, "SCMDDetalleOOCC");
    ui::Button& SCMDMostrar = add<ui::Button>("SCMDMostrar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool LeerCuenta();
    bool CalcularEvaluacion();
    void SCMDMostrar_Click();
    void SCMDDetalleIncidentes_Click();
    void CerrarFormulario();

  private:
    void Form_Activate();
    void Mostrar(const EstadisticaEvaluacion& e, ui::TextBox& cantidad, ui::TextBox& primera,
                 ui::TextBox& ultima, ui::TextBox& promedio, ui::TextBox& desviacion);

    data::Session& s_;
    db::RecordSet cuenta_;
    bool cuentaLeida_ = false;
};

}  // namespace vouchers
