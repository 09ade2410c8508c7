#pragma once
// "Canje Contable": the canje (carátula movement class 16), one document for one account that offsets,
// in one balanced carátula, current-account instalments, debit and credit lines on accounts, sundry
// vouchers of other parties, ledger lines (with their own-farm distribution), withholdings and the
// values received and given. Its sections must net to zero.
//
// The caller picks the mode in `Action` (1 a new canje, 3 the deletion of a stored one, 4 its view;
// any other value sets up nothing), sets `primeractivacion`, the carátula key (`GI_Cla_CAR_SUCURSAL`,
// `GL_Cla_CAR_CARATULA`), `TABLA` (the form whose "SFRMFondo" is refreshed on leaving) and the
// imputation mask `imput_canjes`, and shows it modally; the form hides itself on Salir and the caller
// unloads it. Every caller of this program opens it in view mode; entry and deletion are the same form.
// Later activations (back from a dialog) change nothing.
//
// Files: IEMFRMCanjes.cpp the screen, the first activation per mode, the new canje's defaults,
// HabilitarEncabezado, Reinicializar, the save button's protocol, Rehacer, Salir, CerrarCursores, the
// keys and the three header dialogs (observations, rates, a referenced receipt's observations);
// IEMFRMCanjes_Validacion.cpp the numbered field checks ValidarCampo, ValidarForm and the whole canje's
// section checks; IEMFRMCanjes_Encabezado.cpp the header's events, its lookups and the voucher code applied;
// IEMFRMCanjes_Campos.cpp the numbered field loader LlenarCampo (header, section totals, the totals tab)
// and the load of a stored canje (LlenarForm, AbrirMaestro, LlenarEncabezado, LlenarCuerpo,
// CargarDistribucionEP, the deletion lock);
// IEMFRMCanjes_Solapas.cpp the tab list (InicializarSolapas), the filling of a tab (LlenarSolapa), its
// enabling and disabling with the row locks of its rows (HabilitarSolapa, DeshabilitarSolapa) and the
// tab control's Click and GotFocus;
// IEMFRMCanjes_Grillas.cpp the seven grids: their definitions (sub-areas 1 to 7) and their events
// through the kit's documents::GrillaDocumento; IEMFRMCanjes_Eventos.cpp the grids' frame (focus,
// totals on leaving) and their named key procedures;
// IEMFRMCanjes_DCCtaCte.cpp the D/C notes on accounts in entry mode (filler, checks, lookups);
// IEMFRMCanjes_CtaCteVarios.cpp the current-account and sundry-voucher grids' editing in entry mode;
// IEMFRMCanjes_Selecciones.cpp their choosers and the rows the chosen instalments become;
// IEMFRMCanjes_Retenciones.cpp the withholdings grid and the bases of its regimes;
// IEMFRMCanjes_DCContabilidad.cpp the ledger lines in entry mode on the accounting grids' engine;
// IEMFRMCanjes_Valores.cpp the two values grids in entry mode (class and total checks, the class
// button and its dialogs, the keys, the deletion with its cheque lock) and the portfolio pick;
// sections/IEMFRMCanjes_Secciones.cpp the stored lines of the sections (openers, loaders, fillers);
// outputs/IEMFRMCanjes_Impresion.cpp the print button, the listing copy, certificates, PDFs and mail;
// IEMFRMCanjes_CtaCte.cpp the Varios instalment and exchange difference of the save, the current-account
// reversal of a deletion; IEMFRMCanjes_ActCtasCtes.cpp the save's current-account posting;
// IEMFRMCanjes_GrabarAsiento.cpp the save's journal entry; IEMFRMCanjes_Distribucion.cpp the own-farm
// vouchers' save and removal; LectorCanje.h the canje's reads.
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "data/Session.h"
#include "data/globals/Tesoreria.h"
#include "documents/CalculoRetenciones.h"
#include "documents/CamposEncabezado.h"
#include "documents/CopiaCaratula.h"
#include "documents/GrillaDocumento.h"
#include "documents/LineasCaratula.h"
#include "documents/SalidasDocumento.h"
#include "documents/SeleccionCuotas.h"
#include "documents/distribution/VerificacionDistribucionEP.h"
#include "documents/posting/PagosVarios.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/ProtocoloApertura.h"
#include "forms/Validacion.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"
#include "reports/ReportesFormulario.h"
#include "treasury/canje/posting/CtaCteCanje.h"
#include "treasury/canje/posting/GrabarCanje.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/value_lines/LineaValorGrilla.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace documents {
class GrillaValores;
class GrillaRenglonesContables;
class CeldasCtaCte;
struct CarteraCheques;
struct DocumentoDistribucionEP;
}  // namespace documents

namespace documents {
struct DocumentoValoresCaratula;
}

namespace treasury::canje {

struct LineaRegularizacion;

// The tabs, numbered from 1 as the forms library counts them.
namespace solapa {
inline constexpr int CtaCte = 1, DCCtaCte = 2, Varios = 3, DCContabilidad = 4, Retenciones = 5,
                     ValoresIng = 6, ValoresEgr = 7, Totales = 8, Cantidad = 8;
}
// The grids' sub-areas, in the order the first activation registers them (not the tabs' order).
namespace subarea {
inline constexpr int CtaCte = 1, DCCtaCte = 2, DCContabilidad = 3, Varios = 4, Retenciones = 5,
                     ValoresIng = 6, ValoresEgr = 7, Cantidad = 7;
}

// The imputation mask's bits, one per section.
namespace imputacion {
inline constexpr std::uint8_t CtaCte = 1, DCCtaCte = 2, DCContabilidad = 4, Varios = 8, ValoresIng = 16,
                              ValoresEgr = 32;
}

// "Imprime :" item data.
namespace impresion {
inline constexpr long NoImprime = 0, UnaCopia = 1, DosCopias = 2, Pantalla = 3, Pdf = 4, Mail = 5;
}

// The columns the form and its callers name.
namespace colctacte {
inline constexpr int TipoComprobante = 5, CodigoComprobante = 6, PuntoVenta = 8, Numero = 9, Bloqueo = 16,
                     DH = 17, Moneda = 18, Cambio = 23, Pago = 25, Cantidad = 29;
}
namespace coldcctacte {
inline constexpr int DH = 20, Monto = 25, Cantidad = 26;
}
namespace colvarios {
inline constexpr int Bloqueo = 12, DH = 13, Pago = 21, Cantidad = 26;
}
namespace colretenciones {
inline constexpr int RetAplicada = 13, Cantidad = 16;
}
namespace colvalores {
inline constexpr int Total = 25, ClaveBloqueo = 26, Cantidad = 27;
}

class IEMFRMCanjes : public forms::Formulario, public forms::ProtocoloApertura {
  public:
    explicit IEMFRMCanjes(data::Session& s);
    ~IEMFRMCanjes() override;

    // The caller's properties (Action and primeractivacion: forms::ProtocoloApertura).
    ui::Form* TABLA = nullptr;
    std::int16_t GI_Cla_CAR_SUCURSAL = 0;
    std::int32_t GL_Cla_CAR_CARATULA = 0;
    std::uint8_t imput_canjes = 0;
    // A property by its name; false for a name the form does not take.
    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);

    // The canje's result sets (CerrarCursores closes them all). The save, deletion and print calls are
    // prepared by the procedure that runs them, on the save protocol.
    data::Recordset PR_Mae_Caratulas, PR_Det_CtaCte, PR_Det_DCCtaCte, PR_Det_Varios, PR_Det_DCContabilidad,
        PR_Det_Retenciones, PR_Det_Valores;
    data::Recordset PR_Aux_Operador, PR_Aux_Caja, PR_Aux_Cuenta, PR_Aux_CodigoPostal, PR_Aux_Moneda,
        PR_Aux_TipComprobante, PR_Aux_CodComprobante, PR_Aux_CodComprobanteSuc, PR_Aux_OperadorCodComp,
        PR_Aux_DocContable, PR_Aux_CuentaDC, PR_Aux_CodComprobanteDC, PR_Aux_AgrupacionDC, PR_Aux_MonedaDC,
        PR_Aux_ConceptoContable, PR_Aux_PlanCuentas, PR_Aux_ClaseValor, PR_Aux_ComTerceros,
        PR_Aux_Certificado;

    // The canje's state.
    std::int16_t LOC_UenCanje = 0;
    std::int16_t LOC_GrupoOperador = 0, LOC_CodigoOperador = 0;
    std::int32_t LOC_Caja = 0;
    db::DateTime LOC_FechaCaja;
    std::string LOC_TipoComprobante, LOC_CodigoComprobante, LOC_DocContable;
    std::int16_t LOC_CopiasComprobante = 0;
    std::int16_t LOC_UenCuenta = 0;
    std::int32_t LOC_CodigoCuenta = 0;
    std::int16_t LOC_UenEntidad = 0;
    std::int32_t LOC_CodigoEntidad = 0;
    std::string LOC_NombreCuenta, LOC_Domicilio;
    std::int32_t LOC_CodigoPostal = 0;
    std::string LOC_CodigoOficialPostal, LOC_Localidad, LOC_Cuit;
    std::int32_t LOC_Agrupacion = 0, LOC_CodigoCtaCteAgrupacion = 0;
    std::int16_t LOC_Moneda = 0;
    std::string LOC_Observaciones;
    std::string LOC_ClaveBloqueo;
    std::string LOC_Tabla;
    bool LOC_FormularioCargado = false;
    bool LOC_OmitirLostFocus = false;
    bool LOC_SinPermisoCtaCte = false;
    bool LOC_SinPermisoCambioCtaCte = false, LOC_SinPermisoCambioCompraVenta = false;
    std::int16_t LOC_UenCuentaAnterior = 0;
    std::int32_t LOC_CodigoCuentaAnterior = 0;
    std::string LOC_CambioAnterior, LOC_CodCompAnterior;
    std::int32_t LOC_NumeroCaratula = 0, LOC_NumeroAsiento = 0;
    std::uint8_t LOC_EstadoGrabacion = 0;
    std::string LOC_AvisoRegularizacion;
    // The own-farm distribution lines of the canje: the form's own list, never the session's, so that a
    // document opened from the canje cannot replace it.
    std::vector<data::DistribucionEP> RenglonDistribucionEP;
    // A distribution that could not be read whole (the lines read stay; the box said so).
    bool DistribucionIncompleta = false;

    // The save of a new canje or the deletion of a stored one; true when it committed. Set, `grabacion`
    // runs instead (a test's stand-in).
    std::function<bool()> grabacion;

    // The save's state and its writers (IEMFRMCanjes_Grabar.cpp; the posting in posting/GrabarCanje).
    // ArmarCanjeAGrabar fills the canje's records once at "Grabar", ArmarCanjeABorrar the stored canje's
    // once at its deletion. The _GrabarDetalle writers count their bank movements on
    // `ContadorMovBancarios`.
    // `ImpresionTrasGrabar`, when set, replaces the printing of a saved canje (Impresiones);
    // `MotorAsiento`, when set, the journal-entry engine's GenerarAsiento.
    std::int16_t ContadorMovBancarios = 0;
    std::function<void()> ImpresionTrasGrabar;
    std::function<bool(business::CabeceraAsiento&, std::vector<business::RenglonAsiento>&)> MotorAsiento;
    documents::CabeceraCaratula CabeceraGrabacion();
    void ArmarCanjeAGrabar(CanjeAGrabar& c);
    void ArmarCanjeABorrar(CanjeABorrar& c);
    bool ExistenChequesAutomaticos();
    bool BorrarForm();
    bool CanjeConCuenta() const;
    // The imputation lines of the current-account, D/C current-account and Varios grids
    // (IEMFRMCanjes_GrabarDetalle.cpp), each grid's rows read once as the save writes them after the
    // header; the _GrabarDetalle writers write them from the form's state (its carátula).
    std::vector<LineaImputacionCanje> LineasCtaCte();
    std::vector<NotaDCCanje> NotasDC(bool conLineas);
    std::vector<LineaImputacionCanje> LineasVarios();
    db::Value UenLineas();
    // The D/C notes' columns as the current accounts read them; the note's number shown in its row.
    static documents::ColumnasDCCtaCte ColumnasDC();
    std::function<void(int fila, std::int32_t numero)> NotaNumerada();
    void SsprCtaCte_GrabarDetalle();
    void SsprDCCtaCte_GrabarDetalle();
    void SsprVarios_GrabarDetalle();
    // The current accounts (IEMFRMCanjes_CtaCte.cpp, the posting in posting/CtaCteCanje): the Varios
    // payments posted and taken back by the shared sundry postings with this canje's exchange difference,
    // the exchange difference of one payment of this canje, the reversal of a stored canje's
    // current-account side from its loaded lines.
    documents::PagosVarios PagosVariosCanje();
    std::vector<documents::CuotaImputada> CuotasVarios();
    void ActPagosVarios();
    void BajaPagosVarios();
    void ComprobanteDiferenciaCotizacion(const documents::CuotaImputada& cuota,
                                         const documents::PagoCuota& pago);
    CtaCteCanjeABorrar CtaCteABorrar();
    // The current-account posting of the save (IEMFRMCanjes_ActCtasCtes.cpp): the instalments paid, the
    // D/C notes with their tax rows ("B4396", "G2784" when above 0) and the canje's own movement, read
    // once for branch `sucursal` (CtaCteAGrabar); ActCtasCtes posts them for the form's carátula.
    CtaCteCanjeAGrabar CtaCteAGrabar(std::int16_t sucursal);
    MovimientoPropioCanje MovimientoPropio(std::int16_t sucursal, const std::string& fecha);
    void ActCtasCtes();
    // The journal entry of the save (IEMFRMCanjes_GrabarAsiento.cpp): the header and input lines from the
    // seven grids for a carátula and entry (ArmarAsiento, the form's by default), handed to the engine
    // under the numbers the save drew, after every other writer and before the audit row.
    void ArmarAsiento(business::CabeceraAsiento& c, std::vector<business::RenglonAsiento>& renglones);
    void ArmarAsiento(std::int16_t sucursal, std::int32_t caratula, std::int32_t asiento,
                      business::CabeceraAsiento& c, std::vector<business::RenglonAsiento>& renglones);
    AsientoCanje AsientoAGrabar(std::int16_t sucursal);
    void BajaCtaCte();
    // The own-farm vouchers (IEMFRMCanjes_Distribucion.cpp): the canje as the distributed document, the
    // save's last writer and the deletion's last reversal.
    documents::DocumentoDistribucionEP DocumentoDistribucion();
    std::string InformacionDistribucionBaja();
    std::string PrefijoDistribucionBaja();
    DistribucionCanjeAGrabar DistribucionAGrabar(std::int16_t sucursal);
    void GrabarDistribucion();
    void BorrarEP();
    // The save's other writers and the deletion's reversals of the values: the own cheques' numbering and
    // the values (IEMFRMCanjes_GrabarValores.cpp), the withholdings (_GrabarRetenciones.cpp), the
    // accounting and bank lines with the cheques they regularise (_GrabarContabilidad.cpp), and the
    // regularisations and documents undone (_RevertirValores.cpp). SolapaAGrabar marks tab n loaded and
    // says whether its writer writes (not when the tab is off for the canje's code).
    bool SolapaAGrabar(int n);
    ValoresCanjeAGrabar ValoresAGrabar();
    std::function<void(int fila, const std::string& numero, const std::string& detalle)> ChequeNumerado();
    void GenerarNroCheques();
    void SsprValoresIng_GrabarDetalle();
    void SsprValoresEgr_GrabarDetalle();
    void SsprRetenciones_GrabarDetalle();
    RetencionesCanjeAGrabar RetencionesAGrabar(std::int16_t sucursal);
    documents::RetencionMensualAGrabar SujetoRetencion(std::int16_t sucursal);
    std::function<void(int fila, int columna, const std::string& numero)> RetencionNumerada();
    ContabilidadCanjeAGrabar ContabilidadAGrabar();
    void SsprDCContabilidad_GrabarDetalle();
    void RevertirRegularizacionCheques();
    void BajaDocumentosIng();
    void BajaDocumentosEgr();
    // "ADVERTENCIA REGULARIZACION" when the canje regularises by one half only a value that came in and
    // went out through branches and whose rejection has no D/C lines; "" otherwise. Read before the
    // deletion asks whether to go on.
    std::string AdvertenciaRegularizacion();
    // The regularisation rows of the accounting grid; a key that names no bank raises error 13.
    std::vector<LineaRegularizacion> LineasRegularizacion();

    // The header.
    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::TextBox& ftxtprimerfoco = add<ui::TextBox>("ftxtprimerfoco");
    ui::Label& MlblCaja = add<ui::Label>("MlblCaja");
    ui::IntegerBox& FintCaja = add<ui::IntegerBox>("FintCaja");
    ui::Button& ScmdAyuCaja = add<ui::Button>("ScmdAyuCaja");
    ui::TextBox& FtxtCaja = add<ui::TextBox>("FtxtCaja");
    ui::Label& MlblCodComp = add<ui::Label>("MlblCodComp");
    ui::MaskBox& FmskCodComp = add<ui::MaskBox>("FmskCodComp", "AA-AAAAA");
    ui::Button& ScmdAyuCodComp = add<ui::Button>("ScmdAyuCodComp");
    ui::TextBox& FtxtNombreCodComp = add<ui::TextBox>("FtxtNombreCodComp");
    ui::Label& MlblFechaIngreso = add<ui::Label>("MlblFechaIngreso");
    ui::MaskBox& FmskFechaIngreso = add<ui::MaskBox>("FmskFechaIngreso", "##/##/####");
    ui::Label& MlblFechaCaja = add<ui::Label>("MlblFechaCaja");
    ui::MaskBox& FmskFechaCaja = add<ui::MaskBox>("FmskFechaCaja", "##/##/####");
    ui::Label& MlblCuenta = add<ui::Label>("MlblCuenta");
    ui::IntegerBox& FintUenCuenta = add<ui::IntegerBox>("FintUenCuenta");
    ui::IntegerBox& FintCodigoCuenta = add<ui::IntegerBox>("FintCodigoCuenta");
    ui::Button& ScmdAyuCuenta = add<ui::Button>("ScmdAyuCuenta");
    ui::TextBox& FtxtNombreCuenta = add<ui::TextBox>("FtxtNombreCuenta");
    ui::Label& MlblAgrupacion = add<ui::Label>("MlblAgrupacion");
    ui::ComboBox& McboAgrupacion = add<ui::ComboBox>("McboAgrupacion");
    ui::Label& MlblMoneda = add<ui::Label>("MlblMoneda");
    ui::IntegerBox& FintMoneda = add<ui::IntegerBox>("FintMoneda");
    ui::Button& ScmdAyuMoneda = add<ui::Button>("ScmdAyuMoneda");
    ui::TextBox& FtxtMoneda = add<ui::TextBox>("FtxtMoneda");
    ui::Label& MlblCambio = add<ui::Label>("MlblCambio");
    ui::DecimalBox& FdblCambio = add<ui::DecimalBox>("FdblCambio", 4);
    ui::Button& ScmdCambios = add<ui::Button>("ScmdCambios");
    ui::Label& MlblReferencia = add<ui::Label>("MlblReferencia");
    ui::TextBox& FtxtReferencia = add<ui::TextBox>("FtxtReferencia");
    ui::Label& MlblOperador = add<ui::Label>("MlblOperador");
    ui::TextBox& FtxtOperador = add<ui::TextBox>("FtxtOperador");
    ui::Label& MlblUenCanje = add<ui::Label>("MlblUenCanje");
    ui::IntegerBox& FintUenCanje = add<ui::IntegerBox>("FintUenCanje");
    ui::TextBox& FtxtUenNombre = add<ui::TextBox>("FtxtUenNombre");
    ui::Label& MlblCaratula = add<ui::Label>("MlblCaratula");
    ui::IntegerBox& FintCaratula = add<ui::IntegerBox>("FintCaratula");
    ui::TextBox& FtxtEliminado = add<ui::TextBox>("FtxtEliminado");
    ui::Label& MlblImprime = add<ui::Label>("MlblImprime");
    ui::ComboBox& McboImprime = add<ui::ComboBox>("McboImprime");
    // The kit's payee boxes the canje does not have: never shown (not on the form) nor read for it.
    ui::TextBox SinCodigoPostalOficial{*this, "SinCodigoPostalOficial"};
    ui::ComboBox SinIva{*this, "SinIva"};
    ui::Label& MlblTotalIngresos = add<ui::Label>("MlblTotalIngresos");
    ui::DecimalBox& FdblTotalIngresos = add<ui::DecimalBox>("FdblTotalIngresos", 2);
    ui::Label& MlblTotalEgresos = add<ui::Label>("MlblTotalEgresos");
    ui::DecimalBox& FdblTotalEgresos = add<ui::DecimalBox>("FdblTotalEgresos", 2);
    ui::Label& MlblTotalNeto = add<ui::Label>("MlblTotalNeto");
    ui::DecimalBox& FdblTotalNeto = add<ui::DecimalBox>("FdblTotalNeto", 2);

    ui::TabControl& StabSolapas = add<ui::TabControl>("StabSolapas", solapa::Cantidad);

    // "Cta. Cte."
    ui::Frame& SfrmCtaCte = addTo<ui::Frame>(pagina(solapa::CtaCte), "SfrmCtaCte");
    ui::Grid& SsprCtaCte = addTo<ui::Grid>(SfrmCtaCte, "SsprCtaCte");
    ui::Button& ScmdAyuCtaCte = addTo<ui::Button>(SfrmCtaCte, "ScmdAyuCtaCte");
    ui::Button& ScmdObservacionesComprobante = addTo<ui::Button>(SfrmCtaCte, "ScmdObservacionesComprobante");
    ui::Label& MlblCtaCteDebe = addTo<ui::Label>(SfrmCtaCte, "MlblCtaCteDebe");
    ui::DecimalBox& FdblCtaCteDebe = addTo<ui::DecimalBox>(SfrmCtaCte, "FdblCtaCteDebe", 2);
    ui::Label& MlblCtaCteHaber = addTo<ui::Label>(SfrmCtaCte, "MlblCtaCteHaber");
    ui::DecimalBox& FdblCtaCteHaber = addTo<ui::DecimalBox>(SfrmCtaCte, "FdblCtaCteHaber", 2);
    ui::Label& MlblCtaCteDebeUss = addTo<ui::Label>(SfrmCtaCte, "MlblCtaCteDebeUss");
    ui::DecimalBox& FdblCtaCteDebeUss = addTo<ui::DecimalBox>(SfrmCtaCte, "FdblCtaCteDebeUss", 2);
    ui::Label& MlblCtaCteHaberUss = addTo<ui::Label>(SfrmCtaCte, "MlblCtaCteHaberUss");
    ui::DecimalBox& FdblCtaCteHaberUss = addTo<ui::DecimalBox>(SfrmCtaCte, "FdblCtaCteHaberUss", 2);

    // "D/C Cta. Cte."
    ui::Frame& SfrmDCCtaCte = addTo<ui::Frame>(pagina(solapa::DCCtaCte), "SfrmDCCtaCte");
    ui::Grid& SsprDCCtaCte = addTo<ui::Grid>(SfrmDCCtaCte, "SsprDCCtaCte");
    ui::Label& MlblDCCtaCteDebe = addTo<ui::Label>(SfrmDCCtaCte, "MlblDCCtaCteDebe");
    ui::DecimalBox& FdblDCCtaCteDebe = addTo<ui::DecimalBox>(SfrmDCCtaCte, "FdblDCCtaCteDebe", 2);
    ui::Label& MlblDCCtaCteHaber = addTo<ui::Label>(SfrmDCCtaCte, "MlblDCCtaCteHaber");
    ui::DecimalBox& FdblDCCtaCteHaber = addTo<ui::DecimalBox>(SfrmDCCtaCte, "FdblDCCtaCteHaber", 2);

    // "Varios"
    ui::Frame& SfrmVarios = addTo<ui::Frame>(pagina(solapa::Varios), "SfrmVarios");
    ui::Grid& SsprVarios = addTo<ui::Grid>(SfrmVarios, "SsprVarios");
    ui::Button& ScmdAyuMovimientos = addTo<ui::Button>(SfrmVarios, "ScmdAyuMovimientos");
    ui::Label& MlblVariosDebe = addTo<ui::Label>(SfrmVarios, "MlblVariosDebe");
    ui::DecimalBox& FdblVariosDebe = addTo<ui::DecimalBox>(SfrmVarios, "FdblVariosDebe", 2);
    ui::Label& MlblVariosHaber = addTo<ui::Label>(SfrmVarios, "MlblVariosHaber");
    ui::DecimalBox& FdblVariosHaber = addTo<ui::DecimalBox>(SfrmVarios, "FdblVariosHaber", 2);

    // "Contabilidad"
    ui::Frame& SfrmDCContabilidad = addTo<ui::Frame>(pagina(solapa::DCContabilidad), "SfrmDCContabilidad");
    ui::Grid& SsprDCContabilidad = addTo<ui::Grid>(SfrmDCContabilidad, "SsprDCContabilidad");
    ui::Button& ScmdDistribucion = addTo<ui::Button>(SfrmDCContabilidad, "ScmdDistribucion");
    ui::Label& MlblDCContabilidadDebe = addTo<ui::Label>(SfrmDCContabilidad, "MlblDCContabilidadDebe");
    ui::DecimalBox& FdblDCContabilidadDebe =
        addTo<ui::DecimalBox>(SfrmDCContabilidad, "FdblDCContabilidadDebe", 2);
    ui::Label& MlblDCContabilidadHaber = addTo<ui::Label>(SfrmDCContabilidad, "MlblDCContabilidadHaber");
    ui::DecimalBox& FdblDCContabilidadHaber =
        addTo<ui::DecimalBox>(SfrmDCContabilidad, "FdblDCContabilidadHaber", 2);

    // "Retenciones"
    ui::Frame& SfrmRetenciones = addTo<ui::Frame>(pagina(solapa::Retenciones), "SfrmRetenciones");
    ui::Grid& SsprRetenciones = addTo<ui::Grid>(SfrmRetenciones, "SsprRetenciones");
    ui::Button& ScmdAgregarRetencion = addTo<ui::Button>(SfrmRetenciones, "ScmdAgregarRetencion");
    ui::Label& MlblRetencionesTotal = addTo<ui::Label>(SfrmRetenciones, "MlblRetencionesTotal");
    ui::DecimalBox& FdblRetencionesTotal = addTo<ui::DecimalBox>(SfrmRetenciones, "FdblRetencionesTotal", 2);

    // "Val. Ingreso"
    ui::Frame& SfrmValoresIng = addTo<ui::Frame>(pagina(solapa::ValoresIng), "SfrmValoresIng");
    ui::Grid& SsprValoresIng = addTo<ui::Grid>(SfrmValoresIng, "SsprValoresIng");
    ui::Label& MlblValoresIngTotal = addTo<ui::Label>(SfrmValoresIng, "MlblValoresIngTotal");
    ui::DecimalBox& FdblValoresIngTotal = addTo<ui::DecimalBox>(SfrmValoresIng, "FdblValoresIngTotal", 2);

    // "Val. Egreso"
    ui::Frame& SfrmValoresEgr = addTo<ui::Frame>(pagina(solapa::ValoresEgr), "SfrmValoresEgr");
    ui::Grid& SsprValoresEgr = addTo<ui::Grid>(SfrmValoresEgr, "SsprValoresEgr");
    ui::Button& ScmdCarteraCheque = addTo<ui::Button>(SfrmValoresEgr, "ScmdCarteraCheque");
    ui::Label& MlblValoresEgrTotal = addTo<ui::Label>(SfrmValoresEgr, "MlblValoresEgrTotal");
    ui::DecimalBox& FdblValoresEgrTotal = addTo<ui::DecimalBox>(SfrmValoresEgr, "FdblValoresEgrTotal", 2);

    // "Totales": a table, one row per section under the columns Debe, Haber and Neto.
    ui::Frame& SfrmTotales = addTo<ui::Frame>(pagina(solapa::Totales), "SfrmTotales");
    ui::Label& MlblTotalesDebe = addTo<ui::Label>(SfrmTotales, "MlblTotalesDebe");
    ui::Label& MlblTotalesHaber = addTo<ui::Label>(SfrmTotales, "MlblTotalesHaber");
    ui::Label& MlblTotalesNeto = addTo<ui::Label>(SfrmTotales, "MlblTotalesNeto");
    ui::Label& MlblTotalesCtaCte = addTo<ui::Label>(SfrmTotales, "MlblTotalesCtaCte");
    ui::DecimalBox& FdblTotalesCtaCteDebe = total("FdblTotalesCtaCteDebe");
    ui::DecimalBox& FdblTotalesCtaCteHaber = total("FdblTotalesCtaCteHaber");
    ui::DecimalBox& FdblTotalesCtaCteNeto = total("FdblTotalesCtaCteNeto");
    ui::Label& MlblTotalesDCCtaCte = addTo<ui::Label>(SfrmTotales, "MlblTotalesDCCtaCte");
    ui::DecimalBox& FdblTotalesDCCtaCteDebe = total("FdblTotalesDCCtaCteDebe");
    ui::DecimalBox& FdblTotalesDCCtaCteHaber = total("FdblTotalesDCCtaCteHaber");
    ui::DecimalBox& FdblTotalesDCCtaCteNeto = total("FdblTotalesDCCtaCteNeto");
    ui::Label& MlblTotalesVarios = addTo<ui::Label>(SfrmTotales, "MlblTotalesVarios");
    ui::DecimalBox& FdblTotalesVariosDebe = total("FdblTotalesVariosDebe");
    ui::DecimalBox& FdblTotalesVariosHaber = total("FdblTotalesVariosHaber");
    ui::DecimalBox& FdblTotalesVariosNeto = total("FdblTotalesVariosNeto");
    ui::Label& MlblTotalesDCContabilidad = addTo<ui::Label>(SfrmTotales, "MlblTotalesDCContabilidad");
    ui::DecimalBox& FdblTotalesDCContabilidadDebe = total("FdblTotalesDCContabilidadDebe");
    ui::DecimalBox& FdblTotalesDCContabilidadHaber = total("FdblTotalesDCContabilidadHaber");
    ui::DecimalBox& FdblTotalesDCContabilidadNeto = total("FdblTotalesDCContabilidadNeto");
    ui::Label& MlblTotalesRetenciones = addTo<ui::Label>(SfrmTotales, "MlblTotalesRetenciones");
    ui::DecimalBox& FdblTotalesRetencionesHaber = total("FdblTotalesRetencionesHaber");
    ui::DecimalBox& FdblTotalesRetencionesNeto = total("FdblTotalesRetencionesNeto");
    ui::Label& MlblTotalesValoresIng = addTo<ui::Label>(SfrmTotales, "MlblTotalesValoresIng");
    ui::DecimalBox& FdblTotalesValoresIngDebe = total("FdblTotalesValoresIngDebe");
    ui::DecimalBox& FdblTotalesValoresIngNeto = total("FdblTotalesValoresIngNeto");
    ui::Label& MlblTotalesValoresEgr = addTo<ui::Label>(SfrmTotales, "MlblTotalesValoresEgr");
    ui::DecimalBox& FdblTotalesValoresEgrHaber = total("FdblTotalesValoresEgrHaber");
    ui::DecimalBox& FdblTotalesValoresEgrNeto = total("FdblTotalesValoresEgrNeto");

    // The buttons.
    ui::Button& ScmdGrabar = add<ui::Button>("ScmdGrabar");
    ui::Button& ScmdRehacer = add<ui::Button>("ScmdRehacer");
    ui::Button& ScmdListar = add<ui::Button>("ScmdListar");
    ui::Button& ScmdObservaciones = add<ui::Button>("ScmdObservaciones");
    ui::Button& ScmdSalir = add<ui::Button>("ScmdSalir");

    // The life cycle (IEMFRMCanjes.cpp).
    void Form_Activate();
    void HabilitarEncabezado();
    void CerrarCursores();
    void Reinicializar();
    void ScmdGrabar_Click();
    void ScmdGrabar_LostFocus();
    void ScmdSalir_Click();
    void ScmdRehacer_Click();
    void Form_KeyDown(int& tecla, int shift);
    void ScmdObservaciones_Click();
    void ScmdCambios_Click();
    void ScmdObservacionesComprobante_Click();
    // The rate box by the canje's currency (LOC_Moneda) and entry date.
    void MostrarCambioMoneda();
    bool GrabarForm();

    // The header's checks (IEMFRMCanjes_Validacion.cpp): a field by its number (its message shown and
    // the focus back on `control` when it fails), the whole canje before a save (mode 1) or a deletion
    // (mode 3), and the section checks of the whole canje. An unexpected error refuses.
    bool ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta);
    bool ValidarForm();
    bool ExisteFilaNoVacia();
    bool ValidarSignosPorMoneda();
    // 0 valid, 1 several accounts, 2 a payment above its debt, 4 an instalment of a branch that keeps its
    // own (`detalle` names it).
    std::uint8_t ValidarImputacionesCtaCte(std::int16_t uen, std::int32_t cuenta, bool unica,
                                           std::string& detalle);
    documents::ResultadoDistribucionEP ValidarDistribucionEP();
    // The header's events and lookups (IEMFRMCanjes_Encabezado.cpp) and the voucher code applied.
    void FintCaja_LostFocus();
    void FmskCodComp_LostFocus();
    void FmskFechaIngreso_LostFocus();
    void FintUenCuenta_LostFocus();
    void FintCodigoCuenta_LostFocus();
    void FintMoneda_LostFocus();
    void FdblCambio_LostFocus();
    void McboAgrupacion_GotFocus();
    void McboImprime_GotFocus();
    void ScmdAyuCaja_Click();
    void ScmdAyuMoneda_Click();
    void ScmdAyuCuenta_Click();
    void ScmdAyuCodComp_Click();
    void CargarComboAgrupaciones();
    void AbrirAgrupacionesCuenta(std::optional<db::RecordSet>& rs);
    void CargarDestinatariosCuenta();
    bool AplicarCodComprobante();

    // The numbered field loader and the stored canje (IEMFRMCanjes_Campos.cpp).
    // `rs`: the stored carátula the value comes from (PR_Mae_Caratulas), nullptr for the form's state.
    void LlenarCampo(int campo, ui::Control* control = nullptr, data::Recordset* rs = nullptr);
    // The header fields the kit holds, handed to documents::LlenarCampoEncabezado by its own numbers.
    documents::CamposEncabezado CamposEncabezado();
    void LlenarForm();
    void AbrirMaestro(int modo, std::int16_t sucursal, std::int32_t caratula);
    void LlenarEncabezado();
    void LlenarCuerpo();
    void CargarDistribucionEP();
    // "Eliminado el dd/mm/yyyy" for a stored canje deleted; "" otherwise.
    std::string MarcaEliminado() const;

    // The tabs (IEMFRMCanjes_Solapas.cpp).
    void InicializarSolapas();
    void LlenarSolapa(int n);
    void HabilitarSolapa(int n);
    void DeshabilitarSolapa(int n);
    void HabilitarSolapas();
    void StabSolapas_Click();
    void StabSolapas_GotFocus();
    void MarcarSolapaCargada(int n);
    bool EsSolapaCargada(int n) const;

    // The grids (IEMFRMCanjes_Grillas.cpp).
    void SsprCtaCte_InicializarSpread();
    void SsprDCCtaCte_InicializarSpread();
    void SsprDCContabilidad_InicializarSpread();
    void SsprVarios_InicializarSpread();
    void SsprRetenciones_InicializarSpread();
    void SsprValoresIng_InicializarSpread();
    void SsprValoresEgr_InicializarSpread();
    // The stored lines (sections/IEMFRMCanjes_Secciones.cpp), loaded by the section fields in view and
    // deletion modes; the cursor on row 1 (`posicionar`), no row to type on (`filaNueva` false).
    void SsprCtaCte_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    void SsprDCCtaCte_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    void SsprVarios_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    void SsprDCContabilidad_LlenarSpread(bool posicionar, bool filaNueva, int modo,
                                         data::Recordset* docContable, int sentido);
    void SsprRetenciones_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    void MarcarFilaDistribuida(int fila);
    void SsprValoresIng_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    void SsprValoresEgr_LlenarSpread(bool posicionar, bool filaNueva, int modo);

    // The values grids in entry mode (IEMFRMCanjes_Valores.cpp), twins that differ in their direction
    // (1 incoming, 2 outgoing): the cell filler (`rs` the stored line, nullptr for columns 3, 4 and 24
    // from the row itself), the checks, the completion of a row whose class was accepted, the class
    // button, the keys (the entry flag `editable`) and the dialog of a row's class.
    void SsprValores_LlenarCelda(std::uint8_t sentido, int fila, int columna, data::Recordset* rs);
    void SsprValoresIng_LlenarCelda(int fila, int columna, data::Recordset* rs);
    void SsprValoresEgr_LlenarCelda(int fila, int columna, data::Recordset* rs);
    bool SsprValoresIng_ValidarCelda(int fila, int columna);
    bool SsprValoresEgr_ValidarCelda(int fila, int columna);
    bool SsprValoresIng_ValidarFila(int fila);
    bool SsprValoresEgr_ValidarFila(int fila);
    void SsprValoresIng_ActualizarCelda(int fila, int columna);
    void SsprValoresEgr_ActualizarCelda(int fila, int columna);
    void SsprValoresIng_ButtonClicked(int columna, int fila);
    void SsprValoresEgr_ButtonClicked(int columna, int fila);
    void SsprValoresIng_ProcesarTecla(int fila, int columna, int& tecla, bool editable);
    void SsprValoresEgr_ProcesarTecla(int fila, int columna, int& tecla, bool editable);
    treasury::ResultadoValorGrilla SsprValores_AbrirDialogo(std::uint8_t sentido, int fila,
                                                            std::uint8_t modo);
    // "Cartera Cheques": third parties' cheques of the portfolio into the outgoing grid, each under its
    // record lock; one chosen row of the dialog's answer.
    void ScmdCarteraCheque_Click();
    bool SsprValoresEgr_AgregarSeleccion(int n, const documents::RespuestaSeleccion& r);
    // A values grid's totals: its own, the "Totales" tab and the canje's three.
    void TotalesValores(std::uint8_t sentido);
    documents::GrillaValores& Valores(std::uint8_t sentido);

    // The D/C notes on accounts in entry mode (IEMFRMCanjes_DCCtaCte.cpp): the cell filler (`linea` the
    // stored line, nullptr for the cells that follow the typed keys), the checks (each shows its
    // message), the refresh of an edited cell, the row procedures and the three lookups.
    void SsprDCCtaCte_LlenarCelda(int fila, int columna, data::Recordset* linea);
    bool SsprDCCtaCte_ValidarCelda(int fila, int columna);
    void SsprDCCtaCte_ActualizarCelda(int fila, int columna);
    bool SsprDCCtaCte_ValidarFila(int fila);
    void SsprDCCtaCte_MarcarDesmarcarFila(int fila);
    bool SsprDCCtaCte_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila);
    void SsprDCCtaCte_ButtonClicked(int columna, int fila);
    // The section's totals, the "Totales" tab and the canje's three.
    void TotalesDCCtaCte();

    // The ledger lines in entry mode (IEMFRMCanjes_DCContabilidad.cpp) on the accounting grids' engine.
    void SsprDCContabilidad_LlenarCelda(int fila, int columna, const data::Recordset* linea);
    bool SsprDCContabilidad_ValidarCelda(int fila, int columna);
    bool SsprDCContabilidad_ValidarFila(int fila);
    void SsprDCContabilidad_ActualizarCelda(int fila, int columna);
    void SsprDCContabilidad_ButtonClicked(int columna, int fila);
    void SsprDCContabilidad_CargarConcepto(const std::string& tipo, const std::string& codigo);
    // "Distribución" of the active row; its refusals under "Validación".
    void ScmdDistribucion_Click();
    // The two dialogs of a line's last cell (`modo` 2 edit, 4 view): a bank line's voucher and a
    // regularisation line's rejected cheque; a saved change rewrites the line's cells.
    void SsprDCContabilidad_AbrirComprobanteBancario(int fila, std::uint8_t modo);
    void SsprDCContabilidad_AbrirRegularizacion(int fila, std::uint8_t modo);
    // A stored line's bank mark by its voucher's class: "B", or a regularisation's kind letter.
    void SsprDCContabilidad_TipoBancario(int fila);
    // The section's totals, the "Totales" tab and the canje's three.
    void TotalesDCContabilidad();

    // The current-account and sundry-voucher grids in entry mode (IEMFRMCanjes_CtaCteVarios.cpp).
    bool SsprCtaCte_ValidarCelda(int fila, int columna);
    bool SsprCtaCte_ValidarFila(int fila);
    void SsprCtaCte_ActualizarCelda(int fila, int columna);
    bool SsprCtaCte_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila);
    void SsprCtaCte_MarcarDesmarcarFila(int fila);
    bool SsprVarios_ValidarCelda(int fila, int columna);
    bool SsprVarios_ValidarFila(int fila);
    void SsprVarios_ActualizarCelda(int fila, int columna);
    bool SsprVarios_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila);
    void SsprVarios_MarcarDesmarcarFila(int fila);
    // The current-account totals, the "Totales" tab and the canje's three.
    void TotalesCtaCte();

    // The choosers of a new canje and the rows they add (IEMFRMCanjes_Selecciones.cpp), and the cell
    // fillers of both grids (sections/): `linea` the stored line, nullptr for the cells that follow the
    // row (columns 10 and 11 of the current account, from its cells 1 and 4).
    void ScmdAyuCtaCte_Click();
    void ScmdAyuMovimientos_Click();
    void Cargar_MovCtaCte(int n, const documents::RespuestaSeleccion& r);
    void Cargar_MovVarios(int n, const documents::RespuestaSeleccion& r);
    void SsprCtaCte_LlenarCelda(int fila, int columna, const data::Recordset* linea);
    void SsprVarios_LlenarCelda(int fila, int columna, const data::Recordset* linea);
    // The same on the grid's lines found once, as a load fills every cell of its rows.
    void SsprCtaCte_LlenarCelda(const documents::GrillaLineas& g, int fila, int columna,
                                const data::Recordset* linea);
    // The canje's own cells of that grid (the debt, the rate and the amounts as stored): true when
    // `columna` is one of them, written here.
    bool SsprCtaCte_LlenarCeldaPropia(const documents::GrillaLineas& g, int fila, int columna,
                                      const data::Recordset* linea);
    void SsprVarios_LlenarCelda(const documents::GrillaLineas& g, int fila, int columna,
                                const data::Recordset* linea);

    // The withholdings grid (IEMFRMCanjes_Retenciones.cpp): the stored line's cells with their certificate
    // (PR_Aux_Certificado), the row finder (0: none), the checks, the mark, the leave-cell rule, and the
    // base of a concept (-1: any) of a tax over the instalments (`regimenDefecto` for a code without
    // regime: the account's) and over the sundry vouchers, with its tax in `impuestoOut`. A search or a
    // base that fails shows the error, answers 0 and sets LOC_RetencionesFallidas, which refuses the
    // save (ValidarRetenciones) until a computation runs through.
    void SsprRetenciones_LlenarCelda(int fila, int columna, const data::Recordset* linea);
    int SsprRetenciones_BuscarFila(const std::string& tipo, const std::string& codigo, int concepto);
    bool SsprRetenciones_ValidarCelda(int fila, int columna);
    bool SsprRetenciones_ValidarFila(int fila);
    void SsprRetenciones_MarcarDesmarcarFila(int fila);
    bool SsprRetenciones_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila);
    db::Currency CalcularBaseRetencionCtaCte(std::int16_t impuesto, std::int16_t concepto,
                                             const std::string& tipoRetencion, const std::string& codigo,
                                             std::int16_t regimenDefecto, db::Currency& impuestoOut);
    db::Currency CalcularBaseRetencionVarios(std::int16_t impuesto, std::int16_t concepto,
                                             const std::string& tipoRetencion, const std::string& codigo,
                                             db::Currency& impuestoOut);
    bool ValidarRetenciones();
    bool LOC_RetencionesFallidas = false;
    // The automatic withholdings of a new canje (tabs 5 and 8 refreshed in entry mode), from the account's
    // regimes with the instalments and from the sundry vouchers when the Varios tab is on.
    // A typed applied base (column 12) recomputes its row; "Agregar Retención" adds one by hand.
    void CalcularRetenciones();
    void SsprRetenciones_RecalcularFila(int fila, int columna);
    void ScmdAgregarRetencion_Click();
    std::vector<documents::ComprobanteImputado> ComprobantesVarios();
    struct DatosRetencionCanje {
        documents::DatosRetencion cuenta, varios;
    };
    DatosRetencionCanje DatosRetenciones();

    // Printing and what goes with it (outputs/IEMFRMCanjes_Impresion.cpp): the listing copy rewritten
    // in one transaction, then the print choice of "Imprime :"; the certificates of the applied
    // withholdings, the pending own cheques, the PDFs and the mail through the kit's outputs.
    reports::Reportes* Reportes = nullptr;
    void ScmdListar_Click();
    void Impresiones();
    // The listing copy of the canje shown, rewritten whole.
    void EscribirListado();
    void ImprimirMaestro();
    void SsprCtaCte_ImprimirDetalle();
    void SsprDCCtaCte_ImprimirDetalle();
    void SsprDCContabilidad_ImprimirDetalle();
    void SsprVarios_ImprimirDetalle();
    void SsprRetenciones_ImprimirDetalle();
    void SsprValoresIng_ImprimirDetalle();
    void SsprValoresEgr_ImprimirDetalle();
    void Impresiones_Retenciones();
    void SsprValoresEgr_CargarChequeras();
    void ImprimirChequesPropios();
    void ExportarPdf();
    void MailDemanda();
    long OpcionImpresion() const;

    // The grids' frame (IEMFRMCanjes_Eventos.cpp): where the focus lands, the totals on leaving, and the
    // named row procedures: the keys of every grid (the entry flag `ingreso` true only in entry mode)
    // and the ledger lines' mark.
    void SsprCtaCte_GotFocus();
    void SsprVarios_GotFocus();
    void SsprRetenciones_GotFocus();
    void SsprCtaCte_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso);
    void SsprVarios_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso);
    void SsprDCCtaCte_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso);
    void SsprRetenciones_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso);
    void SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso);
    void SsprDCContabilidad_MarcarDesmarcarFila(int fila);

    // The grid of sub-area n (1 to 7) with its common events, its table definition, and the grid of tab n.
    documents::GrillaDocumento& Grilla(int subArea);
    forms::DefinicionTabla& Tabla(int subArea);
    ui::Grid& GrillaSolapa(int n);
    // The frame of tab n (1 to 8) and the sub-area of its grid (tabs 1 to 7).
    ui::Frame& MarcoSolapa(int n);
    static int SubAreaSolapa(int n);

  private:
    ui::TabPage& pagina(int n) { return StabSolapas.page(n - 1); }
    ui::DecimalBox& total(const char* nombre) { return addTo<ui::DecimalBox>(SfrmTotales, nombre, 2); }
    void Disenar();
    void DisenarTotales();
    void ConectarEventos();
    void ArmarGrillas();
    void DefinirGrillas();
    // The 21 boxes of the "Totales" tab, in the order of their fields (41 to 61).
    std::array<ui::DecimalBox*, 21> CajasTotales();
    // The defaults of a new canje (the first activation's and every reset's).
    void ValoresNuevoCanje();
    // The stored lines of a section (sections/): `abrir` opens them into `rs`, `llenarFila` fills a row.
    void CargarSeccion(ui::Grid& g, int area, data::Recordset& rs, const std::function<void()>& abrir,
                       const std::function<void(const documents::GrillaLineas&, int)>& llenarFila,
                       bool posicionar, bool filaNueva);
    std::function<void()> AbrirImputaciones(data::Recordset& rs, RangoGrupos grupo, int modo);
    std::function<void()> AbrirValores(std::uint8_t sentido, int modo);
    void SsprValores_LlenarSpread(ui::Grid& grilla, int area, std::uint8_t sentido, bool posicionar,
                                  bool filaNueva, int modo);
    // The canje's branch as its header shows it; 0 when empty.
    std::int16_t SucursalEncabezado() const;
    // The section tabs switched by the imputation mask.
    void SolapasPorMascara();
    void EnfocarNuevoCanje();
    void MostrarEliminado();
    // The caption of the save button by the current tab: "Grabar" on "Totales", "Aceptar" elsewhere.
    void LeyendaGrabarPorSolapa();
    bool edicion() const { return Action == 1; }

    // The values grids' hooks on the kit.
    void ConectarValores();
    void ConectarDCCtaCte();
    void ConectarDCContabilidad();
    void ConectarMarco();
    void ConectarCtaCteVarios();
    void ConectarSelecciones();
    documents::ReglaCambioCuota ReglaCambioCanje();
    void ConectarRetenciones();
    documents::GrillaLineas GrillaRetenciones();
    documents::DocumentoValoresCaratula DocumentoValores();
    // A values grid's rows as the deletion undoes them (`sentido` 1 received, 2 given).
    std::vector<ValorCanjeABorrar> ValoresABorrar(ui::Grid& grilla, int area, std::uint8_t sentido);
    db::Currency BaseRetencion(const std::function<db::Currency(db::Currency&)>& leer,
                               db::Currency& impuestoOut);
    documents::CeldasCtaCte CeldasSeccion(int subArea);
    bool SsprDCCtaCte_Rechazar(const std::string& mensaje);
    bool SsprDCCtaCte_AgrupacionPermitida();
    bool SsprDCCtaCte_ValidarVencimiento(int fila);
    // The cheques the portfolio pick adds (its task, grid and fillers).
    documents::CarteraCheques CarteraEgreso();

    // The header's checks and events.
    struct FallaCanje {
        std::string mensaje;  // "" accepted
        std::string titulo = forms::kTituloValidacion;
        int filaContable = 0;  // the ledger row to go to after the message
    };
    FallaCanje FallaCampo(int campo, ui::Control& control, const std::string& etiqueta);
    FallaCanje FallaTotalNeto();
    ClaveComprobanteCtaCte ClaveCanjePropia();
    bool RestriccionEncabezado(const char* tipo, const ui::IntegerBox& uen, const ui::IntegerBox& codigo);
    bool SolapaCtaCteHabilitada() const;
    void ConectarEncabezado();
    bool SalirCampo(ui::Control& control, std::vector<const ui::Control*> salidas, int campo,
                    const char* etiqueta);
    void ReexpresarValoresCanje();
    void AceptarMoneda();
    void DatosCuenta();
    void ElegirPrimeraAgrupacion();
    void SolapasPorCodigo();
    void LimpiarCuenta();
    // The account's state emptied (its code, grouping, name, address, postal code and CUIT).
    void VaciarCuenta();
    reports::Reportes& reportes();
    void PedirReporte(const char* destino);
    documents::CopiaDocumento CopiaCanje();
    documents::GrillaLineas LineasSubArea(ui::Grid& grilla, int subArea);
    std::vector<documents::CertificadoRetencion> CertificadosAplicados();
    std::string ReporteSalida();
    documents::DocumentoSalida SalidaCanje();
    reports::ReportesFormulario reportesPropios_;

    data::Session& s_;
    std::unique_ptr<documents::GrillaDocumento> grillas_[subarea::Cantidad];
    std::unique_ptr<documents::GrillaValores> valores_[2];
    std::unique_ptr<documents::GrillaRenglonesContables> contable_;
};

// The record lock of the cheque a ledger bank row carries, from the row's kind letter and its bank
// voucher key; "" for a row that carries none.
std::string ClaveBloqueoBancaria(const std::string& letra, const std::string& clave);

// The registry's opener: the properties set, shown modally, unloaded.
void AbrirIEMFRMCanjes(forms::Apertura& a);

}  // namespace treasury::canje
