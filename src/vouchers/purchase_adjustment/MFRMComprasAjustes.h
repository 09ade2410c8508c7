#pragma once
// "Novedades de Ajustes" of purchases: the debit and credit notes the company receives from its
// suppliers and other accounts ("NDEB", "NCRE", any purchase-side code of the voucher grid, and the
// exchange-difference notes "NCDC" / "NDDC"), in mode "A" (a new note), "C" (a stored one shown) or
// "B" (a stored one deleted), taken from GLO_Modo at the first activation. A received note keeps the
// supplier's letter, point of sale and number and carries the supplier's CAI; it has no number of its
// own, no electronic authorisation and no printing.
//   MFRMComprasAjustes.cpp             the screen, the modes, starting a note, instalments, cancel
//   MFRMComprasAjustes_Encabezado.cpp  the account, the voucher code, the date and the CAI data
//   MFRMComprasAjustes_Grillas.cpp     the imputation and perception grids and the totals
//   MFRMComprasAjustes_Grabar.cpp      the save: the checks, then the record's save and the deletion
//   MFRMComprasAjustes_Grabacion.cpp   the note on the form as its save's record
//   MFRMComprasAjustes_Asiento.cpp     the journal entry's lines
//   posting/GrabarAjusteCompra         the save from the record (one transaction, audit)
//   MFRMComprasAjustes_Carga.cpp       a stored note shown for consult or delete
#include "business/Monedas.h"
#include "business/journal/Asientos.h"
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/ui/Ui.h"
#include "vouchers/DatosCAI.h"
#include "vouchers/ImputacionesAjuste.h"
#include "vouchers/NotaAjuste.h"
#include "vouchers/PropiedadesAjuste.h"
#include "vouchers/purchase_adjustment/TotalesAjusteCompra.h"
#include "vouchers/purchase_adjustment/posting/GrabarAjusteCompra.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vouchers {

class MFRMComprasAjustes : public forms::Formulario,
                           public PropiedadesNotaAjuste,
                           public NotaAjuste<MFRMComprasAjustes> {
  public:
    explicit MFRMComprasAjustes(data::Session& s);

    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
    // Every field, grid and total; in modes "C" and "B" only the buttons stay usable.
    ui::Frame& SFRMContenedor = add<ui::Frame>("SFRMContenedor");
    ui::Frame& SFRMComprobante = addTo<ui::Frame>(SFRMContenedor, "SFRMComprobante");
    ui::TextBox& FTXTCodigoComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTCodigoComprobante");
    ui::TextBox& FTXTComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTComprobante");
    ui::Label& MLBLLetra = addTo<ui::Label>(SFRMComprobante, "MLBLLetra");
    ui::TextBox& FTXTLetracomprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTLetracomprobante");
    ui::Label& MLBLSucursal = addTo<ui::Label>(SFRMComprobante, "MLBLSucursal");
    ui::IntegerBox& FPLISucursal = addTo<ui::IntegerBox>(SFRMComprobante, "FPLISucursal");
    ui::Label& MLBLNumero = addTo<ui::Label>(SFRMComprobante, "MLBLNumero");
    ui::IntegerBox& FPLINumeroComprobante = addTo<ui::IntegerBox>(SFRMComprobante, "FPLINumeroComprobante");
    ui::Label& MLBLFecha = addTo<ui::Label>(SFRMComprobante, "MLBLFecha");
    ui::DateBox& FPDTFecha = addTo<ui::DateBox>(SFRMComprobante, "FPDTFecha");
    ui::Label& MLBLMoneda = addTo<ui::Label>(SFRMComprobante, "MLBLMoneda");
    ui::ComboBox& MCBXMoneda = addTo<ui::ComboBox>(SFRMComprobante, "MCBXMoneda");
    ui::Label& MLBLCotizacion = addTo<ui::Label>(SFRMComprobante, "MLBLCotizacion");
    ui::DecimalBox& FPDSCotizacionDolar = addTo<ui::DecimalBox>(SFRMComprobante, "FPDSCotizacionDolar");
    ui::Label& MLBLCAI = addTo<ui::Label>(SFRMComprobante, "MLBLCAI");
    ui::TextBox& FTXTCAI = addTo<ui::TextBox>(SFRMComprobante, "FTXTCAI");
    ui::Label& MLBLVtoCAI = addTo<ui::Label>(SFRMComprobante, "MLBLVtoCAI");
    ui::DateBox& FPDTVtoCAI = addTo<ui::DateBox>(SFRMComprobante, "FPDTVtoCAI");
    ui::Label& MLBLCompFiscal = addTo<ui::Label>(SFRMComprobante, "MLBLCompFiscal");
    ui::TextBox& FTXTCompFiscal = addTo<ui::TextBox>(SFRMComprobante, "FTXTCompFiscal");
    ui::Button& SCMDCAI = addTo<ui::Button>(SFRMComprobante, "SCMDCAI");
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
    ui::Grid& FSPRImputaciones = addTo<ui::Grid>(SFRMContenedor, "FSPRImputaciones");
    ui::Label& MLBLSalirGrilla = addTo<ui::Label>(SFRMContenedor, "MLBLSalirGrilla");
    ui::Grid& FSPRPercepciones = addTo<ui::Grid>(SFRMContenedor, "FSPRPercepciones");
    ui::Button& SCMDImputaciones = addTo<ui::Button>(SFRMContenedor, "SCMDImputaciones");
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
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& SCMDVencimientos = add<ui::Button>("SCMDVencimientos");
    ui::Button& SCMDAsiento = add<ui::Button>("SCMDAsiento");
    ui::Button& SCMDDifCambioApl = add<ui::Button>("SCMDDifCambioApl");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    // No caller records a note for a typed taxpayer: the taxpayer frame is not offered.
    static constexpr bool GuardaDatosOtraCuenta = false;
    // A property of the callers by its name (the account fields among them); false when unknown.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The form's values the grids, the totals and the save read.
    std::string ModoOperacion;
    db::RecordSet RsCuenta, RsCondicionIva, RsCodigoPostal, RsImpuesto, RsComprobante;
    bool DiscriminaIVA = false;
    double TasaIVA = 0, TasaAdicional = 0, TasaPercepcionIVA = 0, MinimoPercepcionIVA = 0,
           TasaPercepcionIIBB = 0;
    std::int16_t SucursalAsiento = 0;
    std::int32_t NumeroAsiento = 0;
    std::string PeriodoIVAAsiento;
    bool ValidacionCeldaActiva = false;
    std::string CuentaDiferenciaCambio;
    double NetoImputaciones = 0;
    TotalesAjusteCompra Totales;

    // The columns of the perception grid (the imputation grid's are ColumnasImputacion's).
    static constexpr int ColPercDescripcion = 1, ColPercImporte = 2, ColPercClave = 3;

    // The header (MFRMComprasAjustes_Encabezado.cpp). InicializarControlesCuenta reads and applies
    // the account (False: refused, after its message); InicializarControles loads the voucher code.
    bool InicializarControlesCuenta();
    bool InicializarControles();

    // The grids and totals (MFRMComprasAjustes_Grillas.cpp).
    void InicializarRenglon(int fila);
    // The imputation grid back to its one default row for the voucher code just loaded; the
    // totals, the taxes and the instalments computed from the rows dropped go with them, so that
    // the totals never show rows the grid no longer holds (an exchange-difference note keeps its
    // totals: its one row is the difference, on the account its opener gave).
    void QuitarRenglones();
    // True = the account cell is wrong, the cursor stays.
    bool ValidarCuentaImputacion(int fila, const std::string& codigo);
    // True = the grid may not be left.
    bool ValidarGrillaImputaciones();
    bool RenglonesCompletos(bool todos);
    bool CalcularNetoImputaciones();
    void CargarPercepciones();
    void HabilitarImpuestos(bool editables);
    void CalcularTotales();

    // Consult and delete (MFRMComprasAjustes_Carga.cpp): the stored note of the document key shown,
    // and in mode "B" whether it may be deleted (SCMDGrabar left enabled). LeerComprobante is False
    // after its message when the note cannot be read; VerificoBajaFactura True when it is blocked.
    void CargarComprobante();
    bool LeerComprobante();
    bool VerificoBajaFactura();

    // The save (MFRMComprasAjustes_Grabar.cpp). ValidarGrabacion is True when the note may be saved
    // (else its message has been shown and the focus moved); GrabarNota saves the note's record in the
    // mode ("A" the note, "B" its deletion) with the audit row and is False after the save error box.
    bool ValidarGrabacion();
    bool GrabarNota();
    // The note on the form as its save's record (MFRMComprasAjustes_Grabacion.cpp).
    purchase_adjustment::AjusteCompraAGrabar ArmarAjusteCompraAGrabar();

    // The journal entry's input lines of the note on the form, into RenglonesAsiento
    // (MFRMComprasAjustes_Asiento.cpp).
    void Llenar_Linea_Asiento(std::int32_t& cantidad);
    std::vector<business::RenglonAsiento> RenglonesAsiento;

  private:
    friend class NotaAjuste<MFRMComprasAjustes>;
    // After the UEN lookup GLO_Modo stays as the lookup left it; the account check clears the
    // chosen-row globals.
    static constexpr bool kModoTrasAyudaUen = false;
    static constexpr bool kGuardaCuentaElegida = false;
    void Form_Activate();
    void Form_Unload();
    void Auxiliar_GotFocus();
    void SCMDVencimientos_Click();
    void limpiarCuenta();
    CamposCAI camposCAI();
    // The CAI, its due date and the fiscal-printer flag belong to one supplier's printed book: a new
    // note starts without them, and an account other than the one they were given for empties them
    // (its own book fills them again when the voucher number is typed).
    void vaciarCAI();
    void cuentaDelCAI();
    std::pair<std::int16_t, std::int32_t> cuentaCAI_{};

    // The header (MFRMComprasAjustes_Encabezado.cpp).
    void conectarEncabezado();
    void FPDTFecha_Validate(bool& cancel);

    // The grids (MFRMComprasAjustes_Grillas.cpp).
    void conectarGrillas();
    void FSPRImputaciones_LeaveCell(int col, int fila, int nuevaCol, int nuevaFila, bool& cancel);
    void FSPRImputaciones_KeyDown(int& tecla);
    void salirDeGrilla();
    std::string cuentaImputacion(std::int16_t moneda);

    // The save's button (MFRMComprasAjustes_Grabar.cpp); a stored note shown and its exchange
    // differences (MFRMComprasAjustes_Carga.cpp).
    void SCMDGrabar_Click();
    void mostrarComprobante();
    void SCMDDifCambioApl_Click();

    data::Session& s_;
    // The total the instalment editor was last given, as its field shows it.
    std::string totalVencimientos_;
};

// The opener of the forms registry: the caller's properties set, shown modally and unloaded.
void AbrirComprasAjustes(forms::Apertura& a);

}  // namespace vouchers
