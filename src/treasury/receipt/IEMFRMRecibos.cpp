/*
 * Builds the receipt form and runs its life cycle. The constructor lays out the controls and wires
 * the events without loading any receipt; the first activation registers the form with its tabs
 * and grids, then either sets a new receipt's defaults or loads a stored one, as Action says. A
 * new receipt can be reset in place as often as needed through Reinicializar, which brings the
 * header, tabs, grids, record lock and cursors back to their starting state. Leaving goes through
 * ScmdSalir_Click, also from the window's close box: it gives back the lock and the registry entry
 * before it hides the form. Both paths share ClaveBloqueo, where an empty key means that no lock
 * is held, and fare, the registry entry taken at activation.
 */
#include "treasury/receipt/IEMFRMRecibos.h"

#include "data/Bloqueos.h"
#include "documents/FormularioDocumento.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "security/Permisos.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Operadores.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <array>
#include <initializer_list>

namespace treasury::receipt {

namespace {

constexpr const char* kFecha = "AAAAMMDD";
constexpr const char* kBase = "BASE_DE_DATOS";
constexpr const char* kTablaBloqueo = "CARATULAS";

// Item data of the print combo, which numbers its options from 1 in the order of the list given in
// Disenar. An option inserted before "Recibo Completo" would shift the numbers, and these
// constants would then select another entry.
constexpr long kNoImprime = 1, kReciboCompleto = 2;

// Selects by the number stored with the entry, not by its position, so callers pass the cobranza
// and print constants directly.
void seleccionarItemData(ui::ComboBox& c, long dato) {
    c.setListIndex(c.findItemData(dato));
}

}  // namespace

// The design comes first, so the ranges, captions and list entries it sets are in place before
// this form's own handlers are attached.
IEMFRMRecibos::IEMFRMRecibos(data::Session& s) : forms::Formulario(s.host, "IEMFRMRecibos"), s_(s) {
    Disenar();
    ConectarEventos();
}

IEMFRMRecibos::~IEMFRMRecibos() = default;

// Sets what is the same in every mode: captions, ranges, read-only boxes, layout rows and tab
// order. It runs once, from the constructor, and reads nothing from the session; what depends on
// the mode is left to Form_Activate.
void IEMFRMRecibos::Disenar() {
    setCaption("Ingreso de Recibos");
    setKeyPreview(true);
    // The first focus of a new receipt goes through it to the first field; it is never drawn.
    ftxtprimerfoco.setFocusStop(true);
    // Focus can be put here by code, as EnfocarNuevoRecibo does, but the Tab key does not stop on
    // it.
    ftxtprimerfoco.setTabStop(false);
    MlblCaja.setCaption("Caja :");
    MlblCobranzaa.setCaption("Recibo a :");
    // The number of each entry is what the form works with, but HabilitarEncabezado goes back to
    // position 0. "Cuenta Corriente Clientes" must therefore stay first for a reset to land on the
    // default kind.
    for (auto [texto, dato] : {std::pair{"Cuenta Corriente Clientes", cobranza::CtaCteClientes},
                               std::pair{"Cuenta Corriente Deudores Cereal", cobranza::CtaCteDeudoresCereal},
                               std::pair{"Conceptos de Ingresos", cobranza::ConceptosIngresos},
                               std::pair{"Varios", cobranza::Varios}})
        McboCobranzaa.addItem(texto, dato);
    MlblFechaIngreso.setCaption("Fecha Ingreso: ");
    MlblFechaCaja.setCaption("Fecha : ");
    MlblMoneda.setCaption("Moneda :");
    MlblCambio.setCaption("Cambio:");
    ScmdCambios.setCaption("Cot.");
    MlblCuenta.setCaption("Cuenta :");
    MlblDomicilio.setCaption("Domicilio :");
    MlblLocalidad.setCaption("Localidad:");
    MlblIva.setCaption("Iva :");
    MlblCuit.setCaption("Cuit :");
    MlblAgrupacion.setCaption("Agrupación :");
    MlblConcepto.setCaption("Concepto Ingreso:");
    MlblReciboManual.setCaption("Recibo Manual :");
    MlblReferencia.setCaption("Referencia :");
    MlblOperador.setCaption("Operador :");
    MlblUenRecibo.setCaption("U.E.N. :");
    MlblRecibo.setCaption("Recibo :");
    MlblCaratula.setCaption("Caratula :");
    MlblImprime.setCaption("Imprime :");
    // The print options, numbered from 1.
    documents::LlenarComboImprime(
        McboImprime,
        {"No Imprime Recibo", "Recibo Completo", "Recibo sin Copia Beneficiario", "Sólo Copia Recibo",
         "Sólo Copia Beneficiario", "Sólo Retenciones", "Pantalla Beneficiario", "Pdf", "Mail a Demanda"},
        kNoImprime);
    for (ui::Button* b :
         {&ScmdAyuCaja, &ScmdAyuMoneda, &ScmdAyuCuenta, &ScmdAyuCodigoPostal, &ScmdAyuConcepto}) {
        b->setCaption("...");
        b->setTabStop(false);
    }
    // The upper limits follow the integer types that hold the values: 32767 is the largest 16-bit
    // number, as for UenCuenta and CodigoMoneda, and 2147483647 the largest 32-bit one, as for
    // CodigoCuenta. Widening a range here needs a wider member as well.
    FintCaja.setRange("0", "2147483647");
    FintMoneda.setRange("0", "32767");
    FdblCambio.setRange("0", "9000000000");
    FintUenCuenta.setRange("0", "32767");
    FintCodigoCuenta.setRange("0", "2147483647");
    FintPuntoVentaReciboManual.setRange("0", "32767");
    FintNumeroReciboManual.setRange("0", "2000000000");
    FintUenRecibo.setRange("0", "32767");
    FintRecibo.setRange("0", "2147483647");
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
    FtxtEliminado.setForeColor(ui::rgb(192, 0, 0));
    for (ui::TextBox* t : {&FtxtCaja, &FtxtMoneda, &FtxtLocalidad, &FtxtNombreConcepto, &FtxtOperador,
                           &FtxtUenNombre, &FtxtEliminado}) {
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    // The receipt's branch, number and carátula are displayed only; the clerk neither types them
    // nor stops on them.
    for (ui::IntegerBox* i : {&FintUenRecibo, &FintRecibo, &FintCaratula}) {
        i->setReadOnly(true);
        i->setTabStop(false);
    }
    FmskFechaCaja.setReadOnly(true);
    FmskFechaCaja.setTabStop(false);
    ScmdCambios.setTabStop(false);

    const char* titulos[] = {"Cta. Cte.",   "D/C Cta. Cte.", "Contabilidad",
                             "Retenciones", "Valores",       "Totales"};
    // The control counts its tabs from 0 while the solapa constants count from 1, so title t
    // belongs to tab t + 1: "Valores" is at index 4 and solapa::Valores is 5. The titles must keep
    // the order of those constants.
    for (int t = 0; t < solapa::Cantidad; ++t) StabSolapas.setTabCaption(t, titulos[t]);
    ScmdAyuCtaCte.setCaption("Cta. Cte.");
    ScmdObservacionesComprobante.setCaption("&DET.");
    ScmdRetencionesVentas.setCaption("&RET.");
    MlblPagoAnticipado.setCaption("Ant. Pesos:");
    MlblAnticipoMoneda.setCaption("Ant. Moneda:");
    Schkimpantiguedad.setCaption("Antiguedad");
    MlblCtaCteDebe.setCaption("Debe :");
    MlblCtaCteHaber.setCaption("Haber :");
    MlblCtaCteDescuentos.setCaption("Descuentos :");
    MlblCtaCteRecargos.setCaption("Recargos :");
    MlblDCCtaCteDebe.setCaption("Debe :");
    MlblDCCtaCteHaber.setCaption("Haber :");
    ScmdDistribucion.setCaption("Distribución");
    MlblDCContabilidadDebe.setCaption("Debe :");
    MlblDCContabilidadHaber.setCaption("Haber :");
    ScmdAgregarRetencion.setCaption("Agregar Retención");
    MlblRetencionesTotal.setCaption("Total :");
    MlblValoresTotal.setCaption("Total :");
    MlblValoresNeto.setCaption("Neto :");
    MlblDiferenciaValores.setCaption("Diferencia :");
    // The advance is the one amount box of the tabs that accepts typing, and it may be negative.
    // That is why it gets its range here and stays out of the computed boxes below.
    FdblPagoAnticipado.setRange("-9000000000", "9000000000");
    // The computed amounts: shown, never typed.
    auto calculado = [](ui::DecimalBox* d) {
        d->setRange("-9000000000", "9000000000");
        d->setReadOnly(true);
        d->setTabStop(false);
    };
    for (ui::DecimalBox* d :
         {&FdblAnticipoMoneda, &FdblCtaCteDebe, &FdblCtaCteHaber, &FdblCtaCteDescuentos, &FdblCtaCteRecargos,
          &FdblDCCtaCteDebe, &FdblDCCtaCteHaber, &FdblDCContabilidadDebe, &FdblDCContabilidadHaber,
          &FdblRetencionesTotal, &FdblValoresTotal, &FdblValoresNeto, &FdblDiferenciaValores})
        calculado(d);
    for (ui::DecimalBox* d : CajasTotales()) calculado(d);
    ScmdGrabar.setCaption("Aceptar");
    ScmdRehacer.setCaption("Rehacer");
    ScmdListar.setCaption("Imprimir");
    ScmdObservaciones.setCaption("&Observaciones");
    ScmdSalir.setCaption("&Salir");

    // The rows of the header, of each tab and the buttons.
    auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    // Two pairs of label and fields a row, so that the header fits a 1024-pixel screen.
    fila(1, {&MlblCaja, &ftxtprimerfoco, &FintCaja, &FtxtCaja, &ScmdAyuCaja, &MlblCobranzaa, &McboCobranzaa});
    fila(2, {&MlblFechaIngreso, &FmskFechaIngreso, &MlblFechaCaja, &FmskFechaCaja});
    fila(3, {&MlblMoneda, &FintMoneda, &FtxtMoneda, &ScmdAyuMoneda, &MlblCambio, &FdblCambio, &ScmdCambios});
    fila(4, {&MlblCuenta, &FintUenCuenta, &FintCodigoCuenta, &ScmdAyuCuenta, &FtxtNombreCuenta,
             &MlblDomicilio, &FtxtDomicilio});
    fila(5, {&MlblLocalidad, &FtxtCodigoPostal, &ScmdAyuCodigoPostal, &FtxtLocalidad, &MlblIva, &McboIva});
    fila(6, {&MlblCuit, &FmskCuit, &MlblAgrupacion, &McboAgrupacion});
    fila(7, {&MlblConcepto, &FmskConcepto, &ScmdAyuConcepto, &FtxtNombreConcepto, &MlblReferencia,
             &FtxtReferencia});
    fila(8, {&MlblReciboManual, &FintPuntoVentaReciboManual, &FintNumeroReciboManual, &MlblOperador,
             &FtxtOperador});
    fila(9, {&MlblUenRecibo, &FintUenRecibo, &FtxtUenNombre, &MlblRecibo, &FintRecibo});
    fila(10, {&MlblCaratula, &FintCaratula, &FtxtEliminado, &MlblImprime, &McboImprime});
    // The tab control takes row 11 as a whole and the buttons row 12. A new header row has to push
    // both numbers down.
    fila(11, {&StabSolapas});
    // Row numbers start again at 1 for each tab, because these controls sit in the tab's own frame
    // and not on the form.
    fila(1, {&SsprCtaCte});
    fila(2, {&ScmdAyuCtaCte, &ScmdObservacionesComprobante, &ScmdRetencionesVentas, &Schkimpantiguedad});
    fila(3, {&MlblPagoAnticipado, &FdblPagoAnticipado, &MlblAnticipoMoneda, &FdblAnticipoMoneda,
             &MlblCtaCteDescuentos, &FdblCtaCteDescuentos});
    fila(4, {&MlblCtaCteDebe, &FdblCtaCteDebe, &MlblCtaCteHaber, &FdblCtaCteHaber, &MlblCtaCteRecargos,
             &FdblCtaCteRecargos});
    fila(1, {&SsprDCCtaCte});
    fila(2, {&MlblDCCtaCteDebe, &FdblDCCtaCteDebe, &MlblDCCtaCteHaber, &FdblDCCtaCteHaber});
    fila(1, {&SsprDCContabilidad});
    fila(2, {&ScmdDistribucion, &MlblDCContabilidadDebe, &FdblDCContabilidadDebe, &MlblDCContabilidadHaber,
             &FdblDCContabilidadHaber});
    fila(1, {&SsprRetenciones});
    fila(2, {&ScmdAgregarRetencion, &MlblRetencionesTotal, &FdblRetencionesTotal});
    fila(1, {&SsprValores});
    fila(2, {&MlblValoresTotal, &FdblValoresTotal, &MlblValoresNeto, &FdblValoresNeto, &MlblDiferenciaValores,
             &FdblDiferenciaValores});
    fila(12, {&ScmdGrabar, &ScmdRehacer, &ScmdListar, &ScmdObservaciones, &ScmdSalir});
    // The instalments show thirteen columns, six of them amounts, "Comprobante" with the voucher's
    // description and "Uen Contabilizacion" as wide as its title: two points smaller than the other
    // grids they are whole on a 1024 screen, "Pago $", the column the clerk types the payment into,
    // and the UEN it is booked in, in view without a sideways scroll.
    SsprCtaCte.setFont({.size = 6});

    // The totals tab is the exception to the numbered rows: its boxes are placed by coordinates.
    DisenarTotales();

    // Tab order: the header, each tab from its grid to its last field, the buttons. Tab 1 runs from
    // SsprCtaCte to Schkimpantiguedad (InicializarSolapas).
    int orden = 0;
    // Each control's index is its place in this list, from 0 for ftxtprimerfoco, so inserting one
    // moves all that follow. The order is that of typing and not always that of the screen:
    // FtxtReferencia comes after the manual receipt number although it is drawn a row above it.
    // Boxes that are only shown and the lookup buttons of the header are left out, as they are no
    // tab stops.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ftxtprimerfoco,
                                                              &FintCaja,
                                                              &McboCobranzaa,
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
                                                              &FintPuntoVentaReciboManual,
                                                              &FintNumeroReciboManual,
                                                              &FtxtReferencia,
                                                              &McboImprime,
                                                              &StabSolapas,
                                                              &SsprCtaCte,
                                                              &ScmdAyuCtaCte,
                                                              &ScmdObservacionesComprobante,
                                                              &ScmdRetencionesVentas,
                                                              &FdblPagoAnticipado,
                                                              &Schkimpantiguedad,
                                                              &SsprDCCtaCte,
                                                              &SsprDCContabilidad,
                                                              &ScmdDistribucion,
                                                              &SsprRetenciones,
                                                              &ScmdAgregarRetencion,
                                                              &SsprValores,
                                                              &ScmdGrabar,
                                                              &ScmdRehacer,
                                                              &ScmdListar,
                                                              &ScmdObservaciones,
                                                              &ScmdSalir})
        c->setTabIndex(orden++);
    // The tabs are chosen with the mouse or by reaching their fields; Tab and Enter pass over them.
    StabSolapas.setTabStop(false);
}

// The "Totales" tab, placed by twips as the table it is: the column headings, then one row per section
// with its boxes under their columns.
void IEMFRMRecibos::DisenarTotales() {
    // All sizes are in twips, 1440 to the inch, so a 1500-wide box takes 100 pixels at 96 dpi.
    // kSeparacion is the step from one row to the next: 285 of box and 90 of gap.
    constexpr int kAnchoEtiqueta = 1900, kAncho = 1500, kAlto = 285, kSeparacion = 375, kX = 120, kY = 120;
    ui::Label* columnas[] = {&MlblTotalesDebe,     &MlblTotalesHaber,   &MlblTotalesDescuentos,
                             &MlblTotalesRecargos, &MlblTotalesCredito, &MlblTotalesNeto};
    const char* titulos[] = {"Debe", "Haber", "Descuentos", "Recargos", "Pago Anticipado", "Neto"};
    // Left edge of a column, counted from 0 after the row titles, with 60 twips between boxes.
    // Column 0 starts at 120 + 1900 = 2020, column 1 at 3580 and column 5 at 9820.
    auto x = [](int columna) { return kX + kAnchoEtiqueta + columna * (kAncho + 60); };
    for (int c = 0; c < 6; ++c) {
        columnas[c]->setCaption(titulos[c]);
        columnas[c]->setAlignment(ui::Alignment::Right);
        columnas[c]->setGeometry(x(c), kY, kAncho, kAlto);
    }
    // One table row. The position of a box in cajas is its column in columnas, and nullptr marks a
    // column the section does not have, such as Debe for the withholdings; the empty place must be
    // kept or the later boxes would slide to the left.
    struct Fila {
        ui::Label* etiqueta;
        const char* titulo;
        ui::DecimalBox* cajas[6];
    } filas[] = {
        {&MlblTotalesCtaCte,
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
        {&MlblTotalesRetenciones,
         "Retenciones:",
         {nullptr, &FdblTotalesRetencionesHaber, nullptr, nullptr, nullptr, &FdblTotalesRetencionesNeto}},
        {&MlblTotalesValores,
         "Valores:",
         {&FdblTotalesValoresDebe, nullptr, nullptr, nullptr, nullptr, &FdblTotalesValoresNeto}},
        {&MlblTotalesGen,
         "Generales:",
         {&FdblTotalesGenDebe, &FdblTotalesGenHaber, &FdblTotalesGenDescuentos, &FdblTotalesGenRecargos,
          &FdblTotalesGenCredito, &FdblTotalesGenNeto}},
    };
    // The headings occupy the first line at 120, so the sections start one step below, at 495.
    int y = kY + kSeparacion;
    for (const Fila& f : filas) {
        f.etiqueta->setCaption(f.titulo);
        f.etiqueta->setGeometry(kX, y, kAnchoEtiqueta, kAlto);
        // Places the boxes the section has and leaves the nullptr columns blank.
        for (int c = 0; c < 6; ++c)
            if (f.cajas[c]) f.cajas[c]->setGeometry(x(c), y, kAncho, kAlto);
        y += kSeparacion;
    }
    // x(6) is the edge after the last column, 11380, and y stands one step past the last row, 495
    // + 6 * 375 = 2745. With the margins added the frame measures 11500 by 2865, so another
    // section in filas makes it taller by itself.
    SfrmTotales.setGeometry(0, 0, x(6) + kX, y + kY);
}

// The place in the array plus 51 gives the field number: FdblTotalesValoresDebe at index 14 is
// field 65 and FdblTotalesGenNeto at index 21 is field 72. Unlike the table in DisenarTotales
// there are no gaps here, so a box added in the middle would renumber all that follow.
std::array<ui::DecimalBox*, 22> IEMFRMRecibos::CajasTotales() {
    return {&FdblTotalesCtaCteDebe,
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
            &FdblTotalesRetencionesHaber,
            &FdblTotalesRetencionesNeto,
            &FdblTotalesValoresDebe,
            &FdblTotalesValoresNeto,
            &FdblTotalesGenDebe,
            &FdblTotalesGenHaber,
            &FdblTotalesGenDescuentos,
            &FdblTotalesGenRecargos,
            &FdblTotalesGenCredito,
            &FdblTotalesGenNeto};
}

// Connects the form and button events to their methods, then leaves the grids and the header
// fields to ArmarGrillas and ConectarEncabezado. The lambdas hold a plain pointer to the form,
// which owns the controls they are attached to.
void IEMFRMRecibos::ConectarEventos() {
    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& tecla, int shift) { Form_KeyDown(tecla, shift); };
    ScmdSalir.onClick = [this] { ScmdSalir_Click(); };
    ScmdRehacer.onClick = [this] { ScmdRehacer_Click(); };
    ScmdGrabar.onClick = [this] { ScmdGrabar_Click(); };
    ScmdGrabar.onLostFocus = [this] { ScmdGrabar_LostFocus(); };
    ScmdCambios.onClick = [this] { ScmdCambios_Click(); };
    ScmdObservaciones.onClick = [this] { ScmdObservaciones_Click(); };
    ScmdObservacionesComprobante.onClick = [this] { ScmdObservacionesComprobante_Click(); };
    ScmdRetencionesVentas.onClick = [this] { ScmdRetencionesVentas_Click(); };
    ScmdListar.onClick = [this] { ScmdListar_Click(); };
    StabSolapas.onTabClick = [this](int) { StabSolapas_Click(); };
    // The window's close box leaves as Salir does, so the registry slot and the locks are given back.
    onQueryUnload = [this](bool& cancelar, UnloadMode modo) {
        // Only a close from the window's own menu or box, while the form is showing, is turned
        // into Salir. The unload made by AbrirIEMFRMRecibos after the modal run finds the form
        // hidden and goes through; without that test it would be cancelled too.
        if (modo != UnloadMode::ControlMenu || !isVisible()) return;
        cancelar = true;
        ScmdSalir_Click();
    };
    ArmarGrillas();
    ConectarEncabezado();
}

// The properties common to all forms are tried first, then the receipt's own. A value that gives
// no number becomes 0, and the casts keep only the low bits of one too large for its member: 256
// given for a mask is stored as 0.
bool IEMFRMRecibos::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    if (AsignarPropiedadApertura(nombre, v)) return true;
    if (nombre == "GI_Cla_CAR_SUCURSAL")
        GI_Cla_CAR_SUCURSAL = static_cast<std::int16_t>(v.toInt32Or(0));
    else if (nombre == "GL_Cla_CAR_CARATULA")
        GL_Cla_CAR_CARATULA = v.toInt32Or(0);
    else if (nombre == "imput_cuentas")
        imput_cuentas = static_cast<std::uint8_t>(v.toInt32Or(0));
    else if (nombre == "imput_conceptos")
        imput_conceptos = static_cast<std::uint8_t>(v.toInt32Or(0));
    else
        return false;
    return true;
}

// The order of the steps matters: the registry entry comes before the sub-areas that are added to
// it, the grids are defined before anything is loaded into them, and the focus is set last, once
// the mode has decided which controls are visible and enabled.
void IEMFRMRecibos::Form_Activate() {
    if (!primeractivacion) return;
    forms::ConManejoError(host(), false, [&] {
        // Cleared before the loading starts, so an activation that arrives during it, for instance
        // on return from a message box, does not begin the set-up again.
        primeractivacion = false;
        CtaCteDenegada = GB_SinPermisoCambioCtaCte = GB_SinPermisoCambioCompraVenta = false;
        SfrmFondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        fare = forms::RegistrarFormulario(*this, &StabSolapas);
        InicializarSolapas();
        // One area per grid, in the order of the tabs 1 to 5. The totals tab has no grid and so no
        // area. Changing the order would pair a grid with the wrong sub-area.
        const char* areas[] = {"SAR_SPRCTACTE", "SAR_SPRDCCTACTE", "SAR_SPRDCCONTAB", "SAR_SPRRETENCIONES",
                               "SAR_SPRVALORES"};
        for (const char* area : areas) forms::AgregarSubArea(*this, fare, area);
        DefinirGrillas();
        forms::ArmarOrdenTabulacion(*this);
        // The load starts with all result sets closed, so no row of an earlier read can be taken
        // for the receipt's.
        CerrarCursores();
        switch (Action) {
            case 1:
                setCaption("Ingreso de Recibos");
                ScmdGrabar.setVisible(true);
                ScmdRehacer.setVisible(true);
                ScmdListar.setVisible(false);
                seleccionarItemData(McboImprime, kReciboCompleto);
                FtxtEliminado.setVisible(false);
                ValoresNuevoRecibo(true);
                break;
            case 3:
                setCaption("Eliminación de Recibos");
                ScmdGrabar.setVisible(true);
                ScmdRehacer.setVisible(false);
                ScmdListar.setVisible(false);
                // A deletion has nothing to print, so the option is fixed at "No Imprime Recibo"
                // and the combo closed to changes.
                seleccionarItemData(McboImprime, kNoImprime);
                McboImprime.setEnabled(false);
                FtxtEliminado.setVisible(false);
                LlenarForm();
                break;
            case 4:
                setCaption("Consulta de Recibos");
                // Escape is tied to Salir here for the view mode only; entry and deletion do not
                // get this binding.
                forms::CerrarConEscape(ScmdSalir);
                ScmdGrabar.setVisible(false);
                ScmdRehacer.setVisible(false);
                ScmdListar.setVisible(true);
                seleccionarItemData(McboImprime, kReciboCompleto);
                // "Imprimir" is offered in this mode, and it takes its output from this combo, so
                // the combo has to be open to choice.
                McboImprime.setEnabled(true);
                FtxtEliminado.setVisible(false);
                LlenarForm();
                MostrarEliminado();
                break;
            default:
                break;
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host(), "");
        // Raised once the load is over and lowered by ScmdSalir_Click before it moves to the first
        // tab, so the tab changes made by code while loading and leaving happen with the flag
        // down.
        SolapasActivas = true;
        IgnorarFocoGrabar = false;
        // A deletion whose lock was refused closed the form already.
        if (!isVisible()) return true;
        if (Action == 1)
            EnfocarNuevoRecibo();
        else if ((Action == 3 || Action == 4) && !forms::EsControlActivo(*this, ScmdSalir))
            ScmdSalir.setFocus();
        return true;
    });
}

// Puts the cursor on the first field of a new receipt, by way of ftxtprimerfoco. It is used at the
// first activation and after Rehacer.
void IEMFRMRecibos::EnfocarNuevoRecibo() {
    if (!forms::EsControlActivo(*this, ftxtprimerfoco)) ftxtprimerfoco.setFocus();
    // The cash desk box comes first unless it is disabled, in which case the receipt kind does.
    // The cast gives both branches one type, since the two boxes share only the Control base.
    ui::Control& primero = FintCaja.enabled() ? static_cast<ui::Control&>(FintCaja) : McboCobranzaa;
    if (!forms::EsControlActivo(*this, primero)) primero.setFocus();
}

// Called in view mode only, after LlenarForm, since the mark is taken from the stored receipt. For
// a receipt that was not deleted the box stays hidden.
void IEMFRMRecibos::MostrarEliminado() {
    const std::string marca = MarcaEliminado();
    if (marca.empty()) return;
    FtxtEliminado.setText(marca);
    FtxtEliminado.setVisible(true);
}

// The values are matched to the kit's structure by position alone. Neighbours often have the same
// type, such as the two date boxes or the operator, cash desk and branch names, so two swapped
// entries would still compile and fill the wrong boxes.
documents::EncabezadoNuevo IEMFRMRecibos::EncabezadoNuevo() {
    return {*this,
            s_,
            FintCaja,
            ScmdAyuCaja,
            FmskFechaCaja,
            FmskFechaIngreso,
            FintUenRecibo,
            FintMoneda,
            FtxtMoneda,
            FdblCambio,
            McboIva,
            FtxtOperador,
            FtxtCaja,
            FtxtUenNombre,
            PR_Operador,
            PR_TipoComprobante,
            [this](int campo, ui::Control* c) { LlenarCampo(campo, c); }};
}

// With primera false the caller is Reinicializar, which has already reloaded the parameters,
// hidden the deleted mark and flagged the loaded tab itself. What is common to both cases follows:
// identity, kind, print option, date and currency.
void IEMFRMRecibos::ValoresNuevoRecibo(bool primera) {
    if (primera) {
        IECargarParametros(s_);
        FtxtEliminado.setVisible(false);
        ScmdListar.setVisible(false);
        MarcarSolapaCargada(solapa::CtaCte);
    }
    TipoComprobante = "RC";
    // The receipt is numbered under the branch in process and the session's operator. These
    // members are filled before the call below, which receives them.
    SucursalRecibo = s_.GLO_UenProceso;
    GrupoOperador = s_.GLO_OperadorGrupo;
    CodigoOperador = s_.GLO_OperadorCodigo;
    documents::EncabezadoNuevo e = EncabezadoNuevo();
    documents::EncabezadoNuevoOperador(e, TipoComprobante, SucursalRecibo, GrupoOperador, CodigoOperador);
    seleccionarItemData(McboCobranzaa, cobranza::CtaCteClientes);
    // The kinds run from 1 to 4, so 0 matches none of them and even the preselected kind differs
    // from the remembered one. The same holds for the account remembered as 0 further down.
    CobranzaAnterior = 0;
    seleccionarItemData(McboImprime, kReciboCompleto);
    FechaIngreso = s_.GLO_FechaCaja;
    CodigoMoneda = documents::EncabezadoNuevoMoneda(e, [this] { LlenarComboIva(); });
    UenCuentaAnterior = 0;
    CodigoCuentaAnterior = 0;
    ObservacionesRecibo.clear();
    // The two permissions are asked once per opening, and their answers stay valid for the
    // receipts entered after it. When GLO_DefineSeguridad is "S" nothing is asked and both flags
    // keep the false that Form_Activate gave them.
    if (primera && s_.GLO_DefineSeguridad != "S") {
        GB_SinPermisoCambioCtaCte =
            !permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SsprCtaCte", 101, "B");
        GB_SinPermisoCambioCompraVenta =
            !permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SsprCtaCte", 102, "B");
    }
}

// Returns the header to blank: entry fields enabled, payer's data disabled, texts and numbers
// emptied. It sets no defaults, so Reinicializar follows it with ValoresNuevoRecibo;
// ScmdSalir_Click uses it alone.
void IEMFRMRecibos::HabilitarEncabezado() {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FintCaja, &ScmdAyuCaja, &McboCobranzaa, &FmskFechaIngreso, &FintMoneda, &ScmdAyuMoneda,
             &FdblCambio, &FintUenCuenta, &FintCodigoCuenta, &ScmdAyuCuenta, &McboAgrupacion, &FmskConcepto,
             &ScmdAyuConcepto, &FintPuntoVentaReciboManual, &FintNumeroReciboManual, &FtxtReferencia})
        c->setEnabled(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FtxtNombreCuenta, &FtxtDomicilio, &FtxtCodigoPostal, &ScmdAyuCodigoPostal, &McboIva, &FmskCuit})
        c->setEnabled(false);
    FtxtEliminado.setVisible(false);
    for (ui::TextBox* t :
         {&FtxtOperador, &FtxtUenNombre, &FtxtCaja, &FtxtMoneda, &FtxtNombreCuenta, &FtxtDomicilio,
          &FtxtCodigoPostal, &FtxtLocalidad, &FtxtNombreConcepto, &FtxtReferencia, &FtxtEliminado})
        t->setText("");
    for (ui::IntegerBox* i :
         {&FintUenRecibo, &FintCaratula, &FintRecibo, &FintCaja, &FintUenCuenta, &FintCodigoCuenta,
          &FintPuntoVentaReciboManual, &FintNumeroReciboManual, &FintMoneda})
        i->setValue("0");
    // The rate goes back to 1 and not to 0 like the other numbers: as a factor it leaves an amount
    // unchanged.
    FdblCambio.setValue("1");
    for (ui::MaskBox* m : {&FmskFechaIngreso, &FmskCuit, &FmskConcepto}) m->setText("");
    McboCobranzaa.setListIndex(0);
    // These two lists are loaded while the receipt is being entered, so their entries go as well
    // as the selection. The receipt kinds are filled once in Disenar, so that combo is only
    // repositioned.
    for (ui::ComboBox* c : {&McboIva, &McboAgrupacion}) {
        c->clear();
        c->setText("");
        c->setListIndex(-1);
    }
    CodigoPostal = 0;
    ObservacionesRecibo.clear();
}

// Closes the result sets of the form. It runs before a load, on a reset and on leaving, so a
// recordset member added to the class must be added here too or its rows would outlive the
// receipt.
void IEMFRMRecibos::CerrarCursores() {
    for (data::Recordset* rs : {&PR_Mae_Caratulas,
                                &PR_Det_CtaCte,
                                &PR_Det_DCCtaCte,
                                &PR_Det_DCContabilidad,
                                &PR_Det_Retenciones,
                                &PR_Det_Valores,
                                &PR_Operador,
                                &PR_Caja,
                                &PR_Cuenta,
                                &PR_CodigoPostal,
                                &PR_CodComprobante,
                                &PR_Moneda,
                                &PR_TipoComprobante,
                                &PR_DocContable,
                                &PR_OperadorConcepto,
                                &PR_CodComprobanteSuc,
                                &PR_CuentaDC,
                                &PR_CodigoDC,
                                &PR_ConceptoContable,
                                &PR_CuentaContable,
                                &PR_ClaseValor,
                                &PR_Certificados,
                                &PR_Deudas})
        rs->reset();
}

// Prepares the open form for another receipt without loading it again. The lock is released while
// its key is still known, the grids are redefined before the defaults are written, and the state
// of the last receipt is cleared at the end.
void IEMFRMRecibos::Reinicializar() {
    forms::ConManejoError(host(), false, [&] {
        ScmdGrabar.setCaption("Aceptar");
        IECargarParametros(s_);
        HabilitarEncabezado();
        HabilitarSolapas();
        // setTab counts from 0, hence the subtraction. When the current-account tab was denied,
        // the form stays on the tab it has.
        if (!CtaCteDenegada) StabSolapas.setTab(solapa::CtaCte - 1);
        SfrmFondo.refresh();
        SfrmCtaCte.refresh();
        // Only the first tab stays marked as loaded; the marks of the others are removed, so none
        // of them passes for filled with the new receipt's data. Without a registry entry there
        // are no marks to change.
        if (forms::RegistroFormulario* r = forms::EntradaFormulario(*this))
            for (int n = 1; n <= r->CantidadSolapas(); ++n) r->Solapas[n - 1].Cargada = n == solapa::CtaCte;
        // An empty key means this form holds no lock, and there is then nothing to release. The
        // key itself is cleared further down.
        if (!ClaveBloqueo.empty()) data::IEDesbloquearReg(s_, kBase, kTablaBloqueo, ClaveBloqueo);
        DefinirGrillas();
        CerrarCursores();
        ValoresNuevoRecibo(false);
        TablaMaestro.clear();
        ClaveBloqueo.clear();
        // The imputed net belongs to one receipt; carried over, it would count the previous one's
        // debts in the next.
        NetoImputadoCtaCte = db::Currency{};
        return true;
    });
}

// Does nothing outside entry mode, because a stored receipt shown for view or deletion must not be
// replaced by blank defaults.
void IEMFRMRecibos::ScmdRehacer_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (Action != 1) return true;
        Reinicializar();
        IgnorarFocoGrabar = false;
        EnfocarNuevoRecibo();
        return true;
    });
}

// Undoes what the form took, in order: controls back to their initial state, record lock, registry
// entry, cursors, then the caller's refresh. No question is asked about data already typed.
void IEMFRMRecibos::ScmdSalir_Click() {
    forms::ConManejoError(host(), false, [&] {
        HabilitarEncabezado();
        HabilitarSolapas();
        for (ui::Button* b : {&ScmdGrabar, &ScmdRehacer}) {
            b->setVisible(true);
            b->setEnabled(true);
        }
        FtxtEliminado.setVisible(false);
        // Lowered before the next line, which changes the tab by code and not by the user's
        // choice.
        SolapasActivas = false;
        StabSolapas.setTab(solapa::CtaCte - 1);
        // The key is emptied right after the release, so a second pass through here does not
        // release the same lock again.
        if (!ClaveBloqueo.empty()) {
            data::IEDesbloquearReg(s_, kBase, kTablaBloqueo, ClaveBloqueo);
            ClaveBloqueo.clear();
        }
        forms::LiberarFormulario(fare, *this);
        CerrarCursores();
        documents::RefrescarFondoLlamador(TABLA);
        // Hiding comes last because it ends the modal run: the opener then continues and unloads
        // the form, which by that time must have given everything back.
        hide();
        return true;
    });
}

// The key is passed on by reference, so what the kit's handler does to it reaches the event's
// caller.
void IEMFRMRecibos::Form_KeyDown(int& tecla, int) {
    forms::ConManejoError(host(), false, [&] {
        documents::TeclaDocumento(*this, StabSolapas, tecla);
        return true;
    });
}

// Runs the form from creation to unloading within one call; the object lives on the stack and ends
// with it. The caller form and the properties are set before showModal, because the first
// activation reads the mode and the carátula key. The answer for a name the form does not take is
// ignored.
void AbrirIEMFRMRecibos(forms::Apertura& a) {
    IEMFRMRecibos f(a.sesion);
    f.TABLA = a.llamador;
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    f.unload();
}

}  // namespace treasury::receipt
