#pragma once
// "Novedades de Puertos de Impresión para un Comprobante": the port and top-margin adjustment of one
// dot-matrix report (REPORTESBAT) on this computer (GLO_NombrePC), added, modified (only the port and
// the margin change) or deleted, each as one statement with bound values in one transaction of
// Graba_conexion; no audit row. The ports offered are this computer's LPT ports.
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <functional>
#include <string>
#include <vector>

namespace catalogs {

class MFRMNovedadesComprobantesPuertos : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesComprobantesPuertos(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The report of the row ("M", "B") and its port as listed.
    std::string LOC_Comprobante;
    std::string LOC_Puerto;

    ui::Label& MLBLNombrePC = addTo<ui::Label>(SFRMCampos, "MLBLNombrePC");
    ui::TextBox& FTXTNombrePC = addTo<ui::TextBox>(SFRMCampos, "FTXTNombrePC");
    ui::Label& MLBLComprobante = addTo<ui::Label>(SFRMCampos, "MLBLComprobante");
    // The reports by name; their identifiers, in the same order, in LOC_Reportes.
    ui::ComboBox& MDBCComprobante = addTo<ui::ComboBox>(SFRMCampos, "MDBCComprobante");
    ui::Label& MLBLPuerto = addTo<ui::Label>(SFRMCampos, "MLBLPuerto");
    ui::ComboBox& MDBCPuerto = addTo<ui::ComboBox>(SFRMCampos, "MDBCPuerto");
    ui::Label& MLBLMargensuperior = addTo<ui::Label>(SFRMCampos, "MLBLMargensuperior");
    ui::IntegerBox& FPLIMargensuperior = addTo<ui::IntegerBox>(SFRMCampos, "FPLIMargensuperior");
    ui::Label& MLBLRangoMargen = addTo<ui::Label>(SFRMCampos, "MLBLRangoMargen");

    std::vector<std::string> LOC_Reportes;

    // Where the port list comes from (os::ListarPuertosLPT; tests put their own).
    static std::function<std::vector<std::string>()>& FuentePuertos();

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    void PrepararModificacion() override;
    bool ValidarFormulario() override;
    bool GrabarAlta() override;
    bool GrabarModificacion() override;
    bool GrabarBaja() override;
    void DespuesDeGrabar() override { s_.GLO_Respuesta = db::Value(true); }
    ui::Control* PrimerCampo() override {
        return ModoFormulario == "A" ? static_cast<ui::Control*>(&MDBCComprobante) : &MDBCPuerto;
    }

  private:
    void CargarCombos();
    std::string Reporte() const;
    std::int16_t Margen() const;
    // Runs one statement of the save; a failure shows the mode's message and fails the save.
    bool Ejecutar(const std::string& sql, const db::Params& valores, const char* mensaje);

    db::RecordSet registro_;
};

}  // namespace catalogs
