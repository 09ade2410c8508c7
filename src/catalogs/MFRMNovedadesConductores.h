#pragma once
// The add ("A"), change ("M"), deletion ("B") or view ("C") of one driver of a carrier (CONDUCTORES),
// opened by the driver list with the driver's key in LOC_CDRCodigoUEN / LOC_CDRCodigoMAE /
// LOC_CDRCodigo; after a save CmdGrabar is True and the three hold the form's UEN and carrier (and
// code, except on an add), for the list to read back.
//
// The carrier is an account of the account master (a blocked one is refused); the UEN of another
// installation is taken only after the question, and refused while simulating another UEN that has
// no accounts numerator. The CUIT or CUIL must carry a sound check digit. Each of the eleven expiry
// dates is painted red when expired (a null one shows "01/01/1900", expired). Saving without a
// trailer plate asks first. Alta_Conductores numbers the driver within its carrier inside the save.
// A failed save keeps the form open with what was typed.
#include "business/Cuit.h"
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace catalogs {

class MFRMNovedadesConductores : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesConductores(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    std::int16_t LOC_CDRCodigoUEN = 0;
    std::int32_t LOC_CDRCodigoMAE = 0;
    std::int32_t LOC_CDRCodigo = 0;
    bool CmdGrabar = false;
    // CPT_CODIGO of the postal code shown (0 none).
    std::int32_t LOC_CodigoPostal = 0;

    // Two columns of frames: the key and the personal data; the truck and the route card.
    ui::Frame& SFRMColumna1 = addTo<ui::Frame>(SFRMCampos, "SFRMColumna1");
    ui::Frame& SFRMColumna2 = addTo<ui::Frame>(SFRMCampos, "SFRMColumna2");
    ui::Frame& SFRMClave = addTo<ui::Frame>(SFRMColumna1, "SFRMClave");
    ui::Label& MLBLCodigouen = addTo<ui::Label>(SFRMClave, "MLBLCodigouen");
    ui::IntegerBox& FPLICodigouen = addTo<ui::IntegerBox>(SFRMClave, "FPLICodigouen");
    ui::TextBox& FtxtUenNombre = addTo<ui::TextBox>(SFRMClave, "FtxtUenNombre");
    ui::Label& MLBLCodigoMAE = addTo<ui::Label>(SFRMClave, "MLBLCodigoMAE");
    ui::IntegerBox& FPLICodigoMAE = addTo<ui::IntegerBox>(SFRMClave, "FPLICodigoMAE");
    ui::TextBox& FTXTMAERazonSocial = addTo<ui::TextBox>(SFRMClave, "FTXTMAERazonSocial");
    ui::Label& MLBLCodigo = addTo<ui::Label>(SFRMClave, "MLBLCodigo");
    ui::IntegerBox& FPLICodigo = addTo<ui::IntegerBox>(SFRMClave, "FPLICodigo");
    ui::Label& MLBLNombre = addTo<ui::Label>(SFRMClave, "MLBLNombre");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMClave, "FTXTNombre");

    ui::Frame& SFRMDatosPersonales = addTo<ui::Frame>(SFRMColumna1, "SFRMDatosPersonales");
    ui::Label& MLBLDomicilio = addTo<ui::Label>(SFRMDatosPersonales, "MLBLDomicilio");
    ui::TextBox& FtxtDomicilio = addTo<ui::TextBox>(SFRMDatosPersonales, "FtxtDomicilio");
    ui::Label& MLBLCPOficial = addTo<ui::Label>(SFRMDatosPersonales, "MLBLCPOficial");
    ui::TextBox& FTXTCPOficial = addTo<ui::TextBox>(SFRMDatosPersonales, "FTXTCPOficial");
    ui::TextBox& FTXTCiudad = addTo<ui::TextBox>(SFRMDatosPersonales, "FTXTCiudad");
    ui::Label& MLBLTelefono = addTo<ui::Label>(SFRMDatosPersonales, "MLBLTelefono");
    ui::TextBox& FTXTTelefono = addTo<ui::TextBox>(SFRMDatosPersonales, "FTXTTelefono");
    ui::Label& MLBLCelular = addTo<ui::Label>(SFRMDatosPersonales, "MLBLCelular");
    ui::TextBox& FTXTCelular = addTo<ui::TextBox>(SFRMDatosPersonales, "FTXTCelular");
    ui::Label& MLBLDnicuit = addTo<ui::Label>(SFRMDatosPersonales, "MLBLDnicuit");
    ui::MaskBox& FMSKDnicuit = addTo<ui::MaskBox>(SFRMDatosPersonales, "FMSKDnicuit", business::kMascaraCuit);
    ui::Label& MLBLFechaVencimientoRegistro =
        addTo<ui::Label>(SFRMDatosPersonales, "MLBLFechaVencimientoRegistro");
    ui::DateBox& FPDTFechaVencimientoRegistro =
        addTo<ui::DateBox>(SFRMDatosPersonales, "FPDTFechaVencimientoRegistro");
    ui::Label& MLBLFechaVencimientoPsicofisico =
        addTo<ui::Label>(SFRMDatosPersonales, "MLBLFechaVencimientoPsicofisico");
    ui::DateBox& FPDTFechaVencimientoPsicofisico =
        addTo<ui::DateBox>(SFRMDatosPersonales, "FPDTFechaVencimientoPsicofisico");
    ui::Label& MLBLFechaVencimientoCharla =
        addTo<ui::Label>(SFRMDatosPersonales, "MLBLFechaVencimientoCharla");
    ui::DateBox& FPDTFechaVencimientoCharla =
        addTo<ui::DateBox>(SFRMDatosPersonales, "FPDTFechaVencimientoCharla");
    ui::Label& MLBLFechaVencimientoARTSeg =
        addTo<ui::Label>(SFRMDatosPersonales, "MLBLFechaVencimientoARTSeg");
    ui::DateBox& FPDTFechaVencimientoARTSeg =
        addTo<ui::DateBox>(SFRMDatosPersonales, "FPDTFechaVencimientoARTSeg");
    ui::CheckBox& MCHKIncidenteLeve = addTo<ui::CheckBox>(SFRMDatosPersonales, "MCHKIncidenteLeve");
    ui::CheckBox& MCHKIncidenteGrave = addTo<ui::CheckBox>(SFRMDatosPersonales, "MCHKIncidenteGrave");
    ui::CheckBox& MDHKEfectuarSeguimiento =
        addTo<ui::CheckBox>(SFRMDatosPersonales, "MDHKEfectuarSeguimiento");

    ui::Frame& SFRMDatosCamion = addTo<ui::Frame>(SFRMColumna2, "SFRMDatosCamion");
    ui::Label& MLBLPatenteChasis = addTo<ui::Label>(SFRMDatosCamion, "MLBLPatenteChasis");
    ui::TextBox& FTXTPatenteChasis = addTo<ui::TextBox>(SFRMDatosCamion, "FTXTPatenteChasis");
    ui::Label& MLBLPatenteAcoplado = addTo<ui::Label>(SFRMDatosCamion, "MLBLPatenteAcoplado");
    ui::TextBox& FTXTPatenteAcoplado = addTo<ui::TextBox>(SFRMDatosCamion, "FTXTPatenteAcoplado");
    ui::Label& MLBLVencimientoVTVChasis = addTo<ui::Label>(SFRMDatosCamion, "MLBLVencimientoVTVChasis");
    ui::DateBox& FPDTVencimientoVTVChasis = addTo<ui::DateBox>(SFRMDatosCamion, "FPDTVencimientoVTVChasis");
    ui::Label& MLBLVencimientoVTVAcoplado = addTo<ui::Label>(SFRMDatosCamion, "MLBLVencimientoVTVAcoplado");
    ui::DateBox& FPDTVencimientoVTVAcoplado =
        addTo<ui::DateBox>(SFRMDatosCamion, "FPDTVencimientoVTVAcoplado");
    ui::Label& MLBLVencimientoSeguroChasis = addTo<ui::Label>(SFRMDatosCamion, "MLBLVencimientoSeguroChasis");
    ui::DateBox& FPDTVencimientoSeguroChasis =
        addTo<ui::DateBox>(SFRMDatosCamion, "FPDTVencimientoSeguroChasis");
    ui::Label& MLBLVencimientoSeguroAcoplado =
        addTo<ui::Label>(SFRMDatosCamion, "MLBLVencimientoSeguroAcoplado");
    ui::DateBox& FPDTVencimientoSeguroAcoplado =
        addTo<ui::DateBox>(SFRMDatosCamion, "FPDTVencimientoSeguroAcoplado");
    ui::Label& MLBLVencimientoSeguroCarga = addTo<ui::Label>(SFRMDatosCamion, "MLBLVencimientoSeguroCarga");
    ui::DateBox& FPDTVencimientoSeguroCarga =
        addTo<ui::DateBox>(SFRMDatosCamion, "FPDTVencimientoSeguroCarga");

    ui::Frame& SFRMDAtosTarjetaRuta = addTo<ui::Frame>(SFRMColumna2, "SFRMDAtosTarjetaRuta");
    ui::Label& MLBLTarjetaRuta = addTo<ui::Label>(SFRMDAtosTarjetaRuta, "MLBLTarjetaRuta");
    ui::MaskBox& FMSKTarjetaRuta =
        addTo<ui::MaskBox>(SFRMDAtosTarjetaRuta, "FMSKTarjetaRuta", "####-####-####-####");
    ui::Label& MLBLFechaEmisionRuta = addTo<ui::Label>(SFRMDAtosTarjetaRuta, "MLBLFechaEmisionRuta");
    ui::DateBox& FPDTFechaEmisionRuta = addTo<ui::DateBox>(SFRMDAtosTarjetaRuta, "FPDTFechaEmisionRuta");
    ui::Label& MLBLFechaVencimientoRuta = addTo<ui::Label>(SFRMDAtosTarjetaRuta, "MLBLFechaVencimientoRuta");
    ui::DateBox& FPDTFechaVencimientoRuta =
        addTo<ui::DateBox>(SFRMDAtosTarjetaRuta, "FPDTFechaVencimientoRuta");
    ui::Label& MLBLFechaVencimientoRutaAcopl =
        addTo<ui::Label>(SFRMDAtosTarjetaRuta, "MLBLFechaVencimientoRutaAcopl");
    ui::DateBox& FPDTFechaVencimientoRutaAcopl =
        addTo<ui::DateBox>(SFRMDAtosTarjetaRuta, "FPDTFechaVencimientoRutaAcopl");

    // The date control of each expiry column, in the order of business::kVencimientosConductor.
    std::array<ui::DateBox*, 11> Vencimientos() const;
    // Whether a date control is painted as expired.
    static bool PintadaVencida(const ui::DateBox& fecha);

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    void PrepararModificacion() override;
    void PrepararBaja() override;
    bool ValidarFormulario() override;
    bool ConfirmarGrabacion() override;
    bool GrabarAlta() override;
    bool GrabarModificacion() override;
    bool GrabarBaja() override;
    std::string InformacionAuditoria() override;
    std::string TablaAuditoria() override { return "CONDUCTORES"; }
    void DespuesDeGrabar() override;
    ui::Control* PrimerCampo() override;

  private:
    void BloquearClave();
    void PintarVencida(ui::DateBox& fecha, bool vencida);
    void PintarFecha(ui::DateBox& fecha);
    std::string MostrarUen(std::int16_t uen);
    void MostrarCodigoPostal(const db::RecordSet& rs);
    std::vector<data::ArgumentoSP> Datos() const;
    bool Advertir(const std::string& mensaje, ui::Control& campo, const char* titulo = "Advertencia");
    void FPLICodigouen_Validate(bool& cancel);
    void FPLICodigoMAE_Validate(bool& cancel);
    void FMSKDnicuit_Validate(bool& cancel);
    void FTXTCPOficial_LostFocus();
    void FPDTFecha_Validate(ui::DateBox& fecha, bool& cancel);

    db::RecordSet registro_;
};

}  // namespace catalogs
