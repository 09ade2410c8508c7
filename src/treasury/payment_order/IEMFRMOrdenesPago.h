#pragma once
// "Ingreso de Ordenes de Pago": the payment order (voucher type "OP", movement class 18), money paid
// to a supplier's, grain creditor's, carrier's or service provider's current account, for an egress
// concept or as a sundry payment, with the debts it pays, its debit and credit lines on accounts and
// on the ledger, the withholdings kept and the values paid.
//
// The caller picks the mode in `Action` (1 a new payment order, 3 the deletion of a stored one, 4 its
// view), sets `primeractivacion`, the carátula key (`GI_Cla_CAR_SUCURSAL`, `GL_Cla_CAR_CARATULA`),
// `TABLA` (the form whose "SFRMFondo" is refreshed on leaving) and the imputation masks, and shows it
// modally; the form hides itself on Salir and the caller unloads it. Every caller of this program
// opens it in view mode; the entry and deletion modes are the same form. The set-up runs on the
// activation that finds `primeractivacion` set; later activations (back from a dialog) change nothing.
// It is the payment order the request selection (IEMFRMSelCtaCtePops) reads in its removal mode.
//
// Files: IEMFRMOrdenesPago.cpp the screen, the first activation per mode, the new payment order's
// defaults, HabilitarEncabezado, Reinicializar, the commands (Aceptar/Grabar, Rehacer, Salir), the
// keys and CerrarCursores; IEMFRMOrdenesPago_Campos.cpp the numbered field loader (the header on the
// kit's documents::CamposEncabezado, the grid sections and the tabs' totals), the load of a stored
// payment order with its deletion lock, and the IVA and grouping combos; IEMFRMOrdenesPago_Solapas.cpp
// the tab list (InicializarSolapas), LlenarSolapa, the tab click, the emptying of the tabs with their
// row locks (HabilitarSolapa), DeshabilitarSolapa and the current-account button of a stored order;
// imputation/IEMFRMOrdenesPago_SelCtaCte.cpp, _SelVales.cpp and _SelPops.cpp the current-account
// selections of a new payment order (the pop-up menus, the debts, "Ingresar y Seleccionar", the vales,
// the payment-order requests) with their reads (imputation/LectorSelecciones) and messages
// (imputation/TextosSeleccion);
// imputation/IEMFRMOrdenesPago_Protocolo.cpp the imputation grids' protocol on the kit's
// documents::GrillaDocumento, imputation/IEMFRMOrdenesPago_Lineas.cpp the openers and loaders of the
// stored lines of the grids on the kit's documents::LineasCaratula;
// IEMFRMOrdenesPago_Grabar.cpp the save and the deletion on the posting (posting/GrabarOrdenPago),
// IEMFRMOrdenesPago_GrabarCtaCte.cpp the current-account lines it writes, IEMFRMOrdenesPago_GrabarValores.cpp
// its values (own cheques numbered), IEMFRMOrdenesPago_GrabarRetenciones.cpp its withholdings;
// IEMFRMOrdenesPago_Encabezado.cpp the header entry (payee kind, egress concept, the fields and side
// buttons); IEMFRMOrdenesPago_Validacion.cpp the field checks and the whole-order check;
// IEMFRMOrdenesPago_Valores.cpp the values grid's editing; IEMFRMOrdenesPago_Retenciones.cpp the
// withholdings grid's stored lines, manual withholding, computation and recompute (the payment order's
// withholding rules in RetencionesOrdenPago.cpp);
// IEMFRMOrdenesPago_Grillas.cpp the six grids: their definitions (sub-areas 1 to 6) and their events
// through the kit's documents::GrillaDocumento; LectorOrdenPago.h its reads.
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "data/Session.h"
#include "documents/BotonesDocumento.h"
#include "documents/CamposEncabezado.h"
#include "documents/CeldasCtaCte.h"
#include "documents/CeldasDCCtaCte.h"
#include "documents/CopiaCaratula.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/FormularioDocumento.h"
#include "documents/GrillaDocumento.h"
#include "documents/GrillaValores.h"
#include "documents/LineasCaratula.h"
#include "documents/OrdenPagoPops.h"
#include "documents/SalidasDocumento.h"
#include "documents/SeleccionCuotas.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/posting/MovimientoPropioCtaCte.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/ProtocoloApertura.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"
#include "reports/ReportesFormulario.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/payment_order/RetencionesOrdenPago.h"
#include "treasury/payment_order/imputation/TextosSeleccion.h"
#include "treasury/payment_order/posting/AsientoOrdenPago.h"
#include "treasury/payment_order/posting/ColumnasOrdenPago.h"
#include "treasury/payment_order/posting/CtaCteOrdenPago.h"
#include "treasury/payment_order/posting/GrabarOrdenPago.h"
#include "treasury/payment_order/posting/ValesOrdenPago.h"
#include "treasury/payment_order/posting/VinculosOrdenesCompra.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace treasury::payment_order {

// The tabs, numbered from 1 as the forms library counts them.
namespace solapa {
inline constexpr int CtaCte = 1, DCCtaCte = 2, Varios = 3, DCContabilidad = 4, Retenciones = 5, Valores = 6,
                     Totales = 7, Cantidad = 7;
}

// The grids' sub-areas, in the order the first activation registers them (not the tabs' order).
namespace subarea {
inline constexpr int CtaCte = 1, DCCtaCte = 2, DCContabilidad = 3, Varios = 4, Retenciones = 5, Valores = 6,
                     Cantidad = 6;
}

// "Pago a" item data.
namespace pagoa {
inline constexpr long CtaCteProveedores = 1, CtaCteAcreedoresCereal = 2, CtaCteTransportistas = 3,
                      CtaCtePrestadores = 4, ConceptosEgresos = 5, Varios = 6;
}

class IEMFRMOrdenesPago : public forms::Formulario,
                          public forms::ProtocoloApertura,
                          public documents::OrdenPagoPops {
  public:
    explicit IEMFRMOrdenesPago(data::Session& s);
    ~IEMFRMOrdenesPago() override;

    // The caller's properties (Action and primeractivacion: forms::ProtocoloApertura).
    ui::Form* TABLA = nullptr;
    std::int16_t GI_Cla_CAR_SUCURSAL = 0;
    std::int32_t GL_Cla_CAR_CARATULA = 0;
    std::uint8_t imput_cuentas = 0, imput_conceptos = 0, imput_varios = 0;
    // A property by its name; false for a name the form does not take.
    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);

    // The POP applied "a saldo" (0 none), read by the request selection.
    std::int16_t CodigoUenPopASaldo_ = 0;
    std::int32_t NumeroCaratulaPopASaldo_ = 0;
    std::int32_t NumeroPopASaldo = 0;

    // What the request selection reads of the order (documents::OrdenPagoPops).
    const ui::Grid& SsprCtaCte() const override { return SsprCtaCte_; }
    const ui::Grid& SsprVarios() const override { return SsprVarios_; }
    db::Currency PagoAnticipado() const override;
    std::int16_t CodigoUenPopASaldo() const override { return CodigoUenPopASaldo_; }
    std::int32_t NumeroCaratulaPopASaldo() const override { return NumeroCaratulaPopASaldo_; }

    // The stored carátula and the stored lines of each grid, and the form's lookup cursors
    // (CerrarCursores closes them all). The calls of the save, the deletion and the print copy are
    // prepared by the procedure that runs them, on the save protocol.
    data::Recordset PR_Mae_Caratulas, PR_Det_CtaCte, PR_Det_DCCtaCte, PR_Det_DCContabilidad, PR_Det_Varios,
        PR_Det_Valores, PR_Det_Retenciones;
    data::Recordset PR_Mae_Operador, PR_Mae_Cuenta, PR_Mae_Caja, PR_Mae_CodigoPostal, PR_Mae_Moneda,
        PR_Mae_TipComprobante, PR_Mae_CodComprobante, PR_Mae_CodComprobanteSuc, PR_Mae_OperadorComprobante,
        PR_Mae_DocContable, PR_Mae_CuentaDC, PR_Mae_CodigoDC, PR_Mae_ConceptoContable, PR_Mae_CuentaContable,
        PR_Mae_ClaseValor, PR_Mae_ComprobanteTercero, PR_Det_DeudasCtaCte, PR_Det_CertificadosRetencion;

    // The payment order's state.
    std::int16_t SucursalOrdenPago = 0;
    std::int16_t GrupoOperador = 0, CodigoOperador = 0;
    std::string TipoComprobante, CodigoComprobante, DocContable;
    std::int16_t PagoAActual = 0;
    std::int16_t MonedaOrdenPago = 0;
    db::DateTime FechaCaja;
    std::int16_t UenCuentaAnterior = 0;
    std::int32_t CodigoCuentaAnterior = 0;
    std::string ConceptoAnterior, CambioAnterior;
    std::int32_t CodigoPostalInterno = 0;
    std::string Observaciones;
    std::string TablaCaratulas;
    std::string ClaveBloqueoCaratula;
    std::int32_t NumeroCaratula = 0, NumeroOrdenPago = 0, AsientoIngreso = 0;
    db::Currency ImporteImputacionAntiguedad;
    // The part of the advance the imputation by age applied to debts in the running save (0 when it
    // starts); what the advance leaves open is the rest.
    db::Currency ImporteAplicadoAntiguedad;
    bool SolapasHabilitadas = false;
    bool Grabando = false;
    bool SolapaCtaCteDenegada = false;
    bool BloqueaCambioCtaCte = false, BloqueaCambioCompraVenta = false;

    // The header.
    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::TextBox& ftxtprimerfoco = add<ui::TextBox>("ftxtprimerfoco");
    ui::Label& MlblCaja = add<ui::Label>("MlblCaja");
    ui::IntegerBox& FintCaja = add<ui::IntegerBox>("FintCaja");
    ui::TextBox& FtxtCaja = add<ui::TextBox>("FtxtCaja");
    ui::Button& ScmdAyuCaja = add<ui::Button>("ScmdAyuCaja");
    ui::Label& MlblPagoa = add<ui::Label>("MlblPagoa");
    ui::ComboBox& McboPagoa = add<ui::ComboBox>("McboPagoa");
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
    ui::Label& MlblReferencia = add<ui::Label>("MlblReferencia");
    ui::TextBox& FtxtReferencia = add<ui::TextBox>("FtxtReferencia");
    ui::Label& MlblOperador = add<ui::Label>("MlblOperador");
    ui::TextBox& FtxtOperador = add<ui::TextBox>("FtxtOperador");
    ui::Label& MlblUenOrdenPago = add<ui::Label>("MlblUenOrdenPago");
    ui::IntegerBox& FintUenOrdenPago = add<ui::IntegerBox>("FintUenOrdenPago");
    ui::TextBox& FtxtUenNombre = add<ui::TextBox>("FtxtUenNombre");
    ui::Label& MlblOrdenPago = add<ui::Label>("MlblOrdenPago");
    ui::IntegerBox& FintOrdenPago = add<ui::IntegerBox>("FintOrdenPago");
    ui::Label& MlblCaratula = add<ui::Label>("MlblCaratula");
    ui::IntegerBox& FintCaratula = add<ui::IntegerBox>("FintCaratula");
    ui::TextBox& FtxtEliminado = add<ui::TextBox>("FtxtEliminado");
    ui::Label& MlblImprime = add<ui::Label>("MlblImprime");
    ui::ComboBox& McboImprime = add<ui::ComboBox>("McboImprime");

    ui::TabControl& StabSolapas = add<ui::TabControl>("StabSolapas", solapa::Cantidad);

    // "Cta. Cte."
    ui::Frame& SfrmCtaCte = addTo<ui::Frame>(pagina(solapa::CtaCte), "SfrmCtaCte");
    ui::Grid& SsprCtaCte_ = addTo<ui::Grid>(SfrmCtaCte, "SsprCtaCte");
    ui::Button& ScmdAyuCtaCte = addTo<ui::Button>(SfrmCtaCte, "ScmdAyuCtaCte");
    ui::Button& ScmdObservacionesComprobante = addTo<ui::Button>(SfrmCtaCte, "ScmdObservacionesComprobante");
    ui::Button& ScmdAltaSelCtaCte = addTo<ui::Button>(SfrmCtaCte, "ScmdAltaSelCtaCte");
    // The selection menus "Cta. Cte." pops up in entry mode, kept off the menu bar: the vale account's
    // and the general one (option 40).
    ui::MenuItem& MNU_SELECCIONVALES = add<ui::MenuItem>("MNU_SELECCIONVALES");
    ui::MenuItem& MNU_SELECCIONCTACTEMONETARIAVALES =
        add<ui::MenuItem>("MNU_SELECCIONCTACTEMONETARIAVALES", &MNU_SELECCIONVALES);
    ui::MenuItem& MNU_SELECCIONCTACTEVALES =
        add<ui::MenuItem>("MNU_SELECCIONCTACTEVALES", &MNU_SELECCIONVALES);
    ui::MenuItem& MNU_SELECCIONGENERAL = add<ui::MenuItem>("MNU_SELECCIONGENERAL");
    ui::MenuItem& MNU_SELECCIONCTACTEMONETARIAGENERAL =
        add<ui::MenuItem>("MNU_SELECCIONCTACTEMONETARIAGENERAL", &MNU_SELECCIONGENERAL);
    ui::MenuItem& MNU_SELECCIONPOPS = add<ui::MenuItem>("MNU_SELECCIONPOPS", &MNU_SELECCIONGENERAL);
    ui::MenuItem& MNU_ELIMINACIONPOPS = add<ui::MenuItem>("MNU_ELIMINACIONPOPS", &MNU_SELECCIONGENERAL);
    ui::MenuItem& MNU_SELECCIONVARIOS = add<ui::MenuItem>("MNU_SELECCIONVARIOS");
    ui::MenuItem& MNU_SELECCIONMOVIMIENTOSVARIOS =
        add<ui::MenuItem>("MNU_SELECCIONMOVIMIENTOSVARIOS", &MNU_SELECCIONVARIOS);
    ui::MenuItem& MNU_SELECCIONPOPSVARIOS =
        add<ui::MenuItem>("MNU_SELECCIONPOPSVARIOS", &MNU_SELECCIONVARIOS);
    ui::MenuItem& MNU_ELIMINACIONPOPSVARIOS =
        add<ui::MenuItem>("MNU_ELIMINACIONPOPSVARIOS", &MNU_SELECCIONVARIOS);
    ui::Label& MlblPagoAnticipado = addTo<ui::Label>(SfrmCtaCte, "MlblPagoAnticipado");
    ui::DecimalBox& FdblPagoAnticipado = addTo<ui::DecimalBox>(SfrmCtaCte, "FdblPagoAnticipado", 2);
    ui::Label& MlblAnticipoMoneda = addTo<ui::Label>(SfrmCtaCte, "MlblAnticipoMoneda");
    ui::DecimalBox& FdblAnticipoMoneda = addTo<ui::DecimalBox>(SfrmCtaCte, "FdblAnticipoMoneda", 2);
    ui::CheckBox& Schkimpantiguedad = addTo<ui::CheckBox>(SfrmCtaCte, "Schkimpantiguedad");
    ui::Label& MlblCtaCteDebe = addTo<ui::Label>(SfrmCtaCte, "MlblCtaCteDebe");
    ui::DecimalBox& FdblCtaCteDebe = addTo<ui::DecimalBox>(SfrmCtaCte, "FdblCtaCteDebe", 2);
    ui::Label& MlblCtaCteHaber = addTo<ui::Label>(SfrmCtaCte, "MlblCtaCteHaber");
    ui::DecimalBox& FdblCtaCteHaber = addTo<ui::DecimalBox>(SfrmCtaCte, "FdblCtaCteHaber", 2);
    ui::Label& MlblCtaCteDebeUss = addTo<ui::Label>(SfrmCtaCte, "MlblCtaCteDebeUss");
    ui::DecimalBox& FdblCtaCteDebeUss = addTo<ui::DecimalBox>(SfrmCtaCte, "FdblCtaCteDebeUss", 2);
    ui::Label& MlblCtaCteHaberUss = addTo<ui::Label>(SfrmCtaCte, "MlblCtaCteHaberUss");
    ui::DecimalBox& FdblCtaCteHaberUss = addTo<ui::DecimalBox>(SfrmCtaCte, "FdblCtaCteHaberUss", 2);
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

    // "Varios"
    ui::Frame& SfrmVarios = addTo<ui::Frame>(pagina(solapa::Varios), "SfrmVarios");
    ui::Grid& SsprVarios_ = addTo<ui::Grid>(SfrmVarios, "SsprVarios");
    ui::Button& ScmdAyuVarios = addTo<ui::Button>(SfrmVarios, "ScmdAyuVarios");
    ui::Button& ScmdAltaSelVarios = addTo<ui::Button>(SfrmVarios, "ScmdAltaSelVarios");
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
    // Pago Anticipado and Neto (fields 51 to 75).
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
    ui::Label& MlblTotalesVarios = addTo<ui::Label>(SfrmTotales, "MlblTotalesVarios");
    ui::DecimalBox& FdblTotalesVariosDebe = total("FdblTotalesVariosDebe");
    ui::DecimalBox& FdblTotalesVariosHaber = total("FdblTotalesVariosHaber");
    ui::DecimalBox& FdblTotalesVariosNeto = total("FdblTotalesVariosNeto");
    ui::Label& MlblTotalesValores = addTo<ui::Label>(SfrmTotales, "MlblTotalesValores");
    ui::DecimalBox& FdblTotalesValoresHaber = total("FdblTotalesValoresHaber");
    ui::DecimalBox& FdblTotalesValoresNeto = total("FdblTotalesValoresNeto");
    ui::Label& MlblTotalesRetenciones = addTo<ui::Label>(SfrmTotales, "MlblTotalesRetenciones");
    ui::DecimalBox& FdblTotalesRetencionesHaber = total("FdblTotalesRetencionesHaber");
    ui::DecimalBox& FdblTotalesRetencionesNeto = total("FdblTotalesRetencionesNeto");
    ui::Label& MlblTotalesGen = addTo<ui::Label>(SfrmTotales, "MlblTotalesGen");
    ui::DecimalBox& FdblTotalesGenDebe = total("FdblTotalesGenDebe");
    ui::DecimalBox& FdblTotalesGenHaber = total("FdblTotalesGenHaber");
    ui::DecimalBox& FdblTotalesGenDescuentos = total("FdblTotalesGenDescuentos");
    ui::DecimalBox& FdblTotalesGenRecargos = total("FdblTotalesGenRecargos");
    ui::DecimalBox& FdblTotalesGenCredito = total("FdblTotalesGenCredito");
    ui::DecimalBox& FdblTotalesGenNeto = total("FdblTotalesGenNeto");

    // The buttons.
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& ScmdRehacer = add<ui::Button>("ScmdRehacer");
    ui::Button& ScmdListar = add<ui::Button>("ScmdListar");
    ui::Button& ScmdListarRetencion = add<ui::Button>("ScmdListarRetencion");
    ui::Button& SCMDObservaciones = add<ui::Button>("SCMDObservaciones");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    // The life cycle and the commands (IEMFRMOrdenesPago.cpp).
    void Form_Activate();
    void HabilitarEncabezado();
    void CerrarCursores();
    void Reinicializar();
    void SCMDGrabar_Click();
    void SCMDGrabar_LostFocus();
    void ScmdRehacer_Click();
    void SCMDSalir_Click();
    void Form_KeyDown(int& tecla, int shift);
    // The whole-form check before a save or a deletion; true when it may go on.
    bool ValidarForm();
    // The save (entry) or the deletion (mode 3) through the posting (IEMFRMOrdenesPago_Grabar.cpp): the
    // header as the save writes it (`CabeceraGrabacion`, with the listing copy's title and imputation
    // state), the own cheques still without a number (their chequebooks into column 27), the print of a
    // saved order as "Imprime :" says, the deletion's confirmation. A save or deletion that failed has
    // shown its boxes and leaves the form as it was; a declined deletion is Cancelado. The writers and
    // reversals of the sections join `Escritores` and `Reversiones`; `EstadoTransaccion` is the 0/1/2
    // state of the save.
    documents::ResultadoGrabacion GrabarForm();
    documents::ResultadoGrabacion BorrarForm();
    // What the save writes, read once from the form at "Grabar": the header, the grids' rows, the
    // order's keys and dates, the sundry payments' instalments.
    OrdenPagoAGrabar ArmarOrdenPagoAGrabar();
    documents::CabeceraCaratula CabeceraGrabacion();
    std::string TituloListado();
    std::uint8_t ModoImputacion();
    bool ExistenChequesSinNumero();
    void ImprimirGrabado();
    // The current-account lines (IEMFRMOrdenesPago_GrabarCtaCte.cpp): one line per row of "Cta. Cte." with
    // its copy, the requests settled taken by the order under option 40; nothing when the tab is not
    // available.
    void SsprCtaCte_GrabarDetalle();
    // A grid's rows 1 to the last one holding data as the save takes them: `columnas` cells each, those
    // of `fechas` as dates; none when its tab is not stored (IEMFRMOrdenesPago_GrabarCtaCte.cpp). The
    // lines' key is the form's: the order's UEN, NumeroCaratula, and the carátula key that takes the
    // requests.
    GrillaGrabacion FilasGrabacion(ui::Grid& g, int subArea, int solapaGrilla, int columnas,
                                   std::initializer_list<int> fechas);
    GrillaGrabacion FilasCtaCte();
    GrillaGrabacion FilasDCCtaCte();
    GrillaGrabacion FilasVarios();
    ClaveLineasOrdenPago ClaveLineas();
    // The D/C notes' branch, date and grouping, and a note's number shown in column 1.
    NotasDCOrdenPago NotasDC();
    void NumerarNotaDC(int fila, const std::string& numero);
    // The current-account posting of an order to accounts (IEMFRMOrdenesPago_ActCtasCtes.cpp), after the
    // lines: every instalment of the current-account grid paid through the kit's ImputacionCtaCte, the
    // freight vouchers the rows settle added up in AcumuladosVale, and their links to the own movement
    // when the payee's account takes them.
    void ActCtasCtes();
    // The order's own movement, run by the posting after the rows: the voucher it wrote its instalments
    // under, none when it wrote none (empty: no own movement yet).
    std::function<std::optional<documents::ClaveCtaCte>()> MovimientoPropioOrdenPago;
    std::vector<AcumuladoVale> AcumuladosVale;
    // The posting's steps after the rows: the advance over the payee's oldest open debts (its lines
    // numbered after `linea`, which ends at the last line written; ImporteAplicadoAntiguedad the part
    // applied) and the D/C rows as notes of their accounts (IEMFRMOrdenesPago_ActCtasCtes.cpp).
    void ActCtasCtes_ImputacionAntiguedad(std::int32_t& linea);
    void ActCtasCtes_DCCtaCte();
    // What the posting writes, read once from the form (IEMFRMOrdenesPago_MovimientoPropio.cpp for the
    // own movement's part): the instalments with their vales, the advance by age, the D/C notes as the
    // grid shows them, the own movement with its sources and the rows of the advance's tax detail.
    CtaCteOrdenPagoAGrabar CtaCteGrabacion();
    documents::DocumentoAntiguedad AntiguedadGrabacion();
    documents::DocumentoDCCtaCte DocumentoNotasGrabacion();
    void MovimientoPropioGrabacion(CtaCteOrdenPagoAGrabar& c);
    void FuentesMovimientoPropioGrabacion(CtaCteOrdenPagoAGrabar& c);
    void ImpuestosAnticipoGrabacion(CtaCteOrdenPagoAGrabar& c);
    // The notes of "D/C Cta. Cte." (IEMFRMOrdenesPago_GrabarDCCtaCte.cpp): each row numbered from the
    // branch's NUMERADOR_DEBCRE_CUENTAS into its first column and written as a line of the D/C section
    // with its copy; nothing when the tab is not available.
    void SsprDCCtaCte_GrabarDetalle();
    // The values (IEMFRMOrdenesPago_GrabarValores.cpp): the own cheques left without a number numbered
    // from their chequebooks into the grid (number and detail), then one value line per row with its
    // copy, the own cheques and coupons issued into the register, the portfolio's handed over, and the
    // bank movements of what leaves the company's bank accounts; nothing when the tab is not available.
    void GenerarNroCheques();
    void SsprValores_GrabarDetalle();
    void NumerarChequeFila(int fila);
    // An own cheque numbered inside the save from the records: its number and detail into its row.
    void MostrarChequeNumerado(int fila, const std::string& numero, const std::string& detalle);
    // Whether a tab's grid is written: marked loaded, then its availability.
    bool SolapaAGrabar(int n);
    // The withholdings (IEMFRMOrdenesPago_GrabarRetenciones.cpp): the lines of what was computed or
    // applied, the month's register rows with their certificate id and book number into columns 1 and
    // 15; the deletion's removal of the order's register rows.
    void SsprRetenciones_GrabarDetalle();
    // The tab's rows and the certificate's payee read once at "Grabar"; a number drawn into a row.
    RetencionesOrdenPagoAGrabar RetencionesGrabacion();
    void NumerarRetencion(int fila, int columna, const std::string& numero);
    void BajaRetenciones();
    // The D/C accounting lines (IEMFRMOrdenesPago_GrabarContabilidad.cpp): one line per row of
    // "Contabilidad" with its copy, a bank line's movement numbered from the typed key or the branch's
    // debit/credit numerator, the requests the lines came from taken by the order under option 40; the
    // deletion gives those requests back (state 3).
    void SsprDCContabilidad_GrabarDetalle();
    // The ledger rows read once at "Grabar".
    ContablesOrdenPagoAGrabar ContablesGrabacion();
    void BajaContabilidad();
    // The sundry lines (IEMFRMOrdenesPago_GrabarVarios.cpp): one line per row of "Varios" with its copy
    // (listed on the other side), the payment in the instalment's currency at its rate.
    void SsprVarios_GrabarDetalle();
    // The journal entry of a new order (IEMFRMOrdenesPago_GrabarAsiento.cpp): the header and one input
    // line per value, debt, line by age, D/C line, sundry instalment and withholding applied, and the
    // advance left open; the engine expands them by the accounting document's model and writes it.
    // The entry's records as the save takes them (AsientoOrdenPagoGrabacion: the entry's lines from the
    // grids, its reference's title and detail); ArmarAsiento and GrabarAsiento build and write them on the
    // form's current numbers (NumerosAsiento), as the save does on the ones it took.
    std::string ReferenciaAsiento();
    std::string TituloAsiento();
    std::string DetalleAsiento();
    documents::AsientoCaratula AsientoGrabacion();
    AsientoOrdenPago AsientoOrdenPagoGrabacion();
    NumerosAsientoOrdenPago NumerosAsiento();
    void ArmarAsiento(business::CabeceraAsiento& c, std::vector<business::RenglonAsiento>& renglones);
    void GrabarAsiento();
    // The deletion's reversals (IEMFRMOrdenesPago_Bajas.cpp), from the grids holding the stored lines:
    // the current account (payments, paid totals and requests of its rows, D/C notes, own movement and
    // tax detail, exchange differences, freight links, the request paid on account), the bank
    // movements, and the register rows of its values (issued ones out, handed-over ones back to 1).
    void BajaCtaCte();
    void BajaCtaCteBancaria();
    void BajaDocumentos();
    // The order's date as "dd/mm/yyyy".
    std::string FechaOrdenPago();
    // The sundry payments posted and taken back (IEMFRMOrdenesPago_PagosVarios.cpp) on the kit's
    // documents::PagosVarios, the requests of the rows payable again. CuotasVarios: the grid's rows as
    // the instalments they pay, read once (the save's records take them at "Grabar").
    std::vector<documents::CuotaImputada> CuotasVarios();
    std::vector<PagoVarioABorrar> PagosVariosABorrar();
    void ActPagosVarios();
    void BajaPagosVarios();
    // The links to the quality purchase orders under option 90 (IEMFRMOrdenesPago_OCC.cpp).
    bool VinculaOrdenesCompra();
    VinculosOrdenPago VinculosGrabacion();
    void GrabarOCC();
    void BorrarOCC();
    // The bank movements this save wrote (0 when it starts), in their numbers' order.
    std::int16_t ContadorMovimientosBancarios = 0;
    EscritoresOrdenPago Escritores;
    ReversionesOrdenPago Reversiones;
    std::uint8_t EstadoTransaccion = 0;

    // The header's fields and the stored payment order (IEMFRMOrdenesPago_Campos.cpp).
    // `rs`: the stored carátula the value comes from (PR_Mae_Caratulas), nullptr for the form's lookups.
    void LlenarCampo(int campo, ui::Control* control = nullptr, data::Recordset* rs = nullptr);
    // Fields 51 to 75 of the "Totales" tab; field 49, the net the values pay.
    db::Currency TotalGeneral(int campo) const;
    db::Currency NetoValores() const;
    // Modes 3 and 4: the carátula, its type, code and document and the header, disabled; in mode 3 the
    // deletion lock (refused: the form closes).
    void LlenarForm();
    void AbrirMaestro();
    void LlenarEncabezado();
    // LlenarSolapa of tabs 1 to 6; the totals tab fills with the values'.
    void LlenarCuerpo();
    void LlenarComboIva();
    void LlenarComboAgrupaciones();
    void McboAgrupacion_GotFocus();
    // "Eliminado el dd/mm/yyyy" for a stored payment order deleted; "" otherwise.
    std::string MarcaEliminado() const;

    // The tabs (IEMFRMOrdenesPago_Solapas.cpp).
    void InicializarSolapas();
    void StabSolapas_Click();
    // Loads or refreshes tab n: its stored lines outside entry (then its grid locked), its totals
    // always, and on "Retenciones" of a new payment order the withholding computation.
    void LlenarSolapa(int n);
    // Empties tab n and gives back the locks its rows hold (HabilitarSolapa), then disables it.
    void DeshabilitarSolapa(int n);
    void HabilitarSolapa(int n);
    void HabilitarSolapas();
    void MarcarSolapaCargada(int n);
    bool EsSolapaCargada(int n) const;
    // The withholding computation of a new payment order, run by the "Retenciones" and "Totales" tabs
    // (IEMFRMOrdenesPago_Retenciones.cpp); a test may put `CalculoRetenciones` in its place.
    void CalcularRetenciones();
    // Tab 6 refreshed: fields 48, the totals tab, 49 and 50.
    void RefrescarValores();
    std::function<void()> CalculoRetenciones;
    // A "POPS" lock the form took for a row in entry mode (by the request's UEN and carátula), so that
    // emptying the tab gives back only its own; the keys taken.
    void RecordarBloqueoPop(std::int16_t uen, std::int32_t caratula);
    std::set<std::string> BloqueosPopPropios;
    // The "Totales" tab's box of field 51 to 75.
    ui::DecimalBox* CajaTotal(int campo);

    // The header entry (IEMFRMOrdenesPago_Encabezado.cpp), on the kit's documents::EncabezadoTesoreria:
    // the payee kind ("Pago a"; its voucher code, accounting document, payee fields, tabs, print option,
    // currency and rate; a refused kind leaves the one in effect with its codes), the egress concept
    // with its automatic lines (a refused concept gives back the one in effect with its document), the
    // cash desk, date, currency and rate (a new rate restates the values in the order's currency),
    // account with the payee's data, postal code, the fields that only check, the advance in the
    // order's currency, "Mail a Demanda", the observations, "Cot.", a paid voucher's observations and
    // the refused distribution.
    void ConectarEncabezado();
    documents::EncabezadoTesoreria Encabezado();
    void AdoptarCodigo(documents::CodigoResuelto& r);
    // The "Pago a" item chosen (pagoa), 0 without a choice.
    long PagoAElegido() const;
    void McboPagoa_LostFocus();
    // The tabs of a payee kind by the opener's masks.
    void AplicarSolapasPagoA(long pago);
    void FmskConcepto_LostFocus();
    void ScmdAyuConcepto_Click();
    void SsprDCContabilidad_CargarConcepto(const std::string& tipo, const std::string& codigo,
                                           std::int16_t sucursal);
    void FintCaja_LostFocus();
    void ScmdAyuCaja_Click();
    void FmskFechaIngreso_LostFocus();
    void FintMoneda_LostFocus();
    void ScmdAyuMoneda_Click();
    void FdblCambio_LostFocus();
    void ScmdCambios_Click();
    void FintUenCuenta_LostFocus();
    void FintCodigoCuenta_LostFocus();
    void ScmdAyuCuenta_Click();
    void FtxtNombreCuenta_LostFocus();
    void FtxtCodigoPostal_LostFocus();
    void ScmdAyuCodigoPostal_Click();
    void McboIva_LostFocus();
    void FmskCuit_LostFocus();
    void McboAgrupacion_LostFocus();
    void FtxtReferencia_LostFocus();
    void FdblPagoAnticipado_LostFocus();
    void McboImprime_LostFocus();
    void SCMDObservaciones_Click();
    void ScmdObservacionesComprobante_Click();
    void ScmdDistribucion_Click();
    void ProponerMailADemanda();

    // The header checks (IEMFRMOrdenesPago_Validacion.cpp): one field by its number with the label its
    // messages name (48 the values, 75 the whole order before a save, 76 the print option, 77 the
    // requests holding the order before a deletion). A refusal has shown its message and left the
    // focus on the control; a check that meets an unexpected error refuses.
    bool ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta);
    // The per-currency summary of the current-account payments, with no crossed signs; false also on an
    // unexpected error.
    bool ValidarAplicacionesPorMoneda();
    // 0 sound; 1 another account (also on an unexpected error); 2 a payment above its debt; 3 requests
    // and hand-typed lines mixed; 4 an instalment of a UEN that keeps its own (`texto` names it).
    int ValidarImputacionesCtaCte(std::int16_t uen, std::int32_t cuenta, bool unica, std::string& texto);

    // "Cta. Cte." outside entry: the vales of the payment order, else its payment-order requests.
    void ScmdAyuCtaCte_Click();

    // The stored lines of the imputation grids (imputation/IEMFRMOrdenesPago_Lineas.cpp). The openers
    // close the grid's set and open the lines of the key list (branch, carátula, imputation, first and
    // last line group; an empty part opens nothing) in `modo` (treasury::apertura) on the connection
    // given (the saving's GrabarAsiento passes Graba_conexion) or on the read connection. The loaders
    // empty the grid and fill it from its detail, the cursor on row 1 when `posicionar`, one empty row
    // more when `filaNueva`; the rows and cells.
    void SsprCtaCte_AbrirDetalle(db::Connection& c, int modo, const std::vector<db::Value>& clave);
    void SsprDCCtaCte_AbrirDetalle(int modo, const std::vector<db::Value>& clave);
    void SsprDCContabilidad_AbrirDetalle(int modo, const std::vector<db::Value>& clave);
    void SsprVarios_AbrirDetalle(db::Connection& c, int modo, const std::vector<db::Value>& clave);
    void CursorInicial(ui::Grid& g);
    // The key list of one line-group range of this carátula.
    std::vector<db::Value> ClaveLineas(RangoGrupos rango) const;
    void SsprCtaCte_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    void SsprDCCtaCte_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    void SsprDCContabilidad_LlenarSpread(bool posicionar, bool filaNueva, int modo,
                                         data::Recordset* docContable, int sentido);
    void SsprVarios_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    void SsprValores_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    void SsprCtaCte_LlenarFila(int fila);
    void SsprDCCtaCte_LlenarFila(int fila);
    // `busquedas`: the ledger lookups of the whole load (nullptr: the row's, or the cell's, own).
    void SsprDCContabilidad_LlenarFila(int fila, documents::BusquedasDCContabilidad* busquedas = nullptr);
    void SsprVarios_LlenarFila(int fila);
    void SsprValores_LlenarFila(int fila);
    void SsprCtaCte_LlenarCelda(int fila, int columna, const data::Recordset* linea);
    void SsprDCCtaCte_LlenarCelda(int fila, int columna, const data::Recordset* linea);
    // Column 3 without a line opens the concept of column 1, column 6 the ledger account of column 4,
    // column 7 the reference from them.
    void SsprDCContabilidad_LlenarCelda(int fila, int columna, const data::Recordset* linea,
                                        documents::BusquedasDCContabilidad* busquedas = nullptr);
    void SsprVarios_LlenarCelda(int fila, int columna, const data::Recordset* linea);
    void SsprValores_LlenarCelda(int fila, int columna, const data::Recordset* linea);

    // The grids (IEMFRMOrdenesPago_Grillas.cpp): each grid's definition and the handlers the kit's
    // common events call.
    void SsprCtaCte_InicializarSpread();
    void SsprDCCtaCte_InicializarSpread();
    void SsprDCContabilidad_InicializarSpread();
    void SsprVarios_InicializarSpread();
    void SsprRetenciones_InicializarSpread();
    void SsprValores_InicializarSpread();
    // The imputation grids' protocol (imputation/IEMFRMOrdenesPago_Protocolo.cpp), carried by the kit's
    // common grid events: where the focus lands, the row mark (a second mark removes it; an empty last
    // row is never marked), the row check (the empty last row passes; the D/C grids' permission; the
    // grid's cells in order); and each grid's entry points for leaving a cell (true: it may be left),
    // its keys (the entry flag true only for a new payment order) and its cell check. The D/C accounting
    // grid's take the accounting document, the accounting table (1) and the cash imputation (true).
    void SsprCtaCte_GotFocus();
    void SsprVarios_GotFocus();
    void SsprCtaCte_MarcarFila(int fila);
    void SsprDCCtaCte_MarcarFila(int fila);
    void SsprDCContabilidad_MarcarFila(int fila);
    void SsprVarios_MarcarFila(int fila);
    bool SsprCtaCte_ValidarFila(int fila);
    bool SsprDCCtaCte_ValidarFila(int fila);
    bool SsprDCContabilidad_ValidarFila(int fila);
    bool SsprVarios_ValidarFila(int fila);
    bool SsprCtaCte_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila);
    bool SsprDCCtaCte_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila);
    bool SsprDCContabilidad_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila,
                                       data::Recordset& docContable, int tablaContable, bool imputacionCaja);
    bool SsprVarios_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila);
    void SsprCtaCte_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso);
    void SsprDCCtaCte_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso);
    void SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso,
                                          data::Recordset& docContable, int tablaContable,
                                          bool imputacionCaja);
    void SsprVarios_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso);
    bool SsprCtaCte_ValidarCelda(int fila, int columna);
    bool SsprDCCtaCte_ValidarCelda(int fila, int columna);
    bool SsprDCContabilidad_ValidarCelda(int fila, int columna, data::Recordset& docContable,
                                         int tablaContable, bool imputacionCaja);
    bool SsprVarios_ValidarCelda(int fila, int columna);

    // The D/C grids in entry mode (imputation/IEMFRMOrdenesPago_DC.cpp): the notes' cell check, the
    // refill of an accepted account, code or amount and the two lookups on the kit's
    // documents::CeldasDCCtaCte; the ledger lines' refresh of an accepted concept, account, side or
    // amount (the document PR_Mae_DocContable, its accounting table 1) on the engine `contable_`.
    void ConectarDC();
    documents::CeldasDCCtaCte CeldasDC();
    void SsprDCCtaCte_ActualizarCelda(int fila, int columna);
    void SsprDCCtaCte_ButtonClicked(int columna, int fila);
    void SsprDCContabilidad_ActualizarCelda(int fila, int columna);
    bool SsprDCContabilidad_PopsYManuales();
    void SsprDCContabilidad_ButtonClicked(int columna, int fila);
    void SsprDCContabilidad_AbrirComprobanteBancario(int fila, std::uint8_t modo,
                                                     data::Recordset& docContable, int tablaContable);

    // The sundry grid's editing (imputation/IEMFRMOrdenesPago_Varios.cpp): the rate and payment cells on
    // the kit's documents::CeldasCtaCte with this grid's columns, the recompute of an accepted cell, the
    // row a deletion may take (not a request's) with its lock given back.
    documents::CeldasCtaCte CeldasVarios();
    void ConectarVarios();
    void SsprVarios_ActualizarCelda(int fila, int columna);
    // The sundry selections (imputation/IEMFRMOrdenesPago_SelVarios.cpp, _SelPopsVarios.cpp): the
    // button's menu, the open instalments, "Ingresar y Seleccionar", the requests of Varios; each row
    // under its lock, whole or not at all.
    void ConectarSeleccionVarios();
    // A row of a request in the sundry grid (its UEN and carátula both above 0).
    bool HayFilaPopVarios();
    void ScmdAyuMovimientos_Click();
    void MNU_SELECCIONMOVIMIENTOSVARIOS_Click();
    void ScmdAltaSelVarios_Click();
    void Cargar_MovVarios(int n, const documents::RespuestaSeleccion& r);
    void MNU_SELECCIONPOPSVARIOS_Click();
    void Cargar_MovVariosPop(int n, const documents::RespuestaSeleccion& r);
    void EscribirFilaVariosPop(int fila, const db::RecordSet& l, const std::string& tipoEntidad,
                               const std::string& sucursal, const std::string& id, const std::string& letra,
                               const std::string& puntoVenta, const std::string& numero,
                               const std::string& fecha, const std::string& cuota, const std::string& clave,
                               db::Currency saldo, db::Currency local, std::int16_t uen,
                               std::int32_t caratula, std::int32_t numeroPop);
    void EscribirFilaContablePop(const db::RecordSet& l, std::int16_t uen, std::int32_t caratula,
                                 std::int32_t numeroPop);
    // The current-account grid's editing (imputation/IEMFRMOrdenesPago_CtaCte.cpp): the payment cells on
    // the kit's documents::CeldasCtaCte, the recompute of an accepted cell, the row a deletion may take
    // (not a payment-order request's), the imputation by age, and the largest total of the grid's
    // vouchers of a sale of goods (0 when none or a read fails).
    documents::CeldasCtaCte CeldasCuotas();
    void ConectarCtaCte();
    void SsprCtaCte_ActualizarCelda(int fila, int columna);
    bool SsprCtaCte_PuedeBorrar(int fila);
    void Schkimpantiguedad_Click();
    db::Currency SsprCtaCte_ObtenerMayorEnajenacion(std::int16_t regimenDefecto);
    // The selections of a new payment order (imputation/IEMFRMOrdenesPago_SelCtaCte.cpp,
    // _SelVales.cpp, _SelPops.cpp): "Cta. Cte." pops up the vale menu (a vale account, option 20), the
    // general one (option 40) or runs the debt selection; "Ingresar y Seleccionar" enters a received
    // voucher and takes its first instalment. Each loader adds rows under their locks, whole or not at
    // all (a POP with all its lines or nothing), and shows why a row was refused.
    void ConectarSelecciones();
    void ScmdAyuCtaCte_ClickIngreso();
    void MNU_SELECCIONCTACTEMONETARIAGENERAL_Click();
    void ScmdAltaSelCtaCte_Click();
    std::vector<forms::PropiedadApertura> PropiedadesAltaSeleccion(std::int16_t uen, std::int32_t cuenta);
    void Cargar_MovCtaCte(int fila, const documents::RespuestaSeleccion& seleccion);
    void MNU_SELECCIONCTACTEVALES_Click();
    void Cargar_MovCtaCteVale(int fila, const documents::RespuestaSeleccion& seleccion,
                              const std::string& fechaDesde);
    void MNU_SELECCIONPOPS_Click();
    // The removal of requests (imputation/IEMFRMOrdenesPago_EliminarPops.cpp): the request dialog in
    // removal mode for the current account's requests (kind 19) or the sundry ones (kind 52); each chosen
    // request's rows leave their grids with their own and the request's locks, its amount a saldo and
    // its observations go; the totals are refreshed at the end.
    void MNU_ELIMINACIONPOPS_Click();
    void MNU_ELIMINACIONPOPSVARIOS_Click();
    void EliminarPops(std::uint8_t tipo, std::int16_t uen, std::int32_t cuenta, ui::Grid& grilla,
                      const std::function<void(int, const documents::RespuestaSeleccion&)>& borrar,
                      const std::function<void()>& totales);
    bool PopElegido(int n, const documents::RespuestaSeleccion& r, std::int16_t& uen, std::int32_t& caratula,
                    std::int32_t& numero, bool avisar = true);
    void QuitarFilasPop(ui::Grid& g, int subArea, ColumnasPop columnas, int columnaClave,
                        const std::function<const char*(const std::string&)>& tabla, std::int16_t uen,
                        std::int32_t caratula);
    void QuitarObservacionPop(std::int16_t uen, std::int32_t numero);
    void AgregarObservacionPop(std::int16_t uen, std::int32_t caratula, std::int32_t numero);
    void ColorObservaciones();
    bool TomarBloqueoPop(std::int16_t uen, std::int32_t caratula, std::string& clave);
    void DevolverBloqueoPop(const std::string& clave);
    // What the request dialog is given: the mode, the kind of requests, the account (0: none), the
    // header's payee and the order's date plus two days.
    std::vector<forms::PropiedadApertura> PropiedadesSeleccionPops(std::uint8_t accion, std::uint8_t tipo,
                                                                   std::int16_t uen, std::int32_t cuenta);
    void QuitarPopGrilla(int n, const documents::RespuestaSeleccion& r, bool avisar, const char* prefijo,
                         const std::function<void(std::int16_t, std::int32_t)>& quitar);
    void Borrar_MovCtaCtePop(int n, const documents::RespuestaSeleccion& r);
    void Borrar_MovVariosPop(int n, const documents::RespuestaSeleccion& r);
    void Borrar_MovContabilidadPop(int n, const documents::RespuestaSeleccion& r);
    void Cargar_MovCtaCtePop(int fila, const documents::RespuestaSeleccion& seleccion);
    // The rate rule of the rows the selections add (the order's currency, rate, date and rights), and
    // how they add a row of an instalment under a lock of task `tarea`.
    documents::ReglaCambioCuota ReglaCambio();
    documents::AltaCuota AltaCuotas(const char* tarea);
    bool OpcionVales();
    // Fields 37 and 38: the current-account totals, the discounts and surcharges.
    void TotalesCtaCte();
    // The values grid in entry mode (IEMFRMOrdenesPago_Valores.cpp), on the kit's
    // documents::GrillaValores: the row check (permission "SsprValores", columns 1, 11 and 25), the
    // class, due-date and total checks (an unexpected error refuses), the dialog of a row's class (edit
    // 2, view 4) with the payment order's inputs, the class button, Enter, Delete with the cheque lock.
    void ConectarValores();
    void AvisoValores(const std::string& mensaje);
    bool SsprValores_ValidarCelda(int fila, int columna);
    bool SsprValores_ValidarFila(int fila);
    bool VencimientoValorValido(int fila);
    treasury::ResultadoValorGrilla SsprValores_AbrirDialogo(int fila, std::uint8_t modo);
    documents::GrillaValores& Valores() { return *valores_; }

    // The withholdings grid (IEMFRMOrdenesPago_Retenciones.cpp): the stored lines of field 45 (the tab
    // emptied, "Agregar Retención" disabled, one row per line of a known regime, then each line's
    // certificate data), the row finder, and the manual withholding (the kit's AgregarRetencionElegida).
    documents::GrillaLineas GrillaRetenciones();
    void SsprRetenciones_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    int SsprRetenciones_BuscarFila(const std::string& tipo, const std::string& codigo, int concepto);
    void ScmdAgregarRetencion_Click();
    // The computation and its recompute (the payment order's rules in RetencionesOrdenPago.h): what they
    // read of the form (the payee kind of "Pago a", the entry date, the payee's account row, the
    // current-account or sundry rows, the advance payment, the values paid), the bases over the
    // current-account and the sundry rows, the recompute of a row whose applied base (column 12)
    // changed, the grid's cell check and keys. A failed computation is shown and sets
    // `RetencionesFallidas`, which refuses the save (ValidarRetenciones) until one runs through.
    DatosRetencionOrden DatosRetenciones();
    db::Currency CalcularBaseRetencionCtaCte(std::int16_t impuesto, std::int16_t concepto,
                                             const std::string& tipoRetencion, const std::string& codigo,
                                             std::int16_t conceptoPago, db::Currency& impuestoOut);
    db::Currency CalcularBaseRetencionVarios(std::int16_t impuesto, std::int16_t concepto,
                                             const std::string& tipoRetencion, const std::string& codigo,
                                             db::Currency& impuestoOut);
    void RecalcularRetencion(int fila, int columna);
    bool SsprRetenciones_ValidarCelda(int fila, int columna);
    void SsprRetenciones_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso);
    void ConectarRetenciones();
    bool ValidarRetenciones();
    bool RetencionesFallidas = false;

    // Printing (IEMFRMOrdenesPago_Impresion.cpp): "Imprimir" and "Imprimir Retención" (view mode, the
    // permission "SCMDListar" or "SCMDListarRetencion") rewrite the listing copy from what the form
    // shows (ImprimirMaestro, the grids' lines, the advance) in one transaction committed before the
    // report runs, then print as "Imprime :" says (Impresiones) or show the active withholding's
    // certificate. A writer's failure is shown under its name and the button's; nothing prints and
    // the previous copy stays whole. `Reportes` the caller's report output (the form's own without).
    reports::Reportes* Reportes = nullptr;
    void ConectarImpresion();
    void ScmdListar_Click();
    void ScmdListarRetencion_Click();
    void EscribirListado();
    void ImprimirMaestro();
    void SsprCtaCte_ImprimirDetalle();
    void SsprDCCtaCte_ImprimirDetalle();
    void SsprDCContabilidad_ImprimirDetalle();
    void SsprVarios_ImprimirDetalle();
    void SsprRetenciones_ImprimirDetalle();
    void SsprValores_ImprimirDetalle();
    void ImprimirActCtasCtes();
    void Impresiones();
    // Column 27 of the values grid: each own cheque's chequebook, for the cheques' printing.
    bool CargarDescripcionChequeras();
    // Where the withholding certificates, the own cheques, the PDF, the mail and the certificate's
    // preview are plugged in; a print option whose output is not plugged prints nothing of it (the PDF,
    // the mail and the preview say that they are not available).
    std::function<void()> Impresiones_Retenciones, ImprimirChequesPropios, SalidaPdf, SalidaMail,
        Visualizar_Retenciones;
    // What is plugged in there (IEMFRMOrdenesPago_Certificados.cpp, _Cheques.cpp): the certificates of
    // the withholdings applied whose regime has one ("B4396", "G2784", "I18"), printed with their code's
    // copies and, in entry mode, numbered in their books; the active row's previewed; the PDFs of the
    // order and its certificates in the mail folder, or packed into one archive mailed to the account's
    // contact "F"/"PAGO_PROVEEDOR"; the own cheques, one chequebook at a time.
    void ConectarCertificados();
    std::vector<documents::CertificadoRetencion> CertificadosOrdenPago();
    void ImprimirCertificados();
    void VisualizarCertificado();
    documents::DocumentoSalida SalidaOrdenPago();
    void ExportarPdf();
    void MailDemanda();
    void ImprimirChequesChequeras();
    reports::Reportes& reportes();

    // The grid of sub-area n (1 to 6) and its common events; the grid of tab n (1 to 6).
    documents::GrillaDocumento& Grilla(int subArea);
    forms::DefinicionTabla& Tabla(int subArea);
    ui::Grid& GrillaSolapa(int n);

  private:
    ui::TabPage& pagina(int n) { return StabSolapas.page(n - 1); }
    ui::DecimalBox& total(const char* nombre) { return addTo<ui::DecimalBox>(SfrmTotales, nombre, 2); }
    void Disenar();
    void ConectarEventos();
    void ArmarGrillas();
    void DefinirGrillas();
    // The new payment order's defaults.
    void ValoresNuevaOrdenPago();
    // The header boxes and loader the kit fills a new document's header with.
    documents::EncabezadoNuevo EncabezadoNuevo();
    // The state, boxes and lookups the kit's header fields read.
    documents::CamposEncabezado CamposEncabezado();
    void EnfocarNuevaOrdenPago();
    void MostrarEliminado();
    // "Grabar" on the totals tab, "Aceptar" on any other.
    void CaptionPorSolapa();
    void LiberarBloqueoCaratula();
    // The "POPS" lock of a request (UEN and carátula cells, or the form's POP "a saldo") given back when
    // option 40 is on and this form took it.
    void LiberarBloqueoPop(const std::string& uen, const std::string& caratula);
    bool OpcionPops();
    // The protocol's hooks on the kit's grid events, and their routing by sub-area (1 to 4).
    void ConectarProtocolo();
    bool ValidarFilaImputacion(int subArea, int fila);
    bool SalirCeldaImputacion(int subArea, int columna, int fila, int nuevaColumna, int nuevaFila);
    void ProcesarTeclaImputacion(int subArea, int fila, int columna, int& tecla, bool ingreso);
    bool ValidarCeldaImputacion(int subArea, int fila, int columna);
    // A leave handler that only checks its field (skipped as CMCancelLostFocus says, towards Salir).
    bool ValidarAlSalir(ui::Control& control, int campo, const char* etiqueta);
    // A refused kind or concept: its message, the previous value given back.
    void RechazarEleccion(ui::Control& control, const std::string& mensaje,
                          const std::optional<std::string>& anterior);
    // Field 48's cheques leaving another cash desk; field 75; field 77; field 35's five per cent.
    std::string ValidarSalidaCheques();
    std::string ValidarTotales(std::string& titulo);
    std::string ValidarPedidosPago();
    std::string ValidarAnticipoPops();
    // The payee's account (both parts above 0) is paid with vales.
    bool PagoDeVales();
    // The totals tab's boxes placed as a table.
    void DisenarTotales();
    bool edicion() const { return Action == 1; }
    // A box's text as a whole number; 0 when empty or not a number.
    static std::int32_t NumeroCaja(const ui::Edit& caja);

    data::Session& s_;
    std::unique_ptr<documents::GrillaDocumento> grillas_[subarea::Cantidad];
    std::unique_ptr<documents::GrillaValores> valores_;
    reports::ReportesFormulario reportesPropios_;
    // The listing copy's common parts: the print key, the entry date and the empty date.
    documents::CopiaDocumento CopiaOrdenPago();
    // The steps the two print buttons share around `salida`, under the permission `objeto`.
    void ImprimirCopia(const char* objeto, ui::Button& boton, const std::function<void()>& salida);
    void PedirReporte(const char* archivo, const char* destino);
    std::unique_ptr<documents::GrillaRenglonesContables> contable_;
};

// The lock table of a current-account row by its key: a vale's (82 characters) or an open debt's.
const char* TablaBloqueoCuota(const std::string& clave);

// The registry's opener: the properties set, shown modally, unloaded.
void AbrirIEMFRMOrdenesPago(forms::Apertura& a);

}  // namespace treasury::payment_order
