/*
 * Drives the payment order window in three modes chosen by Action: 1 enters a new order, 3 deletes
 * one and 4 shows one. The constructor lays out the controls and connects the events; the first
 * activation then registers the form, prepares tabs and grids and loads what the mode needs. For a
 * new order the caption of SCMDGrabar is part of the state: "Aceptar" leads to the totals tab and
 * "Grabar" validates and saves. Resetting the form and leaving it both release the caratula lock
 * and close the recordsets, so a lock does not outlast the order it belongs to.
 */
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include "data/Bloqueos.h"
#include "documents/FormularioDocumento.h"
#include "documents/TotalesDocumento.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "security/Permisos.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Operadores.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <initializer_list>
#include <utility>

namespace treasury::payment_order {

namespace {

constexpr const char* kFecha = "AAAAMMDD";
// Names under which the lock of a caratula is released; they have to be the same ones it was taken
// with, or the release would miss it.
constexpr const char* kBase = "BASE_DE_DATOS";
constexpr const char* kTablaBloqueo = "CARATULAS";
// The caption of the observations button while there are none.
constexpr ui::Color kNavy = ui::rgb(0, 0, 128);

// Item data of two entries of McboImprime, whose options are numbered from 1 in the order Disenar
// lists them. Moving "No Imprime Pago" or "Pago Completo" in that list means changing these
// numbers as well.
constexpr long kNoImprime = 1, kPagoCompleto = 2;

// Selects by the number attached to the item and not by its position, so the caller need not know
// the order of the list.
void seleccionarItemData(ui::ComboBox& c, long dato) {
    c.setListIndex(c.findItemData(dato));
}

}  // namespace

// The layout comes before the events, so that no handler connected by ConectarEventos can run
// while captions, ranges and items are still being set.
IEMFRMOrdenesPago::IEMFRMOrdenesPago(data::Session& s)
    : forms::Formulario(s.host, "IEMFRMOrdenesPago"), s_(s) {
    Disenar();
    ConectarEventos();
}

IEMFRMOrdenesPago::~IEMFRMOrdenesPago() = default;

db::Currency IEMFRMOrdenesPago::PagoAnticipado() const {
    // Text that does not parse as an amount counts as zero instead of raising an error.
    return db::Currency::parse(FdblPagoAnticipado.value()).value_or(db::Currency{});
}

// Sets what is common to the three modes: captions, ranges, widths, rows and tab order. What
// depends on Action, such as hiding the print buttons, is left to Form_Activate, because the
// properties arrive only after construction.
void IEMFRMOrdenesPago::Disenar() {
    setCaption("Ingreso de Ordenes de Pago");
    setKeyPreview(true);
    // The first focus of a new payment order goes through it to the first field; it is never drawn.
    ftxtprimerfoco.setFocusStop(true);
    ftxtprimerfoco.setTabStop(false);
    MlblCaja.setCaption("Caja :");
    MlblPagoa.setCaption("Pago a :");
    // Each text is tied to its pagoa constant, by which ValoresNuevaOrdenPago selects it.
    // HabilitarEncabezado selects index 0 instead, so the first entry here is also the one a
    // cleared header shows.
    for (auto [texto, dato] :
         {std::pair{"Cuenta Corriente Proveedores", pagoa::CtaCteProveedores},
          std::pair{"Cuenta Corriente Acreedores Cereal", pagoa::CtaCteAcreedoresCereal},
          std::pair{"Cuenta Corriente Transportistas", pagoa::CtaCteTransportistas},
          std::pair{"Cuenta Corriente Prestadores", pagoa::CtaCtePrestadores},
          std::pair{"Conceptos de Egresos", pagoa::ConceptosEgresos}, std::pair{"Varios", pagoa::Varios}})
        McboPagoa.addItem(texto, dato);
    MlblFechaIngreso.setCaption("Fecha Egreso: ");
    MlblFechaCaja.setCaption("Fecha : ");
    MlblMoneda.setCaption("Moneda :");
    MlblCambio.setCaption("Cambio:");
    MlblCuenta.setCaption("Cuenta :");
    MlblDomicilio.setCaption("Domicilio :");
    MlblLocalidad.setCaption("Localidad:");
    MlblIva.setCaption("Iva :");
    MlblCuit.setCaption("Cuit :");
    MlblAgrupacion.setCaption("Agrupación :");
    MlblConcepto.setCaption("Concepto Egreso:");
    MlblReferencia.setCaption("Referencia :");
    MlblOperador.setCaption("Operador :");
    MlblUenOrdenPago.setCaption("U.E.N. :");
    MlblOrdenPago.setCaption("Orden de Pago :");
    MlblCaratula.setCaption("Caratula :");
    MlblImprime.setCaption("Imprime :");
    // The print options, numbered from 1.
    documents::LlenarComboImprime(McboImprime,
                                  {"No Imprime Pago", "Pago Completo", "Pago sin Copia Beneficiario",
                                   "Sólo Copia Recibo", "Sólo Copia Beneficiario", "Sólo Retenciones",
                                   "Sólo Cheques", "Pantalla Beneficiario", "Pdf", "Mail a Demanda"},
                                  kNoImprime);
    for (ui::Button* b :
         {&ScmdAyuCaja, &ScmdAyuMoneda, &ScmdAyuCuenta, &ScmdAyuCodigoPostal, &ScmdAyuConcepto}) {
        b->setCaption("...");
        b->setTabStop(false);
    }
    // The upper limits are those of the integer types: 32767 for 16 bits and 2147483647 for 32.
    // FintUenCuenta needs the smaller one because its value is narrowed to 16 bits on entering the
    // field; a larger number would not survive that cast.
    FintCaja.setRange("0", "2147483647");
    FintMoneda.setRange("0", "32767");
    FdblCambio.setRange("0", "9000000000");
    FintUenCuenta.setRange("0", "32767");
    FintCodigoCuenta.setRange("0", "2147483647");
    FintUenOrdenPago.setRange("0", "32767");
    FintOrdenPago.setRange("0", "2147483647");
    FintCaratula.setRange("0", "2147483647");
    FtxtNombreCuenta.setMaxLength(50);
    FtxtDomicilio.setMaxLength(255);
    FtxtCodigoPostal.setMaxLength(8);
    FtxtReferencia.setMaxLength(50);
    FtxtCaja.setWidthChars(12);
    FtxtMoneda.setWidthChars(12);
    FtxtLocalidad.setWidthChars(18);
    FtxtNombreConcepto.setWidthChars(20);
    FtxtOperador.setWidthChars(22);
    FtxtUenNombre.setWidthChars(18);
    FtxtEliminado.setWidthChars(24);
    // The long texts scroll in boxes of a fixed width, so that the header fits the screen.
    FtxtDomicilio.setWidthChars(30);
    FtxtReferencia.setWidthChars(30);
    FtxtNombreCuenta.setWidthChars(30);
    FtxtEliminado.setForeColor(ui::rgb(192, 0, 0));
    // Texts looked up or computed by the form: the user can read them, but cannot type in them and
    // does not stop on them with Tab.
    for (ui::TextBox* t : {&FtxtCaja, &FtxtMoneda, &FtxtLocalidad, &FtxtNombreConcepto, &FtxtOperador,
                           &FtxtUenNombre, &FtxtEliminado}) {
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    for (ui::IntegerBox* i : {&FintUenOrdenPago, &FintOrdenPago, &FintCaratula}) {
        i->setReadOnly(true);
        i->setTabStop(false);
    }
    FmskFechaCaja.setReadOnly(true);
    FmskFechaCaja.setTabStop(false);

    // The titles stand in the order of the solapa constants, and the loop needs solapa::Cantidad
    // of them. The constants count from 1 while the tab control counts from 0, which is why the
    // code elsewhere passes a constant minus 1 to setTab.
    const char* titulos[] = {"Cta. Cte.",   "D/C Cta. Cte.", "Varios", "Contabilidad",
                             "Retenciones", "Valores",       "Totales"};
    for (int t = 0; t < solapa::Cantidad; ++t) StabSolapas.setTabCaption(t, titulos[t]);
    ScmdAyuCtaCte.setCaption("Cta. Cte.");
    ScmdObservacionesComprobante.setCaption("&DET.");
    ScmdDistribucion.setCaption("Distribución");
    ScmdCambios.setCaption("Cot.");
    for (ui::Button* b : {&ScmdCambios, &ScmdObservacionesComprobante, &ScmdDistribucion})
        b->setTabStop(false);
    ScmdAyuVarios.setCaption("Comprobantes");
    MlblPagoAnticipado.setCaption("Ant. Pesos:");
    MlblAnticipoMoneda.setCaption("Ant. Moneda:");
    Schkimpantiguedad.setCaption("Antiguedad");
    for (ui::Label* l : {&MlblCtaCteDebe, &MlblDCCtaCteDebe, &MlblVariosDebe, &MlblDCContabilidadDebe})
        l->setCaption("Debe :");
    for (ui::Label* l : {&MlblCtaCteHaber, &MlblDCCtaCteHaber, &MlblVariosHaber, &MlblDCContabilidadHaber})
        l->setCaption("Haber :");
    ScmdAgregarRetencion.setCaption("Agregar Retención");
    MlblRetencionesTotal.setCaption("Total :");
    MlblValoresTotal.setCaption("Total :");
    MlblCtaCteDebeUss.setCaption("Debe U$S :");
    MlblCtaCteHaberUss.setCaption("Haber U$S :");
    MlblCtaCteDescuentos.setCaption("Descuentos :");
    MlblCtaCteRecargos.setCaption("Recargos :");
    MlblValoresNeto.setCaption("Neto :");
    MlblDiferenciaValores.setCaption("Diferencia :");
    // The advance gets the same range as the computed amounts but stays open for typing, so it is
    // kept out of the list below. Negative amounts are within its range.
    FdblPagoAnticipado.setRange("-9000000000", "9000000000");
    // The computed amounts: shown, never typed.
    auto calculado = [](ui::DecimalBox* d) {
        d->setRange("-9000000000", "9000000000");
        d->setReadOnly(true);
        d->setTabStop(false);
    };
    for (ui::DecimalBox* d :
         {&FdblAnticipoMoneda, &FdblCtaCteDebe, &FdblCtaCteHaber, &FdblCtaCteDebeUss, &FdblCtaCteHaberUss,
          &FdblCtaCteDescuentos, &FdblCtaCteRecargos, &FdblDCCtaCteDebe, &FdblDCCtaCteHaber, &FdblVariosDebe,
          &FdblVariosHaber, &FdblDCContabilidadDebe, &FdblDCContabilidadHaber, &FdblRetencionesTotal,
          &FdblValoresTotal, &FdblValoresNeto, &FdblDiferenciaValores})
        calculado(d);
    // Reaches the boxes of the totals table by field number. The bounds have to match those of
    // CajaTotal: for a number outside 51 to 75 it returns null, which calculado would dereference.
    for (int campo = 51; campo <= 75; ++campo) calculado(CajaTotal(campo));
    // SCMDGrabar_Click compares this caption with the literal "Aceptar" to decide what a press
    // does, so the text cannot be reworded here alone.
    SCMDGrabar.setCaption("Aceptar");
    ScmdRehacer.setCaption("Rehacer");
    ScmdListar.setCaption("Imprimir");
    ScmdListarRetencion.setCaption("Imprimir Retención");
    SCMDObservaciones.setCaption("&Observaciones");
    SCMDSalir.setCaption("&Salir");

    // The rows of the header, of each tab and the buttons.
    auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    // Two pairs of label and fields a row, so that the header fits a 1024-pixel screen.
    fila(1, {&MlblCaja, &ftxtprimerfoco, &FintCaja, &FtxtCaja, &ScmdAyuCaja, &MlblPagoa, &McboPagoa});
    fila(2, {&MlblFechaIngreso, &FmskFechaIngreso, &MlblFechaCaja, &FmskFechaCaja});
    fila(3, {&MlblMoneda, &FintMoneda, &FtxtMoneda, &ScmdAyuMoneda, &MlblCambio, &FdblCambio, &ScmdCambios});
    fila(4, {&MlblCuenta, &FintUenCuenta, &FintCodigoCuenta, &ScmdAyuCuenta, &FtxtNombreCuenta,
             &MlblDomicilio, &FtxtDomicilio});
    fila(5, {&MlblLocalidad, &FtxtCodigoPostal, &ScmdAyuCodigoPostal, &FtxtLocalidad, &MlblIva, &McboIva});
    fila(6, {&MlblCuit, &FmskCuit, &MlblAgrupacion, &McboAgrupacion});
    fila(7, {&MlblConcepto, &FmskConcepto, &ScmdAyuConcepto, &FtxtNombreConcepto, &MlblReferencia,
             &FtxtReferencia});
    fila(8, {&MlblOperador, &FtxtOperador, &MlblUenOrdenPago, &FintUenOrdenPago, &FtxtUenNombre});
    fila(9, {&MlblOrdenPago, &FintOrdenPago, &MlblCaratula, &FintCaratula, &FtxtEliminado, &MlblImprime,
             &McboImprime});
    fila(10, {&StabSolapas});
    fila(1, {&SsprCtaCte_});
    fila(2, {&ScmdAyuCtaCte, &ScmdObservacionesComprobante, &Schkimpantiguedad, &MlblPagoAnticipado,
             &FdblPagoAnticipado, &MlblAnticipoMoneda, &FdblAnticipoMoneda});
    fila(3, {&MlblCtaCteDebe, &FdblCtaCteDebe, &MlblCtaCteHaber, &FdblCtaCteHaber, &MlblCtaCteDescuentos,
             &FdblCtaCteDescuentos});
    fila(4, {&MlblCtaCteDebeUss, &FdblCtaCteDebeUss, &MlblCtaCteHaberUss, &FdblCtaCteHaberUss,
             &MlblCtaCteRecargos, &FdblCtaCteRecargos});
    fila(1, {&SsprDCCtaCte});
    fila(2, {&MlblDCCtaCteDebe, &FdblDCCtaCteDebe, &MlblDCCtaCteHaber, &FdblDCCtaCteHaber});
    fila(1, {&SsprVarios_});
    fila(2, {&ScmdAyuVarios, &MlblVariosDebe, &FdblVariosDebe, &MlblVariosHaber, &FdblVariosHaber});
    fila(1, {&SsprDCContabilidad});
    fila(2, {&ScmdDistribucion, &MlblDCContabilidadDebe, &FdblDCContabilidadDebe, &MlblDCContabilidadHaber,
             &FdblDCContabilidadHaber});
    fila(1, {&SsprRetenciones});
    fila(2, {&ScmdAgregarRetencion, &MlblRetencionesTotal, &FdblRetencionesTotal});
    fila(1, {&SsprValores});
    fila(2, {&MlblValoresTotal, &FdblValoresTotal, &MlblValoresNeto, &FdblValoresNeto, &MlblDiferenciaValores,
             &FdblDiferenciaValores});
    DisenarTotales();
    fila(11, {&SCMDGrabar, &ScmdRehacer, &ScmdListar, &ScmdListarRetencion, &SCMDObservaciones, &SCMDSalir});
    // The instalments and the sundry vouchers show thirteen columns, six of them amounts, the
    // voucher with its description and the UEN it is booked in as wide as its title: two points
    // smaller than the other grids they are whole on a 1024 screen, "Pago $", the column the clerk
    // types the payment into, in view without a sideways scroll.
    for (ui::Grid* g : {&SsprCtaCte_, &SsprVarios_}) g->setFont({.size = 6});

    // Tab order: the header, each tab from its grid to its last field, the buttons. Tab 1 runs from
    // SsprCtaCte to Schkimpantiguedad (InicializarSolapas).
    int orden = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ftxtprimerfoco,
                                                              &FintCaja,
                                                              &McboPagoa,
                                                              &FmskFechaIngreso,
                                                              &FintMoneda,
                                                              &FdblCambio,
                                                              &FintUenCuenta,
                                                              &FintCodigoCuenta,
                                                              &FtxtNombreCuenta,
                                                              &FtxtDomicilio,
                                                              &FtxtCodigoPostal,
                                                              &McboIva,
                                                              &FmskCuit,
                                                              &McboAgrupacion,
                                                              &FmskConcepto,
                                                              &FtxtReferencia,
                                                              &McboImprime,
                                                              &StabSolapas,
                                                              &SsprCtaCte_,
                                                              &ScmdAyuCtaCte,
                                                              &FdblPagoAnticipado,
                                                              &Schkimpantiguedad,
                                                              &SsprDCCtaCte,
                                                              &SsprVarios_,
                                                              &ScmdAyuVarios,
                                                              &SsprDCContabilidad,
                                                              &SsprRetenciones,
                                                              &ScmdAgregarRetencion,
                                                              &SsprValores,
                                                              &SCMDGrabar,
                                                              &ScmdRehacer,
                                                              &ScmdListar,
                                                              &ScmdListarRetencion,
                                                              &SCMDObservaciones,
                                                              &SCMDSalir})
        c->setTabIndex(orden++);
    // The tabs are chosen with the mouse or by reaching their fields; Tab and Enter pass over them.
    StabSolapas.setTabStop(false);
}

// Each row gives its six boxes in the order of the six headings: debit, credit side, discounts,
// surcharges, credit and net. A nullptr marks a column the row has no amount for; Valores, for
// instance, has only Haber and Neto.
void IEMFRMOrdenesPago::DisenarTotales() {
    documents::DisenarTablaTotales(
        SfrmTotales,
        {&MlblTotalesDebe, &MlblTotalesHaber, &MlblTotalesDescuentos, &MlblTotalesRecargos,
         &MlblTotalesCredito, &MlblTotalesNeto},
        {{&MlblTotalesCtaCte,
          "Cta. Cte.:",
          {&FdblTotalesCtaCteDebe, &FdblTotalesCtaCteHaber, &FdblTotalesCtaCteDescuentos,
           &FdblTotalesCtaCteRecargos, nullptr, &FdblTotalesCtaCteNeto}},
         {&MlblTotalesDCCtaCte,
          "D/C Cta. Cte.:",
          {&FdblTotalesDCCtaCteDebe, &FdblTotalesDCCtaCteHaber, nullptr, nullptr, &FdblTotalesDCCtaCteCredito,
           &FdblTotalesDCCtaCteNeto}},
         {&MlblTotalesDCContabilidad,
          "D/C Contabilidad:",
          {&FdblTotalesDCContabilidadDebe, &FdblTotalesDCContabilidadHaber, nullptr, nullptr, nullptr,
           &FdblTotalesDCContabilidadNeto}},
         {&MlblTotalesVarios,
          "Varios:",
          {&FdblTotalesVariosDebe, &FdblTotalesVariosHaber, nullptr, nullptr, nullptr,
           &FdblTotalesVariosNeto}},
         {&MlblTotalesValores,
          "Valores:",
          {nullptr, &FdblTotalesValoresHaber, nullptr, nullptr, nullptr, &FdblTotalesValoresNeto}},
         {&MlblTotalesRetenciones,
          "Retenciones:",
          {nullptr, &FdblTotalesRetencionesHaber, nullptr, nullptr, nullptr, &FdblTotalesRetencionesNeto}},
         {&MlblTotalesGen,
          "Generales:",
          {&FdblTotalesGenDebe, &FdblTotalesGenHaber, &FdblTotalesGenDescuentos, &FdblTotalesGenRecargos,
           &FdblTotalesGenCredito, &FdblTotalesGenNeto}}});
}

// Turns a field number from 51 to 75 into one of the 25 boxes by its position: 51 is the first, 58
// is cajas[7], FdblTotalesDCCtaCteCredito, and 75 is the last, FdblTotalesGenNeto. Moving or
// inserting an entry renumbers those after it, so new boxes cannot simply be placed next to their
// row.
ui::DecimalBox* IEMFRMOrdenesPago::CajaTotal(int campo) {
    ui::DecimalBox* cajas[] = {&FdblTotalesCtaCteDebe,
                               &FdblTotalesCtaCteHaber,
                               &FdblTotalesCtaCteDescuentos,
                               &FdblTotalesCtaCteRecargos,
                               &FdblTotalesCtaCteNeto,
                               &FdblTotalesDCCtaCteDebe,
                               &FdblTotalesDCCtaCteHaber,
                               &FdblTotalesDCCtaCteCredito,
                               &FdblTotalesDCCtaCteNeto,
                               &FdblTotalesDCContabilidadDebe,
                               &FdblTotalesDCContabilidadHaber,
                               &FdblTotalesDCContabilidadNeto,
                               &FdblTotalesVariosDebe,
                               &FdblTotalesVariosHaber,
                               &FdblTotalesVariosNeto,
                               &FdblTotalesValoresHaber,
                               &FdblTotalesValoresNeto,
                               &FdblTotalesRetencionesHaber,
                               &FdblTotalesRetencionesNeto,
                               &FdblTotalesGenDebe,
                               &FdblTotalesGenHaber,
                               &FdblTotalesGenDescuentos,
                               &FdblTotalesGenRecargos,
                               &FdblTotalesGenCredito,
                               &FdblTotalesGenNeto};
    // Any other number gives null, so a caller that may pass one has to test the result.
    return campo >= 51 && campo <= 75 ? cajas[campo - 51] : nullptr;
}

void IEMFRMOrdenesPago::ConectarEventos() {
    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& tecla, int shift) { Form_KeyDown(tecla, shift); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    ConectarImpresion();
    ScmdAgregarRetencion.onClick = [this] { ScmdAgregarRetencion_Click(); };
    ScmdRehacer.onClick = [this] { ScmdRehacer_Click(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDGrabar.onLostFocus = [this] { SCMDGrabar_LostFocus(); };
    ScmdAyuCtaCte.onClick = [this] { ScmdAyuCtaCte_Click(); };
    StabSolapas.onTabClick = [this](int) { StabSolapas_Click(); };
    McboAgrupacion.onGotFocus = [this] { McboAgrupacion_GotFocus(); };
    // The next four handlers keep the value a field had when it was entered, before the user edits
    // it, so that a change can be recognised later. The concept is kept without its mask
    // characters.
    FdblCambio.onGotFocus = [this] { CambioAnterior = FdblCambio.value(); };
    FintCodigoCuenta.onGotFocus = [this] { CodigoCuentaAnterior = NumeroCaja(FintCodigoCuenta); };
    FintUenCuenta.onGotFocus = [this] {
        UenCuentaAnterior = static_cast<std::int16_t>(NumeroCaja(FintUenCuenta));
    };
    FmskConcepto.onGotFocus = [this] { ConceptoAnterior = FmskConcepto.unFmtText(); };
    ConectarEncabezado();
    // The window's close box leaves as Salir does, so the registry slot and the locks are given back.
    onQueryUnload = [this](bool& cancelar, UnloadMode modo) {
        // Only the close box of a visible window is diverted. An unload from code passes, such as
        // the one AbrirIEMFRMOrdenesPago makes once the form has hidden itself.
        if (modo != UnloadMode::ControlMenu || !isVisible()) return;
        // The unload is cancelled because SCMDSalir_Click hides the window itself; the opener then
        // gets control back and unloads the form.
        cancelar = true;
        SCMDSalir_Click();
    };
    ArmarGrillas();
}

// The names AsignarPropiedadApertura knows are taken there first; this method adds the key of the
// caratula and the three imput_ flags. False means that neither knew the name. A value that yields
// no integer is stored as 0.
bool IEMFRMOrdenesPago::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    if (AsignarPropiedadApertura(nombre, v)) return true;
    const auto byte = [&] { return static_cast<std::uint8_t>(v.toInt32Or(0)); };
    if (nombre == "GI_Cla_CAR_SUCURSAL")
        GI_Cla_CAR_SUCURSAL = static_cast<std::int16_t>(v.toInt32Or(0));
    else if (nombre == "GL_Cla_CAR_CARATULA")
        GL_Cla_CAR_CARATULA = v.toInt32Or(0);
    else if (nombre == "imput_cuentas")
        imput_cuentas = byte();
    else if (nombre == "imput_conceptos")
        imput_conceptos = byte();
    else if (nombre == "imput_varios")
        imput_varios = byte();
    else
        return false;
    return true;
}

void IEMFRMOrdenesPago::Form_Activate() {
    // Later activations of the same opening do nothing, so data already typed is not loaded over.
    if (!primeractivacion) return;
    forms::ConManejoError(host(), false, [&] {
        // Lowered before the work starts, so that an activation arriving while the data loads
        // cannot begin the loading a second time.
        primeractivacion = false;
        SolapaCtaCteDenegada = BloqueaCambioCtaCte = BloqueaCambioCompraVenta = false;
        SfrmFondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        // The slot returned in "fare" is what the sub-areas below are added to, so the
        // registration has to come before them. SCMDSalir_Click gives the slot back.
        fare = forms::RegistrarFormulario(*this, &StabSolapas);
        InicializarSolapas();
        const char* areas[] = {"SAR_SPRCTACTE", "SAR_SPRDCCTACTE",    "SAR_SPRDCCONTAB",
                               "SAR_SPRVARIOS", "SAR_SPRRETENCIONES", "SAR_SPRVALORES"};
        for (const char* area : areas) forms::AgregarSubArea(*this, fare, area);
        DefinirGrillas();
        forms::ArmarOrdenTabulacion(*this);
        CerrarCursores();
        switch (Action) {
            case 1:
                setCaption("Ingreso de Ordenes de Pago");
                IECargarParametros(s_);
                FtxtEliminado.setVisible(false);
                ScmdListar.setVisible(false);
                ScmdListarRetencion.setVisible(false);
                MarcarSolapaCargada(solapa::CtaCte);
                ValoresNuevaOrdenPago();
                // The two rights, transactions 101 and 102 on the same grid, are asked for only
                // when GLO_DefineSeguridad is not "S"; with "S" both flags keep the false set at
                // the start. A right that is refused raises its flag.
                if (s_.GLO_DefineSeguridad != "S") {
                    BloqueaCambioCtaCte = !permisos::VerificarPermisoTransaccion(
                        s_, s_.GLO_Subsistema, name(), "SsprCtaCte", 101, "B");
                    BloqueaCambioCompraVenta = !permisos::VerificarPermisoTransaccion(
                        s_, s_.GLO_Subsistema, name(), "SsprCtaCte", 102, "B");
                }
                break;
            case 3:
                setCaption("Eliminación de Ordenes de Pago");
                FtxtEliminado.setVisible(false);
                ScmdListar.setVisible(false);
                ScmdListarRetencion.setVisible(false);
                LlenarForm();
                // A deletion has nothing to redo and prints nothing, so the print choice is fixed
                // on "No Imprime Pago" and locked.
                ScmdRehacer.setVisible(false);
                seleccionarItemData(McboImprime, kNoImprime);
                McboImprime.setEnabled(false);
                break;
            case 4:
                setCaption("Consulta de Ordenes de Pago");
                forms::CerrarConEscape(SCMDSalir);
                LlenarForm();
                // The label is hidden first and then shown by MostrarEliminado if the order
                // carries a deletion mark; the other way round the mark would be lost.
                FtxtEliminado.setVisible(false);
                MostrarEliminado();
                // Consulting changes nothing, so the saving and redoing buttons go and the
                // printing ones appear, with the complete payment preselected.
                SCMDGrabar.setVisible(false);
                ScmdRehacer.setVisible(false);
                ScmdListar.setVisible(true);
                ScmdListarRetencion.setVisible(true);
                McboImprime.setEnabled(true);
                seleccionarItemData(McboImprime, kPagoCompleto);
                break;
            default:
                break;
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host(), "");
        SolapasHabilitadas = true;
        Grabando = false;
        // A deletion whose lock was refused closed the form already.
        if (!isVisible()) return true;
        // The focus is set last, once the mode has decided which controls are visible and enabled.
        // Deletion and consultation start on Salir and not on a button that acts on the order.
        if (Action == 1)
            EnfocarNuevaOrdenPago();
        else if ((Action == 3 || Action == 4) && !forms::EsControlActivo(*this, SCMDSalir))
            SCMDSalir.setFocus();
        return true;
    });
}

// Passing through ftxtprimerfoco makes the step to the first field a real change of focus even if
// that field already had it, for example after a reset. When the cash desk is locked, the payee
// combo is the first field.
void IEMFRMOrdenesPago::EnfocarNuevaOrdenPago() {
    if (!forms::EsControlActivo(*this, ftxtprimerfoco)) ftxtprimerfoco.setFocus();
    // The cast gives both branches of the conditional a common type, as the two controls are of
    // different classes.
    ui::Control& primero = FintCaja.enabled() ? static_cast<ui::Control&>(FintCaja) : McboPagoa;
    if (!forms::EsControlActivo(*this, primero)) primero.setFocus();
}

void IEMFRMOrdenesPago::MostrarEliminado() {
    const std::string marca = MarcaEliminado();
    // An order without a mark leaves the label hidden, as Form_Activate has just set it.
    if (marca.empty()) return;
    FtxtEliminado.setText(marca);
    FtxtEliminado.setVisible(true);
}

// The defaults of a new payment order, then the combos and the values remembered on entering fields.
void IEMFRMOrdenesPago::ValoresNuevaOrdenPago() {
    // Type, branch and operator are settled first, because the header defaults are built from them
    // just below.
    TipoComprobante = "OP";
    SucursalOrdenPago = s_.GLO_UenProceso;
    GrupoOperador = s_.GLO_OperadorGrupo;
    CodigoOperador = s_.GLO_OperadorCodigo;
    documents::EncabezadoNuevo e = EncabezadoNuevo();
    documents::EncabezadoNuevoOperador(e, TipoComprobante, SucursalOrdenPago, GrupoOperador, CodigoOperador);
    seleccionarItemData(McboPagoa, pagoa::CtaCteProveedores);
    PagoAActual = 0;
    seleccionarItemData(McboImprime, kPagoCompleto);
    FechaCaja = s_.GLO_FechaCaja;
    // The helper gives back the currency the order starts with; filling the VAT combo stays with
    // this form and is handed over as a callback.
    MonedaOrdenPago = documents::EncabezadoNuevoMoneda(e, [this] { LlenarComboIva(); });
    // The remembered account belongs to the order before; left in place, it could make an account
    // typed in the new order look unchanged.
    UenCuentaAnterior = 0;
    CodigoCuentaAnterior = 0;
    Observaciones.clear();
    SCMDObservaciones.setForeColor(kNavy);
}

// Hands the form's own controls and recordsets to the header code shared between documents. The
// values are matched by position: FtxtOperador, FtxtCaja and FtxtUenNombre are all text boxes, so
// swapping two of them would still compile and fill the wrong field. The callback captures this
// form, so the result must not outlive it.
documents::EncabezadoNuevo IEMFRMOrdenesPago::EncabezadoNuevo() {
    return {*this,
            s_,
            FintCaja,
            ScmdAyuCaja,
            FmskFechaCaja,
            FmskFechaIngreso,
            FintUenOrdenPago,
            FintMoneda,
            FtxtMoneda,
            FdblCambio,
            McboIva,
            FtxtOperador,
            FtxtCaja,
            FtxtUenNombre,
            PR_Mae_Operador,
            PR_Mae_TipComprobante,
            [this](int campo, ui::Control* c) { LlenarCampo(campo, c); }};
}

// Empties and unlocks the header without loading any defaults. A new order therefore needs
// ValoresNuevaOrdenPago afterwards, whereas leaving the form needs only this.
void IEMFRMOrdenesPago::HabilitarEncabezado() {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FintCaja, &ScmdAyuCaja, &McboPagoa, &FmskFechaIngreso, &FintMoneda, &ScmdAyuMoneda, &FdblCambio,
             &FintUenCuenta, &FintCodigoCuenta, &ScmdAyuCuenta, &McboAgrupacion, &FmskConcepto,
             &ScmdAyuConcepto, &FtxtReferencia})
        c->setEnabled(true);
    // Name, address, postal code, VAT and CUIT start locked, unlike the account code they go with;
    // choosing an account has to come first.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FtxtNombreCuenta, &FtxtDomicilio, &FtxtCodigoPostal, &ScmdAyuCodigoPostal, &McboIva, &FmskCuit})
        c->setEnabled(false);
    FtxtEliminado.setVisible(false);
    for (ui::TextBox* t :
         {&FtxtOperador, &FtxtUenNombre, &FtxtCaja, &FtxtMoneda, &FtxtNombreCuenta, &FtxtDomicilio,
          &FtxtCodigoPostal, &FtxtLocalidad, &FtxtNombreConcepto, &FtxtReferencia, &FtxtEliminado})
        t->setText("");
    for (ui::IntegerBox* i : {&FintUenOrdenPago, &FintCaratula, &FintOrdenPago, &FintCaja, &FintMoneda,
                              &FintUenCuenta, &FintCodigoCuenta})
        i->setValue("0");
    // A rate of 1 leaves an amount as it is when it is converted, so it is the neutral value here,
    // where 0 is for the other numeric fields.
    FdblCambio.setValue("1");
    for (ui::MaskBox* m : {&FmskFechaIngreso, &FmskFechaCaja, &FmskCuit, &FmskConcepto}) m->setText("");
    McboPagoa.setListIndex(0);
    // These two lists are emptied and have to be filled again, while McboPagoa above keeps the
    // items that only Disenar adds.
    for (ui::ComboBox* c : {&McboIva, &McboAgrupacion}) {
        c->clear();
        c->setText("");
        c->setListIndex(-1);
    }
    CodigoPostalInterno = 0;
    Observaciones.clear();
    SCMDObservaciones.setForeColor(kNavy);
}

// Resets the recordsets that hold the order's data and the reference rows looked up for it. One
// left out of this list would keep the rows of the previous order through Reinicializar.
void IEMFRMOrdenesPago::CerrarCursores() {
    for (data::Recordset* rs : {&PR_Mae_Caratulas,
                                &PR_Det_CtaCte,
                                &PR_Det_DCCtaCte,
                                &PR_Det_DCContabilidad,
                                &PR_Det_Varios,
                                &PR_Det_Valores,
                                &PR_Det_Retenciones,
                                &PR_Mae_Operador,
                                &PR_Mae_Cuenta,
                                &PR_Mae_Caja,
                                &PR_Mae_CodigoPostal,
                                &PR_Mae_Moneda,
                                &PR_Mae_TipComprobante,
                                &PR_Mae_CodComprobante,
                                &PR_Mae_CodComprobanteSuc,
                                &PR_Mae_OperadorComprobante,
                                &PR_Mae_DocContable,
                                &PR_Mae_CuentaDC,
                                &PR_Mae_CodigoDC,
                                &PR_Mae_ConceptoContable,
                                &PR_Mae_CuentaContable,
                                &PR_Mae_ClaseValor,
                                &PR_Mae_ComprobanteTercero,
                                &PR_Det_DeudasCtaCte,
                                &PR_Det_CertificadosRetencion})
        rs->reset();
}

void IEMFRMOrdenesPago::LiberarBloqueoCaratula() {
    // An empty key means that no lock is held, so both the reset and the exit can call this
    // without knowing. The key is cleared only after the release, so if the release throws, it is
    // still there for another try.
    if (ClaveBloqueoCaratula.empty()) return;
    data::IEDesbloquearReg(s_, kBase, kTablaBloqueo, ClaveBloqueoCaratula);
    ClaveBloqueoCaratula.clear();
}

// Turns the open window back into a blank new order without closing it, after a save or on
// Rehacer. The sequence is clear first, then load: the header is emptied, the lock released, the
// grids defined again and the recordsets closed before the defaults come in.
void IEMFRMOrdenesPago::Reinicializar() {
    forms::ConManejoError(host(), false, [&] {
        SCMDGrabar.setCaption("Aceptar");
        IECargarParametros(s_);
        HabilitarEncabezado();
        HabilitarSolapas();
        // A current-account tab the user was denied cannot be brought to the front, so in that
        // case the selected tab is left alone.
        if (!SolapaCtaCteDenegada) StabSolapas.setTab(solapa::CtaCte - 1);
        SfrmFondo.refresh();
        SfrmCtaCte.refresh();
        // Only the current-account tab stays marked as loaded, the state Form_Activate gives a new
        // order, so that the marks of the previous order do not carry over to the other tabs. Tab
        // n is at index n - 1.
        if (forms::RegistroFormulario* r = forms::EntradaFormulario(*this))
            for (int n = 1; n <= r->CantidadSolapas(); ++n) r->Solapas[n - 1].Cargada = n == solapa::CtaCte;
        LiberarBloqueoCaratula();
        DefinirGrillas();
        // This has to come before the defaults: they receive PR_Mae_Operador and
        // PR_Mae_TipComprobante to work with, and closing the recordsets afterwards would drop
        // what was loaded for the new order.
        CerrarCursores();
        ValoresNuevaOrdenPago();
        TablaCaratulas.clear();
        ImporteImputacionAntiguedad = db::Currency{};
        ImporteAplicadoAntiguedad = db::Currency{};
        return true;
    });
}

// Brings the caption back in line with the tab in front: the button saves only from the totals and
// leads there from any other tab. It is called when a save is given up, since a different tab may
// be in front by then.
void IEMFRMOrdenesPago::CaptionPorSolapa() {
    SCMDGrabar.setCaption(StabSolapas.tab() == solapa::Totales - 1 ? "Grabar" : "Aceptar");
}

// A new order takes more than one press. With "Aceptar" on another tab, the press brings up the
// totals; on the totals tab it only turns the caption to "Grabar". With "Grabar", it validates,
// may ask about applying by age, and saves. A deletion has no such stages: it validates and goes
// ahead at once.
void IEMFRMOrdenesPago::SCMDGrabar_Click() {
    // An error of a new payment order gives the buttons back before it is said.
    try {
        // The work sits in a lambda called on the spot, so that its many early returns end the
        // work while errors still reach the catch below.
        [&] {
            if (Action == 3) {
                SfrmFondo.refresh();
                if (!ValidarForm()) {
                    CaptionPorSolapa();
                    return;
                }
                // SCMDGrabar_LostFocus passes this flag on, so the focus the button loses during a
                // save can be told from the user moving away.
                Grabando = true;
                // A declined deletion closes as a done one does; a failed one keeps the form and its lock.
                if (GrabarForm() != documents::ResultadoGrabacion::Fallido) SCMDSalir_Click();
                return;
            }
            // A consultation stops here, as only a new order goes on to the steps below.
            if (Action != 1) return;
            if (SCMDGrabar.caption() == "Aceptar") {
                if (StabSolapas.tab() == solapa::Totales - 1) {
                    SCMDGrabar.setCaption("Grabar");
                } else {
                    SolapasHabilitadas = true;
                    StabSolapas.setTab(solapa::Totales - 1);
                    SfrmFondo.refresh();
                    SfrmTotales.refresh();
                }
                return;
            }
            if (!ValidarForm()) {
                CaptionPorSolapa();
                return;
            }
            // A credit box whose text cannot be read counts as zero and so raises no question.
            const db::Currency credito =
                db::Currency::parse(FdblTotalesDCCtaCteCredito.value()).value_or(db::Currency{});
            // The question is asked only with a credit left over and "Antiguedad" not ticked: a
            // credit of 150 asks, a credit of 0 saves directly. Yes puts the save off so the box
            // can be ticked; No, the default button, goes on saving.
            if (!Schkimpantiguedad.value() && credito > db::Currency{} &&
                host().msgBox("Desea realizar Imputación por Antiguedad ?",
                              ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2,
                              "Confirmación de Imputacion por Antiguedad") == ui::MsgResult::Yes) {
                // The user ticks "Antiguedad" on the current-account tab and saves again.
                if (StabSolapas.tabEnabled(solapa::CtaCte - 1)) {
                    SolapasHabilitadas = true;
                    StabSolapas.setTab(solapa::CtaCte - 1);
                    SfrmFondo.refresh();
                    SfrmTotales.refresh();
                    SCMDGrabar.setCaption("Aceptar");
                } else {
                    CaptionPorSolapa();
                }
                return;
            }
            Grabando = true;
            // The form and its buttons are locked during the save, so that a second press cannot
            // start another one and Salir cannot close the window halfway.
            ui::Control* durante[] = {&SfrmFondo, &SCMDGrabar, &ScmdRehacer, &SCMDSalir};
            for (ui::Control* c : durante) c->setEnabled(false);
            // Here a declined save counts like a failed one: anything but Grabado skips the reset
            // and keeps what was typed.
            const bool grabada = GrabarForm() == documents::ResultadoGrabacion::Grabado;
            // A failed save leaves the payment order as it was typed, to mend and save again.
            if (grabada) Reinicializar();
            // The controls are enabled before the focus is moved, because a disabled field cannot
            // take it.
            for (ui::Control* c : durante) c->setEnabled(true);
            if (grabada)
                EnfocarNuevaOrdenPago();
            else
                CaptionPorSolapa();
        }();
    } catch (const std::exception& e) {
        // An exception jumps past the line that enables the controls again, and its array is out
        // of scope here, so the same four are listed once more. A control added to one list
        // belongs in the other too; otherwise it would stay locked after an error.
        if (Action == 1) {
            for (ui::Control* c :
                 std::initializer_list<ui::Control*>{&SfrmFondo, &SCMDGrabar, &ScmdRehacer, &SCMDSalir})
                c->setEnabled(true);
            CaptionPorSolapa();
        }
        forms::MostrarError(host(), e);
    }
}

void IEMFRMOrdenesPago::SCMDGrabar_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        documents::PerderFocoGrabar(*this, SCMDGrabar, SCMDSalir, StabSolapas, Grabando);
        return true;
    });
}

void IEMFRMOrdenesPago::ScmdRehacer_Click() {
    forms::ConManejoError(host(), false, [&] {
        // Redoing makes sense only for a new order. It discards what was typed without asking, and
        // through Reinicializar it also gives back the lock.
        if (Action != 1) return true;
        Reinicializar();
        Grabando = false;
        EnfocarNuevaOrdenPago();
        return true;
    });
}

// The common way out for the Salir button, the close box and a finished or declined deletion. It
// restores the controls, releases the lock and the registry slot and closes the recordsets; hiding
// comes last, because it returns control to the opener, which then unloads the form.
void IEMFRMOrdenesPago::SCMDSalir_Click() {
    forms::ConManejoError(host(), false, [&] {
        HabilitarEncabezado();
        HabilitarSolapas();
        // Undoes what Form_Activate hid for the mode and what a save locked, so that the buttons
        // are left in their initial state.
        for (ui::Button* b : {&SCMDGrabar, &ScmdRehacer}) {
            b->setVisible(true);
            b->setEnabled(true);
        }
        FtxtEliminado.setVisible(false);
        SolapasHabilitadas = false;
        StabSolapas.setTab(solapa::CtaCte - 1);
        LiberarBloqueoCaratula();
        forms::LiberarFormulario(fare, *this);
        CerrarCursores();
        documents::RefrescarFondoLlamador(TABLA);
        hide();
        return true;
    });
}

void IEMFRMOrdenesPago::Form_KeyDown(int& tecla, int) {
    forms::ConManejoError(host(), false, [&] {
        // The key is handed on by reference, so the handling shared between documents can change
        // or swallow it before the control with the focus receives it.
        documents::TeclaDocumento(*this, StabSolapas, tecla);
        return true;
    });
}

// The properties are set before showModal, since the first activation already branches on Action.
// The form lives only for this call, and nothing is written to the caller's results.
void AbrirIEMFRMOrdenesPago(forms::Apertura& a) {
    IEMFRMOrdenesPago f(a.sesion);
    f.TABLA = a.llamador;
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    f.unload();
}

}  // namespace treasury::payment_order
