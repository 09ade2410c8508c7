#pragma once
// The drivers of the carriers ("Tabla de Conductores"), opened as a lookup by the driver validator
// with the UEN and carrier preset in LOC_CDRCodigoUEN / LOC_CDRCodigoMAE; the chosen driver goes back
// in the LOC_CDR properties (and a driver added or changed there too, so a caller that reads them
// after Salir gets the edit form's key: code 0 after an add).
//
// Filters: UEN (always applied, also 0), carrier (0 all), name from the typed text on (then the list
// is ordered by name), official postal code and disabled state. Marks: "Vencido" when option 17 of
// the process UEN is not "0" and a paper expired before the session's date (null dates never mark);
// "Incidentes" unless option 18 is "1". Marked rows are painted red as option 59 says ("0" every
// marked row, "1" only drivers under follow-up). Agregar, Modificar, Borrar and Consultar open
// MFRMNovedadesConductores; DEShabilitar / REhabilitar (central installation only) flip the driver's
// disabled flag through Modi_ConductoresDeshabil. While simulating another UEN a driver of a UEN
// without its accounts numerator is neither edited nor disabled.
#include "documents/catalog/GrillaCatalogo.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>

namespace catalogs {

class MFRMGrillaConductores : public GrillaCatalogo {
  public:
    explicit MFRMGrillaConductores(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::int16_t LOC_CDRCodigoUEN = 0;
    std::int32_t LOC_CDRCodigoMAE = 0;
    std::int32_t LOC_CDRCodigo = 0;
    std::string LOC_CDRNombre;
    std::string LOC_CDRRazonSocialTransportista;
    // CPT_CODIGO of the postal filter (0 none).
    std::int32_t LOC_CodigoPostal = 0;

    ui::Grid& FSPRGrillaConductores = grilla;
    ui::Button& MLBLUENCodigo = addTo<ui::Button>(SFRMFondo, "MLBLUENCodigo");
    ui::IntegerBox& FPLIUENCodigo = addTo<ui::IntegerBox>(SFRMFondo, "FPLIUENCodigo");
    ui::TextBox& FTXTUENDescripcion = addTo<ui::TextBox>(SFRMFondo, "FTXTUENDescripcion");
    ui::Button& MLBLMAECodigo = addTo<ui::Button>(SFRMFondo, "MLBLMAECodigo");
    ui::IntegerBox& FPLIMAECodigo = addTo<ui::IntegerBox>(SFRMFondo, "FPLIMAECodigo");
    ui::TextBox& FTXTMAERazonSocial = addTo<ui::TextBox>(SFRMFondo, "FTXTMAERazonSocial");
    ui::Button& SCMDAyudaMAE = addTo<ui::Button>(SFRMFondo, "SCMDAyudaMAE");
    ui::Button& MLBLCPOficial = addTo<ui::Button>(SFRMFondo, "MLBLCPOficial");
    ui::TextBox& FTXTCPOficial = addTo<ui::TextBox>(SFRMFondo, "FTXTCPOficial");
    ui::TextBox& FTXTCPDescripcion = addTo<ui::TextBox>(SFRMFondo, "FTXTCPDescripcion");
    ui::Button& SCMDAyudaCP = addTo<ui::Button>(SFRMFondo, "SCMDAyudaCP");
    ui::Label& MLBLHabilitado = addTo<ui::Label>(SFRMFondo, "MLBLHabilitado");
    ui::ComboBox& MCBXHabilitado = addTo<ui::ComboBox>(SFRMFondo, "MCBXHabilitado");
    ui::Label& MLBLInhabilitar = addTo<ui::Label>(SFRMFondo, "MLBLInhabilitar");
    ui::Label& MLBLAviso1 = addTo<ui::Label>(SFRMFondo, "MLBLAviso1");
    ui::Label& MLBLAviso2 = addTo<ui::Label>(SFRMFondo, "MLBLAviso2");
    ui::Button& SCMDConsultar = addTo<ui::Button>(SFRMFondo, "SCMDConsultar");
    ui::Button& SCMDInhabilitar = addTo<ui::Button>(SFRMFondo, "SCMDInhabilitar");

    // The current row shows as disabled (banner and button caption).
    void MostrarHabilitacionConductor(int fila);

  protected:
    lookups::ConsultaAyuda Consulta() override;
    std::string Orden() override;
    void Presets() override;
    void LeerFilaElegida() override;
    void AntesDeEditar(std::string_view modo) override;
    bool EdicionPermitida(std::string_view modo) override;
    std::vector<forms::PropiedadApertura> PropiedadesEdicion() override;
    void DespuesDeEditar(const forms::Apertura& apertura) override;
    void ListaCargada(bool vacia) override;

  private:
    std::int16_t UenFiltro() const;
    bool RefusaSimulacion(std::int16_t uen);
    void PintarFilas();
    void CambiarHabilitacionConductor();
    void FPLIUENCodigo_LostFocus();
    void FPLIMAECodigo_LostFocus();
    void SCMDAyudaMAE_Click();
    void FTXTCPOficial_LostFocus();
    void SCMDAyudaCP_Click();
    void SCMDInhabilitar_Click();

    std::string uenAlEntrar_, postalAlEntrar_;
};

}  // namespace catalogs
