/*
 * Builds and drives the entry, deletion and viewing form of a canje: a header, seven tabs with a
 * grid each and a tab of totals. The constructor only lays out the controls and wires their
 * events; the opener then sets the properties, and the first activation defines the grids and
 * loads or prepares the canje according to Action. The imput_canjes mask decides which tabs are
 * open. The handlers share the LOC_ fields and the PR_ recordsets, which must be emptied before
 * the next canje is prepared. A new canje is saved in two stages told apart by the caption of
 * ScmdGrabar, and Reinicializar then readies the form for another.
 */
#include "treasury/canje/IEMFRMCanjes.h"

#include "data/Bloqueos.h"
#include "documents/BotonesDocumento.h"
#include "documents/FormularioDocumento.h"
#include "documents/GrillaValores.h"
#include "documents/TotalesDocumento.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "security/Permisos.h"
#include "treasury/library/GrillaCambiosMonedas.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Operadores.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <initializer_list>

namespace treasury::canje {

namespace {

constexpr const char* kFecha = "AAAAMMDD";
// With LOC_ClaveBloqueo these two names identify the record lock that Reinicializar releases, so
// they have to agree with the names the lock is taken under.
constexpr const char* kBase = "BASE_DE_DATOS";
constexpr const char* kTablaBloqueo = "CARATULAS";

}  // namespace

// No data is read here: the mask and the voucher key arrive through AsignarPropiedad once the
// object exists, so the loading waits for Form_Activate.
IEMFRMCanjes::IEMFRMCanjes(data::Session& s) : forms::Formulario(s.host, "IEMFRMCanjes"), s_(s) {
    Disenar();
    ConectarEventos();
}

IEMFRMCanjes::~IEMFRMCanjes() = default;

// Runs once, from the constructor, and sets only what is the same for every Action. What depends
// on the mode, such as the final caption and the visible buttons, is set in Form_Activate.
void IEMFRMCanjes::Disenar() {
    setCaption("Canje Contable");
    setKeyPreview(true);
    // The first focus of a new canje goes through it to the first field; it is never drawn.
    ftxtprimerfoco.setFocusStop(true);
    ftxtprimerfoco.setTabStop(false);
    MlblCaja.setCaption("Caja :");
    MlblCodComp.setCaption("Código :");
    MlblFechaIngreso.setCaption("Fecha Ingreso: ");
    MlblFechaCaja.setCaption("Fecha : ");
    MlblCuenta.setCaption("Cuenta :");
    MlblAgrupacion.setCaption("Agrupación :");
    MlblMoneda.setCaption("Moneda :");
    MlblCambio.setCaption("Cambio:");
    ScmdCambios.setCaption("Cot.");
    MlblReferencia.setCaption("Referencia :");
    MlblOperador.setCaption("Operador :");
    MlblUenCanje.setCaption("U.E.N. :");
    MlblCaratula.setCaption("Caratula :");
    MlblImprime.setCaption("Imprime :");
    MlblTotalIngresos.setCaption("Ingresos :");
    MlblTotalEgresos.setCaption("Egresos :");
    MlblTotalNeto.setCaption("Neto :");
    // The print options, by their item data (impresion::NoImprime to impresion::Mail).
    documents::LlenarComboImprime(
        McboImprime,
        {"No Imprime", "Imprime 1 Copia", "Imprime 2 Copias", "Pantalla", "Pdf", "Mail a Demanda"},
        impresion::NoImprime);
    // The help buttons stay out of the tab order, so that Tab goes from a code straight to the
    // next field to fill.
    for (ui::Button* b : {&ScmdAyuCaja, &ScmdAyuCodComp, &ScmdAyuCuenta, &ScmdAyuMoneda}) {
        b->setCaption("...");
        b->setTabStop(false);
    }
    // The upper bounds 2147483647 and 32767 are the largest signed 32-bit and 16-bit integers, so
    // a code accepted by its box fits an integer of that width. Widening a bound means widening
    // whatever variable receives the code.
    FintCaja.setRange("0", "2147483647");
    FintMoneda.setRange("0", "32767");
    FdblCambio.setRange("0", "9000000000");
    FintUenCuenta.setRange("0", "32767");
    FintCodigoCuenta.setRange("0", "2147483647");
    FintUenCanje.setRange("0", "32767");
    FintCaratula.setRange("0", "2147483647");
    FtxtReferencia.setMaxLength(50);
    FtxtCaja.setWidthChars(12);
    FtxtNombreCodComp.setWidthChars(40);
    FtxtNombreCuenta.setWidthChars(28);
    FtxtMoneda.setWidthChars(12);
    FtxtOperador.setWidthChars(22);
    FtxtUenNombre.setWidthChars(40);
    FtxtEliminado.setWidthChars(24);
    FtxtEliminado.setForeColor(ui::rgb(192, 0, 0));
    for (ui::TextBox* t : {&FtxtCaja, &FtxtNombreCodComp, &FtxtNombreCuenta, &FtxtMoneda, &FtxtOperador,
                           &FtxtUenNombre, &FtxtEliminado}) {
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    for (ui::IntegerBox* i : {&FintUenCanje, &FintCaratula}) {
        i->setReadOnly(true);
        i->setTabStop(false);
    }
    FmskFechaCaja.setReadOnly(true);
    FmskFechaCaja.setTabStop(false);
    ScmdCambios.setTabStop(false);

    const char* titulos[] = {"Cta. Cte.",   "D/C Cta. Cte.", "Varios",      "Contabilidad",
                             "Retenciones", "Val. Ingreso",  "Val. Egreso", "Totales"};
    // The tab control counts from 0 and the solapa constants from 1, which is why other methods
    // subtract or add 1 when they pass between them. The array needs at least solapa::Cantidad
    // titles, or this loop reads beyond its end.
    for (int t = 0; t < solapa::Cantidad; ++t) StabSolapas.setTabCaption(t, titulos[t]);
    ScmdAyuCtaCte.setCaption("Cta. Cte.");
    ScmdObservacionesComprobante.setCaption("&DET.");
    ScmdAyuMovimientos.setCaption("Selección de Movimientos");
    ScmdDistribucion.setCaption("Distribución");
    ScmdAgregarRetencion.setCaption("Agregar Retención");
    ScmdCarteraCheque.setCaption("Cartera Cheques");
    for (ui::Label* l : {&MlblCtaCteDebe, &MlblDCCtaCteDebe, &MlblVariosDebe, &MlblDCContabilidadDebe})
        l->setCaption("Debe :");
    for (ui::Label* l : {&MlblCtaCteHaber, &MlblDCCtaCteHaber, &MlblVariosHaber, &MlblDCContabilidadHaber})
        l->setCaption("Haber :");
    MlblCtaCteDebeUss.setCaption("Debe U$$:");
    MlblCtaCteHaberUss.setCaption("Haber U$$:");
    for (ui::Label* l : {&MlblRetencionesTotal, &MlblValoresIngTotal, &MlblValoresEgrTotal})
        l->setCaption("Total :");
    // The computed amounts: shown, never typed.
    auto calculado = [](ui::DecimalBox* d) {
        // The range goes below zero because a net amount can be negative.
        d->setRange("-9000000000", "9000000000");
        d->setReadOnly(true);
        d->setTabStop(false);
    };
    for (ui::DecimalBox* d :
         {&FdblCtaCteDebe, &FdblCtaCteHaber, &FdblCtaCteDebeUss, &FdblCtaCteHaberUss, &FdblDCCtaCteDebe,
          &FdblDCCtaCteHaber, &FdblVariosDebe, &FdblVariosHaber, &FdblDCContabilidadDebe,
          &FdblDCContabilidadHaber, &FdblRetencionesTotal, &FdblValoresIngTotal, &FdblValoresEgrTotal,
          &FdblTotalIngresos, &FdblTotalEgresos, &FdblTotalNeto})
        calculado(d);
    // The three header totals are in this list and in the one above; the settings are the same, so
    // applying them twice changes nothing.
    for (ui::DecimalBox* d : CajasTotales()) calculado(d);
    ScmdGrabar.setCaption("Aceptar");
    ScmdRehacer.setCaption("Rehacer");
    ScmdListar.setCaption("Imprimir");
    ScmdObservaciones.setCaption("&Observaciones");
    ScmdSalir.setCaption("&Salir");

    // The rows of the header, of each tab and the buttons: two pairs of label and fields a row, so that
    // the header fits a 1024-pixel screen.
    auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    fila(1, {&MlblCaja, &ftxtprimerfoco, &FintCaja, &ScmdAyuCaja, &FtxtCaja, &MlblCodComp, &FmskCodComp,
             &ScmdAyuCodComp, &FtxtNombreCodComp});
    fila(2, {&MlblFechaIngreso, &FmskFechaIngreso, &MlblFechaCaja, &FmskFechaCaja});
    fila(3, {&MlblCuenta, &FintUenCuenta, &FintCodigoCuenta, &ScmdAyuCuenta, &FtxtNombreCuenta});
    fila(4, {&MlblAgrupacion, &McboAgrupacion, &MlblReferencia, &FtxtReferencia});
    fila(5, {&MlblMoneda, &FintMoneda, &ScmdAyuMoneda, &FtxtMoneda, &MlblCambio, &FdblCambio, &ScmdCambios});
    fila(6, {&MlblOperador, &FtxtOperador, &MlblUenCanje, &FintUenCanje, &FtxtUenNombre});
    fila(7, {&MlblCaratula, &FintCaratula, &FtxtEliminado, &MlblImprime, &McboImprime});
    fila(8, {&MlblTotalIngresos, &FdblTotalIngresos, &MlblTotalEgresos, &FdblTotalEgresos, &MlblTotalNeto,
             &FdblTotalNeto});
    fila(9, {&StabSolapas});
    // Numbering starts again at 1 for each tab, whose rows are separate from the header's; the
    // form's own sequence stopped at 9 with the tab control and goes on at 10 with the buttons.
    // The totals tab has no rows here because DisenarTotales places its table.
    fila(1, {&SsprCtaCte});
    fila(2, {&ScmdAyuCtaCte, &ScmdObservacionesComprobante});
    fila(3, {&MlblCtaCteDebe, &FdblCtaCteDebe, &MlblCtaCteHaber, &FdblCtaCteHaber});
    fila(4, {&MlblCtaCteDebeUss, &FdblCtaCteDebeUss, &MlblCtaCteHaberUss, &FdblCtaCteHaberUss});
    fila(1, {&SsprDCCtaCte});
    fila(2, {&MlblDCCtaCteDebe, &FdblDCCtaCteDebe, &MlblDCCtaCteHaber, &FdblDCCtaCteHaber});
    fila(1, {&SsprVarios});
    fila(2, {&ScmdAyuMovimientos, &MlblVariosDebe, &FdblVariosDebe, &MlblVariosHaber, &FdblVariosHaber});
    fila(1, {&SsprDCContabilidad});
    fila(2, {&ScmdDistribucion, &MlblDCContabilidadDebe, &FdblDCContabilidadDebe, &MlblDCContabilidadHaber,
             &FdblDCContabilidadHaber});
    fila(1, {&SsprRetenciones});
    fila(2, {&ScmdAgregarRetencion, &MlblRetencionesTotal, &FdblRetencionesTotal});
    fila(1, {&SsprValoresIng});
    fila(2, {&MlblValoresIngTotal, &FdblValoresIngTotal});
    fila(1, {&SsprValoresEgr});
    fila(2, {&ScmdCarteraCheque, &MlblValoresEgrTotal, &FdblValoresEgrTotal});
    fila(10, {&ScmdGrabar, &ScmdRehacer, &ScmdListar, &ScmdObservaciones, &ScmdSalir});
    // The instalments and the sundry vouchers show thirteen columns, six of them amounts: a point
    // smaller than the other grids they are whole on a 1024 screen, "Pago $", the column the clerk
    // types the payment into, in view without a sideways scroll.
    for (ui::Grid* g : {&SsprCtaCte, &SsprVarios}) g->setFont({.size = 7});

    DisenarTotales();

    // Tab order: the header, each tab's grid and buttons, the buttons of the form.
    int orden = 0;
    // The index is the position in this list, so a new field must be inserted where Tab should
    // reach it, not appended. The help buttons and the read-only boxes are missing because their
    // tab stop is off.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &ftxtprimerfoco,       &FintCaja,          &FmskCodComp,
             &FmskFechaIngreso,     &FintUenCuenta,     &FintCodigoCuenta,
             &McboAgrupacion,       &FintMoneda,        &FdblCambio,
             &FtxtReferencia,       &McboImprime,       &StabSolapas,
             &SsprCtaCte,           &ScmdAyuCtaCte,     &ScmdObservacionesComprobante,
             &SsprDCCtaCte,         &SsprVarios,        &ScmdAyuMovimientos,
             &SsprDCContabilidad,   &ScmdDistribucion,  &SsprRetenciones,
             &ScmdAgregarRetencion, &SsprValoresIng,    &SsprValoresEgr,
             &ScmdCarteraCheque,    &ScmdGrabar,        &ScmdRehacer,
             &ScmdListar,           &ScmdObservaciones, &ScmdSalir})
        c->setTabIndex(orden++);
    // The tabs are chosen with the mouse or by reaching their fields; Tab and Enter pass over them.
    StabSolapas.setTabStop(false);
}

// The "Totales" tab: the sections' Debe, Haber and Neto as a table.
void IEMFRMCanjes::DisenarTotales() {
    // A nullptr marks a cell without a box: withholdings and outgoing values have no Debe, and
    // incoming values have no Haber. Their net therefore rests on a single amount, while the other
    // four sections have both sides.
    documents::DisenarTablaTotales(
        SfrmTotales, {{&MlblTotalesDebe, "Debe"}, {&MlblTotalesHaber, "Haber"}, {&MlblTotalesNeto, "Neto"}},
        {{&MlblTotalesCtaCte,
          "Cta. Cte.:",
          {&FdblTotalesCtaCteDebe, &FdblTotalesCtaCteHaber, &FdblTotalesCtaCteNeto}},
         {&MlblTotalesDCCtaCte,
          "D/C Cta. Cte.:",
          {&FdblTotalesDCCtaCteDebe, &FdblTotalesDCCtaCteHaber, &FdblTotalesDCCtaCteNeto}},
         {&MlblTotalesVarios,
          "Varios:",
          {&FdblTotalesVariosDebe, &FdblTotalesVariosHaber, &FdblTotalesVariosNeto}},
         {&MlblTotalesDCContabilidad,
          "D/C Contabilidad:",
          {&FdblTotalesDCContabilidadDebe, &FdblTotalesDCContabilidadHaber, &FdblTotalesDCContabilidadNeto}},
         {&MlblTotalesRetenciones,
          "Retenciones:",
          {nullptr, &FdblTotalesRetencionesHaber, &FdblTotalesRetencionesNeto}},
         {&MlblTotalesValoresIng,
          "Valores Ingreso:",
          {&FdblTotalesValoresIngDebe, nullptr, &FdblTotalesValoresIngNeto}},
         {&MlblTotalesValoresEgr,
          "Valores Egreso:",
          {nullptr, &FdblTotalesValoresEgrHaber, &FdblTotalesValoresEgrNeto}}},
        2100, 1700);
}

// Gathers the 18 boxes of the totals table (four sections with three, three sections with two) and
// the 3 totals of the header. Size and list must change together: with fewer boxes than 21 the
// array would end in null pointers, which Disenar would dereference.
std::array<ui::DecimalBox*, 21> IEMFRMCanjes::CajasTotales() {
    return {&FdblTotalesCtaCteDebe,
            &FdblTotalesCtaCteHaber,
            &FdblTotalesCtaCteNeto,
            &FdblTotalesDCCtaCteDebe,
            &FdblTotalesDCCtaCteHaber,
            &FdblTotalesDCCtaCteNeto,
            &FdblTotalesVariosDebe,
            &FdblTotalesVariosHaber,
            &FdblTotalesVariosNeto,
            &FdblTotalesDCContabilidadDebe,
            &FdblTotalesDCContabilidadHaber,
            &FdblTotalesDCContabilidadNeto,
            &FdblTotalesRetencionesHaber,
            &FdblTotalesRetencionesNeto,
            &FdblTotalesValoresIngDebe,
            &FdblTotalesValoresIngNeto,
            &FdblTotalesValoresEgrHaber,
            &FdblTotalesValoresEgrNeto,
            &FdblTotalIngresos,
            &FdblTotalEgresos,
            &FdblTotalNeto};
}

// The handlers capture this, so they hold only while the form stays at the same address and alive.
// ConectarEncabezado and ArmarGrillas add the events of the header fields and of the grids.
void IEMFRMCanjes::ConectarEventos() {
    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& tecla, int shift) { Form_KeyDown(tecla, shift); };
    ScmdSalir.onClick = [this] { ScmdSalir_Click(); };
    ScmdRehacer.onClick = [this] { ScmdRehacer_Click(); };
    ScmdGrabar.onClick = [this] { ScmdGrabar_Click(); };
    ScmdListar.onClick = [this] { ScmdListar_Click(); };
    ScmdGrabar.onLostFocus = [this] { ScmdGrabar_LostFocus(); };
    ScmdObservaciones.onClick = [this] { ScmdObservaciones_Click(); };
    ScmdCambios.onClick = [this] { ScmdCambios_Click(); };
    ScmdObservacionesComprobante.onClick = [this] { ScmdObservacionesComprobante_Click(); };
    StabSolapas.onTabClick = [this](int) { StabSolapas_Click(); };
    StabSolapas.onGotFocus = [this] { StabSolapas_GotFocus(); };
    // Closing the window runs the same method as the exit button, so both ways out pass the lock
    // key and the closing of the cursors to SalirDocumento.
    documents::SalirAlCerrar(*this, [this] { ScmdSalir_Click(); });
    ConectarEncabezado();
    ArmarGrillas();
}

// Tries the common opening properties first, then the branch and number of the voucher, and last
// the mask. The result is false for a name none of them knows, which lets the opener tell a wrong
// property from one that was set.
bool IEMFRMCanjes::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    if (AsignarPropiedadApertura(nombre, v) ||
        documents::AsignarClaveCaratula(nombre, v, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA))
        return true;
    if (nombre != "imput_canjes") return false;
    // Only the low eight bits are kept, so 3 stays 3 but 256 would become 0; a value that gives no
    // number falls back to 0.
    imput_canjes = static_cast<std::uint8_t>(v.toInt32Or(0));
    return true;
}

// Loads the form on its first activation and does nothing on later ones, such as the return from a
// dialog. The grids are defined before the switch because the branches of Action fill or clear
// them, and the cursors are closed before it because those branches open them again.
void IEMFRMCanjes::Form_Activate() {
    if (!primeractivacion) return;
    forms::ConManejoError(host(), false, [&] {
        // Cleared before the loading starts, so that an activation arriving while a message or
        // another form is open does not load everything twice. A load that raises is not tried
        // again either.
        primeractivacion = false;
        LOC_SinPermisoCtaCte = LOC_SinPermisoCambioCtaCte = LOC_SinPermisoCambioCompraVenta = false;
        LOC_AvisoRegularizacion.clear();
        SfrmFondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        fare = forms::RegistrarFormulario(*this, &StabSolapas);
        InicializarSolapas();
        // The areas in this order are the sub-areas 1 to 7; each grid is defined as its area is added.
        const std::pair<const char*, void (IEMFRMCanjes::*)()> areas[] = {
            {"SAR_SPRCTACTE", &IEMFRMCanjes::SsprCtaCte_InicializarSpread},
            {"SAR_SPRDCCTACTE", &IEMFRMCanjes::SsprDCCtaCte_InicializarSpread},
            {"SAR_SPRDCCONTAB", &IEMFRMCanjes::SsprDCContabilidad_InicializarSpread},
            {"SAR_SPRVARIOS", &IEMFRMCanjes::SsprVarios_InicializarSpread},
            {"SAR_SPRRETENCIONES", &IEMFRMCanjes::SsprRetenciones_InicializarSpread},
            {"SAR_SPRVALORESING", &IEMFRMCanjes::SsprValoresIng_InicializarSpread},
            {"SAR_SPRVALORESEGR", &IEMFRMCanjes::SsprValoresEgr_InicializarSpread}};
        // The order of this table is not that of the tabs: here SAR_SPRDCCONTAB is third and
        // SAR_SPRVARIOS fourth, while the tab captions put "Varios" before "Contabilidad". A
        // sub-area number must therefore not be used as a tab number, and moving an entry
        // renumbers the sub-areas after it.
        for (const auto& [area, definir] : areas) {
            forms::AgregarSubArea(*this, fare, area);
            (this->*definir)();
        }
        forms::ArmarOrdenTabulacion(*this);
        CerrarCursores();
        RenglonDistribucionEP.clear();
        DistribucionIncompleta = false;
        // 1 enters a new canje, 3 deletes a stored one and 4 shows one. Deletion starts with
        // printing off and viewing with one copy, both set after LlenarForm so that they are the
        // final choice. Any other value leaves the grids defined but nothing loaded.
        switch (Action) {
            case 1:
                setCaption("Ingreso de Canjes");
                IECargarParametros(s_);
                FtxtEliminado.setVisible(false);
                ScmdListar.setVisible(false);
                MarcarSolapaCargada(solapa::CtaCte);
                ValoresNuevoCanje();
                SolapasPorMascara();
                LOC_Observaciones.clear();
                // The two rights are asked for only when GLO_DefineSeguridad is not "S". With "S"
                // both flags keep the false they were given at the start of the activation, so
                // neither restricts anything.
                if (s_.GLO_DefineSeguridad != "S") {
                    LOC_SinPermisoCambioCtaCte = !permisos::VerificarPermisoTransaccion(
                        s_, s_.GLO_Subsistema, name(), "SsprCtaCte", 101, "B");
                    LOC_SinPermisoCambioCompraVenta = !permisos::VerificarPermisoTransaccion(
                        s_, s_.GLO_Subsistema, name(), "SsprCtaCte", 102, "B");
                }
                break;
            case 3:
                setCaption("Eliminación de Canjes");
                ScmdRehacer.setVisible(false);
                FtxtEliminado.setVisible(false);
                ScmdListar.setVisible(false);
                CargarDistribucionEP();
                LlenarForm();
                McboImprime.setListIndex(McboImprime.findItemData(impresion::NoImprime));
                break;
            case 4:
                setCaption("Consulta de Canjes");
                forms::CerrarConEscape(ScmdSalir);
                ScmdGrabar.setVisible(false);
                ScmdRehacer.setVisible(false);
                ScmdListar.setVisible(true);
                CargarDistribucionEP();
                LlenarForm();
                McboImprime.setListIndex(McboImprime.findItemData(impresion::UnaCopia));
                FtxtEliminado.setVisible(false);
                // The mark is read from PR_Mae_Caratulas, which CerrarCursores emptied above, so
                // this has to follow the load. FtxtEliminado is hidden first because
                // MostrarEliminado only ever shows it, and leaves it alone when there is no mark.
                MostrarEliminado();
                break;
            default:
                break;
        }
        // A load that left (a missing voucher type, a refused deletion lock) closed the form already.
        LOC_OmitirLostFocus = false;
        LOC_FormularioCargado = isVisible();
        documents::TerminarActivacion(*this, Action, ScmdSalir, [this] { EnfocarNuevoCanje(); });
        return true;
    });
}

// Passing through ftxtprimerfoco makes the focus really enter the first field: if the cursor were
// already there, setting the focus again would change nothing. A disabled FintCaja cannot take the
// focus, so an operator without several cajas starts at the voucher code.
void IEMFRMCanjes::EnfocarNuevoCanje() {
    if (!forms::EsControlActivo(*this, ftxtprimerfoco)) ftxtprimerfoco.setFocus();
    ui::Control& primero = FintCaja.enabled() ? static_cast<ui::Control&>(FintCaja) : FmskCodComp;
    if (!forms::EsControlActivo(*this, primero)) primero.setFocus();
}

void IEMFRMCanjes::MostrarEliminado() {
    const std::string marca = MarcaEliminado();
    if (marca.empty()) return;
    FtxtEliminado.setText(marca);
    FtxtEliminado.setVisible(true);
}

// Depends on PR_Mae_Caratulas being loaded; an empty result means there is nothing to announce.
std::string IEMFRMCanjes::MarcaEliminado() const {
    return documents::MarcaEliminado(s_, PR_Mae_Caratulas);
}

// Gives a new canje its starting values, both when the form opens and after each reset. It expects
// the cursors to be closed already, since it opens PR_Aux_Caja itself, and the header to be blank,
// since it fills only part of it.
void IEMFRMCanjes::ValoresNuevoCanje() {
    LOC_RetencionesFallidas = false;
    LOC_TipoComprobante.clear();
    LOC_CodigoComprobante.clear();
    // These three come first because the lookups further down take them as keys: AbrirCaja needs
    // the UEN, and TieneVariasCajasOperador needs the UEN, the group and the code.
    LOC_UenCanje = s_.GLO_UenProceso;
    LOC_GrupoOperador = s_.GLO_OperadorGrupo;
    LOC_CodigoOperador = s_.GLO_OperadorCodigo;
    LlenarCampo(1);
    LlenarCampo(2, &FtxtOperador);
    LOC_Caja = 0;
    LOC_DocContable.clear();
    // With a null OPE_CAJA the caja stays at 0 and is still looked up. When no row is found the
    // message only warns: the method goes on, and the number that was not found remains in the
    // box.
    const db::Value caja = data::CampoSiHay(&PR_Aux_Operador, "OPE_CAJA");
    if (!caja.isNull()) LOC_Caja = caja.toInt32Or(0);
    AbrirCaja(s_, LOC_UenCanje, LOC_Caja, PR_Aux_Caja);
    if (!data::TieneFila(&PR_Aux_Caja))
        host().msgBox("Caja Inexistente: " + std::to_string(LOC_Caja), ui::msg::Critical, "Mensaje de Error");
    FintCaja.setValue(std::to_string(LOC_Caja));
    LlenarCampo(8);
    LlenarCampo(9, &FtxtCaja);
    const bool variasCajas =
        TieneVariasCajasOperador(s_, LOC_UenCanje, LOC_GrupoOperador, LOC_CodigoOperador);
    // An operator with a single caja cannot change it. HabilitarEncabezado enables both controls
    // without asking, so after a reset it is this step that locks them again.
    FintCaja.setEnabled(variasCajas);
    ScmdAyuCaja.setEnabled(variasCajas);
    std::string fechaCaja = s_.GLO_FechaCaja.yyyymmdd();
    forms::CMAsignaControl(*this, FmskFechaCaja, false, kFecha, fechaCaja);
    FintUenCanje.setValue(std::to_string(LOC_UenCanje));
    LlenarCampo(5, &FtxtUenNombre);
    LOC_FechaCaja = s_.GLO_FechaCaja;
    // The entry date starts equal to the caja date, but unlike it can be edited; for a foreign
    // currency MostrarCambioMoneda reads this box to date the rate.
    forms::CMAsignaControl(*this, FmskFechaIngreso, false, kFecha, fechaCaja);
    McboImprime.setListIndex(McboImprime.findItemData(impresion::NoImprime));
    LOC_Moneda = ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
    FintMoneda.setValue(std::to_string(LOC_Moneda));
    FtxtMoneda.setText(ObtenerDenominacionMoneda(s_, LOC_Moneda));
    LOC_UenCuentaAnterior = 0;
    LOC_CodigoCuentaAnterior = 0;
    // LOC_Moneda was set to the pesos parameter just above, so this call puts the rate at 1 and
    // locks its box.
    MostrarCambioMoneda();
}

// A currency other than pesos takes its rate of the entry date (the session's other date without
// one) and may be changed; pesos go at 1, locked.
void IEMFRMCanjes::MostrarCambioMoneda() {
    if (LOC_Moneda != ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16()) {
        const std::string ingreso =
            forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
        // Both sources give the same text form, so 5 March 2024 is "20240305" whether it was typed
        // or comes from the session, and the rate lookup needs no conversion. An empty or
        // half-typed entry date fails ValidarFecha and takes the session's date.
        const std::string fecha =
            forms::ValidarFecha("AAAAMMDD", ingreso) ? ingreso : s_.GLO_FechaResto.yyyymmdd();
        FdblCambio.setEnabled(true);
        FdblCambio.setValue(ObtenerCotizacionMoneda(s_, LOC_Moneda, fecha, "").toString());
    } else {
        FdblCambio.setValue("1");
        FdblCambio.setEnabled(false);
    }
}

// Opens or closes each section by its bit in imput_canjes. Withholdings have no bit of their own:
// they are open when the current account or the sundry vouchers are, so a mask with only the
// Varios bit opens two tabs, Varios and Retenciones. The totals tab is not touched here, and
// whoever closes it must open it again.
void IEMFRMCanjes::SolapasPorMascara() {
    auto seccion = [&](int n, bool activa) { activa ? HabilitarSolapa(n) : DeshabilitarSolapa(n); };
    auto bit = [&](std::uint8_t b) { return VerificarImputacionCanje(b, imput_canjes) == 1; };
    seccion(solapa::CtaCte, bit(imputacion::CtaCte));
    seccion(solapa::DCCtaCte, bit(imputacion::DCCtaCte));
    seccion(solapa::Varios, bit(imputacion::Varios));
    seccion(solapa::DCContabilidad, bit(imputacion::DCContabilidad));
    seccion(solapa::Retenciones, bit(imputacion::CtaCte) || bit(imputacion::Varios));
    seccion(solapa::ValoresIng, bit(imputacion::ValoresIng));
    seccion(solapa::ValoresEgr, bit(imputacion::ValoresEgr));
}

// Besides enabling the header it blanks it, so it must not be called while typed data is still
// needed. It enables FintCaja and FdblCambio without condition; for a new canje ValoresNuevoCanje
// has to run afterwards to restore their locks and the default values. McboImprime keeps its
// choice until then.
void IEMFRMCanjes::HabilitarEncabezado() {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FintCaja, &ScmdAyuCaja, &FmskCodComp, &ScmdAyuCodComp, &FmskFechaIngreso, &FintUenCuenta,
             &FintCodigoCuenta, &ScmdAyuCuenta, &McboAgrupacion, &FintMoneda, &ScmdAyuMoneda, &FdblCambio,
             &FtxtReferencia})
        c->setEnabled(true);
    FtxtEliminado.setVisible(false);
    for (ui::TextBox* t : {&FtxtOperador, &FtxtUenNombre, &FtxtNombreCuenta, &FtxtCaja, &FtxtNombreCodComp,
                           &FtxtMoneda, &FtxtReferencia, &FtxtEliminado})
        t->setText("");
    for (ui::MaskBox* m : {&FmskCodComp, &FmskFechaIngreso}) m->setText("");
    for (ui::IntegerBox* i : {&FintUenCanje, &FintCaratula, &FintUenCuenta, &FintCodigoCuenta, &FintCaja})
        i->setValue("0");
    FintMoneda.setValue("0");
    FdblCambio.setValue("1");
    McboAgrupacion.clear();
    McboAgrupacion.setText("");
    McboAgrupacion.setListIndex(-1);
    VaciarCuenta();
    LOC_Observaciones.clear();
}

// Every recordset the form keeps between events belongs in this list. One left out would carry
// rows of the previous canje into the next, because Reinicializar reuses the same form object.
void IEMFRMCanjes::CerrarCursores() {
    for (data::Recordset* rs : {&PR_Mae_Caratulas,        &PR_Det_CtaCte,         &PR_Det_DCCtaCte,
                                &PR_Det_Varios,           &PR_Det_DCContabilidad, &PR_Det_Retenciones,
                                &PR_Det_Valores,          &PR_Aux_Operador,       &PR_Aux_Caja,
                                &PR_Aux_Cuenta,           &PR_Aux_CodigoPostal,   &PR_Aux_Moneda,
                                &PR_Aux_TipComprobante,   &PR_Aux_CodComprobante, &PR_Aux_CodComprobanteSuc,
                                &PR_Aux_OperadorCodComp,  &PR_Aux_DocContable,    &PR_Aux_CuentaDC,
                                &PR_Aux_CodComprobanteDC, &PR_Aux_AgrupacionDC,   &PR_Aux_MonedaDC,
                                &PR_Aux_ConceptoContable, &PR_Aux_PlanCuentas,    &PR_Aux_ClaseValor,
                                &PR_Aux_ComTerceros,      &PR_Aux_Certificado})
        rs->reset();
}

// Takes the form from a saved or abandoned canje to an empty one without closing it. The order
// matters: controls are opened and blanked, the lock is released, grids and cursors are emptied,
// and only then are the defaults loaded and the tabs closed again by the mask.
void IEMFRMCanjes::Reinicializar() {
    forms::ConManejoError(host(), false, [&] {
        LOC_AvisoRegularizacion.clear();
        ScmdGrabar.setCaption("Aceptar");
        IECargarParametros(s_);
        RenglonDistribucionEP.clear();
        DistribucionIncompleta = false;
        HabilitarEncabezado();
        HabilitarSolapas();
        // Goes back to the first tab, unless the user has no right to the current account, in
        // which case the tab on view stays.
        if (!LOC_SinPermisoCtaCte) StabSolapas.setTab(solapa::CtaCte - 1);
        SfrmFondo.refresh();
        SfrmCtaCte.refresh();
        // Only the current-account tab counts as loaded, as after the first activation, so the
        // others are treated as not yet visited. The loop counts tabs from 1 and the vector from
        // 0.
        if (forms::RegistroFormulario* r = forms::EntradaFormulario(*this))
            for (int n = 1; n <= r->CantidadSolapas(); ++n) r->Solapas[n - 1].Cargada = n == solapa::CtaCte;
        // Has to come before LOC_ClaveBloqueo is cleared below: once the key is gone the lock
        // could no longer be named and would stay held. An empty key means no lock was taken.
        if (!LOC_ClaveBloqueo.empty()) data::IEDesbloquearReg(s_, kBase, kTablaBloqueo, LOC_ClaveBloqueo);
        DefinirGrillas();
        CerrarCursores();
        // Must follow CerrarCursores, which would otherwise discard the PR_Aux_Caja row opened
        // here.
        ValoresNuevoCanje();
        LOC_Tabla.clear();
        LOC_ClaveBloqueo.clear();
        SolapasPorMascara();
        // HabilitarSolapas opened every tab and the mask has just closed those the canje does not
        // use; the totals tab has no bit in the mask, so it is opened by name.
        HabilitarSolapa(solapa::Totales);
        LOC_Observaciones.clear();
        return true;
    });
}

// The caption is more than a label: ScmdGrabar_Click saves a new canje only when it is not
// "Aceptar". Calling this after a refused or failed save restores the stage that suits the tab on
// view.
void IEMFRMCanjes::LeyendaGrabarPorSolapa() {
    ScmdGrabar.setCaption(StabSolapas.tab() + 1 == solapa::Totales ? "Grabar" : "Aceptar");
}

// "Aceptar" takes a new canje to its totals; "Grabar" validates and saves it. A failed save keeps the
// canje as it was typed; only a saved one is cleared for the next.
void IEMFRMCanjes::ScmdGrabar_Click() {
    const bool guardado = forms::ConManejoError(host(), false, [&] {
        if (Action == 1) {
            // The caption carries the stage. From another tab the first click only moves to the
            // totals; on the totals with "Aceptar" it only changes the caption, and the next click
            // saves. Changing either text means changing it in every method that sets or compares
            // it.
            if (ScmdGrabar.caption() == "Aceptar") {
                if (StabSolapas.tab() + 1 == solapa::Totales) {
                    ScmdGrabar.setCaption("Grabar");
                } else {
                    LOC_FormularioCargado = true;
                    StabSolapas.setTab(solapa::Totales - 1);
                    SfrmFondo.refresh();
                    SfrmTotales.refresh();
                }
                return true;
            }
            if (!ValidarForm()) {
                LeyendaGrabarPorSolapa();
                return true;
            }
            // Disabling the button below takes the focus from it and can raise its lost-focus
            // event in the middle of the save. The flag makes ScmdGrabar_LostFocus return early
            // instead of moving to another tab.
            LOC_OmitirLostFocus = true;
            // While the save runs, the fields cannot be edited and neither a second save, a reset
            // nor an exit can be started.
            for (ui::Control* c :
                 std::initializer_list<ui::Control*>{&SfrmFondo, &ScmdGrabar, &ScmdRehacer, &ScmdSalir})
                c->setEnabled(false);
            const bool grabado = GrabarForm();
            for (ui::Control* c :
                 std::initializer_list<ui::Control*>{&SfrmFondo, &ScmdGrabar, &ScmdRehacer, &ScmdSalir})
                c->setEnabled(true);
            if (grabado) {
                Reinicializar();
                EnfocarNuevoCanje();
            } else {
                // GrabarForm returned false, so nothing typed is cleared and the user can correct
                // it and try again.
                LeyendaGrabarPorSolapa();
            }
            return true;
        }
        if (Action == 3) {
            SfrmFondo.refresh();
            if (!ValidarForm()) {
                LeyendaGrabarPorSolapa();
                return true;
            }
            LOC_OmitirLostFocus = true;
            GrabarForm();
            ScmdSalir_Click();
        }
        return true;
    });
    // False here means that something was raised, not that validation refused, since a refusal
    // returns true. The exception skipped the lines that enable the controls again, so it is done
    // here; without it the form would stay locked, with no way to retry or leave.
    if (!guardado && Action == 1) {
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&SfrmFondo, &ScmdGrabar, &ScmdRehacer, &ScmdSalir})
            c->setEnabled(true);
        LeyendaGrabarPorSolapa();
    }
}

void IEMFRMCanjes::ScmdGrabar_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        // Done on every path, so leaving the button withdraws the "Grabar" stage and a later save
        // has to be confirmed again.
        ScmdGrabar.setCaption("Aceptar");
        // The flag works once: it is cleared as it is used, so the next real loss of focus is
        // handled in full.
        if (LOC_OmitirLostFocus) {
            LOC_OmitirLostFocus = false;
            return true;
        }
        // When the focus goes to the exit button there is no point in changing tabs; otherwise the
        // tab that holds the newly active control is brought to the front.
        if (forms::CMCancelLostFocus(*this, ScmdGrabar, {&ScmdSalir})) return true;
        if (forms::RegistroFormulario* r = forms::EntradaFormulario(*this))
            forms::MostrarSolapaControlActivo(*this, StabSolapas, r->Solapas);
        return true;
    });
}

void IEMFRMCanjes::ScmdRehacer_Click() {
    forms::ConManejoError(host(), false, [&] {
        // Only a new canje can be started over; the button is also hidden when deleting or
        // viewing.
        if (Action != 1) return true;
        Reinicializar();
        LOC_OmitirLostFocus = false;
        EnfocarNuevoCanje();
        return true;
    });
}

// Reached from the button, from closing the window and after a deletion. SalirDocumento gets the
// lock key and the callback that closes the cursors, so the form's resources are given up in one
// place.
void IEMFRMCanjes::ScmdSalir_Click() {
    forms::ConManejoError(host(), false, [&] {
        HabilitarEncabezado();
        HabilitarSolapas();
        LOC_FormularioCargado = false;
        documents::SalirDocumento(
            s_, {*this, ScmdGrabar, ScmdRehacer, FtxtEliminado, StabSolapas}, fare, LOC_ClaveBloqueo,
            [this] { CerrarCursores(); }, TABLA);
        return true;
    });
}

void IEMFRMCanjes::Form_KeyDown(int& tecla, int) {
    // tecla is passed on by reference, so TeclaDocumento can change the key the caller goes on
    // with. The form sees keys typed in its controls because Disenar turned key preview on.
    forms::ConManejoError(host(), false, [&] {
        documents::TeclaDocumento(*this, StabSolapas, tecla);
        return true;
    });
}

// ---- the header's dialogs

void IEMFRMCanjes::ScmdObservaciones_Click() {
    // Set before the error handler and restored after it, so the pointer returns to normal even
    // when opening the dialog raises.
    setMousePointer(ui::MousePointer::Hourglass);
    forms::ConManejoError(host(), false, [&] {
        forms::Apertura a{s_, "IEMFRMObservaciones"};
        a.llamador = this;
        // The dialog is opened with action 6 for a new canje and with 4 in the other modes. The
        // text travels in as a property and comes back in a.resultado under the same name.
        a.propiedades = {{"Action", db::Value::byte(Action == 1 ? 6 : 4)},
                         {"primeractivacion", db::Value(true)},
                         {"FI_Observaciones", db::Value(LOC_Observaciones)}};
        const bool abierto = forms::AbrirFormularioOAvisar(a);
        SfrmFondo.refresh();
        // If the dialog could not be opened there is no result to read, and LOC_Observaciones
        // keeps its text.
        if (!abierto) return true;
        const db::Value texto = a.resultado["FI_Observaciones"];
        const std::string nuevo = texto.toText();
        if (nuevo != LOC_Observaciones) LOC_Observaciones = nuevo;
        return true;
    });
    setMousePointer(ui::MousePointer::Default);
}

void IEMFRMCanjes::ScmdCambios_Click() {
    forms::ConManejoError(host(), false, [&] {
        AbrirGrillaCambiosMonedasDelDia(s_, *this, FmskFechaIngreso.text());
        return true;
    });
}

// The observations of the receipt or payment order a current-account row names.
void IEMFRMCanjes::ScmdObservacionesComprobante_Click() {
    documents::ObservacionesComprobanteCtaCte(s_, *this, SsprCtaCte, SsprCtaCte.activeRow());
}

// The form class appears only in the body, so code that registers or calls this opener needs just
// its signature.
void AbrirIEMFRMCanjes(forms::Apertura& a) {
    documents::AbrirDocumento<IEMFRMCanjes>(a);
}

}  // namespace treasury::canje
