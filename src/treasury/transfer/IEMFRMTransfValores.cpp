/*
 * Runs the value transfer window, either to enter a new transfer (Action 1) or to consult a stored
 * one (Action 4). The constructor only lays out the controls and connects their events; the data
 * is loaded at the first activation. A new transfer passes from the header and the grids to the
 * totals tab, and only there does the main button validate and save. After a save, or on
 * "Rehacer", the form is emptied and filled again with the operator's starting values. The caption
 * of the main button, the flags LOC_Grabando and LOC_ActualizaSolapas and the open cursors are
 * state shared by these steps, so their order matters.
 */
#include "treasury/transfer/IEMFRMTransfValores.h"

#include "documents/FormularioDocumento.h"
#include "documents/GrillaValores.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "treasury/library/GrillaCambiosMonedas.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Operadores.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <initializer_list>

namespace treasury::transfer {

namespace {

// Year, month and day without separators, the same layout yyyymmdd() gives. The text and this mask
// go together to CMAsignaControl, so one can't change without the other.
constexpr const char* kFecha = "AAAAMMDD";
constexpr long kNoImprime = documents::kCopiasNoImprime, kUnaCopia = documents::kCopiasUna;

}  // namespace

IEMFRMTransfValores::IEMFRMTransfValores(data::Session& s)
    : forms::Formulario(s.host, "IEMFRMTransfValores"), s_(s) {
    // The layout comes before the handlers are connected, so the values and ranges set there can't
    // call any handler of this form.
    Disenar();
    ConectarEventos();
}

IEMFRMTransfValores::~IEMFRMTransfValores() = default;

void IEMFRMTransfValores::Disenar() {
    setCaption("Transferencia de Valores");
    setKeyPreview(true);
    // The first focus of a new transfer goes through it to the first field; it is never drawn.
    ftxtprimerfoco.setFocusStop(true);
    // It is left out of the Tab key's path; EnfocarNuevaTransferencia gives it the focus by code.
    ftxtprimerfoco.setTabStop(false);
    MlblUen.setCaption("U.E.N. :");
    MlblCaratula.setCaption("Caratula :");
    MlblCaja.setCaption("Caja :");
    MlblCodComp.setCaption("Código : ");
    MlblFechaCaja.setCaption("Fecha : ");
    MlblFechaIngreso.setCaption("Fecha Ingreso: ");
    MlblMoneda.setCaption("Moneda :");
    MlblCambio.setCaption("Cambio:");
    MlblReferencia.setCaption("Referencia :");
    MlblOperador.setCaption("Operador :");
    MlblImprime.setCaption("Imprime :");
    MlblTotalIngresos.setCaption("Ingresos");
    MlblTotalEgresos.setCaption("Egresos");
    MlblTotalNeto.setCaption("Neto");
    documents::LlenarComboCopias(McboImprime);
    for (ui::Button* b : {&ScmdAyuCaja, &ScmdAyuCodComp}) {
        b->setCaption("...");
        b->setTabStop(false);
    }
    ScmdCambios.setCaption("Cot.");
    // The limits are those of the integers the numbers end in: 32767 is the largest 16-bit value,
    // which SucursalEncabezado relies on when it narrows the text, and 2147483647 the largest
    // 32-bit one, the width LOC_Caja is read with.
    Fintuentransfvalores.setRange("0", "32767");
    FintCaratula.setRange("0", "2147483647");
    FintCaja.setRange("0", "2147483647");
    FtxtReferencia.setMaxLength(50);
    FtxtReferencia.setWidthChars(30);
    McboImprime.setWidthChars(16);
    FmskCodComp.setWidthChars(9);
    FtxtCaja.setWidthChars(12);
    FtxtNombreCodComp.setWidthChars(20);
    FtxtMoneda.setWidthChars(12);
    FtxtOperador.setWidthChars(22);
    FtxtUenNombre.setWidthChars(18);
    for (ui::TextBox* t : {&FtxtCaja, &FtxtNombreCodComp, &FtxtMoneda, &FtxtOperador, &FtxtUenNombre}) {
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    for (ui::IntegerBox* i : {&Fintuentransfvalores, &FintCaratula}) {
        i->setReadOnly(true);
        i->setTabStop(false);
    }
    FmskFechaCaja.setReadOnly(true);
    FmskFechaCaja.setTabStop(false);

    const char* titulos[] = {"Contabilidad", "Ingreso Valores", "Egreso Valores", "Totales"};
    // The titles stand in the order of the solapa constants, which count from 1 while the control
    // counts from 0; hence the "- 1" wherever a tab is selected. Cantidad must not exceed the
    // number of titles, or the loop would read past the array.
    for (int t = 0; t < solapa::Cantidad; ++t) StabSolapas.setTabCaption(t, titulos[t]);
    MlblDCContabilidadDebe.setCaption("Debe :");
    MlblDCContabilidadHaber.setCaption("Haber :");
    ScmdCarteraChequeIng.setCaption("Cheques en Tránsito");
    ScmdCarteraChequeEgr.setCaption("Cartera de Cheques");
    MlblValoresIngTotal.setCaption("Total :");
    MlblValoresEgrTotal.setCaption("Total :");
    MlblTotalesDebe.setCaption("Debe");
    MlblTotalesHaber.setCaption("Haber");
    MlblTotalesNeto.setCaption("Neto");
    MlblTotalesDCContabilidad.setCaption("D/C Contabilidad:");
    MlblTotalesValoresIng.setCaption("Valores Ingreso:");
    MlblTotalesValoresEgr.setCaption("Valores Egreso:");
    FdblCambio.setRange("-9000000000", "9000000000");
    // The computed amounts: shown, never typed.
    for (ui::DecimalBox* d :
         {&FdblTotalIngresos, &FdblTotalEgresos, &FdblTotalNeto, &FdblDCContabilidadDebe,
          &FdblDCContabilidadHaber, &FdblValoresIngTotal, &FdblValoresEgrTotal,
          &FdblTotalesDCContabilidadDebe, &FdblTotalesDCContabilidadHaber, &FdblTotalesDCContabilidadNeto,
          &FdblTotalesValoresIngDebe, &FdblTotalesValoresIngNeto, &FdblTotalesValoresEgrHaber,
          &FdblTotalesValoresEgrNeto}) {
        d->setRange("-9000000000", "9000000000");
        d->setReadOnly(true);
        d->setTabStop(false);
    }
    SCMDGrabar.setCaption("Aceptar");
    ScmdRehacer.setCaption("Rehacer");
    ScmdListar.setCaption("Imprimir");
    SCMDObservaciones.setCaption("&Observaciones");
    SCMDSalir.setCaption("&Salir");

    // The rows of the header, of each tab and the buttons.
    auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    // Two pairs of label and fields a row, so that the header fits a 1024-pixel screen.
    fila(1, {&MlblUen, &ftxtprimerfoco, &Fintuentransfvalores, &FtxtUenNombre, &MlblCaratula, &FintCaratula});
    fila(2, {&MlblCaja, &FintCaja, &ScmdAyuCaja, &FtxtCaja, &MlblImprime, &McboImprime});
    fila(3, {&MlblCodComp, &FmskCodComp, &ScmdAyuCodComp, &FtxtNombreCodComp, &MlblOperador, &FtxtOperador});
    fila(4, {&MlblFechaCaja, &FmskFechaCaja, &MlblFechaIngreso, &FmskFechaIngreso});
    fila(5, {&MlblMoneda, &FtxtMoneda, &MlblCambio, &FdblCambio, &ScmdCambios});
    fila(6, {&MlblReferencia, &FtxtReferencia});
    fila(7, {&StabSolapas});
    // Row numbers start again at 1 for the contents of each tab. The numbering of the form itself
    // goes on after the tabs' row 7, with the totals in 8 and the buttons in 9.
    fila(1, {&SsprDCContabilidad});
    fila(2, {&MlblDCContabilidadDebe, &FdblDCContabilidadDebe, &MlblDCContabilidadHaber,
             &FdblDCContabilidadHaber});
    fila(1, {&SsprValoresIng});
    fila(2, {&ScmdCarteraChequeIng, &MlblValoresIngTotal, &FdblValoresIngTotal});
    fila(1, {&SsprValoresEgr});
    fila(2, {&ScmdCarteraChequeEgr, &MlblValoresEgrTotal, &FdblValoresEgrTotal});
    fila(1, {&MlblTotalesDebe, &MlblTotalesHaber, &MlblTotalesNeto});
    fila(2, {&MlblTotalesDCContabilidad, &FdblTotalesDCContabilidadDebe, &FdblTotalesDCContabilidadHaber,
             &FdblTotalesDCContabilidadNeto});
    // Incoming values have only a debit and a net, and outgoing ones only a credit and a net; the
    // accounting row above has all three.
    fila(3, {&MlblTotalesValoresIng, &FdblTotalesValoresIngDebe, &FdblTotalesValoresIngNeto});
    fila(4, {&MlblTotalesValoresEgr, &FdblTotalesValoresEgrHaber, &FdblTotalesValoresEgrNeto});
    fila(8, {&MlblTotalIngresos, &FdblTotalIngresos, &MlblTotalEgresos, &FdblTotalEgresos, &MlblTotalNeto,
             &FdblTotalNeto});
    fila(9, {&SCMDGrabar, &ScmdRehacer, &ScmdListar, &SCMDObservaciones, &SCMDSalir});

    // Tab order: the header, each tab's grid and button, the buttons.
    int orden = 0;
    // The position in this list is the tab index, from 0 for ftxtprimerfoco to 18 for SCMDSalir. A
    // new field is placed by inserting it here, and those after it move up by one.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &ftxtprimerfoco, &FintCaja, &FmskCodComp, &FmskFechaIngreso, &FdblCambio, &ScmdCambios,
             &FtxtReferencia, &McboImprime, &StabSolapas, &SsprDCContabilidad, &SsprValoresIng,
             &ScmdCarteraChequeIng, &SsprValoresEgr, &ScmdCarteraChequeEgr, &SCMDGrabar, &ScmdRehacer,
             &ScmdListar, &SCMDObservaciones, &SCMDSalir})
        c->setTabIndex(orden++);
    StabSolapas.setTabStop(false);
}

// The handlers capture this, so the form must stay at the same address for as long as its controls
// can raise events.
void IEMFRMTransfValores::ConectarEventos() {
    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& tecla, int shift) { Form_KeyDown(tecla, shift); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    ScmdRehacer.onClick = [this] { ScmdRehacer_Click(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDGrabar.onLostFocus = [this] { SCMDGrabar_LostFocus(); };
    ConectarEncabezado();
    SCMDObservaciones.onClick = [this] { SCMDObservaciones_Click(); };
    ScmdListar.onClick = [this] { ScmdListar_Click(); };
    ScmdCambios.onClick = [this] { ScmdCambios_Click(); };
    StabSolapas.onTabClick = [this](int) { StabSolapas_Click(); };
    StabSolapas.onGotFocus = [this] { StabSolapas_GotFocus(); };
    // The code is kept as it stood when the field took the focus, before any edit; the rate below
    // is kept the same way.
    FmskCodComp.onGotFocus = [this] { LOC_CodCompAnterior = FmskCodComp.unFmtText(); };
    FdblCambio.onGotFocus = [this] { LOC_CambioAnterior = FdblCambio.text(); };
    McboImprime.onGotFocus = [this] {
        // A negative index means nothing is chosen yet. Only then is the no-print entry selected,
        // so a choice already made survives coming back to the combo.
        if (McboImprime.listIndex() < 0) documents::SeleccionarCopias(*this, McboImprime, kNoImprime);
    };
    // Closing the window is given the same routine as the exit button, so the release of the form
    // and its cursors is written once.
    documents::SalirAlCerrar(*this, [this] { SCMDSalir_Click(); });
    ArmarGrillas();
}

bool IEMFRMTransfValores::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    // The opening properties are tried first and the key of the carátula only if they don't take
    // the name. The result is false when neither accepts it.
    return AsignarPropiedadApertura(nombre, v) ||
           documents::AsignarClaveCaratula(nombre, v, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
}

void IEMFRMTransfValores::Form_Activate() {
    if (!primeractivacion) return;
    forms::ConManejoError(host(), false, [&] {
        // Cleared before the load starts, so an activation that arrives during it, for instance
        // after a message box, doesn't load twice. A load that fails is not repeated by a later
        // activation either.
        primeractivacion = false;
        SfrmFondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        // The entry number obtained here is needed by the sub-areas below and by the release of
        // the form at exit, so registration comes first.
        fare = forms::RegistrarFormulario(*this, &StabSolapas);
        InicializarSolapas();
        for (const char* area : {"SAR_SPRDCCONTAB", "SAR_SPRVALORESING", "SAR_SPRVALORESEGR"})
            forms::AgregarSubArea(*this, fare, area);
        DefinirGrillas();
        forms::ArmarOrdenTabulacion(*this);
        CerrarCursores();
        // 1 enters a new transfer and 4 consults an existing one. Any other value loads nothing
        // and leaves the buttons as designed.
        switch (Action) {
            case 1:
                setCaption("Ingreso de Transferencia de Valores");
                // The parameters come before the starting values, which read the branch, the
                // operator and the cash date from the session. Reinicializar keeps the same order.
                IECargarParametros(s_);
                ScmdListar.setVisible(false);
                MarcarSolapaCargada(solapa::Contabilidad);
                ValoresNuevaTransferencia();
                break;
            case 4:
                setCaption("Consulta de Transferencia de Valores");
                forms::CerrarConEscape(SCMDSalir);
                SCMDGrabar.setVisible(false);
                ScmdRehacer.setVisible(false);
                ScmdListar.setVisible(true);
                LlenarForm();
                // A consultation proposes one copy, while a new transfer starts with no printing.
                documents::SeleccionarCopias(*this, McboImprime, kUnaCopia);
                break;
            default:
                break;
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host(), "");
        LOC_ActualizaSolapas = true;
        LOC_Grabando = false;
        // A missing voucher type closed the form already.
        if (!isVisible()) return true;
        if (Action == 1)
            EnfocarNuevaTransferencia();
        else if (Action == 4 && !forms::EsControlActivo(*this, SCMDSalir))
            SCMDSalir.setFocus();
        return true;
    });
}

// The focus goes through ftxtprimerfoco and then to the first field that can be typed in: the caja
// when it is enabled, otherwise the voucher code.
void IEMFRMTransfValores::EnfocarNuevaTransferencia() {
    if (!forms::EsControlActivo(*this, ftxtprimerfoco)) ftxtprimerfoco.setFocus();
    // The two boxes are of different classes, so one is cast to the common base to give the
    // conditional expression a single type.
    ui::Control& primero = FintCaja.enabled() ? static_cast<ui::Control&>(FintCaja) : FmskCodComp;
    if (!forms::EsControlActivo(*this, primero)) primero.setFocus();
}

// Fills the header for a new transfer in order of dependence: the operator first, then the caja
// from the operator's row, then the names that go with them. It runs at the first activation and
// after every reset.
void IEMFRMTransfValores::ValoresNuevaTransferencia() {
    LOC_TipoComprobante.clear();
    LOC_CodComprobante.clear();
    LOC_Sucursal = s_.GLO_UenProceso;
    LOC_GrupoOperador = s_.GLO_OperadorGrupo;
    LOC_CodigoOperador = s_.GLO_OperadorCodigo;
    LlenarCampo(1);
    LlenarCampo(2, &FtxtOperador);
    LOC_Caja = 0;
    LOC_DocContable.clear();
    const db::Value caja = data::CampoSiHay(&PR_Aux_Operador, "OPE_CAJA");
    // With no value in OPE_CAJA the caja stays 0, and that 0 is what gets looked up and shown. An
    // operator with OPE_CAJA 3 starts with caja 3.
    if (!caja.isNull()) LOC_Caja = caja.toInt32();
    AbrirCaja(s_, LOC_Sucursal, LOC_Caja, PR_Aux_Caja);
    // The message doesn't stop the filling: the number is still shown and the rest of the header
    // is completed.
    if (!data::TieneFila(&PR_Aux_Caja))
        host().msgBox("Caja Inexistente: " + std::to_string(LOC_Caja), ui::msg::Critical, "Mensaje de Error");
    std::string textoCaja = std::to_string(LOC_Caja);
    forms::CMAsignaControl(*this, FintCaja, false, "", textoCaja);
    LlenarCampo(8);
    LlenarCampo(9, &FtxtCaja);
    const bool variasCajas =
        TieneVariasCajasOperador(s_, LOC_Sucursal, LOC_GrupoOperador, LOC_CodigoOperador);
    // The caja can be changed only by an operator who has more than one; its help button follows
    // the same rule.
    FintCaja.setEnabled(variasCajas);
    ScmdAyuCaja.setEnabled(variasCajas);
    std::string fecha = s_.GLO_FechaCaja.yyyymmdd();
    forms::CMAsignaControl(*this, FmskFechaCaja, false, kFecha, fecha);
    std::string sucursal = std::to_string(LOC_Sucursal);
    forms::CMAsignaControl(*this, Fintuentransfvalores, false, "", sucursal);
    LlenarCampo(5, &FtxtUenNombre);
    // The entry date starts equal to the cash date, but unlike that one it can be edited.
    forms::CMAsignaControl(*this, FmskFechaIngreso, false, kFecha, fecha);
    documents::SeleccionarCopias(*this, McboImprime, kNoImprime);
    LlenarCampo(15, &FtxtMoneda);
    FdblCambio.setValue("1");
    // HabilitarEncabezado enables this box, so in a reset it must run before this point; otherwise
    // the rate of 1 would be open to typing from the start.
    FdblCambio.setEnabled(false);
    HabilitarSolapas();
    LOC_Observaciones.clear();
}

// Enables and empties the header fields without giving them starting values. The cash date and the
// copies are not touched here; ValoresNuevaTransferencia sets them.
void IEMFRMTransfValores::HabilitarEncabezado() {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FintCaja, &ScmdAyuCaja, &FmskCodComp, &ScmdAyuCodComp,
                                             &FmskFechaIngreso, &FdblCambio, &FtxtReferencia})
        c->setEnabled(true);
    for (ui::TextBox* t :
         {&FtxtOperador, &FtxtUenNombre, &FtxtCaja, &FtxtNombreCodComp, &FtxtMoneda, &FtxtReferencia})
        t->setText("");
    for (ui::MaskBox* m : {&FmskCodComp, &FmskFechaIngreso}) m->setText("");
    for (ui::IntegerBox* i : {&Fintuentransfvalores, &FintCaratula, &FintCaja}) i->setValue("0");
    FdblCambio.setValue("1");
    LOC_Observaciones.clear();
}

void IEMFRMTransfValores::CerrarCursores() {
    // Also called when no cursor is open yet, as in the first activation. A cursor added to the
    // form belongs in this list, or its rows would remain after a reset.
    for (data::Recordset* rs : {&PR_Mae_Caratulas, &PR_Det_DCContabilidad, &PR_Det_Valores, &PR_Aux_Operador,
                                &PR_Aux_OperadorCodComp, &PR_Aux_Caja, &PR_Aux_DocContable,
                                &PR_Aux_TipComprobante, &PR_Aux_CodComprobante, &PR_Aux_CodComprobanteSuc,
                                &PR_Aux_ClaseValor, &PR_Aux_ConContable, &PR_Aux_PlanCuentas})
        rs->reset();
}

void IEMFRMTransfValores::Reinicializar() {
    forms::ConManejoError(host(), false, [&] {
        SCMDGrabar.setCaption("Aceptar");
        IECargarParametros(s_);
        HabilitarEncabezado();
        HabilitarSolapas();
        StabSolapas.setTab(solapa::Contabilidad - 1);
        SfrmFondo.refresh();
        // Only the accounting tab counts as loaded after a reset, as in the first activation. n
        // counts from 1 and Solapas from 0. A form with no registry entry skips this.
        if (forms::RegistroFormulario* r = forms::EntradaFormulario(*this))
            for (int n = 1; n <= r->CantidadSolapas(); ++n)
                r->Solapas[n - 1].Cargada = n == solapa::Contabilidad;
        DefinirGrillas();
        // The old cursors are closed before the starting values are filled in, since that step
        // opens the caja's row again; in the opposite order the new row would be lost.
        CerrarCursores();
        LOC_TablaCaratulas.clear();
        ValoresNuevaTransferencia();
        return true;
    });
}

void IEMFRMTransfValores::CaptionPorSolapa() {
    // The caption is more than a label: SCMDGrabar_Click reads it to decide between moving to the
    // totals and saving, so changing either text means changing both places.
    SCMDGrabar.setCaption(StabSolapas.tab() == solapa::Totales - 1 ? "Grabar" : "Aceptar");
}

// Saving takes at least two steps. With "Aceptar", a click on another tab only moves to the
// totals, and a click on the totals only turns the caption to "Grabar". With "Grabar" the form is
// validated and saved, so nothing is stored straight from an "Aceptar".
void IEMFRMTransfValores::SCMDGrabar_Click() {
    ui::Control* durante[] = {&SfrmFondo, &SCMDGrabar, &ScmdRehacer, &SCMDSalir};
    try {
        if (Action != 1) return;
        if (SCMDGrabar.caption() == "Aceptar") {
            if (StabSolapas.tab() == solapa::Totales - 1) {
                SCMDGrabar.setCaption("Grabar");
            } else {
                // Set before the tab changes, so that whatever the change sets off already finds
                // it true.
                LOC_ActualizaSolapas = true;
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
        // Raised before the button is disabled, because SCMDGrabar_LostFocus passes this flag on
        // and disabling a focused button can take the focus from it.
        LOC_Grabando = true;
        for (ui::Control* c : durante) c->setEnabled(false);
        const bool grabada = GrabarForm();
        // Enabled again whether or not the save went through, and before any setFocus, since a
        // disabled control can't take the focus.
        for (ui::Control* c : durante) c->setEnabled(true);
        if (!grabada) {
            // A save that did not go through keeps the typed transfer, its cheque locks and the button.
            LOC_Grabando = false;
            CaptionPorSolapa();
            SCMDGrabar.setFocus();
            return;
        }
        Reinicializar();
        EnfocarNuevaTransferencia();
    } catch (const std::exception& e) {
        if (Action == 1) {
            // An exception in the save jumps over the lines that enable the controls again, so it
            // is repeated here; without it the window would stay locked, even its exit button.
            for (ui::Control* c : durante) c->setEnabled(true);
            CaptionPorSolapa();
        }
        forms::MostrarError(host(), e);
    }
}

void IEMFRMTransfValores::SCMDGrabar_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        documents::PerderFocoGrabar(*this, SCMDGrabar, SCMDSalir, StabSolapas, LOC_Grabando);
        return true;
    });
}

// Discards the typed transfer without asking and starts another. It does nothing in a
// consultation.
void IEMFRMTransfValores::ScmdRehacer_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (Action != 1) return true;
        Reinicializar();
        LOC_Grabando = false;
        EnfocarNuevaTransferencia();
        return true;
    });
}

void IEMFRMTransfValores::SCMDSalir_Click() {
    forms::ConManejoError(host(), false, [&] {
        HabilitarEncabezado();
        HabilitarSolapas();
        // A consultation hides these two buttons and a save disables one or both, so they are put
        // back before the form is hidden.
        for (ui::Button* b : {&SCMDGrabar, &ScmdRehacer}) {
            b->setVisible(true);
            b->setEnabled(true);
        }
        // Cleared before returning to the first tab, the opposite of what the main button does
        // when it moves to the totals.
        LOC_ActualizaSolapas = false;
        StabSolapas.setTab(solapa::Contabilidad - 1);
        forms::LiberarFormulario(fare, *this);
        CerrarCursores();
        documents::RefrescarFondoLlamador(TABLA);
        // Last, because an error in any step before it leaves the window on screen.
        hide();
        return true;
    });
}

void IEMFRMTransfValores::SCMDObservaciones_Click() {
    forms::ConManejoError(host(), false, [&] {
        documents::ObservacionesDocumento(s_, *this, edicion(), LOC_Observaciones);
        return true;
    });
}

void IEMFRMTransfValores::ScmdCambios_Click() {
    // The rates listed are those of the entry date in the box, not of the cash date.
    AbrirGrillaCambiosMonedasDelDia(s_, *this, FmskFechaIngreso.text());
}

void IEMFRMTransfValores::Form_KeyDown(int& tecla, int) {
    forms::ConManejoError(host(), false, [&] {
        documents::TeclaDocumento(*this, StabSolapas, tecla);
        return true;
    });
}

std::int16_t IEMFRMTransfValores::SucursalEncabezado() const {
    const std::string texto = Fintuentransfvalores.value();
    // An empty or non-numeric box gives 0, and "12" gives 12. The cast loses nothing as long as
    // the box keeps its upper limit of 32767.
    return static_cast<std::int16_t>(ctacte::numeroTexto(texto).value_or(0));
}

}  // namespace treasury::transfer
