#pragma once
// "Novedades de Facturación" of purchases: the voucher a supplier sends (invoice, debit or credit
// note) for the purchase order lines marked in the order-line selection, in mode "A" (a new one),
// "C" (a stored one shown) or "B" (a stored one deleted), taken from GLO_Modo at the load. Its only
// opener is the selection's "&Generar", which hands it the document key, the account and the marked
// rows (its grid FSPRPedidosRenglon, read by name) and reads GLO_Respuesta after it closes. The
// supplier's letter, point of sale, number and CAI are typed; an internal voucher takes its book's.
//   MFRMComprasFacturacionRenglonPedido.cpp           the screen, load, first activation, modes, header
//   MFRMComprasFacturacionRenglonPedido_Grilla.cpp    the lines and applications from the marked rows,
//                                                     their checks and keys, the totals
//   MFRMComprasFacturacionRenglonPedido_Grabar.cpp    the save: checks, the voucher's record for
//                                                     posting/GrabarFacturaCompra
//   MFRMComprasFacturacionRenglonPedido_Asiento.cpp   the journal entry's input
//   MFRMComprasFacturacionRenglonPedido_Carga.cpp     a stored voucher shown for consult or delete
#include "business/journal/Asientos.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/ui/Ui.h"
#include "vouchers/DatosCAI.h"
#include "vouchers/LineasAsientoFacturacion.h"
#include "vouchers/NotaAjuste.h"
#include "vouchers/purchase_invoicing/posting/GrabarFacturaCompra.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vouchers {

// The purchase lines grid's last column (the 39 before it are the sales lines grid's).
inline constexpr int ComColTipoBien = 40;
inline constexpr int ComColumnas = ComColTipoBien;
// The purchase perception grid: description, amount, logical key.
inline constexpr int ComPercDescripcion = 1, ComPercImporte = 2, ComPercClave = 3;

class MFRMComprasFacturacionRenglonPedido : public forms::Formulario,
                                            public NotaAjuste<MFRMComprasFacturacionRenglonPedido> {
  public:
    explicit MFRMComprasFacturacionRenglonPedido(data::Session& s);

    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
    ui::Frame& SFRMComprobante = add<ui::Frame>("SFRMComprobante");
    ui::TextBox& FTXTCodigoComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTCodigoComprobante");
    ui::TextBox& FTXTComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTComprobante");
    ui::TextBox& FTXTLetracomprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTLetracomprobante");
    ui::Label& MLBLSucursal = addTo<ui::Label>(SFRMComprobante, "MLBLSucursal");
    ui::IntegerBox& FPLISucursalComprobante =
        addTo<ui::IntegerBox>(SFRMComprobante, "FPLISucursalComprobante");
    ui::Label& MLBLNumero = addTo<ui::Label>(SFRMComprobante, "MLBLNumero");
    ui::IntegerBox& FPLINumeroComprobante = addTo<ui::IntegerBox>(SFRMComprobante, "FPLINumeroComprobante");
    ui::Label& MLBLCAI = addTo<ui::Label>(SFRMComprobante, "MLBLCAI");
    ui::TextBox& FTXTCAI = addTo<ui::TextBox>(SFRMComprobante, "FTXTCAI");
    ui::Label& MLBLVtoCAI = addTo<ui::Label>(SFRMComprobante, "MLBLVtoCAI");
    ui::DateBox& FPDTVtoCAI = addTo<ui::DateBox>(SFRMComprobante, "FPDTVtoCAI");
    ui::Label& MLBLCompFiscal = addTo<ui::Label>(SFRMComprobante, "MLBLCompFiscal");
    ui::TextBox& FTXTCompFiscal = addTo<ui::TextBox>(SFRMComprobante, "FTXTCompFiscal");
    ui::Button& SCMDCAI = addTo<ui::Button>(SFRMComprobante, "SCMDCAI");
    // The shared header code names the point of sale so.
    ui::IntegerBox& FPLISucursal = FPLISucursalComprobante;

    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLCodigo = addTo<ui::Label>(SFRMCuenta, "MLBLCodigo");
    ui::IntegerBox& FPLICodigoUENCta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoUENCta");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Label& MLBLDnicuit = addTo<ui::Label>(SFRMCuenta, "MLBLDnicuit");
    ui::IntegerBox& FPLIDNICUIT = addTo<ui::IntegerBox>(SFRMCuenta, "FPLIDNICUIT");
    ui::MaskBox& FMSKDnicuit = addTo<ui::MaskBox>(SFRMCuenta, "FMSKDnicuit");
    ui::Label& MLBLCondicionIva = addTo<ui::Label>(SFRMCuenta, "MLBLCondicionIva");
    ui::TextBox& FTXTCondicionIVA = addTo<ui::TextBox>(SFRMCuenta, "FTXTCondicionIVA");
    ui::Label& MLBLAgrupacion = addTo<ui::Label>(SFRMCuenta, "MLBLAgrupacion");
    ui::ComboBox& MDBCAgrupacion = addTo<ui::ComboBox>(SFRMCuenta, "MDBCAgrupacion");

    ui::Label& MLBLFecha = add<ui::Label>("MLBLFecha");
    ui::DateBox& FPDTFecha = add<ui::DateBox>("FPDTFecha");
    ui::ComboBox& MCBXMoneda = add<ui::ComboBox>("MCBXMoneda");
    ui::Label& MLBLCotizacion = add<ui::Label>("MLBLCotizacion");
    ui::DecimalBox& FPDSCotizacionDolar = add<ui::DecimalBox>("FPDSCotizacionDolar");
    ui::Button& SCMDObservaciones = add<ui::Button>("SCMDObservaciones");
    ui::TextBox& FPMEObservaciones = add<ui::TextBox>("FPMEObservaciones");

    // The tabs: 0 the lines, 1 the order-line applications.
    ui::TabControl& Stabsolapas = add<ui::TabControl>("Stabsolapas", 2);
    ui::Grid& FSPRFacturaRenglon = addTo<ui::Grid>(Stabsolapas.page(0), "FSPRFacturaRenglon");
    ui::Label& MLBLSalirGrilla = addTo<ui::Label>(Stabsolapas.page(0), "MLBLSalirGrilla");
    ui::Grid& FSPRFacturaAplicacion = addTo<ui::Grid>(Stabsolapas.page(1), "FSPRFacturaAplicacion");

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
    ui::Button& SCMDGrabar = addTo<ui::Button>(SFRMBotones, "SCMDGrabar");
    ui::Button& SCMDVencimientos = addTo<ui::Button>(SFRMBotones, "SCMDVencimientos");
    ui::Button& SCMDAsiento = addTo<ui::Button>(SFRMBotones, "SCMDAsiento");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

    // Set by the opener before the showing.
    bool PrimeraActivacion = false;
    bool FacturaInterna = false;
    bool FacturaLiquidacionCtaOrden = false;
    bool FacturaDirecto = false;
    const ui::Form* ObjetoLlamador = nullptr;
    // A property of the opener by its name; false when unknown.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The form's state the other pieces read.
    std::string LOC_Modo;
    bool RecalculoHabilitado = false;
    bool ControlCeldaActivo = false;
    bool DiscriminaIVA = false;
    db::RecordSet RsCuenta, RsCondicionIva, RsCodigoPostal, RsImpuesto, LOC_RsComprobante;
    // The supplier's VAT perception (a typed account) and gross-income perception rate and minimum.
    double TasaPercepcionIVA = 0, MinimoPercepcionIVA = 0;
    double LOC_PorcentajePercIIBB = 0, LOC_MinimoPercIIBB = 0;
    // The voucher's journal entry and its VAT period.
    std::int16_t LOC_SucursalAsiento = 0;
    std::int32_t LOC_NumeroAsiento = 0;
    std::string LOC_PeriodoIVA;
    // The perception GrabarRetencionesMensuales writes, and the letter of the line check.
    std::string LOC_ClaveImpuesto, LOC_ErrorRenglon;

    // The header (MFRMComprasFacturacionRenglonPedido.cpp). InicializarControles sets a new voucher up
    // (False after the message of what is missing); VerificoBajaFactura is True when the stored one
    // may not be deleted.
    bool InicializarControles();
    bool InicializarAgrupaciones();
    bool VerificoBajaFactura();
    void FPDTFecha_Validate(bool& cancel);
    void FPDTVtoCAI_Validate(bool& cancel);
    // The supplier's number: False when it is refused as recorded already.
    bool ValidarNumeroComprobante();

    // The grids and totals (MFRMComprasFacturacionRenglonPedido_Grilla.cpp).
    bool InicializarGrilla();
    bool InicializarCeldaGrilla();
    void InicializarFormulas();
    void CargarPercepcionesIIBB();
    void AcumularAplicaciones();
    void BorrarAplicacionesPedido(const std::string& pedido);
    void ActualizarCambiosRenglones(int fila);
    void CalcularTotales();
    void CalcularTotalComprobante();
    // True when every line is right; else False with the letter "P", "C", "B" or "I".
    bool Correcto_FSPRFacturaRenglon(std::string& error);
    // True when a line is wrong (its message shown).
    bool ValidarRenglonesFactura();
    void FSPRFacturaRenglon_KeyDown(int& tecla);
    // A billing concept chosen in the concept lookup as one more line (F9, right click).
    void Agrega_Concepto_Facturacion();
    bool InicializoConceptoFacturacion(const std::string& rubro, std::int32_t articulo, int fila);
    void FSPRFacturaAplicacion_LeaveCell(int col, int fila, int nuevaCol, int nuevaFila, bool& cancel);
    void FSPRFacturaAplicacion_KeyDown(int& tecla);

    // The save (MFRMComprasFacturacionRenglonPedido_Grabar.cpp, posting/GrabarFacturaCompra).
    void SCMDGrabar_Click();
    bool VerificoDatosComprobante();
    // The lines' internal taxes brought to the total typed (the save spreads them alike on its record).
    void AjustarImpuestosInternos();
    // The voucher goes to the current account (the due-dates button enabled and shown).
    bool ConCuentaCorriente() const;
    // Everything the save writes, read from the form and the session once (the key as the session holds
    // it).
    purchase_invoicing::FacturaCompraAGrabar ArmarFacturaCompraAGrabar();
    // The save's steps one at a time in the caller's transaction, on the form's record: True when
    // written, False after the save error box; the numbers drawn come to LOC_SucursalAsiento,
    // LOC_NumeroAsiento and the number field. The header and a line go to the purchase tables.
    bool GrabarAltaCabeza();
    bool GrabarAltaRenglones(std::int16_t fila);
    bool GrabarAltaComprobante();
    bool GrabarBajaComprobante();
    bool GrabarAuditoria();
    // The register rows of the perception LOC_ClaveImpuesto.
    bool GrabarRetencionesMensuales();

    // The journal entry's input (MFRMComprasFacturacionRenglonPedido_Asiento.cpp) and its lines into
    // RenglonesAsiento (none after an error, which goes on to the save).
    void Llenar_Linea_Asiento(std::int32_t& cantidad);
    DatosAsientoFacturacion DatosAsientoCompra();
    std::vector<business::RenglonAsiento> RenglonesAsiento;

    // A stored voucher (MFRMComprasFacturacionRenglonPedido_Carga.cpp): False after its message, the
    // form hidden, when the header, the lines or a description is missing.
    bool CargarComprobanteCompra();
    bool LeerCabeceraFacturaCompra();

  private:
    friend class NotaAjuste<MFRMComprasFacturacionRenglonPedido>;
    template <class Paso>
    bool pasoGrabacion(Paso&& paso);
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void Auxiliar_GotFocus();
    void ConfigurarControlesModo();
    void SCMDVencimientos_Click();
    void SCMDSalir_Click();
    void MCBXMoneda_Cambio();
    void conectarEncabezado();
    void conectarGrillas();
    CamposCAI camposCAI();
    std::string cuitProveedor() const;
    void mensaje(const std::string& texto);
    bool leerCuentaProveedor();
    bool celdaArticulo(int fila);
    void celdaPrecio(int fila);
    void celdaFormulas(int fila);
    void celdaCosto(int fila, bool celdaLista);
    bool tasasIva(int fila, std::int16_t tasa, bool acrecentamiento);
    bool impuestoInterno(int fila, const db::RecordSet& articulo, const char* columna);
    bool imputacionArticulo(int fila, const db::RecordSet& articulo);
    db::RecordSet leerArticulo(const std::string& rubro, std::int32_t articulo);
    // The stored voucher's pieces.
    bool cargarRenglones();
    bool cargarAplicaciones();
    bool ocultarCarga(const char* texto);

    data::Session& s_;
    db::RecordSet LOC_RsArticulo;
    std::string totalVencimientos_;
};

// The opener of the forms registry: the caller's properties set, shown modally, unloaded.
void AbrirComprasFacturacionRenglonPedido(forms::Apertura& a);

}  // namespace vouchers
