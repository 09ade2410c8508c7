#pragma once
// "Novedades de Retenciones": one withholding or perception voucher against an account, opened by
// the voucher list in mode "A", "M", "C" or "B" (GLO_Modo) on the document key the list set.
//   MFRMVentasComprasRetenciones.cpp        the form's state, modes and life cycle, the side and the
//                                           voucher code with its book
//   MFRMVentasComprasRetenciones_Campos.cpp the header, account, taxpayer, date, contract and
//                                           reference fields
//   MFRMVentasComprasRetenciones_Items.cpp  the items grid with its totals, the applied vouchers
//   MFRMVentasComprasRetenciones_Carga.cpp  the loading of a stored voucher and the deletion checks
//   MFRMVentasComprasRetenciones_Grabar.cpp     SCMDGrabar: checks, CAE, the save, after it
//   MFRMVentasComprasRetenciones_Grabacion.cpp  the voucher's record for its save (posting/GrabarRetencion)
//   MFRMVentasComprasRetenciones_Impresion.cpp  the certificate or voucher report
#include "business/Monedas.h"
#include "business/ValidarControlesGeneral.h"
#include "business/journal/Asientos.h"
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "documents/CamposCuentaDocumento.h"
#include "documents/wsfe/ComprobanteWSFE.h"
#include "grain/records/CLS_BusLogic.h"
#include "platform/ui/Ui.h"
#include "reports/ConfiguracionReporte.h"
#include "reports/ImprimirReporte.h"
#include "vouchers/withholding/posting/GrabarRetencion.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vouchers {

class MFRMVentasComprasRetenciones : public ui::Form, public reports::DocumentoImprimible {
  public:
    explicit MFRMVentasComprasRetenciones(data::Session& s);

    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
    ui::Frame& SFRMComprobante = add<ui::Frame>("SFRMComprobante");
    ui::OptionButton& SOPTCompra = addTo<ui::OptionButton>(SFRMComprobante, "SOPTCompra");
    ui::OptionButton& SOPTVenta = addTo<ui::OptionButton>(SFRMComprobante, "SOPTVenta");
    ui::ComboBox& MDBCComprobantes = addTo<ui::ComboBox>(SFRMComprobante, "MDBCComprobantes");
    ui::Label& MLBLCodigoComprobante = addTo<ui::Label>(SFRMComprobante, "MLBLCodigoComprobante");
    ui::TextBox& FTXTCodigoComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTCodigoComprobante");
    ui::Label& MLBLNumeroComprobante = addTo<ui::Label>(SFRMComprobante, "MLBLNumeroComprobante");
    ui::TextBox& FTXTLetracomprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTLetracomprobante");
    ui::IntegerBox& FPLISucursalComprobante =
        addTo<ui::IntegerBox>(SFRMComprobante, "FPLISucursalComprobante");
    ui::IntegerBox& FPLINumeroComprobante = addTo<ui::IntegerBox>(SFRMComprobante, "FPLINumeroComprobante");
    ui::Label& MLBLFecha = addTo<ui::Label>(SFRMComprobante, "MLBLFecha");
    ui::DateBox& FPDTFecha = addTo<ui::DateBox>(SFRMComprobante, "FPDTFecha");
    ui::Label& MLBLCategoria = addTo<ui::Label>(SFRMComprobante, "MLBLCategoria");
    ui::ComboBox& MDBCCategoriaGanancias = addTo<ui::ComboBox>(SFRMComprobante, "MDBCCategoriaGanancias");
    ui::Label& MLBLRegistroProductores = addTo<ui::Label>(SFRMComprobante, "MLBLRegistroProductores");
    ui::ComboBox& MCBXRegistroProductores = addTo<ui::ComboBox>(SFRMComprobante, "MCBXRegistroProductores");
    ui::CheckBox& SCHKOperacionPrimaria = addTo<ui::CheckBox>(SFRMComprobante, "SCHKOperacionPrimaria");
    ui::CheckBox& SCHKAfectaOperacionCereales =
        addTo<ui::CheckBox>(SFRMComprobante, "SCHKAfectaOperacionCereales");
    ui::Label& MLBLMoneda = addTo<ui::Label>(SFRMComprobante, "MLBLMoneda");
    ui::ComboBox& MCBXMoneda = addTo<ui::ComboBox>(SFRMComprobante, "MCBXMoneda");
    ui::Label& MLBLCotizacion = addTo<ui::Label>(SFRMComprobante, "MLBLCotizacion");
    ui::DecimalBox& FPDSCotizacionDolar = addTo<ui::DecimalBox>(SFRMComprobante, "FPDSCotizacionDolar");
    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMCuenta, "MLBLCuenta");
    ui::IntegerBox& FPLICodigoUENCta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoUENCta");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Label& MLBLDnicuit = addTo<ui::Label>(SFRMCuenta, "MLBLDnicuit");
    ui::MaskBox& FMSKDnicuit = addTo<ui::MaskBox>(SFRMCuenta, "FMSKDnicuit");
    ui::TextBox& FPLIDNICUIT = addTo<ui::TextBox>(SFRMCuenta, "FPLIDNICUIT");
    ui::Label& MLBLCondicionIva = addTo<ui::Label>(SFRMCuenta, "MLBLCondicionIva");
    ui::TextBox& FTXTCondicionIVA = addTo<ui::TextBox>(SFRMCuenta, "FTXTCondicionIVA");
    ui::Frame& SFRMComprobanteReferencia = add<ui::Frame>("SFRMComprobanteReferencia");
    ui::Label& MLBLContrato = addTo<ui::Label>(SFRMComprobanteReferencia, "MLBLContrato");
    ui::TextBox& FTXTCompraVenta = addTo<ui::TextBox>(SFRMComprobanteReferencia, "FTXTCompraVenta");
    ui::IntegerBox& FPLIUENContrato = addTo<ui::IntegerBox>(SFRMComprobanteReferencia, "FPLIUENContrato");
    ui::IntegerBox& FPLINumeroContrato =
        addTo<ui::IntegerBox>(SFRMComprobanteReferencia, "FPLINumeroContrato");
    ui::IntegerBox& FPLISecuenciaContrato =
        addTo<ui::IntegerBox>(SFRMComprobanteReferencia, "FPLISecuenciaContrato");
    ui::Label& MLBLComprobanteReferencia =
        addTo<ui::Label>(SFRMComprobanteReferencia, "MLBLComprobanteReferencia");
    ui::TextBox& FTXTTipoComprobanteReferencia =
        addTo<ui::TextBox>(SFRMComprobanteReferencia, "FTXTTipoComprobanteReferencia");
    ui::TextBox& FTXTCodigoComprobanteReferencia =
        addTo<ui::TextBox>(SFRMComprobanteReferencia, "FTXTCodigoComprobanteReferencia");
    ui::TextBox& FTXTLetraComprobanteReferencia =
        addTo<ui::TextBox>(SFRMComprobanteReferencia, "FTXTLetraComprobanteReferencia");
    ui::IntegerBox& FPLISucursalComprobanteReferencia =
        addTo<ui::IntegerBox>(SFRMComprobanteReferencia, "FPLISucursalComprobanteReferencia");
    ui::Label& MLBLSeparadorReferencia =
        addTo<ui::Label>(SFRMComprobanteReferencia, "MLBLSeparadorReferencia");
    ui::IntegerBox& FPLINumeroComprobanteReferencia =
        addTo<ui::IntegerBox>(SFRMComprobanteReferencia, "FPLINumeroComprobanteReferencia");
    ui::Label& MLBLFechaReferencia = addTo<ui::Label>(SFRMComprobanteReferencia, "MLBLFechaReferencia");
    ui::DateBox& FPDTFechaComprobanteReferencia =
        addTo<ui::DateBox>(SFRMComprobanteReferencia, "FPDTFechaComprobanteReferencia");
    ui::Label& MLBLMensajeReferencia = addTo<ui::Label>(SFRMComprobanteReferencia, "MLBLMensajeReferencia");
    ui::Label& MLBLAgrupacion = addTo<ui::Label>(SFRMCuenta, "MLBLAgrupacion");
    ui::ComboBox& MDBCAgrupacion = addTo<ui::ComboBox>(SFRMCuenta, "MDBCAgrupacion");
    ui::Frame& SFRMContribuyente = add<ui::Frame>("SFRMContribuyente");
    ui::Label& MLBLContribuyenteRazonSocial =
        addTo<ui::Label>(SFRMContribuyente, "MLBLContribuyenteRazonSocial");
    ui::TextBox& FTXTContribuyenteRazonSocial =
        addTo<ui::TextBox>(SFRMContribuyente, "FTXTContribuyenteRazonSocial");
    ui::Label& MLBLContribuyenteCuenta = addTo<ui::Label>(SFRMContribuyente, "MLBLContribuyenteCuenta");
    ui::IntegerBox& FPLIContribuyenteCodigoUENCta =
        addTo<ui::IntegerBox>(SFRMContribuyente, "FPLIContribuyenteCodigoUENCta");
    ui::IntegerBox& FPLIContribuyenteCodigoCuenta =
        addTo<ui::IntegerBox>(SFRMContribuyente, "FPLIContribuyenteCodigoCuenta");
    ui::Label& MLBLContribuyenteIdentificacion =
        addTo<ui::Label>(SFRMContribuyente, "MLBLContribuyenteIdentificacion");
    ui::ComboBox& MCBXContribuyenteIdentificacion =
        addTo<ui::ComboBox>(SFRMContribuyente, "MCBXContribuyenteIdentificacion");
    ui::MaskBox& FMSKContribuyenteDNICUIT = addTo<ui::MaskBox>(SFRMContribuyente, "FMSKContribuyenteDNICUIT");
    ui::Label& MLBLContribuyenteCondicionIva =
        addTo<ui::Label>(SFRMContribuyente, "MLBLContribuyenteCondicionIva");
    ui::ComboBox& MCBXCondicionIva = addTo<ui::ComboBox>(SFRMContribuyente, "MCBXCondicionIva");
    ui::Label& MLBLContribuyenteCalle = addTo<ui::Label>(SFRMContribuyente, "MLBLContribuyenteCalle");
    ui::TextBox& FTXTContribuyenteCalle = addTo<ui::TextBox>(SFRMContribuyente, "FTXTContribuyenteCalle");
    ui::Label& MLBLContribuyenteNumero = addTo<ui::Label>(SFRMContribuyente, "MLBLContribuyenteNumero");
    ui::IntegerBox& FPLIContribuyenteNumero =
        addTo<ui::IntegerBox>(SFRMContribuyente, "FPLIContribuyenteNumero");
    ui::Label& MLBLContribuyenteBloque = addTo<ui::Label>(SFRMContribuyente, "MLBLContribuyenteBloque");
    ui::TextBox& FTXTContribuyenteBloque = addTo<ui::TextBox>(SFRMContribuyente, "FTXTContribuyenteBloque");
    ui::Label& MLBLContribuyentePiso = addTo<ui::Label>(SFRMContribuyente, "MLBLContribuyentePiso");
    ui::TextBox& FTXTContribuyentePiso = addTo<ui::TextBox>(SFRMContribuyente, "FTXTContribuyentePiso");
    ui::Label& MLBLContribuyenteDepto = addTo<ui::Label>(SFRMContribuyente, "MLBLContribuyenteDepto");
    ui::TextBox& FTXTContribuyenteDepto = addTo<ui::TextBox>(SFRMContribuyente, "FTXTContribuyenteDepto");
    ui::Label& MLBLContribuyenteCpostal = addTo<ui::Label>(SFRMContribuyente, "MLBLContribuyenteCpostal");
    ui::TextBox& FTXTContribuyenteCpostal = addTo<ui::TextBox>(SFRMContribuyente, "FTXTContribuyenteCpostal");
    ui::Label& MLBLContribuyenteCiudad = addTo<ui::Label>(SFRMContribuyente, "MLBLContribuyenteCiudad");
    ui::TextBox& FTXTContribuyenteCiudad = addTo<ui::TextBox>(SFRMContribuyente, "FTXTContribuyenteCiudad");
    ui::Label& MLBLContribuyenteProvincia = addTo<ui::Label>(SFRMContribuyente, "MLBLContribuyenteProvincia");
    ui::TextBox& FTXTContribuyenteProvincia =
        addTo<ui::TextBox>(SFRMContribuyente, "FTXTContribuyenteProvincia");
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
    ui::TabControl& Stabsolapas = add<ui::TabControl>("Stabsolapas", 2);
    ui::Grid& FSPRItemsParcial = addTo<ui::Grid>(Stabsolapas.page(0), "FSPRItemsParcial");
    ui::Label& MLBLTeclas = addTo<ui::Label>(Stabsolapas.page(0), "MLBLTeclas");
    ui::Grid& FSPRComprobantesAplicados = addTo<ui::Grid>(Stabsolapas.page(1), "FSPRComprobantesAplicados");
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
    // The account and taxpayer rows validated last (VIST_MAESTROCUENTAS) and the item row of the
    // items cell validated last.
    db::RecordSet LOC_RsCuenta, LOC_RsContribuyente, LOC_RsItem;
    // The stored voucher's header with the kind of its book (TCO_TIPOTALONARIO).
    db::RecordSet LOC_RsCabecera;
    std::int16_t LOC_CodigoPostalContribuyente = 0;
    std::int16_t LOC_Provincia = 0;
    // The grain operators' registry as read for the account and date.
    std::int32_t LOC_EstadoRG2300 = 0;
    std::string LOC_TieneCBU = "N";
    std::int16_t LOC_CategoriaRG2300 = 0;
    std::string LOC_SituacionRG2300;
    bool LOC_ConfirmaDuplicado = false;
    std::int16_t LOC_CargaContrato = 0;
    std::string LOC_EstadoContrato;
    db::DateTime LOC_FechaAperturaContrato;
    std::int32_t LOC_CampaniaContrato = 0;
    std::string LOC_PeriodoIva;
    // The item code each items row was last loaded with ("" for a fresh row), row 1 first.
    std::vector<std::string> LOC_ItemsCargados;
    // The taxpayer of the stored voucher, which the save compares to the fields (mode "M").
    std::int16_t LOC_ContribuyenteUENOriginal = 0;
    std::int32_t LOC_ContribuyenteCodigoOriginal = 0;

    // Public procedures other parts of the voucher call.
    bool InicializacionGeneral();
    bool CargarComprobantes();
    void Limpiarcontroles();
    void InicializoComboConceptoImpuesto();
    std::int16_t ObtenerSucursalDefecto(const std::string& tipo);

    // The account-dependent set-up once an account is accepted, and the taxpayer frame from an
    // account row (no row: nothing done, true).
    bool InicializarControles();
    bool InicializoDatosContribuyente(db::RecordSet& rs);
    // The output frame and the official type of an electronic voucher; the save runs it again.
    bool PrepararComprobanteElectronico();
    // The stored voucher of the document key (false: not found, the form is cleared).
    bool CargarControlesRetencion();
    void CargarComprobantesAplicados();

    // The items grid.
    void InicializarRenglonItems(int fila) { InicializoRenglon(fila); }
    void InicializoRenglon(int fila);
    void CargoRenglon(int fila);
    void CargoFormulas(int fila);
    // True when the item is refused (the user stays in the cell).
    bool ValidarItemRetencion(int col, int fila, std::int16_t item);
    void CalcularTotalesRetencion();
    // True when the grid may not be left.
    bool VerificarRenglonesItems();

    // The save (SCMDGrabar) and its parts.
    void SCMDGrabar_Click();
    bool ValidarDatosComprobante();
    bool ComprobanteBalancea();
    // Everything the save writes, read from the form once (the key typed set in the session).
    withholding::RetencionAGrabar ArmarRetencionAGrabar();
    // The journal entry's input lines of the voucher on the form, into RenglonesAsiento.
    void Llenar_Linea_Asiento(std::int32_t& cantidad);
    // The voucher just saved to its report: a certificate, printed, exported to LOC_ArchivoPDF or
    // previewed. The report output is `Reportes` (its own when unset).
    void Imprimir() override;
    // The request Imprimir hands the report output.
    reports::SolicitudReporte SolicitudImpresion();
    // The record of AFIP's request for the voucher on the form.
    documents::ComprobanteWSFE ArmarComprobanteElectronico();

    // The side of the voucher once its total's sign is known.
    std::string LOC_DebeHaber;
    std::int32_t LOC_NumeroCertificado = 0;
    std::string LOC_ArchivoQR, LOC_ArchivoPDF;
    std::vector<business::RenglonAsiento> RenglonesAsiento;
    // AFIP's authorisation; SolicitarCAE unless a test sets it.
    std::function<bool(documents::ComprobanteWSFE&)> SolicitarComprobante;
    reports::Reportes* Reportes = nullptr;

  private:
    // The account block's controls, as the documents share them.
    documents::CamposCuentaDocumento camposCuenta() {
        return {*this,       FPLICodigoUENCta, FPLICodigoCuenta, FTXTNombre,
                FPLIDNICUIT, FMSKDnicuit,      FTXTCondicionIVA};
    }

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
    // Caption, due-date description, code and letter of the voucher code and book loaded last.
    void mostrarDatosComprobante();
    business::ContextoMonedas contextoMonedas();

    // Field handlers (MFRMVentasComprasRetenciones_Campos.cpp).
    void conectarCampos();
    bool saliendo() const;
    bool esActivo() const;
    bool elegirUen(ui::IntegerBox& campo);
    void FPLICodigoUENCta_Validate(bool& cancel);
    void FPLICodigoCuenta_Validate(bool& cancel);
    bool ValidarSucursal();
    void emitirComprobanteOficial();
    void cargarAgrupaciones(bool& ok);
    void cargarRegistroProductores();
    void FPLIContribuyenteCodigoUENCta_Change();
    void FPLIContribuyenteCodigoUENCta_Validate(bool& cancel);
    void FPLIContribuyenteCodigoCuenta_Validate(bool& cancel);
    void FPLIContribuyenteCodigoCuenta_LostFocus();
    void FMSKContribuyenteDNICUIT_Validate(bool& cancel);
    void FTXTContribuyenteCpostal_Validate(bool& cancel);
    void leerProvincia();
    void FPDTFecha_Validate(bool& cancel);
    void actualizarCotizacion();
    void FPDTVencimiento_Validate(bool& cancel);
    void FPLIUENContrato_Change();
    void FPLIUENContrato_Validate(bool& cancel);
    void FPLINumeroContrato_Validate(bool& cancel);
    void FPLINumeroContrato_LostFocus();
    void mostrarReferencia(bool visible);
    void MDBCCategoriaGanancias_Change();
    void seleccionarConcepto(std::int32_t concepto, bool ultimo);

    // Grid handlers (MFRMVentasComprasRetenciones_Items.cpp).
    void conectarGrillas();
    void FSPRItemsParcial_LeaveCell(int col, int fila, bool& cancel);
    void FSPRItemsParcial_Change(int col, int fila);
    void FSPRItemsParcial_KeyDown(int& tecla);
    void FSPRItemsParcial_GotFocus();
    void focoFinItems();
    std::int16_t itemDeFila(int fila) const;

    // Deletion checks of mode "B" (MFRMVentasComprasRetenciones_Carga.cpp).
    void VerificarBaja();

    // The save's parts (MFRMVentasComprasRetenciones_Grabar.cpp and _Grabacion.cpp).
    struct CAERetencion {
        std::int16_t CbteTipo = 0, PtoVta = 0;
        std::int32_t CbteNro = 0;
    };
    bool SolicitarCAERetencion();
    bool GrabarRetencion();
    void ImprimirRetencion();
    void ReiniciarFormulario(bool alta);
    bool esInstalacionK() const;
    std::int32_t datoCombo(const ui::ComboBox& c) const;
    reports::Reportes& reportes();
    std::unique_ptr<reports::Reportes> reportesPropios_;
    CAERetencion caeRetencion_;

    data::Session& s_;
};

}  // namespace vouchers
