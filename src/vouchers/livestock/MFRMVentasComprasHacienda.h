#pragma once
// "Novedades Compra / Venta de Hacienda": a livestock settlement another party issued to the company
// (partial, PARCIALCABEZA, or final, FINALCABEZA, by GLO_TipoLiquidacion), opened by the voucher
// list of process "LH" in mode "A", "C" or "B" (GLO_Modo) on the document key the list set.
//   MFRMVentasComprasHacienda.cpp        the form's state, modes and life cycle, leaving, the due dates
//   MFRMVentasComprasHacienda_Campos.cpp the header, account, taxpayer, number with its CAI, date
//   MFRMVentasComprasHacienda_Items.cpp  the items grid, its totals and the VAT-withholding concept
//   MFRMVentasComprasHacienda_Carga.cpp  the loading of a stored settlement (modes "C" and "B")
//   MFRMVentasComprasHacienda_Grabar.cpp the checks, the save of a new one and the deletion (SCMDGrabar)
//   MFRMVentasComprasHacienda_Grabacion.cpp the settlement's record for its save
//                                        (posting/GrabarLiquidacionHacienda)
#include "business/Monedas.h"
#include "business/journal/Asientos.h"
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "platform/ui/Ui.h"
#include "vouchers/DatosCAI.h"
#include "vouchers/livestock/posting/GrabarLiquidacionHacienda.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vouchers {

class MFRMVentasComprasHacienda : public ui::Form {
  public:
    explicit MFRMVentasComprasHacienda(data::Session& s);

    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
    ui::Frame& SFRMComprobante = add<ui::Frame>("SFRMComprobante");
    ui::TextBox& FTXTComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTComprobante");
    ui::TextBox& FTXTCodigoComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTCodigoComprobante");
    ui::Label& MLBLNumeroComprobante = addTo<ui::Label>(SFRMComprobante, "MLBLNumeroComprobante");
    ui::TextBox& FTXTLetracomprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTLetracomprobante");
    ui::IntegerBox& FPLISucursalComprobante =
        addTo<ui::IntegerBox>(SFRMComprobante, "FPLISucursalComprobante");
    ui::IntegerBox& FPLINumeroComprobante = addTo<ui::IntegerBox>(SFRMComprobante, "FPLINumeroComprobante");
    ui::Label& MLBLCAI = addTo<ui::Label>(SFRMComprobante, "MLBLCAI");
    ui::TextBox& FTXTCAI = addTo<ui::TextBox>(SFRMComprobante, "FTXTCAI");
    ui::Label& MLBLVtoCAI = addTo<ui::Label>(SFRMComprobante, "MLBLVtoCAI");
    ui::DateBox& FPDTVtoCAI = addTo<ui::DateBox>(SFRMComprobante, "FPDTVtoCAI");
    ui::Label& MLBLCompFiscal = addTo<ui::Label>(SFRMComprobante, "MLBLCompFiscal");
    ui::TextBox& FTXTCompFiscal = addTo<ui::TextBox>(SFRMComprobante, "FTXTCompFiscal");
    ui::Button& SCMDCAI = addTo<ui::Button>(SFRMComprobante, "SCMDCAI");
    ui::Label& MLBLFecha = add<ui::Label>("MLBLFecha");
    ui::DateBox& FPDTFecha = add<ui::DateBox>("FPDTFecha");
    ui::Label& MLBLMoneda = add<ui::Label>("MLBLMoneda");
    ui::ComboBox& MCBXMoneda = add<ui::ComboBox>("MCBXMoneda");
    ui::Label& MLBLCotizacion = add<ui::Label>("MLBLCotizacion");
    ui::DecimalBox& FPDSCotizacionDolar = add<ui::DecimalBox>("FPDSCotizacionDolar");
    ui::Label& MLBLMontoGravado = add<ui::Label>("MLBLMontoGravado");
    ui::DecimalBox& FPDSMontoGravado = add<ui::DecimalBox>("FPDSMontoGravado");
    ui::Label& MLBLMontoNOGravado = add<ui::Label>("MLBLMontoNOGravado");
    ui::DecimalBox& FPDSMontoNOGravado = add<ui::DecimalBox>("FPDSMontoNOGravado");
    ui::Label& MLBLCategoria = add<ui::Label>("MLBLCategoria");
    ui::ComboBox& MDBCCategoriaGanancias = add<ui::ComboBox>("MDBCCategoriaGanancias");
    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::IntegerBox& FPLICodigoUENCta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoUENCta");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Label& MLBLDnicuit = addTo<ui::Label>(SFRMCuenta, "MLBLDnicuit");
    ui::TextBox& FPLIDNICUIT = addTo<ui::TextBox>(SFRMCuenta, "FPLIDNICUIT");
    ui::MaskBox& FMSKDnicuit = addTo<ui::MaskBox>(SFRMCuenta, "FMSKDnicuit");
    ui::Label& MLBLCondicionIva = addTo<ui::Label>(SFRMCuenta, "MLBLCondicionIva");
    ui::TextBox& FTXTCondicionIVA = addTo<ui::TextBox>(SFRMCuenta, "FTXTCondicionIVA");
    ui::Label& MLBLAgrupacion = addTo<ui::Label>(SFRMCuenta, "MLBLAgrupacion");
    ui::ComboBox& MDBCAgrupacion = addTo<ui::ComboBox>(SFRMCuenta, "MDBCAgrupacion");
    ui::Button& SCMDContribuyente = addTo<ui::Button>(SFRMCuenta, "SCMDContribuyente");
    ui::Frame& SFRMContribuyente = add<ui::Frame>("SFRMContribuyente");
    ui::IntegerBox& FPLIContribuyenteCodigoUENCta =
        addTo<ui::IntegerBox>(SFRMContribuyente, "FPLIContribuyenteCodigoUENCta");
    ui::IntegerBox& FPLIContribuyenteCodigoCuenta =
        addTo<ui::IntegerBox>(SFRMContribuyente, "FPLIContribuyenteCodigoCuenta");
    ui::TextBox& FTXTContribuyenteRazonSocial =
        addTo<ui::TextBox>(SFRMContribuyente, "FTXTContribuyenteRazonSocial");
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
    ui::Label& MLBLContribuyenteIdentificacion =
        addTo<ui::Label>(SFRMContribuyente, "MLBLContribuyenteIdentificacion");
    ui::ComboBox& MCBXContribuyenteIdentificacion =
        addTo<ui::ComboBox>(SFRMContribuyente, "MCBXContribuyenteIdentificacion");
    ui::MaskBox& FMSKContribuyenteDNICUIT = addTo<ui::MaskBox>(SFRMContribuyente, "FMSKContribuyenteDNICUIT");
    ui::Label& MLBLContribuyenteCondicionIva =
        addTo<ui::Label>(SFRMContribuyente, "MLBLContribuyenteCondicionIva");
    ui::ComboBox& MCBXCondicionIva = addTo<ui::ComboBox>(SFRMContribuyente, "MCBXCondicionIva");
    ui::Grid& FSPRItemsParcial = add<ui::Grid>("FSPRItemsParcial");
    ui::Label& MLBLTeclas = add<ui::Label>("MLBLTeclas");
    ui::Frame& SFRMTotales = add<ui::Frame>("SFRMTotales");
    ui::Label& MLBLSubtotal = addTo<ui::Label>(SFRMTotales, "MLBLSubtotal");
    ui::DecimalBox& FPDSSubtotal = addTo<ui::DecimalBox>(SFRMTotales, "FPDSSubtotal");
    ui::Label& MLBLIVA = addTo<ui::Label>(SFRMTotales, "MLBLIVA");
    ui::DecimalBox& FPDSIVA = addTo<ui::DecimalBox>(SFRMTotales, "FPDSIVA");
    ui::Label& MLBLAcrecIVA = addTo<ui::Label>(SFRMTotales, "MLBLAcrecIVA");
    ui::DecimalBox& FPDSAcrecIVA = addTo<ui::DecimalBox>(SFRMTotales, "FPDSAcrecIVA");
    ui::Label& MLBLPercIVA = addTo<ui::Label>(SFRMTotales, "MLBLPercIVA");
    ui::DecimalBox& FPDSPercIVA = addTo<ui::DecimalBox>(SFRMTotales, "FPDSPercIVA");
    ui::Label& MLBLPercIIBB = addTo<ui::Label>(SFRMTotales, "MLBLPercIIBB");
    ui::DecimalBox& FPDSPercIIBB = addTo<ui::DecimalBox>(SFRMTotales, "FPDSPercIIBB");
    ui::Label& MLBLRetIVA = addTo<ui::Label>(SFRMTotales, "MLBLRetIVA");
    ui::DecimalBox& FPDSRetIVA = addTo<ui::DecimalBox>(SFRMTotales, "FPDSRetIVA");
    ui::Label& MLBLRetIIBB = addTo<ui::Label>(SFRMTotales, "MLBLRetIIBB");
    ui::DecimalBox& FPDSRetIIBB = addTo<ui::DecimalBox>(SFRMTotales, "FPDSRetIIBB");
    ui::Label& MLBLRetGan = addTo<ui::Label>(SFRMTotales, "MLBLRetGan");
    ui::DecimalBox& FPDSRetGan = addTo<ui::DecimalBox>(SFRMTotales, "FPDSRetGan");
    ui::Label& MLBLTotal = addTo<ui::Label>(SFRMTotales, "MLBLTotal");
    ui::DecimalBox& FPDSTotal = addTo<ui::DecimalBox>(SFRMTotales, "FPDSTotal");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDGrabar = addTo<ui::Button>(SFRMBotones, "SCMDGrabar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");
    ui::Button& SCMDVencimientos = addTo<ui::Button>(SFRMBotones, "SCMDVencimientos");
    ui::Button& SCMDAsiento = addTo<ui::Button>(SFRMBotones, "SCMDAsiento");

    bool PrimeraActivacion = false;

    std::string ModoFormulario;
    std::int16_t LOC_AsientoSucursal = 0;
    std::int32_t LOC_AsientoNumero = 0;
    std::string LOC_PeriodoIva;
    std::string LOC_DebeHaber;
    bool LOC_DiscriminaIva = false;
    bool LOC_RenglonCargado = false;
    bool LOC_ValidarCelda = false;
    // The account and taxpayer rows read last, and the taxpayer's postal-code number.
    db::RecordSet LOC_RsCuenta, LOC_RsContribuyente;
    std::int16_t LOC_CodigoPostalContribuyente = 0;
    // The item row validated last, and the item code each grid row was last accepted with ("" for
    // a fresh row), row 1 first: the typed code is compared with it on leaving the cell.
    db::RecordSet LOC_RsItem;
    std::vector<std::string> LOC_ItemsCargados;

    // The public procedures of the form.
    void Limpiarcontroles();
    bool InicializarControles();
    bool InicializoDatosContribuyente(db::RecordSet& rs);
    void InicializoComboConceptoImpuesto();
    void InicializoRenglon(int fila);
    void CargoRenglon(int fila);
    void CargoFormulas(int fila);
    bool ErroresFSPRItemsParcial();
    bool Cargarcontroles();
    bool CargarControlesParcial();
    bool CargarControlesFinal();
    // True when the item is refused (the cursor stays in the cell).
    bool ValidarItem(int col, int fila, const std::string& item);
    void CalcularTotales();

    // The save (MFRMVentasComprasHacienda_Grabar.cpp and _Grabacion.cpp).
    void SCMDGrabar_Click();
    bool ValidarDatosComprobante();
    bool ComprobanteBalancea();
    // Everything the save writes, read from the form once (the key typed over `anterior`).
    livestock::LiquidacionHaciendaAGrabar ArmarLiquidacionHaciendaAGrabar(
        const business::ClaveDocumento& anterior);
    // The journal entry's input lines of the settlement on the form, into RenglonesAsiento.
    void Llenar_Linea_Asiento(std::int32_t& cantidad);
    std::vector<business::RenglonAsiento> RenglonesAsiento;

  private:
    void Form_Activate();
    void Form_Unload();
    void Auxiliar_GotFocus();
    void SCMDSalir_Click();
    void SCMDVencimientos_Click();
    void SCMDAsiento_Click();
    void cerrar();
    void bloquear(ui::Edit& campo, bool bloqueado);
    bool saliendo() const;
    bool esActivo() const;
    business::ContextoMonedas contextoMonedas();
    // A read of the database that may fail: the error box, and false (the caller changes nothing).
    bool leer(const std::function<void()>& lectura);

    // Header (MFRMVentasComprasHacienda_Campos.cpp).
    void conectarCampos();
    bool elegirUen(ui::IntegerBox& campo);
    bool leerCuenta(std::int16_t uen, std::int32_t cuenta, db::RecordSet& rs);
    void FPLICodigoUENCta_Validate(bool& cancel);
    void FPLICodigoCuenta_Validate(bool& cancel);
    void FPLIContribuyenteCodigoUENCta_Change();
    void FPLIContribuyenteCodigoUENCta_Validate(bool& cancel);
    void FPLIContribuyenteCodigoCuenta_Validate(bool& cancel);
    void FPLIContribuyenteCodigoCuenta_LostFocus();
    void FPLINumeroComprobante_LostFocus();
    void FTXTCAI_GotFocus();
    CamposCAI camposCAI();
    void SCMDCAI_Click();
    void FPDTFecha_Validate(bool& cancel);
    void FPDTFecha_LostFocus();
    void actualizarCotizacion();
    void VerificarComprobanteRegistrado();

    // Load (MFRMVentasComprasHacienda_Carga.cpp): one kind's header and row tables with their prefixes.
    bool cargarLiquidacion(const std::string& cabeza, const std::string& p, const std::string& renglon,
                           const std::string& r, bool parcial);

    // Grid (MFRMVentasComprasHacienda_Items.cpp).
    void conectarGrilla();
    void FSPRItemsParcial_LeaveCell(int col, int fila, bool& cancel);
    void FSPRItemsParcial_Change(int col, int fila);
    void FSPRItemsParcial_KeyDown(int& tecla);
    void FSPRItemsParcial_GotFocus();
    void colorImporte(int fila, bool negativo);
    std::int32_t itemDeFila(int fila) const;

    // Save (MFRMVentasComprasHacienda_Grabar.cpp).
    bool grabarLiquidacion();
    bool esInstalacionK() const;
    std::int32_t datoCombo(const ui::ComboBox& c) const;
    business::ClaveDocumento clave() const;

    data::Session& s_;
    // The total the instalment editor was last given ("" before the first call).
    std::string totalVencimientos_;
};

}  // namespace vouchers
