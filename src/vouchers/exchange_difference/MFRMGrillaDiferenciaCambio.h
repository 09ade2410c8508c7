#pragma once
// "Diferencias de Cambio Pendientes de Emitir": the exchange differences (IECTASCTESDC) that treasury
// documents left on instalments of vouchers in another currency and that no note has settled yet. The
// user picks them and the issuing buttons open the debit or credit note that settles them (the sales
// note MFRMVentasAjustes, the purchase note MFRMComprasAjustes, the sales invoicing form or, for a
// purchase selection netting to zero, the application voucher MFRMAplicacionDifCambio), all by name.
// With behaviour option 138 the purchases are settled by hand, difference by difference, in the
// multiple-application grid. The grouped mode (Shift+F12 in the account code) settles a block of rows
// in one note and offers the forced removal of a difference from the pending list.
//   MFRMGrillaDiferenciaCambio.cpp          the screen, the filters, both grids and their reads
//   MFRMGrillaDiferenciaCambio_Emision.cpp  the issuing buttons: the selection handed to the notes
//   MFRMGrillaDiferenciaCambio_Baja.cpp     the forced removal from the pending list
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "platform/ui/Ui.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vouchers {

inline constexpr std::string_view kGrillaDiferenciaCambio = "MFRMGrillaDiferenciaCambio";

// A settlement on behalf of third parties: "CA"-"FP", "CA"-"CP" or "TL"-"CP".
bool EsCuentaYOrden(std::string_view tipo, std::string_view codigo);

// Who issues the note that settles the differences.
enum class EmisorNotaDiferencia { Venta, CompraPropia, CompraRecibida };

struct CodigoNotaDiferencia {
    std::string Codigo;      // "NDDC" / "NCDC" ("NDDCA" / "NCDCA" in the grouped mode)
    std::string Afectacion;  // "D" / "H"
};

// The note's voucher code and side. `mismoLado`: the note's side equals the applied voucher's (in the
// multiple application: the net is a debit). A note on behalf of third parties, and a received one,
// take the opposite code of the company's own.
CodigoNotaDiferencia CodigoNotaDC(EmisorNotaDiferencia emisor, bool cuentaYOrden, bool mismoLado,
                                  bool agrupado);

// Rounded to `decimales`, halves away from zero (the amounts of the grids).
double RedondearImporte(double v, int decimales);

// A grid cell's number: blank or not wholly a number reads as 0.
double NumeroCelda(const std::string& t);

class MFRMGrillaDiferenciaCambio : public ui::Form {
  public:
    explicit MFRMGrillaDiferenciaCambio(data::Session& s);

    // The pending grid: one row per carátula, applied voucher, pair of rates and side.
    enum ColP {
        PFechaCaratula = 1,
        PSucCaratula,
        PNumeroCaratula,
        PComprobanteAplicado,
        PComprobanteCancelatorio,
        PCambioAplicado,
        PCambioCancelatorio,
        PDH,
        PImporte,
        PUenCuenta,
        PCodigoCuenta,
        PCuenta,
        PTipo,
        PCodigo,
        PLetra,
        PSucursal,
        PNumero,
        PFecha,
        PSucursalCaratula,
        PNumCaratula,
        PMoneda,
        PTipoEntidad,
        PCodigoCtaCte,
        PAfectacionCtaCte,
        PCantidad = PAfectacionCtaCte
    };
    // The multiple-application grid: one row per difference.
    enum ColM {
        MFechaCaratula = 1,
        MSucCaratula,
        MNumeroCaratula,
        MComprobanteAplicado,
        MComprobanteCancelatorio,
        MCambioAplicado,
        MCambioCancelatorio,
        MDH,
        MImporte,
        MUenCuenta,
        MCodigoCuenta,
        MCuenta,
        MTipo,
        MCodigo,
        MLetra,
        MSucursal,
        MNumero,
        MFecha,
        MCuota,
        MNumeroDC,
        MSucursalCaratula,
        MNumCaratula,
        MMoneda,
        MTipoEntidad,
        MCodigoCtaCte,
        MAfectacionCtaCte,
        MAplicado,
        MPendiente,
        MAplicar,
        MCantidad = MAplicar
    };

    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
    ui::Label& SPNLCartaPorte = add<ui::Label>("SPNLCartaPorte");
    ui::Frame& SFRMGeneral = add<ui::Frame>("SFRMGeneral");
    ui::Label& MLBLSeleccione = addTo<ui::Label>(SFRMGeneral, "MLBLSeleccione");
    ui::ComboBox& MCBXSeleccione = addTo<ui::ComboBox>(SFRMGeneral, "MCBXSeleccione");
    ui::Frame& SFRMOperacion = addTo<ui::Frame>(SFRMGeneral, "SFRMOperacion");
    ui::OptionButton& SOPTOperacionVenta = addTo<ui::OptionButton>(SFRMOperacion, "SOPTOperacionVenta");
    ui::OptionButton& SOPTOperacionCompra = addTo<ui::OptionButton>(SFRMOperacion, "SOPTOperacionCompra");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMGeneral, "MLBLCuenta");
    ui::IntegerBox& FPLIUENCuenta = addTo<ui::IntegerBox>(SFRMGeneral, "FPLIUENCuenta");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMGeneral, "FPLICodigoCuenta");
    ui::TextBox& FTXTRazonSocialCuenta = addTo<ui::TextBox>(SFRMGeneral, "FTXTRazonSocialCuenta");
    ui::Button& SCMDAyudaCuenta = addTo<ui::Button>(SFRMGeneral, "SCMDAyudaCuenta");
    ui::Frame& SFRMDebeHaber = addTo<ui::Frame>(SFRMGeneral, "SFRMDebeHaber");
    ui::OptionButton& SOPTAjusteDebito = addTo<ui::OptionButton>(SFRMDebeHaber, "SOPTAjusteDebito");
    ui::OptionButton& SOPTAjusteCredito = addTo<ui::OptionButton>(SFRMDebeHaber, "SOPTAjusteCredito");
    ui::Frame& SFRMComprobantes = addTo<ui::Frame>(SFRMGeneral, "SFRMComprobantes");
    ui::OptionButton& SOPTComprobanteDebito =
        addTo<ui::OptionButton>(SFRMComprobantes, "SOPTComprobanteDebito");
    ui::OptionButton& SOPTComprobanteCredito =
        addTo<ui::OptionButton>(SFRMComprobantes, "SOPTComprobanteCredito");
    ui::Grid& FSPRDiferenciaCambio = add<ui::Grid>("FSPRDiferenciaCambio");
    ui::Grid& FSPRDiferenciaCambioMA = add<ui::Grid>("FSPRDiferenciaCambioMA");
    ui::Label& MLBLMasInformacion = add<ui::Label>("MLBLMasInformacion");
    ui::Label& MLBLFijarCuenta = add<ui::Label>("MLBLFijarCuenta");
    ui::Label& MLBLTotal = add<ui::Label>("MLBLTotal");
    ui::DecimalBox& FPDSTotal = add<ui::DecimalBox>("FPDSTotal");
    ui::Label& MLBLAplicado = add<ui::Label>("MLBLAplicado");
    ui::DecimalBox& FPDSAplicado = add<ui::DecimalBox>("FPDSAplicado");
    ui::Label& Label2 = add<ui::Label>("Label2");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDAjustes = addTo<ui::Button>(SFRMBotones, "SCMDAjustes");
    ui::Button& SCMDAjustesManuales = addTo<ui::Button>(SFRMBotones, "SCMDAjustesManuales");
    ui::Button& SCMDSelTodo = addTo<ui::Button>(SFRMBotones, "SCMDSelTodo");
    ui::Button& SCMDDesSeleccionar = addTo<ui::Button>(SFRMBotones, "SCMDDesSeleccionar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");
    ui::Label& MFRAEspere = add<ui::Label>("MFRAEspere");
    // The manual note: which voucher and which side.
    ui::Frame& MFRAManual = add<ui::Frame>("MFRAManual");
    ui::Label& MLBLManualNoCancelado = addTo<ui::Label>(MFRAManual, "MLBLManualNoCancelado");
    ui::Label& MLBLManualComprobante = addTo<ui::Label>(MFRAManual, "MLBLManualComprobante");
    ui::Frame& MFRAManualOrigen = addTo<ui::Frame>(MFRAManual, "MFRAManualOrigen");
    ui::OptionButton& MOPTRecibido = addTo<ui::OptionButton>(MFRAManualOrigen, "MOPTRecibido");
    ui::OptionButton& MOPTPropio = addTo<ui::OptionButton>(MFRAManualOrigen, "MOPTPropio");
    ui::CheckBox& MCHKCuentaYOrden = addTo<ui::CheckBox>(MFRAManualOrigen, "MCHKCuentaYOrden");
    ui::Frame& MFRAManualNota = addTo<ui::Frame>(MFRAManual, "MFRAManualNota");
    ui::OptionButton& MOPTNC = addTo<ui::OptionButton>(MFRAManualNota, "MOPTNC");
    ui::OptionButton& MOPTND = addTo<ui::OptionButton>(MFRAManualNota, "MOPTND");
    ui::Button& SCMDContinuar = addTo<ui::Button>(MFRAManual, "SCMDContinuar");
    ui::Button& SCMDCancelar = addTo<ui::Button>(MFRAManual, "SCMDCancelar");
    ui::MenuItem& mnuAjustesdecompras = add<ui::MenuItem>("mnuAjustesdecompras");
    ui::MenuItem& mnuComprasRecibi = add<ui::MenuItem>("mnuComprasRecibi", &mnuAjustesdecompras);
    ui::MenuItem& mnuComprasGenero = add<ui::MenuItem>("mnuComprasGenero", &mnuAjustesdecompras);
    ui::MenuItem& MNUEliminar = add<ui::MenuItem>("MNUEliminar");
    ui::MenuItem& MNUEliminarPendientes = add<ui::MenuItem>("MNUEliminarPendientes", &MNUEliminar);

    bool PrimeraActivacion = false;

    // Form values (see the file's head).
    bool AplicacionMultipleHabilitada = false;
    bool ModoAplicacionMultiple = false;
    bool AjusteAgrupado = false;
    bool RecargarGrilla = true;
    bool ValidarAplicar = false;
    std::string ModoAnterior;
    // The note being prepared.
    double ImporteNota = 0;
    std::string LadoNota, LadoComprobanteAplicado;
    int CantidadDiferencias = 0;
    std::int32_t MonedaDiferencia = 0;
    std::int16_t SucursalCaratula = 0, TipoEntidad = 0;
    std::int32_t NumeroCaratula = 0, CodigoCtaCte = 0;
    std::string ObservacionNota, DescripcionNota;

    void Form_Activate();
    void MCBXSeleccione_Click();
    void SOPTOperacionVenta_Click();
    void SOPTOperacionCompra_Click();
    void FPLICodigoCuenta_GotFocus();
    void FPLICodigoCuenta_LostFocus();
    void FPLICodigoCuenta_KeyDown(int& tecla, int shift);
    void SCMDAyudaCuenta_Click();
    // The grids' reads (on their focus); the row count.
    int LeerPendientes();
    int LeerAplicacionMultiple();
    // F4 on a row of either grid.
    void FijarCuenta(ui::Grid& g);
    // The amount already applied to the difference of a row of the multiple-application grid.
    double ObtenerAplicadoDiferencia(int fila);
    // "D" when the difference has the side of its applied voucher, else "H".
    std::string ObtenerLadoDiferencia(int fila) const;
    void CalcularAplicado();
    void SCMDSelTodo_Click();
    void SCMDDesSeleccionar_Click();
    void LimpiarGrillas();
    void PrepararConsultaAplicaciones();
    void SCMDSalir_Click();

    // The issuing (MFRMGrillaDiferenciaCambio_Emision.cpp).
    void SCMDAjustes_Click();
    bool PrepararDiferenciaSeleccionada();
    bool PrepararAplicacionMultiple();
    bool PrepararAjusteAgrupado();
    // The code and side of the note for the prepared selection.
    CodigoNotaDiferencia CodigoNota(EmisorNotaDiferencia emisor) const;
    void mnuComprasRecibi_Click();
    void mnuComprasGenero_Click();
    void SCMDAjustesManuales_Click();
    void SCMDContinuar_Click();
    void SCMDCancelar_Click();

    // The forced removal (MFRMGrillaDiferenciaCambio_Baja.cpp).
    void EliminarDePendientes();

  private:
    bool esVenta() const { return SOPTOperacionVenta.value(); }
    std::int16_t uenCuenta() const;
    std::int32_t codigoCuenta() const;
    bool hayCuenta() const { return uenCuenta() != 0 || codigoCuenta() != 0; }
    ui::Grid& grillaVisible();
    void salirDeGrilla();
    void mostrarCuenta(ui::Grid& g, int fila, int colCuenta);
    void modoAgrupado(bool on);
    void validarAplicar(int fila, bool& cancel);
    void abrirNotaVentas(const CodigoNotaDiferencia& c);
    void abrirNotaCompras(const CodigoNotaDiferencia& c);
    void abrirAplicacion();
    void propiedadesNota(forms::Apertura& a) const;
    void claveDesde(const data::DiferenciaCambioSeleccionada& d);

    data::Session& s_;
};

void RegistrarGrillaDiferenciaCambio(forms::Aperturas& registro);

}  // namespace vouchers
