#pragma once
// "Novedades de Ajustes": the sales debit and credit adjustment notes of the current accounts
// ("NDEB", "NCRE", and the exchange-difference notes "NDDC", "NCDC", "NDDCA", "NCDCA"), in mode
// "A" (a new note), "C" (a stored one shown) or "B" (a stored one deleted), taken from GLO_Modo at
// the first activation. Opened by name from the main menu, the statements, the voucher grid and the
// exchange-difference grid, each with the properties below.
//   MFRMVentasAjustes.cpp             the screen, the modes, starting a note, instalments, cancel
//   MFRMVentasAjustes_Encabezado.cpp  the account and voucher-book set-up and the header checks
//   MFRMVentasAjustes_Grillas.cpp     the imputation and perception grids and the totals
//   MFRMVentasAjustes_Grabar.cpp      the save (checks, CAE, the record's save, QR image, printing)
//   MFRMVentasAjustes_Grabacion.cpp   the note on the form as its save's record, and its single writes
//   MFRMVentasAjustes_Asiento.cpp     the journal entry's lines
//   posting/GrabarAjusteVenta         the save from the record (one transaction, audit)
//   MFRMVentasAjustes_Carga.cpp       a stored note shown for consult or delete, and its entry
#include "business/Monedas.h"
#include "business/journal/Asientos.h"
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "documents/wsfe/ComprobanteWSFE.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/ui/Ui.h"
#include "reports/ConfiguracionReporte.h"
#include "vouchers/NotaAjuste.h"
#include "vouchers/PropiedadesAjuste.h"
#include "vouchers/sales_adjustment/TotalesAjuste.h"
#include "vouchers/sales_adjustment/posting/GrabarAjusteVenta.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vouchers {

// The document key the caller left, kept while a new note is typed.
struct ComprobanteAsociadoAjuste {
    std::string TipoComprobante, CodigoComprobante, LetraComprobante;
    std::int16_t PuntoVenta = 0;
    std::int32_t Numero = 0;
    db::DateTime Fecha;
};

class MFRMVentasAjustes : public forms::Formulario,
                          public reports::DocumentoImprimible,
                          public PropiedadesNotaAjuste,
                          public NotaAjuste<MFRMVentasAjustes> {
  public:
    explicit MFRMVentasAjustes(data::Session& s);

    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
    // Every field, grid and total; in modes "C" and "B" only the buttons stay usable.
    ui::Frame& SFRMContenedor = add<ui::Frame>("SFRMContenedor");
    ui::Frame& SFRMComprobante = addTo<ui::Frame>(SFRMContenedor, "SFRMComprobante");
    // Captions of the boxes the frames leave unnamed (layout only).
    ui::Label& MLBLSucursal = addTo<ui::Label>(SFRMComprobante, "MLBLSucursal");
    ui::IntegerBox& FPLISucursal = addTo<ui::IntegerBox>(SFRMComprobante, "FPLISucursal");
    ui::TextBox& FTXTCodigoComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTCodigoComprobante");
    ui::TextBox& FTXTLetracomprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTLetracomprobante");
    ui::Label& MLBLNumero = addTo<ui::Label>(SFRMComprobante, "MLBLNumero");
    ui::IntegerBox& FPLINumeroComprobante = addTo<ui::IntegerBox>(SFRMComprobante, "FPLINumeroComprobante");
    ui::TextBox& FTXTComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTComprobante");
    ui::CheckBox& SCHKAnulacion = addTo<ui::CheckBox>(SFRMComprobante, "SCHKAnulacion");
    ui::Label& MLBLComprobanteFCE = addTo<ui::Label>(SFRMComprobante, "MLBLComprobanteFCE");
    ui::ComboBox& MCBXFEMipymeComercializa = addTo<ui::ComboBox>(SFRMComprobante, "MCBXFEMipymeComercializa");
    ui::Label& MLBLCAE = addTo<ui::Label>(SFRMComprobante, "MLBLCAE");
    ui::TextBox& FTXTCAE = addTo<ui::TextBox>(SFRMComprobante, "FTXTCAE");
    ui::Frame& SFRMCuenta = addTo<ui::Frame>(SFRMContenedor, "SFRMCuenta");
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
    ui::Label& MLBLFacturaCredito = addTo<ui::Label>(SFRMCuenta, "MLBLFacturaCredito");
    ui::Label& MLBLIncluyeIVA = addTo<ui::Label>(SFRMCuenta, "MLBLIncluyeIVA");
    ui::Label& MLBLFecha = addTo<ui::Label>(SFRMContenedor, "MLBLFecha");
    ui::DateBox& FPDTFecha = addTo<ui::DateBox>(SFRMContenedor, "FPDTFecha");
    ui::Label& MLBLMoneda = addTo<ui::Label>(SFRMContenedor, "MLBLMoneda");
    ui::ComboBox& MCBXMoneda = addTo<ui::ComboBox>(SFRMContenedor, "MCBXMoneda");
    ui::Label& MLBLCotizacion = addTo<ui::Label>(SFRMContenedor, "MLBLCotizacion");
    ui::DecimalBox& FPDSCotizacionDolar = addTo<ui::DecimalBox>(SFRMContenedor, "FPDSCotizacionDolar");
    ui::Label& MLBLTasaIVA = addTo<ui::Label>(SFRMContenedor, "MLBLTasaIVA");
    ui::IntegerBox& FPLICodigoTasaIVA = addTo<ui::IntegerBox>(SFRMContenedor, "FPLICodigoTasaIVA");
    ui::Label& MLBLPorcentajeIVA = addTo<ui::Label>(SFRMContenedor, "MLBLPorcentajeIVA");
    ui::DecimalBox& FPDSValorIVA = addTo<ui::DecimalBox>(SFRMContenedor, "FPDSValorIVA");
    ui::Grid& FSPRImputaciones = addTo<ui::Grid>(SFRMContenedor, "FSPRImputaciones");
    ui::Label& MLBLSalirGrilla = addTo<ui::Label>(SFRMContenedor, "MLBLSalirGrilla");
    ui::Button& SCMDImputaciones = addTo<ui::Button>(SFRMContenedor, "SCMDImputaciones");
    ui::Grid& FSPRPercepciones = addTo<ui::Grid>(SFRMContenedor, "FSPRPercepciones");
    ui::Button& SCMDObservaciones = addTo<ui::Button>(SFRMContenedor, "SCMDObservaciones");
    ui::TextBox& FPMEObservaciones = addTo<ui::TextBox>(SFRMContenedor, "FPMEObservaciones");
    ui::Frame& SFRMTotales = addTo<ui::Frame>(SFRMContenedor, "SFRMTotales");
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
    ui::Label& MLBLTotal = addTo<ui::Label>(SFRMTotales, "MLBLTotal");
    ui::DecimalBox& FPDSTotal = addTo<ui::DecimalBox>(SFRMTotales, "FPDSTotal");
    ui::Frame& SSFRPantallaImpresora = add<ui::Frame>("SSFRPantallaImpresora");
    ui::OptionButton& SOPTMail = addTo<ui::OptionButton>(SSFRPantallaImpresora, "SOPTMail");
    ui::OptionButton& SOPTPantalla = addTo<ui::OptionButton>(SSFRPantallaImpresora, "SOPTPantalla");
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& SCMDVencimientos = add<ui::Button>("SCMDVencimientos");
    ui::Button& SCMDAsiento = add<ui::Button>("SCMDAsiento");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    // Set by the callers before the showing, besides those of every adjustment note.
    bool SinPercepcionIIBB = false;
    bool AjusteAgrupado = false;
    // A property of the callers by its name (the account fields among them); false when unknown.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The form's values the save, the postings and the printing read.
    std::string ModoOperacion;
    std::string SalidaElectronicaDefecto;
    ComprobanteAsociadoAjuste ComprobanteAsociado;
    db::RecordSet RsCuenta, RsCondicionIva, RsCodigoPostal, RsImpuesto, RsComprobante;
    bool DiscriminaIVA = false;
    double TasaIVA = 0, TasaAdicional = 0, TasaPercepcionIVA = 0, MinimoPercepcionIVA = 0;
    std::int16_t SucursalAsiento = 0;
    std::int32_t NumeroAsiento = 0;
    std::string PeriodoIVAAsiento;
    bool Desenganchar = false;
    bool ValidacionCeldaActiva = false;
    std::string CuentaDiferenciaCambio;
    // The amounts of the last computation, and the grid's last accepted net.
    TotalesAjuste Totales;
    double NetoImputaciones = 0;

    // The columns of the imputation grid and of the perception grid.
    static constexpr int ColCuenta = 1, ColDescripcion = 2, ColLado = 3, ColImporte = 4;
    static constexpr int ColPercDescripcion = 1, ColPercImporte = 2, ColPercClave = 3, ColPercTasa = 4,
                         ColPercBase = 5, ColPercMinimo = 6;
    // The perception row formula: the rate on the base when the base exceeds the minimum.
    static constexpr const char* FormulaPercepcion = "if(E#>F#,ROUND(D#*E#/100,2),0)";
    // The grouped adjustment's own ledger key for the difference account.
    static constexpr const char* ClaveDifCambioAgrupado = "DIFERENCIA_COTIZACION_AGRUPADO";

    bool InicializarControlesCuenta();
    bool InicializarControles();
    // Consult and delete (MFRMVentasAjustes_Carga.cpp): the stored note of the document key shown,
    // and in mode "B" whether it may be deleted (SCMDGrabar left enabled) and whether deleting means
    // only unhooking its exchange differences (Desenganchar). LeerComprobante is False after its
    // message when the note cannot be read.
    void CargarComprobante();
    bool LeerComprobante();

    // The save (MFRMVentasAjustes_Grabar.cpp). ValidarGrabacion is True when the note may be saved
    // (else its message has been shown and the focus moved); GrabarNota saves the note's record in the
    // mode ("A" the note, "B" its deletion) with the audit row and is False after the save error box.
    bool ValidarGrabacion();
    bool AvisarTotalVencimientos();
    bool GrabarNota();
    // The note on the form as its save's record (MFRMVentasAjustes_Grabacion.cpp).
    sales_adjustment::AjusteVentaAGrabar ArmarAjusteVentaAGrabar();
    void GuardarImagenQR();
    // GLO_PathWSFE + "\QR_" + company CUIT + "_" + type + point of sale + number: the QR image AFIP's
    // answer left.
    std::string ArchivoQR;

    // The grids and totals (MFRMVentasAjustes_Grillas.cpp).
    void InicializarRenglon(int fila);
    // True = the account cell is wrong, the cursor stays.
    bool ValidarCuentaImputacion(int fila, const std::string& codigo);
    // True = the grid may not be left.
    bool ValidarGrillaImputaciones();
    bool RenglonesCompletos();
    bool CalcularNetoImputaciones();
    void CargarPercepciones();
    void InicializarPercepciones();
    void CalcularTotales();

    // An electronic book (MFRMVentasAjustes_Electronico.cpp): AFIP's type and the output choice, the
    // request record filled from the note, and the request with its answer taken into the form
    // (False after its message: nothing is to be written).
    bool PrepararComprobanteElectronico();
    documents::ComprobanteWSFE ArmarComprobanteElectronico();
    bool SolicitarCAEAjuste();
    // AFIP's type, point of sale and number of the CAE this save obtained (number 0: none).
    struct CAEAjuste {
        std::int16_t CbteTipo = 0, PtoVta = 0;
        std::int32_t CbteNro = 0;
    };
    // The AFIP service; SolicitarCAE when empty.
    std::function<bool(documents::ComprobanteWSFE&)> SolicitarComprobante;
    // The company's own CBU and alias, read by the save's checks for a credit-invoice book.
    std::string CbuEmpresa, AliasCbuEmpresa;

    // The save's writes one by one on the note as the form holds it, inside a save the caller runs
    // (MFRMVentasAjustes_Grabacion.cpp; sales_adjustment::PasosAjusteVenta). The document key is the
    // session's (GLO_TipoComprobante ... GLO_CodigoCuentaComprobante); each step is False after the
    // save error box and raises an unexpected error after naming itself; the numbers it draws are
    // shown (FPLINumeroComprobante, SucursalAsiento, NumeroAsiento).
    bool GrabarAltaCabeza();
    bool GrabarAltaLiquidacionCtaOrdenCabeza();
    // `fila` of the instalment editor's grid, from 1.
    bool GrabarAltaCtaCte(std::int16_t fila);
    // The VAT perception and the gross-income perceptions, each with its register row.
    bool GrabarImpuestos();
    // Every write of a new note in order: header (and QR row), instalments, settled differences,
    // taxes and the journal entry.
    bool GrabarAltaNota(bool conQR);

    // Printing and mailing after the save (MFRMVentasAjustes_Impresion.cpp). `Imprimir` prints the
    // note of the document key: the dot-matrix layout (arguments `ArgumentosMatricial`) for a book
    // that is not electronic and whose report does not end in "RPT", else the template with the data
    // of `TextoDatosReporte`: printed with the book's copies, or for an electronic book exported to
    // `ArchivoPdfMail` ("Mail") or previewed. `ImprimirNota` mails an electronic note with "Mail"
    // chosen (`EnviarNotaPorMail`, False when the account has no recipients) and takes every other
    // one through the numbered print. The report output is `Reportes` (its own when unset).
    void Imprimir() override;
    std::string ArgumentosMatricial() const;
    std::string TextoDatosReporte() const;
    bool EnviarNotaPorMail();
    void ImprimirNota();
    std::string ArchivoPdfMail;
    reports::Reportes* Reportes = nullptr;

    // The journal entry, nothing for a branch without entries (a single write as above), and its input
    // lines of the note on the form into RenglonesAsiento (MFRMVentasAjustes_Asiento.cpp).
    void GrabarAlta_Asiento();
    void Llenar_Linea_Asiento(std::int32_t& cantidad);
    std::vector<business::RenglonAsiento> RenglonesAsiento;

  private:
    friend class NotaAjuste<MFRMVentasAjustes>;
    // The note's mode is back in GLO_Modo after the UEN lookup; the account taken stays in
    // GLO_CodigoElegido.
    static constexpr bool kModoTrasAyudaUen = true;
    static constexpr bool kGuardaCuentaElegida = true;
    void SCMDGrabar_Click();
    // The loading's pieces (MFRMVentasAjustes_Carga.cpp).
    void mostrarComprobante();
    void cargarImputaciones();
    bool leerDescripciones(const db::RecordSet& r);
    void decidirBaja();
    void Form_Activate();
    void Form_Unload();
    void Auxiliar_GotFocus();
    void SCMDVencimientos_Click();
    void SCMDAsiento_Click();
    bool esCredito() const { return s_.GLO_ClaseMovimiento == 2; }
    void limpiarCuenta();

    // The header (MFRMVentasAjustes_Encabezado.cpp).
    void conectarEncabezado();
    std::string tipoComprobanteCuenta(std::uint8_t clase) const;
    bool leerTasaIVA(std::int16_t codigo);
    bool verificarCuentaYOrden();
    bool cargarTalonario();
    // The only point of sale of the note's voucher type, proposed while the branch field holds 0 (0
    // when the type has none or several: the user types it).
    // A new note saves only with its voucher book loaded (a branch given, its code shown).
    bool talonarioCargado() const;
    // The branch left empty, named as the form labels it (on leaving the field and at "Grabar").
    static constexpr const char* kSinSucursal = "Se debe Ingresar un Valor en \"Sucursal\"";
    void FPLICodigoCuenta_LostFocus();
    void FPLISucursal_Validate(bool& cancel);
    void FPLISucursal_LostFocus();
    void FPDTFecha_Validate(bool& cancel);
    void FPLICodigoTasaIVA_Validate(bool& cancel);

    // The grids (MFRMVentasAjustes_Grillas.cpp).
    void conectarGrillas();
    void prepararGrillaImputaciones(bool generaAsientos);
    void FSPRImputaciones_LeaveCell(int col, int fila, int nuevaCol, int nuevaFila, bool& cancel);
    void FSPRImputaciones_KeyDown(int& tecla);
    std::string cuentaImputacion(const std::string& clave, std::int16_t moneda);

    // The save's pieces (MFRMVentasAjustes_Grabacion.cpp): the QR image's name for a document key; the
    // numbers a save drew shown; one single write run on the note's record (with the QR row when
    // `conQR`), False after its box.
    std::string archivoQR(const business::ClaveDocumento& k) const;
    void mostrarNumeros(const sales_adjustment::NumerosAjusteVenta& n);
    bool pasoNota(const std::function<bool(sales_adjustment::PasosAjusteVenta&)>& paso, bool conQR = false);
    std::vector<std::string> argumentosNota() const;
    reports::Reportes& reportes();
    std::unique_ptr<reports::Reportes> reportesPropios_;

    data::Session& s_;
    CAEAjuste caeAjuste_;
    std::uint8_t claseComprobante_ = 0;
    bool generaAsientos_ = true;
    // The total the instalment editor was last given, as its field shows it.
    std::string totalVencimientos_;
};

// The opener of the forms registry: the caller's properties set, shown modally and unloaded.
void AbrirVentasAjustes(forms::Apertura& a);

}  // namespace vouchers
