#pragma once
// "Novedades de Potenciales Clientes": adds ("A"), modifies ("M") or deletes ("B") one potential
// customer, as GLO_Modo says (the stored one in GLO_UenElegida / GLO_CodigoElegido). Behaviour option
// 75 chooses the layout at the first activation: the standard one (score, exclusive, spouse) or the
// zone-and-segment one (customer type, segment, zone). In "M" it also opens the potential customer's
// current account (SCMDAbrirCtaCte: the grouping lookup, then the account with the potential
// customer's UEN and code, its grouping and audit row in one transaction). The saves:
// posting/GrabarPotencialCliente.h; a failed save keeps the form open with what was typed.
// The account edit form's "&Alta Pot. Cliente" prepares its controls before showing it: then the UEN
// field is locked (and PrepararAltaPotencial leaves the copied values alone).
#include "accounts/potential_customers/LectorPotencialesClientes.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

class MFRMNovedadesPotencialesClientes : public forms::Formulario {
  public:
    explicit MFRMNovedadesPotencialesClientes(data::Session& s);

    bool PrimeraActivacion = false;
    std::int16_t LOC_CODIGOPOSTAL = 0;
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    ui::TextBox& FTXTFoco = add<ui::TextBox>("FTXTFoco");
    ui::Frame& SFRMContenedor = add<ui::Frame>("SFRMContenedor");
    ui::Frame& SFRMPotencial = addTo<ui::Frame>(SFRMContenedor, "SFRMPotencial");
    ui::Label& MLBLUen = addTo<ui::Label>(SFRMPotencial, "MLBLUen");
    ui::IntegerBox& FPLIUENPotencialCliente = addTo<ui::IntegerBox>(SFRMPotencial, "FPLIUENPotencialCliente");
    ui::IntegerBox& FPLICodigoPotencialCliente =
        addTo<ui::IntegerBox>(SFRMPotencial, "FPLICodigoPotencialCliente");
    ui::Label& MLBLRazonSocial = addTo<ui::Label>(SFRMPotencial, "MLBLRazonSocial");
    ui::TextBox& FTXTRazonSocialPotencialCliente =
        addTo<ui::TextBox>(SFRMPotencial, "FTXTRazonSocialPotencialCliente");
    ui::Label& MLBLCalle = addTo<ui::Label>(SFRMPotencial, "MLBLCalle");
    ui::TextBox& FTXTCalle = addTo<ui::TextBox>(SFRMPotencial, "FTXTCalle");
    ui::Label& MLBLNumero = addTo<ui::Label>(SFRMPotencial, "MLBLNumero");
    ui::IntegerBox& FPLINumero = addTo<ui::IntegerBox>(SFRMPotencial, "FPLINumero");
    ui::Label& MLBLBloque = addTo<ui::Label>(SFRMPotencial, "MLBLBloque");
    ui::TextBox& FTXTBloque = addTo<ui::TextBox>(SFRMPotencial, "FTXTBloque");
    ui::Label& MLBLPiso = addTo<ui::Label>(SFRMPotencial, "MLBLPiso");
    ui::TextBox& FTXTPiso = addTo<ui::TextBox>(SFRMPotencial, "FTXTPiso");
    ui::Label& MLBLDepto = addTo<ui::Label>(SFRMPotencial, "MLBLDepto");
    ui::TextBox& FTXTDepto = addTo<ui::TextBox>(SFRMPotencial, "FTXTDepto");
    ui::Label& MLBLCpostal = addTo<ui::Label>(SFRMPotencial, "MLBLCpostal");
    ui::TextBox& FTXTCpostal = addTo<ui::TextBox>(SFRMPotencial, "FTXTCpostal");
    ui::Label& MLBLCiudad = addTo<ui::Label>(SFRMPotencial, "MLBLCiudad");
    ui::TextBox& FTXTCiudad = addTo<ui::TextBox>(SFRMPotencial, "FTXTCiudad");
    ui::IntegerBox& FPLITelediscado = addTo<ui::IntegerBox>(SFRMPotencial, "FPLITelediscado");
    ui::Label& MLBLTelefono = addTo<ui::Label>(SFRMPotencial, "MLBLTelefono");
    ui::TextBox& FTXTTelefono = addTo<ui::TextBox>(SFRMPotencial, "FTXTTelefono");
    ui::Label& MLBLCelular = addTo<ui::Label>(SFRMPotencial, "MLBLCelular");
    ui::TextBox& FTXTCelular = addTo<ui::TextBox>(SFRMPotencial, "FTXTCelular");
    ui::Label& MLBLCorreo = addTo<ui::Label>(SFRMPotencial, "MLBLCorreo");
    ui::TextBox& FTXTCorreoElectronico = addTo<ui::TextBox>(SFRMPotencial, "FTXTCorreoElectronico");
    ui::Label& MLBLVendedor = addTo<ui::Label>(SFRMContenedor, "MLBLVendedor");
    ui::IntegerBox& FPLIUENVendedor = addTo<ui::IntegerBox>(SFRMContenedor, "FPLIUENVendedor");
    ui::IntegerBox& FPLICodigoVendedor = addTo<ui::IntegerBox>(SFRMContenedor, "FPLICodigoVendedor");
    ui::TextBox& FTXTRazonSocialVendedor = addTo<ui::TextBox>(SFRMContenedor, "FTXTRazonSocialVendedor");
    ui::Label& MLBLAsesor = addTo<ui::Label>(SFRMContenedor, "MLBLAsesor");
    ui::IntegerBox& FPLICodigoAsesor = addTo<ui::IntegerBox>(SFRMContenedor, "FPLICodigoAsesor");
    ui::TextBox& FTXTRazonSocialAsesor = addTo<ui::TextBox>(SFRMContenedor, "FTXTRazonSocialAsesor");
    ui::Label& MLBLRepresentante = addTo<ui::Label>(SFRMContenedor, "MLBLRepresentante");
    ui::TextBox& FTXTRepresentante = addTo<ui::TextBox>(SFRMContenedor, "FTXTRepresentante");
    ui::Label& MLBLPuntaje = addTo<ui::Label>(SFRMContenedor, "MLBLPuntaje");
    ui::IntegerBox& FPLIPuntaje = addTo<ui::IntegerBox>(SFRMContenedor, "FPLIPuntaje");
    ui::CheckBox& SCHKExclusivo = addTo<ui::CheckBox>(SFRMContenedor, "SCHKExclusivo");
    ui::Label& MLBLTipoCliente = addTo<ui::Label>(SFRMContenedor, "MLBLTipoCliente");
    ui::ComboBox& MDBCTipoCliente = addTo<ui::ComboBox>(SFRMContenedor, "MDBCTipoCliente");
    ui::Label& MLBLSegmento = addTo<ui::Label>(SFRMContenedor, "MLBLSegmento");
    ui::IntegerBox& FPLICodigoActividad = addTo<ui::IntegerBox>(SFRMContenedor, "FPLICodigoActividad");
    ui::TextBox& FTXTDescripcionActividad = addTo<ui::TextBox>(SFRMContenedor, "FTXTDescripcionActividad");
    ui::Label& MLBLZona = addTo<ui::Label>(SFRMContenedor, "MLBLZona");
    ui::IntegerBox& FPLICodigoUbicacion = addTo<ui::IntegerBox>(SFRMContenedor, "FPLICodigoUbicacion");
    ui::TextBox& FTXTDescripcionUbicacion = addTo<ui::TextBox>(SFRMContenedor, "FTXTDescripcionUbicacion");
    ui::Label& MLBLFechaNacimiento = addTo<ui::Label>(SFRMContenedor, "MLBLFechaNacimiento");
    ui::DateBox& FPDTFechaNacimiento = addTo<ui::DateBox>(SFRMContenedor, "FPDTFechaNacimiento");
    ui::Label& MLBLConyuge = addTo<ui::Label>(SFRMContenedor, "MLBLConyuge");
    ui::TextBox& FTXTNombreConyuge = addTo<ui::TextBox>(SFRMContenedor, "FTXTNombreConyuge");
    ui::Label& MLBLFechaNacimientoConyuge = addTo<ui::Label>(SFRMContenedor, "MLBLFechaNacimientoConyuge");
    ui::DateBox& FPDTFechaNacimientoConyuge =
        addTo<ui::DateBox>(SFRMContenedor, "FPDTFechaNacimientoConyuge");
    ui::CheckBox& SCHKPoseeCtaCte = addTo<ui::CheckBox>(SFRMContenedor, "SCHKPoseeCtaCte");
    ui::Button& SCMDAbrirCtaCte = addTo<ui::Button>(SFRMContenedor, "SCMDAbrirCtaCte");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDGrabar = addTo<ui::Button>(SFRMBotones, "SCMDGrabar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

    // The remembered next number of another UEN's account numerator ("" none): the code's Tag.
    std::string TagCodigo;

  private:
    void Form_Activate();
    void MostrarDiseno();
    void PrepararAltaPotencial();
    void PrepararModificacionPotencial();
    bool LlenarPotencialCliente();
    void VerificarBaja();
    void DeshabilitarPotencialCliente();
    void Bloquear(ui::Edit& campo, bool bloqueado);
    void FTXTFoco_GotFocus();
    void FPLIUENPotencialCliente_GotFocus();
    void FPLIUENPotencialCliente_LostFocus();
    void FPLICodigoPotencialCliente_LostFocus();
    void FTXTCpostal_LostFocus();
    void FPLIUENVendedor_LostFocus();
    bool ValidarVendedorCampo();
    void FPLICodigoAsesor_LostFocus();
    void FPLICodigoActividad_LostFocus();
    void FPLICodigoUbicacion_LostFocus();
    void TomarCodigoPostalElegido();
    bool ValidarPotencialCliente();
    DatosPotencial Datos() const;
    void SCMDGrabar_Click();
    void SCMDSalir_Click();
    void SCMDAbrirCtaCte_Click();
    void CerrarPotencialCliente();
    bool SaleASalir() const;

    data::Session& s_;
    std::string modo_;
    bool zonaSegmento_ = false;
    std::int16_t provincia_ = 0;
    // The zone and segment of the stored row (the Tags of their fields); none: the row had none.
    std::optional<std::int32_t> zonaRecordada_, segmentoRecordado_;
};

}  // namespace accounts
