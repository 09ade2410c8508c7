#pragma once
// "Visualización de Cuenta Corriente": the account statement. Interactive in the modes "C" (since the
// last current-account closing), "h" (historic, a typed period) and "d" (historic, discriminated by
// currency); unattended in the batch modes "I", "H", "D" and "DC", where the first activation prints
// (or mails) one statement per row of RDO_Maestrocuentas and the window closes itself. The mode is
// the caller's GLO_Modo at load; VencEmi "V" builds it by due date (one row per instalment), "E" by
// issue date (one row per voucher). Row 1 of the grid is the opening balance, the movements follow
// with their running balance; the totals are the due balance (rows dated up to GLO_FechaResto), the
// deferred balance and their sum.
//
// Files: life cycle, modes, the account and UEN fields, the grouping, currency and period here;
// the statement itself (opening balance, rows, running balance, totals, search, F9) in
// MFRMVercuentacorriente_Resumen.cpp; the print, the mail, the batch run, the mailing label and
// the journal-entry action in MFRMVercuentacorriente_Impresion.cpp; the SQL in
// LectorResumenCuenta.cpp and, shared with the statement listings, database/procedures/ConsultaResumen.h.
#include "accounts/statement/ListadosCuentaCorriente.h"
#include "business/Cuit.h"
#include "data/Session.h"
#include "database/procedures/ConsultaResumen.h"
#include "forms/Libreria.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"
#include "reports/CampoVB.h"
#include "reports/ReportesFormulario.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace reports {
struct Reportes;
struct SolicitudReporte;
}  // namespace reports

namespace accounts {

// The grid's columns.
enum ColumnaResumen : int {
    ColFecha = 1,
    ColComprobante,
    ColDescripcion,
    ColDebe,
    ColHaber,
    ColSaldo,
    ColTipoCbte,
    ColFechaCbte,
    ColCodCtaCte,
    ColSucursal,
    ColCaratula,
    ColCodCbte,
    ColLetraCbte,
    ColSucCbte,
    ColNumCbte,
    ColCuota,
    ColDolarDebe,
    ColDolarHaber,
    ColDolarSaldo,
    CantidadColumnasResumen = ColDolarSaldo
};

class MFRMVercuentacorriente : public forms::Formulario {
  public:
    explicit MFRMVercuentacorriente(data::Session& s);
    ~MFRMVercuentacorriente() override;

    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLUen = addTo<ui::Label>(SFRMCuenta, "MLBLUen");
    ui::IntegerBox& FPLIUen = addTo<ui::IntegerBox>(SFRMCuenta, "FPLIUen");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMCuenta, "MLBLCuenta");
    ui::IntegerBox& FPLICuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Label& MLBLDnicuit = addTo<ui::Label>(SFRMCuenta, "MLBLDnicuit");
    ui::MaskBox& FMSKDnicuit = addTo<ui::MaskBox>(SFRMCuenta, "FMSKDnicuit", business::kMascaraCuit);
    ui::Label& MLBLCondicioniva = addTo<ui::Label>(SFRMCuenta, "MLBLCondicioniva");
    ui::TextBox& FTXTCondicioniva = addTo<ui::TextBox>(SFRMCuenta, "FTXTCondicioniva");
    ui::Label& MLBLDireccion = addTo<ui::Label>(SFRMCuenta, "MLBLDireccion");
    ui::TextBox& FTXTDireccion = addTo<ui::TextBox>(SFRMCuenta, "FTXTDireccion");
    ui::Label& MLBLResponsable = addTo<ui::Label>(SFRMCuenta, "MLBLResponsable");
    ui::TextBox& FTXTResponsable = addTo<ui::TextBox>(SFRMCuenta, "FTXTResponsable");
    ui::Label& MLBLClasificador = addTo<ui::Label>(SFRMCuenta, "MLBLClasificador");
    ui::TextBox& FTXTClasificador = addTo<ui::TextBox>(SFRMCuenta, "FTXTClasificador");
    ui::Label& MLBLAgrupacion = addTo<ui::Label>(SFRMCuenta, "MLBLAgrupacion");
    ui::ComboBox& MDBCAgrupacion = addTo<ui::ComboBox>(SFRMCuenta, "MDBCAgrupacion");
    ui::Label& MLBLMoneda = addTo<ui::Label>(SFRMCuenta, "MLBLMoneda");
    ui::ComboBox& MCBXMoneda = addTo<ui::ComboBox>(SFRMCuenta, "MCBXMoneda");
    ui::Label& MLBLDesde = addTo<ui::Label>(SFRMCuenta, "MLBLDesde");
    ui::DateBox& FPDTDesde = addTo<ui::DateBox>(SFRMCuenta, "FPDTDesde");
    ui::Label& MLBLHasta = addTo<ui::Label>(SFRMCuenta, "MLBLHasta");
    ui::DateBox& FPDTHasta = addTo<ui::DateBox>(SFRMCuenta, "FPDTHasta");
    ui::Grid& FSPRCuentascorrientes = add<ui::Grid>("FSPRCuentascorrientes");
    ui::Label& MLBLVencimientosPosteriores = add<ui::Label>("MLBLVencimientosPosteriores");
    ui::Frame& MFRASaldos = add<ui::Frame>("MFRASaldos");
    ui::Label& MLBLVencido = addTo<ui::Label>(MFRASaldos, "MLBLVencido");
    ui::DecimalBox& FPDSVencido = addTo<ui::DecimalBox>(MFRASaldos, "FPDSVencido", 2);
    ui::Label& MLBLDiferido = addTo<ui::Label>(MFRASaldos, "MLBLDiferido");
    ui::DecimalBox& FPDSDiferido = addTo<ui::DecimalBox>(MFRASaldos, "FPDSDiferido", 2);
    ui::Label& MLBLSaldoCUenta = addTo<ui::Label>(MFRASaldos, "MLBLSaldoCUenta");
    ui::DecimalBox& FPDSSaldo = addTo<ui::DecimalBox>(MFRASaldos, "FPDSSaldo", 2);
    ui::Frame& SFRMBuscar = add<ui::Frame>("SFRMBuscar");
    ui::Label& MLBLBuscar = addTo<ui::Label>(SFRMBuscar, "MLBLBuscar");
    ui::TextBox& FTXTBuscar = addTo<ui::TextBox>(SFRMBuscar, "FTXTBuscar");
    ui::OptionButton& MOPTComprobante = addTo<ui::OptionButton>(SFRMBuscar, "MOPTComprobante");
    ui::OptionButton& MOPTDescripcion = addTo<ui::OptionButton>(SFRMBuscar, "MOPTDescripcion");
    ui::OptionButton& MOPTDebe = addTo<ui::OptionButton>(SFRMBuscar, "MOPTDebe");
    ui::OptionButton& MOPTHaber = addTo<ui::OptionButton>(SFRMBuscar, "MOPTHaber");
    ui::Button& SCMDBuscar = addTo<ui::Button>(SFRMBuscar, "SCMDBuscar");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");
    ui::Button& SCMDAjustes = addTo<ui::Button>(SFRMBotones, "SCMDAjustes");
    ui::Button& SCMDApertura = addTo<ui::Button>(SFRMBotones, "SCMDApertura");
    ui::Button& SCMDConsultasVarias = addTo<ui::Button>(SFRMBotones, "SCMDConsultasVarias");
    ui::Button& SCMDImprimir = addTo<ui::Button>(SFRMBotones, "SCMDImprimir");
    ui::Frame& MFRMImprimiendo = add<ui::Frame>("MFRMImprimiendo");
    ui::Panel& SPANImprimiendo = addTo<ui::Panel>(MFRMImprimiendo, "SPANImprimiendo");
    ui::Button& SCMDCancelar = addTo<ui::Button>(MFRMImprimiendo, "SCMDCancelar");
    // The movement's pop-up menu.
    ui::MenuItem& mnu_popupcuentacorriente = add<ui::MenuItem>("mnu_popupcuentacorriente");
    ui::MenuItem& mnu_Asientocontable = add<ui::MenuItem>("mnu_Asientocontable", &mnu_popupcuentacorriente);
    ui::MenuItem& mnuModificardescripcion =
        add<ui::MenuItem>("mnuModificardescripcion", &mnu_popupcuentacorriente);
    ui::MenuItem& MNUVencimientosdelcomprobante =
        add<ui::MenuItem>("MNUVencimientosdelcomprobante", &mnu_popupcuentacorriente);
    ui::MenuItem& MNUModificarfechavto = add<ui::MenuItem>("MNUModificarfechavto", &mnu_popupcuentacorriente);
    // The adjustment notes of the account ("&Ajustes").
    ui::MenuItem& mnuNotasdeajustes = add<ui::MenuItem>("mnuNotasdeajustes");
    ui::MenuItem& mnuNotacreditoventa = add<ui::MenuItem>("mnuNotacreditoventa", &mnuNotasdeajustes);
    ui::MenuItem& mnuNotadebitoventa = add<ui::MenuItem>("mnuNotadebitoventa", &mnuNotasdeajustes);
    ui::MenuItem& mnuSeparadorNotas = add<ui::MenuItem>("mnuSeparadorNotas", &mnuNotasdeajustes);
    ui::MenuItem& mnuNotacreditocompra = add<ui::MenuItem>("mnuNotacreditocompra", &mnuNotasdeajustes);
    ui::MenuItem& mnuNotadebitocompra = add<ui::MenuItem>("mnuNotadebitocompra", &mnuNotasdeajustes);
    // The opening balance of an opening-balance row ("A&pertura").
    ui::MenuItem& MNUApertura = add<ui::MenuItem>("MNUApertura");
    ui::MenuItem& MNUAltaapertura = add<ui::MenuItem>("MNUAltaapertura", &MNUApertura);
    ui::MenuItem& MNUBajaapertura = add<ui::MenuItem>("MNUBajaapertura", &MNUApertura);
    ui::MenuItem& MNUModificacionapertura = add<ui::MenuItem>("MNUModificacionapertura", &MNUApertura);
    // The related queries ("&Consultas Vs.").
    ui::MenuItem& MNUConsultasvarias = add<ui::MenuItem>("MNUConsultasvarias");
    ui::MenuItem& mnu_Cuentacorrienteencereal =
        add<ui::MenuItem>("mnu_Cuentacorrienteencereal", &MNUConsultasvarias);
    ui::MenuItem& MNUCCCServicios = add<ui::MenuItem>("MNUCCCServicios", &mnu_Cuentacorrienteencereal);
    ui::MenuItem& MNUCCCAcopio = add<ui::MenuItem>("MNUCCCAcopio", &mnu_Cuentacorrienteencereal);
    ui::MenuItem& MNUCCCOtros = add<ui::MenuItem>("MNUCCCOtros", &mnu_Cuentacorrienteencereal);
    ui::MenuItem& MNUConsultasvariaspendientes =
        add<ui::MenuItem>("MNUConsultasvariaspendientes", &MNUConsultasvarias);
    ui::MenuItem& MNUPendientesderemitir =
        add<ui::MenuItem>("MNUPendientesderemitir", &MNUConsultasvariaspendientes);
    ui::MenuItem& MNUPendienteremitirventa =
        add<ui::MenuItem>("MNUPendienteremitirventa", &MNUPendientesderemitir);
    ui::MenuItem& MNUPendienteremitircompra =
        add<ui::MenuItem>("MNUPendienteremitircompra", &MNUPendientesderemitir);
    ui::MenuItem& MNUPendientesdefacturar =
        add<ui::MenuItem>("MNUPendientesdefacturar", &MNUConsultasvariaspendientes);
    ui::MenuItem& MNUPendientefacturarventa =
        add<ui::MenuItem>("MNUPendientefacturarventa", &MNUPendientesdefacturar);
    ui::MenuItem& MNUPendientefacturarcompra =
        add<ui::MenuItem>("MNUPendientefacturarcompra", &MNUPendientesdefacturar);
    ui::MenuItem& MNUPendientesnc = add<ui::MenuItem>("MNUPendientesnc", &MNUConsultasvariaspendientes);
    ui::MenuItem& MNUPendientencventa = add<ui::MenuItem>("MNUPendientencventa", &MNUPendientesnc);
    ui::MenuItem& MNUPendientenccompra = add<ui::MenuItem>("MNUPendientenccompra", &MNUPendientesnc);
    ui::MenuItem& MNUPendientesdeservicios =
        add<ui::MenuItem>("MNUPendientesdeservicios", &MNUConsultasvariaspendientes);
    ui::MenuItem& MNUObligaciones = add<ui::MenuItem>("MNUObligaciones", &MNUConsultasvarias);
    // The print menu of the freight statement; nothing on this form opens it.
    ui::MenuItem& MNUImprimir = add<ui::MenuItem>("MNUImprimir");
    ui::MenuItem& MNUImprimirMoneda = add<ui::MenuItem>("MNUImprimirMoneda", &MNUImprimir);
    ui::MenuItem& MNUImprimirDiscriminado = add<ui::MenuItem>("MNUImprimirDiscriminado", &MNUImprimir);

    // ---- public members, set by the caller before the showing
    bool PrimeraActivacion = false;
    std::string VencEmi;
    std::int16_t UenCuenta = 0;
    std::int32_t CodigoCuenta = 0;
    db::DateTime LOC_FechaDesde;
    db::DateTime LOC_FechaHasta;
    db::DateTime LOC_FechaTopeCbte;
    // Interactive: the account shown. Batch: the accounts to process, in the caller's order.
    db::RecordSet RDO_Maestrocuentas;
    std::int16_t LOC_Agrupacion = 0;
    bool LOC_Pesos = true;
    std::int16_t LOC_MONEDA = 0;
    std::string LOC_DescripcionMoneda;
    // Batch output: "I" print, "M" mail (an account without recipients gets nothing), "A" mail or
    // print; empty in interactive use.
    std::string LOC_ImpresoraMail;
    // The report output the prints go through; the form makes its own when the caller gives none.
    reports::Reportes* Reportes = nullptr;

    // A caller's input by its property name; false for one the form lacks.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    // The key of a grid row into the document-key globals and the selected movement; False when a
    // cell cannot be read.
    bool LeerClaveFila(int fila);
    // Rebuilds the statement with the current state.
    void ActualizarResumenCuenta();
    // The name the account's other windows knew the refresh by.
    void RefrescarResumen() { ActualizarResumenCuenta(); }
    // Appends below the statement the account's tax-exemption certificates that expire within 45
    // days (the notice a customer gets with the statement).
    void AgregarAvisoVencimientoExenciones();

    // The mode letter the form took at load.
    const std::string& Modo() const { return modo_; }
    // The statement shown (opening balances, rows, totals).
    const resumen::Resumen& ResumenActual() const { return resumen_; }

  private:
    // ---- life cycle and fields (MFRMVercuentacorriente.cpp)
    void Form_Load();
    void Form_Activate();
    void FPLIUen_Validate(bool& cancel);
    void FPLICuenta_Validate(bool& cancel);
    bool AutorizadoCuentaSegura();
    void PrepararPeriodoCuenta();
    void MostrarDatosCuenta();
    void MDBCAgrupacion_Click();
    void MCBXMoneda_Click();
    void SCMDSalir_Click();
    bool EsModoInteractivo() const;
    bool EsModoLote() const;
    std::string TituloModo() const;
    std::string SufijoBase() const;
    void LlenarMonedas();

    // ---- the statement (MFRMVercuentacorriente_Resumen.cpp)
    resumen::Filtro FiltroActual() const;
    bool CalcularSaldoInicial(bool verificarImpresion);
    bool CargarMovimientosCuenta(bool soloContar);
    void MostrarRenglones();
    void AgregarEncabezadoAviso();
    void AgregarRenglonAviso();
    void MostrarTotal(ui::DecimalBox& campo, db::Currency valor);
    bool PeriodoValido();
    void HabilitarBuscar();
    void SCMDBuscar_Click();
    void MarcarVencimientosPosteriores();
    void FSPRCuentascorrientes_KeyDown(int& tecla);
    void FSPRCuentascorrientes_RightClick(int fila);
    void AvisarBaseIndefinida(bool conAviso);

    // ---- printing, batch, label, journal entry (MFRMVercuentacorriente_Impresion.cpp)
    void SCMDImprimir_Click();
    bool TieneMovimientosOSaldo();
    void ImprimirResumen();
    enum class SalidaResumen { Imprimir, Nada };
    // Mails the statement when it goes by mail; what is left to do with it.
    SalidaResumen EnviarResumenPorEmail(const reports::SolicitudReporte& pedido);
    std::string CuerpoEmailResumen() const;
    std::string TituloImpresion() const;
    std::string PeriodoImpresion() const;
    reports::SolicitudReporte SolicitudResumen();
    void ProcesarLote();
    void MostrarCuentaImprimiendo();
    void MarcarEtiquetaMailing(bool marca);
    void mnu_Asientocontable_Click();
    void SCMDCancelar_Click();
    reports::Reportes& reportes();

    // ---- the actions on the account and its movements (MFRMVercuentacorriente_Acciones.cpp)
    void PrepararAcciones();
    bool Permitido(const char* clave);
    void VolverAGrilla();
    void mnuModificardescripcion_Click();
    void MNUVencimientosdelcomprobante_Click();
    void MNUModificarfechavto_Click();
    void SCMDAjustes_Click();
    void AbrirNota(const char* clave, const char* formulario, const char* codigo, bool venta);
    void SCMDApertura_Click();
    void AbrirApertura(const char* modo, const char* sufijo);
    void SCMDConsultasVarias_Click();
    void AbrirCtaCteCereal(const char* clave, std::int16_t tipoMovimiento);
    void ImprimirPendientes(const char* tipo, const char* lado);
    void MNUPendientesdeservicios_Click();
    // The account shown, as the openers of other forms take it.
    CuentaMostrada CuentaActual();
    void MNUObligaciones_Click();
    void ImprimirListado(const char* listado, const std::string& archivo,
                         const reports::ColeccionCampos& valores);

    data::Session& s_;
    std::string modo_;
    std::string captionAyuda_;
    // The opening balances, rows and totals of the statement shown.
    resumen::Resumen resumen_;
    bool hayParaImprimir_ = false;
    bool imprimirDeshabilitado_ = false;
    bool cuentaValidada_ = false;
    // The movement last selected for an action.
    std::int16_t cuotaElegida_ = 0;
    std::int32_t codigoCtaCteElegido_ = 0;
    std::int16_t sucursalElegida_ = 0;
    std::int32_t caratulaElegida_ = 0;
    std::int32_t filaBuscada_ = 0;
    reports::ReportesFormulario reportesPropios_;
};

}  // namespace accounts
