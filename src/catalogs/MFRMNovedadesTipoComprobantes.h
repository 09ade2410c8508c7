#pragma once
// "Modificación de Tipo Comprobante": the correction of one voucher book (IETCOMPROBSUC) of
// GLO_TipoComprobante and GLO_SucursalComprobante: its numbers, its kind, its AFIP voucher type, its
// account-and-order code and its pre-printed forms. Type, point of sale and description are shown
// only (the type and point of sale are the row's key; the save does not take the description).
//
// Some data is open to extended rights only: the user SUPERVISOR, or a supervisor when behaviour
// option 14 of the UEN is "1" (the last generation date, the account-and-order code, a next number
// below the stored one); the book kind, and the pre-printed data of the books "LF", "CD", "NK", "OL"
// and "PG", to the user SUPERVISOR only.
//
// Vouchers may be issued while the form is open: the save reads the book again inside its
// transaction, writes back only the numbers the user changed, and checks a changed next number
// against the stored one. GLO_Respuesta is True after a save, False after Cancelar; a failed save
// keeps the form open with what was typed.
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

namespace catalogs {

class MFRMNovedadesTipoComprobantes : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesTipoComprobantes(data::Session& s);

    ui::Label& MLBLTipoComprobante = addTo<ui::Label>(SFRMCampos, "MLBLTipoComprobante");
    ui::TextBox& FTXTTipoComprobante = addTo<ui::TextBox>(SFRMCampos, "FTXTTipoComprobante");
    ui::Label& MLBLSucursalComprobante = addTo<ui::Label>(SFRMCampos, "MLBLSucursalComprobante");
    ui::IntegerBox& FPLISucursalComprobante = addTo<ui::IntegerBox>(SFRMCampos, "FPLISucursalComprobante");
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMCampos, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMCampos, "FTXTDescripcion");
    ui::Label& MLBLNumeroImpreso = addTo<ui::Label>(SFRMCampos, "MLBLNumeroImpreso");
    ui::IntegerBox& FPLINumeroImpreso = addTo<ui::IntegerBox>(SFRMCampos, "FPLINumeroImpreso");
    ui::Label& MLBLNumeroInicio = addTo<ui::Label>(SFRMCampos, "MLBLNumeroInicio");
    ui::IntegerBox& FPLINumeroInicio = addTo<ui::IntegerBox>(SFRMCampos, "FPLINumeroInicio");
    ui::Label& MLBLUltimageneracion = addTo<ui::Label>(SFRMCampos, "MLBLUltimageneracion");
    ui::DateBox& FPDTUltimageneracion = addTo<ui::DateBox>(SFRMCampos, "FPDTUltimageneracion");
    ui::Label& MLBLTipoAutorizacionAFIP = addTo<ui::Label>(SFRMCampos, "MLBLTipoAutorizacionAFIP");
    ui::ComboBox& MCBXTipoAutorizacionAFIP = addTo<ui::ComboBox>(SFRMCampos, "MCBXTipoAutorizacionAFIP");
    ui::Label& MLBLCodigoAFIP = addTo<ui::Label>(SFRMCampos, "MLBLCodigoAFIP");
    ui::ComboBox& MCBXCodigoAFIP = addTo<ui::ComboBox>(SFRMCampos, "MCBXCodigoAFIP");
    ui::Label& MLBLCuentaFisica = addTo<ui::Label>(SFRMCampos, "MLBLCuentaFisica");
    ui::TextBox& FTXTCuentaFisica = addTo<ui::TextBox>(SFRMCampos, "FTXTCuentaFisica");
    ui::Frame& SFRMPrenumerado = addTo<ui::Frame>(SFRMCampos, "SFRMPrenumerado");
    ui::OptionButton& MOPTSi = addTo<ui::OptionButton>(SFRMPrenumerado, "MOPTSi");
    ui::OptionButton& MOPTNo = addTo<ui::OptionButton>(SFRMPrenumerado, "MOPTNo");
    ui::Frame& SFRMPreimpreso = addTo<ui::Frame>(SFRMCampos, "SFRMPreimpreso");
    ui::Label& MLBLNumerofinal = addTo<ui::Label>(SFRMPreimpreso, "MLBLNumerofinal");
    ui::IntegerBox& FPLINumerofinal = addTo<ui::IntegerBox>(SFRMPreimpreso, "FPLINumerofinal");
    ui::Label& MLBLVencimiento = addTo<ui::Label>(SFRMPreimpreso, "MLBLVencimiento");
    ui::DateBox& FPDTVencimiento = addTo<ui::DateBox>(SFRMPreimpreso, "FPDTVencimiento");
    ui::Label& MLBLCantidademision = addTo<ui::Label>(SFRMPreimpreso, "MLBLCantidademision");
    ui::IntegerBox& FPLICantidademision = addTo<ui::IntegerBox>(SFRMPreimpreso, "FPLICantidademision");
    ui::Label& MLBLUltimaemision = addTo<ui::Label>(SFRMPreimpreso, "MLBLUltimaemision");
    ui::DateBox& FPDTUltimaemision = addTo<ui::DateBox>(SFRMPreimpreso, "FPDTUltimaemision");
    ui::Label& MLBLAvisaquedan = addTo<ui::Label>(SFRMPreimpreso, "MLBLAvisaquedan");
    ui::IntegerBox& FPLIAvisaquedan = addTo<ui::IntegerBox>(SFRMPreimpreso, "FPLIAvisaquedan");
    ui::Label& MLBLAvisaquedan2 = addTo<ui::Label>(SFRMPreimpreso, "MLBLAvisaquedan2");
    ui::Label& MLBLAvisacada = addTo<ui::Label>(SFRMPreimpreso, "MLBLAvisacada");
    ui::IntegerBox& FPLIAvisacada = addTo<ui::IntegerBox>(SFRMPreimpreso, "FPLIAvisacada");
    ui::Label& MLBLAvisacada2 = addTo<ui::Label>(SFRMPreimpreso, "MLBLAvisacada2");
    ui::Label& MLBLAvisavencim = addTo<ui::Label>(SFRMPreimpreso, "MLBLAvisavencim");
    ui::DateBox& FPDTAvisavencim = addTo<ui::DateBox>(SFRMPreimpreso, "FPDTAvisavencim");

    // The stored next number the checks compare with (the loaded one; the save's, once it read the
    // book again).
    std::int32_t LOC_NumeroInicio = 0;

  protected:
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    void PrepararModificacion() override;
    bool ValidarFormulario() override;
    bool GrabarModificacion() override;
    std::string InformacionAuditoria() override;
    std::string TablaAuditoria() override { return "TIPO COMPROBANTE"; }
    void DespuesDeGrabar() override;
    bool ConfirmarSalida() override;
    void AntesDeSalir() override;
    ui::Control* PrimerCampo() override { return &FPLINumeroImpreso; }

  private:
    bool DerechosExtendidos();
    bool EsSupervisor() const;
    void HabilitarPreimpreso();
    bool ControlarNumeroInicio(bool grabando);
    bool Rechazar(const char* mensaje);

    db::RecordSet registro_;
    std::string impresoCargado_;
    std::string inicioCargado_;
};

}  // namespace catalogs
