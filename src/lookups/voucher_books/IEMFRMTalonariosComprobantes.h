#pragma once
// "Talonarios de Comprobantes": adds (Action 1), modifies (2), deletes (3) or shows (4) one book of
// the voucher-book register, opened only by the register (IEMFRMGrillaTalonariosComprobantes) with
// the mode, the variant (LOC_Propios the company's CAI books, LOC_CAC grain books, neither the books
// of suppliers' vouchers) and the book's key.
//
// Each field is checked as the user leaves it, and the whole form on Aceptar; a range that shares a
// number with another book of the same CUIT, type, letter and point of sale is refused when adding
// and when a book's last number is changed. Modifying and deleting hold the logical lock of the
// book (BASE_DE_DATOS / COMPROBANTES / key) until Salir; a lock refused closes the window. A save is
// one transaction (posting/GrabarTalonario.h); when it fails the error box is shown, nothing is
// written, the window stays as the user left it and the key properties are emptied.
#include "business/Cuit.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "lookups/voucher_books/LectorTalonarios.h"
#include "lookups/voucher_books/posting/GrabarTalonario.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lookups {

class IEMFRMTalonariosComprobantes : public forms::Formulario {
  public:
    explicit IEMFRMTalonariosComprobantes(data::Session& s);

    // ---- what the register sets before showing it
    std::uint8_t Action = 0;  // 1 add, 2 modify, 3 delete, 4 view
    bool primeractivacion = false;
    bool LOC_Propios = false;
    bool LOC_CAC = false;
    bool ParVarios = false;
    ui::Form* TABLA = nullptr;  // refreshed on leaving; the register passes none
    // The book's key; after an add, the key of the book saved last (empty after a failed save).
    std::string GS_Cla_CUIT, GS_Cla_TIPO, GS_Cla_LETRA;
    std::int16_t GI_Cla_PUNTOVENTA = 0;
    std::int32_t GL_Cla_PRIMERNUMERO = 0;

    // ---- the window
    ui::Label& MLBLUen = add<ui::Label>("MLBLUen");
    ui::IntegerBox& FintUenCompro = add<ui::IntegerBox>("FintUenCompro");
    ui::TextBox& FtxtUenNombre = add<ui::TextBox>("FtxtUenNombre");
    ui::Label& MLBLCuit = add<ui::Label>("MLBLCuit");
    ui::MaskBox& FmskCuit = add<ui::MaskBox>("FmskCuit", business::kMascaraCuit);
    ui::TextBox& FtxtCuitDe = add<ui::TextBox>("FtxtCuitDe");
    ui::TextBox& FtxtEmisor = add<ui::TextBox>("FtxtEmisor");
    ui::Label& MLBLTipo = add<ui::Label>("MLBLTipo");
    ui::ComboBox& McboTipoComprobante = add<ui::ComboBox>("McboTipoComprobante");
    ui::Label& MLBLLetra = add<ui::Label>("MLBLLetra");
    ui::TextBox& FtxtLetra = add<ui::TextBox>("FtxtLetra");
    ui::Label& MLBLSucursal = add<ui::Label>("MLBLSucursal");
    ui::IntegerBox& FintSucursal = add<ui::IntegerBox>("FintSucursal");
    ui::Label& MLBLPrimerComprobante = add<ui::Label>("MLBLPrimerComprobante");
    ui::IntegerBox& FintPrimerComprobante = add<ui::IntegerBox>("FintPrimerComprobante");
    ui::Label& MLBLUltimoComprobante = add<ui::Label>("MLBLUltimoComprobante");
    ui::IntegerBox& FintUltimoComprobante = add<ui::IntegerBox>("FintUltimoComprobante");
    ui::Label& MLBLCAI = add<ui::Label>("MLBLCAI");
    ui::TextBox& FtxtCAI = add<ui::TextBox>("FtxtCAI");
    ui::Label& MLBLFechaVencimiento = add<ui::Label>("MLBLFechaVencimiento");
    ui::MaskBox& FmskFechaVencimiento = add<ui::MaskBox>("FmskFechaVencimiento", "##/##/####");
    ui::Label& MLBLControladorFiscal = add<ui::Label>("MLBLControladorFiscal");
    ui::ComboBox& McboControladorFiscal = add<ui::ComboBox>("McboControladorFiscal");
    ui::Frame& SFRMCartaPorte = add<ui::Frame>("SFRMCartaPorte");
    ui::Frame& SFRMMedioTransporte = addTo<ui::Frame>(SFRMCartaPorte, "SFRMMedioTransporte");
    ui::OptionButton& SOPTMedioTransporteFerrocarril =
        addTo<ui::OptionButton>(SFRMMedioTransporte, "SOPTMedioTransporteFerrocarril");
    ui::OptionButton& SOPTMedioTransporteAutomotor =
        addTo<ui::OptionButton>(SFRMMedioTransporte, "SOPTMedioTransporteAutomotor");
    ui::CheckBox& SCHKProduccionPropia = addTo<ui::CheckBox>(SFRMCartaPorte, "SCHKProduccionPropia");
    ui::Label& MLBLUENAsignada = add<ui::Label>("MLBLUENAsignada");
    ui::IntegerBox& FPLIUENAsignada = add<ui::IntegerBox>("FPLIUENAsignada");
    ui::TextBox& FTXTDescripcionUENAsignada = add<ui::TextBox>("FTXTDescripcionUENAsignada");
    ui::Label& MLBLNumeroPlantaONCCA = add<ui::Label>("MLBLNumeroPlantaONCCA");
    ui::IntegerBox& FPLINumeroPlantaONCCA = add<ui::IntegerBox>("FPLINumeroPlantaONCCA");
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& ScmdRehacer = add<ui::Button>("ScmdRehacer");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    // The fields the checks know, in the order of the whole-form check.
    enum class Campo { Cuit, Tipo, Letra, PuntoVenta, Primero, Ultimo, Cai, Vencimiento, ControladorFiscal };
    // The check of one field (as on leaving it, or with the labels of the whole-form check); False
    // after its message, with the focus on the field. A check that fails unexpectedly refuses.
    bool ValidarCampo(Campo campo, bool enFormulario = false);
    // The type code of the selected type, "**" when none is selected.
    std::string CodigoTipo() const;

  private:
    ModoTalonarios modo() const { return {LOC_Propios, LOC_CAC}; }
    bool validarCampo(Campo campo, bool enFormulario);
    void Form_Activate();
    void Form_KeyDown(int& keyCode, int shift);
    void Form_Unload();
    void CargarTalonario();
    void LlenarCampos(const db::RecordSet& rs);
    bool Bloquear();
    void Desbloquear();
    void CampoLostFocus(Campo campo, ui::Control& control);
    void FmskCuit_Valido();
    void McboTipoComprobante_GotFocus();
    void AplicarTipo(const std::string& codigo, bool proponerLetra);
    void SCHKProduccionPropia_Click();
    void FPLIUENAsignada_LostFocus();
    void FPLINumeroPlantaONCCA_LostFocus();
    void MostrarUenAsignada(bool visible);
    void MostrarPlanta(bool visible);
    bool ValidarForm();
    // The save of the mode: True when it was written; `cancelado` when the user called a deletion off.
    bool GrabarForm(bool& cancelado);
    DatosTalonario DatosDelFormulario() const;
    void SCMDGrabar_Click();
    void HabilitarBotones(bool habilitados);
    void HabilitarEncabezado();
    void Reinicializar();
    void ScmdRehacer_Click();
    void SCMDSalir_Click();
    void Salir();
    void CerrarCursores();
    void MostrarUen(std::int16_t uen);
    void VaciarClave();

    data::Session& s_;
    std::optional<db::RecordSet> libro_;  // the book's row (modes 2 to 4)
    ClaveTalonario claveAbierta_;         // the key of the book as opened (modes 2 to 4)
    std::string claveBloqueo_;            // the lock held; empty when none
    bool cargando_ = false;               // a stored book is being shown: its values stay as read
};

}  // namespace lookups
