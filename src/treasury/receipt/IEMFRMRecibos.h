#pragma once
// "Ingreso de Recibos": the receipt (movement class 5), money received from an account, for an income
// concept or as a sundry receipt, with the debts it pays, its debit and credit lines on accounts and on
// the ledger, the withholdings the payer kept and the values received.
//
// The caller picks the mode in `Action` (1 a new receipt, 3 the deletion of a stored one, 4 its view;
// any other value loads nothing), sets `primeractivacion`, the carátula key (`GI_Cla_CAR_SUCURSAL`,
// `GL_Cla_CAR_CARATULA`), `TABLA` (the form whose "SFRMFondo" is refreshed on leaving) and the
// imputation masks, and shows it modally; the form hides itself on Salir and the caller unloads it.
// Every caller of this program opens it in view mode; the entry and deletion modes are the same form.
// The set-up runs on the activation that finds `primeractivacion` set; later activations (back from a
// dialog) change nothing.
//
// Files: IEMFRMRecibos.cpp the screen, the first activation per mode, the new receipt's defaults,
// HabilitarEncabezado, Reinicializar, Rehacer, Salir, CerrarCursores and the keys;
// IEMFRMRecibos_Campos.cpp the numbered field loader LlenarCampo with the section totals, and the load
// of a stored receipt (LlenarForm, LlenarEncabezado, LlenarCuerpo, the IVA combo, the deletion lock);
// IEMFRMRecibos_Solapas.cpp the tab list (InicializarSolapas), the filling of a tab (LlenarSolapa),
// the tab click and the emptying of the tabs with their row locks (HabilitarSolapa);
// IEMFRMRecibos_Detalle.cpp the stored lines of the grids (openers, loaders, row and cell fillers);
// IEMFRMRecibos_Grillas.cpp the five grids: their definitions (sub-areas 1 to 5) and their events through the
// kit's documents::GrillaDocumento, the focus rules of the current-account and withholding grids;
// IEMFRMRecibos_CtaCte.cpp the editing of the grids in entry mode and the current-account grid's own;
// IEMFRMRecibos_Valores.cpp the values grid's checks, dialogs, keys and type button;
// IEMFRMRecibos_Retenciones.cpp the withholdings: computation, recompute, manual add, keys;
// IEMFRMRecibos_Impresion.cpp "Imprimir": the listing copy and the print options;
// IEMFRMRecibos_Grabar.cpp the save button: the whole-form check and the two-step save or deletion,
// and GrabarForm on posting/GrabarRecibo.h (the save without the form); IEMFRMRecibos_Maestro.cpp the
// header the save writes; IEMFRMRecibos_GrabarDetalle.cpp the save's line writers;
// IEMFRMRecibos_ActCtasCtes.cpp the save's current-account posting;
// IEMFRMRecibos_Botones.cpp the header's side buttons ("Cot.", the observations, "&DET.", "&RET.");
// LectorRecibo.h the receipt's reads.
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "data/Session.h"
#include "documents/BotonesDocumento.h"
#include "documents/CalculoRetenciones.h"
#include "documents/CamposEncabezado.h"
#include "documents/CeldasCtaCte.h"
#include "documents/CeldasDCCtaCte.h"
#include "documents/CopiaCaratula.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/FormularioDocumento.h"
#include "documents/GrillaDocumento.h"
#include "documents/GrillaRetenciones.h"
#include "documents/GrillaValores.h"
#include "documents/SalidasDocumento.h"
#include "documents/SeleccionCuotas.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/posting/AsientoCaratula.h"
#include "documents/posting/GrabacionCaratula.h"
#include "documents/posting/MovimientoPropioCtaCte.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/ProtocoloApertura.h"
#include "forms/RegistroFormulario.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"
#include "reports/ReportesFormulario.h"
#include "treasury/library/MovimientoBancarioCaratula.h"
#include "treasury/library/value_lines/LineaValorGrilla.h"
#include "treasury/receipt/posting/DetalleRecibo.h"
#include "treasury/receipt/posting/LineasRecibo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace documents {
struct BusquedasDCContabilidad;
}

namespace treasury::receipt {

struct CabeceraRecibo;
struct ReferenciaRecibo;
struct ReciboAGrabar;

// The tabs, numbered from 1 as the forms library counts them; the grids' sub-areas are 1 to 5.
namespace solapa {
inline constexpr int CtaCte = 1, DCCtaCte = 2, DCContabilidad = 3, Retenciones = 4, Valores = 5, Totales = 6,
                     Cantidad = 6;
}

// "Recibo a :" item data.
namespace cobranza {
inline constexpr long CtaCteClientes = 1, CtaCteDeudoresCereal = 2, ConceptosIngresos = 3, Varios = 4;
}

// The columns the form and its callers name.
namespace colctacte {
inline constexpr int DH = 17, Moneda = 18, Cambio = 23, Pago = 25, Bloqueo = 16, Cantidad = 29;
}
namespace coldcctacte {
inline constexpr int DH = 15, Monto = 16, Cantidad = 17;
}
namespace coldccontab {
inline constexpr int DH = 17, Monto = 21, Cantidad = 23;
}
// The withholdings grid's columns are the kit's (documents::colretencion); 16 in all.
namespace colretenciones {
inline constexpr int RetAplicada = documents::colretencion::RetAplicada, Cantidad = 16;
}
namespace colvalores {
inline constexpr int Total = 25, ClaveBloqueo = 26, Cantidad = 27;
}

class IEMFRMRecibos : public forms::Formulario, public forms::ProtocoloApertura {
  public:
    explicit IEMFRMRecibos(data::Session& s);
    ~IEMFRMRecibos() override;

    // The report output the caller lends (the menu's, a test's); else the form's own.
    reports::Reportes* Reportes = nullptr;

    // The caller's properties (Action and primeractivacion: forms::ProtocoloApertura).
    ui::Form* TABLA = nullptr;
    std::int16_t GI_Cla_CAR_SUCURSAL = 0;
    std::int32_t GL_Cla_CAR_CARATULA = 0;
    std::uint8_t imput_cuentas = 0;
    std::uint8_t imput_conceptos = 0;
    // A property by its name; false for a name the form does not take.
    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);

    // The receipt's result sets (CerrarCursores closes them all). The calls of the save, the deletion
    // and the print copy are prepared by the procedure that runs them, on the save protocol.
    data::Recordset PR_Mae_Caratulas, PR_Det_CtaCte, PR_Det_DCCtaCte, PR_Det_DCContabilidad,
        PR_Det_Retenciones, PR_Det_Valores;
    data::Recordset PR_Operador, PR_Caja, PR_Cuenta, PR_CodigoPostal, PR_CodComprobante, PR_Moneda,
        PR_TipoComprobante, PR_DocContable, PR_OperadorConcepto, PR_CodComprobanteSuc, PR_CuentaDC,
        PR_CodigoDC, PR_ConceptoContable, PR_CuentaContable, PR_ClaseValor, PR_Certificados, PR_Deudas;

    // The receipt's state.
    std::int16_t SucursalRecibo = 0;
    std::int16_t GrupoOperador = 0, CodigoOperador = 0;
    std::string TipoComprobante;
    std::string CodigoComprobante;
    std::string DocContable;
    std::int16_t CodigoMoneda = 0;
    db::DateTime FechaIngreso;
    std::int32_t NumeroCaratula = 0, NumeroRecibo = 0, NumeroAsiento = 0;
    std::int16_t UenCuenta = 0;
    std::int32_t CodigoCuenta = 0;
    std::int32_t CodigoPostal = 0;
    std::string Domicilio;
    std::string ObservacionesRecibo;
    std::int32_t CajaConcepto = 0;
    std::string ClaveBloqueo;
    std::string TablaMaestro;
    db::Currency NetoImputadoCtaCte;
    std::int16_t ContadorLineas = 0;
    // The save state: 0 idle, 1 its transaction open, 2 everything written.
    std::uint8_t GB_EstadoGrabacion = 0;
    std::int16_t CobranzaAnterior = 0;
    std::int16_t UenCuentaAnterior = 0;
    std::int32_t CodigoCuentaAnterior = 0;
    std::string ConceptoAnterior, CambioAnterior;
    bool SolapasActivas = false;
    bool IgnorarFocoGrabar = false;
    bool CtaCteDenegada = false;
    bool GB_SinPermisoCambioCtaCte = false, GB_SinPermisoCambioCompraVenta = false;

    // The header.
    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::TextBox& ftxtprimerfoco = add<ui::TextBox>("ftxtprimerfoco");
    ui::Label& MlblCaja = add<ui::Label>("MlblCaja");
    ui::IntegerBox& FintCaja = add<ui::IntegerBox>("FintCaja");
    ui::TextBox& FtxtCaja = add<ui::TextBox>("FtxtCaja");
    ui::Button& ScmdAyuCaja = add<ui::Button>("ScmdAyuCaja");
    ui::Label& MlblCobranzaa = add<ui::Label>("MlblCobranzaa");
    ui::ComboBox& McboCobranzaa = add<ui::ComboBox>("McboCobranzaa");
    ui::Label& MlblFechaIngreso = add<ui::Label>("MlblFechaIngreso");
    ui::MaskBox& FmskFechaIngreso = add<ui::MaskBox>("FmskFechaIngreso", "##/##/####");
    ui::Label& MlblFechaCaja = add<ui::Label>("MlblFechaCaja");
    ui::MaskBox& FmskFechaCaja = add<ui::MaskBox>("FmskFechaCaja", "##/##/####");
    ui::Label& MlblMoneda = add<ui::Label>("MlblMoneda");
    ui::IntegerBox& FintMoneda = add<ui::IntegerBox>("FintMoneda");
    ui::TextBox& FtxtMoneda = add<ui::TextBox>("FtxtMoneda");
    ui::Button& ScmdAyuMoneda = add<ui::Button>("ScmdAyuMoneda");
    ui::Label& MlblCambio = add<ui::Label>("MlblCambio");
    ui::DecimalBox& FdblCambio = add<ui::DecimalBox>("FdblCambio", 4);
    ui::Button& ScmdCambios = add<ui::Button>("ScmdCambios");
    ui::Label& MlblCuenta = add<ui::Label>("MlblCuenta");
    ui::IntegerBox& FintUenCuenta = add<ui::IntegerBox>("FintUenCuenta");
    ui::IntegerBox& FintCodigoCuenta = add<ui::IntegerBox>("FintCodigoCuenta");
    ui::Button& ScmdAyuCuenta = add<ui::Button>("ScmdAyuCuenta");
    ui::TextBox& FtxtNombreCuenta = add<ui::TextBox>("FtxtNombreCuenta");
    ui::Label& MlblDomicilio = add<ui::Label>("MlblDomicilio");
    ui::TextBox& FtxtDomicilio = add<ui::TextBox>("FtxtDomicilio");
    ui::Label& MlblLocalidad = add<ui::Label>("MlblLocalidad");
    ui::TextBox& FtxtCodigoPostal = add<ui::TextBox>("FtxtCodigoPostal");
    ui::Button& ScmdAyuCodigoPostal = add<ui::Button>("ScmdAyuCodigoPostal");
    ui::TextBox& FtxtLocalidad = add<ui::TextBox>("FtxtLocalidad");
    ui::Label& MlblIva = add<ui::Label>("MlblIva");
    ui::ComboBox& McboIva = add<ui::ComboBox>("McboIva");
    ui::Label& MlblCuit = add<ui::Label>("MlblCuit");
    ui::MaskBox& FmskCuit = add<ui::MaskBox>("FmskCuit", "##-########-#");
    ui::Label& MlblAgrupacion = add<ui::Label>("MlblAgrupacion");
    ui::ComboBox& McboAgrupacion = add<ui::ComboBox>("McboAgrupacion");
    ui::Label& MlblConcepto = add<ui::Label>("MlblConcepto");
    ui::MaskBox& FmskConcepto = add<ui::MaskBox>("FmskConcepto", "AA.AAAAA");
    ui::Button& ScmdAyuConcepto = add<ui::Button>("ScmdAyuConcepto");
    ui::TextBox& FtxtNombreConcepto = add<ui::TextBox>("FtxtNombreConcepto");
    ui::Label& MlblReciboManual = add<ui::Label>("MlblReciboManual");
    ui::IntegerBox& FintPuntoVentaReciboManual = add<ui::IntegerBox>("FintPuntoVentaReciboManual");
    ui::IntegerBox& FintNumeroReciboManual = add<ui::IntegerBox>("FintNumeroReciboManual");
    ui::Label& MlblReferencia = add<ui::Label>("MlblReferencia");
    ui::TextBox& FtxtReferencia = add<ui::TextBox>("FtxtReferencia");
    ui::Label& MlblOperador = add<ui::Label>("MlblOperador");
    ui::TextBox& FtxtOperador = add<ui::TextBox>("FtxtOperador");
    ui::Label& MlblUenRecibo = add<ui::Label>("MlblUenRecibo");
    ui::IntegerBox& FintUenRecibo = add<ui::IntegerBox>("FintUenRecibo");
    ui::TextBox& FtxtUenNombre = add<ui::TextBox>("FtxtUenNombre");
    ui::Label& MlblRecibo = add<ui::Label>("MlblRecibo");
    ui::IntegerBox& FintRecibo = add<ui::IntegerBox>("FintRecibo");
    ui::Label& MlblCaratula = add<ui::Label>("MlblCaratula");
    ui::IntegerBox& FintCaratula = add<ui::IntegerBox>("FintCaratula");
    ui::TextBox& FtxtEliminado = add<ui::TextBox>("FtxtEliminado");
    ui::Label& MlblImprime = add<ui::Label>("MlblImprime");
    ui::ComboBox& McboImprime = add<ui::ComboBox>("McboImprime");

    ui::TabControl& StabSolapas = add<ui::TabControl>("StabSolapas", solapa::Cantidad);

    // "Cta. Cte."
    ui::Frame& SfrmCtaCte = addTo<ui::Frame>(pagina(solapa::CtaCte), "SfrmCtaCte");
    ui::Grid& SsprCtaCte = addTo<ui::Grid>(SfrmCtaCte, "SsprCtaCte");
    ui::Button& ScmdAyuCtaCte = addTo<ui::Button>(SfrmCtaCte, "ScmdAyuCtaCte");
    ui::Button& ScmdObservacionesComprobante = addTo<ui::Button>(SfrmCtaCte, "ScmdObservacionesComprobante");
    ui::Button& ScmdRetencionesVentas = addTo<ui::Button>(SfrmCtaCte, "ScmdRetencionesVentas");
    ui::Label& MlblPagoAnticipado = addTo<ui::Label>(SfrmCtaCte, "MlblPagoAnticipado");
    ui::DecimalBox& FdblPagoAnticipado = addTo<ui::DecimalBox>(SfrmCtaCte, "FdblPagoAnticipado", 2);
    ui::Label& MlblAnticipoMoneda = addTo<ui::Label>(SfrmCtaCte, "MlblAnticipoMoneda");
    ui::DecimalBox& FdblAnticipoMoneda = addTo<ui::DecimalBox>(SfrmCtaCte, "FdblAnticipoMoneda", 2);
    ui::CheckBox& Schkimpantiguedad = addTo<ui::CheckBox>(SfrmCtaCte, "Schkimpantiguedad");
    ui::Label& MlblCtaCteDebe = addTo<ui::Label>(SfrmCtaCte, "MlblCtaCteDebe");
    ui::DecimalBox& FdblCtaCteDebe = addTo<ui::DecimalBox>(SfrmCtaCte, "FdblCtaCteDebe", 2);
    ui::Label& MlblCtaCteHaber = addTo<ui::Label>(SfrmCtaCte, "MlblCtaCteHaber");
    ui::DecimalBox& FdblCtaCteHaber = addTo<ui::DecimalBox>(SfrmCtaCte, "FdblCtaCteHaber", 2);
    ui::Label& MlblCtaCteDescuentos = addTo<ui::Label>(SfrmCtaCte, "MlblCtaCteDescuentos");
    ui::DecimalBox& FdblCtaCteDescuentos = addTo<ui::DecimalBox>(SfrmCtaCte, "FdblCtaCteDescuentos", 2);
    ui::Label& MlblCtaCteRecargos = addTo<ui::Label>(SfrmCtaCte, "MlblCtaCteRecargos");
    ui::DecimalBox& FdblCtaCteRecargos = addTo<ui::DecimalBox>(SfrmCtaCte, "FdblCtaCteRecargos", 2);

    // "D/C Cta. Cte."
    ui::Frame& SfrmDCCtaCte = addTo<ui::Frame>(pagina(solapa::DCCtaCte), "SfrmDCCtaCte");
    ui::Grid& SsprDCCtaCte = addTo<ui::Grid>(SfrmDCCtaCte, "SsprDCCtaCte");
    ui::Label& MlblDCCtaCteDebe = addTo<ui::Label>(SfrmDCCtaCte, "MlblDCCtaCteDebe");
    ui::DecimalBox& FdblDCCtaCteDebe = addTo<ui::DecimalBox>(SfrmDCCtaCte, "FdblDCCtaCteDebe", 2);
    ui::Label& MlblDCCtaCteHaber = addTo<ui::Label>(SfrmDCCtaCte, "MlblDCCtaCteHaber");
    ui::DecimalBox& FdblDCCtaCteHaber = addTo<ui::DecimalBox>(SfrmDCCtaCte, "FdblDCCtaCteHaber", 2);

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

    // "Valores"
    ui::Frame& SfrmValores = addTo<ui::Frame>(pagina(solapa::Valores), "SfrmValores");
    ui::Grid& SsprValores = addTo<ui::Grid>(SfrmValores, "SsprValores");
    ui::Label& MlblValoresTotal = addTo<ui::Label>(SfrmValores, "MlblValoresTotal");
    ui::DecimalBox& FdblValoresTotal = addTo<ui::DecimalBox>(SfrmValores, "FdblValoresTotal", 2);
    ui::Label& MlblValoresNeto = addTo<ui::Label>(SfrmValores, "MlblValoresNeto");
    ui::DecimalBox& FdblValoresNeto = addTo<ui::DecimalBox>(SfrmValores, "FdblValoresNeto", 2);
    ui::Label& MlblDiferenciaValores = addTo<ui::Label>(SfrmValores, "MlblDiferenciaValores");
    ui::DecimalBox& FdblDiferenciaValores = addTo<ui::DecimalBox>(SfrmValores, "FdblDiferenciaValores", 2);

    // "Totales": a table, one row per section under the columns Debe, Haber, Descuentos, Recargos,
    // Pago Anticipado (the boxes named "...Credito") and Neto.
    ui::Frame& SfrmTotales = addTo<ui::Frame>(pagina(solapa::Totales), "SfrmTotales");
    ui::Label& MlblTotalesDebe = addTo<ui::Label>(SfrmTotales, "MlblTotalesDebe");
    ui::Label& MlblTotalesHaber = addTo<ui::Label>(SfrmTotales, "MlblTotalesHaber");
    ui::Label& MlblTotalesDescuentos = addTo<ui::Label>(SfrmTotales, "MlblTotalesDescuentos");
    ui::Label& MlblTotalesRecargos = addTo<ui::Label>(SfrmTotales, "MlblTotalesRecargos");
    ui::Label& MlblTotalesCredito = addTo<ui::Label>(SfrmTotales, "MlblTotalesCredito");
    ui::Label& MlblTotalesNeto = addTo<ui::Label>(SfrmTotales, "MlblTotalesNeto");
    ui::Label& MlblTotalesCtaCte = addTo<ui::Label>(SfrmTotales, "MlblTotalesCtaCte");
    ui::DecimalBox& FdblTotalesCtaCteDebe = total("FdblTotalesCtaCteDebe");
    ui::DecimalBox& FdblTotalesCtaCteHaber = total("FdblTotalesCtaCteHaber");
    ui::DecimalBox& FdblTotalesCtaCteDescuentos = total("FdblTotalesCtaCteDescuentos");
    ui::DecimalBox& FdblTotalesCtaCteRecargos = total("FdblTotalesCtaCteRecargos");
    ui::DecimalBox& FdblTotalesCtaCteNeto = total("FdblTotalesCtaCteNeto");
    ui::Label& MlblTotalesDCCtaCte = addTo<ui::Label>(SfrmTotales, "MlblTotalesDCCtaCte");
    ui::DecimalBox& FdblTotalesDCCtaCteDebe = total("FdblTotalesDCCtaCteDebe");
    ui::DecimalBox& FdblTotalesDCCtaCteHaber = total("FdblTotalesDCCtaCteHaber");
    ui::DecimalBox& FdblTotalesDCCtaCteCredito = total("FdblTotalesDCCtaCteCredito");
    ui::DecimalBox& FdblTotalesDCCtaCteNeto = total("FdblTotalesDCCtaCteNeto");
    ui::Label& MlblTotalesDCContabilidad = addTo<ui::Label>(SfrmTotales, "MlblTotalesDCContabilidad");
    ui::DecimalBox& FdblTotalesDCContabilidadDebe = total("FdblTotalesDCContabilidadDebe");
    ui::DecimalBox& FdblTotalesDCContabilidadHaber = total("FdblTotalesDCContabilidadHaber");
    ui::DecimalBox& FdblTotalesDCContabilidadNeto = total("FdblTotalesDCContabilidadNeto");
    ui::Label& MlblTotalesRetenciones = addTo<ui::Label>(SfrmTotales, "MlblTotalesRetenciones");
    ui::DecimalBox& FdblTotalesRetencionesHaber = total("FdblTotalesRetencionesHaber");
    ui::DecimalBox& FdblTotalesRetencionesNeto = total("FdblTotalesRetencionesNeto");
    ui::Label& MlblTotalesValores = addTo<ui::Label>(SfrmTotales, "MlblTotalesValores");
    ui::DecimalBox& FdblTotalesValoresDebe = total("FdblTotalesValoresDebe");
    ui::DecimalBox& FdblTotalesValoresNeto = total("FdblTotalesValoresNeto");
    ui::Label& MlblTotalesGen = addTo<ui::Label>(SfrmTotales, "MlblTotalesGen");
    ui::DecimalBox& FdblTotalesGenDebe = total("FdblTotalesGenDebe");
    ui::DecimalBox& FdblTotalesGenHaber = total("FdblTotalesGenHaber");
    ui::DecimalBox& FdblTotalesGenDescuentos = total("FdblTotalesGenDescuentos");
    ui::DecimalBox& FdblTotalesGenRecargos = total("FdblTotalesGenRecargos");
    ui::DecimalBox& FdblTotalesGenCredito = total("FdblTotalesGenCredito");
    ui::DecimalBox& FdblTotalesGenNeto = total("FdblTotalesGenNeto");

    // The buttons.
    ui::Button& ScmdGrabar = add<ui::Button>("ScmdGrabar");
    ui::Button& ScmdRehacer = add<ui::Button>("ScmdRehacer");
    ui::Button& ScmdListar = add<ui::Button>("ScmdListar");
    ui::Button& ScmdObservaciones = add<ui::Button>("ScmdObservaciones");
    ui::Button& ScmdSalir = add<ui::Button>("ScmdSalir");

    // The life cycle (IEMFRMRecibos.cpp).
    void Form_Activate();
    void InicializarSolapas();
    void HabilitarEncabezado();
    void CerrarCursores();
    void Reinicializar();
    void ScmdSalir_Click();
    void ScmdRehacer_Click();
    void Form_KeyDown(int& tecla, int shift);

    // The save button (IEMFRMRecibos_Grabar.cpp). A new receipt: "Aceptar" shows the totals tab, "Grabar"
    // checks the whole form and saves it with the form held still, then clears it for the next receipt;
    // a save that did not go through leaves it as typed. A deletion: checked, deleted, then the form
    // closes (a failed deletion keeps it open). ValidarForm runs only while Grabar holds the focus (a
    // click whose focus a leave handler kept elsewhere checks and says nothing), in the order of the
    // mode and the receipt kind; the first refusal has shown its message.
    void ScmdGrabar_Click();
    void ScmdGrabar_LostFocus();
    bool ValidarForm();
    documents::ResultadoGrabacion GrabarForm();
    // The save's records, filled once from the form at "Grabar" (the header's errors as its step's).
    void ArmarReciboAGrabar(ReciboAGrabar& r);
    // The deletion of the stored receipt (IEMFRMRecibos_Borrar.cpp), after the user confirmed it:
    // Cancelado when declined (nothing opened), Grabado once committed, Fallido with its boxes shown.
    documents::ResultadoGrabacion BorrarForm();
    // A failed step's box ("IEMFRMRecibos_BajaCtaCte_Numero: ..."), then the save's with its number.
    void MostrarFalla(const documents::FallaPasoCaratula& f);
    // A test's stand-in for the journal entry's deletion; empty: the journal engine's.
    std::function<bool(std::int16_t, std::int32_t)> BajaLogicaAsientoRecibo;
    // The header of a new receipt as its save writes it (IEMFRMRecibos_Maestro.cpp): the carátula's
    // positions, the rate of a foreign receipt and the listing copy's own positions (which "Imprimir"
    // writes too); a foreign receipt at rate 0 raises error 11.
    CabeceraRecibo CabeceraGrabacion();
    // The listing copy's recipient and title, for the print and the save alike.
    documents::DestinatarioCopia DestinatarioListado();
    std::string TituloListado();
    std::array<std::string, 9> ListadoPropioMaestro();
    // 3 by age, else 2 with current-account lines, 1 without them or for kinds 3 and 4.
    std::uint8_t ModoImputacion();
    bool ReciboACuentas() const;
    // After the commit of a new receipt: the print option of McboImprime (none selected: 1), 1 prints
    // nothing.
    void ImprimirGrabado();
    // The save's line writers (IEMFRMRecibos_GrabarDetalle.cpp), run inside the open save after the
    // header: each grid of an available tab, its rows but an empty last one, as imputation lines of the
    // carátula with their listing copies; the D/C lines number their notes and the withholdings their
    // certificates into the grid. They raise what fails (the save names the writer and rolls back); a
    // numerator that gives no number fails the save with error 3, nothing written with a number 0.
    void SsprCtaCte_GrabarDetalle();
    void SsprDCCtaCte_GrabarDetalle();
    // The two grids as the save's records: where their lines go, the current-account rows (each with
    // the instalment the posting imputes), the D/C notes as typed; a note's number shown in its row.
    DestinoLineasRecibo DestinoLineas();
    std::vector<LineaCtaCteRecibo> LineasCtaCte();
    std::vector<documents::NotaDCCtaCte> NotasDCCtaCte();
    void NumerarNotaDC(int fila, std::int32_t nota);
    void SsprRetenciones_GrabarDetalle();
    void SsprDCContabilidad_GrabarDetalle();
    void SsprValores_GrabarDetalle();
    // The D/C accounting rows, the values and the withholdings as the save's records (none for a tab not
    // saved); a number the register drew shown in its withholding's row.
    std::vector<ContableRecibo> ContablesAGrabar();
    ValoresRecibo ValoresAGrabar();
    RetencionesRecibo RetencionesAGrabar();
    void NumerarRetencion(int fila, int columna, const std::string& numero);
    // The current-account posting of a receipt to accounts (IEMFRMRecibos_ActCtasCtes.cpp), after the
    // lines: every instalment of the current-account grid paid (the kit's ImputacionCtaCte), then,
    // unless the method is 3 or more or the code's TCC_CTACTE_TOTVALORES is not 0, the receipt's own
    // movement: a piece per value, withholding and accounting line and the closing pieces.
    void ActCtasCtes();
    // The advance imputed to the oldest open debts ("Antiguedad"), the lines numbered after `linea`;
    // answers the part applied.
    db::Currency ActCtasCtes_ImputacionAntiguedad(std::int32_t& linea);
    // The posting's records: the documents the imputations, the advance and the notes belong to, and
    // the own movement with its sources when the code keeps one.
    CtaCteRecibo RegistrosCtaCte();
    documents::DocumentoAntiguedad DocumentoAntiguedadRecibo();
    documents::DocumentoDCCtaCte DocumentoDCRecibo();
    // The D/C current-account lines posted as notes of their accounts.
    void ActCtasCtes_DCCtaCte();
    // The receipt's journal entry through the engine (IEMFRMRecibos_GrabarAsiento.cpp), inside the save
    // after the current-account posting; its description "RECIBO A CUENTAS-RC: 41(3-120)-name-reference".
    void GrabarAsiento();
    // The entry's header and input lines as the engine takes them.
    void ArmarAsiento(business::CabeceraAsiento& c, std::vector<business::RenglonAsiento>& renglones);
    // The entry's records as the form holds them (the grids read once).
    documents::AsientoCaratula RegistrosAsiento();
    std::string ReferenciaAsiento();
    // The description's pieces as the form shows them (the receipt's number is the save's).
    ReferenciaRecibo PiezasReferenciaAsiento();
    // The sources of the own movement, in their order: values, withholdings, accounting lines.
    std::vector<documents::FuenteMovimientoPropio> FuentesMovimientoPropio();
    // Part of the advance the imputation by age applied in this save (0 without it).
    db::Currency GC_CreditoDCAplicado;
    // The bank movements written by this save, counted from 0 at its start.
    std::int32_t GI_SecuenciaCtaCteBancaria = 0;
    // Whether a tab's grid is written: marked loaded, then its availability.
    bool SolapaAGrabar(int n);
    // A number a writer put into a grid, and what the cell held before: a save that does not go
    // through gives the cells back (the numbers went back with the rollback).
    struct CeldaNumerada {
        ui::Grid* grid;
        int subArea, fila, columna;
        std::string anterior;
    };
    std::vector<CeldaNumerada> CeldasNumeradas;
    void NumerarCelda(ui::Grid& g, int subArea, int fila, int columna, const std::string& numero);
    void DevolverCeldasNumeradas();
    // A test's stand-in for the save and the deletion; empty: the form's own.
    std::function<documents::ResultadoGrabacion()> Grabacion;
    // Set while a save runs: a click that arrives meanwhile does nothing.
    bool GrabacionEnCurso = false;
    // The header's side buttons (IEMFRMRecibos_Botones.cpp): the day's rates (its permission asked by the
    // rate grid's opener), the receipt's observations (editable only in entry mode), the observations
    // of the receipt or payment order the current-account row names, and the sales withholding list
    // preset to the receipt's account (its permission asked by the list's opener).
    void ScmdCambios_Click();
    void ScmdObservaciones_Click();
    void ScmdObservacionesComprobante_Click();
    void ScmdRetencionesVentas_Click();

    // The numbered field loader and the stored receipt (IEMFRMRecibos_Campos.cpp).
    // `rs`: the stored carátula the value comes from (PR_Mae_Caratulas), nullptr for the form's lookups.
    void LlenarCampo(int campo, ui::Control* control = nullptr, data::Recordset* rs = nullptr);
    // What the kit's header fields take of the receipt.
    documents::CamposEncabezado CamposEncabezado();
    // Modes 3 and 4: the carátula, its type, code and document, the header and tabs 1 to 5; in mode 3
    // the deletion lock (a receipt deleted already is refused).
    void LlenarForm();
    void AbrirMaestro();
    void LlenarEncabezado();
    void LlenarCuerpo();
    void LlenarComboIva();
    void AbrirCondicionesIva(data::Recordset& rs);
    // "Eliminado el dd/mm/yyyy" for a stored receipt deleted; "" otherwise.
    std::string MarcaEliminado() const;
    // The "Totales" tab's box of field 51 to 72.
    db::Currency TotalGeneral(int campo) const;

    // The tabs (IEMFRMRecibos_Solapas.cpp).
    void LlenarSolapa(int n);
    void StabSolapas_Click();
    void HabilitarSolapa(int n);
    void HabilitarSolapas();
    // The automatic withholding computation of a new receipt, run by the withholdings tab at every visit
    // and by the totals (IEMFRMRecibos_Retenciones.cpp); a test may put `CalculoRetenciones` in its place.
    // A failed computation is shown and sets `RetencionesFallidas`, which refuses the save until a
    // computation runs through.
    void CalcularRetenciones();
    std::function<void()> CalculoRetenciones;
    bool RetencionesFallidas = false;
    // The withholdings grid in entry mode (IEMFRMRecibos_Retenciones.cpp): what the computation reads of
    // the receipt, the recompute of a row whose applied base (column 12) changed, the cell check, the
    // keys, and "Agregar Retención" with its dialog opened by name.
    documents::GrillaLineas GrillaRetenciones();
    documents::DatosRetencion DatosRetenciones();
    void SsprRetenciones_RecalcularFila(int fila, int columna);
    bool SsprRetenciones_ValidarCelda(int fila, int columna);
    void SsprRetenciones_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso);
    void ScmdAgregarRetencion_Click();
    void ConectarRetenciones();
    // Empties the tab and makes it not selectable, its grid and buttons disabled.
    void DeshabilitarSolapa(int n);
    // A new receipt's chosen tab takes the focus: Grabar (enabled) on the totals, else the tab's first
    // enabled input control.
    void EnfocarSolapa();
    void MarcarSolapaCargada(int n);
    bool EsSolapaCargada(int n) const;

    // The grids (IEMFRMRecibos_Grillas.cpp): each grid's definition, its focus rule and the handlers the
    // kit's common events call.
    void SsprCtaCte_InicializarSpread();
    void SsprDCCtaCte_InicializarSpread();
    void SsprDCContabilidad_InicializarSpread();
    void SsprRetenciones_InicializarSpread();
    void SsprValores_InicializarSpread();
    void SsprCtaCte_GotFocus();
    void SsprRetenciones_GotFocus();
    // The editing in entry mode (IEMFRMRecibos_CtaCte.cpp): the leave-cell procedures, row checks and
    // row marks of the grids on the kit's common editing (a row check asks the grid's own permission
    // first, then its cells; an unexpected error refuses), and the current-account grid's cell check,
    // recompute step, keys and row deletion, the selection of instalments (each row holding the record
    // lock of its instalment in column 16) and the imputation by age.
    void ConectarEdicion();
    bool SsprCtaCte_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila);
    bool SsprValores_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila);
    bool SsprCtaCte_ValidarFila(int fila);
    bool SsprValores_ValidarFila(int fila);
    void SsprCtaCte_MarcarDesmarcarFila(int fila);
    void SsprValores_MarcarDesmarcarFila(int fila);
    bool SsprCtaCte_ValidarCelda(int fila, int columna);
    void SsprCtaCte_RecalcularCelda(int fila, int columna);
    void SsprCtaCte_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso);
    void ScmdAyuCtaCte_Click();
    // One chosen row of the selection's answer (its "<row>.<COLUMN>" entries) as a new grid row.
    void SsprCtaCte_AgregarCuota(int filaElegida, const documents::RespuestaSeleccion& seleccion);
    void Schkimpantiguedad_Click();
    // The values grid in entry mode (IEMFRMRecibos_Valores.cpp): the type, due-date and total checks
    // (an unexpected error refuses), the completion of a row whose type was accepted, the dialog of a
    // row's class (edit 2, view 4) with the receipt's inputs, Enter's dialog step, the keys and the type
    // button with its lookup; the three totals of the tab.
    void ConectarValores();
    bool SsprValores_ValidarCelda(int fila, int columna);
    bool TipoValorPermitido(int fila);
    bool VencimientoValorValido(int fila);
    void SsprValores_RecalcularCelda(int fila, int columna);
    treasury::ResultadoValorGrilla SsprValores_AbrirDialogo(int fila, std::uint8_t modo);
    bool SsprValores_EditarLinea(int fila, int columna);
    void SsprValores_EditarFila(int fila, int columna, int& tecla, bool ingreso);
    void SsprValores_ElegirValor(int columna, int fila);
    void TotalesValores();
    // The D/C grids in entry mode (IEMFRMRecibos_DC.cpp). The current-account notes: the account (the
    // user's restrictions first, then its master row), the D/C code with a ledger account, the side and
    // the amount (any sign, not 0) checks; the refill of a changed account or code, the totals after an
    // amount; the account and code lookups (a refused choice gives the cell its former value back) and
    // the keys. The ledger lines: the concept, account, bank movement, side and amount checks on the
    // accounting grids' engine (an unexpected error refuses), the after-change rules, the lookups, the
    // keys with appended and deleted rows and the bank-voucher dialog (edit 2, view 4); the receipt's
    // distribution button only refuses.
    void ConectarDC();
    documents::CeldasDCCtaCte CeldasDC();
    bool SsprDCCtaCte_ValidarCelda(int fila, int columna);
    void SsprDCCtaCte_RecalcularCelda(int fila, int columna);
    void SsprDCCtaCte_ButtonClicked(int columna, int fila);
    void SsprDCCtaCte_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso);
    bool SsprDCContabilidad_ValidarCelda(int fila, int columna);
    void SsprDCContabilidad_AplicarCambio(int fila, int columna);
    void SsprDCContabilidad_ButtonClicked(int columna, int fila);
    void SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso);
    void SsprDCContabilidad_DialogoBancario(int fila, std::uint8_t modo);
    void ScmdDistribucion_Click();
    // The receipt's branch as its header shows it; 0 when empty or not a number.
    std::int16_t UenRecibo() const;
    // The local currency, whether a row's debt is in it, and the payment cells of the current-account
    // grid (the kit's, shared with the payment order).
    std::int16_t MonedaPesos() const;
    bool EsMonedaLocal(int fila);
    documents::CeldasCtaCte CeldasCuotas();
    // The stored lines (IEMFRMRecibos_Detalle.cpp): the detail openers (key: branch, carátula and,
    // for the imputation lines, imputation 1 and the grid's group range; see
    // treasury/library/DetalleCaratula.h), the loaders of fields 36, 41, 43 and 47 (view and deletion
    // modes), their row and cell fillers. The cell fillers take no line (nullptr) when an edit refreshes
    // the cells a key cell derives.
    void SsprCtaCte_AbrirDetalle(db::Connection& c, int modo, const std::vector<db::Value>& clave);
    void SsprRetenciones_AbrirDetalle(db::Connection& c, int modo, const std::vector<db::Value>& clave);
    void SsprDCCtaCte_AbrirDetalle(int modo, const std::vector<db::Value>& clave);
    void SsprDCContabilidad_AbrirDetalle(int modo, const std::vector<db::Value>& clave);
    void SsprValores_AbrirDetalle(int modo, const std::vector<db::Value>& clave);
    void SsprCtaCte_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    void SsprDCCtaCte_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    void SsprDCContabilidad_LlenarSpread(bool posicionar, bool filaNueva, int modo,
                                         data::Recordset* docContable, int sentido);
    void SsprValores_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    // The stored withholdings (field 45): the tab emptied, "Agregar Retención" disabled, one row per
    // stored line of a known code, then each line's certificate data (documents/GrillaRetenciones.h).
    void SsprRetenciones_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    void SsprRetenciones_LlenarCertificado();
    int SsprRetenciones_BuscarFila(const std::string& tipo, const std::string& codigo, int concepto);
    void SsprCtaCte_LlenarFila(int fila);
    void SsprDCCtaCte_LlenarFila(int fila);
    // `busquedas`: the ledger lookups of the whole load (nullptr: the row's, or the cell's, own).
    void SsprDCContabilidad_LlenarFila(int fila, data::Recordset* docContable, int sentido,
                                       documents::BusquedasDCContabilidad* busquedas = nullptr);
    void SsprValores_LlenarFila(int fila);
    void SsprCtaCte_LlenarCelda(int fila, int columna, const data::Recordset* linea);
    void SsprDCCtaCte_LlenarCelda(int fila, int columna, const data::Recordset* linea);
    void SsprDCContabilidad_LlenarCelda(int fila, int columna, const data::Recordset* linea,
                                        data::Recordset* docContable = nullptr, int sentido = 1,
                                        documents::BusquedasDCContabilidad* busquedas = nullptr);
    void SsprValores_LlenarCelda(int fila, int columna, const data::Recordset* linea);
    // Printing (IEMFRMRecibos_Impresion.cpp): "Imprimir" rewrites the listing copy (the header, the
    // lines of each grid, the advance of a current-account receipt) in one transaction and runs
    // Impresiones; a writer's failure is shown under its name and the button's, and nothing prints.
    void ScmdListar_Click();
    void EscribirListado();
    void ImprimirMaestro();
    void SsprCtaCte_ImprimirDetalle();
    void SsprDCCtaCte_ImprimirDetalle();
    void SsprDCContabilidad_ImprimirDetalle();
    void SsprRetenciones_ImprimirDetalle();
    void SsprValores_ImprimirDetalle();
    void ImprimirActCtasCtes();
    // The output of the print option of McboImprime (none selected: 1): the report previewed (7) or
    // printed (2 twice, 3 to 5 once), the certificates (2, 3, 6 and every new receipt), the PDF (8),
    // the mail (9).
    void Impresiones();
    // The certificates (IEMFRMRecibos_Certificados.cpp): one print per applied withholding row (options
    // 2, 3 and 6) and, for a new receipt, each certificate's number recorded in its book; the receipt and
    // its certificates as PDFs in the mail folder (8), or packed into one archive mailed to the account's
    // contact "F"/"GENERAL" (9).
    void Impresiones_Retenciones();
    void ExportarPdf();
    void MailDemanda();
    std::vector<documents::CertificadoRetencion> CertificadosAplicados();
    // The receipt and its certificates as they go out in files.
    documents::DocumentoSalida SalidaRecibo();
    // The receipt's template (TCC_REPORTE of its code, else "ReciboPago.rpt"), a template's full path
    // in the report folder (error 53 when it is not there), the receipt's listing and its file name.
    std::string NombreReporteRecibo();
    std::string RutaPlantilla(const std::string& nombre);
    std::string TextoListadoRecibo();
    std::string NombreDocumentoRecibo();
    reports::Reportes& reportes();

    // The grid of sub-area n (1 to 5) and its common events.
    documents::GrillaDocumento& Grilla(int subArea);
    forms::DefinicionTabla& Tabla(int subArea);

    // The header checks (IEMFRMRecibos_Validacion.cpp): one field by its number, with the label its
    // messages name; 72 the totals and imputations before a save, 73 the print option, 74 the receipt
    // in a payment-order request before a deletion. A refusal has shown its message and left the focus
    // on the control; an unexpected error refuses too.
    bool ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta);
    // The per-currency summary of the current-account lines, with no crossed signs (it fills the
    // session's currency accumulator); False also on an unexpected error.
    bool ValidarAplicacionesMoneda();
    // 0 every current-account line acceptable; 1 a line of another account (also on an unexpected
    // error); 2 a line paying more than its debt; 4 an instalment of a UEN that keeps its instalments
    // (`texto`: "Uen:" the UEN "-" the voucher).
    int ValidarImputacionesCtaCte(std::int16_t uen, std::int32_t cuenta, bool unica, std::string& texto);
    // The receipt kind chosen (`cobranza`), 0 without a choice.
    long CobranzaElegida() const;
    void FmskCuit_LostFocus();
    void McboIva_LostFocus();
    void FtxtNombreCuenta_LostFocus();
    void FintPuntoVentaReciboManual_LostFocus();
    void McboAgrupacion_LostFocus();
    void FintNumeroReciboManual_LostFocus();
    void FtxtReferencia_LostFocus();
    void McboImprime_LostFocus();
    void FdblPagoAnticipado_LostFocus();
    // The advance in the receipt's currency from the advance in pesos and the rate (`soloPositivo`:
    // only for an advance above 0).
    void AnticipoMoneda(bool soloPositivo);

    // The header entry (IEMFRMRecibos_Encabezado.cpp): the receipt kind and the income concept (the
    // voucher code, its accounting document, print option and currency resolved into temporaries and
    // kept only once accepted), the concept's automatic lines, the cash desk, date, account, postal
    // code, currency and rate with their lookups, the grouping list and the e-mail check.
    void McboCobranzaa_LostFocus();
    void FmskConcepto_GotFocus();
    void FmskConcepto_LostFocus();
    void ScmdAyuConcepto_Click();
    void SsprDCContabilidad_CargarConcepto(const std::string& tipo, const std::string& codigo,
                                           std::int16_t sucursal);
    void FintCaja_LostFocus();
    void ScmdAyuCaja_Click();
    void FmskFechaIngreso_LostFocus();
    void FintUenCuenta_GotFocus();
    void FintCodigoCuenta_GotFocus();
    void FintUenCuenta_LostFocus();
    void FintCodigoCuenta_LostFocus();
    void ScmdAyuCuenta_Click();
    void FtxtCodigoPostal_LostFocus();
    void ScmdAyuCodigoPostal_Click();
    void FintMoneda_LostFocus();
    void ScmdAyuMoneda_Click();
    void FdblCambio_GotFocus();
    void FdblCambio_LostFocus();
    void McboAgrupacion_GotFocus();
    void CargarAgrupaciones();
    void VerificarEmailCuenta();
    // The payer's data of the account accepted (name, address, postal code, IVA, CUIT, the e-mail
    // check); the grouping list too when `agrupaciones` (the account typed, not chosen in the lookup).
    void DatosCuenta(bool agrupaciones);

  private:
    ui::TabPage& pagina(int n) { return StabSolapas.page(n - 1); }
    documents::BotonGrabar BotonGrabarRecibo();
    void GrabarNuevoRecibo(const documents::BotonGrabar& b);
    void EliminarRecibo(const documents::BotonGrabar& b);
    ui::DecimalBox& total(const char* nombre) { return addTo<ui::DecimalBox>(SfrmTotales, nombre, 2); }
    void Disenar();
    void DisenarTotales();
    // The 22 boxes of the "Totales" tab, in the order of their fields (51 to 72).
    std::array<ui::DecimalBox*, 22> CajasTotales();
    void ConectarEventos();
    void ArmarGrillas();
    void DefinirGrillas();
    // The new receipt's defaults; `primera`: at the first activation (the permissions of the rate cell).
    void ValoresNuevoRecibo(bool primera);
    // The header boxes and loader the kit fills a new document's header with.
    documents::EncabezadoNuevo EncabezadoNuevo();
    void EnfocarNuevoRecibo();
    void MostrarEliminado();
    std::string ValidarTotales(std::string& titulo);
    std::string ValidarPedidosPago();
    // A leave handler that checks its field (skipped as CMCancelLostFocus says, towards Salir).
    bool ValidarAlSalir(ui::Control& control, int campo, const char* etiqueta);
    // The header's events (IEMFRMRecibos_Encabezado.cpp).
    void ConectarEncabezado();
    // The tabs a receipt kind opens, by its mask.
    void AplicarSolapasCobranza(int mascara);
    // The header fields after an accepted kind.
    void AplicarEncabezadoCobranza(long cobranza);
    // The header's boxes and state as the kit's header entry reads them.
    documents::EncabezadoTesoreria Encabezado();
    // A voucher code resolved apart (documents::ResolverCodigo) made the receipt's.
    void AdoptarCodigo(documents::CodigoResuelto& r);
    // The print default and the currency of the accepted voucher code, then its rate.
    void ImpresionMonedaCodigo();
    void ReglaCambio();
    // A refused kind or concept: the message under the error state, the previous value given back.
    void RechazarEleccion(ui::Control& control, const std::string& mensaje, const std::string& anterior);
    void AceptarMoneda();
    void ElegirPrimeraAgrupacion();
    void AyudaCodigoPostal();
    void AyudaCaja();
    void AyudaCuenta();
    void AyudaMoneda();
    // The error state's tab list of the form.
    const forms::ListaSolapas& Solapas() const;
    // A values cell's message inside the form's error state.
    void AvisoValores(const std::string& mensaje);
    // A grid cell's message inside the form's error state (warning, "Mensaje de Validacion").
    void AvisoGrilla(ui::Grid& g, const std::string& mensaje);
    bool edicion() const { return Action == 1; }

    // What every line of the listing copy carries: the header's branch, the print key, the dates.
    documents::CopiaDocumento CopiaRecibo();
    void PedirReporte(const std::string& archivo, const char* destino);

    data::Session& s_;
    std::unique_ptr<documents::GrillaDocumento> grillas_[5];
    // The ledger lines' checks, keys and lookups.
    std::unique_ptr<documents::GrillaRenglonesContables> contable_;
    std::unique_ptr<documents::GrillaValores> valores_;
    reports::ReportesFormulario reportesPropios_;
};

// An amount times a rate, to four decimals.
db::Currency ProductoCambio(db::Currency monto, db::Currency cambio);

// The registry's opener: the properties set, shown modally, unloaded.
void AbrirIEMFRMRecibos(forms::Apertura& a);

}  // namespace treasury::receipt
