#pragma once
// "Proyección de Deudas": the forward-looking twin of the debt ageing. For every account the filters
// pass, its balance by when it falls due from the reference date on (overdue, four periods, later,
// the total deferred and the whole balance) and, when asked, the value of the sales or purchase order
// lines still to invoice: the pending generator MFRMGeneraPendientes (opened by name) writes them into
// CCIPENDIENTES under this workstation and "PROYDE", only when the kind asked changes; the form deletes
// them when the kind changes and when it unloads. While the generator is not available the form says
// so and the pending column stays 0.
#include "accounts/analyses/FormularioSaldos.h"
#include "accounts/projection/LectorProyeccion.h"

namespace accounts {

class MFRMProyeccionDeuda : public FormularioSaldos {
  public:
    explicit MFRMProyeccionDeuda(data::Session& s);

    ui::Label& MLBLFechas = add<ui::Label>("MLBLFechas");
    ui::DateBox& FPDTFecha01 = add<ui::DateBox>("FPDTFecha01");
    ui::DateBox& FPDTFecha02 = add<ui::DateBox>("FPDTFecha02");
    ui::DateBox& FPDTFecha03 = add<ui::DateBox>("FPDTFecha03");
    ui::DateBox& FPDTFecha04 = add<ui::DateBox>("FPDTFecha04");
    ui::Button& SCMDActualizarafechaproceso = add<ui::Button>("SCMDActualizarafechaproceso");
    ui::Frame& SFRMPendientes = add<ui::Frame>("SFRMPendientes");
    ui::OptionButton& MOPTPendientesNo = addTo<ui::OptionButton>(SFRMPendientes, "MOPTPendientesNo");
    ui::OptionButton& MOPTPendientesSoloVentas =
        addTo<ui::OptionButton>(SFRMPendientes, "MOPTPendientesSoloVentas");
    ui::OptionButton& MOPTPendientesSoloCompras =
        addTo<ui::OptionButton>(SFRMPendientes, "MOPTPendientesSoloCompras");
    ui::Label& MLBLAdvertencia = add<ui::Label>("MLBLAdvertencia");

    const db::DateTime& FechaReferencia() const { return referencia_; }
    std::optional<FechasProyeccion> Fechas() const;
    // The footer warning of the print ("" when none).
    const std::string& Advertencia() const { return advertencia_; }

  private:
    void Form_Activate();
    void Form_Unload();
    void CalcularFechas(ui::DateBox* desde);
    void FPDTFecha01_Validate(bool& cancel);
    void FijarFechaReferencia(const std::optional<db::DateTime>& fecha);
    void MostrarFechas(bool visibles);
    void FSPRCuentas_GotFocus();
    void GenerarPendientes();
    void ArmarConsultaProyeccion(db::RecordSet& filas);
    void LlenarGrilla(db::RecordSet& filas);
    void FSPRCuentas_DblClick(int columna, int fila);
    void SCMDImprimir_Click();
    void BorrarPendientes();

    db::DateTime referencia_;
    std::string pendientesGenerados_;  // "" none yet, "V" sales, "C" purchases
    std::string advertencia_;
    int filasDatos_ = 0;
};

}  // namespace accounts
