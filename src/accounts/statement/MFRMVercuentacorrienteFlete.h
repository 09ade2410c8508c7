#pragma once
// "Visualización de Cuenta Corriente Fletes": the statement of a carrier's account. Its rows are the
// account's own movements by due date not yet covered by freight vouchers, and the freight voucher
// lines (IECTASCTESFL) in which the account is the carrier, grouped by freight voucher ("Vale Flete")
// with a balance per voucher and a running balance. There is no opening balance, no due or deferred
// total and no grouping. The twin of the account statement (MFRMVercuentacorriente), with the same
// movement actions; the main menu opens it in mode "C" (since the last current-account closing); it
// also takes mode "h" (no period: only freight voucher lines) and prepares its window for the batch
// modes "I", "H" and "R", which no caller uses.
//
// Files: life cycle, fields, the statement and the search here; the prints, the journal entry and
// the movement actions in MFRMVercuentacorrienteFlete_Acciones.cpp; the rows in LectorResumenFlete.cpp.
#include "accounts/statement/LectorResumenFlete.h"
#include "accounts/statement/ListadosCuentaCorriente.h"
#include "business/Cuit.h"
#include "data/Session.h"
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
#include <vector>

namespace reports {
struct Reportes;
}  // namespace reports

namespace accounts {

// The grid's columns.
enum ColumnaFlete : int {
    ColFleVencimiento = 1,
    ColFleVale,
    ColFleComprobante,
    ColFleDescripcion,
    ColFleImporte,
    ColFleSaldoVale,
    ColFleSaldo,
    ColFleTipoCbte,
    ColFleFechaCbte,
    ColFleCodCtaCte,
    ColFleSucursal,
    ColFleCaratula,
    ColFleVtoReal,
    ColFleCuentaUen,
    ColFleCuentaMae,
    ColFleIdentificacion,
    CantidadColumnasFlete = ColFleIdentificacion
};

class MFRMVercuentacorrienteFlete : public forms::Formulario {
  public:
    explicit MFRMVercuentacorrienteFlete(data::Session& s);
    ~MFRMVercuentacorrienteFlete() override;

    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLUen = addTo<ui::Label>(SFRMCuenta, "MLBLUen");
    ui::IntegerBox& FPLIUen = addTo<ui::IntegerBox>(SFRMCuenta, "FPLIUen");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMCuenta, "MLBLCuenta");
    ui::IntegerBox& FPLICuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICuenta");
    ui::Label& MLBLNombre = addTo<ui::Label>(SFRMCuenta, "MLBLNombre");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Label& MLBLDnicuit = addTo<ui::Label>(SFRMCuenta, "MLBLDnicuit");
    ui::MaskBox& FMSKDnicuit = addTo<ui::MaskBox>(SFRMCuenta, "FMSKDnicuit", business::kMascaraCuit);
    ui::Label& MLBLCondicioniva = addTo<ui::Label>(SFRMCuenta, "MLBLCondicioniva");
    ui::TextBox& FTXTCondicioniva = addTo<ui::TextBox>(SFRMCuenta, "FTXTCondicioniva");
    ui::Label& MLBLDireccion = addTo<ui::Label>(SFRMCuenta, "MLBLDireccion");
    ui::TextBox& FTXTDireccion = addTo<ui::TextBox>(SFRMCuenta, "FTXTDireccion");
    ui::Label& MLBLCiudad = addTo<ui::Label>(SFRMCuenta, "MLBLCiudad");
    ui::TextBox& FTXTCiudad = addTo<ui::TextBox>(SFRMCuenta, "FTXTCiudad");
    ui::Label& MLBLMoneda = addTo<ui::Label>(SFRMCuenta, "MLBLMoneda");
    ui::ComboBox& MCBXMoneda = addTo<ui::ComboBox>(SFRMCuenta, "MCBXMoneda");
    ui::Label& MLBLDesde = addTo<ui::Label>(SFRMCuenta, "MLBLDesde");
    ui::DateBox& FPDTDesde = addTo<ui::DateBox>(SFRMCuenta, "FPDTDesde");
    ui::Label& MLBLHasta = addTo<ui::Label>(SFRMCuenta, "MLBLHasta");
    ui::DateBox& FPDTHasta = addTo<ui::DateBox>(SFRMCuenta, "FPDTHasta");
    ui::CheckBox& MCHKExcluirValesCancelados = addTo<ui::CheckBox>(SFRMCuenta, "MCHKExcluirValesCancelados");
    ui::Grid& FSPRCuentascorrientes = add<ui::Grid>("FSPRCuentascorrientes");
    ui::Frame& MFRASaldos = add<ui::Frame>("MFRASaldos");
    ui::Label& MLBLSaldoCUenta = addTo<ui::Label>(MFRASaldos, "MLBLSaldoCUenta");
    ui::DecimalBox& FPDSSaldo = addTo<ui::DecimalBox>(MFRASaldos, "FPDSSaldo", 2);
    ui::Frame& SFRMBuscar = add<ui::Frame>("SFRMBuscar");
    ui::Label& MLBLBuscar = addTo<ui::Label>(SFRMBuscar, "MLBLBuscar");
    ui::TextBox& FTXTBuscar = addTo<ui::TextBox>(SFRMBuscar, "FTXTBuscar");
    ui::OptionButton& MOPTComprobante = addTo<ui::OptionButton>(SFRMBuscar, "MOPTComprobante");
    ui::OptionButton& MOPTDescripcion = addTo<ui::OptionButton>(SFRMBuscar, "MOPTDescripcion");
    ui::OptionButton& MOPTDebe = addTo<ui::OptionButton>(SFRMBuscar, "MOPTDebe");
    ui::Button& SCMDBuscar = addTo<ui::Button>(SFRMBuscar, "SCMDBuscar");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");
    ui::Button& SCMDAjustes = addTo<ui::Button>(SFRMBotones, "SCMDAjustes");
    ui::Button& SCMDApertura = addTo<ui::Button>(SFRMBotones, "SCMDApertura");
    ui::Button& SCMDConsultasVarias = addTo<ui::Button>(SFRMBotones, "SCMDConsultasVarias");
    ui::Button& SCMDImprimir = addTo<ui::Button>(SFRMBotones, "SCMDImprimir");
    ui::Button& SCMDImprimirDiscriminado = addTo<ui::Button>(SFRMBotones, "SCMDImprimirDiscriminado");
    ui::Button& SCMDImprimirAmbasOpciones = addTo<ui::Button>(SFRMBotones, "SCMDImprimirAmbasOpciones");
    ui::Frame& MFRMImprimiendo = add<ui::Frame>("MFRMImprimiendo");
    ui::Panel& SPANImprimiendo = addTo<ui::Panel>(MFRMImprimiendo, "SPANImprimiendo");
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
    // The print menu; nothing on this form opens it.
    ui::MenuItem& MNUImprimir = add<ui::MenuItem>("MNUImprimir");
    ui::MenuItem& MNUImprimirenlamonedaseleccionada =
        add<ui::MenuItem>("MNUImprimirenlamonedaseleccionada", &MNUImprimir);
    ui::MenuItem& MNUImprimirdiscriminadopormonedas =
        add<ui::MenuItem>("MNUImprimirdiscriminadopormonedas", &MNUImprimir);

    // ---- public members, set by the caller before the showing
    bool PrimeraActivacion = false;
    std::int16_t UenCuenta = 0;
    std::int32_t CodigoCuenta = 0;
    db::RecordSet RDO_Maestrocuentas;
    db::DateTime LOC_FechaDesde;
    db::DateTime LOC_FechaHasta;
    db::DateTime LOC_FechaTopeCbte;
    std::int16_t LOC_Agrupacion = 0;
    bool LOC_Pesos = true;
    std::string LOC_DescripcionMoneda;
    // The report output the prints go through; the form makes its own when the caller gives none.
    reports::Reportes* Reportes = nullptr;

    // A caller's input by its property name; false for one the form lacks.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    // The key of the grid's active row into the document-key globals and the selected movement;
    // False when a cell cannot be read or the row has no current-account voucher.
    bool LeerClaveFilaFlete();
    // Rebuilds the statement with the current state.
    void RefrescarResumen();

    const std::string& Modo() const { return modo_; }
    // The private currency mode: 0 local, a currency's code, -1 discriminated.
    std::int16_t MonedaElegida() const { return moneda_; }
    const std::vector<RenglonFlete>& Renglones() const { return renglones_; }

  private:
    // ---- life cycle, fields and the statement (MFRMVercuentacorrienteFlete.cpp)
    void Form_Load();
    void Form_Activate();
    void FPLIUen_Validate(bool& cancel);
    void FPLICuenta_Validate(bool& cancel);
    bool AutorizadoCuentaSegura();
    void PrepararPeriodoCuenta();
    void MostrarDatosCuenta();
    void MCBXMoneda_Click();
    void SCMDSalir_Click();
    bool EsModoLote() const;
    void HabilitarBotones(bool habilitar);
    void MostrarRenglones();
    void HabilitarBuscar();
    void SCMDBuscar_Click();
    void FSPRCuentascorrientes_RightClick(int fila);
    void VolverAGrilla();

    // ---- prints, journal entry and actions (MFRMVercuentacorrienteFlete_Acciones.cpp)
    void PrepararAcciones();
    bool Permitido(const char* clave);
    void SCMDImprimir_Click();
    void SCMDImprimirDiscriminado_Click();
    void SCMDImprimirAmbasOpciones_Click();
    std::string TituloImpresion() const;
    std::string PeriodoImpresion() const;
    void mnu_Asientocontable_Click();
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
    reports::Reportes& reportes();

    data::Session& s_;
    std::string modo_;
    std::int16_t moneda_ = 0;
    bool cuentaValidada_ = false;
    std::vector<RenglonFlete> renglones_;
    // The movement last selected for an action.
    std::int16_t cuotaElegida_ = 0;
    std::int32_t codigoCtaCteElegido_ = 0;
    std::int16_t sucursalElegida_ = 0;
    std::int32_t caratulaElegida_ = 0;
    std::int32_t filaBuscada_ = 0;
    reports::ReportesFormulario reportesPropios_;
};

}  // namespace accounts
