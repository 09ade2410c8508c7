#pragma once
// "Novedades de Retenciones": one withholding or perception voucher against an account, opened by
// the voucher list in mode "A", "M", "C" or "B" (GLO_Modo) on the document key the list set. This
// file pair holds the form's state, its modes and life cycle, the side and the voucher code with its
// book. The header and taxpayer fields, the two grids, the loading of a stored voucher and the save
// fill the seams named below (CargarControlesRetencion, InicializarRenglonItems, SCMDGrabar).
#include "business/Monedas.h"
#include "business/ValidarControlesGeneral.h"
#include "data/Session.h"
#include "platform/ui/Ui.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vouchers {

class MFRMVentasComprasRetenciones : public ui::Form {
  public:
    explicit MFRMVentasComprasRetenciones(data::Session& s);

    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
    ui::Frame& SFRMComprobante = add<ui::Frame>("SFRMComprobante");
    ui::OptionButton& SOPTCompra = addTo<ui::OptionButton>(SFRMComprobante, "SOPTCompra");
    ui::OptionButton& SOPTVenta = addTo<ui::OptionButton>(SFRMComprobante, "SOPTVenta");
    ui::ComboBox& MDBCComprobantes = addTo<ui::ComboBox>(SFRMComprobante, "MDBCComprobantes");
    ui::TextBox& FTXTCodigoComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTCodigoComprobante");
    ui::TextBox& FTXTLetracomprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTLetracomprobante");
    ui::IntegerBox& FPLISucursalComprobante =
        addTo<ui::IntegerBox>(SFRMComprobante, "FPLISucursalComprobante");
    ui::IntegerBox& FPLINumeroComprobante = addTo<ui::IntegerBox>(SFRMComprobante, "FPLINumeroComprobante");
    ui::DateBox& FPDTFecha = addTo<ui::DateBox>(SFRMComprobante, "FPDTFecha");
    ui::Label& MLBLCategoria = addTo<ui::Label>(SFRMComprobante, "MLBLCategoria");
    ui::ComboBox& MDBCCategoriaGanancias = addTo<ui::ComboBox>(SFRMComprobante, "MDBCCategoriaGanancias");
    ui::Label& MLBLRegistroProductores = addTo<ui::Label>(SFRMComprobante, "MLBLRegistroProductores");
    ui::ComboBox& MCBXRegistroProductores = addTo<ui::ComboBox>(SFRMComprobante, "MCBXRegistroProductores");
    ui::CheckBox& SCHKOperacionPrimaria = addTo<ui::CheckBox>(SFRMComprobante, "SCHKOperacionPrimaria");
    ui::CheckBox& SCHKAfectaOperacionCereales =
        addTo<ui::CheckBox>(SFRMComprobante, "SCHKAfectaOperacionCereales");
    ui::ComboBox& MCBXMoneda = addTo<ui::ComboBox>(SFRMComprobante, "MCBXMoneda");
    ui::DecimalBox& FPDSCotizacionDolar = addTo<ui::DecimalBox>(SFRMComprobante, "FPDSCotizacionDolar");
    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMCuenta, "MLBLCuenta");
    ui::IntegerBox& FPLICodigoUENCta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoUENCta");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Label& MLBLDnicuit = addTo<ui::Label>(SFRMCuenta, "MLBLDnicuit");
    ui::MaskBox& FMSKDnicuit = addTo<ui::MaskBox>(SFRMCuenta, "FMSKDnicuit");
    ui::Label& MLBLCondicionIva = addTo<ui::Label>(SFRMCuenta, "MLBLCondicionIva");
    ui::ComboBox& MCBXCondicionIva = addTo<ui::ComboBox>(SFRMCuenta, "MCBXCondicionIva");
    ui::Frame& SFRMComprobanteReferencia = add<ui::Frame>("SFRMComprobanteReferencia");
    ui::Label& MLBLContrato = addTo<ui::Label>(SFRMComprobanteReferencia, "MLBLContrato");
    ui::TextBox& FTXTCompraVenta = addTo<ui::TextBox>(SFRMComprobanteReferencia, "FTXTCompraVenta");
    ui::IntegerBox& FPLIUENContrato = addTo<ui::IntegerBox>(SFRMComprobanteReferencia, "FPLIUENContrato");
    ui::IntegerBox& FPLINumeroContrato =
        addTo<ui::IntegerBox>(SFRMComprobanteReferencia, "FPLINumeroContrato");
    ui::Label& MLBLAgrupacion = addTo<ui::Label>(SFRMComprobanteReferencia, "MLBLAgrupacion");
    ui::ComboBox& MDBCAgrupacion = addTo<ui::ComboBox>(SFRMComprobanteReferencia, "MDBCAgrupacion");
    ui::Frame& SFRMContribuyente = add<ui::Frame>("SFRMContribuyente");
    ui::Label& MLBLContribuyenteRazonSocial =
        addTo<ui::Label>(SFRMContribuyente, "MLBLContribuyenteRazonSocial");
    ui::TextBox& FTXTContribuyenteRazonSocial =
        addTo<ui::TextBox>(SFRMContribuyente, "FTXTContribuyenteRazonSocial");
    ui::ComboBox& MCBXContribuyenteIdentificacion =
        addTo<ui::ComboBox>(SFRMContribuyente, "MCBXContribuyenteIdentificacion");
    ui::Frame& SFRMVencimientos = add<ui::Frame>("SFRMVencimientos");
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMVencimientos, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMVencimientos, "FTXTDescripcion");
    ui::Label& MLBLVencimiento = addTo<ui::Label>(SFRMVencimientos, "MLBLVencimiento");
    ui::DateBox& FPDTVencimiento = addTo<ui::DateBox>(SFRMVencimientos, "FPDTVencimiento");
    ui::Label& MLBLObservaciones = add<ui::Label>("MLBLObservaciones");
    ui::TextBox& FTXTObservaciones = add<ui::TextBox>("FTXTObservaciones");
    ui::Label& MLBLProducto = add<ui::Label>("MLBLProducto");
    ui::TextBox& FTXTProducto = add<ui::TextBox>("FTXTProducto");
    // The items on the first tab, the applied vouchers on the second.
    ui::TabControl& STABItems = add<ui::TabControl>("STABItems", 2);
    ui::Grid& FSPRItemsParcial = addTo<ui::Grid>(STABItems.page(0), "FSPRItemsParcial");
    ui::Grid& FSPRComprobantesAplicados = addTo<ui::Grid>(STABItems.page(1), "FSPRComprobantesAplicados");
    ui::Frame& SFRMTotales = add<ui::Frame>("SFRMTotales");
    ui::Label& MLBLBaseImponible = addTo<ui::Label>(SFRMTotales, "MLBLBaseImponible");
    ui::DecimalBox& FPDSBaseImponible = addTo<ui::DecimalBox>(SFRMTotales, "FPDSBaseImponible");
    ui::Label& MLBLTasa = addTo<ui::Label>(SFRMTotales, "MLBLTasa");
    ui::DecimalBox& FPDSTasa = addTo<ui::DecimalBox>(SFRMTotales, "FPDSTasa");
    ui::Label& MLBLTotal = addTo<ui::Label>(SFRMTotales, "MLBLTotal");
    ui::DecimalBox& FPDSTotal = addTo<ui::DecimalBox>(SFRMTotales, "FPDSTotal");
    ui::Frame& SSFRPantallaImpresora = add<ui::Frame>("SSFRPantallaImpresora");
    ui::OptionButton& SOPTPantalla = addTo<ui::OptionButton>(SSFRPantallaImpresora, "SOPTPantalla");
    ui::OptionButton& SOPTMail = addTo<ui::OptionButton>(SSFRPantallaImpresora, "SOPTMail");
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& SCMDAsiento = add<ui::Button>("SCMDAsiento");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;
    bool EmiteComprobanteOficial = false;
    // No form of this system sets them: the voucher is always independent.
    bool ComprobanteDependiente = false;
    db::Currency LOC_BaseImponible;
    std::string LOC_ComprobanteOficialC1116, LOC_ComprobanteenCanje;

    std::string ModoFormulario;
    bool LOC_NumeraSistema = false;
    bool LOC_ComprobanteOPFFA = false;
    std::int16_t LOC_SucursalDefecto = 0;
    std::string LOC_LetraComprobante;
    int LOC_IndiceComprobante = -1;
    bool LOC_ValidarCelda = false;
    bool LOC_DiscriminaIva = false;
    bool LOC_RenglonCargado = false;
    std::int16_t LOC_AsientoSucursal = 0;
    std::int32_t LOC_AsientoNumero = 0;
    std::int16_t LOC_CategoriaGanancias = 0;
    std::int32_t LOC_RegistroProductores = 0;
    bool LOC_Desengancha = false;
    std::string LOC_DestinoSalida;
    std::unique_ptr<business::CLS_BusLogic> BusLogic;

    // Public procedures other parts of the voucher call.
    bool InicializacionGeneral();
    bool CargarComprobantes();
    void Limpiarcontroles();
    void InicializoComboConceptoImpuesto();
    std::int16_t ObtenerSucursalDefecto(const std::string& tipo);

    // Seams of the parts still to come: the stored voucher's loading (false: not loaded, the form
    // offers only Salir) and the initialisation of one items row.
    bool CargarControlesRetencion();
    void InicializarRenglonItems(int fila);

  private:
    void Form_Activate();
    void Form_Unload();
    void Auxiliar_GotFocus();
    void MDBCComprobantes_Click();
    bool MDBCComprobantes_Validate();
    void SCMDAsiento_Click();
    void SCMDSalir_Click();
    void clasificarCodigo();
    void bloquear(ui::Edit& campo, bool bloqueado);
    std::string primeraPalabraCaption() const;
    business::ContextoMonedas contextoMonedas();

    data::Session& s_;
};

}  // namespace vouchers
