#pragma once
// "Novedades de Facturación": the company's own sales vouchers (invoices, debit and credit notes,
// internal vouchers and remitos) in mode "A" (a new one), "C" (a stored one shown) or "B" (a stored
// one deleted), taken from GLO_Modo at the load. Never opened from the menu: the current-account
// voucher grid, the exchange-difference grid and the AFIP control open it by name with the
// properties below and the document key, and read GLO_Respuesta after it closes.
//   MFRMVentasFacturacionRenglonPedido.cpp             the screen, load, first activation, modes, exit
//   MFRMVentasFacturacionRenglonPedido_Encabezado.cpp  the header's checks (account, voucher book,
//                                                      date, currency, delivery, transport, weighing)
//   MFRMVentasFacturacionRenglonPedido_Baja.cpp        a stored voucher read, and whether it may go
//   MFRMVentasFacturacionRenglonPedido_Lote.cpp        the batch path and the billing-concept line
//   MFRMVentasFacturacionRenglonPedido_Renglones.cpp   the lines' checks, keys, warehouse and cost
//   MFRMVentasFacturacionRenglonPedido_Totales.cpp     the totals, rates, perceptions and due dates
//   MFRMVentasFacturacionRenglonPedido_Aplicaciones.cpp the order-line applications, applied vouchers
//   MFRMVentasFacturacionRenglonPedido_Asiento.cpp     the journal entry's input lines
//   MFRMVentasFacturacionRenglonPedido_Electronico.cpp the CAE request of an electronic voucher
//   MFRMVentasFacturacionRenglonPedido_Grabacion.cpp   the writers of a new voucher inside the save
//   MFRMVentasFacturacionRenglonPedido_Vinculos.cpp    its links to orders, remitos and vouchers
//   MFRMVentasFacturacionRenglonPedido_Posiciones.cpp  an "RP" remito's adjustments and positions
//   MFRMVentasFacturacionRenglonPedido_Impresion.cpp   the printing
//   MFRMVentasFacturacionRenglonPedido_Grilla.cpp      the lines of a new voucher from marked order lines
//   MFRMVentasFacturacionRenglonPedido_Grabar.cpp      the save: add, deletion, audit, after the commit
#include "business/CuentaContable.h"
#include "business/Monedas.h"
#include "business/journal/Asientos.h"
#include "data/Session.h"
#include "data/config/SistemaIni.h"
#include "documents/wsfe/ComprobanteWSFE.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/ui/Ui.h"
#include "reports/ConfiguracionReporte.h"
#include "reports/Reportes.h"
#include "reports/ReportesFormulario.h"
#include "vouchers/GrabacionVenta.h"
#include "vouchers/LineasAsientoFacturacion.h"
#include "vouchers/NotaAjuste.h"
#include "vouchers/VinculosPedido.h"
#include "vouchers/sales_invoicing/posting/GrabarFacturaVenta.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vouchers {

struct EntregaVencimientos;

// The calling form's values this form reads, through the caller's named controls (empty when the
// caller has no such control).
class LlamadorFacturacion {
  public:
    explicit LlamadorFacturacion(const ui::Form* llamador) : llamador_(llamador) {}
    bool existe() const { return llamador_ != nullptr; }
    // The caller's grid of that name (nullptr when none).
    const ui::Grid* grilla(const std::string& control) const;
    // The caller's form name in capitals ("" without a caller).
    std::string nombre() const;
    // The text of the caller's control of that name.
    std::string texto(const std::string& control) const;

  private:
    const ui::Form* llamador_;
};

class MFRMVentasFacturacionRenglonPedido : public forms::Formulario,
                                           public reports::DocumentoImprimible,
                                           public NotaAjuste<MFRMVentasFacturacionRenglonPedido> {
  public:
    explicit MFRMVentasFacturacionRenglonPedido(data::Session& s);

    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLUen = addTo<ui::Label>(SFRMCuenta, "MLBLUen");
    ui::IntegerBox& FPLICodigoUENCta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoUENCta");
    ui::Label& MLBLCodigo = addTo<ui::Label>(SFRMCuenta, "MLBLCodigo");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Label& MLBLDnicuit = addTo<ui::Label>(SFRMCuenta, "MLBLDnicuit");
    ui::IntegerBox& FPLIDNICUIT = addTo<ui::IntegerBox>(SFRMCuenta, "FPLIDNICUIT");
    ui::MaskBox& FMSKDnicuit = addTo<ui::MaskBox>(SFRMCuenta, "FMSKDnicuit");
    ui::Label& MLBLCondicionIva = addTo<ui::Label>(SFRMCuenta, "MLBLCondicionIva");
    ui::TextBox& FTXTCondicionIVA = addTo<ui::TextBox>(SFRMCuenta, "FTXTCondicionIVA");
    ui::Label& MLBLAgrupacion = addTo<ui::Label>(SFRMCuenta, "MLBLAgrupacion");
    ui::ComboBox& MDBCAgrupacion = addTo<ui::ComboBox>(SFRMCuenta, "MDBCAgrupacion");
    ui::ComboBox& MCBXFEMipymeComercializa = addTo<ui::ComboBox>(SFRMCuenta, "MCBXFEMipymeComercializa");
    ui::CheckBox& SCHKEntregoFactura = addTo<ui::CheckBox>(SFRMCuenta, "SCHKEntregoFactura");
    ui::Label& MLBLCAE = addTo<ui::Label>(SFRMCuenta, "MLBLCAE");
    ui::TextBox& FTXTCAE = addTo<ui::TextBox>(SFRMCuenta, "FTXTCAE");
    ui::Label& MLBLFacturaCredito = addTo<ui::Label>(SFRMCuenta, "MLBLFacturaCredito");
    ui::Label& MLBLIncluyeIVA = addTo<ui::Label>(SFRMCuenta, "MLBLIncluyeIVA");

    ui::Frame& SFRMComprobante = add<ui::Frame>("SFRMComprobante");
    ui::Label& MLBLSucursal = addTo<ui::Label>(SFRMComprobante, "MLBLSucursal");
    ui::TextBox& FTXTCodigoComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTCodigoComprobante");
    ui::TextBox& FTXTLetracomprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTLetracomprobante");
    ui::IntegerBox& FPLISucursal = addTo<ui::IntegerBox>(SFRMComprobante, "FPLISucursal");
    ui::IntegerBox& FPLINumeroComprobante = addTo<ui::IntegerBox>(SFRMComprobante, "FPLINumeroComprobante");
    ui::TextBox& FTXTComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTComprobante");
    ui::CheckBox& SCHKAnulacion = addTo<ui::CheckBox>(SFRMComprobante, "SCHKAnulacion");
    ui::Label& MLBLComprobanteFCE = addTo<ui::Label>(SFRMComprobante, "MLBLComprobanteFCE");

    ui::Label& MLBLFecha = add<ui::Label>("MLBLFecha");
    ui::DateBox& FPDTFecha = add<ui::DateBox>("FPDTFecha");
    ui::Button& SCMDCambiarFecha = add<ui::Button>("SCMDCambiarFecha");
    ui::Label& MLBLMoneda = add<ui::Label>("MLBLMoneda");
    ui::ComboBox& MCBXMoneda = add<ui::ComboBox>("MCBXMoneda");
    ui::Label& MLBLCotizacion = add<ui::Label>("MLBLCotizacion");
    ui::DecimalBox& FPDSCotizacionDolar = add<ui::DecimalBox>("FPDSCotizacionDolar");
    ui::Label& MLBLPesada = add<ui::Label>("MLBLPesada");
    ui::TextBox& FTXTPesada = add<ui::TextBox>("FTXTPesada");
    ui::Label& MLBLFormaPago = add<ui::Label>("MLBLFormaPago");
    ui::ComboBox& MDBCFormaPago = add<ui::ComboBox>("MDBCFormaPago");
    ui::Button& SCMDObservaciones = add<ui::Button>("SCMDObservaciones");
    ui::TextBox& FPMEObservaciones = add<ui::TextBox>("FPMEObservaciones");

    // The tabs: 0 the lines, 1 the order-line applications, 2 delivery and transport, 3 the
    // applied vouchers.
    ui::TabControl& Stabsolapas = add<ui::TabControl>("Stabsolapas", 4);
    ui::Grid& FSPRFacturaRenglon = addTo<ui::Grid>(Stabsolapas.page(0), "FSPRFacturaRenglon");
    ui::Label& MLBLTeclas = addTo<ui::Label>(Stabsolapas.page(0), "MLBLTeclas");
    ui::Grid& FSPRFacturaAplicacion = addTo<ui::Grid>(Stabsolapas.page(1), "FSPRFacturaAplicacion");
    ui::Label& MLBLBruto = addTo<ui::Label>(Stabsolapas.page(2), "MLBLBruto");
    ui::IntegerBox& FPLIBruto = addTo<ui::IntegerBox>(Stabsolapas.page(2), "FPLIBruto");
    ui::Label& MLBLTara = addTo<ui::Label>(Stabsolapas.page(2), "MLBLTara");
    ui::IntegerBox& FPLITara = addTo<ui::IntegerBox>(Stabsolapas.page(2), "FPLITara");
    ui::Label& MLBLNeto = addTo<ui::Label>(Stabsolapas.page(2), "MLBLNeto");
    ui::IntegerBox& FPLINeto = addTo<ui::IntegerBox>(Stabsolapas.page(2), "FPLINeto");
    ui::Label& MLBLImporteRemito = addTo<ui::Label>(Stabsolapas.page(2), "MLBLImporteRemito");
    ui::DecimalBox& FPDSImporteRemito = addTo<ui::DecimalBox>(Stabsolapas.page(2), "FPDSImporteRemito");
    ui::Frame& SFRMDomicilioEntrega = addTo<ui::Frame>(Stabsolapas.page(2), "SFRMDomicilioEntrega");
    ui::Label& MLBLLugarEntrega = addTo<ui::Label>(SFRMDomicilioEntrega, "MLBLLugarEntrega");
    ui::IntegerBox& FPLILugarEntrega = addTo<ui::IntegerBox>(SFRMDomicilioEntrega, "FPLILugarEntrega");
    ui::TextBox& FTXTTteCalle = addTo<ui::TextBox>(SFRMDomicilioEntrega, "FTXTTteCalle");
    ui::IntegerBox& FPLITteNumero = addTo<ui::IntegerBox>(SFRMDomicilioEntrega, "FPLITteNumero");
    ui::TextBox& FTXTTtePiso = addTo<ui::TextBox>(SFRMDomicilioEntrega, "FTXTTtePiso");
    ui::TextBox& FTXTTteDepto = addTo<ui::TextBox>(SFRMDomicilioEntrega, "FTXTTteDepto");
    ui::TextBox& FTXTTteCpostal = addTo<ui::TextBox>(SFRMDomicilioEntrega, "FTXTTteCpostal");
    ui::TextBox& FTXTTteCiudad = addTo<ui::TextBox>(SFRMDomicilioEntrega, "FTXTTteCiudad");
    ui::TextBox& FTXTTteProvinciaCodRentas =
        addTo<ui::TextBox>(SFRMDomicilioEntrega, "FTXTTteProvinciaCodRentas");
    ui::TextBox& FTXTTteProvincia = addTo<ui::TextBox>(SFRMDomicilioEntrega, "FTXTTteProvincia");
    ui::Frame& SFRMTransporte = addTo<ui::Frame>(Stabsolapas.page(2), "SFRMTransporte");
    ui::Label& MLBLTransportista = addTo<ui::Label>(SFRMTransporte, "MLBLTransportista");
    ui::IntegerBox& FPLITteUENTransportista =
        addTo<ui::IntegerBox>(SFRMTransporte, "FPLITteUENTransportista");
    ui::IntegerBox& FPLITteCodigoTransportista =
        addTo<ui::IntegerBox>(SFRMTransporte, "FPLITteCodigoTransportista");
    ui::TextBox& FTXTTteTransportista = addTo<ui::TextBox>(SFRMTransporte, "FTXTTteTransportista");
    ui::TextBox& FTXTTteCuitTransportista = addTo<ui::TextBox>(SFRMTransporte, "FTXTTteCuitTransportista");
    ui::Label& MLBLConductor = addTo<ui::Label>(SFRMTransporte, "MLBLConductor");
    ui::IntegerBox& FPLITteCodigoConductor = addTo<ui::IntegerBox>(SFRMTransporte, "FPLITteCodigoConductor");
    ui::TextBox& FTXTTteConductor = addTo<ui::TextBox>(SFRMTransporte, "FTXTTteConductor");
    ui::Label& MLBLPatentes = addTo<ui::Label>(SFRMTransporte, "MLBLPatentes");
    ui::TextBox& FTXTTtePatenteChasis = addTo<ui::TextBox>(SFRMTransporte, "FTXTTtePatenteChasis");
    ui::TextBox& FTXTTtePatenteAcoplado = addTo<ui::TextBox>(SFRMTransporte, "FTXTTtePatenteAcoplado");
    ui::Label& MLBLRecorrido = addTo<ui::Label>(SFRMTransporte, "MLBLRecorrido");
    ui::ComboBox& MCBXTteTipoRecorrido = addTo<ui::ComboBox>(SFRMTransporte, "MCBXTteTipoRecorrido");
    ui::IntegerBox& FPLITteHoraSalida = addTo<ui::IntegerBox>(SFRMTransporte, "FPLITteHoraSalida");
    ui::IntegerBox& FPLITteMinutoSalida = addTo<ui::IntegerBox>(SFRMTransporte, "FPLITteMinutoSalida");
    ui::DateBox& FPDTFechaDesde = addTo<ui::DateBox>(Stabsolapas.page(3), "FPDTFechaDesde");
    ui::DateBox& FPDTFechaHasta = addTo<ui::DateBox>(Stabsolapas.page(3), "FPDTFechaHasta");
    ui::Button& SCMDFechaDesde = addTo<ui::Button>(Stabsolapas.page(3), "SCMDFechaDesde");
    ui::CheckBox& SCHKTodosCbtes = addTo<ui::CheckBox>(Stabsolapas.page(3), "SCHKTodosCbtes");
    ui::Grid& FSPRAplicacionComprobantes = addTo<ui::Grid>(Stabsolapas.page(3), "FSPRAplicacionComprobantes");

    ui::Frame& SFRMTotales = add<ui::Frame>("SFRMTotales");
    ui::Label& MLBLSubtotal = addTo<ui::Label>(SFRMTotales, "MLBLSubtotal");
    ui::DecimalBox& FPDSSubtotal = addTo<ui::DecimalBox>(SFRMTotales, "FPDSSubtotal");
    ui::Label& MLBLIVA = addTo<ui::Label>(SFRMTotales, "MLBLIVA");
    ui::DecimalBox& FPDSIVA = addTo<ui::DecimalBox>(SFRMTotales, "FPDSIVA");
    ui::Label& MLBLAcrecIVA = addTo<ui::Label>(SFRMTotales, "MLBLAcrecIVA");
    ui::DecimalBox& FPDSAcrecIVA = addTo<ui::DecimalBox>(SFRMTotales, "FPDSAcrecIVA");
    ui::Label& MLBLPercIVA = addTo<ui::Label>(SFRMTotales, "MLBLPercIVA");
    ui::DecimalBox& FPDSPercIVa = addTo<ui::DecimalBox>(SFRMTotales, "FPDSPercIVa");
    ui::Button& SCMDPercIIBB = addTo<ui::Button>(SFRMTotales, "SCMDPercIIBB");
    ui::DecimalBox& FPDSPercIIBB = addTo<ui::DecimalBox>(SFRMTotales, "FPDSPercIIBB");
    ui::Label& MLBLImpuestosInternos = addTo<ui::Label>(SFRMTotales, "MLBLImpuestosInternos");
    ui::DecimalBox& FPDSImpuestosInternos = addTo<ui::DecimalBox>(SFRMTotales, "FPDSImpuestosInternos");
    ui::Label& MLBLTotal = addTo<ui::Label>(SFRMTotales, "MLBLTotal");
    ui::DecimalBox& FPDSTotal = addTo<ui::DecimalBox>(SFRMTotales, "FPDSTotal");
    ui::Grid& FSPRPercepciones = addTo<ui::Grid>(SFRMTotales, "FSPRPercepciones");

    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Frame& SSFRPantallaImpresora = addTo<ui::Frame>(SFRMBotones, "SSFRPantallaImpresora");
    ui::OptionButton& SOPTPantalla = addTo<ui::OptionButton>(SSFRPantallaImpresora, "SOPTPantalla");
    ui::OptionButton& SOPTMail = addTo<ui::OptionButton>(SSFRPantallaImpresora, "SOPTMail");
    ui::Button& SCMDGrabar = addTo<ui::Button>(SFRMBotones, "SCMDGrabar");
    ui::Button& SCMDVencimientos = addTo<ui::Button>(SFRMBotones, "SCMDVencimientos");
    ui::Button& SCMDAsiento = addTo<ui::Button>(SFRMBotones, "SCMDAsiento");
    ui::Button& SCMDAsientoCosto = addTo<ui::Button>(SFRMBotones, "SCMDAsientoCosto");
    ui::Button& SCMDAFIP = addTo<ui::Button>(SFRMBotones, "SCMDAFIP");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

    // Set by the caller before the showing.
    bool PrimeraActivacion = false;
    bool FacturaInterno = false;
    bool FacturaInternoconCtaCte = false;
    bool FacturaDirecto = false;
    bool FacturaPesadas = false;
    bool RemitirDesdePesadas = false;
    std::string ComprobanteCanje;
    std::string PedidoCodigo;
    const ui::Form* ObjetoLlamador = nullptr;
    bool FacturaBatch = false;
    std::int16_t CodigoTasaIVA = 0;
    bool AltaxAFIP = false;
    bool ParametroZeriziriScada = false;
    // The weighing a remito is issued from and the quantity remitted (no opener of this program sets
    // them; loading a stored remito does).
    std::int16_t UenPesada = 0;
    std::int32_t NumeroPesada = 0;
    double CantidadPesada = 0;
    // A property of the callers by its name; false when unknown.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The form's state the other pieces read.
    std::string LOC_Modo, LOC_TipoEmpresa;
    bool RecalculoHabilitado = false;
    bool ControlCeldaActivo = false;
    bool DiscriminaIVA = false;
    db::RecordSet RsCuenta, RsCondicionIva, RsCodigoPostal, RsImpuesto, LOC_RsPesada, LOC_RsComprobante;
    double TasaPercepcionIVA = 0, MinimoPercepcionIVA = 0;
    std::string LOC_FormulaPrecio, LOC_FormulaCosto, LOC_FormulaImporte, LOC_FormulaIVA, LOC_FormulaAcrecIVA,
        LOC_FormulaPercIVA, LOC_FormulaImpInterno, LOC_FormulaPercIIBB;
    std::string LOC_Comportamiento93, LOC_Comportamiento99, LOC_Comportamiento143;
    double LOC_Comportamiento146 = 0;
    db::DateTime VencimientoEstimado;
    std::int16_t LOC_CodigoPostalEntrega = 0;
    std::string LOC_PeriodoIVA;
    std::int16_t LOC_SucursalAsiento = 0, LOC_SucursalAsientoCosto = 0;
    std::int32_t LOC_NumeroAsiento = 0, LOC_NumeroAsientoCosto = 0;
    bool LOC_SoloDesenganchar = false;
    bool LOC_MostrarAplicacionComprobantes = false;

    // The save click (SCMDGrabar_Click; tests may replace it).
    std::function<void()> Grabar;

    // The load and first activation (MFRMVentasFacturacionRenglonPedido.cpp).
    void Form_Load();
    void Form_Activate();
    bool InicializarControles();
    bool InicializarControles_ComprobanteAFIP();
    bool InicializarAgrupaciones();
    void ConfigurarControlesModo();
    // The voucher legend with every "......" replaced by option 146 as "#,##0.00" (unchanged when 0).
    std::string LeyendaComprobante() const;
    void SCMDSalir_Click();
    void Form_Unload();

    // The header (MFRMVentasFacturacionRenglonPedido_Encabezado.cpp).
    void FPLICodigoUENCta_Validate(bool& cancel);
    void FPLICodigoCuenta_Validate(bool& cancel);
    void InicializarFormulas();
    void FPLISucursal_Validate(bool& cancel);
    void SCHKAnulacion_Click();
    void FPDTFecha_Validate(bool& cancel);
    void FPDTFecha_LostFocus();
    void CargarDatosPesada();
    void FPLILugarEntrega_Validate(bool& cancel);
    void FPLITteCodigoConductor_Validate(bool& cancel);
    bool AjustarTipoComprobanteElectronico();
    // "Se debe Ingresar un Valor Válido" naming the field refused (the box's caption or what it holds).
    bool MensajeValorInvalido(const std::string& campo);
    // The voucher type of a code for an account that does or does not show VAT apart.
    static std::string TipoComprobanteVenta(const config::ConfiguracionIni& ini, const std::string& codigo,
                                            bool discriminaIva);

    // A stored voucher and its deletion (MFRMVentasFacturacionRenglonPedido_Baja.cpp). The load of
    // modes "C" and "B": the header read and shown, and in "B" the deletion gates; False when the
    // voucher cannot be read (nothing can be deleted then).
    bool CargarComprobanteVenta();
    bool LeerComprobanteVenta();
    // True = the voucher may not be deleted.
    bool VerificoBajaFactura();
    // The gates of a stored voucher opened for deletion: "&Borrar" stays enabled only when it may go
    // (or when only its freight vouchers are to be unhooked).
    void VerificarBajaComprobante();

    // The checks before a save writes anything (MFRMVentasFacturacionRenglonPedido_Verificacion.cpp):
    // True = the voucher may be saved; on a refusal the focus is where the user acts. The stock of a
    // remito line (kind "C"): True = refused, after the message option 77 asks for.
    bool VerificoAltaFactura();
    bool VerificoExistenciaRenglon(const std::string& tipo, int fila);

    // The lines of a new voucher from the order lines marked in the caller's selection grid
    // (MFRMVentasFacturacionRenglonPedido_Grilla.cpp): one line per run of marked rows of one order
    // line and one application row per marked row; False after the message of the first line that
    // cannot be completed (what was added before stays). LOC_MostrarAplicacionComprobantes says
    // whether the applied vouchers are required.
    bool InicializarGrilla();
    // The active cell of the lines grid completed from its article (with InicializoCeldaCentro also
    // the description and the list price); False after the message when the line cannot be invoiced.
    bool InicializarCeldaGrilla(bool InicializoCeldaCentro);

    // The batch path and the billing-concept line (MFRMVentasFacturacionRenglonPedido_Lote.cpp).
    void FacturarEnLote();
    // The concept in the row (which exists); False after the message when it cannot be used (the
    // caller removes the row).
    bool InicializoConceptoFacturacion(const std::string& rubro, std::int32_t articulo, int& fila);
    // F9 in the lines grid: a row appended with the concept chosen in the concept lookup.
    void AgregaConcepto();
    // The VAT perception base AFIP gave an authorised voucher.
    double BasePercepcionIva = 0;

    // The lines grid (MFRMVentasFacturacionRenglonPedido_Renglones.cpp): its checks, keys and the
    // cost of a line. The voucher code's cost-entry document (TCC_CUENTAFISICA; "" none).
    std::string CuentaContableComprobante;
    // The seven per-line formulas into one row (0: every row).
    void AsignarFormulasRenglon(int fila);
    // Every line checked in order; False with the code of the first fault ("P", "C", "B", "T",
    // "CE", "I", "D" a warehouse refused).
    bool Correcto_FSPRFacturaRenglon(std::string& codigo);
    // True = refused (after the message of the code).
    bool ValidarRenglonesFactura();
    // A remito line's warehouse: kept when it is one of the UEN (or others' are allowed), else the
    // one chosen in the warehouse lookup; written into the price column. False when none is left.
    bool ValidarDepositoRenglon(int fila, std::int16_t deposito);
    // The cost columns of the active row from the cost list in force; False without list or line.
    // An article's purchase price and its rate (1 in pesos, else its currency's rate on the voucher's
    // date) with its description; 0 and 0 when the article is missing.
    void costoCompraArticulo(const std::string& rubro, std::int32_t articulo, double& costo, double& cambio,
                             std::string& descripcion);
    bool LeoCosto(const std::string& rubro, const std::string& subrubro, std::int32_t articulo,
                  std::int16_t moneda);
    // Every application row whose column `col` holds `clave` deleted.
    void BorrarAplicacionesPedido(const std::string& clave, int col);
    void FSPRFacturaRenglon_KeyDown(int& tecla);
    void FSPRFacturaRenglon_LeaveCell(int col, int fila, int nuevaCol, int nuevaFila, bool& cancel);
    void FSPRFacturaRenglon_GotFocus();

    // The totals and the exchange rates (MFRMVentasFacturacionRenglonPedido_Totales.cpp).
    struct AlicuotaIva {
        double Tasa = 0;
        db::Currency Neto, Iva;
        double TasaAcrecentamiento = 0;
        db::Currency Acrecentamiento;
    };
    // One entry per VAT rate of the lines, in the order the rates first occur.
    std::vector<AlicuotaIva> TablaAlicuotasIva;
    int CantidadAlicuotasIva() const { return static_cast<int>(TablaAlicuotasIva.size()); }
    double TotalIva = 0, TotalAcrecIva = 0;
    double BasePercepcionIIBB = 0;
    void CalcularTotales();
    // TOTAL: the six amount fields added as they show (mode "A" only).
    void CalcularTotalComprobante();
    // The order and cost rates of one row (0: every row), then the totals.
    void ActualizarCambiosRenglones(int fila);
    // The perception rows of the journal model, and their rates for the customer.
    void CargarPercepciones();
    void CalcularAlicuotasPercepciones();
    void SCMDVencimientos_Click();
    EntregaVencimientos entregaVencimientos();

    // The order-line applications and the applied vouchers
    // (MFRMVentasFacturacionRenglonPedido_Aplicaciones.cpp).
    bool CambioPeriodo = false;
    // The invoice lines summed again from the application rows (lines left without rows go).
    void AcumularAplicaciones(int colClave, int colPendiente, int colCantidad, int colClaveApl,
                              int colPendienteApl, int colCantidadApl);
    void FSPRFacturaAplicacion_Change();
    void FSPRFacturaAplicacion_LeaveCell(int col, int fila, int nuevaCol, int nuevaFila, bool& cancel);
    void FSPRFacturaAplicacion_KeyDown(int& tecla);
    // True when a voucher is marked (or for a remito); else False with code "I".
    bool Correcto_FSPRAplicacionComprobantes(std::string& codigo);
    // True = refused (after the message); nothing marked is reported, not refused.
    bool ValidarComprobantesAplicados();
    // The customer's vouchers of the period, when the grid is empty or the period changed.
    void FSPRAplicacionComprobantes_GotFocus();
    void FSPRAplicacionComprobantes_KeyDown(int& tecla);

    // The journal entry (MFRMVentasFacturacionRenglonPedido_Asiento.cpp): the input lines of the
    // voucher. On an error the lines are emptied and the error raised for the save.
    std::vector<business::RenglonAsiento> RenglonesAsiento;
    void Llenar_Linea_Asiento_Venta(std::int32_t& cantidad);
    // The voucher's entry (branch LOC_SucursalAsiento, number LOC_NumeroAsiento; nothing when the
    // branch is 0) and the cost entry of its input lines (numbered inside the save; nothing for a
    // branch without entries, a code without cost document or a voucher recorded from AFIP), both
    // inside the save's transaction: an error empties the lines and goes on to the save, which rolls
    // back.
    void GrabarAsientoFactura();
    void GrabarAsientoCosto();
    // Two lines per input line ("COSTOS" on the voucher's side, "COMPRAS" on the other) of its cost.
    void CargarRenglonesCosto(std::int32_t& cantidad);
    // "S" when the customer supplies the rubro of an input line in the article dictionary.
    std::string CuentaEnDiccionario;
    // The voucher as the entry's line builder reads it.
    DatosAsientoFacturacion DatosAsientoVenta();

    // The CAE request (MFRMVentasFacturacionRenglonPedido_Electronico.cpp). The company's bank key
    // and alias of a credit invoice, set by the save's checks.
    std::string CbuEmpresa, AliasCbuEmpresa;
    // The voucher goes to AFIP in dollars: option 93 "S", the second currency chosen, and the voucher
    // code printing in currency 2.
    bool ReglaDolaresAFIP();
    // The request filled from the form. Its amounts add up as AFIP checks them (the total the sum of
    // its parts, VAT and other taxes the sums of their rounded items); `diferencia` says why not
    // when the form's total differs from that sum by more than the items' rounding, and then
    // nothing may be sent.
    documents::ComprobanteWSFE ArmarComprobanteElectronico(std::string& diferencia);
    // Asks AFIP for the CAE before the save's transaction: on True the number, date and CAE are the
    // voucher's; on False the user was told why and nothing was written.
    bool SolicitarCAEFactura();
    // The request's sender (tests: against a fake AFIP); unset: documents::SolicitarCAE.
    std::function<bool(documents::ComprobanteWSFE&)> SolicitarComprobante;
    // The steps of a new voucher the form still runs one by one, each inside the caller's transaction
    // on the session's document key, as thin runs of posting/GrabarFacturaVenta's steps on the form's
    // record (registroFactura): a writer's refusal shows the save error box once and answers False; any
    // other error names the writer in ProcesoGrabacion and goes on to the save, which rolls back. The
    // voucher's number a header writer draws goes into NumerosGrabados (shown in FPLINumeroComprobante
    // by MostrarNumerosGrabados only after the commit), the journal entry's into LOC_SucursalAsiento
    // and LOC_NumeroAsiento, the entry lines built into RenglonesAsiento.
    sales_invoicing::NumerosFacturaVenta NumerosGrabados;
    void MostrarNumerosGrabados();
    bool GrabarAltaCabeza();
    // The record of the form on the session's key as it stands.
    sales_invoicing::FacturaVentaAGrabar registroFactura();
    template <class Paso>
    bool pasoAlta(Paso&& paso);
    // The document's rows: the header of its kind (a remito; "CA"/"TL" recorded from AFIP's list as a
    // purchase; else the sales header and, with `conQR`, its QR row), then every line with its links
    // to its order line and freight voucher, then the application rows and the applied vouchers.
    bool GrabarAltaDocumento(bool conQR);
    // What a sales voucher adds: the instalments (when the due dates apply), and unless internal the
    // barter's pending row and the perceptions with their register rows. Nothing for a remito.
    bool GrabarAltaCuentaCorriente();
    // Everything a new voucher writes inside the save, in the save's order: the document with its
    // links, the current account and taxes, the voucher's and the cost entry (not for a remito), and a
    // remito issued from a weighing linked to it. False after the failing step's message; an error
    // raised by a step (the entries' among them) goes on to the save, which rolls back.
    bool GrabarAltaComprobante(bool conQR);

    // After the commit of an "RP" remito (MFRMVentasFacturacionRenglonPedido_Posiciones.cpp): each
    // line of a grain-dictionary article gets its weigh-ticket adjustment (or the user is told, naming
    // the remito, that it must be made by hand) and the positions of the contracts that trade the
    // article for grain take the kilos remitted. False when a line could not be processed (the remito
    // stays stored).
    bool ProcesarOOPPyMQL();

    // The printing after the save (MFRMVentasFacturacionRenglonPedido_Impresion.cpp): a template
    // (previewed, printed, or exported as PDF to ArchivoExportar with "Mail") fed by the listing its
    // name picks, or a dot-matrix layout through the installation's print program. The report output is
    // `Reportes` (its own when unset).
    void Imprimir() override;
    // After a committed add (GLO_ImprimeComprobante, not in a batch): with "Mail" the PDF to the
    // account's billing contact, else (or when it has no address) the numbered print of the book.
    void ImprimirComprobante();
    std::string ArchivoExportar;
    reports::Reportes* Reportes = nullptr;
    // The listing call of the template `reporte` for this voucher ("" when the name picks none; `cabeza`
    // is the name it was picked by).
    std::string TextoDatosReporte(const std::string& reporte, std::string& cabeza) const;
    // The dot-matrix layout's argument list (a remito's direction first).
    std::string ArgumentosMatricial() const;

    // The save (MFRMVentasFacturacionRenglonPedido_Grabar.cpp). ValidarGrabacion runs the checks of a
    // new voucher; VerificarTalonarioElectronico the electronic type and book of an electronic one.
    // GrabarComprobante saves the voucher's record (ArmarFacturaVentaAGrabar) through
    // posting/GrabarFacturaVenta.h: the add (its writers, the kept CAE's release and the audit rows in
    // one transaction; the numbers drawn reach the form only once committed) or the deletion,
    // GLO_Respuesta its result.
    bool ValidarGrabacion();
    bool VerificarTalonarioElectronico();
    // An electronic voucher's type and book checked and its CAE asked for (kept in caeFactura_);
    // False after the message, nothing written.
    bool AutorizarComprobante();
    bool GrabarComprobante();
    // The voucher's record, filled once from the boxes, grids and the session globals its book set
    // (the document key into the session as the save takes it).
    sales_invoicing::FacturaVentaAGrabar ArmarFacturaVentaAGrabar();
    void GuardarImagenQR();
    void ImprimirValeFleteFactura();
    void SCMDGrabar_Click();
    std::string ArchivoQR;
    // AFIP's type, point of sale and number of the CAE this save obtained (number 0: none).
    struct CAEFactura {
        std::int16_t CbteTipo = 0, PtoVta = 0;
        std::int32_t CbteNro = 0;
    };
    CAEFactura caeFactura_;

    // The columns of the lines grid the delivery-place check reads (the sub-group is the group).
    static constexpr int ColRubro = 2, ColSubrubro = 2, ColArticulo = 3;
    // The application grid's column of the barter-note code a remito line is applied to.
    static constexpr int ColAplicacionCodigoRM = 17;

  private:
    friend class NotaAjuste<MFRMVentasFacturacionRenglonPedido>;
    // The pieces of the lines built from the order lines (MFRMVentasFacturacionRenglonPedido_Grilla.cpp).
    bool inicializarGrilla();
    bool celdaArticulo(int fila, bool centro);
    bool celdaPrecio(int fila);
    void celdaCosto(int fila, bool celdaLista);
    void celdaVencimiento(int fila);
    void lineaArancel(int& filaAplicacion);
    void conceptoBonificacion();
    void comprobantesAsociados();
    // The VAT rates of a line from the article's rate code; False after the message when the code is
    // not in the tax table.
    bool tasasIvaRenglon(int fila, std::int16_t tasa);
    // The internal tax of a line and its account (the purchase one when `compra`); False after the
    // message when the account is missing.
    bool impuestoInternoRenglon(int fila, const db::RecordSet& articulo, bool compra,
                                const business::FormatoCuenta& formato);
    // The line's ledger account by the lookup keys given (its VAT rates reset); False after the
    // message naming the voucher and the article when none is loaded.
    bool imputacionRenglon(int fila, const std::string& rubro, std::int32_t articulo, const std::string& lado,
                           const std::string& codigo, const std::string& item);
    // The article of the line being completed and the selection row it comes from.
    db::RecordSet LOC_RsArticulo;
    std::string LOC_RubroCelda;
    std::int32_t LOC_ArticuloCelda = 0;
    int LOC_FilaSeleccion = 0;
    bool esRemito() const { return s_.GLO_ClaseMovimiento == 9; }
    // A warning box (title "Atención"), its answer kept in GLO_RespuestaMsg.
    void mensaje(const std::string& texto);
    bool conceptoFacturacion(const std::string& rubro, std::int32_t articulo, int fila);
    bool conceptoTipeado(int fila, const db::RecordSet& articulo, const business::FormatoCuenta& formato);
    bool conceptoAFIP(int fila);
    void percepcionAFIP(const ui::Grid& tributos, int fila);
    bool cargarTalonario(std::int16_t sucursal);
    // The loaded book in the header; its legend goes into the observations only while they hold no text
    // of the user's (empty, or the legend proposed before), so that a branch validated again loses
    // nothing typed there.
    void mostrarTalonario();
    std::string LOC_LeyendaPropuesta;
    // A new voucher's date: the general date, or its book's last issue date when later (`conLibro`:
    // the book of this voucher is loaded). A date the user typed over the proposal stays.
    void proponerFecha(bool conLibro);
    std::string LOC_FechaPropuesta;
    std::int32_t numeroPropuesto() const;
    // A new direct voucher's point of sale, proposed while the field holds none (opening, the account
    // accepted) as the other documents propose theirs, the caption naming the voucher at once; it is
    // checked as a typed one when the user leaves the field.
    void proponerSucursal();
    std::string LOC_SucursalPropuesta;
    void mostrarLibroMiPyme();
    bool prepararInternoDirecto();
    bool cuentaDelEncabezado();
    // The account's row in RsCuenta shown: name, document, MiPyme mark, postal code, VAT condition
    // and VAT perception; `cancel` after the message of what is missing.
    void mostrarCuentaLeida(bool& cancel);
    // The stored voucher's pieces (MFRMVentasFacturacionRenglonPedido_Carga.cpp): each read that finds
    // nothing shows its message, disables the save and answers False.
    bool avisoLectura(const char* mensaje);
    // The steps of VerificoAltaFactura: a new voucher's (recorded already, lines, date, book), a "PP"
    // remito recorded before (False = refused), the totals of an invoice, the stock and delivery place
    // of an "RP" remito.
    bool verificoAltaNueva();
    bool verificoRemitoRegistrado();
    bool verificoTotales();
    bool verificoEntregaRemito();
    void mostrarComprobanteGuardado();
    bool mostrarImportesGuardados();
    bool leerAsientosGuardados();
    bool cargarRenglonesFactura();
    bool mostrarImputacionesGuardadas();
    bool mostrarPercepcionesGuardadas();
    bool cargarRenglonesRemito();
    void renglonGuardado(int fila, const db::RecordSet& rs, const std::string& prefijo);
    bool cargarAplicaciones();
    void aplicacionGuardada(int fila, const db::RecordSet& rs);
    std::string cantidadAplicacion(const db::RecordSet& rs) const;
    bool cargarComprobantesAsociados();
    bool leerDenominacion();
    bool leerCuentaGuardada(bool remito);
    bool leerAgrupacionGuardada();
    bool leerPesadaRemito();
    bool mostrarEntregaRemito();
    void leerConductor();
    void Auxiliar_GotFocus();
    void Stabsolapas_GotFocus();
    void SCMDAsiento_Click();
    void SCMDAsientoCosto_Click();
    void SCMDAFIP_Click();
    void conectar();
    void conectarEncabezado();
    void conectarRenglones();
    void conectarAplicaciones();
    // Where F12 goes once the lines or the applied vouchers are accepted.
    void focoTrasGrilla(bool pasarPorComprobantes);
    bool totalesEditables() const { return !FPDSSubtotal.readOnly(); }
    std::string totalVencimientos_;
    std::int16_t sucursal() const;
    void ocultarPendiente();
    void tomarClaveGrabacion();

    reports::Reportes& reportes() { return reportesPropios_.obtener(s_, Reportes); }
    reports::ReportesFormulario reportesPropios_;

    data::Session& s_;
};

// The opener of the forms registry: the caller's properties set, shown modally, the after-close
// properties set, unloaded.
void AbrirVentasFacturacionRenglonPedido(forms::Apertura& a);

}  // namespace vouchers
